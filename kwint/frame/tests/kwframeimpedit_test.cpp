// The editing of the imperfections by script (names in UTF-8): the sheet "Imperfektionen" with
// its two descriptions (ordinates worked out by hand from wA = wc + 5 phi0 l, wM = wc + w0,
// wE = wc - 5 phi0 l and back), the individual editing of a beam with its undo step, records
// left empty deleted, cancel without a record leaving none, a beam of length 0 without sheet;
// the unified editing of the selected beams: one shape over a straight chain turned into beam
// values (the parabola's ordinates at the beam ends and middles by hand), the single beams
// taking the first's values, and beams not in line opening the sheet without the question.
#include <gtest/gtest.h>

#include <string>

#include "beamload_fixture.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwframeimpedit.h"
#include "kwint/frame/kwframeimpsel.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "vemowin/ui.h"
#include "platform/tests/sheet_marks.h"

namespace {

constexpr int Layer = 11 + 16777216;

std::string Click(const std::string& text) { return "click \"" + text + "\"\n"; }
std::string Field(const std::string& label, const std::string& value) {
    return "field \"" + label + "\" " + value + "\n";
}
const std::string Sheet = "sheet Imperfektionen\n";
const std::string Question = "sheet Nachfrage zur Stabauswahl\n";
// The radio texts and the labels of the fields as the script writes them (0xA5 is Ñ).
const std::string By_Values = "Methode w w  \xC3\x91";
const std::string By_Ordinates = "Methode w  w  w";
const std::string Phi = "\xC3\x91";

class ImperfectionEdit : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Reset_Imperfection_Sheets();
        Imperfection(1, 1, "manuell");
        Chooser().load_image_key = Layer;
    }
    void TearDown() override {
        for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
            if (r->selection) Set_Imperfection_Selected(r, 0);
        Clear_Selection_List();
        Chooser().load_image_key = 0;
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    static Beam_Imperfection* Record(Model_Line* beam) {
        for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
            if (r->key == Layer && r->beam == beam) return r;
        return nullptr;
    }
    static Beam_Imperfection* Make(Model_Line* beam, double wc, double w0, double phi0) {
        Beam_Imperfection* r = Find_Or_Create_Imperfection(Layer, beam);
        r->wc = wc, r->w0 = w0, r->phi0 = phi0;
        return r;
    }
    static std::string Last_Undo_Text() {
        const Undo_Ring& u = Undo_State();
        return u.texts[(u.index + u.levels - 1) % u.levels];
    }
    // The selected lines with their records selected, as the command on the selection does.
    static void Select_Beams(std::initializer_list<Model_Line*> beams) {
        for (Model_Line* b : beams) {
            Select_Object(Line_Pick_Kind(), b);
            Select_Beam_Imperfection(b);
        }
    }
};

// wc 2, w0 3, phi0 0.1 on a 4 m beam: wA = 2 + 5 * 0.1 * 4 = 4, wM = 5, wE = 0. A changed
// ordinate comes back as wc = (wA + wE) / 2, w0 = wM - wc, phi0 = (wA - wE) * 0.1 / 4.
TEST_F(ImperfectionEdit, TheTwoDescriptions) {
    struct Case {
        const char* name;
        std::string script;
        int description;
        double wc, w0, phi0;
    } cases[] = {
        {"there and back", Click(By_Ordinates) + Sheet + Click(By_Values) + Sheet + Click("OK"), 1, 2, 3, 0.1},
        {"kept as ordinates", Click(By_Ordinates) + Sheet + Click("OK"), 2, 2, 3, 0.1},
        // wA 6 with the shown wM 5 and wE 0: wc 3, w0 2, phi0 0.15.
        {"wA changed", Click(By_Ordinates) + Sheet + Field("A", "6") + Click("OK"), 2, 3, 2, 0.15},
        // wE 2 with the shown wA 4 and wM 5: wc 3, w0 2, phi0 0.05.
        {"wE changed", Click(By_Ordinates) + Sheet + Field("E", "2") + Click("OK"), 2, 3, 2, 0.05},
        // wM 9 with wA 4 and wE 0 back in the first description: wc 2, w0 7, phi0 0.1.
        {"wM changed and back",
         Click(By_Ordinates) + Sheet + Field("M", "9") + Click(By_Values) + Sheet + Click("OK"), 1, 2, 7,
         0.1},
        {"values typed", Field("~", "1") + Field("0", "-2.5") + Field(Phi, "0.3") + Click("OK"),
         1, 1, -2.5, 0.3},
        {"the same choice again", Click(By_Values) + Click("OK"), 1, 2, 3, 0.1},
        {"cancelled", Click(By_Ordinates) + Sheet + Field("A", "6") + Click("Abbrechen"), 1, 2, 3, 0.1},
    };
    Model_Line* beam = Beam(0, 0, 4, 0);
    for (const Case& c : cases) {
        Beam_Imperfection* r = Make(beam, 2, 3, 0.1);
        r->description = 1;
        Script(Sheet + c.script);
        EXPECT_EQ(Edit_Imperfection_Values(r, 0, 0), c.script.find("Abbrechen") == std::string::npos ? 1 : 0)
            << c.name;
        EXPECT_EQ(r->description, c.description) << c.name;
        EXPECT_NEAR(r->wc, c.wc, 1e-12) << c.name;
        EXPECT_NEAR(r->w0, c.w0, 1e-12) << c.name;
        EXPECT_NEAR(r->phi0, c.phi0, 1e-12) << c.name;
    }
}

