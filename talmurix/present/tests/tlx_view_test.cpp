#include "talmurix/present/tlx_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tests/tlx_view_fixture.h"

namespace {

using Group = Owning_Group;

// The model: one box from (0, 0, 0) to (10, 4, 2); its picture holds the eight corners.
struct Setup_View : View_System {
    int layout = 0;  // stands for the print layout: only its presence is checked
    Group model;
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0x20088, 0};
    Setup_View() {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Set_View_Viewport_Fct([](int* x0, int* y0, int* x1, int* y1) {
            *x0 = 0, *y0 = 0, *x1 = 160, *y1 = 110;  // pixels 30 .. 130 x 30 .. 80 inside
        });
        model.addMember(new Probe(1, Box_Of(0, 0, 0, 10, 4, 2)));
        view.bindSceneSource(&model, Box_Picture, 0);
    }
    ~Setup_View() { Set_View_Viewport_Fct(nullptr); }
    static PictureLayer* Box_Picture(GeoGroup*, int32_t) {
        PictureLayer* p = new PictureLayer(Scene_Children_First, 1e-5f);
        for (int i = 0; i < 8; ++i)
            Scene_Add_Vertex(&p->scene, nullptr,
                             Vec3{i & 1 ? 10.0f : 0.0f, i & 2 ? 4.0f : 0.0f, i & 4 ? 2.0f : 0.0f},
                             Vec2{0, 0}, 0);
        return p;
    }
};

void Rect(ViewProps& v, float r[4]) { v.getWorldRect(&r[0], &r[1], &r[2], &r[3]); }

TEST(ViewProps, ZoomHistoryRingNewestFirst) {
    Setup_View s;
    float r[4];
    s.view.setWorldRect(-1, -2, 3, 4);
    s.view.popZoom(&r[0], &r[1], &r[2], &r[3]);  // empty: the current rectangle
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(r[3], 4);
    EXPECT_EQ(s.view.historyCount, 0);
    for (int i = 0; i < 11; ++i) s.view.pushZoom(float(i), 0, float(i) + 1, 1);
    EXPECT_EQ(s.view.historyCount, 10);
    for (int i = 10; i >= 1; --i) {  // the first push (0) was dropped
        s.view.popZoom(&r[0], &r[1], &r[2], &r[3]);
        EXPECT_EQ(r[0], float(i));
    }
    s.view.popZoom(&r[0], nullptr, nullptr, nullptr);
    EXPECT_EQ(r[0], -1);
    // Ten pushes and pops exactly.
    for (int i = 0; i < 10; ++i) s.view.pushZoom(float(i), 0, 1, 1);
    for (int i = 9; i >= 0; --i) {
        s.view.popZoom(&r[0], nullptr, nullptr, nullptr);
        EXPECT_EQ(r[0], float(i));
    }
}

TEST(ViewProps, ZoomFactorsAndRangeRecords) {
    Setup_View s;
    s.view.setWorldRect(0, 0, 10, 4);
    s.view.autoFitOn = 1;
    float r[4];
    for (float f : {0.0f, -1.0f}) {
        s.view.zoomTo(f, f);
        Rect(s.view, r);
        EXPECT_EQ(r[0], 0);
        EXPECT_EQ(r[2], 10);
        EXPECT_EQ(s.view.autoFitOn, 0);
        s.view.autoFitOn = 1;
    }
    s.view.zoomTo(0.5f, 2);
    Rect(s.view, r);
    EXPECT_FLOAT_EQ(r[0], 2.5f);
    EXPECT_FLOAT_EQ(r[2], 7.5f);
    EXPECT_FLOAT_EQ(r[1], -2);
    EXPECT_FLOAT_EQ(r[3], 6);
    s.view.centreOn(0, 0);
    Rect(s.view, r);
    EXPECT_FLOAT_EQ(r[0], -2.5f);
    EXPECT_FLOAT_EQ(r[3], 4);

    unsigned char rec[20];
    Rec_Put_F32(rec, 1);
    Rec_Put_F32(rec + 4, 2);
    Rec_Put_F32(rec + 8, 3);
    Rec_Put_F32(rec + 12, 4);
    rec[16] = 0;
    // 16 bytes: the default flag 1 stays, only automatic fitting goes on.
    s.view.autoFitOn = 0;
    s.view.pushZoom(9, 9, 9, 9);
    s.view.setRangeRecord(rec, 16);
    EXPECT_EQ(s.view.autoFitOn, 1);
    EXPECT_EQ(s.view.historyCount, 0);
    Rect(s.view, r);
    EXPECT_FLOAT_EQ(r[0], -2.5f);
    // 17 bytes with flag 0: the rectangle, fitting off, the old rectangle as the only history.
    s.view.setRangeRecord(rec, 17);
    EXPECT_EQ(s.view.autoFitOn, 0);
    Rect(s.view, r);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[3], 4);
    EXPECT_EQ(s.view.historyCount, 1);
    s.view.popZoom(&r[0], nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(r[0], -2.5f);
    unsigned char out[20];
    ASSERT_EQ(s.view.getRangeRecord(out), 1);
    EXPECT_EQ(Rec_Get_F32(out + 8), 3);
    EXPECT_EQ(out[16], 0);
    s.view.setRangeRecord(nullptr, 20);
    s.view.setRangeRecord(rec, 0);
    EXPECT_EQ(s.view.autoFitOn, 0);
}

