// The vocabulary of line graphics and curves: every curve key with the quantity numbers it is
// used with (simple curves) or its minimum/maximum sub-curves (composites), its style flags
// and lower range bound; every plot key with its titles and the curve keys its lists use.
// State: constant tables. Called by the registry's plot and limit-line rows and the
// line-graphic and limit-line displays.
#pragma once

#include <cstdint>

enum : uint32_t {
    Curve_Style_Base = 0x1F,         // in every curve
    Curve_Style_Range = 0x400000,    // widen the value range to at least [lower, upper]
    Curve_Style_Composite = 0x40000000,
};

struct CurveKey {
    const char* key;
    int32_t firstNumber;  // into Curve_Numbers; simple curves only
    int32_t numberCount;
    int32_t pairs;        // composites: the sub-curve pairs it joins (1 when named below)
    const char* minimum;  // composites of one named pair: the sub-curve keys
    const char* maximum;
    uint32_t flags[3];  // the style flags its records carry
    int32_t flagCount;
    float lower;  // the upper bound is 0.01 in every curve
};

struct PlotKey {
    const char* key;
    const char* titles[3];  // the first, then the others rows carry (none when fewer)
    int32_t models;  // 1 shell, 2 plate, 4 wall
    int32_t minCurves, maxCurves;
    int32_t firstCurve;  // into Plot_Curve_Keys
    int32_t curveCount;
};

extern const int32_t Curve_Numbers[];
extern const CurveKey Curve_Keys[];  // ascending keys
extern const int32_t Curve_Key_Count;
extern const char* const Plot_Curve_Keys[];
extern const PlotKey Plot_Keys[];
extern const int32_t Plot_Key_Count;

inline constexpr float Curve_Upper_Bound = 0.01f;

// The curve of a key; none when no curve has it.
const CurveKey* Find_Curve_Key(const char* key);
inline bool Curve_Is_Composite(const CurveKey* c) { return c && c->pairs > 0; }
