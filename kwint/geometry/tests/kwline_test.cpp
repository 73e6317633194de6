// Lines: numbers and point counts of creation and deletion, layers, clipping to the depth
// range, the hit test of a click, the in-plane marks, the traces, the system table of the frame
// classes, and the drawing by its pixels (thick lines, division marks).
#include "kwint/geometry/kwline.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwlsupport.h"
#include "platform/tests/frame_capture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

class Lines : public LineTest {
  protected:
    void TearDown() override {
        Display() = Display_Defaults();
        Set_View_Mode(0);
        LineTest::TearDown();
    }
    // A straight line between pixel ends (its points elsewhere: the hit test reads the pixels).
    Model_Line* Pixel_Line(int x1, int y1, int x2, int y2) {
        Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(1, 0, 0));
        l->spx = x1, l->spy = y1, l->epx = x2, l->epy = y2;
        return l;
    }
};

TEST_F(Lines, NumbersAndPointCountsFollowCreationAndDeletion) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(1, 0, 0);
    Model_Point* c = Create_Point(1, 1, 0);
    EXPECT_EQ(Create_Line_Between_Points(nullptr, nullptr), nullptr);
    Model_Line* ab = Create_Line_Between_Points(a, b);
    Model_Line* bc = Create_Line_Between_Points(b, c);
    EXPECT_EQ(ab->number, 1);
    EXPECT_EQ(bc->number, 2);
    EXPECT_EQ(ab->start_number, a->number);
    EXPECT_EQ(bc->end_number, c->number);
    EXPECT_EQ(ab->flags, 0x10000u);
    EXPECT_EQ(std::string(ab->name), std::string(20, ' '));
    ASSERT_NE(ab->generation, nullptr);
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(b->line_count, 2);
    bc->number = 7;
    Model_Line* ca = Create_Line_Between_Points(c, a);
    EXPECT_EQ(ca->number, 8);
    EXPECT_EQ(Count_Lines(), 3);
    EXPECT_EQ(Find_Line_By_Ext_Number(7), bc);
    EXPECT_EQ(Find_Line_By_Ext_Number(2), nullptr);
    // A selected line leaves the selection with its deletion.
    Select_Object(Line_Pick_Kind(), bc);
    EXPECT_EQ(Count_Selected_Lines(), 1);
    EXPECT_EQ(Get_First_Selected_Line_Number(), 7);
    Delete_Line(bc);
    EXPECT_EQ(Count_Selected_Lines(), 0);
    EXPECT_EQ(First_Selected_Object(Line_Pick_Kind()), nullptr);
    EXPECT_EQ(b->line_count, 1);
    EXPECT_EQ(c->line_count, 1);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Get_Max_Line_Ext_Number(), 8);
    // A line with one end only counts at that end.
    Model_Line* half = Create_Line_Between_Points(nullptr, c);
    EXPECT_EQ(c->line_count, 2);
    Delete_Line(half);
    EXPECT_EQ(c->line_count, 1);
    Delete_All_Lines();
    EXPECT_EQ(a->line_count, 0);
    EXPECT_EQ(Count_Lines(), 0);
}

TEST_F(Lines, AreaUsesLockTheLineAndItsPointsInTheView) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(1, 0, 0);
    Model_Line* l = Create_Line_Between_Points(a, b);
    Add_Line_Use_Count(l, 1);
    EXPECT_EQ(l->use_count, 1);
    EXPECT_EQ(l->lock_count, 1);
    EXPECT_EQ(a->lock_count, 1);
    // In plane editing a use does not lock.
    Set_View_Mode(2);
    Add_Line_Use_Count(l, 1);
    EXPECT_EQ(l->use_count, 2);
    EXPECT_EQ(l->lock_count, 1);
    Set_View_Mode(0);
    Add_Line_Lock_Count(l, -1);
    EXPECT_EQ(b->lock_count, 0);
    // Recounting takes the counts from the lines again.
    a->line_count = 7;
    Recount_Use_Counts();
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(l->use_count, 0);
}

