// The pages "DIN 1045" of both design-option sheets, built into a view area and read back item
// by item for the cases of the application, member kind, option level and switches, with a
// pixel probe of the title band.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemp88.h"
#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemops.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"

namespace {

// Fixture for the page tests. SetUp puts the application number, both option levels and both
// working copies into a known state and obtains a view area. A test then changes a value through
// S() or T(), builds a page with Surface() or Member(), and looks up the resulting items by text
// or by the address of the bound value. A changed option shows only after the page is built again,
// and each build is expected to replace the items of the one before, so item pointers are fetched
// anew after it.
class Din88Pages : public SheetTest {
  protected:
    // The base class comes first because the view area is taken from its sheet. The defaults are
    // written into a local struct and then copied into the working copy's values. The switches lie
    // beside values in the sheet struct, so that copy does not set them and they are given by
    // hand.
    void SetUp() override {
        SheetTest::SetUp();
        Use(104);
        Set_Position_BemeOps_Level(2);
        Set_Beam_BemeOps_Level(2);
        Faltwerk_BemeOps r;
        Set_Faltwerk_BemeOps_Defaults(&r);
        Faltwerk_BemeOps_Sheet& s = *Faltwerk_BemeOps_Working_Copy();
        s.values = r;
        s.Full_Shear_Cover_Switch = 0, s.Din88_First_Crack_Switch = 1, s.Din88_Transverse_Switch = 0;
        Stab_BemeOps m;
        Set_Stab_BemeOps_Defaults(&m);
        Stab_BemeOps_Sheet& t = *Stab_BemeOps_Sheet_Copy();
        t.values = m;
        t.Full_Shear_Cover_Switch = 0, t.Din88_First_Crack_Switch = 1;
        area = Sheet_With_Area();
        // A fatal failure here makes GoogleTest skip the test body, so no page is built into a
        // negative area number. TearDown still runs.
        ASSERT_GE(area, 0);
    }
    // The environment variable and the option levels outlive a single test, and several tests
    // change them. They are put back before the base class takes its part down.
    void TearDown() override {
        Set_Position_BemeOps_Level(2);
        Set_Beam_BemeOps_Level(0);
        Use(104);
        SheetTest::TearDown();
    }
    // Selects the application by number through the environment. The final 1 lets setenv replace
    // an earlier value. The current object is reset after the variable is written, so call this
    // before building the page that should follow the new number.
    static void Use(int application) {
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
    }
    // S() and T() give references into the sheets' working copies, not copies of them. Writing
    // through them changes what the next build shows, and the addresses of their members identify
    // the fields, switches and lists in the area.
    static Faltwerk_BemeOps_Sheet& S() { return *Faltwerk_BemeOps_Working_Copy(); }
    static Stab_BemeOps_Sheet& T() { return *Stab_BemeOps_Sheet_Copy(); }
    // Returns the first item of the kind whose whole text matches, or null if there is none. Items
    // without a text are skipped, since strcmp must not get a null pointer. Blanks count, so
    // padded labels must be given exactly as drawn.
    const ViewAreaItem* Find(int kind, const char* text) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, kind))
            if (it->text && !std::strcmp(it->text, text)) return it;
        return nullptr;
    }
    // Looks among the item kinds 1, 7 and 8, so a caption is found whether it is plain text or
    // belongs to a control of the other two kinds.
    bool Has(const char* text) const { return Find(1, text) || Find(7, text) || Find(8, text); }
    // Counts items of every kind by walking the area's linked list, so zero means the page has
    // drawn nothing at all.
    size_t Item_Count() const {
        size_t n = 0;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next) ++n;
        return n;
    }
    void Surface() { Position_BemeOps_Din88_Page(area); }
    void Member(int kind) { Beam_BemeOps_Din88_Page(area, kind); }
    int area = -1;
};

const char* const Rules = "Regeln f\x81r die statisch erforderliche Bewehrung";
const char* const Stagger = "gestaffelte Bewehrung";
// Both alternatives for the shear limit carry this same text. They differ by their number and by
// separate index texts placed with them.
const char* const Tau = "\xD6  > k  \xD6    ";

