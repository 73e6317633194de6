// The line-load sheets by script: the plate's sheet (kinds "S" and "W" inactive, qz and ml, the
// constant switch), gamma through "Stabsonderlasten" kept with its sign in the plate and made
// positive in the folded plate, a plane load on a line in no plane stored as "G", the loaded
// position kept, cancel leaving the record and no new one; the copy of the values between lines;
// the line's small drawing by its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/loads/kwlloadsheet.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/gfx.h"
#include "platform/tests/frame_capture.h"
#include "platform/tests/sheet_marks.h"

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
    // The red pixels of the line's drawing in the box (screen pixels) over every frame the run
    // wrote: their bounding box's width and height, 0 and 0 when there are none.
    struct Extent {
        int width = 0, height = 0;
    };
    Extent Red_Extent(const std::function<void()>& run, int x0, int y0, int x1, int y1) {
        const std::string frames = dir + "/frames";
        std::filesystem::remove_all(frames);
        Capture_Frames(frames, run);
        const uint32_t red = plat::Gfx_Rgb(RED_CI);
        int l = x1 + 1, t = y1 + 1, r = x0 - 1, b = y0 - 1;
        for (const auto& e : std::filesystem::directory_iterator(frames)) {
            if (e.path().filename().string().rfind("frame_", 0) != 0) continue;
            const Snapshot f(e.path().string(), Snapshot::ReadPng{});
            if (!f.Ok()) continue;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (f.At(x, y) == red) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
        std::filesystem::remove_all(frames);
        if (r < l) return {};
        return {r - l + 1, b - t + 1};
    }
};

} // namespace

// The small drawing of the line under its number: a line along X lies flat, one along Y
// stands upright, 0.8 of the size either side of the centre (plate sheet 25, folded plate 14);
// the line's view coordinates decide.
TEST_F(LineLoadSheet, TheSheetsDrawTheLoadsLine) {
    struct Case {
        int application, w, h, size;
        bool along_x;
    };
    for (const Case c : {Case{104, 465, 293, 25, true}, Case{104, 465, 293, 25, false},
                         Case{105, 530, 423, 14, true}, Case{105, 530, 423, 14, false}}) {
        Application(c.application);
        Line_Load* l = New_Line_Load();
        l->line = c.along_x ? Line(0, 0, 4, 0) : Line(0, 0, 0, 4);
        // Its view coordinates as the camera would give them: the view looks down on XY.
        l->line->x1 = l->line->y1 = 0;
        l->line->x2 = c.along_x ? 4 : 0;
        l->line->y2 = c.along_x ? 0 : 4;
        l->start[2] = l->end[2] = -5;
        Set_Line_Load_Flags(l);
        const int x0 = X0(c.w), y0 = Y0(c.h);
        // The box of the drawing: right of the ordinates, above the special loads' heading.
        const bool plate = c.application == 104;
        const Extent e = Red_Extent(
            [&] {
                Script("sheet Linienlasten\nsleep 50\n" + Cancel(c.w, c.h));
                EXPECT_EQ(Edit_Line_Load_Sheet(l), 0);
            },
            x0 + (plate ? 356 : 404), y0 + (plate ? 178 : 204), x0 + (plate ? 452 : 520),
            y0 + (plate ? 240 : 227));
        const int half = int(0.8 * c.size);
        const std::string at = std::to_string(c.application) + (c.along_x ? " X" : " Y");
        const int length = c.along_x ? e.width : e.height, across = c.along_x ? e.height : e.width;
        // From centre - half to centre + half, the 7-pixel point markers over both ends leave
        // 2 half + 1 - 2 * 4 red pixels; the line is drawn three pixels thick.
        EXPECT_EQ(length, 2 * half - 7) << at;
        EXPECT_EQ(across, 3) << at;
        Delete_Line_Load(l);
    }
}

