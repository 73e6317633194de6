#include "vemoextr/editors/einwscheme.h"

#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace einwfix;

namespace {

struct Schemes : ::testing::Test {
    std::string dir, store, log;
    void SetUp() override {
        Reset();
        Einw_Settings().imperfection_types = 3;
        dir = testing::TempDir() + "/einwscheme_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = dir + "/Einwirk.def";
        log = dir + "/log";
        setenv("DRAM", dir.c_str(), 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Reset();
        plat::Message_Push_Answer(-1);
        unsetenv("DRAM");
        unsetenv("VEMO_LOG");
        std::filesystem::remove_all(dir);
    }
    std::string Store() const { return File_Text(store); }
    void Put(const std::string& text) const { std::ofstream(store, std::ios::binary) << text; }
    std::string Log() const { return File_Text(log); }
    static void Model(int actions) {
        for (int k = 1; k <= actions; k++) {
            EditorEinwirkung* a = Action(k, 1, 1, ("A" + std::to_string(k)).c_str());
            Lastfall(k, a);
        }
    }
    static std::string Block() {
        return Text_Of([](FILE* f) {
            Einw_Set_Embedded(1, EINWIRK_VERSION);
            Einw_Write_Einwirk2003(f);
            Einw_Set_Embedded(0, 0);
        });
    }
};

TEST_F(Schemes, FirstSaveThenAppendKeepsTheFirstEntry) {
    Model(1);
    const std::string block1 = Block();
    ASSERT_EQ(Einw_Save_Scheme("Halle"), 1);
    const std::string first = Store();
    EXPECT_EQ(first, "\n#0 7 \xAE" + Padded("Halle", 28) + "\xAF\n" + block1);
    EXPECT_FALSE(std::filesystem::exists(dir + "/Einwirk.de#"));
    Reset();
    Model(2);
    ASSERT_EQ(Einw_Save_Scheme("Zweite Halle mit einem sehr langen Namen"), 1);
    const std::string both = Store();
    EXPECT_EQ(both.substr(0, first.size()), first);
    EXPECT_EQ(both.substr(first.size()),
              "\n#1 7 \xAE" + std::string("Zweite Halle mit einem sehr ") + "\xAF\n" + Block());
    ASSERT_EQ(Einw_Scan_Load_Schemes(), 2);
    EXPECT_EQ(Einw_Scheme_Entry(1)->number, 1);
    EXPECT_EQ(Einw_Scheme_Entry(1)->version, 7);
    EXPECT_STREQ(Einw_Scheme_Entry(0)->name, Padded("Halle", 28).c_str());
}

TEST_F(Schemes, BlankNameAndMissingDramWriteNothing) {
    Model(1);
    EXPECT_EQ(Einw_Save_Scheme("      "), 0);
    EXPECT_NE(Log().find("Bitte w"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(store));
    unsetenv("DRAM");
    EXPECT_EQ(Einw_Save_Scheme("Name"), 0);
    EXPECT_EQ(Einw_Scan_Load_Schemes(), 0);
}

TEST_F(Schemes, LoadAsksOnlyWhenTheEditorHoldsSomething) {
    Model(2);
    Imperfektion(1, 1);
    Imperfektion(2, 2);
    ASSERT_EQ(Einw_Save_Scheme("S"), 1);
    Reset();
    const int boxes = plat::Message_Count();
    Einw_Settings().imperfection_types = 1; // only manual imperfections
    ASSERT_EQ(Einw_Load_Scheme(0), 1);
    EXPECT_EQ(plat::Message_Count(), boxes); // empty editor: no question
    EXPECT_EQ(Einw_Actions().count, 2);
    EXPECT_EQ(Einw_Lastfaelle().count, 2);
    ASSERT_EQ(Einw_Imperfektionen().count, 1); // the eigenvalue imperfection dropped
    EXPECT_EQ(Einw_Imperfektionen().head->type, 1);
    // Now the editor holds load cases: the question comes, "no" keeps everything.
    EditorEinwirkung* extra = Action(9);
    Lastfall(9, extra);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Einw_Load_Scheme(0), 0);
    EXPECT_EQ(Einw_Actions().count, 3);
    EXPECT_NE(Log().find("Es sind bereits Einwirkungen"), std::string::npos);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Load_Scheme(0), 1);
    EXPECT_EQ(Einw_Actions().count, 2);
}

TEST_F(Schemes, RenameKeepsLengthAndVersion) {
    Model(1);
    ASSERT_EQ(Einw_Save_Scheme("Alt"), 1);
    ASSERT_EQ(Einw_Save_Scheme("Zweiter"), 1);
    const std::string before = Store();
    ASSERT_EQ(Einw_Rename_Scheme(0, "Neu"), 1);
    const std::string after = Store();
    ASSERT_EQ(after.size(), before.size());
    std::string expected = before;
    const std::string old_header = "#0 7 \xAE" + Padded("Alt", 28), new_header = "#0 7 \xAE" + Padded("Neu", 28);
    expected.replace(expected.find(old_header), old_header.size(), new_header);
    EXPECT_EQ(after, expected);
    EXPECT_STREQ(Einw_Scheme_Entry(0)->name, Padded("Neu", 28).c_str());
    EXPECT_EQ(Einw_Scheme_Entry(0)->version, 7);
    EXPECT_EQ(Einw_Rename_Scheme(0, "   "), 0);
}

TEST_F(Schemes, RenameOfAHandWrittenHeaderRewritesTheStore) {
    Model(1);
    const std::string block = Block();
    Put("\n#0 7 \xAEkurz\xAF\n" + block + "\n#1 7 \xAEzwei\xAF\n" + block);
    ASSERT_EQ(Einw_Scan_Load_Schemes(), 2);
    ASSERT_EQ(Einw_Rename_Scheme(0, "lang"), 1);
    EXPECT_EQ(Store(), "\n#0 7 \xAE" + Padded("lang", 28) + "\xAF\n" + block + "\n#1 7 \xAEzwei\xAF\n" + block);
    ASSERT_EQ(Einw_Scan_Load_Schemes(), 2);
    EXPECT_STREQ(Einw_Scheme_Entry(1)->name, "zwei");
}

TEST_F(Schemes, HeadersWithoutVersionOrNameAndTheLimitOf33) {
    Model(1);
    const std::string block = Block();
    Put("\n#0 \xAEohne\xAF\n" + block);
    ASSERT_EQ(Einw_Scan_Load_Schemes(), 1);
    EXPECT_EQ(Einw_Scheme_Entry(0)->version, 1);
    EXPECT_STREQ(Einw_Scheme_Entry(0)->name, "ohne");

    Put("\n#0 7 \xAE" "a\xAF\n" + block + "\n#1 7\n" + block + "\n#2 7 \xAE" "c\xAF\n" + block);
    EXPECT_EQ(Einw_Scan_Load_Schemes(), 1); // a header without a name ends the index

    std::string many;
    for (int k = 0; k < 40; k++)
        many += "\n#" + std::to_string(k) + " 7 \xAE" + Padded(("S" + std::to_string(k)).c_str(), 28) + "\xAF\n" + block;
    Put(many);
    EXPECT_EQ(Einw_Scan_Load_Schemes(), 33);
}

TEST_F(Schemes, DeleteCopiesFromTheNextHeaderBeyondTheIndex) {
    Model(1);
    const std::string block = Block();
    std::string many;
    std::vector<std::string> entries;
    for (int k = 0; k < 36; k++) {
        entries.push_back("\n#" + std::to_string(k) + " 7 \xAE" + Padded(("S" + std::to_string(k)).c_str(), 28) +
                          "\xAF\n" + block);
        many += entries.back();
    }
    Put(many);
    ASSERT_EQ(Einw_Scan_Load_Schemes(), 33);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Einw_Delete_Scheme(32), 0);
    EXPECT_EQ(Store(), many);
    plat::Message_Push_Answer(1);
    ASSERT_EQ(Einw_Delete_Scheme(32), 1); // the last in the index: later entries stay
    std::string expected;
    for (int k = 0; k < 36; k++)
        if (k != 32) expected += entries[size_t(k)];
    EXPECT_EQ(Store(), expected);
    plat::Message_Push_Answer(1);
    ASSERT_EQ(Einw_Delete_Scheme(0), 1);
    EXPECT_EQ(Store(), expected.substr(entries[0].size()));
}

