// The services of the selected lines: the support entry through its sheet by script with its
// one undo step, the duplication sharing point duplicates, the modelling marks, the arcs after
// a transformation, the deletion sparing lines of areas and the selection in plane editing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/shell/kwshellmat.h"
#include "vemowin/gfx.h"

namespace {

class SelectedLines : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points(); // the point kind for the selection
        Clear_Undo_Files();
    }
    void TearDown() override {
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    static void Select(Model_Line* l) { Select_Object(Line_Pick_Kind(), l); }
};

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

// The wall's support sheet "Linienlager" (480 x 149, centred): the row of e at y 24 of its
// view area, the state button from x 124.
std::string Wall_Support_Row_E() {
    const int x0 = std::max(0, std::min(NPIXEL_X / 2 - 240, NPIXEL_X - 481));
    const int y0 = std::max(0, std::min(NPIXEL_Y / 2 - 74, NPIXEL_Y - 150));
    return "sheet Linienlager\n" + Click(x0 + 10 + 124 - 15, y0 + 36 + 24 - 5);
}

TEST_F(SelectedLines, TheSupportEntryCopiesTheReferencesSupportUnderOneUndoStep) {
    Application(103);
    New_Plane();
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(0, 1, 0), Point(4, 1, 0));
    Model_Line* c = Line(Point(0, 2, 0), Point(4, 2, 0));
    Model_Line* unselected = Line(Point(0, 3, 0), Point(4, 3, 0));
    // No line selected: nothing asked, no snapshot.
    Script("");
    Edit_Support_Of_Selected_Lines();
    EXPECT_EQ(Undo_State().stored, 0);
    // Cancelled: no snapshot left, no support made.
    Select(b), Select(a), Select(c); // b is the reference
    Script(Wall_Support_Row_E() + "click \"Abbrechen\"\n");
    Edit_Support_Of_Selected_Lines();
    EXPECT_EQ(Undo_State().stored, 0);
    for (Model_Line* l : {a, b, c})
        EXPECT_FALSE(Is_Line_Support_Set(l->support));
    // Confirmed: one snapshot, the three lines with e rigid, the fourth untouched.
    Script(Wall_Support_Row_E() + "click \"OK\"\n");
    Edit_Support_Of_Selected_Lines();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    for (Model_Line* l : {a, b, c}) {
        ASSERT_NE(l->support, nullptr);
        EXPECT_EQ(l->support->disp_e, -1.0);
    }
    EXPECT_NE(a->support, b->support); // each line owns its record
    EXPECT_FALSE(Is_Line_Support_Set(unselected->support));
}

TEST_F(SelectedLines, TheNthSelectedLineFollowsTheSelectionOrder) {
    Model_Line* a = Line(Point(0, 0, 0), Point(1, 0, 0));
    Model_Line* b = Line(Point(0, 1, 0), Point(1, 1, 0));
    Select(b), Select(a);
    EXPECT_EQ(Get_Nth_Selected_Line(0), b);
    EXPECT_EQ(Get_Nth_Selected_Line(1), a);
    EXPECT_EQ(Get_Nth_Selected_Line(2), nullptr);
    EXPECT_EQ(Get_Nth_Selected_Line(-1), nullptr);
}

TEST_F(SelectedLines, DuplicatesOfTwoLinesMeetingAtAPointShareItsDuplicate) {
    Model_Point* p = Point(0, 0, 0);
    Model_Point* q = Point(1, 0, 0);
    Model_Point* r = Point(1, 1, 0);
    Model_Line* a = Line(p, q);
    Model_Line* b = Line(q, r);
    Model_Line* other = Line(r, p);
    b->arc = Alloc_Arc();
    b->arc->relative = 0.25;
    Select(a), Select(b);
    Duplicate_Selected_Lines();
    ASSERT_EQ(Count_Lines(), 5);
    ASSERT_EQ(Count_Points(), 6);
    Model_Line* da = other->next;
    Model_Line* db = da->next;
    EXPECT_EQ(da->number, 4);
    EXPECT_EQ(db->number, 5);
    EXPECT_EQ(da->end, db->start); // one duplicate of q
    EXPECT_EQ(da->start, Get_Point_Duplicate(p));
    EXPECT_EQ(db->end, Get_Point_Duplicate(r));
    EXPECT_EQ(da->end->line_count, 2);
    EXPECT_EQ(q->line_count, 2);
    EXPECT_EQ(da->start_number, da->start->number);
    EXPECT_EQ(db->end_number, db->end->number);
    ASSERT_NE(db->arc, nullptr);
    EXPECT_NE(db->arc, b->arc);
    EXPECT_EQ(db->arc->relative, 0.25);
    EXPECT_EQ(da->arc, nullptr);
    // The duplicates are selected and marked, the sources neither.
    EXPECT_EQ(Count_Selected_Lines(), 2);
    EXPECT_TRUE(da->selection && db->selection);
    EXPECT_FALSE(a->selection || b->selection);
    EXPECT_EQ(a->modelling + b->modelling + other->modelling, 0);
    EXPECT_EQ(da->modelling + db->modelling, 2);
    // Supports stay behind.
    EXPECT_EQ(da->support == nullptr || !Is_Line_Support_Set(da->support), true);
}

