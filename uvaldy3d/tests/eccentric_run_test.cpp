// Eccentric connections through the calculation: beams whose centroid and shells whose middle
// plane lie off the nodes' reference axis or plane, connected by rigid links, against hand
// solutions of the offset members; and node forces at nodes with their own node system.
#include "system_data.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

// Result slots of a six-freedom node: reactions 0..5, displacements (mm, rad x 1000) 6..11.
enum { Rx = 0, Rz = 2, Ry_moment = 4, Ux = 6, Uy = 7, Uz = 8, Rot_y = 10 };

struct Eccentric : fetest::Component_Folder {
    fetest::Results solve(const fetest::Model& m) {
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        return fetest::Read_Results(dir + "/ABCDXX.ERG");
    }
};

// The offset block: entries first..last (node indices from 1, then two per beam) get d, the
// vector from the member's axis or plane to the node (the generator writes the negated
// eccentricity of the member).
std::string Offsets(int first, int last, double dx, double dy, double dz) {
    char b[160];
    std::snprintf(b, sizeof b, "EXZA\n %d %d 1 %.9g %.9g %.9g\n-1 /\n", first, last, dx, dy, dz);
    return b;
}

// Spatial cantilever along x of n elements of length h, clamped at node 1, the centroid axis a
// distance e above the nodes (z = +e): every beam end is linked to its node.
struct Offset_Beam {
    double E = 2.1e8, G = 8e7, A = 0.01, J = 2e-4, I = 1e-4, e = 0.3, L = 4;
    int n = 4;
    fetest::Model model() const {
        fetest::Model m;
        m.ndof = 6;
        for (int k = 0; k <= n; ++k)
            m.nodes.push_back({k + 1, k * L / n, 0, 0});
        for (int k = 0; k < n; ++k)
            m.elements.push_back({1, 2, {E, G, A, J, I, I, 1e-5, 0, 0, 0, 0}, {k + 1, k + 2}});
        m.supports = {{1, {-1, -1, -1, -1, -1, -1}}};
        // The beam entries follow the n + 1 node entries, two per beam.
        m.blocks = Offsets(n + 2, n + 1 + 2 * n, 0, 0, -e);
        return m;
    }
};

