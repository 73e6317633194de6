#include "plotstate.h"
#include "plottext.h"
#include "olitrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class PlotTexts : public ::testing::Test {
  protected:
    Capture list, plot;
    size_t head = 0;
    void SetUp() override { Start(0, 0, 10, 10, 1, 0); }
    void TearDown() override {
        Plot_State()->plot_stream = nullptr;
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    void Start(double x1, double y1, double x2, double y2, double scale, double rotation) {
        WriteGraphicBlockUniform(list.f, x1, y1, x2, y2, scale, rotation, nullptr);
        head = list.Text().size();
        Plot_State()->plot_stream = plot.f;
        Plot_State()->plot_font = 3;
    }
    std::string Body() { return list.Text().substr(head); }
};

TEST_F(PlotTexts, AlignmentAndPositionCodesOfFormattedTexts) {
    struct Case {
        int vertical, horizontal, alignment, position;
    } cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {7, 7, 225, 5},
        {0, 9, 201, 5}, {9, 1, 228, 5},
    };
    for (const Case& c : cases) {
        Capture l, p;
        WriteGraphicBlockUniform(l.f, 0, 0, 10, 10, 2, 0, nullptr);
        size_t at = l.Text().size();
        Plot_State()->plot_stream = p.f;
        Plot_Text_Format(1, 2, c.vertical, c.horizontal, "Nr. %d", 4);
        char list_record[128], command[128];
        std::snprintf(list_record, sizeof list_record,
                      " 9 2.000000 4.000000 2.000000 4.000000 %d \xAENr. 4\xAF\n", c.alignment);
        std::snprintf(command, sizeof command,
                      "-text / 1 6 3 2 1 %d 1.000000 2.000000 0.000000 1.2 0. 0.\n    \xAENr. 4\xAF\n",
                      c.position);
        EXPECT_EQ(l.Text().substr(at), list_record) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(p.Text(), command) << c.vertical << " " << c.horizontal;
        Plot_State()->plot_stream = nullptr;
    }
}

// Turned texts write the list angle (text angle minus rotation) and the plot angle (rotation
// plus text angle); the point is turned by minus the rotation in both.
TEST_F(PlotTexts, TurnedTextsUnderRotation) {
    Start(-5, -5, 5, 5, 2, PI / 2);
    Plot_Text_Box(1, 0, "A");
    EXPECT_EQ(Body(), " 14 -90.000000 0\n"
                      " 10 0.000000 -2.000000 0.000000 -2.000000 210 \xAE" "A\xAF\n");
    EXPECT_EQ(plot.Text(), "-text / 1 2 3 2 1 5 0.000000 -1.000000 90.000000 1.2 0. 0.\n"
                           "    \xAE" "A\xAF\n");
    Plot_Set_Angle(PI / 6);
    Plot_Text_At(1, 0, "B");
    EXPECT_NE(Body().find(" 14 -60.000000 0\n 3 0.000000 -2.000000 \xAE" "B\xAF\n"),
              std::string::npos);
    EXPECT_NE(plot.Text().find("-text / 1 2 3 2 1 7 0.000000 -1.000000 120.000000 1.2 0. 0.\n"),
              std::string::npos);
    Plot_Text_Box_Format(1, 0, 0, 1, "%s", "C");
    EXPECT_NE(Body().find(" 10 0.000000 -2.000000 0.000000 -2.000000 204 \xAE" "C\xAF\n"),
              std::string::npos);
    EXPECT_NE(plot.Text().find("-text / 1 2 3 2 1 3 "), std::string::npos);
}

