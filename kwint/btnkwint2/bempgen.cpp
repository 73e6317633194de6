/*
 * Builds the general page of the surface sheet and that of the member sheet from scratch on each
 * call. A page empties its view area, draws the design switch and then works downwards: the
 * running line y goes into a helper, which places its items and returns the next free line. Items
 * are given addresses inside the sheet's working copy, so entries land there and the next build
 * picks them up. The application number, the member kind and Extended_Checks decide which groups
 * appear. A page ends with Activate_View_Area, also when the design switch is off and everything
 * below it is left out.
 */
#include "kwint/btnkwint2/bempgen.h"

#include <algorithm>
#include <cstdio>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Margin = 10; // left edge of the controls
constexpr int Pitch = 19;  // line spacing

// 114 counts as 104, 115 as 105.
int Mapped_Application() {
    // The pages compare with 103, 104, 105 and 121, so 114 gets the groups of 104 and 115 the
    // folded plate layout of 105 without tests of their own. Other numbers pass through unchanged.
    const int a = CurOb_Application_Number();
    return a == 114 ? 104 : a == 115 ? 105 : a;
}

int White() {
    return Nearest_RGB_Color(255, 255, 255);
}

// A letter's index in the small font, set slightly lower than the line.
void Index(int area, int x, int y, const char* text, int font) {
    Add_Text_to_View_Area(area, x, y + 2, text, font, 0, 0);
}

// A number field that turns a negative entry into 0.
void Not_Negative_Field(int area, int x, int y, double* value, const char* format, int font,
                        int* active) {
    // The callback goes to the item added last, so nothing may be added between these two calls.
    Add_Float_to_View_Area(area, x, y, value, format, font, 0, active);
    Set_Last_Item_Callback(area, Limit_Not_Negative);
}

// Two rows of one field each, a face name before it and, for axis distances, the distance's
// symbol between; answers the line after them.
int Face_Rows(int area, int y, const char* const faces[2], const char* const names[2],
              double* first, double* second, const char* format, int font, int* active) {
    // The second row closes the group with six extra pixels: from y = 100 the fields stand at 100
    // and 119, and 144 is returned. names is null where the rows have no symbol, as for the base
    // reinforcement.
    for (int r = 0; r < 2; ++r) {
        Add_Text_to_View_Area(area, Margin, y, faces[r], font, 0, 0);
        if (names) Add_Text_to_View_Area(area, Margin + 50, y, names[r], font, 0, 0);
        Not_Negative_Field(area, Margin + 82, y, r == 0 ? first : second, format, font, active);
        y += r == 0 ? Pitch : Pitch + 6;
    }
    return y;
}
// The literal is split because a hex escape takes in every hex digit that follows it: unsplit, the
// e of the ending would become part of the escape. The other split texts on these pages have the
// same reason.
const char* const ring_faces[2] = {"au\xE1" "en", "innen"}; // außen
const char* const slab_faces[2] = {"oben", "unten"};
const char* const ring_names[2] = {"ra", "ri"};
const char* const slab_names[2] = {"ro", "ru"};

// The band across the page behind the first line with the design switch on it.
void Design_Switch(int area, const char* text, int* value, int band, int font) {
    // The page width is 0 for an area not in use; the minimum of 400 covers that case and narrow
    // pages.
    Add_Rectangle_to_View_Area(area, 0, 2, std::max(BemeOps_Page_Width(area), 400), 21, band);
    Add_Logical_Text_to_View_Area(area, Margin + 20, 16, text, font, 0, value, &BemeOps_Page_Active);
}

// "maximaler Bewehrungsgrad: max rho" with the field and "%".
int Max_Ratio(int area, int y, double* value, int font) {
    char label[64];
    std::snprintf(label, sizeof label, "maximaler Bewehrungsgrad: max %s", "\xCB");
    Add_Text_to_View_Area(area, Margin, y, label, font, 0, 0);
    Add_Float_to_View_Area(area, Margin + 262, y, value, "%5.1f", font, 0, &BemeOps_Page_Active);
    Add_Text_to_View_Area(area, Margin + 312, y, "%", font, 0, 0);
    return y + Pitch + 6;
}

// ---- Surface page ----

const TextListEntry transformations[3] = {
    {0, "Baumann"}, {0, "EC 2 (6.92)"}, {0, "Th\x81rlimann"}}; // Thürlimann
