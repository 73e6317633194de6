// Plane editing entered from the main menu of the plane frame (button 66) through the recording
// stand-in of the geometry: the screen of the plane (drawing area, header, rulers), clicks and
// rubber bands, the save handed to the main menu, and an undo with and without the plane.
#include "kwint/app/kwplaneedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

#include "kwint/app/kwframemenu.h"
#include "kwint/app/kwlayout.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/app/tests/kwservices_double_plane.h"
#include "kwint/geometry/kwplane.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

std::function<void()> in_plane;
void In_Plane() {
    if (in_plane) in_plane();
}

class KwintPlaneEditing : public KwintTest {
  protected:
    int bx66 = 0, by66 = 0;
    void SetUp() override {
        KwintTest::SetUp();
        Reset_Plane_Double();
        Services().planes = 1;
        const double hesse[4] = {0, 0, 1, 2.5};
        std::copy(hesse, hesse + 4, Plane_Double().hesse[0]);
        Plane_Double().in_plane = In_Plane;
        in_plane = nullptr;
        // The plane frame: "in Ebene wechseln" (66) in the top row.
        Application(220);
        Install_Frame_Menu();
        Set_Frame_Menu_Class(Problem_Class(), Feature_Shortcuts(), Feature_Line_Springs());
        Cut_Frame_Menu_Lists();
        Script("");
        ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
        ASSERT_TRUE(Main_Menu_Button_Corner(66, &bx66, &by66));
    }
    void TearDown() override {
        in_plane = nullptr;
        Reset_Plane_Double();
        Set_View_Mode(0);
        Clear_Undo_Files();
        KwintTest::TearDown();
    }
    // The main menu run with the script after a click on button 66.
    int Run_In_Plane(const std::string& script) {
        Script(Click_At(bx66 + 16, by66 + 15) + script);
        return Main_Menu();
    }
    std::string Button(int code) {
        int x = 0, y = 0;
        EXPECT_TRUE(Main_Menu_Button_Corner(code, &x, &y)) << code;
        return Click_At(x + 16, y + 15);
    }
};

TEST_F(KwintPlaneEditing, EnteringShowsThePlanesScreenWithHeaderAndRulers) {
    int top = 0, right = 0, left = 0, area_top = 0, area_right = 0, mode = -1;
    int header = 0, strip_top = 0, strip_left = 0, ticks = 0;
    in_plane = [&] {
        const Main_Layout_State& L = Main_Layout();
        top = L.top, right = L.right, left = L.left, mode = View_Mode();
        area_top = Plane_Store().area[1], area_right = Plane_Store().area[2];
        Snapshot s(dir + "/plane.png");
        ASSERT_TRUE(s.Ok());
        // "Ebenenbearbeitung:  Ebene 1" over the drawing area, in black.
        header = s.Count(0x000000u, L.left, L.top - 34, L.left + 230, L.top - 22);
        // The ruler strips in the light grey along the top and the left edge, with black ticks.
        strip_top = s.At(L.left + 40, L.top - 16) == 0xE0E0E0u;
        strip_left = s.At(L.left - 16, L.top + 40) == 0xE0E0E0u;
        ticks = s.Count(0x000000u, L.left, L.top - 8, L.right - 20, L.top - 2);
    };
    const int splitter = Splitter_Position();
    ASSERT_EQ(Run_In_Plane("sleep 100\n"), Main_Menu_No_Events);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(top, area_top + 37);
    // 17 pixels wider where the button columns leave room; the frame, 2 pixels outside, stays
    // left of the leftmost column.
    EXPECT_GE(right, area_right);
    EXPECT_LE(right, area_right + 17);
    EXPECT_LT(right + 2, Main_Layout().columns_left);
    EXPECT_EQ(left, splitter + 9 + 14);
    EXPECT_GT(header, 150);
    EXPECT_TRUE(strip_top);
    EXPECT_TRUE(strip_left);
    EXPECT_GT(ticks, 0);
    // Back in the 3D view with the drawing area it had.
    EXPECT_EQ(View_Mode(), 0);
    EXPECT_EQ(Main_Layout().top, area_top);
    EXPECT_EQ(Main_Layout().right, area_right);
    EXPECT_TRUE(Service_Called("Mark_Plane_Area_Lines(-1)"));
    EXPECT_TRUE(Service_Called("Mark_Plane_Area_Lines(1)"));
}

