// Arcs: the computation against the closed forms of the circle through the chord, the six
// modes, stations, equality, the plane axes and the arc plane under the modelling operations.
#include "kwint/geometry/kwarc.h"

#include <cmath>

#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/line_fixture.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class Arcs : public LineTest {};

// Planes n . x = d: horizontal, horizontal facing down, vertical, sloped.
const double Horizontal[4] = {0, 0, 1, 0.5};
const double Downward[4] = {0, 0, -1, 2};
const double Vertical[4] = {1, 0, 0, 2};
const double Sloped[4] = {1.0 / 3, 2.0 / 3, 2.0 / 3, 1.5};

void Plane_Coords(const Line_Arc* a, double X, double Y, double Z, double* x, double* y) {
    double z;
    Arc_Global_To_Local(a, X, Y, Z, x, y, &z);
}

TEST_F(Arcs, TheCircleThroughTheChordMatchesItsClosedForm) {
    const double* planes[] = {Horizontal, Downward, Vertical, Sloped};
    const double relatives[] = {0.5, 0.1, -0.1, -0.5, 0.8, -0.8, 0.01};
    for (const double* n : planes)
        for (double r : relatives) {
            SCOPED_TRACE(testing::Message() << "plane " << n[0] << " " << n[1] << " " << n[2]
                                            << " relative " << r);
            // A chord of 5 m (3-4-5) somewhere in the plane.
            Model_Line* line = Arc_Line(n, 0.3, -0.2, 3.3, 3.8, r);
            Line_Arc* a = line->arc;
            const double L = 5, s = r * L;
            const double t = (L * L + 4 * s * s) / (8 * s), R = std::fabs(t);
            double phi = 2 * std::atan2(L / 2, t - s);
            if (s < 0) phi = 2 * Pi - phi;
            EXPECT_NEAR(a->radius, R, 1e-9);
            EXPECT_NEAR(a->angle, phi, 1e-9);
            EXPECT_NEAR(Get_Arc_Length(line, a), R * phi, 1e-9);
            EXPECT_EQ(a->count, int(phi * 180 / Pi * 0.1 + 1) + 2);
            EXPECT_EQ(a->side, s > 0 ? 1 : 0);
            double C[3];
            Get_Arc_Centre(line, a, &C[0], &C[1], &C[2]);
            for (int i = 0; i < a->count; ++i) {
                const double P[3] = {a->X[i], a->Y[i], a->Z[i]};
                EXPECT_NEAR(Dist3(P, C), R, 1e-9) << i;
                EXPECT_NEAR(n[0] * P[0] + n[1] * P[1] + n[2] * P[2], n[3], 1e-9) << i;
            }
            // The polygon runs from the start point to the end point.
            EXPECT_NEAR(a->X[0], line->start->X, 1e-12);
            EXPECT_NEAR(a->Z[a->count - 1], line->end->Z, 1e-12);
            // Half way along the arc the point lies |s| off the chord's middle, to the left of
            // the chord for s > 0 and clockwise from the start then.
            double M[3];
            ASSERT_EQ(Get_Arc_Point_At_Station(line, a, R * phi / 2, &M[0], &M[1], &M[2]), 1);
            double mx, my, x1, y1;
            Plane_Coords(a, M[0], M[1], M[2], &mx, &my);
            const double cmx = 1.8, cmy = 1.8; // chord middle
            EXPECT_NEAR(std::hypot(mx - cmx, my - cmy), std::fabs(s), 1e-9);
            const double left = (3.0 * (my - cmy) - 4.0 * (mx - cmx)) / 5; // chord (3, 4)
            EXPECT_NEAR(left, s, 1e-9);
            Plane_Coords(a, a->X[1], a->Y[1], a->Z[1], &x1, &y1);
            const double turn = (0.3 - a->xc) * (y1 - a->yc) - (-0.2 - a->yc) * (x1 - a->xc);
            EXPECT_EQ(turn < 0, s > 0);
            Delete_All_Lines();
        }
}

