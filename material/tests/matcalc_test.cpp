// The creep and shrinkage calculator sheet, headless by script.
#include "matcalc.h"

#include "creep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "platform/tests/frame_capture.h"

namespace {

std::string Click(int x, int y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
           std::to_string(x) + " " + std::to_string(y) + "\nsleep 20\n";
}

// The sheet (380 x 320 and the kit's margins: 396 x 396) around the screen centre; its view
// area from (kX0 + 8, kY0 + 41).
constexpr int kX0 = 320 - 198, kY0 = 240 - 198, kX1 = kX0 + 395, kY1 = kY0 + 395;
constexpr int kAreaX = kX0 + 8, kAreaY = kY0 + 41;
constexpr int kOkX = kX1 - 8 - 23 + 10, kOkY = kY1 - 29 + 10;

struct Inputs {
    double creep = -7, shrinkage = -7;
    int creepOn = 1, shrinkageOn = 1, cement = 2;
    double RH = 50, A = 1500, u = 160, h0 = -1, t0 = 28, factor = 1;
    int Run(int mode) {
        return MaterialCalculatorDialog(mode, &creep, &shrinkage, &creepOn, &shrinkageOn, &cement,
                                        &RH, &A, &u, &h0, &t0, &factor, 38, 30);
    }
};

class Calculator : public SheetTest {
  protected:
    int saved = Get_Creep_Code_Type();
    void SetUp() override {
        SheetTest::SetUp();
        Set_Creep_Code_Type(4);
    }
    void TearDown() override {
        Set_Creep_Code_Type(saved);
        SheetTest::TearDown();
    }
    // The frames the display writes while the script runs, in their order.
    std::vector<std::string> Frames_Of(const std::function<void()>& run) {
        const std::string d = dir + "/frames" + std::to_string(++frame_runs);
        Capture_Frames(d, run);
        std::vector<std::string> frames;
        for (const auto& f : std::filesystem::directory_iterator(d)) frames.push_back(f.path().string());
        std::sort(frames.begin(), frames.end());
        return frames;
    }
    int frame_runs = 0;
};

// The box of the pixels where a frame differs from the screen before the sheet.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box Changed(const Snapshot& before, const Snapshot& frame) {
    Box b;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if (before.At(x, y) != frame.At(x, y)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

// The frame that shows the sheet as it was confirmed: the last before it went.
std::string Sheet_Frame(const std::vector<std::string>& frames) {
    return frames.size() >= 2 ? frames[frames.size() - 2] : frames.empty() ? "" : frames.back();
}

TEST_F(Calculator, OpensAtTheCentreAndAgainWhereItWasLeft) {
    // The sheet stands around the kit's remembered centre: the screen centre the first time,
    // and where the last one was closed after that (here not moved).
    Snapshot before(dir + "/before.png");
    ASSERT_TRUE(before.Ok());
    Inputs in;
    Script(Click(kOkX, kOkY));
    auto first = Frames_Of([&] { EXPECT_EQ(in.Run(0), 1); });
    ASSERT_FALSE(first.empty());
    const Box opened = Changed(before, Snapshot(Sheet_Frame(first), Snapshot::ReadPng{}));
    EXPECT_NEAR((opened.x0 + opened.x1) / 2.0, NPIXEL_X / 2.0, 1.5);
    EXPECT_NEAR((opened.y0 + opened.y1) / 2.0, NPIXEL_Y / 2.0, 1.5);
    Script(Click(kOkX, kOkY));
    auto second = Frames_Of([&] { EXPECT_EQ(in.Run(0), 1); });
    const Box reopened = Changed(before, Snapshot(Sheet_Frame(second), Snapshot::ReadPng{}));
    EXPECT_EQ(reopened.x0, opened.x0);
    EXPECT_EQ(reopened.y0, opened.y0);
}

TEST_F(Calculator, ResultsAreThoseOfTheLaws) {
    Inputs in;
    Script(Click(kOkX, kOkY));
    ASSERT_EQ(in.Run(0), 1);
    // h0 = 2 A / u = 18.75 cm; the laws take it in mm.
    EXPECT_DOUBLE_EQ(in.creep, CreepCoefficient(50, 2, 187.5, 28, 25550, 38, nullptr));
    EXPECT_DOUBLE_EQ(in.shrinkage, -ShrinkageStrain(50, 2, 187.5, 0, 25550, 38, 30, nullptr));
    EXPECT_NEAR(in.creep, 2.369, 0.0005);
    EXPECT_NEAR(in.shrinkage, 0.467, 0.0005);
    EXPECT_EQ(in.h0, -1.0); // computed from A and u
    EXPECT_EQ(in.u, 160.0);
    EXPECT_EQ(in.A, 1500.0);
    EXPECT_EQ(in.creepOn, 1);
    EXPECT_EQ(in.shrinkageOn, 1);
}

TEST_F(Calculator, HumidityWithinItsLimits) {
    struct Case {
        double given, used;
    };
    for (const Case c : {Case{30, 40}, Case{120, 100}, Case{75, 75}}) {
        Inputs in;
        in.RH = c.given;
        in.factor = 0.8;
        Script(Click(kOkX, kOkY));
        ASSERT_EQ(in.Run(0), 1);
        EXPECT_EQ(in.RH, c.used);
        EXPECT_DOUBLE_EQ(in.creep, 0.8 * CreepCoefficient(c.used, 2, 187.5, 28, 25550, 38, nullptr));
    }
}

TEST_F(Calculator, MissingSectionKeepsTheSheetOpen) {
    Inputs in;
    in.u = 0;
    const int boxes = plat::Message_Count();
    Script(Click(kOkX, kOkY) + "key 27\n");
    EXPECT_EQ(in.Run(0), 0);
    EXPECT_EQ(plat::Message_Count() - boxes, 1); // "Querschnittsangaben überprüfen !"
    EXPECT_EQ(in.creep, -7.0);                    // cancelled in the end: nothing back
    EXPECT_EQ(in.u, 0.0);
}

TEST_F(Calculator, ShrinkageOnlyAndBothOff) {
    Inputs full, shrink;
    Script(Click(kOkX, kOkY));
    auto shown_full = Frames_Of([&] { ASSERT_EQ(full.Run(0), 1); });
    Script(Click(kOkX, kOkY));
    auto shown_shrink = Frames_Of([&] { ASSERT_EQ(shrink.Run(2), 1); });
    EXPECT_EQ(shrink.creepOn, 0);
    EXPECT_EQ(shrink.creep, 0.0);
    EXPECT_DOUBLE_EQ(shrink.shrinkage, full.shrinkage);
    EXPECT_EQ(shrink.t0, 28.0);
    // The creep result shows in black in the combined mode and grey in mode 2, the shrinkage
    // result in black in both.
    ASSERT_FALSE(shown_full.empty());
    ASSERT_FALSE(shown_shrink.empty());
    Snapshot a(Sheet_Frame(shown_full), Snapshot::ReadPng{}), b(Sheet_Frame(shown_shrink), Snapshot::ReadPng{});
    auto ink = [](const Snapshot& s, int y) {
        return s.Count(0x000000, kAreaX + 256, kAreaY + y - 11, kAreaX + 320, kAreaY + y + 2);
    };
    EXPECT_GT(ink(a, 276), 20);
    EXPECT_EQ(ink(b, 276), 0);
    EXPECT_GT(ink(a, 300), 20);
    EXPECT_GT(ink(b, 300), 20);

    Inputs off;
    off.creepOn = off.shrinkageOn = 0;
    off.cement = 4;
    off.RH = 30;
    off.u = 0;
    off.A = 7;
    off.h0 = 12;
    off.t0 = 3;
    off.factor = 0.5;
    Script(Click(kOkX, kOkY));
    EXPECT_EQ(off.Run(0), 1);
    EXPECT_EQ(off.creepOn, 0);
    EXPECT_EQ(off.shrinkageOn, 0);
    EXPECT_EQ(off.cement, 4);
    EXPECT_EQ(off.RH, 30.0);
    EXPECT_EQ(off.u, 0.0);
    EXPECT_EQ(off.A, 7.0);
    EXPECT_EQ(off.h0, 12.0);
    EXPECT_EQ(off.t0, 3.0);
    EXPECT_EQ(off.factor, 0.5);
}

TEST_F(Calculator, CancelChangesNothing) {
    Inputs in;
    in.RH = 30;
    Script("key 27\n");
    EXPECT_EQ(in.Run(0), 0);
    EXPECT_EQ(in.RH, 30.0);
    EXPECT_EQ(in.creep, -7.0);
    EXPECT_EQ(in.shrinkage, -7.0);
    EXPECT_EQ(in.h0, -1.0);
}

} // namespace
