// Geometric's default operations and the group GeoGroup.
#include "talmurix/objects/tlx_geometric.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <istream>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_objtext.h"
#include "vemogrft/olitable.h"
#include "workfile.h"

// Gives neutral default answers for a geometry object, and a group that answers by asking its
// members. A plain object reports no value, no owner and unmapped points unless its class
// overrides this; the group unites its members' boxes, ranges and states and recurses where a
// member is itself a group. Dimensions and box are cached: adding widens them at once, while
// removing, replacing and reading leave them stale until the next query runs refresh. Such changes
// also raise a process-wide generation counter, which makes the identity index behind the stream
// lookups rebuild itself.
ClassDesc Geometric::descriptor = {nullptr, nullptr, "Geometric", 110};
// Name and number are what the identity writers below put into a stream, so changing either one
// makes identities stored earlier impossible to find.
ClassDesc GeoGroup::descriptor = {nullptr, nullptr, "GeoGroup", 200};

int32_t Combine_Value_Status(int32_t bits) {
    // The states of several members arrive or-ed together, and the order of these tests ranks
    // them. One unanswerable member decides the whole; otherwise a single delivered value is
    // enough, so Delivered with None gives Delivered. No bits at all, as from an empty group, give
    // Nothing, and bits outside these four count as unanswerable.
    if (bits & Value_Unanswerable) return Value_Unanswerable;
    if (bits & Value_Delivered) return Value_Delivered;
    if (bits & Value_None) return Value_None;
    if ((bits & Value_Nothing) || bits == 0) return Value_Nothing;
    return Value_Unanswerable;
}

int32_t Geometric::spaceDimension() const { return 3; }
// The empty box is also the value from which a group starts uniting, so an object without extent
// does not widen its group.
Box3 Geometric::bounds() const { return Empty_Box3; }
// Walks over members tell a group from a plain object by this answer: null means there is nothing
// to descend into.
GeoGroup* Geometric::asGroup() { return nullptr; }
const GeoGroup* Geometric::asGroupConst() const { return nullptr; }
Geometric* Geometric::owner() { return nullptr; }
const Geometric* Geometric::ownerConst() const { return nullptr; }
void Geometric::setOwner(Geometric*) {}
void Geometric::detach() { setOwner(nullptr); }
const char* Geometric::typeName() const { return nullptr; }
const char* Geometric::name() const { return nullptr; }

namespace {

char* Copy_Cut(const char* text, char* buffer, int size) {
    // Without a usable buffer nothing is written. A missing text still leaves a valid empty string
    // in the buffer, but returns null so that the caller can tell it from a name.
    if (size <= 0 || !buffer) return nullptr;
    if (!text) {
        buffer[0] = 0;
        return nullptr;
    }
    std::strncpy(buffer, text, size_t(size));
    // strncpy writes no terminator when the text fills the buffer, so the last byte is set by
    // hand: "Kreis" with size 4 becomes "Kre".
    buffer[size - 1] = 0;
    return buffer;
}

} // namespace

char* Geometric::typeNameInto(char* buffer, int size) const {
    // With no room for a result the virtual name query is not made at all.
    return Copy_Cut(size > 0 ? typeName() : nullptr, buffer, size);
}

char* Geometric::nameInto(char* buffer, int size) const {
    return Copy_Cut(size > 0 ? name() : nullptr, buffer, size);
}

int32_t Geometric::getNumber() const { return -1; }
int32_t Geometric::number() const { return getNumber(); }

bool Geometric::showInfo(int mode, void* context) {
    // Only mode 2 with a context opens a window. It calls this same method with mode 1 and a file
    // record, so a class that has information overrides mode 1, writes into the file and passes
    // mode 2 on to this default.
    if (mode != 2 || !context) return false;
    auto* ctx = static_cast<InfoContext*>(context);
    // Opened for writing and reading, since the text written in mode 1 is read back from the same
    // stream.
    std::FILE* file = Open_Temp_File("w+");
    if (!file) return false;
    InfoRecord record = {file, ctx->data};
    // The default answers mode 1 with false: a class without info shows no window.
    if (showInfo(1, &record)) {
        // The stream changes from writing to reading here, which the C library allows only after a
        // flush or a repositioning; the rewind also puts the reader at the start of the text.
        std::fflush(file);
        std::rewind(file);
        if (OLITable* table = readOLITableFromFILE(file)) {
            OLITablePropSheetEx(table, "Informationen", ctx->owner, ctx->options);
            deleteOLITable(table);
        }
    }
    Close_Temp_File(file);
    return true;
}

