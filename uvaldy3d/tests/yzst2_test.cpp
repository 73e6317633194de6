// Element states of the cracked-state iteration: the material curves of a check point, the
// layered section of an element from hand-written check-point records and a design state
// block, the key and the parameters, the plate point response against the closed forms of
// layered sections, and the start and step of elements.
#include "yzst2.h"

#include "vemoextr/cracked/tests/fdarize_fixture.h"
#include "vemoextr/cracked/fdarize.h"
#include "fe_test_util.h"
#include "matcat.h"
#include "fevor.h"
#include "matkern.h"
#include "plate.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "nwfiles.h"
#include "vemoextr/results/nwstate.h"
#include "stbcode.h"
#include "xzst2.h"
#include "zst2_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double DEG = M_PI / 180;

struct Cracked_State : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        Reset_Zst2_Schluessel();
        Zst2_Set_Table(0);
        const int R[7] = {0, 1, 0, 0, 0, 0, 0};
        Refresh_Zst2_Schluessel(38, R, 5, 0);
    }
    void TearDown() override {
        Zst2_Free_Table();
        Zst2_Close_Check_Points();
        Free_Point_State();
        Reset_Zst2_Schluessel();
        Component_Folder::TearDown();
    }
    void Write_Records(const std::vector<Record>& r) {
        fetest::spit(Work_Path("nwp1.xtr"), Bytes(r));
        Zst2_Open_Check_Points();
    }
    // The design state block 1 of the design module: four required areas per check point.
    void Write_State(const std::vector<std::vector<double>>& rows) {
        std::string t = "IX_TLX\n\n#1STATE\n14 " + std::to_string(rows.size()) + " 1 " +
                        std::to_string(rows.size() * 14) + "\n";
        for (const auto& row : rows) {
            for (int j = 0; j < 14; ++j) {
                char v[32];
                std::snprintf(v, sizeof v, " %.6f", j < int(row.size()) ? row[size_t(j)] : 0.0);
                t += v;
            }
            t += "\n";
        }
        fetest::spit(Work_Path("XXUV.002"), t);
        ASSERT_NE(ReadStateBlock(2048, int(rows.size()), 14, 1), 0);
    }
};

struct Curves {
    Spannungsdehnungslinie* concrete = nullptr;
    Spannungsdehnungslinie* steel = nullptr;
    int32_t count = -1, linear = -1;
    ~Curves() {
        Free_Spannungsdehnungslinie(concrete);
        Free_Spannungsdehnungslinie(steel);
    }
};

int Build(int kind, const int32_t* key, int point, int mode, Curves& c, int tension = 0) {
    Zst2_Kurven_Auftrag a{kind, key, point, mode, &c.concrete, &c.steel, 1, &c.count, tension, &c.linear};
    return Build_Zst2_Material_Curves(&a);
}

const int32_t KEY[7] = {0, 1, 0, 0, 0, 0, 0};

// A quadrilateral element state of nodes 1..4 (or the given ones), plate class.
Zst2_Element* Plate_Element(const std::vector<int>& nodes, int dofs = 24, int structure = 1) {
    const double xy[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double mat[15] = {3e7, 0.2, 0.25};
    const int type = nodes.size() == 4 ? 2 : 1;
    return New_Zst2_Element(7, structure, type, int(nodes.size()), dofs, nodes.data(), xy, axes, mat, nullptr);
}

Zst2_Element* Set_Up(const std::vector<int>& nodes, int dofs = 24, int structure = 1) {
    Zst2_Element* s = Plate_Element(nodes, dofs, structure);
    if (!s) return nullptr;
    if (!Set_Zst2_Zustand2(s) || Init_Zst2_Element(s, 0) != 0) {
        Free_Zst2_Element(s);
        return nullptr;
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------- material curves

TEST(MaterialCurves, ClassStrengthTable) {
    EXPECT_EQ(Zst2_Class_Strength(3, 99), 12.0);
    EXPECT_EQ(Zst2_Class_Strength(5, 99), 12.0);
    EXPECT_EQ(Zst2_Class_Strength(9, 99), 30.0);
    EXPECT_EQ(Zst2_Class_Strength(20, 99), 11.3);
    EXPECT_EQ(Zst2_Class_Strength(29, 99), 45.0);
    EXPECT_EQ(Zst2_Class_Strength(30, 27.5), 27.5);
}

TEST_F(Cracked_State, CheckKindsGiveTheirCodeAndFamily) {
    // Check kind 48 reads the Eurocode layout (code 4, family 1), 38 the direct one (code 1,
    // family 1); 58 and a kind of another variant make nothing.
    Record direct = Plain_Record(1), eurocode = Plain_Record(4);
    Write_Records({direct, eurocode});
    struct Case {
        int kind, point, answer, code, family;
    };
    for (Case k : {Case{38, 1, 0, 1, 1}, Case{48, 2, 0, 4, 1}, Case{37, 1, 0, 1, 1}, Case{58, 1, 1, 0, 0},
                   Case{36, 1, 1, 0, 0}, Case{48, 3, 1, 0, 0}}) {
        Curves c;
        EXPECT_EQ(Build(k.kind, KEY, k.point, 0, c), k.answer) << k.kind;
        if (k.answer != 0) continue;
        EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->code, k.code) << k.kind;
        EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->family, k.family) << k.kind;
        EXPECT_EQ(c.count, 1);
        EXPECT_EQ(c.linear, 0);
        ASSERT_TRUE(c.concrete && c.steel);
        EXPECT_LT(c.concrete->block[LP_EPS_D], 0.0);
        EXPECT_GT(c.steel->block[LP_BETA_D], 0.0);
    }
    // A record of another type gives nothing.
    Record other = direct;
    other.I[0] = 2;
    Write_Records({other});
    Curves c;
    EXPECT_EQ(Build(38, KEY, 1, 0, c), 1);
}

TEST_F(Cracked_State, PartialFactorPairsOfTheModeBits) {
    // Variant 7: the first pair 1.5 / 1.15, with 0x100000 the second 1.3 / 1.0, with 0x200000
    // the third 1.5 / 1.15 go to the partial factors of the design side; the base strength is
    // that of the class (index 10: 35) or, for a free concrete, its strength option.
    Record r = Plain_Record(1);
    Write_Records({r});
    struct Case {
        int mode;
        double gc, gs;
    };
    for (Case k : {Case{0, 1.5, 1.15}, Case{0x100000, 1.3, 1.0}, Case{0x200000, 1.5, 1.15}}) {
        Curves c;
        ASSERT_EQ(Build(37, KEY, 1, k.mode, c), 0);
        const Zst2_Kurven_Protokoll* p = Get_Zst2_Kurven_Protokoll();
        EXPECT_EQ(p->gamma_c, k.gc) << k.mode;
        EXPECT_EQ(p->gamma_s, k.gs) << k.mode;
        EXPECT_EQ(p->base_strength, 35.0);
    }
    // Class index 3 (position 3 of catalogue 1): 12.0.
    Record low = r;
    low.I[27] = 3;
    Write_Records({low});
    Curves c;
    Build(37, KEY, 1, 0, c);
    EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->base_strength, 12.0);
}

TEST_F(Cracked_State, LinearElasticLines) {
    // A free steel of fyk 0.5 and Es 200 (variant 8: factors 1.0) has the line 500 / -2.5;
    // made linear elastic: 200 000 as first and second values, -1000, 1000, -1000 as values 3
    // to 5, exponent 1 and no hardening. The concrete line gets its modulus x 1000.
    Record r = Plain_Record(1);
    const int free_steel = Steel_Position(Steel_Free);
    ASSERT_GE(free_steel, 0);
    r.I[28] = free_steel;
    r.F[41] = 0.5f, r.F[42] = 0.55f, r.F[43] = 25.0f, r.F[44] = 200.0f;
    Write_Records({r});
    {
        Curves c;
        ASSERT_EQ(Build(38, KEY, 1, 0, c), 0);
        EXPECT_NEAR(c.steel->block[LP_BETA_D], 500.0, 1e-9);
        EXPECT_NEAR(c.steel->block[LP_EPS_D], -2.5, 1e-9);
    }
    r.I[73] = 1;
    Write_Records({r});
    Curves c;
    ASSERT_EQ(Build(38, KEY, 1, 0, c), 0);
    EXPECT_EQ(c.linear, 1);
    const double* s = c.steel->block;
    EXPECT_NEAR(s[LP_BETA_D], 200000.0, 1e-6);
    EXPECT_NEAR(s[LP_BETA_Z], 200000.0, 1e-6);
    EXPECT_EQ(s[LP_EPS_D], -1000.0);
    EXPECT_EQ(s[LP_EPS_Z], 1000.0);
    EXPECT_EQ(s[LP_EPS_U], -1000.0);
    EXPECT_EQ(s[LP_EXPONENT], 1.0);
    EXPECT_EQ(s[LP_STEIGUNG], 0.0);
    const double* k = c.concrete->block;
    EXPECT_EQ(k[LP_EPS_D], -1000.0);
    EXPECT_EQ(k[LP_BETA_D], k[LP_BETA_Z]);
    EXPECT_GT(k[LP_BETA_D], 1e6); // E_cm of C35/45 (some 30 000 MN/m2) x 1000
}

