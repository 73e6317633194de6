// The prints of the design options into the system print list: the option tables of the
// verifications (one table per verification and object type: design, crack width, fatigue,
// stress limitation, compression zone, deflection and fire), the design properties of positions
// and members with their legends, and the material tables per norm.
// State: the table-open flags of every table, the legend flags and the verification counts of
// the material prints (taken once per print pass, at the reset or the first call).
// Called by the verification print of the system print list (the object rows), the print of the
// area definitions and the print of the named beam lines.
#pragma once

#include <cstdio>

struct Faltwerk_BemeOps;
struct Stab_BemeOps;

// The option table of a verification for one surface position: object number below 1 closes an
// open table ("#END_OF_TEXT"); the first object writes the head; a position whose record is
// absent or not designed writes no row. option is the verification's first optional setting
// (crack variant, fire form). Answers 0.
int Print_Faltwerk_BemeOps_Table(FILE* file, int verification, int number, Faltwerk_BemeOps* record,
                                 int kind, const int* option);
// The same for one member; a member without record, not designed or without the table's switch
// writes "%5d      --- deaktiviert ---". The record is checked first.
int Print_Stab_BemeOps_Overview(FILE* file, int verification, int number, Stab_BemeOps* record,
                                int kind, const int* option);

// The design properties of one designed position: the legend drawing (mode 0 none, 1 once after
// the reset, 2 at every position), the position's drawing and its material table. Without a
// record: the reset of the legend (and of the verification counts of the print pass).
void Print_Faltwerk_BemeOps_Legend(FILE* file, int number, int legend_mode,
                                   Faltwerk_BemeOps* record);
// The table of the members with straight sections (kinds 1 to 3). Without a record: closes an
// open table; a number other than 0 also clears the member legend (the reset before the first
// member) and the verification counts of the print pass.
void Print_Straight_Beam_Design_Properties(FILE* file, int number, int section_kind, int legend,
                                           Stab_BemeOps* record, double width_start,
                                           double width_end);
// The table of the members with circular sections (kinds 4 and 5); without a record: closes.
void Print_Circular_Beam_Design_Properties(FILE* file, int number, int section_kind, int legend,
                                           Stab_BemeOps* record);
// The member material tables of DIN 1045-1 / DIN-Fb 102 and of EC 2; without a record: closes.
void Print_Beam_Materials_DIN1045_1(FILE* file, int number, int section_kind, int legend,
                                    Stab_BemeOps* record);
void Print_Beam_Materials_EC2(FILE* file, int number, int section_kind, int legend,
                              Stab_BemeOps* record);
// A member call of the print chain that writes nothing.
void Ignore_Stab_BemeOps(FILE* file, int number, int section_kind, int legend,
                         Stab_BemeOps* record);

// The verification counts of the material prints: sums of the active verifications of the
// kinds of each norm (1 for an application outside the design classes).
int Count_Din01_Position_Checks(void);
int Count_DinFb_Position_Checks(void);
int Count_Ec2_Position_Checks(void);
int Count_Ec2_Bridge_Position_Checks(void);
int Count_Din01_Member_Checks(void);
int Count_DinFb_Member_Checks(void);
int Count_Ec2_Member_Checks(void);
int Count_Ec2_Bridge_Member_Checks(void);

// One row of a fire table (classes 0: the detailed form, 1: the fire-resistance classes), as the
// overview writes it for a member whose record keeps fire design on.
void Print_Fire_Row(FILE* file, int number, const Stab_BemeOps* record, int kind, int classes);

// Clears every table and legend flag and the counts of the print pass, as at a new run (tests).
void Reset_BemeOps_Prints(void);
