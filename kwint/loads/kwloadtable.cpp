#include "kwint/loads/kwloadtable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwlloadrows.h"
#include "kwint/loads/kwloadrows.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// ---- Sheet codes and places ----

constexpr int W = 763, H = 434;
constexpr int Code_Ok = 1, Code_Cancel = 2, Code_Moved = 99;
constexpr int Code_Register = 10000, Code_Area_Page = 30000, Code_Const_Page = 50000,
              Code_Var_Page = 60000;
constexpr int Tab_W = 50, Tab_H = 36;
// Offsets from the sheet's corner: the main register, the sub-registers, the tables.
constexpr int Reg_X0 = 8, Reg_Y0 = 26, Reg_X1 = 754, Reg_Y1 = 398;
constexpr int Sub_X0 = 14, Sub_Y0 = Reg_Y0 + Tab_H + 6, Sub_X1 = 748, Sub_Y1 = 394;
// The tabs start this far into the register, so that the labels under the pictures stay on
// the sheet.
constexpr int Tab_X0 = Reg_X0 + 36;
constexpr int Table_X = 22, Table_Y = 150, Table_Lines = 15;

const char* const Register_Tips[9] = {
    "Eigengewichtslasten", "konstante Fl\x84" "chenlasten", "ver\x84nderliche\nFl\x84" "chenlasten",
    "Temperaturlasten", "konstante Linienlasten", "ver\x84nderliche\nLinienlasten", "Punktlasten",
    "Auflagerzwangs-\nverformungen", "Stabsonderlasten"};
const char* const Register_Titles[9] = {
    "Eigengewichtslasten", "konstante Fl\x84" "chenlasten", "ver\x84nderliche Fl\x84" "chenlasten",
    "Temperaturlasten", "konstante Linienlasten", "ver\x84nderliche Linienlasten", "Punktlasten",
    "Zwangsverformungen", "Stabsonderlasten"};
const char* const Line_Pages[3] = {"global XYZ", "lokal lmn", "ebenenbezogen xyz"};

// ---- Choice lists ----

const char* const Object_Types[3] = {"Position   ", "Verst\x84rkung", "Lastfl\x84" "che "};
const char* const Area_Types[3] = {"G", "S", "W"};
const char* const Global_Directions[7] = {"GX", "GY", "GZ", "SX", "SY", "SZ", "ml"};
const char* const Local_Directions[4] = {"ql", "qm", "qn", "ml"};
const char* const Plane_Directions[4] = {"qx", "qy", "qz", "ml"};
const char* const Point_Systems[2] = {"XYZ", "rst"};

// The two lists that depend on the model, built at each opening.
struct Model_Lists {
    std::vector<std::string> positions; // "auto", "Stab", then "%4d" of each position
    std::vector<std::string> planes;    // the planes' names, each in a 22-byte slot
    std::vector<const char*> position_texts, plane_texts;
    void Build() {
        positions = {"auto", "Stab"};
        const int n = Count_Areas_Of_Kind(Area_Position);
        for (int k = 0; k < n; ++k) {
            char text[16];
            std::snprintf(text, sizeof text, "%4d", Get_Area_Ext_Number(Find_Area_Of_Kind_Nth(Area_Position, k)));
            text[4] = 0;
            positions.push_back(text);
        }
        planes.clear();
        const int m = Count_Planes();
        for (int k = 0; k < m; ++k) {
            char slot[22];
            std::snprintf(slot, sizeof slot, "%s", Get_Plane_Name_At(k) ? Get_Plane_Name_At(k) : "");
            planes.push_back(slot);
        }
        position_texts.clear();
        plane_texts.clear();
        for (const std::string& s : positions)
            position_texts.push_back(s.c_str());
        for (const std::string& s : planes)
            plane_texts.push_back(s.c_str());
    }
    void Free() {
        position_texts.clear(), plane_texts.clear();
        positions.clear(), planes.clear();
    }
};

// ---- Tables and their columns ----

enum List_Id { No_List, Objects, Types_GSW, Types_GS, Dir_Global, Dir_Local, Dir_Plane, Systems, Positions, Planes };

struct Column_Def {
    char kind;          // 'n' number, 't' text
    int width;          // characters
    const char* format; // numbers
    double preset;      // numbers
    List_Id list;       // texts
    const char* text;   // the default entry of a text (none: the list's first)
};

// A column a page shows: its index in the table, its group heading (none: the column stands on
// its own), its heading, and whether it takes input (else shown disabled).
struct Shown {
    int col;
    const char* group;
    const char* heading;
    bool enabled = true;
};

struct Editor_Table {
    int reg = 0, page = 0; // the register and page (0: no pages) the table belongs to
    std::vector<Column_Def> defs;
    std::vector<std::vector<Shown>> views; // per page of the table (one for a table of one page)
    int handle = 0;
    std::vector<int> columns; // the sheet's column numbers, in creation order
    std::vector<int> x;       // pixel offset of each column (-1: no page shows it)
};

int Pixels(const Column_Def& d) {
    return d.width * 8 + 8;
}

// The places of the columns: each page lays its columns out side by side from the left; a column
// keeps the place of the first page that shows it, so columns common to all pages come first and
// the pages' own columns share the places after them.
void Lay_Out(Editor_Table& t) {
    t.x.assign(t.defs.size(), -1);
    for (const auto& view : t.views) {
        int at = 0;
        for (const Shown& s : view) {
            if (t.x[size_t(s.col)] < 0) t.x[size_t(s.col)] = at;
            at = t.x[size_t(s.col)] + Pixels(t.defs[size_t(s.col)]);
        }
    }
}

// The fourteen tables in the order of creation, built for the problem class.
struct Tables {
    Editor_Table self, constant, varying, temperature;
    Editor_Table line[3];    // constant line loads: global, local, plane-related
    Editor_Table var_line;   // varying line loads of the wall and plate classes
    Editor_Table var_3d[3];  // varying line loads of the folded plate: global, local, plane
    Editor_Table point, displacement, beam;
    std::vector<Editor_Table*> All() {
        return {&self, &constant, &varying, &temperature, &line[0], &line[1], &line[2],
                &var_line, &var_3d[0], &var_3d[1], &var_3d[2], &point, &displacement, &beam};
    }
};

