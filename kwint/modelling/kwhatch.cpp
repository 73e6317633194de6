#include "kwint/modelling/kwhatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <thread>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int pick_kind = 0;

bool Plane_Editing(void) {
    return View_Mode() == 2;
}

bool Hatching_Shown(void) {
    return Display().s[Disp_Area_Hatching] != 0;
}

int Shown_Layer(void) {
    return Chooser().load_image_key;
}

int Red(void) {
    static const int red = Nearest_Color_Index(255, 0, 0);
    return red;
}

void Pixel_Box(const Area_Item* it, int* x0, int* y0, int* x1, int* y1) {
    *x0 = std::min(it->x1, it->x2), *x1 = std::max(it->x1, it->x2);
    *y0 = std::min(it->y1, it->y2), *y1 = std::max(it->y1, it->y2);
}

void Register_Area_Item_Pick(Area_Item* it) {
    if (it->pick) Remove_Pick_Object(static_cast<Pick_Object*>(it->pick));
    it->pick = nullptr;
    if (!it->visible || !pick_kind) return;
    int x0, y0, x1, y1;
    Pixel_Box(it, &x0, &y0, &x1, &y1);
    Add_Pick_Object(pick_kind, it, x0, y0, x1, y1);
}

void Draw_Area_Item_Queued(void* argument) {
    Area_Item* it = static_cast<Area_Item*>(argument);
    int x0, y0, x1, y1;
    Pixel_Box(it, &x0, &y0, &x1, &y1);
    if (Skip_Outside_Redraw_Box(x0, y0, x1, y1)) return;
    Draw_Area_Item(it, 0);
}

void Plot_Area_Item_Queued(void* argument) {
    Plot_Area_Item(static_cast<Area_Item*>(argument), Current_Print_File());
}

double Key(const Area_Item* it) {
    return (it->clipped_start[2] + it->clipped_end[2]) * 0.5;
}

// The palette: 8 columns of 5 rows, rows top to bottom within each column.
const unsigned char palette_rgb[8][5][3] = {
    {{127, 127, 191}, {159, 127, 191}, {191, 127, 191}, {223, 127, 191}, {255, 0, 255}},
    {{191, 127, 127}, {223, 127, 127}, {223, 127, 0}, {239, 151, 0}, {239, 192, 0}},
    {{127, 159, 63}, {159, 191, 63}, {127, 191, 63}, {127, 223, 127}, {176, 239, 0}},
    {{159, 159, 63}, {191, 191, 0}, {191, 223, 63}, {223, 223, 63}, {239, 239, 0}},
    {{159, 127, 0}, {175, 136, 95}, {191, 159, 63}, {191, 159, 127}, {223, 159, 63}},
    {{95, 136, 175}, {95, 159, 191}, {111, 175, 224}, {160, 200, 239}, {0, 255, 255}},
    {{144, 151, 127}, {127, 159, 127}, {95, 191, 191}, {192, 199, 160}, {191, 216, 191}},
    {{143, 143, 143}, {159, 159, 159}, {175, 175, 175}, {207, 207, 207}, {223, 223, 223}},
};
int palette[8][5];
bool palette_fetched = false;

void Init_Hatch_Palette(void) {
    if (palette_fetched) return;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 5; ++r)
            palette[c][r] = Nearest_Color_Index(palette_rgb[c][r][0], palette_rgb[c][r][1],
                                                palette_rgb[c][r][2]);
    palette_fetched = true;
}

// The frame of two nested one-pixel rectangles 2 and 1 pixels outside the 22-pixel cell.
void Cell_Frame(int cx, int cy, int colour) {
    pxFgc(colour);
    for (int d = 1; d <= 2; ++d) {
        const int l = cx - d, t = cy - d, r = cx + 21 + d, b = cy + 21 + d;
        pxLine(l, t, r, t);
        pxLine(r, t, r, b);
        pxLine(r, b, l, b);
        pxLine(l, b, l, t);
    }
}

bool Find_Cell(int colour, int* column, int* row) {
    Init_Hatch_Palette();
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 5; ++r)
            if (palette[c][r] == colour) {
                *column = c, *row = r;
                return true;
            }
    return false;
}

} // namespace

