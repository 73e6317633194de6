// Prints of point results: the utilisation line, the headings and when a point's print is off.
#include "vemoextr/results/nwprint.h"

#include "vemoextr/results/tests/engine_fixture.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace enginetest;

// Reads the stream from its start to its current position, since ftell supplies the length. The
// stream must therefore stand at its end when this is called, as it does after plain writing.
std::string Text_Of(FILE* f) {
    std::fflush(f);
    const long end = std::ftell(f);
    std::string s(size_t(end), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    // Returning to the end lets the code under test go on appending, and the next call again
    // measures the full length. C also requires a positioning call between reading and writing an
    // update stream.
    std::fseek(f, 0, SEEK_END);
    return s;
}

TEST(UtilisationLine, TheLimitIsUBelow10005) {
    struct Case {
        double u;
        // The expected literals are split after \xCE because the following b is a hex digit and
        // would be taken into the escape; \xCEr needs no split.
        const char* line;
    };
    // 1.0004 and 1.0005 both print as 1.000, yet get different signs and sentences, so the
    // decision rests on the value and not on the printed digits. NaN counts as not fulfilled.
    const Case cases[] = {
        {1.0004, "   Max. Ausnutzung:  U = 1.000  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCEr\n"},
        {1.0005, "   Max. Ausnutzung:  U = 1.000  >  1   \x88   \xCE" "bNachweis nicht erf\x81llt\xCEr\n"},
        {0.25, "   Max. Ausnutzung:  U = 0.250  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCEr\n"},
        {NAN, "   Max. Ausnutzung:  U = nan  >  1   \x88   \xCE" "bNachweis nicht erf\x81llt\xCEr\n"},
    };
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        Write_Utilisation_Line(f, "   ", c.u);
        EXPECT_EQ(Text_Of(f), c.line) << c.u;
        std::fclose(f);
    }
    // A null indent acts like an empty one: the 16 characters compared are exactly the label, at
    // the very start of the line.
    FILE* f = std::tmpfile();
    Write_Utilisation_Line(f, nullptr, 2.0);
    EXPECT_EQ(Text_Of(f).substr(0, 16), "Max. Ausnutzung:");
    std::fclose(f);
    Write_Utilisation_Line(nullptr, "", 1.0);  // no stream: nothing
}

// Three points; points 0 and 2 are detail points 4 and 6, point 1 is none.
int flags_of_point(int point) { return point == 2 ? 0 : 2; }
// Ignores the indices and answers by the max flag alone, so a heading's text shows which flag
// reached the hook.
const char* quantity(int, int max, void*) { return max ? "Mx" : "My"; }

struct Prints : Engine_Model {
    void SetUp() override {
        Engine_Model::SetUp();
        System_Data_Descriptor d{};
        d.number_capacity = 4;
        d.point_count = 3;
        d.point_detail_entries = 2;
        d.point = [](int i, int* number, int* flags, float*, void*) {
            *number = i + 1;
            *flags = 1;
            return 1;
        };
        // The row is the zero-based point index, unlike the number above, which is i + 1. No entry
        // names row 1.
        d.point_detail = [](int entry, int* id, int* row, void*) {
            *id = entry ? 6 : 4;
            *row = entry ? 2 : 0;
            return 1;
        };
        // A failed ASSERT here skips the test body, but GoogleTest still runs TearDown.
        ASSERT_EQ(Build_System_Data(&d), 1);
        Set_Engine_Window(0, 3);
        ASSERT_NE(Open_Nwdp_File("w+"), nullptr);
        ASSERT_NE(Open_Print_Table_File(0), nullptr);
    }
    // Test bodies set hooks and a print verification; both are cleared here so that neither
    // carries over into the next test.
    void TearDown() override {
        Close_Print_Table_File(0);
        Discard_Nwdp_File();
        Hook_Table() = Extr_Hook_Table{};
        Set_Print_Verification(nullptr);
        Free_System_Data();
        Engine_Model::TearDown();
    }
    std::string Table() { return Text_Of(Get_Print_Table_File(0)); }
};

