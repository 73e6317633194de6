// Result tables of nodes and objects: row templates with missing and emphasised values, the
// thresholds, the whole "#SHOWTABLE" text of a small model rendered by the list printer, the
// table sheet from TAB.TMP, and the refused row templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/viewmodel/tlx_tablesheet.h"
#include "vemogrft/doc.h"
#include "vemogrft/olitable.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

// A node or object with fixed answers per quantity: {value, status}.
class Answering : public Probe {
public:
    std::map<int32_t, std::pair<float, int32_t>> answers;
    Answering(int32_t number, float x, float y, int32_t param = 0)
        : Probe(number, Box3{x, y, 0, x, y, 0, 0}, param) {}
    float scalarValue(int32_t& state, int32_t q, int32_t) const override {
        auto it = answers.find(q);
        if (it == answers.end()) {
            state = Value_None;
            return 0;
        }
        state = it->second.second;
        return it->second.first;
    }
};

struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

std::string Read_All(std::FILE* f) {
    std::string s;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    return s;
}

// The list printer reads the text as one table without problems and renders it.
void Expect_Printed(const std::string& text) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc));
    EXPECT_TRUE(doc.problems.empty());
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(doc.blocks[0].kind, grft::BlockKind::Table);
    std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (!fs::exists(prog)) return;
    std::string list = testing::TempDir() + "printed_" + std::to_string(getpid()) + ".lst";
    std::ofstream(list, std::ios::binary) << text;
    EXPECT_EQ(std::system((prog + " " + list + " >/dev/null 2>&1").c_str()), 0);
    std::string pdf = list.substr(0, list.size() - 4) + ".pdf";
    EXPECT_GT(fs::exists(pdf) ? fs::file_size(pdf) : 0, 1000u);
    fs::remove(list);
    fs::remove(pdf);
}

class Tables : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char templ[] = "/tmp/tlxtablesXXXXXX";
        dir = mkdtemp(templ);
        Set_Work_Folder((dir + "/").c_str());
        Clear_Table_Formats();
        ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/FWTABLES.DEF"), 1);
        Set_Table_Layer_Caption(nullptr, nullptr);
    }
    void TearDown() override {
        Clear_Table_Formats();
        fs::remove_all(dir);
    }
    // The format of the key from the installed table formats (in place of the test's own).
    TableFormat* Installed_Format(const char* key) {
        Clear_Table_Formats();
        EXPECT_EQ(Load_Table_Formats(SUITE_SOURCE_DIR "/talmurix/data/FWTABLES.DEF"), 1);
        return Find_Table_Format(key);
    }
    TableFormat* With_Row(const char* templ) {
        static TableFormat f;
        f = TableFormat{};
        f.key = "PROBE";
        f.columns.push_back(TableCell{templ, "", false, {}, templ});
        return &f;
    }
    std::string Row(const char* templ, std::vector<int32_t> ints, std::vector<float> floats,
                    std::vector<int32_t> statuses = {}) {
        std::FILE* f = std::tmpfile();
        int r = Write_Value_Row(f, With_Row(templ), 0, ints.data(), int(ints.size()), floats.data(),
                                int(floats.size()), statuses.empty() ? nullptr : statuses.data());
        std::string s = r ? Read_All(f) : "<refused>";
        std::fclose(f);
        return s;
    }
};

}  // namespace

TEST_F(Tables, RowsWithMissingAndEmphasisedValues) {
    struct Case { const char* templ; int32_t status; const char* row; } cases[] = {
        {"%10.3f|", 1, "     1.500|\n"},
        {"%10.3f|", 0, "    ??????|\n"},
        {"%10.3f|", 8, "    ------|\n"},
        {"%10.3f|", 4, "    \xA7\xA7\xA7\xA7\xA7\xA7|\n"},
        {"%10.3f|", 4 | 8, "    \xA7\xA7\xA7\xA7\xA7\xA7|\n"},
        {"%10.3f|", 0x2000000, "          |\n"},
        {"%2.0f|", 8, "--|\n"},
        {"%4.1f|", 8, " ---|\n"},
        {"%-6.1f|", 8, "  ----|\n"},
        {"%8.1f|", 8, "   -----|\n"},
        {"%.1f|", 8, " ---|\n"},
        {"%10.3f|", 1 | 0x1000000, "\xCE(\xCEu     1.500\xCE)|\n"},
        {"a %% b %6.2f %%", 1, "a % b   1.50 %\n"},
        {"%ld:%lf", 1, "7:1.500000\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row(c.templ, c.templ[1] == 'l' ? std::vector<int32_t>{7} : std::vector<int32_t>{},
                      {1.5f}, {c.status}),
                  c.row)
            << c.templ << " " << c.status;
    EXPECT_EQ(Row("%5d%8.2f%8.2f", {12}, {1, -2}), "   12    1.00   -2.00\n");
    // Fewer conversions than values print the ones there are; more are refused.
    EXPECT_EQ(Row("%5d", {12}, {1, -2}), "   12\n");
    struct Bad { const char* templ; } bad[] = {{"%5d%s"}, {"%5d%n%f"}, {"%5d%*f"}, {"%5d%c"},
                                               {"%5d%f%f%f"}, {"%f%5d"}, {"%5d%"}, {"%p"}};
    for (const Bad& b : bad) EXPECT_EQ(Row(b.templ, {12}, {1, -2}), "<refused>") << b.templ;
}

