#include "kwint/positions/kwpsupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr double Degree_Factor = 0.017453293; // the support code's degree factor

} // namespace

Point_Support* New_Point_Support(void) {
    return new (std::nothrow) Point_Support();
}

void Free_Point_Support(Point_Support* record) {
    delete record;
}

void Copy_Point_Support(const Point_Support* source, Point_Support* target) {
    if (!source || !target) return;
    *target = *source;
}

int Is_Point_Support_Set(const Point_Support* r) {
    if (!r) return 0;
    return r->disp_r != 0 || r->disp_s != 0 || r->disp_t != 0 || r->rot_r != 0 || r->rot_s != 0 ||
                   r->rot_t != 0
               ? 1
               : 0;
}

int Is_Node_System_Turned(const Point_Support* r) {
    return r && (r->angle_z != 0 || r->angle_y != 0 || r->angle_x != 0) ? 1 : 0;
}

Point_Support* Read_Point_Support(int* number, FILE* file) {
    if (!file) return nullptr;
    int first = 0, n = 0, a = 0, b = 0, c = 1;
    if (std::fscanf(file, "%d", &first) != 1) return nullptr;
    if (first < 0) {
        if (std::fscanf(file, "%d%d%d%d", &n, &a, &b, &c) != 4) return nullptr;
    } else {
        n = first; // the old form: no modes
    }
    double v[9];
    if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6], &v[7], &v[8]) != 9)
        return nullptr;
    Point_Support* r = New_Point_Support();
    if (!r) return nullptr;
    r->acts_r = a, r->acts_s = b, r->acts_t = c;
    r->disp_r = v[0], r->disp_s = v[1], r->disp_t = v[2];
    r->rot_r = v[3], r->rot_s = v[4], r->rot_t = v[5];
    r->angle_z = v[6], r->angle_y = v[7], r->angle_x = v[8];
    if (Problem_Class() == Class_Platte) {
        r->disp_r = r->disp_s = r->rot_t = 0;
    } else if (Problem_Class() == Class_Scheibe) {
        r->disp_s = r->rot_r = r->rot_t = 0;
    }
    if (number) *number = n;
    return r;
}

int Write_Point_Support(const Point_Support* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, " -2 %d %d %d %d %f %f %f %f %f %f %f %f %f\n", number, r->acts_r,
                        r->acts_s, r->acts_t, r->disp_r, r->disp_s, r->disp_t, r->rot_r, r->rot_s,
                        r->rot_t, r->angle_z, r->angle_y, r->angle_x) >= 0;
}

void Calc_Node_System_Axes(const Point_Support* rec, double r[3], double s[3], double t[3]) {
    const double al = rec ? rec->angle_z * Degree_Factor : 0,
                 be = rec ? rec->angle_y * Degree_Factor : 0,
                 ga = rec ? rec->angle_x * Degree_Factor : 0;
    const double ca = std::cos(al), sa = std::sin(al), cb = std::cos(be), sb = std::sin(be),
                 cg = std::cos(ga), sg = std::sin(ga);
    r[0] = ca * cb, r[1] = sa * cb, r[2] = -sb;
    s[0] = ca * sb * sg - sa * cg, s[1] = sa * sb * sg + ca * cg, s[2] = cb * sg;
    t[0] = ca * sb * cg + sa * sg, t[1] = sa * sb * cg - ca * sg, t[2] = cb * cg;
}

// ---- The support sheets ----

