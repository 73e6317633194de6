// The windows' side of the print selection: what a print view stores of the current view (its
// description, settings, result layer, result object and page format), a stored view applied to
// the windows again (with the table or line graphic its window showed), the current table, line
// graphic or graphic view written into a print file, the reader of the stored object paths, and
// the windows' state lines inside the view descriptions.
// State: the write function of the path being written (main thread, during one write).
// Bound once at start by the program main; called by the print views and the print-file update.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/present/tlx_keyblock.h"

class Geometric;
class FEViewLayerList;
struct PrintLayout;
struct ViewSelectionList;

// Fills every window hook of the print selection, the path reader of its stored references,
// the window-state blocks of the view descriptions and the menu flag that sends the print-file
// button of the print sheet to the print selection.
void Bind_Print_Window_Hooks();

// The description of the current layer and window into a work file (text).
bool Write_Current_Description(const char* file);
// The current graphic view's settings of the mask; false without a view.
bool Write_Current_Settings(Ini_Write_Fct write, void* stream, uint32_t mask);
// The path of the current layer; false without one.
bool Write_Current_Layer_Path(Ini_Write_Fct write, void* stream);
// The result object: in the graphic window the group its view shows (else the system world),
// in the other windows the current object; false when there is none.
bool Write_Current_Object_Path(Ini_Write_Fct write, void* stream);
// The current view's print layout brought up to date for the view; none without one.
PrintLayout* Current_Print_Layout();
// The current view was zoomed or moved since it was fitted to its whole scene.
bool Current_View_Zoomed();
// The saved view restored from its two work files, then the row of the stored window state
// made the current row of the current object's table or line-graphic list.
void Apply_Stored_View(FEViewLayerList* layers, const char* descriptionFile,
                       const char* settingsFile);
// The current object's current line graphic into the print file: true with nothing written
// without an object, list or row; else whether the XY plot was written.
bool Print_Current_Line_Graphic(std::FILE* file);
// The current graphic view into the print file: true without a view, else whether it printed.
bool Print_Current_Graphic(std::FILE* file);
// The graphic window shows a selection of its object tree and some element of the tree with an
// object is not shown.
bool Graphic_Objects_Deselected();
// A stored path below the group (a layer list) or, without one, from the system world; the
// key's data is left behind the path's frame body whatever was resolved. 1 when it was read.
int Read_Stored_Path(QRNKeyData* entry, Geometric* group, Print_Path_Result* out);
// The row with the command becomes the list's current row; false when the list has none.
bool Select_Row_Of_Command(ViewSelectionList* list, int32_t command);
