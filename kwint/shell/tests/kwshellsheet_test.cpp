// The sheet "Material, Querschnitt und Bettung" run by event scripts: a full confirmation, a
// selective one of the bedding only, and a cancel.
#include <gtest/gtest.h>

#include <string>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

const std::string Title = "sheet Material, Querschnitt und Bettung\n";
// Steel on the first register, then thickness haunched and bedding on the second.
const std::string Changes = "click \"Stahl\"\nclick \"Geometrie + Bettung\"\nclick \"gevoutet\"\n"
                            "click \"Bettung\"\n";

class ShellSheet : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(121);
    }
    Shell_Material Record() {
        Shell_Material m;
        m.tA = 30, m.tE = 12; // constant: 12 is not the end thickness
        return m;
    }
};

TEST_F(ShellSheet, OkTakesEveryGroup) {
    Shell_Material m = Record();
    int result = -1;
    Script(Title + "click \"Material\"\n" + Changes + "click \"OK\"\n");
    EXPECT_EQ(Edit_Shell_Material(nullptr, &m, &result), &m);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.kind, 0);
    EXPECT_DOUBLE_EQ(m.E, 210000.0); // from the steel grade
    EXPECT_EQ(m.haunched, 1);
    EXPECT_DOUBLE_EQ(m.tE, 12.0);
    EXPECT_EQ(m.bedding, 1);
    EXPECT_EQ(m.apply_mask, -1);
}

TEST_F(ShellSheet, ConfirmingOnlyTheBeddingChangesNothingElse) {
    Shell_Material m = Record();
    const Shell_Material before = m;
    int result = -1;
    Script(Title + "click \"Material\"\n" + Changes +
           "click \"Teilweise OK\"\nsheet Auswahl\nclick \"Material\"\nclick \"Querschnitt\"\n"
           "click \"OK\"\n");
    Edit_Shell_Material(nullptr, &m, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.bedding, 1);
    EXPECT_EQ(m.apply_mask, 4);
    EXPECT_EQ(m.kind, before.kind);
    EXPECT_DOUBLE_EQ(m.E, before.E);
    EXPECT_EQ(m.haunched, 0);
    EXPECT_DOUBLE_EQ(m.tA, 30.0);
    EXPECT_DOUBLE_EQ(m.tE, 12.0);
    // The other selected lines receive the bedding only.
    Shell_Material other;
    other.kind = 2, other.tA = 50;
    Copy_Shell_Material(&m, &other, 1, 1);
    EXPECT_EQ(other.bedding, 1);
    EXPECT_EQ(other.kind, 2);
    EXPECT_DOUBLE_EQ(other.tA, 50.0);
}

TEST_F(ShellSheet, UncheckingHaunchedMakesTheEndTheStartAndCancelKeepsTheRecord) {
    Shell_Material m = Record();
    m.haunched = 1;
    int result = -1;
    Script(Title + "click \"Geometrie + Bettung\"\nclick \"gevoutet\"\nclick \"OK\"\n");
    Edit_Shell_Material(nullptr, &m, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.haunched, 0);
    EXPECT_DOUBLE_EQ(m.tE, 30.0);
    Script(Title + "click \"Material\"\nclick \"sonstige\"\nclick \"Abbrechen\"\n");
    Edit_Shell_Material(nullptr, &m, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m.kind, 1);
}

// The panel of the line sheet: its texts one a line, in the order they were put.
TEST_F(ShellSheet, ThePanelNamesMaterialThicknessAndBedding) {
    const int n = Init_View_Area(0, 0, 500, 400, 0, 0);
    ASSERT_GE(n, 0);
    Shell_Material m;
    m.kind = 2, m.E = 30000, m.nu = 0.25, m.alpha_t = 1.0;
    m.haunched = 1, m.tA = 30, m.tE = 15;
    m.bedding = 1, m.bedding_varies = 1, m.cbn_a = 5, m.cbn_e = 7.5;
    int y = 10;
    Show_Shell_Material_Info(n, &y, &m);
    const auto texts = [n] {
        std::string t;
        for (const ViewAreaItem* i = View_Area_Slot(n)->first; i; i = i->next)
            if (i->text) t += std::string(i->text) + "\n";
        return t;
    };
    const std::string t = texts();
    for (const char* want :
         {"allgemein, benutzerdefiniert\n", "30000.0 MN/m\xFD\n", "0.2\n", // nu, one decimal
          "30.00 cm (am Anfangsknoten)\n15.00 cm (am Endknoten)\n", "Bettung:\n",
          "senkrecht zur Schalenebene:\n5.00 MN/m\xFA (am Anfangsknoten)\n"
          "7.50 MN/m\xFA (am Endknoten)\n"})
        EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
    EXPECT_EQ(t.find("parallel"), std::string::npos);
    // Heading, material, E, nu, alphaT, two thickness rows, bedding and three bedding rows.
    EXPECT_EQ(y, 10 + 22 + 10 * 16);
    // Without bedding values: "keine".
    Free_View_Area_Items(n);
    m.cbn_a = m.cbn_e = 0;
    Show_Shell_Material_Info(n, &y, &m);
    EXPECT_NE(texts().find("Bettung:\nkeine\n"), std::string::npos) << texts();
    Close_View_Area(n);
}

// A steel segment's design sheet is the check options sheet; steel prints no surface options.
TEST_F(ShellSheet, TheDesignSheetAndPrintByMaterial) {
    Shell_Material steel;
    steel.kind = 0, steel.check_flags = 31;
    Script("sheet Positionsbezogene Nachweisoptionen\nclick \"Schubspannungen (Gl.34)\"\n"
           "click \"OK\"\n");
    EXPECT_EQ(Check_Shell_Section_Material(&steel, nullptr), 1);
    EXPECT_EQ(steel.check_flags, 29);
    FILE* f = std::fopen("print.txt", "wb");
    Print_Shell_Design_Options(f, 1, 1, nullptr, &steel);
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("print.txt"), "");
}

} // namespace
