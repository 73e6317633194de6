// Member check driver and engine of the generation-21 section checks, end to end on the 30 x 50
// cm rectangle with four corner bars (axis distances 5 cm), DIN 1045-1, C30/37 and B500B.
#include "stbnch/gen21/driver21.h"

#include "stbnch/gen21/chain21.h"
#include "stbnch/gen21/engine21.h"
#include "stbnch/gen21/tests/memberset.h"
#include "workfile.h"
#include "vemoextr/sections/xdarcurrent.h"
#include "dru_brand.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Runs the driver with a message file and returns its text.
std::string Run_Driver(Calc21_Record* r, int* ret) {
    FILE* f = std::tmpfile();
    *ret = CheckMemberGen21(r, f, 0);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

void One_Set(PrepSet& s, double N, double My, double Mz) {
    Calc21_Record& r = s.r;
    Alloc_Calc21_Data(&r.main_list.sets, 1);
    Alloc_Calc21_Results(&r.results, 1);
    r.main_list.count = 1;
    r.main_list.sets[0].v[0] = 1.0, r.main_list.sets[0].v[1] = N, r.main_list.sets[0].v[2] = My, r.main_list.sets[0].v[3] = Mz;
}

} // namespace

// My = 200 kNm: the design gives 11.33 cm² in the two lower layers (5.67 each, as the set design
// of the layer steps by hand), column 7 equal to column 0; gross values A = 0.15 m², Iy = b h³/12
// = 31.25 and Iz = h b³/12 = 11.25 (m⁴ x 1e4), directly and by the three evaluations.
TEST(CheckMemberGen21, BendingDesignEndToEnd) {
    for (int kind : {0, 1}) {
        Section_Analysis_Kind = kind;
        PrepSet s;
        One_Set(s, 0, 200, 0);
        s.r.arrangement_choice = 1; // the layers by My
        int ret = -9;
        const std::string text = Run_Driver(&s.r, &ret);
        ASSERT_EQ(ret, 0) << text;
        const Calc21_Record& r = s.r;
        EXPECT_NEAR(r.Ac, 0.15, 1e-9) << kind;
        EXPECT_NEAR(r.Iy, 31.25, 1e-5 * 31.25) << kind;
        EXPECT_NEAR(r.Iz, 11.25, 1e-5 * 11.25) << kind;
        EXPECT_NEAR(r.summary[0][SUMMARY_DESIGN] + r.summary[1][SUMMARY_DESIGN], 11.33, 0.005 * 11.33) << kind;
        EXPECT_NEAR(r.summary[0][SUMMARY_DESIGN], r.summary[1][SUMMARY_DESIGN], 1e-6);
        EXPECT_NEAR(r.summary[2][SUMMARY_DESIGN], 0.0, 1e-9);
        for (int i = 0; i < 4; i++) EXPECT_DOUBLE_EQ(r.summary[i][SUMMARY_TOTAL], r.summary[i][SUMMARY_DESIGN]);
        EXPECT_NEAR(r.total_area, 11.33, 0.005 * 11.33);
        EXPECT_EQ(Get_Current_Querschnitt(), nullptr); // no released section stays current
    }
    Section_Analysis_Kind = 0;
}

// Kind 3 and a negative kind end in the section error before any evaluation; two concrete
// materials too, and the temporary lists of the section prints are removed.
TEST(CheckMemberGen21, SectionErrors) {
    for (int kind : {3, -1}) {
        PrepSet s;
        One_Set(s, 0, 100, 0);
        s.r.kind = kind;
        int ret = -9;
        const std::string text = Run_Driver(&s.r, &ret);
        EXPECT_EQ(ret, 1) << kind;
        EXPECT_NE(text.find(" Fehler beim Querschnitterstellen !"), std::string::npos) << text;
    }
    PrepSet s;
    One_Set(s, 0, 100, 0);
    Concrete_Material two[2] = {s.concrete, s.concrete};
    s.r.materials.concretes = two;
    s.r.materials.concreteCount = 2;
    FILE* f = Fopen_Work("_TPR.oli", "w");
    if (f) std::fclose(f);
    int ret = -9;
    const std::string text = Run_Driver(&s.r, &ret);
    EXPECT_EQ(ret, 1);
    EXPECT_EQ(Access_Work("_TPR.oli"), 0);
    s.r.materials.concretes = &s.concrete;
    s.r.materials.concreteCount = 1;
}