// Fixed texts are neither turned nor preceded by an angle record; a downward window mirrors
// their plot ordinate.
TEST_F(PlotTexts, FixedTexts) {
    struct Case {
        void (*write)(double, double, const char*);
        const char* list;
        const char* command;
    } cases[] = {
        {Plot_Text_Left, " 2 3.000000 2.000000 \xAEz\xAF\n", "-text / 1 2 3 2 1 7 1.500000 9.000000 0. "},
        {Plot_Text_Right, " 9 3.000000 2.000000 3.000000 2.000000 212 \xAEz\xAF\n", "-text / 1 2 3 2 1 6 1.500000 9.000000 0. "},
        {Plot_Text_Centred, " 9 3.000000 2.000000 3.000000 2.000000 210 \xAEz\xAF\n", "-text / 1 2 3 2 1 5 1.500000 9.000000 0. "},
        {Plot_Text_Vertical, " 9 3.000000 2.000000 3.000000 2.000000 466 \xAEz\xAF\n", "-text / 1 2 3 2 1 5 1.500000 9.000000 90. "},
        {Plot_Text_Top, " 9 3.000000 2.000000 3.000000 2.000000 226 \xAEz\xAF\n", "-text / 1 2 3 2 1 8 1.500000 9.000000 0. "},
        {Plot_Text_Bottom, " 9 3.000000 2.000000 3.000000 2.000000 202 \xAEz\xAF\n", "-text / 1 2 3 2 1 2 1.500000 9.000000 0. "},
    };
    for (const Case& c : cases) {
        Capture l, p;
        WriteGraphicBlockUniform(l.f, 0, 10, 10, 0, 2, 0, nullptr);
        Plot_State()->rotation = 0.7;
        size_t at = l.Text().size();
        Plot_State()->plot_stream = p.f;
        c.write(1.5, 1, "z");
        EXPECT_EQ(l.Text().substr(at), c.list);
        EXPECT_EQ(p.Text().rfind(c.command, 0), 0u) << p.Text();
        Plot_State()->plot_stream = nullptr;
    }
}

TEST_F(PlotTexts, FormattedTextsAreCutAt255Characters) {
    std::string long_text(300, 'x');
    Plot_Text_Format(0, 0, 0, 3, "%s", long_text.c_str());
    std::string body = Body();
    size_t open = body.find('\xAE'), close = body.find('\xAF');
    EXPECT_EQ(close - open - 1, 255u);
    EXPECT_NE(plot.Text().find("-text / 1 256 "), std::string::npos);
}

// Half height = height / scale × 0.8; half width = half height × length (× 0.8 from two
// characters on).
TEST_F(PlotTexts, LabelBoxes) {
    struct Case {
        const char* text;
        double width, height;
    } cases[] = {{"7", 0.48, 0.48}, {"12", 0.768, 0.48}, {"123", 1.152, 0.48}};
    for (const Case& c : cases) {
        Capture l;
        WriteGraphicBlockUniform(l.f, 0, 0, 10, 10, 1, 0, nullptr);
        Plot_State()->plot_stream = nullptr;
        size_t at = l.Text().size();
        Plot_Label(5, 5, 0.3, 1, c.text);
        std::istringstream in(l.Text().substr(at));
        std::vector<std::string> lines;
        for (std::string s; std::getline(in, s);) lines.push_back(s);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], " 4 2");
        EXPECT_EQ(lines[1], " 30");
        EXPECT_EQ(lines[2], " 20  0");
        std::vector<double> box = Numbers(lines[3]);
        ASSERT_EQ(box[0], 24);
        EXPECT_NEAR(box[3] - box[1], c.width, 1e-6) << c.text;
        EXPECT_NEAR(box[4] - box[2], c.height, 1e-6) << c.text;
        EXPECT_NEAR((box[1] + box[3]) / 2, 5, 1e-6);
        EXPECT_EQ(Numbers(lines[4])[0], 1); // the frame's four lines
        EXPECT_EQ(lines[8], " 14 0.000000 0");
        EXPECT_EQ(lines[9].rfind(" 10 5.000000 5.000000 5.000000 5.000000 210 ", 0), 0u);
        EXPECT_EQ(lines[10], " 31");
    }
}

