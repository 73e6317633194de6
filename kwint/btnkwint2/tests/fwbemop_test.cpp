// The working copy of the surface design-option sheet: the take, the full and the selective
// give-back and each representation rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/tests/bemop_fixture.h"
#include "vemowin/core.h"

namespace {

class SurfaceSheet : public BemeOpsSheetTest {
  protected:
    // A checked default record of the current application.
    static Faltwerk_BemeOps Record() {
        Faltwerk_BemeOps r;
        Set_Faltwerk_BemeOps_Defaults(&r);
        return r;
    }
    static Faltwerk_BemeOps_Sheet& W() {
        return *Faltwerk_BemeOps_Working_Copy();
    }
    // The index of a class in the concrete list of the code.
    static int Class_Index(const char* name, int code) {
        for (int i = 0; i < Concrete_Grade_Count(code); ++i)
            if (std::strstr(Get_Concrete_Grade_Name_For_List(i, code), name)) return i;
        return -1;
    }
};

// Every field the sheet writes, compared (the reserved fields, Ec2_Alpha and the mask aside).
void Expect_Same_Given_Fields(const Faltwerk_BemeOps& got, const Faltwerk_BemeOps& want) {
    int count = 0;
    const BemeOps_Field* f = BemeOps_Fields(&count);
    for (int i = 0; i < count; ++i) {
        if (f[i].group == 0 || !std::strcmp(f[i].name, "Ec2_Alpha")) continue;
        EXPECT_NEAR(BemeOps_Field_Value(&got, f[i]), BemeOps_Field_Value(&want, f[i]), 1e-9)
            << f[i].name;
    }
}

// A record with fields away from their defaults, each in a form the sheet keeps.
Faltwerk_BemeOps Varied(Faltwerk_BemeOps r) {
    r.Design_Position = 0;
    r.Axis_Distance_Neg_1 = 4.25;
    r.Base_Reinf_Pos_2 = 3.35;
    r.Din88_Transverse_Share = 0.2;
    r.Din88_Full_Shear_Cover = 2;
    r.Din88_First_Crack = 3;
    r.Din01_Transverse_Share = 0.3;
    r.Din01_Exposure_Corrosion = 2, r.Din01_Exposure_Attack = 3;
    r.Din01_Exposure_Concrete_Corrosion = 1;
    r.Din01_Fatigue_T0 = 30;
    r.Din01_Crack_Option_A = 4;
    r.Din01_First_Crack = 2;
    r.Din01_Stress_By_Factor = 0;
    r.Din01_Perm_Concrete_Stress = -9, r.Din01_Perm_Steel_Stress = 350;
    r.Din01_Concrete_Stress_Factor = 0.45, r.Din01_Steel_Stress_Factor = 0.7; // C20/25, 500
    r.Ec2_Strut_Angle = 40;
    r.Ec2_Crack_Width = 0.2;
    r.Ec2_No_Deflection = 1;
    r.Ec2_Wreq = 12;
    r.Ec2_Watertight_Check = 0;
    return r;
}

TEST_F(SurfaceSheet, TakeAndFullGiveBackKeepRecordsOfEveryClass) {
    const int applications[] = {103, 104, 105, 114, 115, 121};
    for (int app : applications) {
        for (int varied = 0; varied < 2; ++varied) {
            SCOPED_TRACE(std::to_string(app) + (varied ? " varied" : " default"));
            Use(app, 2);
            Faltwerk_BemeOps r = Record();
            if (varied) r = Varied(r);
            Check_Faltwerk_BemeOps(&r);
            Faltwerk_BemeOps want = r;
            Faltwerk_BemeOps_To_Sheet(&r);
            // Given back into a record of other values: every field comes from the sheet.
            Faltwerk_BemeOps target = Varied(Record());
            target.Din01_Fatigue_T0 = 5, target.Axis_Distance_Pos_1 = 9, target.Ec2_Wreq = 3;
            // Without an exposure class the other two stay as they were.
            if (!want.Din01_Exposure_Corrosion) {
                target.Din01_Exposure_Attack = want.Din01_Exposure_Attack;
                target.Din01_Exposure_Concrete_Corrosion = want.Din01_Exposure_Concrete_Corrosion;
            }
            if (!want.Ec2_Exposure_Corrosion) {
                target.Ec2_Exposure_Attack = want.Ec2_Exposure_Attack;
                target.Ec2_Exposure_Concrete_Corrosion = want.Ec2_Exposure_Concrete_Corrosion;
            }
            // Joints belong to the plates and folded plates.
            if (app == 103 || app == 121) {
                want.Din01_Joint_Surface = want.Ec2_Joint_Surface = 0;
                want.Din01_Joint_Tension = want.Ec2_Joint_Tension = 0;
            }
            target.Transfer_Mask = 0;
            Sheet_To_Faltwerk_BemeOps(&target);
            Expect_Same_Given_Fields(target, want);
        }
    }
}

TEST_F(SurfaceSheet, FoldedPlateMethodShownZeroGivenBackTwo) {
    Use(105, 2);
    Faltwerk_BemeOps r = Record();
    r.Transformation_Method = 0;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().values.Transformation_Method, 0);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Transformation_Method, 2);
    // A plate keeps its method.
    Use(104, 2);
    r = Record();
    r.Transformation_Method = 1;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().values.Transformation_Method, 1);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Transformation_Method, 1);
}