int32_t Geometric::itemCount() const { return 0; }
Geometric* Geometric::itemAt(int32_t) { return nullptr; }
Vec3 Geometric::mapPoint(const Vec3& p) const { return p; }
Vec3 Geometric::mapPoint2(const Vec3& p) const { return p; }
// Subtracting the mapped origin removes the shift of the mapping. If mapPoint adds (1,0,0), the
// vector (2,0,0) gives (3,0,0) - (1,0,0) = (2,0,0), unchanged as a direction should be.
Vec3 Geometric::mapVector(const Vec3& v) const { return Vec3_Sub(mapPoint(v), mapPoint(Origin3)); }
Vec3 Geometric::mapVector2(const Vec3& v) const {
    return Vec3_Sub(mapPoint2(v), mapPoint2(Origin3));
}

const QuantityList* Geometric::quantityList(int32_t id) const {
    // The question climbs from owner to owner until a class answers it itself or an object without
    // an owner ends the chain with null.
    const Geometric* owner = ownerConst();
    return owner ? owner->quantityList(id) : nullptr;
}

float Geometric::scalarValue(int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return 0;
}

Vec3 Geometric::vectorValue(int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return {0, 0, 0};
}

ValueRange Geometric::valueRange(int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return Empty_Value_Range;
}

Range_List Geometric::valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                                  int32_t options) const {
    Range_List list;
    if (!quantities || n <= 0) {
        state = Value_Unanswerable;
        Range_List_Init_Reserve(list, 0, 0);
        return list;
    }
    std::vector<float> minima(static_cast<size_t>(n)), maxima(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        int32_t s = Value_None;
        ValueRange r = valueRange(s, quantities[i], options);
        // The answer is all or nothing: the first quantity without a delivered range ends the
        // loop, and its state becomes the state of the whole list. The ranges collected so far are
        // dropped.
        if (s != Value_Delivered) {
            state = s;
            Range_List_Init_Reserve(list, n, n);
            return list;
        }
        minima[size_t(i)] = r.min;
        maxima[size_t(i)] = r.max;
    }
    state = Value_Delivered;
    Range_List_Init(list, n, minima.data(), maxima.data(), n);
    return list;
}

Box3 Geometric::vectorRange(int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return Empty_Box3;
}

int32_t Geometric::scalarStatus(int32_t, int32_t) const { return Value_None; }
int32_t Geometric::vectorStatus(int32_t, int32_t) const { return Value_None; }
double Geometric::auxValue() const { return 0.0; }
IntegralValue Geometric::integralValue(int32_t, int32_t) const { return {Value_None, 0, 0}; }

// Keys are resolved by the owner chain in the same way as quantity lists, so an object without an
// owner finds nothing.
Thing* Geometric::lookup(uintptr_t key) const {
    const Geometric* o = ownerConst();
    return o ? o->lookup(key) : nullptr;
}

void Geometric::writeValues(std::ostream&) const {}
void Geometric::readValues(std::istream&, void*) {}
void Geometric::writeValuesBinary(std::streambuf&) const {}
void Geometric::readValuesBinary(std::streambuf&, void*) {}
bool Geometric::memberHook(void*) { return true; }

namespace {

Geometric* Member(Element e) { return reinterpret_cast<Geometric*>(e); }
Element As_Element(Geometric* g) { return reinterpret_cast<Element>(g); }

// The object cast to the class; a wrong class is deleted.
Geometric* Cast_Or_Delete(Thing* object, const ClassDesc* desc) {
    if (!object) return nullptr;
    // The result is a bare void pointer, so the static_cast below is right only because
    // checkedCast was asked for the Geometric descriptor. The object itself is deleted on a
    // mismatch, since the caller receives null and could no longer reach it.
    void* cast = object->checkedCast(desc);
    if (!cast) delete object;
    return static_cast<Geometric*>(cast);
}

Element Member_Read_Text(std::istream& in) {
    return As_Element(Cast_Or_Delete(Read_Ref_Text(in), &Geometric::descriptor));
}

Element Member_Read_Binary(std::streambuf& channel) {
    return As_Element(Cast_Or_Delete(Read_Ref_Binary(channel), &Geometric::descriptor));
}

void Member_Store_Text(Element e, std::ostream& out) { Store_Ref_Text(out, Member(e)); }
void Member_Store_Binary(Element e, std::streambuf& channel) {
    Store_Ref_Binary(channel, Member(e));
}

// Members read before a failing one belong to nobody: they are deleted, and so are the members
// that a group among them read with it. Under an active read table they may be objects that
// other references of the graph name ("#"), so they are left to the graph then.
void Delete_Member(Element e) {
    if (Current_Read_Table) return;
    Geometric* m = Member(e);
    if (GeoGroup* g = m->asGroup()) {
        for (int32_t i = 0; i < g->size(); ++i) Delete_Member(As_Element(g->memberAt(i)));
        // The group is emptied before it is deleted, so that it holds no pointers to the members
        // just deleted.
        g->clear();
    }
    delete m;
}

const ElementOps* Member_Ops() {
    // Built on the first call and then shared by the groups created without a table of their own;
    // being local, it is ready even if a group is constructed during static initialisation.
    static ElementOps ops;
    static const ElementOps* made =
        Make_Element_Ops(&ops, nullptr,
                         {Element_Op(10, Member_Read_Text), Element_Op(11, Member_Read_Binary),
                          Element_Op(12, Member_Store_Text),
                          Element_Op(13, Member_Store_Binary)});
    return made;
}

// The compare function of the sort or search that runs.
MemberCompare sort_slot = nullptr;
MemberKeyCompare search_slot = nullptr;

// The container's callback carries two elements and no extra datum, so the caller's typed function
// reaches the adapter through a slot that is set for the length of the call.
int Sort_Adapter(Element a, Element b) { return sort_slot(Member(a), Member(b)); }
int Search_Adapter(Element e, void* key) { return search_slot(Member(e), key); }

// Any change of any group: identity indexes built before it are rebuilt.
uint64_t group_generation = 1;

} // namespace

