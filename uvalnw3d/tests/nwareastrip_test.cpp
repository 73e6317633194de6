// The ultimate-limit design of area members through the chain (mesh generator, FE calculation,
// design module) on the one-way strip of examples/crackstrip (5 m x 1 m, t = 0.20 m, C30/37, B500,
// axis distances 3 cm, simply supported on its short edges, nu = 0), as a plate and as a shell:
// the shear design with the strut angle the position chooses ("Druckstrebenwinkel", 0 =
// minimised) under EN 1992-1-1 (recommended values) and DIN 1045-1, and the plates' minimum
// reinforcement; the design layer and the detail point's lines against the hand design.
#include "design_run.h"

#include "../../stbem/tests/handbend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The strip loaded by f times its load case 1 (4 kN/m²), one kind 1 verification (41 or 31). With
// shear: the shear design on (o0), without the minimum shear reinforcement, the lever arm of the
// bending design; o3 = 1 designs the shear in the principal shear direction, else in the two
// reinforcement directions; the position's strut angle theta. With minimum: the minimum
// reinforcement (o1) of plates (design integer 38 = 2). The detail point at x; the thickness h,
// the axis distance d1 of layer 1u and the concrete (the design option's list position, 10
// C30/37). With simplified: the position's simplified strut angle ("vereinfachte Annahme", design
// integer 63).
struct Strip_Design {
    bool en = true;
    bool shell = false;
    bool principal = false;
    double theta = 0;  // degrees, 0 minimised
    double factor = 11.5;
    bool shear = true, minimum = false;
    double x = 0.25, h = 0.20, d1 = 3;
    int concrete = 10;
    bool simplified = false;
};

struct Strip_Run {
    std::string dir, oli, shear; // the print list and the detail point's shear block
};

constexpr double kL = 5.0, kLoad = 4.0;

void Run_Strip_Design(Strip_Run& r, const Strip_Design& s) {
    setenv("VEMOMEM", "256", 1);
    r.dir = designtest::Example_Copy("crackstrip", "uvnwstrip");
    ASSERT_FALSE(r.dir.empty());
    const std::string& dir = r.dir;
    std::string in = fetest::slurp(dir + "/STRPXXUV.EIN");
    // A linear run (the example iterates the cracked plate); a shell: the system as a folded plate.
    const std::string allgem = "\n1 10 1 1 0.500";
    ASSERT_NE(in.find(allgem), std::string::npos);
    in.replace(in.find(allgem), allgem.size(), s.shell ? "\n1 1 1 5 0.500" : "\n1 1 1 1 0.500");
    const std::string material = "\nMATERIAL\n0.200000 ";
    ASSERT_NE(in.find(material), std::string::npos);
    char thickness[64];
    std::snprintf(thickness, sizeof thickness, "\nMATERIAL\n%f ", s.h);
    in.replace(in.find(material), material.size(), thickness);
    char collective[128];
    std::snprintf(collective, sizeof collective, "    1 0 1 '%.1f LF 1' /\n        1 1.000000 %f /\n", s.factor,
                  s.factor);
    const std::string options = std::string(s.shear ? "1 " : "0 ") + (s.minimum ? "1 " : "0 ") + "0 " + (s.principal ? "1" : "0");
    in = areainputs::With_Verification(in, s.en ? 41 : 31, options, 1, collective);
    fetest::spit(dir + "/STRPXXUV.EIN", in);
    const int layout = s.en ? 4 : 1;
    std::vector<int> di;
    std::vector<double> dr;
    areainputs::Concrete_Plate_Options(di, dr, layout);
    auto I = [&](int n, int v) { di[size_t(areainputs::Design_Option_Word(n, layout) - 9)] = v; };
    I(27, s.concrete);
    if (s.shear) {
        I(30, 1); // the shear design
        I(29, 2); // B500 stirrups
        dr[size_t(areainputs::Design_Option_Real_Word(52, layout) - 9)] = s.theta;
        I(63, s.simplified ? 1 : 0);
    }
    if (s.minimum) I(38, 2); // the minimum reinforcement of plates
    dr[3] = s.d1;            // the axis distance of 1u
    std::string qz = areainputs::With_Position(fetest::slurp(dir + "/STRPXXQZ.EIN"), {0, 0, 1, 0, 0}, s.h, di, dr);
    const size_t at = qz.find("NACHWEISPUNKTE\n");
    ASSERT_NE(at, std::string::npos);
    const size_t count = at + 15;
    size_t stop = qz.find('\n', count) + 1;
    for (int n = std::atoi(qz.c_str() + count); n > 0; --n) stop = qz.find('\n', stop) + 1;
    char point[64];
    std::snprintf(point, sizeof point, "1\n1 %.3f 0.500\n", s.x);
    qz.replace(count, stop - count, point);
    fetest::spit(dir + "/STRPXXQZ.EIN", qz);
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "STRPXXUV.EIN"), 0) << fetest::slurp(dir + "/STRP.ERF");
    ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "STRPXXUV.000"), 0) << fetest::slurp(dir + "/STRP.ERF");
    ASSERT_EQ(designtest::run(dir, {"STRPXXUV.000"}), 0) << fetest::slurp(dir + "/STRPnw.erf");
    ASSERT_NE(fetest::slurp(dir + "/STRP.RTI").find("STAT 1"), std::string::npos) << fetest::slurp(dir + "/STRPnw.erf");
    r.oli = fetest::slurp(dir + "/STRPNWLB.OLI");
    if (!s.shear) return;
    const size_t from = r.oli.find("Schubbemessung:\n");
    ASSERT_NE(from, std::string::npos) << r.oli;
    r.shear = r.oli.substr(from, r.oli.find("\n\n", from + 17) - from);
}

