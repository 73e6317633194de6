/*
 * Lays out, draws and runs a tool bar whose button groups spread over pages when the bar is too
 * narrow. Each drawing first refreshes the usability flags and the page, then walks the groups
 * from that page on, recording every button's place and adding it to the view area. The items get
 * addresses inside the shared bar state and flag arrays, through which clicks come back. The event
 * routine takes the clicked command number from there, runs it and draws the bar again. The same
 * walk also works without a view area, for the layout alone.
 */
#include "kwint/app/kwtoggle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kwint/app/kwkks.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/modelling/kwimport.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwrotgen.h"
#include "kwint/modelling/kwscale.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Toggle_Bar bar;
std::vector<Toggle_Button_Place> layout;
// Indexed directly by command number, entry 0 unused. View area items receive addresses of these
// entries, so the array must outlive the drawing call.
int usable[37];          // per command number: whether its button is usable now
int pad_usable[11];      // per reference choice
constexpr int Bar_Height = 50;
// The bands of ToggleBar.bmp (each button with its unusable look at x 0 and its usable one
// beside it; the group headers from column 152): the creation buttons 1 .. 9 (36 x 31) from
// row 0, the buttons 10 .. 36 (30 x 30), the two arrows (13 x 42), the pad's choice (12 x 12,
// unchosen and chosen) and the origin's choice (24 x 24).
constexpr int Row_Buttons = 279, Row_Arrows = 1089, Row_Pad = 1173, Row_Origin = 1197;

// The string is static so that the returned pointer stays valid after the return, until the next
// call assigns it anew.
const char* Picture() {
    static std::string path;
    path = Dlgkit_Picture("ToggleBar.bmp");
    return path.c_str();
}

struct Header {
    // Both rows are inclusive: rows 1 to 10 make a header 10 pixels high. The width also serves as
    // the group's width on the bar, or as its minimum for groups 3 to 8.
    int row0, row1, width;
};
const Header headers[9] = {{1, 10, 60},    {13, 54, 100},   {57, 103, 140},
                           {106, 125, 140}, {128, 147, 75}, {150, 169, 140},
                           {172, 191, 90},  {194, 213, 140}, {216, 235, 60}};
// The width a group needs before it is drawn (group 7: its first five buttons).
const int need[9] = {0, 100, 152, 160, 67, 160, 98, 168, 67};
// Room that must be left before the sixth button of group 7; the five buttons from there take 5 *
// 31 = 155 of it.
constexpr int Align_Second_Half = 170;

// Numbers and tooltips of the buttons of groups 3 to 8 (group 7 in its two rows of five).
struct Button {
    // Serves as the command for Run_Toggle_Command, as the index into usable and as the position
    // in the picture, so renumbering a button touches all three.
    int number;
    const char* text;
};
// Indexed by group. Groups 0 to 2 are empty because Place builds them itself. The order within
// group 7 matters, since the bar may break after its fifth button.
const std::vector<Button> group_buttons[9] = {
    {},
    {},
    {},
    {{10, "horizontal"}, {11, "vertikal"}, {12, "beliebig"}, {13, "Punkt zu Punkt"},
     {14, "numerisch"}},
    {{15, "manuell"}, {16, "numerisch"}},
    {{17, "horizontal"}, {18, "vertikal"}, {19, "diagonal"}, {20, "beliebig"}, {21, "numerisch"}},
    {{22, "horizontal"}, {23, "vertikal"}, {24, "Punktspiegelung"}},
    {{25, "links"}, {26, "rechts"}, {27, "hor. mittig"}, {28, "hor. numerisch"},
     {29, "an y-Achse (KKS)"}, {30, "oben"}, {31, "unten"}, {32, "vert. mittig"},
     {33, "vert. numerisch"}, {34, "an x-Achse (KKS)"}},
    {{35, "Linien verschneiden"}, {36, "Lot bilden"}},
};