TEST_F(PlotTexts, LabelSizesAndNumbers) {
    Start(0, 0, 10, 10, 2, 0);
    Plot_State()->plot_stream = nullptr;
    Plot_Label_Number(1, 1, 0.5, 42);
    std::string body = Body();
    EXPECT_EQ(body.rfind(" 13 0.500000\n 30\n 20  0\n", 0), 0u);
    // height / y scale × 0.8 = 0.2 half height, 0.32 half width, times the scale 2 in the list
    EXPECT_NE(body.find(" 24  1.360000 1.600000 2.640000 2.400000\n"), std::string::npos);
    EXPECT_NE(body.find("\xAE" "42\xAF"), std::string::npos);
    Plot_Label_Format(1, 1, 0.5, 1, "Pos. %d", 3);
    EXPECT_NE(Body().find("\xAEPos. 3\xAF"), std::string::npos);
}

} // namespace

namespace {

// A drawing of every primitive: frame, hatched and coloured areas, a polygon, arrows, line
// types, texts of every alignment, a turned text and labels; in colour mode and turned by a
// quarter in a second block.
void Write_Drawing(FILE* f) {
    Set_Plot_Colour_Mode(1);
    Set_Plot_Fill_Patterns(1);
    Plot_Captions cap = {};
    std::snprintf(cap.line[0], 81, "Zeichnung aller Grundelemente");
    std::snprintf(cap.line[3], 81, "Ma\xE1stab 1:1"); // Maßstab
    Fprintf_If(f, "\n");
    WriteGraphicBlockUniform(f, 0, 0, 16, 8, 1, 0, &cap);
    Plot_Frame(0, 0, 16, 8);
    Plot_Set_Fill_Colour(120, 180, 240);
    Plot_Set_Fill(3);
    Plot_Area(1, 1, 5, 4);
    Plot_Set_Colour(200, 30, 30);
    const double px[] = {7, 10, 9, 6.5}, py[] = {1, 1.5, 4, 3};
    Plot_Set_Fill(0);
    Plot_Quad_Fill(px, py);
    Plot_Set_Colour(0, 0, 0);
    for (int kind = 0; kind < 5; ++kind) {
        Plot_Set_Line_Type(kind);
        Plot_Line(11, 1 + 0.6 * kind, 15, 1 + 0.6 * kind);
    }
    Plot_Set_Line_Type(0);
    Plot_Arrow(3, 7, 1, 5, 0.4, 0.3);
    Plot_Arrow(8, 7, 8, 5, 0.4, 0.3);
    Fprintf_If(f, " 13 %lf\n", 0.3);
    Plot_Text_Left(1, 4.5, "links");
    Plot_Text_Centred(8, 4.5, "Mitte");
    Plot_Text_Right(15, 4.5, "rechts");
    Plot_Text_Vertical(10.5, 6, "senkrecht");
    Plot_Set_Angle(0.5);
    Plot_Text_Box(13, 6.5, "gedreht");
    Plot_Label(12, 5.5, 0.3, 1, "7");
    Plot_Label_Number(14, 5.5, 0.3, 12);
    Fprintf_If(f, " -1\n");
    WriteGraphicBlockUniform(f, -4, -4, 4, 4, 0.5, 3.14159265358979323846 / 2, nullptr);
    Plot_Frame(-4, -4, 4, 4);
    Plot_Arrow(3, 0, 0, 0, 0.8, 0.6);
    Plot_Text_Box(2, 1, "x-Achse");
    Fprintf_If(f, " -1\n");
    Set_Plot_Colour_Mode(0);
    Set_Plot_Fill_Patterns(0);
}

TEST(PlotDrawing, EveryPrimitiveRendersAsItsGolden) {
    Capture cap;
    Write_Drawing(cap.f);
    std::string text = cap.Text();
    std::string golden = Read_All(Data_Path("drawing.oli"));
    if (text != golden) {
        std::string out = testing::TempDir() + "/drawing.oli";
        std::ofstream(out, std::ios::binary) << text;
        ADD_FAILURE() << "the drawing differs from its golden; written to " << out;
    }
    Expect_Renders(text, "drawing");
}

} // namespace