// Of the two descriptions the chosen one alone shows its dot, by the pixels: the values first,
// the ordinates once clicked, the values again.
TEST_F(ImperfectionEdit, TheChosenDescriptionAloneShowsItsDot) {
    Beam_Imperfection* r = Make(Beam(0, 0, 4, 0), 2, 3, 0.1);
    r->description = 1;
    Sheet_Marks marks;
    Script(Sheet + Click_Every_Mark(2) + "click \"Marke 1\"\nsleep 100\nwait \"Marken\"\n" + Click("Abbrechen"));
    EXPECT_EQ(Edit_Imperfection_Values(r, 0, 0), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), (std::vector<std::string>{"X.", "X.", ".X", "X."}));
}

// A record kept as ordinates opens in the second description: its wE field holds 0.
TEST_F(ImperfectionEdit, ARecordOpensInItsDescription) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Beam_Imperfection* r = Make(beam, 2, 3, 0.1);
    r->description = 2;
    // wA 4 and wM 5 as shown, wE typed 2: wc 3, w0 2, phi0 0.05.
    Script(Sheet + "wait \"l=4.000m\"\n" + Field("E", "2") + Click("OK"));
    ASSERT_EQ(Edit_Imperfection_Values(r, 0, 0), 1);
    EXPECT_NEAR(r->wc, 3, 1e-12);
    EXPECT_NEAR(r->w0, 2, 1e-12);
    EXPECT_NEAR(r->phi0, 0.05, 1e-12);
}

TEST_F(ImperfectionEdit, ABeamOfLengthZeroOpensNoSheet) {
    Model_Point* p = Point(1, 0, 1);
    Model_Line* beam = Line(p, Point(1, 0, 1));
    Renumber_Lines();
    Beam_Imperfection* r = Make(beam, 1, 0, 0);
    const int shown = plat::Sheet_Activation_Count("Imperfektionen");
    Script(Sheet + Click("OK"));
    EXPECT_EQ(Edit_Imperfection_Values(r, 0, 0), 0);
    EXPECT_EQ(Edit_Imperfection_Values(r, 2, 0), 0) << "a chain of length 0";
    EXPECT_EQ(plat::Sheet_Activation_Count("Imperfektionen"), shown);
    EXPECT_EQ(r->wc, 1);
}

TEST_F(ImperfectionEdit, IndividualEditingWithItsUndoStep) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    const int stored = Undo_State().stored;
    // Cancelled on a beam without a record: none is left, the step dropped.
    Script(Sheet + Field("~", "5") + Click("Abbrechen"));
    EXPECT_EQ(Edit_Imperfections(beam), 0);
    EXPECT_EQ(Count_Imperfections(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
    // Confirmed: the record made, one step taken.
    Script(Sheet + Field("0", "4") + Click("OK"));
    ASSERT_EQ(Edit_Imperfections(beam), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Last_Undo_Text(), "Imperfektionseigenschaften bearbeiten");
    Beam_Imperfection* r = Record(beam);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->w0, 4);
    EXPECT_EQ(r->key, Layer);
    // All values set to 0: the record is deleted on OK.
    Script(Sheet + Field("0", "0") + Click("OK"));
    ASSERT_EQ(Edit_Imperfections(beam), 1);
    EXPECT_EQ(Record(beam), nullptr);
    EXPECT_EQ(Count_Imperfections(), 0);
    // Cancelled on a beam with a record: the record stays as it was.
    r = Make(beam, 1, 2, 0.5);
    Script(Sheet + Field("~", "0") + Click("Abbrechen"));
    EXPECT_EQ(Edit_Imperfections(beam), 0);
    ASSERT_EQ(Record(beam), r);
    EXPECT_EQ(r->wc, 1);
    // Outside an imperfection layer nothing opens.
    Chooser().load_image_key = 101;
    EXPECT_EQ(Edit_Imperfections(beam), 0);
}

