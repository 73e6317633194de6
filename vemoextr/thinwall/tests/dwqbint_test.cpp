#include "vemoextr/thinwall/dwqbint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Poly {
    double c[11];
    int degree;
};

double poly(double s, void* user) {
    const Poly* p = static_cast<const Poly*>(user);
    double v = 0.0;
    for (int k = p->degree; k >= 0; --k) v = v * s + p->c[k];
    return v;
}

// Half the integral over [-1, 1].
double exact(const Poly& p) {
    double v = 0.0;
    for (int k = 0; k <= p.degree; k += 2) v += p.c[k] / (k + 1.0);
    return v;
}

DWQB_Line straight(double ya, double za, double ye, double ze, double ta, double te, double w1, double w2) {
    DWQB_Line l{};
    _Line_Geometry(ya, za, ye, ze, 0.0, ta, te, 0.001, &l.geometry);
    l.values[DWQB_LV_OMEGA_START] = w1;
    l.values[DWQB_LV_OMEGA_END] = w2;
    return l;
}

} // namespace

TEST(DwqbLineIntegrals, GaussIsExactToDegreeNine) {
    Poly p{{1.5, -2, 3, 0.5, -1, 2, 0.25, -3, 1, 2, 0}, 9};
    for (int m = 1; m <= 4; ++m) EXPECT_NEAR(_Line_Gauss(m, poly, &p), exact(p), 1e-13) << m;
    // Degree 10 is beyond one interval of five points, but nearer with four.
    Poly q{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 10};
    const double e1 = std::fabs(_Line_Gauss(1, poly, &q) - exact(q));
    const double e4 = std::fabs(_Line_Gauss(4, poly, &q) - exact(q));
    EXPECT_GT(e1, 1e-6);
    EXPECT_LT(e4, e1 / 100);
}

TEST(DwqbLineIntegrals, SubIntervalsFollowTheSegments) {
    DWQB_Line l{};
    const struct {
        int segments, intervals;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {16, 4}, {20, 4}};
    for (const auto& c : cases) {
        l.geometry.segments = c.segments;
        EXPECT_EQ(_Line_Gauss_Intervals(&l), c.intervals) << c.segments;
    }
}

// Straight line (1, 2) -> (7, -3), t = 0.8, w from 3 to -5: closed forms against the Gauss rule,
// and the first two by hand: t L (w1 + w2) / 2 and t L (2 y1 w1 + y1 w2 + y2 w1 + 2 y2 w2) / 6.
TEST(DwqbLineIntegrals, ClosedFormsAgainstGauss) {
    const DWQB_Line l = straight(1, 2, 7, -3, 0.8, 0.8, 3, -5);
    double closed[7], gauss[7];
    Line_Sectorial_Integrals(&l, closed);
    Line_Sectorial_Integrals_Gauss(&l, gauss);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(closed[k], gauss[k], 1e-12 * (1 + std::fabs(gauss[k]))) << k;
    const double tL = 0.8 * std::hypot(6, 5);
    EXPECT_NEAR(closed[0], tL * (-1), 1e-12);
    EXPECT_NEAR(closed[1], tL * (2 * 1 * 3 + 1 * -5 + 7 * 3 + 2 * 7 * -5) / 6.0, 1e-12);
    // Varying thickness takes the Gauss rule: t from 1 to 3 doubles the mean of a constant w.
    const DWQB_Line v = straight(0, 0, 10, 0, 1, 3, 2, 2);
    double out[7];
    Line_Sectorial_Integrals(&v, out);
    EXPECT_NEAR(out[0], 2.0 * 10 * 2, 1e-12);
    EXPECT_NEAR(out[1], 2 * (1 * 50 + 2 * 1000 / 30.0), 1e-11); // 2 int (1 + y/5) y dy over 0..10
}

// The sectorial coordinate on an arc against a fine sum of (y dz - z dy) along its axis, for
// both senses of the arc; on a straight line the closed triangle form; the cell correction.
TEST(DwqbLineIntegrals, SectorialCoordinateAlongArcs) {
    for (double sagitta : {3.0, -3.0, 9.0}) {
        DWQB_Line l{};
        _Line_Geometry(2, 1, 12, 5, sagitta, 1, 1, 0.001, &l.geometry);
        ASSERT_GT(l.geometry.segments, 0);
        l.values[DWQB_LV_OMEGA_START] = 4;
        for (double s : {-0.5, 0.3, 1.0}) {
            const int n = 20000;
            double sum = 0.0, y0, z0;
            _Line_Axis_Point(-1, &l.geometry, &y0, &z0);
            for (int i = 1; i <= n; ++i) {
                double y1, z1;
                _Line_Axis_Point(-1 + (s + 1) * i / n, &l.geometry, &y1, &z1);
                sum += (y0 + y1) / 2 * (z1 - z0) - (z0 + z1) / 2 * (y1 - y0);
                y0 = y1;
                z0 = z1;
            }
            EXPECT_NEAR(_Sectorial_Coordinate(&l, s), 4 + sum, 1e-7 * (1 + std::fabs(sum))) << sagitta << " " << s;
        }
    }
    DWQB_Line l = straight(1, 2, 7, -3, 2, 2, 0, 0);
    EXPECT_NEAR(_Sectorial_Coordinate(&l, 1), 1 * -5 - 2 * 6, 1e-12);
    DWQB_Line_Result r{};
    r.cellCorrection = 0.5;
    l.result = &r;
    // Less k times the integral of 1/t: 0.5 * L / 2 at the end.
    EXPECT_NEAR(_Sectorial_Coordinate(&l, 1), -17 - 0.5 * std::hypot(6, 5) / 2, 1e-12);
}

TEST(DwqbLineIntegrals, ChordJumpIsReportedOnce) {
    for (const auto& [gap, messages] : {std::pair{2e-6, 1}, std::pair{5e-7, 0}}) {
        DWQB_Line line{};
        line.number = 4;
        DWQB_Chord_Sums a{&line, 1.0, 1, 0, 0, 0, 0, 0};
        testing::internal::CaptureStdout();
        Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 0, &a);
        Apply_Init_Line_Shear_Constants(1 + gap, 0, 1, 1, 0, 1, &a);
        const std::string out = testing::internal::GetCapturedStdout();
        size_t found = 0;
        for (size_t p = out.find("Sprung"); p != std::string::npos; p = out.find("Sprung", p + 1)) ++found;
        EXPECT_EQ(found, static_cast<size_t>(messages)) << gap;
        // The triangle fan of the two chords: (0,0)-(1,0)-(1,1) has area 0.5 (the first chord adds 0).
        EXPECT_NEAR(a.A, 0.5, 1e-5);
    }
}
