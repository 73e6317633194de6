// The frame menu bar of the viewer: the program on the chain's square plate driven through its
// menu bar (commands run from the bar's pull-downs, the bar of each window, a menu left without
// a choice), and the bars of the table and line-graphic windows.
#include "talmurix/app/tlx_framemenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "platform/tests/sheet_log.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

namespace fs = std::filesystem;

namespace {

struct Menu_Run {
    int status;
    fs::path folder;       // the component's copy, with the run's pictures
    std::vector<fs::path> windows;  // "window_NNNNN.png" in order
};

// The program headless on a fresh copy of the chain's square plate with the script; every
// presented frame is kept with its menu bar.
// The chain's square plate, made once per test program.
const fs::path& Menu_Chain() {
    static const fs::path chain = Run_Square_Chain("tlx_framemenu_chain");
    return chain;
}

// The window pictures a run kept ("window_00001.png", ...), in their order.
std::vector<fs::path> Window_Files(const fs::path& folder) {
    std::vector<fs::path> windows;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("window_", 0) == 0) windows.push_back(e.path());
    std::sort(windows.begin(), windows.end());
    return windows;
}

Menu_Run Run_With_Menus(const std::string& name, const std::string& script) {
    const Viewer_Run run = Run_Viewer_On_Copy(Menu_Chain(), name, script);
    return {run.status, run.folder, Window_Files(run.folder)};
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
// side, 8 more for the arrow of a title with a pull-down beside its action ("Schnitt",
// "Eigenschaften", "Ausschnitt", "Auswahl"), from x = 4, a title that would pass x = 636 on the
// next row.
struct Cell {
    int x0, x1, row;
};
const Cell Model_Ende = {244, 292, 1};  // "Schnitt" ... "Infos", then "Ausgabe" ... "Ende"
const Cell Model_Darstellung = {84, 188, 0};
const Cell Table_Ende = {364, 484, 0};         // "Eigenschaften" "Ausgabe" "Druckauswahl" "Hilfe"
const Cell Table_Eigenschaften = {4, 124, 0};  //   "Ende Tabellen", one row

bool Shows(const Png_File& png, const Cell& c) { return Text_Pixels(png, c.x0, c.x1, c.row) > 10; }

// The arrow of a title with a pull-down beside its action: a triangle pointing down in the last
// 8 pixels of its cell, 5 pixels wide on row 9 of the bar, 1 on row 11; black, or grey while the
// title cannot be chosen ("Schnitt" while the whole model is shown): what differs from the bar's
// face (its pixel at 636, 3).
int Ink(const Png_File& png, int x0, int y0, int x1, int y1) {
    const uint32_t face = png.At(636, 3);
    return (x1 - x0 + 1) * (y1 - y0 + 1) - png.Count(face, x0, y0, x1, y1);
}
bool Arrow_At(const Png_File& png, int cell_x1) {
    const int x = cell_x1 - 7;
    return Ink(png, x, 9, x + 4, 9) == 5 && Ink(png, x + 2, 11, x + 2, 11) == 1 &&
           Ink(png, x, 12, x + 6, 12) == 0;
}

// The width or height of a PNG picture (from its header); 0 when it cannot be read.
int Png_Header_Word(const fs::path& path, int at) {
    const std::string png = Read_Whole_File(path);
    if (png.size() < 24) return 0;
    return int(uint8_t(png[at])) << 24 | int(uint8_t(png[at + 1])) << 16 |
           int(uint8_t(png[at + 2])) << 8 | int(uint8_t(png[at + 3]));
}
int Png_Width(const fs::path& path) { return Png_Header_Word(path, 16); }
int Png_Height(const fs::path& path) { return Png_Header_Word(path, 20); }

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
        {"tlx_menu_left", "frame 3\npull Schnitt\nkey 27\npull Ausschnitt\nkey 27\n", false},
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
            // "Schnitt" (4 .. 84) and "Eigenschaften" (188 .. 316) end in their arrows,
            // "Darstellung" (84 .. 188) does not.
            model |= png.Ok() && Png_Height(p) == 480 + 40 && Shows(png, Model_Darstellung) &&
                     Shows(png, Model_Ende) && Arrow_At(png, 84) && Arrow_At(png, 316) &&
                     Ink(png, 181, 9, 187, 12) == 0;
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
        // The model's bar takes two rows at 640 pixels, the table window's one.
        const int rows = (Png_Height(p) - 480) / 20;
        char kind = 0;
        if (rows == 2 && Shows(png, Model_Darstellung) && Shows(png, Model_Ende)) kind = 'm';
        if (rows == 1 && Shows(png, Table_Eigenschaften) && Shows(png, Table_Ende)) kind = 't';
        if (kind && (seen.empty() || seen.back() != kind)) seen += kind;
    }
    EXPECT_EQ(seen, "mtm");
}

