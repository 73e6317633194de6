// Rules of the support and hinge-line check types against the values the rules give by hand.
#include "nwsupport.h"

#include "../../uvaldy3d/tests/fe_test_util.h"

#include "loadnchw.h"
#include "vemoextr.h"
#include "vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(SupportRules, EachTypeHasItsOwnFilesObjectKindAndLayout) {
    struct Row { int type; const char* sys; const char* lfr; const char* section; int object;
                 int list; int values; int coords; };
    const Row rows[] = {
        {3, "sys3.xtr", "lfr3.xtr", "3DETAILPOINTS", 3, 2, 7, 1},
        {4, "sys4.xtr", "lfr4.xtr", "4DETAILPOINTS", 4, 1, 9, 3},
        // hinge lines read the verifications of object kind 11, not 6
        {6, "sys6.xtr", "lfr6.xtr", "6DETAILPOINTS", 11, 3, 7, 1},
    };
    for (const Row& r : rows) {
        const Support_Type_Params* t = Support_Type_Of(r.type);
        ASSERT_NE(t, nullptr) << r.type;
        EXPECT_STREQ(t->system_file, r.sys);
        EXPECT_STREQ(t->loadcase_file, r.lfr);
        EXPECT_STREQ(t->detail_section, r.section);
        EXPECT_EQ(t->object_kind, r.object) << r.type;
        EXPECT_EQ(t->export_list_kind, r.list) << r.type;
        EXPECT_EQ(t->values_per_point, r.values) << r.type;
        EXPECT_EQ(t->detail_coords, r.coords) << r.type;
    }
    for (int other : {0, 1, 2, 5, 7}) EXPECT_EQ(Support_Type_Of(other), nullptr) << other;
}

TEST(SupportRules, StructureKindOfTheMainProgram) {
    EXPECT_EQ(Support_Structure_Of_Kind(1), SUPPORT_PLATE);
    EXPECT_EQ(Support_Structure_Of_Kind(3), SUPPORT_WALL);
    for (int k : {0, 2, 4, 7}) EXPECT_EQ(Support_Structure_Of_Kind(k), SUPPORT_SHELL) << k;
}

