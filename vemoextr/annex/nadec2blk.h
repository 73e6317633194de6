// Body of the "#EC2" block of a national-annex set file, also used after each "#NAD" entry of
// the EN 1992 set list and in the component snapshot: the writer (format version 20, 30
// lines) and the reader of every version from 0 to 20. No state; called by the set-file
// reader and writer.
#pragma once

#include "vemoextr/annex/nadec2.h"

#include <cstdio>

// Writes lines 1 to 30; nothing when either is missing.
void Write_EC2_Block(FILE* file, const NadEc2Params* record);

// Reads a body from the current position (behind the "#EC2" line). On success: the number of
// switches outside their ranges (0 or more), the record completed for older versions and
// holding the block's version. 0 when either is missing (record untouched). -1 when the body
// ends early or holds a word that is not a number where one is needed: the record then holds
// the whole standard set.
int Read_EC2_Block(FILE* file, NadEc2Params* record);
