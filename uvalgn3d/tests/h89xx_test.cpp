// Plot device layer and drawing routines: the binary plot file's records and segments, and the
// figures of the drawing routines as a device family receives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "h89xlib/h89xx.h"
#include "netcom.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

struct Op {
    float x, y;
    int pen;
};
std::vector<Op> ops;
std::vector<std::string> texts;

void rec_move(const float* x, const float* y, const int32_t* pen) {
    ops.push_back({*x, *y, *pen});
}
void rec_number(const float*, const float*, const float*, const float* v, const float*,
                const int32_t*) {
    texts.push_back("N" + std::to_string(*v));
}
void rec_text(const float*, const float*, const float*, const char* t, const float*,
              const int32_t* n, int len) {
    texts.push_back(std::string(t, size_t(std::min(*n, len))));
}
void rec_line(const float* x, const float* y, const int32_t* n, const int32_t*, const int32_t*,
              const int32_t*) {
    for (int32_t i = 0; i < *n; ++i)
        ops.push_back({x[i], y[i], i == 0 ? 3 : 2});
}
void rec_poly_start(float x, float y) {
    ops.push_back({x, y, 3});
}
void rec_poly_point(float x, float y) {
    ops.push_back({x, y, 2});
}

struct Recording {
    Recording() {
        Uv_Reset_State();
        net.plot_device = 2000;
        Plot_Family f;
        f.move_draw = rec_move;
        f.number = rec_number;
        f.text = rec_text;
        f.line = rec_line;
        f.poly_start = rec_poly_start;
        f.poly_point = rec_poly_point;
        Plot_Register_Family(PLOT_TEXT_FILE, f);
        ops.clear();
        texts.clear();
    }
    ~Recording() { Plot_Register_Family(PLOT_TEXT_FILE, Plot_Family{}); }
};

double drawn_length() {
    double L = 0;
    for (size_t i = 1; i < ops.size(); ++i)
        if (ops[i].pen == 2) L += std::hypot(ops[i].x - ops[i - 1].x, ops[i].y - ops[i - 1].y);
    return L;
}

TEST(PlotDrawing, DashedLineOfTwoCentimetres) {
    Recording r;
    float x1 = 0, y1 = 0, x2 = 2, y2 = 0;
    int32_t kind = 0;
    PLOT_DASHED_LINE(&x1, &y1, &x2, &y2, &kind);
    // two periods of 0.8 (0.64 drawn) and the solid rest of 0.4, 0.15 to the right
    EXPECT_NEAR(drawn_length(), 2 * 0.64 + 0.4, 1e-5);
    for (const Op& o : ops)
        EXPECT_NEAR(o.y, -0.15f, 1e-6);
    ops.clear();
    kind = -1;
    PLOT_DASHED_LINE(&x1, &y1, &x2, &y2, &kind);
    EXPECT_NEAR(drawn_length(), 4 * 0.4, 1e-5);
    EXPECT_NEAR(ops.front().y, 0, 1e-6);
}

TEST(PlotDrawing, RectangleAroundItsCentre) {
    Recording r;
    float x = 5, y = 5, w = 2, h = 1, z = 0;
    int32_t no = 0, mode = 0;
    PLOT_RECTANGLE(&x, &y, &w, &h, &z, &no, &mode);
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_FLOAT_EQ(ops[0].x, 4);
    EXPECT_FLOAT_EQ(ops[0].y, 4.5f);
    EXPECT_FLOAT_EQ(ops[2].x, 6);
    EXPECT_FLOAT_EQ(ops[2].y, 5.5f);
}

TEST(PlotDrawing, HatchOfTheUnitSquare) {
    Recording r;
    float x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1}, ang = 90, sp = 0.25f, work[64];
    int32_t n = 4, m = 16;
    PLOT_HATCH(x, y, &ang, &sp, &n, work, &m);
    std::vector<float> lines;
    for (const Op& o : ops)
        if (o.pen == 2) lines.push_back(o.x);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(lines[i], 0.25f * (i + 1), 1e-5);
    EXPECT_EQ(x[1], 1); // the caller's points are back
}

TEST(PlotDrawing, HatchFarFromTheOriginEnds) {
    // at 1e10 the spacing is below the precision of the coordinates: the lines are counted
    Recording r;
    float x[4] = {1e10f, 1e10f + 4096, 1e10f + 4096, 1e10f}, y[4] = {0, 0, 1, 1}, ang = 90,
          sp = 0.25f, work[64];
    int32_t n = 4, m = 16;
    PLOT_HATCH(x, y, &ang, &sp, &n, work, &m);
    EXPECT_LE(ops.size(), 2u * 16385u);
    EXPECT_EQ(x[0], 1e10f);
}

