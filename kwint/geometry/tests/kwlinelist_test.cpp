// Line list services: the filtered walk, the visibility states and their way back, the
// renumbering by location with its stored references, the named selection lists, the check
// entries and the object-selection categories of the members.
#include <algorithm>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/loads/nchwobjsel.h"

namespace {

class LineList : public AreaTest {
  protected:
    std::vector<Model_Line*> lines;
    void Build(int n) {
        for (int k = 0; k < n; ++k)
            lines.push_back(Line(k, 0, k, 1));
    }
    void TearDown() override {
        Clear_Selection_List();
        lines.clear();
        AreaTest::TearDown();
    }
    static std::vector<int> Numbers() {
        std::vector<int> v;
        for (const Model_Line* l = First_Line(); l; l = l->next)
            v.push_back(l->number);
        return v;
    }
    // The texts a check wrote into its view area.
    static std::vector<std::string> Texts(int area) {
        std::vector<std::string> v;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            v.push_back(it->text);
        return v;
    }
};

TEST_F(LineList, TheFilteredWalkByMask) {
    Build(4);
    // in plane / boundary marker: 0 (1, 1), 1 (1, 0), 2 (0, 1), 3 (0, -1)
    lines[0]->in_plane = 1, lines[0]->relation = 1;
    lines[1]->in_plane = 1, lines[1]->relation = 0;
    lines[2]->in_plane = 0, lines[2]->relation = 1;
    lines[3]->in_plane = 0, lines[3]->relation = -1;
    struct Case {
        int mask;
        std::vector<int> expected;
    } cases[] = {
        {0, {0, 1, 2, 3}}, {1, {0, 1}}, {2, {0, 2}}, {4, {2, 3}},
        {8, {1, 3}},       {9, {1}},    {6, {2}},    {5, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (Model_Line* l = Get_Next_Line_Filtered(0, c.mask); l;
             l = Get_Next_Line_Filtered(1, c.mask))
            got.push_back(int(std::find(lines.begin(), lines.end(), l) - lines.begin()));
        EXPECT_EQ(got, c.expected) << c.mask;
    }
}

TEST_F(LineList, HidingTheSelectedLinesAndSteppingBack) {
    Build(4);
    Model_Area* a = New_Area(Area_Load_Area);
    Append_Area_Boundary_Line(a, lines[1], 0);
    Select_Object(Line_Pick_Kind(), lines[1]);
    Select_Object(Line_Pick_Kind(), lines[2]);
    lines[3]->flags &= ~Line_Visible; // hidden before
    std::vector<bool> before;
    for (const Model_Line* l : lines)
        before.push_back(Is_Line_Visible(l));
    Apply_Line_Visibility(2); // hide the selected lines
    const std::vector<bool> hidden = {true, false, false, false};
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(bool(Is_Line_Visible(lines[k])), hidden[k]) << k;
    EXPECT_EQ(a->visible, 0) << "an area follows its lines";
    EXPECT_TRUE(lines[0]->start->flags & Line_Visible) << "end points of visible lines are shown";
    Apply_Line_Visibility(5); // back
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(bool(Is_Line_Visible(lines[k])), before[k]) << k;
    EXPECT_EQ(a->visible, 1);
    Apply_Line_Visibility(6); // forward again
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(bool(Is_Line_Visible(lines[k])), hidden[k]) << k;
    Apply_Line_Visibility(4); // all
    for (const Model_Line* l : lines)
        EXPECT_TRUE(Is_Line_Visible(l));
}

TEST_F(LineList, RenumberingByLocationKeepsTheStoredReferencesApart) {
    // Lines standing at x = 4, 1, 3 (middles), numbered 3, 5, 9 in list order.
    Model_Line* l4 = Line(4, 0, 4, 1);
    Model_Line* l1 = Line(1, 0, 1, 1);
    Model_Line* l3 = Line(3, 0, 3, 1);
    l4->number = 3, l1->number = 5, l3->number = 9;
    Wheel_Lane on3, on5;
    on3.reference_line = 3, on5.reference_line = 5;
    Wheel_Load_State& m = Wheel_Loads();
    m.first_lane = &on3, on3.next = &on5, on5.prev = &on3, m.last_lane = &on5;
    m.lane_count = 2;
    ASSERT_EQ(Renumber_Lines_By_Location(0, 0, 1, 0, 2, 0, 3, 1), 1);
    m.first_lane = m.last_lane = nullptr, m.lane_count = 0;
    // Line 5 (at x = 1) becomes 3, line 9 becomes 4, line 3 becomes 5.
    EXPECT_EQ(l1->number, 3);
    EXPECT_EQ(l3->number, 4);
    EXPECT_EQ(l4->number, 5);
    EXPECT_EQ(on3.reference_line, 5) << "the vehicle on old line 3 stays on it";
    EXPECT_EQ(on5.reference_line, 3);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 4, 5}));
}

