#include "vemogrft/doc.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Data_Path(const char* name) {
    return std::string(SUITE_SOURCE_DIR "/platform/tests/data/") + name;
}

std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

using grft::BlockKind;

TEST(VemogrftDoc, ReadsEveryBlockOfTheSampleList) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(Read_All(Data_Path("sample.oli")), doc, "sample"));
    const BlockKind kinds[] = {BlockKind::SetFlags, BlockKind::Bookmark,   BlockKind::Para,
                               BlockKind::Para,     BlockKind::Table,      BlockKind::Table,
                               BlockKind::SetYPos,  BlockKind::SetMargins, BlockKind::StorePageNr,
                               BlockKind::Text,     BlockKind::Grafic,     BlockKind::Bookmark,
                               BlockKind::NewPage,  BlockKind::Contents,   BlockKind::Grafic};
    ASSERT_EQ(doc.blocks.size(), std::size(kinds));
    for (size_t i = 0; i < doc.blocks.size(); ++i)
        EXPECT_EQ(doc.blocks[i].kind, kinds[i]) << i;

    EXPECT_EQ(doc.blocks[0].value, 0xc7);
    EXPECT_EQ(doc.blocks[1].mode, 16);
    EXPECT_EQ(doc.blocks[1].text, "\xCE@1. Tragwerk");

    const grft::Block& p1 = doc.blocks[2];
    EXPECT_EQ(p1.para.style, 5);
    ASSERT_EQ(p1.para.tabs.size(), 1u);
    EXPECT_DOUBLE_EQ(p1.para.tabs[0], 0.8);
    EXPECT_EQ(p1.trailer, 0x1004u);
    EXPECT_DOUBLE_EQ(p1.space_after, 0.1);
    ASSERT_EQ(p1.lines.size(), 1u);
    EXPECT_EQ(p1.lines[0], "\xCE@1.\xCEtTragwerk");

    const grft::Block& p2 = doc.blocks[3];
    EXPECT_DOUBLE_EQ(p2.para.left_indent, 1.5);
    ASSERT_EQ(p2.lines.size(), 2u);
    EXPECT_EQ(p2.trailer, 0u);

    const grft::Block& t = doc.blocks[4];
    EXPECT_EQ(t.titles[0].size(), 1u);
    EXPECT_EQ(t.titles[2][0], "Lastfall 1");
    EXPECT_EQ(t.head_rows, 1);
    EXPECT_EQ(t.unit_rows, 1);
    ASSERT_EQ(t.stops.size(), 2u);
    EXPECT_DOUBLE_EQ(t.stops[1], 16.0);
    EXPECT_EQ(t.lines.size(), 4u);
    EXPECT_TRUE(doc.blocks[5].title_only);
    EXPECT_TRUE(doc.blocks[5].lines.empty());

    EXPECT_EQ(doc.blocks[6].mode, 256);
    EXPECT_DOUBLE_EQ(doc.blocks[6].a, -0.25);
    EXPECT_DOUBLE_EQ(doc.blocks[7].a, 1.5);
    EXPECT_EQ(doc.blocks[8].value, 7);

    const grft::Block& g = doc.blocks[10];
    EXPECT_EQ(g.grafic_kind, -1);
    EXPECT_EQ(g.captions[2][0], "Bild 1");
    EXPECT_DOUBLE_EQ(g.window[1], 10);
    ASSERT_EQ(g.records.size(), 8u);
    EXPECT_EQ(g.records[3].number, 9);
    EXPECT_EQ(g.records[3].text, "Mitte \xE5");
    EXPECT_EQ(g.records[4].number, 18);
    EXPECT_EQ(g.records[4].nums.size(), 7u); // count and three points
    EXPECT_EQ(g.records[5].number, 38);

    const grft::Block& pic = doc.blocks[14];
    EXPECT_EQ(pic.grafic_kind, 1);
    ASSERT_EQ(pic.records.size(), 1u);
    EXPECT_EQ(pic.records[0].number, 75);
    EXPECT_EQ(pic.records[0].text, "BILD.BMP");
}

