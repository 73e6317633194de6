#include "vemoextr/thinwall/dwqbflow.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbint.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbsec.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

template <size_t N, size_t M>
void outline_section(const Node (&nodes)[N], const Line (&lines)[M]) {
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_NE(DWQB_Get_State()->shearCentre, nullptr);
}

// Resultants of the unit flows over all (straight) lines: sum of int q ds times the direction.
struct Resultants {
    double yOfVy, zOfVy, yOfVz, zOfVz, momentOfVz, momentOfVy;
};
// Lines numbered from first to last only (all by default).
Resultants resultants(int first = 0, int last = 1 << 30) {
    Resultants r{};
    for (const DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) {
        if (l->number < first || l->number > last) continue;
        const DWQB_Line_Result* q = l->result;
        const double L = l->geometry.length, c = l->geometry.cosChord, s = l->geometry.sinChord;
        // Simpson over 200 intervals of the interpolated flows.
        double Fy = 0.0, Fz = 0.0, My = 0.0, Mz = 0.0;
        const int n = 200;
        for (int i = 0; i <= n; ++i) {
            const double x = -1.0 + 2.0 * i / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            double y, z;
            _Line_Axis_Point(x, &l->geometry, &y, &z);
            const double fy = Sample_Interpolate(q->sampleY, q->flowY[0], q->flowY[1], x);
            const double fz = Sample_Interpolate(q->sampleZ, q->flowZ[0], q->flowZ[1], x);
            Fy += w * fy;
            Fz += w * fz;
            // Moment about the origin of a flow along the direction (c, s) at (y, z).
            My += w * fy * (y * s - z * c);
            Mz += w * fz * (y * s - z * c);
        }
        const double h = (2.0 / n) / 3.0 * L / 2.0;
        r.yOfVy += h * Fy * c, r.zOfVy += h * Fy * s, r.yOfVz += h * Fz * c, r.zOfVz += h * Fz * s;
        r.momentOfVy += h * My, r.momentOfVz += h * Mz;
    }
    return r;
}

const Node I_NODES[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
const Line I_LINES[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};

TEST(DwqbOutlineFlows, DoublySymmetricI) {
    outline_section(I_NODES, I_LINES);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double* v = DWQB_Get_Profile_Record()->values;
    // Shear centre at the centroid; Iw = Iz,flanges h^2 / 4 = t_f b^3 h^2 / 24 (h between the
    // flanges' axes); It = sum t^3 L / 3.
    EXPECT_NEAR(P->yM, 0.0, 1e-9);
    EXPECT_NEAR(P->zM, 0.0, 1e-9);
    const double Iw = (2.0 * 2.0 * 8000.0 / 12.0) * 38.0 * 38.0 / 4.0;
    EXPECT_NEAR(Iw, 2.0 * 8000.0 * 38 * 38 / 24, 1e-6);
    EXPECT_NEAR(P->Iomega, Iw, 1e-9 * Iw);
    EXPECT_NEAR(v[DWQB_IOMEGA], Iw, 1e-9 * Iw);
    EXPECT_NEAR(v[DWQB_IT], 4 * 8.0 * 10 / 3 + 38.0 / 3, 1e-9);
    EXPECT_NEAR(v[DWQB_A], 116.0, 1e-9);
    EXPECT_NEAR(v[DWQB_IY], 32794.6667, 1e-3);
    EXPECT_EQ(DWQB_Get_Profile_Record()->cellCount, 0);
    // The unit flows carry exactly the unit forces and no moment about the shear centre.
    const Resultants r = resultants();
    EXPECT_NEAR(std::fabs(r.zOfVz), 1.0, 1e-9);
    EXPECT_NEAR(r.yOfVz, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(r.yOfVy), 1.0, 1e-9);
    EXPECT_NEAR(r.zOfVy, 0.0, 1e-9);
    EXPECT_NEAR(r.momentOfVz, 0.0, 1e-9);
    EXPECT_NEAR(r.momentOfVy, 0.0, 1e-9);
    // Web flow at the axis S / Iy = 940.5 / 33452.67; flanges 380 / Iy at the web, 0 at the tips.
    const DWQB_Line_Result* web = DWQB_Get_Line(5)->result;
    const double Iy = 4 * 10 * 2 * 19.0 * 19 + 38.0 * 38 * 38 / 12;
    EXPECT_NEAR(std::fabs(Sample_Interpolate(web->sampleZ, web->flowZ[0], web->flowZ[1], 0.0)), 940.5 / Iy, 1e-12);
    EXPECT_NEAR(std::fabs(web->flowZ[0]), 760.0 / Iy, 1e-12);
    const DWQB_Line_Result* flange = DWQB_Get_Line(1)->result;
    EXPECT_NEAR(std::fabs(flange->flowZ[0]), 380.0 / Iy, 1e-12);
    EXPECT_NEAR(flange->flowZ[1], 0.0, 1e-15);
    // Section values record of the outline analysis.
    DWQB_Section_Values sv;
    EXPECT_EQ(DWQB_Calc_Section_Values(&sv), 1);
    EXPECT_NEAR(sv.values[63 - 3], Iw, 1e-9 * Iw);
}

TEST(DwqbOutlineFlows, ChannelShearCentre) {
    // Web 20 x 1 along z at y = 0, flanges 10 x 1 towards +y.
    const Node nodes[] = {{1, 0, -10}, {2, 0, 10}, {3, 10, -10}, {4, 10, 10}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 2, 4, 1}};
    outline_section(nodes, lines);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double b = 10, h = 20, tf = 1, tw = 1;
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR(e, 3.75, 1e-12);
    EXPECT_NEAR(P->yM, -e, 1e-9);
    EXPECT_NEAR(P->zM, 0.0, 1e-9);
    const double Iw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    EXPECT_NEAR(P->Iomega, Iw, 1e-9 * Iw);
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], 40.0 / 3, 1e-9);
    // The flows of a unit Vz pass through the shear centre: their moment about the origin is
    // the force times -e.
    const Resultants r = resultants();
    EXPECT_NEAR(std::fabs(r.zOfVz), 1.0, 1e-9);
    EXPECT_NEAR(r.yOfVz, 0.0, 1e-9);
    EXPECT_NEAR(r.momentOfVz / r.zOfVz, -e, 1e-9);
    EXPECT_NEAR(std::fabs(r.yOfVy), 1.0, 1e-9);
}

