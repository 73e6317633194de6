// Project information: record order, groups, links and the numbering of the additional nodes.
#include <gtest/gtest.h>

#include <cstdio>

#include "helpers.h"
#include "projinfo.h"

namespace {

std::string Point(int obj, int run, int kind, double x = 0, double y = 0) {
    char xy[64];
    std::snprintf(xy, sizeof xy, "%g %g", x, y);
    return " " + std::to_string(obj) + " " + std::to_string(run) + " \xAEP\xAF\n    4 12 " +
           std::to_string(kind) + " 0 0 0  " + xy + " 0 0 0 0 0 0 0 0 0 0\n";
}

std::string Position(int obj, int run) {
    std::string s = "  " + std::to_string(obj) + " " + std::to_string(run) + " \xAEPos\xAF\n   ";
    for (int k = 0; k < 14; ++k)
        s += " 0";
    s += "\n   5 13";
    for (int k = 0; k < 18; ++k)
        s += " 0";
    s += "\n   77 110";
    for (int k = 0; k < 187; ++k)
        s += " 0";
    return s + "\n";
}

// Three points at (0, 0), (1, 2) and (3, 4); line 11 runs 1-2-3 and line 12 runs 3-1, each with
// one side of kind 1 for position 1.
std::string Small_File(const char* version, int kind_of_point_2, int side_11 = 1,
                       int side_12 = 1) {
    std::string s = std::string(version) + "POSTINFO\n3\n" + Point(1, 1, 0) +
                    Point(2, 2, kind_of_point_2, 1, 2) + Point(3, 3, 1, 3, 4);
    s += "2\n 11 1 \xAEL1\xAF\n  3 1 2 3\n  1 1 1 0.0\n  5 7 " + std::to_string(side_11) +
         " 1 0 0 0 0 0 0 0 0 0 0\n";
    s += " 12 2 \xAEL2\xAF\n  2 3 1\n  1 1 1 0.0\n  5 7 " + std::to_string(side_12) +
         " 1 0 0 0 0 0 0 0 0 0 0\n";
    s += "1\n" + Position(5, 1);
    s += "0\n0\n0\n0\n0\n0\n";
    s += "0\n0\n"; // hinges and hinge groups (version 3 only)
    return s;
}

} // namespace

TEST(ProjectInfo, MissingFileGivesZero) {
    Temp_Folder t;
    EXPECT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 0);
}

TEST(ProjectInfo, SupportKindFourStandsBehindTheOthers) {
    Temp_Folder t;
    Write_File(t.File("ABCDXXQZ.EIN"), Small_File("VERSION 3\n", 4));
    ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
    ProjectInfo& pi = Project_Info();
    ASSERT_EQ(pi.points.size(), 3u);
    EXPECT_EQ(pi.points[0]->head.object, 1);
    EXPECT_EQ(pi.points[1]->head.object, 3);
    EXPECT_EQ(pi.points[2]->head.object, 2);
    EXPECT_EQ(pi.supported_points, 2);
    EXPECT_EQ(pi.version, 3);
    Project_Info_Release(pi);
}

