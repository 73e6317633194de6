// The plot jobs on a hand-built position of one quadrilateral and one triangle: the job texts
// of the three kinds, the scale numbers, the spool names and the job file without TEMP.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "talmurix/objects/tlx_transform.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/registry/tlx_valuerows.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/tests/zor_layer_util.h"
#include "zor/tests/zor_test_util.h"
#include "zor/tests/zor_vertex_fixture.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_main.h"
#include "zor/zor_plotjobs.h"
#include "zor/zor_printers.h"

namespace {

constexpr int32_t Q = 42;  // the contour's quantity
// The ids run from 1 because Vector_Vertex stores the value at position i under the id i + 1;
// entry i of this list therefore finds the vertex's value i.
int32_t Vector_Ids[6] = {1, 2, 3, 4, 5, 6};

class Plot_Position : public FEShellPosition {
public:
    // A public member, so a test can shorten it: setting list.count to 4, 3 or 1 makes the same
    // ids describe a job with fewer values per node.
    QuantityList list{Vector_Ids, 6};
    // Only the id 77, the quantity of Vector_Entry, stands for a list. The contour's Q gets null
    // and is thus a single value per vertex.
    const QuantityList* quantityList(int32_t id) const override { return id == 77 ? &list : nullptr; }
};

// Name and unit in one literal, parted by a zero byte: the contour job shows "uz" and "in mm" from
// it. The array form keeps the bytes behind the first zero.
const char Contour_Text[] = "uz\0mm";
ViewSelectionListRow Contour_Entry{Contour_Text, "Verschiebung uz", 1, Q, -1, nullptr, nullptr};
const char Vector_Text[] = "n\0kN/m";
// The literal is split after \x84 because a hex escape takes in all hex digits that follow, and
// the "f" of "fte" is one.
ViewSelectionListRow Vector_Entry{Vector_Text, "Hauptnormalkr\x84" "fte", 1, 77, -1, nullptr, nullptr};

// Position 1 "Decke": quadrilateral 7 over (0,1)-(2,2) with its edges 1 and 2 on the outline,
// triangle 3 (corners 2, 5, 3) with its edge 2. Value of Q at a vertex: 10 + x + 2 y.
struct Plot_Slab {
    // Deleted by the destructor below. The struct has no copy handling, so a copy would delete the
    // same position twice; the tests keep one local object each.
    Plot_Position* position = new Plot_Position();
    std::vector<Test_Vertex*> v;
    // Corners 0 to 3 belong to the quadrilateral; point 4 at (3, 1.5) is the tip used by the
    // triangle alone.
    const float xs[5] = {0, 2, 2, 0, 3}, ys[5] = {1, 1, 2, 2, 1.5f};
    Plot_Slab() {
        position->FEViewObjectDesc::number = 1;
        position->setName("Decke");
        // Order: lower x, lower y, upper x, upper y. The y range 0.5 to 2.5 is wider than that of
        // the points (1 to 2), so a job shows whether its rectangle came from here or from the
        // vertices.
        position->localRange[0] = 0, position->localRange[1] = 0.5f;
        position->localRange[2] = 3, position->localRange[3] = 2.5f;
        position->rangeEmpty = 0;
        for (int i = 0; i < 5; ++i) {
            auto* t = new Test_Vertex(10 + i, i, xs[i], ys[i]);
            // In the order of the points this gives 12, 14, 16, 14 and 16, for example 10 + 3 + 2
            // * 1.5 = 16 at the tip. The sums are exact in float, so the job text has no rounding
            // in it.
            t->values[Q] = 10 + xs[i] + 2 * ys[i];
            position->addMember(t);
            v.push_back(t);
        }
        auto* q = new FEShellQuadrilateral();
        q->FEViewObjectDesc::number = 7;
        for (int i = 0; i < 4; ++i) q->corners[i] = v[i];
        q->edgeFlags = 0x110 | 0x220;
        auto* t = new FEShellTriangle();
        t->FEViewObjectDesc::number = 3;
        // Corners 1 and 2 of the quadrilateral are reused, so the two elements share the edge from
        // (2, 1) to (2, 2).
        t->corners[0] = v[1], t->corners[1] = v[4], t->corners[2] = v[2];
        // This gives one outline line, from corner 1 (3, 1.5) to corner 2 (2, 2); the contour test
        // expects it as "2 3 -1.5 2 -2 0".
        t->edgeFlags = 0x200;
        position->addMember(q);
        position->addMember(t);
    }
    ~Plot_Slab() { delete position; }
};

// Gives a test its own TEMP and log folder and puts the global plot state back at both ends. It
// must be the first object of a test, since opening the job file and naming spools depend on what
// it sets.
struct Plot_Folder : Zor_Folders {
    std::filesystem::path temp, log;
    explicit Plot_Folder(const std::string& name) : Zor_Folders(name) {
        temp = root / "tmp";
        std::filesystem::create_directories(temp);
        log = root / "log";
        setenv("TEMP", temp.c_str(), 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        // The spool counter outlives a test. Without the reset the expected names could not start
        // at 000.
        Reset_Plot_Jobs();
        // Result row 0 in hand gives spool names with the letter Z.
        Zor.rowInHand = 0;
    }
    ~Plot_Folder() {
        // The job file is a global handle. It is closed and set to null here so that the next test
        // does not go on writing into this test's file; this body also runs before the destructor
        // of Zor_Folders.
        if (Plot_Job_File) std::fclose(Plot_Job_File);
        Plot_Job_File = nullptr;
        unsetenv("TEMP");
        unsetenv("VEMO_LOG");
        Reset_Plot_Jobs();
        Zor.rowInHand = -1;
    }
    std::string Jobs() {
        // The file is still open for writing while it is read through a second handle, so text
        // left in the stream's buffer would be missing from the result.
        if (Plot_Job_File) std::fflush(Plot_Job_File);
        return Zor_Read(temp / "KELDOPAR.JOB");
    }
};

// A frame with a rectangle of the given extent (width), no title, the identity.
Plot_Frame Frame_Of_Width(float width) {
    Plot_Frame f;
    // Starting at x = 1 keeps the right edge apart from the width: width 5 ends at 6, and taking 6
    // for the extent would give the next scale number. The widths passed are 5 and more, so the
    // height 1 is never the larger side.
    f.rect[0] = 1, f.rect[1] = 0, f.rect[2] = 1 + width, f.rect[3] = 1;
    f.empty = 0;
    return f;
}

// The newline that ends a text adds no empty last entry, while empty lines in between are kept;
// indices into the result are therefore line numbers of the job, from 0.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

// The members must stay in this order: they are initialised as declared, and the palette is handed
// the colours and the contour the address of the palette. For the same reason a copy would still
// point into the object it was made from.
struct Contour_Setup {
    int16_t colours[3] = {1, 2, 3};
    PaletteProps palette{3, colours, 0};
    ContourProps contour{"", &palette, 0, 0, 7};
    Contour_Setup() {
        contour.flags |= Contour_Explicit_Levels;
        contour.levelCount = 3;
        // Out of order on purpose of the test's expectation: the job lists them as 11, 12, 13, so
        // writing must sort them.
        contour.levels[0] = 13, contour.levels[1] = 11, contour.levels[2] = 12;
    }
};

}  // namespace

TEST(ZorPlotJobs, AContourJobOfAQuadrilateralAndATriangle) {
    Plot_Folder f("plot_contour");
    Test_Layer layer(3, 1);
    layer.layer->setName("Lastkollektiv 1");
    Plot_Slab slab;
    Contour_Setup cs;
    PlotPrintContext context;
    context.contour = &cs.contour;
    context.entry = &Contour_Entry;
    context.label = "LK1";
    ASSERT_EQ(Print_Contour_Plot(nullptr, slab.position, &context), 1);
    // The caption is taken from Format_Layer_Name instead of being spelled out. The check for a
    // non-empty result keeps the comparison from passing with the caption missing on both sides.
    char caption[201] = "";
    Format_Layer_Name(layer.layer, caption, sizeof caption, 0);
    ASSERT_NE(caption[0], 0);
    const char* fmt = cs.contour.format;
    // Builds one label line with the contour's own number format. Five are expected behind the
    // closing "0": the levels 11, 12 and 13, then the smallest and the largest corner value, 12
    // and 16.
    auto label = [&](double v) {
        char b[80];
        std::snprintf(b, sizeof b, fmt, v);
        return "\xAE" + std::string(b) + " mm\xAF\n";
    };
    // The position's frame mirrors y: (x, y) → (x, −y), its rectangle (0, 0.5)-(3, 2.5) gives
    // (0, −2.5)-(3, −0.5); extent 3: scale 10. Centre of the quadrilateral (1, 1.5) with the
    // mean 14 of its corners 12, 14, 16, 14.
    const std::string want =
        "#JOB\n2 " + f.prefix + "Z000.SPF\n\xAELK1 [1]: uz (Konturen)\xAF\n\xAE" + caption +
        ": Lastkollektiv 1\\nPosition 1: Decke\\nVerschiebung uz\xAF\n2\n\xAEuz\xAF\n\xAEin mm\xAF\n"
        "10 0 -2.5 3 -0.5\n2\n3\n11\n12\n13\n"
        "2 0 -1 2 -1 0\n2 2 -1 2 -2 0\n2 3 -1.5 2 -2 0\n999\n"
        "3 0 -1 12 2 -1 14 1 -1.5 14\n3 2 -1 14 2 -2 16 1 -1.5 14\n"
        "3 2 -2 16 0 -2 14 1 -1.5 14\n3 0 -2 14 0 -1 12 1 -1.5 14\n"
        "3 2 -1 14 3 -1.5 16 2 -2 16\n0\n" +
        label(11) + label(12) + label(13) + label(12) + label(16);
    EXPECT_EQ(f.Jobs(), want);
}

TEST(ZorPlotJobs, ATriangleWithoutAllCornerValuesGivesNoTriangle) {
    Plot_Folder f("plot_missing");
    Plot_Slab slab;
    // Vertex 4 is a corner of the triangle only, so the quadrilateral keeps all its values and its
    // four parts must still appear.
    slab.v[4]->values.erase(Q);
    Contour_Setup cs;
    PlotPrintContext context;
    context.contour = &cs.contour;
    context.entry = &Contour_Entry;
    ASSERT_EQ(Print_Contour_Plot(nullptr, slab.position, &context), 1);
    int triangles = 0;
    // The blank in "3 " matters: the level count is a line with "3" alone and must not be counted.
    // Outline lines begin with "2 ".
    for (const std::string& l : Lines(f.Jobs()))
        if (l.rfind("3 ", 0) == 0) ++triangles;
    EXPECT_EQ(triangles, 4);
}

TEST(ZorPlotJobs, ScaleNumbersFollowTheExtent) {
    Plot_Folder f("plot_scale");
    Plot_Slab slab;
    Contour_Setup cs;
    ViewSelectionListRow* rows[1] = {&Contour_Entry};
    ViewSelectionList list{};
    Menu_List_Init_Rows(&list, "", "", 10, 100, 100, rows, 1);
    list.current = 0;
    // WriteContourPlotJob is called directly here, without Print_Contour_Plot, so the contour is
    // first given the position and the list's current row.
    cs.contour.update(slab.position, &list);
    struct Case {
        float extent;
        int contour, vector;
    };
    // The two job kinds have different steps. The contour goes 10, 20, 50, 100, while the vector
    // job goes from 10 straight to 50 and is still at 50 for the extent 30. The pair 5.9 and 6
    // brackets the first step of both.
    for (const Case c : {Case{5, 10, 10}, Case{5.9f, 10, 10}, Case{6, 20, 50}, Case{12, 50, 50},
                         Case{30, 100, 50}}) {
        const Plot_Frame frame = Frame_Of_Width(c.extent);
        std::FILE* jobs = OpenPlotJobFile();
        ASSERT_NE(jobs, nullptr);
        // All rounds add to one job file. The position before writing is kept so that only this
        // round's two jobs are cut out below.
        const long start = std::ftell(jobs);
        ASSERT_EQ(WriteContourPlotJob(&cs.contour, jobs, "S", &frame), 1);
        ASSERT_EQ(WriteVectorPlotJob(jobs, slab.position, "S", &Vector_Entry, 5, 2, &frame), 1);
        const std::vector<std::string> lines = Lines(f.Jobs().substr(start));
        std::vector<int> scales;
        // The scale number opens the line after the unit line "in ..."; stoi stops at the blank,
        // so "10 1 0 6 1" gives 10. The contour job was written first and fills scales[0].
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("\xAEin ", 0) == 0) scales.push_back(std::stoi(lines[i + 1]));
        ASSERT_EQ(scales.size(), 2u);
        EXPECT_EQ(scales[0], c.contour) << c.extent;
        EXPECT_EQ(scales[1], c.vector) << c.extent;
    }
    // A group without a box and without a frame: extent 0 0 0 0 and the smallest number.
    Plot_Position empty;
    std::FILE* jobs = OpenPlotJobFile();
    const long start = std::ftell(jobs);
    ASSERT_EQ(WriteVectorPlotJob(jobs, &empty, "E", &Vector_Entry, 5, 2, nullptr), 1);
    EXPECT_NE(f.Jobs().substr(start).find("\n10 0 0 0 0\n"), std::string::npos);
    cs.contour.quantities = nullptr;
}

