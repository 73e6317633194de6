// Deleting the selection, mirroring, aligning, intersecting and perpendiculars: one undo step
// for a command with effect and none without, mirroring twice as the identity, the extent of
// the alignment against its selected points, the construction system's axis by its transform,
// and the feet of perpendiculars against t = d.(P - A) / |d|^2 by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwkks.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/tests/modelling_fixture.h"
#include "vemowin/ui.h"

namespace {

using Tools = ModellingTest;

TEST_F(Tools, DeleteWithNothingSelectedTakesNoStep) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Line(a, b);
    Delete_Selected_Objects();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Count_Points(), 2);
}

// Selected objects of another layer stay, and the snapshot taken for them goes again.
TEST_F(Tools, DeleteOfAnotherLayerLeavesNoStep) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Model_Line* l = Line(a, b);
    l->layer = 3, a->layer = 3, b->layer = 3;
    Select_Line(l);
    Select_Point(a);
    ASSERT_EQ(Chooser().load_image_key, 0);
    Delete_Selected_Objects();
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(Undo_State().stored, 0);
}

// Lines, a point and the point's load deleted in one step; one undo brings them all back.
TEST_F(Tools, DeletedLinesAndLoadsComeBackWithOneUndo) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Model_Point* c = Point(1, 1, 0);
    Model_Point* d = Point(5, 5, 0);
    Model_Line* ab = Line(a, b);
    Model_Line* bc = Line(b, c);
    Select_Line(ab);
    Select_Line(bc);
    Select_Point(d);
    Delete_Selected_Objects();
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "ausgew\x84hlte Objekte l\x94schen");
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Count_Points(), 4);
    EXPECT_EQ(Undo_State().stored, 0);
}

// Horizontal mirroring keeps v and mirrors u about the centre (2, ...); twice is the identity,
// the arc of a line with both ends marked turned and turned back. A point mirroring turns no
// arc. One marked point stays where it is.
TEST_F(Tools, MirroringTwiceIsTheIdentity) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(3, 2);
    Model_Point* c = Create_Plane_Point(2, 5);
    Model_Line* ab = Create_Line_Between_Points(a, b);
    ab->arc = Alloc_Arc();
    ab->arc->relative = 0.25;
    for (Model_Point* p : {a, b, c})
        Select_Point(p);
    ASSERT_EQ(Mirror_Selected_Objects(1, 0), 1);
    EXPECT_EQ(a->vx, 3);
    EXPECT_EQ(b->vx, 1);
    EXPECT_EQ(c->vx, 2);
    EXPECT_EQ(a->vy, 1);
    EXPECT_EQ(ab->arc->relative, -0.25);
    EXPECT_STREQ(Undo_State().texts[0], "ausgew\x84hlte Objekte spiegeln");
    ASSERT_EQ(Mirror_Selected_Objects(1, 0), 1);
    EXPECT_EQ(a->vx, 1);
    EXPECT_EQ(b->vx, 3);
    EXPECT_EQ(ab->arc->relative, 0.25);
    // Vertical: v about vc = 3, u kept.
    ASSERT_EQ(Mirror_Selected_Objects(2, 0), 1);
    EXPECT_EQ(a->vy, 5);
    EXPECT_EQ(c->vy, 1);
    EXPECT_EQ(a->vx, 1);
    ASSERT_EQ(Mirror_Selected_Objects(3, 0), 1);
    EXPECT_EQ(ab->arc->relative, -0.25); // turned once by the vertical mirroring only
    EXPECT_EQ(a->vx, 3);
    EXPECT_EQ(a->vy, 1);
    EXPECT_EQ(Undo_State().stored, 4);
    // A single marked point is its own centre.
    Deselect_All_Points();
    Select_Point(c);
    ASSERT_EQ(Mirror_Selected_Objects(3, 0), 1);
    EXPECT_EQ(c->vx, 2);
    EXPECT_EQ(c->vy, 5);
    // Not in the 3D view.
    Set_View_Mode(0);
    EXPECT_EQ(Mirror_Selected_Objects(1, 0), 0);
}

