#include "kwint/modelling/kwrotgen.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgbox.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

void Cross(const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double Length(const double a[3]) {
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// The kept settings of the sheet.
struct Rot_Settings {
    std::vector<Rot_Node> nodes;
    std::vector<Rot_Bar> bars;
    std::vector<double> increments;
    double axis_point[3] = {0, 0, 0};
    double axis[3] = {0, 0, 1};
    double first[3] = {1, 0, 0};
    int regular = 1;
    double planes = 12;
    int circumferential = 1;
    int arcs = 0; // stored and shown; circumferential lines stay straight
    int close_circles = 1;
    int reg = 1;
};
Rot_Settings kept;
Sheet_Place rot_place;

} // namespace

int Build_Rotational_Structure(const double first[3], const double axis[3],
                               const double axis_point[3], const Rot_Node* nodes, int node_count,
                               const Rot_Bar* bars, int bar_count, const double* increments,
                               int increment_count, int circumferential, int close_circles,
                               int regular, double planes) {
    const double len = Length(axis);
    if (len == 0) {
        Message_Box({"Der Achs-Vektor darf", "kein Nullvektor sein"});
        return 0;
    }
    const double n[3] = {axis[0] / len, axis[1] / len, axis[2] / len};
    double t[3], e[3];
    Cross(first, n, t);
    Cross(n, t, e);
    const double elen = Length(e);
    if (!(elen > 1e-12 * (Length(first) > 0 ? Length(first) : 1))) {
        Message_Box({"Der \xE0" "0-Vektor darf", "kein Nullvektor und", "auch nicht mit dem",
                 "Achsvektor identisch", "sein."});
        return 0;
    }
    for (double& c : e)
        c /= elen;
    if (node_count <= 0) {
        Message_Box({"Es mu\xE1 mindestens ein", "Knoten definiert sein."});
        return 0;
    }
    std::vector<int> start, end;
    std::vector<double> angle;
    int P = 0;
    try {
        auto find = [&](int number) {
            for (int k = 0; k < node_count; ++k)
                if (int(nodes[k].number) == number) return k;
            return -1;
        };
        for (int b = 0; b < bar_count; ++b) {
            const int s = find(int(bars[b].start)), f = find(int(bars[b].end));
            if (s < 0 || f < 0) {
                char line[40];
                std::snprintf(line, sizeof line, "des Stabes %d", int(bars[b].number));
                Message_Box({s < 0 ? "Der Anfangsknoten" : "Der Endknoten", line, "ist nicht in der",
                         "Knotentabelle aufgef\x81hrt"});
                return 0;
            }
            start.push_back(s), end.push_back(f);
        }
        if (regular) {
            if (!(planes > 0)) {
                Message_Box({"Die Anzahl der zu", "generierenden Ebenen",
                         "darf nicht kleiner 1 sein"});
                return 0;
            }
            P = int(planes);
            angle.assign(size_t(P), 6.28318530684 / planes);
        } else {
            P = increment_count + 1;
            angle.push_back(0);
            for (int k = 0; k < increment_count; ++k)
                angle.push_back(increments[k] * 0.017453292519);
        }
    } catch (const std::bad_alloc&) {
        Message_Box({"Das Betriebssystem r\x81" "ckt zur Zeit",
                 "nicht gen\x81gend Speicherplatz heraus."});
        return 0;
    }
    const size_t count = size_t(node_count);
    std::vector<Model_Point*> current(count), previous(count), firsts(count);
    Hold_Max_Point_Ext_Number(1);
    Hold_Max_Line_Ext_Number(1);
    double d[3] = {e[0], e[1], e[2]};
    for (int p = 0; p < P; ++p) {
        // Turn the plane direction by this plane's increment about n (right-hand rule).
        const double c = std::cos(angle[size_t(p)]), s = std::sin(angle[size_t(p)]);
        const double dot = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
        double nxd[3];
        Cross(n, d, nxd);
        double r[3];
        for (int i = 0; i < 3; ++i)
            r[i] = c * d[i] + (1 - c) * dot * n[i] + s * nxd[i];
        for (int i = 0; i < 3; ++i)
            d[i] = r[i];
        for (int k = 0; k < node_count; ++k) {
            const double rho = nodes[k].rho, zeta = nodes[k].zeta;
            if (p == 0 || rho > 0)
                current[size_t(k)] =
                    Create_Point(axis_point[0] + zeta * n[0] + rho * d[0],
                                 axis_point[1] + zeta * n[1] + rho * d[1],
                                 axis_point[2] + zeta * n[2] + rho * d[2]);
        }
        for (size_t b = 0; b < start.size(); ++b)
            Create_Line_Between_Points(current[size_t(start[b])], current[size_t(end[b])]);
        if (p > 0 && circumferential)
            for (int k = 0; k < node_count; ++k) {
                if (!(nodes[k].rho > 0)) continue;
                Create_Line_Between_Points(previous[size_t(k)], current[size_t(k)]);
                if (p == P - 1 && P > 2 && close_circles)
                    Create_Line_Between_Points(current[size_t(k)], firsts[size_t(k)]);
            }
        previous = current;
        if (p == 0) firsts = current;
    }
    Hold_Max_Point_Ext_Number(0);
    Hold_Max_Line_Ext_Number(0);
    return 1;
}

namespace {

constexpr int Rot_W = 538, Rot_H = 447;
constexpr int Reg_Top = 30, Reg_Bottom = Rot_H - 40;

struct Rot_Sheet {
    int x0 = 0, y0 = 0, reg = 0;
    int nodes = 0, bars = 0, increments = 0;
    int vectors[9] = {};
    int regular = 0, planes = 0, circ = 0, arcs = 0, close = 0;
};

// The controls of each register shown, the others' hidden; the register's texts drawn anew on
// its cleared page.
void Show_Register(const Rot_Sheet& s, const Rot_Settings& w, int member, int draw) {
    const int x0 = s.x0, y0 = s.y0;
    // Drawn after the page is cleared (every activity change draws its control anew).
    auto show_controls = [&]() {
        // The other registers' controls hidden first: a hidden control paints its place.
        for (int pass = 0; pass < 2; ++pass) {
            auto show = [&](int handle, int on) {
                if ((pass == 1) == on) Change_Activity_PS(handle, on ? 1 : -3);
            };
            show(s.nodes, member == 1);
            show(s.bars, member == 1);
            for (int h : s.vectors)
                show(h, member == 2);
            for (int h : {s.regular, s.planes, s.increments, s.circ, s.arcs, s.close})
                show(h, member == 3);
        }
        if (member == 3) {
            Change_Activity_PS(s.planes, w.regular ? 1 : -1);
            Change_Activity_PS(s.increments, w.regular ? -1 : 1);
            Change_Activity_PS(s.arcs, w.circumferential ? 1 : -1);
            Change_Activity_PS(s.close, w.circumferential ? 1 : -1);
        }
    };
    if (!draw) {
        show_controls();
        return;
    }
    Draw_Funny_Area_to_PS(1, x0 + 11, y0 + Reg_Top + 21, x0 + Rot_W - 11, y0 + Reg_Bottom - 1, 1);
    show_controls(); // before the texts: a hidden control paints its place
    static const char* const pictures[3] = {"Uv3dgen2.RPC", "Uv3dgen3.RPC", "Uv3dgen4.RPC"};
    Draw_RPC_File(Dlgkit_Picture(pictures[member - 1]).c_str(), x0 + 300, y0 + 70);
    if (member == 1) {
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 70, "Punkte", 4097, 0);
        Draw_Funny_Text_to_PS(x0 + 60, y0 + 86, "\xC1 [m]", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 130, y0 + 86, "\xD1 [m]", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 250, "Linien", 4097, 0);
        Draw_Funny_Text_to_PS(x0 + 60, y0 + 266, "P", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 68, y0 + 268, "Anf", 4098, 0);
        Draw_Funny_Text_to_PS(x0 + 100, y0 + 266, "P", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 108, y0 + 268, "End", 4098, 0);
    } else if (member == 2) {
        static const char* const heads[3] = {"Der hinf\x81hrende Vektor ...",
                                             "Der Achs-Vektor ...", "Der \xBA  -Vektor ..."};
        static const char* const third[3] = {"Position der", "Richtung der", "Richtung der"};
        static const char* const fourth[3] = {"Rotationsachse", "Rotationsachse",
                                              "ersten generierten"};
        static const char* const fifth[3] = {"im Raum", "im Raum", "Ebene im Raum"};
        for (int g = 0; g < 3; ++g) {
            const int gy = y0 + 70 + 110 * g;
            Draw_Funny_Text_to_PS(x0 + 20, gy, heads[g], 4097, 0);
            if (g == 2) Draw_Funny_Text_to_PS(x0 + 61, gy + 2, "0", 4098, 0);
            Draw_Funny_Text_to_PS(x0 + 150, gy + 20, "... bestimmt die", 4096, 0);
            Draw_Funny_Text_to_PS(x0 + 150, gy + 36, third[g], 4096, 0);
            Draw_Funny_Text_to_PS(x0 + 150, gy + 52, fourth[g], 4096, 0);
            Draw_Funny_Text_to_PS(x0 + 150, gy + 68, fifth[g], 4096, 0);
        }
    } else {
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 110, "Anzahl Ebenen", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 140, "unregelm\x84\xE1ige Inkremente", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 80, y0 + 156, "\xBA", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 88, y0 + 158, "i", 4098, 0);
    }
}

