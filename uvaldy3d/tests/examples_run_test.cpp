// The example components that load a wall, a folded plate and a slab with a beam, run through
// the mesh generator and the calculation as a user runs them, against hand values: the load
// sums and support forces, and one or more displacements and internal forces from the beam
// and bar formulas (nu = 0 in all three, so that the strips bend and stretch as bars do).
#include "fe_test_util.h"
#include "system_data.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Example : fetest::Component_Folder {
    std::string id;
    fetest::Results r;
    // Copies examples/<name> (component id) into the folder and runs both programs.
    void run_chain(const std::string& name, const std::string& component) {
        id = component;
        const std::string ex = fetest::data_dir() + "/../../../examples/" + name + "/";
        for (const std::string& f : {id + "XXUV.EIN", id + "XXQZ.EIN"})
            fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", id + "XXUV.EIN"), 0)
            << file(id + ".ERF");
        ASSERT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
        ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", id + "XXUV.000"), 0)
            << file(id + ".ERF");
        ASSERT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
        r = fetest::Read_Results(dir + "/" + id + "XX.ERG");
        ASSERT_EQ(r.W, 24);
    }
    // The load sum and the support forces (X, Y, Z) of the equilibrium check of the
    // calculation, from its table file.
    void sums(double* load, double* supports) const {
        const std::string t = file(id + "dy3d.tmp");
        const auto read = [&](const char* head, double* v) {
            v[0] = v[1] = v[2] = 0;
            const size_t at = t.find(head);
            EXPECT_NE(at, std::string::npos) << head << "\n" << t;
            if (at == std::string::npos) return;
            const size_t colon = t.find(':', at);
            std::sscanf(t.c_str() + colon + 1, "%lf %lf %lf", &v[0], &v[1], &v[2]);
        };
        read("Summe der Belastung", load);
        read("Summe der Lagerkr", supports);
    }
    // The Z components of the load sum and the support forces.
    void sums(double& load, double& supports) const {
        double l[3], s[3];
        sums(l, s);
        load = l[2];
        supports = s[2];
    }
    // The node slot record (first in slot order) at (x, y, z), 0 when there is none.
    int node_at(double x, double y, double z) const {
        for (int e = 1; e <= r.nodes; ++e) {
            const long head = long(r.A + 1) * (e - 1) + 1;
            if (std::fabs(r.word(head, 1) - x) < 1e-4 && std::fabs(r.word(head, 2) - y) < 1e-4 &&
                std::fabs(r.word(head, 14) - z) < 1e-4)
                return e;
        }
        return 0;
    }
    // Value k of load case 1 at the node: 6 reactions, 6 displacements (mm, rad x 1000), then
    // the node means n_x, n_y, n_xy, m_x, m_y, m_xy, q_x, q_y and the bedding pressure.
    double at(double x, double y, double z, int k) const {
        const int e = node_at(x, y, z);
        EXPECT_NE(e, 0) << "no node at " << x << " " << y << " " << z;
        return e ? r.slot(e, 1, k) : 0.0;
    }
};

constexpr double E = 3.0e7; // kN/m2 in all three examples
constexpr double q = 5.0;   // kN/m2

// Wall 4 m wide and h = 4 m high, t = 0.20 m, in the x-z plane, clamped along its foot and held
// out of its plane along the other sides, loaded in its plane by 5 kN/m2 downwards (the weight
// of 25 kN/m3). Each vertical strip is a bar: N(z) = q (h - z) per metre, sigma = N / A, and the
// top sinks by u = integral N dz / EA = q h^2 / (2 E t).
TEST_F(Example, WallUnderInPlaneLoadStretchesAsABar) {
    run_chain("wall", "WAND");
    const double h = 4.0, t = 0.2, b = 4.0;
    double load = 0, supports = 0;
    sums(load, supports);
    EXPECT_NEAR(load, -q * b * h, 0.01);
    EXPECT_NEAR(supports, q * b * h, 0.01);
    EXPECT_EQ(file("WAND.ERF").find("2129"), std::string::npos) << file("WAND.ERF");
    const double u_top = 1000.0 * q * h * h / (2.0 * E * t); // mm
    EXPECT_NEAR(at(2.0, 0.0, 4.0, 6 + 2), -u_top, 0.005 * u_top);
    // Halfway the displacement of the bar is u(z) = q (h z - z^2 / 2) / (E t).
    const double u_mid = 1000.0 * q * (h * 2.0 - 2.0) / (E * t);
    EXPECT_NEAR(at(2.0, 0.0, 2.0, 6 + 2), -u_mid, 0.005 * u_mid);
    // Membrane force at mid-height: n = -q (h - z), the stress n / t = N / A of the bar.
    for (double z : {1.0, 2.0, 3.0}) {
        const double n = -q * (h - z);
        EXPECT_NEAR(at(2.0, 0.0, z, 12 + 1), n, 0.01 * std::fabs(n)) << "z = " << z;
        EXPECT_NEAR(at(2.0, 0.0, z, 12 + 1) / t, n / t, 0.01 * std::fabs(n / t));
    }
}