const char* const Lastordinaten = "Lastordinaten";
const char* const Beam_Group = "Eigengewicht und Temperatur";
const char* const Bel_Objekt = "belastetes Objekt";
const char* const Qm2[3][3] = {{"qx1 [kN/m\xFD]", "qx2 [kN/m\xFD]", "qx3 [kN/m\xFD]"},
                               {"qy1 [kN/m\xFD]", "qy2 [kN/m\xFD]", "qy3 [kN/m\xFD]"},
                               {"qz1 [kN/m\xFD]", "qz2 [kN/m\xFD]", "qz3 [kN/m\xFD]"}};

Column_Def Num(int width, const char* format, double preset = 0) {
    return {'n', width, format, preset, No_List, nullptr};
}
Column_Def Text(int width, List_Id list, const char* text = nullptr) {
    return {'t', width, nullptr, 0, list, text};
}
const Column_Def Loadcase = Num(3, "%3.0f", 1);

// The area-load tables begin with the load case and the loaded object.
void Area_Prefix(Editor_Table& t) {
    t.defs = {Loadcase, Text(11, Objects, "Position   "), Num(4, "%4.0f")};
}
std::vector<Shown> Area_Prefix_Shown() {
    return {{0, "LF", "Nr"}, {1, Bel_Objekt, "Typ"}, {2, Bel_Objekt, "Nr"}};
}

// Appends shown columns to a view.
void Add(std::vector<Shown>& view, std::initializer_list<Shown> more) {
    view.insert(view.end(), more.begin(), more.end());
}

