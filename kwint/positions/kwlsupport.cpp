#include "kwint/geometry/kwvec.h"
#include "kwint/positions/kwlsupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/memberdata/kwbeammat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr double Degree_Factor = 0.017453293; // the support code's degree factor

// The six values in the order disp_e .. rot_g.
void Values_Of(const Line_Support* r, double v[6]) {
    v[0] = r->disp_e, v[1] = r->disp_f, v[2] = r->disp_g;
    v[3] = r->rot_e, v[4] = r->rot_f, v[5] = r->rot_g;
}

} // namespace

Line_Support* New_Line_Support(void) {
    return new (std::nothrow) Line_Support();
}

void Free_Line_Support(Line_Support* record) {
    delete record;
}

int Is_Line_Support_Set(const Line_Support* r) {
    if (!r) return 0;
    switch (Problem_Class()) {
    case Class_Scheibe:
        return r->disp_e != 0 || r->disp_f != 0;
    case Class_Platte:
        return r->disp_g != 0 || r->rot_e != 0 || r->rot_f != 0;
    default:
        return r->disp_e != 0 || r->disp_f != 0 || r->disp_g != 0 || r->rot_e != 0 ||
               r->rot_f != 0 || r->rot_g != 0;
    }
}

Line_Support* Copy_Line_Support(const Line_Support* source, Model_Line* target_line,
                                Line_Support* target) {
    if (!source) {
        Free_Line_Support(target);
        return nullptr;
    }
    if (!target) target = New_Line_Support();
    if (!target) return nullptr;
    Model_Plane* keep = source->ref_plane;
    *target = *source;
    target->ref_plane = nullptr;
    if (keep && target_line) {
        std::vector<int> planes(size_t(Count_Planes()) + 1);
        const int n = Find_Plane_Of_Line(target_line, planes.data());
        for (int k = 0; k < n && !target->ref_plane; ++k)
            if (Get_Plane_By_Index(planes[size_t(k)]) == keep) target->ref_plane = keep;
        if (!target->ref_plane && n > 0) target->ref_plane = Get_Plane_By_Index(planes[0]);
    }
    return target;
}

Line_Support* Read_Line_Support(int* number, FILE* file) {
    if (!file) return nullptr;
    int first = 0, n = 0, a = 0, b = 0, c = 1, plane = -1;
    if (std::fscanf(file, "%d", &first) != 1) return nullptr;
    if (first < 0) {
        if (std::fscanf(file, "%d%d%d%d", &n, &a, &b, &c) != 4) return nullptr;
    } else {
        n = first; // the old form: no modes
    }
    double v[7];
    if (std::fscanf(file, "%d%lf%lf%lf%lf%lf%lf%lf", &plane, &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6]) != 8)
        return nullptr;
    Line_Support* r = New_Line_Support();
    if (!r) return nullptr;
    r->acts_e = a, r->acts_f = b, r->acts_g = c;
    r->angle = v[0];
    r->disp_e = v[1], r->disp_f = v[2], r->disp_g = v[3];
    r->rot_e = v[4], r->rot_f = v[5], r->rot_g = v[6];
    r->ref_plane = Get_Plane_By_Index(plane);
    if (number) *number = n;
    return r;
}

int Write_Line_Support(const Line_Support* r, int number, FILE* file) {
    if (!r) return 1;
    if (!file) return 0;
    return Printed_Ok(std::fprintf(file, " -2 %d %d %d %d %d %f %f %f %f %f %f %f\n", number,
                                   r->acts_e, r->acts_f, r->acts_g, Get_Plane_Index(r->ref_plane),
                                   r->angle, r->disp_e, r->disp_f, r->disp_g, r->rot_e, r->rot_f,
                                   r->rot_g));
}

