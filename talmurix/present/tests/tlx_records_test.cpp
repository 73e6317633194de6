#include "talmurix/present/tlx_records.h"

#include <gtest/gtest.h>

#include "talmurix/present/tests/tlx_capture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using Capture = Memory_Stream;

TEST(GraphicRecords, EqualLinesShareTheirPenAndBlocksStartAfresh) {
    Capture c;
    Reset_Record_State();
    Write_Line_Record(c.out, 0, 0, 1, 2, 100, 1, -1);
    Write_Line_Record(c.out, 1, 2, 3.5, 4, 100, 1, -1);
    Reset_Record_State();  // the next block
    Write_Line_Record(c.out, 0, 0, 1, 1, 100, 1, -1);
    EXPECT_EQ(c.text(),
              "44 100\n4 1\n1 0 0 1 2\n1 1 2 3.5 4\n"
              "44 100\n4 1\n1 0 0 1 1\n");
}

TEST(GraphicRecords, HaloLines) {
    struct Case {
        int width, cachedWidth;
        const char* records;
    };
    const Case cases[] = {
        {6, -1, "61\n4 4\n62 255\n59\n44 80\n4 6\n60\n1 0 0 10 0\n"},
        // width 3: the reduced width is the width itself, so nothing after "59"
        {3, -1, "61\n4 3\n62 255\n59\n44 80\n60\n1 0 0 10 0\n"},
        {3, 3, "61\n62 255\n59\n44 80\n60\n1 0 0 10 0\n"},
        {9, 4, "61\n4 6\n62 255\n59\n44 80\n4 9\n60\n1 0 0 10 0\n"},
    };
    for (const Case& k : cases) {
        Capture c;
        Reset_Record_State();
        Record_Cache.penWidth = k.cachedWidth;
        Write_Line_Record(c.out, 0, 0, 10, 0, 80, k.width, 255);
        EXPECT_EQ(c.text(), k.records) << k.width;
    }
}

TEST(GraphicRecords, FillColourForcesTheNextPattern) {
    Capture c;
    Reset_Record_State();
    Write_Fill_Pattern(c.out, 2);
    Write_Fill_Pattern(c.out, 2);
    Write_Fill_Colour(c.out, 7);
    Write_Fill_Pattern(c.out, 2);
    EXPECT_EQ(c.text(), "20 2\n62 7\n20 2\n");
}

TEST(GraphicRecords, LabelsWriteWidthOneAndDropTheBracketBytes) {
    Capture c;
    Reset_Record_State();
    Record_Cache.penWidth = 3;
    Record_Cache.penColour = 100;
    Write_Label_Text(c.out, 1.5, -2, "Kno\xAEten\xAF 1", 4, 0, 100, 210);
    Write_Label_Number(c.out, 0, 0, 17, 4, 0, 100, 225);
    EXPECT_EQ(c.text(),
              "4 1\n20 0\n7 4\n21 1\n23 1 15\n9 1.5 -2 1.5 -2 210 \xAEKnoten 1\xAF\n21 0\n"
              "21 1\n23 1 15\n9 0 0 0 0 225 \xAE" "17\xAF\n21 0\n");
}

TEST(GraphicRecords, SymbolsDashesPolygonsAndTheClipWindow) {
    Capture c;
    Print_State.symbolUnit = 0.5;
    Write_Symbol_Record(c.out, 1, 2, "P-Fest", 3, 90);
    Write_Dashed_Line(c.out, 0, 0, 0, 5);
    const double tri[6] = {0, 0, 1, 0, 0, 1.25};
    Write_Polygon(c.out, 3, tri);
    EXPECT_EQ(c.text(),
              "35 1 2 1.5 90 P-Fest\n30\n44 100\n4 1\n36 2 2 6 0\n1 0 0 0 5\n31\n"
              "18 3 0 0 1 0 0 1.25\n");

    Print_State.window[0] = 10, Print_State.window[1] = 10;
    Print_State.window[2] = 20, Print_State.window[3] = 20;
    const double left[6] = {0, 0, 9, 15, 5, 30}, touching[6] = {0, 0, 10, 15, 5, 30};
    Print_State.clip = false;
    EXPECT_FALSE(Print_Clipped(left, 3));
    Print_State.clip = true;
    EXPECT_TRUE(Print_Clipped(left, 3));
    EXPECT_FALSE(Print_Clipped(touching, 3));
    Print_State = PrintState{};
}
