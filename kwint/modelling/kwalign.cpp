/*
 * Turns a mode from 1 to 10 into one call that sets the u or the v of the marked points, or puts
 * them onto an axis. Align_Points and the palette sheet both start a modelling step and then hand
 * over to Run_Alignment, which either aligns, updates the lines and redraws, or cancels that step.
 * The modes double as the button codes of the palette, and the tips, the codes and the faces share
 * the button index, so their orders must agree. Modes 4 and 8 ask for their value in the numeric
 * sheet while the step is already open.
 */
#include "kwint/modelling/kwalign.h"

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/modelling/kwmodel.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place numeric_place;

// From the extent on, after the snapshot: 1 when aligned, 0 after going back to the snapshot.
int Run_Alignment(int mode) {
    // The extent must be read before Align_Marked_Points moves anything. Modes 9 and 10 need none
    // and leave u and v at 0.
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // The extent of the selected points, locked ones too; the free ends of selected lines move
    // but do not widen it.
    if (mode <= 8) Get_Selected_Points_Extent(&u0, &v0, &u1, &v1);
    double u = 0, v = 0;
    int kind = 0;
    // Kind tells Align_Marked_Points what to use: 1 takes u, 2 takes v, 3 and 4 take an axis. With
    // v from 1.0 to 3.0, mode 7 gives kind 2 and v = 2.0.
    switch (mode) {
    case 1: u = u0, kind = 1; break;
    case 2: u = u1, kind = 1; break;
    case 3: u = 0.5 * (u0 + u1), kind = 1; break;
    case 5: v = v0, kind = 2; break;
    case 6: v = v1, kind = 2; break;
    case 7: v = 0.5 * (v0 + v1), kind = 2; break;
    case 4:
    case 8: {
        double value = 0;
        const bool horizontal = mode == 4;
        // Leaving the numeric sheet, or failing to open it, also ends here: the step is already
        // started and has to be cancelled.
        if (!Ask_Alignment_Value(horizontal ? 1 : 2, horizontal ? u0 : v0, horizontal ? u1 : v1,
                                 &value)) {
            Cancel_Modelling_Step();
            return 0;
        }
        (horizontal ? u : v) = value;
        kind = horizontal ? 1 : 2;
        break;
    }
    case 9: kind = 3; break;
    case 10: kind = 4; break;
    default: Cancel_Modelling_Step(); return 0;
    }
    // The points move first, then the lines are brought up to date with them, and the view is
    // redrawn last.
    Align_Marked_Points(kind, u, v);
    Update_All_Lines();
    Redraw_Plane_View();
    return 1;
}

const char* const tips[10] = {"nach links\nausrichten",
                              "nach rechts\nausrichten",
                              "horizontal\nmittig\nausrichten",
                              "horizontal\nnumerisch\nausrichten",
                              "an Y-Achse\ndes KKS\nausrichten",
                              "nach oben\nausrichten",
                              "nach unten\nausrichten",
                              "vertikal\nmittig\nausrichten",
                              "vertikal\nnumerisch\nausrichten",
                              "an X-Achse\ndes KKS\nausrichten"};
// The mode of each button from left to right, top row first. The axis modes 9 and 10 close their
// rows, so index 4 is mode 9 and index 5 is mode 5.
const int codes[10] = {1, 2, 3, 4, 9, 5, 6, 7, 8, 10};

