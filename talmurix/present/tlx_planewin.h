// The plane window "ANSICHT/EBENEN" of the legend family: the plane list of the current plane
// display properties as a one-line selector, the picture of the current plane, the buttons of
// the projection sheet ("An-"/"sicht") and of the object choice ("Aus-"/"wahl"), and the plane
// in the status line.
// State: the window's record (main thread); the hooks of the plane display properties and of
// the plane picture, which their modules install.
// Called by the graphic window's set-up, the plane commands, the projection sheet and the view.
#pragma once

#include "talmurix/present/tlx_legends.h"

class PlaneProps;

// In place of the plane properties' own bringing up to date (flags 16 or 48), and how the
// plane picture is drawn at the window's corner (x, y); none: the properties apply
// themselves, the picture is the plane overview.
using Plane_Apply_Fct = void (*)(PlaneProps* props, int flags);
using Plane_Picture_Fct = void (*)(int x, int y);
void Set_Plane_Window_Hooks(Plane_Apply_Fct apply, Plane_Picture_Fct picture);

// The plane list the window shows for the properties: theirs, else the view's plane list.
const ViewSelectionList* Plane_List_Of(const PlaneProps* props);

void Open_Plane_Window(PlaneProps* props);
void Refresh_Plane_Window(PlaneProps* props);
bool Plane_Window_Is_Open();
void Close_Plane_Window();
int Dispatch_Plane_Window_Event(int event);
void Build_Plane_Window();
void Redraw_Plane_Window();
int On_Plane_Window_Event(int event);
// The redraw-if-visible step of the refresh, with the status text; the same when open.
void Update_Plane_Window();
void Update_Plane_Window_If_Open();
void Edit_Current_Plane_Props();

// The status text of the current plane: "3D-System", the caption of its object with the
// entry's name, or "Ebene: <name>"; empty without a current entry (at most 200 characters).
std::string Plane_Status_Text(const ViewSelectionList* list);
// The window's record and its controls' events (tests).
const LegendWindowState& Plane_Window_State();
int Plane_Window_View_Button();
int Plane_Window_Select_Button();
enum { Plane_Event_View = 2, Plane_Event_Select = 3 };
