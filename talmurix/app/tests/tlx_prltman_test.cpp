// The print selection manager: loading, folding, deleting, moving, printing and saving its list,
// the page settings of a stored view, the failed save, and the sheet run through the event
// script (what the file holds after "Ende mit Übernahme" and after cancel, PNG probes).
#include "talmurix/app/tlx_prltman.h"

#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_prltman_fixture.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tlx_tableformat.h"

namespace {

std::string Click_At(int x, int y) {
    const std::string p = std::to_string(x) + " " + std::to_string(y);
    return "mouse " + p + "\npress " + p + "\nrelease " + p + "\n";
}

TEST_F(ManagerTest, TheListIsLoadedWithKindsStatesAndTheFoundFlags) {
    Write_Square_Selection(5, Print_Flag_Not_Printed);
    Load_Manager_List();
    ASSERT_EQ(Manager_Main_List().count, 4);
    EXPECT_EQ(Names(), "Platte|Konturen uz|Tabelle mx|Verformung");
    EXPECT_EQ(Manager_Smallest_Position(), 5u);
    const int kinds[4] = {Display_Heading, Display_Area, Display_Table, Display_Area};
    const int printed[4] = {1, 0, 1, 1};
    const int missing[4] = {0, 0, 0, Not_Found_Case};
    for (int i = 0; i < 4; ++i) {
        PrintListNode* n = Manager_Node_At(i);
        EXPECT_EQ(n->displayKind, kinds[i]) << i;
        EXPECT_EQ(n->printed, printed[i]) << i;
        EXPECT_EQ(n->notFound, missing[i]) << i;
    }
    PrintListNode* heading = Manager_Node_At(0);
    EXPECT_EQ(heading->nameFollowsText, 1);
    EXPECT_EQ(Trim_Name(heading->headingText), "Platte");
    EXPECT_EQ(std::strlen(heading->headingText), 60u);
    EXPECT_EQ(std::strlen(heading->name), 31u);
    EXPECT_EQ(Manager_Selected(), heading);
    // The page format of the first view: margins given, cut-out automatic.
    PrintListNode* view = Manager_Node_At(1);
    EXPECT_EQ(view->marginsAuto, 0);
    EXPECT_EQ(view->cutAuto, 1);
    EXPECT_EQ(view->sizeAuto, 1);
    EXPECT_DOUBLE_EQ(view->margins[0], 1.0);   // left
    EXPECT_DOUBLE_EQ(view->margins[1], 2.5);   // top
    EXPECT_DOUBLE_EQ(view->margins[2], 1.5);   // right
    EXPECT_DOUBLE_EQ(view->margins[3], 2.0);   // bottom
    EXPECT_EQ(Manager_Node_At(3)->cutAuto, 0);
}

TEST_F(ManagerTest, AnOutOfOrderFileGivesTheMessageAndTheElementsBefore) {
    // The keys' positions 1, 3, 3: the third does not exceed the second.
    Write_Selection_File(Prlt(), Le32(1) + Le32(3) + Le32(3),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")},
                          {Print_List_Element_Type, "00000003 00000002", Heading_Data(2, "B")},
                          {Print_List_Element_Type, "00000003 00000003", Heading_Data(3, "C")}});
    Load_Manager_List();
    EXPECT_EQ(Names(), "A|B");
    EXPECT_NE(Log().find("evtl. korrupt"), std::string::npos) << Log();
}

TEST_F(ManagerTest, MovesOfTheSelectedRow) {
    Write_Square_Selection();
    struct Case {
        int row, code;
        const char* order;
    };
    const Case cases[] = {
        {1, 3, "Konturen uz|Platte|Tabelle mx|Verformung"},  // second row one up: the head
        {3, 4, "Platte|Konturen uz|Tabelle mx|Verformung"},  // last row one down: stays
        {0, 4, "Konturen uz|Platte|Tabelle mx|Verformung"},
        {2, 1, "Tabelle mx|Platte|Konturen uz|Verformung"},  // to the top
        {0, 6, "Konturen uz|Tabelle mx|Verformung|Platte"},  // to the end
        {0, 3, "Platte|Konturen uz|Tabelle mx|Verformung"},  // the head one up: stays
        {2, 2, "Platte|Tabelle mx|Konturen uz|Verformung"},  // a page of 4 / 3 = 1 row: 2 back
        {1, 5, "Platte|Tabelle mx|Konturen uz|Verformung"},  // a page down
    };
    for (const Case& c : cases) {
        Load_Manager_List();
        Manager_Selected() = Manager_Node_At(c.row);
        Manager_Move_Selected(c.code);
        EXPECT_EQ(Names(), c.order) << c.row << " " << c.code;
        EXPECT_EQ(Manager_Main_List().tail, Manager_Node_At(3));
        EXPECT_EQ(Manager_Main_List().head->prev, nullptr);
    }
}