// The flags of the selection and the construction coordinate system, and the usable buttons.
void Compute_Activity() {
    const int P = Count_Selected_Points(), L = Count_Selected_Lines();
    bar.A = L >= 1 || P >= 1;
    // Stricter than A: with a single point and no line selected, the move buttons work but scaling
    // and mirroring (17 to 24) are off.
    bar.B = L >= 1 || P >= 2;
    bar.C = L >= 2;
    bar.D = L >= 1 && P >= 1;
    bar.K = Is_Construction_CS_Active();
    // Choice 10 is the origin of the construction system; without that system the reference falls
    // back to 5, the middle of the pad.
    if (!bar.K && bar.reference == 10) bar.reference = 5;
    bar.AK = bar.A && bar.K;
    const int n3 = View_Mode() != 0; // not the 3D view
    // Sets the default for the creation buttons; button 2 is overridden right after, so the order
    // of the two steps counts.
    for (int k = 1; k <= 9; ++k)
        usable[k] = 1;
    usable[2] = n3;
    for (int k = 10; k <= 12; ++k)
        usable[k] = n3 && bar.A;
    // Unlike moves 10 to 12, these two stay usable in the 3D view.
    usable[13] = usable[14] = bar.A;
    usable[15] = n3 && bar.A;
    usable[16] = bar.A;
    for (int k = 17; k <= 20; ++k)
        usable[k] = n3 && bar.B;
    usable[21] = bar.B;
    for (int k = 22; k <= 24; ++k)
        usable[k] = n3 && bar.B;
    for (int k = 25; k <= 34; ++k)
        usable[k] = n3 && bar.A;
    // Must follow the loop, which has just set both entries without asking for the construction
    // system.
    usable[29] = usable[34] = n3 && bar.AK;
    usable[35] = bar.C;
    usable[36] = bar.D;
    for (int k = 1; k <= 9; ++k)
        pad_usable[k] = n3;
    pad_usable[10] = n3 && bar.K;
}

