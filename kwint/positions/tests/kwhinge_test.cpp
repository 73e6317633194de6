// Hinges, slots and line springs: the SCHANIERE records of every version, the connection codes
// of the calculation input, the comparison of two lists, the sheets by script and the marks
// beside a line by their pixels.
#include <cmath>
#include <cstring>
#include <string>

#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/classes/kwlinespring.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/positions/kwhinge.h"
#include "vemowin/gfx.h"

namespace {

class Hinges : public LineTest {
  protected:
    Model_Line* line = nullptr;
    Model_Area* first = nullptr;
    Model_Area* second = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        Application(104);
        // The points' pick kind, for the selection tests, while the point list is still empty.
        if (Point_Pick_Kind() == 0) Init_Points();
        line = Line(Point(0, 0, 0), Point(4, 0, 0));
        line->running = 3;
        second = New_Area(Area_Position);
        first = New_Area(Area_Position);
        first->number = 1, first->ext_number = 10;
        second->number = 2, second->ext_number = 20;
        Append_Area_Boundary_Line(first, line, 0);
        Append_Area_Boundary_Line(second, line, 1);
    }
    static Line_Hinges* List(std::initializer_list<Line_Hinge> entries) {
        Line_Hinges* l = New_Line_Hinges();
        l->count = int(entries.size());
        l->entries = new Line_Hinge[entries.size()];
        int k = 0;
        for (const Line_Hinge& h : entries) {
            l->entries[k] = h;
            if (h.name) {
                l->entries[k].name = new char[std::strlen(h.name) + 1];
                std::strcpy(l->entries[k].name, h.name);
            }
            ++k;
        }
        return l;
    }
    Line_Hinges* Read(const std::string& text, int* number) {
        FILE* f = Open_Text(text);
        Line_Hinges* l = Check_Hinges_And_Slots(number, f);
        std::fclose(f);
        return l;
    }
};

Line_Hinge Entry(int kind, Model_Area* position, double cv = 0, double cml = 0, double cmm = 0,
                 const char* name = nullptr) {
    Line_Hinge h;
    h.kind = kind, h.position = position, h.CV = cv, h.CMl = cml, h.CMm = cmm;
    h.name = const_cast<char*>(name);
    return h;
}

// A Scharnier towards the first of two positions: version 3, the count 1, the entry with the
// first position's running number, kind 1, zero springs and an empty name.
TEST_F(Hinges, TheRecordOfOneScharnier) {
    line->hinges = List({Entry(Hinge_Scharnier, first)});
    EXPECT_EQ(Written([&](FILE* f) { return Write_Hinge_Records(line->hinges, line, 3, f); }),
              " 3 3 1\n     1 1 0.0 0.0 0.0 \xAE\xAF\n");
    Free_Line_Hinges(line->hinges);
    // An empty list, and one whose position vanished from the line.
    line->hinges = New_Line_Hinges();
    EXPECT_EQ(Written([&](FILE* f) { return Write_Hinge_Records(line->hinges, line, 3, f); }),
              " 2 3 0\n");
    Free_Line_Hinges(line->hinges);
    Model_Area* elsewhere = New_Area(Area_Position);
    elsewhere->number = 4;
    line->hinges = List({Entry(Hinge_Schlitz, elsewhere), Entry(3, second, 250000, 10000, -1, "Fuge A")});
    EXPECT_EQ(Written([&](FILE* f) { return Write_Hinge_Records(line->hinges, line, 3, f); }),
              " 3 3 1\n     2 3 250000.0 10000.0 -1.0 \xAE" "Fuge A\xAF\n");
}

