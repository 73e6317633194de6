// Result symbols inside elements.
#include "talmurix/shell/tlx_symbols.h"

#include <algorithm>
#include <cmath>

#include "vemowin/core.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tlx_labels.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/present/tlx_tableprint.h"
#include "talmurix/objects/tlx_triangle.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_viewersetup.h"

ElementSymbolPainters Default_Element_Symbol_Painters() {
    return {Write_Principal_Pair, Write_Principal_Pair_Angles, Write_Vector_Value,
            Write_Value_Table,    Draw_Principal_Pair,         Draw_Principal_Cross,
            Draw_Vector_Value,    Draw_Value_Table};
}
ElementSymbolPainters Element_Symbol_Painters = Default_Element_Symbol_Painters();

namespace {

// A corner's value of index k: present when the corner delivers it. A point answers its value
// there; any other owner (an edge, a line at its label point) its own value.
float Corner_Value(const Geometric* corner, int32_t k, bool* present) {
    int32_t state = Value_None;
    float v = 0.0f;
    if (const auto* point = dynamic_cast<const Point*>(corner)) v = Point_Value(point, state, k, 0);
    else if (corner) v = corner->scalarValue(state, k, 0);
    *present = state == Value_Delivered;
    return *present ? v : 0.0f;
}

} // namespace

float Element_Linear_Value(const Geometric* const c[3], const Vec2& l, int32_t k, bool* present) {
    const float w[3] = {1.0f - (l.x + l.y), l.x, l.y};
    float sum = 0;
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        bool has = false;
        float v = Corner_Value(c[i], k, &has);
        if (w[i] != 0 && !has) all = false;
        sum += w[i] * v;
    }
    if (present) *present = all;
    return sum;
}

float Element_Angle_Value(const Geometric* const c[3], const Vec2& l, int32_t k, bool* present) {
    const float w[3] = {1.0f - (l.x + l.y), l.x, l.y};
    float a[3];
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        bool has = false;
        a[i] = Corner_Value(c[i], k, &has);
        if (w[i] != 0 && !has) all = false;
    }
    if (present) *present = all;
    return Tri_Interpolate_Angle(a[0], a[1], a[2], l);
}

