// The undo service: the ring of snapshot files, undo and redo, plane editing, a snapshot that
// cannot be written, the button, and the recovery after an irregular end.
#include "kwint/app/kwundo.h"

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/editors/nchwdef.h"

namespace {

class KwintUndo : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        // The verification definitions (under the name of the norm in use), which reading a
        // snapshot back loads once per run: with them there, the only messages are those of the
        // undo service.
        std::filesystem::copy_file(SUITE_SOURCE_DIR "/vemoextr/tests/data/nachweis.def",
                                   dir + "/dram/" + Nachweis_Def_Name(),
                                   std::filesystem::copy_options::overwrite_existing);
        Undo_State() = Undo_Ring();
        Reset_Viewport_Stack();
    }
    void TearDown() override {
        Undo_State() = Undo_Ring();
        KwintTest::TearDown();
    }
    // The model's state in these tests: its comment on the whole system, which the model file's
    // writer puts into every snapshot and its reader brings back.
    static void Model(const std::string& text) { Set_Global_User_Text(1, text.c_str()); }
    static std::string Model() {
        const char* text = Global_User_Text(1);
        return text ? text : "";
    }
    // Whether the snapshot file holds the model of that state.
    bool Holds(const std::string& name, const std::string& model) const {
        const std::string block =
            "\nGLOBALUSERTEXT 1\nTXB" + std::to_string(model.size()) + "\n\xAE" + model + "\xAF\n";
        return Read_Text(dir + "/" + name).find(block) != std::string::npos;
    }
    // The next snapshot goes to a full disk: its slot file is a link to /dev/full, where every
    // write fails once the buffer is flushed. Answers false when there is no such device.
    bool Fill_Disk_For_Next_Slot() const {
        if (!std::filesystem::exists("/dev/full")) return false;
        const std::string slot = dir + "/" + Undo_Slot_File_Name(Undo_State().index);
        std::filesystem::remove(slot);
        std::filesystem::create_symlink("/dev/full", slot);
        return true;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir + "/" + name); }
    void Age(const std::string& name, long seconds_ago) const {
        const std::string path = dir + "/" + name;
        struct stat st {};
        stat(path.c_str(), &st);
        struct utimbuf t {st.st_atime, st.st_mtime - seconds_ago};
        utime(path.c_str(), &t);
    }
};

TEST_F(KwintUndo, SlotNamesAndAThreeLevelRing) {
    EXPECT_STREQ(Undo_Slot_File_Name(7), "QUAD_007.KWD");
    EXPECT_STREQ(Redo_File_Name(), "QUAD_RDO.KWD");
    // The slot takes the first four characters of the component, the redo file all of it.
    const struct {
        const char *id, *slot7, *redo;
    } names[] = {{"AB12", "AB12_007.KWD", "AB12_RDO.KWD"}, {"X", "X_007.KWD", "X_RDO.KWD"}};
    for (const auto& n : names) {
        ASSERT_EQ(Set_Component_Identifier(n.id), 1) << n.id;
        EXPECT_STREQ(Undo_Slot_File_Name(7), n.slot7);
        EXPECT_STREQ(Redo_File_Name(), n.redo);
    }
    Set_Component_Identifier("QUAD");
    Undo_State().levels = 3;
    for (const char* m : {"A", "B", "C", "D"}) {
        Model(m);
        EXPECT_EQ(Save_Current_Data_to_Undo(m), 1);
    }
    // The fourth snapshot overwrote slot 0: three undo steps, back to B.
    EXPECT_TRUE(Holds("QUAD_000.KWD", "D"));
    EXPECT_EQ(Undo_State().stored, 3);
    Model("E");
    for (const char* expected : {"D", "C", "B"}) {
        EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
        EXPECT_EQ(Model(), expected);
    }
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 0);
    EXPECT_EQ(Model(), "B");
    EXPECT_EQ(Undo_State().stored, 0);
}

