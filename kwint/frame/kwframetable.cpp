#include "kwint/frame/kwframetable.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The tabs chosen: at program start both tables show their last tab "X".
constexpr int Tab_X = 99;
int node_tab = Tab_X;
int beam_tab = Tab_X;
Sheet_Place sheet_place;

constexpr int Sheet_W = 599, Sheet_H = 466;
constexpr int Code_Ok = 1, Code_Cancel = 2;
constexpr int Code_Node_Head = 301, Code_Node_Rows = 302, Code_Beam_Head = 303,
              Code_Beam_Rows = 304;
constexpr int Name_Width = 20;
constexpr int Row_Height = 20, Rows_Top = 26, Table_Left = 8;
// The columns' places in a row, from the table's left edge.
constexpr int Col_Nr = 76, Col_2 = 130, Col_3 = 200, Node_Tab_Col = 280;
constexpr int Beam_Col_3 = 184, Beam_Tab_Col = 240;

bool Shell_Class() {
    return Problem_Class() == Class_Rotationsschale;
}

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// Tabs of a table, the last "X" showing no further column.
int Node_Tabs() {
    return 3;
}
int Beam_Tabs() {
    return Shell_Class() ? 3 : 4;
}
int Shown_Tab(int tab, int tabs) {
    return tab >= 0 && tab < tabs ? tab : tabs - 1;
}

long Whole(double v) {
    return std::isfinite(v) && std::fabs(v) < 2e9 ? long(std::trunc(v)) : 0;
}

void Pad_Name(char* name) {
    const size_t n = strnlen(name, Name_Width);
    std::memset(name + n, ' ', Name_Width - n);
    name[Name_Width] = 0;
}

// The shell record's thicknesses as the table shows them: tE = tA while constant.
void Shell_Thicknesses(const Shell_Material* m, double* tA, double* tE) {
    *tA = m ? m->tA : 0;
    *tE = m ? (m->haunched ? m->tE : m->tA) : 0;
}

// ---- The sheet's state for the row callbacks ----

struct Sheet {
    int node_head = -1, node_area = -1, beam_head = -1, beam_area = -1;
    int node_table = -1, beam_table = -1;
    int node_tab = 0, beam_tab = 0;
};
Sheet* sheet = nullptr;

void Draw_Node_Row(int, int n, int x, int y, void* row) {
    auto* r = static_cast<Node_Table_Row*>(row);
    const int black = Black();
    Add_Float_to_View_Area(n, x + Col_Nr, y + 15, &r->number, "%5.0f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + Col_2, y + 15, &r->X, "%7.3f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + Col_3, y + 15, &r->Z, "%7.3f", 0, black, nullptr);
    if (!sheet) return;
    if (sheet->node_tab == 0) {
        Add_Edit_Text_to_View_Area(n, x + Node_Tab_Col, y + 15, r->name, 0, black, nullptr);
    } else if (sheet->node_tab == 1) {
        Add_Float_to_View_Area(n, x + Node_Tab_Col, y + 15, &r->cfx, "%10.1f", 0, black, nullptr);
        Add_Float_to_View_Area(n, x + Node_Tab_Col + 100, y + 15, &r->cfz, "%10.1f", 0, black,
                               nullptr);
        Add_Float_to_View_Area(n, x + Node_Tab_Col + 200, y + 15, &r->cmy, "%10.1f", 0, black,
                               nullptr);
    }
}

void Draw_Beam_Row(int, int n, int x, int y, void* row) {
    auto* r = static_cast<Beam_Table_Row*>(row);
    const int black = Black();
    Add_Float_to_View_Area(n, x + Col_Nr, y + 15, &r->number, "%5.0f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + Col_2, y + 15, &r->start, "%5.0f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + Beam_Col_3, y + 15, &r->end, "%5.0f", 0, black, nullptr);
    if (!sheet) return;
    const int at = x + Beam_Tab_Col;
    if (sheet->beam_tab == 0) {
        Add_Edit_Text_to_View_Area(n, at, y + 15, r->name, 0, black, nullptr);
    } else if (sheet->beam_tab == 1 && Shell_Class()) {
        Add_Float_to_View_Area(n, at, y + 15, &r->member[0], "%8.2f", 0, black, nullptr);
        Add_Float_to_View_Area(n, at + 90, y + 15, &r->member[1], "%8.2f", 0, black, nullptr);
    } else if (sheet->beam_tab == 1) {
        Add_Float_to_View_Area(n, at, y + 15, &r->member[0], "%6.3f", 0, black, nullptr);
        Add_Float_to_View_Area(n, at + 70, y + 15, &r->member[1], "%6.3f", 0, black, nullptr);
    } else if (sheet->beam_tab == 2 && !Shell_Class()) {
        Add_Float_to_View_Area(n, at, y + 15, &r->member[2], "%10.1f", 0, black, nullptr);
        Add_Float_to_View_Area(n, at + 110, y + 15, &r->member[3], "%6.3f", 0, black, nullptr);
    }
}

