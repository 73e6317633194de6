// The rebuild of the print file from the print selection: the first heading alone, all
// elements unprinted, a view of an unsaved cut, a view whose layer is gone, texts as user
// comments, a failed print, the user's view restored, and the rebuild only after a change.
#include "talmurix/app/tlx_prltupdate.h"

#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tests/tlx_prlt_fixture.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"
#include "vemowin/core.h"

namespace {

// Path records of the test views: one word, 1 for a layer that is there, 0 for one that is gone.
int Test_Path_Reader(QRNKeyData* entry, Geometric*, Print_Path_Result* out) {
    // A record shorter than four bytes is reported twice over, by the error status and by the
    // return value 0, so a broken record stays distinct from a layer that is gone.
    unsigned char word[4];
    if (QRNKeyFileRead(entry, word, 4) != 4) {
        out->status = Print_Path_Error;
        return 0;
    }
    // Both outcomes return 1, since the record itself was readable; status 0 alone tells that the
    // layer is gone. The last stored word thus decides: View(..., 1) resolves, View(..., 0) does
    // not.
    out->status = Get_Le32(word) == 1 ? Print_Path_Resolved : 0;
    return 1;
}

// Collects the description text of each view that the apply hook receives, in call order. It is
// shared by the tests of this file, so SetUp clears it.
std::vector<std::string> applied;
// What the write hook saves as the current view. When this text turns up in applied, the view
// saved before the rebuild has been put back.
std::string userView = "Benutzeransicht";
// Result of the graphic hook; a test sets it to false to simulate a failed print, and SetUp
// restores it.
bool graphicPrints = true;

bool Save_Test_View(const char* description) {
    std::FILE* f = Fopen_Work(description, "w");
    std::fputs(userView.c_str(), f);
    // The result comes from fclose because buffered text may reach the disk only there, and a
    // write error would show up at that point.
    return std::fclose(f) == 0;
}
void Apply_Test_View(FEViewLayerList*, const char* description, const char*) {
    std::FILE* f = Fopen_Work(description, "r");
    // The zeroed buffer makes a missing or empty file count as an empty text, so the call is still
    // recorded. fgets takes one line of at most 99 characters, enough for the descriptions used
    // here.
    char text[100] = {};
    if (f) {
        std::fgets(text, sizeof text, f);
        std::fclose(f);
    }
    applied.push_back(text);
}
bool Print_Test_Graphic(std::FILE* f) {
    // The text is written before the result is returned, so a print that fails has already put
    // something into the file.
    std::fputs("\n#CONTENTS\n Grafik\n\n", f);
    return graphicPrints;
}

// Runs the rebuild against stub window hooks and a path reader that looks at a single word, so
// that no real window or layer is needed. The tests then inspect the print file, the viewer frame
// and the list of applied views.
class PrintFileUpdateTest : public PrintListTest {
protected:
    FEViewLayerList* layers = nullptr;
    void SetUp() override {
        PrintListTest::SetUp();
        Set_Print_Path_Reader(Test_Path_Reader);
        // Value-initialised, so each hook that is not set below is null.
        Print_Window_Hooks hooks = {};
        hooks.writeDescription = Save_Test_View;
        hooks.applyView = Apply_Test_View;
        hooks.printGraphic = Print_Test_Graphic;
        Set_Print_Window_Hooks(&hooks);
        applied.clear();
        layers = new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                     200, nullptr, nullptr);
        Set_Print_List_World(layers);
        graphicPrints = true;
        // The frame is global and keeps its values between tests; starting from 0 makes sure that
        // a state found later comes from the rebuild under test.
        Viewer_Frame.printFileState = 0;
        Viewer_Frame.windowKind = Window_Graphic;
        Viewer_Frame.restartFlags = 0;
    }
    void TearDown() override {
        Set_Print_Path_Reader(nullptr);
        Set_Print_Window_Hooks(nullptr);
        // The print list must let go of the layer list before it is deleted, or it would keep a
        // dangling pointer.
        Set_Print_List_World(nullptr);
        delete layers;
        Viewer_Frame.printFileState = 0;
        PrintListTest::TearDown();
    }
    std::filesystem::path Print_File() const { return dir / "QUAD_TLX.OLI"; }
    // A stored view: record, description and settings blocks, the layer path.
    static std::string View(uint32_t number, int32_t kind, const std::string& description,
                            uint32_t layer, uint32_t flags = 0) {
        const std::string d = Frame(description), s = Frame("");
        // Offsets count from the start of the key's data, and the framed record takes up the first
        // 104 bytes. The description therefore starts at 104, the settings at 104 + d.size(), and
        // the layer path at 104 + d.size() + s.size().
        const int32_t at = 104;
        // Record takes the layer path offset itself. The other two offsets are patched in
        // afterwards: field n lies at byte 4 * n, and replacing four bytes by four keeps the
        // record's length.
        std::string r = Record(number, kind, "Ansicht", flags, 0, at + int32_t(d.size() + s.size()));
        // fields 13 and 14
        r.replace(13 * 4, 4, Le32(uint32_t(at)));
        r.replace(14 * 4, 4, Le32(uint32_t(at + int32_t(d.size()))));
        // The blocks must be joined in the order the offsets were computed for; a new block in
        // between would shift the ones behind it.
        return Frame(r) + d + s + Frame(Le32(layer));
    }
};

