// The extraction of one file from a component archive with the 7-Zip extractor of the program
// folder as the build installs it (the load take-over of another component reads its export
// file this way).
#include "vemoextr/dialog/toollaunch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "vemowin/core.h"

namespace fs = std::filesystem;

namespace {

const std::string kExec = std::string(SUITE_BINARY_DIR) + "/exec";

TEST(ProgramFolder, ExtractsAFileOfAComponentArchiveWithItsExtractor) {
    if (!fs::exists("/usr/bin/7za")) GTEST_SKIP() << "7za (p7zip-full, scripts/setup) is not installed";
    ASSERT_TRUE(fs::exists(kExec + "/7za")) << "the program folder holds no 7za";
    const fs::path dir = fs::temp_directory_path() / "kwarchive";
    fs::remove_all(dir);
    fs::create_directories(dir / "temp");
    fs::create_directories(dir / "bauteil");
    std::ofstream(dir / "bauteil" / "AAAA.EX1") << "export 1 2 3";
    const std::string archive = (dir / "bauteil.7z").string();
    const std::string member = (dir / "bauteil" / "AAAA.EX1").string();
    const char* argv[] = {"7za", "a", archive.c_str(), member.c_str(), nullptr};
    ASSERT_EQ(QRNSpawnv_Output(0, (kExec + "/7za").c_str(), argv, (dir / "a.log").c_str()), 0);
    setenv("EXEC", kExec.c_str(), 1);
    setenv("TEMP", (dir / "temp").c_str(), 1);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "AAAA.EX1", (dir / "temp").c_str()), 0);
    std::ifstream in(dir / "temp" / "AAAA.EX1");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "export 1 2 3");
    // The extractor's own report stands in the TEMP folder; a file the archive lacks is its
    // error (5).
    EXPECT_TRUE(fs::exists(dir / "temp" / "7zprot.txt"));
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "BBBB.EX1", (dir / "temp").c_str()), 5);
    unsetenv("EXEC");
    unsetenv("TEMP");
    fs::remove_all(dir);
}

} // namespace
