// The sheets of the global bridge design options.
#include "kwint/btnkwint2/bridgesheet.h"

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Shows and edits the bridge design options on one page and in factor sheets opened from it.
// Edit_Bridge_Global_Options runs the page, whose buttons open the sheets for materials, actions,
// combination factors and load factors or the choice of the annex. A factor sheet copies its
// values to a local array, puts its fields on that array, and stores it after OK; Break drops it.
// A sheet opened from another one stores on its own OK, even if the outer one is then left by
// Break. The page hands the record to the combination-factor library when it closes; a factor
// sheet called directly does not.
constexpr const char* Factor_Help = "SICHERHEITSBEIWERTE_FB";
constexpr const char* Global_Help = "GLOBALOPTIONS_FB";

// Codes of the factor sheets: the bottom buttons, the small picture buttons, the fields.
enum { Code_Ok = 1, Code_Break = 2, Code_Standard = 3, Code_More = 4, Code_Tracks = 5,
       // Code_Field must stay the highest code: the fields of a sheet count upwards from it, the
       // first 10, the next 11, and Run takes a code in that range for a field.
       Code_Temperature = 6, Code_Field = 10 };

// The sizes of the sheets leave room for their texts in the screen font of eight pixels a sign.
Sheet_Place global_place, load_factor_place, material_place, action_place, scatter_place,
    psi_place, track_place, temperature_place;

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// The box colour of a value against its default: light green when changed by 0.00001 or more,
// else the normal field colour.
int Changed_Colour(double value, double default_value) {
    const double d = value - default_value;
    // The tolerance keeps rounding noise from marking a field: 1.50 against 1.50 stays plain, 1.35
    // against 1.50 turns green.
    return d > -0.00001 && d < 0.00001 ? -8 : Nearest_RGB_Color(171, 255, 171);
}

// A number field of a factor sheet and what it is marked against.
struct Factor_Field {
    // Points into the caller's working array, which the dialog edits in place; that array has to
    // outlive the sheet.
    double* value;
    double default_value;
    int handle;
    // False for a value that is shown but cannot be entered; Mark keeps it locked.
    bool editable;
};

// A factor sheet: its size, title, the tooltip of "Standardwerte" and its place.
struct Factor_Sheet {
    Sheet_Place* place;
    int width, height;
    const char* title;
    const char* standard_tip; // none: no "Standardwerte"
    // Open places the help button, so another help page has to be set before that call.
    const char* help = Factor_Help;
    // The corner of the sheet on the screen, filled in by Open. Offsets given to Field, Text and
    // Frame are added to it, so these work only after Open.
    int x0 = 0, y0 = 0;
    std::vector<Factor_Field> fields;
    std::vector<SheetTextButton> text_buttons;

    Factor_Sheet(Sheet_Place* p, int w, int h, const char* t, const char* tip)
        : place(p), width(w), height(h), title(t), standard_tip(tip) {}

