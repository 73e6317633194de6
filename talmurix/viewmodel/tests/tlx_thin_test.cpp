// Curve point thinning: the marked stations of straight runs, of the five-station case and
// against a plain recursive reference on random runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "talmurix/viewmodel/tlx_thin.h"

namespace {

// A run of stations with one value per quantity; positions (x, y) and the position along it.
StationTable Station_Run(const std::vector<std::array<float, 2>>& xy, const std::vector<std::vector<float>>& v) {
    StationTable t;
    // The values lie in one flat array, station after station, so the entries of v must be equally
    // long; the first sets the number of quantities.
    t.quantities = int32_t(v.empty() ? 0 : v[0].size());
    float along = 0;
    for (size_t k = 0; k < xy.size(); ++k) {
        // The position along the line is the summed length of the steps: (0, 0), (2, 0), (3, 1)
        // give 0, 2 and about 3.41.
        if (k) along += std::hypot(xy[k][0] - xy[k - 1][0], xy[k][1] - xy[k - 1][1]);
        t.stations.push_back({{xy[k][0], xy[k][1], 0}, along, 1, 0});
        for (float value : v[k]) {
            t.values.push_back(value);
            t.statuses.push_back(1);
        }
    }
    // Thinning adds marks between two stations already kept, so the ends need theirs beforehand;
    // the run must not be empty.
    t.stations.front().flags = t.stations.back().flags = Station_Kept;
    return t;
}

std::vector<int> Kept(const StationTable& t) {
    std::vector<int> k;
    for (size_t i = 0; i < t.stations.size(); ++i)
        if (t.stations[i].flags & Station_Kept) k.push_back(int(i));
    return k;
}

const ValueRange Flat = {0, 0, 0};

// The thinning as a plain recursion, step for step, against the position along the line.
void Reference(StationTable& t, int a, int e, const std::vector<double>& tol) {
    // Stations a and e are the kept ends. The loop finds the station between them that is farthest
    // off the straight line from a to e, marks it, recurses to its left and goes on to its right.
    for (;;) {
        double xa = t.stations[size_t(a)].along, xe = t.stations[size_t(e)].along;
        // The positions must rise from a to e, or h is not finite; the random runs ensure it with
        // steps of at least 0.1.
        double h = 1 / (xe - xa), best = 0;
        int c = -1;
        for (int i = 0; i < t.quantities; ++i)
            for (int k = a + 1; k < e; ++k) {
                if (!(t.status(k, i) & 1)) continue;
                double xk = t.stations[size_t(k)].along;
                double d = std::fabs(t.value(k, i) - h * (t.value(e, i) * (xk - xa) + t.value(a, i) * (xe - xk)));
                // best counts in tolerances, which must therefore be above zero. With value 2 over
                // a line at 0 and tolerance 1 it becomes 2; a tie keeps the earlier candidate.
                if (d > best * tol[size_t(i)]) best = d / tol[size_t(i)], c = k;
            }
        // This also covers the case of no candidate, best = 0, so c is a valid station below.
        if (best <= 1) return;
        t.stations[size_t(c)].flags |= Station_Kept;
        if (c > a + 1) Reference(t, a, c, tol);
        if (c >= e - 1) return;
        a = c;
    }
}

}  // namespace

