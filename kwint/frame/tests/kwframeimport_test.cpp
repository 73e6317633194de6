// Imported sections of the plane frame: the sibling cross-section program (its stand-in J.EXE
// in the test EXEC folder) with its arguments, the answer taken over or emptied, the warning
// about turned principal axes, the missing program; the conversion file with an empty record
// between two others and without sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kwint/frame/kwframeimport.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/members/qimport.h"
#include "workfile.h"

namespace {

// An answer of the sibling program: OBJECT with the kind and the name, and the values.
std::string Answer(int kind, const std::string& name, const std::string& values) {
    return "Q7-WOLP Export\nOBJECT\n" + std::to_string(kind) + " 0 0\n\xAE" + name +
           "\xAF\nVALUES\n" + values + "END\n";
}

const std::string Name24 = "Stuetze Kasten 30x20    ";

class FrameImport : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        Set_Work_Folder("QUAD");
        Reset_QImport_State();
        std::filesystem::create_directories(dir + "/exec/Q7-WOLP");
        std::filesystem::copy_file(std::string(SUITE_BINARY_DIR) +
                                       "/vemoextr/testexec/Q7-WOLP/J.EXE",
                                   dir + "/exec/Q7-WOLP/J.EXE");
        std::filesystem::permissions(dir + "/exec/Q7-WOLP/J.EXE",
                                     std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        unsetenv("VEMO_STANDIN_ANSWER");
        Reset_QImport_State();
        GeoTest::TearDown();
    }
    void Prepare(const std::string& answer) {
        Geo_Write_Text(dir + "/answer.txt", answer);
        setenv("VEMO_STANDIN_ANSWER", (dir + "/answer.txt").c_str(), 1);
    }
    int Warnings() const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find("Hauptachsensystem"); at != std::string::npos;
             at = log.find("Hauptachsensystem", at + 1))
            ++n;
        return n;
    }
};

TEST_F(FrameImport, TheProgramGetsItsArgumentsAndTheAnswerIsTakenOver) {
    const std::string answer = Answer(1, Name24, ".A__ 24.5\n.ALF 0.01\n");
    Prepare(answer);
    QImport* q = Run_Frame_QImport_Program(1, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_EQ(QImport_Kind(q), 1);
    EXPECT_EQ(std::string(QImport_Name(q)), Name24);
    EXPECT_EQ(q->text_length, int(answer.size()) + 1);
    EXPECT_EQ(std::string(q->text), answer);
    const std::string args = Geo_Read_Text(dir + "/temp/J.args");
    // Each argument ended by a zero byte: the mask, the exchange file, the caller and "1".
    EXPECT_EQ(args, std::string("1\0QUADXPRT.TMP\0Q7-DUMA\0"
                                "1\0",
                                25));
    // 0.01 rad = 0.57 degrees: the warning.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_NE(Log().find("Winkel \xE2\x95\x91 = 0.57 verdreht."), std::string::npos) << Log();
    // The section goes back to the program as its exchange file; 0.008 rad (0.46 degrees) does not
    // warn.
    Prepare(Answer(1, Name24, ".ALF 0.008\n"));
    EXPECT_EQ(Run_Frame_QImport_Program(1, q), q);
    EXPECT_EQ(Geo_Read_Text(dir + "/temp/J.in"), answer);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(Count_QImports(), 1);
    // A mask without the section's kind starts the program without an exchange file.
    std::filesystem::remove(dir + "/temp/J.in");
    Prepare(Answer(2, Name24, ""));
    EXPECT_EQ(Run_Frame_QImport_Program(2, q), q);
    EXPECT_FALSE(std::filesystem::exists(dir + "/temp/J.in"));
    EXPECT_EQ(QImport_Kind(q), 2);
}

TEST_F(FrameImport, ANameOf25CharactersEmptiesTheRecordNoAnswerKeepsIt) {
    Prepare(Answer(1, Name24 + "X", ".A__ 1\n"));
    QImport* q = Run_Frame_QImport_Program(1, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QImport_Kind(q), 0);
    EXPECT_EQ(q->text_length, 0);
    EXPECT_EQ(q->text, nullptr);
    EXPECT_STREQ(QImport_Name(q), "");
    // The user leaves the program without a section.
    unsetenv("VEMO_STANDIN_ANSWER");
    EXPECT_EQ(Run_Frame_QImport_Program(1, nullptr), nullptr);
    EXPECT_EQ(Run_Frame_QImport_Program(1, q), q);
    EXPECT_EQ(Count_QImports(), 1);
}

TEST_F(FrameImport, WithoutTheProgramTheInstallationError) {
    std::filesystem::remove(dir + "/exec/Q7-WOLP/J.EXE");
    EXPECT_EQ(Run_Frame_QImport_Program(1, nullptr), nullptr);
    EXPECT_NE(Log().find("Das Programm Q7-WOLP"), std::string::npos);
    EXPECT_NE(Log().find("Installationsfehler"), std::string::npos);
    EXPECT_EQ(Count_QImports(), 0);
}

// An empty record keeps its place in the conversion file: the running numbers of the records
// after it stay those that the frame sections refer to.
TEST_F(FrameImport, AnEmptyRecordBetweenTwoKeepsTheRunningNumbers) {
    Write_QImports(-1);
    EXPECT_FALSE(std::filesystem::exists(dir + "/QUAD.KWS")); // no sections, no file
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
    Prepare(Answer(1, Name24, ".A__ 1\n"));
    Run_Frame_QImport_Program(1, nullptr);
    Make_QImport(); // an answer that could not be read, held by a beam
    Prepare(Answer(2, "Zweiter Querschnitt     ", ".A__ 2\n"));
    Run_Frame_QImport_Program(2, nullptr);
    ASSERT_EQ(Count_QImports(), 3);
    Write_QImports(-1);
    const std::string file = Geo_Read_Text(dir + "/QUAD.KWS");
    EXPECT_NE(file.find("\n@SYNC2@\n0 0 \xAE                        \xAF\n"), std::string::npos)
        << file;
    Read_QImports(-1);
    ASSERT_EQ(Count_QImports(), 3);
    EXPECT_EQ(QImport_Kind(QImport_At(2)), 0);
    EXPECT_EQ(QImport_Kind(QImport_At(3)), 2);
    double a = 0;
    EXPECT_EQ(QImport_Value(QImport_At(3), ".A__", &a), 1);
    EXPECT_EQ(a, 2);
}

} // namespace