// On the designed areas: the verification pass (stress limitation at 1000 MN/m²) keeps them, the safety check gives 1.00, the
// given strain state of the design gives back N = 0 and My = 200 kNm (0.5 %).
TEST(CheckMemberGen21, PassesOnTheDesignedAreas) {
    PrepSet d;
    One_Set(d, 0, 200, 0);
    d.r.arrangement_choice = 1;
    int ret = -9;
    ASSERT_EQ(0, (Run_Driver(&d.r, &ret), ret));
    double areas[4];
    for (int i = 0; i < 4; i++) areas[i] = d.r.summary[i][SUMMARY_DESIGN];
    const Calc21_Set_Result design = d.r.results[0];
    for (int mode : {4, 1, 3}) {
        PrepSet s;
        One_Set(s, 0, 200, 0);
        Calc21_Record& r = s.r;
        r.check_mode = mode;
        for (int i = 0; i < 4; i++) r.layers[i].given_area = areas[i];
        // The verification pass needs a serviceability check: the stress limitation with a steel
        // limit the design stays below.
        if (mode == 4) r.stress.mode = 1, r.stress.steel_limit = 1000, r.stress.tension_switch = 1;
        if (mode == 3) {
            r.mode3.values[0] = design.axis_angle;
            r.mode3.values[1] = design.strains[0];
            r.mode3.values[2] = design.strains[2];
        }
        const std::string text = Run_Driver(&r, &ret);
        ASSERT_EQ(ret, 0) << mode << text;
        if (mode == 4) {
            for (int i = 0; i < 4; i++) EXPECT_NEAR(r.summary[i][SUMMARY_TOTAL], areas[i], 1e-9) << i;
        } else if (mode == 1) {
            EXPECT_NEAR(r.safety_or_fire, 1.0, 0.01);
        } else {
            EXPECT_NEAR(r.mode3_results[0], 0.0, 0.005 * 200);
            EXPECT_NEAR(r.mode3_results[1], 200.0, 0.005 * 200);
        }
    }
}

// A scripted Esc during the temperature run of the hot section ends the check: only the abort
// message, and -1.
TEST(CheckMemberGen21, AbortOfTheTemperatureRun) {
    PrepSet s;
    One_Set(s, 0, 100, 0);
    Calc21_Fire& f = s.r.fire;
    f.hot_section = 1, f.hot_run = 1;
    f.exposed = 15, f.duration = 30, f.zones = 3, f.density = 2300, f.emissivity = 0.7, f.moisture = 1.5;
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(1);
    int ret = -9;
    const std::string text = Run_Driver(&s.r, &ret);
    EXPECT_EQ(ret, -1) << text;
    EXPECT_EQ(text, " Programmabbruch durch den Anwender !\n");
    EXPECT_EQ(Get_Current_Querschnitt(), nullptr);
}

// Kinds and arrangements: the design under My = 150 kNm, then on its areas the safety check
// (the design's areas just carry the set: 1.00), the verification pass (areas kept) and the
// given strain state of the design (My back within 0.5 %).
TEST(CheckMemberGen21, KindsAndArrangementsInEveryMode) {
    const struct {
        const char* what;
        int kind, arrangement;
    } rows[] = {
        {"rectangle, bar pairs", 0, 0}, {"rectangle, four bars", 0, 1}, {"rectangle, faces", 0, 2},
        {"rectangle, free bars", 0, 3}, {"T-beam", 1, 0},           {"I-beam", 2, 0},
    };
    auto shape = [](PrepSet& s, int kind, int arrangement) {
        Calc21_Record& r = s.r;
        r.kind = kind, r.arrangement = arrangement;
        if (kind >= 1) r.bf = 80, r.hf = 15;
        if (kind == 2) r.bu = 50, r.hu = 12;
        if (arrangement == 3) {
            const double y[4] = {-10, 10, 10, -10}, z[4] = {20, 20, -20, -20};
            r.free_bar_count = 4;
            for (int k = 0; k < 4; k++) {
                r.free_bars[k] = Calc21_Free_Bar{};
                r.free_bars[k].layer = k + 1, r.free_bars[k].y = y[k], r.free_bars[k].z = z[k];
                r.free_bars[k].bar_value = 1;
            }
        }
    };
    for (const auto& c : rows) {
        PrepSet d;
        shape(d, c.kind, c.arrangement);
        One_Set(d, 0, 150, 0);
        d.r.arrangement_choice = 1;
        int ret = -9;
        std::string text = Run_Driver(&d.r, &ret);
        ASSERT_EQ(ret, 0) << c.what << text;
        ASSERT_GT(d.r.total_area, 0.5) << c.what;
        double areas[CALC21_LAYERS] = {};
        for (int i = 0; i < d.r.layer_count; i++) areas[i] = d.r.summary[i][SUMMARY_DESIGN];
        const Calc21_Set_Result design = d.r.results[0];
        for (int mode : {1, 4, 3}) {
            PrepSet s;
            shape(s, c.kind, c.arrangement);
            One_Set(s, 0, 150, 0);
            Calc21_Record& r = s.r;
            r.check_mode = mode;
            for (int i = 0; i < r.layer_count; i++) r.layers[i].given_area = areas[i];
            if (mode == 4) r.stress.mode = 1, r.stress.steel_limit = 1000, r.stress.tension_switch = 1;
            if (mode == 3) {
                r.mode3.values[0] = design.axis_angle;
                r.mode3.values[1] = design.strains[0];
                r.mode3.values[2] = design.strains[2];
            }
            text = Run_Driver(&r, &ret);
            ASSERT_EQ(ret, 0) << c.what << " mode " << mode << text;
            if (mode == 1) {
                EXPECT_NEAR(r.safety_or_fire, 1.0, 0.01) << c.what;
            } else if (mode == 4) {
                for (int i = 0; i < r.layer_count; i++) EXPECT_NEAR(r.summary[i][SUMMARY_TOTAL], areas[i], 1e-9) << c.what;
            } else {
                EXPECT_NEAR(r.mode3_results[1], 150.0, 0.005 * 150) << c.what;
            }
        }
    }
}