    // Places the sheet and its bottom row of buttons. Callers add fields and texts after it and
    // then call Run, which activates the sheet. After false nothing else of the sheet may be used,
    // and the callers return 0 without touching the record.
    bool Open() {
        if (!Open_Sheet_At(*place, width, height, title, Code_Field + 99, &x0, &y0)) return false;
        const int x1 = x0 + width, y1 = y0 + height;
        Set_Windows_Break_Button(Code_Break);
        Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Break, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(x0 + width / 2 - 10, y1 - 30, help);
        // A sheet without a tooltip for the defaults gets no button for them, so its Run may be
        // given an empty standard function.
        if (standard_tip) {
            text_buttons.push_back(
                Sheet_Text_Button(x1 - 160, y1 - 30, Code_Standard, "Standardwerte", Black(), 116));
            Set_Comment_to_Button_PS(text_buttons.back().handle, standard_tip);
        }
        Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        // Every finished entry comes back, so that its marking follows at once.
        Set_Prop_Sheet_Edit_Float_Auto_Mode();
        return true;
    }
    // A field at sheet offset (x, y) on the value.
    void Field(int x, int y, double* value, double default_value, bool editable = true) {
        // The position in the list gives the code, so the order of the Field calls decides which
        // index the check function receives. A sheet with a check must add its fields in the order
        // of its array.
        const int code = Code_Field + int(fields.size());
        const int h = Add_Float_to_PS(x0 + x, y0 + y, 4, "%4.2f", editable ? 1 : -2, code, value);
        fields.push_back({value, default_value, h, editable});
    }
    void Text(int x, int y, const char* text, int font = 0) {
        Draw_Funny_Text_to_PS(x0 + x, y0 + y, text, font, 0);
    }
    void Frame(int x, int y, int x1, int y1) { Draw_Funny_Area_to_PS(3, x0 + x, y0 + y, x0 + x1, y0 + y1, 0); }
    void Show() {
        Activate_Prop_Sheet();
        // The text buttons get their faces after the sheet is activated; a sheet without any skips
        // the call.
        if (!text_buttons.empty()) Face_Text_Buttons(text_buttons.data(), int(text_buttons.size()));
    }
    void Mark() {
        // Compares the present values with the defaults, so it can run after any change, including
        // one that another sheet or the defaults button made in the working array.
        for (const Factor_Field& f : fields) {
            if (f.editable) {
                // Mark_Changed_Value also sets the field to activity 1, which would open a
                // read-only field for entry. Those fields therefore get their colour directly
                // below and are set back to -2.
                Mark_Changed_Value(f.handle, *f.value, f.default_value);
                continue;
            }
            Set_Float_Button_Color(f.handle, Changed_Colour(*f.value, f.default_value));
            Change_Activity_PS(f.handle, -2);
        }
    }
    // The loop: marks, edits, hands every other code to `other`; answers 1 after OK, 0 after
    // Break. `check` sees each finished entry of field k before the marking.
    int Run(const std::function<void()>& standard, const std::function<void(int)>& other = nullptr,
            const std::function<void(int)>& check = nullptr) {
        Show();
        int result = 0;
        for (;;) {
            // Marking at the top of the loop covers the first display as well as each change made
            // by the code handled before.
            Mark();
            const int code = Next_Sheet_Code(Code_Break);
            if (code == Code_Ok) {
                result = 1;
                break;
            }
            if (code == Code_Break) break;
            if (code == Code_Standard && standard) standard();
            else if (code >= Code_Field && code < Code_Field + int(fields.size())) {
                // Code 13, for example, is field 3. The check may put the old value back, and the
                // marking in the next pass then compares the restored one.
                if (check) check(code - Code_Field);
            } else if (other)
                other(code);
        }
        // The place is kept after OK and Break alike, before the sheet is removed, so that the
        // next Open can use it.
        Keep_Sheet_Place(*place, x0, y0, width, height);
        Undefine_Prop_Sheet();
        return result;
    }
};

// A small picture button ("more") at sheet offset (x, y) with its tooltip.
int More_Button(const Factor_Sheet& s, int x, int y, int code, const char* tip) {
    const int h = Add_Single_Button_to_PS(s.x0 + x, s.y0 + y, code, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(h, tip);
    return h;
}

// The symbol gamma (or psi) with its index in the small font in the gap after it.
void Symbol(Factor_Sheet& s, int x, int y, const char* sign, const char* index) {
    s.Text(x, y, sign);
    // The index stands 9 pixels right of the sign and 3 below it. An empty index draws the sign
    // alone.
    if (index && *index) s.Text(x + 9, y + 3, index, 0x1000);
}

} // namespace

// ---- Shared drawing ----

int Heading_Text_Width(const char* text, int font) {
    // The 3 pixels are a margin on top of the bare text width; code that needs the bare width
    // takes them off again, as the psi sheet does for its row names.
    return Text_Pixel_Width_in_Font(text, font) + 3;
}

void Draw_Heading(int area, int x, int y, int font, int colour, int underline, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // The text goes through a printf format, so a percent sign in a heading must be doubled.
    // Anything beyond 255 characters is cut off.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Add_Text_to_View_Area(area, x, y, text, font, colour, 0);
    const int width = Heading_Text_Width(text, font);
    // The second line lies directly under the first, so 2 gives a double-thick underline and 0
    // none.
    if (underline >= 1) Add_Line_to_View_Area(area, x, y + 5, x + width, y + 5, colour);
    if (underline >= 2) Add_Line_to_View_Area(area, x, y + 6, x + width, y + 6, colour);
}

