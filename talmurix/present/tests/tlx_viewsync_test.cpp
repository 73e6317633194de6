// The view following its display properties by their stamps, the zoom rectangle dragged with
// the mouse, the centring on the mouse and the cuts recomputed through the cut builder.
#include "talmurix/present/tlx_viewsync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_labelpoints.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/objects/tlx_transform.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemowin/input.h"

namespace {

struct Sync_View : Setup_Area {
    ContourProps contour{"Konturen", &grey, 0, 0, 0};
    DeformationProps deformation{"Deformationen", 11, 3};
    FrameProps frame{"Grenzlinien", 0, 1};
    // A contour row of the registry: its quantity number is its id; it carries no descriptor.
    ViewSelectionListRow none{"-", "-", 1, -1, -1, nullptr, nullptr};
    ViewSelectionListRow shown{"w", "w", 1, 52, -1, nullptr, nullptr};
    ViewSelectionListRow* rows[2] = {&none, &shown};
    ViewSelectionList list{};
    Sync_View() {
        Menu_List_Init_Rows(&list, "Q", "", 1, 0, 0, rows, 2);
        View_Current = {&deformation, &frame, nullptr, nullptr, &contour};
        view.seenLayer = Viewer_Frame.currentLayer;
        // The view takes no tree selection an earlier test left current (its group and
        // shading would come with it).
        Current_Tree_Selection = nullptr;
    }
    ~Sync_View() {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Current_Tree_Selection = nullptr;
    }
};

TEST(ViewSync, StepsTakeOverWhatChangedByItsStamp) {
    Sync_View s;
    s.contour.quantities = &s.list;
    // The contour list names a quantity: attached, shading no longer pending.
    s.list.current = 1;
    s.contour.newStamp();
    s.view.viewFlags = View_Shading_Pending;
    s.view.dirty = 0;
    s.view.syncLayer();
    EXPECT_EQ(s.view.contourItem, &s.shown);
    // The picture carries the entry's quantity number, with the component word 0.
    ASSERT_NE(s.view.picture->scalarQuantity, nullptr);
    EXPECT_EQ(s.view.picture->scalarQuantity->quantity, 52);
    EXPECT_EQ(s.view.picture->scalarQuantity->component, 0);
    EXPECT_EQ(s.view.viewFlags & (View_Contour | View_Shading_Pending), uint32_t(View_Contour));
    EXPECT_EQ(s.view.dirty, 1);
    // Nothing changed: nothing done.
    s.view.dirty = 0;
    s.view.syncLayer();
    EXPECT_EQ(s.view.dirty, 0);
    // The entry without quantity removes the contour and asks for shading again.
    s.list.current = 0;
    s.contour.newStamp();
    s.view.syncLayer();
    EXPECT_EQ(s.view.contourItem, nullptr);
    EXPECT_EQ(s.view.viewFlags & (View_Contour | View_Shading_Pending), uint32_t(View_Shading_Pending));
    // Line diagrams on with a component, off without.
    s.frame.componentCount = 1;
    s.frame.newStamp();
    s.view.syncLayer();
    EXPECT_TRUE(s.view.viewFlags & View_Line_Diagrams);
    s.frame.componentCount = 0;
    s.frame.newStamp();
    s.view.syncLayer();
    EXPECT_FALSE(s.view.viewFlags & View_Line_Diagrams);
    // The axes symbol follows the system display.
    s.system.displayFlags |= Sys_Show_Axes_Symbol;
    s.view.syncLayer();
    EXPECT_TRUE(s.view.viewFlags & View_Axes_Symbol);
}

// A new tree selection: the picture is made anew for the group it selects (its root group
// while it selects nothing), contour and deformation are dropped, the current display
// properties take the group; an unchanged selection does nothing.
TEST(ViewSync, ANewTreeSelectionShowsItsGroup) {
    Sync_View s;
    static GeoGroup* built_for = nullptr;
    static int builds = 0;
    built_for = nullptr;
    builds = 0;
    Owning_Group root, chosen;
    chosen.addMember(new Probe(1, Box_Of(0, 0, 0, 1, 1, 1)));
    GeoGroup empty;
    TreeSelection selection{nullptr, &root, &empty, 0, 7};
    TreeSelection* const before = Current_Tree_Selection;
    Current_Tree_Selection = &selection;
    s.view.sceneFactory = [](GeoGroup* g, int32_t) {
        built_for = g;
        ++builds;
        return new PictureLayer(Scene_Children_First, 1e-5f);
    };
    s.view.contourItem = &s.shown;
    s.view.viewFlags = View_Contour | View_Deformation;
    s.contour.quantities = &s.list;
    s.view.syncLayer();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(built_for, &root);
    EXPECT_EQ(s.view.sceneSource, &root);
    EXPECT_EQ(s.view.seenSelectionStamp, 7u);
    EXPECT_EQ(s.view.contourItem, nullptr);
    EXPECT_EQ(s.view.deformationItem, nullptr);
    EXPECT_FALSE(s.view.viewFlags & View_Deformation);
    EXPECT_EQ(s.contour.object, &root);
    EXPECT_EQ(s.deformation.object, &root);
    s.view.syncLayer();
    EXPECT_EQ(builds, 1);
    // The selection picks objects: their group is shown.
    selection.selected = &chosen;
    selection.stamp = 8;
    s.view.syncLayer();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(built_for, &chosen);
    EXPECT_EQ(s.contour.object, &chosen);
    Current_Tree_Selection = before;
}

// A plane list of the whole system and one plane turned a quarter about z through (1, 2, 3).
struct Sync_Planes : Sync_View {
    Quaternion turn{};
    Vec3 at{1, 2, 3};
    PlaneDesc whole{nullptr, -1, nullptr, nullptr, 0, Plane_3D, nullptr, nullptr, {}, {}, "", "3D"};
    PlaneDesc turned{nullptr, -1, &turn, &at, 0, 0x4, nullptr, nullptr, {}, {}, "", "E1"};
    ViewSelectionListRow planeRows[2] = {{"3D", "3D", 1, 1, -1, nullptr, &whole},
                                         {"E1", "E1", 1, 2, -1, nullptr, &turned}};
    ViewSelectionListRow* planeRowPtrs[2] = {&planeRows[0], &planeRows[1]};
    ViewSelectionList planes{};
    PlaneProps props{"", 0x10};
    PlaneProps* const kept = Current_Plane_Props;
    Sync_Planes() {
        Quat_From_Axis_Angle(turn, Vec3{0, 0, 1}, float(M_PI / 2));
        Menu_List_Init_Rows(&planes, "Ebenen", "", 1, 0, 0, planeRowPtrs, 2);
        Current_Plane_Props = &props;
    }
    ~Sync_Planes() {
        Current_Plane_Props = kept;
        View_Current.plane = nullptr;
    }
    void choose(int entry) {
        planes.current = entry;
        props.update(&planes);
    }
};

// The plane step: a changed plane applies itself; its rotation and origin become the view's
// projection (view coordinates = rotation of the point minus the origin); a plane other than
// the one applied last fits the view anew; the whole system gives the view its own projection.
TEST(ViewSync, ThePlaneGivesTheViewItsProjection) {
    Sync_Planes s;
    s.choose(1);
    s.view.autoFitOn = 0;
    s.view.dirty = 0;
    s.view.syncLayer();
    ASSERT_NE(View_Current.plane, nullptr);
    EXPECT_TRUE(View_Current.plane->planeView);
    EXPECT_EQ(s.view.seenPlane, &s.turned);
    EXPECT_EQ(s.view.seenPlaneStamp, uint32_t(s.props.stamp));
    EXPECT_EQ(s.view.autoFitOn, 1);
    EXPECT_EQ(s.view.dirty, 1);
    // (2, 2, 3) lies one unit along x from the origin; the quarter turn about z takes x to y.
    const struct {
        Vec3 model, view;
    } points[] = {{{2, 2, 3}, {0, 1, 0}}, {{1, 4, 3}, {-2, 0, 0}}, {{1, 2, 3}, {0, 0, 0}}};
    for (const auto& p : points) {
        Vec3 v;
        Transform_Apply(v, p.model, s.view.picture->modelTransform);
        EXPECT_NEAR(v.x, p.view.x, 1e-5) << p.model.x << " " << p.model.y;
        EXPECT_NEAR(v.y, p.view.y, 1e-5) << p.model.x << " " << p.model.y;
    }
    // Nothing changed: nothing done.
    s.view.dirty = 0;
    s.view.syncLayer();
    EXPECT_EQ(s.view.dirty, 0);
    // The same plane stamped anew: repainted, but the zoom stays.
    s.view.autoFitOn = 0;
    s.props.setName("E");
    s.view.syncLayer();
    EXPECT_EQ(s.view.dirty, 1);
    EXPECT_EQ(s.view.autoFitOn, 0);
    // The whole system: the view's own projection again, fitted anew.
    s.choose(0);
    s.view.syncLayer();
    EXPECT_FALSE(View_Current.plane->planeView);
    EXPECT_EQ(s.view.seenPlane, &s.whole);
    EXPECT_EQ(s.view.autoFitOn, 1);
    EXPECT_FALSE(s.system.projectionFlags & Sys_Projection_Planar && s.system.projection == 1);
}

// A view that meets the whole system as its first plane (a view restored with its zoom) keeps
// its window; a turned plane after it refits.
TEST(ViewSync, TheWholeSystemAsFirstPlaneKeepsTheZoom) {
    Sync_Planes s;
    s.choose(0);
    s.view.autoFitOn = 0;
    s.view.syncLayer();
    EXPECT_EQ(s.view.seenPlane, &s.whole);
    EXPECT_EQ(s.view.autoFitOn, 0);
    s.choose(1);
    s.view.syncLayer();
    EXPECT_EQ(s.view.seenPlane, &s.turned);
    EXPECT_EQ(s.view.autoFitOn, 1);
}

// A changed tree selection: the plane properties take it, the model is told of the group
// shown and the lists follow; unchanged, nobody is told.
TEST(ViewSync, ATreeSelectionChangeTellsThePlaneAndTheModel) {
    Sync_Planes s;
    static std::vector<GeoGroup*> told;
    told.clear();
    Owning_Group root;
    root.addMember(new Probe(1, Box_Of(0, 0, 0, 1, 1, 0)));
    TreeSelection selection{nullptr, &root, nullptr, 0, 3};
    TreeSelection* const before = Current_Tree_Selection;
    Current_Tree_Selection = &selection;
    World_Changed_Hook = [](GeoGroup* g) { told.push_back(g); };
    s.choose(1);
    s.view.syncLayer();
    EXPECT_EQ(s.props.selection, &selection);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], &root);
    EXPECT_EQ(s.view.seenSelectionStamp, 3u);
    s.view.syncLayer();
    EXPECT_EQ(told.size(), 1u);
    World_Changed_Hook = nullptr;
    Current_Tree_Selection = before;
}

