// Plot pages of the example runs read back: every plot text file is sound, the system plot
// holds every boundary segment of every position as the position block of the print list gives
// it, the load plot of the square gives its force sum, and the position block is laid out as
// the list printer reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers.h"
#include "spf_reader.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

namespace fs = std::filesystem;

namespace {

// The constructor does the whole run, so the output files lie beside the copied input as soon as
// the object exists. A failed run is recorded with EXPECT and does not stop the test, which goes
// on to look for the files.
struct Example_Run {
    Temp_Folder t;
    std::string ident;
    Example_Run(const std::string& example, const std::string& argument) {
        for (auto& e : fs::directory_iterator(Example(example)))
            fs::copy_file(e.path(), t.path + "/" + e.path().filename().string());
        std::string console;
        rc = Run_Program(t.path, argument, &console);
        EXPECT_EQ(rc, 0) << console;
        // The first four letters of the argument begin the output names: "QUADXXUV.EIN" gives
        // "QUAD", hence QUADBAAA.SPF and QUAD_SYS.OLI.
        ident = argument.substr(0, 4);
    }
    // Set before the constructor body runs although it is declared after it, so the -1 does not
    // overwrite the result of the run.
    int rc = -1;
    // The plot text files of the run in the order of their names.
    std::vector<std::string> plots() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(t.path))
            if (e.path().extension() == ".SPF") out.push_back(e.path().filename().string());
        // A directory is listed in no fixed order; the tests rely on the sorted one, with the
        // system plot at index 0 and the load plots after it.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The position block of the system print list.
struct Show_Pos {
    int npos = 0, nbeams = 0, nlines = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // One closed boundary line. Several runs may carry the same position number, so there can be
    // more runs than positions.
    struct Run {
        int pos;
        std::vector<std::pair<double, double>> pts;
    };
    std::vector<Run> runs;
    int beams = 0;
    std::vector<int> numbers;
    // Empty when the block was read to its end; otherwise the other fields hold just what was read
    // before the failure.
    std::string error;
};

// Reading stops at the first word that is not a number, so a blank line or a text line gives an
// empty vector and callers can test a line's form by the count.
std::vector<double> reals(const std::string& s) {
    std::vector<double> v;
    std::istringstream in(s);
    double x;
    while (in >> x)
        v.push_back(x);
    return v;
}

Show_Pos Read_Show_Pos(const std::string& list) {
    Show_Pos r;
    std::vector<std::string> l;
    {
        std::istringstream in(list);
        std::string s;
        while (std::getline(in, s))
            l.push_back(s);
    }
    size_t i = 0;
    while (i < l.size() && l[i] != "#SHOWPOS")
        ++i;
    // Captures i by reference, so the message names the line reached at the moment of the call,
    // counted from 1.
    auto fail = [&](const std::string& why) {
        r.error = "line " + std::to_string(i + 1) + ": " + why;
        return r;
    };
    // Covers a missing marker too, since i then equals l.size(). Past this check the lines from i
    // - 5 to i + 6 can be indexed.
    if (i < 6 || i + 7 > l.size()) return fail("no #SHOWPOS");
    if (l[i - 4] != " 32" || l[i - 5] != "#SETFLAGS" || !l[i - 1].empty() || !l[i - 3].empty())
        return fail("flags before the block");
    if (l[i + 1] != " 1 1 0" || l[i + 2] != " Positionen im Gesamtsystem") return fail("head");
    const std::string& c = l[i + 3];
    // The labels must start at columns 4, 27 and 38, which leaves four columns before each for its
    // count, at 0, 23 and 34. The literals are split after \x84 because the following "c" and "be"
    // are hex digits and would be read as part of the escape.
    if (c.find(" Fl\x84"
               "chenpositionen,") != 4 ||
        c.find(" St\x84"
               "be,") != 27 ||
        c.find(" Lagerlinien") != 38)
        return fail("count line");
    r.npos = std::atoi(c.substr(0, 4).c_str());
    r.nbeams = std::atoi(c.substr(23, 4).c_str());
    r.nlines = std::atoi(c.substr(34, 4).c_str());
    if (l[i + 4] != " 0 0 0" || l[i + 5] != " 150000") return fail("lines 5 and 6");
    // Both x limits come first, then both y limits, in a line of exactly 40 characters.
    auto w = reals(l[i + 6]);
    if (w.size() != 4 || l[i + 6].size() != 40) return fail("window");
    r.x0 = w[0], r.x1 = w[1], r.y0 = w[2], r.y1 = w[3];
    i += 7;
    int pos = 0;
    for (; i < l.size(); ++i) {
        auto rec = reals(l[i]);
        if (l[i].size() % 6 != 0 || rec.empty()) return fail("record");
        // A lone 0 closes the list. The break leaves i on that line, which is why the next loop
        // starts with ++i.
        if (rec.size() == 1 && rec[0] == 0) break;
        if (rec.size() != 3) return fail("record of three");
        int n = int(rec[0]);
        if (rec[2] == 1) {
            // A 0 in the second field continues the position before it: records with 101 and then
            // 0 give two runs of position 101.
            if (rec[1] != 0) pos = int(rec[1]);
            Show_Pos::Run run{pos, {}};
            // A run has n + 2 point lines, the first with two numbers and the rest with three.
            // With n = 3 five lines are read: four segments, the last point back on the first.
            for (int k = 0; k < n + 2; ++k) {
                auto p = reals(l[++i]);
                if (p.size() != (k == 0 ? 2u : 3u)) return fail("run point");
                run.pts.push_back({p[0], p[1]});
            }
            if (run.pts.front() != run.pts.back()) return fail("run not closed");
            r.runs.push_back(run);
        } else {
            // A record of another kind is a single line between two points, so n must be 1 and two
            // point lines follow. They are skipped here and the loop's own ++i moves on to the
            // next record.
            if (n != 1 || reals(l[i + 1]).size() != 2 || reals(l[i + 2]).size() != 3)
                return fail("beam");
            i += 2;
            ++r.beams;
        }
    }
    for (++i; i < l.size(); ++i) {
        auto rec = reals(l[i]);
        if (rec.size() == 1 && rec[0] == 0) break;
        if (rec.size() != 3) return fail("numbered point");
        r.numbers.push_back(int(rec[0]));
    }
    // If the numbered points run out without their closing 0, i has reached l.size() and the first
    // condition reports it before any line is indexed.
    if (i + 4 >= l.size() || !l[i + 1].empty() || l[i + 3] != "#SETFLAGS" || l[i + 4] != " 0")
        return fail("end of the block");
    return r;
}

struct Example_Case {
    const char* example;
    const char* argument;
    int load_plots;
};

class Example_Plots : public ::testing::TestWithParam<Example_Case> {};

TEST_P(Example_Plots, EveryPageSoundAndTheBoundariesInTheSystemPlot) {
    const Example_Case& c = GetParam();
    Example_Run r(c.example, c.argument);
    auto files = r.plots();
    // Fatal, because files[0] and pages[0] are used below without a further check.
    ASSERT_EQ(files.size(), size_t(1 + c.load_plots));
    EXPECT_EQ(files[0], r.ident + "BAAA.SPF");
    std::vector<Spf> pages;
    for (const std::string& f : files) {
        pages.push_back(Read_Spf(Read_File(r.t.File(f))));
        EXPECT_EQ(pages.back().error, "") << f;
    }
    const Spf& sys = pages[0];
    EXPECT_EQ(sys.title.substr(0, 24), "Sys: Punkte/St\x84"
                                       "be/R\x84nder");
    for (size_t k = 1; k < pages.size(); ++k)
        EXPECT_EQ(pages[k].title.substr(0, 3), "LF ");
    Show_Pos sp = Read_Show_Pos(Read_File(r.t.File(r.ident + "_SYS.OLI")));
    ASSERT_EQ(sp.error, "");
    EXPECT_GE(int(sp.runs.size()), sp.npos);
    // drawing origin 3.0 cm right of and 5.5 cm above the sheet corner, the window's corner there
    int segments = 0;
    for (const Show_Pos::Run& run : sp.runs)
        for (size_t k = 0; k + 1 < run.pts.size(); ++k) {
            auto [xa, ya] = run.pts[k];
            auto [xb, yb] = run.pts[k + 1];
            // A repeated point makes a segment of no length; it is neither looked for in the plot
            // nor counted.
            if (xa == xb && ya == yb) continue;
            ++segments;
            // Coordinates are shifted but not scaled: a point 2.5 right of x0 is expected at 5.5
            // on the page.
            EXPECT_TRUE(sys.Has_Segment(3.0 + xa - sp.x0, 5.5 + ya - sp.y0, 3.0 + xb - sp.x0,
                                        5.5 + yb - sp.y0, 0.02))
                << "position " << run.pos << " segment " << k;
        }
    // Without this the test would pass on a block with no runs, as the loops above would check
    // nothing.
    EXPECT_GT(segments, 3);
    // the page holds the drawing
    EXPECT_GE(sys.width, 18.5);
    for (const auto& [n, p] : sys.points) {
        EXPECT_GE(p.first, 0.0) << n;
        EXPECT_LE(p.first, sys.width) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Example_Plots,
                         ::testing::Values(Example_Case{"square", "QUADXXUV.EIN", 1},
                                           Example_Case{"twopos", "ZWEIXXUV.EIN", 1},
                                           Example_Case{"plate", "PLATXXUV.EIN", 1}),
                         [](const auto& info) { return std::string(info.param.example); });

TEST(ExamplePlots, SquareLoadPlotGivesTheForceSum) {
    Example_Run r("square", "QUADXXUV.EIN");
    auto files = r.plots();
    ASSERT_EQ(files.size(), 2u);
    Spf lf = Read_Spf(Read_File(r.t.File(files[1])));
    ASSERT_EQ(lf.error, "");
    auto summe = lf.Texts_Of("SUMME");
    ASSERT_EQ(summe.size(), 1u);
    // the sum of 5 kN/m2 on 4 m x 4 m downward (+Z), in the Z column behind "SUMME"
    auto z = lf.Texts_Of("80.00");
    ASSERT_FALSE(z.empty());
    // The same figure may stand elsewhere on the page, so one match in the row of "SUMME" and to
    // its right is enough.
    bool beside = false;
    for (const Spf::Text& t : z)
        beside |= std::fabs(t.y - summe[0].y) < 1e-6 && t.x > summe[0].x;
    EXPECT_TRUE(beside);
    EXPECT_EQ(lf.Texts_Of("KOMPONENTEN  PX/PY/PZ/M1/M2").size(), 1u);
    // the loaded position is hatched: more lines than the outlines alone
    EXPECT_GT(lf.lines.size(), 20u);
}

TEST(ExamplePlots, TwoPositionsBlock) {
    Example_Run r("twopos", "ZWEIXXUV.EIN");
    Show_Pos sp = Read_Show_Pos(Read_File(r.t.File("ZWEI_SYS.OLI")));
    ASSERT_EQ(sp.error, "");
    EXPECT_EQ(sp.npos, 2);
    // The block does not tell beams from support lines, so the records counted while reading must
    // equal both counts of the count line together.
    EXPECT_EQ(sp.beams, sp.nbeams + sp.nlines);
    ASSERT_GE(sp.runs.size(), 2u);
    EXPECT_EQ(sp.runs[0].pos, 101);
    EXPECT_EQ(sp.runs[1].pos, 102);
    EXPECT_LT(sp.x0, sp.x1);
    EXPECT_LT(sp.y0, sp.y1);
    for (const Show_Pos::Run& run : sp.runs)
        for (auto [x, y] : run.pts) {
            EXPECT_GE(x, sp.x0 - 1e-3);
            EXPECT_LE(x, sp.x1 + 1e-3);
            EXPECT_GE(y, sp.y0 - 1e-3);
            EXPECT_LE(y, sp.y1 + 1e-3);
        }
    EXPECT_FALSE(sp.numbers.empty());
}

// The mesh pictures of a list alone (its "#LOADNODES", "#SHOWNET" and "#SHOWPOS" blocks),
// rendered and read back as grey levels at 50 dpi; empty when pdftoppm is missing.
struct Grey {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    // Looks at the pixel and its eight neighbours, so a line that rounding put one pixel aside
    // still counts. Neighbours outside the picture are passed over.
    bool dark(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int a = x + dx, b = y + dy;
                if (a >= 0 && b >= 0 && a < w && b < h && px[size_t(b) * w + a] < 200) return true;
            }
        return false;
    }
    // Rows and columns of the picture: the first and last row and column that hold a dark run
    // of more than a third of the width (the edges of the drawn outline).
    bool frame(int& x0, int& x1, int& y0, int& y1) const {
        y0 = y1 = x0 = x1 = -1;
        for (int y = 0; y < h; ++y) {
            // The longest dark run of the row and its last column. A run of 120 pixels ending at
            // column 169 starts at 169 - 120 + 1 = 50.
            int run = 0, best = 0, end = 0;
            for (int x = 0; x < w; ++x) {
                run = px[size_t(y) * w + x] < 200 ? run + 1 : 0;
                if (run > best) best = run, end = x;
            }
            if (best > w / 3) {
                // The columns come from the first such row alone, while y1 moves down with each
                // further one.
                if (y0 < 0) y0 = y, x0 = end - best + 1, x1 = end;
                y1 = y;
            }
        }
        // Top and bottom must lie more than ten rows apart, so one thick line is not taken for a
        // frame.
        return y0 >= 0 && y1 > y0 + 10;
    }
};

Grey Mesh_Picture(const std::string& list, const std::string& stem) {
    Grey g;
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) return g;
    grft::Document doc, only;
    grft::Parse_Oli_File(list, doc);
    for (const grft::Block& b : doc.blocks)
        if (b.kind == grft::BlockKind::Net) {
            only.blocks.push_back(b);
            // The titles are cleared in the copy, since their dark letters could be mistaken for
            // lines of the drawing.
            only.blocks.back().titles[0].clear();
            only.blocks.back().titles[1].clear();
            only.blocks.back().titles[2].clear();
        }
    grft::Render_Report rep;
    EXPECT_TRUE(grft::Render_Pdf(only, stem + ".pdf", "", &rep));
    // The message is evaluated only on failure, when problems has a first entry.
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    std::string cmd = "pdftoppm -r 50 -gray -f 1 -l 1 '" + stem + ".pdf' '" + stem + "'";
    if (std::system(cmd.c_str()) != 0) return g;
    // pdftoppm pads the page number to the width of the page count, so "-1" fits a document of
    // fewer than ten pages.
    std::ifstream in(stem + "-1.pgm", std::ios::binary);
    std::string magic;
    int maxv = 0;
    in >> magic >> g.w >> g.h >> maxv;
    // Takes the single whitespace character after the header; left in the stream, it would shift
    // every pixel by one byte.
    in.get();
    g.px.resize(size_t(g.w) * size_t(g.h));
    in.read(reinterpret_cast<char*>(g.px.data()), std::streamsize(g.px.size()));
    return g;
}

