#include "talmurix/present/tlx_planepicture.h"

#include <cstdio>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/objects/tlx_transform.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

Plane_Picture_Fct_Model Plane_Picture_Hook = nullptr;

namespace {

struct Overview_Cache {
    int saved = 0;  // the saved pixel block, 0: none
    GeoGroup* system = nullptr;
    GeoGroup* world = nullptr;
    int32_t stamp = -1;
    int area[4] = {0, 0, 0, 0};
    Transform3D transform = Transform3D_Identity;
    PixelMapping mapping{};
    bool mappingMade = false;
    int draws = 0;
} cache;

PixelMapping& Mapping() {
    if (!cache.mappingMade) {
        Mapping_Reset(cache.mapping, 0);
        cache.mappingMade = true;
    }
    return cache.mapping;
}

const PictureLayer* View_Picture() {
    const ViewProps* view = Current_Graphic_View;
    return view ? view->picture : nullptr;
}

bool Filter(Geometric* m, void*) { return Is_Overview_Member(m); }

// The eight corners of the box through the transform, their x and y bounds.
Box2 Project_Box(const Box3& b, const Transform3D& t) {
    Box2 r{0, 0, 0, 0, 1};
    for (int k = 0; k < 8; ++k) {
        const Vec3 c{k & 1 ? b.xmax : b.xmin, k & 2 ? b.ymax : b.ymin, k & 4 ? b.zmax : b.zmin};
        Vec3 v;
        Transform_Apply(v, c, t);
        if (r.empty) r = Box2{v.x, v.y, v.x, v.y, 0};
        else {
            if (v.x < r.xmin) r.xmin = v.x;
            if (v.x > r.xmax) r.xmax = v.x;
            if (v.y < r.ymin) r.ymin = v.y;
            if (v.y > r.ymax) r.ymax = v.y;
        }
    }
    return r;
}

int Magenta() {
    static const int colour = Nearest_Color_Index(255, 0, 255);
    return colour;
}

// What the graphic window shows, as a quadrilateral in the overview.
void Draw_View_Outline(const ViewProps& view, const PictureLayer& picture) {
    const PixelMapping& m = picture.mapping;
    const int cx[4] = {m.px0, m.px1, m.px1, m.px0}, cy[4] = {m.py0, m.py0, m.py1, m.py1};
    PixelPoint q[4];
    for (int k = 0; k < 4; ++k) {
        const Vec2 w = Mapping_Pixel_To_World(m, int16_t(cx[k] - view.pixelOffsetX),
                                              int16_t(cy[k] - view.pixelOffsetY));
        q[k] = Mapping_World_To_Pixel(cache.mapping, w);
    }
    pxFgc(Magenta());
    for (int k = 0; k < 4; ++k) pxLine(q[k].x, q[k].y, q[(k + 1) % 4].x, q[(k + 1) % 4].y);
}

// The axis tripod of the view's rotation at the centre of the overview area.
void Draw_Tripod(const ViewProps& view, int x, int y1) {
    static const Vec3 points[7] = {{1.5f, 0, 0},   {0, 1.5f, 0},   {0, 0, 1.5f}, {0, 0, 0},
                                   {1.15f, 0, 0}, {0, 1.15f, 0}, {0, 0, 1.15f}};
    Transform3D t = Transform3D_Identity;
    if (view.systemProps) Quat_To_Matrix(t, view.systemProps->rotation);
    t.tx = t.ty = t.tz = 0;
    const PictureLayer* picture = view.picture;
    const bool downwards = picture && !(picture->mapping.flags & Mapping_Flip_Y);
    Transform_Scale_X(t, 31);
    Transform_Scale_Y(t, downwards ? 31.0f : -31.0f);
    Transform_Scale_Z(t, downwards ? -31.0f : 31.0f);
    t.tx = float((2 * x + 179) / 2);
    t.ty = float((2 * y1 + 236) / 2);
    int px[7], py[7];
    float depth[7];
    for (int k = 0; k < 7; ++k) {
        Vec3 v;
        Transform_Apply(v, points[k], t);
        px[k] = int(v.x), py[k] = int(v.y);
        depth[k] = v.z;
    }
    int order[3] = {0, 1, 2};
    if (!(depth[6] >= depth[5])) {
        if (depth[4] < depth[6]) order[0] = 0, order[1] = 2, order[2] = 1;
        else order[0] = 2, order[1] = 0, order[2] = 1;
    }
    const int colours[3] = {RED_CI, GREEN_CI, BLUE_CI};
    for (int a : order) {
        pxFgc(WHITE_CI);
        pxTkLn(px[3], py[3], px[4 + a], py[4 + a], 3);
        pxFgc(colours[a]);
        pxLine(px[3], py[3], px[4 + a], py[4 + a]);
    }
    pxFgc(WHITE_CI);
    pxTkLn(px[3], py[3], px[3], py[3], 3);
    pxFgc(BLACK_CI);
    pxDot(px[3], py[3]);
    const bool lower = view.viewFlags & View_Keep_Centre;
    static const char* const upper_names[3] = {"X", "Y", "Z"};
    static const char* const lower_names[3] = {"x", "y", "z"};
    Pop_RFont(2);
    for (int a : order)
        Draw_Aligned_Text(px[a], py[a], lower ? lower_names[a] : upper_names[a], colours[a],
                          WHITE_CI, 210);
    Push_RFont();
}

}  // namespace

