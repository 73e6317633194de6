// Info tables of the shell model: against a table-format file whose entries echo their
// arguments (generated from the argument lists below), and a lint of the shipped entries.
#include "talmurix/shell/tlx_shellinfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "talmurix/present/tests/tlx_capture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "vemogrft/olitable.h"
#include "vemowin/core.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/app/tlx_tableformat.h"

namespace {

// The argument lists of every cell and row of the sixteen entries, as the info tables pass
// them: 'd' int, 'f' double, 's' text; "" a row without arguments (also the fixed texts).
struct Entry {
    // Ties together the key of a table entry and the argument kinds it is called with. The echo
    // file and the check of the shipped entries both use these lists, so a changed argument list
    // in an info table has to be changed here too.
    const char* key;
    // Key 20, for example, is block 2, column 0.
    std::map<int, std::string> cells;  // block * 10 + column
    // Row numbers may have gaps; the echo file fills them with rows that print their label alone.
    std::map<int, std::string> rows;
};

// The result is sorted by row number, which the last-row lookup in Echo_Entry relies on; a number
// given twice keeps its later text.
std::map<int, std::string> Rows_Of(std::initializer_list<std::pair<int, const char*>> l) {
    std::map<int, std::string> m;
    for (auto& p : l) m[p.first] = p.second;
    return m;
}

// Built once, on the first call, and shared by the tests through the reference.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> e = [] {
        std::vector<Entry> v;
        // Rows 0 to 3 are common to beams, lines and joints; the copies below add their own rows
        // from 4 on. The insert leaves a row that already exists unchanged, so an override would
        // need an assignment.
        const auto member = Rows_Of({{0, "dfff"}, {1, "dfff"}, {2, "fff"}, {3, "fff"}});
        v.push_back({"FEShellElementInfo", {{0, "sd"}}, Rows_Of({{0, "sffffff"}})});
        v.push_back({"FEShellPositionInfo", {{0, "ss"}}, Rows_Of({{0, "ddf"}, {1, "ff"}, {2, "ff"}})});
        v.push_back({"FEShellPositionGroupInfo", {{0, "ss"}, {10, "d"}},
                     Rows_Of({{0, "ds"}, {1, "ff"}, {2, "ff"}})});
        v.push_back({"FEShellViewInfo", {{20, "ss"}}, Rows_Of({{0, "ffffffffffff"}})});
        v.push_back({"FEShellViewExtrInfo", {{20, "ss"}}, Rows_Of({{0, "ffffffffffffffffff"}})});
        auto beam = member;
        for (auto& p : Rows_Of({{4, "f"}, {5, "f"}, {6, "ff"}, {7, "ffff"}})) beam.insert(p);
        v.push_back({"FEShellBeamInfo", {{0, "ss"}, {10, "ddf"}}, beam});
        auto line = member;
        for (auto& p : Rows_Of({{4, "f"}, {5, "ssssss"}, {6, ""}, {7, ""}, {8, "s"}, {9, "s"}}))
            line.insert(p);
        v.push_back({"FEShellLineInfo", {{0, "ss"}, {10, "ddf"}}, line});
        v.push_back({"FEShellJointInfo", {{0, "ss"}, {10, "ddf"}}, line});
        for (const char* k : {"FEShellBeamGroupInfo", "FEShellLineGroupInfo", "FEShellJointGroupInfo"})
            v.push_back({k, {{0, "ss"}, {10, "d"}}, Rows_Of({{0, "dddf"}})});
        v.push_back({"FEViewNode3DInfo", {{0, "s"}, {20, "ss"}},
                     Rows_Of({{0, "fff"}, {1, ""}, {2, "ds"}, {3, "ssssssss"}, {4, "fff"}})});
        v.push_back({"FEViewConstraintNode3DInfo", {{0, "s"}, {20, "ss"}},
                     Rows_Of({{0, "ssssss"}, {1, ""}, {2, ""}, {3, "s"}, {4, "s"}, {5, "fff"},
                              {6, ""}, {7, "ds"}, {8, "ssssssss"}, {9, "ssssssss"}, {10, "fff"}})});
        // The three vertex tables share their head cells but not their row numbers: row 24 takes
        // three texts in the first table and one number in the other two. A row number in a test
        // therefore has a meaning only together with the component kind.
        const std::map<int, std::string> vc = {{0, "sd"}, {20, "ss"}};
        v.push_back({"FEShellVertexInfo", vc, Rows_Of({
            {0, "ffffff"}, {1, "ssssss"}, {2, "sssssf"}, {3, "sssssf"}, {4, "sssf"}, {6, "ssss"},
            {7, "fff"}, {8, "fff"}, {9, "fff"}, {10, "fff"}, {11, "ffff"}, {12, "ff"}, {13, "ssss"},
            {14, "ff"}, {15, "ff"}, {16, "f"}, {17, "ssss"}, {18, "ff"}, {19, "ff"}, {20, "fffff"},
            {21, ""}, {22, ""}, {23, "s"}, {24, "sss"}, {25, "ssss"}, {26, "f"}, {27, "ff"},
            {28, "sss"}, {29, "ssss"}, {30, "fffffff"}, {31, "fffff"}, {32, "fff"}, {33, "f"},
            {34, "ff"}, {35, "ff"}, {36, "ff"}, {37, "ff"}, {38, "ff"}, {39, "ff"}, {40, "ffff"},
            {41, "fff"}, {42, "ff"}, {43, "ff"}, {44, "ff"}, {45, "ff"}, {46, "ff"}, {47, "ff"},
            {48, "f"}, {49, "f"}, {50, "ffff"}, {51, "ffff"}, {52, "ff"}, {53, "ff"}, {54, "ff"},
            {55, "f"}, {56, "ffffff"}, {57, "ffff"}, {60, "f"}, {63, "f"}, {64, "f"}, {65, "f"},
            {66, "f"}, {67, "f"}, {68, "ffffff"}, {69, "ffffff"}, {70, "ff"}, {73, "sssssss"},
            {74, "ss"}, {75, "ffff"}, {76, "ffff"}})});
        v.push_back({"FEPlateVertexInfo", vc, Rows_Of({
            {0, "ffff"}, {1, "sss"}, {3, "sssssf"}, {4, "sssf"}, {5, "ss"}, {6, "ssss"}, {7, "fff"},
            {8, "fff"}, {9, "fff"}, {10, "fff"}, {11, "ffff"}, {12, "ff"}, {13, "ssss"}, {14, "ff"},
            {15, "ff"}, {16, "f"}, {18, "ff"}, {19, "ff"}, {20, "fffff"}, {21, "fffffff"},
            {22, "fffff"}, {23, "fff"}, {24, "f"}, {25, "ff"}, {26, "ff"}, {27, "ff"}, {28, "ff"},
            {29, "ff"}, {30, "ff"}, {31, "ffff"}, {32, "fff"}, {33, "ff"}, {34, "ff"}, {35, "ff"},
            {36, "ff"}, {37, "ff"}, {38, "ff"}, {39, "f"}, {40, "f"}, {41, "ffff"}, {42, "ffff"},
            {43, "ff"}, {44, "ff"}, {45, "ff"}, {46, "f"}, {47, "ffffff"}, {48, "ffff"}, {49, "ff"},
            {50, "ff"}, {51, "f"}, {52, "ff"}, {53, "ff"}, {54, "f"}, {55, "f"}, {56, "f"},
            {57, "f"}, {58, "f"}, {59, "ffffff"}, {60, "ffffff"}, {61, "ff"}, {62, "ff"},
            {63, "f"}, {64, "ssss"}, {65, "ss"}})});
        v.push_back({"FEMembraneVertexInfo", vc, Rows_Of({
            {0, "fff"}, {1, "sss"}, {2, "sssssf"}, {7, "fff"}, {8, "fff"}, {9, "fff"}, {10, "fff"},
            {12, "ff"}, {14, "ff"}, {15, "ff"}, {17, "ssss"}, {18, "ff"}, {19, "ff"}, {24, "f"},
            {25, "ff"}, {26, "ff"}, {27, "ff"}, {28, "ff"}, {29, "ff"}, {30, "ff"}, {32, "ff"},
            {33, "ff"}, {34, "ff"}, {35, "ff"}, {36, "ff"}, {37, "ff"}, {38, "ff"}, {39, "f"},
            {40, "f"}, {41, "ffff"}, {42, "ffff"}, {43, "ff"}, {44, "ff"}, {45, "ff"},
            {46, "f"}})});
        return v;
    }();
    return e;
}

