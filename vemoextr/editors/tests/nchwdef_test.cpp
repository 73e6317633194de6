#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemogrft/widgets.h"

#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using testutil::Stream_Of;

struct DefFile : ::testing::Test {
    // The types are read anew by each test (an earlier test may have left them loaded).
    void SetUp() override { Nchw_Free_Types(); }
    void TearDown() override {
        Nchw_Free_Types();
        Set_Nachweis_Def_Name(nullptr);
    }
};

TEST_F(DefFile, FixtureTypesWithOptionsDimensionsAndHexNumbers) {
    EXPECT_EQ(nchwtest::Load_Types(), 9); // the record that breaks off is dropped
    EXPECT_EQ(Nchw_Find_Type(66), nullptr);
    Nchw_Type* t = Nchw_Find_Type(101);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->materials, 0x3F);
    EXPECT_EQ(t->combination_types, 7);
    EXPECT_EQ(std::string(t->name), std::string("Biegung nach Eurocode").append(29, ' '));
    EXPECT_STREQ(t->help_key, "XHELP101");
    EXPECT_EQ(t->colour[1], 128);
    ASSERT_EQ(t->option_count, 4); // "Y" is not an option
    EXPECT_EQ(t->options[0].kind, 1);
    EXPECT_EQ(t->options[0].standard, 1);
    EXPECT_EQ(t->options[1].kind, 2);
    EXPECT_EQ(t->options[1].gap, 12); // from the "Y" before it
    EXPECT_EQ(t->options[1].group, 5);
    EXPECT_EQ(t->options[2].value, 2);
    EXPECT_EQ(t->options[2].dependency, 1);
    EXPECT_EQ(t->options[2].indent, 10);
    EXPECT_EQ(t->options[3].kind, 3);
    EXPECT_EQ(t->options[3].gap, 5);
    EXPECT_EQ(t->options[3].value, 65536);
    EXPECT_GE(t->sheet_width, 170);
    EXPECT_EQ(t->sheet_height, 90 + 12 + 5 + 4 * 19);
    EXPECT_EQ(t->dimension_count, 2);
    EXPECT_EQ(t->dimensions[1].object_kind, 2);
    EXPECT_STREQ(t->dimensions[1].text, "St\x84""be");
    EXPECT_DOUBLE_EQ(t->generation_factor, 1.0);
    Nchw_Type* fatigue = Nchw_Find_Type(43);
    ASSERT_NE(fatigue, nullptr);
    EXPECT_EQ(fatigue->options[0].indent, 2); // the "1" of 12 taken as the dependency mark
    EXPECT_EQ(fatigue->sheet_height > 0, true);
    Nchw_Type* crack = Nchw_Find_Type(71);
    EXPECT_EQ(crack->option_count, 0);
    EXPECT_EQ(crack->sheet_width, 0); // no options: no sheet size
    EXPECT_FLOAT_EQ(static_cast<float>(crack->generation_factor), 0.85f);
}

TEST_F(DefFile, OptionLimitAndFirstTokenRules) {
    std::string def = "X 7 1 1 1 1 1 1 1 1 1 1 \xae" "T\xaf \xae\xaf \xae\xaf 0 0 0\n";
    for (int i = 1; i <= 21; i++)
        def += " " + std::to_string(i) + " L 0 # 0 \xae" "o\xaf\n";
    def += " -1 0 1.0\n";
    FILE* f = Stream_Of(def);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Nachweis_Def_Types(f), 1);
    std::string out = testing::internal::GetCapturedStdout();
    std::fclose(f);
    Nchw_Type* t = Nchw_Types().head;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 7); // "X" was taken for the missing help-file text
    EXPECT_EQ(t->option_count, 19);
    EXPECT_EQ(t->options[18].id, 19);
    EXPECT_EQ(t->options[19].id, 21); // the spare slot, overwritten by each further entry
    std::string line = "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n";
    EXPECT_EQ(out, line + line);
}

