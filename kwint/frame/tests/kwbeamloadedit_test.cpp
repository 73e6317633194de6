// The beam-load sheets by script (names in UTF-8): self weight and temperature (inactive values kept, the shell
// class without the sources), the load-picture editor (kind choice and its break, removal of
// the last picture, a derived position beyond the beam drawn red and set to 0, pieces rebuilt
// on OK, the pictures restored on cancel), the unify over selected beams with its undo step,
// the self weight of the selected lines as one (button 65, also clicked in kwint on the example
// frame) and the chain question.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "beamload_fixture.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesel.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "platform/tests/sheet_marks.h"

namespace {

std::string Click(const char* text) { return std::string("click \"") + text + "\"\n"; }
std::string Field(const char* label, const std::string& value) {
    return std::string("field \"") + label + "\" " + value + "\n";
}
std::string Sheet(const std::string& title) { return "sheet " + title + "\n"; }
// A field of the editor's page: typed, and Enter moves on to the next field of the page.
std::string Page_Field(const char* label, const std::string& value) {
    return Field(label, value) + "sleep 50\n";
}
const std::string Special = Sheet("Eigengewicht und Temperatur");
// The label of the density (byte 0xC0 of code page 850) as the script writes it, in UTF-8.
const char* const Gamma = "\xE2\x94\x94";
const std::string Kinds = Sheet("Lastbildtypauswahl");

class BeamLoadEdit : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Reset_Beam_Load_Sheets();
        Loadcase(3);
        Chooser().load_image_key = 103;
    }
    void TearDown() override {
        Chooser().load_image_key = 0;
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    static std::string Editor(int beam) {
        return Sheet("Stablasten [Stab " + std::to_string(beam) + " in Lastfall 3]");
    }
    static int Pictures(const Frame_Beam_Loads* r) {
        int n = 0;
        for (const Load_Picture* p = r->pictures; p; p = p->next) ++n;
        EXPECT_EQ(n, r->picture_count);
        return n;
    }
    // The first piece of a picture: its distances from the start and the end with their ordinates.
    static void Expect_Piece(const Load_Picture* p, double start_distance, double start_ordinate,
                             double end_distance, double end_ordinate) {
        ASSERT_NE(p->segments, nullptr);
        EXPECT_DOUBLE_EQ(p->segments->start_distance, start_distance);
        EXPECT_DOUBLE_EQ(p->segments->start_ordinate, start_ordinate);
        EXPECT_DOUBLE_EQ(p->segments->end_distance, end_distance);
        EXPECT_DOUBLE_EQ(p->segments->end_ordinate, end_ordinate);
    }
};

TEST_F(BeamLoadEdit, SelfWeightOffKeepsDensityAndTemperatureIsTaken) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    r->self_weight = 1, r->density = 25;
    Script(Special + Field(Gamma, "18.5") + Click("Eigengewicht") + Special + Click("Temperaturbelastung") +
           Special + Field("to", "12") + Field("tu", "-7.5") + Click("h =                        m") + Special +
           Click("OK"));
    ASSERT_EQ(Edit_Self_Weight_And_Temperature(r), 1);
    EXPECT_EQ(r->self_weight, 0);
    EXPECT_EQ(r->density, 18.5); // typed while active, kept after the box went off
    EXPECT_EQ(r->temperature, 1);
    EXPECT_EQ(r->to, 12);
    EXPECT_EQ(r->tu, -7.5);
    EXPECT_EQ(r->height_source, 2);
    EXPECT_EQ(r->expansion_source, 1);
    // Cancel leaves everything.
    Script(Special + Click("Temperaturbelastung") + Special + Click("Abbrechen"));
    EXPECT_EQ(Edit_Self_Weight_And_Temperature(r), 0);
    EXPECT_EQ(r->temperature, 1);
    EXPECT_EQ(r->height_source, 2);
}