TEST_F(Hinges, RecordsOfTheThreeVersions) {
    int number = 0;
    // Version 3 with its springs and name, resolved by running number and cleared.
    Line_Hinges* l = Read(" 3 3 2\n     1 1 0.0 0.0 0.0 \xAE\xAF\n     2 3 250000.0 10000.0 -1.0 "
                          "\xAE" "Fuge A\xAF\n",
                          &number);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(number, 3);
    ASSERT_EQ(l->count, 2);
    EXPECT_EQ(l->entries[0].position, first);
    EXPECT_EQ(l->entries[0].kind, 1);
    EXPECT_EQ(l->entries[0].name, nullptr);
    EXPECT_EQ(l->entries[1].position, second);
    EXPECT_EQ(l->entries[1].CV, 250000.0);
    EXPECT_EQ(l->entries[1].CMm, -1.0);
    EXPECT_STREQ(l->entries[1].name, "Fuge A");
    EXPECT_EQ(l->entries[1].position_number, 0);
    Free_Line_Hinges(l);
    // Version 2: no springs, no names.
    l = Read(" 2 3 1\n     2 2\n", &number);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->entries[0].position, second);
    EXPECT_EQ(l->entries[0].kind, 2);
    EXPECT_EQ(l->entries[0].CV, 0.0);
    Free_Line_Hinges(l);
    // Version 1: the old value 3 is a Schlitz, else a Scharnier, at the first position of the
    // line; the line in a second position asks the note once.
    for (const auto& [old, kind] : {std::pair{3, 2}, std::pair{1, 1}}) {
        l = Read(" 1 3 " + std::to_string(old) + " 0\n", &number);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->count, 1);
        EXPECT_EQ(l->entries[0].kind, kind);
        EXPECT_EQ(l->entries[0].position, First_Position_With_Line(line));
        Free_Line_Hinges(l);
    }
    const std::string log = Log();
    const size_t note = log.find("Schaniere und Schlitze");
    EXPECT_NE(note, std::string::npos);
    EXPECT_EQ(log.find("Schaniere und Schlitze", note + 1), std::string::npos);
    // No data and broken records.
    EXPECT_EQ(Read(" 1 3 0 0\n", &number), nullptr);
    EXPECT_EQ(Last_Hinge_Record_Broken(), 0);
    EXPECT_EQ(Read(" 2 3 0\n", &number), nullptr);
    EXPECT_EQ(Last_Hinge_Record_Broken(), 0);
    EXPECT_EQ(Read(" 3 3 2\n     1 1 0.0 0.0 0.0 \xAE\xAF\n     2\n", &number), nullptr);
    EXPECT_EQ(Last_Hinge_Record_Broken(), 1);
    EXPECT_EQ(Read(" 4 3 1\n", &number), nullptr);
    EXPECT_EQ(Last_Hinge_Record_Broken(), 1);
}

// Codes 1/2 hinge, 3/4 slot, 5/6 spring: the second of each pair against the boundary.
TEST_F(Hinges, ConnectionCodesOfTheCalculationInput) {
    const struct {
        int kind, orientation;
        const char* text;
    } cases[] = {
        {1, 0, "     2 0\n   1 1\n"},
        {1, 1, "     2 0\n   2 1\n"},
        {2, 0, "     2 0\n   3 1\n"},
        {2, 1, "     2 0\n   4 1\n"},
        {3, 0, "     5 7\n   5 1 0 0 0\n 0.0 0.0 250000.000000 10000.000000 0.000000 0.0 0.0\n"},
        {3, 1, "     5 7\n   6 1 0 0 0\n 0.0 0.0 250000.000000 10000.000000 0.000000 0.0 0.0\n"},
        {0, 1, ""},
    };
    for (const auto& c : cases) {
        Line_Hinges* l = List({Entry(c.kind, first, 250000, 10000, 0)});
        Set_Line_Hinge_Orientation(l, c.orientation, first);
        EXPECT_EQ(Written([&](FILE* f) { return Write_Slot_Records(l, f); }), c.text) << c.kind;
        EXPECT_EQ(Count_Line_Slot_Records(l), c.kind > 0 ? 1 : 0);
        Free_Line_Hinges(l);
    }
}

TEST_F(Hinges, TwoListsCompareByKindPositionSpringsAndName) {
    const struct {
        Line_Hinge other;
        int differ;
    } cases[] = {
        {Entry(3, first, 5, 6, 7, "A"), 0},  {Entry(2, first, 5, 6, 7, "A"), 1},
        {Entry(3, second, 5, 6, 7, "A"), 1}, {Entry(3, first, 5, 6.5, 7, "A"), 1},
        {Entry(3, first, 5, 6, 7, "B"), 1},  {Entry(3, first, 5, 6, 7, nullptr), 1},
    };
    for (const auto& c : cases) {
        Line_Hinges* a = List({Entry(3, first, 5, 6, 7, "A"), Entry(1, second)});
        Line_Hinges* b = List({Entry(1, second), c.other, Entry(0, nullptr)});
        EXPECT_EQ(Compare_Line_Connections(a, b), c.differ);
        EXPECT_EQ(Compare_Line_Connections(b, a), c.differ);
        Free_Line_Hinges(a);
        Free_Line_Hinges(b);
    }
    Line_Hinges* normal = List({Entry(0, first)});
    EXPECT_EQ(Compare_Line_Connections(normal, nullptr), 0);
    Free_Line_Hinges(normal);
}

