// Areas made from selected lines: the chain from the first selected line, the refusals of an
// open or ambiguous selection and of an outline taken already (load areas by load case), the
// model left as it was after a refusal, the sheet "Basisangaben" by script, position groups and
// the material of the selected positions handed on by field groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/core.h"
#include "platform/tests/frame_capture.h"

namespace {

class AreaCreation : public AreaTest {
  protected:
    std::vector<Model_Line*> square;
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
        Deselect_All_Lines();
        square = Square(0, 0);
    }
    void TearDown() override {
        Deselect_All_Lines();
        Deselect_All_Areas();
        Free_All_Groups();
        Chooser().load_image_key = 0;
        Clear_Undo_Files();
        AreaTest::TearDown();
    }
    // The four edges of the unit square at (x, y), counter-clockwise.
    std::vector<Model_Line*> Square(double x, double y) {
        return {Line(x, y, x + 1, y), Line(x + 1, y, x + 1, y + 1), Line(x + 1, y + 1, x, y + 1),
                Line(x, y + 1, x, y)};
    }
    static void Select(const std::vector<Model_Line*>& lines) {
        for (Model_Line* l : lines)
            Select_Line(l);
    }
    static int Uses(const std::vector<Model_Line*>& lines) {
        int n = 0;
        for (const Model_Line* l : lines)
            n += l->use_count;
        return n;
    }
    std::string Last_Box() const {
        const std::string log = Log();
        return log.substr(log.rfind("Fehler bei der Fl") == std::string::npos ? log.size()
                                                                                : log.rfind("Fehler bei der Fl"));
    }
};

// The centred "Basisangaben": its view area and fields.
struct Base_Sheet {
    int x0 = NPIXEL_X / 2 - 151, y0 = NPIXEL_Y / 2 - 88;
    int ax() const { return x0 + 10; }
    int ay() const { return y0 + 30; }
    std::string Number(const std::string& value) const { return Type_Into(ax() + 175, ay() + 17, value); }
    std::string Name(const std::string& keys) const {
        std::string s = Click(ax() + 30, ay() + 69) + "sleep 200\n";
        for (int k = 0; k < 34; ++k)
            s += "key 8\n";
        return s + keys + "key 13\n";
    }
    std::string Ok() const { return Click(x0 + 303 - 25, y0 + 176 - 22); }
    std::string Cancel() const { return Click(x0 + 20, y0 + 176 - 22); }
};

} // namespace

TEST_F(AreaCreation, FourLinesOfASquareInAnyOrderGiveOneAreaFromTheFirstSelected) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}};
    for (const auto& order : orders) {
        std::vector<Model_Line*> picked;
        for (int k : order)
            picked.push_back(square[size_t(k)]);
        Select(picked);
        const int steps = Undo_State().stored;
        ASSERT_EQ(Create_Area_Object(Area_Position), 1);
        Model_Area* a = First_Area();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Count_Areas(), 1);
        EXPECT_EQ(a->boundary->line, picked.front());
        EXPECT_EQ(a->boundary->orientation, 0);
        EXPECT_EQ(Count_Area_Boundary_Lines(a), 4);
        EXPECT_TRUE(Chain_Closed(a));
        EXPECT_EQ(Count_Selected_Lines(), 0);
        EXPECT_EQ(Uses(square), 4);
        EXPECT_EQ(a->in_active_plane, 1);
        EXPECT_EQ(Undo_State().stored, steps + 1);
        EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10], "Fl\x84" "chenposition erzeugen");
        Delete_Area(a);
        EXPECT_EQ(Uses(square), 0);
    }
}

TEST_F(AreaCreation, ALineWalkedBackwardsIsEnteredAtItsEnd) {
    // The second edge drawn the other way: it is walked from its end.
    Model_Line* flipped = square[1];
    std::swap(flipped->start, flipped->end);
    Update_Line_End_Coords(flipped);
    Select({square[0], square[1], square[2], square[3]});
    ASSERT_EQ(Create_Area_Object(Area_Reinforcement), 1);
    const Area_Boundary_Node* e = First_Area()->boundary->next;
    EXPECT_EQ(e->line, flipped);
    EXPECT_EQ(e->orientation, 1);
    EXPECT_TRUE(Chain_Closed(First_Area()));
}

