// Objects in text object streams.
#include "talmurix/objects/tlx_objtext.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iomanip>
#include <string>
#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_thing.h"
#include "vemowin/core.h"
#include "workfile.h"

// Moves single objects and numbered references between memory and text or binary streams. A stored
// object is its class name followed by its own fields; reading looks the name up and lets that
// class's factory read the rest. When a read or store table is current, references go through it
// instead, so a shared object is written in full once and by number afterwards. Both tables stack
// hash levels of the same entry record, keyed by number for reading and by address for storing.
// Failure travels in the stream's bad bit or in Binary_Ok, so a null object by itself does not
// mean an error.
void Set_Bad_State(std::ios& stream) { stream.setstate(std::ios::badbit); }

bool Work_File_Path(const char* name, std::string& path) {
    // Room for 260 characters and the terminating zero.
    char buffer[261];
    if (!name || !Make_Work_Path(buffer, name, sizeof buffer)) return false;
    // An empty answer means no such file is there yet; the mapped path is then returned, so a file
    // still to be created gets a path too.
    std::string found = plat::Find_Existing(buffer);
    path = found.empty() ? plat::Map_Path(buffer) : found;
    return true;
}

bool Viewer_File_Exists(const char* path) {
    if (!path || !*path) return false;
    // With an error code passed, is_regular_file answers false on a file system error where it
    // would otherwise throw. A directory of that name gives false as well.
    std::error_code ec;
    // Names match case-insensitively, as the component files are spelt in both cases.
    return std::filesystem::is_regular_file(plat::Find_Existing(path), ec);
}

void Write_Object_Text(std::ostream& out, const Thing* object) {
    if (!object) {
        out << "*NULL*\n";
        return;
    }
    // The name is checked before anything is written, so a nameless class marks the stream bad
    // without leaving half a record.
    const char* name = object->classDesc()->name;
    if (!name) {
        Set_Bad_State(out);
        return;
    }
    out << name << '\n';
    object->storeText(out);
}

Thing* Read_Object_Text(std::istream& in) {
    // The width given to setw counts the terminating zero. A longer word is cut at 79 characters
    // and its remainder stays in the stream.
    char word[80] = {};
    in >> std::setw(80) >> word;
    // good() is also false at end of file, so a word that ends the stream with nothing behind it
    // counts as a failure. Write_Object_Text ends the name and "*NULL*" with a line feed, which
    // keeps its own output clear of this.
    if (!in.good()) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (word[0] == '*') {
        // Null is answered in both cases; the stream state alone tells a stored "no object" from a
        // broken word.
        if (std::strcmp(word, "*NULL*") != 0) Set_Bad_State(in);
        return nullptr;
    }
    // An unknown or abstract class leaves its body unread: whatever follows would be read out
    // of that body, so the stream fails here.
    const ClassDesc* desc = Find_Class_By_Name(word);
    if (!desc || !desc->prototype) {
        Set_Bad_State(in);
        return nullptr;
    }
    Thing* object = New_Object_By_Name_Text(word, in);
    // The factory may answer an object whose fields ran out halfway; it is destroyed here, so a
    // caller gets either a whole object or none.
    if (object && !in.good()) {
        delete object;
        object = nullptr;
    }
    // A bare fail or end-of-file bit left by the factory is raised to the bad state as well.
    if (!in.good()) Set_Bad_State(in);
    return object;
}

ReadTable* Current_Read_Table = nullptr;
StoreTable* Current_Store_Table = nullptr;

// The sign from findId selects the form in writeRef. In a fresh table an object stored twice comes
// out first as "&1" with its body and then as "#1".
void Store_Ref_Text(std::ostream& out, const Thing* object) {
    if (StoreTable* t = Current_Store_Table)
        t->writeRef(out, object, t->findId(object));
    else
        Write_Object_Text(out, object);
}

Thing* Read_Ref_Text(std::istream& in) {
    return Current_Read_Table ? Current_Read_Table->readRef(in) : Read_Object_Text(in);
}