void Define_Tables(Tables& T, int pc) {
    const bool F = pc == Class_Faltwerk, S = pc == Class_Scheibe, P = pc == Class_Platte;
    // 1: self weight.
    Area_Prefix(T.self);
    T.self.defs.push_back(Num(9, "%9.2f"));
    T.self.reg = 1;
    T.self.views = {Area_Prefix_Shown()};
    Add(T.self.views[0], {{3, "Raumgewicht", "kN/m\xFA"}});
    // 2: constant area loads: type, values 1 to 3.
    Area_Prefix(T.constant);
    T.constant.reg = 2;
    T.constant.defs.push_back(Text(1, Types_GSW, "G"));
    for (int k = 0; k < 3; ++k)
        T.constant.defs.push_back(Num(7, "%7.2f"));
    T.constant.views = {Area_Prefix_Shown()};
    if (F) Add(T.constant.views[0], {{3, nullptr, "Typ"}, {4, Lastordinaten, "qx [kN/m\xFD]"},
                                     {5, Lastordinaten, "qy [kN/m\xFD]"}, {6, Lastordinaten, "qz [kN/m\xFD]"}});
    if (S) Add(T.constant.views[0], {{4, Lastordinaten, "qx [kN/m\xFD]"}, {6, Lastordinaten, "qy [kN/m\xFD]"}});
    if (P) Add(T.constant.views[0], {{6, Lastordinaten, "qz [kN/m\xFD]"}});
    // 3: varying area loads: type, points 1 to 3, three sets of three ordinates.
    Area_Prefix(T.varying);
    T.varying.reg = 3;
    T.varying.defs.push_back(Text(1, Types_GSW, "G"));
    for (int k = 0; k < 3; ++k)
        T.varying.defs.push_back(Num(5, "%5.0f"));
    for (int k = 0; k < 9; ++k)
        T.varying.defs.push_back(Num(7, "%7.2f"));
    auto points = [](std::vector<Shown>& v) {
        Add(v, {{4, "Bezugspunkte", "Pkt 1"}, {5, "Bezugspunkte", "Pkt 2"}, {6, "Bezugspunkte", "Pkt 3"}});
    };
    auto set = [](std::vector<Shown>& v, int set, int names) {
        for (int k = 0; k < 3; ++k)
            v.push_back({7 + 3 * set + k, Lastordinaten, Qm2[names][k]});
    };
    if (F) {
        T.varying.views.assign(4, Area_Prefix_Shown());
        Add(T.varying.views[0], {{3, nullptr, "Typ"}});
        points(T.varying.views[0]);
        for (int s = 0; s < 3; ++s)
            set(T.varying.views[size_t(s + 1)], s, s);
    } else if (S) {
        T.varying.views.assign(3, Area_Prefix_Shown());
        points(T.varying.views[0]);
        set(T.varying.views[1], 0, 0);
        set(T.varying.views[2], 2, 1); // set 3 holds the wall's qy
    } else {
        T.varying.views.assign(1, Area_Prefix_Shown());
        points(T.varying.views[0]);
        set(T.varying.views[0], 2, 2);
    }
    // 4: temperature.
    Area_Prefix(T.temperature);
    T.temperature.reg = 4;
    T.temperature.defs.push_back(Num(6, "%6.1f"));
    T.temperature.defs.push_back(Num(6, "%6.1f"));
    T.temperature.views = {Area_Prefix_Shown()};
    Add(T.temperature.views[0], {{3, Lastordinaten, "t0 [K]", !P}, {4, Lastordinaten, "\xA3t [K]", !S}});
    // 5: constant line loads, three pages.
    const std::vector<Shown> line_prefix = {{0, nullptr, "LF-Nr"}, {1, nullptr, "Linien-Nr"}};
    for (int p = 0; p < 3; ++p) {
        Editor_Table& t = T.line[p];
        t.reg = 5, t.page = p + 1;
        t.defs = {Loadcase, Num(5, "%5.0f")};
        t.views = {line_prefix};
    }
    T.line[0].defs.push_back(Text(1, Types_GS, "G"));
    for (int k = 0; k < 4; ++k)
        T.line[0].defs.push_back(Num(10, k < 3 ? "%10.3f" : "%10.2f"));
    T.line[0].defs.push_back(Text(4, Positions, "auto"));
    if (F) Add(T.line[0].views[0], {{2, nullptr, "Typ"}, {3, Lastordinaten, "qX [kN/m]"}, {4, Lastordinaten, "qY [kN/m]"},
                                    {5, Lastordinaten, "qZ [kN/m]"}, {6, Lastordinaten, "ml [kNm/m]"},
                                    {7, nullptr, "bel. Pos."}});
    if (S) Add(T.line[0].views[0], {{2, nullptr, "Typ"}, {3, Lastordinaten, "qX [kN/m]"}, {5, Lastordinaten, "qZ [kN/m]"}});
    if (P) Add(T.line[0].views[0], {{5, Lastordinaten, "qZ [kN/m]"}, {6, Lastordinaten, "ml [kNm/m]"}});
    for (int k = 0; k < 4; ++k)
        T.line[1].defs.push_back(Num(10, "%10.2f"));
    T.line[1].defs.push_back(Num(6, "%6.2f"));
    T.line[1].defs.push_back(Text(4, Positions, "auto"));
    if (F) Add(T.line[1].views[0], {{2, Lastordinaten, "ql  [kN/m]"}, {3, Lastordinaten, "qm [kN/m]"}, {4, Lastordinaten, "qn [kN/m]"},
                                    {5, Lastordinaten, "ml [kNm/m]"}, {6, nullptr, "\xBA [\xF8]"}, {7, nullptr, "bel. Pos."}});
    if (S) Add(T.line[1].views[0], {{2, Lastordinaten, "ql [kN/m]"}, {4, Lastordinaten, "qn [kN/m]"}});
    for (int k = 0; k < 4; ++k)
        T.line[2].defs.push_back(Num(10, "%10.2f"));
    T.line[2].defs.push_back(Text(13, Planes));
    T.line[2].defs.push_back(Text(4, Positions, "auto"));
    if (F) Add(T.line[2].views[0], {{2, Lastordinaten, "qx [kN/m]"}, {3, Lastordinaten, "qy [kN/m]"}, {4, Lastordinaten, "qz [kN/m]"},
                                    {5, Lastordinaten, "ml [kN/m]"}, {6, nullptr, "in Ebene"}, {7, nullptr, "bel. Pos."}});
    // 6: varying line loads: the wall and plate classes' table with its hidden columns (loaded
    // position, angle, the two slots the class does not show).
    Editor_Table& v = T.var_line;
    v.reg = 6;
    v.defs = {Loadcase, Num(5, "%5.0f"), Text(1, Types_GSW, "G")};
    for (int k = 0; k < 4; ++k)
        v.defs.push_back(Num(10, "%10.2f"));
    v.defs.push_back(Text(4, Positions, "auto"));
    v.defs.push_back(Num(6, "%6.2f"));
    for (int k = 0; k < 4; ++k)
        v.defs.push_back(Num(10, "%10.2f"));
    v.views = {{{0, "LF", "Nr"}, {1, "Linie", "Nr"}, {2, nullptr, "Typ", S}}};
    if (S) Add(v.views[0], {{3, Lastordinaten, "qx-A [kN/m]"}, {4, Lastordinaten, "qx-E [kN/m]"},
                            {5, Lastordinaten, "qy-A [kNm/m]"}, {6, Lastordinaten, "qy-E [kNm/m]"}});
    else Add(v.views[0], {{3, Lastordinaten, "qz-A [kN/m]"}, {4, Lastordinaten, "qz-E [kN/m]"},
                          {5, Lastordinaten, "ml-A [kNm/m]"}, {6, Lastordinaten, "ml-E [kNm/m]"}});
    if (F) v.views.clear();
    // The folded plate's three pages, one direction of one line load per row.
    const List_Id dirs[3] = {Dir_Global, Dir_Local, Dir_Plane};
    const char* const dir_defaults[3] = {"GZ", "qn", "qz"};
    for (int p = 0; p < 3; ++p) {
        Editor_Table& t = T.var_3d[p];
        t.reg = 6, t.page = p + 1;
        t.defs = {Loadcase, Num(5, "%5.0f"), Text(2, dirs[p], dir_defaults[p]), Num(10, "%10.2f"), Num(10, "%10.2f")};
        if (p == 1) t.defs.push_back(Num(6, "%6.2f"));
        if (p == 2) t.defs.push_back(Text(20, Planes));
        t.defs.push_back(Text(4, Positions, "auto"));
        if (!F) continue;
        t.views = {line_prefix};
        Add(t.views[0], {{2, nullptr, "Typ"}, {3, Lastordinaten, "qa [kN/m]"}, {4, Lastordinaten, "qe [kN/m]"}});
        if (p == 1) Add(t.views[0], {{5, nullptr, "\xBA [\xF8]"}});
        if (p == 2) Add(t.views[0], {{5, nullptr, "in Ebene"}});
        t.views[0].push_back({p == 0 ? 5 : 6, nullptr, "bel. Pos."});
    }
    // 7: point loads.
    T.point.reg = 7;
    T.point.defs = {Loadcase, Num(5, "%5.0f"), Text(3, Systems, "XYZ")};
    for (int k = 0; k < 6; ++k)
        T.point.defs.push_back(Num(9, "%9.2f"));
    T.point.views = {{{0, "LF", "Nr"}, {1, "Punkt", "Nr"}, {2, nullptr, "System"}}};
    const char* const pv[6] = {"Px,r [kN]", "Py,s [kN]", "Pz,t [kN]", "Mx,r [kNm]", "My,s [kNm]", "Mz,t [kNm]"};
    // 8: support displacements.
    T.displacement.reg = 8;
    T.displacement.defs = {Loadcase, Num(5, "%5.0f")};
    for (int k = 0; k < 6; ++k)
        T.displacement.defs.push_back(Num(7, "%7.2f"));
    T.displacement.views = {{{0, "LF", "Nr"}, {1, "Punkt", "Nr"}}};
    const char* const dv[6] = {"vr [cm]", "vs [cm]", "vt [cm]", "\xDAr [\x89]", "\xDAs [\x89]", "\xDAt [\x89]"};
    // The six values of points and displacements the class shows.
    const std::vector<int> six = F ? std::vector<int>{0, 1, 2, 3, 4, 5} : S ? std::vector<int>{0, 2, 4} : std::vector<int>{2, 3, 4};
    for (int k : six) {
        T.point.views[0].push_back({3 + k, Lastordinaten, pv[k]});
        T.displacement.views[0].push_back({2 + k, "Verformungsordinaten", dv[k]});
    }
    // 9: beam special loads.
    T.beam.reg = 9;
    T.beam.defs = {Loadcase, Num(5, "%5.0f")};
    for (int k = 0; k < 6; ++k)
        T.beam.defs.push_back(Num(9, "%9.3f"));
    T.beam.views = {{{0, "LF", "Nr"}, {1, "Linie", "Nr"}}};
    const char* const bv[6] = {"\xC0 [kN/m\xFA]", "t0 [\xF8K]", "\xA3tm [\xF8K]", "\xA3tn[\xF8K]", "bm", "hn"};
    const char* const beam_group = Beam_Group;
    const std::vector<int> beam_shown = F ? std::vector<int>{0, 1, 2, 3, 4, 5} : S ? std::vector<int>{0, 1} : std::vector<int>{0, 3, 5};
    for (int k : beam_shown)
        T.beam.views[0].push_back({2 + k, beam_group, bv[k]});
    for (Editor_Table* t : T.All())
        Lay_Out(*t);
}

