/*
 * Runs the plot file functions and compares what they write with reference files, expected command
 * text and the fields of the shared Plot_State(). Tests of whole files open a real file in the
 * fixture's folder, hand it to an opening call and read it back once PlotFile_Close or a second
 * opening has finished it. Tests of single settings write to a Capture instead and have to detach
 * it themselves before they end.
 */
#include "plotfile.h"
#include "plotstate.h"
#include "plottext.h"
#include "olitrace.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "oli_capture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class PlotFile : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        dir = testing::TempDir() + "/plotfile_" + std::to_string(getpid());
        std::string cmd = "mkdir -p " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // Colour tables as at the start of a run.
        FILE* none = std::fopen("/dev/null", "w");
        // The header is written for its effect on the shared tables alone, as the text goes to the
        // null device. Otherwise a preceding grey test could leave its limit of 8 fillings in
        // force.
        PlotFile_Header(none, "", 0, 0, 0, 0);
        std::fclose(none);
    }
    void TearDown() override {
        // gtest runs this even after a failed ASSERT, so a file still attached is closed here
        // before its folder is deleted.
        PlotFile_Close();
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
        std::string cmd = "rm -rf " + dir;
        std::system(cmd.c_str());
    }
    std::string Path(const char* name) const { return dir + "/" + name; }
};