TEST(DwqbOutlineFlows, SquareTubeWithBredtsTorsion) {
    const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 20}, {4, 0, 20}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}};
    outline_section(nodes, lines);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double* v = DWQB_Get_Profile_Record()->values;
    // It = sum t^3 L / 3 + 4 Am^2 / (ds / t); the square tube does not warp.
    EXPECT_NEAR(v[DWQB_IT], 80.0 / 3 + 4 * 400.0 * 400 / 80, 1e-6);
    EXPECT_NEAR(P->yM, 10.0, 1e-9);
    EXPECT_NEAR(P->zM, 10.0, 1e-9);
    EXPECT_NEAR(P->Iomega, 0.0, 1e-6);
    EXPECT_EQ(DWQB_Get_Profile_Record()->cellCount, 1);
    // A unit torque: the cell flow 2 Am q = the Bredt share of the torque.
    const double q = DWQB_Get_Line(1)->result->torsion[0];
    EXPECT_NEAR(std::fabs(q) * 2 * 400, 8000.0 / v[DWQB_IT], 1e-9);
    for (int n = 2; n <= 4; ++n) EXPECT_NEAR(DWQB_Get_Line(n)->result->torsion[0], q, 1e-12);
    // Shear flows closed by the cell: the unit forces carried, zero at the flanges' middles.
    const Resultants r = resultants();
    EXPECT_NEAR(std::fabs(r.zOfVz), 1.0, 1e-9);
    EXPECT_NEAR(r.yOfVz, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(r.yOfVy), 1.0, 1e-9);
    const DWQB_Line_Result* bottom = DWQB_Get_Line(1)->result;
    EXPECT_NEAR(Sample_Interpolate(bottom->sampleZ, bottom->flowZ[0], bottom->flowZ[1], 0.0), 0.0, 1e-12);
    // The webs carry the largest flow at mid height: S / Iy = (200 + 50) / Iy per unit Vz.
    const double Iy = 2 * 20 * 100.0 + 2 * 8000.0 / 12;
    const DWQB_Line_Result* web = DWQB_Get_Line(2)->result;
    EXPECT_NEAR(std::fabs(Sample_Interpolate(web->sampleZ, web->flowZ[0], web->flowZ[1], 0.0)), 150.0 / Iy, 1e-9);
}

TEST(DwqbOutlineFlows, UnitFlowsAtAPoint) {
    outline_section(I_NODES, I_LINES);
    const DWQB_Line* web = DWQB_Get_Line(5);
    double f[5];
    ASSERT_EQ(_Line_Unit_Shear_Flows(web, 0.0, 0.0, DWQB_FLOW_STRESS, f), 1);
    const double Iy = 4 * 10 * 2 * 19.0 * 19 + 38.0 * 38 * 38 / 12;
    EXPECT_NEAR(std::fabs(f[1]), 940.5 / Iy, 1e-12); // t = 1
    EXPECT_NEAR(f[3], 1.0, 1e-12);
    const double It = 4 * 8.0 * 10 / 3 + 38.0 / 3;
    EXPECT_NEAR(f[4], 1.0 / It, 1e-12);
    // Turned by pi/2 the z-flow becomes the y-flow.
    double g[5];
    _Line_Unit_Shear_Flows(web, 0.0, M_PI / 2, DWQB_FLOW_STRESS, g);
    EXPECT_NEAR(g[0], f[1], 1e-12);
    // Warping: omega about the shear centre at the flange tip = (b/2) (h/2).
    double w, q;
    ASSERT_EQ(_Line_Values_At(DWQB_Get_Line(2), 1.0, &w, &q), 1);
    EXPECT_NEAR(std::fabs(w), 10.0 * 19.0, 1e-9);
    EXPECT_EQ(_Line_Unit_Shear_Flows(nullptr, 0.0, 0.0, 0, f), 0);
}

} // namespace