void Calc_Line_Support_Axes(Model_Line* line, const Line_Support* r, double s1, double s2,
                            double e[3], double f[3], double g[3]) {
    if (!line || !r) return;
    double A[3], B[3];
    // A station beyond the end still gives its point on the line's extension.
    Get_Point_On_Line(line, s1, &A[0], &A[1], &A[2]);
    Get_Point_On_Line(line, s2, &B[0], &B[1], &B[2]);
    double d[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double len = Norm(d);
    if (!(len > 0)) return;
    for (double& x : d)
        x /= len;
    double ff[3];
    if (r->ref_plane) {
        Plane_Axes axes;
        Calc_Plane_Axes(r->ref_plane, &axes);
        // e in the plane's axes, turned by +90 degrees about the plane's normal (the normal
        // component dropped), and back.
        double ep[3];
        for (int k = 0; k < 3; ++k)
            ep[k] = axes.M[0][k] * d[0] + axes.M[1][k] * d[1] + axes.M[2][k] * d[2];
        const double fp[3] = {-ep[1], ep[0], 0};
        for (int i = 0; i < 3; ++i)
            ff[i] = axes.M[i][0] * fp[0] + axes.M[i][1] * fp[1] + axes.M[i][2] * fp[2];
    } else if (Is_Valid_Beam_Data(line->beam)) {
        double l[3], m[3], n[3];
        Calc_Beam_Axes(line, line->beam, s1, s2, l, m, n);
        for (int k = 0; k < 3; ++k)
            d[k] = l[k], ff[k] = m[k];
    } else {
        ff[0] = -d[1], ff[1] = d[0], ff[2] = 0;
    }
    const double fl = Norm(ff);
    if (fl > 0)
        for (double& x : ff)
            x /= fl;
    if (r->angle != 0) {
        // Right-handed turn of f about e: cos f + sin (e x f) + (1 - cos) (e . f) e.
        const double a = r->angle * Degree_Factor, c = std::cos(a), s = std::sin(a);
        double exf[3];
        Cross(d, ff, exf);
        const double ef = d[0] * ff[0] + d[1] * ff[1] + d[2] * ff[2];
        for (int k = 0; k < 3; ++k)
            ff[k] = c * ff[k] + s * exf[k] + (1 - c) * ef * d[k];
    }
    for (int k = 0; k < 3; ++k)
        e[k] = d[k], f[k] = ff[k];
    Cross(e, f, g);
}

// ---- The symbol and the information panel ----

namespace {

// 7 x 11 masks, one byte a row: free (a small circle), spring (a zig-zag), rigid (a filled
// triangle).
const unsigned char mask_free[11] = {0x00, 0x00, 0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38, 0x00, 0x00};
const unsigned char mask_spring[11] = {0x10, 0x10, 0x20, 0x10, 0x08, 0x10, 0x20, 0x10, 0x08, 0x10, 0x10};
const unsigned char mask_rigid[11] = {0x10, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE, 0x00, 0xFE, 0x00};

void Value_Mask(int x, int y, double v) {
    const unsigned char* bits = v < 0 ? mask_rigid : v > 0 ? mask_spring : mask_free;
    pxMask(x, y, x + 6, y + 10, bits, 1);
}

} // namespace

void Draw_Line_Support_Symbol(Model_Line* line, const Line_Support* r) {
    if (!line || !r) return;
    double v[6];
    Values_Of(r, v);
    bool any = false;
    for (double x : v)
        any = any || x != 0;
    if (!any) return;
    double cx, cy, cz;
    Get_Line_Centre(line, &cx, &cy, &cz);
    int px, py;
    World_To_Pixel(cx, cy, &px, &py);
    const int cls = Problem_Class();
    const int hw = cls == Class_Scheibe ? 9 : 13, hh = cls == Class_Scheibe || cls == Class_Platte ? 6 : 11;
    const int x0 = px - hw, y0 = py - hh, x1 = px + hw, y1 = py + hh;
    pxFgc(Nearest_Color_Index(255, 255, 0));
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_Color_Index(150, 150, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    std::vector<int> shown;
    if (cls == Class_Scheibe)
        shown = {0, 1};
    else if (cls == Class_Platte)
        shown = {2, 3, 4};
    else
        shown = {0, 1, 2, 3, 4, 5};
    int x = x0 + 2, y = y0;
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k == 3) x -= 24, y += 10; // the rotations' row
        Value_Mask(x, y, v[shown[k]]);
        x += 8;
    }
}

