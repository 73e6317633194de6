// The point-load sheets by script: the layouts of the problem classes with their fields and
// slots, "rst" shown inactive in the plane frame, the ring sheet keeping the axes and the values
// it does not show, all fields 0 removing the record at the command's end, cancel on a new
// record leaving none and no undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/positions/tests/script_events.h"
#include "platform/tests/frame_capture.h"
#include "platform/tests/sheet_marks.h"

namespace {

class PointLoadSheet : public LoadTest {
  protected:
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
    // The field of row i of a sheet of the size.
    static std::string Field(int w, int h, int i, const std::string& v) {
        return Type_Into(X0(w) + 60, Y0(h) + 49 + 26 * i, v);
    }
    static std::string Ok(int w, int h) { return Click(X0(w) + w - 24, Y0(h) + h - 24); }
    static std::string Cancel(int w, int h) { return Click(X0(w) + 20, Y0(h) + h - 24); }
    static std::string Rst(int w, int h) { return Click(X0(w) + 218, Y0(h) + 90); }
};

} // namespace

TEST_F(PointLoadSheet, TheLayoutsOfTheClassesFillTheirSlots) {
    struct Case {
        int application, w, h;
        int slot[3];
        int axes_after_rst;
    } cases[] = {{104, 294, 246, {2, 3, 4}, 1},  // plate: Pz, Mx, My
                 {103, 330, 212, {0, 4, 2}, 1},  // wall: Px, My, Pz
                 {220, 330, 212, {0, 4, 2}, 0}}; // plane frame: "rst" inactive
    for (const Case& c : cases) {
        Application(c.application);
        Point_Load p;
        p.value[1] = 7; // not shown: kept
        Script("sheet Punktlasten\n" + Field(c.w, c.h, 0, "1") + Field(c.w, c.h, 1, "2") +
               Field(c.w, c.h, 2, "3") + Rst(c.w, c.h) + Ok(c.w, c.h));
        ASSERT_EQ(Edit_Point_Load_Sheet(&p), 1) << c.application;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p.value[c.slot[i]], i + 1) << c.application << " row " << i;
            EXPECT_EQ(p.present[c.slot[i]], 1);
        }
        EXPECT_EQ(p.value[1], 7);
        EXPECT_EQ(p.axes, c.axes_after_rst) << c.application;
    }
}

