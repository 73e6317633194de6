#include "kwint/modelling/kwmacro.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/positions/kwareasheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

struct Macro_Settings {
    double size[2];    // rectangle h, b; circle d
    double angle = 0;  // degrees
    int mode = 0;      // 0 manuell, 1 Punkt zu Punkt, 2 numerisch
    int reference = 1; // 1 .. 9
    double xp = 0, yp = 0;
    int type = 0; // index of the area-type list
    Sheet_Place place{};
};

Macro_Settings rectangle{{2.0, 2.5}};
Macro_Settings circle{{3.0, 0.0}};

enum { Code_Mode = 1, Code_Ok = 2, Code_Cancel = 3, Code_Reference = 11 };

bool Load_Layer(void) {
    return Chooser().load_image_key != 0;
}

// The entries of the area-type list after "kein" and the area kind of each.
struct Type_Entry {
    const char* text;
    int kind;
};
std::vector<Type_Entry> Area_Types(bool is_circle) {
    std::vector<Type_Entry> t{{"kein", 0}};
    const int pc = Problem_Class();
    if (Load_Layer()) {
        t.push_back({"Lastfl\x84" "che", 4});
    } else if (is_circle || (pc >= Class_Faltwerk && pc <= Class_Platte)) {
        t.push_back({"Position", 1});
        t.push_back({"Aussparung", 2});
        t.push_back({"Verst\x84rkung", 3});
    }
    return t;
}

