// The working copy of the member design-option sheet: the take, the full and the selective
// give-back and the member's own representation rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/btnkwint2/tests/bemop_fixture.h"

namespace {

// Record sets the defaults itself, so the tests start from equal values. W refers to the single
// working copy behind Stab_BemeOps_Sheet_Copy: an assignment through it stands for an edit in the
// sheet, and the next give-back sees it.
class MemberSheet : public BemeOpsSheetTest {
  protected:
    static Stab_BemeOps Record() {
        Stab_BemeOps r;
        Set_Stab_BemeOps_Defaults(&r);
        return r;
    }
    static Stab_BemeOps_Sheet& W() {
        return *Stab_BemeOps_Sheet_Copy();
    }
};

// Every field the sheet writes (not the kind, the transverse factor, Ec2_Alpha, the reserved
// fields and the mask).
void Expect_Same_Given_Fields(const Stab_BemeOps& got, const Stab_BemeOps& want) {
// Expanded once per entry of STAB_BEMEOPS_FIELDS, so a field added there is compared without a
// change here. Entries of group 0 are skipped. The cast to double lets integer and floating fields
// share one check, and the tolerance absorbs rounding such as that of a share turned into percent
// and back.
#define X(type, name, value, group, group2)                                                        \
    if (group != 0 && std::string(#name) != "Member_Kind" &&                                       \
        std::string(#name) != "Transverse_Reinf_Factor" && std::string(#name) != "Ec2_Alpha") {    \
        EXPECT_NEAR(double(got.name), double(want.name), 1e-9) << #name;                           \
    }
    STAB_BEMEOPS_FIELDS
#undef X
}

// Takes the record by value, so the caller's own stays as it was. The values must survive a round
// trip unchanged, hence related fields are set to match each other.
Stab_BemeOps Varied(Stab_BemeOps r) {
    r.Axis_Distance_1 = 4.5, r.Axis_Distance_3 = 6;
    r.Base_Reinf_1 = 2.5;
    r.Max_Reinf_Ratio = 4;
    r.Din88_Full_Shear_Cover = 1;
    r.Din88_Crack_Method = 2;
    r.Din01_Flange_Reinf_Share = 0.25;
    r.Din01_Base_Shear_Reinf_Value = 2.5;
    r.Din01_Min_Shear_Reinf = 0;
    r.Din01_Fatigue_T0 = 35;
    r.Din01_Crack_Method = 4;
    r.Din01_Fire_Duration = 120, r.Din01_Aggregate = 1, r.Din01_Transient_Heat = 1;
    // All four side bits, 1 + 2 + 4 + 8. With the transient heat flag at 1 the give-back stores
    // every side, so a smaller value would not come back.
    r.Din01_Fire_Sides = 15;
    r.Ec2_Fire_Effective_Length = 3.5;
    r.Ec2_Exposure_Corrosion = 2;
    // The stress and the factor describe the same limit: 0.5 times the strength 20 of C20/25 gives
    // 10, negative as compression. Whichever of the two is derived from the other, both keep their
    // values.
    r.Ec2_Stress_By_Factor = 0, r.Ec2_Perm_Concrete_Stress = -10;
    r.Ec2_Concrete_Stress_Factor = 0.5; // of C20/25
    r.Din01_Joint_Tension = 1;
    return r;
}

TEST_F(MemberSheet, TakeAndFullGiveBackKeepRecords) {
    // application, member kind: the layouts where every layer the record holds is kept.
    const int cases[][2] = {{104, 1}, {104, 3}, {105, 1}, {105, 6}, {103, 3}, {220, 3},
                            {220, 1}, {114, 1}, {115, 2}};
    for (const auto& c : cases) {
        for (int varied = 0; varied < 2; ++varied) {
            SCOPED_TRACE(std::to_string(c[0]) + " kind " + std::to_string(c[1]) +
                         (varied ? " varied" : ""));
            Use(c[0], 2);
            Stab_BemeOps r = Record();
            if (varied) r = Varied(r);
            // Outside application 105 the layers 2 and 4 are cleared beforehand, since the
            // give-back may return them as 0 and the comparison would then fail on values the
            // layout does not hold.
            if (c[0] != 105) r.Axis_Distance_2 = r.Axis_Distance_4 = 0;
            if (c[0] != 105) r.Base_Reinf_2 = r.Base_Reinf_4 = 0;
            Check_Stab_BemeOps(&r, c[1]);
            // Copied after Check_Stab_BemeOps, so the expected values are those the record has
            // once that call has been through it.
            const Stab_BemeOps want = r;
            Stab_BemeOps_To_Sheet(&r, c[1]);
            // The target starts from other values than the source, so a field the give-back leaves
            // out shows up. In the varied pass the next line provides the difference, for instance
            // 9 against 4.5 in Axis_Distance_1.
            Stab_BemeOps target = Varied(Record());
            target.Axis_Distance_1 = 9, target.Din01_Fatigue_T0 = 3, target.Ec2_Fire_Sides = 2;
            // Mask 0 asks for the full give-back; the selective ones in the tests below set bit
            // 0x1 together with the bits of their groups.
            target.Transfer_Mask = 0;
            Sheet_To_Stab_BemeOps(&target, c[1]);
            Expect_Same_Given_Fields(target, want);
        }
    }
}

TEST_F(MemberSheet, SolidCircleInPlateKeepsOneLayer) {
    Stab_BemeOps r = Record();
    r.Axis_Distance_1 = 4, r.Axis_Distance_2 = 5, r.Axis_Distance_3 = 6, r.Axis_Distance_4 = 7;
    r.Reinforcement_Layout = 3;
    Stab_BemeOps_To_Sheet(&r, 4);
    // A selective give-back: 0x1 is set along with two group bits, and 0x4, which carries the
    // layout, is left out. Layers 2 to 4 must still go from 5, 6 and 7 to 0.
    r.Transfer_Mask = 0x1 | 0x2 | 0x8;
    Sheet_To_Stab_BemeOps(&r, 4);
    EXPECT_EQ(r.Axis_Distance_1, 4);
    EXPECT_EQ(r.Axis_Distance_2, 0);
    EXPECT_EQ(r.Axis_Distance_3, 0);
    EXPECT_EQ(r.Axis_Distance_4, 0);
    EXPECT_EQ(r.Reinforcement_Layout, 3); // bit 2 not given
    // The working copy is not taken again. Only the mask differs, and with 0x4 in it the layout 3
    // is replaced by 1.
    r.Transfer_Mask = 0x1 | 0x2 | 0x4;
    Sheet_To_Stab_BemeOps(&r, 4);
    EXPECT_EQ(r.Reinforcement_Layout, 1);
}

TEST_F(MemberSheet, WallBeamHasTwoLayers) {
    Use(103, 2);
    Stab_BemeOps r = Record();
    r.Axis_Distance_1 = 4, r.Axis_Distance_2 = 5, r.Axis_Distance_3 = 6, r.Axis_Distance_4 = 7;
    r.Base_Reinf_1 = 1, r.Base_Reinf_2 = 2, r.Base_Reinf_3 = 3, r.Base_Reinf_4 = 4;
    // Take and give-back use the same record, so the zeros expected in layers 2 and 4 prove that
    // these fields are written and not merely passed over.
    Stab_BemeOps_To_Sheet(&r, 1);
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Axis_Distance_1, 4);
    EXPECT_EQ(r.Axis_Distance_2, 0);
    EXPECT_EQ(r.Axis_Distance_3, 6);
    EXPECT_EQ(r.Axis_Distance_4, 0);
    EXPECT_EQ(r.Base_Reinf_1, 1);
    EXPECT_EQ(r.Base_Reinf_2, 0);
    EXPECT_EQ(r.Base_Reinf_3, 3);
    EXPECT_EQ(r.Base_Reinf_4, 0);
}

TEST_F(MemberSheet, HaunchOfFoldedPlateMember) {
    Use(105, 2);
    Stab_BemeOps r = Record();
    // The record keeps the start width and its change, the sheet a switch and the end width. An
    // end of 50 gives a change of 50 - 30 = 20, and the next take turns that back into switch 1
    // and end 50.
    r.Eff_Width_Start = 30, r.Eff_Width_Change = 0;
    Stab_BemeOps_To_Sheet(&r, 1);
    EXPECT_EQ(W().Haunch_Switch, 0);
    W().Haunch_Switch = 1, W().Eff_Width_End = 50;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_DOUBLE_EQ(r.Eff_Width_Start, 30);
    EXPECT_DOUBLE_EQ(r.Eff_Width_Change, 20);
    Stab_BemeOps_To_Sheet(&r, 1);
    EXPECT_EQ(W().Haunch_Switch, 1);
    EXPECT_DOUBLE_EQ(W().Eff_Width_End, 50);
    // Eff_Width_End still holds 50 here; the switch alone brings the change to 0.
    W().Haunch_Switch = 0;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_DOUBLE_EQ(r.Eff_Width_Change, 0);
}

TEST_F(MemberSheet, FlangeShareInPercentAndFireSides) {
    Stab_BemeOps r = Record();
    r.Din01_Flange_Reinf_Share = 0.25;
    Stab_BemeOps_To_Sheet(&r, 1);
    EXPECT_DOUBLE_EQ(W().values.Din01_Flange_Reinf_Share, 25);
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_DOUBLE_EQ(r.Din01_Flange_Reinf_Share, 0.25);
    // The transient switch off stores every side.
    r.Din01_Transient_Heat = 0, r.Din01_Fire_Sides = 5;
    Stab_BemeOps_To_Sheet(&r, 1);
    // The switch is the inverse of the record's flag: heat 0 shows as 1. The sides 5 = 1 + 4 set
    // the switches 0 and 2, and switching side 1 on adds 2, which makes 7.
    EXPECT_EQ(W().Transient_Switch[0], 1);
    EXPECT_EQ(W().Fire_Side_Switch[0][0], 1);
    EXPECT_EQ(W().Fire_Side_Switch[0][1], 0);
    EXPECT_EQ(W().Fire_Side_Switch[0][2], 1);
    W().Fire_Side_Switch[0][1] = 1;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din01_Fire_Sides, 7);
    EXPECT_EQ(r.Din01_Transient_Heat, 0);
    Stab_BemeOps_To_Sheet(&r, 1);
    // The side switches still stand for 7, yet the record receives 15.
    W().Transient_Switch[0] = 0;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din01_Transient_Heat, 1);
    EXPECT_EQ(r.Din01_Fire_Sides, 15);
}

