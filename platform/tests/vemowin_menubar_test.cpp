// The frame menu bar: titles, menu events from the script and from presses on the bar, the
// running of a title with its pull-down, and the bar's pixels above the frame.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int ran_first = 0, ran_inside = 0, pulldown_result = -1;
int Record(int first, int second) {
    ran_first = first * 10 + second;
    ran_inside = IsInsideQRNExecMenu();
    return 1;
}

QRNMenuEntry pulldown_entries[2] = {{"Laden", 7, 1, "L", 0, Record},
                                    {"Speichern", 8, 2, "S", 0, Record}};
QRNMenu pulldown = {2, 13, 0, 0, 0, pulldown_entries};
int Open_Pulldown(int, int) {
    pulldown_result = Menue_Manager(&pulldown);
    return 1;
}

// Three titles: one with a pull-down, one grey, one that runs at once.
QRNMenuEntry bar_entries[3] = {{"Datei", 0, 0, "D", 0, Open_Pulldown},
                               {"L\x94schen", 2, 0, "L", 1, Record}, // Löschen
                               {"Ende", 3, 4, "E", 0, Record}};
QRNMenu bar = {3, 0, 0, 0, 0, bar_entries};

class MenuBar : public ::testing::Test {
  protected:
    std::string script, dir;
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        char templ[] = "/tmp/menubarXXXXXX";
        dir = mkdtemp(templ);
        setenv("VEMO_PNG_DIR", dir.c_str(), 1);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        plat::Input_Reset();
        script = dir + "/script";
        ran_first = ran_inside = 0;
        pulldown_result = -1;
        QRNSetMenu(&bar);
        QRNMenuActivity(1);
    }
    void TearDown() override {
        QRNSetMenu(nullptr);
        Exit_Grafik_Mode();
        unsetenv("VEMO_INPUT_SCRIPT");
        unsetenv("VEMO_PNG_DIR");
        std::filesystem::remove_all(dir);
    }
    void Script(const std::string& text) {
        std::ofstream(script) << text;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    }
    static int Wait(int mask) {
        QRNMessage m;
        InitQRNMessage(&m, 0);
        return GetQRNMessage(mask | QRN_EV_TIMEOUT, &m);
    }
};

// Font 0 draws 8 pixels per character: a title's cell is its text and 8 pixels either side,
// the first starting 4 pixels from the left.
TEST_F(MenuBar, TitlesLieSideBySideFromTheLeft) {
    ASSERT_EQ(plat::Frame_Menu_Title_Count(), 3);
    const struct {
        int title, x0, x1;
    } cells[] = {{0, 4, 4 + 40 + 16}, {1, 60, 60 + 56 + 16}, {2, 132, 132 + 32 + 16}};
    for (const auto& c : cells) {
        int x0 = -1, x1 = -1;
        ASSERT_TRUE(plat::Frame_Menu_Title_Edges(c.title, &x0, &x1)) << c.title;
        EXPECT_EQ(x0, c.x0) << c.title;
        EXPECT_EQ(x1, c.x1) << c.title;
        EXPECT_EQ(plat::Frame_Menu_Title_At(c.x0, -1), c.title);
        EXPECT_EQ(plat::Frame_Menu_Title_At(c.x1 - 1, -20), c.title);
        EXPECT_EQ(plat::Frame_Menu_Title_At(c.x0, 0), -1); // the screen, not the bar
        EXPECT_EQ(plat::Frame_Menu_Title_At(c.x0, -21), -1);
    }
    EXPECT_EQ(plat::Frame_Menu_Rows(), 1);
    EXPECT_EQ(plat::Frame_Menu_Title_At(3, -10), -1);
    EXPECT_EQ(plat::Frame_Menu_Title_At(180, -10), -1);
    EXPECT_EQ(plat::Frame_Menu_Title_Named("ENDE"), 2);
    EXPECT_EQ(plat::Frame_Menu_Title_Named("Nichts"), -1);
}

