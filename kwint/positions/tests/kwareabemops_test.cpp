// The design options of a position take the concrete class of its material in the check: the
// class and density of lightweight and normal concrete, the stress factors from the class's
// strength, and the user class without strength.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemowin/core.h"

namespace {

class PositionDesignOptions : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        setenv("VEMO_APPNR", "104", 1);
        plat::Reset_Current_Object();
        Set_Position_BemeOps_Level(2);
    }
    void TearDown() override {
        unsetenv("VEMO_APPNR");
        plat::Reset_Current_Object();
        AreaTest::TearDown();
    }
    Model_Area* Position(int grade, double density) {
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        a->material->kind = 0;
        a->material->grade = grade;
        a->material->density = density;
        return a;
    }
};

TEST_F(PositionDesignOptions, TheCheckTakesTheClassAndDensityOfTheMaterial) {
    const struct {
        int grade;
        double density, din_density, ec2_density;
    } cases[] = {
        {22, 2300, 2000, 2000}, // LC12/13: the density limited to 800 .. 2000
        {22, 600, 800, 800},
        {10, 1500, 2200, 2200}, // C30/37: normal concrete, only EC 2 takes 2200
    };
    for (const auto& c : cases) {
        Model_Area* a = Position(c.grade, c.density);
        ASSERT_NE(a->design_options, nullptr);
        Faltwerk_BemeOps& b = *a->design_options;
        b.Din01_Density = b.Ec2_Density = 2200;
        if (c.grade == 10) b.Din01_Density = 1234;
        Check_Faltwerk_BemeOps(&b);
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(b.Din01_Concrete_Grade, c.grade);
        EXPECT_EQ(b.Ec2_Concrete_Grade, c.grade);
        EXPECT_EQ(b.Din01_Density, c.grade == 10 ? 1234 : c.din_density);
        EXPECT_EQ(b.Ec2_Density, c.ec2_density);
        // The permissible stress by the factor: -0.6 f_ck of the class.
        const double fck = c.grade == 10 ? 30 : 12;
        EXPECT_NEAR(b.Din01_Perm_Concrete_Stress, -0.6 * fck, 1e-9);
        Delete_All_Areas();
    }
    // Not owned by a position: the record's own class stays.
    Faltwerk_BemeOps loose;
    Set_Faltwerk_BemeOps_Defaults(&loose);
    loose.Din01_Concrete_Grade = 12;
    Check_Faltwerk_BemeOps(&loose);
    EXPECT_EQ(loose.Din01_Concrete_Grade, 12);
}

TEST_F(PositionDesignOptions, TheStressFactorFollowsTheStressAndKeepsItWithoutStrength) {
    Model_Area* a = Position(9, 2200); // C25/30
    Faltwerk_BemeOps& b = *a->design_options;
    b.Din01_Stress_By_Factor = 0;
    b.Din01_Perm_Concrete_Stress = -15;
    Check_Faltwerk_BemeOps(&b);
    EXPECT_NEAR(b.Din01_Concrete_Stress_Factor, 0.6, 1e-12); // -15 / -25
    // The user class with f_ck 0: the factor stays, nothing infinite.
    a->material->grade = 34;
    b.Din01_Fck = 0;
    b.Din01_Concrete_Stress_Factor = 0.45;
    b.Din01_Perm_Concrete_Stress = -10;
    Check_Faltwerk_BemeOps(&b);
    EXPECT_EQ(b.Din01_Concrete_Grade, 34);
    EXPECT_EQ(b.Din01_Concrete_Stress_Factor, 0.45);
    // A position freed with its record leaves no owner behind.
    Delete_All_Areas();
    Model_Area* c = Position(8, 2200);
    EXPECT_EQ(Get_Position_Concrete_Class(c->design_options, nullptr), 8);
    c->material->kind = 1;
    EXPECT_EQ(Get_Position_Concrete_Class(c->design_options, nullptr), -1);
}

} // namespace
