/*
 * Drives the Eurocode parameter sheets as a user would: each test builds a record, lets a sheet
 * function fill a view area with items bound to that record, and finds the items by kind, text or
 * bound address. Scripted clicks then change the record or the flags that say which sections are
 * open. A changed flag shows in the rows after the sheet function has run again, so the tests call
 * it once more after a title click. Which rows appear at all depends on the current application,
 * registered through definition files in an ExecTree. The open flags are globals, so the fixture
 * saves them and puts them back.
 */
#include "vemoextr/annex/nadpartsheet.h"

#include "vemoextr/annex/nadreport.h" // the applicability flags
#include "vemoextr/annex/tests/nadtree.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewloop.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nadtest::ExecTree;

// Applications without rule strings, and 500 with the rule words of EN 1993, 1995, 1996, 1999.
void register_apps(ExecTree& t, int current) {
    // Adding 10000 and dropping the first digit pads the number to four places: 7 becomes 10007,
    // then "0007", and the file is APP0007.DEF in folder A7.
    for (int n : {7, 34, 73, 100, 150, 220})
        t.write("A" + std::to_string(n), "APP" + std::to_string(10000 + n).substr(1) + ".DEF",
                "#NADS 1\n");
    // The place of a word selects its Eurocode: the fourth is EN 1993, the sixth EN 1995, the
    // seventh EN 1996 and the tenth EN 1999. The remaining words are 0.
    t.write("R", "APP0500.DEF", "#NADS -2\n 0 0 0 10010000001 0 100000011 01 0 0 011\n");
    // The current number and the files have to be in place before the scan, because the sheets
    // built afterwards go by the outcome.
    t.application(current);
    ScanApplicationRegistry();
}

// Holds copies of the open flags of the EN 1993, 1995 and 1996 sheets. Clicks in the tests write
// to these globals, and without the copies a later test would start with whatever sections the
// previous one left open.
class NadPartSheet : public SheetTest {
  protected:
    int area = -1;
    int ec3_open[EC3_SHEET_SECTIONS] = {};
    int ec5_open[9] = {};
    int ec6_open = 1;
    // The flags are copied before the assertion on purpose. When an assertion fails here, gtest
    // skips the test body but still runs TearDown, which would otherwise write the members'
    // initial values into the globals.
    void SetUp() override {
        SheetTest::SetUp();
        std::memcpy(ec3_open, EC3_Sheet_Open, sizeof ec3_open);
        std::memcpy(ec5_open, EC5_Sheet_Open, sizeof ec5_open);
        ec6_open = EC6_Sheet_Open;
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        std::memcpy(EC3_Sheet_Open, ec3_open, sizeof ec3_open);
        std::memcpy(EC5_Sheet_Open, ec5_open, sizeof ec5_open);
        EC6_Sheet_Open = ec6_open;
        SheetTest::TearDown();
    }
    // Compares whole strings byte for byte and returns the first match. Items without text are
    // passed over, and a null result tells the caller that the sheet built no such row.
    const ViewAreaItem* item_with_text(int kind, const char* text) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, kind))
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    // The lookup goes by the address of the bound value, so it has to be a member of the very
    // record given to the sheet; a copy with equal values would not be found.
    const ViewAreaItem* field_of(const double* value) const { return Field_Of(area, value); }
    // The choices of one setting share a single int as their target, so this address yields the
    // whole set; the tests use index 0 and 1 for its two alternatives.
    std::vector<const ViewAreaItem*> choices_of(const int* target) const {
        return Choices_Of(area, target);
    }
    static std::string click(int x, int y) { return Area_Click(x, y); }
    // A click on an item's text (where the area is scrolled to), then the area run once.
    int click_on(const ViewAreaItem* it) {
        // Item coordinates belong to the unscrolled area, so the scroll offset has to come off
        // before clicking. Three to the right and four up land inside the item: unscrolled, a
        // title with y1 20 is clicked at height 16, within its band from 7 to 26.
        const ViewAreaSlot* s = View_Area_Slot(area);
        Script(click(it->x1 + 3 - s->scroll_x, it->y1 - 4 - s->scroll_y));
        return Run_View_Area(area);
    }
};