// With design switched off each page must stay wholly empty, without even a title. The last build,
// with design on again, shows that the zero came from the option and not from a page that never
// draws.
TEST_F(Din88Pages, DesignOffLeavesBothPagesEmpty) {
    S().values.Design_Position = 0;
    Surface();
    EXPECT_EQ(Item_Count(), 0u);
    T().values.Design_Member = 0;
    Member(3);
    EXPECT_EQ(Item_Count(), 0u);
    T().values.Design_Member = 1;
    Member(3);
    EXPECT_GT(Item_Count(), 30u);
}

TEST_F(Din88Pages, TitleListsAndBending) {
    Surface();
    const ViewAreaItem* title = Find(1, "Nachweise nach DIN 1045 (7.88)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->colour, Nearest_RGB_Color(255, 255, 255));
    // For text items x2 holds the style, not a coordinate: 1 for a heading, 0 for the plain text
    // font.
    EXPECT_EQ(title->x2, 1); // heading style
    const ViewAreaItem* band = Items_Of_Kind(area, 11)[0];
    EXPECT_EQ(band->colour, Nearest_RGB_Color(26, 187, 196));
    // The title must start within the band's height, otherwise its white letters would stand
    // outside the coloured ground.
    EXPECT_LE(band->y1, title->y1);
    EXPECT_GE(band->y2, title->y1);
    Faltwerk_BemeOps& v = S().values;
    const auto concrete = Targets_Of(area, 16, &v.Din88_Concrete_Grade);
    // For a list item, extra is the number of entries and ptr3 points to the entry array. The
    // entries are searched with strstr because they may hold more than the class name.
    ASSERT_EQ(concrete.size(), 1u);
    EXPECT_EQ(concrete[0]->extra, 5);
    EXPECT_EQ(concrete[0]->colour, 10);
    const auto* c = static_cast<const TextListEntry*>(concrete[0]->ptr3);
    const char* const classes[5] = {"B15", "B25", "B35", "B45", "B55"};
    for (int i = 0; i < 5; ++i) EXPECT_NE(std::strstr(c[i].text, classes[i]), nullptr) << c[i].text;
    const auto steel = Targets_Of(area, 16, &v.Din88_Steel_Grade);
    ASSERT_EQ(steel.size(), 1u);
    EXPECT_EQ(steel[0]->extra, 3);
    const auto* s = static_cast<const TextListEntry*>(steel[0]->ptr3);
    const char* const steels[3] = {"BSt 220/340", "BSt 420", "BSt 500"};
    for (int i = 0; i < 3; ++i) EXPECT_NE(std::strstr(s[i].text, steels[i]), nullptr) << s[i].text;
    EXPECT_EQ(Find(1, "Betong\x81te")->x2, 1);
    EXPECT_EQ(Find(1, "L\x84ngs-")->x2, 1);
    EXPECT_EQ(Find(1, "Mindest-")->x2, 0); // a label in the text font
    EXPECT_EQ(Find(1, "Schub-")->x2, 1);
    EXPECT_TRUE(Has("Biegebemessung"));
    const auto members = Choices_Of(area, &v.Din88_Min_Reinf_Member);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_STREQ(members[0]->text, "Biegeglied");
    EXPECT_EQ(members[0]->number, 1);
    EXPECT_STREQ(members[1]->text, "Druckglied");
    EXPECT_EQ(members[1]->number, 2);
    EXPECT_TRUE(Has("(min \xC6=0)"));
    EXPECT_TRUE(Has("(min \xC6         =0.8%)"));
    EXPECT_EQ(Find(1, "st.erf.")->font, 0x1002);
    // The transverse share only while its switch is on.
    EXPECT_EQ(Switches_Of(area, &S().Din88_Transverse_Switch).size(), 1u);
    EXPECT_EQ(Field_Of(area, &v.Din88_Transverse_Share), nullptr);
    S().Din88_Transverse_Switch = 1;
    // The switch alone changes nothing in the area; the field appears with the rebuild.
    Surface();
    ASSERT_NE(Field_Of(area, &v.Din88_Transverse_Share), nullptr);
    EXPECT_STREQ(Field_Of(area, &v.Din88_Transverse_Share)->text, "%4.2f");
    EXPECT_TRUE(Has("s,Hauptbewehrung"));
    // The member page has no transverse share.
    Member(3);
    EXPECT_FALSE(Has("Querbewehrung"));
}

// Checks the drawn pixels, not the item data, so the sheet has to be activated before the snapshot
// is taken.
TEST_F(Din88Pages, TitleBandUnderWhiteText) {
    Surface();
    Activate_View_Area(area);
    Activate_Prop_Sheet();
    const ViewAreaItem* band = Items_Of_Kind(area, 11)[0];
    Snapshot png(dir + "/din88.png");
    ASSERT_TRUE(png.Ok());
    // The area's content origin is the screen point (40, 40).
    const int x0 = 40 + band->x1, y0 = 40 + band->y1, x1 = 40 + 300, y1 = 40 + band->y2;
    // 0x1ABBC4 is the band colour of the item test: 1A, BB and C4 are 26, 187 and 196. The last
    // probe starts two pixels below the band and finds none of that colour, so the band ends where
    // its item says.
    EXPECT_GT(png.Count(0x1ABBC4, x0, y0, x1, y1), 3000);
    EXPECT_GT(png.Count(0xFFFFFF, x0, y0, x1, y1), 30); // the title's letters
    EXPECT_EQ(png.Count(0x1ABBC4, x0, y1 + 2, x1, y1 + 60), 0);
}

// Runs the field's change handler as an entry would: the value is stored first, then the handler
// corrects it in place. 0.05 rises to 0.1, 1.4 falls to 1.0, and 0.3 lies in the range and stays.
TEST_F(Din88Pages, CrackWidthHeldBetweenATenthAndOne) {
    for (bool member : {false, true}) {
        double* w = member ? &T().values.Din88_Crack_Width : &S().values.Din88_Crack_Width;
        member ? Member(3) : Surface();
        const ViewAreaItem* f = Field_Of(area, w);
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->text, "%5.2f");
        ASSERT_NE(f->change, nullptr);
        // Only the first pair names its type. The element type of the list is deduced from it, and
        // the braced pairs after it are converted.
        for (auto [entered, stored] : {std::pair{0.05, 0.1}, {1.4, 1.0}, {0.3, 0.3}}) {
            *w = entered;
            f->change(reinterpret_cast<intptr_t>(f->value));
            EXPECT_DOUBLE_EQ(*w, stored) << entered;
        }
        // The two pages label the width differently. Has compares whole texts, so "k" is found
        // only as a label of its own, not inside another word.
        EXPECT_TRUE(Has(member ? "k" : "cal"));
    }
}

