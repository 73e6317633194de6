// The calculation input of the rotational shell for the sibling program Q7-KELF
// (<id>XXKE.EIN): header, global counts, load-case count, points, segments with their element
// division, ring loads, support displacements, segment loads, supports, groups, verification
// points, actions and load cases, design records and verifications; the EC3 note.
// State: the EC3 flag of the last save (whether a steel check to EC3 is defined). Called by the
// save, the line blocks of the input and the shell's system print.
#pragma once

#include <cstdio>

struct Model_Line;
struct Shell_Material;
struct Faltwerk_BemeOps;

// The whole input. 1 when written; 0 when it could not be created or not all of it could be
// written (no incomplete input is left for the sibling program).
int Write_Shell_Calc_Input(const char* identifier);
// Creates the file (the first four characters of the name, then "XXKE.EIN") with its header;
// none after the "Fehler" box.
FILE* Open_Shell_Calc_Input(const char* identifier);
// Sets the EC3 flag from the active verifications of kind 211; with kind 11 as well the note
// that the internal forces follow EC3 with γM,EMod = 1.0.
void Warn_DIN18800_EC3_Shell(void);
// 1 when the last note found a steel check to EC3.
int Shell_EC3_Check(void);

// The modulus written for the record, kN/m²: steel divided by γM when γM > 1 and no EC3 check.
double Shell_Written_Modulus(const Shell_Material* record);
// The SYST record of one segment: name, points, thicknesses, bedding, ν and E, the division.
int Write_Shell_Segment_Record(FILE* file, Model_Line* line, const Shell_Material* record,
                               int number, const char* name, int start, int end, double length);
// The ABSC block: the segment loads of every beam-load record of the shell.
int Write_Shell_Segment_Loads(FILE* file);
// The BEAMBEM_PROPS record of one segment.
int Write_Shell_Design_Record(FILE* file, const Shell_Material* record, Faltwerk_BemeOps* options,
                              int number, int start, int end, double length);
