#include "kwint/frame/kwframeloadtab.h"

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/edtyped.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/frame/kwbeamloadpick.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwloadtable.h"
#include "kwint/loads/kwnodeload.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Font = 4096, Bold = 0x10000;

// What the editor keeps for the run.
int current_page = 1;
int centre_x = -1, centre_y = -1;
int self_weight_table = -1, temperature_table = -1, z_table = -1, imperfection_table = -1;
int picture_tables[13] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // by kind
int current_table = -1;
int always = 1;

// The message strip.
int strip_x = 0, strip_y = 0, strip_right = 0, shown_width = 0;
std::string shown_text;

const char* Kind_Name(int kind) {
    static const char* const names[13] = {"",
                                          "Gleichstreckenlasten",
                                          "Dreieckslasten(rechts)",
                                          "Dreieckslasten (links)",
                                          "Trapezlasten",
                                          "konstante Teilstreckenlasten",
                                          "Dreiecksteillasten(rechts)",
                                          "Dreieckslasten (links)",
                                          "Trapezteillasten",
                                          "Dreieckslasten",
                                          "Verteilungslasten",
                                          "Stabeinzellasten",
                                          "Tangentiallasten"};
    return kind >= 1 && kind <= 12 ? names[kind] : "";
}

struct Column {
    int x, third;
    const char* format;
    int offset;
};

// The registration common to every table: default row, the four row elements, the columns.
int Register(int area, int right, int size, TableRowFct draw, const void* default_row,
             std::initializer_list<Column> columns) {
    const int table = Register_Typed_List(area, 28, 40, right, 21, size, draw);
    if (table < 0) return -1;
    Set_Table_Template_Row(table, default_row);
    const int settings[4][2] = {{0, -2}, {19, -2}, {3, -2}, {-8, 10}};
    for (int k = 0; k < 4; ++k) Set_Table_Option(table, k + 1, settings[k][0], settings[k][1]);
    for (const Column& c : columns) Add_Table_Column(table, c.x, 13, c.third, 3, c.format, c.offset);
    return table;
}

bool Has_Segments(const Load_Picture* p) { return p->segments != nullptr; }

double Loadcase_Number(const Frame_Beam_Loads* r) { return Einw_Number_Of_Id(1, r->loadcase); }
double Beam_Number(const Frame_Beam_Loads* r) { return Get_Line_Ext_Number(r->beam); }

// The cells every row begins with: load case and beam, with their warnings.
void Number_Cells(int n, int x, int y, double* loadcase, double* beam) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Float_to_View_Area(n, x + 50, y + 10, loadcase, "%5.0f", 0, black, &always);
    Set_Last_Item_Callback(n, Warn_Missing_Loadcase);
    Add_Float_to_View_Area(n, x + 110, y + 10, beam, "%5.0f", 0, black, &always);
    Set_Last_Item_Callback(n, Warn_Missing_Beam);
}
void Value(int n, int x, int y, double* value, const char* format = "%6.3f", int* active = &always) {
    Add_Float_to_View_Area(n, x, y + 10, value, format, 0, Nearest_RGB_Color(0, 0, 0), active);
}
// The load-type marks G, S, W.
void Type_Marks(int n, int x, int y, const int at[3], int* type) {
    for (int k = 0; k < 3; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + at[k], y + 6, "", 0, Nearest_RGB_Color(0, 0, 0), k + 1, type,
                                         &always);
}
// A position cell with its mode mark at the same place.
void Position(int n, int x, int y, int at, double* value, int* editable, int mark, int* mode) {
    Value(n, x + at, y, value, "%6.3f", editable);
    Set_Last_Item_Inactive_Text(n, "automat.");
    Add_Alternativ_Text_to_View_Area(n, x + at, y + 6, "", 0, Nearest_RGB_Color(0, 0, 0), mark, mode, &always);
    Set_Last_Item_Callback(n, Update_Auto_Position_Flags);
}

// The cells of the partial kinds after load case and beam: the values and positions each kind
// shows at their x, then the x of its load-type marks.
struct Partial_Cell {
    enum Field { none, first, second, a, l, e } field;
    int x;
};
struct Partial_Layout {
    Partial_Cell cells[5];
    int types[3];
};
const Partial_Layout* Partial_Layout_Of(int kind) {
    using C = Partial_Cell;
    // Constant, triangle and distribution loads over a part (5, 6, 7, 10): q, a, l, e.
    static const Partial_Layout one_value{{{C::first, 170}, {C::a, 252}, {C::l, 334}, {C::e, 416}}, {500, 516, 532}};
    static const Partial_Layout trapezoid{{{C::first, 170}, {C::second, 238}, {C::a, 322}, {C::l, 404}, {C::e, 486}},
                                          {570, 586, 602}};
    static const Partial_Layout peak{{{C::first, 170}, {C::a, 252}, {C::e, 334}}, {418, 434, 450}};
    static const Partial_Layout point{{{C::first, 170}, {C::second, 238}, {C::a, 322}, {C::e, 404}}, {488, 504, 520}};
    switch (kind) {
    case 5: case 6: case 7: case 10: return &one_value;
    case 8: return &trapezoid;
    case 9: return &peak;
    case 11: return &point;
    default: return nullptr;
    }
}
template <int Kind> void Partial_Kind_Row(int state, int n, int x, int y, void* v) {
    Draw_Partial_Load_Row(Kind, state, n, x, y, v);
}

