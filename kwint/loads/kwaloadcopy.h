// Area loads into another load case: the selected area loads added, times a factor, onto the
// area loads of the target load case, and the end of a move of load images.
// State: none. Called by the copy and move of load images (loads/kwloadcopy).
#pragma once

#include <vector>

struct Area_Load;

// Adds every selected area load of the source, times the factor, into the area load of the
// target load case on the same area (a load area of the source: on its copy for the target).
// Loads that cannot be added (no target area, varying loads on other support points, another
// load type) are skipped, each kind of refusal named once per call; the skipped records go into
// skipped when given. Answers the number of records added.
int Add_Area_Loads(int source, int target, double factor,
                   std::vector<Area_Load*>* skipped = nullptr);
// Deletes every selected area load; a load area left without loads that got a copy hands its
// number and name to the copy and goes.
void Remove_Moved_Area_Loads(void);