// The switches and choices of "Eigengewicht und Temperatur" show their marks only while on, by
// their pixels, each clicked in turn: the self weight and the temperature (both off; the four
// choices inactive, their first ones on), then with the temperature on the given height and the
// given expansion, and each first choice again.
TEST_F(BeamLoadEdit, TheSwitchesAndChoicesShowTheirMarksOnlyWhileOn) {
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, Beam(0, 0, 4, 0));
    r->self_weight = 0, r->temperature = 0, r->height_source = 1, r->expansion_source = 1;
    Sheet_Marks marks;
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    std::string script = Special + look;
    for (int k : {1, 2, 4, 6, 3, 5}) script += "click \"Marke " + std::to_string(k) + "\"\n" + Special + look;
    Script(script + Click("Abbrechen"));
    EXPECT_EQ(Edit_Self_Weight_And_Temperature(r), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), (std::vector<std::string>{"..o-o-", "X.o-o-", "XXX.X.", "XX.XX.",
                                                                   "XX.X.X", "XXX..X", "XXX.X."}));
}

// The height source's first radio button (at (40, 184) of the sheet) against the blank ground
// below it at (40, 300), while the sheet is edited.
int sheet_l = 0, sheet_t = 0;
bool radio_seen = false;
void Probe_Radio() {
    radio_seen = radio_seen || plat::Gfx_Pixel(sheet_l + 41, sheet_t + 185) != plat::Gfx_Pixel(sheet_l + 41, sheet_t + 300);
}

TEST_F(BeamLoadEdit, TheShellClassShowsOnlyTheTemperatures) {
    sheet_l = NPIXEL_X / 2 - 197, sheet_t = NPIXEL_Y / 2 - 163;
    for (int application : {220, 121}) {
        Application(application);
        Free_All_Frame_Beam_Loads();
        Model_Line* b = Beam(0, 0, 0, 3);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
        r->temperature = 1, r->height_source = 2, r->height = 0.4;
        Reset_Beam_Load_Sheets();
        radio_seen = false;
        Set_CallSometimesFunc_to_PS(Probe_Radio);
        Script(Special + Field("to", "5") + "sleep 100\n" + Click("OK"));
        const int ok = Edit_Self_Weight_And_Temperature(r);
        Set_CallSometimesFunc_to_PS(nullptr);
        ASSERT_EQ(ok, 1) << application;
        EXPECT_EQ(r->to, 5);
        EXPECT_EQ(radio_seen, application == 220) << application;
        EXPECT_EQ(r->height_source, 2);
        EXPECT_EQ(r->height, 0.4);
    }
}

TEST_F(BeamLoadEdit, KindChoiceBreakAndRemovingTheLastPicture) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    // The break button adds nothing; a kind-1 picture added and removed again leaves none, and
    // the delete button then does nothing.
    Script(Editor(1) + Click("neues Lastbild erzeugen") + Kinds + Click("Abbruch") + Editor(1) +
           Click("neues Lastbild erzeugen") + Kinds + Click("Lastbildtyp 1") + Editor(1) +
           Click("aktuelles Lastbild l\xC3\xB6schen") + Editor(1) + Click("OK"));
    ASSERT_EQ(Edit_Load_Pictures(r), 1);
    EXPECT_EQ(Pictures(r), 0);
}

// The e field of a kind-5 picture (third position field of the page) during the edit.
bool seen_red = false, seen_plain = false;
int field_x = 0, field_y = 0;
uint32_t red = 0;
Load_Picture* watched = nullptr;
void Probe_Field() {
    bool any = false;
    for (int y = field_y + 2; y < field_y + 17; ++y)
        for (int x = field_x + 2; x < field_x + 60; ++x) any = any || plat::Gfx_Pixel(x, y) == red;
    if (watched && watched->range_flag) seen_red = seen_red || any;
    else if (watched) seen_plain = seen_plain || !any;
}

