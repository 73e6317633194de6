#include "kwint/geometry/kwlinecreate.h"

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstdio>

namespace {

bool Plane_Mode() {
    return View_Mode() == 2;
}

enum Mouse_Step { Step_Move, Step_Left, Step_Right, Step_Escape };

// The next step of a mouse loop: a move, a press of either button, or Esc. Keys other than
// Esc are dropped. Headless, the end of the script is an Esc: nobody is there to click.
Mouse_Step Next_Step() {
    for (;;) {
        const int left = M_LEFT, right = M_RIGHT;
        if (Get_Mouse_Event()) {
            if (M_LEFT && !left) return Step_Left;
            if (M_RIGHT && !right) return Step_Right;
            return Step_Move;
        }
        const int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == 27) return Step_Escape;
            continue;
        }
        if (plat::Input_Mouse_Exhausted()) return Step_Escape;
        QRNSleep(5);
    }
}

void Drop_Pending_Keys() {
    while (hitkey() != -1)
        getkey();
}

// The exclusive-or rubber band from (x0, y0) to (x1, y1): drawn twice it is gone.
void Xor_Band(int x0, int y0, int x1, int y1) {
    const int pushed = Begin_Object_Drawing();
    const int keep = pxQFgc();
    pxSBop(3);
    pxFgc(WHITE_CI);
    pxLine(x0, y0, x1, y1);
    pxSBop(0);
    pxFgc(keep);
    pxFlsh();
    End_Object_Drawing(pushed);
}

// "Kein Punkt getroffen!": true when the user wants to try again.
bool Try_Again() {
    Init_Message();
    Fill_Message("Kein Punkt getroffen!");
    Fill_Message("Noch einmal versuchen?");
    return Answer_is_Yes(1) != 0;
}

// The point clicked at (x, y): the point near the pixel (unless it is `other`, which the
// plane's converted pixel may still give), else in plane editing the point at the converted
// pixel or a new point there. *ended when the user gave up in the 3D view; none when the click
// is to be repeated.
Model_Point* Clicked_Point(int x, int y, const Model_Point* other, bool* ended) {
    Model_Point* p = Find_Point_Near_Pixel(x, y);
    if (p && p != other) {
        Flash_Point(p, 1);
        Wait_For_Button_Release();
        return p;
    }
    if (!Plane_Mode()) {
        Wait_For_Button_Release();
        if (!Try_Again()) *ended = true;
        return nullptr;
    }
    double wx, wy;
    int cx, cy;
    Pixel_To_World(x, y, &wx, &wy, 1);
    World_To_Pixel(wx, wy, &cx, &cy);
    p = Find_Point_Near_Pixel(cx, cy);
    if (p) {
        Flash_Point(p, 1);
        Wait_For_Button_Release();
        return p;
    }
    p = Create_Plane_Point(wx, wy);
    Flash_Point(p, 2);
    Draw_Point(p, 0);
    Wait_For_Button_Release();
    return p;
}

void Line_Exists_Message(const Model_Line* line) {
    char text[80];
    std::snprintf(text, sizeof text, "\x81" "ber die Linie %d miteinander verbunden!", // über
                  Get_Line_Ext_Number(line));
    Init_Message();
    Set_Message_Title("Die Linie existiert bereits");
    Fill_Message("Die beiden angeklickten Knoten sind bereits");
    Fill_Message(text);
    Draw_Message();
}

// A straight line from a to b unless one of the current or the system layer joins them.
void Make_Line(Model_Point* a, Model_Point* b) {
    if (!a || !b || a == b) return;
    const Model_Line* found = Find_Line_Between_Points(a, b);
    const int layer = Chooser().load_image_key;
    if (found && !found->arc && (found->layer == 0 || found->layer == layer)) {
        Line_Exists_Message(found);
        return;
    }
    Model_Line* l = Create_Line_Between_Points(a, b);
    Update_Line_End_Coords(l);
    Draw_Line(l, 0);
}

} // namespace

void Create_Lines_Manually(void) {
    const Model_Line* before = Last_Line();
    Drop_Pending_Keys();
    Save_Current_Data_to_Undo("Linien manuell erzeugen");
    int x0, y0, x1, y1;
    Get_Drawing_Area(&x0, &y0, &x1, &y1);
    Pop_Mouse_Move_Restriction(x0, y0, x1, y1);
    SetCrossCursorRectangle(x0, y0, x1, y1);
    SetCrossCursorColor(10);
    SetCrossCursorActivity(1);
    Show_Cursor_Position();
    bool repeat = true, ended = false;
    while (repeat && !ended) {
        // The start point.
        Show_Message_Line("Bitte Anfangspunkt ausw\x84hlen"); // auswählen
        Model_Point* start = nullptr;
        while (!start && !ended) {
            const Mouse_Step s = Next_Step();
            if (s == Step_Escape) {
                ended = true;
                break;
            }
            if (Plane_Mode()) Update_Cursor_Position(M_XPOS, M_YPOS);
            if (s == Step_Left) start = Clicked_Point(M_XPOS, M_YPOS, nullptr, &ended);
        }
        if (ended) break;
        // The end point, with the rubber band from the start's pixel.
        Show_Message_Line("Bitte Endpunkt ausw\x84hlen"); // auswählen
        const int sx = start->px, sy = start->py;
        int mx = M_XPOS, my = M_YPOS;
        Xor_Band(sx, sy, mx, my);
        Model_Point* end = nullptr;
        while (!end && !ended) {
            const Mouse_Step s = Next_Step();
            if (s == Step_Escape) {
                ended = true;
                break;
            }
            if (Plane_Mode()) Update_Cursor_Position(M_XPOS, M_YPOS);
            if (M_XPOS != mx || M_YPOS != my) {
                Xor_Band(sx, sy, mx, my);
                mx = M_XPOS, my = M_YPOS;
                Xor_Band(sx, sy, mx, my);
            }
            if (s == Step_Left || s == Step_Right) {
                repeat = s == Step_Right;
                Xor_Band(sx, sy, mx, my); // the band is off while the point flashes
                end = Clicked_Point(M_XPOS, M_YPOS, start, &ended);
                if (!end && !ended) Xor_Band(sx, sy, mx, my);
            }
        }
        if (!end) {
            Xor_Band(sx, sy, mx, my);
            break;
        }
        Draw_Point(end, 0);
        Make_Line(start, end);
    }
    Clear_Message_Line();
    Push_Mouse_Move_Restriction();
    SetCrossCursorActivity(0);
    if (Last_Line() == before) Discard_Undo_State();
    if (!Plane_Mode()) Setup_3D_Camera();
    Hide_Cursor_Position();
    Redraw_View();
}

Model_Line* Find_Line_Between_Points(const Model_Point* a, const Model_Point* b) {
    if (!a || !b) return nullptr;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if ((l->start == a && l->end == b) || (l->start == b && l->end == a)) return l;
    return nullptr;
}

void Delete_Last_Line(void) {
    Delete_Line(Last_Line());
}

void Attach_Arc_To_Line(Model_Line* line, double degrees) {
    if (!line) return;
    Line_Arc* arc = New_Arc(line, degrees);
    if (!arc) return;
    Free_Arc(line->arc);
    line->arc = arc;
}
