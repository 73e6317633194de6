#include "vemoextr/outlist/plotscale.h"

#include "vemoextr/dialog/hints.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "vemowin/ui.h"

namespace {

class PlotScale : public ::testing::Test {
  protected:
    std::string log;
    void SetUp() override {
        log = testing::TempDir() + "/plotscale_" + std::to_string(getpid()) + ".log";
        std::remove(log.c_str());
        setenv("VEMO_LOG", log.c_str(), 1);
        Enable_Hints();
        Set_Hint_Mode(0);
    }
    void TearDown() override {
        for (int c = 0; c < HINT_CATEGORIES; ++c) Close_Hint_Category(c);
        Set_Hint_Mode(0);
        unsetenv("VEMO_LOG");
        std::remove(log.c_str());
    }
    std::string Log() const {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// Place 17 × 10 for a drawing of 340 × 100: it fits where 1 / scale lies below 0.05.
TEST_F(PlotScale, FirstScaleAtWhichTheDrawingFits) {
    struct Case {
        double scales[3];
        int n, expected;
    } cases[] = {
        {{50, 100, 200}, 3, 0},
        {{10, 20, 50}, 3, 2}, // 1/20 = 0.05 does not fit: the drawing must be strictly smaller
        {{10, 15, 25}, 3, 2},
        {{5, 10, 0}, 2, -1},
        {{100, 0, 0}, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Plot_Scale(17, 10, 340, 100, c.n, c.scales), c.expected) << c.scales[0];
}

// The hint is shown at once even while the caller collects hints, and the collecting goes on.
TEST_F(PlotScale, TheHintIsShownAndTheCallersModeKept) {
    int c = Open_Hint_Category();
    ASSERT_GE(c, 0);
    Set_Hint_Mode(2);
    double scales[1] = {10};
    EXPECT_EQ(Check_Plot_Scale(1, 1, 100, 100, 1, scales), -1);
    // The log holds the text in UTF-8.
    EXPECT_NE(Log().find("Ben\xC3\xB6tigter Ma\xC3\x9Fstab f\xC3\xBCr Darstellung in der Druckliste "
                         "zu klein!"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Hint_Mode(), 2);
    Collect_Hint("Platte 3 ohne Bewehrung");
    EXPECT_EQ(Hint_Category_Count(c), 1);
    EXPECT_EQ(Log().find("Platte 3"), std::string::npos);
}

} // namespace
