// Process-wide settings of the surface design options: the option level, the creep, exposure
// and state-II deflection sections, the extended checks and the page set of the sheet.
// State: the settings, set once at start-up by the frame before any record is made.
// Called by the start-up of the input module.
#pragma once

#include <cstdio>

// Each stores the new value and answers it; the option level is stored as 2 whenever the
// extended checks are on.
int Set_Position_BemeOps_Level(int level);
int Set_Creep_Options(int on);
int Set_Exposure_Options(int on);
int Set_Extended_Checks(int on);
int Set_Position_BemeOps_Pages(int pages);
int Set_Surface_Deflection_Section(int on);

// The design options of one surface position. Only its general head is held so far; the norm
// blocks, the file block and the sheets come with the design-option record of the positions.
struct Faltwerk_BemeOps {
    int Transformation_Method = 0; // 2 for folded plates and the rotational shell
    int Reinforcement_Arrangement = 0;
    int Design_Position = 1;
    int Reinforcement_Directions = 0;
    double Axis_Distance_Neg_1 = 3.5, Axis_Distance_Neg_2 = 4.5; // cm
    double Axis_Distance_Pos_1 = 3.5, Axis_Distance_Pos_2 = 4.5;
};

// A new block with the defaults of the component's class; none when memory is exhausted.
Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void);
void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* block);
// Copies the whole block (nothing when either is missing).
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* destination);

// The block of the model file (AREA_BEM) with the owner's running number. Until the block's
// fields are written, it holds the running number alone and reads back as a block with the
// defaults. Write answers 1, or 0 when the file took not all of it; Read answers none when the
// number cannot be read.
int Write_Faltwerk_BemeOps(const Faltwerk_BemeOps* block, int number, FILE* file);
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file);