// Folded plate: a slab of L = 4 m (t = 0.25 m) cantilevering from the top of a wall h = 3 m
// high (t = 0.30 m) along their common edge of b = 5 m; the wall is clamped along its foot;
// 5 kN/m2 on the slab. Statics: the supports carry q b L, the slab moment at y is
// q (L - y)^2 / 2 and the wall carries M = q L^2 / 2 over its height. The tip sinks by the
// cantilever's own bending, q L^4 / (8 EI_s), plus the turn of the wall top, M h / EI_w, times
// L; the wall top sways by M h^2 / (2 EI_w).
TEST_F(Example, FoldedPlateCarriesItsSlabAsACantileverOnTheWall) {
    run_chain("folded", "FALT");
    // the exchange file holds the interior nodes of the lines, as the input module writes
    // them: the common edge's 19 nodes (0.25 m apart) among them
    const std::string qz = file("FALTXXQZ.EIN");
    for (const char* rec : {" 0 60001 \xAE\xAF\n    1 12 2   0.250000 0.000000 3.000000",
                            " 0 60019 \xAE\xAF\n    1 12 2   4.750000 0.000000 3.000000"})
        EXPECT_NE(qz.find(rec), std::string::npos) << rec;
    const double L = 4.0, b = 5.0, h = 3.0, ts = 0.25, tw = 0.30, z = 3.0;
    const double EIs = E * ts * ts * ts / 12.0, EIw = E * tw * tw * tw / 12.0;
    // equilibrium: the supports carry the load in every direction
    double loads[3], reactions[3];
    sums(loads, reactions);
    const double want[3] = {0.0, 0.0, -q * b * L};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(loads[k], want[k], 0.01) << k;
        EXPECT_NEAR(reactions[k], -want[k], 0.01) << k;
    }
    EXPECT_EQ(file("FALT.ERF").find("2129"), std::string::npos) << file("FALT.ERF");
    const double M = q * L * L / 2.0;
    const double w_tip = 1000.0 * (q * L * L * L * L / (8.0 * EIs) + M * h / EIw * L);
    EXPECT_NEAR(at(2.5, L, z, 6 + 2), -w_tip, 0.02 * w_tip);
    const double sway = 1000.0 * M * h * h / (2.0 * EIw);
    EXPECT_NEAR(at(2.5, 2.0, z, 6 + 1), sway, 0.02 * sway);
    for (double y : {1.0, 2.0}) {
        const double m = q * (L - y) * (L - y) / 2.0;
        EXPECT_NEAR(std::fabs(at(2.5, y, z, 12 + 4)), m, 0.03 * m) << "y = " << y;
    }
}

// Slab with beam: the 4 m x 4 m slab (t = 0.20 m) spans b = 4 m between a line support along
// its side y = 4 and a beam 1.0 m x 1.0 m along its side y = 0, which spans L = 4 m between the
// point supports at its ends; the slab's other sides are free; 5 kN/m2. The beam is some
// hundred times stiffer than the slab strip, so the slab spans one way as on two rigid
// supports: the beam takes w = q b / 2 per metre and each end q b L / 4; its midspan moment is
// w L^2 / 8, the slab's midspan moment q b^2 / 8, and the slab sinks there by
// 5 q b^4 / (384 D) plus half the beam's own deflection 5 w L^4 / (384 EI_b).
TEST_F(Example, SlabWithBeamSpansOneWayOntoTheBeam) {
    run_chain("beam", "BALK");
    const double L = 4.0, b = 4.0, t = 0.2, D = E * t * t * t / 12.0, EIb = E * 1.0 / 12.0;
    double load = 0, supports = 0;
    sums(load, supports);
    EXPECT_NEAR(load, -q * b * L, 0.01);
    EXPECT_NEAR(supports, q * b * L, 0.01);
    EXPECT_EQ(file("BALK.ERF").find("2129"), std::string::npos) << file("BALK.ERF");
    const double w = q * b / 2.0;
    for (double x : {0.0, L})
        EXPECT_NEAR(at(x, 0.0, 0.0, 2), w * L / 2.0, 0.03 * w * L / 2.0) << "x = " << x;
    const double beam_sag = 1000.0 * 5.0 * w * L * L * L * L / (384.0 * EIb);
    EXPECT_NEAR(at(2.0, 0.0, 0.0, 6 + 2), -beam_sag, 0.05 * beam_sag);
    const double slab_sag = 1000.0 * 5.0 * q * b * b * b * b / (384.0 * D) + beam_sag / 2.0;
    EXPECT_NEAR(at(2.0, 2.0, 0.0, 6 + 2), -slab_sag, 0.02 * slab_sag);
    const double m = q * b * b / 8.0;
    EXPECT_NEAR(std::fabs(at(2.0, 2.0, 0.0, 12 + 4)), m, 0.03 * m);
    // The beam's end forces (after the node blocks: a head record and the slots of each
    // element; end 1 then end 2, six values each): the largest moment about its horizontal
    // axis is the midspan moment.
    double largest = 0;
    int elements = 0;
    for (long head = long(r.A + 1) * r.nodes + 1; (head + 1) * 4 * r.W <= long(r.bytes.size());
         head += r.A + 1, ++elements)
        for (int k : {4, 10})
            largest = std::max(largest, double(std::fabs(r.word(head + 1, k))));
    EXPECT_GE(elements, 8);
    const double M = w * L * L / 8.0;
    EXPECT_NEAR(largest, M, 0.03 * M);
}

} // namespace