TEST_F(KwintUndo, UndoRedoUndoReadTheSameSlot) {
    Model("before");
    Save_Current_Data_to_Undo("Linie l\x94schen");
    Model("after");
    EXPECT_EQ(Restore_Current_Data_from_Undo(-1), 1); // undo, keeping the redo state
    EXPECT_EQ(Model(), "before");
    EXPECT_EQ(Undo_State().redo, 1);
    EXPECT_TRUE(Holds("QUAD_RDO.KWD", "after"));
    const int slot = Undo_State().index;
    EXPECT_EQ(Restore_Current_Data_from_Undo(2), 1); // redo
    EXPECT_EQ(Model(), "after");
    EXPECT_EQ(Undo_State().redo, 0);
    EXPECT_EQ(Restore_Current_Data_from_Undo(2), 0); // nothing more to redo
    EXPECT_EQ(Restore_Current_Data_from_Undo(-1), 1);
    EXPECT_EQ(Undo_State().index, slot); // the same slot again
    EXPECT_EQ(Model(), "before");
    // A new snapshot ends the redo chain: mode 0 then undoes without asking.
    Model("other");
    Save_Current_Data_to_Undo("Punkte manuell erzeugen");
    EXPECT_EQ(Undo_State().redo, 0);
    const int sheets = plat::Sheet_Activation_Count("UNDO oder REDO");
    EXPECT_EQ(Restore_Current_Data_from_Undo(0), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("UNDO oder REDO"), sheets);
    EXPECT_EQ(Model(), "other");
    // With a redo state mode 0 asks; a script at its end answers neither.
    EXPECT_EQ(Undo_State().redo, 1);
    EXPECT_EQ(Restore_Current_Data_from_Undo(0), 0);
    EXPECT_EQ(plat::Sheet_Activation_Count("UNDO oder REDO"), sheets + 1);
}

// A bridge plate's snapshots hold no bridge options: undo and redo leave them as they are.
TEST_F(KwintUndo, UndoAndRedoLeaveTheBridgeOptions) {
    Application(114);
    Bridge_Options() = Bridge_Options_Defaults();
    Model("before");
    Save_Current_Data_to_Undo("Linie l\x94schen");
    EXPECT_EQ(Read_Text(dir + "/" + Undo_Slot_File_Name(Undo_State().index)).find("BRIDGE_GLOBAL"),
              std::string::npos);
    Model("after");
    Bridge_Options().Bridge_Type = 2, Bridge_Options().Gamma_C[0] = 1.35;
    EXPECT_EQ(Restore_Current_Data_from_Undo(-1), 1);
    EXPECT_EQ(Model(), "before");
    EXPECT_EQ(Bridge_Options().Bridge_Type, 2);
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_C[0], 1.35);
    Bridge_Options().Reduction_Settlement = 0.3;
    EXPECT_EQ(Restore_Current_Data_from_Undo(2), 1);
    EXPECT_EQ(Model(), "after");
    EXPECT_EQ(Bridge_Options().Bridge_Type, 2);
    EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Settlement, 0.3);
    Bridge_Options() = Bridge_Options_Defaults();
}

TEST_F(KwintUndo, AGoneSnapshotFileGivesNothingBackAndSaysSo) {
    Model("A");
    Save_Current_Data_to_Undo("a");
    Model("B");
    std::filesystem::remove(dir + "/QUAD_000.KWD");
    const int messages = plat::Message_Count();
    EXPECT_EQ(Restore_Current_Data_from_Undo(-1), 0);
    EXPECT_EQ(plat::Message_Count(), messages + 1);
    EXPECT_NE(Log().find("ist nicht mehr vorhanden."), std::string::npos);
    EXPECT_EQ(Model(), "B");
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Undo_State().index, 1);
    EXPECT_EQ(Undo_State().redo, 0);
    // Nor does a gone redo file.
    Model("A");
    Save_Current_Data_to_Undo("a");
    Model("C");
    ASSERT_EQ(Restore_Current_Data_from_Undo(-1), 1);
    std::filesystem::remove(dir + "/QUAD_RDO.KWD");
    EXPECT_EQ(Restore_Current_Data_from_Undo(2), 0);
    EXPECT_EQ(Model(), "A");
    EXPECT_EQ(plat::Message_Count(), messages + 2);
}

