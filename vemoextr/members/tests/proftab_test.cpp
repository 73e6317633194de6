// Generated profile rows against the values EN 10365, EN 10056-1 and EN 10210-2 tabulate, and
// against closed forms of the sections without fillets.
#include "vemoextr/members/proftab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Profile_Row* row_of(const std::vector<Profile_Row>& rows, const char* name) {
    for (const Profile_Row& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

struct Tabulated {
    const char* name;
    double A, Iy, Iz, Wply, tolerance; // cm², cm⁴, cm⁴, cm³; relative tolerance
};

TEST(ProfileRows, RolledShapesHoldTheTabulatedValues) {
    const auto rows = Rolled_Profile_Rows();
    const Tabulated cases[] = {
        {"IPE200", 28.48, 1943, 142.4, 220.6, 0.001},
        {"HEB300", 149.1, 25170, 8563, 1869, 0.001},
        {"HEA200", 53.83, 3692, 1336, 429.5, 0.001},
        {"QR100X100X5", 18.7, 279, 279, 66.4, 0.005},
        {"RO168.3X8", 40.3, 1297, 1297, 0, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Profile_Row* r = row_of(rows, c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->values.v[4], c.A, c.A * c.tolerance);
        EXPECT_NEAR(r->values.v[9], c.Iy, c.Iy * c.tolerance);
        EXPECT_NEAR(r->values.v[10], c.Iz, c.Iz * c.tolerance);
        if (c.Wply > 0) {
            EXPECT_NEAR(r->values.v[17], c.Wply, c.Wply * c.tolerance);
        }
    }
    const Profile_Row* ipe = row_of(rows, "IPE200");
    EXPECT_FLOAT_EQ(ipe->values.v[0], 20);
    EXPECT_FLOAT_EQ(ipe->values.v[1], 10);
    EXPECT_FLOAT_EQ(ipe->values.v[2], 0.56f);
    EXPECT_FLOAT_EQ(ipe->values.v[3], 0.85f);
    EXPECT_FLOAT_EQ(ipe->values.v[25], 1.2f);
    EXPECT_EQ(ipe->shape, 'D');
    EXPECT_EQ(ipe->altName, "IPE 200");
}

TEST(ProfileRows, EqualAngleHasItsPrincipalAxesAtFortyFiveDegrees) {
    const auto rows = Rolled_Profile_Rows();
    const Profile_Row* l = row_of(rows, "L100X100X10");
    ASSERT_NE(l, nullptr);
    const float* v = l->values.v;
    EXPECT_NEAR(v[4], 19.2, 0.05);
    EXPECT_NEAR(v[9], 177, 1);
    EXPECT_NEAR(v[13], 280, 1.5); // Iu
    EXPECT_NEAR(v[18], 73.0, 1);  // Iv
    EXPECT_NEAR(std::fabs(v[8]), 1.0, 1e-5);
    EXPECT_NEAR(v[13] + v[18], v[9] + v[10], 1e-3);
    EXPECT_NEAR(10 - v[6], 2.82, 0.01); // centroid 2.82 cm from the back of the leg
}

// Without fillets the values are the rectangles' closed forms.
TEST(ProfileRows, SharpCornersGiveTheRectangleForms) {
    Profile_Values v;
    ASSERT_TRUE(Rolled_Profile_Values('D', 200, 100, 5.6, 8.5, 0, 0, &v));
    EXPECT_NEAR(v.v[4], 27.248, 1e-4);
    EXPECT_NEAR(v.v[9], 1845.5902, 1e-2);
    EXPECT_NEAR(v.v[10], 141.9345, 1e-3);
    // Wpl,y = b t (h - t) + s (h - 2t)² / 4.
    EXPECT_NEAR(v.v[17], 10 * 0.85 * 19.15 + 0.56 * 18.3 * 18.3 / 4, 1e-3);
    // Hollow rectangle with sharp corners, Bredt's cell on the mid-line.
    ASSERT_TRUE(Rolled_Profile_Values('R', 200, 100, 5, 5, 0, 0, &v));
    EXPECT_NEAR(v.v[4], 20 * 10 - 19 * 9, 1e-4);
    const double Am = 19.5 * 9.5, U = 2 * (19.5 + 9.5);
    EXPECT_NEAR(v.v[23], 0.5 * 0.5 * 0.5 * U / 3 + 4 * Am * Am * 0.5 / U, 1e-2);
    // Flat 100 x 10: t b³/12 about the strong axis.
    ASSERT_TRUE(Rolled_Profile_Values('F', 100, 10, 0, 0, 0, 0, &v));
    EXPECT_NEAR(v.v[9], 1 * 1000.0 / 12, 1e-3);
    EXPECT_NEAR(v.v[10], 10.0 / 12, 1e-4);
    EXPECT_NEAR(v.v[17], 1 * 100.0 / 4, 1e-3);
    EXPECT_FALSE(Rolled_Profile_Values('X', 100, 10, 0, 0, 0, 0, &v));
    EXPECT_FALSE(Rolled_Profile_Values('D', 10, 100, 5.6, 8.5, 0, 0, &v));
}

TEST(ProfileRows, RowsAreSortedAndNamesFit) {
    const auto rows = Rolled_Profile_Rows();
    ASSERT_GT(rows.size(), 90u);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].name, rows[i].name);
    for (const auto& r : rows) {
        EXPECT_LE(r.name.size(), 15u) << r.name;
        EXPECT_EQ(r.name.find(' '), std::string::npos);
        EXPECT_GT(r.values.v[4], 0) << r.name;
    }
}

} // namespace