TEST(LineLoadSheetPicture, ByClassDirectionTypeAndLineKind) {
    struct Row {
        int cls, direction, type, kind;
        const char* picture;
    };
    const Row rows[] = {
        {Class_Platte, 0, 1, Line_Kind_Other, "lloads_p.bmp"},
        {Class_Scheibe, 0, 1, Line_Kind_Other, "lloads_s1.bmp"},
        {Class_Scheibe, 0, 2, Line_Kind_Upwards, "lloads_s2.bmp"},
        {Class_Scheibe, 0, 3, Line_Kind_Arc, "lloads_s3.bmp"},
        {Class_Scheibe, 0, 4, Line_Kind_Other, nullptr},
        {Class_Faltwerk, 0, 0, Line_Kind_Other, "lloads1.bmp"},
        {Class_Faltwerk, 0, 1, Line_Kind_Arc, "lloads2.bmp"},
        {Class_Faltwerk, 2, 0, Line_Kind_Upwards, "lloads4.bmp"},
        // A local system: by the line's orientation.
        {Class_Faltwerk, 1, 0, Line_Kind_Arc, "lloads5.bmp"},
        {Class_Faltwerk, 1, 0, Line_Kind_Upwards, "lloads6.bmp"},
        {Class_Faltwerk, 1, 1, Line_Kind_Downwards, "lloads6.bmp"},
        {Class_Faltwerk, 1, 0, Line_Kind_Other, "lloads3.bmp"},
        {Class_Faltwerk, 1, 0, Line_Kind_None, nullptr},
        {Class_Faltwerk, 1, 0, 7, nullptr},
    };
    for (const Row& r : rows) {
        const char* p = Line_Load_Sheet_Picture(r.cls, r.direction, r.type, r.kind);
        const std::string at = std::to_string(r.cls) + "/" + std::to_string(r.direction) + "/" +
                               std::to_string(r.type) + "/" + std::to_string(r.kind);
        EXPECT_STREQ(p, r.picture) << at; // two null pointers compare equal
    }
}

// A local load ("W") in the folded-plate sheet: the picture by the line's own direction, a
// horizontal and an inclined beam "lloads3.bmp" (red here), a column standing up or hanging
// down "lloads6.bmp" (blue).
TEST_F(LineLoadSheet, ALocalSystemShowsThePictureOfTheLinesDirection) {
    Application(105);
    Bmp("lloads3.bmp", 120, 130, [](int, int) { return 0xFF0000u; });
    Bmp("lloads6.bmp", 120, 130, [](int, int) { return 0x0000FFu; });
    struct Case {
        double a[3], b[3];
        uint32_t colour;
    };
    const Case cases[] = {
        {{0, 0, 0}, {4, 0, 0}, 0xFF0000u},   {{0, 0, 0}, {3, 0, 4}, 0xFF0000u},
        {{7, 7, 0}, {7, 7, -3}, 0x0000FFu},  {{8, 8, -3}, {8, 8, 0}, 0x0000FFu},
    };
    const int x0 = X0(530), y0 = Y0(423), x = x0 + 390, y = y0 + 44;
    for (const Case& c : cases) {
        Line_Load* l = New_Line_Load();
        l->line = Create_Line_Between_Points(Create_Point(c.a[0], c.a[1], c.a[2]),
                                             Create_Point(c.b[0], c.b[1], c.b[2]));
        ASSERT_NE(l->line, nullptr);
        l->start[0] = l->end[0] = 2;
        l->kind = Line_Load_W;
        Set_Line_Load_Flags(l);
        const std::string frames = dir + "/frames";
        std::filesystem::remove_all(frames);
        Capture_Frames(frames, [&] {
            Script("sheet Linienlasten\nsleep 50\n" + Cancel(530, 423));
            EXPECT_EQ(Edit_Line_Load_Sheet(l), 0);
        });
        int filled = 0;
        for (const auto& e : std::filesystem::directory_iterator(frames)) {
            if (e.path().filename().string().rfind("frame_", 0) != 0) continue;
            const Snapshot f(e.path().string(), Snapshot::ReadPng{});
            if (f.Ok() && f.Count(c.colour, x + 10, y + 10, x + 110, y + 120) == 101 * 111) ++filled;
        }
        std::filesystem::remove_all(frames);
        EXPECT_GT(filled, 0) << c.a[0] << " " << std::hex << c.colour;
        Delete_Line_Load(l);
    }
}

