#include "vemoextr/grades/regsheet.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/grades/sheetfields.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "platform/tests/xvfb_child.h"
#include "vemowin/display.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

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

namespace {

// A sheet of three registers: what each pass and each content callback saw, the tab that
// looked selected (its face panel coloured at the bottom of the bar) when the content was drawn.
struct Seen {
    std::vector<int> passes, contents, looked, events, changes;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int refuse = 0;
} seen;

const int kTabBottom = 33 + 8 + 30; // title bar, top margin, tab height below the sheet's top
int Tab_X(int i) {
    return seen.x1 + 8 + i * 73 + 30; // tab width (220 - 3 + 1) / 3 = 72, one pixel apart
}
int Looked_Selected() {
    const uint32_t panel = plat::Gfx_Pixel(seen.x1 + 4, seen.y2 - 4);
    int which = -1;
    for (int i = 0; i < 3; ++i)
        if (plat::Gfx_Pixel(Tab_X(i), seen.y1 + kTabBottom - 2) == panel) which = which == -1 ? i : 9;
    return which;
}
void Content_Any(int area, int) {
    (void)area;
    seen.contents.push_back(Get_Current_Register());
    seen.looked.push_back(Looked_Selected());
    Add_Label(10, 20, "Inhalt", nullptr);
}
void Pass(int r) {
    seen.passes.push_back(r);
}
void Built(int x1, int y1, int x2, int y2) {
    seen.x1 = x1, seen.y1 = y1, seen.x2 = x2, seen.y2 = y2;
}
int Filter(int event) {
    seen.events.push_back(event);
    return 0;
}
int Change(int from, int to) {
    seen.changes.push_back(from * 10 + to);
    return seen.refuse;
}

struct ThreeRegisters {
    Sheet_Def s;
    Register_Def r[3];
    ThreeRegisters() {
        Init_Sheet_Def(&s);
        std::strcpy(s.title, "Drei Register");
        s.each_pass = Pass;
        s.after_build = Built;
        s.event_filter = Filter;
        s.register_change = Change;
        Init_Register_Defs(3, r);
        const char* titles[3] = {"Erstes", "Zweites", "Drittes"};
        for (int i = 0; i < 3; ++i) {
            std::strcpy(r[i].title, titles[i]);
            r[i].content = Content_Any;
        }
        std::strcpy(r[1].upper_title, "oben");
    }
    // Runs the sheet once with a cancel at once, to learn where it stands: seen holds its
    // rectangle and nothing else afterwards.
    void Locate() {
        s.preset_event = 100;
        Run_Register_Sheet(&s, 3, r);
        Seen where;
        where.x1 = seen.x1, where.y1 = seen.y1, where.x2 = seen.x2, where.y2 = seen.y2;
        seen = where;
        s.last_register = -1;
    }
};

std::string Click(int x, int y) {
    std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + p + "release " + p;
}

TEST_F(RegSheet, ThreeRegistersSwitchByTabAndByKey) {
    ThreeRegisters t;
    t.Locate();
    // The tabs by their titles (the second one's main line under its upper title).
    Script("click \"Zweites\"\nkey 374\nkey 374\nkey 388\nclick Erstes\n");
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0); // the script's end takes cancel
    // The second Ctrl+Page Down at the last register is taken without an event (no pass).
    EXPECT_EQ(seen.passes, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(seen.contents, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(seen.looked, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(seen.events, (std::vector<int>{1001, 1002, 1001, 1000}));
    EXPECT_EQ(seen.changes, (std::vector<int>{1, 12, 21, 10}));
    EXPECT_EQ(t.s.last_register, 0);
    // Reopened, the sheet shows the register it was left on.
    t.s.last_register = 2;
    Script("");
    seen.contents.clear();
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_EQ(seen.contents, (std::vector<int>{2}));
}

TEST_F(RegSheet, AnInactiveOrRefusedRegisterKeepsTheOneShown) {
    ThreeRegisters t;
    t.Locate();
    const int ty = seen.y1 + kTabBottom - 10;
    // Register 1 inactive: its tab leads back without asking the hook; 2 is refused.
    t.r[1].kind = 0;
    Script(Click(Tab_X(1), ty) + Click(Tab_X(2), ty));
    seen.refuse = 1;
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_EQ(seen.events, (std::vector<int>{1001, 1002})); // the clicks still arrive
    EXPECT_EQ(seen.changes, (std::vector<int>{2}));
    EXPECT_EQ(seen.contents, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(seen.looked, (std::vector<int>{0, 0, 0}));
    // A sheet remembered on an inactive register opens on the first active one.
    t.r[0].kind = 0, t.r[1].kind = 1;
    t.s.last_register = 0;
    Script("");
    seen.contents.clear();
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_EQ(seen.contents, (std::vector<int>{1}));
    // Every register hidden: nothing to show.
    for (auto& r : t.r) r.kind = -2;
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
}

// The register control of a running sheet, from its hooks: Select_Register with the current
// register asks nothing; another one is asked about once (and not again when the sheet shows
// it); a refused one keeps the register; kinds are read and set; Commit_All_Levels calls the
// checks of the nested sheet and then those of the sheet under it, the first objection at once.
struct Control_Case {
    int pass = 0;
    std::vector<int> kinds, commits, checked;
    Sheet_Def* sheet = nullptr; // the outer sheet, whose next pass comes at once by an event 5
} control;
int Check_Outer(int) {
    control.checked.push_back(1);
    return 0;
}
int Check_Inner(int) {
    control.checked.push_back(2);
    return 0;
}
int Check_Objects(int) {
    control.checked.push_back(3);
    return 7;
}
void Control_Pass(int r) {
    seen.passes.push_back(r);
    switch (control.pass++) {
    case 0:
        Select_Register(0); // the current one: nothing
        Select_Register(2);
        break;
    case 1:
        seen.refuse = 1;
        Select_Register(1); // refused
        seen.refuse = 0;
        control.kinds = {Get_Register_Kind(0), Get_Register_Kind(1), Get_Register_Kind(5)};
        Set_Register_Kind(1, 0);
        control.kinds.push_back(Get_Register_Kind(1));
        control.commits.push_back(Commit_All_Levels());
        break;
    case 2: {
        // A nested sheet with one register whose check objects: its objection comes first.
        Sheet_Def inner;
        Init_Sheet_Def(&inner);
        std::strcpy(inner.title, "Innen");
        Register_Def r;
        Init_Register_Defs(1, &r);
        r.content = Content_Any;
        r.check = Check_Inner;
        inner.each_pass = [](int) {
            control.commits.push_back(Commit_All_Levels());
            Request_Cancel();
        };
        Run_Register_Sheet(&inner, 1, &r);
        Request_Cancel();
        break;
    }
    default:
        Request_Cancel();
    }
    control.sheet->preset_event = 5;
}

TEST_F(RegSheet, RegisterControlFromTheHooks) {
    ThreeRegisters t;
    t.Locate();
    seen = Seen{};
    control = Control_Case{};
    control.sheet = &t.s;
    t.s.each_pass = Control_Pass;
    t.r[0].check = Check_Outer;
    t.r[2].check = Check_Objects;
    Script("");
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_EQ(seen.changes, (std::vector<int>{2, 21})); // 0 -> 2 asked once, 2 -> 1 refused
    // The outer sheet showed register 2 in each of its passes; the nested one its only one.
    EXPECT_EQ(seen.contents, (std::vector<int>{2, 2, 0, 2}));
    EXPECT_EQ(seen.events, (std::vector<int>{5, 5, 5})); // the last one with the cancel asked
    EXPECT_EQ(control.kinds, (std::vector<int>{1, 1, -1, 0}));
    // Pass 2: the outer checks (1, then 3 objects); pass 3: the inner's (2) first.
    EXPECT_EQ(control.commits, (std::vector<int>{7, 7}));
    EXPECT_EQ(control.checked, (std::vector<int>{1, 3, 2, 1, 3}));
    EXPECT_EQ(Get_Register_Kind(0), -1); // no sheet running
    EXPECT_EQ(Commit_All_Levels(), 0);
    t.r[1].kind = 1;
}

// An inactive register's title is drawn in its inactive colour, the others in black.
int title_ink[3];
void Count_Title_Ink(int) {
    for (int i = 0; i < 3; ++i) {
        title_ink[i] = 0;
        for (int x = Tab_X(i) - 28; x < Tab_X(i) + 40; ++x)
            for (int y = seen.y1 + kTabBottom - 16; y < seen.y1 + kTabBottom - 2; ++y)
                title_ink[i] += plat::Gfx_Pixel(x, y) == 0;
    }
    Request_Cancel();
}

TEST_F(RegSheet, AnInactiveRegistersTitleTakesItsColour) {
    ThreeRegisters t;
    t.Locate();
    t.r[1].kind = 0;
    t.r[1].inactive_colour = Nearest_RGB_Color(200, 0, 0);
    t.s.each_pass = nullptr;
    t.s.event_filter = nullptr;
    t.r[0].content = [](int, int) { Count_Title_Ink(0); };
    Script("");
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_GT(title_ink[0], 0);
    EXPECT_EQ(title_ink[1], 0);
    EXPECT_GT(title_ink[2], 0);
}

// A title picture stands over the tab bar instead of the titles: the picture from the bar's
// top left corner (8 pixels in, below the 33-pixel title band and the top margin), the rest of
// the bar in the panel colour, and so after a tab click switched the register.
struct Bar_Probe {
    std::vector<int> registers;
    std::vector<uint32_t> in_picture, right_of_it, below_it, tab_title_ink;
} bar_probe;
void Probe_Bar(int, int) {
    const int x0 = seen.x1 + 8, y0 = seen.y1 + 33 + 8;
    bar_probe.registers.push_back(Get_Current_Register());
    bar_probe.in_picture.push_back(plat::Gfx_Pixel(x0 + 59, y0 + 9));
    bar_probe.right_of_it.push_back(plat::Gfx_Pixel(x0 + 61, y0 + 9));
    bar_probe.below_it.push_back(plat::Gfx_Pixel(x0 + 10, y0 + 11));
    // No black title text anywhere in the bar.
    uint32_t ink = 0;
    for (int y = y0; y < y0 + 30; ++y)
        for (int x = x0; x < seen.x2 - 8; ++x) ink += plat::Gfx_Pixel(x, y) == 0;
    bar_probe.tab_title_ink.push_back(ink);
    Add_Label(10, 20, "Inhalt", nullptr);
}

TEST_F(RegSheet, ATitlePictureStandsOverTheTabs) {
    ThreeRegisters t;
    t.Locate();
    std::strcpy(t.s.title_picture, Bmp("titel.bmp", 60, 10, [](int x, int) {
                                       return x < 30 ? 0xC00000u : 0x0000C0u;
                                   }).c_str());
    t.s.each_pass = nullptr;
    t.s.event_filter = nullptr;
    t.s.register_change = nullptr;
    for (auto& r : t.r) r.content = Probe_Bar;
    bar_probe = Bar_Probe{};
    const uint32_t panel = plat::Gfx_Rgb(GetQRNColor(-1));
    Script(Click(Tab_X(2), seen.y1 + kTabBottom - 10));
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    EXPECT_EQ(bar_probe.registers, (std::vector<int>{0, 2})); // the tab still takes the click
    EXPECT_EQ(bar_probe.in_picture, (std::vector<uint32_t>{0x0000C0, 0x0000C0}));
    EXPECT_EQ(bar_probe.right_of_it, (std::vector<uint32_t>{panel, panel}));
    EXPECT_EQ(bar_probe.below_it, (std::vector<uint32_t>{panel, panel}));
    EXPECT_EQ(bar_probe.tab_title_ink, (std::vector<uint32_t>{0, 0}));
    // Without the picture the same bar shows the tabs' titles.
    t.s.title_picture[0] = 0;
    bar_probe = Bar_Probe{};
    Script("");
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    ASSERT_EQ(bar_probe.tab_title_ink.size(), 1u);
    EXPECT_GT(bar_probe.tab_title_ink[0], 0u);
    EXPECT_NE(bar_probe.in_picture[0], 0x0000C0u);
}

// The same switches and a drag in an SDL2 window under Xvfb, each ended by the cancel button
// by its name.
TEST_F(RegSheet, ThreeRegistersSwitchByNameInAnSdlWindow) {
    const int rc = Under_Xvfb([&] {
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        ThreeRegisters t;
        seen = Seen{};
        Script("click Drittes\nkey 388\nclick \"Abbrechen\"\n");
        if (Run_Register_Sheet(&t.s, 3, t.r) != 0) return 3;
        if (seen.contents != std::vector<int>{0, 2, 1}) return 4;
        if (seen.looked != std::vector<int>{0, 2, 1}) return 5;
        // Dragged by its title and left there: it reopens there.
        const Seen before = seen;
        Script("drag \"Drei Register\" -60 -40\nclick \"Abbrechen\"\n");
        if (Run_Register_Sheet(&t.s, 3, t.r) != 0) return 6;
        t.Locate();
        if (seen.x1 != before.x1 - 60 || seen.y1 != before.y1 - 40) return 7;
        Exit_Grafik_Mode();
        return 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

std::array<int, 4> probe_at;
std::array<uint32_t, 2> probed;
int Probe_Title() {
    probed = {plat::Gfx_Pixel(probe_at[0], probe_at[1]), plat::Gfx_Pixel(probe_at[2], probe_at[3])};
    return 0;
}

// A sheet dragged by its title stays where it was dropped and opens there the next time.
TEST_F(RegSheet, ADraggedSheetReopensWhereItWasDropped) {
    ThreeRegisters t;
    t.Locate();
    const Seen before = seen;
    const int gx = before.x1 + 180, gy = before.y1 + 10; // right of the title's text
    Script("drag \"Drei Register\" -100 -50\n"); // by its title band, wherever it stands
    probe_at = {gx - 100, gy - 50, gx, gy};
    t.s.cancel_check = Probe_Title;
    EXPECT_EQ(Run_Register_Sheet(&t.s, 3, t.r), 0);
    // On the cancel path the sheet still shows: its title band at the new place; the old place
    // (now beyond its right edge) shows what lay under it.
    const uint32_t title = 0x003C82; // the title band (0, 60, 130)
    EXPECT_EQ(probed[0], title);
    EXPECT_NE(probed[1], title);
    t.s.cancel_check = nullptr;
    t.Locate();
    EXPECT_EQ(seen.x1, before.x1 - 100);
    EXPECT_EQ(seen.y1, before.y1 - 50);
}

} // namespace

namespace {

// Registers of the running sheets: hidden ones, kinds, fields with unit factors, nesting.
struct Probe {
    std::vector<int> events, contents, areas_used, levels, results;
    double value = 0;
    std::vector<double> committed;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, area = -1;
    int left = 0, top = 0, right = 0, bottom = 0; // the view area's rectangle
    int opened_at[8] = {};
} probe;

int Areas_In_Use() {
    int used = 0;
    for (int i = 0; i < VIEW_AREA_COUNT; ++i) used += View_Area_Used(i) != nullptr;
    return used;
}
void Probe_Content(int area, int) {
    probe.contents.push_back(Get_Current_Register());
    probe.areas_used.push_back(Areas_In_Use());
    probe.area = area;
    Running_Sheet_Geometry(&probe.x1, &probe.y1, &probe.x2, &probe.y2, nullptr);
    const ViewAreaSlot* slot = View_Area_Slot(area);
    probe.left = slot->left, probe.top = slot->top, probe.right = slot->right;
    probe.bottom = slot->bottom;
    Add_Label(10, 30, "Wert", nullptr);
    Factor_Float_Field(60, 30, &probe.value, 0.001, 8, 2, nullptr);
}
int Probe_Filter(int event) {
    probe.events.push_back(event);
    return 0;
}
void Probe_Built(int x1, int y1, int x2, int y2) {
    probe.x1 = x1, probe.y1 = y1, probe.x2 = x2, probe.y2 = y2;
}

class Registers : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        probe = Probe{};
    }
};

TEST_F(Registers, AHiddenRegisterHasNoTabAndNoArea) {
    Sheet_Def s;
    Register_Def r[3];
    Init_Sheet_Def(&s);
    Init_Register_Defs(3, r);
    for (int i = 0; i < 3; ++i) {
        std::snprintf(r[i].title, sizeof r[i].title, "R%d", i);
        r[i].content = Probe_Content;
    }
    r[1].kind = -2;
    s.event_filter = Probe_Filter;
    s.after_build = Probe_Built;
    s.preset_event = 100;
    Run_Register_Sheet(&s, 3, r);
    // Two visible registers share the width 200 + 2 * 10: (220 - 2 + 1) / 2 = 109 each, so a
    // press 100 pixels into the bar is still on the first tab, 130 pixels on the third register.
    const int bar_x = probe.x1 + 8, tab_y = probe.y1 + 33 + 8 + 15;
    probe.events.clear();
    probe.contents.clear();
    Script(Click(bar_x + 100, tab_y) + Click(bar_x + 130, tab_y));
    EXPECT_EQ(Run_Register_Sheet(&s, 3, r), 0);
    EXPECT_EQ(probe.events, (std::vector<int>{1000, 1002}));
    EXPECT_EQ(probe.contents, (std::vector<int>{0, 0, 2})); // the current tab draws it again
    for (int used : probe.areas_used) EXPECT_EQ(used, 2); // no view area for the hidden one
}

TEST_F(Registers, KindsEndAtTheScriptsEnd) {
    Sheet_Def s;
    Register_Def r;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &r);
    r.content = Probe_Content;
    s.kind = 1; // "Weiter" cancels
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 0);
    s.kind = 3; // "Weiter" confirms
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 1);
    EXPECT_EQ(Dlgkit_Sheet_Entry_Count(), 0); // kinds 1 and 3 do not hover; none left anyway
}

// The whole-screen kinds 4 and 8 are bare sheets: the screen's right edge and the top band
// show the sheet's face, where a framed sheet of kind 0 has its black frame and title band.
struct Edge_Probe {
    uint32_t right_edge = 0, top_band = 0, frame_right = 0, band_left = 0;
} edge;
void Edge_Content(int, int) {
    int x1, y1, x2, y2;
    Running_Sheet_Geometry(&x1, &y1, &x2, &y2, nullptr);
    edge.right_edge = plat::Gfx_Pixel(NPIXEL_X - 1, NPIXEL_Y / 2);
    edge.top_band = plat::Gfx_Pixel(NPIXEL_X / 2, 10);
    edge.frame_right = plat::Gfx_Pixel(x2, (y1 + y2) / 2);
    edge.band_left = plat::Gfx_Pixel(x1 + 5, y1 + 10);
}

TEST_F(Registers, TheWholeScreenKindsAreBareSheets) {
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const uint32_t band = plat::Gfx_Rgb(Nearest_RGB_Color(0, 60, 130));
    const uint32_t ground = plat::Gfx_Rgb(Nearest_RGB_Color(0, 128, 0));
    for (int kind : {4, 8, 0}) {
        pxFgc(Nearest_RGB_Color(0, 128, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Sheet_Def s;
        Register_Def r;
        Init_Sheet_Def(&s);
        Init_Register_Defs(1, &r);
        std::snprintf(s.title, sizeof s.title, "%s", "Ganz");
        r.content = Edge_Content;
        s.kind = kind;
        s.preset_event = kind == 0 ? 100 : 200;
        edge = Edge_Probe{};
        Run_Register_Sheet(&s, 1, &r);
        if (kind == 0) {
            EXPECT_EQ(edge.frame_right, black);
            EXPECT_EQ(edge.band_left, band);
        } else {
            EXPECT_NE(edge.right_edge, black) << kind;
            EXPECT_NE(edge.right_edge, ground) << kind; // the sheet covers the screen
            EXPECT_NE(edge.top_band, band) << kind;
        }
    }
}

TEST_F(Registers, CancellingAfterAnEditLeavesStorageUnits) {
    Sheet_Def s;
    Register_Def r;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &r);
    r.content = Probe_Content;
    probe.value = 25000;
    Script("field Wert 30\n"); // then the cancel button of the script's end
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 0);
    EXPECT_DOUBLE_EQ(probe.value, 30000);
    EXPECT_EQ(Dlgkit_Level(), 0);
    // Confirmed, the same.
    Script("field Wert 12.5\nclick OK\n");
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 1);
    EXPECT_DOUBLE_EQ(probe.value, 12500);
    // And the fixed-layout sheet.
    Script("field Wert 7\n");
    EXPECT_EQ(Run_Simple_Register_Sheet(100, 300, "Einfach", 1, &r, nullptr, ""), 0);
    EXPECT_DOUBLE_EQ(probe.value, 7000);
}

void Commit_Pass(int) {
    if (probe.contents.empty()) return; // the fields are drawn after the first pass
    probe.committed.push_back(probe.value);
    probe.results.push_back(Commit_All_Levels());
    probe.committed.push_back(probe.value);
    probe.committed.push_back(Dlgkit_Release_Switch());
    Request_Cancel();
}

TEST_F(Registers, CommitAllLevelsConvertsTheCurrentLevel) {
    EXPECT_EQ(Commit_All_Levels(), 0); // no sheet: 0, the switch on
    EXPECT_EQ(Dlgkit_Release_Switch(), 1);
    Sheet_Def s;
    Register_Def r;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &r);
    r.content = Probe_Content;
    s.each_pass = Commit_Pass;
    s.preset_event = 5; // a second pass at once
    probe.value = 25000;
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 0);
    // Shown as 25, committed back to 25000 and not divided again when the sheet closed.
    EXPECT_EQ(probe.committed, (std::vector<double>{25, 25000, 1}));
    EXPECT_EQ(probe.results, (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(probe.value, 25000);
}

void Nested_Pass(int) {
    const int level = Dlgkit_Level();
    if (level < 8 && !probe.opened_at[level]) {
        probe.opened_at[level] = 1;
        probe.levels.push_back(level);
        Sheet_Def s;
        Register_Def r;
        Init_Sheet_Def(&s);
        std::snprintf(s.title, sizeof s.title, "Ebene %d", level + 1);
        Init_Register_Defs(1, &r);
        r.content = [](int, int) { Add_Label(10, 20, "innen", nullptr); };
        s.each_pass = Nested_Pass;
        probe.results.push_back(Run_Register_Sheet(&s, 1, &r));
    }
    Request_Cancel();
}

TEST_F(Registers, NestedSheetsPopTheirLevelsAndTheSixthIsRefused) {
    const int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    Sheet_Def s;
    Register_Def r;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &r);
    r.content = Probe_Content;
    s.each_pass = Nested_Pass;
    EXPECT_EQ(Run_Register_Sheet(&s, 1, &r), 0);
    EXPECT_EQ(probe.levels, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(probe.results, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Dlgkit_Level(), 0);
    EXPECT_EQ(Dlgkit_Sheet_Entry_Count(), 0);
    ASSERT_EQ(Hint_Category_Count(c), 1); // the sixth sheet
    EXPECT_NE(std::string(Hint_Category_Text(c, 0)).find("Ebene 6"), std::string::npos);
    Set_Hint_Mode(0);
    Close_Hint_Category(c);
}

TEST_F(Registers, TheSimpleSheetFillsItsFrame) {
    Register_Def r[2];
    Init_Register_Defs(2, r);
    r[0].content = r[1].content = Probe_Content;
    std::strcpy(r[0].title, "Eins");
    std::strcpy(r[1].title, "Zwei");
    // One register: no tab bar, the view area inside the margins (14 at the sides, 35 at the
    // top, 30 at the bottom).
    Script("click OK\n");
    EXPECT_EQ(Run_Simple_Register_Sheet(100, 300, "Einfach", 1, r, nullptr, ""), 1);
    ASSERT_GE(probe.area, 0);
    EXPECT_EQ(probe.left, probe.x1 + 14);
    EXPECT_EQ(probe.right, probe.x2 - 14);
    EXPECT_EQ(probe.top, probe.y1 + 35);
    EXPECT_EQ(probe.bottom, probe.y2 - 30);
    EXPECT_EQ(probe.x2 - probe.x1 + 1, 300 + 4 * 7);
    EXPECT_EQ(probe.y2 - probe.y1 + 1, 100 + 7 + 35 + 30 + 7);
    // Two registers: the second tab switches.
    probe.contents.clear();
    Script("click Zwei\n");
    EXPECT_EQ(Run_Simple_Register_Sheet(100, 300, "Zwei Register", 2, r, nullptr, ""), 0);
    EXPECT_EQ(probe.contents, (std::vector<int>{0, 1}));
    EXPECT_EQ(Run_Simple_Register_Sheet(100, 300, "Keins", 0, r, nullptr, ""), 0);
}

} // namespace

