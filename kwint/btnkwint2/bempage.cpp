/*
 * Supplies the drawing and calculation steps that the pages of both sheets have in common. A page
 * calls an input block with its running line y; the block gives the view area pointers to the
 * shared creep and shrinkage inputs, passes their current values to the material library and hands
 * back the final value. There is one global set of inputs, so a humidity entered on one page also
 * appears in the blocks of the others. The corner rule works apart from this, on the member
 * sheet's working copy.
 */
#include "kwint/btnkwint2/bempage.h"

#include <string>

#include "kwint/btnkwint2/stbemsht.h"
#include "material/creep.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"

// Both styles hold zeros until their Set routine has run, so a colour or font read earlier would
// be 0.
BemeOps_Position_Style Position_Page_Style{};
BemeOps_Member_Style Member_Page_Style{};
// These are variables because the items receive their address, which must stay valid after the
// page routine has returned.
int BemeOps_Page_Active = 1;
int BemeOps_Page_Inactive = 0;
Creep_Shrinkage_Input_Set Creep_Shrinkage_Inputs;
int32_t Member_Page_Column = 225;
int Calc_Button_Pressed = 0;

// The chosen row number goes straight to CreepCoefficient and ShrinkageStrain as the cement class,
// so the order here has to match the one the library expects.
const TextListEntry Cement_Class_List[6] = {
    {0, "32.5 N"}, {0, "32.5 R"}, {0, "42.5 N"}, {0, "42.5 R"}, {0, "52.5 N"}, {0, "52.5 R"},
};

namespace {

constexpr int Text_Font = 0x1000, Heading_Font = 0x1000 | 0x10000, Small_Font = 0x1002;
// Time of the final values and start of drying handed to the library.
constexpr double Final_Time = 25550, Drying_Start = 0;

// The calculation button: a framed pocket calculator (display bar and a 3 x 3 key field) on
// 19 x 19 pixels, one bit per pixel, rows of three bytes.
const unsigned char calc_bits[19 * 3] = {
    0x00, 0x00, 0x00, // row 0
    0x7F, 0xFF, 0xC0, // 1: frame top  (columns 1 .. 17)
    0x40, 0x00, 0x40, // 2
    0x5F, 0xFF, 0x40, // 3: display
    0x50, 0x01, 0x40, // 4
    0x5F, 0xFF, 0x40, // 5
    0x40, 0x00, 0x40, // 6
    0x5D, 0xDD, 0x40, // 7: keys
    0x5D, 0xDD, 0x40, // 8
    0x40, 0x00, 0x40, // 9
    0x5D, 0xDD, 0x40, // 10
    0x5D, 0xDD, 0x40, // 11
    0x40, 0x00, 0x40, // 12
    0x5D, 0xDD, 0x40, // 13
    0x5D, 0xDD, 0x40, // 14
    0x40, 0x00, 0x40, // 15
    0x40, 0x00, 0x40, // 16
    0x7F, 0xFF, 0xC0, // 17: frame bottom
    0x00, 0x00, 0x00, // 18
};
const MaskImage calc_image{19, 19, 3, calc_bits};

// Steps 1 to 5 of both blocks: frame, cement class, humidity, thickness with the explanation
// of h0. The humidity label and format differ between the blocks.
void Common_Inputs(int area, int width, int x, int y, int bottom, const char* humidity_label,
                   const char* humidity_format, bool hold_humidity) {
    // The blocks read the member style even when a surface page draws them, so it is filled here
    // and does not depend on the caller.
    Set_Member_Page_Style();
    const BemeOps_Member_Style& st = Member_Page_Style;
    Creep_Shrinkage_Input_Set& in = Creep_Shrinkage_Inputs;
    int* active = &BemeOps_Page_Active;
    Add_Rectangle_to_View_Area(area, x - 3, y + 12, x + width, y + bottom, st.Clause_Box);
    Add_Text_to_View_Area(area, x, y + 25, "Zementfestigkeitsklasse", st.Text_Font, 0, 0);
    Add_Text_List_to_View_Area(area, x + 168, y + 25, Cement_Class_List, st.Text_Font, 5, 6,
                               &in.Cement_Class, active);
    Add_Text_to_View_Area(area, x, y + 46, humidity_label, st.Text_Font, 0, 0);
    Add_Float_to_View_Area(area, x + 168, y + 46, &in.Relative_Humidity, humidity_format,
                           st.Text_Font, 0, active);
    // The limits are written back into the shared input, so an entry of 30 becomes 40 for the
    // calculation that follows and for later blocks too.
    if (hold_humidity) {
        if (in.Relative_Humidity < 40) in.Relative_Humidity = 40;
        if (in.Relative_Humidity > 100) in.Relative_Humidity = 100;
    }
    Add_Text_to_View_Area(area, x, y + 67, "wirksame Bauteildicke h", st.Text_Font, 0, 0);
    Add_Text_to_View_Area(area, x + 140, y + 69, "0", st.Small_Font, 0, 0);
    Add_Float_to_View_Area(area, x + 168, y + 67, &in.Effective_Thickness, "%6.1f", st.Text_Font,
                           0, active);
    Add_Text_to_View_Area(area, x + 230, y + 67, "cm", st.Text_Font, 0, 0);
    // The explanation only where the right-hand column leaves room for it.
    if (Member_Page_Column - 20 > 260) {
        // Reached with a column above 280. The starting value 225 gives 205, which leaves the
        // explanation out.
        const int xe = x + Member_Page_Column - 20;
        Add_Text_to_View_Area(area, xe, y + 67, "h  = 2 A  / u", st.Text_Font, 0, 0);
        Add_Text_to_View_Area(area, xe + 8, y + 69, "0", st.Small_Font, 0, 0);
        Add_Text_to_View_Area(area, xe + 48, y + 69, "c", st.Small_Font, 0, 0);
    }
}

} // namespace