// Eleven titles on a 640 pixels wide frame: the eighth would reach past 636 pixels and starts
// the second row; the bar then lies 40 pixels above the screen.
TEST_F(MenuBar, TitlesThatDoNotFitStartTheNextRow) {
    static const char* const texts[] = {"Schnitt", "Darstellung", "Eigenschaften", "Ausschnitt",
                                        "Ansicht", "Auswahl",     "Infos",         "Ausgabe",
                                        "Druckauswahl", "Hilfe",  "Ende"};
    QRNMenuEntry entries[11];
    for (int i = 0; i < 11; ++i) entries[i] = {texts[i], i, 0, nullptr, 0, Record};
    const QRNMenu wide = {11, 0, 0, 0, 0, entries};
    ASSERT_EQ(NPIXEL_X, 640);
    QRNSetMenu(&wide);
    EXPECT_EQ(plat::Frame_Menu_Rows(), 2);
    const struct {
        int title, x0, x1, row;
    } cells[] = {{0, 4, 76, 0},   {1, 76, 180, 0},  {2, 180, 300, 0}, {6, 540, 596, 0},
                 {7, 4, 76, 1},   {8, 76, 188, 1},  {10, 244, 292, 1}};
    for (const auto& c : cells) {
        int x0 = -1, x1 = -1, row = -1;
        ASSERT_TRUE(plat::Frame_Menu_Title_Edges(c.title, &x0, &x1, &row)) << c.title;
        EXPECT_EQ(x0, c.x0) << c.title;
        EXPECT_EQ(x1, c.x1) << c.title;
        EXPECT_EQ(row, c.row) << c.title;
    }
    EXPECT_EQ(plat::Frame_Menu_Title_At(260, -10), 10); // "Ende" on the row above the screen
    EXPECT_EQ(plat::Frame_Menu_Title_At(260, -30), 2);  // "Eigenschaften" above it
    EXPECT_EQ(plat::Frame_Menu_Title_At(260, -41), -1);
    Script("press 260 -10\n");
    ran_first = 0;
    EXPECT_EQ(Wait(QRN_EV_MENU), QRN_EV_MENU);
    EXPECT_EQ(QRNExecMenu(), 11);
    EXPECT_EQ(ran_first, 100);
    Exit_Grafik_Mode();
    cairo_surface_t* window = cairo_image_surface_create_from_png((dir + "/window.png").c_str());
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_height(window), 480 + 40);
    cairo_surface_destroy(window);
    Init_Grafik_Mode();
}

