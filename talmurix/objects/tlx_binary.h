// The binary object channel: items, objects and references moved through a standard stream
// buffer, little-endian, back to back. State: the process-wide ok flag Binary_Ok, which every
// transfer tests first and clears on a short transfer. Called by the binary stream forms of
// every persistent class and value type of the viewer.
#pragma once

#include <cstdint>
#include <iosfwd>

class Thing;

// True at start; a short transfer clears it and nothing in the library sets it again.
extern bool Binary_Ok;

// One item: nothing when the flag is down (answer 0), else the bytes moved; the flag becomes
// whether all came.
int Read_Binary_Char(std::streambuf& channel, unsigned char* target);
int Write_Binary_Char(std::streambuf& channel, const unsigned char* source);
int Read_Binary_Short(std::streambuf& channel, int16_t* target);
int Write_Binary_Short(std::streambuf& channel, const int16_t* source);
int Read_Binary_Word(std::streambuf& channel, int32_t* target);
int Write_Binary_Word(std::streambuf& channel, const int32_t* source);
int Read_Binary_Int(std::streambuf& channel, int32_t* target);
int Write_Binary_Int(std::streambuf& channel, const int32_t* source);
int Read_Binary_Uint(std::streambuf& channel, uint32_t* target);
int Write_Binary_Uint(std::streambuf& channel, const uint32_t* source);
int Read_Binary_Float(std::streambuf& channel, float* target);
int Write_Binary_Float(std::streambuf& channel, const float* source);
// n floats; n = 0 moves nothing and leaves the flag as it is.
int Read_Binary_Floats(std::streambuf& channel, float* target, int n);
int Write_Binary_Floats(std::streambuf& channel, const float* source, int n);

// Strings: a 4-byte length, then the characters without terminator; none and "" both as
// length 0. A string field is none, an owned array or Shared_Empty_String (never freed).
extern char Shared_Empty_String[1];
void Write_Binary_String(std::streambuf& channel, const char* text);
// An owned string; Shared_Empty_String (or none) for a length below 1 or a short read.
char* Read_Binary_String(std::streambuf& channel);
char* Read_Binary_String_Or_Null(std::streambuf& channel);
// Shared_Empty_String for none or itself, else an owned copy / none for none, else a copy.
char* Dup_String(const char* text);
char* Dup_String_Or_Null(const char* text);
// Frees an owned string; none and Shared_Empty_String are left alone.
void Free_String(char* text);
void Free_Buffer(char* buffer);

// The further members of the item families: one, n, n into a new array (none when the flag
// is down, for n ≤ 0, for a size beyond 32 bits or a short read), write one, write n.
#define TLX_BINARY_FAMILY(Name, Type)                                                      \
    int Read_Binary_##Name##s(std::streambuf& channel, Type* target, int n);               \
    Type* New_Binary_##Name##s(std::streambuf& channel, int n);                            \
    int Write_Binary_##Name##s(std::streambuf& channel, const Type* source, int n);
TLX_BINARY_FAMILY(Char, unsigned char)
TLX_BINARY_FAMILY(Short, int16_t)
TLX_BINARY_FAMILY(Ushort, uint16_t)
TLX_BINARY_FAMILY(Word, int32_t)
TLX_BINARY_FAMILY(Int, int32_t)
TLX_BINARY_FAMILY(Uint, uint32_t)
TLX_BINARY_FAMILY(Ulong, uint32_t)
TLX_BINARY_FAMILY(Double, double)
#undef TLX_BINARY_FAMILY
float* New_Binary_Floats(std::streambuf& channel, int n);
int Read_Binary_Ushort(std::streambuf& channel, uint16_t* target);
int Write_Binary_Ushort(std::streambuf& channel, const uint16_t* source);
int Read_Binary_Ulong(std::streambuf& channel, uint32_t* target);
int Write_Binary_Ulong(std::streambuf& channel, const uint32_t* source);
int Read_Binary_Double(std::streambuf& channel, double* target);
int Write_Binary_Double(std::streambuf& channel, const double* source);

// The class number (0 for none), then the object's binary body.
void Write_Object_Binary(std::streambuf& channel, const Thing* object);
// None when the flag is down or for class number 0; none and the flag down for an unknown or
// abstract class (its body stays unread); else the object from its class's binary factory,
// whatever the flag says afterwards.
Thing* Read_Object_Binary(std::streambuf& channel);
// References in binary form: under an active numbering table the byte "&", "#" or "*" and a
// 4-byte number (then the object for "&" and "*"); without one the object forms above.
void Store_Ref_Binary(std::streambuf& channel, const Thing* object);
Thing* Read_Ref_Binary(std::streambuf& channel);
