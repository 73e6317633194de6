#include "plotdim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"
#include "qrnalloc.h"

namespace {


size_t Count(const std::string& t, const std::string& head) {
    size_t n = 0;
    std::istringstream in(t);
    std::string l;
    while (std::getline(in, l)) n += l.rfind(head, 0) == 0;
    return n;
}

class PlotDimensions : public ::testing::Test {
  protected:
    Capture list;
    void SetUp() override {
        Set_Plot_Option(0);
        Plot_Dimension_Stagger_Off();
        Plot_State()->plot_stream = nullptr;
        WriteGraphicBlock(list.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    }
    void TearDown() override {
        Set_Plot_Option(0);
        Plot_Dimension_Stagger_Off();
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
};

TEST_F(PlotDimensions, MetresAndCentimetres) {
    struct Case {
        double length;
        const char* text;
        const char* raised; // null: no raised text
    } cases[] = {
        {0.455, "45", "5"}, {0.458, "46", nullptr}, {1.255, "1.25", "5"},
        {1.258, "1.26", nullptr}, {0.3, "30", nullptr}, {2.0, "2.00", nullptr},
        {0.997, "99", "5"}, {0.998, "100", nullptr},
    };
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
        Plot_Dimension_Text(1, 1, 1 + c.length, 1, 0.1);
        std::vector<std::string> t = Drawing_Texts(cap.Text());
        ASSERT_EQ(t.size(), c.raised ? 2u : 1u) << c.length;
        EXPECT_EQ(t[0], c.text) << c.length;
        if (c.raised) {
            EXPECT_EQ(t[1], c.raised);
        }
    }
}

TEST_F(PlotDimensions, CoincidentPointsDrawNothing) {
    EXPECT_EQ(Plot_Dimension_Text(1, 1, 1.004, 1, 0.1), 0);
    EXPECT_EQ(Plot_Dimension_Spacing(0, 0, 5, 0, 0.1, 0.000001, 0), 0);
    EXPECT_EQ(Count(list.Text(), " "), 2u); // only the two caption count lines of the head
}

TEST_F(PlotDimensions, CountsAndUnits) {
    struct Case {
        double length, spacing;
        int units;
        const char* text;
        const char* raised;
    } cases[] = {
        {2.5, 1, 0, "2", "5"},    {2.5, -1, 0, "2", "5"}, {2.8, 1, 0, "3", nullptr},
        {2.1, 1, 0, "2", nullptr}, {2.3, -1, 0, "2", "3"}, {250, 1, 0, "2.50", nullptr},
        {12.04, 0, 1, "12", " "}, {12.3, 0, 1, "12", "3"},
    };
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 300, 10, 1, 1, 0, nullptr);
        if (c.units)
            Plot_Dimension_Units(0, 1, c.length, 1, 0.1, 0);
        else
            Plot_Dimension_Spacing(0, 1, c.length, 1, 0.1, c.spacing, 0);
        std::vector<std::string> t = Drawing_Texts(cap.Text());
        ASSERT_EQ(t.size(), c.raised ? 2u : 1u) << c.length;
        EXPECT_EQ(t[0], c.text) << c.length;
        if (c.raised) {
            EXPECT_EQ(t[1], c.raised) << c.length;
        }
    }
}

TEST_F(PlotDimensions, ShortDimensionsStagger) {
    // "50" needs 2 × 1.68 × 0.2 = 0.672 units; 0.5 m is too short
    Plot_Dimension_Stagger_On();
    EXPECT_EQ(Plot_Dimension_Text(0, 1, 0.5, 1, 0.2), 2);
    EXPECT_EQ(Plot_Dimension_Text(0.5, 1, 1, 1, 0.2), 3.2);
    EXPECT_EQ(Plot_Dimension_Text(1, 1, 1.5, 1, 0.2), 2);
    // a dimension whose text fits returns the toggle to 0
    EXPECT_EQ(Plot_Dimension_Text(1.5, 1, 4, 1, 0.2), 0);
    EXPECT_EQ(Plot_Dimension_Text(4, 1, 4.5, 1, 0.2), 2);
    std::string t = list.Text();
    // the staggered text stands 2 h 4 = 1.6 above the line, the others 2 h 2.8 = 1.12
    EXPECT_NE(t.find(" 10 0.750000 2.600000 0.750000 2.600000 210"), std::string::npos);
    EXPECT_NE(t.find(" 10 1.250000 2.120000 1.250000 2.120000 210"), std::string::npos);
    Plot_Dimension_Stagger_Off();
    WriteGraphicBlock(list.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Plot_Dimension_Text(i, 1, i + 0.5, 1, 0.2), 2);
}

