// The component's icon mask.
#include "kwint/app/kwiconmask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/shell/kwshelldraw.h"
#include "vemowin/core.h"

namespace {

// The icon under construction: the bits of its layers, and the mapping from model metres to pixels
// and from depth keys to layers, which Init_Icon_Mask sets and the drawing functions read.
struct Icon_Mask {
    // Layers by colour index (0 .. 9); an empty vector is a layer that is not there.
    std::vector<uint16_t> layer[10];
    // Depth layers in use, the outline not counted. At 0 Draw_Segment and Write_Icon_Mask return
    // at once.
    int count = 0;
    double scale = 1, centre_x = 0, centre_y = 0;
    int pixel_x = 32, pixel_y = 32;
    double depth_max = 0;
    double threshold_9 = 0, threshold_6 = 0, threshold_2 = 0;
};

Icon_Mask icon;

// Running out of memory costs only this layer: it stays empty, pixels meant for it are dropped,
// and the answer false lets the caller leave it out of the count.
bool Add_Layer(int index) {
    try {
        icon.layer[index].assign(Mask_Words, 0);
        return true;
    } catch (const std::bad_alloc&) {
        icon.layer[index].clear();
        return false;
    }
}

int Depth_Layer(double depth) {
    const double behind = icon.depth_max - depth;
    int layer = Mask_Front;
    if (icon.count > 1 && behind > icon.threshold_9) layer = Mask_Depth_1;
    if (icon.count > 2 && behind > icon.threshold_6) layer = Mask_Depth_2;
    if (icon.count > 3 && behind > icon.threshold_2) layer = Mask_Back;
    return layer;
}

// The digital line between the pixels of the two points; an outline segment leaves out its last
// pixel, so that the segments of one closed outline do not set their common corners twice.
void Draw_Segment(double x1, double y1, double x2, double y2, int layer, bool outline) {
    if (icon.count == 0) return;
    int px = int((x1 - icon.centre_x) * icon.scale + icon.pixel_x);
    int py = int((y1 - icon.centre_y) * icon.scale + icon.pixel_y);
    const int px2 = int((x2 - icon.centre_x) * icon.scale + icon.pixel_x);
    const int py2 = int((y2 - icon.centre_y) * icon.scale + icon.pixel_y);
    const int dx = px2 - px, dy = py2 - py;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    Set_Mask_Pixel(px, py, layer);
    // Each pass adds the spans to the sums, and an axis steps when its sum exceeds n. For dx = 4
    // and dy = 2 pass 0 only loads the sums; x then steps in passes 1 to 4, y in passes 2 and 4,
    // which ends at (4, 2).
    int sum_x = 0, sum_y = 0;
    for (int i = 0; i <= n; ++i) {
        bool stepped = false;
        sum_x += std::abs(dx);
        if (sum_x > n) px += sx, sum_x -= n, stepped = true;
        sum_y += std::abs(dy);
        if (sum_y > n) py += sy, sum_y -= n, stepped = true;
        if (stepped && (!outline || (i > 0 && i < n))) Set_Mask_Pixel(px, py, layer);
    }
}

// A layer that is not there is skipped together with its heading and counts as success.
bool Write_Block(FILE* f, const char* head, int layer) {
    if (icon.layer[layer].empty()) return true;
    if (std::fputs(head, f) < 0) return false;
    for (uint16_t w : icon.layer[layer]) {
        // The bytes change places, so 0x8001 goes out as "180"; %x writes no leading zeros, and
        // the blank alone separates the words.
        const unsigned swapped = unsigned((w >> 8) | ((w & 0xFF) << 8));
        if (std::fprintf(f, "%x ", swapped) < 0) return false;
    }
    return true;
}

} // namespace

// The depth limits are measured against the diagonal d of the projected extents. A 30 x 40 model
// has d = 50; a depth spread of 25 exceeds 10 and 20 but not 30, so it gets two extra layers with
// thresholds 5 and 12.5.
void Init_Icon_Mask(double x_min, double x_max, double y_min, double y_max, double depth_min,
                    double depth_max) {
    // The minimum keeps the scale finite when the model projects to a line or a point.
    const double width = std::max(x_max - x_min, 0.001);
    const double height = std::max(y_max - y_min, 0.001);
    const double d = std::sqrt(width * width + height * height);
    const double t = depth_max - depth_min;
    for (auto& l : icon.layer)
        l.clear();
    icon.depth_max = depth_max;
    icon.count = 0;
    if (Add_Layer(Mask_Front)) icon.count = 1;
    Add_Layer(Mask_Outline);
    // The extra depth layers stand behind each other: a deeper one only with the one before it.
    if (t > 0.2 * d && Add_Layer(Mask_Depth_1)) {
        ++icon.count, icon.threshold_9 = 0.1 * d;
        if (t > 0.4 * d && Add_Layer(Mask_Depth_2)) {
            ++icon.count, icon.threshold_6 = 0.25 * d;
            if (t > 0.6 * d && Add_Layer(Mask_Back)) ++icon.count, icon.threshold_2 = 0.45 * d;
        }
    }
    // The model fills 56 of the 64 pixels.
    icon.scale = std::min(56.0 / width, 56.0 / height);
    icon.centre_x = (x_min + x_max) * 0.5, icon.centre_y = (y_min + y_max) * 0.5;
    icon.pixel_x = icon.pixel_y = 32;
}

