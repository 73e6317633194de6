// The user-defined steel grades: model-file section, calculation-input record, print table,
// values, choice list, check and sheet.
#include "kwint/app/kwsteel.h"

#include <cstring>
#include <string>

#include "kwint/app/tests/kwint_fixture.h"
#include "qrnlib/qrnstream.h"

namespace {

// The writer fills a temporary file that is rewound and read back byte by byte. The counter c is
// an int so that EOF stays distinct from a 0xFF byte.
std::string Written(void (*writer)(FILE*)) {
    FILE* f = std::tmpfile();
    writer(f);
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += char(c);
    std::fclose(f);
    return out;
}

// The index counts from 0. The name is padded with blanks to the full field, so "X" is stored as X
// and 11 blanks, and expected strings must carry that padding.
void Name(int index, const char* text) {
    Copy_Blank_Padded(text, Udef_Stguete(index).name, Udef_Stguete_Name_Length);
}

// The grade table outlives a single test, so it is reset on both sides of one. An activated grade
// left behind would change the records, lists and checks of the next.
class SteelTest : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Reset_Udef_Stguten();
    }
    void TearDown() override {
        Reset_Udef_Stguten();
        KwintTest::TearDown();
    }
};

TEST_F(SteelTest, OnlyGradeThreeActiveGivesOneRecordNumberedThree) {
    EXPECT_EQ(Written(Write_Userdef_Stguete_Record), ""); // none active: no record
    EXPECT_EQ(Written(Print_Udef_Stguten), "");
    Udef_Stguete(2).activated = 1;
    Name(2, "S235 eigen");
    // Index 2 is written as grade number 3. The test sets just the flag and the name, so the six
    // values are those the reset leaves. The two blanks before \xAF pad the 10-character name to
    // 12.
    EXPECT_EQ(Written(Write_Userdef_Stguete_Record),
              "\n#USERDEF_STGUETE\n 1\n 1 6 1 3 210000.000000 81000.000000 1.200000 235.000000 "
              "40.000000 215.000000 \xAES235 eigen  \xAF\n");
    const std::string table = Written(Print_Udef_Stguten);
    // rfind with start position 0 can match at the beginning alone, which makes this a prefix
    // test.
    EXPECT_EQ(table.rfind("#SHOWTABLE\n 1 0 2\n Benutzerdefinierte Stahlg\x81ten\n \n", 0), 0u);
    EXPECT_NE(table.find("\n S235 eigen      210000    81000    1.20     235   40      215\n"
                         "#END_OF_TEXT\n"),
              std::string::npos)
        << table;
}

TEST_F(SteelTest, AllTenGradesRoundTripThroughTheModelFile) {
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        UserSteelGrade& g = Udef_Stguete(i);
        // The six values differ from one another and from grade to grade, so a swapped column or
        // row would show up in the comparison.
        g.activated = i % 2;
        Name(i, ("Guete " + std::to_string(i)).c_str());
        g.E = 200000 + i, g.G = 80000 + i, g.alphaT = 1.1 + i * 0.01;
        g.fyk0 = 300 + i, g.fyk1 = 280 + i, g.t0 = 16 + i;
    }
    UserSteelGrade saved[Udef_Stguete_Count];
    for (int i = 0; i < Udef_Stguete_Count; ++i) saved[i] = Udef_Stguete(i);
    const std::string text = Written(Write_Udef_Stguten);
    EXPECT_EQ(text.rfind("\nUDEF_STGUETEN 1\n  0 \xAEGuete 0     \xAF 200000.000000 ", 0), 0u);
    Reset_Udef_Stguten();
    FILE* f = std::tmpfile();
    // A foreign section stands before and after the table, so the reader has to find its own
    // heading and cope with text that follows.
    std::fputs(("LINES 0\n" + text + "DUMA_MAT 0\n").c_str(), f);
    EXPECT_EQ(Read_Udef_Stguten(f), 1);
    std::fclose(f);
    for (int i = 0; i < Udef_Stguete_Count; ++i) {
        const UserSteelGrade& g = Udef_Stguete(i);
        EXPECT_EQ(g.activated, saved[i].activated) << i;
        EXPECT_STREQ(g.name, saved[i].name) << i;
        // Pointers to members run one comparison over the six numbers. The tolerance fits the six
        // decimals in the text, as values such as 1.11 have no exact binary form.
        for (auto m : {&UserSteelGrade::E, &UserSteelGrade::G, &UserSteelGrade::alphaT,
                       &UserSteelGrade::fyk0, &UserSteelGrade::fyk1, &UserSteelGrade::t0})
            EXPECT_NEAR(g.*m, saved[i].*m, 1e-6) << i;
    }
    // A missing section leaves the table; a long name keeps its first 12 characters.
    f = std::tmpfile();
    std::fputs("LINES 0\n", f);
    EXPECT_EQ(Read_Udef_Stguten(f), 0);
    std::fclose(f);
    EXPECT_STREQ(Udef_Stguete(3).name, "Guete 3     ");
    f = std::tmpfile();
    // The literal is split after \xAE because A to F are hex digits and would otherwise be taken
    // into the escape.
    std::fputs("UDEF_STGUETEN 1\n  1 \xAE" "ABCDEFGHIJKLMNOP\xAF 1 2 3 4 5 6\n", f);
    Read_Udef_Stguten(f);
    std::fclose(f);
    EXPECT_STREQ(Udef_Stguete(0).name, "ABCDEFGHIJKL");
    EXPECT_EQ(Udef_Stguete(0).t0, 6);
}