TEST_F(SurfaceSheet, SwitchedValuesShownWithSwitchesAndGivenBack) {
    Faltwerk_BemeOps r = Record();
    r.Din88_Transverse_Share = 0.005;
    r.Ec2_Rel_Compression_Zone = 0.01; // a switch strictly above 0.01
    r.Din01_Transverse_Share = 0.01;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().Din88_Transverse_Switch, 0);
    EXPECT_EQ(W().Rel_Compression_Switch, 0);
    EXPECT_EQ(W().Transverse_Switch[0], 1);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din88_Transverse_Share, 0);
    EXPECT_EQ(r.Ec2_Rel_Compression_Zone, 0);
    EXPECT_DOUBLE_EQ(r.Din01_Transverse_Share, 0.01);
}

TEST_F(SurfaceSheet, FullShearCoverAndFirstCracking) {
    // record value -> switch, choice -> value given back unchanged
    const int covers[][3] = {{0, 0, 2}, {1, 1, 2}, {2, 1, 1}};
    for (const auto& c : covers) {
        Faltwerk_BemeOps r = Record();
        r.Din88_Full_Shear_Cover = c[0];
        Faltwerk_BemeOps_To_Sheet(&r);
        EXPECT_EQ(W().Full_Shear_Cover_Switch, c[1]) << c[0];
        EXPECT_EQ(W().values.Din88_Full_Shear_Cover, c[2]) << c[0];
        Sheet_To_Faltwerk_BemeOps(&r);
        EXPECT_EQ(r.Din88_Full_Shear_Cover, c[0]);
    }
    // Switched on in the sheet with choice 1: range 2 only.
    Faltwerk_BemeOps r = Record();
    r.Din88_Full_Shear_Cover = 0;
    Faltwerk_BemeOps_To_Sheet(&r);
    W().Full_Shear_Cover_Switch = 1, W().values.Din88_Full_Shear_Cover = 1;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din88_Full_Shear_Cover, 2);
    // First cracking: 3 none -> switch off, choice 2; switched on -> the choice.
    r = Record();
    r.Din88_First_Crack = 3, r.Din01_First_Crack = 3, r.Ec2_First_Crack = 1;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().Din88_First_Crack_Switch, 0);
    EXPECT_EQ(W().values.Din88_First_Crack, 2);
    EXPECT_EQ(W().First_Crack_Switch[0], 0);
    EXPECT_EQ(W().First_Crack_Switch[1], 1);
    W().First_Crack_Switch[0] = 1;
    W().First_Crack_Switch[1] = 0;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din88_First_Crack, 3);
    EXPECT_EQ(r.Din01_First_Crack, 2);
    EXPECT_EQ(r.Ec2_First_Crack, 3);
}

