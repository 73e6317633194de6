// The line-load sheets by script: the plate's sheet (kinds "S" and "W" inactive, qz and ml, the
// constant switch), gamma through "Stabsonderlasten" kept with its sign in the plate and made
// positive in the folded plate, a plane load on a line in no plane stored as "G", the loaded
// position kept, cancel leaving the record and no new one; the copy of the values between lines.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlloadsheet.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/tests/script_events.h"

namespace {

class LineLoadSheet : public LoadTest {
  protected:
    // The corner of a sheet of the size opened the first time, in the screen's middle.
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
    static std::string Type(int x, int y, const std::string& v) { return Type_Into(x + 10, y + 9, v); }
    static std::string Ok(int w, int h) { return Click(X0(w) + w - 24, Y0(h) + h - 24); }
    static std::string Cancel(int w, int h) { return Click(X0(w) + 20, Y0(h) + h - 24); }
    // gamma typed into "Stabsonderlasten", confirmed.
    static std::string Gamma(const std::string& v) {
        return "sheet Stabsonderlasten\n" + Type(X0(584) + 80, Y0(324) + 50, v) + Ok(584, 324);
    }
};

} // namespace

TEST_F(LineLoadSheet, PlateSheetStoresQzAndKeepsTheSignOfGamma) {
    Application(104);
    Line_Load* l = New_Line_Load();
    l->line = Line(0, 0, 4, 0);
    const int x0 = X0(465), y0 = Y0(293);
    // "S" pressed does nothing in the plate; qz -7 at the start, constant; gamma -25.
    Script("sheet Linienlasten\n" + Click(x0 + 84, y0 + 62) + Type(x0 + 50, y0 + 126, "-7") +
           Type(x0 + 50, y0 + 152, "2") + Click(x0 + 40, y0 + 238) + Gamma("-25") +
           Ok(465, 293));
    ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
    EXPECT_EQ(l->kind, Line_Load_G);
    EXPECT_EQ(l->start[2], -7);
    EXPECT_EQ(l->end[2], -7); // constant: the start holds over the line
    EXPECT_EQ(l->start[3], 2);
    EXPECT_EQ(l->gamma, -25);
    EXPECT_EQ(l->present[2], 1);
    EXPECT_EQ(l->present[3], 1);
    EXPECT_EQ(l->present[4], 1);
    // Cancel leaves everything as it was.
    Script("sheet Linienlasten\n" + Type(x0 + 50, y0 + 126, "-9") + Cancel(465, 293));
    EXPECT_EQ(Edit_Line_Load_Sheet(l), 0);
    EXPECT_EQ(l->start[2], -7);
    // "konstant" off: the end field is edited for itself.
    Script("sheet Linienlasten\n" + Click(x0 + 60, y0 + 192) + Type(x0 + 180, y0 + 126, "-3") +
           Ok(465, 293));
    ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
    EXPECT_EQ(l->constant, 0);
    EXPECT_EQ(l->start[2], -7);
    EXPECT_EQ(l->end[2], -3);
}

TEST_F(LineLoadSheet, FoldedPlateMakesGammaPositiveAndAPlaneLoadOffPlanesGlobal) {
    Application(105);
    Line_Load* l = New_Line_Load();
    // A vertical line: in no plane.
    l->line = Create_Line_Between_Points(Create_Point(1, 1, 0), Create_Point(1, 1, 3));
    l->kind = Line_Load_Plane;
    l->start[0] = 4;
    Set_Line_Load_Flags(l);
    const int x0 = X0(530), y0 = Y0(423);
    Script("sheet Linienlasten\n" + Click(x0 + 390, y0 + 258) + Gamma("-25") + Ok(530, 423));
    ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
    EXPECT_EQ(l->gamma, 25);
    EXPECT_EQ(l->kind, Line_Load_G);
    EXPECT_EQ(l->plane, nullptr);
    EXPECT_EQ(l->start[0], 4);
    EXPECT_EQ(l->end[0], 4);
    EXPECT_EQ(l->position_mode, 0);
}

