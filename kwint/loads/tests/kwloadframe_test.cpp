// The load operations of the plane-frame class on its beam loads and imperfections: the copy
// and move of load images into another load case (beam-load pictures, special loads and point
// loads with the factor, on the same beams) and into another imperfection, a move with its undo
// step, the deletion of selected imperfections with its undo step, and the tree
// items of the line-load folder as the beam loads' items.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwline.h"
#include "kwint/loads/kwloadcopy.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/modelling/kwdelete.h"
#include "vemogrft/treeview.h"

namespace {

class FrameLoadCopy : public BeamLoadTest {
  protected:
    Model_Line* a = nullptr;
    Model_Line* b = nullptr;
    Display_Settings kept{};
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Register_Point_Load_Pick_Kinds();
        Loadcase(1);
        Loadcase(2);
        Chooser().display_mode = 1;
        Chooser().load_image_key = 101;
        kept = Display();
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().s[Disp_Select_Load_Images] = 1;
        Set_View_Mode(0);
        a = Beam(0, 0, 4, 0);
        b = Beam(4, 0, 4, -3);
    }
    void TearDown() override {
        Delete_All_Point_Loads();
        Display() = kept;
        Chooser() = Loadcase_Chooser();
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    // One picture of the kind over the whole beam with its pieces.
    static Load_Picture* Put(Frame_Beam_Loads* r, int kind, double qa, double qe, double length) {
        Load_Picture* p = Add_Load_Picture(r, kind);
        p->mode = 3, p->qa = qa, p->qe = qe;
        Calc_Load_Segments(r, length);
        return p;
    }
    static Frame_Beam_Loads* Record_Of(int loadcase, const Model_Line* beam) {
        for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
            if (r->loadcase == loadcase && r->beam == beam) return r;
        return nullptr;
    }
    Point_Load* Selected_Point_Load(int loadcase, double pz) {
        Point_Load* p = New_Point_Load();
        p->point = a->end, p->loadcase = loadcase, p->value[2] = pz;
        Set_Point_Load_Flags(p);
        Select_Object(Point_Load_Pick_Kind(2), p);
        Add_Selected_Point_Load_Entries(1);
        return p;
    }
    static Beam_Imperfection* Imperfection_Of(int id, Model_Line* beam, double wc, double w0,
                                              double phi0) {
        Beam_Imperfection* r = Find_Or_Create_Imperfection(id | Imperfection_Key_Bit, beam);
        r->wc = wc, r->w0 = w0, r->phi0 = phi0;
        return r;
    }
    static Beam_Imperfection* Find_Imperfection(int id, const Model_Line* beam) {
        for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
            if (r->key == (id | Imperfection_Key_Bit) && r->beam == beam) return r;
        return nullptr;
    }
};

} // namespace

// The trapezoid 1 ... 3 kN/m on beam a and the self weight 25 kN/mÂ³ of beam b, both selected,
// and the point load Pz = 10 kN, copied with the factor 1.5: the target load case holds
// 1.5 ... 4.5 on a, 37.5 on b and 15 kN at the point; the source keeps its loads.
TEST_F(FrameLoadCopy, BeamLoadsAndPointLoadsCopiedWithTheFactorOntoTheSameBeams) {
    Frame_Beam_Loads* ra = Get_Frame_Beam_Loads(101, a);
    Put(ra, 4, 1, 3, 4);
    Frame_Beam_Loads* rb = Get_Frame_Beam_Loads(101, b);
    rb->self_weight = 1, rb->density = 25;
    Select_Beam_Loads(ra, 0);
    Select_Beam_Loads(rb, 1);
    Selected_Point_Load(101, 10);
    const int stored = Undo_State().stored;
    Copy_Or_Move_Load_Images(101, 102, 0, 1.5);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    const Frame_Beam_Loads* ta = Record_Of(102, a);
    ASSERT_NE(ta, nullptr);
    ASSERT_NE(ta->pictures, nullptr);
    EXPECT_EQ(ta->pictures->kind, 4);
    EXPECT_DOUBLE_EQ(ta->pictures->qa, 1.5);
    EXPECT_DOUBLE_EQ(ta->pictures->qe, 4.5);
    EXPECT_EQ(ta->self_weight, 0) << "only the pictures were selected on a";
    const Frame_Beam_Loads* tb = Record_Of(102, b);
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(tb->self_weight, 1);
    EXPECT_DOUBLE_EQ(tb->density, 37.5);
    EXPECT_EQ(tb->pictures, nullptr);
    const Point_Load* tp = Find_Point_Load(a->end, 102);
    ASSERT_NE(tp, nullptr);
    EXPECT_DOUBLE_EQ(tp->value[2], 15);
    // The source as it was.
    EXPECT_DOUBLE_EQ(ra->pictures->qa, 1);
    EXPECT_DOUBLE_EQ(ra->pictures->qe, 3);
    EXPECT_DOUBLE_EQ(rb->density, 25);
    EXPECT_DOUBLE_EQ(Find_Point_Load(a->end, 101)->value[2], 10);
}

