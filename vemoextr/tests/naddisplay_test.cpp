/*
 * Plays scripted mouse and key input into the display options sheet and compares the shared
 * application selection with what the clicks should have left there. Each test registers three
 * applications in a temporary tree, sets a script and then opens the sheet, which plays it. The
 * sheet answers 1 when the script ends in an ok click and 0 when it is left another way.
 */
#include "naddisplay.h"

#include "nadtree.h"
#include "sheet_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using nadtest::ExecTree;

class NadDisplay : public SheetTest {
  protected:
    // The base set-up runs first because it provides dir, which both the picture and DATA depend
    // on.
    void SetUp() override {
        SheetTest::SetUp();
        std::filesystem::create_directories(dir + "/NAD");
        // Our button picture: two looks side by side, the buttons at rows 435 and 458.
        Bmp("NAD/Buttons.bmp", 42, 480, [](int x, int y) {
            if (y >= 435 && y < 455) return x < 20 ? 0xC00000u : 0xFF4040u;
            if (y >= 458 && y < 479) return x < 20 ? 0x00A000u : 0x40FF40u;
            return 0xFFFBF0u;
        });
        setenv("DATA", dir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DATA");
        SheetTest::TearDown();
    }
};

// Writes the definition files before the scan, so that the registry finds them. Program k gets the
// number 1000 + k, so a count of 3 yields 1001 to 1003.
void register_apps(ExecTree& t, int count) {
    for (int k = 1; k <= count; k++)
        t.write("P" + std::to_string(k), "APP" + std::to_string(1000 + k) + ".DEF",
                "#NADS 1\n#NAME\n\xAEProg" + std::to_string(k) + "\xAF\n");
    t.application(0);
    ScanApplicationRegistry();
}

TEST_F(NadDisplay, ChoiceOfAnApplicationAndOk) {
    ExecTree t;
    register_apps(t, 3);
    int left = NPIXEL_X / 2 - 160, top = NPIXEL_Y / 2 - 92;
    // Relative to ly, the "optimieren" line is hit at 34 and the names follow 18 pixels apart: 72
    // is index 1 and 90 is index 2.
    int lx = left + 10, ly = top + 39; // the list area; its content starts there
    // Click "Darstellung optimieren für", then the second application, then "ok".
    auto click = [](int x, int y) {
        return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
               std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    Script("mouse " + std::to_string(lx + 60) + " " + std::to_string(ly + 34) + "\n" +
           click(lx + 60, ly + 34) + "mouse " + std::to_string(lx + 60) + " " +
           std::to_string(ly + 72) + "\n" + click(lx + 60, ly + 72) + "mouse " +
           std::to_string(left + 10 + 272) + " " + std::to_string(top + 183 - 28 + 11) + "\n" +
           click(left + 10 + 272, top + 183 - 28 + 11));
    EXPECT_EQ(Display_Options_Sheet(), 1);
    ApplicationSelection* sel = NAD_Application_Selection();
    EXPECT_EQ(sel->chosen, 1);
    EXPECT_EQ(sel->index, 1);
    EXPECT_EQ(sel->application, 1002);
    EXPECT_EQ(sel->show_all, 0);

    // Clicking an application before "optimieren" changes nothing: the names are inactive.
    sel->chosen = 0;
    sel->index = 0;
    Script(click(lx + 60, ly + 72) + click(lx + 60, ly + 34) + click(lx + 60, ly + 90) +
           click(left + 10 + 272, top + 183 - 28 + 11));
    EXPECT_EQ(Display_Options_Sheet(), 1);
    EXPECT_EQ(sel->index, 2);
    // The name is clicked without the "optimieren" line before it, so ok confirms an unchanged
    // selection that still shows all.
    Script(click(lx + 60, ly + 72) + click(left + 10 + 272, top + 183 - 28 + 11));
    sel->chosen = 0;
    sel->index = 0;
    EXPECT_EQ(Display_Options_Sheet(), 1);
    EXPECT_EQ(sel->index, 0);
    EXPECT_EQ(sel->application, 0);
    EXPECT_EQ(sel->show_all, 1);
}

// A sheet left without "ok" gives the previous choice back.
TEST_F(NadDisplay, LeavingWithoutOkRestoresTheChoice) {
    ExecTree t;
    register_apps(t, 3);
    ApplicationSelection* sel = NAD_Application_Selection();
    int lx = NPIXEL_X / 2 - 150, ly = NPIXEL_Y / 2 - 92 + 39;
    Script("press " + std::to_string(lx + 60) + " " + std::to_string(ly + 34) + "\nrelease " +
           std::to_string(lx + 60) + " " + std::to_string(ly + 34) + "\n");
    EXPECT_EQ(Display_Options_Sheet(), 0);
    EXPECT_EQ(sel->chosen, 0);
    EXPECT_EQ(sel->application, 0);
    EXPECT_EQ(sel->show_all, 1);
}

} // namespace

namespace {
TEST_F(NadDisplay, EscOverTheListLeavesTheSheet) {
    ExecTree t;
    register_apps(t, 3);
    int left = NPIXEL_X / 2 - 160, top = NPIXEL_Y / 2 - 92;
    // This is the point lx + 60, ly + 34 of the tests above, so key 27 (Esc) arrives while the
    // pointer is over the list.
    Script("mouse " + std::to_string(left + 70) + " " + std::to_string(top + 73) + "\nkey 27\n");
    EXPECT_EQ(Display_Options_Sheet(), 0);
}
} // namespace
