/*
 * Ends a session on the user's word and shows the program's information. Confirm_Exit first asks
 * about a module still running, then opens the exit sheet through Run_Exit_Sheet until a round
 * ends with OK or cancel; a clean-up closes the sheet, runs, and opens it again. The edge length
 * and the save switch live in Confirm_Exit and are passed by pointer, so they survive these
 * rounds, while the sheet's centre is kept at file level for later dialogs. On_Frame_Close is a
 * shorter way out with a single question of its own, and Show_Info_Box is independent of both.
 */
#include "kwint/app/kwexit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwclean.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/annex/nadapp.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int centre_x = -1, centre_y = -1; // the exit dialog's centre, -1 before its first use

constexpr int Exit_W = 305, Exit_H = 301;

// Exit dialog codes.
enum {
    // The sheet loop compares the result of Edit_Prop_Sheet with these codes and takes 0 as no
    // button. The four step codes must stay consecutive, since the buttons get Code_Step + k and
    // the step table is indexed with code - Code_Step.
    Code_Save_Switch = 1,
    Code_Clean = 2,
    Code_Check = 3,
    Code_Ok = 4,
    Code_Cancel = 5,
    Code_Edit_Length = 6,
    Code_Step = 7 // 7 .. 10: the edge length down 0.2, down 0.05, up 0.05, up 0.2
};

// Both faces give a size and no picture: the check mark is set in the sheet loop, and the step
// labels are written over their buttons as text.
const PSButtonImage check_face{11, 11, 0, nullptr};
const PSButtonImage step_face{16, 12, 0, nullptr};

// The global element edge length the dialog edits: more than 0 and at most 10 m.
double Clamp_Edge_Length(double value, double previous) {
    // The negated comparison also catches NaN. With 0.5 set before, an entry of -1 leaves 0.5 and
    // an entry of 12 gives 10.
    if (!(value > 0)) return previous;
    return std::min(value, 10.0);
}

// Paints the value field straight into the window and restores the drawing colour afterwards. The
// sheet loop calls it in each round, because the number or the switch that greys it may have
// changed.
void Draw_Edge_Length(int x, int y, double value, bool on) {
    const int keep = pxQFgc();
    pxFgc(on ? GetQRNColor(-9) : GetQRNColor(-1));
    pxRect(x, y, x + 60, y + 18);
    pxFgc(GetQRNColor(-3));
    pxLine(x, y, x + 60, y);
    pxLine(x, y, x, y + 18);
    char text[32];
    std::snprintf(text, sizeof text, "%5.3f", value);
    Pop_RFont(0);
    pxFgc(on ? BLACK_CI : GetQRNColor(-3));
    pxText(x + 6, y + 14, text, -1);
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
}