void Remove(const Strip_Run& r) {
    if (!std::getenv("KEEP_PROTOCOL_DIR") && !r.dir.empty()) std::filesystem::remove_all(r.dir);
}

// The number behind the first occurrence of key in text from position from; NaN without it.
double After(const std::string& text, const std::string& key, size_t from = 0) {
    const size_t at = text.find(key, from);
    if (at == std::string::npos) return std::nan("");
    return std::atof(text.c_str() + at + key.size());
}

// The design layer's row of a node: 18 values of the FE results, then the design values (the
// strut angle at 23, v_Ed, v_Rd,ct, v_Rd,max at 24 to 26, a_sq at 21, a_sq1 at 28).
std::vector<double> Node_Row(const std::string& layer, int node) {
    std::istringstream in(layer);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line);
    int n = 0, row = 0, status = 0;
    while (in >> n >> row >> status) {
        std::vector<double> v(size_t(std::max(n, 0)));
        for (double& x : v) in >> x;
        if (row == node) return v;
    }
    return {};
}

double Design(const std::vector<double>& row, int k) { return row.size() > size_t(18 + k) ? row[size_t(18 + k)] : std::nan(""); }

constexpr double kPi = 3.14159265358979323846;
double Cot(double degrees) { return 1 / std::tan(degrees * kPi / 180); }
double Degrees_Of_Cot(double cot) { return std::atan(1 / cot) * 180 / kPi; }

struct Strut_Case {
    const char* name;
    Strip_Design strip;
};

Strip_Design Simplified(Strip_Design s) {
    s.simplified = true;
    return s;
}

