// The modelling commands moving, rotating and scaling: the marks of the selection and the
// locks, the duplicates, one undo step per command and none for a sheet left at once, the going
// back to the snapshot on a break or a missed pick answered "Nein", the plane and 3D kernels
// against rotation matrices and scalings by hand (Rodrigues' formula for random axes), and the
// mouse-driven plane commands by script.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/modelling/tests/modelling_fixture.h"
#include "kwint/app/kwdata.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwscale.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "platform/tests/frame_capture.h"
#include "platform/tests/sheet_marks.h"

namespace {

class Modelling : public ModellingTest {
  protected:
    // A typed number field: pressed at (x, y), emptied, the value, Enter.
    static std::string Type(int x, int y, const std::string& value) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        std::string s = "press " + at + "release " + at + "sleep 100\n";
        for (int k = 0; k < 12; ++k)
            s += "key 8\n";
        for (char c : value)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\n";
    }
    static std::string Mouse(int x, int y) {
        return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
};

// The marks in one table: a selected line marks its unselected end points; a locked point, a
// locked line and a line with a locked end take no part; the count text names marked and
// selected objects; a move takes the marked points and nothing else.
TEST_F(Modelling, MarksOfSelectionAndLocks) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Model_Point* c = Point(2, 0, 0);
    Model_Point* d = Point(3, 0, 0);
    Model_Point* e = Point(4, 0, 0);
    Model_Line* ab = Line(a, b); // selected, ends unselected: moves with both ends
    Model_Line* cd = Line(c, d); // selected, its end d locked
    Model_Line* de = Line(d, e); // selected and locked
    Model_Point* f = Point(5, 0, 0); // selected point
    Model_Point* g = Point(6, 0, 0); // selected locked point
    d->lock_count = 1, de->lock_count = 1, g->lock_count = 2;
    for (Model_Line* l : {ab, cd, de})
        Select_Line(l);
    Select_Point(f);
    Select_Point(g);
    int points = -1, lines = -1;
    Count_Modellable_Objects(&points, &lines);
    EXPECT_EQ(points, 1); // f of the two selected points
    EXPECT_EQ(lines, 1);  // ab of three
    EXPECT_STREQ(Message_Line_Text(), "modellierbare Objekte: 1/2 Punkte, 1/3 Linien");
    struct Row {
        Model_Point* p;
        int mark;
    } rows[] = {{a, 1}, {b, 1}, {c, 0}, {d, 0}, {e, 0}, {f, 1}, {g, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(r.p->modelling, r.mark) << r.p->X;
    EXPECT_EQ(ab->modelling, 1);
    EXPECT_EQ(cd->modelling, 0);
    EXPECT_EQ(de->modelling, 0);
    Move_Marked_Objects(0, 0, 2);
    for (const Row& r : rows)
        EXPECT_EQ(r.p->Z, r.mark ? 2 : 0) << r.p->X;
    // Only locked objects selected: the count says so.
    Clear_Modelling_Marks();
    Deselect_All_Lines();
    Deselect_All_Points();
    Select_Point(g);
    Count_Modellable_Objects(&points, &lines);
    EXPECT_EQ(points + lines, 0);
    EXPECT_STREQ(Message_Line_Text(),
                 "alle ausgew\x84hlten Objekte sind gegen Modellieraktionen gesperrt");
}

// The pivot codes against the extent of the marked points (u 1 .. 3, v 2 .. 6); code 10 is the
// origin of the construction system; codes outside 1 .. 10 are refused.
TEST_F(Modelling, PivotCodesAgainstTheExtent) {
    Plane_Editing();
    Model_Point* p = Create_Plane_Point(1, 6);
    Model_Point* q = Create_Plane_Point(3, 2);
    Select_Point(p);
    Select_Point(q);
    Count_Modellable_Objects(nullptr, nullptr);
    const double want[9][2] = {{1, 2}, {2, 2}, {3, 2}, {1, 4}, {2, 4},
                               {3, 4}, {1, 6}, {2, 6}, {3, 6}};
    for (int code = 1; code <= 9; ++code) {
        double u = -1, v = -1;
        ASSERT_EQ(Modelling_Pivot(code, &u, &v), 1);
        EXPECT_EQ(u, want[code - 1][0]) << code;
        EXPECT_EQ(v, want[code - 1][1]) << code;
    }
    double u = 7, v = 7;
    EXPECT_EQ(Modelling_Pivot(10, &u, &v), 1);
    EXPECT_EQ(Modelling_Pivot(0, &u, &v), 0);
    EXPECT_EQ(Modelling_Pivot(11, &u, &v), 0);
}

// Duplicating one line makes two points and one line; two lines sharing an unselected point
// duplicate it once. The duplicates move, the sources stay; one undo step
// "duplizierte Objekte verschieben" for the whole command.
TEST_F(Modelling, DuplicatesAndTheirMoveAreOneStep) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Model_Point* c = Point(1, 1, 0);
    Model_Line* ab = Line(a, b);
    Model_Line* bc = Line(b, c);
    Select_Line(ab);
    const int x0 = Left(155), y0 = Top(170);
    Script("sheet verschieben\n" + Type(x0 + 70, y0 + 43, "0") + Type(x0 + 70, y0 + 73, "0") +
           Type(x0 + 70, y0 + 103, "5") + "click \"OK\"\n");
    ASSERT_EQ(Move_Selected_Objects(4, 1), 1) << Log();
    EXPECT_EQ(Count_Points(), 5);
    EXPECT_EQ(Count_Lines(), 3);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "duplizierte Objekte verschieben");
    EXPECT_EQ(a->Z, 0);
    EXPECT_EQ(b->Z, 0);
    Model_Line* d = Last_Line();
    ASSERT_NE(d, ab);
    EXPECT_NE(d->start, a);
    EXPECT_EQ(d->start->Z, 5);
    EXPECT_EQ(d->end->Z, 5);
    EXPECT_EQ(d->end->X, 1);
    // Numbered on after the highest in use, in list order.
    EXPECT_EQ(d->number, 3);
    EXPECT_EQ(d->start->number, 4);
    EXPECT_EQ(d->end->number, 5);
    EXPECT_NE(d->selection, nullptr); // the duplicate is the selection now
    EXPECT_EQ(ab->selection, nullptr);
    // Two lines meeting at the unselected point b: three new points, not four.
    Deselect_All_Lines();
    Select_Line(ab);
    Select_Line(bc);
    double kept[3];
    Get_Kept_Move_Vector(kept);
    EXPECT_EQ(kept[2], 5);
    Script("sheet verschieben\nclick \"OK\"\n"); // the kept vector again
    ASSERT_EQ(Move_Selected_Objects(4, 1), 1) << Log();
    EXPECT_EQ(Count_Points(), 8);
    EXPECT_EQ(Count_Lines(), 5);
    EXPECT_EQ(Last_Line()->number, 5);
    int highest = 0;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        highest = std::max(highest, p->number);
    EXPECT_EQ(highest, 8);
    EXPECT_EQ(Undo_State().stored, 2);
}

