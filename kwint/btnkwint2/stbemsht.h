// The member design-option sheet "Stabbezogene Bemessungsoptionen": its working copy with the
// take from a record and the give-back under the record's transfer mask (both with the member
// kind), the selective transfer "Auswahl", the named option sets and the sheet frame.
// State: the working copy (one for the run), the sheet's remembered centre, page and scroll, the
// page routines the pages install. Called by the edit commands of lines, the beam and frame
// section sheets and the pages.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kwint/btnkwint2/stbemop.h"

// The working copy: the record's fields in the form the pages show them, the switches that
// stand for some fields, and the values the take derives. [0] DIN 1045-1, [1] EC 2.
struct Stab_BemeOps_Sheet {
    Stab_BemeOps values;
    int Full_Shear_Cover_Switch = 0; // DIN 1045; the choice is in values
    int Din88_First_Crack_Switch = 0;
    int First_Crack_Switch[2] = {0, 0};
    int Exposure_Switch[2] = {0, 0};
    int Strut_Angle_Switch[2] = {0, 0};
    double Fatigue_T0[2] = {28, 28};
    int Base_Shear_Value_Switch[2] = {0, 0};
    double Fire_Duration[2] = {90, 90};
    double Zone_Count[2] = {10, 10};
    int Transient_Switch[2] = {0, 0};       // on when the transient heat field is 0
    int Fire_Side_Switch[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    int Column_Length_Switch[2] = {0, 0};
    double Eff_Width_End = 0; // "gevoutet": start + change
    int Haunch_Switch = 0;
    // Derived by the take.
    int Material_Class = -1;
    int Material_Available = 0;
    double Material_Density = 0;
    int Crack_Preset[2] = {0, 0};
    int Creep_Calc_Switch[2] = {0, 0};
    int Shrinkage_Calc_Switch[2] = {0, 0};
};

// The working copy of the member sheet (its values are what the page transfers work on).
Stab_BemeOps_Sheet* Stab_BemeOps_Sheet_Copy(void);

// The take: checks the record for the member kind, then fills the working copy.
void Stab_BemeOps_To_Sheet(Stab_BemeOps* record, int kind);
// The give-back of the groups of the record's transfer mask (0: every group of the offered
// pages); answers the check's result on the record.
int Sheet_To_Stab_BemeOps(Stab_BemeOps* record, int kind);
// The groups of a full give-back for the page set.
uint32_t Stab_BemeOps_Full_Mask(int pages);

// One representation rule: the fields it stands for (blank-separated), the group that gives
// them back, its two directions (with the member kind).
struct Stab_BemeOps_Rule {
    const char* fields;
    int group;
    void (*take)(const Stab_BemeOps* record, Stab_BemeOps_Sheet* sheet);
    void (*give)(const Stab_BemeOps_Sheet* sheet, Stab_BemeOps* record);
};
const Stab_BemeOps_Rule* Stab_BemeOps_Rules(int* count);

// ---- The sheet ----
// "Stabbezogene Bemessungsoptionen" on the record of a member of the kind: 0 cancelled (the
// record only checked), 1 accepted, 2 accepted and the material sheet is to follow.
int Edit_Beam_BemeOps(Stab_BemeOps* record, int kind);
// The routine of a page (page bit 1, 2, 4 or 16); none: the page stays empty.
void Set_Beam_BemeOps_Page(int page, void (*routine)(int area, int kind));

// Named option sets under the key STBEM_DATA; the user data of the routines is the member kind
// (an int).
int Store_Load_Stab_BemeOps(int kind);
void Load_Stab_BemeOps_Set(FILE* file, void* user);
void Save_Stab_BemeOps_Set(FILE* file, void* user);