// Where the projection of each kind takes the x, y and z axis points (worked by hand from the
// turns about x by -90 degrees, then about y).
TEST(ViewProps, ProjectionKindsMapTheAxes) {
    struct Case {
        int kind;
        Vec3 x, y, z;
        bool planar;
    } cases[] = {
        {0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true},
        {2, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, false},
        {3, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, true},
        {4, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, true},
    };
    for (const Case& c : cases) {
        Setup_View s;
        s.system.projection = c.kind;
        s.system.pivot = {7, 7, 7};
        s.view.viewFlags &= ~uint32_t(View_Box_Centre);
        s.view.applyProjection();
        Expect_Near(View_Rotate_Point(&s.view, {1, 0, 0}), c.x);
        Expect_Near(View_Rotate_Point(&s.view, {0, 1, 0}), c.y);
        Expect_Near(View_Rotate_Point(&s.view, {0, 0, 1}), c.z);
        EXPECT_EQ((s.system.projectionFlags & Sys_Projection_Planar) != 0, c.planar) << c.kind;
        Expect_Near(s.system.centre, c.planar ? Vec3{0, 0, 0} : Vec3{7, 7, 7});
        // The half turn about x on top.
        s.system.projectionFlags |= Sys_Projection_Half_Turn;
        s.view.applyProjection();
        Vec3 z = View_Rotate_Point(&s.view, {0, 0, 1});
        Expect_Near(z, {c.z.x, -c.z.y, -c.z.z});
    }
    // Isometric with azimuth 90 and inclination 0: x then about y by 90 degrees.
    Setup_View s;
    s.system.projection = 1;
    s.system.azimuth = 90;
    s.system.inclination = 0;
    s.view.applyProjection();
    Expect_Near(View_Rotate_Point(&s.view, {1, 0, 0}), {0, 0, -1});
    Expect_Near(s.system.centre, {5, 2, 1});  // the box centre (flag 0x8)
    // A plane view takes the plane's rotation and origin, whatever the kind.
    ViewPlane plane{true, {0, 0, 0, 1}, {1, 2, 3}};
    View_Current.plane = &plane;
    s.view.applyProjection();
    EXPECT_EQ(s.system.rotation.z, 1);
    Expect_Near(s.system.centre, {1, 2, 3});
    EXPECT_NE(s.system.projectionFlags & Sys_Projection_Planar, 0u);
    Expect_Near(View_World_To_View(&s.view, {2, 2, 3}), {-1, 0, 0});
    Expect_Near(View_View_To_World(&s.view, {-1, 0, 0}), {2, 2, 3});
    View_Current.plane = nullptr;
}

TEST(ViewProps, PixelsAndFitting) {
    Setup_View s;
    s.system.projection = 0;  // plan view, centre at the origin
    s.view.updateTransforms();
    // The pixel rectangle is the viewport less 30 on each side: 30 .. 130 x 30 .. 80.
    s.view.fitExtent();
    float r[4];
    Rect(s.view, r);
    EXPECT_FLOAT_EQ(r[0], 0);
    EXPECT_FLOAT_EQ(r[2], 10);
    EXPECT_FLOAT_EQ(r[3], 4);
    // Scale max(10 / 100, 4 / 50) = 0.1 per pixel, centred: x 0 at pixel 30, y centre 2 at 55.
    PixelPoint p = s.view.pixelOf(0, 2);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 55);
    p = s.view.pixelOf(10, 2);
    EXPECT_NEAR(p.x, 130, 1);  // pixels are truncated toward zero
    Vec2 w = s.view.pixelToWorld(80, 55);
    EXPECT_NEAR(w.x, 5, 0.051);
    EXPECT_NEAR(w.y, 2, 0.051);
    s.view.pixelOffsetX = 5;
    EXPECT_EQ(s.view.pixelOf(0, 2).x, 35);
    s.view.pixelOffsetX = 0;
    // Fit once: fitting off, history cleared; automatic fitting back on.
    s.view.pushZoom(1, 1, 2, 2);
    s.view.fitOnce();
    EXPECT_EQ(s.view.autoFitOn, 0);
    EXPECT_EQ(s.view.historyCount, 0);
    s.view.setWorldRect(0, 0, 1, 1);
    s.view.autoFit();
    Rect(s.view, r);
    EXPECT_FLOAT_EQ(r[2], 10);
    EXPECT_EQ(s.view.autoFitOn, 1);
}