TEST(ProjectInfo, SidesShareTheirEndNumbersAndNumberTheirInnerPoints) {
    Temp_Folder t;
    Write_File(t.File("ABCDXXQZ.EIN"), Small_File("VERSION 3\n", 0));
    ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
    ProjectInfo& pi = Project_Info();
    ASSERT_EQ(pi.lines.size(), 2u);
    const LineSide& a = pi.lines[0]->sides[0];
    const LineSide& b = pi.lines[1]->sides[0];
    ASSERT_EQ(a.position, pi.positions[0]);
    EXPECT_EQ(a.start_code, 1);
    EXPECT_EQ(a.end_code, 1);
    // line 1-2-3: both ends and the inner point 2 get numbers
    EXPECT_NE(a.extra_node[0], a.extra_node[2]);
    EXPECT_GE(a.extra_node[1], 1);
    // line 3-1 meets line 1-2-3 at both ends: it shares the numbers there
    EXPECT_EQ(b.extra_node[0], a.extra_node[2]);
    EXPECT_EQ(b.extra_node[1], a.extra_node[0]);
    EXPECT_EQ(Project_Extra_Node_Count(), 3);
    EXPECT_EQ(pi.positions[0]->extra_count, 3);
    // Each number stands at its line point; none beyond the three.
    const double at[3][2] = {{0, 0}, {1, 2}, {3, 4}};
    auto expect_points = [&](int32_t shift) {
        for (int q = 0; q < 3; ++q) {
            double xyz[3] = {-1, -1, -1};
            ASSERT_TRUE(Project_Extra_Node_Point(a.extra_node[q], xyz)) << q;
            EXPECT_EQ(xyz[0], at[q][0]) << q;
            EXPECT_EQ(xyz[1], at[q][1]) << q;
            EXPECT_EQ(xyz[2], 0.0) << q;
        }
        double xyz[3];
        EXPECT_FALSE(Project_Extra_Node_Point(shift + 4, xyz));
        EXPECT_FALSE(Project_Extra_Node_Point(shift, xyz));
    };
    expect_points(0);
    int32_t before = a.extra_node[1];
    Project_Set_Node_Base(1000);
    EXPECT_EQ(a.extra_node[1], before + 1000);
    // the numbers moved with the base, the old ones name nothing
    expect_points(1000);
    double xyz[3];
    EXPECT_FALSE(Project_Extra_Node_Point(before, xyz));
    EXPECT_EQ(Project_Position_Number(1), 5);
    EXPECT_EQ(Project_Position_Number(2), 0);
    Project_Info_Release(pi);
}

TEST(ProjectInfo, EndCodesFollowTheSidesOfTheLinesThatMeetThere) {
    // Lines 11 (1-2-3) and 12 (3-1) meet at both ends. A side of kind 3 or 4 (code 4) ends with
    // 4 where another line's side has code 4, else 3; a side of kind 1 or 2 (code 1) ends with
    // 3 where another line's side has code 2 or 4, else 1.
    struct Row {
        int side_11, side_12, code_11, code_12;
    } rows[] = {{1, 1, 1, 1}, {3, 1, 3, 3}, {1, 3, 3, 3}, {3, 4, 4, 4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.side_11) + " " + std::to_string(r.side_12));
        Temp_Folder t;
        Write_File(t.File("ABCDXXQZ.EIN"), Small_File("VERSION 3\n", 0, r.side_11, r.side_12));
        ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
        ProjectInfo& pi = Project_Info();
        ASSERT_EQ(pi.lines.size(), 2u);
        const LineSide& a = pi.lines[0]->sides[0];
        const LineSide& b = pi.lines[1]->sides[0];
        EXPECT_EQ(a.start_code, r.code_11);
        EXPECT_EQ(a.end_code, r.code_11);
        EXPECT_EQ(b.start_code, r.code_12);
        EXPECT_EQ(b.end_code, r.code_12);
        Project_Info_Release(pi);
    }
}

TEST(ProjectInfo, WithoutVersionNoHingesAreRead) {
    Temp_Folder t;
    // version 0: the two counts of the hinge blocks are not read, so the file may end before them
    std::string s = Small_File("", 0);
    Write_File(t.File("ABCDXXQZ.EIN"), s.substr(0, s.size() - 4));
    ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
    EXPECT_EQ(Project_Info().version, 0);
    Project_Info_Release(Project_Info());
}

TEST(ProjectInfo, ANameWithoutItsClosingByteFails) {
    Temp_Folder t;
    Write_File(t.File("ABCDXXQZ.EIN"), "VERSION 3\nPOSTINFO\n1\n 1 1 \xAEP\n");
    EXPECT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 0);
}