TEST_F(Lines, TheEndCoordinatesFollowThePoints) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 2;
    Model_Point* a = Create_Point(1, 2, 2);
    Model_Point* b = Create_Point(4, 6, 2);
    Model_Line* l = Create_Line_Between_Points(a, b);
    Setup_3D_Camera();
    double u, v, depth;
    Project_Model_Point(4, 6, 2, &u, &v, &depth);
    EXPECT_DOUBLE_EQ(l->x2, u);
    EXPECT_DOUBLE_EQ(l->z2, depth);
    // In plane editing from the plane coordinates of the points.
    Mark_Points_In_Plane(0, 0, 1, 2, 0.001);
    Activate_Plane(plane, 0);
    Set_View_Mode(2);
    Global_To_Plane_Points();
    b->vx += 1;
    Update_Line_End_Coords(l);
    EXPECT_DOUBLE_EQ(l->x2, b->vx);
    EXPECT_NEAR(l->X2, 5, 1e-12);
    EXPECT_NEAR(l->Z2, 2, 1e-12);
}

TEST_F(Lines, ANewLineGoesToTheCurrentLayerExceptInTheFrameClasses) {
    const struct {
        int application, layer;
    } cases[] = {{105, 3}, {104, 3}, {220, 0}, {121, 0}};
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (const auto& c : cases) {
        Application(c.application);
        Chooser().load_image_key = 3;
        Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(1, 0, 0));
        EXPECT_EQ(l->layer, c.layer) << c.application;
        // A line of another layer than the current one is neither registered for picks nor
        // drawn.
        Chooser().load_image_key = 5;
        Register_Line_Pick_Box(l);
        EXPECT_EQ(l->pick == nullptr, c.layer == 3) << c.application;
    }
    Chooser().load_image_key = 0;
}

TEST_F(Lines, DepthClippingInterpolatesToTheNearAndFarDepth) {
    // The range runs from 0 (far) to 10 (near); the line from (0, 0) to (4, 2) in the view.
    const struct {
        double d1, d2;
        int in_view;
    } cases[] = {{-5, 5, 1}, {5, 15, 1}, {-5, 15, 1}, {15, -5, 1}, {2, 8, 1},
                 {20, 30, 0}, {-3, -1, 0}, {10, 10, 1}, {-1, 0, 1}};
    Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(1, 0, 0));
    const double x1 = 0, y1 = 0, x2 = 4, y2 = 2, low = 0, high = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << " " << c.d2);
        l->x1 = x1, l->y1 = y1, l->z1 = c.d1, l->x2 = x2, l->y2 = y2, l->z2 = c.d2;
        Clip_Line_To_Depth_Range(l, low, high);
        EXPECT_EQ(l->in_view, c.in_view);
        if (!c.in_view) continue;
        // Each clipped end: the point of the segment at the depth it was clipped to.
        auto expect_end = [&](double d, double cx, double cy, double cz) {
            const double bound = std::clamp(d, low, high);
            EXPECT_DOUBLE_EQ(cz, bound);
            const double t = (bound - c.d1) / (c.d2 - c.d1);
            EXPECT_NEAR(cx, x1 + t * (x2 - x1), 1e-12);
            EXPECT_NEAR(cy, y1 + t * (y2 - y1), 1e-12);
        };
        if (c.d1 != c.d2) {
            expect_end(c.d1, l->cx1, l->cy1, l->cz1);
            expect_end(c.d2, l->cx2, l->cy2, l->cz2);
        }
    }
    // A hidden line is neither clipped nor taken out of the view.
    l->flags = 0;
    l->z1 = 20, l->z2 = 30;
    Clip_Line_To_Depth_Range(l, low, high);
    EXPECT_EQ(l->in_view, 1);
    EXPECT_EQ(l->cz1, 20.0);
}