// Turns "sd" into " [%s] %d". The brackets make an empty text visible as [], and %g drops trailing
// zeros, so expected lines can say 2 instead of 2.000000.
std::string Echo(const std::string& kinds) {
    std::string s;
    for (char k : kinds) s += k == 'd' ? " %d" : k == 'f' ? " %g" : " [%s]";
    return s;
}

// An entry whose cells print "C<block><column>" and whose rows print "R<i>" with their
// arguments; the fixed spring texts print "fest"/"frei", the number templates "<%s>".
std::string Echo_Entry(const Entry& e) {
    std::ostringstream o;
    int counts[3] = {0, 0, 0};
    // The column count of a block is its highest column plus one: the cells 0 and 10 give the
    // counts 1 1 0.
    for (auto& c : e.cells) counts[c.first / 10] = std::max(counts[c.first / 10], c.first % 10 + 1);
    o << "#" << e.key << "\n " << counts[0] << " " << counts[1] << " " << counts[2] << "\n";
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < counts[b]; ++c) {
            auto it = e.cells.find(b * 10 + c);
            // A column that has no argument list prints its label without a conversion, so the
            // column count still holds.
            o << " \x03\x03 C" << b << c << (it == e.cells.end() ? "" : Echo(it->second)) << "\n";
        }
    // The count comes from the last key of the sorted map, so an entry needs at least one row. The
    // highest row 76 of the first vertex table gives 77 lines, gaps included.
    const int n = e.rows.rbegin()->first + 1;
    o << " 0 0\n 0 0\n 0\n -1 0 0 1 0 0 0 " << n << "\n";
    const bool vertex = std::string(e.key).find("Vertex") != std::string::npos;
    for (int i = 0; i < n; ++i) {
        auto it = e.rows.find(i);
        const bool line = std::string(e.key) == "FEShellLineInfo" || std::string(e.key) == "FEShellJointInfo";
        const bool support = std::string(e.key) == "FEViewConstraintNode3DInfo";
        // These rows hold texts that the info tables put into other rows as spring values. They
        // carry no R label, so they can't be mistaken for table rows when the output is filtered.
        if ((line && i == 6) || (support && i == 1) || (vertex && i == 21)) o << "fest\n";
        else if ((line && i == 7) || (support && i == 2) || (vertex && i == 22)) o << "frei\n";
        else if ((line && (i == 8 || i == 9)) || (support && (i == 3 || i == 4)) || (vertex && i == 23)) o << "<%s>\n";
        else o << "R" << i << (it == e.rows.end() ? "" : Echo(it->second)) << "\n";
    }
    return o.str();
}

