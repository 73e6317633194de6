// The points in the files: POINTS with its sub-sections against the formats worked by hand,
// read and written again byte for byte, an empty model, an old POINT_LAG line; the blocks of the
// net file, the calculation input, the exchange file, the frame and shell inputs, the object
// list and the selection lists for the fixture; every truncation; a full disk; the points of a
// linked component; and the point blocks run through the mesh generator in the square plate.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/geometry/kwpointio.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/geometry/tests/model_fixture.h"
#include "kwint/modelling/kwmeshgen.h"

namespace fs = std::filesystem;

namespace {

// Checks the point writers and readers by text. Most tests build the fixture model, catch a
// writer's output with Written and compare it with a literal; Read and Open_Text take text the
// other way. The point list, the application number and the table of imported points outlive a
// single call, so order matters: the list is emptied before a text is read back, and the
// application is set before a writer whose output depends on it. Reports counts what was reported
// through a log file in dir.
class PointFiles : public GeoTest {
  protected:
    // Answers with the number of points read, which may be smaller than the count in the POINTS
    // head when the text breaks off.
    int Read(const std::string& text) { return Read_With(Read_Points_from_Input_File, text); }
};

// What Write_Points gives for the fixture model. The literals are split after \xAE because a hex
// escape takes in every hex digit that follows, so the A of the name would become part of it.
// Names are padded to 20 characters. A support record starting with -2 carries the point's
// position and three more integers before its nine values.
const std::string kPoints =
    "\nPOINTS 2\n"
    "1 1 0 2.000000 3.000000 0.000000 \xAE"
    "Auflager A          \xAF\n"
    "2 2 0 5.000000 3.000000 0.000000 \xAE"
    "                    \xAF\n"
    "\nPOINT_GEN 2\n"
    "1 0 0 0.400000 0.800000\n"
    "2 0 0 0.400000 0.800000\n"
    "\nPOINT_LAG 2\n"
    " -2 1 0 0 1 0.000000 2.500000 -1.000000 0.000000 0.000000 0.000000 90.000000 0.000000 "
    "0.000000\n"
    " -2 2 0 0 1 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000\n"
    "\nPOINT_BEM 2\n";

TEST_F(PointFiles, TheSectionsAreWrittenAsTheirFormatsSayAndReadBackByteForByte) {
    Build_Fixture_Model();
    // Gives point 1 a radius that point 2 lacks, so exchanged or dropped records would show after
    // reading.
    First_Point()->generation->r_outer = 1.25;
    const std::string first = Written(Write_Points);
    std::string expected = kPoints;
    // The text sought is 23 characters long and occurs first in point 1's POINT_GEN record, so
    // nothing else in the expected text shifts.
    expected.replace(expected.find("1 0 0 0.400000 0.800000"), 23, "1 0 0 0.400000 1.250000");
    EXPECT_EQ(first, expected);
    // With the list emptied, the checks below see points that came from the text and not the ones
    // just written.
    Delete_All_Points();
    EXPECT_EQ(Read(first), 2);
    EXPECT_EQ(Written(Write_Points), first);
    const Model_Point* p = First_Point();
    EXPECT_EQ(p->support->angle_z, 90.0);
    EXPECT_EQ(p->generation->r_outer, 1.25);
    EXPECT_STREQ(p->next->name, "                    ");
    EXPECT_EQ(Reports(), 0);
}

TEST_F(PointFiles, AnEmptyModelWritesTheFourHeadsWithZero) {
    EXPECT_EQ(Written(Write_Points), "\nPOINTS 0\n\nPOINT_GEN 0\n\nPOINT_LAG 0\n\nPOINT_BEM 0\n");
}

// Sub-records address a point by its position in POINTS, not by its number: position 2 is point 9,
// while positions 7 and 8 match no point and are dropped without a report. The old support line
// has nine values and no modes, so the modes follow from the values: -1 in the third sets acts_t
// alone.
TEST_F(PointFiles, AnOldSupportLineGetsItsModesAndStrayRecordsAreDropped) {
    ASSERT_EQ(Read("\nPOINTS 2\n1 4 0 0 0 0 \xAE"
                   "a\xAF\n2 9 0 1 0 0 \xAE"
                   "b\xAF\n"
                   "\nPOINT_GEN 2\n2 1 1 0.2 0.9\n7 1 1 0.2 0.9\n"
                   "\nPOINT_LAG 2\n 2 0 0 -1 0 0 0 0 0 0\n 8 0 0 -1 0 0 0 0 0 0\n"),
              2);
    const Model_Point* a = First_Point();
    const Model_Point* b = a->next;
    EXPECT_EQ(a->number, 4);
    EXPECT_EQ(b->number, 9);
    EXPECT_EQ(b->generation->fix_point, 1);
    EXPECT_EQ(b->generation->r_outer, 0.9);
    // No record addresses position 1, so point 4 keeps what it was created with.
    EXPECT_EQ(a->generation->fix_point, 0);
    EXPECT_EQ(b->support->acts_r, 0);
    EXPECT_EQ(b->support->acts_s, 0);
    EXPECT_EQ(b->support->acts_t, 1);
    EXPECT_EQ(b->support->disp_t, -1.0);
    EXPECT_EQ(Is_Point_Support_Set(a->support), 0);
    EXPECT_EQ(Reports(), 0);
}

// Every cut of the sections: the points whose name was reached are read, a sub-record whose last
// value was reached is taken, and the section the cut breaks is reported once.
TEST_F(PointFiles, EveryTruncationKeepsWhatWasWholeAndReportsTheBreakOnce) {
    // Index of the first character of each name. The first \xAE is at index 43, so name[0] is 44:
    // a cut of 44 ends on the mark and gives no point, a cut of 45 holds the A and gives one.
    const size_t name[2] = {kPoints.find('\xAE') + 1,
                            kPoints.find('\xAE', kPoints.find('\xAE') + 1) + 1};
    // Start of the last value in each of the two records under a head: skip the head's line, go to
    // the end of each record, then back to its last blank. A cut beyond that index leaves at least
    // one digit to read.
    auto last_values = [&](const char* key) {
        std::vector<size_t> v;
        size_t at = kPoints.find('\n', kPoints.find(key));
        for (int k = 0; k < 2; ++k) {
            at = kPoints.find('\n', at + 1);
            v.push_back(kPoints.rfind(' ', at) + 1);
        }
        return v;
    };
    const std::vector<size_t> gen = last_values("POINT_GEN"), lag = last_values("POINT_LAG");
    // Index just behind each complete head with its count. A shorter cut leaves no section to
    // begin, so no report is expected.
    const size_t heads[3] = {kPoints.find("POINTS 2") + 8, kPoints.find("POINT_GEN 2") + 11,
                             kPoints.find("POINT_LAG 2") + 11};
    for (size_t cut = 0; cut <= kPoints.size(); ++cut) {
        SCOPED_TRACE(cut);
        Delete_All_Points();
        // Reports must start from zero for each cut, or the breaks of earlier cuts would add up.
        std::remove((dir + "/log").c_str());
        const int points = (cut > name[0]) + (cut > name[1]);
        EXPECT_EQ(Read(kPoints.substr(0, cut)), points);
        int supported = 0, outer = 0;
        for (const Model_Point* p = First_Point(); p; p = p->next) {
            // Point 2's support record holds zeros for all nine values and does not count as set,
            // so the sum never exceeds 1.
            supported += Is_Point_Support_Set(p->support);
            // Every point read has its generation record, even when the cut comes before
            // POINT_GEN.
            outer += p->generation != nullptr;
        }
        EXPECT_EQ(outer, points);
        // Point 1's support reaches it with its record's last value.
        EXPECT_EQ(supported, points > 0 && cut > lag[0] ? 1 : 0);
        int broken = 0;
        // The three ranges don't overlap, since each section is whole before the next head is
        // complete; at most one of these lines counts.
        if (cut >= heads[0] && points < 2) ++broken;
        if (cut >= heads[1] && cut <= gen[1]) ++broken;
        if (cut >= heads[2] && cut <= lag[1]) ++broken;
        EXPECT_EQ(Reports(), broken);
    }
}

// /dev/full opens normally and fails when data reaches it. Texts this short stay in the stream's
// buffer, so a writer can answer zero only if it flushes before it returns; the fclose here comes
// too late for that.
TEST_F(PointFiles, EveryWriterAnswersZeroOnAFullDisk) {
    Application(104); // XIMPORTPOINTS is written
    Build_Fixture_Model();
    Mark_Point_Inside_Position(First_Point());
    Model_Point* list[2] = {First_Point(), First_Point()->next};
    for (int (*writer)(FILE*) :
         {Write_Points, Write_Net_Points, Write_Point_Extern_Input, Write_Point_Koordi_Input,
          Write_Supports_Input, Write_Point_Springs_Input, Write_XImport_Points, Write_Nodes_Input,
          Write_Fest_Input, Write_Koor_Input, Write_Node_Label, Write_Inner_Points_Of_Position}) {
        // Each writer gets its own stream because the error flag stays set after a failure and
        // could make the next writer seem to fail.
        FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(writer(full), 0);
        std::fclose(full);
    }
    FILE* full = std::fopen("/dev/full", "w");
    EXPECT_EQ(Write_Point_List_Numbers(full, list, 2), 0);
    std::fclose(full);
}

// Unlike the 20 characters kept in POINTS, a name of blanks shrinks to the two marks. The first
// figure under the name is 1 for the supported point 1 and 0 for point 2, and the stiffnesses
// stand as stored, without a factor.
TEST_F(PointFiles, TheNetFileNamesThePointsByNumberWithTrimmedNames) {
    Build_Fixture_Model();
    EXPECT_EQ(Written(Write_Net_Points),
              "\nPOINTS 2\n"
              " 1 2.000000 3.000000 0.000000 \xAE"
              "Auflager A\xAF\n"
              "    1 0 0.400000 0.800000\n"
              "    0.000000 2.500000 -1.000000 0.000000 0.000000 0.000000\n"
              "    90.000000 0.000000 0.000000\n"
              " 2 5.000000 3.000000 0.000000 \xAE\xAF\n"
              "    0 0 0.400000 0.800000\n"
              "    0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
              "    0.000000 0.000000 0.000000\n");
}

// Point 1 turned by 90 degrees about z: r = (cos, sin, 0), s = (-sin, cos, 0) with the degree
// factor 0.017453293 (cos 90 = -4.3e-8); its auxiliary nodes 10001 at (2, 4, 0), 20001 at (1, 3,
// 0).
TEST_F(PointFiles, TheCalculationInputHoldsTheNodeSystemAndTheSupportsInKilonewtons) {
    Build_Fixture_Model();
    // The auxiliary nodes follow the points, numbered 10000 and 20000 above their point. The PKT
    // line refers to them, so they must be listed here and in the coordinates.
    EXPECT_EQ(Written(Write_Point_Extern_Input), "1\n2\n10001\n20001\n");
    const std::string koordi = Written(Write_Point_Koordi_Input);
    // 2 - 4.3e-8 gives 1.999999957; an exact right angle would print 2.000000000, so the text also
    // pins the degree factor.
    EXPECT_EQ(koordi, "1  2.000000000e+00  3.000000000e+00  0.000000000e+00\n"
                      "2  5.000000000e+00  3.000000000e+00  0.000000000e+00\n"
                      "10001  1.999999957e+00  4.000000000e+00  0.000000000e+00\n"
                      "20001  1.000000000e+00  2.999999957e+00  0.000000000e+00\n");
    // Every stiffness is multiplied by 1000, the -1 of a rigid support included: 2.5 becomes 2500
    // and -1 becomes -1000.
    EXPECT_EQ(Written(Write_Supports_Input),
              "\nLAGERUNGSBEDINGUNGEN\n"
              "1 0.000000 2500.000000 -1000.000000 0.000000 0.000000 0.000000\n0\n"
              "\nEFGSYS\nPKT 1 0 10001 xxx 0 20001\nENDE\n");
    // A point without a turned system adds no auxiliary node.
    First_Point()->support->angle_z = 0;
    EXPECT_EQ(Written(Write_Point_Extern_Input), "1\n2\n");
    EXPECT_EQ(Written(Write_Supports_Input).find("PKT"), std::string::npos);
}

TEST_F(PointFiles, TheExchangeFileGivesSpringsInKilonewtonsAndRigidAsStored) {
    Build_Fixture_Model();
    // Here the factor 1000 applies to springs only: 2.5 becomes 2500, but the rigid -1 stays -1,
    // unlike in the supports input.
    EXPECT_EQ(Written(Write_Point_Springs_Input),
              "2\n"
              " 1 1 \xAE"
              "Auflager A\xAF\n"
              "    4 12 1 1 1 2  2.000000 3.000000 0.000000   90.000000 0.000000 0.000000   "
              "0.000000 2500.000000 -1.000000   0.000000 0.000000 0.000000\n"
              " 2 2 \xAE\xAF\n"
              "    4 12 4 1 1 2  5.000000 3.000000 0.000000   0.000000 0.000000 0.000000   "
              "0.000000 0.000000 0.000000   0.000000 0.000000 0.000000\n");
    // XIMPORTPOINTS only for plates.
    for (int application : {105, 103, 220, 121})
        EXPECT_EQ((Application(application), Written(Write_XImport_Points)), "") << application;
    // The loop leaves the last application set, so the plate has to be chosen again before the
    // block appears.
    Application(104);
    EXPECT_EQ(Written(Write_XImport_Points), "\nXIMPORTPOINTS\n1\n   1 0 0\n");
}

TEST_F(PointFiles, TheFrameAndShellInputsTakeTheirDirections) {
    Build_Fixture_Model();
    // A value different from disp_t makes the order of the columns visible: NODES has r before t
    // (500, -1000), FEST has t before r. The 2.5 of disp_s appears in neither.
    First_Point()->support->disp_r = 0.5;
    EXPECT_EQ(Written(Write_Nodes_Input),
              "\nNODES\n2 /\n"
              "    1 2.000000 0.000000 500.000000 -1000.000000 0.000000 /\n"
              "    2 5.000000 0.000000 0.000000 0.000000 0.000000 /\n");
    First_Point()->next->support->rot_s = -0.0; // counts as zero
    // Point 2 gets no line because -0.0 compares equal to zero. The list ends with -1.
    EXPECT_EQ(Written(Write_Fest_Input), "\nFEST\n 1 -1000.000000 500.000000 0.000000 /\n -1 /\n");
    // KOOR puts Z before X, the reverse of NODES; Y is left out of both.
    EXPECT_EQ(Written(Write_Koor_Input),
              "\nKOOR\n 1 0.000000 2.000000 /\n 2 0.000000 5.000000 /\n -1 /\n");
}

TEST_F(PointFiles, ObjectListAndSelectionListsNameThePointsByNumber) {
    Build_Fixture_Model();
    // The blank name of point 2 is replaced by a label made from its number.
    EXPECT_EQ(Written(Write_Node_Label), "5 1 38 5 1 \xAE"
                                         "Auflager A\xAF\n5 2 38 5 2 \xAE"
                                         "Knoten 2\xAF\n");
    Model_Point* p1 = First_Point();
    Model_Point* p2 = p1->next;
    // Never entered in the point list, so it acts as a reference to a point that no longer exists:
    // written as 0 and read back as null.
    Model_Point gone;
    std::vector<Model_Point*> refs;
    // 41 entries are enough to force a second line, which the count per line below relies on.
    for (int k = 0; k < 41; ++k)
        refs.push_back(k == 5 ? &gone : k % 2 ? p2 : p1);
    const std::string text = Written(
        [&](FILE* f) { return Write_Point_List_Numbers(f, refs.data(), int(refs.size())); });
    std::vector<int> per_line;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        const std::string line = text.substr(from, at - from);
        // Each number is written with one blank before it, so blanks count entries: 21 on the
        // first line, 20 on the second.
        per_line.push_back(int(std::count(line.begin(), line.end(), ' ')));
    }
    EXPECT_EQ(per_line, (std::vector<int>{21, 20}));
    EXPECT_EQ(text.substr(0, 16), " 1 2 1 2 1 0 1 2");
    FILE* f = Open_Text(text);
    Model_Point** back = Read_Point_List_By_Numbers(f, 41);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    for (int k = 0; k < 41; ++k)
        EXPECT_EQ(back[k], k == 5 ? nullptr : refs[k]) << k;
    // The array belongs to the caller and was made with new[].
    delete[] back;
    EXPECT_EQ(Read_Point_List_By_Numbers(nullptr, 3), nullptr);
}

