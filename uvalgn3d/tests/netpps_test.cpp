// Plot settings reader: the sections and their page records, the file of the component before
// the one in DRAM, and the page-record routines with the fit of an extent onto a page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "helpers.h"
#include "netpps.h"

namespace {

struct Settings_Run {
    Temp_Folder t;
    Settings_Run() {
        Plot_Settings_Reset();
        unsetenv("DRAM");
    }
    ~Settings_Run() { unsetenv("DRAM"); }
};

TEST(PlotSettings, WithoutAFileEverythingStays) {
    Settings_Run r;
    float s = 0;
    PLOT_SCALE_QUERY(&s, "ABCD", 4);
    EXPECT_FLOAT_EQ(s, 50.0f);
    EXPECT_EQ(plot_settings.erfas.flags, 1);
    EXPECT_FLOAT_EQ(plot_settings.conplo.page.size, 2.5f);
}

TEST(PlotSettings, Sections) {
    struct Case {
        const char* file;
        float sysplo_scale;
        Page_Record sys_page;
        int erfas_flags;
    } cases[] = {
        {"#SYSPLO\n1 75.0 0\n", 75.0f, {50, 50, 50, 3.0f, 0}, 1},
        {"#SYSPLO\n1 0.0 0\n", 0.0f, {50, 50, 50, 3.0f, 0}, 1},
        {"#SYSPLO\n1 75.0 4096\n125.0 20.0 30.0 2.0 3\n", 125.0f, {125, 20, 30, 2.0f, 3}, 1},
        {"#SYSPLO\n1 75.0 0x1000\n125.0 20.0 30.0\n", 75.0f, {50, 50, 50, 3.5f, 0}, 1},
        {"#ERFAS\n2 60.0 1 2 3 4\n", 50.0f, {50, 50, 50, 3.0f, 0}, 1},
        {"#ERFAS\n2 60.0 1 2 3 4 0\n", 50.0f, {50, 50, 50, 3.0f, 0}, 0},
    };
    for (const Case& c : cases) {
        Settings_Run r;
        Write_File(r.t.File("ABCD.PPS"), c.file);
        float s = 0;
        PLOT_SCALE_QUERY(&s, "ABCD", 4);
        EXPECT_FLOAT_EQ(plot_settings.sysplo.scale, c.sysplo_scale) << c.file;
        EXPECT_FLOAT_EQ(s, c.sysplo_scale > 0 ? c.sysplo_scale : 50.0f) << c.file;
        const Page_Record& p = plot_settings.sysplo.page;
        EXPECT_FLOAT_EQ(p.scale, c.sys_page.scale) << c.file;
        EXPECT_FLOAT_EQ(p.size, c.sys_page.size) << c.file;
        EXPECT_EQ(p.mode, c.sys_page.mode) << c.file;
        EXPECT_EQ(plot_settings.erfas.flags, c.erfas_flags) << c.file;
    }
}

TEST(PlotSettings, TitlesAndTheFileOfTheComponentFirst) {
    Settings_Run r;
    Write_File(r.t.File("SINDAKEL.PPS"), "#SYSPLO\n1 80.0 0\n");
    setenv("DRAM", r.t.path.c_str(), 1);
    float s = 0;
    PLOT_SCALE_QUERY(&s, "ABCD", 4);
    EXPECT_FLOAT_EQ(s, 80.0f);
    Write_File(r.t.File("ABCD.PPS"), "#TITLE\n\xAE" "Erste Zeile\xAF\n \xAE" "Zweite\xAF\nkein\n");
    PLOT_SCALE_QUERY(&s, "ABCD", 4);
    EXPECT_FLOAT_EQ(s, 80.0f); // no "#SYSPLO" in the component's file: the value stays
    EXPECT_EQ(plot_settings.title[0], "Erste Zeile");
    EXPECT_EQ(plot_settings.title[1], "Zweite");
    EXPECT_EQ(plot_settings.title[2], "");
}

TEST(PlotSettings, PageRecordReadAndWrite) {
    Settings_Run r;
    FILE* f = std::fopen(r.t.File("page.txt").c_str(), "w+");
    ASSERT_NE(f, nullptr);
    Page_Record a{100, 20, 30, 2.5f, 3}, b;
    EXPECT_EQ(PAGE_RECORD_WRITE(f, &a), 1);
    std::fputs("1 2 3\n", f);
    std::rewind(f);
    EXPECT_EQ(PAGE_RECORD_READ(f, &b), 1);
    EXPECT_FLOAT_EQ(b.width, 30);
    EXPECT_EQ(b.mode, 3);
    EXPECT_EQ(PAGE_RECORD_READ(f, &b), 0);
    EXPECT_FLOAT_EQ(b.size, 3.5f);
    EXPECT_EQ(PAGE_RECORD_READ(nullptr, &b), 0);
    std::rewind(f);
    int32_t from_start = 1;
    EXPECT_EQ(SETTINGS_FIND_KEY(f, "1 2", &from_start), 1);
    EXPECT_EQ(SETTINGS_FIND_KEY(f, "#NONE", &from_start), 0);
    std::fclose(f);
}

TEST(PlotSettings, ScaleFit) {
    // 10 m x 5 m onto 20 x 30 cm with 2 cm left and below: 1:50 (0.18 m of paper for 10 m)
    Page_Record rec{50, 30, 20, 3, 0};
    float x1 = 0, y1 = 0, x2 = 10, y2 = 5, ox = 2, oy = 2, minw = 10, minh = 10;
    float scale = 0, sx, sy, w, h;
    PAGE_SCALE_FIT(&x1, &y1, &x2, &y2, &ox, &oy, &minw, &minh, &rec, &scale, &sx, &sy, &w, &h);
    EXPECT_FLOAT_EQ(scale, 56.0001f); // 18 cm for 10 m: 1/f = 55.56 rounded up
    EXPECT_NEAR(w, 2 + 1000 / 56.0001, 1e-3);
    EXPECT_FLOAT_EQ(h, std::max(10.0f, 2 + 500 / 56.0001f));
    EXPECT_FLOAT_EQ(sx, 0);
    // a point: scale 1.0001; a fixed drawing area keeps the record's size
    rec.mode = 1;
    scale = 0;
    PAGE_SCALE_FIT(&x1, &y1, &x1, &y1, &ox, &oy, &minw, &minh, &rec, &scale, &sx, &sy, &w, &h);
    EXPECT_FLOAT_EQ(scale, 1.0001f);
    EXPECT_FLOAT_EQ(w, 20);
    EXPECT_FLOAT_EQ(h, 30);
}

} // namespace
