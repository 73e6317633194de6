/*
 * Builds the design-option pages of DIN 1045-1 (DIN-Fb 102 for bridges) and EC 2 for surfaces and
 * members. Each entry function hands a norm table to Surface_Page or Member_Page, which call Start
 * and then add the rows from top to bottom, with b.y as the current line. The view area, the build
 * data, the look and the lists are shared by all helpers, so Start has to come before any row.
 * Building also changes the working copy: list indexes are mapped, values limited and dependent
 * values derived. The items keep the addresses of the fields they edit.
 */
#include "kwint/btnkwint2/bemp1045.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "material/matcat.h"
#include "material/stbmat.h"
#include "vemoextr/annex/nadcode.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// ---- Layout and look ----

constexpr int page_width = 450, margin = 12, field_x = margin + 90, unit_x = margin + 168;
constexpr int note_x = 225, box_x = 220, step = 21;

// Items take the address of a flag and not its value, so the answer points to one of two global
// flags that outlive the page.
int* Active(bool on) {
    return on ? &BemeOps_Page_Active : &BemeOps_Page_Inactive;
}

// The colours and fonts of the page being built. Surface and member pages share this one set,
// which is why Start reads it anew each time: otherwise a member page would appear in the look of
// the surface page built before it.
struct Look {
    int clause_box, heading_band, note_band, title_band, inactive, black, white, red;
    int heading_font, text_font, small_font;
};
Look look;

void Read_Look(bool member) {
    if (member) {
        // The style is brought up to date before it is copied. The member style supplies no colour
        // for inactive text here, so a fixed grey is taken, while the surface style brings its
        // own.
        Set_Member_Page_Style();
        const BemeOps_Member_Style& s = Member_Page_Style;
        look.clause_box = s.Clause_Box, look.heading_band = s.Heading_Band;
        look.note_band = s.Note_Band, look.title_band = s.Title_Band;
        look.heading_font = s.Heading_Font, look.text_font = s.Text_Font;
        look.small_font = s.Small_Font;
        look.inactive = Nearest_RGB_Color(190, 190, 190);
    } else {
        Set_Position_Page_Style();
        const BemeOps_Position_Style& s = Position_Page_Style;
        look.clause_box = s.Clause_Box, look.heading_band = s.Heading_Band;
        look.note_band = s.Note_Band, look.title_band = s.Title_Band;
        look.heading_font = s.Heading_Font, look.text_font = s.Text_Font;
        look.small_font = s.Small_Font;
        look.inactive = s.Inactive_Text;
    }
    look.black = Nearest_RGB_Color(0, 0, 0);
    look.white = Nearest_RGB_Color(255, 255, 255);
    look.red = Nearest_RGB_Color(255, 0, 0);
}

// The view area the page draws into.
int va = -1;

int Width(const char* text, int font) {
    return Text_Pixel_Width_in_Font(text, font);
}
void Text(int x, int y, const char* text, int font = -1, int colour = -1) {
    // A negative font means the text font, while for the colour the value -1 alone means black;
    // other colour numbers pass unchanged.
    Add_Text_to_View_Area(va, x, y, text, font < 0 ? look.text_font : font,
                          colour == -1 ? look.black : colour, 0);
}
void Small(int x, int y, const char* text, int colour = -1) {
    Text(x, y, text, look.small_font, colour);
}
// A symbol label: the main text and its index in the small font, two pixels lower, set into the
// first gap of two or more blanks (at the end when the text has none); a second index goes into
// the next gap.
// The main text in the given font (the text font for -1).
void Symbol_In(int font, int x, int y, const char* main, const char* index,
               const char* index2 = nullptr, int colour = -1) {
    if (font < 0) font = look.text_font;
    Text(x, y, main, font, colour);
    // The blanks in the label keep the room for the index. For "zul \xcc   =" with the index "c"
    // the head is the text before the blanks, the index starts at its width, and the "=" behind
    // the blanks has already been drawn with the main text. "E" with "cm" has no gap, so the index
    // follows the whole text.
    const char* gap = std::strstr(main, "  ");
    std::string head(main, gap ? size_t(gap - main) : std::strlen(main));
    if (index) Small(x + Width(head.c_str(), font), y + 2, index, colour);
    // The second index goes behind the next piece of text after the first gap. In the bridge label
    // of Fatigue_Label the piece begins with "/" and has no further gap, so the index "s" lands at
    // the end of the label. A second index for a text without a gap is not drawn.
    if (index2 && gap) {
        const char* rest = gap;
        while (*rest == ' ')
            ++rest;
        const char* gap2 = std::strstr(rest, "  ");
        const char* end = gap2 ? gap2 : rest + std::strlen(rest);
        std::string head2(main, size_t(end - main));
        Small(x + Width(head2.c_str(), font), y + 2, index2, colour);
    }
}
void Symbol(int x, int y, const char* main, const char* index, const char* index2 = nullptr,
            int colour = -1) {
    Symbol_In(-1, x, y, main, index, index2, colour);
}
void Band(int y, int colour) {
    // The band reaches from 15 pixels above the text line to 4 below it. With the row pitch of 21
    // pixels, two bands on neighbouring rows stay 2 pixels apart.
    Add_Rectangle_to_View_Area(va, 0, y - 15, page_width, y + 4, colour);
}
// A note in the right column on a box in the clause box colour (the box also without text); a
// row whose text runs into the column has its box start 6 pixels right of that text.
void Clause_Box(int y, const char* text, int lines = 1, int left = box_x) {
    // Each further line adds 12 pixels at the bottom: two lines reach from y - 14 to y + 16. The
    // caller of a box with two lines draws its texts itself, since just one text is taken here.
    Add_Rectangle_to_View_Area(va, left, y - 14, page_width - 5, y + 4 + (lines - 1) * 12,
                               look.clause_box);
    if (text && *text) Small(left + note_x - box_x, y, text);
}
void Text_With_Clause_Box(int x, int y, const char* text, const char* note) {
    // From field_x (102) a text of up to 112 pixels leaves the box at its normal place, 102 + 112
    // + 6 = 220; a wider text pushes the box to the right.
    Text(x, y, text);
    Clause_Box(y, note, 1, std::max(box_x, x + Width(text, look.text_font) + 6));
}
// A switch's or radio text's box stands 20 pixels left of its text: one at the margin moves its
// text in so far that the box begins 2 pixels inside the page.
constexpr int choice_x = 22;
// A text that would run past the page's right edge in the text font is set in the small font.
void Switch(int x, int y, const char* text, int* target, int font = -1, bool on = true) {
    x = std::max(x, choice_x);
    // The width is checked after the text has been moved in, because the move takes room on the
    // right. The check applies to calls without a font; a font that is given is kept even if the
    // text is too long.
    if (font < 0) font = x + Width(text, look.text_font) > page_width - 4 ? look.small_font : look.text_font;
    Add_Logical_Text_to_View_Area(va, x, y, text, font, look.black, target, Active(on));
}
void Radio(int x, int y, const char* text, int value, int* target, bool on = true) {
    Add_Alternativ_Text_to_View_Area(va, std::max(x, choice_x), y, text, look.text_font,
                                     look.black, value, target, Active(on));
}
void Number(int x, int y, double* value, const char* format, bool on = true,
            void (*change)(intptr_t) = nullptr) {
    Add_Float_to_View_Area(va, x, y, value, format, look.text_font, look.black, Active(on));
    // The callback is attached to the item added last, so nothing may be added between the number
    // field and this call.
    if (change) Set_Last_Item_Callback(va, change);
}
void Choice(int x, int y, const TextListEntry* entries, int count, int width, int* index,
            bool on = true) {
    Add_Text_List_to_View_Area(va, x, y, entries, look.text_font, width, count, index, Active(on));
}
// A heading on a band in the heading band colour: a text or a switch.
void Heading(int y, const char* text, int* target = nullptr) {
    Band(y, look.heading_band);
    if (target)
        Switch(margin, y, text, target, look.heading_font);
    else
        Text(margin, y, text, look.heading_font);
}
void Title(int y, const char* norm) {
    Band(y, look.title_band);
    // A longer norm name is cut off at the buffer's end by snprintf and does not run past it.
    char t[96];
    std::snprintf(t, sizeof t, "Nachweise nach %s", norm);
    Text(margin, y, t, look.heading_font, look.white);
}

// ---- Lists ----

const TextListEntry* Entries(std::vector<TextListEntry>& store, const char* const* texts,
                             int count) {
    // Refilling may move the entries, so an address answered earlier for the same store is no
    // longer valid afterwards. The stores are kept at file level, because the lists on the page go
    // on using the entries when the build has returned. The texts are constants and are not
    // copied.
    store.clear();
    for (int k = 0; k < count; ++k)
        store.push_back({0, texts[k]});
    return store.data();
}

// The class names of the exposure lists; "---" heads the table and ends the second and third list.
const char* const exposure_table[] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3", "XF1",
    "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "XM1", "XM2", "XM3", "???", "???", "???", "WO ",
    "WF ", "WA ", "WS "};
std::vector<TextListEntry> corrosion_list, attack_list, concrete_corrosion_list;
// The EC 2 pages take "???" where DIN 1045-1 holds the classes XM1 to XM3.
void Fill_Exposure_Lists(bool ec2) {
    // The position in a list is the value in the working copy, so order and length are fixed: 11
    // corrosion classes (X0 to XS3), 10 attack classes with "---" as index 10, and 4 concrete
    // corrosion classes with "---" as index 4. Take_Exposure and Give_Exposure use the same 10 and
    // 4 for "none".
    corrosion_list.clear(), attack_list.clear(), concrete_corrosion_list.clear();
    for (int k = 1; k <= 11; ++k)
        corrosion_list.push_back({0, exposure_table[k]});
    // For EC 2 the table positions 19 to 21 are replaced by 22 to 24. The list keeps its length
    // this way, and index 10 remains "none" for both norms.
    for (int k = 12; k <= 21; ++k)
        attack_list.push_back({0, exposure_table[k >= 19 && ec2 ? k + 3 : k]});
    attack_list.push_back({0, exposure_table[0]});
    for (int k = 25; k <= 28; ++k)
        concrete_corrosion_list.push_back({0, exposure_table[k]});
    concrete_corrosion_list.push_back({0, exposure_table[0]});
}

