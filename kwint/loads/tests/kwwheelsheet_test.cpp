// The wheel-load sheet by script: its size and title, the activity of the lane controls by
// vehicle type and mode (a table, and the wheel-load fields by their pixels), the deletion of
// the last lane, a lower lane number moving the lane to the top while it stays current, the
// factor page's span count, the layer note of a reference point, cancel after new lanes and
// the generation's message window after OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/loads/kwwheelsheet.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "platform/tests/frame_capture.h"
#include "platform/tests/sheet_marks.h"

namespace {

constexpr int W = 475, H = 463;

class WheelSheet : public LoadTest {
  protected:
    void SetUp() override {
        LoadTest::SetUp();
        Init_Wheel_Loads();
        Free_Wheel_Lanes();
        Wheel_Loads().sheet_register = 1;
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Free_Wheel_Lanes();
        Wheel_Loads().sheet_register = 1;
        Clear_Undo_Files();
        LoadTest::TearDown();
    }
    static int X0() { return NPIXEL_X / 2 - W / 2; }
    static int Y0() { return NPIXEL_Y / 2 - H / 2; }
    static std::string Sheet() { return "sheet Radlasten (Regelfahrzeuge)\n"; }
    // "neu": the sheet is built anew with the new lane.
    static std::string New() { return "click \"neue Spur erzeugen\"\n" + Sheet() + "sleep 50\n"; }
    // A number field of the sheet at its sheet position: clicked, the value typed.
    static std::string Type(int x, int y, const std::string& value) {
        return Type_Into(X0() + x + 10, Y0() + y + 9, value);
    }
    // White pixels in a number field of width characters at its sheet position.
    static int White(const Snapshot& f, int x, int y, int width) {
        const int l = X0() + x, t = Y0() + y;
        return f.Count(0xFFFFFF, l + 2, t + 2, l + width * 8 + 16 - 3, t + 19 - 3);
    }
    // A lane with a name, a number and a type.
    static Wheel_Lane* Lane(int number, int type) {
        Wheel_Lane* l = New_Wheel_Lane();
        l->number = number;
        l->vehicle_type = type;
        std::snprintf(l->name, sizeof l->name, "%-20s", ("Spur " + std::to_string(number)).c_str());
        return l;
    }
    std::vector<std::string> Frames_Of(const std::function<void()>& run) {
        const std::string frames = dir + "/frames";
        std::filesystem::remove_all(frames);
        return Frame_Files(Capture_Frames(frames, run));
    }
};

// Places of the basic-data register's fields (sheet pixels): number, wheel loads 1 to 3.
constexpr int Number_X = 60, Number_Y = 180, Load_X = 110, Load_Y = 272;

TEST(WheelSheetActivity, ControlsFollowLanesTypeAndMode) {
    struct Row {
        int lanes, type, mode, distance_mode, loadcase_mode;
        bool lane, load2, a, load3, single, generation, count, distances, first, list;
    };
    const Row rows[] = {
        {0, Vehicle_SLW, 2, 1, 1, false, false, false, false, false, false, false, false, false, false},
        {1, Vehicle_SLW, 2, 1, 1, true, true, true, false, false, true, true, false, true, false},
        {1, Vehicle_LKW, 2, 2, 2, true, true, false, false, false, true, false, true, false, true},
        {1, Vehicle_LM1, 1, 1, 1, true, true, true, true, true, false, false, false, false, false},
        {1, Vehicle_LMU, 1, 2, 2, true, true, false, false, true, false, false, false, false, false},
        {1, Vehicle_Achse, 2, 1, 2, true, false, false, false, false, true, true, false, false, true},
        {2, Vehicle_ELM3, 2, 2, 1, true, false, false, false, false, true, false, true, true, false},
        {1, Vehicle_G6, 1, 1, 1, true, false, false, false, true, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        const Wheel_Sheet_States s =
            Wheel_Sheet_Activity(r.lanes, r.type, r.mode, r.distance_mode, r.loadcase_mode);
        const std::string at = std::to_string(r.type) + "/" + std::to_string(r.mode);
        EXPECT_EQ(s.lane, r.lane) << at;
        EXPECT_EQ(s.load2, r.load2) << at;
        EXPECT_EQ(s.distance_a, r.a) << at;
        EXPECT_EQ(s.load3, r.load3) << at;
        EXPECT_EQ(s.single, r.single) << at;
        EXPECT_EQ(s.generation, r.generation) << at;
        EXPECT_EQ(s.count, r.count) << at;
        EXPECT_EQ(s.distances, r.distances) << at;
        EXPECT_EQ(s.first_loadcase, r.first) << at;
        EXPECT_EQ(s.loadcases, r.list) << at;
    }
}

// The wheel-load fields as drawn: SLW shows loads 1 and 2 active, load 3 not; an axle only load
// 1. Deleting the only lane disables them all and the number; cancel brings the lane back.
TEST_F(WheelSheet, TheWheelLoadFieldsFollowTheTypeAndTheLastLanesDeletion) {
    Wheel_Lane* slw = Lane(1, Vehicle_SLW);
    Script(Sheet() + "sleep 50\nclick \"OK\"\n");
    std::vector<std::string> frames = Frames_Of([&] { EXPECT_EQ(Edit_Wheel_Loads(slw), 1); });
    int seen = 0;
    for (const std::string& name : frames) {
        const Snapshot f(name, Snapshot::ReadPng{});
        if (!f.Ok() || White(f, Number_X, Number_Y, 3) < 200) continue;
        ++seen;
        EXPECT_GT(White(f, Load_X, Load_Y, 7), 400);
        EXPECT_GT(White(f, Load_X, Load_Y + 24, 7), 400);
        EXPECT_EQ(White(f, Load_X, Load_Y + 48, 7), 0);
    }
    EXPECT_GT(seen, 0);

    slw->vehicle_type = Vehicle_Achse;
    plat::Message_Push_Answer(1); // "aktuelle Spur löschen?" yes
    Script(Sheet() + "sleep 50\nclick \"aktuelle Spur l\xC3\xB6schen\"\nsleep 100\nclick \"Abbrechen\"\n");
    int axle = 0, none = 0;
    frames = Frames_Of([&] { EXPECT_EQ(Edit_Wheel_Loads(nullptr), 0); });
    for (const std::string& name : frames) {
        const Snapshot f(name, Snapshot::ReadPng{});
        if (!f.Ok()) continue;
        const int number = White(f, Number_X, Number_Y, 3);
        const int load1 = White(f, Load_X, Load_Y, 7), load2 = White(f, Load_X, Load_Y + 24, 7);
        if (number > 200 && load1 > 400 && load2 == 0) ++axle;
        if (axle && number == 0 && load1 == 0 && load2 == 0) ++none;
    }
    EXPECT_GT(axle, 0);
    EXPECT_GT(none, 0);
    ASSERT_EQ(Wheel_Loads().lane_count, 1); // cancelled: the model as it was
    EXPECT_EQ(Wheel_Loads().first_lane->vehicle_type, Vehicle_Achse);
    EXPECT_EQ(Wheel_Loads().first_lane->number, 1);
}

// A lower number moves the lane to the top of the list; it stays the lane being edited.
// The lane's choices and "spiegeln" show their marks only while on, by their pixels, each
// clicked in turn: on "Grunddaten" the single position, the generation (chosen) and "spiegeln";
// the generation's distances on "Bezugspunkte" (regular chosen) and the load cases' order on
// "Lastfallzuordnung" (consecutive chosen).
TEST_F(WheelSheet, ItsChoicesAndTheMirrorSwitchShowTheirMarksOnlyWhileOn) {
    Wheel_Lane* slw = Lane(1, Vehicle_SLW);
    Sheet_Marks marks;
    Script(Sheet() + "sleep 50\n" + Click_Every_Mark(3) +
           "click \"Bezugspunkte\"\nsleep 100\n" + Click_Every_Mark(2) +
           "click \"Lastfallzuordnung\"\nsleep 100\n" + Click_Every_Mark(2) + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(slw), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()),
              (std::vector<std::string>{".X.", "X..", ".X.", ".XX", "X.", "X.", ".X", "X.", "X.", ".X"}));
}

TEST_F(WheelSheet, ALowerNumberMovesTheLaneToTheTopStillCurrent) {
    Lane(1, Vehicle_SLW);
    Lane(2, Vehicle_SLW);
    Wheel_Lane* third = Lane(3, Vehicle_SLW);
    Script(Sheet() + "sleep 50\n" + Type(Number_X, Number_Y, "0") + "sleep 50\n" +
           Type(Load_X, Load_Y, "55") + "click \"OK\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(third), 1) << Log();
    EXPECT_EQ(Wheel_Loads().first_lane, third);
    EXPECT_EQ(third->number, 0);
    EXPECT_EQ(third->load1, 55);
    EXPECT_EQ(third->next->number, 1);
    EXPECT_EQ(third->next->next->number, 2);
    EXPECT_EQ(std::string(third->label).substr(0, 3), "0: ");
}

// Cancel after three new lanes: the lanes of the opening, unchanged.
TEST_F(WheelSheet, CancelAfterThreeNewLanesRestoresTheModel) {
    Wheel_Lane* l = Lane(1, Vehicle_LKW);
    l->load1 = 33;
    const std::string three = Sheet() + "sleep 50\n" + New() + New() + New();
    Script(three + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(nullptr), 0);
    ASSERT_EQ(Wheel_Loads().lane_count, 1);
    EXPECT_EQ(Wheel_Loads().first_lane->vehicle_type, Vehicle_LKW);
    EXPECT_EQ(Wheel_Loads().first_lane->load1, 33);
    // The same three confirmed: four lanes.
    Script(three + "click \"OK\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(nullptr), 1);
    EXPECT_EQ(Wheel_Loads().lane_count, 4) << Log();
}

// The factor page cuts a span count of 40 to 33 when it is drawn.
TEST_F(WheelSheet, TheFactorPageCutsTheSpanCount) {
    Wheel_Lane* l = Lane(1, Vehicle_SLW);
    l->mode = 2;
    l->factor_mode = 2;
    l->span_count = 40;
    Wheel_Loads().sheet_register = 4;
    Script(Sheet() + "sleep 50\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(l), 1);
    EXPECT_EQ(l->span_count, 33);
    EXPECT_EQ(Wheel_Loads().sheet_register, 4);
}

// The layer note under the reference point, by its drawn width (8 pixels a character): a point
// in the layer of load case 5 shows "definiert in Lastfallfolie 5" (28 characters), one of the
// system layer "definiert in Systemfolie" (24); a number that names no point no note.
TEST_F(WheelSheet, TheReferencePointsLayerNote) {
    EditorLastfall* five = New_Loadcase(5);
    Model_Point* p = Create_Point(1, 1, 0);
    Set_Point_Layer(p, five->id);
    Model_Point* q = Create_Point(2, 1, 0);
    Renumber_Points();
    Wheel_Lane* l = Lane(1, Vehicle_SLW);
    l->mode = 1;
    Wheel_Loads().sheet_register = 2;
    // The rightmost black pixel of the note's row in the frames with the sheet (-1: none).
    auto note_end = [&](int point) {
        l->reference_point = point;
        Script(Sheet() + "sleep 50\nclick \"OK\"\n");
        int end = -1;
        for (const std::string& name : Frames_Of([&] { EXPECT_EQ(Edit_Wheel_Loads(l), 1); })) {
            const Snapshot f(name, Snapshot::ReadPng{});
            if (!f.Ok() || White(f, 120, 190, 5) < 200) continue; // the point field
            for (int x = X0() + 220; x < X0() + W - 10; ++x)
                if (f.Count(0x000000, x, Y0() + 208, x, Y0() + 222) > 0) end = std::max(end, x);
        }
        return end == -1 ? -1 : end - (X0() + 220);
    };
    const int in_five = note_end(Get_Point_Ext_Number(p));
    EXPECT_GT(in_five, 27 * 8);
    EXPECT_LT(in_five, 28 * 8);
    const int in_system = note_end(Get_Point_Ext_Number(q));
    EXPECT_GT(in_system, 23 * 8);
    EXPECT_LT(in_system, 24 * 8);
    EXPECT_EQ(note_end(999), -1);
}

// The headings of the reference-point register: the group of the lane's mode in bold black, the
// other etched grey (no black pixel, but drawn); with mode 2 the other way round.
TEST_F(WheelSheet, TheInactiveGroupsHeadingIsGrey) {
    Wheel_Lane* l = Lane(1, Vehicle_SLW);
    Wheel_Loads().sheet_register = 2;
    const int x = X0() + 20, single_y = Y0() + 180, generation_y = single_y + 90;
    struct Seen {
        int frames = 0, single_black = 0, generation_black = 0, single_drawn = 0, generation_drawn = 0;
    };
    auto headings = [&](int mode) {
        l->mode = mode;
        Script(Sheet() + "sleep 50\nclick \"OK\"\n");
        Seen seen;
        for (const std::string& name : Frames_Of([&] { EXPECT_EQ(Edit_Wheel_Loads(l), 1); })) {
            const Snapshot f(name, Snapshot::ReadPng{});
            // Frames with the register drawn: the active group's number field is white.
            if (!f.Ok() || White(f, 120, mode == 1 ? 190 : 280, 5) < 200) continue;
            ++seen.frames;
            const uint32_t panel = f.At(x - 6, single_y - 6);
            auto count = [&](int base, bool black) {
                int n = 0;
                for (int py = base - 13; py <= base + 3; ++py)
                    for (int px = x; px <= x + 15 * 8; ++px) {
                        const uint32_t c = f.At(px, py);
                        n += black ? c == 0x000000 : c != panel;
                    }
                return n;
            };
            seen.single_black += count(single_y, true);
            seen.generation_black += count(generation_y, true);
            seen.single_drawn += count(single_y, false);
            seen.generation_drawn += count(generation_y, false);
        }
        return seen;
    };
    const Seen one = headings(1);
    ASSERT_GT(one.frames, 0);
    EXPECT_GT(one.single_black, 0);
    EXPECT_EQ(one.generation_black, 0);
    EXPECT_GT(one.generation_drawn, 0);
    const Seen two = headings(2);
    ASSERT_GT(two.frames, 0);
    EXPECT_EQ(two.single_black, 0);
    EXPECT_GT(two.single_drawn, 0);
    EXPECT_GT(two.generation_black, 0);
}

// The two groups of the reference-point register in etched frames: each frame a dark line with
// a light one below and right of it, along the top and bottom of "Einzelstellung" (sheet rows
// 164 to 250) and of "Generierung" (254 to 417) and down both sides (columns 10 and 463).
TEST_F(WheelSheet, TheReferencePointGroupsStandInEtchedFrames) {
    Wheel_Lane* l = Lane(1, Vehicle_SLW);
    Wheel_Loads().sheet_register = 2;
    Script(Sheet() + "sleep 50\nclick \"OK\"\n");
    const uint32_t dark = plat::Gfx_Rgb(GetQRNColor(-3)), light = plat::Gfx_Rgb(GetQRNColor(-2));
    ASSERT_NE(dark, light);
    const int l0 = X0(), t0 = Y0();
    // Whether the row (sheet coordinates) has the colour from x0 to x1.
    auto row = [&](const Snapshot& f, int y, int x0, int x1, uint32_t c) {
        for (int x = x0; x <= x1; ++x)
            if (f.At(l0 + x, t0 + y) != c) return false;
        return true;
    };
    auto column = [&](const Snapshot& f, int x, int y0, int y1, uint32_t c) {
        for (int y = y0; y <= y1; ++y)
            if (f.At(l0 + x, t0 + y) != c) return false;
        return true;
    };
    int framed = 0;
    for (const std::string& name : Frames_Of([&] { EXPECT_EQ(Edit_Wheel_Loads(l), 1); })) {
        const Snapshot f(name, Snapshot::ReadPng{});
        if (!f.Ok()) continue;
        const bool single = row(f, 164, 150, 460, dark) && row(f, 165, 150, 460, light) &&
                            row(f, 249, 20, 460, dark) && row(f, 250, 20, 460, light) &&
                            column(f, 10, 170, 245, dark) && column(f, 11, 170, 245, light) &&
                            column(f, 462, 170, 245, dark) && column(f, 463, 170, 245, light);
        // The bottom beside the picture and under the distance table, which stay inside.
        const bool generation = row(f, 254, 150, 460, dark) && row(f, 255, 150, 460, light) &&
                                row(f, 416, 20, 120, dark) && row(f, 417, 20, 120, light) &&
                                row(f, 416, 300, 460, dark) && row(f, 417, 300, 460, light) &&
                                column(f, 10, 260, 410, dark) && column(f, 11, 260, 410, light) &&
                                column(f, 462, 260, 410, dark) && column(f, 463, 260, 410, light);
        framed += single && generation;
    }
    EXPECT_GT(framed, 0);
}

// OK generates the wheels with the message window: a generation lane on a line that does not
// exist is reported there.
TEST_F(WheelSheet, OkGeneratesWithTheMessageWindow) {
    Wheel_Lane* l = Lane(1, Vehicle_SLW);
    l->mode = 2;
    l->reference_line = 77;
    Script(Sheet() + "sleep 50\nclick \"OK\"\nsheet Generierung der Radlasten\nsleep 50\n");
    EXPECT_EQ(Edit_Wheel_Loads(l), 1);
    EXPECT_EQ(Log().find("kein Blatt"), std::string::npos) << Log();
    EXPECT_EQ(plat::Input_Pending(), 0); // the window came and took the script's last lines
    // Cancelled, the generation runs silently: the window's line stays unused.
    Script(Sheet() + "sleep 50\nclick \"Abbrechen\"\nsheet Generierung der Radlasten\n");
    EXPECT_EQ(Edit_Wheel_Loads(l), 0);
    EXPECT_GT(plat::Input_Pending(), 0);
}

// A snapshot that cannot be written at the opening (a full disk) leaves cancel nothing to give
// back: the lanes stay as the sheet left them, rather than an older model coming back.
TEST_F(WheelSheet, CancelWithoutItsSnapshotKeepsTheModel) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(Save_Current_Data_to_Undo("ohne Spuren"), 1);
    Lane(1, Vehicle_LKW)->load1 = 12;
    const std::string slot = dir + "/" + Undo_Slot_File_Name(Undo_State().index);
    std::filesystem::remove(slot);
    std::filesystem::create_symlink("/dev/full", slot);
    Script(Sheet() + "sleep 50\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Wheel_Loads(nullptr), 0);
    ASSERT_EQ(Wheel_Loads().lane_count, 1);
    EXPECT_EQ(Wheel_Loads().first_lane->load1, 12);
    EXPECT_EQ(Undo_State().stored, 1);
}

} // namespace
