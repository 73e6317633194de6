// The member design-option record: defaults, the check's rules, the copies and the page
// transfer, the BEAM_BEM block of every version and the record of the design-module input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/geometry/kwlinelist.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/ui.h"

namespace {

class StabBemeOps : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Use(104, 2);
    }
    void TearDown() override {
        Reset_Stab_BemeOps_Run();
        Set_Beam_BemeOps_Level(0);
        // The lines of a test go before the points the fixture deletes.
        Delete_All_Lines();
        for (Stab_BemeOps* r : made) Free_Stab_BemeOps(r);
        GeoTest::TearDown();
    }
    // A new run of the application at the option level.
    void Use(int application, int level) {
        Application(application);
        Reset_Stab_BemeOps_Run();
        Set_Beam_BemeOps_Level(level);
    }
    Stab_BemeOps* Make() {
        made.push_back(Make_Stab_BemeOps());
        return made.back();
    }
    std::vector<Stab_BemeOps*> made;
};

// DIN 1045-1: E_cm = (0.8 + 0.2 f_cm / 88) 9500 f_cm^(1/3), f_cm = f_ck + 8.
double Ecm_Din(double fck) {
    const double fcm = fck + 8;
    return (0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
}

std::string Block_Text(Stab_BemeOps* r, int number) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    Write_Stab_BemeOps(r, number, f);
    std::fclose(f);
    std::string s(buffer, size);
    free(buffer);
    return s;
}

std::string Record_Text(Stab_BemeOps* r, int kind, double a, double b, int reversed) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    Write_Stab_BemeOps_Record(f, r, kind, a, b, reversed);
    std::fclose(f);
    std::string s(buffer, size);
    free(buffer);
    return s;
}

Stab_BemeOps* Read_Text(const std::string& text, int* number = nullptr) {
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    int n = -99;
    Stab_BemeOps* r = Read_Stab_BemeOps(&n, f);
    std::fclose(f);
    if (number) *number = n;
    return r;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> l;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);)
        l.push_back(s);
    return l;
}

// Every field's name and value as text, for comparing records field by field.
std::vector<std::pair<std::string, std::string>> Fields(const Stab_BemeOps& r) {
    std::vector<std::pair<std::string, std::string>> v;
#define X(type, name, value, group, group2) v.emplace_back(#name, std::to_string(r.name));
    STAB_BEMEOPS_FIELDS
#undef X
    return v;
}

TEST_F(StabBemeOps, DefaultsFollowTheFirstApplicationOfTheRun) {
    Stab_BemeOps* plate = Make();
    EXPECT_EQ(plate->Din01_Fatigue_Range, 175);
    EXPECT_EQ(plate->Ec2_Fatigue_Range, 175);
    EXPECT_EQ(plate->Din01_Crack_Width, 0.3);
    EXPECT_EQ(plate->Ec2_Crack_Width_2, 0.3);
    // 0.6 * 20 and 0.8 * 500
    EXPECT_DOUBLE_EQ(plate->Din01_Perm_Concrete_Stress, -12);
    EXPECT_DOUBLE_EQ(plate->Din01_Perm_Steel_Stress, 400);
    EXPECT_DOUBLE_EQ(plate->Ec2_Perm_Concrete_Stress, -12);
    EXPECT_DOUBLE_EQ(plate->Ec2_Perm_Steel_Stress, 400);
    EXPECT_EQ(plate->Member_Kind, -1);
    EXPECT_EQ(plate->Din01_Crack_Reserved, -1);
    // The run's default record was made under 104: a later bridge record keeps its values.
    Application(114);
    EXPECT_EQ(Make()->Din01_Fatigue_Range, 175);
    Use(114, 2);
    Stab_BemeOps* bridge = Make();
    EXPECT_EQ(bridge->Din01_Fatigue_Range, 125);
    EXPECT_EQ(bridge->Ec2_Fatigue_Range, 125);
    EXPECT_EQ(bridge->Din01_Crack_Width, 0.2);
    EXPECT_EQ(bridge->Ec2_Crack_Width, 0.2);
    Application(104);
    EXPECT_EQ(Make()->Din01_Crack_Width, 0.2);
}

