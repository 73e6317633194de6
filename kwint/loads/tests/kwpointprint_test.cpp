// The point-load tables of the system print list per problem class: the heads, the rows in the
// markup of the output list, the run length of the ring loads, and the list rendered by the list
// printer without a problem.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kwint/app/kwoliopts.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/loads/tests/load_fixture.h"
#include "vemogrft/doc.h"

namespace {

class PointLoadPrint : public LoadTest {
  protected:
    void SetUp() override {
        LoadTest::SetUp();
        Oli_Props().field[75] = 1;
    }
    Point_Load* Load(Model_Point* p, std::initializer_list<double> v, int axes = 0) {
        Point_Load* q = New_Point_Load();
        q->point = p;
        q->loadcase = lc->id;
        q->axes = axes;
        int k = 0;
        for (double x : v)
            q->value[k++] = x;
        Set_Point_Load_Flags(q);
        return q;
    }
    std::string Printed(int key) {
        return Text_Of([&](FILE* f) { Print_Point_Loads(f, key); });
    }
    // The list rendered to PDF and parsed again: no problem reported.
    void Rendered(const std::string& text) {
        const std::string list = dir + "/POINTS.OLI";
        Geo_Write_Text(list, text);
        const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
        EXPECT_EQ(std::system((prog + " " + list + " " + dir + "/POINTS.pdf >/dev/null 2>&1").c_str()), 0);
        grft::Document doc;
        ASSERT_TRUE(grft::Parse_Oli_File(list, doc));
        for (const std::string& p : doc.problems)
            ADD_FAILURE() << p;
    }
};

const std::string Sub(char letter, char index) {
    return std::string(1, letter) + "\xCE\\" + index + "\xCEr";
}

} // namespace

// The wall: the head " 1 0 2" with the note on Mz, the columns Px, Pz, My of each record.
TEST_F(PointLoadPrint, TheWallTable) {
    Application(103);
    Model_Point* p = Create_Point(1, 2, 0);
    Renumber_Points();
    Load(p, {1.5, 0, -20, 0, 3.25, 0});
    const std::string text = Printed(lc->id);
    const std::string table = text.substr(text.find("#SHOWTABLE"));
    char row[80];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr  X-Y-Z      1.500    -20.000      3.250\n",
                  Get_Point_Ext_Number(p));
    EXPECT_EQ(table, "#SHOWTABLE\n 1 0 2\n Punktlasten in Lastfall 1\n \n"
                     " Das Moment Mz wirkt in der Scheibenebene gegen den Uhrzeigersinn positiv!\n"
                     " 1 1 -1 -1 2\n 6.0 13.0\n"
                     " Punkt  Syst.     " + Sub('P', 'x') + "(" + Sub('P', 'r') + ")     " +
                         Sub('P', 'y') + "(" + Sub('P', 's') + ")     " + Sub('M', 'z') + "(" +
                         Sub('M', 't') + ")\n"
                     "   -      -         kN         kN         kNm\n" +
                         std::string(row) + "#END_OF_TEXT\n");
    EXPECT_NE(text.find("Punktlasten"), std::string::npos);
    EXPECT_LT(text.find("Punktlasten"), text.find("#SHOWTABLE")) << "the bookmark first";
    Rendered(text);
}

// The ring loads of the rotational shell: the run length 2 pi X, 12.566 at X = 2; local axes
// print as r-s-t.
TEST_F(PointLoadPrint, RingLoadsWithTheirRunLength) {
    Application(121);
    Model_Point* p = Create_Point(2, 0, 1);
    Renumber_Points();
    Load(p, {0.5, 0, -4, 0, 1, 0}, 1);
    const std::string text = Printed(lc->id);
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 1 0 0\n Ringlasten in Lastfall 1\n 1 1 -1 -1 3\n 6.0 13.0 46\n", 0), 0u)
        << text;
    EXPECT_NE(text.find(" Punkt  Syst.       " + Sub('P', 'X') + "         " + Sub('P', 'Z') +
                        "         " + Sub('M', 'Y') + "    Laufl\x84nge\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" r-s-t      0.500     -4.000      1.000   12.566\n"), std::string::npos) << text;
    Rendered(text);
}

// The folded plate: six values in two groups; another load case, or the option off: nothing.
TEST_F(PointLoadPrint, TheFoldedPlateAndNothingWithoutLoads) {
    Application(105);
    Model_Point* p = Create_Point(0, 0, 0);
    Renumber_Points();
    Load(p, {1, 2, 3, 4, 5, 6});
    const std::string text = Printed(lc->id);
    EXPECT_NE(text.find(" X-Y-Z      1.000      2.000      3.000      4.000      5.000      6.000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("   -      -         kN         kN         kN        kNm        kNm        kNm\n"),
              std::string::npos);
    Rendered(text);
    EXPECT_EQ(Printed(lc->id + 1), "");
    Oli_Props().field[75] = 0;
    EXPECT_EQ(Printed(lc->id), "");
}

// The marks of the loaded points of a load case.
TEST_F(PointLoadPrint, LoadedPointsAreMarked) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(1, 0, 0);
    Load(a, {0, 0, 1});
    Clear_Point_Marks();
    Mark_Point_Load_Points(lc->id);
    EXPECT_EQ(a->load_mark, 1);
    EXPECT_EQ(b->load_mark, 0);
}
