#include "kwint/memberdata/kwbeamsheet.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwbeammat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr double Pi = 3.141592653589;
constexpr int W = 629, H = 452;
const char* const Title = "Materialeigenschaften des Stabes (hier: nur Stahlbeton)";

enum {
    Code_Active = 101,
    Code_Material = 103,
    Code_Linked = 201,
    Code_Type = 202,
    Code_Start_Dims = 211,
    Code_Start_Factor = 221, // .. 224
    Code_Start_Value = 231,  // .. 234
    Code_Haunch = 301,
    Code_Take_Start = 302,
    Code_End_Dims = 311,
    Code_End_Factor = 321,
    Code_End_Value = 331,
    Code_Shift = 401,
    Code_System = 402,
    Code_Global = 403, // the two system buttons, both handled as 402
    Code_Local = 404,
    Code_Rotation = 405,
    Code_Kind = 501,
    Code_Kind_1 = 541, // .. 544: the kind buttons, handled as 501
    Code_Plate_Value = 511,
    Code_Plate_Factor = 512,
    Code_Plate_Dims = 521,
    Code_Soft = 531,
    Code_Centroid_1 = 532,
    Code_Centroid_2 = 533,
    Code_No_Flange = 534,
    Code_Plate_Haunch = 601,
    Code_Plate_Take_Start = 602,
    Code_Plate_End_Value = 611,
    Code_Plate_End_Factor = 612,
    Code_Plate_End_Dims = 621,
    Code_Hinge = 701, // .. 706
    Code_Register = 9001, // the tabs (string lists answer their handles from 10001 on)
    Code_Confirm = 20001,
    Code_Cancel = 20002,
    Code_Design = 20003,
    Code_Copy = 20004,
    Code_Selective = 20005,
};

Sheet_Place place;
int last_register = 1;
Beam_Sheet_View last_view;

// The working copy of one opening.
struct Work {
    Beam_Material m;
    int active = 0;
    int cls = 0;
    double h[2] = {}, b[2] = {}, t[2] = {}, W[2] = {};
    double val[2][4] = {}, fac[2][4] = {}, geo[2][4] = {};
    int centroid = 2, no_flange = 0, soft = 0;
    int kind = 1;       // wall and plate classes: 1 .. 4
    int linked = 0;     // folded plate
    int type_entry = 0; // folded plate: the sub-kind
    int material_state = 0;
    int material_entry = 0;
    std::vector<int> planes;
    int plane_entry = 0;
    int hinges[6] = {};
    int shifted = 0, shift_system = 1;
    double shift[3] = {}, rotation = 0;
    int line_number = 0;
    const Model_Line* line = nullptr;
    int direction = 0; // 0 inclined, 1 rises steeply, 2 falls steeply
};

bool Folded(const Work& w) {
    return w.cls == Class_Faltwerk;
}
bool Circle(const Work& w) {
    return Folded(w) ? (!w.linked && w.type_entry == 1) : w.kind == 4;
}
bool Flanged(const Work& w) {
    return !Folded(w) && (w.kind == 1 || w.kind == 2);
}

// The section values of one end from its dimensions; the calculation values from the factors.
void Recompute(Work& w, int end) {
    double& h = w.h[end];
    double& b = w.b[end];
    double* g = w.geo[end];
    if (Circle(w)) {
        if (h < 0.1) h = 8;
        if (b < 0) b = 0;
    } else {
        if (h < 0.1) h = 8;
        if (b < 0.1) b = 8;
    }
    g[0] = g[1] = g[2] = g[3] = 0;
    if (Folded(w)) {
        if (Circle(w)) {
            if (h > b) {
                const double d4 = h * h * h * h - b * b * b * b;
                g[0] = 0.25 * Pi * (h * h - b * b);
                g[1] = Pi * d4 / 32;
                g[2] = g[3] = Pi * d4 / 64;
            }
        } else {
            g[0] = h * b;
            g[1] = Calc_Rect_Torsion_Constant(h, b);
            g[2] = h * h * h * b / 12;
            g[3] = b * b * b * h / 12;
        }
        for (int k = 0; k < 4; ++k)
            w.val[end][k] = w.fac[end][k] * g[k] * 0.01;
        return;
    }
    if (!(Circle(w) && !(h > b))) {
        double I = 0, It = 0;
        Calc_Plate_Beam_Stiffness(w.kind, w.W[end], w.t[end], h, b, w.centroid, w.no_flange,
                                  w.soft, &I, &It);
        g[1] = It, g[2] = I;
        g[0] = Flanged(w) ? h * b + w.t[end] * w.W[end]
               : w.kind == 3 ? h * b
                             : 0.25 * Pi * (h * h - b * b);
    }
    for (int k = 0; k < 3; ++k)
        w.val[end][k] = w.fac[end][k] * g[k] * 0.01;
}

void Factor_From_Value(Work& w, int end, int k) {
    const double g = w.geo[end][k];
    w.fac[end][k] = g > 0 ? w.val[end][k] * 100 / g : 100;
}
void Value_From_Factor(Work& w, int end, int k) {
    w.val[end][k] = w.fac[end][k] * w.geo[end][k] * 0.01;
}

