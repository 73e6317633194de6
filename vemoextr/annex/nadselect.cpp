/*
 * Lets the user pick the active national annex in a dialog, and activates one by name or from a
 * component file, with a warning when activation falls back to another. A click is held as a
 * pending name, which the next drawing of the list makes active; cancel therefore has to set back
 * the name noted at the start. The registry holds the active name, while this code keeps the
 * pending click, the list's row data and the dialog's position. The registry is rebuilt before
 * names are chosen, and Activate_NAD_Set follows the choice.
 */
#include "vemoextr/annex/nadselect.h"

#include "vemoextr/annex/nadreg.h"
#include "qrnstream.h" // Read_Quoted_Name
#include "vemoextr/dialog/textinput.h" // Find_Key_Line, Text_Pixel_Width
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstring>
#include <string>

namespace {

const char* const kGermany = "Deutschland";
const char* const kLocal = "lokale Definitionen";

// The screen centre is taken on first use only. Later calls keep the stored point, so the
// selection sheet reopens where the user left it.
struct Centre {
    bool set = false;
    int x = 0, y = 0;
    void init() {
        if (set) return;
        x = NPIXEL_X / 2;
        y = NPIXEL_Y / 2;
        set = true;
    }
};
Centre selection_centre, warning_centre;

bool has_pending = false;
std::string pending_name;
int clicked_row = -1;
// Indexed by registry position, so the registry may not hold more than NAD_MAX_SETS entries. The
// drawn items get the addresses of these elements, which is why the array is not local to the
// drawing.
int row_types[NAD_MAX_SETS];
int colours_taken = 0;
int white = 0, installed_colour = 0, black = 0;

int always = 1, never = 0;

std::string buttons_picture() {
    return NAD_Data_Path("NAD\\Buttons.bmp");
}

// Adapter for the list's drawn items: data is the address of a row_types element. The flag has a
// fixed size, so only the left top corner is used.
void draw_flag(int left, int top, int right, int bottom, void* data) {
    (void)right;
    (void)bottom;
    Draw_NAD_Flag_Button(left, top, static_cast<const int*>(data));
}

// All four edges belong to the rectangle.
bool mouse_in(int x0, int y0, int x1, int y1) {
    return M_XPOS >= x0 && M_XPOS <= x1 && M_YPOS >= y0 && M_YPOS <= y1;
}

// Starts the outside editor on the set: %EXEC%\ANNEXO with the name as its one argument, no
// command interpreter between, and waits for it.
void run_editor(const std::string& set_name) {
    // Without EXEC no editor is started and the selection simply goes on.
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return;
    std::string program = std::string(exec) + "\\ANNEXO";
    const char* argv[] = {program.c_str(), set_name.c_str(), nullptr};
    int status = QRNSpawnv(0, program.c_str(), argv);
    if (status != 0) {
        std::string line = "ANNEXO: Ende mit " + std::to_string(status);
        plat::Log_Line(line.c_str());
    }
}

// The missing-set warning: 1 when the user asked for another set.
int missing_set_warning(const std::string& requested, const std::string& fallback) {
    warning_centre.init();
    // The sheet is 260 by 224 pixels; with 10 pixels left free at each side, the view area has 240
    // for the texts.
    int left = warning_centre.x - 130, right = warning_centre.x + 130;
    int top = warning_centre.y - 112, bottom = warning_centre.y + 112;
    // When the sheet cannot be opened the answer is 0, and the fallback stays active.
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Warnung", 2, 1)) return 0;
    Add_Escape_Area_to_PS(left + 10, top + 40, right - 10, bottom - 10, 1, 1);
    int area = Init_View_Area(left + 10, top + 40, right - 10, bottom - 10, 0, 0);
    // OK in the free band between title and text, at the right.
    Add_Single_Button_to_PS(right - 30, top + 22, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    // The button below gets the address of this local, so the view area has to be closed before
    // the function returns.
    int chosen = 0;
    if (area >= 0) {
        // The sheet's 240 pixels take its longest line only in the 6-pixel font (font 3 of our
        // raster fonts is 9 pixels wide): font 2 with the same styles.
        const int font = 0x41002, name_font = 0x11002;
        int text = Nearest_RGB_Color(0, 0, 0), yellow = Nearest_RGB_Color(232, 232, 0);
        // The umlauts in these texts are single bytes of DOS code page 437, 0x81 for ü and 0x84
        // for ä.
        Add_Text_to_View_Area(area, 10, 20, "Das mit dem Programm verkn\x81pft" "e NAD", font, text,
                              0); // verknüpfte
        Add_Rectangle_to_View_Area(area, 10, 27, 230, 42, yellow);
        Add_Text_to_View_Area(area, 14, 38, requested.c_str(), name_font, text, 0);
        Add_Text_to_View_Area(area, 10, 56, "kann nicht gefunden werden.", font, text, 0);
        Add_Text_to_View_Area(area, 10, 79, "Um die Stabilit\x84t des Programms zu", font, text,
                              0); // Stabilität
        Add_Text_to_View_Area(area, 10, 95, "gew\x84hrleisten, wird auf das NAD", font, text,
                              0); // gewährleisten
        Add_Rectangle_to_View_Area(area, 10, 102, 230, 117, yellow);
        Add_Text_to_View_Area(area, 14, 113, fallback.c_str(), name_font, text, 0);
        Add_Text_to_View_Area(area, 10, 131, "umgeschaltet. Wenn Sie dies", font, text, 0);
        Add_Text_to_View_Area(area, 10, 147, "nicht w\x81nschen, w\x84hlen Sie", font, text,
                              0); // wünschen, wählen
        Add_Text_to_View_Area(area, 10, 163, "bitte ein anderes NAD aus.", font, text, 0);
        std::string picture = buttons_picture();
        Add_Bitmap_Button_to_View_Area(area, 173, 124, 20, 20, picture.c_str(), 598,
                                       Get_View_Area_Colour(area), 0,
                                       "Anwendungs-\ndokument\nausw\x84hlen", // auswählen
                                       1, &chosen, &always);
        Activate_View_Area(area);
    }
    Activate_Prop_Sheet();
    // Action 1 comes from the view area and ends the loop only once the button has set chosen;
    // other clicks there go round again. Exhausted input leaves as well, so a run without a user
    // does not hang.
    for (;;) {
        int action = Edit_Prop_Sheet();
        if (action == 1 && area >= 0) {
            if (Run_View_Area(area) && chosen) break;
            if (plat::Input_Exhausted()) break;
            continue;
        }
        break; // OK, Esc, or nobody left to answer
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return chosen ? 1 : 0;
}

} // namespace

// The result lies in one static string and is valid only until the next call. A name that fits is
// returned unchanged; a longer one loses characters from its end until name and dots together fit.
const char* NAD_List_Name(const char* name) {
    static std::string shown;
    shown = name ? name : "";
    Pop_RFont(4096);
    if (Text_Pixel_Width(shown.c_str()) > NAD_LIST_NAME_WIDTH) {
        // The name itself is shortened until it fits with its "...".
        while (!shown.empty() &&
               Text_Pixel_Width((shown + "...").c_str()) > NAD_LIST_NAME_WIDTH)
            shown.pop_back();
        shown += "...";
    }
    Push_RFont();
    return shown.c_str();
}

// A null pointer or negative type draws nothing, and unlike in Nadsel_Flag_Row a high index is not
// replaced. Type 3 takes the picture rows 57 to 75.
void Draw_NAD_Flag_Button(int x, int y, const int* type_id) {
    std::string picture = NAD_Data_Path("NAD\\EuroFlags.bmp");
    if (picture.empty() || !type_id || *type_id < 0) return;
    int t = *type_id;
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 19 * t, 25, 19 * t + 18, x, y, x + 24, y + 18,
                                201, -1, 255, 251, 240);
}

void Draw_NAD_Flags(int x, int y) {
    int type = Get_Active_NAD_Type();
    Draw_NAD_Flag_Button(x, y, &type);
}

void Draw_NAD_Flags_At(int x, int y) {
    Draw_NAD_Flags(x, y);
}

void Draw_NAD_List(int area) {
    if (!colours_taken) {
        white = Nearest_RGB_Color(255, 255, 255);
        installed_colour = Nearest_RGB_Color(0, 100, 150);
        black = Nearest_RGB_Color(0, 0, 0);
        colours_taken = 1;
    }
    // Applied before the active name is read, so this same drawing already frames the clicked row.
    if (has_pending) {
        Set_Active_NAD_Name(pending_name.c_str());
        has_pending = false;
    }
    std::string active = Get_Active_NAD_Name();
    // The whole list is added again below, so the items of the earlier drawing have to go first.
    Clear_View_Area(area);
    int target = 35;
    for (int i = 0, y = 5; i < NAD_Registry_Count(); i++, y += 25) {
        const NadRegistryEntry* e = NAD_Registry_Entry(i);
        if (e->name == active) {
            Add_Rectangle_to_View_Area(area, 2, y - 1, 240, y + 23, white);
            Add_Line_to_View_Area(area, 2, y - 1, 240, y - 1, black);
            Add_Line_to_View_Area(area, 240, y - 1, 240, y + 23, black);
            Add_Line_to_View_Area(area, 240, y + 23, 2, y + 23, black);
            Add_Line_to_View_Area(area, 2, y + 23, 2, y - 1, black);
            // For row 2, y is 55, the frame runs from 54 to 78 and target becomes 80. The scroll
            // call then gets the range 10 to 80, which takes in the row above too.
            target = y + 25;
        }
        row_types[i] = e->type_id;
        Add_Drawn_Item_to_View_Area(area, 5, y + 2, 220, y + 27, &row_types[i], draw_flag);
        // Shortened for display only. The click area below carries the index i, from which the
        // sheet looks up the full name.
        Add_Text_to_View_Area(area, 37, y + 14, NAD_List_Name(e->name.c_str()), 0x11000,
                              i < 2 ? installed_colour : black, 0);
        Add_Click_Area_to_View_Area(area, 2, y - 1, 220, y + 23, i, &clicked_row);
    }
    Scroll_View_Area_To(area, 0, target - 70, 100, target);
    Activate_View_Area(area);
}

int Select_NAD_Sheet(void) {
    // Kept as a copy because clicks change the active name while the sheet is open; cancel sets
    // this one back.
    const std::string before = Rebuild_NAD_Registry();
    selection_centre.init();
    int left = selection_centre.x - 145, right = selection_centre.x + 145;
    int top = selection_centre.y - 145, bottom = selection_centre.y + 144;
    // The check can move the frame, so the centre is derived again from left and top. Otherwise
    // the displacement added at the end would start from a wrong point.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    selection_centre.x = left + 145;
    selection_centre.y = top + 145;
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Nationale Anwendungsdokumente", 16,
                           1))
        return Activate_NAD_Set();
    // The numbers 3, 2 and 4 given to the buttons come back from Edit_Prop_Sheet as actions; 1
    // stands for the list's escape area.
    Add_Single_Button_to_PS(left + 16, top + 261, 3, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(left + 133, top + 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(left + 250, top + 261, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(left + 237, top + 113, 4, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    Set_Windows_Break_Button(3);

    Add_Escape_Area_to_PS(left + 12, top + 60, left + 260, bottom - 37, 1, 1);
    int list = Init_View_Area(left + 12, top + 60, left + 275, bottom - 37, 0, 1);
    const int hx0 = left + 12, hy0 = top + 35, hx1 = left + 275, hy1 = top + 50;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(hx0, hy0, hx1, hy1, 1, 4));
    int header = Init_View_Area(hx0, hy0, hx1, hy1, 0, 0);
    int editor = 0;
    if (header >= 0) {
        Set_View_Area_Colour(header, GetQRNColor(-1));
        Set_View_Area_Frameflag(header, 0);
        Add_Text_to_View_Area(header, 3, 13, "Auswahl:", 0x1000, Nearest_RGB_Color(0, 0, 0), 0);
        std::string picture = buttons_picture();
        int face = Nearest_RGB_Color(212, 208, 200);
        Add_Bitmap_Button_to_View_Area(header, 206, 6, 20, 8, picture.c_str(), 577, face, 0,
                                       nullptr, 0, nullptr, &never);
        Add_Bitmap_Button_to_View_Area(header, 251, 7, 20, 8, picture.c_str(), 587, face, 0,
                                       "Anwendungs-\ndokumente\nbearbeiten", 1, &editor, &always);
        Activate_View_Area(header);
    }
    clicked_row = -1;
    if (list >= 0) Draw_NAD_List(list);
    // Puts the mouse on the cancel button, which starts at left + 16, top + 261.
    msStCu(left + 16 + 10, top + 261 + 9);
    Activate_Prop_Sheet();

    // Cancel is preset, so leaving the loop by exhausted input or an unknown action restores the
    // old name.
    int result = 3;
    for (;;) {
        int action = Edit_Prop_Sheet();
        if (action == 1 && list >= 0) {
            // Cleared before each run, so a run that hits no row does not select the previously
            // clicked one again.
            clicked_row = -1;
            if (Run_View_Area(list)) {
                if (const NadRegistryEntry* e = NAD_Registry_Entry(clicked_row)) {
                    pending_name = e->name; // the whole name, whatever the list shows
                    has_pending = true;
                }
                Draw_NAD_List(list);
            }
        } else if (action == 4 && header >= 0) {
            // The header runs only under the mouse (the "more" button reports 4 too).
            if (mouse_in(hx0, hy0, hx1, hy1)) Run_View_Area(header);
            if (editor) {
                run_editor(Get_Active_NAD_Name());
                // The editor may have changed the sets, so the registry is rebuilt before the list
                // is drawn. The name kept for cancel remains the one from the opening of the
                // sheet.
                Rebuild_NAD_Registry();
                if (list >= 0) Draw_NAD_List(list);
                // Left at 1, the next action 4 would start the editor again, even with the mouse
                // away from the header.
                editor = 0;
            }
        } else if (action == 2 || action == 3) {
            result = action;
            break;
        } else {
            break; // nobody left to answer: as cancel
        }
        if (plat::Input_Exhausted()) break;
    }
    int dx = 0, dy = 0;
    // Asked for while the sheet still exists, and added to the centre so that the next opening
    // follows the user's move.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    selection_centre.x += dx;
    selection_centre.y += dy;
    if (list >= 0) Close_View_Area(list);
    if (header >= 0) Close_View_Area(header);
    Undefine_Prop_Sheet();
    has_pending = false;
    // Clicks have already changed the active name, so leaving without OK must undo them before the
    // activation, which runs in both cases.
    if (result != 2) Set_Active_NAD_Name(before.c_str());
    return Activate_NAD_Set();
}

int Open_NAD_Sheet(void) {
    return Select_NAD_Sheet();
}

// Answers 0 when the set was found, when local definitions were asked for or when the user accepts
// the fallback. A null name gives the activation's result, and a new choice that of the selection
// sheet.
int Activate_NAD_By_Name(const char* name) {
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name(nullptr);
    if (!name) {
        Set_Active_NAD_Name(kGermany);
        return Activate_NAD_Set();
    }
    // The name for local definitions is not looked up: Germany is activated in its place, and no
    // warning follows.
    bool local = std::strcmp(name, kLocal) == 0;
    Set_Active_NAD_Name(local ? kGermany : name);
    std::string requested = Get_Active_NAD_Name(); // as the registry holds names
    // Activation can switch to a fallback, which shows as a difference between the name read back
    // before it and the one after it. Comparing with the argument instead would also report a name
    // that the registry merely stores differently.
    Activate_NAD_Set();
    if (local || requested == Get_Active_NAD_Name()) return 0;
    if (missing_set_warning(name, Get_Active_NAD_Name())) return Select_NAD_Sheet();
    return 0;
}

// The key is searched first, because the quoted name is read from where that search leaves the
// file. A missing file, key or name leads to Germany without a warning.
int Read_Active_NAD_Name(FILE* file) {
    char name[100] = "";
    if (file && Find_Key_Line("ACTIV_NADNAME", file, nullptr) && Read_Quoted_Name(file, name) > 0)
        return Activate_NAD_By_Name(name);
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name(kGermany);
    return Activate_NAD_Set();
}
