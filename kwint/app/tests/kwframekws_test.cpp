// The conversion file of imported sections follows the model of the plane frame through the
// save's undo snapshots: each snapshot slot and the redo state keep the sections of their time,
// undo and redo bring them back; the other classes write none.
#include <cstring>
#include <filesystem>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "qrnalloc.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/members/qimport.h"
#include "workfile.h"

namespace {

class FrameSectionSnapshots : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        std::filesystem::copy_file(SUITE_SOURCE_DIR "/vemoextr/tests/data/nachweis.def",
                                   dir + "/dram/" + Nachweis_Def_Name(),
                                   std::filesystem::copy_options::overwrite_existing);
        Undo_State() = Undo_Ring();
        Application(220);
        Set_Work_Folder("QUAD");
        Reset_QImport_State();
    }
    void TearDown() override {
        Reset_QImport_State();
        Undo_State() = Undo_Ring();
        KwintTest::TearDown();
    }
    // A section of the list with the name and a text of its own.
    static QImport* Section(const char* name) {
        QImport* q = Make_QImport();
        q->kind = 1;
        std::snprintf(q->name, sizeof q->name, "%-24.24s", name);
        const std::string text = std::string("OBJECT\n1 0 0\n\xAE") + q->name + "\xAF\nVALUES\n.A__ 1\n";
        q->text_length = int(text.size()) + 1;
        q->text = static_cast<char*>(QRN_Malloc("test", __LINE__, "text", text.size() + 1));
        std::memcpy(q->text, text.c_str(), text.size() + 1);
        return q;
    }
    static std::string Names() {
        std::string s;
        for (int k = 1; k <= Count_QImports(); ++k) s += Trim_Blanks(QImport_Name(QImport_At(k))) + std::string(";");
        return s;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir + "/" + name); }
};

TEST_F(FrameSectionSnapshots, SlotsAndTheRedoStateKeepTheirSections) {
    ASSERT_EQ(Problem_Class(), Class_Ebener_Rahmen);
    Undo_State().levels = 5;
    // Slots 0 to 2 without sections: no conversion files.
    for (int k = 0; k < 3; ++k) ASSERT_EQ(Save_Current_Data_to_Undo("Stab"), 1);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Exists("QUAD" + std::to_string(k) + ".KWS")) << k;
    Section("Erster");
    ASSERT_EQ(Save_Current_Data_to_Undo("Querschnitt"), 1); // slot 3
    EXPECT_TRUE(Exists("QUAD3.KWS"));
    Section("Zweiter");
    EXPECT_EQ(Names(), "Erster;Zweiter;");
    // Undo: the state of now goes to the redo slot 999, slot 3 comes back.
    ASSERT_EQ(Restore_Current_Data_from_Undo(-1), 1);
    EXPECT_TRUE(Exists("QUAD999.KWS"));
    EXPECT_EQ(Names(), "Erster;");
    // Redo: both again.
    ASSERT_EQ(Restore_Current_Data_from_Undo(2), 1);
    EXPECT_EQ(Names(), "Erster;Zweiter;");
    // One more undo reads slot 3 again; the one before it (slot 2) had none.
    ASSERT_EQ(Restore_Current_Data_from_Undo(-1), 1);
    EXPECT_EQ(Names(), "Erster;");
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Names(), "");
}

TEST_F(FrameSectionSnapshots, TheSaveWritesTheComponentsFile) {
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_FALSE(Exists("QUAD.KWS"));
    Section("Erster");
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_NE(Read_Text(dir + "/QUAD.KWS").find("\n@SYNC1@\n1 "), std::string::npos);
    Reset_QImport_State();
    Set_Work_Folder("QUAD");
    // A plate writes none.
    Application(104);
    std::filesystem::remove(dir + "/QUAD.KWS");
    Section("Platte");
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_FALSE(Exists("QUAD.KWS"));
}

} // namespace