namespace {

// Published values of the first and the last profile of each series: the producers' and the
// standards' tables (EN 10365, EN 10279 and DIN 1026-1, EN 10056-1, EN 10055; the hollow
// sections of EN 10219-2); A (cm²), Iy and Iz (cm⁴, 0: not compared), within 1 %.
struct Published {
    const char* name;
    double A, Iy, Iz;
};
const Published kFirstAndLast[] = {
    {"IPE80", 7.64, 80.14, 8.49},        {"IPE600", 156.0, 92080, 3387},
    {"IPEA80", 6.38, 64.38, 6.85},       {"IPEA600", 137.0, 82920, 3116},
    {"IPEO180", 27.1, 1505, 117.3},      {"IPEO600", 197.0, 118300, 4521},
    {"HEA100", 21.24, 349.2, 133.8},     {"HEA1000", 346.8, 553800, 14000},
    {"HEB100", 26.04, 449.5, 167.3},     {"HEB1000", 400.0, 644700, 16280},
    {"HEM100", 53.24, 1143, 399.2},      {"HEM1000", 444.2, 722300, 18460},
    {"HEAA100", 15.56, 236.5, 92.06},    {"HEAA1000", 282.2, 407100, 9485},
    {"UPN50", 7.12, 26.4, 9.12},         {"UPN400", 91.5, 20350, 846},
    {"UPE80", 10.1, 107, 25.5},          {"UPE400", 91.9, 20980, 1045},
    {"L20X20X3", 1.12, 0.39, 0.39},      {"L250X250X35", 163, 0, 0},
    {"L30X20X3", 1.43, 0, 0},      {"L200X150X15", 50.5, 0, 0},
    {"T30", 2.26, 1.72, 0.87},           {"T140", 39.9, 0, 330},
    {"RRK40X20X2", 2.14, 4.05, 1.34},    {"RO21.3X2.3", 1.37, 0.629, 0.629},
};

// The hollow sections' closed forms of EN 10210-2 and EN 10219-2: A = 2 t (b + h - 2 t) - (4 -
// pi) (r_o² - r_i²), CHS A = pi (D - t) t and I = pi (D⁴ - (D - 2 t)⁴)/64; flats b t and t b³/12,
// rounds pi d²/4 and pi d⁴/64 (cm).
double Box_Area(double h, double b, double t, double ro, double ri) {
    const double pi = std::acos(-1.0);
    return 2 * t * (b + h - 2 * t) - (4 - pi) * (ro * ro - ri * ri);
}

} // namespace