// The heads of a table: the tabs, the group heads over the columns and the column heads of the
// chosen tab.
void Draw_Node_Head(Sheet& s) {
    const int n = s.node_head, black = Black(), x = Table_Left;
    Free_View_Area_Items(n);
    Add_Text_to_View_Area(n, x + Col_Nr, 14, "Knoten", 1, black, 0);
    Add_Text_to_View_Area(n, x + Col_2, 14, "Koordinaten", 1, black, 0);
    const char* const tabs[3] = {"Bezeichnung", "Lagerung", "X"};
    const int tab_x[3] = {0, 128, 240};
    for (int k = 0; k < 3; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + Node_Tab_Col + tab_x[k], 14, tabs[k], 0, black, k,
                                         &s.node_tab, nullptr);
    Add_Text_to_View_Area(n, x + Col_Nr, 34, "Nr [-]", 0, black, 0);
    Add_Text_to_View_Area(n, x + Col_2, 34, "X [m]", 0, black, 0);
    Add_Text_to_View_Area(n, x + Col_3, 34, "Z [m]", 0, black, 0);
    const int at = x + Node_Tab_Col;
    if (s.node_tab == 0) {
        Add_Text_to_View_Area(n, at, 34, "beliebiger Text", 0, black, 0);
    } else if (s.node_tab == 1) {
        Add_Text_to_View_Area(n, at, 34, "Cfx [MN/m]", 0, black, 0);
        Add_Text_to_View_Area(n, at + 100, 34, "Cfz [MN/m]", 0, black, 0);
        Add_Text_to_View_Area(n, at + 200, 34, "Cmy [MNm/-]", 0, black, 0);
    }
    Activate_View_Area(n);
}

void Draw_Beam_Head(Sheet& s) {
    const int n = s.beam_head, black = Black(), x = Table_Left;
    const bool shell = Shell_Class();
    Free_View_Area_Items(n);
    Add_Text_to_View_Area(n, x + Col_Nr, 14, shell ? "Positionen" : "St\x84" "be", 1, black, 0);
    Add_Text_to_View_Area(n, x + Col_2, 14, "Knoten", 1, black, 0);
    const char* const frame_tabs[4] = {"Bezeichnung", "Ausmitten", "Bettung", "X"};
    const char* const shell_tabs[3] = {"Bezeichnung", "Positionsdicken", "X"};
    const int frame_x[4] = {0, 104, 192, 272}, shell_x[3] = {0, 112, 272};
    const int tabs = Beam_Tabs();
    for (int k = 0; k < tabs; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + Beam_Tab_Col + (shell ? shell_x[k] : frame_x[k]), 14,
                                         shell ? shell_tabs[k] : frame_tabs[k], 0, black, k,
                                         &s.beam_tab, nullptr);
    Add_Text_to_View_Area(n, x + Col_Nr, 34, "Nr [-]", 0, black, 0);
    Add_Text_to_View_Area(n, x + Col_2, 34, "Anf. [-]", 0, black, 0);
    Add_Text_to_View_Area(n, x + Beam_Col_3, 34, "Ende [-]", 0, black, 0);
    const int at = x + Beam_Tab_Col;
    if (s.beam_tab == 0) {
        Add_Text_to_View_Area(n, at, 34, "beliebiger Text", 0, black, 0);
    } else if (s.beam_tab == 1 && shell) {
        Add_Text_to_View_Area(n, at, 34, "tA [cm]", 0, black, 0);
        Add_Text_to_View_Area(n, at + 90, 34, "tE [cm]", 0, black, 0);
    } else if (s.beam_tab == 1) {
        Add_Text_to_View_Area(n, at, 34, "Aa [m]", 0, black, 0);
        Add_Text_to_View_Area(n, at + 70, 34, "Ae [m]", 0, black, 0);
    } else if (s.beam_tab == 2 && !shell) {
        Add_Text_to_View_Area(n, at, 34, "Cb [kN/m\xFA]         bu [m]", 0, black, 0); // kN/m³
    }
    Activate_View_Area(n);
}