TEST(SupportRules, CollectiveFlagOrCollectiveKindsTakeTheTwoFileRecord) {
    struct Row { int mode, kind, two; };
    const Row rows[] = {
        {0, 39, 1}, {0, 1, 0}, {0, 9, 1}, {0, 49, 1}, {0, 69, 1}, {0, 99, 1}, {0, 998, 1},
        {0, 31, 0}, {0, 988, 0}, {1024, 1, 0}, {1, 1, 1}, {1, 39, 1}, {1025, 1, 1}, {1025, 31, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Support_Kind_Uses_Collectives(r.mode, r.kind), r.two) << r.mode << " " << r.kind;
}

// A plate support line fixed in g and free in both rotations: v_e, v_f and ap_g pass; u_g
// (fixed), am_e and am_f (free) and every component a plate does not show fail.
TEST(SupportRules, ColumnFilterOfAPlateLineFixedInGAndFreeInRotation) {
    const float springs[6] = {0, 0, -1, 0, 0, 0};
    std::string passed;
    for (int i = 0; i < 12; ++i)
        passed += Support_Column_Passes(3, SUPPORT_PLATE, springs, i) ? '1' : '0';
    EXPECT_EQ(passed, "000110001000");
    EXPECT_EQ(Support_Column_Passes(3, SUPPORT_PLATE, springs, 12), 1);
}

TEST(SupportRules, ComponentsShownPerStructureKindAndType) {
    auto shown = [](int type, int structure) {
        std::string s;
        for (int i = 0; i < 12; ++i) s += Support_Component_Shown(type, structure, i) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(3, SUPPORT_PLATE), "001110001110");
    EXPECT_EQ(shown(4, SUPPORT_PLATE), "001110001110");
    EXPECT_EQ(shown(3, SUPPORT_WALL), "110001110001");
    EXPECT_EQ(shown(6, SUPPORT_WALL), "110001110001");
    EXPECT_EQ(shown(4, SUPPORT_WALL), "101010101010");
    EXPECT_EQ(shown(3, SUPPORT_SHELL), "111111111111");
}

TEST(SupportRules, SpringSignsDecideDisplacementsAndForcesOfAShell) {
    // elastic, fixed, free, NaN (free), fixed, elastic
    const float springs[6] = {2500.0f, -1.0f, 0.0f, std::nanf(""), -5.0f, 1e5f};
    std::string passed;
    for (int i = 0; i < 12; ++i)
        passed += Support_Column_Passes(3, SUPPORT_SHELL, springs, i) ? '1' : '0';
    // displacements where the spring is not negative (NaN is not negative), forces where it
    // is neither 0 nor NaN
    EXPECT_EQ(passed, "101101110011");
    const float none[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 6; i < 12; ++i) EXPECT_EQ(Support_Column_Passes(4, SUPPORT_SHELL, none, i), 0);
}

TEST(SupportRules, ViewerItemMapsPerLayerKind) {
    Value_Item items[24];
    ASSERT_EQ(Support_Viewer_Items(3, 6, items), 12);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(items[i].kind == 0 && items[i].index == i) << i;
    for (int layer : {7, 14, 15}) {
        ASSERT_EQ(Support_Viewer_Items(6, layer, items), 24);
        for (int i = 0; i < 24; ++i)
            EXPECT_TRUE(items[i].kind == (i < 12 ? 2 : 3) && items[i].index == i % 12) << i;
        ASSERT_EQ(Support_Viewer_Items(4, layer, items), 24);
        const int kind[4] = {2, 3, 2, 3}, first[4] = {0, 0, 6, 6};
        for (int i = 0; i < 24; ++i)
            EXPECT_TRUE(items[i].kind == kind[i / 6] && items[i].index == first[i / 6] + i % 6)
                << i;
    }
    for (int layer : {8, 0, 5, 16}) EXPECT_EQ(Support_Viewer_Items(3, layer, items), 0);
}

TEST(SupportRules, PositionTextsOfCheckPoints) {
    char text[80];
    const float point[3] = {1.0f, 2.0f, 0.0f};
    Support_Position_Text(4, SUPPORT_SHELL, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Y = 2.00 m, Z = 0.00 m");
    Support_Position_Text(4, SUPPORT_WALL, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Z = 0.00 m");
    Support_Position_Text(4, SUPPORT_PLATE, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Y = 2.00 m");
    const float s[1] = {4.0f};
    for (int type : {3, 6}) {
        Support_Position_Text(type, SUPPORT_PLATE, text, sizeof text, 2, s);
        EXPECT_STREQ(text, "Lagerlinie 2 bei s = 4.00 m");
    }
    Support_Position_Text(3, SUPPORT_SHELL, text, 12, 2, s);  // cut to the buffer
    EXPECT_STREQ(text, "Lagerlinie ");
}

TEST(SupportRules, ChunksOfARunOverCheckPoints) {
    // 1000 check points, t = 400 + 12 + 588 = 1000, F = 8 000 000: A = 4000
    Chunk_Plan p = Support_Chunk_Plan(8e6, 400, 12, 1000, 8000);
    EXPECT_EQ(p.per_point, 1000);
    EXPECT_EQ(p.by_memory, 4000);
    EXPECT_EQ(p.size, 1000);
    EXPECT_EQ(p.count, 1);
    p = Support_Chunk_Plan(8e6, 400, 12, 1000, 1200);  // c = 600, balanced to 2 × 500
    EXPECT_EQ(p.size, 500);
    EXPECT_EQ(p.count, 2);
    p = Support_Chunk_Plan(8e6, 400, 12, 1000, 1);  // B/2 = 0 → one point a chunk
    EXPECT_EQ(p.size, 1);
    EXPECT_EQ(p.count, 1000);
    p = Support_Chunk_Plan(2000, 400, 12, 1000, 8000);  // memory-bound: A = 1
    EXPECT_EQ(p.by_memory, 1);
    EXPECT_EQ(p.count, 1000);
}

TEST(SupportRules, SpringValueTexts) {
    struct Row { float v; const char* want; };
    const Row rows[] = {{2500.0f, "C = 2.50 MN/m"}, {-1.0f, "fest"}, {-1e-6f, "fest"},
                        {0.0f, "----"}, {std::nanf(""), "----"}, {1.0f, "C = 0.00 MN/m"}};
    char text[40];
    for (const Row& r : rows) {
        Support_Spring_Text(text, sizeof text, "C = %.2f MN/m", r.v);
        EXPECT_STREQ(text, r.want) << r.v;
    }
}

// The message line names verification, source, object, s and the flag nibble in nw.erf.
TEST(SupportRules, ResultLineOfACheckPointGoesToTheVerificationProtocol) {
    char t[] = "/tmp/uvspXXXXXX";
    const std::string dir = mkdtemp(t);
    Set_Work_Folder((dir + "/T").c_str());
    Nachweis v{};
    v.header.id = 4;
    const float record[7] = {6.0f, -1, -1, -1, 0, 0, 0};
    EXPECT_EQ(Print_Support_Result_Line(2, record, 0x10000000 | 0x03000000 | 0x5, &v,
                                        "Extremierung", 1),
              1);
    Close_Verification_Error_Files();
    const std::string erf = fetest::slurp(dir + "/Tnw.erf");
    EXPECT_NE(erf.find("4 Extremierung 1 2 6.00 3"), std::string::npos) << erf;
    Set_Work_Folder("");
    std::filesystem::remove_all(dir);
}

} // namespace