TEST_F(ManagerTest, APageIsAThirdOfTheListUpTo20RowsElseSix) {
    const int counts[][2] = {{10, 3}, {30, 6}, {20, 6}, {21, 6}, {2, 0}};
    for (const auto& c : counts) {
        Free_Manager_List();
        for (int i = 0; i < c[0]; ++i) New_Manager_Node();
        EXPECT_EQ(Manager_Page_Rows(), c[1]) << c[0];
    }
    // With two rows a page step is 0: nothing moves.
    Manager_Selected() = Manager_Node_At(1);
    Manager_Move_Selected(2);
    EXPECT_EQ(Manager_Main_List().tail, Manager_Selected());
}

TEST_F(ManagerTest, FoldingMovesTheSectionAndTheSelectionToTheHeading) {
    Write_Square_Selection();
    Load_Manager_List();
    PrintListNode* heading = Manager_Node_At(0);
    Manager_Selected() = Manager_Node_At(3);
    Toggle_Heading_Collapse(heading);
    EXPECT_EQ(Manager_Main_List().count, 1);
    EXPECT_EQ(Manager_Main_List().tail, heading);
    EXPECT_EQ(Manager_Selected(), heading);
    ASSERT_NE(heading->firstChild, nullptr);
    EXPECT_EQ(Trim_Name(heading->firstChild->name), "Konturen uz");
    Toggle_Heading_Collapse(heading);
    EXPECT_EQ(Names(), "Platte|Konturen uz|Tabelle mx|Verformung");
    EXPECT_EQ(Manager_Main_List().tail, Manager_Node_At(3));
    EXPECT_EQ(heading->firstChild, nullptr);
    // Only headings fold.
    Toggle_Heading_Collapse(Manager_Node_At(1));
    EXPECT_EQ(Manager_Main_List().count, 4);
}

TEST_F(ManagerTest, DeletingAFoldedHeadingAsksAndSavingRemovesWhatWasAnswered) {
    struct Case {
        int yes;
        const char* keys;
    };
    const Case cases[] = {
        {1, ""},
        {0, "00000001 00000002 Konturen uz|00000002 00000003 Tabelle mx|"
            "00000003 00000004 Verformung"},
    };
    for (const Case& c : cases) {
        Write_Square_Selection();
        Load_Manager_List();
        Toggle_Heading_Collapse(Manager_Node_At(0));
        Manager_Selected() = Manager_Node_At(0);
        plat::Message_Push_Answer(c.yes);
        const int boxes = plat::Message_Count();
        Manager_Delete_Selected();
        EXPECT_EQ(plat::Message_Count(), boxes + 1);
        EXPECT_EQ(Save_Manager_List(), 1);
        Free_Manager_List();
        Close_Print_List();
        EXPECT_EQ(Keys_And_Names(), c.keys) << c.yes;
    }
}

TEST_F(ManagerTest, AHeadingAddedAndDeletedBeforeSavingIsNeverWritten) {
    Write_Square_Selection();
    Load_Manager_List();
    Manager_Add_Heading_Node();
    PrintListNode* added = Manager_Selected();
    EXPECT_EQ(added, Manager_Main_List().tail);
    EXPECT_EQ(Trim_Name(added->name), "\x9a" "berschrift");
    EXPECT_EQ(added->element.kind, Print_Kind_Heading);
    Manager_Delete_Selected();
    EXPECT_EQ(Manager_Selected(), Manager_Node_At(3));  // the preceding row
    EXPECT_EQ(Save_Manager_List(), 1);
    Free_Manager_List();
    Close_Print_List();
    EXPECT_EQ(Element_Keys().size(), 4u);
    EXPECT_EQ(Print_List_Header_Record().lastNumber, 4);
}

