// The design-code names of the input module: every id in its four forms (long and short, each
// with and without the edition) under both NAD mode words, as the table of the input module
// gives them, against the designation service it uses; the ids without a name give the empty
// text in every form.
#include <gtest/gtest.h>

#include <string>

#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadmode.h"

namespace {

// One expected row per id. The test joins these pieces into four names, so each edition text
// carries its own leading blank or comma and the base carries no trailing one.
struct Name_Row {
    int id;
    const char* base;       // the long form, or the EN base ending inside the parenthesis
    const char* short_name;
    const char* long_edition;  // mode 1 (the same under mode 0 unless given below)
    const char* short_edition;
    // Null means mode 0 uses the mode 1 text; the long and the short edition fall back separately.
    const char* long_edition_0;
    const char* short_edition_0;
    bool en; // the long form closes the parenthesis after the edition
};

// Ids missing between 0 and 34 are the ones the second test expects to be empty, so a new row here
// means taking its id out of that list. Umlauts are single-byte hex escapes; a literal is split
// after \x81 where the next letter is a hex digit (c, d), because the escape would otherwise
// swallow it.
const Name_Row Rows[] = {
    {0, "DIN 1045", "DIN 1045", " (7.88)", " (7.88)", nullptr, nullptr, false},
    {1, "DIN 1045-1", "DIN 1045-1", " (7.01) mit Ber.2 (6.05)", " (7.01)", " (8.08)", " (8.08)",
     false},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", " (3.03)", " (3.03)", " (3.09)", " (3.09)", false},
    {3, "\x99NORM B 4700", "\x99N B 4700", " (6.01)", " (6.01)", nullptr, nullptr, false},
    {4, "EN 1992-1-1 (EC 2, Hochbau", "EC 2", ", 1.11", " (1.11)", nullptr, nullptr, true},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", " (3.03)", " (3.03)", " (3.09)", " (3.09)", false},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", " (3.03)", " (3.03)", " (3.09)", " (3.09)", false},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", " (3.03)", " (3.03)", " (3.09)", " (3.09)", false},
    {8, "DIN 1055-100", "DIN 1055-100", " (3.01)", " (3.01)", nullptr, nullptr, false},
    {9, "DIN 1053-100", "DIN 1053-100", " (9.07)", " (9.07)", nullptr, nullptr, false},
    {10, "EN 1992-1-2 (EC 2, Brandfall", "EC 2-1-2", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {11, "EN 1990 (EC 0", "EC 0", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {12, "EN 1993-1-1 (EC 3, Hochbau", "EC 3-1-1", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {13, "EN 1993-1-8 (EC 3, Anschl\x81sse", "EC 3-1-8", ", 12.10", " (12.10)", nullptr, nullptr,
     true},
    {16, "DIN 18800", "DIN 18800", " (11.08)", " (11.08)", nullptr, nullptr, false},
    {21, "EN 1992-2 (EC 2, Betonbr\x81" "cken", "EC 2-2", ", 12.10", " (12.10)", nullptr, nullptr,
     true},
    {22, "EN 1996-1-1 (EC 6", "EC 6", ", 2.13", " (2.13)", nullptr, nullptr, true},
    {23, "EN 1991 (EC 1", "EC 1", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen", "EC 3-1-5", ", 10.19", " (10.19)", nullptr, nullptr,
     true},
    {25, "DIN 18800", "DIN 18800", " (11.08)", " (11.08)", nullptr, nullptr, false},
    {26, "EN 1993-1-9 (EC 3, Erm\x81" "dung", "EC 3-1-9", ", 12.10", " (12.10)", nullptr, nullptr,
     true},
    {27, "EN 1993-6 (EC 3, Kranbahnen", "EC 3-6", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {29, "EN 1999-1-1 (EC 9", "EC 9-1-1", ", 3.14", " (3.14)", nullptr, nullptr, true},
    {31, "EN 1993-1-2 (EC 3, Brandfall", "EC 3-1-2", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {32, "EN 1991-1-2 (EC 1, Brandfall", "EC 1-1-2", ", 12.10", " (12.10)", nullptr, nullptr, true},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden", "prEC 3-1-14", ", 9.23", " (9.23)", nullptr, nullptr,
     true},
    {34, "EN 1992-4 (EC 2, Verankerungen", "EC 2-4", ", 4.19", " (4.19)", nullptr, nullptr, true},
};

// The mode word and both flags outlive a single test, so the fixture saves them before each test
// and puts them back afterwards; otherwise later tests in the same program would depend on the
// order of execution.
class DesignCodeNames : public ::testing::Test {
  protected:
    int mode = 1, fire = 0, steel = 0;
    void SetUp() override {
        // Reading comes before the two setters below, or the zeros would be saved as the earlier
        // state.
        mode = Get_NAD_Mode(), fire = Get_ENV_Fire_Flag(), steel = Get_EC3_2025_Flag();
        // The expected table holds for both flags at 0. The mode word is left to the tests, which
        // set it themselves.
        Set_ENV_Fire_Flag(0);
        Set_EC3_2025_Flag(0);
    }
    void TearDown() override {
        Set_NAD_Mode(mode);
        Set_ENV_Fire_Flag(fire);
        Set_EC3_2025_Flag(steel);
    }
};

TEST_F(DesignCodeNames, EveryIdInEveryForm) {
    for (int m : {1, 0}) {
        Set_NAD_Mode(m);
        for (const Name_Row& r : Rows) {
            // Names the row and mode in a failure message, since the same four checks run for
            // every row.
            SCOPED_TRACE("id " + std::to_string(r.id) + " mode " + std::to_string(m));
            // Id 1 gives " (7.01) mit Ber.2 (6.05)" in mode 1 and " (8.08)" in mode 0; id 0 has no
            // mode 0 text and keeps " (7.88)" in both.
            const char* le = m == 0 && r.long_edition_0 ? r.long_edition_0 : r.long_edition;
            const char* se = m == 0 && r.short_edition_0 ? r.short_edition_0 : r.short_edition;
            const std::string close = r.en ? ")" : "";
            EXPECT_EQ(Get_Design_Code_Name(r.id, 0, 0), std::string(r.base) + close);
            // For id 4 this builds "EN 1992-1-1 (EC 2, Hochbau" + ", 1.11" + ")"; without the
            // edition the parenthesis closes directly after "Hochbau".
            EXPECT_EQ(Get_Design_Code_Name(r.id, 1, 0), std::string(r.base) + le + close);
            EXPECT_EQ(Get_Design_Code_Name(r.id, 0, 1), std::string(r.short_name));
            // Short forms bring their own complete parenthesis, as in "EC 2 (1.11)", so nothing is
            // closed here even for EN rows.
            EXPECT_EQ(Get_Design_Code_Name(r.id, 1, 1), std::string(r.short_name) + se);
        }
    }
}

TEST_F(DesignCodeNames, IdsWithoutANameAreEmpty) {
    for (int m : {1, 0}) {
        Set_NAD_Mode(m);
        // The gaps of the table, then 35, 36 and 99 beyond its last id.
        for (int id : {14, 15, 17, 18, 19, 20, 28, 30, 35, 36, 99})
            for (int with : {0, 1})
                for (int brief : {0, 1})
                    EXPECT_STREQ(Get_Design_Code_Name(id, with, brief), "")
                        << id << " " << with << brief << " mode " << m;
    }
}

} // namespace