TEST_F(PointFiles, FixedPointsAndInnerPointsOfAPosition) {
    Build_Fixture_Model();
    Model_Point* p1 = First_Point();
    Model_Point* p2 = p1->next;
    // With role 0 the point is left out of the STERN input altogether; point 1 keeps its role and
    // gives at least its number.
    p2->role = 0;
    EXPECT_EQ(Written([&](FILE* f) { return Write_Stern_Input(p2, f); }), "");
    EXPECT_EQ(Written([&](FILE* f) { return Write_Stern_Input(p1, f); }), "1\n");
    // With both flags set the line changes from the bare number to STERN with the two radii, in
    // two decimals.
    p1->generation->fix_point = p1->generation->fix_star = 1;
    EXPECT_EQ(Written([&](FILE* f) { return Write_Stern_Input(p1, f); }), "STERN 1 0.40 0.80\n");
    Mark_Point_Inside_Position(p2);
    EXPECT_EQ(Count_Inner_Points_Of_Position(), 1);
    EXPECT_EQ(Written(Write_Inner_Points_Of_Position), "    1\n");
}

// The linked component's points: shifted, and a load at a system point within 0.01 m in X and Y
// goes to that point, whatever its Z; elsewhere a point of the load case is made.
TEST_F(PointFiles, ALinkedComponentsPointFindsTheSystemPointWithinOneCentimetre) {
    // The file's point 7 at (0, 0, 0) is shifted to (10, 20, 0). This point is 0.005 away in X and
    // 3 in Z, so it is found. Point 8 lands at (14, 24), where nothing stands, and is made.
    Create_Point(10.005, 20.0, 3.0);
    FILE* f = Open_Text("\nPOINTS 2\n1 7 0 0 0 0 \xAE"
                        "x\xAF\n2 8 0 4 4 0 \xAE"
                        "y\xAF\n",
                        "other.KWD");
    // The answer is 1 for success, not the number of points, which is 2 here.
    ASSERT_EQ(Read_Net_Points(f, 10, 20), 1);
    std::fclose(f);
    // This look-up takes the position in the file and answers 0 beyond its end, whereas
    // Find_Or_Create_Import_Point takes the point's number.
    EXPECT_EQ(Get_Import_Point_Ext_Number(2), 8);
    EXPECT_EQ(Get_Import_Point_Ext_Number(3), 0);
    EXPECT_EQ(Find_Or_Create_Import_Point(7, 5), First_Point());
    Model_Point* made = Find_Or_Create_Import_Point(8, 5);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layer, 5);
    EXPECT_EQ(made->X, 14.0);
    EXPECT_EQ(made->number, 2);
    // A number the table doesn't hold makes no point.
    EXPECT_EQ(Find_Or_Create_Import_Point(9, 5), nullptr);
    // A damaged table leaves nothing.
    f = Open_Text("\nPOINTS 2\n1 7 0 0 0 0\n2 8 0\n", "bad.KWD");
    EXPECT_EQ(Read_Net_Points(f, 0, 0), 0);
    std::fclose(f);
    // Number 7 was found before the damaged file was read: a failed read drops the earlier table
    // as well.
    EXPECT_EQ(Find_Or_Create_Import_Point(7, 5), nullptr);
    // The table is not tied to the fixture's model, so it is released here.
    Free_Import_Points();
}

