// Picking the beam loads in the view: a click within the tolerance of a station line takes the
// group (toggling its selection and redrawing it red), one just outside leaves it to the objects
// beneath; a double click on a moment arc opens the editor on that picture and on the symbol
// the special-loads sheet, each under an undo step dropped on cancel; a frame over three beams
// toggles each once and keeps the nearest drawing for the one redraw after it; the warning
// sound only with its file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/tests/beamload_view_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/input.h"

namespace {

constexpr uint32_t Blue = 0x0000FFu, Red = 0xFF0000u;

std::string Click(const char* text) { return std::string("click \"") + text + "\"\n"; }
std::string Field(const char* label, const std::string& value) {
    return std::string("field \"") + label + "\" " + value + "\n";
}
std::string Sheet(const std::string& title) { return "sheet " + title + "\n"; }

class BeamLoadPick : public BeamLoadView {
  protected:
    void SetUp() override {
        BeamLoadView::SetUp();
        Clear_Undo_Files();
        Reset_Beam_Load_Sheets();
    }
    void TearDown() override {
        DOUBLE_CLICK = 0;
        Clear_Undo_Files();
        BeamLoadView::TearDown();
    }
};

TEST_F(BeamLoadPick, AClickWithinTheToleranceOfAStationLine) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Look_At_Frame();
    ASSERT_GT(Length_To_Pixel(0.2), 2 * Pick_Tolerance() + 2) << "the stations lie apart";
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Piece(r, 1, 1, 0, 1, 5, 1, 5);
    Redraw_3D();
    int x, y;
    Pixel_Of(2, 0, -0.35, &x, &y); // the middle of the station at 2 m
    const int t = Pick_Tolerance();
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x + t + 1, y), 0) << "just outside";
    EXPECT_EQ(r->group_selection, nullptr);
    EXPECT_EQ(Pick_Object_At(x - t - 1, y), 0) << "left to the objects beneath";
    EXPECT_EQ(Pick_Object_At(x + t, y), 1) << "just inside";
    EXPECT_NE(r->group_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 1);
    EXPECT_EQ(At(2, -0.35), Red) << "redrawn at once";
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x - t, y), 1);
    EXPECT_EQ(r->group_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    EXPECT_EQ(At(2, -0.35), Blue);
    // Hidden or unselectable load pictures take no click.
    Display().s[Disp_Select_Load_Images] = 0;
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x, y), 0);
    Display().s[Disp_Select_Load_Images] = 1;
    Display().s[Disp_Show_Line_Loads] = 0;
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x, y), 0);
    EXPECT_EQ(r->group_selection, nullptr);
}

// A constant load of -5 kN/m (picture 1) and a moment of 5 kNm at 2 m (picture 2): a double click on the
// arc opens the editor on the moment, whose M the script changes; the load is left as it was.
// OK keeps the undo step "Linienlast bearbeiten", cancel drops it and changes nothing.
TEST_F(BeamLoadPick, ADoubleClickOnAMomentArcOpensThatPicture) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Look_At_Frame();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Load_Picture* q = Add_Load_Picture(r, 1);
    q->qa = -5; // below the beam, clear of the arc above it
    Load_Picture* m = Add_Load_Picture(r, 11);
    m->qe = 5, m->a = 2;
    Calc_Load_Segments(r, 4);
    Redraw_3D();
    int x, y; // the middle of chord 4 of the arc round (2, 0, -0.1)
    Pixel_Of(2 + 0.3 * (-0.2588 - 0.7071) / 2, 0, -0.1 + 0.3 * (-0.9659 - 0.7071) / 2, &x, &y);
    const std::string editor = Sheet("Stablasten [Stab 1 in Lastfall 3]");
    const int stored = Undo_State().stored;
    Script(editor + Field("M", "9") + Click("OK"));
    DOUBLE_CLICK = 1; // after the script, which starts the input afresh
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x, y), 1);
    ASSERT_EQ(First_Frame_Beam_Loads(), r);
    ASSERT_EQ(r->picture_count, 2);
    EXPECT_EQ(r->pictures->kind, 1);
    EXPECT_EQ(r->pictures->qa, -5);
    EXPECT_EQ(r->pictures->next->kind, 11);
    EXPECT_EQ(r->pictures->next->qe, 9);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(r->group_selection, nullptr) << "a double click does not select";
    // The view was drawn again with the larger moment: its arc is picked again and cancelled.
    Redraw_3D();
    const Load_Segment* s = r->pictures->next->segments;
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->stations, nullptr);
    const Load_Station& c = s->stations[5];
    Script(editor + Field("M", "1") + Click("Abbrechen"));
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, c.head_pixel[0], c.head_pixel[1]), 1);
    EXPECT_EQ(r->pictures->next->qe, 9);
    EXPECT_EQ(Undo_State().stored, stored + 1) << "the cancelled edit's step dropped";
    EXPECT_EQ(Logged("nicht gefunden"), 0) << "both scripts ran on the moment's page";
    EXPECT_NE(r->pictures->next->segments, nullptr);
    EXPECT_NE(r->pictures->next->segments->stations, nullptr) << "still pickable";
}

