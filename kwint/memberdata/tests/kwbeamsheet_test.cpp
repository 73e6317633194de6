// The sheet "Materialeigenschaften des Stabes" by script in the three plate classes: a line
// becomes, stays or stops being a beam, the calculation values and their factors, the ring,
// the torsion hinges of a torsion-soft beam, the selective confirmation and the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/memberdata/kwbeamsheet.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "platform/tests/sheet_marks.h"
#include "vemowin/gfx.h"

namespace {

constexpr int W = 629, H = 452;
const char* const Shown_Title = "Materialeigenschaften des Stabes (hier: nur Stahlbeton)";
const std::string Shown = std::string("sheet ") + Shown_Title + "\n";

// Pixels of one colour counted in a screen rectangle while a sheet is edited; the most seen.
// The count runs on every pass of the sheets' event waits once the sheet of the title has been
// shown the given number of times (Count_On).
int probe_rect[4];
uint32_t probe_rgb = 0;
int probe_max = -1;
const char* probe_title = "";
int probe_from = 0;
void Count_Probe() {
    if (plat::Sheet_Activation_Count(probe_title) < probe_from) return;
    int n = 0;
    for (int y = probe_rect[1]; y <= probe_rect[3]; ++y)
        for (int x = probe_rect[0]; x <= probe_rect[2]; ++x)
            n += plat::Gfx_Pixel(x, y) == probe_rgb;
    if (n > probe_max) probe_max = n;
}

class BeamSheet : public AreaTest {
  protected:
    Model_Line* line = nullptr;
    int l = 0, t = 0;
    void SetUp() override {
        AreaTest::SetUp();
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/kwint", 1);
        plat::Reset_Current_Object();
        Reset_Beam_Sheet_Run();
        line = Line(0, 0, 5, 0);
        l = NPIXEL_X / 2 - W / 2, t = NPIXEL_Y / 2 - H / 2;
        Use(104);
    }
    void TearDown() override {
        Count_Off();
        if (line) Free_Beam_Material(line->beam), line->beam = nullptr;
        unsetenv("VEMO_PROGRAMPATH");
        AreaTest::TearDown();
    }
    void Use(int application) {
        Application(application);
        Reset_Beam_Sheet_Run();
    }
    std::string Ok() const { return Click(l + 585, t + 434); }
    std::string Cancel() const { return Click(l + 39, t + 434); }
    std::string Selective() const { return Click(l + 555, t + 434); }
    std::string Type(int x, int y, const std::string& v) const {
        return Type_Into(l + x + 10, t + y + 9, v) + Shown;
    }
    // The count on from the next `times`-th opening of the sheet of the title on.
    static void Count_On(const char* title, int times) {
        probe_title = title, probe_from = plat::Sheet_Activation_Count(title) + times;
        Define_Call_Allways_Function(Count_Probe);
        Activate_Call_Allways_Function(1);
    }
    static void Count_Off() {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
    }
    static std::string Tab(const char* name) {
        return std::string("click \"") + name + "\"\n" + Shown;
    }
    static std::string Press(const char* name) {
        return std::string("click \"") + name + "\"\n" + Shown;
    }
    Beam_Material* Edit(Beam_Material* r, int* result, int* mask) {
        return Edit_Beam_Material(line, r, result, mask);
    }
};

} // namespace

TEST_F(BeamSheet, CancelOrConfirmWithoutActivatingLeavesNoBeam) {
    for (int application : {105, 103, 104}) {
        SCOPED_TRACE(application);
        Use(application);
        int result = -1, mask = 255;
        Script(Shown + Cancel());
        EXPECT_EQ(Edit(nullptr, &result, &mask), nullptr);
        EXPECT_EQ(result, 0);
        Script(Shown + Ok());
        EXPECT_EQ(Edit(nullptr, &result, &mask), nullptr);
        EXPECT_EQ(result, 1);
        // Switched on: a record with the defaults of the class.
        Script(Shown + Press("Stabeigenschaften aktivieren") + Ok());
        Beam_Material* r = Edit(nullptr, &result, &mask);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(mask, 255);
        EXPECT_EQ(r->stiffness, application == 103 ? 0 : 2);
        // On an existing beam switched off: the record goes.
        Script(Shown + Press("Stabeigenschaften aktivieren") + Ok());
        EXPECT_EQ(Edit(r, &result, &mask), nullptr);
        EXPECT_EQ(result, 1);
    }
}

