// The printed view of the print tests: a plan view of one box with its own print layout.
#pragma once

#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"

// A plan view of one box from (0, 0) to (10, 4) (height 2), with its own print layout.
struct Printed_View : View_System {
    PrintLayout layout{0};
    Owning_Group model;
    ViewProps view{&system, &layout, 0x88, 0};
    Printed_View(float height = 4) {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Viewer_Frame.currentLayer = nullptr;  // no layer line
        Set_View_Viewport_Fct([](int* x0, int* y0, int* x1, int* y1) {
            *x0 = 0, *y0 = 0, *x1 = 160, *y1 = 110;
        });
        corner = height;
        model.addMember(new Probe(1, Box_Of(0, 0, 0, 10, height, 2)));
        view.bindSceneSource(&model, Box_Picture, 0);
        system.projection = 0;
        view.updateTransforms();
        view.fitExtent();
    }
    ~Printed_View() { Set_View_Viewport_Fct(nullptr); }
    static inline float corner = 4;
    static PictureLayer* Box_Picture(GeoGroup*, int32_t) {
        PictureLayer* p = new PictureLayer(Scene_Children_First, 1e-5f);
        for (int i = 0; i < 8; ++i)
            Scene_Add_Vertex(&p->scene, nullptr,
                             Vec3{i & 1 ? 10.0f : 0.0f, i & 2 ? corner : 0.0f, i & 4 ? 2.0f : 0.0f},
                             Vec2{0, 0}, 0);
        return p;
    }
};

