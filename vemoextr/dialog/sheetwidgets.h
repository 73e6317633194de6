// Property-sheet widget helpers: the nesting levels of the kit's sheets with their value
// registers (float fields held between limits, integer fields edited through float copies,
// values shown scaled), the two choice sheets of picture buttons, the "optische Kontrolle"
// button, the hover texts and pictures of the open sheets, colour shading and the two
// three-step level colour scales. State: the levels, the three registers (99 entries each for
// all levels together), the hover display and the palettes (main thread). Called by the sheet
// engine, the counter sheet and the material sheets of the design programs.
#pragma once

#include <cstdint>
#include <string>

#define DLGKIT_MAX_LEVEL 5
#define DLGKIT_REGISTER_SIZE 99

extern "C" {

// An item of a level: its value and the check that objects (non-zero) to it.
struct DlgkitLevelItem {
    int (*check)(double value);
    double value;
};

// The argument record of the choice sheets.
struct ChoiceSheet {
    int32_t anchor_x, anchor_y;
    int32_t sheet_x, sheet_y;
    const char* title;
    int32_t button_width, button_height;
    int32_t n;
    const char* const* texts;
    const char* picture;
};

// Levels: 0 outside every sheet, one more for each sheet run nested in another.
int Dlgkit_Level(void);
// Opens the next level (1), or 0 at the deepest level (the sheet then shares the level).
int Push_Dlgkit_Level(void);
void Pop_Dlgkit_Level(void);
void Set_Dlgkit_Level_Items(int level, int n, DlgkitLevelItem* items);
// Release switch of the integer proxies (on at the start).
void Set_Dlgkit_Release_Switch(int on);
int Dlgkit_Release_Switch(void);
// Editor text buffer, polygon and editor activity of the two callbacks below.
void Set_Dlgkit_Text_Buffer(char* buffer, int capacity);
void Set_Dlgkit_Polygon(int n, int32_t* xs, int32_t* ys);
void Set_Dlgkit_Editor_Activity(int on);

// Value fields.
int Add_Grey_Float_to_View_Area(int x, int y, double* field, int* activity);
void Clamp_Float_Field(intptr_t field);
// Limits of a registered field of the current level: 1 when found.
int Float_Field_Limits(const double* field, double* low, double* high);
double* Int_Field_Proxy(int32_t* field);
void Set_Int_Field(int32_t* field, int value);
int Get_Int_Field(const int32_t* field);
// Shows the field multiplied by the factor until the level's values are accepted.
void Scale_Float_Field(double* field, double factor);
// 1 when the field is shown scaled in the current level (its factor then in *factor).
int Scaled_Float_Factor(const double* field, double* factor);
int Accept_Level_Values(int level);
// The end of a level's sheet: scaled values divided back, proxies written back (released while
// the release switch is on) and the level's limit entries released.
void Release_Level_Values(void);

// Sheets, buttons, callbacks.
int Choice_Sheet_Row(ChoiceSheet sheet);
int Choice_Sheet_Column(ChoiceSheet sheet);
int Add_Check_Button(int x, int y, int action);
void Show_Hover_Info(void);
// Takes a shown hover box or picture away (the screen under it back), before its sheet goes.
void Hide_Hover_Info(void);
// Whether a hover text box or a hover picture is shown (tests).
int Hover_Box_Shown(void);
int Hover_Picture_Shown(void);
void Draw_Dlgkit_Polygon(int x0, int y0, int x1, int y1);
void Add_Dlgkit_Text_Editor(int area);

// Colours.
void Shade_RGB(int* r, int* g, int* b, double percent);
int Shade_Colour(int colour, double percent);
void Reset_Value_Levels(void);
void Set_Value_Level_Base(double value);
void Set_Value_Level_Step(double value);
int Value_Level_Threshold(int level);
void Init_Level_Palettes(void);
void Set_Level_Palette_A(int index, int colour);
void Set_Level_Palette_B(int index, int colour);
int Level_Colour_A(double value);
int Level_Colour_B(double value);
}

// Path of one of the kit's pictures: the name as it stands when that file exists, else the
// file of that name in the folder "pictures" of the program folder; the name itself when
// neither exists (the drawing then reports nothing and draws nothing).
std::string Dlgkit_Picture(const char* name);

// A sheet button with a text face: blank when added, faced with its text in its colour by
// Face_Text_Buttons once the sheet shows (the face is what the screen then holds).
struct SheetTextButton {
    int handle, x, y, colour;
    const char* text;
    int width;
};
SheetTextButton Sheet_Text_Button(int x, int y, int action, const char* text, int colour,
                                  int width = 96);
void Face_Text_Buttons(const SheetTextButton* buttons, int n);