TEST_F(LineList, WithinTheToleranceTheNextKeyDecides) {
    // The sums of the ends' x differ by 0.004: equal on the first key; y decides, descending.
    Model_Line* a = Line(0, 0, 0, 1);
    Model_Line* b = Line(0.002, 5, 0.002, 6);
    Model_Line* c = Line(0.004, 2, 0.004, 3);
    Model_Line* far = Line(-3, 9, -3, 10);
    ASSERT_EQ(Renumber_Lines_By_Location(0, 0, 1, 1, 2, 0, 1, 2), 1);
    EXPECT_EQ(far->number, 1);
    EXPECT_EQ(b->number, 3);
    EXPECT_EQ(c->number, 5);
    EXPECT_EQ(a->number, 7);
    // All equal on every key: the list order stays.
    Model_Line* d = Line(10, 0, 10, 1);
    Model_Line* e = Line(10.001, 0, 10.001, 1);
    d->layer = e->layer = 2;
    ASSERT_EQ(Renumber_Lines_By_Location(0, 0, 1, 0, 2, 0, 1, 1), 1);
    EXPECT_EQ(d->number, 5) << "layer 2 after the system layer";
    EXPECT_EQ(e->number, 6);
    EXPECT_EQ(Last_Line(), e);
}

TEST_F(LineList, RenumberingWithAStepBelowOneIsRefused) {
    Build(3);
    const std::vector<int> numbers = Numbers();
    for (double step : {0.5, 0.0, -2.0}) {
        EXPECT_EQ(Renumber_Lines_By_Location(0, 1, 1, 0, 2, 0, 1, step), 0);
        EXPECT_EQ(Numbers(), numbers);
    }
    EXPECT_NE(Log().find("Schrittweite"), std::string::npos);
}

TEST_F(LineList, SortingAndRunningNumbers) {
    Build(3);
    lines[0]->number = 7, lines[1]->number = 2, lines[2]->number = 4;
    Sort_Lines_By_Number();
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 4, 7}));
    Renumber_Lines();
    EXPECT_EQ(First_Line()->running, 1);
    EXPECT_EQ(Last_Line()->running, 3);
    EXPECT_EQ(Last_Line()->next, nullptr);
}

TEST_F(LineList, ASelectionListNamingADeletedLine) {
    Build(22);
    std::vector<Model_Line*> members(lines.begin(), lines.end());
    Model_Line* gone = members[1];
    Delete_Line(gone);
    const std::string text = Written([&](FILE* f) {
        return Write_Selection_List_Lines(f, members.data(), int(members.size()));
    });
    std::string expected;
    for (size_t k = 0; k < members.size(); ++k) {
        expected += " " + std::to_string(k == 1 ? 0 : members[k]->number);
        if (k > 0 && k % 20 == 0) expected += "\n";
    }
    expected += "\n";
    EXPECT_EQ(text, expected);
    FILE* f = Open_Text(text);
    Model_Line** read = Read_Selection_List_Lines(f, int(members.size()));
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], members[0]);
    EXPECT_EQ(read[1], nullptr) << "dropped on reading";
    EXPECT_EQ(read[21], members[21]);
    delete[] read;
    EXPECT_EQ(Read_Selection_List_Lines(nullptr, 3), nullptr);
    // Applying the list: the dead member becomes none, the others are selected.
    const int selectable = Display().s[Disp_Select_Lines];
    Display().s[Disp_Select_Lines] = 1;
    Apply_Selection_List_Lines(1, members.data(), int(members.size()));
    EXPECT_EQ(members[1], nullptr);
    EXPECT_NE(members[0]->selection, nullptr);
    int count = 0;
    Model_Line** selected = Get_Selected_Lines(&count);
    EXPECT_EQ(count, 21);
    delete[] selected;
    Apply_Selection_List_Lines(0, members.data(), 2); // toggles the first
    EXPECT_EQ(members[0]->selection, nullptr);
    Apply_Selection_List_Lines(-1, members.data(), int(members.size()));
    EXPECT_EQ(Get_Selected_Lines(&count), nullptr);
    EXPECT_EQ(count, 0);
    Display().s[Disp_Select_Lines] = 0; // lines not selectable: the list does nothing
    Apply_Selection_List_Lines(1, members.data(), int(members.size()));
    EXPECT_EQ(members[0]->selection, nullptr);
    Display().s[Disp_Select_Lines] = selectable;
}

TEST_F(LineList, TheMembersOfASelectionListInRows) {
    Build(60);
    std::vector<Model_Line*> members(lines.rbegin(), lines.rend()); // numbers falling
    Delete_Line(members[0]);                                        // the largest number
    const int area = Sheet_With_Area();
    int y = 50;
    List_Selected_Lines(area, &y, 0, members.data(), int(members.size()));
    EXPECT_EQ(members[0], nullptr);
    const std::vector<const ViewAreaItem*> items = Items_Of_Kind(area, 1);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(std::string(items[0]->text), "59 Linien:");
    EXPECT_EQ(items[0]->x1, 15);
    EXPECT_EQ(items[0]->y1, 50);
    std::string all;
    for (size_t k = 1; k < items.size(); ++k) {
        EXPECT_EQ(items[k]->x1, 30);
        EXPECT_EQ(items[k]->y1, 66 + 13 * int(k - 1));
        // A row is drawn once it has grown wider than 335 pixels.
        if (k + 1 < items.size()) {
            EXPECT_GT(Text_Pixel_Width(items[k]->text), 335);
        }
        all += items[k]->text;
    }
    std::string expected;
    for (int n = 1; n <= 59; ++n)
        expected += std::to_string(n) + ", ";
    EXPECT_EQ(all, expected) << "ascending, every number once";
    EXPECT_EQ(y, 66 + 13 * int(items.size() - 1) + 7);
}

