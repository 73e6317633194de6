// Print views: storing the current view of each window kind (record fields and blocks), the
// proposed name, replacing in place, a failed replacement that keeps the old view, the page
// format of a zoomed and an unzoomed graphic view, loading a stored view back, and the message
// of a key that cannot be made.
#include "talmurix/app/tlx_prltview.h"

#include <gtest/gtest.h>

#include <cstring>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tests/tlx_prlt_fixture.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

std::string description = "Ansicht A";
// These switches steer the stub hooks below. They are global because the hooks are plain
// functions, and SetUp puts them back to their defaults for each test.
bool settingsFail = false;
bool hasObject = true;
bool zoomed = false;
// Points to the fixture's own layout during a test and is null outside it.
PrintLayout* testLayout = nullptr;
std::vector<std::string> applied;

bool Write_Test_Description(const char* file) {
    std::FILE* f = Fopen_Work(file, "w");
    if (!f) return false;
    std::fputs(description.c_str(), f);
    return std::fclose(f) == 0;
}
bool Write_Test_Settings(Ini_Write_Fct write, void* stream, uint32_t mask) {
    const std::string bytes = "SET" + Le32(mask);
    // With settingsFail set, the && keeps write from being called, so a failure leaves no partial
    // bytes in the stream. The items have size 1, so the returned count is a number of bytes; a
    // success writes seven, "SET" and the mask.
    return !settingsFail && write(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}
bool Write_Test_Layer(Ini_Write_Fct write, void* stream) {
    const std::string w = Le32(1);
    return write(w.data(), 1, 4, stream) == 4;
}
bool Write_Test_Object(Ini_Write_Fct write, void* stream) {
    // A view without an object is no failure: nothing is written, the view is still stored, and
    // its object offset stays 0.
    if (!hasObject) return false;
    const std::string w = Le32(7);
    return write(w.data(), 1, 4, stream) == 4;
}
PrintLayout* Test_Layout() { return testLayout; }
bool Test_Zoomed() { return zoomed; }
void Apply_Test_View(FEViewLayerList*, const char* file, const char*) {
    // The hook gets a bare file name, which becomes a path only with the work folder's prefix in
    // front.
    applied.push_back(Read_Whole_File(std::string(Get_Work_Folder()) + file));
}

class PrintViewTest : public PrintListTest {
protected:
    FEViewLayerList* layers = nullptr;
    PrintLayout layout{0};
    void SetUp() override {
        PrintListTest::SetUp();
        Print_Window_Hooks h = {};
        h.writeDescription = Write_Test_Description;
        h.writeSettings = Write_Test_Settings;
        h.writeLayerPath = Write_Test_Layer;
        h.writeObjectPath = Write_Test_Object;
        h.layout = Test_Layout;
        h.zoomed = Test_Zoomed;
        h.applyView = Apply_Test_View;
        Set_Print_Window_Hooks(&h);
        layers = new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                     200, nullptr, nullptr);
        Set_Print_List_World(layers);
        layout.areaMode = 0x100;
        // The first four values are xmin, ymin, xmax and ymax, the last is the empty mark; the
        // zoom test expects to find them again in the stored page format.
        layout.printWindow = {1, 2, 30, 40, 0};
        testLayout = &layout;
        description = "Ansicht A";
        settingsFail = false;
        hasObject = true;
        zoomed = false;
        applied.clear();
        Viewer_Frame.windowKind = Window_Graphic;
        Viewer_Frame.restartFlags = 0;
    }
    // The list sheet of the next command takes its current row (Enter).
    void Choose_Current_Row() { Run_Script("mouse 100 100\nkey 13\n"); }
    // Starts the graphics and input afresh with the given script. The variables must be set before
    // the calls that depend on them: headless mode before the graphics start, the script path
    // before the input reset. A command that opens a sheet has to come after this call.
    void Run_Script(const std::string& script) {
        setenv("VEMO_HEADLESS", "1", 1);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        plat::Sheet_Reset();
        Write_Whole_File(dir / "script", script);
        setenv("VEMO_INPUT_SCRIPT", (dir / "script").c_str(), 1);
        plat::Input_Reset();
    }
    void TearDown() override {
        // The variable goes before the input reset, so that the reset does not pick up this test's
        // script again.
        unsetenv("VEMO_INPUT_SCRIPT");
        plat::Input_Reset();
        Set_Print_Window_Hooks(nullptr);
        Set_Print_List_World(nullptr);
        delete layers;
        testLayout = nullptr;
        Viewer_Frame.windowKind = Window_Graphic;
        PrintListTest::TearDown();
    }
    // The record words of a stored element.
    std::vector<uint32_t> Words(const std::string& key) const {
        const std::string data = Key_Data(Print_List_Element_Type, key);
        std::vector<uint32_t> w;
        // Skips the 8 bytes in front of the record's body and stops at byte 96, which gives (96 -
        // 8) / 4 = 22 words. Shorter data gives fewer words, so callers check the size before they
        // index.
        for (size_t i = 8; i + 4 <= 96 && i + 4 <= data.size(); i += 4)
            w.push_back(uint32_t(uint8_t(data[i])) | uint32_t(uint8_t(data[i + 1])) << 8 |
                        uint32_t(uint8_t(data[i + 2])) << 16 | uint32_t(uint8_t(data[i + 3])) << 24);
        return w;
    }
    // The body of the framed block at the offset of a key's data.
    std::string Block_At(const std::string& key, uint32_t at) const {
        const std::string data = Key_Data(Print_List_Element_Type, key);
        // The length stands 4 bytes into the block and the body starts after 8. Only the two low
        // bytes are read, enough for the blocks here: 576 is stored as 0x40, 0x02 and read as 0x40
        // + 0x200.
        const uint32_t n = uint32_t(uint8_t(data[at + 4])) | uint32_t(uint8_t(data[at + 5])) << 8;
        return data.substr(at + 8, n);
    }
};

