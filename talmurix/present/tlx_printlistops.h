// Print-list operations on one entry: writing the current result table of the table window
// into the print file and restoring a saved view from its two work files (description and
// settings), the current view's settings written for a print view, and the test of an
// object-tree element that the print list runs before it saves a view. The three operations are
// bound into the print selection's window hooks.
// State: the table window's group and the result-table writer, installed by their modules.
// Called by the print selection (print-file update, print views) through its window hooks.
#pragma once

#include <cstdio>

#include "talmurix/present/tlx_iniblock.h"

class GeoGroup;
class FEViewLayerList;
struct ObjectTreeNode;
struct TableProps;
struct ViewSelectionListRow;

// The group the table window shows (none: no table window) and the writer of a result table
// for a table entry into a print file.
using Table_Window_Group_Fct = GeoGroup* (*)();
using Result_Table_Writer = bool (*)(TableProps* props, std::FILE* file,
                                     const ViewSelectionListRow* entry);
void Set_Print_Table_Hooks(Table_Window_Group_Fct group, Result_Table_Writer writer);

// The current table into the print file, of the table window's group while it runs, else of
// the current object: true without a group, table node, entry or descriptor (nothing written); else the writer's answer for the table properties of the
// entry's slot, brought up to date with the group and the current object selection (false
// without a writer).
bool Print_Current_Table(std::FILE* file);
// The view description file (when it exists) read into the group, its layer made current
// through the result-set choice; then, with a graphic view, the settings file (when it exists)
// read into the view, which takes the current layer. Nothing without a group.
void Restore_Saved_View(FEViewLayerList* group, const char* descriptionFile,
                        const char* settingsFile);
// The current graphic view's settings blocks of the mask through the write function; false
// without a view or when a block could not be written.
bool Write_Current_View_Settings(Ini_Write_Fct write, void* stream, uint32_t mask);
// Not shown: of the bits 0x01, 0x08 and 0x10 of the element's state word, exactly 0x10.
bool Tree_Element_Shown(const ObjectTreeNode* element);
// Puts the three operations into the print selection's window hooks (the other hooks stay).
void Bind_Print_List_Operations();
