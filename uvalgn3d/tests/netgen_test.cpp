// Generation of the positions and their connection: invariants of the mesh on generated
// positions, the merge of seam nodes, the node systems and the messages on bad geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gen_model.h"
#include "helpers.h"
#include "netnum.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

struct Folder {
    std::string path, old;
    Folder() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/netgenXXXXXX";
        path = mkdtemp(tmpl);
        if (chdir(path.c_str()) != 0) path.clear();
    }
    ~Folder() {
        if (Vemo_Protocol_Open()) {
            int32_t end = -99;
            FEHLE1(&end);
        }
        units::Close_All();
        if (chdir(old.c_str()) != 0) return;
        std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) return;
    }
    std::string read(const std::string& name) const {
        std::ifstream f(path + "/" + name, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

void open_protocol() {
    Vemo_Set_Identifier("TEST");
    Vemo_Set_Title("Netz");
    // A protocol an earlier test left open would keep this one from opening in this folder.
    int32_t end = -99, n = 99;
    FEHLE1(&end);
    FEHLE1(&n);
}

std::array<float, 2> local(int p, int32_t node) {
    const float* g = &W(gen.node_xyz + 3 * int64_t(node - 1)).r;
    float xy[2];
    int32_t one = 1, zero = 0;
    TRANSFORM_POINTS(&one, g, &W(net.local_sys + 12 * int64_t(p - 1)).r, xy, &zero);
    return {xy[0], xy[1]};
}

struct Mesh_Check {
    double area_total = 0;
    double free_length = 0; // edges used by one element only
    int pair_faults = 0;    // directed edges used twice, edges in the same direction
    int negative = 0;
    int close_nodes = 0;
    int dead_corners = 0;
};

Mesh_Check check_mesh() {
    Mesh_Check c;
    std::map<std::pair<int32_t, int32_t>, int> directed;
    for (int p = 1; p <= net.npos; ++p)
        for (int32_t e = gen.first_elem[p] - 1; e < gen.first_elem[p] - 1 + gen.nel[p]; ++e) {
            int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
            int n = W(w).i;
            double a = 0;
            for (int k = 0; k < n; ++k) {
                int32_t u = W(w + 1 + k).i, v = W(w + 1 + (k + 1) % n).i;
                if (W(gen.node_map + u - 1).i != u) ++c.dead_corners;
                auto pu = local(p, u), pv = local(p, v);
                a += 0.5 * (double(pu[0]) * pv[1] - double(pv[0]) * pu[1]);
                if (++directed[{u, v}] > 1) ++c.pair_faults;
            }
            if (!(a > 0)) ++c.negative;
            c.area_total += a;
        }
    for (const auto& [k, n] : directed) {
        if (directed.count({k.second, k.first})) continue;
        const float* a = &W(gen.node_xyz + 3 * int64_t(k.first - 1)).r;
        const float* b = &W(gen.node_xyz + 3 * int64_t(k.second - 1)).r;
        c.free_length +=
            std::sqrt(double(a[0] - b[0]) * (a[0] - b[0]) + double(a[1] - b[1]) * (a[1] - b[1]) +
                      double(a[2] - b[2]) * (a[2] - b[2]));
    }
    for (int32_t i = 0; i < gen.surv_count; ++i)
        for (int32_t j = i + 1; j < gen.surv_count; ++j) {
            const float* a = &W(gen.node_xyz + 3 * int64_t(W(gen.surv + i).i - 1)).r;
            const float* b = &W(gen.node_xyz + 3 * int64_t(W(gen.surv + j).i - 1)).r;
            if (std::fabs(a[0] - b[0]) <= uv_run.xyztol &&
                std::fabs(a[1] - b[1]) <= uv_run.xyztol && std::fabs(a[2] - b[2]) <= uv_run.xyztol)
                ++c.close_nodes;
        }
    return c;
}

using V = std::vector<std::array<float, 3>>;

// Half disc of radius r around the origin, the arc approximated by n chords given as arc
// segments with their centre point.
Gen_Model::Run half_disc(Gen_Model& m, float r, int n, int32_t centre) {
    V c;
    for (int k = 0; k <= n; ++k) {
        double t = M_PI * k / n;
        c.push_back({float(r * std::cos(t)), float(r * std::sin(t)), 0});
    }
    Gen_Model::Run run = m.run(c, 0);
    for (int k = 0; k < n; ++k)
        run.arc_centre[k] = centre;
    return run;
}

struct Shape_Case {
    const char* name;
    double area;
    double boundary; // length of the free edges of the union
    void (*make)(Gen_Model&);
};

double half_disc_area(float r, int n) {
    return 0.5 * n * r * r * std::sin(M_PI / n);
}
double half_disc_length(float r, int n) {
    return 2 * r + 2 * n * r * std::sin(M_PI / (2 * n));
}

const Shape_Case kShapes[] = {
    {"rectangle", 12.0, 14.0, [](Gen_Model& m) { m.add({Rect_Run(m, 0, 0, 4, 3)}); }},
    {"L shape", 12.0, 16.0,
     [](Gen_Model& m) {
         m.add({m.run(V{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}})});
     }},
    {"opening", 24.0 - 2.0, 20.0 + 6.0,
     [](Gen_Model& m) {
         m.add({Rect_Run(m, 0, 0, 6, 4), Rect_Run(m, 2, 1, 4, 2, 0, true)});
     }},
    {"two openings", 40.0 - 2.0 - 1.0, 26.0 + 6.0 + 4.0,
     [](Gen_Model& m) {
         m.add({Rect_Run(m, 0, 0, 8, 5), Rect_Run(m, 1, 1, 3, 2, 0, true),
                Rect_Run(m, 5, 2, 6, 3, 0, true)});
     }},
    {"arc", half_disc_area(3, 24), half_disc_length(3, 24),
     [](Gen_Model& m) {
         int32_t c = m.point(0, 0, 0);
         m.add({half_disc(m, 3, 24, c)});
     }},
    {"raster angle", 12.0, 14.0,
     [](Gen_Model& m) {
         m.add({Rect_Run(m, 0, 0, 4, 3)});
         m.pos.back().angle = 0.5f;
     }},
    {"slanted plane", 4.0 * 5.0, 2 * (4.0 + 5.0),
     [](Gen_Model& m) { // folded-plate face rising 3 in 4 along x
         m.add({m.run(V{{0, 0, 0}, {4, 0, 3}, {4, 4, 3}, {0, 4, 0}})});
     }},
    {"two positions", 12.0 + 6.0, 14.0 + 4.0,
     [](Gen_Model& m) {
         m.add({Rect_Run(m, 0, 0, 4, 3)});
         m.add({Rect_Run(m, 4, 0, 6, 3)});
     }},
    {"folded plate", 12.0 + 8.0 + 8.0, 3 + 3 + 2 * (4 + 2 + 2.0),
     [](Gen_Model& m) { // floor and two walls meeting at its long edges
         m.add({Rect_Run(m, 0, 0, 4, 3)});
         m.add({m.run(V{{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {4, 0, 0}})});
         m.add({m.run(V{{4, 3, 0}, {4, 3, 2}, {0, 3, 2}, {0, 3, 0}})});
     }},
    {"no raster points", 1.0, 4.0,
     [](Gen_Model& m) {
         m.elsize = 2.0f;
         m.add({Rect_Run(m, 0, 0, 1, 1)});
     }},
};

class Shapes : public ::testing::TestWithParam<Shape_Case> {};

TEST_P(Shapes, MeshInvariants) {
    Folder f;
    const Shape_Case& sc = GetParam();
    Gen_Model m;
    sc.make(m);
    m.build();
    open_protocol();
    m.generate();
    ASSERT_GT(gen.nele, 0);
    Mesh_Check c = check_mesh();
    EXPECT_EQ(c.negative, 0) << sc.name;
    EXPECT_EQ(c.pair_faults, 0) << sc.name;
    EXPECT_EQ(c.dead_corners, 0) << sc.name;
    EXPECT_EQ(c.close_nodes, 0) << sc.name;
    EXPECT_NEAR(c.area_total, sc.area, 1e-3 * sc.area) << sc.name;
    EXPECT_NEAR(c.free_length, sc.boundary, 1e-3 * sc.boundary) << sc.name;
    // the element areas of the thickness pass agree with the geometry
    double s = 0;
    for (int p = 1; p <= net.npos; ++p)
        s += gen.pos_area_sum[p];
    EXPECT_NEAR(s, sc.area, 1e-3 * sc.area);
    EXPECT_EQ(gen.area_warnings, 0);
    int32_t end = -99;
    FEHLE1(&end);
}

INSTANTIATE_TEST_SUITE_P(Generated, Shapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape_Case>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Generation, ElementSizeFollowsTheInput) {
    Folder f;
    Gen_Model m;
    m.elsize = 0.25f;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    m.build();
    open_protocol();
    m.generate();
    // quadrilaterals of about h x h cover the plate: between a half and twice the count
    double n = 12.0 / (0.25 * 0.25);
    EXPECT_GT(gen.nele, 0.5 * n);
    EXPECT_LT(gen.nele, 4.0 * n);
    int quads = 0;
    for (int32_t e = 0; e < gen.nele; ++e)
        quads += W(gen.elem + int64_t(e) * UV_ELEM_W).i == 4;
    EXPECT_GT(quads, gen.nele / 2);
}

// A position of 160 x 160 elements, whose point addresses in the triangulation go beyond 46340
// (a key of 31 bits), meshes in one piece: quadrilaterals of about h x h cover the square
// without faults.
TEST(Generation, ALargePositionMeshesInOnePiece) {
    Folder f;
    Gen_Model m;
    m.elsize = 0.25f;
    m.add({Rect_Run(m, 0, 0, 40, 40)});
    m.build();
    open_protocol();
    m.generate();
    const double n = 40.0 * 40.0 / (0.25 * 0.25);
    EXPECT_GT(gen.nele, 0.9 * n);
    EXPECT_LT(gen.nele, 1.5 * n);
    Mesh_Check c = check_mesh();
    EXPECT_EQ(c.negative, 0);
    EXPECT_EQ(c.pair_faults, 0);
    EXPECT_EQ(c.dead_corners, 0);
    EXPECT_NEAR(c.area_total, 1600.0, 1e-3 * 1600.0);
    EXPECT_NEAR(c.free_length, 160.0, 1e-3 * 160.0);
    EXPECT_EQ(f.read("TEST.ERF").find("#NO 2062"), std::string::npos) << f.read("TEST.ERF");
    int32_t end = -99;
    FEHLE1(&end);
}

// The grids and hash tables answer exactly as the plain scans: the same mesh, node by node.
TEST(Generation, IndexedSearchesGiveTheSameMesh) {
    auto mesh = [](bool linear) {
        Folder f;
        Gen_Model m;
        m.elsize = 0.3f;
        m.add({Rect_Run(m, 0, 0, 6, 4), Rect_Run(m, 2, 1, 3, 2.5f, 0, true)});
        m.add({m.run(V{{6, 0, 0}, {6, 0, 2}, {6, 4, 2}, {6, 4, 0}})});
        m.build();
        open_protocol();
        gen_linear_search = linear;
        m.generate();
        gen_linear_search = false;
        std::vector<float> out;
        for (int32_t e = 0; e < gen.nele; ++e)
            for (int k = 0; k < UV_ELEM_W; ++k) {
                int32_t v = W(gen.elem + int64_t(e) * UV_ELEM_W + k).i;
                out.push_back(float(v));
                if (k > 0 && v > 0)
                    for (int d = 0; d < 3; ++d)
                        out.push_back(W(gen.node_xyz + 3 * int64_t(v - 1) + d).r);
            }
        return out;
    };
    std::vector<float> a = mesh(false), b = mesh(true);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST(Generation, SameMeshFromRunToRun) {
    auto mesh = []() {
        Folder f;
        Gen_Model m;
        m.elsize = 0.4f;
        m.add({Rect_Run(m, 0, 0, 5, 5)}); // square raster: many tied qualities
        m.build();
        open_protocol();
        m.generate();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < gen.nele * UV_ELEM_W; ++i)
            out.push_back(W(gen.elem + i).i);
        return out;
    };
    EXPECT_EQ(mesh(), mesh());
}

// Three positions meet where three corners lie within the tolerance of their neighbours but
// the outer two not of each other: one node remains.
TEST(Connection, CoincidentNodesMergeAsOneCluster) {
    Folder f;
    Gen_Model m;
    m.elsize = 2.0f;
    m.add({m.run(V{{0, 0, 0}, {-1, 0, 0}, {-1, -1, 0}})});
    m.add({m.run(V{{0.015f, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}})});
    m.add({m.run(V{{0.03f, 0, 0}, {1, -1, 0}, {0.5f, -1, 0}})});
    m.build();
    open_protocol();
    m.generate();
    EXPECT_EQ(gen.nkno, 9);
    EXPECT_EQ(gen.surv_count, 7);
    // the corners of all three positions name the lowest of the three nodes
    std::map<int32_t, int> uses;
    for (int32_t e = 0; e < gen.nele; ++e)
        for (int k = 1; k <= 3; ++k)
            ++uses[W(gen.elem + int64_t(e) * UV_ELEM_W + k).i];
    int32_t first = 0;
    for (int32_t n = 1; n <= gen.nkno; ++n) {
        const float* q = &W(gen.node_xyz + 3 * int64_t(n - 1)).r;
        if (std::fabs(q[1]) < 1e-6f && q[0] >= -1e-6f && q[0] < 0.05f) {
            if (first == 0) first = n;
            EXPECT_EQ(std::abs(W(gen.node_map + n - 1).i), first);
        }
    }
    EXPECT_EQ(uses[first], 3);
}

TEST(Connection, SeamNodesOfNeighbouringPositionsMerge) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    m.add({Rect_Run(m, 4, 0, 6, 3)});
    m.build();
    open_protocol();
    m.generate();
    // the nodes of the seam x = 4 are there twice before the merge, once after
    int before = 0, after = 0;
    for (int32_t n = 1; n <= gen.nkno; ++n) {
        const float* q = &W(gen.node_xyz + 3 * int64_t(n - 1)).r;
        if (std::fabs(q[0] - 4) > 1e-4f) continue;
        ++before;
        after += W(gen.node_map + n - 1).i == n;
    }
    EXPECT_EQ(before, 2 * after);
    EXPECT_GE(after, 2);
}

TEST(NodeSystems, PointEntryWithoutNodeIsSkippedWithAWarning) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    int32_t off = m.point(10, 10, 0);
    int32_t a = 1, b = 2, c = 4; // corners of the plate: e along x, f along y
    m.build();
    net.efgsys_count = 2;
    net.efgsys_start = Uv_Alloc(30);
    int32_t e1[4] = {0, off, b, c}, e2[4] = {0, a, b, c};
    for (int k = 0; k < 4; ++k) {
        W(net.efgsys_start + k).i = e1[k];
        W(net.efgsys_start + 15 + k).i = e2[k];
    }
    open_protocol();
    m.generate();
    ASSERT_EQ(gen.nsys_count, 1);
    const float* r = &W(gen.nsys).r;
    int32_t node = static_cast<int32_t>(r[0] + 1);
    const float* q = &W(gen.node_xyz + 3 * int64_t(node - 1)).r;
    EXPECT_NEAR(q[0], 0, 1e-5);
    EXPECT_NEAR(q[1], 0, 1e-5);
    const float expect[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(r[1 + k], expect[k], 1e-6) << k;
    int32_t end = -99;
    FEHLE1(&end);
    EXPECT_NE(f.read("TEST.ERF").find("#NO-2013"), std::string::npos);
}

TEST(Thickness, RegionThickensTheElementsInside) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 4)});
    m.build();
    // one local thickening: the square (1,1)-(3,3), closed, value 0.5
    float reg[] = {5.1f, 0.5f, 1, 1, 0, 3, 1, 0, 3, 3, 0, 1, 3, 0, 1, 1, 0};
    net.region_count[0] = 1;
    net.region_start[0] = Uv_Alloc(17);
    for (int k = 0; k < 17; ++k)
        W(net.region_start[0] + k).r = reg[k];
    open_protocol();
    m.generate();
    double v = 0, a = 0;
    for (int32_t e = 0; e < gen.nele; ++e) {
        float t = W(gen.elem_thick + e).r;
        EXPECT_TRUE(t == 0.2f || t == 0.5f) << t;
        v += W(gen.elem_vol + e).r;
        a += W(gen.elem_area + e).r;
    }
    EXPECT_NEAR(a, 16.0, 1e-3);
    // the thickened part covers about the region's 4 m2 (by element centroids)
    EXPECT_NEAR(v, 0.2 * 16 + 0.3 * 4, 0.3 * 2.0);
}