// The duplicates are mirrored about their own extent, the selection's: they cover it.
TEST_F(Tools, MirroredDuplicatesCoverTheExtent) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(0, 0);
    Model_Point* b = Create_Plane_Point(4, 1);
    Select_Point(a);
    Select_Point(b);
    ASSERT_EQ(Mirror_Selected_Objects(1, 1), 1);
    ASSERT_EQ(Count_Points(), 4);
    EXPECT_EQ(a->vx, 0);
    EXPECT_EQ(b->vx, 4);
    Model_Point* a2 = b->next;
    Model_Point* b2 = a2->next;
    EXPECT_EQ(a2->vx, 4);
    EXPECT_EQ(a2->vy, 0);
    EXPECT_EQ(b2->vx, 0);
    EXPECT_EQ(b2->vy, 1);
    EXPECT_STREQ(Undo_State().texts[0], "duplizierte Objekte spiegeln");
}

// The palette sheet: its buttons run the mirroring; the break leaves no step.
TEST_F(Tools, MirrorSheet) {
    Plane_Editing();
    Model_Point* a = Create_Plane_Point(0, 0);
    Model_Point* b = Create_Plane_Point(4, 1);
    Select_Point(a);
    Select_Point(b);
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    Script("sheet Objekte spiegeln\nkey 27\n");
    EXPECT_EQ(Mirror_Modelling_Objects("Objekte spiegeln", 1, 255, points, lines), nullptr);
    EXPECT_EQ(Undo_State().stored, 0);
    Script("sheet Objekte spiegeln\nclick \"vertikal\"\n");
    EXPECT_NE(Mirror_Modelling_Objects("Objekte spiegeln", 1, 255, points, lines), nullptr)
        << Log();
    EXPECT_EQ(a->vy, 1);
    EXPECT_EQ(b->vy, 0);
    EXPECT_STREQ(Undo_State().texts[0], "Objekte spiegeln");
}

// u = 1, 2, 4: left 1, right 4, middle 2.5 (the middle of the extent, not the mean).
TEST_F(Tools, AlignLeftRightMiddle) {
    Plane_Editing();
    struct Case {
        int mode;
        double u;
    } cases[] = {{1, 1}, {2, 4}, {3, 2.5}};
    for (const Case& c : cases) {
        Delete_All_Points();
        Model_Point* p[3] = {Create_Plane_Point(1, 1), Create_Plane_Point(2, 2),
                             Create_Plane_Point(4, 3)};
        for (Model_Point* q : p)
            Select_Point(q);
        ASSERT_EQ(Align_Points(c.mode), 1) << c.mode;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p[i]->vx, c.u) << c.mode;
            EXPECT_EQ(p[i]->vy, i + 1) << c.mode;
        }
        EXPECT_STREQ(Undo_State().texts[0], "Punkte ausrichten");
    }
    // Vertical: top is the smallest v.
    Delete_All_Points();
    Model_Point* p = Create_Plane_Point(1, 2);
    Model_Point* q = Create_Plane_Point(2, 6);
    Select_Point(p);
    Select_Point(q);
    ASSERT_EQ(Align_Points(5), 1);
    EXPECT_EQ(q->vy, 2);
    ASSERT_EQ(Align_Points(6), 1); // the extent is now 2 .. 2
    EXPECT_EQ(q->vy, 2);
}

// A locked point stays and still counts for the extent; the unselected ends of a selected line
// follow without widening it.
TEST_F(Tools, AlignLockedPointsAndLineEnds) {
    Plane_Editing();
    Model_Point* locked = Create_Plane_Point(0, 0);
    Model_Point* free = Create_Plane_Point(5, 1);
    Model_Point* e1 = Create_Plane_Point(9, 4);
    Model_Point* e2 = Create_Plane_Point(7, 5);
    Model_Line* l = Create_Line_Between_Points(e1, e2);
    locked->lock_count = 1;
    Select_Point(locked);
    Select_Point(free);
    Select_Line(l);
    ASSERT_EQ(Align_Points(2), 1); // right: umax of the selected points, 5
    EXPECT_EQ(locked->vx, 0);
    EXPECT_EQ(free->vx, 5);
    EXPECT_EQ(e1->vx, 5);
    EXPECT_EQ(e2->vx, 5);
    ASSERT_EQ(Align_Points(1), 1);
    EXPECT_EQ(locked->vx, 0);
    EXPECT_EQ(free->vx, 0);
    EXPECT_EQ(e1->vx, 0);
    locked->lock_count = 0;
}