TEST_F(Tables, FaultyRowTemplatesAreRefusedNamingTheKey) {
    Group group;
    auto* a = new Answering(1, 0, 0);
    a->answers[7] = {2, 1};
    group.addMember(a);
    int32_t ids[2] = {7, 8};
    struct Case { const char* key; bool ok; } cases[] = {
        {"TEXT", false}, {"ZAEHLER", false}, {"ZUVIEL", false},
        {"STERN", false}, {"PROZENT", true}};
    for (const Case& c : cases) {
        TableFormat* format = Find_Table_Format(c.key);
        ASSERT_NE(format, nullptr) << c.key;
        std::FILE* f = std::tmpfile();
        testing::internal::CaptureStdout();
        int r = Write_Object_Table(f, format, ids, 2, &group, nullptr, nullptr, 0);
        std::string out = testing::internal::GetCapturedStdout();
        std::string text = Read_All(f);
        std::fclose(f);
        if (c.ok) {
            EXPECT_EQ(r, 1) << c.key;
            EXPECT_NE(text.find("    1     2.00 %   \xA7\xA7\xA7\xA7\xA7\xA7\n"), std::string::npos) << text;
            EXPECT_EQ(out, "");
        } else {
            EXPECT_EQ(r, 0) << c.key;
            EXPECT_EQ(text, "") << c.key;
            EXPECT_NE(out.find(std::string("\"") + c.key + "\""), std::string::npos) << out;
        }
    }
}

TEST_F(Tables, NodeTableOfAFixtureModel) {
    Group group;
    auto* n1 = new Answering(1, 0, 0);
    n1->answers = {{11, {1.5f, 1}}, {12, {0, 8}}};
    auto* n2 = new Answering(2, 1, 0);
    n2->answers = {{11, {-2.25f, 1}}};  // 12: the object's default, no value (4)
    auto* n3 = new Answering(3, 2, 1);
    n3->answers = {{11, {0.001f, 1}}, {12, {0.5f, 1}}};
    auto* area = new Answering(4, 9, 9, 2);  // not a node
    area->answers = {{11, {99, 1}}};
    auto* sub = new Group;
    auto* n5 = new Answering(5, 3, 1);
    n5->answers = {{11, {0, 0}}, {12, {-1, 1}}};  // 0: an empty answer, missing
    sub->addMember(n5);
    for (Geometric* m : std::initializer_list<Geometric*>{n1, n2, n3, area, sub}) group.addMember(m);
    int32_t ids[2] = {11, 12};
    TableFormat* format = Find_Table_Format("KNOTEN");
    ASSERT_NE(format, nullptr);
    Set_Table_Layer_Caption("Lastfall 3", "Nutzlast");
    std::string path = dir + "/knoten.lst";
    std::FILE* f = std::fopen(path.c_str(), "w+");
    NodeTableArgs all = {nullptr, nullptr, 0, 0};
    const int64_t ticks = Busy_Tick_Count();
    ASSERT_EQ(Write_Grid_Values(f, format, ids, 2, &group, all), 1);
    EXPECT_EQ(Busy_Tick_Count() - ticks, 4);  // the pass runs in a busy phase, a tick per row
    EXPECT_FALSE(Busy_View_Active());
    std::string text = Read_All(f);
    std::fclose(f);
    const std::string expected =
        "\n#SHOWTABLE\n"
        " 1 2 0\n"
        " Knotenwerte\n"
        " Knoten         x         y        q1        q2\n"
        " Lastfall 3: Nutzlast\n"
        " 0 0\n"
        " -1 0 5 0 1 0 0 0 1 1 0\n"
        " 1.500000 2.500000 2.500000 2.500000 2.500000\n"
        "    1     0.000     0.000     1.500    ------\n"
        "    2     1.000     0.000    -2.250    \xA7\xA7\xA7\xA7\xA7\xA7\n"
        "    3     2.000     1.000     0.001     0.500\n"
        "    5     3.000     1.000    ??????    -1.000\n"
        " min          0.000     0.000    -2.250    -1.000\n"
        " max          3.000     1.000     1.500     0.500\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(text, expected);
    // The list printer reads it as one table with its rows and renders it.
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc));
    EXPECT_TRUE(doc.problems.empty());
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(doc.blocks[0].kind, grft::BlockKind::Table);
    EXPECT_EQ(doc.blocks[0].stops.size(), 5u);
    EXPECT_EQ(doc.blocks[0].lines.size(), 6u);
    std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (fs::exists(prog)) {
        EXPECT_EQ(std::system((prog + " " + path + " >/dev/null 2>&1").c_str()), 0);
        EXPECT_GT(fs::file_size(dir + "/knoten.pdf"), 1000u);
    }

    // Thresholds: 10 % of the maxima 2.25 and 1.0 leaves node 3 by its 0.5; an absolute 0.6
    // leaves none of the small ones; a column whose maximum is 0 gets 0.001.
    struct Case { float percent, absolute; std::vector<int> rows; } cases[] = {
        {10, 0, {1, 2, 3, 5}}, {0, 0.6f, {1, 2, 5}}, {0, 2, {2}}, {60, 0, {1, 2, 5}}};
    for (const Case& c : cases) {
        std::FILE* g = std::tmpfile();
        NodeTableArgs args = {nullptr, nullptr, c.percent, c.absolute};
        ASSERT_EQ(Write_Grid_Values(g, format, ids, 2, &group, args), 1);
        std::string t = Read_All(g);
        std::fclose(g);
        std::vector<int> rows;
        std::istringstream in(t);
        for (std::string line; std::getline(in, line);)
            if (line.size() == 45 && line.compare(0, 4, "    ") == 0 &&
                std::isdigit((unsigned char)line[4]))
                rows.push_back(std::stoi(line.substr(0, 5)));
        EXPECT_EQ(rows, c.rows) << c.percent << " " << c.absolute;
        if (c.percent > 0) {
            EXPECT_NE(t.find(" Schwelle"), std::string::npos);
        }
    }
    Group zeros;
    for (int k = 1; k <= 2; ++k) {
        auto* z = new Answering(k, float(k), 0);
        z->answers = {{11, {0, 1}}, {12, {0, 1}}};
        zeros.addMember(z);
    }
    std::FILE* g = std::tmpfile();
    NodeTableArgs ten = {nullptr, nullptr, 10, 0};
    ASSERT_EQ(Write_Grid_Values(g, format, ids, 2, &zeros, ten), 1);
    EXPECT_EQ(Read_All(g).find("    1     1.000"), std::string::npos);
    std::fclose(g);
    // A region and a view transform: only node 2 (view x = 2 · 1).
    Transform3D view;
    Transform_Set_Identity(view);
    Transform_Scale_X(view, 2);
    Box2 region = {1.5f, -0.5f, 2.5f, 0.5f, 0};
    NodeTableArgs inside = {&view, &region, 0, 0};
    g = std::tmpfile();
    ASSERT_EQ(Write_Grid_Values(g, format, ids, 2, &group, inside), 1);
    std::string t = Read_All(g);
    std::fclose(g);
    EXPECT_NE(t.find("    2     2.000     0.000"), std::string::npos) << t;
    EXPECT_EQ(t.find("    1     0.000"), std::string::npos);
    // Missing arguments write nothing.
    EXPECT_EQ(Write_Grid_Values(nullptr, format, ids, 2, &group, all), 0);
    g = std::tmpfile();
    EXPECT_EQ(Write_Grid_Values(g, nullptr, ids, 2, &group, all), 0);
    EXPECT_EQ(Write_Grid_Values(g, format, ids, 0, &group, all), 0);
    EXPECT_EQ(Read_All(g), "");
    std::fclose(g);
}

