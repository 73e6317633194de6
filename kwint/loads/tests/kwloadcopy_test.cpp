// Copy and move of load images between load cases: line loads added onto trapezoids and
// constants (qZ = 2 x 1.5 onto 1 ... 3 gives 4 ... 6), the moment alone, plane mode with the
// beam special loads, area loads onto varying and constant targets with the type and support
// point refusals named once, load areas and foil lines copied along, a move with its undo, the
// loads a move cannot take left in the source, and the sheet's messages, proposal and factor.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadcopy.h"
#include "kwint/loads/kwloadcopy.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/tests/script_events.h"

namespace {

class LoadCopy : public LoadTest {
  protected:
    int lc2 = 0, lc3 = 0;
    Model_Line* edge = nullptr;
    void SetUp() override {
        LoadTest::SetUp();
        Set_View_Mode(0);
        lc2 = New_Loadcase(2)->id;
        lc3 = New_Loadcase(3)->id;
        Chooser().display_mode = 1;
        Chooser().load_image_key = 0; // the geometry made by the tests is the structure's
        Register_Line_Load_Pick_Kinds();
        Register_Point_Load_Pick_Kinds();
        Init_Area_Load_Module();
    }
    void TearDown() override {
        Clear_Area_Loads(); // the records' entries leave the selection with them
        Set_View_Mode(0);
        Chooser() = Loadcase_Chooser();
        LoadTest::TearDown();
    }
    Line_Load* Line_Load_Of(Model_Line* l, int key, int slot, double a, double b) {
        Line_Load* q = New_Line_Load();
        q->line = l, q->loadcase = key;
        q->start[slot] = a, q->end[slot] = b;
        q->constant = a == b ? 1 : 0;
        if (q->constant) q->end[slot] = 0; // a constant record holds its start ordinates only
        Set_Line_Load_Flags(q);
        return q;
    }
    // A component (0 .. 4, 0 .. 5) selected under its owner's pick kind.
    static void Select_Line(Line_Load* q, int k) {
        ASSERT_GT(Line_Load_Pick_Kind(k + 1), 0);
        Select_Object(Line_Load_Pick_Kind(k + 1), q);
        Add_Selected_Line_Load_Entries(1);
    }
    static void Select_Point(Point_Load* p, int k) {
        ASSERT_GT(Point_Load_Pick_Kind(k), 0);
        Select_Object(Point_Load_Pick_Kind(k), p);
        Add_Selected_Point_Load_Entries(1);
    }
    Area_Load* Area_Load_Of(Model_Area* a, int key, double q) {
        Area_Load* l = New_Area_Load();
        l->area = a, l->loadcase = key;
        l->q1[2] = l->q2[2] = l->q3[2] = q;
        l->mask = Area_Load_Content_Mask(l);
        return l;
    }
    int Boxes(const std::string& text) const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }
};

} // namespace

// qZ = 2 constant times 1.5 onto the trapezoid 1 ... 3 gives 4 ... 6, no longer constant; onto a
// constant 1 it gives a constant 4; into an empty load case a new record of the source's kind.
TEST_F(LoadCopy, LineLoadsAddOntoTrapezoidsAndConstants) {
    edge = Line(0, 0, 4, 0);
    Model_Line* other = Line(0, 1, 4, 1);
    Number();
    Line_Load* s1 = Line_Load_Of(edge, lc->id, 2, 2, 2);
    Line_Load* s2 = Line_Load_Of(other, lc->id, 2, 2, 2);
    s1->kind = s2->kind = Line_Load_S;
    Line_Load* trapezoid = Line_Load_Of(edge, lc2, 2, 1, 3);
    Line_Load* constant = Line_Load_Of(other, lc2, 2, 1, 1);
    Select_Line(s1, 2);
    Select_Line(s2, 2);
    EXPECT_EQ(Copy_Selected_Line_Loads(lc->id, lc2, 1.5), 2);
    EXPECT_EQ(trapezoid->constant, 0);
    EXPECT_DOUBLE_EQ(trapezoid->start[2], 1 + 1.5 * 2);
    EXPECT_DOUBLE_EQ(trapezoid->end[2], 3 + 1.5 * 2);
    EXPECT_EQ(trapezoid->kind, Line_Load_G) << "the target keeps its kind";
    EXPECT_EQ(constant->constant, 1);
    EXPECT_DOUBLE_EQ(constant->start[2], 4);
    EXPECT_EQ(Copy_Selected_Line_Loads(lc->id, lc3, 0.5), 2);
    Line_Load* n = Find_Line_Load(edge, lc3);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, Line_Load_S);
    EXPECT_EQ(n->constant, 1);
    EXPECT_DOUBLE_EQ(n->start[2], 1);
    EXPECT_EQ(n->present[2], 1);
    EXPECT_DOUBLE_EQ(s1->start[2], 2) << "the source stays";
}

