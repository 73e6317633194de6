#include "vemoextr/dialog/hints.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/grades/regsheet.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Hints : public SheetTest {
  protected:
    std::string log;
    void SetUp() override {
        SheetTest::SetUp();
        log = dir + "/log";
        setenv("VEMO_LOG", log.c_str(), 1);
        plat::Message_Push_Answer(-1);
        Reset();
    }
    void TearDown() override {
        Reset();
        Begin_Dlgkit_Sheet(-1);
        unsetenv("VEMO_LOG");
        SheetTest::TearDown();
    }
    static void Reset() {
        for (int c = 0; c < HINT_CATEGORIES; ++c)
            Close_Hint_Category(c);
        Set_Hint_Console(nullptr);
        Enable_Hints();
        Set_Hint_Mode(0);
        Set_Hint_Box_Colour(-1);
    }
    std::string Log() const {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<const ViewAreaItem*> Texts(int n) const { return Items_Of_Kind(n, 1); }
    // A view area of the dialog kit to draw into.
    int Kit_Area() {
        int n = Sheet_With_Area();
        EXPECT_GE(n, 0);
        Begin_Dlgkit_Sheet(n);
        return n;
    }
};

TEST_F(Hints, EachModeIsObserved) {
    int n = Kit_Area();
    int c = Open_Hint_Category();
    ASSERT_EQ(c, 0);
    struct Case {
        int mode;
        const char* text;
        const char* in_log;    // expected log, "" none
        const char* on_stdout; // expected standard output
        int stored;            // texts of the category afterwards
        int drawn;             // text items in the kit's view area afterwards
    };
    const Case cases[] = {
        {0, "^bPlatte zu d\x81nn", "[Meldung] Platte zu d\xC3\xBCnn -> OK\n", "", 0, 0}, // dünn
        {1, "^bPlatte 2", "", "Platte 2\n", 0, 0},
        {2, "^bPlatte 3", "", "", 1, 0},
        {3, "Platte 4", "", "", 1, 0},
        {4, "Platte 5", "", "", 1, 1},
        {7, "Platte 6", "[Meldung] Platte 6 -> OK\n", "", 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        std::remove(log.c_str());
        Set_Hint_Mode(k.mode);
        testing::internal::CaptureStdout();
        Collect_Hint("%s", k.text);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), k.on_stdout);
        EXPECT_EQ(Log(), k.in_log);
        EXPECT_EQ(Hint_Category_Count(c), k.stored);
        EXPECT_EQ(int(Texts(n).size()), k.drawn);
    }
    EXPECT_STREQ(Hint_Category_Text(c, 0), "^bPlatte 3\n"); // stored with its codes
}

TEST_F(Hints, CollectingSkipsPresentTextsAndGrowsByTen) {
    int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    Collect_Hint("%s", "abcdefghij");
    Collect_Hint("%s", "abcdefghij");
    EXPECT_EQ(Hint_Category_Count(c), 1);
    Collect_Hint("abcd");
    EXPECT_EQ(Hint_Category_Count(c), 1); // its first four characters are present
    Collect_Hint("ab");
    Collect_Hint("ab");
    EXPECT_EQ(Hint_Category_Count(c), 3); // two characters are never present
    EXPECT_EQ(Hint_Category_Capacity(c), 10);
    for (int i = 0; i < 7; ++i)
        Collect_Hint("Text Nummer %d", i);
    EXPECT_EQ(Hint_Category_Count(c), 10);
    EXPECT_EQ(Hint_Category_Capacity(c), 10);
    Collect_Hint("der elfte Text");
    EXPECT_EQ(Hint_Category_Count(c), 11);
    EXPECT_EQ(Hint_Category_Capacity(c), 20);
    EXPECT_STREQ(Hint_Category_Text(c, 10), "der elfte Text\n");

    // A long text is cut: 500 formatted, 498 stored before the newline.
    std::string long_text(700, 'x');
    Collect_Hint("%s", long_text.c_str());
    EXPECT_EQ(std::strlen(Hint_Category_Text(c, 11)), 499u);
    // Into a free category nothing goes; a disabled collector does nothing.
    Close_Hint_Category(c);
    Collect_Hint("verloren");
    EXPECT_EQ(Hint_Category_Count(c), 0);
    c = Open_Hint_Category();
    Disable_Hints();
    Collect_Hint("still");
    Error_Box("still");
    EXPECT_EQ(Hint_Category_Count(c), 0);
}