TEST_F(Cracked_State, TensionBranchWithCreepAndShrinkage) {
    // f_ct = 1000 x option 91 x the annex's tensile factor, eps_ct = f_ct 1000 / E_c with
    // E_c = 1000 x option 92; a creep coefficient phi divides E_c and s1 by 1 + phi (effective
    // modulus, EN 1992-1-1 (7.20)); the shrinkage strain becomes the negative prestrain.
    NadEc2Params* annex = Get_NAD_EC2();
    const double alpha_ct = annex->alpha_ct;
    annex->alpha_ct = 0.85;
    Record r = Plain_Record(1);
    r.I[70] = 1, r.I[72] = 1, r.I[80] = 1;
    r.F[91] = 3.2f, r.F[92] = 33000.0f, r.F[93] = 0.4f, r.F[94] = 0.05f;
    r.F[111] = 2.0f, r.F[112] = -0.5f;
    Write_Records({r});
    Curves c;
    ASSERT_EQ(Build(38, KEY, 1, 0, c, 1), 0);
    annex->alpha_ct = alpha_ct;
    const double fct = 1000 * double(3.2f) * 0.85; // kN/m2
    const double Ec = 1000 * 33000.0 / (1 + 2.0);   // E_c,eff = E_cm / (1 + phi)
    const double* k = c.concrete->block;
    EXPECT_NEAR(k[LP_BETA_Z], fct, 1e-9 * fct);
    EXPECT_NEAR(k[LP_EPS_Z], fct * 1000 / Ec, 1e-12);
    EXPECT_NEAR(k[LP_EPS_Z], 0.2472727273, 1e-6); // 2720 x 1000 / 11 000 000 by hand
    EXPECT_NEAR(k[11], double(0.4f) / 3, 1e-12);   // s1 / (1 + phi)
    EXPECT_NEAR(k[10], double(0.05f), 1e-12);      // s2
    EXPECT_EQ(c.concrete->typ, 0x8000001u);
    EXPECT_NEAR(k[LP_EPS_V], 0.5, 1e-7);

    // Without the creep option (80) there is neither creep nor shrinkage; the tension selector
    // R[4] = 1 switches the tensile behaviour off.
    r.I[80] = 0;
    Write_Records({r});
    {
        Curves d;
        ASSERT_EQ(Build(38, KEY, 1, 0, d, 1), 0);
        EXPECT_NEAR(d.concrete->block[LP_EPS_Z], 1000 * double(3.2f) * annex->alpha_ct / 33000.0, 1e-9);
        EXPECT_EQ(d.concrete->block[LP_EPS_V], 0.0);
    }
    const int32_t no_tension[7] = {0, 1, 0, 0, 1, 0, 0};
    Curves e;
    ASSERT_EQ(Build(38, no_tension, 1, 0, e, 1), 0);
    EXPECT_EQ(e.concrete->block[LP_BETA_Z], 0.0);
}

TEST_F(Cracked_State, TensionValuesOfTheEurocodeRecord) {
    // The position options put f_ct,R, E_ct,R and the two softening factors at reals 91 to 94
    // of the record under every design code; check kind 48 (EN 1992-1-1) reads them there as
    // kind 38 does: f_ct = 1000 x 2.9 x alpha_ct (1.0 recommended), eps_ct = f_ct 1000 / E_ct.
    // Without the softening switch (integer 72) the line keeps its kind word.
    NadEc2Params* annex = Get_NAD_EC2();
    const double alpha_ct = annex->alpha_ct;
    annex->alpha_ct = 1.0;
    const int32_t ec_key[7] = {0, 1, 0, 1, 0, 0, 0};
    const struct {
        int kind, layout, softening;
        double s1, s2;
    } cases[] = {{38, 1, 1, 1.0, 0.1}, {48, 4, 1, 1.0, 0.1}, {48, 4, 0, 0.0, 0.0}};
    for (const auto& t : cases) {
        Record r = Plain_Record(t.layout);
        r.I[70] = 1, r.I[72] = t.softening;
        r.F[91] = 2.9f, r.F[92] = 33000.0f, r.F[93] = 1.0f, r.F[94] = 0.1f;
        Write_Records({r});
        Curves c;
        ASSERT_EQ(Build(t.kind, ec_key, 1, 0, c, 1), 0) << t.kind;
        const double* k = c.concrete->block;
        EXPECT_NEAR(k[LP_BETA_Z], 2900.0, 1e-3) << t.kind;
        EXPECT_NEAR(k[LP_EPS_Z], 2900.0 * 1000 / 33e6, 1e-6) << t.kind; // 0.0879 per mille
        EXPECT_NEAR(k[11], t.s1, 1e-7) << t.kind;
        EXPECT_NEAR(k[10], t.s2, 1e-7) << t.kind;
        EXPECT_EQ(c.concrete->typ == 0x8000001u, t.softening != 0) << t.kind;
    }
    annex->alpha_ct = alpha_ct;
}

TEST_F(Cracked_State, FreeConcreteOfTheMeanValueLine) {
    // Check kind 48 (EN 1992-1-1), a free concrete of fck 30 with E_cm 33 000, line selector 1
    // (mean values, factors 1.0): the line has the strain at peak stress of EN 1992-1-1 Table
    // 3.1, eps_c1 = 0.7 fcm^0.31 with fcm = fck + 8, and the plasticity number of (3.14),
    // k = 1.05 E_cm |eps_c1| / fcm, by hand: 2.1618 per mille and 1.9713.
    Record r = Plain_Record(4);
    Set_Int(r, 4, 27, 34); // free concrete of catalogue 1
    Set_Real(r, 4, 27, 2400.0f);
    Set_Real(r, 4, 36, 30.0f);
    Set_Real(r, 4, 37, 1.0f);
    Set_Real(r, 4, 38, -2.0f);
    Set_Real(r, 4, 39, -3.5f);
    Set_Real(r, 4, 40, 2.0f);
    Set_Real(r, 4, 56, 33000.0f);
    Set_Real(r, 4, 116, 2.9f);
    Write_Records({r});
    Curves c;
    ASSERT_EQ(Build(48, KEY, 1, 0, c), 0);
    const double fcm = 38.0, e1 = 0.7 * std::pow(fcm, 0.31);
    EXPECT_NEAR(e1, 2.1618, 1e-4);
    EXPECT_NEAR(c.concrete->block[LP_EPS_D], -e1, 1e-9);
    EXPECT_NEAR(c.concrete->block[LP_EXPONENT], 1.05 * 33000 * e1 / 1000 / fcm, 1e-9);
    EXPECT_NEAR(c.concrete->block[LP_EXPONENT], 1.9713, 1e-4);
    EXPECT_NEAR(c.concrete->block[LP_EPS_U], -3.5, 1e-12);
}

// ---------------------------------------------------------------- check-point file

TEST_F(Cracked_State, CheckPointFileCountsPartRecords) {
    fetest::spit(Work_Path("nwp1.xtr"), std::string(941, '\0'));
    EXPECT_EQ(Zst2_Open_Check_Points(), 2);
    fetest::spit(Work_Path("nwp1.xtr"), std::string(940, '\0'));
    EXPECT_EQ(Zst2_Open_Check_Points(), 1);
    std::remove(Work_Path("nwp1.xtr"));
    EXPECT_EQ(Zst2_Open_Check_Points(), 0);
    // Without the file the creation of a state fails at its first node.
    EXPECT_EQ(Plate_Element({1, 2, 3, 4}), nullptr);
}

TEST_F(Cracked_State, NodeKReadsTheRecordTheGeneratorWroteForIt) {
    // Node k's record is the k-th of the file (byte 940 (k - 1)); the last node is readable.
    std::vector<Record> r(3, Plain_Record(1));
    for (int k = 0; k < 3; ++k) r[size_t(k)].I[50] = 100 + k + 1;
    Write_Records(r);
    for (int k = 1; k <= 3; ++k) {
        int32_t* I;
        float* F;
        ASSERT_EQ(Zst2_Read_Node_Record(k, &I, &F), 1);
        EXPECT_EQ(I[50], 100 + k);
    }
    int32_t* I;
    float* F;
    EXPECT_EQ(Zst2_Read_Node_Record(4, &I, &F), 0);
    EXPECT_EQ(Zst2_Read_Node_Record(0, &I, &F), 0);
}

// ---------------------------------------------------------------- element states

