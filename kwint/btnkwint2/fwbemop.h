// The surface design-option sheet "Positionsbezogene Bemessungsoptionen": its working copy with
// the take from a record and the give-back under the record's transfer mask, the selective
// transfer "Auswahl", the named option sets and the sheet frame with its register.
// State: the working copy (one for the run), the sheet's remembered centre, page and scroll, the
// page routines the pages install. Called by the edit commands of positions, the area sheet, the
// shell sections and the pages.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kwint/btnkwint2/fwbemops.h"

// The working copy: the record's fields in the form the pages show them, the switches and
// choices that stand for some fields, and the values the take derives.
struct Faltwerk_BemeOps_Sheet {
    Faltwerk_BemeOps values;
    // [0] DIN 1045-1, [1] EC 2 (the DIN 1045 switches where named so).
    int32_t Din88_Transverse_Switch = 0;
    int32_t Transverse_Switch[2] = {0, 0};
    int32_t Rel_Compression_Switch = 0;   // EC 2
    int32_t Full_Shear_Cover_Switch = 0;  // DIN 1045; the choice is in values (1 or 2)
    int32_t Din88_First_Crack_Switch = 0; // the choice is in values (limited to 2)
    int32_t First_Crack_Switch[2] = {0, 0};
    int32_t Min_Reinf_Switch[2] = {0, 0};  // the choice is in values
    int32_t Exposure_Switch[2] = {0, 0};   // the three list indices are in values
    int32_t Strut_Angle_Switch[2] = {0, 0};
    double Fatigue_T0[2] = {28, 28}; // days as doubles
    // Derived by the take.
    int32_t Material_Class = -1;
    int32_t Material_Available = 0;
    double Material_Density = 0;
    int32_t Crack_Preset[2] = {0, 0};
    int32_t Creep_Calc_Switch[2] = {0, 0};
    int32_t Shrinkage_Calc_Switch[2] = {0, 0};
};

// The working copy of the surface sheet.
Faltwerk_BemeOps_Sheet* Faltwerk_BemeOps_Working_Copy(void);

// The take: checks the record, then fills the working copy from it.
void Faltwerk_BemeOps_To_Sheet(Faltwerk_BemeOps* record);
// The give-back of the groups of the record's transfer mask (0: every group of the offered
// pages); answers the check's result on the record.
int Sheet_To_Faltwerk_BemeOps(Faltwerk_BemeOps* record);
// The values of one norm page of the working copy taken over by the other (1 DIN 1045-1, 4 EC 2;
// equal codes change nothing and answer 1, other codes 0): the material inputs (classes, steels,
// the material switch and the user values, not the reduction factor), or every check parameter
// of the source block in the forms of the target page (through a checked temporary record).
int Transfer_Material_Faltwerk_BemeOps(int from, int to);
int Transfer_Params_Faltwerk_BemeOps(int from, int to);
// The groups of a full give-back for the page set (bits of the transfer mask).
uint32_t Faltwerk_BemeOps_Full_Mask(int pages);

// One representation rule: the fields it stands for (blank-separated), the group that gives
// them back, and its two directions.
struct Faltwerk_BemeOps_Rule {
    const char* fields;
    int group;
    void (*take)(const Faltwerk_BemeOps* record, Faltwerk_BemeOps_Sheet* sheet);
    void (*give)(const Faltwerk_BemeOps_Sheet* sheet, Faltwerk_BemeOps* record);
};
const Faltwerk_BemeOps_Rule* Faltwerk_BemeOps_Rules(int* count);

// ---- The sheet ----
// "Positionsbezogene Bemessungsoptionen" on the record: 0 cancelled (the record only checked),
// 1 accepted, 2 accepted and the material sheet of the position is to follow.
int Edit_Position_BemeOps(Faltwerk_BemeOps* record);
// The routine of a page of the sheet (page bit 1 "Allgemein", 2 "DIN 1045", 4 "DIN 1045-1", 16
// "Eurocode 2"); none: the page stays empty.
void Set_Position_BemeOps_Page(int page, void (*routine)(int area));

// Named option sets under the key FWBEM_DATA: the store-and-load sheet, nonzero when a set was
// loaded into the working copy; the two routines it calls.
int Store_Load_Faltwerk_BemeOps(void);
void Load_Faltwerk_BemeOps_Set(FILE* file, void* user);
void Save_Faltwerk_BemeOps_Set(FILE* file, void* user);