// Gives each test the echo formats and a frame without layer or component. A test picks its layer
// with On_Layer, sets the component if the table depends on it, and reads back through Lines, Rows
// or Row_Numbers which rows were written and with which arguments.
struct ShellInfo : ::testing::Test {
    // One file per test process: ctest runs the tests of this suite side by side.
    std::string path = ::testing::TempDir() + "info_echo_" + std::to_string(getpid()) + ".def";
    FEViewLayerType type{nullptr, 2, "Lastfall"};
    // Declared after the type it points to, so it is destroyed first.
    FEViewLayer layer;
    void SetUp() override {
        Init_Object_Library();
        Load(nullptr);
        layer.setOwner(&type);
        Viewer_Frame.currentLayer = nullptr;
        Viewer_Frame.systemWorld = nullptr;
    }
    // The frame is global while the layer and the components die with the test, so the pointers
    // are cleared here before the members go. The file is removed under the same process-specific
    // name it was written to.
    void TearDown() override {
        Viewer_Frame.currentLayer = nullptr;
        Viewer_Frame.systemWorld = nullptr;
        layer.setOwner(nullptr);
        Clear_Table_Formats();
        std::remove(path.c_str());
    }
    // The echo entries, without the one named (none: all).
    void Load(const char* without) {
        std::ofstream f(path, std::ios::binary);
        for (const Entry& e : Entries())
            if (!without || std::string(without) != e.key) f << Echo_Entry(e);
        // Closing writes out the buffered text before the loader opens the file.
        f.close();
        // Entries loaded earlier would otherwise still be found, and the entry left out would not
        // be missing.
        Clear_Table_Formats();
        ASSERT_EQ(Load_Table_Formats(path.c_str()), 1);
    }
    // The layer code is given to the type's constructor, so the type is destroyed and built again
    // in the same place with the new code. Its address stays the same; the layer is tied to it
    // again and made current.
    void On_Layer(int32_t code) {
        type.FEViewLayerType::~FEViewLayerType();
        new (&type) FEViewLayerType(nullptr, code, "Ergebnis");
        layer.setOwner(&type);
        Viewer_Frame.currentLayer = &layer;
    }
    // The table lines written by showInfo in mode 1 (head lines dropped: rows and cells only).
    static std::vector<std::string> Lines(Geometric& g, bool* result = nullptr) {
        Memory_Stream m;
        InfoRecord record{m.out, nullptr};
        // Mode 1 takes an InfoRecord with an output stream. The return value is handed out
        // separately because a table can write nothing and still answer true.
        const bool r = g.showInfo(1, &record);
        if (result) *result = r;
        std::vector<std::string> out;
        std::istringstream in(m.text());
        // Lines are kept by their first characters: R for a row, a blank and C for a cell. The
        // order of writing is kept, so tests can check it.
        for (std::string l; std::getline(in, l);)
            if (l.rfind("R", 0) == 0 || l.rfind(" C", 0) == 0) out.push_back(l);
        return out;
    }
    static std::vector<std::string> Rows(Geometric& g) {
        std::vector<std::string> out;
        for (const std::string& l : Lines(g))
            if (l[0] == 'R') out.push_back(l);
        return out;
    }
    static std::vector<int> Row_Numbers(Geometric& g) {
        std::vector<int> out;
        // The conversion starts behind the R and stops at the first character that is no digit:
        // "R12 3 4" gives 12.
        for (const std::string& l : Rows(g)) out.push_back(std::stoi(l.substr(1)));
        return out;
    }
};

TEST_F(ShellInfo, ElementsListTheirCornersAndTheirOwner) {
    FEShellVertex v[4] = {FEShellVertex(1, {0, 0, 0}, {0, 0}, 2), FEShellVertex(2, {1, 0, 0}, {1, 0}, 2),
                          FEShellVertex(3, {1, 1, 0}, {1, 1}, 2), FEShellVertex(4, {0, 1, 0.5f}, {0, 1}, 2)};
    FEShellQuadrilateral q;
    for (int i = 0; i < 4; ++i) q.corners[i] = &v[i];
    const auto lines = Lines(q);
    // One head cell and one row for each of the four corners.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 4), " C00");
    EXPECT_NE(lines[0].find(" 0"), std::string::npos) << lines[0];  // owner unset: 0
    EXPECT_EQ(lines[4].substr(0, 2), "R0");
    // The height 0.5 differs from the plane coordinates, so a mixed-up order of the numbers would
    // show.
    EXPECT_NE(lines[4].find("[Knoten 4] 0 1 0.5 0 1 1"), std::string::npos) << lines[4];
    FEShellPosition owner;
    owner.FEViewObjectDesc::number = 7;
    q.setOwner(&owner);
    EXPECT_NE(Lines(q)[0].find(" 7"), std::string::npos);
    // The owner was declared after the element and is destroyed before it, so the element lets go
    // of it here.
    q.setOwner(nullptr);
}

// A position whose reinforcement sums answer the statuses given.
struct Test_Position : FEShellPosition {
    // One status for each of the quantities 0x100098 to 0x10009B, in this order; a test sets them
    // one by one.
    int32_t states[4] = {1, 1, 1, 1};
    float scalarValue(int32_t& state, int32_t q, int32_t o) const override {
        if (q >= 0x100098 && q <= 0x10009B) {
            state = states[q - 0x100098];
            // The values are 10000, 20000, 30000 and 40000. The table prints them as 1 to 4, so
            // the expected rows check the division by 10000 as well as which sum goes where.
            return float(q - 0x100098 + 1) * 10000.0f;
        }
        return FEShellPosition::scalarValue(state, q, o);
    }
};

TEST_F(ShellInfo, PositionReinforcementRowsOnlyWithValidSums) {
    Test_Position p;
    // Row 0 shows these as they are stored; no elements are added, so the counts and the area need
    // not match any geometry.
    p.elementCount = 64, p.vertexCount = 81, p.area = 16;
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"R0 64 81 16"}));  // no layer: row 0 only
    On_Layer(5);
    p.states[1] = p.states[2] = p.states[3] = 4;  // {1, 4, 4, 4} combine to 1
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"R0 64 81 16", "R1 1 2", "R2 3 4"}));
    // A single status 2 among the four takes away both reinforcement rows, not just the row of
    // that sum.
    p.states[2] = 2;
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"R0 64 81 16"}));
}

TEST_F(ShellInfo, GroupsListOnlyMembersOfTheirClass) {
    FEShellPositionGroup g;
    FEShellPosition a, b;
    FEShellBeam stranger;
    a.FEViewObjectDesc::number = 3;
    b.FEViewObjectDesc::number = 4;
    g.addMember(&a);
    g.addMember(&stranger);
    g.addMember(&b);
    // The count is set by hand, and the head cell prints this stored number: 3, although the beam
    // gets no row and two rows follow.
    g.memberCount = 3;
    const auto lines = Lines(g);
    EXPECT_EQ(lines[1], " C10 3");
    EXPECT_EQ(Rows(g), (std::vector<std::string>{"R0 3 []", "R0 4 []"}));
    // The members are locals of the test, so they are taken out of the group before it is cleared
    // and destroyed.
    g.detachMembers();
    g.clear();
}

