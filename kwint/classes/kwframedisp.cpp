/*
 * Runs the display sheet of the frame and shell classes on a working copy and draws the support
 * symbols of a node. Edit_Frame_Display_Props copies the settings and the imperfection scale into
 * a Work, whose fields Fill_List binds to the sheet's items by address. Run_Display_Sheet calls
 * back to fill the list and to handle changes; when it reports success the copies are written
 * back, and Apply then brings selection, camera, scales and view into line. The drawing of the
 * symbols is separate and depends only on whether supports are shown.
 */
#include "kwint/classes/kwframedisp.h"

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/positions/kwareapick.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The clamp: a 16 x 6 hatched bar across the node, two bytes a row.
const unsigned char clamp_picture[12] = {0xFF, 0xFF, 0x88, 0x88, 0x44, 0x44,
                                         0x22, 0x22, 0x11, 0x11, 0x88, 0x88};

// A spring symbol first in white at the four diagonal neighbours, then in black.
template <class Draw> void Outlined(Draw draw) {
    const int keep = pxQFgc();
    // White has to come first: the copies shifted by one pixel leave a rim around the black
    // symbol, whereas in the other order they would paint over it.
    pxFgc(WHITE_CI);
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            draw(dx, dy);
    pxFgc(BLACK_CI);
    draw(0, 0);
    // The caller's drawing colour is put back, so later drawing is not affected.
    pxFgc(keep);
}

// ---- The sheet ----

constexpr int Sheet_W = 440;
// Kept outside the call so that the place outlasts one opening of the sheet.
Sheet_Place sheet_place;

// The value is what gets stored in the setting, not the row number: the fourth node choice stores
// 5. New rows may therefore go anywhere, but existing values must stay.
struct Choice {
    int value;
    const char* text;
};
const Choice node_symbols[4] = {{0, "kein"}, {1, "Knotennummer"}, {2, "Nummer+Bezeichnung"},
                                {5, "Koordinaten"}};
const Choice beam_symbols[5] = {{0, "kein"},
                                {1, "Stabnummer"},
                                {2, "Nummer+Bezeichnung"},
                                {4, "Querschnittssymbol"},
                                {6, "Stabzugnummer"}};
// Positions and beams store into the same setting, Disp_Line_Symbols. A 6 therefore means the
// Positionszugnummer in the shell class and the Stabzugnummer in the frame class.
const Choice position_symbols[4] = {{0, "kein"},
                                    {1, "Positionsnummer"},
                                    {2, "Nummer+Bezeichnung"},
                                    {6, "Positionszugnummer"}};

// The copies the sheet edits and the activity of the scale fields.
struct Work {
    Display_Settings s;
    double imperfections = 0.5;
    // Items that are active regardless of the automatic scaling share this flag by address, so it
    // has to stay 1.
    int on = 1;
    int factors_active = 0;
    int area = -1;
};

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// Returns the y at which the next block starts. With four choices from y = 16 the title takes 17,
// the rows 4 * 15 and the gap 8, which gives 101. The count must match the array, and the choice
// with value 0 is shown in the muted colour.
int Group(Work& w, int x, int y, const char* title, int* target, const Choice* c, int count) {
    const int black = Black(), muted = Nearest_RGB_Color(32, 128, 128);
    Add_Text_to_View_Area(w.area, x, y, title, 1, black, 0);
    y += 17;
    for (int k = 0; k < count; ++k, y += 15)
        Add_Alternativ_Text_to_View_Area(w.area, x + 8, y, c[k].text, 0, c[k].value == 0 ? muted : black,
                                         c[k].value, target, &w.on);
    return y + 8;
}

int Check(Work& w, int x, int y, const char* text, int index) {
    Add_Logical_Text_to_View_Area(w.area, x, y, text, 0, Black(), &w.s.s[index], &w.on);
    return y + 15;
}

// "f" or "r" with its index, the field and its unit.
int Factor(Work& w, int x, int y, const char* letter, const char* index, double* value,
           const char* format, const char* unit, int* active) {
    const int n = w.area, black = Black();
    Add_Text_to_View_Area(n, x, y, letter, 0, black, 0);
    // Set three pixels lower, so that the index reads as a subscript of the letter.
    Add_Text_to_View_Area(n, x + 9, y + 3, index, 0, black, 0);
    Add_Float_to_View_Area(n, x + 50, y, value, format, 0, black, active);
    Add_Text_to_View_Area(n, x + 120, y, unit, 0, black, 0);
    return y + 15;
}

