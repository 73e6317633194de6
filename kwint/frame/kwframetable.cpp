/*
 * Shows the nodes and the beams or shell positions of the model as two editable tables in one
 * sheet and writes the edited rows back. The model is copied into plain row structs, the tables
 * edit those rows, and after OK the rows are collected and applied to points, lines and their
 * sections or shell records; until then the model stays as it was. Column layouts are static
 * descriptions that the drawing routines walk through, with the tab set chosen by problem class.
 * The row callbacks reach the open sheet through a file-level pointer, which has to be set before
 * rows are drawn. The chosen tabs and the sheet's place outlast the sheet until they are reset.
 */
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
// Handed to Open_Sheet_At on opening and updated by Keep_Sheet_Place on closing, so it must
// outlive the single edit.
Sheet_Place sheet_place;

constexpr int Sheet_W = 599, Sheet_H = 466;
constexpr int Code_Ok = 1, Code_Cancel = 2;
// Codes that the sheet's event loop switches on: an escape area placed over a head or a row block
// reports its code here, which tells the loop which view area has to handle the click.
constexpr int Code_Node_Head = 301, Code_Node_Rows = 302, Code_Beam_Head = 303,
              Code_Beam_Rows = 304;
// Characters of a name without its terminator; a row's name buffer therefore needs at least 21
// bytes, since index 20 is written as the end.
constexpr int Name_Width = 20;
constexpr int Row_Height = 20, Rows_Top = 26, Table_Left = 8;
// The columns' places in a row, from the table's left edge.
constexpr int Col_Nr = 76, Col_2 = 130, Col_3 = 200, Node_Tab_Col = 280;
constexpr int Beam_Col_3 = 184, Beam_Tab_Col = 240;
// The beam table's tab texts start left of its tab column, right of the group head "Knoten",
// 4 pixels apart: its view ends 426 right of the table's edge (the picture beside it), and
// from the tab column its last two tabs lay beyond.
constexpr int Beam_Tab_Head_Col = 186;

bool Shell_Class() {
    return Problem_Class() == Class_Rotationsschale;
}

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// Resolves a stored tab against the tabs a table has now; a value out of range means the last one.
// The start value 99 gives 2 for the three node tabs and 3 for the four frame tabs. An index 3
// kept from a frame becomes 2 when a shell's three tabs are shown.
int Shown_Tab(int tab, int tabs) {
    return tab >= 0 && tab < tabs ? tab : tabs - 1;
}

// Turns a table's double into a whole number by cutting towards zero: 3.9 gives 3 and -0.5 gives
// 0. NaN, infinities and magnitudes from 2e9 on give 0, so the result also fits a 32-bit int and
// the callers' casts lose nothing.
long Whole(double v) {
    return std::isfinite(v) && std::fabs(v) < 2e9 ? long(std::trunc(v)) : 0;
}

// Fills the name with blanks up to 20 characters and terminates it: "A1" becomes "A1" and 18
// blanks. The length is searched only within the first 20 bytes, so a name that lacks a terminator
// there is cut instead of being read past.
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

// The member columns of a beam (its section) or a position (its shell record) as the table
// shows them.
void Member_Columns(const Frame_Section* section, const Shell_Material* shell, double member[4]) {
    // A shell record takes precedence over a section and sets only the first two values; with
    // neither, nothing is written. The caller's array must therefore hold its defaults beforehand.
    if (shell) {
        Shell_Thicknesses(shell, &member[0], &member[1]);
    } else if (section) {
        // Fill_Frame_Table_Row delivers into four column vectors, so a single beam gets four
        // temporary ones and its value is the front of each. A column left empty counts as 0.
        std::vector<double> a, b, c, d;
        std::vector<double>* const columns[4] = {&a, &b, &c, &d};
        Fill_Frame_Table_Row(section, columns);
        for (int j = 0; j < 4; ++j)
            member[j] = columns[j]->empty() ? 0 : columns[j]->front();
    }
}

// ---- The sheet's state for the row callbacks ----

struct Sheet {
    // -1 stands for "not created"; the clean-up tests for >= 0, so a sheet that could only be set
    // up in part is still taken down correctly.
    int node_head = -1, node_area = -1, beam_head = -1, beam_area = -1;
    int node_table = -1, beam_table = -1;
    int node_tab = 0, beam_tab = 0;
};
// Points to the local Sheet of Edit_Frame_System_Table while that runs and is null otherwise. The
// row callbacks have no parameter for the sheet and learn the chosen tab from here.
Sheet* sheet = nullptr;

