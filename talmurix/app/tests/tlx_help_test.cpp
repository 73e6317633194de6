// The viewer's help pages: the display set-up names TALMURIX.HLP; every help key that the
// viewer's sources hand to the help viewer or a sheet's help button opens its page, the menu's
// help the overview with the ways to a contour, a table, a line graphic and a print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tlx_settings.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"

namespace {

const std::filesystem::path Sources = std::filesystem::canonical(SUITE_TEST_DATA "/../..");

std::string Text_Of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every help key in the viewer's own sources (tests aside): the topics of Helpview and of the
// sheets' help buttons, the viewer's keys "TLX..." wherever they stand (window help keys), and
// the comment sheet of the dialog library that the print sheet opens.
std::set<std::string> Help_Keys_Of_The_Sources() {
    std::set<std::string> keys{"USER_COMMENT"};
    const std::regex call(R"(\b(?:Helpview|Add_Help_to_PS)\([^")\n]*"([^"]+)\")");
    const std::regex own(R"re("(TLX(?::[A-Za-z_]+)?)")re");
    for (const auto& e : std::filesystem::recursive_directory_iterator(Sources)) {
        const std::string p = e.path().string();
        if (!e.is_regular_file() || p.find("/tests/") != std::string::npos) continue;
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        const std::string t = Text_Of(e.path());
        for (const std::regex& r : {call, own})
            for (std::sregex_iterator m(t.begin(), t.end(), r), end; m != end; ++m)
                keys.insert((*m)[1]);
    }
    return keys;
}

class Help : public testing::Test {
protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_PROGRAMPATH", (Sources / "data").c_str(), 1);
        setenv("VEMO_PRIVATPATH", testing::TempDir().c_str(), 1);
        plat::Reset_Current_Object();
        Setup_Display();  // names the help file
    }
    void TearDown() override {
        Init_Helpview(nullptr, nullptr);
        unsetenv("VEMO_PROGRAMPATH");
        unsetenv("VEMO_PRIVATPATH");
        plat::Reset_Current_Object();
    }
};

TEST_F(Help, EveryHelpKeyOfTheSourcesOpensItsPage) {
    const std::set<std::string> keys = Help_Keys_Of_The_Sources();
    // The keys the windows and sheets use, found by the scan.
    for (const char* k : {"TLX", "TLX:ContourSheet", "TLX:PrinterSheet", "TLX:CutEdit", "DruliMan"})
        EXPECT_EQ(keys.count(k), 1u) << k;
    const std::string file = Text_Of(Sources / "data" / "TALMURIX.HLP");
    for (const std::string& k : keys) {
        EXPECT_EQ(Helpview(k.c_str()), 1) << k;
        const std::string page = Last_Help_Page();
        EXPECT_EQ(page.rfind("#SHOWTEXT\n \xCE" "B", 0), 0u) << k;
        // The page's heading is the line after the key's own line in the file.
        const size_t at = file.find("#TOPIC " + k + "\n");
        ASSERT_NE(at, std::string::npos) << k;
        const size_t start = at + k.size() + 8;
        const std::string heading = file.substr(start, file.find('\n', start) - start);
        EXPECT_NE(page.find(" \xCE" "B" + heading + "\xCE" "b\n"), std::string::npos) << k;
    }
    // A key is never a path: a name outside the file has no page.
    EXPECT_EQ(Helpview("../data/FWTABLES.DEF"), 0);
}

// The menu's help: the overview of the windows and of how to get a contour, a table, a line
// graphic and a print, in code page 850 ("Übersicht").
TEST_F(Help, TheMenusHelpIsTheOverview) {
    Help_Command();
    const std::string page = Last_Help_Page();
    EXPECT_NE(page.find("\xCE" "BErgebnisviewer - \x9A" "bersicht\xCE" "b"), std::string::npos) << page;
    for (const char* h : {"Grafikfenster", "Tabellenfenster", "Liniengrafikfenster",
                          "Eine Kontur zeigen", "Eine Tabelle zeigen", "Eine Liniengrafik zeigen",
                          "Drucken"})
        EXPECT_NE(page.find(std::string("\n ") + h + "\n"), std::string::npos) << h;
}

}  // namespace
