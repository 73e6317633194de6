/*
 * Runs the system display dialog, with five tab pages over one set of controls. Opening copies the
 * flags, grid, kinds and light into the controls; a loop then reacts to the codes from
 * Edit_Prop_Sheet, and the display state is written back only after OK, so Cancel drops every
 * edit. The Boxes table drives the creation of the check boxes, their visibility per page and
 * their conversion to flag bits. Named sets pass through Sheet::store and Sheet::load, which
 * exchange a 36-byte record with the controls and leave the view untouched. The page shown last
 * and the sheet's place outlive the call.
 */
#include "talmurix/present/tlx_syssheet.h"

#include <cstring>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
SheetPlace place = {-1, -1, 246, 246, 155, 154};
int page_shown = 1; // the page shown last, for the run

// Codes returned by Edit_Prop_Sheet. Code_Step_X to Code_Origin_Y must stay consecutive and in the
// order of Sheet::f, because the loop subtracts Code_Step_X to find the field; the five tabs use
// Code_Page to Code_Page + 4 in the same way.
enum {
    Code_Ok = 1,
    Code_Cancel = 3,
    Code_Grid_Auto = 16,
    Code_Step_X = 17,
    Code_Step_Y = 18,
    Code_Origin_X = 19,
    Code_Origin_Y = 20,
    Code_Beam_Numbers = 23,
    Code_Beam_Names = 24,
    Code_Beam_Chains = 26,
    Code_Copy = 30,
    Code_Grid_List = 47,
    Code_Beam_List = 48,
    Code_Area_List = 53,
    Code_Slider = 31,
    Code_Cross_Sections = 55,
    Code_Quiet = 99, // check boxes that do not end the edit for the sheet's sake
    Code_Page = 10001,
};
const char What[] = "Systemeigenschaften";

// A check box: its page, place, text, bit and whether it shows the bit inverted.
struct Box {
    // x and y count from the sheet's upper left corner. An inverted box is checked when its bit is
    // clear: "transparent" is on while Sys_Fill_Areas is off.
    int page, x, y;
    const char* text;
    uint32_t bit;
    bool inverted;
    int code;
};
// The bit 0 stands for "Querschnittssymbole", which lives in the display kinds.
const Box Boxes[] = {
    {1, 57, 112, "Nummern", Sys_Show_Area_Numbers, false, Code_Quiet},
    {1, 57, 132, "Bezeichnungen", Sys_Show_Area_Names, false, Code_Quiet},
    {1, 57, 152, "Positionsr\x84nder", Sys_Show_Position_Edges, false,
     Code_Quiet}, // Positionsränder
    {1, 57, 172, "transparent", Sys_Fill_Areas, true, Code_Quiet},
    {1, 57, 192, "Fixgeraden", Sys_Show_Fixed_Lines, false, Code_Quiet},
    {1, 57, 212, "Elementr\x84nder", Sys_Show_Element_Edges, false, Code_Quiet}, // Elementränder
    {1, 57, 232, "Knotennummern", Sys_Show_Node_Numbers, false, Code_Quiet},
    {2, 56, 112, "Nummern", Sys_Show_Beam_Numbers, false, Code_Beam_Numbers},
    {2, 56, 132, "Bezeichnungen", Sys_Show_Beam_Names, false, Code_Beam_Names},
    {2, 56, 152, "Stabzugnummern", Sys_Show_Beam_Chain_Numbers, false, Code_Beam_Chains},
    {2, 56, 172, "transparent", Sys_Show_Beam_Bodies, true, Code_Quiet},
    {2, 56, 191, "Querschnittssymbole", 0, false, Code_Cross_Sections},
    {3, 56, 112, "Nummern", Sys_Show_Support_Line_Numbers, false, Code_Quiet},
    {3, 56, 132, "Bezeichnungen", Sys_Show_Support_Line_Names, false, Code_Quiet},
    {3, 56, 152, "Lagersymbole", Sys_Show_Support_Line_Symbols, false, Code_Quiet},
    {3, 56, 172, "Lagerbanknummern", Sys_Show_Support_Bank_Numbers, false, Code_Quiet},
    {3, 56, 192, "transparent", Sys_Opaque_Support_Lines, true, Code_Quiet},
    {4, 57, 112, "Nummern", Sys_Show_Support_Point_Numbers, false, Code_Quiet},
    {4, 57, 132, "Lagersymbole", Sys_Show_Support_Point_Symbols, false, Code_Quiet},
    {4, 57, 192, "Nummern", Sys_Show_Point_Numbers, false, Code_Quiet},
    {4, 57, 212, "Punktsymbole", Sys_Show_Point_Symbols, false, Code_Quiet},
    {5, 56, 112, "Koordinatensystem", Sys_Show_Axes_Symbol, false, Code_Quiet},
};
constexpr int Box_Count = int(sizeof Boxes / sizeof Boxes[0]);
// Positions within Boxes, counted from 0: 7 to 9 are the three beam labels and 11 is
// "Querschnittssymbole". Inserting or moving a row before them means changing these numbers too.
constexpr int Box_Cross = 11, Box_Beam_Labels[3] = {7, 8, 9};