TEST(ViewSync, ADeformationWithTheIsometricFlagSwitchesToIsometricAndStays) {
    Sync_View s;
    s.deformation.quantities = &s.list;
    s.system.projection = 0;
    s.view.viewFlags = View_Deformation_Isometric;
    s.list.current = 1;
    s.deformation.newStamp();
    const uint32_t before = s.system.stamp;
    s.view.syncLayer();
    EXPECT_EQ(s.view.deformationItem, &s.shown);
    EXPECT_TRUE(s.view.viewFlags & View_Deformation);
    EXPECT_EQ(s.system.projection, 1);
    EXPECT_NE(s.system.stamp, before);
    // Picking switched on with it.
    EXPECT_EQ(Pick_Flag(), 1);
    EXPECT_EQ(Pick_Toggle_State(), 1);
    Set_Object_Pick_Mode(0, 3);
    s.list.current = 0;
    s.deformation.newStamp();
    s.view.syncLayer();
    EXPECT_FALSE(s.view.viewFlags & View_Deformation);
    EXPECT_EQ(s.system.projection, 1);
    // Without the flag a deformation keeps the projection.
    Sync_View t;
    t.deformation.quantities = &t.list;
    t.system.projection = 0;
    t.view.viewFlags = 0;
    t.list.current = 1;
    t.deformation.newStamp();
    t.view.syncLayer();
    EXPECT_EQ(t.system.projection, 0);
}

