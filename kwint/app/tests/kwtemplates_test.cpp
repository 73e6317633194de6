// The DXF drawing templates: creation through the filter's stand-in, numbering, names, the
// model-file section, deletion, extent, drawing (pixel probes) and snapping.
#include "kwint/app/kwtemplates.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwviewwin.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = SUITE_BINARY_DIR;

struct Rec {
    uint16_t x1, y1, x2, y2, bulge;
};

// A template file: the header (x min, x max, -y max, -y min, step) and the records, written
// byte by byte little-endian; extra bytes make a final piece shorter than a record.
std::string Template_Bytes(const double h[5], const std::vector<Rec>& records, int extra = 0) {
    std::string b;
    for (int k = 0; k < 5; ++k) {
        uint64_t v;
        std::memcpy(&v, &h[k], 8);
        for (int i = 0; i < 8; ++i) b += char(v >> (8 * i) & 0xFF);
    }
    for (const Rec& r : records)
        for (uint16_t v : {r.x1, r.y1, r.x2, r.y2, r.bulge}) b += char(v & 0xFF), b += char(v >> 8);
    b.append(size_t(extra), '\x07');
    return b;
}

class TemplateTest : public KwintTest {
  protected:
    std::string product;
    void SetUp() override {
        KwintTest::SetUp();
        product = dir + "/product";
        fs::create_directories(product);
        fs::create_symlink(kBuild + "/kwint/testproduct/ZEPRAL.EXE", product + "/ZEPRAL.EXE");
        setenv("VEMO_PROGRAMPATH", product.c_str(), 1);
        plat::Reset_Current_Object();
        Free_Dxf_Template();
        Active_Plane_Template() = Plane_Template_Settings();
        Plane_Raster() = Plane_Raster_Settings();
    }
    void TearDown() override {
        Free_Dxf_Template();
        Active_Plane_Template() = Plane_Template_Settings();
        Plane_Raster() = Plane_Raster_Settings();
        for (const char* k : {"VEMO_PROGRAMPATH", "VEMO_STANDIN_ANSWER", "VEMO_STANDIN_DXF"})
            unsetenv(k);
        KwintTest::TearDown();
    }
    // The filter's answer for the next run: the template and the DXF file's name.
    void Filter_Answer(const std::string& dxf) {
        const double h[5] = {0, 10, -10, 0, 0.1};
        Write_Text(dir + "/answer.smp", Template_Bytes(h, {{1, 2, 3, 4, 0}}));
        setenv("VEMO_STANDIN_ANSWER", (dir + "/answer.smp").c_str(), 1);
        setenv("VEMO_STANDIN_DXF", dxf.c_str(), 1);
    }
    std::vector<int> Numbers() const {
        std::vector<int> n;
        for (Dxf_Template* t = First_Dxf_Template(); t; t = t->next) n.push_back(t->number);
        return n;
    }
};

TEST_F(TemplateTest, FirstTemplateIsNumberOneInItsFile) {
    Filter_Answer("C:\\plaene\\grundriss.dxf");
    EXPECT_EQ(Create_Dxf_Template(), 1);
    EXPECT_EQ(Read_Text(dir + "/temp/ZEPRAL.args"), std::string("QUAD\0V\0", 7));
    EXPECT_TRUE(fs::exists(dir + "/QUAD0001.SMP"));
    EXPECT_FALSE(fs::exists(dir + "/QUAD.smp"));
    EXPECT_FALSE(fs::exists(dir + "/QUAD_tmp.dx~"));
    EXPECT_EQ(Read_Text(dir + "/QUAD0001.SMP"), Read_Text(dir + "/answer.smp"));
    ASSERT_EQ(Count_Dxf_Templates(), 1);
    EXPECT_STREQ(First_Dxf_Template()->name, "C:\\plaene\\grundriss.dxf");
}

