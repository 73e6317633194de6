// The line-graphic window's lasting state: its object (a position, line, beam or cut), the
// number proposed for a free cut that is not yet a user cut (which switches the window to its
// free-cut menu), the choice of pictures per page against the height of the work area and the
// limit of the plot control, the window state line, and the third button of its sheet
// "Drucken".
// State: the window's object, the proposed number, the pictures-per-page choice and the number
// offered last, the window state (all for the run). Called by the main loop's line-graphic
// windows, the cut save sheet and the view descriptions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/app/tlx_winstate.h"

class Geometric;

// The window's object and the number proposed for it (0 when it is no cut or a user cut equal
// to it exists already).
Geometric* Line_Window_Object();
int32_t Line_Window_Proposed_Number();
// A new object of the window: a cut gets its proposed number (Next_Cut_Number), any other
// object 0. True when the window shows its free-cut menu (with "Schnitt speichern") for it.
bool Line_Window_Set_Object(Geometric* object);
bool Line_Window_Free_Cut_Menu();

// Pictures per page: the chosen index (0-based) and the number offered the last time (-1: none
// yet).
struct Pictures_Per_Page {
    int32_t index = 7;
    int32_t offered = -1;
};
// How many pictures fit a work area h pixels high: 1 below 0, 8 above 1199, else (h + 150) / 150.
int32_t Pictures_That_Fit(int32_t h);
// The choice for a work area h pixels high: the index moves with the number offered, limited
// to what fits; the first time as many as fit.
void Offer_Pictures_Per_Page(Pictures_Per_Page& p, int32_t h);
// The plot control allows at most m: a choice above drops to m.
void Limit_Pictures_Per_Page(Pictures_Per_Page& p, int32_t m);
// The window's own choice (for the run).
Pictures_Per_Page& Line_Window_Pictures();

// The window state line: written with "%d %d %d %d %d\n", read with " %d%d%d%d%d".
bool Write_Line_Window_State(std::FILE* file);
bool Read_Line_Window_State(std::FILE* file);
Window_State& Line_Window_State();
// A free cut leaves the saved state as it was: the window runs for it between these two.
Window_State Keep_Line_Window_State();
void Restore_Line_Window_State(const Window_State& kept);

// The third button of the sheet "Drucken" ("in Druckdatei einfügen"): a free cut that is not
// stored yet cannot go into the print selection (the message says how); else the view is
// stored as a print view with the window's object as the current object. True when stored.
bool Line_Window_Print_File_Button();

struct TreeSelection;
struct PixelMapping;
struct Transform3D;
struct ViewSelectionList;
struct ViewSelectionListRow;
struct XYPlotControl;

// The draw request of the overview: the transform of the view's rotation, the overview's pixel
// mapping, the mode (0 the whole model, 1 the object highlighted) and two words of the model's.
struct Overview_Request {
    const Transform3D* transform;
    PixelMapping* mapping;
    int32_t mode;
    int32_t word1, word2;
};
// The model's overview draw hook (none: the overview stays empty).
extern void (*Overview_Draw_Hook)(Geometric* object, Overview_Request* request);
// True for a member the overview takes into its bounds: no sub-groups, and no point.
bool Preview_Member_Filter(Geometric* member);
// The saved overview forgotten (a new model or screen): the next opening draws it anew.
void Forget_Line_Window_Overview();
// How often the overview was drawn anew (not put back from its saved pixels) (tests).
int Overview_Draw_Count();

// The window over the "Linien" tree selection with the current object as start object; then the
// window's object becomes the current object.
void Open_Line_Graphic_Window();
// The window for the frame's free cut; the saved window state stays as it was.
void Open_Free_Cut_Line_Graphic();
// The window: with T and S the lines of the model (kind value 1); without them the start
// object alone (a free cut, kind value -1). A window whose controls cannot be made tells the
// user and sets the window kind 0.
void Run_Line_Graphic_Window(TreeSelection* T, TreeSelection* S, Geometric* start);

void Line_Window_Print();
void Line_Window_View();
int Line_Window_Print_Or_View(int toViewer);
void Line_Window_To_Print_Selection();
void Line_Window_Help();
void Line_Window_End();
int32_t Line_Row_State(ViewSelectionListRow* row, void* object);

// What the window shows (tests): the graphics list and the plot control.
ViewSelectionList* Line_Window_List();
XYPlotControl* Line_Window_Control();
// The menu the window shows now, and its texts (a sub-menu's rows as "title: row"), for tests.
struct ViewMenuGroup;
ViewMenuGroup* Line_Window_Menu();
int Line_Window_Menu_Count();
const char* Line_Window_Menu_Text(int i);
// Called at every pass of the window's loop (tests).
extern void (*Line_Window_Pass_Hook)();