// ---- Sheets ----

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

// The radio of a row (0 the first position by external number) and column (0 Feder, 1
// Scharnier, 2 Schlitz, 3 normal).
std::string Radio(int row, int column) {
    const int ax = NPIXEL_X / 2 - 486 / 2 + 10, ay = NPIXEL_Y / 2 - 257 / 2 + 36;
    return Click(ax + 24 + 20 * column - 15, ay + 112 + 20 * row - 5);
}

TEST_F(Hinges, TheSheetOffersOneSpringAndWarnsWhenNoPositionStaysNormal) {
    // A spring at the first position: the second row's Feder does not take the click.
    Script("sheet Scharniere, Schlitze und Linienfedermodule\n" + Radio(0, 0) + Radio(1, 0) +
           "click \"OK\"\n");
    int changed = 0;
    Line_Hinges* l = Edit_Hinges_And_Slots(line, nullptr, &changed);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(l->count, 1);
    EXPECT_EQ(l->entries[0].kind, Hinge_Linienfeder);
    EXPECT_EQ(l->entries[0].position, first);
    EXPECT_EQ(l->entries[0].CV, Hinge_Default_CV);
    EXPECT_EQ(l->entries[0].CMl, Hinge_Default_CMl);
    EXPECT_EQ(l->entries[0].CMm, Hinge_Default_CMm);
    Free_Line_Hinges(l);
    // Both rows Scharnier: the warning asks; yes goes back to the sheet (then cancel keeps the
    // old list), no takes the rows.
    for (bool correct : {true, false}) {
        plat::Message_Push_Answer(correct ? 1 : 0);
        Script("sheet Scharniere, Schlitze und Linienfedermodule\n" + Radio(0, 1) + Radio(1, 1) +
               "click \"OK\"\nsleep 100\nclick \"Abbrechen\"\n");
        Line_Hinges* old = nullptr;
        l = Edit_Hinges_And_Slots(line, old, &changed);
        EXPECT_NE(Log().find("Wollen Sie die Einstellungen korrigieren?"), std::string::npos);
        if (correct) {
            EXPECT_EQ(l, nullptr);
            EXPECT_EQ(changed, 0);
        } else {
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(changed, 1);
            EXPECT_EQ(l->count, 2);
            Free_Line_Hinges(l);
        }
    }
    // A line that bounds no position: the message, the list unchanged.
    Model_Line* lone = Line(Point(9, 9, 0), Point(10, 9, 0));
    Script("");
    EXPECT_EQ(Edit_Hinges_And_Slots(lone, nullptr, &changed), nullptr);
    EXPECT_EQ(changed, 0);
}

// The hinges of the selected lines: the first selected line's sheet under one undo step with
// its text, its Scharnier towards the first position copied to the other selected line that
// bounds it too; cancelled or with nothing selected, no step and nothing copied.
TEST_F(Hinges, TheSelectionsEntryCopiesTheReferencesHingesUnderOneUndoStep) {
    Undo_State() = Undo_Ring();
    Clear_Undo_Files();
    Model_Line* other = Line(line->end, Point(8, 0, 0));
    Append_Area_Boundary_Line(first, other, 0);
    Append_Area_Boundary_Line(second, other, 1);
    Model_Line* unselected = Line(other->end, Point(12, 0, 0));
    Append_Area_Boundary_Line(first, unselected, 0);
    const std::string sheet = "sheet Scharniere, Schlitze und Linienfedermodule\n";
    Script("");
    Edit_Selected_Lines_Hinges();
    EXPECT_EQ(Undo_State().stored, 0);
    Select_Object(Line_Pick_Kind(), line), Select_Object(Line_Pick_Kind(), other);
    Script(sheet + Radio(0, 1) + "click \"Abbrechen\"\n");
    Edit_Selected_Lines_Hinges();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(line->hinges, nullptr);
    EXPECT_EQ(other->hinges, nullptr);
    Script(sheet + Radio(0, 1) + "click \"OK\"\n");
    Edit_Selected_Lines_Hinges();
    ASSERT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_STREQ(Undo_State().texts[0], "Scharniereigenschaften ausgew\x84hlter Linien bearbeiten");
    for (Model_Line* l : {line, other}) {
        ASSERT_NE(l->hinges, nullptr);
        int scharniere = 0;
        for (int k = 0; k < l->hinges->count; ++k)
            if (l->hinges->entries[k].kind == Hinge_Scharnier) {
                ++scharniere;
                EXPECT_EQ(l->hinges->entries[k].position, first);
            }
        EXPECT_EQ(scharniere, 1);
    }
    EXPECT_NE(line->hinges, other->hinges); // each line owns its list
    EXPECT_EQ(unselected->hinges, nullptr);
    Deselect_All_Lines();
    Clear_Undo_Files();
}

