// The model file and the save and load pipelines: the sections of a plate's save and their
// order, a bridge plate's file with every section written back byte for byte, the influence
// entries, the return information, the controlled save, the save while a started module runs,
// the converter of old model files, the save's own undo snapshot, and the failures that must lose
// nothing of the user's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwcarry.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwzst2.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/kwint/app/tests/data";
const std::string kTestExec = std::string(SUITE_BINARY_DIR) + "/kwint/testexec";

// The keywords of the sections in the order the file holds them.
std::vector<std::string> Section_Order(const std::string& text) {
    std::vector<std::string> order;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        const std::string line = text.substr(at, nl - at);
        if (Is_Model_Section_Line(line.c_str())) order.push_back(line.substr(0, line.find(' ')));
        at = nl + 1;
    }
    return order;
}

// The lines of the section that opens with the keyword line, up to the next empty line.
std::string Section(const std::string& text, const std::string& key_line) {
    const size_t at = text.find("\n" + key_line + "\n");
    if (at == std::string::npos) return "<no " + key_line + ">";
    const size_t end = text.find("\n\n", at + 1);
    return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
}

class KwintModelFile : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Fresh_Model_Records();
        Clear_Model();
        Forget_Tracked_Process();
        unsetenv("VEMO_STANDIN_ANSWER");
    }
    void TearDown() override {
        // The lists a model file filled go, so that no later test of the process meets them.
        Forget_Tracked_Process();
        Clear_Model();
        Einw_Free_Lists();
        Nchw_Free_All();
        Reset_NAD_Registry();
        KwintTest::TearDown();
    }
};

TEST_F(KwintModelFile, APlateSaveWritesTheSectionsInTheirOrderWithTheirValues) {
    Write_Text("QUADXXUV.000", "system data of an earlier mesh\n");
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string kwd = Read_Text("QUAD.KWD");
    const std::vector<std::string> order = {
        "WINDOWS_POSITION", "GLOBALS",        "CAD-EXPORT-OPTIONS", "INFLUENCAS",
        "GLOBALUSERTEXT",   "$ZST2",          "EINWIRK-2003",       "NACHWEISE-2003",
        "DEFAULTVIEW",      "DXF-SAMPLES",    "SYSTEM_OLIPROPS",    "BETBODSCH-DATA",
        "VISIPROPS",        "ACTIV_NADNAME"};
    EXPECT_EQ(Section_Order(kwd), order);
    EXPECT_EQ(Section(kwd, "GLOBALS 5"), "GLOBALS 5\n0.800000\n1 1 30000.000000\n-1\n"
                                         "0 0 1 1 1 1 1 1 1 1 1\n3.000000 1.500000 0.500000\n"
                                         "20.000000 2.000000 20.000000 0\n");
    EXPECT_EQ(Section(kwd, "CAD-EXPORT-OPTIONS"),
              "CAD-EXPORT-OPTIONS\n 0 0 \xAE" + std::string(259, ' ') + "\xAF\n");
    EXPECT_EQ(Section(kwd, "INFLUENCAS"), "INFLUENCAS\n");
    EXPECT_EQ(Section(kwd, "GLOBALUSERTEXT 1"), "GLOBALUSERTEXT 1\nTXB0\nTXB0\n");
    EXPECT_EQ(Section(kwd, "$ZST2"), "$ZST2\n1\n0 0.300 3.000\n0 3.000 5.000\n");
    // The presets of the print-list options, field by field in the section's order.
    EXPECT_EQ(Section(kwd, "SYSTEM_OLIPROPS"),
              "SYSTEM_OLIPROPS\n"
              " 1 5 1 0 1 1 1 1 1 1 1 1 1 2 1 4 0 1 1 1\n"
              " 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 2 1 1 1 2\n"
              " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 4 1\n"
              " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
              " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n");
    // The return information; the system data must be generated again.
    EXPECT_EQ(Read_Text("QUAD.RTI"), "SAVE 1\nHIST Eingabedaten definiert/bearbeitet\n");
    EXPECT_FALSE(fs::exists("QUADXXUV.000"));
    EXPECT_FALSE(fs::exists("QUAD.KW#"));
    EXPECT_EQ(std::string(Message_Line_Text()), "Datenzustand gesichert.");
}

