// The design of area points: hand designs of bending and shear, the rules of the set-up, the
// load records and the bending results, the aborts with their marks, the options message and
// the national-annex snapshot of an EN run.
#include "stbuvl.h"
#include "stbuvlprint.h"
#include "stbuvlsls.h"

#include "echopoint.h"
#include "handbend.h"

#include "nadreg.h"
#include "nchwdata.h"
#include "stbcode.h"
#include "stbmat.h"
#include "vemonwfc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Position of check parameter n of a layout in the record (integers, then reals): every place
// is given its own marker and the lookup says which one it reads.
int Idp_Place(int layout, int n) {
    int32_t h[100];
    for (int i = 0; i < 100; ++i) h[i] = 1000 + i;
    const int v = Decode_Option_Value(h, layout, n);
    return v >= 1000 && v < 1100 ? v - 1000 : -1;
}
int Rdp_Place(int layout, int n) { return Real_Param_Place(Decode_Option_Real, layout, n); }

// A verification and its rows; the point's record through the run of the print tests.
struct Area_Case {
    Echo_Run run;
    int layout = 1;
    double reals[10] = {1, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.0, 1.0};
    int ints[7] = {};
    Nwdata data{};
    std::vector<Design_Row> rows;
    std::vector<std::vector<double>> results, forces;
    std::vector<std::array<int32_t, 2>> status;
    int groupTag = 0;
    std::string aborts;

    explicit Area_Case(int kind_id, int structure = 0) {
        Reset_Area_Design_Run();
        Area_Design_Record().abortStream = &aborts;
        data.kind_id = kind_id;
        data.real_count = 10, data.reals = reals;
        data.int_count = 7, data.ints = ints;
        layout = Decode_Area_Kind(kind_id).layout;
        int32_t* w = run.point.header;
        float* r = run.point.reals;
        w[0] = 3, w[3] = structure, w[11] = 1;
        r[0] = 20, r[1] = 0, r[2] = 90;
        r[10] = r[11] = r[12] = r[13] = 3;
        Idp(27, 10); // C30/37
        Idp(28, 2);  // B500
    }
    ~Area_Case() {
        Area_Design_Record().abortStream = nullptr;
        Reset_Area_Design_Run();
    }
    void Idp(int n, int v) {
        const int at = Idp_Place(layout, n);
        ASSERT_GE(at, 0) << n;
        run.point.header[at] = v;
    }
    void Rdp(int n, double v) {
        const int at = Rdp_Place(layout, n);
        ASSERT_GE(at, 0) << n;
        run.point.reals[at] = float(v);
    }
    // A plain collective row with its forces n_xx, n_yy, n_xy, m_xx, m_yy, m_xy, v_x, v_y.
    void Row(std::vector<double> f, int group = -1, int kind = -1, int situation = 0) {
        f.resize(8);
        forces.push_back(f);
        results.emplace_back(34, 0.0);
        status.push_back({1, 0});
        Design_Row row{};
        row.kind = kind;
        row.number = int(rows.size()) + 1;
        row.group = reinterpret_cast<void*>(intptr_t(16 * (group < 0 ? int(rows.size()) + 1 : group)));
        row.situation = situation;
        row.max_flag = 1;
        rows.push_back(row);
    }
    int Design() {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].status = status[i].data();
            rows[i].result = results[i].data();
            rows[i].forces = forces[i].data();
        }
        Design_Row_List list{int(rows.size()), rows.data()};
        return DesignAreaPoint(&data, 1, &list);
    }
    const Material_Set& Materials() const { return Area_Design_Record().section.materials; }
    // The detail print of the last design call's rows (bending and shear blocks, or with a
    // service row its group block), as text.
    std::string Printed(const Design_Row* serviceRow = nullptr) {
        Area_Point p = Area_Point_Record();
        Design_Row_List list{int(rows.size()), rows.data()};
        p.rows = &list;
        FILE* f = std::tmpfile();
        if (!f) return "";
        p.print = f;
        if (serviceRow) Area_Print_Service_Block(p, &Area_Design_Record().section, serviceRow);
        else Area_Print_Bending(p, {0}, 0);
        std::rewind(f);
        std::string text;
        for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
        std::fclose(f);
        return text;
    }
};

TEST(AreaDesign, BendingOfAPlateStripByHandDin1045_1) {
    Area_Case c(31);
    c.Row({0, 0, 0, 50, 0, 0, 0, 0});
    EXPECT_EQ(c.Design() & 0xFFFF, 0) << c.aborts;
    const Material_Set& m = c.Materials();
    EXPECT_NEAR(m.concretes[0].fcd, 17.0, 1e-9);
    EXPECT_NEAR(m.steels[0].fyd, 500 / 1.15, 1e-9);
    const Hand_Bending hand(1.0, 0.17, 50, 0.85 * 30 / 1.5, 500 / 1.15, 525 / 1.15, 200000, 25);
    EXPECT_NEAR(hand.mu, 0.1018, 0.00005);
    EXPECT_NEAR(hand.xi, 0.133, 0.0005);
    EXPECT_NEAR(hand.eps_s, 22.8, 0.05);
    EXPECT_NEAR(hand.sigma, 454.4, 0.1);
    const double* v = c.results[0].data();
    EXPECT_TRUE(c.status[0][1] & ROW_BENDING);
    EXPECT_FALSE(c.status[0][1] & ROW_FAILED);
    EXPECT_NEAR(v[AR_REQ + 2], hand.As, 0.01 * hand.As); // a_sb1u
    EXPECT_NEAR(v[AR_AS1U], hand.As, 0.01 * hand.As);
    for (int j : {0, 1, 3}) EXPECT_NEAR(v[AR_AS1O + j], 0, 1e-9) << j;
    // The ratio: the total over the thickness, rounded totals.
    EXPECT_NEAR(v[AR_RHO], v[AR_AS1U] / 20, 0.002);
    EXPECT_NEAR(v[AR_AS1U] * 500, std::round(v[AR_AS1U] * 500), 1e-6);
}

