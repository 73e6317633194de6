#include "kwint/geometry/kwpolyline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgbox.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwplanelcs.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr double Pi = 3.141592653589, Deg = 0.017453292519;

Polyline_State state;
Sheet_Place start_place, angle_place;
int saved_screen = 0;
int field_a = 0, field_b = 0, options_button = 0, help_button = 0, end_button = 0;
// The main-menu buttons made inactive while the panel is open, with their activities before.
std::vector<std::pair<int, int>> disabled_buttons;

bool Plane_Mode() {
    return View_Mode() == 2;
}

void Draw_Mode_Picture() {
    int x0, y0, x1, y1;
    Polyline_Panel_Rect(&x0, &y0, &x1, &y1);
    pxFgc(GetQRNColor(-1));
    pxRect(x0 + 2, y0 + 2, x1 - 2, y0 + 60);
    const std::string file = Dlgkit_Picture(state.mode ? "poly_al.bmp" : "poly_xy.bmp");
    pxDrawTransparentDIB(file.c_str(), x0 + 2, y0 + 2, x1 - 2, y0 + 60, 0, 0, 255, 0, 255);
}

} // namespace

Polyline_State& Polyline(void) {
    return state;
}

void Polyline_Panel_Rect(int* x0, int* y0, int* x1, int* y1) {
    *x0 = NPIXEL_X - 106, *x1 = NPIXEL_X - 2;
    *y0 = 44, *y1 = std::min(523, NPIXEL_Y - 28);
}

void Polyline_Segment(double a, double b, double* dx, double* dy) {
    double x = a, y = b;
    if (state.mode == 1) {
        const double phi = b * Pi / 180;
        x = a * std::cos(phi), y = a * std::sin(phi);
    }
    *dx = state.cos_a * x - state.sin_a * y;
    *dy = state.sin_a * x + state.cos_a * y;
}

int Add_Polyline_Segment(double a, double b) {
    double dx, dy;
    Polyline_Segment(a, b, &dx, &dy);
    if (std::fabs(dx) < 0.02 && std::fabs(dy) < 0.02) {
        Message_Box({"Die eingegebene Linie ist zu klein", "Die Angaben werden ignoriert!"});
        return 0;
    }
    double x, y, z;
    Get_Point_View_Coords(state.end, &x, &y, &z);
    // A chain of at least two lines that comes back to its start point within the point
    // tolerance of the clean-up closes onto it: the outline is one closed chain, whose last
    // line ends where the first began.
    if (state.lines >= 2 && state.start && state.end != state.start) {
        double sx, sy, sz;
        Get_Point_View_Coords(state.start, &sx, &sy, &sz);
        if (std::hypot(x + dx - sx, y + dy - sy) <= Polyline_Close_Tolerance()) {
            Model_Line* l = Create_Line_Between_Points(state.end, state.start);
            Draw_Line(l, 0);
            ++state.lines;
            state.made_points.push_back(0);
            state.end = state.start;
            Show_Message_Line("Der Linienzug ist geschlossen.");
            return 2;
        }
    }
    Model_Point* p = Create_Plane_Point(x + dx, y + dy);
    Model_Line* l = Create_Line_Between_Points(state.end, p);
    Draw_Line(l, 0);
    ++state.lines;
    state.made_points.push_back(1);
    state.end = p;
    Grow_Plane_View_Range();
    return 1;
}

double Polyline_Close_Tolerance(void) {
    return std::max(Globals().cleanup_snap * 0.01, 0.001);
}

// ---- The option menu ----

int Edit_Polyline_Angle(int, int) {
    constexpr int W = 204, H = 140;
    int x0, y0;
    if (!Open_Sheet_At(angle_place, W, H, "Drehwinkel", 2, &x0, &y0)) return 0;
    Set_Windows_Break_Button(2);
    double a = state.angle;
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 44, "im Uhrzeigersinn positiv", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 74, "\xBA =", 0, 0);
    const int f = Add_Float_to_PS(x0 + 40, y0 + 60, 8, "%8.4f", 1, 0, &a);
    Add_SingleStep_to_Float(f, -360, 5, 360);
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 74, "\xF8", 0, 0);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#POLYLINE_ANGLE");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 0;
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    Keep_Sheet_Place(angle_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code == 1) {
        state.angle = a;
        state.cos_a = std::cos(a * Deg), state.sin_a = std::sin(a * Deg);
    }
    return 0;
}

int Switch_Polyline_Mode(int, int) {
    state.mode = state.mode ? 0 : 1;
    if (state.panel) {
        Draw_Mode_Picture();
        pxFlsh();
    }
    return 0;
}