TEST(Thinning, StraightRunsKeepOnlyTheirEnds) {
    struct Case { const char* name; std::vector<std::array<float, 2>> xy; } cases[] = {
        {"along x", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"along y", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}},
        {"x turns back", {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two quantities linear in the position along the line.
        std::vector<std::vector<float>> v;
        float along = 0;
        for (size_t k = 0; k < c.xy.size(); ++k) {
            if (k) along += std::hypot(c.xy[k][0] - c.xy[k - 1][0], c.xy[k][1] - c.xy[k - 1][1]);
            // Linear in the position along the line, not in x or y: in the third case x goes 0, 2,
            // 3, 2, 0 while the position keeps rising.
            v.push_back({3 * along + 1, -2 * along});
        }
        StationTable t = Station_Run(c.xy, v);
        float tol[2] = {0.01f, 0.01f};
        Thin_Stations(t, 0, 4, &Flat, 1, tol, {0, 0});
        EXPECT_EQ(Kept(t), (std::vector<int>{0, 4}));
    }
}

TEST(Thinning, APeakStaysAndDeviationsOfOneToleranceDoNotSplit) {
    StationTable t = Station_Run({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0}, {0}, {2}, {0}, {0}});
    float tol[1] = {1};
    Thin_Stations(t, 0, 4, &Flat, 1, tol, {0, 0});
    // Between stations 0 and 2 the line expects 1 at station 1, which has 0: a deviation of
    // exactly one tolerance, so it is not kept.
    EXPECT_EQ(Kept(t), (std::vector<int>{0, 2, 4}));
    // Along y the same: the peak is found through the position along the line.
    StationTable y = Station_Run({{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}}, {{0}, {0}, {2}, {0}, {0}});
    Thin_Stations(y, 0, 4, &Flat, 1, tol, {0, 0});
    EXPECT_EQ(Kept(y), (std::vector<int>{0, 2, 4}));
    // A station without the value is never a candidate through it.
    StationTable absent = Station_Run({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0}, {0}, {2}, {0}, {0}});
    // Status 8 lacks the bit of value 1 that marks a value as present; the remaining values are 0,
    // so nothing deviates.
    absent.statuses[2] = 8;
    Thin_Stations(absent, 0, 4, &Flat, 1, tol, {0, 0});
    EXPECT_EQ(Kept(absent), (std::vector<int>{0, 4}));
    // Adjacent kept stations: nothing to do.
    StationTable two = Station_Run({{0, 0}, {1, 0}}, {{0}, {5}});
    Thin_Stations(two, 0, 1, &Flat, 1, tol, {0, 0});
    EXPECT_EQ(Kept(two), (std::vector<int>{0, 1}));
}

TEST(Thinning, TolerancesFromFloorPercentageAndRanges) {
    struct Case { float peak, tolerance, absolute, percent; ValueRange range; bool kept; } cases[] = {
        {0.0011f, 0, 0, 0, Flat, true},  {0.0009f, 0, 0, 0, Flat, false},   // floor 0.001
        {0.5f, 0, 0.4f, 0, Flat, true},  {0.5f, 0, -0.6f, 0, Flat, false},  // |A|
        {0.5f, 0, 0, 10, {0, 6, 0}, false}, {0.5f, 0, 0, 10, {0, 4, 0}, true},  // 10 % of range
        {0.5f, 0.6f, 0, 0, Flat, false},
    };
    for (const Case& c : cases) {
        // The ends are 0, so the middle station deviates by the peak itself and is kept when that
        // exceeds the tolerance in force: 10 % of the range 6 is 0.6, above 0.5, while 10 % of 4
        // is 0.4, below it.
        StationTable t = Station_Run({{0, 0}, {1, 0}, {2, 0}}, {{0}, {c.peak}, {0}});
        Thin_Stations(t, 0, 2, &c.range, 1, &c.tolerance, {c.absolute, c.percent});
        EXPECT_EQ(Kept(t).size(), c.kept ? 3u : 2u) << c.peak << " " << c.absolute << " " << c.percent;
    }
}

TEST(Thinning, AgreesWithTheRecursionOnRandomRuns) {
    std::mt19937 rng(81);
    std::uniform_real_distribution<float> value(-10, 10), step(0.1f, 2);
    for (int run = 0; run < 10000; ++run) {
        int n = 2 + int(rng() % 40), q = 1 + int(rng() % 3), m = 1 + int(rng() % 2);
        StationTable t;
        t.quantities = q;
        float along = 0;
        for (int k = 0; k < n; ++k) {
            along += step(rng);
            t.stations.push_back({{0, 0, 0}, along, 1, 0});
            for (int i = 0; i < q; ++i) {
                t.values.push_back(rng() % 4 ? value(rng) : 0.0f);
                t.statuses.push_back(rng() % 5 ? 1 : 8);
            }
        }
        t.stations.front().flags = t.stations.back().flags = Station_Kept;
        ValueRange ranges[2] = {{-3, 5, 0}, {0, 20, 0}};
        std::vector<float> tol(static_cast<size_t>(q));
        for (float& x : tol) x = float(rng() % 3);
        ThinOptions options = {0.5f, 5};
        StationTable ref = t;
        std::vector<double> rtol(static_cast<size_t>(q));
        // The ranges repeat over the quantities, with two ranges as 0, 1, 0. Five percent of them
        // gives 0.4 and 1.0, so the absolute 0.5 outweighs the first but not the second.
        for (int i = 0; i < q; ++i)
            rtol[size_t(i)] = std::max({double(tol[size_t(i)]), 0.5,
                                        double(ranges[i % m].max - ranges[i % m].min) * 0.05});
        Thin_Stations(t, 0, n - 1, ranges, m, tol.data(), options);
        Reference(ref, 0, n - 1, rtol);
        ASSERT_EQ(Kept(t), Kept(ref)) << "run " << run;
    }
}
