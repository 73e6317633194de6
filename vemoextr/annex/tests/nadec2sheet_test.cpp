/*
 * Checks the dialog sheet that NAD_EC2_Sheet builds for a parameter record: which items appear,
 * where they stand, how they are coloured and which of them take input. A test prepares rec, the
 * open sections and the application's rule word, builds the sheet and looks the items up by text,
 * by kind or by the address of the field they edit. For input it queues a script and lets
 * Run_View_Area play it, after which the result is read from rec. Each new build replaces the
 * items, so pointers to them must be fetched again.
 */
#include "vemoextr/annex/nadec2sheet.h"

#include "vemoextr/annex/nadgroups.h"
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

// An application with the EN 1992 rule word (the third of ten), current.
void ec2_rule(ExecTree& t, const std::string& rule) {
    t.write("Prog", "APP0077.DEF", "#NADS -1\n 0 0 " + rule + " 0 0 0 0 0 0 0\n");
    t.application(77);
}

// The rule word with only the given groups.
std::string groups(std::initializer_list<int> on) {
    // Index and group number are the same, so each number passed must be below NAD_EC2_GROUPS.
    std::string rule(NAD_EC2_GROUPS, '0');
    for (int p : on)
        rule[size_t(p)] = '1';
    return rule;
}

class NadEc2Sheet : public SheetTest {
  protected:
    // The items hold pointers into this record, and the lookups below compare those addresses. It
    // therefore has to stay in place as long as the sheet is in use.
    NadEc2Params rec{};
    int area = -1;
    int open_before[3] = {1, 0, 1};
    void SetUp() override {
        SheetTest::SetUp();
        NAD_EC2_Standard_Defaults(&rec);
        // Saved before the ASSERT below, because TearDown runs even when SetUp fails and then
        // copies this array back.
        std::memcpy(open_before, NAD_EC2_Open, sizeof open_before);
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
        setenv("DATA", dir.c_str(), 1);
    }
    void TearDown() override {
        // Removes the variable altogether, which also covers the test that sets DATA a second
        // time.
        unsetenv("DATA");
        // The open flags are global and are changed by clicks as well as by tests; without this a
        // section opened here would stay open for the next test.
        std::memcpy(NAD_EC2_Open, open_before, sizeof open_before);
        SheetTest::TearDown();
    }
    // Finds plain text items by their full wording. Section titles are items of another kind and
    // do not turn up here.
    std::vector<const ViewAreaItem*> texts(const char* text) const {
        std::vector<const ViewAreaItem*> out;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            if (it->text && std::strcmp(it->text, text) == 0) out.push_back(it);
        return out;
    }
    const ViewAreaItem* field_of(const double* value) const { return Field_Of(area, value); }
    // Returns one item for each choice that writes to this int, so a switch shown in two rows
    // gives four items for two choices each.
    std::vector<const ViewAreaItem*> choices_of(const int* target) const {
        return Choices_Of(area, target);
    }
    // Looks for a part of the text, since the item holds the picture's name together with its
    // path.
    bool picture(const char* name) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, 3))
            if (it->text && std::strstr(it->text, name)) return true;
        return false;
    }
    static std::string click(int x, int y) { return Area_Click(x, y); }
};

TEST_F(NadEc2Sheet, BarsAndRowBoxesInTheirColours) {
    ExecTree t; // no application: every group
    ASSERT_EQ(NAD_EC2_Sheet(area, &rec, 1), 1);
    Activate_Prop_Sheet();
    const uint32_t bar = 0xCDFEF4, box = 0xEAFFFB;
    // The first bar (4, 7)-(382, 26), behind its title.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 5, 40 + 8), bar);
    // The sheet starts at (40, 40) on the screen, so this is point (381, 25) of the area, one
    // pixel inside the lower right corner of the bar.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 381, 40 + 25), bar);
    EXPECT_NE(plat::Gfx_Pixel(40 + 383, 40 + 16), bar);
    EXPECT_NE(plat::Gfx_Pixel(40 + 200, 40 + 28), bar);
    // Row boxes of the first block (2.4.2.4 at y 80): left (4..56) and right (200..382).
    EXPECT_EQ(plat::Gfx_Pixel(40 + 50, 40 + 98), box);
    EXPECT_EQ(plat::Gfx_Pixel(40 + 380, 40 + 98), box);
    // The points 58 and 198 lie in the gap between the boxes, which end at 56 and start again at
    // 200; a box running through would colour them too.
    EXPECT_NE(plat::Gfx_Pixel(40 + 58, 40 + 98), box);
    EXPECT_NE(plat::Gfx_Pixel(40 + 198, 40 + 98), box);
    // The heading frame with its black line at 56.
    EXPECT_EQ(plat::Gfx_Pixel(40 + 100, 40 + 56), 0x000000u);
    // The heads of the open sections EN 1992-1-1 and EN 1992-2 (the fire section starts closed).
    EXPECT_EQ(texts("Kapitel").size(), 2u);
    EXPECT_EQ(texts("Erl\x84uterung").size(), 2u);
}