TEST_F(AreaCreation, RefusedSelectionsLeaveTheModelAsItWas) {
    const int steps = Undo_State().stored;
    // Three lines at one point: error 1, nothing deselected.
    Model_Line* a = Line(5, 5, 6, 5);
    Model_Line* b = Line(5, 5, 5, 6);
    Model_Line* c = Line(5, 5, 4, 5);
    Select({a, b, c});
    EXPECT_EQ(Create_Area_Object(Area_Position), 0);
    EXPECT_NE(Log().find("eindeutig geschlossenen Polygonzug darstellen!"), std::string::npos);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Count_Selected_Lines(), 3);
    Deselect_All_Lines();
    // Two separate squares: error 3 once the first one is used up; its lines stay deselected,
    // no line counts a use of the refused area.
    const std::vector<Model_Line*> other = Square(10, 0);
    Select(square);
    Select(other);
    EXPECT_EQ(Create_Area_Object(Area_Position), 0);
    EXPECT_NE(Log().find("eindeutigen Polygonzug darstellen!"), std::string::npos);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Count_Selected_Lines(), 4);
    for (const Model_Line* l : other)
        EXPECT_NE(l->selection, nullptr);
    for (const Model_Line* l : square) {
        EXPECT_EQ(l->selection, nullptr);
        EXPECT_EQ(l->use_count, 0);
        EXPECT_EQ(l->lock_count, 0);
        EXPECT_EQ(l->start->lock_count, 0);
    }
    Deselect_All_Lines();
    // Nothing selected: no chain at all.
    EXPECT_EQ(Create_Area_Object(Area_Opening), 0);
    EXPECT_NE(Log().find("Es konnte kein Polygonzug aufgebaut werden"), std::string::npos);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Undo_State().stored, steps);
}

TEST_F(AreaCreation, AnOutlineTakenAlreadyIsRefusedLoadAreasOnlyWithinTheirLoadCase) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    // The same four lines again, as an opening: reason 4, the first area keeps its uses.
    Select({square[2], square[3], square[0], square[1]});
    const int steps = Undo_State().stored;
    EXPECT_EQ(Create_Area_Object(Area_Opening), 0);
    EXPECT_NE(Log().find("Linien sind bereits als Fl"), std::string::npos);
    EXPECT_EQ(Count_Areas(), 1);
    EXPECT_EQ(Uses(square), 4);
    EXPECT_EQ(Undo_State().stored, steps);
    // A load area is compared with every area but a load area of another load case: on the
    // position's outline it is refused; on an outline of its own, load areas of two load cases
    // are allowed, two of one load case are not.
    Chooser().load_image_key = 7;
    Select(square);
    EXPECT_EQ(Create_Area_Object(Area_Load_Area), 0);
    const std::vector<Model_Line*> other = Square(5, 0);
    const int cases[] = {7, 9, 9};
    const int results[] = {1, 1, 0};
    for (int k = 0; k < 3; ++k) {
        Chooser().load_image_key = cases[k];
        Select(other);
        EXPECT_EQ(Create_Area_Object(Area_Load_Area), results[k]) << k;
    }
    EXPECT_EQ(Count_Areas_Of_Kind(Area_Load_Area), 2);
    EXPECT_EQ(Uses(other), 8);
    EXPECT_EQ(Uses(square), 4);
}