TEST(ZorPlotJobs, SpoolNamesPerResultSet) {
    Plot_Folder f("plot_spool");
    struct Step {
        int row;
        const char* name;
    };
    // The letter is 'Z' less the row, so row 26 gives '@'; rows beyond share '_'. The number
    // starts again at 000 when the letter changes, even on a return to row 0, but runs on from row
    // 27 to 28 and back because '_' stays the same.
    for (const Step s : {Step{0, "Z000.SPF"}, Step{0, "Z001.SPF"}, Step{1, "Y000.SPF"},
                         Step{0, "Z000.SPF"}, Step{26, "@000.SPF"}, Step{27, "_000.SPF"},
                         Step{28, "_001.SPF"}, Step{27, "_002.SPF"}}) {
        Zor.rowInHand = s.row;
        EXPECT_EQ(std::string(NextSpoolFileName()), f.prefix + s.name) << s.row;
    }
    // Two plot printers in a row take successive names of the set in hand.
    Zor.rowInHand = 2;
    Plot_Slab slab;
    PlotPrintContext context;
    context.entry = &Vector_Entry;
    context.plotFlags = 2;
    EXPECT_EQ(Print_Vector_Plot(nullptr, slab.position, &context), 1);
    EXPECT_EQ(Print_Number_Plot(nullptr, slab.position, &context), 1);
    const std::vector<std::string> lines = Lines(f.Jobs());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "2 " + f.prefix + "X000.SPF");
    // The search starts one line later to pass over the first job's own "#JOB".
    const auto second = std::find(lines.begin() + 1, lines.end(), "#JOB");
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(*(second + 1), "5 " + f.prefix + "X001.SPF");
}

