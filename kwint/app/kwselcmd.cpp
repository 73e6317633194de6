/*
 * Turns the current selection into one editor or tool call. The Edit_..._Data_Of_Selection
 * commands build a table of kinds with their selection counts and hand it to
 * Choose_Selection_Kind, which runs at most one entry. The two palettes describe their buttons in
 * tables, let Run_Palette_Sheet wait for a code and pass that code on once the sheet is gone. The
 * external programs go through Run_Layout_Program, which holds a waiting message up during the
 * call. The only state kept here between calls is the centre of each sheet.
 */
#include "kwint/app/kwselcmd.h"

#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/toollaunch.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Both lie above the button codes used here (1 to 9 and 51 to 56), so a code tells by itself
// whether a button was pressed. Each is also passed to Open_Sheet_At as the actions argument by
// the sheet whose highest code it is, so a new button code has to stay below them.
constexpr int Code_Outside = 99, Code_Tool = 100;
// The commands that ask through Choose_Selection_Kind share choice_place. Their sheets differ in
// height, and since a centre is kept, a taller one grows evenly up and down.
Sheet_Place modelling_place, create_place, choice_place;

// Selection_Kind::edit takes no argument, so these four wrappers bind the area kind. The 1 or 3
// must be the number that the same table entry passes to Count_Selected_Areas_Of_Kind, or the
// count and the editor would speak of different areas.
void Edit_Positions_Generation() {
    Edit_Selected_Areas_Generation(1);
}
void Edit_Reinforcements_Generation() {
    Edit_Selected_Areas_Generation(3);
}
void Edit_Positions_Material() {
    Edit_Selected_Areas_Material(1);
}
void Edit_Reinforcements_Material() {
    Edit_Selected_Areas_Material(3);
}

// The name beside a button, drawn twice one pixel apart so that it looks bold.
void Bold_Text(int x, int y, const char* text) {
    // Pop_RFont comes first, with the font, and Push_RFont closes the pair; the colour is not put
    // back here, so callers save and restore it.
    Pop_RFont(0);
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
    pxText(x + 1, y, text, -1);
    Push_RFont();
}

// One palette: its sheet round the remembered centre with the buttons' codes, activities and
// tooltips in a row, the tool window's button while that window does not run; the mouse may
// leave the drawing area meanwhile. Answers the chosen code (Code_Outside for none).
struct Palette_Button {
    // A flag of 0 has two effects: the button is created with activity -1, and its code is refused
    // in the wait loop.
    int code, active;
    const char* tooltip;
};
int Run_Palette_Sheet(Sheet_Place& place, int width, const char* title, const char* picture,
                      const Palette_Button* buttons, int count, bool tool_alive) {
    constexpr int Height = 76;
    int x0, y0;
    // A sheet that cannot be opened looks to the caller like one that was dismissed. The point
    // (150, 73) counts only on the first opening: with width 232 the left edge starts from 150 -
    // 116 = 34.
    if (!Open_Sheet_At(place, width, Height, title, Code_Tool, &x0, &y0, 150, 73))
        return Code_Outside;
    Set_Windows_Break_Button(Code_Outside);
    Set_ClickOutsideEvent_to_PS(Code_Outside);
    // The face has no bits of its own; the pictures of the whole row are drawn over the buttons
    // after activation.
    static const PSButtonImage face{32, 30, 0, nullptr};
    for (int k = 0; k < count; ++k) {
        const Palette_Button& b = buttons[k];
        // Buttons 32 pixels wide at a pitch of 36 leave gaps of 4. The picture strip drawn below
        // relies on the same pitch and on the same order of buttons.
        const int h = Add_Single_Button_to_PS(x0 + 8 + 36 * k, y0 + 38, b.code, b.active ? 1 : -1,
                                              0, &face, 0);
        Set_Comment_to_Button_PS(h, b.tooltip);
    }
    if (!tool_alive) {
        static const PSButtonImage small{14, 12, 0, nullptr};
        const int h = Add_Single_Button_to_PS(x0 + width - 36, y0 + 4, Code_Tool, 1, 0, &small, 0);
        Set_Comment_to_Button_PS(h, "als Werkzeugfenster \x94" "ffnen"); // öffnen
    }
    Save_Mouse_Position();
    // Opens the whole screen to the mouse. After the wait the restriction is put back first and
    // the saved position second, so these calls must stay paired on the way out.
    Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    // The buttons were placed in the coordinates of the definition, but the strip is painted
    // directly on the screen, so the sheet's displacement has to be added by hand.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The right edge is that of the last button: six buttons give 36 * 6 - 4 = 212 pixels from the
    // first one's left edge.
    pxDrawTransparentDIB(Dlgkit_Picture(picture).c_str(), x0 + dx + 8, y0 + dy + 38,
                         x0 + dx + 8 + 36 * count - 4, y0 + dy + 67, 201, -1, 192, 192, 192);
    pxFlsh();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Outside);
        if (code == Code_Outside || code == Code_Tool) break;
        // Code 0 and the code of an inactive button match nothing here and lead to another wait.
        // Once the input has ended, Next_Sheet_Code gives Code_Outside, so the loop still stops.
        bool known = false;
        for (int k = 0; k < count; ++k)
            known |= buttons[k].code == code && buttons[k].active;
        if (known) break;
    }
    Keep_Sheet_Place(place, x0, y0, width, Height);
    Undefine_Prop_Sheet();
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return code;
}