void Set_Position_Page_Style(void) {
    BemeOps_Position_Style& s = Position_Page_Style;
    s.Title_Band = Nearest_RGB_Color(26, 187, 196);
    s.Heading_Band = Nearest_RGB_Color(203, 248, 235);
    s.Note_Band = Nearest_RGB_Color(216, 236, 183);
    s.Clause_Box = Nearest_RGB_Color(234, 244, 215);
    s.Inactive_Text = Nearest_RGB_Color(190, 190, 190);
    s.Heading_Font = Heading_Font;
    s.Text_Font = Text_Font;
    s.Small_Font = Small_Font;
}

void Set_Member_Page_Style(void) {
    BemeOps_Member_Style& s = Member_Page_Style;
    s.Clause_Box = Nearest_RGB_Color(234, 244, 215);
    s.Heading_Font = Heading_Font;
    s.Small_Font = Small_Font;
    s.Text_Font = Text_Font;
    s.Heading_Band = Nearest_RGB_Color(203, 248, 235);
    s.Note_Band = Nearest_RGB_Color(216, 236, 183);
    s.Title_Band = Nearest_RGB_Color(26, 187, 196);
}

double Creep_Input_Block(int area, int width, int x, int* y, double fcm, int family) {
    const int y0 = y ? *y : 0;
    // "relative Luftfeuchte 40% <= ... % <= 100%", twelve blanks for the field.
    Common_Inputs(area, width, x, y0, 97, "relative Luftfeuchte 40% \xF3            %  \xF3 100%",
                  "%3.0f", true);
    const BemeOps_Member_Style& st = Member_Page_Style;
    Creep_Shrinkage_Input_Set& in = Creep_Shrinkage_Inputs;
    Add_Text_to_View_Area(area, x, y0 + 88, "Belastungsbeginn t", st.Text_Font, 0, 0);
    Add_Text_to_View_Area(area, x + 113, y0 + 90, "0k", st.Small_Font, 0, 0);
    Add_Float_to_View_Area(area, x + 168, y0 + 88, &in.Loading_Age, "%3.0f", st.Text_Font, 0,
                           &BemeOps_Page_Active);
    Add_Text_to_View_Area(area, x + 205, y0 + 88, "d", st.Text_Font, 0, 0);
    // CreepCoefficient takes no norm family as an argument, so it has to be set before the call.
    // The thickness goes over in millimetres: 15 cm becomes 150.
    Set_Creep_Code_Type(family);
    const double phi = CreepCoefficient(in.Relative_Humidity, in.Cement_Class,
                                        in.Effective_Thickness * 10, in.Loading_Age, Final_Time,
                                        fcm, nullptr);
    if (y) *y = y0 + 92;
    return phi;
}

