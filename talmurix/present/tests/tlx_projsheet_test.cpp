#include "talmurix/present/tlx_projsheet.h"

#include <gtest/gtest.h>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"

namespace {

const int16_t Greys[5] = {1, 2, 3, 4, 5};
const int32_t Kinds[3] = {1, 3, 4}; // "Isometrie", "XZ-Projektion", "YZ-Projektion"

class ProjectionSheet : public SheetTest {
  protected:
    SystemColours colours{};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, Greys, 3};
    SystemProps system{
        "System", "Systembeschreibung", &colours, &light, &grey, 1, 0x60840423, 1, 0, 3, 3, Kinds,
        0x800000};
    int layout = 0;
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    void SetUp() override {
        SheetTest::SetUp();
        Place(129, 170);
    }
    std::string Kind(int row) { return Click(117, 47) + Click(117, 38 + 28 + 13 * row); }
    std::string Azimuth(const std::string& t) { return Click(199, 127) + Script_Type(t); }
    std::string Inclination(const std::string& t) { return Click(199, 101) + Script_Type(t); }
    std::string Ok() { return Click(230, 321); }
    std::string Cancel() { return Click(18, 321); }
};

TEST_F(ProjectionSheet, AnglesAreNormalisedAndCancelChangesNothing) {
    Script(Azimuth("-10") + Inclination("100") + Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_FLOAT_EQ(system.azimuth, 350);
    EXPECT_FLOAT_EQ(system.inclination, 90);
    const uint32_t stamp = system.stamp;
    Script(Azimuth("45") + Kind(1) + Cancel());
    EXPECT_EQ(Projection_Sheet_Of(&view), 0);
    EXPECT_FLOAT_EQ(system.azimuth, 350);
    EXPECT_EQ(system.projection, 1);
    EXPECT_EQ(system.stamp, stamp);
    // The cursor starts on the cancel button.
    Script("");
    EXPECT_EQ(Projection_Sheet_Of(&view), 0);
    EXPECT_NEAR(M_XPOS, x + 19, 3);
    EXPECT_NEAR(M_YPOS, y + 322, 3);
}

TEST_F(ProjectionSheet, AnotherKindAndBackRestoresTheAngles) {
    system.azimuth = 30, system.inclination = 20;
    Script(Azimuth("60") + Kind(1) + Kind(0) + Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_EQ(system.projection, 1);
    EXPECT_FLOAT_EQ(system.azimuth, 60);
    EXPECT_FLOAT_EQ(system.inclination, 20);
    // OK on another kind keeps the isometric angles.
    Script(Kind(2) + Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_EQ(system.projection, 4);
    EXPECT_FLOAT_EQ(system.azimuth, 60);
    EXPECT_FLOAT_EQ(system.inclination, 20);
}

TEST_F(ProjectionSheet, OpenedOnAnotherKindKeepsTheAngles) {
    // Opened on "XZ-Projektion": OK, and later "Isometrie", keep 30 and 20 (not 0).
    system.projection = 3;
    system.azimuth = 30, system.inclination = 20;
    Script(Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_FLOAT_EQ(system.azimuth, 30);
    EXPECT_FLOAT_EQ(system.inclination, 20);
    Script(Kind(0) + Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_EQ(system.projection, 1);
    EXPECT_FLOAT_EQ(system.azimuth, 30);
    EXPECT_FLOAT_EQ(system.inclination, 20);
}

TEST_F(ProjectionSheet, AKindOutsideTheListIsKept) {
    // Kind 2 has no entry: no entry is chosen, and OK keeps the kind.
    system.projection = 2;
    Script(Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_EQ(system.projection, 2);
}

TEST_F(ProjectionSheet, AHeldArrowStepsEverySeventyTicks) {
    system.azimuth = 100, system.inclination = 20;
    // Held for 200 ms: steps at 0, 70 and 140 ms; the step is -10 without a flipped mapping.
    Script("press " + std::to_string(x + 70) + " " + std::to_string(y + 212) +
           "\nsleep 200\nrelease " + std::to_string(x + 70) + " " + std::to_string(y + 212) + "\n" +
           Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_LE(system.azimuth, 100 - 2 * 10);
    EXPECT_GE(system.azimuth, 100 - 4 * 10);
    // A short click steps once.
    system.azimuth = 100;
    Script(Click(70, 212) + Ok());
    EXPECT_EQ(Projection_Sheet_Of(&view), 1);
    EXPECT_FLOAT_EQ(system.azimuth, 90);
}

TEST_F(ProjectionSheet, PreviewOfAFlatModel) {
    auto* picture = new PictureLayer(0, 0);
    picture->minimum.position = {0, 0, 0};
    picture->maximum.position = {10, 4, 0};
    view.picture = picture;
    float box[3];
    Projection_Preview_Box(&view, box);
    EXPECT_FLOAT_EQ(box[0], 1);
    EXPECT_FLOAT_EQ(box[1], 0.4f);
    EXPECT_FLOAT_EQ(box[2], 0.15f);
    const int rect[4] = {100, 100, 205, 204};
    pxFgc(BLACK_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Projection_Preview_Rotation(&view, rect, 1, 30, 20, 0);
    Png_Probe png(Png("preview"));
    ASSERT_TRUE(png.Ok());
    auto count = [&](int colour) {
        return png.Count(plat::Gfx_Rgb(colour), rect[0], rect[1], rect[2], rect[3]);
    };
    EXPECT_GT(count(RED_CI), 10);
    EXPECT_GT(count(GREEN_CI), 10);
    EXPECT_GT(count(BLUE_CI), 10);
    EXPECT_GT(count(MGREY_CI), 20);
    EXPECT_EQ(png.Count(plat::Gfx_Rgb(RED_CI), 0, 0, rect[0] - 1, NPIXEL_Y - 1), 0); // clipped
    // A box of 10 x 6 x 3 seen from above at an angle: the three edges at its farthest corner
    // are left out.
    picture->maximum.position = {10, 6, 3};
    picture->mapping.flags = Mapping_Flip_Y; // the screen's y runs down: world y up
    Projection_Preview_Box(&view, box);
    pxFgc(BLACK_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Projection_Preview_Rotation(&view, rect, 1, 35, 25, 0);
    Png_Probe cube(Png("cube"));
    ASSERT_TRUE(cube.Ok());
    Quaternion q;
    View_Projection_Rotation(q, 1, 35, 25, 0);
    const double s = 0.25 * 104, cx = 152.5, cy = 152;
    int pxs[8], pys[8], far = 0;
    double depth[8];
    for (int i = 0; i < 8; ++i) {
        Vec3 p = {i & 1 ? box[0] : -box[0], i & 2 ? box[1] : -box[1], i & 4 ? box[2] : -box[2]};
        Quat_Rotate_Point(q, p);
        depth[i] = s * p.z; // with the flipped mapping y scales by -s and z by s
        pxs[i] = int(cx + s * p.x);
        pys[i] = int(cy - s * p.y);
        if (depth[i] < depth[far]) far = i;
    }
    // The middle of each edge: grey for the nine drawn ones (unless an axis lies over it),
    // none for the three at the farthest corner.
    int drawn = 0, hidden = 0;
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4}) {
            if (i & bit) continue;
            const int mx = (pxs[i] + pxs[i | bit]) / 2, my = (pys[i] + pys[i | bit]) / 2;
            const int grey = cube.Count(plat::Gfx_Rgb(MGREY_CI), mx - 1, my - 1, mx + 1, my + 1);
            if (i == far || (i | bit) == far)
                hidden += grey;
            else
                drawn += grey > 0;
        }
    EXPECT_EQ(hidden, 0);
    EXPECT_GE(drawn, 7);
}

} // namespace