// Every sheet the model's bar opens in the graphic window, at the smallest frame and at
// 1024 x 768, each left by Esc: the property sheets of the system, the boundary lines, the
// contours and the deformations, the plane list (its "<3D>" chosen), the projection, the print
// settings, the print-selection
// manager and, at the end, the settings. The layout check and the code-page sweep of the shown
// texts find nothing on any of them.
TEST(FrameMenuProgram, EverySheetOfTheBarFitsAndShowsCodePage850) {
    auto pull = [](const char* title, int row) {
        std::string s = std::string("pull ") + title + "\n";
        for (int i = 0; i <= row; ++i) s += "key 336\n";
        return s + "key 13\nsheet\nkey 27\n";
    };
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        const std::string at = std::to_string(w) + " x " + std::to_string(h);
        std::string script = "frame 3\n";
        // The resize is taken once the window waits; the script goes on with its new sheet.
        if (w != 640) script += "resize " + std::to_string(w) + " " + std::to_string(h) + "\nsheet\nsleep 300\n";
        for (int row : {0, 1, 2, 3}) script += pull("Eigenschaften", row);
        // "Ansicht" is offered for the whole system: the plate opens in its plane.
        script += "pull Auswahl\nchoose \"Ebene\"\nchoose \"<3D>\"\nsleep 300\n";
        script += "menu Ansicht\nsheet\nkey 27\n" + pull("Ausgabe", 0) + pull("Druckauswahl", 1) +
                  "menu Ende\nsheet Einstellungen\nkey 27\n";
        const fs::path sheets = fs::path(testing::TempDir()) / ("tlx_menu_sheets_" + std::to_string(w));
        fs::remove(sheets);
        const Viewer_Run r = Run_Viewer_On_Copy(Menu_Chain(), "tlx_menu_sheets", script, "QUAD",
                                                "VEMO_SHEET_LOG=" + sheets.string());
        EXPECT_EQ(r.status, 0) << at;
        const std::string log = Read_Whole_File(r.folder / "log");
        EXPECT_EQ(log.find("Skript beendet"), std::string::npos) << at << log;
        const Sheet_Log shown = Read_Sheet_Log(sheets.string());
        // The titled sheets in their order (the start sheet and the window's are untitled).
        std::vector<std::string> titled;
        for (const std::string& t : shown.titles)
            if (!t.empty()) titled.push_back(t);
        EXPECT_EQ(titled, (std::vector<std::string>{
                              "Systemdarstellung", "Grenzlinien", "Konturfl\xC3\xA4" "chen", "Deformationen",
                              "Ansicht/Ebenen", "Ansicht", "Druckausgabe",
                              "Verwaltung der Druckliste \"ausgew\xC3\xA4hlte Grafiken\"", "Einstellungen"}))
            << at;
        EXPECT_TRUE(shown.findings.empty()) << at << ":\n" << Lines_Of(shown.findings);
        // The sheets were shown at that size.
        const std::vector<fs::path> windows = Window_Files(r.folder);
        ASSERT_FALSE(windows.empty()) << at;
        EXPECT_EQ(Png_Width(windows.back()), w) << at;
        fs::remove(sheets);
    }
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

// The model's bar as the frame shows it: a title's pull-down row chosen with the arrows runs its
// command through the bar; Esc in the pull-down, or nothing more, runs nothing.
class ModelBar : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Reset_Viewer_Frame();
        Frame_Menus_On = 1;
        Set_Frame_Menu_Bar(View_Bar_Group(Bar_Menu_Bar));
    }
    void TearDown() override {
        Frame_Menus_On = 0;
        Reset_Viewer_Frame();
        ScreenTest::TearDown();
    }
};