double Shrinkage_Input_Block(int area, int width, int x, int* y, double fcm, double fck,
                             int family, int shown) {
    // With shown nonzero nothing is drawn and y stays put, but the strain is still calculated from
    // the shared inputs, whose humidity the creep block above has already held in range.
    if (!shown) {
        const int y0 = y ? *y : 0;
        // Ten blanks for the narrower field.
        Common_Inputs(area, width, x, y0, 73, "relative Luftfeuchte 40% \xF3          %  \xF3 100%",
                      "%2.0f", true);
        if (y) *y = y0 + 71;
    }
    const Creep_Shrinkage_Input_Set& in = Creep_Shrinkage_Inputs;
    Set_Creep_Code_Type(family);
    return ShrinkageStrain(in.Relative_Humidity, in.Cement_Class, in.Effective_Thickness * 10,
                           Drying_Start, Final_Time, fcm, fck, nullptr);
}

void Add_Calc_Button(int area, int x, int y, int item, int* clicked) {
    Add_Rectangle_to_View_Area(area, x, y - 18, x + 18, y, Nearest_Color_Index(255, 255, 255));
    Add_Image_to_View_Area(area, x, y - 18, &calc_image, Nearest_Color_Index(0, 0, 0));
    Add_Click_Area_to_View_Area(area, x, y - 18, x + 18, y, item, clicked);
    // Applies to the click area added last, so it must directly follow that call.
    Set_Last_Click_Area_Cursor(area, 18);
}

void Apply_Corner_Rule(int layout, int set) {
    Stab_BemeOps& v = Stab_BemeOps_Sheet_Copy()->values;
    double *tl, *tr, *bl, *br;
    switch (set) {
    // The base reinforcement counts its corners from the top right, with 1 and 2 above and 3 and 4
    // below, whereas the diameter sets start at the top left.
    case 1:
        tl = &v.Base_Reinf_2, tr = &v.Base_Reinf_1, bl = &v.Base_Reinf_4, br = &v.Base_Reinf_3;
        break;
    case 3:
        tl = &v.Din88_Bar_Diameter_1, tr = &v.Din88_Bar_Diameter_2;
        bl = &v.Din88_Bar_Diameter_3, br = &v.Din88_Bar_Diameter_4;
        break;
    case 5:
        tl = &v.Din01_Bar_Diameter_1, tr = &v.Din01_Bar_Diameter_2;
        bl = &v.Din01_Bar_Diameter_3, br = &v.Din01_Bar_Diameter_4;
        break;
    case 6:
        tl = &v.Ec2_Bar_Diameter_1, tr = &v.Ec2_Bar_Diameter_2;
        bl = &v.Ec2_Bar_Diameter_3, br = &v.Ec2_Bar_Diameter_4;
        break;
    default:
        return;
    }
    // The copies overwrite the dependent corners for good: with layout 1, top left 4 and bottom
    // left 6 give 4 and 6 on the right as well, and a later change to layout 3 starts from these
    // values.
    switch (layout) {
    case 0:
        *tr = *bl = *br = *tl;
        break;
    case 1:
        *tr = *tl, *br = *bl;
        break;
    case 2:
        *bl = *tl, *br = *tr;
        break;
    default: // all four entered freely
        break;
    }
}

const char* BemeOps_Tools_Picture(const char* name) {
    // Kept until the next call; the view area copies the name of its picture item.
    static std::string path;
    path = Dlgkit_Picture(name);
    return path.c_str();
}

int BemeOps_Page_Width(int area) {
    // An area not in use has width 0, so callers need their own minimum, as the general pages have
    // with 400.
    const ViewAreaSlot* s = View_Area_Used(area);
    return s ? s->right - s->left : 0;
}