TEST_F(KwintUndo, PlaneEditingCannotUndoPastItsStart) {
    Model("3D");
    Save_Current_Data_to_Undo("a");
    Save_Current_Data_to_Undo("b");
    Set_View_Mode(2);
    Reset_Plane_Undo_Count();
    Model("p1");
    Save_Current_Data_to_Undo("c");
    Model("p2");
    Save_Current_Data_to_Undo("d");
    Model("p3");
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Model(), "p1");
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 0); // older snapshots exist, but not here
    EXPECT_EQ(Undo_State().stored, 2);
    EXPECT_EQ(View_Mode(), 2);
    Set_View_Mode(0);
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
}

TEST_F(KwintUndo, DiscardAndTheActionText) {
    Save_Current_Data_to_Undo(std::string(100, 'x').c_str());
    EXPECT_EQ(std::string(Undo_State().texts[0]), std::string(87, 'x'));
    const Undo_Ring kept = Undo_State();
    Save_Current_Data_to_Undo("y");
    Discard_Undo_State();
    EXPECT_EQ(Undo_State().index, kept.index);
    EXPECT_EQ(Undo_State().stored, kept.stored);
    Discard_Undo_State();
    Discard_Undo_State(); // nothing stored: nothing happens
    EXPECT_EQ(Undo_State().index, 0);
    EXPECT_EQ(Undo_State().stored, 0);
    // Switched off, nothing is taken or given back.
    Set_Undo_Enabled(0);
    EXPECT_EQ(Save_Current_Data_to_Undo("z"), 0);
    EXPECT_FALSE(Exists("QUAD_000.KWD") && Undo_State().stored > 0);
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 0);
    Set_Undo_Enabled(1);
}

TEST_F(KwintUndo, ASnapshotThatCannotBeWrittenKeepsTheRingAndSaysSo) {
    Model("A");
    Save_Current_Data_to_Undo("a");
    Model("B");
    if (!Fill_Disk_For_Next_Slot()) GTEST_SKIP() << "no /dev/full";
    const int messages = plat::Message_Count();
    EXPECT_EQ(Save_Current_Data_to_Undo("b"), 0);
    EXPECT_EQ(plat::Message_Count(), messages + 1);
    EXPECT_NE(Log().find("konnte nicht geschrieben werden!"), std::string::npos);
    EXPECT_FALSE(Exists("QUAD_001.KWD")); // no broken slot is left to be recovered later
    EXPECT_EQ(Undo_State().index, 1);
    EXPECT_EQ(Undo_State().stored, 1);
    // Undo brings back the state before the last complete snapshot, not an older one.
    Model("C");
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Model(), "A");
    // The save's own snapshot goes once restored: it would look like a change not saved.
    Model("D");
    Save_Current_Data_to_Undo("interne Sicherung");
    ASSERT_TRUE(Exists("QUAD_000.KWD"));
    Restore_Current_Data_from_Undo(1);
    Remove_Restored_Slot_File();
    EXPECT_FALSE(Exists("QUAD_000.KWD"));
}

