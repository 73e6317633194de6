// The line load on a chain of beams: the cutting into pictures of the single beams checked by
// hand (a constant section over two beams, a rising section cut at the beam end with the
// interpolated ordinate), sections beyond the chain's end, the sheet with a negative derived
// length in red, and the unify that offers the chain only in the frame class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beamload_fixture.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamchainload.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegroup.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class BeamChainLoad : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Reset_Beam_Load_Sheets();
        Reset_Beam_Chain_Load();
        Loadcase(3);
        Chooser().load_image_key = 103;
        // Two beams of 3 m meeting at one node.
        Model_Point* joint = Point(3, 0, 0);
        a = Line(Point(0, 0, 0), joint), b = Line(joint, Point(6, 0, 0));
        Renumber_Lines();
        chain = {{0, 3, a}, {3, 6, b}};
    }
    void TearDown() override {
        Chooser().load_image_key = 0;
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    void Lengths(double l1, double l2, double l3, double l4, double l5) {
        Beam_Chain_Load& s = Chain_Load_State();
        s.lengths[0] = l1, s.lengths[1] = l2, s.lengths[2] = l3, s.lengths[3] = l4, s.lengths[4] = l5;
    }
    // The only picture of the beam's record.
    Load_Picture* Only(Model_Line* beam) {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
        EXPECT_EQ(r->picture_count, 1);
        return r->pictures;
    }
    Model_Line *a = nullptr, *b = nullptr;
    std::vector<Line_Chain_Entry> chain;
};

TEST_F(BeamChainLoad, AConstantSectionOverTwoBeams) {
    Lengths(1, 0, 4, 0, 1);
    Chain_Load_State().q1 = Chain_Load_State().q2 = 5;
    Apply_Beam_Chain_Load(2, 6, chain.data());
    // Section 3 runs from 1 to 5 m: on beam 1 from a = 1 to its end, on beam 2 from its start
    // to 1 m before its end.
    struct {
        Model_Line* beam;
        double a, l, e;
    } want[2] = {{a, 1, 2, 0}, {b, 0, 2, 1}};
    for (const auto& w : want) {
        Load_Picture* p = Only(w.beam);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, 5);
        EXPECT_DOUBLE_EQ(p->qa, 5);
        EXPECT_DOUBLE_EQ(p->a, w.a);
        EXPECT_DOUBLE_EQ(p->l, w.l);
        EXPECT_DOUBLE_EQ(p->e, w.e);
        ASSERT_NE(p->segments, nullptr);
        EXPECT_DOUBLE_EQ(p->segments->start_distance, w.a);
        EXPECT_DOUBLE_EQ(p->segments->end_distance, w.e);
    }
}

TEST_F(BeamChainLoad, ARisingSectionIsCutWithTheInterpolatedOrdinate) {
    // 0 to 6 kN/m over 6 m: 3 kN/m at the joint of the two beams.
    Lengths(0, 6, 0, 0, 0);
    Chain_Load_State().q1 = 6, Chain_Load_State().type = 2;
    Apply_Beam_Chain_Load(2, 6, chain.data());
    Load_Picture* p = Only(a);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, 2);
    EXPECT_DOUBLE_EQ(p->qe, 3);
    EXPECT_EQ(p->direction, 2);
    p = Only(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, 4);
    EXPECT_DOUBLE_EQ(p->qa, 3);
    EXPECT_DOUBLE_EQ(p->qe, 6);
    ASSERT_NE(p->segments, nullptr);
    EXPECT_DOUBLE_EQ(p->segments->start_ordinate, 3);
    EXPECT_DOUBLE_EQ(p->segments->end_ordinate, 6);
}