namespace {

enum { Code_Ok = Area_Sheet_Ok, Code_Cancel = Area_Sheet_Cancel, Code_Area = Area_Sheet_Event,
       Code_Node_System = 6 };
enum { State_Rigid = 0, State_Spring = 1, State_Free = 2 };

// One row of a sheet: a displacement or a rotation with its three states, its spring field and,
// where the class has one, its list of nonlinear behaviour.
struct Support_Row {
    const char* label;
    const char* unit;
    double* value;
    bool rotation;
    int* mode;                  // acts_r, acts_s, acts_t or none
    const char* const* entries; // three entries of the nonlinear list
    int state = State_Free;
    double spring = 0;
    int spring_active = 0, list_active = 0, index = 0;
};

// An angle field of a sheet.
struct Angle_Field {
    const char* label;
    double* value;
    const char* format;
};

struct Support_Sheet {
    const char* title;
    int width, height;
    const char* help;
    const char* spring_format;
    const char* picture; // 240 x 110, beside the nonlinear note or under the rows
    std::vector<Support_Row> rows;
    std::vector<Angle_Field> angles;
    const char* nonlinear_heading = nullptr;
    const char* note_end = "Berechnung";
    char legend_axis = 'i';
    const char* rotation_heading = "Verdrehungsbehinderung";
    bool column_heads = false; // "FREIWERT", "LAGERUNGSART", "FEDERKONSTANTE"
    double* node_angles[3] = {nullptr, nullptr, nullptr}; // with the node-system button
};

std::vector<TextListEntry> List_Of(const char* const* entries) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    return {{black, entries[0]}, {black, entries[1]}, {black, entries[2]}};
}

void Begin_Row(Support_Row& r) {
    const double v = *r.value;
    r.state = v < 0 ? State_Rigid : v > 0 ? State_Spring : State_Free;
    r.spring = v > 0 ? v : 0;
    r.index = r.mode ? std::clamp(*r.mode, 0, 2) : 0;
}

// Activity and shown values follow the states: the spring field only for a spring (0 shown
// otherwise), the list unless the row is free.
void Follow_States(Support_Sheet& sh, std::vector<double>& kept) {
    for (size_t k = 0; k < sh.rows.size(); ++k) {
        Support_Row& r = sh.rows[k];
        if (r.state == State_Spring) {
            if (!r.spring_active) r.spring = kept[k];
            r.spring_active = 1;
        } else {
            if (r.spring_active) kept[k] = r.spring;
            r.spring = 0;
            r.spring_active = 0;
        }
        r.list_active = r.state != State_Free;
    }
}