// Check mode 3 with the unreinforced option on the 30 x 50 rectangle, the plane at 90 degrees
// through the strains at the upper edge (z = 0) and, with the evaluation flag 1, the lower edge
// (z = 50 cm), with the flag 0 the lowest bar (z = 45 cm): the steel does not count, the concrete
// carries no tension. The stress block of 10000 kN/m² over the compressed depth x gives F_c =
// 10000 x 0.30 x x at z = x / 2; the linear law of 10000 kN/m² per unit strain (the strains
// brought to at most 1 by powers of ten, the moment multiplied back) gives about the centroid
// (z = 25 cm) M = 10000 x 0.30 x x |e_top| / 2 x (0.25 - x / 3). By hand: -2 / +2 at the edges:
// x = 0.25 m, F_c = 750 kN at 12.5 cm, M = 750 x 0.16667 = 125 kNm; the same at the edge and the
// bar: x = 0.225 m, F_c = 675 kN at 11.25 cm, M = 675 x 0.175 = 118.125 kNm; -0.6 / +0.2 (no
// scaling): x = 0.375 m, F_c = 1125 kN at 18.75 cm, M = 337.5 x 0.125 = 42.1875 kNm; -5 / -5: the
// whole section, F_c = 1500 kN at 25 cm, M = 0; +0.5 / +1: nothing in compression, F_c = 0, M = 0.
TEST(CheckMemberGen21, GivenStrainStateOfThePlainConcrete) {
    struct Case {
        int flag;
        double top, bottom, Fc, z, M;
    } cases[] = {
        {1, -2.0, 2.0, 750, 12.5, 125},    {0, -2.0, 2.0, 675, 11.25, 118.125},
        {1, -0.6, 0.2, 1125, 18.75, 42.1875}, {1, -5.0, -5.0, 1500, 25, 0},
        {1, 0.5, 1.0, 0, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        SCOPED_TRACE(c.flag);
        PrepSet s;
        One_Set(s, 0, 0, 0);
        Calc21_Record& r = s.r;
        r.check_mode = 3;
        r.mode3.unreinforced = 1;
        r.mode3.flag = c.flag;
        r.mode3.values[0] = 90, r.mode3.values[1] = c.top, r.mode3.values[2] = c.bottom;
        for (int i = 0; i < 4; i++) r.layers[i].given_area = 10;
        int ret = -9;
        const std::string text = Run_Driver(&r, &ret);
        ASSERT_EQ(ret, 0) << text;
        EXPECT_NEAR(r.mode3_results[0], c.Fc, 1e-6 * 1500);
        EXPECT_NEAR(r.mode3_results[1], c.M, 1e-6 * 125);
        EXPECT_EQ(r.mode3_results[2], 0);
        EXPECT_NEAR(r.results[0].closing[0], 0, 1e-9);
        EXPECT_NEAR(r.results[0].closing[1], c.z, 1e-6 * 25);
    }
}