// A move takes the selected loads out of the source; one undo restores both load cases.
TEST_F(FrameLoadCopy, AMoveAndOneUndoRestoreBothLoadCases) {
    Frame_Beam_Loads* ra = Get_Frame_Beam_Loads(101, a);
    Put(ra, 1, 2, 2, 4);
    Put(Get_Frame_Beam_Loads(102, a), 1, 1, 1, 4);
    Select_Beam_Loads(ra, 0);
    Selected_Point_Load(101, 10);
    Copy_Or_Move_Load_Images(101, 102, 1, 1.0);
    EXPECT_EQ(Record_Of(101, a), nullptr) << "a record left with nothing is freed";
    EXPECT_EQ(Find_Point_Load(a->end, 101), nullptr);
    const Frame_Beam_Loads* ta = Record_Of(102, a);
    ASSERT_NE(ta, nullptr);
    ASSERT_EQ(ta->picture_count, 2);
    EXPECT_DOUBLE_EQ(ta->pictures->qa + ta->pictures->next->qa, 1 + 2);
    ASSERT_NE(Find_Point_Load(a->end, 102), nullptr);
    EXPECT_DOUBLE_EQ(Find_Point_Load(a->end, 102)->value[2], 10);

    const int number = a->number;
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1); // the model read anew: a and b are gone
    a = b = nullptr;
    const Model_Line* beam = Find_Line_By_Number(number);
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(Count_Frame_Beam_Loads(), 2);
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        EXPECT_EQ(r->beam, beam) << r->loadcase;
        ASSERT_EQ(r->picture_count, 1) << r->loadcase;
        EXPECT_DOUBLE_EQ(r->pictures->qa, r->loadcase == 101 ? 2 : 1) << r->loadcase;
    }
    ASSERT_EQ(Count_Point_Loads(), 1);
    EXPECT_EQ(First_Point_Load()->loadcase, 101);
}

// In an imperfection the selected records go to the target imperfection on the same beams,
// times the factor: wc 1 mm, w0 4 mm, phi0 0.5 % with the factor 2 give 2, 8 and 1; a moved
// record leaves its imperfection, an unselected one stays.
TEST_F(FrameLoadCopy, ImperfectionsCopiedAndMovedWithTheFactor) {
    Imperfection(1, 1, "Schief");
    Imperfection(2, 1, "Bogen");
    Chooser().display_mode = 2;
    Chooser().load_image_key = 11 | Imperfection_Key_Bit;
    Beam_Imperfection* ra = Imperfection_Of(11, a, 1, 4, 0.5);
    Beam_Imperfection* rb = Imperfection_Of(11, b, 3, 0, 0);
    Set_Imperfection_Selected(ra, 1);
    Copy_Or_Move_Load_Images(11 | Imperfection_Key_Bit, 12 | Imperfection_Key_Bit, 0, 2.0);
    const Beam_Imperfection* ta = Find_Imperfection(12, a);
    ASSERT_NE(ta, nullptr);
    EXPECT_DOUBLE_EQ(ta->wc, 2);
    EXPECT_DOUBLE_EQ(ta->w0, 8);
    EXPECT_DOUBLE_EQ(ta->phi0, 1);
    EXPECT_EQ(Find_Imperfection(12, b), nullptr) << "b was not selected";
    EXPECT_DOUBLE_EQ(ra->w0, 4);

    Set_Imperfection_Selected(rb, 1);
    Set_Imperfection_Selected(ra, 0);
    Copy_Or_Move_Load_Images(11 | Imperfection_Key_Bit, 12 | Imperfection_Key_Bit, 1, 1.0);
    EXPECT_EQ(Find_Imperfection(11, b), nullptr);
    ASSERT_NE(Find_Imperfection(12, b), nullptr);
    EXPECT_DOUBLE_EQ(Find_Imperfection(12, b)->wc, 3);
    EXPECT_EQ(Find_Imperfection(11, a), ra);
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
}

