// Headless screen of the viewer's menu and sheet tests: graphics on, an empty sheet stack, the
// event script written from a text, and the frame buffer read back from its PNG.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

// A PNG read back: what the display showed. Png_Probe writes the frame buffer first.
class Png_File {
public:
    explicit Png_File(const std::string& path) {
        s_ = cairo_image_surface_create_from_png(path.c_str());
        ok_ = cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS;
    }
    ~Png_File() {
        if (s_) cairo_surface_destroy(s_);
    }
    Png_File(const Png_File&) = delete;
    Png_File& operator=(const Png_File&) = delete;
    bool Ok() const { return ok_; }
    int Width() const { return ok_ ? cairo_image_surface_get_width(s_) : 0; }
    int Height() const { return ok_ ? cairo_image_surface_get_height(s_) : 0; }
    uint32_t At(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s_);
        int stride = cairo_image_surface_get_stride(s_);
        return *reinterpret_cast<const uint32_t*>(d + size_t(y) * size_t(stride) + size_t(x) * 4) &
               0xFFFFFFu;
    }
    int Count(uint32_t rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += At(x, y) == rgb;
        return n;
    }

private:
    cairo_surface_t* s_ = nullptr;
    bool ok_ = false;
};

struct Png_Probe : Png_File {
    explicit Png_Probe(const std::string& path) : Png_File((plat::Gfx_Write_Png(path), path)) {}
};

class ScreenTest : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBuff(-1);
        Set_RFont(0);
        plat::Sheet_Reset();
        plat::Input_Reset();
        char templ[] = "/tmp/tlxscreenXXXXXX";
        dir = mkdtemp(templ);
    }
    void TearDown() override {
        plat::Sheet_Reset();
        Exit_Grafik_Mode();
        unsetenv("VEMO_INPUT_SCRIPT");
        std::filesystem::remove_all(dir);
    }
    void Script(const std::string& text) {
        std::string p = dir + "/script";
        std::ofstream(p) << text;
        setenv("VEMO_INPUT_SCRIPT", p.c_str(), 1);
        plat::Input_Reset();
    }
    std::string Png(const std::string& name) const { return dir + "/" + name + ".png"; }
};

// The frames a headless run kept (VEMO_PNG_EVERY=1: "frame_00001.png", ...), in their order.
inline std::vector<std::filesystem::path> Frame_Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> frames;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.path().filename().string().rfind("frame_", 0) == 0) frames.push_back(f.path());
    std::sort(frames.begin(), frames.end());
    return frames;
}

// The texts of the printed value tables: the text records "10 x0 y0 x1 y1 212 <text>" of the
// graphic blocks, in file order, the text between its two field marks without blanks.
inline std::vector<std::string> Printed_Value_Texts(const std::string& oli) {
    std::istringstream in(oli);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("10 ", 0) != 0) continue;
        const size_t at = line.find(" 212 ");
        if (at == std::string::npos) continue;
        std::string t;
        for (char c : line.substr(at + 5))
            if (static_cast<unsigned char>(c) < 0x80 && c != ' ') t += c;
        texts.push_back(t);
    }
    return texts;
}