void Draw_Bitmap_Button(int area, int x, int y, int width, const char* text, int font, int colour,
                        int active, int button, int* clicked) {
    // The height is fixed: y is the text position, with 13 pixels above it and 6 below.
    const int top = y - 13, bottom = y + 6;
    // An inactive button gets no click area, so it is drawn but cannot be clicked.
    if (active) Add_Click_Area_to_View_Area(area, x, top, x + width, bottom, button, clicked);
    const std::string picture = Dlgkit_Picture(active ? "Button300.bmp" : "Button300i.bmp");
    Add_Bitmap_to_View_Area(area, picture.c_str(), x, top, x + width, bottom, 0);
    // Below a width of 300 the right edge is drawn over the picture as a line, with one pixel of
    // another colour in the lower corner.
    if (width < 300) {
        Add_Line_to_View_Area(area, x + width, top, x + width, bottom,
                              active ? Nearest_RGB_Color(176, 176, 176) : Nearest_RGB_Color(206, 206, 206));
        Add_Line_to_View_Area(area, x + width, bottom, x + width, bottom, Nearest_RGB_Color(240, 247, 240));
    }
    const int ink = active ? colour : Nearest_RGB_Color(170, 170, 170);
    // Centres the text: a button 180 wide with a text width of 83 starts it at (180 - 83) / 2 - 1
    // = 47 pixels from the left edge.
    Add_Text_to_View_Area(area, x + (width - Heading_Text_Width(text, font)) / 2 - 1, y, text, font, ink, 0);
}

void Mark_Changed_Value(int field, double value, double default_value) {
    // For editable fields only, since the activity is set to 1 after the colour.
    Set_Float_Button_Color(field, Changed_Colour(value, default_value));
    Change_Activity_PS(field, 1);
}

// ---- "GLOBALE EINSTELLUNGEN" ----

namespace {

// The NAD flag of the active set, drawn where the page puts it.
void Draw_Flag_Item(int left, int top, int, int, void*) {
    Draw_NAD_Flags(left, top);
}

} // namespace

// Draws the whole page anew from the state. The bridge types write 1 to 3 into choice, one more
// than the stored type, and the buttons report through clicked. Both point into the state, so it
// must live as long as the area is shown.
void Draw_Bridge_Global_Page(int area, Bridge_Page_State* state) {
    Clear_View_Area(area);
    const int black = Black(), grey = Nearest_RGB_Color(150, 150, 150);
    // The literal is split behind the escape because a hex escape takes as many hex digits as
    // follow, and the c of the next part is one. Other texts here are split for the same reason.
    Draw_Heading(area, 10, 20, 1, black, 2, "Br\x81" "ckentyp");
    Add_Alternativ_Text_to_View_Area(area, 24, 44, "Stra\xE1" "enbr\x81" "cke", 0, black, 1, &state->choice, nullptr);
    Add_Alternativ_Text_to_View_Area(area, 24, 62, "Geh- und Radwegbr\x81" "cke", 0, black, 2, &state->choice, nullptr);
    Add_Alternativ_Text_to_View_Area(area, 24, 80, "Eisenbahnbr\x81" "cke", 0, black, 3, &state->choice, nullptr);
    Draw_Heading(area, 270, 20, 1, black, 2, "Nachweisoptionen");
    Draw_Bitmap_Button(area, 270, 56, 180, "Tragf\x84higkeitsnachweise", 0, black, 1,
                       Bridge_Button_Load_Factors, &state->clicked);
    Add_Line_to_View_Area(area, 0, 98, 579, 98, grey);
    Add_Line_to_View_Area(area, 262, 98, 262, 223, grey);
    Draw_Heading(area, 10, 120, 1, black, 2, "Sicherheitsbeiwerte Fb 101/102");
    Draw_Bitmap_Button(area, 20, 150, 180, "Baustoffe", 0, black, 1, Bridge_Button_Materials, &state->clicked);
    Draw_Bitmap_Button(area, 20, 176, 180, "Einwirkungen", 0, black, 1, Bridge_Button_Actions, &state->clicked);
    Draw_Bitmap_Button(area, 20, 202, 180, "Kombinationsbeiwerte", 0, black, 1, Bridge_Button_Combination,
                       &state->clicked);
    Draw_Heading(area, 270, 120, 1, black, 2, "Sicherheitsbeiwerte Eurocode");
    Add_Text_to_View_Area(area, 270, 138, "Die Lastfaktoren werden dem nationalen", 0x1000, black, 0);
    Add_Text_to_View_Area(area, 270, 150, "Anwendungsdokument entnommen.", 0x1000, black, 0);
    Add_Text_to_View_Area(area, 270, 172, "aktuell:", 0x1000, black, 0);
    // The flag is drawn by a callback that uses the left and top of this box and ignores the rest.
    Add_Drawn_Item_to_View_Area(area, 342, 158, 367, 176, nullptr, Draw_Flag_Item);
    Add_Text_to_View_Area(area, 372, 172, Get_Active_NAD_Name(), 0x1000, black, 0);
    Draw_Bitmap_Button(area, 270, 202, 182, "bearbeiten", 0, black, 1, Bridge_Button_Annex, &state->clicked);
}