TEST_F(StabBemeOps, CheckRules) {
    struct Case {
        int application, level;
        void (*set)(Stab_BemeOps&);
        bool (*expect)(const Stab_BemeOps&);
        const char* what;
    };
    const Case cases[] = {
        {104, 1,
         [](Stab_BemeOps& r) {
             r.Din01_Creep_Shrinkage = r.Ec2_Creep_Shrinkage = r.Din01_Joint = r.Ec2_Joint = 1;
             r.Din01_No_Min_Reinf = r.Ec2_No_Min_Reinf = 1;
             r.Din88_Load_Crack_Rules = r.Din01_Load_Crack = r.Ec2_Load_Crack = 0;
         },
         [](const Stab_BemeOps& r) {
             return !r.Din01_Creep_Shrinkage && !r.Ec2_Creep_Shrinkage && !r.Din01_Joint &&
                    !r.Ec2_Joint && !r.Din01_No_Min_Reinf && !r.Ec2_No_Min_Reinf &&
                    r.Din88_Load_Crack_Rules == 1 && r.Din01_Load_Crack == 1 &&
                    r.Ec2_Load_Crack == 1;
         },
         "below level 2 creep, joints, no-minimum off, load-crack switches 1"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Din01_Creep_Shrinkage = r.Din01_Joint = 1;
             r.Din01_Load_Crack = 0;
         },
         [](const Stab_BemeOps& r) {
             return r.Din01_Creep_Shrinkage == 1 && r.Din01_Joint == 1 && r.Din01_Load_Crack == 0;
         },
         "level 2 plate T-beam keeps creep, joint and the load-crack switch"},
        {105, 2, [](Stab_BemeOps& r) { r.Din01_Joint = r.Ec2_Joint = 1; },
         [](const Stab_BemeOps& r) { return !r.Din01_Joint && !r.Ec2_Joint; },
         "folded plate: no composite joint"},
        // The fire design switches are the member's fire request: the check keeps them.
        {104, 2, [](Stab_BemeOps& r) { r.Din01_Fire_Design = 1, r.Ec2_Fire_Design = 0; },
         [](const Stab_BemeOps& r) { return r.Din01_Fire_Design == 1 && r.Ec2_Fire_Design == 0; },
         "fire request kept at level 2"},
        {104, 1, [](Stab_BemeOps& r) { r.Din01_Fire_Design = 0, r.Ec2_Fire_Design = 1; },
         [](const Stab_BemeOps& r) { return r.Din01_Fire_Design == 0 && r.Ec2_Fire_Design == 1; },
         "fire request kept at level 1"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Din01_Load_Crack = 1, r.Din01_First_Crack = 2, r.Din01_Kzt0 = 0.2;
             r.Ec2_Load_Crack = 1, r.Ec2_First_Crack = 1, r.Ec2_Kzt0 = 0.2, r.Ec2_Kzt = 0.8;
         },
         [](const Stab_BemeOps& r) { return r.Din01_Kzt0 == 0.65 && r.Ec2_Kzt0 == 0.8; },
         "k_zt0 raised with load crack on and first cracking 1 or 2"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Din01_Load_Crack = 1, r.Din01_First_Crack = 3, r.Din01_Kzt0 = 0.2;
             r.Ec2_Load_Crack = 0, r.Ec2_First_Crack = 1, r.Ec2_Kzt0 = 0.2;
         },
         [](const Stab_BemeOps& r) { return r.Din01_Kzt0 == 0.2 && r.Ec2_Kzt0 == 0.2; },
         "k_zt0 kept with first cracking off or load crack off"},
        {104, 2, [](Stab_BemeOps& r) { r.Din01_Shear_Reinf_Angle = r.Ec2_Shear_Reinf_Angle = 45; },
         [](const Stab_BemeOps& r) {
             return r.Din01_Shear_Reinf_Angle == 90 && r.Ec2_Shear_Reinf_Angle == 90;
         },
         "shear reinforcement angle 90 in the plate"},
        {220, 2, [](Stab_BemeOps& r) { r.Din01_Shear_Reinf_Angle = r.Ec2_Shear_Reinf_Angle = 45; },
         [](const Stab_BemeOps& r) {
             return r.Din01_Shear_Reinf_Angle == 45 && r.Ec2_Shear_Reinf_Angle == 45;
         },
         "the plane frame keeps its angle"},
        {104, 2, [](Stab_BemeOps& r) { r.Din01_Min_Reinf = 3, r.Ec2_Min_Reinf = 5; },
         [](const Stab_BemeOps& r) { return r.Din01_Min_Reinf == 2 && r.Ec2_Min_Reinf == 2; },
         "plate minimum reinforcement 2"},
        {105, 2, [](Stab_BemeOps& r) { r.Din01_Min_Reinf = 3; },
         [](const Stab_BemeOps& r) { return r.Din01_Min_Reinf == 3; },
         "folded plate keeps its minimum reinforcement kind"},
        {104, 2, [](Stab_BemeOps& r) { r.Din01_Cover_Compression = r.Ec2_Cover_Compression = 0; },
         [](const Stab_BemeOps& r) {
             return r.Din01_Cover_Compression == 3.0 && r.Ec2_Cover_Compression == 3.0;
         },
         "cover 0 becomes 3 at level 2"},
        {104, 1, [](Stab_BemeOps& r) { r.Din01_Cover_Compression = 0; },
         [](const Stab_BemeOps& r) { return r.Din01_Cover_Compression == 0; },
         "cover 0 stays below level 2"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Din01_Concrete_Grade = 10, r.Din01_Fck = 1, r.Din01_Ecm = 1, r.Din01_Fctm = 1;
             r.Din01_Fyk = r.Din01_Shear_Fyk = 1, r.Din01_Es = r.Din01_Shear_Es = 1;
         },
         [](const Stab_BemeOps& r) {
             return r.Din01_Fck == 30 && std::fabs(r.Din01_Ecm - Ecm_Din(30)) < 0.05 &&
                    std::fabs(r.Din01_Fctm - 0.3 * std::pow(30.0, 2.0 / 3)) < 0.005 &&
                    r.Din01_Fyk == 500 && r.Din01_Shear_Fyk == 500 && r.Din01_Es > 1 &&
                    r.Din01_Shear_Es == r.Din01_Es;
         },
         "DIN 1045-1 library class C30/37 and steel B500 give their values, the shear steel too"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Ec2_Concrete_Grade = 7, r.Ec2_Alpha = 0.85, r.Ec2_Fck = 1, r.Ec2_Ecm = 1;
             r.Ec2_Steel_Grade = 1, r.Ec2_Fyk = 1;
         },
         [](const Stab_BemeOps& r) {
             return r.Ec2_Alpha == 0 && r.Ec2_Fck == 16 &&
                    std::fabs(r.Ec2_Ecm - 22000 * std::pow(2.4, 0.3)) < 0.5 && r.Ec2_Fyk == 420;
         },
         "EC 2: alpha 0, library class C16/20 and steel BSt 420"},
        {104, 2,
         [](Stab_BemeOps& r) {
             r.Din01_Concrete_Grade = 34, r.Din01_Fck = 33, r.Din01_Ecm = 31000;
             r.Din01_Steel_Grade = 4, r.Din01_Fyk = 555, r.Din01_Shear_Fyk = 444;
         },
         [](const Stab_BemeOps& r) {
             return r.Din01_Fck == 33 && r.Din01_Ecm == 31000 && r.Din01_Fyk == 555 &&
                    r.Din01_Shear_Fyk == 444;
         },
         "user class and user steel keep their values"},
    };
    for (const Case& c : cases) {
        Use(c.application, c.level);
        Stab_BemeOps* r = Make();
        c.set(*r);
        EXPECT_EQ(Check_Stab_BemeOps(r, -1), 0);
        EXPECT_TRUE(c.expect(*r)) << c.what;
    }
}

// The member's lightweight class clamps the density it takes from the material to 800 .. 2000.
TEST_F(StabBemeOps, LightweightClassFromTheMaterialClampsTheDensity) {
    Use(104, 2);
    // Find a lightweight class of DIN 1045-1 in the class list.
    int light = -1;
    for (int i = 0; i < 60 && light < 0; ++i) {
        int state = -1;
        double e = 0, nu = 0, t = 0;
        Get_Concrete_Grade_Data_For_Norm(1, i, 1500, &state, &e, &nu, &t);
        if (state == 1) light = i;
    }
    ASSERT_GE(light, 0) << "no lightweight class in the list";
    Model_Line* l = New_Line();
    l->beam = New_Beam_Material();
    l->beam->material = light;
    for (auto [density, expected] : {std::pair{3000.0, 2000.0}, {500.0, 800.0}, {1500.0, 1500.0}}) {
        l->beam->density = density;
        l->member_options = Make();
        l->member_options->Din01_Grade_From_Material = 1;
        Check_Stab_BemeOps(l->member_options, 1);
        EXPECT_EQ(l->member_options->Din01_Concrete_Grade, light);
        EXPECT_DOUBLE_EQ(l->member_options->Din01_Density, expected) << density;
    }
    l->member_options = nullptr;
}

