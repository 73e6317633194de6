// Objects in text object streams.
#include "tlx_objtext.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iomanip>
#include <string>
#include <istream>
#include <ostream>

#include "tlx_binary.h"
#include "tlx_classtab.h"
#include "tlx_hash.h"
#include "tlx_thing.h"
#include "vemowin/core.h"
#include "workfile.h"

void Set_Bad_State(std::ios& stream) { stream.setstate(std::ios::badbit); }

// An existing file wins; otherwise the mapped path is returned, so a file still to be created gets
// a name too. On false, path is left untouched.
bool Work_File_Path(const char* name, std::string& path) {
    char buffer[261];
    if (!name || !Make_Work_Path(buffer, name, sizeof buffer)) return false;
    std::string found = plat::Find_Existing(buffer);
    path = found.empty() ? plat::Map_Path(buffer) : found;
    return true;
}

bool Viewer_File_Exists(const char* path) {
    if (!path || !*path) return false;
    // With an error code the file system check reports trouble as false instead of throwing. A
    // directory also gives false.
    std::error_code ec;
    return std::filesystem::is_regular_file(plat::Map_Path(path), ec);
}

void Write_Object_Text(std::ostream& out, const Thing* object) {
    if (!object) {
        out << "*NULL*\n";
        return;
    }
    const char* name = object->classDesc()->name;
    // The reader finds the class by its name, so an object without one could not be read back. The
    // stream fails before anything is written.
    if (!name) {
        Set_Bad_State(out);
        return;
    }
    out << name << '\n';
    object->storeText(out);
}

Thing* Read_Object_Text(std::istream& in) {
    char word[80] = {};
    in >> std::setw(80) >> word;
    // good() is also false at the end of the stream, so a word that is the very last thing in it
    // counts as a failure. Even "*NULL*" needs the line feed that Write_Object_Text puts after it.
    if (!in.good()) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (word[0] == '*') {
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
    // End of stream counts here as well: an object whose reading leaves the stream at its end is
    // deleted and not returned.
    if (object && !in.good()) {
        delete object;
        object = nullptr;
    }
    if (!in.good()) Set_Bad_State(in);
    return object;
}

// While these are null, references are written and read as whole objects, so an object referenced
// twice appears twice in the stream.
ReadTable* Current_Read_Table = nullptr;
StoreTable* Current_Store_Table = nullptr;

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

Element Key(int32_t number) { return Element(uint32_t(number)); }
Element Key(const Thing* object) { return reinterpret_cast<Element>(object); }

// The entry of the first level, innermost first, that knows the key.
template <class K>
Element Find_In_Levels(const std::vector<std::unique_ptr<PtrMap>>& levels, K key) {
    // Going from the back makes an entry of an inner level hide one with the same key further out.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (Element e = (*it)->find(Key(key))) return e;
    return 0;
}

using Levels = std::vector<std::unique_ptr<PtrMap>>;

bool Open_Level(Levels& levels) {
    levels.push_back(std::make_unique<PtrMap>());
    return true;
}

// The outermost level stays.
bool Close_Level(Levels& levels) {
    // An end() without its begin() gets false here, and the tables keep a level to register in.
    if (levels.size() < 2) return false;
    levels.pop_back();
    return true;
}

const PtrPair* Pair_Of(Element e) { return reinterpret_cast<const PtrPair*>(e); }

// Reads up to the colon that ends a field of at most limit characters; false when the field is
// longer or the stream ends first.
bool Read_Colon_Field(std::istream& in, std::string& field, size_t limit) {
    field.clear();
    for (;;) {
        int c = in.get();
        if (c == std::char_traits<char>::eof()) return false;
        if (c == ':') return true;
        // Tested before the character is added, so a field of exactly limit characters still
        // passes if the colon follows it.
        if (field.size() == limit) return false;
        field.push_back(char(c));
    }
}

} // namespace

ReadTable::ReadTable() { levels.push_back(std::make_unique<PtrMap>()); }
ReadTable::~ReadTable() = default;

bool ReadTable::begin() { return Open_Level(levels); }
bool ReadTable::end() { return Close_Level(levels); }

bool ReadTable::registerObject(int32_t number, Thing* object) {
    if (levels.empty()) return false;
    // Entries go into the innermost level and are forgotten when end() closes it.
    return levels.back()->put(Key(number), reinterpret_cast<Element>(object));
}

bool ReadTable::unregisterObject(int32_t number) {
    return !levels.empty() && levels.back()->remove(Key(number)) != 0;
}

Thing* ReadTable::objectOf(int32_t number) const {
    Element e = Find_In_Levels(levels, number);
    return e ? reinterpret_cast<Thing*>(Pair_Of(e)->value) : nullptr;
}

Thing* ReadTable::resolve(int32_t number) {
    Thing* object = objectOf(number);
    if (!object) ++unresolved;
    return object;
}