TEST_F(Lines, AClickThreePixelsFromALineHitsAndFurtherMisses) {
    // The line runs along (4, 3) from (100, 100): the pixel (100 + dx, 100 + dy) lies
    // |4 dy - 3 dx| / 5 from it. Whole pixels can't lie 3.5 off such a line; 3.4 and 3.6 bound it.
    Model_Line* l = Pixel_Line(100, 100, 180, 160);
    const struct {
        int x, y;
        double distance;
        int straight, arc;
    } cases[] = {{103, 106, 3.0, 1, 1}, {101, 105, 3.4, 0, 0}, {102, 106, 3.6, 0, 0},
                 {100, 100, 0.0, 1, 1}, {300, 250, 0.0, 1, 0}, {97, 94, 3.0, 1, 0},
                 {105, 100, 3.0, 1, 1},
                 {76, 82, 0.0, 1, 0}};
    // An arc polygon of the same segment: a click has to fall within the segment.
    Line_Arc* arc = Alloc_Arc();
    arc->count = 2;
    arc->px = new int[2]{100, 180};
    arc->py = new int[2]{100, 160};
    for (const auto& c : cases) {
        EXPECT_NEAR(std::fabs(4.0 * (c.y - 100) - 3.0 * (c.x - 100)) / 5, c.distance, 1e-12);
        EXPECT_EQ(Hit_Test_Line(l, c.x, c.y), c.straight) << c.x << " " << c.y;
        EXPECT_EQ(Hit_Test_Arc(arc, c.x, c.y), c.arc) << c.x << " " << c.y;
    }
    // Through the pick callback: a hit selects, a second one deselects, a miss does nothing.
    EXPECT_EQ(Handle_Line_Pick(l, 1, 103, 106), 1);
    EXPECT_EQ(Count_Selected_Lines(), 1);
    EXPECT_EQ(Handle_Line_Pick(l, 1, 101, 105), 0);
    EXPECT_EQ(Count_Selected_Lines(), 1);
    EXPECT_EQ(Handle_Line_Pick(l, 1, 103, 106), 1);
    EXPECT_EQ(Count_Selected_Lines(), 0);
    // The arc line takes the click only along its polygon.
    l->arc = arc;
    EXPECT_EQ(Handle_Line_Pick(l, 1, 300, 250), 0);
    EXPECT_EQ(Handle_Line_Pick(l, 1, 97, 94), 0);
    EXPECT_EQ(Handle_Line_Pick(l, 1, 105, 100), 1);
    EXPECT_EQ(Count_Selected_Lines(), 1);
    // A line of zero pixel length is never hit; a hidden line takes no picks.
    Model_Line* dot = Pixel_Line(50, 50, 50, 50);
    EXPECT_EQ(Hit_Test_Line(dot, 50, 50), 0);
    dot->spx = 0;
    dot->flags = 0;
    EXPECT_EQ(Handle_Line_Pick(dot, 1, 25, 50), 0);
    Enable_Line_Picking(0);
    EXPECT_EQ(Handle_Line_Pick(l, 1, 105, 100), 0);
    Enable_Line_Picking(1);
}

TEST_F(Lines, LinesOfThePlaneAreMarkedWithTheirArcs) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(2, 0, 0);
    Model_Point* c = Create_Point(2, 2, 1);
    Model_Line* ab = Create_Line_Between_Points(a, b);
    Create_Line_Between_Points(b, c);
    Model_Line* arc = Create_Line_Between_Points(a, b);
    arc->arc = Alloc_Arc(); // the X-Y plane
    Model_Line* other = Create_Line_Between_Points(b, a);
    other->arc = Alloc_Arc();
    other->arc->nz = -1; // the same plane, its normal the other way
    EXPECT_EQ(Mark_Points_In_Plane(0, 0, 1, 0, 0.001), 2);
    EXPECT_EQ(Mark_Lines_In_Plane(1, 0, 0, 1, 0), 2);
    EXPECT_EQ(ab->in_plane, 1);
    EXPECT_EQ(arc->in_plane, 1);
    EXPECT_EQ(other->in_plane, 0);
    Clear_Lines_Plane_Flags();
    EXPECT_EQ(ab->in_plane, 0);
}

TEST_F(Lines, APlaneTakenUpAgainMarksItsLines) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 0;
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(2, 0, 0);
    Model_Line* in = Create_Line_Between_Points(a, b);
    Model_Line* out = Create_Line_Between_Points(b, Create_Point(2, 0, 3));
    Model_Line* arc = Create_Line_Between_Points(b, a);
    arc->arc = Alloc_Arc();
    arc->arc->relative = 0.25;
    out->in_plane = 1;
    Reactivate_Plane_After_Undo(plane);
    EXPECT_EQ(in->in_plane, 1);
    EXPECT_EQ(out->in_plane, 0);
    EXPECT_EQ(arc->in_plane, 1);
    // A plane of no chosen sign has the axes of +1: the arc keeps its sagitta.
    EXPECT_EQ(arc->arc->relative, 0.25);
}