TEST_F(Hints, PrefixedBoxes) {
    int c = Open_Hint_Category();
    Error_Box("Platte %d", 3);
    Set_Hint_Mode(2);
    Error_Box("Platte %d", 3);
    Warning_Box("Wand");
    Hint_Box_Current("Schale");
    Hint_Box(-1, "Faltwerk");
    Error_Box_As(3, "weg");
    EXPECT_EQ(Hint_Mode(), 2); // the given mode is restored
    EXPECT_EQ(Log(), "[Meldung] FEHLER: Platte 3! -> OK\n");
    ASSERT_EQ(Hint_Category_Count(c), 4);
    EXPECT_STREQ(Hint_Category_Text(c, 0), "^bFEHLER: Platte 3!\n");
    EXPECT_STREQ(Hint_Category_Text(c, 1), "^bWARNUNG: Wand!\n");
    EXPECT_STREQ(Hint_Category_Text(c, 2), "^bHINWEIS: Schale.\n");
    EXPECT_STREQ(Hint_Category_Text(c, 3), "^bHINWEIS: Faltwerk.\n");
    Set_Hint_Mode(0);
    Collect_Hint_Listed("gelistet");
    EXPECT_EQ(Hint_Mode(), 0);
    EXPECT_EQ(Hint_Category_Count(c), 5);
    // A format of a per cent sign in the inner text is not formatted twice.
    Set_Hint_Mode(2);
    Warning_Box("%s", "100%s sicher");
    EXPECT_STREQ(Hint_Category_Text(c, 5), "^bWARNUNG: 100%s sicher!\n");
}

TEST_F(Hints, ConsoleSwitchTurnsModeZeroIntoOneForGood) {
    int token = 0;
    Set_Hint_Console(&token);
    testing::internal::CaptureStdout();
    Collect_Hint("^bKonsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konsole\n");
    EXPECT_EQ(Hint_Mode(), 1);
    Set_Hint_Console(nullptr);
    testing::internal::CaptureStdout();
    Collect_Hint("weiter");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "weiter\n");
    EXPECT_EQ(Log(), "");
}

TEST_F(Hints, CategoriesTable) {
    for (int i = 0; i < HINT_CATEGORIES; ++i)
        EXPECT_EQ(Open_Hint_Category(), i);
    EXPECT_EQ(Open_Hint_Category(), -1);
    Close_Hint_Category(4);
    Close_Hint_Category(4);
    EXPECT_EQ(Select_Hint_Category(4), 1);
    EXPECT_EQ(Select_Hint_Category(10), 2);
    EXPECT_EQ(Set_Hint_Category_Title(10, "x"), 2);
    EXPECT_EQ(Set_Hint_Category_Title(4, "x"), 1);
    EXPECT_EQ(Hint_Category_Count(12), 0);
    EXPECT_EQ(Open_Hint_Category(), 4);
    std::string title(250, 't');
    EXPECT_EQ(Set_Hint_Category_Title(4, title.c_str()), 0);
    EXPECT_EQ(std::strlen(Hint_Category_Title(4)), 199u);
    EXPECT_EQ(Select_Hint_Category(2), 0);
    Set_Hint_Mode(2);
    Collect_Hint("in zwei");
    EXPECT_EQ(Current_Hint_Count(), 1);
    EXPECT_EQ(Hint_Category_Count(4), 0);
}

