/*
 * Checks how the material data of a record become the stress-strain lines of a section, how the
 * concrete displaced by steel is taken off, and how steel areas are scaled to given forces. Most
 * tests build a small section with known groups, let the law routines overwrite its lines, and
 * read the result back from the line blocks. Materials hold stresses in MN/m² and the blocks in
 * kN/m², hence the factor 1000 between them; strains are in per mille. The group table starts
 * empty, so the assignment has to fill it before the check laws can use its slots.
 */
#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/lawscale.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/sections/xdarlaw.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A given section: group 0 the outline, groups 1 and 2 further concrete, 3 to 5 steel (point
// groups of two bars each, or area groups of four edges), every line its own placeholder.
struct GivenSection {
    Querschnitt* q = New_Querschnitt(3, 0);
    // The constructor puts its groups into the section only; the slots stay null until the
    // assignment or the displacement routine fills them.
    Querschnittsgruppe* table[32] = {};
    explicit GivenSection(bool steelAreas = false) {
        Querschnittsknoten* n[4];
        const double y[4] = {0.25, -0.25, -0.25, 0.25}, z[4] = {0.3, 0.3, 0, 0};
        for (int i = 0; i < 4; i++) {
            n[i] = New_Querschnittsknoten(i + 1, y[i], z[i]);
            Add_Querschnittsknoten(q, n[i]);
        }
        for (int g = 0; g < 6; g++) {
            // A separate line for each group lets a test see which material reached which group;
            // with a shared line the last write would win.
            Spannungsdehnungslinie* l = New_Spannungsdehnungslinie_From(
                Find_Spannungsdehnungslinie(g < 3 ? "C20/25" : "BSt 420 S"));
            Add_Spannungsdehnungslinie(q, l);
            // steelAreas changes the steel groups only; the three concrete groups are areas either
            // way.
            Querschnittsgruppe* grp = g < 3 || steelAreas ? New_Area_Group(g + 1, l) : New_Point_Group(g + 1, l);
            Add_Querschnittsgruppe(q, grp);
            if (grp->kind == GROUP_AREA) {
                for (int i = 0; i < 4; i++) {
                    // The modulo closes the outline from the last node to the first. Each area
                    // group gets four edges of its own on the shared nodes: 12 edges in all, or 24
                    // with steel areas.
                    Querschnittskante* e = New_Querschnittskante(0, n[i], n[(i + 1) % 4], 0);
                    Add_Querschnittskante(q, e);
                    Add_Edge_To_Area_Group(grp, e);
                }
            } else {
                // The two areas differ so that a companion with swapped items would show up.
                Add_To_Point_Group(grp, n[0], 2e-4);
                Add_To_Point_Group(grp, n[1], 3e-4);
            }
        }
    }
    ~GivenSection() { Release_Querschnitt(q); }
};

TEST(MemberLaws, AssignmentEdgeCases) {
    struct Row {
        int concretes, steels, extra;
        int result, count;
    } rows[] = {
        {2, 3, 0, 1, -1},  // two concrete materials
        {1, 64, 0, 1, -1}, // 64 steel materials
        {1, 3, 0, 0, 6},   // 1 + 2 + 3
        {1, 3, 1, 0, 7},   // with the extra concrete group
    };
    for (const Row& row : rows) {
        Calc21Set t;
        // 64 entries, so that the largest steel count tried here still matches the array.
        std::vector<Steel_Material> steels(64, t.steels[0]);
        t.rec->materials.concreteCount = row.concretes;
        t.rec->materials.steelCount = row.steels;
        t.rec->materials.steels = steels.data();
        // Only steel material 1 differs, which shows that the second steel group takes the second
        // material and not the first.
        steels[1].fyd = 400;
        GivenSection s;
        int count = -1;
        // After the outline group 0 come the first index and number of the further concrete groups
        // (1, 2) and of the steel groups (3, 3).
        EXPECT_EQ(row.result, Assign_Member_Check_Materials(s.table, s.q, &t.rec->materials, 0, 1, 2, 3, 3, 2,
                                                            row.extra, &count));
        // A refused call leaves count at -1.
        EXPECT_EQ(row.count, count);
        if (row.result) continue;
        const double* c = s.table[0]->line->block;
        EXPECT_EQ(17000, c[LP_BETA_D]);
        EXPECT_EQ(2900, c[LP_BETA_Z]);
        EXPECT_EQ(-3.5, c[LP_EPS_U]);
        EXPECT_EQ(s.table[2], Get_Querschnittsgruppe(s.q, 2));
        EXPECT_EQ(17000, s.table[2]->line->block[LP_BETA_D]);
        EXPECT_NEAR(s.table[3]->line->block[LP_BETA_D], 500000 / 1.15, 1e-6);
        EXPECT_EQ(400000, s.table[4]->line->block[LP_BETA_D]); // steel group 1: steel material 1
    }
}

