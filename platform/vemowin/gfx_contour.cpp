// Contour tables of the pixel graphics: levels and band colours defined by pxSCnt, triangles
// filled band by band by pxCnt3 with linearly interpolated corner values, plain filled
// triangles by pxTri. State: the contour tables.
#include <algorithm>
#include <cmath>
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
