// The graphic window tests' screen: a 1024 x 768 frame whose current view shows a box.
#pragma once

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"

// A box from (0, 0, 0) to (100, 40, 20) in the view of a 1024 x 768 frame; the frame has a
// current layer, so the window runs until the script is used up.
class GraphicWindowTest : public ScreenTest {
protected:
    View_System display;
    int layout = 0;
    Owning_Group model;
    ViewProps* view = nullptr;
    FEViewLayer layer;

    void SetUp() override {
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        ScreenTest::SetUp();
        Compute_Screen_Layout();
        Reset_Window_Slots();
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Set_View_Viewport_Fct([](int* x0, int* y0, int* x1, int* y1) {
            const PixelRect& V = Screen_Layout.View_Area;
            *x0 = V.x0, *y0 = V.y0, *x1 = V.x1, *y1 = V.y1;
        });
        model.addMember(new Probe(1, Box_Of(0, 0, 0, 100, 40, 20)));
        view = new ViewProps(&display.system, reinterpret_cast<PrintLayout*>(&layout), 0, 0);
        view->bindSceneSource(&model, Box_Picture, 0);
        view->ensureScene();
        view->fitOnce();
        view->ensureScene();  // the window as the first refresh leaves it
        Current_Graphic_View = view;
        Viewer_Frame = Viewer_Frame_Record();  // no restart or window another test left asked
        Viewer_Frame.currentLayer = &layer;
        Viewer_Frame.windowKind = Window_Graphic;
    }
    void TearDown() override {
        Current_Graphic_View = nullptr;
        delete view;
        Set_View_Viewport_Fct(nullptr);
        Viewer_Frame = Viewer_Frame_Record();
        Reset_Window_Slots();
        ScreenTest::TearDown();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
    }
    static PictureLayer* Box_Picture(GeoGroup*, int32_t) {
        PictureLayer* p = new PictureLayer(Scene_Children_First, 1e-5f);
        for (int i = 0; i < 8; ++i)
            Scene_Add_Vertex(&p->scene, nullptr,
                             Vec3{i & 1 ? 100.0f : 0.0f, i & 2 ? 40.0f : 0.0f,
                                  i & 4 ? 20.0f : 0.0f},
                             Vec2{0, 0}, 0);
        return p;
    }
    void World(float r[4]) { view->getWorldRect(&r[0], &r[1], &r[2], &r[3]); }
};

