// Holder and lock counting of reference descriptors, and the stream forms of handles.
#include "tlx_ref.h"

#include <istream>
#include <ostream>

#include "tlx_binary.h"
#include "tlx_classtab.h"

// Keeps two counts on each descriptor, holders and locks, and asks the derived class through
// virtual hooks what to do when either count runs out. A Ref adds a holder through share and gives
// it back through release, while _rptr and attach resolve the target on demand and add a lock for
// unlock to take back. Requests that come while the descriptor is in use are kept as flag bits for
// the last unlock or release to look at. The binary read finds a prototype by class number and
// lets it build the new descriptor.
ClassDesc RefDesc::descriptor = {nullptr, nullptr, "RefDesc", 2};

void Init_Ref_Unit() { Register_Class(&RefDesc::descriptor, nullptr); }

RefDesc::RefDesc(Thing* t) : target(t), flags(Pending_Flush | Built_With_Target) {
    if (!t) Raise_Null_Argument("RefDesc::_rptr");
}

Thing* RefDesc::share() {
    ++holders;
    return this;
}

Thing* RefDesc::shareConst() { return share(); }

void RefDesc::release() {
    // A count of 0 is not lowered, so it cannot wrap; such a call takes the path of the last
    // release.
    if (holders > 0 && --holders > 0) return;
    target = released();
    if (target) return;
    if (flags & Discard_Pending) {
        discard();
        target = nullptr;
    }
    destroy();
}

Thing* RefDesc::_rptr() {
    if (!target) target = resolve();
    if (!target) Raise_Null_Argument("RefDesc::_rptr");
    ++locks;
    return target;
}

Thing* RefDesc::attach() {
    if (!target) target = resolve();
    if (!target) Raise_Null_Argument("RefDesc::_rptr");
    if (!target) {
        Raise_Null_Argument("RefDesc::attach()");
        return nullptr;
    }
    ++locks;
    Thing* a = target->attach();
    // Gives back the lock taken above, so a refused attach leaves the count as it was.
    if (!a) unlock();
    return a;
}

void RefDesc::detach(int flag) {
    if (flag) unlock();
}

void RefDesc::unlock() {
    if (locks > 0 && --locks > 0) return;
    if (flags & Refresh_Pending) {
        flags &= ~Refresh_Pending;
        // On this path refresh() decides about the target and unlocked() is not asked.
        if (target) target = refresh();
        return;
    }
    target = unlocked();
    if (!target && holders == 0) destroy();
}

bool RefDesc::requestRefresh() {
    if (locks > 0) {
        flags |= Refresh_Pending;
        return true;
    }
    flags &= ~Refresh_Pending;
    if (target) target = refresh();
    return true;
}

bool RefDesc::requestDiscard() {
    if (holders == 0)
        discard();
    else
        flags |= Discard_Pending;
    return true;
}

bool RefDesc::flushIfPending() {
    if (!(flags & Pending_Flush)) return true;
    // Cleared before the flush, so a flush that fails is not tried again by the next call.
    flags &= ~Pending_Flush;
    return flush();
}

void RefDesc::close() {
    if (flags & Discard_Pending) {
        discard();
        target = nullptr;
    } else if (target) {
        target = refresh();
    }
    destroy();
}

Ref::Ref(RefDesc* desc) : d(desc) {
    if (d) d->share();
}

Ref::Ref(const Ref& other) : Ref(other.d) {}

Ref& Ref::operator=(const Ref& other) {
    // Shared before the old one is released, so assigning a handle to itself cannot drop the last
    // holder in between.
    if (other.d) other.d->share();
    RefDesc* old = d;
    d = other.d;
    if (old) old->release();
    return *this;
}

Ref::~Ref() {
    if (d) d->release();
}

void Ref_Store_Text(std::ostream&, const Ref&) {}

void Ref_Read_Text(std::istream&, Ref& ref) { ref = Ref(); }

void Ref_Store_Binary(std::streambuf& channel, const Ref& ref) {
    Write_Object_Binary(channel, ref.desc());
}

void Ref_Read_Binary(std::streambuf& channel, Ref& ref) {
    ref = Ref();
    uint32_t number = 0;
    if (Read_Binary_Uint(channel, &number) != 4 || number == 0) return;
    const ClassDesc* cd = Find_Class_By_Number(int32_t(number));
    Thing* proto = cd ? cd->prototype : nullptr;
    if (!proto || !proto->isKindOf(&RefDesc::descriptor)) {
        Binary_Ok = false;
        return;
    }
    auto* p = static_cast<RefDesc*>(proto->checkedCast(&RefDesc::descriptor));
    RefDesc* fresh = p ? p->newFromBinary(channel) : nullptr;
    if (!fresh) {
        Binary_Ok = false;
        return;
    }
    ref = Ref(fresh);
}
