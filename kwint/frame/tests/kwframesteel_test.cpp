// The sheet "Stabbezogene Nachweisparameter (Stahl)" by script: the last click of plastic and
// elastic wins in each tab, local plasticity goes with a stress check cleared, older data open
// the EC3 checks as a new beam has them, the buckling columns, cancel and the material button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kwint/frame/kwframesteel.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

const std::string Shown = "sheet Stabbezogene Nachweisparameter (Stahl)\n";
std::string Click(const char* text) { return std::string("click \"") + text + "\"\nsleep 50\n"; }
std::string Field(const char* label, const std::string& value) {
    return std::string("field \"") + label + "\" " + value + "\nsleep 50\n";
}
int Bit(int k) { return 1 << k; }

class SteelChecks : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        Reset_Steel_Check_Sheet();
    }
    int Run(int* options, Steel_Buckling_Block* b, const std::string& script) {
        Script(Shown + script);
        return Edit_Steel_Check_Params(options, b);
    }
};

TEST_F(SteelChecks, TheLastClickOfPlasticAndElasticWins) {
    Steel_Buckling_Block b;
    int o = Bit(0) | Bit(12) | Bit(13);
    EXPECT_EQ(Run(&o, &b, Click("DIN 18800") + Click("elastischer Querschnittsnachweis (El. 747)") +
                              Click("EC3") + Click("elastischer Querschnittsnachweis (EC3-1-1 6.2.1(5))") +
                              Click("OK")),
              1);
    EXPECT_EQ(o & (Bit(0) | Bit(1)), Bit(1));
    EXPECT_EQ(o & (Bit(13) | Bit(14)), Bit(14));
    // And back: the tab chosen last (EC3) comes first.
    EXPECT_EQ(Run(&o, &b, Click("plastischer Querschnittsnachweis (EC3-1-1 6.2.1(6))") + Click("DIN 18800") +
                              Click("plastischer Querschnittsnachweis (El. 757)") + Click("OK")),
              1);
    EXPECT_EQ(o & (Bit(0) | Bit(1)), Bit(0));
    EXPECT_EQ(o & (Bit(13) | Bit(14)), Bit(13));
}

TEST_F(SteelChecks, ClearingAStressCheckTakesLocalPlasticity) {
    Steel_Buckling_Block b;
    int o = Bit(1) | Bit(3) | Bit(4) | Bit(5) | Bit(6) | Bit(8) | Bit(12);
    EXPECT_EQ(Run(&o, &b, Click("DIN 18800") + Click("Schubspannungen (Gl. 34)") + Click("OK")), 1);
    EXPECT_EQ(o & Bit(4), 0);
    EXPECT_EQ(o & Bit(6), 0);
    EXPECT_EQ(o & (Bit(3) | Bit(5) | Bit(8)), Bit(3) | Bit(5) | Bit(8));
}

TEST_F(SteelChecks, OlderDataOpenWithThePlasticEc3Check) {
    Steel_Buckling_Block b;
    int o = Bit(1) | Bit(2) | Bit(14); // bit 12 clear: bit 14 is not an EC3 switch yet
    EXPECT_EQ(Run(&o, &b, Click("OK")), 1);
    EXPECT_EQ(o, Bit(1) | Bit(2) | Bit(12) | Bit(13) | Bit(15));
    // Cancel changes nothing; the material button answers 2.
    int before = Bit(0);
    o = before;
    EXPECT_EQ(Run(&o, &b, Click("Grenzwerte grenz (c/t) (EC3-1-1 Tabelle 5.2)") + Click("Abbrechen")), 0);
    EXPECT_EQ(o, before);
    EXPECT_EQ(Run(&o, &b, Click("Angaben best\xC3\xA4tigen und zum\nMaterialeigenschaftsblatt\nwechseln")), 2);
    EXPECT_EQ(o, Bit(0) | Bit(12) | Bit(13) | Bit(15));
}

TEST_F(SteelChecks, BucklingColumns) {
    Steel_Buckling_Block b;
    int o = Bit(12) | Bit(13);
    EXPECT_EQ(Run(&o, &b, Click("aus der Ebene heraus") + Click("Eingabe") + Field("s =", "3.5") +
                              Click("in der Ebene   *)") + Click("Stabzugl\xC3\xA4nge") + Click("OK")),
              1) << Log();
    EXPECT_EQ(b.out, 1);
    EXPECT_EQ(b.reference_out, 3);
    EXPECT_EQ(b.length_out, 3.5);
    EXPECT_EQ(b.in, 1);
    EXPECT_EQ(b.reference_in, 2);
    // The block to and from a section.
    Frame_Section s;
    Set_Steel_Buckling_Block(&s, &b);
    EXPECT_EQ(s.buckling_out, 1);
    EXPECT_EQ(s.length_out, 3.5);
    Steel_Buckling_Block c;
    Get_Steel_Buckling_Block(&s, &c);
    EXPECT_EQ(c.reference_in, 2);
    EXPECT_EQ(c.length_out, 3.5);
}

// Both tabs with the buckling columns on, through the layout check while the sheet waits: no
// tick box or choice dot is cut by the area's left edge.
TEST_F(SteelChecks, BothTabsShowTheirTickBoxesAndChoiceDotsWhole) {
    Steel_Buckling_Block b;
    b.in = b.out = 1, b.reference_in = b.reference_out = 3;
    int o = Bit(0) | Bit(1) | Bit(3) | Bit(6) | Bit(12) | Bit(13);
    int code = -1;
    const Cut_Marks m = Cut_Choice_Marks([&] {
        code = Run(&o, &b, Click("DIN 18800") + "sleep 100\n" + Click("EC3") + "sleep 100\n" +
                               Click("Abbrechen"));
    });
    EXPECT_EQ(code, 0) << Log();
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.cut, std::vector<std::string>{});
}

// Both tabs with every item shown (the plasticity rows active, both buckling columns on with an
// entered length), through the layout check while the sheet waits: every text whole inside the
// area, no index over its formula, no choice dot over the text before it, the material button
// clear of the register's page; and no text of the area is cut at its sides, not even one its
// horizontal slider could bring in (the sheet of 406 pixels centred on the 640 screen: the area
// shows x 131 to 475).
std::vector<std::string> steel_cut;
int steel_checks = 0;
void Note_Steel_Cut() {
    ++steel_checks;
    for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
        if (t.cut && (t.x0 <= 131 || t.x1 >= 475) &&
            std::find(steel_cut.begin(), steel_cut.end(), t.text) == steel_cut.end())
            steel_cut.push_back(t.text);
}

TEST_F(SteelChecks, BothTabsWithEveryItemShownFitTheirArea) {
    Steel_Buckling_Block b;
    b.in = b.out = 1, b.reference_in = b.reference_out = 3;
    int o = Bit(1) | Bit(3) | Bit(4) | Bit(5) | Bit(6) | Bit(12) | Bit(13) | Bit(15);
    int code = -1;
    steel_cut.clear();
    steel_checks = 0;
    Set_CallSometimesFunc_to_PS(Note_Steel_Cut);
    const Cut_Marks m = Cut_Choice_Marks([&] {
        code = Run(&o, &b, Click("DIN 18800") + "sleep 100\n" + Click("EC3") + "sleep 100\n" +
                               Click("Abbrechen"));
    });
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(code, 0) << Log();
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.all, std::vector<std::string>{});
    EXPECT_GT(steel_checks, 0);
    EXPECT_EQ(steel_cut, std::vector<std::string>{});
}

} // namespace
