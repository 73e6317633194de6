// Named selection lists in the plane-frame class: beam loads (the line-load kind), beam special
// loads and imperfections stored from the selection, written by their places in their lists,
// applied to the current load case or imperfection layer only, listed in the lists' sheet and
// carried through the model file onto the records read back.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/frame/kwbeamloadsel.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwline.h"
#include "kwint/modelling/kwsellist.h"

namespace {

constexpr int Layer(int id) {
    return id + 16777216; // the imperfection layer's key: its identifier with bit 24
}

class FrameSelectionLists : public BeamLoadTest {
  protected:
    Display_Settings kept{};
    Model_Line* a = nullptr;
    Model_Line* b = nullptr;
    Frame_Beam_Loads* pictures = nullptr;    // one picture on a
    Frame_Beam_Loads* self_weight = nullptr; // self weight only on b
    Beam_Imperfection* sway = nullptr;       // on a
    Beam_Imperfection* bow = nullptr;        // on b
    void SetUp() override {
        BeamLoadTest::SetUp();
        Free_All_Selection_Lists();
        Set_Selection_List_Click(2, 1);
        kept = Display();
        Loadcase(1);
        Imperfection(1, 1, "Schief");
        Chooser().display_mode = 1;
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().s[Disp_Select_Load_Images] = 1;
        Set_View_Mode(0);
        a = Beam(0, 0, 4, 0);
        b = Beam(4, 0, 8, 0);
        pictures = Get_Frame_Beam_Loads(101, a);
        Add_Load_Picture(pictures, 1)->qa = 2;
        Calc_Load_Segments(pictures, 4);
        self_weight = Get_Frame_Beam_Loads(101, b);
        self_weight->self_weight = 1, self_weight->density = 25;
        sway = Find_Or_Create_Imperfection(Layer(11), a);
        sway->phi0 = 0.5;
        bow = Find_Or_Create_Imperfection(Layer(11), b);
        bow->w0 = 2;
    }
    void TearDown() override {
        Deselect_All();
        Free_All_Selection_Lists();
        Set_Selection_List_Click(2, 1);
        Display() = kept;
        Chooser().display_mode = 0;
        Chooser().load_image_key = 0;
        BeamLoadTest::TearDown();
    }
    std::string Written() {
        return Text_Of([](FILE* f) { Write_SellectionLists(f); });
    }
    // Beam loads and special loads selected in load case 1, the imperfections in their layer.
    void Select_All_Three() {
        Chooser().load_image_key = 101;
        Frame_Beam_Loads* groups[1] = {pictures};
        Frame_Beam_Loads* special[1] = {self_weight};
        ASSERT_EQ(Select_Beam_Load_Members(1, groups, 1), 1);
        ASSERT_EQ(Select_Beam_Special_Load_Members(1, special, 1), 1);
        Chooser().load_image_key = Layer(11);
        Beam_Imperfection* both[2] = {sway, bow};
        Select_Imperfection_Members(1, both, 2);
        ASSERT_EQ(Count_Selected_Imperfections(), 2);
    }
    int Selected() const {
        return Count_Selected_Beam_Load_Groups() * 100 + Count_Selected_Beam_Special_Loads() * 10 +
               Count_Selected_Imperfections();
    }
};

// Places 0 of the beam-load list (the picture record), 1 (the self weight) and 0, 1 of the
// imperfections, counted by hand from the order the records were made in.
const std::string Stored = "\nSELLECTIONLISTS 1\n1 \xAE" "Rahmen\xAF 0 0 0 0 0 1 0 0 1 2 0\n"
                           " 0\n 1\n 0 1\n0\n";

// The list from the selection holds the three kinds; a click selects the members of the
// current layer only ("listenweise": select, then deselect), the other layer's stay as they are.
TEST_F(FrameSelectionLists, TheSelectionStoredAndAppliedByLayer) {
    Select_All_Three();
    Selection_List* list = Store_Selection_As_List("Rahmen");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->counts[5], 1);
    EXPECT_EQ(list->counts[8], 1);
    EXPECT_EQ(list->counts[9], 2);
    EXPECT_EQ(static_cast<Frame_Beam_Loads*>(list->entries[5][0]), pictures);
    EXPECT_EQ(static_cast<Frame_Beam_Loads*>(list->entries[8][0]), self_weight);
    EXPECT_EQ(static_cast<Beam_Imperfection*>(list->entries[9][0]), sway);
    EXPECT_EQ(static_cast<Beam_Imperfection*>(list->entries[9][1]), bow);
    EXPECT_EQ(Written(), Stored);
    Deselect_All();
    ASSERT_EQ(Selected(), 0);
    // The imperfection layer is current: its two records, then none again.
    Apply_Selection_List(list);
    EXPECT_EQ(Selected(), 2);
    EXPECT_NE(sway->selection, nullptr);
    Apply_Selection_List(list);
    EXPECT_EQ(Selected(), 0);
    // Load case 1: the picture group and the special loads.
    Chooser().load_image_key = 101;
    Apply_Selection_List(list);
    EXPECT_EQ(Selected(), 110);
    EXPECT_NE(pictures->group_selection, nullptr);
    EXPECT_NE(self_weight->special_selection, nullptr);
    // "objektweise": each member inverted.
    Set_Selection_List_Click(2, 2);
    Frame_Beam_Loads* special[1] = {self_weight};
    Select_Beam_Special_Load_Members(-1, special, 1);
    Apply_Selection_List(list);
    EXPECT_EQ(Selected(), 10);
    // A record that lost its picture and an imperfection made empty are written -1.
    Deselect_All();
    Remove_Load_Picture(pictures, pictures->pictures);
    bow->w0 = 0;
    EXPECT_EQ(Written(), "\nSELLECTIONLISTS 1\n1 \xAE" "Rahmen\xAF 0 0 0 0 0 1 0 0 1 2 0\n"
                         " -1\n 1\n 0 -1\n0\n");
}

