// Token files written and read back through temporary files: texts with blanks, versions of
// the data and of nested parts, defaults of items a file predates, comments, raw blocks,
// overlong words; the backup set and the recovery question with scripted answers.
#include "vemoextr/grades/tokfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "itools/toolalloc.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/ui.h"

namespace {

std::string Text_Of(FILE* f) {
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back(char(c));
    std::rewind(f);
    return s;
}

FILE* File_With(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST(TokenFile, TextsWithBlanksAndEmptyTexts) {
    FILE* f = std::tmpfile();
    ASSERT_EQ(Token_Open_Write(f, 2.0), 0);
    ASSERT_EQ(Token_Write_Item("zwei Worte", 't'), 0);
    ASSERT_EQ(Token_Write_Item("", 't'), 0);
    ASSERT_EQ(Token_Write_Item(" ", 't'), 0);
    const std::string text = Text_Of(f);
    EXPECT_EQ(text.rfind(" 2.000000  # Datenversionsnummer\n", 0), 0u) << text;
    EXPECT_NE(text.find(" zwei\x8CWorte "), std::string::npos);
    EXPECT_NE(text.find(" !\xA7$%&/()=? "), std::string::npos);
    ASSERT_EQ(Token_Open_Read(f, 2.0), 0);
    char a[64], b[64], c[64];
    ASSERT_EQ(Token_Read_Item(a, 't', 1, 0, sizeof a), 0);
    ASSERT_EQ(Token_Read_Item(b, 't', 1, 0, sizeof b), 0);
    ASSERT_EQ(Token_Read_Item(c, 't', 1, 0, sizeof c), 0);
    EXPECT_STREQ(a, "zwei Worte");
    EXPECT_STREQ(b, "");
    EXPECT_STREQ(c, ""); // one blank reads back empty
    std::fclose(f);
}

TEST(TokenFile, VersionsDefaultsAndComments) {
    struct {
        double since, default_value;
        int expected;
    } cases[] = {{2, 2.5, 3}, {2, -2.5, -3}, {1, 99, 7}};
    for (const auto& c : cases) {
        FILE* f = File_With(" 1.0 # Kopf\n 7 \n");
        ASSERT_EQ(Token_Open_Read(f, 2), 0);
        int v = 0;
        ASSERT_EQ(Token_Read_Item(&v, 'i', c.since, c.default_value), 0);
        EXPECT_EQ(v, c.expected) << c.since << " " << c.default_value;
        std::fclose(f);
    }
    // An item the file predates consumes no token.
    FILE* f = File_With(" 1.0\n # Bemerkung\n 3.5 # Strukturversionsnummer\n# noch eine\n 4 x\n");
    ASSERT_EQ(Token_Open_Read(f, 1.0), 0);
    double d = 0;
    ASSERT_EQ(Token_Read_Item(&d, 'd', 1.5, 0.25), 0);
    EXPECT_EQ(d, 0.25);
    ASSERT_EQ(Token_Push_Version(4.0), 0);
    EXPECT_EQ(Token_Current_Version(), 3.5);
    int i = 0;
    ASSERT_EQ(Token_Read_Item(&i, 'i', 1, 0), 0);
    EXPECT_EQ(i, 4);
    char ch = 0;
    ASSERT_EQ(Token_Read_Item(&ch, 'c', 1, 0), 0);
    EXPECT_EQ(ch, 'x');
    EXPECT_EQ(Token_Read_Item(&i, 'i', 1, 0), 1); // the end of the file
    EXPECT_EQ(Token_Read_Item(&i, 'q', 1, 0), 1);
    Token_Pop_Version();
    EXPECT_EQ(Token_Current_Version(), 1.0);
    std::fclose(f);
    // A text introduced in 1.004 is read from a file of 1.0 (the difference rounds to 0); an item
    // with the same numbers takes its default.
    f = File_With(" 1.0 Wort 5\n");
    ASSERT_EQ(Token_Open_Read(f, 2), 0);
    char t[16];
    ASSERT_EQ(Token_Read_Text(t, sizeof t, 1.004, "vorgabe"), 0);
    EXPECT_STREQ(t, "Wort");
    ASSERT_EQ(Token_Read_Item(&i, 'i', 1.004, 9), 0);
    EXPECT_EQ(i, 9);
    ASSERT_EQ(Token_Read_Text(t, sizeof t, 1.5, "vorgabe"), 0);
    EXPECT_STREQ(t, "vorgabe");
    EXPECT_EQ(Token_Read_Int(), 5);
    std::fclose(f);
    f = File_With(" -1\n");
    EXPECT_EQ(Token_Open_Read(f, 2), -1);
    std::fclose(f);
    f = File_With("kein Kopf\n");
    EXPECT_EQ(Token_Open_Read(f, 2), 1);
    std::fclose(f);
}

TEST(TokenFile, ANewerFileIsRefusedWithItsMessage) {
    const std::string log = testing::TempDir() + "/tokfile_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);
    Enable_Hints();
    Set_Hint_Mode(0);
    FILE* f = File_With(" 3.0 # Datenversionsnummer\n 1.0\n");
    EXPECT_EQ(Token_Open_Read(f, 2.5), 2);
    std::rewind(f);
    EXPECT_EQ(Token_Open_Read(f, 3.0), 0);
    EXPECT_EQ(Token_Push_Version(0.5), 2);
    std::fclose(f);
    std::stringstream s;
    s << std::ifstream(log).rdbuf();
    EXPECT_NE(s.str().find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos)
        << s.str();
    unsetenv("VEMO_LOG");
    std::remove(log.c_str());
}

TEST(TokenFile, RawBlocksAndOverlongWords) {
    FILE* f = std::tmpfile();
    Token_Open_Write(f, 1.0);
    char* block = Tool_Strdup("zwei\nZeilen mit  Blanks");
    char* none = nullptr;
    ASSERT_EQ(Token_Write_Blob(&block), 0);
    ASSERT_EQ(Token_Write_Blob(&none), 0);
    ASSERT_EQ(Token_Write_Placeholder('d'), 0);
    ASSERT_EQ(Token_Write_Comment("Ende"), 0);
    EXPECT_NE(Text_Of(f).find(" 0 \n"), std::string::npos); // the empty block
    ASSERT_EQ(Token_Open_Read(f, 1.0), 0);
    char* back = Tool_Strdup("alt");
    ASSERT_EQ(Token_Read_Blob(&back, 1.0, nullptr), 0);
    EXPECT_STREQ(back, block);
    ASSERT_EQ(Token_Read_Blob(&back, 1.0, nullptr), 0);
    EXPECT_EQ(back, nullptr);
    double d = 0;
    ASSERT_EQ(Token_Read_Item(&d, 'd', 1, 0), 0);
    EXPECT_EQ(d, -1.0);
    Tool_Free(&block);
    std::fclose(f);
    // A block above the limit, and one cut short, leave the variable empty.
    for (const char* text : {" 1.0 1048577 x\n", " 1.0 10 kurz"}) {
        f = File_With(text);
        Token_Open_Read(f, 1.0);
        back = Tool_Strdup("alt");
        EXPECT_EQ(Token_Read_Blob(&back, 1.0, nullptr), 1) << text;
        EXPECT_EQ(back, nullptr);
        std::fclose(f);
    }
    // A word longer than its destination fails the item and the next item reads on.
    f = File_With(" 1.0 einsehrlangeswort 12\n");
    Token_Open_Read(f, 1.0);
    char small[8];
    EXPECT_EQ(Token_Read_Item(small, 's', 1, 0, sizeof small), 1);
    int i = 0;
    EXPECT_EQ(Token_Read_Item(&i, 'i', 1, 0), 0);
    EXPECT_EQ(i, 12);
    std::fclose(f);
    // A skipped overlong word does not overrun the scratch buffer.
    f = File_With(" 1.0 " + std::string(2000, 'w') + " 3\n");
    Token_Open_Read(f, 1.0);
    EXPECT_EQ(Token_Skip_Item_Now('s'), 1);
    EXPECT_EQ(Token_Read_Int(), 3);
    std::fclose(f);
}

// The owner's data for the backup tests: one number.
int data_value = 0;
int Write_Data(FILE* f) {
    Token_Open_Write(f, 1.0);
    return Token_Write_Item(&data_value, 'i');
}
int Read_Data(FILE* f) {
    if (Token_Open_Read(f, 1.0)) return 1;
    return Token_Read_Item(&data_value, 'i', 1, 0);
}
int Refuse_Data(FILE*) {
    return 1;
}

class Backups : public SheetTest {
  protected:
    std::string folder;
    void SetUp() override {
        SheetTest::SetUp();
        folder = dir + "/";
        plat::Message_Push_Answer(-1);
        Backup_Setup(Read_Data, Write_Data, folder.c_str(), "POS1", nullptr, nullptr);
    }
    void TearDown() override {
        plat::Message_Push_Answer(-1);
        SheetTest::TearDown();
    }
    void Temp_Backup_Of(int value) {
        const int now = data_value;
        data_value = value;
        ASSERT_EQ(Backup_Write_Temp(), 0);
        data_value = now;
    }
    bool Exists(const char* suffix) const { return std::filesystem::exists(folder + "POS1" + suffix); }
};

TEST_F(Backups, TheRecoveryQuestion) {
    // Equal to the data: removed without a question.
    data_value = 5;
    Temp_Backup_Of(5);
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Backup_Offer_Recovery(), 0);
    EXPECT_EQ(plat::Message_Count(), boxes);
    EXPECT_FALSE(Exists(".bak"));
    EXPECT_FALSE(Exists(".cmp"));
    // Yes loads it.
    Temp_Backup_Of(8);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Backup_Offer_Recovery(), 0);
    EXPECT_EQ(data_value, 8);
    EXPECT_FALSE(Exists(".bak"));
    // No discards it.
    Temp_Backup_Of(11);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Backup_Offer_Recovery(), 0);
    EXPECT_EQ(data_value, 8);
    EXPECT_FALSE(Exists(".bak"));
    // A backup the reader refuses is reported and kept: it may be the only copy of the edits.
    Temp_Backup_Of(13);
    Backup_Setup(Refuse_Data, Write_Data, folder.c_str(), "POS1", nullptr, nullptr);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Backup_Offer_Recovery(), 1);
    EXPECT_TRUE(Exists(".bak"));
    EXPECT_EQ(Backup_Exists(), 1);
    // Without a temporary backup nothing happens.
    std::filesystem::remove(folder + "POS1.bak");
    EXPECT_EQ(Backup_Offer_Recovery(), 0);
}