void Init_Area_Items(void) {
    Free_All_Area_Items();
    if (!pick_kind)
        pick_kind = Register_Pick_Object_Kind(Pick_Area_Item, offsetof(Area_Item, pick),
                                              offsetof(Area_Item, selection));
}

int Area_Item_Pick_Kind(void) {
    return pick_kind;
}

// ---- Projection and clipping ----

void Project_Area_Item(Area_Item* it) {
    if (!it || Plane_Editing()) return;
    Project_Model_Point(it->global_start[0], it->global_start[1], it->global_start[2],
                        &it->start[0], &it->start[1], &it->start[2]);
    Project_Model_Point(it->global_end[0], it->global_end[1], it->global_end[2], &it->end[0],
                        &it->end[1], &it->end[2]);
}

void Project_Area_Items(void) {
    if (Plane_Editing()) return;
    for (Area_Item* it = First_Area_Item(); it; it = it->next)
        Project_Area_Item(it);
    const Camera_State& c = Camera();
    Clip_Area_Items(c.far_limit, c.near_limit);
}

void Clip_Area_Item(Area_Item* it, double low, double high) {
    if (!it || Plane_Editing()) return;
    const double d1 = it->start[2], d2 = it->end[2];
    // Hidden only when wholly beyond a limit: a line at a limit stays, as the model's lines do
    // (a flat model seen square on has all its depths at both limits).
    if ((d1 < low && d2 < low) || (d1 > high && d2 > high)) {
        it->visible = 0;
        return;
    }
    it->visible = 1;
    std::memcpy(it->clipped_start, it->start, sizeof it->start);
    std::memcpy(it->clipped_end, it->end, sizeof it->end);
    if ((low <= d1 && d1 <= high && low <= d2 && d2 <= high) || d1 == d2) return;
    // An end beyond a limit moves along the line onto it; x and y follow the depth linearly.
    auto onto = [&](double* p, double limit) {
        const double t = (limit - d1) / (d2 - d1);
        p[0] = it->start[0] + t * (it->end[0] - it->start[0]);
        p[1] = it->start[1] + t * (it->end[1] - it->start[1]);
        p[2] = limit;
    };
    if (d1 < low) onto(it->clipped_start, low);
    if (d2 < low) onto(it->clipped_end, low);
    if (d1 > high) onto(it->clipped_start, high);
    if (d2 > high) onto(it->clipped_end, high);
}

void Clip_Area_Items(double low, double high) {
    if (Plane_Editing()) return;
    for (Area_Item* it = First_Area_Item(); it; it = it->next)
        Clip_Area_Item(it, low, high);
}

// ---- The screen ----

void Draw_Area_Item_List(int draw) {
    if (Plane_Editing() || !Hatching_Shown() || !draw) return;
    const int generation = Draw_Queue_Generation();
    for (Area_Item* it = First_Area_Item(); it; it = it->next) {
        World_To_Pixel(it->clipped_start[0], it->clipped_start[1], &it->x1, &it->y1);
        World_To_Pixel(it->clipped_end[0], it->clipped_end[1], &it->x2, &it->y2);
        Register_Area_Item_Pick(it);
        it->draw_node = nullptr;
        if (!it->visible) continue;
        it->draw_node = Queue_Draw_Item(Key(it), it, Draw_Area_Item_Queued);
        it->draw_generation = generation;
    }
}

void Draw_Area_Items(int draw) {
    Draw_Area_Item_List(draw);
}

