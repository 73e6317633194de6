// Area selection: the deselection of all areas and the count of selected areas by kind.
// Called by the main menu and its selection state.
#pragma once

// Every selected area leaves the selection; the menu state follows.
void Deselect_All_Areas(void);
// Selected areas of kind 1 positions, 2 openings, 3 reinforcements, 4 load areas.
int Count_Selected_Areas_Of_Kind(int kind);

// The areas' own point-in-area test at a pixel: 1 when an area took the click.
int Pick_Area_At(int x, int y);

// Pick callback of the areas: mode 1 a click at a pixel, 2 inside a rubber band.
int Handle_Area_Pick(void* area, int mode, int x, int y);
