/*
 * Checks how a page layout is packed into a 576-byte record and rebuilt from it. getFormat writes
 * the flags, the line counts of the three head and three legend rows and then the strings one
 * after another; setFormat reads them back into new user blocks. Without optional words the counts
 * start at byte 52 and the strings at 76, which leaves 500 bytes for text. The later tests move,
 * overfill and damage that string area.
 */
#include "tlx_printlayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tlx_record.h"

namespace {

// Each row is sized before its cells are filled; an empty inner list makes a row without cells.
TableFormat* Block(std::initializer_list<std::initializer_list<const char*>> rows) {
    TableFormat* b = new TableFormat;
    int r = 0;
    for (auto row : rows) {
        Table_Resize_Row(b, r, int(row.size()));
        int c = 0;
        for (const char* t : row) Table_Set_Cell_Text(b, r, c++, t);
        ++r;
    }
    return b;
}

std::string Cell(const TableFormat* b, int r, int c) {
    return c < int(b->rows[r].size()) ? b->rows[r][size_t(c)].text : "<none>";
}

TEST(PrintLayout, PageFormatRoundTrip) {
    PrintLayout a(0x20000);
    // The constructor adds bit 0x1 to the flags it is given.
    EXPECT_EQ(a.flags, 0x20001u);
    a.flags |= Layout_Fixed_Page | Layout_User_Head;
    a.areaMode = 0x2100;
    a.margins[2] = 1.5f;
    a.storedArea = {1, 2, 3, 4, 0};
    // Of the two cells in row 0 only the one starting with a blank reaches the record, hence the
    // count of 1 at byte 52.
    a.userHeadBlock = Block({{" Titel", "kein Druck"}, {}, {" Zeile 1", " Zeile 2"}});
    a.userLegendBlock = Block({{}, {" Legende"}, {}});
    unsigned char r[576];
    // The fill pattern makes bytes that getFormat leaves alone recognisable, such as byte 49.
    std::memset(r, 0xCD, sizeof r);
    ASSERT_EQ(a.getFormat(r), 1);
    EXPECT_EQ(Rec_Get_U32(r), 0x402u);  // without 0x20001
    EXPECT_EQ(Rec_Get_U32(r + 52), 1u);
    EXPECT_EQ(Rec_Get_U32(r + 56), 0u);
    EXPECT_EQ(Rec_Get_U32(r + 60), 2u);
    // The legend counts follow the head's at 64, 68 and 72; this is its middle row.
    EXPECT_EQ(Rec_Get_U32(r + 68), 1u);
    EXPECT_EQ(r[49], 0xCD);  // not written
    EXPECT_STREQ(reinterpret_cast<char*>(r + 76), " Titel");

    PrintLayout b(0);
    b.flags |= Layout_Colour;  // the receiver's own colour and construction bits stay
    // Puts both bits into the record on purpose. As b has them already, only c below shows that
    // they are not taken over.
    Rec_Put_U32(r, Rec_Get_U32(r) | 0x20001);
    ASSERT_EQ(b.setFormat(r), 1);
    EXPECT_EQ(b.flags, 0x402u | 0x20001u);
    EXPECT_EQ(b.areaMode, 0x2100);
    EXPECT_EQ(b.margins[2], 1.5f);
    EXPECT_EQ(b.storedArea.ymax, 4);
    ASSERT_NE(b.userHeadBlock, nullptr);
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " Titel");
    EXPECT_EQ(b.userHeadBlock->rows[0].size(), 1u);
    EXPECT_EQ(Cell(b.userHeadBlock, 2, 1), " Zeile 2");
    EXPECT_EQ(Cell(b.userLegendBlock, 1, 0), " Legende");
    EXPECT_EQ(b.getFormat(nullptr), 0);
    EXPECT_EQ(b.setFormat(nullptr), 0);
    PrintLayout c(0);
    c.flags &= ~uint32_t(Layout_Constructed);
    ASSERT_EQ(c.setFormat(r), 1);
    EXPECT_EQ(c.flags, 0x402u);  // a receiver without them does not take them from the record
}