TEST(MemberLaws, CompanionsAreRemovedWithEverySlot) {
    for (bool areas : {false, true}) {
        GivenSection s(areas);
        const int groups = Count_Querschnittsgruppen(s.q), edges = Count_Querschnittskanten(s.q);
        // The slots from 10 on lie clear of the section's own six groups. One companion is made
        // per steel group, with the steel's area negative and the concrete's law, so the concrete
        // under the steel is not counted twice.
        const int added = Add_Concrete_Displacement_Groups(s.table, s.q, 10);
        ASSERT_EQ(3, added);
        EXPECT_EQ(groups + 3, Count_Querschnittsgruppen(s.q));
        for (int k = 10; k < 13; k++) {
            ASSERT_NE(nullptr, s.table[k]);
            // The companion uses the very line object of group 0, so a later change of the
            // concrete law reaches both.
            EXPECT_EQ(Get_Querschnittsgruppe(s.q, 0)->line, s.table[k]->line);
        }
        if (areas) {
            // An area group has no item area to negate; running its edges the other way round
            // reverses the sign instead.
            const Querschnittskante* e = Get_Area_Group_Edge(s.table[10], 0);
            const Querschnittskante* f = Get_Area_Group_Edge(Get_Querschnittsgruppe(s.q, 3), 0);
            EXPECT_EQ(f->start, e->end); // the opposite orientation
        } else {
            EXPECT_EQ(-2e-4, Get_Point_Group_Item(s.table[10], 0)->area);
            EXPECT_EQ(-3e-4, Get_Point_Group_Item(s.table[10], 1)->area);
        }
        EXPECT_EQ(3, Remove_Concrete_Displacement_Groups(s.table, s.q, added, 10));
        EXPECT_EQ(groups, Count_Querschnittsgruppen(s.q));
        // Reversed edges left behind by an area companion would show in this count.
        EXPECT_EQ(edges, Count_Querschnittskanten(s.q));
        for (int k = 10; k < 13; k++) EXPECT_EQ(nullptr, s.table[k]);
    }
}

TEST(MemberLaws, LinkedSteelLawsAndASectionWithoutConcrete) {
    GivenSection s;
    // The other way to take off displaced concrete: each steel line superposes the concrete line
    // with factor -1, and no groups are added.
    EXPECT_EQ(3, Link_Steel_Laws_To_Concrete(s.q));
    const Spannungsdehnungslinie* steel = Get_Querschnittsgruppe(s.q, 3)->line;
    EXPECT_EQ(Get_Querschnittsgruppe(s.q, 0)->line, steel->superposed);
    EXPECT_EQ(-1.0, steel->factor);
    // Returns 6, the number of groups, and not the 3 lines that were linked.
    EXPECT_EQ(6, Unlink_Steel_Laws(s.q));
    EXPECT_EQ(nullptr, steel->superposed);
    EXPECT_EQ(0.0, steel->factor);
    // Without a concrete line nothing is linked and no companion is made.
    for (int g = 0; g < 3; g++) Get_Querschnittsgruppe(s.q, g)->line->typ = Line_Typ_Make(2, 0, 0);
    EXPECT_EQ(0, Link_Steel_Laws_To_Concrete(s.q));
    EXPECT_EQ(nullptr, steel->superposed);
    EXPECT_EQ(0, Add_Concrete_Displacement_Groups(s.table, s.q, 10));
}