// The symbol's double click opens "Eigengewicht und Temperatur" under the step "Eigengewicht
// und Temperaturlasten bearbeiten"; a single click toggles the special loads only.
TEST_F(BeamLoadPick, TheSpecialLoadsSymbol) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Look_At_Frame();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    r->temperature = 1, r->to = 10;
    Piece(r, 1, 1, 0, 1, 5, 1, 5);
    Redraw_3D();
    int x, y;
    Pixel_Of(2, 0, 0, &x, &y);
    EXPECT_EQ(Pick_Object_At(x + 10, y + 6), 1);
    EXPECT_NE(r->special_selection, nullptr);
    EXPECT_EQ(r->group_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 1);
    EXPECT_EQ(plat::Gfx_Pixel(x - 12, y), Red) << "the selected symbol drawn again";
    EXPECT_EQ(Pick_Beam_Special_Loads(r, 1, x, y), 1);
    EXPECT_EQ(r->special_selection, nullptr);
    const std::string sheet = Sheet("Eigengewicht und Temperatur");
    const int stored = Undo_State().stored;
    Script(sheet + Field("to", "12") + Click("OK"));
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Beam_Special_Loads(r, 1, x, y), 1);
    EXPECT_EQ(r->to, 12);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    Script(sheet + Field("to", "3") + Click("Abbrechen"));
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Beam_Special_Loads(r, 1, x, y), 1);
    EXPECT_EQ(r->to, 12);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Logged("nicht gefunden"), 0);
}

// A frame over three beams at the depths Y = 0, 1, 2: each group toggled once and drawn red at
// once, the redraw after the frame starting at the nearest drawing; the next click runs it.
TEST_F(BeamLoadPick, AnAreaPickOverThreeBeams) {
    Model_Line* beams[3];
    for (int i = 0; i < 3; ++i) {
        beams[i] = Line(Point(0, i, 0), Point(4, i, 0));
        Renumber_Lines();
    }
    Look_At_Frame();
    Frame_Beam_Loads* r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = Get_Frame_Beam_Loads(103, beams[i]);
        Piece(r[i], 1, 1, 0, 1, 5 + i, 1, 5 + i);
    }
    Redraw_3D();
    ASSERT_NE(r[0]->draw_depth, r[2]->draw_depth);
    Frame_Beam_Loads* nearest = r[0];
    for (Frame_Beam_Loads* x : r)
        if (x->draw_depth < nearest->draw_depth) nearest = x;
    Clear_Screen();
    EXPECT_EQ(Beam_Load_Redraw_Start(), nullptr);
    Set_Pick_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (Frame_Beam_Loads* x : r)
        EXPECT_NE(x->group_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 3);
    EXPECT_EQ(At(2, -0.35), Red) << "drawn at once";
    EXPECT_EQ(Beam_Load_Redraw_Start(), nearest->picture_node);
    // A click toggles its group and runs the pending redraw once.
    int x, y;
    Pixel_Of(2, 0, -0.1 - 0.05 * 6, &x, &y);
    EXPECT_EQ(Pick_Beam_Load_Group(r[0], 1, x, y), 1);
    EXPECT_EQ(r[0]->group_selection, nullptr);
    EXPECT_EQ(Beam_Load_Redraw_Start(), nullptr);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 2);
}

// The warning sound: silent without DATA or without DATA/HEY.WAV; with the file it is played
// (headless: logged).
TEST_F(BeamLoadPick, TheWarningSoundOnlyWithItsFile) {
    const char* kept = std::getenv("DATA");
    const std::string keep = kept ? kept : "";
    const std::string data = dir + "/sounds";
    std::filesystem::create_directories(data);
    unsetenv("DATA");
    Play_Warning_Sound();
    setenv("DATA", data.c_str(), 1);
    Play_Warning_Sound();
    EXPECT_EQ(Logged("Klang:"), 0);
    std::ofstream(data + "/HEY.WAV") << "RIFF";
    Play_Warning_Sound();
    EXPECT_EQ(Logged("Klang: " + data + "/HEY.WAV"), 1);
    if (kept)
        setenv("DATA", keep.c_str(), 1);
    else
        unsetenv("DATA");
}

} // namespace