TEST(ProfileRows, FirstAndLastOfEachSeriesHoldThePublishedValues) {
    const auto rows = Rolled_Profile_Rows();
    for (const Published& p : kFirstAndLast) {
        SCOPED_TRACE(p.name);
        const Profile_Row* r = row_of(rows, p.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->values.v[4], p.A, 0.01 * p.A);
        if (p.Iy > 0) {
            EXPECT_NEAR(r->values.v[9], p.Iy, 0.01 * p.Iy);
        }
        if (p.Iz > 0) {
            EXPECT_NEAR(r->values.v[10], p.Iz, 0.01 * p.Iz);
        }
    }
    const double pi = std::acos(-1.0);
    const struct {
        const char* name;
        double A;
    } closed[] = {
        {"QR40X40X2.6", Box_Area(4, 4, 0.26, 0.39, 0.26)},      {"QR500X500X20", Box_Area(50, 50, 2, 3, 2)},
        {"RR50X30X2.6", Box_Area(5, 3, 0.26, 0.39, 0.26)},      {"RR500X300X20", Box_Area(50, 30, 2, 3, 2)},
        {"QRK20X20X2", Box_Area(2, 2, 0.2, 0.4, 0.2)},          {"QRK400X400X16", Box_Area(40, 40, 1.6, 4.8, 3.2)},
        {"RRK500X300X16", Box_Area(50, 30, 1.6, 4.8, 3.2)},     {"RO1219X50", pi * (121.9 - 5) * 5},
        {"ROK21.3X2", pi * (2.13 - 0.2) * 0.2},                 {"ROK1219X16", pi * (121.9 - 1.6) * 1.6},
        {"FL10X3", 1 * 0.3},                                    {"FL400X80", 40 * 8},
        {"RD8", pi * 0.8 * 0.8 / 4},                            {"RD250", pi * 25 * 25 / 4},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.name);
        const Profile_Row* r = row_of(rows, c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->values.v[4], c.A, 1e-4 * c.A);
    }
    const Profile_Row* tube = row_of(rows, "RO1219X50");
    const double D = 121.9, d = D - 10;
    EXPECT_NEAR(tube->values.v[9], pi * (D * D * D * D - d * d * d * d) / 64, 1e-4 * tube->values.v[9]);
}

// Torsion and warping constants against the producers' tables (ArcelorMittal sales programme,
// EN 10365 and DIN 1026-1 series), within 2 %: I_t (cm⁴) of the I and H sections by the tables'
// form with the junctions' fillets, of the sloped-flange channels by their two fillet
// junctions; I_w (cm⁶; 0: not compared) of the I and H sections t b³ (h - t)² / 24, of the
// channels from the line model along the tapered flanges. The old forms ran low (IPE 200 6.76,
// HEM 300 1310, UPN 200 10.5 cm⁴) and UPN 200's warping 16 % high (10 500 cm⁶).
TEST(ProfileRows, TorsionAndWarpingConstantsHoldThePublishedValues) {
    const auto rows = Rolled_Profile_Rows();
    const struct {
        const char* name;
        double It, Iw;
    } published[] = {
        {"IPE100", 1.20, 0},        {"IPE200", 6.98, 12990},     {"IPE300", 20.12, 0},
        {"IPE400", 51.08, 490000},  {"IPE600", 165.4, 2846000},  {"HEA100", 5.24, 2581},
        {"HEA200", 20.98, 108000},  {"HEA260", 52.37, 0},        {"HEB100", 9.25, 0},
        {"HEB200", 59.28, 171100},  {"HEB300", 185.0, 1688000},  {"HEM100", 68.21, 0},
        {"HEM200", 259.4, 346300},  {"HEM300", 1408, 4386000},   {"UPN100", 2.81, 410},
        {"UPN140", 5.68, 1800},     {"UPN200", 11.9, 9070},      {"UPN240", 19.7, 22100},
        {"UPN300", 37.4, 69100},    {"UPN320", 66.7, 96100},     {"UPN350", 61.2, 114000},
        {"UPN400", 81.6, 221000},
    };
    for (const auto& p : published) {
        SCOPED_TRACE(p.name);
        const Profile_Row* r = row_of(rows, p.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->values.v[23], p.It, 0.02 * p.It);
        if (p.Iw > 0) {
            EXPECT_NEAR(r->values.v[24], p.Iw, 0.02 * p.Iw);
        }
    }
}

