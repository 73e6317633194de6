// The sheet "Linie unterteilen" of the line splits (declared in kwlinesplit.h): its two pages,
// the checks of its entries and the division under one undo step.
#include <cmath>
#include <cstdio>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Screen place of the sheet, passed to the opening and updated before closing, so the next call
// opens where the user left it.
Sheet_Place place;
int division_mode = 1; // 1 regular, 2 irregular; kept for the run

constexpr int W = 371, H = 271;
// Codes the sheet's controls send to the loop in Split_Line: 1 and 2 start the division from the
// regular or irregular page, 3 leaves the sheet, 10 and 11 switch the page. They have to differ
// from one another, as the loop tells the controls apart by nothing else.
enum { Code_Regular_Run = 1, Code_Irregular_Run = 2, Code_Break = 3, Code_Regular = 10,
       Code_Irregular = 11 };

void Count_Message() {
    Init_Message();
    Fill_Message("Die Anzahl der Zwischenpunkte");
    // The literal breaks after \xE1 because the e of "er" is a hex digit and would be read as part
    // of the escape.
    Fill_Message("mu\xE1 gr\x94\xE1" "er als 0 und"); // muß größer
    Fill_Message("kleiner als 300 sein!");
    Draw_Message();
}

// The message of a refused entry (Division_Distances' number).
void Refusal(int why) {
    if (why == 1) {
        Count_Message();
        return;
    }
    Init_Message();
    if (why == 2) {
        Fill_Message("Die eingegebenen Abst\x84nde"); // Abstände
        Fill_Message("m\x81ssen gr\x94\xE1" "er als 0.0 sein!");    // müssen größer
    } else {
        Fill_Message("Die Summe der Abst\x84nde");
        Fill_Message("mu\xE1 kleiner als die Linienl\x84nge sein!"); // muß, Linienlänge
    }
    Draw_Message();
}

// Measures along the curve for an arc and between the ends for a straight line. It reads the
// stored end coordinates, so Split_Line refreshes them before the call.
double Line_Length(const Model_Line* l) {
    if (l->arc) return Get_Arc_Length_By_Degrees(l->arc);
    return std::sqrt((l->X2 - l->X1) * (l->X2 - l->X1) + (l->Y2 - l->Y1) * (l->Y2 - l->Y1) +
                     (l->Z2 - l->Z1) * (l->Z2 - l->Z1));
}

} // namespace

