// Digit fields and the index check against the end of the work array.
#include <gtest/gtest.h>

#include <vector>

#include "helpers.h"
#include "i0060.h"
#include "netcom.h"
#include "numlib.h"

TEST(Digits, FieldsOfFixedWidth) {
    struct {
        int32_t value, width;
        const char* want;
    } cases[] = {{7, 3, "007"},        {7, -3, "  7"}, {0, -3, "  0"},
                 {123456, 5, "*3456"}, {-4, 2, "0*"},  {42, 0, "##"}};
    for (auto c : cases) {
        char field[6] = "#####";
        INT_TO_DIGITS(&c.value, field, &c.width, 5);
        EXPECT_EQ(std::string(field, std::string(c.want).size()), c.want)
            << c.value << " " << c.width;
    }
}

TEST(IndexCheck, EndAtTheLastWordPasses) {
    std::vector<int32_t> s(100);
    Uv_Reset_State();
    Uv_Memory_Over(s.data(), 100);
    int32_t i = 91, n = 9, kind = 4;
    EXPECT_EQ(J0050(&i, &n, &kind), 100);
    int32_t kind2 = 1;
    int32_t n2 = 8;
    EXPECT_EQ(J0050(&i, &n2, &kind2), 100);
}

TEST(IndexCheckDeath, OneWordFurtherStops) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            std::vector<int32_t> s(100);
            Uv_Reset_State();
            Uv_Memory_Over(s.data(), 100);
            int32_t i = 91;
            int32_t n = 10;
            int32_t kind = 4;
            J0050(&i, &n, &kind);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(Text, PutTextIntoALine) {
    char line[10] = "abcdefghi";
    int32_t col = 3, len = 2, zero = 0;
    PUT_TEXT("XYZ", line, &col, &len, 3, 9);
    EXPECT_EQ(std::string(line), "abXYefghi");
    PUT_TEXT("XYZ", line, &col, &zero, 3, 9);
    EXPECT_EQ(std::string(line), "abXYefghi");
}