// The channel's closed forms without taper (UPE, sharp corners), h = 200, b = 80, s = 6, t =
// 11 mm: the thin strips 2 b t³ (1/3 - 0.21 t/b (1 - (t/b)⁴/12)) + (h - 2t) s³/3, and the warping
// constant of the parallel-flange channel t b'³ h'² / 12 (3 b' t + 2 h' s) / (6 b' t + h' s)
// with b' = b - s/2, h' = h - t (cm).
TEST(ProfileRows, SharpChannelHasTheThinStripForms) {
    Profile_Values v;
    ASSERT_TRUE(Rolled_Profile_Values('U', 200, 80, 6, 11, 0, 0, &v));
    const double b = 8, t = 1.1, s = 0.6, h = 20, bm = b - s / 2, hm = h - t;
    const double strips = 2 * b * t * t * t * (1.0 / 3 - 0.21 * t / b * (1 - std::pow(t / b, 4) / 12)) +
                          (h - 2 * t) * s * s * s / 3;
    // Without a fillet the junction's inscribed circle still counts: D = 2 (s + t - sqrt(2 t s)).
    const double D = 2 * (s + t - std::sqrt(2 * t * s)), junction = 2 * s / t * 0.07 * D * D * D * D;
    EXPECT_NEAR(v.v[23], strips + junction, 1e-4);
    EXPECT_NEAR(v.v[24], t * bm * bm * bm * hm * hm / 12 * (3 * bm * t + 2 * hm * s) / (6 * bm * t + hm * s), 0.5);
    // The I section of sharp corners: its flanges warp about the web, t b³ (h - t)² / 24.
    ASSERT_TRUE(Rolled_Profile_Values('D', 200, 100, 5.6, 8.5, 0, 0, &v));
    EXPECT_NEAR(v.v[24], 0.85 * 1000 * 19.15 * 19.15 / 24, 0.5);
}

// The flanges of channels with sloped flanges carry their slope: 8 % up to UPN 300, 5 % above,
// written with the manager table's flange slope in percent; parallel flanges (UPE) none. The
// slope is what brings the channel to its published values: without it UPN 80 has 2 % more area
// than the 11.0 cm² of the table (t measured at b/2 gives the flange's mean thickness t - 0.08
// (b + s - b)/2).
TEST(ProfileRows, SlopedFlangesCarryTheirSlope) {
    const auto rows = Rolled_Profile_Rows();
    EXPECT_DOUBLE_EQ(row_of(rows, "UPN300")->slope, 0.08);
    EXPECT_DOUBLE_EQ(row_of(rows, "UPN320")->slope, 0.05);
    EXPECT_DOUBLE_EQ(row_of(rows, "UPE300")->slope, 0.0);
    EXPECT_DOUBLE_EQ(row_of(rows, "T100")->slope, 0.02);
    const Profile_Row* upn = row_of(rows, "UPN80");
    EXPECT_NEAR(upn->values.v[4], 11.0, 0.11);
    Profile_Values flat;
    ASSERT_TRUE(Rolled_Profile_Values('U', 80, 45, 6, 8, 8, 4, &flat));
    EXPECT_GT(flat.v[4], 11.2f);
    // Without rounding the sloped flange is the trapezoid: A = h s + 2 (b - s) t_m with t_m = t -
    // 0.08 (b + s - b) / 2 = 7.76 mm.
    Profile_Values sharp;
    ASSERT_TRUE(Rolled_Profile_Values('U', 80, 45, 6, 8, 0, 0, &sharp, 0.08));
    EXPECT_NEAR(sharp.v[4], (80 * 6 + 2 * 39 * 7.76) / 100, 1e-4);
}

