// EN 1999 part of a national-annex set: the partial factors of aluminium structures and the
// constant C, their defaults, the body of the "#EC9" block (written as version 5, read from
// versions 1 to 5), comparison and copy. No state; called by the set-file reader and writer,
// the conversion of the old set list, the aluminium sheet and report.
#pragma once

#include <cstdio>

struct EC9_Record {
    int variant;
    int version;         // block version read; 5 after the defaults
    double gamma_m0;     // cross-section failure
    double gamma_m1;     // instability
    double gamma_m2;     // fracture in tension
    double gamma_mp;     // pin joints
    double gamma_mw;     // welded joints
    double gamma_ms_ser; // slip resistance, serviceability
    double gamma_ms_ult; // slip resistance, ultimate
    double gamma_ma;     // adhesive joints
    double gamma_mp_ser; // pins, serviceability
    double c;            // constant C of the cross-section resistance
};

void Init_EC9_Record(EC9_Record* record);
EC9_Record* Init_EC9_Record_Variant(EC9_Record* record);
void Set_EC9_Variant(EC9_Record* record, int variant);

// The last write result; 0 without file or record.
int Write_EC9_Block(FILE* file, const EC9_Record* record);

// Defaults first, then what the block's version carries. 0 when read as its version asks
// (also for a version of 0 or less, which carries no factors), 1 when a number is missing or
// broken (what was read stays).
int Read_EC9_Block(FILE* file, EC9_Record* record);

// 1 when both are given, the variant words agree and every value within 0.0001.
int EC9_Records_Equal(const EC9_Record* a, const EC9_Record* b);
// Every field but the version.
void Copy_EC9_Record(EC9_Record* target, const EC9_Record* source);