// The titles serve as click targets and are searched by their full text, so these strings have to
// equal the ones the sheet builds.
const char* const k11 = "EN 1993-1-1 (Eurocode 3, Grundnorm)";
const char* const k12 = "EN 1993-1-2 (Eurocode 3, Brandfall)";

// Relies on the initial flags: EN 1993-1-1 and 1-8 open, 1-2 and 1-5 collapsed. The sections are
// clicked in an order that leaves the first closed and the second open at the end.
TEST_F(NadPartSheet, Ec3SectionsCollapseAndExpandByTitleClick) {
    ExecTree t; // no application: every rule
    EC3_Record r;
    Init_EC3_Record(&r);
    ASSERT_EQ(Show_EC3_Sheet(area, &r, 1), 1);
    Activate_Prop_Sheet();
    // The first title band (4, 7)-(382, 26) and the row bands in their colours.
    const uint32_t title = 0xCDFEF4, band = 0xEAFFFB;
    // The area starts at (40, 40) on the screen, so every area coordinate gets 40 added. The
    // points (5, 8) and (381, 25) lie one pixel inside two opposite corners of the band, and
    // height 28 is just below it.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 5, 40 + 8), title);
    EXPECT_EQ(plat::Gfx_Pixel(40 + 381, 40 + 25), title);
    EXPECT_NE(plat::Gfx_Pixel(40 + 5, 40 + 28), title);
    const ViewAreaItem* m0 = field_of(&r.ec3_1.gamma_m0);
    ASSERT_NE(m0, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(40 + 30, 40 + m0->y1), band);
    EXPECT_EQ(plat::Gfx_Pixel(40 + 300, 40 + m0->y1), band);
    EXPECT_NE(plat::Gfx_Pixel(40 + 60, 40 + m0->y1 - 12), band); // between the two bands

    // EN 1993-1-2 starts collapsed: its title only.
    const ViewAreaItem* fire = item_with_text(7, k12);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(field_of(&r.ec3_1.gamma_m_fi), nullptr);
    EXPECT_EQ(click_on(fire), 1);
    EXPECT_EQ(EC3_Sheet_Open[EC3_SHEET_1_2], 1);
    // The click has changed the flag; the rows of the opened section come with this new build of
    // the sheet.
    Show_EC3_Sheet(area, &r, 1);
    EXPECT_NE(field_of(&r.ec3_1.gamma_m_fi), nullptr);

    // Closing EN 1993-1-1 lifts the fire title to 30 below the first one.
    const ViewAreaItem* basic = item_with_text(7, k11);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->y1, 20);
    EXPECT_EQ(click_on(basic), 1);
    EXPECT_EQ(EC3_Sheet_Open[EC3_SHEET_1_1], 0);
    Show_EC3_Sheet(area, &r, 1);
    EXPECT_EQ(field_of(&r.ec3_1.gamma_m0), nullptr);
    EXPECT_EQ(item_with_text(7, k12)->y1, 50);
    // The fire section is still open, so closing one section leaves the flag of another alone.
    EXPECT_NE(field_of(&r.ec3_1.gamma_m_fi), nullptr);
    // EN 1993-1-8 is open with seven rows (gamma Mu among them).
    for (const double* v : {&r.ec3_8.gamma_m3, &r.ec3_8.gamma_m3_ser, &r.ec3_8.gamma_m4,
                            &r.ec3_8.gamma_m6_ser, &r.ec3_8.gamma_m7, &r.ec3_8.gamma_m5,
                            &r.ec3_8.gamma_mu})
        EXPECT_NE(field_of(v), nullptr);
    EXPECT_EQ(field_of(&r.ec3_8.eta), nullptr); // EN 1993-1-5 collapsed
}

