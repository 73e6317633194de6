// The limit state of random biaxial load directions on a rectangle and on a circle against an
// independent bisection of the interaction surface: the limit state of a direction u is the
// ultimate strain state (theta, d) whose resultant points along u. The bisection walks the
// meridian of u's moment azimuth: for a position d on the limit-strain path the direction theta
// whose moment has u's azimuth (inner bisection), and along d the point whose elevation
// atan2(N, |M|) is u's (outer bisection). Both sections are symmetric about the origin, so the
// moments about the origin are those about the plastic centroid.
#include "vemoextr/sections/xdarlimit.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

double wrap(double a) {
    while (a > PI) a -= 2 * PI;
    while (a <= -PI) a += 2 * PI;
    return a;
}

struct Meridian_Bisection {
    Querschnitt* q;
    double psi = 0.0, eta = 0.0; // azimuth of u's moment and its elevation
    double theta = 0.0;          // the last theta found, the next bracket's centre
    bool haveTheta = false;

    bool resultants(double t, double d, double* r) const {
        const double p[2] = {t, d};
        double o[8];
        if (!Calc_Section_At_Domain(q, p, 1.0, o)) return false;
        r[0] = o[0], r[1] = o[1], r[2] = o[2];
        return true;
    }
    // Azimuth of the moment of (t, d) less psi, in (-pi, pi]; none where the moment vanishes
    // (every bar yielded, the azimuth is rounding noise).
    double azimuth_gap(double t, double d) const {
        double r[3];
        if (!resultants(t, d, r) || !(std::hypot(r[1], r[2]) > 1e-9 * std::max(std::fabs(r[0]), 1.0))) return NAN;
        return wrap(std::atan2(r[2], r[1]) - psi);
    }
    static bool crosses(double ga, double gb) {
        return !std::isnan(ga) && !std::isnan(gb) && (ga < 0) != (gb < 0) && std::fabs(ga) < PI / 2 &&
               std::fabs(gb) < PI / 2;
    }
    // theta of d whose moment has the azimuth psi: a bracket around the last one, else a scan
    // of the full turn; the bracket must not straddle the opposite azimuth. 0: found; 1: the
    // curve of d reaches u's meridian only through the pole (where the moment vanishes); -1:
    // neither, or more than one crossing.
    int theta_at(double d, double* t) {
        // The bracket [a, b] narrowed by false position with the Illinois step (a bracketing
        // method like bisection, converging in a few steps on the smooth azimuth).
        auto bisect = [&](double a, double b, double ga) {
            double gb = azimuth_gap(b, d);
            int side = 0;
            for (int i = 0; i < 60 && b - a > 1e-12; ++i) {
                double m = b - gb * (b - a) / (gb - ga);
                if (!(m > a && m < b)) m = 0.5 * (a + b);
                const double gm = azimuth_gap(m, d);
                if (std::isnan(gm)) break;
                if (std::fabs(gm) < 1e-14) return m;
                if ((gm < 0) == (ga < 0)) {
                    a = m, ga = gm;
                    if (side == -1) gb *= 0.5;
                    side = -1;
                } else {
                    b = m, gb = gm;
                    if (side == 1) ga *= 0.5;
                    side = 1;
                }
            }
            return 0.5 * (a + b);
        };
        if (haveTheta) {
            const double a = theta - 0.25, b = theta + 0.25, ga = azimuth_gap(a, d), gb = azimuth_gap(b, d);
            if (crosses(ga, gb)) {
                *t = theta = bisect(a, b, ga);
                return 0;
            }
        }
        const int n = 48;
        int found = 0;
        bool pole = false;
        double at = 0, gaps[n + 1];
        for (int i = 0; i <= n; ++i) gaps[i] = i < n ? azimuth_gap(2 * PI * i / n, d) : gaps[0];
        for (int i = 0; i < n; ++i) {
            pole = pole || std::isnan(gaps[i]);
            if (crosses(gaps[i], gaps[i + 1])) {
                at = bisect(2 * PI * i / n, 2 * PI * (i + 1) / n, gaps[i]);
                found++;
            }
        }
        if (found == 0 && pole) return 1;
        if (found != 1) return -1; // the azimuth must turn once with theta
        *t = theta = at;
        haveTheta = true;
        return 0;
    }
    // Elevation of the meridian point at d less eta; at the pole (every bar yielded in tension,
    // or the concrete crushed all over) +-pi/2 less eta.
    double elevation_gap(double d, double* t) {
        double r[3];
        const int k = theta_at(d, t);
        if (k < 0) return NAN;
        if (k == 1) return (resultants(0.0, d, r) && r[0] > 0 ? PI / 2 : -PI / 2) - eta;
        if (!resultants(*t, d, r)) return NAN;
        return std::atan2(r[0], std::hypot(r[1], r[2])) - eta;
    }
    // Load factor of u; -1 when the bisection fails.
    double load_factor(const double* u) {
        psi = std::atan2(u[2], u[1]);
        eta = std::atan2(u[0], std::hypot(u[1], u[2]));
        haveTheta = false;
        // The poles: uniform compression at d = 0, uniform tension at d = 33.
        double lo = 0.0, hi = 33.0, t = 0.0;
        for (int i = 0; i < 42; ++i) {
            const double m = 0.5 * (lo + hi), g = elevation_gap(m, &t);
            if (std::isnan(g)) return -1.0;
            (g < 0 ? lo : hi) = m;
        }
        double r[3];
        const double d = 0.5 * (lo + hi);
        if (theta_at(d, &t) != 0 || !resultants(t, d, r)) return -1.0;
        const double ru = r[0] * u[0] + r[1] * u[1] + r[2] * u[2], uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
        // The point found must lie on the ray of u.
        const double cx = r[1] * u[2] - r[2] * u[1], cy = r[2] * u[0] - r[0] * u[2], cz = r[0] * u[1] - r[1] * u[0];
        if (!(std::sqrt(cx * cx + cy * cy + cz * cz) < 1e-7 * std::sqrt(uu) * std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2])))
            return -1.0;
        return ru / uu;
    }
};