TEST_F(PlotDimensions, TextPlacementAndMarks) {
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    Plot_Dimension(1, 1, 5, 1, 0.1, "4.00", "", 0, 0);
    std::string t = cap.Text();
    // dimension line overshooting by h, two ticks, two slashes
    EXPECT_EQ(Count(t, " 1 "), 5u);
    EXPECT_NE(t.find(" 1  0.900000 1.000000 5.100000 1.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" 1  1.000000 1.400000 1.000000 0.800000\n"), std::string::npos);
    // slash: 0.4 √2 h 1.5 along 45 degrees = 0.06 on each axis
    EXPECT_NE(t.find(" 1  0.940000 0.940000 1.060000 1.060000\n"), std::string::npos);
    EXPECT_NE(t.find(" 13 0.210000\n 8 6\n"), std::string::npos);
    // text at the middle moved by 2 h 0.8 across the line
    EXPECT_NE(t.find(" 10 3.000000 1.160000 3.000000 1.160000 210 \xAE" "4.00\xAF"),
              std::string::npos);
    EXPECT_EQ(t.rfind(" 31\n"), t.size() - 4);
    struct Case {
        int bits;
        size_t lines, polygons;
    } cases[] = {{1, 3, 0}, {2, 3, 0}, {3, 1, 0}, {8, 3 + 2 * 32, 2}, {9, 2 + 32, 1}};
    for (const Case& c : cases) {
        Capture k;
        WriteGraphicBlock(k.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
        Set_Plot_Option(c.bits);
        Plot_Dimension(1, 1, 5, 1, 0.1, "4.00", "", 0, 0);
        EXPECT_EQ(Count(k.Text(), " 1 "), c.lines) << c.bits;
        EXPECT_EQ(Count(k.Text(), " 18 "), c.polygons) << c.bits;
    }
}

TEST_F(PlotDimensions, SideTextsAndRaisedText) {
    Plot_Dimension(1, 1, 5, 1, 0.1, "ab", "5", 10, -1);
    Plot_Dimension(1, 1, 5, 1, 0.1, "ab", "", 10, 1);
    std::string t = list.Text();
    // before the first point by n h, after the second likewise
    EXPECT_NE(t.find(" 10 0.800000 1.160000 0.800000 1.160000 210 \xAE" "ab\xAF"),
              std::string::npos);
    EXPECT_NE(t.find(" 10 5.200000 1.160000 5.200000 1.160000 210 \xAE" "ab\xAF"),
              std::string::npos);
    // raised: 0.75 H, moved by 0.4 n H along and 0.25 H across
    EXPECT_NE(t.find(" 13 0.157500\n"), std::string::npos);
    EXPECT_NE(t.find(" 3 0.968000 1.212500 \xAE" "5\xAF"), std::string::npos);
}

TEST_F(PlotDimensions, OffsetDimensionAlongTheLeftNormal) {
    Plot_Dimension_Offset(1, 1, 5, 1, 2, 0.1, 0);
    EXPECT_NE(list.Text().find(" 1  0.900000 3.000000 5.100000 3.000000\n"), std::string::npos);
    EXPECT_EQ(Drawing_Texts(list.Text())[0], "4");
}

TEST_F(PlotDimensions, ChainInTheOrderAlongItsLine) {
    const double x[] = {3, 0, 1}, y[] = {0.5, 0.2, 0};
    Plot_Dimension_Chain(3, x, y, 0, 0, 5, 0, 0.1);
    std::vector<std::string> t = Drawing_Texts(list.Text());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "1.00");
    EXPECT_EQ(t[1], "2.00");
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    Plot_Dimension_Chain(3, x, y, 5, 0, 0, 0, 0.1); // descending: 3 first
    EXPECT_NE(cap.Text().find(" 1  3.100000 0.000000 0.900000 0.000000\n"), std::string::npos);
}

TEST_F(PlotDimensions, PointListGrows) {
    PtrArr list_of_points{};
    ASSERT_EQ(PointList_Add(&list_of_points, 1, 2), 1);
    ASSERT_EQ(PointList_Add(&list_of_points, 3, 4), 1);
    ASSERT_EQ(PtrArr_Count(&list_of_points), 2);
    const double* p = static_cast<const double*>(PtrArr_Get(&list_of_points, 1));
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 4);
    for (int i = 0; i < 2; ++i) QRN_FREE(PtrArr_Get(&list_of_points, i));
    PtrArr_Release(&list_of_points);
}

} // namespace
