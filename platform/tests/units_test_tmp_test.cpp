// The temporary folder every test program works in: the one testing::TempDir(), TMPDIR and
// std::filesystem::temp_directory_path() name, kept when a forked child (a death test's) ends,
// removed with all in it when the program ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(TestTempFolder, TempDirAndTmpdirNameTheProgramsOwnFolder) {
    const std::string dir = testing::TempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    const char* tmpdir = std::getenv("TMPDIR");
    ASSERT_NE(tmpdir, nullptr);
    EXPECT_EQ(std::string(tmpdir) + "/", dir);
    EXPECT_EQ(fs::path(tmpdir).filename().string().rfind("suite-test.", 0), 0u) << tmpdir;
    EXPECT_TRUE(fs::is_directory(tmpdir));
    EXPECT_EQ(fs::temp_directory_path(), fs::path(tmpdir));
}

TEST(TestTempFolder, AForkedChildThatExitsLeavesTheFolder) {
    const fs::path file = fs::path(testing::TempDir()) / "kept";
    std::ofstream(file) << "x";
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(file));
}

TEST(TestTempFolder, TheFolderAndAllInItGoWhenTheProgramEnds) {
    // This program once more on its own, under a base folder of this test: the child test writes
    // a file into its folder, which must be gone with the folder when the child has ended.
    const fs::path base = fs::path(testing::TempDir()) / "base";
    fs::create_directories(base);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string log = (fs::path(testing::TempDir()) / "child.log").string();
    const std::string command = "env -u SUITE_TEST_TMP TMPDIR=" + base.string() + " " + self +
                                " --gtest_filter=TestTempFolder.AForkedChildThatExitsLeavesTheFolder" +
                                " > " + log + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_empty(base));
}

} // namespace