TEST_F(SurfaceSheet, MinimumReinforcementByClass) {
    // application, record value -> switch, choice, given back
    const int cases[][5] = {{103, 1, 1, 3, 3}, {104, 1, 1, 2, 2}, {105, 1, 1, 1, 1},
                            {105, 0, 0, 0, 0}, {103, 0, 0, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Use(c[0], 2);
        Faltwerk_BemeOps r = Record();
        r.Din01_Min_Reinf = c[1];
        Faltwerk_BemeOps_To_Sheet(&r);
        EXPECT_EQ(W().Min_Reinf_Switch[0], c[2]);
        EXPECT_EQ(W().values.Din01_Min_Reinf, c[3]);
        Sheet_To_Faltwerk_BemeOps(&r);
        EXPECT_EQ(r.Din01_Min_Reinf, c[4]);
    }
}

// The transfers between the norm pages of the working copy: the material inputs of the DIN
// 1045-1 page onto the EC 2 page (not its reduction factor, nothing of the parameters), then the
// parameters the other way (not the material), with the target's rules: the plate's minimum
// reinforcement class 2, first cracking at most 2, below level 2 no joint and a shear angle of
// 90 degrees. Equal pages change nothing and answer 1; another page code answers 0.
TEST_F(SurfaceSheet, TheTransfersCarryOnePagesMaterialOrParametersToTheOther) {
    Use(104, 1);
    Faltwerk_BemeOps r = Record();
    Faltwerk_BemeOps_To_Sheet(&r);
    Faltwerk_BemeOps& v = W().values;
    v.Din01_Concrete_Grade = 5, v.Din01_Fck = 27.5, v.Din01_Fyk = 480, v.Din01_Alpha = 0.8;
    v.Din01_Crack_Width = 0.25;
    v.Ec2_Concrete_Grade = 9, v.Ec2_Fck = 40, v.Ec2_Alpha = 1.0, v.Ec2_Crack_Width = 0.4;
    const Faltwerk_BemeOps before = v;
    EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(1, 1), 1);
    EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(1, 2), 0);
    EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(0, 4), 0);
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(BemeOps_Field_Value(&v, fields[i]), BemeOps_Field_Value(&before, fields[i]))
            << fields[i].name << ": refused and equal transfers change nothing";
    ASSERT_EQ(Transfer_Material_Faltwerk_BemeOps(1, 4), 1);
    EXPECT_EQ(v.Ec2_Concrete_Grade, 5);
    EXPECT_EQ(v.Ec2_Fck, 27.5);
    EXPECT_EQ(v.Ec2_Fyk, 480);
    EXPECT_EQ(v.Ec2_Alpha, 1.0) << "the reduction factor stays";
    EXPECT_EQ(v.Ec2_Crack_Width, 0.4) << "a parameter stays";
    // The parameters of the EC 2 page onto the DIN 1045-1 page.
    v.Ec2_Crack_Width = 0.3, v.Ec2_Min_Reinf = 1, v.Ec2_First_Crack = 2, v.Ec2_Joint = 1;
    W().Min_Reinf_Switch[1] = 1;
    ASSERT_EQ(Transfer_Params_Faltwerk_BemeOps(4, 1), 1);
    EXPECT_EQ(v.Din01_Crack_Width, 0.3);
    EXPECT_EQ(W().Min_Reinf_Switch[0], 1);
    EXPECT_EQ(v.Din01_Min_Reinf, 2) << "the plate's class";
    EXPECT_LE(v.Din01_First_Crack, 2);
    EXPECT_EQ(v.Din01_Joint, 0) << "no joint below level 2";
    EXPECT_EQ(v.Din01_Shear_Reinf_Angle, 90);
    EXPECT_EQ(v.Din01_Concrete_Grade, 5) << "the material stays";
    EXPECT_EQ(v.Din01_Fck, 27.5);
    // The material of the EC 2 page onto the DIN 1045-1 page: the reduction factor is not
    // carried; it arrives as 0, which the check turns into DIN 1045-1's 0.85.
    v.Ec2_Fck = 35;
    ASSERT_EQ(Transfer_Material_Faltwerk_BemeOps(4, 1), 1);
    EXPECT_EQ(v.Din01_Fck, 35);
    EXPECT_EQ(v.Din01_Alpha, 0.85);
}