TEST_F(MenuBar, PressesOnTitlesBecomeMenuEventsThatRunTheTitle) {
    const struct {
        const char* events;
        int mask;
        int event;    // what the wait answers
        int executed; // what QRNExecMenu answers
        int first;    // first * 10 + second of the action, 0 for none
    } cases[] = {
        {"menu Ende\n", QRN_EV_MENU, QRN_EV_MENU, 3, 34},
        {"menu ende\n", QRN_EV_MENU, QRN_EV_MENU, 3, 34},
        {"menu 3\n", QRN_EV_MENU, QRN_EV_MENU, 3, 34},
        {"press 140 -8\nrelease 140 -8\n", QRN_EV_MENU | QRN_EV_LEFT_DOWN, QRN_EV_MENU, 3, 34},
        // The grey title: the event comes, running it does nothing.
        // The script's UTF-8 finds the code-page-850 title.
        {"menu L\xC3\xB6schen\n", QRN_EV_MENU, QRN_EV_MENU, 0, 0},
        // No such title, a press on the bar beside the titles, a wait that does not ask for
        // menu events: nothing comes (and the press does not reach the screen).
        {"menu Nichts\n", QRN_EV_MENU, 0, 0, 0},
        {"menu 4\n", QRN_EV_MENU, 0, 0, 0},
        {"press 300 -8\n", QRN_EV_MENU | QRN_EV_LEFT_DOWN, 0, 0, 0},
        {"menu Ende\n", QRN_EV_LEFT_DOWN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Script(c.events);
        ran_first = 0;
        EXPECT_EQ(Wait(c.mask), c.event) << c.events;
        EXPECT_EQ(QRNExecMenu(), c.executed) << c.events;
        EXPECT_EQ(ran_first, c.first) << c.events;
        EXPECT_EQ(M_LEFT, 0) << c.events;
        EXPECT_EQ(QRNExecMenu(), 0) << c.events; // the event is used up
    }
    EXPECT_EQ(IsInsideQRNExecMenu(), 0);
}

// A menu line that the bar cannot take is dropped with a note in the log that says why: no
// such title, a bar that takes no press now, no bar at all.
TEST_F(MenuBar, AMenuLineTheBarCannotTakeIsNotedInTheLog) {
    const std::string log = dir + "/log";
    setenv("VEMO_LOG", log.c_str(), 1);
    auto log_text = [&] {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const struct {
        const char* line;
        int activity;
        bool bar;
        const char* note;
    } cases[] = {
        {"menu Nichts\n", 1, true, "\"menu Nichts\": kein solcher Titel in der Men\xC3\xBCleiste"},
        {"menu 4\n", 1, true, "\"menu 4\": kein solcher Titel in der Men\xC3\xBCleiste"},
        {"menu Ende\n", 0, true, "\"menu Ende\": Men\xC3\xBCleiste nimmt gerade nichts an"},
        {"menu Ende\n", 1, false, "\"menu Ende\": keine Men\xC3\xBCleiste"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(log);
        QRNSetMenu(c.bar ? &bar : nullptr);
        QRNMenuActivity(c.activity);
        Script(c.line);
        EXPECT_EQ(Wait(QRN_EV_MENU), 0) << c.line;
        EXPECT_EQ(QRNExecMenu(), 0) << c.line;
        EXPECT_EQ(log_text(), std::string("Eingabeskript: ") + c.note + ", Zeile verworfen\n") << c.line;
    }
    QRNMenuActivity(1);
    unsetenv("VEMO_LOG");
}

TEST_F(MenuBar, ActivityOffDropsThePresses) {
    QRNMenuActivity(0);
    Script("menu Ende\n");
    EXPECT_EQ(Wait(QRN_EV_MENU), 0);
    EXPECT_EQ(QRNExecMenu(), 0);
    QRNMenuActivity(1);
    Script("menu Ende\n");
    EXPECT_EQ(Wait(QRN_EV_MENU), QRN_EV_MENU);
    EXPECT_EQ(QRNExecMenu(), 3);
    EXPECT_EQ(ran_inside, 1); // the action ran inside the menu execution
}

TEST_F(MenuBar, ATitleOpensItsPullDownUnderIt) {
    const struct {
        const char* events;
        int result; // of the pull-down
        int first;
    } cases[] = {
        {"menu Datei\nkey 336\nkey 336\nkey 13\n", 2, 82},
        // The pull-down's first entry lies under the title (row 3 to 19 from the bar), whatever
        // the mouse's place was.
        {"menu Datei\npress 14 10\nrelease 14 10\n", 1, 71},
        // Left without a choice: nothing runs.
        {"menu Datei\nkey 27\n", 0, 0},
        {"menu Datei\n", 0, 0},
    };
    for (const auto& c : cases) {
        Script(c.events);
        M_XPOS = 500, M_YPOS = 400;
        ran_first = 0;
        pulldown_result = -1;
        ASSERT_EQ(Wait(QRN_EV_MENU), QRN_EV_MENU) << c.events;
        EXPECT_EQ(QRNExecMenu(), 1) << c.events;
        EXPECT_EQ(pulldown_result, c.result) << c.events;
        EXPECT_EQ(ran_first, c.first) << c.events;
        if (c.first) {
            EXPECT_EQ(ran_inside, 1) << c.events;
        }
    }
    // Outside the bar the menu opens at the mouse again.
    Script("press 314 210\nrelease 314 210\n");
    M_XPOS = 300, M_YPOS = 200;
    ran_first = 0;
    EXPECT_EQ(Menue_Manager(&pulldown), 1);
    EXPECT_EQ(ran_first, 71);
}

// A title with a pull-down beside its action: its cell ends in an arrow (8 pixels more); a left
// press on its text or "menu" asks for the action, a left press on the arrow, a right press or
// "pull" for the pull-down, which the action learns from QRNExecMenuPullDown. Other titles are
// not asked for pull-downs.
int pull_asked = -1;
int Title_With_Pull_Down(int, int) {
    pull_asked = QRNExecMenuPullDown();
    return 1;
}

TEST_F(MenuBar, ATitleWithAnArrowTellsItsActionWhetherThePullDownIsWanted) {
    QRNMenuEntry entries[2] = {{"Schnitt", 1, 0, "S", 2, Title_With_Pull_Down},
                               {"Ende", 2, 0, "E", 0, Title_With_Pull_Down}};
    const QRNMenu both = {2, 0, 0, 0, 0, entries};
    QRNSetMenu(&both);
    // "Schnitt": 4 .. 4 + 56 + 16 + 8, its arrow's press area the last 12 pixels; "Ende" after.
    int x0 = -1, x1 = -1;
    ASSERT_TRUE(plat::Frame_Menu_Title_Edges(0, &x0, &x1));
    EXPECT_EQ(x0, 4);
    EXPECT_EQ(x1, 84);
    ASSERT_TRUE(plat::Frame_Menu_Title_Edges(1, &x0, &x1));
    EXPECT_EQ(x0, 84);
    EXPECT_EQ(x1, 132);
    EXPECT_TRUE(plat::Frame_Menu_On_Arrow(0, 72));
    EXPECT_TRUE(plat::Frame_Menu_On_Arrow(0, 83));
    EXPECT_FALSE(plat::Frame_Menu_On_Arrow(0, 71));
    EXPECT_FALSE(plat::Frame_Menu_On_Arrow(1, 130));  // no arrow
    const struct {
        const char* events;
        int title, pull;
    } cases[] = {
        {"menu Schnitt\n", 1, 0},
        {"pull Schnitt\n", 1, 1},
        {"pull 1\n", 1, 1},
        {"press 30 -10\nrelease 30 -10\n", 1, 0},   // on the text
        {"press 78 -10\nrelease 78 -10\n", 1, 1},   // on the arrow
        {"rpress 30 -10\nrrelease 30 -10\n", 1, 1}, // the right button
        {"menu Ende\n", 2, 0},
        {"rpress 100 -10\nrrelease 100 -10\n", 2, 1},
    };
    for (const auto& c : cases) {
        Script(c.events);
        pull_asked = -1;
        ASSERT_EQ(Wait(QRN_EV_MENU | QRN_EV_LEFT_DOWN | QRN_EV_RIGHT_DOWN), QRN_EV_MENU)
            << c.events;
        EXPECT_EQ(QRNExecMenu(), c.title) << c.events;
        EXPECT_EQ(pull_asked, c.pull) << c.events;
        EXPECT_EQ(QRNExecMenuPullDown(), 0) << c.events;  // only while the action runs
    }
    // The arrow: a small dark triangle right of the text, pointing down (wide row above).
    Exit_Grafik_Mode();
    cairo_surface_t* window = cairo_image_surface_create_from_png((dir + "/window.png").c_str());
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
    auto dark = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) {
            const unsigned char* d = cairo_image_surface_get_data(window);
            const uint32_t p = *reinterpret_cast<const uint32_t*>(
                                   d + size_t(y) * cairo_image_surface_get_stride(window) + x * 4) &
                               0xFFFFFF;
            n += p == 0x000000;
        }
        return n;
    };
    EXPECT_EQ(dark(77, 83, 9), 5);   // the triangle's rows 9, 10, 11: 5, 3, 1 pixels
    EXPECT_EQ(dark(77, 83, 10), 3);
    EXPECT_EQ(dark(77, 83, 11), 1);
    EXPECT_EQ(dark(77, 83, 12), 0);
    EXPECT_EQ(dark(77, 83, 8), 0);
    EXPECT_EQ(dark(124, 131, 9), 0);  // "Ende" has none
    cairo_surface_destroy(window);
    Init_Grafik_Mode();
}

uint32_t Png_Pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) & 0xFFFFFF;
}