int Edit_Bridge_Load_Factors(double* settlement, double* temperature, double* other) {
    (void)other;
    if (!settlement || !temperature) return 0;
    Factor_Sheet s{&load_factor_place, 250, 174, "Lastfaktoren", nullptr};
    s.help = Global_Help;
    if (!s.Open()) return 0;
    // The entries go to a copy, and the caller's values change only after OK.
    double work[2] = {*settlement, *temperature};
    s.Frame(10, 30, 240, 130);
    s.Text(18, 46, "Abminderungsfaktor infolge:");
    s.Text(18, 78, "Setzung");
    s.Text(18, 110, "Temperatur");
    // These fields carry code 0 and no marking, so the sheet has its own short loop instead of
    // Run: it waits for OK or Break and passes over other codes.
    const int a = Add_Float_to_PS(s.x0 + 120, s.y0 + 64, 5, "%5.3f", 1, 0, &work[0]);
    const int b = Add_Float_to_PS(s.x0 + 120, s.y0 + 96, 5, "%5.3f", 1, 0, &work[1]);
    Add_SingleStep_to_Float(a, 0.0, 0.1, 1.0);
    Add_SingleStep_to_Float(b, 0.0, 0.1, 1.0);
    Activate_Prop_Sheet();
    int result = 0;
    for (;;) {
        const int code = Next_Sheet_Code(Code_Break);
        if (code == Code_Ok) {
            result = 1;
            break;
        }
        if (code == Code_Break) break;
    }
    Keep_Sheet_Place(load_factor_place, s.x0, s.y0, s.width, s.height);
    Undefine_Prop_Sheet();
    if (result) *settlement = work[0], *temperature = work[1];
    return result;
}

int Edit_Bridge_Global_Options(void) {
    Bridge_Global_Options& o = Bridge_Options();
    Bridge_Page_State state{o.Bridge_Type + 1, 0};
    // The file reader does not limit the bridge type, so a stored 7 would give choice 8; such a
    // value shows as the first type.
    if (state.choice < 1 || state.choice > 3) state.choice = 1;
    // Wide enough for the texts of both columns in the screen font of eight pixels a sign.
    constexpr int W = 600, H = 300;
    int x0 = 0, y0 = 0;
    const int area = Open_Area_Sheet(global_place, W, H, "GLOBALE EINSTELLUNGEN", Global_Help, 0, &x0, &y0);
    if (area == -2) return 0;
    auto fill = [&] {
        if (area >= 0) Draw_Bridge_Global_Page(area, &state);
    };
    auto changed = [&] {
        const int button = state.clicked;
        // The click is taken and cleared before a sheet opens; otherwise the next change on the
        // page, such as another bridge type, would open the same sheet again.
        state.clicked = 0;
        switch (button) {
        case Bridge_Button_Load_Factors:
            Edit_Bridge_Load_Factors(&o.Reduction_Settlement, &o.Reduction_Temperature, &o.Reduction_Other);
            break;
        case Bridge_Button_Materials: Edit_Bridge_Materials(); break;
        // The sheet follows the type chosen on the page, even though the record takes that type
        // only after OK.
        case Bridge_Button_Actions: Edit_Bridge_Actions(state.choice - 1); break;
        case Bridge_Button_Combination: Edit_Bridge_Psi_Factors(state.choice - 1); break;
        case Bridge_Button_Annex: Select_NAD_Sheet(); break;
        default: break;
        }
    };
    const int code = Run_Area_Sheet(area, fill, changed, nullptr);
    Close_Area_Sheet(global_place, x0, y0, W, H, area);
    // Break leaves the bridge type as it was; what the sub-sheets stored stays either way.
    const int result = code == Area_Sheet_Ok ? 1 : 0;
    if (result) o.Bridge_Type = state.choice - 1;
    // Done after Break too, because the sheets opened from the page may already have changed the
    // record.
    Hand_Bridge_Options_To_Library();
    return result;
}

// ---- "BAUSTOFFE", the actions and the scatter of prestress ----

