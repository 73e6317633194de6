// Support conditions plot: symbols of support lines and point supports by their fixity values,
// bedded positions hatched and labelled, and the legend of the symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "netout.h"
#include "netpl8.h"
#include "plot_fixture.h"

namespace {

// Nodes 1..n+1 along x at unit spacing, all surviving.
void nodes_along_x(int n) {
    uv_mesh = Uv_Mesh{};
    uv_mesh.nkno = n + 1;
    for (int i = 0; i <= n; ++i) {
        uv_mesh.xyz.insert(uv_mesh.xyz.end(), {float(i), 0, 0});
        uv_mesh.map.push_back(i + 1);
    }
    uv_mesh.springs.assign(6 * size_t(n + 1), 0.0f);
}

struct Support_Page : Plot_Model {
    Support_Page() {
        m.elsize = 10;
        m.add({Rect_Run(m, 0, 0, 2, 1)});
        build();
    }
    // Draws the symbols of the fixity values at (1, 0) and answers the page.
    Spf symbols(std::vector<float> c, int dof) {
        net.nfree = dof;
        for (int k = 0; k < 6; ++k)
            plot_fixity[k] = k < int(c.size()) ? c[size_t(k)] : 0.0f;
        open_page();
        int32_t node = 1;
        float x = 1, y = 0, z = 0, a = 0, s = 1.0f;
        SUPPORT_SYMBOLS(&node, &x, &y, &z, &a, &s);
        PLOT_FLUSH();
        auto p = pages();
        return p.back();
    }
};

TEST(SupportPlot, SymbolsByFixity) {
    struct Case {
        std::vector<float> c;
        int dof;
        size_t lines; // lines drawn besides the frame (8 lines)
    } cases[] = {
        // wall: a fixed translation along x, a spring turned by 90 degrees
        {{-1, 0}, 2, 10 + 1},
        {{0, 5000.0f}, 2, 10},
        // plate: the out-of-plane value fixed gives the circle alone (ten sides)
        {{-1, 0, 0}, 3, 10},
        // plate: the second rotation fixed gives one full clamping symbol turned by 90
        {{0, 0, -1}, 3, 10 + 1},
        // shell: the first value set shows only its symbol
        {{3000, -1, -1, -1, -1}, 5, 10},
    };
    for (const Case& c : cases) {
        Support_Page r;
        Spf f = r.symbols(c.c, c.dof);
        ASSERT_EQ(f.error, "");
        EXPECT_EQ(f.lines.size(), 8 + c.lines) << c.c[0] << " " << c.dof;
    }
    // the turned spring of the wall runs down the page from its point: (1, 0) seen from above
    // lies at (4.0, 6.5) on the page (the window's corner at (0, -1))
    Support_Page r;
    Spf f = r.symbols({0, 5000.0f}, 2);
    double lo = 1e9, hi = -1e9, left = 1e9, right = -1e9;
    int n = 0;
    for (const auto& [k, p] : f.points) {
        if (p.first < 3.6 || p.first > 4.4 || p.second < 5.5 || p.second > 6.7) continue;
        ++n;
        lo = std::min(lo, p.second), hi = std::max(hi, p.second);
        left = std::min(left, p.first), right = std::max(right, p.first);
    }
    EXPECT_EQ(n, 11);
    EXPECT_NEAR(hi, 6.5, 0.011);
    EXPECT_NEAR(lo, 5.7, 0.011);
    EXPECT_NEAR(left, 3.75, 0.011);
    EXPECT_NEAR(right, 4.25, 0.011);
}

TEST(SupportPlot, SupportLineSymbolOnEveryEdge) {
    Support_Page r;
    nodes_along_x(2);
    Uv_Mesh_Line L;
    L.a[0] = 0, L.b[0] = 2;
    L.rec[2] = -1; // the first value fixed
    uv_mesh.lines = {L};
    uv_mesh.lag = 1;
    net.nfree = 2;
    r.open_page();
    NETPL8();
    PLOT_FLUSH();
    Spf f = r.pages().back();
    ASSERT_EQ(f.error, "");
    // two edges: two fixed translation symbols of size 0.65 at x = 0.5 and 1.5
    int marks = 0;
    for (auto [a, b] : f.lines) {
        auto p = f.points.at(a), q = f.points.at(b);
        if (p == q) ++marks; // the point mark at the far end of a fixed symbol
    }
    // the legend holds two fixed symbols (FEST and VOLLEINSP.) and the spring dot besides the
    // symbols of the line
    EXPECT_EQ(marks, 2 + 2 + 1);
    for (const char* t : {"VERS.-FEDER", "FEST", "VERD.-FEDER", "VOLLEINSP.", "FEST-Z", "FEDER-Z"})
        EXPECT_EQ(f.Texts_Of(t).size(), 1u) << t;
}

TEST(SupportPlot, BeddedPositionsHatchedAndLabelled) {
    Plot_Model r;
    r.m.elsize = 10;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 4)});
    r.m.add({Rect_Run(r.m, 6, 0, 10, 4)});
    r.m.pos[0].bed = 5000;
    r.m.pos[1].bed = 8000;
    r.build();
    uv_mesh = Uv_Mesh{};
    r.open_page();
    NETPL8();
    PLOT_FLUSH();
    Spf f = r.pages().back();
    ASSERT_EQ(f.error, "");
    auto be1 = f.Texts_Of("BE01"), be2 = f.Texts_Of("BE02");
    ASSERT_EQ(be1.size(), 2u); // at the position and in the legend
    ASSERT_EQ(be2.size(), 2u);
    EXPECT_EQ(f.Texts_Of("5000.0").size(), 1u);
    EXPECT_EQ(f.Texts_Of("8000.0").size(), 1u);
    // legend lines 6.0 and 6.5 above the anchor
    double y1 = std::max(be1[0].y, be1[1].y), y2 = std::max(be2[0].y, be2[1].y);
    EXPECT_NEAR(y2 - y1, 0.5, 0.011);
    EXPECT_NEAR(y1 - (5.5 + plot_legend_anchor[1]), 6.0, 0.011);
    // hatch lines at 45 degrees in the first position, 50 in the second
    int at45 = 0, at50 = 0;
    for (auto [a, b] : f.lines) {
        auto p = f.points.at(a), q = f.points.at(b);
        double d = std::atan2(q.second - p.second, q.first - p.first) * 180 / M_PI;
        d = std::fmod(d + 360, 180);
        if (std::fabs(d - 45) < 0.5) ++at45;
        if (std::fabs(d - 50) < 0.5) ++at50;
    }
    EXPECT_GT(at45, 5);
    EXPECT_GT(at50, 5);
}

} // namespace
