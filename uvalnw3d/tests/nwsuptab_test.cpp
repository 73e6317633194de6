// Result tables of the support and hinge-line check types: the column layout of the tables
// against the edges the column widths give by hand, and golden detail blocks written into the
// detail scratch file of a work folder.
#include "nwsuptab.h"
#include "nwsupport.h"

#include "../../uvaldy3d/tests/fe_test_util.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwdetail.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string stops_text(const Support_Table_Stops& s) {
    std::string t = std::to_string(s.blocks) + " " + std::to_string(s.size_flag) + ":";
    char b[16];
    for (int i = 0; i < s.blocks; ++i) {
        std::snprintf(b, sizeof b, " %.2f", s.stops[i]);
        t += b;
    }
    return t;
}

TEST(SupportTables, ColumnStopsOfTheTableHeads) {
    struct Row {
        int combination, structure, flags;
        double end;
        const char* text;
    } rows[] = {
        // displacement 48 / 24 wide, forces 54 / 27, label up to the end (combinations) or 20
        {1, SUPPORT_SHELL, 7, 131, "3 2: 9.00 57.50 112.00"},
        {1, SUPPORT_SHELL, 3, 112, "2 2: 9.00 57.50"},      // right edge 111.5
        {0, SUPPORT_SHELL, 7, 0, "3 2: 5.00 53.50 108.00"}, // right edge 127.5
        {1, SUPPORT_PLATE, 3, 61, "2 1: 9.00 33.50"},       // right edge 60.5
        {1, SUPPORT_SHELL, 4, 131, "1 2: 9.50"},            // the label column alone
        {0, SUPPORT_SHELL, 1, 0, "1 1: 5.00"},              // right edge 53.5
        {1, SUPPORT_WALL, 2, 37, "1 1: 9.00"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(stops_text(Support_Stops_Of(r.combination, r.structure, r.flags, r.end)), r.text)
            << r.combination << " " << r.structure << " " << r.flags;
}

TEST(SupportTables, MarkedColumnOfAnExtremisedComponent) {
    struct Row {
        int type, structure, flags, component;
        double left, right; // of the markup: edge + 0.7, edge + 0.3
    } rows[] = {
        {3, SUPPORT_SHELL, 3, 0, 9.7, 17.3},    {3, SUPPORT_SHELL, 3, 5, 49.7, 57.3},
        {3, SUPPORT_SHELL, 3, 6, 57.7, 66.3},   {3, SUPPORT_SHELL, 3, 11, 102.7, 111.3},
        {3, SUPPORT_WALL, 3, 0, 9.7, 17.3},     {3, SUPPORT_WALL, 3, 1, 17.7, 25.3},
        {3, SUPPORT_WALL, 3, 5, 25.7, 33.3},    {3, SUPPORT_WALL, 3, 6, 33.7, 42.3},
        {3, SUPPORT_WALL, 3, 7, 42.7, 51.3},    {3, SUPPORT_WALL, 3, 11, 51.7, 60.3},
        {3, SUPPORT_SHELL, 2, 6, 9.7, 18.3}, // without the displacement block
        {4, SUPPORT_WALL, 3, 4, 25.7, 33.3},    {4, SUPPORT_PLATE, 3, 8, 33.7, 42.3},
    };
    for (const Row& r : rows) {
        double left = 0, right = 0;
        Support_Column_Edges(r.type, r.structure, r.flags, r.component, &left, &right);
        EXPECT_NEAR(left + 0.7, r.left, 1e-9) << r.type << " " << r.structure << " " << r.component;
        EXPECT_NEAR(right + 0.3, r.right, 1e-9) << r.type << " " << r.structure << " " << r.component;
    }
}

TEST(SupportTables, PrintFormatOfTheDetailOptions) {
    Detail_Record o{};
    for (int i = 6; i <= 10; ++i) o.w[i] = 1;
    struct Row {
        int structure, springs, detail, flags;
        double end;
        int label, continuation;
    } rows[] = {
        {SUPPORT_SHELL, 1, 1, 7, 131, 129 - 112, 117},
        {SUPPORT_SHELL, 1, 0, 3, 112, 0, 0},
        {SUPPORT_SHELL, 0, 0, 1, 58, 0, 0}, // no spring: no force block
        {SUPPORT_PLATE, 1, 0, 3, 61, 0, 0},
        {SUPPORT_WALL, 1, 1, 7, 131, 129 - 61, 117},
    };
    for (const Row& r : rows) {
        const Support_Print_Format f = Support_Format_Of(&o, r.structure, r.springs, r.detail);
        EXPECT_EQ(f.flags, r.flags) << r.structure;
        EXPECT_EQ(f.end, r.end) << r.structure;
        EXPECT_EQ(f.label_width, r.label) << r.structure;
        EXPECT_EQ(f.continuation_width, r.continuation) << r.structure;
        EXPECT_EQ(f.mode, 1);
    }
    o.w[6] = 0; // no combination output
    EXPECT_EQ(Support_Format_Of(&o, SUPPORT_SHELL, 1, 1).flags, 0);
}

// One check point of a line support with its detail number in a point table, and the detail
// scratch file of a work folder.
struct SupportBlocks : ::testing::Test {
    std::string dir;
    static inline float record[7] = {};
    static int point(int, int* number, int* flags, float* values, void*) {
        *number = -2; // support line 2
        *flags = 0;
        std::copy(record, record + 7, values);
        return 1;
    }
    static int detail(int, int* id, int* row, void*) {
        *id = 5;
        *row = 0;
        return 1;
    }
    void SetUp() override {
        char t[] = "/tmp/uvnwtabXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/T").c_str());
    }
    void build(std::initializer_list<float> r) {
        std::copy(r.begin(), r.end(), record);
        System_Data_Descriptor d{};
        d.number_capacity = 4;
        d.point_count = 1;
        d.point_value_count = 7;
        d.detail_coord_count = 1;
        d.point_detail_entries = 1;
        d.point = point;
        d.point_detail = detail;
        Free_System_Data();
        ASSERT_EQ(Build_System_Data(&d), 1);
        ASSERT_NE(Open_Nwdp_File("w"), nullptr);
    }
    std::string written() {
        Close_Nwdp_Block();
        Close_Nwdp_File_Kept();
        const std::string s = fetest::slurp(dir + "/TNWDP.TMP");
        // from the first table to the block's end tag
        const size_t at = s.find("\n#SHOWTABLE");
        const std::string t = at == std::string::npos ? s : s.substr(at);
        return t.substr(0, t.find("#}000005"));
    }
    void TearDown() override {
        Support_Tables_End();
        Free_System_Data();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
};

TEST_F(SupportBlocks, SpringDataOfAShellAndOfAPlateSupportLine) {
    // C_u,e = 2500 kN/m2, C_u,f fixed, C_u,g free, C_v,e not a number (free), the others free.
    build({4.0f, 2500.0f, -1.0f, 0.0f, std::nanf(""), 0.0f, 0.0f});
    Support_Tables_Begin(3, SUPPORT_SHELL, nullptr);
    Print_Support_Data(0);
    EXPECT_EQ(written(),
              "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   "
              "e-Verschiebung: C\xCE\\u,e\xCEr = 2.50 MN/m\xCE/2\xCEr"
              ",  f-Verschiebung: fest,  g-Verschiebung: ----\n   "
              "e-Verdrehung: ----,  f-Verdrehung: ----,  g-Verdrehung: ----\n#END_OF_TEXT\n");
}

TEST_F(SupportBlocks, SpringDataOfAPlateHingeLineAndNoneWithoutSprings) {
    // A plate hinge line fixed in g with an elastic rotation about e of 2500 kNm/m.
    build({1.0f, 0.0f, 0.0f, -1.0f, 2500.0f, 0.0f, 0.0f});
    Support_Tables_Begin(6, SUPPORT_PLATE, nullptr);
    Print_Support_Data(0);
    EXPECT_EQ(written(), "\n#SHOWTABLE\n1 0 0\n Federangaben\n0 0 -1 -1\n   "
                         "g-Verschiebung: fest,  e-Verdrehung: C\xCE\\v,e\xCEr = 2.50 MNm/m"
                         ",  f-Verdrehung: ----\n#END_OF_TEXT\n");
}

TEST_F(SupportBlocks, APointWithoutSpringsHasNoSpringData) {
    build({1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    Support_Tables_Begin(3, SUPPORT_SHELL, nullptr);
    Print_Support_Data(0);
    EXPECT_EQ(written().find("#SHOWTABLE"), std::string::npos);
}

TEST_F(SupportBlocks, HeadOfTheCombinationTableAndAMarkedRow) {
    build({2.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f}); // fixed in g only
    Detail_Record& o = Detail_Point_Default();
    const Detail_Record saved = o;
    o = Detail_Record{};
    o.w[0] = -1;
    for (int i = 6; i <= 8; ++i) o.w[i] = 1;
    o.w[10] = 1;
    Support_Tables_Begin(3, SUPPORT_PLATE, nullptr);
    Nachweis* v = New_Nachweis(NCHW_HAS_GROUPS | 1, 7, 7, "Lager", 988, nullptr);
    Extremierung* x = Nachweis_New_Extremierung(v, 0, 3, 3, "EN 1990");
    Open_Nwdp_Block(5, 0, 100); // as the engine does before the prefix hook
    Begin_Support_Combination_Table(0, nullptr, v, 0, 0);
    double values[12] = {};
    values[3] = 1.25;  // v_e
    values[8] = 11.25; // ap_g
    for (int i = 0; i < 12; ++i)
        for (int side = 0; side < 2; ++side)
            Print_Support_Extremisation_Row(nullptr, 0, i, side, values, nullptr, x, nullptr);
    const std::string t = written();
    o = saved;
    Free_Nachweis(v);
    // Plate: u_g, v_e, v_f | ap_g, am_e, am_f; the fixed g has no u_g rows, the free rotations
    // no moment rows: v_e, v_f and ap_g remain.
    const std::string head =
        "\n#SHOWTABLE\n1 2 0\n Nachweis 7:  Lager\n \n \xCE" "b\xCE_Ergebnisse der "
        "Lastkombinationen\xCEr\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 9.00 33.50\n   \xCE" "bTyp\xCEr    "
        "    u\xCE\\g\xCEr      v\xCE\\e\xCEr      v\xCE\\f\xCEr       ap\xCE\\g\xCEr      "
        "am\xCE\\e\xCEr      am\xCE\\f\xCEr \n              mm      \x89       \x89       kN/m     "
        "kNm/m    kNm/m\n";
    EXPECT_EQ(t.substr(0, head.size()), head);
    const std::string rows = t.substr(head.size());
    EXPECT_NE(rows.find(" \xCE{\xCER0xf00} \xCE" "bExtremierung 3: EN 1990\xCEr\n"), std::string::npos)
        << rows;
    EXPECT_NE(rows.find("  \xCE{U17.7 25.3}min v\xCE\\e\xCEr  "
                        "    0.00    1.25    0.00    11.25     0.00     0.00\n"),
              std::string::npos)
        << rows;
    EXPECT_NE(rows.find("\xCE{U33.7 42.3}max ap\xCE\\g\xCEr"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("u\xCE\\g\xCEr  "), std::string::npos) << rows;
    EXPECT_EQ(rows.find("am\xCE\\e\xCEr "), std::string::npos) << rows;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1 + 6) << "[" << rows << "]";
}

} // namespace