// The permissible concrete stress and its factor with a user class from the material: f_ck 30
// gives the factor -12 / -30 = 0.4; f_ck 0 keeps the old factor instead of dividing by zero.
TEST_F(StabBemeOps, StressFactorOfAUserClass) {
    Use(104, 2);
    const int user = Get_Concrete_Free_Index(1);
    ASSERT_GE(user, 0);
    Model_Line* l = New_Line();
    l->beam = New_Beam_Material();
    l->beam->material = user;
    for (auto [fck, factor] : {std::pair{30.0, 0.4}, {0.0, 0.6}}) {
        Stab_BemeOps* r = Make();
        l->member_options = r;
        r->Din01_Grade_From_Material = 1, r->Din01_Stress_By_Factor = 0;
        r->Din01_Fck = fck, r->Din01_Perm_Concrete_Stress = -12;
        Check_Stab_BemeOps(r, 1);
        EXPECT_DOUBLE_EQ(r->Din01_Concrete_Stress_Factor, factor) << fck;
        EXPECT_TRUE(std::isfinite(r->Din01_Concrete_Stress_Factor));
        EXPECT_EQ(r->Din01_Perm_Concrete_Stress, -12);
        // By factor: 0.5 x -30.
        r->Din01_Stress_By_Factor = 1, r->Din01_Concrete_Stress_Factor = 0.5;
        Check_Stab_BemeOps(r, 1);
        EXPECT_DOUBLE_EQ(r->Din01_Perm_Concrete_Stress, -0.5 * fck);
    }
    l->member_options = nullptr;
}

// A shear-steel grade past "same as longitudinal" becomes 2 outside the wide frame section.
TEST_F(StabBemeOps, ShearSteelGradesAreLimited) {
    Use(104, 1);
    const int same = Get_Shear_Steel_Same_Index(1, 0);
    ASSERT_GT(same, 0);
    Stab_BemeOps* r = Make();
    r->Din01_Shear_Steel_Grade = same + 1, r->Ec2_Shear_Steel_Grade = same;
    Check_Stab_BemeOps(r, 1);
    EXPECT_EQ(r->Din01_Shear_Steel_Grade, 2);
    EXPECT_EQ(r->Ec2_Shear_Steel_Grade, same);
    Use(220, 2);
    r->Din01_Shear_Steel_Grade = same + 1;
    Check_Stab_BemeOps(r, 3);
    EXPECT_EQ(r->Din01_Shear_Steel_Grade, same + 1);
}

TEST_F(StabBemeOps, GroupCopies) {
    Stab_BemeOps* source = Make();
    Stab_BemeOps* target = Make();
    source->Din88_Concrete_Grade = 5, source->Din88_Steel_Grade = 3;
    source->Din88_Shear_Steel_Grade = 1, source->Din88_Min_Reinf_Member = 2;
    source->Din88_Shear_Design = 0, source->Design_Member = 0, source->Axis_Distance_1 = 9;
    source->Reserved_Int_3 = 7, source->Reserved_Real_5 = 7.5;
    target->Reserved_Int_3 = 4, target->Reserved_Real_5 = 4.5, target->Transfer_Mask = 0x8;
    source->Transfer_Mask = 0x40;
    const Stab_BemeOps before = *target;
    Copy_Stab_BemeOps(source, target, 1);
    EXPECT_EQ(target->Transfer_Mask, 0);
    EXPECT_EQ(source->Transfer_Mask, 0x40);
    const auto a = Fields(before), b = Fields(*target);
    std::vector<std::string> changed;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) changed.push_back(a[i].first);
    EXPECT_EQ(changed, (std::vector<std::string>{"Din88_Concrete_Grade", "Din88_Steel_Grade",
                                                  "Din88_Shear_Steel_Grade",
                                                  "Din88_Min_Reinf_Member", "Transfer_Mask"}));
    // Joint tension travels with both of its groups.
    for (int mask : {0x1000, 0x4000}) {
        Stab_BemeOps* t = Make();
        source->Din01_Joint_Tension = 1;
        source->Transfer_Mask = mask;
        Copy_Stab_BemeOps(source, t, 1);
        EXPECT_EQ(t->Din01_Joint_Tension, 1) << mask;
    }
    source->Transfer_Mask = 0x2000;
    Stab_BemeOps* t = Make();
    Copy_Stab_BemeOps(source, t, 1);
    EXPECT_EQ(t->Din01_Joint_Tension, 0);
    // The shear steel goes with the shear group.
    source->Din01_Shear_Steel_Grade = 3, source->Din01_Shear_Fyk = 420;
    source->Transfer_Mask = 0x800;
    Copy_Stab_BemeOps(source, t, 1);
    EXPECT_EQ(t->Din01_Shear_Steel_Grade, 2);
    EXPECT_EQ(t->Din01_Shear_Fyk, 500);
    source->Transfer_Mask = 0x1000;
    Copy_Stab_BemeOps(source, t, 1);
    EXPECT_EQ(t->Din01_Shear_Steel_Grade, 3);
    EXPECT_EQ(t->Din01_Shear_Fyk, 420);
    // A whole copy resets the reserved fields to their defaults.
    Copy_Stab_BemeOps(source, target, 0);
    EXPECT_EQ(source->Transfer_Mask, 0);
    EXPECT_EQ(target->Reserved_Int_3, 0);
    EXPECT_EQ(target->Reserved_Real_5, 0);
    EXPECT_EQ(target->Axis_Distance_1, 9);
    EXPECT_EQ(target->Design_Member, 0);
    // Duplicate: made when none, released with a null source.
    Stab_BemeOps* d = Duplicate_Stab_BemeOps(source, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Axis_Distance_1, 9);
    EXPECT_EQ(Duplicate_Stab_BemeOps(nullptr, d), nullptr);
}

TEST_F(StabBemeOps, ParameterTransferCarriesTheJointTension) {
    Stab_BemeOps* w = Stab_BemeOps_Working_Copy();
    *w = Stab_BemeOps{};
    w->Din01_Joint_Tension = 1, w->Ec2_Joint_Tension = 0;
    w->Din01_Crack_Width = 0.15, w->Din01_Fck = 35, w->Din01_Min_Reinf = 3;
    EXPECT_EQ(Transfer_Params_Stab_BemeOps(1, 4, 1), 1);
    EXPECT_EQ(w->Ec2_Joint_Tension, 1);
    EXPECT_EQ(w->Ec2_Crack_Width, 0.15);
    EXPECT_EQ(w->Ec2_Fck, 20); // material data stays
    EXPECT_EQ(w->Ec2_Min_Reinf, 1);
    w->Ec2_Joint_Tension = 0, w->Din01_Joint_Tension = 1;
    EXPECT_EQ(Transfer_Params_Stab_BemeOps(4, 1, 1), 1);
    EXPECT_EQ(w->Din01_Joint_Tension, 0);
    EXPECT_EQ(Transfer_Params_Stab_BemeOps(0, 1, 1), 0);
    EXPECT_EQ(Transfer_Params_Stab_BemeOps(4, 4, 1), 1);
}

