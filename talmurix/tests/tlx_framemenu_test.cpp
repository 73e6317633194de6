// The frame menu bar of the viewer: the program on the chain's square plate driven through its
// menu bar (commands run from the bar's pull-downs, the bar of each window, a menu left without
// a choice), and the bars of the table and line-graphic windows.
#include "tlx_framemenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tlx_menugroup.h"
#include "tlx_props_fixture.h"
#include "tlx_screen_fixture.h"
#include "tlx_test_util.h"

namespace fs = std::filesystem;

namespace {

struct Menu_Run {
    int status;
    fs::path folder;       // the component's copy, with the run's pictures
    std::vector<fs::path> windows;  // "window_NNNNN.png" in order
};

// The program headless on a fresh copy of the chain's square plate with the script; every
// presented frame is kept with its menu bar.
Menu_Run Run_With_Menus(const std::string& name, const std::string& script) {
    static const fs::path chain = Run_Square_Chain("tlx_framemenu_chain");
    const fs::path d = Fresh_Test_Dir(name);
    for (const auto& e : fs::directory_iterator(chain))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename());
    Write_Whole_File(d / "script", script);
    const std::string command =
        "cd " + d.string() + " && VEMO_HEADLESS=1 VEMO_PNG_EVERY=1 VEMO_PNG_DIR=" + d.string() +
        " VEMO_LOG=" + (d / "log").string() + " VEMO_INPUT_SCRIPT=" + (d / "script").string() +
        " timeout 120 " + SUITE_BINARY_DIR + "/talmurix/talmurix " + (d / "QUAD").string() +
        " > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    Menu_Run r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, d, {}};
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().filename().string().rfind("window_", 0) == 0) r.windows.push_back(e.path());
    std::sort(r.windows.begin(), r.windows.end());
    return r;
}

// The settings sheet of "Ende" in the middle of the 640 x 480 frame: its OK and cancel buttons.
const int Sheet_X0 = 320 - 115, Sheet_Y0 = 240 - 141;
std::string Ok() { return Script_Click(Sheet_X0 + 187 + 10, Sheet_Y0 + 254 + 9); }
std::string Cancel() { return Script_Click(Sheet_X0 + 18 + 10, Sheet_Y0 + 254 + 9); }

// Dark text pixels of a title's cell on a row of a bar picture.
int Text_Pixels(const Png_File& png, int x0, int x1, int row) {
    return png.Count(0x000000, x0, row * 20, x1 - 1, row * 20 + 18);
}

// The bars at 640 pixels, their cells worked by hand: 8 pixels per character and 8 on either
// side, from x = 4, a title that would pass x = 636 on the next row.
struct Cell {
    int x0, x1, row;
};
const Cell Model_Ende = {244, 292, 1};        // "Schnitt" ... "Infos", then "Ausgabe" ... "Ende"
const Cell Model_Schnitt = {4, 76, 0};
const Cell Table_Ende = {364, 484, 0};         // "Eigenschaften" "Ausgabe" "Druckauswahl" "Hilfe"
const Cell Table_Eigenschaften = {4, 124, 0};  //   "Ende Tabellen", one row

bool Shows(const Png_File& png, const Cell& c) { return Text_Pixels(png, c.x0, c.x1, c.row) > 10; }

// "Ende" from the menu bar runs the exit command: its settings sheet with the exit button's
// presets writes TLXS.INI when confirmed and ends the run; cancelled, the run goes on and
// nothing is written. A menu left without a choice does nothing, nor does the bar's own row
// of the frame between the windows.
TEST(FrameMenuProgram, EndFromTheMenuBarAsksForTheSettings) {
    const struct {
        const char* name;
        std::string script;
        bool written;
    } cases[] = {
        {"tlx_menu_end_ok", "frame 3\nmenu Ende\n" + Ok(), true},
        {"tlx_menu_end_press", "frame 3\npress 260 -10\nrelease 260 -10\n" + Ok(), true},
        {"tlx_menu_end_cancel", "frame 3\nmenu Ende\n" + Cancel(), false},
        {"tlx_menu_left", "frame 3\nmenu Schnitt\nkey 27\nmenu Ausschnitt\nkey 27\n", false},
        {"tlx_menu_none", "frame 3\n", false},
    };
    for (const auto& c : cases) {
        const Menu_Run r = Run_With_Menus(c.name, c.script);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(fs::exists(r.folder / "QUADTLXS.INI"), c.written) << c.name;
        EXPECT_FALSE(fs::exists(r.folder / "QUADTLQZ.TMP")) << c.name;
        // The graphic window showed the model's bar: two rows at 640 pixels.
        bool model = false;
        for (const fs::path& p : r.windows) {
            Png_File png(p.string());
            model |= png.Ok() && Shows(png, Model_Schnitt) && Shows(png, Model_Ende);
        }
        EXPECT_TRUE(model) << c.name << " " << r.windows.size();
    }
}