TEST_F(Cracked_State, LayerAreasAreMeanVectorsOverTheNodes) {
    // Four nodes differing node by node. Layer 1: a = 2, 4, 6, 8 at 0 rad: the mean 5.
    // Layer 2: 6 cm2/m at 0, pi/2, 0, pi/2 (angle 0 + float 2): the mean vector (3, 3), length
    // 3 sqrt 2, direction pi/4. Layer 3: 4 at 30 and 210 degrees (one bar direction) at two
    // nodes each: 4 at 30 degrees. Layer 4: nothing (no law). Required areas from the design
    // state, row k - 1 for node k: layer 1 needs 6, 7, 8, 9 (design 7.5), layer 2 needs 1
    // (design = provided).
    std::vector<Record> r(4, Plain_Record(1));
    const double a1[4] = {2, 4, 6, 8};
    for (int j = 0; j < 4; ++j) {
        Record& x = r[size_t(j)];
        x.F[15] = float(a1[j]), x.F[16] = 6, x.F[17] = 4, x.F[18] = 0;
        x.F[1] = 0, x.F[2] = j % 2 ? 90 : 0;
        x.F[3] = j < 2 ? 30 : 210, x.F[4] = 0;
        x.F[10] = float(2 + j), x.F[11] = 3, x.F[12] = 4, x.F[13] = 5;
        x.F[90] = float(10 * (j + 1));
    }
    Write_Records(r);
    Write_State({{6, 1, 0, 0}, {7, 1, 0, 0}, {8, 1, 0, 0}, {9, 1, 0, 0}});
    Zst2_Element* s = Set_Up({1, 2, 3, 4});
    ASSERT_NE(s, nullptr);
    const Zst2_Bewehrung& b = s->state->reinforcement;
    EXPECT_NEAR(b.provided[0], 5.0, 1e-12);
    EXPECT_NEAR(b.design[0], 7.5, 1e-12);
    EXPECT_NEAR(b.provided[1], 3 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(b.design[1], 3 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(b.direction[1], M_PI / 4, 1e-12);
    EXPECT_NEAR(b.provided[2], 4.0, 1e-6);
    EXPECT_NEAR(b.direction[2], 30 * DEG, 1e-7);
    EXPECT_EQ(b.provided[3], 0.0);
    EXPECT_NEAR(b.cover[0], 3.5, 1e-12);
    EXPECT_NEAR(b.deflection_limit, 25.0, 1e-12);
    EXPECT_EQ(s->state->valid, 1);
    EXPECT_EQ(s->state->material[0], r[0].I[27]);

    // The section: "BETON" over the thickness, then the layers 1, 2, 3 as laws 2, 3, 4 with
    // groups 1, 2, 3 at their cover depths; the areas are the design areas in m2/m.
    Flaeche* f = s->state->entry.section;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Count_Flaechenstoffgesetze(f), 4);
    EXPECT_STREQ(Get_Flaechenstoffgesetz(f, 0)->name, "BETON");
    EXPECT_EQ(Get_Flaechenstoffgesetz(f, 0)->typ & 0x3fff, 1u); // refreshed with the concrete line
    EXPECT_EQ(Get_Flaechenstoffgesetz(f, 1)->typ & 0x3fff, 2u); // and with the steel line
    for (int i = 1; i < 4; ++i) {
        EXPECT_STREQ(Get_Flaechenstoffgesetz(f, i)->name, "BETONSTAHL");
        EXPECT_EQ(Get_Flaechenstoffgesetz(f, i)->header.number, i + 1);
    }
    ASSERT_EQ(Count_Flaechengruppen(f), 4);
    const double t = 0.25;
    const double z[3] = {-t / 2 + 0.035, -t / 2 + 0.03, t / 2 - 0.04};
    const double area[3] = {7.5e-4, 3 * std::sqrt(2.0) * 1e-4, 4e-4};
    for (int i = 1; i < 4; ++i) {
        Flaechengruppe* g = Get_Flaechengruppe(f, i);
        EXPECT_EQ(g->header.number, i);
        ASSERT_EQ(Count_Flaechenpunktgruppe_Items(g), 1);
        Flaechenpunkt* p = Get_Flaechenpunktgruppe_Item(g, 0);
        EXPECT_NEAR(p->area, area[i - 1], 1e-9);
        EXPECT_NEAR(p->node->z, z[i - 1], 1e-12);
        EXPECT_EQ(p->node->header.number, 10000 + i);
    }
    EXPECT_EQ(s->kind->code, 2);
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, EqualAreasAndOppositeDirections) {
    // Equal areas a at 0 rad at every node give a; a bar direction given as theta at one node
    // and theta + pi at the other (the same bars) keeps its area a.
    std::vector<Record> r(4, Plain_Record(1));
    for (int j = 0; j < 4; ++j) {
        r[size_t(j)].F[15] = 3.5f;
        r[size_t(j)].F[16] = 3.5f;
        r[size_t(j)].F[2] = j % 2 ? 180 + 20 : 20; // layer 2 at 20 and 200 degrees
    }
    Write_Records(r);
    Write_State({{}, {}, {}, {}});
    Zst2_Element* s = Set_Up({1, 2, 3, 4});
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->state->reinforcement.provided[0], 3.5, 1e-12);
    EXPECT_NEAR(s->state->reinforcement.design[0], 3.5, 1e-12);
    EXPECT_NEAR(s->state->reinforcement.provided[1], 3.5, 1e-6);
    EXPECT_NEAR(s->state->reinforcement.direction[1], 20 * DEG, 1e-7);
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, TriangleKeepsTheDefaultFourthNode) {
    Write_Records(std::vector<Record>(3, Plain_Record(1)));
    Write_State({{}, {}, {}});
    Zst2_Element* s = Set_Up({1, 2, 3}, 18);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->data->xy[3][0], 0.0);
    EXPECT_EQ(s->data->xy[3][1], 1.0);
    EXPECT_EQ(s->data->node[3], -1);
    EXPECT_EQ(s->data->node[2], 3);
    EXPECT_EQ(s->state->u.size(), 18u);
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, SetUpFailures) {
    // Another check kind at a node, different material pairs, a missing design state, and a
    // node without a record make the set-up fail; the state keeps no section.
    struct Case {
        const char* what;
        int node;     // node whose record is changed
        int field;    // int changed
        int32_t value;
        bool state;   // design state read
    };
    for (Case k : {Case{"check kind", 2, 0, 2, true}, Case{"concrete", 3, 27, 12, true},
                   Case{"steel", 3, 28, Plain_Record(1).I[28] + 7, true}, Case{"no design state", 0, 0, 3, false}}) {
        std::vector<Record> r(4, Plain_Record(1));
        r[size_t(k.node)].I[k.field] = k.value;
        Write_Records(r);
        Free_Point_State();
        if (k.state) Write_State({{}, {}, {}, {}});
        Zst2_Element* s = Plate_Element({1, 2, 3, 4});
        ASSERT_NE(s, nullptr) << k.what;
        ASSERT_EQ(Set_Zst2_Zustand2(s), 1);
        EXPECT_EQ(Init_Zst2_Element(s, 0), 1) << k.what;
        EXPECT_EQ(s->state, nullptr) << k.what;
        Free_Zst2_Element(s);
    }
    // A node whose area, cover or direction is no number, or 1e30: no check point holds such a
    // value, and the reader of its record ends the run (message 2193).
    for (float bad : {std::nanf(""), 1e30f}) {
        for (int field : {16, 11, 3, 90}) {
            std::vector<Record> r(4, Plain_Record(1));
            r[2].F[field] = bad;
            Write_Records(r);
            Write_State({{}, {}, {}, {}});
            Zst2_Element* s = Plate_Element({1, 2, 3, 4});
            ASSERT_NE(s, nullptr);
            Set_Zst2_Zustand2(s);
            EXPECT_EXIT(Init_Zst2_Element(s, 0), ::testing::ExitedWithCode(3), "") << field;
            Free_Zst2_Element(s);
        }
    }
    // A node beyond the file.
    Write_Records(std::vector<Record>(3, Plain_Record(1)));
    Write_State({{}, {}, {}});
    Zst2_Element* s = Plate_Element({1, 2, 3, 4});
    ASSERT_NE(s, nullptr);
    Set_Zst2_Zustand2(s);
    EXPECT_EQ(Init_Zst2_Element(s, 0), 1);
    Free_Zst2_Element(s);
    // A first node of another kind: check kind 0 (no state-II data), and so no set-up.
    std::vector<Record> r(4, Plain_Record(1));
    r[0].I[11] = 0;
    Write_Records(r);
    Zst2_Element* p = Plate_Element({1, 2, 3, 4});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->data->check_kind, 0);
    Set_Zst2_Zustand2(p);
    EXPECT_EQ(Init_Zst2_Element(p, 0), 1);
    Free_Zst2_Element(p);
}

TEST_F(Cracked_State, KindsAreKeyedByTheirDofCount) {
    // Elements with extra hinge freedoms get a kind of their own, whose saved displacement
    // vector has their length.
    Write_Records(std::vector<Record>(4, Plain_Record(1)));
    Write_State({{}, {}, {}, {}});
    Zst2_Element* a = Set_Up({1, 2, 3, 4}, 24);
    Zst2_Element* b = Set_Up({1, 2, 3, 4}, 30);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->kind, b->kind);
    EXPECT_EQ(a->kind->dofs, 24);
    EXPECT_EQ(b->kind->dofs, 30);
    EXPECT_EQ(a->state->u.size(), 24u);
    EXPECT_EQ(b->state->u.size(), 30u);
    EXPECT_EQ(Get_Zst2_Elementart(2, 1, 4, 30), b->kind);
    std::vector<double> u(30, 1e-4);
    EXPECT_EQ(Step_Zst2_Element(b, u.data(), 0), 0);
    EXPECT_EQ(b->state->u[29], 1e-4);
    Free_Zst2_Element(a);
    Free_Zst2_Element(b);
}

TEST_F(Cracked_State, KeyRefreshesTheLayerAreasAndTheFactorPair) {
    // The table holds one state. A key differing only in R[5] or R[6] refreshes nothing; R[3]
    // set takes the provided areas; the code's partial-factor pair (code 0x100: the second
    // pair) reaches the curves of the refresh.
    std::vector<Record> r(4, Plain_Record(1));
    Write_Records(r);
    Write_State({{9, 0, 0, 0}, {9, 0, 0, 0}, {9, 0, 0, 0}, {9, 0, 0, 0}});
    const int R0[7] = {0, 1, 0, 0, 0, 0, 0};
    Refresh_Zst2_Schluessel(37, R0, 5, 0);
    ASSERT_EQ(Zst2_Set_Table(1), 1);
    int n = 0;
    Zst2_Element** table = XZST2_GET_STATES(&n);
    ASSERT_EQ(n, 1);
    table[0] = Set_Up({1, 2, 3, 4});
    ASSERT_NE(table[0], nullptr);
    Flaechenpunkt* p = Get_Flaechenpunktgruppe_Item(Get_Flaechengruppe(table[0]->state->entry.section, 1), 0);
    EXPECT_NEAR(p->area, 9e-4, 1e-12);
    const int R56[7] = {0, 1, 0, 0, 0, 37, 1};
    EXPECT_EQ(Refresh_Zst2_Schluessel(37, R56, 5, 0), 0);
    EXPECT_EQ(Refresh_Zst2_Schluessel(37, R56, 7, 0), 1); // at depth 7 they count
    const int R3[7] = {0, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(Refresh_Zst2_Schluessel(37, R3, 5, 0), 1);
    EXPECT_NEAR(p->area, 5e-4, 1e-12);
    EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->gamma_c, 1.5);
    EXPECT_EQ(Refresh_Zst2_Schluessel(37, R3, 5, 0x100), 1);
    EXPECT_EQ(Get_Zst2_Schluessel()->mode, 0x100000);
    EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->gamma_c, 1.3);
    EXPECT_EQ(Get_Zst2_Kurven_Protokoll()->gamma_s, 1.0);
}