bool Is_Overview_Member(Geometric* object) {
    if (!object || object->asGroup()) return false;
    return !object->isKindOf(&Point::descriptor);
}

void Draw_Plane_Overview(int left, int top, int right, int bottom, GeoGroup* system,
                         GeoGroup* world, int32_t stamp) {
    const PictureLayer* picture = View_Picture();
    // A block saved elsewhere (the window moved) is of no use here.
    const bool same_area = cache.area[0] == left && cache.area[1] == top &&
                           cache.area[2] == right && cache.area[3] == bottom;
    if (cache.saved && same_area && cache.system == system && cache.world == world &&
        cache.stamp == stamp && (!picture || Transform_Equal(picture->modelTransform, cache.transform))) {
        // Putting the block back frees it: it is taken again for the next time.
        Restore_Screen_Rectangle(cache.saved);
        cache.saved = Save_Screen_Rectangle(left, top, right, bottom);
        if (!cache.saved) cache.system = cache.world = nullptr;
        return;
    }
    cache.stamp = stamp;
    Draw_Funny_Area_to_PS(1, left, top, right, bottom, 0);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(left + 1, top + 1, right - 1, bottom - 1);
    const int fg = pxQFgc();
    pxFgc(Display_Setup.background);
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    PixelMapping& m = Mapping();
    if (picture) Mapping_Set_Flags(m, picture->mapping.flags);
    Mapping_Set_Pixels(m, PixelPoint{int16_t(left + 5), int16_t(top + 5)},
                       PixelPoint{int16_t(right - 5), int16_t(bottom - 5)});
    if (system && Plane_Picture_Hook) {
        const Box3 b = system->boundsOf(Filter, nullptr, true, nullptr);
        Box2 w{b.xmin, b.ymin, b.xmax, b.ymax, b.empty};
        if (picture) {
            cache.transform = picture->modelTransform;
            if (!b.empty) w = Project_Box(b, cache.transform);
        }
        if (!w.empty) Mapping_Set_World(m, Vec2{w.xmin, w.ymin}, Vec2{w.xmax, w.ymax});
        PlanePictureContext c{0, picture ? &cache.transform : nullptr, &m};
        Plane_Picture_Hook(system, &c);
        if (world) {
            c.mode = 3;
            Plane_Picture_Hook(world, &c);
        }
    }
    pxFgc(fg);
    pxView(v0, v1, v2, v3);
    ++cache.draws;
    if (cache.saved) Free_Screen_Rectangle(cache.saved);
    cache.saved = Save_Screen_Rectangle(left, top, right, bottom);
    cache.system = cache.saved ? system : nullptr;
    cache.world = cache.saved ? world : nullptr;
    cache.area[0] = left, cache.area[1] = top, cache.area[2] = right, cache.area[3] = bottom;
}

void Draw_Plane_Picture(int x, int y) {
    const int y1 = y - Legend_Header_Offset();
    const int32_t stamp = Current_Tree_Selection ? Current_Tree_Selection->stamp : -1;
    Draw_Plane_Overview(x + 12, y1 + 55, x + 167, y1 + 181, Viewer_Frame.systemWorld,
                        Get_Current_World(), stamp);
    const ViewProps* view = Current_Graphic_View;
    if (!view) return;
    const int fg = pxQFgc();
    if (const PictureLayer* picture = view->picture) {
        int v0, v1, v2, v3;
        pxQVwp(&v0, &v1, &v2, &v3);
        pxView(x + 13, y1 + 56, x + 166, y1 + 180);
        Mapping_Set_Pixels(Mapping(), PixelPoint{int16_t(x + 17), int16_t(y1 + 60)},
                           PixelPoint{int16_t(x + 162), int16_t(y1 + 176)});
        Draw_View_Outline(*view, *picture);
        pxView(v0, v1, v2, v3);
    }
    Draw_Tripod(*view, x, y1);
    pxFgc(fg);
}

void Format_Plane_Text(char* buffer, const char* name) {
    if (!buffer) return;
    std::snprintf(buffer, 200, "Ebene: %s", name ? name : "");
}

const PixelMapping& Plane_Overview_Mapping() { return Mapping(); }
int Plane_Overview_Draw_Count() { return cache.draws; }
void Forget_Plane_Overview() {
    if (cache.saved) Free_Screen_Rectangle(cache.saved);
    cache.saved = 0;
    cache.system = cache.world = nullptr;
    cache.stamp = -1;
}