// The square plate of the examples with its four corners written by the point blocks (point 1
// held rigidly with a turned node system, point 3 with a rotational spring): the mesh generator
// takes the input and ends with STAT 1.
TEST_F(PointFiles, ThePointBlocksRunThroughTheMeshGeneratorInTheSquarePlate) {
    Application(104);
    const double corner[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (const auto& c : corner)
        Create_Point(c[0], c[1], 0);
    // The turned system needs a support on the same point; together they give the PKT line checked
    // below.
    First_Point()->support->disp_t = -1;
    First_Point()->support->angle_z = 30;
    First_Point()->next->next->support->rot_s = 2.5;
    // The blocks replaced below name the corners 1 to 4 in this order, so the points must carry
    // the same numbers.
    Renumber_Points();
    std::string text =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXUV.EIN");
    // A failed ASSERT_NE leaves only the lambda; the test is marked as failed but goes on with the
    // next replacement.
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\nEXTERN\n1\n2\n3\n4\n", "\nEXTERN\n" + Written(Write_Point_Extern_Input));
    replace("\nKOORDI\n1  0.000000000e+00  0.000000000e+00  0.000000000e+00\n"
            "2  4.000000000e+00  0.000000000e+00  0.000000000e+00\n"
            "3  4.000000000e+00  4.000000000e+00  0.000000000e+00\n"
            "4  0.000000000e+00  4.000000000e+00  0.000000000e+00\n",
            "\nKOORDI\n" + Written(Write_Point_Koordi_Input));
    // Write_Supports_Input writes both heads itself, so they are part of the text replaced; for
    // EXTERN and KOORDI the head is put in front by hand.
    replace("\nLAGERUNGSBEDINGUNGEN\n0\n\nEFGSYS\nENDE\n", Written(Write_Supports_Input));
    // Makes sure the generator really is given a turned node system, since its run alone would not
    // show that.
    EXPECT_NE(text.find("PKT 1 0 10001 xxx 0 20001\n"), std::string::npos);
    Run_Square_Mesh_Generator(text);
}

} // namespace