TEST_F(AreaCreation, BaseDataTakeTheWholeNumberAndTheNameOnConfirmationOnly) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    const Base_Sheet s;
    Script("sheet Basisangaben\n" + s.Number("12.7") + s.Name("key 'D'\nkey 'e'\nkey 'c'\n") + s.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 1);
    EXPECT_EQ(a->ext_number, 12);
    EXPECT_EQ(std::string(a->name), std::string("Dec") + std::string(29, ' '));
    // Cancelled: nothing stored.
    Script("sheet Basisangaben\n" + s.Number("44") + s.Cancel());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 0);
    EXPECT_EQ(a->ext_number, 12);
    // A name holding the record mark 0xAE is refused and the sheet stays; mended, it is taken.
    Script("sheet Basisangaben\n" + s.Name("key 'A'\nkey 174\nkey 'B'\n") + s.Ok() +
           s.Name("key 'A'\nkey 'B'\n") + s.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 1);
    EXPECT_NE(Log().find("Die Bezeichnung darf die Zeichen"), std::string::npos);
    EXPECT_EQ(std::string(a->name, 2), "AB");
    EXPECT_EQ(std::strchr(a->name, '\xAE'), nullptr);
    // Headless without a mended name nothing is taken.
    Script("sheet Basisangaben\n" + s.Name("key 175\n") + s.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 0);
    EXPECT_EQ(std::string(a->name, 2), "AB");
    // An opening has no number and name.
    EXPECT_EQ(Edit_Area_Base_Data(nullptr, 1), 0);
}

TEST_F(AreaCreation, BaseDataOpenCentredThenWhereTheUserLeftThem) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    const Base_Sheet s;
    // Dragged by its title and confirmed there.
    Base_Sheet moved = s;
    moved.x0 += 40, moved.y0 += 30;
    Script("sheet Basisangaben\ndrag \"Basisangaben\" 40 30\nsleep 100\n" + moved.Number("5") + moved.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 1);
    EXPECT_EQ(a->ext_number, 5);
    // It opens where it was left: a click at the centred place's OK misses it.
    Script("sheet Basisangaben\n" + s.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 0);
    Script("sheet Basisangaben\n" + moved.Number("6") + moved.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 1);
    EXPECT_EQ(a->ext_number, 6);
    // Back to the centre for the tests after this one.
    Script("sheet Basisangaben\ndrag \"Basisangaben\" -40 -30\nsleep 100\n" + s.Ok());
    EXPECT_EQ(Edit_Area_Base_Data(a, 1), 1);
}

TEST_F(AreaCreation, PositionGroupsNeedOnePlaneAndTwoPositions) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* first = First_Area();
    Select(Square(3, 0));
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* second = First_Area();
    Toggle_Area_Selection(first);
    Create_Position_Group();
    EXPECT_NE(Log().find("mindestens 2 Positionen"), std::string::npos);
    EXPECT_EQ(first->group, nullptr);
    Model_Plane* wall = New_Plane();
    second->plane = wall;
    Toggle_Area_Selection(second);
    Create_Position_Group();
    EXPECT_NE(Log().find("in der selben Ebene liegen!"), std::string::npos);
    EXPECT_EQ(second->group, nullptr);
    second->plane = first->plane;
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"OK\"\n");
    Create_Position_Group();
    ASSERT_NE(first->group, nullptr);
    EXPECT_EQ(first->group, second->group);
    EXPECT_EQ(first->group->kind, 1);
    EXPECT_EQ(first->group->count, 2);
}

TEST_F(AreaCreation, TheMaterialOfTheFirstSelectedPositionGoesToTheOthersByGroups) {
    std::vector<Model_Area*> positions;
    for (double x : {0.0, 3.0, 6.0}) {
        Select(x == 0 ? square : Square(x, 0));
        ASSERT_EQ(Create_Area_Object(Area_Position), 1);
        positions.push_back(First_Area());
    }
    for (Model_Area* p : positions)
        Toggle_Area_Selection(p);
    positions[0]->material->thickness = 31;
    positions[0]->material->bedding = 1;
    positions[1]->material->thickness = 18;
    positions[2]->material->bedding = 0;
    // Confirmed as a whole (headless the sheet ends with its cancel: nothing is copied).
    const int steps = Undo_State().stored;
    Edit_Selected_Areas_Material(Area_Position);
    EXPECT_EQ(Undo_State().stored, steps);
    EXPECT_EQ(positions[1]->material->thickness, 18);
    // Confirmed: every group copied.
    constexpr int W = 320, H = 335;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    Script("sheet Materialeigenschaften\n" + Click(x0 + W - 25, y0 + H - 24));
    Edit_Selected_Areas_Material(Area_Position);
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10],
                 "Materialeigenschaften ausgew\x84hlter Fl\x84" "chen bearbeiten");
    for (const Model_Area* p : positions) {
        EXPECT_EQ(p->material->thickness, 31);
        EXPECT_EQ(p->material->bedding, 1);
    }
}

