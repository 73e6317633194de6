// Wait animation on its thread, progress bars, timers, sand clock, zoom and the memory stop.
#include "vemoextr/dialog/waitanim.h"

#include <chrono>
#include <filesystem>
#include <vector>

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"
#include "platform/tests/frame_capture.h"

namespace {

class Wait : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        setenv("EXEC", (std::string(SUITE_TEST_DATA) + "/../..").c_str(), 1);
        plat::Reset_Current_Object();
    }
    void TearDown() override {
        Stop_Wait_Animation();
        for (int i = 0; i < 6; ++i) Progress_Slot_Close(i);
        unsetenv("EXEC");
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    static std::vector<uint32_t> Screen() {
        std::vector<uint32_t> px;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) px.push_back(plat::Gfx_Pixel(x, y));
        return px;
    }
    static double Ms_Since(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
};

TEST_F(Wait, AnimationIsCentredStopsSoonAndLeavesTheScreenAsItFoundIt) {
    auto t0 = std::chrono::steady_clock::now();
    Stop_Wait_Animation(); // nothing runs: at once
    EXPECT_LT(Ms_Since(t0), 50);
    pxFgc(Nearest_RGB_Color(10, 120, 30));
    pxRect(250, 180, 400, 320);
    const std::vector<uint32_t> before = Screen();
    ASSERT_EQ(Start_Wait_Animation(-1, 100), 1);
    int x, y;
    Wait_Animation_Place(&x, &y);
    EXPECT_EQ(x, 320 - 41);
    EXPECT_EQ(y, 240 - 41);
    // The main thread keeps drawing into an off-screen buffer meanwhile: the animation's frames
    // go to the screen only, and none of the main thread's drawing lands there.
    const int white = Nearest_RGB_Color(255, 255, 255);
    bool animated = false;
    for (int i = 0; i < 40; ++i) {
        int previous = pxBuff(1);
        pxFgc(white);
        pxRect(10 + i, 10, 20 + i, 20);
        pxBuff(previous);
        animated = animated || plat::Gfx_Pixel(x + 41, y + 11) != before[size_t(y + 11) * NPIXEL_X + x + 41];
        QRNSleep(10);
    }
    EXPECT_TRUE(animated);
    t0 = std::chrono::steady_clock::now();
    Stop_Wait_Animation();
    EXPECT_LT(Ms_Since(t0), 300);
    EXPECT_EQ(Wait_Animation_Running(), 0);
    EXPECT_TRUE(Screen() == before);
    // What the main thread drew is in its buffer: copied from there onto the screen to look.
    int previous = pxBuff(1);
    ASSERT_EQ(Copy_Screen_Rectangle(10, 10, 60, 20), 0);
    pxBuff(-1);
    Paste_Screen_Rectangle(10, 400, 60, 410);
    pxBuff(previous);
    EXPECT_EQ(plat::Gfx_Pixel(55, 405), plat::Gfx_Rgb(white));
}

TEST_F(Wait, ProgressBarsFillEmptyAndShrink) {
    int slots[6];
    for (int i = 0; i < 6; ++i) {
        slots[i] = Progress_Slot_Init(50, 40 + 30 * i, 100, 0);
        EXPECT_EQ(slots[i], i);
    }
    EXPECT_EQ(Progress_Slot_Init(50, 400, 100, 0), -1); // the seventh
    const int s = slots[0];
    Progress_Slot_Set(s, 1.5);
    EXPECT_EQ(Progress_Slot_Drawn(s), 100);
    Progress_Slot_Set(s, -0.2);
    EXPECT_EQ(Progress_Slot_Drawn(s), 0);
    Progress_Slot_Set(s, 0.505);
    const int frames = plat::Gfx_Frame_Count();
    Progress_Slot_Set(s, 0.509); // the same 50 pixels: nothing drawn
    EXPECT_EQ(plat::Gfx_Frame_Count(), frames);
    Progress_Slot_Set(s, 0.8);
    Progress_Slot_Set(s, 0.3);
    const uint32_t trough = plat::Gfx_Rgb(Nearest_Color_Index(235, 245, 225));
    const uint32_t light = plat::Gfx_Rgb(Nearest_Color_Index(166, 202, 240));
    EXPECT_EQ(plat::Gfx_Pixel(50 + 30, 40 + 3), plat::Gfx_Rgb(Nearest_Color_Index(0, 0, 0)));
    for (int c = 31; c <= 80; ++c) EXPECT_EQ(plat::Gfx_Pixel(50 + c, 40 + 3), trough) << c;
    EXPECT_EQ(plat::Gfx_Pixel(50 + 20, 40 + 3), light);
    Progress_Slot_Set(-1, 0.5); // ignored
    Progress_Slot_Set(6, 0.5);
    // A delay holds each change for its time.
    Progress_Slot_Delay(s, 0.05);
    auto t0 = std::chrono::steady_clock::now();
    Progress_Slot_Set(s, 0.9);
    EXPECT_GE(Ms_Since(t0), 49);
    Progress_Slot_Close(s);
    EXPECT_EQ(Progress_Slot_Drawn(s), -1);
    EXPECT_EQ(Progress_Slot_Init(50, 400, 100, 0), 0); // free again
}