int Edit_Bridge_Materials(void) {
    Bridge_Global_Options& o = Bridge_Options();
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    double work[8], kept[8];
    // Concrete and steel alternate: factor k of concrete is at 2k and that of steel at 2k + 1, the
    // order in which the fields are added below. The index that Run gives to the check is
    // therefore the index in work.
    for (int k = 0; k < 4; ++k)
        work[2 * k] = o.Gamma_C[k], work[2 * k + 1] = o.Gamma_S[k];
    Factor_Sheet s{&material_place, 340, 250, "BAUSTOFFE", "Werte gem. DIN FB 102\neinsetzen"};
    if (!s.Open()) return 0;
    s.Frame(10, 30, 330, 210);
    s.Text(18, 48, "Kombination");
    s.Text(18, 62, "gem. Tabelle 2.3", 0x1000);
    s.Text(150, 48, "Beton");
    Symbol(s, 166, 76, "\xC0", "c");
    s.Text(232, 48, "Beton- oder");
    s.Text(232, 62, "Spannstahl");
    Symbol(s, 256, 76, "\xC0", "s");
    const char* rows[4][2] = {{"Grund-", "Kombination"},
                              {"Au\xE1" "ergew\x94hnliche", "Kombination"},
                              {"Nachweis der", "Erm\x81" "dung"},
                              {"Erdbeben", ""}};
    for (int k = 0; k < 4; ++k) {
        const int y = 84 + 32 * k;
        s.Text(18, y + 10, rows[k][0]);
        if (*rows[k][1]) s.Text(18, y + 24, rows[k][1], 0x1000);
        s.Field(150, y, &work[2 * k], d.Gamma_C[k]);
        s.Field(240, y, &work[2 * k + 1], d.Gamma_S[k]);
    }
    // The last accepted value of each field, for the check to go back to.
    for (int k = 0; k < 8; ++k)
        kept[k] = work[k];
    auto standard = [&] {
        for (int k = 0; k < 4; ++k)
            work[2 * k] = d.Gamma_C[k], work[2 * k + 1] = d.Gamma_S[k];
        // The defaults become the accepted values as well; without this a refused entry would
        // bring back a value from before the button was pressed.
        for (int k = 0; k < 8; ++k)
            kept[k] = work[k];
    };
    // The factors divide the design strengths: 0 or less is refused, the field keeps its value.
    auto check = [&](int k) {
        if (work[k] <= 0) {
            // Entering 0 for the accidental steel factor, field 3, puts its last accepted value
            // back into work[3] before the message appears.
            work[k] = kept[k];
            PrintMessage("Der Teilsicherheitsbeiwert muss gr\x94\xE1" "er als 0 sein!");
        }
        kept[k] = work[k];
    };
    if (!s.Run(standard, nullptr, check)) return 0;
    for (int k = 0; k < 4; ++k)
        o.Gamma_C[k] = work[2 * k], o.Gamma_S[k] = work[2 * k + 1];
    return 1;
}

int Edit_Prestress_Scatter(void) {
    Bridge_Global_Options& o = Bridge_Options();
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    double work[4];
    for (int k = 0; k < 4; ++k)
        work[k] = o.Prestress_Scatter[k];
    Factor_Sheet s{&scatter_place, 360, 190, "STREUUNG DER VORSPANNUNG", "Werte gem. DIN FB 102\neinsetzen"};
    if (!s.Open()) return 0;
    s.Frame(10, 30, 350, 150);
    s.Text(18, 48, "Vorspannung");
    s.Text(18, 62, "gem. 2.5.4.2 (4)", 0x1000);
    s.Text(160, 56, "r");
    s.Text(169, 59, "sup", 0x1000);
    s.Text(240, 56, "r");
    s.Text(249, 59, "inf", 0x1000);
    const char* rows[2][2] = {{"Sofortiger/ohne", "Verbund"}, {"Nachtr\x84glicher", "Verbund"}};
    for (int k = 0; k < 2; ++k) {
        const int y = 76 + 34 * k;
        s.Text(18, y + 10, rows[k][0]);
        s.Text(18, y + 24, rows[k][1], 0x1000);
        // The upper value of row k is at k and the lower at 2 + k, as in the record, so the row of
        // index 1 shows 1.10 and 0.90 by default.
        s.Field(150, y, &work[k], d.Prestress_Scatter[k]);
        s.Field(230, y, &work[2 + k], d.Prestress_Scatter[2 + k]);
    }
    auto standard = [&] {
        for (int k = 0; k < 4; ++k)
            work[k] = d.Prestress_Scatter[k];
    };
    if (!s.Run(standard)) return 0;
    for (int k = 0; k < 4; ++k)
        o.Prestress_Scatter[k] = work[k];
    return 1;
}