// The chosen row decides both the heading and the explanatory lines. Rows 4 and 5 bring the Heft
// 400 heading or lines with 0.20 and 0.15 mm, row 0 brings Table 10 with 0.40 mm. Lines of rows
// not chosen must be absent.
TEST_F(Din88Pages, EnvironmentRowBringsItsHeadingAndLines) {
    Faltwerk_BemeOps& v = S().values;
    v.Din88_Crack_Environment = 4;
    Surface();
    EXPECT_TRUE(Has("Umweltbedingung nach Heft 400, Tabelle 17.6-1"));
    EXPECT_FALSE(Has("Umweltbedingung nach Tabelle 10"));
    const ViewAreaItem* line = Find(1, "Heft 400, DAfStb, wcal=0.20 mm");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font, 0x1002);
    EXPECT_FALSE(Has("Heft 400, DAfStb, wcal=0.15 mm"));
    EXPECT_FALSE(Has("Umgebung, wcal = 0.25 mm"));
    // Rows 0 to 3 of Table 10.
    v.Din88_Crack_Environment = 0;
    Surface();
    EXPECT_TRUE(Has("Umweltbedingung nach Tabelle 10"));
    EXPECT_TRUE(Has("Bauteile in geschlossenen R\x84umen z.B. Wohnungen"));
    // The literal is split because a hex escape takes in every hex digit that follows. Unsplit,
    // the "c" of the next part would become part of the escape.
    EXPECT_TRUE(Has("(einschl. K\x81" "che und Bad), B\x81ror\x84ume ...   "));
    EXPECT_TRUE(Has("st\x84ndig trockene Bauteile, wcal = 0.40 mm"));
    const auto rows = Targets_Of(area, 16, &v.Din88_Crack_Environment);
    ASSERT_EQ(rows.size(), 1u);
    // Six entries, for the row values 0 to 5.
    EXPECT_EQ(rows[0]->extra, 6);
    EXPECT_EQ(rows[0]->colour, 4);
    v.Din88_Crack_Environment = 5;
    Surface();
    EXPECT_TRUE(Has("Heft 400, DAfStb, wcal=0.15 mm"));
    EXPECT_TRUE(Has("nur f\x81r Nachweise nach 'DIN':"));
    EXPECT_TRUE(Has("nur f\x81r Nachweise nach 'Schie\xE1l' und 'Noakowski':"));
}