TEST_F(ModelBar, PullDownRowsRunTheirCommands) {
    EXPECT_EQ(Frame_Menu_Bar_Set_Last(), View_Bar_Group(Bar_Menu_Bar));
    EXPECT_EQ(plat::Frame_Menu_Title_Count(), 11);
    const struct {
        const char* title;
        int down;  // arrow presses in the pull-down, -1: Esc
        uint32_t restart;
        int32_t kind;
    } cases[] = {
        {"Druckauswahl", 2, Restart_Print_Manager, Window_Graphic},  // "Druckauswahl bearbeiten"
        {"Druckauswahl", 3, Restart_Print_Update, Window_Graphic},   // "Druckausgabe aktualisieren"
        {"Darstellung", 6, 0, Window_Line_Graphic},                   // "Liniengrafiken"
        {"Darstellung", 7, 0, Window_Table},                          // "Tabellen"
        {"Druckauswahl", -1, 0, Window_Graphic},
        {"Darstellung", 0, 0, Window_Graphic},  // the pull-down open, nothing more comes
    };
    for (const auto& c : cases) {
        std::string script = std::string("menu ") + c.title + "\n";
        for (int i = 0; i < c.down; ++i) script += "key 336\n";
        if (c.down > 0) script += "key 13\n";
        if (c.down < 0) script += "key 27\n";
        Script(script);
        Viewer_Frame.restartFlags = 0;
        Viewer_Frame.windowKind = Window_Graphic;
        QRNMessage m;
        InitQRNMessage(&m, 0);
        ASSERT_EQ(GetQRNMessage(QRN_EV_MENU | QRN_EV_TIMEOUT, &m), QRN_EV_MENU) << c.title;
        Run_Frame_Menu_Event();
        EXPECT_EQ(Viewer_Frame.restartFlags, c.restart) << c.title << " " << c.down;
        EXPECT_EQ(Viewer_Frame.windowKind, c.kind) << c.title << " " << c.down;
    }
    Viewer_Frame.windowKind = Window_Graphic;
    // Another bar set, then the frame's own: the bar set last follows; none removes the bar.
    Follow_Frame_Menu_Bar(Table_Window_Menu_Bar(), false);
    EXPECT_EQ(Frame_Menu_Bar_Set_Last(), Table_Window_Menu_Bar());
    EXPECT_EQ(plat::Frame_Menu_Title_Named("Ende Tabellen"), 4);
    Set_Frame_Menu_Bar(Frame_Menu_Bar());
    EXPECT_EQ(plat::Frame_Menu_Title_Count(), 1);
    Set_Frame_Menu_Bar(nullptr);
    EXPECT_EQ(plat::Frame_Menu_Title_Count(), 0);
    // With the frame menus off nothing follows.
    Frame_Menus_On = 0;
    Follow_Frame_Menu_Bar(Table_Window_Menu_Bar(), true);
    EXPECT_EQ(plat::Frame_Menu_Title_Count(), 0);
}

