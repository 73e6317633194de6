#include "tlx_tableprint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tlx_capture.h"
#include "tlx_records.h"
#include "tlx_vgridprops.h"

namespace {

using Capture = Memory_Stream;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string Value(const VertexGridProps& props, float v) {
    char buffer[64];
    return std::string("\xAE") + Format_Value_Number(props, v, buffer, 1) + "\xAF";
}

} // namespace

TEST(ValueTables, LayoutWithPointerFromTheTextHeight) {
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.characters = 2;
    format.textHeight = 10;  // h = 9, t = 4.5, w = t (1.62 x 2 + 2) = 23.58, g = 12.375
    const float values[2] = {1.5f, -2.5f};
    Capture c;
    Write_Value_Table(c.out, &props, format, 0, 0, values, 1, 2, nullptr, true);
    EXPECT_EQ(c.text(), "30\n44 100\n4 1\n21 1\n23 0 0\n12 9\n14 0 0\n"
                        "20 -1\n18 3 0 0 6 6 3 6\n"       // s = 2t/3 = 3
                        "20 0\n24 3 22.875 50.16 6\n"     // corner (x + s, y + 2Ds)
                        "30\n44 100\n4 1\n36 2 2 6 0\n1 26.58 7.5 26.58 21.375\n31\n"
                        "10 45.66 8.25 45.66 20.625 212 " + Value(props, -2.5f) + "\n"
                        "10 22.08 8.25 22.08 20.625 212 " + Value(props, 1.5f) + "\n31\n");
}

TEST(ValueTables, LimitsPairsAndDirection) {
    VertexGridProps props("Zahlen", 0, 1, 8);
    ValueTableFormat format;
    format.limit[0] = 2, format.limit[1] = 5;
    const float values[6] = {1, 4, -2, 5, 0.5f, -1};
    {
        Capture c;  // every value at or below its row limit: nothing at all
        Write_Value_Table(c.out, &props, format, 0, 0, values, 2, 3, nullptr, true);
        EXPECT_EQ(c.text(), "");
    }
    {
        Capture c;  // an unavailable value does not count
        const int32_t statuses[6] = {1, 1, 1, 1, 1, 0};
        const float big[6] = {1, 4, -2, 5, 0.5f, -9};
        Write_Value_Table(c.out, &props, format, 0, 0, big, 2, 3, statuses, true);
        EXPECT_EQ(c.text(), "");
        Write_Value_Table(c.out, &props, format, 0, 0, big, 2, 3, nullptr, true);
        EXPECT_NE(c.text(), "");
    }
    {
        // Pair flag, mode 1: 2 rows x 3 columns become 1 row of 6.
        props.flags = Grid_Pairs;
        format.limit[0] = 0;
        Capture c;
        Write_Value_Table(c.out, &props, format, 0, 0, values, 2, 3, nullptr, true);
        std::string t = c.text();
        EXPECT_EQ(Count(t, "\n10 "), 6);
        EXPECT_EQ(Count(t, "36 2 2 6 0"), 5);
        // Second block on the right: the last cell written first is values[5].
        EXPECT_NE(t.find("212 " + Value(props, -1) + "\n"), std::string::npos);
    }
    {
        // A view whose y axis points down: the pointer and the rows grow downwards.
        props.flags = 0;
        format.textHeight = 10;
        format.characters = 2;
        Capture c;
        Write_Value_Table(c.out, &props, format, 0, 0, values, 1, 1, nullptr, false);
        EXPECT_NE(c.text().find("18 3 0 0 6 -6 3 -6\n"), std::string::npos);
    }
    {
        // Mode 3 shows the larger of each pair, centred on the point.
        props.flags = Grid_Pairs;
        format.pairMode = 3;
        Capture c;
        const float pair[4] = {1, -7, 3, 2};  // first block 1, -7; second 3, 2
        Write_Value_Table(c.out, &props, format, 0, 0, pair, 2, 2, nullptr, true);
        std::string t = c.text();
        EXPECT_EQ(t.find("20 -1"), std::string::npos);
        EXPECT_NE(t.find(Value(props, 3)), std::string::npos);
        EXPECT_NE(t.find(Value(props, -7)), std::string::npos);
        EXPECT_EQ(t.find(Value(props, 1)), std::string::npos);
    }
}
