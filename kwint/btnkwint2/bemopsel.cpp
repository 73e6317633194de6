/*
 * Runs the small sheet on which the user ticks the groups of design options to transfer, and turns
 * the caller's mask into ticks and back. The two Select functions gather the setting of their own
 * sheet, let BemeOps_Group_Start expand the mask into one int per bit, show the ticks with
 * Run_Group_Sheet and pack them with BemeOps_Group_Mask once the sheet is confirmed. The sheet's
 * items work directly on the tick array, so the array has to live until the sheet is closed. On
 * cancelling, the changed ticks are dropped with the local array and the caller's mask stays as it
 * was.
 */
#include "kwint/btnkwint2/bemopsel.h"

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// 114 and 115 become 104 and 105, so that one test covers both numbers. Is_Bridge has to look at
// the unfolded number, since folding loses the difference.
int Folded_Application(int app) {
    return app == 114 || app == 115 ? app - 10 : app;
}
bool Is_Wall(const BemeOps_Group_Setting& s) {
    return Folded_Application(s.application) == 103;
}
bool Is_Shell(const BemeOps_Group_Setting& s) {
    return Folded_Application(s.application) == 121;
}
bool Is_Bridge(const BemeOps_Group_Setting& s) {
    return s.application == 114 || s.application == 115;
}
// The water-tightness boxes of the surface sheet.
bool Watertight_Shown(const BemeOps_Group_Setting& s) {
    return s.surface && s.level >= 2 && !Is_Wall(s) && !Is_Shell(s);
}
// "Durchbiegung Z2" of plates.
bool Deflection_Shown(const BemeOps_Group_Setting& s) {
    return s.surface && s.level >= 2 && Folded_Application(s.application) == 104;
}
bool Ec2_Shown(const BemeOps_Group_Setting& s) {
    // The page set is a sum of bits: 23 (16 + 4 + 2 + 1) contains 16, 7 does not.
    return (s.pages & 16) != 0;
}

bool Any(const BemeOps_Group_Ticks& t, int from, int to) {
    for (int b = from; b <= to; ++b)
        if (t.tick[b]) return true;
    return false;
}
void Tick(BemeOps_Group_Ticks& t, int from, int to) {
    for (int b = from; b <= to; ++b)
        t.tick[b] = 1;
}

} // namespace

BemeOps_Group_Ticks BemeOps_Group_Start(uint32_t mask, const BemeOps_Group_Setting& s) {
    // 0x4FFFFFE sets the bits 1 to 23 and 26 for the surface, 0x3FFFFFE the bits 1 to 25 for the
    // member.
    if (mask == 0) mask = s.surface ? 0x4FFFFFEu : 0x3FFFFFEu;
    BemeOps_Group_Ticks t;
    for (int b = 0; b < 27; ++b)
        t.tick[b] = (mask >> b) & 1;
    if (t.tick[1] && !Any(t, 2, 4)) Tick(t, 2, 4);
    if (t.tick[5] && !Any(t, 6, 9)) Tick(t, 6, 9);
    // The norm groups; the water-tightness box counts as a member also where it is not shown.
    const auto norm = [&](int header, int first, int watertight, int boxless) {
        if (!t.tick[header]) return;
        // With bit 10 alone in the mask a member gets 11 to 15, 22 and 24, a plate 11 to 15 and
        // 22, and a wall 11 to 15.
        if (Any(t, first, first + 4) || t.tick[watertight] || t.tick[boxless]) return;
        Tick(t, first, first + 4);
        if (s.surface) {
            if (!Is_Wall(s)) t.tick[watertight] = 1;
        } else {
            t.tick[watertight] = t.tick[boxless] = 1;
        }
    };
    norm(10, 11, 22, 24);
    norm(16, 17, 23, 25);
    return t;
}

uint32_t BemeOps_Group_Mask(const BemeOps_Group_Ticks& t, const BemeOps_Group_Setting& s) {
    // Bit 0 is in every result: a sheet confirmed with nothing ticked gives 1, because 0 would be
    // read by BemeOps_Group_Start as every group.
    uint32_t m = 1;
    const auto bits = [&](int from, int to) {
        for (int b = from; b <= to; ++b)
            if (t.tick[b]) m |= 1u << b;
    };
    // With the header off, the ticks 2 to 4 are left out whatever they hold. 0x1E is the bits 1 to
    // 4, 0x3E0 below the bits 5 to 9.
    if (t.tick[1]) {
        if (Any(t, 2, 4))
            m |= 2, bits(2, 4);
        else
            m |= 0x1E;
    }
    if (t.tick[5]) {
        if (Any(t, 6, 9))
            m |= 0x20, bits(6, 9);
        else
            m |= 0x3E0;
    }
    // Unlike the two groups above, a norm header without ticked members gives its own bit alone;
    // the next start fills the group again.
    if (t.tick[10]) {
        m |= 1u << 10;
        bits(11, 15);
        bits(22, 22);
        bits(24, 24);
    }
    // The start may have ticked this group although its boxes are hidden; without the EC 2 page it
    // must not reach the mask.
    if (t.tick[16] && Ec2_Shown(s)) {
        m |= 1u << 16;
        bits(17, 21);
        bits(23, 23);
        bits(25, 25);
        if (s.surface) bits(26, 26);
    }
    return m;
}

