// The camera: axes and projection against hand values, the steps of the camera buttons, the
// flight, the defaults, the two file forms and the order of the full redraw.
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/tests/kwint_fixture.h"

namespace {

class KwintCamera : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Camera() = Camera_State();
        Standard_View_State() = Standard_View();
        Set_Drawing_Area_Rect(231, 45, 600, 420);
        Reset_Viewport_Stack();
    }
    static double Dist(const double a[3], const double b[3]) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
    }
    std::string Written(void (*writer)(FILE*)) {
        const std::string path = dir + "/out.txt";
        FILE* f = std::fopen(path.c_str(), "w");
        writer(f);
        std::fclose(f);
        return Read_Text(path);
    }
};

TEST_F(KwintCamera, AxesDistanceAndProjectionFromTheInitialEye) {
    Setup_Camera_Axes();
    const Camera_State& c = Camera();
    // Hand values for E = (-20, 40, -10), T = 0: rho = sqrt(2000), D = sqrt(2100).
    const double h[3] = {0.894427, 0.447214, 0}, n[3] = {-0.436436, 0.872872, -0.218218},
                 w[3] = {-0.097590, 0.195180, 0.975900};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(c.h[k], h[k], 1e-6);
        EXPECT_NEAR(c.n[k], n[k], 1e-6);
        EXPECT_NEAR(c.w[k], w[k], 1e-6);
    }
    EXPECT_NEAR(c.D, std::sqrt(2100.0), 1e-12);
    // The three axes are orthonormal and w is the projection of +Z into the picture plane.
    auto dot = [](const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    EXPECT_NEAR(dot(c.h, c.n), 0, 1e-12); EXPECT_NEAR(dot(c.h, c.w), 0, 1e-12);
    EXPECT_NEAR(dot(c.n, c.w), 0, 1e-12); EXPECT_NEAR(dot(c.w, c.w), 1, 1e-12);
    EXPECT_GT(c.w[2], 0);
    double u, v, depth;
    Project_Model_Point(1, 0, 0, &u, &v, &depth);
    EXPECT_NEAR(u, 0.885989, 1e-6);
    EXPECT_NEAR(v, 0.096669, 1e-6);
    EXPECT_NEAR(depth, -20 / std::sqrt(2100.0), 1e-12);
    // A point of the picture plane keeps its size.
    Project_Model_Point(c.h[0] * 2, c.h[1] * 2, 0, &u, &v, &depth);
    EXPECT_NEAR(u, 2, 1e-12); EXPECT_NEAR(v, 0, 1e-12); EXPECT_NEAR(depth, 0, 1e-12);
}

TEST_F(KwintCamera, TheButtonStepsTurnZoomAndStopBelowTheVertical) {
    Camera_State& c = Camera();
    const double rho0 = std::hypot(c.E[0], c.E[1]), phi0 = std::atan2(c.E[1], c.E[0]);
    Step_Camera_Azimuth(1);
    EXPECT_NEAR(std::hypot(c.E[0], c.E[1]), rho0, 1e-12);
    EXPECT_DOUBLE_EQ(c.E[2], -10);
    EXPECT_NEAR(std::atan2(c.E[1], c.E[0]) - phi0, 3 * Degree, 1e-12);
    Step_Camera_Azimuth(0);
    EXPECT_NEAR(c.E[0], -20, 1e-12); EXPECT_NEAR(c.E[1], 40, 1e-12);
    // x 1.2 then / 1.2 gives the eye back.
    Step_Camera_Distance(1);
    EXPECT_NEAR(c.E[1], 48, 1e-12);
    Step_Camera_Distance(0);
    EXPECT_NEAR(c.E[0], -20, 1e-12); EXPECT_NEAR(c.E[1], 40, 1e-12); EXPECT_NEAR(c.E[2], -10, 1e-12);
    // Up from asin(-10 / sqrt(2100)) = -12.6 degrees in steps of 3: 34 steps reach 89.4 degrees,
    // the 35th would pass 90 and is not taken; D stays.
    const double D = std::sqrt(2100.0);
    int steps = 0;
    while (Step_Camera_Elevation(1))
        ++steps;
    EXPECT_EQ(steps, 34);
    const double theta = std::asin(c.E[2] / D);
    EXPECT_LT(theta, Elevation_Limit);
    EXPECT_NEAR(theta, std::asin(-10 / D) + 34 * 3 * Degree, 1e-9);
    const double zero[3] = {0, 0, 0};
    EXPECT_NEAR(Dist(c.E, zero), D, 1e-9);
    steps = 0;
    while (Step_Camera_Elevation(0))
        ++steps;
    EXPECT_GT(std::asin(c.E[2] / D), -Elevation_Limit);
    EXPECT_EQ(steps, 59); // from 89.4 down to -87.6 degrees
}

