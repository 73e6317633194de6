// EN 1996 part of a national-annex set: the partial factors of masonry with their two default
// sets, the body of the "#EC6" block (version 1), comparison and copy. No state; called by the
// set-file reader and writer, the conversion of the old set list, the masonry sheet and report.
#pragma once

#include <cstdio>

struct EC6_Record {
    int variant;
    double gamma_m_persistent;   // ultimate limit state, persistent and transient (2.4.3)
    double gamma_m_accidental;
    double gamma_m_seismic;
    double gamma_m_serviceability; // 2.4.4
};

void Init_EC6_Record(EC6_Record* record);
EC6_Record* Init_EC6_Record_Variant(EC6_Record* record);
void Set_EC6_Variant(EC6_Record* record, int variant);

// Version, variant word and the four factors; the last write result, 0 without file or record.
int Write_EC6_Block(FILE* file, const EC6_Record* record);

// From the current position: version, variant word and, from version 1 on, the four factors.
// What a version-0 or broken block does not carry keeps its default. 0 when read as its version
// asks, 1 when a number is missing or broken.
int Read_EC6_Block(FILE* file, EC6_Record* record);

// 1 when both are given, the variant words agree and every factor within 0.0001.
int EC6_Records_Equal(const EC6_Record* a, const EC6_Record* b);
void Copy_EC6_Record(EC6_Record* target, const EC6_Record* source);