// Plane mode: a Scharnier towards a position in the active plane puts 5 x 5 dots 4 pixels to
// its side of the line at the marks (2i + 1) L / (2 marks), marks = L / 6.
TEST_F(Hinges, DotsBesideTheLineInPlaneMode) {
    Set_View_Mode(2);
    first->in_active_plane = 1;
    line->hinges = List({Entry(Hinge_Scharnier, first)});
    line->spx = 100, line->spy = 200, line->epx = 160, line->epy = 200; // 60 pixels: 10 marks
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Line_Hinge_Symbols(line);
    Snapshot shot(dir + "/hinges.png");
    ASSERT_TRUE(shot.Ok());
    const uint32_t grey = 0x808080;
    int side_minus = 0, side_plus = 0;
    for (int i = 0; i < 10; ++i) {
        const int x = 100 + 3 + 6 * i;
        side_minus += shot.At(x + 2, 196) == grey; // the dot's ring, 4 pixels above the line
        side_plus += shot.At(x + 2, 204) == grey;
    }
    EXPECT_EQ(side_minus + side_plus, 10);
    EXPECT_TRUE(side_minus == 0 || side_plus == 0);
    EXPECT_EQ(shot.Count(grey, 90, 199, 170, 201), 0); // nothing on the line itself
    EXPECT_EQ(shot.Count(grey, 90, 190, 170, 210), 10 * 24);
    Set_View_Mode(0);
}

} // namespace

namespace {

// The spring-module sheet: a rigid value stays rigid through OK; the preset button sets the
// module's defaults (CV 250000 spring, CMl 10000 spring, CMm free); cancel changes nothing.
TEST_F(Hinges, TheSpringModuleSheetKeepsRigidAndSetsTheDefaults) {
    const int ax = NPIXEL_X / 2 - 440 / 2 + 10, ay = NPIXEL_Y / 2 - 310 / 2 + 36;
    const std::string title = "sheet Eigenschaft des Linienfedermoduls\n";
    double v[3] = {-1.0, 0.0, 5.0};
    char name[37] = "Fuge";
    Script(title + "click \"OK\"\n");
    EXPECT_EQ(Edit_Line_Spring_Module(v, name), 1);
    EXPECT_EQ(v[0], -1.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 5.0);
    EXPECT_STREQ(name, "Fuge");
    Script(title + Click(ax + 260 - 15, ay + 12 - 5) + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Line_Spring_Module(v, name), 0);
    EXPECT_EQ(v[0], -1.0);
    Script(title + Click(ax + 260 - 15, ay + 12 - 5) + "click \"OK\"\n");
    EXPECT_EQ(Edit_Line_Spring_Module(v, name), 1);
    EXPECT_EQ(v[0], Hinge_Default_CV);
    EXPECT_EQ(v[1], Hinge_Default_CMl);
    EXPECT_EQ(v[2], Hinge_Default_CMm);
}

// The module's name is written between the record marks 0xAE and 0xAF: a name holding one is
// refused (the sheet stays; headless it then ends cancelled), a plain one is taken.
TEST_F(Hinges, TheSpringModuleNameRefusesTheRecordMarks) {
    const int ax = NPIXEL_X / 2 - 440 / 2 + 10, ay = NPIXEL_Y / 2 - 310 / 2 + 36;
    const std::string title = "sheet Eigenschaft des Linienfedermoduls\n";
    for (const char* key : {"174", "175", "'x'"}) {
        double v[3] = {-1.0, 0.0, 5.0};
        char name[37] = "Fuge";
        Script(title + Click(ax + 200, ay + 38) + "sleep 200\nkey " + key + "\n" +
               Click(ax + 200, ay + 150) + "click \"OK\"\n");
        const bool plain = key[0] == '\'';
        EXPECT_EQ(Edit_Line_Spring_Module(v, name), plain ? 1 : 0) << key;
        if (plain) {
            EXPECT_NE(std::string(name).find('x'), std::string::npos);
        } else {
            EXPECT_STREQ(name, "Fuge");
            EXPECT_NE(Log().find("Die Bezeichnung darf die Zeichen"), std::string::npos);
        }
    }
}

TEST_F(Hinges, ThePrintTableRowsOfTheWrittenEntries) {
    std::snprintf(first->name, sizeof first->name, "%-32s", "Decke mit einem sehr langen Namen");
    line->number = 17;
    line->hinges = List({Entry(Hinge_Linienfeder, first, 250000, 10000, 0), Entry(2, second)});
    const std::string text = Written([](FILE* f) {
        Print_Hinges_Header(f);
        return 1;
    });
    EXPECT_NE(text.find("#SHOWTABLE\n 1 0 5\n Scharniere, Schlitze und Linienfedern\n"),
              std::string::npos);
    // "10: Decke mit ..." cut to 27 characters and "...", the row's values as stored.
    EXPECT_NE(text.find("   17\xCE" "r 10: Decke mit einem sehr la...   Linienfeder:      250000.0"
                        "       10000.0           0.0\n"),
              std::string::npos)
        << text;
    // A short name padded with blanks to 30 characters (its own padding is no part of it).
    EXPECT_NE(text.find("   17\xCE" "r 20: neue Position                Schlitz\n"),
              std::string::npos);
    EXPECT_NE(text.find("   Schlitz\n#END_OF_TEXT\n"), std::string::npos);
}

// The system print list's hinge tables are this table, written only under its print option
// "Tabelle: Scharniere und Schlitze".
TEST_F(Hinges, TheSystemListPrintsTheTableUnderItsOption) {
    line->number = 4;
    line->hinges = List({Entry(Hinge_Scharnier, first)});
    for (int option : {0, 1}) {
        Oli_Props().field[50] = option;
        const std::string text = Written([](FILE* f) {
            Print_Hinge_Tables(f);
            return 1;
        });
        EXPECT_EQ(text.find(" Scharniere, Schlitze und Linienfedern\n") != std::string::npos,
                  option == 1)
            << text;
        EXPECT_EQ(text.find("    4\xCE"
                            "r 10: neue Position                Scharnier\n") != std::string::npos,
                  option == 1)
            << text;
    }
}

} // namespace