void Print_Line_Support_Record(int n, int* y, const Line_Support* r) {
    if (!y) return;
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    *y += 25;
    Add_Text_to_View_Area(n, 10, *y, "L A G E R E I G E N S C H A F T E N", 0x10000 | 4096, red, 0);
    Add_Line_to_View_Area(n, 10, *y + 6, 290, *y + 6, red);
    *y += 21;
    if (!r) {
        Add_Text_to_View_Area(n, 10, *y, "- keine -", 4096, black, 0);
        return;
    }
    Add_Text_to_View_Area(n, 10, *y, "Bezugsebene:", 4096, black, 0);
    const char* plane = "<lmn-Stabsystem>";
    if (r->ref_plane)
        plane = Get_Plane_Index(r->ref_plane) >= 0 ? Get_Plane_Name(r->ref_plane)
                                                   : "?? unbekannt ??";
    Add_Text_to_View_Area(n, 110, *y, plane, 4096, black, 0);
    *y += 14;
    char text[64];
    Add_Text_to_View_Area(n, 10, *y, "Drehwinkel:", 4096, black, 0);
    std::snprintf(text, sizeof text, "%.2f \xF8", r->angle); // °
    Add_Text_to_View_Area(n, 110, *y, text, 4096, black, 0);
    *y += 3;
    static const char* const labels[6] = {"Verschiebung e:", "Verschiebung f:", "Verschiebung g:",
                                          "Verdrehung    e:", "Verdrehung    f:",
                                          "Verdrehung    g:"};
    double v[6];
    Values_Of(r, v);
    for (int k = 0; k < 6; ++k) {
        if (v[k] == 0) continue;
        *y += 14;
        if (v[k] < 0)
            std::snprintf(text, sizeof text, "%s", k < 3 ? "starr gelagert" : "fest eingespannt");
        else
            std::snprintf(text, sizeof text, k < 3 ? "C = %.2f MN/m\xFD" : "C = %.2f MNm/m", v[k]); // m²
        Add_Text_to_View_Area(n, 10, *y, labels[k], 4096, black, 0);
        Add_Text_to_View_Area(n, 110, *y, text, 4096, black, 0);
    }
}

// ---- The sheets ----

namespace {

enum { State_Rigid = 0, State_Spring = 1, State_Free = 2 };

// One row of a sheet: a value with its three states and its spring field.
struct Value_Row {
    const char* head1;
    const char* head2;
    const char* unit;
    double* value;
    const char* labels[3]; // rigid, spring, free
    const char* tips[3] = {}; // the choices' full texts, as their tool tips beside the short ones
    int state = State_Free;
    double spring = 0, kept = 0;
    int spring_active = 0;
};

void Begin_Row(Value_Row& r) {
    const double v = *r.value;
    r.state = v < 0 ? State_Rigid : v > 0 ? State_Spring : State_Free;
    r.spring = r.kept = v > 0 ? v : 0;
    r.spring_active = r.state == State_Spring;
}

// The spring field only for a spring (0 shown otherwise, the typed value kept for a return).
void Follow_Row(Value_Row& r) {
    if (r.state == State_Spring) {
        if (!r.spring_active) r.spring = r.kept;
        r.spring_active = 1;
    } else {
        if (r.spring_active) r.kept = r.spring;
        r.spring = 0;
        r.spring_active = 0;
    }
}

double Value_Of(const Value_Row& r) {
    return r.state == State_Rigid ? -1.0 : r.state == State_Spring ? r.spring : 0.0;
}

std::vector<TextListEntry> Entries(const char* const* texts, int n) {
    std::vector<TextListEntry> e;
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int k = 0; k < n; ++k)
        e.push_back({black, texts[k]});
    return e;
}

