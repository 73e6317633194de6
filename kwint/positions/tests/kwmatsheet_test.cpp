// The sheet "Materialeigenschaften" by script: the kinds and registers of the problem classes,
// the grade kept for each kind, the density of lightweight concrete, cancel and the partial
// confirmation through "Auswahl"; and the field states of the registers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwmatsheet.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "platform/tests/sheet_marks.h"

namespace {

constexpr int W = 320, H = 335;

class MaterialSheet : public GeoTest {
  protected:
    int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    int ry() const { return y0 + 84; }
    void SetUp() override {
        GeoTest::SetUp();
        Application(104);
    }
    std::string Ok() const { return Click(x0 + W - 25, y0 + H - 24); }
    std::string Cancel() const { return Click(x0 + 20, y0 + H - 24); }
    std::string Partial() const { return Click(x0 + W - 65, y0 + H - 24); }
    // A number typed into the sheet's field at (x, y).
    static std::string Type(int x, int y, const std::string& value) {
        return Type_Into(x + 10, y + 9, value);
    }
    static std::string Tab(const char* name) {
        return std::string("click \"") + name + "\"\nsheet Materialeigenschaften\n";
    }
    // A concrete material of the grade, read as the sheet reads it.
    static Area_Material Concrete(int grade) {
        Area_Material m;
        m.kind = 0, m.grade = grade;
        return m;
    }
};

} // namespace

TEST_F(MaterialSheet, FieldStatesFollowKindThicknessBeddingAndEccentricity) {
    Area_Material m;
    struct Case {
        int kind, grade_state, grade, density, gamma, values;
    } cases[] = {{0, 0, 1, -3, -1, -2}, {0, 1, 1, 1, -1, -2}, {0, 2, 1, -3, -1, 1},
                 {1, 0, 1, 0, 1, -2},   {2, 0, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        m.kind = c.kind;
        const Material_Sheet_States s = Material_Field_States(m, c.grade_state, 0, 1);
        EXPECT_EQ(s.grade, c.grade) << c.kind << c.grade_state;
        EXPECT_EQ(s.density, c.density) << c.kind << c.grade_state;
        EXPECT_EQ(s.gamma, c.gamma) << c.kind << c.grade_state;
        EXPECT_EQ(s.values, c.values) << c.kind << c.grade_state;
    }
    m.thickness_kind = 2, m.bedding = 1, m.eccentric = 0;
    Material_Sheet_States s = Material_Field_States(m, 0, 2, 0);
    EXPECT_EQ(s.constant, -3);
    EXPECT_EQ(s.points, 1);
    EXPECT_EQ(s.picks, -3); // no picking possible
    EXPECT_EQ(s.subgrade, 1);
    EXPECT_EQ(s.friction, -1); // friction only in the folded plate
    EXPECT_EQ(s.system, -1);
    EXPECT_EQ(s.eccentricity, -3);
    m.thickness_kind = 1, m.bedding = 0, m.eccentric = 1;
    s = Material_Field_States(m, 0, 0, 1);
    EXPECT_EQ(s.constant, 1);
    EXPECT_EQ(s.points, -3);
    EXPECT_EQ(s.subgrade, -1);
    EXPECT_EQ(s.system, 1);
    EXPECT_EQ(s.eccentricity, 1);
}

TEST_F(MaterialSheet, CancelKeepsTheRecordConfirmHandsOnEveryGroup) {
    Area_Material m = Concrete(8);
    m.thickness = 20;
    int mask = 0;
    Script("sheet Materialeigenschaften\n" + Tab("Dicken") + Type(x0 + 150, ry() + 30, "35") + Cancel());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0);
    EXPECT_EQ(m.thickness, 20);
    EXPECT_EQ(mask, 0);
    Script("sheet Materialeigenschaften\n" + Type(x0 + 150, ry() + 30, "35") + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
    EXPECT_EQ(m.thickness, 35);
    EXPECT_EQ(mask, 255);
    // The grade's data came with it: C20/25 of EC 2.
    double E = 0, nu = 0, t = 0;
    int state = -1;
    Get_Concrete_Grade_Data(8, 2200, &state, &E, &nu, &t);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(m.e_modulus, E);
    // Headless without events the sheet ends as cancelled.
    Script("");
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0);
    Script("sheet Materialeigenschaften\n" + Tab("Material") + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
}

namespace {
// Black pixels on the faces of the thickness page's two choices (inside their frames, where a
// pressed face moves one pixel down and right), taken each time the script waits for "Bild".
std::vector<std::pair<int, int>> marks;
int face_x[2] = {}, face_y = 0;
bool Take_Marks(int kind, const char* name, plat::Script_Spot*) {
    if (kind != plat::Named_Wait || std::string(name) != "Bild") return false;
    int n[2] = {};
    for (int k = 0; k < 2; ++k)
        for (int y = face_y + 2; y <= face_y + 13; ++y)
            for (int x = face_x[k] + 2; x <= face_x[k] + 13; ++x)
                n[k] += plat::Gfx_Pixel(x, y) == 0;
    marks.push_back({n[0], n[1]});
    return true;
}
// The top rows of black ink of the unit "10" and of its exponent (their columns and the rows
// above the base line given), taken as the script waits for "Hoch"; -1 without ink.
int unit_x = 0, unit_base = 0;
std::vector<std::pair<int, int>> top_ink;
int Top_Ink(int x0, int x1) {
    for (int y = unit_base - 20; y <= unit_base + 2; ++y)
        for (int x = x0; x <= x1; ++x)
            if (plat::Gfx_Pixel(x, y) == 0) return y;
    return -1;
}
bool Take_Top_Ink(int kind, const char* name, plat::Script_Spot*) {
    if (kind != plat::Named_Wait || std::string(name) != "Hoch") return false;
    top_ink.push_back({Top_Ink(unit_x, unit_x + 15), Top_Ink(unit_x + 16, unit_x + 28)});
    return true;
}
} // namespace

// The thermal coefficient's unit 10^-5 /K: the exponent stands raised over the base line of the
// "10" beside it.
TEST_F(MaterialSheet, TheThermalUnitRaisesItsExponent) {
    Area_Material m = Concrete(8);
    int mask = 0;
    unit_x = x0 + 250, unit_base = ry() + 154;
    top_ink.clear();
    plat::Add_Script_Locator(0, Take_Top_Ink);
    Script("sheet Materialeigenschaften\n" + Tab("Material") + "wait \"Hoch\"\n" + Cancel());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0);
    plat::Remove_Script_Locator(Take_Top_Ink);
    ASSERT_EQ(top_ink.size(), 1u);
    ASSERT_GE(top_ink[0].first, 0) << "the 10";
    ASSERT_GE(top_ink[0].second, 0) << "the exponent";
    EXPECT_GE(top_ink[0].first - top_ink[0].second, 3) << "the exponent's top over the base's";
}

