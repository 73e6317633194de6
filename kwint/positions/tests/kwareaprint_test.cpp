// The positions in the object tables of the verifications, and the verification chapter of the
// system print list of a saved plate: the design-option tables of its verifications in the order
// in which the verification print asks for them, rendered by the list printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/loads/nchwobjsel.h"

namespace {

// The entries of an object table as "number: name" texts.
std::vector<std::string> Entries(int kind) {
    std::vector<std::string> out;
    const NchwObjectEntry* e = Nchw_Object_Entries(kind);
    for (int k = 0; k < Nchw_Object_Count(kind); ++k)
        out.push_back(e[k].text);
    return out;
}

class PositionSelection : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Nchw_Free_Objects();
    }
    void TearDown() override {
        Nchw_Free_Objects();
        AreaTest::TearDown();
    }
    // A square position of the material kind at x0 with its number and name.
    Model_Area* Square(double x0, int kind, int number, const char* name) {
        Model_Area* a = Polygon_Area(Area_Position, {{x0, 0}, {x0 + 2, 0}, {x0 + 2, 2}, {x0, 2}});
        a->material->kind = kind;
        a->ext_number = number;
        std::snprintf(a->name, sizeof a->name, "%-32s", name);
        return a;
    }
};

// Each position with a material goes into the table of its kind (1 concrete, 5 steel, 6 general
// material) and into table 7; every table is made for exactly its positions, so that nothing is
// lost and nothing stays from an earlier fill.
TEST_F(PositionSelection, PositionsGoIntoTheTablesOfTheirMaterialKinds) {
    // An earlier fill with other objects is replaced.
    Nchw_Alloc_Objects(5, 3);
    Nchw_Add_Object(5, 99, "alt");
    Square(0, 0, 3, "Decke links");
    Square(3, 1, 4, "Stahlblech");
    Square(6, 0, 7, "Decke rechts");
    Square(9, 2, 8, "Kunststoff");
    Model_Area* none = Square(12, 0, 9, "ohne Material");
    Free_Area_Material(none->material);
    none->material = nullptr;
    // Openings and reinforcements are no objects of the verifications.
    Model_Area* opening = Polygon_Area(Area_Opening, {{0.5, 0.5}, {1, 0.5}, {1, 1}});
    opening->ext_number = 11;
    Model_Area* reinforcement = Polygon_Area(Area_Reinforcement, {{3.5, 0.5}, {4, 0.5}, {4, 1}});
    reinforcement->ext_number = 12;
    Fill_Position_Selection_Lists();
    // New areas stand at the head of the list: the tables follow the list order.
    EXPECT_EQ(Entries(1), (std::vector<std::string>{"7: Decke rechts", "3: Decke links"}));
    EXPECT_EQ(Entries(5), (std::vector<std::string>{"4: Stahlblech"}));
    EXPECT_EQ(Entries(6), (std::vector<std::string>{"8: Kunststoff"}));
    EXPECT_EQ(Entries(7), (std::vector<std::string>{"8: Kunststoff", "7: Decke rechts",
                                                    "4: Stahlblech", "3: Decke links"}));
    // The beams' table and the untouched ones stay as they are.
    EXPECT_EQ(Nchw_Object_Count(2), 0);
    EXPECT_EQ(Nchw_Object_Count(0), 0);
    // Each table holds room for its positions only: an entry more is refused.
    Nchw_Add_Object(5, 50, "zu viel");
    EXPECT_EQ(Nchw_Object_Count(5), 1);
    // A verification's list of a kind keeps only what the table now holds.
    int* kept = Nchw_Apply_Object_Selection(
        [] {
            int* s = static_cast<int*>(std::malloc(4 * sizeof(int)));
            s[0] = 3, s[1] = 3, s[2] = 4, s[3] = 7;
            return s;
        }(),
        1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept[0], 2);
    EXPECT_EQ(kept[1], 7); // the table's order
    EXPECT_EQ(kept[2], 3);
    std::free(kept);
}

