// The system check type's rules: the viewer items of its layers and the record a verification
// kind takes in a run with and without the collective flag.
#include "nwsystem.h"

#include "nwframe.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemCheck, ViewerItemsOrderTheNineSumsByDirection) {
    Value_Item items[18];
    ASSERT_EQ(System_Viewer_Items(6, items), 9);
    const int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(items[i].kind, 0);
        EXPECT_EQ(items[i].index, order[i]);
    }
    for (int kind : {7, 14, 15}) {
        ASSERT_EQ(System_Viewer_Items(kind, items), 18) << kind;
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(items[i].kind, 2) << kind;      // lower extremes
            EXPECT_EQ(items[9 + i].kind, 3) << kind;  // upper extremes
            EXPECT_EQ(items[i].index, order[i]) << kind;
            EXPECT_EQ(items[9 + i].index, order[i]) << kind;
        }
    }
    for (int kind : {8, 0, 1, 16}) EXPECT_EQ(System_Viewer_Items(kind, items), 0) << kind;
}

TEST(SystemCheck, KindMapTakesTheCollectiveRecordForCollectiveKindsOrWithTheFlag) {
    Set_Frame_Run_Mode(0);
    Kind_Parameter_Record* ordinary = System_Kind_Map(1);
    Kind_Parameter_Record* collective = System_Kind_Map(9);
    EXPECT_NE(ordinary, collective);
    for (int kind : {39, 49, 69, 99, 998}) EXPECT_EQ(System_Kind_Map(kind), collective) << kind;
    for (int kind : {2, 31, 988}) EXPECT_EQ(System_Kind_Map(kind), ordinary) << kind;
    for (int mode : {1, 1025, 2049}) {
        Set_Frame_Run_Mode(mode);
        EXPECT_EQ(System_Kind_Map(1), collective) << mode;
    }
    Set_Frame_Run_Mode(1024); // a first pass without the flag
    EXPECT_EQ(System_Kind_Map(1), ordinary);
    Set_Frame_Run_Mode(0);
}

} // namespace