TEST(PlotDrawing, AxisNumbersTicksAndExponent) {
    Recording r;
    float x = 0, y = 0, L = 10, a = 0, first = 0, step = 150;
    int32_t count = 5;
    PLOT_AXIS(&x, &y, "Laenge", &count, &L, &a, &first, &step, 6);
    int numbers = 0, ticks = 0;
    for (const std::string& t : texts)
        numbers += t[0] == 'N';
    for (size_t i = 1; i < ops.size(); ++i)
        ticks += ops[i].pen == 2 && std::fabs(ops[i].y - 0.178f) < 1e-6;
    EXPECT_EQ(numbers, 6 + 1); // six values and the exponent
    EXPECT_EQ(ticks, 11);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "*10"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "N1.000000"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "N30.000000"), texts.end()); // 2 x 150 x 0.1
}

TEST(PlotDrawing, NumberTexts) {
    struct Case {
        float v;
        int32_t nd;
        const char* text;
    } cases[] = {{-0.5f, 2, "-0.50"}, {2.46f, 1, "2.5"}, {7.6f, 0, "8"}, {0.25f, 0, "0"}};
    for (const Case& c : cases) {
        char f[8];
        int32_t n = NUMBER_TO_TEXT(f, &c.v, &c.nd, 8);
        EXPECT_EQ(std::string(f, size_t(n)), c.text);
        EXPECT_EQ(f[7], ' ');
    }
    char f[3];
    int32_t v = -1234;
    EXPECT_EQ(INT_TO_TEXT(f, &v, 3), 3);
    EXPECT_EQ(std::string(f, 3), "-12");
}

TEST(PlotDrawing, CentredPlusArms) {
    Recording r;
    float x = 10, y = 10, h = 0.7f, a = 0;
    int32_t plus = 3, n = -1;
    Q89XX_SYMBOL(&x, &y, &h, &plus, &a, &n);
    // the arms reach 2 grid units (2/7 of the height) on each side of the centre
    float xmin = 1e9f, xmax = -1e9f;
    for (const Op& o : ops)
        if (std::fabs(o.y - 10) < 1e-5f) xmin = std::min(xmin, o.x), xmax = std::max(xmax, o.x);
    EXPECT_NEAR(xmin, 10 - 0.2f, 1e-5);
    EXPECT_NEAR(xmax, 10 + 0.2f, 1e-5);
}

struct Folder {
    std::string path, old;
    Folder() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        char t[] = "/tmp/h89XXXXXX";
        path = mkdtemp(t);
        if (chdir(path.c_str()) != 0) path.clear();
    }
    ~Folder() {
        if (chdir(old.c_str()) != 0) return;
        std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) return;
    }
};

TEST(PlotBinary, RecordsAreSegmentedBy128Bytes) {
    Folder f;
    Uv_Reset_State();
    net.plot_device = 0;
    PLOT_BIN_OPEN("TESTPL.001", 10);
    // a polyline of 34 points: its second record holds 2 + 36 * 8 = 290 bytes
    std::vector<float> x(40, 1.0f), y(40, 2.0f);
    int32_t n = 34, k = 1, z = 0;
    PLOT_LINE(x.data(), y.data(), &n, &k, &z, &z);
    int32_t two = 2000;
    net.plot_device = two; // the page record is for the binary file only
    int32_t flag = 1;
    float w = 42, h = 29.7f;
    PLOT_BIN_PAGE(&flag, &w, &h);
    net.plot_device = 0;
    PLOT_FLUSH();
    std::ifstream in(f.path + "/TESTPL.001", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    ASSERT_EQ(b.size(), 1 + (1 + 12 + 1) + (130 + 130 + 1 + 34 + 1) + 1);
    EXPECT_EQ(u(0), 75);
    EXPECT_EQ(u(1), 12);
    EXPECT_EQ(u(1 + 1) + 256 * u(1 + 2), 8919);
    EXPECT_EQ(u(14), 12);
    size_t s = 15;
    EXPECT_EQ(u(s), 129);
    EXPECT_EQ(u(s + 129), 129);
    EXPECT_EQ(u(s + 130), 129);
    EXPECT_EQ(u(s + 260), 34);
    EXPECT_EQ(u(s + 260 + 35), 34);
    EXPECT_EQ(u(b.size() - 1), 130);
}

} // namespace
