// The construction coordinate system: the two transforms, turning an axis onto a point and
// freely, dropping the origin, the strict hit test of the origin, the numeric entry, and the
// command in the 3D view.
#include "kwint/app/kwkks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/app/tests/kwservices_double_plane.h"
#include "vemowin/input.h"

namespace {

class KwintKks : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Reset_Plane_Double();
        Kks() = Construction_CS();
        // Plane editing over the area (100, 100) .. (500, 400): 10 x 8 metres.
        Set_View_Mode(2);
        Set_Drawing_Area_Rect(100, 100, 500, 400);
        Set_View_Extents(0, 0, 10, 8);
        Fit_View_Scale();
    }
    void TearDown() override {
        Kks() = Construction_CS();
        Set_View_Mode(0);
        KwintTest::TearDown();
    }
    static void Activate(double x0, double y0, double degrees) {
        Construction_CS& k = Kks();
        k.active = 1, k.x0 = x0, k.y0 = y0;
        k.cos_phi = std::cos(degrees * M_PI / 180), k.sin_phi = std::sin(degrees * M_PI / 180);
        Show_Construction_CS();
    }
};

TEST_F(KwintKks, TheTwoTransformsInvertEachOther) {
    Activate(2, -1, 30);
    // The point one metre along the turned x axis is (1, 0) in the system.
    double x = 2 + std::cos(M_PI / 6), y = -1 + std::sin(M_PI / 6);
    Transform_Construction_CS(1, &x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    for (const auto& p : {std::pair{3.7, -2.25}, std::pair{0.0, 0.0}, std::pair{-12.5, 8.0}}) {
        double u = p.first, v = p.second;
        Transform_Construction_CS(1, &u, &v);
        Transform_Construction_CS(0, &u, &v);
        EXPECT_NEAR(u, p.first, 1e-12);
        EXPECT_NEAR(v, p.second, 1e-12);
    }
    // Inactive: nothing changes.
    Deactivate_Construction_CS();
    double a = 3, b = 4;
    Transform_Construction_CS(1, &a, &b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
}

TEST_F(KwintKks, AnAxisTurnedOntoAPointOrFreely) {
    Activate(1, 1, 45);
    // Point 7 straight above the origin in plane coordinates (dx 0, dy 2): the y axis points at
    // it when cos = 1 and sin = 0.
    int px, py;
    World_To_Pixel(1, 3, &px, &py);
    Plane_Double().points[0] = {px, py, 1, 3, 7};
    Plane_Double().point_count = 1;
    Turn_Construction_CS_Axis(1, px, py);
    EXPECT_NEAR(Kks().cos_phi, 1, 1e-12);
    EXPECT_NEAR(Kks().sin_phi, 0, 1e-12);
    EXPECT_STREQ(Message_Line_Text(),
                 "Konstruktionskoordinatensystem: Y-ACHSE auf Knoten \x01"
                 "7\x02 gedreht");
    // The x axis onto the same point: (0, 1).
    Turn_Construction_CS_Axis(0, px, py);
    EXPECT_NEAR(Kks().cos_phi, 0, 1e-12);
    EXPECT_NEAR(Kks().sin_phi, 1, 1e-12);
    // Freely: the unit drag vector in pixels (3, 4) / 5; for the y axis turned back.
    Plane_Double().point_count = 0;
    const int ox = Kks().ox, oy = Kks().oy;
    Turn_Construction_CS_Axis(0, ox + 30, oy + 40);
    EXPECT_NEAR(Kks().cos_phi, 0.6, 1e-12);
    EXPECT_NEAR(Kks().sin_phi, 0.8, 1e-12);
    EXPECT_STREQ(Message_Line_Text(), "Konstruktionskoordinatensystem: X-Achse frei verdreht");
    Turn_Construction_CS_Axis(1, ox + 30, oy + 40);
    EXPECT_NEAR(Kks().cos_phi, 0.8, 1e-12);
    EXPECT_NEAR(Kks().sin_phi, -0.6, 1e-12);
    // A drag of length 0 changes nothing.
    Turn_Construction_CS_Axis(0, Kks().ox, Kks().oy);
    EXPECT_NEAR(Kks().cos_phi, 0.8, 1e-12);
}

TEST_F(KwintKks, TheOriginDropsOntoAPointOrFreely) {
    Activate(1, 1, 0);
    int px, py;
    World_To_Pixel(4, 5, &px, &py);
    Plane_Double().points[0] = {px, py, 4, 5, 12};
    Plane_Double().point_count = 1;
    Drop_Construction_CS_Origin(px + 2, py - 1);
    EXPECT_EQ(Kks().x0, 4);
    EXPECT_EQ(Kks().y0, 5);
    EXPECT_STREQ(Message_Line_Text(),
                 "Konstruktionskoordinatensystem auf Knoten \x01"
                 "12\x02 verlagert");
    Plane_Double().point_count = 0;
    Drop_Construction_CS_Origin(px + 40, py);
    double x, y;
    Pixel_To_World(px + 40, py, &x, &y, 0);
    EXPECT_DOUBLE_EQ(Kks().x0, x);
    EXPECT_DOUBLE_EQ(Kks().y0, y);
    EXPECT_STREQ(Message_Line_Text(), "Konstruktionskoordinatensystem frei verschoben");
}

TEST_F(KwintKks, APressFourPixelsOffTheOriginIsNoOriginHit) {
    Activate(5, 4, 0);
    const int ox = Kks().ox, oy = Kks().oy;
    M_LEFT = 0; // the press was released already: no drag follows
    struct Case {
        int dx, dy, taken;
    } cases[] = {{3, 3, 1}, {-3, 0, 1}, {4, 0, 0}, {0, -4, 0}, {21, 0, 1}, {25, 2, 1}, {0, 23, 1}};
    for (const Case& c : cases) {
        M_XPOS = ox + c.dx, M_YPOS = oy + c.dy;
        EXPECT_EQ(Edit_Construction_CS_Interactive(), c.taken) << c.dx << " " << c.dy;
    }
    // Inactive, nothing takes a press.
    Deactivate_Construction_CS();
    M_XPOS = ox, M_YPOS = oy;
    EXPECT_EQ(Edit_Construction_CS_Interactive(), 0);
}

TEST_F(KwintKks, TheNumericEntryAddsTheRelativeValuesSwitchedOn) {
    Activate(0, 0, 0);
    Kks().relative_on[0] = 1, Kks().relative[0] = 0.5;
    Kks().relative[1] = 7; // switched off: not added
    Kks().relative_on[2] = 1, Kks().relative[2] = 30;
    Apply_Construction_CS_Entry(2, 1, 60);
    EXPECT_DOUBLE_EQ(Kks().x0, 2.5);
    EXPECT_DOUBLE_EQ(Kks().y0, 1);
    EXPECT_NEAR(Kks().cos_phi, 0, 1e-9);
    EXPECT_NEAR(Kks().sin_phi, 1, 1e-9);
}

TEST_F(KwintKks, TheSheetTakesTheSwitchAndOk) {
    Activate(2, 1, 0);
    // Centred on the 640 x 480 screen: the sheet 237 x 177 from (201, 151).
    const int x0 = 320 - 237 / 2, y0 = 240 - 177 / 2;
    Script(Click_At(x0 + 133, y0 + 56) + Click_At(x0 + 237 - 27, y0 + 177 - 22));
    Kks().relative[0] = 0.5;
    Edit_Construction_CS_Numeric();
    EXPECT_EQ(Kks().relative_on[0], 1); // code 7: the x row's switch
    EXPECT_DOUBLE_EQ(Kks().x0, 2.5);
    EXPECT_EQ(Kks().active, 1);
}

TEST_F(KwintKks, TheCommandDoesNothingInThe3DView) {
    Set_View_Mode(0);
    Clear_Message_Line();
    Toggle_Construction_CS();
    EXPECT_EQ(Is_Construction_CS_Active(), 0);
    EXPECT_STREQ(Message_Line_Text(), "");
    // In plane editing it switches on and places the symbol where the click comes.
    Set_View_Mode(2);
    Script("press 300 250\nrelease 300 250\n");
    Toggle_Construction_CS();
    EXPECT_EQ(Is_Construction_CS_Active(), 1);
    EXPECT_EQ(Kks().ox, 300);
    EXPECT_EQ(Kks().oy, 250);
    Toggle_Construction_CS();
    EXPECT_EQ(Is_Construction_CS_Active(), 0);
    EXPECT_STREQ(Message_Line_Text(), "Konstruktionskoordinatensystem deaktiviert");
}

} // namespace
