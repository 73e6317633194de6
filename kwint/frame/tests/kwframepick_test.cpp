// The picker strips of the material sheet: the segments each material offers, the source kept
// after a new material, the highlighted segment by its pixels, and a scripted pick with the
// mouse that ignores the segments a material does not offer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kwint/frame/kwframepick.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

class PickerStrips : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
        plat::Reset_Current_Object();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        GeoTest::TearDown();
    }
};

TEST_F(PickerStrips, OfferedSegmentsAndTheSourceKept) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Picker_Segment_Offered(0, 3, k), 1);
    const int offered[4][4] = {{0, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}};
    for (int kind = 0; kind < 4; ++kind)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Picker_Segment_Offered(1, kind, k), offered[kind][k]) << kind << k;
    EXPECT_EQ(Source_For_Material(1, 0), 0); // timber to steel keeps the profile
    EXPECT_EQ(Source_For_Material(0, 0), 1); // a profile of timber becomes typified
    EXPECT_EQ(Source_For_Material(2, 0), 1);
    EXPECT_EQ(Source_For_Material(3, 0), 3);
    EXPECT_EQ(Source_For_Material(3, 1), 3);
    EXPECT_EQ(Source_For_Material(3, 2), 2);
    EXPECT_EQ(Source_For_Material(0, 2), 2);
    // Segments 57 wide from 4, 63, 122, 181.
    EXPECT_EQ(Picker_Segment_At(100, 100 + 3), -1);
    EXPECT_EQ(Picker_Segment_At(100, 100 + 4), 0);
    EXPECT_EQ(Picker_Segment_At(100, 100 + 60), 0);
    EXPECT_EQ(Picker_Segment_At(100, 100 + 61), -1);
    EXPECT_EQ(Picker_Segment_At(100, 100 + 237), 3);
    EXPECT_STREQ(Picker_Caption(0, 1), "Stahl gem\x84\xE1 EC3");
    EXPECT_STREQ(Picker_Caption(1, 2), "aus Q7-WOLP importierter Querschnitt");
}

TEST_F(PickerStrips, TheCurrentSegmentHighlighted) {
    const uint32_t light = plat::Gfx_Rgb(Nearest_RGB_Color(255, 236, 150));
    const uint32_t plain = plat::Gfx_Rgb(Nearest_RGB_Color(239, 247, 231));
    for (int kind : {0, 1, 2, 3}) {
        Draw_Picker_Strip(0, 100, 100, 338, 143, kind, 1);
        for (int k = 0; k < 4; ++k) {
            // A corner inside the segment (the icons keep away from it).
            const uint32_t p = plat::Gfx_Pixel(100 + 4 + 57 * 0 + 59 * k + 3, 100 + 4);
            EXPECT_EQ(p, k == kind ? light : plain) << kind << " " << k;
        }
    }
    // The caption band under the strip in light grey.
    Show_Picker_Caption(100, 145, 1, 2);
    EXPECT_EQ(plat::Gfx_Pixel(100 + 230, 145 + 2), plat::Gfx_Rgb(Nearest_RGB_Color(222, 222, 222)));
}

TEST_F(PickerStrips, PickingWithTheMouse) {
    auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; };
    // Other material: a click on the profile segment is not taken; the mouse leaves.
    int kind = 3, source = 3;
    Script("mouse " + at(110, 120) + "press " + at(110, 120) + "release " + at(110, 120) + "mouse " + at(400, 300));
    ASSERT_EQ(Wait_For_Mouse_Event(), 1);
    EXPECT_EQ(Pick_Material_Or_Source(1, 100, 100, 338, 143, &kind, &source), 0);
    EXPECT_EQ(source, 3);
    // The material strip: timber chosen, the profile source becomes typified.
    kind = 1, source = 0;
    Script("mouse " + at(150, 120) + "mouse " + at(110, 120) + "press " + at(110, 120) + "release " + at(110, 120));
    ASSERT_EQ(Wait_For_Mouse_Event(), 1);
    EXPECT_EQ(Pick_Material_Or_Source(0, 100, 100, 338, 143, &kind, &source), 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(source, 1);
    // The source strip of steel: the imported section.
    kind = 1, source = 0;
    Script("mouse " + at(240, 120) + "press " + at(240, 120) + "release " + at(240, 120));
    ASSERT_EQ(Wait_For_Mouse_Event(), 1);
    EXPECT_EQ(Pick_Material_Or_Source(1, 100, 100, 338, 143, &kind, &source), 1);
    EXPECT_EQ(source, 2);
}

} // namespace