// In the 3D view a selected moment alone is added and the target's forces stay; in plane mode
// every slot and the beam special loads go along (bm and hn taken over).
TEST_F(LoadCopy, TheMomentAloneAndPlaneModeWithTheBeamSpecialLoads) {
    edge = Line(0, 0, 4, 0);
    Number();
    Line_Load* s = Line_Load_Of(edge, lc->id, 2, 5, 5);
    s->start[3] = 2;
    s->gamma = 25, s->t0 = 10, s->bm = 0.3, s->hn = 0.6;
    Set_Line_Load_Flags(s);
    Line_Load* t = Line_Load_Of(edge, lc2, 2, 1, 1);
    Select_Line(s, 3);
    Copy_Selected_Line_Loads(lc->id, lc2, 2.0);
    EXPECT_DOUBLE_EQ(t->start[2], 1) << "the force was not selected";
    EXPECT_DOUBLE_EQ(t->start[3], 4);
    EXPECT_DOUBLE_EQ(t->end[3], 4);
    EXPECT_EQ(t->constant, 1);
    EXPECT_EQ(t->gamma, 0);
    Set_View_Mode(1);
    Copy_Selected_Line_Loads(lc->id, lc3, 1.0);
    Line_Load* w = Find_Line_Load(edge, lc3);
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->start[2], 5);
    EXPECT_DOUBLE_EQ(w->start[3], 2);
    EXPECT_DOUBLE_EQ(w->gamma, 25);
    EXPECT_DOUBLE_EQ(w->t0, 10);
    EXPECT_DOUBLE_EQ(w->bm, 0.3);
    EXPECT_DOUBLE_EQ(w->hn, 0.6);
    EXPECT_EQ(w->present[4], 1);
}

// A load on a line of the source's foil goes onto the line's copy in the target's foil (made
// once); a line of another load case's foil has no counterpart and the record is skipped.
TEST_F(LoadCopy, FoilLinesAreCopiedAndForeignOnesSkipped) {
    edge = Line(0, 0, 4, 0);
    Model_Line* foil = Line(1, 1, 3, 1);
    Model_Line* foreign = Line(1, 2, 3, 2);
    Number();
    foil->layer = foil->start->layer = foil->end->layer = lc->id;
    foreign->layer = foreign->start->layer = foreign->end->layer = lc3;
    Line_Load* a = Line_Load_Of(foil, lc->id, 2, 3, 3);
    Line_Load* b = Line_Load_Of(foreign, lc->id, 2, 7, 7);
    Select_Line(a, 2);
    Select_Line(b, 2);
    Clear_Point_Copy_Links();
    Clear_Line_Copy_Links();
    std::vector<Line_Load*> skipped;
    EXPECT_EQ(Copy_Selected_Line_Loads(lc->id, lc2, 1.0, &skipped), 1);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0], b);
    const Line_Load* t = nullptr;
    for (const Line_Load* q = First_Line_Load(); q; q = q->next)
        if (q->loadcase == lc2) t = q;
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->line, foil);
    EXPECT_EQ(t->line->layer, lc2);
    EXPECT_DOUBLE_EQ(t->line->start->X, 1);
    EXPECT_DOUBLE_EQ(t->start[2], 3);
    Clear_Point_Copy_Links();
    Clear_Line_Copy_Links();
}

