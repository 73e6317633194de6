// National-annex set in memory and its file: the set record with its EN 1990 to EN 1999 parts,
// the writer and reader of a set file ("NAD/Version 1" with the blocks "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6", "#EC9"), the store of user sets (%DRAM%\NADS\<n>.NAD) with its one-time
// conversion of the old set list, the loader of an installed or a user set by name or number,
// and the line search inside one entry of a set list. State: the trace switch. Called by the
// activation of a set, the one-time EN 1992 defaults and the design.
#pragma once

#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadec1.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadec3.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadec6.h"
#include "vemoextr/annex/nadec9.h"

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
    EC3_Record ec3;
    EC5_Record ec5;
    EC6_Record ec6;
    EC9_Record ec9;
};

// Every part but the EN 1991 tables at its first default set, variant word 0.
void Init_NAD_Set_Parts(NadSetRecord* record);

// The version line, the header and every block but EN 1991. 0, or the negative result of the
// first failed write.
int WriteNadFile(FILE* file, const NadSetRecord* record);

// From the current position, lines of any length: 1 at a line that begins with the key (the
// integer behind it stored into number when one can be read), 2 at a line that begins with the
// stop key, 0 at the end of the file; with 2 and 0 the file is set back to where it was.
int Find_NAD_Block_Line(FILE* file, const char* key, const char* stop_key, int* number);

// Reads a set file into the record: the version line, the header (type id, name, variant) and
// the blocks "#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9", each looked up from the start of
// the file; a missing block leaves its part as it was. 1 when the whole set was read; 0 when
// the file does not begin with "NAD/Version" and a number or its header is broken (record
// unchanged), or when a block ends or breaks early (EN 1990 and EN 1992 then hold their whole
// defaults, the other parts what was read and the defaults for the rest).
int Read_NAD_File(FILE* file, NadSetRecord* record);

// The annex kind of a set by its type: 1 (the German annex with its own rules) for a set of the
// type of "Deutschland" (18), else 0 (the recommended values).
int NAD_Set_Annex_Kind(const NadSetRecord* record);

// Loads user set n from %DRAM%\NADS\<n>.NAD (n not 0), else the installed set of the name from
// %DATA%\NAD\<name>.NAD; then the wind and snow values of the set's name, the EN 1991 table of
// its variant and the variant into the EN 1992 to EN 1999 parts. 1 when loaded; 0 when the folder variable
// is not set, the file cannot be opened or Read_NAD_File does not read it whole.
int Load_NAD_Set(int number, const char* name, NadSetRecord* record);

// Writes user set n (n > 0) through a temporary file in %DRAM%\NADS renamed over the old one,
// so that a failed write leaves the old set whole; without a record deletes the set's file.
// 0 on success; -1 when DRAM is not set, n is not positive or the file cannot be written,
// renamed or deleted.
int Write_User_NAD_Set(int number, const NadSetRecord* record);

// Once per user data folder: creates %DRAM%\NADS and converts the entries of the old list
// %DRAM%\NADs-EC2.DEF into 1.NAD, 2.NAD, ... in their order, numbered without gaps (an entry
// that cannot be written takes no number). Does nothing when the folder exists. Errors (1 DRAM
// not set, 2 folder not created, 3 folder missing afterwards) go to standard output.
void Safeguard_Proper_Version(void);