int Undo_Last_Polyline_Line(int, int) {
    if (state.lines == 0) {
        Message_Box({"Es existiert keine", "Linie im Linienzug!"});
        return 0;
    }
    // Each step of the loop appended one line and, unless it closed the chain onto its start
    // point, one point; the end goes back to where the line began.
    const bool made_point = state.made_points.empty() || state.made_points.back();
    if (!state.made_points.empty()) state.made_points.pop_back();
    const Model_Line* last_line = Last_Line();
    Model_Point* back = last_line ? last_line->start : nullptr;
    Delete_Last_Line();
    if (made_point) Delete_Last_Point();
    --state.lines;
    state.end = state.lines && back ? back : state.start;
    Redraw_Plane_View();
    return 0;
}

// ---- The panel ----

void Open_Polyline_Panel(void) {
    // The main menu's buttons are not used meanwhile.
    disabled_buttons.clear();
    for (int column = 0; column < 3; ++column)
        for (int code : Main_Menu_Column(column)) {
            disabled_buttons.emplace_back(code, Main_Menu_Button_Activity(code));
            Set_Button_Activity(code, -1);
        }
    int x0, y0, x1, y1;
    Polyline_Panel_Rect(&x0, &y0, &x1, &y1);
    const int buf = pxBuff(-1);
    saved_screen = Save_Screen_Rectangle(x0, y0, x1, y1);
    pxBuff(buf);
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, nullptr, 5, 0)) return;
    field_a = Add_Float_to_PS(x0 + 30, y0 + 70, 7, "%7.3f", 1, 0, &state.value[0]);
    field_b = Add_Float_to_PS(x0 + 30, y0 + 94, 7, "%7.3f", 1, 0, &state.value[1]);
    static const PSButtonImage face{26, 22, 0, nullptr};
    options_button = Add_Single_Button_to_PS(x0 + 4, y0 + 246, 1, 1, 0, &face, 0);
    help_button = Add_Single_Button_to_PS(x0 + 36, y0 + 246, 2, 1, 0, &face, 0);
    end_button = Add_Single_Button_to_PS(x0 + 68, y0 + 246, 3, 1, 0, &face, 0);
    Set_Comment_to_Button_PS(options_button, "optionale\nEinstellungen");
    Set_Comment_to_Button_PS(help_button, "Hilfe zum\nLinienzugmodus");
    Set_Comment_to_Button_PS(end_button, "Linienzugmodus\nbeenden");
    plat::Name_Button_PS(options_button, "optionale Einstellungen");
    plat::Name_Button_PS(help_button, "Hilfe zum Linienzugmodus");
    plat::Name_Button_PS(end_button, "Linienzugmodus beenden");
    Activate_Prop_Sheet();
    Draw_Mode_Picture();
    const Picture_Face faces[3] = {{options_button, x0 + 4, y0 + 246, 0, 1},
                                   {help_button, x0 + 36, y0 + 246, 1, 1},
                                   {end_button, x0 + 68, y0 + 246, 2, 1}};
    Faces_From_Picture("polybuts.bmp", 32, 26, 22, faces, 3);
    Pop_RFont(0);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxText(x0 + 6, y0 + 84, "\xA3x", -1);
    pxText(x0 + 6, y0 + 108, "\xA3y", -1);
    Push_RFont();
    // The note in bold (drawn twice, one pixel apart) inside the panel: in the face its longest
    // line fits.
    static const char* const note[5] = {"Das Programm", "befindet sich", "im Polygonzug-", "erzeugungs-",
                                        "modus."};
    Pop_RFont(Fitting_RFont(0, note[2], x1 - 3 - (x0 + 9)));
    int y = y0 + 140;
    for (const char* l : note) {
        pxText(x0 + 8, y, l, -1);
        pxText(x0 + 9, y, l, -1);
        y += 14;
    }
    Push_RFont();
    state.panel = 1;
    pxFlsh();
}

void Close_Polyline_Panel(void) {
    if (!state.panel) return;
    Undefine_Prop_Sheet();
    if (saved_screen) {
        const int buf = pxBuff(-1);
        Restore_Screen_Rectangle(saved_screen);
        pxBuff(buf);
        saved_screen = 0;
    }
    state.panel = 0;
    for (auto [code, activity] : disabled_buttons)
        Set_Button_Activity(code, activity);
    disabled_buttons.clear();
    pxFlsh();
}

// ---- The loop ----