namespace {

// Passing through uint32_t keeps a negative number from being sign-extended in a wider Element: -1
// becomes 0xFFFFFFFF. Hashing and comparing rely on the same conversion.
Element Key(int32_t number) { return Element(uint32_t(number)); }
Element Key(const Thing* object) { return reinterpret_cast<Element>(object); }
ObjectEntry* Entry(Element e) { return reinterpret_cast<ObjectEntry*>(e); }

// ---- element operations of the object entries ----

Element Entry_Share(Element e) { return e; }
// The entry itself is duplicated because each table deletes its own entries; the object pointer in
// it is shared.
Element Entry_Share_Const(Element e) {
    return reinterpret_cast<Element>(new ObjectEntry(*Entry(e)));
}
void Entry_Release(Element e) { delete Entry(e); }
// Attaching and detaching act on the object that the entry names, and an entry without an object
// answers 0.
Element Entry_Attach(Element e) {
    Thing* o = Entry(e)->object;
    return o ? reinterpret_cast<Element>(o->attach()) : 0;
}
void Entry_Detach(Element e, int flag) {
    if (Thing* o = Entry(e)->object) o->detach(flag);
}

Element Entry_Read_Text(std::istream& in) {
    int32_t n = 0;
    in >> n;
    if (in.fail()) return 0;
    Thing* object = Read_Object_Text(in);
    // The stream is tested and not the pointer: a stored "*NULL*" is a valid entry whose object is
    // null.
    if (!in.good()) {
        delete object;
        return 0;
    }
    // Entering the object in the current table lets later "#" references in the same stream find
    // it under its old number.
    if (Current_Read_Table) Current_Read_Table->registerObject(n, object);
    return reinterpret_cast<Element>(new ObjectEntry{n, object});
}

void Entry_Store_Text(Element e, std::ostream& out) {
    out << Entry(e)->number << '\n';
    Write_Object_Text(out, Entry(e)->object);
}

Element Entry_Read_Binary(std::streambuf& channel) {
    int32_t n = 0;
    Read_Binary_Int(channel, &n);
    // The object is read only after its number came through. If the object then fails, whatever
    // was answered is deleted before 0 goes back.
    Thing* object = Binary_Ok ? Read_Object_Binary(channel) : nullptr;
    if (!Binary_Ok) {
        delete object;
        return 0;
    }
    return reinterpret_cast<Element>(new ObjectEntry{n, object});
}

void Entry_Store_Binary(Element e, std::streambuf& channel) {
    Write_Binary_Int(channel, &Entry(e)->number);
    Write_Object_Binary(channel, Entry(e)->object);
}

uint32_t Number_Hash(Element key) { return uint32_t(key); }
Element Number_Key_Of(Element e) { return Key(Entry(e)->number); }
int Number_Compare(Element e, Element key) { return Entry(e)->number - int32_t(uint32_t(key)); }
bool Number_Is_Equal(Element e, Element key) { return Key(Entry(e)->number) == key; }

uint32_t Address_Hash(Element key) { return Fold_Address(reinterpret_cast<const void*>(key)); }
Element Address_Key_Of(Element e) { return Key(Entry(e)->object); }
// Three explicit results, since the difference of two addresses may not fit an int.
int Address_Compare(Element e, Element key) {
    Element a = Key(Entry(e)->object);
    return a < key ? -1 : a == key ? 0 : 1;
}
bool Address_Is_Equal(Element e, Element key) { return Key(Entry(e)->object) == key; }

// The initialisers are positional, so their order must follow the members of ElementOps. The two
// tables differ in hash, key, comparison and equality; the other slots are the same.
const ElementOps Number_Entry_Ops = {
    Number_Hash,      Number_Key_Of,     nullptr,          Entry_Share,       Entry_Share_Const,
    Entry_Release,    Number_Compare,    Number_Is_Equal,  Entry_Attach,      Entry_Detach,
    Entry_Read_Text,  Entry_Read_Binary, Entry_Store_Text, Entry_Store_Binary,
};
const ElementOps Address_Entry_Ops = {
    Address_Hash,     Address_Key_Of,    nullptr,          Entry_Share,       Entry_Share_Const,
    Entry_Release,    Address_Compare,   Address_Is_Equal, Entry_Attach,      Entry_Detach,
    Entry_Read_Text,  Entry_Read_Binary, Entry_Store_Text, Entry_Store_Binary,
};

// A constructor has no address to hand out, so these functions stand in for it as the factories of
// the two classes.
Thing* New_Number_Level_Text(std::istream& in) { return new ObjIDThingHash(in); }
Thing* New_Number_Level_Binary(std::streambuf& c) { return new ObjIDThingHash(c); }
Thing* New_Address_Level_Text(std::istream& in) { return new ThingObjIDHash(in); }
Thing* New_Address_Level_Binary(std::streambuf& c) { return new ThingObjIDHash(c); }

// Reads up to the colon that ends a field of at most limit characters; false when the field is
// longer or the stream ends first.
bool Read_Colon_Field(std::istream& in, std::string& field, size_t limit) {
    field.clear();
    for (;;) {
        // get() skips no white space, so blanks inside a path or label are kept.
        int c = in.get();
        if (c == std::char_traits<char>::eof()) return false;
        if (c == ':') return true;
        // The test comes before the append, so a field of exactly limit characters is accepted if
        // the colon follows at once.
        if (field.size() == limit) return false;
        field.push_back(char(c));
    }
}

} // namespace