TEST_F(Tables, ObjectTablesGoOnOverObjectsWithoutValues) {
    Group group;
    auto* a = new Answering(1, 0, 0, 2);
    a->answers = {{7, {1.25f, 1}}, {8, {2, 1}}};
    auto* none = new Answering(2, 0, 0, 2);  // no values at all: the default status 4
    auto* c = new Answering(3, 0, 0, 2);
    c->answers = {{7, {-3, 1}}, {8, {0, 0}}};
    group.addMember(a);
    group.addMember(none);
    group.addMember(c);
    int32_t ids[2] = {7, 8};
    TableFormat* format = Find_Table_Format("OBJEKTE");
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Object_Table(f, format, ids, 2, &group, nullptr, nullptr, 0), 1);
    std::string t = Read_All(f);
    std::fclose(f);
    EXPECT_EQ(t,
              "\n#SHOWTABLE\n 1 0 0\n Objektwerte\n 0 0\n -1 0 3 0 1 0 0 0 0 0 0\n"
              " 1.500000 2.500000 2.500000\n"
              "    1     1.250     2.000\n"
              "    3    -3.000    ??????\n"
              "#END_OF_TEXT\n");
    Expect_Printed(t);
    // Any other status ends the table and the answer is 0.
    auto* broken = new Answering(4, 0, 0, 2);
    broken->answers = {{7, {5, 2}}};
    auto* after = new Answering(5, 0, 0, 2);
    after->answers = {{7, {6, 1}}};
    group.addMember(broken);
    group.addMember(after);
    f = std::tmpfile();
    EXPECT_EQ(Write_Object_Table(f, format, ids, 2, &group, nullptr, nullptr, 0), 0);
    t = Read_All(f);
    std::fclose(f);
    EXPECT_NE(t.find("    3    -3.000"), std::string::npos);
    EXPECT_EQ(t.find("    5 "), std::string::npos);
    EXPECT_NE(t.find("#END_OF_TEXT"), std::string::npos);
}