// A constant 2 kN/m2 times 1.5 onto a varying load on points 4, 5, 6 raises each ordinate by 3;
// a varying load onto a constant 1 gives a varying one of 1 plus the source's ordinates on the
// source's support points; type W onto G and varying loads on other points are refused, each
// named once however many records meet it.
TEST_F(LoadCopy, AreaLoadsOntoVaryingAndConstantTargets) {
    Model_Area* a = Square();
    Model_Area* b = Polygon_Area(Area_Position, {{5, 0}, {9, 0}, {9, 4}, {5, 4}});
    Model_Area* c = Polygon_Area(Area_Position, {{10, 0}, {14, 0}, {14, 4}, {10, 4}});
    Number();
    Area_Load* s1 = Area_Load_Of(a, lc->id, 2);
    Area_Load* t1 = Area_Load_Of(a, lc2, 0);
    t1->constant = 0;
    t1->point[0] = 4, t1->point[1] = 5, t1->point[2] = 6;
    t1->q1[2] = 1, t1->q2[2] = 2, t1->q3[2] = 3;
    Area_Load* s2 = Area_Load_Of(b, lc->id, 0);
    s2->constant = 0;
    s2->point[0] = 1, s2->point[1] = 2, s2->point[2] = 3;
    s2->q1[2] = 10, s2->q2[2] = 20, s2->q3[2] = 30;
    Area_Load* t2 = Area_Load_Of(b, lc2, 1);
    Area_Load* s3 = Area_Load_Of(c, lc->id, 5);
    s3->type = Area_Load_W;
    Area_Load* t3 = Area_Load_Of(c, lc2, 1);
    for (Area_Load* s : {s1, s2, s3})
        Select_Area_Load(s);
    std::vector<Area_Load*> skipped;
    EXPECT_EQ(Add_Area_Loads(lc->id, lc2, 1.5, &skipped), 2);
    EXPECT_EQ(t1->constant, 0);
    EXPECT_DOUBLE_EQ(t1->q1[2], 1 + 3);
    EXPECT_DOUBLE_EQ(t1->q2[2], 2 + 3);
    EXPECT_DOUBLE_EQ(t1->q3[2], 3 + 3);
    EXPECT_EQ(t1->point[0], 4);
    EXPECT_EQ(t2->constant, 0);
    EXPECT_EQ(t2->point[0], 1);
    EXPECT_EQ(t2->point[2], 3);
    EXPECT_DOUBLE_EQ(t2->q1[2], 1 + 15);
    EXPECT_DOUBLE_EQ(t2->q2[2], 1 + 30);
    EXPECT_DOUBLE_EQ(t2->q3[2], 1 + 45);
    EXPECT_DOUBLE_EQ(t3->q1[2], 1) << "W onto G refused";
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0], s3);
    EXPECT_EQ(Boxes("Fl\xC3\xA4" "chenlasttyp (G, S oder W)"), 1);
    // Twice more: the type message once per call, the points message for another point set.
    s2->point[0] = 7;
    Area_Load* s4 = Area_Load_Of(a, lc->id, 1);
    s4->type = Area_Load_S;
    Select_Area_Load(s4);
    skipped.clear();
    Add_Area_Loads(lc->id, lc2, 1.0, &skipped);
    EXPECT_EQ(Boxes("Fl\xC3\xA4" "chenlasttyp (G, S oder W)"), 2);
    EXPECT_EQ(Boxes("(St\xC3\xBCtzstellen) aus der Systemfolie"), 1);
    EXPECT_EQ(skipped.size(), 3u); // s2 (points), s3 and s4 (types)
}

// A load on a load area of the source goes onto the area's copy in the target; after the move
// the copy takes over the area's number and name and the area goes.
TEST_F(LoadCopy, AMovedLoadAreaHandsItsNumberToItsCopy) {
    Square();
    Model_Area* f = Polygon_Area(Area_Load_Area, {{1, 1}, {2, 1}, {2, 2}});
    Number();
    f->load_case = lc->id;
    for (Area_Boundary_Node* e = f->boundary; e; e = e->next)
        e->line->layer = e->line->start->layer = e->line->end->layer = lc->id;
    f->ext_number = 7;
    Area_Load* s = Area_Load_Of(f, lc->id, 4);
    Select_Area_Load(s);
    Copy_Or_Move_Load_Images(lc->id, lc2, 1, 1.0);
    EXPECT_FALSE(Area_Exists(f));
    ASSERT_EQ(Count_Area_Loads(), 1);
    const Area_Load* t = First_Area_Load();
    EXPECT_EQ(t->loadcase, lc2);
    ASSERT_TRUE(Area_Exists(t->area));
    EXPECT_EQ(t->area->load_case, lc2);
    EXPECT_EQ(t->area->ext_number, 7);
    EXPECT_DOUBLE_EQ(t->q1[2], 4);
    for (const Area_Boundary_Node* e = t->area->boundary; e; e = e->next)
        EXPECT_EQ(e->line->layer, lc2);
}