TEST_F(Schemes, DeletingTheOnlySchemeLeavesAnEmptyStore) {
    Model(1);
    ASSERT_EQ(Einw_Save_Scheme("einzig"), 1);
    plat::Message_Push_Answer(1);
    ASSERT_EQ(Einw_Delete_Scheme(0), 1);
    EXPECT_EQ(Store(), "\n");
    EXPECT_EQ(Einw_Scheme_Count(), 0);
}

TEST_F(Schemes, AFailedWriteKeepsTheStore) {
    Model(1);
    ASSERT_EQ(Einw_Save_Scheme("eins"), 1);
    const std::string before = Store();
    // The temporary file cannot be made (a folder has its name): nothing is written.
    std::filesystem::create_directories(dir + "/Einwirk.de#");
    EXPECT_EQ(Einw_Save_Scheme("zwei"), 0);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Delete_Scheme(0), 0);
    EXPECT_EQ(Store(), before);
    std::filesystem::remove_all(dir + "/Einwirk.de#");
    // A full disk under the temporary file: the store stays and the user is told.
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", dir + "/Einwirk.de#");
        EXPECT_EQ(Einw_Save_Scheme("zwei"), 0);
        EXPECT_EQ(Store(), before);
        EXPECT_NE(Log().find("Einwirk.def konnte nicht geschrieben werden"), std::string::npos);
    }
}

} // namespace
