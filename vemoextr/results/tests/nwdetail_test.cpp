// Detail and control points of the selection file in the input module's form, resolved to the
// points of a point table built for the test; defaults, the nearest-point rule and the tables.
#include "vemoextr/results/nwdetail.h"

#include "txb.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Members 3 (stations 0, 1, 2, detail marks at 0 and 2, control mark at 1) and 5 (no mark).
struct Member_Points {
    // The two vectors run in parallel: entry i is the member number and the station of point i.
    // The mark lists below hold indices into them.
    std::vector<int> number;
    std::vector<float> s;
    std::vector<int> detail_rows, control_rows;
    int nodes = 0;
};
// The callbacks ignore their user pointer and read the points through this one, so it has to be
// set before Build_System_Data calls them.
Member_Points* current = nullptr;

int point_cb(int i, int* number, int* flags, float* values, void*) {
    *number = current->number[size_t(i)];
    *flags = 0;
    // One value per point, matching the point_value_count of 1 in build.
    values[0] = current->s[size_t(i)];
    return 1;
}
// Ids start at 10 here, at 20 for control marks and at 30 for node marks, so with these short
// lists no id occurs twice and a mix-up of the lists would show.
int detail_cb(int e, int* id, int* row, void*) {
    *row = current->detail_rows[size_t(e)];
    *id = 10 + e;
    return 1;
}
int control_cb(int e, int* id, int* row, void*) {
    *row = current->control_rows[size_t(e)];
    *id = 20 + e;
    return 1;
}
// Nodes are numbered from 100, and node_detail_cb marks each of them as a detail node, with entry
// e pointing to row e.
int node_cb(int i, int* number, int* flags, float*, void*) {
    *number = 100 + i;
    *flags = 0;
    return 1;
}
int node_detail_cb(int e, int* id, int* row, void*) {
    *row = e;
    *id = 30 + e;
    return 1;
}

// May be called again within a test, after the points have changed; the tables of the earlier call
// are released first. The function returns nothing because ASSERT_EQ can only be used in a void
// function.
void build(Member_Points& m) {
    current = &m;
    System_Data_Descriptor d{};
    d.number_capacity = 10;
    d.point_count = int(m.number.size());
    d.point_value_count = 1;
    d.detail_coord_count = 1;
    d.point_detail_entries = int(m.detail_rows.size());
    d.point_control_entries = int(m.control_rows.size());
    d.node_number_capacity = 10;
    d.node_count = m.nodes;
    d.node_detail_entries = m.nodes;
    d.point = point_cb;
    d.point_detail = detail_cb;
    d.point_control = control_cb;
    d.node = node_cb;
    d.node_detail = node_detail_cb;
    Free_System_Data();
    ASSERT_EQ(Build_System_Data(&d), 1);
}

// Rewound so that the reader starts at the first character. The caller closes the file, which also
// removes it.
FILE* text_file(const std::string& s) {
    FILE* f = std::tmpfile();
    std::fputs(s.c_str(), f);
    std::rewind(f);
    return f;
}

// Each number has a leading space, so the result can follow a word count directly: words(101, 3)
// gives " 101 102 103".
std::string words(int first, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += " " + std::to_string(first + k);
    return s;
}

struct DetailPoints : ::testing::Test {
    // Points 0 to 2 are member 3 and point 3 is member 5. These indices are what the tests expect
    // in word 0 of a record.
    Member_Points m{{3, 3, 3, 5}, {0.0f, 1.0f, 2.0f, 0.5f}, {0, 2}, {1}, 0};
    void SetUp() override { build(m); }
    void TearDown() override {
        Clear_Detail_Tables();
        Free_System_Data();
        // The nearest-point test changes an entry of the hook table, so it is put back to its
        // initial state after each test.
        Hook_Table() = Extr_Hook_Table{};
    }
};

