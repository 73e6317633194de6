// The area-load sheets "Flächenbelastung" of the folded-plate, wall and plate classes and the
// commands that open them: the loads of one area from its individual sheet, the unification of
// the selected area loads, their selection per area and the model-tree item's action.
// State: each sheet's centre for the run. Called by the individual area sheet, the main menu's
// "Flächenlast definieren" and the model tree.
#pragma once

struct Area_Load;
struct Model_Area;

// The sheet of the problem class; 1 when confirmed (the record then holds the sheet's values
// and its content mask), 0 when cancelled and in the other classes.
int Edit_Area_Load(Area_Load* load);
int Edit_Area_Load_Folded_Plate(Area_Load* load);
int Edit_Area_Load_Wall(Area_Load* load);
int Edit_Area_Load_Plate(Area_Load* load);

// "Belastung einer Fläche bearbeiten": the area's load of the current load case (a new one when
// there is none); one undo step when confirmed, none and no new record when cancelled.
void Edit_Loads_Of_Area(Model_Area* area);
// "Belastung ausgewählter Flächen vereinheitlichen": the first selected area load edited, its
// values handed to the other selected ones; afterwards none is selected (load input only).
void Unify_Area_Loads(void);
// Load input only: the area's load of the current load case selected, a new empty one made
// when there is none.
void Select_Area_Load_Of_Area(Model_Area* area);
// Load-case key, type, constant flag, support points, the nine ordinates, unit weight, t0, Δt
// and content mask from source to target; the target's area and links stay.
void Copy_Area_Load_Values(const Area_Load* source, Area_Load* target);