// The position is the stored code of the minimum reinforcement: 0 none, 1 plate and wall, 2 plate,
// 3 wall. Surface_Page writes 2 and 3 directly and picks its clause by these codes, so the entries
// must keep their order.
const char* const surface_min_texts[] = {"    keine  ", "Platte/Wand", "    Platte ", "    Wand   "};
const char* const direction_texts[] = {"-1- und -2-", "      -1-  ", "      -2-  "};
const char* const bond_texts[] = {"   gut  ", "schlecht"};
const char* const joint_texts[] = {"verzahnt  ", "rau       ", "glatt     ", "sehr glatt"};
// The order is tied to the codes here as well: 0 none, 1 beam and column, 2 beam, 3 column, as the
// clause choice in Member_Page expects.
const char* const member_min_texts[] = {"    keine    ", "Tr\x84ger/St\x81tze", "    Tr\x84ger   ",
                                        "    St\x81tze   "};
std::vector<TextListEntry> surface_min_list, direction_list, bond_list, joint_list,
    member_min_list;

// ---- The norm columns ----

// What differs between the norms of one row table: the family numbers, the library norm type,
// the block of the working copy's switch arrays and the texts.
struct Norm {
    int block;          // 0 DIN 1045-1, 1 EC 2
    // The numbers address different tables and can't stand in for each other: the two families
    // select the name of the norm and the class data, norm_type the modulus and the strengths, and
    // creep_family the creep and shrinkage blocks.
    int family, bridge_family, norm_type, creep_family;
    const char* clause_min_wall;
    // The pairs are indexed with the bool Build::bridge, so the text for buildings comes first and
    // the bridge text second. clause_min_wall is a single text, since it is used for application
    // 103, which has no bridge number.
    const char* clause_min_plate[2]; // [bridge]
    const char* clause_min_both[2];
    const char* clause_min_wall_only[2];
    const char* clause_shear[2];
    const char* clause_member_min_both[2];
    const char* clause_member_min_beam[2];
    const char* clause_member_min_column[2];
    const char* clause_member_shear_off[2];
    const char* clause_member_strip;
    const char* torsion_note[2];
    const char* crack_note_1;
    const char* crack_note_2;
};
// The values are assigned by position. A member added to Norm has to be added at the same place in
// both tables; as nearly all members are texts, a shifted list would still compile and show the
// clauses in the wrong rows.
const Norm din01 = {
    0, 1, 2, 1, 1,
    "gem\x84\xe1 DIN 1045-1, 13.7.1",
    {"gem\x84\xe1 DIN 1045-1, 13.1.1", "gem\x84\xe1 DIN-Fb 102, 5.4.2.1.1"},
    {"gem\x84\xe1 DIN 1045-1, 13.1.1 und 13.7.1", "gem\x84\xe1 DIN-Fb 102, 5.4.2.1.1/5.4.7.2(1)*P"},
    {"gem\x84\xe1 DIN 1045-1, 13.7.1", "gem\x84\xe1 DIN-Fb 102, 5.4.7.2(1)*P"},
    {"gem\x84\xe1 DIN 1045-1, 13.3.3(2)", "gem\x84\xe1 DIN-Fb 102, 5.4.3.3(2)*P"},
    {"gem\x84\xe1 DIN 1045-1, 13.1.1/13.5.2", "gem\x84\xe1 DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1"},
    {"gem\x84\xe1 DIN 1045-1, 13.1.1", "gem\x84\xe1 DIN-Fb 102, 5.4.2.1.1"},
    {"gem\x84\xe1 DIN 1045-1, 13.5.2", "gem\x84\xe1 DIN-Fb 102, 5.4.1.2.1"},
    {"gem\x84\xe1 DIN 1045-1, 13.2.3(5)", "gem\x84\xe1 DIN-Fb 102, 5.4.2.2(3)*P"},
    "gem\x84\xe1 DIN 1045-1, 13.3.3(2)",
    {"(= 0: gem\x84\xe1 DIN 1045-1, 10.4.2(2))", "(= 0: gem\x84\xe1 DIN-Fb 102, 4.3.3.1(6)*P)"},
    "wk < 0.30 mm: h\x84ufige oder seltene Ewk",
    "wk \xf2 0.30 mm: quasi-st\x84ndige Ewk",
};
// Both texts of a pair are the same here, so that the pages can index with the bridge flag for
// either norm without asking which one it is.
const Norm ec2 = {
    1, 4, 21, 4, 4,
    "gem\x84\xe1 EC 2, 9.6.2",
    {"gem\x84\xe1 EC 2, 9.3.1.1", "gem\x84\xe1 EC 2, 9.3.1.1"},
    {"gem\x84\xe1 EC 2, 9.3.1.1 und 9.6.2", "gem\x84\xe1 EC 2, 9.3.1.1 und 9.6.2"},
    {"gem\x84\xe1 EC 2, 9.6.2", "gem\x84\xe1 EC 2, 9.6.2"},
    {"gem\x84\xe1 EC 2, 9.3.2(2)", "gem\x84\xe1 EC 2, 9.3.2(2)"},
    {"gem\x84\xe1 EC 2, 9.2.1.1 und 9.5.2", "gem\x84\xe1 EC 2, 9.2.1.1 und 9.5.2"},
    {"gem\x84\xe1 EC 2, 9.2.1.1", "gem\x84\xe1 EC 2, 9.2.1.1"},
    {"gem\x84\xe1 EC 2, 9.5.2", "gem\x84\xe1 EC 2, 9.5.2"},
    {"gem\x84\xe1 EC 2, 9.2.2(5)", "gem\x84\xe1 EC 2, 9.2.2(5)"},
    "gem\x84\xe1 EC 2, 9.3.2(2)",
    {"(= 0: gem\x84\xe1 EC 2, 6.3.2(1))", "(= 0: gem\x84\xe1 EC 2, 6.3.2(1))"},
    "wk < 0.30 mm: h\x84ufige oder seltene Ewk",
    "wk \xf2 0.30 mm: quasi-st\x84ndige Ewk",
};

// The fields of one norm block that both records name alike.
template <class R> struct Fields {
    // Pointers to members, so that one row function serves both norms and both records: v.*f.fck
    // is Din01_Fck or Ec2_Fck of whichever record R is. The order has to match NORM_FIELDS, which
    // fills the struct by position; two swapped fields of the same type would compile and edit the
    // wrong value.
    int R::*grade_from_material, R::*concrete_grade, R::*steel_grade, R::*shear_steel_grade,
        R::*creep_shrinkage, R::*min_reinf, R::*shear_design, R::*shear_without_min,
        R::*strut_simplified, R::*joint, R::*joint_surface, R::*joint_tension, R::*crack_check,
        R::*short_term, R::*poor_bond, R::*load_crack, R::*first_crack, R::*restraint_outside,
        R::*slow_hardening, R::*fatigue_check, R::*stress_check, R::*stress_by_factor,
        R::*corrosion, R::*attack, R::*concrete_corrosion;
    double R::*density, R::*alpha, R::*fck, R::*eps_c2, R::*eps_c2u, R::*n_exponent, R::*ecm,
        R::*fctm, R::*creep_coefficient, R::*shrinkage, R::*fyk, R::*ftk, R::*eps_uk, R::*es,
        R::*cover, R::*strut_angle, R::*shear_reinf_angle, R::*crack_width, R::*kzt0, R::*kzt,
        R::*fatigue_range, R::*fatigue_range_shear, R::*perm_concrete, R::*perm_steel,
        R::*concrete_factor, R::*steel_factor;
};
// The prefix P is pasted before each field name, so both records need the same names behind the
// prefix. The reduction factor is passed separately because the EC 2 block has none and hands over
// nullptr, which Concrete_Rows tests before it uses the pointer.
#define NORM_FIELDS(R, P, ALPHA)                                                                   \
    Fields<R> {                                                                                    \
        &R::P##Grade_From_Material, &R::P##Concrete_Grade, &R::P##Steel_Grade,                     \
            &R::P##Shear_Steel_Grade, &R::P##Creep_Shrinkage, &R::P##Min_Reinf,                    \
            &R::P##Shear_Design, &R::P##Shear_Without_Min, &R::P##Strut_Angle_Simplified,          \
            &R::P##Joint, &R::P##Joint_Surface, &R::P##Joint_Tension, &R::P##Crack_Check,          \
            &R::P##Short_Term_Load, &R::P##Poor_Bond, &R::P##Load_Crack, &R::P##First_Crack,       \
            &R::P##Restraint_Outside, &R::P##Slow_Hardening, &R::P##Fatigue_Check,                 \
            &R::P##Stress_Check, &R::P##Stress_By_Factor, &R::P##Exposure_Corrosion,               \
            &R::P##Exposure_Attack, &R::P##Exposure_Concrete_Corrosion, &R::P##Density, ALPHA,     \
            &R::P##Fck, &R::P##Eps_C2, &R::P##Eps_C2u, &R::P##N_Exponent, &R::P##Ecm,              \
            &R::P##Fctm, &R::P##Creep_Coefficient, &R::P##Shrinkage_Strain, &R::P##Fyk,            \
            &R::P##Ftk, &R::P##Eps_Uk, &R::P##Es, &R::P##Cover_Compression, &R::P##Strut_Angle,    \
            &R::P##Shear_Reinf_Angle, &R::P##Crack_Width, &R::P##Kzt0, &R::P##Kzt,                 \
            &R::P##Fatigue_Range, &R::P##Fatigue_Range_Shear, &R::P##Perm_Concrete_Stress,         \
            &R::P##Perm_Steel_Stress, &R::P##Concrete_Stress_Factor, &R::P##Steel_Stress_Factor    \
    }

using FR = Faltwerk_BemeOps;
using SR = Stab_BemeOps;
// The index is Norm::block, 0 for DIN 1045-1 and 1 for EC 2; surface_only and member_only below
// follow the same order.
const Fields<FR> surface_fields[2] = {NORM_FIELDS(FR, Din01_, &FR::Din01_Alpha),
                                      NORM_FIELDS(FR, Ec2_, nullptr)};
const Fields<SR> member_fields[2] = {NORM_FIELDS(SR, Din01_, &SR::Din01_Alpha),
                                     NORM_FIELDS(SR, Ec2_, nullptr)};
#undef NORM_FIELDS