TEST(ZorPlotJobs, WithoutTempAWarningAndNoJobs) {
    Plot_Folder f("plot_notemp");
    // Undoes only the TEMP setting of Plot_Folder; the log folder stays set, since the warning is
    // looked for there.
    unsetenv("TEMP");
    // The log has to be open before the plot is tried, or the warning would not reach the file
    // read below.
    Open_Batch_Log();
    Plot_Slab slab;
    PlotPrintContext context;
    context.entry = &Vector_Entry;
    EXPECT_EQ(Print_Vector_Plot(nullptr, slab.position, &context), 0);
    EXPECT_EQ(Plot_Job_File, nullptr);
    EXPECT_FALSE(std::filesystem::exists(f.temp / "KELDOPAR.JOB"));
    EXPECT_NE(Zor_Read(f.prefix + ".EQZ").find("Ohne TEMP-Verzeichnis"), std::string::npos);
    EXPECT_GE(Run_State(), 1);
    // The warning raised the run state, which is global and would otherwise carry over into later
    // tests.
    Reset_Batch_Exit();
}

namespace {

// Adds a vertex whose values lie under the ids 1, 2, 3 and so on, as Vector_Ids lists them. The
// index is what marks two members as the same node: the tests pass the same one twice to have a
// node met twice.
Test_Vertex* Vector_Vertex(GeoGroup& g, int32_t number, int32_t index, float x, float y,
                           std::vector<float> values) {
    auto* t = new Test_Vertex(number, index, x, y);
    for (size_t i = 0; i < values.size(); ++i) t->values[int32_t(i + 1)] = values[i];
    g.addMember(t);
    return t;
}

// The records after the outline's "999" up to the closing "0".
std::vector<std::string> Records(const std::string& job) {
    const std::vector<std::string> lines = Lines(job);
    // Looks for a whole line "999"; without one the result is empty. Meant for vector and number
    // jobs: a contour job has labels behind its "0", so the closing line would not be dropped
    // there.
    auto at = std::find(lines.begin(), lines.end(), "999");
    std::vector<std::string> r(at == lines.end() ? lines.end() : at + 1, lines.end());
    if (!r.empty() && r.back() == "0") r.pop_back();
    return r;
}

}  // namespace

