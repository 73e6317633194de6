// The system description print of the plane frame: the whole list after the page mask, the
// option rows of the frame and shell classes in the print-options sheet, the numbered headings
// and the scale of the system graphics.
// State: the heading counters of one print run with the current level, and the graphic scale
// (base area and drawing scale) computed once per print. Called by the frame's system print
// list and the plots of its graphics.
#pragma once

#include <cstdio>
#include <string>

// Print_Frame_System and Fill_System_Print_Options.
#include "kwint/classes/kwframeprint.h"

// The numbers of one print's chapter headings: the counters of levels 1 .. 10, the current
// level (its bookmarks still open) and the last heading with its numbers.
struct Heading_Numbering {
    int counter[11] = {};
    int current_level = 0;
    std::string last;
};
// Level 0 resets the numbering. A level n >= 1 (deeper levels count as 10) closes the bookmark
// levels from n to the current one, counts and keeps the heading "1.2. text"; with a file it
// writes the heading with its bookmark, for level 1 also as the page header.
void Number_Heading(Heading_Numbering& numbering, FILE* file, const char* text, int level);
// Closes the bookmarks of the open levels.
void Close_Headings(Heading_Numbering& numbering, FILE* file);

// Level 0 resets the numbering; levels 1 to 10 write a numbered heading of that level (the
// frame's list counts only the headings it writes).
void Print_Heading(FILE* file, const char* text, int level);

// The load chapter of the frame's and the shell's lists: heading "Belastung", the tree of
// actions when chosen, then per load case its heading, the marks of its loaded objects, its
// comment when `comments` is set, the graphic of the loaded objects (height from the load
// graphic's size choice and the size number `base_area`), the beam-load tables, the point
// loads and the support displacements.
void Print_Load_Chapter(FILE* file, void (*heading)(FILE*, const char*, int), int base_area, bool comments);
// The base area and the drawing scale from the extent of the view coordinates.
void Calc_System_Graphic_Scale(double x_min, double x_max, double y_min, double y_max);
// The base area of the graphics (500000 before a computation).
int System_Graphic_Base_Area(void);
// Model length per drawing unit handed to the graphics, 0.1 / t (0.1 before a computation or
// for a model without lines); the symbol size of the plots.
double System_Graphic_Scale(void);

// The print options of the frame and shell classes: fields of the system print options (the
// numbers of the plate classes' fields of the same meaning where there are such).
enum {
    Frame_Opt_Info_Graphic = 1,       // "Grafik: Informationen zum Programmsystem"
    Frame_Opt_System_Graphic = 2,     // "Grafik: Knotennummern, Lagerangaben, Gelenke"
    Frame_Opt_System_Graphic_Size = 3,
    Frame_Opt_Node_Table = 6,         // "Tabelle: Knotenkoordinaten und Knotenlager"
    Frame_Opt_Concrete_Table = 7,     // section tables 0 to 5 with their sketches
    Frame_Opt_Concrete_Sketch = 8,
    Frame_Opt_Timber_Table = 9,
    Frame_Opt_Timber_Sketch = 10,
    Frame_Opt_Steel_Profile_Table = 11,
    Frame_Opt_Steel_Typified_Table = 12,
    Frame_Opt_Steel_Typified_Sketch = 13,
    Frame_Opt_Imperfection_Graphic = 16, // per imperfection layer
    Frame_Opt_Imperfection_Graphic_Size = 17,
    Frame_Opt_Imported_Table = 18,
    Frame_Opt_Imported_Description = 19,
    Frame_Opt_Elastic_Table = 20,
    Frame_Opt_Imperfection_Table = 24,
    Frame_Opt_Imperfection_Sketch = 26, // 2 "immer", 1 "einmal", 0 "nie"
    Frame_Opt_Member_Graphic = 27,      // "Grafik: Stabnummern und Stabh\x94hen"
    Frame_Opt_Member_Graphic_Size = 28,
    Frame_Opt_Member_Table = 32,        // "Tabelle: Stabverzeichnis"
    Frame_Opt_Design_Table = 35,        // "Tabelle: allgemeine Bemessungseigenschaften"
    Frame_Opt_Design_Sketch = 36,
    Frame_Opt_Shell_Values = 37,        // "Tabellen: Rechenkennwerte der Positionen"
    Frame_Opt_Shell_Design = 38,        // "Tabellen: Bemessungsangaben der Positionen"
    Frame_Opt_Shell_Design_Sketch = 39,
    Frame_Opt_Member_Chains = 53,       // "Tabelle: Protokoll der Stabz\x81ge"
    Frame_Opt_Tree = 55,
    Frame_Opt_Loaded_Graphic = 56,
    Frame_Opt_Loaded_Graphic_Size = 57,
    Frame_Opt_Node_Loads = 75,          // "Tabelle: Knotenlasten" (class 4 "Ringlasten")
    Frame_Opt_Displacements = 76,
    Frame_Opt_Verifications = 79,
    Frame_Opt_Codes = 85,
    Frame_Opt_Annex = 86
};

// The counter of a heading level of the running print (0 outside 1 .. 10).
int Heading_Counter(int level);