// The sheet "Individuelle Fläche": its buttons by kind, load mode, group and layer; number and
// name through it (one undo step with its text, none when cancelled); the boundary lines
// selected by its button 6.
TEST_F(AreaCreation, TheIndividualAreaSheetOffersItsButtonsByKindAndLayer) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* position = First_Area();
    Model_Area opening;
    opening.kind = Area_Opening;
    Model_Area reinforcement;
    reinforcement.kind = Area_Reinforcement;
    const struct {
        const Model_Area* area;
        int load_case;
        std::vector<std::pair<int, int>> states;
    } cases[] = {
        {position, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {10, -1}, {5, -1}, {6, 1}, {7, 1}}},
        {&opening, 0, {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {6, 1}, {7, 1}}},
        {&reinforcement, 0, {{1, 1}, {3, 1}, {4, -1}}},
        {position, 4, {{2, 1}, {3, 0}, {4, 0}, {7, -1}}},
    };
    for (const auto& c : cases) {
        Chooser().load_image_key = c.load_case;
        for (const auto& [code, state] : c.states)
            EXPECT_EQ(Area_Sheet_Button_State(c.area, code), state) << c.area->kind << " " << code;
    }
    Chooser().load_image_key = 0;
    Line_Group group;
    position->group = &group;
    EXPECT_EQ(Area_Sheet_Button_State(position, 5), 1);
    position->group = nullptr;
    Set_View_Mode(2);
    EXPECT_EQ(Area_Sheet_Button_State(position, 10), 1);
    Set_View_Mode(0);
}

TEST_F(AreaCreation, TheIndividualAreaSheetLeadsToNumberAndName) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    const int W = 301, H = std::min(490, NPIXEL_Y - 20);
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const std::string button_1 = Click(x0 + 8 + 15, y0 + 40 + 15);
    const std::string ende = Click(x0 + W - 25, y0 + H - 22);
    const Base_Sheet s;
    const int steps = Undo_State().stored;
    Script("sheet Individuelle Fl\x84" "che\n" + button_1 + "sheet Basisangaben\n" + s.Number("8") +
           s.Ok() + "sheet Individuelle Fl\x84" "che\n" + ende);
    Edit_Individual_Area(a, nullptr);
    EXPECT_EQ(a->ext_number, 8);
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10],
                 "Nummer und Bezeichnung einer Fl\x84" "che bearbeiten");
}

// The bar of "Individuelle Fl\x84che" from iarebuts.bmp: each active button of the eight, 36 pixels
// apart from (8, 40), shows the cell of its place whole; in load mode the bar is iarebutl.bmp,
// whose second cell (the area load) differs from the mesh density's.
TEST_F(AreaCreation, TheIndividualAreaSheetShowsTheFacesOfItsBar) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    const int W = 301, H = std::min(490, NPIXEL_Y - 20);
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const int codes[8] = {1, 2, 3, 4, 10, 5, 6, 7};
    int run = 0;
    for (const char* name : {"iarebuts.bmp", "iarebutl.bmp"}) {
        const bool load = std::string(name) == "iarebutl.bmp";
        Chooser().load_image_key = load ? 4 : 0;
        const Picture_File bar = Read_Bmp(pictures + name);
        ASSERT_EQ(bar.w, 36 * 7 + 30) << name;
        const std::string png = dir + "/faces" + std::to_string(run++);
        Capture_Frames(png, [&] {
            Script("sheet Individuelle Fl\x84" "che\nsleep 100\n" + Click(x0 + W - 25, y0 + H - 22));
            Edit_Individual_Area(a, nullptr);
        });
        int checked = 0;
        for (int k = 0; k < 8; ++k) {
            if (Area_Sheet_Button_State(a, codes[k]) != 1) continue;
            ++checked;
            EXPECT_TRUE(Frames_Show_Cell(png, bar, 36, 30, 30, k, x0 + 8 + 36 * k, y0 + 40, 0xC0C0C0u))
                << name << " code " << codes[k];
        }
        EXPECT_GE(checked, 3) << name;
        const Picture_File other = Read_Bmp(pictures + (load ? "iarebuts.bmp" : "iarebutl.bmp"));
        EXPECT_FALSE(Frames_Show_Cell(png, other, 36, 30, 30, 1, x0 + 44, y0 + 40, 0xC0C0C0u)) << name;
    }
    Chooser().load_image_key = 0;
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