// The end set equal to the start, or recomputed when the beam is haunched.
void End_For_Haunch(Work& w) {
    if (!w.m.haunched) {
        w.h[1] = w.h[0], w.b[1] = w.b[0], w.t[1] = w.t[0], w.W[1] = w.W[0];
        for (int k = 0; k < 4; ++k)
            w.geo[1][k] = w.geo[0][k], w.val[1][k] = w.val[0][k], w.fac[1][k] = w.fac[0][k];
    } else {
        Recompute(w, 1);
    }
}
void Take_Start(Work& w) {
    w.h[1] = w.h[0], w.b[1] = w.b[0], w.t[1] = w.t[0], w.W[1] = w.W[0];
    for (int k = 0; k < 4; ++k)
        w.fac[1][k] = w.fac[0][k];
    Recompute(w, 1);
}

void Read_Grade(Work& w) {
    int state = 0;
    Get_Concrete_Grade_Data(w.m.material, w.m.density, &state, &w.m.E, &w.m.nu, &w.m.alpha_t);
    w.material_state = state < 0 ? 0 : state;
}

void Take_Record(Work& w, const Beam_Material& r, Model_Line* line) {
    w.m = r;
    w.h[0] = r.h1, w.b[0] = r.b1, w.t[0] = 2 * r.e1 - r.h1, w.W[0] = r.flange1;
    w.h[1] = r.h2, w.b[1] = r.b2, w.t[1] = 2 * r.e2 - r.h2, w.W[1] = r.flange2;
    const double v0[4] = {r.A1, r.It1, r.Im1, r.In1}, v1[4] = {r.A2, r.It2, r.Im2, r.In2};
    for (int k = 0; k < 4; ++k) {
        w.val[0][k] = v0[k], w.val[1][k] = v1[k];
        w.fac[0][k] = r.factors1[k], w.fac[1][k] = r.factors2[k];
    }
    w.centroid = (r.stiffness & 1) + 1;
    w.no_flange = (r.stiffness & 2) ? 1 : 0;
    w.soft = (r.stiffness & 4) ? 1 : 0;
    w.kind = Beam_Kind(&r);
    w.linked = r.linked;
    w.type_entry = r.sub_kind ? 1 : 0;
    for (int k = 0; k < 6; ++k)
        w.hinges[k] = r.hinges[k];
    w.shifted = r.shifted;
    w.shift_system = r.shift_system == 2 ? 2 : 1;
    for (int k = 0; k < 3; ++k)
        w.shift[k] = r.shift[k];
    w.rotation = r.rotation;
    if (!Folded(w)) {
        Recompute(w, 0);
        Recompute(w, 1);
    }
    w.m.material = Clamp_Concrete_Grade_Index(w.m.material);
    w.material_entry = w.m.material;
    Read_Grade(w);
    if (Folded(w) && line) {
        std::vector<int> planes(size_t(Count_Planes()) + 1, -1);
        const int n = Find_Plane_Of_Line(line, planes.data());
        planes.resize(size_t(n > 0 ? n : 0));
        w.planes = planes;
        w.plane_entry = 0;
        const int index = Get_Plane_Index(r.plane);
        for (size_t k = 0; k < w.planes.size(); ++k)
            if (w.planes[k] == index) w.plane_entry = int(k);
    }
    if (line && line->start && line->end) {
        double x1, y1, z1, x2, y2, z2;
        Get_Point_Coords(line->start, &x1, &y1, &z1);
        Get_Point_Coords(line->end, &x2, &y2, &z2);
        const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Global Z points down: a line whose Z falls from start to end rises.
        w.direction = L > 0 && dz / L < -0.999 ? 1 : L > 0 && dz / L > 0.999 ? 2 : 0;
        w.line_number = Get_Line_Ext_Number(line);
        w.line = line;
    }
}

