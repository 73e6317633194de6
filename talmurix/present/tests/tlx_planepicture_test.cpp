// The plane window's picture: the overview of the system kept as saved pixels while nothing
// changed, the outline of what the graphic window shows, the axis tripod of the view's
// rotation, probed on the headless frame buffer at hand-computed pixels.
#include "talmurix/present/tlx_planepicture.h"

#include <gtest/gtest.h>

#include <vector>

#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

namespace {

struct Hook_Call {
    GeoGroup* group;
    int32_t mode;
    float world[4];
};
std::vector<Hook_Call> calls;

void Recording_Hook(GeoGroup* group, PlanePictureContext* c) {
    calls.push_back({group, c->mode,
                     {c->mapping->wx0, c->mapping->wy0, c->mapping->wx1, c->mapping->wy1}});
}

// A system whose members span view (0, 0)-(145, 116): one world unit to a pixel in the
// overview, whose pixel rectangle is 145 x 116 pixels wide.
struct Plane_Picture : Setup_Area {
    Screen screen;
    FEViewWorld world{1, "System"};
    TreeSelection* const keptSelection = Current_Tree_Selection;
    int x = 100, y = 100, y1 = 0;
    Plane_Picture() {
        world.addMember(new Probe(1, Box_Of(0, 0, 0, 145, 116, 0), 2));
        Viewer_Frame.systemWorld = &world;
        Current_Tree_Selection = nullptr;
        Current_Graphic_View = &view;
        Plane_Picture_Hook = Recording_Hook;
        Forget_Plane_Overview();
        calls.clear();
        y1 = y - Legend_Header_Offset();
    }
    ~Plane_Picture() {
        Forget_Plane_Overview();
        Plane_Picture_Hook = nullptr;
        Current_Graphic_View = nullptr;
        Current_Tree_Selection = keptSelection;
        Viewer_Frame.systemWorld = nullptr;
    }
    // The tripod's centre.
    int cx() const { return (2 * x + 179) / 2; }
    int cy() const { return (2 * y1 + 236) / 2; }
};

bool Near(uint32_t rgb, int px, int py) { return Count_In(rgb, px - 1, py - 1, px + 1, py + 1) > 0; }

TEST(PlanePicture, OverviewOfTheSystemAndTheWorldThroughTheMapping) {
    Plane_Picture s;
    Draw_Plane_Picture(s.x, s.y);
    // Without a tree selection the current world is the system: drawn twice, modes 0 and 3,
    // with the world rectangle of the system's box (the picture's transform is the identity).
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].mode, 0);
    EXPECT_EQ(calls[1].mode, 3);
    EXPECT_EQ(calls[0].group, &s.world);
    const float expected[4] = {0, 0, 145, 116};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(calls[0].world[k], expected[k]) << k;
    // The view shows view (0, 0)-(100, 100): its outline runs in magenta from overview pixel
    // (x + 17, y1 + 60) to (x + 117, y1 + 160); the middle of its right and bottom sides.
    const uint32_t magenta = Ink(Nearest_Color_Index(255, 0, 255));
    EXPECT_TRUE(Near(magenta, s.x + 117, s.y1 + 80));
    EXPECT_TRUE(Near(magenta, s.x + 60, s.y1 + 160));
    // Inside it: the overview's background.
    EXPECT_EQ(plat::Gfx_Pixel(s.x + 40, s.y1 + 75), Ink(Display_Setup.background));
    // Without a hook only the background: nothing is called.
    Forget_Plane_Overview();
    Plane_Picture_Hook = nullptr;
    calls.clear();
    Draw_Plane_Picture(s.x, s.y);
    EXPECT_TRUE(calls.empty());
}

TEST(PlanePicture, UnchangedRedrawPutsTheSavedPixelsBack) {
    Plane_Picture s;
    Draw_Plane_Picture(s.x, s.y);
    const int draws = Plane_Overview_Draw_Count();
    const uint32_t background = Ink(Display_Setup.background);
    // Something else painted over the overview: the redraw puts it back from the saved pixels
    // and asks the model for nothing.
    pxFgc(WHITE_CI);
    pxRect(s.x + 30, s.y1 + 65, s.x + 50, s.y1 + 85);
    ASSERT_NE(plat::Gfx_Pixel(s.x + 40, s.y1 + 75), background);
    calls.clear();
    Draw_Plane_Picture(s.x, s.y);
    EXPECT_EQ(plat::Gfx_Pixel(s.x + 40, s.y1 + 75), background);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Plane_Overview_Draw_Count(), draws);
    // What makes it draw anew: another selection stamp, a rotated view (another model
    // transform), the window moved.
    struct Case {
        const char* what;
        void (*change)(Plane_Picture&);
    } const cases[] = {
        {"selection", [](Plane_Picture& p) {
             static TreeSelection t{nullptr, &p.world, nullptr, 0, 5};
             Current_Tree_Selection = &t;
         }},
        {"rotation", [](Plane_Picture& p) { p.view.picture->modelTransform.r01 = 0.5f; }},
        {"moved", [](Plane_Picture& p) { p.x += 10; }},
    };
    for (const Case& c : cases) {
        c.change(s);
        calls.clear();
        const int before = Plane_Overview_Draw_Count();
        Draw_Plane_Picture(s.x, s.y);
        EXPECT_EQ(Plane_Overview_Draw_Count(), before + 1) << c.what;
        EXPECT_FALSE(calls.empty()) << c.what;
    }
}