// The paired form of an object table, with the installed format of the envelope's support
// reactions of a plate: the quantity list holds the minima of APt, AMr, AMs, then their maxima.
// Each row shows the support node's minima; the range rows the least minimum and the largest
// maximum of each column: a column's -278.766 / -97.8125 kN and an uplifted one's -50 / 12.5 kN
// give Min -278.766 and Max 12.5. Without the maxima's answers the range is the minima's.
TEST_F(Tables, AnEnvelopesObjectTableShowsTheMinimaAndItsRangeBothSides) {
    TableFormat* format = Installed_Format("C_PL_XREACT3");
    ASSERT_NE(format, nullptr);
    Group group;
    auto* column = new Answering(3, 0, 0, 0);
    column->answers = {{464, {-278.766f, 1}}, {465, {0, 1}}, {466, {-1.5f, 1}},
                       {470, {-97.8125f, 1}}, {471, {0, 1}}, {472, {2.25f, 1}}};
    auto* uplift = new Answering(5, 0, 0, 0);
    uplift->answers = {{464, {-50, 1}}, {465, {-4, 1}}, {466, {0, 1}},
                       {470, {12.5f, 1}}, {471, {0, 8}}, {472, {0.5f, 1}}};
    group.addMember(column);
    group.addMember(uplift);
    const int32_t ids[7] = {464, 465, 466, 470, 471, 472, 999};  // an odd last one is ignored
    for (int n : {6, 7}) {
        std::FILE* f = std::tmpfile();
        ASSERT_EQ(Write_Object_Table_Half(f, format, ids, n, &group, nullptr, nullptr, 0), 1) << n;
        const std::string t = Read_All(f);
        std::fclose(f);
        EXPECT_NE(t.find("\n      3   -278.766      0.000     -1.500\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\n      5    -50.000     -4.000      0.000\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\n Min      -278.766     -4.000     -1.500\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\n Max        12.500      0.000      2.250\n"), std::string::npos) << t;
        Expect_Printed(t);
    }
    // The plain form of the same three ids: the range of what the rows show.
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Object_Table(f, format, ids, 3, &group, nullptr, nullptr, 0), 1);
    const std::string t = Read_All(f);
    std::fclose(f);
    EXPECT_NE(t.find("\n Max       -50.000      0.000      0.000\n"), std::string::npos) << t;
}

// The paired form of a node table, with the installed format of an envelope's deflections: the
// quantity list holds the minimum of uz (52), then its maximum (68). The rows show each node's
// minimum; the range rows the least minimum and the largest maximum over the nodes inside the
// region, a node below the threshold included (it is not written, but it lies in the region).
// Node 2 sags most on the maximum side (0.536 mm) while its minimum (0.255) is not the largest
// minimum (node 3's 0.3): the Max row must be 0.536, never a minimum.
TEST_F(Tables, AnEnvelopesNodeTableShowsTheMinimaAndItsRangeBothSides) {
    TableFormat* format = Installed_Format("XUZ0");
    ASSERT_NE(format, nullptr);
    Group group;
    auto* edge = new Answering(1, 0.5f, 0.5f);
    edge->answers = {{52, {-0.02f, 1}}, {68, {0.09f, 1}}};
    auto* centre = new Answering(2, 2, 2);
    centre->answers = {{52, {0.255f, 1}}, {68, {0.536f, 1}}};
    auto* third = new Answering(3, 3, 1);
    third->answers = {{52, {0.3f, 1}}, {68, {0, 8}}};  // no maximum side: its minimum alone
    auto* small = new Answering(4, 4, 4);
    small->answers = {{52, {-0.001f, 1}}, {68, {0.7f, 1}}};
    for (Geometric* m : std::initializer_list<Geometric*>{edge, centre, third, small}) group.addMember(m);
    const int32_t ids[3] = {52, 68, 999};  // an odd last one is ignored
    const Box2 inner = {0, 0, 3.5f, 3.5f, 0};  // leaves node 4 out
    struct Case {
        int n;
        const Box2* region;
        float absolute;
        std::vector<std::string> rows, range;
    } cases[] = {
        {2, &inner, 0,
         {"      1      0.500      0.500     -0.020", "      2      2.000      2.000      0.255",
          "      3      3.000      1.000      0.300"},
         {" Min         0.500      0.500     -0.020", " Max         3.000      2.000      0.536"}},
        {3, &inner, 0.1f,  // node 1 below the threshold: not written, but in the range
         {"      2      2.000      2.000      0.255", "      3      3.000      1.000      0.300"},
         {" Min         0.500      0.500     -0.020", " Max         3.000      2.000      0.536"}},
        {2, nullptr, 0,  // every node: node 4's maximum is the largest
         {"      4      4.000      4.000     -0.001"},
         {" Min         0.500      0.500     -0.020", " Max         4.000      4.000      0.700"}},
    };
    for (const Case& c : cases) {
        std::FILE* f = std::tmpfile();
        const NodeTableArgs args = {nullptr, c.region, 0, c.absolute};
        ASSERT_EQ(Write_Grid_Values_Half(f, format, ids, c.n, &group, args), 1) << c.n;
        const std::string t = Read_All(f);
        std::fclose(f);
        for (const std::string& row : c.rows) EXPECT_NE(t.find("\n" + row + "\n"), std::string::npos) << row << "\n" << t;
        for (const std::string& row : c.range) EXPECT_NE(t.find("\n" + row + "\n"), std::string::npos) << row << "\n" << t;
        if (c.absolute > 0) {
            EXPECT_EQ(t.find("\n      1 "), std::string::npos) << t;
        }
        Expect_Printed(t);
    }
    // The plain form of the minimum alone: the range of what the rows show.
    std::FILE* f = std::tmpfile();
    const NodeTableArgs inside = {nullptr, &inner, 0, 0};
    ASSERT_EQ(Write_Grid_Values(f, format, ids, 1, &group, inside), 1);
    const std::string t = Read_All(f);
    std::fclose(f);
    EXPECT_NE(t.find("\n Max         3.000      2.000      0.300\n"), std::string::npos) << t;
}