// Of the two thicknesses the chosen one alone shows the dot: "konstant" first, "veränderlich"
// once it is clicked.
TEST_F(MaterialSheet, TheChosenThicknessAloneShowsItsDot) {
    Area_Material m = Concrete(8);
    m.thickness_kind = 1;
    // The varying thickness is taken with thicknesses above 0 at its points.
    for (double& t : m.point_thickness)
        t = 20;
    int mask = 0;
    face_x[0] = x0 + 20, face_x[1] = x0 + 150, face_y = ry();
    marks.clear();
    plat::Add_Script_Locator(0, Take_Marks);
    Script("sheet Materialeigenschaften\n" + Tab("Dicken") + "wait \"Bild\"\n" +
           "click \"ver\xC3\xA4nderlich\"\nsleep 200\nwait \"Bild\"\n" + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
    plat::Remove_Script_Locator(Take_Marks);
    EXPECT_EQ(m.thickness_kind, 2);
    ASSERT_EQ(marks.size(), 2u);
    // The dot is 21 pixels.
    EXPECT_EQ(marks[0], (std::pair<int, int>{21, 0}));
    EXPECT_EQ(marks[1], (std::pair<int, int>{0, 21}));
}

// The bedding and eccentricity switches of a folded plate's position show their tick only while
// on, each clicked on and off again; the eccentricity's systems their dot on the chosen one
// alone, the global one, then the local one once clicked (the switch on: the choices active).
TEST_F(MaterialSheet, TheBeddingAndEccentricitySwitchesShowTheirTicksOnlyWhileOn) {
    Application(105);
    Area_Material m = Concrete(8);
    m.bedding = 0, m.eccentric = 0, m.eccentricity_system = 1;
    int mask = 0;
    Sheet_Marks marks;
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    Script("sheet Materialeigenschaften\n" + Tab("Bettung") + look + "click \"Marke 1\"\n" + look +
           "click \"Marke 1\"\n" + look + Tab("Exzentr.") + look + "click \"Marke 1\"\n" + look +
           "click \"Marke 3\"\n" + look + "click \"Marke 1\"\n" + look + Cancel());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0) << Log();
    EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << Log();
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()),
              (std::vector<std::string>{".", "X", ".", ".o-", "XX.", "X.X", ".-o"}));
}