// The index is the value of the view's gridMode. The texts of the three lists are padded with
// blanks to 15 characters, the width given to Sheet_Choice_Init.
const char* const Grid_Texts[] = {"kein Gitter    ", "bei Deformation", "anzeigen       "};
const char* const Beam_Texts[] = {"H\x94he/Breite    ", "H\x94he           ", // Höhe
                                  "Breite         ", "Linie          "};
const char* const Area_Texts[] = {"schattiert     ", "gef\x81llt        ", // gefüllt
                                  "durchsichtig   "};

// The working state of one dialog run. view and sp are references to the live objects, but the
// member functions only read them; edits stay in the controls until OK.
struct Sheet {
    ViewProps& view;
    SystemProps& sp;
    int left = 0, top = 0;
    int boxes[Box_Count] = {};
    SheetChoice gridList{}, beamList{}, areaList{};
    int gridAuto = 0;
    SheetField f[4] = {}; // x spacing, y spacing, x origin, y origin
    SheetSlider brightness{};
    int drawn = 0; // the page drawn last

    bool on(int i) const { return Sheet_Switch_On(boxes[i]); }
    void set(int i, bool v) { Change_Action_State_PS(boxes[i], v ? 1 : 0); }
    void showPage(int page);
    uint32_t flagsFromBoxes(uint32_t old) const;
    void load(const unsigned char* rec);
    void store(unsigned char* rec) const;
};

// Rebuilds the bits of Sys_Sheet_Flags_Mask from the boxes and keeps the others from old. The grid
// bits and Sys_Shade_Areas lie outside the mask, so they survive here and are set separately after
// OK. A new box needs its bit in the mask as well, otherwise unchecking it could not clear the
// bit.
uint32_t Sheet::flagsFromBoxes(uint32_t old) const {
    uint32_t v = old & ~uint32_t(Sys_Sheet_Flags_Mask);
    for (int i = 0; i < Box_Count; ++i)
        if (Boxes[i].bit && on(i) != Boxes[i].inverted) v |= Boxes[i].bit;
    return v;
}