// The material of the DIN 1045-1 page onto the EC 2 page: the grades and values, the shear steel
// taking the longitudinal steel's values, alpha left behind.
TEST_F(StabBemeOps, MaterialTransfer) {
    Stab_BemeOps* w = Stab_BemeOps_Working_Copy();
    *w = Stab_BemeOps{};
    w->Din01_Concrete_Grade = 11, w->Din01_Fck = 35, w->Din01_Fyk = 420, w->Din01_Es = 195000;
    w->Din01_Alpha = 0.7, w->Din01_Shear_Fyk = 300, w->Din01_Density = 1800;
    EXPECT_EQ(Transfer_Material_Stab_BemeOps(1, 4), 1);
    EXPECT_EQ(w->Ec2_Concrete_Grade, 11);
    EXPECT_EQ(w->Ec2_Fck, 35);
    EXPECT_EQ(w->Ec2_Density, 1800);
    EXPECT_EQ(w->Ec2_Fyk, 420);
    EXPECT_EQ(w->Ec2_Shear_Fyk, 420);
    EXPECT_EQ(w->Ec2_Shear_Es, 195000);
    EXPECT_EQ(w->Ec2_Alpha, 0);
    EXPECT_EQ(Transfer_Material_Stab_BemeOps(1, 2), 0);
    EXPECT_EQ(Transfer_Material_Stab_BemeOps(4, 4), 1);
}

// A record with a distinct value in every field that the check leaves alone.
Stab_BemeOps Distinct_Record() {
    Stab_BemeOps r;
    int k = 0;
#define X(type, name, value, group, group2)                                                 \
    ++k;                                                                                       \
    r.name = type(k % 5 + 1) + (sizeof(type) == 8 ? 0.25 * k : 0);
    STAB_BEMEOPS_FIELDS
#undef X
    r.Din01_Alpha = 0.7, r.Ec2_Alpha = 0;
    // The reader's rules for these two: a layout up to 3, the crack field -1.
    r.Reinforcement_Layout = 2, r.Din01_Crack_Reserved = -1;
    r.Transfer_Mask = 0x40;
    return r;
}

TEST_F(StabBemeOps, Version58BlockRoundTrips) {
    Stab_BemeOps* r = Make();
    *r = Distinct_Record();
    const std::string text = Block_Text(r, 17);
    const Stab_BemeOps expected = *r; // as the writer's check left it
    // 130 integers and 155 reals after the first line.
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[0], "17 58");
    int ints = 0, reals = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        for (const std::string& w : Words(lines[i]))
            (w.find('.') == std::string::npos ? ints : reals)++;
    EXPECT_EQ(ints, 130);
    EXPECT_EQ(reals, 155);
    int number = 0;
    Stab_BemeOps* back = Read_Text(text, &number);
    ASSERT_NE(back, nullptr);
    made.push_back(back);
    EXPECT_EQ(number, 17);
    const Stab_BemeOps defaults = *Make();
    const std::vector<std::string> not_stored = {
        "Member_Kind", "Din01_Deflection_Check", "Ec2_Deflection_Check",
        "Din01_Min_Moment_At_Face", "Din01_Min_Moment_End_Support", "Din01_Max_Compression_Zone",
        "Ec2_Min_Moment_At_Face", "Ec2_Min_Moment_End_Support", "Ec2_Max_Compression_Zone",
        "Din01_Staggered_Stirrups", "Din01_Loads_Near_Support", "Din01_Cut_Cover_Line",
        "Ec2_Staggered_Stirrups", "Ec2_Loads_Near_Support", "Ec2_Cut_Cover_Line",
        "Din01_Slenderness_Mode", "Ec2_Slenderness_Mode", "Din01_Flange_Reinf_Share",
        "Din01_Joint_Position", "Ec2_Flange_Reinf_Share", "Ec2_Joint_Position",
        "Din01_Span_Ratio", "Din01_Slenderness_Limit", "Ec2_Span_Ratio", "Ec2_Slenderness_Limit",
        "Din01_Live_Load_Lower", "Din01_Live_Load_Upper", "Din01_Creep_Load_Share",
        "Ec2_Live_Load_Lower", "Ec2_Live_Load_Upper", "Ec2_Creep_Load_Share"};
    const auto e = Fields(expected), b = Fields(*back), d = Fields(defaults);
    for (size_t i = 0; i < e.size(); ++i) {
        const bool unstored =
            std::find(not_stored.begin(), not_stored.end(), e[i].first) != not_stored.end();
        EXPECT_EQ(b[i].second, unstored ? d[i].second : e[i].second) << e[i].first;
    }
    EXPECT_EQ(back->Member_Kind, -1);
    EXPECT_EQ(back->Transfer_Mask, 0x40);
    // The last of the three maximum reinforcement ratios wins.
    std::vector<std::string> l34 = Words(lines[33]);
    ASSERT_EQ(l34.size(), 5u);
    l34[2] = "6.500000";
    std::string edited;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 33)
            for (const std::string& w : l34)
                edited += w + " ";
        else
            edited += lines[i];
        edited += "\n";
    }
    Stab_BemeOps* last = Read_Text(edited);
    ASSERT_NE(last, nullptr);
    made.push_back(last);
    EXPECT_EQ(last->Max_Reinf_Ratio, 6.5);
}

TEST_F(StabBemeOps, RefusedAndEmptyBlocks) {
    EXPECT_EQ(Read_Text("3 59\n1 2 3\n"), nullptr);
    EXPECT_EQ(Read_Text("3\n"), nullptr);
    // A short block and a mask beyond 32 bits.
    Stab_BemeOps* r = Make();
    const std::string text = Block_Text(r, 4);
    EXPECT_EQ(Read_Text(text.substr(0, text.size() / 2)), nullptr);
    const size_t mask_at = text.find("\n0\n", text.find("\n", 0) + 1);
    ASSERT_NE(mask_at, std::string::npos);
    std::string wide = text;
    wide.replace(mask_at, 3, "\n4294967296\n");
    EXPECT_EQ(Read_Text(wide), nullptr);
    int number = 0;
    Stab_BemeOps* d = Read_Text("9 -1\n", &number);
    ASSERT_NE(d, nullptr);
    made.push_back(d);
    EXPECT_EQ(number, 9);
    EXPECT_EQ(d->Din01_Fatigue_Range, 175);
    EXPECT_EQ(d->Axis_Distance_1, 5);
}

