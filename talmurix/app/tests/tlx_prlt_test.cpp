// The print selection file: the header and element keys byte for byte, text blocks, short
// header bodies, deleting without reusing numbers, long keys, broken elements, unresolved
// references, an unreadable file kept aside, and the frame readers of the records.
#include "talmurix/app/tlx_prlt.h"

#include <gtest/gtest.h>

#include <cstring>

#include "talmurix/app/tests/tlx_prlt_fixture.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/viewmodel/tlx_sellist.h"

namespace {

// Drives the print list through its own functions and compares what is left on disk with bytes put
// together by hand. Where stored keys are checked, Close_Print_List comes first and the fixture
// then opens the file separately. States the list functions would not produce themselves, such as
// broken frames, are written with Write_Selection_File before the first open. Questions are
// answered in advance by queued answers, and messages are looked up in the log. The last test
// works on a key file directly.
const std::string First = Print_List_First_Heading;

TEST_F(PrintListTest, AHeadingInAComponentWithoutSelectionMakesTheFileWithItsFirstHeading) {
    ASSERT_FALSE(std::filesystem::exists(Prlt()));
    // With no file yet, this one call stores two elements: the first heading with number 1 and
    // text value 1, then the requested heading with number 2 and text value 0. Hence the header
    // words 1, 2, 2: version, last number, count.
    ASSERT_EQ(Print_List_Add_Heading("Kapitel", "Kapitel 2", 0), 1);
    EXPECT_TRUE(Print_List_Changed());
    Close_Print_List();
    EXPECT_EQ(Key_Data(Print_List_Header_Type, Print_List_Header_Key),
              Frame(Le32(1) + Le32(2) + Le32(2)));
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002"}));
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000001 00000001"),
              Frame(Record(1, Print_Kind_Heading, First, 0, 104)) + Frame(Text_Body(1, First)));
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000002 00000002"),
              Frame(Record(2, Print_Kind_Heading, "Kapitel", 0, 104)) +
                  Frame(Text_Body(0, "Kapitel 2")));
}

TEST_F(PrintListTest, TextBlockOfAbc) {
    BlockBuffer b;
    // Length 0 makes the writer measure the text itself: 3 for abc, so 4 + 4 + 3 + 1 = 12 bytes
    // with the closing zero.
    TextBlock t{1, 0, const_cast<char*>("abc")};
    ASSERT_EQ(Text_Block_Put(&b, &t), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data), b.size), Text_Body(1, "abc"));
    EXPECT_EQ(b.size, 12u);
    TextBlock back;
    ASSERT_EQ(Text_Block_Get(&back, &b), 1);
    EXPECT_EQ(back.value, 1);
    EXPECT_EQ(back.length, 3);
    EXPECT_STREQ(back.text, "abc");
    // A block put again from its own text, with a longer length: zero-padded.
    back.length = 5;
    // A nonzero length is taken as it stands: 5 text bytes and the closing zero, so abc is
    // followed by three zeros.
    ASSERT_EQ(Text_Block_Put(&b, &back), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data), b.size),
              Le32(1) + Le32(5) + std::string("abc\0\0\0", 6));
    // A block that holds no more than its two words has no text.
    b.size = 8;
    EXPECT_EQ(Text_Block_Get(&back, &b), 0);
    Block_Buffer_Free(&b);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.capacity, 0u);
}

TEST_F(PrintListTest, HeaderBodiesOfEachLength) {
    struct Case {
        std::string body;
        bool opens;
        PrintListHeader header;
    };
    // Bodies of 8, 12, 0 and 16 bytes. A missing count reads as 0 and an empty body as version 1,
    // but a fourth word makes the opening fail instead of being ignored.
    const Case cases[] = {
        {Le32(1) + Le32(7), true, {1, 7, 0}},
        {Le32(1) + Le32(7) + Le32(3), true, {1, 7, 3}},
        {"", true, {1, 0, 0}},
        {Le32(1) + Le32(7) + Le32(3) + Le32(0), false, {}},
    };
    for (const Case& c : cases) {
        // The previous case's list is closed before its file is removed and replaced, so that the
        // open below reads the new header.
        Close_Print_List();
        Write_Selection_File(Prlt(), c.body, {});
        ASSERT_EQ(Open_Print_List(1, 0) >= 0, c.opens) << c.body.size();
        if (!c.opens) continue;
        const PrintListHeader& h = Print_List_Header_Record();
        EXPECT_EQ(h.version, c.header.version);
        EXPECT_EQ(h.lastNumber, c.header.lastNumber);
        EXPECT_EQ(h.count, c.header.count) << c.body.size();
    }
}

