// Deleting the selection in the plane frame while an imperfection layer is current: the selected
// imperfection goes with one undo step that brings it back, the others stay; with none selected
// no step is taken.
#include <gtest/gtest.h>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/modelling/kwdelete.h"

namespace {

constexpr int Layer(int id) {
    return id + 16777216;
}

class FrameDeletion : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Imperfection(1, 1, "Schief");
        Chooser().display_mode = 2;
        Chooser().load_image_key = Layer(11);
    }
    void TearDown() override {
        Chooser().display_mode = 0;
        Chooser().load_image_key = 0;
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
};

TEST_F(FrameDeletion, TheSelectedImperfectionGoesInOneUndoStep) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 8, 0);
    Beam_Imperfection* sway = Find_Or_Create_Imperfection(Layer(11), a);
    sway->phi0 = 0.5;
    Beam_Imperfection* bow = Find_Or_Create_Imperfection(Layer(11), b);
    bow->w0 = 2;
    Delete_Selected_Objects();
    EXPECT_EQ(Undo_State().stored, 0) << "nothing selected";
    EXPECT_EQ(Count_Imperfections(), 2);
    Set_Imperfection_Selected(sway, 1);
    ASSERT_EQ(Count_Selected_Imperfections(), 1);
    Delete_Selected_Objects();
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    ASSERT_EQ(Count_Imperfections(), 1);
    EXPECT_EQ(First_Imperfection(), bow);
    EXPECT_EQ(Count_Lines(), 2);
    ASSERT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "ausgew\x84hlte Objekte l\x94schen");
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    ASSERT_EQ(Count_Imperfections(), 2);
    EXPECT_EQ(First_Imperfection()->phi0, 0.5);
    EXPECT_EQ(First_Imperfection()->next->w0, 2);
}

} // namespace
