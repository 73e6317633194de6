// Section and material texts of timber members in the member list: shape and dimensions, a
// notch, fire exposure with the eccentricity of the normal force, the section values and the
// material line of the three timber codes. Also the point records of a timber member as the
// point-parameter hook delivers them. State: the four axis symbols of the texts.
#pragma once

#include <cstdint>
#include <cstdio>

// Point record: section type (-1 and below general, 1 rectangle, 2 T-beam, 3 I, 4 circle, 99
// cross-section program), timber type and moisture state of DIN 1052 (1988).
struct Timber_Member {
    int32_t sectionType, timberType, moisture;
};

// One code's block of the timber options (DIN 1052-2008 or EN 1995); switches non-zero = on.
struct Timber_Code_Block {
    float check, fire, bucklingY, bucklingZ, lateral;
    float deflection[2];    // DIN 1052-2008: rare, quasi-permanent combination; EN 1995: [0]
    float classCode;
    float km, gammaEMod;
    float fmyk, fmzk, ft0k, fc0k, fvk;
    float kc[4];            // cold k_c,y, k_c,z, k_crit,y, k_crit,z
    float kcFire[4];        // the same in fire
    float exposure, depth;  // fire exposure kind and charring depth (cm)
    float Lvm, Lvn;         // comparison lengths (m)
    float divM[3], divN[3]; // divisors: instantaneous, final, net final
    float precamberMode, precamber;  // precamber in cm
};

// Prepared fire section of EN 1995 (one per fire method); the stability factors are read for
// the reduced cross-section only.
struct Timber_Fire_Section {
    float kc[4];
    float d, b, ey, ez;
    float fmyd, fmzd, ft0d, fc0d;
};

// Timber options of a point, single precision as the point parameters hold them.
struct Timber_Options {
    float dims[13];         // section dimensions of the shape
    float newer;            // design to DIN 1052-2008 and EN 1995
    float notchSide, notchDepth;
    float bending, shear, omegaSwitch, omega;  // DIN 1052 (1988)
    Timber_Code_Block din, en;
    float kh[3], kcr[2], kshape;               // EN 1995 k_h,y, k_h,z, k_h,t, k_cr,1, k_cr,2, k_shape
    float fireVariant;
    Timber_Fire_Section fire[2];               // reduced properties, reduced cross-section
};

extern "C" {
// The records of a point through the point-parameter hook; 0 when the hook delivers none.
int Read_Timber_Point(int point, Timber_Member* member, Timber_Options* options);

// Axis symbols: first axis, second axis, deflection directions m and n.
const char* Timber_Axis_Symbol(int which);
void Set_Timber_Axis_Symbols(const char* first, const char* second, const char* m, const char* n);
// 0xC1, 0xD3, "m", "n".
void Reset_Timber_Axis_Symbols(void);

// Each prints into the member list with the check indent; 0 when the list is closed. dims: the
// 13 section dimensions of the shape (cm).
int Timber_Section_Values_Text(int32_t sectionType, const float* dims, int biaxial);
int Timber_Section_Text(int32_t sectionType, const float* dims, int biaxial, int notchSide, double notchDepth,
                        int exposure, int method, double depth);
int Timber_Section_Text_Plain(const Timber_Member* member, const Timber_Options* options, int biaxial);
int Timber_Section_Text_Notched(const Timber_Member* member, const Timber_Options* options, int biaxial);
int Timber_Material_Text_Of(const Timber_Member* member, const Timber_Options* options, int biaxial);
int Timber_Material_Text_Codes_Of(const Timber_Member* member, const Timber_Options* options, int biaxial);
// The same for a design point read through the hook.
int Timber_Material_Text(int point, int biaxial);
int Timber_Material_Text_Codes(int point, int biaxial);
}