TEST(MemberLaws, StoredLinesAreNeverRewritten) {
    Calc21Set t;
    Querschnitt* q = New_Querschnitt(4, 0);
    // The group holds the stored line itself, not a copy. The assignment has to give it a new line
    // before writing 17000, or later lookups of C20/25 would no longer find 20000.
    Querschnittsgruppe* g = New_Point_Group(1, Find_Spannungsdehnungslinie("C20/25"));
    Add_Querschnittsgruppe(q, g);
    Querschnittsgruppe* table[4] = {};
    int count = 0;
    ASSERT_EQ(0, Assign_Member_Check_Materials(table, q, &t.rec->materials, 0, 1, 0, 1, 0, 0, 0, &count));
    EXPECT_EQ(20000, Find_Spannungsdehnungslinie("C20/25")->block[LP_BETA_D]);
    EXPECT_EQ(17000, g->line->block[LP_BETA_D]);
    Release_Querschnitt(q);
}

TEST(CheckSectionLaws, LawEdgeCases) {
    Calc21Set t;
    // Both steels get the same prestrain, so only the class index can decide whether it is kept.
    t.steels[0].classIndex = 12, t.steels[0].prestrain = 2;
    t.steels[1].classIndex = 13, t.steels[1].prestrain = 2;
    t.steels[1].ftd = 500; // hardening (500 - 434.8) 1000 / (25 - 2.174)
    GivenSection s;
    int count = 0;
    ASSERT_EQ(0, Assign_Member_Check_Materials(s.table, s.q, &t.rec->materials, 0, 1, 2, 3, 3, 0, 0, &count));
    EXPECT_EQ(3, Set_Check_Section_Laws(&t.rec->materials, s.table, 0, 1, 2, 3, 3, 0, 0, 20, 0, 0));
    EXPECT_EQ(0, s.table[3]->line->block[LP_EPS_V]); // grade 12
    EXPECT_EQ(2, s.table[4]->line->block[LP_EPS_V]); // grade 13
    // Yield strain in per mille: 434.8 / 200 = 2.174. The slope is then 1000 x 65.2 / 22.83, about
    // 2857 kN/m² per per mille.
    const double ey = 500 / 1.15 / 200;
    EXPECT_NEAR(s.table[4]->line->block[LP_STEIGUNG], 1000 * (500 - 500 / 1.15) / (25 - ey), 1e-9);
    EXPECT_EQ(2900, s.table[1]->line->block[LP_BETA_Z]);
    EXPECT_EQ(0, Set_Check_Section_Laws(nullptr, s.table, 0, 1, 2, 3, 3, 0, 0, 20, 0, 0));
    // A steel count of -2 comes back as the result.
    EXPECT_EQ(-2, Restore_Check_Section_Laws(&t.rec->materials, s.table, 0, 1, 2, 3, -2, 0, 0, 20));
    // The whole section: steel law kind 5 marks the steel lines, the concrete its own kind.
    Set_Section_Laws_From_Materials(&t.rec->materials, s.q, 3, 5);
    EXPECT_EQ(3u, Line_Typ_Fkt(s.table[0]->line->typ));
    EXPECT_EQ(0, s.table[0]->line->block[LP_BETA_Z]);
    EXPECT_EQ(5u, Line_Typ_Fkt(s.table[5]->line->typ));
    // The full 500 x 1000, without the division by 1.15 that the assignment applies.
    EXPECT_EQ(500000, s.table[5]->line->block[LP_BETA_D]);
    EXPECT_EQ(20, s.table[5]->line->block[LP_EPS_D]);
}