TEST_F(PrintViewTest, TheFirstViewOfANewComponentIsProposedAsDruckansicht2) {
    // Opening creates the selection with its first heading, which takes number 1; the next free
    // number, 2, goes into the proposed name.
    ASSERT_GE(Open_Print_List(0, 1), 0);
    char name[32];
    Proposed_Print_View_Name(name);
    EXPECT_STREQ(name, "Druckansicht 2");
    // Without stored views there is nothing to replace.
    EXPECT_EQ(Get_Print_View_List()->count, 0);
}

TEST_F(PrintViewTest, EachWindowKindIsStoredWithItsBlocks) {
    struct Case {
        int32_t window;
        int32_t kind;
        bool object;
        bool pageFormat;
    };
    const Case cases[] = {{Window_Graphic, Print_Kind_Graphic, true, true},
                          {Window_Table, Print_Kind_Table, true, false},
                          {Window_Line_Graphic, Print_Kind_Line, false, false},
                          {Window_Free_Cut, Print_Kind_Cut_Line, false, false}};
    // The first heading holds number 1, so the four views become 2 to 5, each with its position
    // equal to its number.
    uint32_t number = 1;
    for (const Case& c : cases) {
        Viewer_Frame.windowKind = c.window;
        hasObject = c.object;
        description = "Ansicht " + std::to_string(c.window);
        // A first argument of 0 appends a new view; a value from 1 on replaces that entry of the
        // view list.
        ASSERT_EQ(Store_Print_View(0, "Meine Ansicht", 0), 1);
        ++number;
        // The checks below read the key from the file, so the list is closed first.
        Close_Print_List();
        char key[64];
        Format_Print_List_Key(key, sizeof key, number, number);
        const std::vector<uint32_t> w = Words(key);
        ASSERT_EQ(w.size(), 22u) << key;
        EXPECT_EQ(w[Print_Field_Number], number);
        EXPECT_EQ(int32_t(w[Print_Field_Kind]), c.kind);
        EXPECT_EQ(w[Print_Field_Description], 104u);
        EXPECT_EQ(Block_At(key, w[Print_Field_Description]), description);
        // The mask 0x7ff7ff is 0x7fffff without 0x800, that is without 2048. That is the number
        // under which the page format is handed over on loading, so it is not asked for among the
        // settings but kept in a block of its own.
        EXPECT_EQ(Block_At(key, w[Print_Field_Settings]), "SET" + Le32(0x7ff7ff));
        EXPECT_EQ(Block_At(key, w[Print_Field_Case]), Le32(1));
        EXPECT_EQ(w[Print_Field_Object] != 0, c.object);
        if (c.object) {
            EXPECT_EQ(Block_At(key, w[Print_Field_Object]), Le32(7));
        }
        EXPECT_EQ(w[Print_Field_Extra] != 0, c.pageFormat);
        if (c.pageFormat) {
            EXPECT_EQ(Block_At(key, w[Print_Field_Extra]).size(), 576u);
        }
        // The view loads back into the same window with the same description.
        Close_Print_List();
        ViewSelectionList* list = Get_Print_View_List();
        // New views are appended, so the last row is the one just stored.
        Menu_List_Set_Current(list, list->count - 1);
        // Starts from a window kind other than the stored one, so that the check after loading can
        // only pass if loading switched it.
        Viewer_Frame.windowKind = Window_Graphic == c.window ? Window_Table : Window_Graphic;
        Viewer_Frame.restartFlags = 0;
        Choose_Current_Row();
        Load_Print_View();
        EXPECT_EQ(Viewer_Frame.windowKind, c.window);
        EXPECT_TRUE(Viewer_Frame.restartFlags & Restart_View);
        EXPECT_EQ(Read_Whole_File(dir / "QUADLYST.TMP"), description);
        // The settings, for a graphic view its page format as block 2048, and the end marker.
        const std::string settings = Read_Whole_File(dir / "QUADVPST.TMP");
        // The explicit length 4 keeps the zero byte that a plain literal would lose. Each block
        // head has 12 bytes: the tag, a block number and a length; the end marker has 0 for both.
        const std::string end = std::string("TLX\0", 4) + Le32(0) + Le32(0);
        if (c.pageFormat) {
            // 7 bytes of settings, a 12-byte head, 576 bytes of page format and the 12-byte end
            // marker make 607; without a page format 7 + 12 = 19 remain.
            ASSERT_EQ(settings.size(), 7u + 12 + 576 + 12);
            EXPECT_EQ(settings.substr(7, 12), std::string("TLX\0", 4) + Le32(2048) + Le32(576));
        } else {
            EXPECT_EQ(settings.size(), 7u + 12);
        }
        EXPECT_EQ(settings.substr(0, 7), "SET" + Le32(0x7ff7ff));
        EXPECT_EQ(settings.substr(settings.size() - 12), end);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "QUADPRLT.TMP"));
}