// Two settings lock each other's input. The field f is open while f_given is 1. The kc choices are
// open while f_given is 0, and the kc field needs kc_from_table to be 0 as well. The test walks
// from (1, 1) over (0, 1) to (0, 0) and checks the fields at each stop.
TEST_F(NadPartSheet, Ec3FactorGivenMakesTheKcChoiceInactive) {
    ExecTree t;
    EC3_Record r;
    Init_EC3_Record(&r);
    r.ec3_1.f_given = 1;
    r.ec3_1.kc_from_table = 1;
    Show_EC3_Sheet(area, &r, 1);
    Activate_Prop_Sheet();
    std::vector<const ViewAreaItem*> kc = choices_of(&r.ec3_1.kc_from_table);
    ASSERT_EQ(kc.size(), 2u);
    const ViewAreaItem* kc_field = field_of(&r.ec3_1.kc);
    const ViewAreaItem* f_field = field_of(&r.ec3_1.f);
    ASSERT_NE(kc_field, nullptr);
    ASSERT_NE(f_field, nullptr);
    // The active state is read through a pointer, so the same items show the new state after a
    // click without the sheet being built again.
    EXPECT_EQ(*kc[0]->active, 0);
    EXPECT_EQ(*kc_field->active, 0);
    EXPECT_EQ(*f_field->active, 1);
    // A click on "k vorgeben" changes nothing while f is given.
    click_on(kc[1]);
    EXPECT_EQ(r.ec3_1.kc_from_table, 1);
    // "Faktor f vorgeben" off: the choices take clicks, kc stays closed while from the table.
    const ViewAreaItem* f_given = item_with_text(7, "Faktor f vorgeben");
    ASSERT_NE(f_given, nullptr);
    EXPECT_EQ(click_on(f_given), 1);
    EXPECT_EQ(r.ec3_1.f_given, 0);
    EXPECT_EQ(*kc[0]->active, 1);
    EXPECT_EQ(*f_field->active, 0);
    EXPECT_EQ(*kc_field->active, 0);
    click_on(kc[1]);
    EXPECT_EQ(r.ec3_1.kc_from_table, 0);
    EXPECT_EQ(*kc_field->active, 1);

    // Read only: nothing takes input.
    Show_EC3_Sheet(area, &r, 0);
    // The sheet has just been built again, so the items are looked up anew instead of using the
    // pointers from above.
    for (const ViewAreaItem* it : Items_Of_Kind(area, 10))
        EXPECT_EQ(*it->active, 0);
    EXPECT_EQ(*choices_of(&r.ec3_1.kc_from_table)[0]->active, 0);
}

TEST_F(NadPartSheet, Ec3RowsFollowTheApplication) {
    struct Case {
        int application;
        bool m2, accidental, joints, fire, plates, imperfections;
    } cases[] = {
        {34, false, true, false, false, false, false},
        {150, true, false, true, false, false, false},
        {500, false, false, false, false, false, true}, // partial factors, joints, imperfections
    };
    // Two rows need no column in the table: gamma_m0 appears for all three applications and
    // lambda_lt0 for none of them.
    for (const Case& c : cases) {
        ExecTree t;
        register_apps(t, c.application);
        EC3_Record r;
        Init_EC3_Record(&r);
        // Both sections start collapsed. Left so, a missing row would prove nothing about the
        // application, since a closed section hides its rows anyway.
        EC3_Sheet_Open[EC3_SHEET_1_2] = EC3_Sheet_Open[EC3_SHEET_1_5] = 1;
        Show_EC3_Sheet(area, &r, 1);
        EXPECT_NE(field_of(&r.ec3_1.gamma_m0), nullptr) << c.application;
        EXPECT_EQ(field_of(&r.ec3_1.gamma_m2) != nullptr, c.m2) << c.application;
        EXPECT_EQ(field_of(&r.ec3_1.gamma_m0_acc) != nullptr, c.accidental) << c.application;
        EXPECT_EQ(field_of(&r.ec3_8.gamma_m3) != nullptr, c.joints) << c.application;
        EXPECT_EQ(item_with_text(7, k12) != nullptr, c.fire) << c.application;
        EXPECT_EQ(field_of(&r.ec3_8.eta) != nullptr, c.plates) << c.application;
        EXPECT_EQ(field_of(&r.ec3_1.e0_elastic[0]) != nullptr, c.imperfections) << c.application;
        EXPECT_EQ(field_of(&r.ec3_1.lambda_lt0), nullptr) << c.application;
    }
}