namespace {

TEST(DwqbOutlineFlows, OpenSemicircleShearCentre) {
    // Half circle of radius 10 about the origin, from (-10, 0) over (0, 10) to (10, 0): the
    // shear centre lies on the axis of symmetry 4 r / pi from the centre, away from the arc.
    const double r = 10.0, t = 0.5;
    DWQB_Begin();
    New_Thin_Wall_Node(1, 10, 0);
    New_Thin_Wall_Node(2, -10, 0);
    const double block[9] = {t, t, r, 0, 0, 0, 0, 0, 0};
    DWQB_New_Line(1, 0, 1, 2, block);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    EXPECT_NEAR(P->yM, 0.0, 1e-9);
    EXPECT_NEAR(P->zM, -4.0 * r / M_PI, 1e-6);
    // Unit flows carry the unit force along the arc, as far as the six samples of a line follow
    // the trigonometric static moment of a half circle (the member plates correct the rest).
    const DWQB_Line* l = DWQB_Get_Line(1);
    double Fz = 0.0;
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const double s = -1.0 + 2.0 * i / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        double f[5], dy, dz;
        _Line_Unit_Shear_Flows(l, s, 0.0, 0, f);
        _Line_Tangent(s, 0.0, &l->geometry, &dy, &dz);
        Fz += w * f[1] * dz;
    }
    EXPECT_NEAR(Fz * (2.0 / n) / 3.0, 1.0, 1e-3);
    // Open torsion of a wall of constant thickness: t^3 L / 3 with L = pi r.
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], t * t * t * M_PI * r / 3.0, 1e-9);
}

TEST(DwqbOutlineFlows, CircularTubeAndTaperedWall) {
    // Two half circles close a tube of radius 10: Bredt's It = 2 pi r^3 t (with the open
    // walls' share 2 pi r t^3 / 3), no warping, the shear centre at the centre.
    const double r = 10.0, t = 0.4;
    DWQB_Begin();
    New_Thin_Wall_Node(1, 10, 0);
    New_Thin_Wall_Node(2, -10, 0);
    const double up[9] = {t, t, r, 0, 0, 0, 0, 0, 0};
    DWQB_New_Line(1, 0, 1, 2, up);
    DWQB_New_Line(2, 0, 2, 1, up);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double It = 2 * M_PI * r * r * r * t + 2 * M_PI * r * t * t * t / 3;
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], It, 1e-9 * It);
    EXPECT_NEAR(P->yM, 0.0, 1e-9);
    EXPECT_NEAR(P->zM, 0.0, 1e-9);
    EXPECT_NEAR(P->Iomega, 0.0, 1e-6);
    // An L of walls tapering from 2 to 1 and of 1: It = L (ta + te)(ta^2 + te^2) / 12 each.
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 0, 12);
    New_Thin_Wall_Node(3, 6, 12);
    const double taper[9] = {2, 1, 0, 0, 0, 0, 0, 0, 0};
    DWQB_New_Line(1, 0, 1, 2, taper);
    DWQB_Add_Line(2, 2, 3, 1.0);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], 12 * 3 * 5 / 12.0 + 6 / 3.0, 1e-9);
    // The angle's shear centre is the corner of its two wall axes.
    EXPECT_NEAR(DWQB_Get_State()->shearCentre->yM, 0.0, 1e-9);
    EXPECT_NEAR(DWQB_Get_State()->shearCentre->zM, 12.0, 1e-9);
}

} // namespace

// Two channels side by side, not connected: web 20 x 1 at y = 0 with flanges 10 x 1 towards +y,
// and the same channel with walls of 2 with its web at y = 50.
const Node TWO_CHANNEL_NODES[] = {{1, 0, -10}, {2, 0, 10}, {3, 10, -10}, {4, 10, 10},
                                  {11, 50, -10}, {12, 50, 10}, {13, 60, -10}, {14, 60, 10}};
const Line TWO_CHANNEL_LINES[] = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 2, 4, 1},
                                  {11, 11, 12, 2}, {12, 11, 13, 2}, {13, 12, 14, 2}};