GeoGroup::GeoGroup(const ElementOps* ops) : members(ops ? ops : Member_Ops()) {}

GeoGroup::GeoGroup(std::istream& in) : members(Member_Ops()) {
    members.readElementsText(in, Delete_Member);
    // Reading fills only the member list. The stale flag makes the first query for a dimension or
    // the box compute them from the members.
    flagWord = GeoGroup_Stale;
    ++group_generation;
}

GeoGroup::GeoGroup(std::streambuf& channel) : members(Member_Ops()) {
    members.readElementsBinary(channel, Delete_Member);
    flagWord = GeoGroup_Stale;
    ++group_generation;
}

// The caches are copied together with the flag word, so a stale source gives a stale copy and
// never one that passes old values off as current.
GeoGroup::GeoGroup(const GeoGroup& other)
    : Geometric(other), members(other.members), spaceDim(other.spaceDim),
      paramDim(other.paramDim), box(other.box), flagWord(other.flagWord) {}

// The identity index recognises its group by address. Raising the counter keeps a later group that
// is placed at the same address from being answered out of the old index.
GeoGroup::~GeoGroup() { ++group_generation; }

Thing* GeoGroup::newInstance() const { return new GeoGroup(); }
Thing* GeoGroup::copy() const { return new GeoGroup(*this); }

TextFactory GeoGroup::textFactory() const {
    return [](std::istream& in) -> Thing* { return new GeoGroup(in); };
}

BinaryFactory GeoGroup::binaryFactory() const {
    return [](std::streambuf& channel) -> Thing* { return new GeoGroup(channel); };
}

void GeoGroup::storeText(std::ostream& out) const { members.storeElementsText(out); }
void GeoGroup::storeBinary(std::streambuf& channel) const {
    members.storeElementsBinary(channel);
}
void GeoGroup::readText(std::istream& in) { Reread_In_Place(this, in); }
void GeoGroup::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

Geometric* GeoGroup::memberAt(int32_t i) const {
    return Member(const_cast<PArrBase&>(members).at(i));
}

void GeoGroup::refresh() const {
    // Called from const queries, so the cached fields have to be mutable. They start again from
    // zero and the empty box because uniting can only enlarge them; leftovers of removed members
    // would otherwise remain.
    spaceDim = paramDim = 0;
    box = Empty_Box3;
    for (int32_t i = 0; i < members.size(); ++i) {
        const Geometric* m = memberAt(i);
        spaceDim = std::max(spaceDim, m->spaceDimension());
        paramDim = std::max(paramDim, m->paramDimension());
        Box_Unite(box, m->bounds());
    }
    flagWord &= ~GeoGroup_Stale;
}

void GeoGroup::include(const Geometric* m) {
    // Extends the caches by one member and avoids a full pass. If they are stale already this does
    // no harm, because the flag is left set and the next query recomputes them.
    spaceDim = std::max(spaceDim, m->spaceDimension());
    paramDim = std::max(paramDim, m->paramDimension());
    Box_Unite(box, m->bounds());
    ++group_generation;
}

int32_t GeoGroup::spaceDimension() const {
    if (flagWord & GeoGroup_Stale) refresh();
    return spaceDim;
}

int32_t GeoGroup::paramDimension() const {
    if (flagWord & GeoGroup_Stale) refresh();
    return paramDim;
}

Box3 GeoGroup::bounds() const {
    if (flagWord & GeoGroup_Stale) refresh();
    return box;
}

void GeoGroup::updateCaches() { refresh(); }

