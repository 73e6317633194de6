// The positions' part of the system print list: the area chapter, the named loaded objects, the
// boundaries and plot records of the load areas, the marks of the areas, the soil layers with
// their sheet, and the support displacements of a load case with their plot drawing.
// State: none of its own (the area, soil-layer and displacement lists). Called by the system print
// list and the global options.
#pragma once

#include <cstdio>

struct Model_Area;

// One chapter per position: plan and orientation sketch, named objects, points, boundary
// table, other lines, calculation values and reinforcement tables, by the print options.
void Print_Area_Definitions(FILE* file);
// The graphics of a position's chapter: in the folded-plate class sketch and plan side by side
// when their estimated widths sum to less than 17 cm, else one below the other.
void Print_Position_Graphics(FILE* file, Model_Area* position);
// The plan of the position in its plane (the plane active): outline in the plane's colour,
// openings, overlapping reinforcements, lines, node masks and the plane's axes.
void Write_Position_Graphic(FILE* file, Model_Area* position);
// The 3D sketch of the whole model with the position's items; the position's plane is active
// again afterwards.
void Write_Orientation_Sketch(FILE* file, Model_Area* position);
// The mark flag of every area cleared.
void Clear_Area_Marks(void);
// "Randbeschreibung der Lastflächen" of the load case.
void Print_Load_Area_Boundaries(FILE* file, int loadcase);
// "bezeichnete, belastete Objekte"; table_open set when a table was opened.
void Print_Named_Loaded_Objects(FILE* file, int* table_open);
// The plot records of the load areas of the current load case.
void Write_Load_Area_Plot(FILE* file);
// The soil layers' table and sheet, and the support displacements' table, marks and plot
// records, are their own modules'.
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwsoil.h"