// A row at y of the area: its heading, the three state buttons from x on, the spring field.
void Add_Row(int n, int y, int x, int step, int field_x, const char* format, Value_Row& r) {
    static int always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Text_to_View_Area(n, 6, y, r.head1, 4098, black, 0);
    if (r.head2) Add_Text_to_View_Area(n, 6, y + 11, r.head2, 4098, black, 0);
    for (int s = 0; s < 3; ++s) {
        Add_Alternativ_Text_to_View_Area(n, x + s * step, y, r.labels[s], 4098, black, s,
                                         &r.state, &always);
        if (!r.tips[s]) continue;
        // The choice's full text comes as its tool tip.
        Add_Click_Area_to_View_Area(n, x + s * step, y - 2, x + s * step + step - 4, y + 12, s,
                                    &r.state);
        Set_Last_Click_Area_Hint(n, r.tips[s], 4098, black, 0);
    }
    Add_Float_to_View_Area(n, field_x, y, &r.spring, format, 0x1000, black, &r.spring_active);
    Add_Text_to_View_Area(n, field_x + 104, y, r.unit, 4096, black, 0);
}

// The wall and plate sheets: the rows, the list of one mode, the presets of the plate.
struct Class_Sheet {
    const char* picture;
    int width, height;
    std::vector<Value_Row> rows;
    int* mode;
    const char* const* mode_texts;
    const char* legend1 = nullptr;
    const char* legend2 = nullptr;
    bool presets = false;
    size_t mode_row = 0; // the row whose state the list follows
};

Sheet_Place wall_place, plate_place, general_place;

// The preset whose combination the rows hold: 0 kein Lager, 1 eingespannt, 2 Navier-Lager, else
// -1.
int Preset_Of(const std::vector<Value_Row>& r) {
    const int a = r[0].state, b = r[1].state, c = r[2].state;
    if (a == State_Free && b == State_Free && c == State_Free) return 0;
    if (a == State_Rigid && b == State_Rigid && c == State_Rigid) return 1;
    if (a == State_Rigid && b == State_Free && c == State_Rigid) return 2;
    return -1;
}

void Apply_Preset(std::vector<Value_Row>& r, int preset) {
    static const int states[3][3] = {{State_Free, State_Free, State_Free},
                                     {State_Rigid, State_Rigid, State_Rigid},
                                     {State_Rigid, State_Free, State_Rigid}};
    for (int k = 0; k < 3; ++k)
        r[size_t(k)].state = states[preset][k];
}

// Runs a class sheet; 1 confirmed (the rows' values and the mode written), 0 cancelled.
int Run_Class_Sheet(Sheet_Place& place, Class_Sheet& sh) {
    int x0, y0;
    const int n = Open_Area_Sheet(place, sh.width, sh.height, "Linienlager", "#EDIT_LINELAGER", 0,
                                  &x0, &y0);
    if (n == -2) return 0;
    for (Value_Row& r : sh.rows)
        Begin_Row(r);
    int mode = std::max(0, std::min(2, *sh.mode));
    int mode_active = 0;
    const std::vector<TextListEntry> modes = Entries(sh.mode_texts, 3);
    int preset = -1, preset_shown = -1;
    static int always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    // The column head and the presets stand inside the area's top; the rows below them.
    const int top = sh.presets ? 26 : 10, pitch = sh.presets ? 28 : 24;
    auto fill = [&]() {
        Free_View_Area_Items(n);
        for (Value_Row& r : sh.rows)
            Follow_Row(r);
        mode_active = sh.rows[sh.mode_row].state != State_Free;
        preset = preset_shown = sh.presets ? Preset_Of(sh.rows) : -1;
        Add_Text_to_View_Area(n, 302, top, "FEDERKONST", 4098, black, 0);
        if (sh.presets) {
            static const char* const names[3] = {"kein Lager", "eingespannt", "Navier-Lager"};
            for (int k = 0; k < 3; ++k)
                Add_Alternativ_Text_to_View_Area(n, 130 + 110 * k, 11, names[k], 4098, black, k,
                                                 &preset, &always);
        }
        int y = top + 14;
        for (Value_Row& r : sh.rows) {
            Add_Row(n, y, 124, 70, 302, "%12.1f", r);
            y += pitch;
        }
        Add_Text_to_View_Area(n, 6, y, "nichtlineares Verhalten:", 4098, black, 0);
        Add_Text_to_View_Area(n, 158, y, "Lager wirkt", 4098, black, 0);
        Add_Text_List_to_View_Area(n, 230, y, modes.data(), 0, 14, 3, &mode, &mode_active);
        if (sh.legend1) {
            Add_Text_to_View_Area(n, 380, y, sh.legend1, 4098, black, 0);
            Add_Text_to_View_Area(n, 380, y + 12, sh.legend2, 4098, black, 0);
        }
    };
    const int code = Run_Area_Sheet(
        n, fill,
        [&]() {
            if (sh.presets && preset != preset_shown && preset >= 0) Apply_Preset(sh.rows, preset);
        },
        nullptr);
    Close_Area_Sheet(place, x0, y0, sh.width, sh.height, n);
    if (code != Area_Sheet_Ok) return 0;
    for (Value_Row& r : sh.rows)
        *r.value = Value_Of(r);
    *sh.mode = mode;
    return 1;
}

