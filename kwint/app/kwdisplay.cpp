#include "kwint/app/kwdisplay.h"

#include <algorithm>
#include <new>
#include <cstring>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwframedisp.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Display_Settings settings = Display_Defaults();
int back_steps = 0, forward_steps = 0;

// ---- The display sheet ----------------------------------------------------------------------

constexpr int Sheet_W = 496, Sheet_H = 380;
constexpr int Code_Ok = 8, Code_Break = 9, Code_Area = 10;
Sheet_Place display_place;

struct Choice {
    int value;
    const char* text;
};
const Choice point_symbols[] = {{0, "kein"},           {1, "Punktnummer"},
                                {6, "Bezeichnung"},    {2, "Nummer+Bezeichnung"},
                                {3, "Lagersymbol"},    {4, "rst-Systeme"},
                                {5, "Koordinaten"}};
const Choice line_symbols[] = {{0, "kein"},
                               {1, "Liniennummer"},
                               {9, "Bezeichnung"},
                               {2, "Nummer+Bezeichnung"},
                               {3, "Lagersymbol"},
                               {4, "Stabquerschnitt"},
                               {5, "lmn-Stabsystem"},
                               {6, "Stabzugnummer"},
                               {7, "Lagerbanknummer"},
                               {8, "Scharniere und Schlitze"}};
const Choice position_symbols[] = {{0, "kein"},          {1, "Positionsnummer"},
                                   {6, "Bezeichnung"},   {2, "Nummer+Bezeichnung"},
                                   {3, "Dickenangaben"}, {5, "Bettungszahlen"},
                                   {4, "x-y-System"}};

// The working copy the sheet edits and the activities of its dependent items.
struct Display_Work {
    Display_Settings s;
    int faded = 0;   // the check box "unsichtbare Stäbe blass darstellen"
    int strength = 2;
    int on = 1;      // always active
    int ordinates_active[5] = {};
    int solid_active = 0;
    int factors_active = 0;
    int area = -1;
};

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

int Radio_Group(Display_Work& w, int x, int y, const char* title, int* target, const Choice* c,
                int count) {
    const int black = Black(), dim = Nearest_RGB_Color(140, 140, 140);
    Add_Text_to_View_Area(w.area, x, y, title, 1, black, 0);
    y += 17;
    for (int k = 0; k < count; ++k, y += 15)
        Add_Alternativ_Text_to_View_Area(w.area, x + 8, y, c[k].text, 0, k == 0 ? dim : black,
                                         c[k].value, target, &w.on);
    return y + 8;
}

int Check(Display_Work& w, int x, int y, const char* text, int index, int* active = nullptr) {
    Add_Logical_Text_to_View_Area(w.area, x, y, text, 0, Black(), &w.s.s[index],
                                  active ? active : &w.on);
    return y + 15;
}

