// Check-data preparation of the generation-21 member section check: clears the results of the
// previous section, brings the reinforcing steels to one material per reinforcement group, sets
// the group index ranges, derives the partial factors, creep and shrinkage of the newer codes,
// turns the layers into fixed or designable reinforcement (seed areas, the unreinforced switch),
// adds the robustness sets, and validates the serviceability, fatigue and fire options against
// the code and the steel; each problem is one message line.
// State: writes the engine's seed areas and unreinforced switch (layerstep.h).
// Units: record lengths cm, areas cm² (layer m² copies), ages days, RH %.
#pragma once

#include "stbnch/gen21/calc21.h"

#include <cstdio>

// 0 when the data are usable, 1 otherwise (messages into messages when given; the changes are
// made in any case). A failure after the steel assignment drops the trailing empty force sets.
int Prepare_Member_Check(Calc21_Record* record, FILE* messages);

// Drying perimeter (cm) of the section for the notional size: given section 2/15 of Ac (cm²),
// T-beam 2 (h + bf), I-beam the outline 2 (bf + bu + h - b), otherwise 2 (b + h).
double Drying_Perimeter_21(const Calc21_Record* record, double Ac);
// Gross concrete area of the section, m²: the stored value when there is one, else from the
// dimensions of a rectangle, T-beam or I-beam (0 for a given section without a value).
double Gross_Area_21(const Calc21_Record* record);
