// The member properties of frame beams: the sheet "Stabeigenschaften" by script (the bedding
// invariants, cancel, the hinge pictures, eccentricities and compression failure), the edit of
// the selected beams with its one undo step, the information block with its bold values and
// the accessors of the system drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwframemember.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "platform/tests/sheet_marks.h"

namespace {

const std::string Shown = "sheet Stabeigenschaften\n";

std::string Click(const char* text) { return std::string("click \"") + text + "\"\n"; }
std::string Field(const char* label, const std::string& value) {
    return std::string("field \"") + label + "\" " + value + "\n";
}

class FrameMember : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Reset_Frame_Member_Sheet();
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    Frame_Section Edited(Frame_Section s, const std::string& script, int* accepted) {
        Script(script);
        EXPECT_EQ(Edit_Frame_Beam_Properties(nullptr, &s, accepted), &s);
        return s;
    }
};

TEST_F(FrameMember, BeddingInvariantsOnOk) {
    Frame_Section s;
    s.bedding = 5000, s.tension_failure = 1, s.bearing_width = 0.4;
    int accepted = -1;
    // Bedding switched off: Cb 0 and no failing springs, whatever the fields hold.
    Frame_Section r = Edited(s, Shown + Click("Bettung") + Shown + Click("der Stab ist elastisch gebettet") +
                                    Shown + Click("OK"),
                             &accepted);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(r.bedding, 0);
    EXPECT_EQ(r.tension_failure, 0);
    EXPECT_EQ(r.bearing_width, 0.4);
    // Cb typed 0 on a bedded beam: the spring failure stays off even when ticked.
    s.tension_failure = 0;
    Reset_Frame_Member_Sheet();
    r = Edited(s, Shown + Click("Bettung") + Shown + Field("Cb", "0") + Click("Ausfall von Zugfedern") +
                      Shown + Click("OK"),
               &accepted);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(r.bedding, 0);
    EXPECT_EQ(r.tension_failure, 0);
    // A positive Cb keeps the ticked failure; bu as typed.
    Reset_Frame_Member_Sheet();
    r = Edited(s, Shown + Click("Bettung") + Shown + Field("Cb", "1250.5") + Click("Ausfall von Zugfedern") +
                      Shown + Field("breite bu", "0.75") + Click("OK"),
               &accepted);
    EXPECT_EQ(r.bedding, 1250.5);
    EXPECT_EQ(r.tension_failure, 1);
    EXPECT_EQ(r.bearing_width, 0.75);
}