// The typed value: the sheet shows the extent, OK takes the value, the break goes back.
TEST_F(Tools, AlignNumeric) {
    Plane_Editing();
    Model_Point* p = Create_Plane_Point(1, 1);
    Model_Point* q = Create_Plane_Point(3, 2);
    Select_Point(p);
    Select_Point(q);
    const int x0 = Left(192), y0 = Top(173);
    const std::string at = std::to_string(x0 + 100) + " " + std::to_string(y0 + 34 + 64 + 8);
    std::string type = "press " + at + "\nrelease " + at + "\nsleep 100\n";
    for (int k = 0; k < 12; ++k)
        type += "key 8\n";
    Script("sheet Hor. ausrichten\n" + type + "key '7'\nkey 13\nclick \"OK\"\n");
    ASSERT_EQ(Align_Points(4), 1) << Log();
    EXPECT_EQ(p->vx, 7);
    EXPECT_EQ(q->vx, 7);
    Script("sheet Vert. ausrichten\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Align_Points(8), 0);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Undo_State().redo, 0);
}

// The axes of the construction system: with the axis (0, 1) its Y axis runs along u, so mode 9
// sets v := vO; with (1, 0) it sets u := uO. Without the system modes 9 and 10 do nothing.
TEST_F(Tools, AlignOntoTheConstructionAxes) {
    Plane_Editing();
    Model_Point* p = Create_Plane_Point(1, 1);
    Model_Point* q = Create_Plane_Point(3, 2);
    Select_Point(p);
    Select_Point(q);
    ASSERT_EQ(Is_Construction_CS_Active(), 0);
    EXPECT_EQ(Align_Points(9), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    Construction_CS& k = Kks();
    const Construction_CS kept = k;
    k.active = 1;
    Set_Construction_CS_Origin(0.5, 4);
    k.cos_phi = 0, k.sin_phi = 1;
    ASSERT_EQ(Align_Points(9), 1);
    EXPECT_NEAR(p->vy, 4, 1e-12);
    EXPECT_NEAR(q->vy, 4, 1e-12);
    EXPECT_NEAR(p->vx, 1, 1e-12);
    EXPECT_NEAR(q->vx, 3, 1e-12);
    k.cos_phi = 1, k.sin_phi = 0;
    ASSERT_EQ(Align_Points(9), 1);
    EXPECT_NEAR(p->vx, 0.5, 1e-12);
    EXPECT_NEAR(q->vx, 0.5, 1e-12);
    EXPECT_NEAR(q->vy, 4, 1e-12);
    k = kept;
}

// Feet against the formula by hand: on the line, on its extension, none for a line of no
// length.
TEST(PerpendicularFoot, AgainstTheFormula) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    struct Case {
        double p[3];
        double foot[3];
        double distance;
    } cases[] = {{{1, 2, 0}, {1, 0, 0}, 2}, {{6, -3, 0}, {6, 0, 0}, 3}, {{-1, 0, 2}, {-1, 0, 0}, 2}};
    for (const Case& c : cases) {
        double f[3], d = 0;
        ASSERT_EQ(Perpendicular_Foot(c.p, a, b, f, &d), 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(f[k], c.foot[k], 1e-12);
        EXPECT_NEAR(d, c.distance, 1e-12);
    }
    // A slanted line: A (1, 1), B (3, 5), P (5, 0): t = (2*4 + 4*(-1)) / 20 = 0.2.
    const double A[3] = {1, 1, 0}, B[3] = {3, 5, 0}, P[3] = {5, 0, 0};
    double f[3], d = 0;
    ASSERT_EQ(Perpendicular_Foot(P, A, B, f, &d), 1);
    EXPECT_NEAR(f[0], 1.4, 1e-12);
    EXPECT_NEAR(f[1], 1.8, 1e-12);
    EXPECT_NEAR(d, std::sqrt(3.6 * 3.6 + 1.8 * 1.8), 1e-12);
    EXPECT_EQ(Perpendicular_Foot(P, A, A, f, &d), 0);
}

// Two points and three lines give six perpendiculars, each with its own foot, also where two
// feet meet; the lines keep their lengths. A point on a line gets none to it.
TEST_F(Tools, TwoPointsThreeLinesSixPerpendiculars) {
    Model_Point* p = Point(1, 2, 0);
    Model_Point* q = Point(3, 2, 0);
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(4, 0, 0);
    Model_Point* c = Point(0, 4, 0);
    Model_Point* d = Point(4, 4, 0);
    Model_Point* e = Point(-1, 0, 0);
    Model_Point* f = Point(-1, 1, 0);
    Model_Line* ab = Line(a, b);
    Model_Line* cd = Line(c, d);
    Model_Line* ef = Line(e, f);
    Select_Point(p);
    Select_Point(q);
    for (Model_Line* l : {ab, cd, ef})
        Select_Line(l);
    void* first = Create_Perpendicular_Points();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Count_Points(), 8 + 6);
    EXPECT_EQ(Count_Lines(), 3 + 6);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Lote von Punkten auf Linien bilden");
    // The feet in the order of points and lines: p on ab, cd, ef's extension; then q.
    const double want[6][2] = {{1, 0}, {1, 4}, {-1, 2}, {3, 0}, {3, 4}, {-1, 2}};
    Model_Point* foot = static_cast<Model_Point*>(first);
    for (int i = 0; i < 6 && foot; ++i, foot = foot->next) {
        EXPECT_NEAR(foot->X, want[i][0], 1e-12) << i;
        EXPECT_NEAR(foot->Y, want[i][1], 1e-12) << i;
    }
    EXPECT_EQ(ef->end, f); // not split, not lengthened
    EXPECT_EQ(f->Y, 1);
}

// Nothing selected, or every foot closer than 0.01 m: nothing is made and no undo step remains.
TEST_F(Tools, PerpendicularsWithoutEffectLeaveNoStep) {
    EXPECT_EQ(Create_Perpendicular_Points(), nullptr);
    EXPECT_EQ(Undo_State().stored, 0);
    Model_Point* p = Point(2, 0.005, 0);
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(4, 0, 0);
    Model_Line* ab = Line(a, b);
    Select_Point(p);
    Select_Point(a); // an end point of the line: skipped
    Select_Line(ab);
    EXPECT_EQ(Create_Perpendicular_Points(), nullptr);
    EXPECT_EQ(Count_Points(), 3);
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Undo_State().stored, 0);
}

