// The event script's named lines: a click, a choice, a wait by the text the screen shows,
// whatever the layout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include "headless_screen.h"
#include "xvfb_child.h"
#include "vemowin/display.h"

namespace {

class ScriptNames : public ::testing::Test {
  protected:
    std::string script, log;
    int sel = 0, drop = 0;
    int list = 0, dropdown = 0, reg = 0;
    void SetUp() override {
        Open_Headless_Screen();
        script = "/tmp/script_names_" + std::to_string(getpid());
        log = script + ".log";
        setenv("VEMO_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        Close_Headless_Screen();
        unsetenv("VEMO_INPUT_SCRIPT");
        unsetenv("VEMO_LOG");
        unlink(script.c_str());
        unlink(log.c_str());
    }
    void Script(const std::string& text) {
        std::ofstream(script) << text;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    }
    std::string Log() {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A sheet at (x, y) with a text button, an OK button, a grey button, a register of three
    // members, a list and a drop-down list: the same controls wherever the sheet stands.
    void Build(int x, int y) {
        ASSERT_EQ(Define_Prop_Sheet(x, y, x + 400, y + 300, 1, 0, "Auswahl", 10, 1), 1);
        PSButtonImage face = {40, 16, 0, nullptr};
        int weiter = Add_Single_Button_to_PS(x + 20, y + 260, 3, 1, 0, &face, 0);
        plat::Name_Button_PS(weiter, "Weiter      ");
        Add_Single_Button_to_PS(x + 80, y + 260, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
        int grey = Add_Single_Button_to_PS(x + 120, y + 260, 4, 0, 0, &face, 0);
        Add_Connected_Text_to_Button_of_PS(grey, "Grau");
        int with_text = Add_Single_Button_to_PS(x + 200, y + 260, 5, 1, 0, &face, 0);
        Add_Connected_Text_to_Button_of_PS(with_text, "Rechnen");
        reg = Add_Register_to_PS(x + 10, y + 30, x + 390, y + 120);
        Add_Member_to_Register(reg, x + 10, x + 99, 1000, "eins");
        Add_Member_to_Register(reg, x + 100, x + 199, 1001, "oben\nzwei");
        Add_Member_to_Register(reg, x + 200, x + 299, 1002, "drei");
        list = Add_Stringlist_to_PS(x + 20, y + 130, 1, 0, 12, 4, 3, &sel);
        Fill_Stringlist_of_PS(list, BLACK_CI, "Lastfall 1");
        Fill_Stringlist_of_PS(list, BLACK_CI, STRING_LIST_SEPARATOR);
        Fill_Stringlist_of_PS(list, BLACK_CI, "Lastfall 2");
        dropdown = Add_Stringlist_to_PS(x + 200, y + 130, 1, 0, 10, 3, 3, &drop);
        Set_Stringlist_Dropdown_of_PS(dropdown);
        Fill_Stringlist_of_PS(dropdown, BLACK_CI, "Linie");
        Fill_Stringlist_of_PS(dropdown, BLACK_CI, "Fl\x84" "che"); // Fläche
        Fill_Stringlist_of_PS(dropdown, BLACK_CI, "Punkt");
        Activate_Prop_Sheet();
    }
};

// Each control found by its text at two places of the sheet: the same answers.
TEST_F(ScriptNames, ControlsAreClickedByTheirTextsWhereverTheSheetStands) {
    const int kList = -1, kDropdown = -2; // answers: the list's handle, the drop-down's
    const struct {
        const char* line;
        int answer, member, sel, drop;
    } cases[] = {
        {"click \"Weiter\"\n", 3, 1, 0, 0},          // the button's own name, blanks aside
        {"click \"ok\"\n", 2, 1, 0, 0},              // the symbolic OK face, any case
        {"click Rechnen\n", 5, 1, 0, 0},             // its connected text, without quotes
        {"click \"drei\"\n", 1002, 3, 0, 0},         // a register's tab
        {"click \"zwei\"\n", 1001, 2, 0, 0},         // the main line of a two-line tab
        {"choose \"Lastfall 2\"\n", kList, 1, 2, 0}, // a list row (the separator skipped)
        {"choose \"Fläche\"\n", kDropdown, 1, 0, 1}, // opens the drop-down, chooses its row
    };
    for (int place = 0; place < 2; ++place) {
        for (const auto& c : cases) {
            Build(place ? 200 : 20, place ? 150 : 20);
            sel = drop = 0;
            Script(c.line);
            const int expected = c.answer == kList ? list : c.answer == kDropdown ? dropdown : c.answer;
            EXPECT_EQ(Edit_Prop_Sheet(), expected) << c.line << " at place " << place;
            EXPECT_EQ(Selected_Register_Member(reg), c.member) << c.line;
            EXPECT_EQ(sel, c.sel) << c.line;
            EXPECT_EQ(drop, c.drop) << c.line;
            EXPECT_EQ(M_LEFT, 0) << c.line;
            Undefine_Prop_Sheet();
        }
    }
}

// A name that is not shown, or only on a grey control, is given up after its wait with a note
// in the log; the sheet then ends as at the script's end.
TEST_F(ScriptNames, ANameNotShownIsGivenUpWithANote) {
    Build(20, 20);
    Set_Windows_Break_Button(9);
    Script("click \"Grau\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_NE(Log().find("\"Grau\" nicht gefunden"), std::string::npos) << Log();
    Undefine_Prop_Sheet();
}

// Lines after a named one wait until the events before it were taken: two clicks by name go
// to two edits one after the other, a key between them to the sheet that reads it.
TEST_F(ScriptNames, NamedLinesComeInTheirOrder) {
    Build(20, 20);
    Set_KeyboardBreakEvent_to_PS(77);
    Script("click \"drei\"\nkey 'x'\nclick \"eins\"\nwait \"Lastfall 1\"\nwindow Auswahl\n"
           "click Weiter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 1002);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(getkey(), 'x');
    EXPECT_EQ(Edit_Prop_Sheet(), 1000);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(plat::Input_Pending(), 0);
    Undefine_Prop_Sheet();
}

// A window line waits for a sheet of its title: the key after it reaches the sheet shown later.
TEST_F(ScriptNames, AWindowLineWaitsForItsSheet) {
    Script("window \"Frage\"\nkey 27\n");
    EXPECT_EQ(hitkey(), -1);
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Frage", 1, 1), 1);
    Set_Windows_Break_Button(4);
    EXPECT_EQ(hitkey(), -1); // defined, not yet shown
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    Undefine_Prop_Sheet();
}

int chosen_first = 0;
int Menu_Action(int first, int) {
    chosen_first = first;
    return 0;
}

// A context menu's entry by its text; a grey entry is not chosen.
TEST_F(ScriptNames, MenuEntriesAreChosenByTheirTexts) {
    QRNMenuEntry entries[3] = {{"Erster", 1, 0, "a", 0, Menu_Action},
                               {"Zweiter", 2, 0, "b", 0, Menu_Action},
                               {"Dritter", 3, 0, "c", 1, Menu_Action}};
    QRNMenu menu = {3, 0, 0, 0, 0, entries};
    msStCu(300, 200);
    Script("choose \"Zweiter\"\n");
    EXPECT_EQ(Menue_Manager(&menu), 2);
    EXPECT_EQ(chosen_first, 2);
    chosen_first = 0;
    Script("choose \"Dritter\"\n");
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(chosen_first, 0);
    EXPECT_NE(Log().find("\"Dritter\" nicht gefunden"), std::string::npos);
}

// A sheet dragged by its title band: from a point of the band no control covers, by the
// distance of the line; a drag of another title waits for its sheet.
TEST_F(ScriptNames, ASheetIsDraggedByItsTitle) {
    Build(100, 100);
    Add_Help_to_PS(480, 103, "HILFE"); // in the title band's right end
    Set_MoveButton_ReturnCode(40);
    Script("drag \"Auswahl\" -60 -30\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 40);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, -60);
    EXPECT_EQ(dy, -30);
    EXPECT_EQ(Log().find("Hilfe: HILFE"), std::string::npos); // the help button not pressed
    Script("drag \"Andere\" 10 10\n");
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_NE(Log().find("\"Andere\" nicht gefunden"), std::string::npos);
    Undefine_Prop_Sheet();
}

// A list that is chosen from while the script's next line waits for what the list cannot
// bring about (a sheet that is never shown) gives the script up instead of spinning for ever:
// the choice is left.
TEST_F(ScriptNames, AListWaitingForTheUserGivesAStalledScriptUp) {
    Build(20, 20);
    Script("sheet Nirgends\nkey 13\n");
    EXPECT_EQ(Quick_Edit_Prop_Sheet(list), -1);
    EXPECT_NE(Log().find("kein Blatt Nirgends erschienen"), std::string::npos) << Log();
    Undefine_Prop_Sheet();
}

// In an SDL2 window under Xvfb: a register's tab, a list row and a drop-down's row by name.
TEST_F(ScriptNames, NamesWorkInAnSdlWindow) {
    const int rc = Under_Xvfb([&] {
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        Build(120, 90);
        Script("click drei\nchoose \"Lastfall 2\"\nchoose Punkt\n");
        if (Edit_Prop_Sheet() != 1002 || Selected_Register_Member(reg) != 3) return 3;
        if (Edit_Prop_Sheet() != list || sel != 2) return 4;
        if (Edit_Prop_Sheet() != dropdown || drop != 2) return 5;
        Undefine_Prop_Sheet();
        Exit_Grafik_Mode();
        return 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

} // namespace