// What a table shows: the group heads over the lead columns (number and nodes or coordinates),
// the lead columns' heads and fields, and its tabs, each with the column heads and the fields
// it shows right of the lead columns (the last tab "X" none).
enum { Field_None, Field_Float, Field_Name };
// One cell of a row, described by data: the byte offset leads from the row's start to the value.
// Field_None is 0, so array slots left out of an initializer are empty and get skipped when drawn.
struct Field {
    int kind;
    int dx; // from the column's place
    const char* format;
    int offset; // of the field in the row
};
// A null text marks an unused slot, which Add_Heads passes over.
struct Head {
    int dx;
    const char* text;
};
struct Tab {
    const char* label;
    int dx; // the label's place from the tab column
    Head heads[3];
    Field fields[3];
};
// The whole layout of one table. Fields and column heads of a tab are placed from tab_column,
// while the tab labels are placed from tab_head_column; the two differ for the beam table.
struct Table_Look {
    Head groups[2];
    Head lead_heads[3];
    Field lead[3];
    int tab_column;
    int tab_head_column; // where the tab texts start
    const Tab* tabs;
    int tab_count;
};

// Short forms for the byte offsets in the layouts below, undefined again after them. An offset
// must name a double for Field_Float and a character buffer for Field_Name, because Add_Fields
// casts by kind without a check.
#define NODE(f) int(offsetof(Node_Table_Row, f))
#define BEAM(f) int(offsetof(Beam_Table_Row, f))

const Tab node_tabs[3] = {
    {"Bezeichnung", 0, {{0, "beliebiger Text"}}, {{Field_Name, 0, nullptr, NODE(name)}}},
    {"Lagerung",
     128,
     {{0, "Cfx [MN/m]"}, {100, "Cfz [MN/m]"}, {200, "Cmy [MNm/-]"}},
     {{Field_Float, 0, "%10.1f", NODE(cfx)},
      {Field_Float, 100, "%10.1f", NODE(cfz)},
      {Field_Float, 200, "%10.1f", NODE(cmy)}}},
    {"X", 240, {}, {}}};
// The member values change their meaning with the class: for a frame, member[0] and member[1] are
// the values under "Ausmitten" and member[2] and member[3] those under "Bettung". The "Bettung"
// head is one string with blanks that spans both columns, so the second field at 110 has no head
// of its own.
const Tab frame_tabs[4] = {
    {"Bezeichnung", 0, {{0, "beliebiger Text"}}, {{Field_Name, 0, nullptr, BEAM(name)}}},
    {"Ausmitten",
     92,
     {{0, "Aa [m]"}, {70, "Ae [m]"}},
     {{Field_Float, 0, "%6.3f", BEAM(member[0])}, {Field_Float, 70, "%6.3f", BEAM(member[1])}}},
    {"Bettung",
     168,
     {{0, "Cb [kN/m\xFA]         bu [m]"}}, // kN/m³
     {{Field_Float, 0, "%10.1f", BEAM(member[2])}, {Field_Float, 110, "%6.3f", BEAM(member[3])}}},
    {"X", 228, {}, {}}};
// For a shell only member[0] and member[1] are shown, as thicknesses in cm; the other two have no
// column.
const Tab shell_tabs[3] = {
    {"Bezeichnung", 0, {{0, "beliebiger Text"}}, {{Field_Name, 0, nullptr, BEAM(name)}}},
    {"Positionsdicken",
     92,
     {{0, "tA [cm]"}, {90, "tE [cm]"}},
     {{Field_Float, 0, "%8.2f", BEAM(member[0])}, {Field_Float, 90, "%8.2f", BEAM(member[1])}}},
    {"X", 216, {}, {}}};

const Table_Look node_look = {{{Col_Nr, "Knoten"}, {Col_2, "Koordinaten"}},
                              {{Col_Nr, "Nr [-]"}, {Col_2, "X [m]"}, {Col_3, "Z [m]"}},
                              {{Field_Float, Col_Nr, "%5.0f", NODE(number)},
                               {Field_Float, Col_2, "%7.3f", NODE(X)},
                               {Field_Float, Col_3, "%7.3f", NODE(Z)}},
                              Node_Tab_Col,
                              Node_Tab_Col,
                              node_tabs,
                              3};
