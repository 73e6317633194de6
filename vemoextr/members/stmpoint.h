// Check point of a steel or aluminium member as the member check type keeps it and hands it
// over through the point-parameter hook: the point record (section kind, grade, number of
// profile parameters, section type, interaction type), the section data (profile name with its
// rotation mark) and the point parameters (shape or general-section values, interaction values,
// check options, section-info word and thin-walled section block, buckling lengths, fire
// factors). Layout of the three buffers, its reader and writer, the point's section build.
// No state. Called by the steel member check, its texts and the member check type.
#pragma once

#include "vemoextr/members/steelflags.h"

#include <cstdint>

// The record's buffers: ten words, 230 reals, a 40-byte name field.
enum { MEMBER_POINT_WORDS = 10, MEMBER_POINT_REALS = 230, MEMBER_POINT_NAME = 40 };

// Words of the point record.
enum {
    MPW_KIND = 0,        // 2, 5, 6 and 8 carry a steel section
    MPW_GRADE = 1,
    MPW_PROFILE_PARAMS = 2, // > 0: a profile of the profile library
    MPW_SECTION_TYPE = 3,   // < 0 general section, 99 user-defined
    MPW_INTERACTION = 4,
    MPW_MATRICES = 6        // the member check type's transformation matrices
};

// Reals of the point parameters. The option words and the section-info word are kept bit for
// bit in their real slots.
enum {
    MPR_DIMS = 0,          // 10: shape dimensions (cm), or A (m²), I (m⁴), W_o, W_u (m³)
    MPR_INTERACTION = 10,  // 6: interaction values (m², m, m³; design value kN/m²)
    MPR_OPTIONS = 16,      // 4 words: method, b/t, elastic, further (DIN low, EN high half)
    MPR_SECTION_INFO = 20, // word
    MPR_BLOCK = 21,        // 16: thin-walled section block (cm) and alpha_pl,y, alpha_pl,z
    MPR_BUCKLING = 40,     // 4: beta and L (m) in, beta and L out of the plane
    MPR_FIRE = 44,         // 3: k_y,theta, k_E,theta, temperature (°C)
    MPR_AXIS_ANGLE = 85    // the member check type's angle of the section axes
};

// Places in the thin-walled section block: reference point, centres of upper flange, web and
// lower flange, the three plates' width and thickness (the web's width its height), the
// plastic shape factors.
enum {
    TWB_YR = 0, TWB_ZR, TWB_YO, TWB_ZO, TWB_YS, TWB_ZS, TWB_YU, TWB_ZU,
    TWB_BO, TWB_TO, TWB_HS, TWB_TS, TWB_BU, TWB_TU, TWB_ALPHA_Y, TWB_ALPHA_Z, TWB_COUNT
};

struct Member_Point {
    int32_t kind, grade, profileParams, sectionType, interactionType;
    float dims[10];
    double interaction[6];
    int32_t options[4]; // method, b/t, elastic, further
    int32_t sectionInfo;
    double block[TWB_COUNT];
    double beta[2], L[2];
    double kyFire, kEFire, Tfire;
    char nameField[MEMBER_POINT_NAME]; // rotation mark '-' in byte 0, the name from byte 4
    char profile[MEMBER_POINT_NAME];   // the name, '-' first for a rotated profile
};

extern "C" {
// 1 after decoding the three buffers (none of them missing).
int Decode_Member_Point(const int32_t* words, const float* reals, const char* name, Member_Point* out);
void Encode_Member_Point(const Member_Point* p, int32_t* words, float* reals, char* name);
// Through the hook of the running check type; 0 without a hook or record.
int Read_Member_Point(int point, Member_Point* out);
// Profile name into both name forms of the point.
void Set_Member_Point_Profile(Member_Point* p, const char* name, int rotated);
int Member_Point_Rotated(const Member_Point* p);
// What the check-flags composition reads of the point.
Steel_Check_Point Member_Check_Point(const Member_Point* p);
// Builds the point's thin-walled section as the current section with the section-build mode
// and the check type's build targets: 0 or less when built, positive when not.
int Build_Member_Section(const Member_Point* p, int threeD);
// A value of the current profile section (a place of the profile record), 0 for none.
double Profile_Section_Value(int which);
// The product thickness that governs the yield strength of the point's section (mm), the section
// built as the current one: the largest plate thickness; a round bar's diameter, a tube's wall,
// a flat bar's thickness.
double Member_Section_Thickness(const Member_Point* p);
}
