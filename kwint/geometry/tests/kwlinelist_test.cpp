// Line list services: the filtered walk, the visibility states and their way back, the
// renumbering by location with its stored references, the named selection lists, the check
// entries and the object-selection categories of the members.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwpick.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/shell/kwshellmat.h"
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
    // Plane frame: every line in category 8, and by the member's material kind 1 in 0, 2 in 2
    // and 0 in 3; rotational shell: every line in 7, shell material kind 1 in 1 and 0 in 5.
    for (int i = 0; i < 3; ++i) {
        lines[i]->section = New_Frame_Section();
        lines[i]->section->material_kind = i;
        lines[i]->shell = New_Shell_Material();
        lines[i]->shell->kind = i;
    }
    struct Case {
        int application, category;
        std::vector<int> members; // indices into lines
    } cases[] = {
        {220, 8, {0, 1, 2}}, {220, 0, {1}}, {220, 2, {2}}, {220, 3, {0}},
        {121, 7, {0, 1, 2}}, {121, 1, {1}}, {121, 5, {0}},
    };
    for (const Case& c : cases) {
        Application(c.application);
        Fill_Beam_Selection_Lists();
        std::vector<std::string> want, got;
        for (int i : c.members) want.push_back(std::to_string(lines[size_t(i)]->number));
        for (int k = 0; k < Nchw_Object_Count(c.category); ++k) {
            const std::string text = Nchw_Object_Entries(c.category)[k].text;
            got.push_back(text.substr(0, text.find(':')));
        }
        EXPECT_EQ(got, want) << c.application << " category " << c.category;
    }
    for (Model_Line* l : lines) {
        Free_Frame_Section(l->section), l->section = nullptr;
        Free_Shell_Material(l->shell), l->shell = nullptr;
    }
    Nchw_Free_Objects();
    Free_Beam_Material(lines[1]->beam);
    lines[1]->beam = nullptr;
    Application(105);
}

