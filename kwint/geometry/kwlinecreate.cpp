/*
 * Creates and edits model lines through mouse loops and small sheets. Next_Step turns raw input
 * into moves, presses and Esc; the loops of Create_Lines_Manually and New_End_Point consume these
 * steps, keep an exclusive-or band on the screen and turn a click into an existing or new point.
 * Each command saves an undo state before it touches the model, and the mouse commands discard it
 * when nothing came of it. Edits end by refreshing the stored end coordinates and then the view,
 * where Plane_Mode decides between updating the lines and setting up the camera. The two sheets
 * keep their screen places in file-level variables between calls.
 */
#include "kwint/geometry/kwlinecreate.h"

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cmath>
#include <cstdio>

namespace {

bool Plane_Mode() {
    return View_Mode() == 2;
}

enum Mouse_Step { Step_Move, Step_Left, Step_Right, Step_Escape };

// The next step of a mouse loop: a move, a press of either button, or Esc. Keys other than
// Esc are dropped. Headless, the end of the script is an Esc: nobody is there to click.
Mouse_Step Next_Step() {
    // The button states are read before the event is fetched, so a press counts once, on the
    // change from up to down. A button held while the mouse moves gives Step_Move, and when both
    // go down in one event the left one wins.
    for (;;) {
        const int left = M_LEFT, right = M_RIGHT;
        if (Get_Mouse_Event()) {
            if (M_LEFT && !left) return Step_Left;
            if (M_RIGHT && !right) return Step_Right;
            return Step_Move;
        }
        // hitkey only looks at the key and getkey takes it out, so a key that is dropped must
        // still be fetched or the loop would see it again for ever.
        const int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == 27) return Step_Escape;
            continue;
        }
        if (plat::Input_Mouse_Exhausted()) return Step_Escape;
        // The short sleep keeps the idle loop from using a whole processor while it waits.
        QRNSleep(5);
    }
}

// Empties the keyboard queue before a mouse command starts, since an Esc left over from earlier
// would end its loop at the first step.
void Drop_Pending_Keys() {
    while (hitkey() != -1)
        getkey();
}

// The exclusive-or rubber band from (x0, y0) to (x1, y1): drawn twice it is gone.
void Xor_Band(int x0, int y0, int x1, int y1) {
    // The raster mode and colour are global drawing state: mode 3 is put back to 0 and the colour
    // to the kept one before returning, otherwise later drawing would also be combined with the
    // screen.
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
    // In the 3D view a pixel does not fix a point in space, so a miss cannot create one; the user
    // is asked instead. With yes, *ended stays false and the caller's loop waits for another
    // click.
    if (!Plane_Mode()) {
        Wait_For_Button_Release();
        if (!Try_Again()) *ended = true;
        return nullptr;
    }
    double wx, wy;
    int cx, cy;
    // The pixel goes to plane coordinates and back, so the second search looks where a new point
    // would really lie. This avoids a second point on top of one that sits at the converted place.
    // The search does not exclude `other`; if the start comes back as the end, Make_Line drops the
    // pair.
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
    // The literal is split after \x81 because a hex escape takes in all hex digits that follow,
    // and the b and e of "ber" would become part of it.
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
    // Equal ends would give a line without length, so a second click that yields the start again
    // makes nothing.
    if (!a || !b || a == b) return;
    const Model_Line* found = Find_Line_Between_Points(a, b);
    const int layer = Chooser().load_image_key;
    // An arc found between the points does not block a straight line, nor does a line of a foreign
    // layer.
    if (found && !found->arc && (found->layer == 0 || found->layer == layer)) {
        Line_Exists_Message(found);
        return;
    }
    Model_Line* l = Create_Line_Between_Points(a, b);
    Update_Line_End_Coords(l);
    Draw_Line(l, 0);
}

// Where each sheet was last placed; the open call takes it and the close call gets it back, so it
// lasts for the run.
Sheet_Place disconnect_place, length_place;