TEST_F(PrintListTest, DeletingLowersTheCountAndNoNumberComesBack) {
    ASSERT_EQ(Print_List_Add_Heading("A", "A", 0), 1);  // 1 first heading, 2 A
    PrintListElement e;
    QRNKeyData c;
    ASSERT_EQ(Read_First_Print_List_Element(&c, &e), 1);
    ASSERT_EQ(Read_Next_Print_List_Element(&c, &e), 1);
    EXPECT_STREQ(e.name, "A");
    e.flags |= Print_Flag_Delete;
    // Adding the heading has already set the flag; clearing it shows that the deletion sets it by
    // itself.
    Set_Print_List_Changed(false);
    ASSERT_EQ(Write_Print_List_Element(&e, e.position), 1);
    EXPECT_TRUE(Print_List_Changed());
    // The two header values part here: count falls from 2 to 1 while lastNumber stays 2, so the
    // next new element gets 3 and not the freed 2.
    EXPECT_EQ(Print_List_Header_Record().count, 1);
    EXPECT_EQ(Print_List_Header_Record().lastNumber, 2);
    // A new element goes behind the last one with a number never handed out before.
    PrintListElement fresh;
    // The New flag asks for a number and is not stored: the record compared at the end has flags
    // 0.
    fresh.flags = Print_Flag_New;
    fresh.kind = Print_Kind_Text;
    std::strcpy(fresh.name, "Text");
    TextBlock t{0, 0, const_cast<char*>("Bemerkung")};
    Text_Block_Put(&fresh.extra, &t);
    ASSERT_EQ(Write_Print_List_Element(&fresh, 2), 1);
    EXPECT_EQ(fresh.number, 3u);
    Free_Element_Block(&fresh);
    Free_Element_Block(&e);
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000003"}));
    EXPECT_EQ(Key_Data(Print_List_Header_Type, Print_List_Header_Key),
              Frame(Le32(1) + Le32(3) + Le32(2)));
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000002 00000003"),
              Frame(Record(3, Print_Kind_Text, "Text", 0, 104)) + Frame(Text_Body(0, "Bemerkung")));
}

TEST_F(PrintListTest, KeyNames) {
    char key[64];
    Format_Print_List_Key(key, sizeof key, 12, 345);
    EXPECT_STREQ(key, "00000012 00000345");
    // Eight digits are a minimum width: a nine-digit position is kept whole, and the parser still
    // splits the key at the blank.
    Format_Print_List_Key(key, sizeof key, 123456789, 1);
    EXPECT_STREQ(key, "123456789 00000001");
    unsigned long p = 0, n = 0;
    EXPECT_TRUE(Parse_Print_List_Key(key, &p, &n));
    EXPECT_EQ(p, 123456789ul);
    EXPECT_EQ(n, 1ul);
    EXPECT_FALSE(Parse_Print_List_Key("00000012", &p, &n));
    EXPECT_FALSE(Parse_Print_List_Key("x 1", &p, &n));
}

TEST_F(PrintListTest, ChangingMovesTheKeyAndKeepsTheNumber) {
    ASSERT_EQ(Print_List_Add_Heading("A", "A", 0), 1);
    PrintListElement e;
    QRNKeyData c;
    ASSERT_EQ(Read_First_Print_List_Element(&c, &e), 1);
    ASSERT_EQ(Read_Next_Print_List_Element(&c, &e), 1);
    e.flags = Print_Flag_Not_Printed;
    std::strcpy(e.name, "B");
    TextBlock t{1, 0, const_cast<char*>("Neuer Text der Ueberschrift")};
    Text_Block_Put(&e.extra, &t);
    // The position passed here replaces the one in the key: 00000002 00000002 gives way to
    // 00000005 00000002, and the gap at 3 and 4 stays. Unlike the New flag, Not_Printed is stored.
    ASSERT_EQ(Write_Print_List_Element(&e, 5), 1);
    Free_Element_Block(&e);
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000005 00000002"}));
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000005 00000002"),
              Frame(Record(2, Print_Kind_Heading, "B", Print_Flag_Not_Printed, 104)) +
                  Frame(Text_Body(1, "Neuer Text der Ueberschrift")));
}