// The sheet "Auswahllisten bearbeiten" lists each kind with its count and layer number.
TEST_F(FrameSelectionLists, TheListsSheetNamesTheMembers) {
    Select_All_Three();
    Store_Selection_As_List("Rahmen");
    Script("sheet Auswahllisten bearbeiten\nwait \"1 Stablasten in Lastfall 1\"\n"
           "wait \"1 Stabsonderlasten in Lastfall 1\"\nwait \"2 Imperfektionen in I-Folie 1\"\n"
           "click \"OK\"\n");
    Edit_Selection_Lists(First_Selection_List());
    EXPECT_EQ(Selection_List_Count(), 1);
}

// Through the model file: the list read back names the records read back, on the same beams
// with the same values, and writes the same section.
TEST_F(FrameSelectionLists, ACycleThroughTheModelFile) {
    Select_All_Three();
    Store_Selection_As_List("Rahmen");
    const int na = a->number, nb = b->number;
    FILE* f = std::fopen("frame.KWD", "wb");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    Clear_Model();
    ASSERT_EQ(Selection_List_Count(), 0);
    ASSERT_EQ(First_Frame_Beam_Loads(), nullptr);
    f = std::fopen("frame.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    ASSERT_EQ(Selection_List_Count(), 1);
    const Selection_List* l = First_Selection_List();
    ASSERT_EQ(l->counts[5], 1);
    ASSERT_EQ(l->counts[8], 1);
    ASSERT_EQ(l->counts[9], 2);
    const auto* groups = static_cast<Frame_Beam_Loads*>(l->entries[5][0]);
    const auto* special = static_cast<Frame_Beam_Loads*>(l->entries[8][0]);
    const auto* first = static_cast<Beam_Imperfection*>(l->entries[9][0]);
    const auto* second = static_cast<Beam_Imperfection*>(l->entries[9][1]);
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(special, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(groups, First_Frame_Beam_Loads());
    ASSERT_NE(groups->beam, nullptr);
    EXPECT_EQ(groups->beam->number, na);
    ASSERT_NE(groups->pictures, nullptr);
    EXPECT_EQ(groups->pictures->qa, 2);
    ASSERT_NE(special->beam, nullptr);
    EXPECT_EQ(special->beam->number, nb);
    EXPECT_EQ(special->self_weight, 1);
    EXPECT_EQ(special->density, 25);
    ASSERT_NE(first->beam, nullptr);
    EXPECT_EQ(first->beam->number, na);
    EXPECT_EQ(first->phi0, 0.5);
    ASSERT_NE(second->beam, nullptr);
    EXPECT_EQ(second->beam->number, nb);
    EXPECT_EQ(second->w0, 2);
    EXPECT_EQ(Written(), Stored);
}

// The rotational shell: its segment loads are members of the line-load kind and kind 9 as in
// the frame, read onto the records at those places and selected in their load case; it has no
// imperfections, so that kind keeps the references it read.
TEST_F(FrameSelectionLists, TheShellsSegmentLoadsAndKeptImperfectionReferences) {
    Application(121);
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Model_Line* wall = Beam(5, 0, 5, 10);
    Frame_Beam_Loads* wind = Get_Frame_Beam_Loads(101, wall);
    Add_Load_Picture(wind, 1)->qa = 0.5;
    Calc_Load_Segments(wind, 10);
    wind->self_weight = 1, wind->density = 25;
    const std::string text = "\nSELLECTIONLISTS 1\n1 \xAE" "Schale\xAF 0 0 0 0 0 1 0 0 1 2 0\n"
                             " 0\n 0\n 4 -1\n0\n";
    ASSERT_EQ(Read_Text(text, [](FILE* f) {
                  Read_SellectionLists(f);
                  return 1;
              }),
              1);
    ASSERT_EQ(Selection_List_Count(), 1);
    Selection_List* l = First_Selection_List();
    EXPECT_EQ(static_cast<Frame_Beam_Loads*>(l->entries[5][0]), wind);
    EXPECT_EQ(static_cast<Frame_Beam_Loads*>(l->entries[8][0]), wind);
    EXPECT_EQ(l->entries[9], nullptr);
    EXPECT_EQ(Written(), text);
    Chooser().load_image_key = 101;
    Apply_Selection_List(l);
    EXPECT_EQ(Selected(), 110);
}

} // namespace
