// Free material definition sheets.
#include "vemoextr/grades/freemat.h"

#include <cstring>
#include <string>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetengine.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/grades/regsheet.h"
#include "vemoextr/grades/sheetfields.h"
#include "vemowin/gfx.h"

namespace {

// Draws the parameter rows of a freely defined concrete or steel and runs each set on a sheet of
// its own. The Edit functions put the starting grade into the caller's record, publish it through
// open_concrete or open_steel and run the sheet, whose callback reaches the rows through the
// Content functions. Other dialogs can call the Rows functions directly with their own record. The
// fields work on the record in place, so cancelling copies a saved record back. Both ways of
// showing a block share its one state variable.
Concrete_Parameters* open_concrete = nullptr;
Steel_Parameters* open_steel = nullptr;
int32_t concrete_state = 1, steel_state = 1;
// Set once the static sheet and register records are initialised; later calls reuse them and only
// write titles, content and sizes again.
bool concrete_ready = false, steel_ready = false;
Sheet_Def concrete_sheet, steel_sheet;
Register_Def concrete_register, steel_register;

const char* const MN = "MN/m\xFD";   // MN/m²
const char* const PERMILLE = "\x89"; // the per-mille sign of the label font

int Grey_Or(int s) {
    return s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight();
}

// The picture of the stress-strain law on its background colour.
void Picture(int n, const char* file, int x1, int y1, int x2, int y2) {
    const int background = Nearest_RGB_Color(239, 253, 238);
    Add_Rectangle_to_View_Area(n, x1, y1, x2, y2, background);
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture(file).c_str(), x1, y1, x2, y2, background);
}

// One row: the symbol with its index at x, the field at x + 75, the unit after it; answers
// where the unit ends.
int Row(int n, int x, int y, const char* symbol, const char* index, double* field, double factor,
        int width, int decimals, const char* unit, const int32_t* state, const int32_t* unit_state) {
    // Any nonzero state counts as active here, so the -1 of a computed modulus leaves its label in
    // the normal colour while the field receives the -1 itself.
    int active = *state != 0;
    Add_Index_Label(x, y, symbol, index, &active);
    // Factor_Float_Field answers a width, which is added to the field's left edge to place the
    // unit. With factor 0.001 a stored 25000 kN/m² shows as 25.00.
    const int end = x + 75 + Factor_Float_Field(x + 75, y, field, factor, width, decimals, state);
    if (!unit || !*unit) return end;
    Add_Text_to_View_Area(n, end + 3, y, unit, Dlgkit_Font(), Grey_Or(*unit_state), 0);
    // The unit's width is measured between Pop_RFont and Push_RFont, with the style bits masked
    // out of the font; the two calls must stay paired around Markup_Text_Width.
    Pop_RFont(Dlgkit_Font() & ~DLGKIT_STYLE_BITS);
    const int w = Markup_Text_Width(unit);
    Push_RFont();
    return end + 3 + w;
}

// The callback receives only the area number, so the record has to come from open_concrete.
void Concrete_Callback(int area, int) {
    Concrete_Parameter_Content(area);
}
void Steel_Callback(int area, int) {
    Steel_Parameter_Content(area);
}

} // namespace