// The bar goes above the frame into "window.png"; "frame.png" stays the screen alone, and the
// screen's top rows are not touched by the bar.
TEST_F(MenuBar, TheBarIsDrawnAboveTheFrame) {
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 300, 30);
    QRNSetMenu(&bar);
    EXPECT_EQ(plat::Gfx_Pixel(10, 10), 0xFF0000u);
    Exit_Grafik_Mode();
    cairo_surface_t* frame = cairo_image_surface_create_from_png((dir + "/frame.png").c_str());
    cairo_surface_t* window = cairo_image_surface_create_from_png((dir + "/window.png").c_str());
    ASSERT_EQ(cairo_surface_status(frame), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    EXPECT_EQ(cairo_image_surface_get_width(window), w);
    EXPECT_EQ(cairo_image_surface_get_height(window), h + 20);
    EXPECT_EQ(Png_Pixel(window, 10, 20 + 10), 0xFF0000u); // the frame under the bar
    EXPECT_EQ(Png_Pixel(window, 400, 20 + 10), Png_Pixel(frame, 400, 10));
    // Per title cell: black text, grey text for the grey title, none beside the titles.
    auto count = [&](int x0, int x1, uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = x0; x < x1; ++x) n += Png_Pixel(window, x, y) == rgb;
        return n;
    };
    EXPECT_GT(count(4, 60, 0x000000), 20);   // "Datei"
    EXPECT_EQ(count(60, 132, 0x000000), 0);  // "Löschen" is grey
    EXPECT_GT(count(60, 132, 0xA0A0A0), 20);
    EXPECT_GT(count(132, 180, 0x000000), 10); // "Ende"
    EXPECT_EQ(count(180, w, 0x000000), 0);
    EXPECT_EQ(Png_Pixel(window, 300, 5), 0xF0F0F0u); // the bar's face
    EXPECT_EQ(Png_Pixel(window, 300, 19), 0xA0A0A0u); // its bottom line
    cairo_surface_destroy(frame);
    cairo_surface_destroy(window);
    Init_Grafik_Mode();
}