TEST_F(ManagerTest, SavingWritesPositionsFromTheSmallestInListOrder) {
    Write_Square_Selection(5);
    Load_Manager_List();
    Manager_Selected() = Manager_Node_At(2);
    Manager_Move_Selected(1);  // the table to the top
    std::memcpy(Manager_Node_At(1)->headingText, Pad_String("Decke", 60), 61);  // renamed
    Manager_Node_At(2)->printed = 0;
    Manager_Add_Heading_Node();
    EXPECT_EQ(Save_Manager_List(), 1);
    Free_Manager_List();
    Close_Print_List();
    EXPECT_EQ(Keys_And_Names(),
              "00000005 00000003 Tabelle mx|00000006 00000001 Decke|00000007 00000002 Konturen uz|"
              "00000008 00000004 Verformung|00000009 00000005 \x9a" "berschrift");
    // The renamed heading's text block and the unprinted flag are in the file.
    const std::string heading = Key_Data(Print_List_Element_Type, "00000006 00000001");
    EXPECT_NE(heading.find(Text_Body(1, "Decke")), std::string::npos);
    const std::string view = Key_Data(Print_List_Element_Type, "00000007 00000002");
    EXPECT_EQ(view.substr(8 + 8, 4), Le32(Print_Flag_Not_Printed));
}

TEST_F(ManagerTest, AFailedSaveIsReportedAndAnswersNothingDone) {
    Write_Square_Selection();
    Load_Manager_List();
    // Another hand took the table's key away meanwhile.
    const int h = Print_List_Handle() >= 0 ? Print_List_Handle() : Open_Print_List(1, 0);
    ASSERT_EQ(QRNKeyFileDelete(h, Print_List_Element_Type, "00000003 00000003"), 0);
    QRNKeyFileFlush(h);
    EXPECT_EQ(Save_Manager_List(), 0);
    EXPECT_NE(Log().find("Fehler beim Speichern der Drucklistenauswahl."), std::string::npos)
        << Log();
}

