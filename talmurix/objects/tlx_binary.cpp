// Item transfers of the binary channel, objects by class number.
#include "talmurix/objects/tlx_binary.h"

#include <bit>
#include <cstring>
#include <streambuf>
#include <string>

#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_thing.h"

// Moves numbers, strings and objects through a stream buffer as raw memory bytes. Single items and
// fixed arrays go through Get and Put, which share the sticky flag Binary_Ok: after one short
// transfer the later ones do nothing. Arrays and strings whose size comes with the call or from
// the channel are gathered in pieces first and allocated afterwards. Objects are written as a
// class number followed by their own body, and references go through the numbering table if one is
// active.
static_assert(std::endian::native == std::endian::little,
              "the binary channel moves items as they lie in memory: little-endian");

bool Binary_Ok = true;

namespace {

// With the flag down the target stays untouched, which is why callers preset their variables to 0.
// A short read leaves the bytes that did come in the target and returns their count.
int Get(std::streambuf& channel, void* target, std::streamsize size) {
    if (!Binary_Ok) return 0;
    std::streamsize got = channel.sgetn(static_cast<char*>(target), size);
    // Reached only with the flag up, so this assignment can lower the flag but not raise it again.
    Binary_Ok = got == size;
    return int(got);
}

// The mirror of Get: a short write lowers the flag, and the bytes already taken stay in the
// channel.
int Put(std::streambuf& channel, const void* source, std::streamsize size) {
    if (!Binary_Ok) return 0;
    std::streamsize put = channel.sputn(static_cast<const char*>(source), size);
    Binary_Ok = put == size;
    return int(put);
}

} // namespace

// The single-item forms fix the width in bytes and return the bytes moved, so a caller tests the
// answer against 1, 2, 4 or 8.
int Read_Binary_Char(std::streambuf& c, unsigned char* t) { return Get(c, t, 1); }
int Write_Binary_Char(std::streambuf& c, const unsigned char* s) { return Put(c, s, 1); }
int Read_Binary_Short(std::streambuf& c, int16_t* t) { return Get(c, t, 2); }
int Write_Binary_Short(std::streambuf& c, const int16_t* s) { return Put(c, s, 2); }
int Read_Binary_Word(std::streambuf& c, int32_t* t) { return Get(c, t, 4); }
int Write_Binary_Word(std::streambuf& c, const int32_t* s) { return Put(c, s, 4); }
int Read_Binary_Int(std::streambuf& c, int32_t* t) { return Get(c, t, 4); }
int Write_Binary_Int(std::streambuf& c, const int32_t* s) { return Put(c, s, 4); }
int Read_Binary_Uint(std::streambuf& c, uint32_t* t) { return Get(c, t, 4); }
int Write_Binary_Uint(std::streambuf& c, const uint32_t* s) { return Put(c, s, 4); }
int Read_Binary_Float(std::streambuf& c, float* t) { return Get(c, t, 4); }
int Write_Binary_Float(std::streambuf& c, const float* s) { return Put(c, s, 4); }

int Read_Binary_Ushort(std::streambuf& c, uint16_t* t) { return Get(c, t, 2); }
int Write_Binary_Ushort(std::streambuf& c, const uint16_t* s) { return Put(c, s, 2); }
int Read_Binary_Ulong(std::streambuf& c, uint32_t* t) { return Get(c, t, 4); }
int Write_Binary_Ulong(std::streambuf& c, const uint32_t* s) { return Put(c, s, 4); }
int Read_Binary_Double(std::streambuf& c, double* t) { return Get(c, t, 8); }
int Write_Binary_Double(std::streambuf& c, const double* s) { return Put(c, s, 8); }

namespace {

// n items into a new array; a size beyond 32 bits is refused like a short read.
template <class T>
T* New_Items(std::streambuf& channel, int n) {
    // A count of zero or less is no error: it gives null and leaves the flag as it was.
    if (!Binary_Ok || n <= 0) return nullptr;
    // The product is formed in 64 bits so that it cannot wrap. For example 536870912 doubles make
    // 4294967296 bytes, one more than the limit, and are refused.
    uint64_t bytes = uint64_t(n) * sizeof(T);
    if (bytes > UINT32_MAX) {
        Binary_Ok = false;
        return nullptr;
    }
    // Read in pieces before the array is made, so that a broken count allocates no more than
    // the channel holds.
    std::string held;
    char piece[4096];
    // 10000 bytes, for instance, come as pieces of 4096, 4096 and 1808.
    for (uint64_t left = bytes; left > 0;) {
        std::streamsize k = std::streamsize(left < sizeof piece ? left : sizeof piece);
        // Get has already lowered the flag here, and nothing has been allocated that the caller
        // would have to free.
        if (Get(channel, piece, k) != k) return nullptr;
        held.append(piece, size_t(k));
        left -= uint64_t(k);
    }
    // The new array is left uninitialised because the copy fills it completely. The caller owns it
    // and releases it with delete[].
    T* items = new T[size_t(n)];
    std::memcpy(items, held.data(), size_t(bytes));
    return items;
}

} // namespace

