// Generation-15 design of a member point (beam, column, edge or downstand beam) about one
// section axis at a time: the entry's rules of which points and directions are designed, the
// optional settings of the verification, the materials and partial factors, the section, the
// input reinforcement and the limits of the one member design section that the generation-15
// section checks work on.
// State: the member design section (materials built once per run, then reset per point) and the
// per-call record of the set-up; the options message flag and the annex snapshot are shared
// with the area design. Main thread only, not re-entrant.
#pragma once

#include "stbnch/gen15/calc15rec.h"
#include "stbmat.h"
#include "stbrows.h"
#include "stbuvl.h"

#include <cstdint>
#include <cstdio>
#include <string>

struct Nwdata;

// Places of the member result vector that the set-up writes.
enum {
    MR_AS1 = 0,   // total reinforcement of the four groups (circles: 0 outer, 1 inner)
    MR_RHO = 4,   // total ratio, percent
    MR_INC = 5,   // increments over the base reinforcement, four groups
    MR_BASE = 9,  // base reinforcement, four groups
    MR_AST = 15,  // longitudinal torsion reinforcement
};

// Process-wide state of the member design; one record per run, refilled per point.
struct Member15_Design_State {
    Calc15_Record section{};   // the one design section of the member design
    int materialsBuilt = 0;
    std::string* abortStream = nullptr; // none in the design module: abort texts go nowhere
    int layoutVersion = 1;     // member layout of the result rows
    FILE* reportStream = nullptr; // when set, the design report goes here, not to the point's print
};
Member15_Design_State& Member15_Design_Record(void);
// A new run: the section released, the shared run flags of the area design cleared too.
void Reset_Member15_Design_Run(void);

// One call of the member design: the verification, the point, its rows and check parameters,
// and what the set-up decided.
struct Member15_Point {
    Nwdata* data = nullptr;
    int point = 0;
    Design_Row_List* rows = nullptr;
    int direction = 0;          // 0 first bending axis, 1 second
    Area_Kind k{};              // decoded verification kind (kinds 9 and 11 as 1)
    int kind = 0;
    bool newer = false, en = false;
    const int32_t* w = nullptr; // head words of the check parameters
    const float* r = nullptr;   // reals of the check parameters
    int memberKind = 0;         // word 7
    int shape = 0;              // word 5: 1 rectangle, 2 T, 3 I, 4 circle or ring
    int o[7] = {};              // settings 1 to 7 of the verification, corrected
    double loadFactor = 1, safetyFactor = 1;
    int nadMode = 0;
    bool shear = false, torsion = false; // settings 1 and 2 of the bending design
    int axisSwitch = 0;         // uniaxial axis switch of a rectangle, per direction
    int concreteClass = 0, lightweight = 0, steelClass = 0;
    bool chordActive = false;
    double chord[5] = {};       // chord values of the shear correction (108 to 112)
    double groups[4] = {};      // input reinforcement, cm² (circles: 0 outer, 1 inner)
    double torsionReinf = 0, linkReinf = 0; // cm² and cm²/m
    double area = 0;            // m²
    double ratio = 0;           // input ratio, percent
    bool unreinforced = false;
    bool spiral = false;        // a solid circle of DIN 1045 (1988) asks for its helix
    bool ready = false;         // the set-up went through: the loads may follow
};
Member15_Point& Member15_Point_Record(void);

// Services of the member design that both generations use.
// The settings of a bending design of the newer codes (kind 1): each outside its range set to 0,
// the options message once per run naming the verification's own code.
void Check_Member_Settings(int o[7], const Area_Kind& k, int kind);
// The check parameters of a member point through the engine's read hook (false when there are
// none), and the seven settings of the verification.
bool Member_Point_Parameters(int point, const int32_t** w, const float** r);
void Member_Settings(const Nwdata* data, int o[7]);
// Classes of concrete and steel of a member point: the catalogue positions of parameters 35 and
// 36 for the newer codes (a user-defined concrete is lightweight below 2200 kg/m³ by parameter
// 55), parameters 25 and 26 as they stand for DIN 1045.
void Member_Material_Classes(const float* r, const Area_Kind& k, int* concrete, int* lightweight, int* steel);
// Code flags, annex mode and annex record of a member's material set, and its concrete and steel
// records (density by parameter 55 for lightweight concrete, parameter 87 outside EN).
void Fill_Member_Materials(Material_Set& m, const float* r, const Area_Kind& k, int nadMode, bool annex,
                           int concreteClass, int lightweight, int steelClass);
// The user-defined concrete (class above 29) and steels (grade above 12) of the newer codes from
// the point's parameters 86 to 94, 106 and 216, into every steel record of the set.
void Member_User_Materials(Material_Set& m, const float* r, const Area_Kind& k, int concreteClass, int steelClass);

// The set-up of a design call. Answers 0 when the point is not designed here (nothing changed,
// ready false) or when it is set up (ready true); 2 or 6, the mark given to the rows that take
// part, when it aborts (the text into the abort stream when one is set).
int Member15_Setup(Member15_Point& c, Nwdata* data, int point, Design_Row_List* rows, int direction);
// Partial factors and design strengths of a design situation (0 persistent and transient,
// 1 accidental, 3 earthquake): the verification's factors for the bending design of the newer
// codes, the annex's serviceability factors for the other checks of EN, 1.0 for DIN 1045.
// 0, or 2 when the materials cannot be set up.
int Member15_Situation_Materials(Member15_Point& c, int situation);