// Without positions the four tables exist and are empty; the frame and shell classes, whose
// lines use these kinds, keep their tables.
TEST_F(PositionSelection, EmptyModelsAndTheLineClasses) {
    Fill_Position_Selection_Lists();
    for (int kind : {1, 5, 6, 7})
        EXPECT_EQ(Nchw_Object_Count(kind), 0) << kind;
    Square(0, 0, 1, "Decke");
    for (int application : {220, 121}) {
        SCOPED_TRACE(application);
        Application(application);
        Nchw_Alloc_Objects(7, 1);
        Nchw_Add_Object(7, 5, "Linie");
        Fill_Position_Selection_Lists();
        EXPECT_EQ(Entries(7), std::vector<std::string>{"5: Linie"});
        EXPECT_EQ(Nchw_Object_Count(1), 0);
    }
}

// ---- The verification chapter of the system print list ----

// Verification types of the test: DIN 1045-1 design (31) and crack width (32), each with one
// object slot of the concrete positions (kind 1).
const char* const Types =
    "\xAEhelp\xAF\n"
    " 31 1 1 1 1 1 7 1 1 1 1 \xAE" "DIN 1045-1\xAF \xAE\xAF \xAE\xAF 0 0 0 -1 1 1 0 \xAEPositionen\xAF 1.0\n"
    " 32 1 1 1 1 1 7 1 1 1 1 \xAERissbreite\xAF \xAE\xAF \xAE\xAF 0 0 0 -1 1 1 0 \xAEPositionen\xAF 1.0\n";

class VerificationChapter : public PositionSelection {
  protected:
    void SetUp() override {
        PositionSelection::SetUp();
        Set_System_Oli_Presets();
        Set_Position_BemeOps_Level(2);
        Set_Position_BemeOps_Pages(4 | 16);
        Reset_BemeOps_Prints();
        FILE* f = std::tmpfile();
        std::fputs(Types, f);
        std::rewind(f);
        ASSERT_EQ(Read_Nachweis_Def_Types(f), 2);
        std::fclose(f);
        Nchw_Types().loaded = 1;
        nchwtest::Actions({{1, 1, 0}});
    }
    void TearDown() override {
        Nchw_Free_All();
        Nchw_Free_Types();
        Einw_Free_Lists();
        Reset_BemeOps_Prints();
        Set_Position_BemeOps_Level(0);
        Set_Position_BemeOps_Pages(23);
        PositionSelection::TearDown();
    }
    // A designed concrete position: C20/25 (grade 8), B500 (2).
    Model_Area* Concrete(double x0, int number, const char* name) {
        Model_Area* a = Square(x0, 0, number, name);
        a->design_options->Design_Position = 1;
        a->design_options->Din01_Concrete_Grade = 8;
        a->design_options->Din01_Steel_Grade = 2;
        a->design_options->Din01_Shear_Steel_Grade = 2;
        return a;
    }
};

// Walks the "#SHOWTABLE" blocks of a text: per table its title and its rows, the lines that
// begin with an object number right-aligned in five places, up to "#END_OF_TEXT".
struct Table {
    std::string title;
    std::vector<std::string> rows;
};
std::vector<Table> Tables_Of(const std::string& text) {
    std::vector<std::string> l;
    for (size_t p = 0, e; p < text.size(); p = e + 1) {
        e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        l.push_back(text.substr(p, e - p));
    }
    const std::regex row("^ {3,}[0-9]+ .*");
    std::vector<Table> out;
    for (size_t i = 0; i + 2 < l.size(); ++i) {
        if (l[i] != "#SHOWTABLE") continue;
        Table t;
        t.title = l[i + 2];
        size_t k = i + 3;
        for (; k < l.size() && l[k] != "#END_OF_TEXT" && l[k] != "#SHOWTABLE"; ++k)
            if (std::regex_match(l[k], row)) t.rows.push_back(l[k]);
        out.push_back(t);
        i = k - 1;
    }
    return out;
}

