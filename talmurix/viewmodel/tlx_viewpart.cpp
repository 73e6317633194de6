// Descriptors, number records, parts and worlds of the FE view model.
#include "talmurix/viewmodel/tlx_viewpart.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_textstream.h"
#include "vemowin/core.h"

// ---- descriptors ----

FEViewPartDesc::FEViewPartDesc() : name(Shared_Empty_String) {}

// The descriptor owns its name: it is duplicated on the way in and released with Free_String. The
// number belongs to the base class, so it can be set just in the body.
FEViewPartDesc::FEViewPartDesc(int32_t n, const char* text) : name(Dup_String(text)) {
    number = n;
}

// A null name stays null. It is a real state, left behind when Read_Part_Desc_Text cannot read a
// name.
FEViewPartDesc::FEViewPartDesc(const FEViewPartDesc& o)
    : FEViewObjectDesc(o), name(o.name ? Dup_String(o.name) : nullptr) {}

FEViewPartDesc& FEViewPartDesc::operator=(const FEViewPartDesc& o) {
    // Without this test, self-assignment would free the name and then duplicate the freed text.
    if (this == &o) return *this;
    owner = o.owner;
    number = o.number;
    Free_String(name);
    name = o.name ? Dup_String(o.name) : nullptr;
    return *this;
}

FEViewPartDesc::~FEViewPartDesc() { Free_String(name); }

void FEViewPartDesc::setName(const char* text) {
    // Copied before the old name is freed, so text may point into the current name.
    char* copy = Dup_String(text);
    Free_String(name);
    name = copy;
}

// Accepts a number written plainly or inside a tagged string. A record that cannot be read leaves
// -1, whereas a tagged string without a usable number gives 0, so the two outcomes can be told
// apart.
void Read_Number_Record(std::istream& in, FEViewObjectDesc& d) {
    d.owner = nullptr;
    d.number = -1;
    while (in.good() && std::isspace(in.peek())) in.get();
    // Nothing left but white space counts as a failed read, not as an empty record.
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return;
    }
    // peek gives the byte as a value from 0 to 255, so this comparison also holds where char is
    // signed.
    if (in.peek() != 0xAE) {
        int32_t n = -1;
        // Assigned on success alone, because a failed extraction would store 0 in n and lose the
        // -1.
        if (in >> n) d.number = n;
        return;
    }
    char tag[100];
    if (!Read_Tagged_String(in, tag, sizeof tag)) return;
    // Text ahead of the first digit is passed over, so "Part 12" gives 12.
    const char* digit = tag;
    while (*digit && !(*digit >= '0' && *digit <= '9')) ++digit;
    if (!*digit) {
        d.number = 0;
        return;
    }
    std::istringstream rest(digit);
    int32_t n = 0;
    // Digits that do not fit into 32 bits fail here and give 0.
    if (!(rest >> n)) {
        d.number = 0;
        return;
    }
    rest >> std::ws;
    // Just white space may follow the digits: "12 " gives 12, but "12a" and "12 b" give 0.
    d.number = rest.eof() ? n : 0;
}

void Write_Object_Desc_Text(std::ostream& out, const FEViewObjectDesc& d) {
    Write_Class_Tag(out, std::to_string(d.number).c_str());
    out << '\n';
}

void Write_Part_Desc_Text(std::ostream& out, const FEViewPartDesc& d) {
    // Number and name go out as two separate tags in this order, which Read_Part_Desc_Text
    // follows.
    Write_Object_Desc_Text(out, d);
    Write_Class_Tag(out, d.name);
    out << '\n';
}

void Read_Part_Desc_Text(std::istream& in, FEViewPartDesc& d) {
    Read_Number_Record(in, d);
    char buffer[100];
    // The name from before is released first, since rereading meets a descriptor that already owns
    // one.
    Free_String(d.name);
    d.name = Read_Tagged_String(in, buffer, sizeof buffer) ? Dup_String_Or_Null(buffer) : nullptr;
}

void Write_Part_Desc_Binary(std::streambuf& channel, const FEViewPartDesc& d) {
    Write_Binary_Int(channel, &d.number);
    Write_Binary_String(channel, d.name);
}

void Read_Part_Desc_Binary(std::streambuf& channel, FEViewPartDesc& d) {
    // The owner is not stored, so it is cleared instead of keeping a pointer from before the read.
    d.owner = nullptr;
    d.number = -1;
    Read_Binary_Int(channel, &d.number);
    Free_String(d.name);
    d.name = Read_Binary_String(channel);
}