namespace {

struct Rows {
    std::vector<int> hooked, drawn, checked;
    int status_calls = 0;
} rows;
void Row_Draw(int, int, int, int, void*) {}
void Row_Hook(int table) {
    rows.hooked.push_back(table);
}
void Row_Content(int, int table) {
    rows.drawn.push_back(table);
}
int Row_Check(int table) {
    rows.checked.push_back(table);
    return 0;
}
void Row_Status(char* text) {
    ++rows.status_calls;
    std::strcpy(text, "Zeilen");
}

using RowTables = SheetTest;

// Each register with a content callback has a row table: the hook, the content and the check
// get it; the status line's callback runs on every pass.
TEST_F(RowTables, EveryRegisterHasItsRowTable) {
    rows = Rows{};
    Sheet_Def s;
    Register_Def r[2];
    Init_Sheet_Def(&s);
    Init_Register_Defs(2, r);
    for (Register_Def& d : r) {
        d.row_callback = Row_Draw;
        d.init_hook = Row_Hook;
        d.content = Row_Content;
        d.check = Row_Check;
    }
    s.status_text = Row_Status;
    s.preset_event = 200;
    EXPECT_EQ(Run_Register_Sheet(&s, 2, r), 1);
    ASSERT_EQ(rows.hooked.size(), 2u);
    EXPECT_GE(rows.hooked[0], 0);
    EXPECT_GE(rows.hooked[1], 0);
    EXPECT_NE(rows.hooked[0], rows.hooked[1]);
    EXPECT_EQ(rows.drawn, (std::vector<int>{rows.hooked[0]}));
    EXPECT_EQ(rows.checked, rows.hooked);
    EXPECT_EQ(rows.status_calls, 1);
    EXPECT_EQ(Register_Mark(0), 0); // no sheet running
}

} // namespace