// The member design options' concrete grade follows the material of the line that owns them:
// the frame member's section, the shell segment's material, the plate classes' beam data; options
// no line owns have none.
TEST_F(LineList, TheMemberOptionsAskTheirLinesMaterialForTheConcreteClass) {
    Build(3);
    lines[0]->section = New_Frame_Section();
    lines[0]->section->concrete_class = 5, lines[0]->section->concrete_density = 2400;
    lines[0]->shell = New_Shell_Material();
    lines[0]->shell->concrete_class = 7, lines[0]->shell->density = 2300;
    lines[0]->beam = New_Beam_Material();
    lines[0]->beam->material = 3, lines[0]->beam->density = 2500;
    lines[0]->member_options = Make_Stab_BemeOps();
    Stab_BemeOps* alone = Make_Stab_BemeOps();
    struct Case {
        int application, grade;
        double density;
    } cases[] = {{220, 5, 2400}, {121, 7, 2300}, {104, 3, 2500}, {105, 3, 2500}};
    for (const Case& c : cases) {
        Application(c.application);
        double density = 0;
        EXPECT_EQ(Get_Beam_Material_Number(lines[0]->member_options, &density), c.grade) << c.application;
        EXPECT_EQ(density, c.density) << c.application;
        EXPECT_EQ(Get_Beam_Material_Number(alone, &density), -1) << c.application;
    }
    Free_Stab_BemeOps(alone);
    Free_Stab_BemeOps(lines[0]->member_options), lines[0]->member_options = nullptr;
    Free_Frame_Section(lines[0]->section), lines[0]->section = nullptr;
    Free_Shell_Material(lines[0]->shell), lines[0]->shell = nullptr;
    Free_Beam_Material(lines[0]->beam), lines[0]->beam = nullptr;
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

// ---- Editing the beam loads of the selection in the plane frame, as the user does it ----

// The beam-load records of a saved model file: per record beam, load case, self weight flag and
// density, and its pictures (kind, qa, l).
struct Saved_Picture {
    int kind;
    double qa, l;
};
struct Saved_Beam_Loads {
    int beam, loadcase, self_weight, temperature;
    double density, to, tu;
    std::vector<Saved_Picture> pictures;
};
std::vector<Saved_Beam_Loads> Saved_Frame_Beam_Loads(const std::string& kwd) {
    std::vector<Saved_Beam_Loads> out;
    const size_t at = kwd.find("\nDUMABEAM_LOADS ");
    if (at == std::string::npos) return out;
    std::istringstream in(kwd.substr(at + 1));
    std::string line;
    std::getline(in, line), std::getline(in, line);
    while (std::getline(in, line) && !line.empty()) {
        std::istringstream r(line);
        if (line[0] == ' ') {
            Saved_Picture p{};
            int direction = 0, mode = 0;
            double qe = 0, a = 0;
            r >> p.kind >> direction >> mode >> p.qa >> qe >> a >> p.l;
            if (!out.empty()) out.back().pictures.push_back(p);
        } else {
            Saved_Beam_Loads b{};
            int count = 0;
            r >> b.beam >> b.loadcase >> count >> b.self_weight >> b.temperature;
            for (int k = 0; k < 2; ++k) r >> count;
            r >> b.density >> b.to >> b.tu;
            out.push_back(b);
        }
    }
    return out;
}

// The plane frame (examples/frame) and the rotational shell (examples/shell) as kwint opens them.
// The rectangle drawn around the whole structure in the plane view at 640 x 480.
struct Example {
    const char* id;
    const char* folder;
    int application;
    std::vector<const char*> files;
    const char* around;
};
const Example Frame_Example{"FRAM", "frame", 220, {"FRAM.KWD", "FRAM.KWS"}, "228 100 436 300"};
const Example Shell_Example{"SHEL", "shell", 121, {"SHEL.KWD"}, "228 100 436 400"};

class FrameBeamLoadRun : public GeoTest {
  protected:
    // kwint on the example: its first load case shown, the whole structure selected by a
    // rectangle in the plane view, then the given events, then the end with saving. Answers the
    // saved records.
    // The model file may be changed before the run (edit).
    std::vector<Saved_Beam_Loads> Run(const std::string& events, const Example& e = Frame_Example,
                                      const std::function<void(std::string&)>& edit = nullptr) {
        const std::string id = e.id, component = dir + "/" + id;
        std::filesystem::create_directories(component);
        for (const char* f : e.files)
            std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/" + e.folder + "/" + f,
                                       component + "/" + f, std::filesystem::copy_options::overwrite_existing);
        if (edit) {
            std::string model = Geo_Read_Text(component + "/" + id + ".KWD");
            edit(model);
            Geo_Write_Text(component + "/" + id + ".KWD", model);
        }
        const int x0 = 320 - 152, y0 = 240 - 150;
        const std::string ok = std::to_string(x0 + 278) + " " + std::to_string(y0 + 279) + "\n";
        Geo_Write_Text(dir + "/script", "frame 2\nwait Lastfall\nchoose Lastfall\nsleep 300\n"
                                        "drag " + std::string(e.around) + " 8\nsleep 300\n" + events +
                                        "sleep 300\nmenu Datenzustand\nkey 336\nkey 336\nkey 336\n"
                                        "key 336\nkey 336\nkey 336\nkey 336\nkey 13\n"
                                        "sheet Eingabe beenden\npress " + ok + "release " + ok);
        Geo_Write_Text(dir + "/answers", "");
        std::filesystem::create_directories(dir + "/windows");
        const std::string command =
            "cd '" + component + "' && env -u DATA -u EXEC -u TEMP VEMO_HEADLESS=1 VEMO_PNG_DIR=" + dir +
            " VEMO_LOG=" + dir + "/kwint.log VEMO_INPUT_SCRIPT=" + dir + "/script VEMO_ANSWERS=" + dir +
            "/answers VEMO_WINDOWS=" + dir + "/windows VEMO_BASICNAME=" + id + " VEMO_APPNR=" +
            std::to_string(e.application) + " DATA=" + dir + "/data TEMP=" + dir + "/temp EXEC=" +
            std::string(SUITE_BINARY_DIR) + "/kwint timeout 120 '" + std::string(SUITE_BINARY_DIR) +
            "/kwint/kwint' " + id + " > kwint.out 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Geo_Read_Text(dir + "/kwint.log");
        return Saved_Frame_Beam_Loads(Geo_Read_Text(component + "/" + id + ".KWD"));
    }
    // The top row's button (its left edge) at 640 x 480: 16 line loads, 65 self weight.
    static std::string Press(int x) {
        const std::string at = std::to_string(x) + " 20\n";
        return "press " + at + "release " + at;
    }
    // The two ways to the line loads of the selection: button 16 and the menu "Erzeugen" ->
    // "Lastbilder definieren" -> "Linienlasten".
    struct Way {
        const char* way;
        std::string events;
    };
    static std::vector<Way> Line_Load_Ways() {
        return {{"button 16", Press(248)},
                {"the menu", "menu Erzeugen\nclick \"Lastbilder definieren\"\nclick \"Linienlasten\"\n"}};
    }
};