// Runs the sheet until the entries pass Division_Distances or the user breaks off, then closes it
// and divides the line. A line without both ends or without length returns before a window opens.
void Split_Line(Model_Line* line) {
    if (!line || !line->start || !line->end) return;
    Update_Line_End_Coords(line);
    const double length = Line_Length(line);
    if (!(length > 0)) return;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, W, H, "Linie unterteilen", 10, &x0, &y0)) return;
    Set_Windows_Break_Button(Code_Break);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, Code_Break, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#SPLIT_INDIV_LINE");
    const int reg = Add_Register_to_PS(x0 + 8, y0 + 50, x0 + W - 8, y0 + H - 40);
    Add_Member_to_Register(reg, x0 + 8, x0 + 120, Code_Regular, "regelm\x84\xE1ig"); // regelmäßig
    Add_Member_to_Register(reg, x0 + 121, x0 + 240, Code_Irregular,
                           "unregelm\x84\xE1ig"); // unregelmäßig
    Set_Selected_Register_Member(reg, division_mode);
    // The labels of a page in a view area on the left, its controls on the right.
    const int area = Init_View_Area(x0 + 14, y0 + 76, x0 + 200, y0 + 190, 0, 0);
    // The field writes into this variable through its address, as the list does with from; both
    // are read again when a run button is pressed.
    double count = 1;
    const int count_field =
        Add_Float_to_PS(x0 + 210, y0 + 100, 4, "%3.0f", 1, 0, &count);
    Add_SingleStep_to_Float(count_field, 1, 1, 99);
    // The 299 rows match the message of Count_Message, which asks for fewer than 300 intermediate
    // points.
    const int table = Add_Tabel_to_PS(x0 + 210, y0 + 80, 7, 299);
    Add_Doub_Column_to_Tabel(-1, table, 8, "%8.3f", 0.0);
    int from = 0; // 0 Punkt A, 1 Punkt E
    const int list = Add_Stringlist_to_PS(x0 + 14, y0 + 200, 0, 0, 8, 2, 2, &from);
    Fill_Stringlist_of_PS(list, Nearest_RGB_Color(0, 0, 0), "Punkt A");
    Fill_Stringlist_of_PS(list, Nearest_RGB_Color(0, 0, 0), "Punkt E");
    Set_Stringlist_Dropdown_of_PS(list);
    const SheetTextButton run[2] = {
        Sheet_Text_Button(x0 + 210, y0 + 150, Code_Regular_Run, "ausf\x81hren", 0, 90),
        Sheet_Text_Button(x0 + 110, y0 + 198, Code_Irregular_Run, "ausf\x81hren", 0, 90)};
    Activate_Prop_Sheet();
    Face_Text_Buttons(run, 2);
    char text[60];
    std::snprintf(text, sizeof text, "l = %.3fm", length);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 32, text, 0, 0);
    // Switches the controls of both pages by division_mode and fills the label area anew. Both
    // pages exist in the sheet all the time, so every control of the page left has to be switched
    // off here or its run code could still arrive.
    auto Show_Page = [&] {
        const bool regular = division_mode == 1;
        Change_Activity_PS(count_field, regular ? 1 : 0);
        Change_Activity_PS(run[0].handle, regular ? 1 : -3);
        Change_Activity_PS(table, regular ? 0 : 1);
        Change_Activity_PS(list, regular ? -3 : 1);
        Change_Activity_PS(run[1].handle, regular ? -3 : 1);
        // Without a view area the controls are still switched; just the labels and the line
        // picture are left out.
        if (area < 0) return;
        Free_View_Area_Items(area);
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(area, 4, 14, "Punktabst\x84nde", 0x10000, black, 0); // Punktabstände
        if (regular) {
            Add_Text_to_View_Area(area, 4, 38, "Anzahl Zwischenpunkte", 0, black, 0);
            Add_Text_to_View_Area(area, 4, 56, "(mit \x84quidistanten Abst\x84nden)", 4098, black,
                                  0); // äquidistanten Abständen
        } else {
            Add_Text_to_View_Area(area, 4, 38, "Abst\x84nde in m", 0, black, 0);
            Add_Text_to_View_Area(area, 4, 130, "gemessen von", 0, black, 0);
            std::snprintf(text, sizeof text, "%s %.3f m",
                          line->arc ? "Bogenl\x84nge:" : "Linienl\x84nge:", length); // -länge
            Add_Text_to_View_Area(area, 4, 96, text, 0, black, 0);
        }
        Activate_View_Area(area);
        if (!regular) {
            // The line symbol is painted straight onto the sheet and is no item of the area, so it
            // has to come after Activate_View_Area, which would otherwise paint over it.
            Draw_Line_Object(line, x0 + 150, y0 + 160, 25, x0 + 110, y0 + 130, x0 + 198, y0 + 188);
            Redraw_Stringlist_of_PS(list);
            Face_Text_Buttons(&run[1], 1);
        } else {
            Face_Text_Buttons(&run[0], 1);
        }
    };
    Show_Page();
    std::vector<double> distances;
    bool divide = false;
    for (;;) {
        const int code = Next_Sheet_Code(Code_Break);
        if (code == Code_Break) break;
        if (code == Code_Regular || code == Code_Irregular) {
            // The page is remembered in the file-level variable, so the next call opens on the
            // page used last.
            division_mode = code == Code_Regular ? 1 : 2;
            Show_Page();
            continue;
        }
        if (code != Code_Regular_Run && code != Code_Irregular_Run) continue;
        const bool regular = code == Code_Regular_Run;
        // The count is a floating-point field and is cut to a whole number: 3.7 counts as 3.
        const int n = regular ? int(count) : Inquire_Tabel_Length(table);
        // A negative n would turn into a huge size, hence the limit at 0. On the regular page the
        // rows stay zero, as the table is read for the irregular one only.
        std::vector<double> rows(size_t(std::max(n, 0)));
        for (int i = 0; !regular && i < n; ++i)
            rows[size_t(i)] = Get_Doub_Column_of_Tabel(table, 1, i);
        // At least one element is allocated, so that the output pointer is valid even for a count
        // of 0 that is then refused.
        distances.assign(size_t(std::max(n, 1)), 0.0);
        const int why = Division_Distances(length, regular ? 1 : 0, n, rows.data(), from,
                                           distances.data());
        // A refused entry shows its message and leaves the sheet open with the values typed so
        // far.
        if (why) {
            Refusal(why);
            continue;
        }
        // Exactly n distances go on to Divide_Line, which takes its count from the size of the
        // vector.
        distances.resize(size_t(n));
        divide = true;
        break;
    }
    // The sheet is taken down on both ways out before the model changes. The undo state follows
    // after the test of divide, so breaking off leaves no empty undo step.
    Keep_Sheet_Place(place, x0, y0, W, H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (!divide) return;
    Save_Current_Data_to_Undo("Linie unterteilen");
    Divide_Line(line, distances.data(), int(distances.size()));
    // Brings what is shown up to date with the new parts: the lines in plane editing, the camera
    // setup otherwise.
    if (View_Mode() == 2)
        Update_All_Lines();
    else
        Setup_3D_Camera();
}