TEST_F(Arcs, TheModesGiveTheirArcs) {
    const double L = 5;
    struct Case {
        const char* what;
        int mode;
        double value; // relative sagitta, degrees or radius by the mode
        int side;
        double degrees, radius;
        int count;
    } cases[] = {
        {"half circle", Arc_From_Relative, 0.5, 1, 180, L / 2, 21},
        {"-450 degrees", Arc_From_Angle, -450, 1, 90, (L / 2) / std::sin(Pi / 4), 12},
        {"0.05 degrees", Arc_From_Angle, 0.05, 0, 0.1, (L / 2) / std::sin(0.1 * Pi / 360), 3},
        {"270 degrees", Arc_From_Angle, 270, 0, 270, (L / 2) / std::sin(0.75 * Pi), 30},
        // The double 1e30 is 16 above a multiple of 360 (integer arithmetic); taking turns off
        // one by one changed nothing.
        {"1e30 degrees", Arc_From_Angle, 1e30, 0, 16, (L / 2) / std::sin(8 * Pi / 180), 4},
        {"radius below L/2", Arc_From_Radius, 1.0, 1, 180, L / 2, 21},
        {"radius 5 m", Arc_From_Radius, 5.0, 1, 60, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model_Line* line = Arc_Line(Horizontal, 0, 0, 5, 0, 0.1);
        Line_Arc* a = line->arc;
        a->side = c.side;
        if (c.mode == Arc_From_Relative) a->relative = c.value;
        if (c.mode == Arc_From_Angle) a->degrees = c.value;
        if (c.mode == Arc_From_Radius) a->radius = c.value;
        Calc_Arc(c.mode, line, a);
        EXPECT_NEAR(a->degrees, c.degrees, 1e-7);
        EXPECT_NEAR(a->radius, c.radius, 1e-7);
        EXPECT_EQ(a->count, c.count);
        // Whatever the mode, the relative sagitta describes the same arc again.
        Line_Arc* again = Copy_Arc(a);
        Calc_Arc(Arc_From_Relative, line, again);
        EXPECT_NEAR(again->radius, a->radius, 1e-7 * a->radius);
        EXPECT_NEAR(again->degrees, a->degrees, 1e-7);
        Free_Arc(again);
        Delete_All_Lines();
    }
}

TEST_F(Arcs, AGivenCentreStaysOnTheBisectorAndKeepsItsSide) {
    // Chord from (0, 0) to (4, 0): the bisector is x = 2; a centre x off it is put back.
    Model_Line* line = Arc_Line(Horizontal, 0, 0, 4, 0, 0.2);
    Line_Arc* a = line->arc;
    a->xc = 2, a->yc = -1.5; // the centre 1.5 m below the chord: R = 2.5, the bulge above
    Calc_Arc(Arc_From_Centre_Y, line, a);
    EXPECT_NEAR(a->radius, 2.5, 1e-12);
    EXPECT_NEAR(a->sagitta, 1.0, 1e-12);
    EXPECT_NEAR(a->xc, 2, 1e-12);
    EXPECT_NEAR(a->yc, -1.5, 1e-12);
    // Side flag 0 with the centre on the bulge side: the major arc against the normal.
    a->side = 0;
    a->xc = 2, a->yc = -1.5;
    Calc_Arc(Arc_From_Centre_Y, line, a);
    EXPECT_NEAR(a->sagitta, 1.0 - 2 * 2.5, 1e-12);
    EXPECT_NEAR(a->degrees, 360 - 2 * std::atan2(2, 1.5) * 180 / Pi, 1e-7);
}

TEST_F(Arcs, StationsBeyondTheEndAreAllowedForTwoCentimetres) {
    Model_Line* line = Arc_Line(Sloped, 0, 0, 4, 0, 0.25);
    Line_Arc* a = line->arc;
    const double A = Get_Arc_Length_By_Degrees(a);
    double P[3];
    const double end[3] = {line->end->X, line->end->Y, line->end->Z};
    const double start[3] = {line->start->X, line->start->Y, line->start->Z};
    const struct {
        double station;
        int ok;
        const double* at;
    } cases[] = {{A + 0.01, 1, end}, {A + 0.03, 0, nullptr}, {-0.01, 1, start},
                 {-0.03, 0, nullptr}, {A, 1, end},         {0, 1, start}};
    for (const auto& c : cases) {
        EXPECT_EQ(Get_Arc_Point_At_Station(line, a, c.station, &P[0], &P[1], &P[2]), c.ok)
            << c.station;
        if (c.at) {
            EXPECT_NEAR(Dist3(P, c.at), 0, 1e-9) << c.station;
        }
    }
    // The tangent at the start leaves the chord by half the opening angle, towards the bulge.
    EXPECT_NEAR(Get_Arc_Tangent_Angle(line, a, 0), a->angle / 2, 1e-9);
    EXPECT_EQ(Get_Arc_Tangent_Angle(line, a, A + 0.03), 0.0);
    double t[3], n[3], z[3];
    ASSERT_EQ(Get_Arc_Station_Frame(line, a, A / 2, t, n, z), 1);
    // Half way the tangent runs along the chord; the three vectors are orthonormal.
    const double chord[3] = {(end[0] - start[0]) / 4, (end[1] - start[1]) / 4,
                             (end[2] - start[2]) / 4};
    EXPECT_NEAR(t[0] * chord[0] + t[1] * chord[1] + t[2] * chord[2], 1, 1e-9);
    EXPECT_NEAR(t[0] * n[0] + t[1] * n[1] + t[2] * n[2], 0, 1e-12);
    EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-12);
    EXPECT_NEAR(std::fabs(z[0] * Sloped[0] + z[1] * Sloped[1] + z[2] * Sloped[2]), 1, 1e-12);
}

