// Area loads in the system print list: the marks of the loaded areas and the three tables of a
// load case (unit weights, temperature loads, area loads) with their explanation sketches.
// State: the two flags that the temperature and the area-load sketch are still due, re-armed at
// the start of every list. Called by the system print list (through loads/kwloadprint.h).
#pragma once

#include <string>

struct Model_Area;

// The name column of the tables: the area's name without its trailing blanks, cut to 15
// characters and "..." when longer than 18, else padded with blanks to 18.
std::string Area_Print_Name(const Model_Area* area);
