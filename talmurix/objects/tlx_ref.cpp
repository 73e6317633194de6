// Holder and lock counting of reference descriptors, and the stream forms of handles.
#include "talmurix/objects/tlx_ref.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_objtext.h"

ClassDesc RefDesc::descriptor = {nullptr, nullptr, "RefDesc", 2};

void Init_Ref_Unit() {
    Register_Class(&RefDesc::descriptor, nullptr);
    Register_Class(&ObjIDRefHash::descriptor, new ObjIDRefHash());
    Register_Class(&RefObjIDHash::descriptor, new RefObjIDHash());
}

RefDesc::RefDesc(Thing* t) : target(t), flags(Pending_Flush | Built_With_Target) {
    if (!t) Raise_Null_Argument("RefDesc::_rptr");
}

Thing* RefDesc::share() {
    ++holders;
    return this;
}

Thing* RefDesc::shareConst() { return share(); }

void RefDesc::release() {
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
    if (other.d) other.d->share();
    RefDesc* old = d;
    d = other.d;
    if (old) old->release();
    return *this;
}

Ref::~Ref() {
    if (d) d->release();
}

// ---- reference tables ----

namespace {

RefEntry* Entry(Element e) { return reinterpret_cast<RefEntry*>(e); }
Element Number_Key(int32_t n) { return Element(uint32_t(n)); }
Element Desc_Key(const RefDesc* d) { return reinterpret_cast<Element>(d); }

Element Entry_Share(Element e) { return e; }
Element Entry_Share_Const(Element e) { return reinterpret_cast<Element>(new RefEntry(*Entry(e))); }
void Entry_Release(Element e) { delete Entry(e); }

uint32_t Number_Hash(Element key) { return uint32_t(key); }
Element Number_Key_Of(Element e) { return Number_Key(Entry(e)->number); }
int Number_Compare(Element e, Element key) { return Entry(e)->number - int32_t(uint32_t(key)); }
bool Number_Is_Equal(Element e, Element key) { return Number_Key(Entry(e)->number) == key; }

uint32_t Desc_Hash(Element key) { return Fold_Address(reinterpret_cast<const void*>(key)); }
Element Desc_Key_Of(Element e) { return Desc_Key(Entry(e)->ref.desc()); }
int Desc_Compare(Element e, Element key) {
    Element a = Desc_Key_Of(e);
    return a < key ? -1 : a == key ? 0 : 1;
}
bool Desc_Is_Equal(Element e, Element key) { return Desc_Key_Of(e) == key; }

Element Entry_Read_Text(std::istream& in) {
    Ref ref;
    Ref_Read_Text(in, ref);
    int32_t n = 0;
    in >> n;
    return in.fail() ? 0 : reinterpret_cast<Element>(new RefEntry{n, ref});
}

void Entry_Store_Text(Element e, std::ostream& out) {
    Ref_Store_Text(out, Entry(e)->ref);
    out << Entry(e)->number << '\n';
}

Element Entry_Read_Binary(std::streambuf& channel) {
    Ref ref;
    Ref_Read_Binary(channel, ref);
    int32_t n = 0;
    Read_Binary_Int(channel, &n);
    return Binary_Ok ? reinterpret_cast<Element>(new RefEntry{n, ref}) : 0;
}

void Entry_Store_Binary(Element e, std::streambuf& channel) {
    Ref_Store_Binary(channel, Entry(e)->ref);
    Write_Binary_Int(channel, &Entry(e)->number);
}

Element Entry_Attach(Element e) {
    RefDesc* d = Entry(e)->ref.desc();
    if (!d) return 0;
    Thing* t = d->_rptr();
    return t ? reinterpret_cast<Element>(t->attach()) : 0;
}

void Entry_Detach(Element e, int flag) {
    RefDesc* d = Entry(e)->ref.desc();
    if (!d) return;
    if (d->locks > 0 && d->target) d->target->detach(flag);
    d->unlock();
}

const ElementOps Number_Ref_Ops = {
    Number_Hash,     Number_Key_Of,     nullptr,          Entry_Share,       Entry_Share_Const,
    Entry_Release,   Number_Compare,    Number_Is_Equal,  Entry_Attach,      Entry_Detach,
    Entry_Read_Text, Entry_Read_Binary, Entry_Store_Text, Entry_Store_Binary,
};
const ElementOps Desc_Ref_Ops = {
    Desc_Hash,       Desc_Key_Of,       nullptr,          Entry_Share,       Entry_Share_Const,
    Entry_Release,   Desc_Compare,      Desc_Is_Equal,    Entry_Attach,      Entry_Detach,
    Entry_Read_Text, Entry_Read_Binary, Entry_Store_Text, Entry_Store_Binary,
};

template <class Level>
HashBase* Copy_Level(const Level& from) {
    auto* t = new Level();
    from.forEach([](Element e, void* d) {
        static_cast<HashBase*>(d)->add(Entry_Share_Const(e));
        return true;
    }, t);
    return t;
}

} // namespace

