// The main window: the buttons per problem class, their enabled state and the frame menu's items
// against the selection, the selection text, the dispatch of buttons and menu items to their
// commands, the resize and the keys.
#include "kwint/app/kwmenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "kwint/app/kwframemenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/app/tests/kwservices_double_plane.h"
#include "kwint/geometry/kwplane.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// The tests steer the sheet through shared state: the selection counts lie in Services(), the
// display mode in Chooser(), and the input comes from Script. Press reads the places of the last
// sheet, so a Build must have run before it.
class KwintMainSheet : public KwintTest {
  protected:
    // The class of the application number with its frame menu, and the main sheet built once
    // (the empty script ends it at once).
    void Build(int number, const std::string& script = "") {
        // The number comes first, because Problem_Class() and the feature switches passed on below
        // depend on it. The pulldowns are then cut for the class just set, so the cut has to
        // follow Set_Frame_Menu_Class.
        Application(number);
        Install_Frame_Menu();
        Set_Frame_Menu_Class(Problem_Class(), Feature_Shortcuts(), Feature_Line_Springs());
        Cut_Frame_Menu_Lists();
        Script(script);
        // Main_Menu works through the script and returns when no events are left. A failed ASSERT
        // leaves only Build, not the test that called it, so later checks in that test still run.
        ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    }
    // A click on a button of the sheet as built last.
    std::string Press(int code) {
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        int x = 0, y = 0;
        EXPECT_TRUE(Main_Menu_Button_Corner(code, &x, &y)) << code;
        // A button covers 32 x 30 pixels from its corner, so the offset 16, 15 hits its middle: a
        // corner at (100, 50) gives a click at (116, 65).
        return Click_At(x + 16, y + 15);
    }
    // The activity of a frame-menu item: 1 enabled, 0 disabled.
    static int Item(const char* title, const char* item, const char* sub = nullptr) {
        // Bit 0 of an entry's flags means disabled. An item that is not found fails the test and
        // is also reported as 0, so the null pointer is not followed.
        QRNMenuEntry* e = Frame_Menu_Item(title, item, sub);
        EXPECT_NE(e, nullptr) << item << (sub ? sub : "");
        return e && !(e->flags & 1) ? 1 : 0;
    }
};

// The left column for 104, 4 and 105, that is for classes 2 and 0. The order counts, since the
// tests compare whole vectors.
const std::vector<int> Left_02 = {1,  2, 3,  73, 74, 4,  5,  24, 6,  7, 8,
                                  14, 9, 10, 11, 12, 13, 20, 21, 22, 23};
// The left column for 220 and 121, classes 3 and 4. Against Left_02 it lacks 4 and 24, has 68
// after 5, and has 67 between 21 and 22.
const std::vector<int> Left_34 = {1, 2,  3,  73, 74, 5,  68, 6,  7,  8, 14,
                                  9, 10, 11, 12, 13, 20, 21, 67, 22, 23};