// The bar's rows that open sheets and show information, on a graphic view of the test's own:
// each row chosen through the bar reaches its command, seen in what the command changes.
class ModelBarCommands : public SheetTest {
protected:
    SystemColours colours{};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    const int16_t greys[5] = {1, 2, 3, 4, 5};
    PaletteProps grey{5, greys, 3};
    const int32_t kinds[3] = {1, 3, 4};
    SystemProps system{"System", "Systembeschreibung", &colours, &light, &grey, 1, 0x60840423,
                       1, 0, 3, 3, kinds, 0x800000};
    int layout = 0;
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    const int16_t levels[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    PaletteProps palette{11, levels, 0};
    ContourProps contour{"", &palette, 1, Contour_Fill_Levels, 0};
    ViewProps* savedView = nullptr;
    ViewCurrentObjects savedCurrent{};
    FEViewWorld* savedWorld = nullptr;
    static inline int systemSheets = 0;

    void SetUp() override {
        SheetTest::SetUp();
        Reset_Viewer_Frame();
        Frame_Menus_On = 1;
        Set_Frame_Menu_Bar(View_Bar_Group(Bar_Menu_Bar));
        savedView = Current_Graphic_View;
        savedCurrent = View_Current;
        savedWorld = Viewer_Frame.systemWorld;
        Current_Graphic_View = &view;
        systemSheets = 0;
        view.systemSheetCallback = [](ViewProps*) { return ++systemSheets, 1; };
        contour.minValue = 0;
        contour.maxValue = 10;
        contour.calcLevels();
    }
    void TearDown() override {
        Current_Graphic_View = savedView;
        View_Current = savedCurrent;
        Viewer_Frame.systemWorld = savedWorld;
        Frame_Menus_On = 0;
        Reset_Viewer_Frame();
        SheetTest::TearDown();
    }
    // The title chosen and, for a pull-down (asked for on the title's arrow), its row (0-based)
    // taken with the arrows and Enter; then what the command's sheet is given.
    void Choose(const char* title, int row, const std::string& then) {
        std::string s = std::string(row >= 0 ? "pull " : "menu ") + title + "\n";
        for (int i = 0; row >= 0 && i <= row; ++i) s += "key 336\n";
        if (row >= 0) s += "key 13\n";
        Script(s + then);
        QRNMessage m;
        InitQRNMessage(&m, 0);
        ASSERT_EQ(GetQRNMessage(QRN_EV_MENU | QRN_EV_TIMEOUT, &m), QRN_EV_MENU) << title;
        Run_Frame_Menu_Event();
    }
};

// A system world that counts how often its information is shown.
struct Shown_World : FEViewWorld {
    int shown = 0;
    bool showInfo(int, void*) override { return ++shown, true; }
};

TEST_F(ModelBarCommands, SheetAndInformationRowsRunTheirCommands) {
    Shown_World world;
    Viewer_Frame.systemWorld = &world;
    const int sheetX = NPIXEL_X / 2 - 129, sheetY = NPIXEL_Y / 2 - 170;  // "Ansicht"
    const int contourX = NPIXEL_X / 2 - 128, contourY = NPIXEL_Y / 2 - 178;
    const struct {
        const char* title;
        int row;  // -1: the title runs its command itself
        std::string then;
        int systemSheets, infos;
        float inclination, reference;
    } cases[] = {
        // "Eigenschaften" / "System": the view's system sheet.
        {"Eigenschaften", 0, "", 1, 0, 0, 0.5f},
        // "Eigenschaften" / "Konturen": the contour sheet of the view's current contours.
        {"Eigenschaften", 2,
         Script_Click(contourX + 29, contourY + 211) + Script_Type("2") +
             Script_Click(contourX + 216, contourY + 334),
         0, 0, 0, 2},
        // The title "Eigenschaften" itself: the view's system sheet, no pull-down.
        {"Eigenschaften", -1, "", 1, 0, 0, 0.5f},
        // "Infos" / "Berechnung": the information of the system world.
        {"Infos", 0, "", 0, 1, 0, 0.5f},
        // "Ansicht": the projection sheet of the view, its inclination typed and OK.
        {"Ansicht", -1,
         Script_Click(sheetX + 199, sheetY + 101) + Script_Type("30") +
             Script_Click(sheetX + 230, sheetY + 321),
         0, 0, 30, 0.5f},
        // Esc in the pull-down runs nothing.
        {"Infos", -2, "key 27\n", 0, 0, 0, 0.5f},
    };
    for (const auto& c : cases) {
        systemSheets = 0;
        world.shown = 0;
        system.inclination = 0;
        contour.flags &= ~uint32_t(Contour_Fixed_Levels);
        contour.referenceValue = 0.5f;
        View_Current.contour = &contour;
        Choose(c.title, c.row, c.then);
        EXPECT_EQ(systemSheets, c.systemSheets) << c.title << " " << c.row;
        EXPECT_EQ(world.shown, c.infos) << c.title << " " << c.row;
        EXPECT_FLOAT_EQ(system.inclination, c.inclination) << c.title << " " << c.row;
        EXPECT_FLOAT_EQ(contour.referenceValue, c.reference) << c.title << " " << c.row;
    }
    // Without a view, contours or system world the same rows do nothing.
    Current_Graphic_View = nullptr;
    View_Current.contour = nullptr;
    Viewer_Frame.systemWorld = nullptr;
    Choose("Eigenschaften", 0, "");
    Choose("Eigenschaften", -1, "");
    Choose("Eigenschaften", 2, "");
    Choose("Infos", 0, "");
    Choose("Ansicht", -1, "");
    EXPECT_EQ(systemSheets, 0);
    EXPECT_EQ(world.shown, 0);
    // "Infos" / "Objekte" carries the variable that holds the object tree of the model.
    ViewMenuGroup* infos = View_Bar_Group(Bar_Infos);
    ASSERT_NE(infos, nullptr);
    ASSERT_GE(infos->entryCount, 2);
    EXPECT_STREQ(infos->entries[1].text, "Objekte");
    EXPECT_EQ(infos->entries[1].execData, Objects_Tree_Holder());
    Choose("Infos", 1, "");  // no tree yet: nothing shown
    EXPECT_EQ(world.shown, 0);
}

} // namespace