// What a class sheet's confirmation leaves: angle 0, the first plane, no record when all is free.
Line_Support* Confirmed(Line_Support* r) {
    r->angle = 0;
    r->ref_plane = Get_Plane_By_Index(0);
    if (r->disp_e == 0 && r->disp_f == 0 && r->disp_g == 0 && r->rot_e == 0 && r->rot_f == 0 &&
        r->rot_g == 0) {
        Free_Line_Support(r);
        return nullptr;
    }
    return r;
}

Line_Support* Finish_Class_Sheet(int confirmed, Line_Support* work, Line_Support* given,
                                 int* changed) {
    if (!confirmed) {
        if (work != given) Free_Line_Support(work);
        if (changed) *changed = 0;
        return given;
    }
    if (changed) *changed = 1;
    return Confirmed(work);
}

const char* const rigid_move = "starr gehalten";
const char* const spring_move = "federnd gelagert";
const char* const free_move = "frei verschieblich\n(nicht gelagert)";
const char* const rigid_turn = "fest eingespannt";
const char* const spring_turn = "federnd eingespannt";
const char* const free_turn = "frei verdrehbar\n(nicht gelagert)";

} // namespace

Line_Support* Edit_Line_Support(Model_Line* line, Line_Support* record, int* changed) {
    switch (Problem_Class()) {
    case Class_Scheibe:
        return Edit_Line_Support_Wall(line, record, changed);
    case Class_Platte:
        return Edit_Line_Support_Plate(line, record, changed);
    default:
        return Edit_Line_Support_General(line, record, changed);
    }
}

Line_Support* Edit_Line_Support_Wall(Model_Line*, Line_Support* record, int* changed) {
    Line_Support* r = record ? record : New_Line_Support();
    if (!r) {
        if (changed) *changed = 0;
        return record;
    }
    static const char* const acts[3] = {"immer", "nur f\x81r +uf", "nur f\x81r -uf"}; // für
    Class_Sheet sh{"linlag_scheibe_buts.bmp", 480, 149, {}, &r->acts_f, acts};
    sh.rows = {{"VERSCHIEBUNG IN", "L\x8eNGSRICHTUNG", "MN/m\xFD", &r->disp_e, // LÄNGSRICHTUNG
                {"starr", "federnd", "frei"}, {rigid_move, spring_move, free_move}},
               {"VERSCHIEBUNG IN", "QUERRICHTUNG", "MN/m\xFD", &r->disp_f,
                {"starr", "federnd", "frei"}, {rigid_move, spring_move, free_move}}};
    sh.mode_row = 1; // the list follows the across direction
    const int ok = Run_Class_Sheet(wall_place, sh);
    return Finish_Class_Sheet(ok, r, record, changed);
}

