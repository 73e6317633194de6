// Which national-annex rules the current application needs (the applicability flags of the
// EN 1993, EN 1995, EN 1996 and EN 1999 parts) and the print-list reports of those parts'
// parameters for a set. State: the flags of the last applicability run. Called by the
// parameter sheets and the report of the active set.
#pragma once

#include "vemoextr/annex/nadec3.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadec6.h"
#include "vemoextr/annex/nadec9.h"

#include <cstdio>

// EN 1993 rule positions.
enum {
    EC3_PARTIAL_FACTORS,
    EC3_GAMMA_M2,
    EC3_JOINT_ROWS,
    EC3_JOINTS,
    EC3_ACCIDENTAL,
    EC3_LATERAL_TORSIONAL,
    EC3_PLATE_BUCKLING,
    EC3_FATIGUE,
    EC3_CRANE_RUNWAYS,
    EC3_FIRE,
    EC3_IMPERFECTIONS,
    EC3_FLAGS
};

// EN 1995 groups.
enum {
    EC5_FRAME_PROGRAMS,
    EC5_MATERIAL_FACTORS,
    EC5_MODIFICATION,
    EC5_DEFORMATION,
    EC5_DEFLECTION_LIMITS,
    EC5_CRACK_FACTOR,
    EC5_THIRD_CHECK,
    EC5_MAIN_GROUP,
    EC5_TORSION,
    EC5_FLAGS
};

// Each sets and answers its flags (1 = the rows are shown).
const int* EC3_Applicability(void);
const int* EC5_Applicability(void);
const int* EC6_Applicability(void); // limit state, accidental and seismic situations
const int* EC9_Applicability(void); // partial factors, gamma M2, joints

// Reports of one set's part into an output-list file; nothing without file or record.
void Report_EC3_1(FILE* file, const char* set_name, const EC3_1_Record* record);
void Report_EC3_8_Joints(FILE* file, const char* set_name, const EC3_8_Record* record);
void Report_EC3_8_Plates(FILE* file, const char* set_name, const EC3_8_Record* record);
void Report_EC3_8_Fatigue(FILE* file, const char* set_name, const EC3_8_Record* record);
void Report_EC3_8_Cranes(FILE* file, const char* set_name, const EC3_8_Record* record);
// The title block and the five reports above.
void Report_EC3_Of_Set(FILE* file, const char* set_name, const EC3_Record* record);
void Report_EC5_Of_Set(FILE* file, const char* set_name, const EC5_Record* record);
void Report_EC6_Of_Set(FILE* file, const char* set_name, const EC6_Record* record);
void Report_EC9_Of_Set(FILE* file, const char* set_name, const EC9_Record* record);

// The same reports of the active set (its name and part from the set registry).
void Report_EC3(FILE* file);
void Report_EC5(FILE* file);
void Report_EC6(FILE* file);
void Report_EC9(FILE* file);