TEST_F(MaterialSheet, ConcreteToSteelAndBackRestoresTheGrade) {
    Application(105); // the folded plate offers steel and general material
    Area_Material m = Concrete(10); // C30/37
    int mask = 0;
    Script("sheet Materialeigenschaften\n" + Tab("Material") + "choose \"Stahl\"\nsheet Materialeigenschaften\n" +
           "choose \"Stahlbeton\"\nsheet Materialeigenschaften\n" + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.grade, 10);
    // To steel: the steel index starts at 0 with its values.
    Script("sheet Materialeigenschaften\nchoose \"Stahl\"\nsheet Materialeigenschaften\n" + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.grade, 0);
    double E = 0, nu = 0, t = 0;
    Get_Material_Code_Values(0, &E, &nu, &t);
    EXPECT_EQ(m.e_modulus, E);
    EXPECT_EQ(m.poisson, nu);
}

TEST_F(MaterialSheet, KindsAndRegistersByProblemClass) {
    // Folded plate 0, wall 1, plate 2.
    EXPECT_EQ(Material_Kind_Count(0), 3);
    EXPECT_EQ(Material_Kind_Count(1), 1);
    EXPECT_EQ(Material_Kind_Count(2), 1);
    const int shown[3][4] = {{1, 1, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}};
    for (int cls = 0; cls < 3; ++cls)
        for (int reg = 1; reg <= 4; ++reg)
            EXPECT_EQ(Material_Register_Shown(reg, cls), shown[cls][reg - 1]) << cls << reg;
    // In the wall "Stahl" is no row of the kind list: the choice does not come and the
    // material stays concrete.
    Application(103);
    Area_Material m = Concrete(8);
    int mask = 0;
    Script("sheet Materialeigenschaften\n" + Tab("Material") + "choose \"Stahl\"\n");
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0);
    EXPECT_EQ(m.kind, 0);
}

TEST_F(MaterialSheet, ALightweightGradeTakesItsDensity) {
    // LC20/22 at the dry density typed: E grows with the square of the density.
    const int lc = 24;
    Area_Material m = Concrete(lc);
    m.density = 1600;
    int mask = 0;
    Script("sheet Materialeigenschaften\n" + Tab("Material") + Type(x0 + 130, ry() + 50, "1800") +
           "sheet Materialeigenschaften\n" + Ok());
    ASSERT_EQ(Edit_Area_Material(&m, &mask), 1);
    EXPECT_EQ(m.density, 1800);
    double E1600 = 0, E1800 = 0, nu = 0, t = 0;
    int state = -1;
    Get_Concrete_Grade_Data(lc, 1600, &state, &E1600, &nu, &t);
    EXPECT_EQ(state, 1);
    Get_Concrete_Grade_Data(lc, 1800, &state, &E1800, &nu, &t);
    EXPECT_NEAR(E1800 / E1600, (1800.0 / 1600.0) * (1800.0 / 1600.0), 1e-9);
    EXPECT_NEAR(m.e_modulus, E1800, 1e-9);
    EXPECT_EQ(m.thermal_coefficient, 0.8);
    // A normal grade leaves the density field shut: typing there changes nothing.
    Area_Material n = Concrete(8);
    Script("sheet Materialeigenschaften\n" + Type(x0 + 130, ry() + 50, "1800") + Ok());
    ASSERT_EQ(Edit_Area_Material(&n, &mask), 1);
    EXPECT_EQ(n.density, 1600);
}