void Fill_Sheet_Area(int n, Support_Sheet& sh, std::vector<std::vector<TextListEntry>>& lists) {
    Free_View_Area_Items(n);
    // The narrow sheets of the frame classes put the spring field nearer; their third button
    // lies in the area's scrolled part.
    const bool narrow = sh.width < 400;
    // The unit after the spring field's box (its characters, 8 pixels each, and the margins).
    const int field_x = narrow ? 150 : 300, step = 120;
    const int unit_x = field_x + 8 * std::snprintf(nullptr, 0, sh.spring_format, 0.0) + 8;
    const int black = Nearest_RGB_Color(0, 0, 0);
    static int always = 1;
    int y = 18;
    if (sh.column_heads) {
        Add_Text_to_View_Area(n, 206, y, "LAGERUNGSART", 4098, black, 0);
        Add_Text_to_View_Area(n, field_x, y, "FEDERKONSTANTE", 4098, black, 0);
        Add_Text_to_View_Area(n, 390, y, "FREIWERT", 4098, black, 0);
    }
    bool rotations = false;
    for (size_t k = 0; k < sh.rows.size(); ++k) {
        Support_Row& r = sh.rows[k];
        if (k == 0 || r.rotation != rotations) {
            rotations = r.rotation;
            Add_Text_to_View_Area(n, 6, y,
                                  rotations ? sh.rotation_heading : "Verschiebungsbehinderung",
                                  0x10000 | 4096, black, 0);
            y += 20;
        }
        Add_Text_to_View_Area(n, 6, y, r.label, 4096, black, 0);
        Add_Float_to_View_Area(n, field_x, y, &r.spring, sh.spring_format, 0x1000, black,
                               &r.spring_active);
        Add_Text_to_View_Area(n, unit_x, y, r.unit, 4096, black, 0);
        y += 18;
        Add_Alternativ_Text_to_View_Area(n, 26, y,
                                         r.rotation ? "fest eingespannt" : "fest gehalten", 4098,
                                         black, State_Rigid, &r.state, &always);
        Add_Alternativ_Text_to_View_Area(n, 26 + step, y,
                                         r.rotation ? "Drehfeder" : "federnd gelagert", 4098, black,
                                         State_Spring, &r.state, &always);
        Add_Alternativ_Text_to_View_Area(n, 26 + 2 * step, y,
                                         r.rotation ? "frei verdrehbar" : "frei verschieblich",
                                         4098, black, State_Free, &r.state, &always);
        if (r.mode)
            Add_Text_List_to_View_Area(n, 390, y, lists[k].data(), 0, 15, 3, &r.index,
                                       &r.list_active);
        y += 24;
    }
    for (Angle_Field& a : sh.angles) {
        Add_Text_to_View_Area(n, 6, y, a.label, 4096, black, 0);
        Add_Float_to_View_Area(n, field_x, y, a.value, a.format, 0x1000, black, &always);
        Add_Text_to_View_Area(n, unit_x, y, "\xF8", 4096, black, 0); // °
        y += 24;
    }
    // The picture of the support's directions: right of the note, else under the rows.
    const int grey = Nearest_RGB_Color(192, 192, 192);
    const int px = sh.nonlinear_heading ? 210 : 6;
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture(sh.picture).c_str(), px, y, px + 239, y + 109, grey);
    if (sh.nonlinear_heading) {
        // The nonlinear behaviour: its heading, the note and the legend of the signs.
        const char ax = sh.legend_axis;
        char plus[24], minus[24], dir[24];
        std::snprintf(plus, sizeof plus, "+u%c = positive", ax);
        std::snprintf(minus, sizeof minus, "-u%c = negative", ax);
        std::snprintf(dir, sizeof dir, "in %c-Richtung", ax);
        const char* lines[] = {sh.nonlinear_heading,
                               "nur f\x81r nichtlineare",
                               sh.note_end,
                               plus,
                               "Verschiebung",
                               dir,
                               minus,
                               "Verschiebung",
                               dir};
        for (const char* line : lines) {
            Add_Text_to_View_Area(n, 6, y, line, 4098, black, 0);
            y += 14;
        }
    }
}

int Run_Support_Sheet(Sheet_Place& place, Support_Sheet& sh) {
    int x0, y0;
    const int n = Open_Area_Sheet(place, sh.width, sh.height, sh.title, sh.help, 1, &x0, &y0);
    if (n == -2) return 0;
    const int y1 = y0 + sh.height;
    if (sh.node_angles[0]) {
        // The button's text ends before the help button in the middle of the bottom row.
        static const PSButtonImage face{24, 22, 0, nullptr};
        const char* const text = "rst-System definieren";
        Add_Aligned_Connected_Text_to_Button_of_PS(
            Add_Single_Button_to_PS(x0 + 60, y1 - 32, Code_Node_System, 1, 0, &face, 0), text, 34, 17,
            Fitting_RFont(0, text, sh.width / 2 - 10 - 60 - 34 - 4));
    }
    for (Support_Row& r : sh.rows)
        Begin_Row(r);
    std::vector<double> kept;
    for (const Support_Row& r : sh.rows)
        kept.push_back(r.spring);
    for (Support_Row& r : sh.rows)
        r.spring_active = r.state == State_Spring;
    Follow_States(sh, kept);
    std::vector<std::vector<TextListEntry>> lists;
    for (const Support_Row& r : sh.rows)
        lists.push_back(r.entries ? List_Of(r.entries) : std::vector<TextListEntry>());
    if (n >= 0) Fill_Sheet_Area(n, sh, lists);
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == Code_Node_System) {
            if (sh.node_angles[0])
                Edit_Node_System(sh.node_angles[0], sh.node_angles[1], sh.node_angles[2]);
            continue;
        }
        if (code != Code_Area || n < 0 || !Run_View_Area(n)) continue;
        Follow_States(sh, kept);
        Fill_Sheet_Area(n, sh, lists);
        Activate_View_Area(n);
    }
    Close_Area_Sheet(place, x0, y0, sh.width, sh.height, n);
    if (code != Code_Ok) return 0;
    for (Support_Row& r : sh.rows) {
        *r.value = r.state == State_Rigid ? -1.0 : r.state == State_Spring ? r.spring : 0.0;
        if (r.mode) *r.mode = r.index;
    }
    return 1;
}