TEST_F(Tables, ASheetShowsTabTmpAndRemovesIt) {
    Group group;
    auto* a = new Answering(1, 0, 0);
    a->answers = {{11, {1, 1}}, {12, {2, 1}}};
    group.addMember(a);
    int32_t ids[2] = {11, 12};
    NodeTableArgs all = {nullptr, nullptr, 0, 0};
    ASSERT_EQ(Write_Grid_Values_File(Find_Table_Format("KNOTEN"), ids, 2, &group, all,
                                     "Knotentabelle"),
              1);
    EXPECT_FALSE(fs::exists(dir + "/TAB.TMP"));
    EXPECT_EQ(Current_Table, nullptr);
    std::string pdf = Last_OLITable_Sheet_Path();
    ASSERT_NE(pdf.find("Knotentabelle"), std::string::npos);
    EXPECT_TRUE(fs::exists(pdf));
    fs::remove(pdf);
    // A table that is not written shows nothing and leaves no file.
    EXPECT_EQ(Write_Grid_Values_File(Find_Table_Format("TEXT"), ids, 2, &group, all, "x"), 0);
    EXPECT_FALSE(fs::exists(dir + "/TAB.TMP"));
}

TEST_F(Tables, PrintingGoesThroughTheTemporaryPrintFile) {
    EXPECT_EQ(Print_Table_Command(), 0);  // no table: nothing
    EXPECT_TRUE(fs::is_empty(dir));
    std::string list = dir + "/t.lst";
    std::ofstream(list) << "\n#SHOWTABLE\n 0 0 0\n 0 0\n -1 0 1 0 1 0 0 0 0 0 0\n 3.0\n abc\n#END_OF_TEXT\n";
    std::FILE* f = std::fopen(list.c_str(), "r");
    OLITable* table = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(table, nullptr);
    Current_Table = table;
    EXPECT_EQ(Print_Table_Command(), 1);
    Current_Table = nullptr;
    deleteOLITable(table);
    EXPECT_FALSE(fs::exists(dir + "/_TLX.TMP"));
    EXPECT_TRUE(fs::exists(dir + "/_TLX.pdf"));
    // The menus of the sheets.
    Select_Table_Menu();
    EXPECT_EQ(PROP_SHEET_MENUE, Table_Menu());
    EXPECT_STREQ(Table_Menu()->entries[1].text, "Ausdruck");
    EXPECT_EQ(Sheet_End_Requested(), 0);
    End_Sheet();
    EXPECT_EQ(Sheet_End_Requested(), 1);
    Select_Info_Menu();
    EXPECT_EQ(Sheet_End_Requested(), 0);
    EXPECT_STREQ(Info_Menu()->entries[1].text, "Ende Informationen");
    // Properties whose sheet is cancelled leave the state word.
    static bool answer = false;
    TablePropsHooks hooks = {[](void*) { return answer; }, nullptr, &answer};
    Set_Table_Props_Hooks(&hooks);
    EXPECT_EQ(Table_Properties_Command(), 0);
    EXPECT_EQ(Sheet_State(), 0);
    answer = true;
    EXPECT_EQ(Table_Properties_Command(), 1);
    EXPECT_EQ(Sheet_State(), 3);
    Set_Table_Props_Hooks(nullptr);
    char buffer[101];
    EXPECT_STREQ(Format_Caption_Colon(buffer, "Knoten", "12"), "Knoten 12:");
}

namespace {
// An object whose information is one small table; it remembers the current info object.
class Informed : public Probe {
public:
    Geometric* currentSeen = nullptr;
    bool showInfo(int mode, void* context) override {
        currentSeen = Current_Info_Object;
        if (mode != 1) return mode == 2;
        std::FILE* f = static_cast<InfoRecord*>(context)->file;
        return std::fputs("\n#SHOWTABLE\n 1 0 0\n Informationen\n 0 0\n -1 0 1 0 1 0 0 0 0 0 0\n"
                          " 4.0\n Knoten 12\n#END_OF_TEXT\n", f) >= 0;
    }
};
}  // namespace