TEST_F(ManagerTest, PrintingOneElementASectionOrTheWholeList) {
    // A second heading behind the views, and the first view not printed.
    Write_Square_Selection(1, Print_Flag_Not_Printed);
    Load_Manager_List();
    Manager_Add_Heading_Node();
    std::memcpy(Manager_Selected()->headingText, Pad_String("Wand", 60), 61);
    struct Case {
        int target; // -1 the whole list
        const char* contents;
    };
    const Case cases[] = {
        {1, "|Ansicht uz"},                         // printed although "wird nicht gedruckt"
        {0, "Platte|Ansicht w"},                    // the heading's section (the table hook
                                                    // prints "Tabelle mx" too, see below)
        {-1, "Platte|Tabelle mx|Ansicht w|Wand"},
        {4, "Wand"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path out = dir / "list.oli";
        std::FILE* f = std::fopen(out.c_str(), "w");
        int count = 0;
        Manager_Printed.clear();
        PrintListNode* target = c.target >= 0 ? Manager_Node_At(c.target) : nullptr;
        EXPECT_EQ(Print_Manager_List(f, target, Manager_Main_List().head, 0, &count), 1);
        std::fclose(f);
        const std::string list = Read_Whole_File(out);
        std::string contents;
        for (size_t at = list.find("#CONTENTS\n "); at != std::string::npos;
             at = list.find("#CONTENTS\n ", at + 1)) {
            const size_t from = at + 11;
            contents += (contents.empty() ? "" : "|") + list.substr(from, list.find('\n', from) - from);
        }
        if (c.target == 1) contents = "|" + contents;
        if (c.target == 0) {
            EXPECT_EQ(contents, "Platte|Tabelle mx|Ansicht w");
            EXPECT_EQ(count, 3);
        } else {
            EXPECT_EQ(contents, c.contents) << c.target;
        }
    }
    EXPECT_EQ(Print_Manager_List(nullptr, nullptr, Manager_Main_List().head, 0, nullptr), 0);
}

TEST_F(ManagerTest, PageSettingsKeepEveryFieldThroughTheNode) {
    struct Case {
        uint32_t flags;
        int32_t mode;
    };
    const Case cases[] = {
        {0x4 | 0x2, 0x1100},
        {0x8000 | 0x10000 | 0x8 | 0x4000, 0x2101},
        {0x400 | 0x800, 0x301100},
    };
    for (const Case& c : cases) {
        PrintListNode node;
        std::string format = Page_Format(c.flags, c.mode, 1, 2, 9, 4);
        if (c.flags & 0x400) {
            // User heading and footer lines: stored, read into the node and written back.
            PrintLayout L(0);
            L.setFormat(reinterpret_cast<const unsigned char*>(format.data()));
            delete L.userHeadBlock;
            L.userHeadBlock = new TableFormat;
            Table_Resize_Row(L.userHeadBlock, 0, 1);
            Table_Set_Cell_Text(L.userHeadBlock, 0, 0, " Decke \xce" "bEG\xce" "r");
            Table_Resize_Row(L.userHeadBlock, 2, 1);
            Table_Set_Cell_Text(L.userHeadBlock, 2, 0, " klein");
            delete L.userLegendBlock;
            L.userLegendBlock = new TableFormat;
            Table_Resize_Row(L.userLegendBlock, 1, 1);
            Table_Set_Cell_Text(L.userLegendBlock, 1, 0, " Fuss");
            L.getFormat(reinterpret_cast<unsigned char*>(format.data()));
        }
        Block_Buffer_Grow(&node.element.extra, uint32_t(format.size()));
        std::memcpy(node.element.extra.data, format.data(), format.size());
        node.element.extra.size = uint32_t(format.size());
        Node_From_Page_Format(&node);
        if (c.flags & 0x400) {
            EXPECT_EQ(node.headAuto, 0);
            EXPECT_EQ(std::string(node.headLines.large[0]).substr(0, 9), "Decke EG ");
            EXPECT_DOUBLE_EQ(node.headLines.counts[0], 1);
            EXPECT_DOUBLE_EQ(node.headLines.counts[1], 0);
            EXPECT_DOUBLE_EQ(node.footLines.counts[1], 1);
            // The escapes are gone from the line: written back without them.
            Node_To_Page_Format(&node);
            PrintLayout back(0);
            back.setFormat(node.element.extra.data);
            EXPECT_STREQ(Table_Row_Cell_Text(back.userHeadBlock, 0, 0), " Decke EG");
            EXPECT_STREQ(Table_Row_Cell_Text(back.userHeadBlock, 2, 0), " klein");
            EXPECT_STREQ(Table_Row_Cell_Text(back.userLegendBlock, 1, 0), " Fuss");
            EXPECT_EQ(back.flags & ~uint32_t(Layout_Constructed), c.flags);
            EXPECT_EQ(back.areaMode, c.mode);
        } else {
            Node_To_Page_Format(&node);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(node.element.extra.data), format.size()),
                      format)
                << std::hex << c.flags;
        }
        Free_Element_Block(&node.element);
    }
}

TEST_F(ManagerTest, ACutOutAndRotationFromTheNode) {
    PrintListNode node;
    const std::string format = Page_Format(0, 0x500000 | 0x1100);
    Block_Buffer_Grow(&node.element.extra, uint32_t(format.size()));
    std::memcpy(node.element.extra.data, format.data(), format.size());
    node.element.extra.size = uint32_t(format.size());
    Node_From_Page_Format(&node);
    node.cutAuto = 0;
    node.cut[0] = 8, node.cut[1] = -1, node.cut[2] = 6, node.cut[3] = 2;  // given unsorted
    node.rotate = 1;
    node.toScale = 1;
    node.scale = 250;
    node.ruler = 0;
    Node_To_Page_Format(&node);
    PrintLayout L(0);
    L.setFormat(node.element.extra.data);
    EXPECT_EQ(L.areaMode, 0x500000 | 0x2100 | 1);
    EXPECT_FLOAT_EQ(L.storedArea.xmin, -1);
    EXPECT_FLOAT_EQ(L.storedArea.xmax, 8);
    EXPECT_FLOAT_EQ(L.storedArea.ymin, 2);
    EXPECT_FLOAT_EQ(L.storedArea.ymax, 6);
    EXPECT_EQ(L.storedArea.empty, 0);
    EXPECT_TRUE(L.flags & Layout_Fixed_Scale);
    EXPECT_TRUE(L.flags & Layout_Open_Flag);
    EXPECT_FLOAT_EQ(L.fixedScale, 250);
    node.cutAuto = 1;
    node.rotate = 0;
    Node_To_Page_Format(&node);
    L.setFormat(node.element.extra.data);
    EXPECT_EQ(L.areaMode, 0x500000 | 0x1100);
    Free_Element_Block(&node.element);
}