// The save: model file, its own snapshot, clean-up and renumbering, the snapshot given back.
TEST_F(KwintUndo, TheSavesOwnSnapshotGivesTheModelBackAndLeavesNoSlotNewerThanTheFile) {
    Model("edited");
    Save_Current_Data_to_Undo("Linie l\x94schen"); // an action before the save, slot 0
    Age("QUAD_000.KWD", 100);
    std::ofstream(dir + "/QUAD.KWD") << "\nGLOBALS 5\n";
    Age("QUAD.KWD", 50);
    Model("saved");
    const int taken = Take_Save_Snapshot();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(std::string(Undo_State().texts[1]), "interne Sicherung");
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 1); // newer than the file it stands for
    Model("cleaned and renumbered");
    Restore_Save_Snapshot(taken);
    EXPECT_EQ(Model(), "saved");
    EXPECT_FALSE(Exists("QUAD_001.KWD"));
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 0); // no change reported right after the save
    // The action before the save can still be undone.
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Model(), "edited");
    // Not written: reported, and there is nothing to give back.
    const int messages = plat::Message_Count();
    if (!Fill_Disk_For_Next_Slot()) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(Take_Save_Snapshot(), -1);
    EXPECT_FALSE(Exists("QUAD_000.KWD")); // the broken slot is gone
    EXPECT_EQ(plat::Message_Count(), messages + 1);
    EXPECT_EQ(Undo_State().stored, 0);
    Model("as saved");
    Restore_Save_Snapshot(-1);
    EXPECT_EQ(Model(), "as saved");
    // Switched off: nothing taken, nothing given back.
    Set_Undo_Enabled(0);
    EXPECT_EQ(Take_Save_Snapshot(), 0);
    Restore_Save_Snapshot(0);
    Set_Undo_Enabled(1);
    EXPECT_EQ(Model(), "as saved");
    EXPECT_EQ(plat::Message_Count(), messages + 1);
}

TEST_F(KwintUndo, TheButtonAndTheMenuFlags) {
    int undo = -1, redo = -1;
    Set_Undo_Flag_Pointers(&undo, &redo);
    Update_Undo_Button();
    EXPECT_EQ(undo, 0); EXPECT_EQ(redo, 0);
    Save_Current_Data_to_Undo("Linie l\x94schen");
    Update_Undo_Button();
    EXPECT_EQ(undo, 1); EXPECT_EQ(redo, 0);
    Restore_Current_Data_from_Undo(-1);
    Update_Undo_Button();
    EXPECT_EQ(undo, 0); EXPECT_EQ(redo, 1);
    Set_Undo_Flag_Pointers(nullptr, nullptr);
}

TEST_F(KwintUndo, ClearingAndNewerSlots) {
    Save_Current_Data_to_Undo("a");
    Save_Current_Data_to_Undo("b");
    std::ofstream(dir + "/QUAD.KWD") << "\nGLOBALS 5\n";
    Age("QUAD.KWD", 100);
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 1);
    Age("QUAD_000.KWD", 200), Age("QUAD_001.KWD", 200);
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 0);
    Clear_Undo_Files();
    EXPECT_FALSE(Exists("QUAD_000.KWD"));
    EXPECT_FALSE(Exists("QUAD_001.KWD"));
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Undo_Files_Newer_Than_Model(), 0);
}

TEST_F(KwintUndo, RecoveryKeepsTheOldFilesWindowDisplayAndAnnexSections) {
    const std::string old_file =
        "\nWINDOWS_POSITION\n 10 20 800 600 0\n 180 2\n"
        "\nGLOBALS 5\n 0.8\n\nPOINTS 1\n old point\n\nBETBODSCH-DATA\n"
        "\nVISIPROPS\n 1 2 3\n\nACTIV_NADNAME\n\xAE" "DE\xAF\n"
        "\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 1\n 114 0.5\n";
    std::ofstream(dir + "/QUAD.KWD") << old_file;
    std::ofstream(dir + "/QUAD_003.KWD") << "\nGLOBALS 5\n 0.5\n\nPOINTS 2\n new point\n\nBETBODSCH-DATA\n";
    std::ofstream(dir + "/QUAD_001.KWD") << "\nGLOBALS 5\n 0.1\n";
    Age("QUAD.KWD", 300);
    Age("QUAD_001.KWD", 200);
    plat::Message_Push_Answer(1);
    Recover_Undo_Snapshots();
    EXPECT_NE(Log().find("Soll die letzte tempor"), std::string::npos);
    EXPECT_EQ(Read_Text(dir + "/QUAD.KWD"),
              "\nWINDOWS_POSITION\n 10 20 800 600 0\n 180 2\n"
              "\nGLOBALS 5\n 0.5\n\nPOINTS 2\n new point\n\nBETBODSCH-DATA\n"
              "\nVISIPROPS\n 1 2 3\n\nACTIV_NADNAME\n\xAE" "DE\xAF\n"
              "\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 1\n 114 0.5\n");
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_FALSE(Exists(Undo_Slot_File_Name(slot)));
    EXPECT_FALSE(Exists("QUAD_REC.KWD"));
}

