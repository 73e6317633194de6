// The icon mask: its layers by the model's depth, the scale and centre, the pixels and rows, the
// digital lines of outline and depth segments, the file's blocks and words, and the job of the
// save with the user's view kept.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/tests/icon_mask_probe.h"
#include "kwint/app/tests/kwint_fixture.h"

namespace {

// The words of a block as the file writes them: "%x " each.
std::string Words(const std::string& first, int count_zero) {
    std::string s = first;
    for (int k = 0; k < count_zero; ++k)
        s += "0 ";
    return s;
}

class KwintIconMask : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Application(4);
    }
};

// A flat model has the front layer only; the extra layers come with the depth range measured in
// the diagonal (0.2, 0.4, 0.6 of it). The blocks follow the layers, 2 before 6, 9 and 0.
TEST_F(KwintIconMask, LayersByTheDepthRangeAndTheirBlocks) {
    const double d = std::sqrt(56.0 * 56.0 * 2); // the diagonal of a 56 x 56 model
    const struct {
        double range;
        int count;
        const char* heads;
    } cases[] = {{0, 1, "1\n|\n0\n"},
                 {0.19 * d, 1, "1\n|\n0\n"},
                 {0.21 * d, 2, "1\n|\n9\n|\n0\n"},
                 {0.41 * d, 3, "1\n|\n6\n|\n9\n|\n0\n"},
                 {0.61 * d, 4, "1\n|2\n|\n6\n|\n9\n|\n0\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        Init_Icon_Mask(0, 56, 0, 56, 10, 10 + c.range);
        EXPECT_EQ(Icon_Mask_Layer_Count(), c.count);
        Write_Icon_Mask("QUADRAT");
        EXPECT_EQ(Icon_Mask_Layer(Mask_Front), nullptr); // freed
        const std::string text = Read_Text(dir + "/QUAD.MSK");
        // The heads with the words of each block between them.
        std::string want;
        for (const char* p = c.heads; *p; ++p)
            want += *p == '|' ? Words("", Mask_Words) : std::string(1, *p);
        want += Words("", Mask_Words);
        EXPECT_EQ(text, want);
    }
}

// 10 m x 5 m fill 56 pixels of the width: 5.6 pixels per metre, the centre on pixel (32, 32),
// row 64 - 32.
TEST_F(KwintIconMask, ScaleAndCentre) {
    Init_Icon_Mask(0, 10, 0, 5, 0, 0);
    EXPECT_DOUBLE_EQ(Icon_Mask_Scale(), 5.6);
    Draw_Mask_Depth_Line(5, 2.5, 5, 2.5, 0);
    EXPECT_TRUE(Mask_Pixel(Mask_Front, 32, 32));
    EXPECT_EQ(Mask_Pixels(Mask_Front), 1);
    // The corners: (0, 0) on pixel (4, 18), (10, 5) on (60, 46), rows 46 and 18.
    Draw_Mask_Depth_Line(0, 0, 0, 0, 0);
    Draw_Mask_Depth_Line(10, 5, 10, 5, 0);
    EXPECT_TRUE(Mask_Pixel(Mask_Front, 4, 64 - 18));
    EXPECT_TRUE(Mask_Pixel(Mask_Front, 60, 64 - 46));
    // A model of no extent keeps a finite scale.
    Init_Icon_Mask(3, 3, 1, 1, 0, 0);
    EXPECT_DOUBLE_EQ(Icon_Mask_Scale(), 56000.0);
}

// The leftmost pixel is the highest bit of its word, written "80 " after the byte swap; pixel 8
// is written "8000 ". py = 0 lies below the icon (row 64), py = 64 is row 0; x outside 0 .. 63 is
// dropped.
TEST_F(KwintIconMask, PixelsRowsAndTheWrittenWords) {
    Init_Icon_Mask(0, 56, 0, 56, 0, 0);
    Set_Mask_Pixel(0, 64, Mask_Outline);
    Set_Mask_Pixel(8, 63, Mask_Outline);
    Set_Mask_Pixel(5, 0, Mask_Outline);
    Set_Mask_Pixel(64, 10, Mask_Outline);
    Set_Mask_Pixel(-1, 10, Mask_Outline);
    Set_Mask_Pixel(5, 65, Mask_Outline);
    Set_Mask_Pixel(5, 10, Mask_Depth_1); // a layer that is not there
    EXPECT_EQ(Mask_Pixels(Mask_Outline), 2);
    EXPECT_TRUE(Mask_Pixel(Mask_Outline, 0, 0));
    EXPECT_TRUE(Mask_Pixel(Mask_Outline, 8, 1));
    Write_Icon_Mask("QUAD");
    const std::string text = Read_Text(dir + "/QUAD.MSK");
    const std::string want = "1\n80 0 0 0 8000 " + Words("", Mask_Words - 5) + "\n0\n" +
                             Words("", Mask_Words);
    EXPECT_EQ(text, want);
}

// A horizontal segment from px 10 to 15: the outline leaves out its last pixel, the depth
// segment sets all; a diagonal one steps in both.
TEST_F(KwintIconMask, OutlineAndDepthSegments) {
    Init_Icon_Mask(0, 56, 0, 56, 0, 0); // scale 1, px = x + 4, py = y + 4
    Draw_Mask_Outline_Line(6, 20, 11, 20);
    Draw_Mask_Depth_Line(6, 30, 11, 30, 0);
    for (int x = 8; x <= 17; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Mask_Pixel(Mask_Outline, x, 64 - 24), x >= 10 && x <= 14);
        EXPECT_EQ(Mask_Pixel(Mask_Front, x, 64 - 34), x >= 10 && x <= 15);
    }
    Draw_Mask_Depth_Line(0, 0, 3, 3, 0); // px 4 .. 7 on the diagonal
    for (int k = 0; k <= 3; ++k)
        EXPECT_TRUE(Mask_Pixel(Mask_Front, 4 + k, 64 - (4 + k)));
    EXPECT_EQ(Mask_Pixels(Mask_Front), 6 + 4);
}