void Set_Switches(Partial_Load_Row* r) {
    if (r->mode < 1 || r->mode > 3) return;
    for (int k = 0; k < 3; ++k) r->editable[k] = r->mode != k + 1;
}

// ---- Checks ----

struct Protocol {
    int area;
    int y;
    int errors = 0;
    void Line(const char* text, int flags = Font) {
        Add_Text_to_View_Area(area, 15, y, text, flags, Nearest_RGB_Color(0, 0, 0), 0);
        y += 15, ++errors;
    }
    // The missing beam and load case of a row, each a line; true when both exist.
    bool Row(const char* page, const Model_Line* beam, int beam_number, int key, int loadcase_number) {
        char text[200];
        if (!beam) {
            std::snprintf(text, sizeof text, "%s: Stab %d exisitiert nicht. (Tabellenzeile wird ignoriert)", page,
                          beam_number);
            Line(text);
        }
        if (!key) {
            std::snprintf(text, sizeof text, "%s: Lastfall %d ist nicht definiert. (Tabellenzeile wird ignoriert)",
                          page, loadcase_number);
            Line(text);
        }
        return beam && key;
    }
    // The summary: the page name with the character 6 in dark green, or the errors in bold red.
    int Summary(const char* page, bool colon) {
        char text[200];
        if (errors)
            std::snprintf(text, sizeof text, colon ? "%s:  %d Fehler entdeckt" : "%s  %d Fehler entdeckt", page,
                          errors);
        else
            std::snprintf(text, sizeof text, "%s  %c", page, 6);
        Add_Text_to_View_Area(area, 15, y, text, errors ? Font | Bold : Font,
                              errors ? Nearest_RGB_Color(255, 0, 0) : Nearest_RGB_Color(0, 120, 0), 0);
        y += 15;
        Activate_View_Area(area);
        QRNSleep(50);
        return errors;
    }
};

// The lookups of a transfer: beams by number, load cases by number, and the records by (load
// case, beam), kept up to date as records are made, so that a large table is not searched
// row by row.
struct Row_Index {
    std::unordered_map<int, Model_Line*> beams;
    std::unordered_map<int, int> loadcases;
    std::map<std::pair<int, const Model_Line*>, Frame_Beam_Loads*> records;
    Row_Index() {
        for (Model_Line* l = First_Line(); l; l = l->next) beams.emplace(l->number, l);
        for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
            records.emplace(std::make_pair(r->loadcase, r->beam), r);
    }
    Model_Line* Beam(int number) const {
        const auto it = beams.find(number);
        return it == beams.end() ? nullptr : it->second;
    }
    int Loadcase(int number) {
        const auto it = loadcases.find(number);
        if (it != loadcases.end()) return it->second;
        return loadcases[number] = Einw_Id_Of_Number(1, number);
    }
    Frame_Beam_Loads* Record(int key, Model_Line* beam) {
        Frame_Beam_Loads*& r = records[std::make_pair(key, beam)];
        if (!r) {
            r = New_Frame_Beam_Loads();
            Set_Frame_Beam_Loads_Key(r, key, beam);
        }
        return r;
    }
};

// The record of a row's load case and beam, made when missing; none (after the lines) when
// either is missing.
Frame_Beam_Loads* Row_Record(Protocol& p, Row_Index& index, const char* page, double loadcase,
                             double beam_number) {
    const int b = int(beam_number), lc = int(loadcase);
    Model_Line* beam = index.Beam(b);
    const int key = index.Loadcase(lc);
    if (!p.Row(page, beam, b, key, lc)) return nullptr;
    return index.Record(key, beam);
}

// ---- The sheet ----

constexpr int W = 763, H = 434;
enum { Code_Ok = 1, Code_Cancel = 2, Code_Area = 3, Code_Tab = 10000, Code_Moved = 9999 };