// What a duplicate carries by class: the frame's beam its material, section and design options,
// the shell's segment its material, each in a record of its own; a plate beam's data stay behind.
TEST_F(SelectedLines, DuplicatesCarryTheFrameSectionOrTheShellMaterialButNoPlateBeam) {
    Application(220);
    Model_Line* beam = Line(Point(0, 0, 0), Point(3, 0, 0));
    ASSERT_NE(beam->section, nullptr); // every frame beam is made with its section
    beam->section->material_kind = 2, beam->section->concrete_class = 5;
    beam->section->height_start = beam->section->height_end = 45;
    beam->section->hinges = 3; // member data: not carried over
    beam->member_options = Make_Stab_BemeOps();
    ASSERT_NE(beam->member_options, nullptr);
    beam->member_options->Axis_Distance_1 = 6.5;
    Select(beam);
    Duplicate_Selected_Lines();
    Model_Line* d = beam->next;
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->section, nullptr);
    EXPECT_NE(d->section, beam->section);
    EXPECT_EQ(d->section->material_kind, 2);
    EXPECT_EQ(d->section->concrete_class, 5);
    EXPECT_EQ(d->section->height_start, 45);
    EXPECT_EQ(d->section->hinges, 0);
    ASSERT_NE(d->member_options, nullptr);
    EXPECT_NE(d->member_options, beam->member_options);
    EXPECT_DOUBLE_EQ(d->member_options->Axis_Distance_1, 6.5);
    Deselect_All_Lines();
    // The shell: the segment's material.
    Application(121);
    Model_Line* segment = Line(Point(0, 2, 0), Point(3, 2, 0));
    ASSERT_NE(segment->shell, nullptr); // every shell segment is made with its material
    segment->shell->kind = 0, segment->shell->steel_grade = 3;
    segment->shell->tA = segment->shell->tE = 1.2;
    Select(segment);
    Duplicate_Selected_Lines();
    Model_Line* ds = segment->next;
    ASSERT_NE(ds, nullptr);
    ASSERT_NE(ds->shell, nullptr);
    EXPECT_NE(ds->shell, segment->shell);
    EXPECT_EQ(ds->shell->kind, 0);
    EXPECT_EQ(ds->shell->steel_grade, 3);
    EXPECT_DOUBLE_EQ(ds->shell->tE, 1.2);
    EXPECT_EQ(ds->section, nullptr);
    Deselect_All_Lines();
    // A plate: the beam data are not duplicated.
    Application(104);
    Model_Line* plate_beam = Line(Point(0, 4, 0), Point(3, 4, 0));
    plate_beam->beam = New_Beam_Material();
    Select(plate_beam);
    Duplicate_Selected_Lines();
    ASSERT_NE(plate_beam->next, nullptr);
    EXPECT_EQ(plate_beam->next->beam, nullptr);
    EXPECT_EQ(plate_beam->next->member_options, nullptr);
    Deselect_All_Lines();
}

TEST_F(SelectedLines, ALineWithALockedEndIsNotMarkedThoughSelected) {
    Model_Point* p = Point(0, 0, 0);
    Model_Point* q = Point(1, 0, 0);
    Model_Point* r = Point(2, 0, 0);
    Model_Line* free_line = Line(p, q);
    Model_Line* locked_end = Line(q, r);
    Model_Line* unselected = Line(r, p);
    unselected->modelling = 1;
    r->lock_count = 1;
    Select(free_line), Select(locked_end);
    EXPECT_EQ(Mark_Selected_Lines_For_Modelling(), 1);
    EXPECT_EQ(free_line->modelling, 1);
    EXPECT_EQ(locked_end->modelling, 0);
    EXPECT_EQ(unselected->modelling, 0);
    EXPECT_EQ(p->modelling + q->modelling, 2);
    EXPECT_EQ(r->modelling, 0);
    // A locked line is left alone, its points too.
    Clear_Point_Modelling_Marks();
    Clear_Line_Modelling_Marks();
    free_line->lock_count = 1;
    Mark_Line_For_Modelling(free_line);
    EXPECT_EQ(free_line->modelling, 0);
    EXPECT_EQ(p->modelling, 0);
    // The lines at a marked point.
    Mark_Point_For_Modelling(p);
    Mark_Lines_At_Marked_Points();
    EXPECT_EQ(free_line->modelling, 1);
    EXPECT_EQ(unselected->modelling, 1);
    EXPECT_EQ(locked_end->modelling, 0);
}