void Draw_Rows(int area, int table) {
    Free_View_Area_Items(area);
    Add_Table_Items(table);
    Activate_View_Area(area);
}

void Set_Up_Table(int table) {
    Set_Table_Option(table, 4, 2, 14);  // running row number
    Set_Table_Option(table, 1, 36, 2);  // delete
    Set_Table_Option(table, 2, 52, 2);  // duplicate
    Set_Table_Option(table, 3, 36, 2);  // append
}

void Fill_Tables(Sheet& s) {
    std::vector<Node_Table_Row> nodes(size_t(Count_Points()) + 1);
    std::vector<Beam_Table_Row> beams(size_t(Count_Lines()) + 1);
    int beam_count = 0;
    const int node_count = Fill_Frame_System_Rows(nodes.data(), int(nodes.size()), beams.data(),
                                                  int(beams.size()), &beam_count);
    int w = 0, h = 0;
    Get_View_Area_Size(s.node_area, &w, &h);
    s.node_table = Create_Table(s.node_area, Rows_Top, Table_Left, w - 8, Row_Height,
                                int(sizeof(Node_Table_Row)), Draw_Node_Row);
    Get_View_Area_Size(s.beam_area, &w, &h);
    s.beam_table = Create_Table(s.beam_area, Rows_Top, Table_Left, w - 8, Row_Height,
                                int(sizeof(Beam_Table_Row)), Draw_Beam_Row);
    if (s.node_table < 0 || s.beam_table < 0) return;
    Node_Table_Row blank_node;
    Pad_Name(blank_node.name);
    Set_Table_Template_Row(s.node_table, &blank_node);
    Set_Up_Table(s.node_table);
    Add_Table_Column(s.node_table, Table_Left + Col_Nr + 20, 10, 0, 3, "%5.0f",
                     int(offsetof(Node_Table_Row, number)));
    Add_Table_Column(s.node_table, Table_Left + Col_2 + 28, 10, 0, 3, "%7.3f",
                     int(offsetof(Node_Table_Row, X)));
    Add_Table_Column(s.node_table, Table_Left + Col_3 + 28, 10, 0, 3, "%7.3f",
                     int(offsetof(Node_Table_Row, Z)));
    for (int k = 0; k < node_count; ++k) {
        Pad_Name(nodes[size_t(k)].name);
        Append_Table_Row(s.node_table, &nodes[size_t(k)]);
    }
    Beam_Table_Row blank_beam;
    Pad_Name(blank_beam.name);
    Set_Table_Template_Row(s.beam_table, &blank_beam);
    Set_Up_Table(s.beam_table);
    Add_Table_Column(s.beam_table, Table_Left + Col_Nr + 20, 10, 0, 3, "%5.0f",
                     int(offsetof(Beam_Table_Row, number)));
    Add_Table_Column(s.beam_table, Table_Left + Col_2 + 20, 10, 0, 3, "%5.0f",
                     int(offsetof(Beam_Table_Row, start)));
    Add_Table_Column(s.beam_table, Table_Left + Beam_Col_3 + 20, 10, 0, 3, "%5.0f",
                     int(offsetof(Beam_Table_Row, end)));
    for (int k = 0; k < beam_count; ++k) {
        Pad_Name(beams[size_t(k)].name);
        Append_Table_Row(s.beam_table, &beams[size_t(k)]);
    }
}

template <class Row> std::vector<Row> Rows_Of(int table) {
    std::vector<Row> rows;
    for (void* r = First_Table_Row(table); r; r = Next_Table_Row(table)) {
        Row row = *static_cast<const Row*>(r);
        row.name[Name_Width] = 0;
        rows.push_back(row);
    }
    return rows;
}

void Refresh_View_After_Table() {
    if (View_Mode() == 2) {
        Update_All_Lines();
        Redraw_Plane_View();
        return;
    }
    Setup_3D_Camera();
    Fit_View_Scale();
    Redraw_View();
}

} // namespace

int Frame_Node_Table_Tab(void) {
    return Shown_Tab(node_tab, Node_Tabs());
}

int Frame_Beam_Table_Tab(void) {
    return Shown_Tab(beam_tab, Beam_Tabs());
}

