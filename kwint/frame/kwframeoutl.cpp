#include "kwint/frame/kwframeoutl.h"

#include <cmath>

#include "kwint/classes/kwphotodata.h"
#include "kwint/frame/kwframesec.h"
#include "vemoextr/members/qimport.h"

namespace {

// The corner component of a bisector (the value the plot records carry, not the exact root).
constexpr double Diag = 0.707106781;
// The 24 steps of a circle.
constexpr double Full_Turn = 6.283185307179;
constexpr double Step = 0.041666666666666664;

// One corner: the point, the signs of the bisector components and the turning sign.
struct Corner {
    double y, z;
    int ny, nz, turn;
};

void Put(const Corner& c, int* turn, double* p, double* n) {
    *turn = c.turn;
    p[0] = 0, p[1] = c.y, p[2] = c.z;
    n[0] = 0, n[1] = c.ny * Diag, n[2] = c.nz * Diag;
}

// Vertex k of a circle of radius r about the origin; the angle runs backwards on an outer
// contour and forwards on a hole.
void Put_Circle(double r, int k, bool hole, int* turn, double* p, double* n) {
    const double phi = (hole ? 1 : -1) * k * Full_Turn * Step;
    *turn = 0;
    p[0] = 0, p[1] = r * std::sin(phi), p[2] = r * std::cos(phi);
    n[0] = 0, n[1] = std::sin(phi), n[2] = std::cos(phi);
}

// The bisector signs of the I outline (profile letter D and the steel shapes 0 and 2).
constexpr int I_Ny[12] = {+1, +1, +1, +1, +1, +1, -1, -1, -1, -1, -1, -1};
constexpr int I_Nz[12] = {-1, +1, +1, -1, -1, +1, +1, -1, -1, +1, +1, -1};
constexpr int I_Turn[12] = {+1, +1, -1, -1, +1, +1, +1, +1, -1, -1, +1, +1};

Corner I_Corner(int k, const double y[12], const double z[12]) {
    return {y[k], z[k], I_Ny[k], I_Nz[k], I_Turn[k]};
}

// I outline of flange widths bo (upper) and bu (lower), web s, flange thicknesses to and tu,
// the upper edge at z = top and the lower at z = bottom.
Corner I_Shape(int k, double bo, double bu, double s, double to, double tu, double top,
               double bottom) {
    const double y[12] = {bo / 2, bo / 2, s / 2,   s / 2,   bu / 2,  bu / 2,
                          -bu / 2, -bu / 2, -s / 2, -s / 2, -bo / 2, -bo / 2};
    const double z[12] = {top,         top + to,    top + to,    bottom - tu,
                          bottom - tu, bottom,      bottom,      bottom - tu,
                          bottom - tu, top + to,    top + to,    top};
    return I_Corner(k, y, z);
}

const double* Block(const Frame_Section* s, int end) { return end == 1 ? s->end : s->start; }

} // namespace