TEST(ViewProps, NumberLabelsWidenTheExtent) {
    Setup_View s;
    s.system.projection = 0;
    s.view.updateTransforms();
    VertexGridProps n("", 0xB0, 1, 3);
    ViewSelectionList list{};
    n.quantityNode = &list;
    n.componentCount = 3;
    n.textWidth = 6.4f;
    n.gridStep[0] = n.gridStep[1] = 2;  // label height 0.15 * 2 = 0.3 in print
    View_Current.numbers = &n;
    Picture_Update(s.view.picture);
    Vec3 lo, hi;
    s.view.getExtent(lo, hi, 1);
    EXPECT_NEAR(hi.x, 10 + 6 * 0.3, 1e-5);  // k h on the high x side
    // The screen mapping flips y: the 1.25 n h below the labels go to the high y side.
    EXPECT_NEAR(hi.y, 4 + 3 * 1.25 * 0.3, 1e-5);
    EXPECT_NEAR(lo.x, 0, 1e-6);
    EXPECT_NEAR(lo.y, 0, 1e-6);
    Picture_Set_Mapping_Flags(s.view.picture, Mapping_Flip_X);
    s.view.getExtent(lo, hi, 1);
    EXPECT_NEAR(lo.x, -6 * 0.3, 1e-5);
    EXPECT_NEAR(lo.y, -3 * 1.25 * 0.3, 1e-5);
    EXPECT_NEAR(hi.x, 10, 1e-5);
    Picture_Set_Mapping_Flags(s.view.picture, 0);
    // Pairs: n halved, k doubled.
    n.flags |= Grid_Pairs;
    n.componentCount = 4;
    s.view.getExtent(lo, hi, 1);
    EXPECT_NEAR(hi.x, 10 + 12 * 0.3, 1e-5);
    EXPECT_NEAR(lo.y, -2 * 1.25 * 0.3, 1e-5);
    s.view.getExtent(lo, hi, 2);  // other modes: no label height
    EXPECT_NEAR(hi.x, 10, 1e-6);
    View_Current.numbers = nullptr;
}

TEST(ViewProps, MissingPropertiesAndRotationCommands) {
    Error_Recorder errors;
    ViewProps v(nullptr, nullptr, 0, 0);
    EXPECT_EQ(errors.codes, std::vector<unsigned>{8200});
    float r[4];
    v.getWorldRect(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[2], 1);
    Vec2 w = v.pixelToWorld(3, 3);
    EXPECT_EQ(w.x, 0);
    v.zoomTo(2, 2);
    EXPECT_EQ(v.autoFitOn, 0);
    // Without a picture the projection does not rebuild the rotation, so the commands show.
    Setup_View s;
    ViewProps bare(&s.system, reinterpret_cast<PrintLayout*>(&s.layout), 0, 0);
    Quat_Set_Identity(s.system.rotation);
    bare.rotateX(90);
    bare.rotateZ(90);  // x turns first, then z: y -> z -> z
    Expect_Near(View_Rotate_Point(&bare, {0, 1, 0}), {0, 0, 1});
    Expect_Near(View_Rotate_Point(&bare, {1, 0, 0}), {0, 1, 0});
    Quat_Set_Identity(s.system.rotation);
    bare.turnX(90);
    bare.turnZ(90);  // z turns first, then x: x -> y -> z
    Expect_Near(View_Rotate_Point(&bare, {1, 0, 0}), {0, 0, 1});
    EXPECT_EQ(bare.dirty, 1);
    EXPECT_EQ(bare.openSystemSheet(), 0);
    bare.systemSheetCallback = [](ViewProps*) { return 1; };
    EXPECT_EQ(bare.openSystemSheet(), 1);
}

}  // namespace