TEST_F(AreaCreation, CancelledNumberAndNameOfTheIndividualAreaLeaveNoUndoStep) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    a->ext_number = 8;
    const int W = 301, H = std::min(490, NPIXEL_Y - 20);
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const std::string button_1 = Click(x0 + 8 + 15, y0 + 40 + 15);
    const std::string ende = Click(x0 + W - 25, y0 + H - 22);
    const Base_Sheet s;
    const int steps = Undo_State().stored;
    Script("sheet Individuelle Fl\x84" "che\n" + button_1 + "sheet Basisangaben\n" + s.Number("9") +
           s.Cancel() + "sheet Individuelle Fl\x84" "che\n" + ende);
    Edit_Individual_Area(a, nullptr);
    EXPECT_EQ(a->ext_number, 8);
    EXPECT_EQ(Undo_State().stored, steps);
}

TEST_F(AreaCreation, TheIndividualAreaSheetSelectsTheBoundaryLines) {
    Select(square);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* a = First_Area();
    Toggle_Area_Selection(a);
    const int W = 301, H = std::min(490, NPIXEL_Y - 20);
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    // Button 6 closes the sheet with the boundary lines selected and the area not.
    Script("sheet Individuelle Fl\x84" "che\n" + Click(x0 + 8 + 36 * 6 + 15, y0 + 40 + 15));
    Edit_Individual_Area(a, nullptr);
    EXPECT_EQ(Count_Selected_Lines(), 4);
    EXPECT_EQ(a->selection, nullptr);
}

// A partial confirmation with only "Dicken" ticked hands the thicknesses alone to the other
// selected positions.
TEST_F(AreaCreation, OnlyTheChosenGroupsGoToTheOtherSelectedPositions) {
    std::vector<Model_Area*> positions;
    for (double x : {0.0, 3.0}) {
        Select(x == 0 ? square : Square(x, 0));
        ASSERT_EQ(Create_Area_Object(Area_Position), 1);
        positions.push_back(First_Area());
    }
    for (Model_Area* p : positions)
        if (!p->selection) Toggle_Area_Selection(p);
    // The first selected is the model.
    Model_Area* model = static_cast<Model_Area*>(First_Selected_Object(Area_Pick_Kind()));
    Model_Area* other = model == positions[0] ? positions[1] : positions[0];
    model->material->thickness = 31, model->material->bedding = 1;
    other->material->thickness = 18, other->material->bedding = 0;
    constexpr int W = 320, H = 335;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const int px = x0 + W - 65, py = y0 + H - 24;
    int sx0 = px - 165, sy0 = py - 213, sx1 = px + 64, sy1 = py + 12;
    Check_Prop_Sheet_Frames(&sx0, &sy0, &sx1, &sy1);
    auto tick = [&](int k) { return Click(sx0 + 14 + 6, sy0 + 80 + 22 * k + 6); };
    Script("sheet Materialeigenschaften\n" + Click(px, py) + "sheet Auswahl\n" + tick(0) + tick(2) +
           tick(3) + Click(sx1 - 25, sy1 - 22));
    Edit_Selected_Areas_Material(Area_Position);
    EXPECT_EQ(other->material->thickness, 31);
    EXPECT_EQ(other->material->bedding, 0);
    EXPECT_EQ(model->material->bedding, 1);
}