Sheet_Place plate_place, wall_place, general_place, node_place;

const char* const acts_uz[3] = {"immer", "nur f\x81r +uz", "nur f\x81r -uz"};
const char* const acts_ur[3] = {"immer", "nur f\x81r +ur", "nur f\x81r -ur"};
const char* const acts_ut[3] = {"immer", "nur f\x81r +ut", "nur f\x81r -ut"};
const char* const general_r[3] = {"wirkt immer    ", "nur f\x81r +ur    ", "nur f\x81r -ur    "};
const char* const general_s[3] = {"wirkt immer    ", "nur f\x81r +us    ", "nur f\x81r -us    "};
const char* const general_t[3] = {"wirkt immer    ", "nur f\x81r +ut    ", "nur f\x81r -ut    "};

Support_Row Row(const char* label, const char* unit, double* value, bool rotation,
                int* mode = nullptr, const char* const* entries = nullptr) {
    Support_Row r;
    r.label = label, r.unit = unit, r.value = value, r.rotation = rotation;
    r.mode = mode, r.entries = entries;
    return r;
}

} // namespace

int Edit_Point_Support(Point_Support* record) {
    if (!record) return 0;
    switch (Problem_Class()) {
    case Class_Platte:
        return Edit_Point_Support_Plate(record);
    case Class_Scheibe:
    case Class_Ebener_Rahmen:
    case Class_Rotationsschale:
        return Edit_Point_Support_Wall(record);
    default:
        break;
    }
    Point_Support work = *record;
    Support_Sheet sh{"Punktlagereigenschaften", 470, 340, "#EDIT_NODESPRINGS", "%12.3f",
                     "uv3dlagr.bmp", {}, {}};
    sh.rows = {Row("in r-Richtung", "MN/m", &work.disp_r, false, &work.acts_r, general_r),
               Row("in s-Richtung", "MN/m", &work.disp_s, false, &work.acts_s, general_s),
               Row("in t-Richtung", "MN/m", &work.disp_t, false, &work.acts_t, general_t),
               Row("um r-Achse", "MNm", &work.rot_r, true),
               Row("um s-Achse", "MNm", &work.rot_s, true),
               Row("um t-Achse", "MNm", &work.rot_t, true)};
    sh.nonlinear_heading = "nichtlineares Verhalten";
    sh.column_heads = true;
    // The node system's sheet works on the copy's angles: they reach the record only with OK.
    sh.node_angles[0] = &work.angle_z, sh.node_angles[1] = &work.angle_y;
    sh.node_angles[2] = &work.angle_x;
    if (!Run_Support_Sheet(general_place, sh)) return 0;
    *record = work;
    return 1;
}

int Edit_Point_Support_Plate(Point_Support* record) {
    if (!record) return 0;
    Point_Support work = *record;
    Support_Sheet sh{
        "Punktlagereigenschaften", 466, 330, "#EDIT_NODESPRINGS_PLATTE", "%11.2f",
        "pntlag_platte_buts.bmp", {}, {}};
    sh.rows = {Row("in z-Richtung", "MN/m", &work.disp_t, false, &work.acts_t, acts_uz),
               Row("um x-Achse", "MNm", &work.rot_r, true),
               Row("um y-Achse", "MNm", &work.rot_s, true)};
    sh.nonlinear_heading = "Lager wirkt";
    sh.note_end = "Berechnung:";
    sh.legend_axis = 'z';
    sh.rotation_heading = "Verdrehungsbehinderungen";
    sh.angles = {{"Drehwinkel \xBA", &work.angle_z, "%6.2f"}}; // Drehwinkel ║
    if (!Run_Support_Sheet(plate_place, sh)) return 0;
    *record = work;
    return 1;
}

