// The two words every steel and aluminium check starts from: the material word (standard and the
// parts of the check a verification switches off) and the check-flags word (which single checks
// run for a member point), with the fall-backs between the methods; the grade lookups by
// material type; and the small process-wide state the steel checks share (section-build mode,
// the constant C of the aluminium comparison stress, the symbol switch, result collection).
#pragma once

#include <cstdint>

struct PLO_Line_List;
struct TSV_Line_List;

// The shared result slots: line results of the strain iteration and of the extended
// partial-internal-forces method (none until a method filled them).
struct Steel_Collected_Results {
    PLO_Line_List* strain;
    TSV_Line_List* extended;
};

struct Nwdata;

enum : int32_t {
    STEEL_MAT_DIN = 0,
    STEEL_MAT_EN1993 = 1,
    STEEL_MAT_EN1999 = 2,
    STEEL_MAT_TYPE_MASK = 0xffff,
    STEEL_MAT_MEMBER_CHECK = 0x10000,
    STEEL_MAT_NO_SECTION = 0x20000,
    STEEL_MAT_NO_BUCKLING = 0x40000,
    STEEL_MAT_FIRE = 0x10000 // in the second word
};

enum : int32_t {
    SCF_PLASTIC = 0x1,
    SCF_SIGMA = 0x4,
    SCF_TAU = 0x8,
    SCF_MISES = 0x10,
    SCF_EL747 = 0x20,
    SCF_EL749 = 0x40,
    SCF_EL750 = 0x80,
    SCF_COMPRESSION = 0x100,
    SCF_TENSION = 0x200,
    SCF_FIRE = 0x400,
    SCF_BT = 0x1000,
    SCF_BUCKLE_IN = 0x10000,
    SCF_BUCKLE_OUT = 0x20000,
    SCF_BUCKLE_MORE = 0x40000,
    SCF_TSV = 0x100000,
    SCF_NO_LIMIT = 0x200000,
    SCF_STRAIN = 0x400000,
    SCF_TSV_EXT = 0x1000000,
    SCF_ELASTIC_DIN = 0x3fc,
    SCF_ELASTIC_EN = 0x10,
    SCF_LOCAL_SET = 0x31c
};

// The two material words of a verification.
struct Steel_Material_Words {
    int32_t material;
    int32_t second; // STEEL_MAT_FIRE for the fire verification
};

// What the composition reads of a member point: its record, section data and check parameters.
// The option values hold the DIN 18800 setting in the low and the EN setting in the high half.
struct Steel_Check_Point {
    int32_t sectionType;     // negative: general section; 99 user-defined
    int32_t grade;           // grade number
    int32_t profileParams;   // 0: no library profile
    int32_t interactionType; // 1..5
    int32_t method, bt, elastic, further;
    int32_t sectionInfo;     // low 4 bits the class, bit 24 a thin-walled section exists
    const char* profile;     // profile name, "-" first for a rotated profile
};

// SECTION_INFO_TURNED: the block's plates lie in the profile's own axes, a quarter turn from
// the member's (a rotated profile modelled about its own strong axis).
enum : int32_t {
    SECTION_INFO_CLASS_MASK = 0xf,
    SECTION_INFO_VALID = 0x1000000,
    SECTION_INFO_TURNED = 0x2000000,
    SECTION_BUILD_UNSET = 4096
};

extern "C" {
// Material word of a verification: kind, number of option values and the values.
int32_t Steel_Check_Material(int32_t kind, int32_t n, const double* options);
// Both words; the second carries STEEL_MAT_FIRE for kind 214.
Steel_Material_Words Steel_Check_Flags(int32_t kind, int32_t n, const double* options);
// The same from a verification-data record (its kind and option words); 0 and no fire word
// without a record.
int32_t Steel_Check_Material_Of(const Nwdata* data);
Steel_Material_Words Steel_Check_Flags_Of(const Nwdata* data);
int32_t Compose_Steel_Check_Flags(const Steel_Material_Words* words, const Steel_Check_Point* point, int threeD);

int32_t Material_Grade_Code(const int32_t* material, int32_t grade);
int32_t Material_Grade_Code_Of_Type(int32_t type, int32_t grade);
double Material_Fy(const int32_t* material, int32_t code, double t);
// The largest product thickness (mm) the steel grade's yield strengths hold for; 0 where no
// bound applies (aluminium, no material word, a grade without one).
double Material_Largest_Thickness(const int32_t* material, int32_t code);
double Material_Moduli(const int32_t* material, int32_t code, double* G);
const char* Material_Grade_Name(const int32_t* material, int32_t code);

int32_t Get_Section_Build_Mode(int32_t sectionType, int threeD);
int32_t Set_Section_Build_Mode(int32_t mode);
int32_t Section_Build_Mode(void);
double Get_Alu_C(void);
double Set_Alu_C(double c);
int32_t Set_Symbol_Switch(int32_t word);
int32_t Symbol_Switch(void);
// Collecting: the member check keeps the line results of its last strain iteration and of its
// last extended partial-internal-forces method in the two shared slots, where the caller reads
// them after the check (the prints and the node results of both methods take such a line
// list); every member check empties them first, their storage is reused. Switching the
// collection off frees them.
int32_t Set_Collect_Results(int32_t flag);
int32_t Collect_Results(void);
// The two shared result slots while collecting, else none.
Steel_Collected_Results* Collected_Results(void);
void Clear_Collected_Results(void);

double* Scale_Forces(double* forces, double factor);
}