TEST_F(LineList, TheCheckEntriesAndTheirMessages) {
    Build(3);
    lines[0]->support = New_Line_Support();
    lines[0]->support->disp_g = -1; // plate class: set
    lines[1]->support = New_Line_Support();
    lines[1]->support->disp_g = -1;
    lines[1]->support->ref_plane = deck;
    int area = Sheet_With_Area();
    int y = 100;
    EXPECT_EQ(Check_Line_Support_Planes(area, &y), 1);
    std::vector<std::string> texts = Texts(area);
    ASSERT_GE(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Linie " + std::to_string(lines[0]->number) +
                            ": ung\x81ltiger Ebenenbezug bei Lagerangaben");
    EXPECT_GT(y, 100);
    Free_Line_Support(lines[0]->support);
    lines[0]->support = nullptr;
    Close_All_View_Areas();
    area = Sheet_With_Area();
    y = 100;
    EXPECT_EQ(Check_Line_Support_Planes(area, &y), 0);
    EXPECT_EQ(Texts(area), std::vector<std::string>{"Linienlager  \x06"});
    EXPECT_EQ(y, 120);
    // A line of a load case that is gone: deleted, or with its keep flag moved to the system.
    Free_Line_Support(lines[1]->support);
    lines[1]->support = nullptr;
    lines[1]->layer = 77, lines[2]->layer = 78, lines[2]->keep = 1;
    Close_All_View_Areas();
    area = Sheet_With_Area();
    y = 0;
    const int n1 = lines[1]->number, n2 = lines[2]->number;
    EXPECT_EQ(Check_Line_Layers(area, &y), 2);
    texts = Texts(area);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Linie " + std::to_string(n1) + " ohne Folienzuordnung");
    EXPECT_EQ(texts[1], "Linie " + std::to_string(n2) + " ohne Folienzuordnung");
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(lines[2]->layer, 0);
    EXPECT_EQ(Check_Line_Layers(-1, nullptr), 0) << "silent, and nothing left to do";
}

TEST_F(LineList, TheMembersFillTheirSelectionCategoriesByClass) {
    Build(3);
    std::snprintf(lines[1]->name, sizeof lines[1]->name, "%-20s", "  Riegel");
    lines[1]->beam = New_Beam_Material();
    Application(104); // plate: the beams in category 2
    Fill_Beam_Selection_Lists();
    ASSERT_EQ(Nchw_Object_Count(2), 1);
    EXPECT_STREQ(Nchw_Object_Entries(2)[0].text,
                 (std::to_string(lines[1]->number) + ": Riegel").c_str());
    EXPECT_EQ(Count_Beams(), 1);
    Application(220); // plane frame: every line in category 8
    Fill_Beam_Selection_Lists();
    EXPECT_EQ(Nchw_Object_Count(8), 3);
    EXPECT_EQ(Nchw_Object_Count(2), 0);
    Application(121); // rotational shell: category 7
    Fill_Beam_Selection_Lists();
    EXPECT_EQ(Nchw_Object_Count(7), 3);
    Nchw_Free_Objects();
    Free_Beam_Material(lines[1]->beam);
    lines[1]->beam = nullptr;
    Application(105);
}

TEST_F(LineList, MarksAndCleanUpCandidates) {
    Build(3);
    Set_Line_Mark(lines[1]);
    EXPECT_EQ(Get_Line_Mark(lines[1]), 1);
    Clear_Line_Marks();
    EXPECT_EQ(Get_Line_Mark(lines[1]), 0);
    lines[2]->layer = 5;
    Select_Object(Line_Pick_Kind(), lines[0]);
    Mark_Lines_For_Cleanup(0);
    EXPECT_EQ(lines[0]->role, 1);
    EXPECT_EQ(lines[1]->role, 1);
    EXPECT_EQ(lines[2]->role, 0) << "another load case's layer";
    Mark_Lines_For_Cleanup(1);
    EXPECT_EQ(lines[0]->role, 1);
    EXPECT_EQ(lines[1]->role, 0) << "not selected";
    Move_Selected_Lines_To_System_Layer();
    EXPECT_EQ(lines[0]->layer, 0);
    Reset_Point_Link_Counts();
    Count_Line_Point_Uses();
    EXPECT_EQ(Get_Point_Line_Count(lines[0]->start), 1);
}

} // namespace
