// The system print list of the rotational shell: the system description with the global
// information, the system graphic, the node table and the positions (generatrix segments) with
// their calculation values and design options, the loads per load case, the verifications and
// the codes with the national-annex reports; the numbered chapter headings and the scale of the
// system graphic.
// State: the heading counters, the scale and size number of the system graphic. Reads the
// print options of classes 3 and 4 (frame/kwframesysprint). Called by the save's system print
// list in class 4.
#pragma once

#include <cstdio>

struct Shell_Material;

// Level 0 resets the counters; level n >= 1 closes the bookmark levels from n to the current
// one, counts and writes the numbered heading "1.2 text" with its bookmark.
void Number_Shell_Heading(FILE* file, const char* text, int level);
// The text of the last heading written, with its numbers.
const char* Last_Shell_Heading(void);
// The counter of a level (1 .. 10).
int Shell_Heading_Counter(int level);

// The scale (0.1 / t, t in cm of paper per m) and the size number of the system graphic.
void Calc_Shell_Graphic_Scale(double x1, double x2, double z1, double z2);
double Shell_Graphic_Scale(void);
int Shell_Graphic_Size(void);

// The calculation values of one position as a drawing block of 17.5 cm width.
void Print_Shell_Position_Values(FILE* file, int number, const char* name, int start, int end,
                                 double length, const Shell_Material* record);
// Every line with both end points: its values and its design options, as the options say.
void Print_Shell_Positions(FILE* file);
