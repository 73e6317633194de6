/*
 * Checks the version line, the installed version number and the hint box against captured list
 * output. The fixture brings the page and hint state shared by the tests into a known condition,
 * and each version test writes its VERSION files into an ExecTree of its own. The printed texts
 * are looked up first, then the whole capture is passed to the rendering check.
 */
#include "vemoextr/outlist/oliextra.h"

#include "vemoextr/dialog/hints.h"
#include "olilines.h"
#include "olipage.h"
#include "olitext.h"
#include "plotstate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/tests/oli_capture.h"
#include "vemoextr/annex/tests/nadtree.h"

namespace {

class OliExtra : public ::testing::Test {
  protected:
    void SetUp() override {
        // The writer is ended before it is begun anew, so a test does not depend on what ran
        // before it. Page width 17 and margin 0.5 enter the margin expected below.
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
        Oli_Reset_Positions();
        Oli_Set_Page_Width(17);
        Oli_Layout().left_margin = 0.5;
        Set_Oli_Version(0);
    }
    void TearDown() override {
        Oli_Layout().left_margin = 0;
        // The hint collector outlives a single test: a category or mode left over would change
        // what the next test collects.
        for (int c = 0; c < HINT_CATEGORIES; ++c) Close_Hint_Category(c);
        Enable_Hints();
        Set_Hint_Mode(0);
    }
};

// Left margin + text width + 1 cm - 0.13333 cm per character, restored after the line.
TEST_F(OliExtra, VersionLine) {
    nadtest::ExecTree t;
    t.write("Plat", "VERSION", "Platte 3.2021a\n");
    struct Case {
        const char* folder;
        const char* text;
    } cases[] = {{"Plat", "Platte 3.2021a"}, {"kwint", "KWINT Version: ???"}};
    for (const Case& c : cases) {
        Capture f;
        Oli_Version_Line(f.f, c.folder);
        std::string out = f.Text();
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
        char margin[64];
        // The 14 characters of "Platte 3.2021a" give 18.5 - 1.86662 = 16.63338, printed as
        // 16.6334; the 18 characters of the fallback text give 16.1001.
        std::snprintf(margin, sizeof margin, "%.6g",
                      double(float(0.5 + 17 + 1 - 0.13333 * double(std::strlen(c.text)))));
        EXPECT_NE(out.find(margin), std::string::npos) << margin << "\n" << out;
        EXPECT_EQ(Oli_Get_Left_Margin(), 0.5);
        Expect_Renders(out, c.folder);
    }
}

TEST_F(OliExtra, InstalledVersionNumber) {
    nadtest::ExecTree t;
    t.write("Plat", "VERSION", "Platte 3.2021a\n");
    t.write("Kurz", "VERSION", "ab\n");
    t.write("Wort", "VERSION", "3.2022a\n");
    EXPECT_EQ(Installed_Version_Number("Plat"), 2021);
    EXPECT_EQ(Installed_Version_Number("Fehlt"), 2021); // the last one read
    // A file that can be read but holds no usable number still counts as read, so 0 replaces the
    // 2021 kept before.
    EXPECT_EQ(Installed_Version_Number("Kurz"), 0);
    EXPECT_EQ(Installed_Version_Number("Wort"), 0); // no blank before the last word
    t.write("Plat", "VERSION", "Platte 3.2021a\nneu <7b\n");
    EXPECT_EQ(Installed_Version_Number("Plat"), 2027);
}

TEST_F(OliExtra, HintsAsAFramedMessageBox) {
    int c = Open_Hint_Category();
    ASSERT_GE(c, 0);
    Set_Hint_Mode(2);
    Collect_Hint("Erster Hinweis");
    EXPECT_STREQ(Hint_Category_Text(c, 0), "Erster Hinweis\n");
    Collect_Hint("Zweiter");
    Capture f;
    Hints_To_Oli_Message_Box(f.f);
    std::string out = f.Text();
    EXPECT_NE(out.find("\xCE" "bErster Hinweis"), std::string::npos) << out;
    EXPECT_STREQ(Message_Text(4, 0), "\xCE" "bErster Hinweis"); // without its line end
    EXPECT_NE(out.find("\xCE" "bZweiter"), std::string::npos);
    // (2 + 0.8) × 0.38 cm high, 0.18 cm for each character of the longest entry
    EXPECT_NE(out.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(out.find(" 1  0.000000 0.000000 0.000000 1.064000\n"), std::string::npos) << out;
    EXPECT_EQ(Message_Slot_Size(4), 2);
    Expect_Renders(out, "hint box");

    Disable_Hints();
    Capture none;
    Hints_To_Oli_Message_Box(none.f);
    EXPECT_EQ(none.Text(), "");
    Enable_Hints();
    Close_Hint_Category(c);
    // With its category closed there is nothing to print, even though hints are enabled again; the
    // capture is still empty after both calls.
    Hints_To_Oli_Message_Box(none.f);
    EXPECT_EQ(none.Text(), "");
}

} // namespace