// Tees with round root: the published values of a sample (EN 10055 and DIN 1024 tables: A in
// cm², the centroid's distance e from the flange's outer face in cm, I_y about the axis parallel
// to the flange and I_z about the stem's axis in cm⁴), within 1 %.
TEST(ProfileRows, TeesHoldTheirPublishedSecondMoments) {
    const auto rows = Rolled_Profile_Rows();
    const struct {
        const char* name;
        double A, e, Iy, Iz;
    } tees[] = {
        {"T30", 2.26, 0.85, 1.72, 0.87},  {"T50", 5.66, 1.39, 12.1, 6.06},  {"T70", 10.6, 1.94, 44.5, 22.1},
        {"T90", 17.1, 2.48, 119, 58.5},   {"T100", 20.9, 2.74, 179, 88.3},  {"T120", 29.6, 3.28, 366, 178},
    };
    for (const auto& c : tees) {
        SCOPED_TRACE(c.name);
        const Profile_Row* r = row_of(rows, c.name);
        ASSERT_NE(r, nullptr);
        const float* v = r->values.v;
        EXPECT_NEAR(v[4], c.A, 0.01 * c.A);
        EXPECT_NEAR(v[6], c.e, 0.01 * c.e); // the centroid's distance from the flange's top face
        EXPECT_NEAR(v[9], c.Iy, 0.01 * c.Iy);
        EXPECT_NEAR(v[10], c.Iz, 0.01 * c.Iz);
    }
}

// A tee without slopes and radii is two rectangles (cm): flange b x t over a stem s x (h - t).
// T 100 x 100 x 11: A = 10 * 1.1 + 1.1 * 8.9 = 20.79; the centroid from the top e = (11 * 0.55 +
// 9.79 * (1.1 + 4.45)) / 20.79 = 2.9045; I_y = 10 * 1.1³/12 + 11 (e - 0.55)² + 1.1 * 8.9³/12 +
// 9.79 (5.55 - e)²; I_z = 1.1 * 10³/12 + 8.9 * 1.1³/12. With the 2 % slopes (mm) the flange's
// underside z = 100 - 11 - 0.02 (25 - y) meets the stem's face y = 5.5 + 0.02 (z - 50) at y_0 =
// (5.5 + 0.02 * 39 - 0.0004 * 25) / (1 - 0.0004) = 6.2725: the flange is t_0 = 11 + 0.02 (25 -
// y_0) = 11.3745 thick at the stem and t_1 = t_0 - 0.02 (50 - y_0) = 10.5 at the toe, the stem
// 2 y_0 wide at the root and 11 - 0.02 * 100 = 9 at the tip; A = 2 y_0 t_0 + (100 - 2 y_0) (t_0 +
// t_1) / 2 + (2 y_0 + 9) / 2 (100 - t_0).
TEST(ProfileRows, SharpTeeIsTwoRectangles) {
    Profile_Values v;
    ASSERT_TRUE(Rolled_Profile_Values('T', 100, 100, 11, 11, 0, 0, &v));
    const double A = 10 * 1.1 + 1.1 * 8.9, e = (11 * 0.55 + 9.79 * (1.1 + 4.45)) / A;
    EXPECT_NEAR(v.v[4], A, 1e-5);
    EXPECT_NEAR(v.v[6], e, 1e-5);
    const double Iy = 10 * 1.1 * 1.1 * 1.1 / 12 + 11 * (e - 0.55) * (e - 0.55) + 1.1 * 8.9 * 8.9 * 8.9 / 12 +
                      9.79 * (5.55 - e) * (5.55 - e);
    EXPECT_NEAR(v.v[9], Iy, 1e-4);
    EXPECT_NEAR(v.v[10], 1.1 * 1000.0 / 12 + 8.9 * 1.1 * 1.1 * 1.1 / 12, 1e-4);
    Profile_Values sloped;
    ASSERT_TRUE(Rolled_Profile_Values('T', 100, 100, 11, 11, 0, 0, &sloped, 0.02));
    const double y0 = (5.5 + 0.02 * 39 - 0.0004 * 25) / (1 - 0.0004), t0 = 11 + 0.02 * (25 - y0);
    const double t1 = t0 - 0.02 * (50 - y0);
    EXPECT_NEAR(y0, 6.2725, 1e-4);
    EXPECT_NEAR(sloped.v[4], (2 * y0 * t0 + (100 - 2 * y0) * (t0 + t1) / 2 + (2 * y0 + 9) / 2 * (100 - t0)) / 100, 1e-4);
}