TEST_F(BeamSheet, RegistersOfTheClasses) {
    // The tabs "Gelenke" (x 234..303) and "lokale Ausrichtung" (304..438): the wall has
    // neither, the plate only the hinges, the folded plate both.
    struct Case {
        int application, hinges, orientation;
    } cases[] = {{103, 1, 1}, {104, 4, 1}, {105, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Use(c.application);
        Beam_Material* r = New_Beam_Material();
        int result = -1, mask = 255;
        Script(Shown + Click(l + 268, t + 57) + "sleep 100\n" + Ok());
        EXPECT_EQ(Edit(r, &result, &mask), r);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Last_Beam_Sheet_View().register_shown, c.hinges);
        Reset_Beam_Sheet_Run();
        Script(Shown + Click(l + 370, t + 57) + "sleep 100\n" + Ok());
        EXPECT_EQ(Edit(r, &result, &mask), r);
        EXPECT_EQ(Last_Beam_Sheet_View().register_shown, c.orientation);
        Free_Beam_Material(r);
    }
}

// The plate class: of the six hinges only the four about m and of torsion can be ticked.
TEST_F(BeamSheet, PlateHingesAndTheDesignButton) {
    Beam_Material* r = New_Beam_Material();
    int result = -1, mask = 255;
    Script(Shown + Tab("Gelenke") + Press("Gelenk m Anfang") + Click(l + 129, t + 281) + "sleep 100\n" +
           Click(l + 291, t + 282) + "sleep 100\n" + Press("Torsionsgelenk Ende") + Click(l + 585, t + 59));
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(result, 2);
    const int want[6] = {1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(r->hinges[k], want[k]) << k;
    Free_Beam_Material(r);
}

// Every check box and choice of the plate class's beam shows its mark only while it is on, by
// its pixels, in both states, each looked at once the sheet has taken the click before: a beam
// without hinges shows none of its six hinge boxes ticked (the two about n stay off, inactive),
// each of the four others shows its tick once clicked; on the page "Geometrie" the kind, the
// neutral axis and the two options, each clicked in turn, from the last to the first.
TEST_F(BeamSheet, ItsBoxesAndChoicesShowTheirMarksOnlyWhileOn) {
    Beam_Material* r = New_Beam_Material();
    r->linked = 1, r->sub_kind = 0; // Unterzug
    for (int& h : r->hinges) h = 0;
    r->stiffness = 2; // the centroid's axis, "Plattensteifigkeit abziehen"
    int result = -1, mask = 255;
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    std::string script = Shown + Tab("Gelenke") + Click_Every_Mark(6) + Tab("Geometrie") + look;
    for (int k = 8; k >= 1; --k) script += "click \"Marke " + std::to_string(k) + "\"\n" + look;
    Sheet_Marks marks;
    Script(script + Cancel());
    EXPECT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(result, 0);
    const auto& seen = marks.Seen();
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(Marks_Not_Matching(seen), std::vector<std::string>{});
    // Each look's states ('X' on, '.' off; 'o' and '-' inactive).
    const std::vector<std::string> want = {
        // The hinges: m at the start and end, n (inactive), torsion at the start and end.
        "..--..", "X.--..", "XX--..", "XX--..", "XX--..", "XX--X.", "XX--XX",
        // Unterzug, Überzug, Rechteck, Kreis(ring); "torsionsweich"; the centroid's and the
        // plate's axis; "Plattensteifigkeit abziehen". A Rechteck or Kreis(ring) takes the
        // axes and the option.
        "X....X.X", "X....X..", "X.....X.", "X....X..", "X...XX..", "...XXo--", "..X.Xo--",
        ".X..XX..", "X...XX.."};
    EXPECT_EQ(Mark_States(seen), want);
    Free_Beam_Material(r);
}

// A calculation value of 875 cm2 against 1750 cm2 of the 50 x 35 rectangle: 50 %; a factor of
// 80 % gives 0.8 * 50 * 35^3 / 12 = 142 916.7 cm4 for In.
TEST_F(BeamSheet, CalculationValueSetsItsFactor) {
    Use(105);
    Beam_Material* r = New_Beam_Material();
    r->linked = 0, r->sub_kind = 0;
    int result = -1, mask = 255;
    Script(Shown + Tab("Geometrie") + Type(330, 276, "875") + Type(250, 351, "80") + Ok());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(Last_Beam_Sheet_View().geometric[0][0], 1750, 1e-9);
    EXPECT_NEAR(r->factors1[0], 50, 1e-9);
    EXPECT_NEAR(r->A1, 875, 1e-9);
    EXPECT_NEAR(r->factors1[3], 80, 1e-9);
    EXPECT_NEAR(r->In1, 0.8 * 50 * 35 * 35 * 35 / 12, 1e-6);
    // Not haunched: the end is the start.
    EXPECT_NEAR(r->factors2[0], 50, 1e-9);
    EXPECT_NEAR(r->A2, 875, 1e-9);
    Free_Beam_Material(r);
    // The same in the wall class, where A is the first row of the table.
    Use(103);
    r = New_Beam_Material();
    r->linked = 0, r->sub_kind = 0;
    Script(Shown + Tab("Geometrie") + Type(330, 346, "875") + Ok());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_NEAR(r->factors1[0], 50, 1e-9);
    EXPECT_NEAR(r->A1, 875, 1e-9);
    Free_Beam_Material(r);
}

// A ring whose inner diameter is not below the outer one has no section; D 50, Di 30 has
// A = pi / 4 (2500 - 900) = 1256.6 cm2.
TEST_F(BeamSheet, RingWithoutWallShowsZeros) {
    for (int application : {105, 104}) {
        SCOPED_TRACE(application);
        Use(application);
        Beam_Material* r = New_Beam_Material();
        r->linked = 0, r->sub_kind = 1, r->h1 = r->h2 = 50, r->b1 = r->b2 = 30;
        int result = -1, mask = 255;
        Script(Shown + Tab("Geometrie") + Ok());
        ASSERT_EQ(Edit(r, &result, &mask), r);
        EXPECT_NEAR(Last_Beam_Sheet_View().geometric[0][0], 3.141592653589 / 4 * 1600, 1e-6);
        // Di typed as 60: every section value 0.
        const std::string di = application == 105 ? Type(180, 210, "60") : Type(420, 270, "60");
        Script(Shown + Tab("Geometrie") + di + Ok());
        ASSERT_EQ(Edit(r, &result, &mask), r);
        // In is not used in the plate classes.
        for (int k = 0; k < (application == 105 ? 4 : 3); ++k) {
            EXPECT_EQ(Last_Beam_Sheet_View().geometric[0][k], 0) << k;
            EXPECT_EQ(Last_Beam_Sheet_View().values[0][k], 0) << k;
        }
        EXPECT_EQ(r->b1, 60);
        EXPECT_EQ(r->A1, 0);
        Free_Beam_Material(r);
    }
}

TEST_F(BeamSheet, TorsionSoftBeamLosesItsTorsionHinges) {
    Beam_Material* r = New_Beam_Material();
    r->linked = 0, r->sub_kind = 0;
    r->hinges[0] = 1, r->hinges[4] = 1;
    const int before = plat::Message_Count();
    int result = -1, mask = 255;
    Script(Shown + Tab("Geometrie") + Press("torsionsweich") + Tab("Gelenke") +
           Press("Torsionsgelenk Ende") + Ok());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    EXPECT_NE(Log().find("Torsionsgelenke zugeordnet werden."), std::string::npos);
    EXPECT_EQ(r->hinges[4], 0);
    EXPECT_EQ(r->hinges[5], 0);
    EXPECT_EQ(r->hinges[0], 1);
    EXPECT_EQ(r->stiffness & 4, 4);
    EXPECT_EQ(r->It1, 0); // torsion-soft
    Free_Beam_Material(r);
}

// "Gelenkangaben" alone: the hinge is stored, the kind and material changed in the sheet are not.
TEST_F(BeamSheet, SelectiveHingesOnly) {
    Beam_Material* r = New_Beam_Material();
    const Beam_Material before = *r;
    int result = -1, mask = 255;
    probe_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(176, 255, 216));
    probe_rect[0] = 0, probe_rect[1] = 0, probe_rect[2] = NPIXEL_X - 1, probe_rect[3] = NPIXEL_Y - 1;
    probe_max = -1;
    Count_On("Auswahl", 1);
    Script(Shown + Tab("Geometrie") + Press("Rechteck") + Tab("Gelenke") +
           Press("Gelenk m Ende") + Selective() + "sheet Auswahl\n" +
           "click \"Materialangaben\"\nclick \"Geometrie + Vouten\"\n"
           "click \"lokale Ausrichtung\"\nclick \"OK\"\n");
    ASSERT_EQ(Edit(r, &result, &mask), r);
    Count_Off();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(mask, 4);
    EXPECT_EQ(r->hinges[1], 1);
    EXPECT_EQ(r->linked, before.linked);
    EXPECT_EQ(r->sub_kind, before.sub_kind);
    EXPECT_EQ(r->A1, before.A1);
    // The band of the selective sheet: 214 x 45 pixels less its three lines of text.
    EXPECT_GT(probe_max, 214 * 45 - 1500);
    EXPECT_LE(probe_max, 214 * 45);
    Free_Beam_Material(r);
}

