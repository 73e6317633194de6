// A fix point with its star at the centre of the square plate of examples/square: the net file
// carries its mesh-density line, the calculation input its star, and the mesh generator and the
// FE calculation run it: the mesh has a node at the centre and the star's rings of nodes at its
// two radii, which the plain mesh has not, and the loaded plate still deflects there by
// Navier's series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwint/loads/kwaload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/tests/square_chain.h"

namespace {

// The nodes of the result file at the distance r (within a millimetre) from (2, 2): each
// node's record holds x and y behind its number.
int Nodes_At_Distance(const std::string& erg, double r) {
    if (erg.size() < 44) return -1;
    float head[11];
    std::memcpy(head, erg.data(), sizeof head);
    const int W = int(head[10]), A = int(head[6]), nodes = int(head[8]);
    auto word = [&](long rec, int k) {
        float v = 0;
        const size_t at = size_t(rec - 1) * 4 * size_t(W) + 4 * size_t(k);
        if (at + 4 <= erg.size()) std::memcpy(&v, erg.data() + at, 4);
        return double(v);
    };
    int n = 0;
    for (int e = 1; e <= nodes; ++e) {
        const long rec = long(A + 1) * (e - 1) + 1;
        n += std::fabs(std::hypot(word(rec, 1) - 2, word(rec, 2) - 2) - r) < 1e-3;
    }
    return n;
}

class FixStarChain : public SquareChainTest {};

TEST_F(FixStarChain, TheCentresFixStarReachesTheMesh) {
    Area_Load* load = New_Area_Load();
    load->area = position;
    load->q1[2] = 5;
    // The point of the system, not of the load case being edited.
    Chooser().load_image_key = 0;
    Model_Point* centre = Point_At(2, 2);
    Chooser().load_image_key = key;
    ASSERT_EQ(centre->layer, 0);
    ASSERT_NE(centre->generation, nullptr);
    Renumber_Points();
    const int number = centre->number;

    // Without the star first: the plain mesh of the plate.
    std::string records;
    const std::string plain = Run_Chain("plain", &records);
    ASSERT_FALSE(plain.empty());
    const std::string plain_erg = Geo_Read_Text(plain + "/QUADXX.ERG");
    // The plain mesh of 0.5 m has no node 0.4 m or 0.8 m from the centre.
    EXPECT_EQ(Nodes_At_Distance(plain_erg, 0.4), 0);
    EXPECT_EQ(Nodes_At_Distance(plain_erg, 0.8), 0);

    centre->generation->fix_point = 1;
    centre->generation->fix_star = 1;
    std::remove("QUADXXQZ.EIN");
    const std::string star = Run_Chain("star", &records);
    ASSERT_FALSE(star.empty());
    // The net file: the point's line, then its fix state, star and radii.
    const std::string net = Geo_Read_Text("QUAD_NET.EIN");
    const std::string point = " " + std::to_string(number) + " 2.000000 2.000000 0.000000 \xAE\xAF\n";
    const size_t at = net.find(point);
    ASSERT_NE(at, std::string::npos) << net;
    EXPECT_EQ(net.compare(at + point.size(), 26, "    1 1 0.400000 0.800000\n"), 0) << net.substr(at, 80);
    // The calculation input: the star of the fix point by its running number and radii.
    EXPECT_NE(Geo_Read_Text(star + "/QUADXXUV.EIN")
                  .find("\nSTERN " + std::to_string(centre->running) + " 0.40 0.80\n"),
              std::string::npos);
    // The mesh: a node at the centre.
    const std::string erg = Geo_Read_Text(star + "/QUADXX.ERG");
    const double w = Centre_Deflection(erg);
    ASSERT_FALSE(std::isnan(w)) << "no node at (2, 2)";
    // The star's rings: its division of 6 on the inner radius, the outer one at least as fine.
    EXPECT_EQ(Nodes_At_Distance(erg, 0.4), 6);
    EXPECT_GE(Nodes_At_Distance(erg, 0.8), 6);
    // Navier: w = 0.00406 q a^4 / D for the simply supported square (the elements' shear
    // deformation adds about 2 %).
    const double E = 3e7, t = 0.2, nu = 0.2, a = 4, q = 5;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double navier = 1000 * 0.00406235 * q * a * a * a * a / D;
    EXPECT_NEAR(w, navier, 0.03 * navier);
}

} // namespace