// The view area's items, or only the layout when there is no area (n < 0).
void Place(int n, int width) {
    // Rebuilt with and without a view area; x advances the same way in both cases, so the recorded
    // places match what is drawn.
    layout.clear();
    const int plane = View_Mode() == 2;
    int x = 4;
    // Numbers up to 36 are commands, 100 is the switch, 101 to 109 are the pad, 110 the origin,
    // 201 and 202 the arrows.
    auto add = [&](int number, int at, int active) { layout.push_back({number, at, active}); };
    // The group number itself travels in the pointer argument and is cast back in
    // Draw_Toggle_Group_Header, so nothing is allocated or freed.
    auto header = [&](int g, int at) {
        if (n >= 0)
            Add_Drawn_Item_to_View_Area(n, at, 2, at + headers[g].width, 2 + headers[g].row1 -
                                                                        headers[g].row0,
                                        reinterpret_cast<void*>(intptr_t(g)),
                                        Draw_Toggle_Group_Header);
    };
    auto separator = [&](int at) {
        if (n >= 0) Add_Line_to_View_Area(n, at, 2, at, Bar_Height - 4, Nearest_RGB_Color(160, 160, 160));
    };
    auto arrow = [&](int number, int value) {
        add(number, x, 1);
        if (n >= 0) {
            // The tooltip is split into two literals because a hex escape takes in all hex digits
            // that follow, and the "c" would become part of it.
            Add_Bitmap_Button_to_View_Area(n, x, 4, 13, 42, Picture(), Row_Arrows + 42 * (value - 1),
                                           bar.background, 0, value == 1 ? "zur\x81" "ck" : "mehr",
                                           value, &bar.arrow_request, &bar.always);
        }
        x += 17;
    };
    if (bar.page > 0) arrow(201, 1);
    for (int g = bar.page; g <= 8; ++g) {
        // The first group of a page is drawn whatever the width, so a page is never empty. With
        // width 400 on page 0, groups 0 and 1 end at x = 334; the remaining 66 are less than the
        // 152 of group 2, so the arrow follows there.
        if (g > bar.page && width - x < need[g]) {
            arrow(202, 2);
            return;
        }
        const int start = x;
        header(g, start);
        // Places the buttons directly below the header, which is 20 rows high from group 3 on and
        // 10 rows in group 0.
        const int top = g >= 3 ? 2 + 20 : 2 + 10;
        if (g == 0) {
            static const Button space[6] = {{1, "Punkte numerisch"}, {2, "Punkte manuell"},
                                            {3, "Linien manuell"},   {7, "orthogonales Raster"},
                                            {8, "rotationssymmetrisches Raster"},
                                            {9, "Punkte und Linien importieren"}};
            static const Button in_plane[6] = {{1, "Punkte numerisch"}, {2, "Punkte manuell"},
                                               {3, "Linien manuell"},   {4, "Linienzug"},
                                               {5, "Rechteck"},         {6, "Kreis"}};
            // The plane view offers polyline, rectangle and circle where the other views offer the
            // two grids and the import; both sets have six buttons, so the group keeps its width.
            const Button* b = plane ? in_plane : space;
            for (int k = 0; k < 6; ++k) {
                add(b[k].number, x, usable[b[k].number]);
                if (n >= 0)
                    Add_Bitmap_Button_to_View_Area(n, x, top, 36, 31, Picture(),
                                                   31 * (b[k].number - 1), bar.background, 0,
                                                   b[k].text, b[k].number, &bar.Palette_Command,
                                                   &usable[b[k].number]);
                x += 37;
            }
        } else if (g == 1) {
            // The switch: a click turns it over (its label is part of the header picture).
            add(100, x, 1);
            if (n >= 0) {
                // The area carries the opposite of the current state as its value, so the bar must
                // be drawn again after a click before the next one can turn the switch back.
                Add_Click_Area_to_View_Area(n, x, 2, x + headers[1].width, Bar_Height - 4,
                                            bar.duplicate ? 0 : 1, &bar.duplicate);
                Add_Rectangle_to_View_Area(n, x + 6, 20, x + 16, 30,
                                           bar.duplicate ? Nearest_RGB_Color(0, 0, 0) : bar.white);
            }
            x += headers[1].width;
        } else if (g == 2) {
            for (int k = 1; k <= 9; ++k) {
                // Choices run row by row from the top left: k = 6 is column 2, row 1, at x + 36
                // and y 18.
                const int px = x + 8 + 14 * ((k - 1) % 3), py = 4 + 14 * ((k - 1) / 3);
                add(100 + k, px, pad_usable[k]);
                // The comparison counts as 0 or 1 and so selects the unchosen or the chosen
                // picture.
                if (n >= 0)
                    Add_Bitmap_Button_to_View_Area(n, px, py, 12, 12, Picture(),
                                                   Row_Pad + 12 * (k == bar.reference), bar.background,
                                                   0, nullptr, k, &bar.reference, &pad_usable[k]);
            }
            // Writes to the same bar.reference as the pad, so choosing the origin releases the
            // pad's choice and the other way round.
            add(110, x + 70, pad_usable[10]);
            if (n >= 0)
                Add_Bitmap_Button_to_View_Area(n, x + 70, 18, 24, 24, Picture(),
                                               Row_Origin + 24 * (bar.reference == 10), bar.background, 0,
                                               "Ursprung des KKS", 10, &bar.reference,
                                               &pad_usable[10]);
            x += headers[2].width;
        } else {
            const std::vector<Button>& buttons = group_buttons[g];
            for (size_t k = 0; k < buttons.size(); ++k) {
                if (g == 7 && k == 5 && width - x < Align_Second_Half) {
                    arrow(202, 2);
                    return;
                }
                // Picture rows follow from the number: button 10 starts at 279, after nine bands
                // of 31, and button 36 at 279 + 26 * 30 = 1059, ending where the arrows begin.
                const Button& b = buttons[k];
                add(b.number, x, usable[b.number]);
                if (n >= 0)
                    Add_Bitmap_Button_to_View_Area(n, x, top, 30, 30, Picture(),
                                                   Row_Buttons + 30 * (b.number - 10), bar.background, 0,
                                                   b.text, b.number, &bar.Palette_Command,
                                                   &usable[b.number]);
                x += 31;
            }
            // Keeps a header from running into the next group: the two buttons of group 4 take 62,
            // but its header needs 75.
            x = std::max(x, start + headers[g].width);
        }
        x += 4;
        separator(x - 2);
    }
}