int Edit_Bridge_Actions(int type) {
    // The type indexes the record and the defaults, so anything outside 0 to 2 is turned away
    // before the first access.
    if (type < 0 || type > 2) return 0;
    Bridge_Global_Options& o = Bridge_Options();
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    double work[2][12];
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 12; ++c)
            work[k][c] = o.Action_Safety_Factors[type][k][c];
    const bool rail = type == 2;
    Factor_Sheet s{&action_place, 510, 470, rail ? "EINWIRKUNGEN EISENBAHN" : "EINWIRKUNGEN STRASSE/RADWEG",
                   "Standardwerte gem\x84\xE1\nDIN-FB 101 setzen"};
    if (!s.Open()) return 0;
    s.Frame(10, 30, 500, 430);
    s.Text(18, 48, "Einwirkung");
    s.Text(18, 62, rail ? "gem. Tabelle G.1" : "gem. Tabelle C.1", 0x1000);
    s.Text(250, 64, "Bezeichnung");
    s.Text(340, 48, "Bemessungssituation");
    s.Text(362, 64, "S/V");
    s.Text(440, 64, "A");
    struct Row {
        const char* label;
        const char* sub;
        const char* index;
        int sv, a; // columns of the fields, -1 none
    };
    // The last two numbers are columns of the record for S/V and A. Earth pressure and settlement
    // have no field under A; their accidental cells stay in work and are stored unchanged unless
    // the defaults are set.
    const Row rows[] = {{"Dauernde Einwirkungen", "ung\x81nstig", "Gsup", 0, 0},
                        {"", "g\x81nstig", "Ginf", 1, 1},
                        {"Horizontaler Erddruck", "ung\x81nstig", "Gsup", 2, -1},
                        {"", "g\x81nstig", "Ginf", 3, -1},
                        {"Vorspannung", "", "P", 4, 4},
                        {"Setzungen", "", "Gset", 5, -1},
                        {"Verkehr", "ung\x81nstig", "Q", 6, 6},
                        {"", "g\x81nstig", "Q", 7, 7},
                        {"Temperatur", "ung\x81nstig", "Q", 8, 8},
                        {"", "g\x81nstig", "Q", 9, 9},
                        {"Andere variable Einw.", "ung\x81nstig", "Q", 10, 10},
                        {"", "g\x81nstig", "Q", 11, 11},
                        {"Au\xE1" "ergew\x94hnliche Einw.", "", "A", -1, -1}};
    int y = 76;
    for (const Row& r : rows) {
        s.Text(18, y + 14, r.label);
        if (*r.sub) s.Text(196, y + 14, r.sub, 0x1000);
        Symbol(s, 272, y + 14, "\xC0", r.index);
        if (r.sv >= 0) s.Field(350, y, &work[0][r.sv], d.Action_Safety_Factors[type][0][r.sv]);
        if (r.a >= 0) s.Field(420, y, &work[1][r.a], d.Action_Safety_Factors[type][1][r.a]);
        y += 26;
    }
    // The record has no cell of its own for gamma A: it is the accidental cell of the other
    // variable actions, edited in that row and only shown here.
    s.Field(420, y - 26, &work[1][10], d.Action_Safety_Factors[type][1][10], false);
    // Row 4 is prestress, so the button stands at 76 + 104 = 180, beside its symbol.
    More_Button(s, 306, 76 + 4 * 26, Code_More, "Beiwerte zur Streuung\nder Vorspannung");
    auto standard = [&] {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 12; ++c)
                work[k][c] = d.Action_Safety_Factors[type][k][c];
    };
    auto other = [&](int code) {
        // This sheet stores into the record on its own OK; nothing of it passes through work.
        if (code == Code_More) Edit_Prestress_Scatter();
    };
    if (!s.Run(standard, other)) return 0;
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 12; ++c)
            o.Action_Safety_Factors[type][k][c] = work[k][c];
    return 1;
}

// ---- The combination factors ----