TEST(ZorPlotJobs, VectorNodesAreMergedAndWrittenOnceAtTheirLastUse) {
    Plot_Folder f("plot_vector");
    Plot_Position p;
    p.FEViewObjectDesc::number = 4;
    p.setName("Wand");
    // Node 1 is met twice (index 0); node 3 lies on node 2 with the same directions and merges.
    Vector_Vertex(p, 1, 0, 0, 1, {30, 120, 5, 6, 1, -1});
    Vector_Vertex(p, 2, 1, 1, 1, {0, 90, 2, 3, -1, 2});
    Vector_Vertex(p, 3, 2, 1, 1, {0, 90, 9, 1, -1, -3});
    Vector_Vertex(p, 1, 0, 0, 1, {30, 120, 7, 4, 1, -1});
    std::FILE* jobs = OpenPlotJobFile();
    // The 3 covers the vertex indices 0 to 2, although the position has four members. No frame is
    // given, so the rectangle "0 1 1 1" spans the vertices themselves and y is not mirrored.
    ASSERT_EQ(WriteVectorPlotJob(jobs, &p, "V", &Vector_Entry, 3, 2, nullptr), 1);
    const std::string want =
        "#JOB\n2 V\n\xAEn (Vektoren)\xAF\n\xAE\\nPosition 4: Wand\\nHauptnormalkr\x84" "fte\xAF\n2\n"
        "\xAEn\xAF\n\xAEin kN/m\xAF\n10 0 1 1 1\n\xAEkN/m\xAF\n999\n"
        "3 1 1 0 1.5708 9 3 2\n"
        "3 0 1 0.523599 2.0944 7 6 1\n0\n";
    // Angles go out in radians: 30 and 120 degrees as 0.523599 and 2.0944. Each amount is the
    // larger of the merged ones: 9 from node 3 beside 3 from node 2, and 7 and 6 from the two
    // visits of node 1. Node 1 comes last because its second visit is the last member.
    EXPECT_EQ(f.Jobs(), want);
    // Job kinds above 9 carry no sign word; with three values there are no vectors.
    long start = std::ftell(jobs);
    ASSERT_EQ(WriteVectorPlotJob(jobs, &p, "V", &Vector_Entry, 3, 12, nullptr), 1);
    const std::vector<std::string> kinds = Records(f.Jobs().substr(start));
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], "3 1 1 0 1.5708 9 3 0");
    // With the list cut to three values the job is still written and returns 1, but holds no
    // records.
    p.list.count = 3;
    start = std::ftell(jobs);
    ASSERT_EQ(WriteVectorPlotJob(jobs, &p, "V", &Vector_Entry, 3, 2, nullptr), 1);
    EXPECT_TRUE(Records(f.Jobs().substr(start)).empty());
}