// A program of the product folder run with the component name, waiting, while the message says
// what is waited for. A program that cannot be started says so, so that the user does not take
// its absence for a run that did nothing.
int Run_Layout_Program(const char* file, const char* what, const char* job) {
    const std::string program = std::string(CurOb_Programpath()) + "\\" + file;
    // Tested before the waiting message goes up, so this early return leaves no message standing.
    if (!Program_Installed(program.c_str())) return Program_Not_Installed(file, job);
    Init_Message();
    Fill_Message("... warte auf Ende des");
    Fill_Message(what);
    Show_Message();
    const char* name = Component_Identifier();
    // By the usual spawn convention the first entry is the program itself, and the list must end
    // with nullptr.
    const char* argv[] = {program.c_str(), name, nullptr};
    const int status = QRNSpawnv(0, program.c_str(), argv);
    // The waiting message is taken down on success and failure alike, before the failure box
    // starts a message of its own.
    Quit_Message();
    if (status < 0) {
        Init_Message();
        Set_Message_Title("Programmstart");
        Fill_Message("Das Programm");
        Fill_Message(("\"" + program + "\"").c_str());
        Fill_Message("konnte nicht gestartet werden!");
        Draw_Message();
    }
    return status;
}

} // namespace

int Find_Loadcase_By_Name(void) {
    Loadcase_Chooser& ch = Chooser();
    // Mode 2 lists imperfections; every other display mode lists load cases.
    const int type = ch.display_mode == 2 ? 2 : 1;
    const int count = Einw_Count(type);
    if (count <= 0) return 0;
    const int W = NPIXEL_X;
    if (!Define_Prop_Sheet(W - 251, 200, W - 30, 269, 1, 1,
                           type == 1 ? "existierende Lastf\x84lle" // Lastfälle
                                     : "definierte Imperfektionen",
                           0, 1))
        return 0;
    // An index that no longer fits the list falls back to the first entry: index 4 with only 3
    // entries selects 0.
    int selected = ch.current_index >= 0 && ch.current_index < count ? ch.current_index : 0;
    const int list = Add_Stringlist_to_PS(W - 246, 232, 0, 0, 24, 2, count, &selected);
    Einw_Fill_Labels(type, list, 1);
    Activate_Prop_Sheet();
    const int chosen = Quick_Edit_Prop_Sheet(list);
    Undefine_Prop_Sheet();
    // An answer outside 0 to count - 1 counts as cancelled and leaves the chooser's index as it
    // was. The sheet is already undefined here, so both outcomes leave it closed.
    if (chosen < 0 || chosen >= count) return 0;
    ch.current_index = chosen;
    return 1;
}