// The filter itself in place of its stand-in, on a 10 x 5 rectangle that ezdxf writes, taken
// at the default 1:50: the template is named after the DXF file and spans 0..500 x -250..0 of
// the plane.
TEST_F(TemplateTest, TheFilterItselfWritesTheTemplateOfTheDrawing) {
    fs::remove(product + "/ZEPRAL.EXE");
    fs::create_symlink(kBuild + "/zepral/zepral", product + "/ZEPRAL.EXE");
    const std::string fixtures = dir + "/dxf";
    fs::create_directories(fixtures);
    ASSERT_EQ(std::system((std::string(ZEP_PYTHON) + " " + ZEP_IMPORT_FIXTURE_SCRIPT + " " + fixtures).c_str()), 0);
    const std::string drawing = fixtures + "/rectangle.dxf";
    Write_Text(dir + "/choose", drawing + "\n");
    Write_Text(dir + "/answers", "yes\nyes\nyes\n");
    Write_Text(dir + "/filter.script", "click \"best\xC3\xA4tigen\"\npress 460 36\nrelease 460 36\n"
                                       "sheet Importoptionen\nclick \"OK\"\n");
    // The filter's own script and answers (the input module keeps its own from the programs it
    // starts).
    const char* keys[] = {"VEMO_HEADLESS", "VEMO_FILE_ANSWERS_ZEPRAL", "VEMO_ANSWERS_ZEPRAL",
                          "VEMO_INPUT_SCRIPT_ZEPRAL", "VEMO_PRIVATPATH"};
    const std::string values[] = {"1", dir + "/choose", dir + "/answers", dir + "/filter.script", dir};
    std::vector<std::pair<std::string, std::string>> kept;
    for (int i = 0; i < 5; ++i) {
        const char* old = getenv(keys[i]);
        kept.emplace_back(keys[i], old ? old : "\x01");
        setenv(keys[i], values[i].c_str(), 1);
    }
    const int number = Create_Dxf_Template();
    for (const auto& k : kept)
        if (k.second == "\x01")
            unsetenv(k.first.c_str());
        else
            setenv(k.first.c_str(), k.second.c_str(), 1);
    ASSERT_EQ(number, 1);
    EXPECT_TRUE(fs::exists(dir + "/QUAD0001.SMP"));
    EXPECT_FALSE(fs::exists(dir + "/QUAD_tmp.dx~"));
    ASSERT_EQ(Count_Dxf_Templates(), 1);
    const std::string name = drawing.size() + 1 > 36 ? "..." + drawing.substr(drawing.size() - 32) : drawing;
    EXPECT_EQ(std::string(First_Dxf_Template()->name), name);
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Read_Dxf_Template(1, 0, 0, 0, &x0, &x1, &y0, &y1);
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(x1, 500);
    EXPECT_DOUBLE_EQ(y0, -250);
    EXPECT_DOUBLE_EQ(y1, 0);
}

TEST_F(TemplateTest, LongNamesKeepTheirLast32Characters) {
    const std::string n40 = "D:\\projekte\\haus\\" + std::string(19, 'a') + ".dxf";
    const std::string n35 = std::string(31, 'b') + ".dxf";
    ASSERT_EQ(n40.size(), 40u);
    ASSERT_EQ(n35.size(), 35u);
    Filter_Answer(n40);
    ASSERT_EQ(Create_Dxf_Template(), 1);
    Filter_Answer(n35);
    ASSERT_EQ(Create_Dxf_Template(), 2);
    EXPECT_EQ(std::string(First_Dxf_Template()->name), "..." + n40.substr(8));
    EXPECT_EQ(std::strlen(First_Dxf_Template()->name), 35u);
    EXPECT_EQ(std::string(First_Dxf_Template()->next->name), n35);
}

TEST_F(TemplateTest, CancelledFilterMakesNoTemplate) {
    EXPECT_EQ(Create_Dxf_Template(), 0); // no answer prepared: the user cancelled
    EXPECT_EQ(Count_Dxf_Templates(), 0);
    EXPECT_EQ(Read_Text(dir + "/temp/ZEPRAL.args"), std::string("QUAD\0V\0", 7));
}

