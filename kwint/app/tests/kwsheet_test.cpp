// The frame's sheet helpers: the partial confirmation "Auswahl" beside the pointer and the
// check of the name fields.
#include "kwint/app/kwsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/sheet_marks.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

const Group_Choice_Entry groups[] = {{"Material", 1}, {"Dicken", 2}, {"Bettung", 4},
                                     {"Exzentrizit\x84ten", 8}};
const Group_Choice choice{165, 64, 213, 12,
                          {"Selektiv best\x84tigen:", "Nur die hier ausgew\x84hlten",
                           "Eigenschaften werden \x81" "bernommen"},
                          groups, 4};

class GroupChoice : public SheetTest {};

// Only "Dicken" left ticked: confirm hands mask 2 back; the sheet stands beside the pointer.
TEST_F(GroupChoice, TheTickedGroupsAreTheMask) {
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, 400, 300);
    Get_Mouse_Event();
    Script("sheet Auswahl\nclick \"Material\"\nclick \"Bettung\"\n"
           "click \"Exzentrizit\xC3\xA4ten\"\nclick \"OK\"\n");
    int mask = 0;
    EXPECT_EQ(Select_Groups_At_Pointer(choice, &mask), 1);
    EXPECT_EQ(mask, 2);
    Script("sheet Auswahl\nclick \"OK\"\n");
    EXPECT_EQ(Select_Groups_At_Pointer(choice, &mask), 1);
    EXPECT_EQ(mask, 15);
}

// Each group's box shows its tick only while the group is ticked, by its pixels: all four at
// the start, each taken away by its click, the first brought back by a second one.
TEST_F(GroupChoice, TheBoxesShowTheirTicksOnlyWhileTicked) {
    Sheet_Marks marks;
    Script("sheet Auswahl\n" + Click_Every_Mark(4) +
           "click \"Marke 1\"\nsleep 100\nwait \"Marken\"\nclick \"OK\"\n");
    int mask = 0;
    EXPECT_EQ(Select_Groups_At_Pointer(choice, &mask), 1);
    EXPECT_EQ(mask, 1);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()),
              (std::vector<std::string>{"XXXX", ".XXX", "..XX", "...X", "....", "X..."}));
}

TEST_F(GroupChoice, CancelKeepsTheMask) {
    Script("sheet Auswahl\nclick \"Dicken\"\nclick \"Abbrechen\"\n");
    int mask = 7;
    EXPECT_EQ(Select_Groups_At_Pointer(choice, &mask), 0);
    EXPECT_EQ(mask, 7);
}

TEST(NameField, TheTwoRecordBytesAreRefused) {
    setenv("VEMO_HEADLESS", "1", 1);
    EXPECT_EQ(Name_Field_Refused("Decke \xAE" "1", 21), 1);
    EXPECT_EQ(Name_Field_Refused("Decke 1\xAF", 21), 1);
    EXPECT_EQ(Name_Field_Refused("Decke \x84 1", 21), 0);
    // Only the field's own bytes count.
    EXPECT_EQ(Name_Field_Refused("Decke\xAF", 5), 0);
}

} // namespace