// This name is the word written ahead of a stored table and looked up on reading; renaming it
// makes existing streams unreadable.
ClassDesc ObjIDThingHash::descriptor = {nullptr, nullptr, "ObjIDThingHash", 33};
ClassDesc ThingObjIDHash::descriptor = {nullptr, nullptr, "ThingObjIDHash", 34};

// Read_Object_Text refuses a class without a prototype, so this has to run before a stream with
// stored tables is read.
void Init_Object_Table_Unit() {
    Register_Class(&ObjIDThingHash::descriptor, new ObjIDThingHash());
    Register_Class(&ThingObjIDHash::descriptor, new ThingObjIDHash());
}

ObjIDThingHash::ObjIDThingHash() : HashBase(&Number_Entry_Ops) {}
ObjIDThingHash::ObjIDThingHash(std::istream& in) : HashBase(&Number_Entry_Ops, in) {}
ObjIDThingHash::ObjIDThingHash(std::streambuf& c) : HashBase(&Number_Entry_Ops, c) {}
Thing* ObjIDThingHash::newInstance() const { return new ObjIDThingHash(); }
// Each entry is duplicated, so both tables can release their own; the objects named are shared by
// the original and the copy.
Thing* ObjIDThingHash::copy() const {
    auto* t = new ObjIDThingHash();
    forEach([](Element e, void* d) {
        static_cast<HashBase*>(d)->add(Entry_Share_Const(e));
        return true;
    }, t);
    return t;
}
TextFactory ObjIDThingHash::textFactory() const { return New_Number_Level_Text; }
BinaryFactory ObjIDThingHash::binaryFactory() const { return New_Number_Level_Binary; }
void ObjIDThingHash::readText(std::istream& in) { rereadText(in, &Number_Entry_Ops); }
void ObjIDThingHash::readBinary(std::streambuf& c) { rereadBinary(c, &Number_Entry_Ops); }

bool ObjIDThingHash::put(int32_t number, Thing* object) {
    // An existing number keeps its first object; the new one is refused.
    if (entryOf(number)) return false;
    auto* e = new ObjectEntry{number, object};
    if (add(reinterpret_cast<Element>(e))) return true;
    // The table took nothing over, so the entry is still ours to free. After a successful add it
    // belongs to the table.
    delete e;
    return false;
}

ObjectEntry* ObjIDThingHash::entryOf(int32_t number) { return Entry(find(Key(number))); }

bool ObjIDThingHash::removeNumber(int32_t number) {
    // The answer is compared with 0 and not used as a pointer, because the entry is already gone.
    return remove(Key(number)) != 0;  // the table releases the entry
}

