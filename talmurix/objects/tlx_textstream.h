// Token primitives of the viewer's text object streams (system file, user file, result
// layers): tagged texts between the guillemets 0xAE and 0xAF, class tags, number runs and
// number lines. State: none. Called by the text stream forms of every viewer class and by the
// file readers. Streams are opened in binary mode and read in the "C" locale.
#pragma once

#include <cstdint>
#include <iosfwd>

class Geometric;

inline constexpr char Tag_Open = '\xAE';   // «
inline constexpr char Tag_Close = '\xAF';  // »

// «text» into a buffer of capacity bytes (at most capacity − 1 characters kept, trailing white
// space dropped). False with an empty text when no « comes (that character stays consumed) or
// the stream fails before »; false without reading for no buffer or capacity ≤ 0.
bool Read_Tagged_String(std::istream& in, char* buffer, int capacity);
// A class tag and the object whose fields follow it. None and the bad state for a missing «,
// an unreadable, empty or unknown class name, a factory giving none, or an object that is not
// a Geometric (the class-cast error is raised and the object deleted).
Geometric* Read_Tagged_Object(std::istream& in);
// 0xAE, the name (nothing for none), 0xAF; no line feed.
bool Write_Class_Tag(std::ostream& out, const char* name);
// n reals by extraction; a magnitude below 1e-20 is stored as 0. False at the first failed
// extraction, the values read so far kept.
bool Read_Float_Array(std::istream& in, float* values, int n);
bool Read_Int_Array(std::istream& in, int32_t* values, int n);
// Up to n numbers from the rest of the current line (its line feed stays in the stream),
// missing ones 0; false with all values 0 when no character of a line could be read.
bool Read_Float_Line(std::istream& in, float* values, int n);
// Skips blanks and tabs; true when the line (or the stream) ends there, the end of file then
// not kept as a state.
bool Rest_Of_Line_Empty(std::istream& in);
// The same for integers in decimal, octal (leading 0) or hexadecimal (leading 0x).
bool Stream_Read_Int_Line(std::istream& in, int32_t* values, int n);
// n values separated by blanks, a line feed after every per_line-th value and after the last
// (per_line < 1: all on one line); n = 0 writes nothing.
bool Write_Float_Array(std::ostream& out, const float* values, int n, int per_line);
bool Write_Uint_Array(std::ostream& out, const uint32_t* values, int n, int per_line);
