// Plane editing: the drawing area shows one plane in its own coordinates with rulers along the
// top and the left edge and a header strip naming it; its own menu loop with the commands of
// the plane (areas from lines, line groups, plane properties, the construction coordinate
// system), its mouse handling (clicks and rubber bands in the plane), the way back to the 3D
// view, and the plane found again after an undo replaced the model.
// State: the plane-editing store of the run (the 3D drawing area kept while a plane is edited,
// the ruler colours, a deferred action, the edited plane's normal, distance and view settings),
// the pick filter, the code handed back to the main menu. Entered through Switch_To_Plane of
// the geometry, which calls Setup_Plane_Edit_Screen, Plane_Mode_Menu and Leave_Plane_Mode.
#pragma once

struct Plane_Mode_Store {
    int area[4] = {0, 0, 0, 0}; // the drawing area of the 3D screen (left, top, right, bottom)
    int colours[5] = {-1, -1, -1, -1, -1}; // the ruler colours, looked up once
    void (*deferred)(void) = nullptr;      // run once when the menu loop (re)starts
    // The edited plane, filled by Switch_To_Plane: its normal and distance, its 2D view window,
    // zoom, raster, number and template settings.
    double normal[3] = {0, 0, 1}, distance = 0;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0, zoom = 1;
    double raster[4] = {0, 0, 0, 0};
    int raster_flags[3] = {0, 0, 0};
    int number = 0;
    int template_number = 0, template_shown = 0, template_snap = 0;
    double template_dx = 0, template_dy = 0;
    char name[96] = "";
};
Plane_Mode_Store& Plane_Store(void);

// The pick filter of one pick attempt: in plane editing a line takes a pick only while the
// filter equals its own reference (none: no filter).
void*& Plane_Pick_Filter(void);

// Switches the main window into plane editing for the plane of the name.
void Setup_Plane_Edit_Screen(const char* plane_name);
// The menu loop of plane editing; returns when plane editing ends.
void Plane_Mode_Menu(int same_plane);
// Switches the main window back to 3D editing after the loop.
void Leave_Plane_Mode(void);
// Code 61 in plane editing: a click picks, a drag of more than 8 pixels a rubber band.
void Handle_Plane_Mode_Mouse(void);
// After an undo replaced the model while a plane is edited: the plane of the stored normal and
// distance made active again and its view rebuilt (1). Without such a plane in the restored
// model plane editing ends for the 3D view with a message (0); the model stays as restored.
int Restore_Data_State(void);
// The undo of button 74, of the undo shortcut and of the frame menu's undo items (mode as for
// Restore_Current_Data_from_Undo): while a plane is edited the plane view is rebuilt on the
// restored model as Restore_Data_State does; then the menu state. Answers 1 when the model was
// replaced.
int Undo_In_Current_View(int mode);
// The ruler colours looked up (once).
void Init_Plane_Mode_Colours(void);
// The call-always function while plane editing: the rulers' cursor marks follow the mouse.
void Ruler_Cursor_Callback(void);
// The header strip above the drawing area and the rulers' viewport (also for the layout).
void Draw_Plane_Header(void);
void Set_Plane_Ruler_Viewport(void);
// A command the plane editing hands to the main menu (save, check, clean-up, renumbering, the
// quick start): taken once, 0 for none.
int Take_Plane_Mode_Main_Code(void);