// In plane editing the foot is made from u and v only: w = 0.
TEST_F(Tools, PerpendicularFootInThePlaneHasNoW) {
    Plane_Editing();
    Model_Point* p = Create_Plane_Point(1, 2);
    Model_Point* a = Create_Plane_Point(0, 0);
    Model_Point* b = Create_Plane_Point(4, 0);
    p->vz = 0.5, a->vz = 0.5, b->vz = 0.5;
    Model_Line* ab = Create_Line_Between_Points(a, b);
    Select_Point(p);
    Select_Line(ab);
    Model_Point* foot = static_cast<Model_Point*>(Create_Perpendicular_Points());
    ASSERT_NE(foot, nullptr);
    EXPECT_NEAR(foot->vx, 1, 1e-12);
    EXPECT_NEAR(foot->vy, 0, 1e-12);
    EXPECT_EQ(foot->vz, 0);
}

// Two crossing lines: one point made, both split, the report of the one point made; three lines
// through one crossing and a fourth crossing two of them: the points made, not the splits; none:
// the snapshot goes back.
TEST_F(Tools, IntersectionReportsOrRestores) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(4, 4, 0);
    Model_Point* c = Point(0, 4, 0);
    Model_Point* d = Point(4, 0, 0);
    Model_Line* ab = Line(a, b);
    Model_Line* cd = Line(c, d);
    Select_Line(ab);
    Select_Line(cd);
    EXPECT_EQ(Intersect_Lines(), 1);
    EXPECT_EQ(Count_Points(), 5);
    EXPECT_EQ(Count_Lines(), 4);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_NE(Log().find("1 Schnittpunkte erzeugt"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("2 Schnittpunkte erzeugt"), std::string::npos) << Log();
    // A line x = 1 across both diagonals: two more points, four more splits.
    Clear_Undo_Files();
    Line(Point(1, -1, 0), Point(1, 5, 0));
    for (Model_Line* l = First_Line(); l; l = l->next) Select_Line(l);
    EXPECT_EQ(Intersect_Lines(), 2);
    EXPECT_EQ(Count_Points(), 5 + 2 + 2);
    EXPECT_EQ(Count_Lines(), 4 + 1 + 4);
    // Two parallel lines.
    Delete_All_Lines();
    Delete_All_Points();
    Clear_Undo_Files();
    Model_Line* l1 = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* l2 = Line(Point(0, 1, 0), Point(4, 1, 0));
    Select_Line(l1);
    Select_Line(l2);
    EXPECT_EQ(Intersect_Lines(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Undo_State().redo, 0);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_NE(Log().find("keine Schnittpunkte gefunden"), std::string::npos);
}

} // namespace
