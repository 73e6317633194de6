// Small helpers of the mesh generator: console trace lines, blank-padded fields, number fields
// in the runtime's edit descriptors, and the writes of print-list lines and table rows.
// State: none.
// Called by the routines of uvalgn3d.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "units/units.h"

// One trace line on the console (unit 6), flushed at once.
void Uv_Console(std::string_view line);
// Text without trailing blanks.
std::string Uv_Trim(std::string_view s);
// Text cut or blank-padded to n characters.
std::string Uv_Pad(std::string_view s, size_t n);
// printf into a string ("C" locale number formats).
std::string Uv_F(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A real in the edit descriptor Ew.d: "0.ddd" mantissa and a signed two-digit exponent,
// right-justified in w columns (asterisks when it does not fit).
std::string Uv_E(double v, int w, int d);
// Uv_E appended to out.
void Uv_E_Append(std::string& out, double v, int w, int d);
// The field of a point number in the print lists: five digits with a blank before them, so that
// a number never runs into the word or number in front of it.
constexpr int kPointField = 6;
// Iw and Fw.d with the runtime's overflow rule (asterisks when the value does not fit).
std::string Uv_I(long long v, int w);
std::string Uv_Fx(double v, int w, int d);
// Uv_I and Uv_Fx appended to out.
void Uv_I_Append(std::string& out, long long v, int w);
void Uv_Fx_Append(std::string& out, double v, int w, int d);
// The field of a float in the edit descriptor Ew.d as the formatted writes of the runtime's
// units give it (units::Write with "(Ew.d)"), appended to out. The texts are kept per value in
// a small table: the system data repeat the same moduli, thicknesses and coordinates
// thousands of times, and a kept text costs a look-up in place of the decimal conversion.
void Uv_Unit_E_Append(std::string& out, float v, int w, int d);
// The same for the edit descriptor Gw.d.
void Uv_Unit_G_Append(std::string& out, float v, int w, int d);
// One line into a print list or the scratch unit; a failed write ends the run with 9997 (a print
// list with holes would read as complete).
void Uv_Write_Line(int unit, std::string_view line);
// One row of a system-description table: written to the scratch unit and counted.
void Uv_Row(std::string_view line);
// A file the generator writes in bulk gets a stream buffer of 1 MB: the large nets write tens
// of megabytes, which a buffer of one page hands to the system in thousands of calls. The
// buffer is ours (the C library takes the size only with a buffer given): such a file is
// closed with Uv_Bulk_Close, which frees it after the stream.
// path: the file a written stream writes (its close is then checked); empty for a read stream.
void Uv_Bulk_Buffer(FILE* f, const std::string& path);
// fclose of a stream that may have a bulk buffer; fclose's result.
int Uv_Bulk_Close(FILE* f);
// Number of intermediate points that divide a length len by the element size h: len / h less
// 0.05, cut to whole points; 0 for nothing to divide, and at most INT32_MAX for lengths that no
// count can hold (the allocation of the points then reports the full work array).
int32_t Uv_Division_Count(double len, double h);
// Index of the grid cell of size cell that holds the coordinate v: floor(v / cell), held within
// +-2^30 so that the cell keys of far-off or broken coordinates cannot overflow.
int64_t Uv_Grid_Cell(double v, double cell);
// A real read free-format from the calculation input failed: 1449 with sub-code 6.
void Uv_Read_Failure(std::string_view where);
// A block of the calculation input that is cut or does not have the form the input module
// writes: the reason as a "#TX" text, message 9998 with the block's keyword; fatal.
[[noreturn]] void Uv_Broken_Block(std::string_view key, std::string_view why);
