// The job mailbox: the lock, the cleared reply, the time-out, the wait while the environment
// works and its cancel, the creation and the save-as through the environment's side of vemoenv
// (vemoenv/mailbox), and the proposal of the save-as dialog.
#include "kwint/app/kwmailbox.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoenv/mailbox.h"
#include "vemowin/display.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;
namespace mb = mailbox;

namespace {

// The environment in a thread: the real answering of vemoenv, or one that takes the job and
// then only says it works.
class Environment {
  public:
    enum Kind { Answering, Working_For_Ever };
    Environment(unsigned char* block, std::string root, Kind kind)
        : thread_([this, block, root, kind] {
              while (!stop_) {
                  if (kind == Answering) {
                      if (mb::Answer_Job(block, root)) ++jobs_;
                  } else if (mb::Get_Word(block, mb::Action) != 0) {
                      mb::Put_Word(block, mb::Action, 0);
                      mb::Put_Word(block, mb::Reply, mb::Reply_Working);
                      ++jobs_;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~Environment() { Stop(); }
    // Ends the environment; answers the jobs it answered (counted once it has ended, as the
    // client may go on before the environment's thread has counted its last answer).
    int Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return jobs_;
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<int> jobs_{0};
    std::thread thread_;
};

class MailboxTest : public KwintTest {
  protected:
    std::string home, root;
    unsigned char* block = nullptr;
    void SetUp() override {
        KwintTest::SetUp();
        home = dir + "/home", root = home + "/ROOT";
        fs::create_directories(root + "/QUAD");
        setenv("ROOT", root.c_str(), 1);
        Close_Global_Data_Storage();
        void* mapping = CreateFileMappingA(mb::Block_Name, mb::Block_Size);
        ASSERT_NE(mapping, nullptr);
        CloseHandle(mapping);
        Open_Global_Data_Storage();
        block = Global_Data_Storage();
        ASSERT_NE(block, nullptr);
    }
    void TearDown() override {
        Close_Global_Data_Storage();
        unsetenv("ROOT");
        unsetenv("HOME_FOR_TEST");
        KwintTest::TearDown();
    }
    int32_t Word(int offset) const { return mb::Get_Word(block, offset); }
};

TEST_F(MailboxTest, ALockedMailboxIsNotWaitedForAndStaysLocked) {
    mb::Put_Word(block, mb::Lock, 1234);
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Perform_CreateObject_Action(104, "Neu", "", "", 1), nullptr);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_NE(Log().find("[Meldung: QRN ist gerade besch"), std::string::npos) << Log();
    Set_Mailbox_Trace(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Perform_RefreshMask_Action(0), 0); // no box for the refresh
    Set_Mailbox_Trace(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Perform_RefreshMask_Action: win_id = " + std::to_string(QRNFrameHandle()) +
                  "\nPELMAR: PUBLIC AREA locked. (lock = 1234)\n");
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_EQ(Word(mb::Lock), 1234);
    EXPECT_EQ(Word(mb::Action), 0); // nothing written
}

// A "success" left by an earlier job is not taken for this job's answer: with nobody answering
// the refresh ends after its three seconds, the lock free again.
TEST_F(MailboxTest, AReplyThatStaysZeroEndsTheJobAfterThreeSeconds) {
    mb::Put_Word(block, mb::Reply, mb::Reply_Success);
    EXPECT_EQ(Perform_RefreshMask_Action(0), 0);
    EXPECT_EQ(Word(mb::Lock), 0);
    EXPECT_EQ(Word(mb::Reply), 0);
    EXPECT_EQ(Word(mb::Action), mb::Action_Refresh);
    EXPECT_EQ(mb::Get_Text(block, mb::Cdata0), root + "\\QUAD");
}

// While the environment says it works the client waits without a time limit, until the user
// gives the wait up with Escape.
TEST_F(MailboxTest, AWorkingEnvironmentIsAwaitedUntilTheUserCancels) {
    Script("sleep 3500\nkey 27\n");
    int result = -1;
    {
        Environment env(block, root, Environment::Working_For_Ever);
        result = Perform_RefreshMask_Action(0);
        EXPECT_EQ(env.Stop(), 1);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(hitkey(), -1); // the Escape was taken by the wait, after the 3 s of a silence
    EXPECT_EQ(Word(mb::Lock), 0);
}

TEST_F(MailboxTest, TheEnvironmentCreatesAComponent) {
    Write_Text(root + "/QUAD/VEMOENV.CUR", "IDENT=QUAD\nNAME=Decke\nAPPNR=104\nOBJID=3\nPROJECT=Haus\n");
    Write_Text(dir + "/maske.msk", "mask");
    const char* ident = nullptr;
    {
        Environment env(block, root, Environment::Answering);
        ident = Create_New_Object(114, "Schale 1", (dir + "/maske.msk").c_str(), "Kuppel");
    }
    ASSERT_NE(ident, nullptr);
    EXPECT_STREQ(ident, "SCH1");
    EXPECT_EQ(Read_Text(root + "/SCH1/VEMOENV.CUR"),
              "IDENT=SCH1\nNAME=Schale 1\nAPPNR=114\nOBJID=4\nPROJECT=\nDESCRIPTION=Kuppel\n");
    EXPECT_EQ(Read_Text(root + "/SCH1/SCH1.MSK"), "mask");
    EXPECT_EQ(Word(mb::Idata0), 114);
    EXPECT_EQ(Word(mb::Lock), 0);
    // A path outside the root is refused by the environment.
    mb::Put_Text(block, mb::Cdata0, dir + "\\QUAD");
    mb::Put_Word(block, mb::Action, mb::Action_Refresh);
    EXPECT_TRUE(mb::Answer_Job(block, root));
    EXPECT_EQ(Word(mb::Reply), mb::Reply_Error);
}

TEST(MailboxProposal, CopyOfShortAndLongNames) {
    char text[26];
    Copy_Proposal("Decke1", text);
    EXPECT_STREQ(text, "Kopie von Decke1         ");
    Copy_Proposal("Deckenplatte Achse A", text); // 20 characters
    EXPECT_STREQ(text, "Kopie von Deckenplatt ...");
    EXPECT_EQ(std::strlen(text), 25u);
}

TEST(MailboxSaveAs, OnlyComponentsInsideTheRoot) {
    struct Case {
        const char* folder;
        int inside;
    } cases[] = {
        {"/h/ROOT/QUAD", 1}, {"/h/ROOT", 0},       {"/h/ROOTX/QUAD", 0},
        {"/h/other/QUAD", 0}, {"/h/ROOT/../x", 0}, {"/h/ROOT/a/b", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Inside_Component_Root(c.folder, "/h"), c.inside) << c.folder;
    EXPECT_EQ(Inside_Component_Root("/h/ROOT/QUAD", ""), 0);
}

// Save-as: outside HOME/ROOT refused; inside the environment copies the component without its
// undo slots, the frame takes the new name and the project window is refreshed.
TEST_F(MailboxTest, SaveAsCopiesThroughTheEnvironment) {
    const std::string keep_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    int boxes = plat::Message_Count();
    Save_Data_State_As(); // the test folder lies outside
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_NE(Log().find("deaktiviert"), std::string::npos);
    const std::string comp = root + "/QUAD";
    Write_Text(comp + "/VEMOENV.CUR", "IDENT=QUAD\nNAME=Decke\nAPPNR=104\nOBJID=3\nPROJECT=Haus\n");
    Write_Text(comp + "/QUAD.KWD", "saved model\n");
    Write_Text(comp + "/QUAD_001.KWD", "undo slot\n");
    fs::current_path(comp);
    // The dialog round (200, 150): OK 35 pixels left of its right edge, 30 above its bottom.
    const int x1 = 200 - 122 + 245, y1 = 150 - 71 + 142;
    Script("sheet\n" + Click_At(x1 - 35 + 10, y1 - 30 + 8));
    {
        Environment env(block, root, Environment::Answering);
        Save_Data_State_As();
        EXPECT_EQ(env.Stop(), 2) << Log();
    }
    setenv("HOME", keep_home.c_str(), 1);
    // The stored state kept the name and object identifier in a folder of its own; the folder
    // being edited is the copy, saved now.
    EXPECT_EQ(Read_Text(root + "/QUA1/VEMOENV.CUR"),
              "IDENT=QUA1\nNAME=Decke\nAPPNR=104\nOBJID=3\nPROJECT=Haus\n");
    EXPECT_EQ(Read_Text(root + "/QUA1/QUA1.KWD"), "saved model\n");
    EXPECT_FALSE(fs::exists(root + "/QUA1/QUA1_001.KWD"));
    const std::string cur = Read_Text(comp + "/VEMOENV.CUR");
    EXPECT_NE(cur.find("NAME=Kopie von QUAD\n"), std::string::npos) << cur;
    EXPECT_NE(cur.find("OBJID=4\n"), std::string::npos) << cur;
    EXPECT_NE(cur.find("IDENT=QUAD\n"), std::string::npos) << cur;
    EXPECT_EQ(CurOb_Object_Id(), 4);
    EXPECT_STREQ(CurOb_Basicname(), "Kopie von QUAD");
    EXPECT_EQ(plat::Display_Title(), "Platte: Kopie von QUAD");
    EXPECT_NE(Read_Text(comp + "/QUAD.KWD"), "saved model\n"); // saved after the copy
    EXPECT_EQ(Read_Text(root + "/VEMOENV.LOG"), "1 QUAD QUA1 4 Kopie von QUAD           \n2 QUAD\n");
    EXPECT_EQ(Word(mb::Lock), 0);
}

} // namespace