TEST_F(SteelTest, ValuesAndNames) {
    double E, nu, a;
    Get_Udef_Stguete_Values(0, &E, &nu, &a);
    EXPECT_EQ(E, 210000);
    // The ratio is derived from E and G: 210000 / 162000 - 1 = 0.296296.
    EXPECT_NEAR(nu, 210000.0 / (2 * 81000.0) - 1, 1e-12);
    EXPECT_NEAR(nu, 0.296296, 1e-6);
    EXPECT_EQ(a, 1.2);
    // Grade 0 gets values unlike the defaults, so the fallback for index 12 can be told from
    // another grade: 100 / (2 * 50) - 1 = 0.
    Udef_Stguete(0).E = 100, Udef_Stguete(0).G = 50;
    Get_Udef_Stguete_Values(12, &E, &nu, &a); // outside: grade 0
    EXPECT_EQ(E, 100);
    EXPECT_NEAR(nu, 0, 1e-12);
    // Index 4 exists but is not activated, while -1 lies outside the table; both give the same
    // text.
    EXPECT_STREQ(Get_Udef_Stguete_Name(4), "unbekannt");
    EXPECT_STREQ(Get_Udef_Stguete_Name(-1), "unbekannt");
    Udef_Stguete(4).activated = 1;
    Name(4, "X");
    EXPECT_STREQ(Get_Udef_Stguete_Name(4), "X           ");
}

TEST_F(SteelTest, ChoiceListOfGradesTwoAndFive) {
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Material", 5, 1), 1);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(20, 50, 0, 0, 20, 5, 10, &selected);
    // With no grade active, a choice of 3 has no row to point at and must come back as 0.
    int choice = 3;
    Format_Udef_Stguete_Name(list, &choice);
    ASSERT_EQ(Stringlist_Entry_Count(list), 1);
    int colour = 0;
    EXPECT_STREQ(Stringlist_Entry_Text(list, 0, &colour), "<kein>");
    EXPECT_EQ(colour, Nearest_RGB_Color(200, 0, 0));
    EXPECT_EQ(choice, 0);
    Udef_Stguete(1).activated = 1, Name(1, "Zwei");
    Udef_Stguete(4).activated = 1, Name(4, "Fuenf");
    choice = 0;
    Format_Udef_Stguete_Name(list, &choice);
    // Inactive grades keep a row as soon as one grade is active, so a row number equals the
    // grade's table index.
    ASSERT_EQ(Stringlist_Entry_Count(list), 10);
    for (int i = 0; i < 10; ++i) {
        const char* want = i == 1 ? "Zwei        " : i == 4 ? "Fuenf       " : "<leer>";
        EXPECT_STREQ(Stringlist_Entry_Text(list, i, &colour), want) << i;
        EXPECT_EQ(colour, Nearest_RGB_Color(i == 1 || i == 4 ? 0 : 200, 0, 0)) << i;
    }
    // Choice 0 named an inactive grade and moved to the first active one; 4 is active and stays.
    EXPECT_EQ(choice, 1);
    choice = 4;
    Format_Udef_Stguete_Name(list, &choice);
    EXPECT_EQ(choice, 4);
    Undefine_Prop_Sheet();
}

TEST_F(SteelTest, CheckRefusesBlankNamesAndValuesNotAboveZero) {
    EXPECT_EQ(Check_Udef_Stguten(), 1); // nothing active
    Udef_Stguete(0).activated = 1;      // blank name
    // Messages are counted relative to this value, so earlier ones do not matter.
    int boxes = plat::Message_Count();
    EXPECT_EQ(Check_Udef_Stguten(), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    Name(0, "S355");
    EXPECT_EQ(Check_Udef_Stguten(), 1);
    Udef_Stguete(0).t0 = 0;
    EXPECT_EQ(Check_Udef_Stguten(), 0);
    Udef_Stguete(0).activated = 0; // deactivated grades are not checked
    EXPECT_EQ(Check_Udef_Stguten(), 1);
}

// The sheet stays open while a grade is invalid: OK with t0 = 0 shows the message; after the
// grade is switched off, OK closes.
TEST_F(SteelTest, SheetStaysOpenUntilTheGradesAreValid) {
    Udef_Stguete(0).activated = 1;
    Name(0, "S355");
    Udef_Stguete(0).t0 = 0;
    // The sheet (396 x 280) sits round the screen's centre; OK at centre + 20, bottom - 28,
    // the switch "aktiviert" at (250, 20) of the area that starts at (8, 37).
    const int x0 = NPIXEL_X / 2 - 198, y0 = NPIXEL_Y / 2 - 140;
    // The click lands 10 pixels right of and 8 below the stated position of OK.
    const int ok_x = x0 + 198 + 30, ok_y = y0 + 280 - 20;
    const int sw_x = x0 + 8 + 252, sw_y = y0 + 37 + 20;
    // The clicks are queued before the sheet is opened, since the call below returns after the
    // sheet has closed.
    Script("sheet\n" + Click_At(ok_x, ok_y) + Click_At(sw_x, sw_y) + Click_At(ok_x, ok_y));
    const int boxes = plat::Message_Count();
    Edit_Udef_Stguten();
    // Exactly one more message means the first OK was refused and the second was accepted.
    EXPECT_EQ(plat::Message_Count(), boxes + 1) << Log();
    EXPECT_EQ(Udef_Stguete(0).activated, 0) << Log();
}

} // namespace