bool GeoGroup::addMember(Geometric* member) {
    // The member goes into the container first, so one that is refused neither widens the box nor
    // raises the counter.
    if (!member || !members.addLast(As_Element(member))) return false;
    include(member);
    return true;
}

bool GeoGroup::prependMember(Geometric* member) {
    if (!member || !members.addFirst(As_Element(member))) return false;
    include(member);
    return true;
}

bool GeoGroup::insertMember(int32_t index, Geometric* member) {
    if (!member || !members.insertAt(index, As_Element(member))) return false;
    include(member);
    return true;
}

namespace {
// Index of the first member for which the test holds, or -1.
int32_t First_Match(const GeoGroup& g, MemberTest test, void* data) {
    // Without a test nothing matches, so the remove and replace calls built on this return null
    // and leave the group as it was.
    if (!test) return -1;
    for (int32_t i = 0; i < g.size(); ++i)
        if (test(g.memberAt(i), data)) return i;
    return -1;
}
} // namespace

Geometric* GeoGroup::removeMember(MemberTest test, void* data) {
    int32_t i = First_Match(*this, test, data);
    return i < 0 ? nullptr : removeAt(i);
}

Geometric* GeoGroup::removeAt(int32_t index) {
    // removeLast on an empty group arrives here with index -1. A null result leaves caches and
    // counter alone; otherwise the removed member goes back to the caller undeleted.
    Geometric* m = Member(members.removeAt(index));
    if (m) markStale(), ++group_generation;
    return m;
}

Geometric* GeoGroup::removeFirst() { return removeAt(0); }
Geometric* GeoGroup::removeLast() { return removeAt(members.size() - 1); }

Geometric* GeoGroup::replaceMember(MemberTest test, void* data, Geometric* member) {
    int32_t i = First_Match(*this, test, data);
    return i < 0 ? nullptr : replaceAt(i, member);
}

Geometric* GeoGroup::replaceFirst(Geometric* member) { return replaceAt(0, member); }
Geometric* GeoGroup::replaceLast(Geometric* member) {
    return replaceAt(members.size() - 1, member);
}

Geometric* GeoGroup::replaceAt(int32_t index, Geometric* member) {
    // Null is refused here as in the adding calls, and the walks over members depend on it: they
    // call each member without testing the pointer.
    if (!member) return nullptr;
    Geometric* old = Member(members.replaceAt(index, As_Element(member)));
    // A replaced member may have been the one that set the box or a dimension, so widening by the
    // new one is not enough and the caches are recomputed.
    if (old) markStale(), ++group_generation;
    return old;
}

void GeoGroup::clear() {
    // Only the pointers are dropped; the objects live on. deleteMembers is the variant that
    // deletes them before it calls this.
    members.removeAll();
    markStale();
    ++group_generation;
}

void GeoGroup::deleteMembers() {
    for (int32_t i = 0; i < members.size(); ++i) delete memberAt(i);
    clear();
}

bool GeoGroup::removeDeep(MemberTestData test, void* data, bool recursive, bool deleteThem) {
    if (!test) return false;
    bool removed = false;
    std::vector<Geometric*> kept, gone;
    kept.reserve(size_t(members.size()));
    for (int32_t i = 0; i < members.size(); ++i) {
        Geometric* m = memberAt(i);
        // A subgroup is searched before it is tested itself. If it is then removed as well, its
        // matching members have already been taken out, and with deletion asked for they are
        // already gone.
        if (recursive)
            if (GeoGroup* g = m->asGroup()) removed |= g->removeDeep(test, data, true, deleteThem);
        (test(data, m) ? gone : kept).push_back(m);
    }
    if (gone.empty()) return removed;
    // Compacted in one pass: the kept members in their order, then the removed ones deleted.
    int32_t capacity = members.capacity();
    members.removeAll();
    // The former capacity has room for all kept members, so refilling needs no growth.
    members.reserve(capacity);
    for (Geometric* m : kept) members.addLast(As_Element(m));
    markStale();
    ++group_generation;
    // Deletion waits until the list has been rebuilt, so the group holds no pointer to a deleted
    // object at any point. Without deleteThem the removed pointers are simply dropped, and whoever
    // else holds them has to free the objects.
    if (deleteThem)
        for (Geometric* m : gone) delete m;
    return true;
}

void GeoGroup::adoptMembers(Geometric* owner) {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->setOwner(owner);
}

void GeoGroup::detachMembers() {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->detach();
}

void GeoGroup::sortMembers(MemberCompare compare) {
    if (!compare) return;
    // Saved and restored so that a compare function that sorts another group itself does not leave
    // the outer sort with the wrong function.
    MemberCompare saved = sort_slot;
    sort_slot = compare;
    members.sort(Sort_Adapter);
    sort_slot = saved;
    // Order does not affect box or dimensions, so the caches stay valid. The first member with a
    // given identity may now be another one, so the index has to be rebuilt.
    ++group_generation;
}