struct Page {
    const char* tip3;
    const char* tip4;
    const char* header3;
    const char* header4;
    const char* picture3;
    int x3, y3;
    const char* picture4;
    int x4, y4;
};
const Page pages[16] = {
    {"Eigengewichtslasten", "Eigengewichtslasten", "Gamma_TABH.bmp", "Gamma_TABH.bmp", "Gamma_TABWP.bmp", 290, 30,
     "Gamma_TABWP.bmp", 290, 30},
    {"Temperaturlasten", "Temperaturlasten", "Temper_TABH.bmp", "Temper_TABH.bmp", "Temper_TABWP.bmp", 520, 10,
     "Temper_TABWP.bmp", 520, 10},
    {"konstante Linienlasten\n\x81" "ber den gesamten Stab", "konstante Fl\x84" "chenlasten", "Q0V_TABH.bmp",
     "Q0V_TABH.bmp", "Q0V_TABWP.bmp", 350, 10, "Q0V_TABWP.bmp", 350, 10},
    {"Dreieckslasten (rechts)\n\x81" "ber den gesamten Stab", "tangentiale Schublasten", "QRV_TABH.bmp",
     "N0V_TABH.bmp", "QRV_TABWP.bmp", 350, 10, "N0V_TABWP.bmp", 350, 10},
    {"Dreieckslasten (links)\n\x81" "ber den gesamten Stab", "Z-abh\x84ngig ver\x84nderliche Fl\x84" "chenlasten",
     "QLV_TABH.bmp", "ZDEP_TABH.bmp", "QLV_TABWP.bmp", 350, 10, "ZDEP_TABWP.bmp", 520, 10},
    {"Trapezlasten\n\x81" "ber den gesamten Stab", "Knotenlasten", "QTV_TABH.bmp", "NP_TABH.bmp", "QTV_TABWP.bmp",
     375, 10, "NP_TABWP.bmp", 430, 10},
    {"konstante Linienlasten\nim Teilbereich des Stabes", "Auflagerzwangsverformungen", "Q0x_TABH.bmp",
     "NV_TABH.bmp", "Q0x_TABWP.bmp", 575, 10, "NV_TABWP.bmp", 430, 10},
    {"Dreieckslasten (rechts)\nim Teilbereich des Stabes", nullptr, "Q0x_TABH.bmp", nullptr, "QRx_TABWP.bmp", 575,
     10, nullptr, 0, 0},
    {"Dreieckslasten (links)\nim Teilbereich des Stabes", nullptr, "Q0x_TABH.bmp", nullptr, "QLx_TABWP.bmp", 575,
     10, nullptr, 0, 0},
    {"Trapezlasten\nim Teilbereich des Stabes", nullptr, "QTx_TABH.bmp", nullptr, nullptr, 0, 0, nullptr, 0, 0},
    {"Dreieckslasten", nullptr, "QDx_TABH.bmp", nullptr, "QDx_TABWP.bmp", 535, 10, nullptr, 0, 0},
    {"Verteilungslasten aus\nanschlie\xE1" "enden Platten", nullptr, "Q0x_TABH.bmp", nullptr, "QPx_TABWP.bmp", 575,
     10, nullptr, 0, 0},
    {"Stabeinzellasten", nullptr, "Q1x_TABH.bmp", nullptr, "Q1x_TABWP.bmp", 575, 10, nullptr, 0, 0},
    {"Knotenlasten", nullptr, "NP_TABH.bmp", nullptr, "NP_TABWP.bmp", 430, 10, nullptr, 0, 0},
    {"Auflagerzwangsverformungen", nullptr, "NV_TABH.bmp", nullptr, "NV_TABWP.bmp", 430, 10, nullptr, 0, 0},
    {"Imperfektionseigenschaften", nullptr, "IF0_TABH.bmp", nullptr, "IF0_TABWP.bmp", 485, 9, nullptr, 0, 0},
};

struct Editor {
    bool frame = true;
    int x0 = 0, y0 = 0, dx = 0, dy = 0;
    int area = -1;
    int reg = 0;
    int tables[17] = {}; // by page
    int node_load_table = -1, displacement_table = -1;
    int shown = 0;
    int closing = 0;

    int Pages() const { return frame ? 16 : 7; }
    int X(int x) const { return x0 + dx + x; }
    int Y(int y) const { return y0 + dy + y; }

    void Build_Tables() {
        for (int& t : tables) t = -1;
        tables[1] = Build_Self_Weight_Table(area);
        tables[2] = Build_Temperature_Table(area);
        tables[3] = Build_Full_Length_Load_Table(area, 1);
        node_load_table = Fill_Node_Load_Table(area);
        displacement_table = Fill_Frame_Displacement_Table(area, 28, 40, 412);
        if (frame) {
            tables[4] = Build_Full_Length_Load_Table(area, 2);
            tables[5] = Build_Full_Length_Load_Table(area, 3);
            tables[6] = Build_Full_Length_Load_Table(area, 4);
            for (int kind = 5; kind <= 11; ++kind) tables[kind + 2] = Build_Partial_Load_Table(area, kind);
            tables[14] = node_load_table, tables[15] = displacement_table;
            tables[16] = Build_Imperfection_Table(area);
        } else {
            tables[4] = Build_Full_Length_Load_Table(area, 12);
            tables[5] = Build_Z_Dependent_Load_Table(area);
            tables[6] = node_load_table, tables[7] = displacement_table;
        }
    }

    void Header(const char* picture) {
        Draw_Funny_Area_to_PS(4, X(18), Y(87), X(717), Y(126), 0);
        pxFgc(Nearest_RGB_Color(255, 247, 223));
        pxRect(X(20), Y(89), X(715), Y(124));
        if (picture)
            pxDrawTransparentDIB(Dlgkit_Picture(picture).c_str(), X(20), Y(89), X(715), Y(124), 201, -1, 255, 247,
                                 223);
        pxFlsh();
    }

    void Show_Page() {
        const Page& p = pages[current_page - 1];
        Clear_View_Area(area);
        Header(frame ? p.header3 : p.header4);
        const char* picture = frame ? p.picture3 : p.picture4;
        if (picture) {
            const int x = frame ? p.x3 : p.x4, y = frame ? p.y3 : p.y4;
            Add_Bitmap_to_View_Area(area, Dlgkit_Picture(picture).c_str(), x, y, current_page == 1 ? 550 : 700,
                                    current_page == 1 ? 210 : 240, Nearest_RGB_Color(192, 192, 192));
            Fix_Last_Bitmap(area);
        }
        Set_Current_Load_Table(tables[current_page]);
        if (current_table >= 0) Add_Table_Items(current_table);
        Activate_View_Area(area);
        shown = current_page;
    }