// One run of the sheet; answers its ending code (Code_Clean closes the sheet for the clean-up).
int Run_Exit_Sheet(double* length, int* save) {
    const int cls = Problem_Class();
    const bool field = cls >= Class_Faltwerk && cls <= Class_Platte;
    int x0 = centre_x - Exit_W / 2, y0 = centre_y - Exit_H / 2;
    int x1 = x0 + Exit_W, y1 = y0 + Exit_H;
    // The corners are passed by address and may come back moved, so everything below is placed
    // from x0 and y0 as they are after this call.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Eingabe beenden", 10, 1);
    Set_Windows_Break_Button(Code_Cancel);
    // The heading in the small font drawn twice a pixel apart (bold): the bold font of the code
    // would run 22 pixels beyond the sheet's right edge.
    for (int dx = 0; dx < 2; ++dx)
        Draw_Funny_Text_to_PS(x0 + 15 + dx, y0 + 44, "Beendigung des grafischen Eingabemoduls", 2, 0);
    // Stays 0 for the classes without an edge length; the loops that use the handles test field
    // first.
    int steps[4] = {0, 0, 0, 0};
    static const char* const step_labels[4] = {"<<", "<", ">", ">>"};
    if (field) {
        // In the small font, so that the label ends before the field and its step buttons.
        Draw_Funny_Text_to_PS(x0 + 15, y0 + 72, "Aktueller Wert der globalen", 2, 0);
        Draw_Funny_Text_to_PS(x0 + 15, y0 + 86, "Elementkantenl\x84nge in m", 2,
                              0); // Elementkantenlänge
        // The click area must cover the rectangle that Draw_Edge_Length paints: 60 by 18 pixels
        // from x0 + 220, y0 + 62, which ends at x0 + 280, y0 + 80.
        Add_Escape_Area_to_PS(x0 + 220, y0 + 62, x0 + 280, y0 + 80, 0, Code_Edit_Length);
        for (int k = 0; k < 4; ++k)
            steps[k] = Add_Single_Button_to_PS(x0 + 200 + 21 * k, y0 + 84, Code_Step + k, 1, 0,
                                               &step_face, 0);
    }
    const int check =
        Add_Single_Button_to_PS(x0 + 15, y0 + 104, Code_Save_Switch, 1, 1, &check_face, 0);
    // Takes over the caller's switch, so that a choice made before a clean-up shows again when the
    // sheet reopens.
    Change_Action_State_PS(check, *save);
    Add_Connected_Text_to_Button_of_PS(check, "Datenzustand speichern");
    const SheetTextButton buttons[2] = {
        Sheet_Text_Button(x0 + 15, y0 + 130, Code_Clean, "Datenzustand bereinigen", BLACK_CI, 200),
        Sheet_Text_Button(x0 + 15, y0 + 156, Code_Check,
                          "Datenzustand \x9A"
                          "berpr\x81"
                          "fen",
                          BLACK_CI, 200)};
    static const char* const advice[5] = {"Im Sinne eines erfolgreichen nach-",
                                          "folgenden Rechenlaufs empfiehlt",
                                          "vemo eindringlich, abschlie\xE1"
                                          "end", // abschließend
                                          "die Datenzustandsbereinigung und",
                                          "-\x81"
                                          "berpr\x81"
                                          "fung durchzuf\x81hren!"};
    for (int k = 0; k < 5; ++k)
        Draw_Funny_Text_to_PS(x0 + 78, y0 + 200 + 13 * k, advice[k], 2, 0);
    Add_Single_Button_to_PS(x0 + 15, y0 + Exit_H - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + Exit_W - 35, y0 + Exit_H - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER,
                            0);
    Add_Help_to_PS(x0 + Exit_W / 2 - 10, y0 + Exit_H - 30, "LASTORDERSHEET");
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("finish.bmp").c_str(), x0 + 15, y0 + 192, x0 + 70, y0 + 262,
                         201, -1, 192, 192, 192);
    Face_Text_Buttons(buttons, 2);
    for (int k = 0; k < 4 && field; ++k) {
        Pop_RFont(2);
        pxFgc(BLACK_CI);
        // The buttons stand 21 pixels apart from x0 + 200. A double sign starts 2 pixels inside
        // its button, a single one 3 pixels further to sit in the middle: "<" (k = 1) starts at x0
        // + 226 on the button at x0 + 221.
        pxText(x0 + 202 + 21 * k + (k == 1 || k == 2 ? 3 : 0), y0 + 96, step_labels[k], -1);
        Push_RFont();
        Snap_Colored_Layout_of_Single_Button(steps[k]);
    }
    int code = 0;
    for (;;) {
        // With saving switched off, the edge length, the clean-up and the check have no use, so
        // their buttons are made inactive until the switch is on again.
        const bool on = Action_State_of_Button_PS(check) != 0;
        int dx = 0, dy = 0;
        // The user may have dragged the sheet since the last round. Whatever is painted or opened
        // at window coordinates must add this displacement, or it lands where the sheet used to
        // be.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        if (*save)
            Set_Button_Picture_PS(check, Check_Mark_Picture(), BLACK_CI);
        else
            Set_Button_Picture_PS(check, nullptr, 0);
        for (int k = 0; k < 4 && field; ++k)
            Change_Activity_PS(steps[k], on ? 1 : -1);
        Change_Activity_PS(buttons[0].handle, on ? 1 : -1);
        Change_Activity_PS(buttons[1].handle, on ? 1 : -1);
        if (field) Draw_Edge_Length(x0 + dx + 220, y0 + dy + 62, *length, on);
        code = Edit_Prop_Sheet();
        *save = Action_State_of_Button_PS(check) != 0;
        // The click area gets no activity state like the buttons, so the save switch is tested
        // here to keep a greyed value from being edited.
        if (code == Code_Edit_Length && *save) {
            double v = *length;
            Short_Edit_Float(x0 + dx + 216, y0 + dy + 58, "%5.3f", &v);
            *length = Clamp_Edge_Length(v, *length);
        } else if (code >= Code_Step && code < Code_Step + 4) {
            static const double step[4] = {-0.2, -0.05, 0.05, 0.2};
            // Stepping stops at 0.05 below and at 10 above: from 0.15 a step of -0.2 gives 0.05,
            // from 9.9 a step of 0.2 gives 10. A typed value may be smaller than 0.05, and the
            // next step then lifts it to at least that.
            const double v = std::max(0.05, *length + step[code - Code_Step]);
            *length = Clamp_Edge_Length(v, *length);
        } else if (code == Code_Check) {
            // The check runs with the sheet still open and the loop goes on, whereas the clean-up
            // leaves the loop so that the sheet is closed first.
            Check_Data_State();
        } else if (code == Code_Clean || code == Code_Ok || code == Code_Cancel) {
            break;
        } else if (code == 0 && plat::Input_Exhausted()) {
            // Once the input has run out no button can end the loop any more, so this counts as
            // cancel.
            code = Code_Cancel;
            break;
        }
    }
    int dx = 0, dy = 0;
    // Asked before the sheet is undefined, because the displacement belongs to the open sheet.
    // Both directions use the same integer half (305 / 2 = 152), so reopening a sheet that was not
    // moved does not make it creep.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = x0 + dx + Exit_W / 2;
    centre_y = y0 + dy + Exit_H / 2;
    Undefine_Prop_Sheet();
    return code;
}

