// Item transfers of the binary channel, objects by class number.
#include "tlx_binary.h"

#include <bit>
#include <cstring>
#include <streambuf>

#include "tlx_classtab.h"
#include "tlx_objtext.h"
#include "tlx_thing.h"

static_assert(std::endian::native == std::endian::little,
              "the binary channel moves items as they lie in memory: little-endian");

// One flag for all channels. The first short transfer clears it and nothing in this file sets it
// again, so a caller may run a whole series and check once at the end, but has to set it to true
// before starting afresh.
bool Binary_Ok = true;

namespace {

// Returns the bytes moved. With 2 bytes left, a 4-byte read returns 2, has already overwritten
// half the target and clears the flag; later reads return 0 and leave their targets alone.
int Get(std::streambuf& channel, void* target, std::streamsize size) {
    if (!Binary_Ok) return 0;
    std::streamsize got = channel.sgetn(static_cast<char*>(target), size);
    Binary_Ok = got == size;
    return int(got);
}

int Put(std::streambuf& channel, const void* source, std::streamsize size) {
    if (!Binary_Ok) return 0;
    std::streamsize put = channel.sputn(static_cast<const char*>(source), size);
    Binary_Ok = put == size;
    return int(put);
}

} // namespace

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

// The result counts bytes: n = 3 gives 12. For n <= 0 the flag stays as it is, so 0 alone does not
// mean failure.
int Read_Binary_Floats(std::streambuf& c, float* t, int n) {
    return n <= 0 ? 0 : Get(c, t, std::streamsize(n) * 4);
}

int Write_Binary_Floats(std::streambuf& c, const float* s, int n) {
    return n <= 0 ? 0 : Put(c, s, std::streamsize(n) * 4);
}

// Number 0 stands for a null object and has no body, so no storable class may use it.
void Write_Object_Binary(std::streambuf& channel, const Thing* object) {
    int32_t number = object ? object->classDesc()->number : 0;
    Write_Binary_Int(channel, &number);
    // The body is stored also when the flag has just fallen: its own transfers are skipped.
    if (object) object->storeBinary(channel);
}

Thing* Read_Object_Binary(std::streambuf& channel) {
    if (!Binary_Ok) return nullptr;
    int32_t number = 0;
    // A stored null and a failed read both return null; Binary_Ok tells them apart.
    if (Read_Binary_Int(channel, &number) != 4 || number == 0) return nullptr;
    return New_Object_By_Number_Binary(number, channel);
}

// With a store table the table writes the reference under the object's id, otherwise the whole
// object goes inline. Reading needs the matching choice of Current_Read_Table.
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