Line_Support* Edit_Line_Support_Plate(Model_Line*, Line_Support* record, int* changed) {
    Line_Support* r = record ? record : New_Line_Support();
    if (!r) {
        if (changed) *changed = 0;
        return record;
    }
    static const char* const acts[3] = {"immer", "nur f\x81r +uz", "nur f\x81r -uz"}; // für
    Class_Sheet sh{"linlag_platte_buts.bmp", 510, 215, {}, &r->acts_g, acts};
    sh.rows = {{"VERSCHIEBUNG", "IN Z-RICHTUNG", "MN/m\xFD", &r->disp_g,
                {"starr", "federnd", "frei"}, {rigid_move, spring_move, free_move}},
               {"VERDREHUNG", "UM L\x8eNGSACHSE", "MNm/m", &r->rot_e, // LÄNGSACHSE
                {"fest", "federnd", "frei"}, {rigid_turn, spring_turn, free_turn}},
               {"VERDREHUNG", "UM QUERACHSE", "MNm/m", &r->rot_f,
                {"fest", "federnd", "frei"}, {rigid_turn, spring_turn, free_turn}}};
    sh.legend1 = "uz = Verschiebung";
    sh.legend2 = "in z-Richtung";
    sh.presets = true;
    const int ok = Run_Class_Sheet(plate_place, sh);
    return Finish_Class_Sheet(ok, r, record, changed);
}