TEST_F(BeamChainLoad, SectionsBeyondTheEndAndUnloadedOnesGiveNothing) {
    // 5 m unloaded, then 4 m falling from 8 to 0: only 1 m of it on beam 2, from 8 to 6.
    Lengths(5, 0, 0, 4, 0);
    Chain_Load_State().q2 = 8;
    Apply_Beam_Chain_Load(2, 6, chain.data());
    // Beam 1 had nothing and is purged.
    int records = 0;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        ++records;
        EXPECT_EQ(r->beam, b);
    }
    EXPECT_EQ(records, 1);
    Load_Picture* p = Only(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, 8);
    EXPECT_DOUBLE_EQ(p->a, 2);
    EXPECT_DOUBLE_EQ(p->qa, 8);
    EXPECT_DOUBLE_EQ(p->qe, 6);
    EXPECT_DOUBLE_EQ(p->e, 0);
}

// The sheet's length fields: red pixels in the box of l1 while the derived length is negative.
int area_x = 0, area_y = 0;
bool seen_red = false;
int chain_sheets = 0; // openings of the chain load's sheet before the test's own
// Run on every pass of the sheets' event waits; looks once the chain load's sheet is open.
void Probe_Lengths() {
    if (plat::Sheet_Activation_Count("neue Belastung auf Stabkette") == chain_sheets) return;
    const uint32_t red = plat::Gfx_Rgb(Nearest_RGB_Color(255, 0, 0));
    for (int y = area_y + 123; y < area_y + 143; ++y)
        for (int x = area_x + 47; x < area_x + 110; ++x) seen_red = seen_red || plat::Gfx_Pixel(x, y) == red;
}

TEST_F(BeamChainLoad, UnifyOffersTheChainAndANegativeLengthIsRed) {
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Select_Beam_Load_Group(a), Select_Beam_Load_Group(b);
    // Four lengths of 7 m on a 6 m chain: l3 becomes -1; OK still lays the load, and only the
    // part on the chain gives pictures (2 kN/m over 1 .. 2 m of beam 1).
    Lengths(1, 0, 0, 1, 5);
    Chain_Load_State().q1 = Chain_Load_State().q2 = 2;
    area_x = NPIXEL_X / 2 - 260 + 10, area_y = NPIXEL_Y / 2 - 140 + 36;
    seen_red = false;
    chain_sheets = plat::Sheet_Activation_Count("neue Belastung auf Stabkette");
    Define_Call_Allways_Function(Probe_Lengths);
    Activate_Call_Allways_Function(1);
    const int stored = Undo_State().stored;
    Script("sheet Nachfrage zur Stabauswahl\nclick \"OK\"\nsheet neue Belastung auf Stabkette\nclick \"OK\"\n");
    const int ok = Unify_Beam_Line_Loads();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    ASSERT_EQ(ok, 1);
    EXPECT_TRUE(seen_red);
    EXPECT_DOUBLE_EQ(Chain_Load_State().lengths[2], -1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    Load_Picture* p = Only(a);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, 7); // falling from 2 to 0 over section 4
    EXPECT_DOUBLE_EQ(p->a, 1);
    EXPECT_DOUBLE_EQ(p->l, 1);
    EXPECT_DOUBLE_EQ(p->e, 1);
    EXPECT_DOUBLE_EQ(p->qa, 2);
}

TEST_F(BeamChainLoad, TheShellClassOpensTheEditorAtOnce) {
    Application(121);
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Select_Beam_Load_Group(a), Select_Beam_Load_Group(b);
    // No chain question: the editor first; a constant load of 4 kN/m2 goes to both lines.
    const std::string editor = "sheet Positionslasten [Position 1 in Lastfall 3]\n";
    Script(editor + "click \"neues Lastbild erzeugen\"\nsheet Lastbildtypauswahl\nclick \"Lastbildtyp 1\"\n" +
           editor + "field \"qa\" 4\n" + editor + "click \"OK\"\n");
    ASSERT_EQ(Unify_Beam_Line_Loads(), 1);
    for (Model_Line* line : {a, b}) {
        Load_Picture* p = Only(line);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, 1);
        EXPECT_DOUBLE_EQ(p->qa, 4);
        ASSERT_NE(p->segments, nullptr);
    }
}

} // namespace