TEST(AreaDesign, ShearWithoutReinforcementByHandEn1992) {
    Area_Case c(41);
    c.ints[0] = 1; // shear design
    c.ints[3] = 1; // in the principal direction of the shear force
    c.Idp(30, 1);
    c.Row({0, 0, 0, 50, 0, 0, 60, 0});
    ASSERT_EQ(c.Design() & 0xFFFF, 0) << c.aborts << Area_Design_Record().messages;
    const double* v = c.results[0].data();
    ASSERT_TRUE(c.status[0][1] & ROW_SHEAR);
    const double fck = 30, d = 170; // mm
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    const double rho = std::min(v[AR_AS1U] / (100 * 17.0), 0.02);
    const double formula = 0.18 / 1.5 * k * std::cbrt(100 * rho * fck) * d; // kN/m
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) * d;
    EXPECT_NEAR(vmin, 92.2, 0.05);
    EXPECT_NEAR(rho, 0.0040, 0.0002);
    EXPECT_NEAR(v[AR_VRDCT], std::max(formula, vmin), 0.01 * vmin);
    EXPECT_NEAR(v[AR_VED], 60, 0.01 * 60);
    EXPECT_NEAR(v[AR_ASQ], 0, 1e-9); // v_Ed below v_Rdct: no shear reinforcement
    EXPECT_FALSE(c.status[0][1] & ROW_FAILED);
    // The shear block of the detail print.
    const std::string text = c.Printed();
    char line[200];
    std::snprintf(line, sizeof line, "   Querkraftbemessung:  v\xCE\\Ed\xCEr = %.2f kN/m,  v\xCE\\Rdct\xCEr = %.2f kN/m", v[AR_VED],
                  v[AR_VRDCT]);
    EXPECT_NE(text.find("\nSchubbemessung:\n"), std::string::npos) << text;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find("a\xCE\\sq\xCEr = 0.00 cm\xCE/2\xCEr/m\xCE/2\xCEr"), std::string::npos) << text;
}