namespace {

constexpr int Band_Width = 36, Row = 18;

// The sheet on the ticks; 1 when confirmed.
int Run_Group_Sheet(BemeOps_Group_Ticks& t, const BemeOps_Group_Setting& s) {
    struct Box {
        int bit;
        const char* text;
        bool header, shown;
    };
    const bool ec2 = Ec2_Shown(s), tight = Watertight_Shown(s);
    // A member belongs to the last header before it in this table, which is why 22 and 23 stand
    // inside their norm groups and not in numeric order.
    const Box boxes[] = {
        {1, "Allgemeines", true, true},
        {2, "allgemeine Angaben", false, true},
        {3, "Achsabst\x84nde", false, true}, // ä
        {4, "Grundbewehrung", false, true},
        {5, "DIN 1045", true, true},
        {6, "Biegebemessung", false, true},
        {7, "Schubbemessung", false, true},
        {8, "Rissnachweis", false, true},
        {9, "Schwingnachweis", false, true},
        {10, Is_Bridge(s) ? "DIN-Fb 102" : "DIN 1045-1", true, true},
        {11, "Biegebemessung", false, true},
        {12, "Schubbemessung", false, true},
        {13, "Erm\x81" "dungsnachweis", false, true}, // ü
        {14, "Rissnachweis", false, true},
        {15, "Spannungsnachweis", false, true},
        {22, "Dichtigkeitsnachweis", false, tight},
        {16, "EC 2", true, ec2},
        {17, "Biegebemessung", false, ec2},
        {18, "Schubbemessung", false, ec2},
        {19, "Erm\x81" "dungsnachweis", false, ec2},
        {20, "Rissnachweis", false, ec2},
        {21, "Spannungsnachweis", false, ec2},
        {23, "Dichtigkeitsnachweis", false, ec2 && tight},
        {26, "Durchbiegung Z2", false, ec2 && Deflection_Shown(s)},
    };
    int rows = 0;
    // A blank row precedes each header but the first, as in the drawing loop below, and both must
    // step alike. With all 24 boxes shown this gives 27 rows and a height of 30 + 486 + 60 = 576.
    for (const Box& b : boxes)
        if (b.shown) rows += 1 + (b.header && b.bit != 1 ? 1 : 0);
    const int width = 250, height = 30 + rows * Row + 20 + 40;
    const int mx = M_XPOS, my = M_YPOS;
    int l = mx - width / 2, top = my - height / 2, r = l + width, b = top + height;
    // The call may change the frame, so the buttons and the area are placed from the four values
    // after it.
    Check_Prop_Sheet_Frames(&l, &top, &r, &b);
    Zoom_Rect_Animation(mx - 10, my - 10, mx + 10, my + 10, l, top, r, b);
    if (!Define_Prop_Sheet(l, top, r, b, 1, 1, "Auswahl", 3, 1)) return 0;
    Set_Windows_Break_Button(2);
    Add_Single_Button_to_PS(l + 10, b - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(r - 35, b - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = l + 8, ay0 = top + 28, ax1 = r - 8, ay1 = b - 40;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 3));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    if (area >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Rectangle_to_View_Area(area, 0, 0, Band_Width, ay1 - ay0, Nearest_RGB_Color(176, 255, 216));
        Add_Rotated_Text_to_View_Area(area, 14, ay1 - ay0 - 8, "selektiv best\x84tigen: Nur die hier ausge-",
                                      0, black, 90); // ä
        Add_Rotated_Text_to_View_Area(area, 28, ay1 - ay0 - 8, "w\x84hlten Eigenschaften werden \x81" "bernomen",
                                      0, black, 90); // ä, ü
        int y = 16, header = 1;
        for (const Box& box : boxes) {
            if (!box.shown) continue;
            if (box.header) {
                if (box.bit != 1) y += Row;
                header = box.bit;
                Add_Logical_Text_to_View_Area(area, Band_Width + 10, y, box.text, 1, black,
                                              &t.tick[box.bit], nullptr);
            } else {
                // The header's tick serves as the member's active flag: switching the header off
                // disables its members, whose ticks keep their values.
                Add_Logical_Text_to_View_Area(area, Band_Width + 30, y, box.text, 0, black,
                                              &t.tick[box.bit], &t.tick[header]);
            }
            y += Row;
        }
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 1 || code == 2) break;
        // Without a view area (a negative number) the sheet still runs on its two buttons.
        if (code == 3 && area >= 0 && Run_View_Area(area)) Activate_View_Area(area);
    }
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return code == 1;
}

} // namespace

int Select_Faltwerk_BemeOps_Groups(int32_t* mask) {
    if (!mask) return 0;
    const BemeOps_Group_Setting s{true, CurOb_Application_Number(), Position_BemeOps_Pages(),
                                  Position_BemeOps_Level()};
    BemeOps_Group_Ticks t = BemeOps_Group_Start(uint32_t(*mask), s);
    if (!Run_Group_Sheet(t, s)) return 0;
    *mask = int32_t(BemeOps_Group_Mask(t, s));
    return 1;
}

int Select_Stab_BemeOps_Groups(int* mask) {
    if (!mask) return 0;
    const BemeOps_Group_Setting s{false, CurOb_Application_Number(), Beam_BemeOps_Pages,
                                  Beam_BemeOps_Level};
    BemeOps_Group_Ticks t = BemeOps_Group_Start(uint32_t(*mask), s);
    if (!Run_Group_Sheet(t, s)) return 0;
    *mask = int(BemeOps_Group_Mask(t, s));
    return 1;
}
