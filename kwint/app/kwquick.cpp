// The quick-start manager and the run control.
#include "kwint/app/kwquick.h"

#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/errfile.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwcheck.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/toollaunch.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

int tracked = -1;         // process id of the last tracked start; -1 none
int checker_pending = 0;  // a tracked start of the plate classes waits for the status checker
int last_choice = 0;      // the item chosen last; 0 none or cancelled
int frames_highlight = 0; // the item highlighted last in the frame and shell menu
int frames_no_error_file = 0;
int caption_colour = -1, caption_grey = -1;

std::string Id() {
    return Component_Identifier();
}

bool Exists(const std::string& suffix) {
    return plat::File_Exists(Id() + suffix);
}

// ---- Starting programs ----

std::string Program_For(const char* name) {
    if (name[0] == '\\') return std::string(CurOb_Programpath()) + name;
    return std::string(Program_Path()) + "\\" + name;
}

void Start_Failed_Message(const std::string& path) {
    Init_Message();
    Set_Message_Title("Quick-Start-Manager");
    Fill_Message("Das Programm");
    Fill_Message(("\"" + path + "\"").c_str());
    Fill_Message("kann nicht gestartet werden!");
    Draw_Message();
}

// A tracked start with the component identifier as the only argument.
int Start_With_Identifier(const std::string& path, int pending) {
    const std::string id = Id();
    const char* argv[] = {path.c_str(), id.c_str(), nullptr};
    return Start_Tracked_Program(path.c_str(), argv, pending);
}

// ---- The picture menu of the plate classes ----

struct Quick_Start_Button {
    int x1, y1, x2, y2;
    int handle;
    int code;
    int enabled;
    char comment[51];
};

Quick_Start_Button buttons[10] = {
    {10, 52, 65, 91, 0, 1, 1, "Gesamtrechenlauf starten"},
    {17, 113, 66, 147, 0, 2, 1, "Netz generieren"},
    {71, 113, 120, 147, 0, 3, 1, "Verformungen und Schnittgr\x94\xE1" "en berechnen"},
    {125, 113, 173, 147, 0, 4, 1, "Bemessung durchf\x81hren"},
    {178, 113, 224, 147, 0, 5, 1, "Arbeitsdateien l\x94schen"},
    {13, 181, 68, 224, 0, 6, 1, "Ergebnisse visualisieren"},
    {72, 181, 120, 224, 0, 7, 1, "drucken"},
    {124, 181, 175, 224, 0, 8, 1, "Pl\x84ne bearbeiten"},
    {179, 181, 224, 224, 0, 9, 1, "Fehlermeldungen und Warnungen"},
    {217, 5, 233, 20, 0, 10, 1, "abbrechen"},
};

int menu_x = 0, menu_y = 0; // the picture's origin on the screen (sheet corner + 3)

// Redraws a button from one of the picture's four variants: 0 normal, 1 disabled, 2
// highlighted, 3 pressed.
void Draw_Button(const Quick_Start_Button& b, int variant) {
    pxDrawPartialTransparentDIB(Dlgkit_Picture("Quickstart.bmp").c_str(), 240 * variant + b.x1,
                                b.y1, 240 * variant + b.x2, b.y2, menu_x + b.x1, menu_y + b.y1,
                                menu_x + b.x2, menu_y + b.y2, 201, -1, 192, 192, 192);
    pxFlsh();
}

void Update_Quick_Start_Buttons() {
    Run_State state;
    Detect_Run_State(&state);
    for (Quick_Start_Button& b : buttons) {
        const int on = state.enabled[b.code];
        if (on == b.enabled) continue;
        b.enabled = on;
        Draw_Button(b, on ? 0 : 1);
    }
}

Quick_Start_Button* Button_Of(int code) {
    for (Quick_Start_Button& b : buttons)
        if (b.code == code) return &b;
    return nullptr;
}

bool Inside(const Quick_Start_Button& b, int x, int y) {
    return x >= menu_x + b.x1 && x <= menu_x + b.x2 && y >= menu_y + b.y1 && y <= menu_y + b.y2;
}

void Wait_Left_Release() {
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            QRNSleep(5);
        }
    }
}