// Two collinear beams of 3 m and 5 m, w0 8 over the chain of 8 m: w(s) = 0.5 s (8 - s), so
// w(0) = 0, w(1.5) = 4.875, w(3) = 7.5, w(5.5) = 6.875, w(8) = 0; the first beam gets
// wc = 3.75, w0 = 1.125, phi0 = -7.5 * 0.1 / 3 = -0.25, the second wc = 3.75, w0 = 3.125,
// phi0 = 7.5 * 0.1 / 5 = 0.15.
TEST_F(ImperfectionEdit, OneShapeOverAStraightChain) {
    Model_Point* joint = Point(3, 0, 0);
    Model_Line* a = Line(Point(0, 0, 0), joint);
    Model_Line* b = Line(joint, Point(8, 0, 0));
    Renumber_Lines();
    Make(a, 1, 1, 1);
    Select_Beams({b, a});
    const int stored = Undo_State().stored;
    Script(Question + Click("OK") + Sheet + "wait \"Stabkette:\"\nwait \"l=8.000m\"\n" + Field("0", "8") +
           Click("OK"));
    ASSERT_EQ(Unify_Imperfections(), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Last_Undo_Text(), "Imperfektionseigenschaften ausgew\x84hlter St\x84" "be vereinheitlichen");
    const Beam_Imperfection* ra = Record(a);
    const Beam_Imperfection* rb = Record(b);
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(rb, nullptr);
    EXPECT_NEAR(ra->wc, 3.75, 1e-12);
    EXPECT_NEAR(ra->w0, 1.125, 1e-12);
    EXPECT_NEAR(ra->phi0, -0.25, 1e-12);
    EXPECT_NEAR(rb->wc, 3.75, 1e-12);
    EXPECT_NEAR(rb->w0, 3.125, 1e-12);
    EXPECT_NEAR(rb->phi0, 0.15, 1e-12);
    EXPECT_EQ(ra->description, 1);
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    EXPECT_EQ(ra->selection, nullptr);
}

// Answered "jeden Einzelstab", the first selected record's values go to every selected beam.
TEST_F(ImperfectionEdit, EverySingleBeamOfAChain) {
    Model_Point* joint = Point(3, 0, 0);
    Model_Line* a = Line(Point(0, 0, 0), joint);
    Model_Line* b = Line(joint, Point(8, 0, 0));
    Renumber_Lines();
    Select_Beams({a, b});
    Script(Question + Click("jeden Einzelstab") + Question + Click("OK") + Sheet + Field("~", "2") +
           Field(Phi, "0.2") + Click("OK"));
    ASSERT_EQ(Unify_Imperfections(), 1);
    for (Model_Line* beam : {a, b}) {
        const Beam_Imperfection* r = Record(beam);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->wc, 2);
        EXPECT_EQ(r->w0, 0);
        EXPECT_EQ(r->phi0, 0.2);
    }
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
}

// The chain's direction tolerance of 0.001: a second beam rising 0.004 m over 5 m (0.0008) is in
// line and brings the question, one rising 0.01 m (0.002) is not and opens the sheet at once.
TEST_F(ImperfectionEdit, BeamsNotInLineOpenTheSheetWithoutTheQuestion) {
    struct Case {
        double rise;
        bool question;
    } cases[] = {{0.004, true}, {0.01, false}};
    for (const Case& c : cases) {
        Model_Point* joint = Point(3, 0, 0);
        Model_Line* a = Line(Point(0, 0, 0), joint);
        Model_Line* b = Line(joint, Point(8, 0, c.rise));
        Renumber_Lines();
        Select_Beams({a, b});
        const int asked = plat::Sheet_Activation_Count("Nachfrage zur Stabauswahl");
        Script((c.question ? Question + Click("jeden Einzelstab") + Question + Click("OK") : std::string()) + Sheet +
               Field("~", "3") + Click("OK"));
        ASSERT_EQ(Unify_Imperfections(), 1) << c.rise;
        EXPECT_EQ(plat::Sheet_Activation_Count("Nachfrage zur Stabauswahl") > asked, c.question) << c.rise;
        for (Model_Line* beam : {a, b}) {
            ASSERT_NE(Record(beam), nullptr) << c.rise;
            EXPECT_EQ(Record(beam)->wc, 3) << c.rise;
        }
        Clear_Imperfections();
        Clear_Selection_List();
        Delete_All_Lines();
        Delete_All_Points();
    }
}

// Cancelled: the undo step dropped, the records made for the selection (left empty) removed,
// a record with values kept as it was.
TEST_F(ImperfectionEdit, CancelledUnifyLeavesTheModel) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(0, 2, 5, 3);
    Make(b, 1, 2, 0.1);
    Select_Beams({a, b});
    const int stored = Undo_State().stored;
    Script(Sheet + Field("~", "7") + Click("Abbrechen"));
    EXPECT_EQ(Unify_Imperfections(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Record(a), nullptr);
    ASSERT_NE(Record(b), nullptr);
    EXPECT_EQ(Record(b)->wc, 1);
    EXPECT_EQ(Count_Imperfections(), 1);
    // Nothing selected: nothing to do.
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
        if (r->selection) Set_Imperfection_Selected(r, 0);
    EXPECT_EQ(Unify_Imperfections(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
}

// The command on the selection: the selected lines' records selected and edited as one.
TEST_F(ImperfectionEdit, TheCommandOnTheSelectedLines) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(0, 2, 5, 3);
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Script(Sheet + Field("0", "6") + Click("OK"));
    Edit_Selected_Beam_Imperfections();
    for (Model_Line* beam : {a, b}) {
        ASSERT_NE(Record(beam), nullptr);
        EXPECT_EQ(Record(beam)->w0, 6);
    }
}

} // namespace