// ---- The sheet, run through the event script ----

class ManagerSheetTest : public ManagerTest {
protected:
    int rect[4] = {};
    void SetUp() override {
        ManagerTest::SetUp();
        Write_Square_Selection();
        // A first run without script learns where the sheet stands; it cancels at once.
        EXPECT_EQ(Print_List_Manager_Sheet(), 0);
        Manager_Last_Sheet_Rect(rect);
    }
    int Left() const { return rect[0]; }
    int Top() const { return rect[1]; }
    // The middle of tool-bar button k (0-based, left to right).
    std::string Tool(int k) const { return Click_At(Left() + 31 + 33 * k + 15, Top() + 34 + 12); }
    // The middle of a row of the element list.
    std::string Row(int i) const { return Click_At(Left() + 32 + 150, Top() + 66 + 20 + 19 * i - 4); }
    // A button of the move bar (0-based).
    std::string Move(int k) const {
        static const int Offsets[6] = {0, 21, 42, 121, 142, 163};
        const int x = Left() + 9 + 8, y = Top() + 97 + Offsets[k] + 8;
        return "mouse " + std::to_string(x) + " " + std::to_string(y - 1) + "\n" + Click_At(x, y);
    }
};

TEST_F(ManagerSheetTest, TheSheetStandsWhereItsGeometrySays) {
    // 870 pixels wide, 600 high around the screen centre less 100, moved onto the screen.
    EXPECT_EQ(rect[2] - rect[0] + 1, 870);
    EXPECT_EQ(rect[3] - rect[1] + 1, 600);
    EXPECT_EQ(rect[0], 0);
    EXPECT_EQ(rect[1], 84);
}

TEST_F(ManagerSheetTest, CancelAndTheCloseBoxLeaveTheFileByteIdentical) {
    Close_Print_List();
    const std::string before = Read_Whole_File(Prlt());
    const std::string scripts[] = {
        Tool(0) + Row(1) + Move(2) + Tool(6),  // add, move, "abbrechen"
        Tool(0) + Row(2) + Move(0) + "key 27\n",  // Esc
        Tool(1) + Row(0),                      // the script ends: the close box
    };
    for (const std::string& s : scripts) {
        Script(s);
        EXPECT_EQ(Print_List_Manager_Sheet(), 0) << s;
        Close_Print_List();
        EXPECT_EQ(Read_Whole_File(Prlt()), before) << s;
        EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    }
}

TEST_F(ManagerSheetTest, EndWithTakeOverWritesTheMovesAndTheNewHeading) {
    // The second row one up, the last row one down, a new heading, then "Ende mit Übernahme".
    Script(Row(1) + Move(2) + Row(3) + Move(3) + Tool(0) + Tool(8));
    EXPECT_EQ(Print_List_Manager_Sheet(), 1);
    Close_Print_List();
    EXPECT_EQ(Keys_And_Names(),
              "00000001 00000002 Konturen uz|00000002 00000001 Platte|00000003 00000003 Tabelle mx|"
              "00000004 00000004 Verformung|00000005 00000005 \x9a" "berschrift");
}