TEST(ZorPlotJobs, NumberJobsChooseTheirValuesByMode) {
    Plot_Folder f("plot_number");
    Plot_Position p;
    p.FEViewObjectDesc::number = 0;  // no object line
    p.list.count = 4;
    // One node met twice: minima (1, -6, 3, -8), maxima (5, -2, 7, -4).
    Vector_Vertex(p, 1, 0, 2, 3, {1, -2, 3, -4});
    Vector_Vertex(p, 1, 0, 2, 3, {5, -6, 7, -8});
    struct Case {
        int32_t mode;
        const char* values;
    };
    // Mode 1 takes the maxima. Modes 2 and 3 take the minima for the first half of the values and
    // the maxima for the second: 1, -6, then 7, -4. Mode 0 keeps the value of greatest amount with
    // its sign, so -6 wins over -2.
    for (const Case c : {Case{1, "5 -2 7 -4"}, Case{2, "1 -6 7 -4"}, Case{3, "1 -6 7 -4"},
                         Case{0, "5 -6 7 -8"}}) {
        std::FILE* jobs = OpenPlotJobFile();
        const long start = std::ftell(jobs);
        ASSERT_EQ(WriteNumberPlotJob(jobs, &p, "N", &Vector_Entry, 1, c.mode, nullptr, nullptr), 1);
        const std::string job = f.Jobs().substr(start);
        const std::vector<std::string> lines = Lines(job);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[2], "\xAEn (Zahlen)\xAF");
        EXPECT_EQ(lines[3], "\xAE\\nHauptnormalkr\x84" "fte\xAF");
        EXPECT_EQ(lines[4], "1");
        EXPECT_EQ(lines[7], std::to_string(c.mode));
        // Mode 2 joins value k with value k + 2; the others list each value's range.
        const std::vector<std::string> list(lines.begin() + 8, lines.begin() + 8 + (c.mode == 2 ? 3 : 5));
        // The first entry is the number of ranges. In mode 2, value 1 runs from -6 to -2 and value
        // 3 from -8 to -4, which joins to -8 to -2.
        if (c.mode == 2)
            EXPECT_EQ(list, (std::vector<std::string>{"2", "\xAE\xAF \xAE\xAF 1.000000 7.000000",
                                                      "\xAE\xAF \xAE\xAF -8.000000 -2.000000"}));
        else
            EXPECT_EQ(list, (std::vector<std::string>{"4", "\xAE\xAF \xAE\xAF 1.000000 5.000000",
                                                      "\xAE\xAF \xAE\xAF -6.000000 -2.000000",
                                                      "\xAE\xAF \xAE\xAF 3.000000 7.000000",
                                                      "\xAE\xAF \xAE\xAF -8.000000 -4.000000"}));
        // The table's short numbers are brought to six decimals, one per line, behind the record
        // with the node's coordinates.
        std::istringstream want(c.values);
        std::vector<std::string> expected{"3 2 3"};
        for (double v; want >> v;) {
            char b[40];
            std::snprintf(b, sizeof b, "%.6f", v);
            expected.push_back(b);
        }
        EXPECT_EQ(Records(job), expected) << c.mode;
    }
}