// "Darstellung" / "Tabellen" opens the table window, whose own bar replaces the model's; its
// "Ende Tabellen" brings the graphic window back with the model's bar, and "Ende" ends the run.
TEST(FrameMenuProgram, EachWindowSetsItsBar) {
    std::string script = "frame 3\nmenu Darstellung\n";
    for (int i = 0; i < 7; ++i) script += "key 336\n";  // the seventh row: "Tabellen"
    script += "key 13\nmenu Ende Tabellen\nmenu Ende\n" + Ok();
    const Menu_Run r = Run_With_Menus("tlx_menu_windows", script);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(r.folder / "QUADTLXS.INI"));
    // The kinds of bar in the order they were shown: 'm' the model's, 't' the table window's.
    std::string seen;
    for (const fs::path& p : r.windows) {
        Png_File png(p.string());
        if (!png.Ok()) continue;
        char kind = 0;
        if (Shows(png, Model_Schnitt) && Shows(png, Model_Ende)) kind = 'm';
        if (Shows(png, Table_Eigenschaften) && Shows(png, Table_Ende)) kind = 't';
        if (kind && (seen.empty() || seen.back() != kind)) seen += kind;
    }
    EXPECT_EQ(seen, "mtm");
}

// The windows' bars as the frame keeps them: the rows, their sub-menus and the grey rows.
TEST(FrameMenuBars, TheWindowsBarsHoldTheirRows) {
    auto titles = [](ViewMenuGroup* g) {
        std::string t;
        for (int32_t i = 0; i < g->entryCount; ++i) {
            const MEN_TEXT_t& e = g->entries[i];
            t += std::string(e.state ? "" : "~") + e.text;
            if (e.submenu) {
                t += " (";
                for (int32_t k = 0; k < e.submenu->entryCount; ++k)
                    t += std::string(k ? ", " : "") + e.submenu->entries[k].text;
                t += ")";
            }
            t += "; ";
        }
        return t;
    };
    const std::string selection =
        "Druckauswahl (Druckansicht laden, Druckauswahl bearbeiten, Druckausgabe aktualisieren, "
        "Druckauswahl l\x94schen); ";
    EXPECT_EQ(titles(Table_Window_Menu_Bar()),
              "Eigenschaften; Ausgabe (auf Drucker, auf Viewer, in Druckauswahl); " + selection +
                  "Hilfe; Ende Tabellen; ");
    EXPECT_EQ(titles(Line_Window_Menu_Bar()),
              "~Eigenschaften; Ausgabe (auf Drucker, auf Viewer, in Druckauswahl); " + selection +
                  "Hilfe; Ende Liniengrafik; ");
    EXPECT_EQ(titles(Line_Window_Cut_Menu_Bar()),
              "~Eigenschaften; Ausgabe (auf Drucker, auf Viewer); Hilfe; Schnitt speichern; "
              "Ende Liniengrafik; ");
    // The frame's own bar: one empty, active row without command.
    ViewMenuGroup* own = Frame_Menu_Bar();
    ASSERT_EQ(own->entryCount, 1);
    EXPECT_STREQ(own->entries[0].text, "");
    EXPECT_EQ(own->entries[0].state, 1);
    EXPECT_EQ(own->entries[0].action, nullptr);
    EXPECT_EQ(Menu_Group_Find_Row(own, -1)->command, -1);
    Free_Frame_Menu_Bar();
}

} // namespace
