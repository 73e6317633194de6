// Helpers of the frame's own small sheets: a sheet opened round the centre where the user left
// it last (the screen's centre, or a given point, the first time) and kept on the screen, the
// next code of the sheet being edited, and the check-mark and radio-dot pictures of their
// switches.
// State: none (each sheet keeps its own place). Called by the frame's sheets.
#pragma once

#include <functional>

#include "vemowin/ui.h"

struct Sheet_Place {
    int cx = -1, cy = -1; // -1: not opened yet
};

// Defines the sheet of the size round the place (first time: round (first_x, first_y), or the
// screen's centre for -1); its top left corner into x0, y0. Answers Define_Prop_Sheet's answer
// (0 when no further sheet can be defined).
int Open_Sheet_At(Sheet_Place& place, int width, int height, const char* title, int actions,
                  int* x0, int* y0, int first_x = -1, int first_y = -1);
// Keeps where the user left the sheet opened at (x0, y0); before Undefine_Prop_Sheet.
void Keep_Sheet_Place(Sheet_Place& place, int x0, int y0, int width, int height);
// A value typed into a field whose range is lo .. hi: the value itself when it lies inside,
// else the nearer bound, which the box "Hinweis 1424" says with the field's name, its range and
// unit and what became of the value (code page 850 texts).
double Value_In_Range(const char* field, double value, double lo, double hi, const char* unit);
// A field's value after a sheet event, seen the value it held after the last one: changed by
// the user, it is taken as Value_In_Range takes it (said when brought to a bound); unchanged, it
// is held within lo .. hi without a word. seen becomes the value returned.
double Held_In_Range(const char* field, double value, double* seen, double lo, double hi,
                     const char* unit);
// The next code of the top sheet (Edit_Prop_Sheet); the cancel code once a headless run's events
// have ended, as nobody is there to end the sheet.
int Next_Sheet_Code(int cancel);
const PSButtonImage* Check_Mark_Picture(void);
const PSButtonImage* Radio_Dot_Picture(void);
// A check box or radio button (a toggle button of 11 x 11 pixels, of the activity given): its
// mark, the check or the dot, stands on its face only while it is on, so that of a group of
// choices the chosen one alone shows it; a click and Change_Action_State_PS take the mark along
// with the state. Set_Mark_Button sets the mark and the state together.
int Add_Mark_Button(int x, int y, int action, int on, const PSButtonImage* mark, int activity = 1);
void Set_Mark_Button(int handle, const PSButtonImage* mark, int on);

// Sheets of one view area (the object subsystems' property sheets): cancel, help and OK along
// the bottom, the area over the rest; an event of the area ends the sheet's wait with
// Area_Sheet_Event.
enum { Area_Sheet_Ok = 1, Area_Sheet_Cancel = 3, Area_Sheet_Event = 5 };
// Opens such a sheet round its place; answers the area (-1 without one), or -2 when no sheet
// could be defined; x0, y0 the sheet's corner.
int Open_Area_Sheet(Sheet_Place& place, int width, int height, const char* title, const char* help,
                    int sliders, int* x0, int* y0);
// The sheet closed where the user left it, with its area.
void Close_Area_Sheet(Sheet_Place& place, int x0, int y0, int width, int height, int area);
// The sheet's loop: the area filled, then each change of the area handed to changed and the
// area filled anew, until cancel or an OK that confirm (when given) accepts. Answers the code
// that ended it.
int Run_Area_Sheet(int area, const std::function<void()>& fill,
                   const std::function<void()>& changed, const std::function<bool()>& confirm);

// The small sheet "Auswahl" of a partial confirmation, beside the mouse pointer: its frame from
// `left` pixels left of the pointer to `right` right of it and from `above` above it to `below`
// under it, kept on the screen, opened with an animated frame from the pointer; on a light
// green field the bold first line, two more lines, and one check text per group (all set at
// the start). Confirm answers 1 with the bits of the ticked groups in *mask, cancel 0 (the mask
// as it was).
struct Group_Choice_Entry {
    const char* text;
    int bit;
};
struct Group_Choice {
    int left, right, above, below;
    const char* lines[3];
    const Group_Choice_Entry* groups;
    int count;
};
int Select_Groups_At_Pointer(const Group_Choice& choice, int* mask);

// The name fields of planes, points, lines and areas: the model file writes names between the
// bytes 0xAE and 0xAF, so a name holding either would end its record early. Answers 1 (after a
// message naming the two characters) when the first `length` bytes of the name hold one of
// them, else 0.
int Name_Field_Refused(const char* name, int length);

// The faces of a row of buttons from a picture of cells side by side (cell k from x = k * pitch,
// w x h each, light grey transparent): for each button the cell of its slot drawn over the
// button with its top left corner (x, y) (sheet coordinates of the definition, the sheet's
// displacement added), taken as the button's face, then the button's activity set (inactive
// ones are veiled). Nothing when the picture cannot be read.
struct Picture_Face {
    int handle, x, y, slot, activity;
};
void Faces_From_Picture(const char* picture, int pitch, int w, int h, const Picture_Face* faces,
                        int count);