void Run_Polyline_Mode(Model_Point* start) {
    if (!start) return;
    state.mode = 0, state.angle = 0, state.cos_a = 1, state.sin_a = 0;
    while (hitkey() != -1)
        getkey();
    state.end = state.start = start;
    Draw_Point(start, 0);
    state.lines = 0;
    state.made_points.clear();
    Open_Polyline_Panel();
    Push_Viewport(Viewport_Screen);
    static QRNMenuEntry entries[3] = {
        {"Koordinatensystem drehen", 0, 0, "_ROTATE_POLYCOORSYS", 0, Edit_Polyline_Angle},
        {"Linienzugmodus umschalten", 0, 0, "_SWITCH_POLYMODE", 0, Switch_Polyline_Mode},
        {"letzte Linie zur\x81" "ck", 0, 0, "_UNDO_LASTPOLYLINE", 0, Undo_Last_Polyline_Line}};
    static const QRNMenu menu{3, 0, 0, 0, 0, entries};
    for (bool done = false; !done;) {
        if (plat::Input_Exhausted()) break; // headless: nobody is there to end it
        int answer = Quick_Edit_Prop_Sheet(field_a);
        if (!M_LEFT && !M_RIGHT && answer != -1) answer = Quick_Edit_Prop_Sheet(field_b);
        if (M_LEFT || M_RIGHT) {
            const int button = Quick_Check_Prop_Sheet();
            Wait_For_Button_Release();
            if (button == options_button) {
                Menue_Manager(&menu);
            } else if (button == help_button) {
                Helpview("#POLYLINE_ANGLE");
            } else if (button == end_button) {
                done = true;
            }
            continue;
        }
        if (answer == 1) Add_Polyline_Segment(state.value[0], state.value[1]);
    }
    Close_Polyline_Panel();
    Pop_Viewport();
    if (state.lines == 0) Discard_Undo_State();
    // The tree lists the new points and lines from the redraw on, where they can be ticked.
    if (state.lines > 0) Model_Tree_Changed();
    Redraw_Plane_View();
}

// ---- Picking a point ----

Model_Point* Pick_Existing_Point(void) {
    int x0, y0, x1, y1;
    Get_Drawing_Area(&x0, &y0, &x1, &y1);
    SetCrossCursorRectangle(x0, y0, x1, y1);
    SetCrossCursorColor(10);
    SetCrossCursorActivity(1);
    Pop_Mouse_Move_Restriction(x0, y0, x1, y1);
    Show_Message_Line("Bitte existierenden Punkt ausw\x84hlen");
    Model_Point* found = nullptr;
    for (;;) {
        const int left = M_LEFT;
        if (Get_Mouse_Event()) {
            if (!M_LEFT || left) continue;
            found = Find_Point_Near_Pixel(M_XPOS, M_YPOS);
            Wait_For_Button_Release();
            if (found) break;
            SetCrossCursorActivity(0);
            Init_Message();
            Fill_Message("Kein Punkt getroffen!");
            Fill_Message("Nochmal versuchen?");
            if (!Answer_is_Yes(1)) break;
            SetCrossCursorActivity(1);
            continue;
        }
        if (hitkey() == 27) {
            getkey();
            break;
        }
        if (plat::Input_Mouse_Exhausted()) break; // headless: nobody is there to click
        QRNSleep(5);
    }
    Clear_Message_Line();
    SetCrossCursorActivity(0);
    Push_Mouse_Move_Restriction();
    return found;
}

// ---- The command ----

void Create_Polyline(void) {
    if (!Plane_Mode()) return;
    constexpr int W = 185, H = 198;
    int x0, y0;
    if (!Open_Sheet_At(start_place, W, H, "Linienzug", 3, &x0, &y0)) return;
    Set_Windows_Break_Button(3);
    double xa = 0, ya = 0;
    // Texts wider than their room in the 8-pixel cells stand in the next narrower face: the
    // heading inside the sheet, "manuell auswählen" before its button.
    const char* const heading = "Startpunkt des Linienzuges";
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 44, heading, Fitting_RFont(0, heading, W - 20), 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 74, "xa", 0, 0);
    Add_Float_to_PS(x0 + 40, y0 + 60, 9, "%9.3f", 1, 0, &xa);
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 74, "[m]", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 98, "ya", 0, 0);
    Add_Float_to_PS(x0 + 40, y0 + 84, 9, "%9.3f", 1, 0, &ya);
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 98, "[m]", 0, 0);
    const int more = Add_Single_Button_to_PS(x0 + 140, y0 + 116, 1, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    Add_Connected_Text_to_Button_of_PS(more, "");
    const char* const manual = "manuell ausw\x84hlen";
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 130, manual, Fitting_RFont(0, manual, 140 - 10 - 4), 0);
    plat::Name_Button_PS(more, "manuell ausw\x84hlen");
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 3, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#STARTPOINT_POLYLINE");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 0;
    do
        code = Next_Sheet_Code(3);
    while (code < 1 || code > 3);
    Keep_Sheet_Place(start_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    Model_Point* start = nullptr;
    if (code == 1) {
        start = Pick_Existing_Point();
        if (!start) return;
        Save_Current_Data_to_Undo("Linienzug erzeugen");
    } else if (code == 2) {
        Save_Current_Data_to_Undo("Linienzug erzeugen");
        start = Create_Plane_Point(xa, ya);
        Draw_Point(start, 0);
    } else {
        return;
    }
    Run_Polyline_Mode(start);
}