void Draw_Area_Item(Area_Item* it, int mode) {
    if (!it || !it->area || Plane_Editing() || mode == 3 || !it->visible) return;
    const Model_Area* a = it->area;
    if (!Is_Area_Visible(a)) return;
    const int shown = Shown_Layer();
    if (a->load_case != 0 && a->load_case != shown) return;
    const int pushed = Begin_Object_Drawing();
    const int keep = pxQFgc();
    pxFgc(a->selection ? Red() : it->colour);
    // A system position while a load-case layer is shown: dotted.
    const bool dotted = a->load_case != shown;
    // The 16-bit dot pattern 0x5555, repeated over the 32 bits of the pattern word.
    if (dotted) pxSULn(0x55555555u);
    pxLine(it->x1, it->y1, it->x2, it->y2);
    if (dotted) pxSLn(0);
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

void Refresh_Area_Items(Area_Item* first, int count) {
    if (Plane_Editing() || !first) return;
    const int generation = Draw_Queue_Generation();
    Area_Item* start = nullptr;
    int box[4] = {0, 0, 0, 0};
    Area_Item* it = first;
    for (int k = 0; k < count && it; ++k, it = it->next) {
        if (!it->visible || !it->draw_node || it->draw_generation != generation) continue;
        int x0, y0, x1, y1;
        Pixel_Box(it, &x0, &y0, &x1, &y1);
        if (!start) {
            box[0] = x0, box[1] = y0, box[2] = x1, box[3] = y1;
        } else {
            box[0] = std::min(box[0], x0), box[1] = std::min(box[1], y0);
            box[2] = std::max(box[2], x1), box[3] = std::max(box[3], y1);
        }
        if (!start || Key(it) < Key(start)) start = it;
    }
    if (!start) return;
    Partial_Redraw_Box& p = Partial_Redraw();
    p.left = box[0], p.top = box[1], p.right = box[2], p.bottom = box[3];
    Begin_Inner_Viewport();
    Flush_Draw_Queue(static_cast<Draw_Queue_Node*>(start->draw_node));
    End_Inner_Viewport();
    pxFlsh();
}

// ---- Picking ----

int Pick_Area_Item(void* object, int event, int mx, int my) {
    Area_Item* it = static_cast<Area_Item*>(object);
    if (!it || !it->area || Plane_Editing()) return 0;
    if (!Display().s[Disp_Select_Positions] || !Hatching_Shown()) return 0;
    if (!Is_Area_Visible(it->area) || event != 1) return 0;
    const double dx = it->x2 - it->x1, dy = it->y2 - it->y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return 0;
    const double across = std::fabs(dx * (my - it->y1) - dy * (mx - it->x1)) / length;
    if (across > 3.0) return 0;
    Toggle_Area_Selection(it->area);
    if (DOUBLE_CLICK) {
        DOUBLE_CLICK = 0;
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Area(it->area, it->plane);
        Pop_Viewport();
    }
    return 1;
}

void Set_Area_Item_Picking(int off) {
    if (pick_kind) Set_Pick_Kind_Enabled(pick_kind, off);
}

void Enable_Area_Picking(int flag) {
    Set_Area_Item_Picking(flag ? 0 : 1);
}

// ---- Search animation ----

void Flash_Area_Items(Model_Area* area) {
    if (!area || !Is_Area_Visible(area) || Plane_Editing()) return;
    Push_Viewport(Viewport_Drawing_Area);
    pxSBop(3);
    pxFgc(5);
    bool pressed = false;
    auto poll = [&]() {
        while (Get_Mouse_Event())
            if (M_LEFT) pressed = true;
    };
    auto draw = [&]() {
        Area_Item* it = area->items;
        for (int k = 0; k < area->item_count && it && !pressed; ++k, it = it->next) {
            if (!it->visible) continue;
            pxLine(it->x1, it->y1, it->x2, it->y2);
            pxLine(it->x1 + 1, it->y1, it->x2 + 1, it->y2);
            pxLine(it->x1, it->y1 + 1, it->x2, it->y2 + 1);
            poll();
        }
        pxFlsh();
    };
    auto wait = [&]() {
        for (int k = 0; k < 3 && !pressed; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            poll();
        }
    };
    for (int pass = 0; pass < 2 && !pressed; ++pass) {
        draw();
        wait();
        if (pressed) break;
        draw(); // erased again
        wait();
    }
    pxSBop(0);
    Pop_Viewport();
}

// ---- Drawings ----

void Queue_Draw_Area_Items(Model_Area* area) {
    if (Plane_Editing()) return;
    Area_Item* it = area ? area->items : First_Area_Item();
    const int n = area ? area->item_count : Count_Area_Items();
    for (int k = 0; k < n && it; ++k, it = it->next)
        Queue_Draw_Item((it->start[2] + it->end[2]) * 0.5, it, Plot_Area_Item_Queued);
}

void Plot_Area_Item(Area_Item* it, FILE* f) {
    if (!it || Plane_Editing()) return;
    const int target = Plot_Target();
    if (target == Plot_Icon) {
        Draw_Mask_Outline_Line(it->start[0], it->start[1], it->end[0], it->end[1]);
        return;
    }
    if (!f) return;
    if (target == Plot_Loaded_Objects) {
        const bool unloaded = !it->area || !Get_Area_Has_Loads(it->area);
        std::fprintf(f, "6 0.01\n");
        if (unloaded) std::fprintf(f, "36 2 1 10 0\n");
        std::fprintf(f, "1 %f %f %f %f\n", it->start[0], it->start[1], it->end[0], it->end[1]);
        if (unloaded) std::fprintf(f, "36 0 0\n");
        return;
    }
    int r = 0, g = 0, b = 0;
    pxQCR(it->colour, &r, &g, &b);
    std::fprintf(f, "6 0.01\n61\n50 %d %d %d\n59\n36 2 1 4 0\n60\n1 %f %f %f %f\n61\n50 0 0 0\n59\n"
                    "36 0 0\n60\n",
                 r, g, b, it->start[0], it->start[1], it->end[0], it->end[1]);
}

// ---- The hatching panel ----

int Hatch_Palette_Colour(int column, int row) {
    Init_Hatch_Palette();
    if (column < 0 || column > 7 || row < 0 || row > 4) return -1;
    return palette[column][row];
}

void Hatch_Palette_RGB(int column, int row, int* red, int* green, int* blue) {
    *red = *green = *blue = 0;
    if (column < 0 || column > 7 || row < 0 || row > 4) return;
    *red = palette_rgb[column][row][0], *green = palette_rgb[column][row][1];
    *blue = palette_rgb[column][row][2];
}

void Draw_Hatching_Panel(int x, int y, int colour) {
    Init_Hatch_Palette();
    const int keep = pxQFgc();
    // The panel background with its title, the sunken frame round the palette, the 40 cells;
    // the spacing fields with their labels are the sheet's.
    pxFgc(GetQRNColor(-1));
    pxRect(x + 238, y + 40, x + 456, y + 200);
    pxFgc(GetQRNColor(-7));
    pxText(x + 244, y + 56, "Farbauswahl", -1);
    Draw_Funny_Area_to_PS(2, x + 244, y + 62, x + 251 + 25 * 8 + 2, y + 68 + 25 * 5 + 2, 0);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 5; ++r) {
            pxFgc(palette[c][r]);
            pxRect(x + 251 + 25 * c, y + 68 + 25 * r, x + 251 + 25 * c + 21, y + 68 + 25 * r + 21);
        }
    Draw_Colour_Cell_Frame(x, y, colour);
    pxFgc(keep);
    pxFlsh();
}

void Draw_Colour_Cell_Frame(int x, int y, int colour) {
    int c = 0, r = 0;
    if (!Find_Cell(colour, &c, &r)) return;
    Cell_Frame(x + 251 + 25 * c, y + 68 + 25 * r, Nearest_Color_Index(0, 0, 0));
}

int Click_Hatch_Colour(int x, int y, int* colour) {
    Init_Hatch_Palette();
    const int dx = M_XPOS - x - 251, dy = M_YPOS - y - 68;
    const int c = dx / 25, r = dy / 25;
    // Between or beside the cells nothing changes.
    if (dx < 0 || dy < 0 || c > 7 || r > 4 || dx % 25 > 21 || dy % 25 > 21) return 0;
    int oc = 0, orow = 0;
    if (Find_Cell(*colour, &oc, &orow))
        Cell_Frame(x + 251 + 25 * oc, y + 68 + 25 * orow, GetQRNColor(-1));
    *colour = palette[c][r];
    Cell_Frame(x + 251 + 25 * c, y + 68 + 25 * r, Nearest_Color_Index(0, 0, 0));
    pxFlsh();
    return 1;
}
