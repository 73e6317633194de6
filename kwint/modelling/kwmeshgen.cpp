#include "kwint/modelling/kwmeshgen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwsheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

template <class T> T* New_Record() {
    return new (std::nothrow) T();
}

} // namespace

Point_Generation* New_Point_Generation(void) {
    return New_Record<Point_Generation>();
}
Line_Generation* New_Line_Generation(void) {
    return New_Record<Line_Generation>();
}
Area_Generation* New_Area_Generation(void) {
    return New_Record<Area_Generation>();
}
void Free_Point_Generation(Point_Generation* record) {
    delete record;
}
void Free_Line_Generation(Line_Generation* record) {
    delete record;
}
void Free_Area_Generation(Area_Generation* record) {
    delete record;
}

Line_Generation* Copy_Generation_Data(const Line_Generation* source, Line_Generation* dest) {
    if (!source || !dest) return const_cast<Line_Generation*>(source);
    *dest = *source;
    return dest;
}
Area_Generation* Copy_Area_Generation(const Area_Generation* source, Area_Generation* dest) {
    if (!source || !dest) return const_cast<Area_Generation*>(source);
    *dest = *source;
    return dest;
}

namespace {

// One record line of a sub-section (blank lines passed over): a record that does not scan is
// dropped with its line, so that the next record is still read.
bool Next_Record_Line(FILE* file, char* line, int size) {
    while (std::fgets(line, size, file)) {
        const size_t n = std::strlen(line);
        // The rest of an overlong line belongs to it.
        if (n > 0 && line[n - 1] != '\n')
            for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
            }
        if (std::strspn(line, " \t\r\n") < n) return true;
    }
    return false;
}

} // namespace

Point_Generation* Read_Point_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Point_Generation* g = New_Point_Generation();
    if (!g) return nullptr;
    char line[256];
    int n = 0;
    if (!Next_Record_Line(file, line, sizeof line) ||
        std::sscanf(line, "%d%d%d%lf%lf", &n, &g->fix_point, &g->fix_star, &g->r_inner,
                    &g->r_outer) != 5) {
        Free_Point_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}
Line_Generation* Read_Line_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Line_Generation* g = New_Line_Generation();
    if (!g) return nullptr;
    char line[256];
    int n = 0;
    if (!Next_Record_Line(file, line, sizeof line) ||
        std::sscanf(line, "%d%d%d%lf", &n, &g->fix_line, &g->refine, &g->edge_length) != 4) {
        Free_Line_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}
Area_Generation* Read_Area_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Area_Generation* g = New_Area_Generation();
    if (!g) return nullptr;
    char line[256];
    int n = 0;
    if (!Next_Record_Line(file, line, sizeof line) ||
        std::sscanf(line, "%d%lf%lf", &n, &g->factor, &g->second) != 3) {
        Free_Area_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}

int Write_Point_Generation(const Point_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %d %d %f %f\n", number, r->fix_point, r->fix_star, r->r_inner,
                        r->r_outer) >= 0;
}
int Write_Line_Generation(const Line_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %d %d %f\n", number, r->fix_line, r->refine, r->edge_length) >= 0;
}
int Write_Area_Generation(const Area_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %f %f\n", number, r->factor, r->second) >= 0;
}

namespace {
Sheet_Place line_generation_place;
}

int Edit_Line_Generation(Line_Generation* record) {
    if (!record) return 0;
    constexpr int W = 211, H = 148;
    int x0, y0;
    const int n = Open_Area_Sheet(line_generation_place, W, H, "Verdichtungsangaben",
                                  "#LINE_GENEATR", 0, &x0, &y0);
    if (n == -2) return 0;
    Line_Generation v = *record;
    int always = 1, refine_active = 0, length_active = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        // "verdichten" only for a fix line, the edge length only while both are on.
        refine_active = v.fix_line != 0;
        length_active = v.fix_line && v.refine;
        Add_Logical_Text_to_View_Area(n, 26, 14, "Fixlinie", 4098, black, &v.fix_line, &always);
        Add_Logical_Text_to_View_Area(n, 26, 34, "verdichten", 4098, black, &v.refine,
                                      &refine_active);
        Add_Text_to_View_Area(n, 6, 56, "Kantenl\x84nge", 4098, black, 0); // Kantenlänge
        Add_Float_to_View_Area(n, 100, 56, &v.edge_length, "%5.2f", 0x1000, black,
                               &length_active);
        Add_Text_to_View_Area(n, 150, 56, "m", 4098, black, 0);
    };
    double length_seen = v.edge_length;
    const int code = Run_Area_Sheet(n, fill, [&]() {
        v.edge_length = Held_In_Range("Kantenl\x84nge", v.edge_length, &length_seen, 0.1, 3.0, "m");
    }, nullptr);
    Close_Area_Sheet(line_generation_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    *record = v;
    return 1;
}