// The sheet; 1 on OK with the settings kept, 0 on cancel.
int Macro_Sheet(Macro_Settings& s, bool is_circle, int* kind) {
    const int W = 340, H = 319;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(s.place, W, H, is_circle ? "Kreis erzeugen" : "Rechteck erzeugen",
                       Code_Reference + 9, &x0, &y0))
        return 0;
    Macro_Settings w = s;
    // "Geometrie": the picture, the sizes and the angle.
    Draw_Funny_Area_to_PS(3, x0 + 10, y0 + 30, x0 + 160, y0 + 280, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 46, "Geometrie", 4097, 0);
    Draw_RPC_File(Dlgkit_Picture(is_circle ? "make_c3d.RPC" : "make_r3d.RPC").c_str(), x0 + 20,
                  y0 + 54);
    static const char* const rect_labels[2] = {"h", "b"};
    const int sizes = is_circle ? 1 : 2;
    int y = y0 + 176;
    for (int i = 0; i < sizes; ++i, y += 28) {
        Draw_Funny_Text_to_PS(x0 + 20, y + 14, is_circle ? "d" : rect_labels[i], 4096, 0);
        Add_Float_to_PS(x0 + 40, y, 8, "%8.3f", 1, 0, &w.size[i]);
        Draw_Funny_Text_to_PS(x0 + 40 + 8 * 8 + 20, y + 14, "m", 4096, 0);
    }
    Draw_Funny_Text_to_PS(x0 + 20, y + 14, "\xBA", 4096, 0);
    Add_Float_to_PS(x0 + 40, y, 8, "%8.3f", 1, 0, &w.angle);
    Draw_Funny_Text_to_PS(x0 + 40 + 8 * 8 + 20, y + 14, "\xF8", 4096, 0);
    // "Montage": the mode, the reference point, the typed point.
    Draw_Funny_Area_to_PS(3, x0 + 170, y0 + 30, x0 + 330, y0 + 210, 0);
    Draw_Funny_Text_to_PS(x0 + 178, y0 + 46, "Montage", 4097, 0);
    const int mode_list = Add_Stringlist_to_PS(x0 + 180, y0 + 54, 0, 0, 15, 3, 3, &w.mode);
    for (const char* m : {"manuell        ", "Punkt zu Punkt ", "numerisch      "})
        Fill_Stringlist_of_PS(mode_list, 0, m);
    Draw_Funny_Text_to_PS(x0 + 180, y0 + 112, "Bezugspunkt P", 4096, 0);
    int radios[9];
    for (int k = 0; k < 9; ++k) {
        radios[k] = Add_Mark_Button(x0 + 190 + 20 * (k % 3), y0 + 118 + 18 * (k / 3),
                                    Code_Reference + k, 0, Radio_Dot_Picture());
        Change_Action_State_PS(radios[k], k + 1 == w.reference);
    }
    Draw_Funny_Text_to_PS(x0 + 180, y0 + 192, "xp", 4096, 0);
    const int xp_field = Add_Float_to_PS(x0 + 200, y0 + 178, 8, "%8.3f", 1, 0, &w.xp);
    Draw_Funny_Text_to_PS(x0 + 200 + 8 * 8 + 20, y0 + 192, "m", 4096, 0);
    // (the "yp" row below the "xp" row, inside the frame's bottom)
    Draw_Funny_Area_to_PS(3, x0 + 170, y0 + 214, x0 + 330, y0 + 280, 0);
    Draw_Funny_Text_to_PS(x0 + 180, y0 + 232, "yp", 4096, 0);
    const int yp_field = Add_Float_to_PS(x0 + 200, y0 + 218, 8, "%8.3f", 1, 0, &w.yp);
    Draw_Funny_Text_to_PS(x0 + 200 + 8 * 8 + 20, y0 + 232, "m", 4096, 0);
    if (Is_Construction_CS_Active()) {
        const int green = Nearest_Color_Index(0, 160, 0);
        Set_Float_Button_Color(xp_field, green);
        Set_Float_Button_Color(yp_field, green);
    }
    // "Flächentyp".
    const std::vector<Type_Entry> types = Area_Types(is_circle);
    if (w.type < 0 || w.type >= int(types.size())) w.type = 0;
    Draw_Funny_Text_to_PS(x0 + 180, y0 + 260, "Fl\x84" "chentyp", 4096, 0);
    const int type_list = Add_Stringlist_to_PS(x0 + 250, y0 + 248, 0, 0, 9, 4,
                                               int(types.size()), &w.type);
    // The list in the narrow face when its longest type (the reinforcement's eleven letters) is
    // wider than its nine 8-pixel characters.
    std::string longest;
    for (const Type_Entry& t : types) {
        Fill_Stringlist_of_PS(type_list, 0, t.text);
        if (std::strlen(t.text) > longest.size()) longest = t.text;
    }
    Set_Stringlist_Font_of_PS(type_list, Fitting_RFont(0, longest.c_str(), 8 * 9));
    Set_Stringlist_Dropdown_of_PS(type_list);
    auto activity = [&]() {
        for (int k = 0; k < 9; ++k)
            Change_Activity_PS(radios[k], w.mode == 0 ? -1 : 1);
        Change_Activity_PS(xp_field, w.mode == 2 ? 1 : -1);
        Change_Activity_PS(yp_field, w.mode == 2 ? 1 : -1);
    };
    activity();
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, is_circle ? "#CIRCLE_MACRO" : "#RECTANGLE_MACRO");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = Code_Cancel;
    while (true) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == mode_list || code == Code_Mode) {
            activity();
            continue;
        }
        if (code >= Code_Reference && code < Code_Reference + 9) {
            w.reference = code - Code_Reference + 1;
            for (int k = 0; k < 9; ++k)
                Change_Action_State_PS(radios[k], k + 1 == w.reference);
        }
    }
    Keep_Sheet_Place(s.place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != Code_Ok) return 0;
    const Sheet_Place place = s.place;
    s = w;
    s.place = place;
    *kind = types[size_t(s.type)].kind;
    return 1;
}