// The fields only the surface record has.
struct Surface_Only {
    int FR::*unreinforced, FR::*min_reinf_direction, FR::*watertight;
    // The bars are ordered by side and then direction: negative 1, negative 2, positive 1,
    // positive 2. The crack section relies on this when it reads 2 * r and 2 * r + 1 for its row
    // r.
    double FR::*transverse, FR::*tau_rd, FR::*bar[4], FR::*crack_width_neg, FR::*min_zone;
};
const Surface_Only surface_only[2] = {
    {&FR::Din01_Unreinforced, &FR::Din01_Min_Reinf_Direction, &FR::Din01_Watertight_Check,
     &FR::Din01_Transverse_Share, &FR::Din01_Tau_Rd_Factor,
     {&FR::Din01_Bar_Diameter_Neg_1, &FR::Din01_Bar_Diameter_Neg_2, &FR::Din01_Bar_Diameter_Pos_1,
      &FR::Din01_Bar_Diameter_Pos_2},
     &FR::Din01_Crack_Width_Neg, &FR::Din01_Min_Compression_Zone},
    {&FR::Ec2_Unreinforced, &FR::Ec2_Min_Reinf_Direction, &FR::Ec2_Watertight_Check,
     &FR::Ec2_Transverse_Share, &FR::Ec2_Tau_Rd_Factor,
     {&FR::Ec2_Bar_Diameter_Neg_1, &FR::Ec2_Bar_Diameter_Neg_2, &FR::Ec2_Bar_Diameter_Pos_1,
      &FR::Ec2_Bar_Diameter_Pos_2},
     &FR::Ec2_Crack_Width_Neg, &FR::Ec2_Min_Compression_Zone},
};
// The fields only the member record has.
struct Member_Only {
    int SR::*no_min_reinf, SR::*avoid_shear, SR::*deflection, SR::*fire_design;
    // The bars follow the places in the cross section: 0 top left, 1 top right, 2 bottom left, 3
    // bottom right. Pages with one diameter for each side use 0 and 2, round sections 0 alone.
    double SR::*joint_width, SR::*efficiency, SR::*eff_wall, SR::*bar[4];
};
const Member_Only member_only[2] = {
    {&SR::Din01_No_Min_Reinf, &SR::Din01_Avoid_Shear_Reinf, &SR::Din01_Deflection_Check, &SR::Din01_Fire_Design,
     &SR::Din01_Joint_Width, &SR::Din01_Efficiency_Factor, &SR::Din01_Eff_Wall_Thickness,
     {&SR::Din01_Bar_Diameter_1, &SR::Din01_Bar_Diameter_2, &SR::Din01_Bar_Diameter_3,
      &SR::Din01_Bar_Diameter_4}},
    {&SR::Ec2_No_Min_Reinf, &SR::Ec2_Avoid_Shear_Reinf, &SR::Ec2_Deflection_Check, &SR::Ec2_Fire_Design,
     &SR::Ec2_Joint_Width, &SR::Ec2_Efficiency_Factor, &SR::Ec2_Eff_Wall_Thickness,
     {&SR::Ec2_Bar_Diameter_1, &SR::Ec2_Bar_Diameter_2, &SR::Ec2_Bar_Diameter_3,
      &SR::Ec2_Bar_Diameter_4}},
};

// ---- What one build asks of the component ----

struct Build {
    const Norm* norm = nullptr;
    bool member = false;
    int app = 0; // 114 and 115 folded onto 104 and 105
    bool bridge = false;
    int kind = 0;
    int level = 0;
    // Passed to the functions that build the concrete and steel lists and map their indexes, 1 or
    // 4 for bridges. It must be the same for a list and its mapping, or an index would point to
    // another entry.
    int code = 1;
    int family = 1;
    bool extended = false;    // the extended steel lists
    bool frame_joint = false; // member pages
    bool joint = false;
    int y = 0; // the current line
    int after_label = 0; // the room the next row keeps below a two-line label
    int note_end = -1000; // the line of the last note drawn beside a row
};
// Written by Start and read by all row functions. There is one build at a time, so a page must be
// finished before the next one is started.
Build b;

// The codes the pages give their calculation buttons.
enum { Ecm_Surface = 1, Fctm_Surface = 2, Ecm_Member = 3, Fctm_Member = 4 };

void Start(int area, const Norm& norm, bool member, int kind) {
    va = area;
    int a = CurOb_Application_Number();
    // Also clears the line, the extra room below labels and the end of the last note. Left over
    // from the page before, they would shift the first rows of this one.
    b = Build{};
    b.norm = &norm;
    b.member = member;
    b.bridge = a == 114 || a == 115;
    // After the folding a test for 104 also covers 114, and one for 105 also 115; where bridges
    // differ, b.bridge has to be asked in addition.
    if (b.bridge) a -= 10;
    b.app = a;
    b.kind = kind;
    b.level = member ? Beam_BemeOps_Level : Position_BemeOps_Level();
    b.code = b.bridge ? 4 : 1;
    b.family = b.bridge ? norm.bridge_family : norm.family;
    const bool level2 = b.level >= 2;
    if (member) {
        b.frame_joint = level2 && a == 220 && kind == 3;
        // The joint rows appear for the kinds 1 and 2 of the applications 220 and 104, bridges 114
        // included through the folding, and for kind 3 of 220. Level 1 shows none of them.
        b.joint = b.frame_joint || (level2 && (a == 220 || a == 104) && (kind == 1 || kind == 2));
        b.extended = b.frame_joint;
    } else {
        b.extended = level2 && (a == 104 || a == 105);
    }
    // Refilled at each build because the attack classes depend on the norm, and the page built
    // before may have been that of the other one.
    Fill_Exposure_Lists(norm.block == 1);
    Entries(surface_min_list, surface_min_texts, 4);
    Entries(direction_list, direction_texts, 3);
    Entries(bond_list, bond_texts, 2);
    Entries(joint_list, joint_texts, 4);
    Entries(member_min_list, member_min_texts, 4);
    Read_Look(member);
    // Emptied before the first row is added; a page that returns early, since its design is
    // switched off, therefore stays blank.
    Clear_View_Area(area);
}

void Next(int lines = 1) {
    // The extra room is used once and then cleared, so it widens the distance to the very next row
    // and not to those after it.
    b.y += lines * step + b.after_label;
    b.after_label = 0;
}

// Notes beside a row: one on the row, two or three centred on it 12 pixels apart (the small
// font with its accents and descenders); the next row keeps the pixels more that they need, so
// that the notes of two rows do not meet.
void Notes(int y, std::initializer_list<const char*> lines, int x = note_x) {
    // Line k stands at y + 12 k - 6 (n - 1): one note on the row itself, two at -6 and +6, three
    // at -12, 0 and +12 pixels.
    const int n = int(lines.size());
    int k = 0;
    for (const char* line : lines)
        Small(x, y + 12 * k++ - 6 * (n - 1), line);
    // Two notes ask for 3 pixels more below the row, three for 15. The larger value wins, so that
    // the room already asked for by a two-line label on the same row is not reduced.
    if (n > 1) b.after_label = std::max(b.after_label, 12 * (n - 1) - 9);
    b.note_end = y + 6 * (n - 1);
}

// The next row, whose notes of n lines stand centred on it: their first line keeps more than a
// line's pitch below the last note of the rows before, so that the two notes read apart.
void Next_With_Notes(int n) {
    constexpr int apart = 15;
    // Two notes on a row at 100 leave 3 pixels of extra room and end at 106. A next row with two
    // notes would start its first one at 100 + 21 + 3 - 6 = 118, but 106 + 15 = 121 is required;
    // the extra room grows to 6, and the row goes to 127 with its notes at 121 and 133.
    const int top = b.y + step + b.after_label - 6 * (n - 1);
    if (top < b.note_end + apart) b.after_label += b.note_end + apart - top;
    Next();
}

// A label of two lines, the second 14 pixels below the first: the next row keeps 12 pixels more
// from it, so that nothing of that row comes over the second line and its descenders, neither
// its fields' and tick boxes' frames nor a heading's band, which reaches 15 pixels above its
// text line across the page.
void Two_Lines(int x, int y, const char* first, const char* second, int font = -1) {
    // The next row comes 21 + 12 = 33 pixels below, so a heading band there begins at 18, under
    // the second line at 14. The extra room is set and not added; notes on the same row therefore
    // have to be drawn after the label, where Notes can enlarge it.
    Text(x, y, first, font);
    Text(x, y + 14, second, font);
    b.after_label = 12;
}

// ---- Rows both sheets share ----

// What a concrete and steel block works on: the record's values with the working copy's derived
// material values.
template <class R> struct Material_Rows {
    // The struct itself may be a local of the page function: the items are given the addresses of
    // the record's fields and of the switches, both of which lie in the working copy, and none of
    // an address inside this struct. The three material values are plain copies and are not edited
    // on the page.
    R* v;
    const Fields<R>& f;
    int available, material_class;
    double material_density;
    int* creep_calc;
    int* shrinkage_calc;
    int* exposure_switch;
};

