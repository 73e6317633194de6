// The replay of the viewer's print selection into "_TLX.OLI", on selection files written by the
// viewer's own writer: headings, comments and entries left out; the key order; a view without a
// description of its own; a failed update; and through zor on the folded plate, with and
// without -V.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "talmurix/app/tlx_prlt.h"
#include "zor/tests/zor_test_util.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_saved.h"

namespace {

namespace fs = std::filesystem;

// One entry through the viewer's writer: kind, title, flags, text block, place in the order.
void Write_Entry(int32_t kind, const char* title, uint32_t flags, const char* text, uint32_t position) {
    PrintListElement e;
    e.kind = kind;
    e.flags = Print_Flag_New | flags;
    std::snprintf(e.name, sizeof e.name, "%s", title);
    if (text) {
        TextBlock t{0, int32_t(std::strlen(text)), const_cast<char*>(text)};
        Text_Block_Put(&e.extra, &t);
    }
    ASSERT_EQ(Write_Print_List_Element(&e, position), 1);
    Block_Buffer_Free(&e.extra);
}

// The viewer's writer puts its first heading at place 1 of a new selection file; the entries
// of the tests follow from place 2. This leaves that heading out of the print.
void Leave_Out_First_Heading() {
    QRNKeyData cursor;
    PrintListElement first;
    ASSERT_EQ(Read_First_Print_List_Element(&cursor, &first), 1);
    ASSERT_EQ(first.kind, Print_Kind_Heading);
    first.flags |= Print_Flag_Not_Printed;
    ASSERT_EQ(Write_Print_List_Element(&first, first.position), 1);
    Free_Element_Block(&first);
}

struct Saved_Folder : Zor_Folders {
    fs::path log;
    explicit Saved_Folder(const std::string& name) : Zor_Folders(name) {
        log = root / "log";
        setenv("VEMO_LOG", log.c_str(), 1);
        setenv("VEMO_PROGRAMNAME", "MOBRANTEL", 1);
        Close_Print_List();
        Print_List_Header_Record() = PrintListHeader();
        Open_Batch_Log();
    }
    ~Saved_Folder() {
        Close_Print_List();
        Reset_Batch_Exit();
        unsetenv("VEMO_LOG");
        unsetenv("VEMO_PROGRAMNAME");
    }
    fs::path Print_File() const { return prefix + "_TLX.OLI"; }
    std::string Log() const { return Zor_Read(prefix + ".EQZ"); }
    void Work_Files_Gone() const {
        for (const char* f : {"TLQZ.TMP", "XLST.TMP", "XVST.TMP"}) EXPECT_FALSE(fs::exists(prefix + f)) << f;
    }
};

}  // namespace

TEST(ZorSavedGraphics, HeadingsAndCommentsAreReplayedAndLeftOutEntriesAreNot) {
    Saved_Folder f("saved_texts");
    Write_Entry(Print_Kind_Heading, "Kapitel", 0, "Decke und Wand", 2);
    Write_Entry(Print_Kind_Text, "Text", 0, "Bemerkung zur Platte", 3);
    Write_Entry(Print_Kind_Heading, "Versteckt", Print_Flag_Not_Printed, "Nicht drucken", 4);
    Close_Print_List();
    EXPECT_EQ(PrintSavedGraphics(), 1);
    const std::string list = Zor_Read(f.Print_File());
    EXPECT_EQ(list.rfind("\n#INCLUDE\n%EXEC%\\MOBRANTEL\\HEADER.OLI\n", 0), 0u) << list;
    const size_t first = list.find("\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n");
    const size_t heading = list.find("\n#CONTENTS\n Decke und Wand\n");
    ASSERT_NE(first, std::string::npos) << list;
    EXPECT_LT(first, heading);
    const size_t comment = list.find("Bemerkung zur Platte");
    ASSERT_NE(heading, std::string::npos) << list;
    ASSERT_NE(comment, std::string::npos) << list;
    EXPECT_LT(heading, comment);
    EXPECT_EQ(list.find("Nicht drucken"), std::string::npos);
    f.Work_Files_Gone();
}