// A chain of chains lists its beams at any depth; a line chain holding a beam all its lines.
TEST_F(ShellInfo, ChainsListTheirMembersAtAnyDepth) {
    FEShellBeamGroup outer, inner;
    FEShellBeam b1, b2, b3;
    b1.FEViewObjectDesc::number = 1, b2.FEViewObjectDesc::number = 2, b3.FEViewObjectDesc::number = 3;
    b1.length = 2;
    inner.addMember(&b1);
    inner.addMember(&b2);
    outer.addMember(&inner);
    outer.addMember(&b3);
    // Counts through the nested chain: two beams in the inner one and one beside it give 3, not
    // the 2 direct members.
    outer.countMembers();
    EXPECT_EQ(outer.memberCount, 3);
    EXPECT_EQ(Row_Numbers(outer), (std::vector<int>{0, 0, 0}));
    // The row shows the number, the two node numbers, 0 as no nodes are set, and the length 2.
    EXPECT_EQ(Rows(outer)[0], "R0 1 0 0 2");
    EXPECT_EQ(Rows(outer)[2], "R0 3 0 0 0");
    FEShellLineGroup lines;
    FEShellLine l1, l2;
    FEShellBeam beam;
    lines.addMember(&l1);
    lines.addMember(&beam);
    lines.addMember(&l2);
    // The beam between the two lines gets no row and does not end the listing.
    EXPECT_EQ(Rows(lines).size(), 2u);
    // All three chains hold locals, and the inner chain is itself a member of the outer one, so
    // each is emptied by hand before any of them is destroyed.
    for (GeoGroup* g : {static_cast<GeoGroup*>(&outer), static_cast<GeoGroup*>(&inner),
                        static_cast<GeoGroup*>(&lines)}) {
        g->detachMembers();
        g->clear();
    }
}

TEST_F(ShellInfo, ComponentWritesItsSumsForSingleAndExtremeLayersOnly) {
    FEPlate3DView w;
    // Each value equals its index, so a printed row reads as the list of indices the table took.
    for (int i = 0; i < Shell_Extra_Values; ++i) w.extraValues[i] = float(i);
    bool result = false;
    EXPECT_TRUE(Lines(w, &result).empty());  // no layer: no kind
    EXPECT_TRUE(result);
    On_Layer(1);  // the system data: no sums
    EXPECT_TRUE(Lines(w, &result).empty());
    EXPECT_TRUE(result);
    On_Layer(2);
    // 1001, 1004, 1007, 1002, 1005, 1008, 1018 = 1001 + 1002, …, 1000, 1003, 1006.
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"R0 1 4 7 2 5 8 3 9 15 0 3 6"}));
    // The extreme layer prints all eighteen values without forming sums, in three runs with step 3
    // that start at 1, 2 and 0.
    On_Layer(10006);
    EXPECT_EQ(Rows(w), (std::vector<std::string>{
                           "R0 1 4 7 10 13 16 2 5 8 11 14 17 0 3 6 9 12 15"}));
}

TEST_F(ShellInfo, BeamRowsByTheirConditions) {
    FEShellNode start(11, {1, 2, 3}, nullptr), end(12, {4, 5, 6}, nullptr);
    // The section dimensions are left as the constructor sets them; the rows below show them as
    // 10.
    FEShellBeamVertex first(1, {1, 2, 3}, 0, 1), last(2, {4, 5, 6}, 1, 1);
    struct Case {
        bool nodes, offsets, angles, taper;
        std::vector<int> rows;
    };
    // With offsets the rows alternate between the ends: node row 0 and offset row 2 for the start,
    // then node row 1 and offset row 3 for the end. Without nodes, offsets, angles or a taper the
    // beam has no row at all.
    const Case cases[] = {
        {false, false, false, false, {}},
        {true, false, false, false, {0, 1}},
        {true, true, false, false, {0, 2, 1, 3}},
        {false, false, true, false, {4, 5}},
        {false, false, false, true, {7}},
    };
    for (const Case& c : cases) {
        FEShellBeam b;
        if (c.nodes) b.startNode = &start, b.endNode = &end, b.startNodeNumber = 11, b.endNodeNumber = 12;
        // The end offset keeps its initial value; its flag is set, and row 3 is expected.
        if (c.offsets) b.startOffsetFlag = b.endOffsetFlag = 1, b.startOffset = {0.1f, 0, 0};
        if (c.angles) b.referenceAngle = 30, b.rotationAngle = 10;
        b.firstVertex = c.taper ? &first : nullptr;
        b.lastVertex = c.taper ? &last : nullptr;
        // Changes a vertex shared by all cases. This works because the taper case is the last one
        // and the check after the loop uses the first vertex alone.
        if (c.taper) last.sectionDimension2 = 0.3f;
        EXPECT_EQ(Row_Numbers(b), c.rows);
        if (c.nodes) {
            EXPECT_EQ(Rows(b)[0], "R0 11 1 2 3");
        }
        if (c.angles) {
            // Row 4 shows the difference of the two angles, 30 - 10 = 20.
            EXPECT_EQ(Rows(b)[0], "R4 20");
        }
        if (c.taper) {
            // The second dimension is printed first at each end: 0.3 appears as 30 in third place,
            // before the unchanged 10 of the last vertex.
            EXPECT_EQ(Rows(b)[0], "R7 10 10 30 10");
        }
        // Nodes and vertices belong to the test, so the beam drops its pointers before it is
        // destroyed.
        b.firstVertex = b.lastVertex = nullptr;
        b.startNode = b.endNode = nullptr;
    }
    FEShellBeam even;
    // The same vertex at both ends means equal sections, so row 6 with one pair of dimensions
    // replaces row 7 with two.
    even.firstVertex = &first;
    even.lastVertex = &first;
    EXPECT_EQ(Rows(even), (std::vector<std::string>{"R6 10 10"}));
    even.firstVertex = even.lastVertex = nullptr;
}

TEST_F(ShellInfo, SpringTextsFixedFreeAndNumbers) {
    FEShellLine line;
    // -1 stands for fixed, 0 for free, and another value is printed as a number through the
    // template row.
    const float springs[6] = {-1, 0, 2500, -1, 0, 2500};
    for (int i = 0; i < 6; ++i) line.springs[i] = springs[i];
    const auto rows = Rows(line);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 2), "R5");
    // The opening < comes from the number template of the echo entry, which shows that the value
    // went through that row.
    EXPECT_NE(rows[0].find("[fest] [frei] [<"), std::string::npos) << rows[0];
    EXPECT_NE(rows[0].find("2500"), std::string::npos) << rows[0];
    // Six buffers in turn: the seventh numeric text takes the first one's place.
    TableFormat* f = Find_Table_Format("FEShellLineInfo");
    // The second argument is the row of the number template, the third the row of the fixed text.
    const char* first = Format_Spring_Text(f, 8, 6, 1);
    for (int i = 2; i <= 6; ++i) EXPECT_NE(Format_Spring_Text(f, 8, 6, float(i)), first);
    // The addresses are compared, not the texts. A pointer stays usable for five further numeric
    // texts, which is just enough for a row of six springs; code that keeps one longer has to copy
    // it.
    EXPECT_EQ(Format_Spring_Text(f, 8, 6, 7), first);
    // Neither row exists in the entry, so a substitute text comes back instead of a null pointer.
    EXPECT_STREQ(Format_Spring_Text(f, 99, 98, -1), "??????");
}