int Choose_Selection_Kind(const char* line1, const char* line2, const char* closing,
                          const Selection_Kind* kinds, int count) {
    // selected counts the kinds that have objects, not the objects. only is the last such kind and
    // means something just when selected is 1: counts {0, 5} give only = 1 and run that editor
    // without asking, while {3, 5} open the sheet.
    int selected = 0, only = -1;
    for (int k = 0; k < count; ++k)
        if (kinds[k].count > 0) ++selected, only = k;
    if (selected == 0) return -1;
    if (selected == 1) {
        kinds[only].edit();
        return only;
    }
    // Each kind takes a row of 30 pixels and the closing word 18 more: four kinds with a closing
    // word give 80 + 120 + 18 = 218.
    const int width = 250, height = 80 + 30 * count + (closing ? 18 : 0);
    int x0, y0;
    if (!Open_Sheet_At(choice_place, width, height, "Auswahl", Code_Outside, &x0, &y0)) return -1;
    Set_Windows_Break_Button(Code_Outside);
    Set_ClickOutsideEvent_to_PS(Code_Outside);
    static const PSButtonImage face{24, 22, 0, nullptr};
    for (int k = 0; k < count; ++k) {
        // Codes start at 1, because 0 is what the wait loop takes for no choice; the table
        // position is therefore code - 1.
        const int h = Add_Single_Button_to_PS(x0 + 12, y0 + 70 + 30 * k, k + 1,
                                              kinds[k].count > 0 ? 1 : -1, 0, &face, 0);
        Set_Comment_to_Button_PS(h, kinds[k].tooltip);
    }
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Bold_Text changes the foreground colour, so it is saved here and put back after the last
    // text.
    const int keep = pxQFgc();
    Bold_Text(x0 + dx + 12, y0 + dy + 46, line1);
    Bold_Text(x0 + dx + 12, y0 + dy + 60, line2);
    for (int k = 0; k < count; ++k)
        Bold_Text(x0 + dx + 44, y0 + dy + 86 + 30 * k, kinds[k].name);
    if (closing) Bold_Text(x0 + dx + 12, y0 + dy + 84 + 30 * count, closing);
    pxFgc(keep);
    pxFlsh();
    int code = 0;
    // The range tests must stand before kinds[code - 1], as code may be 0 or belong to no row. A
    // kind without selected objects is refused even if its code arrives.
    do
        code = Next_Sheet_Code(Code_Outside);
    while (code != Code_Outside && (code < 1 || code > count || kinds[code - 1].count <= 0));
    Keep_Sheet_Place(choice_place, x0, y0, width, height);
    // The sheet goes before edit runs, so that an editor can open sheets of its own without this
    // one beneath it.
    Undefine_Prop_Sheet();
    if (code == Code_Outside) return -1;
    kinds[code - 1].edit();
    return code - 1;
}

void Edit_Support_Data_Of_Selection(void) {
    const int cls = Problem_Class();
    // In these two classes only point supports are edited. The editor is called without counting,
    // so it also runs when no point is selected.
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) {
        Edit_Support_Of_Selected_Points();
        return;
    }
    const Selection_Kind kinds[2] = {
        {"Linien bearbeiten.", "Linienlager bearbeiten", Count_Selected_Lines(),
         Edit_Support_Of_Selected_Lines},
        {"Punkte bearbeiten.", "Punktlager bearbeiten", Count_Selected_Points(),
         Edit_Support_Of_Selected_Points}};
    Choose_Selection_Kind("Sie wollen die Lagerangaben", "der aktuell ausgew\x84hlten", nullptr,
                          kinds, 2);
}

void Edit_Generation_Data_Of_Selection(void) {
    // The counts are taken while the table is built and are not refreshed while the sheet is open.
    const Selection_Kind kinds[4] = {
        {"Fl\x84" "chenpositionen", "Fl\x84" "chenpositionen bearbeiten",
         Count_Selected_Areas_Of_Kind(1), Edit_Positions_Generation},
        // The tooltip keeps the byte of the Windows code page that the sheet has always shown.
        {"Verst\x84rkungen", "Verst\xE4rkungen bearbeiten", Count_Selected_Areas_Of_Kind(3),
         Edit_Reinforcements_Generation},
        {"Linien", "Linien bearbeiten", Count_Selected_Lines(), Edit_Generation_Of_Selected_Lines},
        {"Punkte", "Punkte bearbeiten", Count_Selected_Points(),
         Edit_Generation_Of_Selected_Points}};
    Choose_Selection_Kind("Sie wollen die Generierungsdaten", "der aktuell ausgew\x84hlten",
                          "bearbeiten.", kinds, 4);
}

void Edit_Design_Data_Of_Selection(void) {
    // Areas of kind 3 have no entry here, so a selection of those alone ends in
    // Choose_Selection_Kind without a sheet.
    const Selection_Kind kinds[2] = {
        {"Linien (St\x84" "be)", "Stabeigenschaften bearbeiten", Count_Selected_Lines(),
         Edit_Design_Options_Of_Selection},
        {"Fl\x84" "chenpositionen", "Fl\x84" "chenpositionen bearbeiten",
         Count_Selected_Areas_Of_Kind(1), Edit_Design_Options_Of_Positions}};
    Choose_Selection_Kind("Sie wollen die Bemessungseigenschaften", "der aktuell ausgew\x84hlten",
                          "bearbeiten.", kinds, 2);
}