// A segment goes into the layer of its depth behind the front: beyond 0.1, 0.25 and 0.45 of the
// diagonal into 9, 6 and 2; with fewer layers the deepest there is.
TEST_F(KwintIconMask, DepthSegmentsChooseTheirLayer) {
    const double d = std::sqrt(56.0 * 56.0 * 2);
    const struct {
        double range, behind;
        int layer;
    } cases[] = {{0.7 * d, 0.05 * d, Mask_Front},  {0.7 * d, 0.2 * d, Mask_Depth_1},
                 {0.7 * d, 0.3 * d, Mask_Depth_2}, {0.7 * d, 0.5 * d, Mask_Back},
                 {0.3 * d, 0.5 * d, Mask_Depth_1}, {0.1 * d, 0.09 * d, Mask_Front}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind / d);
        Init_Icon_Mask(0, 56, 0, 56, 0, c.range);
        Draw_Mask_Depth_Line(20, 20, 20, 20, c.range - c.behind);
        EXPECT_TRUE(Mask_Pixel(c.layer, 24, 40));
        EXPECT_EQ(Mask_Pixels(Mask_Front) + Mask_Pixels(Mask_Depth_1) + Mask_Pixels(Mask_Depth_2) +
                      Mask_Pixels(Mask_Back),
                  1);
    }
    // After the file the layers are gone: later segments are dropped.
    Write_Icon_Mask("QUAD");
    Draw_Mask_Depth_Line(20, 20, 20, 20, 0);
    EXPECT_EQ(Icon_Mask_Layer(Mask_Front), nullptr);
}

// The save's job: the standard view, the plot drawing of the lines and area items queued, the
// file; the user's camera afterwards as before. A file that cannot be written leaves none.
TEST_F(KwintIconMask, TheSavesJobKeepsTheUsersView) {
    const double extent[6] = {0, 10, 0, 5, 0, 0};
    for (int k = 0; k < 6; ++k)
        Services().extent[k] = extent[k];
    Camera().E[0] = 3, Camera().E[1] = 4, Camera().E[2] = 5;
    Draw_Icon_Mask("QUAD");
    EXPECT_TRUE(Service_Called("Queue_Draw_Lines(1)"));
    EXPECT_TRUE(Service_Called("Queue_Draw_Area_Items(null)"));
    EXPECT_EQ(Plot_Target(), Plot_Icon);
    EXPECT_DOUBLE_EQ(Icon_Mask_Scale(), 5.6);
    EXPECT_EQ(Camera().E[0], 3);
    EXPECT_EQ(Camera().E[1], 4);
    EXPECT_EQ(Camera().E[2], 5);
    EXPECT_EQ(Read_Text(dir + "/QUAD.MSK").rfind("1\n0 0 ", 0), 0u);
    std::filesystem::remove(dir + "/QUAD.MSK");
    std::filesystem::create_directory(dir + "/QUAD.MSK");
    Draw_Icon_Mask("QUAD");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/QUAD.MSK"));
    // A full disk leaves no mask cut short.
    std::filesystem::remove(dir + "/QUAD.MSK");
    std::filesystem::create_symlink("/dev/full", dir + "/QUAD.MSK");
    Draw_Icon_Mask("QUAD");
    EXPECT_FALSE(std::filesystem::is_symlink(dir + "/QUAD.MSK"));
    // The rotational shell draws its own icon: nothing here.
    std::filesystem::remove(dir + "/QUAD.MSK");
    Application(121);
    Service_Calls().clear();
    Draw_Icon_Mask("QUAD");
    EXPECT_FALSE(Service_Called("Queue_Draw_Lines(1)"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/QUAD.MSK"));
}

} // namespace
