// Contents of the element data file: the code fields, the orthotropy record and the items of a
// small net read back through the container.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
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

// The element edges of a position by direction, against a scan of all edges: a quadrilateral
// and a triangle sharing the edge 2-5, own numbers from 7 up, and an empty position.
TEST(ElementDataContents, EdgeSetFindsTheEdgesOfTheElements) {
    Uv_Mesh_Position p;
    const int32_t c[2][4] = {{7, 8, 11, 10}, {8, 9, 11, 0}};
    for (int i = 0; i < 2; ++i) {
        Uv_Mesh_Element e;
        e.n = i == 0 ? 4 : 3;
        for (int k = 0; k < e.n; ++k)
            e.own[k] = c[i][k];
        p.elems.push_back(e);
    }
    const Uv_Edge_Set edges(p);
    for (int32_t a = 0; a <= 13; ++a)
        for (int32_t b = 0; b <= 13; ++b) {
            bool want = false;
            for (const Uv_Mesh_Element& e : p.elems)
                for (int j = 0; j < e.n; ++j)
                    want = want || (e.own[(j + e.n - 1) % e.n] == a && e.own[j] == b);
            EXPECT_EQ(edges.has(a, b), want) << a << "-" << b;
        }
    EXPECT_TRUE(edges.has(8, 11) && edges.has(11, 8)); // the shared edge both ways
    EXPECT_FALSE(Uv_Edge_Set(Uv_Mesh_Position()).has(1, 2));
}

// Two strips of two quadrilaterals each, 1 x 0.5 m: position 0 on x = 1 .. 2 with the slots 7 to
// 12, position 1 on x = 0 .. 1 with the slots 1 to 6; the slots 7, 9 and 11 on x = 1 are merged
// into 2, 4 and 6. A triangle with a corner outside the net stands behind them in position 1.
Uv_Mesh Two_Strips() {
    Uv_Mesh m;
    m.nkno = 12;
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 1; ++i)
                m.xyz.insert(m.xyz.end(), {float(s + i), 0.5f * float(j), 0.0f});
    m.map = {1, 2, 3, 4, 5, 6, -2, 8, -4, 10, -6, 12};
    const int32_t own[2][2][4] = {{{7, 8, 10, 9}, {9, 10, 12, 11}}, {{1, 2, 4, 3}, {3, 4, 6, 5}}};
    m.pos.resize(2);
    for (int p = 0; p < 2; ++p)
        for (const auto& q : own[p]) {
            Uv_Mesh_Element e;
            e.n = 4;
            for (int k = 0; k < 4; ++k) {
                e.own[k] = q[k];
                e.corner[k] = std::abs(m.map[size_t(q[k] - 1)]);
            }
            m.pos[size_t(p)].elems.push_back(e);
        }
    Uv_Mesh_Element t;
    t.n = 3;
    const int32_t tc[3] = {5, 6, 0};
    for (int k = 0; k < 3; ++k)
        t.corner[k] = t.own[k] = tc[k];
    m.pos[1].elems.push_back(t);
    return m;
}

// The edge of a node pair, given either way, is the first of the elements in their order: the
// common edge of the strips is found in position 0 (its closing edges 4-2 and 6-4), an interior
// edge shared by two elements in the first of them, a diagonal and a pair of one node are no
// edges; the corner outside the net is found too.
TEST(ElementDataContents, EdgeIndexFindsTheFirstEdgeOfANodePair) {
    const Uv_Mesh m = Two_Strips();
    const Uv_Edge_Index index(m);
    struct Case {
        int32_t a, b;
        bool found;
        int32_t position, element;
        int edge;
    } cases[] = {
        {2, 4, true, 0, 0, 3},    {4, 2, true, 0, 0, 3},   {4, 6, true, 0, 1, 3},
        {6, 4, true, 0, 1, 3},    {2, 8, true, 0, 0, 0},   {10, 8, true, 0, 0, 1},
        {10, 4, true, 0, 0, 2},   {10, 12, true, 0, 1, 1}, {1, 2, true, 1, 0, 0},
        {3, 4, true, 1, 0, 2},    {4, 3, true, 1, 0, 2},   {5, 6, true, 1, 1, 2},
        {6, 0, true, 1, 2, 1},    {0, 5, true, 1, 2, 2},   {1, 4, false, 0, 0, 0},
        {2, 2, false, 0, 0, 0},   {7, 9, false, 0, 0, 0},  {0, 0, false, 0, 0, 0},
        {13, 12, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b));
        Uv_Edge_Index::Edge e;
        ASSERT_EQ(index.find(c.a, c.b, e), c.found);
        if (!c.found) continue;
        EXPECT_EQ(e.position, c.position);
        EXPECT_EQ(e.element, c.element);
        EXPECT_EQ(e.edge, c.edge);
    }
    Uv_Edge_Index::Edge none;
    EXPECT_FALSE(Uv_Edge_Index(Uv_Mesh()).find(1, 2, none));
}

} // namespace