// The end labels of the line symbol, 15 x 15: a white ground and the black letter.
constexpr const char* Label_Rows[2][15] = {
    {"...............", "......###......", ".....##.##.....", ".....#...#.....", "....##...##....",
     "....#.....#....", "...##.....##...", "...#########...", "..##.......##..", "..#.........#..",
     ".##.........##.", ".#...........#.", "...............", "...............", "..............."},
    {"...............", "..###########..", "..#............", "..#............", "..#............",
     "..#............", "..#########....", "..#............", "..#............", "..#............",
     "..#............", "..###########..", "...............", "...............", "..............."}};

// Paints one letter as two masks of 15 x 15 pixels centred on (cx, cy): first the white ground,
// then the black letter over it, so it stays readable on top of the line symbol.
void Draw_Label_Mask(int cx, int cy, int letter) {
    unsigned char ground[30], bits[30];
    for (int r = 0; r < 15; ++r) {
        // A row of 15 pixels takes two bytes with the leftmost pixel in the highest bit. The
        // ground sets 8 + 7 bits, hence FF and FE; column 10 of the letter lands in the second
        // byte as 0x80 >> 2 = 0x20.
        ground[2 * r] = 0xFF, ground[2 * r + 1] = 0xFE;
        bits[2 * r] = bits[2 * r + 1] = 0;
        for (int c = 0; c < 15; ++c)
            if (Label_Rows[letter][r][c] == '#') bits[2 * r + c / 8] |= (unsigned char)(0x80 >> (c % 8));
    }
    const int x0 = cx - 7, y0 = cy - 7;
    pxFgc(WHITE_CI);
    pxMask(x0, y0, x0 + 14, y0 + 14, ground, 2);
    pxFgc(BLACK_CI);
    pxMask(x0, y0, x0 + 14, y0 + 14, bits, 2);
}

// The line symbol as a drawn item of a sheet's view area.
void Draw_Line_Item(int left, int top, int right, int bottom, void* data) {
    // The symbol follows the room it gets: a rectangle 115 wide gives size 55, one 155 wide gives
    // 75.
    const int size = (right - left) < 150 ? 55 : 75;
    Draw_Line_Object(static_cast<const Model_Line*>(data), (left + right) / 2, (top + bottom) / 2,
                     size, left, top, right, bottom);
}

// The refreshed line data after an edit: in plane editing the lines, else the camera.
void After_Line_Edit() {
    if (Plane_Mode())
        Update_All_Lines();
    else
        Setup_3D_Camera();
    Redraw_View();
}

// The mouse loop of the disconnection: the point clicked other than the fixed one, none for
// Esc or when the user gives up.
Model_Point* New_End_Point(const Model_Point* fixed) {
    const int fx = fixed ? fixed->px : 0, fy = fixed ? fixed->py : 0;
    // mx, my hold the free end of the band now on the screen. A band is removed by drawing it
    // again with exactly these values, so they may change only between the removing and the
    // drawing call.
    int mx = M_XPOS, my = M_YPOS;
    Xor_Band(fx, fy, mx, my);
    Model_Point* taken = nullptr;
    bool ended = false;
    while (!taken && !ended) {
        const Mouse_Step s = Next_Step();
        if (s == Step_Escape) break;
        if (M_XPOS != mx || M_YPOS != my) {
            Xor_Band(fx, fy, mx, my);
            mx = M_XPOS, my = M_YPOS;
            Xor_Band(fx, fy, mx, my);
        }
        // The band has already followed the mouse at this point; moves and right presses need
        // nothing more.
        if (s != Step_Left) continue;
        Model_Point* p = Find_Point_Near_Pixel(mx, my);
        if (p == fixed) {
            Wait_For_Button_Release();
            continue;
        }
        if (p) {
            taken = p;
        } else if (Plane_Mode()) {
            double wx, wy;
            Pixel_To_World(mx, my, &wx, &wy, 1);
            taken = Create_Plane_Point(wx, wy);
        } else {
            // The band comes off while the question is shown and goes back on even after a no, so
            // that the removal after the loop always meets a drawn band.
            Xor_Band(fx, fy, mx, my);
            Wait_For_Button_Release();
            if (!Try_Again()) ended = true;
            Xor_Band(fx, fy, mx, my);
            continue;
        }
        Wait_For_Button_Release();
    }
    Xor_Band(fx, fy, mx, my);
    return taken;
}

} // namespace