// With the switch off, a red note stands in place of the black one and the two alternatives for
// the first crack are missing. With it on, the black note and both alternatives appear.
TEST_F(Din88Pages, FirstCrackSwitchColoursTheAgeNote) {
    S().Din88_First_Crack_Switch = 0;
    Surface();
    const ViewAreaItem* red = Find(1, "bei Begrenzung der Rissbreite");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_FALSE(Has("nur bei Berechnung der Mindestbewehrung"));
    EXPECT_TRUE(Choices_Of(area, &S().values.Din88_First_Crack).empty());
    S().Din88_First_Crack_Switch = 1;
    Surface();
    const ViewAreaItem* black = Find(1, "nur bei Berechnung der Mindestbewehrung");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->colour, 0);
    const auto alt = Choices_Of(area, &S().values.Din88_First_Crack);
    ASSERT_EQ(alt.size(), 2u);
    EXPECT_STREQ(alt[0]->text, "unter zentr. Zwang");
    EXPECT_STREQ(alt[1]->text, "unter Biegezwang");
}

// In these cases the rules need level 2 on either page. The surface page also depends on the
// application: 114 and 115 show them on the member page only, while 103 and 104 show them on both.
TEST_F(Din88Pages, LoadCrackRulesByLevelAndApplication) {
    const struct {
        int application, level;
        bool surface, member;
    } cases[] = {{104, 1, false, false}, {104, 2, true, true}, {114, 2, false, true},
                 {115, 2, false, true},  {115, 1, false, false}, {103, 2, true, true}};
    for (const auto& c : cases) {
        Use(c.application);
        Set_Position_BemeOps_Level(c.level);
        Set_Beam_BemeOps_Level(c.level);
        Surface();
        EXPECT_EQ(Has(Rules), c.surface) << c.application << " " << c.level;
        Member(3);
        EXPECT_EQ(Has(Rules), c.member) << c.application << " " << c.level;
    }
}

// Of these applications only 103 gets the principal compression check on the surface page, and
// with it loses the shear steel list, the staggering and the full shear cover. The member page
// shows shear design for all four.
TEST_F(Din88Pages, ShearDesignOfWallsAndItsControls) {
    const struct {
        int application;
        bool principal;
    } cases[] = {{103, true}, {3, false}, {13, false}, {104, false}};
    for (const auto& c : cases) {
        Use(c.application);
        Surface();
        EXPECT_EQ(Has("Hauptdruckspannungsnachweis"), c.principal) << c.application;
        EXPECT_EQ(Has("Schubbemessung"), !c.principal) << c.application;
        EXPECT_EQ(Targets_Of(area, 16, &S().values.Din88_Shear_Steel_Grade).size(),
                  c.principal ? 0u : 1u);
        EXPECT_EQ(Has(Stagger), !c.principal) << c.application;
        EXPECT_EQ(Has("volle Schubdeckung"), !c.principal);
        // The member page of a wall designs shear.
        Member(3);
        EXPECT_TRUE(Has("Schubbemessung"));
        EXPECT_FALSE(Has("Hauptdruckspannungsnachweis"));
    }
    // Shear design off: nothing below its switch.
    Use(104);
    S().values.Din88_Shear_Design = 0;
    Surface();
    EXPECT_FALSE(Has(Stagger));
    EXPECT_FALSE(Has("Schub-"));
}