TEST_F(KwintMainSheet, BothColumnsAndTheTopRowInTheirOrderPerClass) {
    const std::vector<int> right_head = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 38};
    // The first list is taken by value, so appending changes a copy and the shared lists stay as
    // they are for the next case.
    auto cat = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The right columns of 104 and 4 differ only in 37, which stands after 45 for 104 alone; 104
    // is also the only number here with the line springs switched on. 220 and 121 have the same
    // right column, with 48 after 45 and without 35, 36, 37, 39 to 42, 44 and 53. Only 220 ends
    // its left column with 57.
    const struct {
        int number;
        std::vector<int> top, left, right;
    } cases[] = {
        {104, {16, 17, 18, 43, 63, 15, 19}, Left_02, cat(right_head, {35, 36, 39, 40, 41, 42, 44,
                                                                      45, 37, 47, 46, 49, 50, 51,
                                                                      52, 53, 64, 54, 70, 71, 72})},
        {4, {16, 17, 18, 43, 63, 15, 19}, Left_02, cat(right_head, {35, 36, 39, 40, 41, 42, 44,
                                                                    45, 47, 46, 49, 50, 51, 52,
                                                                    53, 64, 54, 70, 71, 72})},
        {105, {16, 17, 18, 43, 63, 15, 19}, Left_02, cat(right_head, {35, 36, 39, 40, 41, 42, 44,
                                                                      45, 47, 46, 49, 50, 51, 52,
                                                                      53, 64, 54, 70, 71, 72})},
        {220,
         {16, 17, 18, 43, 63, 65, 69, 66},
         cat(Left_34, {57}),
         cat(right_head, {45, 48, 47, 46, 49, 50, 51, 52, 64, 54, 70, 71, 72})},
        {121,
         {16, 17, 18, 43, 63, 65, 69, 66},
         Left_34,
         cat(right_head, {45, 48, 47, 46, 49, 50, 51, 52, 64, 54, 70, 71, 72})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Application(c.number);
        // The settings are derived from the application number, so this follows Application and
        // precedes the build whose columns are compared.
        Configure_Problem_Class();
        Build(c.number);
        EXPECT_EQ(Main_Menu_Column(0), c.top);
        EXPECT_EQ(Main_Menu_Column(1), c.left);
        EXPECT_EQ(Main_Menu_Column(2), c.right);
        // Every button on the screen, none over another or over the drawing area.
        int ax0, ay0, ax1, ay1;
        // The four bounds belong to the area themselves, so a button is clear of it only when it
        // lies strictly beyond one of them.
        Main_Menu_Drawing_Area(&ax0, &ay0, &ax1, &ay1);
        std::vector<std::pair<int, int>> corners;
        // Column 0 is the top row, 1 the left and 2 the right button column.
        for (int column = 0; column < 3; ++column)
            for (int code : Main_Menu_Column(column)) {
                int x, y;
                ASSERT_TRUE(Main_Menu_Button_Corner(code, &x, &y));
                EXPECT_GE(x, 0);
                EXPECT_LE(x + 31, NPIXEL_X - 1) << code;
                EXPECT_LE(y + 29, NPIXEL_Y - 29) << code; // above the message line
                EXPECT_TRUE(x + 31 < ax0 || x > ax1 || y + 29 < ay0 || y > ay1) << code;
                // Two buttons of 32 x 30 are apart if their corners differ by at least 32 across
                // or 30 down: (100, 50) and (100, 80) touch without overlapping, as the first ends
                // at row 79. A corner is stored only after its own check, so no button is compared
                // with itself.
                for (auto [ox, oy] : corners)
                    EXPECT_TRUE(std::abs(ox - x) >= 32 || std::abs(oy - y) >= 30) << code;
                corners.push_back({x, y});
            }
    }
}

TEST_F(KwintMainSheet, TheDataButtonsStartActiveOnlyInTheSystemDisplay) {
    for (int mode : {0, 1}) {
        // Mode and counts are set before the build, because the test looks at the activity the
        // buttons have straight after it, without a call of Update_Menu_Status. With one point,
        // one line and one area selected, the mode alone makes the difference between 1 and 0.
        Chooser().display_mode = mode;
        Services().points = 1, Services().lines = 1, Services().areas[1] = 1;
        Build(104);
        for (int code : {4, 5, 24, 6, 7})
            EXPECT_EQ(Main_Menu_Button_Activity(code), mode == 0 ? 1 : 0) << code;
        EXPECT_EQ(Main_Menu_Button_Activity(10), -1);
        // The counts are not set again for 220; the check of 68 rests on the line selected above.
        Build(220);
        EXPECT_EQ(Main_Menu_Button_Activity(68), mode == 0 ? 1 : 0);
    }
}

