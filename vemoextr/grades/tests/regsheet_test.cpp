#include "vemoextr/grades/regsheet.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cstring>

namespace {

using RegSheet = SheetTest;

TEST_F(RegSheet, RecordDefaults) {
    Sheet_Def s;
    std::memset(&s, 0x5A, sizeof s);
    EXPECT_EQ(Init_Sheet_Def(&s), &s);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.extra_items, 40);
    EXPECT_STREQ(s.title, "");
    EXPECT_EQ(s.height, 150);
    EXPECT_EQ(s.width, 200);
    EXPECT_EQ(s.top + s.bottom + s.left + s.right, 32);
    EXPECT_EQ(s.last_register, -1);
    EXPECT_EQ(s.preset_event, -1); // no event to replay, not a position
    EXPECT_EQ(s.event_filter, nullptr);
    Register_Def r[2];
    std::memset(r, 0x5A, sizeof r);
    Init_Register_Defs(0, r);
    EXPECT_NE(r[0].kind, 1); // nothing for a count below 1
    Init_Register_Defs(2, r);
    for (const Register_Def& d : r) {
        EXPECT_EQ(d.kind, 1);
        EXPECT_EQ(d.active_colour, -9);
        EXPECT_EQ(d.inactive_colour, -6);
        EXPECT_EQ(d.area_x, -1);
        EXPECT_EQ(d.area_h, -1);
        EXPECT_EQ(d.scroll_x, -1);
        EXPECT_EQ(d.row_width, -1);
        EXPECT_EQ(d.row_x, 30);
        EXPECT_EQ(d.row_y, 10);
        EXPECT_EQ(d.h_slider + d.v_slider, 0);
        EXPECT_EQ(d.content, nullptr);
    }
}

int drawn_area = -2;
int checks = 0;
void Content(int area, int) {
    drawn_area = area;
    Add_Label(10, 20, "Inhalt", nullptr);
}
int Object(int) {
    return ++checks < 2; // objects once, then agrees
}

TEST_F(RegSheet, PresetConfirmAndHeadlessEnd) {
    Sheet_Def s;
    Register_Def r;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &r);
    EXPECT_EQ(Run_Register_Sheet(&s, 0, &r), 0);
    r.content = Content;
    s.preset_event = 200;
    drawn_area = -2;
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 1); // confirmed at once after being drawn
    EXPECT_GE(drawn_area, 0);
    EXPECT_EQ(s.preset_event, -1);
    EXPECT_EQ(View_Area_Used(drawn_area), nullptr); // closed with the sheet
    // Headless without a script: the cancel path of the default button.
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 0);
    // A check that objects keeps the sheet open; the second confirmation goes through.
    r.check = Object;
    s.kind = 6; // confirm only: the script's end takes the confirm button
    checks = 0;
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 1);
    EXPECT_EQ(checks, 2);
    int a = 0;
    Running_Sheet_Geometry(nullptr, nullptr, nullptr, nullptr, &a);
    EXPECT_EQ(a, -1);
}

} // namespace