// Table A: the concrete class, the density by the kind of the class, the reduction factor and
// the rows of the user class with its two buttons.
template <class R> void Concrete_Rows(Material_Rows<R>& m) {
    R& v = *m.v;
    const Fields<R>& f = m.f;
    int* pressed = &Calc_Button_Pressed;
    // The pressed button is kept in one variable for both sheets. The codes differ between surface
    // and member, so that a press on one sheet does not start the calculation on the other.
    const int ecm_code = b.member ? Ecm_Member : Ecm_Surface;
    const int fctm_code = b.member ? Fctm_Member : Fctm_Surface;
    int count = 0;
    const TextListEntry* grades = Build_Concrete_Grade_List(b.code, &count);
    // The index is mapped to the list of this code before the list or the class data are asked
    // with it; the material's class replaces it below when the switch is on.
    v.*f.concrete_grade = Map_Concrete_Grade_Index_For_List(v.*f.concrete_grade, b.code);
    if (m.available) {
        Next();
        Switch(margin, b.y, "Betong\x81te entspr. Materialdaten", &(v.*f.grade_from_material));
    } else {
        // The switch is not drawn without material data, so a value left from before has to be
        // cleared, or the class would stay tied to a material that is not there and the user could
        // not release it.
        v.*f.grade_from_material = 0;
    }
    const bool from_material = v.*f.grade_from_material != 0;
    // Repeated at every build, so that the page follows a changed material; the list is inactive
    // meanwhile, because a choice in it would be overwritten here.
    if (from_material) v.*f.concrete_grade = m.material_class;
    Next();
    Text(margin, b.y, "Betong\x81te", look.heading_font);
    Choice(field_x, b.y, grades, count, 10, &(v.*f.concrete_grade), !from_material);
    int kind = -1;
    double e = 0, nu = 0, t = 0;
    // The kind decides which rows follow: 0 has a fixed density, 1 a limited one, and 2 is the
    // user class with all its values. It starts at -1, which matches none of these.
    Get_Concrete_Grade_Data_For_Norm(b.family, v.*f.concrete_grade, v.*f.density, &kind, &e, &nu,
                                     &t);
    // The density is written back to the working copy, since strengths and moduli are computed
    // with it further down. For kind 1 a material density of 2300 becomes 2000 and one of 500
    // becomes 800; a typed value is limited in the same way at the next build. The user class is
    // not limited.
    if (kind == 0) v.*f.density = 2200;
    if (kind == 1) {
        if (from_material) v.*f.density = m.material_density;
        if (v.*f.density > 2000) v.*f.density = 2000;
        if (v.*f.density < 800) v.*f.density = 800;
    }
    if (kind == 1 || kind == 2) {
        Next();
        Text(margin, b.y, "Rohdichte");
        // For the user class the density can be edited even with the material switch on, since the
        // material's density is taken over for kind 1 alone.
        Number(field_x, b.y, &(v.*f.density), "    %4.0f", kind == 2 || !from_material);
        Text(unit_x, b.y, "kg/m\xfa");
    }
    if (f.alpha) {
        Next();
        Text(margin, b.y, "\xe0");
        Number(field_x, b.y, &(v.*f.alpha), "   %5.3f");
        // For the user class the note makes way for the picture in the right column. That picture
        // covers 210 to 15 pixels above the E_cm row, and this row lies six steps, 126 pixels,
        // above it.
        if (kind != 2) Clause_Box(b.y, "Abminderungsbeiwert");
    }
    // The buttons belong to the user class. A press still waiting is dropped here, so that it does
    // not set off a calculation when the user class is chosen later.
    if (kind != 2) {
        *pressed = 0;
        return;
    }
    Next();
    Next();
    Symbol(margin, b.y, "f", "ck");
    Text(field_x - 8, b.y, "-");
    Number(field_x, b.y, &(v.*f.fck), "   %5.1f");
    Text(unit_x, b.y, "MN/m\xfd");
    Next();
    Symbol(margin, b.y, "\xbe", "c2");
    // The minus sign is text and not part of the number: Take_User_Concrete turns the sign of both
    // strains, so a stored -2.0 is edited as 2.0, and Give_User_Concrete turns it back. Whoever
    // computes with the working copy's strains has to allow for this.
    Text(field_x - 8, b.y, "-");
    Number(field_x, b.y, &(v.*f.eps_c2), "   %5.3f");
    Text(unit_x, b.y, "\x89");
    Next();
    Symbol(margin, b.y, "\xbe", "c2u");
    Text(field_x - 8, b.y, "-");
    Number(field_x, b.y, &(v.*f.eps_c2u), "   %5.3f");
    Text(unit_x, b.y, "\x89");
    Next();
    Symbol(margin, b.y, "n", "c");
    Number(field_x, b.y, &(v.*f.n_exponent), "   %5.2f");
    Next();
    // The button only leaves its code; the calculation happens here in the next build, with the
    // f_ck and density then in the fields. It overwrites a typed modulus once, and since the code
    // is cleared, a later edit of the modulus is kept.
    if (*pressed == ecm_code) {
        v.*f.ecm = Get_Concrete_Modulus(b.norm->norm_type, Concrete_Free, v.*f.fck,
                                        v.*f.density, nullptr);
        *pressed = 0;
    }
    Add_Calc_Button(va, note_x, b.y + 4, ecm_code, pressed);
    Symbol(note_x + 24, b.y, "E", "cm");
    Text(note_x + 48, b.y, "berechnen");
    Symbol(margin, b.y, "E", "cm");
    Number(field_x, b.y, &(v.*f.ecm), "%8.1f");
    Text(unit_x, b.y, "MN/m\xfd");
    Add_Bitmap_to_View_Area(va, BemeOps_Tools_Picture("tools\\bemop_fcd.bmp"), note_x, b.y - 210, page_width - 10,
                            b.y - 15, look.white);
    if (b.level >= 2) {
        Next();
        // Works like the button for the modulus. At level 1 this row is missing, and the code is
        // cleared at the end of the function in any case.
        if (*pressed == fctm_code) {
            v.*f.fctm = Get_Concrete_Tensile_Strength(b.norm->norm_type, Concrete_Free, v.*f.fck,
                                                      v.*f.density, 0);
            *pressed = 0;
        }
        Add_Calc_Button(va, note_x, b.y + 4, fctm_code, pressed);
        Symbol(note_x + 24, b.y, "f", "ctm");
        Text(note_x + 48, b.y, "berechnen");
        Symbol(margin, b.y, "f", "ctm");
        Number(field_x, b.y, &(v.*f.fctm), "%8.2f");
        Text(unit_x, b.y, "MN/m\xfd");
    }
    *pressed = 0;
}

// Table B: creep and shrinkage, typed or computed in the input blocks.
template <class R> void Creep_Rows(Material_Rows<R>& m, void (*creep_change)(intptr_t),
                                   void (*shrinkage_change)(intptr_t)) {
    R& v = *m.v;
    const Fields<R>& f = m.f;
    Next();
    Switch(margin, b.y, "Kriechen und Schwinden", &(v.*f.creep_shrinkage));
    // With the switch off the rows are left out, but coefficient, strain and calculation switches
    // keep their values in the working copy.
    if (!(v.*f.creep_shrinkage)) return;
    Small(margin + 160, b.y,
          b.member && b.app == 220 ? "(nur f\x81r Knicknachweise und Nachweise im GZG)"
                                   : "(nur f\x81r Nachweise im GZG)");
    // Get_Concrete_Strength answers a negative value for compression, hence the minus sign: the
    // mean strength and both input blocks are given f_ck as a positive number.
    const double fck = -Get_Concrete_Strength(v.*f.concrete_grade, v.*f.fck, b.code);
    const double fcm = Get_Mean_Strength(b.norm->norm_type, fck, v.*f.density);
    Next();
    Symbol(margin, b.y, "\xda(\xec,t   )", "0k");
    // The field can be edited as long as the calculation is off; with it on, the result of the
    // block below would replace a typed value.
    Number(field_x, b.y, &(v.*f.creep_coefficient), "   %5.3f", !*m.creep_calc, creep_change);
    Switch(note_x, b.y, "\xda(\xec,t   ) berechnen", m.creep_calc);
    // The blanks in the switch's text keep the room for the index, which is set at the width of
    // the text before them. The piece measured here must stay equal to the beginning of that text.
    Small(note_x + Width("\xda(\xec,t", look.text_font), b.y + 2, "0k");
    // The block gets the current line by address, so that it can move it past its own rows. Its
    // result goes into the working copy after the field above was added, which is no harm: the
    // field holds the address of the value and not a copy.
    if (*m.creep_calc)
        v.*f.creep_coefficient = Creep_Input_Block(va, page_width - 20, margin + 20, &b.y, fcm,
                                                   b.norm->creep_family);
    Next();
    Symbol(margin, b.y, "\xbe", "cs,\xec");
    Number(field_x, b.y, &(v.*f.shrinkage), "  %6.3f", !*m.shrinkage_calc, shrinkage_change);
    Text(unit_x, b.y, "\x89");
    Switch(note_x, b.y, "\xbe      berechnen", m.shrinkage_calc);
    Small(note_x + Width("\xbe", look.text_font), b.y + 2, "cs,\xec");
    // This block is also told whether the creep calculation is on, so that it can take account of
    // the block standing above it.
    if (*m.shrinkage_calc)
        v.*f.shrinkage = Shrinkage_Input_Block(va, page_width - 20, margin + 20, &b.y, fcm, fck,
                                               b.norm->creep_family, *m.creep_calc);
}

// Table C: the longitudinal steel with the rows of the user steel.
template <class R> void Steel_Rows(Material_Rows<R>& m) {
    R& v = *m.v;
    const Fields<R>& f = m.f;
    int count = 0;
    const TextListEntry* steels = Build_Steel_List(b.code, b.extended ? 1 : 0, &count);
    // Mapped before the comparison in the next line; with an unmapped index the user steel might
    // not be recognised and its rows would be missing.
    v.*f.steel_grade = Map_Steel_Index(v.*f.steel_grade, b.code);
    const bool user = v.*f.steel_grade == Get_Steel_Free_Index(b.code);
    Next();
    // For the user steel the label stands 7 pixels lower than the list, its second line then 21
    // below the list. The empty row that follows, 33 pixels down, keeps it clear of the f_yk row.
    const int down = user ? 7 : 0;
    Two_Lines(margin, b.y + down, "L\x84ngs-", "bewehrung", look.heading_font);
    Choice(field_x, b.y, steels, count, 10, &(v.*f.steel_grade));
    if (b.bridge && v.*f.steel_grade == 2)
        Clause_Box(b.y, b.member ? "= B500B" : "= BSt 500 B");
    Next();
    // The return leaves the line on the empty row already taken, so that the second label line has
    // its room with a listed steel, too.
    if (!user) return;
    Next();
    Symbol(margin, b.y, "f", "yk");
    Number(field_x, b.y, &(v.*f.fyk), "   %5.1f");
    Text(unit_x, b.y, "MN/m\xfd");
    Next();
    Symbol(margin, b.y, "f", "tk");
    Number(field_x, b.y, &(v.*f.ftk), "   %5.1f");
    Text(unit_x, b.y, "MN/m\xfd");
    Next();
    Symbol(margin, b.y, "\xbe", "su");
    Number(field_x, b.y, &(v.*f.eps_uk), "   %5.2f");
    Text(unit_x, b.y, "\x89");
    Next();
    Symbol(margin, b.y, "E", "s");
    Number(field_x, b.y, &(v.*f.es), "%8.1f");
    Text(unit_x, b.y, "MN/m\xfd");
    // The picture is placed from the last of the four rows: f_yk lies 63 pixels above it, so the
    // picture starts 48 pixels above f_yk and ends 31 below E_s. A row added between them needs
    // new offsets.
    Add_Bitmap_to_View_Area(va, BemeOps_Tools_Picture("tools\\bemop_fyk.bmp"), note_x, b.y - 111, page_width - 10,
                            b.y + 31, look.white);
}

// Table D: the exposure classes, recorded without influence on the design.
template <class R> void Exposure_Rows(Material_Rows<R>& m) {
    R& v = *m.v;
    const Fields<R>& f = m.f;
    Next();
    Switch(margin, b.y, "Expositionsklasse", m.exposure_switch);
    Clause_Box(b.y, "ohne Einfluss auf die Bemessung");
    // The three classes stay in the working copy while the switch is off; Give_Exposure then
    // stores corrosion 0, from which Take_Exposure finds the switch off again.
    if (!*m.exposure_switch) return;
    Next();
    Text(margin + 20, b.y, "f\x81r Bewehrungskorrosion");
    // The counts 11, 11 and 5 must agree with Fill_Exposure_Lists. The corrosion list has no entry
    // "none", because the switch above already says so; the other two end with it, as index 10 and
    // index 4.
    Choice(margin + 200, b.y, corrosion_list.data(), 11, 3, &(v.*f.corrosion));
    Next();
    Text(margin + 20, b.y, "f\x81r Betonangriff");
    Choice(margin + 200, b.y, attack_list.data(), 11, 3, &(v.*f.attack));
    Next();
    Text(margin + 20, b.y, "f\x81r Betonkorrosion");
    Choice(margin + 200, b.y, concrete_corrosion_list.data(), 5, 3, &(v.*f.concrete_corrosion));
}

