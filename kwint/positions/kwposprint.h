// The positions' part of the system print list: the area chapter, the named loaded objects, the
// boundaries and plot records of the load areas, the marks of the areas, the soil layers with
// their sheet, and the support displacements of a load case with their plot drawing.
// State: none of its own (the area, soil-layer and displacement lists). Called by the system print
// list and the global options.
#pragma once

#include <cstdio>

// The chapter of the area positions with their boundaries.
void Print_Area_Definitions(FILE* file);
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