TEST_F(MemberSheet, JointTensionTravelsWithCrackOrShearGroup) {
    Stab_BemeOps r = Record();
    Stab_BemeOps_To_Sheet(&r, 1);
    // Both fields are 1 in the sheet, so what reaches the record depends on the mask alone.
    W().values.Din01_Joint_Tension = 1, W().values.Ec2_Joint_Tension = 1;
    r.Transfer_Mask = 0x1 | 0x400 | 0x4000;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din01_Joint_Tension, 1);
    EXPECT_EQ(r.Ec2_Joint_Tension, 0);
    // Reset so that the next give-back, whose mask names only the EC2 bits, can be seen to leave
    // this field alone.
    r.Din01_Joint_Tension = 0;
    r.Transfer_Mask = 0x1 | 0x10000 | 0x40000;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Ec2_Joint_Tension, 1);
    EXPECT_EQ(r.Din01_Joint_Tension, 0);
    // The DIN 1045-1 shear group leaves the joint tension.
    r.Transfer_Mask = 0x1 | 0x400 | 0x1000;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din01_Joint_Tension, 0);
}

TEST_F(MemberSheet, RoundSectionsKeepOneBarDiameter) {
    Stab_BemeOps r = Record();
    r.Din01_Bar_Diameter_2 = 20, r.Din88_Precast = 1;
    Stab_BemeOps_To_Sheet(&r, 5);
    EXPECT_EQ(W().values.Din88_Precast, 0);
    Sheet_To_Stab_BemeOps(&r, 5);
    EXPECT_EQ(r.Din01_Bar_Diameter_1, 16);
    EXPECT_EQ(r.Din01_Bar_Diameter_2, 0);
    EXPECT_EQ(r.Din88_Bar_Diameter_4, 0);
    EXPECT_EQ(r.Din88_Precast, 0);
}

