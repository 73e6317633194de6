// Value tables: text layouts with row numbers, ids, entry counts and line values, the binary
// form, lookups and remapping, and refused sizes.
#include "talmurix/viewmodel/tlx_valuetable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_library.h"

namespace {

TEST(ValueTable, FlagsSevenWriteCountRowAndIdHeaders) {
    ValueTable t;
    // The three flags together make 7, the literal given to readText below; the text doesn't store
    // its layout, so the reader must be told the same flags.
    ASSERT_TRUE(t.resize(2, 3, 0, VT_ROW_NUMBERS | VT_IDS | VT_ENTRY_COUNTS));
    const float v[6] = {0.5f, 1, 2, 4, 5, 6};
    std::copy(v, v + 6, t.values);
    t.ids[0] = 17;
    t.ids[1] = 18;
    std::ostringstream out;
    t.writeText(out);
    // A row starts with its entry count, its row number counted from 1 and its id: 3 1 17 means
    // three entries in row 1 with id 17.
    EXPECT_EQ(out.str(), "3 1 17\n0.5 1 2\n3 2 18\n4 5 6\n");
    // And it reads back.
    std::istringstream in(out.str());
    ValueTable back;
    ASSERT_TRUE(back.readText(in, 2, 3, 0, 7, 0));
    EXPECT_EQ(back.idAt(1, nullptr), 18);
    EXPECT_EQ(back.valueAt(1, 2, nullptr), 6.0f);
}

TEST(ValueTable, LineValuesComeFromTheRestOfTheLine) {
    // Row number, 15 free numbers, then 3 from the rest of the line; the second line ends
    // after the 15th number with a blank, which gives zeros.
    std::string first = "1\n", second = "2\n";
    for (int k = 1; k <= 15; ++k) {
        first += std::to_string(k) + " ";
        second += std::to_string(100 + k) + " ";
    }
    std::istringstream in(first + "16 17 18\n" + second + "\n");
    ValueTable t;
    // The width of 18 includes the 3 line values: columns 0 to 14 are free numbers, columns 15 to
    // 17 come from what is left of the line.
    ASSERT_TRUE(t.readText(in, 2, 18, 0, VT_ROW_NUMBERS, 3));
    int32_t st = 0;
    EXPECT_EQ(t.valueAt(0, 17, &st), 18.0f);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(t.valueAt(1, 14, nullptr), 115.0f);
    for (int c = 15; c < 18; ++c) EXPECT_EQ(t.valueAt(1, c, nullptr), 0.0f) << c;
    // Row 2 is one past the end. The lookup answers 0 with state 8, while a found value has state
    // 1, so the state tells a missing value from a stored zero.
    EXPECT_EQ(t.valueAt(2, 0, &st), 0.0f);
    EXPECT_EQ(st, 8);
}

TEST(ValueTable, EntryCountsFillWithZerosAndTheZeroTail) {
    std::istringstream in("2 1\n7 8\n");
    ValueTable t;
    ASSERT_TRUE(t.readText(in, 1, 21, 2, VT_ENTRY_COUNTS | VT_ROW_NUMBERS, 0));
    // 21 values plus a tail of 2. The row gives two entries, so columns 2 to 20 are filled up and
    // columns 21 and 22 are the tail.
    EXPECT_EQ(t.width, 23);
    EXPECT_EQ(t.valueAt(0, 1, nullptr), 8.0f);
    for (int c = 2; c < 23; ++c) EXPECT_EQ(t.valueAt(0, c, nullptr), 0.0f) << c;
}

TEST(ValueTable, BrokenTextNamesTheEntryAndFailsTheStream) {
    struct Case {
        const char* text;
        int32_t count, values, tail, flags;
        const char* message;
    };
    // The number after Knoten is the row index from 0, or -1 when no row is named. In the first
    // case row 1 carries number 3 where 2 is due; entry counts -2 and 4 lie outside 0 to 3; the
    // text "1 2" ends before its third value.
    const Case cases[] = {
        {"1 1 2\n3 4 5\n", 2, 2, 0, VT_ROW_NUMBERS, "getValues(..., 2, 2, 0, 0x1): Knoten 1\n"},
        {"-2 1\n", 1, 3, 0, VT_ENTRY_COUNTS, "getValues(..., 1, 3, 0, 0x4): Knoten 0\n"},
        {"4 1\n", 1, 3, 0, VT_ENTRY_COUNTS, "getValues(..., 1, 3, 0, 0x4): Knoten 0\n"},
        {"1 2", 1, 3, 0, 0, "getValues(..., 1, 3, 0, 0x0): Knoten -1\n"},
        // 32-bit count × width would wrap to 8 floats: refused before anything is read.
        {"1 2 3", 1073741826, 4, 0, 0, "getValues(..., 1073741826, 4, 0, 0x0): Knoten -1\n"},
        {"1 2 3", -1, 4, 0, 0, "getValues(..., -1, 4, 0, 0x0): Knoten -1\n"},
    };
    for (const Case& k : cases) {
        std::istringstream in(k.text);
        ValueTable t;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(t.readText(in, k.count, k.values, k.tail, k.flags, 0)) << k.text;
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(said, std::string("Fehler beim Lesen: ") + k.message) << k.text;
        EXPECT_TRUE(in.fail()) << k.text;
    }
}

TEST(ValueTable, BinaryRoundTripAndShortCache) {
    Binary_Ok = true;
    ValueTable t;
    ASSERT_TRUE(t.resize(2, 2, 1, VT_IDS));
    float v[6] = {1, 2, 99, 3, 4, 99};
    std::copy(v, v + 6, t.values);
    t.ids[0] = 5;
    t.ids[1] = 6;
    std::stringbuf c;
    t.writeBinary(c);
    // Four floats and two ids of 4 bytes make 24 bytes; the 99s in the tail column are dropped and
    // come back as 0.
    EXPECT_EQ(c.str().size(), size_t(4 * 4 + 2 * 4));  // no zero tail stored
    ValueTable back;
    ASSERT_TRUE(back.readBinary(c, 2, 2, 1, VT_IDS));
    EXPECT_EQ(back.valueAt(1, 1, nullptr), 4.0f);
    EXPECT_EQ(back.valueAt(1, 2, nullptr), 0.0f);
    EXPECT_EQ(back.idAt(1, nullptr), 6);
    std::stringbuf shortC(c.str().substr(0, 10), std::ios::in);
    EXPECT_FALSE(back.readBinary(shortC, 2, 2, 1, VT_IDS));
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
    std::stringbuf huge;
    EXPECT_FALSE(back.readBinary(huge, 1 << 30, 18, 0, 0));  // cannot be allocated
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
}

TEST(ValueTable, RemapAndRows) {
    ValueTable t;
    ASSERT_TRUE(t.resize(2, 18, 0, 0));
    // Cell (row, column) holds 18 * row + column, so the 19 expected below can only come from row
    // 1, column 1.
    for (int i = 0; i < 36; ++i) t.values[i] = float(i);
    const int32_t src[] = {1, 99}, dst[] = {0, 2};
    const int32_t selection[] = {0, 1};
    // Column 1 is copied to column 0 and column 99 to column 2, in row 1 alone, because the
    // selection entry of row 0 is 0.
    t.remapColumns(src, dst, 2, selection, 2);
    EXPECT_EQ(t.valueAt(0, 0, nullptr), 0.0f);  // not selected
    EXPECT_EQ(t.valueAt(1, 0, nullptr), 19.0f);
    EXPECT_EQ(t.valueAt(1, 1, nullptr), 19.0f);  // the source keeps its value
    EXPECT_EQ(t.valueAt(1, 2, nullptr), 0.0f);   // source column 99 of width 18
    int32_t w = 0;
    EXPECT_EQ(t.rowAt(1, &w), t.values + 18);
    EXPECT_EQ(w, 18);
    EXPECT_EQ(t.rowAt(2, &w), nullptr);
    int32_t st = 0;
    EXPECT_EQ(t.idAt(0, &st), 0);
    EXPECT_EQ(st, 8);
}

} // namespace