// The creep and shrinkage inputs come with their "berechnen" switches, both ways: the page
// that takes the other's parameters shows the values as computed where the other did, and the
// source page keeps its own switches.
TEST_F(SurfaceSheet, TheParameterTransferCarriesTheCreepSwitchesWithTheirValues) {
    const struct {
        int from, to, creep, shrinkage;
    } cases[] = {{4, 1, 1, 1}, {4, 1, 1, 0}, {1, 4, 0, 1}, {1, 4, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " creep " +
                     std::to_string(c.creep) + " shrinkage " + std::to_string(c.shrinkage));
        Use(104, 2);
        Faltwerk_BemeOps r = Record();
        r.Din01_Creep_Shrinkage = r.Ec2_Creep_Shrinkage = 1;
        Faltwerk_BemeOps_To_Sheet(&r);
        const int source = c.from == 4 ? 1 : 0, target = 1 - source;
        Faltwerk_BemeOps& v = W().values;
        // The source page's computed values and switches; the target page's switches the other
        // way round, so that a switch left alone shows.
        (source ? v.Ec2_Creep_Coefficient : v.Din01_Creep_Coefficient) = 2.35;
        (source ? v.Ec2_Shrinkage_Strain : v.Din01_Shrinkage_Strain) = -0.00045;
        W().Creep_Calc_Switch[source] = c.creep, W().Shrinkage_Calc_Switch[source] = c.shrinkage;
        W().Creep_Calc_Switch[target] = !c.creep, W().Shrinkage_Calc_Switch[target] = !c.shrinkage;
        ASSERT_EQ(Transfer_Params_Faltwerk_BemeOps(c.from, c.to), 1);
        EXPECT_EQ(W().Creep_Calc_Switch[target], c.creep);
        EXPECT_EQ(W().Shrinkage_Calc_Switch[target], c.shrinkage);
        EXPECT_EQ(W().Creep_Calc_Switch[source], c.creep) << "the source page keeps its own";
        EXPECT_EQ(W().Shrinkage_Calc_Switch[source], c.shrinkage);
        EXPECT_DOUBLE_EQ(target ? v.Ec2_Creep_Coefficient : v.Din01_Creep_Coefficient, 2.35);
        EXPECT_DOUBLE_EQ(target ? v.Ec2_Shrinkage_Strain : v.Din01_Shrinkage_Strain, -0.00045);
        EXPECT_EQ(target ? v.Ec2_Creep_Shrinkage : v.Din01_Creep_Shrinkage, 1);
    }
}

TEST_F(SurfaceSheet, ExposureTriple) {
    Faltwerk_BemeOps r = Record();
    r.Din01_Exposure_Corrosion = 3, r.Din01_Exposure_Attack = 0;
    r.Din01_Exposure_Concrete_Corrosion = 0;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().Exposure_Switch[0], 1);
    EXPECT_EQ(W().values.Din01_Exposure_Corrosion, 2);
    EXPECT_EQ(W().values.Din01_Exposure_Attack, 10);
    EXPECT_EQ(W().values.Din01_Exposure_Concrete_Corrosion, 4);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Exposure_Corrosion, 3);
    EXPECT_EQ(r.Din01_Exposure_Attack, 0);
    EXPECT_EQ(r.Din01_Exposure_Concrete_Corrosion, 0);
    // Switched off: the corrosion class 0, the other two as the record held them.
    r.Din01_Exposure_Attack = 5, r.Din01_Exposure_Concrete_Corrosion = 2;
    Faltwerk_BemeOps_To_Sheet(&r);
    W().Exposure_Switch[0] = 0;
    W().values.Din01_Exposure_Attack = 1;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Exposure_Corrosion, 0);
    EXPECT_EQ(r.Din01_Exposure_Attack, 5);
    EXPECT_EQ(r.Din01_Exposure_Concrete_Corrosion, 2);
}

TEST_F(SurfaceSheet, UserClassStrainsShownPositiveLibraryValuesUntouched) {
    const int user = Get_Concrete_Free_Index(1);
    ASSERT_GE(user, 0);
    Faltwerk_BemeOps r = Record();
    r.Din01_Concrete_Grade = user, r.Din01_Grade_From_Material = 0;
    r.Din01_Eps_C2 = -2.2, r.Din01_Eps_C2u = -3.4, r.Din01_Fck = 27;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_DOUBLE_EQ(W().values.Din01_Eps_C2, 2.2);
    EXPECT_DOUBLE_EQ(W().values.Din01_Eps_C2u, 3.4);
    W().values.Din01_Eps_C2 = 2.1;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_DOUBLE_EQ(r.Din01_Eps_C2, -2.1);
    EXPECT_DOUBLE_EQ(r.Din01_Eps_C2u, -3.4);
    EXPECT_DOUBLE_EQ(r.Din01_Fck, 27);
    // A library class: the sheet's user values do not reach the record.
    const int c30 = Class_Index("C30/37", 1);
    ASSERT_GE(c30, 0);
    r = Record();
    r.Din01_Concrete_Grade = c30, r.Din01_Grade_From_Material = 0;
    Check_Faltwerk_BemeOps(&r);
    const double fck = r.Din01_Fck, eps = r.Din01_Eps_C2;
    Faltwerk_BemeOps_To_Sheet(&r);
    W().values.Din01_Fck = 99, W().values.Din01_Eps_C2 = 9;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_DOUBLE_EQ(r.Din01_Fck, fck);
    EXPECT_DOUBLE_EQ(r.Din01_Eps_C2, eps);
    EXPECT_DOUBLE_EQ(fck, 30);
}

