// The graphic window: drags, wheel zoom and scroll area on a box model, the rotation steps,
// the status-line texts, the pick mode and the current groups.
#include "talmurix/app/tlx_graphwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/app/tlx_toolbar.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/present/tlx_axes.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/present/tlx_picture.h"
#include "vemowin/gfx.h"
#include "vemowin/lineal.h"


TEST_F(GraphicWindowTest, WheelStepsZoomAboutTheMouse) {
    struct { int n; float factor; } cases[] = {
        {-1, 1.1f}, {1, 0.9090909f}, {2, 0.4545455f}, {-2, 2.2f},
    };
    const PixelRect& V = Screen_Layout.View_Area;
    const int mx = V.x0 + 100, my = V.y0 + 70;
    for (auto& c : cases) {
        view->setWorldRect(0, 0, 100, 40);
        float before[4], after[4];
        World(before);
        const Vec2 w = view->pixelToWorld(mx, my);
        float x0, y0, x1, y1;
        view->getWorldRect(&x0, &y0, &x1, &y1);
        float ox = (x0 + x1) * 0.5f - w.x, oy = (y0 + y1) * 0.5f - w.y;
        Wheel_Zoom_Step(view, c.n, w.x, w.y, &ox, &oy);
        World(after);
        EXPECT_NEAR((after[2] - after[0]) / (before[2] - before[0]), c.factor, 1e-5) << c.n;
        EXPECT_NEAR((after[3] - after[1]) / (before[3] - before[1]), c.factor, 1e-5) << c.n;
        // The world point under the mouse stays where it was.
        const float cx = 0.5f * (after[0] + after[2]), cy = 0.5f * (after[1] + after[3]);
        EXPECT_NEAR(cx - w.x, ((x0 + x1) * 0.5f - w.x) * c.factor, 1e-4) << c.n;
        EXPECT_NEAR(cy - w.y, ((y0 + y1) * 0.5f - w.y) * c.factor, 1e-4) << c.n;
    }
    EXPECT_FLOAT_EQ(Wheel_Zoom_Factor(-1), 1.1f);
    EXPECT_FLOAT_EQ(Wheel_Zoom_Factor(2), 0.9090909f / 2);
}

TEST_F(GraphicWindowTest, ScriptedWheelZoomsTheWindow) {
    const PixelRect& V = Screen_Layout.View_Area;
    const int mx = (V.x0 + V.x1) / 2 + 50, my = (V.y0 + V.y1) / 2;
    Script("mouse " + std::to_string(mx) + " " + std::to_string(my) + "\nwheel -1\n");
    float before[4], after[4];
    Build_Graphic_Window_Sheet();
    Close_Graphic_Window_Sheet();
    view->ensureScene();
    World(before);
    const Vec2 w = view->pixelToWorld(mx, my);
    Run_Graphic_Window();
    World(after);
    EXPECT_NEAR((after[2] - after[0]) / (before[2] - before[0]), 1.1, 1e-4);
    const Vec2 still = view->pixelToWorld(mx, my);
    EXPECT_NEAR(still.x, w.x, 0.2);  // one pixel of the enlarged window
    EXPECT_NEAR(still.y, w.y, 0.2);
    EXPECT_EQ(Viewer_Frame.currentLayer, nullptr);  // the script ended the run
}

