// Check cross-sections: the polygonal Querschnitt of a design section for the strain-state
// solver, built from a generation-15 check record (rectangle, T, I, circle, ring; cold or with the
// damaged depths of its faces), from a generation-21 member record (cold; rectangle, T, I with
// four reinforcement arrangements, or a given section) and, for the fire check, the hot section
// of a generation-21 rectangle with the hot steel values of its bars.
// State: the module arrays the builders fill for the engines and the section print list.
// Units: record lengths cm, the section in m; bar areas m², face reinforcement m²/m.
#pragma once

#include "stbnch/gen21/calc21.h"

#include <cstdio>

struct Calc15_Record;
struct Grid_Node;
struct Querschnitt;
struct Querschnittsgruppe;
struct Spannungsdehnungslinie;

// Per reinforcement group of the generation-15 section: its share of its layer's reinforcement.
extern double Check_Bar_Shares[128];
// Per reinforcement group of the hot generation-21 section: its layer's area (cm²) and the
// temperature of the group (degC).
extern double Hot_Bar_Areas[64];
extern double Hot_Bar_Temperatures[64];
// When set, the next successful generation-15 or hot build with flags bit 0 prints its section
// into this list, closes it and clears the handle.
extern FILE* Check_Section_Print_File;

// Groups of the cold generation-21 section: [0] the concrete, [k] the group of layer k.
struct Member_Group_List {
    int count; // reinforcement groups
    Querschnittsgruppe* groups[CALC21_LAYERS + 1];
};

// Generation 15. Reductions in cm (top, bottom, side); groups receives the number of
// reinforcement groups. None when the set holds not exactly one concrete, the kind is above 3,
// twice Circle_Bar_Count exceeds 127 or a law cannot be made.
Querschnitt* Build_Check_Querschnitt(const Calc15_Record* rec, const Material_Set* set, int concreteOption,
                                     double top, double bottom, double side, int steelOption, int* groups,
                                     int flags);

// Generation 21, cold. Takes the concrete line and one steel line per steel material (steelCount
// of them; the built section owns every line handed in, also the unused ones). Kind 4 returns the
// record's own section and leaves the lines and the list to the caller's group assignment. The
// layer areas below -1.19e-7 m² are completed from their cm² values. None (the section and the
// lines released) for a kind or arrangement that cannot be built or a missing line.
Querschnitt* Build_Member_Querschnitt(Calc21_Record* rec, Spannungsdehnungslinie* concrete,
                                      Spannungsdehnungslinie** steels, int steelCount,
                                      Member_Group_List* list);

// Generation 21, hot (rectangles). Reductions in cm at the +y side, the -y side, the upper and
// the lower face. Mode 1 splits face reinforcement into ten bars per face and needs the grid;
// arrangement 2 rewrites the set's steel materials with the hot values of the grid's
// temperatures. None, with the set as it was, when it cannot be built.
Querschnitt* Build_Hot_Querschnitt(const Calc21_Record* rec, const Calc21_Layer* layers, Material_Set* set,
                                   double plusY, double minusY, double top, double bottom, int concreteOption,
                                   int steelOption, int gridCount, const Grid_Node* grid, int gridAngle, int mode,
                                   int* groups, int flags);
