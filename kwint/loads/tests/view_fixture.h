// The load-view tests: the load model of load_fixture.h with the load case current in the view,
// every load kind shown and selectable, the whole screen as drawing area and pick window, and an
// oblique camera above the deck (global Z points down: the camera stands at negative Z).
#pragma once

#include <cmath>
#include <cstdint>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/tests/load_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

class LoadViewTest : public LoadTest {
  protected:
    Display_Settings kept_display{};
    Camera_State kept_camera{};
    void SetUp() override {
        LoadTest::SetUp();
        Init_Area_Load_Module();
        Init_Line_Load_Module();
        Init_Point_Loads();
        Clear_Area_Loads();
        Free_Selection();
        kept_display = Display();
        kept_camera = Camera();
        Chooser().display_mode = 1;
        Chooser().load_image_key = lc->id;
        Chooser().current_id = lc->id;
        Display().s[Disp_Show_Area_Loads] = 1;
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().s[Disp_Show_Point_Loads] = 1;
        Display().s[Disp_Select_Load_Images] = 1;
        for (int k = 0; k < 5; ++k)
            Display().s[Disp_Ordinates_First + k] = 0;
        Display().s[Disp_Area_Loads_Solid] = 0;
        Display().d[Disp_Scale_Area_Loads] = 0.1;
        Display().d[Disp_Scale_Line_Loads] = 0.1;
        Display().d[Disp_Scale_Point_Loads] = 0.1;
        DOUBLE_CLICK = 0;
        Set_View_Mode(0);
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        Free_Draw_Queue();
        Clear_Area_Loads();
        Free_Selection();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Display() = kept_display;
        Camera() = kept_camera;
        Partial_Redraw().skip = 0;
        DOUBLE_CLICK = 0;
        LoadTest::TearDown();
    }
    // Every entry of the selection list removed (the records' links cleared with them).
    static void Free_Selection() {
        int kind = 0;
        for (int guard = 0; guard < 100000; ++guard) {
            void* o = First_Selected_Any(&kind);
            if (!o) return;
            Selection_Entry* e = Object_Selection_Link(kind, o);
            if (!e || !Deselect_Object(e)) break;
        }
        Clear_Selection_List();
    }
    // The camera at E looking at T, the view fitted round the box of model points lo .. hi.
    void Look(const double E[3], const double T[3], const double lo[3], const double hi[3]) {
        Camera_State& cam = Camera();
        for (int i = 0; i < 3; ++i)
            cam.E[i] = E[i], cam.T[i] = T[i];
        Setup_3D_Camera();
        double u0 = 1e30, v0 = 1e30, u1 = -1e30, v1 = -1e30;
        for (int c = 0; c < 8; ++c) {
            double u, v, d;
            Project_Model_Point(c & 1 ? hi[0] : lo[0], c & 2 ? hi[1] : lo[1], c & 4 ? hi[2] : lo[2],
                                &u, &v, &d);
            u0 = std::fmin(u0, u), v0 = std::fmin(v0, v), u1 = std::fmax(u1, u), v1 = std::fmax(v1, v);
        }
        Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_View_Extents(u0, v0, u1, v1);
        Fit_View_Scale();
        Setup_3D_Camera();
        // The lines' pixels, which place the area labels (their drawing is not wanted here).
        Free_Draw_Queue();
        Queue_Draw_Line_Objects(1);
        Free_Draw_Queue();
    }
    // Obliquely from above the square plate.
    void Look_At_Square() {
        const double E[3] = {-14, -22, -18}, T[3] = {2, 2, 0};
        const double lo[3] = {-1, -1, -2}, hi[3] = {5, 5, 1};
        Look(E, T, lo, hi);
    }
    static void Pixel_Of(double X, double Y, double Z, int* px, int* py) {
        double u = 0, v = 0, d = 0;
        Project_Model_Point(X, Y, Z, &u, &v, &d);
        World_To_Pixel(u, v, px, py);
    }
    static void Clear_Screen() {
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    static int Count_Colour(uint32_t rgb, int x0 = 0, int y0 = 0, int x1 = NPIXEL_X - 1,
                            int y1 = NPIXEL_Y - 1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    }
    // A full 3D redraw of the loads alone: queue, flush; the queue stays for partial redraws.
    static void Draw_3D(void (*queue)(int)) {
        Clear_Screen();
        Free_Draw_Queue();
        queue(1);
        Flush_Draw_Queue(nullptr);
    }
};
