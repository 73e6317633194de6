// The floating legend windows beside the graphic: "KONTUREN", "DEFORMATION", "GRENZLINIEN",
// "VEKTOREN" and "ZAHLENWERTE", each bound to the current display properties of its kind and
// showing a one-line quantity selector, a "more" button that opens the properties' sheet and
// the legend of what the graphic shows; as its icon or expanded, remembered per window slot.
// The plane window "ANSICHT/EBENEN" of the same family lives in tlx_planewin.
// State: one record per window, the frame's suppress-show flag (main thread).
// Called by the graphic window's set-up, the frame's menu commands, the view's synchronisation
// and the runtime's move-window callbacks.
#pragma once

#include <string>
#include <vector>

#include "talmurix/viewmodel/tlx_sellist.h"
#include "vemowin/ui.h"

class ContourProps;
class DeformationProps;
class FrameProps;
struct VertexGridProps;

// The frame's suppress-show flag: while set, opening a window leaves it an icon even when its
// slot was saved expanded.
extern int Legend_Show_Suppressed;
// The runtime's move-window style (1: windows with a header bar of their own, which carries the
// title) and the header offset h (15 with style 1, else 0), as the screen layout holds them.
int Legend_Header_Style();
int Legend_Header_Offset();

// A 20 x 20 one-bit icon layer (3 bytes per row, the leftmost pixel in the top bit) from a
// predicate of the pixel.
struct Legend_Icon {
    unsigned char bits[60] = {};
    PSButtonImage image{20, 20, 3, bits};
    explicit Legend_Icon(bool (*set)(int x, int y));
    Legend_Icon(const Legend_Icon&) = delete;
};

// The slots' query of the runtime's move windows (position, open = not iconised).
void Install_Move_Window_Query();

enum Legend_Kind {
    Legend_Contour,
    Legend_Deformation,
    Legend_Diagram,
    Legend_Vector,
    Legend_Number,
    Legend_Kinds
};
enum { Legend_More_Event = 1 };

struct LegendWindowState {
    bool isOpen = false;
    void* props = nullptr;                         // borrowed
    const ViewSelectionList* quantities = nullptr;  // borrowed
    int currentPosition = 0;
    int visibleCount = 0;
    int selection = 0;
    char* listTexts = nullptr;  // owned
    int windowId = -1;
    int listId = -1;
    int buttonId = -1;
    int scaleRect[4] = {0, 0, 0, 0};  // contour legend: left, top, right, bottom
};
const LegendWindowState& Legend_State(Legend_Kind kind);
// The slot of a kind's window and the size of its panel for the properties it shows.
int Legend_Slot(Legend_Kind kind);
void Legend_Panel_Size(Legend_Kind kind, int* width, int* height);

void Open_Contour_Legend(ContourProps* props);
void Refresh_Contour_Legend(ContourProps* props);
bool Contour_Legend_Is_Open();
void Close_Contour_Legend();
int Dispatch_Contour_Legend_Event(int event);
void Build_Contour_Legend();
void Redraw_Contour_Legend();
int On_Contour_Legend_Event(int event);
void Draw_Contour_Legend(int x, int y);

void Open_Deformation_Legend(DeformationProps* props);
void Refresh_Deformation_Legend(DeformationProps* props);
bool Deformation_Legend_Is_Open();
void Close_Deformation_Legend();
int Dispatch_Deformation_Legend_Event(int event);
void Build_Deformation_Legend();
void Redraw_Deformation_Legend();
int On_Deformation_Legend_Event(int event);
void Draw_Deformation_Legend(int x, int y);

void Open_Diagram_Legend(FrameProps* props);
void Refresh_Diagram_Legend(FrameProps* props);
bool Diagram_Legend_Is_Open();
void Close_Diagram_Legend();
int Dispatch_Diagram_Legend_Event(int event);
void Build_Diagram_Legend();
void Redraw_Diagram_Legend();
int On_Diagram_Legend_Event(int event);
void Draw_Diagram_Legend(int x, int y);

void Open_Vector_Legend(VertexGridProps* props);
void Refresh_Vector_Legend(VertexGridProps* props);
bool Vector_Legend_Is_Open();
void Close_Vector_Legend();
int Dispatch_Vector_Legend_Event(int event);
void Build_Vector_Legend();
void Redraw_Vector_Legend();
int On_Vector_Legend_Event(int event);
void Draw_Vector_Legend(int x, int y);

void Open_Number_Legend(VertexGridProps* props);
void Refresh_Number_Legend(VertexGridProps* props);
bool Number_Legend_Is_Open();
void Close_Number_Legend();
int Dispatch_Number_Legend_Event(int event);
void Build_Number_Legend();
void Redraw_Number_Legend();
int On_Number_Legend_Event(int event);
void Draw_Number_Legend(int x, int y);

// The "more" reactions on the current objects of the view.
void Edit_Current_Contour_Props();
void Edit_Current_Deformation_Props();
void Edit_Current_Diagram_Props();
void Edit_Current_Vector_Props();
void Edit_Current_Number_Props();
void Edit_Current_Table_Props();
// The object-tree sheet; after a confirmed choice the view is rebuilt and the legends follow.
void Choose_Shown_Objects();

// The current display objects of the frame, as the legends take them.
ContourProps* Current_Contour_Props();
DeformationProps* Current_Deformation_Props();
FrameProps* Current_Diagram_Props();
VertexGridProps* Current_Vector_Props();
VertexGridProps* Current_Number_Props();

// The graphic window's set-up: with showing suppressed, the plane window and the contour,
// deformation, vector, number and line-diagram legends are opened on the current objects, and
// the zoom window; then all move windows are hidden (the window shows them at its start).
void Open_All_Legend_Windows();
// The legends and the plane window become the property sheets of the quantity commands.
void Bind_Legend_Sheets();
// Redraws each open legend whose current object changed (another object, or its change stamp
// moved since the legend last showed it), without making the object recompute itself.
void Follow_Legend_Stamps();
// Every open legend closed (its slot saved first).
void Close_All_Legend_Windows();

// The texts the contents of a legend drew last, with their base points (tests).
struct Legend_Text {
    int x, y;
    std::string text;
};
const std::vector<Legend_Text>& Legend_Texts(Legend_Kind kind);