// ---- The sheets of points, reinforcements and positions ----

namespace {

Sheet_Place point_place, reinforcement_place, position_place;

const PSButtonImage switch_face{20, 16, 0, nullptr};

// A switch with its yes or no face and its text beside it.
int Add_Switch(int x, int y, int code, int on, const char* text) {
    const int b = Add_Single_Button_to_PS(x, y, code, 1, 1, &switch_face, 0);
    Change_Action_State_PS(b, on ? 1 : 0);
    Set_Button_Picture_PS(b, on ? SYMBOLIC_YES_RASTER : SYMBOLIC_NO_RASTER, BLACK_CI);
    Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}

// The switch's state after a click, its face following it.
int Switch_State(int b) {
    const int on = Action_State_of_Button_PS(b) ? 1 : 0;
    Set_Button_Picture_PS(b, on ? SYMBOLIC_YES_RASTER : SYMBOLIC_NO_RASTER, BLACK_CI);
    return on;
}

// A label with its index: the letter in the label font, the index just after it, two pixels
// lower.
void Indexed_Label(int x, int y, const char* letter, const char* index) {
    Draw_Funny_Text_to_PS(x, y, letter, 4096, 0);
    Draw_Funny_Text_to_PS(x + 8, y + 2, index, 4098, 0);
}

// A number field with its single steps.
int Stepped_Field(int x, int y, const char* format, double* value, double lo, double step,
                  double hi) {
    const int f = Add_Float_to_PS(x, y, 5, format, 1, 0, value);
    Add_SingleStep_to_Float(f, lo, step, hi);
    return f;
}

// Cancel at the left, help in the middle, OK at the right of the sheet's bottom; the mouse
// pointer goes to cancel once the sheet shows. Answers the cancel button.
int Sheet_Bottom(int x0, int y0, int w, int h, int cancel, int ok, const char* help) {
    const int b = Add_Single_Button_to_PS(x0 + 10, y0 + h - 32, cancel, 1, 0,
                                          SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + w / 2 - 10, y0 + h - 32, help);
    Add_Single_Button_to_PS(x0 + w - 35, y0 + h - 32, ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(cancel);
    return b;
}

// A value the user entered, held within its field's bounds; a value left as it was stays, so
// that the sheet never changes what nobody touched.
// A typed value within its field's range (the field named when it was brought inside); an
// unchanged value stays as it was.
double Within(double v, double before, double lo, double hi, const char* field, const char* unit) {
    return v == before ? v : Value_In_Range(field, v, lo, hi, unit);
}

// The explanation under the reinforcement's check box, drawn anew over a cleared panel.
void Draw_Reinforcement_Note(int x0, int y0, int on, bool now) {
    static const char* const lines[2][3] = {
        {"Ist eine Verst\x84rkung nicht als", "Fixverst\x84rkungen definiert, so wird",
         "sie nur n\x84herungsweise ber\x81" "cksichtigt!"},
        {"Bei Fixverst\x84rkungen wird daf\x81r gesorgt, dass",
         "der Netzgenerierer Elementkanten l\x84ngs der",
         "Berandungslinien der Verst\x84rkung generiert."}};
    int dx = 0, dy = 0;
    if (now) Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x = x0 + dx, y = y0 + dy;
    Draw_Funny_Area_to_PS(2, x + 10, y + 66, x + 290, y + 122, 1);
    for (int k = 0; k < 3; ++k)
        Draw_Funny_Text_to_PS(x + 16, y + 80 + 16 * k, lines[on ? 1 : 0][k], 4096, 0);
    if (now) pxFlsh();
}

} // namespace

int Edit_Point_Generation(Point_Generation* record) {
    if (!record) return 0;
    constexpr int W = 300, H = 217;
    int x0, y0;
    if (!Open_Sheet_At(point_place, W, H, "Verdichtung", 5, &x0, &y0)) return 0;
    Point_Generation v = *record;
    // The picture in its frame at the right, the divider between the halves.
    Draw_Funny_Area_to_PS(2, x0 + 160, y0 + 32, x0 + W - 10, y0 + H - 42, 0);
    Draw_Funny_Area_to_PS(3, x0 + 150, y0 + 32, x0 + 151, y0 + H - 42, 0);
    const int fix = Add_Switch(x0 + 14, y0 + 40, 5, v.fix_point, "Fixpunkt");
    const int star = Add_Switch(x0 + 14, y0 + 68, 4, v.fix_star, "Fixstern");
    Indexed_Label(x0 + 20, y0 + 120, "r", "i");
    const int ri = Stepped_Field(x0 + 50, y0 + 106, "%5.2f", &v.r_inner, 0.1, 0.1, 3.0);
    Indexed_Label(x0 + 20, y0 + 146, "r", "a");
    const int ra = Stepped_Field(x0 + 50, y0 + 132, "%5.2f", &v.r_outer, 0.1, 0.1, 3.0);
    Draw_Funny_Text_to_PS(x0 + 128, y0 + 120, "m", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 128, y0 + 146, "m", 4096, 0);
    const int cancel = Sheet_Bottom(x0, y0, W, H, 3, 2, "#POINT_GENEATR");
    // "Fixstern" only at a fix point, the radii only for the star of a fix point.
    auto activity = [&]() {
        Change_Activity_PS(star, v.fix_point ? 1 : -1);
        const int radii = v.fix_point && v.fix_star ? 1 : -1;
        Change_Activity_PS(ri, radii);
        Change_Activity_PS(ra, radii);
    };
    activity();
    Activate_Prop_Sheet();
    {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        for (int slot = 0; slot < 4; ++slot)
            Set_RPC_Color(slot, Nearest_RGB_Color(slot == 1 ? 200 : 0, 0, slot == 2 ? 200 : 0));
        Draw_RPC_File(Dlgkit_Picture("UVALFIX.RPC").c_str(), x0 + dx + 164, y0 + dy + 36);
    }
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(3);
        if (code == 2 || code == 3) break;
        if (code == 5) v.fix_point = Switch_State(fix);
        if (code == 4) v.fix_star = Switch_State(star);
        if (code == 4 || code == 5) activity();
    }
    Keep_Sheet_Place(point_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 2) return 0;
    v.r_inner = Within(v.r_inner, record->r_inner, 0.1, 3.0, "ri", "m");
    v.r_outer = Within(v.r_outer, record->r_outer, 0.1, 3.0, "ra", "m");
    *record = v;
    return 1;
}