TEST(ViewSync, ANewLayerDropsContourAndDeformation) {
    Sync_View s;
    s.view.contourItem = &s.shown;
    s.view.deformationItem = &s.shown;
    s.view.viewFlags = View_Contour | View_Deformation;
    s.view.seenLayer = reinterpret_cast<void*>(&s);  // another layer than the frame's
    s.view.syncLayer();
    EXPECT_EQ(s.view.contourItem, nullptr);
    EXPECT_EQ(s.view.deformationItem, nullptr);
    EXPECT_EQ(s.view.viewFlags & (View_Contour | View_Deformation | View_Shading_Pending),
              uint32_t(View_Shading_Pending));
    EXPECT_EQ(s.view.seenLayer, Viewer_Frame.currentLayer);
}

// A drag from one corner to the other through the scripted mouse.
void Drag(int x0, int y0, int x1, int y1) {
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, x0, y0);
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, (x0 + x1) / 2, (y0 + y1) / 2);
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, x1, y1);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, x1, y1);
}

TEST(ViewSync, AZoomDragOfMoreThanNinePixelsZoomsAndPushesOneEntry) {
    Screen screen;
    plat::Input_Reset();  // no events, confinement or cross cursor left by an earlier test
    Sync_View s;
    s.view.autoFitOn = 1;
    struct Case {
        int x0, y0, x1, y1;
        bool zooms;
    } cases[] = {
        {20, 20, 29, 40, false},  // 9 px wide
        {20, 20, 40, 29, false},  // 9 px high
        {20, 20, 30, 30, true},   // 10 px both
        {30, 30, 20, 20, true},   // reversed: the same rectangle
    };
    float first[4] = {0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1);
        s.view.setWorldRect(0, 0, 100, 100);
        s.view.clearZoomHistory();
        s.view.autoFitOn = 1;
        Drag(c.x0, c.y0, c.x1, c.y1);
        Drag_Zoom_Rectangle(&s.view);
        float r[4];
        s.view.getWorldRect(&r[0], &r[1], &r[2], &r[3]);
        EXPECT_EQ(s.view.historyCount, c.zooms ? 1 : 0);
        EXPECT_EQ(s.view.autoFitOn, c.zooms ? 0 : 1);
        if (c.zooms) {
            EXPECT_LT(r[2] - r[0], 50);
            EXPECT_LT(r[0], r[2]);
            EXPECT_LT(r[1], r[3]);
            if (first[2] == 0) std::copy(r, r + 4, first);
            else for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r[i], first[i]);
        } else {
            EXPECT_FLOAT_EQ(r[2] - r[0], 100);
        }
        EXPECT_EQ(plat::Input_Cross_Cursor().on, 0);
        EXPECT_FALSE(plat::Input_Mouse_Restriction(nullptr, nullptr, nullptr, nullptr));
    }
}