void Draw_Mask_Outline_Line(double x1, double y1, double x2, double y2) {
    Draw_Segment(x1, y1, x2, y2, Mask_Outline, true);
}

void Draw_Mask_Depth_Line(double x1, double y1, double x2, double y2, double depth) {
    if (icon.count == 0) return;
    Draw_Segment(x1, y1, x2, y2, Depth_Layer(depth), false);
}

// Pixels outside the mask or without a layer are dropped, so callers need not clip. Valid y values
// run from 1 to 64.
void Set_Mask_Pixel(int x, int y, int layer) {
    if (layer < 0 || layer > 9 || icon.layer[layer].empty()) return;
    const int r = Mask_Size - y;
    if (r < 0 || r >= Mask_Size || x < 0 || x >= Mask_Size) return;
    // The leftmost pixel of a word is its highest bit: x = 17 in row 2 sets bit 14 of word 9.
    icon.layer[layer][size_t(4 * r + x / 16)] |= uint16_t(1u << (15 - x % 16));
}

void Write_Icon_Mask(const char* identifier) {
    if (icon.count == 0) return;
    const std::string name = std::string(identifier).substr(0, 4) + ".MSK";
    FILE* f = plat::Fopen(name, "wb");
    if (f) {
        bool ok = Write_Block(f, "1\n", Mask_Outline);
        if (icon.count >= 4) ok = ok && Write_Block(f, "2\n", Mask_Back);
        if (icon.count >= 3) ok = ok && Write_Block(f, "\n6\n", Mask_Depth_2);
        if (icon.count >= 2) ok = ok && Write_Block(f, "\n9\n", Mask_Depth_1);
        ok = ok && Write_Block(f, "\n0\n", Mask_Front);
        // fclose stands first so that it runs even after a failed write; its own error counts too,
        // as buffered data may reach the disk only here.
        ok = std::fclose(f) == 0 && ok;
        // A mask cut short by a full disk would show the environment a broken picture.
        if (!ok) plat::Remove_File(name);
    }
    // The count stays: segments drawn later find no layer and are dropped.
    for (auto& l : icon.layer)
        l.clear();
}

void Draw_Icon_Mask(const char* identifier) {
    if (Problem_Class() == Class_Rotationsschale) {
        Write_Shell_Icon_Mask();
        return;
    }
    // Declared before the camera changes, so that its lifetime spans them all up to the return.
    Keep_User_View keep;
    Plot_Target() = Plot_Icon;
    Reset_Default_Camera();
    Setup_3D_Camera();
    Free_Draw_Queue();
    Queue_Draw_Lines(1);
    Queue_Draw_Area_Items(nullptr);
    double u0, u1, v0, v1, d0, d1;
    // The extents are projected ones, so the camera must be set before. Init_Icon_Mask has to
    // precede the flush, because pixels without a layer are lost, and the writing comes last
    // because it frees the layers.
    Get_Points_Extent(0, &u0, &u1, &v0, &v1, &d0, &d1);
    Widen_Extent_By_Arcs(&u0, &u1, &v0, &v1, &d0, &d1);
    Init_Icon_Mask(u0, u1, v0, v1, d0, d1);
    Flush_Draw_Queue(nullptr);
    Write_Icon_Mask(identifier);
    // The queue holds plot callbacks now; the screen's redraw builds its own.
    Free_Draw_Queue();
}

int Icon_Mask_Layer_Count(void) {
    return icon.count;
}
double Icon_Mask_Scale(void) {
    return icon.scale;
}
// The pointer leads into the layer's own storage and is invalid after the next Init_Icon_Mask or
// Write_Icon_Mask.
const uint16_t* Icon_Mask_Layer(int layer) {
    return layer >= 0 && layer <= 9 && !icon.layer[layer].empty() ? icon.layer[layer].data()
                                                                   : nullptr;
}
