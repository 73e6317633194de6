// The design-option prints inside the system print list: the chapter of a concrete position
// brings its design properties and materials after its other tables, the verification rows of
// a position and of a member come from the records of the model.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwchkopt.h"
#include "kwint/positions/kwposprint.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

class BemePrintChain : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Set_System_Oli_Presets();
        for (int k = 1; k <= Oli_Field_Count; ++k) Oli_Props().field[k] = 0;
        Set_Position_BemeOps_Level(2);
        Set_Position_BemeOps_Pages(4 | 16);
        Reset_BemeOps_Prints();
    }
    void TearDown() override {
        Reset_BemeOps_Prints();
        Set_Position_BemeOps_Level(0);
        Set_Position_BemeOps_Pages(23);
        AreaTest::TearDown();
    }
    template <class F> std::string Printed(F f) {
        FILE* file = std::fopen("print.txt", "wb");
        f(file);
        std::fclose(file);
        return Geo_Read_Text("print.txt");
    }
    Model_Area* Concrete_Square() {
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        a->material->kind = 0;
        EXPECT_NE(a->design_options, nullptr); // made with the position
        return a;
    }
};

TEST_F(BemePrintChain, TheChapterOfAConcretePositionEndsWithItsDesignProperties) {
    Model_Area* a = Concrete_Square();
    Oli_Props().field[22] = 1; // the boundary table
    Oli_Props().field[25] = 1;
    Oli_Props().field[26] = 1; // the legend once
    const std::string text = Printed(Print_Area_Definitions);
    const size_t boundary = text.find(" Fl\x84" "chendefinitionen\n");
    const size_t bookmark = text.find("Bemessungseigenschaften\n");
    const size_t legend = text.find("27 0.2 0.4 %FONT%\\AREA_BEM.OCM\n");
    const size_t drawing = text.find(" Bemessungseigenschaften der Position " + std::to_string(a->ext_number) + ":\n");
    const size_t materials = text.find("   Maximaler (rechnerischer) Bewehrungsgrad:  max \xC6 = 8.0%\n#END_OF_TEXT\n");
    ASSERT_NE(boundary, std::string::npos) << text;
    ASSERT_NE(legend, std::string::npos) << text;
    ASSERT_NE(drawing, std::string::npos) << text;
    ASSERT_NE(materials, std::string::npos) << text;
    EXPECT_LT(boundary, bookmark);
    EXPECT_LT(bookmark, legend);
    EXPECT_LT(legend, drawing);
    EXPECT_LT(drawing, materials);
    // Without the option, and for a position of another material, nothing of it.
    Oli_Props().field[25] = 0;
    EXPECT_EQ(Printed(Print_Area_Definitions).find("AREA_BEM"), std::string::npos);
    Oli_Props().field[25] = 1;
    a->material->kind = 2;
    EXPECT_EQ(Printed(Print_Area_Definitions).find("AREA_BEM"), std::string::npos);
}

TEST_F(BemePrintChain, VerificationRowsComeFromTheRecordsOfTheModel) {
    Model_Area* a = Concrete_Square();
    a->design_options->Din01_Concrete_Grade = 8;
    const int option = 0;
    const std::string text = Printed([&](FILE* f) {
        Print_Position_Options_Table(f, 31, 7, &option, 1, 0);
        Print_Position_Options_Table(f, 31, 7, &option, 1, a->ext_number);
        Print_Position_Options_Table(f, 31, 7, &option, 1, 99); // no such position: no row
        Print_Position_Options_Table(f, 31, 0, &option, 1, 0);
    });
    EXPECT_EQ(text.find("#SHOWTABLE\n0 1 9\n"), 0u) << text;
    EXPECT_NE(text.find("\n    " + std::to_string(a->ext_number) + "   C20/25  "), std::string::npos) << text;
    EXPECT_EQ(text.find("\n   99"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
    // A member number without line gets the deactivated row.
    const std::string members = Printed([&](FILE* f) {
        Print_Verification_Members(f, 31, 7, &option, 0, 0);
        Print_Verification_Members(f, 31, 7, &option, 0, 12);
        Print_Verification_Members(f, 31, 0, &option, 0, 0);
    });
    EXPECT_NE(members.find("\n   12      --- deaktiviert ---\n#END_OF_TEXT\n"), std::string::npos) << members;
}

// The steel and general-material positions of a verification list their check options: the
// head with the verification's number, one row per position of the list from its own record
// (DIN 18800: normal stress yes, shear no, equivalent stress yes), nothing for a number without
// position, the end at the closing call.
TEST_F(BemePrintChain, SteelAndGeneralPositionsListTheirCheckOptions) {
    Model_Area* steel = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    steel->material->kind = 1;
    steel->ext_number = 3;
    if (!steel->check_options) steel->check_options = New_Check_Options();
    steel->check_options->din18800_normal = 1, steel->check_options->din18800_shear = 0,
    steel->check_options->din18800_equivalent = 1;
    int answers[4] = {};
    const std::string text = Printed([&](FILE* f) {
        answers[0] = Print_Position_Options_Table(f, 11, 7, nullptr, 5, 0);
        answers[1] = Print_Position_Options_Table(f, 11, 7, nullptr, 5, 3);
        answers[2] = Print_Position_Options_Table(f, 11, 7, nullptr, 5, 99);
        answers[3] = Print_Position_Options_Table(f, 11, 0, nullptr, 5, 0);
    });
    EXPECT_EQ(answers[1], 1);
    EXPECT_EQ(answers[2], 0);
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 0 1 2\n \xCEHVerzeichnis der Fl\x84" "chenpositionen zum Nachweis 7:\xCEr\n", 0), 0u)
        << text;
    EXPECT_NE(text.find(" Pos. "), std::string::npos) << text;
    const std::string tail = "    3   ja   nein   ja\n#END_OF_TEXT\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    // A general-material verification of the same position: its limits row under its own head.
    steel->material->kind = 2;
    const std::string general = Printed([&](FILE* f) {
        Print_Position_Options_Table(f, 902, 8, nullptr, 6, 0);
        Print_Position_Options_Table(f, 902, 8, nullptr, 6, 3);
        Print_Position_Options_Table(f, 902, 0, nullptr, 6, 0);
    });
    EXPECT_NE(general.find("zum Nachweis 8:"), std::string::npos) << general;
    EXPECT_NE(general.find("\n    3  "), std::string::npos) << general;
    EXPECT_EQ(general.substr(general.size() - 14), "#END_OF_TEXT\n\n") << general;
}

} // namespace
