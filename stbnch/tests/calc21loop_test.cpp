// Ultimate design and safety check per force set of the generation-21 member section.
#include "calc21loop.h"

#include "calc21rule.h"
#include "layerstep.h"
#include "memberlaw.h"
#include "memberset.h"
#include "qsbuild.h"
#include "querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <initializer_list>

namespace {

// The prepared record built into its check section and made current.
struct Member {
    PrepSet s;
    Querschnitt* q = nullptr;
    Member_Group_List list{};
    Calc21_Set_Loop loop{};

    // Force sets (gamma, N, My, Mz); the choice of the arrangement; the check mode.
    Member(std::initializer_list<std::array<double, 4>> sets, int choice = 1, int mode = 0) {
        Calc21_Record& r = s.r;
        r.check_mode = mode;
        r.arrangement_choice = choice;
        Sets(sets);
    }
    void Sets(std::initializer_list<std::array<double, 4>> sets) {
        Calc21_Record& r = s.r;
        Alloc_Calc21_Data(&r.main_list.sets, int(sets.size()));
        Alloc_Calc21_Results(&r.results, int(sets.size()));
        r.main_list.count = int(sets.size());
        int i = 0;
        for (const auto& f : sets) {
            for (int k = 0; k < 4; k++) r.main_list.sets[i].v[k] = f[k];
            i++;
        }
    }
    // Preparation, section, section values of the rectangle, the loop input.
    int Prepare() {
        Calc21_Record& r = s.r;
        const int ret = Prepare_Member_Check(&r, nullptr);
        if (ret) return ret;
        Spannungsdehnungslinie* st[4];
        for (int i = 0; i < 4; i++) st[i] = Member_Steel_Law(&r.materials, i);
        q = Build_Member_Querschnitt(&r, Member_Concrete_Law(&r.materials), st, 4, &list);
        if (!q) return 9;
        Set_Current_Querschnitt(q, 0, 1);
        r.Ac = r.b * r.h * 1e-4;
        r.Iy = r.b * std::pow(r.h, 3) / 12 * 1e-8 * 1e4; // m⁴ x 1e4
        r.Iz = r.h * std::pow(r.b, 3) / 12 * 1e-8 * 1e4;
        r.ys = 0, r.zs = r.h / 2;
        loop = Calc21_Set_Loop{list.groups, 0, -1, r.h, r.b};
        return 0;
    }
    int Run() { return Check_Force_Sets_21(&s.r, &loop); }
    ~Member() {
        Reset_Current_Querschnitt_State();
        Release_Querschnitt(q);
    }
};

} // namespace

TEST(CheckForceSets21, BendingDesignByHandAndItsSafetyCheck) {
    // mu = 200 / (0.3 * 0.45² * 17000) = 0.194, xi 0.269, eps_s 9.49 per mille, z/d 0.888, with
    // the hardening to 525/1.15 at 25 per mille: As1 = 11.33 cm² in the two lower bars.
    Member m({{1.0, 0, 200, 0}, {1.0, 0, 0, 0}});
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& e = m.s.r.results[0];
    EXPECT_EQ(e.flags & 0x10, 0);
    EXPECT_NEAR(e.required[0] + e.required[1], 11.33, 0.005 * 11.33);
    EXPECT_NEAR(e.required[0], e.required[1], 1e-6);
    EXPECT_EQ(e.required[2], 0);
    EXPECT_EQ(e.required[3], 0);
    EXPECT_EQ(e.gamma, 1.0);
    EXPECT_TRUE(e.case_word & 4);
    // The strain state of the design: compressed upper edge at -3.5, bars in tension.
    EXPECT_NEAR(e.strains[0], -3.5, 0.05);
    EXPECT_GT(e.strains[2], 5);
    EXPECT_NEAR(m.s.r.summary[0][0], e.required[0], 1e-12);
    // A set without forces keeps its seeds (none).
    for (int i = 0; i < 4; i++) EXPECT_EQ(m.s.r.results[1].required[i], 0);
    // Mode 1 on those areas: safety factor 1.00.
    const double As = e.required[0];
    Member c({{1.0, 0, 200, 0}, {1.0, 0, 0, 0}}, 1, 1);
    for (int i = 0; i < 2; i++) c.s.r.layers[i].given_area = As;
    ASSERT_EQ(c.Prepare(), 0);
    ASSERT_EQ(c.Run(), 0);
    const Calc21_Set_Result& k = c.s.r.results[0];
    EXPECT_NEAR(k.safety, 1.0, 0.01);
    EXPECT_EQ(k.flags & 0x10, 0);
    // Lever arm about 0.888 d, effective depth 45 cm.
    EXPECT_NEAR(k.d, 45, 0.5);
    EXPECT_NEAR(k.z, 0.888 * 45, 1.0);
    // A set without forces is skipped and keeps its empty result.
    EXPECT_EQ(c.s.r.results[1].safety, 0);
    EXPECT_EQ(c.s.r.results[1].flags, 0);
}