// The end without saving: the snapshot files go, the sheets and the graphics mode are left.
[[noreturn]] void End_Without_Saving() {
    Clear_Undo_Files();
    plat::Sheet_Reset();
    Exit_Grafik_Mode();
    // Does not return, so Confirm_Exit neither stores the edge length nor reaches its return value
    // on this way.
    std::exit(0);
}

} // namespace

void Exit_Dialog_Centre(int* x, int* y) {
    if (x) *x = centre_x;
    if (y) *y = centre_y;
}

namespace {

// The question while a program started by the quick-start manager still runs: 1 to go on.
int Leave_Despite_Running_Module() {
    if (!Is_Tracked_Process_Running()) return 1;
    Init_Message();
    Set_Message_Title("Quick-Start-Manager");
    Fill_Message("Ein vom QuickStart-Manager gestartetes Modul");
    Fill_Message("ist noch aktiv! Wenn Sie den Eingabemodul");
    Fill_Message("jetzt verlassen, wird dieser Prozess");
    Fill_Message("abgebrochen. Wollen Sie das wirklich?");
    if (Answer_is_Yes(0)) return 1;
    // After a "no" the running module is brought to the user's attention, and both callers then
    // keep the program open.
    Show_Tracked_Process();
    return 0;
}

} // namespace

int Confirm_Exit(void) {
    if (!Leave_Despite_Running_Module()) {
        // The menu's end item has set the request to 1; each way of staying must take it back, or
        // the request would remain pending.
        Set_Exit_Request(0);
        return 0;
    }
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    double length = Globals().edge_length;
    int save = 1;
    for (;;) {
        const int code = Run_Exit_Sheet(&length, &save);
        if (code == Code_Clean) {
            Clean_Data_State();
            continue;
        }
        if (code == Code_Ok) {
            if (!save) End_Without_Saving();
            // The edited length reaches the global options only here. Cancelling drops it, even
            // after a clean-up made from the same dialog.
            Globals().edge_length = length;
            Forget_Tracked_Process();
            return 1;
        }
        Set_Exit_Request(0);
        return 0;
    }
}

int On_Frame_Close(void) {
    if (!Leave_Despite_Running_Module()) return 0;
    Init_Message();
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("      Ende der Eingabe ");
    Fill_Message("       ohne vorherige  ");
    Fill_Message("        Datensicherung?");
    if (!Answer_is_Yes(1)) return 0;
    // The same steps as in End_Without_Saving, but control goes back to the caller with the
    // closing code instead of ending the process here.
    Clear_Undo_Files();
    plat::Sheet_Reset();
    Exit_Grafik_Mode();
    return 0x8000;
}