void Fill_Display_List(Display_Work& w) {
    const int n = w.area;
    Free_View_Area_Items(n);
    const int black = Black();
    Display_Settings& s = w.s;
    for (int k = 0; k < 5; ++k)
        w.ordinates_active[k] = s.s[Disp_Show_Point_Loads + k] != 0;
    w.solid_active = s.s[Disp_Show_Area_Loads] != 0;
    w.factors_active = s.automatic == 0;
    // The left column: the symbols, their dots (20 pixels left of their texts) inside the area.
    int y = 16;
    y = Radio_Group(w, 14, y, "Symbole an Punkten", &s.s[Disp_Point_Symbols], point_symbols, 7);
    y = Radio_Group(w, 14, y, "Symbole an Linien", &s.s[Disp_Line_Symbols], line_symbols, 10);
    Radio_Group(w, 14, y, "Symbole an Positionen", &s.s[Disp_Position_Symbols], position_symbols,
                7);
    // The right column, close enough to the symbols that its longest check text fits the area.
    const int x = 184;
    y = 16;
    Add_Text_to_View_Area(n, x, y, "Farbliche Markierungen", 1, black, 0);
    y += 17;
    y = Check(w, x + 8, y, "Punktlager", Disp_Mark_Point_Supports);
    y = Check(w, x + 8, y, "Linienlager", Disp_Mark_Line_Supports);
    y = Check(w, x + 8, y, "St\x84" "be", Disp_Mark_Beams); // Stäbe
    y = Check(w, x + 8, y, "Fl\x84" "chen in der Ebenenbearbeitung", Disp_Mark_Plane_Areas);
    y = Check(w, x + 8, y, "Fl\x84" "chenschraffur im Raum", Disp_Area_Hatching);
    y = Check(w, x + 8, y, "r\x84" "umliches Koordinatensystem", Disp_Space_Axes); // räumliches
    y = Check(w, x + 8, y, "Netzgenerierungsoptionen", Disp_Mark_Mesh_Options);
    Add_Text_to_View_Area(n, x + 26, y, "(nur im Ebenenmodus)", 0, black, 0);
    y += 23;
    Add_Text_to_View_Area(n, x, y, "Lastbilder in der Lastfallfolie", 1, black, 0);
    y += 17;
    static const char* const loads[5] = {"Punktlasten", "Linienlasten", "Fl\x84" "chenlastsymbole",
                                         "Zwangsverformungen", "SLW-Stellungen"};
    // The items under a load kind stand far enough right that their tick boxes clear the
    // longest line symbol of the left column.
    for (int k = 0; k < 5; ++k) {
        y = Check(w, x + 8, y, loads[k], Disp_Show_Point_Loads + k);
        y = Check(w, x + 42, y, "mit Ordinatenangaben", Disp_Ordinates_First + k,
                  &w.ordinates_active[k]);
        if (k == 2)
            y = Check(w, x + 42, y, "Fl\x84" "chenlasten plastisch", Disp_Area_Loads_Solid,
                      &w.solid_active);
    }
    y += 8;
    Add_Text_to_View_Area(n, x, y, "Ausw\x84hlbar sind", 1, black, 0); // Auswählbar
    y += 17;
    y = Check(w, x + 8, y, "Punkte", Disp_Select_Points);
    y = Check(w, x + 8, y, "Linien", Disp_Select_Lines);
    y = Check(w, x + 8, y, "Positionen", Disp_Select_Positions);
    y = Check(w, x + 8, y, "Lastbilder", Disp_Select_Load_Images);
    Add_Text_to_View_Area(n, x + 8, y, "nur in der Ebene", 0, black, 0);
    y += 15;
    y = Check(w, x + 26, y, "Verst\x84rkungen", Disp_Select_Reinforcements);
    y = Check(w, x + 26, y, "Aussparungen", Disp_Select_Openings);
    y = Check(w, x + 26, y, "Lastfl\x84" "chen", Disp_Select_Load_Areas);
    y += 8;
    Add_Text_to_View_Area(n, x, y, "Baumansicht", 1, black, 0);
    y += 17;
    y = Check(w, x + 8, y, "Suchanimation", Disp_Tree_Animation);
    y += 8;
    Add_Text_to_View_Area(n, x, y, "Sonstiges", 1, black, 0);
    y += 17;
    if (Control_Point_Edition())
        y = Check(w, x + 8, y, "Kontrollpunktf\x84hnchen", Disp_Control_Point_Flags); // Kontrollpunktfähnchen
    // At the column's edge: the longest text of the column fits the area so.
    Add_Logical_Text_to_View_Area(n, x, y, "unsichtbare St\x84" "be blass darstellen", 0, black,
                                  &w.faded, &w.on);
    y += 15;
    static const char* const strengths[3] = {"schwach", "mittel", "kr\x84" "ftig"};
    for (int k = 0; k < 3; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + 26 + 80 * k, y, strengths[k], 0, black, k + 1,
                                         &w.strength, &w.faded);
    y += 23;
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("visiprops.bmp").c_str(), x, y, x + 60, y + 40, -1);
    y += 48;
    Add_Text_to_View_Area(n, x, y, "Skalierungen", 1, black, 0);
    y += 17;
    Add_Text_to_View_Area(n, x + 8, y, "Randabst\x84nde", 0, black, 0); // Randabstände
    y += 15;
    Add_Text_to_View_Area(n, x + 26, y, "r HOR", 0, black, 0);
    Add_Float_to_View_Area(n, x + 80, y, &s.d[Disp_Margin_Hor], "%4.2f", 0, black, &w.on);
    Add_Text_to_View_Area(n, x + 130, y, "m", 0, black, 0);
    y += 15;
    Add_Text_to_View_Area(n, x + 26, y, "r VER", 0, black, 0);
    Add_Float_to_View_Area(n, x + 80, y, &s.d[Disp_Margin_Ver], "%4.2f", 0, black, &w.on);
    Add_Text_to_View_Area(n, x + 130, y, "m", 0, black, 0);
    y += 19;
    Add_Text_to_View_Area(n, x + 8, y, "Lastskalierungsfaktoren", 0, black, 0);
    y += 15;
    Add_Logical_Text_to_View_Area(n, x + 26, y, "automatisch", 0, black, &s.automatic, &w.on);
    y += 15;
    const struct {
        const char* label;
        int index;
        const char* unit;
    } factors[3] = {{"f E", Disp_Scale_Point_Loads, "m/kN"},
                    {"f L", Disp_Scale_Line_Loads, "m/(kN/m)"},
                    {"f F", Disp_Scale_Area_Loads, "m/(kN/m\xFD)"}}; // m²
    for (const auto& f : factors) {
        Add_Text_to_View_Area(n, x + 26, y, f.label, 0, black, 0);
        Add_Float_to_View_Area(n, x + 80, y, &s.d[f.index], "%6.4f", 0, black, &w.factors_active);
        Add_Text_to_View_Area(n, x + 140, y, f.unit, 0, black, 0);
        y += 15;
    }
}