// The members must already be in an order that agrees with compare, as left by sortMembers with a
// matching function; a binary search in any other order can miss a member that is there.
Geometric* GeoGroup::searchSorted(const void* key, MemberKeyCompare compare, int32_t* index) {
    if (!compare) return nullptr;
    MemberKeyCompare saved = search_slot;
    search_slot = compare;
    int i = 0;
    Geometric* m = Member(members.binarySearch(Search_Adapter, const_cast<void*>(key), &i));
    search_slot = saved;
    // Written on a miss as well as on a hit, so the returned pointer, not the index, tells whether
    // a member was found.
    if (index) *index = i;
    return m;
}

void GeoGroup::forEachMember(MemberVisit fn, void* data) const {
    if (!fn) return;
    // Whatever the callback returns is ignored: this walk covers the direct members and cannot be
    // stopped.
    for (int32_t i = 0; i < members.size(); ++i) fn(memberAt(i), data);
}

bool GeoGroup::forEach(MemberVisit fn, void* data, bool recursive, bool visitGroups) {
    if (!fn) return true;
    // A group reports itself at the start of its own walk. Subgroups are therefore reported only
    // when the walk is also recursive; a flat walk passes over them silently.
    if (visitGroups && !fn(this, data)) return false;
    for (int32_t i = 0; i < members.size(); ++i) {
        Geometric* m = memberAt(i);
        GeoGroup* g = m->asGroup();
        if (!g) {
            // A false from the callback ends the whole walk, as each level hands it up to the one
            // above.
            if (!fn(m, data)) return false;
        } else if (recursive && !g->forEach(fn, data, true, visitGroups)) {
            return false;
        }
    }
    return true;
}

namespace {
// One level of visit: false when the walk was aborted.
bool Visit_Level(const GeoGroup& group, MemberVisitBits fn, void* data) {
    for (int32_t i = 0; i < group.size(); ++i) {
        Geometric* m = group.memberAt(i);
        int r = fn(m, data);
        // Abort ends the walk on all levels. Descend matters only for a group, and Stop_Level only
        // for a plain member: it skips the rest of this level, while the level above goes on with
        // its next member.
        if (r & Visit_Abort) return false;
        if (GeoGroup* g = m->asGroup()) {
            if ((r & Visit_Descend) && !Visit_Level(*g, fn, data)) return false;
        } else if (r & Visit_Stop_Level) {
            break;
        }
    }
    return true;
}
} // namespace

bool GeoGroup::visit(MemberVisitBits fn, void* data) {
    if (!fn) return true;
    int r = fn(this, data);
    if (r & Visit_Abort) return false;
    // The group itself is offered to the callback first, and unless that answer has the Descend
    // bit its members are not visited.
    if (!(r & Visit_Descend)) return true;
    return Visit_Level(*this, fn, data);
}

Geometric* GeoGroup::findMember(MemberTest test, void* data, bool recursive) const {
    if (!test) return nullptr;
    for (int32_t i = 0; i < members.size(); ++i) {
        Geometric* m = memberAt(i);
        // A member is tested before the members inside it, so the result is the first match in
        // depth-first order. Index_Members follows the same order.
        if (test(m, data)) return m;
        if (recursive)
            if (const GeoGroup* g = m->asGroupConst())
                if (Geometric* hit = g->findMember(test, data, true)) return hit;
    }
    return nullptr;
}

Box3 GeoGroup::boundsOf(MemberTest test, void* data, bool recursive, MemberBounds fn) const {
    // Without a test the cached box of the whole group is the answer, and fn is not used.
    if (!test) return bounds();
    Box3 b = Empty_Box3;
    for (int32_t i = 0; i < members.size(); ++i) {
        Geometric* m = memberAt(i);
        // A matching group contributes its box as a whole and is not entered; only groups that
        // fail the test are searched further.
        if (test(m, data))
            Box_Unite(b, fn ? fn(m, data) : m->bounds());
        else if (recursive)
            if (const GeoGroup* g = m->asGroupConst())
                Box_Unite(b, g->boundsOf(test, data, true, fn));
    }
    return b;
}