// The literal is split after \x84 because a hex escape takes as many hex digits as follow, and "b"
// and "e" are hex digits too.
const Table_Look frame_look = {{{Col_Nr, "St\x84" "be"}, {Col_2, "Knoten"}},
                               {{Col_Nr, "Nr [-]"}, {Col_2, "Anf. [-]"}, {Beam_Col_3, "Ende [-]"}},
                               {{Field_Float, Col_Nr, "%5.0f", BEAM(number)},
                                {Field_Float, Col_2, "%5.0f", BEAM(start)},
                                {Field_Float, Beam_Col_3, "%5.0f", BEAM(end)}},
                               Beam_Tab_Col,
                               Beam_Tab_Head_Col,
                               frame_tabs,
                               4};
// Returns the layout for the current problem class by value. For a shell it is the frame's with
// another group head and tab set; the lead columns are shared. The copy's tab pointer refers to a
// static array, so it stays valid.
Table_Look Beam_Look() {
    if (!Shell_Class()) return frame_look;
    Table_Look look = frame_look;
    look.groups[0].text = "Positionen";
    look.tabs = shell_tabs, look.tab_count = 3;
    return look;
}

#undef NODE
#undef BEAM

// The fields of a row at x, y.
void Add_Fields(int n, int x, int y, void* row, const Field* fields, int count) {
    const int black = Black();
    char* const base = static_cast<char*>(row);
    for (int k = 0; k < count; ++k) {
        const Field& f = fields[k];
        if (f.kind == Field_Float)
            Add_Float_to_View_Area(n, x + f.dx, y, reinterpret_cast<double*>(base + f.offset),
                                   f.format, 0, black, nullptr);
        else if (f.kind == Field_Name)
            Add_Edit_Text_to_View_Area(n, x + f.dx, y, base + f.offset, 0, black, nullptr);
    }
}

// A row: the lead columns, then the chosen tab's fields.
void Draw_Row(const Table_Look& look, int tab, int n, int x, int y, void* row) {
    Add_Fields(n, x, y + 15, row, look.lead, 3);
    // Without an open sheet there is no chosen tab, so only the lead columns are drawn.
    if (!sheet) return;
    if (tab >= 0 && tab < look.tab_count)
        Add_Fields(n, x + look.tab_column, y + 15, row, look.tabs[tab].fields, 3);
}

void Draw_Node_Row(int, int n, int x, int y, void* row) {
    Draw_Row(node_look, sheet ? sheet->node_tab : 0, n, x, y, row);
}

void Draw_Beam_Row(int, int n, int x, int y, void* row) {
    Draw_Row(Beam_Look(), sheet ? sheet->beam_tab : 0, n, x, y, row);
}

void Add_Heads(int n, int x, int y, const Head* heads, int count, int font) {
    for (int k = 0; k < count; ++k)
        if (heads[k].text)
            Add_Text_to_View_Area(n, x + heads[k].dx, y, heads[k].text, font, Black(), 0);
}

// The heads of a table: the tabs, the group heads over the columns and the column heads of the
// chosen tab.
void Draw_Head(const Table_Look& look, int n, int* tab) {
    const int x = Table_Left;
    Free_View_Area_Items(n);
    Add_Heads(n, x, 14, look.groups, 2, 1);
    for (int k = 0; k < look.tab_count; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + look.tab_head_column + look.tabs[k].dx, 14,
                                         look.tabs[k].label, 0, Black(), k, tab, nullptr);
    Add_Heads(n, x, 34, look.lead_heads, 3, 0);
    // The column heads belong to the chosen tab, so the head has to be drawn again after a change
    // of tab.
    if (*tab >= 0 && *tab < look.tab_count)
        Add_Heads(n, x + look.tab_column, 34, look.tabs[*tab].heads, 3, 0);
    Activate_View_Area(n);
}

void Draw_Node_Head(Sheet& s) {
    Draw_Head(node_look, s.node_head, &s.node_tab);
}

void Draw_Beam_Head(Sheet& s) {
    Draw_Head(Beam_Look(), s.beam_head, &s.beam_tab);
}

// Frees the area's items before the table adds its own again; without that, the fields of the
// previous tab or row order would stay beside the new ones.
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