TEST_F(GraphicWindowTest, TurningKeepsTheElevationAndWrapsTheAzimuth) {
    struct { float a, e, da, de, a1, e1; } cases[] = {
        {30, 80, 0, 15, 30, 90},   {30, -80, 0, -15, 30, -90}, {350, 0, 20, 0, 10, 0},
        {10, 0, -20, 0, 350, 0},   {0, 0, 720, 0, 0, 0},       {0, 0, -360, 0, 0, 0},
    };
    for (auto& c : cases) {
        float a = c.a, e = c.e;
        Turn_View_Angles(&a, &e, c.da, c.de);
        EXPECT_FLOAT_EQ(a, c.a1) << c.a << " " << c.da;
        EXPECT_FLOAT_EQ(e, c.e1) << c.e << " " << c.de;
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

TEST_F(GraphicWindowTest, RotateDragStepsQuarterDegreesPerPixel) {
    SystemProps& s = display.system;
    int32_t& flags = view->picture->mapping.flags;
    flags &= ~(Mapping_Flip_X | Mapping_Flip_Y);
    s.azimuth = 30, s.inclination = 20;
    Rotate_View_Step(view, 100, 100, 80, 140);  // 20 left, 40 down
    EXPECT_FLOAT_EQ(s.azimuth, 35);
    EXPECT_FLOAT_EQ(s.inclination, 30);
    // Mirrored x negates the azimuth step, mirrored y the elevation step.
    flags |= Mapping_Flip_X;
    Rotate_View_Step(view, 100, 100, 80, 100);
    EXPECT_FLOAT_EQ(s.azimuth, 30);
    flags = Mapping_Flip_Y;
    Rotate_View_Step(view, 100, 100, 100, 140);
    EXPECT_FLOAT_EQ(s.inclination, 20);
    // Dragged on past the top.
    flags = 0;
    for (int i = 0; i < 10; ++i) Rotate_View_Step(view, 0, 0, 0, 100);
    EXPECT_FLOAT_EQ(s.inclination, 90);
}

TEST_F(GraphicWindowTest, ScriptedRotateDrag) {
    SystemProps& s = display.system;
    s.azimuth = 350, s.inclination = 80;
    // Upward on the screen raises the elevation when the mapping mirrors y.
    const bool mirrored = view->picture->mapping.flags & Mapping_Flip_Y;
    const int y1 = mirrored ? 100 : 500;
    // Ctrl held: 4 pixels do nothing, then 200 pixels and 60 to the left.
    Script("mods 2\nmouse 400 300\npress 400 300\nmouse 404 303\nmouse 340 " +
           std::to_string(y1) + "\nrelease 340 " + std::to_string(y1) + "\n");
    Run_Graphic_Window();
    EXPECT_FLOAT_EQ(s.inclination, 90);
    EXPECT_FLOAT_EQ(s.azimuth, 5);  // 350 + 60 * 0.25 wraps to 5
}

TEST_F(GraphicWindowTest, ShiftDragPansByFivePixelsOrMore) {
    Script("mods 1\nmouse 400 300\npress 400 300\nmouse 404 303\nrelease 404 303\n");
    float before[4], after[4];
    World(before);
    Run_Graphic_Window();
    World(after);
    EXPECT_FLOAT_EQ(after[0], before[0]);  // 4 pixels leave the scroll position

    Viewer_Frame.currentLayer = &layer;
    // The picture fits the view: the area scrolls within its margin of 100 pixels.
    Script("mods 1\nmouse 400 300\npress 400 300\nmouse 420 300\nrelease 420 300\n");
    World(before);
    const float step = view->pixelToWorld(420, 300).x - view->pixelToWorld(400, 300).x;
    Run_Graphic_Window();
    World(after);
    // Dragged right by 20 pixels: the world window moves by 20 pixels' worth to the left.
    EXPECT_NEAR(after[0] - before[0], -step, std::fabs(step) * 0.05);
    EXPECT_NEAR(after[2] - before[2], -step, std::fabs(step) * 0.05);
}

TEST(StatusLine, LayerAndGroupTexts) {
    FEViewLayer orphan;
    orphan.FEViewPartDesc::number = 3;
    Show_Layer_Status_Line(&orphan);
    EXPECT_STREQ(Status_Field_Text(2), "???? 3");
    FEViewLayerList list(1, "TALMURIX", "Liste", "/tmp/", "TALMURIX", 300, 200, nullptr,
                         nullptr);
    auto* nameless = new FEViewLayerType(&list, 2, "");
    list.addMember(nameless);
    auto* layer = new FEViewLayer();
    layer->FEViewPartDesc::number = 3;
    nameless->addMember(layer);
    layer->setOwner(nameless);
    Show_Layer_Status_Line(layer);
    EXPECT_STREQ(Status_Field_Text(2), " 3");
    layer->FEViewPartDesc::number = 0;
    Show_Layer_Status_Line(layer);
    EXPECT_STREQ(Status_Field_Text(2), "");
    EXPECT_STREQ(Status_Field_Text(3), "");
    Show_Layer_Status_Line(nullptr);
    EXPECT_STREQ(Status_Field_Text(2), "");
    FEViewPart group(4, "Decke");
    Viewer_Frame.currentLayer = nullptr;
    Show_Group_Status_Line(&group);
    EXPECT_STREQ(Status_Field_Text(0), "Decke");
    Show_Group_Status_Line(nullptr);  // the status group stays
    EXPECT_STREQ(Status_Field_Text(0), "Decke");
    Reset_Status_Group();  // the group ends with this test
    Show_Group_Status_Line(nullptr);
    EXPECT_STREQ(Status_Field_Text(0), "");
}

// The frame's reset deletes the system world with the group the status line names: the status
// line forgets it and shows no group afterwards (before, it read the deleted group).
TEST(StatusLine, TheFramesResetForgetsTheSystemWorld) {
    Viewer_Frame.systemWorld = new FEViewWorld(1, "System");
    auto* ceiling = new FEViewPart(4, "Decke");  // the world owns it
    Viewer_Frame.systemWorld->addMember(ceiling);
    Show_Group_Status_Line(ceiling);
    EXPECT_STREQ(Status_Field_Text(0), "Decke");
    Reset_Viewer_Frame();
    Show_Group_Status_Line(nullptr);
    EXPECT_STREQ(Status_Field_Text(0), "");
    EXPECT_STREQ(Status_Field_Text(1), "");
}

TEST(PickMode, ToggleStatesAndTheViewValue) {
    View_System display;
    int layout = 0;
    ViewProps view{&display.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    Current_Graphic_View = &view;
    Set_Pick_Mode_Kind(1, 1, 3);
    struct { int mode, state, flag, toggle, value; } cases[] = {
        {1, 1, 1, 1, 1}, {0, 2, 0, 0, 3}, {1, 0, 1, -1, 1}, {0, 5, 0, -1, 3},
    };
    for (auto& c : cases) {
        Set_Object_Pick_Mode(c.mode, c.state);
        EXPECT_EQ(Pick_Flag(), c.flag);
        EXPECT_EQ(Pick_Toggle_State(), c.toggle);
        EXPECT_EQ(view.gridMode, c.value);
    }
    Current_Graphic_View = nullptr;
}

TEST(CurrentGroups, WithoutTreeSelectionTheSystemWorld) {
    FEViewWorld world(1, "System");
    TreeSelection* const left = Current_Tree_Selection;  // another test's selection may be current
    Current_Tree_Selection = nullptr;
    Viewer_Frame.systemWorld = &world;
    EXPECT_EQ(Get_Current_World(), &world);
    Viewer_Frame.systemWorld = nullptr;
    Current_Tree_Selection = left;
    int called = 0;
    static int* counter;
    counter = &called;
    Notify_Group_Changed(&world);  // no hook: nothing
    Group_Changed_Hook = [](Geometric*) { ++*counter; };
    Notify_Group_Changed(&world);
    EXPECT_EQ(called, 1);
    Group_Changed_Hook = nullptr;
    EXPECT_EQ(Call_Group_Callback(&world, nullptr, nullptr), nullptr);
}

namespace {
int Picks = 0, Pick_X = -1, Pick_Y = -1;
void Record_Pick(int x, int y) {
    ++Picks;
    Pick_X = x;
    Pick_Y = y;
}
}  // namespace

// A double click goes to the model's pick hook with its pixel; a single click does not.
TEST_F(GraphicWindowTest, ADoubleClickGoesToThePickHookOnce) {
    void (*saved)(int, int) = Pick_Hook;
    Pick_Hook = Record_Pick;
    Picks = 0;
    Script("mouse 400 300\npress 400 300\nrelease 400 300\ndpress 400 300\nrelease 400 300\n");
    Run_Graphic_Window();
    EXPECT_EQ(Picks, 1);
    EXPECT_EQ(Pick_X, 400);
    EXPECT_EQ(Pick_Y, 300);
    Pick_Hook = saved;
}

namespace {
int sheet_calls = 0;
int Count_Sheet(ViewProps*) { return ++sheet_calls; }
std::string Click_On(int x, int y) {
    const std::string p = std::to_string(x) + " " + std::to_string(y);
    return "mouse " + p + "\npress " + p + "\nrelease " + p + "\n";
}
}  // namespace

// Tool-bar button 1 opens the current view's properties through the view's sheet callback,
// once per click; without a view nothing opens.
TEST_F(GraphicWindowTest, ToolBarButtonOneOpensTheViewsProperties) {
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    view->systemSheetCallback = Count_Sheet;
    const struct {
        bool withView;
        int clicks, calls;
    } cases[] = {{true, 1, 1}, {true, 2, 2}, {false, 1, 0}};
    for (const auto& c : cases) {
        sheet_calls = 0;
        Current_Graphic_View = c.withView ? view : nullptr;
        Viewer_Frame.currentLayer = &layer;
        std::string script;
        for (int k = 0; k < c.clicks; ++k) script += Click_On(o.x + 16, o.y + 2 + 16);
        Script(script);
        Run_Graphic_Window();
        EXPECT_EQ(sheet_calls, c.calls) << c.withView << " " << c.clicks;
    }
    Current_Graphic_View = view;
}

// The quick redraw of the turning view draws the axes symbol over the picture when asked
// (its filled face in the sunny colour), and leaves it out otherwise.
TEST_F(GraphicWindowTest, TheQuickRedrawDrawsTheOverlayWhenAsked) {
    Setup_Display();
    view->viewFlags |= View_Axes_Symbol;
    int points[13][2];
    const char* labels[2];
    ASSERT_TRUE(Axes_Symbol_Points(view, points, labels));
    int x0 = points[0][0], y0 = points[0][1], x1 = x0, y1 = y0;
    for (const auto& p : points) {
        x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
        y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
    }
    int r, g, b;
    pxQCR(MENUE_SUN_CI, &r, &g, &b);
    const uint32_t sunny = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    for (const bool overlay : {false, true, false}) {
        Quick_Redraw_View(view, overlay);
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) count += plat::Gfx_Pixel(x, y) == sunny;
        if (overlay) {
            EXPECT_GT(count, 10);
        } else {
            EXPECT_EQ(count, 0);
        }
    }
}

// Switching picking off takes the mark off the object picked last.
TEST_F(GraphicWindowTest, PickingOffClearsTheMarkedObject) {
    GeoGroup picked;
    Set_Object_Pick_Mode(1, 1);
    Picture_Set_Marked_Object(view->picture, &picked);
    ASSERT_EQ(view->picture->markedObject, &picked);
    Set_Object_Pick_Mode(0, 1);
    EXPECT_EQ(view->picture->markedObject, nullptr);
}

// The window-kind symbol list of the top bar: a press on its 54 x 34 cell at the symbol-list
// origin opens the three kinds below it (34 pixels apart); a choice of another kind ends the
// window with that kind, the graphic keeps it running until the script ends.
TEST_F(GraphicWindowTest, TheWindowKindListEndsTheWindowWithTheChosenKind) {
    const PixelPoint& p = Screen_Layout.Symbol_List_Origin;
    const struct {
        int row;
        int32_t kind;
        bool layerLeft;  // the script's end ended the run
    } cases[] = {
        {2, Window_Table, true}, {1, Window_Line_Graphic, true}, {0, Window_Graphic, false}};
    for (const auto& c : cases) {
        Viewer_Frame.windowKind = Window_Graphic;
        Viewer_Frame.currentLayer = &layer;
        Script(Click_On(p.x + 27, p.y + 17) + Click_On(p.x + 27, p.y + 34 + 34 * c.row + 17));
        Run_Graphic_Window();
        EXPECT_EQ(Viewer_Frame.windowKind, c.kind) << c.row;
        EXPECT_EQ(Viewer_Frame.currentLayer != nullptr, c.layerLeft) << c.row;
    }
    Viewer_Frame.windowKind = Window_Graphic;
}

namespace {
// The ruler's bottom strip at the mouse's x, where its cursor mark is drawn, sampled at the start
// of each pass and inside the hooks of a double click and a right press.
struct Ruler_Samples {
    int x = 0, y = 0;
    std::vector<uint32_t> passes, picks, rights;
} ruler;
uint32_t Ruler_Pixel() { return plat::Gfx_Pixel(ruler.x, ruler.y); }
int Sample_Pass() {
    ruler.passes.push_back(Ruler_Pixel());
    return 0;
}
void Sample_Pick(int, int) { ruler.picks.push_back(Ruler_Pixel()); }
int Sample_Right() {
    ruler.rights.push_back(Ruler_Pixel());
    return 1;
}
int Ruler_X(double v) { return int(v); }
double Ruler_From(int p) { return p; }
}  // namespace

// While the view shows its ruler the cursor marks follow the mouse across the strips, and they
// are taken away before the double-click and the right-button hooks take over.
TEST_F(GraphicWindowTest, TheRulerCursorIsOffWhileAHookRuns) {
    const PixelRect& V = Screen_Layout.View_Area;
    Set_Lineal_Type(10);
    Set_Lineal_Color(Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(0, 0, 0), 0);
    Set_Lineal_Viewport(16, V.x0, V.y0, V.x1, V.y1);
    Set_Lineal_Transform(Ruler_X, Ruler_X, Ruler_From, Ruler_From);
    view->viewFlags |= View_Ruler;
    view->dirty = 1;  // painted anew with its ruler
    const int mx = (V.x0 + V.x1) / 2 + 3, my = (V.y0 + V.y1) / 2;
    // The mark runs across the bottom strip (20 pixels) from its third to its next-to-last row.
    ruler = Ruler_Samples{};
    ruler.x = mx, ruler.y = V.y1 - 2;
    ViewMenuGroup bar;
    Menu_Group_Init(&bar);
    ViewMenuGroup* const saved_slot = Menu_Bar_Slot;
    int (*const saved_poll)() = Menu_Poll_Hook;
    int (*const saved_show)() = Menu_Show_Hook;
    void (*const saved_pick)(int, int) = Pick_Hook;
    const int32_t saved_menus = Frame_Menus_On;
    Frame_Menus_On = 1, Menu_Bar_Slot = &bar;
    Menu_Poll_Hook = Sample_Pass, Pick_Hook = Sample_Pick, Menu_Show_Hook = Sample_Right;
    const std::string p = std::to_string(mx) + " " + std::to_string(my) + "\n";
    Script("mouse " + p + "key 'x'\ndpress " + p + "release " + p + "key 'x'\nrpress " + p +
           "rrelease " + p);
    Run_Graphic_Window();
    Frame_Menus_On = saved_menus, Menu_Bar_Slot = saved_slot;
    Menu_Poll_Hook = saved_poll, Pick_Hook = saved_pick, Menu_Show_Hook = saved_show;
    view->viewFlags &= ~uint32_t(View_Ruler);
    Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
    const uint32_t strip = 0x0000FF, marked = 0xFFFF00;  // the strip and the strip xor white
    ASSERT_EQ(ruler.picks.size(), 1u);
    ASSERT_EQ(ruler.rights.size(), 1u);
    EXPECT_EQ(ruler.picks[0], strip);
    EXPECT_EQ(ruler.rights[0], strip);
    ASSERT_GE(ruler.passes.size(), 3u);
    EXPECT_EQ(ruler.passes[0], strip);  // nothing marked before the first event
    EXPECT_NE(std::find(ruler.passes.begin(), ruler.passes.end(), marked), ruler.passes.end());
    for (uint32_t s : ruler.passes) EXPECT_TRUE(s == strip || s == marked) << std::hex << s;
}