TEST(ZorPlotJobs, NumberValuesAreNamedByTheRegistrysVocabulary) {
    // A node-value row packs its label, then name and unit per component ("Knotenlagerkr�fte":
    // APr, APs, APt in kN); a table entry has no text: its quantities name themselves by their
    // contour rows (52 uz in mm, 59 mxx in kNm/m, a minimum "min uz").
    ViewSelectionListRow grid{"APr,APs,APt\0APr\0kN\0APs\0kN\0APt\0kN", "Knotenlagerkr\x84" "fte", 1, 0, -1, nullptr, nullptr};
    // Where the registry has a row with id 0, its packed text replaces the literal above, so the
    // names are checked against the registry's own entry.
    for (int32_t i = 0; i < Grid_Row_Count; ++i)
        if (Grid_Rows[i].id == 0) grid.text = Grid_Rows[i].packed;
    ViewSelectionListRow table{nullptr, "Durchbiegung", 1, 32820, -1, nullptr, nullptr};
    // The flag is joined to the id by a bitwise or, and the name then gets "min" in front. 999999
    // is an id that yields no name.
    const int32_t ids[] = {52, 59, 52 | Shell_List_Minimum, 999999};
    const QuantityList list{ids, 4};
    struct Case {
        const ViewSelectionListRow* entry;
        int32_t k;
        const char* name;
        const char* unit;
    };
    // An entry with text names its components itself and ignores the list: grid gives "APr", not
    // "uz", for k = 0. An entry without text, or none at all, falls back to the list. An index
    // past the end, 3 for grid and 4 for table, gives empty names.
    for (const Case c : {Case{&grid, 0, "APr", "kN"}, Case{&grid, 2, "APt", "kN"}, Case{&grid, 3, "", ""},
                         Case{&table, 0, "uz", "mm"}, Case{&table, 1, "mxx", "kNm/m"},
                         Case{&table, 2, "min uz", "mm"}, Case{&table, 3, "", ""}, Case{&table, 4, "", ""},
                         Case{nullptr, 0, "uz", "mm"}}) {
        const Value_Name_Pair names = Number_Value_Names(c.entry, &list, c.k);
        // EXPECT_STREQ tells a null pointer from an empty string, so a value without a name must
        // still return "".
        EXPECT_STREQ(names.name, c.name) << c.k;
        EXPECT_STREQ(names.unit, c.unit) << c.k;
    }
}

TEST(ZorPlotJobs, ATextAngleAnnouncesModePlus1000AndOneValueLess) {
    Plot_Folder f("plot_angle");
    Plot_Position p;
    p.list.count = 3;
    // The last value, 45, is the angle. It moves into the coordinate record as "45.00", which
    // leaves two of the three values to be announced and listed.
    Vector_Vertex(p, 1, 0, 2, 3, {4, 6, 45});
    std::FILE* jobs = OpenPlotJobFile();
    ASSERT_EQ(WriteNumberPlotJob(jobs, &p, "N", &Vector_Entry, 1, 1 | Number_Text_Angle, nullptr, nullptr), 1);
    const std::vector<std::string> lines = Lines(f.Jobs());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], "1001");
    EXPECT_EQ(lines[8], "2");
    EXPECT_EQ(Records(f.Jobs()), (std::vector<std::string>{"3 2 3 45.00", "4.000000", "6.000000"}));
}