TEST_F(Arcs, AReversedLineMatchesWithFactorMinusOne) {
    Model_Line* ab = Arc_Line(Vertical, 0, 0, 3, 1, 0.2);
    Model_Line* ba = Create_Line_Between_Points(ab->end, ab->start);
    ba->arc = Copy_Arc(ab->arc);
    Negate_Arc_Sagitta(ba->arc);
    Update_Arc(ba, ba->arc);
    EXPECT_EQ(Arcs_Equal(ab->arc, ba->arc, -1), 1);
    EXPECT_EQ(Arcs_Equal(ab->arc, ba->arc, 1), 0);
    // The same circle: equal by radius and centre too.
    EXPECT_EQ(Arcs_Equal(ab->arc, ba->arc, 0), 1);
    ba->arc->d += 0.001;
    EXPECT_EQ(Arcs_Equal(ab->arc, ba->arc, -1), 0);
    EXPECT_EQ(Arcs_Equal(nullptr, nullptr, 1), 1);
    EXPECT_EQ(Arcs_Equal(ab->arc, nullptr, 1), 0);
}

TEST_F(Arcs, NearlyLevelArcPlanesTakeTheAxesOfTheirPlane) {
    // Slopes of 0.05 to 2.5 degrees: the arc in such a plane has the plane's own axes, so that
    // it bulges to the same side in plane editing as in the 3D view; level only below 0.081
    // degrees (|nz| > 0.999999), as the plane.
    for (double degrees : {0.05, 0.1, 0.5, 1.0, 2.5, 30.0}) {
        const double g = degrees * Pi / 180;
        Model_Plane plane;
        plane.a = std::sin(g) * 0.6, plane.b = std::sin(g) * 0.8, plane.c = std::cos(g);
        plane.d = 1.25, plane.sign = 1;
        Plane_Axes p;
        Calc_Plane_Axes(&plane, &p);
        double M[3][3], O[3];
        Calc_Arc_Plane_Axes(1, plane.a, plane.b, plane.c, plane.d, M, O);
        // x = (ny, -nx, 0) / v, y = (-nz nx, -nz ny, v^2) / v, z = -n, origin d n.
        const double v = std::hypot(plane.a, plane.b);
        const double want[3][3] = {{plane.b / v, -plane.c * plane.a / v, -plane.a},
                                   {-plane.a / v, -plane.c * plane.b / v, -plane.b},
                                   {0, v, -plane.c}};
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(M[i][k], p.M[i][k], 1e-12) << degrees << " " << i << k;
                // Below 0.081 degrees a plane counts as level: the global axes then.
                if (degrees > 0.081) {
                    EXPECT_NEAR(M[i][k], want[i][k], 1e-12) << degrees << " " << i << k;
                } else {
                    EXPECT_EQ(M[i][k], i == k ? 1.0 : 0.0);
                }
            }
        }
        if (degrees > 0.081) {
            EXPECT_NEAR(O[2], plane.d * plane.c, 1e-12);
        }
    }
    double M[3][3], O[3];
    Calc_Arc_Plane_Axes(-1, 0, 0.0009, -0.9999996, 3, M, O);
    EXPECT_EQ(M[0][0], 1.0);
    EXPECT_EQ(O[2], -3.0);
}