// The strut angle rows of the shear section.
template <class R> void Strut_Rows(R& v, const Fields<R>& f, int* minimised) {
    Next();
    Text(margin, b.y, "Druck-");
    // The label's lines stand at 0, 14 and 28 pixels, beside two rows at 0 and 21. The last Next
    // of this function leaves a third row free at 42, so that the third line does not meet what
    // follows.
    Text(margin, b.y + 14, "streben-");
    Text(margin, b.y + 28, "winkel");
    Switch(field_x, b.y, "minimiert", minimised);
    // Offered with the minimised angle alone: Give_Strut_Angle stores this choice together with
    // angle 0, and stores 0 for it when an angle is given.
    if (*minimised) Switch(field_x + 95, b.y, "vereinfacht", &(v.*f.strut_simplified));
    Next();
    Number(field_x, b.y, &(v.*f.strut_angle), "  %6.2f", !*minimised);
    Text(unit_x, b.y, "\xf8");
    Next();
}

// The angle of the shear reinforcement.
template <class R> void Reinforcement_Angle_Row(R& v, const Fields<R>& f) {
    Next();
    Two_Lines(margin, b.y, "Bewehrungs-", "winkel");
    Number(field_x, b.y, &(v.*f.shear_reinf_angle), "  %6.2f");
    Text(unit_x, b.y, "\xf8");
}

// The composite joint switch with its surface and tension rows; with a width field (members)
// also the joint width row.
template <class R> void Joint_Rows(R& v, const Fields<R>& f, double* width) {
    Next();
    Switch(margin, b.y, "Verbundfuge", &(v.*f.joint));
    if (!(v.*f.joint)) return;
    Next();
    Two_Lines(margin + 20, b.y, "Ober-", "fl\x84" "che");
    Choice(field_x, b.y, joint_list.data(), 4, 10, &(v.*f.joint_surface));
    Switch(note_x, b.y, "Zug senkrecht zur Fuge", &(v.*f.joint_tension));
    // The surface page passes nullptr, as its record has no joint width, and ends with the surface
    // and tension rows.
    if (!width) return;
    Next();
    Two_Lines(margin + 20, b.y, "Fugen-", "breite");
    Number(field_x, b.y, width, "  %6.1f");
    Text(unit_x, b.y, "cm");
    Small(note_x, b.y, "(= 0: Stegbreite)");
}

// The lever arm texts and the cover of the compression reinforcement.
template <class R> void Lever_Arm_Rows(R& v, const Fields<R>& f, bool folded_member,
                                       double cover_default) {
    Next();
    Two_Lines(margin, b.y, "innerer", "Hebelarm");
    // A folded member takes one text row less, as the lever arm from the bending design is not
    // among its texts.
    if (folded_member) {
        Text_With_Clause_Box(field_x, b.y, "z = 0.9 d (je Richtung)", "s. Nachweisoptionen");
        Next();
        Symbol(field_x, b.y, "z = 0.9 d - 2 c", "v,D");
    } else {
        Text_With_Clause_Box(field_x, b.y, "z aus Biegebemessung", "s. Nachweisoptionen");
        Next();
        Symbol(field_x, b.y, "z = 0.9 d \xf3 d - 2 c", "v,D");
        Next();
        Symbol(field_x, b.y, "z aus Biegebemessung \xf3 d - 2 c", "v,D");
    }
    // An empty cover is filled in before the field is shown, with 2.0 on the surface page and 3.0
    // on the member page. The value goes into the working copy, so a user who clears the field
    // finds the default again at the next build.
    if (v.*f.cover < 0.01) v.*f.cover = cover_default;
    Next();
    // 16 pixels left of the rows above, so that the index ends before the field's box.
    Symbol(field_x - 16, b.y, "mit c", "v,D");
    Number(field_x + 50, b.y, &(v.*f.cover), " %3.1f");
    Text(unit_x + 4, b.y, "cm"); // clear of the field's text
    // The box is drawn without text, because its note needs an index inside the sentence, which
    // Clause_Box can't set; the note has to follow the box, or the box would cover it.
    Clause_Box(b.y, nullptr);
    // The note in the small font, as the clause notes: in the text font it runs past the page.
    Symbol_In(look.small_font, note_x, b.y, "Betondeckung zur Druckbew. (c    > 0)", "v,D");
}

// k_zt0 and the first-cracking rows of the crack section.
template <class R> void First_Crack_Rows(R& v, const Fields<R>& f, int* first_switch,
                                         bool load_crack_shown, bool slow_hardening,
                                         const char* inside_note, const char* first_label) {
    if (!load_crack_shown) {
        // A page without this row must not go on using a factor entered elsewhere, so the neutral
        // value 1.0 is written at each build.
        v.*f.kzt0 = 1.0;
    } else {
        // With both crack checks on, k_zt0 is not allowed below k_zt: 0.50 beside a k_zt of 0.65
        // becomes 0.65. This runs at the start, so a k_zt raised further down takes effect on
        // k_zt0 at the next build. With one of the two off, k_zt0 stays as typed.
        if (v.*f.load_crack && *first_switch && v.*f.kzt0 < v.*f.kzt) v.*f.kzt0 = v.*f.kzt;
        Next();
        Switch(margin, b.y, "Begrenzung der Rissbreite (aus Lastbeanspruchung)",
               &(v.*f.load_crack));
        if (v.*f.load_crack) {
            Next();
            Text(margin + 20, b.y, "Beiwert");
            Symbol(margin + 75, b.y, "k", "zt0");
            Number(field_x + 20, b.y, &(v.*f.kzt0), "%6.2f", true, Limit_Not_Negative);
            Notes(b.y, {"zur Ber\x81" "cksichtigung des Betonalters (kzt0 \xf2 kzt)",
                        "bei Verkehrslastaufbringung (=1.0: 28 Tage)"},
                  note_x - 28); // the long lines end inside the page
        }
    }
    Next();
    Switch(margin, b.y, first_label, first_switch);
    if (!*first_switch) return;
    Next();
    Text(margin + 20, b.y, "Beiwert");
    Symbol(margin + 75, b.y, "k", "zt");
    Number(field_x + 20, b.y, &(v.*f.kzt), "%6.2f");
    Notes(b.y, {"zur Ber\x81" "cksichtigung des Betonalters",
                "(\xf7" "0.65: fr\x81hes Betonalter, Abfluss der Hydratationsw\x84rme)"},
          note_x - 8); // the long lines end inside the page
    Next();
    Two_Lines(margin, b.y, "Erstriss-", "bildung");
    // The field holds 1 or 2 while the page is open. The third stored value, 3 for "none", is kept
    // apart in the switch: Take_First_Crack shows it as 2 with the switch off, and
    // Give_First_Crack writes it back.
    Radio(field_x, b.y, "unter zentr. Zwang", 1, &(v.*f.first_crack));
    Next();
    Radio(field_x, b.y, "unter Biegezwang", 2, &(v.*f.first_crack));
    Next();
    Two_Lines(margin + 20, b.y, "Indu-", "zierung");
    // Values 0 and 1 of one field, inside and outside. The kind of restraint is a separate choice
    // from the two radios above, and the four combinations are all possible here.
    Radio(field_x, b.y, "innerhalb", 0, &(v.*f.restraint_outside));
    Notes(b.y, {inside_note, "nichtlinear verteilten Betonzugspannungen"}, note_x - 8);
    Next();
    Radio(field_x, b.y, "au\xe1" "erhalb", 1, &(v.*f.restraint_outside));
    Notes(b.y, {"(au\xe1" "erhalb induz., z.B. St\x81tzensenkung: k=1.0)"}, note_x - 8);
    if (slow_hardening) {
        Next();
        Switch(margin, b.y, "langsam erh\x84rtender Beton", &(v.*f.slow_hardening));
        Small(note_x, b.y, "Reduktion der Mindestbewehrung");
    }
}

// "* f   =" with the strength's index: the sign is set after the index, so that a wide index
// does not run into it, and the field that follows stays clear of it.
void Factor_Label(int x, int y, const char* index) {
    Text(x, y, "* f");
    // Measured piece by piece, each in its own font, since the index is small and the rest is in
    // the text font.
    const int at = x + Width("* f", look.text_font);
    Small(at, y + 2, index);
    Text(at + Width(index, look.small_font) + 2, y, "=");
}

// The stress range label: Δσ with its index, for bridges Δσ/γ_s.
void Fatigue_Label(int y, const char* index) {
    // For bridges the label has a gap of four blanks for the first index, and the second one
    // follows at its end; without a bridge the index simply follows the text.
    if (b.bridge)
        Symbol(margin, y, "\xa3\xcc    /\xc5", index, "s");
    else
        Symbol(margin, y, "\xa3\xcc", index);
}

// Table H: the fatigue check with the stress range of the longitudinal reinforcement, of the
// shear reinforcement when the page shows it, and the time of first loading.
template <class R>
void Fatigue_Rows(R& v, const Fields<R>& f, double* t0, std::initializer_list<const char*> range_note,
                  bool shear, std::initializer_list<const char*> shear_note) {
    Next();
    Heading(b.y, "Erm\x81" "dungsnachweis", &(v.*f.fatigue_check));
    if (!(v.*f.fatigue_check)) return;
    Next();
    Fatigue_Label(b.y, "Rsk");
    Number(field_x, b.y, &(v.*f.fatigue_range), "%5.1f");
    Text(unit_x, b.y, "N/mm\xfd");
    Notes(b.y, range_note);
    if (shear) {
        // The shear note may have two or three lines, of which the upper ones reach above the row;
        // a plain Next would let them run into the note of the row before.
        Next_With_Notes(int(shear_note.size()));
        Fatigue_Label(b.y, "RskV");
        Number(field_x, b.y, &(v.*f.fatigue_range_shear), "%5.1f");
        Text(unit_x, b.y, "N/mm\xfd");
        Notes(b.y, shear_note);
    }
    Next();
    Symbol(margin, b.y, "t", "0");
    // The age is edited in a double of its own, because number fields work on doubles while the
    // record holds an int. Give_Fatigue_T0 adds 0.1 before cutting off the decimals, so a 28 held
    // as 27.9999 is stored as 28 and not as 27.
    Number(field_x, b.y, t0, "%5.0f");
    Text(unit_x, b.y, "d");
    Notes(b.y, {"Zeitpunkt der Erstbelastung des", "Betons"});
}