TEST(DwqbOutlineFlows, SeparateChannelsShareTheShearByTheirStiffness) {
    outline_section(TWO_CHANNEL_NODES, TWO_CHANNEL_LINES);
    EXPECT_EQ(DWQB_Section_Head()->head.count, 2);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double* v = DWQB_Get_Profile_Record()->values;
    // Each channel: Iy = t h^3 / 12 + 2 b t (h/2)^2, shear centre e = 3.75 behind its web,
    // Iw = t b^3 h^2 / 12 (3b + 2h) / (6b + h); about its own centroid Iz = 2 t b^3 / 3 - A yc^2.
    const double Iy1 = 20.0 * 20 * 20 / 12 + 2 * 10 * 100.0, Iy2 = 2 * Iy1;
    const double Iz1 = 2 * 1000.0 / 3 - 40 * 2.5 * 2.5, Iz2 = 2 * Iz1;
    const double e = 3.75, yM1 = -e, yM2 = 50 - e;
    const double Iw1 = 1000.0 * 400 / 12 * 70 / 80, Iw2 = 2 * Iw1;
    // A unit Vz is shared by Iy: 1/3 and 2/3; a unit Vy by the parts' own Iz, the same shares.
    const Resultants r1 = resultants(1, 3), r2 = resultants(11, 13);
    EXPECT_NEAR(std::fabs(r1.zOfVz), Iy1 / (Iy1 + Iy2), 1e-9);
    EXPECT_NEAR(std::fabs(r2.zOfVz), Iy2 / (Iy1 + Iy2), 1e-9);
    EXPECT_NEAR(r1.zOfVz + r2.zOfVz, resultants().zOfVz, 1e-12);
    EXPECT_NEAR(std::fabs(r1.zOfVz + r2.zOfVz), 1.0, 1e-9);
    EXPECT_NEAR(r1.yOfVz, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(r1.yOfVy), Iz1 / (Iz1 + Iz2), 1e-9);
    EXPECT_NEAR(std::fabs(r2.yOfVy), Iz2 / (Iz1 + Iz2), 1e-9);
    EXPECT_NEAR(std::fabs(r1.yOfVy + r2.yOfVy), 1.0, 1e-9);
    // Each share passes through its channel's own shear centre.
    EXPECT_NEAR(r1.momentOfVz / r1.zOfVz, yM1, 1e-9);
    EXPECT_NEAR(r2.momentOfVz / r2.zOfVz, yM2, 1e-9);
    // The whole: the shear centre weighted by the shares, the warping constant of the two
    // channels turning together about it, It the sum of the walls.
    const double yM = (Iy1 * yM1 + Iy2 * yM2) / (Iy1 + Iy2);
    EXPECT_NEAR(P->yM, yM, 1e-9);
    EXPECT_NEAR(P->zM, 0.0, 1e-9);
    EXPECT_NEAR(v[DWQB_YM], yM, 1e-9);
    const double Iw = Iw1 + Iw2 + (yM - yM1) * (yM - yM1) * Iy1 + (yM - yM2) * (yM - yM2) * Iy2;
    EXPECT_NEAR(P->Iomega, Iw, 1e-9 * Iw);
    EXPECT_NEAR(v[DWQB_IT], 40.0 / 3 + 8 * 40.0 / 3, 1e-9);
    // The warping ordinates about the common centre are free of mean in each channel.
    for (int first : {1, 11}) {
        double m = 0.0;
        for (int k = first; k < first + 3; ++k) {
            const DWQB_Line* l = DWQB_Get_Line(k);
            m += l->tMean * l->geometry.length * (l->values[DWQB_LV_OMEGA_START] + l->values[DWQB_LV_OMEGA_END]) / 2;
        }
        EXPECT_NEAR(m, 0.0, 1e-6);
    }
}

TEST(DwqbOutlineFlows, SeparatePlatesShareByTheirSecondMoments) {
    // Two flat plates apart, one inclined: a unit force in z is shared by the parts' moment
    // matrices K1 (sum K)^-1; each share integrates to its flow.
    const Node nodes[] = {{1, 0, -10}, {2, 0, 10}, {3, 20, -3}, {4, 26, 5}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 3, 4, 2}};
    outline_section(nodes, lines);
    // Plate 1: Iy = 20^3 / 12, Iz = Iyz = 0. Plate 2, length 10 along (0.6, 0.8), t = 2:
    // I = 2 * 1000 / 12 times (0.8^2, 0.6^2, 0.48) for (Iy, Iz, Iyz) about its centroid.
    const double I1 = 8000.0 / 12, I2 = 2000.0 / 12;
    const double Iy = I1 + I2 * 0.64, Iz = I2 * 0.36, Iyz = I2 * 0.48;
    // Shares of a unit Vz: V_i = K_i K^-1 (0, 1) with K = [[Iz, Iyz], [Iyz, Iy]].
    const double det = Iz * Iy - Iyz * Iyz;
    const double a = -Iyz / det, b = Iz / det; // K^-1 (0, 1)
    const double Vy2 = I2 * (0.36 * a + 0.48 * b), Vz2 = I2 * (0.48 * a + 0.64 * b);
    const double Vz1 = I1 * b;
    const Resultants r1 = resultants(1, 1), r2 = resultants(2, 2);
    EXPECT_NEAR(std::fabs(r1.zOfVz), Vz1, 1e-9);
    EXPECT_NEAR(r1.yOfVz, 0.0, 1e-12);
    EXPECT_NEAR(r2.zOfVz / r1.zOfVz, Vz2 / Vz1, 1e-9);
    EXPECT_NEAR(r2.yOfVz / r1.zOfVz, Vy2 / Vz1, 1e-9);
    EXPECT_NEAR(std::fabs(r1.zOfVz + r2.zOfVz), 1.0, 1e-9);
    EXPECT_NEAR(r1.yOfVz + r2.yOfVz, 0.0, 1e-9);
}