TEST_F(KwintCamera, AHeldButtonStepsUntilReleasedThenRedraws) {
    Script("press 300 200\nsleep 1000\nrelease 300 200\n");
    while (!M_LEFT)
        ASSERT_TRUE(Get_Mouse_Event() || !plat::Input_Exhausted());
    const double before = std::atan2(Camera().E[1], Camera().E[0]);
    Rotate_Camera_Right();
    EXPECT_EQ(M_LEFT, 0);
    const double turned = std::atan2(Camera().E[1], Camera().E[0]) - before;
    // Whole steps of 3 degrees: the first after 0.35 s, further ones every 0.01 s, each frame
    // drawing the wire frame and erasing the one before.
    EXPECT_NEAR(std::remainder(turned, 3 * Degree), 0.0, 1e-9);
    EXPECT_GE(Service_Call_Count("Draw_All_Lines"), 3);
    EXPECT_NEAR(std::hypot(Camera().E[0], Camera().E[1]), std::sqrt(2000.0), 1e-9);
    EXPECT_TRUE(Service_Called("Queue_Draw_Points(1)")); // the full redraw at the end
    EXPECT_EQ(Viewport_Depth(), 1);
}

TEST_F(KwintCamera, ADragTurnsByItsPixelsAndGivesTheCursorBack) {
    // The area 231 .. 600: k = 150 / 369 degrees per pixel. 37 to the right, then 10 down.
    Script("press 300 200\nmouse 337 200\nmouse 337 210\nrelease 337 210\n");
    while (!M_LEFT)
        ASSERT_TRUE(Get_Mouse_Event() || !plat::Input_Exhausted());
    setMouseCursor(18);
    const double D = std::sqrt(2100.0), k = 150.0 / 369 * Degree;
    Drag_Rotate_View();
    const Camera_State& c = Camera();
    EXPECT_NEAR(std::atan2(c.E[1], c.E[0]), std::atan2(40.0, -20.0) + 37 * k, 1e-12);
    EXPECT_NEAR(std::asin(c.E[2] / D), std::asin(-10 / D) - 10 * k, 1e-12);
    const double zero[3] = {0, 0, 0};
    EXPECT_NEAR(Dist(c.E, zero), D, 1e-9);
    EXPECT_EQ(Service_Call_Count("Queue_Draw_Points"), 2); // one redraw per move
    EXPECT_EQ(plat::Input_Mouse_Cursor(), 18);
    setMouseCursor(0);
    // Outside the drawing area nothing turns.
    Script("press 100 200\nmouse 150 200\nrelease 150 200\n");
    while (!M_LEFT)
        ASSERT_TRUE(Get_Mouse_Event() || !plat::Input_Exhausted());
    const double E0 = c.E[0];
    Drag_Rotate_View();
    EXPECT_DOUBLE_EQ(c.E[0], E0);
}

TEST_F(KwintCamera, AFlightEndsExactlyAtItsPointAndNeverStraightAbove) {
    Animate_Camera_Move(0, 3, -4, 12, 0);
    EXPECT_DOUBLE_EQ(Camera().E[0], 3); EXPECT_DOUBLE_EQ(Camera().E[1], -4);
    EXPECT_DOUBLE_EQ(Camera().E[2], 12);
    // Keep: P moved along its ray to the present distance 13.
    Animate_Camera_Move(5, 0, 6, 8, 1);
    EXPECT_NEAR(Camera().E[1], 6 * 13.0 / 10, 1e-12); EXPECT_NEAR(Camera().E[2], 8 * 13.0 / 10, 1e-12);
    // Straight above the target the view would collapse to a line: the eye is moved off.
    Animate_Camera_Move(3, 0, 0, -20, 0);
    EXPECT_DOUBLE_EQ(Camera().E[0], 0); EXPECT_DOUBLE_EQ(Camera().E[1], -0.1);
    Setup_Camera_Axes();
    EXPECT_NEAR(std::hypot(Camera().h[0], Camera().h[1]), 1.0, 1e-12);
    EXPECT_EQ(Viewport_Depth(), 1);
}