TEST_F(LineLoadSheet, TheLoadedPositionIsKept) {
    Application(105);
    Model_Area* a = Square();
    Number();
    Line_Load* l = New_Line_Load();
    l->line = First_Line();
    l->start[2] = -1;
    l->position_mode = 1;
    l->position = a;
    Set_Line_Load_Flags(l);
    // Without and with beam data: the position entry stands one further down on a beam line.
    for (bool beam : {false, true}) {
        if (beam) {
            l->line->beam = New_Beam_Material();
            l->line->beam->linked = 0; // a free beam: valid without a plane in the folded plate
            ASSERT_EQ(Has_Beam_Data(l->line), 1);
        }
        l->position_mode = 1;
        l->position = a;
        Script("sheet Linienlasten\n" + Ok(530, 423));
        ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
        EXPECT_EQ(l->position_mode, 1) << beam;
        EXPECT_EQ(l->position, a) << beam;
    }
    // "-Stabachse-" is kept on the beam line; without beam data the load becomes automatic.
    l->position_mode = -1;
    Script("sheet Linienlasten\n" + Ok(530, 423));
    ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
    EXPECT_EQ(l->position_mode, -1);
    EXPECT_EQ(l->position, nullptr);
    Free_Beam_Material(l->line->beam);
    l->line->beam = nullptr;
    l->position_mode = -1;
    Script("sheet Linienlasten\n" + Ok(530, 423));
    ASSERT_EQ(Edit_Line_Load_Sheet(l), 1);
    EXPECT_EQ(l->position_mode, 0);
}

TEST_F(LineLoadSheet, CancelOnANewLoadLeavesNoRecordConfirmKeepsOne) {
    Application(104);
    Model_Line* line = Line(0, 0, 4, 0);
    Script("sheet Linienlasten\n" + Type(X0(465) + 50, Y0(293) + 126, "-7") + Cancel(465, 293));
    const int stored = Undo_State().stored;
    EXPECT_EQ(Edit_Line_Load_Of_Line(line), 0);
    EXPECT_EQ(Count_Line_Loads(), 0);
    EXPECT_EQ(Undo_State().stored, stored); // no undo step
    Script("sheet Linienlasten\n" + Type(X0(465) + 50, Y0(293) + 126, "-7") + Ok(465, 293));
    EXPECT_EQ(Edit_Line_Load_Of_Line(line), 1);
    ASSERT_EQ(Count_Line_Loads(), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1); // one undo step
    EXPECT_EQ(First_Line_Load()->start[2], -7);
    // All ordinates 0 again: the empty record goes at the command's end.
    Script("sheet Linienlasten\n" + Type(X0(465) + 50, Y0(293) + 126, "0") + Ok(465, 293));
    EXPECT_EQ(Edit_Line_Load_Of_Line(line), 1);
    EXPECT_EQ(Count_Line_Loads(), 0);
}

TEST_F(LineLoadSheet, CopyPutsTheBeamAxisOnlyOnBeamLines) {
    Application(104);
    Line_Load* s = New_Line_Load();
    s->line = Line(0, 0, 4, 0);
    s->line->beam = New_Beam_Material();
    s->position_mode = -1;
    s->kind = Line_Load_S;
    s->constant = 0;
    s->start[2] = -2, s->end[2] = -6, s->gamma = 25, s->hn = 0.5;
    Set_Line_Load_Flags(s);
    Line_Load* beam = New_Line_Load();
    beam->line = Line(0, 1, 4, 1);
    beam->line->beam = New_Beam_Material();
    Line_Load* plain = New_Line_Load();
    plain->line = Line(0, 2, 4, 2);
    Model_Line* plain_line = plain->line;
    Copy_Line_Load_Values(s, beam);
    Copy_Line_Load_Values(s, plain);
    EXPECT_EQ(beam->position_mode, -1);
    EXPECT_EQ(plain->position_mode, 0); // no beam data: placed automatically
    for (Line_Load* t : {beam, plain}) {
        EXPECT_EQ(t->kind, Line_Load_S);
        EXPECT_EQ(t->constant, 0);
        EXPECT_EQ(t->start[2], -2);
        EXPECT_EQ(t->end[2], -6);
        EXPECT_EQ(t->gamma, 25);
        EXPECT_EQ(t->hn, 0.5);
        EXPECT_EQ(t->present[2], 1);
        EXPECT_EQ(t->present[4], 1);
    }
    EXPECT_EQ(plain->line, plain_line); // line and load case stay
}