TEST(DwqbOutlineFlows, ParallelPlatesShareAndTurnAboutTheirWeightedCentre) {
    // Two upright plates apart: 20 x 1 at y = 0 and 10 x 2 at y = 30. A unit Vz is shared by
    // Iy: 666.67 : 166.67 = 0.8 : 0.2; the line of action, the shear centre, at y = 0.2 * 30 = 6.
    // Turning about it the plates move sideways: Iw = sum (y_i - 6)^2 Iy_i = 36 * 666.67 +
    // 576 * 166.67 = 120000; height: the centroid's.
    const Node nodes[] = {{1, 0, -10}, {2, 0, 10}, {3, 30, -3}, {4, 30, 7}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 3, 4, 2}};
    outline_section(nodes, lines);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const Resultants r1 = resultants(1, 1), r2 = resultants(2, 2);
    EXPECT_NEAR(std::fabs(r1.zOfVz), 0.8, 1e-9);
    EXPECT_NEAR(std::fabs(r2.zOfVz), 0.2, 1e-9);
    EXPECT_NEAR(P->yM, 6.0, 1e-9);
    EXPECT_NEAR(P->zM, (20 * 0.0 + 20 * 2.0) / 40, 1e-9);
    EXPECT_NEAR(P->Iomega, 36 * 8000.0 / 12 + 576 * 2000.0 / 12, 1e-6);
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], 20.0 / 3 + 80.0 / 3, 1e-9);
    EXPECT_NEAR((r1.momentOfVz + r2.momentOfVz) / (r1.zOfVz + r2.zOfVz), P->yM, 1e-9);
}

TEST(DwqbOutlineFlows, SeparateTubesTwistTogether) {
    const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 20}, {4, 0, 20},
                          {5, 40, 0}, {6, 60, 0}, {7, 60, 20}, {8, 40, 20}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1},
                          {5, 5, 6, 1}, {6, 6, 7, 1}, {7, 7, 8, 1}, {8, 8, 5, 1}};
    outline_section(nodes, lines);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    const double* v = DWQB_Get_Profile_Record()->values;
    // Bredt for each tube, It of the whole the sum; the shear centre between them.
    EXPECT_NEAR(v[DWQB_IT], 2 * (80.0 / 3 + 4 * 400.0 * 400 / 80), 1e-6);
    EXPECT_EQ(DWQB_Get_Profile_Record()->cellCount, 2);
    EXPECT_NEAR(P->yM, 30.0, 1e-9);
    EXPECT_NEAR(P->zM, 10.0, 1e-9);
    const Resultants r1 = resultants(1, 4), r2 = resultants(5, 8);
    EXPECT_NEAR(std::fabs(r1.zOfVz), 0.5, 1e-9);
    EXPECT_NEAR(std::fabs(r2.zOfVz), 0.5, 1e-9);
    // Both carry the same unit-torque flow.
    EXPECT_NEAR(DWQB_Get_Line(1)->result->torsion[0], DWQB_Get_Line(5)->result->torsion[0], 1e-12);
}

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