void Edit_Material_Data_Of_Selection(void) {
    const Selection_Kind kinds[3] = {
        {"Linien (St\x84" "be)", "Stabeigenschaften bearbeiten", Count_Selected_Lines(),
         Edit_Material_Of_Selection_Beams},
        {"Fl\x84" "chenpositionen", "Fl\x84" "chenpositionen bearbeiten",
         Count_Selected_Areas_Of_Kind(1), Edit_Positions_Material},
        {"Verst\x84rkungen", "Verst\x84rkungen bearbeiten", Count_Selected_Areas_Of_Kind(3),
         Edit_Reinforcements_Material}};
    Choose_Selection_Kind("Sie wollen die Materialdaten", "der aktuell ausgew\x84hlten",
                          "bearbeiten.", kinds, 3);
}

void Open_Modelling_Palette(void) {
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    // These selection counts only decide which buttons are active; the counts of modellable
    // objects above are what the command receives, and they also govern button 55.
    const int P = Count_Selected_Points(), L = Count_Selected_Lines();
    const bool plane = View_Mode() != 0;
    // One selected point and no line in a spatial view leaves 51 and 52 active. Enlarging needs
    // two points or a line, as a single point has no extent.
    const Palette_Button buttons[6] = {
        {51, P >= 1 || L >= 1, "Objekte verschieben"},
        {52, P >= 1 || L >= 1, "Objekte verdrehen"},
        {53, P >= 2 || L >= 1, "Objekte vergr\x94\xE1" "ern"}, // vergrößern
        {54, plane && (P >= 1 || L >= 1), "Objekte spiegeln"},
        {55, plane && points >= 1, "Punkte ausrichten "},
        {56, L >= 2, "Linien verschneiden"}};
    const int code = Run_Palette_Sheet(modelling_place, 225, "Modellieren", "ac3dbuts.bmp",
                                       buttons, 6, Modelling_Palette_Alive() != 0);
    // The tool window takes over from here, so neither ruler nor menu is refreshed on this path.
    if (code == Code_Tool) {
        Start_Modelling_Palette_Tool();
        return;
    }
    if (code == Code_Outside) return;
    Run_Palette_Tool_Command(code, points, lines);
    if (plane) Draw_Plane_Ruler();
    Update_Menu_Status();
}

void Open_Create_Palette(void) {
    const int cls = Problem_Class();
    // Refused before the sheet opens: for this class, creating is possible only while the load
    // display mode is 0.
    if (cls == Class_Ebener_Rahmen && Load_Display_Mode() != 0) {
        Init_Message();
        Set_Message_Position(30, 40);
        Fill_Message("In Q7-DUMA k\x94nnen Knoten und St\x84" "be nur"); // können, Stäbe
        Fill_Message("in der Systemfolie erzeugt werden.");
        Draw_Message();
        return;
    }
    const bool plane = View_Mode() != 0;
    // Both tables must keep six entries, the count passed below, in the order of the cells in
    // their own picture. Code 6 stays visible but inactive in space.
    const Palette_Button in_space[6] = {
        {1, 1, "Punkt numerisch erzeugen"},
        {6, 0, "Punkte manuell erzeugen"},
        {2, 1, "Linien manuell erzeugen"},
        {3, 1, "orthogonales\nRaster generieren"},
        {4, 1, "rotationssymmetrisches\nRaster generieren"},
        {5, 1, "Punkte und Linien\naus Datei importieren"}};
    const Palette_Button in_plane[6] = {
        {1, 1, "Punkt numerisch erzeugen"},
        {6, 1, "Punkte manuell erzeugen"},
        {2, 1, "Linien manuell erzeugen"},
        {7, 1, "Linienzug erzeugen"},
        {8, 1, "Rechteck erzeugen"},
        {9, cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale, "Kreis erzeugen"}};
    const int code =
        Run_Palette_Sheet(create_place, 232, "Erzeugen + Generieren",
                          plane ? "cr3dbu2d.bmp" : "cr3dbuts.bmp", plane ? in_plane : in_space, 6,
                          Create_Palette_Alive() != 0);
    if (code == Code_Tool) {
        Start_Create_Palette_Tool();
        return;
    }
    if (code == Code_Outside) return;
    // Both object counts are 0, since creating does not start from a selection.
    Run_Palette_Tool_Command(code, 0, 0);
    if (plane) Draw_Plane_Ruler();
    Update_Menu_Status();
}

int Start_Plot_Settings_Tool(void) {
    return Run_Layout_Program("SINDAKEL.EXE", "Plotsteuerungsmoduls", "Plotsteuerung");
}

int Start_Print_List_Design_Tool(void) {
    // Has to come first, because Run_Layout_Program returns only after the program has been waited
    // for.
    Create_TOM_Files(Component_Identifier());
    return Run_Layout_Program("DRUMOKA.EXE", "Drucklistengestaltungsmoduls",
                              "Drucklistengestaltung");
}