int Edit_Psi1_Tracks(double* tracks) {
    if (!tracks) return 0;
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    double work[3] = {tracks[0], tracks[1], tracks[2]};
    Factor_Sheet s{&track_place, 420, 170, "\xB8 1", nullptr};
    if (!s.Open()) return 0;
    const char* labels[3] = {"\xB8  bei einem belasteten Gleis", "\xB8  bei zwei belasteten Gleisen",
                             "\xB8  bei drei oder mehr belasteten Gleisen"};
    for (int k = 0; k < 3; ++k) {
        const int y = 40 + 28 * k;
        s.Text(18, y + 14, labels[k]);
        s.Text(27, y + 17, "1", 0x1000);
        s.Field(350, y, &work[k], d.Psi1_Tracks[k]);
    }
    // No defaults button and no further codes here, so Run gets an empty function. The new values
    // go to the caller's array, which for the psi sheet is its working copy and not yet the
    // record.
    if (!s.Run(nullptr)) return 0;
    for (int k = 0; k < 3; ++k)
        tracks[k] = work[k];
    return 1;
}

int Edit_Psi0_Temperature(int type, double* ultimate, double* serviceability) {
    if (!ultimate || !serviceability || type < 0 || type > 2) return 0;
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    double work[2] = {*ultimate, *serviceability};
    Factor_Sheet s{&temperature_place, 360, 140, "\xB8o TEMPERATUR", nullptr};
    if (!s.Open()) return 0;
    const char* labels[2] = {"\xB8  f\x81r Tragf\x84higkeitsnachweise", "\xB8  f\x81r Gebrauchsnachweise"};
    for (int k = 0; k < 2; ++k) {
        const int y = 40 + 28 * k;
        s.Text(18, y + 14, labels[k]);
        s.Text(27, y + 17, "o", 0x1000);
        // The defaults hold three types for ultimate and then three for serviceability: for the
        // railway, type 2, the two fields compare with entries 2 and 5.
        s.Field(290, y, &work[k], d.Psi0_Temperature[3 * k + type]);
    }
    if (!s.Run(nullptr)) return 0;
    *ultimate = work[0], *serviceability = work[1];
    return 1;
}