int Track_Quick_Start_Button(int code) {
    Quick_Start_Button* b = Button_Of(code);
    if (!b || !b->enabled) return 0;
    Draw_Button(*b, 2);
    int rested = 0, last_x = M_XPOS, last_y = M_YPOS;
    bool shown = false, pressed = M_LEFT != 0;
    QRNMessage message;
    while (!pressed && Inside(*b, M_XPOS, M_YPOS)) {
        InitQRNMessage(&message, 100);
        const int got = GetQRNMessage(QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOWN | QRN_EV_LEFT_UP |
                                          QRN_EV_TIMEOUT,
                                      &message);
        if (got == 0 && plat::Input_Exhausted()) break;
        if (M_XPOS == last_x && M_YPOS == last_y) {
            if (++rested > 1 && !shown) Show_Tooltip(b->comment, 1), shown = true;
        } else {
            rested = 0, last_x = M_XPOS, last_y = M_YPOS;
            if (shown) Show_Tooltip(b->comment, 0), shown = false;
        }
        pressed = M_LEFT != 0;
    }
    if (shown) Show_Tooltip(b->comment, 0);
    if (pressed) Draw_Button(*b, 3);
    const int result = pressed ? b->code : 0;
    Wait_Left_Release();
    Draw_Button(*b, 0);
    return result;
}

int Quick_Start_Picture_Menu() {
    const int x0 = 1, y0 = NPIXEL_Y - 241, x1 = 247, y1 = NPIXEL_Y - 2;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, nullptr, 11, 1)) return Quick_Cancel;
    Set_ClickOutsideEvent_to_PS(Quick_Cancel);
    Set_Windows_Break_Button(Quick_Cancel);
    menu_x = x0 + 3, menu_y = y0 + 3;
    for (Quick_Start_Button& b : buttons) {
        b.enabled = 1;
        b.handle = Add_Escape_Area_to_PS(menu_x + b.x1, menu_y + b.y1, menu_x + b.x2,
                                         menu_y + b.y2, 1, b.code);
        Set_Escape_Area_to_MouseMoveEvent(b.handle);
        plat::Name_Button_PS(b.handle, b.comment); // a script clicks the picture's buttons by name
    }
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("Quickstart.bmp").c_str(), menu_x, menu_y, menu_x + 239,
                         y1 - 3, 201, -1, 192, 192, 192);
    Update_Quick_Start_Buttons();
    pxFlsh();
    int result = 0;
    while (!result) {
        const int code = Edit_Prop_Sheet();
        if (code == 0 && plat::Input_Exhausted()) {
            result = Quick_Cancel;
            break;
        }
        if (code == Quick_Cancel && !Inside(buttons[9], M_XPOS, M_YPOS)) {
            result = Quick_Cancel; // a click outside the sheet
            break;
        }
        if (code >= 1 && code < 11) result = Track_Quick_Start_Button(code);
    }
    Undefine_Prop_Sheet();
    return result;
}

// ---- The button sheet (with the line-spring feature) ----