// The 0.5 m circle of C20/25 (a 64-gon) with twelve bars of 4.91 cm² on the radius 0.2 m.
void reinforced_circle(Test_Section& s) {
    std::vector<std::pair<double, double>> outline, bars;
    for (int i = 0; i < 64; ++i) outline.push_back({0.25 * std::cos(2 * PI * i / 64), 0.25 * std::sin(2 * PI * i / 64)});
    for (int i = 0; i < 12; ++i) bars.push_back({0.2 * std::cos(2 * PI * i / 12), 0.2 * std::sin(2 * PI * i / 12)});
    s.polygon(s.line("C20/25"), outline);
    s.bars(s.line("BSt 500 S"), bars, 4.91e-4);
}

// Directions spread evenly over the sphere of forces scaled by the section's axis capacities.
std::vector<std::array<double, 4>> directions(int count, unsigned seed, double n, double my, double mz) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> g(0.0, 1.0);
    std::vector<std::array<double, 4>> out;
    while (int(out.size()) < count) {
        const double a = g(rng), b = g(rng), c = g(rng), len = std::sqrt(a * a + b * b + c * c);
        if (len < 1e-3) continue;
        out.push_back({n * a / len, my * b / len, mz * c / len, 0.0});
    }
    return out;
}

// Runs f and adds its wall time to the sum.
template <class F> auto Timed(double& sum, F f) {
    const auto t0 = std::chrono::steady_clock::now();
    auto r = f();
    sum += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

struct Sweep_Case {
    const char* name;
    void (*build)(Test_Section&);
    double n, my, mz;
};

void Sweep(const Sweep_Case& sc) {
    Test_Section t;
    sc.build(t);
    Meridian_Bisection bis{t.q};
    const CapacitySolverOptions fine = {1e-6, 100};
    int compared = 0, solverFound = 0, surfaceFound = 0;
    double worst = 0.0, worstSurface = 0.0;
    const auto start = std::chrono::steady_clock::now();
    double tb = 0, ts = 0, tf = 0;
    for (const auto& u : directions(1000, 29, sc.n, sc.my, sc.mz)) {
        const double expected = Timed(tb, [&] { return bis.load_factor(u.data()); });
        ASSERT_GT(expected, 0.0) << sc.name << ": the bisection needs a direction it can follow: " << u[0] << " "
                                 << u[1] << " " << u[2];
        compared++;
        // The limit-state solver with the fine options of the current section.
        LimitStateResult r{};
        const int ok = Timed(ts, [&] { return Section_Limit_State(t.q, u.data(), 1.0, &fine, &r, 0); });
        EXPECT_EQ(ok, 1) << sc.name << " " << u[0] << " " << u[1] << " " << u[2];
        if (ok) {
            solverFound++;
            const double err = std::fabs(r.load_factor - expected) / expected;
            worst = std::max(worst, err);
            EXPECT_LT(err, 1e-3) << sc.name << " " << u[0] << " " << u[1] << " " << u[2] << ": " << r.load_factor
                                 << " against " << expected;
        }
        // The search on the ultimate-strain surface alone.
        SurfacePointResult s{};
        const int ok2 = Timed(tf, [&] { return Limit_State_On_Surface_Scaled(t.q, u.data(), 1.0, &fine, &s, 0); });
        EXPECT_EQ(ok2, 1) << sc.name << " surface " << u[0] << " " << u[1] << " " << u[2];
        if (ok2) {
            surfaceFound++;
            const double err = std::fabs(s.load_factor - expected) / expected;
            worstSurface = std::max(worstSurface, err);
            EXPECT_LT(err, 1e-3) << sc.name << " surface " << u[0] << " " << u[1] << " " << u[2] << ": "
                                 << s.load_factor << " against " << expected;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(compared, 1000);
    EXPECT_EQ(solverFound, 1000);
    EXPECT_EQ(surfaceFound, 1000);
    std::printf("%s: 1000 directions, largest deviation from the bisection %.2e (solver), %.2e (surface); "
                "%.2f s, of it the bisection %.2f s, the solver %.2f s, the surface search %.2f s\n",
                sc.name, worst, worstSurface, seconds, tb, ts, tf);
}

} // namespace

TEST(XdarSweep, RectangleAgainstTheBisection) {
    Sweep({"rectangle", [](Test_Section& s) { reinforced_rectangle(s); }, 3000.0, 200.0, 120.0});
}

TEST(XdarSweep, CircleAgainstTheBisection) { Sweep({"circle", reinforced_circle, 3500.0, 200.0, 200.0}); }

// The case of the surface search's own start that ran into the kink of the path at theta = pi/2
// (the compressed corner changes there): found, and equal to the bisection.
TEST(XdarSweep, BiaxialCompressionFromTheSurfaceStart) {
    Test_Section t;
    reinforced_rectangle(t);
    const double f[4] = {-500.0, 80.0, 30.0, 0.0};
    Meridian_Bisection bis{t.q};
    const double expected = bis.load_factor(f);
    ASSERT_GT(expected, 1.0);
    SurfacePointResult r{};
    ASSERT_EQ(Limit_State_On_Surface(t.q, f, nullptr, 1.0, 0.0, 0.0, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.load_factor, expected, 1e-3 * expected);
    LimitStateResult s{};
    ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, nullptr, &s, 0), 1);
    EXPECT_NEAR(s.load_factor, expected, 1e-3 * expected);
}