    bool Open() {
        if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
        int l = centre_x - 381, t = centre_y - 217, r = centre_x + 381, b = centre_y + 216;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b);
        centre_x = (l + r) / 2, centre_y = (t + b) / 2;
        x0 = l, y0 = t;
        if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "Lastbilder (tabellarisch)", Code_Cancel, 1)) return false;
        Prop_Sheet_Displacement(&dx, &dy);
        Set_Windows_Break_Button(Code_Cancel);
        Set_MoveButton_ReturnCode(Code_Moved);
        reg = Add_Register_to_PS(x0 + 11, y0 + 45, x0 + 741, y0 + 391);
        for (int i = 0; i < Pages(); ++i) {
            const int tx = i < 7 ? 11 + 43 * i : 312 + 43 * (i - 7);
            Add_Member_to_Register(reg, x0 + tx, x0 + tx + 41, Code_Tab + i + 1, frame ? pages[i].tip3 : pages[i].tip4);
        }
        Set_Register_Picture_Tabs(reg); // the strip's pictures are the tabs' faces
        if (current_page < 1 || current_page > Pages()) current_page = 1;
        Set_Selected_Register_Member(reg, current_page);
        Add_Single_Button_to_PS(x0 + 14, y0 + 405, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(x0 + 44, y0 + 405, "DUMA_LPICTABEL");
        Add_Single_Button_to_PS(x0 + 724, y0 + 405, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        Add_Escape_Area_to_PS(x0 + 20, y0 + 130, x0 + 712, y0 + 380, 1, Code_Area);
        area = Init_View_Area(x0 + 20, y0 + 130, x0 + 732, y0 + 380, 0, 1);
        if (area < 0) {
            Undefine_Prop_Sheet();
            return false;
        }
        Build_Tables();
        Activate_Prop_Sheet();
        pxDrawTransparentDIB(Dlgkit_Picture("duma_lpicreg.bmp").c_str(), X(13), Y(47), X(740), Y(76), 201, -1, 192,
                             192, 192);
        Init_Table_Message_Strip(x0 + 77, y0 + 408, x0 + 715);
        return true;
    }

    // The rows into the model; the error sum.
    int Transfer() {
        Free_All_Frame_Beam_Loads();
        Clear_View_Area(area);
        Change_Activity_PS(reg, -1); // the tabs no longer switch
        Header("Finish_TABH.bmp");
        int y = 20, errors = 0;
        errors += Check_Self_Weight_Table(area, &y);
        errors += Check_Temperature_Table(area, &y);
        errors += Check_Full_Length_Load_Table(area, &y, 1);
        errors += Apply_Node_Load_Table(area, &y, node_load_table);
        errors += Check_Node_Displacement_Table(area, &y, displacement_table);
        if (frame) {
            for (int kind = 2; kind <= 4; ++kind) errors += Check_Full_Length_Load_Table(area, &y, kind);
            for (int kind = 5; kind <= 11; ++kind) errors += Check_Partial_Load_Table(area, &y, kind);
            errors += Apply_Imperfection_Table(area, &y, tables[16]);
        } else {
            errors += Check_Full_Length_Load_Table(area, &y, 12);
            errors += Check_Z_Dependent_Load_Table(area, &y);
        }
        if (errors) {
            y += 10;
            const int blue = Nearest_RGB_Color(0, 0, 255);
            Add_Text_to_View_Area(area, 15, y, "Eigenschaftsblatt schlie\xE1" "en", Font, blue, 0);
            Add_Line_to_View_Area(area, 15, y + 3, 200, y + 3, blue);
            Add_Click_Area_to_View_Area(area, 15, y - 12, 200, y + 3, 1, &closing);
            Set_View_Area_Scroll(area, 0, 1);
            Activate_View_Area(area);
        }
        return errors;
    }

    // 1 for OK, 0 for cancel.
    int Run() {
        for (;;) {
            if (current_page != shown) Show_Page();
            const int code = Next_Sheet_Code(Code_Cancel);
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            if (code == Code_Ok) return 1;
            if (code == Code_Cancel) return 0;
            if (code == Code_Area) {
                if (current_table >= 0 && Handle_Table_Click(current_table) == 2) shown = 0;
                else Run_View_Area(area);
            } else if (code > Code_Tab && code <= Code_Tab + Pages()) {
                current_page = code - Code_Tab;
            } else if (code == Code_Moved) {
                shown = 0; // the header follows the sheet
            }
        }
    }

    // The error list stays until OK, cancel or its closing line.
    void Wait_For_Close() {
        for (;;) {
            const int code = Next_Sheet_Code(Code_Cancel);
            if (code == Code_Ok || code == Code_Cancel) return;
            if (code == Code_Area && Run_View_Area(area) && closing) return;
        }
    }

    void Close() {
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        centre_x += dx, centre_y += dy;
        Release_Typed_List(area);
        Close_View_Area(area);
        Undefine_Prop_Sheet();
        current_table = -1;
        shown_width = 0; // the strip went with the sheet; its last text stays readable
    }
};

