// The tests of the beam loads in the view: the frame plane X-Z seen along +Y (global Z down is
// down on the screen) fitted round the box from (-2, -2) to (6, 2), the load scales 0.1 m per
// kN/m and per kN by hand, load case 3 (identifier 103) current, and pieces laid on a beam by
// hand so that the stations follow from them alone.
#pragma once

#include <cmath>
#include <cstdint>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/frame/kwbeamloadpick.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/frame/tests/frame_camera.h"
#include "vemowin/gfx.h"

class BeamLoadView : public BeamLoadTest {
  protected:
    static constexpr uint32_t Ground = 0x000050u;
    Display_Settings kept_display{};
    Camera_State kept_camera{};
    void SetUp() override {
        BeamLoadTest::SetUp();
        kept_display = Display();
        kept_camera = Camera();
        Loadcase(3);
        Loadcase(4);
        Chooser().display_mode = 1;
        Chooser().load_image_key = 103;
        Chooser().current_id = 103;
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().s[Disp_Select_Load_Images] = 1;
        for (int k = 0; k < 5; ++k)
            Display().s[Disp_Ordinates_First + k] = 0; // no value labels unless a test asks
        Display().automatic = 0;
        Display().d[Disp_Scale_Line_Loads] = 0.1;
        Display().d[Disp_Scale_Point_Loads] = 0.1;
        Partial_Redraw().skip = 0;
        Set_View_Mode(0);
        Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        Free_Draw_Queue();
        for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
            Deselect_Beam_Loads_Of(r, 0);
            Deselect_Beam_Loads_Of(r, 1);
        }
        Clear_Selection_List();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Display() = kept_display;
        Camera() = kept_camera;
        Chooser().load_image_key = 0;
        Set_View_Mode(0);
        BeamLoadTest::TearDown();
    }
    // A picture of the kind with one piece on the record.
    static Load_Segment* Piece(Frame_Beam_Loads* r, int kind, int direction, int piece,
                               double a, double qs, double e, double qe) {
        Load_Picture* p = Add_Load_Picture(r, kind);
        p->direction = direction;
        Load_Segment* s = Add_Load_Segment(p);
        s->piece_kind = piece;
        s->start_distance = a, s->start_ordinate = qs;
        s->end_distance = e, s->end_ordinate = qe;
        return s;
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
    static void Redraw_3D() {
        Clear_Screen();
        Free_Draw_Queue();
        Queue_Draw_Beam_Loads(1);
        Flush_Draw_Queue(nullptr);
    }
    static uint32_t Rgb(int ci) { return plat::Gfx_Rgb(ci); }
    static uint32_t At(double X, double Z) {
        int x, y;
        Pixel_Of(X, 0, Z, &x, &y);
        return plat::Gfx_Pixel(x, y);
    }
};