void Create_Lines_Manually(void) {
    // The last line of the list serves as the mark of success: if it is still the same one at the
    // end, no line was made and the undo state is dropped.
    const Model_Line* before = Last_Line();
    Drop_Pending_Keys();
    // Saved before the first click, because in plane editing Clicked_Point may create points
    // before there is a line.
    Save_Current_Data_to_Undo("Linien manuell erzeugen");
    int x0, y0, x1, y1;
    Get_Drawing_Area(&x0, &y0, &x1, &y1);
    // This call with the drawing area and Push_Mouse_Move_Restriction at the end belong together,
    // as do the two cross cursor switches; the loops therefore leave by break and not by return.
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
            // Only the left button chooses a start point; a right press is ignored here. After a
            // miss start stays null and the loop goes on.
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
                // Set anew by each press, so after a missed click it is the button of the click
                // that finally hits which decides whether another line follows.
                repeat = s == Step_Right;
                Xor_Band(sx, sy, mx, my); // the band is off while the point flashes
                end = Clicked_Point(M_XPOS, M_YPOS, start, &ended);
                // After a miss that is to be repeated, the band taken off above is put back at mx,
                // my, so that the next move removes a band that is there.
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

// Compares the points by address, so two points at the same place count as different. Layer and
// arc are not looked at; Make_Line checks both on the line it gets.
Model_Line* Find_Line_Between_Points(const Model_Point* a, const Model_Point* b) {
    if (!a || !b) return nullptr;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if ((l->start == a && l->end == b) || (l->start == b && l->end == a)) return l;
    return nullptr;
}

void Delete_Last_Line(void) {
    Delete_Line(Last_Line());
}

// The new arc is made before the old one is freed, so when New_Arc gives nothing the line keeps
// the arc it had. From then on the line owns the new one.
void Attach_Arc_To_Line(Model_Line* line, double degrees) {
    if (!line) return;
    Line_Arc* arc = New_Arc(line, degrees);
    if (!arc) return;
    Free_Arc(line->arc);
    line->arc = arc;
}

// ---- Editing one line ----

void Disconnect_Line_From_Point(Model_Line* line) {
    if (!line) return;
    constexpr int W = 219, H = 201;
    int x0, y0;
    const int n = Open_Area_Sheet(disconnect_place, W, H, "Linie l\x94sen von ...", // lösen
                                  "#NEWCONNECT_INDIV_LINE", 0, &x0, &y0);
    if (n == -2) return;
    int end = 1, always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    // Rebuilds the sheet's picture from scratch, hence the items are freed first. The choices hold
    // the addresses of end and always, which therefore have to live until the sheet is closed.
    auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Drawn_Item_to_View_Area(n, 4, 4, 119, 116, line, Draw_Line_Item);
        Add_Alternativ_Text_to_View_Area(n, 130, 40, "Punkt A", 4098, black, 1, &end, &always);
        Add_Alternativ_Text_to_View_Area(n, 130, 70, "Punkt E", 4098, black, 2, &end, &always);
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(disconnect_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return;
    Drop_Pending_Keys();
    // The state is saved after the sheet was confirmed but before the mouse loop, since
    // New_End_Point may itself add a point in plane editing.
    Save_Current_Data_to_Undo("Linie von Knoten l\x94sen"); // lösen
    Show_Message_Line("Bitte neuen Punkt anklicken");
    Clear_Point_Modelling_Marks();
    Clear_Line_Modelling_Marks();
    Mark_Line_For_Modelling(line);
    Set_Point_Redraw_Filter(1);
    Redraw_View();
    // moving is a reference to the line's own pointer, so assigning to it reconnects the line.
    // With end 1 (Punkt A) the start moves and the end stays fixed.
    Model_Point*& moving = end == 1 ? line->start : line->end;
    const Model_Point* fixed = end == 1 ? line->end : line->start;
    if (moving) msStCu(moving->px, moving->py);
    Model_Point* taken = New_End_Point(fixed);
    // The filter and the marks are undone before the result is looked at, so that giving up leaves
    // neither behind.
    Set_Point_Redraw_Filter(0);
    Clear_Point_Modelling_Marks();
    Clear_Line_Modelling_Marks();
    Clear_Message_Line();
    if (!taken || taken == moving) {
        Discard_Undo_State();
        Redraw_View();
        return;
    }
    // The old point's count must go down before the assignment, because afterwards moving already
    // names the new point.
    Add_Point_Line_Count(moving, -1);
    moving = taken;
    (end == 1 ? line->start_number : line->end_number) = Get_Point_Ext_Number(taken);
    Add_Point_Line_Count(taken, 1);
    Update_Line_End_Coords(line);
    After_Line_Edit();
}

// A fixed point is offered when the ends it moves are movable: fixing the start moves the end,
// fixing the middle moves both. With only the end movable the result is 1, with only the start 4,
// with both 1 | 2 | 4 = 7. A line of another layer, the system layer included, or with a lock
// gives 0.
int Line_Length_Fixed_Points(const Model_Line* line) {
    if (!line || line->layer != Chooser().load_image_key || line->lock_count != 0) return 0;
    const bool start = Is_Point_Movable(line->start), end = Is_Point_Movable(line->end);
    return (end ? 1 : 0) | (start && end ? 2 : 0) | (start ? 4 : 0);
}

int Set_Line_Length(Model_Line* line, double length, int fixed) {
    // Written as !(length > 0) so that a value that is not a number is refused too.
    if (!line || !line->start || !line->end || !(length > 0)) return 0;
    Update_Line_End_Coords(line);
    // The old ends are copied first: the middle case moves two points, and both are placed from
    // the old middle and direction.
    const double S[3] = {line->X1, line->Y1, line->Z1}, E[3] = {line->X2, line->Y2, line->Z2};
    const double d[3] = {E[0] - S[0], E[1] - S[1], E[2] - S[2]};
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (l == 0) return 0;
    double u[3], M[3];
    for (int k = 0; k < 3; ++k)
        u[k] = d[k] / l, M[k] = 0.5 * (S[k] + E[k]);
    // Sets a point at base plus f along the old direction. For a line from x = 0 to x = 4 and the
    // length 6, fixed 1 puts the end at 6, fixed 2 puts the ends at -1 and 5, fixed 3 puts the
    // start at -2. Whether the points may move is not checked here but in
    // Line_Length_Fixed_Points.
    auto place = [&](Model_Point* p, const double base[3], double f) {
        Set_Point_Coords(p, base[0] + f * u[0], base[1] + f * u[1], base[2] + f * u[2]);
    };
    if (fixed == 1) {
        place(line->end, S, length);
    } else if (fixed == 2) {
        place(line->end, M, 0.5 * length);
        place(line->start, M, -0.5 * length);
    } else {
        place(line->start, E, -length);
    }
    // Every line at a moved point follows.
    for (Model_Line* m = First_Line(); m; m = m->next)
        if (m->start == line->start || m->end == line->start || m->start == line->end ||
            m->end == line->end)
            Update_Line_End_Coords(m);
    return 1;
}

void Change_Line_Length(Model_Line* line) {
    if (!line) return;
    const int offered = Line_Length_Fixed_Points(line);
    if (!offered) {
        Init_Message();
        Fill_Message("Die Linie ist gegen");
        Fill_Message("L\x84ngen\x84nderung gesperrt"); // Längenänderung
        Draw_Message();
        return;
    }
    constexpr int W = 309, H = 228;
    int x0, y0;
    const int n = Open_Area_Sheet(length_place, W, H, "Linienl\x84nge ver\x84ndern", // Linienlänge verändern
                                  "#NEW_LENGTH_OF_LINE", 0, &x0, &y0);
    if (n == -2) return;
    Update_Line_End_Coords(line);
    double length = std::sqrt((line->X2 - line->X1) * (line->X2 - line->X1) +
                              (line->Y2 - line->Y1) * (line->Y2 - line->Y1) +
                              (line->Z2 - line->Z1) * (line->Z2 - line->Z1));
    // The preselection has to be an offered one: without bit 1 the end is not movable, so the
    // middle is out as well and 3 is the one choice left.
    int fixed = (offered & 1) ? 1 : 3, always = 1;
    int active[3] = {(offered & 1) ? 1 : 0, (offered & 2) ? 1 : 0, (offered & 4) ? 1 : 0};
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Drawn_Item_to_View_Area(n, 4, 4, 159, 150, line, Draw_Line_Item);
        Add_Text_to_View_Area(n, 170, 20, "Linienl\x84nge", 4098, black, 0); // Linienlänge
        Add_Float_to_View_Area(n, 170, 40, &length, "%9.3f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 260, 40, "m", 4098, black, 0);
        Add_Text_to_View_Area(n, 170, 72, "Festhaltepunkt", 4098, black, 0);
        Add_Alternativ_Text_to_View_Area(n, 170, 94, "Anfangspunkt A", 4098, black, 1, &fixed,
                                         &active[0]);
        Add_Alternativ_Text_to_View_Area(n, 170, 116, "Linienmitte", 4098, black, 2, &fixed,
                                         &active[1]);
        Add_Alternativ_Text_to_View_Area(n, 170, 138, "Endpunkt E", 4098, black, 3, &fixed,
                                         &active[2]);
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(length_place, x0, y0, W, H, n);
    // A cancelled sheet or a length of zero or less ends here, before an undo state exists.
    if (code != Area_Sheet_Ok || !(length > 0)) return;
    Save_Current_Data_to_Undo("Linie verl\x84ngern/verk\x81rzen"); // verlängern/verkürzen
    Set_Line_Length(line, length, fixed);
    After_Line_Edit();
}

void Draw_Line_Object(const Model_Line* line, int cx, int cy, int size, int x1, int y1, int x2,
                      int y2) {
    if (!line) return;
    // Only the direction of the line is taken from the model; the symbol's length comes from size.
    // A line whose ends coincide in these coordinates has no direction and is not drawn.
    double dx = line->x2 - line->x1, dy = line->y2 - line->y1;
    const double l = std::hypot(dx, dy);
    if (l == 0) return;
    // Without this, a growing y runs towards smaller pixel rows, as the end is placed at cy - hy.
    // In plane editing y runs the other way, so the sign is turned.
    if (Plane_Mode()) dy = -dy;
    const double ux = dx / l, uy = dy / l;
    // Half the symbol is 0.8 of size: size 75 and a horizontal line give hx = 60, so the symbol is
    // 120 pixels long, centred on cx.
    const int hx = int(ux * 0.8 * size), hy = int(uy * 0.8 * size);
    const int sx = cx - hx, sy = cy + hy, ex = cx + hx, ey = cy - hy;
    int v0, v1, v2, v3;
    // The view rectangle and colour are read before they are changed and set again at the end,
    // because the sheet goes on drawing with them.
    pxQVwp(&v0, &v1, &v2, &v3);
    if (x1 >= 0) pxView(x1, y1, x2, y2);
    const int keep = pxQFgc();
    if (line->arc) {
        Draw_Arc_Symbol(line->arc, sx, sy, ex, ey);
    } else {
        pxFgc(RED_CI);
        // Five passes shifted by one pixel give a line about three pixels thick in any direction.
        static const int off[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto& o : off)
            pxLine(sx + o[0], sy + o[1], ex + o[0], ey + o[1]);
    }
    Draw_Point_Symbol(sx, sy);
    Draw_Point_Symbol(ex, ey);
    // Each label sits 11 pixels inwards along the line and 11 to the side, both on the same side.
    // For a horizontal line with ux = 1, uy = 0 the letter A is at (sx + 11, sy - 11) and E at (ex
    // - 11, ey - 11).
    Draw_Label_Mask(sx + int(11 * (ux - uy)), sy - int(11 * (ux + uy)), 0);
    Draw_Label_Mask(ex - int(11 * (ux + uy)), ey - int(11 * (ux - uy)), 1);
    pxFgc(keep);
    pxView(v0, v1, v2, v3);
}