namespace {

// Asks every member (ask(member, state) → answer) and unites the answers delivered into the
// result; the state is the combination of all members' states.
template <class R, class Ask, class Unite>
R Combine_Members(const GeoGroup& g, int32_t& state, R result, Ask ask, Unite unite) {
    int32_t bits = 0;
    for (int32_t i = 0; i < g.size(); ++i) {
        // Preset for each member, so that an answer that leaves the state untouched counts as no
        // value and does not inherit the state of the member before.
        int32_t s = Value_None;
        R m = ask(g.memberAt(i), s);
        bits |= s;
        // Members without a delivered value affect only the combined state. The result stays at
        // its neutral start value if nobody delivers.
        if (s == Value_Delivered) unite(result, m);
    }
    state = Combine_Value_Status(bits);
    return result;
}

} // namespace

ValueRange GeoGroup::valueRange(int32_t& state, int32_t quantity, int32_t options) const {
    return Combine_Members(
        *this, state, Empty_Value_Range,
        [&](const Geometric* m, int32_t& s) { return m->valueRange(s, quantity, options); },
        [](ValueRange& r, const ValueRange& m) { Range_Unite(r, m); });
}

Range_List GeoGroup::valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                                 int32_t options) const {
    Range_List list;
    // A negative n is taken as 0 for the result list, while the members receive n as given and
    // answer for it themselves.
    Range_List_Init_Reserve(list, std::max(n, 0), std::max(n, 0));
    int32_t bits = 0;
    for (int32_t i = 0; i < members.size(); ++i) {
        int32_t s = Value_None;
        Range_List m = memberAt(i)->valueRanges(s, quantities, n, options);
        bits |= s;
        if (s == Value_Delivered) Range_List_Union_List(list, m);
        // Each member call returns a list of its own, which is freed here whether or not it was
        // united into the result.
        Range_List_Free(m);
    }
    state = Combine_Value_Status(bits);
    return list;
}

Box3 GeoGroup::vectorRange(int32_t& state, int32_t quantity, int32_t options) const {
    return Combine_Members(
        *this, state, Empty_Box3,
        [&](const Geometric* m, int32_t& s) { return m->vectorRange(s, quantity, options); },
        [](Box3& b, const Box3& m) { Box_Unite(b, m); });
}

int32_t GeoGroup::scalarStatus(int32_t quantity, int32_t options) const {
    int32_t bits = 0;
    for (int32_t i = 0; i < members.size(); ++i)
        bits |= memberAt(i)->scalarStatus(quantity, options);
    return Combine_Value_Status(bits);
}

int32_t GeoGroup::vectorStatus(int32_t quantity, int32_t options) const {
    int32_t bits = 0;
    for (int32_t i = 0; i < members.size(); ++i)
        bits |= memberAt(i)->vectorStatus(quantity, options);
    return Combine_Value_Status(bits);
}

IntegralValue GeoGroup::integralValue(int32_t quantity, int32_t options) const {
    int32_t bits = 0;
    // Summed in double and rounded to float once at the end, so that many small contributions are
    // not lost one by one.
    double v = 0, w = 0;
    for (int32_t i = 0; i < members.size(); ++i) {
        IntegralValue m = memberAt(i)->integralValue(quantity, options);
        bits |= m.state;
        if (m.state == Value_Delivered) v += m.value, w += m.weight;
    }
    return {Combine_Value_Status(bits), float(v), float(w)};
}

void GeoGroup::writeValues(std::ostream& out) const {
    // The group writes no count or separator of its own. Reading back therefore needs a group with
    // the same members in the same order.
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->writeValues(out);
}

void GeoGroup::readValues(std::istream& in, void* context) {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->readValues(in, context);
}

void GeoGroup::writeValuesBinary(std::streambuf& channel) const {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->writeValuesBinary(channel);
}

void GeoGroup::readValuesBinary(std::streambuf& channel, void* context) {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->readValuesBinary(channel, context);
}

bool GeoGroup::memberHook(void* argument) {
    for (int32_t i = 0; i < members.size(); ++i) memberAt(i)->memberHook(argument);
    return true;
}

