// Contour tables of the pixel graphics: levels and band colours defined by pxSCnt, triangles
// filled band by band by pxCnt3 with linearly interpolated corner values, plain filled
// triangles by pxTri, the extended triangle fill pxTriEx. State: the contour tables.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

using namespace plat::gfx;

namespace {

constexpr int kTables = 16;
constexpr int kMaxLevels = 256;

struct ContourTable {
    std::vector<float> levels;    // ascending as given
    std::vector<uint32_t> bands;  // levels + 1 colours (0xRRGGBB), band 0 below the first level
};
ContourTable g_tables[kTables];

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = double((a >> shift) & 0xff) * (1 - t) + double((b >> shift) & 0xff) * t;
        return uint32_t(std::lround(x)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Band of a value: the number of levels at or below it.
int Band_Of(const ContourTable& t, float v) {
    return int(std::upper_bound(t.levels.begin(), t.levels.end(), v) - t.levels.begin());
}

} // namespace

extern "C" {

int pxSCnt(int table, int levelCount, const float* levels, int colourCount,
           const int16_t* colours, int flags) {
    std::lock_guard<std::recursive_mutex> g(Lock());
    if (table < 0 || table >= kTables || levelCount < 0 || levelCount > kMaxLevels ||
        colourCount < 1 || !colours || (levelCount > 0 && !levels))
        return 0;
    ContourTable& t = g_tables[table];
    t.levels.resize(size_t(levelCount));
    for (int k = 0; k < levelCount; ++k)
        t.levels[size_t(k)] = (flags & 0x100) ? float(double(levels[0]) + k * double(levels[1]))
                                              : levels[k];
    std::sort(t.levels.begin(), t.levels.end());
    // The palette spread with `shades` mixed colours between neighbours, then stretched over
    // the bands: with (colours - 1) x (shades + 1) levels every band gets one palette step.
    int shades = flags & 0xff;
    int steps = (colourCount - 1) * (shades + 1);
    int bands = levelCount + 1;
    t.bands.resize(size_t(bands));
    for (int b = 0; b < bands; ++b) {
        int p = bands > 1 ? int(std::lround(double(b) * steps / (bands - 1))) : 0;
        int i = p / (shades + 1), j = p % (shades + 1);
        uint32_t a = Rgb(colours[i]);
        t.bands[size_t(b)] = j == 0 ? a : Mix(a, Rgb(colours[i + 1]), double(j) / (shades + 1));
    }
    return 1;
}

void pxCnt3(const int* xy, const float* values, int table) {
    std::lock_guard<std::recursive_mutex> g(Lock());
    if (!Active() || !xy || !values || table < 0 || table >= kTables) return;
    const ContourTable& t = g_tables[table];
    if (t.bands.empty()) return;
    uint32_t* target = Target();
    double x0 = xy[0], y0 = xy[1], x1 = xy[2], y1 = xy[3], x2 = xy[4], y2 = xy[5];
    double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    int minx = std::max(std::min({xy[0], xy[2], xy[4]}), 0);
    int maxx = std::min(std::max({xy[0], xy[2], xy[4]}), NPIXEL_X - 1);
    int miny = std::max(std::min({xy[1], xy[3], xy[5]}), 0);
    int maxy = std::min(std::max({xy[1], xy[3], xy[5]}), NPIXEL_Y - 1);
    if (area == 0) {
        // A triangle without area in pixels still shows as its outline, in its mean band.
        uint32_t rgb = t.bands[size_t(Band_Of(t, (values[0] + values[1] + values[2]) / 3))];
        int old = pxQFgc();
        pxFgc(int(PX_RGB_FLAG | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)));
        pxLine(xy[0], xy[1], xy[2], xy[3]);
        pxLine(xy[2], xy[3], xy[4], xy[5]);
        pxFgc(old);
        return;
    }
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            // Barycentric weights at the pixel; edges belong to the triangle.
            double w1 = ((x - x0) * (y2 - y0) - (x2 - x0) * (y - y0)) / area;
            double w2 = ((x1 - x0) * (y - y0) - (x - x0) * (y1 - y0)) / area;
            double w0 = 1 - w1 - w2;
            const double e = -1e-9;
            if (w0 < e || w1 < e || w2 < e) continue;
            float v = float(w0 * values[0] + w1 * values[1] + w2 * values[2]);
            Put(target, x, y, t.bands[size_t(Band_Of(t, v))]);
        }
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2) {
    int xy[6] = {x0, y0, x1, y1, x2, y2};
    pxFill(3, xy);
}

} // extern "C"