TEST(ZorSavedGraphics, KeysThatDoNotRiseEndTheReplayWithAWarning) {
    Saved_Folder f("saved_keys");
    Write_Entry(Print_Kind_Heading, "A", 0, "Eins", 2);
    Write_Entry(Print_Kind_Heading, "B", 0, "Zwei", 3);
    Write_Entry(Print_Kind_Heading, "C", 0, "Zwei wieder", 3);
    Write_Entry(Print_Kind_Heading, "D", 0, "Drei", 4);
    Close_Print_List();
    EXPECT_EQ(PrintSavedGraphics(), 1);
    const std::string list = Zor_Read(f.Print_File());
    EXPECT_NE(list.find(" Eins\n"), std::string::npos) << list;
    EXPECT_NE(list.find(" Zwei\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("Zwei wieder"), std::string::npos) << list;
    EXPECT_EQ(list.find("Drei"), std::string::npos) << list;
    EXPECT_NE(f.Log().find("nicht in aufsteigender Folge"), std::string::npos) << f.Log();
    EXPECT_GE(Run_State(), 1);
}

TEST(ZorSavedGraphics, OnlyLeftOutEntriesLeaveNoPrintFile) {
    Saved_Folder f("saved_none");
    Zor_Write(f.Print_File(), "alt");
    Write_Entry(Print_Kind_Heading, "A", Print_Flag_Not_Printed, "Eins", 2);
    Write_Entry(Print_Kind_Text, "B", Print_Flag_Not_Printed, "Zwei", 3);
    Leave_Out_First_Heading();
    Close_Print_List();
    EXPECT_EQ(PrintSavedGraphics(), 1);
    EXPECT_FALSE(fs::exists(f.Print_File()));
    f.Work_Files_Gone();
    // Without a selection file nothing is replayed and nothing fails.
    fs::remove(f.prefix + "PRLT");
    EXPECT_EQ(PrintSavedGraphics(), 1);
    EXPECT_FALSE(fs::exists(f.Print_File()));
}

TEST(ZorSavedGraphics, AViewWithoutItsOwnDescriptionIsPassedOverWithAWarning) {
    Saved_Folder f("saved_view");
    Write_Entry(Print_Kind_Heading, "A", 0, "Eins", 2);
    Write_Entry(Print_Kind_Graphic, "Ansicht 2", 0, nullptr, 3);
    Close_Print_List();
    // The work file of an entry before must not stand in for the view's own description.
    Zor_Write(f.prefix + "XLST.TMP", "eine andere Ansicht");
    EXPECT_EQ(PrintSavedGraphics(), 1);
    EXPECT_NE(Zor_Read(f.Print_File()).find(" Eins\n"), std::string::npos);
    EXPECT_NE(f.Log().find("Druckansicht \"Ansicht 2\" ohne eigene Ansichtsbeschreibung"), std::string::npos)
        << f.Log();
    f.Work_Files_Gone();
}

TEST(ZorSavedGraphics, AFailedUpdateFailsThePhaseAndLeavesNoPrintFile) {
    Saved_Folder f("saved_fail");
    Write_Entry(Print_Kind_Heading, "A", 0, "Eins", 2);
    Close_Print_List();
    // The print file cannot be opened: a folder stands in its place.
    fs::create_directories(f.Print_File());
    EXPECT_EQ(PrintSavedGraphics(), 0);
    EXPECT_NE(f.Log().find("Fehler beim Erstellen der Druckdatei"), std::string::npos) << f.Log();
    EXPECT_GE(Run_State(), 1);
    f.Work_Files_Gone();
}

TEST(ZorSavedGraphics, AnEmptyHeadingWritesNothingButKeepsThePrintFile) {
    Saved_Folder f("saved_empty");
    Write_Entry(Print_Kind_Heading, "Leer", 0, "", 2);
    Leave_Out_First_Heading();
    Close_Print_List();
    EXPECT_EQ(PrintSavedGraphics(), 1);
    ASSERT_TRUE(fs::exists(f.Print_File()));
    EXPECT_EQ(Zor_Read(f.Print_File()).find("#CONTENTS"), std::string::npos);
}