// The group heading of the beam special loads per class (two lines in the wall and plate
// classes).
void Beam_Group_Lines(int pc, const char** first, const char** second) {
    *second = "(nur f\x81r St\x84" "be relevant)";
    if (pc == Class_Faltwerk) {
        *first = "Eigengewicht und Temperaturangaben (nur f\x81r St\x84" "be relevant)";
        *second = nullptr;
    } else {
        *first = pc == Class_Scheibe ? "Eigengewicht und Temperatur" : "Eigengewicht und Temperaturangaben";
    }
}

// The pages of a register in a class.
int Pages_Of(int reg, int pc) {
    switch (reg) {
    case 3: return pc == Class_Faltwerk ? 4 : pc == Class_Scheibe ? 3 : 1;
    case 5: return pc == Class_Faltwerk ? 3 : pc == Class_Scheibe ? 2 : 1;
    case 6: return pc == Class_Faltwerk ? 3 : 1;
    default: return 1;
    }
}

// ---- The editor's run ----

struct Editor {
    int pc = 0;
    int x0 = 0, y0 = 0;
    int dx = 0, dy = 0; // the sheet's displacement since its definition
    Tables T;
    Model_Lists lists;
    int main_register = 0;
    int sub_register[3] = {}; // registers 3, 5, 6 (0 where the class has none)
    int cancel_button = 0;
    int drawn_register = 0, drawn_page = 0;

    Editor_Table& Current() {
        Load_Table_Editor_State& s = Load_Table_Editor();
        switch (s.reg) {
        case 1: return T.self;
        case 2: return T.constant;
        case 3: return T.varying;
        case 4: return T.temperature;
        case 5: return T.line[s.const_page - 1];
        case 6: return pc == Class_Faltwerk ? T.var_3d[s.var_page - 1] : T.var_line;
        case 7: return T.point;
        case 8: return T.displacement;
        default: return T.beam;
        }
    }
    int Page_Of(int reg) const {
        const Load_Table_Editor_State& s = Load_Table_Editor();
        if (Pages_Of(reg, pc) == 1) return 1;
        return reg == 3 ? s.area_page : reg == 5 ? s.const_page : s.var_page;
    }
    int* Page_Slot(int reg) {
        Load_Table_Editor_State& s = Load_Table_Editor();
        return reg == 3 ? &s.area_page : reg == 5 ? &s.const_page : reg == 6 ? &s.var_page : nullptr;
    }
    // The view of a table shown now: register 3 by its page, the others their only one.
    const std::vector<Shown>* View_Of(const Editor_Table& t) const {
        if (t.views.empty()) return nullptr;
        const size_t k = t.reg == 3 ? size_t(Page_Of(3) - 1) : 0;
        return k < t.views.size() ? &t.views[k] : nullptr;
    }

    const std::vector<const char*> List_Texts(List_Id id) const {
        switch (id) {
        case Objects: return {Object_Types, Object_Types + 3};
        case Types_GSW: return {Area_Types, Area_Types + 3};
        case Types_GS: return {Area_Types, Area_Types + 2};
        case Dir_Global: return {Global_Directions, Global_Directions + 7};
        case Dir_Local: return {Local_Directions, Local_Directions + 4};
        case Dir_Plane: return {Plane_Directions, Plane_Directions + 4};
        case Systems: return {Point_Systems, Point_Systems + 2};
        case Positions: return lists.position_texts;
        case Planes: return lists.plane_texts;
        default: return {};
        }
    }

    void Create(Editor_Table& t) {
        t.handle = Add_Tabel_to_PS(x0 + Table_X, y0 + Table_Y, Table_Lines, 0);
        t.columns.clear();
        for (size_t k = 0; k < t.defs.size(); ++k) {
            const Column_Def& d = t.defs[k];
            const int at = std::max(0, t.x[k]);
            if (d.kind == 'n') {
                t.columns.push_back(Add_Doub_Column_to_Tabel(at, t.handle, d.width, d.format, d.preset));
                continue;
            }
            const int c = Add_Text_Column_to_Tabel(at, t.handle, d.width);
            t.columns.push_back(c);
            const std::vector<const char*> texts = List_Texts(d.list);
            if (!texts.empty()) Connect_SelectMenue_to_TabelColumn(t.handle, c, int(texts.size()), texts.data());
            const char* text = d.text ? d.text : texts.empty() ? "" : texts.front();
            Set_Text_Column_Defaultstring(t.handle, c, text);
            if (d.list == Planes) Set_Tabel_Column_Capacity(t.handle, c, 21);
        }
        Set_Activity_of_Tabel(t.handle, 0);
    }

    Line_Load_Tables Line_Tables() const {
        Line_Load_Tables l;
        for (int p = 0; p < 3; ++p) {
            l.constant[p] = T.line[p].handle;
            l.constant_columns[p] = T.line[p].columns.data();
        }
        if (pc == Class_Faltwerk) {
            for (int p = 0; p < 3; ++p) {
                l.varying_3d[p] = T.var_3d[p].handle;
                l.varying_3d_columns[p] = T.var_3d[p].columns.data();
            }
        } else {
            l.varying = T.var_line.handle;
            l.varying_columns = T.var_line.columns.data();
        }
        l.beam = T.beam.handle;
        l.beam_columns = T.beam.columns.data();
        return l;
    }

    void Fill() {
        Fill_Self_Weight_Table(T.self.handle, T.self.columns.data());
        Fill_Const_Area_Load_Table(T.constant.handle, T.constant.columns.data());
        Fill_Var_Area_Load_Table(T.varying.handle, T.varying.columns.data());
        Fill_Temperature_Load_Table(T.temperature.handle, T.temperature.columns.data());
        const Line_Load_Tables l = Line_Tables();
        Fill_Const_Line_Load_Tables(l);
        if (pc == Class_Faltwerk)
            Fill_Var_Line_Load_Tables_3D(l);
        else
            Fill_Var_Line_Load_Table(l);
        Fill_Point_Load_Table(T.point.handle, T.point.columns.data());
        Fill_Displacement_Table(T.displacement.handle, T.displacement.columns.data());
        Fill_Beam_Special_Load_Table(l);
    }