// A palette sheet left at once (code 99: Esc on its break button, or a click outside) changes
// nothing and takes no undo step; the break of the numeric sheet goes back to the snapshot
// without a redo state, and the typed values are kept for the next time.
TEST_F(Modelling, LeftSheetsChangeNothing) {
    Model_Point* a = Point(1, 2, 3);
    Select_Point(a);
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    Script("sheet Objekte verschieben\nkey 27\n");
    EXPECT_EQ(Move_Modelling_Objects("Objekte verschieben", 1, 255, points, lines), 0);
    Script("sheet Objekte verschieben\n" + Click(5, 5));
    EXPECT_EQ(Move_Modelling_Objects("Objekte verschieben", 1, 255, points, lines), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    const int x0 = Left(155), y0 = Top(170);
    Script("sheet Objekte verschieben\nclick \"numerisch\"\nsheet verschieben\n" +
           Type(x0 + 70, y0 + 43, "7") + "click \"Abbrechen\"\n");
    EXPECT_EQ(Move_Modelling_Objects("Objekte verschieben", 1, 255, points, lines), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Undo_State().redo, 0);
    ASSERT_EQ(Count_Points(), 1);
    EXPECT_EQ(First_Point()->X, 1);
    EXPECT_EQ(First_Point()->Z, 3);
    double kept[3];
    Get_Kept_Move_Vector(kept);
    EXPECT_EQ(kept[0], 7);
    // With the undo service off no snapshot is taken: a break must not bring back an older one.
    Select_Point(First_Point()); // the point read back from the snapshot
    Script("sheet verschieben\nclick \"OK\"\n");
    ASSERT_EQ(Move_Selected_Objects(4, 0), 1);
    ASSERT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(First_Point()->X, 1 + 7);
    // A snapshot that cannot be written (a folder in the place of the next slot file): the
    // break must not bring the older snapshot back in its place.
    char slot[32];
    std::snprintf(slot, sizeof slot, "QUAD_%03d.KWD", Undo_State().index);
    std::filesystem::create_directory(dir + "/" + slot);
    Script("sheet verschieben\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Move_Selected_Objects(4, 0), 0);
    std::filesystem::remove(dir + "/" + slot);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(First_Point()->X, 1 + 7);
}

// The duplicate switch and the pivot choices of the palette sheets in plane editing show their
// marks only while on, by their pixels, each clicked in turn: "auf Duplikat anwenden" (off, then
// on) and the nine pivots, the middle one chosen first ("KKS" of the rotation stays off,
// inactive, without a construction system); the duplicate switch of "3D-Rotation" off and on;
// "verschieben" has the switch alone.
TEST_F(Modelling, TheDuplicateSwitchAndThePivotsShowTheirMarksOnlyWhileOn) {
    Plane_Editing();
    Select_Point(Create_Plane_Point(1, 1));
    // The pivots' expected looks: the switch first or last, then the grid with its chosen one.
    auto pivots = [](int chosen, bool on, bool first, const char* after) {
        std::string grid(9, '.');
        if (chosen) grid[size_t(chosen - 1)] = 'X';
        const std::string box = on ? "X" : ".";
        return (first ? box + grid : grid + box) + after;
    };
    std::vector<std::string> rotate = {pivots(5, false, true, "-")};
    for (int k = 0; k <= 9; ++k) rotate.push_back(pivots(k == 0 ? 5 : k, true, true, "-"));
    Sheet_Marks marks;
    // Each sheet is left as it opened (the switch off, the middle pivot): they keep both.
    Script("sheet Objekte drehen\n" + Click_Every_Mark(10) + "click \"Marke 1\"\nclick \"Marke 6\"\nkey 27\n");
    EXPECT_EQ(Rotate_Modelling_Objects("Objekte drehen", 1, 255, 1, 0), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), rotate);
    // The scaling's grid comes before its switch.
    std::vector<std::string> scale = {pivots(5, false, false, "")};
    for (int k = 1; k <= 9; ++k) scale.push_back(pivots(k, false, false, ""));
    scale.push_back(pivots(9, true, false, ""));
    Sheet_Marks scaled;
    Script("sheet Objekte skalieren\n" + Click_Every_Mark(10) + "click \"Marke 10\"\nclick \"Marke 5\"\nkey 27\n");
    EXPECT_EQ(Resize_Modelling_Objects("Objekte skalieren", 1, 255, 1, 0), 0);
    EXPECT_EQ(Marks_Not_Matching(scaled.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(scaled.Seen()), scale);
    Sheet_Marks moved;
    Script("sheet Objekte verschieben\n" + Click_Every_Mark(1) + "click \"Marke 1\"\nsleep 100\n"
           "wait \"Marken\"\nkey 27\n");
    EXPECT_EQ(Move_Modelling_Objects("Objekte verschieben", 1, 255, 1, 0), 0);
    EXPECT_EQ(Marks_Not_Matching(moved.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(moved.Seen()), (std::vector<std::string>{".", "X", "."}));
    Set_View_Mode(0);
    Sheet_Marks turned;
    Script("sheet 3D-Rotation\n" + Click_Every_Mark(1) + "click \"Marke 1\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Rotate_Objects_3D(1, 1, 0), 0);
    EXPECT_EQ(Marks_Not_Matching(turned.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(turned.Seen()), (std::vector<std::string>{".", "X"}));
}

// The menu's duplicate value opens the sheet with its switch on; the switch is forced off where
// duplicates are not allowed.
TEST_F(Modelling, TheMenuValueSetsTheDuplicateSwitch) {
    EXPECT_EQ(Opening_Duplicate_Switch(0, 1), 0);
    Set_Menu_Duplicate_Value(1);
    EXPECT_EQ(Opening_Duplicate_Switch(0, 1), 1);
    EXPECT_EQ(Opening_Duplicate_Switch(1, 0), 0);
    Model_Point* a = Point(1, 2, 3);
    Select_Point(a);
    Count_Modellable_Objects(nullptr, nullptr);
    Script("sheet Objekte verschieben\nclick \"numerisch\"\nsheet verschieben\nclick \"OK\"\n");
    Move_Modelling_Objects("Objekte verschieben", 1, 255, 1, 0);
    Set_Menu_Duplicate_Value(-1);
    EXPECT_EQ(Count_Points(), 2) << Log();
    EXPECT_STREQ(Undo_State().texts[0], "duplizierte Objekte verschieben");
}

// Plane editing, typed angle 90 about the pivot (2, 1) of (1, 1) .. (3, 1): (uc + 1, vc) goes to
// (uc, vc + 1), drawn below the pivot; w stays. One undo step.
TEST_F(Modelling, TypedNinetyDegreesInThePlane) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 1);
    a->vz = 0.75;
    Select_Point(a);
    Select_Point(b);
    const int x0 = Left(196), y0 = Top(140);
    Script("sheet Drehwinkel\n" + Type(x0 + 100, y0 + 49, "90") + "click \"OK\"\n");
    ASSERT_EQ(Rotate_Selected_Objects_Entry(2, 0, 5), 1) << Log();
    EXPECT_NEAR(b->vx, 2, 1e-9);
    EXPECT_NEAR(b->vy, 2, 1e-9);
    EXPECT_NEAR(a->vx, 2, 1e-9);
    EXPECT_NEAR(a->vy, 0, 1e-9);
    EXPECT_EQ(a->vz, 0.75);
    EXPECT_GT(b->py, a->py);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "ausgew\x84hlte Objekte drehen");
    // "KKS" of the tool bar without a construction system: about the centre (2, 1) again, so
    // -90 degrees bring both points back.
    ASSERT_EQ(Is_Construction_CS_Active(), 0);
    Script("sheet Drehwinkel\n" + Type(x0 + 100, y0 + 49, "-90") + "click \"OK\"\n");
    ASSERT_EQ(Rotate_Selected_Objects_Entry(2, 0, 10), 1) << Log();
    EXPECT_NEAR(a->vx, 1, 1e-9);
    EXPECT_NEAR(a->vy, 1, 1e-9);
    EXPECT_NEAR(b->vx, 3, 1e-9);
    EXPECT_NEAR(b->vy, 1, 1e-9);
}

// The toolbar entries with nothing selected take no snapshot and change nothing.
TEST_F(Modelling, ToolbarEntriesWithoutSelectionTakeNoStep) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Script("sheet Drehwinkel\nclick \"OK\"\n");
    EXPECT_EQ(Rotate_Selected_Objects_Entry(2, 0, 5), 0);
    Script("sheet Skalierungsfaktoren\nclick \"OK\"\n");
    EXPECT_EQ(Scale_Selected_Objects_Entry(5, 1, 5), 0);
    EXPECT_EQ(Move_Selected_Objects(4, 0), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(a->vx, 1);
}

// Fx = -1, Fy = 1 about code 5 mirrors about the vertical through the centre and reverses the
// arcs with both ends marked; an arc with one marked end keeps its sense; (-1, -1) reverses
// none.
TEST_F(Modelling, MirroringScalesReverseArcs) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 2);
    Model_Point* c = Create_Plane_Point(5, 5);
    Model_Line* ab = Create_Line_Between_Points(a, b);
    Model_Line* bc = Create_Line_Between_Points(b, c);
    ab->arc = Alloc_Arc();
    ab->arc->relative = 0.25;
    bc->arc = Alloc_Arc();
    bc->arc->relative = 0.25;
    Select_Point(a);
    Select_Point(b);
    Count_Modellable_Objects(nullptr, nullptr);
    Mark_Lines_At_Marked_Points();
    double uc = 0, vc = 0;
    ASSERT_EQ(Modelling_Pivot(5, &uc, &vc), 1);
    Scale_Marked_Objects_In_Plane(uc, vc, -1, 1);
    EXPECT_EQ(a->vx, 3);
    EXPECT_EQ(b->vx, 1);
    EXPECT_EQ(a->vy, 1);
    EXPECT_EQ(c->vx, 5);
    EXPECT_EQ(ab->arc->relative, -0.25);
    EXPECT_EQ(bc->arc->relative, 0.25);
    Scale_Marked_Objects_In_Plane(uc, vc, -1, -1);
    EXPECT_EQ(ab->arc->relative, -0.25);
    EXPECT_EQ(a->vx, 1);
    EXPECT_EQ(a->vy, 2);
}