TEST_F(PrintFileUpdateTest, OnlyTheFirstHeadingGivesTheHeadAndItsContentsEntry) {
    // The element key consists of position and number, eight digits each, here both 1.
    Write_Selection_File(Prlt(), Le32(1) + Le32(1) + Le32(1),
                         {{Print_List_Element_Type, "00000001 00000001",
                           Heading_Data(1, Print_List_First_Heading)}});
    Update_Print_File();
    EXPECT_EQ(Read_Whole_File(Print_File()),
              "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n");
    // A successful rebuild is recorded as state 2; the tests in which no print file results expect
    // 0.
    EXPECT_EQ(Viewer_Frame.printFileState, 2);
    EXPECT_TRUE(Viewer_Frame.restartFlags & Restart_View);
    EXPECT_FALSE(std::filesystem::exists(dir / "QUADXLST.TMP"));
    EXPECT_FALSE(std::filesystem::exists(dir / "QUADXVST.TMP"));
}

TEST_F(PrintFileUpdateTest, ElementsThatGiveNothingLeaveNoPrintFile) {
    struct Case {
        const char* name;
        std::vector<Hand_Key> keys;
        bool printFile;
    };
    // The last two arguments of View are the layer word and the flags, so the view under "all
    // unprinted" has its layer and is left out only because of flag 1.
    const Case cases[] = {
        {"all unprinted",
         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A", Print_Flag_Not_Printed)},
          {Print_List_Element_Type, "00000002 00000002", View(2, Print_Kind_Graphic, "g", 1, 1)}},
         false},
        {"layer removed", {{Print_List_Element_Type, "00000001 00000001", View(1, Print_Kind_Graphic, "g", 0)}},
         false},
        {"unsaved cut counts as printed",
         {{Print_List_Element_Type, "00000001 00000001", View(1, Print_Kind_Cut_Line, "c", 1)}},
         true},
        {"no elements", {}, false},
    };
    for (const Case& c : cases) {
        // The list of the previous case has to be closed before its selection file is overwritten.
        Close_Print_List();
        // A stale print file makes both outcomes visible: if nothing is printed it must disappear,
        // and for the unsaved cut its old text must be gone although the cut itself writes
        // nothing.
        Write_Whole_File(Print_File(), "alt");
        // The header words are the same in each case, so the outcomes differ through the elements
        // alone.
        Write_Selection_File(Prlt(), Le32(1) + Le32(2) + Le32(2), c.keys);
        Update_Print_File();
        EXPECT_EQ(std::filesystem::exists(Print_File()), c.printFile) << c.name;
        if (c.printFile) {
            EXPECT_EQ(Read_Whole_File(Print_File()), "") << c.name;
        }
    }
    // No print file stays, so the run records none.
    Viewer_Frame.printFileState = 0;
    Close_Print_List();
    Write_Selection_File(Prlt(), Le32(1) + Le32(1) + Le32(1),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A", 1)}});
    Update_Print_File();
    EXPECT_EQ(Viewer_Frame.printFileState, 0);
}

