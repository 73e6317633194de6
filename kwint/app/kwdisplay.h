// The display settings of the model view (labels, colour marks, the loads shown, the selectable
// kinds, margins and load scales) with their sheet "Darstellungseigenschaften" and the model-file
// section VISIPROPS; the beams' visibility states with the sheet "Sichtbarkeitsstatus" and the
// step counts; the member lists of support displacements in named selection lists.
// State: the settings of the run and the two step counts. Read by every drawing and picking
// routine; the sheets are opened by the main menu, the frame menu and the shortcuts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

struct Sheet_Place;

// Indexes of the integer settings S0 .. S30.
enum {
    Disp_Point_Symbols = 0,    // 0 kein, 1 Punktnummer, 6 Bezeichnung, 2 Nummer+Bezeichnung, ...
    Disp_Line_Symbols = 1,     // 0 kein, 1 Liniennummer, 9 Bezeichnung, ...
    Disp_Position_Symbols = 2, // 0 kein, 1 Positionsnummer, ...
    Disp_Select_Points = 3,
    Disp_Select_Lines = 4,
    Disp_Select_Positions = 5,
    Disp_Select_Reinforcements = 6, // in plane editing only (also 7, 8)
    Disp_Select_Openings = 7,
    Disp_Select_Load_Areas = 8,
    Disp_Select_Load_Images = 9,
    Disp_Mark_Point_Supports = 10, // colour marks 10 .. 13
    Disp_Mark_Line_Supports = 11,
    Disp_Mark_Beams = 12,
    Disp_Mark_Plane_Areas = 13,
    Disp_Show_Point_Loads = 14, // loads shown in a load-case layer 14 .. 18
    Disp_Show_Line_Loads = 15,
    Disp_Show_Area_Loads = 16,
    Disp_Show_Displacements = 17,
    Disp_Show_Wheel_Loads = 18,
    Disp_Ordinates_First = 19, // 19 .. 23: "mit Ordinatenangaben" of 14 .. 18
    Disp_Area_Hatching = 24,
    Disp_Space_Axes = 25, // the axis symbol of the 3D view
    Disp_Area_Loads_Solid = 26,
    Disp_Mark_Mesh_Options = 27,
    Disp_Tree_Animation = 28,
    Disp_Faded_Beams = 29, // 0 off, else 1 schwach, 2 mittel, 3 kräftig
    Disp_Control_Point_Flags = 30,
    Disp_Int_Count = 31
};
// Indexes of the floating-point settings D0 .. D4.
enum {
    Disp_Margin_Hor = 0,
    Disp_Margin_Ver = 1,
    Disp_Scale_Line_Loads = 2,  // m/(kN/m)
    Disp_Scale_Point_Loads = 3, // m/kN
    Disp_Scale_Area_Loads = 4,  // m/(kN/m²)
    Disp_Double_Count = 5
};

struct Display_Settings {
    int32_t s[Disp_Int_Count];
    int32_t automatic; // X: the load scale factors "automatisch"
    double d[Disp_Double_Count];
};

// The settings of the run (the defaults until a model file's VISIPROPS replaces them).
Display_Settings& Display(void);
Display_Settings Display_Defaults(void);

// In the frame and rotational-shell classes their own sheet, else Edit_Display_Props_Sheet.
void Edit_Display_Properties(void);
void Edit_Display_Props_Sheet(void);
// The frame of a sheet "Darstellungseigenschaften" round its place: cancel, help (the key) and
// OK along the bottom, one list area over the rest (area_top and area_bottom its margins from the
// sheet's top and bottom edges). fill fills the area once it is there, area_event runs each of
// its events. Answers 1 when the sheet ended with OK, 0 on cancel or when no sheet opened.
struct Display_Sheet_Frame {
    int width, height;
    const char* help;
    int area_top, area_bottom;
};
int Run_Display_Sheet(Sheet_Place& place, const Display_Sheet_Frame& frame,
                      const std::function<void(int area)>& fill,
                      const std::function<void(int area)>& area_event);
// Asks, when a kind is hidden or unselectable, whether to go back to the normal display.
void Ask_Normal_Display_Mode(void);

// The model-file section VISIPROPS. The reader keeps the settings when the file has none and
// the defaults of the groups an older file does not hold; answers 1 when the section was there.
int Write_Visiprops(FILE* file);
int Read_Visiprops(FILE* file);

// Visibility words of lines and points: bit 16 the current state (1 visible), bits 17 .. 31 the
// earlier states (most recent in 17), bits 15 .. 0 the states stepped back over (most recent in
// 15). A new word is visible only.
constexpr uint32_t Visibility_Visible = 0x10000u;
// The word after the step of the sheet's code (1 only the selected visible, 2 the selected
// hidden, 3 inverted, 4 all visible, 5 back, 6 forward) for an object selected or not.
uint32_t Next_Visibility_Word(uint32_t word, int code, int selected);

// The sheet "Sichtbarkeitsstatus".
void Edit_Visibility_State(void);
// Both step counts 0: called at the end of every model read.
void ReSet_Visibillity_of_Objects(void);
// How many states can be stepped back and forward (0 .. 15).
int Visibility_Back_Steps(void);
int Visibility_Forward_Steps(void);
// Applies a step of the visibility sheet (codes 1 .. 6) to the lines and points, counts it and
// deselects, sets the camera up and redraws as the sheet does.
void Run_Visibility_Step(int code);

// Member lists of support displacements: each member as its position (from 0) in the list of
// displacements, -1 when it is no longer there, a line break after every 20th member and one at
// the end. The reader answers an allocated array of count members (null for an index that does
// not exist), none for count <= 0; the caller frees it with delete[].
void Write_Selection_Displacements(FILE* file, int count, void* const* members);
void** Read_Selection_Displacements(FILE* file, int count);