ThingObjIDHash::ThingObjIDHash() : HashBase(&Address_Entry_Ops) {}
ThingObjIDHash::ThingObjIDHash(std::istream& in) : HashBase(&Address_Entry_Ops, in) {}
ThingObjIDHash::ThingObjIDHash(std::streambuf& c) : HashBase(&Address_Entry_Ops, c) {}
Thing* ThingObjIDHash::newInstance() const { return new ThingObjIDHash(); }
Thing* ThingObjIDHash::copy() const {
    auto* t = new ThingObjIDHash();
    forEach([](Element e, void* d) {
        static_cast<HashBase*>(d)->add(Entry_Share_Const(e));
        return true;
    }, t);
    return t;
}
TextFactory ThingObjIDHash::textFactory() const { return New_Address_Level_Text; }
BinaryFactory ThingObjIDHash::binaryFactory() const { return New_Address_Level_Binary; }
void ThingObjIDHash::readText(std::istream& in) { rereadText(in, &Address_Entry_Ops); }
void ThingObjIDHash::readBinary(std::streambuf& c) { rereadBinary(c, &Address_Entry_Ops); }

bool ThingObjIDHash::put(const Thing* object, int32_t number) {
    if (entryOf(object)) return false;
    // ObjectEntry holds a non-const pointer for both kinds of table, hence the cast.
    auto* e = new ObjectEntry{number, const_cast<Thing*>(object)};
    if (add(reinterpret_cast<Element>(e))) return true;
    delete e;
    return false;
}

ObjectEntry* ThingObjIDHash::entryOf(const Thing* object) { return Entry(find(Key(object))); }

bool ThingObjIDHash::removeObject(const Thing* object) {
    return remove(Key(object)) != 0;  // the table releases the entry
}

// One level exists from the start and Close_Level refuses to remove the last, so objects can be
// registered outside any begin() too.
ReadTable::ReadTable() { levels.push_back(std::make_unique<ObjIDThingHash>()); }
ReadTable::~ReadTable() = default;

bool ReadTable::begin() { return Open_Level(levels); }
// Numbers registered since the matching begin() are forgotten while their objects live on. An
// outer object hidden by the same number becomes visible again.
bool ReadTable::end() { return Close_Level(levels); }

bool ReadTable::registerObject(int32_t number, Thing* object) {
    if (levels.empty()) return false;
    // Only the innermost level is checked for duplicates, so an inner block may reuse a number of
    // an outer one.
    return levels.back()->put(number, object);
}

bool ReadTable::unregisterObject(int32_t number) {
    return !levels.empty() && levels.back()->removeNumber(number);
}

Thing* ReadTable::objectOf(int32_t number) const {
    ObjectEntry* e = Find_In_Levels(levels, number);
    return e ? e->object : nullptr;
}

Thing* ReadTable::resolve(int32_t number) {
    Thing* object = objectOf(number);
    if (!object) ++unresolved;
    return object;
}

Thing* ReadTable::readObject(std::istream& in, int32_t number) {
    if (number == 0) return nullptr;
    // A positive number is a lookup and takes nothing from the stream; a negative one means that
    // the object's body follows.
    if (number > 0 || levels.empty()) return resolve(number > 0 ? number : -number);
    Thing* object = Read_Object_Text(in);
    // A null object is not registered, just as writeRef leaves one out when storing.
    if (object && !registerObject(-number, object)) Set_Bad_State(in);
    return object;
}

Thing* ReadTable::readRef(std::istream& in) {
    char marker = 0;
    int32_t n = 0;
    if (!(in >> marker)) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (marker >= '0' && marker <= '9') {
        // A digit here means the marker is absent. It goes back first, so the number is not left
        // cut in the stream.
        in.putback(marker);
        Set_Bad_State(in);
        return nullptr;
    }
    // Refusing negative numbers leaves the sign free to carry the form below, and negating n
    // cannot overflow.
    if (!(in >> n) || n < 0) {
        Set_Bad_State(in);
        return nullptr;
    }
    switch (marker) {
    case '&': return readObject(in, -n);
    case '#': return readObject(in, n);
    // The number of this form is read and dropped; the object is not registered under it.
    case '*': return Read_Object_Text(in);
    case ':': break;
    default: Set_Bad_State(in); return nullptr;
    }
    std::ifstream file;
    if (!Open_External_Reference(in, file)) {
        Set_Bad_State(in);
        return nullptr;
    }
    // The body comes from the opened file but is registered in this table, so a later "#" n in the
    // referring stream finds it. The file closes on return.
    return readObject(file, -n);
}