// The box (0, 0)-(4, 2) at plot scale 2: 8 × 4 with offsets 0 and 0 and 50 in both scale fields.
TEST_F(PlotFile, ColourHeaderIsByteExact) {
    std::string path = Path("colour.plt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    PlotFile_Open_Title(f, 0, 0, 4, 2, 2, 0, "Platte %d", 1);
    EXPECT_EQ(Plot_State()->plot_stream, f);
    EXPECT_EQ(PlotFile_Scale(), 2);
    PlotFile_Set_Layer(2);
    // Closing comes before the comparison because bytes still buffered in f would be missing from
    // the file on disk.
    EXPECT_EQ(PlotFile_Close(), 0);
    EXPECT_EQ(Plot_State()->plot_stream, nullptr);
    EXPECT_EQ(Read_All(path), Read_All(Data_Path("plot_colour.plt")));
}

// Turned by pi/2 the box becomes 4 × 8 with the offsets 0 and 4 (8 in the coordinate row).
TEST_F(PlotFile, GreyHeaderIsByteExact) {
    std::string path = Path("grey.plt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    PlotFile_Open_Title_Grey(f, 0, 0, 4, 2, 2, PI / 2, "%s", "Platte 1 grau");
    EXPECT_EQ(PlotFile_Close(), 0);
    EXPECT_EQ(Read_All(path), Read_All(Data_Path("plot_grey.plt")));
}

TEST_F(PlotFile, SettersStayWithinTheTables) {
    Capture plot;
    PlotFile_Open(plot.f, 0, 0, 1, 1, 1, 0, "t", PlotFile_Header);
    struct Case {
        void (*set)(int);
        int value;
        int PlotState::*member;
        int expected;
    } cases[] = {
        {PlotFile_Set_Pen, 100, &PlotState::plot_pen, 41},
        {PlotFile_Set_Pen, -3, &PlotState::plot_pen, 0},
        {PlotFile_Set_Pen, 17, &PlotState::plot_pen, 17},
        {PlotFile_Set_Filling, -1, &PlotState::hatch, -1},
        {PlotFile_Set_Filling, 40, &PlotState::hatch, 17},
        {PlotFile_Set_Font, 12, &PlotState::plot_font, 11},
        {PlotFile_Set_Font, -1, &PlotState::plot_font, 0},
        {PlotFile_Set_Line_Type, 9, &PlotState::plot_line_type, 3},
        {PlotFile_Set_Line_Type, -2, &PlotState::plot_line_type, 0},
    };
    // Values outside a table end at its nearest limit: pen 100 becomes 41 and -3 becomes 0, while
    // filling -1 is itself the lower limit and passes unchanged.
    for (const Case& c : cases) {
        c.set(c.value);
        EXPECT_EQ(Plot_State()->*c.member, c.expected) << c.value;
    }
    // Text up to this position comes from the opening and is left out of the comparison. Layer 7
    // falls to 4 and -1 rises to 0.
    size_t at = plot.Text().size();
    PlotFile_Set_Layer(7);
    PlotFile_Set_Layer(-1);
    EXPECT_EQ(plot.Text().substr(at), "-setlayer 4\n-setlayer 0\n");
    Plot_State()->plot_stream = nullptr; // the capture closes its own stream
}

// The grey header declares N + 3 fillings: a filling beyond them is not selected.
TEST_F(PlotFile, GreyFillingsStayWithinTheDeclaredOnes) {
    Capture plot;
    PlotFile_Open(plot.f, 0, 0, 1, 1, 1, 0, "t", PlotFile_Header_Grey);
    PlotFile_Set_Filling(40);
    // Fillings count from 0, so 8 declared ones end at 7; under the colour header the same 40
    // gives 17.
    EXPECT_EQ(Plot_State()->hatch, 7);
    PlotFile_Set_Filling(6);
    EXPECT_EQ(Plot_State()->hatch, 6);
    EXPECT_NE(plot.Text().find("-fillings 8\n"), std::string::npos);
    // TearDown calls PlotFile_Close after the local Capture is gone, so no stream may be attached
    // by then.
    Plot_State()->plot_stream = nullptr;
}

TEST_F(PlotFile, OpeningWithoutAFileAttachesNothing) {
    PlotFile_Open(nullptr, 0, 0, 4, 2, 3, 0, "t", nullptr);
    EXPECT_EQ(Plot_State()->plot_stream, nullptr);
    EXPECT_EQ(PlotFile_Scale(), 3);
    EXPECT_EQ(PlotFile_Close(), 0);
    PlotFile_Set_Layer(2); // nothing to write to
}

// A plot file still attached is finished and closed before the next one is opened.
TEST_F(PlotFile, ReopeningFinishesTheFirstFile) {
    std::string first = Path("first.plt"), second = Path("second.plt");
    FILE* f1 = std::fopen(first.c_str(), "wb");
    FILE* f2 = std::fopen(second.c_str(), "wb");
    PlotFile_Open_Title(f1, 0, 0, 1, 1, 1, 0, "eins");
    PlotFile_Open_Title(f2, 0, 0, 1, 1, 1, 0, "zwei");
    // The test does not close f1 itself: finding the end mark on disk shows that the second
    // opening did.
    std::string text = Read_All(first);
    // With a shorter text size() - 6 would wrap around and substr would throw.
    ASSERT_GE(text.size(), 6u);
    EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");
    EXPECT_EQ(Plot_State()->plot_stream, f2);
    EXPECT_EQ(PlotFile_Close(), 0);
    text = Read_All(second);
    EXPECT_EQ(text.rfind("vemo-Grafolin (1.0)A\nzwei\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");
}

// A drawing with a plot file attached: the list gets its records, the plot file the commands,
// numbered from 1 behind the header; the list renders.
TEST_F(PlotFile, ADrawingMirroredIntoThePlotFile) {
    std::string path = Path("drawing.plt");
    FILE* f = std::fopen(path.c_str(), "wb");
    Capture list;
    WriteGraphicBlockUniform(list.f, 0, 0, 4, 2, 2, 0, nullptr);
    PlotFile_Open_Title(f, 0, 0, 4, 2, 2, 0, "Platte");
    PlotFile_Set_Pen(2);
    Plot_Line(0, 0, 4, 2);
    PlotFile_Set_Filling(1);
    Plot_Area(1, 0.5, 2, 1.5);
    PlotFile_Set_Font(4);
    Plot_Text_Centred(3, 1, "A");
    Fprintf_If(list.f, " -1\n");
    EXPECT_EQ(PlotFile_Close(), 0);
    std::string plot = Read_All(path);
    std::string entities = plot.substr(plot.find("*ENTITIES\n"));
    // The line takes element 1 with points 1 and 2, the area's edges elements 2 to 5 with points 3
    // to 6, and the last edge returns to #3 to close the outline. Pen 2 recurs in the edges, and
    // filling 1 stands behind the hole count 0 in "-area / 0 1".
    EXPECT_EQ(entities, "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"
                        "-line @1 ( @1 0.000000 0.000000 ) #2 2 0 1 0.0\n"
                        "-point @2 4.000000 2.000000\n"
                        "-area / 0 1\n 4\n"
                        " 0 ( @2 ( @3 1.000000 0.500000 ) #4 2 0 0 0.0 )\n"
                        " 0 ( @3 ( @4 1.000000 1.500000 ) #5 2 0 0 0.0 )\n"
                        " 0 ( @4 ( @5 2.000000 1.500000 ) #6 2 0 0 0.0 )\n"
                        " 0 ( @5 ( @6 2.0000 0.5000 ) #3 2 0 0 0.0 )\n"
                        "-text / 1 2 4 2 1 5 3.000000 1.000000 0. 1.2 0. 0.\n"
                        "    \xAE" "A\xAF\n"
                        "*EOI\n\n");
    Expect_Renders(list.Text(), "plot drawing");
}

} // namespace