// The typed factors by script about code 1 (umin, vmin): u' = uc + (u - uc) Fx.
TEST_F(Modelling, TypedFactorsInThePlane) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 2);
    Select_Point(a);
    Select_Point(b);
    const int x0 = Left(200), y0 = Top(146);
    Script("sheet Skalierungsfaktoren\n" + Type(x0 + 100, y0 + 45, "2.5") +
           Type(x0 + 100, y0 + 75, "-0.5") + "click \"OK\"\n");
    ASSERT_EQ(Scale_Selected_Objects_Entry(5, 0, 1), 1) << Log();
    EXPECT_DOUBLE_EQ(b->vx, 1 + 2 * 2.5);
    EXPECT_DOUBLE_EQ(b->vy, 1 - 0.5);
    EXPECT_EQ(a->vx, 1);
    EXPECT_STREQ(Undo_State().texts[0], "ausgew\x84hlte Objekte skalieren");
}

// Rodrigues' formula: v cos t + (k x v) sin t + k (k . v)(1 - cos t).
void Rodrigues(const double k[3], double t, const double v[3], double out[3]) {
    const double c = std::cos(t), s = std::sin(t);
    const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const double x[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2],
                         k[0] * v[1] - k[1] * v[0]};
    for (int i = 0; i < 3; ++i)
        out[i] = v[i] * c + x[i] * s + k[i] * kv * (1 - c);
}