// p = 11.5 x 4 = 46 kN/m², x = 0.25 m: v_Ed = p (l/2 - x) = 103.5 kN/m, m_Ed = p x (l - x) / 2 =
// 27.3 kNm/m (midspan 143.75 kNm/m, without compression reinforcement under both codes);
// v_Ed lies above v_Rd,ct (about 92 kN/m, v_min of both codes). The bending design gives z
// (printed, about 16.5 cm) and rho_l; the shear design at the strut angle theta by hand:
//   EN 1992-1-1 (6.8), (6.9), recommended values: theta within cot theta 1 ... 2.5, the chosen
//   angle the flattest one allowed (0: cot theta = 2.5, theta = 21.80 deg);
//   a_sw/s = v_Ed / (z f_ywd cot theta), f_ywd = 500 / 1.15 = 43.48 kN/cm²;
//   v_Rd,max = b z nu1 f_cd / (cot theta + tan theta), nu1 = 0.6 (1 - 30/250) = 0.528, f_cd =
//   1.0 x 30 / 1.5 = 20 MN/m². At 45 deg: a_sw = 103.5 / (0.165 x 43.48) = 14.4 cm²/m², v_Rd,max
//   = 0.165 x 0.528 x 20 / 2 = 871 kN/m; at 30 deg 8.3 cm²/m², 754 kN/m (a strip with v_Ed =
//   122.80 kN/m and z = 15.9 cm: 122.80 / (0.159 x 43.48) = 17.76 cm²/m², 839 kN/m at 45 deg).
//   DIN 1045-1 (73)-(76): cot theta <= (1.2 - 1.4 sigma_cd/f_cd) / (1 - V_Rd,c / V_Ed) <= 3.0
//   with V_Rd,c = 0.24 f_ck^(1/3) b z (sigma_cd = 0; 3.0 when V_Rd,c reaches V_Ed), and at least
//   0.58; the chosen angle the flattest one allowed (0: that bound; here V_Rd,c = 0.24 x 3.107 x
//   0.165 = 123 kN/m above V_Ed, cot theta = 3.0, theta = 18.43 deg). a_sw as above, v_Rd,max =
//   b z 0.75 f_cd / (cot theta + tan theta), f_cd = 0.85 x 30 / 1.5 = 17 MN/m².
// The simplified assumption ("vereinfachte Annahme", EN 1992-1-1 NA-DE to 6.2.3(2), DIN 1045-1
// 10.3.4(3)): without a chosen angle the strut takes cot theta = 1.2 (theta = 39.81 deg) in
// pure bending, both codes: a_sw = 103.5 / (0.165 x 43.48 x 1.2) = 12.0 cm²/m², v_Rd,max = b z
// nu1 f_cd / (1.2 + 1/1.2) = 0.165 x 0.528 x 20 / 2.033 = 857 kN/m (EN), 0.165 x 0.75 x 17 /
// 2.033 = 1035 kN/m (DIN 1045-1); a chosen angle of its own (30 deg) still governs; the setting
// prints ", vereinfachte Annahme" only when it is on.
// The case's neighbours: the minimised angle (0), the other code, the shell (the same strip as a
// folded plate), the design in the principal shear direction, the simplified assumption off.
TEST(AreaShearStrut, TheChosenStrutAngleGivesTheHandShearReinforcementAndIsPrinted) {
    const Strut_Case cases[] = {
        {"EN 1992-1-1, plate, 45 deg", {true, false, false, 45, 11.5}},
        {"EN 1992-1-1, plate, 30 deg", {true, false, false, 30, 11.5}},
        {"EN 1992-1-1, plate, minimised", {true, false, false, 0, 11.5}},
        {"DIN 1045-1, plate, 45 deg", {false, false, false, 45, 11.5}},
        {"DIN 1045-1, plate, 30 deg", {false, false, false, 30, 11.5}},
        {"DIN 1045-1, plate, minimised", {false, false, false, 0, 11.5}},
        {"EN 1992-1-1, shell, 45 deg", {true, true, false, 45, 11.5}},
        {"EN 1992-1-1, shell, 30 deg, principal direction", {true, true, true, 30, 11.5}},
        {"DIN 1045-1, shell, 30 deg", {false, true, false, 30, 11.5}},
        {"DIN 1045-1, plate, 45 deg, principal direction", {false, false, true, 45, 11.5}},
        {"EN 1992-1-1, plate, simplified", Simplified({true, false, false, 0, 11.5})},
        {"DIN 1045-1, plate, simplified", Simplified({false, false, false, 0, 11.5})},
        {"EN 1992-1-1, shell, simplified, principal direction", Simplified({true, true, true, 0, 11.5})},
        {"DIN 1045-1, plate, simplified, 30 deg chosen", Simplified({false, false, false, 30, 11.5})},
    };
    const double fywd = 50.0 / 1.15, fck = 30;
    for (const Strut_Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Strip_Design& s = k.strip;
        Strip_Run r;
        Run_Strip_Design(r, s);
        if (::testing::Test::HasFatalFailure()) {
            Remove(r);
            return;
        }
        // The settings print the chosen angle.
        char setting[96];
        std::snprintf(setting, sizeof setting, "gew\x84hlter Druckstrebenwinkel \xB0 = %d\xF8%s%s\n", int(s.theta),
                      s.theta == 0 ? " (minimal)" : "", s.simplified ? ", vereinfachte Annahme" : "");
        EXPECT_NE(r.oli.find(setting), std::string::npos) << r.oli;
        // The shear line of the detail point (direction 1 of the two-direction design).
        const std::string lead = s.principal ? "Querkraftbemessung:  " : "1:  ";
        const size_t line = r.shear.find(lead + "v\xCE\\Ed\xCEr = ");
        ASSERT_NE(line, std::string::npos) << r.shear;
        const double ved = After(r.shear, "v\xCE\\Ed\xCEr = ", line), z = After(r.shear, "z = ", line);
        const double theta = After(r.shear, "\xD1 = ", line), vrdmax = After(r.shear, "v\xCE\\Rdmax\xCEr = ", line);
        const double asq = After(r.shear, s.principal ? "a\xCE\\sq\xCEr = " : "a\xCE\\sq1\xCEr = ", line);
        const double p = s.factor * kLoad, v = p * (kL / 2 - s.x);
        EXPECT_NEAR(ved, v, 0.01 * v) << r.shear;
        EXPECT_GT(z, 0.9 * 17 - 0.05);
        EXPECT_LT(z, 17.0);
        double cot;
        if (s.simplified && s.theta == 0) {
            cot = 1.2;
        } else if (s.en) {
            cot = s.theta > 0 ? std::min(Cot(s.theta), 2.5) : 2.5;
        } else {
            const double vrdc = 0.24 * std::cbrt(fck) * 1.0 * z * 0.01 * 1000;
            double bound = vrdc >= ved ? 3.0 : std::clamp(1.2 / (1 - vrdc / ved), 0.58, 3.0);
            cot = s.theta > 0 ? std::min(Cot(s.theta), bound) : bound;
        }
        const double thetaHand = Degrees_Of_Cot(cot);
        if (s.theta > 0) {
            EXPECT_NEAR(thetaHand, s.theta, 1e-9) << "the chosen angle is within the code's range";
        }
        EXPECT_NEAR(theta, thetaHand, 0.051) << r.shear;
        const double asw = ved / (z * 0.01 * fywd * cot);
        EXPECT_NEAR(asq, asw, 0.004 * asw + 0.006) << r.shear;
        const double strength = s.en ? 0.6 * (1 - fck / 250) * 20.0 : 0.75 * 17.0;
        const double vmax = 1.0 * z * 0.01 * strength * 1000 / (cot + 1 / cot);
        EXPECT_NEAR(vrdmax, vmax, 0.004 * vmax) << r.shear;
        // The design layer of the node holds the angle used and the same design.
        const int node = int(After(r.oli, "Position 1, Knoten "));
        const std::vector<double> row = Node_Row(fetest::slurp(r.dir + "/STRPN000.TLX"), node);
        ASSERT_EQ(row.size(), 51u) << node;
        EXPECT_NEAR(Design(row, 23), thetaHand, 0.01);
        EXPECT_NEAR(Design(row, 21), asw, 0.004 * asw + 0.006);
        EXPECT_NEAR(Design(row, 24), ved, 0.006);
        EXPECT_NEAR(Design(row, 26), vmax, 0.004 * vmax);
        Remove(r);
    }
}

} // namespace