    // The 13 tables of the load-case question with their load-case columns.
    void Loadcase_Tables(int tables[13], int columns[13]) const {
        const Editor_Table* order[13] = {&T.self, &T.constant, &T.varying, &T.temperature, &T.point,
                                         &T.displacement, &T.line[0], &T.line[1], &T.line[2],
                                         nullptr, nullptr, nullptr, &T.beam};
        const Editor_Table* var[3] = {&T.var_line, nullptr, nullptr};
        if (pc == Class_Faltwerk) var[0] = &T.var_3d[0], var[1] = &T.var_3d[1], var[2] = &T.var_3d[2];
        for (int k = 0; k < 3; ++k)
            order[9 + k] = var[k];
        for (int k = 0; k < 13; ++k) {
            tables[k] = order[k] ? order[k]->handle : 0;
            columns[k] = order[k] ? order[k]->columns[0] : 0;
        }
    }

    // Every row of every table checked in the order of the applies; answers the table of the
    // first refused row (none: every row can be taken) and the row (from 1).
    Editor_Table* Refused_Row(int* row) {
        struct Area_Check {
            Editor_Table* t;
            int (*check)(int, const int*);
        } const area[4] = {{&T.self, Check_Self_Weight_Table},
                           {&T.constant, Check_Const_Area_Load_Table},
                           {&T.varying, Check_Var_Area_Load_Table},
                           {&T.temperature, Check_Temperature_Load_Table}};
        for (const Area_Check& a : area)
            if ((*row = a.check(a.t->handle, a.t->columns.data()))) return a.t;
        int table = 0;
        if ((*row = Check_Line_Load_Tables(Line_Tables(), &table)))
            for (Editor_Table* t : T.All())
                if (t->handle == table) return t;
        if ((*row = Check_Point_Load_Table(T.point.handle, T.point.columns.data()))) return &T.point;
        if ((*row = Check_Support_Displacement_Table(T.displacement.handle, T.displacement.columns.data())))
            return &T.displacement;
        return nullptr;
    }

    void Apply() {
        Apply_Self_Weight_Table(T.self.handle, T.self.columns.data());
        Apply_Const_Area_Load_Table(T.constant.handle, T.constant.columns.data());
        Apply_Var_Area_Load_Table(T.varying.handle, T.varying.columns.data());
        Apply_Temperature_Load_Table(T.temperature.handle, T.temperature.columns.data());
        const Line_Load_Tables l = Line_Tables();
        Apply_Const_Line_Load_Tables(l);
        if (pc == Class_Faltwerk)
            Apply_Var_Line_Load_Tables_3D(l);
        else
            Apply_Var_Line_Load_Table(l);
        Apply_Point_Load_Table(T.point.handle, T.point.columns.data());
        Apply_Support_Displacement_Table(T.displacement.handle, T.displacement.columns.data());
        Apply_Beam_Special_Load_Table(l);
    }

    // ---- Drawing ----

    int X(int offset) const { return x0 + dx + offset; }
    int Y(int offset) const { return y0 + dy + offset; }
    static int Width_In(const char* text, int font) {
        Pop_RFont(font);
        const int w = pxQTxX(text, -1);
        Push_RFont();
        return w;
    }
    void Text(int x, int y, const char* text, int font = 2) const {
        Draw_Funny_Text_to_PS(X(x), Y(y), text, font, 0);
    }

    // The register strip's pictures over the tabs, the selected one raised.
    void Draw_Register_Pictures() const {
        const std::string file = Dlgkit_Picture("lpicreg.bmp");
        const int reg = Load_Table_Editor().reg;
        for (int k = 0; k < 9; ++k) {
            const int tx = X(Tab_X0 + Tab_W * k), ty = Y(Reg_Y0 + (k + 1 == reg ? 2 : 5));
            pxDrawPartialTransparentDIB(file.c_str(), Tab_W * k + 3, 0, Tab_W * k + Tab_W - 4, Tab_H - 7,
                                        tx + 3, ty, tx + Tab_W - 4, ty + Tab_H - 7, 201, -1, 255, 0, 255);
        }
    }

    // The headings of the table's view: group boxes over columns that share a group, the columns'
    // headings under them, in the small font.
    void Draw_Headings(const Editor_Table& t, const std::vector<Shown>& view) const {
        const int top = Table_Y - 44, base = Table_Y - 5;
        for (size_t k = 0; k < view.size();) {
            const Shown& s = view[k];
            size_t e = k + 1;
            if (s.group)
                while (e < view.size() && view[e].group && std::strcmp(view[e].group, s.group) == 0)
                    ++e;
            const int l = Table_X + t.x[size_t(s.col)];
            const int r = Table_X + t.x[size_t(view[e - 1].col)] + Pixels(t.defs[size_t(view[e - 1].col)]) - 1;
            if (s.group) {
                Draw_Funny_Area_to_PS(3, X(l), Y(top), X(r), Y(base - 20), 0);
                const char* group = s.group;
                const char* second = nullptr;
                if (t.reg == 9 && std::strcmp(group, Beam_Group) == 0) Beam_Group_Lines(pc, &group, &second);
                const int w = Width_In(group, 2);
                Text(std::max(l + 2, (l + r - w) / 2), top + 13, group);
                if (second) Text(l + 2, top - 6, second);
            }
            for (size_t j = k; j < e; ++j) {
                const Shown& c = view[j];
                const int cl = Table_X + t.x[size_t(c.col)], cw = Pixels(t.defs[size_t(c.col)]);
                const int w = Width_In(c.heading, 2);
                if (w <= cw - 2 || c.group) {
                    Text(std::max(cl + 1, cl + (cw - w) / 2), base, c.heading);
                    continue;
                }
                // A heading of its own wider than its column: in two lines at a blank or a
                // hyphen, else whole in the row above.
                const std::string h = c.heading;
                const size_t cut = h.find_last_of(" -", h.size() - 2);
                if (cut == std::string::npos) {
                    Text(std::max(cl + 1, cl + (cw - w) / 2), base - 11, c.heading);
                    continue;
                }
                const std::string upper = h.substr(0, cut + 1), lower = h.substr(cut + 1);
                Text(cl + 1, base - 11, upper.c_str());
                Text(std::max(cl + 1, cl + (cw - Width_In(lower.c_str(), 2)) / 2), base, lower.c_str());
            }
            k = e;
        }
    }

    // Texts written vertically beside the table, one word a line.
    void Vertical(int x, int y, std::initializer_list<const char*> words) const {
        for (const char* w : words) {
            Text(x, y, w);
            y += 13;
        }
    }