TEST_F(Lines, TracesRunFromEitherEnd) {
    Model_Line* l = Pixel_Line(1, 2, 3, 4);
    l->x1 = 0.5, l->y1 = 1.5, l->x2 = 2.5, l->y2 = 3.5;
    double x[8], y[8];
    int px[8], py[8];
    EXPECT_EQ(Get_Line_Trace_Count(l), 1);
    EXPECT_EQ(Get_Line_Trace_Coords(l, 0, x, y), 1);
    EXPECT_EQ(x[0], 2.5);
    EXPECT_EQ(Get_Line_Trace_Pixels(l, 1, px, py), 1);
    EXPECT_EQ(py[0], 2);
    Line_Arc* a = Alloc_Arc();
    a->count = 4;
    a->vx = new double[4]{0, 1, 2, 3};
    a->vy = new double[4]{0, 0, 0, 0};
    l->arc = a;
    EXPECT_EQ(Get_Line_Trace_Count(l), 3);
    ASSERT_EQ(Get_Line_Trace_Coords(l, 0, x, y), 3);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[2], 3.0);
    ASSERT_EQ(Get_Line_Trace_Coords(l, 1, x, y), 3);
    EXPECT_EQ(x[0], 2.0);
    EXPECT_EQ(x[2], 0.0);
    EXPECT_EQ(Get_Line_Trace_Count(nullptr), 0);
}