TEST(DwqbSectorialSampling, FlangeOfTheI) {
    const Node nodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const DWQB_Line* flange = DWQB_Get_Line(2);
    // About the shear centre the half flange's ordinate runs linearly from 0 at the web to
    // (b/2)(h/2) = 190 at the tip, so int t w ds = t (b/2) 190 / 2 = 1900.
    struct Call {
        const DWQB_Line* l;
        DWQB_Sectorial_State st;
    } c{flange, {2, 1.0, 0.0, 0.0}};
    auto f = [](double s, void* u) {
        const Call* c = static_cast<const Call*>(u);
        return _Sectorial_Moment_Integrand(c->l, &c->st, s);
    };
    EXPECT_NEAR(std::fabs(_Line_Gauss(1, f, &c)), 1900.0, 1e-9);
    // Up to the middle: a quarter of it; the pole given as the origin is the same point.
    c.st.b = 0.5;
    EXPECT_NEAR(std::fabs(_Line_Gauss(1, f, &c)), 475.0, 1e-9);
    c.st = {0, 1.0, 0.0, 0.0};
    EXPECT_NEAR(std::fabs(_Line_Gauss(1, f, &c)), 1900.0, 1e-9);
    // A pole 10 cm below: the ordinate gains 10 y, int t 10 y ds = 10 * 2 * 50 = 1000 more.
    c.st = {0, 1.0, 0.0, -10.0};
    double about = 0.0;
    {
        Call c0{flange, {0, 1.0, 0.0, 0.0}};
        about = _Line_Gauss(1, f, &c0);
    }
    EXPECT_NEAR(std::fabs(_Line_Gauss(1, f, &c) - about), 1000.0, 1e-9);

    // The warping flow at the web: the sectorial static moment of the half flange over Iw.
    const double Iw = 2.0 * 8000.0 * 38 * 38 / 24;
    const DWQB_Line_Result* r = flange->result;
    EXPECT_NEAR(std::fabs(Sample_Interpolate(r->sampleW, r->flowW[0], r->flowW[1], -1.0)), 1900.0 / Iw, 1e-12);
    EXPECT_NEAR(Sample_Interpolate(r->sampleW, r->flowW[0], r->flowW[1], 1.0), 0.0, 1e-12);
    // Half way: the moment from the tip to the middle, 1900 - 475.
    EXPECT_NEAR(std::fabs(Sample_Interpolate(r->sampleW, r->flowW[0], r->flowW[1], 0.0)), 1425.0 / Iw, 1e-12);
    // Sampling of the ordinate: 0 and 190 at the ends, whatever the count.
    for (int n : {0, 2, 12}) {
        DWQB_Sampling smp{};
        smp.n = n;
        smp.first = 1;
        ASSERT_EQ(_Sample_Line_Values(flange, 0.0, 0.0, &smp), 1);
        EXPECT_NEAR(std::fabs(smp.least[0]) + std::fabs(smp.largest[0]), 190.0, 1e-9) << n;
        EXPECT_NEAR(std::min(std::fabs(smp.least[0]), std::fabs(smp.largest[0])), 0.0, 1e-9) << n;
    }
    EXPECT_EQ(_Sample_Line_Values(flange, 0.0, 0.0, nullptr), 0);
    // An entry without a line samples n zeros.
    DWQB_Shear_Entry none{};
    DWQB_Sampling smp{};
    smp.n = 3;
    smp.first = 1;
    ASSERT_EQ(_Sample_Line_Flows(&none, &smp), 1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(smp.least[k] + smp.largest[k], 0.0);
    EXPECT_EQ(_Sample_Line_Flows(&none, nullptr), 0);
    EXPECT_EQ(_Integrate_Line_Sectorial(nullptr, nullptr), 1);
    EXPECT_EQ(_Close_Part_Warping(nullptr, nullptr), 1);
    EXPECT_EQ(_Part_Shear_Centre(nullptr, nullptr), 0);
    EXPECT_EQ(_Section_Shear_Centre(nullptr, nullptr), 0);
}

TEST(DwqbSectorialSampling, ShiftKeepsTheProductsOfTheShiftedOrdinate) {
    // A straight wall whose ordinate runs linearly between its ends: the seven products after a
    // shift equal those integrated afresh with the shifted ordinates.
    const Node nodes[] = {{1, 2, 1}, {2, 8, 9}};
    const Line lines[] = {{1, 1, 2, 1.5}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Line* l = DWQB_Get_Line(1);
    DWQB_Line_Result* r = l->result;
    r->omegaStart = 3.0;
    r->omegaEnd = -7.0;
    r->cellCorrection = 0.0;
    double p[7];
    Line_Sectorial_Integrals_Gauss(l, p);
    for (int k = 0; k < 7; ++k) r->values.sectorial[k] = p[k];
    const DWQB_Sectorial_Shift shift{2.5, 0.0, 0.0};
    ASSERT_EQ(_Shift_Sectorial(&r->head, &shift), 1);
    EXPECT_DOUBLE_EQ(r->omegaStart, 0.5);
    EXPECT_DOUBLE_EQ(r->omegaEnd, -9.5);
    Line_Sectorial_Integrals_Gauss(l, p);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(r->values.sectorial[k], p[k], 1e-9 * (1 + std::fabs(p[k]))) << k;
    EXPECT_EQ(_Shift_Sectorial(nullptr, &shift), 1);
}

} // namespace

namespace {

TEST(DwqbFlowSampling, LargestFlowOfTheIUnderVzIsVSOverIAtTheAxis) {
    outline_section(I_NODES, I_LINES);
    const double Iy = 4 * 10 * 2 * 19.0 * 19 + 38.0 * 38 * 38 / 12, V = 250.0;
    const double forces[4] = {0.0, V, 0.0, 0.0};
    double lo[6], hi[6];
    ASSERT_EQ(Sample_Section_Flows_2(0, 11, forces, lo, hi), 1);
    // S of the half section about the axis: flanges 2 x 20 x 19 = 760, web 19 x 19 / 2 = 180.5.
    EXPECT_NEAR(std::max(std::fabs(lo[5]), std::fabs(hi[5])), V * 940.5 / Iy, 1e-9);
    // The unit z-flow has the same extreme, the y-flow of the symmetric I none at the axis.
    EXPECT_NEAR(std::max(std::fabs(lo[1]), std::fabs(hi[1])), 940.5 / Iy, 1e-12);
    // As stresses the flange (t = 2) halves its flows, the web keeps them: the same extreme.
    ASSERT_EQ(Sample_Section_Flows_2(DWQB_FLOW_STRESS, 0, forces, lo, hi), 1);
    EXPECT_NEAR(std::max(std::fabs(lo[5]), std::fabs(hi[5])), V * 940.5 / Iy, 1e-9);
    EXPECT_NEAR(lo[3], 0.5, 1e-12); // least 1/t
    EXPECT_NEAR(hi[3], 1.0, 1e-12);
    // The three-value sampler is the first three of these.
    double l3[3], h3[3];
    ASSERT_EQ(_Sample_Section_Flows(DWQB_FLOW_STRESS, 0, l3, h3), 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(l3[c], lo[c]);
        EXPECT_DOUBLE_EQ(h3[c], hi[c]);
    }
    EXPECT_EQ(Sample_Section_Flows_2(0, 11, nullptr, lo, hi), 0);
}

TEST(DwqbFlowSampling, TubeUnderTorqueCarriesBredtsFlow) {
    // Square tube 20 x 20, t = 2: the cell's share of T circulates as T_c / (2 Am) in every wall.
    const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 20}, {4, 0, 20}};
    const Line lines[] = {{1, 1, 2, 2}, {2, 2, 3, 2}, {3, 3, 4, 2}, {4, 4, 1, 2}};
    outline_section(nodes, lines);
    const double Am = 400.0, bredt = 4 * Am * Am / (80.0 / 2), open = 4 * 8.0 * 20 / 3;
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], bredt + open, 1e-6);
    const double T = 1.0e4, q = T * bredt / (bredt + open) / (2 * Am);
    const double forces[4] = {0.0, 0.0, T, 0.0};
    double lo[6], hi[6];
    ASSERT_EQ(Sample_Section_Flows_2(0, 5, forces, lo, hi), 1);
    EXPECT_NEAR(std::fabs(lo[5]), q, 1e-9 * q);
    EXPECT_NEAR(hi[5], lo[5], 1e-9 * q);
    ASSERT_EQ(Sample_Section_Flows_2(DWQB_FLOW_STRESS, 5, forces, lo, hi), 1);
    EXPECT_NEAR(std::fabs(hi[5]), q / 2, 1e-9 * q);
}