TEST_F(ManagerSheetTest, ThePrintIconSwitchesAndTheRowsAreDrawnInTheirColours) {
    // The print icon of the table's row: "wird nicht gedruckt" after the click.
    const int listLeft = Left() + 32, listTop = Top() + 66;
    Script(Click_At(listLeft + 13, listTop + 20 + 19 * 2 - 4) + Tool(8));
    EXPECT_EQ(Print_List_Manager_Sheet(), 1);
    Close_Print_List();
    const std::string table = Key_Data(Print_List_Element_Type, "00000003 00000003");
    EXPECT_EQ(table.substr(8 + 8, 4), Le32(Print_Flag_Not_Printed));

    // The colours: the list of the file drawn into a view area of the list's place.
    Check_Prop_Sheet_Frames(&rect[0], &rect[1], &rect[2], &rect[3]);
    Define_Prop_Sheet(rect[0], rect[1], rect[2], rect[3], 1, 1, "t", 31, 1);
    const int area = Init_View_Area(listLeft, listTop, Left() + 320, rect[3] - 7, 0, 1);
    Activate_Prop_Sheet();
    Load_Manager_List();
    Manager_Selected() = Manager_Node_At(1);
    Draw_Manager_List(area, 0);
    Refresh_Scrollable_Area_PS(View_Area_Slot(area)->handle);
    pxFlsh();
    Png_Probe png((dir / "list.png").string());
    ASSERT_TRUE(png.Ok());
    const int y1 = listTop + 20 + 19;  // baseline of the selected row
    EXPECT_EQ(png.At(listLeft + 200, listTop + 300), 0xF0FAFFu);  // background (240, 250, 255)
    EXPECT_EQ(png.At(listLeft + 2, listTop + 300), 0xD4D0C8u);    // left column (212, 208, 200)
    EXPECT_EQ(png.At(listLeft + 250, y1 - 12), 0xD3EBCDu);        // selected row (211, 235, 205)
    // The name of the view whose layer is gone is red, the others black.
    const int y3 = listTop + 20 + 19 * 3;
    EXPECT_GT(png.Count(0xC80000u, listLeft + 66, y3 - 11, listLeft + 200, y3 + 2), 10);
    const int y2 = listTop + 20 + 19 * 2;
    EXPECT_EQ(png.Count(0xC80000u, listLeft + 66, y2 - 11, listLeft + 200, y2 + 2), 0);
    EXPECT_GT(png.Count(0x000000u, listLeft + 66, y2 - 11, listLeft + 200, y2 + 2), 10);
    Close_View_Area(area);
}

} // namespace

namespace {

TEST_F(ManagerTest, TheLastRowMovedToTheTopTwiceReadsBackInOrder) {
    Load_Manager_List();
    for (int i = 0; i < 5; ++i) {
        Manager_Add_Heading_Node();
        std::memcpy(Manager_Selected()->headingText, Pad_String(std::to_string(i + 1).c_str(), 60), 61);
    }
    EXPECT_EQ(Save_Manager_List(), 1);
    for (const char* order : {"5|1|2|3|4", "4|5|1|2|3"}) {
        Load_Manager_List();
        Manager_Selected() = Manager_Main_List().tail;
        Manager_Move_Selected(1);
        EXPECT_EQ(Save_Manager_List(), 1);
        Load_Manager_List();
        EXPECT_EQ(Names(), order);
    }
    EXPECT_EQ(Log().find("korrupt"), std::string::npos) << Log();
}

} // namespace

namespace {

TEST_F(ManagerSheetTest, KeysMoveTheSelectionAndTheSelectedElementIsShown) {
    // Down arrow to the second row, delete it, take over.
    Script("key 336\n" + Tool(1) + Tool(8));
    EXPECT_EQ(Print_List_Manager_Sheet(), 1);
    Close_Print_List();
    EXPECT_EQ(Keys_And_Names(),
              "00000001 00000001 Platte|00000002 00000003 Tabelle mx|00000003 00000004 Verformung");
    // The selected view shown through the work print file: its PDF beside, the file gone.
    Manager_Printed.clear();
    Script(Row(1) + Tool(2) + Tool(6));
    EXPECT_EQ(Print_List_Manager_Sheet(), 0);
    EXPECT_EQ(Manager_Printed, "[Tabelle mx]");
    EXPECT_TRUE(std::filesystem::exists(dir / "QUAD_QZL.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "QUAD_QZL.TMP"));
}

} // namespace