// The page's texts and controls; the controls of the other pages are hidden under the
// cleared page.
void Sheet::showPage(int page) {
    // Makes the call at the top of each loop round cheap. Setting drawn to 0 forces a full redraw,
    // since pages count from 1.
    if (page == drawn) return;
    drawn = page;
    const int x = left, y = top;
    // Everything is switched off first because pages share places: the beam list and the area list
    // both sit at x + 292, y + 131, and an active control of another page would answer there.
    for (int i = 0; i < Box_Count; ++i)
        Change_Activity_PS(boxes[i], 0);
    Sheet_Choice_Activity(gridList, 0);
    Sheet_Choice_Activity(beamList, 0);
    Sheet_Choice_Activity(areaList, 0);
    Change_Activity_PS(gridAuto, 0);
    for (SheetField& g : f)
        Change_Activity_PS(g.area, 0);
    Change_Activity_PS(brightness.area, 0);
    pxFgc(GetQRNColor(-1));
    pxRect(x + 13, y + 69, x + 477, y + 264);
    pxFgc(-7);
    for (int i = 0; i < Box_Count; ++i)
        if (Boxes[i].page == page) Change_Activity_PS(boxes[i], 1);
    switch (page) {
    case 1: {
        Sheet_Label(x + 56, y + 102, "Positionen");
        Sheet_Label(x + 293, y + 102, "xy-Koordinatengitter");
        const char* const names[4] = {"x-Abstand", "y-Abstand", "x-Ursprung", "y-Ursprung"};
        const int rows[4] = {170, 193, 220, 243};
        for (int k = 0; k < 4; ++k) {
            Sheet_Label(x + 294, y + rows[k], names[k]);
            Sheet_Label(x + 432, y + rows[k], "m");
        }
        Sheet_Choice_Activity(gridList, 1);
        Change_Activity_PS(gridAuto, 1);
        // The spacing and origin fields accept input only while the automatic spacing is off.
        for (SheetField& g : f)
            Sheet_Field_Activity(g, !Sheet_Switch_On(gridAuto));
        break;
    }
    case 2:
        Sheet_Label(x + 291, y + 122, "Stabdarstellung");
        Sheet_Choice_Activity(beamList, -1);
        break;
    case 4:
        Sheet_Label(x + 56, y + 102, "Lagerpunkte");
        Sheet_Label(x + 56, y + 182, "Punkte");
        break;
    case 5:
        Sheet_Label(x + 291, y + 122,
                    "Fl\x84"
                    "chendarstellung"); // Flächendarstellung
        Sheet_Label(x + 291, y + 169, "Helligkeit");
        // The area list is usable: "schattiert" shades the areas again after another display.
        Sheet_Choice_Activity(areaList, 1);
        Change_Activity_PS(brightness.area, 1);
        Sheet_Slider_Draw(brightness);
        break;
    // Page 3 consists of check boxes alone, which were activated above.
    default:
        break;
    }
}

// The named set of the sheet's present state.
void Sheet::store(unsigned char* rec) const {
    // Record layout: four floats for the fields at 0 to 15, the ambient share at 16, flags at 20,
    // kinds at 24, the spacing mode at 28 and the grid choice at 32. Sheet::load reads the same
    // offsets, so both must change together with Sys_Display_Set_Size.
    for (int k = 0; k < 4; ++k)
        Rec_Put_F32(rec + 4 * k, float(f[k].value));
    // Stored as the ambient share, not as brightness: a slider at 0.75 is written as 0.25 and
    // turned back on loading.
    Rec_Put_F32(rec + 16, float(1.0 - brightness.value));
    uint32_t flags = flagsFromBoxes(sp.displayFlags);
    if (areaList.selected != 0) flags &= ~uint32_t(Sys_Shade_Areas);
    // Masking drops the bits that came from the present display, so a set carries just what the
    // boxes show.
    Rec_Put_U32(rec + 20, flags & Sys_Sheet_Flags_Mask);
    uint32_t kinds = sp.displayKinds & ~uint32_t(Sys_Show_Cross_Sections);
    if (on(Box_Cross)) kinds |= Sys_Show_Cross_Sections;
    if (areaList.selected != 0) kinds = (kinds & ~0xF0u) | (uint32_t(areaList.selected) << 4);
    if (beamList.selected != 3) kinds = (kinds & ~0xFu) | uint32_t(beamList.selected);
    Rec_Put_U32(rec + 24, kinds & Sys_Set_Kinds_Mask);
    // Same sense as bit 0x10 of viewFlags: set means spacing entered by hand, clear means
    // automatic.
    Rec_Put_U32(rec + 28, Sheet_Switch_On(gridAuto) ? 0 : 0x10);
    Rec_Put_I32(rec + 32, gridList.selected);
}