TEST_F(NadEc2Sheet, ReadOnlyShowsTheHintsAndRefusesInput) {
    ExecTree t;
    NAD_EC2_Sheet(area, &rec, 0);
    Activate_Prop_Sheet();
    for (const char* hint : {"f\x81r die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)",
                             "(vgl. Tabelle 7.4N)"})
        EXPECT_EQ(texts(hint).size(), 1u) << hint;
    const ViewAreaItem* f = field_of(&rec.gamma_c[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->y1, 127); // 2.4.2.4: 80 + 23 + 24
    // Backspaces clear the old number, then 1.4 is typed and entered with 13; 27 is Escape. The
    // same keys are used for both builds, so the different results come from the last argument of
    // NAD_EC2_Sheet alone.
    const std::string typing = "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                               "key '1'\nkey '.'\nkey '4'\nkey 13\nkey 27\n";
    Script(click(f->x1 + 5, f->y1 - 4) + typing);
    Run_View_Area(area);
    // The click and the keys must leave the value at 1.5 when the sheet is built with 0.
    EXPECT_DOUBLE_EQ(rec.gamma_c[0], 1.5);

    NAD_EC2_Sheet(area, &rec, 1);
    for (const char* hint : {"f\x81r die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)",
                             "(vgl. Tabelle 7.4N)"})
        EXPECT_EQ(texts(hint).size(), 0u) << hint;
    f = field_of(&rec.gamma_c[0]); // the items were built anew
    ASSERT_NE(f, nullptr);
    Script(click(f->x1 + 5, f->y1 - 4) + typing);
    Run_View_Area(area);
    EXPECT_NEAR(rec.gamma_c[0], 1.4, 1e-12);
}

TEST_F(NadEc2Sheet, SecondChoiceSwitchesToTheFormula) {
    ExecTree t;
    ec2_rule(t, groups({7, 30})); // redistribution only: 5.5 from y 80
    rec.k2_fn = 1;
    NAD_EC2_Sheet(area, &rec, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(texts("(Funktion wird ignoriert)").size(), 1u); // k2; k4 shows its formula
    std::vector<const ViewAreaItem*> k2 = choices_of(&rec.k2_fn);
    ASSERT_EQ(k2.size(), 2u);
    // The second choice stands 18 below the first: 80 + 114 = 194 for the first and 212 for the
    // second.
    EXPECT_EQ(k2[1]->y1, 80 + 114 + 18);
    // The value field stands beside the chosen line, so it is at 194 while k2_fn is 1 and moves to
    // 212 with the formula.
    EXPECT_EQ(field_of(&rec.k2_redistribution)->y1, 80 + 114);
    Script(click(k2[1]->x1 + 3, k2[1]->y1 - 4));
    // The result 1 reports a changed choice. The items still show the old state until the sheet is
    // built again, which the test does next.
    EXPECT_EQ(Run_View_Area(area), 1);
    EXPECT_EQ(rec.k2_fn, 2);
    NAD_EC2_Sheet(area, &rec, 1);
    EXPECT_EQ(texts("   mit x =").size(), 2u);
    EXPECT_EQ(texts("(Funktion wird ignoriert)").size(), 0u);
    EXPECT_EQ(field_of(&rec.k2_redistribution)->y1, 80 + 114 + 18);
    EXPECT_TRUE(picture("NAD_Func1.bmp"));
    // Any switch other than 1 is the formula case.
    rec.k2_fn = 7;
    // With k4 on its plain value, the one formula text left over must belong to k2, whose switch
    // is 7.
    rec.k4_fn = 1;
    NAD_EC2_Sheet(area, &rec, 1);
    EXPECT_EQ(texts("   mit x =").size(), 1u);
    EXPECT_EQ(field_of(&rec.k2_redistribution)->y1, 80 + 114 + 18);
}

TEST_F(NadEc2Sheet, FireFactorAndTorsionChoicesNeverTakeInput) {
    ExecTree t;
    // The fire section starts closed, and a closed section has no items, so the lookup of
    // gamma_m_fi would find nothing.
    NAD_EC2_Open[1] = 1;
    NAD_EC2_Sheet(area, &rec, 1);
    const ViewAreaItem* gm = field_of(&rec.gamma_m_fi);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(*gm->active, 0);
    // The nu_v choice: twice in the shear row (editable), twice in the torsion row (never).
    std::vector<const ViewAreaItem*> nu_v = choices_of(&rec.nu_v_fn);
    // Items 0 and 1 belong to the shear row, 2 and 3 to the torsion row; the indices below rely on
    // this order.
    ASSERT_EQ(nu_v.size(), 4u);
    EXPECT_EQ(*nu_v[0]->active, 1);
    EXPECT_EQ(*nu_v[2]->active, 0);
    EXPECT_EQ(*nu_v[3]->active, 0);
    std::vector<const ViewAreaItem*> nu_l = choices_of(&rec.nu_l_fn);
    ASSERT_EQ(nu_l.size(), 4u);
    EXPECT_EQ(*nu_l[2]->active, 0);
    // Only the choices of the torsion row are locked; its two values remain open to input.
    EXPECT_EQ(*field_of(&rec.nu_t)->active, 1);
    EXPECT_EQ(*field_of(&rec.nu_l_t)->active, 1);
    EXPECT_EQ(*field_of(&rec.gamma_c[0])->active, 1);
}

TEST_F(NadEc2Sheet, ClickOnATorsionChoiceChangesNothing) {
    ExecTree t;
    ec2_rule(t, groups({10, 11, 30}));
    // Starts at 1, so that a click on the second torsion choice would show as a change to 2.
    rec.nu_v_fn = 1;
    NAD_EC2_Sheet(area, &rec, 1);
    Activate_Prop_Sheet();
    std::vector<const ViewAreaItem*> nu_v = choices_of(&rec.nu_v_fn);
    ASSERT_EQ(nu_v.size(), 4u);
    ASSERT_LT(nu_v[3]->y1, 390); // visible without scrolling
    Script(click(nu_v[3]->x1 + 3, nu_v[3]->y1 - 4));
    Run_View_Area(area);
    EXPECT_EQ(rec.nu_v_fn, 1);
    // The torsion value itself is editable.
    const ViewAreaItem* f = field_of(&rec.nu_t);
    ASSERT_NE(f, nullptr);
    Script(click(f->x1 + 5, f->y1 - 4) + "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                                        "key '0'\nkey '.'\nkey '5'\nkey 13\nkey 27\n");
    Run_View_Area(area);
    EXPECT_NEAR(rec.nu_t, 0.5, 1e-12);
    // The shear row's own choice does switch.
    Script(click(nu_v[1]->x1 + 3, nu_v[1]->y1 - 4));
    // The items of nu_v are still valid here, as the sheet has not been built again since they
    // were fetched.
    EXPECT_EQ(Run_View_Area(area), 1);
    EXPECT_EQ(rec.nu_v_fn, 2);
}

TEST_F(NadEc2Sheet, BridgeRecordShowsTheGermanAnnexNote) {
    ExecTree t;
    rec.variant = 1;
    // These two factors differ from 1 on purpose: building the sheet for a bridge record has to
    // set them to 1 in rec itself, not merely on display.
    rec.k_hsc = 1.1;
    rec.k_m_hsc = 0.95;
    rec.as_min_beam_fn = 2;
    NAD_EC2_Open[1] = 1;
    NAD_EC2_Sheet(area, &rec, 1);
    // 5.8.3.1, 12.6.3 and, with switch 2, 9.2.1.1 (9.2.2 and 9.6.2 follow their switches).
    std::vector<const ViewAreaItem*> notes = texts("s. NA-DE");
    ASSERT_GE(notes.size(), 3u);
    // Where the note stands there is no input field, so the lookup by address finds nothing for
    // these three values.
    EXPECT_EQ(field_of(&rec.lambda_lim), nullptr);
    EXPECT_EQ(field_of(&rec.k_p), nullptr);
    EXPECT_EQ(field_of(&rec.as_min_beam), nullptr);
    EXPECT_DOUBLE_EQ(rec.k_hsc, 1.0);
    EXPECT_DOUBLE_EQ(rec.k_m_hsc, 1.0);
    // The field is shown but locked, although the sheet was built for editing.
    EXPECT_EQ(*field_of(&rec.k_hsc)->active, 0);
}

TEST_F(NadEc2Sheet, ClosedSectionLetsTheNextStartBelowItsBar) {
    ExecTree t;
    NAD_EC2_Sheet(area, &rec, 1);
    std::vector<const ViewAreaItem*> title = texts("EN 1992-1-1 (Eurocode 2, Hochbau)");
    ASSERT_TRUE(title.empty()); // the title is a toggle text, not plain text
    const ViewAreaItem* toggle = Items_Of_Kind(area, 7).at(0);
    EXPECT_EQ(toggle->y1, 20);
    Script(click(toggle->x1 + 10, toggle->y1 - 4));
    EXPECT_EQ(Run_View_Area(area), 1);
    // The click changes the global flag, and the next build reads it; this is how a section stays
    // closed across builds.
    EXPECT_EQ(NAD_EC2_Open[0], 0);
    NAD_EC2_Open[1] = 0;
    NAD_EC2_Sheet(area, &rec, 1);
    std::vector<const ViewAreaItem*> toggles = Items_Of_Kind(area, 7);
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_EQ(toggles[1]->y1, 20 + 30);      // fire title below the first bar
    EXPECT_EQ(toggles[2]->y1, 20 + 30 + 30); // bridges directly below the closed fire bar
    // A closed section contributes its bar alone, while the bridge section still has its fields.
    EXPECT_EQ(field_of(&rec.gamma_c[0]), nullptr);
    EXPECT_NE(field_of(&rec.gamma_c_bridge[0]), nullptr);
}

TEST_F(NadEc2Sheet, WithoutShearGroupNoShearBlocks) {
    ExecTree t;
    std::string rule(NAD_EC2_GROUPS, '1');
    // Group 10 is off and all others are on, group 11 included. In the sheet this removes the
    // torsion block as well, whereas the printed report still shows its torsion row with group 11.
    rule[10] = '0';
    ec2_rule(t, rule);
    NAD_EC2_Sheet(area, &rec, 1);
    for (const char* chapter : {"6.2.2", "6.3.2", "11.6.1", "12.6.3", "6.2.3", "11.6.2", "6.2.4",
                                "6.2.5"})
        EXPECT_EQ(texts(chapter).size(), 0u) << chapter;
    EXPECT_EQ(field_of(&rec.nu_t), nullptr);
    EXPECT_EQ(texts("9.2.1.1").size(), 1u);
}

TEST_F(NadEc2Sheet, BadAreaDoesNothing) {
    ExecTree t;
    rec.variant = 1;
    // A successful build would set this bridge factor to 1, so the 1.1 found at the end shows that
    // the refused calls left the record alone.
    rec.k_hsc = 1.1;
    EXPECT_EQ(NAD_EC2_Sheet(25, &rec, 1), 0);
    EXPECT_EQ(NAD_EC2_Sheet(-1, &rec, 1), 0);
    EXPECT_EQ(NAD_EC2_Sheet(area, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(rec.k_hsc, 1.1);
}

} // namespace

namespace {

// Every formula picture the sheet names is installed, as large as its rectangle.
TEST_F(NadEc2Sheet, InstalledFormulaPicturesFitTheirRectangles) {
    ExecTree t;
    std::string installed =
        (std::filesystem::path(SUITE_TEST_DATA) / ".." / ".." / ".." / "examples" / "DATA").string();
    // Replaces the directory set by SetUp, so that the pictures are looked for in the installed
    // data.
    setenv("DATA", installed.c_str(), 1);
    NAD_EC2_Open[1] = 1;
    // Together with the opened fire section this brings the pictures of the formula case into the
    // area.
    rec.conductivity_fn = 2;
    NAD_EC2_Sheet(area, &rec, 1);
    std::vector<const ViewAreaItem*> pictures = Items_Of_Kind(area, 3);
    ASSERT_GE(pictures.size(), 13u);
    for (const ViewAreaItem* it : pictures) {
        std::string path = plat::Find_Existing(it->text);
        ASSERT_FALSE(path.empty()) << it->text;
        std::ifstream in(path, std::ios::binary);
        // 26 bytes reach just to the end of the height: in a BMP file the width is at offset 18
        // and the height at 22, four bytes each.
        std::vector<unsigned char> head(26);
        in.read(reinterpret_cast<char*>(head.data()), 26);
        // Puts the little-endian number together byte by byte, so the result does not depend on
        // the byte order of the machine.
        auto u32 = [&](int at) {
            return int(head[at]) | int(head[at + 1]) << 8 | int(head[at + 2]) << 16 |
                   int(head[at + 3]) << 24;
        };
        // The corners belong to the rectangle, hence the + 1: from 10 to 19 there are ten pixels.
        // The height below has to be positive, as it is in a BMP stored from the bottom up.
        EXPECT_EQ(u32(18), it->x2 - it->x1 + 1) << it->text;
        EXPECT_EQ(u32(22), it->y2 - it->y1 + 1) << it->text;
    }
}

} // namespace