TEST_F(MenuBar, NoBarNoWindowPictureAndPressesAboveStayPresses) {
    QRNSetMenu(nullptr);
    EXPECT_EQ(plat::Frame_Menu_Title_Count(), 0);
    EXPECT_FALSE(plat::Frame_Menu_Active());
    Script("press 140 -8\n");
    EXPECT_EQ(Wait(QRN_EV_MENU | QRN_EV_LEFT_DOWN), QRN_EV_LEFT_DOWN);
    EXPECT_EQ(QRNExecMenu(), 0);
    Exit_Grafik_Mode();
    EXPECT_TRUE(std::filesystem::exists(dir + "/frame.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/window.png"));
    Init_Grafik_Mode();
}

} // namespace

namespace {

int sub_choice = 0, sub_result = -1;
int Sub_Action(int first, int) {
    sub_choice = first;
    return 0;
}
QRNMenuEntry sub_entries[2] = {{"Eins", 1, 0, nullptr, 0, Sub_Action}, {"Zwei", 2, 0, nullptr, 1, Sub_Action}};
QRNMenu sub_menu = {2, 0, 0, 0, 0, sub_entries};
int Open_Sub(int, int) {
    sub_result = Menue_Manager(&sub_menu);
    return 0;
}
QRNMenuEntry main_entries[2] = {{"Oben", 7, 0, nullptr, 0, Sub_Action}, {"Weiter", 0, 0, nullptr, 2, Open_Sub}};
QRNMenu main_menu = {2, 0, 0, 0, 0, main_entries};

// A submenu entry opens its menu beside it, by Right, Enter or a click; an item made inactive
// at run time is not run; a relabelled item shows its new text.
TEST_F(MenuBar, SubmenusOpenBesideTheirEntryAndItemsChangeAtRunTime) {
    const struct {
        const char* keys;
        int chosen, sub, choice;
    } cases[] = {
        {"key 336\nkey 336\nkey 333\nkey 336\nkey 13\n", 2, 1, 1},
        {"key 336\nkey 336\nkey 13\nkey 336\nkey 336\nkey 13\n", 2, 0, 0}, // "Zwei" is inactive
        {"key 336\nkey 336\nkey 333\nkey 331\n", 2, 0, 0},                 // Left leaves the submenu
        {"key 336\nkey 13\n", 1, -1, 7},
    };
    for (const auto& c : cases) {
        sub_choice = 0, sub_result = -1;
        Script(c.keys);
        msStCu(100, 100);
        EXPECT_EQ(Menue_Manager(&main_menu), c.chosen) << c.keys;
        EXPECT_EQ(sub_result, c.sub) << c.keys;
        EXPECT_EQ(sub_choice, c.choice) << c.keys;
    }
    sub_entries[1].flags = 0;
    sub_entries[1].text = "Zwei neu";
    Script("key 336\nkey 336\nkey 333\nkey 336\nkey 336\nkey 13\n");
    EXPECT_EQ(Menue_Manager(&main_menu), 2);
    EXPECT_EQ(sub_choice, 2);
    sub_entries[1].flags = 1;
    sub_entries[1].text = "Zwei";
}

// A sheet connected to the bar ends its edit with 0x20000000 on a press of a title; the title
// then runs through QRNExecMenu.
TEST_F(MenuBar, AConnectedSheetEndsItsEditOnATitle) {
    ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 1, 1), 1);
    Connect_Menue_to_Property_Sheet();
    Activate_Prop_Sheet();
    Script("menu Ende\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 0x20000000);
    EXPECT_EQ(QRNExecMenu(), 3);
    EXPECT_EQ(ran_first, 34);
    Undefine_Prop_Sheet();
    // Not connected, the title waits for the window's own loop.
    ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 1, 1), 1);
    Activate_Prop_Sheet();
    Script("menu Ende\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_TRUE(plat::Input_Menu_Pending());
    Undefine_Prop_Sheet();
    plat::Sheet_Reset();
}

} // namespace