TEST_F(Prints, HeadingsGoIntoThePointsBlockOfTheTableFile) {
    Write_Point_Heading(0, "Biegung");
    EXPECT_EQ(Get_Point_Print_Stream(), Get_Print_Table_File(0));
    EXPECT_NE(Table().find(Format_Block_Key(4, 0, 100, 1)), std::string::npos) << Table();
    EXPECT_NE(Table().find("  \xCE" "bBiegung\xCEr\n"), std::string::npos);
    // A point without detail number: no stream, nothing written.
    const std::string before = Table();
    // The stream selected for point 0 must not survive this call, or later printers would write
    // point 1's results into the block of point 0.
    Write_Point_Heading(1, "nie");
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Point_Result_Flags(1), 0);
    EXPECT_EQ(Point_Result_Flags(0), 0xFFFF);  // no flags hook
    // The flags hook answering 0: no heading of that point, its printers have no stream.
    Hook_Table().Point_Flags = flags_of_point;
    // Point 2 has detail number 6, so only the hook's 0 can suppress it.
    Write_Point_Heading(2, "nie");
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);
    EXPECT_EQ(Select_Point_Print(2, 0xFF), 0);
    EXPECT_EQ(Table(), before);
    // The hook gives 2 for point 0, and 3 & 2 = 2. A nonzero result also selects the stream again
    // after point 2 had cleared it.
    EXPECT_EQ(Select_Point_Print(0, 3), 2);
    EXPECT_EQ(Get_Point_Print_Stream(), Get_Print_Table_File(0));
    Write_Utilisation_Line_2(0, 0.5);
    EXPECT_NE(Table().find("   Max. Ausnutzung:  U = 0.500"), std::string::npos);
}

TEST_F(Prints, CollectiveAndExtremisationHeadings) {
    Nachweis* v = verification(1);
    Lastkollektiv* k = collective(v, 3, {1.0, 1.5, 0});
    Lastkollektivgruppe* g = group(v, 5, 0);
    Lastkollektiv* member = LkGruppe_Get_Lastkollektiv(g, 0);
    Extremierung* e = rule610(v, 2);
    Extremierung* sub = New_Extremierung(1, 3, 3, "sub");
    // Being attached to e is what makes the heading of sub read 2/3, the parent's number before
    // its own.
    Extremierung_Add_Unter(e, sub);
    Set_Print_Verification(v);
    Print_Lastkollektiv_Heading(0, k);
    Print_Lastkollektiv_Heading(0, member);
    Print_Lastkollektiv_Heading(0, nullptr);
    // Without the name hook no extremisation heading at all.
    const std::string before = Table();
    Print_Extremierung_Heading(0, 0, 1, e);
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);
    EXPECT_EQ(Table(), before);
    Hook_Table().Extremierung_Name = quantity;
    // The third argument picks both words: 1 gives "max Mx", 0 gives "min My". The same call takes
    // a rule, a group or null, and null prints number 0.
    Print_Extremierung_Heading(0, 0, 1, e);
    Print_Extremierung_Heading(0, 0, 0, g);
    Print_Extremierung_Heading(0, 0, 1, sub);
    Print_Extremierung_Heading(0, 0, 0, nullptr);
    const std::string t = Table();
    EXPECT_NE(t.find("  \xCE" "bLastkollektiv 3:\xCEr k\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bLastkollektiv 11, Lastkollektivgruppe 5:\xCEr g\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bLastkollektiv 0:\xCEr \n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bExtremierung 2:\xCEr max Mx\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bLastkollektivgruppe 5:\xCEr min My\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bExtremierung 2/3:\xCEr max Mx\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  \xCE" "bExtremierung 0:\xCEr min My\n"), std::string::npos) << t;
}

} // namespace