// The choice of the system, xyz or rst, shows its dot on the chosen one alone, by its pixels:
// xyz first, rst once clicked, xyz again; in the plane frame rst stays off, inactive.
TEST_F(PointLoadSheet, TheChosenSystemAloneShowsItsDot) {
    const struct {
        int application;
        std::vector<std::string> want;
    } cases[] = {{104, {"X.", "X.", ".X"}}, {220, {"X-", "X-", "X-"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        Point_Load p;
        Sheet_Marks marks;
        Script("sheet Punktlasten\n" + Click_Every_Mark(2) + "click \"Abbrechen\"\n");
        EXPECT_EQ(Edit_Point_Load_Sheet(&p), 0);
        EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
        EXPECT_EQ(Mark_States(marks.Seen()), c.want);
    }
}

TEST_F(PointLoadSheet, SixComponentsInTheFoldedPlate) {
    Application(105);
    Point_Load p;
    std::string s = "sheet Punktlasten\n";
    for (int i = 0; i < 6; ++i)
        s += Field(298, 263, i, std::to_string(10 + i));
    Script(s + Ok(298, 263));
    ASSERT_EQ(Edit_Point_Load_Sheet(&p), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.value[i], 10 + i);
        EXPECT_EQ(p.present[i], 1);
    }
    Script("sheet Punktlasten\n" + Field(298, 263, 0, "99") + Cancel(298, 263));
    EXPECT_EQ(Edit_Point_Load_Sheet(&p), 0);
    EXPECT_EQ(p.value[0], 10);
}

TEST_F(PointLoadSheet, TheRingSheetKeepsAxesAndTheOtherValues) {
    Application(121);
    ASSERT_EQ(Problem_Class(), Class_Rotationsschale);
    Point_Load p;
    p.axes = 1;
    p.value[1] = 5, p.value[3] = 6, p.value[5] = 8;
    Script("sheet Ringlasten\n" + Field(358, 292, 0, "-4") + Ok(358, 292));
    ASSERT_EQ(Edit_Point_Load_Sheet(&p), 1);
    EXPECT_EQ(p.value[2], -4);
    EXPECT_EQ(p.axes, 1);
    EXPECT_EQ(p.value[1], 5);
    EXPECT_EQ(p.value[3], 6);
    EXPECT_EQ(p.value[5], 8);
}

// Each layout's picture right of its fields, by the axes: the record's axes first (red here),
// the other system's picture (blue) once "rst" is chosen; the plane frame shows a record's
// "rst" picture though it cannot be chosen; the ring sheet has one.
TEST_F(PointLoadSheet, EachLayoutShowsThePictureOfItsAxes) {
    struct Case {
        int application, w, h, axes;
        int place[4];
        const char *first, *second, *action;
    };
    const Case cases[] = {
        {105, 298, 263, 0, {205, 118, 284, 217}, "pl_xyz.bmp", "pl_rst.bmp", "choose \"rst\"\n"},
        {104, 294, 246, 0, {205, 104, 284, 203}, "ploads_pxyz.bmp", "ploads_prst.bmp",
         "click \"rst\"\n"},
        {103, 330, 212, 0, {263, 40, 322, 164}, "ploads_sxyz.bmp", "ploads_srst.bmp",
         "click \"rst\"\n"},
        {220, 330, 212, 1, {263, 40, 322, 164}, "ploads_srst.bmp", nullptr, nullptr},
        {121, 358, 292, 0, {205, 40, 344, 239}, "ploads.bmp", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Application(c.application);
        const int pw = c.place[2] - c.place[0] + 1, ph = c.place[3] - c.place[1] + 1;
        Bmp(c.first, pw, ph, [](int, int) { return 0xFF0000u; });
        if (c.second) Bmp(c.second, pw, ph, [](int, int) { return 0x0000FFu; });
        Point_Load p;
        p.axes = c.axes;
        const std::string title = c.application == 121 ? "Ringlasten" : "Punktlasten";
        const std::string action = c.action ? c.action : "";
        Script("sheet " + title + "\nsleep 50\n" + action + "sleep 100\n" + Cancel(c.w, c.h));
        const std::string frames = dir + "/frames";
        std::filesystem::remove_all(frames);
        Capture_Frames(frames, [&] {
            EXPECT_EQ(Edit_Point_Load_Sheet(&p), 0);
        });
        std::vector<std::string> names = Frame_Files(frames);
        const int x0 = X0(c.w) + c.place[0], y0 = Y0(c.h) + c.place[1];
        const int x1 = X0(c.w) + c.place[2], y1 = Y0(c.h) + c.place[3];
        int red = 0, blue_after_red = 0;
        for (const std::string& name : names) {
            const Snapshot f(name, Snapshot::ReadPng{});
            if (!f.Ok()) continue;
            if (f.Count(0xFF0000, x0, y0, x1, y1) == pw * ph) ++red;
            if (red && f.Count(0x0000FF, x0, y0, x1, y1) == pw * ph) ++blue_after_red;
        }
        std::filesystem::remove_all(frames);
        EXPECT_GT(red, 0) << c.application;
        EXPECT_EQ(blue_after_red > 0, c.second != nullptr) << c.application;
    }
}

// The program folder's own pictures stand whole in their sheets: no field, text or button
// covers them.
TEST_F(PointLoadSheet, TheSheetsShowTheProgramFoldersPictures) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    struct Case {
        int application, w, h, axes;
        const char* picture;
    };
    const Case cases[] = {{105, 298, 263, 0, "pl_xyz.bmp"},     {105, 298, 263, 1, "pl_rst.bmp"},
                          {104, 294, 246, 0, "ploads_pxyz.bmp"}, {104, 294, 246, 1, "ploads_prst.bmp"},
                          {103, 330, 212, 0, "ploads_sxyz.bmp"}, {103, 330, 212, 1, "ploads_srst.bmp"},
                          {121, 358, 292, 0, "ploads.bmp"}};
    for (const Case& c : cases) {
        const Picture_File b = Read_Bmp(pictures + c.picture);
        ASSERT_GT(b.w, 0) << c.picture;
        Application(c.application);
        Point_Load p;
        p.axes = c.axes;
        const std::string title = c.application == 121 ? "Ringlasten" : "Punktlasten";
        Script("sheet " + title + "\nsleep 50\n" + Cancel(c.w, c.h));
        EXPECT_TRUE(Shown_While(dir + "/shown_" + c.picture,
                                [&] { EXPECT_EQ(Edit_Point_Load_Sheet(&p), 0); }, b, 0xC0C0C0u))
            << c.picture;
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

TEST_F(PointLoadSheet, ThePointCommandCreatesRemovesAndCancels) {
    Application(104);
    Model_Point* pt = Point_At(1, 1);
    const int stored = Undo_State().stored;
    Script("sheet Punktlasten\n" + Field(294, 246, 0, "-12") + Cancel(294, 246));
    EXPECT_EQ(Edit_Loads_Of_Point(pt), 0);
    EXPECT_EQ(Count_Point_Loads(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
    Script("sheet Punktlasten\n" + Field(294, 246, 0, "-12") + Ok(294, 246));
    EXPECT_EQ(Edit_Loads_Of_Point(pt), 1);
    ASSERT_EQ(Count_Point_Loads(), 1);
    EXPECT_EQ(First_Point_Load()->value[2], -12);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    // Every field 0: the record goes at the command's end.
    Script("sheet Punktlasten\n" + Field(294, 246, 0, "0") + Ok(294, 246));
    EXPECT_EQ(Edit_Loads_Of_Point(pt), 1);
    EXPECT_EQ(Count_Point_Loads(), 0);
}

// Pr = 10 kN selected at a point whose node system is turned by 90 degrees (r is global Y),
// copied into a load case holding Px = 1 there: the sum in the global axes, Px 1 and Py 10; into
// an empty load case the values and axes as they are, times the factor; unselected components
// stay behind.
TEST_F(PointLoadSheet, CopyingSelectedLoadsAddsInTheGlobalAxesWhereTheAxesDiffer) {
    Application(105);
    Set_View_Mode(0);
    Model_Point* pt = Create_Point(1, 1, 0);
    pt->support->angle_z = 90;
    Renumber_Points();
    const int lc2 = New_Loadcase(2)->id, lc3 = New_Loadcase(3)->id;
    Point_Load* s = New_Point_Load();
    s->point = pt, s->loadcase = lc->id, s->axes = 1;
    s->value[0] = 10, s->value[2] = -5;
    Set_Point_Load_Flags(s);
    Selection_Entry fake;
    s->selection[0] = &fake; // Pr selected, Pt not
    Point_Load* t = New_Point_Load();
    t->point = pt, t->loadcase = lc2, t->axes = 0, t->value[0] = 1;
    Set_Point_Load_Flags(t);
    Copy_Selected_Point_Loads(lc->id, lc2, 1.0);
    EXPECT_EQ(t->axes, 0);
    const double sums[6] = {1, 10, 0, 0, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(t->value[k], sums[k], 1e-5) << k; // the angles' factor is 0.017453293
    EXPECT_EQ(t->present[1], 1);
    Copy_Selected_Point_Loads(lc->id, lc3, 0.5);
    Point_Load* n = Find_Point_Load(pt, lc3);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->axes, 1);
    EXPECT_EQ(n->value[0], 5);
    EXPECT_EQ(n->value[2], 0);
    s->selection[0] = nullptr;
}