char* Format_Type_Name_Number(const FEViewObjectDesc& d, char* buffer, int size,
                              const char* typeName) {
    if (size <= 0 || !buffer) return nullptr;
    if (!typeName) {
        std::snprintf(buffer, size_t(size), "%d", d.number);
        return buffer;
    }
    size_t length = std::strlen(typeName);
    // The 3 stands for the space, one digit and the closing zero. "Node" with number 5 needs 4 + 3
    // = 7 bytes; at size 6 the name is written alone. A number with more digits needs a larger
    // buffer to appear whole.
    if (length + 3 > size_t(size)) {
        std::snprintf(buffer, size_t(size), "%s", typeName);
        return buffer;
    }
    std::snprintf(buffer, size_t(size), "%s %d", typeName, d.number);
    return buffer;
}

void Write_Value_Node_Desc_Text(std::ostream& out, const FEViewValueNodeDesc& d) {
    Write_Object_Desc_Text(out, d);
    out << d.valueIndex << '\n';
}

void Read_Value_Node_Desc_Text(std::istream& in, FEViewValueNodeDesc& d) {
    Read_Number_Record(in, d);
    in >> d.valueIndex;
}

void Write_Value_Node_Desc_Binary(std::streambuf& channel, const FEViewValueNodeDesc& d) {
    Write_Binary_Int(channel, &d.number);
    Write_Binary_Int(channel, &d.valueIndex);
}

// Unlike the part's reader, this does not preset the number, so it expects a descriptor that
// already holds its defaults, as Value_Node_Desc_From_Binary passes.
void Read_Value_Node_Desc_Binary(std::streambuf& channel, FEViewValueNodeDesc& d) {
    d.owner = nullptr;
    Read_Binary_Int(channel, &d.number);
    Read_Binary_Int(channel, &d.valueIndex);
}

NumberedName::~NumberedName() { Free_String(name); }

void Write_Numbered_Name_Text(std::ostream& out, const NumberedName& r) {
    out << r.number << '\n';
    Write_Class_Tag(out, r.name);
    out << '\n';
}

void Read_Numbered_Name_Text(std::istream& in, NumberedName& r) {
    Free_String(r.name);
    // Nulled before the number is read: if that fails, the early return must not leave a pointer
    // to the freed name.
    r.name = nullptr;
    if (!(in >> r.number)) return;
    char buffer[100];
    if (Read_Tagged_String(in, buffer, sizeof buffer)) r.name = Dup_String_Or_Null(buffer);
}

void Write_Numbered_Name_Binary(std::streambuf& channel, const NumberedName& r) {
    Write_Binary_Int(channel, &r.number);
    Write_Binary_String(channel, r.name);
}

void Read_Numbered_Name_Binary(std::streambuf& channel, NumberedName& r) {
    Read_Binary_Int(channel, &r.number);
    Free_String(r.name);
    r.name = Read_Binary_String(channel);
}

// ---- member reading ----

namespace {

// Fits Read_Tagged_Members to the MemberReader signature. It ignores the data pointer and passes
// no filter, so members of any class are taken.
bool Default_Read_Members(GeoGroup* group, std::istream& in, Geometric* owner, void*) {
    return Read_Tagged_Members(group, in, owner, nullptr);
}

} // namespace

const MemberReader Default_Member_Reader = {Default_Read_Members, nullptr};