namespace {

// Two selected concrete positions: the first one's design options accepted with "Schubbemessung"
// of DIN 1045-1 alone (the selection the record holds) reach the second in that group only.
TEST_F(AreaCreation, AcceptedShearDesignOfTheFirstPositionGoesToTheOthersAlone) {
    std::vector<Model_Area*> positions;
    for (double x : {0.0, 3.0}) {
        Select(x == 0 ? square : Square(x, 0));
        ASSERT_EQ(Create_Area_Object(Area_Position), 1);
        positions.push_back(First_Area());
    }
    for (Model_Area* p : positions)
        if (!p->selection) Toggle_Area_Selection(p);
    Model_Area* model = static_cast<Model_Area*>(First_Selected_Object(Area_Pick_Kind()));
    Model_Area* other = model == positions[0] ? positions[1] : positions[0];
    ASSERT_TRUE(model->material && model->material->kind == 0);
    ASSERT_TRUE(model->design_options && other->design_options);
    Faltwerk_BemeOps* m = model->design_options;
    Faltwerk_BemeOps* o = other->design_options;
    m->Din01_Shear_Steel_Grade = 1, o->Din01_Shear_Steel_Grade = 2;
    m->Din01_Concrete_Grade = 5, o->Din01_Concrete_Grade = 6;
    m->Din01_Grade_From_Material = o->Din01_Grade_From_Material = 0;
    m->Axis_Distance_Neg_1 = 2.5, o->Axis_Distance_Neg_1 = 4.5;
    m->Transfer_Mask = 0x1 | 0x400 | 0x1000;
    const int steps = Undo_State().stored;
    Script("sheet Positionsbezogene Bemessungsoptionen\nclick \"Teilweise OK\"\nsheet Auswahl\n"
           "click \"OK\"\n");
    Edit_Design_Options_Of_Positions();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_EQ(m->Din01_Shear_Steel_Grade, 1);
    EXPECT_EQ(o->Din01_Shear_Steel_Grade, 1);
    EXPECT_EQ(m->Din01_Concrete_Grade, 5);
    EXPECT_EQ(o->Din01_Concrete_Grade, 6);
    EXPECT_EQ(o->Axis_Distance_Neg_1, 4.5);
    EXPECT_EQ(o->Transfer_Mask, 0);
    // Cancelled: the undo step is dropped and nothing is copied.
    m->Din01_Shear_Steel_Grade = 0;
    Script("sheet Positionsbezogene Bemessungsoptionen\nclick \"Abbrechen\"\n");
    Edit_Design_Options_Of_Positions();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_EQ(o->Din01_Shear_Steel_Grade, 1);
}

} // namespace

namespace {

// Two selected beam lines: the first one's member options accepted whole reach the second;
// a line without beam data is left alone.
TEST_F(AreaCreation, AcceptedMemberOptionsOfTheFirstBeamLineGoToTheOtherBeams) {
    Model_Line* first = Line(0, 5, 4, 5);
    Model_Line* second = Line(0, 7, 4, 7);
    Model_Line* bare = Line(0, 9, 4, 9);
    first->beam = New_Beam_Material();
    second->beam = New_Beam_Material();
    Deselect_All_Lines();
    for (Model_Line* l : {first, second, bare})
        Select_Line(l);
    ASSERT_EQ(Get_Nth_Selected_Line(0), first);
    first->member_options = Make_Stab_BemeOps();
    first->member_options->Axis_Distance_1 = 6.5;
    first->member_options->Transfer_Mask = 0x1 | 0x8;
    const int steps = Undo_State().stored;
    Script("sheet Stabbezogene Bemessungsoptionen\nclick \"OK\"\n");
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    ASSERT_NE(second->member_options, nullptr);
    EXPECT_DOUBLE_EQ(second->member_options->Axis_Distance_1, 6.5);
    EXPECT_EQ(first->member_options->Transfer_Mask, 0);
    EXPECT_EQ(bare->member_options, nullptr);
    // Cancelled: no undo step, nothing copied.
    first->member_options->Axis_Distance_1 = 3;
    Script("sheet Stabbezogene Bemessungsoptionen\nclick \"Abbrechen\"\n");
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_DOUBLE_EQ(second->member_options->Axis_Distance_1, 6.5);
    Deselect_All_Lines();
}

} // namespace