// A version-3 block written by hand: 31 integers (lines 2 and 3, the first three of line 4)
// and 45 reals; everything later keeps its default.
TEST_F(StabBemeOps, Version3Block) {
    const std::string text =
        "5 3\n"
        "1 2 0 3 2 2 1 1 0 1 0 1 0 1 1\n"
        "1 0 6 2 2 1 1 0 1 1 1 0 0\n"
        "1 2 14\n"
        "4.5 4.0 3.5 3.0 0.25 80.0 1.0 2.0 3.0 4.0 -20.0\n"
        "0 0 0 0 12 12 14 14 0.2 150\n"
        "2100 160 -11 380 0.25 10 12 14 20\n"
        "30 0.85 -2 -3.5 2 500 525 25 200000 500 525 25 200000\n"
        "0.5 0.4\n";
    int number = 0;
    Stab_BemeOps* r = Read_Text(text, &number);
    ASSERT_NE(r, nullptr);
    made.push_back(r);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(r->Reinforcement_Layout, 2);
    EXPECT_EQ(r->Din01_Concrete_Grade, 6);
    EXPECT_EQ(r->Din01_Crack_Reserved, -1);
    EXPECT_EQ(r->Din88_First_Crack, 1);
    EXPECT_EQ(r->Din01_First_Crack, 2);
    EXPECT_EQ(r->Din01_Fatigue_T0, 14);
    EXPECT_EQ(r->Axis_Distance_1, 4.5);
    EXPECT_EQ(r->Eff_Width_Start, 80);
    EXPECT_EQ(r->Eff_Width_Change, -20);
    EXPECT_EQ(r->Din88_Stress_Range, 150);
    EXPECT_EQ(r->Din01_Density, 2100);
    EXPECT_EQ(r->Din01_Bar_Diameter_4, 20);
    // Grade 6 is the library class C12/15: the check takes its f_ck (in place of the 30 read)
    // and E_cm = (0.8 + 0.2 f_cm / 88) 9500 f_cm^(1/3) with f_cm = 20.
    EXPECT_EQ(r->Din01_Fck, 12);
    EXPECT_NEAR(r->Din01_Ecm, Ecm_Din(12), 0.05);
    EXPECT_NEAR(r->Din01_Ecm, 21801.7, 0.05);
    EXPECT_EQ(r->Din88_Crack_Age_K, 0.5);
    EXPECT_EQ(r->Din01_Kzt, 0.4);
    // Later values: defaults.
    EXPECT_EQ(r->Din01_Strut_Angle, 0);
    EXPECT_EQ(r->Max_Reinf_Ratio, 8);
    EXPECT_EQ(r->Din01_Avoid_Shear_Reinf, 0);
    EXPECT_EQ(r->Transfer_Mask, 0);
    EXPECT_EQ(r->Ec2_Concrete_Grade, 8);
    EXPECT_EQ(r->Din01_Joint_Tension, 1);
}

// A version-13 block written by hand: lines 2 to 6 (55 integers), the mask, and the reals of
// lines 24 to 31 that exist in version 13 (76 values; no Base_Stirrup_Reinf, the second copy of
// Max_Reinf_Ratio wins); everything later keeps its default. The wall's check then applies: the
// DIN 1045-1 user class and user steel keep the values read, the EC 2 library class C30/37 and
// steel BSt 220 give the library values.
TEST_F(StabBemeOps, Version13Block) {
    Use(103, 2);
    const std::string text =
        "7 13\n"
        "1 3 1 2 1 0 1 0 2 2 1 0 1 1 0\n"
        "2 1 34 4 1 1 3 1 1 0 1 -1 1\n"
        "2 1 7 1 0 1 2 1 0\n"
        "10 0 1 1 2 0 1 1 0 1\n"
        "2 9 1 0 1 3 0 1\n"
        "2052\n"
        "4.5 4.0 3.5 3.0 0.25 80.0 1.0 2.0 3.0 4.0 -20.0\n"
        "10 8 6 12 14 16 18 20 0.25 180\n"
        "2300 160 -11 380 0.25 10 12 14 16\n"
        "33 0.8 -2.1 -3.4 1.9 510 540 30 195000 490 520 28 198000\n"
        "0.6 0.45 40 6 31500 60\n"
        "2400 170 -13 390 0.15 8 10 12 25\n"
        "28 0.9 -2.2 -3.3 1.8 450 480 22 190000 460 470 21 191000\n"
        "0.55 35 5 30000 70\n"
        "8 58\n";
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    int number = 0;
    Stab_BemeOps* r = Read_Stab_BemeOps(&number, f);
    ASSERT_NE(r, nullptr);
    made.push_back(r);
    // The block ended where the next one begins.
    int next = 0, version = 0;
    EXPECT_EQ(std::fscanf(f, "%d %d", &next, &version), 2);
    EXPECT_EQ(next, 8);
    std::fclose(f);
    EXPECT_EQ(number, 7);
    // Line 2.
    EXPECT_EQ(r->Reinforcement_Layout, 3);
    EXPECT_EQ(r->Din88_Concrete_Grade, 2);
    EXPECT_EQ(r->Din88_Full_Shear_Cover, 2);
    EXPECT_EQ(r->Din88_Shear_K, 2);
    EXPECT_EQ(r->Din88_Fatigue_Check, 0);
    // Line 3.
    EXPECT_EQ(r->Din88_Crack_Environment, 2);
    EXPECT_EQ(r->Din01_Concrete_Grade, 34);
    EXPECT_EQ(r->Din01_Steel_Grade, 4);
    EXPECT_EQ(r->Din01_Shear_Steel_Grade, 1);
    EXPECT_EQ(r->Din01_Min_Reinf, 3);
    EXPECT_EQ(r->Din01_Crack_Reserved, -1);
    EXPECT_EQ(r->Din01_Poor_Bond, 1);
    // Line 4 (the composite joint is switched off by the wall's check).
    EXPECT_EQ(r->Din88_First_Crack, 2);
    EXPECT_EQ(r->Din01_Fatigue_T0, 7);
    EXPECT_EQ(r->Din01_Avoid_Shear_Reinf, 1);
    EXPECT_EQ(r->Din01_Joint, 0);
    EXPECT_EQ(r->Din01_Joint_Surface, 2);
    EXPECT_EQ(r->Din01_Restraint_Outside, 1);
    // Lines 5 and 6: the EC 2 block, new in version 13.
    EXPECT_EQ(r->Ec2_Concrete_Grade, 10);
    EXPECT_EQ(r->Ec2_Steel_Grade, 0);
    EXPECT_EQ(r->Ec2_Min_Reinf, 2);
    EXPECT_EQ(r->Ec2_Poor_Bond, 1);
    EXPECT_EQ(r->Ec2_First_Crack, 2);
    EXPECT_EQ(r->Ec2_Fatigue_T0, 9);
    EXPECT_EQ(r->Ec2_Joint_Surface, 3);
    EXPECT_EQ(r->Ec2_Stress_By_Factor, 1);
    EXPECT_EQ(r->Transfer_Mask, 2052);
    // Line 24 without the stirrup reinforcement, the width change last.
    EXPECT_EQ(r->Axis_Distance_4, 3.0);
    EXPECT_EQ(r->Eff_Width_Start, 80);
    EXPECT_EQ(r->Base_Reinf_4, 4.0);
    EXPECT_EQ(r->Base_Stirrup_Reinf, 0);
    EXPECT_EQ(r->Eff_Width_Change, -20);
    EXPECT_EQ(r->Spiral_Sk, 12);
    EXPECT_EQ(r->Din88_Stress_Range, 180);
    EXPECT_EQ(r->Din01_Density, 2300);
    EXPECT_EQ(r->Din01_Perm_Concrete_Stress, -11);
    EXPECT_EQ(r->Din01_Bar_Diameter_4, 16);
    // The user class and steel of DIN 1045-1 keep what was read.
    EXPECT_EQ(r->Din01_Fck, 33);
    EXPECT_EQ(r->Din01_Alpha, 0.8);
    EXPECT_EQ(r->Din01_N_Exponent, 1.9);
    EXPECT_EQ(r->Din01_Fyk, 510);
    EXPECT_EQ(r->Din01_Es, 195000);
    EXPECT_EQ(r->Din01_Shear_Fyk, 490);
    EXPECT_EQ(r->Din01_Shear_Es, 198000);
    EXPECT_EQ(r->Din01_Ecm, 31500);
    EXPECT_EQ(r->Din88_Crack_Age_K, 0.6);
    EXPECT_EQ(r->Din01_Strut_Angle, 40);
    EXPECT_EQ(r->Din01_Shear_Reinf_Angle, 90) << "60 read, 90 outside the plane frame";
    EXPECT_EQ(r->Ec2_Density, 2400);
    EXPECT_EQ(r->Ec2_Crack_Width, 0.15);
    EXPECT_EQ(r->Ec2_Bar_Diameter_4, 25);
    EXPECT_EQ(r->Ec2_Kzt, 0.55);
    EXPECT_EQ(r->Ec2_Strut_Angle, 35);
    EXPECT_EQ(r->Max_Reinf_Ratio, 5) << "the second copy wins";
    // EC 2: C30/37 and BSt 220 from the library; alpha 0.
    EXPECT_EQ(r->Ec2_Alpha, 0);
    EXPECT_EQ(r->Ec2_Fck, 30);
    EXPECT_NEAR(r->Ec2_Ecm, 22000 * std::pow(3.8, 0.3), 0.5);
    EXPECT_NEAR(r->Ec2_Fctm, 0.3 * std::pow(30.0, 2.0 / 3), 0.005);
    EXPECT_EQ(r->Ec2_Fyk, 220);
    EXPECT_EQ(r->Ec2_Shear_Fyk, 220);
    EXPECT_EQ(r->Ec2_Shear_Es, r->Ec2_Es);
    EXPECT_EQ(r->Ec2_Shear_Reinf_Angle, 90);
    // Before version 56 the tension across the joint is on.
    EXPECT_EQ(r->Din01_Joint_Tension, 1);
    EXPECT_EQ(r->Ec2_Joint_Tension, 1);
    // Not in version 13: defaults.
    EXPECT_EQ(r->Din01_Kzt0, 1);
    EXPECT_EQ(r->Din01_Cover_Compression, 3);
    EXPECT_EQ(r->Din01_Fctm, 0);
    EXPECT_EQ(r->Din01_Lever_Arm_Choice, 0);
}