TEST(ZstParameter, ShearValueAndRampCount) {
    struct Case {
        int mode;
        double c;
        int b;
        double s2, one_minus;
        int ramp;
    };
    for (Case k : {Case{1, 1.5, 2, 1.0, 0.0, 3}, Case{1, 0.5, 0, 0.25, 0.75, 0}, Case{1, -1, 1, 0, 1, 3},
                   Case{1, 0.5, 7, 0.25, 0.75, 7}, Case{0, 0.5, 7, 0.09, 0.91, 3}}) {
        int b = k.b;
        EXPECT_EQ(Set_Zst2_Parameter(k.mode, &k.c, &b), 1);
        EXPECT_NEAR(Get_Zst2_Parameter()->shear2, k.s2, 1e-15);
        EXPECT_NEAR(Get_Zst2_Parameter()->one_minus_shear2, k.one_minus, 1e-15);
        EXPECT_EQ(b, k.ramp);
    }
    int32_t value = 0;
    EXPECT_EQ(Get_Layer_Accumulator(&value), &Accumulate_Layer_BetonZug);
    EXPECT_EQ(value, 1);
    Set_Layer_Accumulator(nullptr, 0);
    // Minimum stiffness: the ratios of the block while on, (0, 0) after.
    EXPECT_EQ(Set_Zst2_Minimum_Stiffness(1), 1);
    double settings[2];
    Get_Stoffgesetz_Settings(settings);
    EXPECT_EQ(settings[1], 0.0001);
    EXPECT_EQ(Set_Zst2_Minimum_Stiffness(0), 0);
    Get_Stoffgesetz_Settings(settings);
    EXPECT_EQ(settings[0], 0.0);
    EXPECT_EQ(settings[1], 0.0);
}

// ---------------------------------------------------------------- plate point response

namespace {

// A linear layered section: concrete (E, nu) over [-h/2, h/2] and x bars of areas a1 at z1,
// a2 at z2 (slope Es): its tangent by hand in per mille units (stresses per mille x slope).
struct Linear_Section {
    double E = 30.0, nu = 0.2, h = 0.3, Es = 200.0, a1 = 8e-4, z1 = 0.11, a2 = 2e-4, z2 = -0.12;
    Flaeche* make() const {
        Flaeche* f = New_Flaeche(1, 0);
        double c[LINE_BLOCK_SIZE], s[LINE_BLOCK_SIZE];
        fx::linear_values(E, c);
        fx::linear_values(Es, s);
        Flaechenstoffgesetz* concrete = fx::biaxial(f, 1, c, nu, 0, fx::TYP_STEEL);
        Flaechenstoffgesetz* bars = fx::uniaxial(f, 2, s, 0.0);
        Flaechenknoten* lo = fx::node(f, 1, -h / 2);
        Flaechenknoten* hi = fx::node(f, 2, h / 2);
        Add_To_Flaechenabschnittsgruppe(fx::interval_group(f, 1, concrete), fx::interval(f, 1, lo, hi));
        Flaechengruppe* g = fx::point_group(f, 2, bars);
        Add_To_Flaechenpunktgruppe(g, fx::node(f, 3, z1), a1);
        Add_To_Flaechenpunktgruppe(g, fx::node(f, 4, z2), a2);
        return f;
    }
    // A, B, D of the section (3 x 3 each).
    void blocks(double A[3][3], double B[3][3], double D[3][3]) const {
        const double k = E / (1 - nu * nu);
        const double Q[3][3] = {{k, k * nu, 0}, {k * nu, k, 0}, {0, 0, k * (1 - nu) / 2}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) A[i][j] = Q[i][j] * h, B[i][j] = 0, D[i][j] = Q[i][j] * h * h * h / 12;
        A[0][0] += Es * (a1 + a2);
        B[0][0] += Es * (a1 * z1 + a2 * z2);
        D[0][0] += Es * (a1 * z1 * z1 + a2 * z2 * z2);
    }
};

} // namespace

TEST(PlateResponse, CondensedBendingBlockOfAnUnsymmetricSection) {
    // D - B^T A^-1 B by hand: A and B couple only through nx / kx here, so the condensed
    // block differs from D in (0, 0) by B00^2 A11 / (A00 A11 - A01^2) and in (0, 1), (1, 1)
    // by the coupling through nu; computed with a plain 3 x 3 inverse.
    Linear_Section L;
    fx::Guard g(L.make());
    double A[3][3], B[3][3], D[3][3];
    L.blocks(A, B, D);
    const double det = A[0][0] * A[1][1] - A[0][1] * A[0][1];
    const double Ai[2][2] = {{A[1][1] / det, -A[0][1] / det}, {-A[0][1] / det, A[0][0] / det}};
    // B has only B00: (B^T A^-1 B)(i, j) = B00^2 Ai00 for i = j = 0.
    double expect[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) expect[i][j] = D[i][j];
    expect[0][0] -= B[0][0] * B[0][0] * Ai[0][0];
    const double e[6] = {0.1, -0.05, 0.02, 1.5, -0.7, 0.4};
    Flaeche_Schnittgroessen r{};
    double out[6];
    ASSERT_EQ(Calc_BTN_Flaeche_Schnittgroessen_Platte_0(g.f, e, &r, nullptr, out), 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(r.k[6 * (3 + i) + 3 + j], expect[i][j], 1e-12 * std::fabs(D[0][0])) << i << j;
            EXPECT_EQ(r.k[6 * i + j], 0.0);
            EXPECT_EQ(r.k[6 * i + 3 + j], 0.0);
            EXPECT_EQ(r.k[6 * (3 + i) + j], 0.0);
        }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], e[i]);
    // The forces are the uncondensed ones: nx = A00 ex + A01 ey + B00 kx.
    EXPECT_NEAR(r.f[0], A[0][0] * e[0] + A[0][1] * e[1] + B[0][0] * e[3], 1e-12 * A[0][0]);
}

TEST(PlateResponse, InverseOfTheMembraneBlock) {
    Flaeche_Schnittgroessen r{};
    const double A[3][3] = {{4, 1, 0.5}, {1, 3, -0.25}, {0.5, -0.25, 2}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.k[6 * i + j] = A[i][j];
    double p[6];
    Inv_BTN_Flaeche_Scheibe(&r, p);
    const double I[3][3] = {{p[0], p[1], p[2]}, {p[1], p[3], p[4]}, {p[2], p[4], p[5]}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int l = 0; l < 3; ++l) s += A[i][l] * I[l][j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
        }
    // A singular block gives a zero inverse.
    for (int i = 0; i < 3; ++i) r.k[6 * i + 1] = r.k[6 * i];
    for (int j = 0; j < 3; ++j) r.k[6 + j] = r.k[j];
    Inv_BTN_Flaeche_Scheibe(&r, p);
    for (double v : p) EXPECT_EQ(v, 0.0);
}

TEST(PlateResponse, PointFreeOfMembraneForceIsReturnedAsEvaluated) {
    // A symmetric section under curvature alone has no membrane force: the response is the
    // uncondensed one, the strains those given (the start strains are not used).
    fx::Guard g(fx::homogeneous(30.0, 0.2, 0.3));
    const double e[6] = {0, 0, 0, 2.0, -1.0, 0.5}, start[3] = {0.3, 0.2, 0.1};
    Flaeche_Schnittgroessen r{}, plain{};
    double out[6];
    ASSERT_EQ(Calc_Flaeche_Tangente(g.f, e, 1.0, &plain), 1);
    ASSERT_EQ(Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(g.f, e, start, &r, 1, out, nullptr, 0), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], e[i]);
    for (int i = 0; i < 42; ++i) EXPECT_EQ((&r.f[0])[i], (&plain.f[0])[i]) << i;
    // Other classes evaluate the full state.
    Flaeche_Schnittgroessen w{};
    const double m[6] = {0.3, 0, 0, 1.0, 0, 0};
    ASSERT_EQ(Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(g.f, m, start, &w, 3, out, nullptr, 0), 1);
    EXPECT_NEAR(w.f[0], 30.0 / (1 - 0.04) * 0.3 * 0.3, 1e-12);
    EXPECT_EQ(out[0], 0.3);
    EXPECT_EQ(Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(nullptr, e, nullptr, &r, 1, out, nullptr, 0), 0);
}