// The 3D rotation equals Rodrigues' formula for random axes, near-vertical ones included:
// (0.03, 0, 1) turns about itself, not about Z. (0, 0, -1) by 90 equals (0, 0, 1) by -90.
TEST_F(Modelling, SpatialRotationIsRodrigues) {
    std::mt19937 gen(160);
    std::uniform_real_distribution<double> r(-1, 1);
    std::vector<std::vector<double>> axes = {{0.03, 0, 1}, {0, 0.01, -1}, {1e-5, 0, 1},
                                             {0, 0, 1},    {0, 0, -1},    {1, 0, 0}};
    for (int k = 0; k < 20; ++k)
        axes.push_back({r(gen), r(gen), r(gen)});
    Model_Point* p = Point(0, 0, 0);
    p->modelling = 1;
    for (const auto& ax : axes) {
        const double len = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
        const double n[3] = {ax[0] / len, ax[1] / len, ax[2] / len};
        const double P0[3] = {r(gen), r(gen), r(gen)}, P[3] = {r(gen), r(gen), r(gen)};
        const double t = 3 * r(gen);
        double frame[3][3], sign = 0;
        ASSERT_EQ(Rotation_Axis_Frame(ax[0], ax[1], ax[2], frame, &sign), 1);
        p->X = P[0], p->Y = P[1], p->Z = P[2];
        Rotate_Marked_Points_3D(P0[0], P0[1], P0[2], std::cos(t), sign * std::sin(t), frame);
        const double d[3] = {P[0] - P0[0], P[1] - P0[1], P[2] - P0[2]};
        double want[3];
        Rodrigues(n, t, d, want);
        EXPECT_NEAR(p->X, P0[0] + want[0], 1e-12) << ax[0] << " " << ax[1] << " " << ax[2];
        EXPECT_NEAR(p->Y, P0[1] + want[1], 1e-12);
        EXPECT_NEAR(p->Z, P0[2] + want[2], 1e-12);
    }
    double m[3][3], s = 0;
    EXPECT_EQ(Rotation_Axis_Frame(0, 0, 0, m, &s), 0);
    // (0.03, 0, 1) keeps its own frame: the third axis is the direction, not Z.
    ASSERT_EQ(Rotation_Axis_Frame(0.03, 0, 1, m, &s), 1);
    EXPECT_NEAR(m[0][2], 0.03 / std::sqrt(1.0009), 1e-15);
    EXPECT_EQ(s, 1);
    // Downward Z by 90: (1, 0, 0) goes to (0, -1, 0), as upward Z by -90.
    ASSERT_EQ(Rotation_Axis_Frame(0, 0, -1, m, &s), 1);
    p->X = 1, p->Y = 0, p->Z = 0;
    Rotate_Marked_Points_3D(0, 0, 0, std::cos(M_PI / 2), s * std::sin(M_PI / 2), m);
    EXPECT_NEAR(p->X, 0, 1e-15);
    EXPECT_NEAR(p->Y, -1, 1e-15);
}