const TextListEntry arrangements[2] = {{0, "Zugbewehrung"}, {0, "symm. Bewehrung"}};
// The row number is stored as Reinforcement_Directions and Direction_Picture switches on it, so a
// changed order here needs the same change there.
const TextListEntry directions[4] = {{0, "orthogonal"},
                                     {0, "radialsymmetrisch"},
                                     {0, "schiefwinklig"},
                                     {0, "aufgef\x84" "chert "}}; // aufgefächert

// The direction picture and its fields laid over the places the picture marks.
void Direction_Picture(int area, int application, Faltwerk_BemeOps& v, int font) {
    const int x = BemeOps_Picture_X, y = BemeOps_Picture_Y;
    const int x2 = x + BemeOps_Direction_Picture_W - 1, y2 = y + BemeOps_Direction_Picture_H - 1;
    int* a = &BemeOps_Page_Active;
    const char* file = "tools\\fwbemop_Richt.bmp";
    // Application 121 is offered no list of directions, so a stored choice is ignored: -1 takes
    // the default branches, which give the general picture without fields.
    const int choice = application == 121 ? -1 : v.Reinforcement_Directions;
    switch (choice) {
    case 0: file = "tools\\fwbemop_Richt1.bmp"; break;
    case 1: file = "tools\\fwbemop_Richt2.bmp"; break;
    case 2: file = "tools\\fwbemop_Richt3.bmp"; break;
    case 3: file = "tools\\fwbemop_Richt4.bmp"; break;
    default: break;
    }
    Add_Bitmap_to_View_Area(area, BemeOps_Tools_Picture(file), x, y, x2, y2, White());
    // The same choice picks picture and fields, so the two switches must stay in step. Some values
    // are shared between choices: Direction_Angle_1 serves 0, 2 and 3, the two Direction_Param
    // values serve 1 and 3, and a number entered under one choice reappears under the other.
    switch (choice) {
    case 0:
        Add_Float_to_View_Area(area, x + 100, y + 35, &v.Direction_Angle_1, "%6.2f", font, 0, a);
        break;
    case 1:
        Add_Float_to_View_Area(area, x + 15, y + 122, &v.Direction_Param_1, "%5.2f", font, 0, a);
        Add_Float_to_View_Area(area, x + 110, y + 122, &v.Direction_Param_2, "%5.2f", font, 0, a);
        break;
    case 2:
        Add_Float_to_View_Area(area, x + 100, y + 35, &v.Direction_Angle_1, "%6.2f", font, 0, a);
        Add_Float_to_View_Area(area, x + 100, y + 90, &v.Direction_Angle_2, "%6.2f", font, 0, a);
        break;
    case 3:
        Add_Float_to_View_Area(area, x + 15, y + 122, &v.Direction_Param_1, "%5.2f", font, 0, a);
        Add_Float_to_View_Area(area, x + 110, y + 122, &v.Direction_Param_2, "%5.2f", font, 0, a);
        Add_Float_to_View_Area(area, x + 100, y + 35, &v.Direction_Angle_1, "%6.2f", font, 0, a);
        break;
    default:
        break;
    }
}

// A heading with the column header "-1- -2-" and two rows of fields, each ending with unit.
int Face_Rows(int area, int y, const char* heading, const char* const rows[2], double* f[4],
              const char* format, const char* unit) {
    // This overload is for values in two directions. f runs row by row: f[0] and f[1] are
    // directions 1 and 2 of the first row, f[2] and f[3] those of the second. Heading, column
    // header, two rows and the gap take 4 * 19 + 6 = 82 pixels, so y = 300 returns 382.
    const BemeOps_Position_Style& st = Position_Page_Style;
    Add_Text_to_View_Area(area, Margin, y, heading, st.Heading_Font, 0, 0);
    y += Pitch;
    Add_Text_to_View_Area(area, Margin + 44, y, "-1-             -2-", st.Text_Font, 0, 0);
    y += Pitch;
    for (int r = 0; r < 2; ++r) {
        Add_Text_to_View_Area(area, Margin + 10, y, rows[r], st.Text_Font, 0, 0);
        Not_Negative_Field(area, Margin + 44, y, f[2 * r], format, st.Text_Font,
                           &BemeOps_Page_Active);
        Not_Negative_Field(area, Margin + 172, y, f[2 * r + 1], format, st.Text_Font,
                           &BemeOps_Page_Active);
        Add_Text_to_View_Area(area, Margin + 228, y, unit, st.Text_Font, 0, 0);
        y += Pitch;
    }
    return y + 6;
}

