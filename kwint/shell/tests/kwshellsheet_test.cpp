// The sheet "Material, Querschnitt und Bettung" run by event scripts: a full confirmation, a
// selective one of the bedding only, and a cancel.
#include <gtest/gtest.h>

#include <string>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/shell/kwshellmat.h"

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

} // namespace