TEST_F(KwintMainSheet, ButtonsAndMenuItemsFollowTheSelection) {
    // One selection with the state it must lead to. The field mode goes to the chooser's display
    // mode and plane to Set_View_Mode, where 0 is the 3D view. Only the listed buttons and items
    // are checked, so a row may leave either list short or empty.
    struct Row {
        int number, points, lines, areas, area_loads, imperfections, mode, plane;
        std::vector<std::pair<int, int>> buttons;       // code, activity
        std::vector<std::pair<std::string, int>> items; // "title/item[/sub]", enabled
    };
    // Some literals are broken after \x84 because a hex escape takes in every hex digit that
    // follows: in "Fl\x84chen" the c would become part of the escape. Before a letter such as h,
    // as in "abw\x84hlen", no break is needed. Rows with the same number stand together so that
    // they share one build.
    const std::vector<Row> rows = {
        {104,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {{3, -1},  {5, -1},  {6, -1},  {24, -1}, {4, -1},  {7, -1},  {39, -1}, {44, -1},
          {42, -1}, {37, -1}, {16, 0},  {15, 0},  {19, 0},  {43, 0},  {9, 1},   {10, -1},
          {38, -1}, {51, -1}, {52, -1}, {53, -1}, {64, -1}, {70, -1}, {54, -1}, {73, -1}},
         {{"Ausgew\x84hlte Objekte/modellieren", 0},
          {"Ausgew\x84hlte Objekte/abw\x84hlen", 0},
          {"Erzeugen/Fl\x84"
           "chen definieren",
           0},
          {"Erzeugen/Orthogonales Raster", 1},
          {"Erzeugen/Punkte manuell", 0},
          {"Datenzustand/Sichern", 1},
          {"Datenzustand/Exportieren", 0}}},
        {104,
         1,
         2,
         2,
         0,
         0,
         0,
         2,
         {{3, 1},
          {5, 1},
          {24, 1},
          {4, 1},
          {39, 1},
          {44, 1},
          {37, 1},
          {42, 1},
          {10, 1},
          {38, 1},
          {51, 1},
          {52, 1},
          {53, 1},
          {54, 1},
          {73, 1},
          {70, 1},
          {64, -1}},
         {{"Erzeugen/Fl\x84"
           "chen definieren",
           1},
          {"Erzeugen/Punkte manuell", 1},
          {"Erzeugen/Orthogonales Raster", 0},
          {"Ausgew\x84hlte Objekte/modellieren/Objekte spiegeln", 1},
          {"Ausgew\x84hlte Objekte/modellieren/Knoten ausrichten", 0},
          {"Ausgew\x84hlte Objekte/modellieren/St\x84"
           "be verschneiden",
           1},
          {"Ausgew\x84hlte Objekte/abw\x84hlen/Fl\x84"
           "chen",
           1},
          {"Datenzustand/Sichern", 0},
          {"Ebenen+Gruppen/Gruppe definieren/Lagerbank", 1},
          {"Ebenen+Gruppen/Gruppe definieren/lose Stabgruppe", 0}}},
        {104,
         0,
         2,
         1,
         1,
         0,
         1,
         0,
         {{5, 0},
          {6, 0},
          {24, 0},
          {4, 0},
          {7, 0},
          {15, 1},
          {19, 1},
          {16, 1},
          {17, -1},
          {18, -1},
          {39, 0},
          {44, -1},
          {42, -1},
          {37, -1},
          {43, -1},
          {64, 1}},
         {{"Erzeugen/Lastbilder definieren", 1},
          {"Erzeugen/Lastbilder definieren/Fl\x84"
           "chenlasten",
           1},
          {"Erzeugen/Lastbilder definieren/Punktlasten", 0},
          {"Erzeugen/Fl\x84"
           "chen definieren/Lastfl\x84"
           "che",
           1},
          {"Ausgew\x84hlte Objekte/in Systemfolie verschieben", 1},
          {"Ausgew\x84hlte Objekte/Lastbilder vereinheitlichen/Fl\x84"
           "chenlasten",
           1},
          {"Ausgew\x84hlte Objekte/Lastbilder kopieren", 1}}},
        {3, 0, 0, 0, 0, 0, 1, 0, {{19, -1}, {15, -1}}, {}},
        {220,
         0,
         1,
         0,
         0,
         2,
         2,
         0,
         {{5, 0},
          {6, 0},
          {68, 0},
          {7, 0},
          {65, 0},
          {16, 0},
          {17, 0},
          {18, 0},
          {69, 1},
          {64, 1},
          {70, 1}},
         {{"Erzeugen/Lastbilder definieren/Imperfektionen", 1},
          {"Ausgew\x84hlte Objekte/Lastbilder vereinheitlichen/Imperfektionen", 1}}},
        {121,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         {{5, 1}, {68, -1}, {45, -1}, {48, -1}, {64, -1}},
         {{"Ausgew\x84hlte Objekte/Linieneigenschaften", 0},
          {"Datenzustand/Exportieren", 1},
          {"Ebenen+Gruppen/Ebene definieren", 0}}},
    };
    int built = -1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        if (built != r.number) Build(r.number), built = r.number;
        // The reset comes after a possible build and before the row's own counts, so that nothing
        // selected in the previous row is left over.
        Reset_Services();
        Service_State& s = Services();
        s.points = r.points, s.lines = r.lines, s.areas[1] = r.areas, s.area_loads = r.area_loads;
        s.imperfections = r.imperfections;
        Chooser().display_mode = r.mode;
        Set_View_Mode(r.plane);
        // Rows that share a sheet get their new state from this call alone, so it must change the
        // activity of buttons and items in both directions without a rebuild.
        Update_Menu_Status();
        for (auto [code, activity] : r.buttons)
            EXPECT_EQ(Main_Menu_Button_Activity(code), activity) << code;
        for (const auto& [path, enabled] : r.items) {
            std::vector<std::string> p;
            // Splits the path at its slashes. "Datenzustand/Sichern" has 20 characters: the first
            // part ends at 12, the second runs from 13 to 20, and a = 21 ends the loop.
            for (size_t a = 0, b; a <= path.size(); a = b + 1) {
                b = path.find('/', a);
                if (b == std::string::npos) b = path.size();
                p.push_back(path.substr(a, b - a));
            }
            // A path of two parts names an item of the pulldown itself, so the submenu name is
            // passed as null; a third part names an entry of the item's submenu.
            EXPECT_EQ(Item(p[0].c_str(), p[1].c_str(), p.size() > 2 ? p[2].c_str() : nullptr),
                      enabled)
                << path;
        }
    }
}