TEST_F(MemberSheet, StressPairAndUserClassWithoutStrength) {
    const int user = Get_Concrete_Free_Index(1);
    Stab_BemeOps r = Record();
    r.Din01_Concrete_Grade = user, r.Din01_Grade_From_Material = 0, r.Din01_Fck = 30;
    r.Din01_Stress_By_Factor = 1, r.Din01_Concrete_Stress_Factor = 0.6;
    Stab_BemeOps_To_Sheet(&r, 1);
    // Derived from the factor: 0.6 times the strength 30 gives 18, stored negative as compression.
    EXPECT_NEAR(W().values.Din01_Perm_Concrete_Stress, -18, 1e-9);
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_NEAR(r.Din01_Perm_Concrete_Stress, -18, 1e-9);
    // With strength 0 no factor can be derived from the stress, as that would divide by 0. The
    // given 0.45 has to pass through the take and the give-back.
    r.Din01_Fck = 0, r.Din01_Stress_By_Factor = 0, r.Din01_Concrete_Stress_Factor = 0.45;
    Stab_BemeOps_To_Sheet(&r, 1);
    EXPECT_DOUBLE_EQ(W().values.Din01_Concrete_Stress_Factor, 0.45);
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_DOUBLE_EQ(r.Din01_Concrete_Stress_Factor, 0.45);
}

TEST_F(MemberSheet, CrackMethodAndInverseMinimumShear) {
    Stab_BemeOps r = Record();
    r.Din88_Crack_Method = 2, r.Din01_Crack_Method = 4, r.Din01_Min_Shear_Reinf = 0;
    Stab_BemeOps_To_Sheet(&r, 1);
    // The sheet holds a plain on/off value for both crack methods. On the way back 1 becomes 2 for
    // DIN 1045 (88) and 4 for DIN 1045-1, so the codes must not be copied straight across.
    EXPECT_EQ(W().values.Din88_Crack_Method, 1);
    EXPECT_EQ(W().values.Din01_Crack_Method, 1);
    EXPECT_EQ(W().values.Din01_Min_Shear_Reinf, 1);
    // The minimum shear field is inverted in both directions: 0 in the record showed as 1, and 0
    // in the sheet returns as 1.
    W().values.Din01_Min_Shear_Reinf = 0;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din88_Crack_Method, 2);
    EXPECT_EQ(r.Din01_Crack_Method, 4);
    EXPECT_EQ(r.Din01_Min_Shear_Reinf, 1);
    EXPECT_EQ(r.Din01_Crack_Reserved, -1);
}

} // namespace