ClassifiedValues GeoGroup::classifyValues(int32_t quantity, int32_t options, float lower,
                                          float upper, float* bins, int32_t binCount) const {
    // Carries the running sums, states and bins through the recursion, so that the members of all
    // nested groups fall into one common set of bins.
    struct Walk {
        int32_t quantity, options;
        double lower, factor;
        float* bins;
        int32_t binCount;
        int32_t bits = 0;
        double v = 0, w = 0;
        void run(const GeoGroup& g) {
            for (int32_t i = 0; i < g.size(); ++i) {
                const Geometric* m = g.memberAt(i);
                // A subgroup is entered and not asked for its integral, which would put its
                // combined mean into one single bin.
                if (const GeoGroup* sub = m->asGroupConst()) {
                    run(*sub);
                    continue;
                }
                IntegralValue iv = m->integralValue(quantity, options);
                bits |= iv.state;
                if (iv.state != Value_Delivered) continue;
                v += iv.value;
                w += iv.weight;
                // Members with a weight of 0 or less still count in the sums but not in a bin,
                // because their mean value cannot be formed by the division below.
                if (iv.weight > 0 && binCount > 0 && bins) {
                    // The mean is scaled to a bin position. With lower 0, upper 10 and 5 bins the
                    // factor is 0.5, so a mean of 7 gives 3.5 and falls into bin 3.
                    double x = (double(iv.value) / iv.weight - lower) * factor;
                    // Means outside the range go into the first or last bin. The upper limit
                    // itself does too: in the example above 10 gives 5, which is clamped to bin 4.
                    int32_t k = x >= binCount ? binCount - 1 : x <= 0 ? 0 : int32_t(x);
                    bins[k] = float(double(bins[k]) + iv.weight);
                }
            }
        }
    };
    int32_t n = std::max(binCount, 1);
    // An empty or reversed range would divide by zero or turn the bins round, so the scale is 1
    // then.
    double scale = lower < upper ? 1.0 / (double(upper) - lower) : 1.0;
    Walk walk = {quantity, options, lower, scale * n, bins, binCount};
    if (binCount >= 1 && bins) std::fill_n(bins, binCount, 0.0f);
    walk.run(*this);
    // The bins hold summed weights until here and become shares of the total weight. Without a
    // positive total they are set to 0, which avoids the division.
    if (binCount >= 1 && bins)
        for (int32_t k = 0; k < binCount; ++k)
            bins[k] = walk.w > 0 ? float(bins[k] / walk.w) : 0.0f;
    return {Combine_Value_Status(walk.bits), walk.v, walk.w};
}

namespace {

struct Identity {
    const ClassDesc* desc;
    int32_t number;
    bool operator==(const Identity&) const = default;
};
struct Identity_Hash {
    size_t operator()(const Identity& k) const {
        // The number passes through uint32_t, so a negative one is not sign-extended to 64 bits,
        // and the multiplication spreads small neighbouring numbers over the word before the two
        // parts are mixed.
        return std::hash<const void*>()(k.desc) ^ (size_t(uint32_t(k.number)) * 0x9E3779B97F4A7C15ull);
    }
};

// First depth-first hit per (class, number) of the group searched last, rebuilt after any
// change of a group.
struct Identity_Index {
    // Only compared with the address of the group being asked, not used to reach it, so it may
    // outlive that group.
    const GeoGroup* group = nullptr;
    uint64_t generation = 0;
    std::unordered_map<Identity, Geometric*, Identity_Hash> first;
};
Identity_Index identity_index;

void Index_Members(const GeoGroup& g, Identity_Index& index) {
    for (int32_t i = 0; i < g.size(); ++i) {
        Geometric* m = g.memberAt(i);
        // try_emplace keeps an entry that already exists, so of several members with the same
        // class and number the first in depth-first order wins.
        index.first.try_emplace({m->classDesc(), m->number()}, m);
        if (const GeoGroup* sub = m->asGroupConst()) Index_Members(*sub, index);
    }
}

struct Identity_Test {
    const ClassDesc* desc;
    int32_t number;
};

bool Has_Identity(Geometric* m, void* data) {
    auto* t = static_cast<Identity_Test*>(data);
    return m->classDesc() == t->desc && m->number() == t->number;
}

// The index answers hits; a hit whose member no longer has that identity, or a miss, is
// checked by the plain depth-first search, so the answer is always the search's.
Geometric* Find_Identity(const GeoGroup& g, const ClassDesc* desc, int32_t number) {
    Identity_Index& ix = identity_index;
    // There is one index for the whole process: asking two groups in turn rebuilds it at each
    // change of group, while repeated lookups in one unchanged group share it.
    if (ix.group != &g || ix.generation != group_generation) {
        ix.first.clear();
        ix.group = &g;
        ix.generation = group_generation;
        Index_Members(g, ix);
    }
    auto it = ix.first.find({desc, number});
    // The member's class and number are asked again, because a new number given to an object does
    // not raise the generation counter.
    if (it != ix.first.end() && it->second->classDesc() == desc && it->second->number() == number)
        return it->second;
    // A miss costs a full walk, but it finds a member that took on the number after the index was
    // built.
    Identity_Test t = {desc, number};
    return g.findMember(Has_Identity, &t, true);
}

} // namespace

Geometric* GeoGroup::findByIdentityText(std::istream& in) const {
    // The width of 80 limits the extraction to 79 characters and the terminator, so a longer class
    // name cannot run past the array.
    char word[80] = {};
    int32_t n = 0;
    in >> std::setw(80) >> word >> n;
    const ClassDesc* desc = in.fail() ? nullptr : Find_Class_By_Name(word);
    Geometric* hit = desc ? Find_Identity(*this, desc, n) : nullptr;
    // An unreadable line, an unknown class and an object that is not in the group end alike: null
    // is returned and the stream is marked bad for the caller.
    if (!hit) Set_Bad_State(in);
    return hit;
}