TEST_F(NadPartSheet, Ec3SheetEditsGoIntoTheRecord) {
    ExecTree t;
    EC3_Record r;
    Init_EC3_Record(&r);
    // This section starts collapsed, and the shear-lag choices further down are looked up with it
    // open.
    EC3_Sheet_Open[EC3_SHEET_1_5] = 1;
    Show_EC3_Sheet(area, &r, 1);
    Activate_Prop_Sheet();
    const ViewAreaItem* m1 = field_of(&r.ec3_1.gamma_m1);
    ASSERT_NE(m1, nullptr);
    // The script clicks into the field, sends six backspaces (8) to empty it, types 1.1 and ends
    // with Enter (13) and Escape (27).
    Script(click(m1->x1 + 5, m1->y1 - 4) + "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
           "key '1'\nkey '.'\nkey '1'\nkey 13\nkey 27\n");
    Run_View_Area(area);
    EXPECT_NEAR(r.ec3_1.gamma_m1, 1.1, 1e-12);
    // The shear-lag note is stored as the number 2 or 3.
    std::vector<const ViewAreaItem*> note = choices_of(&r.ec3_8.shear_lag_note);
    ASSERT_EQ(note.size(), 2u);
    // The second choice is clicked first, so the click after it has to change the value from 3 to
    // 2, whatever the record started with.
    click_on(note[1]);
    EXPECT_EQ(r.ec3_8.shear_lag_note, 3);
    click_on(note[0]);
    EXPECT_EQ(r.ec3_8.shear_lag_note, 2);
}