TEST_F(Tables, InfoSheetsAndTheirPrint) {
    Informed object;
    EXPECT_EQ(Print_Info_Command(), 0);  // no info sheet open: nothing
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(Show_Object_Info(&object));
    EXPECT_EQ(object.currentSeen, &object);
    EXPECT_EQ(Current_Info_Object, nullptr);
    Current_Info_Object = &object;
    EXPECT_EQ(Print_Info_Command(), 1);
    Current_Info_Object = nullptr;
    EXPECT_FALSE(fs::exists(dir + "/_TLX.TMP"));
    EXPECT_GT(fs::file_size(dir + "/_TLX.pdf"), 1000u);
}

namespace {

// A plate of the fixture: it finds a point anywhere in its box but at its upper right corner;
// the point answers q11 = x + 10 y everywhere and q12 = 0.5 left of x = 1 only.
Geometric* Locate_On_Plate(Geometric* member, const float* p) {
    const Box3 b = member->bounds();
    if (p[0] < b.xmin || p[0] > b.xmax || p[1] < b.ymin || p[1] > b.ymax) return nullptr;
    if (p[0] == b.xmax && p[1] == b.ymax) return nullptr;
    auto* at = new Answering(0, p[0], p[1]);
    at->answers[11] = {p[0] + 10 * p[1], 1};
    at->answers[12] = p[0] < 1 ? std::pair<float, int32_t>{0.5f, 1} : std::pair<float, int32_t>{0, 8};
    return at;
}

// The same plate with maxima beside: q13 = q11 + 5, q14 missing everywhere.
Geometric* Locate_Pairs_On_Plate(Geometric* member, const float* p) {
    auto* at = static_cast<Answering*>(Locate_On_Plate(member, p));
    if (!at) return nullptr;
    at->answers[13] = {at->answers[11].first + 5, 1};
    at->answers[14] = {0, 8};
    return at;
}

// A cell element of the fixture deposits its present values into the cell of its centre.
void Deposit_At_Centre(Geometric* object, BoxGrid2D* grid, const CellRange&, void*) {
    const Box3 b = object->bounds();
    int32_t i, j, edges;
    if (!BoxGrid2D_Cell_Of(*grid, {(b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2}, i, j, edges))
        return;
    for (int32_t k = 0; k < int32_t(grid->quantities.size()); ++k) {
        int32_t s = 0;
        const float v = object->scalarValue(s, grid->quantities[size_t(k)], 0);
        if (s & 1) BoxGrid2D_Add_Entry(*grid, i, j, k, ValueRange{v, v, 0});
    }
}

Answering* Cell_Element(float x0, float x1, std::map<int32_t, std::pair<float, int32_t>> a) {
    auto* e = new Answering(0, x0, 0, 2);
    e->box = Box3{x0, 0, 0, x1, 1, 0, 0};
    e->answers = std::move(a);
    return e;
}

}  // namespace

TEST_F(Tables, GridPointTableOfAFixturePlate) {
    Group group;
    auto* plate = new Answering(1, 0, 0, 2);
    plate->box = Box3{0, 0, 0, 2, 1, 0, 0};
    group.addMember(plate);
    int32_t ids[2] = {11, 12};
    Set_Table_Layer_Caption("Lastfall 1", "Nutzlast");
    GridTableArgs args{Empty_Box2, {0, 0}, {1, 1}, Locate_On_Plate, nullptr, nullptr, nullptr};
    std::FILE* f = std::tmpfile();
    const int64_t ticks = Busy_Tick_Count();
    ASSERT_EQ(Write_Grid_Table(f, Find_Table_Format("GITTER"), ids, 2, &group, args), 1);
    EXPECT_GE(Busy_Tick_Count() - ticks, 5);  // at least a tick per row
    EXPECT_FALSE(Busy_View_Active());
    const std::string text = Read_All(f);
    std::fclose(f);
    // Grid points (0 | 1 | 2, 0 | 1) of the plate's extent, row by row; the corner (2, 1) is
    // not found on the plate and has no row.
    EXPECT_EQ(text,
              "\n#SHOWTABLE\n"
              " 1 2 1\n"
              " Gitterpunktwerte\n"
              " Spalte Zeile     x         y        q1        q2\n"
              " Lastfall 1: Nutzlast\n"
              " Raster ab (0.00, 0.00), Abstand 1.00 / 1.00\n"
              " 0 0\n"
              " -1 0 6 0 1 0 0 0 1 1 0\n"
              " 1.000000 1.000000 2.500000 2.500000 2.500000 2.500000\n"
              "   1   1     0.000     0.000     0.000     0.500\n"
              "   2   1     1.000     0.000     1.000    ------\n"
              "   3   1     2.000     0.000     2.000    ------\n"
              "   1   2     0.000     1.000    10.000     0.500\n"
              "   2   2     1.000     1.000    11.000    ------\n"
              " min         0.000     0.000     0.000     0.500\n"
              " max         2.000     1.000    11.000     0.500\n"
              "#END_OF_TEXT\n");
    Expect_Printed(text);
    // The paired form tabulates the first half of the list, an odd last id left out; maxima
    // that no point answers leave the table as it was.
    int32_t pairs[5] = {11, 12, 98, 99, 97};
    f = std::tmpfile();
    ASSERT_EQ(Write_Grid_Table_Half(f, Find_Table_Format("GITTER"), pairs, 5, &group, args), 1);
    EXPECT_EQ(Read_All(f), text);
    std::fclose(f);
    // Maxima that the points answer (q13 = q11 + 5, largest at (1, 1): 11 + 5 = 16) enter the
    // column's maximum; the rows still show the minima.
    GridTableArgs paired = args;
    paired.locate = Locate_Pairs_On_Plate;
    int32_t both[4] = {11, 12, 13, 14};
    f = std::tmpfile();
    ASSERT_EQ(Write_Grid_Table_Half(f, Find_Table_Format("GITTER"), both, 4, &group, paired), 1);
    std::string expected = text;
    const std::string plain = " max         2.000     1.000    11.000     0.500\n";
    ASSERT_NE(expected.find(plain), std::string::npos);
    expected.replace(expected.find(plain), plain.size(),
                     " max         2.000     1.000    16.000     0.500\n");
    EXPECT_EQ(Read_All(f), expected);
    std::fclose(f);
    // Without a locator, a format or quantities nothing is written.
    GridTableArgs blind = args;
    blind.locate = nullptr;
    f = std::tmpfile();
    EXPECT_EQ(Write_Grid_Table(f, Find_Table_Format("GITTER"), ids, 2, &group, blind), 0);
    EXPECT_EQ(Write_Grid_Table(f, nullptr, ids, 2, &group, args), 0);
    EXPECT_EQ(Write_Grid_Table(f, Find_Table_Format("GITTER"), ids, 0, &group, args), 0);
    EXPECT_EQ(Read_All(f), "");
    std::fclose(f);
    // Into TAB.TMP, shown and removed.
    ASSERT_EQ(Write_Grid_Table_File(Find_Table_Format("GITTER"), ids, 2, &group, args, "Gitter"), 1);
    EXPECT_FALSE(fs::exists(dir + "/TAB.TMP"));
    fs::remove(Last_OLITable_Sheet_Path());
}

TEST_F(Tables, CellTableOfFixtureElements) {
    Group group;
    group.addMember(Cell_Element(0, 1, {{11, {1, 1}}, {12, {0, 8}}}));
    group.addMember(Cell_Element(0.25f, 0.75f, {{11, {4, 1}}}));  // 12: no value (4)
    group.addMember(Cell_Element(1, 2, {{11, {3, 1}}, {12, {-2, 1}}}));
    group.addMember(Cell_Element(2, 3, {{11, {0, 8}}}));  // nothing: its cell has no row
    int32_t ids[2] = {11, 12};
    GridTableArgs args{Empty_Box2, {0, 0}, {1, 1}, nullptr, nullptr, Deposit_At_Centre, nullptr};
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Cell_Table(f, Find_Table_Format("ZELLEN"), ids, 2, &group, args), 1);
    const std::string text = Read_All(f);
    std::fclose(f);
    EXPECT_EQ(text,
              "\n#SHOWTABLE\n"
              " 1 1 1\n"
              " Zellenwerte\n"
              "    x von   y von   x bis   y bis    min q1    min q2    max q1    max q2\n"
              " Raster ab (0.00, 0.00), Abstand 1.00 / 1.00\n"
              " 0 0\n"
              " -1 0 8 0 1 0 0 0 1 1 0\n"
              " 2.000000 2.000000 2.000000 2.000000 2.500000 2.500000 2.500000 2.500000\n"
              "    0.00    0.00    1.00    1.00     1.000    ------     4.000    ------\n"
              "    1.00    0.00    2.00    1.00     3.000    -2.000     3.000    -2.000\n"
              " min    0.00    0.00    1.00    1.00     1.000    -2.000     3.000    -2.000\n"
              " max    1.00    0.00    2.00    1.00     3.000    -2.000     4.000    -2.000\n"
              "#END_OF_TEXT\n");
    Expect_Printed(text);
    // A template that does not take the cell's columns is refused naming the table.
    testing::internal::CaptureStdout();
    f = std::tmpfile();
    EXPECT_EQ(Write_Cell_Table(f, Find_Table_Format("KNOTEN"), ids, 2, &group, args), 0);
    EXPECT_EQ(Read_All(f), "");
    std::fclose(f);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\"KNOTEN\""), std::string::npos);
    ASSERT_EQ(Write_Cell_Table_File(Find_Table_Format("ZELLEN"), ids, 2, &group, args, "Zellen"), 1);
    EXPECT_FALSE(fs::exists(dir + "/TAB.TMP"));
    fs::remove(Last_OLITable_Sheet_Path());
}