TEST_F(Hints, ModeFourDrawsLinesWithStyleCodesAndMarkup) {
    int n = Kit_Area();
    Set_Hint_Mode(4);
    Collect_Hint("^b^2Kopf\n");
    Collect_Hint("ab\xCE" "Bxyz\xCE" "bcd");
    Collect_Hint("^pklein");
    auto t = Texts(n);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_STREQ(t[0]->text, "Kopf"); // codes and the trailing newline gone
    EXPECT_EQ(t[0]->x1, 15);
    EXPECT_EQ(t[0]->y1, 20);
    EXPECT_EQ(t[0]->x2, 1); // bold
    // The half step: the next line is 8 pixels lower.
    EXPECT_STREQ(t[1]->text, "ab");
    EXPECT_EQ(t[1]->y1, 28);
    EXPECT_EQ(t[1]->x2, 0);
    EXPECT_STREQ(t[2]->text, "xyz");
    EXPECT_EQ(t[2]->x1, 15 + 19);
    EXPECT_EQ(t[2]->x2, 2); // strong shadow
    EXPECT_STREQ(t[3]->text, "cd");
    EXPECT_EQ(t[3]->x1, 15 + 19 + 29);
    EXPECT_STREQ(t[4]->text, "klein");
    EXPECT_EQ(t[4]->y1, 44);
    EXPECT_EQ(t[4]->font, 0); // ^p switched the bit 4096 off

    // A coloured piece takes its colour and gives the previous one back.
    Free_View_Area_Items(n);
    Set_Dlgkit_Font(4096);
    int red = Nearest_Color_Index(255, 0, 0);
    std::string coloured = "a\xCE" "C" + std::to_string(red) + " rot\xCE" "cbb";
    Draw_Markup_Text(10, 30, coloured.c_str());
    t = Texts(n);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_STREQ(t[1]->text, "rot");
    EXPECT_EQ(t[1]->colour, red);
    EXPECT_EQ(t[2]->colour, Dlgkit_Highlight());
    // Other codes end the line.
    Free_View_Area_Items(n);
    Draw_Markup_Text(10, 30, "a\xCE" "Tnote\xCE" "tzz");
    EXPECT_EQ(Texts(n).size(), 1u);
}

TEST_F(Hints, HintBoxSizes) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        bool once;
        int width, height, hslider;
    };
    const Case cases[] = {
        {"empty box", {}, false, 40, 50, 0},
        {"empty box with the check box", {}, true, 40, 70, 0},
        {"a text of 900 pixels", {std::string(112, 'w') + "^", "kurz"}, false, 800, 2 * 16 + 50, 1},
        {"a text of 200 pixels", {std::string(25, 'w')}, false, 203 + 40, 16 + 50, 0},
        {"codes are not measured", {"^b" + std::string(25, 'w') + "\n"}, true, 203 + 40, 16 + 70, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset();
        int c = Open_Hint_Category();
        Set_Hint_Category_Title(c, "Hinweise");
        Set_Hint_Mode(2);
        for (const std::string& s : k.texts)
            Collect_Hint("%s", s.c_str());
        if (k.once)
            EXPECT_EQ(Show_Hints_Once(), 1);
        else
            Show_Hints(c, 4);
        EXPECT_EQ(Hint_Box_Sheet()->width, k.width);
        EXPECT_EQ(Hint_Box_Sheet()->height, k.height);
        EXPECT_EQ(Hint_Box_Sheet()->kind, 1);
        EXPECT_STREQ(Hint_Box_Sheet()->title, "Hinweise");
        EXPECT_EQ(Hint_Box_Register()->h_slider, k.hslider);
        EXPECT_EQ(Hint_Box_Register()->v_slider, 1);
        // After the box, hints are shown at once again.
        EXPECT_EQ(Hint_Mode(), 0);
    }
}

