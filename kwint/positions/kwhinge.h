// Hinges, slots and line spring modules: the hinge list a line owns (one entry per position at
// the line: Scharnier, Schlitz or Linienfeder with its three spring values and name), its
// records of the section SCHANIERE and of the calculation input, the sheets "Scharniere,
// Schlitze und Linienfedermodule" and "Eigenschaft des Linienfedermoduls", the print table and
// the plane-view marks. State: where the sheets were left, the once-per-run note on old files.
// Called by the lines, their file sections, sheets, drawing, print and input writers.
#pragma once

#include <cstdio>

// The line springs of a list and the comparison of two lists.
#include "kwint/classes/kwlinespring.h"

struct Model_Line;
struct Model_Area;

// Entry kinds.
enum { Hinge_Normal = 0, Hinge_Scharnier = 1, Hinge_Schlitz = 2, Hinge_Linienfeder = 3 };

// Spring values: > 0 a spring (kN/m2, kNm/m), 0 free, negative rigid (stored as -1.0).
struct Line_Hinge {
    int kind = 0;
    int position_number = 0;   // running number of the position, while the file is written/read
    int orientation = 0;       // 0 along, 1 against the position's boundary
    double CV = 0, CMl = 0, CMm = 0;
    char* name = nullptr;      // spring module's name (at most 36 characters), owned; or none
    Model_Area* position = nullptr;
};

struct Line_Hinges {
    int count = 0;
    Line_Hinge* entries = nullptr; // owned array of count entries
};

// Defaults of a new spring module.
constexpr double Hinge_Default_CV = 250000.0;
constexpr double Hinge_Default_CMl = 10000.0;
constexpr double Hinge_Default_CMm = 0.0;

// An empty list; none when memory is exhausted.
Line_Hinges* New_Line_Hinges(void);
// Names, array and list (nothing for none).
void Free_Line_Hinges(Line_Hinges* list);
// The target's entries replaced by a copy of the source's; an entry whose position is gone or
// does not hold the target line becomes normal without position and name. No source: the
// target freed, none answered; no target: a new list.
Line_Hinges* Copy_Line_Hinges(const Line_Hinges* source, Model_Line* target_line,
                              Line_Hinges* target);
// Kinds of the two sides of the line from the entries whose position lies in the active plane.
void Get_Line_Hinge_Sides(Model_Line* line, const Line_Hinges* list, int* side1, int* side2);
// Entries of kind > 0 whose position exists and has a running number > 0.
int Count_Line_Slot_Records(const Line_Hinges* list);
// 1 when the line's list holds an entry of kind > 0 for the position.
int Has_Line_Hinge_For(const Model_Line* line, const Model_Area* position);
void Set_Line_Hinge_Orientation(Line_Hinges* list, int orientation, const Model_Area* position);

// One record of SCHANIERE: the line's running number out; the new list, none for no data.
Line_Hinges* Check_Hinges_And_Slots(int* number, FILE* file);
// 1 when the last record read stopped short or had an unknown version (no data is no break).
int Last_Hinge_Record_Broken(void);
// The line's record (version 3, or 2 for an empty list); 0 on a write error, else 1.
int Write_Hinge_Records(Line_Hinges* list, Model_Line* line, int number, FILE* file);
// The connection records after a mesh line's node chain (codes 1/2 hinge, 3/4 slot, 5/6 spring).
int Write_Slot_Records(const Line_Hinges* list, FILE* file);

// The sheet of the line's connections: the new list (none when no entry remains); *changed 1
// when confirmed, else 0.
Line_Hinges* Edit_Hinges_And_Slots(Model_Line* line, Line_Hinges* list, int* changed);
// The spring-module sheet of one row: values and name edited in place; 1 confirmed, 0 cancelled.
int Edit_Line_Spring_Module(double values[3], char name[37]);

// The print table over all lines; one line's rows.
void Print_Hinges_Header(FILE* file);
void Print_Hinges_Slots(int line_number, const Line_Hinges* list, FILE* file);
// The marks beside a line in the plane view.
void Draw_Line_Hinge_Symbols(Model_Line* line);
