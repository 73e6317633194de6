// The busy phase: ticks, wheel steps per period, no nesting, the viewport kept.
#include <gtest/gtest.h>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/present/tlx_scene.h"
#include "vemowin/gfx.h"

namespace {
int wheel_steps = 0;
}

TEST(BusyPhase, TicksStepTheWheelEveryPeriodAndPhasesDoNotNest) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    pxView(10, 20, 110, 120);
    Set_Busy_Wheel_Step([](int) { ++wheel_steps; });
    const int64_t steps0 = Busy_Step_Count();
    Begin_Busy_View("Die Systemdaten werden gelesen.", 3);
    EXPECT_TRUE(Busy_View_Active());
    EXPECT_EQ(IsBusyFct, &Busy_Tick);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[2], NPIXEL_X - 1);
    Begin_Busy_View("zweite", 1);  // ignored: the period stays 3
    for (int i = 0; i < 7; ++i) IsBusyFct();
    EXPECT_EQ(Busy_Step_Count() - steps0, 2);
    EXPECT_EQ(wheel_steps, 2);
    End_Busy_View();
    EXPECT_FALSE(Busy_View_Active());
    EXPECT_EQ(IsBusyFct, nullptr);
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[3], 120);
    // A period below 1 counts as 1.
    Begin_Busy_View("", 0);
    IsBusyFct();
    IsBusyFct();
    End_Busy_View();
    EXPECT_EQ(wheel_steps, 4);
    Set_Busy_Wheel_Step(nullptr);
    Exit_Grafik_Mode();
}