// The first three columns of a table's rows: their places from the table's left edge, their
// formats and the fields they edit.
struct Lead_Column {
    int x;
    const char* format;
    int offset;
};

// A table of the area with its template row (a blank name), its options, its lead columns and
// the rows.
template <class Row>
int Make_Table(int area, TableRowFct draw, const Lead_Column (&columns)[3], std::vector<Row>& rows,
               int count, Row blank) {
    // The right edge of the table comes from the real size of the area, so the area must exist
    // before this is called.
    int w = 0, h = 0;
    Get_View_Area_Size(area, &w, &h);
    const int table =
        Create_Table(area, Rows_Top, Table_Left, w - 8, Row_Height, int(sizeof(Row)), draw);
    // A negative handle goes back to the caller, which then skips the event loop.
    if (table < 0) return table;
    // The template's name gets the same 20 character padding as the existing rows below, so
    // appended rows and loaded rows have names of one width. `blank` is passed by value so that
    // padding it leaves the caller's row alone.
    Pad_Name(blank.name);
    Set_Table_Template_Row(table, &blank);
    Set_Up_Table(table);
    for (const Lead_Column& c : columns)
        Add_Table_Column(table, Table_Left + c.x, 10, 0, 3, c.format, c.offset);
    for (int k = 0; k < count; ++k) {
        Pad_Name(rows[size_t(k)].name);
        Append_Table_Row(table, &rows[size_t(k)]);
    }
    return table;
}

void Fill_Tables(Sheet& s) {
    // One element more than there are points or lines keeps the vectors non-empty for an empty
    // model, so data() is a usable address.
    std::vector<Node_Table_Row> nodes(size_t(Count_Points()) + 1);
    std::vector<Beam_Table_Row> beams(size_t(Count_Lines()) + 1);
    int beam_count = 0;
    const int node_count = Fill_Frame_System_Rows(nodes.data(), int(nodes.size()), beams.data(),
                                                  int(beams.size()), &beam_count);
    // The column places differ from the drawn fields by a few pixels: the number column is 76 + 20
    // = 96 from the table's edge, its field is drawn at 76. Order, format and offset have to agree
    // with the lead fields of the layouts.
    const Lead_Column node_columns[3] = {
        {Col_Nr + 20, "%5.0f", int(offsetof(Node_Table_Row, number))},
        {Col_2 + 28, "%7.3f", int(offsetof(Node_Table_Row, X))},
        {Col_3 + 28, "%7.3f", int(offsetof(Node_Table_Row, Z))}};
    const Lead_Column beam_columns[3] = {
        {Col_Nr + 20, "%5.0f", int(offsetof(Beam_Table_Row, number))},
        {Col_2 + 20, "%5.0f", int(offsetof(Beam_Table_Row, start))},
        {Beam_Col_3 + 20, "%5.0f", int(offsetof(Beam_Table_Row, end))}};
    s.node_table = Make_Table(s.node_area, Draw_Node_Row, node_columns, nodes, node_count, Node_Table_Row());
    // The beam template carries the member values of a newly made beam or position, so an appended
    // row starts with usable data instead of a bare struct.
    s.beam_table = Make_Table(s.beam_area, Draw_Beam_Row, beam_columns, beams, beam_count, New_Beam_Table_Row());
}

// Copies the rows out in the table's present order, including appended and duplicated ones and
// without deleted ones. This must happen before the table is deleted. The terminator is set again
// because the name was edited as a fixed field of 20 characters.
template <class Row> std::vector<Row> Rows_Of(int table) {
    std::vector<Row> rows;
    for (void* r = First_Table_Row(table); r; r = Next_Table_Row(table)) {
        Row row = *static_cast<const Row*>(r);
        row.name[Name_Width] = 0;
        rows.push_back(row);
    }
    return rows;
}

// Mode 2 only updates the lines and redraws the plane; in the other modes the camera and scale are
// set up anew first, since edited coordinates can change the model's extent.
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
    return Shown_Tab(node_tab, node_look.tab_count);
}

int Frame_Beam_Table_Tab(void) {
    return Shown_Tab(beam_tab, Beam_Look().tab_count);
}

// Puts back the start state: the next sheet opens on the last tabs and with a fresh place.
void Reset_Frame_System_Table(void) {
    node_tab = beam_tab = Tab_X;
    sheet_place = Sheet_Place();
}

