// The mesh-density records: their defaults, the record lines of POINT_GEN, LINE_GEN and
// AREA_GEN written and read back, a record that does not scan, and the copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/modelling/kwmeshgen.h"

namespace {

std::string Printed(int (*write)(FILE*)) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(write(f), 1);
    std::rewind(f);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    return std::string(buffer, n);
}

FILE* Text(const char* text) {
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

TEST(MeshDensity, RecordsHaveTheirDefaultsAndWriteTheirLines) {
    Point_Generation* p = New_Point_Generation();
    Line_Generation* l = New_Line_Generation();
    Area_Generation* a = New_Area_Generation();
    ASSERT_TRUE(p && l && a);
    EXPECT_EQ(p->fix_point + p->fix_star, 0);
    EXPECT_EQ(p->r_inner, 0.4);
    EXPECT_EQ(p->r_outer, 0.8);
    EXPECT_EQ(l->edge_length, 0.8);
    EXPECT_EQ(a->factor, 1.0);
    EXPECT_EQ(a->second, 0.0);
    static Point_Generation* sp;
    static Line_Generation* sl;
    static Area_Generation* sa;
    sp = p, sl = l, sa = a;
    p->fix_point = 1, l->refine = 1, a->second = 45;
    EXPECT_EQ(Printed([](FILE* f) { return Write_Point_Generation(sp, 3, f); }),
              "3 1 0 0.400000 0.800000\n");
    EXPECT_EQ(Printed([](FILE* f) { return Write_Line_Generation(sl, 4, f); }), "4 0 1 0.800000\n");
    EXPECT_EQ(Printed([](FILE* f) { return Write_Area_Generation(sa, 5, f); }),
              "5 1.000000 45.000000\n");
    EXPECT_EQ(Printed([](FILE* f) { return Write_Point_Generation(nullptr, 3, f); }), "");
    Line_Generation copy;
    EXPECT_EQ(Copy_Generation_Data(l, &copy), &copy);
    EXPECT_EQ(copy.refine, 1);
    EXPECT_EQ(Copy_Generation_Data(l, nullptr), l);
    Free_Point_Generation(p);
    Free_Line_Generation(l);
    Free_Area_Generation(a);
}

TEST(MeshDensity, AWholeRecordReadsAndAShortOneGivesNone) {
    int n = 0;
    FILE* f = Text("7 1 1 0.25 1.5\n");
    Point_Generation* p = Read_Point_Generation(&n, f);
    std::fclose(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(p->fix_star, 1);
    EXPECT_EQ(p->r_outer, 1.5);
    Free_Point_Generation(p);
    f = Text("8 0 1 0.5\n9 1 0.75\n");
    Line_Generation* l = Read_Line_Generation(&n, f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(l->edge_length, 0.5);
    Free_Line_Generation(l);
    Area_Generation* a = Read_Area_Generation(&n, f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(a->second, 0.75);
    Free_Area_Generation(a);
    std::fclose(f);
    for (const char* text : {"7 1 1 0.25\n", "7 1\n", ""}) {
        f = Text(text);
        EXPECT_EQ(Read_Point_Generation(&n, f), nullptr) << text;
        std::fclose(f);
    }
}

} // namespace
