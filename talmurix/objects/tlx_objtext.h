// Whole objects and references in text object streams: the class name on a line of its own
// followed by the object's fields, "*NULL*" for none; under an active numbering table,
// references by number ("&" n and the object, "#" n, "*" n and the object, the external form
// ":" n ":" path ":" label ":"). State: the active read and store tables.
// Called by the text stream forms of every persistent class and by the file readers.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_thing.h"

// "*NULL*" and a line feed for none; else the class name, a line feed and the object's fields.
void Write_Object_Text(std::ostream& out, const Thing* object);
// A word of at most 79 characters: "*NULL*" gives none (stream good), another word beginning
// with "*" none and the bad state; an unknown or abstract class none and the bad state (its
// body would otherwise be read as what follows; the "&" n form read without a table is such a
// name); else the object from its class's text factory, deleted (none, bad state) when the
// stream is not good afterwards. A stream that fails while the word is read gets the bad state.
Thing* Read_Object_Text(std::istream& in);
// References: with an active table its numbered forms, else the object forms above.
void Store_Ref_Text(std::ostream& out, const Thing* object);
Thing* Read_Ref_Text(std::istream& in);

// True when a file of that name exists (nothing is opened); relative names against the
// current directory.
bool Viewer_File_Exists(const char* path);
// Reads the rest of an external reference (":" path ":" label ":") and opens its file at the
// line after the label's marker line; false for a bad separator, an over-long path or label, a
// missing file or marker.
bool Open_External_Reference(std::istream& in, std::ifstream& file);

// The path of a file in the work folder (at most 260 characters); false when it does not fit.
bool Work_File_Path(const char* name, std::string& path);
// Opens the stream's file in the work folder with the mode: cleared to good on success, fail
// state on failure; a path that does not fit leaves the stream untouched.
template <class FileStream>
FileStream& Open_Work_File(FileStream& stream, const char* name, std::ios::openmode mode) {
    std::string path;
    if (!Work_File_Path(name, path)) return stream;
    stream.open(path, mode);
    if (stream.is_open())
        stream.clear();
    else
        stream.setstate(std::ios::failbit);
    return stream;
}

// Puts a stream into its bad state (bad bit added), the failure mark of every object reader.
void Set_Bad_State(std::ios& stream);

// One numbered object of a read or store table; the entry owns nothing but itself.
struct ObjectEntry {
    int32_t number;
    Thing* object;
};

// A numbering level of a read table: entries keyed and hashed by their number. Stored
// entries read back re-register their objects in the current read table.
class ObjIDThingHash : public HashBase {
    THING_CLASS_TYPE_TESTS(ObjIDThingHash, HashBase)

public:
    ObjIDThingHash();
    explicit ObjIDThingHash(std::istream& in);
    explicit ObjIDThingHash(std::streambuf& channel);
    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;
    // False when the number is present.
    bool put(int32_t number, Thing* object);
    ObjectEntry* entryOf(int32_t number);
    bool removeNumber(int32_t number);
};

// A numbering level of a store table: entries keyed by their object's address.
class ThingObjIDHash : public HashBase {
    THING_CLASS_TYPE_TESTS(ThingObjIDHash, HashBase)

public:
    ThingObjIDHash();
    explicit ThingObjIDHash(std::istream& in);
    explicit ThingObjIDHash(std::streambuf& channel);
    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;
    bool put(const Thing* object, int32_t number);
    ObjectEntry* entryOf(const Thing* object);
    bool removeObject(const Thing* object);
};

// Numbering levels, shared by the object and reference tables: a new innermost level; the
// innermost closed (the outermost stays); the entry of the first level, innermost first,
// that knows the key.
template <class Level>
bool Open_Level(std::vector<std::unique_ptr<Level>>& levels) {
    levels.push_back(std::make_unique<Level>());
    return true;
}

template <class Level>
bool Close_Level(std::vector<std::unique_ptr<Level>>& levels) {
    if (levels.size() < 2) return false;
    levels.pop_back();
    return true;
}