TEST_F(TemplateTest, NextNumberFollowsTheHighestReadAndTheSectionRoundTrips) {
    FILE* f = std::tmpfile();
    std::fputs("POINTS 0\n\nDXF-SAMPLES\n 7 \xAEplan sieben.dxf\xAF\n 3 \xAE" "drei\xAF\n#END\n", f);
    Read_DXF_Samples_from_Input_File(f);
    EXPECT_EQ(Numbers(), (std::vector<int>{7, 3}));
    EXPECT_EQ(Highest_Dxf_Template_Number(), 7);
    std::fclose(f);
    Filter_Answer("neu.dxf");
    EXPECT_EQ(Create_Dxf_Template(), 8);
    EXPECT_TRUE(fs::exists(dir + "/QUAD0008.SMP"));
    f = std::tmpfile();
    Write_DXF_Samples(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    EXPECT_EQ(text, "\nDXF-SAMPLES\n 7 \xAEplan sieben.dxf\xAF\n 3 \xAE" "drei\xAF\n 8 \xAEneu.dxf\xAF\n#END\n");
    Free_Dxf_Template();
    Read_DXF_Samples_from_Input_File(f);
    EXPECT_EQ(Numbers(), (std::vector<int>{7, 3, 8}));
    std::fclose(f);
    // No section: an empty list.
    f = std::tmpfile();
    std::fputs("POINTS 0\n", f);
    Read_DXF_Samples_from_Input_File(f);
    EXPECT_EQ(Count_Dxf_Templates(), 0);
    EXPECT_EQ(Highest_Dxf_Template_Number(), 0);
    std::fclose(f);
}

TEST_F(TemplateTest, DeletingSelectsTheNextOrThePrevious) {
    for (int n : {1, 2, 3}) New_Dxf_Template(n, ("t" + std::to_string(n)).c_str());
    Write_Text(dir + "/QUAD0003.SMP", "x");
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Delete_Dxf_Template(3), -1); // answered no
    EXPECT_EQ(Delete_Dxf_Template(9), -1); // no such template
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Delete_Dxf_Template(3), 2); // the last: the one before
    EXPECT_FALSE(fs::exists(dir + "/QUAD0003.SMP"));
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Delete_Dxf_Template(1), 2); // the first: the one after
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Delete_Dxf_Template(2), 0); // the only one
    EXPECT_EQ(Count_Dxf_Templates(), 0);
    EXPECT_EQ(First_Dxf_Template(), nullptr);
}

TEST_F(TemplateTest, ListRowsAndExtent) {
    New_Dxf_Template(4, "vier");
    New_Dxf_Template(6, "sechs");
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Ebene", 5, 1), 1);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(20, 50, 0, 0, 20, 5, 10, &selected);
    EXPECT_EQ(Fill_Template_List(list, 6), 2);
    EXPECT_EQ(Fill_Template_List(list, 5), 0);
    ASSERT_EQ(Stringlist_Entry_Count(list), 3);
    EXPECT_STREQ(Stringlist_Entry_Text(list, 0, nullptr), "<keine Vorlage>");
    EXPECT_STREQ(Stringlist_Entry_Text(list, 2, nullptr), "sechs");
    Undefine_Prop_Sheet();
    EXPECT_EQ(Template_Number_At(1), 4);
    EXPECT_EQ(Template_Number_At(2), 6);
    EXPECT_EQ(Template_Number_At(0), 0);
    EXPECT_EQ(Template_Number_At(3), 0);
    const double h[5] = {1, 11, -8, -2, 0.5};
    Write_Text(dir + "/QUAD0004.SMP", Template_Bytes(h, {}));
    double x0 = 99, x1 = 99, y0 = 99, y1 = 99;
    Read_Dxf_Template(4, 0, 10, 20, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x0, 11);
    EXPECT_EQ(x1, 21);
    EXPECT_EQ(y0, 22); // oy - H3
    EXPECT_EQ(y1, 28); // oy - H2
    x0 = 15, x1 = 30, y0 = 0, y1 = 25;
    Read_Dxf_Template(4, 1, 10, 20, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x0, 11);
    EXPECT_EQ(x1, 30);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 28);
    Read_Dxf_Template(6, 0, 0, 0, &x0, &x1, &y0, &y1); // no file: unchanged
    EXPECT_EQ(x0, 11);
}

