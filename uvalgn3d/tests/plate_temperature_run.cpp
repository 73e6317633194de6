// The calculation chain on a clamped plate under temperature: the difference between the faces
// (load type 8) bends it by the closed form, the uniform part (type 7) acts in the plate's plane,
// where a plate carries nothing: the mesh generator drops it with a message naming the load case
// instead of passing on the force of the membrane that the plate's held in-plane freedoms would
// restrain. A folded plate of the same shape takes the uniform part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "helpers.h"
#include "netutil.h"
#include "plate_input.h"

namespace {

const double kA = 6.0, kE = 3.0e7, kNu = 0.2, kT = 0.2, kAlpha = 1e-5;

// The square plate of 6 m clamped along its four sides (all six support values rigid), load
// case 1 a temperature difference of 10 K, load case 2 a uniform temperature of 20 K.
Plate_Input Clamped_Plate(int system) {
    Plate_Input in;
    in.id = "TEMP";
    in.system = system;
    in.points = {{1, 0, 0}, {2, kA, 0}, {3, kA, kA}, {4, 0, kA}};
    const int side[4][3] = {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}};
    for (const auto& s : side) {
        in.boundary.push_back(Uv_F("GERAD %d %d 0", s[0], s[1]));
        Plate_Support sup{s[0], s[1], s[2]};
        for (double& v : sup.value)
            v = -1000;
        in.supports.push_back(sup);
    }
    in.cases = {{{8, 10.0}}, {{7, 20.0}}};
    return in;
}


// The node rows of a viewer layer: the rows of a node number and 18 values (u_x, u_y, u_z,
// three rotations, n_xx, n_yy, n_xy, m_xx, m_yy, m_xy, ...).
std::vector<std::vector<double>> Layer_Node_Rows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::istringstream f(l);
        std::vector<double> v;
        for (double x; f >> x;)
            v.push_back(x);
        if (v.size() == 19) {
            rows.push_back(std::vector<double>(v.begin() + 1, v.end()));
        } else if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

} // namespace

TEST(PlateTemperatureRun, DifferenceBendsTheClampedPlateAndTheUniformPartIsDropped) {
    // Clamped: the curvature of the difference is held whole, m = -alpha dt E t2 / (12 (1 - nu))
    // at every point; the uniform part, held in the plane, would be n = -E alpha t0 t / (1 - nu).
    const double m = -kAlpha * 10 * kE * kT * kT / (12 * (1 - kNu));
    EXPECT_NEAR(m, -12.5, 1e-12);
    Temp_Folder f;
    Write_Plate(f.path, Clamped_Plate(1));
    ASSERT_EQ(Run_Program(f.path, "TEMPXXUV.EIN"), 0) << Read_File(f.File("TEMP.ERF"));
    EXPECT_NE(Read_File(f.File("TEMP.RTI")).find("STAT 2\n"), std::string::npos);
    // the message names load case 2, position 1 and the type
    EXPECT_EQ(Read_File(f.File("TEMP.ERF")), "#NO-2069         2         1         7 Position\n");
    const std::string sys = Read_File(f.File("TEMP_SYS.OLI"));
    const size_t dropped = sys.find(" *** Lasttyp    7 wirkt in der Plattenebene, Last ignoriert ***");
    EXPECT_NE(dropped, std::string::npos) << sys;
    EXPECT_NE(sys.find("Temperatur \xEBt       10.00"), std::string::npos) << sys;
    ASSERT_EQ(Run_Calculation(f.path, "TEMP"), 0);
    EXPECT_NE(Read_File(f.File("TEMP.RTI")).find("STAT 1\n"), std::string::npos);
    const auto lc1 = Result_Slots(f.File("TEMPXX.ERG"), 1), lc2 = Result_Slots(f.File("TEMPXX.ERG"), 2);
    ASSERT_GT(lc1.size(), 100u);
    ASSERT_EQ(lc1.size(), lc2.size());
    for (size_t k = 0; k < lc1.size(); ++k) {
        EXPECT_NEAR(lc1[k][15], m, 0.001) << k;
        EXPECT_NEAR(lc1[k][16], m, 0.001) << k;
        // nothing of load case 2 reaches the plate: no normal force, no moment, no deflection
        for (int w = 6; w < 18; ++w)
            EXPECT_EQ(lc2[k][size_t(w)], 0.0f) << k << " word " << w + 1;
    }
    const auto l1 = Layer_Node_Rows(Read_File(f.File("TEMPL001.tlx")));
    const auto l2 = Layer_Node_Rows(Read_File(f.File("TEMPL002.tlx")));
    ASSERT_EQ(l1.size(), lc1.size());
    ASSERT_EQ(l2.size(), lc1.size());
    for (size_t k = 0; k < l1.size(); ++k) {
        EXPECT_NEAR(l1[k][9], m, 0.001) << k;
        EXPECT_NEAR(l1[k][10], m, 0.001) << k;
        EXPECT_EQ(l2[k][6], 0.0) << k;
        EXPECT_EQ(l2[k][7], 0.0) << k;
    }
}

