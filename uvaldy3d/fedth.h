// Files of the load-case results that other programs read: the name and header of the viewer
// layer of a load case, and the block bookkeeping of the design module's check-type result
// files (header of counts and the load-case table, one block of point records per load case).
// State: none beyond the Check_File object. Called by the result phase of every load case.
#pragma once

#include <cstdint>
#include <string>

// Name of the viewer layer: the component identifier (4 characters), the letter (L, K or E), the
// three digits of the load-case number and ".tlx". A number outside 0 .. 999 has no name: the
// warning -2141 with the number is written and counted, and false returned.
bool Layer_Name(const char* ident, char letter, int32_t number, std::string* name);

// Lines 1 to 3 of a load-case layer on the unit (title of 30 characters); kind 5 (shells) adds
// the blank tagged line.
void Layer_Header(int unit, int32_t number, const char* title30, int32_t kind);

// One check-type result file during the writing of one load case.
struct Check_File {
    int32_t slot = -1;
    int32_t blocks = 0, largest = 0, np = 0, nv = 0, nb = 0, offset = 0;
    int32_t points = 0; // point records written into the current block
    std::string name;
};

// Opens the file (created when absent), starts the block of load case number. The first load
// case of the run (first_of_run) starts the block count over. A header that does not describe a
// file of the mesh generator (warning -2142) or a full load-case table of 1000 blocks (warning
// -2143) leaves the file untouched: false, and the other calls do nothing.
bool Check_File_Begin(const std::string& name, int32_t number, bool first_of_run, Check_File* f);
// Appends one point record of nv values; records beyond the np points of the file are refused
// (warning -2144 once per block).
void Check_File_Point(Check_File* f, const double* values);
// Counts the block in the header and closes the file.
void Check_File_End(Check_File* f);