TEST(PlateResponse, CrackedSectionWithTheSolverAndWithTheNewtonFallback) {
    // The cracked plate (concrete compression only, Ec 15 000, 5 cm2/m at d = 0.17 in x and
    // y): under kx alone the membrane strains for zero membrane force put the neutral axis at
    // the hand depth x, and the condensed stiffness is Ec x^3 / 3 + Es As (d - x)^2. Both with
    // the strain solver and with the solver refused (Newton on the section tangent).
    for (int solver : {1, 0}) {
        fx::Guard g(fx::cracked_plate());
        Set_Zst2_Membrane_Solver(solver);
        const double kappa = 2.0;
        const double e[6] = {0, 0, 0, kappa, 0, 0};
        Flaeche_Schnittgroessen r{};
        double out[6];
        Extremwerte status{};
        ASSERT_EQ(Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(g.f, e, nullptr, &r, 1, out, &status, 0), 1);
        Set_Zst2_Membrane_Solver(1);
        EXPECT_NEAR(-out[0] / kappa, fx::cracked_x(), 1e-5) << solver;
        EXPECT_NEAR(r.f[3] / kappa, fx::cracked_stiffness(), 1e-4) << solver;
        // The condensed block is that of the section tangent at the strains found, condensed
        // here by elimination: D - C A^-1 B.
        Flaeche_Schnittgroessen t{};
        ASSERT_EQ(Calc_Flaeche_Tangente(g.f, out, 1.0, &t), 1);
        double M[3][6];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 6; ++j) M[i][j] = t.k[6 * i + j];
        for (int c = 0; c < 3; ++c) // Gauss-Jordan on [A | B]
            for (int i = 0; i < 3; ++i) {
                if (i == c) continue;
                const double q = M[i][c] / M[c][c];
                for (int j = 0; j < 6; ++j) M[i][j] -= q * M[c][j];
            }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double v = t.k[6 * (3 + i) + 3 + j];
                for (int l = 0; l < 3; ++l) v -= t.k[6 * (3 + i) + l] * M[l][3 + j] / M[l][l];
                EXPECT_NEAR(r.k[6 * (3 + i) + 3 + j], v, 1e-9 * fx::cracked_stiffness()) << solver << i << j;
            }
        EXPECT_NEAR(r.k[6 * 3 + 3], fx::cracked_stiffness(), 0.01 * fx::cracked_stiffness()) << solver;
        EXPECT_LT(std::fabs(r.f[0]), 1e-3 * std::fabs(r.f[3])) << solver;
        EXPECT_EQ(out[3], kappa);
        EXPECT_TRUE(status.flags & 1) << solver; // the concrete's extremes were recorded
    }
}

// ---------------------------------------------------------------- start and step

TEST_F(Cracked_State, StepOfAPlateAndOfAWall) {
    // A plate element under a constant curvature field: its mean strains hold the curvatures
    // and the membrane strains of zero membrane force, which start the next step; the
    // deflection ratio is 1000 max|w| / limit. A wall has no curvatures.
    std::vector<Record> r(4, Plain_Record(1));
    for (Record& x : r) x.F[90] = 20.0f; // mm
    Write_Records(r);
    Write_State({{}, {}, {}, {}});
    Zst2_Element* s = Set_Up({1, 2, 3, 4});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
    const double X[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const double k = 1e-4; // 1/m: w = -k x^2 / 2, rotation about y = k x
    double u[24] = {};
    for (int i = 0; i < 4; ++i) {
        const double x = X[2 * i];
        u[6 * i + 2] = -k * x * x / 2;
        u[6 * i + 4] = k * x;
    }
    XZST2_STEP_RESET();
    ASSERT_EQ(Step_Zst2_Element(s, u, 0), 0);
    const double* e = s->state->strain;
    EXPECT_NEAR(e[3], 1000 * k, 1e-9);
    EXPECT_NEAR(e[4], 0.0, 1e-9);
    // Cracked (concrete without tension): the neutral axis moved, the membrane force is nil.
    EXPECT_GT(std::fabs(e[0]), 1e-6);
    double f[6];
    ASSERT_EQ(Calc_Flaeche_Schnittgroessen(s->state->entry.section, e, 1.0, f), 1);
    EXPECT_LT(std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]), 0.01);
    EXPECT_GT(f[3], 0.0);
    double util, ratio;
    XZST2_STEP_MAXIMA(&util, &ratio);
    EXPECT_NEAR(ratio, 1000 * (k * 4 / 2) / 20.0, 1e-12);
    EXPECT_GT(util, 0.0);
    EXPECT_EQ(s->state->u[2 * 6 + 2], u[2 * 6 + 2]);
    // The next step starts from these membrane strains and ends at the same state.
    double kept[6];
    std::memcpy(kept, e, sizeof kept);
    ASSERT_EQ(Step_Zst2_Element(s, u, 0), 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(s->state->strain[i], kept[i], 1e-6);
    // Start of a load case: strains and displacements back to zero.
    ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
    EXPECT_EQ(s->state->strain[0], 0.0);
    EXPECT_EQ(s->state->u[2 * 6 + 2], 0.0);
    Free_Zst2_Element(s);

    // A wall: membrane strains only; without a limit no deflection ratio.
    for (Record& x : r) x.F[90] = 0.0f;
    Write_Records(r);
    Zst2_Element* w = Set_Up({1, 2, 3, 4}, 24, 3);
    ASSERT_NE(w, nullptr);
    double v[24] = {};
    for (int i = 0; i < 4; ++i) v[6 * i] = 1e-4 * X[2 * i], v[6 * i + 2] = 0.01, v[6 * i + 4] = k * X[2 * i];
    XZST2_STEP_RESET();
    ASSERT_EQ(Step_Zst2_Element(w, v, 0), 0);
    EXPECT_NEAR(w->state->strain[0], 0.1, 1e-9);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(w->state->strain[i], 0.0);
    XZST2_STEP_MAXIMA(&util, &ratio);
    EXPECT_EQ(ratio, 0.0);
    // Element type 6 makes the step fail.
    w->type = 6;
    EXPECT_EQ(Step_Zst2_Element(w, v, 0), 1);
    Free_Zst2_Element(w);
    EXPECT_EQ(Step_Zst2_Element(nullptr, v, 0), 1);
    EXPECT_EQ(Start_Zst2_Element(nullptr, 0), 1);
}

// ---------------------------------------------------------------- the generator's records

TEST_F(Cracked_State, StatesFromTheRecordsTheMeshGeneratorWrites) {
    // The example plate with the design options of a reinforced-concrete position with
    // cracked-state data (option 2), concrete position 11 and a steel of the catalogue, covers
    // 3 / 3.5 / 4 / 4.5 cm, bars at 30 degrees (and 30 + 90), 5 / 6 / 7 / 8 cm2/m and a
    // deflection limit of 20 mm, run through the mesh generator: the element state of nodes
    // 1..4 reads them from the records at 940 (k - 1).
    const std::string ex = fetest::data_dir() + "/../../../examples/plate/";
    fetest::spit(dir + "/PLATXXUV.EIN", fetest::slurp(ex + "PLATXXUV.EIN"));
    std::string in = fetest::slurp(ex + "PLATXXQZ.EIN");
    const size_t head = in.find("\n   77 110\n");
    ASSERT_NE(head, std::string::npos);
    const size_t ints = head + 11, reals = in.find('\n', ints) + 1, end = in.find('\n', reals);
    std::string I = "     ", R = "     ";
    for (int k = 1; k <= 77; ++k)
        I += " " + std::to_string(k == 2 ? 1 : k == 18 ? 11 : k == 19 ? Some_Steel_Position() : 0);
    const double r[10] = {3, 3.5, 4, 4.5, 30, 5, 6, 7, 8};
    for (int k = 1; k <= 110; ++k) {
        char v[32];
        std::snprintf(v, sizeof v, " %f", k <= 9 ? r[k - 1] : k == 81 ? 20.0 : 0.0);
        R += v;
    }
    in = in.substr(0, ints) + I + "\n" + R + in.substr(end);
    fetest::spit(dir + "/PLATXXQZ.EIN", in);
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "PLATXXUV.EIN"), 0) << file("PLAT.ERF");
    ASSERT_NE(file("PLAT.RTI").find("STAT 1"), std::string::npos) << file("PLAT.ERF");
    ASSERT_TRUE(Set_Work_Folder("PLAT"));
    const int points = Zst2_Open_Check_Points();
    ASSERT_EQ(size_t(points) * 940, file("PLATnwp1.xtr").size());
    ASSERT_GT(points, 4);
    Write_State(std::vector<std::vector<double>>(size_t(points)));
    Zst2_Element* s = Set_Up({1, 2, 3, 4});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->data->check_kind, 3);
    const Zst2_Bewehrung& b = s->state->reinforcement;
    const double area[4] = {5, 6, 7, 8}, cover[4] = {3, 3.5, 4, 4.5}, dir[4] = {30, 120, 30, 120};
    for (int L = 0; L < 4; ++L) {
        EXPECT_NEAR(b.provided[L], area[L], 1e-5) << L;
        EXPECT_NEAR(b.cover[L], cover[L], 1e-6) << L;
        EXPECT_NEAR(b.direction[L], dir[L] * DEG, 1e-6) << L;
    }
    EXPECT_NEAR(b.deflection_limit, 20.0, 1e-6);
    EXPECT_EQ(Count_Flaechenstoffgesetze(s->state->entry.section), 5);
    Free_Zst2_Element(s);
    // The last node has its record; the one after it none.
    int32_t* w;
    float* f;
    EXPECT_EQ(Zst2_Read_Node_Record(points, &w, &f), 1);
    EXPECT_EQ(w[0], 3);
    EXPECT_EQ(Zst2_Read_Node_Record(points + 1, &w, &f), 0);
}

// ---------------------------------------------------------------- stiffness and forces