// The stirrup line of plates and folded plates with the extended checks.
int Stirrup_Line(int area, int y, double* value, const char* unit, int text_font, int small_font) {
    // Takes two lines, 38 pixels, and leaves the closing gap to the caller. The unit comes from
    // outside because the surface page gives the amount per square metre and the member page per
    // metre.
    Add_Text_to_View_Area(area, Margin, y, "B\x81gelbewehrung", text_font, 0, 0); // Bügel
    Add_Text_to_View_Area(area, Margin + 130, y, "nicht DIN 1045 (7.88)", small_font,
                          Nearest_RGB_Color(0, 0, 255), 0);
    y += Pitch;
    Add_Text_to_View_Area(area, Margin, y, "a", text_font, 0, 0);
    Index(area, Margin + 9, y, "sq0", small_font);
    Not_Negative_Field(area, Margin + 44, y, value, "%5.2f", text_font, &BemeOps_Page_Active);
    Add_Text_to_View_Area(area, Margin + 100, y, unit, text_font, 0, 0);
    return y + Pitch;
}

} // namespace

void Position_BemeOps_General_Page(int area) {
    const int app = Mapped_Application();
    Clear_View_Area(area);
    Set_Position_Page_Style();
    const BemeOps_Position_Style& st = Position_Page_Style;
    Faltwerk_BemeOps& v = Faltwerk_BemeOps_Working_Copy()->values;
    int* a = &BemeOps_Page_Active;
    Design_Switch(area, "Die Position soll bemessen werden", &v.Design_Position, st.Heading_Band,
                  st.Heading_Font);
    // Switched off, the page consists of the band alone. The other values are not touched, so they
    // are there again when the switch is set back.
    if (!v.Design_Position) {
        Activate_View_Area(area);
        return;
    }
    int y = Max_Ratio(area, 45, &v.Max_Reinf_Ratio, st.Text_Font);
    // Applications 103, 104 and, through the mapping, 114 choose the method here; for others the
    // stored one stays as it is.
    if (app == 103 || app == 104) {
        // "Schnittgrößentransformation nach"
        Add_Text_to_View_Area(area, Margin, y, "Schnittgr\x94\xE1" "entransformation nach",
                              st.Text_Font, 0, 0);
        y += Pitch;
        Add_Text_List_to_View_Area(area, Margin, y, transformations, st.Text_Font, 12, 3,
                                   &v.Transformation_Method, a);
        y += Pitch + 6;
    }
    Add_Text_to_View_Area(area, Margin, y, "Bewehrungsanordnung", st.Text_Font, 0, 0);
    y += Pitch;
    Add_Text_List_to_View_Area(area, Margin, y, arrangements, st.Text_Font, 12, 2,
                               &v.Reinforcement_Arrangement, a);
    y += Pitch + 6;
    if (app != 121) {
        Add_Text_to_View_Area(area, Margin, y, "Bewehrungsrichtungen", st.Text_Font, 0, 0);
        y += Pitch;
        Add_Text_List_to_View_Area(area, Margin, y, directions, st.Text_Font, 12, 4,
                                   &v.Reinforcement_Directions, a);
        y += Pitch + 6;
    }
    Direction_Picture(area, app, v, st.Text_Font);
    y = std::max(y, BemeOps_Picture_Y + BemeOps_Direction_Picture_H + 12);
    static const char* const rows_z[2] = {"z-", "z+"};
    static const char* const rows_n[2] = {"n-", "n+"};
    const char* const* rows = app == 121 ? rows_n : rows_z;
    double* axis[4] = {&v.Axis_Distance_Neg_1, &v.Axis_Distance_Neg_2, &v.Axis_Distance_Pos_1,
                       &v.Axis_Distance_Pos_2};
    y = Face_Rows(area, y, "Achsabst\x84nde", rows, axis, "%5.1f", "cm"); // Achsabstände
    double* base[4] = {&v.Base_Reinf_Neg_1, &v.Base_Reinf_Neg_2, &v.Base_Reinf_Pos_1,
                       &v.Base_Reinf_Pos_2};
    y = Face_Rows(area, y, "Grundbewehrung", rows, base, "%5.2f", "cm\xFD/m"); // cm²/m
    if ((app == 104 || app == 105) && Extended_Checks())
        y = Stirrup_Line(area, y, &v.Base_Stirrup_Reinf, "cm\xFD/m\xFD", st.Text_Font,
                         st.Small_Font);
    Activate_View_Area(area);
}