ClassDesc ObjIDRefHash::descriptor = {nullptr, nullptr, "ObjIDRefHash", 53};
ClassDesc RefObjIDHash::descriptor = {nullptr, nullptr, "RefObjIDHash", 54};
RefReadTable* Current_Ref_Read_Table = nullptr;
RefStoreTable* Current_Ref_Store_Table = nullptr;

ObjIDRefHash::ObjIDRefHash() : HashBase(&Number_Ref_Ops) {}
ObjIDRefHash::ObjIDRefHash(std::istream& in) : HashBase(&Number_Ref_Ops, in) {}
ObjIDRefHash::ObjIDRefHash(std::streambuf& c) : HashBase(&Number_Ref_Ops, c) {}
TextFactory ObjIDRefHash::textFactory() const {
    return [](std::istream& in) -> Thing* { return new ObjIDRefHash(in); };
}
BinaryFactory ObjIDRefHash::binaryFactory() const {
    return [](std::streambuf& c) -> Thing* { return new ObjIDRefHash(c); };
}
void ObjIDRefHash::readText(std::istream& in) { rereadText(in, &Number_Ref_Ops); }
void ObjIDRefHash::readBinary(std::streambuf& c) { rereadBinary(c, &Number_Ref_Ops); }
Thing* ObjIDRefHash::newInstance() const { return new ObjIDRefHash(); }
Thing* ObjIDRefHash::copy() const { return Copy_Level(*this); }
bool ObjIDRefHash::put(int32_t number, const Ref& ref) {
    if (entryOf(number)) return false;
    auto* e = new RefEntry{number, ref};
    if (add(reinterpret_cast<Element>(e))) return true;
    delete e;
    return false;
}
RefEntry* ObjIDRefHash::entryOf(int32_t number) { return Entry(find(Number_Key(number))); }
bool ObjIDRefHash::removeNumber(int32_t number) { return remove(Number_Key(number)) != 0; }

RefObjIDHash::RefObjIDHash() : HashBase(&Desc_Ref_Ops) {}
RefObjIDHash::RefObjIDHash(std::istream& in) : HashBase(&Desc_Ref_Ops, in) {}
RefObjIDHash::RefObjIDHash(std::streambuf& c) : HashBase(&Desc_Ref_Ops, c) {}
TextFactory RefObjIDHash::textFactory() const {
    return [](std::istream& in) -> Thing* { return new RefObjIDHash(in); };
}
BinaryFactory RefObjIDHash::binaryFactory() const {
    return [](std::streambuf& c) -> Thing* { return new RefObjIDHash(c); };
}
void RefObjIDHash::readText(std::istream& in) { rereadText(in, &Desc_Ref_Ops); }
void RefObjIDHash::readBinary(std::streambuf& c) { rereadBinary(c, &Desc_Ref_Ops); }
Thing* RefObjIDHash::newInstance() const { return new RefObjIDHash(); }
Thing* RefObjIDHash::copy() const { return Copy_Level(*this); }
bool RefObjIDHash::put(const Ref& ref, int32_t number) {
    if (!ref.desc() || entryOf(ref.desc())) return false;
    auto* e = new RefEntry{number, ref};
    if (add(reinterpret_cast<Element>(e))) return true;
    delete e;
    return false;
}
RefEntry* RefObjIDHash::entryOf(const RefDesc* d) { return Entry(find(Desc_Key(d))); }
bool RefObjIDHash::removeDesc(const RefDesc* d) { return remove(Desc_Key(d)) != 0; }

RefReadTable::RefReadTable(const Ref& o) : owner(o) {
    levels.push_back(std::make_unique<ObjIDRefHash>());
}

bool RefReadTable::begin() { return Open_Level(levels); }
bool RefReadTable::end() { return Close_Level(levels); }

bool RefReadTable::registerObject(int32_t number, const Ref& ref) {
    return !levels.empty() && levels.back()->put(number, ref);
}

bool RefReadTable::unregisterObject(int32_t number) {
    return !levels.empty() && levels.back()->removeNumber(number);
}

RefDesc* RefReadTable::objectOf(int32_t number) const {
    RefEntry* e = Find_In_Levels(levels, number);
    return e ? e->ref.desc() : nullptr;
}

