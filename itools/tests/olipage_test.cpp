#include "olipage.h"
#include "olitext.h"
#include "olitrace.h"
#include "plotstate.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "oli_capture.h"

namespace {

// Headings of the levels 1, 2, 2, 1, 2 and one text line with trimmed numbers and the raised
// 2 and 3.
void Write_Headings(FILE* f) {
    Oli_Headings_Init(3, 1, 0);
    Oli_Heading(f, 1, "Eingabe");
    Oli_Heading(f, 2, "Material");
    Oli_Heading(f, 2, "Lasten");
    Oli_Heading(f, 1, "Ergebnisse");
    Oli_Heading(f, 2, "Bewehrung %d", 3);
    Oli_Set_Number_Trimming(1);
    Oli_Text_Line(f, "A = 12.50 cm\xFD, W = 3.000 cm\xFA, Nr. 4.");
    Oli_Set_Number_Trimming(0);
}

class OliPage : public ::testing::Test {
  protected:
    void SetUp() override {
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
        Oli_Reset_Positions();
        Oli_Set_Page_Width(17);
        Oli_Layout().left_margin = 0;
        Oli_Layout().right_margin = 0;
        Oli_Set_Bookmark_Depth(2);
        Oli_Set_Bookmark_Max(3);
    }
    void TearDown() override { Set_Oli_Version(0); }
};

TEST_F(OliPage, HeadingsAndTextLineInBothFormsMatchTheGoldenLists) {
    struct Case {
        int version;
        const char* golden;
        };
    const Case cases[] = {
        {0, "headings_old.oli"},
        {335, "headings_new.oli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Set_Oli_Version(c.version);
        std::string title_before = Oli_Get_Title();
        Capture cap;
        Write_Headings(cap.f);
        std::string text = cap.Text();
        EXPECT_EQ(text, Read_All(Data_Path(c.golden)));
        // The newer form keeps the number of the last heading as the title, the older form not.
        EXPECT_EQ(Oli_Get_Title(), c.version > 334 ? std::string("2.1.") : title_before);
        // The list printer reads the list without a problem.
        Expect_Renders(text, c.golden);
    }
}

TEST_F(OliPage, BookmarksFollowDepthAndMaximum) {
    Set_Oli_Version(335);
    struct Case {
        int depth, max, level;
        int kind16; // 1: a level is opened
        int entry;  // 1: the heading writer sets a bookmark at all
    };
    const Case cases[] = {
        {2, 3, 1, 1, 1}, {2, 3, 2, 0, 1}, // 2 > min(3, 1): no level of its own
        {3, 3, 2, 1, 1}, {3, 1, 2, 0, 1}, {1, 3, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " " << c.max << " " << c.level);
        Oli_Headings_Init(3, 1, 0);
        Oli_Set_Bookmark_Depth(c.depth);
        Oli_Set_Bookmark_Max(c.max);
        Capture cap;
        Oli_Heading(cap.f, c.level, "T");
        std::string t = cap.Text();
        EXPECT_EQ(t.find("#SETBOOKMARK\n16\n") != std::string::npos, c.kind16 == 1);
        EXPECT_EQ(t.find("#SETBOOKMARK") != std::string::npos, c.entry == 1);
    }
    // Closing: a second level-1 heading closes the level of the first.
    Oli_Headings_Init(3, 1, 0);
    Oli_Set_Bookmark_Depth(3);
    Capture cap;
    Oli_Heading(cap.f, 1, "A");
    Oli_Heading(cap.f, 2, "B");
    Oli_Heading(cap.f, 1, "C");
    std::string t = cap.Text();
    size_t c_at = t.find("@2. C");
    ASSERT_NE(c_at, std::string::npos);
    std::string before = t.substr(0, c_at);
    int closes = 0;
    for (size_t p = 0; (p = before.find("#SETBOOKMARK\n17\n", p)) != std::string::npos; ++p) ++closes;
    EXPECT_EQ(closes, 2); // last level 2, new level 1: 2 - 1 + 1
}

TEST_F(OliPage, HeadingLevelZeroAndSilentHeading) {
    Set_Oli_Version(335);
    Oli_Headings_Init(3, 1, 0);
    Capture cap;
    Oli_Heading(cap.f, 0, "Hinweis");
    Oli_Heading_Silent(cap.f, 1, "Still");
    std::string t = cap.Text();
    EXPECT_NE(t.find("#SETYPOS\n256 0.114\n"), std::string::npos);
    EXPECT_NE(t.find(" \xCEHHinweis\xCEr\n"), std::string::npos);
    EXPECT_EQ(t.find("Still\n#END"), std::string::npos); // no text, but numbered and bookmarked
    EXPECT_NE(t.find("@1. Still"), std::string::npos);
    EXPECT_EQ(Get_Heading_Counter(1), 1);
}

TEST_F(OliPage, TextLineForms) {
    struct Case {
        int version, trimming;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {0, 1, "x = 12.50 m, y = 3.000, z = 0.05, 1.", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x = 12.5 m, y = 3, z = 0.05, 1.\n#END_OF_TEXT\n\n#SETYPOS\n256 -0.601133\n"},
        {0, 0, "12.50", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 12.50\n#END_OF_TEXT\n\n#SETYPOS\n256 -0.601133\n"},
        {0, 0, "\xCE_nicht\xCEr", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_nicht\xCEr\n \n#END_OF_TEXT\n\n#SETYPOS\n256 -0.38\n\n#SETYPOS\n256 -0.601133\n"},
        {335, 0, "m\xFD", "\n#SHOWPARA\n0x0\n7\n-1\n m\xCE/2\xCEr\n#END_OF_TEXT\n0x0\n-1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Set_Oli_Version(c.version);
        Oli_Set_Number_Trimming(c.trimming);
        Capture cap;
        Oli_Text_Line(cap.f, "%s", c.text);
        EXPECT_EQ(cap.Text(), c.expected);
    }
    Oli_Set_Number_Trimming(0);
}

TEST_F(OliPage, CharsPerLineAndRelationSigns) {
    Oli_Layout().left_margin = 1.7f;
    EXPECT_EQ(Chars_Per_Line(4), 86);
    EXPECT_EQ(Chars_Per_Line(99), 86);
    Oli_Layout().left_margin = 0;
    EXPECT_EQ(Chars_Per_Line(2), 165);
    struct Case {
        double a, b;
        int decimals;
        double tol;
        int sign;
    };
    const Case cases[] = {
        {1.004, 1.0, 2, 0.01, '='}, {0.99, 1.0, 2, 0.02, -9}, {0.9, 1.0, 2, 0.02, '<'},
        {1.01, 1.0, 2, 0.02, '>'},  {1.0, 0.99, 2, 0.02, '>'},
    };
    for (const Case& c : cases) EXPECT_EQ(Compare_Rounded_Tol(c.a, c.b, c.decimals, c.tol), c.sign) << c.a;
    EXPECT_EQ(Compare_Rounded(0.99, 1.0, 2), '<');
    EXPECT_STREQ(Format_Comparison(0.99, 1.0, 2, 0.02, 1, "eta", "m"),
                 "0.99 m \xF7 1.00 m  \x88 eta = 0.99 m");
    EXPECT_STREQ(Format_Comparison(1.2, 1.0, 1, 0, 2, "x", nullptr), "1.2 > 1.0  \x88 x = 1.2");
    EXPECT_STREQ(Format_Comparison(1.2, 1.0, 1, 0, 3, "x", nullptr), "1.2 > 1.0");
}

TEST_F(OliPage, TheEleventhStoredPositionFails) {
    Capture cap;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Oli_Store_Position(cap.f), i);
    EXPECT_EQ(Oli_Store_Position(cap.f), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    EXPECT_EQ(Oli_Store_Position(nullptr), -1);
    Oli_Restore_Position(cap.f, 4);
    EXPECT_EQ(Oli_Store_Position(cap.f), 4);
    Oli_Return_To_Position(cap.f, 4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Oli_Store_Position(cap.f), -1); // 4 stays in use
    testing::internal::GetCapturedStdout();
    EXPECT_NE(cap.Text().find("#RESTOREYPOS"), std::string::npos);
}

TEST_F(OliPage, ReplacementReopensOpenMarkup) {
    struct Case {
        const char* in;
        const char* expected;
    };
    const Case cases[] = {
        {"\xCE" "ba\xFD" "b\xCEr", "\xCE" "ba\xCE/2\xCEr\xCE" "bb\xCEr"},
        {"\xCE" "ba\xCEr\xFD", "\xCE" "ba\xCEr\xCE/2\xCEr"},
        {"\xCE\\x\xCE" "b\xFDz", "\xCE\\x\xCE" "b\xCE/2\xCEr\xCE\\\xCE" "bz"},
    };
    for (const Case& c : cases) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", c.in);
        Replace_Keeping_Markup(buf, "\xFD", "\xCE/2\xCEr", sizeof buf);
        EXPECT_STREQ(buf, c.expected);
    }
    char small[6] = "a\xFD";
    Replace_Keeping_Markup(small, "\xFD", "\xCE/2\xCEr", sizeof small);
    EXPECT_STREQ(small, "a\xCE/2\xCE");
}

TEST_F(OliPage, MovesAndMargins) {
    Capture cap;
    Oli_Skip_Lines(cap.f, 2);
    Oli_Reserve_Small_Lines(cap.f, 10);
    Oli_Set_Left_Margin(cap.f, 1.5);
    Oli_Set_YPos_Mode4(cap.f);
    EXPECT_DOUBLE_EQ(Oli_Get_Left_Margin(), 1.5);
    EXPECT_EQ(cap.Text(), "\n#SETYPOS\n256 0.76\n\n#RESERVESPACE\n2.86\n\n#SETMARGINS\n257 1.5 0\n\n#SETYPOS\n1024 0\n");
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    Oli_Skip_Lines(nullptr, 1); // nothing without a stream
}

} // namespace