// The staggering controls are greyed, not hidden: they stay in the area, and their active flag
// follows the detail value.
TEST_F(Din88Pages, SurfaceStaggeringGreyedByTheDetailActivity) {
    for (int detail : {0, 1}) {
        S().values.Din88_Shear_Detail_Active = detail;
        Surface();
        const auto sw = Switches_Of(area, &S().values.Din88_Staggered_Reinf);
        ASSERT_EQ(sw.size(), 1u);
        EXPECT_EQ(*sw[0]->active, detail);
        const auto tau = Choices_Of(area, &S().values.Din88_Shear_K);
        ASSERT_EQ(tau.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_STREQ(tau[k]->text, Tau);
            EXPECT_EQ(tau[k]->number, k + 1);
            EXPECT_EQ(*tau[k]->active, detail);
        }
        // The index texts are plain text items, so their state is shown by colour: black when
        // active, grey 190 when not.
        const int index_colour = detail ? 0 : Nearest_RGB_Color(190, 190, 190);
        for (const char* t : {"0       1", "0       2"}) {
            ASSERT_NE(Find(1, t), nullptr) << t;
            EXPECT_EQ(Find(1, t)->colour, index_colour) << t;
            EXPECT_EQ(Find(1, t)->font, 0x1002);
        }
        EXPECT_EQ(Find(1, "011")->colour, index_colour);
    }
}

// The slab strip switch needs both application 220 and kind 3; each of the other cases misses one
// of them. Staggering appears only after the strip is set, so the first build must be without it.
TEST_F(Din88Pages, MemberSlabStripOnlyForFrameRectangles) {
    const struct {
        int application, kind;
        bool shown;
    } cases[] = {{220, 3, true}, {220, 1, false}, {104, 3, false}, {105, 3, false}};
    for (const auto& c : cases) {
        Use(c.application);
        T().values.Din88_Slab_Strip = 0;
        Member(c.kind);
        EXPECT_EQ(Has("als Plattenstreifen"), c.shown) << c.application << " " << c.kind;
        EXPECT_FALSE(Has(Stagger));
        if (!c.shown) continue;
        T().values.Din88_Slab_Strip = 1;
        Member(c.kind);
        EXPECT_EQ(Switches_Of(area, &T().values.Din88_Staggered_Reinf).size(), 1u);
        EXPECT_EQ(Choices_Of(area, &T().values.Din88_Shear_K).size(), 2u);
    }
}

TEST_F(Din88Pages, FullShearCoverAndPrecast) {
    // Surface: the alternatives always, active only while the switch is on.
    Surface();
    auto alt = Choices_Of(area, &S().values.Din88_Full_Shear_Cover);
    ASSERT_EQ(alt.size(), 2u);
    EXPECT_STREQ(alt[0]->text, "Schubbereich 2");
    EXPECT_EQ(alt[0]->number, 1);
    EXPECT_STREQ(alt[1]->text, "alle Schubbereiche");
    EXPECT_EQ(alt[1]->number, 2);
    EXPECT_EQ(*alt[0]->active, 0);
    S().Full_Shear_Cover_Switch = 1;
    Surface();
    // The alternatives are looked up again, since the list in alt belongs to the build before the
    // switch was set.
    EXPECT_EQ(*Choices_Of(area, &S().values.Din88_Full_Shear_Cover)[0]->active, 1);
    // Member: shown only while on.
    Member(3);
    EXPECT_TRUE(Choices_Of(area, &T().values.Din88_Full_Shear_Cover).empty());
    T().Full_Shear_Cover_Switch = 1;
    Member(3);
    EXPECT_EQ(Choices_Of(area, &T().values.Din88_Full_Shear_Cover).size(), 2u);
    // Precast: not on the rotational shell's surface page.
    const char* precast = "Fertigteil mit Ortbetonerg\x84nzung";
    Surface();
    EXPECT_TRUE(Has(precast));
    Use(121);
    Surface();
    EXPECT_FALSE(Has(precast));
    Member(4);
    EXPECT_TRUE(Has(precast));
}