    // The register's and page's own drawings: title, notes, pictures.
    void Draw_Extras(int reg, int page) const {
        for (int k = 0; k < 2; ++k)
            Text(Tab_X0 + Tab_W * 9 + 16 + k, Reg_Y0 + 22, Register_Titles[reg - 1], 0);
        const bool F = pc == Class_Faltwerk;
        if (reg == 1) {
            int y = Table_Y + 12;
            for (const char* l : {"Eigengewichtslasten wirken grunds\x84tzlich", "in globaler (r\x84umlicher) Z-Richtung.",
                                  "Beim Typ Position werden etwaiger", "Dicken\x84nderungen durch Verst\x84rkungen",
                                  "bereits ber\x81" "cksichtigt."}) {
                Text(330, y, l);
                y += 14;
            }
        }
        if (reg == 2 && F)
            pxDrawTransparentDIB(Dlgkit_Picture("lpic2.bmp").c_str(), X(480), Y(Table_Y), X(480 + 250), Y(Table_Y + 200),
                                 201, -1, 192, 192, 192);
        if (reg == 4)
            pxDrawTransparentDIB(Dlgkit_Picture("lpic3.bmp").c_str(), X(400), Y(Table_Y), X(400 + 250), Y(Table_Y + 200),
                                 201, -1, 192, 192, 192);
        if (reg == 3 && F)
            Vertical(640, Table_Y + 10, {"zur", "Bedeutung", "von G, S", "und W", "siehe", "Register:", "konstante", "Fl\x84" "chen-", "lasten"});
        if (F && page == 1 && (reg == 5 || reg == 6))
            Vertical(640, Table_Y + 10, {"zur", "Bedeutung", "von G und S", "siehe", "sinngem\x84\xE1", "Register:", "konstante", "Fl\x84" "chen-", "lasten"});
    }

    // The current register and page drawn anew: the other tables and sub-registers off, the
    // current table with the columns of its view, its headings and the register's drawings.
    void Draw_Page() {
        const int reg = Load_Table_Editor().reg, page = Page_Of(reg);
        for (Editor_Table* t : T.All())
            if (t != &Current()) Set_Activity_of_Tabel(t->handle, 0);
        const int subs[3] = {3, 5, 6};
        for (int k = 0; k < 3; ++k)
            if (sub_register[k] && subs[k] != reg) Change_Activity_PS(sub_register[k], -3);
        // The page's place cleared inside the register's frame.
        Keep_Colour keep;
        pxFgc(-1);
        pxRect(X(Reg_X0 + 2), Y(Reg_Y0 + Tab_H + 2), X(Reg_X1 - 2), Y(Reg_Y1 - 2));
        for (int k = 0; k < 3; ++k)
            if (sub_register[k] && subs[k] == reg) {
                Change_Activity_PS(sub_register[k], 1);
                Set_Selected_Register_Member(sub_register[k], page);
            }
        Editor_Table& t = Current();
        const std::vector<Shown>* view = View_Of(t);
        for (size_t k = 0; k < t.columns.size(); ++k)
            Set_Tabel_Column_Activity(t.handle, t.columns[k], -4, 0);
        if (view)
            for (const Shown& s : *view)
                Set_Tabel_Column_Activity(t.handle, t.columns[size_t(s.col)], s.enabled ? 1 : 0,
                                          Nearest_RGB_Color(150, 150, 150));
        Re_Check_Tabel(t.handle);
        Set_Activity_of_Tabel(t.handle, 1);
        if (view) Draw_Headings(t, *view);
        Draw_Extras(reg, page);
        Draw_Register_Pictures();
        pxFlsh();
        drawn_register = reg, drawn_page = page;
        if (page == 3 && (reg == 5 || reg == 6) && lists.planes.empty()) {
            Init_Message();
            Set_Message_Title("Warnung");
            Fill_Message("Es sind aktuell keine Ebenen definiert!");
            Fill_Message("Angaben in diesem Register werden ignoriert.");
            Draw_Message();
        }
    }

    struct Keep_Colour {
        int colour = pxQFgc();
        ~Keep_Colour() { pxFgc(colour); }
    };

    // ---- Building ----