TEST(AreaDesign, PartialFactorsOfThePasses) {
    struct Case {
        const char* what;
        int kind_id, concretePlace;
        double gc, gs;
        int unreinforced;
    };
    // DIN 1045-1: C50/60 keeps 1.5, C55/67 divides by 1.1 - 0.002·55 = 0.99; EN keeps its
    // factors; plain concrete 1.8 / r.
    const Case cases[] = {
        {"C50 DIN", 31, 14, 1.5, 1.15, 0},
        {"C55 DIN", 31, 15, 1.5 / 0.99, 1.15, 0},
        {"C55 EN", 41, 15, 1.5, 1.15, 0},
        {"C55 plain DIN", 31, 15, 1.8 / 0.99, 1.15, 1},
        {"C30 plain DIN", 31, 10, 1.8, 1.15, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Area_Case c(t.kind_id);
        c.Idp(27, t.concretePlace);
        if (t.unreinforced) c.Idp(38, -1);
        c.Row({0, 0, 0, 5, 0, 0, 0, 0});
        c.Design();
        EXPECT_NEAR(c.Materials().gamma_c, t.gc, 1e-9);
        EXPECT_NEAR(c.Materials().gamma_s, t.gs, 1e-9);
    }
}

TEST(AreaDesign, AbortsMarkTheRowsAndStillPostProcess) {
    struct Case {
        const char* what;
        int structure;
        std::vector<double> forces;
        double a10, a12;
        const char* text; // none: passes
    };
    const Case cases[] = {
        {"plate n_xx 0.0015 counts as 0", 0, {0.0015, 0, 0, 20, 0, 0, 0, 0}, 3, 3, nullptr},
        {"plate n_xx 0.0025", 0, {0.0025, 0, 0, 20, 0, 0, 0, 0}, 3, 3, " Abbruch: Lasteingabe \x81" "berpr\x81" "fen !\n"},
        {"axis distances 10 + 10 on 20", 0, {0, 0, 0, 20, 0, 0, 0, 0}, 10, 10,
         " Abbruch: Achsabst\x84nde in Bezug auf die Querschnittsabmessungen \x81" "berpr\x81" "fen !\n"},
        {"axis distances 9.99 + 10", 0, {0, 0, 0, 20, 0, 0, 0, 0}, 9.99, 10, nullptr},
        {"axis distance 0", 0, {0, 0, 0, 20, 0, 0, 0, 0}, 0, 3, " Abbruch: Achsabst\x84nde \x81" "berpr\x81" "fen !\n"},
        {"axis distance not a number", 0, {0, 0, 0, 20, 0, 0, 0, 0}, std::nan(""), 3,
         " Abbruch: Achsabst\x84nde \x81" "berpr\x81" "fen !\n"},
        {"wall with a moment", 1, {100, 0, 0, 1, 0, 0, 0, 0}, 3, 3, " Abbruch: Lasteingabe \x81" "berpr\x81" "fen !\n"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Area_Case c(31, t.structure);
        c.run.point.reals[10] = float(t.a10);
        c.run.point.reals[12] = float(t.a12);
        c.Row(t.forces);
        c.Row({0, 0, 0, 0, 0, 0, 0, 0}, -1, 3); // kind 3 takes no part
        const int status = c.Design() & 0xFFFF;
        if (!t.text) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(c.aborts, "");
            EXPECT_TRUE(c.status[0][1] & ROW_BENDING);
            continue;
        }
        EXPECT_EQ(status, 2);
        EXPECT_EQ(c.aborts, t.text);
        EXPECT_EQ(c.status[0][1], 0x18000081);
        EXPECT_EQ(c.status[1][1], 0);
    }
    // Without an abort stream the rows carry the mark all the same.
    Area_Case quiet(31);
    Area_Design_Record().abortStream = nullptr;
    quiet.Row({0.0025, 0, 0, 20, 0, 0, 0, 0});
    EXPECT_EQ(quiet.Design() & 0xFFFF, 2);
    EXPECT_EQ(quiet.status[0][1], 0x18000081);
}

TEST(AreaDesign, NothingComputedKeepsTheRows) {
    // Kind id 39 computes nothing, a point switched off neither; both are post-processed.
    for (int variant = 0; variant < 2; ++variant) {
        Area_Case c(variant == 0 ? 39 : 31);
        if (variant == 1) c.run.point.header[11] = 0;
        c.Row({0, 0, 0, 50, 0, 0, 0, 0});
        c.results[0][AR_AS1U] = 1.0009;
        EXPECT_EQ(c.Design(), 0);
        EXPECT_EQ(c.status[0][1], 0);
        EXPECT_NEAR(c.results[0][AR_AS1U], 1.002, 1e-12);
    }
}

TEST(AreaDesign, TransverseReinforcementAndRatioFlag) {
    // Transverse factor 0.2 (option o1): direction 2 takes a fifth of direction 1's face.
    Area_Case c(31);
    c.ints[1] = 1;
    c.Rdp(54, 0.2);
    c.Row({0, 0, 0, 36, 0, 0, 0, 0});
    c.Design();
    const double* v = c.results[0].data();
    EXPECT_GT(v[AR_REQ + 2], 4.5);
    EXPECT_NEAR(v[AR_REQ + 3], 0.2 * v[AR_REQ + 2], 1e-6);
    EXPECT_NEAR(v[AR_REQ + 1], 0, 1e-9);

    // Ratio: the total at the maximum less 0.0005 sets the flag, less 0.002 does not.
    for (double below : {0.0005, 0.002}) {
        Area_Case r(31);
        r.run.point.reals[17] = float(8 * 20 - below * 20); // a_s01u
        r.Row({0, 0, 0, 5, 0, 0, 0, 0});
        r.Design();
        if (below < 0.001) EXPECT_EQ(r.status[0][1] & ROW_MARK_MAX_RATIO, ROW_MARK_MAX_RATIO) << below;
        else EXPECT_FALSE(r.status[0][1] & ROW_FAILED) << below;
    }
}

TEST(AreaDesign, SkewCombine) {
    struct Case {
        int mode;
        double a, b, phi1, phi2, psi, expected;
    };
    const double s = std::sqrt(2.0);
    const Case cases[] = {
        {0, 1, 1, 0, 90, 45, s},     // orthogonal, a = b
        {-1, 1, 1, 0, 90, 45, s},
        {0, 2, 5, 0, 90, 90, 5},     // psi = phi2: b
        {0, 2, 5, 0, 90, 0, 2},      // psi = phi1: a
        {0, 1, 3, 0, 90, 45, 2 * s}, // the mean of 1.414 and 4.243
        {-1, 1, 3, 0, 90, 45, s},    // the smaller
        {0, 1, 1, 0, 60, 30, 1.0 * std::sin(60 * 0.017453292519943295) / std::sin(30 * 0.017453292519943295)},
    };
    for (const Case& t : cases)
        EXPECT_NEAR(Skew_Combine(t.mode, t.a, t.b, t.phi1, t.phi2, t.psi), t.expected, 1e-9)
            << t.mode << " " << t.psi;
}

TEST(AreaDesign, OptionsMessageNamesTheVerificationsCodeOncePerRun) {
    const std::string log = std::string(::testing::TempDir()) + "area_options.log";
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);
    {
        Area_Case c(41);
        c.ints[2] = 5; // o2 outside 0..2
        c.Row({0, 0, 0, 5, 0, 0, 0, 0});
        c.Design();
        EXPECT_EQ(c.ints[2], 5); // the verification's record is not changed
        // A second point of the same run: no second message.
        c.results[0].assign(34, 0.0);
        c.status[0] = {1, 0};
        c.Design();
    }
    unsetenv("VEMO_LOG");
    Expect_One_En_Options_Message(log);
}