// Button 65 on the seven selected beams: the sheet "Eigengewicht und Temperatur" of the first
// (a girder with self weight) with 18 kN/m3 is taken by every beam of load case 1; the girders
// keep their load pictures, the other load cases are as they were.
TEST_F(FrameBeamLoadRun, TheSelfWeightSheetGivesEverySelectedBeamItsValues) {
    const auto records = Run(Press(411) + "sheet Eigengewicht und Temperatur\nfield \"\xE2\x94\x94\" 18\nclick \"OK\"\n");
    std::vector<int> beams;
    int others = 0;
    for (const Saved_Beam_Loads& r : records) {
        if (r.loadcase != 1) {
            ++others;
            continue;
        }
        beams.push_back(r.beam);
        EXPECT_EQ(r.self_weight, 1) << r.beam;
        EXPECT_EQ(r.density, 18) << r.beam;
        EXPECT_EQ(r.pictures.size(), r.beam >= 6 ? 1u : 0u) << r.beam;
    }
    std::sort(beams.begin(), beams.end());
    EXPECT_EQ(beams, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << Geo_Read_Text(dir + "/kwint.log");
    EXPECT_EQ(others, 6); // load cases 2 and 3 of the example
}

// Button 16 and the menu "Erzeugen" -> "Lastbilder definieren" -> "Linienlasten" on the seven
// selected beams (no straight chain): the editor of the first beam's pictures, its picture
// replaced by a constant 3 kN/m; every beam of load case 1 then carries that load over its own
// length (the foundations and girders 6 m, the columns 4 m).
TEST_F(FrameBeamLoadRun, TheLinesLoadEditorGivesEverySelectedBeamThePictures) {
    const std::string editor = "sheet\nclick \"aktuelles Lastbild l\xC3\xB6schen\"\nsheet\n"
                               "click \"neues Lastbild erzeugen\"\nsheet Lastbildtypauswahl\n"
                               "click \"Lastbildtyp 1\"\nsheet\nfield \"qa\" 3\nsleep 50\nclick \"OK\"\n";
    for (const Way& w : Line_Load_Ways()) {
        SCOPED_TRACE(w.way);
        const auto records = Run(w.events + editor);
        std::vector<int> beams;
        for (const Saved_Beam_Loads& r : records) {
            if (r.loadcase != 1) continue;
            beams.push_back(r.beam);
            ASSERT_EQ(r.pictures.size(), 1u) << r.beam;
            EXPECT_EQ(r.pictures[0].kind, 1);
            EXPECT_EQ(r.pictures[0].qa, 3);
            EXPECT_EQ(r.pictures[0].l, r.beam >= 3 && r.beam <= 5 ? 4 : 6) << r.beam;
        }
        std::sort(beams.begin(), beams.end());
        EXPECT_EQ(beams, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << Geo_Read_Text(dir + "/kwint.log");
    }
}

// The concrete class of a concrete member's design options follows the member's material: beam 1
// of examples/frame made C40/50 (class 12 of the list) in its model file, the other two concrete
// members left C20/25 (class 8); the save writes the members' design records into the frame's
// calculation input (BEAMBEM_PROPS), whose DIN 1045-1 class (the 18th number of the record's
// first line) and EC 2 class (the fourth of its level-2 line) are the member's.
TEST_F(FrameBeamLoadRun, TheDesignRecordOfAConcreteMemberTakesTheClassOfItsMaterial) {
    Run("", Frame_Example, [](std::string& model) {
        const std::string beam_1 = "\n9 1 2 1 1 1 0 8 ";
        const size_t at = model.find(beam_1);
        ASSERT_NE(at, std::string::npos);
        model.replace(at, beam_1.size(), "\n9 1 2 1 1 1 0 12 ");
    });
    const std::string input = Geo_Read_Text(dir + "/FRAM/FRAM.EIN");
    const size_t block = input.find("\nBEAMBEM_PROPS\n");
    ASSERT_NE(block, std::string::npos) << Geo_Read_Text(dir + "/kwint.log");
    std::istringstream in(input.substr(block + 1));
    std::string line;
    std::getline(in, line), std::getline(in, line);
    std::vector<int> din_classes, ec2_classes, section_classes;
    while (std::getline(in, line) && !line.empty()) {
        if (line.rfind("  2 20 0", 0) == 0) {
            std::getline(in, line);
            section_classes.push_back(std::stoi(line));
        } else if (line == "   70 116") {
            std::getline(in, line);
            std::istringstream r(line);
            int v = 0;
            for (int k = 0; k < 18; ++k) r >> v;
            din_classes.push_back(v);
            std::getline(in, line), std::getline(in, line);
            std::istringstream r2(line);
            for (int k = 0; k < 4; ++k) r2 >> v;
            ec2_classes.push_back(v);
        }
    }
    EXPECT_EQ(section_classes, (std::vector<int>{12, 8, 8}));
    EXPECT_EQ(din_classes, section_classes);
    EXPECT_EQ(ec2_classes, section_classes);
}

// The rotational shell (examples/shell: two segments of 5.831 and 10 m, load case 101 with the
// self weight of segment 2 and a picture on segment 1). Button 65 on both selected segments:
// the temperature of the first's sheet, to 15 and tu -5 K, is taken by both, and both keep their
// own pictures and share the self weight of the first.
TEST_F(FrameBeamLoadRun, TheShellsSegmentsTakeTheTemperatureOfTheSheetTogether) {
    const auto records = Run(Press(411) + "sheet Eigengewicht und Temperatur\nclick \"Temperaturbelastung\"\n"
                                          "sheet Eigengewicht und Temperatur\nfield \"to\" 15\nfield \"tu\" -5\n"
                                          "sleep 50\nclick \"OK\"\n",
                             Shell_Example);
    std::vector<int> segments, self_weight;
    for (const Saved_Beam_Loads& r : records) {
        if (r.loadcase != 101) continue;
        segments.push_back(r.beam);
        self_weight.push_back(r.self_weight);
        EXPECT_EQ(r.temperature, 1) << r.beam;
        EXPECT_EQ(r.to, 15) << r.beam;
        EXPECT_EQ(r.tu, -5) << r.beam;
        EXPECT_EQ(r.pictures.size(), r.beam == 1 ? 1u : 0u) << r.beam;
    }
    std::sort(segments.begin(), segments.end());
    EXPECT_EQ(segments, (std::vector<int>{1, 2})) << Geo_Read_Text(dir + "/kwint.log");
    ASSERT_EQ(self_weight.size(), 2u);
    EXPECT_EQ(self_weight[0], self_weight[1]);
}

// Button 16 and the menu on both selected segments of the shell: the first's pictures with a
// new constant 3 kN/m added are taken by both, each over its own length.
TEST_F(FrameBeamLoadRun, TheShellsSegmentsTakeTheLinePicturesOfTheEditorTogether) {
    const std::string editor = "sheet\nclick \"neues Lastbild erzeugen\"\nsheet Lastbildtypauswahl\n"
                               "click \"Lastbildtyp 1\"\nsheet\nfield \"qa\" 3\nsleep 50\nclick \"OK\"\n";
    for (const Way& w : Line_Load_Ways()) {
        SCOPED_TRACE(w.way);
        const auto records = Run(w.events + editor, Shell_Example);
        std::vector<int> segments;
        std::vector<std::vector<int>> kinds;
        for (const Saved_Beam_Loads& r : records) {
            if (r.loadcase != 101) continue;
            segments.push_back(r.beam);
            ASSERT_FALSE(r.pictures.empty()) << r.beam;
            std::vector<int> k;
            for (const Saved_Picture& p : r.pictures) k.push_back(p.kind);
            kinds.push_back(k);
            EXPECT_EQ(r.pictures.back().kind, 1) << r.beam;
            EXPECT_EQ(r.pictures.back().qa, 3) << r.beam;
            EXPECT_NEAR(r.pictures.back().l, r.beam == 1 ? std::sqrt(34.0) : 10.0, 1e-5) << r.beam;
        }
        std::sort(segments.begin(), segments.end());
        EXPECT_EQ(segments, (std::vector<int>{1, 2})) << Geo_Read_Text(dir + "/kwint.log");
        ASSERT_EQ(kinds.size(), 2u);
        EXPECT_EQ(kinds[0], kinds[1]);
    }
}

} // namespace