// The flags, then the page: a wide bar starts at the first group, a pending arrow turns it.
void Prepare(int width) {
    Compute_Activity();
    // Drawn from group 0, all groups end at x = 1352, so from 1400 on no arrow is needed.
    if (width >= 1400) bar.page = 0;
    // An arrow moves the start by one group, not by a whole bar width.
    if (bar.arrow_request == 1 && bar.page > 0) --bar.page;
    if (bar.arrow_request == 2 && bar.page < 8) ++bar.page;
    // Cleared here, otherwise each later drawing would turn the page again.
    bar.arrow_request = 0;
}

} // namespace

Toggle_Bar& Toggle_Bar_State(void) {
    return bar;
}

// The entries are replaced by the next layout or drawing, so references into the vector should not
// be kept.
const std::vector<Toggle_Button_Place>& Toggle_Bar_Layout(void) {
    return layout;
}

// Not a pure query: it refreshes the flags and uses up a pending arrow, just as a drawing does.
void Layout_Toggle_Bar(int width) {
    Prepare(width);
    Place(-1, width);
}

void Get_Toggle_Bar_Rect(int* left, int* top, int* right, int* bottom) {
    int x0, y0, x1, y1;
    Main_Menu_Drawing_Area(&x0, &y0, &x1, &y1);
    *left = x0 + 4;
    *top = 39;
    if (View_Mode() == 2) {
        *right = NPIXEL_X - 108;
    } else {
        // Outside the plane view the bar ends 23 pixels beyond the rightmost button found in the
        // menu column, counting 32 pixels per button; with none found, it ends just behind the
        // left edge of the drawing area.
        int end = x0, x = 0, y = 0;
        for (int code : Main_Menu_Column(0))
            if (Main_Menu_Button_Corner(code, &x, &y)) end = std::max(end, x + 32);
        *right = end + 23;
    }
    *bottom = 39 + (Main_Menu_Tool_Bar() ? Bar_Height : 0);
}

void Open_Toggle_Bar(void) {
    layout.clear();
    if (!Feature_Shortcuts()) Set_Main_Menu_Tool_Bar(0);
    if (!Main_Menu_Tool_Bar()) return;
    // A negative background means the colours have not been looked up yet, which happens at the
    // first opening.
    if (bar.background < 0) {
        bar.background = Nearest_RGB_Color(224, 224, 224);
        bar.white = Nearest_RGB_Color(255, 255, 255);
    }
    int l, t, r, b;
    Get_Toggle_Bar_Rect(&l, &t, &r, &b);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(l, t, r, b, 1, Toggle_Bar_Event));
    bar.area = Init_View_Area(l, t, r, b, 0, 0);
    // A negative area marks the bar as not open; drawing, reshaping and event handling all test
    // for it and do nothing.
    if (bar.area < 0) return;
    Set_View_Area_Frameflag(bar.area, 0);
    Set_View_Area_Colour(bar.area, bar.background);
}

void Reshape_Toggle_Bar(void) {
    if (bar.area < 0) return;
    int l, t, r, b;
    Get_Toggle_Bar_Rect(&l, &t, &r, &b);
    Reshape_View_Area(bar.area, l, t, r, b);
    // The number of groups that fit depends on the width, so the items must be placed anew.
    Draw_Toggle_Bar();
}