// Version 52 holds some values in a form that is skipped word by word; the defaults stay.
TEST_F(StabBemeOps, Version52BlockSkipsItsUnreadableWords) {
    Stab_BemeOps* r = Make();
    r->Din01_Steel_Grade = 4;
    r->Din01_Kzt0 = 0.9;
    r->Reserved_Real_4 = 3;
    std::vector<std::string> lines = Lines(Block_Text(r, 2));
    lines[0] = "2 52";
    // line, word positions (0-based) of the skipped values
    const std::vector<std::pair<int, std::vector<int>>> skipped = {
        {6, {0, 1, 2, 3, 4, 5, 6, 7}}, {7, {0, 1, 2, 3, 4}}, {8, {3}}, {10, {4, 5}},
        {31, {0, 1, 2, 3, 4}}, {32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {33, {0, 1, 2, 3, 4}}, {34, {2}}, {35, {2, 5}}, {38, {2}}, {39, {2}}};
    for (const auto& [line, at] : skipped) {
        std::vector<std::string> w = Words(lines[size_t(line)]);
        for (int k : at)
            w[size_t(k)] = "#x" + std::to_string(k);
        std::string s;
        for (const std::string& x : w)
            s += x + " ";
        lines[size_t(line)] = s;
    }
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    Stab_BemeOps* back = Read_Text(text);
    ASSERT_NE(back, nullptr);
    made.push_back(back);
    EXPECT_EQ(back->Din01_Steel_Grade, 4);
    EXPECT_EQ(back->Din01_Kzt0, 1);
    EXPECT_EQ(back->Reserved_Real_4, 0);
    EXPECT_EQ(back->Max_Reinf_Ratio, 8);
    EXPECT_EQ(back->Din01_Joint_Tension, 1);
    EXPECT_EQ(back->Ec2_Cover_Compression, 3);
}

// An old folded-plate block with start width 0 asks once: yes gives 100 and change 0.
TEST_F(StabBemeOps, Version57FoldedPlateWidthQuestion) {
    for (int yes : {1, 0}) {
        Use(105, 2);
        Stab_BemeOps* r = Make();
        std::string text = Block_Text(r, 3);
        text.replace(0, text.find('\n'), "3 57");
        plat::Message_Push_Answer(-1);
        plat::Message_Push_Answer(yes);
        const int boxes = plat::Message_Count();
        Stab_BemeOps* a = Read_Text(text);
        Stab_BemeOps* b = Read_Text(text);
        ASSERT_TRUE(a && b);
        made.push_back(a), made.push_back(b);
        EXPECT_EQ(plat::Message_Count(), boxes + 1);
        EXPECT_EQ(a->Eff_Width_Start, yes ? 100 : 0);
        EXPECT_EQ(a->Eff_Width_Change, 0);
        EXPECT_EQ(b->Eff_Width_Start, yes ? 100 : 0);
    }
    // The plate is not asked.
    Use(104, 2);
    std::string text = Block_Text(Make(), 3);
    text.replace(0, text.find('\n'), "3 57");
    const int boxes = plat::Message_Count();
    Stab_BemeOps* p = Read_Text(text);
    ASSERT_NE(p, nullptr);
    made.push_back(p);
    EXPECT_EQ(plat::Message_Count(), boxes);
    EXPECT_EQ(p->Eff_Width_Start, 0);
}

TEST_F(StabBemeOps, DesignRecordBelowLevel2) {
    Use(104, 1);
    Stab_BemeOps* r = Make();
    r->Din01_Joint = 0, r->Din01_Joint_Surface = 3, r->Din01_Shear_Reinf_Angle = 60;
    const std::string text = Record_Text(r, 1, 120, 120, 0);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "   34 49");
    std::vector<std::string> ints, reals;
    for (size_t i = 1; i < 3; ++i)
        for (const std::string& w : Words(lines[i]))
            ints.push_back(w);
    for (size_t i = 3; i < lines.size(); ++i)
        for (const std::string& w : Words(lines[i]))
            reals.push_back(w);
    ASSERT_EQ(ints.size(), 34u);
    ASSERT_EQ(reals.size(), 49u);
    EXPECT_EQ(ints[32], "0");
    EXPECT_EQ(ints[33], "3");
    EXPECT_EQ(reals.back(), "90.000000"); // the check's angle outside the plane frame
    EXPECT_EQ(reals[5], "120.000000");
    EXPECT_EQ(lines[1].substr(0, 7), "      1");
}

