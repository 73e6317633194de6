// Shared set-up of the dialog-toolkit tests: headless graphics, an empty sheet stack and view
// area table, the event script written from a text, BMP pictures made on the spot and pixel
// probes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

// The frame buffer written as PNG and read back: probes on what the display would show. With
// ReadPng a PNG the display wrote (a frame of VEMO_PNG_EVERY) is only read.
class Snapshot {
  public:
    struct ReadPng {};
    explicit Snapshot(const std::string& path) {
        ok_ = plat::Gfx_Write_Png(path);
        if (ok_) s_ = cairo_image_surface_create_from_png(path.c_str());
        ok_ = ok_ && cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS;
    }
    Snapshot(const std::string& path, ReadPng) {
        s_ = cairo_image_surface_create_from_png(path.c_str());
        ok_ = cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS;
    }
    ~Snapshot() {
        if (s_) cairo_surface_destroy(s_);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    bool Ok() const { return ok_; }
    uint32_t At(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s_);
        int stride = cairo_image_surface_get_stride(s_);
        return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) &
               0xFFFFFFu;
    }
    int Count(uint32_t rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += At(x, y) == rgb;
        return n;
    }

  private:
    cairo_surface_t* s_ = nullptr;
    bool ok_ = false;
};

class SheetTest : public ::testing::Test {
  protected:
    std::string dir;

    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        unsetenv("VEMO_SHEET_LOG");
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMO_PNG_EVERY");
        for (const char* k : {"VEMO_USER_UseSheetBreakShortKey", "VEMO_USER_UseSheetOkShortKey",
                              "VEMO_USER_UseSheetHelpShortKey", "VEMO_USER_UseSheetJumpShortKey"})
            unsetenv(k);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSBop(0);
        pxSLn(0);
        pxBuff(-1);
        Set_RFont(0);
        plat::Sheet_Reset();
        Close_All_View_Areas();
        View_Area_Forget_Short_Keys();
        Init_Mouse_Move_Restriction();
        plat::Input_Reset();
        char templ[] = "/tmp/dialogtestXXXXXX";
        dir = mkdtemp(templ);
    }

    void TearDown() override {
        Close_All_View_Areas();
        plat::Sheet_Reset();
        Init_Mouse_Move_Restriction();
        Exit_Grafik_Mode();
        unsetenv("VEMO_INPUT_SCRIPT");
        std::filesystem::remove_all(dir);
    }

    // What the layout check finds of tick boxes and choice dots cut by their area's edge, on the
    // sheets `run` opens (their sheet log); shown counts the sheets shown. Of the marks named
    // (the text layer's names of boxes and dots, code page 850), missing holds those that no
    // pass of an event wait saw whole: a box wholly outside its area is not drawn at all.
    // all holds every finding of the layout check on those sheets.
    struct Cut_Marks {
        std::vector<std::string> cut, missing, all;
        int shown = 0;
    };
    Cut_Marks Cut_Choice_Marks(const std::function<void()>& run,
                               const std::vector<std::string>& marks = {}) {
        const std::string log = dir + "/sheet_log";
        std::filesystem::remove(log);
        static std::vector<std::string> wanted, whole;
        wanted = marks, whole.clear();
        Define_Call_Allways_Function([] {
            for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
                if (!t.cut && std::find(wanted.begin(), wanted.end(), t.text) != wanted.end() &&
                    std::find(whole.begin(), whole.end(), t.text) == whole.end())
                    whole.push_back(t.text);
        });
        Activate_Call_Allways_Function(1);
        setenv("VEMO_SHEET_LOG", log.c_str(), 1);
        run();
        unsetenv("VEMO_SHEET_LOG");
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Cut_Marks found;
        for (const std::string& m : marks)
            if (std::find(whole.begin(), whole.end(), m) == whole.end()) found.missing.push_back(m);
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            found.shown += line.rfind("sheet ", 0) == 0;
            const bool mark = line.find("K\xC3\xA4stchen vor") != std::string::npos || // Kästchen
                              line.find("Auswahlpunkt vor") != std::string::npos;
            if (line.rfind("layout ", 0) == 0) found.all.push_back(line);
            if (line.rfind("layout ", 0) == 0 && mark &&
                line.find("abgeschnitten") != std::string::npos)
                found.cut.push_back(line);
        }
        return found;
    }

    // The event script from a text; the queue starts afresh.
    void Script(const std::string& text) {
        std::string p = dir + "/script";
        std::ofstream(p) << text;
        setenv("VEMO_INPUT_SCRIPT", p.c_str(), 1);
        plat::Input_Reset();
    }

    // A 24-bit BMP of w x h pixels whose colour (0xRRGGBB) comes from f(x, y).
    std::string Bmp(const std::string& name, int w, int h,
                    const std::function<uint32_t(int, int)>& f) {
        std::string p = dir + "/" + name;
        int row = (w * 3 + 3) & ~3;
        std::vector<unsigned char> b(54 + size_t(row) * h, 0);
        auto put32 = [&](size_t at, uint32_t v) {
            for (int k = 0; k < 4; ++k)
                b[at + k] = (unsigned char)(v >> (8 * k));
        };
        b[0] = 'B', b[1] = 'M';
        put32(2, uint32_t(b.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, uint32_t(w));
        put32(22, uint32_t(h));
        b[26] = 1, b[28] = 24;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t c = f(x, y);
                size_t at = 54 + size_t(h - 1 - y) * row + size_t(x) * 3;
                b[at] = (unsigned char)(c & 255);
                b[at + 1] = (unsigned char)(c >> 8 & 255);
                b[at + 2] = (unsigned char)(c >> 16 & 255);
            }
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                 std::streamsize(b.size()));
        return p;
    }

    // A sheet with one view area of 560 x 400 pixels at (40, 40); answers its number, -1 when
    // it could not be made.
    static int Sheet_With_Area() {
        if (!Define_Prop_Sheet(20, 20, 620, 460, 1, 0, "Kit", 10, 1)) return -1;
        return Init_View_Area(40, 40, 600, 440, 0, 0);
    }

    // The items of one kind of view area n, in the order they were added.
    static std::vector<const ViewAreaItem*> Items_Of_Kind(int n, int kind) {
        std::vector<const ViewAreaItem*> out;
        for (const ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
            if (it->kind == kind) out.push_back(it);
        return out;
    }

    // The script lines of a click on content point (x, y) of the area of Sheet_With_Area (its
    // origin at the screen point (40, 40)).
    static std::string Area_Click(int x, int y) {
        std::string p = std::to_string(40 + x) + " " + std::to_string(40 + y) + "\n";
        return "press " + p + "release " + p;
    }

    // The value field of area n bound to value, none when there is none.
    static const ViewAreaItem* Field_Of(int n, const double* value) {
        for (const ViewAreaItem* it : Items_Of_Kind(n, 10))
            if (it->value == value) return it;
        return nullptr;
    }

    // The items of one kind of area n that set target, in order.
    static std::vector<const ViewAreaItem*> Targets_Of(int n, int kind, const int* target) {
        std::vector<const ViewAreaItem*> out;
        for (const ViewAreaItem* it : Items_Of_Kind(n, kind))
            if (it->target == target) out.push_back(it);
        return out;
    }
    // The choices (radio texts) and the switches (check texts) of area n that set target.
    static std::vector<const ViewAreaItem*> Choices_Of(int n, const int* target) { return Targets_Of(n, 8, target); }
    static std::vector<const ViewAreaItem*> Switches_Of(int n, const int* target) { return Targets_Of(n, 7, target); }

    static int Count(uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    }
};