TEST_F(BeamLoadEdit, ADerivedPositionBeyondTheBeamIsZeroAndRed) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    watched = Add_Load_Picture(r, 5);
    const int l = NPIXEL_X / 2 - 250, t = NPIXEL_Y / 2 - 176;
    // The page's corner at (146, 38) of the sheet, e's field at (264, 226) of the page.
    field_x = l + 146 + 264 - 2, field_y = t + 38 + 226 - 14;
    red = plat::Gfx_Rgb(Nearest_RGB_Color(255, 0, 0));
    seen_red = seen_plain = false;
    Set_CallSometimesFunc_to_PS(Probe_Field);
    // a = 3 and l = 2 on a 4 m beam: e (derived) would be -1.
    // A press on the page's blank ground beside the beam length ends the open field, and the
    // sheet waits with the page drawn anew.
    const std::string blank = std::to_string(l + 146 + 300) + " " + std::to_string(t + 38 + 150) + "\n";
    const std::string pause = "press " + blank + "release " + blank + "sleep 200\n";
    Script(Editor(1) + Page_Field("qa", "2.5") + Page_Field("a", "1") + pause + Page_Field("l", "2") +
           Page_Field("a", "3") + pause + Click("OK"));
    const int ok = Edit_Load_Pictures(r);
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_EQ(ok, 1);
    EXPECT_TRUE(seen_plain);
    EXPECT_TRUE(seen_red);
    EXPECT_EQ(watched->e, 0);
    // OK rebuilt the piece: from 3 m to the end (l = 4 - 3 - 0).
    ASSERT_NE(watched->segments, nullptr);
    EXPECT_DOUBLE_EQ(watched->segments->start_distance, 3);
    EXPECT_DOUBLE_EQ(watched->segments->end_distance, 0);
    EXPECT_DOUBLE_EQ(watched->segments->start_ordinate, 2.5);
    EXPECT_EQ(watched->segments->next, nullptr);
    watched = nullptr;
}

// The page's picture of a kind-8 load (BeamLoadEdit8.bmp at the page's corner (150, 40) of the
// sheet): its blue top edge runs from (90, 76) to (250, 46) of the picture, so at x 150 it lies
// at row 65.
bool seen_edge = false;
void Probe_Edge() {
    const uint32_t blue = plat::Gfx_Rgb(Nearest_RGB_Color(0, 64, 223));
    const int x = NPIXEL_X / 2 - 250 + 150 + 150, y = NPIXEL_Y / 2 - 176 + 40 + 65;
    for (int dy = -1; dy <= 1; ++dy) seen_edge = seen_edge || plat::Gfx_Pixel(x, y + dy) == blue;
}

TEST_F(BeamLoadEdit, ThePageShowsThePictureOfItsKind) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Add_Load_Picture(r, 8);
    setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
    plat::Reset_Current_Object();
    seen_edge = false;
    // The probe runs on every pass of the sheet's event wait, the first before the click.
    Define_Call_Allways_Function(Probe_Edge);
    Activate_Call_Allways_Function(1);
    Script(Editor(1) + Click("Abbrechen"));
    EXPECT_EQ(Edit_Load_Pictures(r), 0);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    EXPECT_TRUE(seen_edge);
}