// The tables' rows into the kept lists.
void Read_Tables(const Rot_Sheet& s, std::vector<Rot_Node>* nodes, std::vector<Rot_Bar>* bars,
                 std::vector<double>* increments) {
    nodes->clear(), bars->clear(), increments->clear();
    for (int r = 0; r < Inquire_Tabel_Length(s.nodes); ++r)
        nodes->push_back({Get_Doub_Column_of_Tabel(s.nodes, 1, r),
                          Get_Doub_Column_of_Tabel(s.nodes, 2, r),
                          Get_Doub_Column_of_Tabel(s.nodes, 3, r)});
    for (int r = 0; r < Inquire_Tabel_Length(s.bars); ++r)
        bars->push_back({Get_Doub_Column_of_Tabel(s.bars, 1, r),
                         Get_Doub_Column_of_Tabel(s.bars, 2, r),
                         Get_Doub_Column_of_Tabel(s.bars, 3, r)});
    for (int r = 0; r < Inquire_Tabel_Length(s.increments); ++r)
        increments->push_back(Get_Doub_Column_of_Tabel(s.increments, 2, r));
}

} // namespace

void Generate_Rotational_Structure(void) {
    if (View_Mode() == 2) return;
    const int cls = Problem_Class();
    if (cls == Class_Scheibe || cls == Class_Ebener_Rahmen)
        kept.axis[0] = 0, kept.axis[1] = 1, kept.axis[2] = 0;
    // The sheet edits a working copy, kept only on OK.
    Rot_Settings w = kept;
    Rot_Sheet s;
    if (!Open_Sheet_At(rot_place, Rot_W, Rot_H, "Generierung rotationssymmetrischer Strukturen",
                       10003, &s.x0, &s.y0))
        return;
    const int x0 = s.x0, y0 = s.y0;
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    s.reg = Add_Register_to_PS(x0 + 10, y0 + Reg_Top, x0 + Rot_W - 10, y0 + Reg_Bottom);
    Add_Member_to_Register(s.reg, x0 + 12, x0 + 150, 10001, "Ebenendefinition");
    Add_Member_to_Register(s.reg, x0 + 150, x0 + 340, 10002, "Montage der Rotationsachse");
    Add_Member_to_Register(s.reg, x0 + 340, x0 + 470, 10003, "Rotationswinkel");
    Set_Selected_Register_Member(s.reg, w.reg);
    // "Ebenendefinition": nodes and bars.
    s.nodes = Add_Tabel_to_PS(x0 + 20, y0 + 92, 9, 0);
    Add_Doub_Column_to_Tabel(-1, s.nodes, 3, "%3.0f", 0);
    Add_Doub_Column_to_Tabel(-1, s.nodes, 8, "%8.3f", 0);
    Add_Doub_Column_to_Tabel(-1, s.nodes, 8, "%8.3f", 0);
    for (const Rot_Node& n : w.nodes) {
        Fill_Doub_Column_of_Tabel(s.nodes, 1, n.number);
        Fill_Doub_Column_of_Tabel(s.nodes, 2, n.rho);
        Fill_Doub_Column_of_Tabel(s.nodes, 3, n.zeta);
    }
    s.bars = Add_Tabel_to_PS(x0 + 20, y0 + 272, 7, 0);
    for (int c = 0; c < 3; ++c)
        Add_Doub_Column_to_Tabel(-1, s.bars, 3, "%3.0f", 0);
    for (const Rot_Bar& b : w.bars) {
        Fill_Doub_Column_of_Tabel(s.bars, 1, b.number);
        Fill_Doub_Column_of_Tabel(s.bars, 2, b.start);
        Fill_Doub_Column_of_Tabel(s.bars, 3, b.end);
    }
    // "Montage der Rotationsachse": three vectors.
    double values[9];
    for (int i = 0; i < 3; ++i)
        values[i] = w.axis_point[i], values[3 + i] = w.axis[i], values[6 + i] = w.first[i];
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 3; ++i)
            s.vectors[3 * g + i] = Add_Float_to_PS(x0 + 20, y0 + 80 + 110 * g + 24 * i, 8,
                                                   "%8.3f", 1, 0, &values[3 * g + i]);
    // "Rotationswinkel": switches, number of planes, irregular increments.
    s.regular = Add_Mark_Button(x0 + 20, y0 + 70, 31, 0, Check_Mark_Picture());
    Change_Action_State_PS(s.regular, w.regular);
    Add_Connected_Text_to_Button_of_PS(s.regular, "regelm\x84\xE1ige Inkremente");
    double planes = w.planes;
    s.planes = Add_Float_to_PS(x0 + 140, y0 + 96, 3, "%2.0f", 1, 0, &planes);
    Add_SingleStep_to_Float(s.planes, 1, 1, 99);
    s.increments = Add_Tabel_to_PS(x0 + 20, y0 + 162, 8, 0);
    Add_Count_Column_to_Tabel(-1, s.increments, 3);
    Add_Doub_Column_to_Tabel(-1, s.increments, 8, "%8.3f", 0);
    for (double a : w.increments)
        Fill_Doub_Column_of_Tabel(s.increments, 2, a);
    s.circ = Add_Mark_Button(x0 + 20, y0 + 310, 32, 0, Check_Mark_Picture());
    Change_Action_State_PS(s.circ, w.circumferential);
    Add_Connected_Text_to_Button_of_PS(s.circ, "Linien auch in Umfangsrichtung generieren");
    s.arcs = Add_Mark_Button(x0 + 40, y0 + 336, 33, 0, Check_Mark_Picture());
    Change_Action_State_PS(s.arcs, w.arcs);
    Add_Connected_Text_to_Button_of_PS(s.arcs, "Linien in Umfangsrichtung als Kreisb\x94gen generieren");
    s.close = Add_Mark_Button(x0 + 40, y0 + 362, 34, 0, Check_Mark_Picture());
    Change_Action_State_PS(s.close, w.close_circles);
    Add_Connected_Text_to_Button_of_PS(s.close, "Kreise schlie\xE1" "en");
    const int cancel = Add_Single_Button_to_PS(x0 + 10, y0 + Rot_H - 30, 2, 1, 0,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + Rot_W / 2 - 10, y0 + Rot_H - 30, "#GENERATE_ROTATE");
    Add_Single_Button_to_PS(x0 + Rot_W - 35, y0 + Rot_H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Show_Register(s, w, w.reg, 0);
    Activate_Prop_Sheet();
    Show_Register(s, w, w.reg, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    const int snapshot = Save_Current_Data_to_Undo("rotationssym. Struktur generieren");
    int code = 0;
    std::vector<Rot_Node> nodes;
    std::vector<Rot_Bar> bars;
    std::vector<double> increments;
    for (;;) {
        code = Next_Sheet_Code(2);
        w.regular = Action_State_of_Button_PS(s.regular) ? 1 : 0;
        w.circumferential = Action_State_of_Button_PS(s.circ) ? 1 : 0;
        w.arcs = Action_State_of_Button_PS(s.arcs) ? 1 : 0;
        w.close_circles = Action_State_of_Button_PS(s.close) ? 1 : 0;
        w.planes = planes;
        for (int i = 0; i < 3; ++i)
            w.axis_point[i] = values[i], w.axis[i] = values[3 + i],
            w.first[i] = values[6 + i];
        if (code == 2) break;
        if (code >= 10001 && code <= 10003) {
            w.reg = code - 10000;
            Show_Register(s, w, w.reg, 1);
        } else if (code == 31 || code == 32) {
            Show_Register(s, w, w.reg, 0);
        } else if (code == 1) {
            Read_Tables(s, &nodes, &bars, &increments);
            if (Build_Rotational_Structure(w.first, w.axis, w.axis_point, nodes.data(),
                                           int(nodes.size()), bars.data(), int(bars.size()),
                                           increments.data(), int(increments.size()),
                                           w.circumferential, w.close_circles,
                                           w.regular, w.planes))
                break;
        }
    }
    if (code == 1) {
        w.nodes = nodes, w.bars = bars, w.increments = increments;
        kept = w;
    } else {
        kept.reg = w.reg; // the register shown last is opened next time
    }
    Keep_Sheet_Place(rot_place, x0, y0, Rot_W, Rot_H);
    Undefine_Prop_Sheet();
    if (code != 1) {
        if (snapshot) Discard_Undo_State();
        return;
    }
    Refit_View_To_Model();
}
