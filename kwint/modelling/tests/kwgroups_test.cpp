// Object groups: their section of the model file written and read back, the reader's drops, the
// dissolution rules of deleted and degenerate lines, merged and split lines, the chains of the
// plane frame turned round, the POSTINFO blocks, the object-list records and the tables of the
// system print list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwoliopts.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/app/kwpick.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemogrft/doc.h"

namespace {

// The text padded with blanks to the width.
std::string Pad(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

class Groups : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Set_System_Oli_Presets();
    }
    void TearDown() override {
        Free_All_Groups();
        AreaTest::TearDown();
    }
    // A straight chain of n lines along x from 0, each 'length' long, lines and points numbered
    // from 1 (external) and running numbers 1 .. n.
    std::vector<Model_Line*> Chain_Lines(int n, double length = 2) {
        std::vector<Model_Line*> lines;
        for (int i = 0; i < n; ++i) {
            Model_Line* l = Line(i * length, 10, (i + 1) * length, 10);
            Update_Line_End_Coords(l);
            lines.push_back(l);
            l->start->number = i + 1;
            l->end->number = i + 2;
        }
        Number_Lines();
        return lines;
    }
    // The lines numbered 1 .. n in list order (external and running).
    static void Number_Lines() {
        int k = 0;
        for (Model_Line* l = First_Line(); l; l = l->next)
            l->number = ++k, l->running = k;
    }
    static Line_Group* Chain(int kind, const std::vector<Model_Line*>& lines,
                             const std::vector<int>& flags = {}) {
        Line_Group* g = New_Group(kind, int(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            Add_Group_Item(g, lines[i], flags.empty() ? 0 : flags[i]);
            Set_Line_Group_Link(lines[i], g, kind);
        }
        return g;
    }
    static void Name(Line_Group* g, const char* name) {
        std::snprintf(g->name, sizeof g->name, "%-25s", name);
    }
    static std::vector<Model_Line*> Members(const Line_Group* g) {
        std::vector<Model_Line*> r;
        for (int i = 0; i < g->count; ++i)
            r.push_back(static_cast<Model_Line*>(g->items[i].object));
        return r;
    }
    static std::vector<int> Flags(const Line_Group* g) {
        std::vector<int> r;
        for (int i = 0; i < g->count; ++i)
            r.push_back(g->items[i].reversed);
        return r;
    }
};

TEST_F(Groups, TheSectionIsWrittenAndReadBack) {
    const std::vector<Model_Line*> l = Chain_Lines(3);
    Model_Area* p1 = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
    Model_Area* p2 = Polygon_Area(Area_Position, {{0, 0}, {4, 4}, {0, 4}});
    Number_Lines();
    p1->number = 1, p2->number = 2;
    Line_Group* chain = Chain(3, {l[0], l[1], l[2]}, {0, 1, 0});
    chain->number = 7;
    Name(chain, "Zug 'A'");
    Line_Group* springs = Chain(5, {l[2], l[1]}, {1, 1});
    std::snprintf(springs->name, sizeof springs->name, "%s", ""); // cleared by the user
    Line_Group* positions = New_Group(1, 2);
    Add_Group_Item(positions, p1, 0);
    Add_Group_Item(positions, p2, 0);
    Set_Area_Group(p1, positions);
    Set_Area_Group(p2, positions);
    // The chain's lines are 1 to 3; the apostrophes stay as they are in the model file.
    const std::string text = Written(Write_Groups);
    const std::string expected = "\nGROUPS 3\n"
                                 "7 3 3 \xAE" + Pad("Zug 'A'", 25) + "\xAF\n    1 0\n    2 1\n    3 0\n"
                                 "1 5 2 \xAE\xAF\n    3 1\n    2 1\n"
                                 "1 1 2 \xAE" + Pad("Gruppe 1", 25) + "\xAF\n    1 0\n    2 0\n";
    EXPECT_EQ(text, expected);

    Free_All_Groups();
    for (Model_Line* line : l)
        EXPECT_EQ(line->stabzug, nullptr);
    EXPECT_EQ(p1->group, nullptr);
    EXPECT_EQ(Read_With(Read_Groups, text), 3);
    EXPECT_EQ(Log().find("Warnung"), std::string::npos);
    ASSERT_EQ(Count_Groups(), 3);
    const Line_Group* g = First_Group();
    EXPECT_EQ(g->number, 7);
    EXPECT_EQ(g->kind, 3);
    EXPECT_EQ(g->capacity, 3);
    EXPECT_EQ(g->mark, 0);
    EXPECT_EQ(Members(g), l);
    EXPECT_EQ(Flags(g), (std::vector<int>{0, 1, 0}));
    for (Model_Line* line : l)
        EXPECT_EQ(line->stabzug, g);
    EXPECT_EQ(std::string(g->next->name), "");
    EXPECT_EQ(l[1]->federzug, g->next);
    EXPECT_EQ(p2->group, g->next->next);
    // Written again, the same text.
    EXPECT_EQ(Written(Write_Groups), expected);
    // Read on top of groups that exist: the warning, and the read ones appended.
    EXPECT_EQ(Read_With(Read_Groups, "\nGROUPS 1\n2 4 2 \xAEL\xAF\n    1 0\n    3 0\n"), 1);
    EXPECT_NE(Log().find("Es existieren noch Gruppen!!!!"), std::string::npos);
    EXPECT_EQ(Count_Groups(), 4);
    EXPECT_EQ(l[2]->loose_group->number, 2);
}

// What the reader drops: a kind outside 1 to 5, a group left with fewer than two members that
// resolve (a number of no object, a line already in a chain of its kind), one "Lesefehler" line
// each; the groups around them are read. A header that breaks off ends the section.
TEST_F(Groups, TheReaderDropsWhatCannotBeAGroup) {
    const std::vector<Model_Line*> l = Chain_Lines(3);
    const std::string text = "\nGROUPS 6\n"
                             "1 3 2 \xAE" "A\xAF\n    1 0\n    2 0\n"
                             "1 6 2 \xAE" "B\xAF\n    1 0\n    2 0\n"
                             "2 2 2 \xAE" "C\xAF\n    3 0\n    99 0\n"
                             "3 3 2 \xAE" "D\xAF\n    2 0\n    3 0\n"
                             "4 2 3 \xAE" "E\xAF\n    1 0\n    2 1\n    3 0\n"
                             "x 3 2 \xAE" "F\xAF\n    1 0\n    2 0\n";
    EXPECT_EQ(Read_With(Read_Groups, text), 2);
    ASSERT_EQ(Count_Groups(), 2);
    EXPECT_EQ(First_Group()->number, 1);
    EXPECT_EQ(First_Group()->next->number, 4);
    EXPECT_EQ(Flags(First_Group()->next), (std::vector<int>{0, 1, 0}));
    // Group 3 lost line 2 to group 1: line 3 stays free of a chain.
    EXPECT_EQ(l[2]->stabzug, nullptr);
    EXPECT_EQ(l[1]->stabzug, First_Group());
    const std::string log = Log();
    for (const char* line : {"Gruppe 1: unbekannter Typ 6", "Gruppe 2 (Typ 2): weniger als 2",
                             "Gruppe 3 (Typ 3): weniger als 2", "Datensatz 6 kann nicht"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // Without the section nothing is read.
    EXPECT_EQ(Read_With(Read_Groups, "\nLINES 0\n"), 0);
}

// The rules of a deleted line or position, in one table: the first or last line of a four-line
// chain leaves three, its second line dissolves it, a position group losing one of two
// dissolves.
TEST_F(Groups, DeletedMembersAndTheChainsThatSurvive) {
    struct Case {
        int deleted;  // index of the line, -1 a position
        int survives; // members left, 0 dissolved
    };
    for (const Case c : {Case{0, 3}, Case{3, 3}, Case{1, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.deleted);
        const std::vector<Model_Line*> l = Chain_Lines(4);
        if (c.deleted >= 0) {
            Line_Group* g = Chain(3, l);
            Delete_Line(l[size_t(c.deleted)]);
            if (c.survives) {
                ASSERT_EQ(Count_Groups(), 1);
                EXPECT_EQ(g->count, c.survives);
                for (Model_Line* line : Members(g))
                    EXPECT_EQ(line->stabzug, g);
            } else {
                EXPECT_EQ(Count_Groups(), 0);
                for (size_t i = 0; i < l.size(); ++i)
                    if (int(i) != c.deleted) {
                        EXPECT_EQ(l[i]->stabzug, nullptr);
                    }
            }
        } else {
            Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
            Model_Area* b = Polygon_Area(Area_Position, {{0, 0}, {4, 4}, {0, 4}});
            Line_Group* g = New_Group(1, 2);
            Add_Group_Item(g, a, 0);
            Add_Group_Item(g, b, 0);
            Set_Area_Group(a, g);
            Set_Area_Group(b, g);
            Clear_Area_Group(a);
            Remove_Group_Member(g, a);
            EXPECT_EQ(Count_Groups(), 0);
            EXPECT_EQ(b->group, nullptr);
        }
        Free_All_Groups();
        Delete_All_Areas();
        Delete_All_Lines();
    }
}

// A degenerate line leaves even the middle of its chain without dissolving it; a merged
// duplicate hands its place to the kept line, the flag inverted for a line running the other
// way.
TEST_F(Groups, DroppedAndReplacedLines) {
    const std::vector<Model_Line*> l = Chain_Lines(4);
    Line_Group* g = Chain(3, l, {0, 0, 1, 0});
    Drop_Group_Line(g, l[1]);
    EXPECT_EQ(l[1]->stabzug, nullptr);
    EXPECT_EQ(Members(g), (std::vector<Model_Line*>{l[0], l[2], l[3]}));
    EXPECT_EQ(Flags(g), (std::vector<int>{0, 1, 0}));
    Replace_Group_Line(g, l[2], l[1], 1);
    EXPECT_EQ(Members(g), (std::vector<Model_Line*>{l[0], l[1], l[3]}));
    EXPECT_EQ(Flags(g), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(l[1]->stabzug, g);
    EXPECT_EQ(l[2]->stabzug, nullptr);
    Drop_Group_Line(g, l[0]);
    Drop_Group_Line(g, l[1]);
    EXPECT_EQ(Count_Groups(), 0);
    EXPECT_EQ(l[3]->stabzug, nullptr);
}

// Split at its middle, the second line of a chain (run from its end) takes its new part before
// it: the chain still walks one polygon from its start.
TEST_F(Groups, ASplitLineOfAReversedMemberTakesItsPartBeforeIt) {
    Model_Line* a = Line(0, 0, 2, 0);
    Model_Line* b = Line(6, 0, 2, 0); // run from its end
    Line_Group* g = Chain(3, {a, b}, {0, 1});
    Model_Line* part = Line(4, 0, 2, 0); // b split at x = 4: b keeps 6..4
    b->end = Point_At(4, 0);
    Update_Line_End_Coords(b);
    Insert_Split_Group_Line(g, b, part);
    EXPECT_EQ(Members(g), (std::vector<Model_Line*>{a, part, b}));
    EXPECT_EQ(Flags(g), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(part->stabzug, g);
    const Model_Point* at = a->end;
    for (int i = 1; i < g->count; ++i) {
        const Model_Line* m = static_cast<const Model_Line*>(g->items[i].object);
        ASSERT_EQ(g->items[i].reversed ? m->end : m->start, at) << i;
        at = g->items[i].reversed ? m->start : m->end;
    }
}

// In the plane frame a chain read with flags 1 turns those lines round.
TEST_F(Groups, AFrameChainReadWithFlagsOneIsTurnedRound) {
    Application(220);
    const std::vector<Model_Line*> l = Chain_Lines(3);
    Model_Point* s1 = l[1]->start;
    Model_Point* e1 = l[1]->end;
    EXPECT_EQ(Read_With(Read_Groups, "\nGROUPS 1\n1 3 3 \xAEZ\xAF\n    1 0\n    2 1\n    3 1\n"), 1);
    const Line_Group* g = First_Group();
    EXPECT_EQ(Flags(g), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(l[1]->start, e1);
    EXPECT_EQ(l[1]->end, s1);
    EXPECT_EQ(l[0]->start->X, 0);
    // The plate keeps them.
    Free_All_Groups();
    Application(104);
    EXPECT_EQ(Read_With(Read_Groups, "\nGROUPS 1\n1 3 2 \xAEZ\xAF\n    1 0\n    2 1\n"), 1);
    EXPECT_EQ(Flags(First_Group()), (std::vector<int>{0, 1}));
    EXPECT_EQ(l[1]->start, e1);
}

// Stations: the chain length before the line; the chain's whole length for a line not in it
// (design data) against 0 (control points).
TEST_F(Groups, Stations) {
    const std::vector<Model_Line*> l = Chain_Lines(3, 2.5);
    Model_Line* other = Line(0, 20, 1, 20);
    Line_Group* g = Chain(3, {l[0], l[1]});
    EXPECT_DOUBLE_EQ(Get_Group_Station(g, l[1]), 2.5);
    EXPECT_DOUBLE_EQ(Get_Line_Station_In_Group(g, l[1]), 2.5);
    EXPECT_DOUBLE_EQ(Get_Line_Station_In_Group(g, l[0]), 0);
    EXPECT_DOUBLE_EQ(Get_Group_Station(g, other), 5.0);
    EXPECT_DOUBLE_EQ(Get_Line_Station_In_Group(g, other), 0);
    EXPECT_DOUBLE_EQ(Get_Line_Station_In_Group(nullptr, l[0]), 0);
}

// The four POSTINFO blocks: a line without beam, support or spring data is written negated;
// names trimmed, apostrophes as 0xB4; the position group with the axes of its plane.
TEST_F(Groups, ThePostinfoBlocks) {
    const std::vector<Model_Line*> l = Chain_Lines(2);
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
    Model_Area* q = Polygon_Area(Area_Position, {{0, 0}, {4, 4}, {0, 4}});
    Number_Lines();
    p->number = 1, q->number = 2;
    l[0]->support = New_Line_Support();
    l[0]->support->disp_g = -1;
    Line_Group* chain = Chain(3, l, {0, 1});
    Name(chain, " d'Arc");
    Chain(2, l, {1, 0});
    Chain(5, l);
    Line_Group* positions = New_Group(1, 2);
    Add_Group_Item(positions, p, 0);
    Add_Group_Item(positions, q, 0);
    ASSERT_FALSE(Has_Beam_Data(l[0]));
    ASSERT_TRUE(Has_Line_Support(l[0]));
    const std::string axes = Written([&](FILE* f) { return Write_Plane_Axes(f, deck); });
    // Lines 1 and 2 are the chain's (2 m each); p and q are positions 1 and 2.
    EXPECT_EQ(Written(Write_Groups_Calc_Input),
              "1\n  1 1 \xAE" "d\xB4" "Arc\xAF\n   2\n    -1  1 2.000000\n    -2 -1 2.000000\n   0 0\n"
              "1\n  1 1 \xAEGruppe 1\xAF\n   2\n    1 -1 2.000000\n    -2  1 2.000000\n   0 0\n"
              "1\n  1 1 \xAEGruppe 1\xAF\n" +
                  axes + "   2\n    1\n    2\n   0 0\n");
    EXPECT_EQ(Written(Write_Linienfederzug_Groups),
              "1\n  1 1 \xAEGruppe 1\xAF\n   2\n    -1  1 2.000000\n    -2  1 2.000000\n   0 0\n");
}

// The object-list records: selector 0 the chains, banks and spring chains, selector 1 the
// position groups; without a file only their count; the beam chain's code 34 in the frame.
TEST_F(Groups, TheObjectListRecords) {
    const std::vector<Model_Line*> l = Chain_Lines(2);
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
    Name(Chain(5, l), "  Feder ");
    Name(Chain(3, l), "Zug");
    Chain(2, l)->number = 4;
    Line_Group* positions = New_Group(1, 2);
    Add_Group_Item(positions, p, 0);
    Add_Group_Item(positions, p, 0);
    EXPECT_EQ(Write_Group_Records(nullptr, 0), 3);
    EXPECT_EQ(Write_Group_Records(nullptr, 1), 1);
    const std::string records = Written([](FILE* f) {
        return Write_Group_Records(f, 0) == 3 && Write_Group_Records(f, 1) == 1 ? 1 : 0;
    });
    EXPECT_EQ(records, " 1002 1 -1 2 1 \xAEZug\xAF\n 1003 4 -1 3 4 \xAEGruppe 1\xAF\n"
                       " 1009 1 -1 9 1 \xAE" "Feder\xAF\n 1008 1 -1 8 1 \xAEGruppe 1\xAF\n");
    Application(220);
    EXPECT_EQ(Written([](FILE* f) { return Write_Group_Records(f, 0) ? 1 : 0; })
                  .substr(0, 21),
              " 1002 1 34 2 1 \xAEZug\xAF\n");
}

// The tables of the system print list: a position group with the plane and its positions, a
// chain from its start point through each line to the point it leaves, wrapped after 67
// characters onto a line indented by 28 blanks; a table whose option is off is left out.
TEST_F(Groups, ThePrintTables) {
    std::snprintf(deck->name, sizeof deck->name, "%-21s", "Decke");
    const std::vector<Model_Line*> l = Chain_Lines(12);
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
    Model_Area* q = Polygon_Area(Area_Position, {{0, 0}, {4, 4}, {0, 4}});
    p->ext_number = 3, q->ext_number = 5;
    Line_Group* positions = New_Group(1, 2);
    Add_Group_Item(positions, p, 0);
    Add_Group_Item(positions, q, 0);
    // Lines 1 .. 12 from point k to k + 1; the first run backwards, so the chain starts at 2.
    Name(Chain(3, l, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "Zug");
    Chain(2, {l[0], l[1]});
    std::string text = Written([](FILE* f) {
        Print_Position_Groups(f);
        return 1;
    });
    std::string row = " " + Pad("Zug", 25) + " (2)";
    std::string buffer;
    for (int i = 1; i <= 12; ++i) {
        const int leaves = i == 1 ? 1 : i + 1;
        buffer += "-" + std::to_string(i) + "-(" + std::to_string(leaves) + ")";
        if (buffer.size() > 67) {
            row += buffer + "\n" + std::string(28, ' ');
            buffer.clear();
        }
    }
    row += buffer + "\n";
    ASSERT_NE(row.find('\n'), row.size() - 1); // the row did wrap
    const std::string expected =
        "#SHOWTABLE\n 1 0 0\n Protokoll der Fl\x84" "chenpositionsgruppen\n 1 0 -1 -1 2\n"
        " 24.7 47.0\n Bezeichnung               in Ebene              zugeordnete Positionen\n"
        " " + Pad("Gruppe 1", 25) + " " + Pad("Decke", 21) + " 3, 5\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 1 0 0\n Protokoll der Lagerb\x84nke\n 1 0 -1 -1 1\n 24.7\n"
        " Bezeichnung               (Punkte) und -Linien-\n"
        " " + Pad("Gruppe 1", 25) + " (1)-1-(2)-2-(3)\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 1 0 0\n Protokoll der Stabz\x81ge\n 1 0 -1 -1 1\n 24.7\n"
        " Bezeichnung               (Punkte) und -Linien-\n" +
        row + "#END_OF_TEXT\n";
    EXPECT_EQ(text, expected);
    // The wrapped line: 28 blanks, then the rest.
    EXPECT_NE(text.find("\n" + std::string(28, ' ') + "-"), std::string::npos);
    // The print program renders the three tables; their rows are the rows written.
    const std::string list = dir + "/GROUPS.OLI";
    Geo_Write_Text(list, text);
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((prog + " " + list + " " + dir + "/GROUPS.pdf >/dev/null 2>&1").c_str()), 0);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli_File(list, doc));
    for (const std::string& p : doc.problems)
        ADD_FAILURE() << p;
    std::vector<const grft::Block*> tables;
    for (const grft::Block& b : doc.blocks)
        if (b.kind == grft::BlockKind::Table) tables.push_back(&b);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[2]->lines.size(), 3u); // heading and the chain's two lines
    Oli_Props().field[Oli_Linienfederzuege - 3] = 0;
    Oli_Props().field[Oli_Linienfederzuege - 1] = 0;
    text = Written([](FILE* f) {
        Print_Position_Groups(f);
        return 1;
    });
    EXPECT_EQ(text.find("Fl\x84" "chenpositionsgruppen"), std::string::npos);
    EXPECT_EQ(text.find("Stabz"), std::string::npos);
    EXPECT_NE(text.find("Lagerb\x84nke"), std::string::npos);
}

// The new-group sheet: the number typed is stored whole (no check against other groups), the
// name kept; with "gleichnamige Auswahlliste erzeugen" ticked a list of the group's name holds
// the selected lines; cancelled, nothing changes.
TEST_F(Groups, TheNewGroupSheet) {
    const std::vector<Model_Line*> l = Chain_Lines(2);
    Line_Group* g = New_Group(3, 2);
    Script("sheet Einrichtung einer neuen Gruppe\nfield \"Nummer\" 12.4\nclick \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    EXPECT_EQ(g->number, 12);
    EXPECT_EQ(std::string(g->name), Pad("Gruppe 1", 25));
    EXPECT_EQ(Selection_List_Count(), 0);
    Script("sheet Einrichtung einer neuen Gruppe\nfield \"Nummer\" 3\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_New_Group(g), 0);
    EXPECT_EQ(g->number, 12);
    for (Model_Line* line : l)
        Select_Object(Line_Pick_Kind(), line);
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"gleichnamige Auswahlliste erzeugen\"\n"
           "click \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    ASSERT_EQ(Selection_List_Count(), 1);
    EXPECT_EQ(std::string(First_Selection_List()->name), "Gruppe 1");
    EXPECT_EQ(First_Selection_List()->counts[0], 2); // kind 1, the lines
    EXPECT_EQ(First_Selection_List()->counts[2], 0);
    Deselect_All_Lines();
    Free_All_Selection_Lists();
}

// The number's single steps: one up and one down from the number shown, never below 1; a typed
// number beyond 10000 is taken as 10000.
TEST_F(Groups, TheNewGroupNumberSteps) {
    Line_Group* g = New_Group(3, 2);
    g->number = 12;
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"Nummer +\"\nclick \"Nummer +\"\n"
           "click \"Nummer +\"\nclick \"Nummer -\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    EXPECT_EQ(g->number, 14);
    g->number = 1;
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"Nummer -\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    EXPECT_EQ(g->number, 1);
    Script("sheet Einrichtung einer neuen Gruppe\nfield \"Nummer\" 20000\nclick \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    EXPECT_EQ(g->number, 10000);
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"Nummer +\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_New_Group(g), 1) << Log();
    EXPECT_EQ(g->number, 10000) << "the step stays within the range";
}

} // namespace