TEST(VemogrftDoc, ParagraphChainWithEmbeddedPictureData) {
    grft::Document doc;
    const std::string text =
        "#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x10\n4\n2 0.5\n-1\n b\n c\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 0 1 1\n0 10 0 5\n50\n"
        "75 4096 0 0 \xAE.png\xAF\n{0001ff\n10}\n0\n";
    ASSERT_TRUE(grft::Parse_Oli(text, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 3u);
    EXPECT_EQ(doc.blocks[1].para.space_before, 0.5);
    EXPECT_EQ(doc.blocks[1].lines.size(), 2u);
    const grft::Block& g = doc.blocks[2];
    EXPECT_EQ(g.grafic_flags, 65536);
    EXPECT_EQ(g.grafic_kind, 3);
    EXPECT_DOUBLE_EQ(g.second_rect[3], 1);
    EXPECT_DOUBLE_EQ(g.extra, 50);
    ASSERT_EQ(g.records.size(), 1u);
    EXPECT_EQ(g.records[0].data, (std::vector<uint8_t>{0x00, 0x01, 0xff, 0x10}));
}

// A drawing of kind -1 may end with "0" as the input module's picture of the program system
// does; the block after it is read as its own.
TEST(VemogrftDoc, ADrawingEndedByZero) {
    grft::Document doc;
    const std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 20.0 0\n"
                             "27 0.0 0.0 %FONT%\\SystemPlatte.OCM\n0\n#SETPAGEHEADER\n Kopf\n";
    ASSERT_TRUE(grft::Parse_Oli(text, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_EQ(doc.blocks[0].grafic_kind, -1);
    ASSERT_EQ(doc.blocks[0].records.size(), 1u);
    EXPECT_EQ(doc.blocks[0].records[0].number, 27);
    EXPECT_EQ(doc.blocks[1].text, "Kopf");
}

TEST(VemogrftDoc, BrokenBlocksAreReportedAndTheNextBlockIsRead) {
    struct Case {
        const char* text;
        const char* problem; // part of the first problem
    };
    const Case cases[] = {
        {"#SHOWTABLE\n0 0 0\n", "broken table line"},
        {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 x 0 5\n 1 0 0 1 1\n-1\n", "no number"},
        {"#FOO\n1 2\n", "unknown block"},
        {"#SHOWPARA\n0x0\n4\n-1\n text\n", "without #END_OF_TEXT"},
        {"#SHOWPARA\n0x0\n4\n-1\n text\n#SHOWTEXT\n x\n#END_OF_TEXT\n", "without #END_OF_TEXT"},
        {"freier Text\n", "text outside a block"},
        {"#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n",
         "drawing ends without its end line"},
        {"#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 1 0 1\n75 4096 0 0 \xAE.png\xAF\n{0g}\n0\n", "bad digit"},
        {"#SHOWTABLE\n99999 0 0\n", "out of range"},
        {"#END_OF_TEXT\n", "#END_OF_TEXT outside a block"},
        {"#SHOWTEXT\n x\n#END_OF_TEXT\n#END_OF_TEXT\n#END_OF_TEXT\n", "#END_OF_TEXT outside a block"},
        {"#SHOWTEXT\n x\n#END_OF_TEXT\nfrei\n#END_OF_TEXT\n", "text outside a block"},
    };
    for (const Case& c : cases) {
        grft::Document doc;
        std::string text = std::string(c.text) + "\n#NEWPAGE\n";
        EXPECT_FALSE(grft::Parse_Oli(text, doc, "t")) << c.text;
        ASSERT_FALSE(doc.problems.empty()) << c.text;
        EXPECT_NE(doc.problems[0].find(c.problem), std::string::npos) << doc.problems[0];
        ASSERT_FALSE(doc.blocks.empty()) << c.text;
        EXPECT_EQ(doc.blocks.back().kind, BlockKind::NewPage) << c.text;
    }
}

// The viewer's table writer puts the head and unit counts on a line of their own, the rest of
// the table line on the next.
// The design module's detail list closes a combination table in its table file and again in the
// list: the second "#END_OF_TEXT", right after the table, ends nothing and is no problem.
TEST(VemogrftDoc, ATableClosedTwiceReadsWithoutAProblem) {
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli("#SHOWTABLE\n1 0 0\n Export\n1 1 -1 -1 2\n 9.0 33.5\n Typ u\n - mm\n"
                                " a 1.0\n#END_OF_TEXT\n#END_OF_TEXT\n\n#SHOWTEXT\n b\n#END_OF_TEXT\n",
                                doc, "t"))
        << doc.problems[0];
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_EQ(doc.blocks[0].kind, BlockKind::Table);
    EXPECT_EQ(doc.blocks[1].kind, BlockKind::Text);
}

TEST(VemogrftDoc, TableLineSplitAfterTheHeadAndUnitCounts) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli("\n#SHOWTABLE\n 1 0 0\n Titel\n 1 0\n -1 0 2 0 1 0 0 0 0 0 0\n"
                                " 2.0 3.0\n Kopf\n a b\n#END_OF_TEXT\n",
                                doc, "t"));
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    EXPECT_EQ(b.kind, BlockKind::Table);
    EXPECT_EQ(b.head_rows, 1);
    EXPECT_EQ(b.unit_rows, 0);
    EXPECT_EQ(b.table_fields.size(), 13u);
    EXPECT_EQ(b.stops, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(b.lines.size(), 2u);
    // Two numbers followed by text stay a broken table line.
    grft::Document broken;
    EXPECT_FALSE(grft::Parse_Oli("#SHOWTABLE\n 0 0 0\n 1 0\n Text\n", broken, "t"));
    ASSERT_FALSE(broken.problems.empty());
    EXPECT_NE(broken.problems[0].find("broken table line"), std::string::npos);
}

TEST(VemogrftDoc, IncludesAreInsertedAndMissingOnesReported) {
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_oli_inc";
    std::string cmd = "mkdir -p " + dir;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    {
        std::ofstream(dir + "/KOPF.OLI", std::ios::binary) << "#SHOWTEXT\n Kopf\n#END_OF_TEXT\n";
        std::ofstream(dir + "/main.oli", std::ios::binary)
            << "#INCLUDE\n KOPF.OLI\n#INCLUDE\n FEHLT.OLI\n#NEWPAGE\n";
    }
    grft::Document doc;
    EXPECT_FALSE(grft::Parse_Oli_File(dir + "/main.oli", doc));
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_EQ(doc.blocks[0].kind, BlockKind::Text);
    EXPECT_EQ(doc.blocks[0].lines[0], "Kopf");
    EXPECT_EQ(doc.blocks[1].kind, BlockKind::NewPage);
    ASSERT_EQ(doc.problems.size(), 1u);
    EXPECT_NE(doc.problems[0].find("FEHLT.OLI"), std::string::npos);
    grft::Document none;
    EXPECT_FALSE(grft::Parse_Oli_File(dir + "/nichtda.oli", none));
}

// ---- mesh pictures

// Two squares side by side as the net print list gives them; the second node line in the
// generator's "(2G12.5)" fields, where a negative exponent number touches the one before it.
const char* kNetList = "\n\n#LOADNODES\n      6\n 0.00000      0.00000    \n"
                       " 0.10000E-05-0.43711E-13\n  2.0000      0.00000    \n"
                       " 0.00000       1.0000    \n  1.0000       1.0000    \n"
                       "  2.0000       1.0000    \n\n\n#SETFLAGS\n 64\n\n\n\n#SHOWNET\n 1 1 0\n"
                       " Generiertes Netz\n     2 Elemente\n 0 0 0\n 150000\n"
                       "    0.0000    2.0000    0.0000    1.0000\n"
                       "      4      0      1      4      3\n"
                       "      4      1      2      5      4\n"
                       "      2      0      2\n0\n\n\n#SETFLAGS\n 0\n";

TEST(VemogrftDoc, MeshPictureOfNodesAndElements) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(kNetList, doc, "net")) << doc.problems[0];
    std::vector<const grft::Block*> nets;
    for (const grft::Block& b : doc.blocks)
        if (b.kind == BlockKind::Net) nets.push_back(&b);
    ASSERT_EQ(nets.size(), 2u);
    EXPECT_EQ(nets[0]->mode, grft::kNetNodes);
    ASSERT_EQ(nets[0]->net_nodes.size(), 12u);
    EXPECT_DOUBLE_EQ(nets[0]->net_nodes[2], 1e-6);
    EXPECT_DOUBLE_EQ(nets[0]->net_nodes[3], -0.43711e-13);
    EXPECT_EQ(nets[1]->mode, grft::kNetMesh);
    ASSERT_EQ(nets[1]->net_cells.size(), 3u);
    EXPECT_EQ(nets[1]->net_cells[1], (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(nets[1]->net_cells[2], (std::vector<int>{0, 2}));
    EXPECT_DOUBLE_EQ(nets[1]->net_window[1], 2.0);
    ASSERT_FALSE(nets[1]->titles[0].empty());
    EXPECT_EQ(nets[1]->titles[0][0], "Generiertes Netz");
}

TEST(VemogrftDoc, PositionPictureOfRunsBeamsAndPoints) {
    const char* list = "\n\n#SETFLAGS\n 32\n\n\n\n#SHOWPOS\n 1 1 0\n Positionen im Gesamtsystem\n"
                       "   1 Fl\x84"
                       "chenpositionen,   1 St\x84"
                       "be,   0 Lagerlinien\n 0 0 0\n 150000\n"
                       "    0.0000    4.0000    0.0000    3.0000\n"
                       "     3     7     1\n   0.0000       0.0000    \n"
                       "   4.0000       0.0000       0.0000    \n"
                       "   4.0000       3.0000       0.0000    \n"
                       "   0.0000       3.0000       0.0000    \n"
                       "   0.0000       0.0000       0.0000    \n"
                       "     1    12     0\n   0.0000       0.0000    \n"
                       "   4.0000       3.0000      0.50000    \n"
                       "     0\n     2   4.0000       0.0000    \n     1   0.0000       0.0000    \n"
                       "     0\n\n\n#SETFLAGS\n 0\n";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(list, doc, "pos")) << doc.problems[0];
    const grft::Block* b = nullptr;
    for (const grft::Block& x : doc.blocks)
        if (x.kind == BlockKind::Net) b = &x;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mode, grft::kNetPositions);
    ASSERT_EQ(b->net_shapes.size(), 2u);
    EXPECT_TRUE(b->net_shapes[0].run);
    EXPECT_EQ(b->net_shapes[0].label, 7);
    EXPECT_EQ(b->net_shapes[0].xy.size(), 10u);
    EXPECT_FALSE(b->net_shapes[1].run);
    EXPECT_EQ(b->net_shapes[1].label, 12);
    EXPECT_DOUBLE_EQ(b->net_shapes[1].arc, 0.5);
    ASSERT_EQ(b->net_points.size(), 2u);
    EXPECT_EQ(b->net_points[0].first, 2);
    EXPECT_DOUBLE_EQ(b->net_points[0].second.first, 4.0);
}

TEST(VemogrftDoc, BrokenMeshPicturesAreReported) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"#LOADNODES\n      3\n 0 0\n 1 0\n#SHOWTEXT\n x\n", "node list ends early"},
        {"#LOADNODES\n      1\n 0 x\n", "broken node line"},
        {"#SHOWNET\n 0 0 0\n 0 0 0\n 150000\n 0 1 0 1\n 4 0 1 2\n0\n", "broken element line"},
        {"#SHOWNET\n 0 0 0\n 0 0 0\n 150000\n 0 1 0 1\n 3 0 1 2\n", "ends early"},
        {"#SHOWPOS\n 0 0 0\n 0 0 0\n 150000\n 0 1 0 1\n 3 1 1\n 0 0\n 1 0 0\n0\n",
         "broken outline point"},
    };
    for (const Case& c : cases) {
        grft::Document doc;
        EXPECT_FALSE(grft::Parse_Oli(c.text, doc, "bad")) << c.text;
        ASSERT_FALSE(doc.problems.empty()) << c.text;
        EXPECT_NE(doc.problems[0].find(c.problem), std::string::npos) << doc.problems[0];
    }
}

} // namespace
