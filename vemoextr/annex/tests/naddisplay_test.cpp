#include "vemoextr/annex/naddisplay.h"

#include "vemoextr/annex/tests/nadtree.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "platform/tests/frame_capture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using nadtest::ExecTree;

class NadDisplay : public SheetTest {
  protected:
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
    Script("mouse " + std::to_string(left + 70) + " " + std::to_string(top + 73) + "\nkey 27\n");
    EXPECT_EQ(Display_Options_Sheet(), 0);
}
} // namespace

namespace {

// The frames the display showed while the sheet ran, in order.
std::vector<std::string> run_with_frames(const std::string& dir, const std::string& script,
                                         const std::function<void(const std::string&)>& set_script) {
    std::string pngs = dir + "/png";
    std::filesystem::remove_all(pngs);
    Capture_Frames(pngs, [&] {
        // A blue screen under the sheet: every pixel of the sheet, its black edges too, shows.
        pxFgc(Nearest_RGB_Color(0, 0, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFlsh();
        set_script(script);
        Display_Options_Sheet();
    });
    return Frame_Files(pngs);
}

// A frame written by the display, read back.
struct Frame : Snapshot {
    explicit Frame(const std::string& path) : Snapshot(path, ReadPng{}) {}
};

// Rows of column x that the sheet covers (anything but the blue screen).
int covered_rows(const Frame& s, int x) {
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; y++)
        n += s.At(x, y) != 0x0000FFu;
    return n;
}

// The first frame that shows the sheet (its middle column covered); none: an empty name.
std::string first_with_sheet(const std::vector<std::string>& frames) {
    for (const std::string& f : frames) {
        Frame s(f);
        if (s.Ok() && covered_rows(s, NPIXEL_X / 2) > 0) return f;
    }
    return std::string();
}

TEST_F(NadDisplay, SheetHeightFollowsTheNumberOfApplications) {
    struct Case {
        int applications;
        int height;
    } cases[] = {{3, 184}, {16, 18 * 16 + 130}, {17, 0}, {40, 0}}; // 0: the screen's height
    for (const Case& c : cases) {
        ExecTree t;
        register_apps(t, c.applications);
        std::vector<std::string> frames =
            run_with_frames(dir, "sleep 10\n", [this](const std::string& s) { Script(s); });
        ASSERT_FALSE(frames.empty()) << c.applications;
        Frame first(first_with_sheet(frames));
        ASSERT_TRUE(first.Ok()) << c.applications;
        int expected = c.height ? c.height : NPIXEL_Y;
        // The left edge of the sheet (centre x - 160) and its middle.
        EXPECT_EQ(covered_rows(first, NPIXEL_X / 2 - 160), expected) << c.applications;
        EXPECT_EQ(covered_rows(first, NPIXEL_X / 2), expected) << c.applications;
        EXPECT_EQ(covered_rows(first, NPIXEL_X / 2 - 162), 0) << c.applications;
        EXPECT_EQ(covered_rows(first, NPIXEL_X / 2 + 159), expected) << c.applications;
        EXPECT_EQ(covered_rows(first, NPIXEL_X / 2 + 161), 0) << c.applications;
    }
}

// The application names are grey while "alle Regeln darstellen" is chosen and black while
// "Darstellung optimieren für" is.
TEST_F(NadDisplay, ApplicationChoicesGreyUntilOptimising) {
    ExecTree t;
    register_apps(t, 3);
    int left = NPIXEL_X / 2 - 160, top = NPIXEL_Y / 2 - 92;
    int lx = left + 10, ly = top + 39;
    // The first name at (50, 58) of the list area.
    auto ink = [&](const Frame& s, uint32_t colour) {
        return s.Count(colour, lx + 50, ly + 58 - 10, lx + 100, ly + 58 + 2);
    };
    ApplicationSelection* sel = NAD_Application_Selection();
    for (int chosen : {0, 1}) {
        sel->chosen = chosen;
        sel->index = 0;
        std::vector<std::string> frames =
            run_with_frames(dir, "sleep 10\n", [this](const std::string& s) { Script(s); });
        Frame shown(first_with_sheet(frames));
        ASSERT_TRUE(shown.Ok()) << chosen;
        int black = ink(shown, 0x000000u);
        int grey = 0;
        for (uint32_t g : {0x969696u, 0xC0C0C0u, 0xA0A0A0u, 0x808080u})
            grey += ink(shown, g);
        if (chosen) {
            EXPECT_GT(black, 20);
            EXPECT_EQ(grey, 0);
        } else {
            EXPECT_EQ(black, 0);
            EXPECT_GT(grey, 20);
        }
        EXPECT_EQ(sel->chosen, chosen); // left without ok: the choice stays
    }
}

// The installed NAD\Buttons.bmp gives the two buttons their faces.
TEST_F(NadDisplay, InstalledButtonPictureShowsBothButtons) {
    ExecTree t;
    register_apps(t, 3);
    std::string installed =
        (std::filesystem::path(SUITE_TEST_DATA) / ".." / ".." / ".." / "examples" / "DATA").string();
    ASSERT_TRUE(std::filesystem::exists(installed + "/NAD/Buttons.bmp"));
    setenv("DATA", installed.c_str(), 1);
    std::vector<std::string> frames =
        run_with_frames(dir, "sleep 10\n", [this](const std::string& s) { Script(s); });
    Frame shown(first_with_sheet(frames));
    ASSERT_TRUE(shown.Ok());
    int left = NPIXEL_X / 2 - 160, bottom = NPIXEL_Y / 2 - 92 + 183;
    int bx = left + 10, by = bottom - 28; // the button area
    const uint32_t plain = 0xFFFBF0u;
    auto faces = [&](const Frame& f, int x0) {
        int n = 0;
        for (int y = by + 1; y < by + 21; y++)
            for (int x = bx + x0; x < bx + x0 + 20; x++)
                n += f.At(x, y) != plain;
        return n;
    };
    for (int x0 : {240, 262})
        EXPECT_GT(faces(shown, x0), 200) << x0; // a drawn face, not a frame line
    // Without the picture the buttons have no face.
    std::string empty = dir + "/empty";
    std::filesystem::create_directories(empty);
    setenv("DATA", empty.c_str(), 1);
    frames = run_with_frames(dir, "sleep 10\n", [this](const std::string& s) { Script(s); });
    Frame bare(first_with_sheet(frames));
    ASSERT_TRUE(bare.Ok());
    for (int x0 : {240, 262})
        EXPECT_LT(faces(bare, x0), 100) << x0;
}

} // namespace
