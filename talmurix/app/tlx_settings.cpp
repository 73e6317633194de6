// The settings sheet "Einstellungen" and the program commands exit, help and memory report.
#include "talmurix/app/tlx_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace {

// Runs the settings sheet, in which two groups of three radio buttons each decide whether one
// settings file is saved, kept or removed, and serves the exit, help and memory commands.
// Settings_Sheet builds the groups from preset flags, lets Choice_Group::Take follow the presses,
// and touches the files only after the sheet was confirmed and closed. Exit_Command is the same
// sheet with both groups preset to save. The sheet's centre and the memory figure noted at start
// live here for the whole run.
SheetPlace place{-1, -1, 115, 115, 141, 140};
double start_memory = 0;

enum { Choice_Save = 1, Choice_Keep = 2, Choice_Reset = 3 };
enum { Action_OK = 25, Action_Cancel = 26 };

// The keep bits are never tested, since keeping is what remains when neither other bit is set.
// With flags 0x41 the display group starts on save and the description group on reset.
int Preset(int flags, int save, int reset) {
    if (flags & save) return Choice_Save;
    if (flags & reset) return Choice_Reset;
    return Choice_Keep;
}

// One group of three radio buttons with their texts under a heading.
// A text in the narrow font (the sheet is 231 pixels wide), bold when asked.
void Narrow_Text(int x, int y, const char* text, bool bold) {
    const int font = Current_RFont();
    Set_RFont(2);
    pxFgc(-7);
    const int n = int(std::strlen(text));
    pxText(x, y, text, n);
    // Bold is made by drawing the text a second time one pixel to the right. The font is put back
    // afterwards, the colour is not.
    if (bold) pxText(x + 1, y, text, n);
    Set_RFont(font);
}

// The choice is the button's index plus 1 and so matches the Choice_ values. Action codes must
// differ between the groups and from 25 and 26, as the sheet reports just the code.
struct Choice_Group {
    int actions[3];
    int handles[3] = {};
    int choice;
    Choice_Group(int a, int b, int c, int preset) : actions{a, b, c}, choice(preset) {}
    void Build(int x0, int y0, int top) {
        // The handles are kept because Take needs them to switch the buttons later.
        for (int k = 0; k < 3; ++k)
            handles[k] = Sheet_Switch(x0 + 36, y0 + top + 22 * k, actions[k], choice == k + 1);
    }
    // The buttons' texts beside them (after the sheet is shown).
    void Label(int x0, int y0, int top) const {
        // A hex escape takes in all hex digits that follow. Here an n ends it; before a letter
        // from a to f the string would have to be split.
        static const char* const texts[3] = {"speichern", "unver\x84ndert lassen", // unverändert
                                             "auf Standardwerte setzen"};
        for (int k = 0; k < 3; ++k) Narrow_Text(x0 + 59, y0 + top + 10 + 22 * k, texts[k], false);
    }
    // True when the action was one of the group's buttons: it becomes the choice.
    bool Take(int action) {
        for (int k = 0; k < 3; ++k)
            if (action == actions[k]) {
                choice = k + 1;
                // All three states are set, so exactly one button is on even when the pressed one
                // was on already.
                for (int j = 0; j < 3; ++j)
                    Change_Action_State_PS(handles[j], j == k ? 1 : 0);
                return true;
            }
        return false;
    }
};


} // namespace

int Settings_Sheet(int flags) {
    // Group 1 decides TLX.INI, group 2 TLXS.INI.
    Choice_Group display(12, 13, 14, Preset(flags, Settings_Save_Display, Settings_Reset_Display));
    Choice_Group description(18, 21, 24,
                             Preset(flags, Settings_Save_Description, Settings_Reset_Description));

    // Only the first opening, or one after Reset_Settings_Sheet, centres the sheet on the frame;
    // later ones use the remembered centre.
    if (place.cx < 0) place.cx = NPIXEL_X / 2, place.cy = NPIXEL_Y / 2;
    Sheet_Place_Open(place);
    const int x0 = place.left, y0 = place.top;
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, place.right, place.bottom, 1, 1, "Einstellungen", 14, 1);
    Sheet_Place_Track(place);
    Set_Windows_Break_Button(Action_Cancel);
    display.Build(x0, y0, 73);
    description.Build(x0, y0, 176);
    Add_Single_Button_to_PS(x0 + 18, y0 + 254, Action_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 187, y0 + 254, Action_OK, 1, 0, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 195, y0 + 262);
    Activate_Prop_Sheet();
    Narrow_Text(x0 + 15, y0 + 60, "Eigenschaften der Darstellung", true);
    Narrow_Text(x0 + 15, y0 + 163, "Auswahl der Ergebnisdarstellung", true);
    display.Label(x0, y0, 73);
    description.Label(x0, y0, 176);
    pxBuff(buffer);

    int e;
    do {
        e = Edit_Prop_Sheet();
        // The second group is asked only if the first did not take the action. A code that belongs
        // to neither changes nothing and the loop goes on.
        if (!display.Take(e)) description.Take(e);
    } while (e != Action_OK && e != Action_Cancel);
    Sheet_Place_Close(place);
    // Nothing has been written up to here, so cancelling leaves both files alone, and Exit_Command
    // does not end the program.
    if (e == Action_Cancel) return 0;

    // The print file follows the print selection before the settings are taken.
    Update_Print_File_If_Changed();
    if (description.choice == Choice_Save)
        Write_Settings_File(Viewer_Frame.currentLayer);
    else if (description.choice == Choice_Reset)
        Remove_Work("TLXS.INI");
    // Keeping needs no branch. Saving needs a current graphic view; without one TLX.INI stays as
    // it is and the answer is still 1.
    if (display.choice == Choice_Reset)
        Remove_Work("TLX.INI");
    else if (display.choice == Choice_Save && Current_Graphic_View)
        Current_Graphic_View->writeIniFile(1, 0xffffff);
    return 1;
}

void Exit_Command() {
    if (Settings_Sheet(Settings_Save_Display | Settings_Save_Description)) std::exit(0);
}

void Help_Command() {
    Helpview(nullptr);
}

void Note_Start_Memory() {
    start_memory = double(Available_Extended_Memory() / 1000);
}

Memory_Report_Lines Memory_Usage_Lines(double start, double now) {
    Memory_Report_Lines r{};
    // A start figure of 0, meaning none was noted, gives 0.0 instead of a division by zero. From
    // 8000 at start and 6000 now comes 25.0 percent; more memory now than at start gives a
    // negative share.
    const double share = start != 0 ? 100.0 * (start - now) / start : 0.0;
    std::snprintf(r.line[0], sizeof r.line[0], "Der verf\x81gbare Hauptspeicher"); // verfügbare
    std::snprintf(r.line[1], sizeof r.line[1], "(%.3f Byte)", start);
    std::snprintf(r.line[2], sizeof r.line[2], "ist zu %.1f%% belegt", share);
    return r;
}

void Show_Memory_Usage() {
    const Memory_Report_Lines r =
        Memory_Usage_Lines(start_memory, double(Available_Extended_Memory() / 1000));
    Init_Message();
    for (const char* line : r.line)
        Fill_Message(line);
    Draw_Message();
}

// Either pointer may be null. Before the first opening both values are -1.
void Settings_Sheet_Centre(int* cx, int* cy) {
    if (cx) *cx = place.cx;
    if (cy) *cy = place.cy;
}

void Reset_Settings_Sheet() {
    // The negative centre makes the next opening centre the sheet again.
    place.cx = place.cy = -1;
    start_memory = 0;
}