TEST(AreaDesign, MissingAnnexSnapshotKeepsTheFactorsAndWarnsOnce) {
    Close_Verification_Error_Files();
    {
        Area_Case c(41);
        c.reals[2] = 1.7, c.reals[3] = 1.2; // the definition's own factors
        c.Row({0, 0, 0, 50, 0, 0, 0, 0});
        c.Design();
        EXPECT_NEAR(c.reals[2], 1.7, 1e-12);
        EXPECT_NEAR(c.Materials().gamma_c, 1.7, 1e-12);
        EXPECT_NEAR(c.Materials().gamma_s, 1.2, 1e-12);
        c.status[0] = {1, 0};
        c.Design(); // a second point: no second warning
        Close_Verification_Error_Files();
        const std::string erf = Read_All(c.run.dir + "/nw.erf");
        const std::string needle = "_EC2.NAD";
        ASSERT_NE(erf.find(needle), std::string::npos) << erf;
        EXPECT_EQ(erf.find(needle, erf.find(needle) + 1), std::string::npos) << erf;
    }
    {
        // With the snapshot the annex factors overwrite the record.
        Area_Case c(41);
        FILE* f = std::fopen((c.run.dir + "/_EC2.NAD").c_str(), "w");
        ASSERT_TRUE(f);
        WriteNadFile(f, Get_NAD_Set());
        std::fclose(f);
        c.reals[2] = 1.7, c.reals[3] = 1.2;
        c.Row({0, 0, 0, 50, 0, 0, 0, 0});
        c.Design();
        EXPECT_NEAR(c.reals[2], Get_NAD_EC2()->gamma_c[0], 1e-12);
        EXPECT_NEAR(c.reals[3], Get_NAD_EC2()->gamma_s[0], 1e-12);
        EXPECT_NEAR(c.reals[4], Get_NAD_EC2()->gamma_c[3], 1e-12);
        Close_Verification_Error_Files();
        EXPECT_FALSE(std::filesystem::exists(c.run.dir + "/nw.erf"));
    }
}

} // namespace

namespace {

TEST(AreaService, ControlDesignRaisesTheInput) {
    const struct { double input, required, after; bool raised; } cases[] = {
        {3.0, 3.001, 3.003, false}, {3.0, 3.01, 3.012, true}, {3.0, 2.5, 3.0, false}, {0, 0.5, 0.502, true},
    };
    for (const auto& t : cases) {
        double a = t.input;
        EXPECT_EQ(Raise_Control_Input(&a, t.required), t.raised) << t.required;
        EXPECT_NEAR(a, t.after, 1e-12) << t.required;
    }
}

TEST(AreaService, ConcreteStressAndFatigueLimits) {
    EXPECT_FALSE(Concrete_Stress_Exceeded(-12500, 12.48));
    EXPECT_TRUE(Concrete_Stress_Exceeded(-12500, 12.45));
    EXPECT_FALSE(Concrete_Stress_Exceeded(-12000, 12.0));
    EXPECT_TRUE(Concrete_Stress_Exceeded(-12020, 12.0));
    EXPECT_FALSE(Concrete_Stress_Exceeded(3000, 12.0)); // tension is not a compressive stress
    EXPECT_EQ(Fatigue_Concrete_Limit_Factor(50), 0.9);
    EXPECT_EQ(Fatigue_Concrete_Limit_Factor(55), 0.8);
    EXPECT_FALSE(Fatigue_Concrete_Fails(1.0009));
    EXPECT_TRUE(Fatigue_Concrete_Fails(1.0011));
}

TEST(AreaService, FatigueWithOneRowOnlyFlagsIt) {
    Area_Case c(33);
    c.Idp(32, 1);
    c.Row({0, 0, 0, 20, 0, 0, 0, 0});
    c.Row({0, 0, 0, 20, 0, 0, 0, 0}, -1, 12); // extremisation 12 takes no part in fatigue
    EXPECT_EQ(c.Design() & 0xFFFF, 0);
    EXPECT_EQ(c.status[0][1], ROW_FATIGUE);
    EXPECT_EQ(c.status[1][1], 0);
    // Without its switch the point is not checked.
    Area_Case off(33);
    off.Row({0, 0, 0, 20, 0, 0, 0, 0});
    off.Design();
    EXPECT_EQ(off.status[0][1], 0);
}

TEST(AreaService, SteelStressOfAPlateUnderItsInputReinforcement) {
    // 10 cm²/m at the bottom, m 30 kNm/m: the cracked section's steel stress lies between
    // M/(A_s d) and M/(A_s 0.8 d); a limit of 400 needs nothing more.
    Area_Case c(34);
    c.Idp(33, 1);
    c.ints[1] = 1; // steel limit
    c.Rdp(30, 400);
    c.run.point.reals[17] = 10; // a_s01u
    c.Row({0, 0, 0, 30, 0, 0, 0, 0});
    EXPECT_EQ(c.Design() & 0xFFFF, 0) << Area_Design_Record().messages;
    EXPECT_EQ(c.status[0][1] & 0x220, 0x220);
    EXPECT_FALSE(c.status[0][1] & ROW_FAILED);
    const double lower = 30 / (10e-4 * 0.17) / 1000, upper = lower / 0.8;
    EXPECT_GT(c.results[0][AR_REQ + 2], lower);
    EXPECT_LT(c.results[0][AR_REQ + 2], upper);
    EXPECT_NEAR(c.results[0][AR_AS1U], 10, 0.002);
    EXPECT_NEAR(c.results[0][AR_INC + 2], 0, 0.002);
    // The block of the detail print: the steel stress under the input reinforcement.
    const std::string text = c.Printed(&c.rows[0]);
    char line[120];
    std::snprintf(line, sizeof line, "\xCC\xCE\\s01u\xCEr = %.2f,", c.results[0][AR_REQ + 2]);
    EXPECT_NE(text.find("   aus Eingangsbew.:    "), std::string::npos) << text;
    EXPECT_NE(text.find(line), std::string::npos) << text;
}

} // namespace