TEST_F(Backups, ComparisonsAndCopies) {
    data_value = 3;
    ASSERT_EQ(Backup_Write_Second(), 0);
    EXPECT_EQ(Backup_Second_Differs(), 0);
    data_value = 4;
    EXPECT_EQ(Backup_Second_Differs(), 1);
    EXPECT_EQ(Backup_Read_Second(Read_Data), 0);
    EXPECT_EQ(data_value, 3);
    const std::string copy = folder + "copy.txt";
    EXPECT_EQ(Copy_Text_File(copy.c_str(), (folder + "POS1.clcbak").c_str()), 0);
    EXPECT_EQ(Files_Differ(copy.c_str(), (folder + "POS1.clcbak").c_str()), 0);
    EXPECT_EQ(Copy_Text_File(copy.c_str(), (folder + "missing").c_str()), 1);
    EXPECT_EQ(Compare_Files(copy.c_str(), (folder + "missing").c_str()), 1);
    EXPECT_EQ(File_Exists(copy.c_str()), 1);
    // An extra file named and missing counts as a difference.
    Backup_Setup(Read_Data, Write_Data, folder.c_str(), "POS1", nullptr, (folder + "EXTRA").c_str());
    EXPECT_EQ(Backup_Second_Differs(), 1);
    Backup_Remove_All();
    EXPECT_FALSE(Exists(".clcbak"));
}

} // namespace