TEST_F(Din88Pages, BarDiametersByPageAndSection) {
    Surface();
    Faltwerk_BemeOps& f = S().values;
    EXPECT_TRUE(Has(" -1-       -2-"));
    for (double* d : {&f.Din88_Bar_Diameter_Neg_1, &f.Din88_Bar_Diameter_Neg_2,
                      &f.Din88_Bar_Diameter_Pos_1, &f.Din88_Bar_Diameter_Pos_2}) {
        ASSERT_NE(Field_Of(area, d), nullptr);
        EXPECT_STREQ(Field_Of(area, d)->text, "%3.0f");
        // Unlike the crack width, the diameters have no change handler, so the field itself
        // corrects no entry.
        EXPECT_EQ(Field_Of(area, d)->change, nullptr);
    }
    EXPECT_TRUE(Has("\x8C der rissverteilenden L\x84ngsbewehrung:"));
    Stab_BemeOps& v = T().values;
    // A plate beam: rows "oben" and "unten" with diameters 1 and 3.
    Member(1);
    EXPECT_NE(Field_Of(area, &v.Din88_Bar_Diameter_1), nullptr);
    EXPECT_NE(Field_Of(area, &v.Din88_Bar_Diameter_3), nullptr);
    EXPECT_EQ(Field_Of(area, &v.Din88_Bar_Diameter_2), nullptr);
    // Round sections: one row "außen".
    Member(5);
    EXPECT_TRUE(Has("au\xE1" "en"));
    EXPECT_NE(Field_Of(area, &v.Din88_Bar_Diameter_1), nullptr);
    EXPECT_EQ(Field_Of(area, &v.Din88_Bar_Diameter_3), nullptr);
    // A folded-plate rectangle with layout 1: right takes left before drawing.
    Use(105);
    v.Reinforcement_Layout = 1;
    v.Din88_Bar_Diameter_1 = 10, v.Din88_Bar_Diameter_2 = 14;
    v.Din88_Bar_Diameter_3 = 20, v.Din88_Bar_Diameter_4 = 25;
    Member(3);
    EXPECT_DOUBLE_EQ(v.Din88_Bar_Diameter_2, 10);
    EXPECT_DOUBLE_EQ(v.Din88_Bar_Diameter_4, 20);
    EXPECT_TRUE(Has("links   rechts"));
    EXPECT_EQ(*Field_Of(area, &v.Din88_Bar_Diameter_1)->active, 1);
    EXPECT_EQ(*Field_Of(area, &v.Din88_Bar_Diameter_2)->active, 0);
    EXPECT_EQ(*Field_Of(area, &v.Din88_Bar_Diameter_3)->active, 1);
    EXPECT_EQ(*Field_Of(area, &v.Din88_Bar_Diameter_4)->active, 0);
}

TEST_F(Din88Pages, BondAgeAndFatigue) {
    Member(3);
    Stab_BemeOps& v = T().values;
    const auto bond = Targets_Of(area, 16, &v.Din88_Poor_Bond);
    ASSERT_EQ(bond.size(), 1u);
    EXPECT_EQ(bond[0]->colour, 6);
    const auto* e = static_cast<const TextListEntry*>(bond[0]->ptr3);
    EXPECT_STREQ(e[0].text, "   gut  ");
    EXPECT_STREQ(e[1].text, "schlecht");
    EXPECT_TRUE(Has("zur Ber\x81" "cksichtigung der Verbund-"));
    EXPECT_STREQ(Field_Of(area, &v.Din88_Crack_Age_K)->text, "%6.2f");
    EXPECT_TRUE(Has("zt"));
    EXPECT_TRUE(Has("(=0.5: fr\x81hes Betonalter)"));
    EXPECT_STREQ(Field_Of(area, &v.Din88_Stress_Range)->text, "%5.1f");
    EXPECT_TRUE(Has("Schwingbreite                N/mm\xFD"));
    Surface();
    EXPECT_FALSE(Has("zur Ber\x81" "cksichtigung der Verbund-"));
    // Checks off hide their inputs.
    v.Din88_Fatigue_Check = 0;
    v.Din88_Crack_Check = 0;
    Member(3);
    EXPECT_EQ(Field_Of(area, &v.Din88_Stress_Range), nullptr);
    EXPECT_EQ(Field_Of(area, &v.Din88_Crack_Width), nullptr);
    EXPECT_TRUE(Has("Rissnachweis"));
    EXPECT_TRUE(Has("Schwingbreitennachweis"));
}

} // namespace