// A loaded set goes into the sheet only; the activities stay.
void Sheet::load(const unsigned char* rec) {
    for (int k = 0; k < 4; ++k)
        Sheet_Field_Show(f[k], Rec_Get_F32(rec + 4 * k));
    brightness.value = 1.0 - Rec_Get_F32(rec + 16);
    // Bits that a set does not cover are filled in from the display in force rather than read as
    // zero.
    uint32_t flags = (Rec_Get_U32(rec + 20) & Sys_Sheet_Flags_Mask) |
                     (sp.displayFlags & ~uint32_t(Sys_Sheet_Flags_Mask));
    // Reverse of flagsFromBoxes: for an inverted box a set bit gives an unchecked box. The row
    // with bit 0 is skipped and set from the kinds below.
    for (int i = 0; i < Box_Count; ++i)
        if (Boxes[i].bit) set(i, ((flags & Boxes[i].bit) != 0) != Boxes[i].inverted);
    uint32_t d = (Rec_Get_U32(rec + 24) & Sys_Set_Kinds_Mask) |
                 (sp.displayKinds & ~uint32_t(Sys_Set_Kinds_Mask));
    set(Box_Cross, d & Sys_Show_Cross_Sections);
    // Stored choices index the text lists, so values beyond the end are replaced: a beam kind
    // above 3 becomes 3, "Linie", and an unknown grid choice becomes 0.
    beamList.selected = int(d & 0xF) <= 3 ? int(d & 0xF) : 3;
    areaList.selected = int((d >> 4) & 0xF) <= 2 ? int((d >> 4) & 0xF) : 0;
    Change_Action_State_PS(gridAuto, (Rec_Get_U32(rec + 28) & 0x10) ? 0 : 1);
    int g = Rec_Get_I32(rec + 32);
    gridList.selected = g >= 0 && g <= 2 ? g : 0;
    for (SheetChoice* c : {&gridList, &beamList, &areaList})
        Sheet_Choice_Draw(*c);
    // The slider is drawn directly, so this must not happen while another page occupies the area.
    if (drawn == 5) Sheet_Slider_Draw(brightness);
}
} // namespace