// Defines the array forms for one item type. The count is widened before the multiplication, so it
// cannot overflow an int. The answer is in bytes, not items: three shorts read in full give 6.
#define TLX_BINARY_FAMILY(Name, Type)                                                      \
    int Read_Binary_##Name##s(std::streambuf& c, Type* t, int n) {                         \
        return n <= 0 ? 0 : Get(c, t, std::streamsize(n) * std::streamsize(sizeof(Type)));  \
    }                                                                                      \
    Type* New_Binary_##Name##s(std::streambuf& c, int n) { return New_Items<Type>(c, n); } \
    int Write_Binary_##Name##s(std::streambuf& c, const Type* s, int n) {                  \
        return n <= 0 ? 0 : Put(c, s, std::streamsize(n) * std::streamsize(sizeof(Type)));  \
    }
TLX_BINARY_FAMILY(Char, unsigned char)
TLX_BINARY_FAMILY(Short, int16_t)
TLX_BINARY_FAMILY(Ushort, uint16_t)
TLX_BINARY_FAMILY(Word, int32_t)
TLX_BINARY_FAMILY(Int, int32_t)
TLX_BINARY_FAMILY(Uint, uint32_t)
TLX_BINARY_FAMILY(Ulong, uint32_t)
TLX_BINARY_FAMILY(Double, double)
#undef TLX_BINARY_FAMILY

float* New_Binary_Floats(std::streambuf& c, int n) { return New_Items<float>(c, n); }

int Read_Binary_Floats(std::streambuf& c, float* t, int n) {
    return n <= 0 ? 0 : Get(c, t, std::streamsize(n) * 4);
}

int Write_Binary_Floats(std::streambuf& c, const float* s, int n) {
    return n <= 0 ? 0 : Put(c, s, std::streamsize(n) * 4);
}

// Recognised by its address, not by its content, so string fields can point here without owning
// memory.
char Shared_Empty_String[1] = {0};

void Write_Binary_String(std::streambuf& channel, const char* text) {
    // Null and an empty text both become length 0, so a reader cannot tell them apart.
    int32_t n = text ? int32_t(std::strlen(text)) : 0;
    Write_Binary_Int(channel, &n);
    if (n > 0) Put(channel, text, n);
}

namespace {

// The two public readers differ only in what they pass as nothing, the answer for a length below 1
// or a short read. Binary_Ok tells the cases apart: a length of 0 leaves it up, a short read
// lowers it.
char* Read_String(std::streambuf& channel, char* nothing) {
    int32_t n = 0;
    if (Read_Binary_Int(channel, &n) != 4 || n <= 0) return nothing;
    // The characters are read in pieces before they are kept, so that a broken length cannot
    // allocate more than the channel holds.
    std::string text;
    char piece[4096];
    for (int32_t left = n; left > 0;) {
        int32_t k = left < int32_t(sizeof piece) ? left : int32_t(sizeof piece);
        if (Get(channel, piece, k) != k) return nothing;
        text.append(piece, size_t(k));
        left -= k;
    }
    // The sum is formed in size_t, so even the largest 32-bit length leaves room for the
    // terminator.
    char* owned = new char[size_t(n) + 1];
    std::memcpy(owned, text.data(), size_t(n));
    owned[n] = 0;
    return owned;
}

} // namespace

char* Read_Binary_String(std::streambuf& channel) {
    return Read_String(channel, Shared_Empty_String);
}

char* Read_Binary_String_Or_Null(std::streambuf& channel) { return Read_String(channel, nullptr); }

char* Dup_String(const char* text) {
    // Only null and the shared string itself are passed through; another empty text gets its own
    // one-byte array, which Free_String releases.
    if (!text || text == Shared_Empty_String) return Shared_Empty_String;
    size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

// Copies the shared empty string as well, so a result other than null is an array of its own.
char* Dup_String_Or_Null(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

// Pairs with the readers and copiers above, which allocate with new[].
void Free_String(char* text) {
    if (text && text != Shared_Empty_String) delete[] text;
}

void Free_Buffer(char* buffer) { delete[] buffer; }

void Write_Object_Binary(std::streambuf& channel, const Thing* object) {
    int32_t number = object ? object->classDesc()->number : 0;
    Write_Binary_Int(channel, &number);
    // The body is stored also when the flag has just fallen: its own transfers are skipped.
    if (object) object->storeBinary(channel);
}

Thing* Read_Object_Binary(std::streambuf& channel) {
    if (!Binary_Ok) return nullptr;
    int32_t number = 0;
    // Number 0 is what the writer stores for null, so this null comes with the flag still up.
    if (Read_Binary_Int(channel, &number) != 4 || number == 0) return nullptr;
    // An unknown or abstract class leaves its body unread: the channel would go on misaligned,
    // so the flag falls.
    const ClassDesc* desc = Find_Class_By_Number(number);
    // A class without a prototype is treated like an unknown number, as there is nothing to create
    // the object from.
    if (!desc || !desc->prototype) {
        Binary_Ok = false;
        return nullptr;
    }
    return New_Object_By_Number_Binary(number, channel);
}

// Reader and writer must agree on whether a table is active, because the two forms lay out
// different bytes. Without a table an object referenced twice is written out twice.
void Store_Ref_Binary(std::streambuf& channel, const Thing* object) {
    if (StoreTable* t = Current_Store_Table)
        t->writeRefBinary(channel, object, t->findId(object));
    else
        Write_Object_Binary(channel, object);
}

Thing* Read_Ref_Binary(std::streambuf& channel) {
    return Current_Read_Table ? Current_Read_Table->readRefBinary(channel)
                              : Read_Object_Binary(channel);
}