// Table I: the permissible stresses by factor or as given, the dependent pair brought up to date
// first. A strength of (nearly) 0, a user class without f_ck or f_yk, keeps the factor.
template <class R> void Stress_Rows(R& v, const Fields<R>& f) {
    Next();
    Heading(b.y, "Spannungsnachweis", &(v.*f.stress_check));
    if (!(v.*f.stress_check)) return;
    // The concrete strength is negative and the steel strength positive, so with positive factors
    // the permissible concrete stress comes out negative and the steel stress positive.
    const double fc = Get_Concrete_Strength(v.*f.concrete_grade, v.*f.fck, b.code);
    const double fs = Get_Steel_Strength(v.*f.steel_grade, v.*f.fyk, b.code);
    const bool by_factor = v.*f.stress_by_factor == 1;
    // One pair leads and the other follows. With f_ck = -30 and factor 0.6 the stress becomes -18;
    // with -18 given the factor becomes -18 / -30 = 0.6. Both stay valid in the working copy, so
    // changing the choice does not make the numbers jump. Stress_Pair follows the same rule and
    // has to be kept in step with this one.
    if (by_factor) {
        v.*f.perm_concrete = v.*f.concrete_factor * fc;
        v.*f.perm_steel = v.*f.steel_factor * fs;
    } else {
        if (std::fabs(fc) >= 1e-6) v.*f.concrete_factor = v.*f.perm_concrete / fc;
        if (std::fabs(fs) >= 1e-6) v.*f.steel_factor = v.*f.perm_steel / fs;
    }
    Next();
    Text(margin, b.y, "Vorgabe:");
    Radio(field_x, b.y, "Faktor", 1, &(v.*f.stress_by_factor));
    Radio(field_x + 80, b.y, "zul \xcc", 2, &(v.*f.stress_by_factor));
    Next();
    Symbol(margin, b.y, "zul \xcc   =", "c");
    // The leading value can be edited and the dependent one is inactive, as it is computed anew at
    // each build.
    Number(margin + 60, b.y, &(v.*f.concrete_factor), "%5.2f", by_factor);
    Factor_Label(margin + 110, b.y, "ck");
    Number(margin + 160, b.y, &(v.*f.perm_concrete), "%5.1f", !by_factor);
    Text(margin + 210, b.y, "N/mm\xfd");
    Next();
    Symbol(margin, b.y, "zul \xcc   =", "s");
    Number(margin + 60, b.y, &(v.*f.steel_factor), "%5.2f", by_factor);
    Factor_Label(margin + 110, b.y, "yk");
    Number(margin + 160, b.y, &(v.*f.perm_steel), "%5.1f", !by_factor);
    Text(margin + 210, b.y, "N/mm\xfd");
}

// Table K of the EC 2 surface page: "Durchbiegung Z2", with the standard tension law of the
// class or the user's tension law.
void Surface_Deflection_Rows(Faltwerk_BemeOps_Sheet& s, bool switchable) {
    FR& v = s.values;
    // The working copy holds the deflection switch (the inverse of Ec2_No_Deflection).
    int& on = v.Ec2_No_Deflection;
    Next();
    // For the callers' folded number 105 the heading carries the switch. Elsewhere it is plain
    // text, and the value already in the working copy decides between the notes and the rows.
    if (switchable)
        Heading(b.y, "Durchbiegung Z2", &on);
    else
        Heading(b.y, "Durchbiegung Z2");
    if (!on) {
        Next();
        Clause_Box(b.y, "Bei Ermittlung der Durchbiegungen im Z2 wird die vorliegende Position");
        Next();
        Clause_Box(b.y, "im Zustand 1 sowohl f\x81r den Beton als auch f\x81r die Bewehrung berechnet !");
        return;
    }
    const int x = margin + 20, col = note_x - 20;
    Next();
    Switch(x, b.y, "Ausnutzung berechnen", &v.Ec2_Wreq_Given);
    // The limit has its row while the check is wanted; switched off, the value is kept and just
    // not shown.
    if (v.Ec2_Wreq_Given) {
        Next();
        Symbol(x + 20, b.y, "w", "req");
        Number(field_x + 20, b.y, &v.Ec2_Wreq, "%5.1f", true, Limit_Not_Negative);
        Text(unit_x + 20, b.y, "mm");
        Small(note_x, b.y, "zul\x84ssige Durchbiegung");
    }
    Next();
    Switch(x, b.y, "Betonzugspannungen ber\x81" "cksichtigen", &v.Ec2_Tension_Stiffening);
    if (!v.Ec2_Tension_Stiffening) return;
    // Clear of the long switch text on its left.
    Switch(note_x + 100, b.y, "vemo-standard", &v.Ec2_Tension_From_Grade);
    // Made positive for the strength and modulus functions, which are given f_ck without its sign.
    const double fck = -Get_Concrete_Strength(v.Ec2_Concrete_Grade, v.Ec2_Fck, b.code);
    if (v.Ec2_Tension_From_Grade) {
        // The user class brings its own f_ctm; for a listed class the tensile strength is computed
        // from its f_ck and density. The five values of the tension law are written at every
        // build, so values the user typed before are lost once the standard is switched on.
        v.Ec2_Fct_R = v.Ec2_Concrete_Grade == Get_Concrete_Free_Index(b.code)
                          ? v.Ec2_Fctm
                          : Get_Concrete_Tensile_Strength(4, Concrete_Free, fck, v.Ec2_Density, 0);
        v.Ec2_Ect_R = Tension_Modulus(v.Ec2_Fct_R, 0);
        v.Ec2_Softening = 1;
        v.Ec2_Softening_Factor = 1.0;
        v.Ec2_Min_Tension_Factor = 0.1;
        return;
    }
    // A user law without a modulus starts with the modulus of the concrete. A typed 0 is replaced
    // in the same way at the next build.
    if (v.Ec2_Ect_R < 0.01)
        v.Ec2_Ect_R = Get_Concrete_Modulus(4, Concrete_Free, fck, v.Ec2_Density, nullptr);
    Next();
    Symbol(x + 20, b.y, "E", "ct,R");
    Number(field_x + 20, b.y, &v.Ec2_Ect_R, "%8.1f", true, Limit_Not_Negative);
    Text(unit_x + 20, b.y, "N/mm\xfd");
    Small(col, b.y, "Rechenwert des Zug-E-Moduls");
    Next();
    Symbol(x + 20, b.y, "f", "ct,R");
    Number(field_x + 20, b.y, &v.Ec2_Fct_R, "%5.2f", true, Limit_Not_Negative);
    Text(unit_x + 20, b.y, "N/mm\xfd");
    Small(col, b.y, "Rechenwert der Betonzugfestigkeit");
    // Static because the field keeps the address after this function has returned; a local would
    // be gone by then. The strain is a result and its field is inactive: f_ct 2.9 with a modulus
    // of 29000 gives 1000 * 2.9 / 29000 = 0.1 per mille. A modulus of 0 gives 0 and avoids the
    // division.
    static double strain = 0;
    strain = v.Ec2_Ect_R > 0 ? 1000 * v.Ec2_Fct_R / v.Ec2_Ect_R : 0;
    Next();
    Symbol(x + 20, b.y, "\xbe", "ct,R");
    Number(field_x + 20, b.y, &strain, "%6.3f", false);
    Text(unit_x + 20, b.y, "\x89");
    Small(col, b.y, "Dehnungsbereich der Zugspannung");
    Next();
    Switch(x + 20, b.y, "einschl. Entfestigung", &v.Ec2_Softening);
    // Both factors below describe the softening branch and have no rows without it, though their
    // values remain.
    if (!v.Ec2_Softening) return;
    Next();
    Symbol(x + 40, b.y, "fak \xbe'", "ct");
    Number(field_x + 40, b.y, &v.Ec2_Softening_Factor, "%5.2f", true, Limit_Not_Negative);
    Symbol(col, b.y, "Entfestigungsbereich bzgl. \xbe", "ct,R");
    Next();
    Symbol(x + 40, b.y, "fak f", "ct,min");
    Number(field_x + 40, b.y, &v.Ec2_Min_Tension_Factor, "%5.2f", true, Limit_Not_Negative);
    Symbol(col, b.y, "Mindestzugspannung bzgl. f", "ct,R");
}

// ---- The surface page ----

bool Surface_Folded_Or_Shell() {
    // The applications whose minimum reinforcement is chosen from the list; 115 is included, since
    // it has been folded onto 105.
    return b.app == 105 || b.app == 121;
}

// The take-over of the other norm's page, clicked on a page: done at the page's next build.
int take_material = 0, take_params = 0;