namespace {

TEST_F(Hinges, LineSpringsInTurnAndTheirFrame) {
    Line_Hinges* l = List({Entry(1, first), Entry(3, first), Entry(2, second), Entry(3, second)});
    Line_Hinge* a = First_Line_Spring(l);
    ASSERT_EQ(a, &l->entries[1]);
    Line_Hinge* b = Next_Line_Spring(l, a);
    ASSERT_EQ(b, &l->entries[3]);
    EXPECT_EQ(Next_Line_Spring(l, b), nullptr);
    EXPECT_EQ(First_Line_Spring(nullptr), nullptr);
    // The position's plane x = 2 (its normal along X); a position that went gets (0, 0, 1).
    Model_Plane* wall = New_Plane();
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 2, wall->sign = 1;
    first->plane = wall;
    Plane_Axes axes;
    Calc_Plane_Axes(wall, &axes);
    double t[3], s[3], n[3];
    Line_Spring_Frame(line, a, 1, 3, t, s, n);
    EXPECT_DOUBLE_EQ(t[0], 1.0);
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(n[k], axes.M[k][2]);
    EXPECT_NEAR(std::fabs(n[0]), 1.0, 1e-12);
    EXPECT_NEAR(s[0], n[1] * t[2] - n[2] * t[1], 1e-12);
    EXPECT_NEAR(s[1], n[2] * t[0] - n[0] * t[2], 1e-12);
    EXPECT_NEAR(s[2], n[0] * t[1] - n[1] * t[0], 1e-12);
    Delete_Area(second);
    Line_Spring_Frame(line, b, 1, 3, t, s, n);
    EXPECT_EQ(n[2], 1.0);
    EXPECT_NEAR(s[1], 1.0, 1e-12); // (0, 0, 1) x (1, 0, 0)
    // a = b: no direction, and nothing of an earlier frame is left in s and n.
    for (int k = 0; k < 3; ++k)
        t[k] = s[k] = n[k] = 7;
    Line_Spring_Frame(line, b, 2, 2, t, s, n);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t[k], 0.0) << k;
        EXPECT_EQ(s[k], 0.0) << k;
        EXPECT_EQ(n[k], 0.0) << k;
    }
    Free_Line_Hinges(l);
}

} // namespace
