// Area loads as members of the named selection lists: written as list positions with their line
// breaks, read back into records, listed with their count and load case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadmembers.h"
#include "kwint/loads/tests/load_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

class AreaLoadMembers : public LoadTest {
  protected:
    std::vector<Area_Load*> loads;
    void SetUp() override {
        LoadTest::SetUp();
        Clear_Area_Loads();
        EditorLastfall* lc3 = New_Loadcase(3);
        for (int i = 0; i < 50; ++i) {
            Area_Load* l = New_Area_Load();
            l->loadcase = i < 10 ? lc3->id : lc->id;
            loads.push_back(l);
        }
    }
    void TearDown() override {
        Clear_Area_Loads();
        LoadTest::TearDown();
    }
};

} // namespace

// 45 members: the values 0 .. 44 with a break after the 21st and the 41st and at the end; a
// deleted member writes -1; read back, the positions give the same records and -1 gives none.
TEST_F(AreaLoadMembers, WrittenAndReadBack) {
    std::vector<Area_Load*> members(loads.begin(), loads.begin() + 45);
    std::string expected;
    for (int i = 0; i < 45; ++i) {
        expected += " " + std::to_string(i);
        if (i == 20 || i == 40) expected += "\n";
    }
    expected += "\n";
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Area_Load_Members(f, members.data(), 45); }), expected);

    Delete_Area_Load(loads[49]);
    Delete_Area_Load(loads[0]); // every later one moves up by one
    const std::string after = Text_Of([&](FILE* f) { Write_Area_Load_Members(f, members.data(), 3); });
    EXPECT_EQ(after, " -1 0 1\n");

    FILE* f = std::fopen("members.txt", "wb");
    std::fputs(" -1 0 47 48\n", f);
    std::fclose(f);
    f = std::fopen("members.txt", "rb");
    Area_Load** read = Read_Area_Load_Members(f, 4);
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], nullptr);
    EXPECT_EQ(read[1], loads[1]);
    EXPECT_EQ(read[2], loads[48]);
    EXPECT_EQ(read[3], nullptr) << "beyond the 48 records left";
    delete[] read;
    EXPECT_EQ(Read_Area_Load_Members(nullptr, 0), nullptr);
}

// The list line: the members still there and the load case of the first of them, at x 15; the
// line position grows by 23; gone members are cleared; none left: no line.
TEST_F(AreaLoadMembers, ListedInTheSheet) {
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(area, 0);
    std::vector<Area_Load*> members = {loads[2], loads[20], loads[30], loads[40]};
    Delete_Area_Load(loads[2]);
    int y = 50;
    List_Area_Loads(area, &y, members.data(), 4);
    EXPECT_EQ(members[0], nullptr);
    EXPECT_EQ(y, 73);
    const ViewAreaItem* it = View_Area_Used(area)->first;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(std::string(it->text), "3 Fl\x84" "chenlasten in Lastfall 1");
    EXPECT_EQ(it->x1, 15);
    EXPECT_EQ(it->y1, 50);
    for (Area_Load* l : {loads[20], loads[30], loads[40]})
        Delete_Area_Load(l);
    List_Area_Loads(area, &y, members.data(), 4);
    EXPECT_EQ(y, 73);
    EXPECT_EQ(it->next, nullptr);
    Close_View_Area(area);
}