int Edit_Reinforcement_Generation(Area_Generation* record) {
    if (!record) return 0;
    constexpr int W = 300, H = 163;
    int x0, y0;
    if (!Open_Sheet_At(reinforcement_place, W, H, "Generierungsoptionen", 3, &x0, &y0)) return 0;
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int on = int(record->second) != 0 ? 1 : 0;
    const int box = Add_Mark_Button(x0 + 14, y0 + 38, 1, 0, Check_Mark_Picture());
    Change_Action_State_PS(box, on);
    Add_Connected_Text_to_Button_of_PS(box, "Fixverst\x84rkung");
    Draw_Reinforcement_Note(x0, y0, on, false);
    const int cancel = Sheet_Bottom(x0, y0, W, H, 3, 2, "#VERST_GENEOPS");
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(3);
        if (code == 2 || code == 3) break;
        if (code != 1) continue;
        on = Action_State_of_Button_PS(box) ? 1 : 0;
        Draw_Reinforcement_Note(x0, y0, on, true);
    }
    Keep_Sheet_Place(reinforcement_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 2) return 0;
    record->second = on ? 1.0 : 0.0;
    return 1;
}

int Edit_Position_Generation(Area_Generation* record) {
    if (!record) return 0;
    constexpr int W = 360, H = 206;
    int x0, y0;
    if (!Open_Sheet_At(position_place, W, H, "Generierungsangaben", 2, &x0, &y0)) return 0;
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    double edge = Globals().edge_length, factor = record->factor, direction = record->second;
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 46, "f\x81r Fl\x84" "chenpositionen", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 46, "f\x81r Fl\x84" "chenpositionen", 4096, 0);
    struct Row {
        const char* label[2];
        const char* format;
        const char* unit;
        const char* note[2];
        double* value;
        double lo, hi;
    };
    // The step arrows of all three fields run from 0.05 to 3.0; a typed direction is stored as
    // it was typed (it is an angle, not a factor).
    const Row rows[3] = {
        {{"globale Element-", "kantenl\x84nge in m"}, "%5.3f", "m",
         {"Richtwert f\x81r", "alle Positionen"}, &edge, 0.05, 3.0},
        {{"Faktor f\x81r Netzdichte", nullptr}, "%5.2f", "-",
         {"> 1 : vergr\x94" "bern", "< 1 : verdichten"}, &factor, 0.05, 3.0},
        {{"Generierungsrichtung", nullptr}, "%5.2f", "\xF8",
         {"> 0 : im Uhrzeigersinn", "= 0 : parallel X-Y"}, &direction, 0.05, 3.0}};
    // Across the sheet's 360 pixels: the labels from 8 (in the narrow face where the standard
    // one would reach the field), the field of five characters with its arrows from 138, the
    // unit, the notes of up to 22 narrow letters from 222.
    constexpr int label_x = 8, field_x = 138, unit_x = field_x + 74, note_x = unit_x + 10;
    auto label = [&](int y, const char* text) {
        const int font = Fitting_RFont(0, text, field_x - label_x - 6);
        Draw_Funny_Text_to_PS(x0 + label_x, y, text, 0x1000 | font, 0);
    };
    for (int k = 0; k < 3; ++k) {
        const Row& r = rows[k];
        const int y = y0 + 62 + 36 * k;
        if (r.label[1]) {
            label(y + 8, r.label[0]);
            label(y + 21, r.label[1]);
        } else {
            label(y + 14, r.label[0]);
        }
        Stepped_Field(x0 + field_x, y, r.format, r.value, r.lo, 0.05, r.hi);
        Draw_Funny_Text_to_PS(x0 + unit_x, y + 14, r.unit, 4096, 0);
        Draw_Funny_Text_to_PS(x0 + note_x, y + 8, r.note[0], 4098, 0);
        Draw_Funny_Text_to_PS(x0 + note_x, y + 20, r.note[1], 4098, 0);
    }
    const int cancel = Sheet_Bottom(x0, y0, W, H, 2, 1, "#AREA_GENEATR");
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code = 0;
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    Keep_Sheet_Place(position_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return 0;
    Globals().edge_length = Within(edge, Globals().edge_length, rows[0].lo, rows[0].hi,
                                   "globale Elementkantenl\x84nge", "m");
    record->factor = Within(factor, record->factor, rows[1].lo, rows[1].hi, "Faktor f\x81r Netzdichte", "");
    record->second = direction;
    return 1;
}

// ---- The line's block in the property view ----

void Draw_Line_Mesh_Density(int area, int* y, const Line_Generation* record) {
    if (!y) return;
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    *y += 25;
    Add_Text_to_View_Area(area, 10, *y, "N E T Z V E R D I C H T U N G S V O R G A B E N", 4098,
                          red, 0);
    Add_Line_to_View_Area(area, 10, *y + 6, 290, *y + 6, red);
    *y += 21;
    char text[64];
    const char* line = "- keine -";
    if (record && record->fix_line && record->refine) {
        std::snprintf(text, sizeof text, "gew\x84hlte Elementkantenl\x84nge: %.3f m",
                      record->edge_length);
        line = text;
    } else if (record && record->fix_line) {
        line = "explizite Fixlinie ohne Verdichtungsvorgaben";
    }
    Add_Text_to_View_Area(area, 10, *y, line, 4096, black, 0);
}