TEST_F(PrintFileUpdateTest, ViewsArePrintedInOrderAndTheUserViewComesBack) {
    // The view to be printed is a graphic one, so starting in the table window shows that the
    // window kind is put back as well.
    Viewer_Frame.windowKind = Window_Table;
    BlockBuffer text;
    // TextBlock holds a non-const pointer, hence the cast; nothing may write through it, as it
    // points to a literal.
    TextBlock t{0, 0, const_cast<char*>("Bemerkung zur Platte")};
    Text_Block_Put(&text, &t);
    // The text block follows directly behind the framed record, again at offset 104. It is copied
    // with its explicit size because it is binary data and may contain zero bytes, and the copy
    // allows the buffer to be freed right after.
    const std::string textData = Frame(Record(3, Print_Kind_Text, "Text", 0, 104)) +
                                 Frame(std::string(reinterpret_cast<char*>(text.data), text.size));
    Block_Buffer_Free(&text);
    Write_Selection_File(Prlt(), Le32(1) + Le32(4) + Le32(4),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "Platte")},
                          {Print_List_Element_Type, "00000002 00000002", View(2, Print_Kind_Graphic, "Ansicht 2", 1)},
                          {Print_List_Element_Type, "00000003 00000003", textData},
                          {Print_List_Element_Type, "00000004 00000004", View(4, Print_Kind_Graphic, "Ansicht 4", 0)}});
    Update_Print_File();
    const std::string list = Read_Whole_File(Print_File());
    const size_t contents = list.find("#CONTENTS\n Platte\n");
    const size_t graphic = list.find("Grafik");
    const size_t comment = list.find("Bemerkung zur Platte");
    // These must be assertions: npos is the largest size_t, so a missing graphic would pass the
    // first order check below as if it came late in the file.
    ASSERT_NE(contents, std::string::npos) << list;
    ASSERT_NE(graphic, std::string::npos) << list;
    ASSERT_NE(comment, std::string::npos) << list;
    EXPECT_LT(contents, graphic);
    EXPECT_LT(graphic, comment);
    EXPECT_EQ(list.find("Grafik", graphic + 1), std::string::npos);  // view 4's layer is gone
    // The stored view was applied, then the user's own.
    EXPECT_EQ(applied, (std::vector<std::string>{"Ansicht 2", userView}));
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Table);
    grft::Document doc;
    // The order checks above look only at pieces of text; parsing shows that the pieces also form
    // a valid list. The parser's problems are joined to serve as the failure message.
    const bool parsed = grft::Parse_Oli_File(Print_File().string(), doc);
    std::string problems;
    for (const std::string& p : doc.problems) problems += p + "\n";
    EXPECT_TRUE(parsed) << problems;
}

TEST_F(PrintFileUpdateTest, AFailedPrintLeavesNoPrintFileAndTheSelectionUnchanged) {
    Write_Selection_File(Prlt(), Le32(1) + Le32(2) + Le32(2),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")},
                          {Print_List_Element_Type, "00000002 00000002", View(2, Print_Kind_Graphic, "g", 1)}});
    // Read before the update, so that the comparison at the end covers whatever the failed rebuild
    // does to the selection.
    const std::string before = Read_Whole_File(Prlt());
    graphicPrints = false;
    Update_Print_File();
    EXPECT_FALSE(std::filesystem::exists(Print_File()));
    EXPECT_NE(Log().find("der Druckdatei aufgetreten."), std::string::npos) << Log();
    EXPECT_EQ(Viewer_Frame.printFileState, 0);
    // Closed first, so that the comparison sees the file as the list finally leaves it.
    Close_Print_List();
    EXPECT_EQ(Read_Whole_File(Prlt()), before);
    // The user's view has to come back last even when printing stops early.
    EXPECT_EQ(applied.back(), userView);
}