// The kind's picture at 277..603 x 102..301: the rectangle's section 150..220 x 40..160 of the
// picture, inside its black outline, is 69 x 119 concrete pixels; the T-beam's flange
// 90..260 x 40..54 and web 150..200 x 54..160 are 169 x 13 + 49 x 105.
TEST_F(BeamSheet, KindPictureOfThePlateClass) {
    probe_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(168, 168, 160));
    probe_rect[0] = l + 277, probe_rect[1] = t + 102, probe_rect[2] = l + 603, probe_rect[3] = t + 301;
    struct Case {
        int linked, sub_kind, pixels;
    } cases[] = {{0, 0, 69 * 119}, {1, 0, 169 * 13 + 49 * 105}};
    for (const Case& c : cases) {
        Beam_Material* r = New_Beam_Material();
        r->linked = c.linked, r->sub_kind = c.sub_kind;
        probe_max = -1;
        // From the sheet's second opening on: its tab "Geometrie".
        Count_On(Shown_Title, 2);
        int result = -1, mask = 255;
        Script(Shown + Tab("Geometrie") + Cancel());
        EXPECT_EQ(Edit(r, &result, &mask), r);
        Count_Off();
        EXPECT_EQ(probe_max, c.pixels) << c.linked;
        Free_Beam_Material(r);
    }
}