// The neighbour: the same square as a folded plate (system type 5), whose shell elements carry
// the plane. Its edges, all six freedoms held, restrain the uniform temperature whole, so that
// n_xx = n_yy = -E alpha t0 t / (1 - nu) = -1500 kN/m at every node (within 0.1 %: the membrane
// elements with their drilling freedoms near the held corners); no message.
TEST(PlateTemperatureRun, FoldedPlateTakesTheUniformTemperature) {
    const double n = -kE * kAlpha * 20 * kT / (1 - kNu);
    EXPECT_NEAR(n, -1500, 1e-9);
    Temp_Folder f;
    Write_Plate(f.path, Clamped_Plate(5));
    ASSERT_EQ(Run_Program(f.path, "TEMPXXUV.EIN"), 0) << Read_File(f.File("TEMP.ERF"));
    EXPECT_NE(Read_File(f.File("TEMP.RTI")).find("STAT 1\n"), std::string::npos)
        << Read_File(f.File("TEMP.ERF"));
    ASSERT_EQ(Run_Calculation(f.path, "TEMP"), 0);
    const auto lc2 = Result_Slots(f.File("TEMPXX.ERG"), 2);
    ASSERT_GT(lc2.size(), 100u);
    for (size_t k = 0; k < lc2.size(); ++k) {
        EXPECT_NEAR(lc2[k][12], n, 1.5) << k;
        EXPECT_NEAR(lc2[k][13], n, 1.5) << k;
    }
}

// What a plate carries in its plane is dropped, each record with -2069 naming the load case, the
// object and the type: the self weight in X (load case 1, which would sum X = 25 kN/m3 * 36 m2 *
// 0.2 m = 180 kN), the load in x (2) and a beam's uniform temperature (4). The self weight in Z
// (3: Z = 180 kN) and the beam's difference over its depth (5) stay. As a folded plate the same
// input keeps every record.
TEST(PlateTemperatureRun, WhatActsInThePlaneOfAPlateIsDroppedByRecord) {
    for (int system : {1, 5}) {
        Temp_Folder f;
        Plate_Input in = Clamped_Plate(system);
        in.beams = {{1, 2, 4}};
        in.cases = {{{1, 25.0}}, {{4, 5.0}}, {{3, 25.0}}, {{7, 20.0, 2}}, {{8, 10.0, 2}}};
        Write_Plate(f.path, in);
        ASSERT_EQ(Run_Program(f.path, "TEMPXXUV.EIN"), 0) << Read_File(f.File("TEMP.ERF"));
        const std::string erf = Exists(f.File("TEMP.ERF")) ? Read_File(f.File("TEMP.ERF")) : "";
        if (system == 1) {
            EXPECT_EQ(erf, "#NO-2069         1         1         1 Position\n"
                           "#NO-2069         2         1         4 Position\n"
                           "#NO-2069         4         2         7 Stab\n");
        } else {
            EXPECT_EQ(erf, "");
        }
        // the force sums of the load cases in the system print list, in their order
        const std::string sys = Read_File(f.File("TEMP_SYS.OLI"));
        std::vector<std::vector<double>> sums;
        const std::string key = "Summe der Kr\x84" "fte X-Y-Z:";
        for (size_t at = sys.find(key); at != std::string::npos; at = sys.find(key, at + 1)) {
            std::istringstream s(sys.substr(at + key.size()));
            double x = 0, y = 0, z = 0;
            s >> x >> y >> z;
            sums.push_back({x, y, z});
        }
        ASSERT_EQ(sums.size(), 5u) << system;
        EXPECT_NEAR(sums[0][0], system == 1 ? 0.0 : 180.0, 0.01) << system;
        EXPECT_NEAR(sums[1][0], system == 1 ? 0.0 : 180.0, 0.01) << system;
        EXPECT_NEAR(sums[2][2], 180.0, 0.01) << system;
        EXPECT_NEAR(sums[2][0], 0.0, 0.01) << system;
    }
}
