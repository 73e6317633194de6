// Fire and notch reductions of timber sections: the residual rectangle with its centroid shift
// and the mask of the charred sides, the fire strengths by the reduced-properties method
// (DIN 1052-2008 and EN 1995-1-2 4.2.3 coefficients), and the fire record of the member check.
// No state. Called by the timber texts and the timber design check.
#pragma once

#include <cstdint>

// Sides of a rectangle as notch sides and mask bits.
enum { TIMBER_SIDE_TOP = 1, TIMBER_SIDE_LEFT = 2, TIMBER_SIDE_BOTTOM = 4, TIMBER_SIDE_RIGHT = 8 };
// Exposure kind with the sides given one by one.
constexpr int TIMBER_FIRE_SIDES = 1000;

// Input of a fire check: shifts cm, reduced strengths MN/m², stability factors, side mask,
// section type (1 rectangle, 4 circle), dimensions cm (residual width and height first).
struct Timber_Fire_Record {
    double ey, ez;
    double fmy, fmz, fc, ft, fv;
    double kcy, kcz, kcrity, kcritz;
    int32_t mask;
    int32_t sectionType;
    double dims[6];
};

struct Timber_Design_Record;

extern "C" {
// Residual section of a notch and of charring; every output given only when wanted. Returns 1
// when the section is reduced.
int Timber_Residual_Section(int on, int notchSide, double notchDepth, int exposure, int method, double depth,
                            double top, double left, double bottom, double right, double* dWidth,
                            double* dHeight, double* shiftY, double* shiftZ, int32_t* mask);
// The same with the uniform depth of kinds 0 to 4 only.
int Timber_Residual_Section_Uniform(int on, int notchSide, double notchDepth, int exposure, int method, double depth,
                                    double* dWidth, double* dHeight, double* shiftY, double* shiftZ);
// Fire strengths (bending, compression, tension) of a section h x b (cm); 0 done, 1 a section
// dimension not positive, 2 a strength not positive (outputs then 0.0001 x the inputs).
int Timber_Fire_Strengths_2008(int method, int timberKind, int exposure, int32_t mask, double h, double b, double fm,
                               double fc, double ft, double* fmFi, double* fcFi, double* ftFi);
int Timber_Fire_Strengths_EC5(int method, int timberKind, int exposure, int32_t mask, double h, double b, double fm,
                              double fc, double ft, double* fmFi, double* fcFi, double* ftFi);
// Fire record of a design record for the section width x height; 1 when built.
int Build_Timber_Fire_Record(const Timber_Design_Record* design, int on, float width, float height,
                             Timber_Fire_Record* out);
}