// The sheet "3D-Rotation" by script: 90 degrees about Z through (1, 0, 0) take (2, 0, 0) to
// (1, 1, 0), one step "Objekte räumlich drehen"; a zero direction is refused before any
// snapshot.
TEST_F(Modelling, TheSpatialRotationSheet) {
    Model_Point* p = Point(2, 0, 0);
    Select_Point(p);
    const int x0 = Left(406), y0 = Top(350);
    Script("sheet 3D-Rotation\n" + Type(x0 + 90, y0 + 65, "1") + Type(x0 + 90, y0 + 95, "0") +
           Type(x0 + 90, y0 + 125, "0") + Type(x0 + 90, y0 + 155, "0") +
           Type(x0 + 90, y0 + 185, "0") + Type(x0 + 90, y0 + 215, "1") +
           Type(x0 + 90, y0 + 289, "90") + "click \"OK\"\n");
    ASSERT_EQ(Rotate_Selected_Objects(0), 1) << Log();
    EXPECT_NEAR(p->X, 1, 1e-9);
    EXPECT_NEAR(p->Y, 1, 1e-9);
    EXPECT_NEAR(p->Z, 0, 1e-12);
    EXPECT_STREQ(Undo_State().texts[0], "Objekte r\x84umlich drehen");
    Script("sheet 3D-Rotation\n" + Type(x0 + 90, y0 + 215, "0") + "click \"OK\"\n");
    EXPECT_EQ(Rotate_Selected_Objects(0), 0);
    EXPECT_NE(Log().find("Der Achs-Vektor darf | kein Nullvektor sein."), std::string::npos)
        << Log();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_NEAR(p->X, 1, 1e-9);
}

// The 3D scaling keeps its fixed point: X' = X0 + (X - X0) FX per axis. One line with its two
// ends and two more points is undone as "Linie skalieren".
TEST_F(Modelling, SpatialScalingKeepsItsFixedPoint) {
    Model_Point* a = Point(1, 1, 1);
    Model_Point* b = Point(3, 2, 0);
    Model_Point* c = Point(0, 0, 0);
    Model_Point* d = Point(2, 2, 2);
    Select_Line(Line(a, b));
    Select_Point(c);
    Select_Point(d);
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    const int x0 = Left(291), y0 = Top(229);
    Script("sheet 3D-Objektskalierung\n" + Type(x0 + 60, y0 + 63, "1") +
           Type(x0 + 60, y0 + 93, "1") + Type(x0 + 60, y0 + 123, "1") +
           Type(x0 + 210, y0 + 63, "2") + Type(x0 + 210, y0 + 93, "3") +
           Type(x0 + 210, y0 + 123, "-1") + "click \"OK\"\n");
    ASSERT_EQ(Scale_Objects_3D(1, points, lines), 1) << Log();
    EXPECT_EQ(a->X, 1);
    EXPECT_EQ(a->Y, 1);
    EXPECT_EQ(a->Z, 1); // the fixed point itself
    EXPECT_DOUBLE_EQ(b->X, 1 + 2 * 2);
    EXPECT_DOUBLE_EQ(b->Y, 1 + 1 * 3);
    EXPECT_DOUBLE_EQ(b->Z, 1 + (-1) * -1);
    EXPECT_DOUBLE_EQ(c->X, 1 - 2);
    EXPECT_DOUBLE_EQ(d->Z, 1 - 1);
    EXPECT_STREQ(Undo_State().texts[0], "Linie skalieren");
}