// The reference point P in plane coordinates: 1, or 0 when no point was picked.
int Reference_Point(const Macro_Settings& s, double* pu, double* pv) {
    if (s.mode == 1) {
        Model_Point* p = Pick_Existing_Point();
        if (!p) return 0;
        double z = 0;
        Get_Point_View_Coords(p, pu, pv, &z);
        return 1;
    }
    if (s.mode == 2) {
        double x = s.xp, y = s.yp;
        if (Is_Construction_CS_Active()) Transform_Construction_CS(2, &x, &y);
        *pu = x, *pv = y;
        return 1;
    }
    // The centre of the visible part of the plane view.
    int l = 0, t = 0, r = 0, b = 0;
    Get_Drawing_Area(&l, &t, &r, &b);
    Pixel_To_World((l + r) / 2, (t + b) / 2, pu, pv, 0);
    return 1;
}

// Runs one macro from its sheet to the redraw.
void Run_Macro(Macro_Settings& s, bool is_circle) {
    if (View_Mode() != 2) return;
    int kind = 0;
    if (!Macro_Sheet(s, is_circle, &kind)) return;
    if (is_circle ? !(s.size[0] > 0) : !(s.size[0] > 0 && s.size[1] > 0)) return;
    const double w = is_circle ? s.size[0] : s.size[1];
    const double t = s.size[0];
    double a = 0, b = 0;
    Macro_Reference_Offset(s.reference, w, t, &a, &b);
    std::vector<std::pair<double, double>> corners;
    if (is_circle)
        corners = {{a, b + t / 2}, {a + w, b + t / 2}};
    else
        corners = {{a, b}, {a + w, b}, {a + w, b + t}, {a, b + t}};
    double pu = 0, pv = 0;
    if (!Reference_Point(s, &pu, &pv)) return;
    const double phi = s.angle * 0.017453293;
    const double c = std::cos(phi), sn = std::sin(phi);
    const int snapshot =
        Save_Current_Data_to_Undo(is_circle ? "Kreis-Macro erzeugen" : "Rechteck-Macro erzeugen");
    if (s.mode == 0) Clear_Modelling_Marks();
    std::vector<Model_Point*> points;
    std::vector<Model_Line*> lines;
    for (const auto& [x, y] : corners) {
        Model_Point* p = Create_Plane_Point(pu + x * c - y * sn, pv + x * sn + y * c);
        if (!points.empty()) lines.push_back(Create_Line_Between_Points(points.back(), p));
        points.push_back(p);
    }
    lines.push_back(Create_Line_Between_Points(points.back(), points.front()));
    Model_Tree_Changed(); // the tree lists the new points and lines from the redraw on
    if (is_circle)
        for (Model_Line* l : lines)
            Attach_Arc_To_Line(l, 180);
    if (s.mode == 0) {
        for (Model_Point* p : points)
            Mark_Point_For_Modelling(p);
        for (Model_Line* l : lines)
            Mark_Line_For_Modelling(l);
        Update_All_Lines();
        Drag_Marked_Objects(0);
    }
    if (kind != 0) {
        Deselect_All_Lines();
        for (Model_Line* l : lines)
            Select_Line(l);
        // The area's own snapshot goes, so that the macro with its area is one undo step; a
        // refused area has dropped its snapshot itself.
        if (Create_Area_Object(kind) && snapshot) Discard_Undo_State();
    }
    Update_All_Lines();
    Redraw_Plane_View();
}

} // namespace

void Macro_Reference_Offset(int button, double w, double t, double* a, double* b) {
    if (button < 1 || button > 9) button = 5;
    const int col = (button - 1) % 3, row = (button - 1) / 3;
    *a = col == 0 ? 0 : col == 1 ? -w / 2 : -w;
    *b = row == 0 ? 0 : row == 1 ? -t / 2 : -t;
}

void Create_Rectangle(void) {
    Run_Macro(rectangle, false);
}

void Create_Circle(void) {
    if (View_Mode() != 2) return;
    if (Problem_Class() == Class_Ebener_Rahmen) {
        Init_Message();
        Set_Message_Title("Sorry");
        Fill_Message("Q7-DUMA unterst\x81tzt keine Kreisb\x94gen!");
        Draw_Message();
        return;
    }
    Run_Macro(circle, true);
}