namespace {

uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// The check-point record of a plate position as the mesh generator writes it into nwp1.xtr (the
// example with verifications, run through uvalgn3d): the design reads its record kind, structure
// kind, thickness and directions where the writer puts them.
TEST(AreaDesign, CheckPointRecordAsTheMeshGeneratorWritesIt) {
    Area_Case c(31);
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/nwquad/";
    for (const char* f : {"NWQDXXUV.EIN", "NWQDXXQZ.EIN"})
        std::filesystem::copy_file(ex + f, c.run.dir + "/" + f);
    const std::string cmd = "cd '" + c.run.dir + "' && VEMO_HEADLESS=1 '" + std::string(SUITE_BINARY_DIR) +
                            "/uvalgn3d/uvalgn3d' NWQDXXUV.EIN > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string file = Read_All(c.run.dir + "/NWQDnwp1.xtr");
    ASSERT_GE(file.size(), 940u);
    ASSERT_EQ(file.size() % 940, 0u);
    for (int i = 0; i < 100; ++i) c.run.point.header[i] = int32_t(Le32(file, size_t(4 * i)));
    for (int i = 0; i < 130; ++i) {
        const uint32_t u = Le32(file, size_t(400 + 4 * i));
        std::memcpy(&c.run.point.reals[i], &u, 4);
    }
    EXPECT_EQ(c.run.point.header[0], 3); // a position's record
    EXPECT_EQ(c.run.point.header[3], 0); // a plate
    EXPECT_EQ(c.run.point.reals[0], 20.0f);
    EXPECT_EQ(c.run.point.reals[1], 0.0f);
    EXPECT_EQ(c.run.point.reals[2], 90.0f);
    // As written the position asks for no design: nothing is computed.
    c.Row({0, 0, 0, 50, 0, 0, 0, 0});
    EXPECT_EQ(c.Design(), 0);
    EXPECT_EQ(c.status[0][1], 0);
    // With the design switched on and the options a position gives (axis distances 3 cm,
    // C30/37, B500) the hand design of the strip.
    c.run.point.header[11] = 1;
    for (int i = 10; i <= 13; ++i) c.run.point.reals[i] = 3;
    c.Idp(27, 10);
    c.Idp(28, 2);
    EXPECT_EQ(c.Design() & 0xFFFF, 0) << c.aborts;
    const Hand_Bending hand(1.0, 0.17, 50, 0.85 * 30 / 1.5, 500 / 1.15, 525 / 1.15, 200000, 25);
    EXPECT_NEAR(c.results[0][AR_AS1U], hand.As, 0.01 * hand.As);
}


double Le64(const std::string& b, size_t at) {
    const uint64_t u = uint64_t(Le32(b, at)) | uint64_t(Le32(b, at + 4)) << 32;
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}
float Lef(const std::string& b, size_t at) {
    const uint32_t u = Le32(b, at);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

// The example plate (4 m x 4 m, h 0.20 m, simply supported, 5 kN/m² in load case 1) with its
// position's design options filled in the input (design on, C30/37, B500, axis distances 3 cm in
// direction 1 and 4 cm in direction 2), through the mesh generator and the FE calculation: the
// centre point, designed with its check-point record and a row of 1.5 times its load-case
// forces as the calculation wrote them, has in each bottom layer the hand reinforcement of its
// own moment; the moment itself is Kirchhoff's.
TEST(AreaDesign, CentreOfTheExamplePlateThroughTheChain) {
    Area_Case c(31);
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/nwquad/";
    std::filesystem::copy_file(ex + "NWQDXXUV.EIN", c.run.dir + "/NWQDXXUV.EIN");
    // The position's options block: "77 110", the integers DI(1..77) and the reals DR(1..110);
    // DI(k) is word 9 + k of the check-point record, DR(k) its real 9 + k.
    std::string qz = Read_All(ex + "NWQDXXQZ.EIN");
    const size_t block = qz.find("   77 110\n");
    ASSERT_NE(block, std::string::npos);
    const size_t ints = block + 10, reals = qz.find('\n', ints) + 1, end = qz.find('\n', reals) + 1;
    std::vector<int> di(78, 0);
    std::vector<double> dr(111, 0.0);
    const int concrete = Idp_Place(c.layout, 27) - 9, steel = Idp_Place(c.layout, 28) - 9;
    ASSERT_TRUE(concrete >= 1 && concrete <= 77 && steel >= 1 && steel <= 77);
    di[2] = 1;                         // the design switched on
    di[size_t(concrete)] = 10;         // C30/37
    di[size_t(steel)] = 2;             // B500
    dr[1] = 3, dr[3] = 3;             // direction 1, top and bottom
    dr[2] = 4, dr[4] = 4;             // direction 2, top and bottom
    std::string line = "     ";
    for (int k = 1; k <= 77; ++k) line += " " + std::to_string(di[size_t(k)]);
    line += "\n     ";
    for (int k = 1; k <= 110; ++k) {
        char v[32];
        std::snprintf(v, sizeof v, " %f", dr[size_t(k)]);
        line += v;
    }
    qz.replace(ints, end - ints, line + "\n");
    {
        std::ofstream out(c.run.dir + "/NWQDXXQZ.EIN", std::ios::binary);
        out << qz;
    }
    for (const char* run : {"uvalgn3d' NWQDXXUV.EIN", "uvaldy3d' NWQDXXUV.000"}) {
        const std::string cmd = "cd '" + c.run.dir + "' && VEMO_HEADLESS=1 '" + std::string(SUITE_BINARY_DIR) +
                                "/" + std::string(run, 8) + "/" + run + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << run;
    }
    // The centre node: its row in sys1.xtr (-position, x, y from byte 16, 12 bytes each).
    const std::string lfr = Read_All(c.run.dir + "/NWQDlfr1.xtr"), sys = Read_All(c.run.dir + "/NWQDsys1.xtr"),
                      nwp = Read_All(c.run.dir + "/NWQDnwp1.xtr");
    ASSERT_GE(lfr.size(), 4024u);
    const int np = int32_t(Le32(lfr, 8)), nv = int32_t(Le32(lfr, 12));
    ASSERT_EQ(nv, 18);
    ASSERT_GE(int32_t(Le32(lfr, 0)), 1);
    ASSERT_EQ(int32_t(Le32(lfr, 24)), 1); // block 0: load case 1
    ASSERT_GE(lfr.size(), 4024u + 8u * size_t(np * nv));
    ASSERT_GE(sys.size(), 16u + 12u * size_t(np));
    ASSERT_GE(nwp.size(), 940u * size_t(np));
    int centre = -1;
    for (int k = 0; k < np; ++k)
        if (std::fabs(Lef(sys, 16 + 12 * size_t(k) + 4) - 2) < 1e-4 && std::fabs(Lef(sys, 16 + 12 * size_t(k) + 8) - 2) < 1e-4)
            centre = k;
    ASSERT_GE(centre, 0);
    // Its check-point record: the options as the position gave them.
    for (int i = 0; i < 100; ++i) c.run.point.header[i] = int32_t(Le32(nwp, 940 * size_t(centre) + size_t(4 * i)));
    for (int i = 0; i < 130; ++i) c.run.point.reals[i] = Lef(nwp, 940 * size_t(centre) + size_t(400 + 4 * i));
    EXPECT_EQ(c.run.point.header[0], 3);
    EXPECT_EQ(c.run.point.header[11], 1);
    EXPECT_EQ(c.run.point.reals[0], 20.0f);
    EXPECT_EQ(c.run.point.reals[12], 3.0f);
    EXPECT_EQ(c.run.point.reals[13], 4.0f);
    // Its forces of load case 1: m_xy vanishes, m_xx = m_yy, and both are Kirchhoff's. The
    // position's z points up, against the load of -5 kN/m²: the sagging moments are negative
    // (positive moments give tension on the side of positive z), the tension face at the
    // bottom of the plate is the face of negative z, the layers 1o and 2o of the design.
    double row[18];
    for (int j = 0; j < 18; ++j) row[j] = Le64(lfr, 4024 + 8 * size_t(centre * nv + j));
    // The series against the tabulated 0.0479 q a² for ν = 0.3; for ν = 0.2 it gives 0.0442.
    EXPECT_NEAR(Navier_Centre_Moment(1, 1, 0.3), 0.0479, 0.00005);
    const double kirchhoff = Navier_Centre_Moment(5.0, 4.0, 0.2);
    EXPECT_NEAR(kirchhoff / (5 * 16), 0.0442, 0.00005);
    EXPECT_NEAR(row[9], -kirchhoff, 0.03 * kirchhoff);
    EXPECT_NEAR(row[10], row[9], 1e-3 * kirchhoff);
    EXPECT_NEAR(row[11], 0, 1e-3 * kirchhoff);
    for (int j : {6, 7, 8}) EXPECT_EQ(row[j], 0.0) << j; // a plate carries no membrane forces
    std::vector<double> f(8);
    ASSERT_EQ(Area_Row_Design_Forces(row, nv, 1.5, f.data()), 8);
    EXPECT_DOUBLE_EQ(f[3], 1.5 * row[9]);
    c.Row(f);
    ASSERT_EQ(c.Design() & 0xFFFF, 0) << c.aborts << Area_Design_Record().messages;
    EXPECT_TRUE(c.status[0][1] & ROW_BENDING);
    EXPECT_FALSE(c.status[0][1] & ROW_FAILED);
    const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
    // The hand design at the concrete's limit: the strip of 50 kNm/m, 6.85 cm²/m.
    EXPECT_NEAR(Hand_As(1.0, 0.17, 50, fcd, fyd, ftd, 200000, 25), 6.85, 0.005);
    // Here the steel reaches 25 per mille first: direction 1 at d = 17 cm, direction 2 at 16 cm.
    const double as1 = Hand_As(1.0, 0.17, -1.5 * row[9], fcd, fyd, ftd, 200000, 25);
    const double as2 = Hand_As(1.0, 0.16, -1.5 * row[10], fcd, fyd, ftd, 200000, 25);
    EXPECT_GT(as2, as1);
    EXPECT_NEAR(c.results[0][AR_AS1O], as1, 0.01 * as1);
    EXPECT_NEAR(c.results[0][AR_AS2O], as2, 0.01 * as2);
    EXPECT_NEAR(c.results[0][AR_AS1U], 0, 1e-9);
    EXPECT_NEAR(c.results[0][AR_AS2U], 0, 1e-9);
}

} // namespace

namespace {

TEST(AreaDesign, BendingBlockOfTheDetailPrint) {
    Area_Case c(31);
    c.Row({0, 0, 0, 50, 0, 0, 0, 0});
    ASSERT_EQ(c.Design() & 0xFFFF, 0);
    const std::string text = c.Printed();
    const double as = c.results[0][AR_REQ + 2];
    char summary[300];
    std::snprintf(summary, sizeof summary,
                  "    \x88  a\xCE\\sb1o\xCEr = 0.00 cm\xCE/2\xCEr/m,  a\xCE\\sb1u\xCEr = %.2f cm\xCE/2\xCEr/m,  "
                  "a\xCE\\sb2o\xCEr = 0.00 cm\xCE/2\xCEr/m,  a\xCE\\sb2u\xCEr = 0.00 cm\xCE/2\xCEr/m\n",
                  as);
    const std::string lines[] = {
        "   Bemessungsschnittgr\x94\xE1" "en:  m\xCE\\xxEd\xCEr = 50.00 kNm/m,  m\xCE\\yyEd\xCEr = 0.00 kNm/m,  m\xCE\\xyEd\xCEr = 0.00 kNm/m\n",
        "   Materialsicherheitsbeiwerte:  \xC0\xCE\\c\xCEr = 1.50,  \xC0\xCE\\s\xCEr = 1.15  (st\x84ndige/vor\x81" "bergehende Bemessungssituation)\n",
        "   Bemessungsfestigkeiten:  Beton f\xCE\\cd\xCEr = 17.0 MN/m\xCE/2\xCEr,  Betonstahl f\xCE\\yd\xCEr = 434.8 MN/m\xCE/2\xCEr\n",
        "   Biegebemessung f\x81r Bewehrungsrichtung ...\n",
        summary,
    };
    for (const std::string& l : lines) EXPECT_NE(text.find(l), std::string::npos) << l << "\nin\n" << text;
    // The case of the bottom layer with its strains: the concrete at -3.5 per mille.
    EXPECT_NE(text.find("   1u: m = 50.00 kNm/m  \x88  a\xCE\\sbo\xCEr = 0.00 cm\xCE/2\xCEr/m,  a\xCE\\sbu\xCEr = "), std::string::npos) << text;
    EXPECT_NE(text.find("\xBE\xCE\\c2u\xCEr = -3.50\x89"), std::string::npos) << text;
}

} // namespace

namespace {

TEST(AreaService, FatigueStressRangeOfTheBottomLayer) {
    // Two rows of 20 and 40 kNm/m on 10 cm²/m: the range of the bottom layer lies between
    // ΔM/(A_s d) and ΔM/(A_s 0.8 d); the top layers have none.
    Area_Case c(33);
    c.Idp(32, 1);
    c.ints[1] = 1; // reinforcement fatigue
    c.Rdp(28, 175);
    c.run.point.reals[17] = 10; // a_s01u
    c.Row({0, 0, 0, 20, 0, 0, 0, 0});
    c.Row({0, 0, 0, 40, 0, 0, 0, 0});
    c.Design();
    const double lower = 20 / (10e-4 * 0.17) / 1000, upper = lower / 0.8;
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(c.status[r][1] & 0x208, 0x208) << Area_Design_Record().messages;
        EXPECT_FALSE(c.status[r][1] & ROW_FAILED) << Area_Design_Record().messages;
        EXPECT_GT(c.results[r][AR_REQ + 2], lower);
        EXPECT_LT(c.results[r][AR_REQ + 2], upper);
        EXPECT_NEAR(c.results[r][AR_REQ], 0, 1e-6);
        EXPECT_NEAR(c.results[r][AR_AS1U], 10, 0.002);
    }
}

} // namespace

