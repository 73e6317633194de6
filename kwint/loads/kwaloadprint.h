// Area loads in the system print list: the marks of the loaded areas and the three tables of a
// load case (unit weights, temperature loads, area loads) with their explanation sketches, and the
// load distributions of a load case in the picture of its loaded objects.
// State: the two flags that the temperature and the area-load sketch are still due, re-armed at
// the start of every list. Called by the system print list (through loads/kwloadprint.h).
#pragma once

#include <string>

struct Area_Load;
struct Model_Area;

// The print callback of the draw queue: the drawing records of one record's load distribution
// (and its value labels) into the current print picture.
void Plot_Area_Load(void* load);

// The name column of the tables: the area's name without its trailing blanks, cut to 15
// characters and "..." when longer than 18, else padded with blanks to 18.
std::string Area_Print_Name(const Model_Area* area);
