// The viewer program headless on the chain's square plate (examples/square) and on
// examples/contour (a 6 m plate on a 0.25 m net whose position's plane has its origin at the
// plate's centre): the load case chosen in the result-set field, "Darstellung" / "Konturen" /
// uz, the contour legend expanded from its icon, the view stored "in Druckauswahl". The frame
// shows the deflection's bands inside the plate, and so does the print file _TLX.OLI rebuilt at
// the end of the run, rendered by oliprint and read back as pixels. The band colours are read
// from the legends' own tables: the boxes of the legend window in the frame, the colour records
// of the printed block's legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

struct Example {
    const char* name;  // examples/<name>
    const char* id;    // component id
};

// The script of a user: the one examples/contour gives (the load case from the result-set
// field, the contour of uz from "Darstellung" / "Konturen", the contour legend expanded from
// its icon, each by its name, so that it fits any frame), then the view into the print
// selection ("Ausgabe" / "in Druckauswahl"; the sheet's Enter takes "neue Druckansicht
// erzeugen").
std::string User_Script() {
    const std::string data = SUITE_TEST_DATA;
    const std::string top = data.substr(0, data.rfind("/talmurix/"));
    std::string s = Read_Whole_File(top + "/examples/contour/contour.script");
    EXPECT_FALSE(s.empty());
    // No position of a frame: every click goes by name.
    EXPECT_EQ(s.find("\npress "), std::string::npos);
    EXPECT_EQ(s.find("\nframe "), std::string::npos);
    EXPECT_NE(s.find("choose \"Lastfall\""), std::string::npos);
    s += "menu Ausgabe\nchoose \"in Druckauswahl\"\n"
         "sheet in Druckauswahl speichern\nkey 13\nsleep 300\n";
    return s;
}

// The boxes of the contour legend in a frame: a column of equal boxes 12 pixels apart, one per
// band, each of its own colour (the legend draws them through the contour table it activated).
// Answers the colours from the lowest band on, and the boxes' left edge and top; none found:
// empty.
struct Legend_Boxes {
    std::vector<uint32_t> colours;
    int x = -1, y = -1;
};
bool Uniform(const Png_File& f, int x0, int y0, int w, int h, uint32_t* c) {
    const uint32_t first = f.At(x0, y0);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (f.At(x, y) != first) return false;
    *c = first;
    return true;
}
Legend_Boxes Find_Legend(const Png_File& f, int bands) {
    Legend_Boxes b;
    for (int x = 0; x + 14 < f.Width(); ++x)
        for (int y = 0; y + 12 * bands < f.Height(); ++y) {
            std::vector<uint32_t> c;
            uint32_t k;
            for (int i = 0; i < bands && Uniform(f, x, y + 12 * i, 13, 9, &k); ++i) c.push_back(k);
            if (int(c.size()) != bands) continue;
            std::vector<uint32_t> sorted = c;
            std::sort(sorted.begin(), sorted.end());
            if (std::unique(sorted.begin(), sorted.end()) != sorted.end()) continue;
            b.colours = c;
            b.x = x, b.y = y;
            return b;
        }
    return b;
}