// The external reference after its number: ":" path ":" label ":", no white space skipped; the
// file is left at the line after the first line that begins with "#" and the label (at its
// start for an empty label).
bool Open_External_Reference(std::istream& in, std::ifstream& file) {
    std::string path, label;
    // The tests run in the order of the fields: behind number 7, ":lib.txt:wheel:" gives path
    // "lib.txt" and label "wheel". The path is judged last, after the whole reference has been
    // consumed.
    if (in.get() != ':' || !Read_Colon_Field(in, path, 99) || !Read_Colon_Field(in, label, 98) ||
        path.empty() || !Viewer_File_Exists(path.c_str()))
        return false;
    file.open(plat::Map_Path(path), std::ios::binary);
    if (!file.is_open()) return false;
    if (label.empty()) return file.good();
    const std::string marker_line = "#" + label;
    std::string line;
    // Binary mode can leave a carriage return at the end of a line, which the prefix comparison
    // tolerates. Running out of lines means that the label is missing.
    while (std::getline(file, line))
        if (line.compare(0, marker_line.size(), marker_line) == 0) return true;
    return false;
}

StoreTable::StoreTable() { levels.push_back(std::make_unique<ThingObjIDHash>()); }
StoreTable::~StoreTable() = default;

bool StoreTable::begin() { return Open_Level(levels); }
// The highest number is kept when a level closes, so the numbers used inside it are not handed out
// again.
bool StoreTable::end() { return Close_Level(levels); }

bool StoreTable::registerObject(const Thing* object, int32_t number) {
    if (number <= 0 || levels.empty()) return false;
    // The mark rises even if the level then refuses the object, so that number counts as used.
    if (number > last) last = number;
    return levels.back()->put(object, number);
}

bool StoreTable::unregisterObject(const Thing* object) {
    return !levels.empty() && levels.back()->removeObject(object);
}

int32_t StoreTable::findId(const Thing* object) {
    if (object)
        if (ObjectEntry* e = Find_In_Levels(levels, object)) return e->number;
    // A null object skips the search and gets a new number each time. With 4 as the highest number
    // so far the answer is -5, and it stays -5 until something is written or registered.
    return -(last + 1);
}

bool StoreTable::writeRef(std::ostream& out, const Thing* object, int32_t number) {
    if (number >= 0) {
        out << '#' << number << '\n';
        return true;
    }
    int32_t n = -number;
    if (n > last) last = n;
    // A missing object is numbered like any other; there is nothing to register for it.
    if (object && !registerObject(object, n)) Set_Bad_State(out);
    out << '&' << n << '\n';
    Write_Object_Text(out, object);
    return true;
}

Thing* ReadTable::readObjectBinary(std::streambuf& channel, int32_t number) {
    if (number == 0) return nullptr;
    if (number > 0 || levels.empty()) return resolve(number > 0 ? number : -number);
    Thing* object = Read_Object_Binary(channel);
    if (object && !registerObject(-number, object)) Binary_Ok = false;
    return object;
}

// Tag and number are read for every form before one common test. There is no external form here,
// so a ':' tag fails like any unknown one.
Thing* ReadTable::readRefBinary(std::streambuf& channel) {
    unsigned char tag = 0;
    int32_t n = 0;
    Read_Binary_Char(channel, &tag);
    Read_Binary_Int(channel, &n);
    if (!Binary_Ok || n < 0) {
        Binary_Ok = false;
        return nullptr;
    }
    switch (tag) {
    case '&': return levels.empty() ? nullptr : readObjectBinary(channel, -n);
    case '*': return Read_Object_Binary(channel);
    case '#': return readObjectBinary(channel, n);
    default: Binary_Ok = false; return nullptr;
    }
}

bool StoreTable::writeRefBinary(std::streambuf& channel, const Thing* object, int32_t number) {
    unsigned char tag = number >= 0 ? '#' : '&';
    int32_t n = number >= 0 ? number : -number;
    if (number < 0) {
        if (n > last) last = n;
        // As in the text form, the object is registered before its body is written further down.
        if (object && !registerObject(object, n)) Binary_Ok = false;
    }
    Write_Binary_Char(channel, &tag);
    Write_Binary_Int(channel, &n);
    if (number < 0) Write_Object_Binary(channel, object);
    return true;
}