void Surface_Page(int area, const Norm& norm) {
    // The page numbers used by the transfer functions, 1 for DIN 1045-1 and 4 for EC 2; they are
    // not the block numbers 0 and 1.
    const int here = norm.block == 1 ? 4 : 1, other = norm.block == 1 ? 1 : 4;
    // The transfer comes before the values are read, so that the page already shows what it
    // brought. Both flags are cleared at once afterwards; left on, they would overwrite the user's
    // later edits at each build.
    if (take_material) Transfer_Material_Faltwerk_BemeOps(other, here);
    if (take_params) Transfer_Params_Faltwerk_BemeOps(other, here);
    take_material = take_params = 0;
    Start(area, norm, false, 0);
    Faltwerk_BemeOps_Sheet& s = *Faltwerk_BemeOps_Working_Copy();
    FR& v = s.values;
    const int N = norm.block;
    const Fields<FR>& f = surface_fields[N];
    const Surface_Only& o = surface_only[N];
    // Checked after Start, which has emptied the area: a position without design shows a blank
    // page and none of its values are changed below.
    if (!v.Design_Position) return;
    b.y = 20;
    Title(b.y, Get_Design_Code_Name(b.family, 0, 1));
    Material_Rows<FR> m{&v,
                        f,
                        s.Material_Available,
                        s.Material_Class,
                        s.Material_Density,
                        &s.Creep_Calc_Switch[N],
                        &s.Shrinkage_Calc_Switch[N],
                        &s.Exposure_Switch[N]};
    Concrete_Rows(m);
    // The surface passes no change routines for the two numbers, unlike the member page.
    if (b.level >= 2 && Creep_Options_Enabled()) Creep_Rows(m, nullptr, nullptr);
    Steel_Rows(m);
    if (Exposure_Options_Enabled()) Exposure_Rows(m);

    // Table E.
    Next();
    Heading(b.y, "Biegebemessung");
    // An unreinforced position has neither minimum reinforcement nor compression zone nor
    // transverse share; the shear rows below ask for the same flag.
    if (!(v.*o.unreinforced)) {
        // A reference into the working copy: for walls and plates the switch is drawn on it, for
        // the other kinds it is derived from the list.
        int& on = s.Min_Reinf_Switch[N];
        Next();
        Two_Lines(margin, b.y, "Mindest-", "bewehrung");
        const char* clause = nullptr;
        if (b.app == 103) {
            Switch(field_x, b.y, "f\x81r W\x84nde", &on);
            // The code follows from the kind of component and is written whether the switch is on
            // or off; 3 is the wall entry of surface_min_texts, and 2 below the plate entry.
            v.*f.min_reinf = 3;
            clause = norm.clause_min_wall;
        } else if (b.app == 104) {
            Switch(field_x, b.y, "f\x81r Platten", &on);
            v.*f.min_reinf = 2;
            clause = norm.clause_min_plate[b.bridge];
        } else if (Surface_Folded_Or_Shell()) {
            // The list already contains "none" as 0, so the switch follows the chosen code and has
            // no box of its own.
            on = v.*f.min_reinf > 0;
            Choice(field_x, b.y, surface_min_list.data(), 4, 10, &(v.*f.min_reinf));
            const int c = v.*f.min_reinf;
            clause = c == 1 ? norm.clause_min_both[b.bridge]
                     : c == 2 ? norm.clause_min_plate[b.bridge]
                     : c == 3 ? norm.clause_min_wall_only[b.bridge]
                              : nullptr;
        }
        if (on && clause) Clause_Box(b.y, clause);
        const int c = v.*f.min_reinf;
        // The direction is asked where a wall share is wanted, code 1 or 3: for walls, and for 105
        // when the list says so. Application 121 has the same list but no direction row.
        if ((b.app == 103 || b.app == 105) && on && (c == 1 || c == 3)) {
            Next();
            Text(field_x, b.y, "f\x81r");
            Choice(field_x + 30, b.y, direction_list.data(), 3, 10, &(v.*o.min_reinf_direction),
                   on != 0);
            Small(note_x, b.y, "Bewehrungsrichtung");
        }
        // The limit of the compression zone belongs to EC 2 and to the folded numbers 104 and 105,
        // bridges included.
        if (N == 1 && (b.app == 104 || b.app == 105)) {
            Next();
            Switch(margin, b.y, "Begrenzung der Druckzone", &s.Rel_Compression_Switch);
            if (s.Rel_Compression_Switch) {
                // Switched on without a limit (0, which the record keeps as "none"): the class's
                // limit, so that the switch stays on as clicked.
                if (v.Ec2_Rel_Compression_Zone <= 0.01)
                    v.Ec2_Rel_Compression_Zone = Standard_Rel_Compression_Zone(
                        -Get_Concrete_Strength(v.Ec2_Concrete_Grade, v.Ec2_Fck, b.code), v.Ec2_Density);
                Symbol(field_x + 100, b.y, "x  /d", "d");
                Number(field_x + 140, b.y, &v.Ec2_Rel_Compression_Zone, "%6.3f", true,
                       Limit_Zero_To_One);
            } else {
                Clause_Box(b.y, "z. Steuerung der Bewehrungsverteilung");
            }
        }
        Next();
        // The share keeps its value while the switch is off; while it is on, Hold_Transverse_Share
        // keeps a typed share within 0 to 1.
        Switch(margin, b.y, "Querbewehrung", &s.Transverse_Switch[N]);
        if (s.Transverse_Switch[N]) {
            Number(field_x + 40, b.y, &(v.*o.transverse), "%4.2f", true, Hold_Transverse_Share);
            Symbol(field_x + 80, b.y, "* A", "s,Hauptbewehrung");
        }
    }

    // Table F.
    Next();
    Heading(b.y, b.app == 103 ? "Hauptdruckspannungsnachweis" : "Schubbemessung",
            &(v.*f.shear_design));
    // A wall is checked for its main compressive stress, for which a factor is enough; steel,
    // lever arm and strut rows belong to the other kinds.
    if (b.app == 103) {
        if (v.*f.shear_design) {
            Next();
            Symbol(margin, b.y, "\xcc         =", "Rd,max");
            Number(margin + 70, b.y, &(v.*o.tau_rd), "%4.2f");
            Symbol(margin + 110, b.y, "* f", "cd");
        }
    } else if (v.*f.shear_design && !(v.*o.unreinforced)) {
        int count = 0;
        const TextListEntry* shear = Build_Shear_Steel_List(b.code, b.extended ? 1 : 0, &count);
        v.*f.shear_steel_grade = Map_Steel_Index(v.*f.shear_steel_grade, b.code);
        Next();
        Two_Lines(margin, b.y, "Schub-", "bewehrung", look.heading_font);
        Choice(field_x, b.y, shear, count, 10, &(v.*f.shear_steel_grade));
        Next();
        Switch(margin, b.y, "OHNE Mindestbewehrung", &(v.*f.shear_without_min));
        if (!(v.*f.shear_without_min)) Clause_Box(b.y, norm.clause_shear[b.bridge]);
        // Application 121 goes without the lever arm rows; the cover default of 2.0 is therefore
        // not written for it here.
        if (b.level >= 2 && (b.app == 103 || b.app == 104 || b.app == 105))
            Lever_Arm_Rows(v, f, false, 2.0);
        Strut_Rows(v, f, &s.Strut_Angle_Switch[N]);
        // The same condition that opens the extended steel lists, level 2 with 104 or 105.
        if (b.extended) {
            Reinforcement_Angle_Row(v, f);
            Joint_Rows(v, f, nullptr);
        }
    }

    // Table G.
    Next();
    Heading(b.y, "Rissnachweis", &(v.*f.crack_check));
    if (v.*f.crack_check) {
        const bool shell = b.app == 121, ext = Extended_Checks() != 0;
        Next();
        Text(margin, b.y, "\x8c der rissverteilenden L\x84ngsbewehrung:");
        Next();
        Text(field_x, b.y, " -1-       -2-");
        for (int r = 0; r < 2; ++r) {
            Next();
            // Row 0 is the negative side with bars 0 and 1, row 1 the positive side with bars 2
            // and 3. A shell names its sides n, the others z.
            Text(margin + 20, b.y, r == 0 ? (shell ? "n-" : "z-") : (shell ? "n+" : "z+"));
            Number(field_x, b.y, &(v.*o.bar[2 * r]), "%3.0f");
            Number(field_x + 50, b.y, &(v.*o.bar[2 * r + 1]), "%3.0f");
            Text(unit_x, b.y, "mm");
        }
        // The extended checks give each side a crack width of its own. Without them the one row
        // below stands for the crack width, and its index is shortened from "k,z+" to "k" to
        // match.
        if (ext) {
            Next();
            Symbol(margin, b.y, "Rissbreite w", "k,z-");
            Number(field_x + 20, b.y, &(v.*o.crack_width_neg), "%5.2f", true, Limit_Tenth_To_One);
            Text(unit_x, b.y, "mm");
            Clause_Box(b.y - 5, nullptr, 2);
            Small(note_x, b.y - 5, norm.crack_note_1);
            Small(note_x, b.y + 7, norm.crack_note_2);
        }
        Next();
        Symbol(margin, b.y, "Rissbreite w", ext ? "k,z+" : "k");
        Number(field_x + 20, b.y, &(v.*f.crack_width), "%5.2f", true, Limit_Tenth_To_One);
        Text(unit_x, b.y, "mm");
        if (ext) {
            Next();
            Switch(margin, b.y, "kurzfristige Lasteinwirkung", &(v.*f.short_term));
            Small(note_x + 15, b.y, "Dauerstandeffekt"); // clear of the switch text
        }
        Next();
        Text(margin, b.y, "Verbund");
        Choice(field_x, b.y, bond_list.data(), 2, 6, &(v.*f.poor_bond));
        // The EC 2 page shows the row at every level, the DIN page from level 2 and not for
        // bridges. Where it is hidden, First_Crack_Rows sets k_zt0 to 1.0.
        const bool load_crack = N == 1 || (b.level >= 2 && !b.bridge);
        First_Crack_Rows(v, f, &s.First_Crack_Switch[N], load_crack,
                         b.app == 104 || b.app == 105 || b.app == 121,
                         "Beiwert k zur Ber\x81" "cksichtigung von",
                         "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)");
    }

    // Table H.
    Fatigue_Rows(v, f, &s.Fatigue_T0[N],
                 {"Spannungsschwingbreite der",
                  N == 0 && b.bridge ? "L\x84ngsbewehrung (s. Anhang 106)" : "L\x84ngsbewehrung"},
                 Extended_Checks() && v.*f.fatigue_range > 0.01,
                 {"Spannungsschwingbreite der", "Querkraftbewehrung"});

    // Table I.
    Stress_Rows(v, f);

    // Table J.
    const bool watertight = b.level >= 2 && b.app != 103 && !b.bridge && (N == 1 || b.app != 121);
    // Application 121 has the check on the EC 2 page but not on the DIN page; walls and bridges
    // have it on neither.
    if (watertight) {
        Next();
        Heading(b.y, "Dichtigkeitsnachweis", &(v.*o.watertight));
        if (v.*o.watertight) {
            Next();
            Symbol(margin, b.y, "min x", "D");
            Number(field_x, b.y, &(v.*o.min_zone), "%5.1f");
            Text(unit_x, b.y, "mm");
            Small(note_x, b.y, "minimale Druckzonendicke");
        }
    } else {
        // Without a heading the user could not switch the check off, so a value left over from
        // another setting is cleared.
        v.*o.watertight = 0;
    }

    // Application 105 can switch the deflection section; for the others the heading has no switch.
    if (N == 1 && b.level >= 2) Surface_Deflection_Rows(s, b.app == 105);

    // With both norm pages offered: the values of the other one taken over.
    if ((Position_BemeOps_Pages() & 20) == 20) {
        // The bits 4 and 16 both have to be in the page set: 23 has them, while 7 & 20 gives 4 and
        // leaves these rows out.
        Next(2);
        Heading(b.y, N == 1 ? "Werte von DIN 1045-1 \x81" "bernehmen" // übernehmen
                            : "Werte von Eurocode 2 \x81" "bernehmen");
        Next();
        // The ticks go to variables of this file and not to the record; nothing is copied until
        // the page is built again, where Surface_Page acts on them first.
        Switch(margin, b.y, "Materialangaben", &take_material);
        Switch(note_x, b.y, "Nachweisparameter", &take_params);
        Next();
    }
    // Comes last, when the rows are complete. The early return above skips it and leaves the area
    // empty.
    Activate_View_Area(area);
}

// ---- The member page ----

