// The frame's sheet helpers: the partial confirmation "Auswahl" beside the pointer and the
// check of the name fields.
#include "kwint/app/kwsheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

namespace {

// A typed value within its field's range stays without a word; one outside becomes the nearer
// bound and the box names the field, the range with its unit and both values.
TEST(ValueInRange, OutsideTheRangeTheBoundIsTakenWithAWord) {
    const std::string log = testing::TempDir() + "value_in_range.log";
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);
    const int before = plat::Message_Count();
    EXPECT_DOUBLE_EQ(Value_In_Range("Fangabstand", 0.5, 0.05, 3.0, "cm"), 0.5);
    EXPECT_DOUBLE_EQ(Value_In_Range("Fangabstand", 0.05, 0.05, 3.0, "cm"), 0.05);
    EXPECT_EQ(plat::Message_Count(), before);
    EXPECT_DOUBLE_EQ(Value_In_Range("Fangabstand", 4.25, 0.05, 3.0, "cm"), 3.0);
    EXPECT_DOUBLE_EQ(Value_In_Range("Faktor f\x81r Netzdichte", -1, 0.05, 3.0, ""), 0.05);
    EXPECT_EQ(plat::Message_Count(), before + 2);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[Meldung: Hinweis 1424] Das Feld \"Fangabstand\" nimmt Werte von 0,05 bis 3 cm: | der "
                        "eingegebene Wert 4,25 wird zu 3 cm. -> OK"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Das Feld \"Faktor f\xC3\xBCr Netzdichte\" nimmt Werte von 0,05 bis 3: | der eingegebene Wert -1 "
                        "wird zu 0,05."),
              std::string::npos)
        << text;
    unsetenv("VEMO_LOG");
}

// A value the user did not change is held within the range without a word (one from a file
// beyond it); a change beyond it is said; the value seen follows what the field holds.
TEST(ValueInRange, OnlyAChangedValueIsSaid) {
    const int before = plat::Message_Count();
    double seen = 250;
    EXPECT_DOUBLE_EQ(Held_In_Range("Gitterlinienabstand horizontal", 250, &seen, 5, 200, "cm"), 200);
    EXPECT_DOUBLE_EQ(seen, 200);
    EXPECT_EQ(plat::Message_Count(), before);
    EXPECT_DOUBLE_EQ(Held_In_Range("Gitterlinienabstand horizontal", 2, &seen, 5, 200, "cm"), 5);
    EXPECT_DOUBLE_EQ(seen, 5);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    EXPECT_DOUBLE_EQ(Held_In_Range("Gitterlinienabstand horizontal", 40, &seen, 5, 200, "cm"), 40);
    EXPECT_DOUBLE_EQ(seen, 40);
    EXPECT_EQ(plat::Message_Count(), before + 1);
}

} // namespace