int Edit_Point_Support_Wall(Point_Support* record) {
    if (!record) return 0;
    Point_Support work = *record;
    const int cls = Problem_Class();
    const bool wall = cls == Class_Scheibe, shell = cls == Class_Rotationsschale;
    const char* title = shell ? "Ringf\x94rmige Knotenlagereigenschaften" // Ringförmige
                              : "Punktlagereigenschaften";
    Support_Sheet sh{
        title, wall ? 471 : 311, wall ? 309 : 209, "#EDIT_NODESPRINGS_SCHEIBE", "%11.2f",
        "pntlag_scheibe_buts.bmp", {}, {}};
    const char* force = shell ? "MN/m\xFD" : "MN/m"; // MN/m²
    const char* moment = shell ? "MNm/m" : "MNm";
    sh.rows = {Row("in r-Richtung", force, &work.disp_r, false, wall ? &work.acts_r : nullptr,
                   wall ? acts_ur : nullptr),
               Row("in t-Richtung", force, &work.disp_t, false, wall ? &work.acts_t : nullptr,
                   wall ? acts_ut : nullptr),
               Row("um s-Achse", moment, &work.rot_s, true)};
    if (wall) {
        sh.nonlinear_heading = "Lager wirkt";
        sh.angles = {{"Drehwinkel \xBA", &work.angle_y, "%6.2f"}};
    }
    if (!Run_Support_Sheet(wall_place, sh)) return 0;
    *record = work;
    return 1;
}

int Edit_Node_System(double* angle_z, double* angle_y, double* angle_x) {
    if (!angle_z || !angle_y || !angle_x) return 0;
    double a[3] = {*angle_z, *angle_y, *angle_x};
    constexpr int W = 420, H = 306;
    int x0, y0;
    const int n =
        Open_Area_Sheet(node_place, W, H, "Knotenkoordinatensystem", "#EDIT_NODE_RST", 0, &x0, &y0);
    if (n == -2) return 0;
    static int always = 1;
    if (n >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        static const char* const groups[3] = {"ERSTE DREHUNG", "ZWEITE DREHUNG", "DRITTE DREHUNG"};
        static const char* const about[3] = {"mit   um z", "mit   um y", "mit   um x"};
        for (int k = 0; k < 3; ++k) {
            const int y = 24 + 64 * k;
            Add_Text_to_View_Area(n, 10, y, groups[k], 0x10000 | 4096, black, 0);
            Add_Text_to_View_Area(n, 10, y + 24, about[k], 4096, black, 0);
            Add_Float_to_View_Area(n, 120, y + 24, &a[k], "%8.3f", 0x1000, black, &always);
            Add_Text_to_View_Area(n, 200, y + 24, "\xF8", 4096, black, 0); // °
        }
        // Beside the groups the drawing of their turns, in the view colours.
        Add_Drawn_Item_to_View_Area(n, 230, 0, 400, 186, nullptr, [](int l, int t, int, int, void*) {
            Set_RPC_Color(0, Nearest_RGB_Color(0, 0, 0));
            Set_RPC_Color(1, Nearest_RGB_Color(0, 64, 223));
            Set_RPC_Color(2, Nearest_RGB_Color(210, 0, 0));
            Draw_RPC_File(Dlgkit_Picture("UV3DRST.RPC").c_str(), l, t);
        });
    }
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == Code_Area && n >= 0 && Run_View_Area(n)) Activate_View_Area(n);
    }
    Close_Area_Sheet(node_place, x0, y0, W, H, n);
    if (code != Code_Ok) return 0;
    *angle_z = a[0], *angle_y = a[1], *angle_x = a[2];
    return 1;
}

