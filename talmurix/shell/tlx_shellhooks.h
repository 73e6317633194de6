// The shell model's hooks into the generic viewer: the order of a view's paint passes, the
// member filter of the second vertex grid, the class filters of the registry's quantity
// records, the pick candidates under a clicked point, the orientation map of the local-axis
// presentation and the bindings of the menu-state reader and writer to the model kind's menu
// lists. State: none of its own. Installed by the model kind's set-up.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_sellist.h"

struct ViewProps;

// The pass after the previous one (0: the first); 0 when no pass follows.
int32_t Next_Paint_Pass_Shell(const ViewProps* view, int32_t previous);

bool Is_Grid_Value_Object(const Geometric* object);
bool Is_Shell_Node(const Geometric* object);
bool Is_Shell_Constraint_Node(const Geometric* object);
bool Is_Shell_Position(const Geometric* object);
bool Is_Shell_Beam(const Geometric* object);
bool Is_Shell_Line(const Geometric* object);
bool Is_Shell_Joint(const Geometric* object);

// The picked object and the triangle's three corners under the cursor.
struct PickCorner {
    int16_t x, y;
    Geometric* object;
};
struct PickRecord {
    Geometric* object;
    PickCorner corners[3];
};
// From the picked object outward through its owners, the objects of the shell model's kinds
// (an element preceded by its nearest shell-vertex corner; a tie goes to the later corner);
// at most capacity stored. The number stored.
int Collect_Pick_Candidates(int x, int y, const PickRecord* pick, Geometric** out, int capacity);

// A nonzero flag gives 3 with bit 0x1000 of the mode kept; zero keeps the mode.
int32_t Shell_Orientation_Map(int32_t flag, int32_t mode);

// The menu states of a model kind through its saved-selection list of the registry (318, 328
// and 284 slots); 0 without a file or before the registry is built.
int Read_Menu_States_Shell(std::FILE* file);
int Read_Menu_States_Membrane(std::FILE* file);
int Read_Plate_Menu_States(std::FILE* file);
int Write_Menu_States_Shell(std::FILE* file);
int Write_Menu_States_Membrane(std::FILE* file);
int Write_Plate_Menu_States(std::FILE* file);
