// Bedded plates on layered soil through the calculation: the soil layers of the system data
// ("$STE" with a type-2 record) give the bedding moduli of the elements, in the linear
// calculation from the start iteration, in the lift-off iteration updated from the contact
// pressures of every solution; refused soil input ends the run with its message.
#include "system_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

struct Soil_Run : fetest::Component_Folder {
    // The example square (4 m x 4 m, t = 0.2 m) in the folder with the subgrade-modulus method
    // on two soil layers in "$STX" and its load collective, its material bedded by the value
    // given (empty: the example's 0).
    void write_square_on_layers(const std::string& bedding) {
        const std::string ex = fetest::data_dir() + "/../../../examples/square/";
        for (const char* f : {"QUADXXUV.EIN", "QUADXXQZ.EIN"})
            fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
        std::string in = file("QUADXXUV.EIN");
        auto replace = [&](const std::string& from, const std::string& to) {
            const size_t at = in.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            in.replace(at, from.size(), to);
        };
        replace("ALLGEM\n\n1 1 1 1 0.500", "ALLGEM\n\n1 4 1 1 0.500"); // subgrade modulus
        if (!bedding.empty())
            replace("0.200000 30000000.000000 0.200000 0.000010 0.000000",
                    "0.200000 30000000.000000 0.200000 0.000010 " + bedding);
        replace("$ZST2\n0\n", "$ZST2\n0\n\n$STX\n2\n2\n1 30000.0 0.3 2.0\n1 80000.0 0.3 3.0\n"
                              "\n#NACHWEISE\n1 0 0 1 0 'Nachweis' 0\n0\n0 0 0 0 0\n"
                              "1 0 1 'Kollektiv'\n1 1.0 1.0\n0 0 0 0 0 'Ende' 0\n");
        fetest::spit(dir + "/QUADXXUV.EIN", in);
    }
    // A free square slab a x a of n x n plate elements with the bedding value k (which marks
    // them as bedded), under a uniform load q, on the soil layers of the block ste.
    const double a = 8, t = 0.4, E = 3e7, k = 1000, q = 20;
    const int n = 8;
    fetest::Model slab(const std::string& ste, int ndof = 3) const {
        fetest::Model m;
        m.ndof = ndof;
        fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, a, a, n, n, E, 0.2, t, 0);
        // a shell is held in its plane at one edge (no in-plane load, no reaction)
        if (ndof == 6) m.supports = {{1, {-1, -1, 0, 0, 0, 0}}, {n + 1, {0, -1, 0, 0, 0, 0}}};
        for (auto& e : m.elements)
            e.R[4] = k;
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
        m.sums = {{0, 0, q * a * a}};
        m.blocks = ste;
        return m;
    }
    static std::string with_nit(const fetest::Model& m, int nit) {
        return fetest::With_Nit(m, nit);
    }
};

const char* kTwoLayers = "$STE\n    2\n    2\n    1  0.30000E+05  0.30000E+00  0.20000E+01\n"
                         "    1  0.80000E+05  0.30000E+00  0.30000E+01\n-1 /\n";

TEST_F(Soil_Run, PlateAndShellSlabsOnTwoLayersAreStifferAtTheirEdges) {
    // The moduli k = p / w that the node results carry: larger at the corner and along the
    // edges than in the middle, for the linear calculation (start iteration) and for the
    // iteration on the contact pressures; the bedding carries the load (equilibrium check).
    for (int ndof : {3, 6})
        for (int nit : {0, 20}) {
            SCOPED_TRACE(nit);
            SCOPED_TRACE(ndof);
            const fetest::Model m = slab(kTwoLayers, ndof);
            const int wk = ndof == 3 ? 3 : 8, pk = ndof == 3 ? 11 : 20;
            fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, nit));
            EXPECT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
            EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
            const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
            auto modulus = [&](double x, double y) {
                const int e = r.node_at(x, y);
                EXPECT_NE(e, 0);
                return e ? 1000 * r.slot(e, 1, pk) / r.slot(e, 1, wk) : 0.0;
            };
            const double mid = modulus(a / 2, a / 2), edge = modulus(a / 2, 0),
                         corner = modulus(0, 0);
            EXPECT_GT(mid, 0);
            EXPECT_GT(edge, 1.2 * mid);
            EXPECT_GT(corner, edge);
            // far from the bedding value of the input: the soil gives the moduli
            EXPECT_GT(mid, 3 * k);
            // The slab is wide against the 5 m of soil: its middle settles nearly as the layers
            // compressed without lateral strain, sum q h / Es with Es = E (1 - nu) / ((1 + nu)
            // (1 - 2 nu)), and no more.
            const double Es = (1 - 0.3) / ((1 + 0.3) * (1 - 0.6));
            const double w1d = q * 2 / (30000 * Es) + q * 3 / (80000 * Es);
            const double w_mid = r.slot(r.node_at(a / 2, a / 2), 1, wk) / 1000;
            EXPECT_LT(w_mid, w1d);
            EXPECT_GT(w_mid, 0.85 * w1d);
        }
}