TEST(PlanePicture, WithoutAWorldOnlyTheSystem) {
    Plane_Picture s;
    GeoGroup system;
    system.addMember(new Probe(1, Box_Of(0, 0, 0, 10, 10, 0), 2));
    Draw_Plane_Overview(10, 10, 100, 100, &system, nullptr, -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 0);
    system.deleteMembers();
}

// The tripod of the identity rotation: x to the right, y downwards on the screen (the mapping
// does not flip y) or upwards (it does), z towards the viewer, so the y axis is drawn last;
// each axis a thin line in its colour over a white one three pixels wide, the labels 1.5 units
// out.
TEST(PlanePicture, AxisTripodAtHandComputedPixels) {
    struct Case {
        int32_t mappingFlags;
        int ySign;
    } const cases[] = {{Mapping_Free_Aspect, 1}, {Mapping_Free_Aspect | Mapping_Flip_Y, -1}};
    for (const Case& c : cases) {
        Plane_Picture s;
        s.system.rotation = Quaternion{1, 0, 0, 0};
        s.view.picture->mapping.flags = c.mappingFlags;
        Draw_Plane_Picture(s.x, s.y);
        const int cx = s.cx(), cy = s.cy();
        // x end at 189 + trunc(1.15 * 31) = 224; y end 35 pixels away.
        EXPECT_EQ(plat::Gfx_Pixel(cx + 20, cy), Ink(RED_CI)) << c.ySign;
        EXPECT_EQ(plat::Gfx_Pixel(cx + 20, cy - 1), Ink(WHITE_CI)) << c.ySign;
        EXPECT_EQ(plat::Gfx_Pixel(cx + 20, cy + 1), Ink(WHITE_CI)) << c.ySign;
        EXPECT_NE(plat::Gfx_Pixel(cx + 40, cy), Ink(RED_CI)) << c.ySign;
        EXPECT_EQ(plat::Gfx_Pixel(cx, cy + c.ySign * 20), Ink(GREEN_CI)) << c.ySign;
        EXPECT_EQ(plat::Gfx_Pixel(cx - 1, cy + c.ySign * 20), Ink(WHITE_CI)) << c.ySign;
        EXPECT_EQ(plat::Gfx_Pixel(cx, cy - c.ySign * 20), Ink(Display_Setup.background))
            << c.ySign;
        // z points at the viewer: its label lies on the origin, over the origin's dot.
        EXPECT_GT(Count_In(Ink(BLUE_CI), cx - 4, cy - 6, cx + 4, cy + 6), 0) << c.ySign;
        // The x label at 189 + trunc(1.5 * 31) = 235.
        EXPECT_GT(Count_In(Ink(RED_CI), cx + 42, cy - 7, cx + 52, cy + 7), 0) << c.ySign;
    }
}

TEST(PlanePicture, LowerCaseLabelsWithTheViewFlag) {
    int pixels[2];
    for (int lower = 0; lower < 2; ++lower) {
        Plane_Picture s;
        s.system.rotation = Quaternion{1, 0, 0, 0};
        s.view.viewFlags = lower ? View_Keep_Centre : 0;
        Draw_Plane_Picture(s.x, s.y);
        pixels[lower] = Count_In(Ink(RED_CI), s.cx() + 42, s.cy() - 7, s.cx() + 52, s.cy() + 7);
    }
    // "x" is smaller than "X".
    EXPECT_LT(pixels[1], pixels[0]);
    EXPECT_GT(pixels[1], 0);
}

TEST(PlanePicture, TextAndOverviewMembers) {
    char buffer[200];
    std::string name(300, 'a');
    struct Case {
        const char* name;
        std::string text;
    } const cases[] = {{"Decke", "Ebene: Decke"}, {nullptr, "Ebene: "},
                       {name.c_str(), "Ebene: " + std::string(199 - 7, 'a')}};
    for (const Case& c : cases) {
        Format_Plane_Text(buffer, c.name);
        EXPECT_EQ(std::string(buffer), c.text);
    }
    GeoGroup group;
    Probe leaf(1, Box_Of(0, 0, 0, 1, 1, 0), 2);
    Point3D point(0, 0, 0);
    EXPECT_TRUE(Is_Overview_Member(&leaf));
    EXPECT_FALSE(Is_Overview_Member(&group));
    EXPECT_FALSE(Is_Overview_Member(&point));
    EXPECT_FALSE(Is_Overview_Member(nullptr));
}

}  // namespace