TEST_F(SurfaceSheet, StrutAngleSwitch) {
    Faltwerk_BemeOps r = Record();
    r.Din01_Strut_Angle = 0.05, r.Din01_Strut_Angle_Simplified = 1;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().Strut_Angle_Switch[0], 1);
    W().values.Din01_Strut_Angle = 40;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Strut_Angle, 0);
    EXPECT_EQ(r.Din01_Strut_Angle_Simplified, 1);
    Faltwerk_BemeOps_To_Sheet(&r);
    W().Strut_Angle_Switch[0] = 0;
    W().values.Din01_Strut_Angle = 40;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Strut_Angle, 40);
    EXPECT_EQ(r.Din01_Strut_Angle_Simplified, 0);
}

TEST_F(SurfaceSheet, FatigueTimeCrackOptionAndDeflectionSwitch) {
    Use(105, 2);
    Faltwerk_BemeOps r = Record();
    Faltwerk_BemeOps_To_Sheet(&r);
    const double times[][2] = {{27.95, 28}, {28.2, 28}, {27.85, 27}};
    for (const auto& t : times) {
        W().Fatigue_T0[0] = W().Fatigue_T0[1] = t[0];
        Sheet_To_Faltwerk_BemeOps(&r);
        EXPECT_EQ(r.Din01_Fatigue_T0, t[1]) << t[0];
        EXPECT_EQ(r.Ec2_Fatigue_T0, t[1]) << t[0];
    }
    const int options[][2] = {{1, 0}, {4, 1}, {7, 7}};
    for (const auto& o : options) {
        r.Din01_Crack_Option_A = o[0];
        r.Ec2_No_Deflection = o[0] == 1;
        Faltwerk_BemeOps_To_Sheet(&r);
        EXPECT_EQ(W().values.Din01_Crack_Option_A, o[1]);
        EXPECT_EQ(W().values.Ec2_No_Deflection, o[0] == 1 ? 0 : 1);
        Sheet_To_Faltwerk_BemeOps(&r);
        EXPECT_EQ(r.Din01_Crack_Option_A, o[0]);
        EXPECT_EQ(r.Ec2_No_Deflection, o[0] == 1 ? 1 : 0);
    }
}

TEST_F(SurfaceSheet, StressPairFromFactorOrStress) {
    const int c30 = Class_Index("C30/37", 1);
    ASSERT_GE(c30, 0);
    Faltwerk_BemeOps r = Record();
    r.Din01_Concrete_Grade = c30, r.Din01_Grade_From_Material = 0;
    r.Din01_Stress_By_Factor = 1, r.Din01_Concrete_Stress_Factor = 0.6;
    r.Din01_Steel_Stress_Factor = 0.8;
    Faltwerk_BemeOps_To_Sheet(&r);
    // -0.6 * 30 and 0.8 * f_yk.
    EXPECT_NEAR(W().values.Din01_Perm_Concrete_Stress, -18, 1e-9);
    EXPECT_NEAR(W().values.Din01_Perm_Steel_Stress, 0.8 * r.Din01_Fyk, 1e-9);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_NEAR(r.Din01_Perm_Concrete_Stress, -18, 1e-9);
    // By stress: the factors follow, -15 / -30.
    r.Din01_Stress_By_Factor = 0, r.Din01_Perm_Concrete_Stress = -15;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_NEAR(W().values.Din01_Concrete_Stress_Factor, 0.5, 1e-9);
    W().values.Din01_Perm_Concrete_Stress = -12;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_NEAR(r.Din01_Perm_Concrete_Stress, -12, 1e-9);
    EXPECT_NEAR(r.Din01_Concrete_Stress_Factor, 0.4, 1e-9);
}