Line_Support* Edit_Line_Support_General(Model_Line* line, Line_Support* record, int* changed) {
    if (changed) *changed = 0;
    std::vector<int> planes(size_t(Count_Planes()) + 1);
    const int count = line ? Find_Plane_Of_Line(line, planes.data()) : 0;
    const bool beam = line && Is_Valid_Beam_Data(line->beam);
    if (count == 0 && !beam) {
        // The line's support stays as it is: the caller keeps it and its undo snapshot.
        Init_Message();
        Fill_Message("Lagereigenschaften von Linien");
        Fill_Message("k\x94nnen nur definiert werden, wenn"); // können
        Fill_Message("die Linie in einer Ebene liegt,");
        Fill_Message("oder als Stab definiert ist!");
        Draw_Message();
        return record;
    }
    Line_Support* r = record ? record : New_Line_Support();
    if (!r) return record;
    constexpr int W = 750, H = 353;
    int x0, y0;
    const int n = Open_Area_Sheet(general_place, W, H, "Linienlagereigenschaften", "#EDIT_LINELAGER",
                                  0, &x0, &y0);
    if (n == -2) {
        if (r != record) Free_Line_Support(r);
        return record;
    }
    // The reference list: the lmn entry, then the planes holding the line.
    std::vector<TextListEntry> refs;
    refs.push_back({beam ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(255, 0, 0),
                    "<lmn-Stabsystem>"});
    const int green = Nearest_RGB_Color(0, 160, 80);
    int ref = beam ? 0 : 1;
    for (int k = 0; k < count; ++k) {
        Model_Plane* p = Get_Plane_By_Index(planes[size_t(k)]);
        refs.push_back({green, Get_Plane_Name(p)});
        if (p == r->ref_plane) ref = k + 1;
    }
    if (!beam && ref == 0) ref = 1;
    double angle = r->angle;
    std::vector<Value_Row> rows = {
        {"e", nullptr, "MN/m\xFD", &r->disp_e, {"starr", "federnd", "frei"}},
        {"f", nullptr, "MN/m\xFD", &r->disp_f, {"starr", "federnd", "frei"}},
        {"g", nullptr, "MN/m\xFD", &r->disp_g, {"starr", "federnd", "frei"}},
        {"e", nullptr, "MNm/m", &r->rot_e, {"starr", "federnd", "frei"}},
        {"f", nullptr, "MNm/m", &r->rot_f, {"starr", "federnd", "frei"}},
        {"g", nullptr, "MNm/m", &r->rot_g, {"starr", "federnd", "frei"}}};
    for (Value_Row& row : rows)
        Begin_Row(row);
    int modes[3] = {0, std::max(0, std::min(2, r->acts_f)), std::max(0, std::min(2, r->acts_g))};
    int mode_active[3] = {0, 0, 0};
    static const char* const acts_e[1] = {"wirkt immer"};
    static const char* const acts_f[3] = {"wirkt immer", "nur f\x81r +uf", "nur f\x81r -uf"};
    static const char* const acts_g[3] = {"wirkt immer", "nur f\x81r +ug", "nur f\x81r -ug"};
    const std::vector<TextListEntry> lists[3] = {Entries(acts_e, 1), Entries(acts_f, 3),
                                                 Entries(acts_g, 3)};
    static int always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        for (Value_Row& row : rows)
            Follow_Row(row);
        for (int k = 0; k < 3; ++k)
            mode_active[k] = rows[size_t(k)].state != State_Free;
        Add_Text_to_View_Area(n, 6, 12, "Bezugsebene", 4098, black, 0);
        Add_Text_List_to_View_Area(n, 100, 12, refs.data(), 0, 24, int(refs.size()), &ref,
                                   &always);
        Add_Text_to_View_Area(n, 300, 12, "\xBA", 4098, black, 0); // the angle sign
        Add_Float_to_View_Area(n, 312, 12, &angle, "%6.2f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 370, 12, "\xF8", 4098, black, 0); // °
        int y = 44;
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k == 0 || k == 3) {
                Add_Text_to_View_Area(n, 6, y,
                                      k == 0 ? "Verschiebungsbehinderung"
                                             : "Verdrehungsbehinderung",
                                      0x10000 | 4096, black, 0);
                y += 18;
            }
            Add_Row(n, y, 40, 80, 300, "%12.3f", rows[k]);
            // The list after the row's unit (five cells from 404) and before the notes at 580.
            if (k < 3)
                Add_Text_List_to_View_Area(n, 450, y, lists[k].data(), 0, 12,
                                           k == 0 ? 1 : 3, &modes[k], &mode_active[k]);
            y += 24;
        }
        static const char* const note[] = {"nichtlineares Verhalten:", "Nur bei nichtlinearer",
                                           "Berechnung unter Ver-",    "wendung von Lastkol-",
                                           "lektiven relevant.",       "+ui = positive",
                                           "Verschiebung",             "in i-Richtung",
                                           "-ui = negative",           "Verschiebung",
                                           "in i-Richtung"};
        int ny = 44;
        for (const char* t : note) {
            Add_Text_to_View_Area(n, 580, ny, t, 4098, black, 0);
            ny += 14;
        }
        // Under the notes the picture of the directions in the chosen reference system.
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture(ref == 0 ? "uv3dllag2.bmp" : "uv3dllag.bmp").c_str(),
                                580, ny + 2, 580 + 149, ny + 2 + 65, Nearest_RGB_Color(255, 255, 255));
    };
    const int code = Run_Area_Sheet(
        n, fill,
        [&]() {
            if (ref == 0 && !beam) {
                Init_Message();
                Fill_Message("Auf das Bezugssystem des Stabes");
                Fill_Message("kann hier nur verwiesen werden,");
                Fill_Message("wenn die Linie zuvor als Stab");
                Fill_Message("definiert wurde!");
                Draw_Message();
                ref = 1;
            }
        },
        nullptr);
    Close_Area_Sheet(general_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) {
        if (r != record) Free_Line_Support(r);
        return record;
    }
    if (changed) *changed = 1;
    bool all_free = true;
    for (const Value_Row& row : rows)
        all_free = all_free && row.state == State_Free;
    if (all_free) {
        Free_Line_Support(r);
        return nullptr;
    }
    for (Value_Row& row : rows)
        *row.value = Value_Of(row);
    r->angle = angle;
    r->ref_plane = ref == 0 ? nullptr : Get_Plane_By_Index(planes[size_t(ref - 1)]);
    r->acts_e = modes[0], r->acts_f = modes[1], r->acts_g = modes[2];
    return r;
}