TEST_F(DefFile, TypeSlotsBothWays) {
    std::string def = "\xae\xaf 9 1 1 1 1 1 1 1 1 1 1 \xae" "T\xaf \xae\xaf \xae\xaf 0 0 0\n"
                      " 2 L 0 # 0 \xae" "a\xaf 4 T 0 0 0 \xae" "t\xaf 5 L 0 # 0 \xae" "b\xaf -1 0 1.0\n";
    FILE* f = Stream_Of(def);
    ASSERT_EQ(Read_Nachweis_Def_Types(f), 1);
    std::fclose(f);
    Nchw_Types().loaded = 1;
    int values[3] = {7, 3, 9}, slots[8];
    EXPECT_EQ(Nchw_Get_Type_Slots(9, values, 3, slots, 8), 4);
    int expect[8] = {0, 7, 0, 0, 9, 0, 0, 0};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(slots[i], expect[i]) << i;
    int back[3] = {-1, -1, -1};
    EXPECT_EQ(Nchw_Get_Type_Slots_Alt(9, slots, 8, back, 3), 3);
    EXPECT_EQ(back[0], 7);
    EXPECT_EQ(back[1], 0); // the text line takes no value
    EXPECT_EQ(back[2], 9);
    EXPECT_EQ(Nchw_Get_Type_Slots(10, values, 3, slots, 8), 0);
    EXPECT_EQ(slots[1], 0);
}

TEST_F(DefFile, UnreadableFileIsReportedEveryTimeWithItsPathAsTheSystemWritesIt) {
    const std::string log = testing::TempDir() + "/nchwdef.log";
    std::remove(log.c_str());
    const char* kept = std::getenv("VEMO_LOG");
    const std::string keep = kept ? kept : "";
    setenv("VEMO_LOG", log.c_str(), 1);
    Set_Nachweis_Def_Name("gibt-es-nicht.def");
    int before = plat::Message_Count();
    EXPECT_EQ(Read_Nachweis_Def(), 0);
    EXPECT_EQ(Read_Nachweis_Def(), 0);
    EXPECT_EQ(plat::Message_Count() - before, 2);
    EXPECT_EQ(Nchw_Types().loaded, 0);
    if (kept) setenv("VEMO_LOG", keep.c_str(), 1); else unsetenv("VEMO_LOG");
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = std::string(CurOb_Privat_Datapath()) + "/gibt-es-nicht.def";
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
}

TEST_F(DefFile, EveryTruncationKeepsTheCompleteRecordsBefore) {
    std::string def = nchwtest::Data("nachweis.def");
    int last = 0;
    for (size_t cut = 0; cut < def.size(); cut += 7) {
        FILE* f = Stream_Of(def.substr(0, cut));
        int n = Read_Nachweis_Def_Types(f);
        std::fclose(f);
        EXPECT_GE(n, last) << cut; // a longer file never gives fewer records
        EXPECT_LE(n, 9) << cut;
        int listed = 0;
        for (Nchw_Type* t = Nchw_Types().head; t; t = t->next)
            listed++;
        EXPECT_EQ(listed, n) << cut;
        last = n;
    }
}

TEST_F(DefFile, TypeValueTexts) {
    EXPECT_STREQ(Nchw_Material_Text(16), "Stahlbeton (Br\x81""ckenbau)");
    EXPECT_STREQ(Nchw_Material_Text(63), "alle Materialien");
    EXPECT_STREQ(Nchw_Kind_Text(9), "irelevant");
    EXPECT_STREQ(Nchw_Combination_Type_Text(6), "h\x84ufig oder quasist\x84ndig");
    EXPECT_STREQ(Nchw_Combination_Rule_Text(3), "einstellbar");
    EXPECT_STREQ(Nchw_Calculation_Mode_Text(2), "nichtlineare Schnittgr\x94\xe1""enberechnung");
}

