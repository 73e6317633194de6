// Contents of the element data file: the code fields, the orthotropy record and the items of a
// small net read back through the container.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "clcfile.h"
#include "helpers.h"
#include "netcom.h"
#include "netout.h"
#include "projinfo.h"
#include "workfile.h"

std::vector<unsigned char> Uv_Orthotropy_Record(double iso, double A, double B, double deg);

namespace {

double f64(const std::vector<unsigned char>& b, size_t at) {
    double v;
    std::memcpy(&v, &b[at], 8);
    return v;
}
int32_t i32(const std::vector<unsigned char>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

TEST(ElementDataContents, OrthotropyRecordTurnsTheDirectionalValues) {
    struct Case {
        double iso, A, B, deg;
        int32_t kind;
        double d1, d2, coupling;
    } cases[] = {
        {5, 0, 0, 30, 1, 0, 0, 0},
        {0, 2, 1, 90, 2, 1, 2, 0},
        {3, 2, 1, 0, 3, 2, 1, 0},
        {0, 2, 1, 45, 2, 1.5, 1.5, -0.5},
    };
    for (const Case& c : cases) {
        auto r = Uv_Orthotropy_Record(c.iso, c.A, c.B, c.deg);
        ASSERT_EQ(r.size(), 40u);
        EXPECT_EQ(i32(r, 0), c.kind);
        EXPECT_EQ(i32(r, 4), 0);
        EXPECT_NEAR(f64(r, 8), c.d1, 1e-12);
        EXPECT_NEAR(f64(r, 16), c.d2, 1e-12);
        EXPECT_NEAR(f64(r, 24), c.iso, 1e-12);
        EXPECT_NEAR(f64(r, 32), c.coupling, 1e-12);
    }
    EXPECT_TRUE(Uv_Orthotropy_Record(0, 0, 0, 30).empty());
}

} // namespace

namespace {

// A net of two elements with an orthotropic position and a supported model point at one node:
// the items read back with their flag words, records and direction codes.
TEST(ElementDataContents, ItemsOfAPositionAndANode) {
    Temp_Folder t;
    Generator_State g("");
    Set_Work_Folder("ABCD");
    Uv_Mesh m;
    m.nkno = 4;
    m.xyz = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    m.map = {1, 2, 3, 4};
    m.node_thick.assign(4, 0.2f);
    Uv_Mesh_Position p;
    for (int e = 0; e < 2; ++e) {
        Uv_Mesh_Element el;
        el.n = 3;
        int c[2][3] = {{1, 2, 3}, {1, 3, 4}};
        for (int k = 0; k < 3; ++k)
            el.corner[k] = el.own[k] = c[e][k];
        p.elems.push_back(el);
    }
    p.node_count = 4;
    m.pos.push_back(p);
    ProjectInfo& pi = Project_Info();
    ProjectPosition pos;
    pos.head.running = 1;
    pos.material.i = {0, 0, 3, 1, 0};
    pos.material.r.assign(13, 0.0);
    pos.material.r[10] = 2; // directional values 2 and 1 at 0 degrees
    pos.material.r[11] = 1;
    ProjectPoint pt;
    pt.values.i = {1, 0, 2, 4};
    pt.values.r = {1.01, 1.0, 0.0};
    ProjectPoint far_pt; // 0.03 away from node 2: no node of its own
    far_pt.values.i = {1, 3, 3, 3};
    far_pt.values.r = {1.03, 0.0, 0.0};
    pi.positions.push_back(&pos);
    pi.points.push_back(&pt);
    pi.points.push_back(&far_pt);
    int32_t counts[6] = {2, 0, 0, 4, 1, 0};
    ASSERT_EQ(F_CLC_CREATE(counts), 1);
    Uv_Fill_Element_Data(m);
    F_CLC_CLOSE();
    pi.positions.pop_back();
    pi.points.pop_back();
    pi.points.pop_back();

    ASSERT_EQ(Clc_Open(), 1);
    ClcItem it{};
    for (int32_t e = 1; e <= 2; ++e) {
        ASSERT_EQ(Clc_Read(1, e, 3, &it), 1);
        const int32_t* w = static_cast<const int32_t*>(it.fixed);
        // element code 3 stored as 2 in bits 8-11, the flag of integer 4, the orthotropy bit
        EXPECT_EQ(uint32_t(w[0]), (2u << 8) | (1u << 24) | (1u << 25));
        EXPECT_EQ(w[1], 0);
        ASSERT_EQ(it.var_len, 40);
        std::vector<unsigned char> r(static_cast<unsigned char*>(it.var),
                                     static_cast<unsigned char*>(it.var) + 40);
        EXPECT_EQ(i32(r, 0), 2);
        EXPECT_DOUBLE_EQ(f64(r, 8), 2);
        EXPECT_DOUBLE_EQ(f64(r, 16), 1);
    }
    // node 3 at (1, 1): codes 0, 2, 4 stored as 1, 1, 3; the other nodes free
    int32_t want[4] = {0, 0, 1 | (1 << 4) | (3 << 8), 0};
    for (int32_t k = 1; k <= 4; ++k) {
        ASSERT_EQ(Clc_Read(4, k, 1, &it), 1);
        EXPECT_EQ(*static_cast<const int32_t*>(it.fixed), want[k - 1]) << k;
    }
    Clc_Close();
    Set_Work_Folder(nullptr);
}

} // namespace

namespace {

// Corner flags of the element data: a point support at a corner and a fixed segment along the
// interior edge between the two elements; free edges fix nothing.
TEST(ElementDataContents, FixedCornersOfPointSupportsAndFixedSegments) {
    Uv_Mesh m;
    m.xyztol = 0.01f;
    m.nkno = 6;
    m.xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    m.map = {1, 2, 3, 4, 5, 6};
    Uv_Mesh_Position p;
    int c[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
    for (auto& q : c) {
        Uv_Mesh_Element e;
        e.n = 4;
        for (int k = 0; k < 4; ++k)
            e.corner[k] = e.own[k] = q[k];
        p.elems.push_back(e);
    }
    auto free_only = Uv_Element_Fixed_Masks(m, p);
    EXPECT_EQ(free_only, (std::vector<int32_t>{0, 0}));
    Uv_Point_Support s;
    s.x[0] = s.x[1] = 0.005f; // within the tolerance of node 1
    m.point_supports.push_back(s);
    m.fixseg = {1, 1, 0, 1, 0, 0}; // along x = 1, given from top to bottom
    auto masks = Uv_Element_Fixed_Masks(m, p);
    // element 1: corner 0 at the support, corners 1 and 2 beside the edge 2-5
    EXPECT_EQ(masks[0], (1 << 20) | (1 << 21) | (1 << 22));
    // element 2: the edge 5-2 closes the element, beside corners 3 and 0
    EXPECT_EQ(masks[1], (1 << 23) | (1 << 20));
}

} // namespace