void Warn(const char* format, int number, bool exists) {
    if (exists) {
        Clear_Table_Message();
        return;
    }
    char text[120];
    std::snprintf(text, sizeof text, format, number);
    Show_Table_Message(text);
    Play_Warning_Sound();
}

int Changed_Number(intptr_t changed) {
    const double* value = reinterpret_cast<const double*>(changed);
    return value ? int(*value) : 0;
}

} // namespace

// ---- Tables ----

int Build_Self_Weight_Table(int area) {
    using Row = Self_Weight_Row;
    const Row def;
    self_weight_table = Register(area, 270, int(sizeof(Row)), Draw_Self_Weight_Row, &def,
                                 {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                                  {168, 2, "%5.0f", int(offsetof(Row, beam))},
                                  {230, 3, "%6.2f", int(offsetof(Row, density))}});
    if (self_weight_table < 0) return -1;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!r->self_weight || r->density == 0 || !r->beam) continue;
        const Row row{Loadcase_Number(r), Beam_Number(r), r->density};
        Append_Typed_Record(self_weight_table, &row);
    }
    return self_weight_table;
}

int Build_Temperature_Table(int area) {
    using Row = Temperature_Row;
    const Row def;
    const bool frame = Problem_Class() != Class_Rotationsschale;
    temperature_table = Register(area, frame ? 503 : 340, int(sizeof(Row)), Draw_Temperature_Row, &def,
                                 {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                                  {168, 2, "%5.0f", int(offsetof(Row, beam))},
                                  {232, 3, "%6.3f", int(offsetof(Row, to))},
                                  {300, 3, "%6.3f", int(offsetof(Row, tu))}});
    if (temperature_table < 0) return -1;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!r->temperature || (r->to == 0 && r->tu == 0) || !r->beam) continue;
        Row row;
        row.loadcase = Loadcase_Number(r), row.beam = Beam_Number(r);
        row.to = r->to, row.tu = r->tu, row.height = r->height, row.alpha_t = r->alpha_t;
        row.height_given = r->height_source - 1, row.coefficient_given = r->expansion_source - 1;
        Append_Typed_Record(temperature_table, &row);
    }
    return temperature_table;
}

int Build_Full_Length_Load_Table(int area, int kind) {
    using Row = Full_Length_Load_Row;
    if (kind != 1 && kind != 2 && kind != 3 && kind != 4 && kind != 12) return -1;
    const Row def;
    const int right = kind == 12 ? 270 : kind == 4 ? 398 : 330;
    int table = -1;
    if (kind == 4)
        table = Register(area, right, int(sizeof(Row)), Draw_Full_Trapezoid_Row, &def,
                         {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                          {168, 2, "%5.0f", int(offsetof(Row, beam))},
                          {232, 3, "%6.3f", int(offsetof(Row, first))},
                          {300, 3, "%6.3f", int(offsetof(Row, second))}});
    else
        table = Register(area, right, int(sizeof(Row)), Draw_Full_Length_Load_Row, &def,
                         {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                          {168, 2, "%5.0f", int(offsetof(Row, beam))},
                          {232, 3, "%6.3f", int(offsetof(Row, first))}});
    picture_tables[kind] = table;
    if (table < 0) return -1;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!r->beam) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind != kind || !Has_Segments(p)) continue;
            Row row;
            row.loadcase = Loadcase_Number(r), row.beam = Beam_Number(r);
            row.first = kind == 2 ? p->qe : p->qa;
            row.second = kind == 4 ? p->qe : 0;
            row.type = p->direction;
            Append_Typed_Record(table, &row);
        }
    }
    return table;
}

int Build_Partial_Load_Table(int area, int kind) {
    using Row = Partial_Load_Row;
    if (kind < 5 || kind > 11) return -1;
    const Row def;
    static const TableRowFct draws[7] = {Partial_Kind_Row<5>, Partial_Kind_Row<6>, Partial_Kind_Row<7>,
                                         Partial_Kind_Row<8>, Partial_Kind_Row<9>, Partial_Kind_Row<10>,
                                         Partial_Kind_Row<11>};
    const TableRowFct draw = draws[kind - 5];
    const int right = kind == 8 ? 640 : kind == 9 ? 490 : kind == 11 ? 560 : 570;
    const bool two = kind == 8 || kind == 11;
    int table = two ? Register(area, right, int(sizeof(Row)), draw, &def,
                               {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                                {168, 2, "%5.0f", int(offsetof(Row, beam))},
                                {232, 3, "%6.3f", int(offsetof(Row, first))},
                                {300, 3, "%6.3f", int(offsetof(Row, second))}})
                    : Register(area, right, int(sizeof(Row)), draw, &def,
                               {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                                {168, 2, "%5.0f", int(offsetof(Row, beam))},
                                {232, 3, "%6.3f", int(offsetof(Row, first))}});
    picture_tables[kind] = table;
    if (table < 0) return -1;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!r->beam) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind != kind || !Has_Segments(p)) continue;
            Row row;
            row.loadcase = Loadcase_Number(r), row.beam = Beam_Number(r);
            row.first = kind == 6 ? p->qe : p->qa;
            row.second = two ? p->qe : 0;
            row.a = p->a, row.l = p->l, row.e = p->e;
            row.type = p->direction, row.mode = p->mode;
            Set_Switches(&row);
            Append_Typed_Record(table, &row);
        }
    }
    return table;
}