TEST_F(KwintUndo, AnOlderSlotGoesWithoutAQuestionAndANoKeepsTheModel) {
    std::ofstream(dir + "/QUAD.KWD") << "\nGLOBALS 5\n 0.8\n";
    std::ofstream(dir + "/QUAD_002.KWD") << "\nGLOBALS 5\n 0.2\n";
    Age("QUAD_002.KWD", 100);
    const int messages = plat::Message_Count();
    Recover_Undo_Snapshots();
    EXPECT_EQ(plat::Message_Count(), messages);
    EXPECT_FALSE(Exists("QUAD_002.KWD"));
    std::ofstream(dir + "/QUAD_004.KWD") << "\nGLOBALS 5\n 0.4\n";
    Age("QUAD.KWD", 100);
    plat::Message_Push_Answer(0);
    Recover_Undo_Snapshots();
    EXPECT_EQ(plat::Message_Count(), messages + 1);
    EXPECT_EQ(Read_Text(dir + "/QUAD.KWD"), "\nGLOBALS 5\n 0.8\n");
    EXPECT_FALSE(Exists("QUAD_004.KWD"));
}

// A session that ended irregularly before its first save: the newest slot becomes the model file.
TEST_F(KwintUndo, ASlotWithoutAModelFileIsRecoveredAsItStands) {
    std::ofstream(dir + "/QUAD_005.KWD") << "\nGLOBALS 5\n 0.5\n";
    std::ofstream(dir + "/QUAD_002.KWD") << "\nGLOBALS 5\n 0.2\n";
    Age("QUAD_002.KWD", 100);
    plat::Message_Push_Answer(1);
    Recover_Undo_Snapshots();
    EXPECT_EQ(Read_Text(dir + "/QUAD.KWD"), "\nGLOBALS 5\n 0.5\n");
    EXPECT_FALSE(Exists("QUAD_005.KWD"));
    EXPECT_FALSE(Exists("QUAD_002.KWD"));
}

TEST_F(KwintUndo, ChangingTheLevelsAndAnsweringNoKeepsBoth) {
    Save_Current_Data_to_Undo("a");
    // The sheet of 277 x 214 in the middle of the screen (an earlier test may have resized it):
    // one step down, then OK.
    const int x0 = NPIXEL_X / 2 - 138, y0 = NPIXEL_Y / 2 - 107;
    Script(Click_At(x0 + 221, y0 + 143) + Click_At(x0 + 277 - 25, y0 + 214 - 21));
    plat::Message_Push_Answer(0);
    Edit_Undo_Settings();
    EXPECT_NE(Log().find("Anzahl der undo-Level "), std::string::npos);
    EXPECT_EQ(Undo_State().levels, 10);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_TRUE(Exists("QUAD_000.KWD"));
    // Yes: the files go and the ring has 9 levels.
    Script(Click_At(x0 + 221, y0 + 143) + Click_At(x0 + 277 - 25, y0 + 214 - 21));
    plat::Message_Push_Answer(1);
    Edit_Undo_Settings();
    EXPECT_EQ(Undo_State().levels, 9);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_FALSE(Exists("QUAD_000.KWD"));
}

} // namespace