// Returns the number of node rows and hands the number of beam rows back through beam_count, which
// may be null. The arrays belong to the caller and are overwritten from the first element on.
int Fill_Frame_System_Rows(Node_Table_Row* nodes, int node_capacity, Beam_Table_Row* beams,
                           int beam_capacity, int* beam_count) {
    std::vector<Frame_Node_Row> points(size_t(node_capacity > 0 ? node_capacity : 0));
    const int n = Fill_Frame_Node_Table(points.data(), int(points.size()));
    for (int k = 0; k < n; ++k) {
        const Frame_Node_Row& p = points[size_t(k)];
        Node_Table_Row& r = nodes[k];
        r = Node_Table_Row();
        r.id = p.id, r.number = p.number, r.X = p.X, r.Z = p.Z;
        // The supports carry other names in the point table: disp_r is shown as Cfx, disp_t as Cfz
        // and rot_s as Cmy. Take_Frame_System_Rows assigns them back in the same pairing, so both
        // places must change together.
        r.cfx = p.disp_r, r.cfz = p.disp_t, r.cmy = p.rot_s;
        std::snprintf(r.name, sizeof r.name, "%s", p.name);
    }
    std::vector<Line_Table_Row> lines(size_t(beam_capacity > 0 ? beam_capacity : 0));
    const int total = Fill_System_Table_From_Lines(lines.data(), int(lines.size()));
    // The returned total can exceed the capacity: with 12 lines and room for 10, ten rows are
    // filled and 10 is reported.
    const int m = total < beam_capacity ? total : beam_capacity;
    for (int k = 0; k < m; ++k) {
        const Line_Table_Row& l = lines[size_t(k)];
        Beam_Table_Row& r = beams[k];
        r = Beam_Table_Row();
        r.id = l.id, r.number = l.number, r.start = l.start_node, r.end = l.end_node;
        std::snprintf(r.name, sizeof r.name, "%.20s", l.name);
        // A row without a line keeps the default member values.
        if (l.line) Member_Columns(l.line->section, l.line->shell, r.member);
    }
    if (beam_count) *beam_count = m;
    return n;
}

// Makes a temporary section or shell record only to read its starting values, then frees it; the
// model gets no new record. In a class other than the two named here both pointers are null and
// the row keeps its defaults.
Beam_Table_Row New_Beam_Table_Row(void) {
    Beam_Table_Row r;
    // The member data of a beam or position made now, as the line code makes it.
    Frame_Section* section = Problem_Class() == Class_Ebener_Rahmen ? New_Frame_Section() : nullptr;
    Shell_Material* shell = Problem_Class() == Class_Rotationsschale ? New_Shell_Material() : nullptr;
    Member_Columns(section, shell, r.member);
    Free_Frame_Section(section);
    Free_Shell_Material(shell);
    return r;
}

// Applies the rows in a fixed order: points first, then the lines that name them by number, then
// the member values of the linked lines, and last the removal of points and the recount. Returns
// the result of Apply_System_Table_To_Lines unchanged.
int Take_Frame_System_Rows(const Node_Table_Row* nodes, int node_count, const Beam_Table_Row* beams,
                           int beam_count) {
    std::vector<Frame_Node_Row> points(size_t(node_count > 0 ? node_count : 0));
    // Remembers the ids already met, so that only the first row with an id keeps it. Node rows
    // with the ids 7, 7 and 0 become 7, 0 and 0.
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
    // Points and lines have separate ids; without clearing, a line with id 7 would count as a
    // duplicate of point 7.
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
    // The columns are filled from all beam rows, also those that end without a line, so that index
    // k in a column is still row k when Get_Frame_Table_Row picks its values.
    std::vector<double> a, b, c, d;
    for (int k = 0; k < beam_count; ++k)
        for (int j = 0; j < 4; ++j)
            (j == 0 ? a : j == 1 ? b : j == 2 ? c : d).push_back(beams[k].member[j]);
    const std::vector<double>* const columns[4] = {&a, &b, &c, &d};
    for (int k = 0; k < beam_count; ++k) {
        // The line pointer is read only after the table has been applied to the lines; rows that
        // have none then are skipped.
        Model_Line* line = lines[size_t(k)].line;
        if (!line) continue;
        if (line->section) Get_Frame_Table_Row(line->section, k, columns);
        if (line->shell) {
            // Reverses Shell_Thicknesses, which shows tE equal to tA for a constant position. A
            // row with 20 and 20 gives a constant thickness, 20 and 25 a haunched one; changing
            // only tA of a constant row therefore makes it haunched.
            line->shell->tA = beams[k].member[0];
            line->shell->tE = beams[k].member[1];
            // A different end thickness is only used by a haunched segment.
            line->shell->haunched = beams[k].member[1] != beams[k].member[0] ? 1 : 0;
        }
    }
    // Runs after the lines have taken their new end nodes, and the use counts are recounted last
    // so that they describe the remaining model.
    Delete_Points_Not_In_Table();
    Recount_Use_Counts();
    return unlinked;
}

