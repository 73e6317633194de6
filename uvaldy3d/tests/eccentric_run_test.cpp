// Eccentric connections through the calculation: beams whose centroid and shells whose middle
// plane lie off the nodes' reference axis or plane, connected by rigid links, against hand
// solutions of the offset members; and node forces at nodes with their own node system.
#include "system_data.h"

#include <cmath>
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
}

} // namespace