TEST_F(ShellInfo, NodesTheirElementsAnglesAndValues) {
    const float angles[3] = {0, 0, 90};
    FEShellNode n(5, {1, 2, 3}, angles);
    // From index 1 on, each value equals its index, so a printed number tells which place it was
    // read from.
    float row[12] = {0.0009f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    n.values.valueRow = row;
    n.values.valueCount = 12;
    On_Layer(2);
    const auto rows = Rows(n);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "R0 1 2 3");
    EXPECT_EQ(rows[1], "R4 0 0 90");
    EXPECT_EQ(rows[2].substr(0, 2), "R3");
    EXPECT_NE(rows[2].find("[] [ 0.000] [ 1.000]"), std::string::npos) << rows[2];  // 0.0009 → 0
    // With all three angles 0 the angle row 4 disappears.
    n.angles[2] = 0;
    On_Layer(10006);
    EXPECT_EQ(Row_Numbers(n), (std::vector<int>{0, 3, 3}));
    // On the extreme layer the twelve values fill two rows of six: the second row begins with
    // index 6, hence 6.000.
    EXPECT_NE(Rows(n)[2].find("[maximale ] [ 6.000]"), std::string::npos) << Rows(n)[2];
    // The value row is a local array, so the node lets go of it before the test ends.
    n.values.valueRow = nullptr;
}

// The elements meeting at a node, from the last of its list to the first; a vertex without
// element is left out.
TEST_F(ShellInfo, NodesListTheirElementsLastFirst) {
    FEShellNode n(5, {0, 0, 0}, nullptr);
    FEShellVertex v[4] = {FEShellVertex(1, {0, 0, 0}, {0, 0}, 2), FEShellVertex(2, {0, 0, 0}, {0, 0}, 2),
                          FEShellVertex(3, {0, 0, 0}, {0, 0}, 2), FEShellVertex(4, {0, 0, 0}, {0, 0}, 2)};
    FEShellQuadrilateral e[3];
    for (int i = 0; i < 3; ++i) {
        // The element numbers 10 to 12 differ from the running numbers 1 to 3 in the table, so the
        // two can't be confused.
        e[i].FEViewObjectDesc::number = 10 + i;
        v[i].setOwner(&e[i]);
    }
    for (FEShellVertex& x : v) Link_Attach(n.vertexNodes, x.link);
    ASSERT_EQ(n.linkCount(), 4);
    std::vector<std::string> elements;
    for (const std::string& r : Rows(n))
        if (r.rfind("R2", 0) == 0) elements.push_back(r);
    // Attached 1, 2, 3, 4: the list holds 4 first (as the viewer's node list does), so the
    // table runs 1, 2, 3 (4 has no element).
    ASSERT_EQ(n.linkAt(0), &v[3]);
    const std::vector<std::string> expect = {"R2 1 [Element 10]", "R2 2 [Element 11]",
                                             "R2 3 [Element 12]"};
    EXPECT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements, expect);
    // Row 1 comes once before the element rows; it takes no arguments.
    EXPECT_EQ(Row_Numbers(n), (std::vector<int>{0, 1, 2, 2, 2}));
    // The elements were declared after the vertices and are destroyed first, so no vertex may
    // still name one as its owner.
    for (FEShellVertex& x : v) x.setOwner(nullptr);
}

TEST_F(ShellInfo, SupportNodesSpringsAndReactions) {
    FEShellConstraintNode s(7, {0, 0, 0}, nullptr);
    // Three fixed and three free directions give both cases of the reaction row: a number where a
    // spring acts and dashes where the support is free.
    const float springs[6] = {-1, -1, -1, 0, 0, 0};
    for (int i = 0; i < 6; ++i) s.springs[i] = springs[i];
    // The reactions start at index 6, so 0.0009 stands in the first of them. It is printed as
    // 0.001, while the same size in a node's first value became 0.000 in the node test.
    float row[12] = {0, 0, 0, 0, 0, 0, 0.0009f, 2, 3, 4, 5, 6};
    s.values.valueRow = row;
    s.values.valueCount = 12;
    On_Layer(2);
    const auto rows = Rows(s);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "R5 0 0 0");
    EXPECT_EQ(rows[1], "R0 [fest] [fest] [fest] [frei] [frei] [frei]");
    EXPECT_EQ(rows[2].substr(0, 2), "R8");
    // Reactions unchanged (0.0009 is not cleared), "----" where there is no spring.
    EXPECT_EQ(rows[3].substr(0, 2), "R9");
    EXPECT_NE(rows[3].find("[] [ 0.001] [ 2.000]"), std::string::npos) << rows[3];
    EXPECT_NE(rows[3].find("[----] [----] [----]"), std::string::npos) << rows[3];
    s.values.valueRow = nullptr;
    // Without its own entry a support node writes the node table (rows 0 and 3 here).
    Load("FEViewConstraintNode3DInfo");
    // The support's own rows 0 and 5 would show here if the fallback did not take the whole node
    // table.
    EXPECT_EQ(Row_Numbers(s), (std::vector<int>{0, 3}));
}

// The vertex tables of the three component kinds.
struct Vertex_Case {
    const char* what;
    // 1 builds a plate, 2 a wall and any other value a folded plate.
    int32_t componentKind;
    int32_t code;
    // The bedding modulus and the friction moduli in x and y; each may bring in rows of its own.
    float cbz, crx, cry;
    int32_t elementKind;
    // Goes into the vertex's value mask, which helps decide whether design rows appear on result
    // layers.
    uint32_t mask;
    std::vector<int> rows;
};