// ---- Member page ----

namespace {

const TextListEntry ring_layouts[2] = {{0, "symmetr. Bewehrung"},
                                       {0, "Au\xE1" "enbewehrung    "}}; // Außenbewehrung
const TextListEntry layouts[2] = {{0, "symmetr. Bewehrung"}, {0, "Zugbewehrung      "}};

const char* Section_Picture(int kind, bool folded, int spiral) {
    // folded matters for kinds 1 to 3 and spiral for kind 4. A kind outside 1 to 6 yields null,
    // and the page then shows no picture.
    switch (kind) {
    case 1: return folded ? "tools\\stbemop_PBuFW.bmp" : "tools\\stbemop_PBu1x.bmp";
    case 2: return folded ? "tools\\stbemop_PBoFW.bmp" : "tools\\stbemop_PBo1x.bmp";
    case 3: return folded ? "tools\\stbemop_R2x.bmp" : "tools\\stbemop_R1x.bmp";
    case 4: return spiral ? "tools\\stbemop_Kw.bmp" : "tools\\stbemop_Kv.bmp";
    case 5: return "tools\\stbemop_Kr.bmp";
    case 6: return "tools\\stbemop_DT1x.bmp";
    default: return nullptr;
    }
}

// A label, a field and a unit on one line.
void Field_Line(int area, int y, const char* label, double* value, const char* format,
                const char* unit, int font, int* active, bool not_negative) {
    if (label) Add_Text_to_View_Area(area, Margin, y, label, font, 0, 0);
    if (not_negative)
        Not_Negative_Field(area, Margin + 50, y, value, format, font, active);
    else
        Add_Float_to_View_Area(area, Margin + 50, y, value, format, font, 0, active);
    if (unit) Add_Text_to_View_Area(area, Margin + 106, y, unit, font, 0, 0);
}

} // namespace