TEST_F(DetailPoints, RecordsInTheInputModulesForm) {
    // A record line is the member number, the station, the count of words and the words. The
    // sections before and after the wanted one check that the reader finds its heading and stops
    // after the three records.
    FILE* f = text_file("\nNACHWEISPUNKTE\n0\n\n2DETAILPOINTS\n0\n3\n"
                        "  3 1.000000 18" + words(101, 18) + " \n"
                        "  5 0.500000 18" + words(201, 18) + " \n"
                        "  3 2.100000 25" + words(301, 25) + " \n\n3DETAILPOINTS\n0\n0\n");
    ASSERT_EQ(Read_Detail_Points_Section(f, "2DETAILPOINTS", nullptr, nullptr), 1);
    std::fclose(f);
    const Detail_Table& t = Detail_Point_Table();
    ASSERT_EQ(t.count, 2);  // member 5 has no detail point: dropped
    EXPECT_EQ(t.records[0].w[0], 0);  // halfway between stations 0 and 2: the lower index
    // Word 0 is the point index found for the record, so the words read from the line begin at
    // word 1: 101 goes to word 1 and 118, the eighteenth, to word 18.
    EXPECT_EQ(t.records[0].w[1], 101);
    EXPECT_EQ(t.records[0].w[18], 118);
    EXPECT_EQ(t.records[1].w[0], 2);
    EXPECT_EQ(t.records[1].w[18], 318);  // 18 of 25 words, the rest of the line skipped
    EXPECT_EQ(t.records[1].w[19], 0);
    // Lookup by window position; an unlisted point answers the default.
    Set_Engine_Window(1, 2);
    // Positions count from the window start, so position 1 is point 1 + 1 = 2, which has a record.
    // Position 0 is point 1, which has none.
    EXPECT_EQ(Find_Detail_Point(1)->w[0], 2);
    EXPECT_EQ(Find_Detail_Point(0)->w[0], -1);
    EXPECT_EQ(Find_Detail_Point(0)->w[10], 2);
    EXPECT_EQ(Find_Detail_Point(2)->w[0], -1);
    EXPECT_EQ(Detail_Point_Sources_Wanted(), 1);  // the table has a control point
}

TEST_F(DetailPoints, AMissingSectionAnswersTheDefaults) {
    FILE* f = text_file("1DETAILPOINTS\n0\n0\n");
    // A control point alone makes sources wanted. The mark is removed and the tables are rebuilt,
    // so that the answers below depend on word 9 only.
    m.control_rows.clear();
    build(m);
    Detail_Record d = Detail_Point_Default();
    d.w[9] = 1;
    // A missing section is no error: the reader answers 1, leaves the table empty and takes the
    // given record as the default.
    ASSERT_EQ(Read_Detail_Points_Section(f, "2DETAILPOINTS", &d, nullptr), 1);
    EXPECT_EQ(Detail_Point_Table().count, 0);
    EXPECT_EQ(Detail_Point_Sources_Wanted(), 1);  // word 9 of the default
    const Detail_Record* r = Find_Detail_Point(0);
    EXPECT_EQ(r->w[0], -1);
    EXPECT_EQ(r->w[9], 1);
    d.w[9] = 0;
    ASSERT_EQ(Read_Detail_Points_Section(f, "2DETAILPOINTS", &d, nullptr), 1);
    EXPECT_EQ(Detail_Point_Sources_Wanted(), 0);
    std::fclose(f);
    // The defaults as they stand before a check type replaces them.
    Detail_Record node = Detail_Node_Default();
    EXPECT_EQ(node.w[7], 1);
    EXPECT_EQ(node.w[16], 0);
    EXPECT_EQ(node.w[17], 0);
    EXPECT_EQ(node.w[8], 1);
}

TEST_F(DetailPoints, BrokenSectionsStopWithWhatWasRead) {
    struct Case {
        const char* name;
        std::string text;
        // The number of records expected to remain in the table although the reader answers 0.
        int read;
    } cases[] = {
        {"count missing", "2DETAILPOINTS\n0\nx\n", 0},
        {"option count 0", "2DETAILPOINTS\n0\n1\n  3 0.0 0\n", 0},
        {"second record cut", "2DETAILPOINTS\n0\n2\n  3 0.0 18" + words(1, 18) + "\n  3", 1},
    };
    for (const Case& c : cases) {
        FILE* f = text_file(c.text);
        EXPECT_EQ(Read_Detail_Points_Section(f, "2DETAILPOINTS", nullptr, nullptr), 0) << c.name;
        EXPECT_EQ(Detail_Point_Table().count, c.read) << c.name;
        std::fclose(f);
    }
}