// "ausgewählte Objekte löschen" on the imperfection layer: with nothing selected no step is
// taken; the selected record goes under one undo step, the others and the beams stay; the undo
// step brings it back with its values.
TEST_F(FrameLoadCopy, DeletingTheSelectionTakesTheSelectedImperfections) {
    Imperfection(1, 1, "Schief");
    Chooser().display_mode = 2;
    Chooser().load_image_key = 11 | Imperfection_Key_Bit;
    Beam_Imperfection* ra = Imperfection_Of(11, a, 1, 4, 0.5);
    Beam_Imperfection* rb = Imperfection_Of(11, b, 3, 0, 0);
    const int a_number = a->number, b_number = b->number;
    const int stored = Undo_State().stored;
    Delete_Selected_Objects();
    EXPECT_EQ(Undo_State().stored, stored) << "nothing selected";
    EXPECT_EQ(Count_Imperfections(), 2);
    Set_Imperfection_Selected(ra, 1);
    ASSERT_EQ(Count_Selected_Imperfections(), 1);
    Delete_Selected_Objects();
    ASSERT_EQ(Undo_State().stored, stored + 1);
    const Undo_Ring& ring = Undo_State();
    EXPECT_STREQ(ring.texts[(ring.index + ring.levels - 1) % ring.levels], "ausgew\x84hlte Objekte l\x94schen");
    EXPECT_EQ(Find_Imperfection(11, a), nullptr);
    ASSERT_EQ(Count_Imperfections(), 1);
    EXPECT_EQ(Find_Imperfection(11, b), rb);
    EXPECT_DOUBLE_EQ(rb->wc, 3);
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    EXPECT_EQ(Count_Lines(), 2);
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    ASSERT_EQ(Count_Imperfections(), 2);
    const Beam_Imperfection* back_a = Find_Imperfection(11, Find_Line_By_Ext_Number(a_number));
    ASSERT_NE(back_a, nullptr);
    EXPECT_DOUBLE_EQ(back_a->wc, 1);
    EXPECT_DOUBLE_EQ(back_a->w0, 4);
    EXPECT_DOUBLE_EQ(back_a->phi0, 0.5);
    const Beam_Imperfection* back_b = Find_Imperfection(11, Find_Line_By_Ext_Number(b_number));
    ASSERT_NE(back_b, nullptr);
    EXPECT_DOUBLE_EQ(back_b->wc, 3);
}

// The line-load folder's items are the beam loads' ("... auf Stab %d: "), of state 16, or 17
// while the record is selected.
TEST_F(FrameLoadCopy, TheLineLoadItemsOfTheTreeAreTheBeamLoads) {
    Frame_Beam_Loads* ra = Get_Frame_Beam_Loads(101, a);
    Put(ra, 1, 2, 2, 4);
    Put(ra, 1, 1, 1, 4);
    Frame_Beam_Loads* rb = Get_Frame_Beam_Loads(101, b);
    Put(rb, 1, 5, 5, 3);
    Select_Beam_Loads(rb, 0);
    Build_Model_Tree();
    TreeView* tree = Model_Tree();
    ASSERT_NE(tree, nullptr);
    TreeViewItem* folder = Model_Tree_Folder(Tree_Line_Loads);
    ASSERT_NE(folder, nullptr);
    Add_Line_Load_Tree_Items(Tree_Line_Load, tree, folder);
    ASSERT_NE(ra->picture_item, nullptr);
    ASSERT_NE(rb->picture_item, nullptr);
    const TreeViewData* da = getTreeViewItemData(ra->picture_item);
    const TreeViewData* db = getTreeViewItemData(rb->picture_item);
    EXPECT_EQ(std::string(da->text),
              "... auf Stab " + std::to_string(Get_Line_Ext_Number(a)) + ": 2 Lastbilder");
    EXPECT_EQ(std::string(db->text),
              "... auf Stab " + std::to_string(Get_Line_Ext_Number(b)) + ": 1 Lastbild");
    EXPECT_EQ(da->flags & 0xFF, 16);
    EXPECT_EQ(db->flags & 0xFF, 17);
    EXPECT_EQ(da->kind, Tree_Line_Load);
    Deactivate_Model_Tree();
}