namespace {

// Where a symbol goes: the plane point and its stream, or the pixel.
struct SymbolPlace {
    bool screen;
    void* output;
    float x, y;
    int px, py;
    std::FILE* stream() const { return static_cast<std::FILE*>(output); }
};

// The frame's five view colours as the colour list of the value symbols on the screen. The
// labelled directions (entry 4) stand on the elements: where their colour is the flat area
// fill they would vanish in it, so they take the dot's colour then.
struct ViewColours {
    int16_t list[5];
    ViewColours() {
        for (int i = 0; i < 5; ++i) list[i] = int16_t(Display_Setup.viewColours[i]);
        const std::vector<int16_t>& system = Display_Setup.systemColours;
        if (!system.empty() && list[4] == system[0]) list[4] = list[2];
    }
};

// Plane view: no stream, nothing written.
void Cross(const SymbolPlace& at, const VertexGridProps* p, float p1, float p2, float a) {
    const ElementSymbolPainters& d = Element_Symbol_Painters;
    if (at.screen) d.screenPair(p, at.px, at.py, p1, p2, a, ViewColours().list);
    else if (at.output) d.pair(at.stream(), p, at.x, at.y, p1, p2, a);
}
void Directions(const SymbolPlace& at, const VertexGridProps* p, float v1, float a1, float v2,
                float a2) {
    const ElementSymbolPainters& d = Element_Symbol_Painters;
    if (at.screen) d.screenDirections(p, at.px, at.py, v1, a1, v2, a2, ViewColours().list);
    else if (at.output) d.directions(at.stream(), p, at.x, at.y, v1, v2, a1, a2);
}
void Vector(const SymbolPlace& at, const VertexGridProps* p, float vx, float vy) {
    const ElementSymbolPainters& d = Element_Symbol_Painters;
    if (at.screen) d.screenVector(p, at.px, at.py, vx, vy, ViewColours().list);
    else if (at.output) d.vector(at.stream(), p, at.x, at.y, vx, vy);
}
// One column of n numbers with a pointer to the point, in the properties' value width (the
// number display's widest text); on the screen in raster font 2, in print at the properties'
// text size.
void Numbers(const SymbolPlace& at, const VertexGridProps* p, const float* values, int n,
             const int32_t* statuses) {
    const ElementSymbolPainters& d = Element_Symbol_Painters;
    ValueTableFormat format;
    format.pairMode = 1;
    format.characters = (p->flags & Grid_Numbers) && p->textWidth >= 1 ? int32_t(std::lround(p->textWidth))
                                                                       : p->formatWidth;
    format.textHeight = p->symbolSize();
    if (at.screen) {
        d.screenTable(p, format, at.px, at.py, values, n, 1, 2, statuses);
        return;
    }
    if (!at.output) return;
    const ViewProps* view = Current_Graphic_View;
    const bool yUp = !view || !view->picture || (view->picture->mapping.flags & Mapping_Flip_Y);
    d.table(at.stream(), p, format, at.x, at.y, values, n, 1, statuses, yUp);
}

// Principal values: the tensor's components at k, k + 1, k + 2.
struct TensorId {
    int32_t id;
    int32_t k;
    bool numbers;  // the plane view's number form
};
const TensorId tensor_ids[] = {
    {0x11000, 56, false},  {0x11001, 59, false},  {0x11004, 257, false}, {0x11005, 260, false},
    {0x12003, 56, true},   {0x12009, 59, true},   {0x12021, 257, true},  {0x12023, 260, true},
};

// Pairs along the axes and vectors: k, k + 1.
struct PairId {
    int32_t id;
    int32_t k;
};
const PairId axis_pair_ids[] = {{0x11002, 62}, {0x11006, 263}};
const PairId vector_ids[] = {{0x11003, 62}, {0x11010, 263}};

// Reinforcement values in the two directions of the upper or lower layer.
struct LayerId {
    int32_t id;
    int16_t first, second;
    bool upper;
};
const LayerId layer_ids[] = {
    {0x11007, 152, 153, true},  {0x11008, 154, 155, false}, {0x1100A, 86, 87, true},
    {0x1100B, 88, 89, false},   {0x1100D, 119, 120, true},  {0x1100E, 121, 122, false},
    {0x11011, 108, 109, true},  {0x11012, 141, 142, true},  {0x11013, 86, 87, true},
    {0x11014, 88, 89, false},   {0x11015, 95, 96, true},    {0x11016, 97, 98, false},
    {0x11017, 91, 92, true},    {0x11018, 93, 94, false},   {0x11019, 99, 100, true},
    {0x1101A, 101, 102, false}, {0x1101B, 103, 104, true},  {0x1101C, 105, 106, false},
    {0x1101E, 99, 100, true},   {0x1101F, 101, 102, false}, {0x11021, 114, 115, true},
    {0x11022, 99, 100, true},   {0x11023, 101, 102, false}, {0x11024, 103, 104, true},
    {0x11025, 105, 106, false}, {0x11026, 99, 100, true},   {0x11027, 101, 102, false},
    {0x11028, 119, 120, true},  {0x11029, 121, 122, false}, {0x1102A, 128, 129, true},
    {0x1102B, 130, 131, false}, {0x1102C, 124, 125, true},  {0x1102D, 126, 127, false},
    {0x1102E, 132, 133, true},  {0x1102F, 134, 135, false}, {0x11030, 136, 137, true},
    {0x11031, 138, 139, false}, {0x11033, 132, 133, true},  {0x11034, 134, 135, false},
    {0x11035, 132, 133, true},  {0x11036, 134, 135, false}, {0x11038, 147, 148, true},
    {0x11039, 132, 133, true},  {0x1103A, 134, 135, false}, {0x1103B, 136, 137, true},
    {0x1103C, 138, 139, false}, {0x1103D, 132, 133, true},  {0x1103E, 134, 135, false},
    {0x1103F, 158, 159, true},  {0x11040, 160, 161, false}, {0x11041, 164, 165, true},
    {0x11042, 299, 300, true},  {0x11043, 301, 302, false}, {0x11045, 294, 295, true},
    {0x11046, 296, 297, false}, {0x120BB, 86, 87, true},    {0x120BC, 88, 89, false},
    {0x120C7, 119, 120, true},  {0x120C8, 121, 122, false},
};

// One value in one direction; the projected view has its own direction index.
struct DirectedId {
    int32_t id;
    int16_t k, planeDirection, screenDirection;
};
const DirectedId directed_ids[] = {
    {0x11009, 157, 163, 163}, {0x1100C, 95, 107, 107},  {0x1100F, 128, 140, 140},
    {0x1101D, 107, 108, 108}, {0x11020, 110, 108, 108}, {0x11032, 140, 141, 141},
    {0x11037, 143, 141, 141}, {0x11044, 303, 163, 163}, {0x11047, 298, 163, 163},
    {0x11048, 148, 163, 140},
};

template <class T, size_t N>
const T* Find_Id(const T (&table)[N], int32_t id) {
    for (const T& e : table)
        if (e.id == id) return &e;
    return nullptr;
}

// The list of plain numbers: at most eight values of the list, each with its status.
void Draw_Default_List(const SymbolPlace& at, const VertexGridProps* p, const Geometric* const c[3],
                       const Vec2& l) {
    const int32_t* list = p->valueSet ? p->valueSet->quantities : nullptr;
    if (!(p->flags & Grid_Numbers) || !list || p->componentCount < 1) return;
    const int m = std::min<int32_t>(p->componentCount, 8);
    float values[8];
    int32_t statuses[8];
    bool any = false;
    for (int i = 0; i < m; ++i) {
        bool present = false;
        values[i] = Element_Linear_Value(c, l, list[i], &present);
        statuses[i] = present ? Value_Delivered : Value_Nothing;
        any = any || present;
    }
    if (any) Numbers(at, p, values, m, statuses);
}

void Draw_Symbol(const SymbolPlace& at, const VertexGridProps* p, const Geometric* const c[3],
                 const Vec2& l) {
    if (!p) return;
    const int32_t id = p->quantityId;
    bool ok = true;
    auto L = [&](int32_t k) {
        bool present = false;
        float v = Element_Linear_Value(c, l, k, &present);
        ok = ok && present;
        return v;
    };
    auto A = [&](int32_t k) {
        bool present = false;
        float v = Element_Angle_Value(c, l, k, &present);
        ok = ok && present;
        return v;
    };
    if (const TensorId* t = Find_Id(tensor_ids, id); t && (!t->numbers || !at.screen)) {
        const double xx = L(t->k), yy = L(t->k + 1), xy = L(t->k + 2);
        if (!ok) return;
        double p1 = 0, p2 = 0, a = 0;
        calcEigenValues(xx, yy, xy, &p1, &p2, &a);
        if (t->numbers) {
            const float values[2] = {float(p1), float(p2)};
            Numbers(at, p, values, 2, nullptr);
        } else {
            Cross(at, p, float(p1), float(p2), float(a));
        }
        return;
    }
    if (const PairId* q = Find_Id(axis_pair_ids, id)) {
        const float v1 = L(q->k), v2 = L(q->k + 1);
        if (ok) Directions(at, p, v1, 0, v2, 90);
        return;
    }
    if (const PairId* q = Find_Id(vector_ids, id)) {
        const float vx = L(q->k), vy = L(q->k + 1);
        if (ok) Vector(at, p, vx, vy);
        return;
    }
    if (const LayerId* r = Find_Id(layer_ids, id)) {
        const int32_t base = r->upper ? 232 : 234;
        const float v1 = L(r->first), v2 = L(r->second);
        const float a1 = A(base), relative = A(base + 1);
        if (ok) Directions(at, p, v1, a1, v2, a1 + relative);
        return;
    }
    if (const DirectedId* d = Find_Id(directed_ids, id)) {
        const float v = L(d->k);
        const float a = A(at.screen ? d->screenDirection : d->planeDirection);
        if (ok) Directions(at, p, v, a, 0, 0);
        return;
    }
    // Support forces on a line or joint vertex have no symbol inside elements.
    if (id >= 0x12029 && id <= 0x12030 && c[0] && c[0]->isKindOf(&FEShellLineVertex::descriptor))
        return;
    if (id >= 0x1209D && id <= 0x120A4 && c[0] && c[0]->isKindOf(&FEShellJointVertex::descriptor))
        return;
    Draw_Default_List(at, p, c, l);
}

} // namespace