void Fill_List(Work& w) {
    const int n = w.area, black = Black();
    const bool shell = Problem_Class() == Class_Rotationsschale;
    Display_Settings& s = w.s;
    // The list is also built anew while the sheet is open, so the earlier items must go first or
    // they would appear twice.
    Free_View_Area_Items(n);
    // The scale fields can be edited only while the automatic scaling is off. The flag is computed
    // here alone, which is why a change of that setting needs a new fill.
    w.factors_active = s.automatic == 0;
    // The left column.
    int x = 14, y = 16;
    y = Group(w, x, y, "Symbole an Knoten", &s.s[Disp_Point_Symbols], node_symbols, 4);
    Add_Text_to_View_Area(n, x, y, "nur im Ebenenbearbeitungsmodus", 1, black, 0);
    y += 17;
    y = Check(w, x + 8, y, shell ? "Lagersymbole" : "Lager und Gelenke", Disp_Mark_Point_Supports);
    y = Check(w, x + 8, y, "Querschnittsh\x94hen", Disp_Mark_Line_Supports); // Querschnittshöhen
    y += 8;
    Add_Text_to_View_Area(n, x, y, "nur bei 3D-Darstellung", 1, black, 0);
    y += 17;
    y = Check(w, x + 8, y, "r\x84umliches Koordinatensystem", Disp_Space_Axes); // räumliches
    // The part below starts at the lower end of the two columns. The left one ends at 196, the
    // right one at 186 for the frame and 171 for the shell, so both classes continue at 196;
    // longer lists on the right would push it down.
    const int left_end = y + 8;
    // The right column.
    x = 220, y = 16;
    y = shell ? Group(w, x, y, "Symbole an Positionen", &s.s[Disp_Line_Symbols], position_symbols, 4)
              : Group(w, x, y, "Symbole an St\x84" "ben", &s.s[Disp_Line_Symbols], beam_symbols, 5);
    Add_Text_to_View_Area(n, x, y, "Ausw\x84hlbar sind", 1, black, 0); // Auswählbar
    y += 17;
    y = Check(w, x + 8, y, "Punkte", Disp_Select_Points);
    y = Check(w, x + 8, y, shell ? "Positionen" : "St\x84" "be", Disp_Select_Lines);
    y = Check(w, x + 8, y, "Lastbilder", Disp_Select_Load_Images);
    y += 8;
    // Below both columns.
    x = 14, y = y > left_end ? y : left_end;
    if (!shell) {
        Add_Text_to_View_Area(n, x, y, "Sonstiges", 1, black, 0);
        y += 17;
        y = Check(w, x + 8, y, "Kontrollpunktf\x84hnchen", Disp_Control_Point_Flags); // -fähnchen
        y += 8;
    }
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("visiprops.bmp").c_str(), x, y, x + 60, y + 40, -1);
    y += 48;
    Add_Text_to_View_Area(n, x, y, "Skalierungen", 1, black, 0);
    y += 17;
    Add_Text_to_View_Area(n, x + 8, y, "Randabst\x84nde", 0, black, 0); // Randabstände
    y += 15;
    y = Factor(w, x + 26, y, "r", "HOR", &s.d[Disp_Margin_Hor], "%4.2f", "m", &w.on);
    y = Factor(w, x + 26, y, "r", "VER", &s.d[Disp_Margin_Ver], "%4.2f", "m", &w.on);
    y += 8;
    Add_Text_to_View_Area(n, x, y, "Lastskalierungsfaktoren", 1, black, 0);
    y += 17;
    Add_Logical_Text_to_View_Area(n, x + 8, y, "automatisch", 0, black, &s.automatic, &w.on);
    y += 15;
    // The shell class uses the two scale settings of the frame's single and line loads for its
    // ring and area loads. It leaves here, so the imperfection scale and the ordinate switches are
    // offered to the frame only.
    if (shell) {
        Add_Text_to_View_Area(n, x + 8, y, "f\x81r Ringlasten", 0, black, 0); // für
        y = Factor(w, x + 170, y, "f", "R", &s.d[Disp_Scale_Point_Loads], "%6.4f", "m/(kN/m)",
                   &w.factors_active);
        Add_Text_to_View_Area(n, x + 8, y, "f\x81r Fl\x84" "chenlasten", 0, black, 0);
        y = Factor(w, x + 170, y, "f", "F", &s.d[Disp_Scale_Line_Loads], "%6.4f",
                   "m/(kN/m\xFD)", &w.factors_active); // m²
        return;
    }
    Add_Text_to_View_Area(n, x + 8, y, "f\x81r Einzellasten", 0, black, 0);
    y = Factor(w, x + 170, y, "f", "E", &s.d[Disp_Scale_Point_Loads], "%6.4f", "m/kN",
               &w.factors_active);
    Add_Text_to_View_Area(n, x + 8, y, "f\x81r Linienlasten", 0, black, 0);
    y = Factor(w, x + 170, y, "f", "L", &s.d[Disp_Scale_Line_Loads], "%6.4f", "m/(kN/m)",
               &w.factors_active);
    Add_Text_to_View_Area(n, x + 8, y, "f\x81r Imperfektionen", 0, black, 0);
    // Bound to the separate copy in Work, because this scale is not part of Display_Settings and
    // has to be written back on its own.
    y = Factor(w, x + 170, y, "f", "I", &w.imperfections, "%6.4f", "m/(mm)", &w.factors_active);
    y += 8;
    Add_Text_to_View_Area(n, x, y, "Lastordinatenangaben", 1, black, 0);
    y += 17;
    static const char* const ordinates[5] = {"f\x81r Stablasten", "f\x81r Knotenlasten",
                                             "f\x81r Eigengewichtslasten", "f\x81r Temperaturlasten",
                                             "f\x81r Auflagerzwangsverformungen"};
    // The position of a text is its offset from Disp_Ordinates_First, so temperature loads use the
    // setting at + 3. The texts must keep the order of those settings.
    for (int k = 0; k < 5; ++k)
        y = Check(w, x + 8, y, ordinates[k], Disp_Ordinates_First + k);
}