TEST_F(Eccentric, CantileverWithOffsetCentroidUnderTipForces) {
    // Case 1: an axial force P at the tip node acts on the centroid with the moment -P e about
    // y (the node lies e below the axis): the axis stretches by P L / (E A) and bends with the
    // constant curvature P e / (E I): tip rotation ry = -P e L / (E I), deflection
    // w = P e L^2 / (2 E I); the node, e below the tip of the axis, moves along x by
    // P L / (E A) - e ry. The force passes through the clamped node: no moment at the support.
    // Case 2: a transverse force Q at the tip node: the ordinary cantilever Q L^3 / (3 E I),
    // ry = -Q L^2 / (2 E I), and the node moves along x by -e ry through the link.
    // Case 3: a uniform axial load q on the axis itself: no bending, the tip of the axis moves
    // by q L^2 / (2 E A); the support carries q L along x and the moment e q L about y.
    const Offset_Beam b;
    fetest::Model m = b.model();
    const double P = 100, Q = -20, q = 15;
    m.load(0, b.n + 1, 1, 10, {P, 0, 0, 0, 0, 0});
    m.load(0, b.n + 1, 2, 10, {0, 0, Q, 0, 0, 0});
    m.load(1, -1, 3, 1, {q, 0, 0, 0});
    m.sums = {{P, 0, 0}, {0, 0, Q}, {q * b.L, 0, 0}};
    const fetest::Results r = solve(m);
    const int tip = r.node_at(b.L, 0), root = r.node_at(0, 0);
    ASSERT_NE(tip, 0);
    ASSERT_NE(root, 0);
    const double EA = b.E * b.A, EI = b.E * b.I, L = b.L, e = b.e;
    struct Case {
        int lc;
        double ux, uz, ry, Rx, Rz, My;
    };
    const double ry1 = -P * e * L / EI, ry2 = -Q * L * L / (2 * EI);
    const Case cases[] = {
        {1, P * L / EA - e * ry1, P * e * L * L / (2 * EI), ry1, P, 0, 0},
        {2, -e * ry2, Q * L * L * L / (3 * EI), ry2, 0, Q, -Q * L},
        {3, q * L * L / (2 * EA), 0, 0, q * L, 0, e * q * L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lc);
        const double scale = 1e-4 * (std::fabs(c.ux) + std::fabs(c.uz) + 1e-9);
        EXPECT_NEAR(r.slot(tip, c.lc, Ux), 1000 * c.ux, 1000 * scale + 1e-4);
        EXPECT_NEAR(r.slot(tip, c.lc, Uz), 1000 * c.uz, 1000 * scale + 1e-4);
        EXPECT_NEAR(r.slot(tip, c.lc, Rot_y), 1000 * c.ry, 1e-4 * std::fabs(1000 * c.ry) + 1e-5);
        // The support holds the loads: its forces and its moment about the clamped node are
        // those of the loads (r x F for the moment) with the opposite sign.
        EXPECT_NEAR(r.slot(root, c.lc, Rx), -c.Rx, 1e-4 * std::fabs(c.Rx) + 1e-3);
        EXPECT_NEAR(r.slot(root, c.lc, Rz), -c.Rz, 1e-4 * std::fabs(c.Rz) + 1e-3);
        EXPECT_NEAR(r.slot(root, c.lc, Ry_moment), -c.My, 1e-4 * std::fabs(c.My) + 1e-3);
    }
    // The end forces of the beams about their own axis (beam blocks after the node blocks,
    // end 1 then end 2, local N, Vy, Vz, Mt, My, Mz): case 1 the axial force P and the constant
    // moment P e; case 2 the shear Q and the moment Q (L - x); case 3 the axial force q (L - x)
    // and no moment, since the load acts on the axis itself.
    for (int k = 1; k <= b.n; ++k) {
        const double xa = (k - 1) * L / b.n, xb = k * L / b.n;
        const auto end = [&](int lc, int which, int c) {
            return double(r.word(long(r.A + 1) * (r.nodes + k - 1) + 1 + lc, 6 * which + c));
        };
        SCOPED_TRACE(k);
        for (int w : {0, 1}) {
            const double x = w == 0 ? xa : xb;
            EXPECT_NEAR(std::fabs(end(1, w, 0)), P, 1e-3);
            EXPECT_NEAR(std::fabs(end(1, w, 4)), P * e, 1e-3);
            EXPECT_NEAR(end(1, w, 2), 0, 1e-3);
            EXPECT_NEAR(std::fabs(end(2, w, 2)), std::fabs(Q), 1e-3);
            EXPECT_NEAR(std::fabs(end(2, w, 4)), std::fabs(Q) * (L - x), 1e-3);
            EXPECT_NEAR(end(2, w, 0), 0, 1e-3);
            EXPECT_NEAR(std::fabs(end(3, w, 0)), q * (L - x), 1e-3);
            EXPECT_NEAR(end(3, w, 4), 0, 1e-3);
        }
    }
}

} // namespace