TEST_F(KwintMainSheet, TheSelectionTextNamesWhatIsSelected) {
    // A single point or line is named by its number between the marks \x01 and \x02, several by
    // their count, and a single area or load pattern by "ein" or "eine" without a number. The
    // double space after "und" in those last texts is part of what is expected. The literals are
    // broken after \x01 because the digits that follow would otherwise be read into the hex
    // escape.
    const struct {
        int points, lines, areas, area_loads;
        const char* text;
    } cases[] = {
        {1, 2, 0, 0,
         "Punkt \x01"
         "7\x02 und 2 Linien ausgew\x84hlt"},
        {3, 0, 0, 0, "3 Punkte ausgew\x84hlt"},
        {0, 1, 0, 0,
         "Linie \x01"
         "12\x02 ausgew\x84hlt"},
        {2, 0, 1, 0,
         "2 Punkte und  eine Fl\x84"
         "che ausgew\x84hlt"},
        {0, 0, 2, 1,
         "2 Fl\x84"
         "chen und  ein Lastbild ausgew\x84hlt"},
        {0, 0, 0, 3, "3 Lastbilder ausgew\x84hlt"},
        {0, 0, 0, 0, ""},
    };
    Build(104);
    for (const auto& c : cases) {
        Service_State& s = Services();
        s = Service_State();
        s.points = c.points, s.lines = c.lines, s.areas[1] = c.areas, s.area_loads = c.area_loads;
        // These numbers show up only where exactly one point or line is selected: with one point
        // the text names point 7, with three it says "3 Punkte".
        s.first_point = 7, s.first_line = 12;
        EXPECT_EQ(std::string(Selection_Text(Count_Selection())), c.text);
        // The same text must also reach the message line through the status update. The last case,
        // with nothing selected, checks that the text of the case before is cleared.
        Update_Menu_Status();
        EXPECT_EQ(std::string(Message_Line_Text()), c.text);
    }
}

