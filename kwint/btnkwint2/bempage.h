// Routines the pages of both design-option sheets share: the page styles of the surface and
// member pages, the creep and shrinkage input blocks with their run-wide inputs, the
// calculation button, the corner rule of the member sections and the tools-folder pictures.
// State: the two page styles, the creep and shrinkage inputs (kept for the whole run), the
// right-hand column of the member pages. Called by the page routines of both sheets.
#pragma once

#include <cstdint>

#include "vemoextr/dialog/viewarea.h"

// Colours (display values of Nearest_RGB_Color) and font codes of the surface pages.
struct BemeOps_Position_Style {
    int32_t Title_Band;    // 26, 187, 196
    int32_t Heading_Band;  // 203, 248, 235
    int32_t Note_Band;     // 216, 236, 183
    int32_t Clause_Box;    // 234, 244, 215
    int32_t Inactive_Text; // 190, 190, 190
    int32_t Heading_Font;  // 0x11000
    int32_t Text_Font;     // 0x1000
    int32_t Small_Font;    // 0x1002
};
// The member pages' style block: the same values without the inactive text colour, in the
// order the member pages keep them.
struct BemeOps_Member_Style {
    int32_t Clause_Box;
    int32_t Heading_Font;
    int32_t Small_Font;
    int32_t Text_Font;
    int32_t Heading_Band;
    int32_t Note_Band;
    int32_t Title_Band;
};
extern BemeOps_Position_Style Position_Page_Style;
extern BemeOps_Member_Style Member_Page_Style;
// Fill the styles; every page build (and both input blocks) starts with its sheet's.
void Set_Position_Page_Style(void);
void Set_Member_Page_Style(void);

// The activity values the page items point to: 1 takes input, 0 is shown greyed.
extern int BemeOps_Page_Active;
extern int BemeOps_Page_Inactive;

// The creep and shrinkage inputs of the whole run, shared by every page that draws a block;
// stored in no record and no file.
struct Creep_Shrinkage_Input_Set {
    int32_t Cement_Class = 2;        // index into Cement_Class_List ("42.5 N")
    double Relative_Humidity = 50;   // % (held within 40 .. 100 by the blocks)
    double Effective_Thickness = 15; // cm, h0 = 2 Ac / u (handed on in mm)
    double Loading_Age = 28;         // days, t0 (creep only)
};
extern Creep_Shrinkage_Input_Set Creep_Shrinkage_Inputs;
extern const TextListEntry Cement_Class_List[6];
// The right-hand column of the member pages (225 at start); the blocks only read it.
extern int32_t Member_Page_Column;

// The creep block below the current line y: draws the inputs, advances y by 92 and answers
// phi(inf, t0) for the concrete's mean strength fcm under the norm family.
double Creep_Input_Block(int area, int width, int x, int* y, double fcm, int family);
// The shrinkage block: draws its inputs (advancing y by 71) unless shown is nonzero (the
// creep block above already shows them), and answers eps_cs,inf in per mille.
double Shrinkage_Input_Block(int area, int width, int x, int* y, double fcm, double fck,
                             int family, int shown);

// The 18 x 18 calculation button with its lower left corner at (x, y): a click stores item
// (nonzero, the page's code of the button) into *clicked.
void Add_Calc_Button(int area, int x, int y, int item, int* clicked);
// The marker the norm pages hand to their calculation buttons; a page computes the value of
// the button whose item it holds at its next build and sets it back to 0.
extern int Calc_Button_Pressed;

// The corner rule on one corner set of the member sheet's working copy (1 base reinforcement,
// 3 DIN 1045 (7.88), 5 DIN 1045-1, 6 EC 2 bar diameters; others are left alone) for the layout:
// 0 all from top left, 1 right from left, 2 bottom from top, 3 and above nothing.
void Apply_Corner_Rule(int layout, int set);

// A picture of the program's tools folder ("tools\\name.bmp"): its path in the program folder
// when it is there, else the name as given.
const char* BemeOps_Tools_Picture(const char* name);
// The width of the page the sheet draws into (the view area's width).
int BemeOps_Page_Width(int area);