namespace {

TEST_F(Eccentric, PlateStripWithOffsetBeamBendsAsTheCompositeSection) {
    // A shell strip L x b (thickness t, nu = 0) simply supported at x = 0 and x = L, with a
    // beam under its centre line whose centroid lies e below the plate's middle plane (a
    // T-section), under the uniform load q. Plate and beam act together about the common
    // neutral axis: z_n = -A_b e / (A_p + A_b) and, by the parallel-axis theorem,
    // I = I_p + A_p z_n^2 + I_b + A_b (e + z_n)^2; midspan deflection 5 q b L^4 / (384 E I).
    // Without the links the beam would hang centred in the plate with a quarter of that
    // stiffness.
    const double L = 8, b = 1, t = 0.2, E = 3e7, G = 1.25e7, q = -10;
    const double Ab = 0.1, Ib = 0.25 * 0.4 * 0.4 * 0.4 / 12, Jb = 1e-3, e = 0.3;
    const int nx = 24, ny = 4;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, L, b, nx, ny, E, 0.0, t, 0.0);
    const int row = ny / 2 * (nx + 1); // nodes of the centre line: row + 1 .. row + nx + 1
    for (int i = 0; i < nx; ++i)
        m.elements.push_back({1, 2, {E, G, Ab, Jb, Ib, Ib, 0, 0, 0, 0, 0},
                              {row + i + 1, row + i + 2}, 2});
    for (const auto& nd : m.nodes) {
        if (nd.x == 0) m.supports.push_back({nd.id, {-1, nd.id == 1 ? -1.0 : 0.0, -1, 0, 0, 0}});
        if (std::fabs(nd.x - L) < 1e-9) m.supports.push_back({nd.id, {0, 0, -1, 0, 0, 0}});
    }
    const int nknot = int(m.nodes.size());
    m.blocks = Offsets(nknot + 1, nknot + 2 * nx, 0, 0, e);
    m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.sums = {{0, 0, q * b * L}};
    const fetest::Results r = solve(m);
    const double Ap = b * t, Ip = b * t * t * t / 12, zn = -Ab * e / (Ap + Ab);
    const double I = Ip + Ap * zn * zn + Ib + Ab * (e + zn) * (e + zn);
    const double w = 1000 * 5 * q * b * L * L * L * L / (384 * E * I);
    for (double y : {0.0, b / 2, b}) {
        const int c = r.node_at(L / 2, y);
        ASSERT_NE(c, 0) << y;
        EXPECT_NEAR(r.slot(c, 1, Uz), w, 0.03 * std::fabs(w)) << y;
    }
    // The supports hold the whole load.
    double sum = 0;
    for (const auto& s : m.supports) {
        const auto& nd = m.nodes[size_t(m.index_of(s.id) - 1)];
        sum += r.slot(r.node_at(nd.x, nd.y), 1, Rz);
    }
    EXPECT_NEAR(sum, -q * b * L, 1e-3 * std::fabs(q * b * L));
}

TEST_F(Eccentric, OffsetShellStripUnderAForceInTheReferencePlane) {
    // A shell strip L x b (nu = 0) whose middle plane lies e above the plane of its nodes,
    // clamped along x = 0, pulled along x by P at the nodes of its free edge: the middle plane
    // takes P with the moment -P e about y, a constant curvature P e / (E I), I = b t^3 / 12:
    // tip rotation -P e L / (E I), deflection P e L^2 / (2 E I); the middle plane stretches
    // as the same strip centred on its nodes does. The support holds P and no moment (the force
    // passes through it).
    const double L = 2, b = 1, t = 0.2, E = 3e7, P = 50, e = 0.15;
    const int nx = 8, ny = 2;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, L, b, nx, ny, E, 0.0, t, 0.0);
    for (const auto& nd : m.nodes)
        if (nd.x == 0) m.supports.push_back({nd.id, {-1, -1, -1, -1, -1, -1}});
    for (int j = 0; j <= ny; ++j) {
        const double share = (j == 0 || j == ny ? 0.5 : 1.0) * P / ny;
        m.load(0, j * (nx + 1) + nx + 1, 1, 10, {share, 0, 0, 0, 0, 0});
    }
    m.sums = {{P, 0, 0}};
    // The same strip centred on its nodes: the stretching of the middle plane.
    const fetest::Results centred = solve(m);
    std::remove((dir + "/ABCD.RTI").c_str());
    m.blocks = Offsets(1, int(m.nodes.size()), 0, 0, -e);
    const fetest::Results r = solve(m);
    const double EI = E * b * t * t * t / 12;
    const double w = 1000 * P * e * L * L / (2 * EI), ry = -1000 * P * e * L / EI;
    for (double y : {0.0, b / 2, b}) {
        const int c = r.node_at(L, y), c0 = centred.node_at(L, y);
        ASSERT_NE(c, 0) << y;
        ASSERT_NE(c0, 0) << y;
        EXPECT_NEAR(r.slot(c, 1, Uz), w, 0.01 * w) << y;
        EXPECT_NEAR(r.slot(c, 1, Rot_y), ry, 0.01 * std::fabs(ry)) << y;
        // The node results of an offset position are those of its middle plane, which
        // stretches as the centred strip does (no bending there).
        EXPECT_NEAR(r.slot(c, 1, Ux), centred.slot(c0, 1, Ux), 1e-3 * std::fabs(centred.slot(c0, 1, Ux))) << y;
        EXPECT_NEAR(centred.slot(c0, 1, Uz), 0, 1e-6) << y;
    }
    double Rx_sum = 0, My_sum = 0;
    for (int j = 0; j <= ny; ++j) {
        const int c = r.node_at(0, j * b / ny);
        Rx_sum += r.slot(c, 1, Rx);
        My_sum += r.slot(c, 1, Ry_moment);
    }
    EXPECT_NEAR(Rx_sum, -P, 1e-3 * P);
    EXPECT_NEAR(My_sum, 0, 1e-3 * P * e);
}

} // namespace