namespace {

struct Minimum_Case {
    const char* name;
    Strip_Design strip;
    double fctm, fcd; // of the concrete (0.30 f_ck^(2/3), EN 1992-1-1 Table 3.1), f_cd of the code
};

// The plates' minimum reinforcement on the lightly loaded strip: 0.5256 x 4 kN/m², m_Ed = 0.5256
// x 4 x 25 / 8 = 6.57 kNm/m at midspan, whose bending alone needs less than 1 cm²/m.
//   EN 1992-1-1 9.2.1.1(1) with the recommended values (9.3.1.1(1) for slabs): A_s,min =
//   max(0.26 f_ctm / f_yk, 0.0013) b d; C30/37 (f_ctm = 0.30 x 30^(2/3) = 2.90), d = 17 cm: 0.26 x
//   2.90 / 500 x 100 x 17 = 2.56
//   cm²/m (2.94 with f_yd in place of f_yk); d = 15 cm (axis distance 5): 2.26; h = 30 cm, d = 27
//   cm: 4.07; C50/60 (f_ctm = 0.30 x 50^(2/3) = 4.07, Table 3.1: 4.1), d = 17 cm: 3.60.
//   DIN 1045-1 13.1.1(1): the cracking moment M_cr = f_ctm b h² / 6 = 2.90 x 0.20² / 6 = 19.33
//   kNm/m designed with the steel at f_yk (the concrete at f_cd = 17): the rule of its own, no
//   factor 0.26.
TEST(AreaPlateMinimum, ThePlatesMinimumIsTheFactorTimesFctmOverFyk) {
    const double factor = 6.57 / (kLoad * kL * kL / 8);
    auto strip = [&](bool en, double h, double d1, int concrete) {
        Strip_Design s;
        s.en = en, s.shear = false, s.minimum = true, s.factor = factor, s.x = kL / 2;
        s.h = h, s.d1 = d1, s.concrete = concrete;
        return s;
    };
    const double fctm30 = 0.3 * std::pow(30.0, 2.0 / 3), fctm50 = 0.3 * std::pow(50.0, 2.0 / 3);
    const Minimum_Case cases[] = {
        {"EN 1992-1-1, C30/37, d = 17 cm", strip(true, 0.20, 3, 10), fctm30, 30 / 1.5},
        {"EN 1992-1-1, C30/37, d = 15 cm", strip(true, 0.20, 5, 10), fctm30, 30 / 1.5},
        {"EN 1992-1-1, C30/37, h = 30 cm", strip(true, 0.30, 3, 10), fctm30, 30 / 1.5},
        {"EN 1992-1-1, C50/60, d = 17 cm", strip(true, 0.20, 3, 14), fctm50, 50 / 1.5},
        {"DIN 1045-1, C30/37, d = 17 cm", strip(false, 0.20, 3, 10), fctm30, 0.85 * 30 / 1.5},
    };
    for (const Minimum_Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Strip_Design& s = k.strip;
        Strip_Run r;
        Run_Strip_Design(r, s);
        if (::testing::Test::HasFatalFailure()) {
            Remove(r);
            return;
        }
        EXPECT_NE(r.oli.find("Biegebemessung: Mindestbewehrung (f\x81r Platten)"), std::string::npos) << r.oli;
        const double d = s.h - s.d1 * 0.01, m = After(r.oli, "m\xCE\\xxEd\xCEr = ");
        EXPECT_NEAR(m, 6.57, 0.01 * 6.57);
        double minimum;
        if (s.en) {
            minimum = std::max(0.26 * k.fctm / 500, 0.0013) * 100 * d * 100;
        } else {
            const double mcr = k.fctm * s.h * s.h / 6 * 1000;
            minimum = Hand_As(1.0, d, mcr, k.fcd, 500, 500, 200000, 25);
        }
        if (s.en && s.h < 0.25 && s.d1 < 4 && s.concrete == 10) {
            EXPECT_NEAR(minimum, 2.56, 0.005);
        }
        const double bending = Hand_As(1.0, d, m, k.fcd, 500 / 1.15, 525 / 1.15, 200000, 25);
        ASSERT_LT(bending, 0.5 * minimum);
        // The detail point's 1u line and the design layer: the minimum governs.
        const size_t line = r.oli.find("1u: m = ");
        ASSERT_NE(line, std::string::npos) << r.oli;
        EXPECT_NEAR(After(r.oli, "a\xCE\\sbu\xCEr = ", line), minimum, 0.005 + 0.005 * minimum) << r.oli.substr(line, 300);
        EXPECT_NE(r.oli.find("Mindestbewehrung (Platte) ma\xE1gebend !", line), std::string::npos) << r.oli.substr(line, 300);
        const int node = int(After(r.oli, "Position 1, Knoten "));
        const std::vector<double> row = Node_Row(fetest::slurp(r.dir + "/STRPN000.TLX"), node);
        ASSERT_GT(row.size(), 18u + 15u) << node;
        EXPECT_NEAR(Design(row, 2), minimum, 0.005 + 0.005 * minimum);  // a_s1u
        EXPECT_NEAR(Design(row, 15), minimum, 0.005 + 0.005 * minimum); // its required value
        Remove(r);
    }
}

} // namespace