namespace {

TEST(AreaService, CrackCheckOfAPlateRunsWithItsWidths) {
    // m 20 kNm/m with bars of 10 mm: 12 cm²/m keep the width (no increment), 1.5 cm²/m (σ_s
    // far beyond f_yk at the crack) need more; the totals are the input plus the increment.
    for (double given : {12.0, 1.5}) {
        SCOPED_TRACE(given);
        Area_Case c(32);
        c.Idp(31, 1);
        c.ints[0] = 1; // the crack width is checked
        c.ints[3] = 1; // the forces of the rows (λ 1)
        c.ints[4] = 1; // and the reinforcement raised until it holds
        c.Rdp(31, 0.3);
        c.Rdp(88, 0.3);
        for (int n : {32, 33, 34, 35}) c.Rdp(n, 10); // bar diameters
        c.run.point.reals[17] = float(given);        // a_s01u
        c.Row({0, 0, 0, 20, 0, 0, 0, 0});
        c.Design();
        const double* v = c.results[0].data();
        EXPECT_TRUE(c.status[0][1] & ROW_CRACK);
        EXPECT_FALSE(c.status[0][1] & ROW_FAILED) << Area_Design_Record().messages;
        EXPECT_NEAR(v[AR_BASE + 2], given, 1e-6);
        if (given > 10) EXPECT_NEAR(v[AR_INC + 2], 0, 0.002);
        else EXPECT_GT(v[AR_INC + 2], 0.5);
        EXPECT_NEAR(v[AR_AS1U], v[AR_BASE + 2] + v[AR_INC + 2], 0.002);
    }
}

} // namespace