TEST_F(PrintViewTest, TheVisiblePartOfAZoomedViewIsAFixedCutOut) {
    for (bool z : {true, false}) {
        zoomed = z;
        ASSERT_EQ(Store_Print_View(0, "Zoom", 0), 1);
        Close_Print_List();
        char key[64];
        // The header count includes the first heading, so it is also the position and number of
        // the view just appended: 2 in the first pass, 3 in the second.
        const uint32_t n = uint32_t(Print_List_Header_Record().count);
        Format_Print_List_Key(key, sizeof key, n, n);
        const std::string format = Block_At(key, Words(key)[Print_Field_Extra]);
        ASSERT_EQ(format.size(), 576u);
        PrintLayout back(0);
        ASSERT_TRUE(back.setFormat(reinterpret_cast<const unsigned char*>(format.data())));
        // The mask drops the low byte and the bits from 0x100000 up. The 0x100 from the set-up is
        // kept, with 0x2000 added for a zoomed view and 0x1000 for an unzoomed one.
        EXPECT_EQ(back.areaMode & 0xFFF00, z ? 0x2100 : 0x1100) << z;
        EXPECT_TRUE(back.areaMode & 0x100000);
        if (z) {
            EXPECT_FLOAT_EQ(back.storedArea.xmin, 1);
            EXPECT_FLOAT_EQ(back.storedArea.ymin, 2);
            EXPECT_FLOAT_EQ(back.storedArea.xmax, 30);
            EXPECT_FLOAT_EQ(back.storedArea.ymax, 40);
            EXPECT_EQ(back.storedArea.empty, 0);
        }
    }
}