TEST_F(MaterialSheet, APartialConfirmationWithOnlyThicknessesHandsMaskTwo) {
    Area_Material m = Concrete(8);
    m.thickness = 20, m.bedding = 0;
    const Area_Material before = m;
    // The partial button at its place; the sheet "Auswahl" opens beside the pointer.
    const int px = x0 + W - 65, py = y0 + H - 24;
    int sx0 = px - 165, sy0 = py - 213, sx1 = px + 64, sy1 = py + 12;
    Check_Prop_Sheet_Frames(&sx0, &sy0, &sx1, &sy1);
    auto tick = [&](int k) { return Click(sx0 + 14 + 6, sy0 + 80 + 22 * k + 6); };
    int mask = 0;
    Script("sheet Materialeigenschaften\n" + Tab("Bettung") + Click(x0 + 28, ry() + 8) + Tab("Dicken") +
           Type(x0 + 150, ry() + 30, "31") + Partial() + "sheet Auswahl\n" + tick(0) + tick(2) +
           tick(3) + Click(sx1 - 25, sy1 - 22));
    ASSERT_EQ(Edit_Area_Material(&m, &mask), 1);
    EXPECT_EQ(mask, 2);
    EXPECT_EQ(m.thickness, 31);
    EXPECT_EQ(m.bedding, before.bedding);
    EXPECT_EQ(m.kind, before.kind);
    EXPECT_EQ(m.e_modulus, before.e_modulus);
    // "Auswahl" cancelled: the material sheet goes on and can still be cancelled.
    Script("sheet Materialeigenschaften\n" + Type(x0 + 150, ry() + 30, "44") + Partial() +
           "sheet Auswahl\n" + Click(sx0 + 20, sy1 - 22) + "sheet Materialeigenschaften\n" +
           Cancel());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 0);
    EXPECT_EQ(m.thickness, 31);
    Script("sheet Materialeigenschaften\n" + Tab("Material") + Ok());
    EXPECT_EQ(Edit_Area_Material(&m, &mask), 1);
}

// The values the sheet refuses, by group: a constant thickness of 0 or below (a varying one's
// point thicknesses instead), an E-modulus of 0 or below, Poisson's ratio below 0 or from 0.5 on;
// a group not confirmed is not looked at.
TEST_F(MaterialSheet, TheSheetRefusesThicknessesAndModuliOutOfTheirRange) {
    struct Case {
        const char* what;
        void (*set)(Area_Material&);
        int mask;
        const char* refused; // the start of the one line refused, null for none
    };
    const Case cases[] = {
        {"good values", [](Area_Material&) {}, 255, nullptr},
        {"negative thickness", [](Area_Material& m) { m.thickness = -24; }, 255,
         "unzul\x84ssige Dicke: -24.00 cm"},
        {"zero thickness", [](Area_Material& m) { m.thickness = 0; }, 255, "unzul\x84ssige Dicke: 0.00 cm"},
        {"thickness not confirmed", [](Area_Material& m) { m.thickness = -24; }, Material_Group_Material, nullptr},
        {"varying, one point at 0",
         [](Area_Material& m) {
             m.thickness_kind = 2, m.thickness = -1;
             m.thickness_point[0] = 3, m.thickness_point[1] = 4, m.thickness_point[2] = 7;
             m.point_thickness[0] = 20, m.point_thickness[1] = 0, m.point_thickness[2] = 25;
         },
         255, "unzul\x84ssige Dicke im Punkt 4: 0.00 cm"},
        {"E of 0", [](Area_Material& m) { m.kind = 2, m.e_modulus = 0; }, 255, "unzul\x84ssiger E-Modul: 0 MN/m\xFD"},
        {"E not confirmed", [](Area_Material& m) { m.e_modulus = -1; }, Material_Group_Thickness, nullptr},
        {"nu of 0.5", [](Area_Material& m) { m.poisson = 0.5; }, 255, "unzul\x84ssige Querdehnzahl: 0.500"},
        {"nu below 0", [](Area_Material& m) { m.poisson = -0.1; }, 255, "unzul\x84ssige Querdehnzahl: -0.100"},
        {"nu of 0", [](Area_Material& m) { m.poisson = 0; }, 255, nullptr},
    };
    for (const Case& c : cases) {
        Area_Material m;
        m.thickness = 20, m.e_modulus = 30000, m.poisson = 0.2;
        c.set(m);
        const std::vector<std::string> refused = Refused_Material_Values(m, c.mask);
        if (!c.refused) {
            EXPECT_TRUE(refused.empty()) << c.what << ": " << (refused.empty() ? "" : refused[0]);
            continue;
        }
        ASSERT_EQ(refused.size(), 1u) << c.what;
        EXPECT_EQ(refused[0].rfind(c.refused, 0), 0u) << c.what << ": " << refused[0];
    }
}