TEST_F(PrintListTest, ABrokenElementIsTakenOutAndAnUnresolvedReferenceIsKept) {
    // Element 2: its record names number 9; element 3: a view whose layer path does not
    // resolve (no path reader knows it); element 4: a view whose reference frame is cut short.
    const std::string path = Frame(Le32(1) + Le32(4) + Le32(672));
    // The framed record takes 104 bytes, so resultCase 104 leads to the path frame behind it,
    // while extra 0 means there is no text block.
    const std::string view = Frame(Record(3, Print_Kind_Graphic, "Ansicht", 0, 0, 104)) + path;
    std::string cut = Frame(Record(4, Print_Kind_Table, "Tabelle", 0, 0, 104)) + path;
    cut.resize(cut.size() - 3);
    Write_Selection_File(Prlt(), Le32(1) + Le32(4) + Le32(4),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "H")},
                          {Print_List_Element_Type, "00000002 00000002", Heading_Data(9, "X")},
                          {Print_List_Element_Type, "00000003 00000003", view},
                          {Print_List_Element_Type, "00000004 00000004", cut}});
    PrintListElement e;
    QRNKeyData c;
    ASSERT_EQ(Read_First_Print_List_Element(&c, &e), 1);
    EXPECT_STREQ(e.name, "H");
    // One call passes over element 2, whose record says 9 where its key says 2, and returns
    // element 3.
    ASSERT_EQ(Read_Next_Print_List_Element(&c, &e), 1);
    EXPECT_EQ(e.number, 3u);
    EXPECT_EQ(e.kind, Print_Kind_Graphic);
    EXPECT_EQ(e.resultCase.status & Print_Path_Resolved, 0);
    // The last one is broken and none follows: no element.
    EXPECT_EQ(Read_Next_Print_List_Element(&c, &e), 0);
    Free_Element_Block(&e);
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000003 00000003"}));
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000003 00000003"), view);
}

TEST_F(PrintListTest, AnUnreadableFileIsKeptBeforeANewOneIsMade) {
    Write_Whole_File(Prlt(), "kein Schluesseldateiformat");
    // Opening only: the file counts as absent and stays as it is.
    EXPECT_LT(Open_Print_List(1, 1), 0);
    EXPECT_EQ(Read_Whole_File(Prlt()), "kein Schluesseldateiformat");
    // A creating call keeps it under another name and tells the user first.
    ASSERT_EQ(Print_List_Add_Heading("A", "A", 0), 1);
    EXPECT_EQ(Read_Whole_File(dir / "QUADPRLT.BAD"), "kein Schluesseldateiformat");
    EXPECT_NE(Log().find("PRLT.BAD"), std::string::npos) << Log();
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002"}));

    // A keyed file whose header frame is broken is kept the same way.
    Write_Selection_File(Prlt(), Le32(1) + Le32(7) + Le32(3),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "H")}});
    std::string bytes = Read_Whole_File(Prlt());
    const size_t at = bytes.find("TLRP");
    bytes[at] = 'X';
    Write_Whole_File(Prlt(), bytes);
    // With 0 as its first argument the call makes a new file, where 1 above left the file alone.
    // The copy kept in the first half is replaced: QUADPRLT.BAD now holds the keyed file.
    ASSERT_EQ(Open_Print_List(0, 1) >= 0, true);
    EXPECT_EQ(Read_Whole_File(dir / "QUADPRLT.BAD"), bytes);
}

TEST_F(PrintListTest, WithoutSelectionLoadingAndDeletingSayThereAreNoViews) {
    Load_Print_View();
    Ask_Delete_Print_List();
    const std::string log = Log();
    size_t first = log.find("Es existieren keine Druckansichten.");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching from first + 1 demands a second copy of the message, so both calls must have shown
    // it.
    EXPECT_NE(log.find("Es existieren keine Druckansichten.", first + 1), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(Prlt()));
}