// A horizontal drag keeps every v, a vertical one every u: the handle is the mean pixel of the
// marked points, and the objects follow the pointer's plane difference.
TEST_F(Modelling, DragsKeepTheirRowOrColumn) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(2, 1.5);
    Model_Line* ab = Create_Line_Between_Points(a, b);
    Select_Line(ab);
    // Handle at the mean pixel (250, 225); the pointer wanders off its row.
    Script(Mouse(280, 300) + Mouse(350, 180) + "press 350 180\nrelease 350 180\n");
    ASSERT_EQ(Move_Selected_Objects(2, 0), 1) << Log();
    EXPECT_DOUBLE_EQ(a->vx, 2);
    EXPECT_EQ(a->vy, 1);
    EXPECT_DOUBLE_EQ(b->vx, 3);
    EXPECT_EQ(b->vy, 1.5);
    EXPECT_EQ(Undo_State().stored, 1);
    // Now vertically from the handle (350, 225).
    Script(Mouse(100, 275) + Mouse(400, 325) + "press 400 325\nrelease 400 325\n");
    ASSERT_EQ(Move_Selected_Objects(3, 0), 1) << Log();
    EXPECT_DOUBLE_EQ(a->vx, 2);
    EXPECT_DOUBLE_EQ(a->vy, 2);
    EXPECT_DOUBLE_EQ(b->vy, 2.5);
    EXPECT_EQ(Undo_State().stored, 2);
    // Outside plane editing the mouse modes end after the count, without a step.
    Set_View_Mode(0);
    EXPECT_EQ(Move_Selected_Objects(1, 0), 0);
    EXPECT_EQ(Undo_State().stored, 2);
}

// Point to point: a click beside every point, "Ja" to try again, a hit on the source, then the
// target: the marked points move by the plane difference (w kept). A miss answered "Nein" goes
// back to the snapshot without a redo state.
TEST_F(Modelling, PointToPointWithAMiss) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* s = Create_Plane_Point(2, 2);
    Model_Point* t = Create_Plane_Point(4, 3);
    t->vz = 0.5;
    Select_Point(a);
    plat::Message_Push_Answer(1);
    Script(Click(450, 450) + Click(s->px + 2, s->py - 2) + Click(t->px, t->py));
    ASSERT_EQ(Move_Selected_Objects(5, 0), 1) << Log();
    EXPECT_NE(Log().find("Keinen Punkt getroffen! | Nochmal versuchen?"), std::string::npos)
        << Log();
    EXPECT_DOUBLE_EQ(a->vx, 3);
    EXPECT_DOUBLE_EQ(a->vy, 2);
    EXPECT_EQ(a->vz, 0);
    EXPECT_EQ(s->vx, 2);
    EXPECT_EQ(Undo_State().stored, 1);
    // A missed target answered "Nein".
    plat::Message_Push_Answer(0);
    const double X = a->X, Y = a->Y, Z = a->Z;
    Script(Click(s->px, s->py) + Click(450, 450));
    EXPECT_EQ(Move_Selected_Objects(5, 0), 0);
    EXPECT_NE(Log().find("Keinen Zielpunkt getroffen!"), std::string::npos);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Undo_State().redo, 0);
    Model_Point* back = First_Point();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->X, X);
    EXPECT_DOUBLE_EQ(back->Y, Y);
    EXPECT_DOUBLE_EQ(back->Z, Z);
}

// The mouse rotation ends at the pointer's angle from 3 o'clock, whatever way it went: round
// via 45 degrees below and 9 o'clock up to 12 o'clock turns by 90 degrees counter-clockwise
// as seen about the pivot (2, 1).
TEST_F(Modelling, MouseRotationEndsAtThePointersAngle) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 1);
    Select_Point(a);
    Select_Point(b);
    const int cx = (NPIXEL_X - 1) / 2, cy = (NPIXEL_Y - 1) / 2;
    Script(Mouse(cx + 100, cy + 100) + Mouse(cx, cy) + Mouse(cx - 100, cy) + Mouse(cx, cy - 100) +
           "press " + std::to_string(cx) + " " + std::to_string(cy - 100) + "\nrelease " +
           std::to_string(cx) + " " + std::to_string(cy - 100) + "\n");
    ASSERT_EQ(Rotate_Selected_Objects_Entry(1, 0, 5), 1) << Log();
    EXPECT_NEAR(b->vx, 2, 1e-9);
    EXPECT_NEAR(b->vy, 0, 1e-9); // above the pivot on the screen
    EXPECT_NEAR(a->vx, 2, 1e-9);
    EXPECT_NEAR(a->vy, 2, 1e-9);
}