TEST_F(ShellInfo, VertexTablesChooseTheirRows) {
    // Neighbouring cases differ in few inputs, so a failure points to one condition. In a folded
    // plate, friction in y alone adds row 24 near the top and row 25 at the end; in a plate,
    // bedding adds row 5 at the end.
    const Vertex_Case cases[] = {
        {"plate code 2", 1, 2, 0, 0, 0, 2, 0, {0, 1, 3, 4}},
        {"plate code 2 bedded", 1, 2, 5000, 0, 0, 2, 0, {0, 1, 3, 4, 5}},
        {"folded friction in y", 0, 2, 0, 0, 200, 2, 0, {0, 24, 1, 2, 3, 4, 25}},
        {"folded not bedded", 0, 2, 0, 0, 0, 2, 0, {0, 1, 2, 3, 4}},
        {"folded 10006", 0, 10006, 0, 0, 0, 2, 0x40002d, {0, 73, 73, 17, 17, 6, 6, 13, 13}},
        {"plate verification class 1 sub 5", 1, 10510, 0, 0, 0, 2, 0x40002d,
         {0, 1, 3, 4, 12, 25, 26, 27, 28, 14, 15, 24, 29, 30}},
        {"folded element kind 1 sub 2 kind 6", 0, 10206, 0, 0, 0, 1, 0x2100,
         {0, 73, 73, 17, 17, 6, 6, 13, 13, 27, 28}},
        {"class 33 in kind 6: nothing", 1, 330506, 0, 0, 0, 2, 0x40002d,
         {0, 64, 64, 6, 6, 13, 13}},
        {"class 48 on a wall: area rows", 2, 480110, 0, 0, 0, 2, 0x40002d | 0x40,
         {0, 1, 2, 7, 8, 9, 10, 18, 19}},
        {"class 48 plate mask 0x40 alone", 1, 480110, 0, 0, 0, 2, 0x40, {0, 1, 3, 4}},
        {"wall sub-kind 6: no design rows", 2, 10610, 0, 0, 0, 2, 0x40002d, {0, 1, 2}},
        {"design layer element kind 5 folded", 0, 5, 0, 0, 0, 5, 0x800, {0, 26}},
        {"design layer element kind 5 plate", 1, 5, 0, 0, 0, 5, 0x800, {0}},
        {"eigenform: the rows of a load case", 0, 4, 0, 0, 0, 2, 0, {0, 1, 2, 3, 4}},
    };
    for (const Vertex_Case& c : cases) {
        FEPlate3DView plate;
        FEMembrane3DView wall;
        FEShellView folded;
        // The vertex table depends on the current component of the frame, not on an owner of the
        // vertex, which has none here.
        Viewer_Frame.systemWorld = c.componentKind == 1   ? static_cast<FEViewWorld*>(&plate)
                                   : c.componentKind == 2 ? static_cast<FEViewWorld*>(&wall)
                                                          : static_cast<FEViewWorld*>(&folded);
        FEShellVertex v(9, {1, 2, 0}, {1, 2}, c.elementKind);
        v.beddingModulus = c.cbz, v.frictionModulusX = c.crx, v.frictionModulusY = c.cry;
        // The vertex gets a mask but no value row, so this test checks which rows are chosen; the
        // values in them are the subject of the next test.
        v.values.valueMask = c.mask;
        On_Layer(c.code);
        EXPECT_EQ(Row_Numbers(v), c.rows) << c.what;
    }
    // The components of the last round are already destroyed, so the pointer must not stay set.
    Viewer_Frame.systemWorld = nullptr;
}

// Which design quantity goes into which row: the vertex's value row holds at index i the value
// i, so quantity q of a verification layer (kind 10, design values from index q − 68) shows
// as q − 68, of an extreme-value layer (kind 6, from index q − 83) as q − 83 — where the
// vertex's mask gives it a value: 95 to 98 (130 to 133) need bit 0x2, so with 0x40002d they
// show 0, as the vertex answers them.
TEST_F(ShellInfo, PlateVerificationRowsCarryTheirQuantities) {
    FEPlate3DView plate;
    Viewer_Frame.systemWorld = &plate;
    FEShellVertex v(9, {1, 2, 0}, {1, 2}, 2);
    float row[80];
    // The highest index needed is 135 - 83 = 52, so 80 values are enough for both layers.
    for (int i = 0; i < 80; ++i) row[i] = float(i);
    v.values.valueRow = row;
    v.values.valueCount = 80;
    v.values.valueMask = 0x40002d;
    v.valueCode = 1;
    struct Case {
        // Subtracting the shift from a quantity gives its index in the value row: 91 - 68 = 23 on
        // the first layer and 124 - 83 = 41 on the second.
        int32_t code, shift;
        std::vector<std::vector<int32_t>> quantities;  // rows 12, 25 … 30 in their order
    };
    const Case cases[] = {
        {10510, 68, {{95, 96}, {97, 98}, {91, 92}, {93, 94}, {86, 87}, {88, 89}, {90}, {99, 100}, {101, 102}}},
        {10506, 83, {{128, 129}, {130, 131}, {124, 125}, {126, 127}, {119, 120}, {121, 122}, {123}, {132, 133}, {134, 135}}},
    };
    // The rows are not in numeric order: 14, 15 and 24 stand between 28 and 29. Place k here
    // belongs to place k in the quantity lists above.
    const int rows[9] = {25, 26, 27, 28, 14, 15, 24, 29, 30};
    for (const Case& c : cases) {
        On_Layer(c.code);
        std::vector<std::string> design;
        for (const std::string& r : Rows(v)) {
            const int n = std::stoi(r.substr(1));
            // Drops the general rows and row 12, so the nine design rows remain and can be
            // compared by position.
            if (n != 0 && n != 1 && n != 3 && n != 4 && n != 12 && n != 64 && n != 6 && n != 13)
                design.push_back(r);
        }
        ASSERT_EQ(design.size(), 9u) << c.code;
        for (int k = 0; k < 9; ++k) {
            std::string expect = "R" + std::to_string(rows[k]);
            for (int32_t q : c.quantities[size_t(k)]) {
                int32_t state = 0;
                // The call sets the status that the right side reads; this works because the left
                // side of || is evaluated first. The status is also needed because a delivered
                // value may be 0.
                const bool valued = v.pointValue(state, q, nullptr) != 0 || state == 1;
                // The second range is the first moved up by 33, like the other quantities of the
                // two lists.
                const bool needsShear = (q >= 95 && q <= 98) || (q >= 128 && q <= 131);
                EXPECT_EQ(valued, !needsShear) << q;
                // For row 27 on the first layer the quantities 91 and 92 give "R27 23 24"; for row
                // 25 the quantities 95 and 96 give "R25 0 0".
                expect += " " + std::to_string(needsShear ? 0 : q - c.shift);
            }
            EXPECT_EQ(design[size_t(k)], expect) << c.code;
        }
    }
    v.values.valueRow = nullptr;
    Viewer_Frame.systemWorld = nullptr;
}