    bool Open() {
        Load_Table_Editor_State& s = Load_Table_Editor();
        if (s.cx < 0) s.cx = NPIXEL_X / 2, s.cy = NPIXEL_Y / 2;
        int l = s.cx - W / 2, t = s.cy - H / 2, r = l + W - 1, b = t + H - 1;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b);
        s.cx = (l + r + 1) / 2, s.cy = (t + b + 1) / 2;
        x0 = l, y0 = t;
        if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "Lastbilder (tabellarisch)", Code_Cancel, 1)) return false;
        Prop_Sheet_Displacement(&dx, &dy);
        Set_Windows_Break_Button(Code_Cancel);
        Set_MoveButton_ReturnCode(Code_Moved);
        lists.Build();
        // The register with its nine members.
        main_register = Add_Register_to_PS(x0 + Reg_X0, y0 + Reg_Y0, x0 + Reg_X1, y0 + Reg_Y1);
        Set_Register_Tab_Height(main_register, Tab_H);
        for (int k = 0; k < 9; ++k) {
            const int tx = x0 + Tab_X0 + Tab_W * k;
            Add_Member_to_Register(main_register, tx, tx + Tab_W - 1, Code_Register + k + 1, Register_Tips[k]);
        }
        Set_Register_Picture_Tabs(main_register); // the strip's pictures are the tabs' faces
        cancel_button = Add_Single_Button_to_PS(x0 + 10, y0 + H - 32, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 32, "#LPIC_TABELS");
        Add_Single_Button_to_PS(x0 + W - 36, y0 + H - 32, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        if (s.reg < 1 || s.reg > 9) s.reg = 1;
        Set_Selected_Register_Member(main_register, s.reg);
        // The sub-registers of the class, each with its stored page (page 1 where the class
        // lacks it).
        const int regs[3] = {3, 5, 6};
        const int codes[3] = {Code_Area_Page, Code_Const_Page, Code_Var_Page};
        for (int k = 0; k < 3; ++k) {
            const int pages = Pages_Of(regs[k], pc);
            int* slot = Page_Slot(regs[k]);
            if (*slot < 1 || *slot > pages) *slot = 1;
            sub_register[k] = 0;
            if (pages == 1 && !(regs[k] == 5)) continue;
            sub_register[k] = Add_Register_to_PS(x0 + Sub_X0, y0 + Sub_Y0, x0 + Sub_X1, y0 + Sub_Y1);
            for (int p = 0; p < pages; ++p) {
                const int tx = x0 + Sub_X0 + 6 + 150 * p;
                static const char* const area_pages[3] = {"qx", "qy", "qz"};
                const char* label = regs[k] != 3         ? Line_Pages[p]
                                    : p > 0                ? area_pages[p - 1]
                                    : pc == Class_Faltwerk ? "Typ + Bezugspunkte"
                                                           : "Bezugspunkte";
                Add_Member_to_Register(sub_register[k], tx, tx + 149, codes[k] + p + 1, label);
            }
            Set_Selected_Register_Member(sub_register[k], *slot);
            Change_Activity_PS(sub_register[k], -3);
        }
        for (Editor_Table* t : T.All())
            Create(*t);
        Fill();
        Activate_Prop_Sheet();
        Move_Mouse_Cursor_to_Button_of_PS(cancel_button);
        return true;
    }

    void Close() {
        Load_Table_Editor_State& s = Load_Table_Editor();
        s.cx += dx, s.cy += dy;
        Undefine_Prop_Sheet();
        lists.Free();
    }

    // The refused row named, its register and page shown and the row scrolled into view.
    void Show_Refused(Editor_Table& t, int row) {
        char title[120], line[160];
        const int reg = t.reg;
        if (t.page && Pages_Of(reg, pc) > 1)
            std::snprintf(title, sizeof title, "%s (%s)", Register_Titles[reg - 1], Line_Pages[t.page - 1]);
        else
            std::snprintf(title, sizeof title, "%s", Register_Titles[reg - 1]);
        Init_Message();
        Set_Message_Title("Lastbilder (tabellarisch)");
        std::snprintf(line, sizeof line, "Tabelle \"%s\", Zeile %d:", title, row);
        Fill_Message(line);
        Fill_Message("Der Eintrag kann nicht \x81" "bernommen werden.");
        Fill_Message("Es wurde nichts ge\x84ndert; bitte korrigieren");
        Fill_Message("oder l\x94schen Sie die Zeile.");
        Draw_Message();
        Load_Table_Editor_State& s = Load_Table_Editor();
        s.reg = reg;
        if (int* slot = Page_Slot(reg); slot && t.page) *slot = t.page;
        Set_Selected_Register_Member(main_register, reg);
        Set_Tabel_Scroll(t.handle, row - 1);
        drawn_register = 0;
    }

    // 1 when the edit is over (applied), 0 to go on editing.
    int Confirm() {
        int tables[13], columns[13];
        Loadcase_Tables(tables, columns);
        if (Check_Table_Loadcases(tables, columns)) {
            drawn_register = 0; // the question covered the sheet
            return 0;
        }
        int row = 0;
        if (Editor_Table* t = Refused_Row(&row)) {
            Show_Refused(*t, row);
            return 0;
        }
        Apply();
        return 1;
    }

    int Run() {
        Load_Table_Editor_State& s = Load_Table_Editor();
        for (;;) {
            if (s.reg != drawn_register || Page_Of(s.reg) != drawn_page) Draw_Page();
            const int code = Next_Sheet_Code(Code_Cancel);
            if (code == Code_Ok) {
                if (Confirm()) return Code_Ok;
            } else if (code == Code_Cancel) {
                return Code_Cancel;
            } else if (code > Code_Register && code <= Code_Register + 9) {
                s.reg = code - Code_Register;
                drawn_register = 0;
            } else if (code > Code_Area_Page && code <= Code_Area_Page + 4) {
                s.area_page = code - Code_Area_Page;
            } else if (code > Code_Const_Page && code <= Code_Const_Page + 3) {
                s.const_page = code - Code_Const_Page;
            } else if (code > Code_Var_Page && code <= Code_Var_Page + 3) {
                s.var_page = code - Code_Var_Page;
            } else if (code == Code_Moved) {
                drawn_register = 0; // the page's drawings follow the sheet
            }
        }
    }
};

// ---- The sheets of the load-case question and of the note ----

Sheet_Place question_place;

void Bold_Text(int x, int y, const char* text) {
    Draw_Funny_Text_to_PS(x, y, text, 0, 0);
    Draw_Funny_Text_to_PS(x + 1, y, text, 0, 0);
}

} // namespace

Load_Table_Editor_State& Load_Table_Editor(void) {
    static Load_Table_Editor_State state;
    return state;
}

int Load_Table_Pages(int reg) {
    return Pages_Of(reg, Problem_Class());
}

std::vector<std::string> Load_Table_Headings(int reg, int page) {
    Tables T;
    const int pc = Problem_Class();
    Define_Tables(T, pc);
    std::vector<std::string> out;
    for (Editor_Table* t : T.All()) {
        if (t->reg != reg || t->views.empty()) continue;
        const bool by_table = t->page != 0;
        if (by_table && t->page != page) continue;
        const size_t k = by_table ? 0 : size_t(page - 1);
        if (k >= t->views.size()) continue;
        for (const Shown& s : t->views[k])
            out.push_back(std::string(s.group ? s.group : "") + " / " + s.heading + (s.enabled ? "" : " (inaktiv)"));
    }
    return out;
}

std::vector<int> Missing_Table_Loadcases(const int tables[13], const int columns[13]) {
    std::vector<int> numbers;
    for (int k = 0; k < 13 && numbers.size() < 20; ++k) {
        if (!tables[k]) continue;
        const int n = Inquire_Tabel_Length(tables[k]);
        for (int r = 0; r < n && numbers.size() < 20; ++r) {
            const int number = int(Get_Doub_Column_of_Tabel(tables[k], columns[k], r));
            if (Einw_Id_Of_Number(1, number)) continue;
            if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
        }
    }
    return numbers;
}

std::string Missing_Loadcases_Title(const std::vector<int>& numbers) {
    std::string title = "Lastf\x84lle";
    for (size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) title += k + 1 == numbers.size() ? " und" : ",";
        title += " " + std::to_string(numbers[k]);
    }
    return title;
}