// Both pointers must be valid, as they are written before anything else. Without the variable EXEC
// or the file, the question marks set here are the result.
void Info_Box_Version(std::string* version, std::string* date) {
    *version = "????";
    *date = "????";
    const char* exec = QRNGetEnv("EXEC");
    FILE* f = exec ? plat::Fopen(std::string(exec) + "/version", "r") : nullptr;
    if (!f) return;
    std::string line;
    auto strip = [](std::string& s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
            s.pop_back();
    };
    int n = 0;
    while (qrn::Read_Whole_Line(f, line)) {
        strip(line);
        ++n;
        // Line ends are stripped before the length test, so a line of 29 characters is ignored and
        // one of 30 counts. With its first ")" at index 30 the first 31 characters are taken,
        // without one the whole line; of several such lines the last wins.
        if (n == 2)
            *date = line;
        else if (n > 2 && line.size() > 29)
            *date = line.substr(0, line.find(')') == std::string::npos ? line.size()
                                                                       : line.find(')') + 1);
    }
    std::fclose(f);
    // An empty file leaves both texts at the question marks; a single line gives a version but no
    // date.
    if (n >= 1) {
        const char* v = Read_Version_File(".");
        *version = v ? v : "????";
    }
}

void Show_Info_Box(void) {
    std::string version, date;
    Info_Box_Version(&version, &date);
    const int cls = Problem_Class();
    const char* line1 = cls == Class_Ebener_Rahmen     ? "zum ebenen Rahmenprogramm"
                        : cls == Class_Rotationsschale ? "zum rot. Schalenprogramm"
                                                       : "zum Fl\x84"
                                                         "chentr\x84gerprogramm";
    const char* line2 = cls == Class_Ebener_Rahmen     ? "Q7-DUMA"
                        : cls == Class_Rotationsschale ? "Q7-KELF"
                                                       : "Q7-UVAL";
    static const char* const pictures[5] = {"kwinfo0.bmp", "kwinfo1.bmp", "kwinfo2.bmp",
                                            "kwinfo3.bmp", "kwinfo4.bmp"};
    const std::string project = std::string("Projekt: ") + CurOb_Filername();
    const std::string component = std::string("Bauteil: ") + CurOb_Suffixname();
    Pop_RFont(0);
    // The three texts start 15 pixels from the left edge, and the added 30 leaves the same margin
    // on the right: a text 300 pixels wide makes the box 330 wide, shorter ones keep 272.
    int w = 272;
    for (const std::string& t : {project, component, std::string(line1)})
        w = std::max(w, pxQTxX(t.c_str(), -1) + 30);
    Push_RFont();
    const int h = 268;
    int x0 = (NPIXEL_X - w) / 2, y0 = (NPIXEL_Y - h) / 2, x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Info", 1, 1);
    Set_Windows_Break_Button(1);
    Set_ClickOutsideEvent_to_PS(1);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 45, "grafischer Eingabemodul", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 62, line1, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 79, line2, 1, 0);
    Draw_Funny_Text_to_PS(x0 + 90, y0 + 112, (std::string("Version: ") + version).c_str(), 0, 0);
    Draw_Funny_Text_to_PS(x0 + 90, y0 + 129, (std::string("Stand: ") + date).c_str(), 0, 0);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 180, project.c_str(), 0, 0);
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 197, component.c_str(), 0, 0);
    const SheetTextButton ok =
        Sheet_Text_Button(x0 + w / 2 - 22, y0 + h - 32, 1, " ok ", BLACK_CI, 40);
    Activate_Prop_Sheet();
    // A class outside 0 to 4 gets the first picture, which keeps the index inside the table.
    pxDrawTransparentDIB(Dlgkit_Picture(pictures[cls >= 0 && cls <= 4 ? cls : 0]).c_str(), x0 + 15,
                         y0 + 95, x0 + 78, y0 + 158, 201, -1, 192, 192, 192);
    Face_Text_Buttons(&ok, 1);
    pxFlsh();
    // Code 1 belongs to both the ok button and the window's break button. The second test ends the
    // wait when no more input can come.
    while (Edit_Prop_Sheet() != 1 && !plat::Input_Exhausted()) {
    }
    Undefine_Prop_Sheet();
}