void Give_Record(const Work& w, Beam_Material* r, int mask) {
    r->reserved_int = 0;
    r->reserved[0] = r->reserved[1] = r->reserved[2] = 0;
    if (mask & 1) {
        r->material = w.m.material, r->E = w.m.E, r->density = w.m.density;
        r->nu = w.m.nu, r->alpha_t = w.m.alpha_t;
    }
    if (mask & 2) {
        r->haunched = w.m.haunched;
        if (Folded(w)) {
            r->linked = w.linked, r->sub_kind = w.type_entry;
            for (int e = 0; e < 2; ++e) {
                double& h = e ? r->h2 : r->h1;
                double& b = e ? r->b2 : r->b1;
                double& ee = e ? r->e2 : r->e1;
                h = w.h[e], b = w.b[e], ee = (w.t[e] + w.h[e]) / 2;
            }
            r->A1 = w.val[0][0], r->It1 = w.val[0][1], r->Im1 = w.val[0][2], r->In1 = w.val[0][3];
            r->A2 = w.val[1][0], r->It2 = w.val[1][1], r->Im2 = w.val[1][2], r->In2 = w.val[1][3];
            for (int k = 0; k < 4; ++k)
                r->factors1[k] = w.fac[0][k], r->factors2[k] = w.fac[1][k];
            if (w.linked && !w.planes.empty()) {
                r->rotation = 0;
                r->plane = Get_Plane_By_Index(w.planes[size_t(w.plane_entry)]);
            } else {
                r->plane = nullptr;
                if (w.linked) r->linked = 0; // no plane holds the line
            }
        } else {
            r->plane = nullptr;
            static const int pairs[5][2] = {{1, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
            const int kind = w.kind >= 1 && w.kind <= 4 ? w.kind : 1;
            r->linked = pairs[kind][0], r->sub_kind = pairs[kind][1];
            r->stiffness = w.no_flange * 2 + (w.centroid - 1) + w.soft * 4;
            r->stiffness_copy = r->stiffness;
            r->flange1 = w.W[0], r->flange2 = w.W[1];
            r->e1 = (w.t[0] + w.h[0]) / 2, r->h1 = w.h[0], r->b1 = w.b[0];
            r->e2 = (w.t[1] + w.h[1]) / 2, r->h2 = w.h[1], r->b2 = w.b[1];
            r->It1 = w.val[0][1], r->Im1 = w.val[0][2], r->A1 = w.val[0][0];
            r->It2 = w.val[1][1], r->Im2 = w.val[1][2], r->A2 = w.val[1][0];
            for (int k = 0; k < 3; ++k)
                r->factors1[k] = w.fac[0][k], r->factors2[k] = w.fac[1][k];
            if (!w.m.haunched) r->flange2 = r->flange1;
        }
        if (!w.m.haunched) r->h2 = r->h1, r->b2 = r->b1, r->e2 = r->e1;
    }
    if (mask & 4)
        for (int k = 0; k < 6; ++k)
            r->hinges[k] = w.hinges[k];
    if (mask & 8) {
        r->shifted = w.shifted, r->shift_system = w.shift_system;
        for (int k = 0; k < 3; ++k)
            r->shift[k] = w.shift[k];
        r->rotation = w.rotation;
    }
}

// ---- The sheet ----

struct Controls {
    int active = 0, material_list = 0, density = 0, values[3] = {};
    int linked = 0, plane_list = 0, type_list = 0, dims[2][4] = {}; // h, b, t, flange width
    int geo[2][4] = {}, fac[2][4] = {}, val[2][4] = {};
    int haunch = 0, take = 0;
    int kinds[4] = {}, soft = 0, centroids[2] = {}, no_flange = 0;
    int hinges[6] = {};
    int shift = 0, systems[2] = {}, shift_fields[3] = {}, rotation = 0;
};

int Toggle(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Check_Mark_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
int Radio(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Radio_Dot_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
void Text(int x, int y, const char* text, int font = 0) {
    Draw_Funny_Text_to_PS(x, y, text, font, 0);
}
// A label with an index: the index in the small font two pixels lower, just after the letter.
void Indexed(int x, int y, const char* base, const char* index) {
    Text(x, y, base);
    Text(x + 8 * int(std::char_traits<char>::length(base)), y + 2, index, 2);
}
void Set(int handle, int state) {
    if (handle) Change_Activity_PS(handle, state);
}
// The pictures of the sheet, drawn once it is shown (light grey is transparent).
struct Pending_Picture {
    const char* name;
    int x0, y0, x1, y1;
};
std::vector<Pending_Picture> pictures;
// The line's symbol in its box of the register "Gelenke", drawn with the pictures.
struct Pending_Line {
    const Model_Line* line = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
} line_box;
void Picture(const char* name, int x0, int y0, int x1, int y1) {
    pictures.push_back({name, x0, y0, x1, y1});
}
void Draw_Pictures() {
    for (const Pending_Picture& p : pictures)
        pxDrawTransparentDIB(Dlgkit_Picture(p.name).c_str(), p.x0, p.y0, p.x1, p.y1, 201, -1, 192,
                             192, 192);
    pictures.clear();
    if (line_box.line)
        Draw_Line_Object(line_box.line, (line_box.x0 + line_box.x1) / 2, (line_box.y0 + line_box.y1) / 2,
                         40, line_box.x0, line_box.y0, line_box.x1, line_box.y1);
    line_box = Pending_Line();
    pxFlsh();
}

// The rows of a section table: label, index, unit and the value's place (0 A .. 3 In).
struct Row {
    const char *base, *index, *unit;
    int k;
};

void Section_Table(Work& w, Controls& c, int l, int t, int end, int y, const Row* rows, int n,
                   int factor_code, int value_code, bool same_codes) {
    Text(l + 130, t + y, "aus Geometrie");
    Text(l + 250, t + y, "% Abmind.");
    Text(l + 350, t + y, "Rechenwerte");
    for (int r = 0; r < n; ++r) {
        const int k = rows[r].k, ry = t + y + 8 + 25 * r;
        Indexed(l + 40, ry + 14, rows[r].base, rows[r].index);
        c.geo[end][k] = Add_Float_to_PS(l + 110, ry, 11, "%11.0f", -2, 0, &w.geo[end][k]);
        c.fac[end][k] = Add_Float_to_PS(l + 250, ry, 3, "%3.0f", 1,
                                        factor_code + (same_codes ? 0 : k), &w.fac[end][k]);
        Add_SingleStep_to_Float(c.fac[end][k], 0, 5, 100);
        c.val[end][k] = Add_Float_to_PS(l + 330, ry, 11, "%11.0f", 1,
                                        value_code + (same_codes ? 0 : k), &w.val[end][k]);
        Text(l + 460, ry + 14, rows[r].unit);
    }
}

void Folded_Geometry(Work& w, Controls& c, int l, int t, int end) {
    const bool on = end == 0 || w.m.haunched;
    const char* pictures[4] = {"al3d_uz1.bmp", "al3d_uz2.bmp", "al3d_uz4.bmp", "al3d_uz3.bmp"};
    Picture(pictures[(w.linked ? 0 : 2) + w.type_entry], l + 420, t + 95, l + 600, t + 255);
    const int code = end ? Code_End_Dims : Code_Start_Dims;
    const char* names[3] = {Circle(w) ? "da" : "h", Circle(w) ? "di" : "b", "t"};
    for (int k = 0; k < 3; ++k) {
        const int y = t + 185 + 25 * k;
        Text(l + 150, y + 14, names[k]);
        c.dims[end][k] = Add_Float_to_PS(l + 180, y, 8, "%8.1f", 1, code,
                                         k == 0 ? &w.h[end] : k == 1 ? &w.b[end] : &w.t[end]);
        Text(l + 280, y + 14, "cm");
        Set(c.dims[end][k], !on ? -1 : k == 2 && !w.linked ? -3 : 1);
    }
    static const Row rows[4] = {{"A", "", "cm\xFD", 0}, {"I", "l", "cm4", 1},
                                {"I", "m", "cm4", 2}, {"I", "n", "cm4", 3}};
    Section_Table(w, c, l, t, end, 268, rows, 4, end ? Code_End_Factor : Code_Start_Factor,
                  end ? Code_End_Value : Code_Start_Value, false);
    if (!on)
        for (int k = 0; k < 4; ++k)
            Set(c.fac[end][k], -1), Set(c.val[end][k], -1);
}

void Plate_Geometry(Work& w, Controls& c, int l, int t, int end) {
    const bool on = end == 0 || w.m.haunched;
    const char* pictures[4] = {"plaba_pl.bmp", "plab2_pl.bmp", "rect_pl.bmp", "circ_pl.bmp"};
    Picture(pictures[w.kind - 1], l + 277, t + 102, l + 603, t + 301);
    const int code = end ? Code_Plate_End_Dims : Code_Plate_Dims;
    // Flange width, plate thickness, height (D), web width (Di) on the picture.
    static const int at[4][2] = {{400, 110}, {290, 140}, {290, 200}, {420, 270}};
    double* values[4] = {&w.W[end], &w.t[end], &w.h[end], &w.b[end]};
    const int slot[4] = {3, 2, 0, 1};
    for (int k = 0; k < 4; ++k) {
        const int h = Add_Float_to_PS(l + at[k][0], t + at[k][1], 6, "%6.1f", 1, code, values[k]);
        c.dims[end][slot[k]] = h;
        Set(h, !on ? -1 : (k < 2 && !Flanged(w)) ? -3 : 1);
    }
    Text(l + 40, t + 322, end ? "Rechenwerte am Endknoten:" : "Rechenwerte am Anfangsknoten:");
    static const Row plate_rows[2] = {{"I", "T", "cm4", 1}, {"I", "m", "cm4", 2}};
    static const Row wall_rows[2] = {{"A", "", "cm\xFD", 0}, {"I", "m", "cm4", 2}};
    Section_Table(w, c, l, t, end, 338, w.cls == Class_Platte ? plate_rows : wall_rows, 2,
                  end ? Code_Plate_End_Factor : Code_Plate_Factor,
                  end ? Code_Plate_End_Value : Code_Plate_Value, true);
    if (!on)
        for (int k = 0; k < 4; ++k)
            Set(c.fac[end][k], -1), Set(c.val[end][k], -1);
}

void Draw_Register(Work& w, Controls& c, int l, int t) {
    const int reg = last_register;
    if (reg > 1 && !w.active) {
        Text(l + 40, t + 110, "Stabeigenschaften nicht aktiviert");
        return;
    }
    const bool folded = Folded(w);
    switch (reg) {
    case 1: {
        c.active = Toggle(l + 47, t + 108, Code_Active, w.active, "Stabeigenschaften aktivieren");
        Text(l + 47, t + 154, "Material");
        c.material_list = Add_Stringlist_to_PS(l + 170, t + 142, 0, 0, 16, 12, 60, &w.material_entry);
        Fill_Concrete_Grade_List(c.material_list, 1);
        Set_Stringlist_Dropdown_of_PS(c.material_list);
        Add_SingleStep_to_Stringlist(c.material_list);
        Text(l + 47, t + 194, "Rohdichte");
        c.density = Add_Float_to_PS(l + 170, t + 180, 12, "%12.0f", 1, Code_Material, &w.m.density);
        Text(l + 300, t + 194, "kg/m\xFC");
        static const char* const labels[3] = {"E-Modul", "Querdehnzahl", "Temp.-Koeff."};
        static const char* const units[3] = {"MN/m\xFD", "-", "10-5/K"};
        static const char* const formats[3] = {"%12.0f", "%12.3f", "%12.3f"};
        double* values[3] = {&w.m.E, &w.m.nu, &w.m.alpha_t};
        for (int k = 0; k < 3; ++k) {
            Text(l + 47, t + 224 + 30 * k, labels[k]);
            c.values[k] = Add_Float_to_PS(l + 170, t + 210 + 30 * k, 12, formats[k], 1, 0, values[k]);
            Text(l + 300, t + 224 + 30 * k, units[k]);
        }
        break;
    }
    case 2:
        if (folded) {
            c.linked = Toggle(l + 47, t + 95, Code_Linked, w.linked, "Nachweis als Plattenbalken");
            Text(l + 47, t + 139, "in Ebene");
            // The names without the blanks that pad them, which would make a row wider than
            // its list.
            static std::vector<std::string> names;
            names.clear();
            for (int p : w.planes) {
                std::string name = Get_Plane_Name_At(p);
                name.erase(name.find_last_not_of(' ') + 1);
                names.push_back(name);
            }
            c.plane_list = Add_Stringlist_to_PS(l + 170, t + 127, 0, 0, 20, 6,
                                                int(names.size()) + 1, &w.plane_entry);
            for (const std::string& n : names)
                Fill_Stringlist_of_PS(c.plane_list, BLACK_CI, n.c_str());
            Set_Stringlist_Dropdown_of_PS(c.plane_list);
            Text(l + 47, t + 169, "Typ");
            c.type_list = Add_Stringlist_to_PS(l + 170, t + 157, 0, 0, 20, 2, 2, &w.type_entry);
            Fill_Stringlist_of_PS(c.type_list, BLACK_CI, w.linked ? "Unterzug" : "Rechteck");
            Fill_Stringlist_of_PS(c.type_list, BLACK_CI, w.linked ? "\x9A" "berzug" : "Kreis(ring)");
            Set_Stringlist_Dropdown_of_PS(c.type_list);
            Text(l + 47, t + 199, "Geometrie");
            Text(l + 47, t + 213, "(am");
            Text(l + 47, t + 227, "Anfangs-");
            Text(l + 47, t + 241, "knoten)");
            Recompute(w, 0);
            Folded_Geometry(w, c, l, t, 0);
        } else {
            Text(l + 40, t + 95, "Typ");
            static const char* const kinds[4] = {"Unterzug", "\x9A" "berzug", "Rechteck",
                                                 "Kreis(ring)"};
            for (int k = 0; k < 4; ++k)
                c.kinds[k] = Radio(l + 40, t + 105 + 22 * k, Code_Kind_1 + k, w.kind == k + 1,
                                   kinds[k]);
            if (w.cls == Class_Platte) {
                // The assumptions end above the calculation values' heading at 322.
                Text(l + 40, t + 199, "Annahmen");
                c.soft = Toggle(l + 40, t + 206, Code_Soft, w.soft, "torsionsweich");
                c.centroids[0] = Radio(l + 40, t + 228, Code_Centroid_1, w.centroid == 1,
                                       "Nulllinie im");
                Text(l + 63, t + 254, "Plattenbalkenschwerpunkt");
                c.centroids[1] = Radio(l + 40, t + 258, Code_Centroid_2, w.centroid == 2,
                                       "Nulllinie in");
                Text(l + 63, t + 284, "Plattenmittelfl\x84" "che");
                c.no_flange = Toggle(l + 40, t + 286, Code_No_Flange, w.no_flange,
                                     "Plattensteifigkeit abziehen");
                const int state = Flanged(w) ? 1 : -1;
                Set(c.centroids[0], state), Set(c.centroids[1], state), Set(c.no_flange, state);
            }
            Recompute(w, 0);
            Plate_Geometry(w, c, l, t, 0);
        }
        break;
    case 3:
        End_For_Haunch(w);
        if (folded) {
            c.haunch = Toggle(l + 47, t + 95, Code_Haunch, w.m.haunched, "Der Stab ist gevoutet");
            static const PSButtonImage face{16, 14, 0, nullptr};
            c.take = Add_Single_Button_to_PS(l + 47, t + 125, Code_Take_Start, 1, 0, &face, 0);
            Add_Connected_Text_to_Button_of_PS(c.take, "vom Anfangsknoten \x81" "bernehmen");
            Text(l + 47, t + 199, "Geometrie am");
            Text(l + 47, t + 213, "Endknoten");
            Folded_Geometry(w, c, l, t, 1);
        } else {
            c.haunch = Toggle(l + 40, t + 95, Code_Plate_Haunch, w.m.haunched,
                              "Der Stab ist gevoutet");
            static const PSButtonImage face{16, 14, 0, nullptr};
            c.take = Add_Single_Button_to_PS(l + 40, t + 125, Code_Plate_Take_Start, 1, 0, &face, 0);
            Add_Connected_Text_to_Button_of_PS(c.take, "Werte vom Anfangs-");
            Text(l + 63, t + 152, "knoten \x81" "bernehmen");
            Plate_Geometry(w, c, l, t, 1);
        }
        Set(c.take, w.m.haunched ? 1 : -1);
        break;
    case 4: {
        Picture("gelenke.bmp", l + 36, t + 105, l + 337, t + 380);
        static const int at[6][2] = {{103, 193}, {267, 192}, {124, 276},
                                     {286, 277}, {118, 356}, {281, 354}};
        for (int k = 0; k < 6; ++k) {
            c.hinges[k] = Toggle(l + at[k][0], t + at[k][1], Code_Hinge + k, w.hinges[k], nullptr);
            if (w.cls == Class_Platte && (k == 2 || k == 3)) Set(c.hinges[k], -1);
        }
        static const char* const names[6] = {"Gelenk m Anfang", "Gelenk m Ende",
                                             "Gelenk n Anfang", "Gelenk n Ende",
                                             "Torsionsgelenk Anfang", "Torsionsgelenk Ende"};
        for (int k = 0; k < 6; ++k)
            plat::Name_Button_PS(c.hinges[k], names[k]);
        Text(l + 420, t + 125, "r\x84umliche Ausdehnung");
        static char number[24];
        std::snprintf(number, sizeof number, "Linie %d", w.line_number);
        Text(l + 420, t + 143, number);
        Draw_Funny_Area_to_PS(2, l + 420, t + 150, l + 520, t + 250, 1);
        line_box = {w.line, l + 421, t + 151, l + 519, t + 249};
        break;
    }
    default: {
        Text(l + 330, t + 95, "exzentrischer Anschlu\xE1");
        c.shift = Toggle(l + 330, t + 105, Code_Shift, w.shifted, "Stab exzentrisch verschieben");
        Picture(w.shifted ? "al3d_lm4.bmp" : "al3d_lm5.bmp", l + 500, t + 135, l + 600, t + 235);
        Text(l + 330, t + 150, "Beschreibung im");
        c.systems[0] = Radio(l + 330, t + 158, Code_Global, w.shift_system == 1,
                             "globalen XYZ-System");
        c.systems[1] = Radio(l + 330, t + 180, Code_Local, w.shift_system == 2,
                             "lokalen lmn-System");
        static const char* const global[3] = {"\xA3X", "\xA3Y", "\xA3Z"};
        static const char* const local[3] = {"\xA3l", "\xA3m", "\xA3n"};
        for (int k = 0; k < 3; ++k) {
            const int y = t + 215 + 26 * k;
            Text(l + 330, y + 14, w.shift_system == 2 ? local[k] : global[k]);
            c.shift_fields[k] = Add_Float_to_PS(l + 370, y, 6, "%6.3f", 1, 0, &w.shift[k]);
            Text(l + 450, y + 14, "m");
            Set(c.shift_fields[k], w.shifted ? 1 : -1);
        }
        Set(c.systems[0], w.shifted ? 1 : -1), Set(c.systems[1], w.shifted ? 1 : -1);
        if (w.linked) {
            Picture("uzugex.bmp", l + 30, t + 95, l + 130, t + 160);
            static const char* const note[9] = {
                "Die Exzentrizit\x84t des Unter/\x9A" "berzuges zur",
                "zur Position ist bereits vollst\x84ndig durch",
                "den Wert e im Register 'Geometrie' definiert!",
                "Geben Sie an dieser Stelle nur dann eine",
                "weitere Exzentrizit\x84t ein, wenn die ange-",
                "koppelte Fl\x84" "chenposition ebenfalls durch",
                "eine Exzentrizit\x84t verschoben werden soll.",
                "Die hier einzutragende Exzentrizit\x84t sollte",
                "dann der der Fl\x84" "chenposition entsprechen."};
            for (int k = 0; k < 9; ++k)
                Text(l + 24, t + 180 + 13 * k, note[k]);
        } else {
            Text(l + 30, t + 100, "Stabdrehwinkel");
            static const char* const dirs[3] = {"al3d_lm1.bmp", "al3d_lm2.bmp", "al3d_lm3.bmp"};
            Picture(dirs[w.direction], l + 30, t + 110, l + 130, t + 210);
            Text(l + 150, t + 140, "Drehung um");
            Text(l + 150, t + 154, "die l-Achse");
            Text(l + 150, t + 184, "\xBA");
            c.rotation = Add_Float_to_PS(l + 165, t + 170, 7, "%7.2f", 1, Code_Rotation, &w.rotation);
            Text(l + 245, t + 184, "\xF8");
        }
        break;
    }
    }
}

void Apply_Material_States(const Work& w, const Controls& c) {
    const int on = w.active ? 1 : -1;
    Set(c.material_list, on);
    Set(c.density, !w.active ? -1 : w.material_state == 1 ? 1 : -3);
    for (int h : c.values)
        Set(h, !w.active ? -1 : w.material_state == 2 ? 1 : -2);
    if (Folded(w)) {
        Set(c.linked, w.planes.empty() ? -1 : 1);
        Set(c.plane_list, w.linked && !w.planes.empty() ? 1 : -1);
    }
}

bool Build(Work& w, Controls& c, int* x0, int* y0) {
    c = Controls();
    pictures.clear();
    line_box = Pending_Line();
    pxBuff(-1);
    if (!Open_Sheet_At(place, W, H, Title, Code_Selective, x0, y0)) return false;
    const int l = *x0, t = *y0;
    const int reg = Add_Register_to_PS(l + 14, t + 47, l + 615, t + 407);
    struct Tab {
        int x0, x1, n;
        const char* text;
    };
    static const Tab tabs[5] = {{14, 83, 1, "Material"},
                                {84, 163, 2, "Geometrie"},
                                {164, 233, 3, "Vouten"},
                                {234, 303, 4, "Gelenke"},
                                {304, 438, 5, "lokale Ausrichtung"}};
    int member = 0, selected = 1;
    for (const Tab& tab : tabs) {
        if (tab.n == 4 && w.cls == Class_Scheibe) continue;
        if (tab.n == 5 && !Folded(w)) continue;
        ++member;
        Add_Member_to_Register(reg, l + tab.x0, l + tab.x1, Code_Register + tab.n - 1, tab.text);
        if (tab.n == last_register) selected = member;
    }
    Set_Selected_Register_Member(reg, selected);
    // The button stands in the tab row right of the tabs, ending above the register's page.
    Picture("gtoabeme.bmp", l + 557, t + 45, l + 619, t + 66);
    static const PSButtonImage face{58, 18, 0, nullptr};
    const int design = Add_Single_Button_to_PS(l + 557, t + 45, Code_Design, 1, 0, &face, 0);
    Set_Comment_to_Button_PS(design, "Angaben best\x84tigen und zum\nBemessungseigenschaftsblatt\n"
                                     "wechseln");
    const int by = t + 424;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 29, by, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(l + 204, by, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(l + 403, by, Folded(w) ? "#STB_MATER" : "#STB_MATER_PLATTE");
    const int selective =
        Add_Single_Button_to_PS(l + 545, by, Code_Selective, 1, 0, SYMBOLIC_PARTOK_RASTER, 0);
    Set_Comment_to_Button_PS(selective, "selektiv best\x84tigen");
    Add_Single_Button_to_PS(l + 575, by, Code_Confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Draw_Register(w, c, l, t);
    Apply_Material_States(w, c);
    msStCu(l + 37, t + 432);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    Draw_Pictures();
    return true;
}

void Close(int x0, int y0) {
    Keep_Sheet_Place(place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}

void Keep_View(const Work& w) {
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 4; ++k) {
            last_view.geometric[e][k] = w.geo[e][k];
            last_view.values[e][k] = w.val[e][k];
            last_view.factors[e][k] = w.fac[e][k];
        }
    last_view.register_shown = last_register;
    last_view.kind = Folded(w) ? (w.linked ? 1 : 3) + w.type_entry : w.kind;
}

// What an action changes in the working copy; false for the codes that end the sheet.
void Act(Work& w, const Controls& c, int code) {
    if (code == Code_Active) {
        w.active = Action_State_of_Button_PS(c.active) ? 1 : 0;
    } else if (code == Code_Material || (c.material_list && code == c.material_list)) {
        w.m.material = Map_Concrete_Grade_Index(w.material_entry);
        w.material_entry = w.m.material;
        Read_Grade(w);
    } else if (code == Code_Linked) {
        w.linked = Action_State_of_Button_PS(c.linked) ? 1 : 0;
        if (w.planes.empty()) w.linked = 0;
        Recompute(w, 0);
    } else if (code == Code_Type || (c.type_list && code == c.type_list) ||
               code == Code_Start_Dims) {
        Recompute(w, 0);
    } else if (code >= Code_Start_Factor && code < Code_Start_Factor + 4) {
        Value_From_Factor(w, 0, code - Code_Start_Factor);
    } else if (code >= Code_Start_Value && code < Code_Start_Value + 4) {
        Factor_From_Value(w, 0, code - Code_Start_Value);
    } else if (code == Code_Haunch || code == Code_Plate_Haunch) {
        w.m.haunched = Action_State_of_Button_PS(c.haunch) ? 1 : 0;
    } else if (code == Code_Take_Start || code == Code_Plate_Take_Start) {
        Take_Start(w);
    } else if (code == Code_End_Dims || code == Code_Plate_End_Dims) {
        Recompute(w, 1);
    } else if (code >= Code_End_Factor && code < Code_End_Factor + 4) {
        Value_From_Factor(w, 1, code - Code_End_Factor);
    } else if (code >= Code_End_Value && code < Code_End_Value + 4) {
        Factor_From_Value(w, 1, code - Code_End_Value);
    } else if (code == Code_Shift) {
        w.shifted = Action_State_of_Button_PS(c.shift) ? 1 : 0;
    } else if (code == Code_Global || code == Code_Local) {
        w.shift_system = code == Code_Global ? 1 : 2;
    } else if (code >= Code_Kind_1 && code < Code_Kind_1 + 4) {
        w.kind = code - Code_Kind_1 + 1;
        Recompute(w, 0);
        Recompute(w, 1);
    } else if (code == Code_Soft || code == Code_Centroid_1 || code == Code_Centroid_2 ||
               code == Code_No_Flange || code == Code_Plate_Dims) {
        if (code == Code_Soft) w.soft = Action_State_of_Button_PS(c.soft) ? 1 : 0;
        if (code == Code_Centroid_1) w.centroid = 1;
        if (code == Code_Centroid_2) w.centroid = 2;
        if (code == Code_No_Flange) w.no_flange = Action_State_of_Button_PS(c.no_flange) ? 1 : 0;
        Recompute(w, 0);
        if (!w.m.haunched) End_For_Haunch(w);
        else Recompute(w, 1);
    } else if (code == Code_Plate_Value || code == Code_Plate_End_Value) {
        const int e = code == Code_Plate_Value ? 0 : 1;
        for (int k = 0; k < 3; ++k)
            Factor_From_Value(w, e, k);
    } else if (code == Code_Plate_Factor || code == Code_Plate_End_Factor) {
        const int e = code == Code_Plate_Factor ? 0 : 1;
        for (int k = 0; k < 3; ++k)
            Value_From_Factor(w, e, k);
    } else if (code >= Code_Hinge && code < Code_Hinge + 6) {
        w.hinges[code - Code_Hinge] = Action_State_of_Button_PS(c.hinges[code - Code_Hinge]) ? 1 : 0;
    } else if (code >= Code_Register && code < Code_Register + 5) {
        last_register = code - Code_Register + 1;
    }
}

// Torsion hinges cannot act on a torsion-soft beam of the plate class.
void Check_Torsion_Hinges(Work& w) {
    if (w.cls != Class_Platte || !w.soft || !(w.hinges[4] || w.hinges[5])) return;
    Init_Message();
    Fill_Message("Einem torsionsweichen Stab k\x94nnen keine");
    Fill_Message("Torsionsgelenke zugeordnet werden.");
    Fill_Message(" ");
    Fill_Message("Die Torsionsgelenke werden zur\x81" "ckgesetzt.");
    Draw_Message();
    w.hinges[4] = w.hinges[5] = 0;
}

} // namespace

const Beam_Sheet_View& Last_Beam_Sheet_View(void) {
    return last_view;
}

void Reset_Beam_Sheet_Run(void) {
    place = Sheet_Place();
    last_register = 1;
}

int Beam_Selective_Confirm_Sheet(int* mask) {
    if (!mask) return 0;
    static const Group_Choice_Entry groups[4] = {{"Materialangaben", 1},
                                                 {"Geometrie + Vouten", 2},
                                                 {"Gelenkangaben", 4},
                                                 {"lokale Ausrichtung", 8}};
    // 229 x 225 pixels from 165 left of and 213 above the pointer.
    const Group_Choice choice{165, 64, 213, 12,
                              {"Selektiv best\x84tigen:", "Nur die hier ausgew\x84hlten",
                               "Eigenschaften werden \x81" "bernommen"},
                              groups, 4};
    return Select_Groups_At_Pointer(choice, mask);
}

Beam_Material* Edit_Beam_Material(Model_Line* line, Beam_Material* record, int* result, int* mask) {
    if (result) *result = 0;
    Work w;
    w.cls = Problem_Class();
    Beam_Material* r = record;
    bool made = false;
    if (!r) {
        r = New_Beam_Material();
        if (!r) return nullptr;
        made = true;
    }
    w.active = made ? 0 : 1;
    if (made) last_register = 1;
    if (last_register == 4 && w.cls == Class_Scheibe) last_register = 1;
    if (last_register == 5 && w.cls != Class_Faltwerk) last_register = 1;
    Take_Record(w, *r, line);
    // A linked beam whose plane holds the line no more is unlinked at once, in the record
    // itself: the link names no plane of the line.
    if (w.cls == Class_Faltwerk && w.linked) {
        const int index = Get_Plane_Index(r->plane);
        bool found = false;
        for (int p : w.planes)
            found = found || (index >= 0 && p == index);
        if (!found) {
            w.linked = 0, w.type_entry = 0;
            r->linked = 0, r->plane = nullptr;
        }
    }
    Controls c;
    int x0 = 0, y0 = 0;
    if (!Build(w, c, &x0, &y0)) {
        if (made) Free_Beam_Material(r);
        return made ? nullptr : record;
    }
    int chosen = mask ? *mask : 255;
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Cancel || code == Code_Confirm || code == Code_Design) break;
        if (code == Code_Selective) {
            int m = chosen;
            if (Beam_Selective_Confirm_Sheet(&m)) {
                chosen = m;
                if (mask) *mask = m;
                break;
            }
            continue;
        }
        Act(w, c, code);
        Close(x0, y0);
        if (!Build(w, c, &x0, &y0)) {
            code = Code_Cancel;
            break;
        }
    }
    Check_Torsion_Hinges(w);
    Keep_View(w);
    Close(x0, y0);
    if (code == Code_Cancel) {
        if (made) Free_Beam_Material(r);
        return made ? nullptr : record;
    }
    if (!w.active) {
        Free_Beam_Material(r);
        if (result) *result = code == Code_Design ? 2 : 1;
        return nullptr;
    }
    // An unhaunched beam's end is its start.
    if (!w.m.haunched) End_For_Haunch(w);
    Give_Record(w, r, chosen);
    if (result) *result = code == Code_Design ? 2 : 1;
    return r;
}
