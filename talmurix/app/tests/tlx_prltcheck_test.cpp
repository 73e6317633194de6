// The check and repair of the print selection: a repeated position asks the question; no
// leaves the file as it was, yes renumbers every element that reads; ordered files and files
// without elements ask nothing.
#include "talmurix/app/tlx_prltcheck.h"

#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_prlt_fixture.h"

namespace {

class PrintListCheckTest : public PrintListTest {
protected:
    // Positions 1, 2, 2, 3 with numbers 1, 2, 5, 3.
    void Write_Repeated_Position() {
        Write_Selection_File(Prlt(), Le32(1) + Le32(5) + Le32(3),
                             {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")},
                              {Print_List_Element_Type, "00000002 00000002", Heading_Data(2, "B")},
                              {Print_List_Element_Type, "00000002 00000005", Heading_Data(5, "C")},
                              {Print_List_Element_Type, "00000003 00000003", Heading_Data(3, "D")}});
    }
};

TEST_F(PrintListCheckTest, NoLeavesTheFileAsItWas) {
    Write_Repeated_Position();
    const std::string before = Read_Whole_File(Prlt());
    const int shown = plat::Message_Count();
    plat::Message_Push_Answer(0);
    Check_Print_List_File();
    EXPECT_EQ(plat::Message_Count(), shown + 1);
    EXPECT_NE(Log().find("Die Datei der Drucklistenauswahl ist korrupt."), std::string::npos);
    Close_Print_List();
    EXPECT_EQ(Read_Whole_File(Prlt()), before);
}

TEST_F(PrintListCheckTest, YesRenumbersEveryElementThatReads) {
    Write_Repeated_Position();
    plat::Message_Push_Answer(1);
    Check_Print_List_File();
    EXPECT_TRUE(Print_List_Changed());
    EXPECT_FALSE(std::filesystem::exists(dir / "QUADPRTL"));
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002",
                                                        "00000003 00000003", "00000004 00000004"}));
    EXPECT_EQ(Key_Data(Print_List_Header_Type, Print_List_Header_Key),
              Frame(Le32(1) + Le32(4) + Le32(4)));
    // Key order is kept; every record carries its new number, the blocks come over unchanged.
    const std::string names[] = {"A", "B", "C", "D"};
    for (uint32_t i = 0; i < 4; ++i) {
        const std::string key = "0000000" + std::to_string(i + 1) + " 0000000" + std::to_string(i + 1);
        std::string expected = Heading_Data(i + 1, names[i]);
        EXPECT_EQ(Key_Data(Print_List_Element_Type, key), expected) << key;
    }
    // The repaired file is in order: a second check asks nothing.
    const int shown = plat::Message_Count();
    Check_Print_List_File();
    EXPECT_EQ(plat::Message_Count(), shown);
}

TEST_F(PrintListCheckTest, OrderedFilesAndFilesWithoutElementsAskNothing) {
    const int shown = plat::Message_Count();
    Check_Print_List_File();  // no file at all
    Write_Selection_File(Prlt(), Le32(1) + Le32(0) + Le32(0), {});
    Check_Print_List_File();
    Close_Print_List();
    Write_Selection_File(Prlt(), Le32(1) + Le32(2) + Le32(2),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")},
                          {Print_List_Element_Type, "00000007 00000002", Heading_Data(2, "B")}});
    const std::string before = Read_Whole_File(Prlt());
    Check_Print_List_File();
    EXPECT_EQ(plat::Message_Count(), shown);
    Close_Print_List();
    EXPECT_EQ(Read_Whole_File(Prlt()), before);
}

}  // namespace