TEST_F(Hints, ScriptedTickOfTheCheckBoxAnswersZero) {
    int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    // Texts wide enough that the check box stands inside the box.
    const char* first = "Erster Hinweis: die Platte ist sehr schlank.";
    Collect_Hint("%s", first);
    Collect_Hint("Zweiter Hinweis");
    // Where the box stands: centred on the screen, the view area inside the margins of 8
    // below the title band of 33; the check box line 25 below the last text line.
    int w = int(std::strlen(first)) * 8 + 3 + 40, h = 2 * 16 + 70;
    int sw = w + 16, sh = h + 33 + 16 + 27;
    int x1 = NPIXEL_X / 2 - sw / 2, y1 = NPIXEL_Y / 2 - sh / 2;
    int ax = x1 + 8, ay = y1 + 33 + 8;
    int cx = (w - 245 + 1) / 2; // half rounded away from zero
    int cy = 20 + 2 * 16 + 25;
    int px = ax + cx + 30, py = ay + cy - 4;
    Script("press " + std::to_string(px) + " " + std::to_string(py) + "\nrelease " +
           std::to_string(px) + " " + std::to_string(py) + "\n");
    EXPECT_EQ(Show_Hints_Once(), 0);
    EXPECT_EQ(Hint_Box_Sheet()->width, w);
    // Without the tick the box answers 1.
    Script("");
    EXPECT_EQ(Show_Hints_Once(), 1);
    // The option box answers the tick itself.
    Script("press " + std::to_string(px) + " " + std::to_string(py) + "\nrelease " +
           std::to_string(px) + " " + std::to_string(py) + "\n");
    EXPECT_EQ(Show_Hints_With_Option("Immer so"), 1);
    // The box is closed: a later hint is shown at once, not drawn into the area the kit
    // still names.
    EXPECT_EQ(Hint_Mode(), 0);
    int area = Dlgkit_View_Area();
    std::remove(log.c_str());
    Collect_Hint("danach");
    EXPECT_EQ(Log(), "[Meldung] danach -> OK\n");
    if (area >= 0 && View_Area_Used(area)) {
        EXPECT_EQ(View_Area_Slot(area)->first, nullptr);
    }
    (void)c;
}

TEST_F(Hints, FreeOrDisabledShowsNothing) {
    EXPECT_EQ(Show_Hints_Once(), 1); // current category 0 is free
    EXPECT_EQ(Show_Hints_With_Option("x"), 0);
    EXPECT_EQ(Ask_Hints_Default_Yes(), 0);
    Open_Hint_Category();
    Disable_Hints();
    EXPECT_EQ(Show_Hints_Once(), 1);
    EXPECT_EQ(Show_Hints_With_Option("x"), 0);
    EXPECT_EQ(Ask_Hints_Default_Yes(), 0);
    EXPECT_EQ(plat::Message_Count() >= 0, true);
    EXPECT_EQ(Log(), "");
}

TEST_F(Hints, QuestionsAndMessageBox) {
    int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    Collect_Hint("^bBewehrung fehlt");
    Collect_Hint("Weiter rechnen?");
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Ask_Hints_Default_No(), 1); // the scripted yes
    EXPECT_EQ(Ask_Hints_Default_No(), 0);
    EXPECT_EQ(Ask_Hints_Default_Yes(), 1);
    EXPECT_NE(Log().find("[Frage] Bewehrung fehlt | Weiter rechnen? -> Ja\n"), std::string::npos);
    Set_Hint_Mode(1);
    EXPECT_EQ(Ask_Hints_Default_Yes(), 0); // on the console nothing is asked

    std::remove(log.c_str());
    Set_Hint_Category_Symbol(c, 3);
    EXPECT_EQ(Show_Hints(c, 0), 1);
    EXPECT_EQ(Log(), "[Meldung] (3) Bewehrung fehlt | Weiter rechnen? -> OK\n");
    EXPECT_STREQ(Hint_Category_Text(c, 0), "^bBewehrung fehlt"); // newline removed in place
    EXPECT_EQ(Hint_Mode(), 0);

    // Kind 1: each stored text printed with an empty line after it.
    int d = Open_Hint_Category();
    Set_Hint_Mode(2);
    Collect_Hint("^bKonsole");
    testing::internal::CaptureStdout();
    Show_Hints(d, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konsole\n\n");
    EXPECT_EQ(Hint_Mode(), 1);
}

} // namespace