namespace {

// Deselecting by the mode: 0 everything, 1 the load-picture groups, 2 the special loads with
// temperature, 3 those with self weight; the 3D view redrawn inside the deselected boxes.
TEST_F(BeamLoadPick, DeselectingByTheMode) {
    Model_Line* b1 = Beam(0, 0, 4, 0);
    Model_Line* b2 = Beam(0, 1.5, 4, 1.5);
    Look_At_Frame();
    const struct {
        int mode;
        bool group_a, special_a, special_b;
    } cases[] = {
        {0, false, false, false},
        {1, false, true, true},
        {2, true, false, true},
        {3, true, true, false},
    };
    for (const auto& c : cases) {
        Free_All_Frame_Beam_Loads();
        Frame_Beam_Loads* a = Get_Frame_Beam_Loads(103, b1);
        Piece(a, 1, 1, 0, 1, 5, 1, 5);
        a->temperature = 1, a->to = 10;
        Frame_Beam_Loads* b = Get_Frame_Beam_Loads(103, b2);
        b->self_weight = 1, b->density = 25;
        Redraw_3D();
        Select_Beam_Loads(a, 0);
        Select_Beam_Loads(a, 1);
        Select_Beam_Loads(b, 1);
        Clear_Screen();
        Set_Beam_Load_Deselect_Mode(c.mode);
        Deselect_Beam_Loads();
        EXPECT_EQ(a->group_selection != nullptr, c.group_a) << c.mode;
        EXPECT_EQ(a->special_selection != nullptr, c.special_a) << c.mode;
        EXPECT_EQ(b->special_selection != nullptr, c.special_b) << c.mode;
        EXPECT_EQ(Count_Selected_Beam_Load_Groups(), c.group_a ? 1 : 0) << c.mode;
        EXPECT_EQ(Count_Selected_Beam_Special_Loads(), int(c.special_a) + int(c.special_b))
            << c.mode;
        // The deselected group is drawn again in blue inside its box; the screen outside the
        // boxes stays as it was.
        EXPECT_EQ(At(2, -0.35), c.group_a ? Ground : Blue) << c.mode;
        EXPECT_EQ(At(-1, -1), Ground) << c.mode;
        Deselect_Beam_Loads_Of(a, 0), Deselect_Beam_Loads_Of(a, 1), Deselect_Beam_Loads_Of(b, 1);
    }
    Set_Beam_Load_Deselect_Mode(0);
}

} // namespace

namespace {

// In plane mode nothing is queued: a click redraws the picked record at once.
TEST_F(BeamLoadPick, PlaneModeRedrawsThePickedRecordAtOnce) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 1, plane->c = 0, plane->d = 0;
    Mark_Points_In_Plane(0, 1, 0, 0, 0.001);
    Activate_Plane(plane, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Piece(r, 1, 1, 0, 1, 5, 1, 5);
    Set_View_Mode(2);
    Global_To_Plane_Points();
    double a[3], b[3];
    Global_To_Plane_Coords(0, 0, 0, &a[0], &a[1], &a[2]);
    Global_To_Plane_Coords(4, 0, -0.6, &b[0], &b[1], &b[2]);
    Set_View_Extents(std::fmin(a[0], b[0]) - 1, std::fmin(a[1], b[1]) - 1,
                     std::fmax(a[0], b[0]) + 1, std::fmax(a[1], b[1]) + 1);
    Fit_View_Scale();
    Free_Draw_Queue();
    Queue_Draw_Beam_Loads(1);
    ASSERT_EQ(Draw_Queue_Size(), 0);
    Clear_Screen();
    double m[3];
    Global_To_Plane_Coords(2, 0, -0.35, &m[0], &m[1], &m[2]);
    int x, y;
    World_To_Pixel(m[0], m[1], &x, &y);
    EXPECT_EQ(Pick_Beam_Load_Group(r, 1, x, y), 1);
    EXPECT_NE(r->group_selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), Red);
}

// The tabular editor's colours: the palette entries nearest to their colours, found here by
// walking the palette.
TEST_F(BeamLoadPick, TheTableColoursAreTheNearestPaletteEntries) {
    auto Nearest = [](int r, int g, int b) {
        int best = -1;
        long least = 0;
        for (int i = 0; i < 256; ++i) {
            int pr, pg, pb;
            pxQCR(i, &pr, &pg, &pb);
            const long d = long(pr - r) * (pr - r) + long(pg - g) * (pg - g) + long(pb - b) * (pb - b);
            if (best < 0 || d < least) best = i, least = d;
        }
        int pr, pg, pb;
        pxQCR(best, &pr, &pg, &pb);
        return (pr << 16) | (pg << 8) | pb;
    };
    auto Rgb_Of = [](int index) {
        int pr, pg, pb;
        pxQCR(index, &pr, &pg, &pb);
        return (pr << 16) | (pg << 8) | pb;
    };
    EXPECT_EQ(Rgb_Of(Init_Table_Grey()), Nearest(192, 192, 192));
    const int* three = Init_Table_Colours_3();
    EXPECT_EQ(Rgb_Of(three[0]), Nearest(0, 0, 0));
    EXPECT_EQ(Rgb_Of(three[1]), Nearest(192, 192, 192));
    EXPECT_EQ(Rgb_Of(three[2]), Nearest(255, 255, 255));
    const int* four = Init_Table_Colours_4();
    EXPECT_EQ(Rgb_Of(four[2]), Nearest(255, 0, 0));
    EXPECT_EQ(Rgb_Of(four[3]), Nearest(255, 255, 255));
}

} // namespace