void RefReadTable::readRef(std::istream& in, Ref& ref) {
    ref = Ref();
    char tag = 0;
    int32_t n = 0;
    if (!(in >> tag) || !(in >> n) || n < 0 ||
        (tag != '&' && tag != '#' && tag != '*' && tag != ':')) {
        Set_Bad_State(in);
        return;
    }
    if (tag == '#') {
        if (n > 0) ref = Ref(objectOf(n));
        return;
    }
    if (tag == '&' && n == 0) return;
    // The external form reads its object from the marked place of the other file and numbers
    // it like "&"; an object there that cannot be read leaves the main stream good.
    std::ifstream file;
    if (tag == ':' && !Open_External_Reference(in, file)) {
        Set_Bad_State(in);
        return;
    }
    if (tag == ':' && n == 0) return;
    Thing* object = Read_Object_Text(tag == ':' ? static_cast<std::istream&>(file) : in);
    if (!object) return;
    RefDesc* d = owner.desc() ? owner.desc()->descriptorFor(object) : nullptr;
    if (!d) return;
    ref = Ref(d);
    if (tag != '*' && n > 0 && !registerObject(n, ref)) Set_Bad_State(in);
}

RefStoreTable::RefStoreTable() { levels.push_back(std::make_unique<RefObjIDHash>()); }

bool RefStoreTable::begin() { return Open_Level(levels); }
bool RefStoreTable::end() { return Close_Level(levels); }

bool RefStoreTable::registerObject(const Ref& ref, int32_t number) {
    if (number <= 0 || levels.empty()) return false;
    if (number > last) last = number;
    return levels.back()->put(ref, number);
}

bool RefStoreTable::unregisterObject(const RefDesc* d) {
    return !levels.empty() && levels.back()->removeDesc(d);
}

int32_t RefStoreTable::findId(const RefDesc* d) {
    if (d)
        if (RefEntry* e = Find_In_Levels(levels, d)) return e->number;
    return -(last + 1);
}

bool RefStoreTable::writeRef(std::ostream& out, const Ref& ref) {
    int32_t number = findId(ref.desc());
    if (number >= 0) {
        out << '#' << number << '\n';
        return true;
    }
    int32_t n = -number;
    if (n > last) last = n;
    if (ref.desc() && !registerObject(ref, n)) Set_Bad_State(out);
    out << '&' << n << '\n';
    if (RefDesc* d = ref.desc()) {
        Write_Object_Text(out, d->_rptr());
        d->unlock();
    } else {
        Write_Object_Text(out, nullptr);
    }
    return true;
}

void Ref_Store_Text(std::ostream& out, const Ref& ref) {
    if (Current_Ref_Store_Table) Current_Ref_Store_Table->writeRef(out, ref);
}

void Ref_Read_Text(std::istream& in, Ref& ref) {
    if (Current_Ref_Read_Table)
        Current_Ref_Read_Table->readRef(in, ref);
    else
        ref = Ref();
}

namespace {

RefDesc* Desc(Element e) { return reinterpret_cast<RefDesc*>(e); }
Element Elem(Thing* t) { return reinterpret_cast<Element>(t); }

uint32_t Ref_Hash(Element key) { return key ? Desc(key)->hash() : 0; }
Element Ref_Key_Of(Element e) { return Elem(Desc(e)->self()); }
void Ref_Release_Key(Element e, Element key) { Desc(e)->reserved(key); }
Element Ref_Share(Element e) { return e ? Elem(Desc(e)->share()) : 0; }
Element Ref_Share_Const(Element e) { return e ? Elem(Desc(e)->shareConst()) : 0; }
void Ref_Release(Element e) { Desc(e)->release(); }
int Ref_Compare(Element e, Element key) { return Desc(e)->compare(reinterpret_cast<Thing*>(key)); }
bool Ref_Is_Equal(Element e, Element key) {
    return Desc(e)->isEqual(reinterpret_cast<Thing*>(key));
}
Element Ref_Attach(Element e) { return Elem(Desc(e)->attach()); }
void Ref_Detach(Element e, int flag) { Desc(e)->detach(flag); }

// The element keeps the holder the handle had.
Element Held(const Ref& r) { return r.desc() ? Elem(r.desc()->share()) : 0; }
Element Ref_Read_Text_Element(std::istream& in) {
    Ref r;
    Ref_Read_Text(in, r);
    return Held(r);
}
Element Ref_Read_Binary_Element(std::streambuf& channel) {
    Ref r;
    Ref_Read_Binary(channel, r);
    return Held(r);
}
void Ref_Store_Text_Element(Element e, std::ostream& out) { Ref_Store_Text(out, Ref(Desc(e))); }
void Ref_Store_Binary_Element(Element e, std::streambuf& channel) {
    Ref_Store_Binary(channel, Ref(Desc(e)));
}

} // namespace

const ElementOps Ref_Element_Ops = {
    Ref_Hash,      Ref_Key_Of,       Ref_Release_Key,       Ref_Share,
    Ref_Share_Const, Ref_Release,    Ref_Compare,           Ref_Is_Equal,
    Ref_Attach,    Ref_Detach,       Ref_Read_Text_Element, Ref_Read_Binary_Element,
    Ref_Store_Text_Element, Ref_Store_Binary_Element,
};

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
