// Line and point loads as members of the named selection lists: written as list positions with
// their line breaks, read back into records, listed with their count and load case; the point
// loads selected, toggled and deselected per component or as a whole, and collected.
#include "kwint/loads/kwloadmembers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/loads/tests/view_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

class LoadMembers : public LoadViewTest {
  protected:
    std::vector<Line_Load*> line_loads;
    std::vector<Point_Load*> point_loads;
    EditorLastfall* lc3 = nullptr;
    void SetUp() override {
        LoadViewTest::SetUp();
        lc3 = New_Loadcase(3);
        for (int i = 0; i < 50; ++i) {
            Line_Load* l = New_Line_Load();
            l->loadcase = i < 10 ? lc3->id : lc->id;
            line_loads.push_back(l);
            Point_Load* p = New_Point_Load();
            p->loadcase = i < 10 ? lc3->id : lc->id;
            point_loads.push_back(p);
        }
    }
    FILE* File_With(const char* text) {
        FILE* f = std::fopen("members.txt", "wb");
        std::fputs(text, f);
        std::fclose(f);
        return std::fopen("members.txt", "rb");
    }
};

std::string Positions_Text(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += " " + std::to_string(i);
        if (i == 20 || i == 40) s += "\n";
    }
    return s + "\n";
}

} // namespace

// 45 members: the values 0 .. 44 with a break after the 21st and the 41st and at the end; gone
// members write -1 and the later ones move up; no members write nothing; read back, the
// positions give the same records and -1 or a place beyond the list gives none.
TEST_F(LoadMembers, LineLoadsWrittenAndReadBack) {
    std::vector<Line_Load*> members(line_loads.begin(), line_loads.begin() + 45);
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Members(f, members.data(), 45); }),
              Positions_Text(45));
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Members(f, members.data(), 0); }), "");
    Delete_Line_Load(line_loads[49]);
    Delete_Line_Load(line_loads[0]);
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Members(f, members.data(), 3); }),
              " -1 0 1\n");
    FILE* f = File_With(" -1 0 47 48\n");
    Line_Load** read = Read_Line_Load_Members(f, 4);
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], nullptr);
    EXPECT_EQ(read[1], line_loads[1]);
    EXPECT_EQ(read[2], line_loads[48]);
    EXPECT_EQ(read[3], nullptr) << "beyond the 48 records left";
    delete[] read;
    EXPECT_EQ(Read_Line_Load_Members(nullptr, 0), nullptr);
}

TEST_F(LoadMembers, PointLoadsWrittenAndReadBack) {
    std::vector<Point_Load*> members(point_loads.begin(), point_loads.begin() + 45);
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Selection_List_Point_Loads(f, members.data(), 45); }),
              Positions_Text(45));
    Free_Point_Load(point_loads[49]);
    Free_Point_Load(point_loads[0]);
    members[2] = nullptr;
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Selection_List_Point_Loads(f, members.data(), 4); }),
              " -1 0 -1 2\n");
    FILE* f = File_With(" 5 -1 48\n 2");
    Point_Load** read = Read_Selection_List_Point_Loads(f, 4);
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], point_loads[6]);
    EXPECT_EQ(read[1], nullptr);
    EXPECT_EQ(read[2], nullptr) << "beyond the 48 records left";
    EXPECT_EQ(read[3], point_loads[3]);
    delete[] read;
    EXPECT_EQ(Read_Selection_List_Point_Loads(nullptr, -1), nullptr);
}

// The list line: the members still there and the load case of the first of them (its number,
// not its key), at x 15; y grows by 23; gone members are cleared; none left: no line.
TEST_F(LoadMembers, ListedInTheSheet) {
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(area, 0);
    std::vector<Line_Load*> lines = {line_loads[2], line_loads[20], line_loads[30]};
    std::vector<Point_Load*> points = {point_loads[40], point_loads[3]};
    Delete_Line_Load(line_loads[2]);
    int y = 50;
    List_Line_Loads(area, &y, lines.data(), 3);
    EXPECT_EQ(lines[0], nullptr);
    List_Point_Loads(area, &y, points.data(), 2);
    EXPECT_EQ(y, 96);
    const ViewAreaItem* it = View_Area_Used(area)->first;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(std::string(it->text), "2 Linienlasten in Lastfall 1");
    EXPECT_EQ(it->x1, 15);
    EXPECT_EQ(it->y1, 50);
    ASSERT_NE(it->next, nullptr);
    EXPECT_EQ(std::string(it->next->text), "2 Punktlasten in Lastfall 1");
    EXPECT_EQ(it->next->y1, 73);
    Delete_Line_Load(line_loads[20]);
    Delete_Line_Load(line_loads[30]);
    List_Line_Loads(area, &y, lines.data(), 3);
    EXPECT_EQ(y, 96);
    EXPECT_EQ(it->next->next, nullptr);
    Close_View_Area(area);
}