// One face per button: a bar at the side it aligns to, or the axis of the system.
const PSButtonImage* Face(int i) {
    // Each face is made at its first use and kept for later openings of the palette.
    static const PSButtonImage* faces[10] = {};
    if (faces[i]) return faces[i];
    char rows[14][17];
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 16; ++x)
            rows[y][x] = '.';
        rows[y][16] = 0;
    }
    const int code = codes[i];
    const bool horizontal = code <= 4 || code == 9;
    // The line the points go to (left, right or middle; top, bottom or middle) and three
    // points on it.
    const int side = code == 1 || code == 5 ? 0 : code == 2 || code == 6 ? 2 : 1;
    const int column = side == 0 ? 1 : side == 2 ? 14 : 7, row = side == 0 ? 1 : side == 2 ? 12 : 6;
    for (int k = 0; k < 16; ++k) {
        if (horizontal && k < 14) rows[k][column] = '#';
        if (!horizontal) rows[row][k] = '#';
    }
    // The three points sit in rows or columns 3, 7 and 11, one pixel before the line: mode 2 has
    // its line in column 14 and its points in column 13.
    for (int k = 3; k < 14; k += 4) {
        if (horizontal) rows[k < 14 ? k : 13][column > 0 ? column - 1 : 0] = '#';
        else rows[row > 0 ? row - 1 : 0][k] = '#';
    }
    // The numeric and the coordinate-system buttons carry a mark in their corner.
    if (code == 4 || code == 8 || code == 9 || code == 10) rows[12][4] = rows[12][5] = '#';
    const char* r[14];
    for (int y = 0; y < 14; ++y)
        r[y] = rows[y];
    faces[i] = Modelling_Button_Face(r);
    return faces[i];
}

} // namespace

// Every refusal comes before Start_Modelling_Step, so a call that cannot align leaves no step
// behind.
int Align_Points(int mode) {
    if (!Any_Object_Selected() || View_Mode() != 2) return 0;
    if ((mode == 9 || mode == 10) && !Is_Construction_CS_Active()) return 0;
    if (mode < 1 || mode > 10) return 0;
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    if (points == 0) return 0;
    Start_Modelling_Step("Punkte ausrichten", 0);
    return Run_Alignment(mode);
}

int Align_Points_Sheet(const char* title) {
    if (View_Mode() != 2) return 0;
    const int W = 175, H = 107;
    int x0 = 0, y0 = 0;
    if (!Open_Palette_Sheet(W, H, 43, title, &x0, &y0)) return 0;
    const int cs_on = Is_Construction_CS_Active();
    for (int i = 0; i < 10; ++i) {
        const int code = codes[i];
        // Five buttons to a row: i = 7 lands in column 2 of row 1, at x0 + 72, y0 + 66. The two
        // axis buttons get -1 instead of 1 while no construction system is active.
        const int b = Add_Single_Button_to_PS(x0 + 8 + 32 * (i % 5), y0 + 30 + 36 * (i / 5), code,
                                              (code == 9 || code == 10) && !cs_on ? -1 : 1, 0,
                                              Face(i), 0);
        Set_Comment_to_Button_PS(b, tips[i]);
    }
    Activate_Prop_Sheet();
    int code = 11;
    do {
        // The value 99 handed to Next_Sheet_Code is turned into 11, the code for leaving without
        // aligning; other codes outside 1 to 11 are passed over.
        code = Next_Sheet_Code(99);
        if (code == 99) code = 11;
    } while (code < 1 || code > 11);
    Close_Palette_Sheet();
    if (code == 11) return 0;
    // The palette is closed before the step starts, so leaving it needs nothing to be cancelled.
    Start_Modelling_Step(title, 0);
    return Run_Alignment(code);
}

int Ask_Alignment_Value(int direction, double min, double max, double* value) {
    const int W = 192, H = 173;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(numeric_place, W, H,
                       direction == 1 ? "Hor. ausrichten" : "Vert. ausrichten", 2, &x0, &y0))
        return 0;
    const char* label = direction == 1 ? "x      =" : "y      =";
    static const char* const indices[3] = {"max", "min", "neu"};
    // The rows show the maximum, the minimum and the new value. The third entry is the one handed
    // back, and *value stays as it was unless the sheet is left with OK.
    double values[3] = {max, min, min};
    for (int i = 0; i < 3; ++i) {
        const int y = y0 + 34 + 32 * i;
        Draw_Funny_Text_to_PS(x0 + 14, y + 14, label, 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 23, y + 16, indices[i], 4098, 0);
        Add_Float_to_PS(x0 + 80, y, 9, "%9.3f", i == 2 ? 1 : -2, 0, &values[i]);
        Draw_Funny_Text_to_PS(x0 + 80 + 9 * 8 + 20, y + 14, "m", 4096, 0);
    }
    Set_Windows_Break_Button(2);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#NEW_NUMERIC_ALIGNMENT");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 2;
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    Keep_Sheet_Place(numeric_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return 0;
    *value = values[2];
    return 1;
}