// What OK does after the settings were taken: kinds no longer selectable leave the selection,
// the camera and the load scales follow, the view is fitted when it is not zoomed.
void Apply_Display_Change(const Display_Settings& s) {
    const bool plane = View_Mode() != 0;
    if (!s.s[Disp_Select_Points]) Deselect_All_Points();
    if (!s.s[Disp_Select_Lines]) Deselect_All_Lines();
    if (!s.s[Disp_Select_Positions] || (!s.s[Disp_Area_Hatching] && !plane)) Deselect_All_Areas();
    if (!s.s[Disp_Select_Load_Images]) Deselect_All_Loads();
    if (!plane) Setup_3D_Camera();
    Calc_Load_Scale_Factors();
    Refit_If_Unzoomed();
    Update_Menu_Status();
    Redraw_View();
}

// ---- The visibility sheet -------------------------------------------------------------------

constexpr int Visi_W = 242, Visi_H = 120;
Sheet_Place visibility_place;

} // namespace

Display_Settings Display_Defaults(void) {
    Display_Settings d{};
    std::fill(std::begin(d.s), std::end(d.s), 1);
    d.s[Disp_Line_Symbols] = 0;
    d.s[Disp_Position_Symbols] = 0;
    for (int k = 0; k < 5; ++k)
        d.s[Disp_Ordinates_First + k] = 0;
    d.s[Disp_Mark_Mesh_Options] = 0;
    d.s[Disp_Faded_Beams] = 2;
    d.automatic = 1;
    d.d[Disp_Margin_Hor] = 2.0, d.d[Disp_Margin_Ver] = 2.0;
    d.d[Disp_Scale_Line_Loads] = 0.1, d.d[Disp_Scale_Point_Loads] = 0.1,
    d.d[Disp_Scale_Area_Loads] = 0.1;
    return d;
}

Display_Settings& Display(void) {
    return settings;
}

void Edit_Display_Properties(void) {
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale)
        Edit_Frame_Display_Props();
    else
        Edit_Display_Props_Sheet();
}

int Run_Display_Sheet(Sheet_Place& place, const Display_Sheet_Frame& frame,
                      const std::function<void(int area)>& fill,
                      const std::function<void(int area)>& area_event) {
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, frame.width, frame.height, "Darstellungseigenschaften", 10, &x0, &y0))
        return 0;
    const int x1 = x0 + frame.width, y1 = y0 + frame.height;
    Set_Windows_Break_Button(Code_Break);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Break, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + frame.width / 2 - 10, y1 - 30, frame.help);
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + frame.area_top, ax1 = x1 - 10, ay1 = y1 - frame.area_bottom;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    if (area >= 0) fill(area);
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Break);
        if (code == Code_Ok || code == Code_Break) break;
        if (code == Code_Area && area >= 0) area_event(area);
    }
    Keep_Sheet_Place(place, x0, y0, frame.width, frame.height);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return code == Code_Ok;
}