// The picture follows the sheet: in the wall sheet kind "S" after "G", in the folded-plate sheet
// type "S" after "G" (pictures of one colour each, at the picture's place).
TEST_F(LineLoadSheet, ThePictureFollowsTheKind) {
    struct Case {
        int application, w, h, left, top;
        const char *first, *second, *action;
    };
    const Case cases[] = {
        {103, 465, 293, 360, 44, "lloads_s1.bmp", "lloads_s2.bmp", nullptr},
        {105, 530, 423, 390, 44, "lloads1.bmp", "lloads2.bmp", "choose \"S\"\n"},
    };
    for (const Case& c : cases) {
        Application(c.application);
        Bmp(c.first, 90, 110, [](int, int) { return 0xFF0000u; });
        Bmp(c.second, 90, 110, [](int, int) { return 0x0000FFu; });
        Line_Load* l = New_Line_Load();
        l->line = Line(0, 0, 4, 0);
        l->start[0] = l->end[0] = 2;
        l->kind = Line_Load_G;
        Set_Line_Load_Flags(l);
        const int x0 = X0(c.w), y0 = Y0(c.h);
        const std::string action = c.action ? c.action : Click(x0 + 84, y0 + 62); // "S"
        Script("sheet Linienlasten\nsleep 50\n" + action + "sleep 100\n" + Ok(c.w, c.h));
        const std::string frames = dir + "/frames";
        std::filesystem::remove_all(frames);
        Capture_Frames(frames, [&] {
            EXPECT_EQ(Edit_Line_Load_Sheet(l), 1);
        });
        std::vector<std::string> names = Frame_Files(frames);
        const int x = x0 + c.left, y = y0 + c.top;
        int red = 0, blue_after_red = 0;
        for (const std::string& name : names) {
            const Snapshot f(name, Snapshot::ReadPng{});
            if (!f.Ok()) continue;
            if (f.Count(0xFF0000, x + 10, y + 10, x + 80, y + 100) == 71 * 91) ++red;
            if (red && f.Count(0x0000FF, x + 10, y + 10, x + 80, y + 100) == 71 * 91) ++blue_after_red;
        }
        std::filesystem::remove_all(frames);
        EXPECT_GT(red, 0) << c.application;
        EXPECT_GT(blue_after_red, 0) << c.application;
        EXPECT_EQ(l->kind, Line_Load_S) << c.application;
        Delete_Line_Load(l);
    }
}