// A bridge plate's file that holds every section of the model file: what the input module does
// not hold yet is kept as read, the rest is read and written again, and the save writes the file
// back as it was.
TEST_F(KwintModelFile, ABridgePlateFileWithEverySectionIsWrittenBackByteForByte) {
    Application(114);
    ASSERT_EQ(Bridge_Application(), 1);
    const std::string fixture = Read_Text(kData + "/BRIDGE.KWD");
    ASSERT_FALSE(fixture.empty());
    Write_Text("QUAD.KWD", fixture);
    ASSERT_EQ(Load_Data_State(), 1);
    EXPECT_DOUBLE_EQ(Globals().edge_length, 0.5);
    EXPECT_EQ(Bridge_Options().Bridge_Type, 2);
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_C[0], 1.45);
    EXPECT_EQ(Zst2().smoothing, 1);
    EXPECT_EQ(Oli_Option(2), 0);
    EXPECT_STREQ(Global_User_Text(1), "Decke \x81" "ber EG\nzweite Zeile");
    EXPECT_EQ(Einw_Lastfaelle().count, 2);
    EXPECT_EQ(Display().s[Disp_Line_Symbols], 9);
    EXPECT_EQ(Display().s[Disp_Faded_Beams], 3);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Margin_Hor], 3.5);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Scale_Area_Loads], 0.02);
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string written = Read_Text("QUAD.KWD");
    EXPECT_EQ(written, fixture);
    // Both factor files: the bridge options' material factors stand in _BOP.EIN.
    EXPECT_EQ(Read_Text("QUAD_BOP.EIN"), "V2\n 1.45  1.10  1.30  1.00  1.50  1.15  1.50  1.15\n");
}

// A saved bridge plate's model file ends with the bridge section, inside which the national
// annex's name stands a second time.
TEST_F(KwintModelFile, ASavedBridgePlateEndsWithItsSection) {
    Application(114);
    Bridge_Options() = Bridge_Options_Defaults();
    Bridge_Options().Bridge_Type = 1;
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string kwd = Read_Text("QUAD.KWD");
    const size_t section = kwd.rfind("BRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n1 0 1 2 ");
    ASSERT_NE(section, std::string::npos);
    const size_t first = kwd.find("\nACTIV_NADNAME\n"), second = kwd.rfind("\nACTIV_NADNAME\n");
    EXPECT_LT(first, section);
    EXPECT_GT(second, section);
    // After the second name nothing but its line.
    const std::string end = kwd.substr(second + 15);
    EXPECT_EQ(end.find('\n'), end.size() - 1) << end;
    Bridge_Options() = Bridge_Options_Defaults();
}

TEST_F(KwintModelFile, InfluenceEntriesOfAKindOrIndexOutOfRangeAreDropped) {
    Write_Text("QUAD.KWD",
               "\nGLOBALS 5\n0.8\n\nINFLUENCAS\n0 5 0\n3 7 4\n99 1 2\n100 1 1\n4 2 5\n5 3 -1\n");
    ASSERT_EQ(Load_Data_State(), 1);
    const struct {
        int index, value, kind;
    } cases[] = {{0, 5, 0}, {3, 7, 4}, {99, 1, 2}, {4, 0, -1}, {5, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Influencas()[c.index].value, c.value);
        EXPECT_EQ(Influencas()[c.index].kind, c.kind);
    }
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_EQ(Section(Read_Text("QUAD.KWD"), "INFLUENCAS"), "INFLUENCAS\n0 5 0\n3 7 4\n99 1 2\n");
}

