// The button strips of the programs' picture folders as the tests read them: a 24-bit BMP as
// rows of RGB pixels, the cells the programs cut out of it, and the pixel counts the face
// checks use.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Face_Strip {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb; // top row first, 0xRRGGBB
    uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

struct Face_Cell {
    int x, y, w, h;
};

// The picture of the file; false when it is no uncompressed 24-bit BMP.
inline bool Read_Face_Strip(const std::string& path, Face_Strip* strip) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<unsigned char> d{std::istreambuf_iterator<char>(f), {}};
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | d[at + size_t(k)];
        return v;
    };
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || le(28, 2) != 24 || le(30, 4) != 0) return false;
    const uint32_t offset = le(10, 4);
    const int w = int(le(18, 4)), h = int(le(22, 4));
    const size_t row = (size_t(w) * 3 + 3) & ~size_t(3);
    if (w <= 0 || h <= 0 || d.size() < offset + row * size_t(h)) return false;
    strip->width = w, strip->height = h;
    strip->rgb.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const size_t base = offset + row * size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &d[base + 3 * size_t(x)];
            strip->rgb[size_t(y) * size_t(w) + size_t(x)] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    return true;
}

inline std::vector<uint32_t> Cell_Pixels(const Face_Strip& s, const Face_Cell& c) {
    std::vector<uint32_t> v;
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) v.push_back(s.At(x, y));
    return v;
}

// The pixels of the cell in none of the ground colours: what is drawn on the button's ground.
inline int Ink_Pixels(const Face_Strip& s, const Face_Cell& c, const std::vector<uint32_t>& ground) {
    int n = 0;
    for (uint32_t p : Cell_Pixels(s, c)) {
        bool g = false;
        for (uint32_t q : ground) g = g || p == q;
        n += !g;
    }
    return n;
}

// The pixels in which two cells of one size differ.
inline int Differing_Pixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) n += a[k] != b[k];
    return n;
}