TEST(PrintLayout, OptionalWordsMoveTheStrings) {
    // A fixed scale inserts one 4-byte word before the strings and fixed sizes insert two: 76 + 4
    // = 80, 76 + 8 = 84, with both 76 + 12 = 88.
    struct Case {
        uint32_t flags;
        int offset;
    } cases[] = {{0, 76}, {Layout_Fixed_Scale, 80}, {Layout_Fixed_Sizes, 84},
                 {Layout_Fixed_Scale | Layout_Fixed_Sizes, 88}};
    for (const Case& k : cases) {
        PrintLayout a(k.flags);
        a.fixedScale = 100;
        a.fixedTextSize = 3;
        a.fixedSymbolSize = 5;
        a.userHeadBlock = Block({{" A"}});
        unsigned char r[576] = {};
        a.getFormat(r);
        EXPECT_STREQ(reinterpret_cast<char*>(r + k.offset), " A") << k.offset;
        PrintLayout b(0);
        b.setFormat(r);
        // Without its flag a value is not carried over: the reader ends with 50 and 4 although the
        // writer held 100 and 5.
        EXPECT_EQ(b.fixedScale, k.flags & Layout_Fixed_Scale ? 100 : 50);
        EXPECT_EQ(b.fixedSymbolSize, k.flags & Layout_Fixed_Sizes ? 5 : 4);
        EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " A");
    }
}

TEST(PrintLayout, LinesBlanksAndEmptyBlocks) {
    PrintLayout a(0);
    a.userHeadBlock = Block({{" eins\nzwei\ndrei", " vier"}});  // 3 + 1 lines
    unsigned char r[576] = {};
    a.getFormat(r);
    EXPECT_EQ(Rec_Get_U32(r + 52), 4u);
    PrintLayout b(0);
    b.setFormat(r);
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " eins\nzwei\ndrei");
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 1), " vier");
    // The count of 4 is in lines, but only two strings follow; the reader still makes four cells
    // and the last two hold a single blank.
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 2), " ");
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 3), " ");
    // Both user blocks exist after setFormat, even with all counts 0.
    PrintLayout e(0);
    unsigned char z[576] = {};
    e.setFormat(z);
    ASSERT_NE(e.userHeadBlock, nullptr);
    ASSERT_NE(e.userLegendBlock, nullptr);
    EXPECT_TRUE(e.userLegendBlock->rows[2].empty());
}

TEST(PrintLayout, CutStringsAndBadCounts) {
    // 600 characters do not fit the 500 bytes: cut, its zero byte the last of the record.
    PrintLayout a(0);
    std::string longText = " " + std::string(599, 'x');
    a.userHeadBlock = Block({{longText.c_str(), " danach"}});
    a.userLegendBlock = Block({{" Legende"}});
    unsigned char r[576];
    std::memset(r, 0xAB, sizeof r);
    a.getFormat(r);
    EXPECT_EQ(r[575], 0);
    EXPECT_EQ(Rec_Get_U32(r + 52), 1u);
    EXPECT_EQ(Rec_Get_U32(r + 64), 0u);
    PrintLayout b(0);
    b.setFormat(r);
    // 499 characters and the zero byte fill the 500 bytes from 76 to 575. Nothing is left for "
    // danach" or the legend, whose count is therefore 0.
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), longText.substr(0, 499));
    EXPECT_TRUE(b.userLegendBlock->rows[0].empty());
    // A record whose last string has no zero byte within the area: that string is not read,
    // nothing beyond the 576 bytes is looked at.
    unsigned char* heap = new unsigned char[576];
    std::memcpy(heap, r, 576);
    // Overwrites the only terminator of the long string. The count still creates its cell, but the
    // text stays empty.
    heap[575] = 'y';
    PrintLayout c(0);
    c.setFormat(heap);
    EXPECT_EQ(c.userHeadBlock->rows[0].size(), 1u);
    EXPECT_EQ(Cell(c.userHeadBlock, 0, 0), "");
    // Counts far beyond what the area can hold are cut to 500 cells.
    Rec_Put_U32(heap + 52, 0x7FFFFFFF);
    Rec_Put_U32(heap + 56, 0xFFFFFFFF);  // negative: no cells
    c.setFormat(heap);
    // Each string needs at least its zero byte, so 500 bytes hold at most 500. The second
    // setFormat on c also replaces the single cell read before.
    EXPECT_EQ(c.userHeadBlock->rows[0].size(), 500u);
    EXPECT_EQ(c.userHeadBlock->rows[1].size(), 0u);
    delete[] heap;
}

}  // namespace