TEST_F(KwintMainSheet, ButtonsReachTheirCommands) {
    // Codes 44, 45, 48 and 37 all lead to Create_Line_Group and differ only in its argument, 2, 3,
    // 4 and 5. Each case selects what its button needs to be active, such as two lines for 44,
    // since an inactive button would make no call.
    const struct {
        int number, points, lines, areas, mode, code;
        const char* call;
    } cases[] = {
        {104, 0, 0, 0, 0, 14, "Edit_Loads_Table()"},
        {104, 0, 2, 0, 0, 24, "Edit_Selected_Lines_Hinges()"},
        {104, 0, 2, 0, 0, 44, "Create_Line_Group(2)"},
        {104, 0, 2, 0, 0, 45, "Create_Line_Group(3)"},
        {104, 0, 2, 0, 0, 37, "Create_Line_Group(5)"},
        {104, 0, 0, 2, 0, 42, "Create_Position_Group()"},
        {104, 0, 0, 0, 0, 36, "Manage_Planes()"},
        {104, 0, 0, 0, 0, 46, "Renumber_Points()"}, // the save
        {104, 0, 0, 0, 0, 47, "Edit_Groups()"},
        {104, 0, 0, 0, 0, 49, "Check_Data_State()"},
        {104, 0, 0, 0, 0, 50, "Clean_Data_State()"},
        {104, 1, 0, 0, 0, 51, "Deselect_All_Points()"},
        {104, 0, 1, 0, 0, 52, "Deselect_All_Lines()"},
        {104, 0, 0, 1, 0, 53, "Deselect_All_Areas()"},
        {104, 1, 0, 0, 0, 54, "Clear_Selection_List_Marks()"},
        {104, 1, 0, 0, 0, 70, "Create_Selection_List()"},
        {104, 0, 0, 0, 0, 72, "Renumber_Objects()"},
        {104, 1, 0, 0, 0, 73, "Delete_Selected_Objects()"},
        {104, 0, 0, 1, 1, 15, "Edit_Selected_Area_Loads()"},
        {104, 0, 1, 0, 1, 16, "Edit_Selected_Line_Loads()"},
        {104, 1, 0, 0, 1, 17, "Edit_Selected_Point_Loads()"},
        {104, 1, 0, 0, 1, 18, "Edit_Selected_Points_Displacements()"},
        {104, 0, 0, 0, 1, 19, "Edit_Wheel_Loads(null)"},
        {105, 0, 0, 0, 0, 35, "Define_New_Plane()"},
        {220, 0, 1, 0, 0, 68, "Edit_Selected_Beams_Properties()"},
        {220, 0, 2, 0, 0, 48, "Create_Line_Group(4)"},
        {220, 0, 0, 0, 0, 57, "Edit_Control_Points()"},
        {220, 0, 1, 0, 1, 65, "Edit_Selected_Beam_Loads()"},
    };
    int built = -1; // the buttons' places depend on the class only
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        if (built != c.number) {
            Application(c.number);
            Configure_Problem_Class();
            // This first build only gives the buttons their places, so that Press has corners to
            // read. The click itself runs in the second build below.
            Build(c.number);
            built = c.number;
        }
        Chooser().display_mode = c.mode;
        Service_State counts;
        counts.points = c.points, counts.lines = c.lines, counts.areas[1] = c.areas;
        // The reset drops the calls recorded by earlier builds and the old selection; the case's
        // counts therefore go in after it.
        Reset_Services();
        Services() = counts;
        // Press is evaluated as an argument before Build starts, so the click is aimed at the
        // sheet that already stands. The new sheet has the same places because the class is the
        // same.
        Build(c.number, Press(c.code));
        EXPECT_TRUE(Service_Called(c.call)) << c.call;
    }
}

TEST_F(KwintMainSheet, InactiveButtonsAndDisabledItemsDoNothing) {
    Build(104);
    // After the reset nothing is selected, so both ways to a line group are closed: button 44 and
    // the second entry under the third item of "Ebenen+Gruppen".
    Reset_Services();
    Build(104,
          Press(44) +
              "menu Ebenen+Gruppen\nkey 336\nkey 336\nkey 336\nkey 13\nkey 336\nkey 336\nkey 13\n");
    // The count goes by the name without an argument, so a line group of any type would be
    // noticed.
    EXPECT_EQ(Service_Call_Count("Create_Line_Group"), 0);
}