TEST_F(KwintCamera, TheNumericDistance) {
    const double T[3] = {1, 1, 1};
    const struct {
        double E[3], typed, distance, expected[3];
    } cases[] = {
        {{11, 1, 1}, 20, 20, {21, 1, 1}},   // doubles E - T
        {{11, 1, 1}, 0, 10, {11, 1, 1}},    // 0 resets the field
        {{1, 4, 5}, -3, 5, {1, 4, 5}},      // so does a negative one
        {{1, 4, 5}, 2.5, 2.5, {1, 2.5, 3}}, // nearer along the line
    };
    for (const auto& c : cases) {
        double E[3] = {c.E[0], c.E[1], c.E[2]}, d = c.typed;
        Camera_Eye_At_Distance(T, E, &d);
        EXPECT_DOUBLE_EQ(d, c.distance);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(E[k], c.expected[k], 1e-12);
    }
}

TEST_F(KwintCamera, TheNumericSheetStepsTheEyeAndCentresTheTarget) {
    // "Blickrichtung", 330 x 250 in the middle of the screen: X up by 0.5, then OK.
    const int x0 = (NPIXEL_X - 330) / 2, y0 = (NPIXEL_Y - 250) / 2;
    Camera().T[0] = 9; // the model's box centre is 0: the target is centred on OK
    Script(Click_At(x0 + 301, y0 + 66) + Click_At(x0 + 330 - 25, y0 + 250 - 21));
    Edit_Camera_Numeric();
    EXPECT_DOUBLE_EQ(Camera().E[0], -19.5);
    EXPECT_DOUBLE_EQ(Camera().T[0], 0);
    EXPECT_TRUE(Service_Called("Queue_Draw_Points(1)"));
    // Cancelled by the end of the script: nothing changes.
    Reset_Services();
    Script("");
    Edit_Camera_Numeric();
    EXPECT_DOUBLE_EQ(Camera().E[0], -19.5);
    EXPECT_FALSE(Service_Called("Queue_Draw_Points(1)"));
}

TEST_F(KwintCamera, TheNumericSheetNeverLeavesTheEyeStraightAboveTheTarget) {
    // Y down by 0.5 puts the eye on the vertical through the target; OK moves it off.
    const int x0 = (NPIXEL_X - 330) / 2, y0 = (NPIXEL_Y - 250) / 2;
    Camera().E[0] = 0, Camera().E[1] = 0.5, Camera().E[2] = 30;
    Script(Click_At(x0 + 301, y0 + 104) + Click_At(x0 + 330 - 25, y0 + 250 - 21));
    Edit_Camera_Numeric();
    EXPECT_DOUBLE_EQ(Camera().E[0], 0);
    EXPECT_DOUBLE_EQ(Camera().E[1], -0.1);
    EXPECT_DOUBLE_EQ(Camera().E[2], 30);
    Setup_Camera_Axes();
    EXPECT_NEAR(std::hypot(Camera().h[0], Camera().h[1]), 1.0, 1e-12);
    EXPECT_NEAR(std::hypot(Camera().w[0], Camera().w[1], Camera().w[2]), 1.0, 1e-12);
}