TEST(DwqbFlowSampling, WarpingOrdinatesAndFlowsOfTheI) {
    outline_section(I_NODES, I_LINES);
    const double Iw = 2.0 * 8000.0 * 38 * 38 / 24;
    double lo[2], hi[2];
    ASSERT_EQ(Sample_Section_Values(0, lo, hi), 1);
    // omega about the shear centre: +-(b/2)(h/2) at the flange tips.
    EXPECT_NEAR(hi[0], 190.0, 1e-9);
    EXPECT_NEAR(lo[0], -190.0, 1e-9);
    // Warping flow of a unit warping torque: int t omega ds over a half flange / Iw = 1900 / Iw at
    // the web, in both senses over the four half flanges.
    EXPECT_NEAR(hi[1], 1900.0 / Iw, 1e-12);
    EXPECT_NEAR(lo[1], -1900.0 / Iw, 1e-12);
}

TEST(DwqbFlowSampling, WithoutFlowsNothingIsSampled) {
    const Node nodes[] = {{1, 0, 0}, {2, 12, 0}, {3, 0, 8}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 1, 3, 1}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = 0; // line model: no outline flows
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const double forces[4] = {1, 1, 1, 1};
    double lo[6], hi[6];
    EXPECT_EQ(Sample_Section_Flows_2(0, 11, forces, lo, hi), 0);
    EXPECT_EQ(Sample_Section_Values(0, lo, hi), 0);
}

} // namespace