// While the pointer turns, the frames shown hold the protractor about the drawing area's
// centre (not about the pivot): a long blue tick at 3 o'clock from radius 150 to 162, nothing
// inside it.
TEST_F(Modelling, TheProtractorStandsAboutTheDrawingAreasCentre) {
    Plane_Editing();
    Select_Point(Create_Plane_Point(0.5, 0.5));
    Select_Point(Create_Plane_Point(1, 0.5));
    const std::string png = dir + "/png";
    const int cx = (NPIXEL_X - 1) / 2, cy = (NPIXEL_Y - 1) / 2;
    Capture_Frames(png, [&] {
        Script(Mouse(cx + 50, cy + 120) + "sleep 50\n" + Mouse(cx - 80, cy + 40) + "sleep 50\n" +
               "press 100 100\nrelease 100 100\n");
        Rotate_Selected_Objects_Entry(1, 0, 5);
    });
    int shown = 0;
    const uint32_t blue = 0x0000FFu;
    for (const auto& f : std::filesystem::directory_iterator(png)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        ASSERT_TRUE(shot.Ok());
        if (shot.Count(blue, cx + 150, cy, cx + 162, cy) != 13) continue;
        ++shown;
        EXPECT_NE(shot.At(cx + 148, cy), blue);
        EXPECT_EQ(shot.Count(blue, cx, cy + 150, cx, cy + 162), 13) << f.path();
    }
    EXPECT_GT(shown, 0);
}

// The protractor: ticks every 5 degrees from radius 150 outwards, 12 pixels long at multiples
// of 10, 4 pixels otherwise, clockwise on the screen from 3 o'clock.
TEST_F(Modelling, ProtractorTicks) {
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int cx = 319, cy = 239;
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    Draw_Protractor(cx, cy, 150);
    const uint32_t blue = 0x0000FF;
    auto at = [&](double deg, double radius) {
        const double a = deg * M_PI / 180;
        return plat::Gfx_Pixel(int(cx + radius * std::cos(a)), int(cy + radius * std::sin(a)));
    };
    EXPECT_EQ(at(0, 150), blue);
    EXPECT_EQ(at(0, 161), blue);
    EXPECT_NE(at(0, 149), blue);
    EXPECT_EQ(at(90, 160), blue); // straight down: 90 lies clockwise from 3 o'clock
    EXPECT_EQ(at(5, 151), blue);
    EXPECT_NE(at(5, 160), blue); // a short tick
    EXPECT_NE(at(2.5, 155), blue);
}

// Mouse scaling never steps below 0.1: horizontally about code 4 with the handle 200 pixels
// right of the pivot, a first step to 1 pixel gives 0.1 (not 0.005), the next to 2 pixels the
// factor 2 relative to that.
TEST_F(Modelling, MouseScalingStepsNotBelowATenth) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 1);
    Select_Point(a);
    Select_Point(b);
    Script(Mouse(201, 210) + "press 201 210\nrelease 201 210\n");
    ASSERT_EQ(Scale_Selected_Objects_Entry(1, 0, 4), 1) << Log();
    EXPECT_DOUBLE_EQ(b->vx, 1 + 2 * 0.1);
    EXPECT_EQ(b->vy, 1);
    EXPECT_EQ(a->vx, 1);
    Script(Mouse(201, 210) + Mouse(202, 210) + "press 202 210\nrelease 202 210\n");
    // The handle is b's pixel 220 now: the first step 1 / 20 becomes 0.1, the next is 2 / 1.
    ASSERT_EQ(Scale_Selected_Objects_Entry(1, 0, 4), 1) << Log();
    EXPECT_NEAR(b->vx, 1 + 0.2 * 0.1 * 2, 1e-12);
}

// The rubber band drawn by exclusive-or: a second drawing gives the screen back as it was
// without the marked objects.
TEST_F(Modelling, RubberBandLeavesNoTrace) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 2);
    Create_Plane_Point(4, 0.5);
    Select_Line(Create_Line_Between_Points(a, b));
    Count_Modellable_Objects(nullptr, nullptr);
    auto shot = []() {
        std::vector<uint32_t> px;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x)
                px.push_back(plat::Gfx_Pixel(x, y));
        return px;
    };
    Set_Point_Redraw_Filter(1);
    Redraw_Plane_View();
    const std::vector<uint32_t> without = shot();
    Set_Point_Redraw_Filter(0);
    Begin_Modelling_Rubber_Band();
    const std::vector<uint32_t> with = shot();
    Draw_Modelling_Rubber_Band();
    const std::vector<uint32_t> erased = shot();
    End_Modelling_Rubber_Band();
    EXPECT_NE(with, without);
    EXPECT_EQ(erased, without);
    EXPECT_EQ(Point_Redraw_Filter(), 0);
}