int Fill_Frame_System_Rows(Node_Table_Row* nodes, int node_capacity, Beam_Table_Row* beams,
                           int beam_capacity, int* beam_count) {
    std::vector<Frame_Node_Row> points(size_t(node_capacity > 0 ? node_capacity : 0));
    const int n = Fill_Frame_Node_Table(points.data(), int(points.size()));
    for (int k = 0; k < n; ++k) {
        const Frame_Node_Row& p = points[size_t(k)];
        Node_Table_Row& r = nodes[k];
        r = Node_Table_Row();
        r.id = p.id, r.number = p.number, r.X = p.X, r.Z = p.Z;
        r.cfx = p.disp_r, r.cfz = p.disp_t, r.cmy = p.rot_s;
        std::snprintf(r.name, sizeof r.name, "%s", p.name);
    }
    std::vector<Line_Table_Row> lines(size_t(beam_capacity > 0 ? beam_capacity : 0));
    const int total = Fill_System_Table_From_Lines(lines.data(), int(lines.size()));
    const int m = total < beam_capacity ? total : beam_capacity;
    std::vector<double> a, b, c, d;
    std::vector<double>* const columns[4] = {&a, &b, &c, &d};
    for (int k = 0; k < m; ++k) {
        const Line_Table_Row& l = lines[size_t(k)];
        Beam_Table_Row& r = beams[k];
        r = Beam_Table_Row();
        r.id = l.id, r.number = l.number, r.start = l.start_node, r.end = l.end_node;
        std::snprintf(r.name, sizeof r.name, "%.20s", l.name);
        if (l.line && l.line->shell) {
            Shell_Thicknesses(l.line->shell, &r.member[0], &r.member[1]);
        } else if (l.line && l.line->section) {
            for (std::vector<double>* v : columns)
                v->clear();
            Fill_Frame_Table_Row(l.line->section, columns);
            for (int j = 0; j < 4; ++j)
                r.member[j] = columns[j]->empty() ? 0 : columns[j]->front();
        }
    }
    if (beam_count) *beam_count = m;
    return n;
}

int Take_Frame_System_Rows(const Node_Table_Row* nodes, int node_count, const Beam_Table_Row* beams,
                           int beam_count) {
    std::vector<Frame_Node_Row> points(size_t(node_count > 0 ? node_count : 0));
    std::set<long> seen;
    for (int k = 0; k < node_count; ++k) {
        const Node_Table_Row& r = nodes[k];
        Frame_Node_Row& p = points[size_t(k)];
        const long id = Whole(r.id);
        // A duplicated row is a new point.
        p.id = id > 0 && seen.insert(id).second ? int(id) : 0;
        p.number = double(Whole(r.number));
        p.X = r.X, p.Z = r.Z;
        p.disp_r = r.cfx, p.disp_t = r.cfz, p.rot_s = r.cmy;
        std::snprintf(p.name, sizeof p.name, "%.20s", r.name);
    }
    Take_Frame_Node_Table(points.data(), int(points.size()));
    std::vector<Line_Table_Row> lines(size_t(beam_count > 0 ? beam_count : 0));
    seen.clear();
    for (int k = 0; k < beam_count; ++k) {
        const Beam_Table_Row& r = beams[k];
        Line_Table_Row& l = lines[size_t(k)];
        const long id = Whole(r.id);
        // The first row of a line keeps it; a duplicate of it becomes a copy of that line.
        l.id = id > 0 ? (seen.insert(id).second ? int(id) : -int(id)) : 0;
        l.number = int(Whole(r.number));
        l.start_node = int(Whole(r.start)), l.end_node = int(Whole(r.end));
        std::snprintf(l.name, sizeof l.name, "%.20s", r.name);
    }
    const int unlinked = Apply_System_Table_To_Lines(lines.data(), int(lines.size()));
    std::vector<double> a, b, c, d;
    for (int k = 0; k < beam_count; ++k)
        for (int j = 0; j < 4; ++j)
            (j == 0 ? a : j == 1 ? b : j == 2 ? c : d).push_back(beams[k].member[j]);
    const std::vector<double>* const columns[4] = {&a, &b, &c, &d};
    for (int k = 0; k < beam_count; ++k) {
        Model_Line* line = lines[size_t(k)].line;
        if (!line) continue;
        if (line->section) Get_Frame_Table_Row(line->section, k, columns);
        if (line->shell) {
            line->shell->tA = beams[k].member[0];
            line->shell->tE = beams[k].member[1];
            // A different end thickness is only used by a haunched segment.
            line->shell->haunched = beams[k].member[1] != beams[k].member[0] ? 1 : 0;
        }
    }
    Delete_Points_Not_In_Table();
    Recount_Use_Counts();
    return unlinked;
}