namespace {

// A plane net of two quadrilaterals of one position, 1 x 1 each, side by side along x; the
// interior edge between nodes 2 (1, 0) and 5 (1, 1).
Uv_Mesh two_quads() {
    Uv_Mesh m;
    m.nkno = 6;
    m.xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    m.map = {1, 2, 3, 4, 5, 6};
    m.node_thick.assign(6, 0.2f);
    Uv_Mesh_Position p;
    p.plane[0] = p.plane[4] = p.plane[8] = 1; // local = global, normal +z
    int c[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
    for (auto& q : c) {
        Uv_Mesh_Element e;
        e.n = 4;
        for (int k = 0; k < 4; ++k)
            e.corner[k] = e.own[k] = q[k];
        p.elems.push_back(e);
    }
    p.node_count = 6;
    m.pos.push_back(p);
    return m;
}

struct Edge {
    uint32_t code;
    int32_t node, marker;
    double d[3], q[3];
};

std::vector<Edge> edges_of(const ClcItem& it, size_t skip, int32_t count) {
    std::vector<Edge> out;
    EXPECT_EQ(it.var_len, int32_t(skip) + 64 * count);
    if (it.var_len != int32_t(skip) + 64 * count) return out;
    std::vector<unsigned char> b(static_cast<unsigned char*>(it.var),
                                 static_cast<unsigned char*>(it.var) + it.var_len);
    for (int32_t k = 0; k < count; ++k) {
        size_t at = skip + 64 * size_t(k);
        Edge e{uint32_t(i32(b, at)), i32(b, at + 4), i32(b, at + 8), {}, {}};
        EXPECT_EQ(i32(b, at + 12), 0);
        for (int c = 0; c < 3; ++c) {
            e.d[c] = f64(b, at + 16 + 8 * size_t(c));
            e.q[c] = f64(b, at + 40 + 8 * size_t(c));
        }
        out.push_back(e);
    }
    return out;
}

// A hinge line of two points along the interior edge, the side(s) belonging to the position;
// the additional nodes 7 and 8 at its two points.
struct Hinge_Model {
    ProjectPosition pos;
    ProjectPoint a, b;
    ProjectLine line;
    Hinge_Model(double x, std::vector<int> kinds) {
        pos.head.running = 1;
        pos.material.i = {0, 0, 1, 0, 0};
        pos.material.r.assign(13, 0.0);
        a.values.r = {x, 0, 0};
        b.values.r = {x, 1, 0};
        line.points = {&a, &b};
        for (int k : kinds) {
            LineSide s;
            s.values.i = {k, 1, 0, 0, 0};
            s.position = &pos;
            s.sign = k % 2 == 0 ? -1 : 1;
            s.code = s.start_code = s.end_code = 1;
            s.node_found = {-1, -1};
            s.extra_node = {7, 8};
            line.sides.push_back(s);
        }
        ProjectInfo& pi = Project_Info();
        pi.positions.push_back(&pos);
        pi.lines.push_back(&line);
    }
    ~Hinge_Model() {
        ProjectInfo& pi = Project_Info();
        pi.positions.pop_back();
        pi.lines.pop_back();
    }
};

void write_net(const Uv_Mesh& m, int32_t beams) {
    int32_t counts[6] = {m.elements(), beams, 0, m.nkno, 1, 0};
    ASSERT_EQ(F_CLC_CREATE(counts), 1);
    Uv_Fill_Element_Data(m);
    F_CLC_CLOSE();
}

// The edge on the hinge line gives each element one record per end node: the edge index of
// the node in the element, the line-point flags, the additional node of the point, the line
// direction and the in-plane normal. A line 0.015 off the edge is still on it, 0.025 is not.
TEST(ElementDataContents, HingeLineEdgesOfTwoElements) {
    struct Case {
        double x;
        bool on;
    } cases[] = {{1.0, true}, {1.015, true}, {0.985, true}, {1.025, false}, {0.975, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Temp_Folder t;
        Generator_State g("");
        Set_Work_Folder("ABCD");
        Uv_Mesh m = two_quads();
        {
            Hinge_Model h(c.x, {1});
            write_net(m, 0);
            if (c.on) {
                EXPECT_EQ(h.line.sides[0].node_found, (std::vector<int32_t>{2, 5}));
            }
        }
        ASSERT_EQ(Clc_Open(), 1);
        ClcItem it{};
        // element 1 (1, 2, 5, 4): edge 2-5 from corner 1; element 2 (2, 3, 6, 5): edge 5-2
        // closes the polygon from corner 3
        struct Want {
            uint32_t code;
            int32_t node, marker;
        } want[2][2] = {{{0x7000101u, 2, 7}, {0x9000201u, 5, 8}},
                        {{0x5000001u, 2, 7}, {0xB000301u, 5, 8}}};
        for (int32_t e = 1; e <= 2; ++e) {
            ASSERT_EQ(Clc_Read(1, e, 3, &it), 1);
            const int32_t* w = static_cast<const int32_t*>(it.fixed);
            if (!c.on) {
                EXPECT_EQ(w[1], 0);
                EXPECT_EQ(it.var_len, 0);
                continue;
            }
            ASSERT_EQ(w[1], 2);
            auto r = edges_of(it, 0, 2);
            ASSERT_EQ(r.size(), 2u);
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(r[size_t(k)].code, want[e - 1][k].code) << e << " " << k;
                EXPECT_EQ(r[size_t(k)].node, want[e - 1][k].node);
                EXPECT_EQ(r[size_t(k)].marker, want[e - 1][k].marker);
                EXPECT_NEAR(r[size_t(k)].d[1], 1, 1e-12);
                EXPECT_NEAR(r[size_t(k)].d[0], 0, 1e-12);
                EXPECT_NEAR(r[size_t(k)].q[0], -1, 1e-12); // +z cross +y
                EXPECT_NEAR(r[size_t(k)].q[1], 0, 1e-12);
            }
        }
        Clc_Close();
        Set_Work_Folder(nullptr);
    }
}

// Two sides of one position on the same line (kinds 1 and 2, opposite signs): the records of
// each node meet with opposite vectors and merge into one with kind bit 2 added.
TEST(ElementDataContents, TwoSidesOfAHingeLineMerge) {
    Temp_Folder t;
    Generator_State g("");
    Set_Work_Folder("ABCD");
    Uv_Mesh m = two_quads();
    {
        Hinge_Model h(1.0, {1, 2});
        write_net(m, 0);
    }
    ASSERT_EQ(Clc_Open(), 1);
    ClcItem it{};
    ASSERT_EQ(Clc_Read(1, 1, 3, &it), 1);
    ASSERT_EQ(static_cast<const int32_t*>(it.fixed)[1], 2);
    auto r = edges_of(it, 0, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, 0x7000103u);
    EXPECT_EQ(r[1].code, 0x9000203u);
    Clc_Close();
    Set_Work_Folder(nullptr);
}

// An orthotropic position: the edge records follow the orthotropy record.
TEST(ElementDataContents, HingeEdgesBehindTheOrthotropyRecord) {
    Temp_Folder t;
    Generator_State g("");
    Set_Work_Folder("ABCD");
    Uv_Mesh m = two_quads();
    {
        Hinge_Model h(1.0, {1});
        h.pos.material.r[9] = 5;
        write_net(m, 0);
    }
    ASSERT_EQ(Clc_Open(), 1);
    ClcItem it{};
    ASSERT_EQ(Clc_Read(1, 2, 3, &it), 1);
    const int32_t* w = static_cast<const int32_t*>(it.fixed);
    EXPECT_TRUE(uint32_t(w[0]) & (1u << 25));
    ASSERT_EQ(w[1], 2);
    auto r = edges_of(it, 40, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].node, 2);
    EXPECT_EQ(r[1].node, 5);
    Clc_Close();
    Set_Work_Folder(nullptr);
}

// A one-element beam with releases at both ends: one group-2 item with a record per end, the
// negated end node, the end's additional node and the release direction in both vectors.
TEST(ElementDataContents, BeamEndReleasesOfAOneElementBeam) {
    Temp_Folder t;
    Generator_State g("");
    Set_Work_Folder("ABCD");
    Uv_Mesh m = two_quads();
    Uv_Mesh_Line L;
    L.rec[10] = 1; // one element
    L.b[0] = 1;    // from node 1 (0, 0) to node 2 (1, 0)
    m.lines.push_back(L);
    ProjectMember beam;
    beam.first = beam.last = 2; // the first line object after the one position
    BeamRelease start, end;
    start.kind = 0x10;
    start.at_end = 0;
    start.dir[0] = 1;
    start.extra_node = 7;
    end.kind = 0x20;
    end.at_end = 1;
    end.dir[2] = 1;
    end.extra_node = 8;
    beam.releases = {start, end};
    ProjectInfo& pi = Project_Info();
    pi.members[PI_BEAM].push_back(&beam);
    write_net(m, 1);
    pi.members[PI_BEAM].pop_back();
    EXPECT_EQ(beam.releases[0].node, 1);
    EXPECT_EQ(beam.releases[1].node, 2);
    ASSERT_EQ(Clc_Open(), 1);
    ClcItem it{};
    ASSERT_EQ(Clc_Read(2, 1, 3, &it), 1);
    ASSERT_EQ(*static_cast<const int32_t*>(it.fixed), 2);
    auto r = edges_of(it, 0, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, 0x1000010u);
    EXPECT_EQ(r[0].node, -1);
    EXPECT_EQ(r[0].marker, 7);
    EXPECT_EQ(r[0].d[0], 1);
    EXPECT_EQ(r[0].q[0], 1);
    EXPECT_EQ(r[1].code, 0x1000120u);
    EXPECT_EQ(r[1].node, -2);
    EXPECT_EQ(r[1].marker, 8);
    EXPECT_EQ(r[1].d[2], 1);
    EXPECT_EQ(r[1].q[2], 1);
    Clc_Close();
    Set_Work_Folder(nullptr);
}

} // namespace

