// Cross-section print graphic: a built check section drawn into an output list as a titled
// drawing (concrete outline, holes, bars and face reinforcement), in cm.
// State: the module setting Circle_Bar_Count. Called by the builders of the check sections when a
// section print list has been handed to them.
#pragma once

#include <cstdio>

struct Querschnitt;

// Bars per ring of a circular check section and corners of a drawn circle (initially 32).
extern int Circle_Bar_Count;

// Group layout of the section: group 0 the concrete (outline or circle), then the hole groups,
// the bar groups and the edge-bar groups. The fifth count is not used. Nothing without a list or
// a section.
void Print_Querschnitt_Graphic(FILE* list, Querschnitt* section, int holes, int bars, int edgeBars,
                               int unused, const char* title);