// The kind choice of each class by its pixels, the sheet's corner 10 pixels right of and below
// the mouse: under every button the face of its own kind (the face's white top left corner at
// the button's corner, its ink inside: blue for a kind, red for the break), and the ground
// between two faces plain, so that the other class's faces (41 against 52 pixels apart) are
// not shown.
struct Face_Probe {
    int l = 0, t = 0, pitch = 0, count = 0;
    bool face[12] = {}, ink[12] = {}, gap_plain = true;
} faces;
void Probe_Faces() {
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const uint32_t blue = plat::Gfx_Rgb(Nearest_RGB_Color(0, 64, 223));
    const uint32_t red = plat::Gfx_Rgb(Nearest_RGB_Color(210, 0, 0));
    for (int i = 0; i < faces.count; ++i) {
        const int x = faces.l + 6 + faces.pitch * (i % 4), y = faces.t + 26 + 27 * (i / 4);
        if (plat::Gfx_Pixel(x, y) != white || plat::Gfx_Pixel(x + 1, y + 1) == white) continue;
        faces.face[i] = true;
        const uint32_t want = i == faces.count - 1 ? red : blue;
        for (int dy = 1; dy < 21; ++dy)
            for (int dx = 1; dx < 35; ++dx) faces.ink[i] = faces.ink[i] || plat::Gfx_Pixel(x + dx, y + dy) == want;
        // Right of the face, before the next one.
        if (i % 4 < 3)
            for (int dx = 37; dx < faces.pitch; ++dx)
                faces.gap_plain = faces.gap_plain && plat::Gfx_Pixel(x + dx, y) != white;
    }
}

TEST_F(BeamLoadEdit, TheKindChoiceShowsTheFacesOfItsClass) {
    setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
    plat::Reset_Current_Object();
    struct Case {
        int application, pitch, count;
        const char* last_kind;
        int answer;
    };
    for (const Case& c : {Case{220, 41, 12, "Lastbildtyp 11", 11}, Case{121, 52, 4, "Lastbildtyp 13", 13}}) {
        Application(c.application);
        faces = Face_Probe();
        faces.pitch = c.pitch, faces.count = c.count;
        Script(Kinds + "sleep 200\n" + Click(c.last_kind));
        M_XPOS = 200, M_YPOS = 150;
        faces.l = 210, faces.t = 160;
        Set_CallSometimesFunc_to_PS(Probe_Faces);
        const int kind = Select_Load_Picture_Type();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(kind, c.answer) << c.application;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_TRUE(faces.face[i]) << c.application << " button " << i;
            EXPECT_TRUE(faces.ink[i]) << c.application << " button " << i;
        }
        EXPECT_TRUE(faces.gap_plain) << c.application;
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

// The editor's list by its pixels: per row the icon of its kind in its three colours (outline
// 0, 96, 192, beam black, fill 166, 202, 240) at (4, 1) of the row and the current row on its
// ground 238, 217, 176. Rows of a kind-1, kind-5 and kind-11 picture, the second current: the
// uniform load's outline runs over the whole icon (row 6 from x 1 to 22), the partial load's
// only from x 7 to 16, the single force has its shaft at x 11 and no fill.
struct List_Probe {
    bool taken = false;
    uint32_t at[3][6] = {};
    uint32_t ground[3] = {};
} list_probe;
void Probe_List() {
    int x = 0, y = 0;
    for (int n = 0; n < VIEW_AREA_COUNT; ++n)
        if (View_Area_Used(n) && View_Area_Content_Origin(n, &x, &y)) break;
    if (x == 0 && y == 0) return;
    // Icon points: outline at (3, 6) and (12, 6), fill (12, 9), beam (12, 12), shaft (11, 3),
    // fill beside the shaft (13, 9).
    static const int points[6][2] = {{3, 6}, {12, 6}, {12, 9}, {12, 12}, {11, 3}, {13, 9}};
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 6; ++k)
            list_probe.at[row][k] = plat::Gfx_Pixel(x + 4 + points[k][0], y + 18 * row + 1 + points[k][1]);
        list_probe.ground[row] = plat::Gfx_Pixel(x + 100, y + 18 * row + 8);
    }
    list_probe.taken = true;
}