int Build_Z_Dependent_Load_Table(int area) {
    using Row = Z_Dependent_Load_Row;
    const Row def;
    z_table = Register(area, 520, int(sizeof(Row)), Draw_Z_Dependent_Load_Row, &def,
                       {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                        {168, 2, "%5.0f", int(offsetof(Row, beam))},
                        {232, 3, "%6.3f", int(offsetof(Row, z1))},
                        {300, 3, "%6.3f", int(offsetof(Row, q1))},
                        {368, 3, "%6.3f", int(offsetof(Row, z2))},
                        {436, 3, "%6.3f", int(offsetof(Row, q2))}});
    if (z_table < 0) return -1;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!r->beam) continue;
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind != 13 || !Has_Segments(p)) continue;
            Row row;
            row.loadcase = Loadcase_Number(r), row.beam = Beam_Number(r);
            row.q1 = p->qa, row.q2 = p->qe, row.z1 = p->a, row.z2 = p->e, row.mode = p->mode;
            Append_Typed_Record(z_table, &row);
        }
    }
    return z_table;
}

int Build_Imperfection_Table(int area) {
    using Row = Imperfection_Row;
    const Row def;
    imperfection_table = Register(area, 472, int(sizeof(Row)), Draw_Imperfection_Table_Row, &def,
                                  {{110, 1, "%5.0f", int(offsetof(Row, imperfection))},
                                   {168, 2, "%5.0f", int(offsetof(Row, line))},
                                   {242, 3, "%8.4f", int(offsetof(Row, wc))},
                                   {322, 3, "%8.4f", int(offsetof(Row, w0))},
                                   {402, 3, "%8.4f", int(offsetof(Row, phi0))}});
    if (imperfection_table < 0) return -1;
    for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (!r->beam) continue;
        const Row row{double(Einw_Number_Of_Id(2, r->key & ~Imperfection_Key_Bit)),
                      double(Get_Line_Ext_Number(r->beam)), r->wc, r->w0, r->phi0};
        Append_Typed_Record(imperfection_table, &row);
    }
    return imperfection_table;
}

// ---- Checks ----

int Check_Self_Weight_Table(int area, int* y) {
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    for (void* v = First_Typed_Record(self_weight_table); v; v = Next_Typed_Record(self_weight_table)) {
        const auto* row = static_cast<const Self_Weight_Row*>(v);
        if (Frame_Beam_Loads* r = Row_Record(p, index, "Eigengewichtslasten", row->loadcase, row->beam)) {
            r->density += row->density;
            r->self_weight = 1;
        }
    }
    const int errors = p.Summary("Eigengewichtslasten", false);
    if (y) *y = p.y;
    return errors;
}

int Check_Temperature_Table(int area, int* y) {
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    for (void* v = First_Typed_Record(temperature_table); v; v = Next_Typed_Record(temperature_table)) {
        const auto* row = static_cast<const Temperature_Row*>(v);
        if (Frame_Beam_Loads* r = Row_Record(p, index, "Temperaturlasten", row->loadcase, row->beam)) {
            r->to = row->to, r->tu = row->tu, r->height = row->height, r->alpha_t = row->alpha_t;
            r->height_source = row->height_given + 1, r->expansion_source = row->coefficient_given + 1;
            r->temperature = 1;
        }
    }
    const int errors = p.Summary("Temperaturlasten", false);
    if (y) *y = p.y;
    return errors;
}

int Check_Full_Length_Load_Table(int area, int* y, int kind) {
    if (kind < 1 || kind > 12) return 0;
    const int table = picture_tables[kind];
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    for (void* v = First_Typed_Record(table); v; v = Next_Typed_Record(table)) {
        const auto* row = static_cast<const Full_Length_Load_Row*>(v);
        if (Frame_Beam_Loads* r = Row_Record(p, index, Kind_Name(kind), row->loadcase, row->beam)) {
            Load_Picture* q = Add_Load_Picture(r, kind);
            if (kind == 2)
                q->qe = row->first;
            else
                q->qa = row->first;
            if (kind == 4) q->qe = row->second;
            q->direction = row->type;
        }
    }
    const int errors = p.Summary(Kind_Name(kind), true);
    if (y) *y = p.y;
    return errors;
}

int Check_Partial_Load_Table(int area, int* y, int kind) {
    if (kind < 5 || kind > 11) return 0;
    const int table = picture_tables[kind];
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    for (void* v = First_Typed_Record(table); v; v = Next_Typed_Record(table)) {
        const auto* row = static_cast<const Partial_Load_Row*>(v);
        if (Frame_Beam_Loads* r = Row_Record(p, index, Kind_Name(kind), row->loadcase, row->beam)) {
            Load_Picture* q = Add_Load_Picture(r, kind);
            if (kind == 6)
                q->qe = row->first;
            else
                q->qa = row->first;
            if (kind == 8 || kind == 11) q->qe = row->second;
            q->a = row->a, q->l = row->l, q->e = row->e;
            q->direction = row->type, q->mode = row->mode;
        }
    }
    const int errors = p.Summary(Kind_Name(kind), true);
    if (y) *y = p.y;
    return errors;
}