namespace {

uint16_t Rd16(const unsigned char* r, int at) { return uint16_t(r[at] | (r[at + 1] << 8)); }
uint32_t Rd32(const unsigned char* r, int at) {
    return uint32_t(r[at]) | (uint32_t(r[at + 1]) << 8) | (uint32_t(r[at + 2]) << 16) |
           (uint32_t(r[at + 3]) << 24);
}
float RdF(const unsigned char* r, int at) {
    uint32_t bits = Rd32(r, at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Which multiple of the spacing a value lies past; grid lines run where this changes.
long Grid_Cell(double f, double spacing) { return long(std::floor(f / spacing)); }

} // namespace

extern "C" void pxTriEx(int x1, int y1, int x2, int y2, int x3, int y3, const void* record) {
    std::lock_guard<std::recursive_mutex> g(Lock());
    if (!Active() || !record) return;
    const auto* r = static_cast<const unsigned char*>(record);
    uint16_t flags = Rd16(r, 0);
    int xy[6] = {x1, y1, x2, y2, x3, y3};
    uint32_t* target = Target();

    // The field of each drawn layer, read only when its bit is set.
    bool flat = flags & 0x1, band = !flat && (flags & 0x2);
    uint32_t flatRgb = flat ? Rgb(int16_t(Rd16(r, 2))) : 0;
    const ContourTable* table = nullptr;
    float values[3] = {0, 0, 0};
    if (band) {
        int n = int16_t(Rd16(r, 4));
        if (n >= 0 && n < kTables && !g_tables[n].bands.empty()) table = &g_tables[n];
        for (int i = 0; i < 3; ++i) values[i] = RdF(r, 44 + 4 * i);
    }
    struct Grid {
        bool on = false;
        double f[3] = {0, 0, 0};
        double spacing = 0;
        uint32_t rgb = 0;
    } grid[2];
    if (flags & 0x18) {
        uint32_t colours = Rd32(r, 8);
        for (int k = 0; k < 2; ++k) {
            if (!(flags & (0x8 << k))) continue;
            int at = 56 + 16 * k;
            for (int i = 0; i < 3; ++i) grid[k].f[i] = RdF(r, at + 4 * i);
            grid[k].spacing = RdF(r, at + 12);
            grid[k].on = grid[k].spacing > 0 && std::isfinite(grid[k].spacing);
            grid[k].rgb = Rgb(int16_t(k == 0 ? colours & 0xffff : colours >> 16));
        }
    }

    // One scan conversion: fill and grid lines pixel by pixel over the bounding box.
    double X0 = x1, Y0 = y1, X1 = x2, Y1 = y2, X2 = x3, Y2 = y3;
    double area = (X1 - X0) * (Y2 - Y0) - (X2 - X0) * (Y1 - Y0);
    if (area != 0 && (flat || table || grid[0].on || grid[1].on)) {
        int minx = std::max(std::min({x1, x2, x3}), 0);
        int maxx = std::min(std::max({x1, x2, x3}), NPIXEL_X - 1);
        int miny = std::max(std::min({y1, y2, y3}), 0);
        int maxy = std::min(std::max({y1, y2, y3}), NPIXEL_Y - 1);
        auto weights = [&](double x, double y, double w[3]) {
            w[1] = ((x - X0) * (Y2 - Y0) - (X2 - X0) * (y - Y0)) / area;
            w[2] = ((X1 - X0) * (y - Y0) - (x - X0) * (Y1 - Y0)) / area;
            w[0] = 1 - w[1] - w[2];
        };
        auto interp = [](const double w[3], const double f[3]) {
            return w[0] * f[0] + w[1] * f[1] + w[2] * f[2];
        };
        for (int y = miny; y <= maxy; ++y)
            for (int x = minx; x <= maxx; ++x) {
                double w[3];
                weights(x, y, w);
                const double e = -1e-9;
                if (w[0] < e || w[1] < e || w[2] < e) continue;
                if (flat) Put(target, x, y, flatRgb);
                else if (table) {
                    float v = float(w[0] * values[0] + w[1] * values[1] + w[2] * values[2]);
                    Put(target, x, y, table->bands[size_t(Band_Of(*table, v))]);
                }
                for (auto& gr : grid) {
                    if (!gr.on) continue;
                    // A line passes between this pixel and its left or upper neighbour, or
                    // through the pixel itself: the first pixel past a line carries it.
                    double wr[3], wd[3];
                    weights(x - 1, y, wr);
                    weights(x, y - 1, wd);
                    long c = Grid_Cell(interp(w, gr.f), gr.spacing);
                    if (c != Grid_Cell(interp(wr, gr.f), gr.spacing) ||
                        c != Grid_Cell(interp(wd, gr.f), gr.spacing))
                        Put(target, x, y, gr.rgb);
                }
            }
    } else if (area == 0 && (flat || table)) {
        // A triangle without area in pixels still shows as its outline.
        uint32_t rgb = flat ? flatRgb
                            : table->bands[size_t(Band_Of(*table, (values[0] + values[1] + values[2]) / 3))];
        int old = pxQFgc();
        pxFgc(int(PX_RGB_FLAG | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)));
        pxLine(x1, y1, x2, y2);
        pxLine(x2, y2, x3, y3);
        pxFgc(old);
    }

    // Edge and corner layers on top, in layer order.
    int old = pxQFgc();
    for (int k = 0; k < 3; ++k) {
        if (!(flags & (0x20 << k))) continue;
        int e = Rd16(r, 12 + 2 * k);
        if (e > 2) continue;
        int a = e, b = (e + 1) % 3;
        pxFgc(int16_t(Rd16(r, 18 + 2 * k)));
        pxLine(xy[2 * a], xy[2 * a + 1], xy[2 * b], xy[2 * b + 1]);
    }
    for (int k = 0; k < 3; ++k) {
        if (!(flags & (0x100 << k))) continue;
        int c = Rd16(r, 24 + 2 * k);
        if (c > 2) continue;
        pxFgc(int16_t(Rd16(r, 30 + 2 * k)));
        pxRect(xy[2 * c] - 1, xy[2 * c + 1] - 1, xy[2 * c] + 1, xy[2 * c + 1] + 1);
    }
    pxFgc(old);
}