TEST_F(PrintViewTest, ReplacingKeepsPositionNumberAndStoredTitle) {
    ASSERT_EQ(Store_Print_View(0, "Erste", 0), 1);
    ASSERT_EQ(Store_Print_View(0, "Zweite", 0), 1);
    description = "neu";
    Viewer_Frame.windowKind = Window_Table;
    // Entry 1 of the view list is "Erste", stored under key 2 because the heading comes first.
    // Description and kind are replaced, while the title passed here is not used.
    ASSERT_EQ(Store_Print_View(1, "ignoriert", 0), 1);
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002",
                                                        "00000003 00000003"}));
    const std::vector<uint32_t> w = Words("00000002 00000002");
    EXPECT_EQ(int32_t(w[Print_Field_Kind]), Print_Kind_Table);
    EXPECT_EQ(Block_At("00000002 00000002", w[Print_Field_Description]), "neu");
    char name[32];
    Print_Record_Get_Name(reinterpret_cast<const int32_t*>(w.data()), name);
    EXPECT_STREQ(name, "Erste");
    // The heading and two views: replacing must not raise the count.
    EXPECT_EQ(Print_List_Header_Record().count, 3);
}

TEST_F(PrintViewTest, AFailedReplacementKeepsTheOldView) {
    ASSERT_EQ(Store_Print_View(0, "Erste", 0), 1);
    Close_Print_List();
    // The whole data is compared afterwards, so even a single offset changed by the failed attempt
    // would be noticed.
    const std::string before = Key_Data(Print_List_Element_Type, "00000002 00000002");
    settingsFail = true;
    EXPECT_EQ(Store_Print_View(1, "", 0), 0);
    Close_Print_List();
    EXPECT_EQ(Key_Data(Print_List_Element_Type, "00000002 00000002"), before);
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002"}));
    // A new view that fails is not stored.
    EXPECT_EQ(Store_Print_View(0, "Dritte", 0), 0);
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002"}));
}

TEST_F(PrintViewTest, AKeyThatCannotBeMadeIsReported) {
    // Replacing with a list entry whose key is gone.
    ASSERT_EQ(Store_Print_View(0, "Erste", 0), 1);
    // The list is built while the key still exists, so its entry 1 outlives the deletion that
    // follows and the replacement runs into a missing key.
    Get_Print_View_List();
    QRNKeyFileDelete(Print_List_Handle(), Print_List_Element_Type, "00000002 00000002");
    EXPECT_EQ(Store_Print_View(1, "", 0), 0);
    EXPECT_NE(Log().find("Fehler beim Speichern der Druckansicht."), std::string::npos) << Log();
}

bool Some_Deselected() { return true; }

TEST_F(PrintViewTest, TheSaveSheetStoresTheProposedNameOnOkAndNothingOnCancel) {
    Run_Script("");  // the script ends at once: the sheet is cancelled
    Save_Print_View();
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001"}));
    // Starts from a copy of the installed hooks, so that adding one keeps the others working.
    Print_Window_Hooks h = Print_Hooks();
    h.objectsDeselected = Some_Deselected;
    Set_Print_Window_Hooks(&h);
    Run_Script("mouse 500 400\nkey 13\n");
    Save_Print_View();
    Close_Print_List();
    EXPECT_EQ(Element_Keys(), (std::vector<std::string>{"00000001 00000001", "00000002 00000002"}));
    char name[32];
    const std::vector<uint32_t> w = Words("00000002 00000002");
    Print_Record_Get_Name(reinterpret_cast<const int32_t*>(w.data()), name);
    EXPECT_STREQ(name, "Druckansicht 2");
    // The searched text stops before the umlaut, so the check does not depend on how that letter
    // is encoded in the log.
    EXPECT_NE(Log().find("Es sind einige Objekte abgew"), std::string::npos) << Log();
}

}  // namespace