namespace {

using NodeSystem = Eccentric;

// The node system of the tests: rotations by 30 degrees about z, then 40 degrees about the
// new x; local = M global.
struct Node_System {
    double M[3][3] = {};
    Node_System() {
        const double a = 30 * M_PI / 180, c = 40 * M_PI / 180;
        const double Az[3][3] = {
            {std::cos(a), std::sin(a), 0}, {-std::sin(a), std::cos(a), 0}, {0, 0, 1}};
        const double Ax[3][3] = {
            {1, 0, 0}, {0, std::cos(c), std::sin(c)}, {0, -std::sin(c), std::cos(c)}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    M[i][j] += Ax[i][k] * Az[k][j];
    }
    // The block of the system data for node id, M by columns.
    std::string block(int id) const {
        std::string efg = "EFG-Systeme\n " + std::to_string(id) + "\n";
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                char v[32];
                std::snprintf(v, sizeof v, " %.12g", M[i][j]);
                efg += v;
            }
        return efg + "\n-1 /\n";
    }
    void turn(const double* g, double* l) const {
        for (int i = 0; i < 3; ++i) {
            l[i] = 0;
            for (int j = 0; j < 3; ++j)
                l[i] += M[i][j] * g[j];
        }
    }
};

// Runs m with the force F and moment Mo at node id in global axes, then with node id in its
// own system and the load written in that system: every node's displacements (mm, rad x
// 1000) and reactions agree.
void Compare_Node_System(const fetest::Component_Folder& f, const fetest::Model& m, int id,
                         const double* F, const double* Mo) {
    auto solve = [&](const fetest::Model& model) {
        std::remove((f.dir + "/ABCD.RTI").c_str());
        fetest::spit(f.dir + "/ABCDXXUV.000", model.text());
        EXPECT_EQ(f.run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(f.file("ABCD.RTI"), kNormal) << f.file("ABCD.ERF");
        return fetest::Read_Results(f.dir + "/ABCDXX.ERG");
    };
    fetest::Model global = m;
    global.load(0, id, 1, 10, {F[0], F[1], F[2], Mo[0], Mo[1], Mo[2]});
    global.sums = {{F[0], F[1], F[2]}};
    const fetest::Results rg = solve(global);
    const Node_System ns;
    fetest::Model local = m;
    double fl[3], ml[3];
    ns.turn(F, fl);
    ns.turn(Mo, ml);
    local.load(0, id, 1, 10, {fl[0], fl[1], fl[2], ml[0], ml[1], ml[2]});
    local.sums = global.sums;
    local.blocks = ns.block(id);
    const fetest::Results rl = solve(local);
    ASSERT_EQ(rl.nodes, rg.nodes);
    double scale = 0;
    for (const auto& nd : m.nodes)
        for (int k = Ux; k <= Ux + 2; ++k)
            scale = std::max(scale, double(std::fabs(rg.slot(rg.node_at(nd.x, nd.y), 1, k))));
    ASSERT_GT(scale, 0.01);
    for (const auto& nd : m.nodes) {
        const int kg = rg.node_at(nd.x, nd.y), kl = rl.node_at(nd.x, nd.y);
        ASSERT_NE(kg, 0);
        ASSERT_NE(kl, 0);
        for (int k = Ux; k <= Ux + 5; ++k)
            EXPECT_NEAR(rl.slot(kl, 1, k), rg.slot(kg, 1, k), 1e-4 * scale) << nd.id << " " << k;
        for (int k = Rx; k <= Rx + 5; ++k)
            EXPECT_NEAR(rl.slot(kl, 1, k), rg.slot(kg, 1, k), 1e-3) << nd.id << " " << k;
    }
}

const double kForce[3] = {3, 4, -10}, kMoment[3] = {1, -2, 0.5};

TEST_F(NodeSystem, NodeForceInTheNodeSystemOfAShellNodeActsAsTheGlobalForce) {
    // A shell cantilever strip with a force and a moment at a free corner of its tip. The
    // mesh generator writes the node loads of a node with its own system (e, f, g) in that
    // system, v = M g with M by columns as in the node-system block; the calculation adds
    // them as they stand and turns the results back into global axes.
    const double L = 2, b = 1, t = 0.2, E = 3e7;
    const int nx = 4, ny = 2;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, L, b, nx, ny, E, 0.2, t, 0.0);
    for (const auto& nd : m.nodes)
        if (nd.x == 0) m.supports.push_back({nd.id, {-1, -1, -1, -1, -1, -1}});
    Compare_Node_System(*this, m, nx + 1, kForce, kMoment);
}

TEST_F(NodeSystem, NodeForceInTheNodeSystemOfABeamNodeActsAsTheGlobalForce) {
    // The same for a spatial cantilever of beams, loaded at a node in the span: the beam
    // matrices are turned into the node system like those of the area elements.
    fetest::Model m;
    m.ndof = 6;
    for (int k = 0; k <= 4; ++k)
        m.nodes.push_back({k + 1, k * 1.0, 0, 0});
    for (int k = 0; k < 4; ++k)
        m.elements.push_back(
            {1, 2, {2.1e8, 8e7, 0.01, 2e-4, 1e-4, 2e-4, 0, 0, 0, 0, 0}, {k + 1, k + 2}});
    m.supports = {{1, {-1, -1, -1, -1, -1, -1}}};
    Compare_Node_System(*this, m, 3, kForce, kMoment);
}

} // namespace