namespace {

TEST(DwqbLineFlowAt, ShearFlowOfTheIUnderVzIsSOverI) {
    outline_section(I_NODES, I_LINES);
    const double Iy = 4 * 10 * 2 * 19.0 * 19 + 38.0 * 38 * 38 / 12;
    // Web (line 5, t = 1) at its middle: S = 2 x 20 x 19 / 2 ... the half section, 940.5.
    double q[5];
    ASSERT_EQ(Line_Flow_At(5, 0.0, q), 1);
    EXPECT_NEAR(std::fabs(q[1]), 940.5 / Iy, 1e-12);
    EXPECT_NEAR(q[0], 0.0, 1e-12); // no y-flow along the web of the symmetric I
    EXPECT_NEAR(q[2], 1.0, 1e-12);
    EXPECT_NEAR(q[4], q[1], 1e-15);
    // Right upper flange (line 2, t = 2) halfway to the tip: S = 5 x 2 x 19 = 190, tau = q / 2.
    ASSERT_EQ(Line_Flow_At(2, 0.0, q), 1);
    EXPECT_NEAR(std::fabs(q[1]), 190.0 / Iy, 1e-12);
    EXPECT_NEAR(q[2], 2.0, 1e-12);
    EXPECT_NEAR(q[4], q[1] / 2, 1e-15);
    // Turned by a quarter: the flow of a force along the turned y axis is the one of Vz.
    double r[5];
    ASSERT_EQ(Line_Flow_At_2(2, 0.0, M_PI / 2, 0, r), 1);
    EXPECT_NEAR(r[0], q[1], 1e-12);
    EXPECT_NEAR(r[3], q[4], 1e-12);
    EXPECT_EQ(Line_Flow_At(9, 0.0, q), 0);
    EXPECT_EQ(Line_Flow_At(2, 0.0, nullptr), 0);
    // The sampler with that angle finds the web's flow as the extreme of the turned y-flow.
    const double forces[4] = {0.0, 0.0, 0.0, 0.0};
    double lo[6], hi[6];
    ASSERT_EQ(Sample_Section_Flows_3(M_PI / 2, 0, 11, forces, lo, hi), 1);
    EXPECT_NEAR(std::max(std::fabs(lo[0]), std::fabs(hi[0])), 940.5 / Iy, 1e-12);
    ASSERT_EQ(Sample_Section_Flows_3(0.0, 0, 11, forces, lo, hi), 1);
    double l2[6], h2[6];
    ASSERT_EQ(Sample_Section_Flows_2(0, 11, forces, l2, h2), 1);
    for (int c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(lo[c], l2[c]);
}

// Channel: web h = 20 on y = 0, flanges b = 10 towards +y, t = 1. Shear centre e = 3 b^2 / (6 b +
// h) = 3.75 behind the web; about it the ordinate is e h / 2 = 37.5 at the corners and
// (b - e) h / 2 = 62.5 of the other sign at the tips, 12.5 halfway along a flange;
// Iw = t b^3 h^2 / 12 (3 b + 2 h) / (6 b + h) = 33333.33 x 70 / 80 = 29166.67.
const Node C_NODES[] = {{1, 0, -10}, {2, 0, 10}, {3, 10, 10}, {4, 10, -10}};
const Line C_LINES[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 1, 4, 1}};

TEST(DwqbLineSectorialAt, OrdinatesOfTheChannelAboutItsShearCentre) {
    outline_section(C_NODES, C_LINES);
    const DWQB_Shear_Centre* P = DWQB_Get_State()->shearCentre;
    ASSERT_NEAR(P->yM, -3.75, 1e-9);
    const double Iw = 1000.0 * 400.0 / 12.0 * 70.0 / 80.0;
    ASSERT_NEAR(P->Iomega, Iw, 1e-6 * Iw);
    double corner[5], mid[5], tip[5];
    ASSERT_EQ(Line_Sectorial_At(2, -1.0, corner), 1);
    ASSERT_EQ(Line_Sectorial_At(2, 0.0, mid), 1);
    ASSERT_EQ(Line_Sectorial_At(2, 1.0, tip), 1);
    EXPECT_NEAR(std::fabs(corner[0]), 37.5, 1e-9);
    EXPECT_NEAR(std::fabs(mid[0]), 12.5, 1e-9);
    EXPECT_NEAR(std::fabs(tip[0]), 62.5, 1e-9);
    EXPECT_LT(corner[0] * tip[0], 0.0);
    EXPECT_NEAR(corner[1], -3.75, 1e-9);
    EXPECT_NEAR(corner[2], 0.0, 1e-9);
    EXPECT_NEAR(corner[4], 1.0, 1e-12);
    // The warping flow is zero at a free tip.
    EXPECT_NEAR(tip[3], 0.0, 1e-12);
    // Stress form: the ordinate per Iw, the flow per t (t = 1).
    double st[5];
    ASSERT_EQ(Line_Sectorial_At_2(2, 1.0, 0.0, 0.0, 1, st), 1);
    EXPECT_NEAR(st[0], tip[0] / Iw, 1e-12);
    EXPECT_NEAR(st[1], -3.75, 1e-9);
    // About a pole moved by (dy, dz) the ordinate changes by -dy z + dz y: at the tip (10, 10)
    // a pole 2 further off the web (dy = -2) adds 20.
    double moved[5];
    ASSERT_EQ(Line_Sectorial_At_2(2, 1.0, -5.75, 0.0, 0, moved), 1);
    EXPECT_NEAR(moved[0] - tip[0], 20.0, 1e-9);
    EXPECT_EQ(Line_Sectorial_At(7, 0.0, st), 0);
    // The seven-value sampler about the shear centre: ordinates +-62.5, Iw stresses, 1/t = 1,
    // the points' extents.
    double lo[7], hi[7];
    ASSERT_EQ(Sample_Section_Values_2(0, P->yM, P->zM, lo, hi), 1);
    EXPECT_NEAR(hi[0], 62.5, 1e-9);
    EXPECT_NEAR(lo[0], -62.5, 1e-9);
    EXPECT_NEAR(hi[4], 62.5 / Iw, 1e-12);
    EXPECT_NEAR(lo[2], 1.0, 1e-12);
    EXPECT_NEAR(hi[2], 1.0, 1e-12);
    EXPECT_NEAR(lo[5], 0.0, 1e-12);
    EXPECT_NEAR(hi[5], 10.0, 1e-12);
    EXPECT_NEAR(lo[6], -10.0, 1e-12);
    EXPECT_NEAR(hi[6], 10.0, 1e-12);
    EXPECT_EQ(Sample_Section_Values_2(0, 0.0, 0.0, nullptr, hi), 0);
}

} // namespace
