// The rewriting of the error file into readable text, as the input module does it before it
// shows the error list: a small error file and catalogue of tests/data in a component folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kwint/app/errfile.h"
#include "kwint/app/kwmain.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/kwint/app/tests/data";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A component folder as the current directory, the program folder holding the catalogue of
// tests/data unless the test takes it away.
class ErrorFile : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/kwerrXXXXXX";
        dir = mkdtemp(templ);
        program = dir / "exec";
        fs::create_directory(program);
        fs::copy_file(kData + "/ERRORS.TXT", program / "ERRORS.TXT");
        setenv("VEMO_PROGRAMPATH", program.c_str(), 1);
        plat::Reset_Current_Object();
        old = fs::current_path();
        fs::current_path(dir);
        Set_Component_Identifier("QUAD");
    }
    void TearDown() override {
        fs::current_path(old);
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        fs::remove_all(dir);
    }
    fs::path dir, program, old;
};

// Every "#NO" line in input order with its text (the parameters filled in, the number that the
// catalogue lacks as it stands), every "#TX" block's lines unchanged, nothing else.
const char kRewritten[] = "#RD\n"
                          "Unzul\x84ssiger Materialwert 3 an Position 1: 0.3000E+08.\n"
                          "Stab 4 ohne Querschnitt.\n"
                          "Unzul\x84ssiger Wert\n"
                          "  zweite Zeile\n"
                          "#NO 5001   (nicht n\x84her beschrieben)\n"
                          "Last im Lastfall 2 auf Objekt 17 ignoriert.\n"
                          "Schluss\n";

TEST_F(ErrorFile, RewrittenOnceIntoText) {
    fs::copy_file(kData + "/QUAD.ERF", "QUAD.ERF");
    EXPECT_STREQ(Component_Identifier(), "QUAD");
    EXPECT_EQ(Translate_Error_File(), 1);
    EXPECT_EQ(Read("QUAD.ERF"), kRewritten);
    EXPECT_FALSE(fs::exists("QUAD.ER#"));
    // A second request finds the mark and leaves the text as it is, even with a changed
    // catalogue.
    Write(program / "ERRORS.TXT", "#2080\nanders\n");
    EXPECT_EQ(Translate_Error_File(), 1);
    EXPECT_EQ(Read("QUAD.ERF"), kRewritten);
}

TEST_F(ErrorFile, OnlyTextBlocks) {
    Write("QUAD.ERF", "#TX\nerste\n#TX\nzweite\ndritte\n");
    EXPECT_EQ(Translate_Error_File(), 1);
    EXPECT_EQ(Read("QUAD.ERF"), "#RD\nerste\nzweite\ndritte\n");
}

TEST_F(ErrorFile, MessageWithoutANumber) {
    Write("QUAD.ERF", "#NO\n");
    EXPECT_EQ(Translate_Error_File(), 1);
    EXPECT_EQ(Read("QUAD.ERF"), "#RD\nMeldung ohne Nummer.\n");
}

TEST_F(ErrorFile, NoErrorFileNothingToDo) {
    EXPECT_EQ(Translate_Error_File(), 0);
    EXPECT_FALSE(fs::exists("QUAD.ERF"));
    EXPECT_FALSE(fs::exists("QUAD.ER#"));
}

TEST_F(ErrorFile, WithoutTheCatalogueTheFileStaysAndTheUserIsTold) {
    fs::copy_file(kData + "/QUAD.ERF", "QUAD.ERF");
    fs::remove(program / "ERRORS.TXT");
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Translate_Error_File(), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_EQ(Read("QUAD.ERF"), Read(kData + "/QUAD.ERF"));
    EXPECT_FALSE(fs::exists("QUAD.ER#"));
}

TEST_F(ErrorFile, TemporaryFileCannotBeMade) {
    fs::copy_file(kData + "/QUAD.ERF", "QUAD.ERF");
    fs::create_directory("QUAD.ER#"); // stands where the temporary file would go
    EXPECT_EQ(Translate_Error_File(), 0);
    EXPECT_EQ(Read("QUAD.ERF"), Read(kData + "/QUAD.ERF"));
}

TEST(ComponentIdentifier, OneToFourCharacters) {
    EXPECT_EQ(Set_Component_Identifier("AB"), 1);
    EXPECT_STREQ(Component_Identifier(), "AB");
    EXPECT_EQ(Set_Component_Identifier("SLABXXUV.EIN"), 0);
    EXPECT_STREQ(Component_Identifier(), "AB");
}

} // namespace
