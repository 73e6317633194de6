// Minimum reinforcement of the generation-15 force sets: the flexural, column and wall rules of
// the codes on the two layers of a designed set, the old-code minimum, the selection of the
// cracking-moment sets, the per-face envelope with its flags and, after all sets, the merge of
// the cracking-moment sets and the transverse fraction. No state. Called by the ultimate-limit
// design of the generation-15 sets.
#pragma once

#include "stbnch/gen15/calc15rec.h"

struct NadEc2Params;

struct Calc15_Set_Forces {
    double N, M;   // the set's own forces, without factor
    double Nd, Md; // design forces of the last pass
    int direction; // 1 or 2
    int cracking;  // a cracking-moment set
    double ratioBound; // the solver's ratio bound (old code), percent
};

// The rules on layers 1 and 2 (places 7 and 8) of the set's result, writing places 9 to 12
// and the flags 0x4 and 0x200000. The variant is the minimum-reinforcement variant.
void Apply_Calc15_Minimum(const Calc15_Record* d, int variant, const Calc15_Set_Forces& f,
                          Force_Set_Result* r);

// A set without forces, which the design passes over: a wall takes its minimum all the same
// (the codes ask it of every wall, loaded or not), raising the set's layers from 0 and the
// faces of its direction. False, and nothing written, where no wall rule applies to the set.
bool Apply_Calc15_Unloaded_Wall_Minimum(Calc15_Record* d, int variant, int direction,
                                        Force_Set_Result* r);

// Flexural, column and wall minimum areas (cm², whole section; the column and wall rules give
// the sum of both layers). Exposed for the design and its tests.
// Nominal strength of a concrete class by class index: B15-B55, C12/15-C100/115, the Austrian
// classes; 0 for the free class.
double Concrete_Class_Strength(int cls);
// Factor of the Austrian flexural minimum for classes above 40: the line through (40, 1.0) and
// (60, 1.3) at fck, never below 1.0.
double Austrian_Class_Factor(const Concrete_Material& c);
double Calc15_Flexural_Minimum(const Calc15_Record* d, double depth, double Md);
// The ratio of the flexural minimum of EN 1992-1-1 9.2.1.1(1) with the annex's factor x and
// bound: max(x f_ctm / f_yk, bound) (the characteristic yield strength, as the clause and the
// annex value name it). Area points, uniaxial and biaxial members.
double En_Flexural_Minimum_Ratio(const NadEc2Params& annex, double fctm, double fyk);
double Calc15_Column_Minimum(const Calc15_Record* d, double N, double fyd);
double Calc15_Wall_Minimum(const Calc15_Record* d, double N);
// The horizontal minimum of a wall across its minimum's direction: EN 1992 with the annex's
// standard rules max(0.001 Ac, 25 % of the vertical minimum); 0 for the codes whose horizontal
// share is the transverse fraction of the design (DIN 1045-1, the German annex, the others).
double Calc15_Wall_Horizontal_Minimum(const Calc15_Record* d, double N);

// Once, before the first cracking-moment set is designed: which cracking sets the ordinary sets
// need. Returns the new set count (member kinds drop the unneeded sets; plates and shells keep
// them with moment 0).
int Select_Calc15_Cracking_Sets(Calc15_Record* d, int variant, int n_a, int n_b, int crackingFirst);

// Envelope and flags of an ordinary designed set: raises the faces of its direction, sets 0x8
// when the ratio of the accepted design is above the maximum and 0x20 when the compression layer
// needs more.
void Calc15_Set_Envelope(Calc15_Record* d, const Calc15_Set_Forces& f, double ratio,
                         Force_Set_Result* r);

// After all sets: the cracking-moment sets from crackingFirst to count - 1 into the envelope,
// then the transverse fraction of area sections.
void Merge_Calc15_Envelope(Calc15_Record* d, int crackingFirst, int count);