void Edit_Display_Props_Sheet(void) {
    Display_Work w;
    w.s = settings;
    w.faded = settings.s[Disp_Faded_Beams] != 0;
    w.strength = settings.s[Disp_Faded_Beams] != 0 ? settings.s[Disp_Faded_Beams] : 2;
    const Display_Sheet_Frame frame{Sheet_W, Sheet_H, "VisiState", 39, 46};
    const auto fill = [&](int area) {
        w.area = area;
        Fill_Display_List(w);
    };
    // The list anew after a change: switches decide over the activity of the items under them.
    const auto changed = [&](int area) {
        if (!Run_View_Area(area)) return;
        Fill_Display_List(w);
        Activate_View_Area(area);
    };
    if (!Run_Display_Sheet(display_place, frame, fill, changed)) return;
    w.s.s[Disp_Faded_Beams] = w.faded ? w.strength : 0;
    settings = w.s;
    Apply_Display_Change(settings);
}

void Ask_Normal_Display_Mode(void) {
    static const int kinds[] = {3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 24};
    bool hidden = false;
    for (int k : kinds)
        hidden |= settings.s[k] == 0;
    if (!hidden) return;
    Init_Message();
    Fill_Message("Einige Objekte sind als 'nicht sichtbar'");
    Fill_Message("bzw. 'nicht ausw\x84hlbar' definiert!"); // auswählbar
    Fill_Message("");
    Fill_Message("Soll auf den normalen Darstellungsmodus");
    Fill_Message("zur\x81" "ckgeschaltet werden?"); // zurückgeschaltet
    if (!Answer_is_Yes(1)) return;
    for (int k : kinds)
        settings.s[k] = 1;
    Redraw_View();
}

int Write_Visiprops(FILE* file) {
    const Display_Settings& d = settings;
    std::fprintf(file, "\nVISIPROPS\n");
    for (int g = 0; g < 8; ++g) {
        std::fprintf(file, " %d %d %d", d.s[3 * g], d.s[3 * g + 1], d.s[3 * g + 2]);
        if (g == 3 || g == 7) std::fprintf(file, "\n");
    }
    std::fprintf(file, " 1\n");
    std::fprintf(file, " %d %d %d", d.s[24], d.s[25], d.automatic);
    std::fprintf(file, " %.2f %.2f %.4f %.4f", d.d[0], d.d[1], d.d[2], d.d[3]);
    std::fprintf(file, " 1\n");
    std::fprintf(file, " %d %f %d", d.s[26], d.d[4], d.s[27]);
    std::fprintf(file, " 1\n");
    std::fprintf(file, " %d %d", d.s[28], d.s[29]);
    std::fprintf(file, " 1 %d 0\n", d.s[30]);
    return std::ferror(file) ? 0 : 1;
}

int Read_Visiprops(FILE* file) {
    if (!Find_Key_Line("VISIPROPS", file, nullptr)) return 0;
    Display_Settings d = settings;
    // A group is read whole or not at all: a damaged group keeps the values before it.
    auto more = [&] {
        int flag = 0;
        return std::fscanf(file, "%d", &flag) == 1 && flag == 1;
    };
    int s[24];
    for (int k = 0; k < 24; ++k)
        if (std::fscanf(file, "%d", &s[k]) != 1) return 1;
    std::copy(s, s + 24, d.s);
    settings = d;
    if (!more()) return 1;
    int a, b, x;
    double d0, d1, d2, d3;
    if (std::fscanf(file, "%d%d%d", &a, &b, &x) != 3 ||
        std::fscanf(file, "%lf%lf%lf%lf", &d0, &d1, &d2, &d3) != 4)
        return 1;
    d.s[24] = a, d.s[25] = b, d.automatic = x;
    d.d[0] = d0, d.d[1] = d1, d.d[2] = d2, d.d[3] = d3;
    settings = d;
    if (!more()) return 1;
    double d4;
    if (std::fscanf(file, "%d%lf%d", &a, &d4, &b) != 3) return 1;
    d.s[26] = a, d.d[4] = d4, d.s[27] = b;
    settings = d;
    if (!more()) return 1;
    if (std::fscanf(file, "%d%d", &a, &b) != 2) return 1;
    d.s[28] = a, d.s[29] = b;
    settings = d;
    if (!more()) return 1;
    if (std::fscanf(file, "%d%d", &a, &b) != 2) return 1;
    d.s[30] = a;
    settings = d;
    return 1;
}