int Quick_Start_Sheet() {
    const int x0 = 1, y0 = NPIXEL_Y - 271, x1 = 310, y1 = NPIXEL_Y - 2;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Programme direkt starten", 11, 1))
        return Quick_Cancel;
    Set_ClickOutsideEvent_to_PS(Quick_Cancel);
    Set_Windows_Break_Button(Quick_Cancel);
    const int ax0 = x0 + 6, ay0 = y0 + 36, ax1 = x1 - 6, ay1 = y1 - 6;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 1));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    Run_State state;
    Detect_Run_State(&state);
    int result = 0;
    if (area >= 0) {
        Set_View_Area_Colour(area, Nearest_RGB_Color(255, 255, 255));
        Add_Bitmap_to_View_Area(area, Dlgkit_Picture("qstartpic.bmp").c_str(), 0, 0, 300, 158, 0);
        const std::string strip = Dlgkit_Picture("qstartbuts.bmp");
        const struct {
            int value;
            const char* label;
            int x, y, w, h, row;
        } items[11] = {
            {1, "Gesamtrechenlauf starten", 12, 7, 86, 65, 0},
            {9, "Fehlermeldungen\nund Warnungen", 103, 16, 54, 56, 66},
            {2, "Netz generieren", 15, 106, 65, 41, 123},
            {3, "Verformungen und\nSchnittgr\x94\xE1" "en berechnen", 83, 106, 65, 41, 165},
            {4, "Bemessung durchf\x81hren", 151, 106, 65, 41, 207},
            {5, "Arbeitsdaten l\x94schen", 219, 106, 65, 41, 249},
            {6, "Ergebnisse visualisieren", 8, 167, 72, 52, 291},
            {7, "drucken", 85, 163, 55, 62, 344},
            {8, "Pl\x84ne bearbeiten", 143, 163, 62, 62, 407},
            {11, "Isok\x94rbe ausw\x84hlen", 207, 168, 83, 55, 470},
            {10, "abbrechen", 271, 6, 22, 23, 526},
        };
        for (const auto& it : items)
            Add_Bitmap_Button_to_View_Area(area, it.x, it.y, it.w, it.h, strip.c_str(), it.row,
                                           Nearest_RGB_Color(192, 192, 192), 18, it.label,
                                           it.value, &result, &state.enabled[it.value]);
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    while (!result) {
        const int code = Next_Sheet_Code(Quick_Cancel);
        if (code == Quick_Cancel) {
            result = Quick_Cancel;
            break;
        }
        if (code == 1 && area >= 0) Run_View_Area(area);
    }
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

// ---- The refusal ----

const char* Item_Name(int code, bool frames) {
    if (frames) {
        switch (code) {
        case 1:
            return "Durchf\x81hrung der Berechnung";
        case 2:
            return "Ergebnisse am Bildschirm visualisieren";
        case 3:
            return "Druckmanagement";
        case 4:
            return "Fehlermeldungen und Warnungen anzeigen";
        default:
            return nullptr;
        }
    }
    switch (code) {
    case 1:
        return "Durchf\x81hrung der Berechnung (komplett)";
    case 2:
        return "Netzgenerierung durchf\x81hren";
    case 3:
        return "Verformungen und Schnittgr\x94\xE1"
               "en berechnen";
    case 4:
        return "Systembemessung durchf\x81hren";
    case 5:
        return "Arbeitsdaten l\x94schen";
    case 6:
        return "Ergebnisse am Bildschirm visualisieren";
    case 7:
        return "Druckmanagement";
    case 8:
        return "Pl\x84ne bearbeiten";
    case 9:
        return "Fehlermeldungen und Warnungen anzeigen";
    case 11:
        return "Q7-MEVAT - Isokorbbemessung";
    default:
        return nullptr;
    }
}

int Refuse(bool frames) {
    if (!Is_Tracked_Process_Running()) return 0;
    Init_Message();
    Set_Message_Title("Quick-Start-Manager");
    Set_Message_Position(8, NPIXEL_Y - 160);
    Fill_Message("Der zuletzt gestartete Prozess");
    if (const char* name = Item_Name(last_choice, frames))
        Fill_Message((std::string("\"") + name + "\"").c_str());
    Fill_Message("ist noch nicht beendet!");
    Fill_Message(" ");
    Fill_Message("Weitere Module k\x94nnen nicht gestartet werden."); // können
    Draw_Message();
    Show_Tracked_Process();
    return 1;
}

// ---- The frame and shell classes ----

void Draw_Frames_Picture(int x, int y) {
    pxDrawPartialTransparentDIB(Dlgkit_Picture("QuickstartF.bmp").c_str(),
                                1 + 131 * frames_highlight, frames_no_error_file ? 234 : 23,
                                1 + 131 * frames_highlight + 129,
                                (frames_no_error_file ? 234 : 23) + 204, x + 3, y + 23, x + 132,
                                y + 227, 201, -1, 192, 192, 192);
}

void Draw_Quick_Start_Captions_Frames(int x, int y) {
    if (caption_colour < 0) {
        caption_colour = Nearest_RGB_Color(110, 150, 200);
        caption_grey = Nearest_RGB_Color(160, 160, 160);
    }
    static const char* const lines[4][2] = {
        {"Datenzustand sichern", "und Rechenmodul starten"},
        {"Ergebnisse der Berechnung", "am Sichtger\x84t einsehen"}, // Sichtgerät
        {"ausgew\x84hlte Drucklisten", "einsehen oder drucken"},
        {"Fehlermeldungen und", "Warnungen einsehen"}};
    static const int tops[4] = {52, 100, 148, 196};
    Pop_RFont(0);
    for (int n = 0; n < 4; ++n) {
        const char* a = lines[n][0];
        const char* b = lines[n][1];
        int colour = frames_highlight == n + 1 ? BLACK_CI : caption_colour;
        if (n == 3 && frames_no_error_file) {
            a = "keine Fehlermeldungen", b = "oder Warnungen vorhanden", colour = caption_grey;
        }
        pxFgc(colour);
        for (int k = 0; k < 2; ++k) {
            pxText(x + 75 + k, y + tops[n], a, -1);
            pxText(x + 75 + k, y + tops[n] + 16, b, -1);
        }
    }
    Push_RFont();
    pxFlsh();
}

int Track_Quick_Start_Item_Frames(int x, int y, int x2, int y2) {
    static const int tops[4] = {38, 82, 132, 182}, bottoms[4] = {76, 122, 171, 216};
    QRNMessage message;
    while (M_XPOS >= x + 15 && M_XPOS <= x2 - 15 && M_YPOS >= y + 30 && M_YPOS <= y2 - 15) {
        int item = 0;
        for (int n = 0; n < 4 && !item; ++n)
            if (M_YPOS >= y + tops[n] && M_YPOS <= y + bottoms[n]) item = n + 1;
        if (item != frames_highlight) {
            frames_highlight = item;
            Draw_Frames_Picture(x, y);
            Draw_Quick_Start_Captions_Frames(x, y);
        }
        if (M_LEFT && frames_highlight) {
            Wait_Left_Release();
            return frames_highlight;
        }
        InitQRNMessage(&message, 100);
        const int got = GetQRNMessage(QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOWN | QRN_EV_LEFT_UP |
                                          QRN_EV_TIMEOUT,
                                      &message);
        if (got == 0 && plat::Input_Exhausted() && !M_LEFT) break;
    }
    return 0;
}

void Quick_Start_Menu_For_Frames() {
    if (Refuse(true)) return;
    if (last_choice == 1 && Show_Error_List(1)) return;
    frames_no_error_file = Exists(".ERF") ? 0 : 1;
    const int x = 1, y = NPIXEL_Y - 241, x2 = 247, y2 = NPIXEL_Y - 2;
    int item = 0;
    if (Define_Prop_Sheet(x, y, x2, y2, 1, 0, nullptr, 99, 1)) {
        Set_ClickOutsideEvent_to_PS(99);
        Set_Windows_Break_Button(99);
        Set_Escape_Area_to_MouseMoveEvent(
            Add_Escape_Area_to_PS(x + 10, y + 30, x2 - 40, y2 - 20, 1, 1));
        Add_Escape_Area_to_PS(x2 - 20, y, x2, y + 20, 1, 99);
        Activate_Prop_Sheet();
        pxDrawPartialTransparentDIB(Dlgkit_Picture("QuickstartF.bmp").c_str(), 0, 0, 246, 19,
                                    x + 3, y + 3, x + 249, y + 22, 201, -1, 192, 192, 192);
        Draw_Frames_Picture(x, y);
        Draw_Quick_Start_Captions_Frames(x, y);
        for (;;) {
            const int code = Edit_Prop_Sheet();
            if (code == 99 || (code == 0 && plat::Input_Exhausted())) {
                item = 99;
                break;
            }
            if ((item = Track_Quick_Start_Item_Frames(x, y, x2, y2)) != 0) break;
        }
        Wait_Left_Release();
        Undefine_Prop_Sheet();
    }
    last_choice = item < 10 ? item : 0;
    if (item == 1) {
        if (!Save_Data_State()) {
            last_choice = 0;
            return;
        }
        Start_Program_For_Frames(Problem_Class() == Class_Ebener_Rahmen ? "\\RUN_DUMA"
                                                                        : "\\RUN_KELF");
    } else if (item == 2) {
        Start_Program_For_Frames("\\TALMURIX");
    } else if (item == 3) {
        Ask_Save_Before_Print();
        Start_Print_Program();
    } else if (item == 4) {
        Show_Error_List(0);
    }
}

// ---- The sheets before a start ----

int Sheet_Of_Two_Buttons() {
    constexpr int W = 175, H = 115;
    int x0 = (NPIXEL_X - W) / 2, y0 = (NPIXEL_Y - H) / 2, x1 = x0 + W, y1 = y0 + H;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Und jetzt?", 2, 1)) return 1;
    const int ax0 = x0 + 6, ay0 = y0 + 36, ax1 = x1 - 6, ay1 = y1 - 6;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 1));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    int result = 0;
    const std::string strip = Dlgkit_Picture("Warnung.bmp");
    const int grey = Nearest_RGB_Color(192, 192, 192);
    if (area >= 0) {
        Add_Bitmap_Button_to_View_Area(area, 12, 10, 72, 55, strip.c_str(), 167, grey, 18,
                                       "Egal - trotzdem\nRechenlauf starten", 1, &result, nullptr);
        Add_Bitmap_Button_to_View_Area(area, 103, 10, 59, 55, strip.c_str(), 289, grey, 18,
                                       "Ups - erst mal die\nFehler beseitigen", 2, &result,
                                       nullptr);
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    // The sheet has no cancel: it stays until one of its buttons is chosen (headless, an event
    // script that ends leaves the run to start).
    while (!result) {
        const int code = Edit_Prop_Sheet();
        if (code == 0 && plat::Input_Exhausted()) break;
        if (code == 1 && area >= 0) Run_View_Area(area);
    }
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

} // namespace

