// The global bridge design options of a bridge component: bridge type, partial safety factors
// of the materials and of the actions, combination factors, scatter of prestress, reduction
// factors and the stress options; their model-file section BRIDGE_GLOBAL_BRIDGE_OPTIONS and the
// file <id>_BOP.EIN that hands the material factors to the design module.
// State: the one record of the component that is open (defaults from program start). Called by
// the model file's reader and writer and by the calculation-input writer (bridge components
// only).
#pragma once

#include <cstdint>
#include <cstdio>

struct Bridge_Global_Options {
    int32_t Bridge_Type;                 // 0 road, 1 pedestrian and cycle, 2 railway bridge
    int32_t Stress_Section_Normal_Force; // 0 full section, 1 effective section
    int32_t Stress_Section_Moment;
    int32_t Stress_Section_Kind[20];
    double Gamma_C[4]; // fundamental, accidental, fatigue, earthquake
    double Gamma_S[4];
    double Action_Safety_Factors[3][2][12]; // bridge type, situation (S/V, A), action column
    double Combination_Factors[3][4][13];   // bridge type, row (psi0, psi1, psi2, psi'1), column
    double Psi0_Temperature[6];
    int32_t Loaded_Tracks;
    double Psi1_Tracks[3];
    double Prestress_Scatter[4];
    int32_t Relaxation_Approach; // 1 .. 4
    double Reduction_Settlement;
    double Reduction_Temperature;
    double Reduction_Other;
    int32_t Stress_Strain_Line; // 1 parabola-rectangle, 2 EC2 3.1.5, 3 linear
    int32_t E_Modulus_Mode;     // 1 computed, 2 given
    double E_Modulus_Value;
};

// The record with its defaults.
Bridge_Global_Options Bridge_Options_Defaults(void);
// The record of the component.
Bridge_Global_Options& Bridge_Options(void);
// The record back to its defaults at start-up, handed to the combination-factor library.
void Start_Bridge_Global_Options(void);
// Gives the whole record to the combination-factor library, which keeps a copy of its own.
void Hand_Bridge_Options_To_Library(void);
// Writes the section (version 8) with the active national-annex name inside it; answers the
// result of the last write, negative after a failed one.
int Write_Bridge_Global_Options(FILE* file);
// Reads the section (versions 1 to 8); without it "Fehler beim Einlesen der globalen
// Einstellungen!" and the record keeps its contents; a value that does not parse ends reading
// with the same message (what was read stays, the rest holds its default). Loaded tracks
// outside 1 .. 3 read as 1. Every read hands the record to the combination-factor library.
// Answers 1 for a section read whole, else 0.
int Read_Bridge_Global_Options(FILE* file);
// Writes <id>_BOP.EIN of the component ("V2" and the four factor pairs); 0 when it cannot be
// written, after a message naming the file (an older file of that name is removed).
int Write_BOP_File(void);