namespace {

constexpr int N24 = 24 * 25 / 2;

// The set-up element of shell kind type (nodes 1..4 or 1..3), on the square or the triangle.
Zst2_Element* Kernel_Element(int type, int structure, double nu = 0.0) {
    const int nodes = type == 1 || type == 3 ? 3 : 4;
    const double xy[8] = {0, 0, 2, 0, 2, 1.5, 0, 2};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double mat[15] = {3e7, nu, 0.25};
    std::vector<int> ids;
    for (int i = 1; i <= nodes; ++i) ids.push_back(i);
    Zst2_Element* s =
        New_Zst2_Element(7, structure, type, nodes, 6 * nodes, ids.data(), xy, axes, mat, nullptr);
    if (!s) return nullptr;
    if (!Set_Zst2_Zustand2(s) || Init_Zst2_Element(s, 0) != 0) {
        Free_Zst2_Element(s);
        return nullptr;
    }
    return s;
}

// Elastic modulus of a linear section of thickness t from its bending tangent at zero strain
// (D = E t^3 / (12 (1 - nu^2))).
double Section_Modulus(Zst2_Element* s) {
    Flaeche_Schnittgroessen R{};
    const double zero[6] = {};
    EXPECT_EQ(Calc_Flaeche_Tangente(s->state->entry.section, zero, 1.0, &R), 1);
    const double t = s->data->t;
    const double nu = s->data->nu;
    return 12 * 1000 * R.k[6 * 3 + 3] * (1 - nu * nu) / (t * t * t);
}

int iteration_now = 0;
int Iteration_Now() { return iteration_now; }

double Largest(const double* a, int n) {
    double m = 0;
    for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(a[i]));
    return m;
}

// Displacements of a curved deflection field with some in-plane stretch on the element's nodes.
void Field(const Zst2_Element* s, double k, double* u) {
    for (int i = 0; i < s->kind->nodes; ++i) {
        const double x = s->data->xy[i][0], y = s->data->xy[i][1];
        u[6 * i + 0] = 1e-5 * x;
        u[6 * i + 2] = -k * x * x / 2 - 0.2 * k * y * y / 2;
        u[6 * i + 3] = -0.2 * k * y;
        u[6 * i + 4] = k * x;
    }
}

// A linear-elastic check point without reinforcement.
Record Linear_Record() {
    Record r = Plain_Record(1);
    r.I[73] = 1;
    for (int L = 0; L < 4; ++L) r.F[15 + L] = 0;
    return r;
}

// The layer accumulator a test sums its sections with, without the iteration query; the one
// before it comes back at the end.
struct Accumulator_Use {
    Layer_Accumulator saved = nullptr;
    int32_t value = 0;
    Accumulator_Use(Layer_Accumulator a, int32_t v) {
        saved = Get_Layer_Accumulator(&value);
        Set_Layer_Accumulator(a, v);
        Set_Zst2_Iteration_Query(nullptr);
    }
    ~Accumulator_Use() { Set_Layer_Accumulator(saved, value); }
};

} // namespace

TEST_F(Cracked_State, LinearSectionGivesTheLinearPlateMatrix) {
    // A linear-elastic check point without reinforcement: the kernel's matrix is the elastic
    // plate's (modulus of the section) for a shear-deformable and a discrete-Kirchhoff
    // quadrilateral and the discrete-Kirchhoff triangle; r = K u at a saved state u_s != 0.
    // The section is summed by the default layer accumulator.
    Write_Records(std::vector<Record>(4, Linear_Record()));
    Write_State({{}, {}, {}, {}});
    const Accumulator_Use use(Accumulate_Layer_Default, 0);
    const double tol = 1e-9;
    for (int type : {2, 4, 3}) {
        for (double nu : {0.0, 0.2}) {
            Zst2_Element* s = Kernel_Element(type, 1, nu);
            ASSERT_NE(s, nullptr) << type;
            const int n = 6 * s->kind->nodes, packed = n * (n + 1) / 2;
            const double E = Section_Modulus(s);
            EXPECT_GT(E, 2e7);
            s->data->E = E; // the elastic transverse shear of the shear-deformable type
            const double mat[3] = {E, nu, s->data->t};
            double KL[N24] = {}, K[N24] = {}, rr[24] = {}, Ku[24] = {};
            const int one = 1;
            int st = 0;
            SHELL_STIFFNESS(&type, &s->data->xy[0][0], s->data->axes, mat, &st, KL, &one);
            ASSERT_EQ(st, 0);
            double us[24] = {}, u[24] = {};
            Field(s, 2e-4, us);
            Field(s, 3e-4, u);
            ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
            ASSERT_EQ(Step_Zst2_Element(s, us, 0), 0);
            ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, u, rr), 0);
            const double scale = Largest(KL, packed);
            for (int i = 0; i < packed; ++i) EXPECT_NEAR(K[i], KL[i], tol * scale) << type << " " << i;
            const int set = 0;
            SYM_PACKED_MAT_VEC(K, u, Ku, &n, &set);
            const double f = Largest(Ku, n);
            for (int i = 0; i < n; ++i) EXPECT_NEAR(rr[i], Ku[i], std::max(1e-7, tol) * f) << type << " " << i;
            Free_Zst2_Element(s);
        }
    }
}

// The in-plane field of the corner translations and rotations about the normal on the triangle
// (0, 0), (2, 0), (0, 1) (shape 7, functions corner 1, middle of edge 1, corner 2, ...): the
// corners keep their own values; a middle takes the mean of its ends and the bulge of its edge,
// (dy, -dx) (t_j - t_i) / 8. By hand, corner 1 turned alone (t_1 = 1): the middle of edge 1
// (dx = 2, dy = 0) moves by b = 2 / 8 = 0.25, the middle of edge 3 (from corner 3 to corner 1,
// dx = 0, dy = -1) by a = -1 / 8 = -0.125, the middle of edge 2 not at all. A rigid turn
// (a = -w y, b = w x, t = w) and a linear field with its rotation are met exactly at the middles.
TEST_F(Cracked_State, InPlaneFieldOfTheCornerRotations) {
    const double X[6] = {0, 0, 2, 0, 0, 1};
    const int tri = 7, k13 = 13;
    int st = -1;
    double T[12 * 9];
    FIELD_MATRIX(&tri, X, &k13, &st, T);
    ASSERT_EQ(st, 0);
    auto field = [&](const double* u, double* out) {
        for (int r = 0; r < 12; ++r) {
            out[r] = 0;
            for (int c = 0; c < 9; ++c) out[r] += T[r + 12 * c] * u[c];
        }
    };
    const double turn1[9] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    double f[12];
    field(turn1, f);
    const double by_hand[12] = {0, 0, 0, 0.25, 0, 0, 0, 0, 0, 0, -0.125, 0};
    for (int r = 0; r < 12; ++r) EXPECT_DOUBLE_EQ(f[r], by_hand[r]) << r;
    // Field nodes: corner 1, middle 1, corner 2, middle 2, corner 3, middle 3.
    const double node[6][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 0.5}, {0, 1}, {0, 0.5}};
    struct Linear {
        double ax, ay, bx, by; // a = ax x + ay y, b = bx x + by y, rotation (bx - ay) / 2
    } fields[] = {{0, -0.3, 0.3, 0}, {1e-3, 2e-3, -5e-4, 3e-3}};
    for (const Linear& L : fields) {
        double u[9];
        for (int j = 0; j < 3; ++j) {
            const double x = X[2 * j], y = X[2 * j + 1];
            u[3 * j] = L.ax * x + L.ay * y, u[3 * j + 1] = L.bx * x + L.by * y, u[3 * j + 2] = (L.bx - L.ay) / 2;
        }
        field(u, f);
        for (int m = 0; m < 6; ++m) {
            EXPECT_NEAR(f[2 * m], L.ax * node[m][0] + L.ay * node[m][1], 1e-15) << m;
            EXPECT_NEAR(f[2 * m + 1], L.bx * node[m][0] + L.by * node[m][1], 1e-15) << m;
        }
    }
    // The corner field of kind 1 is the identity; a kind the shape has no field of: 3; a shape
    // outside 1..8: 1.
    const int quad = 8, k1 = 1, lin = 1, k12 = 12, bad = 9;
    double I[8 * 8];
    FIELD_MATRIX(&quad, X, &k1, &st, I);
    ASSERT_EQ(st, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(I[r + 8 * c], r == c ? 1.0 : 0.0);
    FIELD_MATRIX(&lin, X, &k13, &st, T);
    EXPECT_EQ(st, 3);
    FIELD_MATRIX(&tri, X, &k12, &st, T);
    EXPECT_EQ(st, 3);
    FIELD_MATRIX(&bad, X, &k13, &st, T);
    EXPECT_EQ(st, 1);
}

namespace {

// The formulation word of a test, the one before it back at the end.
struct Formulation_Word_Use {
    int saved = Fevor_Cst_Count();
    explicit Formulation_Word_Use(int word) { Fevor_Set_Cst_Count(word); }
    ~Formulation_Word_Use() { Fevor_Set_Cst_Count(saved); }
};

} // namespace