// A plate with two concrete positions and a steel one, saved: the verification chapter holds per
// verification its table of positions, the rows of the positions the verification names (all of
// its kind, or its list), each table closed once; the whole list renders to PDF.
TEST_F(VerificationChapter, TheSavedPlateListsTheDesignOptionsOfItsVerifications) {
    // The plane was seen in plane view: its range is set.
    deck->xmin = -1, deck->ymin = -1, deck->xmax = 9, deck->ymax = 3;
    Concrete(0, 1, "Decke");
    Square(3, 1, 2, "Stahlblech");
    Concrete(6, 3, "Kragplatte");
    EditorNachweis* design = Nchw_Create_Nachweis(1, "Bemessung", Nchw_Find_Type(31));
    EditorNachweis* cracks = Nchw_Create_Nachweis(2, "Risse", Nchw_Find_Type(32));
    ASSERT_NE(design, nullptr);
    ASSERT_NE(cracks, nullptr);
    design->modes[0] = 0; // all concrete positions
    cracks->modes[0] = 2; // the listed one only
    cracks->lists[0] = static_cast<NchwObjectList*>(std::calloc(1, sizeof(NchwObjectList)));
    cracks->lists[0]->count = 1;
    cracks->lists[0]->numbers = static_cast<int*>(std::malloc(sizeof(int)));
    cracks->lists[0]->numbers[0] = 3;
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string list = Geo_Read_Text(dir + "/QUAD_SY0.OLI");
    const size_t chapter = list.find("\xCE@3. Nachweise");
    ASSERT_NE(chapter, std::string::npos) << list;
    const std::string verifications = list.substr(chapter);
    // The saved numbering: positions by their numbers, the list of the second verification kept.
    std::vector<Table> tables;
    for (const Table& t : Tables_Of(verifications))
        if (t.title.find("(Nachweis ") != std::string::npos) tables.push_back(t);
    ASSERT_EQ(tables.size(), 2u) << verifications;
    EXPECT_NE(tables[0].title.find("(Nachweis 1)"), std::string::npos) << tables[0].title;
    EXPECT_NE(tables[1].title.find("(Nachweis 2)"), std::string::npos) << tables[1].title;
    ASSERT_EQ(tables[0].rows.size(), 2u) << verifications;
    // The concrete positions in the table order of kind 1 (the save sorts the areas by their
    // numbers), the steel position not at all.
    EXPECT_EQ(tables[0].rows[0].substr(0, 18), "    1   C20/25    ") << tables[0].rows[0];
    EXPECT_EQ(tables[0].rows[1].substr(0, 18), "    3   C20/25    ") << tables[0].rows[1];
    ASSERT_EQ(tables[1].rows.size(), 1u) << verifications;
    EXPECT_EQ(tables[1].rows[0].substr(0, 5), "    3") << tables[1].rows[0];
    // Each table opens after its verification's heading and the object bookmark, and is closed
    // before the next verification.
    const size_t v1 = verifications.find("Nachweis 1: Bemessung");
    const size_t v2 = verifications.find("Nachweis 2: Risse");
    const size_t t1 = verifications.find("(Nachweis 1)");
    const size_t t2 = verifications.find("(Nachweis 2)");
    ASSERT_NE(v1, std::string::npos);
    ASSERT_NE(v2, std::string::npos);
    EXPECT_LT(v1, t1);
    EXPECT_LT(t1, v2);
    EXPECT_LT(v2, t2);
    EXPECT_NE(verifications.substr(t1, v2 - t1).find("#END_OF_TEXT\n"), std::string::npos);
    // The list printer renders the whole list.
    const std::string font = dir + "/font";
    std::filesystem::create_directory(font);
    for (const char* from : {SUITE_SOURCE_DIR "/kwint/data/symbols", SUITE_SOURCE_DIR "/vemoextr/symbols"})
        for (const auto& e : std::filesystem::directory_iterator(from))
            std::filesystem::copy_file(e.path(), font + "/" + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    setenv("VEMO_FONT", font.c_str(), 1);
    const std::string cmd = std::string(SUITE_BINARY_DIR) + "/platform/oliprint " + dir +
                            "/QUAD_SY0.OLI " + dir + "/list.pdf > " + dir + "/oliprint.log 2>&1";
    const int status = std::system(cmd.c_str());
    unsetenv("VEMO_FONT");
    EXPECT_EQ(status, 0) << Geo_Read_Text(dir + "/oliprint.log");
    EXPECT_GT(std::filesystem::file_size(dir + "/list.pdf"), 0u);
}

} // namespace