void Draw_Toggle_Bar(void) {
    if (bar.area < 0) return;
    const int n = bar.area;
    int width = 0, height = 0;
    Get_View_Area_Size(n, &width, &height);
    // Items carry their picture row and click value from the time they were added, so they are
    // rebuilt as a whole and not updated.
    Free_View_Area_Items(n);
    // Three edge lines along the bottom and the right side.
    const int grey = Nearest_RGB_Color(160, 160, 160);
    for (int k = 0; k < 3; ++k) {
        Add_Line_to_View_Area(n, 0, height - 1 - k, width - 1 - k, height - 1 - k, grey);
        Add_Line_to_View_Area(n, width - 1 - k, 0, width - 1 - k, height - 1 - k, grey);
    }
    // Must come before Place, which reads the page and the flags set here.
    Prepare(width);
    Place(n, width);
    Activate_View_Area(n);
}

void Draw_Toggle_Group_Header(int left, int top, int right, int bottom, void* group) {
    const int g = int(reinterpret_cast<intptr_t>(group));
    if (g < 0 || g > 8) return;
    const Header& h = headers[g];
    (void)right, (void)bottom;
    pxDrawPartialTransparentDIB(Picture(), 152, h.row0, 152 + h.width - 1, h.row1, left, top,
                                left + h.width - 1, top + h.row1 - h.row0, 201, -1, 224, 224, 224);
}

// Answers 1 when the number belongs to a command, 0 otherwise; the usable flags are not consulted
// here.
int Run_Toggle_Command(int number) {
    const int dup = bar.duplicate, ref = bar.reference;
    // The two tables translate button order into the kinds the called routines take: button 12
    // moves with kind 1, button 29 aligns with kind 9 and button 30 with kind 5.
    static const int move_kind[5] = {2, 3, 1, 5, 4};
    static const int align_kind[10] = {1, 2, 3, 4, 9, 5, 6, 7, 8, 10};
    switch (number) {
    case 1:
        Create_Points_Numerically();
        return 1;
    case 2:
        Create_Points_Manually();
        return 1;
    case 3:
        Create_Lines_Manually();
        return 1;
    case 4:
        Create_Polyline();
        return 1;
    case 5:
        Create_Rectangle();
        return 1;
    case 6:
        Create_Circle();
        return 1;
    case 7:
        Generate_Orthogonal_Grid();
        return 1;
    case 8:
        Generate_Rotational_Structure();
        return 1;
    case 9:
        Import_Lines_And_Points();
        return 1;
    case 35:
        Intersect_Lines();
        return 1;
    case 36:
        Create_Perpendicular_Points();
        return 1;
    default:
        break;
    }
    if (number >= 10 && number <= 14) {
        Move_Selected_Objects(move_kind[number - 10], dup);
    } else if (number == 15 || number == 16) {
        // Rotation, scaling and mirroring number their kinds from 1 in button order, so button 15
        // gives 1 and button 21 gives scaling kind 5.
        Rotate_Selected_Objects_Entry(number - 14, dup, ref);
    } else if (number >= 17 && number <= 21) {
        Scale_Selected_Objects_Entry(number - 16, dup, ref);
    } else if (number >= 22 && number <= 24) {
        Mirror_Selected_Objects(number - 21, dup);
    } else if (number >= 25 && number <= 34) {
        Align_Points(align_kind[number - 25]);
    } else {
        return 0;
    }
    return 1;
}

void Run_Palette_Command(void) {
    if (bar.area < 0 || !Run_View_Area(bar.area)) return;
    const int number = bar.Palette_Command;
    // Cleared before the command runs, so the same click cannot start it a second time.
    bar.Palette_Command = 0;
    if (number) Run_Toggle_Command(number);
    // Drawn even without a command: the click may have hit an arrow, the switch or the pad, whose
    // effect shows only in a new layout, and a command may have changed the selection behind the
    // flags.
    Draw_Toggle_Bar();
}

void Close_Toggle_Bar_Area(void) {
    if (bar.area >= 0) Close_View_Area(bar.area);
    // Marks the bar as closed, so a second call or a late draw does nothing.
    bar.area = -1;
}