void Member_Page(int area, int kind, const Norm& norm) {
    // Built like the surface page, but from the member's working copy and with the kind of the
    // member, which decides on the joint rows, the efficiency factor and the bar fields.
    Start(area, norm, true, kind);
    Stab_BemeOps_Sheet& s = *Stab_BemeOps_Sheet_Copy();
    SR& v = s.values;
    const int N = norm.block;
    const Fields<SR>& f = member_fields[N];
    const Member_Only& o = member_only[N];
    // As on the surface page, a member without design ends here with the area already emptied.
    if (!v.Design_Member) return;
    const bool level2 = b.level >= 2;
    const bool round = kind == 4 || kind == 5;
    b.y = 20;
    Title(b.y, Get_Design_Code_Name(b.family, 0, 1));
    Material_Rows<SR> m{&v,
                        f,
                        s.Material_Available,
                        s.Material_Class,
                        s.Material_Density,
                        &s.Creep_Calc_Switch[N],
                        &s.Shrinkage_Calc_Switch[N],
                        &s.Exposure_Switch[N]};
    Concrete_Rows(m);
    // The member page attaches change routines: a negative creep coefficient becomes 0, and a
    // shrinkage strain typed as 0.3 is turned into -0.3.
    if (level2 && Beam_Creep_Options_Enabled) Creep_Rows(m, Limit_Not_Negative, Force_Not_Positive);
    Steel_Rows(m);
    if (Beam_Exposure_Options_Enabled) Exposure_Rows(m);

    // Table E.
    Next();
    Heading(b.y, "Biegebemessung");
    if (!(v.*o.no_min_reinf)) {
        Next();
        Two_Lines(margin, b.y, "Mindest-", "bewehrung");
        const int c = v.*f.min_reinf;
        const char* clause = nullptr;
        if (b.app == 104) {
            // The switch works on the code itself, so for 104 the field is used as a yes or no and
            // any value above 0 counts as "for beams"; the list for the other applications uses
            // all four codes.
            Switch(field_x, b.y, "f\x81r Tr\x84ger", &(v.*f.min_reinf));
            if (v.*f.min_reinf > 0) clause = norm.clause_member_min_beam[b.bridge];
        } else {
            Choice(field_x, b.y, member_min_list.data(), 4, 10, &(v.*f.min_reinf));
            clause = c == 1   ? norm.clause_member_min_both[b.bridge]
                     : c == 2 ? norm.clause_member_min_beam[b.bridge]
                     : c == 3 ? norm.clause_member_min_column[b.bridge]
                              : nullptr;
        }
        // The box is drawn even without a clause, in contrast to the surface page, which leaves it
        // out.
        Clause_Box(b.y, v.*f.min_reinf > 0 ? clause : nullptr);
    }

    // Table F.
    Next();
    Heading(b.y, "Schubbemessung", &(v.*f.shear_design));
    if (v.*f.shear_design && !(v.*o.no_min_reinf)) {
        int count = 0;
        const TextListEntry* shear = Build_Shear_Steel_List(b.code, b.extended ? 1 : 0, &count);
        v.*f.shear_steel_grade = Map_Steel_Index(v.*f.shear_steel_grade, b.code);
        Next();
        Two_Lines(margin, b.y, "Schub-", "bewehrung", look.heading_font);
        Choice(field_x, b.y, shear, count, 10, &(v.*f.shear_steel_grade));
        Next();
        // One field under two texts: on a frame joint it means the design as a slab strip,
        // elsewhere the design without minimum reinforcement.
        const bool strip = v.*f.shear_without_min != 0;
        Switch(margin, b.y,
               b.frame_joint ? "Bemessung als Plattenstreifen" : "OHNE Mindestbewehrung",
               &(v.*f.shear_without_min));
        // The clause follows the meaning of the switch. On a frame joint it justifies the strip
        // and appears when the switch is on; elsewhere it justifies the minimum reinforcement and
        // appears when the switch is off.
        const char* clause = b.frame_joint ? (strip ? norm.clause_member_strip : nullptr)
                                           : (strip ? nullptr : norm.clause_member_shear_off[b.bridge]);
        Clause_Box(b.y, clause);
        if (b.frame_joint && strip) {
            Next();
            Switch(margin + 20, b.y, "Schubbewehrung vermeiden", &(v.*o.avoid_shear));
            if (v.*o.avoid_shear) Text(note_x, b.y, "Erh\x94hung der L\x84ngsbewehrung !!", -1, look.red);
        }
        // The two calls exclude each other: 105 gets the texts for each direction, the other three
        // numbers the general ones. The cover default is 3.0 in both.
        if (level2 && (b.app == 103 || b.app == 104 || b.app == 220)) Lever_Arm_Rows(v, f, false, 3.0);
        if (level2 && b.app == 105) Lever_Arm_Rows(v, f, true, 3.0);
        Strut_Rows(v, f, &s.Strut_Angle_Switch[N]);
        if (b.frame_joint && strip) Reinforcement_Angle_Row(v, f);
        // The member's record has a joint width, so its address is passed and the width row
        // appears.
        if (b.joint) Joint_Rows(v, f, &(v.*o.joint_width));
        if (level2 && round) {
            Next();
            Two_Lines(margin, b.y, "Wirksamkeits-", "faktor");
            Number(field_x, b.y, &(v.*o.efficiency), "    %4.2f");
        }
        if (level2 && (b.app == 104 || b.app == 105)) {
            Next();
            Text(margin, b.y, "Torsion:");
            Next();
            Two_Lines(margin + 20, b.y, "effektive", "Wanddicke");
            Number(field_x, b.y, &(v.*o.eff_wall), "  %6.2f");
            Text(unit_x, b.y, "cm");
            Small(note_x, b.y, norm.torsion_note[b.bridge]);
        }
    }

    // Table G.
    Next();
    Heading(b.y, "Rissnachweis", &(v.*f.crack_check));
    if (v.*f.crack_check) {
        Next();
        Text(margin, b.y, "\x8c der rissverteilenden L\x84ngsbewehrung:");
        if (b.app == 105 && !round) {
            // The layout may be changed by this call, so it is read into l afterwards; the fields
            // below would otherwise follow the old layout.
            Apply_Corner_Rule(v.Reinforcement_Layout, N == 0 ? 5 : 6);
            const int l = v.Reinforcement_Layout;
            Next();
            Text(field_x, b.y, "links   rechts");
            Next();
            Text(margin + 20, b.y, "oben");
            Number(field_x, b.y, &(v.*o.bar[0]), "%3.0f");
            // The layout opens the four fields step by step: 0 top left alone, 1 also bottom left,
            // 2 top left and top right, 3 and above all four. The others stay visible but inactive
            // and keep their values.
            Number(field_x + 50, b.y, &(v.*o.bar[1]), "%3.0f", l >= 2);
            Text(unit_x, b.y, "mm");
            Next();
            Text(margin + 20, b.y, "unten");
            Number(field_x, b.y, &(v.*o.bar[2]), "%3.0f", l == 1 || l >= 3);
            Number(field_x + 50, b.y, &(v.*o.bar[3]), "%3.0f", l >= 3);
            Text(unit_x, b.y, "mm");
        } else if (round) {
            Next();
            Text(margin + 20, b.y, "au\xe1" "en");
            Number(field_x, b.y, &(v.*o.bar[0]), "%3.0f");
            Text(unit_x, b.y, "mm");
        } else {
            Next();
            Text(margin + 20, b.y, "oben");
            Number(field_x, b.y, &(v.*o.bar[0]), "%3.0f");
            Text(unit_x, b.y, "mm");
            Next();
            Text(margin + 20, b.y, "unten");
            // Index 2 and not 1: the bottom row starts at the third diameter, as in the table with
            // left and right.
            Number(field_x, b.y, &(v.*o.bar[2]), "%3.0f");
            Text(unit_x, b.y, "mm");
        }
        Next();
        Symbol(margin, b.y, "Rissbreite w", "k");
        Number(field_x + 20, b.y, &(v.*f.crack_width), "%5.2f", true, Limit_Tenth_To_One);
        Text(unit_x, b.y, "mm");
        // One box for two notes, 12 pixels apart and moved up by 5, so that together they stand
        // centred on the row.
        Clause_Box(b.y - 5, nullptr, 2);
        Small(note_x, b.y - 5, N == 0 ? norm.crack_note_1 : "wk < 0.30 mm: h\x84ufige oder seltene BemSit");
        Small(note_x, b.y + 7, N == 0 ? norm.crack_note_2 : "wk \xf2 0.30 mm: quasi-st\x84ndige BemSit");
        if (level2) {
            Next();
            Switch(margin, b.y, "kurzfristige Lasteinwirkung", &(v.*f.short_term));
            Small(note_x + 15, b.y, "Dauerstandeffekt"); // clear of the switch text
        }
        Next();
        Text(margin, b.y, "Verbund");
        Choice(field_x, b.y, bond_list.data(), 2, 6, &(v.*f.poor_bond));
        if (N == 0) {
            Small(note_x, b.y - 5, "zur Ber\x81" "cksichtigung der Verbund-");
            Small(note_x, b.y + 5, "eigenschaften der Bewehrung");
        } else {
            Small(note_x, b.y - 5, "Verbundeigenschaften der Bewehrung");
            Small(note_x, b.y + 5, "=gut: Betonrippenstahl");
        }
        // Slow hardening concrete is offered for every member, whereas the load crack row, and
        // with it an editable k_zt0, needs level 2.
        First_Crack_Rows(v, f, &s.First_Crack_Switch[N], level2, true,
                         "Erm. des Beiwerts k zur Ber\x81" "cksichtigung von",
                         "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ");
    }

    // Table H.
    Fatigue_Rows(v, f, &s.Fatigue_T0[N], {"Spannungsschwingbreite der L\x84ngsbewehrung"},
                 level2 && b.app != 220,
                 {"Spannungsschwingbreite der Querkraftbewehrung",
                  "Bei 90\xf8-B\x81geln mit B\x81gelh\x94hen \xf2 60 cm",
                  "und \xa5" "b\x81 \xf3 16 mm gilt i.d.R. \xa3\xccRskV = \xa3\xccRsk"});

    // Table I.
    Stress_Rows(v, f);
    // The member's fire request: switched on, the member takes part in the verifications of its
    // code in fire (hot design, fire resistance of columns); switched off, they leave it out.
    Next();
    Heading(b.y, "Brandbemessung", &(v.*o.fire_design));
    Small(note_x, b.y, "Stab in den Nachweisen im Brandfall");
    // The page has no row for this flag and sets it to 0 at each build that reaches this point.
    v.*o.deflection = 0;
    Activate_View_Area(area);
}

} // namespace

// The norm tables are passed by reference and Start keeps their address in b, so they have to be
// objects that outlive the call, as these constants do.
void Position_BemeOps_Din01_Page(int area) {
    Surface_Page(area, din01);
}
void Position_BemeOps_Ec2_Page(int area) {
    Surface_Page(area, ec2);
}
// The kind is passed on unchecked: 3 can give the frame joint, 4 and 5 are the round sections, and
// other values fall through to the general rows.
void Beam_BemeOps_Din01_Page(int area, int kind) {
    Member_Page(area, kind, din01);
}
void Beam_BemeOps_Ec2_Page(int area, int kind) {
    Member_Page(area, kind, ec2);
}