TEST_F(KwintPlaneEditing, ThePlanesCommandsReachTheirServices) {
    // The plane frame's buttons: positions need lines of the plane; line groups run as in the
    // main menu; the plane's properties only here.
    Reset_Services();
    Services().planes = 1, Services().lines = 2;
    ASSERT_EQ(Run_In_Plane("sleep 100\n" + Button(45) + Button(48) + Button(10)),
              Main_Menu_No_Events);
    EXPECT_TRUE(Service_Called("Create_Line_Group(3)"));
    EXPECT_TRUE(Service_Called("Create_Line_Group(4)"));
    EXPECT_TRUE(Service_Called("Edit_Additional_Plane_Props()"));
}

TEST_F(KwintPlaneEditing, EightPixelsAreAClickNineARubberBand) {
    Set_View_Mode(2);
    Set_Drawing_Area_Rect(240, 90, 600, 400);
    const struct {
        const char* events;
        bool click;
    } cases[] = {
        {"press 300 200\nmouse 308 208\nrelease 308 208\n", true},
        {"press 300 200\nmouse 292 192\nrelease 292 192\n", true},
        {"press 300 200\nmouse 309 200\nmouse 340 240\nrelease 340 240\n", false},
        {"press 300 200\nmouse 300 191\nmouse 280 150\nrelease 280 150\n", false},
    };
    for (const auto& c : cases) {
        Reset_Services();
        Script(c.events);
        while (!M_LEFT && Get_Mouse_Event()) {
        }
        Handle_Plane_Mode_Mouse();
        EXPECT_EQ(Service_Called("Pick_Area_At(300, 200)"), c.click) << c.events;
        EXPECT_EQ(Service_Called("Enable_Area_Picking(1)"), c.click) << c.events;
    }
    Set_View_Mode(0);
}

// A rubber band draws the plane anew only when it caught something: over an empty place a mark
// painted into the drawing stays, over an object its kind's callback hears of it (mode 2) and
// the plane's background is painted over the mark.
struct Band_Thing {
    Pick_Object* pick = nullptr;
    Selection_Entry* selection = nullptr;
};
int band_calls = 0;
int Band_Callback(void*, int mode, int, int) {
    if (mode == 2) ++band_calls;
    return 0;
}
// Registered as the binary starts: a test of the pick table fills it to its end.
const int band_kind = Register_Pick_Object_Kind(Band_Callback, offsetof(Band_Thing, pick),
                                                offsetof(Band_Thing, selection));