namespace {

TEST(AreaService, WaterTightnessOfAPlate) {
    // 10 cm²/m under 20 kNm/m: the compression zone of the cracked section by hand
    // (linear-elastic, ξ = √(2 α ρ + (α ρ)²) − α ρ) is about 42 mm. Asked for 30 mm it stands
    // with the input; asked for 50 mm the reinforcement grows until the zone reaches it.
    for (double required : {30.0, 50.0}) {
        SCOPED_TRACE(required);
        Area_Case c(35);
        c.Idp(84, 1);
        c.Rdp(115, required);
        c.run.point.reals[17] = 10;
        c.Row({0, 0, 0, 20, 0, 0, 0, 0});
        c.Design();
        EXPECT_TRUE(c.status[0][1] & ROW_WATERTIGHT);
        EXPECT_FALSE(c.status[0][1] & ROW_FAILED) << Area_Design_Record().messages;
        const double x = c.results[0][AR_REQ];
        const double alpha = 200000 / c.Materials().concretes[0].Ecm, rho = 10.0 / (100 * 17);
        const double xi = std::sqrt(2 * alpha * rho + alpha * alpha * rho * rho) - alpha * rho;
        if (required < 40) {
            EXPECT_NEAR(x, xi * 170, 0.15 * xi * 170);
            EXPECT_NEAR(c.results[0][AR_INC + 2], 0, 0.002);
        } else {
            EXPECT_GE(x, required - 0.01);
            EXPECT_GT(c.results[0][AR_INC + 2], 1.0);
        }
    }
}

} // namespace