TEST_F(PrintFileUpdateTest, TheManagersElementsGoIntoAPrintFileAsTheyStandInMemory) {
    Write_Selection_File(Prlt(), Le32(1) + Le32(2) + Le32(2),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")},
                          {Print_List_Element_Type, "00000002 00000002", View(2, Print_Kind_Graphic, "Ansicht 2", 1)}});
    const std::filesystem::path out = dir / "out.oli";
    std::FILE* f = std::fopen(out.c_str(), "w");
    PrintListElement heading;
    heading.kind = Print_Kind_Heading;
    // A heading's text comes from its extra block, so without one the call fails. The comparison
    // of the whole output below shows that it writes nothing either.
    EXPECT_FALSE(Print_List_Element_To_File(f, &heading));  // no text block
    TextBlock t{0, 0, const_cast<char*>("Neu im Speicher")};
    Text_Block_Put(&heading.extra, &t);
    EXPECT_TRUE(Print_List_Element_To_File(f, &heading));
    PrintListElement view;
    // For a view, memory supplies only kind, position and number; the last two form the key
    // 00000002 00000002, under which the stored blocks are found.
    view.kind = Print_Kind_Graphic;
    view.position = 2;
    view.number = 2;
    EXPECT_TRUE(Print_List_Element_To_File(f, &view));
    view.number = 9;  // no such key
    EXPECT_FALSE(Print_List_Element_To_File(f, &view));
    EXPECT_FALSE(Print_List_Element_To_File(nullptr, &view));
    // Closing flushes the stream; before that the file could still lack part of the text.
    std::fclose(f);
    Free_Element_Block(&heading);
    // The heading text is the one from memory, not the stored "A", and the three failing calls
    // have left no trace.
    EXPECT_EQ(Read_Whole_File(out), "\n#CONTENTS\n Neu im Speicher\n\n\n#CONTENTS\n Grafik\n\n");
    // Unlike the full rebuild, printing a single element does not put the user's view back; that
    // is left to the caller.
    EXPECT_EQ(applied, (std::vector<std::string>{"Ansicht 2"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "QUADXLST.TMP"));
}

TEST_F(PrintFileUpdateTest, TheRebuildRunsOnlyAfterAChange) {
    Write_Selection_File(Prlt(), Le32(1) + Le32(1) + Le32(1),
                         {{Print_List_Element_Type, "00000001 00000001", Heading_Data(1, "A")}});
    Update_Print_File_If_Changed();
    EXPECT_FALSE(std::filesystem::exists(Print_File()));
    // Adding through the list operation marks the selection as changed, which writing the file
    // directly above did not.
    ASSERT_EQ(Print_List_Add_Heading("B", "B", 0), 1);
    Update_Print_File_If_Changed();
    EXPECT_EQ(Read_Whole_File(Print_File()), "\n#CONTENTS\n A\n\n\n#CONTENTS\n B\n\n");
    EXPECT_FALSE(Print_List_Changed());
    // With the change flag cleared by the rebuild, a missing print file is no reason to make a new
    // one: only the flag counts.
    std::filesystem::remove(Print_File());
    Update_Print_File_If_Changed();
    EXPECT_FALSE(std::filesystem::exists(Print_File()));
    // The menu command only asks the main loop.
    Viewer_Frame.restartFlags = 0;
    Request_Print_File_Update();
    // Compared as a whole word rather than by bit, so that any further request raised by the
    // command would fail the test.
    EXPECT_EQ(Viewer_Frame.restartFlags, uint32_t(Restart_Print_Update));
}

}  // namespace