int Check_Z_Dependent_Load_Table(int area, int* y) {
    const char* const name = "Z-abh\x84ngige Lasten";
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    for (void* v = First_Typed_Record(z_table); v; v = Next_Typed_Record(z_table)) {
        const auto* row = static_cast<const Z_Dependent_Load_Row*>(v);
        if (Frame_Beam_Loads* r = Row_Record(p, index, name, row->loadcase, row->beam)) {
            Load_Picture* q = Add_Load_Picture(r, 13);
            q->qa = row->q1, q->qe = row->q2, q->a = row->z1, q->e = row->z2, q->mode = row->mode;
        }
    }
    const int errors = p.Summary(name, true);
    if (y) *y = p.y;
    return errors;
}

int Apply_Imperfection_Table(int area, int* y, int table) {
    Clear_Imperfections();
    Protocol p{area, y ? *y : 0};
    Row_Index index;
    // The records made so far by (key, beam): the list was emptied above.
    std::map<std::pair<int, const Model_Line*>, Beam_Imperfection*> made;
    std::unordered_map<int, int> layers;
    char text[200];
    for (void* v = First_Typed_Record(table); v; v = Next_Typed_Record(table)) {
        const auto* row = static_cast<const Imperfection_Row*>(v);
        const int number = int(row->line), imperfection = int(row->imperfection);
        Model_Line* beam = index.Beam(number);
        const auto layer = layers.find(imperfection);
        const int id = layer != layers.end() ? layer->second : (layers[imperfection] = Einw_Id_Of_Number(2, imperfection));
        if (!beam) {
            std::snprintf(text, sizeof text,
                          "Vorverformungen: Linie %d exisitiert nicht. (Tabellenzeile wird ignoriert)", number);
            p.Line(text, 0);
        }
        if (!id) {
            std::snprintf(text, sizeof text,
                          "Vorverformungen: Imperfektion %d ist nicht definiert. (Tabellenzeile wird ignoriert)",
                          imperfection);
            p.Line(text, 0);
        }
        if (!beam || !id) continue;
        Beam_Imperfection*& r = made[std::make_pair(id | Imperfection_Key_Bit, beam)];
        if (!r) {
            r = New_Imperfection();
            Set_Imperfection_Key(r, id | Imperfection_Key_Bit, beam);
        }
        r->wc = row->wc, r->w0 = row->w0, r->phi0 = row->phi0;
    }
    const int errors = p.Summary("Imperfektionseigenschaften", false);
    if (y) *y = p.y;
    return errors;
}

// ---- Rows ----

void Draw_Self_Weight_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Self_Weight_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    Value(n, x + 170, y, &r->density, "%6.2f");
}

void Draw_Temperature_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Temperature_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    Value(n, x + 170, y, &r->to);
    Value(n, x + 238, y, &r->tu);
    if (Problem_Class() == Class_Rotationsschale) return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Logical_Text_to_View_Area(n, x + 320, y + 6, "", 0, black, &r->height_given, &always);
    Value(n, x + 320, y, &r->height, "%6.3f", &r->height_given);
    Set_Last_Item_Inactive_Text(n, "automat.");
    Add_Logical_Text_to_View_Area(n, x + 402, y + 6, "", 0, black, &r->coefficient_given, &always);
    Value(n, x + 402, y, &r->alpha_t, "%6.3f", &r->coefficient_given);
    Set_Last_Item_Inactive_Text(n, "automat.");
}

void Draw_Full_Length_Load_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Full_Length_Load_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    Value(n, x + 170, y, &r->first);
    // The tangential loads of the shell have no load type.
    if (Problem_Class() == Class_Rotationsschale && current_table == picture_tables[12]) return;
    static const int at[3] = {260, 277, 294};
    Type_Marks(n, x, y, at, &r->type);
}

void Draw_Full_Trapezoid_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Full_Length_Load_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    Value(n, x + 170, y, &r->first);
    Value(n, x + 238, y, &r->second);
    static const int at[3] = {328, 345, 362};
    Type_Marks(n, x, y, at, &r->type);
}

void Draw_Partial_Load_Row(int kind, int state, int n, int x, int y, void* v) {
    const Partial_Layout* layout = Partial_Layout_Of(kind);
    if (state != 1 || !layout) return;
    auto* r = static_cast<Partial_Load_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    for (const Partial_Cell& c : layout->cells) {
        if (c.field == Partial_Cell::none) break;
        if (c.field == Partial_Cell::first || c.field == Partial_Cell::second) {
            Value(n, x + c.x, y, c.field == Partial_Cell::first ? &r->first : &r->second);
            continue;
        }
        // The positions a, l, e: the value, its switch and mode mark by the position's index.
        const int k = c.field - Partial_Cell::a;
        double* value[3] = {&r->a, &r->l, &r->e};
        Position(n, x, y, c.x, value[k], &r->editable[k], k + 1, &r->mode);
    }
    Type_Marks(n, x, y, layout->types, &r->type);
}