namespace {

TEST(AreaDesign, AConcreteWithoutStrengthIsNotDesigned) {
    // The user-defined concrete with f_ck 0: the rows carry a failure and no reinforcement.
    Area_Case c(31);
    c.Idp(27, 34); // the user-defined class
    c.Rdp(36, 0);
    c.Row({0, 0, 0, 50, 0, 0, 0, 0});
    c.Design();
    EXPECT_TRUE(c.status[0][1] & ROW_FAILED) << std::hex << c.status[0][1] << " " << Area_Design_Record().messages;
    // The section checks break off: the pass is not determined.
    EXPECT_EQ(c.status[0][1] & ROW_MARK_BENDING, ROW_MARK_BENDING);
    EXPECT_EQ(c.results[0][AR_AS1U], -1.0);
    EXPECT_EQ(c.results[0][AR_RHO], -1.0);
}

} // namespace

namespace {

TEST(AreaDesign, PrincipalCompressiveStressOfAWall) {
    // A wall 20 cm thick under n_xx = -3000 kN/m: |σ_2| = 3000 kN/m / 0.2 m = 15 MN/m² against
    // f_cd = 17; under -4000 kN/m 20 MN/m² exceed it: the shear-limit mark and no totals.
    for (double n : {-3000.0, -4000.0}) {
        SCOPED_TRACE(n);
        Area_Case c(31, 1);
        c.ints[0] = 1;
        c.Idp(30, 1);
        c.Row({n, 0, 0, 0, 0, 0, 0, 0});
        c.Design();
        const double* v = c.results[0].data();
        const double stress = -n / 0.2 / 1000, limit = 0.85 * 30 / 1.5;
        EXPECT_TRUE(c.status[0][1] & ROW_SHEAR);
        EXPECT_NEAR(v[AR_VED], stress, 1e-6);
        EXPECT_NEAR(v[AR_VRDMAX], limit, 1e-6);
        EXPECT_NEAR(v[AR_VRDCT], stress / limit, 1e-6);
        // The block of the detail print.
        const std::string text = c.Printed();
        char line[200];
        std::snprintf(line, sizeof line, "|\xCC\xCE/I\xCEr\xCE\\2\xCEr| = %.2f MN/m\xCE/2\xCEr %s %.2f MN/m\xCE/2\xCEr", stress,
                      stress < limit ? "\xF3" : ">", limit);
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_EQ(text.find("Grenzspannungen \x81" "berschritten !") != std::string::npos, stress > limit) << text;
        if (stress < limit) {
            EXPECT_FALSE(c.status[0][1] & ROW_FAILED);
        } else {
            EXPECT_EQ(c.status[0][1] & ROW_MARK_SHEAR, ROW_MARK_SHEAR);
            EXPECT_EQ(v[AR_AS1O], -1.0);
        }
    }
}

} // namespace

namespace {

TEST(AreaDesign, RowsWithoutAResultVectorAreLeftOut) {
    for (int kind_id : {31, 32, 33, 34}) {
        SCOPED_TRACE(kind_id);
        Area_Case c(kind_id);
        for (int n : {31, 32, 33}) c.Idp(n, 1);
        c.Row({0, 0, 0, 20, 0, 0, 0, 0}, 1);
        c.Row({0, 0, 0, 30, 0, 0, 0, 0}, 1);
        c.Row({0, 0, 0, 40, 0, 0, 0, 0}, 1);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            c.rows[i].status = c.status[i].data();
            c.rows[i].result = i == 1 ? nullptr : c.results[i].data();
            c.rows[i].forces = c.forces[i].data();
        }
        Design_Row_List list{int(c.rows.size()), c.rows.data()};
        DesignAreaPoint(&c.data, 1, &list);
        EXPECT_EQ(c.status[1][1], 0);
        EXPECT_NE(c.status[0][1], 0);
    }
}

} // namespace