Geometric* GeoGroup::findByIdentityBinary(std::streambuf& channel) const {
    int32_t number = 0, n = 0;
    // Class number first, then object number, in the order in which Write_Identity_Binary puts
    // them.
    Read_Binary_Int(channel, &number);
    Read_Binary_Int(channel, &n);
    // Binary_Ok is not reset here, so a failure earlier in the same reading also leads to null,
    // with no lookup made.
    const ClassDesc* desc = Binary_Ok ? Find_Class_By_Number(number) : nullptr;
    Geometric* hit = desc ? Find_Identity(*this, desc, n) : nullptr;
    if (!hit) Binary_Ok = false;
    return hit;
}

void Write_Identity_Text(const Geometric* object, std::ostream& out) {
    const char* name = object->classDesc()->name;
    // Without a class name the line could not be resolved on reading, so the stream is marked bad
    // and nothing is written.
    if (!name) {
        Set_Bad_State(out);
        return;
    }
    // An object of GeoGroup numbered 7 gives "GeoGroup 7". The reader splits at white space, so a
    // class name must contain none and stay below 80 characters.
    out << name << ' ' << object->number() << '\n';
}

void Write_Identity_Binary(const Geometric* object, std::streambuf& channel) {
    int32_t number = object->classDesc()->number, n = object->number();
    Write_Binary_Int(channel, &number);
    Write_Binary_Int(channel, &n);
}

// With no object to map through, the point is returned as it is, so callers need no test for a
// missing owner or reference; the three variants below follow the same rule.
Vec3 Map_Point_Via(const Geometric* o, const Vec3& p) { return o ? o->mapPoint(p) : p; }
int32_t Ref_Space_Dimension(const TypedRef<Geometric>& ref, int32_t least) {
    const Geometric* o = ref.get();
    // least is a lower bound that a reference can raise but not reduce: with least 2, an object of
    // dimension 3 gives 3, and one of dimension 1 or a missing one gives 2.
    return o ? std::max(least, o->spaceDimension()) : least;
}
int32_t Refs_Space_Dimension(const TypedRef<Geometric>& a, const TypedRef<Geometric>& b) {
    // The result for b serves as the lower bound for a, which yields the larger of the two, or 0
    // when both references are empty.
    return Ref_Space_Dimension(a, Ref_Space_Dimension(b, 0));
}
Vec3 Map_Point2_Via(const Geometric* o, const Vec3& p) { return o ? o->mapPoint2(p) : p; }
Vec3 Map_Vector_Via(const Geometric* o, const Vec3& v) { return o ? o->mapVector(v) : v; }
Vec3 Map_Vector2_Via(const Geometric* o, const Vec3& v) { return o ? o->mapVector2(v) : v; }

int32_t Compare_By_Number(const Geometric* a, const Geometric* b) {
    // A missing object has no number to compare, so the pointer values decide: null sorts before
    // an object, and two nulls are equal.
    if (!a || !b) {
        auto pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
        return pa < pb ? -1 : pa > pb ? 1 : 0;
    }
    return a->getNumber() - b->getNumber();
}

// Has the form of a member test with the class descriptor as its datum, so it can be passed to
// findMember, removeMember or boundsOf to select members by class.
bool Member_Is_Kind(Geometric* member, void* desc) {
    return member && desc && member->isKindOf(static_cast<const ClassDesc*>(desc));
}

Geometric* Read_Geometric_Text(std::istream& in) { return Read_Typed_Text<Geometric>(in); }
Geometric* Read_Geometric_Binary(std::streambuf& c) { return Read_Typed_Binary<Geometric>(c); }
GeoGroup* Read_GeoGroup_Text(std::istream& in) { return Read_Typed_Text<GeoGroup>(in); }
GeoGroup* Read_GeoGroup_Binary(std::streambuf& c) { return Read_Typed_Binary<GeoGroup>(c); }

GeoGroup* New_GeoGroup_Text(std::istream& in) { return New_Checked_Text<GeoGroup>(in); }
GeoGroup* New_GeoGroup_Binary(std::streambuf& c) { return New_Checked_Binary<GeoGroup>(c); }

// Geometric is entered without a prototype, as it serves only as a base, while GeoGroup supplies
// an empty group from which new ones can be created. The prototype is not deleted here, so it
// stays for the table to use.
void Init_Geometric_Unit() {
    Register_Class(&Geometric::descriptor, nullptr);
    Register_Class(&GeoGroup::descriptor, new GeoGroup());
}