uint32_t Next_Visibility_Word(uint32_t word, int code, int selected) {
    const bool visible = (word & Visibility_Visible) != 0;
    bool now = visible;
    switch (code) {
    case 1:
        now = selected != 0;
        break;
    case 2:
        now = visible && !selected;
        break;
    case 3:
        now = !visible;
        break;
    case 4:
        now = true;
        break;
    case 5:
        return word >> 1;
    case 6:
        return word << 1;
    default:
        return word;
    }
    // The states from bit 16 on move up by one (the oldest is lost); bits 0 .. 15 stay.
    const uint32_t history = (word & 0xFFFF0000u) << 1;
    return history | (word & 0xFFFFu) | (now ? Visibility_Visible : 0u);
}

int Visibility_Back_Steps(void) {
    return back_steps;
}
int Visibility_Forward_Steps(void) {
    return forward_steps;
}
void ReSet_Visibillity_of_Objects(void) {
    back_steps = forward_steps = 0;
}

void Run_Visibility_Step(int code) {
    if (code < 1 || code > 6) return;
    if (code == 5 && back_steps <= 0) return;
    if (code == 6 && forward_steps <= 0) return;
    Apply_Visibility_Step(code);
    if (code == 5) {
        --back_steps, ++forward_steps;
    } else if (code == 6) {
        ++back_steps, --forward_steps;
    } else {
        ++back_steps;
    }
    back_steps = std::clamp(back_steps, 0, 15);
    forward_steps = std::clamp(forward_steps, 0, 15);
    if (code != 4) Deselect_All();
    if (View_Mode() == 0) {
        Setup_3D_Camera();
        Center_Camera_Target();
        Fit_View_Scale();
    }
    Redraw_View();
}

void Edit_Visibility_State(void) {
    const int L = Count_Selected_Lines();
    int x0, y0;
    if (!Open_Sheet_At(visibility_place, Visi_W, Visi_H, "Sichtbarkeitsstatus", 9, &x0, &y0,
                       NPIXEL_X - 256 + Visi_W / 2, 390 + Visi_H / 2))
        return;
    Set_Windows_Break_Button(9);
    static const char* const tips[6] = {
        "alle nicht\nausgew\x84hlten St\x84" "be\nunsichtbar schalten",
        "alle ausgew\x84hlten\nSt\x84" "be unsichtbar schalten",
        "Sichtbarkeit\ninvertieren",
        "alle St\x84" "be\nsichtbar\nschalten",
        "definierter\nSichtbarkeitsstatus\nr\x81" "ckw\x84rts",
        "definierter\nSichtbarkeitsstatus\nvorw\x84rts"};
    const int active[6] = {L > 0 ? 1 : -1, L > 0 ? 1 : -1, 1, 1, back_steps > 0 ? 1 : -1,
                           forward_steps > 0 ? 1 : -1};
    static const PSButtonImage face{32, 30, 0, nullptr};
    for (int k = 0; k < 6; ++k) {
        const int h = Add_Single_Button_to_PS(x0 + 10 + 37 * k, y0 + 50, k + 1, active[k], 0,
                                              &face, 0);
        Set_Comment_to_Button_PS(h, tips[k]);
    }
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB(Dlgkit_Picture("visibility.bmp").c_str(), x0 + dx + 10, y0 + dy + 50,
                         x0 + dx + 231, y0 + dy + 79, 201, -1, 192, 192, 192);
    pxFlsh();
    int code = 0;
    do
        code = Next_Sheet_Code(9);
    while (code < 1 || code > 9 || (code > 6 && code != 9));
    Keep_Sheet_Place(visibility_place, x0, y0, Visi_W, Visi_H);
    Undefine_Prop_Sheet();
    if (code != 9) Run_Visibility_Step(code);
}

void Write_Selection_Displacements(FILE* file, int count, void* const* members) {
    for (int k = 0; k < count; ++k) {
        std::fprintf(file, " %d", Get_Displacement_Index(members ? members[k] : nullptr));
        if (k > 0 && k % 20 == 0) std::fprintf(file, "\n");
    }
    std::fprintf(file, "\n");
}

void** Read_Selection_Displacements(FILE* file, int count) {
    if (count <= 0) return nullptr;
    void** members = new (std::nothrow) void*[size_t(count)];
    if (!members) return nullptr;
    for (int k = 0; k < count; ++k) {
        int index = -1;
        members[k] = std::fscanf(file, "%d", &index) == 1 ? Get_Displacement_By_Index(index)
                                                          : nullptr;
    }
    return members;
}
