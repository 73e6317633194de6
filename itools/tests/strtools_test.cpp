#include "strtools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(StrTools, NumberLists) {
    struct Case {
        std::vector<int> numbers;
        const char* text;
    };
    const Case cases[] = {
        {{1, 2, 3, 5, 7}, "1 bis 3, 5 und 7"}, {{1, 2}, "1 und 2"},     {{1, 2, 3}, "1 bis 2 und 3"},
        {{4}, "4"},                            {{2, 9}, "2 und 9"},     {{3, 4, 6}, "3 bis 4 und 6"},
        {{3, 4, 5, 6}, "3 bis 5 und 6"},       {{-1, 0, 1, 8}, "-1 bis 1 und 8"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Number_List_Text(static_cast<int>(c.numbers.size()), c.numbers.data()), c.text);
    EXPECT_STREQ(Number_List_Text(0, nullptr), "");
}

TEST(StrTools, NumberWords) {
    struct Case {
        unsigned n;
        const char* text;
    };
    const Case cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {21, "Einundzwanzig"},
        {35, "F\x81nfunddreissig"},
        {102, "Einhundertzwei"},
        {1001, "Eintausendeins"},
        {1000001, "Einemillioneins"},
        {2000000, "Zweimillionen"},
        {4294967286u, "Zahl zu gross"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertf\x81nfundachtzig"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Number_Text(c.n), c.text) << c.n;
    EXPECT_STREQ(Number_Word(10), "10");
    EXPECT_STREQ(Number_Word(-1), "-1");
    EXPECT_STREQ(Number_Word(0), "keiner");
    EXPECT_STREQ(Number_Word_Small(0, 0), "-Fehler-");
    EXPECT_STREQ(Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Number_Words_Thousands(0), "");
}

TEST(StrTools, CopiesAndTrims) {
    char d[8];
    EXPECT_STREQ(Copy_String_N(d, "abcdefghij", 8), "abcdefg");
    Copy_String_N(d, "x", 1);
    EXPECT_EQ(d[0], '\0');
    char p[9];
    EXPECT_STREQ(Pad_String_N(p, "abcde", 8), "abcde   ");
    EXPECT_STREQ(Pad_String_N(p, "abcdefghijk", 8), "abcdefgh");
    char t[] = "ab \n";
    EXPECT_EQ(Trim_Trailing_Blanks(t), 1);
    EXPECT_EQ(std::string(t, 4), std::string("ab\0\n", 4));
    char blank[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blank), -1);
}

TEST(StrTools, VersionTexts) {
    int a, b;
    char s[4];
    // number, separator, number, separator, suffix of which three characters are kept
    Parse_Version_Text("UVALNW3D Version 3.2021-abcd", &a, &b, s);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2021);
    EXPECT_EQ(std::string(s, 4), std::string("abc\0", 4));
    Parse_Version_Text("UVALNW3D Version 3.2021a", &a, &b, s); // the a is the separator
    EXPECT_EQ(b, 2021);
    EXPECT_EQ(std::string(s, 3), "???");
    Parse_Version_Text("ab", &a, &b, s);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(std::string(s, 3), "???");
    EXPECT_EQ(Compare_Version_Texts("X 3.2021a", "X 9.2020a"), 1);
    EXPECT_EQ(Compare_Version_Texts("X 3.2021a", "X 4.2021a"), -1);
    EXPECT_LT(Compare_Version_Texts("X 3.2021.a", "X 3.2021.b"), 0);
}

TEST(StrTools, SiblingTestIsCachedFromTheFirstCall) {
    unsetenv("EXEC");
    EXPECT_EQ(IsSiblingInstalled(), 0);
    setenv("EXEC", "/", 1);
    EXPECT_EQ(IsSiblingInstalled(), 0);
    unsetenv("EXEC");
}

} // namespace