TEST_F(Lines, InteriorNodesCutTheLineIntoEqualPieces) {
    const struct {
        double length, h;
        int nodes;
    } cases[] = {{2.0, 0.5, 3}, {4.0, 0.8, 4}, {2.0, 1.0, 1}, {1.0, 1.0, 0}, {0.5, 1.0, 0},
                 {1.0, 0.0, 999}, {std::nan(""), 0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Line_Interior_Node_Count(c.length, c.h), c.nodes) << c.length << " " << c.h;
}

// A row duplicated from another (negative identifier) gets that line's class record; a row
// without number and nodes is no beam and goes unreported.
TEST_F(Lines, ACopiedTableRowTakesTheClassRecordAndAnEmptyRowIsNoBeam) {
    const struct {
        int application;
    } classes[] = {{220}, {121}};
    for (const auto& c : classes) {
        Application(c.application);
        const std::string before = Log();
        Model_Point* a = Create_Point(0, 0, 0);
        Model_Point* b = Create_Point(4, 0, 0);
        Model_Point* d = Create_Point(4, 0, 3);
        Model_Line* first = Create_Line_Between_Points(a, b);
        if (first->section) first->section->ecc_start = 0.25, first->section->hinges = 3;
        if (first->shell) first->shell->tA = 40, first->shell->E = 30000;
        Line_Table_Row rows[3];
        rows[0].id = 1, rows[0].number = 1, rows[0].start_node = a->number;
        rows[0].end_node = b->number;
        rows[1].id = -1, rows[1].number = 2, rows[1].start_node = b->number;
        rows[1].end_node = d->number;
        rows[2].id = 0; // the empty row after the last
        EXPECT_EQ(Apply_System_Table_To_Lines(rows, 3), 0) << c.application;
        ASSERT_EQ(Count_Lines(), 2) << c.application;
        ASSERT_NE(rows[1].line, nullptr);
        EXPECT_NE(rows[1].line, first);
        EXPECT_EQ(rows[1].line->start, b);
        if (first->section) {
            ASSERT_NE(rows[1].line->section, nullptr);
            EXPECT_EQ(rows[1].line->section->ecc_start, 0.25);
            EXPECT_EQ(rows[1].line->section->hinges, 3);
        }
        if (first->shell) {
            ASSERT_NE(rows[1].line->shell, nullptr);
            EXPECT_EQ(rows[1].line->shell->tA, 40);
            EXPECT_EQ(rows[1].line->shell->E, 30000);
        }
        EXPECT_EQ(Log().find("verkn", before.size()), std::string::npos) << c.application;
        while (Count_Lines() > 0)
            Delete_Line(Last_Line());
        while (Count_Points() > 0)
            Delete_Point(Get_Point_By_Index(0));
    }
}

TEST_F(Lines, TheSystemTableLinksItsRowsAndDropsTheRest) {
    Application(220);
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(3, 0, 0);
    Model_Point* c = Create_Point(3, 0, 4);
    Model_Line* old = Create_Line_Between_Points(a, b);
    Create_Line_Between_Points(b, c); // no row names it any more
    Line_Table_Row rows[3];
    rows[0].id = 1, rows[0].number = 11, rows[0].start_node = b->number;
    rows[0].end_node = c->number;
    std::snprintf(rows[0].name, sizeof rows[0].name, "Stiel");
    rows[1].id = 0, rows[1].number = 12, rows[1].start_node = c->number;
    rows[1].end_node = a->number;
    rows[2].id = 0, rows[2].number = 13, rows[2].start_node = a->number, rows[2].end_node = 99;
    EXPECT_EQ(Apply_System_Table_To_Lines(rows, 3), 1);
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(rows[0].line, old);
    EXPECT_EQ(old->start, b);
    EXPECT_EQ(old->number, 11);
    EXPECT_EQ(std::string(old->name), "Stiel               ");
    EXPECT_EQ(rows[2].line, nullptr);
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(b->line_count, 1);
    EXPECT_EQ(c->line_count, 2);
    EXPECT_NE(Log().find("Ein Stab konnte nicht verkn\xC3\xBCpft werden!"), std::string::npos);
    EXPECT_NE(Log().find("Der eingetragene Stab wird ignoriert!"), std::string::npos);
    Line_Table_Row back[4];
    EXPECT_EQ(Fill_System_Table_From_Lines(back, 4), 2);
    EXPECT_EQ(back[1].number, 12);
    EXPECT_EQ(back[1].end_node, a->number);
}

TEST_F(Lines, TheRedrawQueuesTheLinesInViewAndAClickRedrawsFromTheLinesNode) {
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Line* ab = Create_Line_Between_Points(a, Create_Point(2, 0, 0));
    Model_Line* ac = Create_Line_Between_Points(a, Create_Point(0, 0, 2));
    Setup_3D_Camera();
    Pixel_Scale(320, 240);
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Free_Draw_Queue();
    Queue_Draw_Line_Objects(1);
    EXPECT_EQ(Draw_Queue_Size(), 2);
    ASSERT_NE(ab->pick, nullptr);
    EXPECT_NE(ac->queue_node, nullptr);
    const int x = (ab->spx + ab->epx) / 2, y = (ab->spy + ab->epy) / 2;
    EXPECT_EQ(Handle_Line_Pick(ab, 1, x, y), 1);
    EXPECT_EQ(Count_Selected_Lines(), 1);
    int red = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            red += plat::Gfx_Pixel(x + dx, y + dy) == 0xFF0000u;
    EXPECT_GT(red, 6);
    // A deleted line is no longer called by the queue; a freed queue is not flushed from the
    // nodes of the lines.
    Delete_Line(ac);
    Flush_Draw_Queue(nullptr);
    Free_Draw_Queue();
    EXPECT_EQ(Handle_Line_Pick(ab, 1, x, y), 1);
    EXPECT_EQ(Count_Selected_Lines(), 0);
    // Behind the far depth: neither queued nor pickable.
    ab->z1 = ab->z2 = -1e9;
    Clip_Line_To_Depth_Range(ab, -1e6, 1e6);
    Queue_Draw_Line_Objects(1);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_EQ(ab->pick, nullptr);
    Queue_Draw_Line_Objects(0);
    EXPECT_EQ(ab->queue_node, nullptr);
}

// ---- Drawing ----

class Line_Pictures : public Lines {
  protected:
    Model_Plane* plane = nullptr;
    uint32_t ground = 0x000050;
    void SetUp() override {
        Lines::SetUp();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        plane = New_Plane();
        plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0;
        Activate_Plane(plane, 0);
        Set_View_Mode(2);
        Pixel_Scale(100, 200);
    }
    // A plane line of 2 m along x from the origin: pixels (100, 200) to (300, 200).
    Model_Line* Plane_Line() { return Create_Line_Between_Points(Create_Plane_Point(0, 0),
                                                                 Create_Plane_Point(2, 0)); }
};

TEST_F(Line_Pictures, AStraightLineIsTwoPixelsOfFillInsideItsOutline) {
    Model_Line* l = Plane_Line();
    Draw_Line(l, 0);
    Snapshot png(dir + "/line.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t black = 0x000000, white = 0xFFFFFF;
    const struct {
        int y;
        uint32_t rgb;
    } profile[] = {{198, ground}, {199, black}, {200, white}, {201, white}, {202, black},
                   {203, ground}};
    for (const auto& p : profile)
        EXPECT_EQ(png.At(200, p.y), p.rgb) << p.y;
    // Selected: the outline red.
    Select_Object(Line_Pick_Kind(), l);
    Draw_Line(l, 0);
    Snapshot sel(dir + "/selected.png");
    EXPECT_EQ(sel.At(200, 199), 0xFF0000u);
    EXPECT_EQ(sel.At(200, 200), white);
}

// The fill shows a supported line in the support colour and a beam in the beam colour (the
// beam first) when their marks are on; the label mode 3 draws the support symbol at the middle.
TEST_F(Line_Pictures, TheFillAndTheSymbolFollowSupportAndBeam) {
    Application(104);
    Model_Line* l = Plane_Line();
    l->support = New_Line_Support();
    l->support->disp_g = -1;
    const uint32_t white = 0xFFFFFF, support = 0xEFEF00, beam = 0x7FFF64, yellow = 0xFFFF00;
    const struct {
        int mark_supports, mark_beams;
        bool with_beam;
        uint32_t fill;
    } cases[] = {{0, 0, false, white}, {1, 0, false, support}, {1, 1, false, support},
                 {1, 1, true, beam},   {0, 1, true, beam},     {1, 0, true, support}};
    for (const auto& c : cases) {
        Display().s[Disp_Mark_Line_Supports] = c.mark_supports;
        Display().s[Disp_Mark_Beams] = c.mark_beams;
        if (c.with_beam && !l->beam) l->beam = New_Beam_Material();
        Draw_Line(l, 0);
        Snapshot png(dir + "/fill.png");
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.At(150, 200), c.fill) << c.mark_supports << c.mark_beams << c.with_beam;
        EXPECT_EQ(png.At(150, 201), c.fill);
    }
    Display().s[Disp_Line_Symbols] = 3;
    Draw_Line(l, 0);
    Snapshot symbol(dir + "/symbol.png");
    ASSERT_TRUE(symbol.Ok());
    EXPECT_EQ(symbol.At(200 + 12, 200 + 5), yellow);
    EXPECT_EQ(symbol.At(200 - 12, 200 - 5), yellow);
    Display().s[Disp_Line_Symbols] = 0;
    Display().s[Disp_Mark_Line_Supports] = Display().s[Disp_Mark_Beams] = 0;
}

// The label modes of the beam and the groups on the plate line (pixels (100, 200) to (300, 200),
// its middle at (200, 200)): 4 the beam's grade in the label box (its grey top frame 5 pixels
// above the middle), 5 the beam's axes from the middle, l along the
// line in red, m across it in green, n seen end-on as a blue dot; 6 the Stabzug and 7 the
// Lagerbank number in a box of its kind's colour up and right of the middle; the texts the frame
// shows: the grade's name, the letters of the axes seen aside, the group's number. A line
// without beam or group shows none of them.
TEST_F(Line_Pictures, TheBeamAndGroupLabelModesDrawTheirSymbols) {
    Application(104);
    Model_Line* l = Plane_Line();
    const auto rgb = [](int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); };
    struct Probe {
        int x0, y0, x1, y1;
        uint32_t colour;
    };
    struct Case {
        int mode;
        bool beam, groups;
        std::vector<Probe> present, absent;
        std::vector<std::string> texts;
    } cases[] = {
        {4, true, false, {{200, 195, 200, 195, rgb(128, 128, 128)}}, {}, {"C20/25"}},
        {4, false, false, {}, {{150, 190, 250, 196, rgb(128, 128, 128)}}, {}},
        {5, true, false,
         {{212, 199, 228, 201, rgb(255, 0, 0)}, {199, 172, 201, 228, rgb(0, 160, 0)}, {199, 199, 201, 201, rgb(0, 0, 255)}},
         {}, {"l", "m"}},
        {5, false, false, {}, {{190, 170, 230, 230, rgb(0, 160, 0)}}, {}},
        {6, false, true, {{204, 180, 230, 196, rgb(188, 255, 150)}}, {}, {"7"}},
        {7, false, true, {{204, 180, 230, 196, rgb(239, 239, 0)}}, {}, {"4"}},
        {6, false, false, {}, {{190, 170, 240, 196, rgb(188, 255, 150)}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Display().s[Disp_Line_Symbols] = c.mode;
        if (c.beam) l->beam = New_Beam_Material();
        Line_Group* chain = nullptr;
        Line_Group* bank = nullptr;
        if (c.groups) {
            chain = New_Group(3, 2), bank = New_Group(2, 2);
            chain->number = 7, bank->number = 4;
            l->stabzug = chain, l->lagerbank = bank;
        }
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Line(l, 0);
        Snapshot png(dir + "/labels.png");
        ASSERT_TRUE(png.Ok());
        for (const Probe& p : c.present) EXPECT_GT(png.Count(p.colour, p.x0, p.y0, p.x1, p.y1), 0) << p.x0 << " " << p.y0;
        for (const Probe& p : c.absent) EXPECT_EQ(png.Count(p.colour, p.x0, p.y0, p.x1, p.y1), 0) << p.x0 << " " << p.y0;
        std::vector<std::string> shown;
        for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts()) shown.push_back(t.text);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.texts);
        Free_Beam_Material(l->beam), l->beam = nullptr;
        l->stabzug = l->lagerbank = nullptr;
        if (chain) Free_Group(chain);
        if (bank) Free_Group(bank);
    }
    Display().s[Disp_Line_Symbols] = 0;
}

