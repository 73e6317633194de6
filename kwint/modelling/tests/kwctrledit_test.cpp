// The control-point flags: the flag's pixels (fill in the symbol's colour beside the black
// chequer, the black pole, the yellow square and the green ring at the foot), nothing while the
// flags are not shown, the foot of a beam point kept 5 pixels off the line's ends, the records
// that are not drawn, and the flags drawn through the depth-sorted queue; their pick boxes and
// the sheet "Kontrollpunkt" that a double click opens.
#include "kwint/modelling/kwctrledit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwctrlpt.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

class ControlFlags : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Init_Control_Points();
        Delete_All_Control_Points();
        Display().s[Disp_Control_Point_Flags] = 1;
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        Delete_All_Control_Points();
        Free_Draw_Queue();
        LineTest::TearDown();
    }
    static void Pixel_Of(double X, double Y, double Z, int* px, int* py) {
        double u, v, w;
        Project_Model_Point(X, Y, Z, &u, &v, &w);
        World_To_Pixel(u, v, px, py);
    }
};

TEST_F(ControlFlags, TheFlagsPixels) {
    const int x = 100, y = 100;
    struct Case {
        int symbol;
        uint32_t fill;
    } cases[] = {{0, 0xFFFF00}, {1, 0xFF9D9D}, {2, 0x00FFFF}, {3, 0x00FF00}};
    for (const Case& c : cases) {
        Draw_Control_Point_Symbol(x, y, c.symbol);
        pxFlsh();
        Snapshot png(dir + "/flag.png");
        ASSERT_TRUE(png.Ok());
        // Inside the flag: the second square of the top row in the fill colour, the first black.
        EXPECT_EQ(png.At(x + 4, y - 19), c.fill) << c.symbol;
        EXPECT_EQ(png.At(x + 7, y - 19), 0x000000u) << c.symbol;
        // Of the 16 x 10 pixels inside the border half are the fill colour (12 of 24 squares,
        // less the border's rows and columns).
        EXPECT_GT(png.Count(c.fill, x + 1, y - 20, x + 16, y - 11), 40) << c.symbol;
        EXPECT_EQ(png.At(x, y - 5), 0x000000u);   // the pole
        EXPECT_EQ(png.At(x + 1, y + 1), 0xFFFF00u); // the yellow square
        EXPECT_EQ(png.At(x + 2, y), 0x008000u);     // the green ring
        EXPECT_EQ(png.At(x, y), 0x008000u);         // its centre dot
        EXPECT_EQ(png.At(x + 3, y), 0xFFFFFFu);     // nothing beyond the ring
        EXPECT_EQ(png.At(x + 18, y - 15), 0xFFFFFFu); // nothing right of the flag
    }
    // Not shown, or a symbol outside 0..3: nothing.
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Display().s[Disp_Control_Point_Flags] = 0;
    Draw_Control_Point_Symbol(x, y, 0);
    Display().s[Disp_Control_Point_Flags] = 1;
    Draw_Control_Point_Symbol(x, y, 4);
    pxFlsh();
    Snapshot png(dir + "/none.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Count(0xFFFFFF, x - 3, y - 22, x + 18, y + 3), 22 * 26);
}

// A beam point at s = 0 stands 5 pixels from the start node, one beyond the length 5 pixels
// before the end node; measured from the end the same from the end node. Kind 4 and a
// missing line are not placed.
TEST_F(ControlFlags, BeamPointsStayFivePixelsOffTheEnds) {
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    l->number = 7;
    Camera() = Camera_State(); // the initial eye, whatever the tests before left
    Setup_3D_Camera();
    Pixel_Scale(100, 300);
    int sx, sy, ex, ey;
    Pixel_Of(0, 0, 0, &sx, &sy);
    Pixel_Of(4, 0, 0, &ex, &ey);
    ASSERT_GT(std::hypot(ex - sx, ey - sy), 100.0);
    Control_Point* c = New_Control_Point(2);
    c->number = 7;
    struct Case {
        double s;
        int from_end;
        bool near_start;
    } cases[] = {{0, 0, true}, {9, 0, false}, {0, 1, false}, {-1, 1, false}, {9, 1, true}};
    for (const Case& k : cases) {
        c->s = k.s, c->from_end = k.from_end;
        ASSERT_EQ(Place_Control_Point(c), 1);
        const int nx = k.near_start ? sx : ex, ny = k.near_start ? sy : ey;
        EXPECT_NEAR(std::hypot(c->screen_x - nx, c->screen_y - ny), 5.0, 1.0)
            << k.s << " " << k.from_end;
    }
    c->number = 8;
    EXPECT_EQ(Place_Control_Point(c), 0);
    EXPECT_EQ(c->valid, 0);
    Control_Point* inside = New_Control_Point(4);
    EXPECT_EQ(Place_Control_Point(inside), 0);
    Control_Point* node = New_Control_Point(1);
    node->number = l->start->number;
    ASSERT_EQ(Place_Control_Point(node), 1);
    EXPECT_EQ(node->screen_x, sx);
    EXPECT_EQ(node->screen_y, sy);
}

// The redraw queues the flags of the valid and visible control points; the queue draws them.
TEST_F(ControlFlags, TheRedrawQueuesTheFlags) {
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    l->number = 3;
    Camera() = Camera_State(); // the initial eye, whatever the tests before left
    Setup_3D_Camera();
    Pixel_Scale(100, 300);
    Control_Point* c = New_Control_Point(2);
    c->number = 3, c->s = 2, c->symbol = 3;
    New_Control_Point(2)->number = 99; // its line is missing: not queued
    Free_Draw_Queue();
    Draw_Control_Points(1);
    EXPECT_EQ(Draw_Queue_Size(), 1);
    Flush_Draw_Queue(nullptr);
    pxFlsh();
    Snapshot png(dir + "/queued.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(c->screen_x + 4, c->screen_y - 19), 0x00FF00u);
    EXPECT_EQ(png.At(c->screen_x, c->screen_y - 5), 0x000000u);
    // Flags off: nothing queued.
    Free_Draw_Queue();
    Display().s[Disp_Control_Point_Flags] = 0;
    Draw_Control_Points(1);
    EXPECT_EQ(Draw_Queue_Size(), 0);
}

// In plane editing the flags of the nodes in the active plane are drawn at once and get their
// pick boxes; a node outside the plane neither.
TEST_F(ControlFlags, PlaneEditingDrawsTheFlagsOfThePlane) {
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pixel_Scale(100, 300);
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Model_Point* in = Point(0, 0, 0);
    Model_Point* out = Point(1, 0, 0);
    in->in_plane = 1, out->in_plane = 0;
    in->vx = 1, in->vy = 1, out->vx = 2, out->vy = 1;
    Set_View_Mode(2);
    Control_Point* a = New_Control_Point(1);
    a->number = in->number, a->symbol = 1;
    Control_Point* b = New_Control_Point(1);
    b->number = out->number;
    Draw_Plane_Control_Points();
    pxFlsh();
    int x, y;
    World_To_Pixel(1, 1, &x, &y);
    Snapshot png(dir + "/plane.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(x + 4, y - 19), 0xFF9D9Du);
    EXPECT_EQ(png.At(x, y - 5), 0x000000u);
    EXPECT_NE(a->pick, nullptr);
    EXPECT_EQ(b->pick, nullptr);
    EXPECT_EQ(png.Count(0xFFFF00, b->screen_x - 1, b->screen_y - 21, b->screen_x + 17, b->screen_y + 1), 0);
    // Out of plane editing nothing.
    Set_View_Mode(0);
    Draw_Plane_Control_Points();
    EXPECT_NE(a->pick, nullptr);
}

} // namespace

namespace {

class PrintOptions : public ControlFlags {};

// "Druckoptionen": kinds 1 and 3 show no protocol rows and keep those switches; in kind 2 the
// first row "Querschnittsinformationen" switches 0; cancel leaves the record.
TEST_F(PrintOptions, TheSwitchesOfAControlPoint) {
    const int x0 = NPIXEL_X / 2 - 168, y0 = NPIXEL_Y / 2 - 200; // 336 x 400, centred
    const int ax = x0 + 10, ay = y0 + 36;                         // its view area
    for (int kind : {1, 3}) {
        Output_Scope s{};
        for (int k = 0; k < 18; ++k)
            s.s[k] = k % 2;
        s.s[13] = 2;
        const Output_Scope before = s;
        Script("click \"OK\"\n");
        ASSERT_EQ(Edit_Control_Point_Print_Options(kind, &s), 1) << kind;
        for (int k = 0; k < 18; ++k)
            EXPECT_EQ(s.s[k], before.s[k]) << kind << " " << k;
    }
    Output_Scope s{};
    s.s[0] = 1;
    const std::string at = std::to_string(ax + 30) + " " + std::to_string(ay + 20 - 4) + "\n";
    Script("press " + at + "release " + at + "sleep 100\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Control_Point_Print_Options(2, &s), 0);
    EXPECT_EQ(s.s[0], 1);
    Script("press " + at + "release " + at + "sleep 100\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Control_Point_Print_Options(2, &s), 1);
    EXPECT_EQ(s.s[0], 0) << Log();
    EXPECT_EQ(Edit_Control_Point_Print_Options(5, &s), 0);
}

// Every kind's print options and the control point's sheet, through the layout check while they
// wait: no tick box or choice dot is cut by its area's left edge.
TEST_F(PrintOptions, TheSheetsShowTheirTickBoxesAndChoiceDotsWhole) {
    for (int kind = 1; kind <= 4; ++kind) {
        Output_Scope s{};
        for (int k = 0; k < 18; ++k)
            s.s[k] = 1;
        const Cut_Marks m = Cut_Choice_Marks([&] {
            Script("sleep 100\nclick \"Abbrechen\"\n");
            EXPECT_EQ(Edit_Control_Point_Print_Options(kind, &s), 0) << kind;
        });
        EXPECT_GT(m.shown, 0) << kind;
        EXPECT_EQ(m.cut, std::vector<std::string>{}) << kind;
    }
    Line(Point(0, 0, 0), Point(4, 0, 0))->number = 7;
    Control_Point* c = New_Control_Point(2);
    c->number = 7, c->s = 1.5, c->scope_mode = 2, c->detail = 1;
    const Cut_Marks m = Cut_Choice_Marks([&] {
        Script("sheet Kontrollpunkt\nsleep 100\nclick \"Abbrechen\"\n");
        EXPECT_EQ(Edit_Control_Point(c), 0);
    });
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.cut, std::vector<std::string>{});
}

} // namespace

namespace {

// The sheet "Kontrollpunkt" of one beam control point, centred on the screen (440 x 250), its
// view area at (x0 + 10, y0 + 36).
class ControlPointSheet : public ControlFlags {
  protected:
    Control_Point* c = nullptr;
    int ax = 0, ay = 0;
    void SetUp() override {
        ControlFlags::SetUp();
        plat::Sheet_Reset();
        plat::Message_Reset_Answers();
        ax = NPIXEL_X / 2 - 220 + 10, ay = NPIXEL_Y / 2 - 125 + 36;
        Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
        l->number = 7;
        c = New_Control_Point(2);
        c->number = 7, c->s = 1.5, c->symbol = 0, c->scope_mode = 2, c->scope_mask = 12345;
        c->text = strdup("alt");
    }
    void TearDown() override {
        plat::Message_Reset_Answers();
        ControlFlags::TearDown();
    }
    // A click at a pixel of the view area (then a pause, unless a sheet is to follow it).
    std::string At(int x, int y, bool pause = true) const {
        const std::string p = std::to_string(ax + x) + " " + std::to_string(ay + y) + "\n";
        return "press " + p + "release " + p + (pause ? "sleep 50\n" : "");
    }
};

// OK stores the working copy: the end measured from, the symbol clicked, the requests; the
// mask of an own scope stays while the scope is switched away from "individuell".
TEST_F(ControlPointSheet, ConfirmationStoresTheWorkingCopy) {
    Script("sheet Kontrollpunkt\nchoose \"Endknoten\"\nsleep 50\n" + At(100 + 24 * 3 + 10, 28) +
           "click \"Schnittgr\xC3\xB6\xC3\x9F" "enexport\"\nsleep 50\nchoose \"standard\"\nsleep 50\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 1) << Log();
    EXPECT_EQ(c->from_end, 1);
    EXPECT_EQ(c->symbol, 3);
    EXPECT_EQ(c->export_forces, 0);
    EXPECT_EQ(c->detail, 1);
    EXPECT_EQ(c->scope_mode, 1);
    EXPECT_EQ(c->scope_mask, 12345);
    EXPECT_DOUBLE_EQ(c->s, 1.5);
    ASSERT_NE(c->text, nullptr);
    EXPECT_STREQ(c->text, "alt");
    // Cancel leaves everything as it was.
    Script("sheet Kontrollpunkt\nchoose \"Anfangsknoten\"\nsleep 50\nclick \"Detailnachweis\"\nsleep 50\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 0);
    EXPECT_EQ(c->from_end, 1);
    EXPECT_EQ(c->detail, 1);
}

// "Druckoptionen" opens the print options only for "individuell" with "Detailnachweis" on.
TEST_F(ControlPointSheet, ThePrintOptionsFollowTheOwnScope) {
    const int before = plat::Sheet_Activation_Count("Druckoptionen");
    Script("sheet Kontrollpunkt\n" + At(120, 160, false) + "sheet Druckoptionen\nclick \"OK\"\nsleep 50\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 1) << Log();
    EXPECT_EQ(plat::Sheet_Activation_Count("Druckoptionen"), before + 1);
    // The confirmed print options pack the mask anew: the switches of 12345.
    Output_Scope s;
    Unpack_Output_Scope(12345, &s);
    EXPECT_EQ(c->scope_mask, Pack_Output_Scope(&s));
    c->scope_mode = 1;
    Script("sheet Kontrollpunkt\n" + At(120, 160) + "sleep 100\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Druckoptionen"), before + 1);
}

// Text typed over several lines is stored as one line with blanks, trimmed.
TEST_F(ControlPointSheet, TextOverLinesIsStoredAsOneLine) {
    std::free(c->text);
    c->text = nullptr;
    const std::string field = std::to_string(ax + 300) + " " + std::to_string(ay + 40) + "\n";
    // Into the field, the keys, out of it by a click beside it, and OK.
    Script("sheet Kontrollpunkt\npress " + field + "mouse " + field + "release " + field +
           "key ' '\nkey 'a'\nkey 13\nkey 'b'\nkey 13\n" + At(60, 40) + "click \"OK\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 1) << Log();
    ASSERT_NE(c->text, nullptr);
    EXPECT_STREQ(c->text, "a b");
}

// Deleting asks first: "nein" keeps the sheet open, "ja" removes the control point and its pick
// box at once.
TEST_F(ControlPointSheet, DeletingAsksAndTakesThePickBoxAtOnce) {
    Camera() = Camera_State();
    Setup_3D_Camera();
    Pixel_Scale(100, 300);
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Control_Points(1);
    ASSERT_NE(c->pick, nullptr);
    const int px = c->screen_x + 9, py = c->screen_y - 16;
    plat::Message_Push_Answer(0);
    Script("sheet Kontrollpunkt\nclick \"Kontrollpunkt l\xC3\xB6schen\"\nsleep 100\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 0) << Log();
    EXPECT_EQ(kwint::Count_Control_Points(), 1);
    EXPECT_EQ(Pick_Object_At(px, py), 1); // a single click is taken
    plat::Message_Push_Answer(1);
    Script("sheet Kontrollpunkt\nclick \"Kontrollpunkt l\xC3\xB6schen\"\n");
    EXPECT_EQ(Edit_Control_Point(c), 1) << Log();
    EXPECT_EQ(kwint::Count_Control_Points(), 0);
    EXPECT_EQ(Pick_Object_At(px, py), 0);
    c = nullptr;
}

// A double click on the flag opens the sheet; a single click is only taken; hidden flags and
// a missing line give no pick box.
TEST_F(ControlPointSheet, ADoubleClickOpensTheSheet) {
    Camera() = Camera_State();
    Setup_3D_Camera();
    Pixel_Scale(100, 300);
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Control_Point* lost = New_Control_Point(2);
    lost->number = 99;
    Draw_Control_Points(1);
    EXPECT_EQ(lost->pick, nullptr);
    ASSERT_NE(c->pick, nullptr);
    const int px = c->screen_x + 9, py = c->screen_y - 16;
    const int before = plat::Sheet_Activation_Count("Kontrollpunkt");
    DOUBLE_CLICK = 0;
    EXPECT_EQ(Pick_Object_At(px, py), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Kontrollpunkt"), before);
    Script("sheet Kontrollpunkt\nclick \"Abbrechen\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(px, py), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Kontrollpunkt"), before + 1);
    EXPECT_EQ(DOUBLE_CLICK, 0);
    // Beside the box nothing; flags hidden: the box goes with the next redraw.
    EXPECT_EQ(Pick_Object_At(c->screen_x + 9, c->screen_y + 20), 0);
    Display().s[Disp_Control_Point_Flags] = 0;
    Draw_Control_Points(1);
    EXPECT_EQ(c->pick, nullptr);
    EXPECT_EQ(Pick_Object_At(px, py), 0);
}

} // namespace

namespace {

// The table sheet "Kontrollpunkte" (780 x 470, centred): the register strip at (x0 + 6, y0 + 36),
// 769 pixels wide, with the tabs of nodes and beams and the buttons abbrechen, Hilfe and
// bestätigen at its right end; the list area below it at (x0 + 6, y0 + 73), rows of 65 pixels
// from y 14.
class ControlPointTable : public ControlFlags {
  protected:
    int x0 = 0, y0 = 0;
    void SetUp() override {
        ControlFlags::SetUp();
        plat::Sheet_Reset();
        int l = NPIXEL_X / 2 - 390, t = NPIXEL_Y / 2 - 235, r = l + 780, b = t + 470;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b); // kept on the screen
        x0 = l, y0 = t;
    }
    static std::string Click(int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + p + "release " + p + "sleep 50\n";
    }
    std::string Button(int k) const { return Click(x0 + 6 + 769 - 99 + 33 * k + 14, y0 + 36 + 3 + 14); }
    std::string Tab(int kind) const { return Click(x0 + 6 + 8 + 110 * (kind - 1) + 50, y0 + 36 + 19); }
    std::string Row_Delete(int row) const { return Click(x0 + 6 + 4 + 6, y0 + 73 + 14 + 65 * (row - 1) + 6 + 7); }
    std::string Append(int rows) const { return Click(x0 + 6 + 4 + 10, y0 + 73 + 14 + 65 * rows + 6 + 7); }
    // The fields of a record in one text, to compare records.
    static std::string Fields(const Control_Point* c) {
        char t[300];
        std::snprintf(t, sizeof t, "%d %d %d %d %d %d %d %d %.3f %.3f %.3f '%s'", c->kind, c->number,
                      c->from_end, c->symbol, c->export_forces, c->detail, c->scope_mode,
                      c->scope_mask, c->s, c->x, c->y, c->text ? c->text : "");
        return t;
    }
    static std::vector<std::string> All() {
        std::vector<std::string> out;
        for (const Control_Point* c = First_Control_Point(); c; c = c->next)
            out.push_back(Fields(c));
        return out;
    }
    // A record as the model file gives it.
    static Control_Point* Add(int kind, int number, int from_end, int symbol, int export_forces,
                              int detail, int mode, int mask, double s, double x, double y,
                              const char* text) {
        Control_Point* c = New_Control_Point(kind);
        c->number = number, c->from_end = from_end, c->symbol = symbol;
        c->export_forces = export_forces, c->detail = detail, c->scope_mode = mode;
        c->scope_mask = mask, c->s = s, c->x = x, c->y = y;
        c->text = text ? strdup(text) : nullptr;
        return c;
    }
};

// Opening and confirming keeps every record, the lines' and positions' too (they have no tab),
// ordered by kind; a kind the sheet does not know is dropped. Cancel keeps the list as it was.
TEST_F(ControlPointTable, ConfirmingKeepsEveryRecordByKind) {
    Add(3, 5, 1, 3, 0, 1, 2, 999, 2.25, 0, 0, "Lager links");
    Add(2, 7, 0, 0, 1, 0, 1, 4321, 1.5, 0, 0, nullptr);
    Add(9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    Add(4, 3, 0, 1, 1, 1, 0, 77, 0, 1.5, 2.5, "in Pos 3");
    Add(1, 2, 0, 2, 0, 0, 1, 55, 0, 0, 0, "Knoten 2");
    const std::vector<std::string> before = All();
    Script("sheet Kontrollpunkte\n" + Button(0));
    Edit_Control_Points();
    EXPECT_EQ(All(), before);
    Script("sheet Kontrollpunkte\n" + Button(2));
    Edit_Control_Points();
    const std::vector<std::string> expected = {before[4], before[1], before[0], before[3]};
    EXPECT_EQ(All(), expected) << Log();
}

// A row deleted in the beams' list is gone after the confirmation; a row appended in the nodes'
// list is a node with the defaults of its kind (symbol 2, the node standard scope).
TEST_F(ControlPointTable, DeletingAndAppendingRows) {
    Add(2, 7, 0, 0, 1, 1, 1, 4321, 1.5, 0, 0, "weg");
    Add(2, 8, 0, 0, 1, 1, 1, 4321, 0.5, 0, 0, "bleibt");
    Script("sheet Kontrollpunkte\n" + Tab(2) + Row_Delete(1) + Tab(1) + Append(0) + Button(2));
    Edit_Control_Points();
    ASSERT_EQ(kwint::Count_Control_Points(), 2) << Log();
    const Control_Point* node = First_Control_Point();
    EXPECT_EQ(node->kind, 1);
    EXPECT_EQ(node->symbol, 2);
    EXPECT_EQ(node->export_forces, 1);
    EXPECT_EQ(node->detail, 1);
    EXPECT_EQ(node->scope_mode, 1);
    EXPECT_EQ(node->scope_mask, Control_Point_Standard_Mask(1));
    EXPECT_EQ(node->text, nullptr);
    EXPECT_EQ(node->next->number, 8);
    EXPECT_STREQ(node->next->text, "bleibt");
    // The standard records of the kinds differ (the node's has no cross-section information).
    EXPECT_NE(Control_Point_Standard_Mask(1), Control_Point_Standard_Mask(2));
    EXPECT_EQ(Control_Point_Standard_Mask(4), Control_Point_Standard_Mask(1));
    EXPECT_EQ(Control_Point_Standard_Mask(3), Control_Point_Standard_Mask(2));
}

// A row's "Druckoptionen" opens the print options only while its scope is "individuell" with
// "Detailnachweis" on; the switches confirmed there are the row's mask.
TEST_F(ControlPointTable, TheRowsPrintOptions) {
    Add(2, 7, 0, 0, 1, 1, 2, 0, 1.5, 0, 0, nullptr);
    Add(2, 8, 0, 0, 1, 1, 1, 0, 1.5, 0, 0, nullptr);
    const int before = plat::Sheet_Activation_Count("Druckoptionen");
    const int bx = x0 + 6 + 705 + 13, by = y0 + 73 + 14 + 16 + 10;
    const std::string first = std::to_string(bx) + " " + std::to_string(by) + "\n";
    Script("sheet Kontrollpunkte\n" + Tab(2) + "press " + first + "release " +
           first + "sheet Druckoptionen\nclick \"OK\"\nsleep 50\n" + Click(bx, by + 65) + Button(2));
    Edit_Control_Points();
    EXPECT_EQ(plat::Sheet_Activation_Count("Druckoptionen"), before + 1) << Log();
    ASSERT_EQ(kwint::Count_Control_Points(), 2);
    // The sheet's OK stored the switches it showed: all off, as the mask 0 gave them.
    EXPECT_EQ(First_Control_Point()->scope_mask, 0);
}

} // namespace
