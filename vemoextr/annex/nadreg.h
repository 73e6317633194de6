// Registry of the national-annex sets on this machine and the active set: the two installed
// sets (%DATA%\NAD\Standard.NAD, Deutschland.NAD) and the user sets %DRAM%\NADS\<n>.NAD, the
// name and type of the active set, the one process-wide set record with its parts handed out
// by lazy accessors, the name of the active set in a component file and the snapshot
// "<prefix>_EC2.NAD" that the design run reads. State: registry, active name, set record.
// Called by every Eurocode verification, the national-annex sheets and reports and the
// selection sheet; single-threaded.
#pragma once

#include "vemoextr/annex/nadfile.h"

#include <cstdio>
#include <string>

constexpr int NAD_MAX_SETS = 300; // the two installed sets and 298 user sets

struct NadRegistryEntry {
    std::string name; // at most 27 characters, as the set record holds it
    int type_id;      // 19 "EC-Standardparameter", 18 "Deutschland", else from the set file
    int file_number;  // 0 installed, n for %DRAM%\NADS\<n>.NAD
};

// Rebuilds the entries: the two installed sets, then every numbered user set file present in
// number order (names cut to 27 characters, entries beyond 300 left out). Without an active
// name "Deutschland" becomes the active name (not activated). Answers the active name.
const char* Rebuild_NAD_Registry(void);

// Makes the active name the active set: the record reset to the defaults and the set's file
// loaded. An unknown name falls back to "Deutschland". 1 loaded, 0 not (defaults kept).
int Activate_NAD_Set(void);

// Active name; none drops it (the next accessor then activates "Deutschland").
void Set_Active_NAD_Name(const char* name);

int NAD_Registry_Count(void);
const NadRegistryEntry* NAD_Registry_Entry(int index);

// Accessors: the first one of a process builds the registry and activates "Deutschland"; an
// unfilled record with an active name loads that set.
const char* Get_Active_NAD_Name(void);
// The name, with " (benutzerdefiniert)" behind any set but the two installed ones; valid until
// the next call.
const char* Get_NAD_Display_Name(void);
int Get_Active_NAD_Type(void);
NadEc0Factors* Get_NAD_EC0(void);
NadEc1Tables* Get_NAD_EC1(void);
NadEc2Params* Get_NAD_EC2(void);
EC3_Record* Get_NAD_EC3(void);
EC5_Record* Get_NAD_EC5(void);
EC6_Record* Get_NAD_EC6(void);
EC9_Record* Get_NAD_EC9(void);
int Get_NAD_Variant(void);
// The whole active set record (the snapshot and the sheets that show the set as a whole).
const NadSetRecord* Get_NAD_Set(void);

// Writes "\n\nACTIV_NADNAME\n" and «name» with a line end.
void Write_Active_NAD_Name(FILE* file);

// Writes the active set to "<prefix>_EC2.NAD": 1 written, 0 when the file cannot be created
// or written.
int Write_NAD_Snapshot(const char* prefix);

// Numbers of active verifications per Eurocode part (EN 1992, 1993, 1995, 1996, 1999), as the
// verification list counts them; the print lists decide by them which reports to write.
struct NadVerificationUses {
    int ec2, ec3, ec5, ec6, ec9;
};

// Active verifications of the component (the verification editor's list) whose type code belongs
// to the part: EN 1992 (41-44, 47-49, 81, 82, 91-94, 97-99), EN 1993 (211-214), EN 1995 (221,
// 222, 224, 225), EN 1996 (none: always 0), EN 1999 (261, 262), and the high type codes 988,
// 989, 998, 999.
int Count_EC2_Nachweise(void);
int Count_EC3_Nachweise(void);
int Count_EC5_Nachweise(void);
int Count_EC6_Nachweise(void);
int Count_EC9_Nachweise(void);
int Count_High_Type_Nachweise(void);
// The five part counts, as the reports of the active set take them.
NadVerificationUses Count_NAD_Verification_Uses(void);

// Path of a picture or file of the installation data: %DATA%\<relative>; empty without DATA.
std::string NAD_Data_Path(const char* relative);

// Back to the state at the start of a process (tests; a new installation folder).
void Reset_NAD_Registry(void);