TEST(ZorPlotJobs, MergedNumberNodesTakeNoValueTest) {
    for (const bool merge : {false, true}) {
        // Made anew in each round, so the old job file is closed and the whole text can be read as
        // one job without a start position.
        Plot_Folder f("plot_merge");
        Plot_Position p;
        p.list.count = 1;
        Vector_Vertex(p, 1, 0, 2, 3, {4});
        Vector_Vertex(p, 2, 1, 2, 3, {9});
        Vector_Vertex(p, 3, 2, 8, 3, {1});
        std::FILE* jobs = OpenPlotJobFile();
        ASSERT_EQ(WriteNumberPlotJob(jobs, &p, "N", &Vector_Entry, 3, 1 | (merge ? Number_Merge_Nodes : 0),
                                     nullptr, nullptr), 1);
        // Nodes 1 and 2 share the point (2, 3) but differ in value. Merged, they give one record
        // with the maximum 9, as mode 1 asks; the node at (8, 3) stays on its own either way.
        const std::vector<std::string> want =
            merge ? std::vector<std::string>{"3 2 3", "9.000000", "3 8 3", "1.000000"}
                  : std::vector<std::string>{"3 2 3", "4.000000", "3 2 3", "9.000000", "3 8 3", "1.000000"};
        EXPECT_EQ(Records(f.Jobs()), want) << merge;
    }
}

TEST(ZorPlotJobs, NumbersPerElementStandAtTheElementCentres) {
    Plot_Folder f("plot_element");
    Plot_Slab slab;
    slab.position->list.count = 1;
    std::FILE* jobs = OpenPlotJobFile();
    ASSERT_EQ(WriteNumberPlotJob(jobs, slab.position, "N", &Vector_Entry, 5, 1 | Number_Per_Element,
                                 nullptr, nullptr), 1);
    const std::vector<std::string> r = Records(f.Jobs());
    // Two lines per element, the place and one value, in the order the elements were added. The
    // vertices hold a value for Q only and none for the listed id 1, so just the places are
    // compared.
    ASSERT_EQ(r.size(), 4u);
    // The quadrilateral's centre (1, 1.5); the triangle's mean of (2, 1), (3, 1.5), (2, 2).
    EXPECT_EQ(r[0], "3 1 1.5");
    EXPECT_EQ(r[2], "3 2.33333 1.5");
}

TEST(ZorPlotJobs, ThePlotFrameOfATurnedPositionMapsItsPointsIntoItsPlaneMirrored) {
    // A wall in the x-z plane: local axes x, z and -y (rows of the block), offset (0, 0, 1).
    FEShellPosition wall;
    const float block[12] = {1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 1};
    std::copy(block, block + 12, wall.placement);
    wall.updateOrientation();
    wall.localRange[0] = 0, wall.localRange[1] = 0, wall.localRange[2] = 5, wall.localRange[3] = 3;
    wall.rangeEmpty = 0;
    const Plot_Frame* frame = Single_Object_Plot_Frame(&wall, "LF1");
    ASSERT_NE(frame, nullptr);
    // Mirroring swaps the bounds: the upper range 3 becomes the lower edge -3, and the lower range
    // 0 the upper edge.
    EXPECT_FLOAT_EQ(frame->rect[1], -3);
    EXPECT_FLOAT_EQ(frame->rect[3], 0);
    // The last point lies 2 off the wall's plane; its depth must not change the plotted x and y.
    // pointToPlane serves as the reference, so the frame's transform has to agree with it apart
    // from the sign of y.
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 0, 1.5f}, Vec3{5, 0, 3}, Vec3{1, 2, 3}}) {
        const Vec3 local = wall.pointToPlane(p);
        Vec3 plot;
        Transform_Apply(plot, p, frame->transform);
        EXPECT_NEAR(plot.x, local.x, 1e-5) << p.x << " " << p.y << " " << p.z;
        EXPECT_NEAR(plot.y, -local.y, 1e-5) << p.x << " " << p.y << " " << p.z;
    }
}
