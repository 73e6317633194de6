// The planes in the files: PLANES of the model file against the format worked by hand, read
// and written again byte for byte, the older four-line record, a long name, an empty model;
// the blocks of the calculation input, the net file and the exchange file; the description
// table rendered by the list printer; every truncation of the section; a full disk.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/geometry/tests/model_fixture.h"
#include "vemogrft/doc.h"

namespace {

class PlaneFiles : public GeoTest {
  protected:
    int Read(const std::string& text) { return Read_With(Read_Planes, text); }
};

// The fixture's section, worked out from the record formats.
const std::string kPlanes = "\nPLANES 2\n"
                            "  1 0 0 0 1 \xAE"
                            "Deck's Ebene         \xAF\n"
                            "     0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                            "     0.000000 0.000000 0.000000 0.000000 0.005000\n"
                            "     11 7 0 0.250000 0.250000\n"
                            "     0 0 1 0 0.000000 0.000000\n"
                            " -1 2 0 1 0 \xAE"
                            "Wand                 \xAF\n"
                            "     1.500000 0.500000 -1.000000 -2.000000 8.000000 4.000000\n"
                            "     0.000000 0.000000 0.500000 0.250000 0.010000\n"
                            "     10 3 1 0.250000 0.250000\n"
                            "     1 2 1 0 0.100000 0.000000\n";

TEST_F(PlaneFiles, TheSectionIsWrittenAsItsFormatsSayAndReadsBackByteForByte) {
    Build_Fixture_Model();
    const std::string first = Written(Write_Planes);
    EXPECT_EQ(first, kPlanes);
    Delete_All_Planes();
    EXPECT_EQ(Read(first), 2);
    EXPECT_EQ(Written(Write_Planes), first);
    const Model_Plane* wall = Get_Plane_By_Index(1);
    EXPECT_EQ(wall->hatch_flag, 0);
    EXPECT_EQ(wall->template_number, 2);
    EXPECT_EQ(wall->show_template, 1);
    EXPECT_EQ(Reports(), 0);
}

TEST_F(PlaneFiles, AnOlderFourLineRecordSnapsToItsGridAndShowsItsTemplate) {
    ASSERT_EQ(Read("\nPLANES 2\n  1 0 0 0 1 \xAE"
                   "alt\xAF\n 0 0 0 0 0 0\n 0 0 0.5 0 0.005\n"
                   " 1 4 1 0.25 0.25\n"
                   "  1 0 0 0 1 \xAE"
                   "ohne Raster\xAF\n 0 0 0 0 0 0\n 0 0 0 0 0.005\n"
                   " 0 4 0 0.25 0.25\n"),
              2);
    const Model_Plane* a = Get_Plane_By_Index(0);
    EXPECT_EQ(a->grid_snap, 1);
    EXPECT_EQ(a->template_number, 0);
    EXPECT_EQ(a->show_template, 1);
    EXPECT_EQ(a->control_snap, 0);
    EXPECT_EQ(a->hatch_flag, 1);
    EXPECT_STREQ(a->name, "alt                  ");
    EXPECT_EQ(Get_Plane_By_Index(1)->grid_snap, 0);
    EXPECT_EQ(Get_Plane_By_Index(1)->hatch_flag, 0);
}

TEST_F(PlaneFiles, ALongNameIsCutTo21CharactersAndAFileWithoutPlanesMakesNone) {
    ASSERT_EQ(Read("\nPLANES 1\n 1 0 0 0 1 \xAE"
                   "abcdefghijklmnopqrstuvwxyz\xAF\n 0 0 0 0 0 0\n"
                   " 0 0 0 0 0.005\n 11 4 0 0.25 0.25\n 0 0 1 0 0 0\n"),
              1);
    EXPECT_STREQ(Get_Plane_By_Index(0)->name, "abcdefghijklmnopqrstu");
    Delete_All_Planes();
    EXPECT_EQ(Read("\nPOINTS 0\n"), 0);
    EXPECT_EQ(Count_Planes(), 0);
    EXPECT_EQ(Reports(), 0);
}

TEST_F(PlaneFiles, AnEmptyModelWritesItsHeadsWithZero) {
    EXPECT_EQ(Written(Write_Planes), "\nPLANES 0\n");
    EXPECT_EQ(Written(Write_Net_Planes), "\nPLANES 0\n");
    EXPECT_EQ(Written(Write_Planes_Input), "\nPLANES\n0 /\n");
    EXPECT_EQ(Written(Write_Plane3D), "\nPLANE3D\n  0\n");
}

TEST_F(PlaneFiles, TheCalculationInputQuotesNamesWithBackQuotesAndThePlaneKeepsThem) {
    Build_Fixture_Model();
    EXPECT_EQ(Written(Write_Planes_Input),
              "\nPLANES\n2 /\n"
              "  1 0.000000 0.000000 0.000000 1.000000 'Deck`s Ebene' /\n"
              "  -1 2.000000 0.000000 1.000000 0.000000 'Wand' /\n");
    EXPECT_STREQ(Get_Plane_By_Index(0)->name, "Deck`s Ebene         ");
}

// The wall y = 2 with s = -1: x = -X, y = Z, z = +Y, O = (0, 2, 0); the rows of [M | O].
TEST_F(PlaneFiles, TheNetFileHoldsEveryPlanesTransformation) {
    Build_Fixture_Model();
    EXPECT_EQ(Written(Write_Net_Planes),
              "\nPLANES 2\n"
              " 1 0.000000 0.000000 0.000000 1.000000 \xAE"
              "Deck's Ebene\xAF\n"
              "    0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
              "     1.000000000  0.000000000  0.000000000    0.000000000\n"
              "     0.000000000  1.000000000  0.000000000    0.000000000\n"
              "     0.000000000  0.000000000  1.000000000    0.000000000\n"
              " -1 2.000000 0.000000 1.000000 0.000000 \xAE"
              "Wand\xAF\n"
              "    1.500000 0.500000 -1.000000 -2.000000 8.000000 4.000000\n"
              "    -1.000000000  0.000000000  0.000000000    0.000000000\n"
              "     0.000000000  0.000000000  1.000000000    2.000000000\n"
              "     0.000000000  1.000000000  0.000000000    0.000000000\n");
}

TEST_F(PlaneFiles, ThePlane3DBlockListsTheAxesThemselves) {
    Build_Fixture_Model();
    EXPECT_EQ(Written(Write_Plane3D), "\nPLANE3D\n  2\n"
                                      "  1 1 \xAE"
                                      "Deck's Ebene\xAF\n"
                                      "    1.000000000  0.000000000  0.000000000      0.000000\n"
                                      "    0.000000000  1.000000000  0.000000000      0.000000\n"
                                      "    0.000000000  0.000000000  1.000000000      0.000000\n"
                                      "   0.000000 0.000000\n   0.005000\n   0 0\n"
                                      "  2 2 \xAE"
                                      "Wand\xAF\n"
                                      "   -1.000000000  0.000000000  0.000000000      0.000000\n"
                                      "    0.000000000  0.000000000  1.000000000      2.000000\n"
                                      "    0.000000000  1.000000000  0.000000000      0.000000\n"
                                      "   1.500000 0.500000\n   0.010000\n   0 0\n");
}

// The description table: only for folded plates, rendered by the list printer without a problem.
TEST_F(PlaneFiles, TheDescriptionTableIsWrittenForFoldedPlatesAndRendered) {
    Build_Fixture_Model();
    Oli_Props().field[13] = 0;
    const std::string table = Written(Print_Plane_Descriptions);
    EXPECT_EQ(table.rfind("#SHOWTABLE\n 1 1 0\n Beschreibung der Ebenen\n", 0), 0u) << table;
    EXPECT_NE(table.find("\n Deck's Ebene            0.00000   0.00000   1.00000     0.000"
                         "    0.5      0.000      0.000\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("\n Wand                    0.00000   1.00000   0.00000     2.000"
                         "    1.0      1.500      0.500\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.substr(table.size() - 14), "#END_OF_TEXT\n\n");
    const std::string list = dir + "/PLANES.OLI";
    Geo_Write_Text(list, table);
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((prog + " " + list + " " + dir + "/PLANES.pdf >/dev/null 2>&1").c_str()),
              0);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli_File(list, doc));
    for (const std::string& p : doc.problems)
        ADD_FAILURE() << p;
    EXPECT_TRUE(std::any_of(doc.blocks.begin(), doc.blocks.end(),
                            [](const grft::Block& b) { return b.kind == grft::BlockKind::Table; }));
    // With the sketch the picture comes first; in other classes, or with the option off, nothing.
    Oli_Props().field[13] = 1;
    EXPECT_EQ(Written(Print_Plane_Descriptions)
                  .rfind("#SHOWGRAFIC\n1 0 0\n Beschreibung der Ebenen\n0 0 0\n-1\n0 16.0 4.5 0\n"
                         "27 0.2 0.4 %FONT%\\PLANEDEF.OCM\n0\n#SHOWTABLE\n 0 1 0\n beachte:",
                         0),
              0u);
    for (int application : {103, 104, 220, 121}) {
        Application(application);
        EXPECT_EQ(Written(Print_Plane_Descriptions), "") << application;
    }
    Application(105);
    Oli_Props().field[12] = 0;
    EXPECT_EQ(Written(Print_Plane_Descriptions), "");
}

// Every cut of the section: the planes whose last value was reached are read, and a cut after
// the count that loses a plane is reported once.
TEST_F(PlaneFiles, EveryTruncationKeepsTheWholeRecordsAndReportsTheBreakOnce) {
    // The start of each record's last value.
    std::vector<size_t> last;
    for (size_t at = 0, line = 0; (at = kPlanes.find('\n', at + 1)) != std::string::npos;)
        if (++line % 5 == 1 && line > 1) last.push_back(kPlanes.rfind(' ', at) + 1);
    ASSERT_EQ(last.size(), 2u);
    const size_t count_end = kPlanes.find("PLANES 2") + 8;
    for (size_t cut = 0; cut <= kPlanes.size(); ++cut) {
        SCOPED_TRACE(cut);
        Delete_All_Planes();
        std::remove((dir + "/log").c_str());
        const int expected =
            int(std::count_if(last.begin(), last.end(), [&](size_t at) { return cut > at; }));
        EXPECT_EQ(Read(kPlanes.substr(0, cut)), expected);
        EXPECT_EQ(Count_Planes(), expected);
        EXPECT_EQ(Reports(), cut >= count_end && expected < 2 ? 1 : 0);
    }
}

TEST_F(PlaneFiles, EveryWriterAnswersZeroOnAFullDisk) {
    Build_Fixture_Model();
    for (int (*writer)(FILE*) : {Write_Planes, Write_Planes_Input, Write_Net_Planes, Write_Plane3D,
                                 Print_Plane_Descriptions}) {
        FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(writer(full), 0);
        std::fclose(full);
    }
}

} // namespace