int Edit_Bridge_Psi_Factors(int type) {
    if (type < 0 || type > 2) return 0;
    Bridge_Global_Options& o = Bridge_Options();
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    const bool rail = type == 2;
    // The loaded tracks index the track values; the reader keeps them within 1 .. 3.
    const int track = o.Loaded_Tracks >= 1 && o.Loaded_Tracks <= 3 ? o.Loaded_Tracks - 1 : 0;
    double work[4][13], tracks[3];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 13; ++c)
            work[r][c] = o.Combination_Factors[type][r][c];
    for (int k = 0; k < 3; ++k)
        tracks[k] = o.Psi1_Tracks[k];
    // The railway's psi1 of LM 71 and of the loads on backfill is the working track value.
    auto follow_tracks = [&] {
        // Two loaded tracks give index 1, so both cells take tracks[1], by default 0.70. For the
        // other bridge types nothing happens.
        if (rail) work[1][0] = work[1][6] = tracks[track];
    };
    // Must run before the fields are built, so that they start with the track value and not with
    // what the table held.
    follow_tracks();
    Factor_Sheet s{&psi_place, 536, 444, "\xB8-FAKTOREN", "Standardwerte gem\x84\xE1\nDIN-FB 101 setzen"};
    if (!s.Open()) return 0;
    const char* headings[3] = {"Einwirkungen gem\x84\xE1 Tab. C.2", "Einwirkungen gem\x84\xE1 Tab. D.2",
                               "Einwirkungen gem\x84\xE1 Tab. G.2"};
    s.Text(18, 46, headings[type]);
    const char* row_names[3][13] = {
        {" gr 1  /   TS", "(LM 1) /  UDL", " Einzelachse (LM 2)", " gr 2 (Horiz. Last)", " gr 3 (Fu\xE1g. Last)",
         nullptr, nullptr, nullptr, nullptr, nullptr, " Horizontallsten", "Wind", "Temp."},
        {" gr 1", "Q fwk", " gr 2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         "Wind", "Temp."},
        {"LM 71", "SW/0", "SW/2", "Unbeladener Zug", "Seitensto\xE1", "Lasten auf nicht \x94" "ffentlichen Gehwegen",
         "Lasten auf Hinterf\x81llung", "Aerodynamische Einwirkungen", "gr 11 - gr 17 (1 Gleis)",
         "gr 21 - gr 27 (2 Gleise)", "gr 31 (3 Gleise und mehr)", "Wind", "Temp."}};
    // The track button stands in the gap right of the psi1 field.
    constexpr int Column_X[4] = {270, 336, 402, 468};
    const char* column_index[4] = {"o", "1", "2", "1"};
    for (int k = 0; k < 4; ++k) {
        Symbol(s, Column_X[k] + 14, 66, k == 3 ? "\xB8'" : "\xB8", column_index[k]);
    }
    // The side labels stand above the first row of their group, in the small font.
    struct Group {
        int row;
        const char* label;
    };
    const std::vector<Group> groups[3] = {{{0, "Verkehrslasten"}, {3, "Horizontall."}},
                                          {{0, "Verkehrslasten"}},
                                          {{0, "Einzelne Verkehrs-Einwirkung"}, {8, "Lastgruppen"}}};
    // A name wider than its column takes two lines, its row 8 pixels more.
    constexpr int Name_Width = Column_X[0] - 24 - 6;
    int y = 76;
    for (int r = 0; r < 13; ++r) {
        const char* name = row_names[type][r];
        // Columns without a name do not occur for this bridge type. They get no row and take no
        // height, and their values go back as they came unless the defaults are set.
        if (!name) continue;
        for (const Group& g : groups[type])
            if (g.row == r) {
                s.Text(10, y + 10, g.label, 0x1000);
                y += 14;
            }
        const std::string text = name;
        // The column is 270 - 24 - 6 = 240 pixels wide, or 30 signs of eight pixels. The search
        // runs backwards from position 30, so the 38 signs of the footpath loads split at the
        // blank at 29 and leave one word for the second line. A name without a blank in reach
        // stays on one line.
        const size_t cut = text.rfind(' ', size_t(Name_Width / 8));
        const bool two_lines = Heading_Text_Width(name, 0) - 3 > Name_Width && cut != std::string::npos;
        if (two_lines) {
            s.Text(24, y + 7, text.substr(0, cut).c_str());
            s.Text(24, y + 19, text.substr(cut + 1).c_str());
        } else {
            s.Text(24, y + 14, name);
        }
        // The third row of the road and footbridge tables is shown without entry.
        const bool shown_only = r == 2 && !rail;
        for (int k = 0; k < 4; ++k) {
            // Psi0 of temperature has two values, for ultimate and serviceability checks, so this
            // cell holds a button to a sheet of its own instead of a field.
            if (r == 12 && k == 0) {
                More_Button(s, Column_X[k] + 10, y, Code_Temperature, "Psi gem\x84\xE1 Tab C.2/G.2 5)");
                continue;
            }
            if (rail && r == 3 && k > 0) continue; // the unloaded train: psi0 only
            if (rail && (r == 0 || r == 6) && k == 1) {
                // Read-only, because follow_tracks would overwrite an entry; the value is changed
                // through the button beside the first of the two fields. The default compared is
                // that of the loaded track count, not the one in the table.
                s.Field(Column_X[k], y, &work[1][r], d.Psi1_Tracks[track], false);
                if (r == 0) More_Button(s, Column_X[k] + 50, y, Code_Tracks, "Psi gem\x84\xE1 Tab G.2 1)");
                continue;
            }
            s.Field(Column_X[k], y, &work[k][r], d.Combination_Factors[type][k][r], !shown_only);
        }
        y += two_lines ? 30 : 22;
    }
    auto standard = [&] {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                if (r != 0 || c != 12) work[r][c] = d.Combination_Factors[type][r][c];
        for (int k = 0; k < 3; ++k)
            tracks[k] = d.Psi1_Tracks[k];
        // Has to come last: the table default of these two cells is 0.80, while three loaded
        // tracks call for 0.60.
        follow_tracks();
    };
    auto other = [&](int code) {
        // After Break in the track sheet the working values are unchanged, so the two cells need
        // no update.
        if (code == Code_Tracks && Edit_Psi1_Tracks(tracks)) follow_tracks();
        if (code == Code_Temperature)
            Edit_Psi0_Temperature(type, &o.Psi0_Temperature[type], &o.Psi0_Temperature[3 + type]);
    };
    if (!s.Run(standard, other)) return 0;
    // The track values are stored for any bridge type, though they can be edited on the railway
    // sheet alone; for the others they go back unchanged or as defaults.
    for (int k = 0; k < 3; ++k)
        o.Psi1_Tracks[k] = tracks[k];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 13; ++c)
            if (r != 0 || c != 12) o.Combination_Factors[type][r][c] = work[r][c];
    return 1;
}