TEST_F(StabBemeOps, DesignRecordAtLevel2AndItsWidths) {
    Stab_BemeOps* r = Make();
    r->Ec2_Fire_Design = 0;
    r->Eff_Width_Start = 70, r->Eff_Width_Change = 10;
    r->Din01_Restraint_Outside = 1; // first-crack code 1 + 10
    const std::string text = Record_Text(r, 1, 120, 140, 0);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "   70 116");
    size_t ints = 0, reals = 0;
    std::vector<std::string> words;
    for (size_t i = 1; i < lines.size(); ++i) {
        (i <= 5 ? ints : reals) += Words(lines[i]).size();
        if (i > 5)
            for (const std::string& w : Words(lines[i])) words.push_back(w);
    }
    EXPECT_EQ(ints, 70u);
    EXPECT_EQ(reals, 116u);
    // The fire request and settings in the places of the reserved reals (design reals 79 to 89
    // DIN 1045-1; 90 to 96, 99, 103, 106 and 116 EC 2): the request as the member's switch left it
    // (the default 1 of DIN 1045-1, here switched off for EC 2), then the defaults: 90 min, 10
    // zones, all four sides, upper conductivity, class 2, 1.5 % moisture, no column length,
    // 500 degC.
    const char* const settings[11] = {"", "90.000000", "0.000000", "10.000000", "0.000000", "15.000000",
                                      "1.000000", "2.000000", "1.500000", "0.000000", "500.000000"};
    static const int places[22] = {79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89,
                                   90, 91, 92, 93, 94, 95, 96, 99, 103, 106, 116};
    ASSERT_EQ(words.size(), 116u);
    for (int family = 0; family < 2; ++family)
        for (int k = 0; k < 11; ++k) {
            const std::string& w = words[size_t(places[11 * family + k] - 1)];
            EXPECT_EQ(w, k == 0 ? (family == 0 ? "1.000000" : "0.000000") : settings[k]) << family << " " << k;
        }
    // The plate takes the caller's widths.
    EXPECT_EQ(Words(lines[6])[5], "120.000000");
    EXPECT_EQ(Words(lines[12])[2], "20.000000");
    EXPECT_EQ(r->Eff_Width_Start, 120);
    EXPECT_EQ(Words(lines[1])[29], "11");
    struct Case {
        double start, change, caller_start, caller_end;
        int reversed;
        const char *start_text, *change_text;
    };
    const Case folded[] = {{30, 20, 120, 140, 0, "30.000000", "20.000000"},
                           {30, 20, 120, 140, 1, "50.000000", "-20.000000"},
                           {0, 0, 120, 140, 0, "120.000000", "20.000000"},
                           {0.05, 60, 120, 140, 0, "120.000000", "-59.950000"},
                           {50, -50, 120, 140, 0, "50.000000", "90.000000"}};
    for (const Case& c : folded) {
        Use(105, 2);
        Stab_BemeOps* f = Make();
        f->Eff_Width_Start = c.start, f->Eff_Width_Change = c.change;
        const std::vector<std::string> l =
            Lines(Record_Text(f, 1, c.caller_start, c.caller_end, c.reversed));
        ASSERT_EQ(l.size(), 26u);
        EXPECT_EQ(Words(l[6])[5], c.start_text) << c.start << " " << c.change;
        EXPECT_EQ(Words(l[12])[2], c.change_text) << c.start << " " << c.change;
    }
}

} // namespace