// The sign of the number selects the case: positive means an object registered before, negative a
// new one whose body follows, zero none. "&3" arrives as -3, reads the body and registers it as 3;
// a later "#3" arrives as 3 and is looked up.
Thing* ReadTable::readObject(std::istream& in, int32_t number) {
    if (number == 0) return nullptr;
    if (number > 0 || levels.empty()) return resolve(number > 0 ? number : -number);
    Thing* object = Read_Object_Text(in);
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
    // A digit here means that the marker is missing. It is put back before the stream fails, so
    // the number is not left half consumed.
    if (marker >= '0' && marker <= '9') {
        in.putback(marker);
        Set_Bad_State(in);
        return nullptr;
    }
    // Negative numbers are refused because the sign is given by the marker: '&' negates the
    // number, '#' passes it as it is.
    if (!(in >> n) || n < 0) {
        Set_Bad_State(in);
        return nullptr;
    }
    switch (marker) {
    case '&': return readObject(in, -n);
    case '#': return readObject(in, n);
    // The number has been read but plays no part: the object is read whole and not registered
    // here.
    case '*': return Read_Object_Text(in);
    case ':': break;
    default: Set_Bad_State(in); return nullptr;
    }
    // The external reference: ":" path ":" label ":", no white space skipped.
    std::string path, label;
    // With ":4:parts.txt:beam:" the marker and the 4 are already consumed, and the path is
    // "parts.txt" and the label "beam". The object is then read from that file after the first
    // line beginning with "#beam" and registered as 4 in this table. Neither field can contain a
    // colon; the label may be empty, which reads from the start of the file.
    if (in.get() != ':' || !Read_Colon_Field(in, path, 99) || !Read_Colon_Field(in, label, 98) ||
        path.empty()) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (!Viewer_File_Exists(path.c_str())) {
        Set_Bad_State(in);
        return nullptr;
    }
    std::ifstream file(plat::Map_Path(path), std::ios::binary);
    if (!file.is_open()) {
        Set_Bad_State(in);
        return nullptr;
    }
    if (!label.empty()) {
        const std::string marker_line = "#" + label;
        std::string line;
        bool found = false;
        while (std::getline(file, line))
            if (line.compare(0, marker_line.size(), marker_line) == 0) {
                found = true;
                break;
            }
        if (!found) {
            Set_Bad_State(in);
            return nullptr;
        }
    }
    return file.good() ? readObject(file, -n) : nullptr;
}

StoreTable::StoreTable() { levels.push_back(std::make_unique<PtrMap>()); }
StoreTable::~StoreTable() = default;

bool StoreTable::begin() { return Open_Level(levels); }
bool StoreTable::end() { return Close_Level(levels); }

bool StoreTable::registerObject(const Thing* object, int32_t number) {
    if (number <= 0 || levels.empty()) return false;
    // Keeps last at the highest number given out, which findId relies on for a number not yet in
    // use.
    if (number > last) last = number;
    return levels.back()->put(Key(object), Element(uint32_t(number)));
}

bool StoreTable::unregisterObject(const Thing* object) {
    return !levels.empty() && levels.back()->remove(Key(object)) != 0;
}

// A known object gives its positive number, an unknown or null one the negated next free number:
// with last at 7 the result is -8. Nothing is reserved, so a second call gives -8 again until
// writeRef or registerObject has run.
int32_t StoreTable::findId(const Thing* object) {
    if (object)
        if (Element e = Find_In_Levels(levels, object)) return int32_t(Pair_Of(e)->value);
    return -(last + 1);
}

bool StoreTable::writeRef(std::ostream& out, const Thing* object, int32_t number) {
    if (number >= 0) {
        out << '#' << number << '\n';
        return true;
    }
    int32_t n = -number;
    // Numbering and registration come before the body is written. Objects nested in the body thus
    // get higher numbers, and a reference back to this object becomes '#' with its number instead
    // of writing the body again without end.
    if (n > last) last = n;
    // A missing object is numbered like any other; there is nothing to register for it.
    if (object && !registerObject(object, n)) Set_Bad_State(out);
    out << '&' << n << '\n';
    Write_Object_Text(out, object);
    return true;
}

// Follows the sign rule of readObject, but reports a failed registration through Binary_Ok instead
// of a stream state.
Thing* ReadTable::readObjectBinary(std::streambuf& channel, int32_t number) {
    if (number == 0) return nullptr;
    if (number > 0 || levels.empty()) return resolve(number > 0 ? number : -number);
    Thing* object = Read_Object_Binary(channel);
    if (object && !registerObject(-number, object)) Binary_Ok = false;
    return object;
}

Thing* ReadTable::readRefBinary(std::streambuf& channel) {
    unsigned char tag = 0;
    int32_t n = 0;
    Read_Binary_Char(channel, &tag);
    Read_Binary_Int(channel, &n);
    // Binary_Ok is shared and not set to true here, so one test covers both reads.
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

// Writes tag, number and, for a new object, the body, in the order readRefBinary expects. The
// result is true in every case; a failed registration shows only in Binary_Ok.
bool StoreTable::writeRefBinary(std::streambuf& channel, const Thing* object, int32_t number) {
    unsigned char tag = number >= 0 ? '#' : '&';
    int32_t n = number >= 0 ? number : -number;
    if (number < 0) {
        if (n > last) last = n;
        if (object && !registerObject(object, n)) Binary_Ok = false;
    }
    Write_Binary_Char(channel, &tag);
    Write_Binary_Int(channel, &n);
    if (number < 0) Write_Object_Binary(channel, object);
    return true;
}