// The paired form of a cell table: the ids hold the minima of q1, q2 (11, 12), then their maxima
// (13, 14). A cell's "min" columns are the least minimum of the elements in it, its "max" columns
// their largest maximum: cell 1 holds the minima 1 and 4 of q1 and the maxima 5 and 4.5, so it
// reads 1 and 5 (the largest minimum, 4, is not a maximum of the envelope).
TEST_F(Tables, AnEnvelopesCellTableRangesFromTheMinimaToTheMaxima) {
    Group group;
    group.addMember(Cell_Element(0, 1, {{11, {1, 1}}, {12, {0, 8}}, {13, {5, 1}}}));
    group.addMember(Cell_Element(0.25f, 0.75f, {{11, {4, 1}}, {13, {4.5f, 1}}}));
    group.addMember(Cell_Element(1, 2, {{11, {3, 1}}, {12, {-2, 1}}, {13, {3.5f, 1}}, {14, {-1, 1}}}));
    const int32_t ids[5] = {11, 12, 13, 14, 99};  // an odd last one is ignored
    GridTableArgs args{Empty_Box2, {0, 0}, {1, 1}, nullptr, nullptr, Deposit_At_Centre, nullptr};
    for (int n : {4, 5}) {
        std::FILE* f = std::tmpfile();
        ASSERT_EQ(Write_Cell_Table_Half(f, Find_Table_Format("ZELLEN"), ids, n, &group, args), 1) << n;
        const std::string text = Read_All(f);
        std::fclose(f);
        const char* rows[] = {
            "\n    0.00    0.00    1.00    1.00     1.000    ------     5.000    ------\n",
            "\n    1.00    0.00    2.00    1.00     3.000    -2.000     3.500    -1.000\n",
            "\n min    0.00    0.00    1.00    1.00     1.000    -2.000     3.500    -1.000\n",
            "\n max    1.00    0.00    2.00    1.00     3.000    -2.000     5.000    -1.000\n"};
        for (const char* row : rows) EXPECT_NE(text.find(row), std::string::npos) << row << text;
        Expect_Printed(text);
    }
}