// With the control key held the save is a controlled one: no clean-up, and the plate's system
// print list is not written but its older file deleted.
TEST_F(KwintModelFile, TheControlKeyGivesAControlledSave) {
    Write_Text("QUAD_SY0.OLI", "an older system print list\n");
    Script("mods 2\n");
    Get_Mouse_Event(); // the control key goes down
    ASSERT_EQ(getkeymask(), 2);
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_NE(Log().find("kontrolliertes Speichern"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists("QUAD_SY0.OLI"));
    EXPECT_FALSE(Service_Called("Auto_Clean_Data_State()"));
    EXPECT_TRUE(fs::exists("QUAD.KWD"));
    // Without the key the clean-up runs and the file stays for the print list's own writer.
    Write_Text("QUAD_SY0.OLI", "an older system print list\n");
    Script("mods 0\n");
    Get_Mouse_Event();
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_TRUE(Service_Called("Auto_Clean_Data_State()"));
    EXPECT_TRUE(fs::exists("QUAD_SY0.OLI"));
}

// While a program the quick-start manager started still runs, the save asks; answered no it
// writes nothing.
TEST_F(KwintModelFile, TheSaveAsksWhileAStartedModuleRuns) {
    const char* argv[] = {"/bin/sleep", "5", nullptr};
    ASSERT_GT(Start_Tracked_Program("/bin/sleep", argv, 0), 0);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Save_Data_State(), 0);
    EXPECT_NE(Log().find("ist noch aktiv! Wenn Sie den Datenzustand"), std::string::npos);
    EXPECT_FALSE(fs::exists("QUAD.KWD"));
    EXPECT_FALSE(fs::exists("QUAD.RTI"));
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Save_Data_State(), 1);
    EXPECT_TRUE(fs::exists("QUAD.KWD"));
}

// A model file that cannot be written loses nothing: the last saved file stays, the message names
// it, no success is reported and the return information is not written.
TEST_F(KwintModelFile, AModelFileThatCannotBeWrittenKeepsTheOldOne) {
    Write_Text("QUAD.KWD", "\nGLOBALS 5\n0.650000\n");
    ASSERT_EQ(Load_Data_State(), 1);
    fs::create_directory("QUAD.KW#"); // the temporary file cannot be made
    EXPECT_EQ(Save_Data_State(), 0);
    EXPECT_EQ(Read_Text("QUAD.KWD"), "\nGLOBALS 5\n0.650000\n");
    EXPECT_NE(Log().find("\"QUAD.KWD\""), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists("QUAD.RTI"));
    EXPECT_NE(std::string(Message_Line_Text()), "Datenzustand gesichert.");
}

// A model file in the old format is converted before it is read; a converter that is missing or
// leaves the old format, and a file that cannot be read, end the load without a model, so that
// no save can overwrite the user's file.
TEST_F(KwintModelFile, OldModelFilesAreConvertedFirstOrTheLoadEnds) {
    const std::string old_file = "KWINT-VERSION: 2.5 alt\nPUNKTE 4\n";
    // The converter missing.
    Write_Text("QUAD.KWD", old_file);
    EXPECT_EQ(Load_Data_State(), 0);
    EXPECT_EQ(Read_Text("QUAD.KWD"), old_file);
    EXPECT_NE(Log().find("Das Programm wird ohne Datensicherung beendet."), std::string::npos);
    // The converter of the test EXEC folder leaves the new file.
    setenv("VEMO_PROGRAMPATH", kTestExec.c_str(), 1);
    plat::Reset_Current_Object();
    Set_Component_Identifier("QUAD");
    standin::Answer(dir, "\nGLOBALS 5\n0.450000\n");
    EXPECT_EQ(Load_Data_State(), 1);
    EXPECT_EQ(standin::Args(dir + "/temp", "CONVERT"), std::vector<std::string>{"QUAD"});
    EXPECT_DOUBLE_EQ(Globals().edge_length, 0.45);
    // A converter that leaves the old format.
    Write_Text("QUAD.KWD", old_file);
    standin::Answer(dir, old_file);
    EXPECT_EQ(Load_Data_State(), 0);
    EXPECT_EQ(Read_Text("QUAD.KWD"), old_file);
    // A model file that cannot be read.
    fs::remove("QUAD.KWD");
    fs::create_directory("QUAD.KWD");
    EXPECT_EQ(Load_Data_State(), 0);
    // No model file: a new component.
    fs::remove("QUAD.KWD");
    EXPECT_EQ(Load_Data_State(), 1);
    unsetenv("VEMO_PROGRAMPATH");
}

TEST_F(KwintModelFile, ACleanFirstLineAsksForTheCleanUpAndIsNotWrittenBack) {
    Write_Text("QUAD.KWD", "\nGLOBALS 5\n0.8\n\nPOINTS 1\n 1 0 0 0\n#CLEANFIRST\n\nLINES 0\n");
    ASSERT_EQ(Load_Data_State(), 1);
    EXPECT_EQ(Cleanup_Requested(), 1);
    Clear_Cleanup_Request();
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string kwd = Read_Text("QUAD.KWD");
    EXPECT_EQ(kwd.find("#CLEANFIRST"), std::string::npos);
    EXPECT_NE(kwd.find("\nPOINTS 1\n 1 0 0 0\n\nLINES 0\n"), std::string::npos) << kwd;
}

