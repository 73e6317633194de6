// The older EN 1992 parameter sets: the list file %DRAM%\NADs-EC2.DEF with the built-in set,
// a component's own set after the key ACTIV_NAD_EC2, the current set, its name and flag
// picture, the forwarding entry points of the verification and national-annex windows, and
// the take-over of the active annex's EN 1990 factors into the verification editor's tables.
// State: the list, the current set and the loaded flag. Called by the design module's
// component reader, the result engine and the verification editor.
#pragma once

#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadec3.h"
#include "vemoextr/annex/nadec5.h"

#include <cstdio>

struct NadEc0Factors;

struct EC2_Parameter_Set {
    int type_id; // 19 built-in, 17 a component's own set, else as read (18: chosen as current)
    int origin;  // 0 built-in, 1 from the list file, 2 a component's own set
    char name[32];
    NadEc2Params ec2;
    EC3_Record ec3;
    EC5_Record ec5;
    double load_factors[4][7][2]; // persistent, accidental, seismic, serviceability; (sup, inf)
    double psi[12][3];             // psi0, psi1, psi2 by category
    EC2_Parameter_Set* prev;
    EC2_Parameter_Set* next;
};

// A new set appended to the list and made current (built-in defaults); none when short of
// memory.
EC2_Parameter_Set* Nadsel_New_Set(void);
// Loads the list (built-in set and the sets of the list file); answers the set of type id 18,
// or none (the built-in set is then current).
EC2_Parameter_Set* Nadsel_Load_Set_List(void);
// The load-factor block; answers the result of its last scan.
int Nadsel_Read_Load_Factors(FILE* file, EC2_Parameter_Set* set);
// A component's own set from behind its key line: an equal set listed before it becomes
// current (the new one is dropped), else the new set. Answers 1.
int Nadsel_Read_Active_Set(FILE* file);
// Loads the list when needed; with the key ACTIV_NAD_EC2 in the file, reads the component's
// own set (its answer), else 0.
int Nadsel_Read_Component_Set(FILE* file);
int Nadsel_Read_Component_Set_2(FILE* file);
// The current set's name ("*** unbekannt ***" without one).
const char* Nadsel_Active_Set_Name(void);
EC2_Parameter_Set* Nadsel_Current_Set(void);
int Nadsel_Set_Count(void);
// The set's flag tile from NAD\EuroFlags.bmp into the rectangle (an index above 19 or below 0
// draws the tile of index 17).
void Nadsel_Draw_Flag(int x1, int y1, int x2, int y2, int mode, int flag_index);
// First picture row of the tile drawn for a flag index.
int Nadsel_Flag_Row(int flag_index);

// Entry points that only forward.
void Nadsel_Do_Nothing(void);
int Nadsel_Reload(void);
void Nadsel_Write_Active_Name(FILE* file);
void Nadsel_Write_Active_Name_2(FILE* file);
void Nadsel_Draw_Flags(int x, int y);
// The load-factor summary of the active set, when verifications of an EN part are in use.
void Nadsel_Print_Summary(FILE* file);
void Nadsel_Print_Summary_2(FILE* file);
int Nadsel_Zero(void);

// The EN 1990 factors of the active set into the verification editor's Eurocode tables, the
// tree rebuilt and the selected page redrawn; answers the redraw's result.
int Nadsel_Load_EC0_Factors(void);
// The take-over itself from a record (none: only the snow row).
void Nadsel_Take_Over_EC0(const NadEc0Factors* record);

// Tests: the list freed and marked not loaded.
void Nadsel_Reset(void);