void Beam_BemeOps_General_Page(int area, int kind) {
    const int app = Mapped_Application();
    Set_Member_Page_Style();
    Clear_View_Area(area);
    const BemeOps_Member_Style& st = Member_Page_Style;
    // The sheet copy holds more than the record: the haunch switch and the width at the member end
    // sit in w itself, the rest of this page's values in w.values.
    Stab_BemeOps_Sheet& w = *Stab_BemeOps_Sheet_Copy();
    Stab_BemeOps& v = w.values;
    int* on = &BemeOps_Page_Active;
    int* off = &BemeOps_Page_Inactive;
    Design_Switch(area, "Der Stab soll bemessen werden", &v.Design_Member, st.Heading_Band,
                  st.Heading_Font);
    if (!v.Design_Member) {
        Activate_View_Area(area);
        return;
    }
    const bool folded = app == 105;
    const bool beam_kind = kind == 1 || kind == 2 || kind == 3 || kind == 6;
    // Kinds 4 and 5, the solid circle and the ring, keep their own form even in folded plates. The
    // flag switches three groups together: the layout choice, the axis distances and the base
    // reinforcement.
    const bool cross = folded && beam_kind; // four corners around the section
    int y = Max_Ratio(area, 45, &v.Max_Reinf_Ratio, st.Text_Font);
    // Reinforcement layout.
    if (cross) {
        // Runs before the fields are added and on the same working copy, so the dependent corners
        // already hold the copied amounts. A new entry reaches them at the next build.
        Apply_Corner_Rule(v.Reinforcement_Layout, 1);
        Add_Text_to_View_Area(area, Margin, y, "Bewehrungsanordnung", st.Text_Font, 0, 0);
        y += 8;
        // Kind 3 can pick layouts 0 to 3. Kinds 1, 2 and 6 are offered 0 and 1, and in both of
        // these the right corners take the values of the left ones.
        y = Add_Image_List_to_View_Area(area, Margin, y,
                                        BemeOps_Tools_Picture("tools\\stbemop_sym.bmp"), 119, 39,
                                        kind == 3 ? 4 : 2, 0, &v.Reinforcement_Layout, on);
        y += Pitch;
    } else if (kind != 4) {
        Add_Text_to_View_Area(area, Margin, y, "Bewehrungsanordnung", st.Text_Font, 0, 0);
        y += Pitch;
        // Here the same field has another meaning: 0 is symmetrical, 1 is tension or, for rings,
        // outer reinforcement, and no corner rule is applied. Kind 4 gets no choice at all.
        Add_Text_List_to_View_Area(area, Margin, y, kind == 5 ? ring_layouts : layouts,
                                   st.Text_Font, 15, 2, &v.Reinforcement_Layout, on);
        y += Pitch + 6;
    }
    // Axis distances; negative entries become 0 like the stirrup field's.
    const int f = st.Text_Font;
    if (kind == 4) {
        Add_Text_to_View_Area(area, Margin, y, "Achsabstand in cm", st.Text_Font, 0, 0);
        y += Pitch;
        Field_Line(area, y, "ra", &v.Axis_Distance_1, "%5.1f", nullptr, f, on, true);
        y += Pitch + 6;
    } else {
        Add_Text_to_View_Area(area, Margin, y, "Achsabst\x84nde in cm", st.Heading_Font, 0, 0);
        y += Pitch;
        if (kind == 5) {
            y = Face_Rows(area, y, ring_faces, ring_names, &v.Axis_Distance_1, &v.Axis_Distance_3,
                          "%5.1f", f, on);
        } else if (cross) {
            // The four fields stand as if around the section: above, left and right, below. Their
            // numbers run counterclockwise, 1 top, 2 left, 3 bottom, 4 right, so top and bottom
            // use the same values as the two-row form further down.
            Add_Text_to_View_Area(area, Margin + 75, y, "ro", f, 0, 0);
            Not_Negative_Field(area, Margin + 103, y, &v.Axis_Distance_1, "%5.1f", f, on);
            y += Pitch;
            Add_Text_to_View_Area(area, Margin, y, "rl", f, 0, 0);
            Not_Negative_Field(area, Margin + 28, y, &v.Axis_Distance_2, "%5.1f", f, on);
            Add_Text_to_View_Area(area, Margin + 150, y, "rr", f, 0, 0);
            Not_Negative_Field(area, Margin + 178, y, &v.Axis_Distance_4, "%5.1f", f, on);
            y += Pitch;
            Add_Text_to_View_Area(area, Margin + 75, y, "ru", f, 0, 0);
            Not_Negative_Field(area, Margin + 103, y, &v.Axis_Distance_3, "%5.1f", f, on);
            y += Pitch + 6;
        } else {
            y = Face_Rows(area, y, slab_faces, slab_names, &v.Axis_Distance_1, &v.Axis_Distance_3,
                          "%5.1f", f, on);
        }
    }
    // Base reinforcement per face, in cm².
    Add_Text_to_View_Area(area, Margin, y, "Grundbewehrung in cm\xFD",
                          kind == 4 ? st.Text_Font : st.Heading_Font, 0, 0);
    y += Pitch;
    if (kind == 4) {
        Add_Text_to_View_Area(area, Margin, y, "vorh. A", f, 0, 0);
        Index(area, Margin + 57, y, "s", st.Small_Font);
        Not_Negative_Field(area, Margin + 82, y, &v.Base_Reinf_1, "%5.2f", f, on);
        y += Pitch + 6;
    } else if (kind == 5) {
        y = Face_Rows(area, y, ring_faces, nullptr, &v.Base_Reinf_1, &v.Base_Reinf_3, "%5.2f", f, on);
    } else if (cross) {
        // Corner 2 is top left, 1 top right, 4 bottom left and 3 bottom right, as in set 1 of
        // Apply_Corner_Rule. A field takes input where the rule leaves its corner alone: layout 0
        // opens top left, 1 both left corners, 2 both upper ones, 3 all four. If the rule changes,
        // these conditions must follow, or entries would be overwritten at the next build.
        const int layout = v.Reinforcement_Layout;
        Add_Text_to_View_Area(area, Margin + 62, y, "links        rechts", f, 0, 0);
        y += Pitch;
        Add_Text_to_View_Area(area, Margin, y, "oben", f, 0, 0);
        Not_Negative_Field(area, Margin + 62, y, &v.Base_Reinf_2, "%5.2f", f, on);
        Not_Negative_Field(area, Margin + 166, y, &v.Base_Reinf_1, "%5.2f", f,
                           layout == 2 || layout == 3 ? on : off);
        y += Pitch;
        Add_Text_to_View_Area(area, Margin, y, "unten", f, 0, 0);
        Not_Negative_Field(area, Margin + 62, y, &v.Base_Reinf_4, "%5.2f", f,
                           layout == 1 || layout == 3 ? on : off);
        Not_Negative_Field(area, Margin + 166, y, &v.Base_Reinf_3, "%5.2f", f,
                           layout == 3 ? on : off);
        y += Pitch + 6;
    } else {
        // Values 1 and 3 stand for the upper and lower face here, whereas in the corner form they
        // are the two right corners.
        y = Face_Rows(area, y, slab_faces, nullptr, &v.Base_Reinf_1, &v.Base_Reinf_3, "%5.2f", f, on);
    }
    if ((app == 104 || app == 105) && Extended_Checks())
        y = Stirrup_Line(area, y, &v.Base_Stirrup_Reinf, "cm\xFD/m", f, st.Small_Font) + 6;
    // Effective widths of T-beams and upstand beams of folded plates.
    if (folded && (kind == 1 || kind == 2)) {
        Add_Text_to_View_Area(area, Margin, y, "mitwirkende Plattenbreite", st.Heading_Font, 0, 0);
        y += Pitch - 5;
        Add_Text_to_View_Area(area, Margin, y, "(hier: nur f\x81r Bemessung)", st.Small_Font, 0, 0);
        y += Pitch;
        Add_Logical_Text_to_View_Area(area, Margin + 20, y, "gevoutet", f, 0, &w.Haunch_Switch, on);
        y += Pitch;
        // With the switch on, the two ends have separate widths, the start in the record and the
        // end in the sheet copy; with it off, one field serves both.
        if (w.Haunch_Switch) {
            const char* label = "b                                   cm";
            Add_Text_to_View_Area(area, Margin, y, label, f, 0, 0);
            Index(area, Margin + 8, y, "eff, Stabanfang", st.Small_Font);
            Add_Float_to_View_Area(area, Margin + 180, y, &v.Eff_Width_Start, "%5.1f", f, 0, on);
            y += Pitch;
            Add_Text_to_View_Area(area, Margin, y, label, f, 0, 0);
            Index(area, Margin + 8, y, "eff, Stabende", st.Small_Font);
            Add_Float_to_View_Area(area, Margin + 180, y, &w.Eff_Width_End, "%5.1f", f, 0, on);
        } else {
            Add_Text_to_View_Area(area, Margin, y, "b                      cm", f, 0, 0);
            Index(area, Margin + 8, y, "eff", st.Small_Font);
            Add_Float_to_View_Area(area, Margin + 100, y, &v.Eff_Width_Start, "%5.1f", f, 0, on);
            // Keeps the end equal to the start at each build without a haunch. With 120 and 80
            // entered, switching the haunch off sets the end to 120, and switching it on again
            // shows 120 twice.
            w.Eff_Width_End = v.Eff_Width_Start;
        }
        y += Pitch + 6;
    }
    // Spiral reinforcement of solid circles.
    if (kind == 4) {
        Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Wendelbewehrung", f, 0,
                                      &v.Transverse_Reinforcement, on);
        y += Pitch - 5;
        Add_Text_to_View_Area(area, Margin + 20, y, "(nur wirksam bei der Biege-", st.Small_Font, 0, 0);
        y += 13;
        Add_Text_to_View_Area(area, Margin + 20, y, " bemessung nach DIN 1045 (7.88))", st.Small_Font,
                              0, 0);
        y += Pitch;
        if (v.Transverse_Reinforcement) {
            // Units differ from field to field: dw and sw are in cm, dsw in mm and sk in m, so
            // code that combines these values has to convert them.
            Field_Line(area, y, "dw", &v.Spiral_Diameter, "%5.1f", "cm", f, on, false);
            y += Pitch;
            Field_Line(area, y, "dsw", &v.Spiral_Bar_Diameter, "%5.1f", "mm", f, on, false);
            y += Pitch;
            Field_Line(area, y, "sw", &v.Spiral_Pitch, "%5.1f", "cm", f, on, false);
            y += Pitch;
            Field_Line(area, y, "sk", &v.Spiral_Sk, "%5.1f", "m", f, on, false);
            y += Pitch;
        }
    }
    // The picture has a fixed place of its own and does not move y. The spiral switch is passed
    // for any kind, but it changes the result for kind 4 alone.
    if (const char* file = Section_Picture(kind, folded, v.Transverse_Reinforcement)) {
        const int x = BemeOps_Picture_X, py = BemeOps_Picture_Y;
        Add_Bitmap_to_View_Area(area, BemeOps_Tools_Picture(file), x, py,
                                x + BemeOps_Section_Picture_W - 1,
                                py + BemeOps_Section_Picture_H - 1, White());
    }
    Activate_View_Area(area);
}