TEST(ExamplePlots, ListPdfsShowTheNetAndThePositions) {
    Example_Run r("plate", "PLATXXUV.EIN");
    // the generated net of the plate: 12 x 8 elements of 0.5 m over 6 m x 4 m
    Grey net = Mesh_Picture(r.t.File("PLAT_NET.OLI"), r.t.File("net"));
    if (net.w == 0) GTEST_SKIP() << "no pdftoppm";
    int x0, x1, y0, y1;
    ASSERT_TRUE(net.frame(x0, x1, y0, y1));
    EXPECT_NEAR(double(x1 - x0) / (y1 - y0), 6.0 / 4.0, 0.05);
    // Turns fractions of the frame into pixels: with x0 = 50 and x1 = 350, fx = 0.25 gives 125.
    // The frame is captured by reference, so after the second call of frame() the same lambda
    // measures the position picture.
    auto at = [&](double fx, double fy, int& x, int& y) {
        x = x0 + int(std::lround(fx * (x1 - x0)));
        y = y0 + int(std::lround(fy * (y1 - y0)));
    };
    for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 8; ++j) {
            int x, y;
            at(i / 12.0, j / 8.0, x, y);
            EXPECT_TRUE(net.dark(x, y)) << "corner " << i << " " << j;
            // The middle of each element must be free, which a diagonal across it would break.
            if (i < 12 && j < 8) {
                at((i + 0.5) / 12.0, (j + 0.5) / 8.0, x, y);
                EXPECT_FALSE(net.dark(x, y)) << "inside " << i << " " << j;
            }
        }
    // the position overview: the outline of the plate, its inside free
    Grey pos = Mesh_Picture(r.t.File("PLAT_SYS.OLI"), r.t.File("pos"));
    ASSERT_TRUE(pos.frame(x0, x1, y0, y1));
    EXPECT_NEAR(double(x1 - x0) / (y1 - y0), 6.0 / 4.0, 0.05);
    int x, y;
    at(0.0, 0.5, x, y);
    EXPECT_TRUE(pos.dark(x, y)); // left edge
    at(1.0, 0.5, x, y);
    EXPECT_TRUE(pos.dark(x, y)); // right edge
    at(0.3, 0.3, x, y);
    EXPECT_FALSE(pos.dark(x, y));
}

} // namespace