TEST_F(BeamLoadEdit, TheListShowsTheIconOfEachKind) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Add_Load_Picture(r, 1);
    Load_Picture* second = Add_Load_Picture(r, 5);
    Add_Load_Picture(r, 11);
    Set_Load_Picture_To_Show(second);
    list_probe = List_Probe();
    Set_CallSometimesFunc_to_PS(Probe_List);
    Script(Editor(1) + "sleep 200\n" + Click("Abbrechen"));
    EXPECT_EQ(Edit_Load_Pictures(r), 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_TRUE(list_probe.taken);
    const uint32_t outline = plat::Gfx_Rgb(Nearest_RGB_Color(0, 96, 192));
    const uint32_t fill = plat::Gfx_Rgb(Nearest_RGB_Color(166, 202, 240));
    const uint32_t black = plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 0));
    const uint32_t current = plat::Gfx_Rgb(Nearest_RGB_Color(238, 217, 176));
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const auto& at = list_probe.at;
    EXPECT_EQ(at[0][0], outline); // kind 1: outline from the start
    EXPECT_EQ(at[0][1], outline);
    EXPECT_EQ(at[0][2], fill);
    EXPECT_EQ(at[0][3], black);
    EXPECT_EQ(at[1][0], current); // kind 5: nothing at x 3, on the current row's ground
    EXPECT_EQ(at[1][1], outline);
    EXPECT_EQ(at[1][2], fill);
    EXPECT_EQ(at[1][3], black);
    EXPECT_EQ(at[2][4], outline); // kind 11: the shaft, no fill
    EXPECT_EQ(at[2][5], white);
    EXPECT_EQ(at[2][3], black);
    EXPECT_EQ(list_probe.ground[0], white);
    EXPECT_EQ(list_probe.ground[1], current);
    EXPECT_EQ(list_probe.ground[2], white);
}

// Fourteen pictures: opened on the last, the list is scrolled by two rows (12 rows of 18 pixels
// shown), so a click on the first row shown takes picture 3; a value typed then goes to it.
TEST_F(BeamLoadEdit, TheScrolledListTakesTheRowClicked) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Load_Picture* pictures[14];
    for (Load_Picture*& p : pictures) p = Add_Load_Picture(r, 1);
    Set_Load_Picture_To_Show(pictures[13]);
    const int l = NPIXEL_X / 2 - 250, t = NPIXEL_Y / 2 - 176;
    const std::string at = std::to_string(l + 9 + 1 + 50) + " " + std::to_string(t + 80 + 1 + 8) + "\n";
    Script(Editor(1) + "press " + at + "release " + at + Editor(1) + Page_Field("qa", "7") + Click("OK"));
    ASSERT_EQ(Edit_Load_Pictures(r), 1);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(pictures[i]->qa, i == 2 ? 7 : 0) << i;
    // The next opening on the first picture scrolls back: the same point takes picture 1.
    Script(Editor(1) + "press " + at + "release " + at + Editor(1) + Page_Field("qa", "5") + Click("OK"));
    Set_Load_Picture_To_Show(pictures[0]);
    ASSERT_EQ(Edit_Load_Pictures(r), 1);
    EXPECT_EQ(pictures[0]->qa, 5);
    EXPECT_EQ(pictures[2]->qa, 7);
}