TEST(ViewSync, CutsRecomputedOverTheirGroupOrTheViewsWorld) {
    Sync_View s;
    Owning_Group world;
    Point3D c[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    auto* q = new FEViewAreaQuad3D;
    for (int i = 0; i < 4; ++i) q->corners[i] = &c[i];
    world.addMember(q);
    Set_Cut_Builder(Build_Cut_Area_Segments);
    // Without world or scene source and an owner that is no group: the cut stays empty.
    std::unique_ptr<FEViewLineCut> lost(s.view.createCut(3, "Schnitt", {-1, 0.5f, 0}, {2, 0.5f, 0}, q));
    EXPECT_EQ(lost->size(), 0);
    s.view.setWorld(&world);
    std::unique_ptr<FEViewLineCut> cut(s.view.createCut(3, "Schnitt", {-1, 0.5f, 0}, {2, 0.5f, 0}, nullptr));
    EXPECT_EQ(cut->size(), 1);
    EXPECT_EQ(cut->FEViewPartDesc::number, 3);
    cut->end = {0.5f, 0.5f, 0};
    EXPECT_EQ(s.view.recomputeCut(cut.get()), 1);
    ASSERT_EQ(cut->size(), 1);
    EXPECT_EQ(s.view.recomputeCut(nullptr), 1);
    // Over a group of cuts: each recomputed.
    Owning_Group cuts;
    cuts.addMember(cut.release());
    EXPECT_TRUE(Recompute_Cuts_Deep(&s.view, &cuts));
    auto* again = dynamic_cast<FEViewLineCut*>(cuts.memberAt(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size(), 1);
    again->deleteMembers();
    Set_Cut_Builder(nullptr);
    EXPECT_TRUE(Recompute_Cuts_Deep(&s.view, &cuts));
    EXPECT_EQ(again->size(), 0);
}

}  // namespace