TEST_F(Cracked_State, FormulationWordOneTakesTheDiscreteKirchhoffPlates) {
    // With the formulation word 1 every state bends as the discrete-Kirchhoff triangle or
    // quadrilateral of quadratic rotation fields (plate types 3, 4): a linear section gives the
    // elastic plate matrix of shell kind 3 for the shear-deformable triangle (kind 1) and of kind
    // 4 for both other quadrilaterals (kinds 2 and 5; the plate of kind 5 bends as kind 4's
    // anyway), not that of their own shear-deformable plates.
    Write_Records(std::vector<Record>(4, Linear_Record()));
    Write_State({{}, {}, {}, {}});
    const Accumulator_Use use(Accumulate_Layer_Default, 0);
    const Formulation_Word_Use word(1);
    struct Case {
        int kind, as;
    } cases[] = {{1, 3}, {2, 4}, {5, 4}, {3, 3}, {4, 4}};
    for (const Case& c : cases) {
        Zst2_Element* s = Kernel_Element(c.kind, 1, 0.2);
        ASSERT_NE(s, nullptr) << c.kind;
        const int n = 6 * s->kind->nodes, packed = n * (n + 1) / 2;
        const double mat[3] = {Section_Modulus(s), 0.2, s->data->t};
        double KL[N24] = {}, K[N24] = {}, rr[24] = {}, u[24] = {}, own[N24] = {};
        const int one = 1;
        int st = 0;
        SHELL_STIFFNESS(&c.as, &s->data->xy[0][0], s->data->axes, mat, &st, KL, &one);
        ASSERT_EQ(st, 0);
        SHELL_STIFFNESS(&c.kind, &s->data->xy[0][0], s->data->axes, mat, &st, own, &one);
        ASSERT_EQ(st, 0);
        ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
        ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, u, rr), 0);
        const double scale = Largest(KL, packed);
        double differs = 0;
        for (int i = 0; i < packed; ++i) {
            EXPECT_NEAR(K[i], KL[i], 1e-9 * scale) << c.kind << " " << i;
            differs = std::max(differs, std::fabs(own[i] - KL[i]));
        }
        if (c.kind <= 2) {
            EXPECT_GT(differs, 0.01 * scale) << c.kind;
        }
        Free_Zst2_Element(s);
    }
}

TEST_F(Cracked_State, FormulationWordOneTakesTheRotationsIntoTheMembrane) {
    // The membrane of a wall state (linear section, nu = 0, C = E t) with the formulation word
    // 1: a constant strain state with its rotation (a = ax x + ay y, b = bx x + by y, t =
    // (bx - ay) / 2) strains the element exactly, u K u = A C (ex^2 + ey^2 + gxy^2 / 2) plus the
    // small drilling term p 1e-8 C per corner; a rigid turn leaves only that term; a corner
    // turned alone strains the element (its rotation has a stiffness of the membrane's order),
    // where with the word 0 it has none at all. Triangle A = 1.5, quadrilateral A = 3.5.
    Write_Records(std::vector<Record>(4, Linear_Record()));
    Write_State({{}, {}, {}, {}});
    const Accumulator_Use use(Accumulate_Layer_Default, 0);
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        const double area = kind == 3 ? 1.5 : 3.5;
        double K[2][N24] = {};
        Zst2_Element* s = Kernel_Element(kind, 3, 0.0);
        ASSERT_NE(s, nullptr);
        const int nodes = s->kind->nodes, n = 6 * nodes;
        const double C = Section_Modulus(s) * s->data->t, drill = s->data->penalty * 1e-8 * s->data->E * s->data->t;
        ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
        for (int w : {0, 1}) {
            const Formulation_Word_Use word(w);
            s->state->cached_valid = 0;
            double u[24] = {}, rr[24] = {};
            ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K[w], u, rr), 0);
        }
        auto energy = [&](const double* Kp, const double* u) {
            double e = 0;
            for (int c = 0; c < n; ++c)
                for (int a = 0; a <= c; ++a) e += (a == c ? 1 : 2) * u[a] * Kp[c * (c + 1) / 2 + a] * u[c];
            return e;
        };
        auto linear = [&](double ax, double ay, double bx, double by, double* u) {
            std::fill(u, u + 24, 0.0);
            for (int j = 0; j < nodes; ++j) {
                const double x = s->data->xy[j][0], y = s->data->xy[j][1];
                u[6 * j] = ax * x + ay * y, u[6 * j + 1] = bx * x + by * y, u[6 * j + 5] = (bx - ay) / 2;
            }
        };
        double u[24];
        const double ax = 2e-4, ay = 1e-4, bx = -3e-4, by = 5e-4, t = (bx - ay) / 2;
        linear(ax, ay, bx, by, u);
        const double g = ay + bx, strained = area * C * (ax * ax + by * by + g * g / 2);
        EXPECT_NEAR(energy(K[1], u), strained + nodes * drill * t * t, 1e-6 * strained);
        linear(0, -1e-3, 1e-3, 0, u);
        EXPECT_NEAR(energy(K[1], u), nodes * drill * 1e-6, 1e-6 * drill * 1e-6);
        std::fill(u, u + 24, 0.0);
        u[5] = 1e-3;
        EXPECT_GT(energy(K[1], u), 1e4 * drill * 1e-6);
        EXPECT_EQ(energy(K[0], u), 0.0);
        Free_Zst2_Element(s);
    }
}

TEST_F(Cracked_State, ShearDeformablePlateTakesItsDeflectionStiffnessFromTheElasticShear) {
    // The shear-deformable quadrilateral's curvatures come from its rotations alone: the
    // layered section gives its deflections w no stiffness. All of the w-w block of the
    // element matrix is the elastic transverse shear, without which the element would be a
    // mechanism in w (every K(w_i, w_j) would be 0).
    Write_Records(std::vector<Record>(4, Linear_Record()));
    Write_State({{}, {}, {}, {}});
    const Accumulator_Use use(Accumulate_Layer_Default, 0);
    Zst2_Element* s = Kernel_Element(2, 1, 0.2);
    ASSERT_NE(s, nullptr);
    double us[24] = {}, u[24] = {}, K[N24] = {}, rr[24] = {};
    Field(s, 2e-4, us);
    ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
    ASSERT_EQ(Step_Zst2_Element(s, us, 0), 0);
    ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, u, rr), 0);
    const int plate_type = 2;
    double X[8], Ks[12 * 13 / 2] = {};
    for (int j = 0; j < 4; ++j) X[2 * j] = s->data->xy[j][0], X[2 * j + 1] = s->data->xy[j][1];
    const double mat[3] = {s->data->E, s->data->nu, s->data->t};
    int st = 0;
    PLATE_SHEAR_STIFFNESS(&plate_type, X, mat, &st, Ks);
    ASSERT_EQ(st, 0);
    // w of corner j is freedom 6 j + 2 of the element (axes of the plane), plate freedom 3 j.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i <= j; ++i) {
            const int a = 6 * i + 2, c = 6 * j + 2, pa = 3 * i, pc = 3 * j;
            const double shear = Ks[pc * (pc + 1) / 2 + pa];
            EXPECT_NEAR(K[c * (c + 1) / 2 + a], shear, 1e-9 * std::fabs(Ks[0])) << i << " " << j;
        }
    // K(w1, w1) = 1.69e6 here (5/6 G t = 5/6 * 1.25e7 * 0.25 = 2.6e6 kN/m, over the element).
    EXPECT_GT(Ks[0], 1e6);
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, ConcreteInTensionAccumulatorDropsPoissonInBiaxialTension) {
    // The same linear section summed by the concrete-in-tension accumulator that the driver
    // installs: a layer pair in tension in both directions has no Poisson coupling. With
    // nu = 0, and in anticlastic bending (no layer in biaxial tension), the kernel's matrix
    // after a step is the elastic plate's to 1e-9; in synclastic bending with nu = 0.2 the
    // tension half loses the coupling, so the diagonal lies between the plate of nu = 0.2 and
    // the one without Poisson coupling (modulus E, nu = 0), and differs from the first by more
    // than 0.5 %.
    Write_Records(std::vector<Record>(4, Linear_Record()));
    Write_State({{}, {}, {}, {}});
    const Accumulator_Use use(Accumulate_Layer_BetonZug, 1);
    struct Case {
        double nu, ky; // ky as a share of kx
        bool exact;
    } cases[] = {{0.0, 0.2, true}, {0.2, -0.2, true}, {0.2, 0.2, false}};
    const int type = 4, one = 1;
    for (const Case& c : cases) {
        Zst2_Element* s = Kernel_Element(type, 1, c.nu);
        ASSERT_NE(s, nullptr);
        const int n = 24, packed = N24;
        const double E = Section_Modulus(s);
        s->data->E = E;
        double us[24] = {};
        for (int i = 0; i < 4; ++i) {
            const double x = s->data->xy[i][0], y = s->data->xy[i][1], k = 2e-4;
            us[6 * i + 2] = -k * x * x / 2 - c.ky * k * y * y / 2;
            us[6 * i + 3] = -c.ky * k * y;
            us[6 * i + 4] = k * x;
        }
        ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
        ASSERT_EQ(Step_Zst2_Element(s, us, 0), 0);
        double K[N24] = {}, rr[24] = {}, KL[N24] = {}, K0[N24] = {};
        ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, us, rr), 0);
        const double mat[3] = {E, c.nu, s->data->t};
        int st = 0;
        SHELL_STIFFNESS(&type, &s->data->xy[0][0], s->data->axes, mat, &st, KL, &one);
        ASSERT_EQ(st, 0);
        const double scale = Largest(KL, packed);
        if (c.exact) {
            for (int i = 0; i < packed; ++i) EXPECT_NEAR(K[i], KL[i], 1e-9 * scale) << c.nu << " " << i;
        } else {
            // The plate without Poisson coupling: modulus E, Poisson's ratio 0.
            const double mat0[3] = {E, 0.0, s->data->t};
            SHELL_STIFFNESS(&type, &s->data->xy[0][0], s->data->axes, mat0, &st, K0, &one);
            ASSERT_EQ(st, 0);
            double largest = 0;
            for (int j = 0; j < n; ++j) {
                const int d = j * (j + 1) / 2 + j; // diagonal of the deflection and rotations
                if (KL[d] < 1e-9 * scale) continue;
                // The halves of unequal stiffness couple membrane and bending: the plate class
                // condenses that coupling into the bending block, which lowers it a little.
                const double lo = std::min(KL[d], K0[d]), hi = std::max(KL[d], K0[d]);
                EXPECT_GE(K[d], lo - 0.01 * KL[d]) << j;
                EXPECT_LE(K[d], hi + 1e-9 * scale) << j;
                largest = std::max(largest, std::fabs(K[d] - KL[d]) / KL[d]);
            }
            EXPECT_GT(largest, 0.005); // the coupling is lost
        }
        Free_Zst2_Element(s);
    }
}