// The persistent and serviceability rows appear for both applications; the accidental and seismic
// rows come and go together.
TEST_F(NadPartSheet, Ec6RowsOfTheApplication) {
    struct Case {
        int application;
        bool situations;
    } cases[] = {{100, true}, {7, false}};
    for (const Case& c : cases) {
        ExecTree t;
        register_apps(t, c.application);
        EC6_Record r;
        Init_EC6_Record(&r);
        ASSERT_EQ(EC6_Sheet(area, &r, 1), 1);
        const ViewAreaItem* persistent = field_of(&r.gamma_m_persistent);
        ASSERT_NE(persistent, nullptr);
        EXPECT_EQ(persistent->x1, 106);
        EXPECT_EQ(persistent->y1, 127);
        EXPECT_EQ(field_of(&r.gamma_m_accidental) != nullptr, c.situations) << c.application;
        EXPECT_EQ(field_of(&r.gamma_m_seismic) != nullptr, c.situations) << c.application;
        if (c.situations) {
            // Two row steps of 18 below the persistent field: 127 + 2 * 18 = 163.
            EXPECT_EQ(field_of(&r.gamma_m_seismic)->y1, 163);
        }
        EXPECT_NE(field_of(&r.gamma_m_serviceability), nullptr);
    }
    // Collapsed: the title only.
    ExecTree t;
    EC6_Record r;
    Init_EC6_Record(&r);
    EC6_Sheet(area, &r, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(plat::Gfx_Pixel(40 + 5, 40 + 8), 0xCDFEF4u);
    // The title is the first item of kind 7 in the area, and this sheet has a single open flag for
    // all its rows.
    EXPECT_EQ(click_on(Items_Of_Kind(area, 7).at(0)), 1);
    EXPECT_EQ(EC6_Sheet_Open, 0);
    EC6_Sheet(area, &r, 1);
    EXPECT_TRUE(Items_Of_Kind(area, 10).empty());
    // A null record and area 25 are both answered with 0, where a sheet that was built answers 1.
    EXPECT_EQ(EC6_Sheet(area, nullptr, 1), 0);
    EXPECT_EQ(EC6_Sheet(25, &r, 1), 0);
}

TEST_F(NadPartSheet, Ec9WithoutRuleListShowsGammaM2AndTheJoints) {
    {
        // The inner block destroys this tree before the second one is made, so the two application
        // setups do not overlap.
        ExecTree t; // no application: all three flags
        EC9_Record r;
        Init_EC9_Record(&r);
        ASSERT_EQ(EC9_Sheet(area, &r, 1), 1);
        EXPECT_EQ(field_of(&r.gamma_m0)->y1, 105);
        EXPECT_EQ(field_of(&r.gamma_m1)->y1, 123);
        EXPECT_EQ(field_of(&r.gamma_m2)->y1, 141);
        // The rows are 18 apart, so the one after 141 would stand at 159. Three more pixels give
        // 162, and the field of 6.2 follows 23 below, at 185.
        EXPECT_EQ(field_of(&r.c)->y1, 159 + 3 + 23); // 6.2 three pixels below the last row
        for (const double* v : {&r.gamma_mp, &r.gamma_mw, &r.gamma_ms_ser, &r.gamma_ms_ult,
                                &r.gamma_ma, &r.gamma_mp_ser})
            EXPECT_NE(field_of(v), nullptr);
        // Counted from the same 162, which puts the first joint field at 271.
        EXPECT_EQ(field_of(&r.gamma_mp)->y1, 162 + 41 + 23 + 23 + 22);
    }
    ExecTree t;
    register_apps(t, 500); // rule word "011": no partial factors, so neither the joints
    EC9_Record r;
    Init_EC9_Record(&r);
    EC9_Sheet(area, &r, 0);
    EXPECT_EQ(field_of(&r.gamma_m0), nullptr);
    EXPECT_EQ(field_of(&r.gamma_mp), nullptr);
    ASSERT_NE(field_of(&r.c), nullptr);
    // With the rows of the partial factors gone, the block starts at 83 instead of 162, and its
    // field moves up from 185 to 106.
    EXPECT_EQ(field_of(&r.c)->y1, 83 + 23);
    EXPECT_EQ(*field_of(&r.c)->active, 0);
}

// The tiles drawn by the sheet, in order.
std::vector<int> tiles_of(const std::vector<const ViewAreaItem*>& drawn) {
    std::vector<int> out;
    // For items of kind 4, ptr1 points to the tile number; the cast is wrong for other kinds, so
    // callers pass lists of that kind.
    for (const ViewAreaItem* it : drawn)
        out.push_back(*static_cast<const int*>(it->ptr1));
    return out;
}

const char* const kEc5Main = "EN 1995-1-1 (Eurocode 5, Grundnorm)";

TEST_F(NadPartSheet, Ec5GroupsOfTheApplication) {
    {
        ExecTree t;
        register_apps(t, 73); // only the main group
        EC5_Record r;
        Init_EC5_Record(&r);
        ASSERT_EQ(EC5_Sheet(area, &r, 1), 1);
        EXPECT_TRUE(Items_Of_Kind(area, 4).empty());
        const ViewAreaItem* title = item_with_text(7, kEc5Main);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y1, 20);
        EXPECT_EQ(item_with_text(7, "Materialsicherheitsbeiwerte"), nullptr);
        // The bytes \x81 and \x84 in these texts are u and a with umlaut in code page 437; the
        // comparison needs exactly these bytes.
        EXPECT_EQ(item_with_text(1, "Parameter f\x81r alle vemo-Stabwerksprogramme"), nullptr);
        const ViewAreaItem* solid = field_of(&r.gamma_m_solid);
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(solid->x1, 136);
    }
    ExecTree t;
    register_apps(t, 220); // every group but the main group and torsion
    EC5_Record r;
    Init_EC5_Record(&r);
    EC5_Sheet(area, &r, 1);
    // Tiles follow the order of the groups on the sheet, not their numbers. Tile 9 is missing
    // because it belongs to the torsion group, and the main group has no tile.
    EXPECT_EQ(tiles_of(Items_Of_Kind(area, 4)), (std::vector<int>{5, 8, 1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(item_with_text(7, kEc5Main), nullptr);
    EXPECT_EQ(item_with_text(7, "Tragf\x84higkeit: Nachweis der Torsionsspannungen"), nullptr);
    EXPECT_NE(item_with_text(1, "Parameter f\x81r alle vemo-Stabwerksprogramme"), nullptr);
    // The heading above takes 25 pixels: the first title stands at 45 here and at 20 where the
    // heading is left out.
    EXPECT_EQ(item_with_text(7, "Materialsicherheitsbeiwerte")->y1, 45);
    EXPECT_NE(field_of(&r.buckling_factor), nullptr);
    for (int k = 0; k < 5; k++)
        for (int j = 0; j < 3; j++)
            EXPECT_NE(field_of(&r.kmod[k][j]), nullptr);
}

TEST_F(NadPartSheet, Ec5CollapsedGroupShowsItsTitleOnly) {
    ExecTree t;
    EC5_Record r;
    Init_EC5_Record(&r);
    EC5_Sheet(area, &r, 1);
    ASSERT_EQ(Items_Of_Kind(area, 4).size(), 9u); // every tile once
    const ViewAreaItem* title = item_with_text(7, "Modifikationsbeiwerte");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(click_on(title), 1);
    EXPECT_EQ(EC5_Sheet_Open[EC5_MODIFICATION], 0);
    EC5_Sheet(area, &r, 1);
    EXPECT_EQ(field_of(&r.kmod[0][0]), nullptr);
    // Tiles 1 and 2 went with the collapsed group, while the other seven keep their order.
    EXPECT_EQ(tiles_of(Items_Of_Kind(area, 4)), (std::vector<int>{5, 8, 3, 4, 6, 9, 7}));
    const ViewAreaItem* next = item_with_text(7, "Verformungsbeiwerte");
    // A collapsed group still takes 30 from its title to the next, the same step as in the EN 1993
    // sheet.
    EXPECT_EQ(next->y1, item_with_text(7, "Modifikationsbeiwerte")->y1 + 30);
}

TEST_F(NadPartSheet, Ec5CrackFactorsFollowTheChoice) {
    ExecTree t;
    EC5_Record r;
    Init_EC5_Record(&r);
    ASSERT_EQ(r.kcr_choice, 1);
    EC5_Sheet(area, &r, 1);
    // Variant word 0: the two kcr rows in the main group, none of the national options.
    EXPECT_EQ(item_with_text(7, "NA.20 anwenden"), nullptr);
    EXPECT_EQ(item_with_text(7, "k   cr nach NA-DE anwenden"), nullptr);
    EXPECT_EQ(field_of(&r.gamma_m_steel), nullptr);
    // Both groups bind fields to the same two values, so a lookup by address would give just one
    // of each pair. Counting the items finds them all: two values in two groups make 4.
    int kcr_fields = 0;
    for (const ViewAreaItem* it : Items_Of_Kind(area, 10))
        kcr_fields += it->value == &r.kcr_solid || it->value == &r.kcr_other;
    EXPECT_EQ(kcr_fields, 4); // crack-factor group and main group

    // The variant is read when the sheet is built, so the extra rows need another call.
    r.variant = 1;
    EC5_Sheet(area, &r, 1);
    Activate_Prop_Sheet();
    EXPECT_NE(field_of(&r.gamma_m_steel), nullptr);
    for (const char* option : {"NA.20 anwenden", "NA.21 anwenden", "NA.8.1.6 anwenden",
                               "NA.8.6 (NA.7) anwenden", "Tabelle NA.4 anwenden"})
        EXPECT_NE(item_with_text(7, option), nullptr) << option;
    const ViewAreaItem* solid = field_of(&r.kcr_solid); // the crack-factor group's field
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(*solid->active, 1);
    // The main group's toggle chooses the German formula: the values close.
    const ViewAreaItem* national = item_with_text(7, "k   cr nach NA-DE anwenden");
    ASSERT_NE(national, nullptr);
    // The toggle lies far down the sheet and has to be scrolled into view before it can be
    // clicked. click_on subtracts whatever offset results.
    Scroll_View_Area_To(area, 0, national->y1 - 100, 100, national->y1);
    EXPECT_EQ(click_on(national), 1);
    // The toggle swaps the choice between 2 and 1. The field checked next sits in another group
    // but opens and closes with it.
    EXPECT_EQ(r.kcr_choice, 2);
    EXPECT_EQ(*solid->active, 0);
    EXPECT_EQ(click_on(national), 1);
    EXPECT_EQ(r.kcr_choice, 1);
    EXPECT_EQ(*solid->active, 1);
}

// The installed picture holds every tile, and the sheet draws them from it.
TEST_F(NadPartSheet, Ec5PictureTilesAreInstalled) {
    ExecTree t;
    std::string installed =
        (std::filesystem::path(SUITE_TEST_DATA) / ".." / ".." / ".." / "examples" / "DATA").string();
    // The last argument 1 replaces a DATA value that is already set, so the sheet draws from the
    // same installed picture whose header is checked here.
    setenv("DATA", installed.c_str(), 1);
    std::string path = plat::Find_Existing((installed + "/NAD/EC5KwintNads.bmp").c_str());
    ASSERT_FALSE(path.empty());
    std::ifstream in(path, std::ios::binary);
    // The first 26 bytes are enough: a BMP with the usual info header keeps its width at byte 18
    // and its height at byte 22, four bytes each.
    std::vector<unsigned char> head(26);
    in.read(reinterpret_cast<char*>(head.data()), 26);
    // BMP numbers have the lowest byte first: the bytes 0x20, 0x03, 0, 0 give 32 + 3 * 256 = 800.
    auto u32 = [&](int at) {
        return int(head[at]) | int(head[at + 1]) << 8 | int(head[at + 2]) << 16 | int(head[at + 3]) << 24;
    };
    for (int c = 1; c <= 9; c++) {
        const EC5_Tile* tile = EC5_Picture_Tile(c);
        ASSERT_NE(tile, nullptr);
        EXPECT_LE(tile->width, u32(18)) << c;
        // A tile ends at row first_row + height - 1, so the sum may equal the picture's height but
        // not exceed it.
        EXPECT_LE(tile->first_row + tile->height, u32(22)) << c;
    }
    // Tile numbers start at 1, and both neighbours of the range give null.
    EXPECT_EQ(EC5_Picture_Tile(0), nullptr);
    EXPECT_EQ(EC5_Picture_Tile(10), nullptr);

    EC5_Record r;
    Init_EC5_Record(&r);
    EC5_Sheet(area, &r, 1);
    Activate_Prop_Sheet();
    std::vector<const ViewAreaItem*> drawn = Items_Of_Kind(area, 4);
    ASSERT_FALSE(drawn.empty());
    const ViewAreaItem* first = drawn[0]; // tile 5 of the material factors
    ASSERT_EQ(*static_cast<const int*>(first->ptr1), 5);
    // Its frame, heading band and the white box under the solid-timber field.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 16, 40 + first->y1 + 5), 0x5A5A5Au);
    EXPECT_EQ(plat::Gfx_Pixel(40 + 100, 40 + first->y1 + 10), 0xCDE1F5u);
    const ViewAreaItem* solid = field_of(&r.gamma_m_solid);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(40 + solid->x1 - 2, 40 + solid->y1 - 9), 0xFFFFFFu);
    // The picture's background is left transparent: the area's colour shows.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 100, 40 + first->y1 + 40), plat::Gfx_Pixel(40 + 500, 40 + 200));
    unsetenv("DATA");
}

} // namespace
