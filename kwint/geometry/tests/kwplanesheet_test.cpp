// The plane sheets: the axis-parallel plane of the creation sheet and the equal plane, the plane
// through three points, the snap distance's limit, the order of the planes by dragging (and the
// numbers the model file gives them then), the sentences of the information panel.
#include "kwint/geometry/kwplanesheet.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/loads/kwwheel.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/input.h"
#include "platform/tests/frame_capture.h"

namespace {

class PlaneSheets : public GeoTest {
  protected:
    Model_Plane* Plane(double a, double b, double c, double d, const char* name) {
        Model_Plane* p = New_Plane();
        p->a = a, p->b = b, p->c = c, p->d = d;
        std::snprintf(p->name, sizeof p->name, "%-21s", name);
        return p;
    }
    static std::string Names() {
        std::string s;
        for (int k = 0; Model_Plane* p = Get_Plane_By_Index(k); ++k)
            s += std::string(p->name, 7) + ";";
        return s;
    }
};

// The local z-axis (-s n) along the signed axis chosen, d = |k|.
TEST_F(PlaneSheets, TheAxisParallelPlaneAndItsOrientation) {
    struct Case {
        int axis;
        double k;
        int minus;
        double n[3], d;
        int sign;
        double z[3]; // the local z-axis
    } cases[] = {
        {1, -2, 0, {0, -1, 0}, 2, 1, {0, 1, 0}},   // Y = -2, along +Y
        {1, -2, 1, {0, -1, 0}, 2, -1, {0, -1, 0}}, // along -Y
        {0, 0, 0, {0, 0, 1}, 0, -1, {0, 0, 1}},    // Z = 0
        {2, 3, 1, {1, 0, 0}, 3, 1, {-1, 0, 0}},    // X = 3, along -X
        {2, 3, 0, {1, 0, 0}, 3, -1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        double a, b, cc, d;
        int sign;
        Axis_Plane_Values(c.axis, c.k, c.minus, &a, &b, &cc, &d, &sign);
        EXPECT_EQ(a, c.n[0]);
        EXPECT_EQ(b, c.n[1]);
        EXPECT_EQ(cc, c.n[2]);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(sign, c.sign) << c.axis << " " << c.k << " " << c.minus;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(-sign * (i == 0 ? a : i == 1 ? b : cc), c.z[i]);
    }
}

// The local axes the creation sheet shows for each choice, by hand from the plane's local
// system (local x = s (v x n), y = n x u, z = x x y with u = (-b, a, 0), v = (ac, bc, -(a^2 + b^2))
// over their lengths): Y = 0 with "+Y" (s = -1) has x along -X, y along +Z, z along +Y; "-Y"
// turns x and z; X = 0 with "+X" has x along +Y; the horizontal plane keeps the global axes; a
// negative constant (Y = -2, normal -Y) with "+Y" gives the same axes as Y = 0.
TEST_F(PlaneSheets, TheCreationSheetNamesWhereTheLocalAxesPoint) {
    const struct {
        int axis;
        double k;
        int minus;
        const char* axes;
    } cases[] = {
        {1, 0, 0, "x = -X, y = +Z, z = +Y"}, {1, 0, 1, "x = +X, y = +Z, z = -Y"},
        {1, -2, 0, "x = -X, y = +Z, z = +Y"}, {2, 0, 0, "x = +Y, y = +Z, z = +X"},
        {2, 3, 1, "x = -Y, y = +Z, z = -X"}, {0, 5, 0, "x = +X, y = +Y, z = +Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Axis_Plane_Directions(c.axis, c.k, c.minus), c.axes) << c.axis << " " << c.k << " " << c.minus;
}

TEST_F(PlaneSheets, TheCreationSheetMakesThePlaneOnceAndCancelNone) {
    Script("sheet Ebenenerzeugung\nclick \"Y = konst.\"\nfield \"Y0 =\" -2\nclick \"OK\"\n");
    Model_Plane* p = Create_Plane_Sheet();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Count_Planes(), 1);
    EXPECT_DOUBLE_EQ(p->b, -1);
    EXPECT_DOUBLE_EQ(p->a, 0);
    EXPECT_DOUBLE_EQ(p->c, 0);
    EXPECT_DOUBLE_EQ(p->d, 2);
    EXPECT_EQ(p->sign, 1);
    EXPECT_DOUBLE_EQ(p->snap, 0.005);
    EXPECT_EQ(std::string(p->name), "Ebene 1              ");
    // The same plane again: told, and the existing one is the answer.
    Script("sheet Ebenenerzeugung\nclick \"Y = konst.\"\nfield \"Y0 =\" -2\nclick \"OK\"\n");
    EXPECT_EQ(Create_Plane_Sheet(), p);
    EXPECT_EQ(Count_Planes(), 1);
    EXPECT_NE(Log().find("ist bereits definiert!"), std::string::npos);
    const int steps = Undo_State().stored;
    Script("sheet Ebenenerzeugung\nfield \"Z0 =\" 4\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Create_Plane_Sheet(), nullptr);
    EXPECT_EQ(Count_Planes(), 1);
    EXPECT_EQ(Undo_State().stored, steps);
}

// Centred the first time; after a drag of its title the sheet opens where it was left: a press
// on the OK button's moved place confirms it.
TEST_F(PlaneSheets, TheSheetOpensWhereItWasLeft) {
    const int x0 = NPIXEL_X / 2 - 469 / 2, y0 = NPIXEL_Y / 2 - 344 / 2;
    const int ok_x = x0 + 469 - 35 + 10, ok_y = y0 + 344 - 30 + 8;
    Script("sheet Ebenenerzeugung\ndrag \"Ebenenerzeugung\" 40 30\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Create_Plane_Sheet(), nullptr);
    const std::string moved = std::to_string(ok_x + 40) + " " + std::to_string(ok_y + 30) + "\n";
    Script("sheet Ebenenerzeugung\npress " + moved + "release " + moved);
    Model_Plane* p = Create_Plane_Sheet();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->c, 1);
}

// The normal from the cross product; d made positive, through the origin the first clear
// component positive.
TEST_F(PlaneSheets, ThePlaneThroughThreePoints) {
    struct Case {
        double p[3][3];
        int ok;
        double n[3], d;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1, {0, 0, 1}, 0},
        {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, 1, {0, 0, 1}, 0},
        {{{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, 1, {0, 0, 1}, 5},
        {{{0, 0, -5}, {1, 0, -5}, {0, 1, -5}}, 1, {0, 0, -1}, 5},
        {{{0, 0, -5}, {0, 1, -5}, {1, 0, -5}}, 1, {0, 0, -1}, 5},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, {0, 0, 0}, 0}, // on a line
    };
    for (const Case& c : cases) {
        double a = 9, b = 9, cc = 9, d = 9;
        ASSERT_EQ(Plane_Through_Points(c.p[0], c.p[1], c.p[2], &a, &b, &cc, &d), c.ok);
        if (!c.ok) continue;
        EXPECT_NEAR(a, c.n[0], 1e-12);
        EXPECT_NEAR(b, c.n[1], 1e-12);
        EXPECT_NEAR(cc, c.n[2], 1e-12);
        EXPECT_NEAR(d, c.d, 1e-12);
    }
}

// From selected points: a collinear third point is skipped for the next; the properties sheet
// confirms the new plane, cancel takes it away again; an equal plane is entered, not made anew.
TEST_F(PlaneSheets, ANewPlaneThroughTheSelectedPoints) {
    if (Point_Pick_Kind() == 0) Init_Points();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {0.0, 1.0}})
        Select_Point(Create_Point(x, y, -5));
    ASSERT_EQ(Count_Selected_Points(), 4);
    Script("sheet Ebeneneigenschaften\nclick \"Abbrechen\"\n");
    Define_New_Plane();
    EXPECT_EQ(Count_Planes(), 0);
    Script("sheet Ebeneneigenschaften\nclick \"OK\"\n");
    Define_New_Plane();
    ASSERT_EQ(Count_Planes(), 1);
    const Model_Plane* p = Get_Plane_By_Index(0);
    EXPECT_NEAR(p->a, 0, 1e-12);
    EXPECT_NEAR(p->b, 0, 1e-12);
    EXPECT_NEAR(p->c, -1, 1e-12);
    EXPECT_NEAR(p->d, 5, 1e-12);
    const int shown = plat::Sheet_Activation_Count("Ebeneneigenschaften");
    Script("");
    Define_New_Plane();
    EXPECT_EQ(Count_Planes(), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Ebeneneigenschaften"), shown);
}

TEST_F(PlaneSheets, ASnapDistanceOfTwoCentimetresIsRefused) {
    EXPECT_EQ(Checked_Plane_Snap_Field(1.95), 1.95);
    EXPECT_EQ(Log().find("kleiner als 2 cm sein!"), std::string::npos);
    EXPECT_EQ(Checked_Plane_Snap_Field(2.0), 1.9);
    EXPECT_NE(Log().find("Der Fangabstand muss | kleiner als 2 cm sein!"), std::string::npos);
    // In the sheet: the field reset, OK stores 1.9 cm.
    Model_Plane* p = Plane(0, 0, 1, 0, "Decke");
    Script("sheet Ebeneneigenschaften\nfield \"Fangabstand\" 2\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Plane_Props(p), 1);
    EXPECT_NEAR(p->snap, 0.019, 1e-12);
    // Cancel stores nothing.
    Script("sheet Ebeneneigenschaften\nfield \"Fangabstand\" 1\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Plane_Props(p), 0);
    EXPECT_NEAR(p->snap, 0.019, 1e-12);
}

// A name holding a record byte is refused at OK (the sheet stays), cancel keeps the plane.
TEST_F(PlaneSheets, ANameWithTheRecordBytesIsNotTaken) {
    Model_Plane* p = Plane(0, 0, 1, 0, "Decke \xAE" "1\xAF");
    Script("sheet Ebeneneigenschaften\nfield \"Fangabstand\" 1\nclick \"OK\"\n"
           "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Plane_Props(p), 0);
    EXPECT_NE(Log().find("nicht enthalten!"), std::string::npos);
    EXPECT_DOUBLE_EQ(p->snap, 0.005);
}

// Drop rows: (offset - 10) / 17 + 1 within 0 .. planes; the first of three dropped on the lower
// half of the third row goes last, on its upper half between the others.
TEST_F(PlaneSheets, DraggingTheFirstPlaneOntoTheThirdRow) {
    EXPECT_EQ(Plane_Drop_Row(5, 3), 1); // truncated towards 0
    EXPECT_EQ(Plane_Drop_Row(-30, 3), 0);
    EXPECT_EQ(Plane_Drop_Row(30, 3), 2);
    EXPECT_EQ(Plane_Drop_Row(46, 3), 3);
    EXPECT_EQ(Plane_Drop_Row(400, 3), 3);
    Plane(0, 0, 1, 0, "Ebene A");
    Plane(0, 0, 1, 3, "Ebene B");
    Plane(0, 0, 1, 6, "Ebene C");
    Move_Plane_To_Row(0, Plane_Drop_Row(46, 3));
    EXPECT_EQ(Names(), "Ebene B;Ebene C;Ebene A;");
    Move_Plane_To_Row(2, Plane_Drop_Row(30, 3));
    EXPECT_EQ(Names(), "Ebene B;Ebene A;Ebene C;");
    EXPECT_EQ(Get_Plane_By_Index(2)->next, nullptr);
    EXPECT_EQ(Get_Plane_By_Index(0)->prev, nullptr);
}

TEST_F(PlaneSheets, TheOrderSheetByDragAndTheModelFileNumbers) {
    Plane(0, 0, 1, 0, "Ebene A");
    Plane(0, 0, 1, 3, "Ebene B");
    Plane(0, 0, 1, 6, "Ebene C");
    // The sheet the first time round the screen's centre: its list 10, 30 from its corner.
    const int x0 = NPIXEL_X / 2 - 172, y0 = NPIXEL_Y / 2 - 190;
    const int lx = x0 + 10 + 20, ly = y0 + 30;
    Script("sheet Reihenfolge der Ebenen\ndrag " + std::to_string(lx) + " " +
           std::to_string(ly + 8) + " " + std::to_string(lx) + " " + std::to_string(ly + 46) +
           "\nclick \"OK\"\n");
    Edit_Plane_Order();
    EXPECT_EQ(Names(), "Ebene B;Ebene C;Ebene A;");
    // The model file numbers the planes in the new order.
    const std::string file = Written(Write_Planes);
    const size_t b = file.find("Ebene B"), c = file.find("Ebene C"), a = file.find("Ebene A");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(b, c);
    EXPECT_LT(c, a);
}

// Without areas and lanes the short question; a wheel-load lane alone brings the full sheet,
// whose " ja " deletes the plane with its lane in one undo step.
TEST_F(PlaneSheets, APlaneWithOnlyAWheelLaneGetsTheFullDeletionSheet) {
    Init_Wheel_Loads();
    Clear_Undo_Files();
    Model_Plane* p = Plane(0, 0, 1, 0, "Decke");
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Confirm_Plane_Deletion(p), 0);
    EXPECT_NE(Log().find("soll aus der | Ebenenverwaltung | entfernt werden?"), std::string::npos)
        << Log();
    New_Wheel_Lane()->plane = p;
    const int sheets = plat::Sheet_Activation_Count("Ebene l\x94schen");
    Script("sheet\nclick \"nein\"\n");
    EXPECT_EQ(Confirm_Plane_Deletion(p), 0);
    EXPECT_EQ(plat::Sheet_Activation_Count("Ebene l\x94schen"), sheets + 1);
    // From the management sheet: the delete button, then " ja ".
    Script("sheet Ebenenverwaltung\nclick \"ausgew\xC3\xA4hlte Ebene l\xC3\xB6schen\"\nsheet\n"
           "click \" ja \"\n");
    Manage_Planes();
    EXPECT_EQ(Count_Planes(), 0) << Log();
    EXPECT_EQ(Count_Plane_Lanes(p), 0);
    EXPECT_EQ(Wheel_Loads().first_lane, nullptr);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Ebene l\x94schen");
    Clear_Undo_Files();
}

// The full deletion sheet shows delplane.bmp right of its question, above the buttons: a frame
// that the sheet showed holds the picture whole at (W - 70, 198).
TEST_F(PlaneSheets, TheDeletionSheetShowsItsPicture) {
    Init_Wheel_Loads();
    Model_Plane* p = Plane(0, 0, 1, 0, "Decke");
    New_Wheel_Lane()->plane = p;
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const Picture_File picture = Read_Bmp(SUITE_SOURCE_DIR "/kwint/data/pictures/delplane.bmp");
    ASSERT_EQ(picture.w, 56);
    const std::string png = dir + "/frames";
    Capture_Frames(png, [&] {
        Script("sheet\nsleep 50\nclick \"nein\"\n");
        EXPECT_EQ(Confirm_Plane_Deletion(p), 0);
    });
    const int x0 = NPIXEL_X / 2 - 127, y0 = NPIXEL_Y / 2 - 150;
    EXPECT_TRUE(Frames_Show_Cell(png, picture, 0, 56, 56, 0, x0 + 254 - 70, y0 + 198, 0xC0C0C0u));
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    Free_Wheel_Lanes();
}

// The creation sheet marks its hint with infospot.bmp: a frame it showed holds the picture.
TEST_F(PlaneSheets, TheCreationSheetShowsTheHintsMark) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const Picture_File picture = Read_Bmp(SUITE_SOURCE_DIR "/kwint/data/pictures/infospot.bmp");
    ASSERT_EQ(picture.w, 32);
    const std::string png = dir + "/spot";
    EXPECT_TRUE(Shown_While(png, [this] {
        Script("sheet Ebenenerzeugung\nsleep 50\nkey 27\n");
        EXPECT_EQ(Create_Plane_Sheet(), nullptr);
    }, picture, 0xFFFFFFu));
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

// The panel: the equation with the signs of b and c before their magnitudes, the z-axis
// sentence, and no area objects.
TEST_F(PlaneSheets, TheInformationPanelTexts) {
    Model_Plane* p = Plane(0, -1, 0, 2, "Wand");
    p->sign = 1;
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "Panel", 1, 1), 1);
    const int n = Init_View_Area(110, 130, 480, 480, 0, 1);
    ASSERT_GE(n, 0);
    Show_Plane_Info(n, p);
    std::string texts;
    for (const ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
        if (it->text) texts += std::string(it->text) + "|";
    Close_View_Area(n);
    Undefine_Prop_Sheet();
    for (const char* want : {"0.0000 X - 1.0000 Y + 0.0000 Z = 2.0000|",
                             "Die lokale z-Achse zeigt zum |globalen Ursprung hin.|",
                             "keine Fl\x84" "chenobjekte|"})
        EXPECT_NE(texts.find(want), std::string::npos) << want << "\n" << texts;
}

TEST_F(PlaneSheets, TheZAxisSentenceByCase) {
    struct Case {
        double a, b, c;
        int sign;
        const char* first;
        const char* second;
    } cases[] = {
        {0, 0, 1, 1, "Die lokale z-Achse zeigt in Richtung", "der globalen Z-Achse."},
        {0, 0, 1, -1, "Die lokale z-Achse zeigt entgegengesetzt", "der globalen Z-Achse."},
        {1, 0, 0, -1, "Die lokale z-Achse zeigt in Richtung", "der globalen X-Achse."},
        {1, 0, 0, 1, "Die lokale z-Achse zeigt entgegengesetzt", "der globalen X-Achse."},
        {0, 1, 0, -1, "Die lokale z-Achse zeigt in Richtung", "der globalen Y-Achse."},
        {0.6, 0.8, 0, -1, "Die lokale z-Achse zeigt vom", "globalen Ursprung weg."},
        {0.6, 0.8, 0, 1, "Die lokale z-Achse zeigt zum ", "globalen Ursprung hin."},
    };
    for (const Case& c : cases) {
        Model_Plane p;
        p.a = c.a, p.b = c.b, p.c = c.c, p.sign = c.sign;
        const char *first = nullptr, *second = nullptr;
        Plane_Z_Axis_Sentence(&p, &first, &second);
        EXPECT_STREQ(first, c.first);
        EXPECT_STREQ(second, c.second);
    }
}

} // namespace