TEST_F(KwintCamera, DefaultsTargetAndDistance) {
    Services().box[0] = 0, Services().box[1] = 3, Services().box[2] = 0, Services().box[3] = 4;
    Services().box[4] = 2, Services().box[5] = 2;
    Center_Camera_Target();
    EXPECT_DOUBLE_EQ(Camera().T[0], 1.5); EXPECT_DOUBLE_EQ(Camera().T[1], 2); EXPECT_DOUBLE_EQ(Camera().T[2], 2);
    // Nearer than the diagonal 5: pushed out along d.
    Camera().E[0] = 2.5, Camera().E[1] = 2, Camera().E[2] = 2;
    Ensure_Camera_Distance();
    EXPECT_NEAR(Camera().E[0], 6.5, 1e-12);
    // On the target: pushed out in the fixed direction.
    std::copy(Camera().T, Camera().T + 3, Camera().E);
    Ensure_Camera_Distance();
    EXPECT_NEAR(Camera().E[0], 1.5 - 4, 1e-12); EXPECT_NEAR(Camera().E[1], 2 - 3, 1e-12);
    EXPECT_NEAR(Camera().E[2], 2 - 2, 1e-12);
    const struct {
        int app;
        double E[3];
    } classes[] = {{104, {-5, 20, -30}}, {103, {50, 999999, 50}}, {220, {50, 999999, 50}},
                   {121, {50, 999999, 50}}, {105, {1, 2, 3}}}; // the folded plate keeps its eye
    for (const auto& c : classes) {
        Application(c.app);
        Camera().E[0] = 1, Camera().E[1] = 2, Camera().E[2] = 3;
        Reset_Default_Camera();
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(Camera().E[k], c.E[k]) << c.app;
    }
    Standard_View_State().set = 1;
    Standard_View_State().S[0] = 7;
    Reset_Default_Camera();
    EXPECT_DOUBLE_EQ(Camera().E[0], 7);
}

TEST_F(KwintCamera, TheFileFormsLineByLine) {
    Services().extent[0] = -1, Services().extent[1] = 2, Services().extent[2] = -3;
    Services().extent[3] = 4, Services().extent[4] = -5, Services().extent[5] = 6;
    Setup_3D_Camera();
    EXPECT_EQ(Written(Write_3D_View_Block), "\n3DVIEW\n"
                                            " 0.000000 0.000000 0.000000\n"
                                            " 0.894427 0.447214 45.825757\n"
                                            " -0.436436 0.872872 -0.218218\n"
                                            " -0.097590 0.195180 0.975900\n"
                                            " -1.000000 -3.000000 2.000000 4.000000\n");
    // The view window gets the extents with 2 m margins.
    double x0, y0, x1, y1;
    Get_View_Extents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -3); EXPECT_EQ(y0, -5); EXPECT_EQ(x1, 4); EXPECT_EQ(y1, 6);
    EXPECT_EQ(Written([](FILE* f) { Write_Default_View(0, f); }),
              "\nDEFAULTVIEW\n   0.000000 0.000000 0.000000\n   -20.000000 40.000000 -10.000000\n");
    Standard_View_State().reserved[1] = 2.5;
    EXPECT_EQ(Written([](FILE* f) { Write_Default_View(1, f); }),
              "\nDEFAULTVIEW\n   0.000000 2.500000 0.000000 /\n   -20.000000 40.000000 -10.000000 /\n");
}

TEST_F(KwintCamera, AnEmptyModelGivesTheMidpointPlusMinusOne) {
    Setup_3D_Camera();
    double x0, y0, x1, y1;
    Get_View_Extents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1); EXPECT_EQ(x1, 1); EXPECT_EQ(y0, -1); EXPECT_EQ(y1, 1);
    EXPECT_TRUE(Service_Called("Project_All_Lines()"));
    Reset_Services();
    Camera().preview = 1;
    Setup_3D_Camera();
    Camera().preview = 0;
    EXPECT_TRUE(Service_Called("Project_All_Points()"));
    EXPECT_FALSE(Service_Called("Project_All_Lines()"));
    EXPECT_FALSE(Service_Called("Project_Area_Items()"));
}

TEST_F(KwintCamera, ReadingTheStandardView) {
    Services().box[1] = 3, Services().box[3] = 4; // diagonal 5
    const struct {
        const char* section;
        double T[3], E[3], S[3];
    } cases[] = {
        // S = T: S.Y lowered by 0.1 first, then the eye is pushed out to the diagonal and S
        // takes it.
        {"DEFAULTVIEW\n   0 0 0\n   0 0 0\n", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}},
        // Straight above the target, far enough: only S.Y lowered.
        {"DEFAULTVIEW\n   0 0 0\n   0.01 0 -10\n", {0, 0, 0}, {1, 0, 0}, {0.01, -0.1, -10}},
        // A usable standard view is taken as it stands.
        {"DEFAULTVIEW\n   1 2 3\n   -8 6 1\n", {0, 0, 0}, {1, 0, 0}, {-8, 6, 1}},
    };
    for (const auto& c : cases) {
        Standard_View_State() = Standard_View();
        std::copy(c.T, c.T + 3, Camera().T);
        std::copy(c.E, c.E + 3, Camera().E);
        const std::string path = dir + "/m.kwd";
        std::ofstream(path) << "\nPLANES 0\n\n" << c.section;
        FILE* f = std::fopen(path.c_str(), "r");
        Read_Default_View(f);
        std::fclose(f);
        EXPECT_EQ(Standard_View_State().set, 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Standard_View_State().S[k], c.S[k], 1e-12) << c.section;
    }
    EXPECT_DOUBLE_EQ(Standard_View_State().reserved[2], 3);
}