TEST_F(BeamLoadEdit, MakingAPositionDerived) {
    // The button of a: 44 pixels right of and 26 above its field at (40, 226) of the page.
    const int l = NPIXEL_X / 2 - 250, t = NPIXEL_Y / 2 - 176;
    const std::string a_button = std::to_string(l + 146 + 40 + 44 + 6) + " " + std::to_string(t + 38 + 226 - 26 + 6) + "\n";
    Model_Line* b = Beam(0, 0, 5, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Load_Picture* p = Add_Load_Picture(r, 8);
    // a = 1, e = 1.5 typed after a is made the derived one: a = 5 - l - e with l = 2.
    Script(Editor(1) + Page_Field("qa", "1") + Page_Field("qe", "3") + Page_Field("l", "2") +
           "press " + a_button + "release " + a_button + Editor(1) + Page_Field("e", "1.5") + Click("Schnee") + Editor(1) +
           Click("OK"));
    ASSERT_EQ(Edit_Load_Pictures(r), 1);
    EXPECT_EQ(p->mode, 1);
    EXPECT_EQ(p->direction, 2);
    EXPECT_DOUBLE_EQ(p->a, 1.5);
    Expect_Piece(p, 1.5, 1, 1.5, 3);
}

// The page of a Z-dependent load (kind 13, shell class): z1, q1, z2, q2 typed, the direction
// chosen by its text; the two choices in their colours (11, 117, 196 and 198, 0, 198) on the
// row below the fields, left and right.
bool seen_first_choice = false, seen_second_choice = false;
void Probe_Choices() {
    const uint32_t first = plat::Gfx_Rgb(Nearest_RGB_Color(11, 117, 196));
    const uint32_t second = plat::Gfx_Rgb(Nearest_RGB_Color(198, 0, 198));
    const int px = NPIXEL_X / 2 - 250 + 146, py = NPIXEL_Y / 2 - 176 + 38;
    for (int y = py + 250; y <= py + 264; ++y)
        for (int x = px + 10; x < px + 300; ++x) {
            const uint32_t c = plat::Gfx_Pixel(x, y);
            seen_first_choice = seen_first_choice || (c == first && x < px + 150);
            seen_second_choice = seen_second_choice || (c == second && x >= px + 150);
        }
}

TEST_F(BeamLoadEdit, TheZDependentLoadsPage) {
    Application(121);
    Model_Line* b = Beam(0, 0, 0, 6);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Load_Picture* p = Add_Load_Picture(r, 13);
    ASSERT_EQ(p->mode, 1);
    seen_first_choice = seen_second_choice = false;
    Set_CallSometimesFunc_to_PS(Probe_Choices);
    const std::string editor = Sheet("Positionslasten [Position 1 in Lastfall 3]");
    Script(editor + "sleep 200\n" + Page_Field("z1", "1") + Page_Field("q1", "2") + Page_Field("z2", "5") +
           Page_Field("q2", "4") + Click("in Richtung der") + editor + Click("OK"));
    const int ok = Edit_Load_Pictures(r);
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_EQ(ok, 1);
    EXPECT_TRUE(seen_first_choice);
    EXPECT_TRUE(seen_second_choice);
    EXPECT_EQ(p->mode, 2);
    EXPECT_EQ(p->a, 1);
    EXPECT_EQ(p->qa, 2);
    EXPECT_EQ(p->e, 5);
    EXPECT_EQ(p->qe, 4);
    // On the vertical 6 m line from Z 0 to 6 the load runs from 2 at z 1 (1 m from the start)
    // to 4 at z 5 (1 m before the end), along the line (piece kind 2).
    Expect_Piece(p, 1, 2, 1, 4);
    ASSERT_NE(p->segments, nullptr);
    EXPECT_EQ(p->segments->piece_kind, 2);
}

TEST_F(BeamLoadEdit, CancelRestoresThePicturesWithTheirPieces) {
    Model_Line* b = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
    Load_Picture* p = Add_Load_Picture(r, 1);
    p->qa = 5;
    Calc_Load_Segments(r, 4);
    Script(Editor(1) + Page_Field("qa", "7") + Click("neues Lastbild erzeugen") + Kinds +
           Click("Lastbildtyp 2") + Editor(1) + Click("Abbrechen"));
    EXPECT_EQ(Edit_Load_Pictures(r), 0);
    ASSERT_EQ(Pictures(r), 1);
    EXPECT_EQ(r->pictures->kind, 1);
    EXPECT_EQ(r->pictures->qa, 5);
    ASSERT_NE(r->pictures->segments, nullptr);
    EXPECT_EQ(r->pictures->segments->start_ordinate, 5);
    EXPECT_EQ(r->pictures->segments->end_distance, 0);
}

TEST_F(BeamLoadEdit, UnifyGivesEachBeamItsOwnPieces) {
    Model_Line* beams[3] = {Beam(0, 0, 2, 0), Beam(0, 1, 3, 1), Beam(0, 2, 4, 2)};
    // Each beam with 1 kN/m over its length, so that its record stays through the purge.
    for (Model_Line* b : beams) {
        Frame_Beam_Loads* r = Select_Beam_Load_Group(b);
        Add_Load_Picture(r, 1)->qa = 1;
        Calc_Load_Segments(r, Get_Line_Length(b));
    }
    ASSERT_EQ(Count_Selected_Beam_Load_Groups(), 3);
    const int stored = Undo_State().stored;
    // Cancelled: nothing copied, the snapshot dropped, the beams still selected with their own
    // pictures.
    Script(Editor(1) + Click("neues Lastbild erzeugen") + Kinds + Click("Lastbildtyp 5") + Editor(1) +
           Click("Abbrechen"));
    EXPECT_EQ(Unify_Beam_Line_Loads(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 3);
    for (Model_Line* b : beams) {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
        ASSERT_EQ(Pictures(r), 1);
        EXPECT_EQ(r->pictures->kind, 1);
    }
    // Confirmed: the first beam's picture removed, 2 kN/m from 0.5 m over 1 m instead; on each
    // beam e from its own length.
    Script(Editor(1) + Click("aktuelles Lastbild l\xC3\xB6schen") + Editor(1) + Click("neues Lastbild erzeugen") + Kinds + Click("Lastbildtyp 5") + Editor(1) +
           Page_Field("qa", "2") + Page_Field("a", "0.5") + Page_Field("l", "1") + Click("OK"));
    ASSERT_EQ(Unify_Beam_Line_Loads(), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    const double lengths[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beams[i]);
        ASSERT_EQ(Pictures(r), 1) << i;
        const Load_Segment* s = r->pictures->segments;
        ASSERT_NE(s, nullptr) << i;
        EXPECT_DOUBLE_EQ(s->start_distance, 0.5);
        EXPECT_DOUBLE_EQ(s->end_distance, lengths[i] - 1.5) << i;
        EXPECT_DOUBLE_EQ(s->start_ordinate, 2);
        EXPECT_EQ(r->group_selection, nullptr);
    }
}

TEST_F(BeamLoadEdit, UnifySpecialLoads) {
    Model_Line* beams[2] = {Beam(0, 0, 2, 0), Beam(0, 1, 3, 1)};
    for (Model_Line* b : beams) Select_Beam_Special_Loads(b);
    ASSERT_EQ(Count_Selected_Beam_Special_Loads(), 2);
    Script(Special + Click("Eigengewicht") + Special + Field(Gamma, "25") + Click("OK"));
    ASSERT_EQ(Unify_Beam_Special_Loads(), 1);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
    for (Model_Line* b : beams) {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
        EXPECT_EQ(r->self_weight, 1);
        EXPECT_EQ(r->density, 25);
    }
    // Nothing selected: nothing to do.
    EXPECT_EQ(Unify_Beam_Special_Loads(), 0);
}

// The command of the selection (main-sheet button 65): the selected lines' records of the load
// case made and edited as one; without a load case, or on an imperfection layer, nothing.
TEST_F(BeamLoadEdit, TheSelectedLinesSelfWeightAsOne) {
    Model_Line* beams[2] = {Beam(0, 0, 2, 0), Beam(0, 1, 3, 1)};
    Beam(0, 2, 3, 2); // not selected
    ASSERT_EQ(Count_Frame_Beam_Loads(), 0);
    for (int key : {0, 103 | 0x1000000}) {
        Chooser().load_image_key = key;
        for (Model_Line* b : beams) Select_Line(b);
        Script("");
        Edit_Selected_Beam_Loads();
        EXPECT_EQ(Count_Frame_Beam_Loads(), 0) << key;
        Deselect_All_Lines();
    }
    Chooser().load_image_key = 103;
    for (Model_Line* b : beams) Select_Line(b);
    const int stored = Undo_State().stored;
    Script(Special + Click("Eigengewicht") + Special + Field(Gamma, "25") + Click("OK"));
    Edit_Selected_Beam_Loads();
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 2); // the two selected beams' records only
    for (Model_Line* b : beams) {
        const Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, b);
        EXPECT_EQ(r->self_weight, 1);
        EXPECT_EQ(r->density, 25);
    }
    Deselect_All_Lines();
}