namespace {

TEST_F(Eccentric, OffsetPositionAtAHingeFromTheMeshGenerator) {
    // The hinged plate strip of the hinge tests (4 m x 1 m, EI = 20000 kNm2 per m, clamped at
    // x = 0, held at x = 4, the hinge at x = 2 on the left position) with the left position's
    // middle plane 0.1 m above the plane of the nodes (block EXZEN of the calculation input,
    // which the mesh generator turns into offsets of the position's nodes), under 10 kN/m2 on
    // the left position. The offset changes nothing for the vertical load: the left part is
    // a cantilever under q, w = q a^4 / (8 EI) at the hinge, and the right span turns
    // rigidly about its support.
    fetest::spit(dir + "/STRPXXQZ.EIN", fetest::slurp(fetest::data_dir() + "/STRPXXQZ.EIN"));
    std::string uv = fetest::Strip_Input_Loaded_Left();
    ASSERT_FALSE(uv.empty());
    const size_t x = uv.find("EXZEN\n-1 /");
    ASSERT_NE(x, std::string::npos);
    uv.replace(x, 10, "EXZEN\n1 0 0.0 0.0 0.1\n-1 /");
    fetest::spit(dir + "/STRPXXUV.EIN", uv);
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "STRPXXUV.EIN"), 0);
    // The generator writes the negated eccentricity for the nodes of position 1.
    const std::string sys = file("STRPXXUV.000");
    const size_t block = sys.find("\nEXZA\n");
    ASSERT_NE(block, std::string::npos) << sys;
    EXPECT_NE(sys.find("-0.1000000", block), std::string::npos) << sys.substr(block, 200);
    std::remove((dir + "/STRP.ERF").c_str());
    EXPECT_EQ(run({"STRPXXUV.000"}), 0);
    EXPECT_NE(file("STRP.RTI").find("\nSTAT 1\n"), std::string::npos)
        << file("STRP.RTI") << file("STRP.ERF");
    const fetest::Results r = fetest::Read_Results(dir + "/STRPXX.ERG");
    const double EI = 3.0e7 * 0.2 * 0.2 * 0.2 / 12.0, q = 10.0, a = 2.0;
    const double w_h = 1000 * q * a * a * a * a / (8 * EI);
    for (double y : {0.0, 0.5, 1.0}) {
        const int e = r.node_at(a, y);
        ASSERT_NE(e, 0);
        EXPECT_NEAR(-r.slot(e, 1, Uz), w_h, 0.01 * w_h) << y;
        const int m = r.node_at(3.0, y);
        ASSERT_NE(m, 0);
        EXPECT_NEAR(-r.slot(m, 1, Uz), w_h / 2, 0.01 * w_h) << y;
    }
}

} // namespace