void Edit_Frame_System_Table(void) {
    const int cls = Problem_Class();
    if (cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale) return;
    Save_Current_Data_to_Undo("Systemtabelle bearbeiten");
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, Sheet_H, "tabellarische Bearbeitung", 2, &x0, &y0)) {
        Discard_Undo_State();
        return;
    }
    Sheet s;
    s.node_tab = Shown_Tab(node_tab, Node_Tabs());
    s.beam_tab = Shown_Tab(beam_tab, Beam_Tabs());
    sheet = &s;
    const int x1 = x0 + Sheet_W, y1 = y0 + Sheet_H;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x1 - 150, y1 - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 - 95, y1 - 30, "DUMA_SYSTABEL");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The node table over the whole width, the beam table below it left of the picture.
    struct Place {
        int l, t, r, b, code;
    } const places[4] = {{6, 30, 592, 74, Code_Node_Head},
                         {6, 75, 592, 240, Code_Node_Rows},
                         {6, 246, 440, 290, Code_Beam_Head},
                         {6, 291, 440, 458, Code_Beam_Rows}};
    for (const Place& p : places)
        Set_Escape_Area_to_MouseMoveEvent(
            Add_Escape_Area_to_PS(x0 + p.l, y0 + p.t, x0 + p.r, y0 + p.b, 1, p.code));
    s.node_head = Init_View_Area(x0 + 6, y0 + 30, x0 + 592, y0 + 74, 0, 0);
    s.node_area = Init_View_Area(x0 + 6, y0 + 75, x0 + 592 - 17, y0 + 240, 0, 1);
    s.beam_head = Init_View_Area(x0 + 6, y0 + 246, x0 + 440, y0 + 290, 0, 0);
    s.beam_area = Init_View_Area(x0 + 6, y0 + 291, x0 + 440 - 17, y0 + 458, 0, 1);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("Tab_Coor.bmp").c_str(), x1 - 120, y1 - 130, x1 - 25,
                         y1 - 41, 201, -1, 192, 192, 192);
    bool confirmed = false;
    if (s.node_head >= 0 && s.node_area >= 0 && s.beam_head >= 0 && s.beam_area >= 0) {
        for (int area : {s.node_head, s.node_area, s.beam_head, s.beam_area})
            Set_View_Area_Colour(area, Nearest_RGB_Color(255, 255, 255));
        Fill_Tables(s);
        Draw_Node_Head(s);
        Draw_Beam_Head(s);
        Draw_Rows(s.node_area, s.node_table);
        Draw_Rows(s.beam_area, s.beam_table);
        for (bool done = s.node_table < 0 || s.beam_table < 0; !done;) {
            const int code = Next_Sheet_Code(Code_Cancel);
            switch (code) {
            case Code_Cancel:
                done = true;
                break;
            case Code_Ok:
                confirmed = done = true;
                break;
            case Code_Node_Head:
            case Code_Beam_Head: {
                const bool node = code == Code_Node_Head;
                int& tab = node ? s.node_tab : s.beam_tab;
                const int before = tab;
                Run_View_Area(node ? s.node_head : s.beam_head);
                if (tab == before) break;
                if (node) {
                    Draw_Node_Head(s);
                    Draw_Rows(s.node_area, s.node_table);
                } else {
                    Draw_Beam_Head(s);
                    Draw_Rows(s.beam_area, s.beam_table);
                }
                break;
            }
            case Code_Node_Rows:
                if (Handle_Table_Click(s.node_table) != 0 || Run_View_Area(s.node_area))
                    Draw_Rows(s.node_area, s.node_table);
                break;
            case Code_Beam_Rows:
                if (Handle_Table_Click(s.beam_table) != 0 || Run_View_Area(s.beam_area))
                    Draw_Rows(s.beam_area, s.beam_table);
                break;
            default:
                break;
            }
        }
    }
    node_tab = s.node_tab, beam_tab = s.beam_tab;
    if (confirmed) {
        const std::vector<Node_Table_Row> nodes = Rows_Of<Node_Table_Row>(s.node_table);
        const std::vector<Beam_Table_Row> beams = Rows_Of<Beam_Table_Row>(s.beam_table);
        Take_Frame_System_Rows(nodes.data(), int(nodes.size()), beams.data(), int(beams.size()));
    }
    if (s.node_table >= 0) Delete_Table(s.node_table);
    if (s.beam_table >= 0) Delete_Table(s.beam_table);
    for (int area : {s.node_head, s.node_area, s.beam_head, s.beam_area})
        if (area >= 0) Close_View_Area(area);
    sheet = nullptr;
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, Sheet_H);
    Undefine_Prop_Sheet();
    if (!confirmed) {
        Discard_Undo_State();
        return;
    }
    Refresh_View_After_Table();
}