int Get_Profile_Vertex(const Frame_Section* s, int contour, int k, int* turn, double* p,
                       double* n) {
    const double h = s->profile_h, b = s->profile_b, t = s->profile_t, w = s->profile_s;
    const double e1 = s->start[13], e2 = s->start[14];
    Corner c{};
    switch (s->series) {
    case 'D':
        if (contour != 0 || k < 0 || k >= 12) return 0;
        c = I_Shape(k, b, b, w, t, t, -h / 2, h / 2);
        break;
    case 'K':
        if (contour < 0 || contour > 1 || k < 0 || k >= 24) return 0;
        Put_Circle(contour == 0 ? h / 2 : h / 2 - w, k, contour == 1, turn, p, n);
        return 1;
    case 'R': {
        if (k < 0 || k >= 4) return 0;
        if (contour == 0) {
            const Corner r[4] = {{b / 2, -h / 2, +1, -1, +1},
                                 {b / 2, h / 2, +1, +1, +1},
                                 {-b / 2, h / 2, -1, +1, +1},
                                 {-b / 2, -h / 2, -1, -1, +1}};
            c = r[k];
        } else if (contour == 1) {
            const Corner r[4] = {{-b / 2 + w, -h / 2 + t, +1, +1, -1},
                                 {-b / 2 + w, h / 2 - t, +1, -1, -1},
                                 {b / 2 - w, h / 2 - t, -1, -1, -1},
                                 {b / 2 - w, -h / 2 + t, -1, +1, -1}};
            c = r[k];
        } else
            return 0;
        break;
    }
    case 'L': {
        if (contour != 0 || k < 0 || k >= 6) return 0;
        const Corner r[6] = {{e1, -e2, +1, -1, +1},
                             {e1, h - e2, +1, +1, -1},
                             {e1 - b, h - e2, -1, +1, +1},
                             {e1 - b, h - e2 - t, -1, -1, +1},
                             {e1 - w, h - e2 - t, -1, -1, +1},
                             {e1 - w, -e2, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 'T': {
        if (contour != 0 || k < 0 || k >= 8) return 0;
        const Corner r[8] = {{b / 2, -e2, +1, -1, +1},      {b / 2, t - e2, +1, +1, +1},
                             {w / 2, t - e2, +1, +1, -1},   {w / 2, h - e2, +1, +1, +1},
                             {-w / 2, h - e2, -1, +1, +1},  {-w / 2, t - e2, -1, +1, -1},
                             {-b / 2, t - e2, -1, +1, +1},  {-b / 2, -e2, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 'U': {
        if (contour != 0 || k < 0 || k >= 8) return 0;
        const Corner r[8] = {{b - e1, -e2, +1, -1, +1},
                             {b - e1, h - e2, +1, +1, +1},
                             {-e1, h - e2, -1, +1, -1},
                             {-e1, h - e2 - t, -1, -1, -1},
                             {b - e1 - w, h - e2 - t, -1, -1, +1},
                             {b - e1 - w, t - e2, -1, +1, +1},
                             {-e1, t - e2, -1, +1, +1},
                             {-e1, -e2, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 'Z': {
        if (contour != 0 || k < 0 || k >= 8) return 0;
        const Corner r[8] = {{(b + w) / 2 - e1, -e2, +1, -1, +1},
                             {(b + w) / 2 - e1, h - e2 - t, +1, -1, -1},
                             {b - e1, h - e2 - t, +1, -1, +1},
                             {b - e1, h - e2, +1, +1, +1},
                             {(b - w) / 2 - e1, h - e2, -1, +1, +1},
                             {(b - w) / 2 - e1, t - e2, -1, +1, -1},
                             {-e1, t - e2, -1, +1, +1},
                             {-e1, -e2, -1, -1, +1}};
        c = r[k];
        break;
    }
    default:
        return 0;
    }
    Put(c, turn, p, n);
    if (s->bending_axis == 2) {
        // Bent about z: the profile lies on its side.
        const double y = p[1], ny = n[1];
        p[1] = -p[2], p[2] = y;
        n[1] = -n[2], n[2] = ny;
    }
    return 1;
}

int Get_Steel_Shape_Vertex(const Frame_Section* s, int contour, int k, int end, int* turn,
                           double* p, double* n) {
    const double* d = Block(s, end);
    const double zs = d[14];
    Corner c{};
    switch (s->steel_shape) {
    case 0:
        if (contour != 0 || k < 0 || k >= 12) return 0;
        c = I_Shape(k, d[1], d[1], d[3], d[4], d[4], -zs, d[0] - zs);
        break;
    case 1: {
        if (contour != 0 || k < 0 || k >= 8) return 0;
        const Corner r[8] = {{d[1] / 2, -zs, +1, -1, +1},         {d[1] / 2, d[4] - zs, +1, +1, +1},
                             {d[3] / 2, d[4] - zs, +1, +1, -1},   {d[3] / 2, d[0] - zs, +1, +1, +1},
                             {-d[3] / 2, d[0] - zs, -1, +1, +1},  {-d[3] / 2, d[4] - zs, -1, +1, -1},
                             {-d[1] / 2, d[4] - zs, -1, +1, +1},  {-d[1] / 2, -zs, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 2:
        if (contour != 0 || k < 0 || k >= 12) return 0;
        c = I_Shape(k, d[1], d[2], d[3], d[4], d[5], -zs, d[0] - zs);
        break;
    case 3: {
        if (contour != 0 || k < 0 || k >= 20) return 0;
        const double u = d[1] / 2 - (d[8] - d[3] / 2), w = d[6] - d[3] / 2;
        const double lower = d[0] - zs - d[5];
        const Corner r[10] = {{d[1] / 2, -zs, +1, -1, +1},
                              {d[1] / 2, d[4] - zs, +1, +1, +1},
                              {u, d[4] - zs, +1, +1, -1},
                              {u, lower, +1, -1, -1},
                              {u + w, lower, +1, -1, +1},
                              {u + w, d[0] - zs, +1, +1, +1},
                              {u + w - d[7], d[0] - zs, -1, +1, +1},
                              {u + w - d[7], lower, -1, -1, +1},
                              {u - d[3], lower, -1, -1, -1},
                              {u - d[3], d[4] - zs, -1, +1, -1}};
        // The left half mirrors the right one, walked backwards.
        c = k < 10 ? r[k] : r[19 - k];
        if (k >= 10) c.y = -c.y, c.ny = -c.ny;
        break;
    }
    case 4:
    case 5: {
        const double u = d[1] / 2 - (d[6] - d[3] / 2);
        const double a = d[3] / 2 + d[6];
        if (contour == 0) {
            if (k < 0 || k >= 12) return 0;
            if (s->steel_shape == 4) {
                const double g = d[7] - d[5] / 2, zb = d[0] - zs;
                const Corner r[12] = {{d[1] / 2, -zs, +1, -1, +1},    {d[1] / 2, d[4] - zs, +1, +1, +1},
                                      {u, d[4] - zs, +1, +1, -1},     {u, zb, +1, +1, +1},
                                      {u - d[3], zb, -1, +1, +1},     {u - d[3], zb - g, -1, +1, -1},
                                      {-(u - d[3]), zb - g, +1, +1, -1}, {-(u - d[3]), zb, +1, +1, +1},
                                      {-u, zb, -1, +1, +1},           {-u, d[4] - zs, -1, +1, -1},
                                      {-d[1] / 2, d[4] - zs, -1, +1, +1}, {-d[1] / 2, -zs, -1, -1, +1}};
                c = r[k];
            } else {
                const double zi = d[0] - zs - d[4];
                const Corner r[12] = {{d[1] / 2, -zs, +1, -1, +1},    {d[1] / 2, d[4] - zs, +1, +1, +1},
                                      {u, d[4] - zs, +1, +1, -1},     {u, zi, +1, -1, -1},
                                      {d[1] / 2, zi, +1, -1, +1},     {d[1] / 2, d[0] - zs, +1, +1, +1},
                                      {-d[1] / 2, d[0] - zs, -1, +1, +1}, {-d[1] / 2, zi, -1, -1, +1},
                                      {-u, zi, -1, -1, -1},           {-u, d[4] - zs, -1, +1, -1},
                                      {-d[1] / 2, d[4] - zs, -1, +1, +1}, {-d[1] / 2, -zs, -1, -1, +1}};
                c = r[k];
            }
        } else if (contour == 1) {
            if (k < 0 || k >= 4) return 0;
            // The cell between the webs, from the top plate down to the bottom plate.
            const double bottom = s->steel_shape == 4 ? d[0] - d[7] - d[5] / 2 - zs
                                                      : d[0] - zs - d[4];
            const Corner r[4] = {{-d[1] / 2 + a, d[4] - zs, +1, +1, -1},
                                 {-d[1] / 2 + a, bottom, +1, -1, -1},
                                 {d[1] / 2 - a, bottom, -1, -1, -1},
                                 {d[1] / 2 - a, d[4] - zs, -1, +1, -1}};
            c = r[k];
        } else
            return 0;
        break;
    }
    case 6: {
        if (contour != 0 || k < 0 || k >= 12) return 0;
        const double m = (d[0] - d[3]) / 2, y = d[1] / 2, f = d[1] / 2 - d[4];
        const Corner r[12] = {{y, -zs, +1, -1, +1},           {y, d[0] - zs, +1, +1, +1},
                              {f, d[0] - zs, -1, +1, +1},     {f, d[3] + m - zs, -1, +1, -1},
                              {-f, d[3] + m - zs, +1, +1, -1}, {-f, d[0] - zs, +1, +1, +1},
                              {-y, d[0] - zs, -1, +1, +1},    {-y, -zs, -1, -1, +1},
                              {-f, -zs, +1, -1, +1},          {-f, m - zs, +1, -1, -1},
                              {f, m - zs, -1, -1, -1},        {f, -zs, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 7:
        if (contour < 0 || contour > 1 || k < 0 || k >= 24) return 0;
        Put_Circle(contour == 0 ? d[0] / 2 : d[0] / 2 - d[3], k, contour == 1, turn, p, n);
        return 1;
    case 9:
        if (contour != 0 || k < 0 || k >= 24) return 0;
        Put_Circle(d[3] / 2, k, false, turn, p, n);
        return 1;
    case 8: {
        if (contour != 0 || k < 0 || k >= 4) return 0;
        const Corner r[4] = {{d[3] / 2, -zs, +1, -1, +1},
                             {d[3] / 2, d[0] - zs, +1, +1, +1},
                             {-d[3] / 2, d[0] - zs, -1, +1, +1},
                             {-d[3] / 2, -zs, -1, -1, -1}};
        c = r[k];
        break;
    }
    default:
        return 0;
    }
    Put(c, turn, p, n);
    return 1;
}

int Get_Timber_Concrete_Shape_Vertex(const Frame_Section* s, int contour, int k, int end,
                                     int* turn, double* p, double* n) {
    const double* d = Block(s, end);
    const double zs = d[14];
    const int shape = s->material_kind == 0 ? s->timber_shape : s->concrete_shape;
    Corner c{};
    switch (shape) {
    case 0: {
        if (contour != 0 || k < 0 || k >= 4) return 0;
        const Corner r[4] = {{d[1] / 2, -d[0] / 2, +1, -1, +1},
                             {d[1] / 2, d[0] / 2, +1, +1, +1},
                             {-d[1] / 2, d[0] / 2, -1, +1, +1},
                             {-d[1] / 2, -d[0] / 2, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 1: {
        if (contour != 0 || k < 0 || k >= 8) return 0;
        const Corner r[8] = {{d[1] / 2, -zs, +1, -1, +1},         {d[1] / 2, d[6] - zs, +1, +1, +1},
                             {d[2] / 2, d[6] - zs, +1, +1, -1},   {d[2] / 2, d[0] - zs, +1, +1, +1},
                             {-d[2] / 2, d[0] - zs, -1, +1, +1},  {-d[2] / 2, d[6] - zs, -1, +1, -1},
                             {-d[1] / 2, d[6] - zs, -1, +1, +1},  {-d[1] / 2, -zs, -1, -1, +1}};
        c = r[k];
        break;
    }
    case 2:
        if (contour != 0 || k < 0 || k >= 12) return 0;
        c = I_Shape(k, d[1], d[2], d[8], d[6], d[7], -zs, d[0] - zs);
        break;
    case 3:
        if (k < 0 || k >= 24) return 0;
        if (s->material_kind == 0) {
            if (contour != 0) return 0;
            Put_Circle(d[0] / 2, k, false, turn, p, n);
        } else {
            if (contour < 0 || contour > 1) return 0;
            Put_Circle(contour == 0 ? d[1] : d[6], k, contour == 1, turn, p, n);
        }
        return 1;
    default:
        return 0;
    }
    Put(c, turn, p, n);
    return 1;
}

int Get_Section_Contour_Count(const Frame_Section* s) {
    if (!s) return 0;
    const int src = s->section_source;
    switch (s->material_kind) {
    case 0:
    case 2:
        if (src == 1) return s->material_kind == 2 && s->concrete_shape == 3 && s->start[6] > 0 ? 2 : 1;
        if (src == 2) return Prepare_QImport_Polygons(s->imported);
        return 0;
    case 1:
        if (src == 0) return s->series == 'R' || s->series == 'K' ? 2 : 1;
        if (src == 1) return s->steel_shape == 4 || s->steel_shape == 5 || s->steel_shape == 7 ? 2 : 1;
        if (src == 2) return Prepare_QImport_Wall_Lines(s->imported);
        return 0;
    default:
        return 0;
    }
}

int Get_Section_Vertex_Count(const Frame_Section* s, int c) {
    if (!s) return 0;
    const int src = s->section_source;
    if ((s->material_kind == 0 || s->material_kind == 2) && src == 1) {
        static constexpr int counts[4] = {4, 8, 12, 24};
        const int shape = s->material_kind == 0 ? s->timber_shape : s->concrete_shape;
        return shape >= 0 && shape < 4 ? counts[shape] : 0;
    }
    if ((s->material_kind == 0 || s->material_kind == 2) && src == 2)
        return Get_QImport_Polygon_Size(s->imported, c);
    if (s->material_kind != 1) return 0;
    if (src == 0) {
        switch (s->series) {
        case 'D': return 12;
        case 'K': return 24;
        case 'L': return 6;
        case 'R': return 4;
        case 'T':
        case 'U':
        case 'Z': return 8;
        default: return 0;
        }
    }
    if (src == 1) {
        switch (s->steel_shape) {
        case 0:
        case 2:
        case 6: return 12;
        case 1: return 8;
        case 3: return 20;
        case 4:
        case 5: return c == 0 ? 12 : 4;
        case 7:
        case 9: return 24;
        case 8: return 4;
        default: return 0;
        }
    }
    if (src == 2) return Get_QImport_Wall_Corner_Count(s->imported, c);
    return 0;
}

int Get_Section_Vertex(const Frame_Section* s, int c, int k, int end, int* turn, double* p,
                       double* n) {
    if (!s || !turn || !p || !n) return 0;
    p[0] = 0, n[0] = 0;
    const int src = s->section_source;
    switch (s->material_kind) {
    case 0:
    case 2:
        if (src == 1) return Get_Timber_Concrete_Shape_Vertex(s, c, k, end, turn, p, n);
        if (src == 2) return Get_QImport_Polygon_Vertex(s->imported, c, k, turn, p, n);
        return 0;
    case 1:
        if (src == 0) return Get_Profile_Vertex(s, c, k, turn, p, n);
        if (src == 1) return Get_Steel_Shape_Vertex(s, c, k, end, turn, p, n);
        if (src == 2) return Get_QImport_Wall_Corner(s->imported, c, k, turn, p, n);
        return 0;
    default:
        return 0;
    }
}

// ---- The photo view's picture of a beam ----

namespace {

// The outline loops of the section at the beam's start (end 0) or end (1).
std::vector<std::vector<Section_Corner>> Outline_Loops(const Frame_Section* r, int end) {
    std::vector<std::vector<Section_Corner>> loops;
    const int contours = Get_Section_Contour_Count(r);
    for (int c = 0; c < contours; ++c) {
        std::vector<Section_Corner> loop;
        const int n = Get_Section_Vertex_Count(r, c);
        for (int k = 0; k < n; ++k) {
            int turn = 0;
            double p[3], b[3];
            if (!Get_Section_Vertex(r, c, k, end, &turn, p, b)) continue;
            loop.push_back({p[1], p[2], turn != 0 ? 1 : 0, b[1], b[2]});
        }
        if (!loop.empty()) loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace

int Fill_Photo_Member(const Frame_Section* r, Photo_Frame_Section* s, Frame_Member* m) {
    if (!r || !s || !m) return 0;
    *s = Photo_Frame_Section();
    s->kind = Get_Frame_Output_Category(r);
    s->profile = r->profile;
    while (!s->profile.empty() && s->profile.back() == ' ') s->profile.pop_back();
    s->orientation = r->bending_axis == 2 ? 2 : 0;
    s->loops = Outline_Loops(r, 0);
    if (r->haunched) s->end_loops = Outline_Loops(r, 1);
    // Record kinds: 0 timber, 1 steel, 2 reinforced concrete, 3 other.
    m->material = r->material_kind == 0 ? 1 : r->material_kind == 1 || r->material_kind == 2 ? 2 : 0;
    m->section = s;
    m->record = r;
    return 1;
}