namespace {

TEST_F(NodeSystem, ImposedDisplacementAlongARotatedSupportDirection) {
    // The mesh generator writes imposed displacements as given, in the components e, f, g of
    // the node's own system. A spatial cantilever along x (length L), clamped at x = 0, whose
    // tip is held only along the direction e = (cos 30, sin 30, 0) of its node system and
    // moved by d along e: the tip stiffnesses are kx = E A / L along x and ky = 3 E I / L^3
    // along y, so the tip moves by d (c / kx, s / ky) / D with D = c^2 / kx + s^2 / ky, and the
    // support along e carries d / D.
    const double E = 2.1e8, G = 8e7, A = 0.01, J = 2e-4, I = 1e-4, L = 4, d = 0.01;
    fetest::Model m;
    m.ndof = 6;
    for (int k = 0; k <= 4; ++k)
        m.nodes.push_back({k + 1, k * L / 4, 0, 0});
    for (int k = 0; k < 4; ++k)
        m.elements.push_back({1, 2, {E, G, A, J, I, I, 0, 0, 0, 0, 0}, {k + 1, k + 2}});
    m.supports = {{1, {-1, -1, -1, -1, -1, -1}}, {5, {-1, 0, 0, 0, 0, 0}}};
    const Node_System ns;
    m.blocks = ns.block(5);
    m.load(0, 5, 1, 20, {d, 0, 0, 0, 0, 0});
    m.sums = {{0, 0, 0}};
    const fetest::Results r = solve(m);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    ASSERT_NEAR(ns.M[0][0], c, 1e-12);
    ASSERT_NEAR(ns.M[0][1], s, 1e-12);
    const double kx = E * A / L, ky = 3 * E * I / (L * L * L), D = c * c / kx + s * s / ky;
    const int tip = r.node_at(L, 0);
    ASSERT_NE(tip, 0);
    const double ux = 1000 * d * c / kx / D, uy = 1000 * d * s / ky / D;
    EXPECT_NEAR(r.slot(tip, 1, Ux), ux, 1e-3 * std::fabs(ux));
    EXPECT_NEAR(r.slot(tip, 1, Uy), uy, 1e-4 * std::fabs(uy));
    EXPECT_NEAR(r.slot(tip, 1, Uz), 0, 1e-6);
    // The tip's support force along e, in global components.
    const double R = d / D;
    EXPECT_NEAR(std::fabs(r.slot(tip, 1, Rx)), R * c, 1e-3 * R);
    EXPECT_NEAR(std::fabs(r.slot(tip, 1, Rx + 1)), R * s, 1e-3 * R);
    EXPECT_GT(r.slot(tip, 1, Rx) * r.slot(tip, 1, Rx + 1), 0);
}

} // namespace