namespace {

// The rows of a table text that start with the given number of integer fields: those fields,
// then the numbers after them.
std::vector<std::vector<double>> Table_Rows(const std::string& text, size_t fields) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Rows open with the right-aligned first field; the head and width lines do not.
        if (line.rfind("   ", 0) != 0 || line.find_first_not_of(" 0123456789.-") != std::string::npos)
            continue;
        std::istringstream split(line);
        std::vector<double> row;
        for (double v; split >> v;) row.push_back(v);
        if (row.size() == fields) rows.push_back(row);
    }
    return rows;
}


}  // namespace

TEST(RealTables, GridPointTableOfTheSquarePlateOfTheChain) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    ReadExample& e = square.example;
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/FWTABLES.DEF"), 1);
    Set_Table_Layer_Caption(nullptr, nullptr);
    // Deflection (52) and mxx (59) at the points of a 1 m grid over the plate's extent, found
    // on the elements by their plane corners.
    int32_t ids[2] = {52, 59};
    GridTableArgs args{Empty_Box2, {0, 0}, {1, 1},
                       [](Geometric* m, const float* p) -> Geometric* {
                           return Element_Point_Locate(m, p[0], p[1]);
                       },
                       [](Geometric* m) { return Element_Box(m); }, nullptr, nullptr};
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Grid_Table(f, Find_Table_Format("GITTER"), ids, 2, e.world, args), 1);
    const std::string text = Read_All(f);
    std::fclose(f);
    Expect_Printed(text);
    // 5 x 5 grid points, each on the plate.
    const auto rows = Table_Rows(text, 6);
    ASSERT_EQ(rows.size(), 25u) << text;
    std::map<std::pair<int, int>, double> w;
    for (const auto& r : rows) {
        EXPECT_NEAR(r[2], r[0] - 1, 1e-9);  // x of column j is j - 1 metres
        EXPECT_NEAR(r[3], r[1] - 1, 1e-9);
        w[{int(r[0]), int(r[1])}] = r[4];
    }
    auto at = [&](int column, int row) { return w[std::make_pair(column, row)]; };
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(at(3, 3), kirchhoff, 0.03 * kirchhoff); // in +Z, the direction of the load
    // The centre moment: Mx = (1 + nu) 0.0368 q a^2 of the same plate (series solution), the
    // coarse mesh within 5 %.
    const double moment = (1 + 0.2) * 0.0368 * 5 * 16;
    ASSERT_EQ(rows[12][0], 3);
    ASSERT_EQ(rows[12][1], 3);
    EXPECT_NEAR(std::fabs(rows[12][5]), moment, 0.05 * moment);
    // Symmetry about both middle lines and zero deflection on the supported edges.
    EXPECT_NEAR(at(2, 3), at(4, 3), 1e-3);
    EXPECT_NEAR(at(3, 2), at(3, 4), 1e-3);
    EXPECT_NEAR(at(2, 3), at(3, 2), 1e-3);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(at(1, k), 0, 1e-3);
        EXPECT_NEAR(at(k, 5), 0, 1e-3);
    }
    // The range rows: the deepest point is the centre, the largest deflection.
    EXPECT_NE(text.find(" min         0.000     0.000"), std::string::npos);
    char deepest[16];
    std::snprintf(deepest, sizeof deepest, "%10.3f", at(3, 3));
    EXPECT_NE(text.find(std::string(" max         4.000     4.000") + deepest), std::string::npos)
        << text;
}