// A move takes the point, line and area loads into the next load case (qZ = 2 x 1.5 onto the
// trapezoid 1 ... 3: 4 ... 6); one undo gives both load cases back as they were.
TEST_F(LoadCopy, AMoveAndOneUndoRestoreBothLoadCases) {
    Model_Area* a = Square();
    Number();
    Point_Load* p = New_Point_Load();
    p->point = Find_Point_By_Ext_Number(1), p->loadcase = lc->id, p->value[2] = 10;
    Set_Point_Load_Flags(p);
    Point_Load* q = New_Point_Load();
    q->point = Find_Point_By_Ext_Number(1), q->loadcase = lc2, q->value[2] = 1;
    Set_Point_Load_Flags(q);
    Area_Load* s = Area_Load_Of(a, lc->id, 2);
    Model_Line* edge = First_Line();
    Line_Load* ql = Line_Load_Of(edge, lc->id, 2, 2, 2);
    Line_Load_Of(edge, lc2, 2, 1, 3);
    Select_Point(p, 2);
    Select_Area_Load(s);
    Select_Line(ql, 2);
    const int stored = Undo_State().stored;
    const int lc1 = lc->id; // the restore reads the load administration anew
    Copy_Or_Move_Load_Images(lc1, lc2, 1, 1.5);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Count_Point_Loads_Of_Loadcase(lc1), 0);
    EXPECT_EQ(Count_Area_Loads_Of_Loadcase(lc1), 0);
    ASSERT_EQ(Count_Point_Loads(), 1);
    EXPECT_DOUBLE_EQ(First_Point_Load()->value[2], 1 + 15);
    ASSERT_EQ(Count_Area_Loads(), 1);
    EXPECT_DOUBLE_EQ(First_Area_Load()->q1[2], 3);
    EXPECT_EQ(Find_Line_Load(edge, lc1), nullptr);
    ASSERT_EQ(Count_Line_Loads(), 1);
    EXPECT_DOUBLE_EQ(First_Line_Load()->start[2], 1 + 3);
    EXPECT_DOUBLE_EQ(First_Line_Load()->end[2], 3 + 3);
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    ASSERT_EQ(Count_Point_Loads(), 2);
    for (const Point_Load* r = First_Point_Load(); r; r = r->next)
        EXPECT_DOUBLE_EQ(r->value[2], r->loadcase == lc1 ? 10 : 1) << r->loadcase;
    ASSERT_EQ(Count_Area_Loads(), 1);
    EXPECT_EQ(First_Area_Load()->loadcase, lc1);
    EXPECT_DOUBLE_EQ(First_Area_Load()->q1[2], 2);
    ASSERT_EQ(Count_Line_Loads(), 2);
    for (const Line_Load* r = First_Line_Load(); r; r = r->next) {
        EXPECT_DOUBLE_EQ(r->start[2], r->loadcase == lc1 ? 2 : 1) << r->loadcase;
        EXPECT_EQ(r->constant, r->loadcase == lc1 ? 1 : 0);
    }
}

// A move deletes only what it copied: the line load on a line of another load case's foil and
// the area load refused for its type stay in the source (left out of the selection), named once.
TEST_F(LoadCopy, AMoveKeepsWhatItCouldNotCopy) {
    Model_Area* a = Square();
    Model_Line* foreign = Line(1, 2, 3, 2);
    Number();
    foreign->layer = foreign->start->layer = foreign->end->layer = lc3;
    Line_Load* l = Line_Load_Of(foreign, lc->id, 2, 7, 7);
    Select_Line(l, 2);
    Area_Load* s = Area_Load_Of(a, lc->id, 2);
    s->type = Area_Load_W;
    Area_Load_Of(a, lc2, 1);
    Select_Area_Load(s);
    Copy_Or_Move_Load_Images(lc->id, lc2, 1, 1.0);
    EXPECT_EQ(Find_Line_Load(foreign, lc->id), l);
    EXPECT_DOUBLE_EQ(l->start[2], 7);
    EXPECT_EQ(Find_Area_Load(a, lc->id), s);
    EXPECT_DOUBLE_EQ(s->q1[2], 2);
    EXPECT_EQ(s->selection, nullptr);
    EXPECT_EQ(Boxes("Nicht alle ausgew\xC3\xA4hlten Lastbilder wurden verschoben:"), 1);
    EXPECT_EQ(Boxes("2 Lastbild(er) ohne Gegenst\xC3\xBC" "ck im Ziel bleiben"), 1);
}