TEST_F(FrameMember, HingesEccentricitiesAndCancel) {
    Frame_Section s;
    int accepted = -1;
    // The hinge pictures side by side from x 110 of the sheet, 24 pixels apart: the third is
    // the hinge at the end.
    const int l = NPIXEL_X / 2 - 140, t = NPIXEL_Y / 2 - 147;
    const std::string third = "press " + std::to_string(l + 110 + 48 + 12) + " " + std::to_string(t + 74) +
                              "\nrelease " + std::to_string(l + 110 + 48 + 12) + " " +
                              std::to_string(t + 74) + "\n";
    Frame_Section r = Edited(s, Shown + third + Shown + Click("Stabausfall bei Druck *)") + Shown +
                                    Field("Ausnutzungsgrad", "85.5") + Click("Ausmitten") + Shown +
                                    Field("am Stabanfang", "0.125") + Field("am Stabende", "0.3") + Click("OK"),
                             &accepted);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(r.hinges, 2);
    EXPECT_EQ(r.compression_failure, 1);
    EXPECT_EQ(r.utilisation, 85.5);
    EXPECT_EQ(r.ecc_start, 0.125);
    EXPECT_EQ(r.ecc_end, 0.3);
    // The sheet opens again on the tab chosen last; cancel leaves the record.
    s.hinges = 3;
    r = Edited(s, Shown + Field("am Stabanfang", "2") + Click("Abbrechen"), &accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(r.ecc_start, 0);
    EXPECT_EQ(r.hinges, 3);
}

// The pixels of the sheet while it is edited: the blue designed part and the black node of the
// picture "ausmitten.bmp" (drawn at (20, 124) of the sheet; the beam's middle row 50, the node
// at x 20), and the open circle of the end hinge in the fourth hinge picture.
bool seen_blue = false, seen_node = false;
int probe_l = 0, probe_t = 0;
uint32_t blue = 0;
int member_sheets = 0; // openings of the sheet before its tab "Ausmitten"
// Run on every pass of the sheet's event wait; looks once the tab "Ausmitten" is shown.
void Probe_Picture() {
    if (plat::Sheet_Activation_Count("Stabeigenschaften") < member_sheets + 2) return;
    seen_blue = seen_blue || plat::Gfx_Pixel(probe_l + 20 + 125, probe_t + 124 + 50) == blue;
    seen_node = seen_node || plat::Gfx_Pixel(probe_l + 20 + 20, probe_t + 124 + 50) == 0;
}

TEST_F(FrameMember, TheEccentricityPictureIsShown) {
    probe_l = NPIXEL_X / 2 - 140, probe_t = NPIXEL_Y / 2 - 147;
    seen_blue = seen_node = false;
    blue = plat::Gfx_Rgb(Nearest_RGB_Color(0, 64, 223));
    setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
    plat::Reset_Current_Object();
    member_sheets = plat::Sheet_Activation_Count("Stabeigenschaften");
    Define_Call_Allways_Function(Probe_Picture);
    Activate_Call_Allways_Function(1);
    Frame_Section s;
    int accepted = -1;
    Edited(s, Shown + Click("Ausmitten") + Shown + Click("Abbrechen"), &accepted);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    EXPECT_TRUE(seen_blue);
    EXPECT_TRUE(seen_node);
}

// The switches show their ticks only while on, by their pixels: "Stabausfall bei Druck" on
// "Gelenke", off then on; on "Bettung" the bedding off with "Ausfall von Zugfedern" inactive,
// then the bedding on and the failure ticked.
TEST_F(FrameMember, ItsSwitchesShowTheirTicksOnlyWhileOn) {
    Frame_Section s;
    int accepted = -1;
    Sheet_Marks marks;
    Edited(s, Shown + Click_Every_Mark(1) + Click("Bettung") + Shown + Click_Every_Mark(2) + Click("Gelenke") +
                  Shown + Click("Abbrechen"),
           &accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), (std::vector<std::string>{".", "X", ".-", "X.", "XX"}));
}

TEST_F(FrameMember, SelectedBeamsTakeTheMemberPartUnderOneUndoStep) {
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(4, 0, 0), Point(8, 0, 0));
    ASSERT_NE(a->section, nullptr);
    ASSERT_NE(b->section, nullptr);
    b->section->material_kind = 2, b->section->concrete_class = 5, b->section->hinges = 1;
    a->section->bedding = 300;
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Script(Shown + Click("Gelenke") + Shown + Click("Abbrechen"));
    Edit_Selected_Beams_Properties();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(b->section->hinges, 1);
    EXPECT_EQ(b->section->bedding, 0);
    Script(Shown + Click("Ausmitten") + Shown + Field("am Stabende", "0.5") + Click("OK"));
    Edit_Selected_Beams_Properties();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(a->section->ecc_end, 0.5);
    EXPECT_EQ(b->section->ecc_end, 0.5);
    EXPECT_EQ(b->section->bedding, 300);
    EXPECT_EQ(b->section->hinges, a->section->hinges);
    EXPECT_EQ(b->section->material_kind, 2); // the material stays
    EXPECT_EQ(b->section->concrete_class, 5);
}

