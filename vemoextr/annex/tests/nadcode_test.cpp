/*
 * Pins the design-code names and the lists of cited standards, which depend on the id and on
 * global switches for mode, 2025 edition and ENV fire design. The tests put the switches back
 * after use, because the table of citation counts holds for mode 1 with the other two off.
 */
#include "vemoextr/annex/nadcode.h"

#include "vemoextr/annex/nadmode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(NadCode, Designations) {
    // For id 1, mode 1 gives the date 7.01 and mode 0 gives 8.08. The 2025 edition moves id 12
    // from 12.10 to 04.25, which shows only when dated is 1. Ids without a name, such as 14 or -1,
    // give an empty text, not null.
    struct Case {
        int id, dated, short_form, mode, edition_2025;
        const char* text;
    } cases[] = {
        {12, 1, 0, 1, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
        {12, 1, 0, 1, 1, "EN 1993-1-1 (EC 3, Hochbau, 04.25)"},
        {12, 0, 0, 1, 1, "EN 1993-1-1 (EC 3, Hochbau)"},
        {12, 1, 1, 1, 1, "EC 3-1-1 (04.25)"},
        {13, 1, 0, 1, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)"},
        {13, 0, 1, 1, 0, "EC 3-1-8"},
        {1, 1, 0, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, 1, 0, "DIN 1045-1 (7.01)"},
        {1, 1, 0, 0, 0, "DIN 1045-1 (8.08)"},
        {1, 0, 1, 0, 0, "DIN 1045-1"},
        {2, 1, 0, 1, 0, "DIN-Fachbericht 102 (3.03)"},
        {2, 1, 1, 0, 0, "DIN-Fb 102 (3.09)"},
        {7, 0, 1, 0, 0, "DIN-Fb 104"},
        {3, 1, 1, 0, 0, "\x99N B 4700 (6.01)"},
        {4, 1, 0, 0, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {4, 1, 1, 0, 0, "EC 2 (1.11)"},
        {0, 1, 1, 0, 0, "DIN 1045 (7.88)"},
        {22, 0, 0, 0, 0, "EN 1996-1-1 (EC 6)"},
        {29, 0, 0, 0, 0, "EN 1999-1-1 (EC 9)"},
        {24, 1, 1, 0, 0, "EC 3-1-5 (10.19)"},
        {31, 0, 0, 0, 0, "EN 1993-1-2 (EC 3, Brandfall)"},
        {34, 1, 0, 0, 0, "EN 1992-4 (EC 2, Verankerungen, 4.19)"},
        {14, 1, 0, 0, 0, ""},
        {28, 0, 0, 0, 0, ""},
        {35, 1, 0, 0, 0, ""},
        {-1, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Set_NAD_Mode(c.mode);
        Set_EC3_2025_Flag(c.edition_2025);
        EXPECT_STREQ(Get_Design_Code_Name(c.id, c.dated, c.short_form), c.text) << c.id;
    }
    Set_NAD_Mode(1);
    Set_EC3_2025_Flag(0);
    // One buffer for all.
    const char* first = Get_Design_Code_Name(11, 0, 0);
    // The pointer fetched for id 11 now reads the text of id 23, so a caller who needs two names
    // at once must copy the first.
    Get_Design_Code_Name(23, 0, 0);
    EXPECT_STREQ(first, "EN 1991 (EC 1)");
}

TEST(NadCode, CitationCounts) {
    const char* lines[10];
    // id, lines for other sets, for "Deutschland" (mode 1, switches off)
    const int counts[36][2] = {{3, 3}, {4, 4}, {1, 1}, {2, 2}, {3, 4}, {1, 1}, {0, 0}, {0, 0},
                               {2, 2}, {2, 2}, {3, 4}, {2, 3}, {4, 5}, {3, 4}, {1, 1}, {1, 1},
                               {4, 4}, {2, 2}, {2, 2}, {3, 6}, {3, 4}, {3, 4}, {3, 4}, {2, 3},
                               {2, 3}, {1, 1}, {2, 3}, {2, 3}, {3, 4}, {3, 5}, {2, 2}, {2, 3},
                               {2, 3}, {3, 3}, {3, 4}, {3, 3}};
    // The row index is the id. The second column is never smaller than the first: id 12 cites 4
    // lines, and 5 for "Deutschland". Ids 6 and 7 cite none.
    for (int id = 0; id < 36; id++) {
        EXPECT_EQ(Get_Cited_Standards_Of_Set(id, "EC-Standardparameter", lines), counts[id][0]) << id;
        int n = Get_Cited_Standards_Of_Set(id, "Deutschland", lines);
        EXPECT_EQ(n, counts[id][1]) << id;
        for (int k = 0; k < n; k++) {
            EXPECT_GT(std::strlen(lines[k]), 0u) << id << " " << k;
            EXPECT_LT(std::strlen(lines[k]), 110u) << id << " " << k;
        }
        // The first line starts in column 1.
        if (n) {
            // Continuation lines begin with two blanks, so a blank here would mean that the list
            // starts in the middle of an entry.
            EXPECT_NE(lines[0][0], ' ') << id;
        }
    }
    // The first id behind the table gives one empty line, unlike ids 6 and 7, which give no line.
    EXPECT_EQ(Get_Cited_Standards_Of_Set(36, "Deutschland", lines), 1);
    EXPECT_STREQ(lines[0], "");

    Set_NAD_Mode(0);
    // Under mode 1, id 1 has 4 lines for both set names; mode 0 without a set name gives 3.
    EXPECT_EQ(Get_Cited_Standards_Of_Set(1, nullptr, lines), 3);
    Set_NAD_Mode(1);
    Set_EC3_2025_Flag(1);
    // The 2025 edition shortens this list from 5 lines to 4.
    EXPECT_EQ(Get_Cited_Standards_Of_Set(12, "Deutschland", lines), 4);
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
    Set_EC3_2025_Flag(0);
    // ASSERT, because with a smaller count the pointers read next could be left over from an
    // earlier call.
    ASSERT_EQ(Get_Cited_Standards_Of_Set(12, "Deutschland", lines), 5);
    EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Erg\x84nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
    EXPECT_STREQ(lines[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");
    ASSERT_EQ(Get_Cited_Standards_Of_Set(4, "Deutschland", lines), 4);
    EXPECT_STREQ(lines[0], "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- "
                           "und Spannbetonbauteilen -");
    EXPECT_STREQ(lines[1], "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\x81r den Hochbau;");
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011");
    EXPECT_STREQ(lines[3], "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013");
    Set_ENV_Fire_Flag(1);
    ASSERT_EQ(Get_Cited_Standards_Of_Set(10, "Deutschland", lines), 4);
    // The count is 4 with the fire flag off as well, so the text has to show that the switch
    // worked.
    EXPECT_STREQ(lines[3],
                 "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
    Set_ENV_Fire_Flag(0);
}

} // namespace