// The palettes' buttons take their faces from the pictures of the program folder, the
// 3D rotation shows its sketch: a frame shown while each sheet waits holds the picture's pixels
// (of the active buttons' faces; the inactive ones are veiled).
TEST_F(Modelling, ThePalettesShowThePicturesOfTheProgramFolder) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    Select_Point(Point(1, 2, 3));
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    const uint32_t grey = 0xC0C0C0u;
    struct Case {
        const char* title;
        const char* picture;
        int x0, x1; // the part of the picture that must show (the active faces)
        bool plane;
        uint32_t transparent;
    } cases[] = {
        {"Objekte verschieben", "mv3dbuts.bmp", 93, 139, false, grey}, // 3D: faces 4 and 5
        {"Objekte drehen", "rotabuts.bmp", 0, 41, true, grey},
        {"Objekte skalieren", "sz3dbuts.bmp", 0, 139, true, grey},
        {"3D-Rotation", "rotate3d.bmp", 0, 179, false, 0xFFFFFFu},
    };
    int k = 0;
    for (const Case& c : cases) {
        if (c.plane) Plane_Editing();
        const std::string png = dir + "/png" + std::to_string(k++);
        Capture_Frames(png, [&] {
            Script(std::string("sheet ") + c.title + "\nkey 27\n");
            msStCu(300, 240);
            const std::string name = c.title;
            if (name == "Objekte verschieben") Move_Modelling_Objects(c.title, 1, 255, 1, 0);
            if (name == "Objekte drehen") Rotate_Modelling_Objects(c.title, 1, 0, 1, 0);
            if (name == "Objekte skalieren") Resize_Modelling_Objects(c.title, 1, 0, 1, 0);
            if (name == "3D-Rotation") Rotate_Objects_3D(1, 1, 0);
        });
        const Picture_File b = Read_Bmp(pictures + c.picture);
        ASSERT_GT(b.w, c.x1) << c.picture;
        bool shown = false;
        for (const auto& f : std::filesystem::directory_iterator(png)) {
            Snapshot shot(f.path().string(), Snapshot::ReadPng{});
            if (shot.Ok() && Shows(shot, b, c.x0, 0, c.x1, b.h - 1, c.transparent)) shown = true;
        }
        EXPECT_TRUE(shown) << c.picture;
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

// "Ausgewählte Objekte" -> "in Systemfolie verschieben" as the user runs it: the square plate with
// a line of load case 1 (its two points in that layer too) saved as a model file, kwint on it
// headless, load case 1 shown, everything selected by a rectangle, the command from the menu,
// then the end with saving; with Ctrl+Z after the command the saved layers are the old ones.
class SystemLayerRun : public LoadTest {
  protected:
    // The layers of the saved points and lines by their external numbers.
    std::vector<std::pair<int, int>> Point_Layers, Line_Layers;
    void Run(const std::string& after) {
        Square();
        Model_Point* a = Create_Point(1, 1, 0);
        Model_Point* b = Create_Point(3, 1, 0);
        Model_Line* l = Create_Line_Between_Points(a, b);
        a->layer = b->layer = l->layer = lc->id;
        Number();
        const std::string component = dir + "/QUAD";
        ASSERT_TRUE(Geo_Write_Model(component));
        ASSERT_EQ(Geo_Run_Kwint(dir, component, "QUAD", 104,
                                "frame 2\nwait Lastfall\nchoose Lastfall\nsleep 300\n"
                                "drag 232 100 426 408 8\nsleep 300\nmenu 4\n"
                                "click \"in Systemfolie verschieben\"\nsleep 300\n" + after +
                                    Geo_End_With_Saving()),
                  0)
            << Geo_Read_Text(dir + "/kwint.log");
        const std::string saved = Geo_Read_Text(component + "/QUAD.KWD");
        for (auto [key, out] : {std::pair{std::string("POINTS 6"), &Point_Layers}, {std::string("LINES 5"), &Line_Layers}}) {
            const std::vector<std::string> rows = Geo_Block_Rows(saved, key);
            ASSERT_FALSE(rows.empty()) << key << "\n" << saved;
            for (const std::string& row : rows) {
                const std::vector<std::string> t = Geo_Tokens(row);
                ASSERT_GE(t.size(), 3u);
                out->push_back({std::stoi(t[1]), std::stoi(t[2])});
            }
            std::sort(out->begin(), out->end());
        }
    }
};

TEST_F(SystemLayerRun, TheSelectedLineAndItsPointsGoToTheSystemLayer) {
    Run("");
    EXPECT_EQ(Point_Layers, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(Line_Layers, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(SystemLayerRun, ControlZGivesTheLoadCaseLayerBack) {
    Run("key ^Z\nsleep 300\n");
    const int layer = lc->id;
    EXPECT_EQ(Point_Layers, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, layer}, {6, layer}}));
    EXPECT_EQ(Line_Layers, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, layer}}));
}

} // namespace