// In the 3D view each present component of a member of the current load case on a visible
// point is selected, toggled or deselected; members of another load case are passed over, gone
// members cleared. In plane mode (plate classes) the whole load through entry 0.
TEST_F(LoadMembers, PointLoadsAppliedPerComponentOrAsAWhole) {
    Delete_All_Point_Loads();
    Model_Point* point = Point_At(2, 0);
    Point_Load* p = New_Point_Load();
    p->point = point;
    p->value[2] = 5, p->value[3] = 1.5;
    Set_Point_Load_Flags(p);
    Point_Load* other = New_Point_Load();
    other->point = point;
    other->loadcase = lc3->id;
    other->value[2] = 1;
    Set_Point_Load_Flags(other);
    Point_Load* gone = New_Point_Load();
    gone->point = point;
    Point_Load* members[3] = {p, other, gone};
    Free_Point_Load(gone);

    Apply_Selection_List_Point_Loads(1, members, 3);
    EXPECT_EQ(members[2], nullptr);
    EXPECT_NE(p->selection[2], nullptr);
    EXPECT_NE(p->selection[3], nullptr);
    EXPECT_EQ(p->selection[0], nullptr) << "not present";
    EXPECT_EQ(other->selection[2], nullptr) << "another load case";
    EXPECT_EQ(Count_Selected_Point_Loads(), 2);
    Apply_Selection_List_Point_Loads(1, members, 3);
    EXPECT_EQ(Count_Selected_Point_Loads(), 2) << "selecting twice changes nothing";

    ASSERT_TRUE(Deselect_Object(p->selection[3]));
    p->selection[3] = nullptr;
    Add_Selected_Point_Load_Entries(-1);
    Apply_Selection_List_Point_Loads(0, members, 3);
    EXPECT_EQ(p->selection[2], nullptr);
    EXPECT_NE(p->selection[3], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    Apply_Selection_List_Point_Loads(-1, members, 3);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    EXPECT_EQ(p->selection[3], nullptr);

    // Point loads hidden: nothing.
    Display().s[Disp_Show_Point_Loads] = 0;
    Apply_Selection_List_Point_Loads(1, members, 3);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    Display().s[Disp_Show_Point_Loads] = 1;

    // Plane mode: the whole load, only on a point in the active plane.
    Set_View_Mode(2);
    Apply_Selection_List_Point_Loads(1, members, 3);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0) << "the point lies outside the plane";
    point->in_plane = 1;
    Apply_Selection_List_Point_Loads(0, members, 3);
    EXPECT_NE(p->selection[0], nullptr);
    EXPECT_EQ(p->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    Apply_Selection_List_Point_Loads(0, members, 3);
    EXPECT_EQ(p->selection[0], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    Set_View_Mode(0);
}

// The distinct records with a selected component, each once, in list order.
TEST_F(LoadMembers, SelectedPointLoadsCollectedOnce) {
    int n = -1;
    EXPECT_EQ(Collect_Selected_Point_Loads(&n), nullptr);
    EXPECT_EQ(n, 0);
    Model_Point* point = Point_At(2, 0);
    Point_Load* a = point_loads[20];
    Point_Load* b = point_loads[12];
    for (Point_Load* p : {a, b}) {
        p->point = point;
        p->value[0] = 1, p->value[2] = 2;
        Set_Point_Load_Flags(p);
    }
    Point_Load* members[2] = {a, b};
    Apply_Selection_List_Point_Loads(1, members, 2);
    ASSERT_EQ(Count_Selected_Point_Loads(), 4);
    Point_Load** got = Collect_Selected_Point_Loads(&n);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(got[0], b);
    EXPECT_EQ(got[1], a);
    delete[] got;
}
