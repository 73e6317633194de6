// Profile-manager launch with the stand-in managers of the test EXEC folder: they record their
// arguments, hold their window open for a while and leave the answer prepared here in TEMP.
#include "vemoextr/members/profmgr.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vemoextr/members/profil.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemowin/core.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;

namespace {

const std::string kExec = standin::kExec;

class ProfileManager : public SheetTest {
  protected:
    std::string temp, log;
    void SetUp() override {
        // The base runs first because the paths below are built from its dir.
        SheetTest::SetUp();
        temp = dir + "/temp";
        log = dir + "/log.txt";
        fs::create_directories(temp);
        setenv("TEMP", temp.c_str(), 1);
        setenv("EXEC", kExec.c_str(), 1);
        setenv("VEMO_WINDOWS", (dir + "/windows").c_str(), 1);
        setenv("VEMO_STANDIN_MS", "150", 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        unsetenv("VEMO_STANDIN_ANSWER");
        // Default and filter outlive a single call, so values left by an earlier test would show
        // up in the next launch's arguments.
        Set_Profile_Manager_Default(nullptr);
        Set_Profile_Manager_Filter(nullptr);
    }
    void TearDown() override {
        for (const char* k : {"TEMP", "EXEC", "VEMO_WINDOWS", "VEMO_STANDIN_MS", "VEMO_STANDIN_ANSWER", "VEMO_LOG"})
            unsetenv(k);
        SheetTest::TearDown();
    }
    void Answer(const std::string& text) { standin::Answer(dir, text); }
    std::vector<std::string> Args(const std::string& tool) { return standin::Args(temp, tool); }
    // Reads the whole log as raw bytes; a log that was never written gives an empty string.
    std::string Log() {
        std::ifstream in(log, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(ProfileManager, CurrentManagerGetsDefaultAndFilterAndItsAnswerIsTrimmed) {
    Enable_Profile_Manager();
    ASSERT_EQ(Profile_Manager_Available(), 1);
    // The result 3 matches the length of "A B". The launch below passes the blank as a tilde,
    // DEFAULT=A~B, while the blank in the filter stays.
    EXPECT_EQ(Set_Profile_Manager_Default("A B"), 3);
    Set_Profile_Manager_Filter("IPE HEA");
    Answer(" IPE 200 \n");
    const char* name = Select_Profile_With_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "IPE 200");
    EXPECT_EQ(Args("KESTRA"), (std::vector<std::string>{"TRANSFER", "DEFAULT=A~B", "FILTER=IPE HEA"}));
    EXPECT_FALSE(fs::exists(temp + "/PROFIL"));
    // An empty answer gives an empty name, also after a name.
    Answer("");
    name = Select_Profile_With_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "");
    // No answer file: none.
    unsetenv("VEMO_STANDIN_ANSWER");
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    // Browsing starts the older program without arguments.
    fs::remove(temp + "/PROFILE.args");
    EXPECT_EQ(Select_Profile_With_Manager(0), nullptr);
    for (int i = 0; i < 50 && !fs::exists(temp + "/PROFILE.args"); ++i) QRNSleep(20);
    EXPECT_EQ(Args("PROFILE"), std::vector<std::string>{});
}

TEST_F(ProfileManager, OlderManagerGetsNeitherDefaultNorFilter) {
    ASSERT_EQ(Profile_Manager_Available(), 0);
    // Both are set on purpose: only then does the lone TRANSFER argument below show that this
    // launch drops them.
    Set_Profile_Manager_Default("HEA 200");
    Set_Profile_Manager_Filter("HEA");
    Answer("HEA 200\n");
    const char* name = Select_Profile_With_Manager(2);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "HEA 200");
    EXPECT_EQ(Args("PROFILE"), std::vector<std::string>{"TRANSFER"});
}

TEST_F(ProfileManager, ARunningManagerIsNotStartedAgain) {
    // Holding a window of this title makes the manager look active, so the selection must give
    // null although an answer is ready.
    ASSERT_EQ(QRNRegisterWindow("QRN - Profilmanager"), 1);
    Answer("IPE 100\n");
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    QRNUnregisterWindow();
    EXPECT_FALSE(fs::exists(temp + "/PROFILE.args"));
    const std::string text = Log();
    const size_t a = text.find("Der Profilmanager ist bereits aktiv.");
    // The literal is split because a hex escape takes every hex digit that follows, and the "e" of
    // "en" would become part of \x9F.
    const size_t b = text.find("Bitte schlie\xC3\x9F" "en Sie das Fenster"); // UTF-8 in the log
    const size_t c = text.find("und versuchen es erneut.");
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    ASSERT_NE(c, std::string::npos) << text;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // The window is released by now, so this null comes from the unset EXEC.
    unsetenv("EXEC");
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
}

} // namespace