// ---- The tracked process ----

namespace {

// What the user asked a program of the quick start for, for the message that it is missing.
const char* Program_Job(const std::string& name) {
    if (name == "GRAFOLIN") return "Pl\x84ne bearbeiten"; // Pläne
    if (name == "ZETRAN") return "drucken";
    if (name == "TALMURIX") return "Ergebnisse visualisieren";
    return nullptr;
}

} // namespace

int Start_Tracked_Program(const char* path, const char* const* argv, int pending) {
    // A program the installation does not hold (the plan editor and the like) is named so,
    // rather than as a start that failed.
    if (!Program_Installed(path)) {
        const std::string p = path;
        const std::string name = p.substr(p.find_last_of("\\/") + 1);
        return Program_Not_Installed(name.c_str(), Program_Job(name));
    }
    _flushall();
    const int id = QRNSpawnv(2, path, argv);
    if (id < 0) {
        Start_Failed_Message(path);
        return -1;
    }
    tracked = id;
    if (pending) checker_pending = 1;
    return id;
}

int Is_Tracked_Process_Running(void) {
    if (tracked >= 0 && CheckQRNProcess(tracked) == 1) tracked = -1;
    return tracked >= 0 ? 1 : 0;
}

void Show_Tracked_Process(void) {
    if (Is_Tracked_Process_Running()) ShowQRNProcessWindow(tracked, 4);
}