namespace {

class CopySheet : public LoadCopy {
  protected:
    // The sheet's corner round the middle of the screen, where it stays (nobody drags it).
    static int L() { return NPIXEL_X / 2 - 156; }
    static int T() { return NPIXEL_Y / 2 - 122; }
    static std::string Ok() { return Click(L() + 269 + 12, T() + 216 + 12); }
    static std::string Factor(const std::string& v) { return Type_Into(L() + 105 + 20, T() + 173 + 9, v); }
    Point_Load* Selected_Point_Load() {
        Square();
        Number();
        Chooser().load_image_key = lc->id;
        Point_Load* p = New_Point_Load();
        p->point = Find_Point_By_Ext_Number(1), p->loadcase = Chooser().load_image_key;
        p->value[2] = 2;
        Set_Point_Load_Flags(p);
        Select_Point(p, 2);
        return p;
    }
};

} // namespace

TEST_F(CopySheet, OneLoadCaseOnlyIsNamed) {
    Einw_Free_Lists();
    lc = New_Loadcase(1);
    Chooser().load_image_key = lc->id;
    Copy_Or_Move_Load_Images_Sheet();
    EXPECT_EQ(Boxes("Es ist zur Zeit nur ein Lastfall definiert!"), 1);
    EXPECT_EQ(Log().find("Lastbilder kopieren/verschieben"), std::string::npos);
}

// The proposal is the load case after the current one, the first after the last; a factor of 0
// is refused and set back to 1.0.
TEST_F(CopySheet, TheProposalAndTheFactor) {
    Selected_Point_Load();
    Script("sheet Lastbilder kopieren/verschieben\n" + Factor("2") + Ok());
    Copy_Or_Move_Load_Images_Sheet();
    ASSERT_NE(Find_Point_Load(Find_Point_By_Ext_Number(1), lc2), nullptr);
    EXPECT_DOUBLE_EQ(Find_Point_Load(Find_Point_By_Ext_Number(1), lc2)->value[2], 4);
    Chooser().load_image_key = lc3;
    Point_Load* p = Find_Or_Create_Point_Load(lc3, Find_Point_By_Ext_Number(1));
    p->value[2] = 5;
    Set_Point_Load_Flags(p);
    for (Point_Load* r = First_Point_Load(); r; r = r->next)
        Deselect_Point_Load_Entries(r);
    Select_Point(p, 2);
    Script("sheet Lastbilder kopieren/verschieben\n" + Factor("0") + Ok());
    Copy_Or_Move_Load_Images_Sheet();
    EXPECT_EQ(Boxes("Der Faktor muss ungleich 0.000 sein."), 1);
    ASSERT_NE(Find_Point_Load(Find_Point_By_Ext_Number(1), lc->id), nullptr);
    EXPECT_DOUBLE_EQ(Find_Point_Load(Find_Point_By_Ext_Number(1), lc->id)->value[2], 2 + 5)
        << "into the first load case with the factor 1.0";
}

// An imperfection of the eigenvalue type takes no load images.
TEST_F(CopySheet, AnEigenvalueImperfectionRefuses) {
    Application(220);
    EditorImperfektion* i1 = Einw_New_Imperfektion();
    i1->number = 1, i1->type = 1, i1->id = 7;
    EditorImperfektion* i2 = Einw_New_Imperfektion();
    i2->number = 2, i2->type = 2, i2->id = 8;
    Chooser().display_mode = 2;
    Chooser().load_image_key = i1->id | Imperfection_Key_Bit;
    const int stored = Undo_State().stored;
    Script("sheet Lastbilder kopieren/verschieben\n" + Ok());
    Copy_Or_Move_Load_Images_Sheet();
    EXPECT_EQ(Boxes("Diese Folie kann keine Lastbilder aufnehmen."), 1) << Log();
    EXPECT_EQ(Boxes("ist vom Typ \"Eigenwert\"."), 1);
    EXPECT_EQ(Undo_State().stored, stored) << Log();
}