extern "C" {

int32_t* Concrete_Block_State(void) {
    return &concrete_state;
}
int32_t* Steel_Block_State(void) {
    return &steel_state;
}

int Concrete_Parameter_Rows(int n, int x, int y, Concrete_Parameters* r) {
    if (!r) return 183;
    // The rows may go to another view area than the current one. The current one is kept, n is
    // read again after the switch, and the last step switches back if they differ. A negative n
    // means the current area.
    const int kept = Dlgkit_View_Area();
    if (n >= 0 && n != kept) Begin_Dlgkit_Sheet(n);
    n = Dlgkit_View_Area();
    if (n >= 0) {
        Picture(n, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192);
        int active = concrete_state != 0;
        Add_Label(x, y + 57, "Rohdichte", &active);
        // The field keeps the address of its activity: the block's own state variable.
        const int end = x + 75 + Add_Grey_Float_to_View_Area(x + 75, y + 57, &r->rho, &concrete_state);
        Add_Text_to_View_Area(n, end + 3, y + 57, "kg/m\xFC", Dlgkit_Font(), Grey_Or(concrete_state), 0);
        Row(n, x, y + 80, "\xBA", "c", &r->alpha, 1, 8, 3, nullptr, &concrete_state, &concrete_state);
        Row(n, x, y + 103, "f", "ck", &r->fck, 0.001, 8, 2, MN, &concrete_state, &concrete_state);
        // Compression strains shown as positive per mille behind a minus sign.
        for (int row : {126, 149}) {
            // Two hyphens 3 pixels apart join into one longer minus sign.
            Add_Label(x + 65, y + row, "-", &active);
            Add_Label(x + 68, y + row, "-", &active);
        }
        // The factor -1000 turns the stored negative strain into a positive number: -0.002 shows
        // as 2.000.
        Row(n, x, y + 126, "\xBE", "c2", &r->eps_c2, -1000, 8, 3, PERMILLE, &concrete_state,
            &concrete_state);
        Row(n, x, y + 149, "\xBE", "c2u", &r->eps_c2u, -1000, 8, 3, PERMILLE, &concrete_state,
            &concrete_state);
        Row(n, x, y + 172, "n", "c", &r->n, 1, 8, 2, nullptr, &concrete_state, &concrete_state);
        // The modulus follows fck while auto_e is set: shaded, not editable.
        const int32_t minus = -1;
        // minus is static because a field keeps the address of its state after this function has
        // returned; a plain local would be gone by then.
        const int32_t* e_state = r->auto_e ? &minus : &concrete_state;
        // The unit follows the block's state rather than the -1, and the end of the row places the
        // check box 18 pixels further right.
        const int end_e = Row(n, x, y + 207, "E", "cm", &r->ecm, 0.001, 8, 1, MN, e_state,
                              &concrete_state);
        Check_Text(end_e + 18, y + 207, "E-Modul automatisch ermitteln", &r->auto_e,
                   &concrete_state);
    }
    // While the sheet shows them fck and Ecm hold MN/m²: the DIN 1045-1 modulus of that fck.
    if (r->auto_e && n >= 0) r->ecm = Calc_Ecm(r->fck * 1000) * 0.001;
    if (kept != n) Begin_Dlgkit_Sheet(kept);
    return 183;
}

int Steel_Parameter_Rows(int n, int x, int y, Steel_Parameters* r) {
    if (!r) return 107;
    const int kept = Dlgkit_View_Area();
    if (n >= 0 && n != kept) Begin_Dlgkit_Sheet(n);
    n = Dlgkit_View_Area();
    if (n >= 0) {
        Picture(n, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141);
        Row(n, x, y + 23, "f", "yk", &r->fyk, 0.001, 8, 2, MN, &steel_state, &steel_state);
        Row(n, x, y + 46, "f", "tk", &r->ftk, 0.001, 8, 2, MN, &steel_state, &steel_state);
        // A steel strain is stored positive, so the factor is +1000 and no minus sign is drawn:
        // 0.025 shows as 25.000.
        Row(n, x, y + 69, "\xBE", "su", &r->eps_su, 1000, 8, 3, PERMILLE, &steel_state, &steel_state);
        Row(n, x, y + 92, "E", "s", &r->es, 0.001, 8, 1, MN, &steel_state, &steel_state);
    }
    if (kept != n) Begin_Dlgkit_Sheet(kept);
    return 107;
}

int Concrete_Parameter_Content(int n) {
    // open_concrete is null unless Edit_Free_Concrete is running its sheet, and the height is then
    // 0.
    return open_concrete ? Concrete_Parameter_Rows(n, 20, 0, open_concrete) : 0;
}

int Steel_Parameter_Content(int n) {
    return open_steel ? Steel_Parameter_Rows(n, 20, 15, open_steel) : 0;
}

int Edit_Free_Concrete(Concrete_Parameters* record) {
    if (!record) return 0;
    if (!concrete_ready) {
        Init_Sheet_Def(&concrete_sheet);
        Init_Register_Defs(1, &concrete_register);
        concrete_ready = true;
    }
    // The caller's record is saved before the sheet fills it with the starting grade, so that
    // cancelling gives it back as it came.
    const Concrete_Parameters saved = *record;
    Init_Concrete_Grade_DIN1045_1(record, 3, 0, 2200);
    // The previous pointer is kept and put back afterwards, so that a call made while another
    // sheet is open does not leave that sheet without its record.
    Concrete_Parameters* outer = open_concrete;
    // Must be set before Run_Dlgkit_Sheet, because the content callback draws nothing while it is
    // null.
    open_concrete = record;
    std::snprintf(concrete_register.title, sizeof concrete_register.title, "Betonparameter");
    concrete_register.content = Concrete_Callback;
    std::snprintf(concrete_sheet.title, sizeof concrete_sheet.title,
                  "Freie Definition des Betons");
    concrete_sheet.height = 220;
    concrete_sheet.width = 440;
    const int result = Run_Dlgkit_Sheet(&concrete_sheet, &concrete_register);
    open_concrete = outer;
    if (!result) *record = saved;
    return result;
}

int Edit_Free_Steel(Steel_Parameters* record) {
    if (!record) return 0;
    if (!steel_ready) {
        Init_Sheet_Def(&steel_sheet);
        Init_Register_Defs(1, &steel_register);
        steel_ready = true;
    }
    // Saved before Init_Steel_Grade overwrites the record: what the caller passes in is never the
    // sheet's starting value, only what a cancelled sheet gives back.
    const Steel_Parameters saved = *record;
    Init_Steel_Grade(record, 0);
    Steel_Parameters* outer = open_steel;
    open_steel = record;
    std::snprintf(steel_register.title, sizeof steel_register.title, "Stahlparameter");
    steel_register.content = Steel_Callback;
    std::snprintf(steel_sheet.title, sizeof steel_sheet.title, "Freie Definition des Stahls");
    steel_sheet.height = 170;
    steel_sheet.width = 470;
    const int result = Run_Dlgkit_Sheet(&steel_sheet, &steel_register);
    open_steel = outer;
    if (!result) *record = saved;
    return result;
}
}
