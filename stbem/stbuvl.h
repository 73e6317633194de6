// Reinforced-concrete design of the area design points (plates, walls, shells) for one
// verification: the verification kind decoded, materials, partial factors and the section set
// up from the point's check parameters, the result rows turned into load records, the
// generation-15 section checks run for bending, shear or principal compressive stresses, the
// crack, stress, water-tightness or fatigue check, reinforcement and status words written into
// the rows, and the rows post-processed per collective group.
// State: the one design section of the area design and the run flags (materials built, national
// annex read or dropped, warnings given); the options warning is shared with the member design.
// Main thread only, not re-entrant. Called by the check-kind table of the area check type.
#pragma once

#include "calc15rec.h"
#include "stbrows.h"

#include <cstdint>
#include <string>

struct Nwdata;

// Code families of the verification kind ids.
enum Area_Code_Family {
    AREA_DIN1045 = 0,   // old DIN 1045: ids 1-3, 7-9
    AREA_DIN1045_1 = 1, // DIN 1045-1: 31-35, 37-39, 71, 72
    AREA_DINFB102 = 2,  // DIN-Fachbericht 102: 61-64, 67-69
    AREA_EN1992_1 = 3,  // EN 1992-1-1: 41-45, 47-49, 81, 82
    AREA_EN1992_2 = 4,  // EN 1992-2: 91-94, 97-99
};

// A decoded verification kind id.
struct Area_Kind {
    int valid;   // 0 for an id of no family
    int kind;    // 1 ultimate limit state, 2 crack, 3 fatigue, 4 stresses, 5 water-tightness,
                 // 7 to 9 nothing computed (9 post-processed as 1)
    int family;  // Area_Code_Family
    int layout;  // option layout of the check-parameter lookup: 0, 1, 2, 4, 21
    int code;    // family code of the material services: 0, 1 or 4
    int fire;    // fire design (ids 71, 81), designed as kind 1
};
Area_Kind Decode_Area_Kind(int kind_id);
// Newer families: everything but the old DIN 1045.
inline bool Area_Newer(const Area_Kind& k) { return k.family != AREA_DIN1045; }
// Name of the code in the options message.
const char* Area_Code_Name(int family);

// Process-wide state of the area design; one record per run, refilled per point.
struct Area_Design_State {
    Calc15_Record section{};   // the one design section the engine works on
    int materialsBuilt = 0;    // the section's material records exist
    int annexRead = 0;         // the component's "_EC2.NAD" has been looked at
    int annexDropped = 0;      // the snapshot could not be opened: no annex for the run
    int annexWarningWritten = 0;
    std::string* abortStream = nullptr; // none in the design module: abort texts go nowhere
    int layerNaming = 0;       // 2 min/max, 3 numbers, else o/u
    int layoutVersion = 1;     // result layout of the rows
    std::string messages;      // the engine's messages of the last run
};
Area_Design_State& Area_Design_Record(void);
// Set once the warning about invalid optional settings has been shown (area and member design).
int& Design_Options_Warning_Shown(void);
// A new run: the section's work arrays released and every run flag cleared.
void Reset_Area_Design_Run(void);

// Error marks of an abort (Mark_Rows_Error).
enum {
    AREA_MARK_GENERAL = 2,    // 0x18000081
    AREA_MARK_STRESS = 3,     // 0x1E0000A0
    AREA_MARK_CRACK = 4,      // 0x1C000084
    AREA_MARK_FATIGUE = 5,    // 0x1A000088
    AREA_MARK_MEMORY = 6,     // 0x10000081
    AREA_MARK_WATERTIGHT = 7, // 0x19400080
};

// Whether a row in use takes part in the kind of check: kinds 2 to 5 the plain collectives (-1)
// and the extremisations 6 to 11; kind 1 also 12 and 13, and 15 on its maximum side.
int Row_Applies_To_Kind(const Design_Row* row, int kind);
// ORs the mark's error word into every row in use that applies to the kind; answers the mark.
int Mark_Rows_Error(int mark, Design_Row_List* rows, int kind);

// Designs the point (index in the engine's chunk) for the verification. Low word: 0 done or
// nothing to do, 1 a check of a group failed, 2-7 the abort mark given to the rows, or the
// engine's negative status; high word: the post-processing's high word.
int DesignAreaPoint(const Nwdata* data, int point, Design_Row_List* rows);

// Combines the value a of reinforcement direction 1 (angle phi1) and b of direction 2 (angle
// phi2, absolute) into the principal shear direction psi (degrees): the mean of the two
// projections in mode 0, the smaller in any other mode.
double Skew_Combine(int mode, double a, double b, double phi1, double phi2, double psi);

// Rounding of the totals, the ratio check of each collective group and the shear values of a
// group; answers a status whose high word the design hands back.
int Post_Process_Area_Rows(const Nwdata* data, int point, Design_Row_List* rows);
// A total rounded to a multiple of 0.002 (above 0.001), 0 between -0.1 and 0.001, others kept.
double Round_To_Step(double v);