TEST_F(PrintListTest, DeletingTheSelectionOnYes) {
    ASSERT_EQ(Print_List_Add_Heading("A", "A", 0), 1);
    Write_Whole_File(dir / "QUAD_TLX.OLI", "x");
    plat::Message_Push_Answer(0);
    Ask_Delete_Print_List();
    EXPECT_TRUE(std::filesystem::exists(Prlt()));
    plat::Message_Push_Answer(1);
    Ask_Delete_Print_List();
    EXPECT_FALSE(std::filesystem::exists(Prlt()));
    EXPECT_FALSE(std::filesystem::exists(dir / "QUAD_TLX.OLI"));
}

TEST_F(PrintListTest, TheViewListHoldsOnlyViews) {
    const std::string path = Frame(Le32(0));
    Write_Selection_File(
        Prlt(), Le32(1) + Le32(3) + Le32(3),
        {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "H")},
         {Print_List_Element_Type, "00000002 00000002", Frame(Record(2, Print_Kind_Table, "Tab"))},
         {Print_List_Element_Type, "00000003 00000003", Frame(Record(3, Print_Kind_Line, "Lin"))}});
    ViewSelectionList* list = Get_Print_View_List();
    ASSERT_NE(list, nullptr);
    // Three elements are stored, but the heading gives no row: the table is row 0 and the line row
    // 1. The id 2 of row 1 is not its element number, which is 3.
    ASSERT_EQ(list->count, 2);
    EXPECT_STREQ(list->rows.block[0]->text, "00000002 00000002");
    EXPECT_STREQ(list->rows.block[0]->text2, "Tab");
    EXPECT_EQ(list->rows.block[1]->id, 2);
    EXPECT_EQ(Get_Print_View_List(), list);  // cached until a change
}

TEST(PrintListFrames, RecordFramesAreCheckedWholly) {
    const std::filesystem::path d = Fresh_Test_Dir("tlx_prlt_frames");
    const int h = QRNKeyFileOpen((d / "K").c_str());
    QRNKeyData c;
    QRNKeyFileNew(h, 1, "k", &c);
    // Replaces the key's data from the start. Truncating drops the tail of a longer earlier value,
    // as when 56 bytes follow 105, and the last seek puts the position where the readers begin.
    auto put = [&](const std::string& bytes) {
        QRNKeyFileSeek(&c, 0, 0);
        QRNKeyFileWrite(&c, bytes.data(), int64_t(bytes.size()));
        QRNKeyFileTruncate(&c);
        QRNKeyFileSeek(&c, 0, 0);
    };
    int32_t words[Print_Record_Words];
    std::string body40;
    for (uint32_t i = 0; i < 10; ++i) body40 += Le32(100 + i);
    put(Frame(body40));
    ASSERT_TRUE(Key_File_Read_Block(&c, words));
    EXPECT_EQ(words[0], 100);
    EXPECT_EQ(words[9], 109);
    // A 40-byte body fills words 0 to 9; the reader sets the rest of the 22 words to 0, as the
    // array itself is not initialized.
    EXPECT_EQ(words[10], 0);
    EXPECT_EQ(words[21], 0);
    // A record body has at most 22 words of 4 bytes, 88 in all; one byte more is refused even
    // though its frame matches.
    put(Frame(std::string(89, '\0')));
    EXPECT_FALSE(Key_File_Read_Block(&c, words));
    std::string badTail = Frame(body40);
    // This is the low byte of the closing size word: 41 here against 40 in front makes the two
    // sizes disagree.
    badTail[badTail.size() - 4] = 41;
    put(badTail);
    EXPECT_FALSE(Key_File_Read_Block(&c, words));
    Print_Path_Result r;
    put(badTail);
    EXPECT_FALSE(Read_Print_List_Record(&c, &r));
    // The record writer puts the tag as the bytes 54 4C 52 50.
    int32_t record[Print_Record_Words] = {1, 2};
    ASSERT_TRUE(Write_Print_List_Record(&c, record));
    QRNKeyFileSeek(&c, 0, 0);
    char tag[4];
    QRNKeyFileRead(&c, tag, 4);
    EXPECT_EQ(std::string(tag, 4), "TLRP");
    EXPECT_EQ(QRNKeyFileSize(&c), 104);
    // Whole items of the transfer callback.
    QRNKeyFileSeek(&c, 0, 0);
    char buffer[20];
    // Size and count work as in fread: the result is 2 whole items of 8 bytes, not 16 bytes.
    EXPECT_EQ(Key_File_Read_Callback(buffer, 8, 2, &c), 2u);
    QRNKeyFileClose(h);
}

}  // namespace