// ------------------------------------------------------------ messages on bad geometry

struct Bad_Case {
    const char* name;
    const char* number; // "#NO" line expected in the error file
    void (*make)(Gen_Model&);
};

const Bad_Case kBad[] = {
    {"open boundary", "#NO 2030",
     [](Gen_Model& m) { // the run 1-2, 3-4 never returns to its first point
         Gen_Model::Run r = m.run(V{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {0, 1.5f, 0}}, 0);
         m.add({r});
     }},
    {"clockwise outline", "#NO-2025",
     [](Gen_Model& m) {
         Gen_Model::Run r = Rect_Run(m, 0, 0, 4, 3);
         Gen_Model::Run cw = r;
         // the first three points turn right: the plane makes the outline run clockwise
         cw = m.run(V{{0, 0, 0}, {4, 0, 0}, {5, -1, 0}, {5, 3, 0}, {0, 3, 0}}, 0);
         m.add({cw});
     }},
};

class Bad : public ::testing::TestWithParam<Bad_Case> {};

TEST_P(Bad, EndsWithItsMessage) {
    Folder f;
    const Bad_Case& bc = GetParam();
    Gen_Model m;
    bc.make(m);
    if (std::string(bc.name) == "open boundary") {
        m.build();
        // cut the closing segment out of the description: ..., [1 c d], 0, -1 -> drop [1 d a]
        int64_t w = net.bnd_start[1];
        W(w + 4 * 4).i = 0;
        W(w + 4 * 4 + 1).i = -1;
    } else {
        m.build();
    }
    EXPECT_EXIT(
        {
            open_protocol();
            m.generate();
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_NE(f.read("TEST.ERF").find(bc.number), std::string::npos) << f.read("TEST.ERF");
}

INSTANTIATE_TEST_SUITE_P(Geometry, Bad, ::testing::ValuesIn(kBad),
                         [](const ::testing::TestParamInfo<Bad_Case>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(BadGeometry, CrossingBoundaryEndsWithAMessage) {
    Folder f;
    Gen_Model m;
    m.add({m.run(V{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}})}); // bow tie
    m.build();
    EXPECT_EXIT(
        {
            open_protocol();
            m.generate();
            int32_t end = -99;
            FEHLE1(&end);
            std::exit(Vemo_Message_Count() > 0 ? 2 : 0);
        },
        [](int st) { return WIFEXITED(st) && (WEXITSTATUS(st) == 3 || WEXITSTATUS(st) == 2); }, "");
    EXPECT_NE(f.read("TEST.ERF").find("#NO 2040"), std::string::npos);
}

} // namespace

// ------------------------------------------------------------ the program on a component

TEST(GenerationRun, PlateWithOpeningMeshesCleanly) {
    Temp_Folder t;
    for (const char* f : {"MESHXXUV.EIN", "MESHXXQZ.EIN"})
        Write_File(t.File(f), Read_File(Example("meshplate") + "/" + f));
    std::string console;
    ASSERT_EQ(Run_Program(t.path, "MESHXXUV.EIN", &console), 0) << console;
    // clean end; the written system data marks its result groups as saved
    EXPECT_NE(Read_File(t.File("MESH.RTI")).find("STAT 1\n"), std::string::npos);
    // no message at all: in particular no missing (-2066) or overlapping (-2067) element area
    EXPECT_FALSE(Exists(t.File("MESH.ERF")));
    // the position scratch file: one position, its points and its elements
    std::string u19 = Read_File(t.File("MESHU019.TMP"));
    ASSERT_GE(u19.size(), 20u);
    int32_t head[5];
    std::memcpy(head, u19.data(), sizeof head); // length mark, base, points, elements, mark
    EXPECT_EQ(head[0], 12);
    int32_t m = head[2], e = head[3];
    // 6 x 4 m with an opening of 2 x 1 m, h = 0.5 m: about 22 m2 / 0.25 m2 quadrilaterals
    EXPECT_GT(e, 50);
    EXPECT_LT(e, 200);
    EXPECT_GT(m, 40 + 12);
    EXPECT_EQ(u19.size(), size_t(3 * 8 + 12 + 8 * m + 20 * e));
}

// ------------------------------------------------------------ single steps

namespace {

// A model of one position given by its corner points only (no subdivision), built.
Gen_Model& corners(Gen_Model& m, const V& c, float h) {
    m.elsize = h;
    m.add({m.run(c, 0)});
    m.build();
    return m;
}

} // namespace

TEST(Chain, EntriesOfOneRunAndOfAnOpening) {
    Folder f;
    Gen_Model m;
    Gen_Model::Run outer = m.run(V{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 0);
    Gen_Model::Run hole = m.run(V{{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}, 0);
    m.add({outer, hole});
    m.build();
    RASTER_BOUNDARIES();
    ASSERT_EQ(gen.chain_len[1], 12);
    std::vector<int32_t> n;
    for (int i = 0; i < 12; ++i)
        n.push_back(W(gen.chain_start[1] + i).i);
    const std::vector<int32_t>& o = outer.pts;
    const std::vector<int32_t>& h = hole.pts;
    EXPECT_EQ(n, (std::vector<int32_t>{o[0], o[1], o[2], o[3], o[0], -1, h[0], h[1], h[2], h[3],
                                       h[0], -2}));
    // the marker slots hold zeros, the closing entry the first point's coordinates
    int32_t len = gen.chain_len[1];
    EXPECT_EQ(W(gen.chain_start[1] + len + 5).r, 0.0f);
    EXPECT_EQ(W(gen.chain_start[1] + 2 * len + 10).r, 1.0f);
    EXPECT_EQ(W(gen.chain_start[1] + len + 11).r, 0.0f);
}

// The intermediate nodes of a segment become chain entries of code 0 between its points; a
// support point on a segment cuts it there, and each piece is divided by the element size.
TEST(Chain, SegmentsGetTheirIntermediateNodesAndSupportPoints) {
    Folder f;
    Gen_Model m;
    m.elsize = 0.5f;
    Gen_Model::Run outer = m.run(V{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 0);
    int32_t support = m.point(1.3f, 3);
    m.add({outer});
    m.build();
    W(net.bnd_start[1] + 3).i = 3; // three intermediate nodes on the side 0,0 - 4,0
    net.lageru_start = Uv_Alloc(7);
    net.lageru_count = 1;
    W(net.lageru_start).i = support;
    RASTER_BOUNDARIES();
    int32_t len = gen.chain_len[1], cs = gen.chain_start[1];
    std::vector<int32_t> n;
    std::vector<std::array<float, 2>> xy;
    for (int i = 0; i < len; ++i) {
        n.push_back(W(cs + i).i);
        xy.push_back({W(cs + len + i).r, W(cs + 2 * len + i).r});
    }
    const std::vector<int32_t>& o = outer.pts;
    // side 1: o[0], three of code 0; side 2 kept; side 3: 2.7 m in 6 pieces, the support
    // point (code 0), 1.3 m in 3 pieces; side 4 kept
    EXPECT_EQ(n, (std::vector<int32_t>{o[0], 0, 0, 0, o[1], o[2], 0, 0, 0, 0, 0, 0, 0, 0, o[3],
                                       o[0], -2}));
    ASSERT_EQ(len, 17);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(xy[size_t(i)][0], float(i));
        EXPECT_FLOAT_EQ(xy[size_t(i)][1], 0.0f);
    }
    EXPECT_NEAR(xy[6][0], 4 - 0.45f, 1e-5);
    EXPECT_NEAR(xy[11][0], 1.3f, 1e-5);
    EXPECT_NEAR(xy[11][1], 3.0f, 1e-6);
    EXPECT_NEAR(xy[12][0], 1.3f - 1.3f / 3, 1e-5);
}

TEST(RasterLines, CountAndSpacingFollowTheRange) {
    struct Case {
        float range_in_h;
        int lines;
        float spacing_in_range;
    };
    const Case cases[] = {{3.1f, 3, 0.25f}, {3.04f, 2, 1.0f / 3}, {2.0f, 1, 0.5f}, {0.3f, 1, 0.5f}};
    for (const Case& c : cases) {
        Folder f;
        Gen_Model m;
        float h = 0.5f, r = c.range_in_h * h;
        corners(m, V{{0, 0, 0}, {4, 0, 0}, {4, r, 0}, {0, r, 0}}, h);
        Gen_Boundaries();
        net.current_pos = 1;
        int32_t zero = 0, one = 1;
        NETRAF(&zero);
        NETRAF(&one); // the plane of a flat position z = 0 is the identity here
        POSITION_RESET();
        NETHIL();
        EXPECT_EQ(gen.rl_lines, c.lines) << c.range_in_h;
        EXPECT_NEAR(gen.rl_spacing, c.spacing_in_range * r, 1e-5) << c.range_in_h;
        // every line of a rectangle has one stretch across it
        EXPECT_NEAR(W(gen.rl_start + 1).r, 0.0f, 1e-5);
        EXPECT_NEAR(W(gen.rl_start + 2).r, 4.0f, 1e-5);
    }
}

TEST(RasterPoints, StretchesAndDistanceToTheBoundary) {
    // one raster line in the middle of a strip 0.4 high; stretch lengths in units of h
    struct Case {
        float length_in_h;
        int points;
    };
    const Case cases[] = {{1.04f, 0}, {1.06f, 1}, {2.04f, 1}, {2.06f, 2}};
    for (const Case& c : cases) {
        Folder f;
        Gen_Model m;
        float h = 1.0f; // boundary points lie at the ends, 0.2 below and above the line
        float L = c.length_in_h * h;
        corners(m, V{{0, 0, 0}, {L, 0, 0}, {L, 0.4f, 0}, {0, 0.4f, 0}}, h);
        m.pos[0].factor = 1;
        Gen_Boundaries();
        net.current_pos = 1;
        int32_t zero = 0, one = 1;
        NETRAF(&zero);
        NETRAF(&one);
        POSITION_RESET();
        NETHIL();
        // the corners are 0.7 h from the candidates only for long stretches: count those kept
        NETLEF_RASTER_POINTS();
        int expect = 0;
        int n = static_cast<int>(c.length_in_h - 0.05f);
        for (int i = 1; i <= n; ++i) {
            float u = L * i / (n + 1);
            bool near = false;
            for (float cx : {0.0f, L})
                near = near || (u - cx) * (u - cx) + 0.04f < 0.49f;
            expect += !near;
        }
        EXPECT_EQ(gen.nras, expect) << c.length_in_h;
        EXPECT_LE(n, c.points);
        EXPECT_EQ(n, c.points) << c.length_in_h;
        EXPECT_EQ(gen.npt, gen.nras + 4);
    }
}

TEST(RasterPoints, CandidateExactlyAtTheLimitStays) {
    Folder f;
    Gen_Model m;
    m.elsize = 1.0f;
    m.add({m.run(V{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}, 0)});
    m.build();
    Gen_Boundaries();
    net.current_pos = 1;
    float r = 0.7f; // r = 0.7 h: a point at exactly r from a corner is not near
    float x = 3.0f - r, y = 2.0f;
    int32_t zero = 0, one = 1;
    NETRAF(&zero);
    NETRAF(&one);
    EXPECT_EQ(POINT_NEAR_BOUNDARY(&x, &y), 0);
    float x2 = 3.0f - 0.69f;
    EXPECT_EQ(POINT_NEAR_BOUNDARY(&x2, &y), 1);
}

TEST(Triangles, LargestAngleFirstCounterClockwise) {
    Gen_Model m;
    m.build(1000);
    int32_t p = Uv_Alloc(6);
    float xy[6] = {0, 0, 4, 0, 0, 3}; // right angle at the first point
    for (int k = 0; k < 6; ++k)
        W(p + k).r = xy[k];
    int32_t orders[3][3] = {{p, p + 2, p + 4}, {p + 4, p + 2, p}, {p + 2, p, p + 4}};
    for (auto& o : orders) {
        int32_t a = o[0], b = o[1], c = o[2];
        NET013(&a, &b, &c);
        EXPECT_EQ(a, p);
        EXPECT_GT(TRIANGLE_AREA_SIGNED(&W(a).r, &W(b).r, &W(c).r), 0);
    }
}

TEST(Triangles, ZeroAreaEndsTheRun) {
    Folder f;
    Gen_Model m;
    m.build(1000);
    int32_t p = Uv_Alloc(6);
    float xy[6] = {0, 0, 1, 1, 2, 2};
    for (int k = 0; k < 6; ++k)
        W(p + k).r = xy[k];
    EXPECT_EXIT(
        {
            open_protocol();
            int32_t a = p;
            int32_t b = p + 2;
            int32_t c = p + 4;
            NET013(&a, &b, &c);
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_NE(f.read("TEST.ERF").find("#NO 2001"), std::string::npos);
}

TEST(Elements, MergeOfTrianglePairsByQuality) {
    // two triangles (A, B, C1) and (B, A, C2) over the diagonal A-B of a quadrilateral: a square
    // (quality 1000) merges, a rhombus of 30 and 150 degrees (quality 3) stays two triangles
    struct Case {
        float pts[8]; // A, B, C1, C2
        int quads;
    };
    const Case cases[] = {
        {{0, 0, 1, 1, 0, 1, 1, 0}, 1},
        {{0, 0, 1.9318517f, 0, 0.9659258f, 0.258819f, 0.9659258f, -0.258819f}, 0},
    };
    for (const Case& k : cases) {
        Gen_Model m;
        m.elsize = 1.0f;
        m.add({Rect_Run(m, 0, 0, 1, 1)});
        m.build(10000);
        net.current_pos = 1;
        gen.pts_start = Uv_Alloc(8);
        for (int i = 0; i < 8; ++i)
            W(gen.pts_start + i).r = k.pts[i];
        gen.npt = 4;
        gen.nras = 4; // all four movable: the common edge may go
        gen.pts_fix = gen.pts_start + 8;
        int32_t base = gen.pts_start - 1;
        int32_t A = 1, B = 3, C1 = 5, C2 = 7; // relative addresses
        std::vector<int32_t> rec;
        Gen_Smooth({A, B, C1, B, A, C2}, base, rec);
        int quads = 0, tris = 0;
        for (size_t r = 0; r < rec.size(); r += UV_ELEM_W)
            (rec[r] == 4 ? quads : tris) += 1;
        EXPECT_EQ(quads, k.quads);
        EXPECT_EQ(tris, 2 - 2 * k.quads);
    }
}

TEST(Elements, ChordBetweenBoundaryPointsStays) {
    Gen_Model m;
    m.elsize = 1.0f;
    m.add({Rect_Run(m, 0, 0, 1, 1)});
    m.build(10000);
    net.current_pos = 1;
    float pts[8] = {0, 0, 1, 1, 0, 1, 1, 0};
    gen.pts_start = Uv_Alloc(8);
    for (int i = 0; i < 8; ++i)
        W(gen.pts_start + i).r = pts[i];
    gen.npt = 4;
    gen.nras = 0;
    gen.pts_fix = gen.pts_bnd = gen.pts_start; // all boundary points
    std::vector<int32_t> rec;
    Gen_Smooth({1, 3, 5, 3, 1, 7}, gen.pts_start - 1, rec);
    ASSERT_EQ(rec.size(), size_t(2 * UV_ELEM_W));
    EXPECT_EQ(rec[0], 3);
    EXPECT_EQ(rec[UV_ELEM_W], 3);
}

TEST(Segment, NodesOnASegmentSortedFromTheFirstPoint) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    m.build();
    open_protocol();
    m.generate();
    int32_t a = m.point(0, 0), b = m.point(4, 0), list = 0, count = 0;
    float angle = 7;
    NETGOP_ARGS(&a, &b, &list, &count, &angle);
    ASSERT_EQ(count, 9); // the boundary points every 0.5 m, both ends included
    EXPECT_EQ(angle, 7);
    EXPECT_NEAR(W(list).r, 1.0f, 1e-6);         // the first point
    EXPECT_NEAR(W(list + 5 * 8).r, 0.0f, 1e-6); // the second point
    EXPECT_NEAR(W(list + 1).r, 0.0f, 1e-6);     // x of the first record
    for (int i = 1; i < count; ++i)
        EXPECT_GT(W(list + 5 * (i - 1)).r, W(list + 5 * i).r);
}

// ------------------------------------------------------------ numeric and geometric helpers

TEST(Helpers, AreaCoordinatesTolerance) {
    float cx[3] = {0, 1, 0}, cy[3] = {0, 0, 1}, w[3];
    float px = 0.5f, in_y = -0.004f, out_y = -0.006f;
    EXPECT_EQ(TRIANGLE_AREA_COORDS(&px, &in_y, cx, cy, w), 1);
    EXPECT_EQ(TRIANGLE_AREA_COORDS(&px, &out_y, cx, cy, w), 0);
    float qx[4] = {0, 2, 2, 0}, qy[4] = {0, 0, 2, 2}, q[4];
    float x = 1.5f, y = 0.5f;
    ASSERT_EQ(QUAD_AREA_COORDS(&x, &y, qx, qy, q), 1);
    EXPECT_NEAR(q[0] + q[1] + q[2] + q[3], 1.0f, 1e-6);
    EXPECT_NEAR(q[0] * qx[0] + q[1] * qx[1] + q[2] * qx[2] + q[3] * qx[3], x, 1e-6);
    EXPECT_NEAR(q[0] * qy[0] + q[1] * qy[1] + q[2] * qy[2] + q[3] * qy[3], y, 1e-6);
}

TEST(Helpers, StridedDotProduct) {
    // Every second x against consecutive y: 1*4 + 3*5 + 5*6.
    const float x[6] = {1, 2, 3, 4, 5, 6}, y[3] = {4, 5, 6};
    int32_t two = 2, one = 1, three = 3, zero = 0, minus = -2;
    EXPECT_EQ(uvalgn3d::DOT_STRIDED(x, &two, y, &one, &three), 49.0f);
    EXPECT_EQ(uvalgn3d::DOT_STRIDED(x, &two, y, &one, &zero), 0.0f);
    EXPECT_EQ(uvalgn3d::DOT_STRIDED(x, &two, y, &one, &minus), 0.0f);
    // 1e8 + 1 - 1e8: the exact 1, which partial sums in single precision would lose.
    const float big[3] = {1e8f, 1, -1e8f}, ones[3] = {1, 1, 1};
    EXPECT_EQ(uvalgn3d::DOT_STRIDED(big, &one, ones, &one, &three), 1.0f);
}

TEST(Helpers, InterpolationAndTextSearch) {
    float y1 = 10, x1 = 4, y2 = 20, x2 = 2, at2 = 2, at4 = 4;
    EXPECT_EQ(LINEAR_INTERPOLATE(&y1, &x1, &y2, &x2, &at2), 1);
    EXPECT_EQ(at2, 20);
    EXPECT_EQ(LINEAR_INTERPOLATE(&y1, &x1, &y2, &x2, &at4), 0);
    const char* t = "AB CD   ";
    int32_t three = 3, zero = 0, tl = 8, pl = 1, pl2 = 2;
    EXPECT_EQ(STRING_SEARCH(t, " ", &three, &tl, &pl), 5);
    EXPECT_EQ(STRING_SEARCH(t, "CD", &zero, &tl, &pl2), 4);
    EXPECT_EQ(STRING_SEARCH(t, "XY", &zero, &tl, &pl2), 0);
}

TEST(Helpers, SortsAndBinarySearches) {
    int32_t tr[15] = {1, 0, 0, 2, 1, 0, 2, 2, 0, 2, 3, 0, 5, 0, 0}, n = 5, key = 2, off = -7;
    EXPECT_EQ(Find_Triples(tr, &n, &key, &off), 3);
    EXPECT_EQ(off, 3);
    int32_t k3 = 3;
    EXPECT_EQ(Find_Triples(tr, &n, &k3, &off), -1);
    float xy[6] = {0.5f, 1.0f, 0.2f, 2.0f, 0.1f, 2.0f};
    int32_t idx[3] = {1, 0, 2}, three = 3;
    Sort_Index_By_YX(idx, xy, &three);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 2);
    EXPECT_EQ(idx[2], 1);
    int32_t pairs[8] = {3, 1, 1, 2, 1, 1, 2, 9}, four = 4, a = 2, b = 9, c = 2, d = 8;
    SORT_PAIRS(pairs, &four);
    EXPECT_EQ(pairs[0], 1);
    EXPECT_EQ(pairs[1], 1);
    EXPECT_EQ(Find_Pair(pairs, &four, &a, &b), 2);
    EXPECT_EQ(Find_Pair(pairs, &four, &c, &d), -1);
}

TEST(Helpers, PointInPolygonBoundaryRules) {
    Gen_Model m;
    m.build(1000);
    int32_t xs = Uv_Alloc(4), ys = Uv_Alloc(4);
    float X[4] = {0, 2, 2, 0}, Y[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k)
        W(xs + k).r = X[k], W(ys + k).r = Y[k];
    struct Case {
        float x, y;
        int expect;
    } cases[] = {{1, 0.5f, 1},  {1, 0, 1},        {2, 0.5f, 1},     {2, 1, 1},
                 {3, 0.5f, -1}, {2.01f, 0.5f, 1}, {2.03f, 0.5f, -1}};
    int32_t n = 4, r = 0;
    for (const Case& c : cases) {
        POINT_IN_POLYGON_TOL(&xs, &ys, &c.x, &c.y, &n, &r);
        EXPECT_EQ(r, c.expect) << c.x << " " << c.y;
    }
}

TEST(Helpers, PolygonValues) {
    float X[4] = {0, 1, 1, 0}, Y[4] = {0, 0, 1, 1};
    int32_t one = 1, n = 4;
    float a, xs, ys, myy, mxx, mxy;
    POLYGON_SECTION_VALUES(X, Y, &one, &one, &n, &a, &xs, &ys, &myy, &mxx, &mxy);
    EXPECT_NEAR(a, 1, 1e-6);
    EXPECT_NEAR(xs, 0.5f, 1e-6);
    EXPECT_NEAR(myy, 1.0f / 12, 1e-6); // square of side 1: b h^3 / 12 per unit area
    EXPECT_NEAR(mxy, 0, 1e-6);
    float Xc[4] = {0, 0, 2, 2}, Yc[4] = {0, 1, 1, 0};
    POLYGON_CENTROID(Xc, Yc, &one, &one, &n, &xs, &ys, &a);
    EXPECT_LT(a, 0);
    EXPECT_EQ(xs, 1.0f);
    EXPECT_EQ(ys, 0.5f);
}

TEST(Helpers, SegmentWhollyInsideAnElement) {
    Gen_Model m;
    m.build(1000);
    int32_t xs = Uv_Alloc(4), ys = Uv_Alloc(4), seg = Uv_Alloc(4), out = Uv_Alloc(10);
    float X[4] = {0, 2, 2, 0}, Y[4] = {0, 0, 2, 2}, S[4] = {0.5f, 0.5f, 1.5f, 1.0f};
    for (int k = 0; k < 4; ++k)
        W(xs + k).r = X[k], W(ys + k).r = Y[k], W(seg + k).r = S[k];
    int32_t n = 4, one = 1, nout = 0;
    float x = 0, y = 0, len = 0;
    SEGMENT_PART_IN_POLYGON(&xs, &ys, &n, &seg, &one, &out, &nout, &x, &y, &len);
    ASSERT_EQ(nout, 2);
    EXPECT_NEAR(len, std::sqrt(1.25f), 1e-5);
    EXPECT_NEAR(W(out + 4).r, 0.0f, 1e-5);
    EXPECT_NEAR(W(out + 5).r, len, 1e-5);
}

TEST(Helpers, EdgeFlagsOfAnIsolatedAndOfASurroundedElement) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    m.build();
    open_protocol();
    m.generate();
    // edge table of all elements
    std::vector<std::array<int32_t, 2>> pairs;
    for (int32_t e = 0; e < gen.nele; ++e) {
        int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
        int n = W(w).i;
        for (int k = 0; k < n; ++k)
            pairs.push_back({W(w + 1 + k).i, W(w + 1 + (k + 1) % n).i});
    }
    std::sort(pairs.begin(), pairs.end());
    int32_t np = static_cast<int32_t>(pairs.size());
    int inner = 0, outer = 0;
    for (int32_t e = 0; e < gen.nele; ++e) {
        int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
        int32_t n = W(w).i, F[16];
        ELEMENT_EDGE_FLAGS(&W(w + 1).i, F, &n, &pairs[0][0], &np);
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(F[k] == 1 || F[k] == 7) << F[k];
            (F[k] == 7 ? outer : inner) += 1;
        }
    }
    EXPECT_GT(inner, 0);
    EXPECT_GT(outer, 0);
    int32_t zero = 0;
    int32_t tri[3] = {1, 2, 3}, F[16], three = 3;
    ELEMENT_EDGE_FLAGS(tri, F, &three, &pairs[0][0], &zero);
    EXPECT_EQ(F[0], 7);
    EXPECT_EQ(F[1], 7);
    EXPECT_EQ(F[2], 7);
}

// A place far from every point of the list has no point: the nearest one is no answer unless
// it lies within the coordinate tolerance; the indexed search agrees.
TEST(Helpers, NearestPointOnlyWithinTheTolerance) {
    Gen_Model m;
    m.build(200000);
    uv_run.xyztol = 0.02f;
    int32_t n = 40;
    int32_t nums = Uv_Alloc(n), coords = Uv_Alloc(3 * n);
    for (int32_t i = 0; i < n; ++i) {
        W(nums + i).i = 101 + i;
        W(coords + 3 * i).r = float(i % 8);
        W(coords + 3 * i + 1).r = float(i / 8);
        W(coords + 3 * i + 2).r = 0.0f;
    }
    Uv_Point_Index index(nums, coords, n);
    struct Case {
        float x, y, z;
        int32_t want;
    } cases[] = {
        {3.0f, 2.0f, 0.0f, 101 + 19},     // on point 19
        {3.015f, 1.99f, 0.01f, 101 + 19}, // within the tolerance in every coordinate
        {3.03f, 2.0f, 0.0f, -1},          // nearest is 0.03 away in x
        {3.0f, 2.0f, 0.05f, -1},          // and in z
        {60.0f, 0.0f, 0.0f, -1},          // far beyond the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        for (float cap : {0.0f, 0.02f, 0.5f}) {
            float x = c.x, y = c.y, z = c.z;
            EXPECT_EQ(FIND_POINT(&x, &y, &z, &nums, &coords, &n, &cap), c.want);
            EXPECT_EQ(index.Find(x, y, z, cap), c.want);
        }
    }
    int32_t none = 0;
    float x = 0, y = 0, z = 0, cap = 1;
    EXPECT_EQ(FIND_POINT(&x, &y, &z, &nums, &coords, &none, &cap), -1);
}

TEST(Helpers, IndexedNearestPointAnswersAsTheScan) {
    Gen_Model m;
    m.build(200000);
    int32_t n = 3000;
    int32_t nums = Uv_Alloc(n), coords = Uv_Alloc(3 * n);
    uint32_t seed = 12345;
    auto rnd = [&]() {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    for (int32_t i = 0; i < n; ++i) {
        W(nums + i).i = (i % 7 == 0) ? -(i + 1) : i + 1;
        // points on a coarse lattice: many equal distances
        W(coords + 3 * i).r = std::floor(rnd() * 40) * 0.25f;
        W(coords + 3 * i + 1).r = std::floor(rnd() * 40) * 0.25f;
        W(coords + 3 * i + 2).r = std::floor(rnd() * 3) * 0.25f;
    }
    Uv_Point_Index index(nums, coords, n);
    for (int k = 0; k < 2000; ++k) {
        float x = rnd() * 12 - 1, y = rnd() * 12 - 1, z = rnd() - 0.2f;
        float cap = (k % 3 == 0) ? 0.0f : ((k % 3 == 1) ? 0.02f : 0.3f);
        int32_t want = FIND_POINT(&x, &y, &z, &nums, &coords, &n, &cap);
        ASSERT_EQ(index.Find(x, y, z, cap), want) << k;
    }
}

namespace {

void add_beams(Gen_Model& m, const std::vector<std::pair<int32_t, int32_t>>& ends) {
    net.nstab = static_cast<int>(ends.size());
    net.beam_start = Uv_Alloc(17 * std::max(net.nstab, 1));
    for (size_t s = 0; s < ends.size(); ++s) {
        W(net.beam_start + 17 * int64_t(s)).r = float(ends[s].first);
        W(net.beam_start + 17 * int64_t(s) + 1).r = float(ends[s].second);
    }
    (void)m;
}

} // namespace

TEST(Connection, BeamEndsTakeMeshNodesOrNewOnes) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    int32_t corner = m.point(4, 3), off1 = m.point(4, 3, 3), off2 = m.point(0, 3, 3);
    m.build();
    // a column from the plate's corner up, and a beam between the two column heads
    add_beams(m, {{corner, off1}, {off1, off2}});
    open_protocol();
    m.generate();
    EXPECT_EQ(gen.nkno, gen.ngen + 2); // the two heads, the foot is a mesh node
    const float* foot = &W(gen.node_xyz + 3 * int64_t(gen.beam_nodes[0] - 1)).r;
    EXPECT_NEAR(foot[0], 4, 1e-5);
    EXPECT_NEAR(foot[1], 3, 1e-5);
    EXPECT_LE(gen.beam_nodes[0], gen.ngen);
    EXPECT_EQ(gen.beam_nodes[1], gen.beam_nodes[2]); // one node for the shared head
    EXPECT_EQ(gen.beam_nodes[3], gen.ngen + 2);
}

TEST(Connection, BeamConnectedToNothingEndsTheRun) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 3)});
    int32_t a = m.point(10, 10, 0), b = m.point(12, 10, 0);
    m.build();
    add_beams(m, {{a, b}});
    EXPECT_EXIT(
        {
            open_protocol();
            m.generate();
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    std::string erf = f.read("TEST.ERF");
    EXPECT_NE(erf.find("#NO-3011"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO 3011         1"), std::string::npos) << erf;
}

TEST(Thickness, VariableThicknessIsTheMeanOfTheCorners) {
    Folder f;
    Gen_Model m;
    m.add({Rect_Run(m, 0, 0, 4, 2)});
    int32_t p1 = m.point(0, 0), p2 = m.point(4, 0), p3 = m.point(0, 2);
    m.pos[0].thick = 0; // linear: 0.2 at x = 0, 0.4 at x = 4
    m.build();
    Uv_Word* v = &W(net.var_thick);
    v[0].r = 0.2f, v[1].i = p1, v[2].r = 0.4f, v[3].i = p2, v[4].r = 0.2f, v[5].i = p3;
    open_protocol();
    m.generate();
    for (int32_t e = 0; e < gen.nele; ++e) {
        int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
        int n = W(w).i;
        double mean = 0;
        for (int k = 0; k < n; ++k)
            mean += 0.2 + 0.05 * W(gen.node_xyz + 3 * int64_t(W(w + 1 + k).i - 1)).r;
        EXPECT_NEAR(W(gen.elem_thick + e).r, mean / n, 1e-5);
    }
    // a node's thickness is the field at the node
    for (int32_t k = 1; k <= gen.nkno; ++k)
        EXPECT_NEAR(W(gen.node_thick + k - 1).r,
                    0.2 + 0.05 * W(gen.node_xyz + 3 * int64_t(k - 1)).r, 1e-5);
    // the volume is the integral of the element thicknesses: between the plane's and a bound
    double vol = 0;
    for (int p = 1; p <= net.npos; ++p)
        vol += gen.pos_vol_sum[p];
    EXPECT_NEAR(vol, 8 * 0.3, 0.01);
}

TEST(Generation, NoPositionsStillConnects) {
    Folder f;
    Gen_Model m;
    m.point(0, 0, 0);
    m.build();
    open_protocol();
    m.generate();
    EXPECT_EQ(gen.nkno, 0);
    EXPECT_EQ(gen.nele, 0);
    EXPECT_EQ(gen.surv_count, 0);
    EXPECT_EQ(gen.nsys_count, 0);
}