namespace {

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Run_Program_In(const std::string& folder, const std::string& program, const std::string& argument) {
    const std::string command = "cd '" + folder + "' && '" + std::string(SUITE_BINARY_DIR) +
                                "/exec/" + program + "' " + argument + " > " + program +
                                ".log 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

float Real_At(const std::string& bytes, size_t record, int word) {
    const size_t at = record * 1000 + size_t(word) * 4;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(static_cast<unsigned char>(bytes[at + size_t(i)])) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// The edge beam of the two-position example with our record at level 2 in place of its zero
// block: the mesh generator and the FE calculation end with STAT 1, and the beam's check-point
// records carry the record's axis distances (5 cm), the design switch and the layout (1).
TEST_F(StabBemeOps, EdgeBeamRecordRunsThroughTheChain) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/twopos/";
    std::string qz = Read_File(example + "ZWEIXXQZ.EIN");
    const size_t beam = qz.find("\xAERandbalken\xAF");
    ASSERT_NE(beam, std::string::npos);
    const size_t block = qz.find("   70 116\n", beam); // the example's older record
    ASSERT_NE(block, std::string::npos);
    size_t end = block;
    for (int k = 0; k < 3; ++k)
        end = qz.find('\n', end) + 1;
    ASSERT_EQ(Words(qz.substr(block, end - block)).size(), 2u + 70 + 116);
    Stab_BemeOps* ours = Make();
    ours->Ec2_Fire_Resistance = 3, ours->Ec2_Fire_Effective_Length = 3.5, ours->Ec2_Initial_Moisture = 3;
    const std::string record = Record_Text(ours, 1, 100, 100, 0);
    qz.replace(block, end - block, record);
    const std::string run = dir + "/chain";
    std::filesystem::create_directory(run);
    Geo_Write_Text(run + "/ZWEIXXQZ.EIN", qz);
    std::filesystem::copy_file(example + "ZWEIXXUV.EIN", run + "/ZWEIXXUV.EIN");
    ASSERT_EQ(Run_Program_In(run, "uvalgn3d", "ZWEIXXUV.EIN"), 0) << Read_File(run + "/uvalgn3d.log");
    EXPECT_NE(Read_File(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Read_File(run + "/ZWEI.ERF");
    const std::string nwp = Read_File(run + "/ZWEInwp2.xtr");
    ASSERT_EQ(Run_Program_In(run, "uvaldy3d", "ZWEIXXUV.000"), 0) << Read_File(run + "/uvaldy3d.log");
    EXPECT_NE(Read_File(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Read_File(run + "/ZWEI.ERF") << Read_File(run + "/uvaldy3d.log");
    ASSERT_GE(nwp.size(), 1000u);
    ASSERT_EQ(nwp.size() % 1000, 0u);
    for (size_t r = 0; r < nwp.size() / 1000; ++r) {
        EXPECT_EQ(Real_At(nwp, r, 17), 5.0f) << r;
        EXPECT_EQ(Real_At(nwp, r, 19), 5.0f) << r;
        EXPECT_EQ(int(Real_At(nwp, r, 26)), 1) << r;
        EXPECT_EQ(int(Real_At(nwp, r, 34)), 1) << r;
        // The EC 2 fire request and settings in reals 224 to 228 (words 234 to 238), packed: the
        // request 1 (the record's default), upper conductivity, class 3, 10 zones; 90 min from four
        // sides; 3 % moisture; the column length 3.5 m; 500 degC.
        EXPECT_EQ(Real_At(nwp, r, 234), float(1 + 1000 * 1 + 10000 * 3 + 100000 * 10)) << r;
        EXPECT_EQ(Real_At(nwp, r, 235), float(90 + 1000 * 15)) << r;
        EXPECT_EQ(Real_At(nwp, r, 236), 3.0f) << r;
        EXPECT_EQ(Real_At(nwp, r, 237), 3.5f) << r;
        EXPECT_EQ(Real_At(nwp, r, 238), 500.0f) << r;
        EXPECT_EQ(Real_At(nwp, r, 239), 0.0f) << r; // the last real stays free
    }
}

// The texts of the view area.
std::vector<std::string> Texts(int n) {
    std::vector<std::string> t;
    for (const ViewAreaItem* it = View_Area_Used(n)->first; it; it = it->next)
        if (it->kind == 1) t.push_back(it->text);
    return t;
}

// b_w 30, h_f 20 cm: b_eff below the web by more than 0.001 an error, above b_w + 3 h_f = 90
// by more than 0.001 a note that is not counted.
TEST_F(StabBemeOps, EffectiveSlabWidth) {
    const std::string error = "Linie 7: (Stab) effektive Plattenbreite < Stegbreite";
    const std::string note = "Linie 7: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke";
    struct Case {
        int application;
        double start, end, record_start, record_change;
        int errors;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {104, 29.9995, 29.9995, 0, 0, 0, {}},
        {104, 29.99, 29.99, 0, 0, 1, {error}},
        {104, 0, 0, 0, 0, 0, {}},
        {104, 0.01, 0.01, 0, 0, 0, {}},
        {104, 40, 29.99, 0, 0, 1, {error}}, // haunched, the end too narrow
        {104, 20, 25, 0, 0, 1, {error}},    // both ends: one error, one message
        {104, 90.0005, 90.0005, 0, 0, 0, {}},
        {104, 90.01, 90.01, 0, 0, 0, {note}},
        {105, 0, 0, 100, -80, 1, {error, note}}, // the folded plate's own widths: end 20
        {105, 0, 0, 60, 0, 0, {}},
    };
    for (const Case& c : cases) {
        Use(c.application, 2);
        Stab_BemeOps* r = Make();
        r->Eff_Width_Start = c.record_start, r->Eff_Width_Change = c.record_change;
        Slab_Section_Summary s;
        s.h_f[0] = s.h_f[1] = 20, s.b_w[0] = s.b_w[1] = 30;
        s.b_eff[0] = c.start, s.b_eff[1] = c.end;
        const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
        ASSERT_GE(n, 0);
        int y = 100;
        EXPECT_EQ(Check_Effective_Width(7, r, s, n, &y), c.errors) << c.start << " " << c.end;
        EXPECT_EQ(Texts(n), c.texts) << c.start << " " << c.end;
        EXPECT_EQ(y, 100 + 15 * int(c.texts.size()));
        EXPECT_EQ(Check_Effective_Width(7, nullptr, s, n, &y), 0);
        Close_View_Area(n);
    }
}

// The data-state check's beam step: the check sign when every T-beam fits, else the errors.
TEST_F(StabBemeOps, DesignDataOfTheBeamsInTheDataStateCheck) {
    Use(104, 2);
    Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(4, 0, 0));
    ASSERT_NE(l, nullptr);
    l->number = 7;
    l->beam = New_Beam_Material();
    l->member_options = Make_Stab_BemeOps();
    // A flange as wide as the web fits.
    l->beam->b1 = l->beam->b2 = 35;
    for (auto [flange, errors] : {std::pair{35.0, 0}, {20.0, 1}}) {
        l->beam->flange1 = l->beam->flange2 = flange;
        const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
        int y = 100;
        EXPECT_EQ(Check_Beam_Design_Data(n, &y), errors);
        if (errors == 0) {
            EXPECT_EQ(Texts(n), std::vector<std::string>{"Bemessungsangaben der St\x84" "be  \x06"});
            EXPECT_EQ(y, 120);
        } else {
            EXPECT_EQ(Texts(n), std::vector<std::string>{"Linie 7: (Stab) effektive Plattenbreite < Stegbreite"});
            EXPECT_EQ(y, 120);
        }
        Close_View_Area(n);
    }
}

// The slab thickness of the check is the section's plate thickness t = 2 e - h (h 50, e 40:
// t 30, so with the web 30 the note starts above 30 + 3 x 30 = 120); a haunched beam takes the
// end's own (h 50, e 35: t 20, the bound 90 at the end); the owning position's thickness plays
// no part. Upstand beams are checked like downstand beams, free beams not.
TEST_F(StabBemeOps, TheSlabThicknessComesFromTheSection) {
    Use(104, 2);
    Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(4, 0, 0));
    ASSERT_NE(l, nullptr);
    l->number = 3;
    l->beam = New_Beam_Material();
    l->member_options = Make_Stab_BemeOps();
    Beam_Material* b = l->beam;
    b->b1 = b->b2 = 30;
    b->h1 = b->h2 = 50;
    b->e1 = b->e2 = 40;
    const std::string note = "Linie 3: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke";
    const std::string ok = "Bemessungsangaben der St\x84" "be  \x06";
    struct Case {
        int haunched;
        double e2, flange1, flange2;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, 40, 120.0005, 120.0005, {ok}},
        {0, 40, 120.01, 120.01, {note, ok}},
        {1, 35, 90.0005, 90.0005, {ok}},
        {1, 35, 120.0, 90.01, {note, ok}},
    };
    // An upstand beam works with the slab as well; a free rectangle is not checked.
    b->flange1 = b->flange2 = 20;
    for (auto [linked, sub_kind, errors] : {std::tuple{1, 1, 1}, {0, 0, 0}}) {
        b->linked = linked, b->sub_kind = sub_kind;
        const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
        int y = 100;
        EXPECT_EQ(Check_Beam_Design_Data(n, &y), errors) << linked << sub_kind;
        Close_View_Area(n);
    }
    b->linked = 1, b->sub_kind = 0;
    for (const Case& c : cases) {
        b->haunched = c.haunched;
        b->e2 = c.e2;
        b->flange1 = c.flange1, b->flange2 = c.flange2;
        const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
        int y = 100;
        EXPECT_EQ(Check_Beam_Design_Data(n, &y), 0) << c.flange2;
        EXPECT_EQ(Texts(n), c.texts) << c.haunched << " " << c.flange2;
        Close_View_Area(n);
    }
}

} // namespace
