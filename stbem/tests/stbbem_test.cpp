// Design error file, numbered design print lists, the old member record and the corner
// stresses of plain and polygonal sections against hand calculations.
#include "stbbem.h"

#include "workfile.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct WorkFolder : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/stbbemXXXXXX";
        dir = mkdtemp(tmpl);
        Set_Work_Folder((dir + "/").c_str());
    }
    void TearDown() override {
        Bem_List_Remove_All();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    std::string slurp(const std::string& name) const {
        std::ifstream f(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir + "/" + name); }
};

TEST_F(WorkFolder, TheSameNumberTwiceOpensTheErrorFileOnce) {
    FILE* f = Design_Error_File(nullptr, 7);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(exists("_007.ERR"));
    std::fputs("x\n", f);
    EXPECT_EQ(Design_Error_File(f, 7), f);
    EXPECT_EQ(Design_Error_Number(), 7);
    FILE* g = Design_Error_File(f, 12); // closes the first
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(exists("_012.ERR"));
    EXPECT_EQ(slurp("_007.ERR"), "x\n");
    std::fclose(g);
}

TEST_F(WorkFolder, TenListsWithTheirHeadsAndAnEleventhKeyClosesTheOpenOne) {
    for (int k = 0; k < 10; ++k) {
        std::string title = "Liste " + std::to_string(k);
        long head = Bem_List_Open(100 + k, k % 2 ? title.c_str() : nullptr);
        ASSERT_GT(head, 0) << k;
        std::fputs(" Zeile\n", Bem_List_File());
    }
    Bem_List_Close();
    for (int k = 0; k < 10; ++k) {
        std::string want = k % 2 ? "#SHOWTABLE\n 1 0 0\n Liste " + std::to_string(k) +
                                       "\n 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n"
                                 : "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n";
        EXPECT_EQ(slurp("bem" + std::to_string(k) + ".oli"), want) << k;
    }
    // Key 105 keeps its slot; opening it again gives the head's position.
    EXPECT_EQ(Bem_List_Open(105, nullptr), long(std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n").size()));
    std::fputs(" offen\n", Bem_List_File());
    char path[261];
    EXPECT_EQ(Bem_List_Path(200, 1, path), nullptr);
    // The eleventh key finds no slot: nothing opens, and the open list is finished, not lost.
    EXPECT_EQ(Bem_List_Open(200, "elf"), 0);
    EXPECT_EQ(Bem_List_File(), nullptr);
    EXPECT_EQ(slurp("bem5.oli"), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n offen\n#END_OF_TEXT\n");
    Bem_List_Remove_All();
    for (int k = 0; k < 10; ++k) EXPECT_FALSE(exists("bem" + std::to_string(k) + ".oli"));
    ASSERT_NE(Bem_List_Path(200, 1, path), nullptr);
    EXPECT_EQ(std::string(path), dir + "/bem0.oli");
    EXPECT_EQ(Bem_List_Path(300, 0, path), nullptr);
}

TEST(MemberRecord, ValuesOneAndFourFollowTheOldLimits) {
    struct Case {
        double v12, v6, v22, v20, one, four;
    } cases[] = {{0.3, 0.3, 0.5, 0.5, 2.1, 2.1}, {0.1, 0.3, 0.3, 0.1, 1.1, 0.1},
                 {0.3, 0.2, 0.0, 0.21, 0.1, 1.1}};
    for (const Case& c : cases) {
        double r[MEMBER_RECORD_SIZE] = {};
        r[0] = 42;
        r[12] = c.v12, r[6] = c.v6, r[22] = c.v22, r[20] = c.v20;
        Convert_Old_Member_Record(r, 1);
        EXPECT_EQ(r[0], 42);
        EXPECT_EQ(r[1], c.one);
        EXPECT_EQ(r[4], c.four);
    }
}

TEST(CornerStresses, RectangleTAndCircleByHand) {
    // 30 x 50 cm, N = -100 kN, My = 50 kNm: A = 0.15, Iy = 0.3 * 0.5^3 / 12 = 0.003125.
    // N/A = -0.6667, My z / Iy = 0.05 * 0.25 / 0.003125 = 4.0.
    const double rect[] = {30, 50};
    double s[4];
    ASSERT_EQ(Section_Corner_Stresses(-100, 50, 0, SECTION_RECTANGLE, rect, nullptr, &s[0], &s[1],
                                      &s[2], &s[3]),
              1);
    EXPECT_NEAR(s[0], 3.3333333, 1e-6);
    EXPECT_NEAR(s[1], 3.3333333, 1e-6);
    EXPECT_NEAR(s[2], -4.6666667, 1e-6);
    EXPECT_NEAR(s[3], -4.6666667, 1e-6);
    // Mz = 30 kNm: Iz = 0.5 * 0.3^3 / 12 = 0.001125, y = 0.15: 0.03 * 0.15 / 0.001125 = 4.0,
    // subtracted at y1 and added at y2.
    ASSERT_EQ(Section_Corner_Stresses(0, 0, 30, SECTION_RECTANGLE, rect, nullptr, &s[0], &s[1],
                                      &s[2], &s[3]),
              1);
    EXPECT_NEAR(s[0], -4.0, 1e-9);
    EXPECT_NEAR(s[1], 4.0, 1e-9);
    EXPECT_NEAR(s[2], 4.0, 1e-9);
    EXPECT_NEAR(s[3], -4.0, 1e-9);
    // T-beam b = 100, h = 60, bw = 30, hf = 20 cm: A = 0.2 + 0.12 = 0.32 m2; centroid from the
    // top (0.2 * 0.1 + 0.12 * 0.4) / 0.32 = 0.2125; Iy = 1 * 0.2^3/12 + 0.2 * 0.1125^2
    // + 0.3 * 0.4^3/12 + 0.12 * 0.1875^2 = 0.0114583.
    const double t[] = {100, 60, 30, 20};
    ASSERT_EQ(Section_Corner_Stresses(0, 100, 0, SECTION_T_BEAM, t, nullptr, &s[0], &s[1], &s[2],
                                      &s[3]),
              1);
    const double Iy = 0.2 * 0.2 * 0.2 / 12 + 0.2 * 0.1125 * 0.1125 + 0.3 * 0.064 / 12 +
                      0.12 * 0.1875 * 0.1875;
    EXPECT_NEAR(s[0], 0.1 * 0.2125 / Iy, 1e-9);
    EXPECT_NEAR(s[2], -0.1 * (0.6 - 0.2125) / Iy, 1e-9);
    // A double T with a bottom flange equal to its web is the T-beam.
    const double dt[] = {100, 60, 30, 20, 30, 10};
    double u[4];
    ASSERT_EQ(Section_Corner_Stresses(0, 100, 0, SECTION_DOUBLE_T, dt, nullptr, &u[0], &u[1],
                                      &u[2], &u[3]),
              1);
    EXPECT_NEAR(u[0], s[0], 1e-9);
    EXPECT_NEAR(u[2], s[2], 1e-9);
    // Circle D = 40 cm under N = 100 kN: 0.1 / (pi 0.04) everywhere.
    const double c[] = {40};
    ASSERT_EQ(Section_Corner_Stresses(100, 0, 0, SECTION_CIRCLE, c, nullptr, &s[0], &s[1], &s[2],
                                      &s[3]),
              1);
    EXPECT_NEAR(s[3], 0.1 / (M_PI * 0.04), 1e-9);
    // Small forces give zeros and 1; unknown kinds and empty sections give 0.
    s[0] = 9;
    EXPECT_EQ(Section_Corner_Stresses(0.0005, -0.0009, 0, 7, nullptr, nullptr, &s[0], &s[1],
                                      &s[2], &s[3]),
              1);
    EXPECT_EQ(s[0], 0.0);
    EXPECT_EQ(Section_Corner_Stresses(1, 0, 0, 7, rect, nullptr, &s[0], &s[1], &s[2], &s[3]), 0);
    const double flat[] = {30, 0};
    EXPECT_EQ(Section_Corner_Stresses(1, 0, 0, SECTION_RECTANGLE, flat, nullptr, &s[0], &s[1],
                                      &s[2], &s[3]),
              0);
    EXPECT_EQ(Section_Corner_Stresses(1, 0, 0, SECTION_POLYGON, nullptr, nullptr, &s[0], &s[1],
                                      &s[2], &s[3]),
              0);
}

TEST(CornerStresses, APolygonGivesTheSameAsItsRectangle) {
    Test_Section q;
    // The rectangle off the origin: the centroid is found, not assumed.
    q.polygon(q.line("C20/25"), test_rectangle(1.0, 2.0, 1.3, 2.5));
    const double rect[] = {30, 50};
    const double forces[][3] = {{-100, 50, 0}, {20, -10, 35}};
    for (const auto& f : forces) {
        double a[4], b[4];
        ASSERT_EQ(Section_Corner_Stresses(f[0], f[1], f[2], SECTION_RECTANGLE, rect, nullptr, &a[0],
                                          &a[1], &a[2], &a[3]),
                  1);
        ASSERT_EQ(Section_Corner_Stresses(f[0], f[1], f[2], SECTION_POLYGON, nullptr, q.q, &b[0],
                                          &b[1], &b[2], &b[3]),
                  1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    }
}

} // namespace