// The box under "rÃ¤umliche Ausdehnung" of the register "Gelenke" shows the line's symbol: red
// pixels in the box once the register is shown, none without the line drawn there.
TEST_F(BeamSheet, TheHingeRegisterShowsTheLineInItsBox) {
    // The view coordinates of the last drawing: a horizontal line.
    line->x1 = 0, line->y1 = 0, line->x2 = 5, line->y2 = 0;
    probe_rgb = plat::Gfx_Rgb(RED_CI);
    probe_rect[0] = l + 421, probe_rect[1] = t + 151, probe_rect[2] = l + 519, probe_rect[3] = t + 249;
    probe_max = -1;
    // From the sheet's second opening on: its tab "Gelenke".
    Count_On(Shown_Title, 2);
    Beam_Material* r = New_Beam_Material();
    int result = -1, mask = 255;
    Script(Shown + Tab("Gelenke") + "sleep 100\n" + Cancel());
    EXPECT_EQ(Edit(r, &result, &mask), r);
    Count_Off();
    // 0.8 x 40 pixels either side of the box's middle, three pixels thick.
    EXPECT_GT(probe_max, 150);
    Free_Beam_Material(r);
}

// A linked folded-plate beam whose plane does not hold the line is unlinked when the sheet
// opens, in the record itself: also a cancelled sheet leaves it unlinked.
TEST_F(BeamSheet, ALostPlaneUnlinksTheBeamWhenTheSheetOpens) {
    Use(105);
    Model_Plane* wall = New_Plane();
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 7, wall->sign = 1, wall->snap = 0.005;
    Beam_Material* r = New_Beam_Material();
    r->linked = 1, r->plane = wall;
    int result = -1, mask = 255;
    Script(Shown + Cancel());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(r->linked, 0);
    EXPECT_EQ(r->plane, nullptr);
    r->linked = 1, r->plane = wall;
    Script(Shown + Ok());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(r->linked, 0);
    EXPECT_EQ(r->plane, nullptr);
    // Linked into the deck that holds the line.
    Script(Shown + Tab("Geometrie") + Press("Nachweis als Plattenbalken") + Ok());
    ASSERT_EQ(Edit(r, &result, &mask), r);
    EXPECT_EQ(r->linked, 1);
    EXPECT_EQ(r->plane, deck);
    EXPECT_EQ(r->rotation, 0);
    Free_Beam_Material(r);
}