TEST_F(KwintCamera, TheFullRedrawQueuesEveryListOfTheClassInOrder) {
    const struct {
        int app;
        std::vector<std::string> calls;
    } cases[] = {
        {104,
         {"Show_Import_Note()", "Queue_Draw_Points(1)", "Queue_Draw_Line_Objects(1)",
          "Draw_Area_Items(1)", "Queue_Draw_Areas(0)", "Queue_Draw_Area_Loads(1)",
          "Queue_Draw_Point_Loads(1)", "Draw_Control_Points(1)", "Queue_Draw_Line_Loads(1)",
          "Queue_Draw_Wheel_Loads(1)", "Queue_Draw_Support_Displacements(1)"}},
        {220,
         {"Show_Import_Note()", "Queue_Draw_Points(1)", "Queue_Draw_Line_Objects(1)",
          "Draw_Area_Items(1)", "Queue_Draw_Areas(0)", "Queue_Draw_Area_Loads(1)",
          "Queue_Draw_Point_Loads(1)", "Draw_Control_Points(1)", "Queue_Draw_Beam_Loads(1)",
          "Queue_Draw_Imperfections(1)", "Queue_Draw_Support_Displacements(1)"}},
    };
    for (const auto& c : cases) {
        Application(c.app);
        Reset_Services();
        Redraw_View();
        EXPECT_EQ(Service_Calls(), c.calls) << c.app;
        EXPECT_EQ(Viewport_Depth(), 1);
    }
    // The support displacements get the display's flag: hidden, they are not queued.
    Display().s[Disp_Show_Displacements] = 0;
    Reset_Services();
    Redraw_View();
    Display().s[Disp_Show_Displacements] = 1;
    ASSERT_FALSE(Service_Calls().empty());
    EXPECT_EQ(Service_Calls().back(), "Queue_Draw_Support_Displacements(0)");
    // Suppressed, nothing is drawn.
    Reset_Services();
    Set_Redraw_Suppressed(1);
    Redraw_View();
    Set_Redraw_Suppressed(0);
    EXPECT_TRUE(Service_Calls().empty());
}

TEST_F(KwintCamera, TheAxisSymbolSitsAtTheLowerLeftAndTheCameraLine) {
    Setup_Camera_Axes();
    Fit_View_Scale();
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Axis_Symbol(0);
    Snapshot png(dir + "/axis.png");
    ASSERT_TRUE(png.Ok());
    // The figure's leftmost column 18 pixels right of the area's left edge (231), its lowest
    // corner 18 above the bottom (420): the filled outline reaches row 402 and no further (the
    // letters beside the arrow tips may).
    const uint32_t fill = plat::Gfx_Rgb(MENUE_SUN_CI);
    int left = NPIXEL_X, lowest_fill = -1, on_402 = 0;
    for (int y = 45; y <= 420; ++y)
        for (int x = 231; x <= 600; ++x) {
            const uint32_t p = png.At(x, y);
            if (p != 0) left = std::min(left, x);
            if (p == fill) lowest_fill = std::max(lowest_fill, y);
            if (y == 402 && p != 0) ++on_402;
        }
    EXPECT_EQ(left, 231 + 18);
    EXPECT_GT(on_402, 0);
    EXPECT_LE(lowest_fill, 402);
    EXPECT_GE(lowest_fill, 395);
    EXPECT_EQ(std::string(Camera_Status_Text()),
              "Kamera: X=\x01-20.00\x02, Y=\x01" "40.00\x02, Z=\x01-10.00\x02,  Abstand=\x01"
              "45.83\x02");
}

} // namespace
