// The verification editor's global settings (code families, automatic Eurocode rules, altitude
// for snow, timber service class and factors, steel superposition, concrete factors, deflection
// limits), the editor switches of the state record, the NACHWEISE-STATE block and the file of
// concrete partial safety factors. State: one settings set and the switches (process-wide).
// Called by the editor records, the factor tables, the #NACHWEISE writer and the launchers.
#pragma once

#include <cstdio>

struct NchwGlobalSettings {
    int families = 31;      // 0x1 altitude, 0x2 DIN 18800, 0x4 DIN 1045-1, 0x8 DIN 1055-100,
                            // 0x10 timber, 0x20 Eurocode
    int steel_superposition = 4; // 4 DIN 18800, 1 DIN 1055-100
    int gamma_g_choice = 1;      // 1 1.35/1.00, 2 1.10/0.90, 3 1.05/0.95
    double concrete[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}; // gamma c, gamma s:
                             // persistent, accidental, fatigue, earthquake
    int altitude = 0;        // 1: built above sea level + 1000 m
    int service_class = 0;   // 0, 1, 2 for classes 1, 2, 3
    int timber_gamma_standard = 1;
    int timber_kmod_standard = 1;
    int timber_further = 1;
    double timber_gamma_m[3] = {1.3, 1.3, 1.0}; // persistent, earthquake, accidental
    double kdef = 0.6;
    double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    int limits_standard = 1;
    double deflection[6] = {300, 150, 200, 100, 200, 100};
    int auto_rules = 0;      // bit 1 persistent, 2 accidental, 4 North German Plain, 8 earthquake
    int calculation_mode = 0;
};

NchwGlobalSettings& Nchw_Settings();
// Standard timber modification factors of a service class (0, 1, 2): kmod for the five load
// durations and kdef.
void Nchw_Standard_Kmod(int service_class, double kmod[5], double* kdef);

struct NchwStateRecord {
    int families;
    int limits[4];
    int comments;
    int options[5];
    int auto_rule;
    char definition_file[260];
    char factor_file[260];
    int extremisation_mode;
    char help_id[50];
    int collective_limit;
    char program[50];
};

// Editor switches carried by the state record.
struct NchwSwitches {
    int extremisation_mode = 1;
    int comments = 0;
    int auto_rule = 0;
    int collective_limit = -1;
    char program[44] = "";
    char factor_file[33] = "nachweis.val";
    char help_id[50] = "XNCHW_GLOBAL";
    int limits[4] = {0, 0, 0, 0};
    int options[5] = {0, 0, 0, 0, 0};
};
NchwSwitches& Nchw_Switches();

int Nchw_Get_Global_Settings(NchwStateRecord* record);
int Nchw_Set_Global_State(NchwStateRecord* record);
int Nchw_Write_State(FILE* file, NchwStateRecord* record);
int Nchw_Read_State(FILE* file, NchwStateRecord* record);
void Nchw_Write_Bop_File(const char* name);
