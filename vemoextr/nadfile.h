// National-annex set in memory and its file: the set record with its EN 1990, EN 1991 and
// EN 1992 parts, the reader of a set file ("NAD/Version 1" with the blocks "#EC0" and
// "#EC2"), the loader of an installed or a user set by name or number, and the line search
// inside one entry of a set list. State: the trace switch. Called by the activation of a set,
// the one-time EN 1992 defaults and the design.
#pragma once

#include "nadec0.h"
#include "nadec1.h"
#include "nadec2.h"

#include <cstdio>

// Non-zero: the readers of set files and set lists show their progress on standard output.
extern int NAD_Trace_Switch;

// One national-annex set. Owns its EN 1991 tables, so it is moved, never copied.
struct NadSetRecord {
    int type_id;  // 19 "EC-Standardparameter", 18 "Deutschland"; user sets as in their file
    int user_set; // 1 when loaded from the user store
    int variant;  // 0 a set for buildings, otherwise for bridges
    char name[28];
    NadEc0Factors ec0;
    NadEc1Tables ec1;
    NadEc2Params ec2;
};

// From the current position, lines of any length: 1 at a line that begins with the key (the
// integer behind it stored into number when one can be read), 2 at a line that begins with the
// stop key, 0 at the end of the file; with 2 and 0 the file is set back to where it was.
int Find_NAD_Block_Line(FILE* file, const char* key, const char* stop_key, int* number);

// Reads a set file into the record: the version line, the header (type id, name, variant) and
// the blocks "#EC0" and "#EC2", each looked up from the start of the file; a missing block
// leaves its part as it was. 1 when the whole set was read; 0 when the file does not begin with
// "NAD/Version" and a number or its header is broken (record unchanged), or when a block ends
// or breaks early (that part then holds its whole defaults).
int Read_NAD_File(FILE* file, NadSetRecord* record);

// Loads user set n from %DRAM%\NADS\<n>.NAD (n not 0), else the installed set of the name from
// %DATA%\NAD\<name>.NAD; then the wind and snow values of the set's name, the EN 1991 table of
// its variant and the variant into the EN 1992 part. 1 when loaded; 0 when the folder variable
// is not set, the file cannot be opened or Read_NAD_File does not read it whole.
int Load_NAD_Set(int number, const char* name, NadSetRecord* record);