// The selection's command: the first selected line is edited, the geometry group alone reaches
// the other selected lines (the bare one becomes a beam with design options), one undo step;
// switched off, every selected line loses its beam and its options.
TEST_F(BeamSheet, TheSelectionTakesTheFirstLinesGroups) {
    Undo_State() = Undo_Ring();
    Clear_Undo_Files();
    Model_Line* second = Line(0, 2, 5, 2);
    Model_Line* bare = Line(0, 4, 5, 4);
    line->beam = New_Beam_Material();
    second->beam = New_Beam_Material();
    second->beam->E = 31000, second->beam->material = 10;
    Deselect_All_Lines();
    for (Model_Line* l : {line, second, bare})
        Select_Line(l);
    const int steps = Undo_State().stored;
    Script(Shown + Tab("Geometrie") + Press("Rechteck") + Selective() + "sheet Auswahl\n" +
           "click \"Materialangaben\"\nclick \"Gelenkangaben\"\nclick \"lokale Ausrichtung\"\n"
           "click \"OK\"\n");
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    for (Model_Line* l : {line, second, bare}) {
        ASSERT_NE(l->beam, nullptr);
        EXPECT_EQ(Beam_Kind(l->beam), 3);
        EXPECT_NE(l->member_options, nullptr);
    }
    EXPECT_EQ(second->beam->E, 31000);
    EXPECT_EQ(second->beam->material, 10);
    // Cancelled: no step, nothing changed.
    Script(Shown + Tab("Geometrie") + Press("Unterzug") + Cancel());
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, steps + 1);
    EXPECT_EQ(Beam_Kind(second->beam), 3);
    // Switched off on the first line: no beam data anywhere.
    Script(Shown + Tab("Material") + Press("Stabeigenschaften aktivieren") + Ok());
    Edit_Material_Of_Selection_Beams();
    for (Model_Line* l : {line, second, bare}) {
        EXPECT_EQ(l->beam, nullptr);
        EXPECT_EQ(l->member_options, nullptr);
    }
    Deselect_All_Lines();
    Clear_Undo_Files();
}