// The hot steel law (kind 5) against EN 1992-1-2 Figure 3.3 / Table 3.1 by hand: elastic up to
// f_sp = kp f_yk at eps_sp = f_sp / E_s, the ellipse up to f_sy = ks f_yk at 20 per mille, the
// plateau up to the limit strain; the same in compression. Hot-rolled class N (Table 3.2a):
// 20 degC ks = kp = kE = 1; 500 degC ks 0.78, kp 0.36, kE 0.60.
TEST(CheckSectionLaws, HotSteelLawFollowsTheCodeCurve) {
    struct Case { double ks, kp, kE; };
    // The first case has f_sp = f_sy, so c and b become 0 and the ellipse shrinks to a flat line
    // at 500.
    for (const Case& k : {Case{1.0, 1.0, 1.0}, Case{0.78, 0.36, 0.60}}) {
        Calc21Set t;
        // All steels get the same values, so it does not matter which one group 5 takes. Without
        // prestrain the curve starts at the origin.
        for (Steel_Material& m : t.steels) {
            m.fyk = m.ftk = 500 * k.ks, m.fyLower = 500 * k.kp, m.Es = 200000 * k.kE;
            m.eps_su = m.eps_lim = 150, m.prestrain = 0;
        }
        GivenSection s;
        Set_Section_Laws_From_Materials(&t.rec->materials, s.q, 2, 5);
        Spannungsdehnungslinie* line = Get_Querschnittsgruppe(s.q, 5)->line;
        ASSERT_EQ(5u, Line_Typ_Fkt(line->typ));
        // Law_Stress_At reads line->law, so the line is compiled before the stresses are compared.
        ASSERT_EQ(1, Compile_Spannungsdehnungslinie(line, nullptr));
        // EN 1992-1-2 Table 3.1 in MN/m2 and plain strains.
        const double fsy = 500 * k.ks, fsp = 500 * k.kp, Es = 200000 * k.kE;
        const double esp = fsp / Es, esy = 0.02;
        auto code = [&](double e) {
            if (e <= esp) return Es * e;
            if (e >= esy) return fsy;
            // For the 500 degC case f_sy = 390, f_sp = 180, E_s = 120000 and esp = 0.0015, so c =
            // 210² / (2220 - 420) = 24.5 and b = 234.5. At esy the curve gives 180 - 24.5 + 234.5
            // = 390 and meets the plateau without a jump.
            const double c = (fsy - fsp) * (fsy - fsp) / ((esy - esp) * Es - 2 * (fsy - fsp));
            const double a = std::sqrt((esy - esp) * (esy - esp + c / Es));
            const double b = std::sqrt(c * (esy - esp) * Es + c * c);
            return fsp - c + b / a * std::sqrt(a * a - (esy - e) * (esy - e));
        };
        // The strains cover the elastic part, both transitions, the ellipse and the plateau; 0.149
        // stays just inside the limit of 150 per mille.
        for (double e : {0.0005, 0.5 * esp, esp, 0.003, 0.005, 0.01, 0.015, 0.019, 0.02, 0.05, 0.1, 0.149}) {
            const double want = code(e);
            EXPECT_NEAR(Law_Stress_At(&line->law, 1000 * e), 1000 * want, 1e-6 * 1000 * fsy) << k.ks << " " << e;
            EXPECT_NEAR(Law_Stress_At(&line->law, -1000 * e), -1000 * want, 1e-6 * 1000 * fsy) << k.ks << " " << e;
        }
    }
}

TEST(CheckSectionLaws, ScalingToTheForces) {
    Calc21Set t;
    double values[4] = {1, 1, 1, 0.00005};
    // Stale values, to show that the call clears both entries even when it has nothing to scale.
    t.result[8] = t.result[15] = 3;
    const double tiny[3] = {0.0005, -0.0009, 0};
    // Forces below 0.001 count as none: result 5, and the values stay as they were.
    EXPECT_EQ(5, Scale_Steel_Groups_To_Forces(values, t.q, tiny, t.result.data()));
    EXPECT_EQ(0, t.result[8]);
    EXPECT_EQ(0, t.result[15]);
    EXPECT_EQ(1, values[0]);
    // A tie of 300 kN: bars 0 and 2 (one diagonal) designable with 1 cm² each, bars 1 and 3
    // below 0.0001 with the default set (their items, 1 cm² each, act as fixed steel). At f_yd:
    // 2 a 43.48 + 2 x 43.48 = 300 gives a = 300 / 86.96 - 1 = 2.45 cm²; 0.00005 is scaled too.
    double diagonal[4] = {1, 0.00005, 1, 0.00005};
    const double tie[3] = {300, 0, 0};
    ASSERT_EQ(0, Scale_Steel_Groups_To_Forces(diagonal, t.q, tie, t.result.data()));
    EXPECT_EQ(0, t.table[2]->parameters.switch_word);
    EXPECT_EQ(1.0, t.table[2]->parameters.factor);
    // One cm² at f_yd carries 500 / 1.15 x 0.1 = 43.48 kN.
    const double a = 300.0 / (2 * 500 / 1.15 * 0.1) - 1.0;
    EXPECT_NEAR(diagonal[0], a, a * 2e-3);
    EXPECT_NEAR(diagonal[2], a, a * 2e-3);
    // 0.00005 x 2.45 is about 0.00012, above the 0.0001 limit, yet the bar kept its default set:
    // the unscaled value decides.
    EXPECT_NEAR(diagonal[1], 0.00005 * a, 0.00005 * a * 2e-3);
}

} // namespace