TEST_F(KwintMainSheet, FrameMenuItemsReachTheirCommands) {
    const std::string down = "key 336\n", enter = "key 13\n", right = "key 333\n";
    // Gives n + 1 presses of the down key, because the first press marks the first entry. The
    // index is thus that of the entries array: row(6) in "Bearbeiten" makes seven presses and
    // reaches entries[6], the detail points.
    auto row = [&](int n) {
        std::string s;
        for (int i = 0; i <= n; ++i)
            s += down;
        return s;
    };
    Services().points = 2, Services().modellable_points = 2;
    Build(104);
    // Submenus are opened with the right key in some scripts and with enter in others, so both
    // ways are covered. The sheets' calls carry the selected count: the 2 in their arguments is
    // the two points set below.
    const struct {
        std::string script;
        const char* call;
    } cases[] = {
        {"menu Datenzustand\n" + row(3) + enter, "Check_Data_State()"},
        {"menu Datenzustand\n" + row(4) + enter, "Clean_Data_State()"},
        {"menu Bearbeiten\n" + row(3) + enter, "Edit_Loads_Table()"},
        {"menu Bearbeiten\n" + row(6) + enter, "Edit_Detail_Points()"},
        {"menu Bearbeiten\n" + row(8) + enter, "Edit_Wheel_Loads(null)"},
        {"menu Erzeugen\n" + row(0) + enter, "Create_Points_Numerically()"},
        {"menu Erzeugen\n" + row(6) + enter, "Generate_Orthogonal_Grid()"},
        {"menu 4\n" + row(0) + right + row(0) + enter,
         "Move_Modelling_Objects(\"Objekte verschieben\", 1, 255, 2, 0)"},
        {"menu 4\n" + row(1) + enter + row(2) + enter,
         "Resize_Modelling_Objects(\"Objekte skalieren\", 1, 255, 2, 0)"},
        {"menu 4\n" + row(2) + right + row(0) + enter, "Deselect_All_Points()"},
        {"menu Ebenen+Gruppen\n" + row(3) + enter, "Edit_Groups()"},
    };
    for (const auto& c : cases) {
        Services().points = 2, Services().modellable_points = 2;
        Reset_Services();
        // Reset_Services clears the counts along with the recorded calls, so they are set again
        // here. With an empty selection the modelling items would be disabled and their scripts
        // would lead nowhere.
        Services().points = 2, Services().modellable_points = 2;
        Build(104, c.script);
        EXPECT_TRUE(Service_Called(c.call)) << c.call << "\n" << c.script;
        // The modelling sheets come after the count of the modellable objects.
        if (std::string(c.call).find("Modelling_Objects") != std::string::npos) {
            const auto& calls = Service_Calls();
            // The positions in the call record show the order. A call that is missing yields
            // end(), which is not less than any position, so a missing count fails the comparison
            // as well.
            const auto count =
                std::find(calls.begin(), calls.end(), "Count_Modellable_Objects(out, out)");
            EXPECT_LT(count, std::find(calls.begin(), calls.end(), c.call));
            // "modellieren" opens the sheet with the duplicate switch off, "duplizieren" with
            // it on; the value goes back to -1 after the sheet.
            const std::string value = std::string(c.call).find("Move") != std::string::npos
                                          ? "Set_Menu_Duplicate_Value(0)"
                                          : "Set_Menu_Duplicate_Value(1)";
            const auto set = std::find(calls.begin(), calls.end(), value);
            const auto sheet = std::find(calls.begin(), calls.end(), c.call);
            EXPECT_LT(set, sheet) << value;
            // The search starts at the sheet's own call, so a -1 set before the sheet was opened
            // does not count as the return to it.
            EXPECT_NE(std::find(sheet, calls.end(), "Set_Menu_Duplicate_Value(-1)"), calls.end());
        }
    }
}

// In the rotational shell (3D view) "Exportieren" runs the export.
TEST_F(KwintMainSheet, TheShellsExportItemRunsTheExport) {
    std::string script = "menu Datenzustand\n";
    // Six presses of the down key reach entry 5, counted from 0.
    for (int i = 0; i <= 5; ++i) script += "key 336\n";
    Build(121);
    Set_View_Mode(0);
    // The build's calls are dropped here, and Main_Menu is then called directly, so a recorded
    // export can only come from the script.
    Reset_Services();
    Script(script + "key 13\n");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_TRUE(Service_Called("Export_Shell_Component()"));
}