int Check_Table_Loadcases(const int tables[13], const int columns[13]) {
    const std::vector<int> numbers = Missing_Table_Loadcases(tables, columns);
    if (numbers.empty()) return 0;
    constexpr int QW = 357, QH = 318;
    int x0 = 0, y0 = 0;
    const std::string title = Missing_Loadcases_Title(numbers);
    if (!Open_Sheet_At(question_place, QW, QH, title.c_str(), 20, &x0, &y0)) return 1;
    Set_Windows_Break_Button(2);
    auto text = [&](int x, int y, const char* t) { Draw_Funny_Text_to_PS(x0 + x, y0 + y, t, 0, 0); };
    text(70, 44, "Sie haben bei der tabellarischen Eingabe");
    text(70, 58, "Lastfallnummern angegeben, zu denen");
    text(70, 72, "aktuell noch keine Lastf\x84lle definiert sind!");
    text(70, 94, "Sie k\x94nnen ...");
    struct Choice {
        int y;
        std::vector<const char*> lines;
        const char* key; // drawn again in bold over its line
        int key_line;
    } const choices[3] = {
        {112, {"die Lastf\x84lle jetzt einrichten"}, "einrichten", 0},
        {148, {"die Lastbildtabelle weiterbearbeiten, um die", "Lastfallnummern zu korrigieren,"}, "korrigieren", 1},
        {198, {"oder die Definition der Lastbilder, die den", "nicht definierten Lastf\x84llen zugeordnet ist,", "verwerfen."},
         "verwerfen", 2},
    };
    int buttons[3];
    for (int k = 0; k < 3; ++k) {
        const Choice& c = choices[k];
        buttons[k] = Add_Mark_Button(x0 + 14, y0 + c.y, 11 + k, 0, Radio_Dot_Picture());
        Change_Action_State_PS(buttons[k], k == 0 ? 1 : 0);
        Add_Connected_Text_to_Button_of_PS(buttons[k], c.lines[0]);
    }
    Add_Single_Button_to_PS(x0 + QW - 36, y0 + QH - 32, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Set_RPC_Color(0, Nearest_RGB_Color(0, 0, 0));
    Set_RPC_Color(1, Nearest_RGB_Color(255, 220, 0));
    Draw_RPC_File(Dlgkit_Picture("#warning.RPC").c_str(), x0 + dx + 14, y0 + dy + 34);
    // The further lines and the key words; the buttons' text starts 6 pixels right of them (15
    // wide with their frames).
    const int tx = x0 + dx + 14 + 15 + 6;
    for (const Choice& c : choices) {
        const int base = y0 + dy + c.y + 12;
        for (size_t l = 1; l < c.lines.size(); ++l)
            Draw_Funny_Text_to_PS(tx, base + 14 * int(l), c.lines[l], 0, 0);
        const char* line = c.lines[size_t(c.key_line)];
        const char* at = std::strstr(line, c.key);
        if (at) Bold_Text(tx + 8 * int(at - line), base + 14 * c.key_line, c.key);
    }
    pxFlsh();
    int choice = 0, code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code >= 11 && code <= 13) {
            choice = code - 11;
            for (int k = 0; k < 3; ++k)
                Change_Action_State_PS(buttons[k], k == choice ? 1 : 0);
            continue;
        }
        if (code == 1 || code == 2) break;
    }
    Keep_Sheet_Place(question_place, x0, y0, QW, QH);
    Undefine_Prop_Sheet();
    if (code == 2) return 1; // left without OK: back to the table, nothing written
    if (choice == 0) {
        Manage_Einwirkungen();
        return 0;
    }
    return choice == 1 ? 1 : 0;
}

void Check_Loadcases_Exist(int kind) {
    const int w = kind == 2 ? 334 : 304, h = 248;
    Sheet_Place place; // centred on the screen each time
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, w, h, "Hinweis", 3, &x0, &y0)) return;
    Set_Windows_Break_Button(2);
    static const PSButtonImage face{26, 28, 0, nullptr}; // the picture's 30 x 32 pixels
    const int button = Add_Single_Button_to_PS(x0 + 22, y0 + 129, 1, 1, 0, &face, 0);
    Set_Comment_to_Button_PS(button, "Einwirkungen und\nLastf\x84lle verwalten");
    Add_Single_Button_to_PS(x0 + w / 2 - 32, y0 + 219, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + w / 2 + 7, y0 + 219, "#MAKE_LCASE_FIRST_MESSAGE");
    auto text = [&](int x, int y, const char* t) { Draw_Funny_Text_to_PS(x0 + x, y0 + y, t, 2, 0); };
    const char* const bold = kind == 2 ? "Es sind aktuell keine Imperfektionen definiert!"
                                       : "Es sind aktuell keine Lastf\x84lle definiert!";
    for (int d : {0, 1})
        text(21 + d, 60, bold);
    if (kind == 2) {
        text(21, 88, "Bevor Sie Vorverformungen und Schiefstellungen");
        text(21, 102, "erzeugen und bearbeiten k\x94nnen, m\x81ssen zun\x84" "chst");
        text(21, 116, "Imperfektionen eingerichtet werden.");
    } else {
        text(21, 88, "Bevor Sie Lastbilder erzeugen und bearbeiten");
        text(21, 102, "k\x94nnen, m\x81ssen zun\x84" "chst Einwirkungen und");
        text(21, 116, "Lastf\x84lle eingerichtet werden.");
    }
    text(66, 139, "Klicken Sie hierzu auf den hier dar-");
    text(66, 153, "gestellten Button, den Sie jederzeit");
    text(66, 167, "auch in der Kopfzeile des Programms");
    text(66, 181, "aktivieren k\x94nnen, um nachtr\x84glich");
    text(66, 195, "\x8enderungen vorzunehmen.");
    Activate_Prop_Sheet();
    pxDrawPartialTransparentDIB(Dlgkit_Picture("m3d1buts.bmp").c_str(), 365, 0, 365 + 29, 31, x0 + 22, y0 + 129,
                                x0 + 51, y0 + 160, 201, -1, 192, 192, 192);
    Snap_Colored_Layout_of_Single_Button(button);
    pxFlsh();
    int code = 0;
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    Save_Current_Data_to_Undo("Einwirkungen verwalten");
    if (!Manage_Einwirkungen()) {
        Restore_Current_Data_from_Undo(1);
        if (View_Mode() == 2) Restore_Data_State();
    }
    Chooser().display_mode = kind;
    Prepare_Loadcases();
}

void Edit_Load_Images_Table(void) {
    if (Einw_Count(1) == 0) {
        Check_Loadcases_Exist(1);
        return;
    }
    Deselect_All();
    Save_Current_Data_to_Undo("Lastbilder tabellarisch bearbeiten");
    Editor e;
    e.pc = Problem_Class();
    Define_Tables(e.T, e.pc);
    if (!e.Open()) {
        Discard_Undo_State();
        return;
    }
    const int code = e.Run();
    e.Close();
    if (code != Code_Ok) {
        Discard_Undo_State();
        return;
    }
    Prepare_Loadcases();
    Redraw_View();
    Update_Menu_Status();
}