// Returns 1 after OK, and 0 after Cancel, without a view or system properties, or when the sheet
// cannot be defined.
int System_Display_Sheet(ViewProps* view) {
    if (!view || !view->systemProps) return 0;
    SystemProps& sp = *view->systemProps;
    Sheet s{*view, sp};
    int right, bottom;
    Sheet_Place_Open(place);
    s.left = place.left, s.top = place.top;
    right = place.right, bottom = place.bottom;
    if (!Define_Prop_Sheet(s.left, s.top, right, bottom, 1, 1, "Systemdarstellung", 63, 1))
        return 0;
    pxBuff(-1);
    const int x = s.left, y = s.top;
    int reg = Add_Register_to_PS(x + 11, y + 43, x + 479, y + 266);
    // The literals are split after \x84 because a hex escape swallows all following hex digits;
    // the c of "chen" and the b of "be" would otherwise become part of it.
    const char* const tabs[5] = {"Fl\x84"
                                 "chen",
                                 "St\x84"
                                 "be",
                                 "Lagerlinien", "Punkte", "sonstiges"}; // Flächen, Stäbe
    const int tx[6] = {11, 104, 198, 292, 386, 480};
    for (int k = 0; k < 5; ++k)
        Add_Member_to_Register(reg, x + tx[k], x + tx[k + 1] - 1, Code_Page + k, tabs[k]);
    Set_Selected_Register_Member(reg, page_shown);
    // All boxes are created for all pages at once but left inactive; showPage activates those of
    // the page in view.
    for (int i = 0; i < Box_Count; ++i) {
        const Box& b = Boxes[i];
        bool v = b.bit ? ((sp.displayFlags & b.bit) != 0) != b.inverted
                       : (sp.displayKinds & Sys_Show_Cross_Sections) != 0;
        s.boxes[i] = Sheet_Switch(x + b.x, y + b.y, b.code, v);
        Change_Activity_PS(s.boxes[i], 0);
        Add_Connected_Text_to_Button_of_PS(s.boxes[i], b.text);
    }
    Sheet_Choice_Init(s.gridList, x + 292, y + 111, 15, Grid_Texts, 3,
                      view->gridMode >= 0 && view->gridMode <= 2 ? view->gridMode : 0,
                      Code_Grid_List);
    // The opening state is remembered so that OK touches the view's flag only if the switch ends
    // up different.
    const bool autoOn = !(view->viewFlags & 0x10);
    s.gridAuto = Sheet_Switch(x + 292, y + 137, Code_Grid_Auto, autoOn);
    Add_Connected_Text_to_Button_of_PS(s.gridAuto, "Abstand automatisch");
    // The order matches Sheet::f and the codes from Code_Step_X on: both spacings first, then both
    // origins.
    const double grid[4] = {sp.gridSpacingU, sp.gridSpacingV, sp.gridOriginU, sp.gridOriginV};
    const int fy[4] = {158, 181, 208, 231};
    for (int k = 0; k < 4; ++k)
        Sheet_Field_Init(s.f[k], x + 362, y + fy[k], 6, "%6.3f", grid[k], Code_Step_X + k);
    Sheet_Choice_Init(s.beamList, x + 292, y + 131, 15, Beam_Texts, 4, 3, Code_Beam_List);
    // The area list opens at the display in force.
    uint32_t areaKind = (sp.displayKinds >> 4) & 0xF;
    // Shading takes precedence over the kind. Without it, kinds 1 and 2 select their own entry and
    // any other value opens at 1, "gefüllt".
    int area = (sp.displayFlags & Sys_Shade_Areas) ? 0
               : areaKind >= 1 && areaKind <= 2    ? int(areaKind)
                                                   : 1;
    Sheet_Choice_Init(s.areaList, x + 292, y + 131, 15, Area_Texts, 3, area, Code_Area_List);
    // Brightness is the complement of the ambient share: ambient 0.25 opens the slider at 0.75.
    // Without a light it opens at 1.
    const double openingBrightness = 1.0 - (sp.light ? sp.light->ambient : 0.0f);
    Sheet_Slider_Init(s.brightness, x + 364, y + 162, x + 444, y + 170, 0.0, 1.0, openingBrightness,
                      Code_Slider);
    Add_Single_Button_to_PS(x + 438, y + 282, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    int cancel =
        Add_Single_Button_to_PS(x + 29, y + 282, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + 161, y + 281, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x + 306, y + 281, "TLX:ViewPropsSheet");
    Set_Windows_Break_Button(Code_Cancel);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    Sheet_Place_Track(place);
    char name[32] = {};
    int result = 0;
    for (;;) {
        s.showPage(page_shown);
        // Taken before each edit, so a refused spacing can be put back.
        const double was[2] = {s.f[0].value, s.f[1].value};
        int code = Edit_Prop_Sheet();
        // A tab click only changes page_shown; showPage redraws on the next round, and the next
        // opening of the sheet starts on the same page.
        if (code >= Code_Page && code < Code_Page + 5) {
            page_shown = code - Code_Page + 1;
        } else if (code == Code_Grid_List || code == Code_Beam_List || code == Code_Area_List) {
            Sheet_Choice_Pick(code == Code_Grid_List   ? s.gridList
                              : code == Code_Beam_List ? s.beamList
                                                       : s.areaList);
        } else if (code == Code_Grid_Auto) {
            for (SheetField& g : s.f)
                Sheet_Field_Activity(g, !Sheet_Switch_On(s.gridAuto));
        } else if (code >= Code_Step_X && code <= Code_Origin_Y) {
            SheetField& g = s.f[code - Code_Step_X];
            Sheet_Edit_Field(g);
            // Spacings must be positive, while origins may have any sign. The negated test also
            // refuses a value that is not a number.
            if (code <= Code_Step_Y && !(g.value > 0)) {
                Sheet_Message("Der Differenzwert mu\xE1", // muß
                              "gr\x94\xE1"
                              "er als 0 sein."); // größer als 0 sein.
                Sheet_Field_Show(g, was[code - Code_Step_X]);
            } else if (code <= Code_Step_Y && Sheet_Switch_On(s.gridAuto) &&
                       (float(s.f[0].value) != sp.gridSpacingU ||
                        float(s.f[1].value) != sp.gridSpacingV)) {
                // A spacing that differs from the one in force counts as chosen by hand, so the
                // automatic mode is switched off and all four fields are opened.
                Change_Action_State_PS(s.gridAuto, 0);
                for (SheetField& h : s.f)
                    Sheet_Field_Activity(h, true);
            }
        } else if (code == Code_Beam_Numbers || code == Code_Beam_Names ||
                   code == Code_Beam_Chains) {
            // Beam labels and cross-section symbols exclude each other, and the box checked last
            // wins: turning on a label clears the symbols here, and turning on the symbols clears
            // all three labels in the next branch.
            if (s.on(Box_Beam_Labels[0]) || s.on(Box_Beam_Labels[1]) || s.on(Box_Beam_Labels[2]))
                s.set(Box_Cross, false);
        } else if (code == Code_Cross_Sections) {
            if (s.on(Box_Cross))
                for (int i : Box_Beam_Labels)
                    s.set(i, false);
        } else if (code == Code_Slider) {
            Sheet_Slider_From_Mouse(s.brightness);
        } else if (code == Code_Copy) {
            int file = Open_Dram_Key_File();
            int action =
                Edit_CopyAction_of_PS(file, Sys_Display_Set_Key, name, CurOb_Programname());
            // name lies outside the loop, so it is still there when the copy dialog is opened
            // again; the record starts zeroed on each round.
            unsigned char rec[Sys_Display_Set_Size] = {};
            if (action == 1) {
                s.store(rec);
                Store_Named_Set(file, Sys_Display_Set_Key, name, rec, Sys_Display_Set_Size, What);
            } else if (action == 2) {
                // A set of any other length is reported and not loaded, so the controls keep their
                // values.
                if (Read_Named_Set(file, Sys_Display_Set_Key, name, rec, Sys_Display_Set_Size) ==
                    Sys_Display_Set_Size)
                    s.load(rec);
                else
                    Named_Set_Read_Error(What);
            }
            s.drawn = 0; // the dialog lay over the page
        } else if (code == Code_Ok) {
            result = 1;
            break;
        } else if (code == Code_Cancel || code == 0) {
            break;
        }
    }
    if (result) {
        bool changed = false;
        // Starts from the live flags, so bits without a box, the grid bits among them, pass
        // through unchanged.
        uint32_t flags = s.flagsFromBoxes(sp.displayFlags);
        uint32_t kinds = sp.displayKinds & ~uint32_t(Sys_Show_Cross_Sections);
        if (s.on(Box_Cross)) kinds |= Sys_Show_Cross_Sections;
        // "schattiert" shades the areas; the other two draw them by their kind.
        if (s.areaList.selected != 0) {
            // The area choice occupies bits 4 to 7 of the kinds: choice 2 gives 0x20 there. Choice
            // 0 clears them and relies on Sys_Shade_Areas instead.
            kinds = (kinds & ~0xF0u) | (uint32_t(s.areaList.selected) << 4);
            flags &= ~uint32_t(Sys_Shade_Areas);
        } else {
            kinds &= ~0xF0u;
            flags |= Sys_Shade_Areas;
        }
        kinds = (kinds & ~0xFu) | 3u;
        // Must come before setGrid, which edits the grid bits in displayFlags; assigned
        // afterwards, flags would bring the old grid bits back.
        if (flags != sp.displayFlags) sp.displayFlags = flags, changed = true;
        if (kinds != sp.displayKinds) sp.displayKinds = kinds, changed = true;
        // "bei Deformation" switches the grid lines on now only if bit 0x1 of viewFlags is set;
        // the choice itself is kept in gridMode either way.
        uint32_t wanted = s.gridList.selected == 2                              ? 0x300u
                          : s.gridList.selected == 1 && (view->viewFlags & 0x1) ? 0x300u
                                                                                : 0u;
        // The fields hold doubles and the properties floats, so the values are narrowed before
        // comparing; 0.1 as a double would otherwise always differ from a stored 0.1f. setGrid
        // draws its own stamp, which is why changed stays as it is.
        if (wanted != (sp.displayFlags & 0x300) || float(s.f[2].value) != sp.gridOriginU ||
            float(s.f[0].value) != sp.gridSpacingU || float(s.f[3].value) != sp.gridOriginV ||
            float(s.f[1].value) != sp.gridSpacingV)
            sp.setGrid(wanted, float(s.f[2].value), float(s.f[0].value), float(s.f[3].value),
                       float(s.f[1].value));
        view->gridMode = s.gridList.selected;
        if (Sheet_Switch_On(s.gridAuto) != autoOn) {
            if (Sheet_Switch_On(s.gridAuto))
                view->viewFlags &= ~0x10u;
            else
                view->viewFlags |= 0x10u;
            changed = true;
        }
        // An untouched slider leaves the light alone, even if its diffuse and ambient shares do
        // not add up to 1. A moved one makes them complementary: 0.75 gives diffuse 0.75 and
        // ambient 0.25.
        if (s.brightness.value != openingBrightness && sp.light) {
            sp.light->diffuse = float(s.brightness.value);
            sp.light->ambient = float(1.0 - s.brightness.value);
            view->viewFlags |= 0x400u;
            changed = true;
        }
        // One stamp covers all the changes collected above.
        if (changed) sp.newStamp();
    }
    Sheet_Place_Close(place);
    return result;
}

// Does nothing when there is no current graphic view.
void Open_System_Display_Sheet() {
    if (Current_Graphic_View) Current_Graphic_View->openSystemSheet();
}
