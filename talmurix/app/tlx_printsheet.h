// The print sheet "Druckausgabe" of a graphic view: picture size or a fixed scale, rotation,
// text and symbol sizes, margins, the cut-out, the ruler and the heading and footer lines, each
// change applied to the view's print layout at once, with a text preview of what will be
// printed. State: the sheet centre, the register page and the button used last (main thread).
// Called by the print settings command of the graphic window.
#pragma once

#include <string>
#include <vector>

struct PrintLayout;
struct ViewProps;

// The sheet's local copy of the layout's values.
struct PrintSheetValues {
    int sizeAuto = 1, fixedScale = 0, sizesGiven = 0, marginsAuto = 1;
    int clip = 1, ruler = 1, headAuto = 1, footAuto = 1;
    int rotation = 0;  // 0 or 1 (90 degrees)
    int cutChoice = 0; // 0 "Bildschirm", 1 "System", 2 "Eingabe"
    double width = 18, height = 25;
    double margins[4] = {0.8, 0.8, 0.8, 0.8}; // top, bottom, left, right (cm)
    double cut[4] = {0, 0, 0, 0};             // x-min, x-max, y-min, y-max (m)
    double scale = 50, textSize = 2, symbolSize = 4;
    std::vector<std::string> head[3], foot[3]; // large, medium, small lines
};

// Sheet codes of the controls whose activity depends on the values.
enum {
    Print_Sheet_Size_Auto = 36,
    Print_Sheet_Height = 44,
    Print_Sheet_Width = 47,
    Print_Sheet_Scale_Toggle = 96,
    Print_Sheet_Scale = 97,
    Print_Sheet_Sizes_Toggle = 103,
    Print_Sheet_Text_Size = 104,
    Print_Sheet_Symbol_Size = 108,
    Print_Sheet_Margin_Top = 62,
    Print_Sheet_Cut_Xmin = 85,
    Print_Sheet_Head_Tables = 100001,
    Print_Sheet_Foot_Tables = 100004,
};

void Print_Sheet_From_Layout(PrintSheetValues* values, PrintLayout* layout, ViewProps* view);
// Stores the values into the layout, updates it and, unless the cut-out is given, shows the
// computed cut-out in the fields again.
void Print_Sheet_Store(PrintSheetValues* values, PrintLayout* layout, ViewProps* view);
// The values of a freshly made layout.
void Print_Sheet_Defaults(PrintSheetValues* values);
// "kopieren": the automatic heading (which 0) or the description block (1) into the tables;
// "löschen": the tables emptied.
void Print_Sheet_Copy_Lines(PrintSheetValues* values, const PrintLayout* layout, int which);
void Print_Sheet_Clear_Lines(PrintSheetValues* values, int which);
// Whether the control of the code takes input with these values.
bool Print_Sheet_Control_Active(const PrintSheetValues* values, int code);
// The preview lines (code page 850, with the list's markup).
std::vector<std::string> Print_Sheet_Preview(const PrintSheetValues* values,
                                             const PrintLayout* layout);

// The sheet: 0 cancelled, 1 printer, 2 print file, 4 settings taken over.
int Edit_Print_Sheet(PrintLayout* layout, ViewProps* view);