void Draw_Element_Symbol(void* output, const VertexGridProps* props, const Geometric* corner0,
                         const Geometric* corner1, const Geometric* corner2, const Vec2& point,
                         const Vec2& local) {
    const Geometric* const c[3] = {corner0, corner1, corner2};
    Draw_Symbol({false, output, point.x, point.y, 0, 0}, props, c, local);
}

void Draw_Element_Symbol_3D(const VertexGridProps* props, const Geometric* corner0,
                            const Geometric* corner1, const Geometric* corner2, int16_t pixelX,
                            int16_t pixelY, const Vec2& local) {
    const Geometric* const c[3] = {corner0, corner1, corner2};
    Draw_Symbol({true, nullptr, float(pixelX), float(pixelY), pixelX, pixelY}, props, c, local);
}

void Screen_Element_Value(VertexGridProps* props, Geometric* o1, Geometric* o2, Geometric* o3,
                          const int16_t* pixel, const float* weights) {
    if (Element_Symbol_Hook_3D && pixel && weights)
        Element_Symbol_Hook_3D(props, o1, o2, o3, pixel[0], pixel[1],
                               Vec2{weights[0], weights[1]});
}

void Print_Element_Value(std::FILE* out, VertexGridProps* props, Geometric* o1, Geometric* o2,
                         Geometric* o3, const Vec3* position, const float* weights) {
    if (Element_Symbol_Hook && position && weights)
        Element_Symbol_Hook(out, props, o1, o2, o3, Vec2{position->x, position->y},
                            Vec2{weights[0], weights[1]});
}