TEST_F(KwintMainSheet, TheMenuListsAreCutPerClass) {
    // "Bearbeiten" keeps 9 entries for class 2, 8 for class 1 and 7 for classes 3 and 4. The
    // column shortcut_table tells whether entry 7 is to be enabled, which holds for 104 alone.
    const struct {
        int number, editing, selected;
        const char* detail;
        int shortcut_table;
    } cases[] = {
        {104, 9, 10, "Detailnachweispunkte", 1}, {4, 9, 9, "Detailnachweispunkte", 0},
        {3, 8, 9, "Detailnachweispunkte", 0},    {220, 7, 9, "Kontrollpunkte", 0},
        {121, 7, 9, "Detailnachweispunkte", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Application(c.number);
        Set_Frame_Menu_Class(Problem_Class(), Feature_Shortcuts(), Feature_Line_Springs());
        Cut_Frame_Menu_Lists();
        EXPECT_EQ(Frame_Menu_Pulldown("Bearbeiten")->count, c.editing);
        EXPECT_EQ(Frame_Menu_Pulldown("Ausgew\x84hlte Objekte")->count, c.selected);
        EXPECT_STREQ(Frame_Menu_Pulldown("Bearbeiten")->entries[6].text, c.detail);
        // For 220 and 121 the pulldown ends at 7 entries, so this reads one behind the cut. The
        // cut is expected to lower the count and leave the array in place, with that entry
        // disabled.
        EXPECT_EQ(Frame_Menu_Pulldown("Bearbeiten")->entries[7].flags & 1,
                  c.shortcut_table ? 0 : 1);
        QRNMenuEntry* lines = Frame_Menu_Item("Ausgew\x84hlte Objekte", "Linieneigenschaften");
        ASSERT_NE(lines, nullptr);
        EXPECT_STREQ(Frame_Menu_Submenu(lines)->entries[0].text,
                     c.number == 220 ? "Allgemeine Stabeigenschaften" : "Generierungsoptionen");
        QRNMenuEntry* point_mesh =
            Frame_Menu_Item("Ausgew\x84hlte Objekte", "Punkteigenschaften", "Generierungsoptionen");
        // The entry must be found for every class, also for 220, where it is not removed but only
        // disabled.
        ASSERT_NE(point_mesh, nullptr);
        EXPECT_EQ(point_mesh->flags & 1, c.number == 220 ? 1 : 0);
    }
}

// A plane left for a rebuild stays remembered: the next pass of the main menu enters it again;
// one left for good is not entered again.
TEST_F(KwintMainSheet, TheRememberedPlaneIsEnteredAgainOnTheNextPass) {
    Services().planes = 1;
    Build(104);
    Model_Plane* plane = Get_Plane_By_Index(0);
    ASSERT_NE(plane, nullptr);
    // Only the record is cleared: a full reset would also drop the count of planes set above, and
    // the remembered plane would no longer belong to the model.
    Service_Calls().clear();
    // Puts the state by hand that a plane left for a rebuild leaves behind, so the next pass has
    // to switch to it exactly once.
    Plane_Double().remembered = plane;
    Script("");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(Service_Call_Count("Switch_To_Plane"), 1);
    EXPECT_EQ(Plane_Double().remembered, nullptr) << "left for good at the script's end";
    Service_Calls().clear();
    Script("");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(Service_Call_Count("Switch_To_Plane"), 0);
    // The double's state is shared beyond this test, so it is put back for the tests that follow.
    Reset_Plane_Double();
}

TEST_F(KwintMainSheet, AResizeRebuildsTheSheetAtTheNewSize) {
    Build(104);
    QRNSetSizeFct(Frame_Size_Changed);
    // The resize comes while the sheet waits (one that comes while the sheet is still being
    // built is held at the present size): well after the build, also in a slow build.
    Script("sleep 1500\nresize 800 600\n");
    // A resize ends this pass with its own return value; the sheet at the new size is only built
    // by the next call. Until then Resize_Requested stays 1, and the call below takes the request
    // back.
    ASSERT_EQ(Main_Menu(), Main_Menu_Rebuild);
    EXPECT_EQ(NPIXEL_X, 800);
    EXPECT_EQ(NPIXEL_Y, 600);
    EXPECT_EQ(Resize_Requested(), 1);
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(Resize_Requested(), 0);
    int x0, y0, x1, y1;
    Main_Menu_Drawing_Area(&x0, &y0, &x1, &y1);
    // At 800 x 600 the drawing area ends at (652, 550). Button 1 starts at 655, so the left column
    // of buttons stands to the right of the drawing area with a small gap.
    EXPECT_EQ(x1, 800 - 148);
    EXPECT_EQ(y1, 600 - 50);
    int bx, by;
    ASSERT_TRUE(Main_Menu_Button_Corner(1, &bx, &by));
    EXPECT_EQ(bx, 800 - 145);
    // The handler is a global setting and would otherwise act on the resizes of later tests.
    QRNSetSizeFct(nullptr);
}

TEST_F(KwintMainSheet, AKeyOfTheSheetIsTakenOnce) {
    Build(104, "key 315\nkey 'a'\n");
    // The result -1 means that no key is waiting: the sheet has used up both keys of the script
    // and hands none on to whoever asks next.
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(KwintMainSheet, TheDeselectCommandsOfTheClasses) {
    // The whole record is compared, so the order of the calls counts and a further call would fail
    // too. 220 differs from 121 only by the imperfections at the end, while 104 has line loads in
    // place of the three beam calls.
    const struct {
        int number;
        std::vector<std::string> calls;
    } cases[] = {
        {104,
         {"Deselect_All_Area_Loads()", "Deselect_All_Point_Loads()",
          "Deselect_All_Support_Displacements()", "Deselect_All_Line_Loads()"}},
        {220,
         {"Deselect_All_Area_Loads()", "Deselect_All_Point_Loads()",
          "Deselect_All_Support_Displacements()", "Deselect_All_Beam_Load_Groups()",
          "Deselect_All_Beam_Temperatures()", "Deselect_All_Beam_Self_Weights()",
          "Deselect_Imperfections()"}},
        {121,
         {"Deselect_All_Area_Loads()", "Deselect_All_Point_Loads()",
          "Deselect_All_Support_Displacements()", "Deselect_All_Beam_Load_Groups()",
          "Deselect_All_Beam_Temperatures()", "Deselect_All_Beam_Self_Weights()"}},
    };
    for (const auto& c : cases) {
        Application(c.number);
        Reset_Services();
        Deselect_All_Loads();
        EXPECT_EQ(Service_Calls(), c.calls) << c.number;
    }
    Application(104);
    Reset_Services();
    // Only points are selected, yet the calls for lines, areas and list marks are expected as
    // well: Deselect_All does not depend on what is selected.
    Services().points = 3;
    Deselect_All();
    EXPECT_TRUE(Service_Called("Deselect_All_Points()"));
    EXPECT_TRUE(Service_Called("Deselect_All_Lines()"));
    EXPECT_TRUE(Service_Called("Deselect_All_Areas()"));
    EXPECT_TRUE(Service_Called("Clear_Selection_List_Marks()"));
}

// A pickable box of the test's own kind.
struct Picked_Box {
    Pick_Object* pick = nullptr;
    Selection_Entry* selected = nullptr;
    int id = 0;
};
std::vector<std::string> box_picks;
// Writes a pick as "id:mode:x,y". A click arrives with mode 1 and its point, a band with mode 2
// and -1,-1, as a band has no single point.
int Record_Box_Pick(void* object, int mode, int x, int y) {
    box_picks.push_back(std::to_string(static_cast<Picked_Box*>(object)->id) + ":" +
                        std::to_string(mode) + ":" + std::to_string(x) + "," + std::to_string(y));
    return 1;
}

// A press in the drawing area: a click picks at its point; a drag of more than 8 pixels draws
// a band and picks the boxes wholly inside it.
TEST_F(KwintMainSheet, AClickPicksAtItsPointAndABandTheWholeBoxesInIt) {
    Build(104);
    // Static, so the kind is registered once in the process even when the test is repeated.
    static const int kind = Register_Pick_Object_Kind(Record_Box_Pick, offsetof(Picked_Box, pick),
                                                      offsetof(Picked_Box, selected));
    ASSERT_GT(kind, 0);
    Set_Pick_Kind_Enabled(kind, 0);
    Picked_Box a, b;
    a.id = 1, b.id = 2;
    Add_Pick_Object(kind, &a, 300, 200, 340, 220);
    Add_Pick_Object(kind, &b, 350, 300, 370, 310);
    // In the second case the mouse moves by only 4 pixels, and the pick takes the point of the
    // press, not that of the release. The band from (290, 190) to (350, 230) holds box 1 whole.
    // The one from (310, 205) to (380, 320) holds box 2 but cuts box 1, which begins at x = 300.
    const struct {
        std::string script;
        std::vector<std::string> picks;
    } cases[] = {
        {"press 320 210\nrelease 320 210\n", {"1:1:320,210"}},
        {"press 360 305\nmouse 364 309\nrelease 364 309\n", {"2:1:360,305"}}, // within 8: a click
        {"press 290 190\nmouse 300 200\nmouse 350 230\nrelease 350 230\n", {"1:2:-1,-1"}},
        {"press 310 205\nmouse 330 215\nmouse 380 320\nrelease 380 320\n", {"2:2:-1,-1"}},
    };
    for (const auto& c : cases) {
        box_picks.clear();
        Script(c.script);
        // Reads events until the press has arrived, and stops the test if the script runs out
        // first instead of waiting forever. The moves and the release are left for
        // Handle_Modelling_Mouse.
        while (!M_LEFT)
            ASSERT_TRUE(Get_Mouse_Event() || !plat::Input_Exhausted());
        Handle_Modelling_Mouse();
        EXPECT_EQ(box_picks, c.picks) << c.script;
        // The press must be used up: if M_LEFT stayed set, the loop of the next case would end at
        // once without reading its own press.
        EXPECT_EQ(M_LEFT, 0);
    }
    // Both boxes are locals of this test, so their entries have to leave the pick list before the
    // boxes go out of scope. The handles in pick were filled in by Add_Pick_Object.
    Remove_Pick_Object(a.pick);
    Remove_Pick_Object(b.pick);
}


} // namespace