TEST_F(Cracked_State, BlendingOfTheFirstIterations) {
    // Cracked concrete (no tension) with bars at 0 and 90 degrees under curvatures in x and y:
    // with the defaults the elastic share is 0.09, 0.045 and 0 in iterations 1 to 3, so the
    // matrix is (1 - a) K_T + a K_el (discrete-Kirchhoff quadrilateral, plate class), and the
    // first iteration's membrane entry (0,0) of a point is 0.91 x 1000 T(0,0) + 0.09 C.
    std::vector<Record> r(4, Plain_Record(1));
    Write_Records(r);
    Write_State({{}, {}, {}, {}});
    int minimum = 0;
    Set_Zst2_Parameter(0, nullptr, &minimum);
    EXPECT_EQ(minimum, 3);
    Zst2_Element* s = Kernel_Element(4, 1);
    ASSERT_NE(s, nullptr);
    double u[24] = {};
    Field(s, 3e-3, u);
    ASSERT_EQ(Start_Zst2_Element(s, 0), 0);
    ASSERT_EQ(Step_Zst2_Element(s, u, 0), 0);
    const double mat[3] = {s->data->E, s->data->nu, s->data->t};
    double KE[N24] = {}, KT[N24] = {}, rT[24] = {};
    const int type = 4, one = 1, packed = N24;
    int st = 0;
    SHELL_STIFFNESS(&type, &s->data->xy[0][0], s->data->axes, mat, &st, KE, &one);
    Set_Zst2_Iteration_Query(nullptr);
    ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, KT, u, rT), 0);
    Set_Zst2_Iteration_Query(Iteration_Now);
    const double scale = Largest(KE, packed);
    for (auto [it, a] : {std::pair{1, 0.09}, std::pair{2, 0.045}, std::pair{3, 0.0}, std::pair{7, 0.0}}) {
        iteration_now = it;
        double K[N24] = {}, rr[24] = {};
        ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, u, rr), 0);
        for (int i = 0; i < packed; ++i)
            EXPECT_NEAR(K[i], (1 - a) * KT[i] + a * KE[i], 1e-9 * scale) << it << " " << i;
        // The internal forces are those of the section, not blended (u = u_s).
        for (int i = 0; i < 24; ++i) EXPECT_NEAR(rr[i], rT[i], 1e-9 * Largest(rT, 24)) << it;
    }
    Set_Zst2_Iteration_Query(nullptr);
    // A point's blocks: entry (0,0) of the membrane block.
    Flaeche_Schnittgroessen R{};
    const double e[6] = {0.1, 0.0, 0.0, 2.0, 0.5, 0.0};
    ASSERT_EQ(Calc_Flaeche_Tangente(s->state->entry.section, e, 1.0, &R), 1);
    double M[18];
    Zst2_Point_Material(&R, 0.09, 0.91, 3e7, 0.2, 0.25, M);
    const double C = 3e7 * 0.25 / (1 - 0.04);
    EXPECT_NEAR(M[0], 0.91 * 1000 * R.k[0] + 0.09 * C, 1e-6 * C);
    EXPECT_NEAR(M[1], 0.91 * 1000 * R.k[1] + 0.09 * 0.2 * C, 1e-6 * C);
    EXPECT_NEAR(M[3], 1000 * R.k[2], 1e-9 * C); // (0,2) keeps the tangent
    EXPECT_NEAR(M[6], 1000 * R.k[3], 1e-9 * C); // coupling (0,0)
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, InternalForcesOfTheSavedState) {
    // Delta u = 0 gives the internal forces of the state u_s: their virtual work with a
    // displacement field equals the integral of the section forces times its strains, so that
    // with u_s itself it is positive (work of a deformation), and a rigid-body motion does no
    // work. A state without section leaves K and r untouched.
    std::vector<Record> r(4, Plain_Record(1));
    Write_Records(r);
    Write_State({{}, {}, {}, {}});
    Set_Zst2_Iteration_Query(nullptr);
    Zst2_Element* s = Kernel_Element(4, 5);
    ASSERT_NE(s, nullptr);
    double u[24] = {};
    Field(s, 3e-3, u);
    ASSERT_EQ(Step_Zst2_Element(s, u, 0), 0);
    double K[N24] = {}, rr[24] = {};
    ASSERT_EQ(Calc_Zst2_Element_Steifigkeit(s, K, u, rr), 0);
    double work = 0, rigid = 0;
    for (int i = 0; i < 24; ++i) work += rr[i] * u[i];
    EXPECT_GT(work, 0.0);
    // Rigid translation in z and rotation about x: w = y, rx = 1 (th_x = -ry, so dw/dy = rx).
    for (int j = 0; j < 4; ++j) rigid += rr[6 * j + 2] * 1.0;
    EXPECT_NEAR(rigid, 0.0, 1e-9 * Largest(rr, 24));
    // Equilibrium of the element's nodal forces in x and y.
    double fx = 0, fy = 0;
    for (int j = 0; j < 4; ++j) fx += rr[6 * j], fy += rr[6 * j + 1];
    EXPECT_NEAR(fx, 0.0, 1e-9 * Largest(rr, 24));
    EXPECT_NEAR(fy, 0.0, 1e-9 * Largest(rr, 24));
    ASSERT_EQ(Free_Zst2_Querschnitt(s, 0), 0);
    double K2[N24], r2[24];
    std::fill(K2, K2 + N24, 7.0);
    std::fill(r2, r2 + 24, 7.0);
    EXPECT_EQ(Calc_Zst2_Element_Steifigkeit(s, K2, u, r2), 0);
    for (double v : K2) EXPECT_EQ(v, 7.0);
    for (double v : r2) EXPECT_EQ(v, 7.0);
    Free_Zst2_Element(s);
}

TEST_F(Cracked_State, CornerForcesAndCheckPointValues) {
    // A constant curvature kx on a cracked plate element: every corner carries the moment of
    // the section at kx with its membrane strains for zero membrane force, the corner values
    // go to the check points of the nodes (strains, membrane strains, areas), values 6 and
    // 7 of a point are 0; a state without section gives 0 and no values.
    std::vector<Record> r(4, Plain_Record(1));
    for (Record& x : r) x.F[90] = 20.0f;
    Write_Records(r);
    Write_State({{}, {}, {}, {}});
    ASSERT_EQ(Alloc_Zst2_Knotenwerte(4), 1);
    Zst2_Element* s = Kernel_Element(4, 1);
    ASSERT_NE(s, nullptr);
    const double k = 3e-3;
    double u[24] = {};
    for (int i = 0; i < 4; ++i) {
        const double x = s->data->xy[i][0];
        u[6 * i + 2] = -k * x * x / 2;
        u[6 * i + 4] = k * x;
    }
    ASSERT_EQ(Step_Zst2_Element(s, u, 0), 0);
    double F[4 * 10];
    std::fill(F, F + 40, 9.0);
    ASSERT_EQ(Calc_Zst2_Punktschnittgroessen(s, u, F, 10), 0);
    Flaeche_Schnittgroessen R{};
    const double e[6] = {0, 0, 0, 1000 * k, 0, 0};
    double solved[6];
    ASSERT_EQ(Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(s->state->entry.section, e, nullptr, &R, 1,
                                                                 solved, nullptr, 0),
              1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(F[10 * i + 3], R.f[3], 1e-6 * std::fabs(R.f[3])) << i;
        EXPECT_NEAR(F[10 * i + 4], R.f[4], 1e-6 * std::fabs(R.f[3])) << i;
        EXPECT_EQ(F[10 * i + 6], 0.0);
        EXPECT_EQ(F[10 * i + 7], 0.0);
        EXPECT_EQ(F[10 * i + 8], 9.0); // beyond the eight values of a point
    }
    EXPECT_GT(R.f[3], 0.0);
    XZST2_NODES_AVERAGE();
    for (int32_t node = 1; node <= 4; ++node) {
        double v[22];
        const int32_t count = 22;
        ASSERT_EQ(XZST2_NODE_VALUES(&node, v, &count), 1);
        EXPECT_NEAR(v[3], 1000 * k, 1e-9) << node;
        EXPECT_NEAR(v[0], solved[0], 1e-6) << node; // membrane strain of zero membrane force
        for (int L = 0; L < 4; ++L) EXPECT_NEAR(v[18 + L], 5.0, 1e-6) << node;
        EXPECT_LT(v[6], 0.0); // concrete in compression, MN/m2
    }
    ASSERT_EQ(Free_Zst2_Querschnitt(s, 0), 0);
    XZST2_NODES_RESET();
    EXPECT_EQ(Calc_Zst2_Punktschnittgroessen(s, u, F, 10), 0);
    double v[22];
    const int32_t one = 1, count = 22;
    XZST2_NODE_VALUES(&one, v, &count);
    EXPECT_EQ(v[3], 0.0);
    Free_Zst2_Element(s);
    Alloc_Zst2_Knotenwerte(0);
}