// OK: kinds no longer pickable leave the selection, the camera and the load scales follow,
// an unzoomed view is fitted anew.
void Apply(const Display_Settings& s) {
    // Objects of a kind that can no longer be picked could not be deselected by a click either, so
    // they leave the selection here.
    if (!s.s[Disp_Select_Points]) Deselect_All_Points();
    if (!s.s[Disp_Select_Lines]) Deselect_All_Lines();
    if (!s.s[Disp_Select_Positions]) Deselect_All_Areas();
    if (!s.s[Disp_Select_Load_Images]) Deselect_All_Loads();
    if (View_Mode() != 2) Setup_3D_Camera();
    Calc_Load_Scale_Factors();
    Refit_If_Unzoomed();
    Update_Menu_Status();
    // The redraw comes last, so that it shows the new camera, scales and fit.
    Redraw_View();
}

} // namespace

void Edit_Frame_Display_Props(void) {
    // The sheet's items hold addresses inside this object, so it must live until Run_Display_Sheet
    // has returned.
    Work w;
    w.s = Display();
    w.imperfections = Frame_Display_Imperfection_Scale();
    const Display_Sheet_Frame frame{Sheet_W, Frame_Display_Sheet_Height(NPIXEL_Y), "DUMA_VISIPROPS",
                                    36, 40};
    const auto fill = [&](int area) {
        w.area = area;
        Fill_List(w);
    };
    const auto changed = [&](int area) {
        // Remembered before Run_View_Area, which may alter the bound field. Only a switch of the
        // automatic scaling leads to a new fill; other changes are already in the working copy.
        const int automatic = w.s.automatic;
        Run_View_Area(area);
        if (w.s.automatic == automatic) return;
        // The scale fields follow "automatisch"; the list keeps its scroll position.
        double fx = 0, fy = 0;
        Get_View_Area_Scroll(area, &fx, &fy);
        Fill_List(w);
        Activate_View_Area(area);
        Set_View_Area_Scroll(area, fx, fy);
        Activate_View_Area(area);
    };
    // Any result of 0 ends here, leaving the settings and the imperfection scale as they were and
    // dropping the edits with the working copy.
    if (!Run_Display_Sheet(sheet_place, frame, fill, changed)) return;
    // Both write-backs precede Apply, because the recalculations it calls take no settings as
    // arguments.
    Display() = w.s;
    Set_Frame_Display_Imperfection_Scale(w.imperfections);
    Apply(Display());
}

void Draw_Frame_Point_Supports(int x, int y, double disp_x, double disp_z, double rot_y) {
    if (!Frame_Display_Supports_Shown()) return;
    if (disp_z < 0) Draw_Pinned_Support_Symbol(x, y, 20, 1, 0);
    if (disp_x < 0) Draw_Pinned_Support_Symbol(x, y, 20, 0, 1);
    // Springs are outlined while the held symbols above are drawn once. A direction with value 0
    // gets no symbol.
    if (disp_z > 0) Outlined([&](int dx, int dy) { Draw_Spring_Symbol(x + dx, y + dy, 25, 1, 0); });
    if (disp_x > 0) Outlined([&](int dx, int dy) { Draw_Spring_Symbol(x + dx, y + dy, 25, 0, 1); });
    // A held rotation draws the spring symbol too and then the clamp over it, so this test covers
    // both signs.
    if (rot_y != 0) {
        Outlined([&](int dx, int dy) { Draw_Rotational_Spring_Symbol(x + dx, y + dy, 25, 1, 0); });
        if (rot_y < 0) {
            const int keep = pxQFgc();
            pxFgc(BLACK_CI);
            // From x - 8 to x + 7 and y - 3 to y + 2 is 16 by 6 pixels, the size of the picture;
            // the corners and the 12 bytes must be changed together.
            pxMask(x - 8, y - 3, x + 7, y + 2, clamp_picture, 2);
            pxFgc(keep);
        }
    }
}