TEST_F(SurfaceSheet, UserClassWithoutStrengthKeepsItsFactor) {
    const int user = Get_Concrete_Free_Index(1), steel = Get_Steel_Free_Index(1);
    Faltwerk_BemeOps r = Record();
    r.Din01_Concrete_Grade = user, r.Din01_Grade_From_Material = 0, r.Din01_Fck = 0;
    r.Din01_Steel_Grade = steel, r.Din01_Fyk = 0;
    r.Din01_Stress_By_Factor = 0, r.Din01_Concrete_Stress_Factor = 0.55;
    r.Din01_Steel_Stress_Factor = 0.75;
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_DOUBLE_EQ(W().values.Din01_Concrete_Stress_Factor, 0.55);
    EXPECT_DOUBLE_EQ(W().values.Din01_Steel_Stress_Factor, 0.75);
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_TRUE(std::isfinite(r.Din01_Concrete_Stress_Factor));
    EXPECT_DOUBLE_EQ(r.Din01_Concrete_Stress_Factor, 0.55);
    EXPECT_DOUBLE_EQ(r.Din01_Steel_Stress_Factor, 0.75);
}

TEST_F(SurfaceSheet, SelectiveGiveBackWritesOnlyTheMaskGroups) {
    Faltwerk_BemeOps r = Record();
    Faltwerk_BemeOps_To_Sheet(&r);
    W().values.Din01_Shear_Steel_Grade = 1;
    W().values.Din01_Steel_Grade = 1;
    W().values.Din01_Fck = 45;
    W().values.Axis_Distance_Neg_1 = 7;
    r.Transfer_Mask = 0x1 | 0x400 | 0x1000; // shear of DIN 1045-1 alone
    r.Din01_Crack_Width_Class = 5;
    const Faltwerk_BemeOps before = r;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Shear_Steel_Grade, 1);
    EXPECT_EQ(r.Din01_Steel_Grade, before.Din01_Steel_Grade);
    EXPECT_EQ(r.Axis_Distance_Neg_1, before.Axis_Distance_Neg_1);
    EXPECT_EQ(r.Din01_Crack_Width_Class, 5);
    // The crack group writes -1 into the crack-width class.
    r.Transfer_Mask = 0x1 | 0x4000;
    Sheet_To_Faltwerk_BemeOps(&r);
    EXPECT_EQ(r.Din01_Crack_Width_Class, -1);
}

TEST_F(SurfaceSheet, OlderApplicationsFillTheWorkingCopy) {
    const int applications[] = {3, 4, 13, 14};
    for (int app : applications) {
        SCOPED_TRACE(app);
        Use(104, 2);
        Faltwerk_BemeOps other = Record();
        other.Axis_Distance_Neg_1 = 6.5;
        Faltwerk_BemeOps_To_Sheet(&other);
        Use(app, 1);
        Faltwerk_BemeOps r = Record();
        r.Axis_Distance_Neg_1 = 2.5;
        Check_Faltwerk_BemeOps(&r);
        Faltwerk_BemeOps want = r;
        // No joints outside the plates and folded plates of level 2.
        want.Din01_Joint_Surface = want.Ec2_Joint_Surface = 0;
        want.Din01_Joint_Tension = want.Ec2_Joint_Tension = 0;
        Check_Faltwerk_BemeOps(&want);
        Faltwerk_BemeOps_To_Sheet(&r);
        EXPECT_DOUBLE_EQ(W().values.Axis_Distance_Neg_1, 2.5);
        Sheet_To_Faltwerk_BemeOps(&r);
        Expect_Same_Given_Fields(r, want);
    }
}

TEST_F(SurfaceSheet, NoPositionNoMaterial) {
    Faltwerk_BemeOps r = Record();
    Faltwerk_BemeOps_To_Sheet(&r);
    EXPECT_EQ(W().Material_Class, -1);
    EXPECT_EQ(W().Material_Available, 0);
    // Defaults: DIN 1045-1 restraint inside with 0.65 and 1.0.
    EXPECT_EQ(W().Crack_Preset[0], 1);
}

TEST_F(SurfaceSheet, FullMaskFollowsThePages) {
    EXPECT_EQ(Faltwerk_BemeOps_Full_Mask(23), 0x1C | 0x3C0 | 0xF800 | 0x400000 | 0x1000000 |
                                                   0x3E0000 | 0x800000 | 0x2000000 | 0x4000000);
    EXPECT_EQ(Faltwerk_BemeOps_Full_Mask(7), 0x1Cu | 0x3C0 | 0xF800 | 0x400000 | 0x1000000);
    EXPECT_EQ(Faltwerk_BemeOps_Full_Mask(1), 0x1Cu);
}

} // namespace
