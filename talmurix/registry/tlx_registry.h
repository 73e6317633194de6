// The view registry: the choice lists (nodes) of planes, tables, line graphics and
// presentations, built once by the unit's static initialiser before main, with the eight
// object-kind worlds, the FEShellGroup class record, the shared "<kein>" / "-----" start rows
// and, outside the batch build, the ten groups of the viewer's menu bar.
// State: the start rows, the menu groups, whether the registry is built. Called by the start-up
// of every viewer program (through the initialiser) and by the model kinds' selection functions.
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/viewmodel/tlx_sellist.h"

// The first one or two rows of a node that starts with none: "<kein>", then "-----".
extern ViewSelectionListRow* const Node_Start_Entries[2];

// Node 0 "Ansicht/Ebenen" with its "<3D>" row (the plane list).
ViewSelectionList* Registry_Node_Zero();

// The three ways a node starts: empty, with the rows its base holds now (and the base's
// longest lengths), or with the first count (1 or 2) rows of Node_Start_Entries.
void Registry_Node_Plain(ViewSelectionList* node, const char* name);
void Registry_Node_Derived(ViewSelectionList* node, const char* name,
                           const ViewSelectionList* base);
void Registry_Node_With_None(ViewSelectionList* node, const char* name, int32_t count);
// Sets a static row and appends it to the node; fixedId is -1 except for rows whose stored
// selection is a fixed number.
void Registry_Row_Add(ViewSelectionListRow* row, ViewSelectionList* node, const char* shortName,
                      const char* title, int32_t id, void* desc, int32_t fixedId = -1);
// The value stored for row i of the node: its fixed id, else its id, else 1000000000 plus the
// rows before it without either; -1 outside the node.
int32_t Registry_Selection_Id(const ViewSelectionList* node, int32_t i);

// The menu-bar groups in the order they are built; the bar itself is built last.
enum ViewBarGroup {
    Bar_Results,
    Bar_Selection,
    Bar_Display,
    Bar_Load_Presets,
    Bar_Save_Presets,
    Bar_Properties,
    Bar_Infos,
    Bar_Output,
    Bar_Print_Selection,
    Bar_Menu_Bar,
    Bar_Group_Count
};
// A group of the menu bar; none in the batch build.
ViewMenuGroup* View_Bar_Group(int which);

// The batch print-list build defines this as 1 (a strong definition overrides the library's
// weak 0): its registry is the same, it has no menu bar.
extern "C" int tlx_batch_build;

// Builds the registry once; runs as the unit's static initialiser, later calls do nothing.
void Build_View_Registry();