// The same in kwint on a copy of the example frame: load case 1 shown, the left column (beam 3)
// clicked in the plane view, button 65, self weight with gamma 33, the end with saving: the
// model file holds a ninth record, beam 3 in load case 1 without pictures, self weight on,
// gamma 33, the sources of h and alpha T (1 1) and the defaults 1 m and 1.2.
TEST_F(BeamLoadEdit, Button65OfTheProgramGivesTheClickedBeamItsSelfWeight) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    const std::string component = dir + "/FRAM";
    for (const std::string& sub : {component, dir + "/windows", dir + "/data", dir + "/temp"})
        std::filesystem::create_directories(sub);
    for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
        std::filesystem::copy_file(example + f, component + "/" + f);
    // Button 65 is the sixth of the top row (x from 231, 33 apart, y from 4); the exit dialog's
    // OK as in the other headless runs.
    const std::string at_65 = "412 19\n", ok = std::to_string(320 - 152 + 278) + " " +
                                                  std::to_string(240 - 150 + 279) + "\n";
    Geo_Write_Text(dir + "/script",
                   "frame 2\nchoose \"Lastfall\"\nframe 2\npress 237 225\nrelease 237 225\n"
                   "frame 2\npress " + at_65 + "release " + at_65 + Special +
                       "click \"Eigengewicht\"\n" + Special + Field(Gamma, "33") + Click("OK") +
                       "frame 2\nmenu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\n"
                       "key 336\nkey 336\nkey 336\nkey 13\nsheet Eingabe beenden\npress " + ok +
                       "release " + ok);
    Geo_Write_Text(dir + "/answers", "");
    const std::string command =
        "cd '" + component + "' && env -u DATA -u EXEC -u TEMP VEMO_HEADLESS=1 VEMO_PNG_DIR=" +
        dir + " VEMO_LOG=" + dir + "/kwint.log VEMO_INPUT_SCRIPT=" + dir +
        "/script VEMO_ANSWERS=" + dir + "/answers VEMO_WINDOWS=" + dir +
        "/windows VEMO_BASICNAME=FRAM VEMO_APPNR=220 DATA=" + dir + "/data TEMP=" + dir +
        "/temp EXEC=" + std::string(SUITE_BINARY_DIR) + "/kwint timeout 120 '" +
        std::string(SUITE_BINARY_DIR) + "/kwint/kwint' FRAM > kwint.out 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Geo_Read_Text(dir + "/kwint.log");
    const std::string model = Geo_Read_Text(component + "/FRAM.KWD");
    ASSERT_NE(Geo_Read_Text(example + "FRAM.KWD").find("\nDUMABEAM_LOADS 1\n8\n"), std::string::npos);
    EXPECT_NE(model.find("\nDUMABEAM_LOADS 1\n9\n"), std::string::npos);
    EXPECT_NE(model.find("\n3 1 0 1 0 1 1 33.000000 0.000000 0.000000 1.000000 1.200000\n"),
              std::string::npos);
}

TEST_F(BeamLoadEdit, ChainQuestion) {
    const std::string q = Sheet("Nachfrage zur Stabauswahl");
    Script(q + Click("OK"));
    EXPECT_EQ(Ask_Beam_Chain_Line_Load(), 1);
    Script(q + Click("Oder Sie k\xC3\xB6nnen die Lastbilder wie") + q + Click("OK"));
    EXPECT_EQ(Ask_Beam_Chain_Line_Load(), 0);
}

} // namespace