// The save takes its own snapshot before the clean-up and the renumbering and gives the model
// back from it afterwards: no slot is left that would look like a change not saved. A snapshot
// that cannot be written (a full disk) is reported, and the save then neither cleans up nor
// renumbers, so that the model in memory stays the one in the model file.
TEST_F(KwintModelFile, TheSaveTakesItsOwnSnapshotAndGivesTheModelBack) {
    Undo_State() = Undo_Ring();
    Set_Global_User_Text(1, "as saved");
    // The clean-up changes the model after the model file was written.
    Services().on_clean = [] { Set_Global_User_Text(1, "cleaned"); };
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_STREQ(Undo_State().texts[0], "interne Sicherung");
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Undo_State().index, 0);
    EXPECT_FALSE(fs::exists("QUAD_000.KWD"));
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 0);
    EXPECT_STREQ(Global_User_Text(1), "as saved"); // back as the model file holds it
    EXPECT_TRUE(Service_Called("Auto_Clean_Data_State()"));
    EXPECT_TRUE(Service_Called("Renumber_Points()"));
    // The snapshot's slot on a full disk.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", "QUAD_000.KWD");
    Service_Calls().clear();
    ASSERT_EQ(Save_Data_State(), 1); // the model file itself is written
    EXPECT_NE(Log().find("konnte nicht geschrieben werden!"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists("QUAD_000.KWD"));
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_FALSE(Service_Called("Auto_Clean_Data_State()"));
    EXPECT_FALSE(Service_Called("Renumber_Points()"));
    EXPECT_STREQ(Global_User_Text(1), "as saved");
    EXPECT_NE(Read_Text("QUAD.KWD").find("\nGLOBALUSERTEXT 1\nTXB8\n\xAE" "as saved\xAF\n"),
              std::string::npos);
    Services().on_clean = nullptr;
    Undo_State() = Undo_Ring();
}

int Take_Every_Pick(void*, int, int, int) {
    return 1;
}
void Draw_Nothing(void*) {}

// A reload starts from nothing: no queued drawing and no box of the old model answering a click.
TEST_F(KwintModelFile, ClearingTheModelEmptiesTheDrawQueueAndThePickTree) {
    struct Thing {
        Pick_Object* pick = nullptr;
        Selection_Entry* selected = nullptr;
    } thing;
    const int kind = Register_Pick_Object_Kind(Take_Every_Pick, offsetof(Thing, pick),
                                               offsetof(Thing, selected));
    Set_Pick_Kind_Enabled(kind, 0);
    Reset_Pick_Objects(0, 0, 800, 600);
    Add_Pick_Object(kind, &thing, 100, 100, 120, 120);
    Queue_Draw_Item(1.0, &thing, Draw_Nothing);
    ASSERT_NE(Pick_Object_At(110, 110), 0);
    ASSERT_FALSE(Draw_Queue_Empty());
    Service_Calls().clear();
    Clear_Model();
    EXPECT_TRUE(Draw_Queue_Empty());
    EXPECT_EQ(Pick_Object_At(110, 110), 0);
    EXPECT_TRUE(Service_Called("Clear_Selection_List_Marks()"));
}

// The frame classes keep no snapshot: after their save the loads are drawn to the saved model's
// scale in the 3D view; a save from plane editing leaves them.
TEST_F(KwintModelFile, TheFrameClassesRescaleTheirLoadsAfterTheSave) {
    struct Case {
        int application, view_mode;
        bool rescaled;
    } cases[] = {
        {220, 0, true}, // ebener Rahmen
        {121, 0, true}, // Rotationsschale
        {121, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        Set_View_Mode(c.view_mode);
        Service_Calls().clear();
        ASSERT_EQ(Save_Data_State(), 1);
        EXPECT_EQ(Service_Called("Calc_Load_Scale_Factors()"), c.rescaled);
        Set_View_Mode(0);
    }
}

} // namespace
