// EN 1993 part of a national-annex set: the EN 1993-1-1/-1-2 record and the EN 1993-1-8/-1-5/
// -1-9/-6 record with their two default sets, their text blocks (written as version 5, read from
// every older version), comparison and copy, and the part record that frames both inside the
// "#EC3" block of a set file and of the old set list. State: none; the applicability of the
// rows lives with the sheets and reports. Called by the set-file reader and writer and the
// conversion of the old set list.
#pragma once

#include <cstdio>

struct EC3_1_Record {
    int version;             // block version read; 5 after the defaults
    double gamma_m0;         // cross-section resistance, persistent and transient
    double gamma_m1;         // member instability
    double gamma_m2;         // fracture in tension
    double gamma_m0_acc;     // the same three, accidental situation
    double gamma_m1_acc;
    double gamma_m2_acc;
    int apply_f;             // 1: modification factor f of chi_LT in the general case
    double gamma_m_fi;       // fire
    double lambda_lt0;       // lambda-bar LT,0 of (6.57)
    double beta;             // beta of (6.57)
    int f_given;             // 1: f below is given, 0: calculated
    double f;
    int kc_from_table;       // 1: kc from Table 6.6, 0: kc below
    double kc;
    double e0_elastic[5];    // L/e0 for the curves a0, a, b, c, d, elastic analysis
    double e0_plastic[5];    // the same, plastic analysis
};

struct EC3_8_Record {
    int version;             // block version read; 5 after the defaults
    double gamma_m3;         // slip resistance, category C, ultimate limit state
    double gamma_m4;         // injection bolts
    double gamma_m5;         // joints in hollow-section lattice girders
    double gamma_m6_ser;     // pins, serviceability
    double gamma_m7;         // preload of high-strength bolts
    double gamma_m3_ser;     // slip resistance, category B, serviceability
    int shear_lag_note;      // note 2 or 3 of EN 1993-1-5 3.1(1)
    double eta;              // shear buckling
    double gamma_mf_tolerant_low;
    double gamma_mf_safe_low;
    double gamma_mf_tolerant_high;
    double gamma_mf_safe_high;
    double gamma_m_ser;      // crane runways, elastic behaviour at serviceability
    double gamma_mu;         // anchors
};

struct EC3_Record {
    int variant; // the set's variant word; not written
    EC3_1_Record ec3_1;
    EC3_8_Record ec3_8;
};

void Init_EC3_1_Record(EC3_1_Record* record);
EC3_1_Record* Init_EC3_1_Record_Variant(EC3_1_Record* record);
void Init_EC3_8_Record(EC3_8_Record* record);
EC3_8_Record* Init_EC3_8_Record_Variant(EC3_8_Record* record);

// Blocks of version 5; nothing without file or record.
void Write_EC3_1_Block(FILE* file, const EC3_1_Record* record);
void Write_EC3_8_Block(FILE* file, const EC3_8_Record* record);

// From the current position; the record first takes its defaults. 0 read, 1 failed: the
// values read so far stay, the rest keeps the defaults. EC3-1 keeps the version read also on
// failure, EC3-8 holds version 0 after a failure.
int Read_EC3_1_Block(FILE* file, EC3_1_Record* record);
int Read_EC3_8_Block(FILE* file, EC3_8_Record* record);

// 1 when the records differ (reals by more than 0.0001). EC3-1: records of version 1 or less
// are equal. EC3-8: a missing record differs, version 0 or less is equal.
int EC3_1_Records_Differ(const EC3_1_Record* a, const EC3_1_Record* b);
int EC3_8_Records_Differ(const EC3_8_Record* a, const EC3_8_Record* b);

// Every field but the version; nothing when either is missing.
void Copy_EC3_1_Record(EC3_1_Record* target, const EC3_1_Record* source);
void Copy_EC3_8_Record(EC3_8_Record* target, const EC3_8_Record* source);

// Variant word 0 with the first default sets, or 1 with the second.
void Init_EC3_Record(EC3_Record* record);
void Init_EC3_Record_Variant(EC3_Record* record);
void Set_EC3_Variant(EC3_Record* record, int variant);

// " EC3-1 Parameter", the EC3-1 block, " EC3-8 Parameter", the EC3-8 block.
void Write_EC3_Block(FILE* file, const EC3_Record* record);

// mode 1: the body of a "#EC3" block; mode 0: an entry of the old set list, which holds either
// " EC3 Parameter" with the variant word and both blocks, or " EC3-8 Parameter" with the
// variant word, an EC3-1 block and the six joint factors. Both records take their defaults
// (variant word and versions 0) first. 0 when read; non-zero when a key is missing before the
// next "#NAD" or a block is broken (what was read stays).
int Read_EC3_Block(FILE* file, EC3_Record* record, int mode);

// 1 when the variant words or either steel record differ.
int EC3_Records_Differ(const EC3_Record* a, const EC3_Record* b);
// Both steel records; the variant word stays.
void Copy_EC3_Record(EC3_Record* target, const EC3_Record* source);