// ---- Drawing ----

namespace {

// A model point into pixels: in plane editing through the active plane, else by the camera.
void Model_To_Pixel(const double P[3], int* px, int* py, double* depth) {
    double u, v, w;
    if (View_Mode() == 2)
        Global_To_Plane_Coords(P[0], P[1], P[2], &u, &v, &w);
    else
        Project_Model_Point(P[0], P[1], P[2], &u, &v, &w);
    World_To_Pixel(u, v, px, py);
    *depth = w;
}

void Haloed_Line(int x1, int y1, int x2, int y2, int colour, int white) {
    pxFgc(white);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            pxLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

void Haloed_Char(int x, int y, char c, int colour, int white) {
    const char text[2] = {c, 0};
    pxFgc(white);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) pxText(x + dx, y + dy, text, 1);
    pxFgc(colour);
    pxText(x, y, text, 1);
}

} // namespace

void Draw_Local_Axes(int kind, const double origin[3], const double a1[3], const double a2[3],
                     const double a3[3]) {
    const double* axes[3] = {a1, a2, a3};
    const double length = Pixel_To_Length(20), label = Pixel_To_Length(26);
    int ox, oy;
    double od;
    Model_To_Pixel(origin, &ox, &oy, &od);
    struct End {
        int x, y, lx, ly;
        double depth;
        char name;
    } ends[3];
    const char* names = kind == 1 ? "rst" : "lmn";
    for (int k = 0; k < 3; ++k) {
        double P[3], L[3];
        for (int i = 0; i < 3; ++i) {
            P[i] = origin[i] + axes[k][i] * length;
            L[i] = origin[i] + axes[k][i] * label;
        }
        double ld;
        Model_To_Pixel(P, &ends[k].x, &ends[k].y, &ends[k].depth);
        Model_To_Pixel(L, &ends[k].lx, &ends[k].ly, &ld);
        ends[k].name = names[k];
    }
    // Back to front: the nearest axis lies on top.
    std::sort(ends, ends + 3, [](const End& a, const End& b) { return a.depth < b.depth; });
    const int colour =
        kind == 1 ? Nearest_Color_Index(32, 128, 64) : Nearest_Color_Index(160, 64, 192);
    const int white = Nearest_Color_Index(255, 255, 255);
    for (const End& e : ends) {
        Haloed_Line(ox, oy, e.x, e.y, colour, white);
        Haloed_Char(e.lx - 3, e.ly + 4, e.name, colour, white);
    }
}

void Draw_Node_System(double X, double Y, double Z, const Point_Support* record) {
    if (!Is_Node_System_Turned(record)) return;
    double r[3], s[3], t[3];
    Calc_Node_System_Axes(record, r, s, t);
    const double origin[3] = {X, Y, Z};
    Draw_Local_Axes(1, origin, r, s, t);
}