namespace {

// A hinge-line element along the edge 2-5: its direction codes, the flag word of the position
// that owns the side, the side sign and the two end records of the element.
TEST(ElementDataContents, HingeLineElementItem) {
    Temp_Folder t;
    Generator_State g("");
    Set_Work_Folder("ABCD");
    Uv_Mesh m = two_quads();
    Uv_Mesh_Line L;
    L.rec[10] = 1;
    L.a[0] = L.b[0] = 1;
    L.b[1] = 1;
    m.lines.push_back(L);
    m.lag = m.lag2 = 1;
    {
        Hinge_Model h(1.0, {2});
        h.pos.material.i[2] = 3; // element code 3, stored as 2
        ProjectMember hinge;
        hinge.first = hinge.last = 2;
        hinge.values.i = {2, 3, 0};
        hinge.line = &h.line;
        hinge.side_index = 0;
        ProjectInfo& pi = Project_Info();
        pi.members[PI_HINGE].push_back(&hinge);
        int32_t counts[6] = {2, 0, 0, 6, 1, 1};
        ASSERT_EQ(F_CLC_CREATE(counts), 1);
        Uv_Fill_Element_Data(m);
        F_CLC_CLOSE();
        pi.members[PI_HINGE].pop_back();
    }
    ASSERT_EQ(Clc_Open(), 1);
    ClcItem it{};
    ASSERT_EQ(Clc_Read(6, 1, 3, &it), 1);
    const int32_t* w = static_cast<const int32_t*>(it.fixed);
    EXPECT_EQ(w[0], 1 | (2 << 4) | (1 << 8));
    EXPECT_EQ(w[2], 2 << 8);
    EXPECT_EQ(w[3], -1);
    ASSERT_EQ(w[1], 2);
    auto r = edges_of(it, 0, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, 0x7000001u);
    EXPECT_EQ(r[0].node, 2);
    EXPECT_EQ(r[0].marker, 7);
    EXPECT_EQ(r[1].code, 0x9000101u);
    EXPECT_EQ(r[1].node, 5);
    EXPECT_EQ(r[1].marker, 8);
    // side sign -1: the line direction and its normal turned round
    EXPECT_NEAR(r[0].d[1], -1, 1e-12);
    EXPECT_NEAR(r[0].q[0], 1, 1e-12);
    Clc_Close();
    Set_Work_Folder(nullptr);
}

// Two different nodes at one point of the hinge line (a net not merged there) end the run.
TEST(ElementDataContentsDeath, TwoNodesClaimOneHingePoint) {
    Temp_Folder t;
    EXPECT_EXIT(
        {
            Generator_State g("");
            Set_Work_Folder("ABCD");
            Uv_Mesh m = two_quads();
            m.nkno = 7;
            m.xyz.insert(m.xyz.end(), {1, 0, 0});
            m.map.push_back(7);
            m.node_thick.push_back(0.2f);
            m.pos[0].elems[1].corner[0] = 7;
            Hinge_Model h(1.0, {1});
            write_net(m, 0);
        },
        ::testing::ExitedWithCode(3), "");
}

} // namespace