TEST_F(ShellInfo, FoldedPlateBeddingTexts) {
    FEShellView folded;
    Viewer_Frame.systemWorld = &folded;
    FEShellVertex v(9, {1, 2, 0}, {1, 2}, 2);
    // Bedding and friction in x stay 0, so row 24 reads free, free and a number, and the last row
    // shows dashes in the first two directions.
    v.frictionModulusY = 200;
    On_Layer(2);
    const auto rows = Rows(v);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, 4), "R24 ");
    EXPECT_NE(rows[1].find("[frei] [frei] [<"), std::string::npos) << rows[1];
    EXPECT_NE(rows.back().find("[] [----] [----] ["), std::string::npos) << rows.back();
    Viewer_Frame.systemWorld = nullptr;
}

TEST_F(ShellInfo, MissingEntriesAndBadFormats) {
    FEShellPosition p;
    // With no entry loaded the table writes nothing and still answers true; a missing stream below
    // answers false. Callers can tell the two apart.
    Clear_Table_Formats();
    bool result = false;
    EXPECT_TRUE(Lines(p, &result).empty());
    EXPECT_TRUE(result);
    // No context, no stream.
    EXPECT_FALSE(p.showInfo(1, nullptr));
    // The entries are loaded again so that the false below comes from the missing stream and not
    // from a missing format.
    Load(nullptr);
    InfoRecord none{nullptr, nullptr};
    EXPECT_FALSE(p.showInfo(1, &none));
    // A row with %s for a double, %n, one conversion too many: refused and printed as their
    // plain text; the format is named once.
    std::ofstream f(path, std::ios::binary);
    // The position passes two texts to this head cell, so %d does not fit the second one. Together
    // with the three rows, four formats of the entry are wrong.
    f << "#FEShellPositionInfo\n 1 0 0\n \x03\x03 C00 %s %d\n 0 0\n 0 0\n 0\n -1 0 0 1 0 0 0 3\n"
         "R0 %d %d %s\nR1 %f %f%n\nR2 %f %f %f\n";
    f.close();
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(path.c_str()), 1);
    On_Layer(5);
    // The statuses are all 1 by default, so on layer code 5 rows 1 and 2 are written as well and
    // their formats are reached.
    Test_Position t;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"R0 %d %d %s", "R1 %f %f%n", "R2 %f %f %f"}));
    const std::string said = ::testing::internal::GetCapturedStdout();
    // One message for four refused formats: it names the head cell, which is the first to be
    // formatted.
    EXPECT_EQ(said, "Tabellenformat FEShellPositionInfo: Kopfzelle 0,0 passt nicht zu seinen Werten\n");
}

TEST(ShellInfoFormats, TypedArgumentsAreCheckedBeforeFormatting) {
    char out[64];
    // An int, a double and a text, in this order, for each format below.
    const TableArg args[3] = {Int_Arg(7), Real_Arg(2.5), Text_Arg("x")};
    struct Case {
        const char* format;
        bool ok;
        const char* text;
    };
    // Arguments left over are accepted, as "%d" shows. A wrong type, too many conversions, %n and
    // a width taken from the arguments are refused, and the buffer is then empty.
    const Case cases[] = {
        {"%d|%.1f|%s", true, "7|2.5|x"},
        {"%5ld %lf %%", true, "    7 2.500000 %"},
        {"%d", true, "7"},
        {"%s", false, ""},
        {"%d %d", false, ""},
        {"%d %f %s %d", false, ""},
        {"%d%n", false, ""},
        {"%*d", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format_Table_Args(out, sizeof out, c.format, args, 3), c.ok) << c.format;
        EXPECT_STREQ(out, c.text) << c.format;
    }
    // Bounded: a long result is cut to the buffer.
    char small[5];
    const TableArg texts[2] = {Text_Arg("abc"), Text_Arg("def")};
    // Cutting is not a failure: the six characters of "abcdef" become four and the closing zero in
    // five bytes, and the answer is still true.
    EXPECT_TRUE(Format_Table_Args(small, sizeof small, "%s%s", texts, 2));
    EXPECT_STREQ(small, "abcd");
}

// The shipped entries: each cell and row consumes its argument list exactly.
TEST(ShellInfoFormats, ShippedEntriesConsumeTheirArgumentListsExactly) {
    // Formats left from other tests would otherwise answer for the shipped ones.
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/../../data/FWTABLES.DEF"), 1);
    // A format also accepts spare arguments, so fitting the list is not enough; it must fail when
    // the last argument is taken away. For "ff" the format "%f" fits but still fits "f", so it is
    // rejected, while "%f %f" passes.
    auto exact = [](const char* format, const std::string& kinds) {
        if (!Format_Takes(format, kinds.c_str())) return false;
        return kinds.empty() || !Format_Takes(format, kinds.substr(0, kinds.size() - 1).c_str());
    };
    EXPECT_EQ(Entries().size(), 16u);
    for (const Entry& e : Entries()) {
        TableFormat* f = Find_Table_Format(e.key);
        ASSERT_NE(f, nullptr) << e.key;
        for (auto& c : e.cells) {
            const int b = c.first / 10, col = c.first % 10;
            // Stops the test before a missing column is used as an index.
            ASSERT_LT(col, int(f->rows[b].size())) << e.key;
            EXPECT_TRUE(exact(f->rows[b][size_t(col)].format.c_str(), c.second))
                << e.key << " cell " << b << "," << col;
        }
        for (auto& r : e.rows)
            EXPECT_TRUE(exact(Table_Get_Column_Title(f, r.first), r.second))
                << e.key << " row " << r.first << ": " << Table_Get_Column_Title(f, r.first);
    }
    Clear_Table_Formats();
}

