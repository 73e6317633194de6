// The lines in the model file: the section LINES with its sub-sections CIRCLES, LINE_GEN, the
// class records (UDEF_STGUETEN and DUMA_MAT of the plane frame, KELF_MAT of the rotational
// shell, BEAM_MAT of the plate classes), the design options (BEAM_BEM, KELF_BEM) and LINE_LAG,
// and the section SCHANIERE with the hinge records of the lines.
// State: none. Called by the model file's writer and reader.
#pragma once

#include <cstdio>

// LINES with its sub-sections; the lines' running numbers become 1 .. n. Answers 1, or 0 when
// the file took not all of it.
int Write_Lines(FILE* file);
// LINES and its sub-sections (after the points): answers the number of lines read. A record or
// sub-section that breaks off is reported once ("Lesefehler"); what was read before it stays.
int Read_Lines_from_Input_File(FILE* file);
// At the end of reading the whole model file (the verifications decide the norm): every line's
// frame material, shell material or beam material takes the values of its grade or class again,
// a beam's concrete grade index clamped to the grades of the norm in use.
void Refresh_Line_Materials_After_Read(void);
// SCHANIERE (after the areas): the lines with hinge data and their records.
int Write_Scharniere(FILE* file);
// SCHANIERE: each list read replaces the hinge list of its line; answers the lists attached.
int Read_Scharniere(FILE* file);