TEST(ProjectInfo, ExampleWithBeamSupportAndCheckPoint) {
    Temp_Folder t;
    Write_File(t.File("ABCDXXQZ.EIN"), Read_File(Example("twopos") + "/ZWEIXXQZ.EIN"));
    ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
    ProjectInfo& pi = Project_Info();
    EXPECT_EQ(pi.positions.size(), 2u);
    ASSERT_EQ(pi.members[PI_BEAM].size(), 1u);
    EXPECT_DOUBLE_EQ(pi.members[PI_BEAM][0]->length, 5.0);
    EXPECT_EQ(pi.members[PI_BEAM][0]->start->head.object, 3);
    // the edge beam's ten elements 3 to 12, the wall foot's twenty 13 to 32
    EXPECT_EQ(Project_Member_Number(PI_BEAM, 3), 7);
    EXPECT_EQ(Project_Member_Number(PI_BEAM, 12), 7);
    EXPECT_EQ(Project_Member_Number(PI_SUPPORT, 13), 8);
    EXPECT_EQ(Project_Member_Number(PI_SUPPORT, 32), 8);
    EXPECT_EQ(pi.check_point_count, 1);
    Project_Info_Release(pi);
}

// The folded plate as the input module writes it: nine points, then the 88 interior nodes of
// its eight lines (object number 0, support kind 2, running number = node number), and the
// lines as chains over those nodes. The counts name the nine points only; the point list holds
// the points in file order and the line nodes behind them, and the lines reach both.
TEST(ProjectInfo, FoldedPlateWithTheInteriorNodesOfItsLines) {
    Temp_Folder t;
    Write_File(t.File("ABCDXXQZ.EIN"), Read_File(Example("folded") + "/FALTXXQZ.EIN"));
    ASSERT_EQ(PROJECT_INFO_READ("ABCD", " ", " ", 4, 1, 1), 1);
    ProjectInfo& pi = Project_Info();
    int32_t c[PI_COUNTS];
    ASSERT_EQ(Project_Info_Counts(c), 1);
    // points, position groups, positions, beam groups, beams, support groups, supports, load
    // cases, verification points, hinge groups, hinges
    const int32_t want[PI_COUNTS] = {9, 0, 2, 0, 0, 0, 1, 1, 1, 0, 0};
    for (int k = 0; k < PI_COUNTS; ++k)
        EXPECT_EQ(c[k], want[k]) << k;
    ASSERT_EQ(pi.points.size(), 9u + 88u);
    for (int32_t i = 1; i <= 9; ++i) {
        const ProjectPoint* p = Project_Point_By_Index(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->head.object, i);
        EXPECT_EQ(p->values.i[0], 0);
    }
    // the line nodes in file order: the shared edge 1-2 first, from (0.25, 0, 3) on
    const ProjectPoint* first = Project_Point_By_Index(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->head.object, 0);
    EXPECT_EQ(first->head.running, 60001);
    EXPECT_EQ(first->values.i[0], 2);
    EXPECT_DOUBLE_EQ(first->values.r[0], 0.25);
    EXPECT_DOUBLE_EQ(first->values.r[2], 3.0);
    for (int32_t i = 10; i <= 97; ++i)
        EXPECT_EQ(Project_Point_By_Index(i)->values.i[0], 2) << i;
    EXPECT_EQ(Project_Point_By_Index(97)->head.running, 60118);
    EXPECT_EQ(Project_Point_By_Index(0), nullptr);
    EXPECT_EQ(Project_Point_By_Index(98), nullptr);
    // the shared edge: point 1, its 19 interior nodes, point 2
    ASSERT_EQ(pi.lines.size(), 8u);
    const ProjectLine& edge = *pi.lines[0];
    ASSERT_EQ(edge.points.size(), 21u);
    ASSERT_NE(edge.points.front(), nullptr);
    EXPECT_EQ(edge.points.front()->head.object, 1);
    EXPECT_EQ(edge.points.back()->head.object, 2);
    for (size_t k = 1; k < 20; ++k) {
        ASSERT_NE(edge.points[k], nullptr) << k;
        EXPECT_EQ(edge.points[k]->head.running, 60000 + int32_t(k));
        EXPECT_NEAR(edge.points[k]->values.r[0], 0.25 * double(k), 1e-9);
    }
    EXPECT_TRUE(edge.sides.empty());
    Project_Info_Release(pi);
    ASSERT_EQ(Project_Info_Counts(c), 0);
    EXPECT_EQ(c[PI_COUNT_POINTS], 0);
}