// The design options of a selection whose first line is no beam: the question, "no" leaves the
// lines as they are, "yes" opens the beam sheet of the selection (cancelled: no undo step).
TEST_F(BeamSheet, DesignOptionsOfANonBeamReferenceAskForTheBeamPropertiesFirst) {
    Undo_State() = Undo_Ring();
    Clear_Undo_Files();
    Model_Line* beam = Line(0, 2, 5, 2);
    beam->beam = New_Beam_Material();
    Deselect_All_Lines();
    Select_Line(line);
    Select_Line(beam);
    const char* const title = "Materialeigenschaften des Stabes (hier: nur Stahlbeton)";
    const int boxes = plat::Message_Count();
    const int sheets = plat::Sheet_Activation_Count(title);
    plat::Message_Push_Answer(0);
    Script("");
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    const std::string log = Log(); // the log in UTF-8
    for (const char* text : {"Die Referenzlinie ist aktuell nicht als Stab definiert!",
                             "St\xC3\xA4" "ben festlegen k\xC3\xB6nnen, m\xC3\xBCssen sie zun\xC3\xA4" "chst",
                             "jetzt bearbeiten?"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(beam->member_options, nullptr);
    EXPECT_EQ(line->member_options, nullptr);
    EXPECT_EQ(plat::Sheet_Activation_Count(title), sheets);
    plat::Message_Push_Answer(1);
    Script(Shown + Cancel());
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(plat::Message_Count(), boxes + 2);
    EXPECT_EQ(plat::Sheet_Activation_Count(title), sheets + 1);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(line->beam, nullptr);
    // Nothing selected: neither question nor sheet.
    Deselect_All_Lines();
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(plat::Message_Count(), boxes + 2);
    Free_Beam_Material(beam->beam), beam->beam = nullptr;
    Clear_Undo_Files();
}

// The beam sheet's design button: the beam data go to every selected line, then the design
// options of the selection follow under their own undo step and reach the other line.
TEST_F(BeamSheet, TheDesignButtonGoesOnToTheDesignOptionsOfTheSelection) {
    Undo_State() = Undo_Ring();
    Clear_Undo_Files();
    Model_Line* second = Line(0, 2, 5, 2);
    line->beam = New_Beam_Material();
    line->member_options = Make_Stab_BemeOps();
    ASSERT_NE(line->member_options, nullptr);
    Stab_BemeOps* defaults = Make_Stab_BemeOps();
    ASSERT_NE(defaults->Axis_Distance_1, 6.5);
    Free_Stab_BemeOps(defaults);
    line->member_options->Axis_Distance_1 = 6.5;
    line->member_options->Transfer_Mask = 0x1 | 0x8;
    Deselect_All_Lines();
    Select_Line(line);
    Select_Line(second);
    const char* const design = "Stabbezogene Bemessungsoptionen";
    const int shown = plat::Sheet_Activation_Count(design);
    Script(Shown + Tab("Geometrie") + Press("Rechteck") + Click(l + 557 + 29, t + 49 + 9) +
           "sheet " + design + "\nclick \"OK\"\n");
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(plat::Sheet_Activation_Count(design), shown + 1);
    ASSERT_EQ(Undo_State().stored, 2);
    const int last = (Undo_State().index + Undo_State().levels - 1) % Undo_State().levels;
    EXPECT_STREQ(Undo_State().texts[last], "Bemessungsoptionen ausgew\x84hlter Linien bearbeiten");
    ASSERT_NE(second->beam, nullptr);
    EXPECT_EQ(Beam_Kind(second->beam), 3);
    ASSERT_NE(second->member_options, nullptr);
    EXPECT_DOUBLE_EQ(second->member_options->Axis_Distance_1, 6.5);
    Deselect_All_Lines();
    Free_Beam_Material(second->beam), second->beam = nullptr;
    Clear_Undo_Files();
}
