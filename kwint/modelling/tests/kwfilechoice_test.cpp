// The file choice: a file of the filter's pattern chosen in the start folder and in a
// sub-folder, and the cancel of a run without more events.
#include "kwint/modelling/kwfilechoice.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace fs = std::filesystem;

namespace {

class FileChoice : public SheetTest {
  protected:
    fs::path previous;
    void SetUp() override {
        SheetTest::SetUp();
        previous = fs::current_path();
        fs::create_directories(dir + "/w/unter");
        for (const char* f : {"w/a.txt", "w/b.dxf", "w/Z.TXT", "w/unter/c.txt"})
            std::ofstream(dir + "/" + f) << "x\n";
        fs::current_path(dir + "/w"); // "C:" is the current folder
    }
    void TearDown() override {
        fs::current_path(previous);
        SheetTest::TearDown();
    }
};

// Rows: "..", "[unter]", then the files of the pattern sorted by name ("Z.TXT", "a.txt").
TEST_F(FileChoice, AFileOfThePatternInTheFolderOrASubFolder) {
    Script("sheet\nkey 336\nkey 336\nkey 13\n");
    const char* a = Open_Import_Text_File("Textdatei (*.txt)", 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fs::path(a).filename(), "Z.TXT"); // the pattern takes it whatever its case
    EXPECT_EQ(fs::canonical(a), fs::canonical(dir + "/w/Z.TXT"));
    Script("sheet\nkey 336\nkey 13\nkey 336\nkey 13\n"); // into [unter], then its c.txt
    const char* c = Open_Import_Text_File("alle Dateien (*.*)", 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(fs::canonical(c), fs::canonical(dir + "/w/unter/c.txt"));
    Script("sheet\nkey 336\nkey 336\nkey 336\nkey 13\n"); // b.dxf is not among them
    const char* z = Open_Import_Text_File("Textdatei (*.txt)", 0);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(fs::path(z).filename(), "a.txt");
}

TEST_F(FileChoice, NobodyThereCancels) {
    Script("");
    EXPECT_EQ(Open_Import_Text_File("alle Dateien (*.*)", 0), nullptr);
}

} // namespace