template <class Level, class K>
auto Find_In_Levels(const std::vector<std::unique_ptr<Level>>& levels, K key)
    -> decltype(levels.back()->entryOf(key)) {
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (auto* e = (*it)->entryOf(key)) return e;
    return nullptr;
}

// Registers the two numbering-level classes (33, 34).
void Init_Object_Table_Unit();

// Numbering of one graph read: one level per open numbering block, the innermost current.
// The tables never free the objects they name.
class ReadTable {
public:
    ReadTable();
    ~ReadTable();
    ReadTable(const ReadTable&) = delete;
    ReadTable& operator=(const ReadTable&) = delete;

    bool begin();
    // Closes the innermost level; the outermost one stays (false).
    bool end();
    // False when the number is already in the current level.
    bool registerObject(int32_t number, Thing* object);
    bool unregisterObject(int32_t number);
    // The current level first, then the outer ones; none when no level knows the number.
    Thing* objectOf(int32_t number) const;
    // 0: none, nothing read; n > 0: objectOf; −n: an object read and registered under n (a
    // refused registration puts the stream into its bad state, the object is still answered).
    Thing* readObject(std::istream& in, int32_t number);
    Thing* readRef(std::istream& in);
    Thing* readObjectBinary(std::streambuf& channel, int32_t number);
    Thing* readRefBinary(std::streambuf& channel);
    // "#" references (text or binary) to numbers that no level knew: they read as none with
    // the stream good, so the caller reports how many there were.
    int unresolvedCount() const { return unresolved; }

private:
    Thing* resolve(int32_t number);
    std::vector<std::unique_ptr<ObjIDThingHash>> levels;
    int unresolved = 0;
};

// Numbering of one graph store: numbers from 1 upward over all levels.
class StoreTable {
public:
    StoreTable();
    ~StoreTable();
    StoreTable(const StoreTable&) = delete;
    StoreTable& operator=(const StoreTable&) = delete;

    bool begin();
    bool end();
    bool registerObject(const Thing* object, int32_t number);
    bool unregisterObject(const Thing* object);
    // The object's number in a visible level, or the negated next free number (nothing is
    // registered then).
    int32_t findId(const Thing* object);
    // number ≥ 0: "#" number; else "&", the new number and the object, registered first.
    bool writeRef(std::ostream& out, const Thing* object, int32_t number);
    bool writeRefBinary(std::streambuf& channel, const Thing* object, int32_t number);
    int32_t lastNumber() const { return last; }

private:
    int32_t last = 0;
    std::vector<std::unique_ptr<ThingObjIDHash>> levels;
};

// The active tables (none when no graph read or store runs).
extern ReadTable* Current_Read_Table;
extern StoreTable* Current_Store_Table;

// Typed readers: any object read, cast to the class (0x2004 raised for another class); a
// wrong class is deleted and the stream gets its bad state (binary: the ok flag cleared).
template <class C>
C* Read_Typed_Text(std::istream& in) {
    Thing* object = Read_Object_Text(in);
    if (!object) return nullptr;
    void* cast = object->checkedCast(&C::descriptor);
    if (!cast) {
        delete object;
        Set_Bad_State(in);
    }
    return static_cast<C*>(cast);
}

template <class C>
C* Read_Typed_Binary(std::streambuf& channel) {
    Thing* object = Read_Object_Binary(channel);
    if (!object) return nullptr;
    void* cast = object->checkedCast(&C::descriptor);
    if (!cast) {
        delete object;
        Binary_Ok = false;
    }
    return static_cast<C*>(cast);
}

// Guarded creation: the class's reading constructor on a new object, which is destroyed (none)
// when the stream is not good afterwards / the ok flag fell.
template <class C>
C* New_Checked_Text(std::istream& in) {
    C* object = new C(in);
    if (in.good()) return object;
    delete object;
    return nullptr;
}

template <class C>
C* New_Checked_Binary(std::streambuf& channel) {
    C* object = new C(channel);
    if (Binary_Ok) return object;
    delete object;
    return nullptr;
}