// Runs the sheet from opening to closing, for the plane frame and the shell of revolution only;
// other classes return before an undo state is made. The undo state is saved before the first
// change and discarded on each path that ends without OK.
void Edit_Frame_System_Table(void) {
    const int cls = Problem_Class();
    if (cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale) return;
    Save_Current_Data_to_Undo("Systemtabelle bearbeiten");
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, Sheet_H, "tabellarische Bearbeitung", 2, &x0, &y0)) {
        Discard_Undo_State();
        return;
    }
    // The sheet works on its own resolved copies of the tabs, and the global pointer is set before
    // the tables are made, because drawing rows goes through the callbacks that read it.
    Sheet s;
    s.node_tab = Shown_Tab(node_tab, node_look.tab_count);
    s.beam_tab = Shown_Tab(beam_tab, Beam_Look().tab_count);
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
    // If one of the four areas is missing, the loop is never entered, `confirmed` stays false and
    // the sheet closes as if cancelled.
    if (s.node_head >= 0 && s.node_area >= 0 && s.beam_head >= 0 && s.beam_area >= 0) {
        for (int area : {s.node_head, s.node_area, s.beam_head, s.beam_area})
            Set_View_Area_Colour(area, Nearest_RGB_Color(255, 255, 255));
        Fill_Tables(s);
        Draw_Node_Head(s);
        Draw_Beam_Head(s);
        Draw_Rows(s.node_area, s.node_table);
        Draw_Rows(s.beam_area, s.beam_table);
        // Starts as done when a table could not be made, so inside the loop, and after OK, both
        // table handles are valid.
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
                // Run_View_Area reports the new tab only through the shared int, so the old value
                // is kept for comparison. A click that leaves the tab unchanged needs no redraw.
                const int before = tab;
                Run_View_Area(node ? s.node_head : s.beam_head);
                if (tab == before) break;
                (node ? Draw_Node_Head : Draw_Beam_Head)(s);
                // The rows show the fields of the chosen tab and must follow the head.
                Draw_Rows(node ? s.node_area : s.beam_area, node ? s.node_table : s.beam_table);
                break;
            }
            case Code_Node_Rows:
                // The table sees the click first, and only when it returns 0 are the fields of the
                // area run. Either one may have changed the rows, so both lead to a redraw.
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
    // The tabs are kept after a cancel as well; only the table data depends on OK.
    node_tab = s.node_tab, beam_tab = s.beam_tab;
    if (confirmed) {
        // The rows are copied out here because the tables are deleted just below.
        const std::vector<Node_Table_Row> nodes = Rows_Of<Node_Table_Row>(s.node_table);
        const std::vector<Beam_Table_Row> beams = Rows_Of<Beam_Table_Row>(s.beam_table);
        Take_Frame_System_Rows(nodes.data(), int(nodes.size()), beams.data(), int(beams.size()));
    }
    // The tables go before the areas they were created in.
    if (s.node_table >= 0) Delete_Table(s.node_table);
    if (s.beam_table >= 0) Delete_Table(s.beam_table);
    for (int area : {s.node_head, s.node_area, s.beam_head, s.beam_area})
        if (area >= 0) Close_View_Area(area);
    // The Sheet is a local variable, so the pointer must not outlast this call.
    sheet = nullptr;
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, Sheet_H);
    Undefine_Prop_Sheet();
    // Nothing was written to the model on this path, so the saved state is dropped and the view
    // needs no redraw.
    if (!confirmed) {
        Discard_Undo_State();
        return;
    }
    Refresh_View_After_Table();
}
