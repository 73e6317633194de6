// Water-tightness check of a rectangular slab or wall strip: the height of the compression zone
// under N and M against a required height, with an optional uncracked pre-check, and in design
// mode the layers raised until the height is reached. No state; one solver context per call.
// Called by the generation-15 water-tightness kind per point.
// Lengths cm (x in mm), areas cm², forces kN, moments kNm, strains per mille.
#pragma once

#include <cstdint>

struct Material_Set;

struct TightnessRecord {
    double N, M;
    double b, h;
    double d1_top, d1_bot;
    const Material_Set* design_section;
    int32_t mode;            // 0 check, 1 design for the minimum compression zone
    int32_t uncracked_check; // 1 with mode 1 and pre_check_on: the uncracked pre-check
    int32_t symmetric;
    int32_t design;          // 0 no raising, 1 raise, 2 one raising step
    int32_t allow_no_zone;
    int32_t pre_check_on;
    double x_min; // mm; 0 = no requirement
    double u_I;   // pre-check value (2.0 when it did not run)
    double k_I;
    double A_s1, A_s2; // bottom and top layer; -1 failure, -2 no design found
    double x;          // mm; -1 when nothing acts
    double x_0;        // mm, first pass
    double eps_2, eps_1; // bottom and top edge of the last pass
};

TightnessRecord* Reset_Tightness_Record(TightnessRecord* record);

// true when the requirement is not met or the check failed (A_s1 -1 or -2), else false.
bool WaterTightnessCheck(TightnessRecord* record);
