// Pictures of the program folder probed in the frames that the sheets showed: a 24-bit BMP
// read pixel by pixel, and the search of a frame for a part of it shown whole.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/tests/frame_capture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/gfx.h"

// A 24-bit picture of the program folder as 0xRRGGBB values, top row first.
struct Picture_File {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[size_t(y) * w + x]; }
};
inline Picture_File Read_Bmp(const std::string& path) {
    Picture_File b;
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || d[28] != 24) return b;
    auto u32 = [&](size_t at) {
        return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
               uint32_t(d[at + 3]) << 24;
    };
    const uint32_t offset = u32(10);
    b.w = int(u32(18)), b.h = int(u32(22));
    const size_t row = (size_t(b.w) * 3 + 3) & ~size_t(3);
    if (d.size() < offset + row * b.h) return Picture_File{};
    b.px.resize(size_t(b.w) * b.h);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const unsigned char* p = &d[offset + row * (b.h - 1 - y) + 3 * size_t(x)];
            b.px[size_t(y) * b.w + x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    return b;
}
// Whether a frame shows the part (x0, y0)-(x1, y1) of the picture somewhere whole: every pixel of
// it but those of the transparent colour.
inline bool Shows(const Snapshot& shot, const Picture_File& b, int x0, int y0, int x1, int y1, uint32_t transparent) {
    std::vector<std::pair<int, int>> ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.At(x, y) != transparent) ink.push_back({x, y});
    if (ink.empty()) return false;
    for (int oy = 0; oy + (y1 - y0) < NPIXEL_Y; ++oy)
        for (int ox = 0; ox + (x1 - x0) < NPIXEL_X; ++ox) {
            bool all = true;
            for (const auto& [x, y] : ink)
                if (shot.At(ox + x - x0, oy + y - y0) != b.At(x, y)) {
                    all = false;
                    break;
                }
            if (all) return true;
        }
    return false;
}

// A vector picture of the program folder as it draws on white: its pixels, white transparent.
inline Picture_File Rendered_Rpc(const std::string& file, int w, int h) {
    const int white = Nearest_RGB_Color(255, 255, 255);
    pxFgc(white);
    pxRect(0, 0, w + 9, h + 9);
    Picture_File p;
    if (Draw_RPC_File(file.c_str(), 0, 0) != 0) return p;
    p.w = w, p.h = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.px.push_back(plat::Gfx_Pixel(x, y));
    return p;
}

// Whether one of the frames of the folder holds the picture whole.
inline bool Frames_Show(const std::string& png, const Picture_File& picture, uint32_t transparent) {
    for (const auto& f : std::filesystem::directory_iterator(png)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        if (shot.Ok() && Shows(shot, picture, 0, 0, picture.w - 1, picture.h - 1, transparent))
            return true;
    }
    return false;
}

// Whether one of the frames shown while the command ran (its script set) holds the picture whole.
inline bool Shown_While(const std::string& png, const std::function<void()>& run,
                        const Picture_File& picture, uint32_t transparent) {
    return Frames_Show(Capture_Frames(png, run), picture, transparent);
}

// Whether one of the frames of the folder shows the cell `slot` of a row picture (cells `pitch`
// apart, w x h) with its corner at (x, y): every pixel of the cell but the transparent ones.
inline bool Frames_Show_Cell(const std::string& png, const Picture_File& picture, int pitch, int w,
                             int h, int slot, int x, int y, uint32_t transparent) {
    std::vector<std::pair<int, int>> ink;
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx)
            if (picture.At(slot * pitch + cx, cy) != transparent) ink.push_back({cx, cy});
    if (ink.empty()) return false;
    for (const auto& f : std::filesystem::directory_iterator(png)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        if (!shot.Ok()) continue;
        bool all = true;
        for (const auto& [cx, cy] : ink)
            if (shot.At(x + cx, y + cy) != picture.At(slot * pitch + cx, cy)) {
                all = false;
                break;
            }
        if (all) return true;
    }
    return false;
}