TEST_F(DetailPoints, ASecondCheckTypeWithMoreNodesGrowsTheNodeTable) {
    // The first reading sizes the node table for a system with one node; the second one below
    // brings six.
    m.nodes = 1;
    build(m);
    FILE* f = text_file("NODES\n0\n1\n  100 0.0 0.0 18" + words(1, 18) + "\n");
    ASSERT_EQ(Read_Detail_Points(f, nullptr, 1, nullptr, "NODES", 2, nullptr), 1);
    std::fclose(f);
    EXPECT_EQ(Detail_Node_Table().count, 1);
    Member_Points big{{3, 3, 3, 5}, {0.0f, 1.0f, 2.0f, 0.5f}, {0, 2}, {}, 6};
    build(big);
    std::string nodes = "NODES\n0\n6\n";
    // The words of node k begin with k, so word 1 of the last record must be 5, the same as its
    // index in word 0.
    for (int k = 0; k < 6; ++k) nodes += "  " + std::to_string(100 + k) + " 1 2 18" + words(k, 18) + "\n";
    // The nodes stand before the points here although the call names the points first, so the
    // order of the sections in the file does not matter.
    f = text_file(nodes + "POINTS\n0\n1\n  3 2.0 18" + words(7, 18) + "\n");
    ASSERT_EQ(Read_Detail_Points(f, "POINTS", 1, nullptr, "NODES", 2, nullptr), 1);
    std::fclose(f);
    ASSERT_EQ(Detail_Node_Table().count, 6);
    EXPECT_GE(Detail_Node_Table().capacity, 6);
    EXPECT_EQ(Detail_Node_Table().records[5].w[0], 5);
    EXPECT_EQ(Detail_Node_Table().records[5].w[1], 5);
    EXPECT_EQ(Detail_Point_Table().count, 1);
    EXPECT_EQ(Find_Detail_Node(5)->w[0], 5);
    // Index 6 is one past the last node and answers the default record, whose word 0 is -1.
    EXPECT_EQ(Find_Detail_Node(6)->w[0], -1);
}

TEST_F(DetailPoints, ControlPointsWithTheirCommentAndPosition) {
    FILE* f = std::tmpfile();
    const std::string opts = " 18" + words(1, 18) + "\n";
    // After the version come groups of a kind and a record count, ended by 0. The group of kind 7
    // has one record, which must be read to its end even though it is dropped, or the header of
    // the next group would not be found.
    std::fputs("CONTROLPOINTS\n1\n7 1\n 3 0 0 0 0.5 ", f);
    Write_Text_Block(f, "ab");
    std::fprintf(f, "%s2 2\n 3 1 1 42 0.9 ", opts.c_str());
    Write_Text_Block(f, "Punkt");
    std::fprintf(f, "%s 5 1 0 0 0.0 ", opts.c_str());
    Write_Text_Block(f, "");
    std::fprintf(f, "%s0\n", opts.c_str());
    std::rewind(f);
    int ok = Read_Control_Points(f, nullptr, 2, nullptr, 9, nullptr);
    std::fclose(f);
    ASSERT_EQ(ok, 1);
    const Detail_Table& t = Detail_Point_Table();
    ASSERT_EQ(t.count, 1);  // kind 7 dropped; member 5 has no mark
    EXPECT_EQ(t.records[0].w[0], 1);  // the control point at station 1 nearest to 0.9
    EXPECT_EQ(t.records[0].w[19], 2);
    EXPECT_EQ(t.records[0].w[20], 3);
    EXPECT_EQ(t.records[0].w[21], 3);
    EXPECT_EQ(t.records[0].w[22], 42);
    // The position stays 0.9 as written in the file, although the record is tied to the point at
    // station 1.
    EXPECT_FLOAT_EQ(Detail_Position(&t.records[0]), 0.9f);
    ASSERT_NE(Detail_Comment(&t.records[0]), nullptr);
    EXPECT_STREQ(Detail_Comment(&t.records[0]), "Punkt");
    EXPECT_EQ(Count_Control_Points(), 1);
    // The same heading with version 2 instead of 1 is refused.
    FILE* v = text_file("CONTROLPOINTS\n2\n");
    EXPECT_EQ(Read_Control_Points(v, nullptr, 2, nullptr, 9, nullptr), 0);
    std::fclose(v);
}

TEST_F(DetailPoints, NearestPointSearchByNumber) {
    const Point_Part& p = Point_Table().points;
    // From 1.9 the detail marks of member 3 are 1.9 and 0.1 away and its control mark 0.9. So the
    // detail search gives point 2, the control search point 1, and the search over both kinds
    // point 2. Member 5 has a point but no mark and member 4 does not exist; both give -1.
    float s = 1.9f;
    EXPECT_EQ(Find_Detail_Point_Index(3, &s), 2);
    EXPECT_EQ(Find_Control_Point_Index(3, &s), 1);
    EXPECT_EQ(Find_Marked_Point_Index(3, &s), 2);
    EXPECT_EQ(Find_Detail_Point_Index(5, &s), -1);
    EXPECT_EQ(Find_Detail_Point_Index(4, &s), -1);
    Hook_Table().Detail_Coord_Count = 0;  // no coordinates: the first match
    EXPECT_EQ(Find_Marked_Point_Index(3, &s), 0);
    // With only the control ids passed, points without a control mark are left out, so the first
    // match is point 1 and not point 0.
    EXPECT_EQ(Find_Nearest_Point(3, &s, nullptr, p.control_id), 1);
}

} // namespace