// The texts of a view area with their boldness, one line each: "x y B|- text".
std::string Texts(int area) {
    std::string out;
    for (ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == 1)
            out += std::to_string(it->x1) + " " + std::to_string(it->y1) + (it->x2 == 1 ? " B " : " - ") +
                   it->text + "\n";
    return out;
}

TEST_F(FrameMember, InformationBlockBoldWhereAValueIsSet) {
    ASSERT_EQ(Define_Prop_Sheet(80, 40, 460, 560, 1, 0, "Stab", 1, 1), 1);
    const int n = Init_View_Area(100, 60, 440, 540, 0, 0);
    ASSERT_GE(n, 0);
    Frame_Section s;
    s.material_kind = 3;
    int y = 10;
    Show_Beam_Properties_Info(n, &y, &s);
    // 25 down to the heading, 21 to the rows of 14: hinges, two eccentricities, bedding,
    // failures; 25 and 21 to the material row, then 14 and 5.
    EXPECT_EQ(Texts(n).rfind("10 35 - S T A B E I G E N S C H A F T E N\n"
                        "10 56 - Gelenke:\n110 56 - keine\n"
                        "10 70 - Ausmitten:\n110 70 - 0.000m am Stabanfang\n110 84 - 0.000m am Stabende\n"
                        "10 98 - Bettung:\n110 98 - keine\n"
                        "10 112 - Ausf\x84lle:\n110 112 - keine\n"
                        "10 151 - M A T E R I A L   U N D   Q U E R S C H N I T T\n"
                        "10 172 - Material:\n110 172 - benutzerdefiniert\n"
                        // The section's values from 5 below: a profile, its picture 210 high.
                        "10 401 B Rechenkennwerte\n"),
              0u) << Texts(n);
    EXPECT_GE(y, 401 + 69) << Texts(n);
    Free_View_Area_Items(n);
    s.hinges = 3, s.ecc_end = 0.25, s.bedding = 1500, s.bearing_width = 0.5, s.tension_failure = 1;
    s.compression_failure = 1, s.utilisation = 90;
    y = 0;
    Show_Beam_Properties_Info(n, &y, &s);
    const std::string t = Texts(n);
    for (const char* line : {"110 46 B beidseitig\n", "110 60 - 0.000m am Stabanfang\n",
                             "110 74 B 0.250m am Stabende\n", "110 88 B Cb = 1500.0 kN/m\xFA\n",
                             "110 102 - bu = 0.5 m\n", "110 116 B Druckstabausfall mit\n",
                             "110 130 B Ausnutzungsgrad = 90.00%\n", "110 144 B Zugfederausfall der Bettung\n"})
        EXPECT_NE(t.find(line), std::string::npos) << line << t;
    Close_View_Area(n);
    Undefine_Prop_Sheet();
}

TEST_F(FrameMember, AccessorsOfTheSystemDrawing) {
    Frame_Section s;
    s.height_start = 30, s.height_end = 45, s.ecc_start = 0.1, s.ecc_end = 0.2, s.hinges = 2;
    double a = 0, e = 0;
    EXPECT_EQ(Get_Frame_Section_Heights(&s, &a, &e), 1);
    EXPECT_DOUBLE_EQ(a, 0.30);
    EXPECT_DOUBLE_EQ(e, 0.45);
    EXPECT_EQ(Get_Frame_Eccentricities(&s, &a, &e), 1);
    EXPECT_EQ(a, 0.1);
    EXPECT_EQ(e, 0.2);
    EXPECT_EQ(Get_Frame_Hinge_Code(&s), 2);
    EXPECT_EQ(Is_Frame_Beam_Bedded(&s), 0);
    s.bedding = 1;
    EXPECT_EQ(Is_Frame_Beam_Bedded(&s), 1);
    EXPECT_EQ(Get_Frame_Section_Heights(nullptr, &a, &e), 0);
    EXPECT_EQ(Get_Frame_Hinge_Code(nullptr), 0);
    EXPECT_EQ(Is_Frame_Beam_Bedded(nullptr), 0);
}

} // namespace