// Reads numbers from the given place up to the first word that is none; the offset has to skip the
// label, 2 characters for "R0" and 4 for " C10".
std::vector<double> Numbers_After(const std::string& row, size_t from) {
    std::vector<double> out;
    std::istringstream in(row.substr(from));
    for (double v; in >> v;) out.push_back(v);
    return out;
}

// The chain's square plate (4 m × 4 m, q = 5 kN/m², simply supported on four lines) with its
// load case current.
TEST_F(ShellInfo, SquarePlateTablesOfTheChainsResults) {
    ReadExample e("square");
    ASSERT_NE(e.world, nullptr) << "the calculation chain did not run";
    // Fills the values of the component, so it has to come before any table is written; the code 2
    // matches the layer made current below.
    LayerRead values(*e.world, e.dir + "/QUADL001.tlx", 2);
    ASSERT_TRUE(values.good);
    Viewer_Frame.systemWorld = e.world;
    On_Layer(2);
    FEShellVertex* middle = nullptr;
    Walk(e.world, [&](Geometric* o) {
        auto* v = As<FEShellVertex>(o);
        // The coordinates are read from a text file, so the middle at (2, 2) is found with a
        // tolerance.
        if (v && std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4) middle = v;
    });
    ASSERT_NE(middle, nullptr);
    const auto rows = Rows(*middle);
    ASSERT_EQ(rows.size(), 4u);  // rows 0, 1, 3, 4: no bedding
    EXPECT_EQ(rows[0], "R0 2 2 0.2 0");
    int32_t s = 0;
    // Formats a quantity as the table should show it, in the brackets of the echo entry. The
    // comparison thus checks which quantity stands in which place, not the result itself.
    auto text = [&](int32_t q) {
        return std::string("[") + formatNumber(middle->pointValue(s, q, nullptr), 0, 6, 4, 3, nullptr) + "]";
    };
    EXPECT_EQ(rows[1].find("R1 " + text(52)), 0u) << rows[1];
    // This one number is checked on its own. The fixture's Kirchhoff formula gives 5.1968 / 20833
    // m, about 0.249 mm, so the expected 0.255 lies roughly 2 % above it.
    EXPECT_NE(rows[1].find(" 0.255"), std::string::npos) << rows[1];  // uz in mm, in +Z
    EXPECT_EQ(rows[2].find("R3 " + text(59) + " " + text(60) + " " + text(61)), 0u) << rows[2];
    EXPECT_EQ(rows[3].find("R4 " + text(62) + " " + text(63)), 0u) << rows[3];

    // Statics of the load: 16 m² × 5 kN/m² = 80 kN down (+Z), carried by the supports.
    const auto component = Rows(*e.world);
    ASSERT_EQ(component.size(), 1u);
    const std::vector<double> sums = Numbers_After(component[0], 2);
    ASSERT_EQ(sums.size(), 12u);
    // The places follow the index order 1, 4, 7, 2, 5, 8, then the three sums, then 0, 3, 6. Index
    // 7 is -80 and index 8 is 0, so their sum in the ninth place is -80 again; index 6 in the last
    // place holds the opposite 80.
    const double expect[12] = {0, 0, -80, 0, 0, 0, 0, 0, -80, 0, 0, 80};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(sums[size_t(i)], expect[i], 1e-3) << i;

    FEShellPosition* position = nullptr;
    std::vector<FEShellLine*> lines;
    Walk(e.world, [&](Geometric* o) {
        if (auto* p = As<FEShellPosition>(o)) position = p;
        if (auto* l = As<FEShellLine>(o)) lines.push_back(l);
    });
    ASSERT_NE(position, nullptr);
    // An 8 by 8 grid: 64 elements, 9 x 9 = 81 vertices and 4 m x 4 m = 16 m².
    EXPECT_EQ(Rows(*position), (std::vector<std::string>{"R0 64 81 16"}));
    ASSERT_EQ(lines.size(), 4u);
    for (FEShellLine* l : lines) {
        const auto all = Lines(*l);
        ASSERT_GE(all.size(), 2u);
        EXPECT_NEAR(Numbers_After(all[1], 4).back(), 4.0, 1e-4) << all[1];  // cell (1, 0): length
        // Each side of the plate is fixed in the third direction and free in the other five, which
        // makes it a simple support.
        EXPECT_EQ(Rows(*l).back(), "R5 [frei] [frei] [fest] [frei] [frei] [frei]");
    }

    // Mode 2: the table in the "Informationen" sheet (headless: its PDF), no work file left.
    namespace fs = std::filesystem;
    // The sheet is written with the shipped formats, so the echo entries are replaced here; no
    // echo row can be expected from this point on.
    Clear_Table_Formats();
    ASSERT_EQ(Load_Table_Formats(SUITE_TEST_DATA "/../../data/FWTABLES.DEF"), 1);
    // The process number keeps tests running side by side apart, and the folder is emptied first
    // so that everything found in it later comes from this call.
    const fs::path temp = fs::path(::testing::TempDir()) / ("info_mode2_" + std::to_string(getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp);
    const Kept_Env kept("TEMP");
    setenv("TEMP", temp.c_str(), 1);
    InfoContext ctx{nullptr, 0, nullptr};
    // Mode 2 takes an InfoContext where mode 1 takes an InfoRecord; the mode and the type of the
    // record have to be changed together.
    EXPECT_TRUE(middle->showInfo(2, &ctx));
    const std::string sheet = Last_OLITable_Sheet_Path();
    EXPECT_NE(sheet.find("Informationen"), std::string::npos) << sheet;
    EXPECT_TRUE(fs::exists(sheet)) << sheet;
    EXPECT_EQ(fs::path(sheet).parent_path(), temp);  // just written into the fresh folder
    // Work files are recognised by their QRN prefix; none may remain next to the finished sheet.
    int work = 0;
    for (const auto& f : fs::directory_iterator(temp))
        if (f.path().filename().string().rfind("QRN", 0) == 0) ++work;
    EXPECT_EQ(work, 0);
    fs::remove_all(temp);
    // The component belongs to the example object, which is destroyed at the end of this body,
    // before TearDown runs.
    Viewer_Frame.systemWorld = nullptr;
}

} // namespace