// Reads a count and then that many tagged objects into the group. With a classFilter, an object of
// another class makes the whole read fail; a count of zero or less succeeds without members.
bool Read_Tagged_Members(GeoGroup* group, std::istream& in, Geometric* owner,
                         const ClassDesc* classFilter) {
    int32_t count = 0;
    if (!(in >> count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        Geometric* object = Read_Tagged_Object(in);
        // addMember comes last, so an object that is half read or of the wrong class never enters
        // the group and can simply be deleted below. Members added before the failure stay.
        bool ok = object && !in.fail() && (!classFilter || object->isKindOf(classFilter)) &&
                  group->addMember(object);
        if (!ok) {
            delete object;
            Set_Bad_State(in);
            return false;
        }
        // Set after the object has joined the group, so a refused object never gets an owner.
        if (owner) object->setOwner(owner);
    }
    return true;
}

// ---- parts ----

ClassDesc FEViewPart::descriptor = {nullptr, nullptr, "FEViewPart", 560};
ClassDesc FEViewWorld::descriptor = {nullptr, nullptr, "FEViewWorld", 564};
// Set while a part reads its members, so that nodes inside can resolve their number pairs without
// being handed the part.
FEViewPart* FEViewPart::partBeingRead = nullptr;
namespace {
// Starts at 1 because Resolve_Pair takes a stamp of 0 to mean that the part was not read.
uint64_t next_read_stamp = 1;
} // namespace
FEViewWorld* systemWorld = nullptr;

FEViewPart::FEViewPart() = default;

FEViewPart::FEViewPart(int32_t n, const char* text) : FEViewPartDesc(n, text) {}

FEViewPart::FEViewPart(std::istream& in, const MemberReader* reader) { readPartText(in, reader); }

FEViewPart::FEViewPart(std::streambuf& channel) { readPartBinary(channel); }

// Copies the members deeply, while the group base starts empty and is filled through addMember.
// The reading stamp is not carried over, as the copy was not read from a stream.
FEViewPart::FEViewPart(const FEViewPart& o) : GeoGroup(), FEViewPartDesc(o) {
    for (int32_t i = 0; i < o.size(); ++i)
        if (Geometric* m = o.memberAt(i)) {
            auto* dup = static_cast<Geometric*>(m->copy());
            // A member that yields no copy, or whose copy is refused, is left out, so the copy can
            // be smaller than the source.
            if (!dup) continue;
            if (!addMember(dup)) {
                delete dup;
                continue;
            }
            // Just members owned by the source part itself are handed to the new part; for others
            // the owner stays as copy() left it.
            if (m->owner() == &o) dup->setOwner(this);
        }
}

FEViewPart::~FEViewPart() { removeAll(); }

void FEViewPart::removeAll() { deleteMembers(); }

void FEViewPart::readPartText(std::istream& in, const MemberReader* reader) {
    Read_Part_Desc_Text(in, *this);
    // A fresh stamp for each reading, taken before the members, so that a number index built for
    // an earlier reading is not used again even when the address is the same.
    readStamp = next_read_stamp++;
    // A part can be read while another is being read. Saving the pointer and putting it back lets
    // the outer part's remaining nodes resolve against the outer part again.
    FEViewPart* saved = partBeingRead;
    partBeingRead = this;
    // Without a reader just the descriptor is read. The part serves both as the group to fill and
    // as the owner of the members.
    if (reader && reader->read) reader->read(this, in, this, reader->data);
    partBeingRead = saved;
}

void FEViewPart::readPartBinary(std::streambuf& channel) {
    Read_Part_Desc_Binary(channel, *this);
    readStamp = next_read_stamp++;
    FEViewPart* saved = partBeingRead;
    partBeingRead = this;
    int32_t count = 0;
    Read_Binary_Int(channel, &count);
    // A negative count marks the channel as failed, where the text reader would take it as no
    // members.
    if (count < 0) Binary_Ok = false;
    for (int32_t i = 0; i < count && Binary_Ok; ++i) {
        Thing* t = Read_Object_Binary(channel);
        Geometric* g = t && t->isKindOf(&Geometric::descriptor)
                           ? static_cast<Geometric*>(t->castTo(&Geometric::descriptor))
                           : nullptr;
        if (!g || !Binary_Ok || !addMember(g)) {
            // Deletes through t and not g, since g is null when the object read is no Geometric.
            // Members added earlier stay in the part.
            delete t;
            Binary_Ok = false;
            break;
        }
        g->setOwner(this);
    }
    partBeingRead = saved;
}

namespace {

// Constructors have no address that could be stored in a factory pointer, so these plain functions
// stand in between.
Thing* New_Part_Text(std::istream& in) { return new FEViewPart(in); }
Thing* New_Part_Binary(std::streambuf& channel) { return new FEViewPart(channel); }
Thing* New_World_Text(std::istream& in) { return new FEViewWorld(in); }
Thing* New_World_Binary(std::streambuf& channel) { return new FEViewWorld(channel); }

} // namespace

Thing* FEViewPart::newInstance() const { return new FEViewPart(); }
Thing* FEViewPart::copy() const { return new FEViewPart(*this); }
TextFactory FEViewPart::textFactory() const { return New_Part_Text; }
BinaryFactory FEViewPart::binaryFactory() const { return New_Part_Binary; }

void FEViewPart::storeText(std::ostream& out) const {
    Write_Part_Desc_Text(out, *this);
    // Count, then a class tag ahead of each member: the layout that Read_Tagged_Members takes
    // apart.
    out << size() << '\n';
    for (int32_t i = 0; i < size(); ++i) {
        const Geometric* m = memberAt(i);
        Write_Class_Tag(out, m->classDesc()->name);
        out << '\n';
        m->storeText(out);
    }
}

void FEViewPart::storeBinary(std::streambuf& channel) const {
    Write_Part_Desc_Binary(channel, *this);
    // Write_Binary_Int takes an address, so the size needs a variable.
    int32_t n = size();
    Write_Binary_Int(channel, &n);
    for (int32_t i = 0; i < n; ++i) Write_Object_Binary(channel, memberAt(i));
}

void FEViewPart::readText(std::istream& in) { Reread_In_Place(this, in); }
void FEViewPart::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

char* FEViewPart::typeNameInto(char* buffer, int size) const {
    if (!buffer || size <= 0) return nullptr;
    // A part's caption is its bare number, such as "12"; the world goes back to the group's
    // version instead.
    std::snprintf(buffer, size_t(size), "%d", FEViewPartDesc::number);
    return buffer;
}

bool FEViewPart::showInfo(int mode, void* context) {
    Geometric::showInfo(mode, context);
    return true;
}

// ---- worlds ----

namespace {

// Turns a null name into an owned empty string, so the world's names can be used and freed without
// a special case.
char* Dup_Or_Empty(const char* text) { return Dup_String(text ? text : ""); }

} // namespace

FEViewWorld::FEViewWorld() {
    takeComponentNames();
    resizeValueTables(1);
}

FEViewWorld::FEViewWorld(int32_t n, const char* text) : FEViewPart(n, text) {
    takeComponentNames();
    resizeValueTables(1);
}

FEViewWorld::FEViewWorld(std::istream& in, const MemberReader* reader) : FEViewPart() {
    // A null reader is replaced here because readPartText would otherwise stop after the
    // descriptor and leave the world empty.
    readPartText(in, reader ? reader : &Default_Member_Reader);
    takeComponentNames();
    resizeValueTables(1);
}

FEViewWorld::FEViewWorld(std::streambuf& channel) : FEViewPart(channel) {
    takeComponentNames();
    resizeValueTables(1);
}

FEViewWorld::FEViewWorld(const FEViewWorld& o) : FEViewPart(o) {
    takeComponentNames();
    // The base constructor knows nothing of these names and takeComponentNames has just filled
    // them, so they are freed before the source's names replace them.
    Free_String(baseName);
    Free_String(suffixName);
    baseName = Dup_String(o.baseName);
    suffixName = Dup_String(o.suffixName);
    // Value tables are not copied; the new world starts with a single fresh one.
    resizeValueTables(1);
}

FEViewWorld::~FEViewWorld() {
    clearValueTables();
    Free_String(baseName);
    Free_String(suffixName);
}

// Frees before it assigns and is called from constructors, so both pointers must already hold
// something Free_String accepts.
void FEViewWorld::takeComponentNames() {
    Free_String(baseName);
    Free_String(suffixName);
    baseName = Dup_Or_Empty(CurOb_Basicname());
    suffixName = Dup_Or_Empty(CurOb_Suffixname());
}

Thing* FEViewWorld::newInstance() const { return new FEViewWorld(); }
Thing* FEViewWorld::copy() const { return new FEViewWorld(*this); }
TextFactory FEViewWorld::textFactory() const { return New_World_Text; }
BinaryFactory FEViewWorld::binaryFactory() const { return New_World_Binary; }
void FEViewWorld::readText(std::istream& in) { Reread_In_Place(this, in); }
void FEViewWorld::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

char* FEViewWorld::typeNameInto(char* buffer, int size) const {
    return GeoGroup::typeNameInto(buffer, size);
}

char* FEViewWorld::nameInto(char* buffer, int size) const {
    return GeoGroup::nameInto(buffer, size);
}

void FEViewWorld::resizeValueTables(int32_t n) {
    // Clearing first makes each table a new one, as resize alone would keep the old contents.
    // Table pointers obtained before are invalid afterwards, and a negative n gives no tables.
    tables.clear();
    tables.resize(size_t(n < 0 ? 0 : n));
}

void FEViewWorld::clearValueTables() { tables.clear(); }

// Points into the vector, so the result is good until the tables are resized or cleared.
ValueTable* FEViewWorld::valueTable(int32_t i) {
    return i >= 0 && i < valueTableCount() ? &tables[size_t(i)] : nullptr;
}

bool FEViewWorld::readValueTableText(int32_t i, std::istream& in, int32_t count, int32_t values,
                                     int32_t zeroTail, int32_t flags, int32_t lineValues) {
    ValueTable* t = valueTable(i);
    if (!t) {
        // A wrong table index is reported like a read error, so callers that check just the stream
        // notice it too.
        in.setstate(std::ios::failbit);
        return false;
    }
    return t->readText(in, count, values, zeroTail, flags, lineValues);
}

bool FEViewWorld::readValueTableBinary(int32_t i, std::streambuf& channel, int32_t count,
                                       int32_t values, int32_t zeroTail, int32_t flags) {
    ValueTable* t = valueTable(i);
    if (!t) {
        Binary_Ok = false;
        return false;
    }
    return t->readBinary(channel, count, values, zeroTail, flags);
}

void FEViewWorld::writeValueTablesText(std::ostream& out) const {
    for (const ValueTable& t : tables) t.writeTextIfAny(out);
}

void FEViewWorld::writeValueTablesBinary(std::streambuf& channel) const {
    for (const ValueTable& t : tables)
        if (t.entryCount > 0) t.writeBinary(channel);
}

void FEViewWorld::remapValueColumns(int32_t i, const int32_t* src, const int32_t* dst,
                                    int32_t pairs, const int32_t* selection,
                                    int32_t selectionLength) {
    if (ValueTable* t = valueTable(i)) t->remapColumns(src, dst, pairs, selection, selectionLength);
}

int32_t FEViewWorld::valueTableSize(int32_t i) const {
    // A wrong index looks the same as an empty table.
    return i >= 0 && i < valueTableCount() ? tables[size_t(i)].entryCount : 0;
}

float FEViewWorld::valueAt(int32_t i, int32_t entry, int32_t column, int32_t* status) const {
    if (i < 0 || i >= valueTableCount()) {
        // Status 8 reports a table index out of range; for a valid index the table sets the status
        // itself. Callers may pass null for it.
        if (status) *status = 8;
        return 0.0f;
    }
    return tables[size_t(i)].valueAt(entry, column, status);
}

int32_t FEViewWorld::valueId(int32_t i, int32_t entry, int32_t* status) const {
    if (i < 0 || i >= valueTableCount()) {
        if (status) *status = 8;
        return 0;
    }
    return tables[size_t(i)].idAt(entry, status);
}

const float* FEViewWorld::valueRow(int32_t i, int32_t entry, int32_t* width) const {
    if (i < 0 || i >= valueTableCount()) {
        if (width) *width = 0;
        return nullptr;
    }
    return tables[size_t(i)].rowAt(entry, width);
}

// Searches depth first in member order. For the path 3, 17 it enters each member numbered 3 and
// returns the first member numbered 17 that accept takes; without accept, any will do.
Geometric* Find_Path(GeoGroup* group, const int32_t* path, int32_t length,
                     bool (*accept)(Geometric* object, void* data), void* data) {
    if (!group || !path || length < 1) return nullptr;
    for (int32_t i = 0; i < group->size(); ++i) {
        Geometric* m = group->memberAt(i);
        if (!m || m->getNumber() != path[0]) continue;
        if (length == 1) {
            if (!accept || accept(m, data)) return m;
            continue;
        }
        // A member that is no group gives null, which the guard at the top turns into no hit. The
        // loop then goes on with later members of the same number.
        if (Geometric* hit = Find_Path(m->asGroup(), path + 1, length - 1, accept, data))
            return hit;
    }
    return nullptr;
}

bool Show_Info_Callback(Geometric* object, void* request) {
    auto* r = static_cast<ShowInfoRequest*>(request);
    // Calls the base version directly, so overrides in derived classes are passed by. A null
    // object or request is skipped and still answered with true.
    if (object && r) object->Geometric::showInfo(r->mode, r->context);
    return true;
}

bool Show_Info_Callback_2(Geometric* object, void* request) {
    return Show_Info_Callback(object, request);
}

void Init_View_Part_Unit() {
    Register_Class(&FEViewPart::descriptor, new FEViewPart());
    Register_Class(&FEViewWorld::descriptor, new FEViewWorld());
}
