// The planes in the files: the model-file section PLANES, the PLANES blocks of the calculation
// input and of the net file, PLANE3D of the exchange file with the plane-axes block, and the
// plane-description table of the system print list.
// State: none (the planes are the plane list's). Called by the model file, the calculation
// inputs and the system print list.
#pragma once

#include <cstdio>
#include <string>

struct Model_Plane;

// Every writer answers 1, or 0 when the file took not all of it (a full disk).
int Write_Planes(FILE* file);
// PLANES of the model file: the planes read appended to the list; answers their count, 0
// without the section. A record that breaks off is reported ("Lesefehler") and ends the
// section with the planes read before it.
int Read_Planes(FILE* file);
int Write_Planes_Input(FILE* file);
int Write_Net_Planes(FILE* file);
int Write_Plane3D(FILE* file);
int Write_Plane_Axes(FILE* file, Model_Plane* plane);
int Print_Plane_Descriptions(FILE* file);

// The writers' helpers: 1 for a print that succeeded; a writer's answer, once what it printed
// has reached the file (a full disk shows at the flush); a name without its outer blanks.
int Printed_Ok(int printed);
int Write_Done(FILE* file, int ok);
std::string Trimmed_Name(const char* name);

// The one report of a section of the model file that breaks off: "Lesefehler" with the section
// and the number of the record (from 1) that could not be read.
void Report_Section_Read_Error(const char* section, int record);