void Forget_Tracked_Process(void) {
    tracked = -1;
}

int Tracked_Process_Id(void) {
    return tracked;
}

int Checker_Pending(void) {
    return checker_pending;
}

int Last_Quick_Start_Choice(void) {
    return last_choice;
}

void Set_Last_Quick_Start_Choice(int code) {
    last_choice = code;
}

void Start_Checker(void) {
    if (!checker_pending || Is_Tracked_Process_Running()) return;
    checker_pending = 0;
    const std::string path = std::string(Program_Path()) + "\\kusmart.exe", id = Id();
    const char* argv[] = {path.c_str(), id.c_str(), nullptr};
    // The status checker is the environment's; where the installation has none the log says so
    // once, as a box after every run would only stand in the way.
    static bool told = false;
    if (!Program_Installed(path.c_str())) {
        if (!told)
            plat::Log_Line("kwint: der Statuspr\x81" "fer kusmart.exe ist nicht Bestandteil dieser "
                           "Installation");
        told = true;
        return;
    }
    if (QRNSpawnv(1, path.c_str(), argv) < 0)
        plat::Log_Line(("kwint: der Statuspr\x81" "fer " + path + " kann nicht gestartet werden")
                           .c_str());
}

// ---- The run state ----

int Detect_Run_State(Run_State* state) {
    Run_State s;
    for (int code : {1, 2, 7, 8, 10})
        s.enabled[code] = 1;
    s.enabled[6] = Exists("SYST.TLX");
    const std::string id = Id();
    if (!Exists("XXUV.EIN")) plat::Remove_File(id + "XXUV.000");
    s.enabled[3] = Exists("XXUV.000");
    if (!Exists("XXUV.000")) plat::Remove_File(id + "XX.ERG");
    s.enabled[4] = s.enabled[5] = Exists("XX.ERG");
    s.enabled[9] = Exists(".ERF");
    s.enabled[11] = Exists(".SY3") && Exists(".EX3");
    if (state) *state = s;
    return s.enabled[11];
}

// ---- The starts ----

int Start_Run_Program(const char* name, int check) {
    if (!name) return -1;
    const std::string path = Program_For(name);
    if (check == 1 && Feature_Line_Springs() && Show_Run_Warnings() == 1) {
        Check_Data_State();
        if (!Ask_Run_Despite_Warnings()) {
            last_choice = 0;
            return -1;
        }
    }
    return Start_With_Identifier(path, 1);
}

int Start_Print_Program(void) {
    return Start_With_Identifier(std::string(Program_Path()) + "\\ZETRAN", 1);
}