// A mark for a point record and an arc through its middle point, under a view of 10 pixels per
// metre with the origin at pixel (100, 100) and y upwards.
TEST_F(TemplateTest, PointMarkAndArcThroughItsMiddle) {
    View_Window& v = View_Win();
    v.Z = 1, v.S = 10, v.ox = 100, v.oy = 100, v.cx = 0, v.cy = 0;
    const double h[5] = {0, 10, -10, 0, 0.1};
    // The point at grid (20, 30): x = 2, y = oy + 10 - 3; the arc from grid (0, 0) to (100, 0),
    // i.e. from x 0 to 10 at y = oy + 10, bulge 20 steps (2 m) to the left of its direction.
    Write_Text(dir + "/QUAD0001.SMP",
               Template_Bytes(h, {{20, 30, 20, 30, 0}, {0, 0, 100, 0, 20}}, 6));
    New_Dxf_Template(1, "t");
    Active_Plane_Template() = {1, 1, 0, -5}; // y of the drawing's top: -5 + 10 = 5
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, 400, 300);
    Draw_Dxf_Template();
    Snapshot s(dir + "/t.png");
    ASSERT_TRUE(s.Ok());
    const uint32_t green = 0x64FF64;
    // The mark: x 2 -> pixel 120, y 5 - 3 = 2 -> pixel 80; 5 x 5 pixels about it.
    EXPECT_EQ(s.Count(green, 118, 78, 122, 82), 25);
    EXPECT_EQ(s.Count(green, 110, 70, 130, 90), 25);
    // The arc from (100, 50) to (200, 50) through (150, 30): radius 72.5 about (150, 102.5).
    EXPECT_GT(s.Count(green, 149, 29, 151, 31), 0);
    EXPECT_GT(s.Count(green, 99, 49, 101, 51), 0);
    EXPECT_GT(s.Count(green, 199, 49, 201, 51), 0);
    EXPECT_EQ(s.Count(green, 140, 170, 160, 180), 0); // not the circle's far side
    EXPECT_EQ(s.Count(green, 140, 45, 160, 55), 0);   // not the chord
    // Hidden or without a file nothing is drawn.
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, 400, 300);
    Active_Plane_Template().shown = 0;
    Draw_Dxf_Template();
    Snapshot hidden(dir + "/h.png");
    EXPECT_EQ(hidden.Count(green, 0, 0, 400, 300), 0);
}

TEST_F(TemplateTest, SnapTakesTheNearestEndAndTheFirstOfEqualOnes) {
    const double h[5] = {0, 10, 0, 10, 1};
    // End points at plane (2, 0) and (0, 0) around the point (1, 0), in both orders (y = -yi).
    struct Case {
        std::vector<Rec> records;
        double from_y, x, y;
    } cases[] = {
        {{{2, 0, 2, 0, 0}, {0, 0, 0, 0, 0}}, 0, 2, 0},
        {{{0, 0, 0, 0, 0}, {2, 0, 2, 0, 0}}, 0, 0, 0},
        {{{5, 5, 2, 0, 0}, {0, 3, 1, 1, 0}}, -0.4, 1, -1}, // the second's end (1, -1) nearest
    };
    Plane_Raster().template_snap = 1;
    New_Dxf_Template(1, "t");
    for (const Case& c : cases) {
        Write_Text(dir + "/QUAD0001.SMP", Template_Bytes(h, c.records));
        Active_Plane_Template() = {1, 1, 0, 0};
        Free_Dxf_Template(); // the list changed: the records are read anew
        New_Dxf_Template(1, "t");
        double x = 1, y = c.from_y;
        Snap_To_Template_Point(&x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // The records are read once: the file gone, the next moves still snap.
    fs::remove(dir + "/QUAD0001.SMP");
    double x = 1.2, y = -0.9;
    Snap_To_Template_Point(&x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, -1);
    // Snapping off, or the template hidden: the point stays.
    Plane_Raster().template_snap = 0;
    x = 0.3, y = 0.3;
    Snap_To_Template_Point(&x, &y);
    EXPECT_EQ(x, 0.3);
    Plane_Raster().template_snap = 1;
    Active_Plane_Template().shown = 0;
    Snap_To_Template_Point(&x, &y);
    EXPECT_EQ(x, 0.3);
}

} // namespace
