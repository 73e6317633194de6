// Plots of the generated mesh: the corner-angle test, the element numbers centred on their
// elements, the warning for a poor element, node labels and node systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "netout.h"
#include "netplm.h"
#include "plot_fixture.h"
#include "vemolib.h"

namespace {

TEST(MeshPlots, CornerAngleTest) {
    struct Case {
        std::vector<float> x, y;
        int ok;
        float angle;
    } cases[] = {
        {{0, 2, 2, 0}, {0, 0, 1, 1}, 1, 0},
        // a corner of 170 degrees at (1, 0.0882): turning by 10 degrees
        {{0, 1, 2, 2, 0}, {0, float(std::tan(5 * M_PI / 180)), 0, 1, 1}, 1, 0},
        {{0, 1, 2, 1}, {0, float(std::tan(5 * M_PI / 180)), 0, 1}, 0, 10.0f},
        {{0, 4, 0.1f}, {0, 0, 0.3f}, 0, 0},
    };
    // five corners and more: every second one (mid-side nodes), so the pentagon above is the
    // triangle of its corners 1, 3, 5
    for (const Case& c : cases) {
        int32_t n = int32_t(c.x.size()), ok = -1;
        float a = -1;
        ELEMENT_ANGLE_CHECK(c.x.data(), c.y.data(), &n, &ok, &a);
        EXPECT_EQ(ok, c.ok) << n;
        if (c.ok == 0 && c.angle > 0) {
            EXPECT_NEAR(a, c.angle, 0.01);
        }
        if (c.ok == 0) {
            EXPECT_TRUE(a < 17.5f || a > 162.5f) << a;
        }
    }
}

TEST(MeshPlots, ElementNumberOffsets) {
    struct Case {
        int32_t e;
        float off;
    } cases[] = {{7, -0.5f}, {42, -1.0f}, {999, -1.5f}, {1234, -2.0f}, {20000, -2.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Element_Number_Offset(c.e), c.off) << c.e;
}

// A strip of n unit squares along x in one position, as the connected net.
void strip(int n) {
    uv_mesh = Uv_Mesh{};
    uv_mesh.nkno = 2 * (n + 1);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < 2; ++j) {
            uv_mesh.xyz.insert(uv_mesh.xyz.end(), {float(i), float(j), 0});
            uv_mesh.map.push_back(int32_t(uv_mesh.map.size()) + 1);
            uv_mesh.node_thick.push_back(0.2f + 0.01f * float(i));
        }
    Uv_Mesh_Position P;
    P.plane[0] = 1, P.plane[4] = 1, P.plane[8] = 1; // local = global
    for (int i = 0; i < n; ++i) {
        Uv_Mesh_Element e;
        e.n = 4;
        int32_t a = 2 * i + 1;
        e.corner[0] = a, e.corner[1] = a + 2, e.corner[2] = a + 3, e.corner[3] = a + 1;
        P.elems.push_back(e);
    }
    uv_mesh.pos.push_back(P);
}

TEST(MeshPlots, ElementNetWithCentredNumbers) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 1234, 1)});
    r.m.elsize = 1000;
    r.build();
    strip(1234);
    int32_t code = 4;
    SYSTEM_PLOT_TITLES(&code);
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].title.substr(0, 16), "Sys: Elementnetz");
    for (auto [label, off] : {std::pair{"7", -0.5}, {"42", -1.0}, {"1234", -2.0}}) {
        auto t = p[0].Texts_Of(label);
        ASSERT_EQ(t.size(), 1u) << label;
        EXPECT_DOUBLE_EQ(t[0].a1, off);
        EXPECT_DOUBLE_EQ(t[0].a2, -0.5);
    }
    // element 7 shrunk to 0.8 around its centre (6.5, 0.5): corner (6.1, 0.9) on the page
    auto seven = p[0].Texts_Of("7")[0];
    EXPECT_TRUE(p[0].Has_Segment(seven.x - 0.4, seven.y + 0.4, seven.x + 0.4, seven.y + 0.4) ||
                p[0].Has_Segment(seven.x - 0.4, seven.y - 0.4, seven.x + 0.4, seven.y - 0.4));
}

TEST(MeshPlots, PoorElementWarned) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 2)});
    r.m.elsize = 10;
    r.build();
    Vemo_Set_Identifier("TEST");
    int32_t end = -99, open = 99;
    FEHLE1(&end);
    FEHLE1(&open);
    strip(2);
    // the second element (nodes 3, 5, 6, 4) with a corner of 170 degrees at node 5
    auto put = [](int k, float x, float y) {
        uv_mesh.xyz[3 * size_t(k - 1)] = x;
        uv_mesh.xyz[3 * size_t(k - 1) + 1] = y;
    };
    put(5, 2, float(std::tan(5 * M_PI / 180)));
    put(6, 3, 0);
    put(4, 2, 1);
    int32_t before = Vemo_Message_Count();
    r.open_page();
    NETPL4();
    PLOT_FLUSH();
    EXPECT_EQ(Vemo_Message_Count(), before + 1);
    units::Flush(90);
    std::string err = Read_File(r.t.File("TEST.ERF"));
    EXPECT_NE(err.find("#NO  -2034      0      2   10.0"), std::string::npos) << err;
    FEHLE1(&end);
}

TEST(MeshPlots, NodeLabelsAndSystems) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 2, 1)});
    r.m.elsize = 10;
    r.build();
    strip(2);
    // a node system at node 3 (index 2): e = -Y, f = X, g = Z
    uv_mesh.nsys = {2.1f, 0, 1, 0, -1, 0, 0, 0, 0, 1};
    int32_t code = 5;
    SYSTEM_PLOT_TITLES(&code);
    code = 7;
    SYSTEM_PLOT_TITLES(&code);
    auto p = r.pages();
    ASSERT_EQ(p.size(), 2u);
    for (int k = 1; k <= 6; ++k) {
        auto t = p[0].Texts_Of(std::to_string(k));
        ASSERT_EQ(t.size(), 1u) << k;
        EXPECT_DOUBLE_EQ(t[0].a1, 0.2);
        EXPECT_DOUBLE_EQ(t[0].a2, 0.2);
    }
    auto t = p[0].Texts_Of(".22"); // thickness of the nodes at x = 2
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].a2, -1.1);
    auto e = p[1].Texts_Of("e"), f = p[1].Texts_Of("f"), g = p[1].Texts_Of("g");
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(f.size(), 1u);
    // seen from above: e = -Y points up the page, f = X to the right
    EXPECT_NEAR(e[0].y - f[0].y, 1.0, 0.011);
    EXPECT_NEAR(f[0].x - e[0].x, 1.0, 0.011);
    EXPECT_EQ(g.size(), 1u);
}

} // namespace
