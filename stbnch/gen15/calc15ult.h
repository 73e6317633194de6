// Ultimate-limit design of the generation-15 force sets: the section idealised for the strain
// solver (section values, bars, cracking-moment sets) and every force set designed by the
// limit design with an iterated safety factor, checked for the safety of its given bars, or
// designed by raising the given bars; with the minimum rules, the per-face envelope and the
// classification of each set. State: the file-level statics shared with the generation-15
// entry (bars, force and strain-limit vectors, minimum per face, unreinforced flag). Called by
// the generation-15 engine, once per section.
#pragma once

#include "stbnch/gen15/calc15rec.h"
#include "stbnch/strain/strainctx.h"

// Flag bits of a set's result (first integer), and of its second flag word.
enum : int32_t {
    C15_XD_LIMIT = 0x1,
    C15_SMALL_ECCENTRICITY = 0x2,
    C15_MIN_RAISED = 0x4,
    C15_RATIO_EXCEEDED = 0x8,
    C15_OWN_FACTOR = 0x10,
    C15_COMPRESSION_LAYER = 0x20,
    C15_FAILED = 0x40,
    C15_NEUTRAL_BEYOND_CENTROID = 0x80,
    C15_SAFETY_LOW = 0x200,
    C15_EQUAL_LAYERS = 0x400,
    C15_NOT_CONVERGED = 0x800,
    C15_NO_LIMIT_DESIGN = 0x80000,
    C15_CENTRIC_LIMIT = 0x100000,
    C15_COLUMN_WALL_RAISED = 0x200000,
    C15_COMPRESSED_LEVER = 0x400000,
    C15_COMPRESSION_MEMBER = 0x4000000,
    C15_TENSION_SMALL_ECC = 0x20000000,
    C15_CIRCLE_ZONE = 0x40000000,
    C15_SECOND_ECCENTRICITY = 0x800, // second flag word
    C15_SECOND_MIN_ECC = 0x2000,     // second flag word
    C15_FLANGE_STRUT_EXCEEDED = 0x4000, // second flag word: a flange connection beyond its strut
};

// Places of a set's result written by the design (index into d1, place - 1).
enum {
    R15_FACTOR = 0, R15_EDGE_MIN = 1, R15_BAR_MAX = 2, R15_BAR_MIN = 3, R15_EDGE_MAX = 4,
    R15_AXIS_SIDE = 5, R15_LAYER_1 = 6, R15_LAYER_2 = 7, R15_DESIGN_1 = 8, R15_DESIGN_2 = 9,
    R15_MIN_1 = 10, R15_MIN_2 = 11, R15_RATIO = 12, R15_LEVER = 13, R15_DEPTH = 14,
    R15_SAFETY = 15, R15_ZONE_WIDTH = 27, R15_LEVER_DISTANCE = 34
};

const int CALC15_MAX_BARS = 64;

struct Calc15_Statics {
    double barDepth[CALC15_MAX_BARS]; // m, in the solver's section frame
    double barArea[CALC15_MAX_BARS];  // m²
    int32_t barCount;
    int32_t outerFirst;  // index of the first bar of the outer ring
    double outerFactor;  // share of one outer bar (1, circles 1/32)
    double innerDivisor; // divisor of the second layer (1, circles 32)
    double forces[4];       // N, M, 0, the set's factor
    double strainLimits[4]; // the section's three limits, then 2.0
    double minFace[4];      // minimum reinforcement per face, cm²
    int32_t unreinforced;   // the section is designed without reinforcement
    double savedFace[4], currentFace[4];
};
Calc15_Statics& Calc15_Statics_Record(void);

// Section values into the record (I in cm⁴ x 1e-4, centroid depth in cm) and the solver's
// lever-arm centre, the bars of direction 1 (circles: rings of the two layers), the strain-limit
// vector, and for the minimum-reinforcement variants 1 and 2 the cracking-moment sets over the
// last n_b sets. Returns the index of the first cracking-moment set, or -1 without them.
int Idealise_Calc15_Section(Calc15_Record* d, StrainSolverContext* ctx, Calc15_Statics* st,
                            int variant, int n_b);

// The bars of a circle or ring for the layer areas A1 (outer ring) and A2 (inner ring), m²: 32
// bars of A1/32 on the outer bar circle and, when A2 is given and not larger than A1, 32 A2/A1
// bars (at most 32) of the inner ring placed first (st->outerFirst the index of the outer ring).
void Place_Circle_Bars(const Calc15_Record* d, const StrainSolverContext* ctx, Calc15_Statics* st, double A1,
                       double A2);

// Limit design (mode 0) or safety check (mode 1) of every force set, with the minimum rules
// and the envelope; a kind outside 0 to 7 marks every set as failed. The variant is the minimum-reinforcement variant, crackingFirst the index
// of Idealise_Calc15_Section. Mode 1 stores the smallest safety factor. 0 done, 1 a mode-1
// section without sets.
int Design_Calc15_Sets(Calc15_Record* d, StrainSolverContext* ctx, Calc15_Statics* st,
                       int variant, int n_a, int n_b, int crackingFirst);

// The minimum-eccentricity moment of a compression set: e_min = h/30, at least 2 cm (h in cm),
// applied when |M/N| is below it; it has the sign of M (positive for M = 0). 0 when none applies.
double Minimum_Eccentricity_Moment(double h, double N, double M);