TEST_F(SelectedLines, AMirrorTurnsArcsWithBothEndsMarkedAndARefitKeepsTheNewChordInThePlane) {
    const double horizontal[4] = {0, 0, 1, 0};
    Model_Line* both = Arc_Line(horizontal, 0, 0, 4, 0, 0.25);
    Model_Line* one = Arc_Line(horizontal, 0, 5, 4, 5, 0.25);
    Model_Line* untouched = Arc_Line(horizontal, 0, 9, 4, 9, 0.25);
    Mark_Line_For_Modelling(both);
    Mark_Point_For_Modelling(one->end);
    Mark_Lines_At_Marked_Points();
    Negate_Marked_Arcs();
    EXPECT_EQ(both->arc->relative, -0.25);
    EXPECT_EQ(one->arc->relative, 0.25); // one end marked: not turned
    EXPECT_EQ(untouched->arc->relative, 0.25);
    // The marked end of `one` lifted by 3 m: the arc plane holds the new chord.
    Move_Marked_Points_3D(0, 0, 3);
    Move_Marked_Arcs(0, 0, 3);
    ASSERT_NE(one->arc, nullptr);
    const Line_Arc* a = one->arc;
    const double chord[3] = {one->end->X - one->start->X, one->end->Y - one->start->Y,
                             one->end->Z - one->start->Z};
    EXPECT_NEAR(a->nx * chord[0] + a->ny * chord[1] + a->nz * chord[2], 0, 1e-9);
    EXPECT_NEAR(a->nx * one->start->X + a->ny * one->start->Y + a->nz * one->start->Z, a->d, 1e-9);
    // Both ends moved alike: the plane moves along, d grows by 3.
    ASSERT_NE(both->arc, nullptr);
    EXPECT_NEAR(both->arc->nz, 1, 1e-12);
    EXPECT_NEAR(both->arc->d, 3, 1e-9);
    EXPECT_NEAR(untouched->arc->d, 0, 1e-12);
}

TEST_F(SelectedLines, SelectedLinesOfAnAreaAreNotDeleted) {
    Model_Line* used = Line(Point(0, 0, 0), Point(1, 0, 0));
    Model_Line* free_line = Line(Point(0, 1, 0), Point(1, 1, 0));
    Model_Line* other_layer = Line(Point(0, 2, 0), Point(1, 2, 0));
    Model_Line* unselected = Line(Point(0, 3, 0), Point(1, 3, 0));
    used->use_count = 1;
    other_layer->layer = 9;
    Select(used), Select(free_line), Select(other_layer);
    Delete_Selected_Lines(0);
    ASSERT_EQ(Count_Lines(), 3);
    EXPECT_EQ(First_Line(), used);
    EXPECT_EQ(used->next, other_layer);
    EXPECT_EQ(other_layer->next, unselected);
}

TEST_F(SelectedLines, SelectingInPlaneEditingTakesOnlyVisibleLinesOfTheActivePlane) {
    Model_Line* in_plane = Line(Point(0, 0, 0), Point(1, 0, 0));
    Model_Line* outside = Line(Point(0, 0, 1), Point(1, 0, 1));
    Model_Line* hidden = Line(Point(0, 1, 0), Point(1, 1, 0));
    in_plane->in_plane = hidden->in_plane = 1;
    hidden->flags &= ~Line_Visible;
    Set_View_Mode(2);
    for (Model_Line* l : {in_plane, outside, hidden, static_cast<Model_Line*>(nullptr)})
        Select_Line(l);
    Set_View_Mode(0);
    EXPECT_TRUE(in_plane->selection);
    EXPECT_FALSE(outside->selection);
    EXPECT_FALSE(hidden->selection);
    Select_Line(outside); // the 3D view takes it
    EXPECT_TRUE(outside->selection);
    Select_Line(outside); // once only
    EXPECT_EQ(Count_Selected_Lines(), 2);
}