void Draw_Point_Support_Icon(int x, int y, const Point_Support* r) {
    if (!r) return;
    const double v[6] = {r->disp_r, r->disp_s, r->disp_t, r->rot_r, r->rot_s, r->rot_t};
    const bool displacements_rigid = v[0] < 0 && v[1] < 0 && v[2] < 0;
    const bool rotations_free = v[3] == 0 && v[4] == 0 && v[5] == 0;
    if (!Is_Point_Support_Set(r)) return;
    const int black = Nearest_Color_Index(0, 0, 0);
    // The support's triangle with its apex 2 pixels right of the point and its ground line
    // 12 pixels below it.
    const int ax = x + 2, gy = y + 12;
    pxFgc(black);
    if (displacements_rigid && rotations_free) {
        pxTri(ax, y + 4, ax - 6, gy - 1, ax + 6, gy - 1);
        pxLine(ax - 8, gy, ax + 8, gy);
        return;
    }
    pxLine(ax, y + 4, ax - 6, gy - 1);
    pxLine(ax, y + 4, ax + 6, gy - 1);
    pxLine(ax - 6, gy - 1, ax + 6, gy - 1);
    pxLine(ax - 8, gy, ax + 8, gy);
    for (int k = -8; k <= 8; k += 4)
        pxLine(ax + k, gy + 1, ax + k - 3, gy + 4);
    // The strip of the six values.
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(x - 9, y + 21, x + 10, y + 25);
    pxFgc(black);
    pxLine(x - 10, y + 20, x + 11, y + 20);
    pxLine(x - 10, y + 26, x + 11, y + 26);
    pxLine(x - 10, y + 20, x - 10, y + 26);
    pxLine(x + 11, y + 20, x + 11, y + 26);
    const int red = Nearest_Color_Index(255, 0, 0), free = Background_CI();
    const int cells[6] = {-10, -7, -4, 0, 3, 6};
    for (int k = 0; k < 6; ++k) {
        pxFgc(v[k] < 0 ? black : v[k] > 0 ? red : free);
        pxRect(x + cells[k], y + 22, x + cells[k] + 2, y + 23);
    }
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(x - 9, y + 27, x + 12, y + 27);
    pxLine(x + 12, y + 21, x + 12, y + 26);
}

void Print_Point_Support_Record(int n, int* y, const Point_Support* r) {
    if (!y || !r) return;
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    auto heading = [&](const char* text) {
        *y += 25;
        Add_Text_to_View_Area(n, 10, *y, text, 0x10000 | 4096, red, 0);
        Add_Line_to_View_Area(n, 10, *y + 6, 223, *y + 6, red);
    };
    heading("L A G E R E I G E N S C H A F T E N");
    static const char* const labels[6] = {"in r-Richtung:", "in s-Richtung:", "in t-Richtung:",
                                          "um r-Achse:",    "um s-Achse:",    "um t-Achse:"};
    const double v[6] = {r->disp_r, r->disp_s, r->disp_t, r->rot_r, r->rot_s, r->rot_t};
    bool first = true;
    for (int k = 0; k < 6; ++k) {
        if (v[k] == 0) continue;
        *y += first ? 21 : 14;
        first = false;
        char state[48];
        if (v[k] < 0)
            std::snprintf(state, sizeof state, "%s", k < 3 ? "starr gelagert" : "fest eingespannt");
        else
            std::snprintf(state, sizeof state, k < 3 ? "C = %.1f MN/m" : "C = %.1f MNm", v[k]);
        Add_Text_to_View_Area(n, 10, *y, labels[k], 4096, black, 0);
        Add_Text_to_View_Area(n, 100, *y, state, 4096, black, 0);
    }
    if (first) {
        *y += 21;
        Add_Text_to_View_Area(n, 10, *y, "der Punkt ist nicht gelagert.", 4096, black, 0);
    }
    if (Problem_Class() == Class_Ebener_Rahmen) return;
    heading("K N O T E N K O O R D I N A T E N S Y S T E M");
    if (!Is_Node_System_Turned(r)) {
        *y += 21;
        Add_Text_to_View_Area(n, 10, *y, "rst = XYZ", 4096, black, 0);
        return;
    }
    static const char* const turns[3] = {"Drehung 1 um z-Achse mit \xE0=%.3f\xF8",
                                         "Drehung 2 um y-Achse mit \xE0=%.3f\xF8",
                                         "Drehung 3 um x-Achse mit \xE0=%.3f\xF8"};
    const double a[3] = {r->angle_z, r->angle_y, r->angle_x};
    for (int k = 0; k < 3; ++k) {
        *y += k == 0 ? 21 : 14;
        char line[64];
        std::snprintf(line, sizeof line, turns[k], a[k]);
        Add_Text_to_View_Area(n, 10, *y, line, 4096, black, 0);
    }
}