void Draw_Z_Dependent_Load_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Z_Dependent_Load_Row*>(v);
    Number_Cells(n, x, y, &r->loadcase, &r->beam);
    Value(n, x + 170, y, &r->z1);
    Value(n, x + 238, y, &r->q1);
    Value(n, x + 306, y, &r->z2);
    Value(n, x + 374, y, &r->q2);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Alternativ_Text_to_View_Area(n, x + 462, y + 6, "", 0, black, 1, &r->mode, &always);
    Add_Alternativ_Text_to_View_Area(n, x + 483, y + 6, "", 0, black, 2, &r->mode, &always);
}

void Draw_Imperfection_Table_Row(int state, int n, int x, int y, void* v) {
    if (state != 1) return;
    auto* r = static_cast<Imperfection_Row*>(v);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Float_to_View_Area(n, x + 50, y + 10, &r->imperfection, "%5.0f", 0, black, &always);
    Set_Last_Item_Callback(n, Warn_Missing_Imperfection);
    Add_Float_to_View_Area(n, x + 110, y + 10, &r->line, "%5.0f", 0, black, &always);
    Set_Last_Item_Callback(n, Warn_Missing_Beam);
    Value(n, x + 170, y, &r->wc, "%8.4f");
    Value(n, x + 254, y, &r->w0, "%8.4f");
    Value(n, x + 338, y, &r->phi0, "%8.4f");
}

void Set_Current_Load_Table(int table) { current_table = table; }

void Update_Auto_Position_Flags(intptr_t) {
    if (current_table < 0 || Table_Row_Size(current_table) != int(sizeof(Partial_Load_Row))) return;
    for (void* v = First_Typed_Record(current_table); v; v = Next_Typed_Record(current_table))
        Set_Switches(static_cast<Partial_Load_Row*>(v));
}

void Warn_Missing_Loadcase(intptr_t changed) {
    const int n = Changed_Number(changed);
    Warn("Warnung: Der Lastfall %d ist nicht definiert!", n, Einw_Id_Of_Number(1, n) != 0);
}
void Warn_Missing_Beam(intptr_t changed) {
    const int n = Changed_Number(changed);
    Warn("Warnung: Der Stab %d existiert nicht!", n, Find_Line_By_Ext_Number(n) != nullptr);
}
void Warn_Missing_Node(intptr_t changed) {
    const int n = Changed_Number(changed);
    Warn("Warnung: Der Knoten %d existiert nicht!", n, Find_Point_By_Ext_Number(n) != nullptr);
}
void Warn_Missing_Imperfection(intptr_t changed) {
    const int n = Changed_Number(changed);
    Warn("Warnung: Die Imperfektion %d ist nicht definiert!", n, Einw_Id_Of_Number(2, n) != 0);
}

// ---- The message strip ----

void Init_Table_Message_Strip(int x, int y, int right) {
    strip_x = x, strip_y = y, strip_right = right, shown_width = 0;
    shown_text.clear();
    Draw_Funny_Area_to_PS(1, x + 2, y - 1, right, y + 18, 0);
    pxFgc(BUTTON_CI);
    pxRect(x + 3, y, right - 1, y + 17);
    pxFlsh();
}

void Clear_Table_Message(void) {
    if (shown_width > 0) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxFgc(BUTTON_CI);
        pxRect(strip_x + 9 + dx, strip_y + dy, strip_x + 9 + dx + shown_width, strip_y + 17 + dy);
        pxFlsh();
    }
    shown_width = 0;
    shown_text.clear();
}

void Show_Table_Message(const char* text) {
    Clear_Table_Message();
    if (!text) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Pop_RFont(Font);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    const int n = int(std::string(text).size());
    for (int d = 0; d < 2; ++d) pxText(strip_x + 9 + dx + d, strip_y + 13 + dy, text, n);
    shown_width = pxQTxX(text, n) + 1;
    Push_RFont();
    pxFlsh();
    shown_text = text;
}

const char* Table_Message(void) { return shown_text.c_str(); }

// ---- The sheet ----

void Edit_Frame_Load_Images_Table(void) {
    const int cls = Problem_Class();
    if (cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale) return;
    if (Einw_Count(1) == 0) {
        Check_Loadcases_Exist(1);
        return;
    }
    Deselect_All();
    Save_Current_Data_to_Undo("Lastbilder tabellarisch bearbeiten");
    Editor e;
    e.frame = cls == Class_Ebener_Rahmen;
    if (!e.Open()) {
        Discard_Undo_State();
        return;
    }
    const int ok = e.Run();
    if (ok && e.Transfer()) e.Wait_For_Close();
    e.Close();
    if (!ok) {
        Discard_Undo_State();
        return;
    }
    Recalc_All_Load_Segments();
    Purge_Frame_Beam_Loads(nullptr);
    Calc_Load_Scale_Factors();
    Prepare_Loadcases();
    Redraw_View();
    Update_Menu_Status();
}

int Current_Load_Table_Page(void) { return current_page; }

void Reset_Frame_Load_Table(void) {
    current_page = 1;
    centre_x = centre_y = -1;
    current_table = -1;
    shown_width = 0;
    shown_text.clear();
}