TEST_F(KwintPlaneEditing, ARubberBandRedrawsThePlaneOnlyWhenItCaughtSomething) {
    const int kind = band_kind;
    ASSERT_GT(kind, 0);
    Set_Pick_Kind_Enabled(kind, 0);
    Set_View_Mode(2);
    Set_Drawing_Area_Rect(240, 90, 600, 400);
    Reset_Pick_Objects(240, 90, 600, 400);
    Band_Thing thing;
    Add_Pick_Object(kind, &thing, 420, 300, 440, 320);
    const int mark = Nearest_RGB_Color(255, 0, 255);
    const struct {
        const char* events;
        int caught;
    } cases[] = {
        {"press 260 110\nmouse 280 130\nmouse 330 180\nrelease 330 180\n", 0},
        {"press 400 280\nmouse 420 300\nmouse 460 340\nrelease 460 340\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        band_calls = 0;
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(mark);
        pxRect(500, 150, 520, 170);
        const uint32_t marked = plat::Gfx_Pixel(510, 160);
        Script(c.events);
        while (!M_LEFT && Get_Mouse_Event()) {
        }
        Handle_Plane_Mode_Mouse();
        EXPECT_EQ(band_calls, c.caught);
        EXPECT_EQ(plat::Gfx_Pixel(510, 160) == marked, c.caught == 0);
    }
    Remove_Pick_Object(thing.pick);
    Set_View_Mode(0);
}

TEST_F(KwintPlaneEditing, TheSaveLeavesPlaneEditingFirst) {
    std::filesystem::remove(dir + "/QUAD.KWD");
    Reset_Services();
    Services().planes = 1;
    ASSERT_EQ(Run_In_Plane("sleep 100\n" + Button(46) + "sleep 100\n"), Main_Menu_No_Events);
    EXPECT_TRUE(std::filesystem::exists(dir + "/QUAD.KWD"));
    const std::vector<std::string>& calls = Service_Calls();
    const auto left = std::find(calls.begin(), calls.end(), "Mark_Plane_Area_Lines(1)");
    const auto saved = std::find(calls.begin(), calls.end(), "Renumber_Points()");
    ASSERT_NE(left, calls.end());
    ASSERT_NE(saved, calls.end());
    EXPECT_LT(left - calls.begin(), saved - calls.begin());
    EXPECT_EQ(View_Mode(), 0);
}

TEST_F(KwintPlaneEditing, AnUndoGoesOnInThePlaneOrBackToThe3DView) {
    for (bool plane_kept : {true, false}) {
        SCOPED_TRACE(plane_kept);
        Reset_Services();
        Services().planes = 1;
        Clear_Undo_Files();
        in_plane = [&] {
            Save_Current_Data_to_Undo("Test");
            // The restored model holds the plane only when its normal and distance stay.
            if (!plane_kept) Plane_Double().hesse[0][3] = 7.5;
        };
        ASSERT_EQ(Run_In_Plane("sleep 100\n" + Button(74) + "sleep 100\n"), Main_Menu_No_Events);
        EXPECT_EQ(Service_Called("Reactivate_Plane_After_Undo(0)"), plane_kept);
        const bool told = Log().find("Die bearbeitete Ebene ist im wiederhergestellten") !=
                          std::string::npos;
        EXPECT_EQ(told, !plane_kept);
        EXPECT_EQ(View_Mode(), 0);
        EXPECT_EQ(Exit_Requested(), 0);
        Plane_Double().hesse[0][3] = 2.5;
    }
}

// A plane entered by a command of the main menu itself (the plane manager's "aktivieren,
// bearbeiten", here through "Ebenen+Gruppen" -> "Ebenen bearbeiten"): the save that plane editing
// hands back is run all the same, after leaving the plane.
TEST_F(KwintPlaneEditing, TheSaveRunsInAPlaneThePlaneManagerEntered) {
    std::filesystem::remove(dir + "/QUAD.KWD");
    Reset_Services();
    Services().planes = 1;
    Plane_Double().manager_enters = true;
    int entered = 0;
    in_plane = [&] { ++entered; };
    Script("menu Ebenen+Gruppen\nclick \"Ebenen bearbeiten\"\nsleep 100\n" + Button(46) + "sleep 100\n");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_TRUE(Service_Called("Manage_Planes()"));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/QUAD.KWD"));
    EXPECT_TRUE(Service_Called("Renumber_Points()")) << "the save's renumbering";
    EXPECT_EQ(View_Mode(), 0);
}

// Another plane asked for while a plane is edited (the model tree's alternative click on it):
// plane editing ends and the main menu enters the other plane; the plane edited now asked for
// again changes nothing.
TEST_F(KwintPlaneEditing, AnotherPlaneAskedForIsEnteredAfterLeavingThisOne) {
    Reset_Services();
    Services().planes = 2;
    const double second[4] = {0, 1, 0, 4.0};
    std::copy(second, second + 4, Plane_Double().hesse[1]);
    std::vector<double> distances;
    in_plane = [&] {
        distances.push_back(Plane_Store().distance);
        if (distances.size() == 1) {
            Request_Plane_To_Enter(Get_Plane_By_Index(0)); // the plane edited now
            Request_Plane_To_Enter(nullptr);
            Request_Plane_To_Enter(Get_Plane_By_Index(1));
        }
    };
    ASSERT_EQ(Run_In_Plane("sleep 100\n" + Button(13) + "sleep 100\n"), Main_Menu_No_Events);
    EXPECT_EQ(distances, (std::vector<double>{2.5, 4.0}));
    EXPECT_EQ(Requested_Plane_To_Enter(), nullptr);
    EXPECT_EQ(View_Mode(), 0);
}

// The plane edited now, asked for again, stays edited: the plane's own button 10 still reaches
// its command after the request.
TEST_F(KwintPlaneEditing, ThePlaneEditedNowAskedForAgainStaysEdited) {
    Reset_Services();
    Services().planes = 1;
    int entered = 0;
    in_plane = [&] {
        ++entered;
        Plane_Store().number = 1;
        Request_Plane_To_Enter(Get_Plane_By_Index(0));
    };
    ASSERT_EQ(Run_In_Plane("sleep 100\n" + Button(13) + "sleep 100\n" + Button(10) + "sleep 100\n"),
              Main_Menu_No_Events);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Service_Called("Edit_Additional_Plane_Props()"));
    EXPECT_EQ(Requested_Plane_To_Enter(), nullptr);
}

} // namespace
