// BMP pictures: uncompressed Windows bitmaps of 1, 4, 8, 24 and 32 bits per pixel, read field
// by field (little-endian) and drawn into the selected buffer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // top row first, 0xRRGGBB
};

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
           uint32_t(d[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& d, size_t at) {
    return uint16_t(d[at] | d[at + 1] << 8);
}

bool Read_Bmp(const char* file, Picture& pic) {
    if (!file) return false;
    FILE* f = plat::Fopen(file, "rb");
    if (!f) return false;
    std::vector<uint8_t> d;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        d.insert(d.end(), buf, buf + n);
    std::fclose(f);
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
    uint32_t data = Le32(d, 10), hsize = Le32(d, 14);
    int32_t w = int32_t(Le32(d, 18)), h = int32_t(Le32(d, 22));
    int bpp = Le16(d, 28);
    uint32_t comp = Le32(d, 30), ncol = Le32(d, 46);
    if (w <= 0 || h == 0 || w > 16384 || std::abs(h) > 16384) return false;
    if (comp != 0 && !(comp == 3 && bpp == 32)) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
    bool bottom_up = h > 0;
    h = std::abs(h);
    std::vector<uint32_t> table;
    if (bpp <= 8) {
        if (ncol == 0 || ncol > (1u << bpp)) ncol = 1u << bpp;
        size_t at = 14 + size_t(hsize);
        if (at + 4 * size_t(ncol) > d.size()) return false;
        for (uint32_t i = 0; i < ncol; ++i)
            table.push_back(uint32_t(d[at + 4 * i + 2]) << 16 | uint32_t(d[at + 4 * i + 1]) << 8 |
                            d[at + 4 * i]);
    }
    size_t stride = (size_t(w) * bpp + 31) / 32 * 4;
    if (size_t(data) + stride * size_t(h) > d.size()) return false;
    pic.w = w;
    pic.h = h;
    pic.px.assign(size_t(w) * h, 0);
    for (int r = 0; r < h; ++r) {
        const uint8_t* row = &d[data + stride * size_t(bottom_up ? h - 1 - r : r)];
        for (int c = 0; c < w; ++c) {
            uint32_t v = 0;
            if (bpp == 24 || bpp == 32) {
                const uint8_t* p = row + size_t(c) * (bpp / 8);
                v = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            } else {
                int bit = c * bpp;
                int idx = (row[bit >> 3] >> (8 - bpp - (bit & 7))) & ((1 << bpp) - 1);
                v = idx < int(table.size()) ? table[idx] : 0;
            }
            pic.px[size_t(r) * w + c] = v;
        }
    }
    return true;
}

int Draw(const char* file, int sx0, int sy0, int sx1, int sy1, int x1, int y1, int x2, int y2,
         bool transparent, uint32_t key) {
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    Picture pic;
    if (!Read_Bmp(file, pic)) return -1;
    if (!plat::gfx::Active()) return 0;
    if (sx0 < 0) sx0 = 0, sx1 = pic.w - 1, sy0 = 0, sy1 = pic.h - 1;
    if (sx0 > sx1) std::swap(sx0, sx1);
    if (sy0 > sy1) std::swap(sy0, sy1);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Source rows and columns outside the picture are skipped; target positions in 64 bits.
    sx0 = std::max(sx0, 0);
    sy0 = std::max(sy0, 0);
    uint32_t* t = plat::gfx::Target();
    for (int r = sy0; r <= sy1 && r < pic.h; ++r) {
        int64_t y = int64_t(y1) + r - sy0;
        if (y > y2) break;
        if (y < 0 || y >= NPIXEL_Y) continue;
        for (int c = sx0; c <= sx1 && c < pic.w; ++c) {
            int64_t x = int64_t(x1) + c - sx0;
            if (x > x2) break;
            if (x < 0 || x >= NPIXEL_X) continue;
            uint32_t v = pic.px[size_t(r) * pic.w + c];
            if (transparent && v == key) continue;
            plat::gfx::Put(t, int(x), int(y), v);
        }
    }
    return 0;
}

uint32_t Key(int r, int g, int b) {
    return uint32_t(std::clamp(r, 0, 255)) << 16 | uint32_t(std::clamp(g, 0, 255)) << 8 |
           uint32_t(std::clamp(b, 0, 255));
}

} // namespace

extern "C" {

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    return Draw(file, -1, 0, 0, 0, x1, y1, x2, y2, false, 0);
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int, int, int red,
                         int green, int blue) {
    return Draw(file, -1, 0, 0, 0, x1, y1, x2, y2, true, Key(red, green, blue));
}

int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x1,
                                int y1, int x2, int y2, int, int, int red, int green, int blue) {
    if (sx0 < 0) sx0 = 0;
    return Draw(file, sx0, sy0, sx1, sy1, x1, y1, x2, y2, true, Key(red, green, blue));
}
}