// The arc's middle point in global coordinates.
void Middle(Model_Line* line, double M[3]) {
    const double A = Get_Arc_Length(line, line->arc);
    ASSERT_EQ(Get_Arc_Point_At_Station(line, line->arc, A / 2, &M[0], &M[1], &M[2]), 1);
}

TEST_F(Arcs, MovedScaledAndRotatedPlanesHoldTheMovedArc) {
    const double c30 = std::cos(Pi / 6), s30 = std::sin(Pi / 6);
    // A frame turned about X by 90 degrees: rotating in it turns about the global -Y... axis.
    const double frame[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double pivot[3] = {1, -2, 0.5};
    struct Case {
        const char* what;
        const double* plane;
        int kind; // 0 move, 1 scale, 2 rotate
        double v[3];
        const double (*M)[3];
    } cases[] = {
        {"moved", Sloped, 0, {0.5, -1, 2}, nullptr},
        {"moved across the origin", Vertical, 0, {-4, 0, 0}, nullptr},
        {"moved, level", Horizontal, 0, {0, 0, -3}, nullptr},
        {"scaled", Sloped, 1, {2, 2, 2}, nullptr},
        {"scaled through the origin", Vertical, 1, {-1, -1, -1}, nullptr},
        {"rotated about z", Sloped, 2, {0, 0, 0}, identity},
        {"rotated in a frame", Vertical, 2, {0, 0, 0}, frame},
        {"level rotated upright", Horizontal, 2, {0, 0, 0}, frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model_Line* line = Arc_Line(c.plane, 0.5, 0.25, 3.5, 1.25, 0.3);
        double M[3];
        Middle(line, M);
        auto map = [&](double p[3]) {
            if (c.kind == 0) {
                for (int i = 0; i < 3; ++i)
                    p[i] += c.v[i];
            } else if (c.kind == 1) {
                for (int i = 0; i < 3; ++i)
                    p[i] = pivot[i] + c.v[i] * (p[i] - pivot[i]);
            } else {
                double g[3] = {p[0] - pivot[0], p[1] - pivot[1], p[2] - pivot[2]}, q[3];
                for (int k = 0; k < 3; ++k)
                    q[k] = c.M[0][k] * g[0] + c.M[1][k] * g[1] + c.M[2][k] * g[2];
                const double q0 = q[0] * c30 - q[1] * s30, q1 = q[0] * s30 + q[1] * c30;
                q[0] = q0, q[1] = q1;
                for (int i = 0; i < 3; ++i)
                    p[i] = pivot[i] + c.M[i][0] * q[0] + c.M[i][1] * q[1] + c.M[i][2] * q[2];
            }
        };
        for (Model_Point* p : {line->start, line->end}) {
            double P[3] = {p->X, p->Y, p->Z};
            map(P);
            Set_Point_Coords(p, P[0], P[1], P[2]);
        }
        map(M);
        int ok = 0;
        if (c.kind == 0) ok = Move_Arc_Plane(line->arc, c.v[0], c.v[1], c.v[2]);
        if (c.kind == 1) ok = Scale_Arc_Plane(line->arc, pivot, c.v[0], c.v[1], c.v[2]);
        if (c.kind == 2) ok = Rotate_Arc_Plane(line->arc, pivot, c30, s30, c.M);
        ASSERT_EQ(ok, 1);
        const Line_Arc* a = line->arc;
        for (const Model_Point* p : {line->start, line->end})
            EXPECT_NEAR(a->nx * p->X + a->ny * p->Y + a->nz * p->Z, a->d, 1e-9);
        EXPECT_GE(a->d, 0.0);
        double N[3];
        Middle(line, N);
        EXPECT_NEAR(Dist3(M, N), 0, 1e-9);
        Delete_All_Lines();
    }
}

TEST_F(Arcs, APlaneTurnedAboutTheChordStaysThroughItsEnds) {
    const double p1[3] = {0, 0, 0}, p2[3] = {3, 0, 4};
    Line_Arc* a = Alloc_Arc(); // the X-Y plane
    ASSERT_EQ(Align_Arc_Plane_With_Chord(a, p1, p2), 1);
    EXPECT_NEAR(a->nx * p2[0] + a->ny * p2[1] + a->nz * p2[2], a->d, 1e-12);
    EXPECT_NEAR(a->nx, -0.8, 1e-12);
    EXPECT_NEAR(a->nz, 0.6, 1e-12);
    const double up[3] = {0, 0, 5};
    EXPECT_EQ(Align_Arc_Plane_With_Chord(a, p1, up), 1);
    const double along[3] = {a->nx, a->ny, a->nz};
    EXPECT_EQ(Align_Arc_Plane_With_Chord(a, p1, along), 0);
    Free_Arc(a);
    // Three points of a plane and the plane through them; collinear points have none.
    double q[3][3], n[4];
    ASSERT_EQ(Three_Points_Of_Plane(Sloped[0], Sloped[1], Sloped[2], Sloped[3], q[0], q[1], q[2]),
              1);
    ASSERT_EQ(Plane_Through_Three_Points(q[0], q[1], q[2], &n[0], &n[1], &n[2], &n[3]), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(n[i], Sloped[i], 1e-12);
    const double r1[3] = {0, 0, 0}, r2[3] = {1, 1, 1}, r3[3] = {2, 2, 2};
    EXPECT_EQ(Plane_Through_Three_Points(r1, r2, r3, &n[0], &n[1], &n[2], &n[3]), 0);
    EXPECT_EQ(Three_Points_Of_Plane(0, 0, 0, 1, q[0], q[1], q[2]), 0);
}

TEST_F(Arcs, TheModelFileRecordRoundTrips) {
    Model_Line* line = Arc_Line(Sloped, 0, 0, 4, 0, -0.125);
    const std::string text = Written([&](FILE* f) { return Write_Arc(f, line->arc); });
    EXPECT_EQ(text, "-0.125000 1 0.333333 0.666667 0.666667 1.500000\n");
    FILE* f = Open_Text(text);
    Line_Arc* back = Read_Arc(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->relative, -0.125);
    EXPECT_EQ(back->side, 0);
    f = Open_Text("0.5 1 0 0\n");
    EXPECT_EQ(Read_Arc(f), nullptr);
    std::fclose(f);
    Free_Arc(back);
}

TEST_F(Arcs, AnArcAcceptsItsPlaneAndTurnsWithANewAxisValue) {
    Model_Line* line = Arc_Line(Vertical, 0, 0, 4, 0, 0.2);
    double M[3];
    Middle(line, M);
    EXPECT_EQ(Set_Arc_Plane(line, line->arc, 1, 1, 0, 0.00005, 2), 1);
    EXPECT_EQ(Set_Arc_Plane(line, line->arc, 1, 1, 0, 0.0002, 2), 0);
    // The other axis value mirrors the plane's x axis: the sagitta turns, the arc stays.
    EXPECT_EQ(Set_Arc_Plane(line, line->arc, -1, 1, 0, 0, 2), 1);
    EXPECT_NEAR(line->arc->relative, -0.2, 1e-12);
    double N[3];
    Middle(line, N);
    EXPECT_NEAR(Dist3(M, N), 0, 1e-9);
}

} // namespace