// The band of a colour: its index in the table, -1 for any other colour. With a tolerance the
// nearest colour within it counts (the list printer's renderer blends the edges).
int Band_Of(const std::vector<uint32_t>& table, uint32_t rgb, int tolerance = 0) {
    int best = -1, bestD = 1 << 30;
    for (size_t i = 0; i < table.size(); ++i) {
        int d = 0;
        for (int shift : {16, 8, 0})
            d = std::max(d, std::abs(int((table[i] >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)));
        if (d <= tolerance && d < bestD) best = int(i), bestD = d;
    }
    return best;
}

// The band most pixels of the (2r + 1)^2 square around (x, y) have, -1 when most have none.
int Band_Around(const Png_File& f, const std::vector<uint32_t>& table, int x, int y, int r,
                int tolerance = 0) {
    std::map<int, int> votes;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) ++votes[Band_Of(table, f.At(x + dx, y + dy), tolerance)];
    return std::max_element(votes.begin(), votes.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// The printed legend's colours: the "57 3 n" record of the graphic block and its n lines.
std::vector<uint32_t> Printed_Legend(const std::string& oli) {
    std::istringstream in(oli);
    std::vector<uint32_t> colours;
    for (std::string line; std::getline(in, line);) {
        int three = 0, n = 0;
        if (std::sscanf(line.c_str(), "57 %d %d", &three, &n) != 2 || three != 3) continue;
        for (int i = 0; i < n && std::getline(in, line); ++i) {
            int r, g, b;
            if (std::sscanf(line.c_str(), "%d %d %d", &r, &g, &b) == 3)
                colours.push_back(uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
        }
        break;
    }
    return colours;
}

// The pixels of a band colour in a rectangle of the picture: the number of bands met, and
// their extreme points, the plate's four corners (the left and right, top and bottom ones of a
// plate seen at an angle; of a plate seen square on, which fills the box of its pixels, the
// extremes along the box's diagonals: top left and bottom right, then top right and bottom
// left). Opposite corners are corner i and i ^ 1.
struct Banded {
    int bands = 0;
    std::pair<int, int> corner[4];
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Banded Banded_Region(const Png_File& f, const std::vector<uint32_t>& table, int tolerance, int x0,
                     int y0, int x1, int y1) {
    Banded b;
    std::vector<bool> met(table.size(), false);
    std::pair<int, int> diagonal[4];
    int sum_min = 1 << 30, sum_max = -(1 << 30), diff_max = -(1 << 30), diff_min = 1 << 30;
    long banded = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int k = Band_Of(table, f.At(x, y), tolerance);
            if (k < 0) continue;
            met[size_t(k)] = true;
            ++banded;
            if (x < b.left) b.left = x, b.corner[0] = {x, y};
            if (x > b.right) b.right = x, b.corner[1] = {x, y};
            if (y < b.top) b.top = y, b.corner[2] = {x, y};
            if (y > b.bottom) b.bottom = y, b.corner[3] = {x, y};
            if (x + y < sum_min) sum_min = x + y, diagonal[0] = {x, y};
            if (x + y > sum_max) sum_max = x + y, diagonal[1] = {x, y};
            if (x - y > diff_max) diff_max = x - y, diagonal[2] = {x, y};
            if (x - y < diff_min) diff_min = x - y, diagonal[3] = {x, y};
        }
    b.bands = int(std::count(met.begin(), met.end(), true));
    const long box = long(b.right - b.left + 1) * long(b.bottom - b.top + 1);
    if (b.right >= b.left && 4 * banded > 3 * box)
        for (int i = 0; i < 4; ++i) b.corner[i] = diagonal[i];
    return b;
}

// The point of a projected diagonal at the plate's own fraction t of the way from the centre m
// towards the corner c (c2 the opposite corner): a projection maps the diagonal's line onto the
// picture's line by a ratio of linear functions, fixed by the three points the picture shows
// (the corners at -1 and +1, the centre at 0), so that the perspective's shortening of the far
// half is taken into account.
std::pair<int, int> Along_Diagonal(std::pair<double, double> m, std::pair<int, int> c,
                                   std::pair<int, int> c2, double t) {
    const double d1 = std::hypot(c.first - m.first, c.second - m.second);
    const double d2 = std::hypot(c2.first - m.first, c2.second - m.second);
    const double k = (d2 - d1) / (d1 + d2), a = d1 * (1 + k);
    const double u = a * t / (1 + k * t) / d1;  // share of the way from m to c in the picture
    return {int(std::lround(m.first + u * (c.first - m.first))),
            int(std::lround(m.second + u * (c.second - m.second)))};
}

// The plate's picture: the band of the largest deflection at its centre (where the projected
// diagonals cross), an end band of the legend (the first or the last, as the load's direction
// makes the deflection negative or positive), and the bands at the four points of the plate's
// own fraction t of the way to the corners (the left and right corner, then the top and bottom
// one). Every t between 0.3 and 0.8 (in steps of 0.01) is looked at where all four points lie
// well inside a band (the same band 0.015 before and after each, a few pixels), so that no
// point is read on the border of two bands; there the points opposite each other through the
// centre show one band (the plate's solution is symmetric about its centre), within slack bands
// where the corners are not found exactly (on a printed page the plate's thick outline covers
// them, which moves the points by a few pixels, much along the short diagonal). Answers the
// bands of the four points at the first such t, or at the given one (*t not negative).
std::vector<int> Check_Plate(const Png_File& f, const std::vector<uint32_t>& table, int tolerance,
                             const Banded& b, int r, int slack, const std::string& what,
                             double* t) {
    EXPECT_GT(b.right, b.left) << what;
    // The crossing of the diagonals left-right and top-bottom.
    const auto [lx, ly] = b.corner[0];
    const auto [rx, ry] = b.corner[1];
    const auto [tx, ty] = b.corner[2];
    const auto [bx, by] = b.corner[3];
    const double ex = rx - lx, ey = ry - ly, fx = bx - tx, fy = by - ty;
    const double den = ex * fy - ey * fx;
    EXPECT_NE(den, 0.0) << what;
    const double s = ((tx - lx) * fy - (ty - ly) * fx) / den;
    const std::pair<double, double> m{lx + s * ex, ly + s * ey};
    const int last = int(table.size()) - 1;
    const int centre = Band_Around(f, table, int(std::lround(m.first)), int(std::lround(m.second)),
                                   r, tolerance);
    EXPECT_TRUE(centre == 0 || centre == last) << what << ": band " << centre << " at the centre";
    // A point on an element's edge line: the square around it grows until most of it is band.
    const auto band_at = [&](int i, double share) {
        const auto [x, y] = Along_Diagonal(m, b.corner[i], b.corner[i ^ 1], share);
        int k = -1;
        for (int grow = 0; k < 0 && grow <= 2; ++grow)
            k = Band_Around(f, table, x, y, r + grow, tolerance);
        return k;
    };
    const auto inside = [&](double share, std::vector<int>* four) {
        four->clear();
        for (int i = 0; i < 4; ++i) {
            const int k = band_at(i, share);
            if (k < 0 || k == centre || band_at(i, share - 0.015) != k ||
                band_at(i, share + 0.015) != k)
                return false;
            four->push_back(k);
        }
        return true;
    };
    std::vector<int> four, first;
    int looked = 0;
    for (int step = 30; step <= 80; ++step) {
        const double share = step / 100.0;
        if (!inside(share, &four)) continue;
        ++looked;
        EXPECT_LE(std::abs(four[0] - four[1]), slack) << what << " at " << share;
        EXPECT_LE(std::abs(four[2] - four[3]), slack) << what << " at " << share;
        if (first.empty() && *t < 0) *t = share, first = four;
    }
    EXPECT_GT(looked, 0) << what << ": no points well inside their bands";
    if (first.empty())
        for (int i = 0; i < 4; ++i) first.push_back(band_at(i, *t));
    return first;
}

class ContourRun : public ::testing::TestWithParam<Example> {};

TEST_P(ContourRun, TheFrameAndThePrintShowTheDeflectionsBands) {
    const Example& e = GetParam();
    const std::string chain = Run_Example(e.name);
    ASSERT_FALSE(chain.empty()) << "the calculation chain did not run";
    const Viewer_Run run =
        Run_Viewer_On_Copy(chain, std::string("tlx_contour_run_") + e.name, User_Script(), e.id);
    ASSERT_EQ(run.status, 0) << Read_Whole_File(run.folder / "log");

    // The frames: the last one that shows the legend gives the band colours; the last one
    // before it without the legend shows the plate whole.
    std::vector<fs::path> frames;
    for (const auto& f : fs::directory_iterator(run.folder))
        if (f.path().filename().string().rfind("frame_", 0) == 0) frames.push_back(f.path());
    std::sort(frames.begin(), frames.end());
    std::vector<uint32_t> bands;
    size_t shown = frames.size();
    while (shown > 0 && bands.empty()) {
        const Png_File f(frames[--shown].string());
        if (f.Ok() && f.Width() == 640) bands = Find_Legend(f, 11).colours;
    }
    ASSERT_EQ(bands.size(), 11u) << "no frame with the contour legend among " << frames.size();
    const PixelRect V = Screen_Layout_For(640, 480).View_Area;
    bool checked = false;
    std::vector<int> half;  // the bands on the way to the corners
    double share = -1;      // how far, chosen on the frame
    while (shown > 0 && !checked) {
        const Png_File f(frames[--shown].string());
        if (!f.Ok() || f.Width() != 640 || !Find_Legend(f, 11).colours.empty()) continue;
        const Banded b = Banded_Region(f, bands, 0, V.x0, V.y0, V.x1, V.y1);
        if (b.bands < 5) continue;
        half = Check_Plate(f, bands, 0, b, 1, 0, frames[shown].string(), &share);
        EXPECT_EQ(half[0], half[2]) << frames[shown];  // one band at all four
        checked = true;
    }
    EXPECT_TRUE(checked) << "no frame with the banded plate before the legend";

    // The print file: one graphic with shaded triangles carrying their corners' values, the
    // legend's colours, rendered by the list printer.
    const std::string oli = Read_Whole_File(run.folder / (std::string(e.id) + "_TLX.OLI"));
    ASSERT_NE(oli.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(oli.find("\n46 "), std::string::npos);
    const std::vector<uint32_t> printed = Printed_Legend(oli);
    ASSERT_EQ(printed.size(), 11u);
    EXPECT_EQ(printed, bands);  // the screen's legend and the printed one agree
    const fs::path pdf = run.folder / "print.pdf", page = run.folder / "page";
    const std::string render = std::string(SUITE_BINARY_DIR) + "/platform/oliprint '" +
                               (run.folder / (std::string(e.id) + "_TLX.OLI")).string() + "' '" +
                               pdf.string() + "' > /dev/null 2>&1 && pdftoppm -r 100 -png " +
                               "-singlefile '" + pdf.string() + "' '" + page.string() + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const Png_File f((page.string() + ".png"));
    ASSERT_TRUE(f.Ok());
    const Banded b = Banded_Region(f, printed, 3, 0, 0, f.Width() - 1, f.Height() - 1);
    EXPECT_GE(b.bands, 5);
    // The same bands as on the screen (within one: the outline covers the corners the points
    // are measured from).
    const std::vector<int> print = Check_Plate(f, printed, 40, b, 2, 1, "the printed page", &share);
    ASSERT_EQ(half.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_LE(std::abs(print[k] - half[k]), 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Examples, ContourRun,
                         ::testing::Values(Example{"square", "QUAD"},
                                           Example{"contour", "KONT"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