// The help file named at the file's top joins the program's help files, from the private data
// folder: a topic the program's own help does not hold is shown from it. A name with a folder
// in it is not taken (it would lead out of the data folder); an empty name adds nothing.
TEST_F(DefFile, TheHelpFileOfTheTypesJoinsTheProgramsHelpFiles) {
    const std::string folder = testing::TempDir() + "/nchwhelp";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/NCHWTYP.HLP") << "#TOPIC ueberblick\nNachweise\n#TOPIC NW_STAHL\nStahlnachweise\n"
                                              "der Platten\n";
    setenv("VEMO_PRIVATPATH", folder.c_str(), 1);
    plat::Reset_Current_Object();
    const int before = Helpfile_Count();
    const std::string record = " 9 1 1 1 1 1 1 1 1 1 1 \xae" "T\xaf \xae\xaf \xae" "NW_STAHL\xaf 0 0 0 -1 0 1.0\n";
    for (const char* head : {"\xae\xaf", "\xae..\\NCHWTYP.HLP\xaf", "\xae" "C:NCHWTYP.HLP\xaf"}) {
        FILE* f = Stream_Of(std::string(head) + record);
        EXPECT_EQ(Read_Nachweis_Def_Types(f), 1) << head;
        std::fclose(f);
    }
    EXPECT_EQ(Helpfile_Count(), before);
    FILE* f = Stream_Of("\xaeNCHWTYP.HLP\xaf" + record);
    ASSERT_EQ(Read_Nachweis_Def_Types(f), 1);
    std::fclose(f);
    ASSERT_EQ(Helpfile_Count(), before + 1);
    EXPECT_EQ(std::string(Helpfile(before)), folder + "\\NCHWTYP.HLP");
    // Read again (the table freed and read anew): the file is not added twice.
    f = Stream_Of("\xaeNCHWTYP.HLP\xaf" + record);
    Read_Nachweis_Def_Types(f);
    std::fclose(f);
    EXPECT_EQ(Helpfile_Count(), before + 1);
    // The type's help key finds its page there.
    EXPECT_EQ(Helpview(Nchw_Find_Type(9)->help_key), 1);
    EXPECT_NE(std::string(Last_Help_Page()).find("Stahlnachweise"), std::string::npos) << Last_Help_Page();
    unsetenv("VEMO_PRIVATPATH");
    plat::Reset_Current_Object();
}

// Freeing the type table clears the editor's lists first (their verifications point at the
// types) and has the next demand read the file named then.
TEST_F(DefFile, FreeingTheTypesClearsTheEditorsListsAndReadsTheNamedFileNext) {
    ASSERT_GT(nchwtest::Load_Types(), 0);
    Nchw_Type* t = Nchw_Types().head;
    ASSERT_NE(t, nullptr);
    ASSERT_NE(Nchw_Create_Nachweis(1, "eins", t), nullptr);
    ASSERT_NE(Nchw_Create_Nachweis(2, "zwei", t), nullptr);
    EXPECT_EQ(Nchw_Count(), 2);
    Nchw_Free_Type_Table();
    EXPECT_EQ(Nchw_Count(), 0);
    EXPECT_EQ(Nchw_Editor().head, nullptr);
    EXPECT_EQ(Nchw_Editor().current, nullptr);
    EXPECT_EQ(Nchw_Types().head, nullptr);
    EXPECT_EQ(Nchw_Types().loaded, 0);
    EXPECT_EQ(Nchw_Types().complete, 0);
    // The next demand reads the file of the name set now.
    const std::string folder = testing::TempDir() + "/nchwfree";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/ANDERE.DEF", std::ios::binary)
        << "\xae\xaf 77 1 1 1 1 1 1 1 1 1 1 \xae" "Andere\xaf \xae\xaf \xae\xaf 0 0 0 -1 0 1.0\n";
    setenv("VEMO_PRIVATPATH", folder.c_str(), 1);
    plat::Reset_Current_Object();
    Set_Nachweis_Def_Name("ANDERE.DEF");
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    ASSERT_NE(Nchw_Find_Type(77), nullptr);
    EXPECT_EQ(Nchw_Types().complete, 1);
    unsetenv("VEMO_PRIVATPATH");
    plat::Reset_Current_Object();
}

} // namespace
