// Counter sheet and wait box: geometry, the bar of a stepped counter on the screen, inactive
// counters, and the wait box with its animation.
#include "vemoextr/dialog/countersheet.h"

#include <cstring>

#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"
#include "vemoextr/dialog/waitanim.h"

namespace {

class Counters : public SheetTest {
  protected:
    CounterSheetDesc d{};
    void SetUp() override {
        SheetTest::SetUp();
        setenv("EXEC", (std::string(SUITE_TEST_DATA) + "/../..").c_str(), 1);
        plat::Reset_Current_Object();
        Enable_Counter_Sheet();
        Enable_Hints();
        Init_Counter_Sheet_Desc(&d, 2);
        std::strcpy(d.title, "Fortschritt");
        std::strcpy(d.counters[0].label, "Lastf\x84lle");
        std::strcpy(d.counters[1].label, "Nachweise");
        d.counters[0].maximum = 5;
    }
    void TearDown() override {
        Close_Counter_Sheet();
        Close_Wait_Box();
        unsetenv("EXEC");
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    static std::vector<std::string> Texts(int area) {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1)) out.push_back(it->text);
        return out;
    }
};

TEST_F(Counters, GeometryOfTheSheet) {
    Open_Counter_Sheet(&d);
    int w, h, fw, fh, area;
    Counter_Sheet_Geometry(&w, &h, &fw, &fh, &area);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 127);
    EXPECT_EQ(fw, 214);
    EXPECT_EQ(fh, 169);
    EXPECT_GE(area, 0);
    EXPECT_EQ(Counter_Sheet_Is_Open(), 1);
    Close_Counter_Sheet();
    EXPECT_EQ(Counter_Sheet_Is_Open(), 0);
    // On a screen 300 pixels high five counters are cut to 213 pixels.
    Exit_Grafik_Mode();
    NPIXEL_Y = 300;
    Init_Grafik_Mode();
    Init_Counter_Sheet_Desc(&d, 5);
    Open_Counter_Sheet(&d);
    Counter_Sheet_Geometry(&w, &h, nullptr, nullptr, nullptr);
    EXPECT_EQ(h, 213);
    Close_Counter_Sheet();
    Exit_Grafik_Mode();
    NPIXEL_Y = 480;
    Init_Grafik_Mode();
    // Disabled: neither opened nor drawn.
    Disable_Counter_Sheet();
    Open_Counter_Sheet(&d);
    EXPECT_EQ(Counter_Sheet_Is_Open(), 0);
    Enable_Counter_Sheet();
}

TEST_F(Counters, SteppedCounterShowsItsNumbersAndBar) {
    Open_Counter_Sheet(&d);
    int w, area;
    Counter_Sheet_Geometry(&w, nullptr, nullptr, nullptr, &area);
    Set_Counter_Max(1, 20);
    for (int i = 0; i < 3; ++i) Step_Counter(1);
    EXPECT_EQ(Get_Counter_Value(1), 3);
    auto texts = Texts(area);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3 von 20"), texts.end());
    // The bar on the screen: 3/20 of W - 64 = 20.4, rounded 20 pixels behind its start at 22.
    const ViewAreaSlot* s = View_Area_Slot(area);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int row = s->top + dy + 30 + 47 + 9, x0 = s->left + dx;
    Snapshot shot(dir + "/counter.png");
    ASSERT_TRUE(shot.Ok());
    const uint32_t bar = plat::Gfx_Rgb(Nearest_RGB_Color(0, 88, 176));
    const uint32_t empty = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 225));
    EXPECT_EQ(shot.Count(bar, x0 + 20, row, x0 + w - 40, row), 21); // columns 22 .. 42
    EXPECT_EQ(shot.At(x0 + 22, row), bar);
    EXPECT_EQ(shot.At(x0 + 42, row), bar);
    EXPECT_EQ(shot.At(x0 + 43, row), empty);
    // Lighter towards the middle of the bar.
    EXPECT_NE(shot.At(x0 + 30, row + 5), bar);
    // Steps of an inactive counter change nothing; slots beyond 4 are ignored.
    Step_Counter(4);
    EXPECT_EQ(Get_Counter_Value(4), 0);
    EXPECT_EQ(Get_Counter_Value(5), -1);
    Set_Counter_Value(7, 3);
    Set_Counter_Text(0, "Lastfall 2");
    texts = Texts(area);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lastfall 2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0 von 5"), texts.end());
}

TEST_F(Counters, ResetMakesACounterInactive) {
    d.counters[1].maximum = 4;
    d.counters[1].style = 1;
    Open_Counter_Sheet(&d);
    int area;
    Counter_Sheet_Geometry(nullptr, nullptr, nullptr, nullptr, &area);
    Step_Counter(1);
    auto texts = Texts(area);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1 von maximal 4"), texts.end());
    Reset_Counter(1);
    EXPECT_EQ(Get_Counter_Value(1), 0);
    texts = Texts(area);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "1 von maximal 4"), texts.end());
    // Grey label, grey frame and grey filling.
    const ViewAreaItem* label = nullptr;
    for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
        if (std::strcmp(it->text, "Nachweise") == 0) label = it;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, Nearest_RGB_Color(120, 120, 120));
    int grey_fills = 0, grey_lines = 0;
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next) {
        grey_fills += it->colour == Nearest_RGB_Color(225, 225, 225);
        grey_lines += it->kind == 2 && it->colour == Nearest_RGB_Color(80, 80, 80);
    }
    EXPECT_EQ(grey_fills, 1);
    EXPECT_EQ(grey_lines, 4);
}

TEST_F(Counters, WaitBox) {
    const int boxes = plat::Message_Count();
    Update_Wait_Box("Schritt %d", 1); // before any Show_Wait_Box: nothing
    EXPECT_EQ(Wait_Box_Is_Shown(), 0);
    EXPECT_EQ(Wait_Animation_Running(), 0);
    Wait_Box_Printf("Schritt %d", 1);
    EXPECT_EQ(Wait_Box_Is_Shown(), 1);
    EXPECT_EQ(Wait_Animation_Running(), 1);
    int x, y;
    Wait_Animation_Place(&x, &y);
    EXPECT_EQ(x, 320 - 48);
    EXPECT_EQ(y, 240 - 62);
    EXPECT_EQ(plat::Message_Count(), boxes + 1); // the box
    Update_Wait_Box("Schritt %d", 2);            // only the status line
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    // Closed also while the collector is disabled: box and animation end.
    Disable_Hints();
    Wait_Box_Printf("nichts"); // formatting texts does nothing while disabled
    Close_Wait_Box();
    EXPECT_EQ(Wait_Box_Is_Shown(), 0);
    EXPECT_EQ(Wait_Animation_Running(), 0);
    Enable_Hints();
}

} // namespace