TEST_F(Soil_Run, SoilLayersAsTheMeshGeneratorWritesThem) {
    // The example square with the subgrade-modulus method and two soil layers in "$STX": the
    // mesh generator writes them as the type-2 record of "$STE". That block, as written, gives
    // the slab the moduli of the same layers given by hand.
    write_square_on_layers("");
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0) << file("QUAD.ERF");
    const std::string sys = file("QUADXXUV.000");
    const size_t from = sys.find("\n$STE\n"), to = sys.find("-1 /\n", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string ste = sys.substr(from + 1, to + 5 - from - 1);
    EXPECT_NE(ste.find("    2\n    2\n    1  0.30000E+05"), std::string::npos) << ste;
    // the slab on the written block and on the block by hand
    std::string erg[2];
    for (int which : {0, 1}) {
        fetest::spit(dir + "/ABCDXXUV.000", slab(which == 0 ? ste : kTwoLayers).text());
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        erg[which] = file("ABCDXX.ERG");
    }
    ASSERT_FALSE(erg[0].empty());
    EXPECT_TRUE(erg[0] == erg[1]);
}

TEST_F(Soil_Run, GeneratedSystemOnSoilLayersIsCalculated) {
    // The example square (4 m x 4 m, supported along its edges, 5 kN/m2) bedded by its
    // material on the two soil layers of "$STX", with the subgrade-modulus method: the system
    // as the mesh generator writes it (mode code 1020) runs through the calculation, and the
    // supports and the bedding carry the load together.
    write_square_on_layers("20000.0");
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0) << file("QUAD.ERF");
    EXPECT_NE(file("QUADXXUV.000").find("\n   1020      1"), std::string::npos);
    EXPECT_EQ(run({"QUADXXUV.000"}), 0) << file("QUAD.ERF");
    EXPECT_EQ(file("QUAD.RTI"), kNormal) << file("QUAD.ERF");
    const std::string t = file("QUADdy3d.tmp");
    const auto z_of = [&](const char* head) {
        const size_t at = t.find(head);
        EXPECT_NE(at, std::string::npos) << head << "\n" << t;
        double x = 0, y = 0, z = 0;
        if (at != std::string::npos)
            std::sscanf(t.c_str() + t.find(':', at) + 1, "%lf %lf %lf", &x, &y, &z);
        return z;
    };
    const double load = z_of("Summe der Belastung"), supports = z_of("Summe der Lagerkr"),
                 bedding = z_of("Summe der Bettungskr");
    // the load in +Z (downwards), the forces of the supports and of the soil on the plate in -Z
    EXPECT_NEAR(load, 5.0 * 16.0, 0.01);
    EXPECT_LT(bedding, -0.1 * 80.0); // the soil carries a real part of it
    EXPECT_LT(supports, -0.1 * 80.0);
    EXPECT_NEAR(supports + bedding, -80.0, 0.02);
}

TEST_F(Soil_Run, SoilInputThatGivesNoSoilIsRefused) {
    struct Case {
        const char* what;
        const char* ste;
        const char* no; // message line
    } cases[] = {
        {"no layers", "$STE\n    2\n    0\n-1 /\n", "#NO 2136         0         0"},
        {"modulus 0", "$STE\n    2\n    2\n    1 30000.0 0.3 2.0\n    1 0.0 0.3 3.0\n-1 /\n",
         "#NO 2136         2         2"},
        {"negative Poisson ratio", "$STE\n    2\n    1\n    2 30000.0 -0.1 2.0\n-1 /\n",
         "#NO 2136         1         1"},
        {"a layer missing", "$STE\n    2\n    3\n    1 30000.0 0.3 2.0\n    1 60000.0 0.3 2.0\n",
         "#NO 2136         3         3"},
        {"no thickness", "$STE\n    2\n    1\n    1 30000.0 0.3 0.0\n-1 /\n",
         "#NO 2136         1         0"},
        {"negative constrained modulus", "$STE\n    2\n    1\n    2 -5000.0 0.3 2.0\n-1 /\n",
         "#NO 2136         1         1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fetest::spit(dir + "/ABCDXXUV.000", slab(c.ste).text());
        std::remove((dir + "/ABCDXX.ERG").c_str());
        EXPECT_NE(run({"ABCDXXUV.000"}), 0);
        EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << file("ABCD.RTI");
        const std::string erf = file("ABCD.ERF");
        EXPECT_NE(erf.find(c.no), std::string::npos) << erf;
        EXPECT_NE(erf.find("Bodenschicht"), std::string::npos) << erf;
        EXPECT_FALSE(has("ABCDXX.ERG"));
    }
}

} // namespace