// The program folder's own pictures: the plate sheet shows lloads_p.bmp whole, the folded-plate
// sheet of a global "G" load lloads1.bmp, of a local load on a horizontal beam lloads3.bmp.
TEST_F(LineLoadSheet, TheSheetsShowTheProgramFoldersPictures) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    struct Case {
        int application, w, h, kind;
        const char* picture;
    };
    const Case cases[] = {{104, 465, 293, Line_Load_G, "lloads_p.bmp"},
                          {105, 530, 423, Line_Load_G, "lloads1.bmp"},
                          {105, 530, 423, Line_Load_W, "lloads3.bmp"}};
    for (const Case& c : cases) {
        const Picture_File b = Read_Bmp(pictures + c.picture);
        ASSERT_GT(b.w, 0) << c.picture;
        Application(c.application);
        Line_Load* l = New_Line_Load();
        l->line = Line(0, 0, 4, 0);
        l->start[2] = l->end[2] = 3;
        l->kind = c.kind;
        Set_Line_Load_Flags(l);
        Script("sheet Linienlasten\nsleep 50\n" + Cancel(c.w, c.h));
        EXPECT_TRUE(Shown_While(dir + "/shown_" + c.picture,
                                [&] { EXPECT_EQ(Edit_Line_Load_Sheet(l), 0); }, b, 0xC0C0C0u))
            << c.picture;
        Delete_Line_Load(l);
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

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

// The choices and "konstant" of both line-load sheets show their marks only while on, by their
// pixels, each clicked in turn: the plate's kinds G (chosen; S and W inactive) and "konstant";
// the folded plate's directions (global XYZ chosen, lokal lmn, the xyz of the line's plane) and
// "konstant".
TEST_F(LineLoadSheet, ItsChoicesAndTheConstantSwitchShowTheirMarksOnlyWhileOn) {
    const struct {
        int application;
        std::vector<std::string> want;
    } cases[] = {{104, {"X--X", "X--X", "X--X", "X--X", "X--."}},
                 {105, {"X..X", "X..X", ".X.X", "..XX", "..X."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        Line_Load* l = New_Line_Load();
        l->line = Line(0, 0, 4, 0);
        l->constant = 1;
        Sheet_Marks marks;
        Script("sheet Linienlasten\n" + Click_Every_Mark(4) + "click \"Abbrechen\"\n");
        EXPECT_EQ(Edit_Line_Load_Sheet(l), 0);
        EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
        EXPECT_EQ(Mark_States(marks.Seen()), c.want);
    }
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

// "xyz der Ebene" is there only for a line in a plane: a click on it for a vertical line (in no
// plane) leaves the global load, for a line of the deck plane it makes a plane load.
TEST_F(LineLoadSheet, ThePlaneSystemOnlyForALineInAPlane) {
    Application(105);
    struct Case {
        bool in_plane;
        int kind;
    };
    for (const Case c : {Case{false, Line_Load_G}, Case{true, Line_Load_Plane}}) {
        Line_Load* l = New_Line_Load();
        l->line = c.in_plane ? Line(0, 0, 4, 0)
                             : Create_Line_Between_Points(Create_Point(1, 1, 0), Create_Point(1, 1, 3));
        l->kind = Line_Load_G;
        l->start[2] = l->end[2] = 2;
        Set_Line_Load_Flags(l);
        // The third radio button of "Lastrichtung".
        Script("sheet Linienlasten\nsleep 50\n" + Click(X0(530) + 31, Y0(423) + 113) + "sleep 50\n" +
               Ok(530, 423));
        ASSERT_EQ(Edit_Line_Load_Sheet(l), 1) << c.in_plane;
        EXPECT_EQ(l->kind, c.kind) << c.in_plane;
        EXPECT_EQ(l->plane != nullptr, c.in_plane);
        Delete_Line_Load(l);
    }
}

// "Stabsonderlasten": 1 to 6 typed into the six fields; only the fields active in the class
// take them (the wall gamma and t0, the plate gamma, delta tn and hn, the folded plate all),
// the others keep 0.5. The program folder's picture stands whole right of the fields.
TEST_F(LineLoadSheet, TheSpecialLoadFieldsByClass) {
    struct Case {
        int application;
        bool active[6];
    };
    const Case cases[] = {{103, {true, true, false, false, false, false}},
                          {104, {true, false, false, true, false, true}},
                          {105, {true, true, true, true, true, true}}};
    for (const Case& c : cases) {
        Application(c.application);
        double v[6] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
        std::string script = "sheet Stabsonderlasten\n";
        for (int i = 0; i < 6; ++i)
            script += Type(X0(584) + 80, Y0(324) + 50 + 34 * i, std::to_string(i + 1));
        Script(script + Ok(584, 324));
        ASSERT_EQ(Edit_Beam_Special_Load_Sheet(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(v[i], c.active[i] ? i + 1 : 0.5) << c.application << " field " << i;
    }
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const Picture_File b = Read_Bmp(SUITE_SOURCE_DIR "/kwint/data/pictures/stbloads.bmp");
    ASSERT_EQ(b.w, 300);
    double v[6] = {};
    Script("sheet Stabsonderlasten\nsleep 50\n" + Cancel(584, 324));
    EXPECT_TRUE(Shown_While(dir + "/shown_stbloads", [&] {
        EXPECT_EQ(Edit_Beam_Special_Load_Sheet(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 0);
    }, b, 0xC0C0C0u));
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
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