namespace {

// The component folder of examples/square after the calculation chain, made once per process.
const std::filesystem::path& Square_Chain() {
    // A local static runs the costly chain on the first call only. Tests should copy from this
    // folder instead of working in it, since later callers get the same one.
    static const std::filesystem::path dir = Run_Square_Chain("tlx_prlt_chain");
    return dir;
}

std::vector<int32_t> windowRuns;

// A window that asks for the print-file update once, as its menu command does, then ends.
void Update_Requesting_Window() {
    // The first run leaves the current layer set, so the main loop comes back after serving the
    // request; the second run clears it, which ends the loop. Without that the window would be run
    // again and again.
    windowRuns.push_back(Viewer_Frame.windowKind);
    if (windowRuns.size() == 1) {
        Request_Print_File_Update();
        return;
    }
    Viewer_Frame.currentLayer = nullptr;
}

TEST(PrintFileChain, TheProgramRebuildsOnlyAfterAChangeAndTheMainLoopServesTheUpdate) {
    const std::filesystem::path d = Fresh_Test_Dir("tlx_prlt_square");
    for (const auto& e : std::filesystem::directory_iterator(Square_Chain()))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), d / e.path().filename());
    // A print selection holding the first heading only.
    Close_Print_List();
    // The work folder is a path plus a file name prefix: with "QUAD" at its end the print file
    // becomes QUAD_TLX.OLI.
    Set_Work_Folder((d / "QUAD").c_str());
    ASSERT_GE(Open_Print_List(0, 1), 0);
    Close_Print_List();
    // Creating the selection must not count as a change by the user.
    Set_Print_List_Changed(false);

    // The program itself: nothing changed the selection in its run, so no print file is made.
    const std::string run = "cd " + d.string() + " && VEMO_HEADLESS=1 VEMO_LOG=" +
                            (d / "log").string() + " VEMO_INPUT_SCRIPT=/dev/null timeout 120 " +
                            SUITE_BINARY_DIR + "/talmurix/talmurix " + (d / "QUAD").string() +
                            " > /dev/null 2>&1";
    // The timeout command ends a hanging program with a non-zero status, so a hang fails here
    // instead of blocking the test run.
    EXPECT_EQ(std::system(run.c_str()), 0) << Read_Whole_File(d / "log");
    EXPECT_FALSE(std::filesystem::exists(d / "QUAD_TLX.OLI"));
    EXPECT_FALSE(std::filesystem::exists(d / "QUAD.RQZ"));

    // In the frame: the chain's system file and layers, the print selection's layer list, and a
    // window whose command asks for the update; the main loop rebuilds between two windows.
    setenv("VEMO_PROGRAMNAME", "TALMURIX", 1);
    plat::Reset_Current_Object();
    Reset_Viewer_Frame();
    Set_Work_Folder((d / "QUAD").c_str());
    Read_System_File();
    ASSERT_NE(Viewer_Frame.systemWorld, nullptr);
    Read_User_File();
    Viewer_Frame.layerList = new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(),
                                                 "TALMURIX", 300, 200, nullptr, nullptr);
    Add_Layer_Kinds(Viewer_Frame.layerList, (d / "noprog").c_str(), 0);
    Set_Print_List_World(Viewer_Frame.layerList);
    // The frame points to this local object only while the main loop runs; the window's second run
    // sets the pointer back to null before the object goes out of scope.
    FEViewLayer layer;
    Viewer_Frame.currentLayer = &layer;
    Viewer_Frame.windowKind = Window_Graphic;
    windowRuns.clear();
    Set_Viewer_Window(Window_Graphic, Update_Requesting_Window);
    Run_Viewer_Main_Loop();
    Set_Viewer_Window(Window_Graphic, nullptr);
    EXPECT_EQ(windowRuns, (std::vector<int32_t>{Window_Graphic, Window_Graphic}));
    EXPECT_EQ(Read_Whole_File(d / "QUAD_TLX.OLI"),
              "\n#INCLUDE\n%EXEC%\\TALMURIX\\HEADER.OLI\n"
              "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 2);
    // The list renders (the include of the installation's HEADER.OLI is not there in a test).
    const std::string list = Read_Whole_File(d / "QUAD_TLX.OLI");
    // Cuts off the include in front of the contents entry. If the entry were missing, find would
    // return npos and substr would throw, which also fails the test.
    const std::string body = list.substr(list.find("\n#CONTENTS"));
    Write_Whole_File(d / "body.oli", body);
    grft::Render_Report report;
    EXPECT_TRUE(grft::Render_Oli_File((d / "body.oli").string(), (d / "body.pdf").string(), &report));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_GE(report.pages, 1);
    // The variable is removed before the resets, so that later tests in this process start without
    // this program name and frame.
    unsetenv("VEMO_PROGRAMNAME");
    plat::Reset_Current_Object();
    Reset_Viewer_Frame();
}

}  // namespace