// The label modes of the beam and the groups as the program shows them: kwint on the folded
// plate of examples/twopos, whose edge beam (line 3) belongs to the Stabzug 7 with line 4 and to
// the Lagerbank 4 with line 2. Each mode chosen in "Darstellungseigenschaften" puts new pixels
// of its symbols into the view after OK, against the run that chose "kein": the grey frame of
// the grade's label box, the axes l, m, n in red, green and blue, the two number boxes of the
// Stabzug and the two of the Lagerbank in their kinds' colours.
TEST_F(Lines, TheDisplaySheetsBeamAndGroupLabelsShowInTheProgramsView) {
    std::string model = Geo_Read_Text(SUITE_SOURCE_DIR "/examples/twopos/ZWEI.KWD");
    const size_t at = model.find("\nGROUPS 0\n");
    ASSERT_NE(at, std::string::npos);
    model.replace(at, 10, "\nGROUPS 2\n7 3 2 \xAERandzug                  \xAF\n    3 0\n    4 0\n"
                          "4 2 2 \xAE" "Bank                     \xAF\n    2 0\n    3 0\n");
    setenv("VEMO_PNG_EVERY", "1", 1);
    // The frames of the run that chose the mode by its text; the mouse then rests on the tree,
    // where no tool tip comes over the view.
    const auto run = [&](const std::string& choice) {
        const std::string folder = dir + "/" + choice, component = folder + "/ZWEI";
        std::filesystem::create_directories(component);
        Geo_Write_Text(component + "/ZWEI.KWD", model);
        const int status = Geo_Run_Kwint(folder, component, "ZWEI", 105,
                                         "frame 2\nclick \"Eigenschaften der Darstellung\"\n"
                                         "window \"Darstellungseigenschaften\"\nclick \"" + choice +
                                             "\"\nclick \"OK\"\nmouse 100 420\nsleep 300\n");
        EXPECT_EQ(status, Kwint_Exit_No_Events) << choice << Geo_Read_Text(folder + "/kwint.log");
        return Frame_Files(folder);
    };
    const std::vector<std::string> plain = run("kein");
    // The view after OK: the frame before the last, which shows the end.
    ASSERT_GE(plain.size(), 3u);
    const Snapshot before(plain[plain.size() - 2], Snapshot::ReadPng{});
    ASSERT_TRUE(before.Ok());
    const auto rgb = [](int r, int g, int b) { return uint32_t(r << 16 | g << 8 | b); };
    const struct {
        const char* choice;
        std::vector<std::pair<uint32_t, int>> least; // colour, the fewest new pixels of it
    } cases[] = {
        {"Stabquerschnitt", {{rgb(128, 128, 128), 40}}},
        {"lmn-Stabsystem", {{rgb(255, 0, 0), 30}, {rgb(0, 160, 0), 30}, {rgb(0, 0, 255), 30}}},
        {"Stabzugnummer", {{rgb(188, 255, 150), 250}}},
        {"Lagerbanknummer", {{rgb(239, 239, 0), 250}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        const std::vector<std::string> frames = run(c.choice);
        ASSERT_GE(frames.size(), 3u);
        const Snapshot after(frames[frames.size() - 2], Snapshot::ReadPng{});
        ASSERT_TRUE(after.Ok());
        for (const auto& [colour, least] : c.least) {
            int fresh = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    fresh += after.At(x, y) == colour && before.At(x, y) != colour;
            EXPECT_GE(fresh, least) << std::hex << colour;
        }
    }
    unsetenv("VEMO_PNG_EVERY");
}

TEST_F(Line_Pictures, DivisionMarksSitAtTheInteriorNodes) {
    Display().s[Disp_Mark_Mesh_Options] = 1;
    Model_Line* l = Plane_Line();
    l->generation->fix_line = 1, l->generation->refine = 1, l->generation->edge_length = 0.5;
    Draw_Line(l, 0);
    Snapshot png(dir + "/marks.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t grey = 0x808080, frame_rgb = 0xC8C8AA; // RGB (200, 200, 170)
    // 2.0 m at 0.5 m: interior nodes at 0.5, 1.0 and 1.5 m.
    for (int x : {150, 200, 250}) {
        EXPECT_EQ(png.Count(grey, x - 2, 198, x + 2, 202), 25) << x;
        EXPECT_EQ(png.At(x - 5, 200), frame_rgb) << x;
        EXPECT_EQ(png.At(x + 5, 196), frame_rgb) << x;
    }
    // Nothing at thirds of the line, nor beyond the last node.
    EXPECT_EQ(png.Count(grey, 160, 190, 190, 210), 0);
    EXPECT_EQ(png.Count(grey, 256, 190, 310, 210), 0);
    // A selected line's marks are red; an element length of the line's length shows none.
    Select_Object(Line_Pick_Kind(), l);
    Draw_Line(l, 0);
    Snapshot sel(dir + "/selected.png");
    EXPECT_EQ(sel.At(150, 200), 0xFF0000u);
    Deselect_Object(l->selection);
    l->generation->edge_length = 2.0;
    pxFgc(Nearest_RGB_Color(0, 0, 0x50));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Line(l, 0);
    Snapshot none(dir + "/none.png");
    EXPECT_EQ(none.Count(grey, 100, 190, 300, 210), 0);
    EXPECT_EQ(none.Count(frame_rgb, 100, 190, 300, 210), 0);
}

TEST_F(Line_Pictures, AnArcOfThePlaneIsDrawnAlongItsPolygon) {
    // A half circle over the 2 m line, bulging to the left of it (+y of the plane, downwards
    // on the screen in plane editing): its top at (1, 1) m, pixel (200, 300).
    Model_Line* l = Plane_Line();
    l->arc = New_Arc(l, 180);
    ASSERT_NE(l->arc, nullptr);
    EXPECT_EQ(l->arc->count, 21);
    EXPECT_NEAR(l->arc->radius, 1.0, 1e-9);
    EXPECT_EQ(l->arc->nz, 1.0);
    // In plane editing the polygon's view coordinates are the plane's.
    EXPECT_NEAR(l->arc->vy[10], 1.0, 1e-9);
    EXPECT_EQ(l->arc->px[10], 200);
    EXPECT_NEAR(l->arc->py[10], 300, 1);
    Draw_Line(l, 0);
    Snapshot png(dir + "/arc.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_GT(png.Count(0x000000, 195, 296, 205, 304), 5);  // the outline colour
    EXPECT_GT(png.Count(0xFFFFFF, 195, 296, 205, 304), 5);  // the fill
    EXPECT_EQ(png.Count(0xFFFFFF, 180, 190, 220, 210), 0);  // nothing along the chord
    // The click takes the arc, not its chord.
    EXPECT_EQ(Hit_Test_Line(l, 192, 300), 1);
    EXPECT_EQ(Hit_Test_Line(l, 200, 200), 0);
    // The arc's symbol on a pixel segment of the chord's length: red, three pixels thick.
    pxFgc(Nearest_RGB_Color(0, 0, 0x50));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Arc_Symbol(l->arc, 100, 100, 300, 100);
    Snapshot sym(dir + "/symbol.png");
    EXPECT_EQ(sym.Count(0xFF0000u, 200, 190, 200, 210), 3); // the top, 1 m below the segment
    EXPECT_EQ(sym.Count(0xFF0000u, 99, 100, 101, 100), 3);  // from the segment's start
    EXPECT_EQ(sym.At(200, 100), ground);
}

TEST_F(Line_Pictures, TheArcPointsAnimationStopsAtADoubleClick) {
    Model_Line* l = Plane_Line();
    l->arc = New_Arc(l, 180);
    const uint32_t before = plat::Gfx_Pixel(l->arc->px[0] + 6, l->arc->py[0]);
    DOUBLE_CLICK = 1;
    int stopped = 0;
    Animate_Arc_Points(&stopped, l->arc);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(DOUBLE_CLICK, 0);
    // The marks go again: the screen is as before.
    EXPECT_EQ(plat::Gfx_Pixel(l->arc->px[0] + 6, l->arc->py[0]), before);
    // Fewer than six points: no animation.
    Line_Arc small;
    small.count = 3;
    Animate_Arc_Points(&stopped, &small);
    EXPECT_EQ(stopped, 0);
}

} // namespace
