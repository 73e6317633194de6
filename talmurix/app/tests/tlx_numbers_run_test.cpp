// The viewer program headless on examples/contour (a 6 m square plate under 10 kN/m2, held on
// its four edges by support lines): the load case chosen in the result-set field, "Darstellung"
// / "Zahlenwerte" / the block or trapezoid support force of the lines, the view stored "in
// Druckauswahl". The frame shows one number table at the label point of each line, and the
// print file _TLX.OLI rebuilt at the end of the run holds the same numbers. Turning the view
// with Ctrl and the left button paints the quick outline while the drag lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace fs = std::filesystem;

namespace {

// The user's choice of a number quantity, then the view into the print selection.
std::string Numbers_Script(const std::string& quantity) {
    return "wait \"Lastfall\"\nchoose \"Lastfall\"\nmenu Darstellung\nchoose \"Zahlenwerte\"\n"
           "window \"Zahlenwerte\"\nchoose \"" + quantity + "\"\nsleep 300\n"
           "menu Ausgabe\nchoose \"in Druckauswahl\"\nsheet in Druckauswahl speichern\n"
           "key 13\nsleep 300\n";
}

// The white boxes of a frame inside a rectangle: the connected white areas of at least the
// size of a two-line table (the plate and the background are not white).
int White_Boxes(const Png_File& f, int x0, int y0, int x1, int y1) {
    const uint32_t white = 0xFFFFFF;
    std::vector<char> seen(size_t(f.Width()) * size_t(f.Height()), 0);
    int boxes = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (seen[size_t(y) * f.Width() + x] || f.At(x, y) != white) continue;
            int area = 0;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[size_t(y) * f.Width() + x] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                ++area;
                const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& n : next) {
                    if (n[0] < x0 || n[0] > x1 || n[1] < y0 || n[1] > y1) continue;
                    char& s = seen[size_t(n[1]) * f.Width() + n[0]];
                    if (s || f.At(n[0], n[1]) != white) continue;
                    s = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
            boxes += area >= 300;
        }
    return boxes;
}

struct Case {
    const char* quantity;
    // The printed rows of one line's table, from the lowest row up (the print writes the last
    // row first).
    std::vector<std::string> rows;
};

class NumbersRun : public ::testing::TestWithParam<Case> {};

// By the plate's symmetry each edge carries a quarter of the load: 10 kN/m2 * 36 m2 / 4 = 90 kN
// (the resultant), spread over its 6 m as 15 kN/m; the trapezoid fitted to a distribution that
// is symmetric about the edge's middle has equal ends, so both are the mean, 15 kN/m. The
// support forces act against the load: negative in the line's g direction.
TEST_P(NumbersRun, TheLineSupportForcesStandAtEveryEdgeOnScreenAndInPrint) {
    const Case& c = GetParam();
    const std::string chain = Run_Example("contour");
    ASSERT_FALSE(chain.empty()) << "the calculation chain did not run";
    const Viewer_Run run = Run_Viewer_On_Copy(chain, std::string("tlx_numbers_run_") + c.quantity,
                                              Numbers_Script(c.quantity), "KONT");
    ASSERT_EQ(run.status, 0) << Read_Whole_File(run.folder / "log");

    // The print: one table per support line, its rows the layer's values.
    const std::string oli = Read_Whole_File(run.folder / "KONT_TLX.OLI");
    ASSERT_NE(oli.find("#SHOWGRAFIC"), std::string::npos);
    // The legend names the numbers shown.
    EXPECT_NE(oli.find(std::string("Zahlenwerte ") + c.quantity), std::string::npos);
    const std::vector<std::string> texts = Printed_Value_Texts(oli);
    ASSERT_EQ(texts.size(), 4 * c.rows.size()) << oli.substr(oli.size() > 4000 ? oli.size() - 4000 : 0);
    for (size_t k = 0; k < texts.size(); ++k)
        EXPECT_EQ(texts[k], c.rows[k % c.rows.size()]) << k;

    // The frames: before the number is chosen no white table stands on the view; once it is
    // shown, one per line.
    const std::vector<fs::path> frames = Frame_Files(run.folder);
    ASSERT_FALSE(frames.empty());
    const PixelRect V = Screen_Layout_For(640, 480).View_Area;
    int most = 0;
    for (const fs::path& p : frames) {
        const Png_File f(p.string());
        if (!f.Ok() || f.Width() != 640) continue;
        most = std::max(most, White_Boxes(f, V.x0, V.y0, V.x1, V.y1));
    }
    EXPECT_EQ(most, 4);
    const Png_File first(frames.front().string());
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(White_Boxes(first, V.x0, V.y0, V.x1, V.y1), 0);
}

// While the view is turned (Ctrl held, the left button dragged) each pass paints the picture
// quickly: the outline of the plate's position edges and support lines in black on the
// background, no area fill; after the release the whole picture again.
TEST(QuickPaintRun, TurningTheViewPaintsTheQuickOutline) {
    const std::string chain = Run_Example("contour");
    ASSERT_FALSE(chain.empty()) << "the calculation chain did not run";
    const Viewer_Run run = Run_Viewer_On_Copy(
        chain, "tlx_quickpaint_run",
        "wait \"Lastfall\"\nchoose \"Lastfall\"\nsleep 200\nmods 2\n"
        "drag 330 250 420 280 10\nmods 0\nsleep 200\n",
        "KONT");
    ASSERT_EQ(run.status, 0) << Read_Whole_File(run.folder / "log");
    const std::vector<fs::path> frames = Frame_Files(run.folder);
    const PixelRect V = Screen_Layout_For(640, 480).View_Area;
    // The fill of the plate is the most frequent colour inside the view that is not the
    // background of the frame's first whole picture.
    int filled = 0, quick = 0, filledAfter = 0;
    for (const fs::path& p : frames) {
        const Png_File f(p.string());
        if (!f.Ok() || f.Width() != 640) continue;
        const uint32_t background = f.At(V.x0 + 2, V.y0 + 2);
        std::map<uint32_t, int> colours;
        for (int y = V.y0; y <= V.y1; y += 2)
            for (int x = V.x0; x <= V.x1; x += 2) ++colours[f.At(x, y)];
        int fill = 0;
        for (const auto& [c, n] : colours)
            if (c != background && c != 0 && n > fill) fill = n;
        const int black = colours[0];
        if (fill > 2000) {
            (quick ? filledAfter : filled) += 1;
        } else if (filled && black > 100) {
            ++quick;
        }
    }
    EXPECT_GT(filled, 0);
    EXPECT_GE(quick, 5);  // the drag's moves, each a quick outline
    EXPECT_GT(filledAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Contour, NumbersRun,
    ::testing::Values(Case{"bpg", {"-90.0", "-15.0"}}, Case{"tpg", {"-90.0", "-15.0", "-15.0"}}),
    [](const auto& info) { return std::string(info.param.quantity); });

}  // namespace
