// Page frame: page size from the extent, the file and frame-definition names from the plot-set
// field, the title strip and the axes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "h89xlib/q89xx.h"
#include "helpers.h"
#include "netcom.h"
#include "units/units.h"

namespace {

struct Frame_Run {
    Temp_Folder t;
    Frame_Run() {
        units::Close_All();
        Uv_Reset_State();
        Plot_Frame_Reset();
        Q89XX_Reset();  // no page of an earlier test still counted as open
        unsetenv("EXEC");
        net.plot_device = 2000;
    }
    ~Frame_Run() {
        Q89XX_Close();
        unsetenv("EXEC");
        units::Close_All();
    }
    std::string page(const char* base = "K001XX", const char* kind = "SY") {
        int32_t nr = 0;
        O89XX(base, kind, &nr, int(std::strlen(base)), 2);
        std::string name = Q89XX_File_Name();
        PLOT_FLUSH();
        Q89XX_Close();
        last = name;
        return name.empty() ? std::string() : Read_File(name);
    }
    std::string last;
};

// X of every text entity whose text is s.
std::vector<double> text_x(const std::string& file, const std::string& s) {
    std::vector<double> out;
    std::string key = "\n \xAE" + s + "\xAF";
    for (size_t p = file.find(key); p != std::string::npos; p = file.find(key, p + 1)) {
        size_t b = file.rfind("\n-text", p - 1);
        out.push_back(std::atof(file.substr(b + 1 + 24, 8).c_str()));
    }
    return out;
}

TEST(PlotFrame, PageSizeFromTheExtent) {
    struct Case {
        float xmax, ymax, xdiv;
        float width, height;
    } cases[] = {{20, 5, 1, 34.5f, 27.0f}, {1, 1, 1, 18.5f, 27.0f}, {10, 40, 2, 19.5f, 30.0f}};
    for (const Case& c : cases) {
        Frame_Run r;
        plot_params.xmax = c.xmax;
        plot_params.ymax = c.ymax;
        plot_params.xdiv = plot_params.ydiv = c.xdiv;
        std::string f = r.page();
        EXPECT_FLOAT_EQ(plot_params.width, c.width);
        EXPECT_FLOAT_EQ(plot_params.height, c.height);
        EXPECT_FLOAT_EQ(plot_params.left, 10.0f);
        EXPECT_EQ(plot_params.last, 2);
        char dims[40];
        std::snprintf(dims, sizeof dims, "\n%8.2f %8.2f \n", c.width, c.height);
        EXPECT_NE(f.find(dims), std::string::npos) << f.substr(0, 80);
    }
}

TEST(PlotFrame, FileAndDefinitionNamesFromThePlotSet) {
    Frame_Run r;
    std::system(("mkdir -p '" + r.t.File("Q7-UVAL1") + "'").c_str());
    Write_File(r.t.File("Q7-UVAL1/GRFLN1.DEF"), "1 1\n5 0\n0 1 4.0\n#TABLES\n*TABLES\n-pens 1\n"
                                                  "*EOT\n*ENTITIES\n-setlayer 1\n#END\n");
    Write_File(r.t.File("Q7-UVAL1/GRFLN0.DEF"), "1 1\n5 0\n0 1 4.0\n#TABLES\n*TABLES\n"
                                                  "*EOT\n*ENTITIES\n-setlayer 0000\n#END\n");
    setenv("EXEC", r.t.path.c_str(), 1);
    std::memcpy(uv_run.plot_id, "11", 2);
    std::string f = r.page();
    EXPECT_EQ(r.last, "K001BAAA.SPF");
    EXPECT_NE(f.find("\n -setlayer 1\n"), std::string::npos);
    std::memcpy(uv_run.plot_id, "  ", 2);
    f = r.page();
    EXPECT_EQ(r.last, "K001AAAB.SPF");
    EXPECT_NE(f.find("\n -setlayer 0000\n"), std::string::npos);
}

TEST(PlotFrame, TitleStrip) {
    Frame_Run r;
    plot_texts.name = "Decke EG 1";   // 10 characters
    plot_texts.designation = "Bezeichnung";
    plot_texts.header[3] = "Projekt 17";
    Plot_Set_Title("Sys: Test");
    std::string f = r.page();
    // frame origin at (0.5, 0.5): the designation at 4.0 + 0.28 x 10 = 6.8 cm
    ASSERT_EQ(text_x(f, "Bezeichnung").size(), 1u);
    EXPECT_DOUBLE_EQ(text_x(f, "Bezeichnung")[0], 7.30);
    EXPECT_DOUBLE_EQ(text_x(f, "Decke EG 1")[0], 4.00);
    EXPECT_DOUBLE_EQ(text_x(f, "Projekt:")[0], 1.50);
    EXPECT_EQ(text_x(f, "Sys: Test                     ").size(), 1u);
    // the tag twice, 0.05 cm apart, at W - 7.5 + 2.5
    auto tag = text_x(f, "Q7UVAL");
    ASSERT_EQ(tag.size(), 2u);
    EXPECT_DOUBLE_EQ(tag[0], 0.5 + 18.5 - 5.0);
    EXPECT_NEAR(tag[1] - tag[0], 0.05, 0.011);
    EXPECT_FLOAT_EQ(plot_legend_anchor[0], 18.5f - 11.0f);
    EXPECT_FLOAT_EQ(plot_legend_anchor[1], 1.5f);
    EXPECT_FLOAT_EQ(plot_legend_anchor[3], 0.5f);
    EXPECT_EQ(std::string(net.plot_tag, 6), "Q7UVAL");
}

TEST(PlotFrame, AxesOnlyWithoutTheAxisSwitch) {
    Frame_Run r;
    plot_params.xmax = 10;
    plot_params.ymax = 4;
    plot_params.xscale = plot_params.yscale = 100;
    std::string f = r.page();
    EXPECT_EQ(text_x(f, "X").size(), 1u);
    EXPECT_EQ(text_x(f, "Y").size(), 1u);
    net.plot_opt[0] = 1;
    f = r.page();
    EXPECT_TRUE(text_x(f, "X").empty());
    EXPECT_TRUE(text_x(f, "Y").empty());
}

TEST(PlotFrame, DevicesWithoutPage) {
    Frame_Run r;
    net.plot_device = 500;
    std::string f = r.page();
    EXPECT_TRUE(r.last.empty());
}

} // namespace