int Start_Connector_Program(void) {
    const std::string id = Id();
    if (!plat::File_Exists(id + "_MEV.inp"))
        if (FILE* f = plat::Fopen(id + "_MEV.inp", "w")) {
            std::fputs("neu\n", f);
            std::fclose(f);
        }
    const std::string path = std::string(Program_Path()) + "\\Q7-MEVAT\\MEVAT.exe";
    if (!Program_Installed(path.c_str())) return Program_Not_Installed("Q7-MEVAT", "Isokorbbemessung");
    const char* argv[] = {path.c_str(), id.c_str(), "2", "UVAL", "7", nullptr};
    return Start_Tracked_Program(path.c_str(), argv, 1);
}

int Start_Program_For_Frames(const char* name) {
    if (!name) return -1;
    return Start_With_Identifier(Program_For(name), 0);
}

int Ask_Run_Despite_Warnings(void) {
    return Sheet_Of_Two_Buttons() == 2 ? 0 : 1;
}

void Ask_Save_Before_Print(void) {
    if (!Undo_Files_Newer_Than_Model()) return;
    constexpr int W = 399, H = 227;
    const int x0 = 50, y1 = NPIXEL_Y - 50, x1 = x0 + W, y0 = y1 - H;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Datenzustand vorher sichern?", 2, 1)) return;
    Set_Windows_Break_Button(2);
    static const char* const lines[5] = {
        "Sie haben den Datenzustand seit der letzten",
        "Datensicherung ge\x84ndert. Damit diese \x8E"
        "nderungen", // geändert, Änderungen
        "auch in der Systemdruckliste erscheinen, m\x81ssen", // müssen
        "sie den aktuellen Datenzustand vor dem Aufruf", "des Druckmanagers sichern."};
    for (int k = 0; k < 5; ++k)
        Draw_Funny_Text_to_PS(x0 + 81, y0 + 59 + 17 * k, lines[k], 0, 0);
    const char* question = "Soll die Datensicherung jetzt durchgef\x81hrt werden?";
    Draw_Funny_Text_to_PS(x0 + 50, y0 + 165, question, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 51, y0 + 165, question, 0, 0);
    SheetTextButton b[2] = {Sheet_Text_Button(x0 + 329, y0 + 198, 1, " ja ", BLACK_CI, 50),
                            Sheet_Text_Button(x0 + 18, y0 + 198, 2, "nein", BLACK_CI, 50)};
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("savefirstask.bmp").c_str(), x0 + 12, y0 + 41, x0 + 68,
                         y0 + 141, 201, -1, 192, 192, 192);
    Face_Text_Buttons(b, 2);
    Move_Mouse_Cursor_to_Button_of_PS(b[0].handle);
    int code = 0;
    while (code != 1 && code != 2) {
        code = Next_Sheet_Code(2);
    }
    Undefine_Prop_Sheet();
    if (code == 1) Save_Data_State();
}

int Refuse_While_Running(void) {
    return Refuse(false);
}

void Quick_Start_Menu(void) {
    // 1, 2.
    Deselect_All();
    if (Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale) {
        Quick_Start_Menu_For_Frames();
        return;
    }
    // 3, 4.
    if (Refuse_While_Running()) return;
    if (last_choice >= 1 && last_choice <= 4 && Show_Error_List(1)) return;
    // 5, 6.
    const int code = Feature_Line_Springs() ? Quick_Start_Sheet() : Quick_Start_Picture_Menu();
    last_choice = code == Quick_Cancel ? 0 : code;
    // 7. A run whose save failed would calculate an input that is not the model's.
    switch (code) {
    case Quick_Complete_Run:
    case Quick_Mesh:
        if (!Save_Data_State()) {
            last_choice = 0;
            return;
        }
        Start_Run_Program(code == Quick_Complete_Run ? "\\RUN_UVAL" : "\\GEN_UVAL", 1);
        break;
    case Quick_Calculation:
        Start_Run_Program("\\CLC_UVAL", 0);
        break;
    case Quick_Design:
        Start_Run_Program("\\BEM_UVAL", 0);
        break;
    case Quick_Delete_Work:
        Start_Run_Program("\\CLR_UVAL", 0);
        break;
    case Quick_Results:
        Start_Run_Program("\\TALMURIX", 0);
        break;
    case Quick_Print:
        Ask_Save_Before_Print();
        Start_Print_Program();
        break;
    case Quick_Plans:
        Start_Run_Program("GRAFOLIN", 0);
        break;
    case Quick_Error_List:
        Show_Error_List(0);
        break;
    case Quick_Connectors:
        Start_Connector_Program();
        break;
    default:
        break;
    }
}