TEST_F(Wait, FramedBarGivesTheScreenBack) {
    pxFgc(Nearest_RGB_Color(200, 10, 10));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const std::vector<uint32_t> before = Screen();
    int s = Progress_Slot_Init(100, 100, 200, 1);
    Progress_Slot_Set(s, 0.5);
    EXPECT_FALSE(Screen() == before);
    Progress_Slot_Close(s);
    EXPECT_TRUE(Screen() == before);
}

TEST_F(Wait, TimerSandClockAndZoom) {
    Set_Timer(100);
    EXPECT_EQ(Timer_Expired(), 0);
    Sand_Clock_Start(300, 200, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Timer_Expired(), 1); // the sand clock shares the deadline
    const int frames = plat::Gfx_Frame_Count();
    Sand_Clock_Animation();
    Sand_Clock_Animation(); // within 50 ms: nothing
    EXPECT_EQ(plat::Gfx_Frame_Count(), frames + 1);
    EXPECT_EQ(plat::Gfx_Pixel(300 + 15, 200 + 40), plat::Gfx_Rgb(Nearest_RGB_Color(220, 180, 80)));
    QRNSleep(60);
    Sand_Clock_Animation();
    EXPECT_EQ(plat::Gfx_Frame_Count(), frames + 2);
    // Zoom with no steps: the start rectangle drawn once and removed again.
    const std::vector<uint32_t> before = Screen();
    Set_Zoom_Animation(0, 1);
    const int zoom_frames = plat::Gfx_Frame_Count();
    Capture_Frames(dir + "/frames", [&] { Zoom_Rect_Animation(10, 10, 50, 40, 300, 300, 400, 400); });
    EXPECT_EQ(plat::Gfx_Frame_Count(), zoom_frames + 1);
    EXPECT_TRUE(Screen() == before);
    std::vector<std::string> pngs;
    for (const auto& f : std::filesystem::directory_iterator(dir + "/frames")) pngs.push_back(f.path());
    ASSERT_EQ(pngs.size(), 1u);
    Snapshot shot(dir + "/probe.png"); // the screen now: the outline gone
    cairo_surface_t* s = cairo_image_surface_create_from_png(pngs[0].c_str());
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto at = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) & 0xFFFFFFu; };
    // Exclusive-or outlines: the sides show (the corners, drawn twice, cancel out).
    EXPECT_NE(at(30, 10), shot.At(30, 10));
    EXPECT_NE(at(50, 25), shot.At(50, 25));
    EXPECT_NE(at(30, 40), shot.At(30, 40));
    EXPECT_NE(at(10, 25), shot.At(10, 25));
    EXPECT_EQ(at(100, 100), shot.At(100, 100));
    cairo_surface_destroy(s);
    Set_Zoom_Animation(-1, 0);
}

TEST_F(Wait, MemoryStopEndsWithAFailureStatus) {
    EXPECT_EXIT(Memory_Exhausted_Stop(), testing::ExitedWithCode(1), "");
}

} // namespace
