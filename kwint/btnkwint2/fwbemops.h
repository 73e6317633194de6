// Process-wide settings of the surface design options: the option level, the creep, exposure
// and state-II deflection sections, the extended checks and the page set of the sheet.
// State: the settings, set once at start-up by the frame before any record is made.
// Called by the start-up of the input module.
#pragma once

// Each stores the new value and answers it; the option level is stored as 2 whenever the
// extended checks are on.
int Set_Position_BemeOps_Level(int level);
int Set_Creep_Options(int on);
int Set_Exposure_Options(int on);
int Set_Extended_Checks(int on);
int Set_Position_BemeOps_Pages(int pages);
int Set_Surface_Deflection_Section(int on);

#include <cstdio>
#include <string>
#include <vector>

#include "kwint/btnkwint2/edbemop.h"

// The design options of one surface position. Only its general head is held in fields so far;
// the further values of a block read from a file are carried as they were read (`version`, the
// tokens after the position number and version) and written back, until the norm blocks and the
// sheets come with the design-option record of the positions. A block made here and never
// edited carries none and is written as a block of defaults (version -1).
struct Faltwerk_BemeOps {
    int Transformation_Method = 0; // 2 for folded plates and the rotational shell
    int Reinforcement_Arrangement = 0;
    int Design_Position = 1;
    int Reinforcement_Directions = 0;
    double Axis_Distance_Neg_1 = 3.5, Axis_Distance_Neg_2 = 4.5; // cm
    double Axis_Distance_Pos_1 = 3.5, Axis_Distance_Pos_2 = 4.5;
    int version = -1;
    std::vector<std::string> tokens;
};

// A new block with the defaults of the component's class; none when memory is exhausted.
Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void);
void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* block);
// Copies the whole block (nothing when either is missing).
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* destination);

// One block of the model file (AREA_BEM): the position number and the version, then the values
// of that version (0 .. 42); none when a value is missing or not a number or the version is
// above 42. A negative version gives the defaults and reads nothing more.
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file);
// Writes the block with the position number; 0 when the file refused the write (or no block).
int Write_Faltwerk_BemeOps(const Faltwerk_BemeOps* block, int number, FILE* file);
// Number of values after the position number and the version in a block of the version.
int Faltwerk_BemeOps_Values(int version);