TEST_F(SelectedLines, ThePointNumbersOfTheLinesFollowTheirPoint) {
    Model_Point* p = Point(0, 0, 0);
    Model_Point* q = Point(1, 0, 0);
    Model_Line* a = Line(p, q);
    Model_Line* b = Line(q, p);
    p->number = 40;
    Update_Line_Point_Numbers(p);
    EXPECT_EQ(a->start_number, 40);
    EXPECT_EQ(b->end_number, 40);
    Update_Line_Point_Numbers(static_cast<Model_Point*>(nullptr));
    Set_Line_Ext_Number(a, 17);
    Set_Line_Ext_Number(nullptr, 3);
    EXPECT_EQ(a->number, 17);
}

} // namespace

namespace {

class LineToggle : public SelectedLines {};

TEST_F(LineToggle, TheFlashLeavesTheFrameAsItWasAndTheClickToggles) {
    Display().s[Disp_Select_Lines] = 1;
    Display().s[Disp_Tree_Animation] = 1;
    Script(""); // the waits of the animation take script time
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Model_Line* l = Line(Point(0, 0, 0), Point(1, 0, 0));
    l->spx = 100, l->spy = 100, l->epx = 300, l->epy = 160;
    Draw_Line(l, 0);
    std::vector<uint32_t> before;
    for (int y = 80; y <= 180; ++y)
        for (int x = 80; x <= 320; ++x)
            before.push_back(plat::Gfx_Pixel(x, y));
    // Selected and deselected again, each time after the flash: the line drawn as before.
    Toggle_Line_Selection(l, 0);
    EXPECT_NE(l->selection, nullptr);
    Toggle_Line_Selection(l, 0);
    EXPECT_EQ(l->selection, nullptr);
    size_t k = 0;
    int differ = 0;
    for (int y = 80; y <= 180; ++y)
        for (int x = 80; x <= 320; ++x)
            differ += plat::Gfx_Pixel(x, y) != before[k++];
    EXPECT_EQ(differ, 0);
    // The tree's open request: the line's own sheet (ended at once), no toggle.
    const int shown = plat::Sheet_Activation_Count("Individuelle Linienbearbeitung");
    Script("sheet Individuelle Linienbearbeitung\n" +
           Click(NPIXEL_X / 2 - 170 + 340 - 25, NPIXEL_Y / 2 - 216 + 433 - 22));
    Toggle_Line_Selection(l, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Individuelle Linienbearbeitung"), shown + 1);
    EXPECT_EQ(l->selection, nullptr);
    // Lines not selectable by the display settings, or hidden: nothing.
    Display().s[Disp_Select_Lines] = 0;
    Toggle_Line_Selection(l, 0);
    EXPECT_EQ(l->selection, nullptr);
    Display().s[Disp_Select_Lines] = 1;
    l->flags &= ~Line_Visible;
    Toggle_Line_Selection(l, 0);
    EXPECT_EQ(l->selection, nullptr);
    Display().s[Disp_Tree_Animation] = 0;
}

} // namespace

namespace {

class LineTree : public SelectedLines {};

TEST_F(LineTree, TheItemsListTheLinesOfTheSystemAndTheCurrentLayer) {
    Display().s[Disp_Select_Lines] = 1;
    Chooser().load_image_key = 4;
    Model_Line* system = Line(Point(0, 0, 0), Point(1, 0, 0));
    Model_Line* own = Line(Point(0, 1, 0), Point(1, 1, 0));
    Model_Line* other = Line(Point(0, 2, 0), Point(4, 2, 0));
    system->layer = 0, own->layer = 4, other->layer = 9;
    std::memcpy(own->name, "Rand", 4);
    Select(own);
    TreeView* tree = newTreeView();
    ASSERT_NE(tree, nullptr);
    TreeViewData folder_data{const_cast<char*>("Linien"), 0, nullptr, 0, nullptr};
    TreeViewItem* folder = addTreeViewItem(tree, nullptr, &folder_data);
    auto drop_items = [&] {
        for (Model_Line* l = First_Line(); l; l = l->next) {
            if (!l->tree_item) continue;
            TreeViewData* d = getTreeViewItemData(l->tree_item);
            removeTreeViewElement(tree, l->tree_item);
            std::free(d->text);
            delete reinterpret_cast<Tree_Item_Data*>(d);
            l->tree_item = nullptr;
        }
    };
    Add_Lines_To_Model_Tree(Tree_Line, tree, folder);
    EXPECT_EQ(other->tree_item, nullptr);
    ASSERT_NE(system->tree_item, nullptr);
    ASSERT_NE(own->tree_item, nullptr);
    const TreeViewData* o = getTreeViewItemData(own->tree_item);
    EXPECT_EQ(std::string(o->text), "2: " + std::string(own->name));
    EXPECT_EQ(o->flags & Tree_Checked, Tree_Checked);
    EXPECT_EQ(getTreeViewItemData(system->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(o->kind, Tree_Line);
    drop_items();
    // The plane frame: every member with its length, the name without its blanks.
    Application(220);
    Add_Lines_To_Model_Tree(Tree_Line, tree, folder);
    ASSERT_NE(other->tree_item, nullptr);
    EXPECT_EQ(std::string(getTreeViewItemData(other->tree_item)->text),
              "Stab 3:  (l=4.00m)");
    EXPECT_EQ(std::string(getTreeViewItemData(own->tree_item)->text), "Stab 2: Rand (l=1.00m)");
    drop_items();
    deleteTreeView(tree);
    Chooser().load_image_key = 0;
}

} // namespace

namespace {

class LineGeneration : public SelectedLines {};

TEST_F(LineGeneration, TheMeshDensityOfTheReferenceGoesToEverySelectedLine) {
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(0, 1, 0), Point(4, 1, 0));
    Model_Line* c = Line(Point(0, 2, 0), Point(4, 2, 0));
    Free_Line_Generation(c->generation);
    c->generation = nullptr; // made for the copy
    Select(a), Select(b), Select(c);
    // Cancelled: no snapshot, nothing changed.
    Script("sheet Verdichtungsangaben\nclick \"Fixlinie\"\nclick \"Abbrechen\"\n");
    Edit_Generation_Of_Selected_Lines();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(a->generation->fix_line, 0);
    // With "Fixlinie" on, through the layout check while the sheet waits: both tick boxes are
    // shown whole, neither cut nor hidden by the area's left edge.
    const Cut_Marks m = Cut_Choice_Marks([&] {
        Script("sheet Verdichtungsangaben\nclick \"Fixlinie\"\nsleep 100\nclick \"Abbrechen\"\n");
        Edit_Generation_Of_Selected_Lines();
    }, {"K\x84stchen vor \"Fixlinie\"", "K\x84stchen vor \"verdichten\""});
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.cut, std::vector<std::string>{});
    EXPECT_EQ(m.missing, std::vector<std::string>{});
    // "verdichten" is inactive until "Fixlinie" is on; then the edge length.
    Script("sheet Verdichtungsangaben\nclick \"Fixlinie\"\nclick \"verdichten\"\n"
           "field \"Kantenl\xC3\xA4nge\" 0.5\nclick \"OK\"\n");
    Edit_Generation_Of_Selected_Lines();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    for (Model_Line* l : {a, b, c}) {
        ASSERT_NE(l->generation, nullptr);
        EXPECT_EQ(l->generation->fix_line, 1);
        EXPECT_EQ(l->generation->refine, 1);
        EXPECT_NEAR(l->generation->edge_length, 0.5, 1e-12);
    }
    EXPECT_NE(b->generation, a->generation);
    EXPECT_NE(c->generation, a->generation);
    // An edge length beyond the field's 0.1 .. 3 m becomes 3 m with the word that says so.
    Script("sheet Verdichtungsangaben\nfield \"Kantenl\xC3\xA4nge\" 5\nsleep 30\nclick \"OK\"\n");
    Edit_Generation_Of_Selected_Lines();
    EXPECT_NEAR(a->generation->edge_length, 3.0, 1e-12) << Log();
    EXPECT_NE(Log().find("[Meldung: Hinweis 1424] Das Feld \"Kantenl\xC3\xA4nge\" nimmt Werte "
                         "von 0,1 bis 3 m: | der eingegebene Wert 5 wird zu 3 m."),
              std::string::npos)
        << Log();
}

} // namespace

// The design-option editor's mode from the beam kind: a free circle is a ring (mode 5) as soon
// as either end has an inner diameter, held in the width.
TEST(BeamDesignEditorMode, FollowsTheKindAndARingAtEitherEnd) {
    struct Case {
        int linked, sub_kind;
        double b1, b2;
        int mode;
    } cases[] = {
        {1, 0, 35, 35, 1}, {1, 1, 35, 35, 2}, {0, 0, 35, 35, 3}, {0, 1, 0, 0, 4},
        {0, 1, 20, 0, 5},  {0, 1, 0, 20, 5},  {0, 1, 20, 20, 5},
    };
    for (const Case& c : cases) {
        Beam_Material r;
        r.linked = c.linked, r.sub_kind = c.sub_kind, r.b1 = c.b1, r.b2 = c.b2;
        EXPECT_EQ(Beam_Design_Editor_Mode(&r), c.mode) << c.linked << c.sub_kind << " " << c.b1 << " " << c.b2;
    }
    EXPECT_EQ(Beam_Design_Editor_Mode(nullptr), 0);
}
