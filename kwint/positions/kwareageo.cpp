#include "kwint/positions/kwareageo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/positions/kwarea.h"

namespace {

int pass_depth = 0;
const Model_Plane* kept_plane = nullptr; // the plane activated last inside a pass
Plane_Axes kept_axes;                    // its axes as that activation set them
// Every point and line in list order, and those of the kept plane, as that activation found
// them.
std::vector<Model_Point*> all_points, plane_points;
std::vector<Model_Line*> all_lines, plane_lines;

void Keep_Plane_Objects() {
    all_points.clear(), plane_points.clear(), all_lines.clear(), plane_lines.clear();
    for (Model_Point* p = First_Point(); p; p = p->next) {
        all_points.push_back(p);
        if (p->in_plane) plane_points.push_back(p);
    }
    for (Model_Line* l = First_Line(); l; l = l->next) {
        all_lines.push_back(l);
        if (l->in_plane) plane_lines.push_back(l);
    }
}

bool Same_Axes(const Plane_Axes& a, const Plane_Axes& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The vertex polygon of a chain as two arrays (entries without line add nothing).
struct Polygon {
    std::vector<double> x, y;
    int n() const { return int(x.size()); }
};

Polygon Polygon_Of(const Area_Boundary_Node* boundary) {
    Polygon p;
    for (const Area_Boundary_Node* e = boundary; e; e = e->next) {
        const int k = Get_Line_Trace_Count(e->line);
        if (k <= 0) continue;
        const size_t at = p.x.size();
        p.x.resize(at + size_t(k));
        p.y.resize(at + size_t(k));
        Get_Line_Trace_Coords(e->line, e->orientation, p.x.data() + at, p.y.data() + at);
    }
    return p;
}

Polygon Polygon_Of(const Model_Area* a) {
    return a ? Polygon_Of(a->boundary) : Polygon();
}

// The crossing count of the grid test on whole-numbered coordinates.
template <class T> int Grid_Crossings(long long X, long long Y, int n, T vertex) {
    if (n <= 0) return 0;
    const double test_y = double(Y) + 0.5;
    long long px, py;
    vertex(n - 1, &px, &py);
    int crossings = 0;
    for (int k = 0; k < n; ++k) {
        long long xk, yk;
        vertex(k, &xk, &yk);
        if (std::llabs(X - px) < 2 && std::llabs(Y - py) < 2) return 0;
        if ((double(py) < test_y && double(yk) > test_y) ||
            (double(py) > test_y && double(yk) < test_y)) {
            const double at =
                double(px) + (test_y - double(py)) / double(yk - py) * double(xk - px);
            if (double(X) > at) ++crossings;
        }
        px = xk, py = yk;
    }
    return crossings % 2;
}

long long Grid(double v) {
    return (long long)std::trunc(v * 1000.0);
}


// Parameter and point of the entry points of a chain lying on the line (local axes).
void Collect_On_Line(const Model_Area* a, Boundary_Line_Points* line, double ox, double oy,
                     double Dx, double Dy, int* added) {
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
        if (!e->line) continue;
        const double ex = e->orientation == 0 ? e->line->x1 : e->line->x2;
        const double ey = e->orientation == 0 ? e->line->y1 : e->line->y2;
        const double dx = ex - ox, dy = ey - oy;
        if (std::fabs(Dx * dy - Dy * dx) >= 0.005) continue;
        if (line->count >= line->capacity) continue;
        const double t = std::fabs(Dy) >= std::fabs(Dx) ? dy / Dy : dx / Dx;
        line->parameter[line->count] = t;
        line->point[2 * line->count] = ex;
        line->point[2 * line->count + 1] = ey;
        ++line->count;
        ++*added;
    }
}

} // namespace

View_Keeper::View_Keeper() : mode(View_Mode()), plane(Active_Plane()) {}

View_Keeper::~View_Keeper() {
    kept_plane = nullptr;
    Set_View_Mode(mode);
    if (mode == 2 && plane) {
        Clear_Points_Plane_Flags();
        Mark_Points_In_Plane(plane->a, plane->b, plane->c, plane->d, plane->snap);
        Activate_Plane(plane, 0);
    } else if (mode != 2) {
        Project_All_Points();
    }
    Update_All_Lines();
}

// ---- Polygons ----

int Get_Area_Polygon(const Area_Boundary_Node* boundary, double** x, double** y) {
    Polygon p = Polygon_Of(boundary);
    *x = *y = nullptr;
    if (p.n() == 0) return 0;
    *x = new double[p.x.size()];
    *y = new double[p.y.size()];
    std::copy(p.x.begin(), p.x.end(), *x);
    std::copy(p.y.begin(), p.y.end(), *y);
    return p.n();
}

int Get_Area_Pixel_Polygon(const Area_Boundary_Node* boundary, int** x, int** y) {
    std::vector<int> vx, vy;
    for (const Area_Boundary_Node* e = boundary; e; e = e->next) {
        const int k = Get_Line_Trace_Count(e->line);
        if (k <= 0) continue;
        const size_t at = vx.size();
        vx.resize(at + size_t(k));
        vy.resize(at + size_t(k));
        Get_Line_Trace_Pixels(e->line, e->orientation, vx.data() + at, vy.data() + at);
    }
    *x = *y = nullptr;
    if (vx.empty()) return 0;
    *x = new int[vx.size()];
    *y = new int[vy.size()];
    std::copy(vx.begin(), vx.end(), *x);
    std::copy(vy.begin(), vy.end(), *y);
    return int(vx.size());
}

double Polygon_Signed_Area(int n, const double* x, const double* y) {
    if (n <= 0) return 0;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const int j = k == 0 ? n - 1 : k - 1;
        sum += x[j] * y[k] - x[k] * y[j];
    }
    return 0.5 * sum;
}

int Point_In_Polygon(double px, double py, const double* x, const double* y, int n) {
    return Grid_Crossings(Grid(px), Grid(py), n, [&](int k, long long* gx, long long* gy) {
        *gx = Grid(x[k]), *gy = Grid(y[k]);
    });
}

int Point_On_Polygon_Edge(double px, double py, const double* x, const double* y, int n,
                          double tolerance) {
    for (int k = 0, j = n - 1; k < n; j = k++) {
        const double ex = x[k] - x[j], ey = y[k] - y[j], vx = px - x[j], vy = py - y[j];
        const double ee = ex * ex + ey * ey;
        // The nearest point of the edge: its parameter held within the edge's ends.
        const double t = ee > 0 ? std::clamp((vx * ex + vy * ey) / ee, 0.0, 1.0) : 0.0;
        if (std::hypot(vx - t * ex, vy - t * ey) <= tolerance) return 1;
    }
    return 0;
}

int Point_Side_Of_Polygon(double px, double py, const double* x, const double* y, int n) {
    if (n <= 0) return -1;
    if (Point_On_Polygon_Edge(px, py, x, y, n)) return 0;
    return Point_In_Polygon(px, py, x, y, n) ? 1 : -1;
}

int Point_In_Pixel_Polygon(int px, int py, const int* x, const int* y, int n) {
    return Grid_Crossings(px, py, n,
                          [&](int k, long long* gx, long long* gy) { *gx = x[k], *gy = y[k]; });
}

int Polygons_Overlap(int n1, const double* x1, const double* y1, int n2, const double* x2,
                     const double* y2) {
    if (n1 <= 0 || n2 <= 0) return 0;
    for (int k = 0; k < n2; ++k)
        if (Point_In_Polygon(x2[k], y2[k], x1, y1, n1)) return 1;
    const double xmin = std::max(*std::min_element(x1, x1 + n1), *std::min_element(x2, x2 + n2));
    const double xmax = std::min(*std::max_element(x1, x1 + n1), *std::max_element(x2, x2 + n2));
    const double ymin = std::max(*std::min_element(y1, y1 + n1), *std::min_element(y2, y2 + n2));
    const double ymax = std::min(*std::max_element(y1, y1 + n1), *std::max_element(y2, y2 + n2));
    if (!(xmax > xmin) || !(ymax > ymin)) return 0;
    for (int i = 0; i < 10; ++i) {
        const double sx = xmin + (i + 1) * (xmax - xmin) / 11.0;
        for (int j = 0; j < 10; ++j) {
            const double sy = ymin + (j + 1) * (ymax - ymin) / 11.0;
            if (Point_In_Polygon(sx, sy, x2, y2, n2) && Point_In_Polygon(sx, sy, x1, y1, n1))
                return 1;
        }
    }
    return 0;
}

int Positions_Overlap(const Model_Area* holder, const Model_Area* candidate) {
    const Polygon a = Polygon_Of(holder), b = Polygon_Of(candidate);
    return Polygons_Overlap(a.n(), a.x.data(), a.y.data(), b.n(), b.x.data(), b.y.data());
}

// ---- Plane of an area ----

Plane_Pass::Plane_Pass() {
    if (pass_depth++ == 0) kept_plane = nullptr;
}

Plane_Pass::~Plane_Pass() {
    if (--pass_depth == 0) kept_plane = nullptr;
}

const std::vector<Model_Point*>* Pass_Plane_Points(const Model_Plane* plane) {
    return pass_depth > 0 && plane && kept_plane == plane ? &plane_points : nullptr;
}

const std::vector<Model_Line*>* Pass_Plane_Lines(const Model_Plane* plane) {
    return pass_depth > 0 && plane && kept_plane == plane ? &plane_lines : nullptr;
}

void Activate_Area_Plane(Model_Area* area) {
    if (!area || !area->plane) return;
    Model_Plane* p = area->plane;
    Plane_Axes axes;
    Get_Active_Plane_Axes(&axes);
    if (pass_depth > 0 && kept_plane == p && View_Mode() == 2 && Same_Axes(axes, kept_axes)) {
        for (Model_Point* q : all_points)
            q->relation = 0;
        for (Model_Line* l : all_lines)
            l->relation = 0;
        return;
    }
    kept_plane = nullptr;
    Clear_Points_Plane_Flags();
    Clear_Lines_Plane_Flags();
    Mark_Points_In_Plane(p->a, p->b, p->c, p->d, p->snap);
    Activate_Plane(p, 0);
    Mark_Lines_In_Plane(p->sign, p->a, p->b, p->c, p->d);
    Mark_Areas_In_Plane();
    Set_View_Mode(2);
    Update_All_Lines();
    Clear_Point_Position_Flags(0);
    // The position markers of the lines, which the writers set per position.
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->relation = 0;
    Assign_Area_Owners();
    if (pass_depth > 0) {
        kept_plane = p;
        Get_Active_Plane_Axes(&kept_axes);
        Keep_Plane_Objects();
    }
}

int Mark_Areas_In_Plane(void) {
    int n = 0;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        a->in_active_plane = 1;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            if (!Is_Line_In_Active_Plane(e->line)) {
                a->in_active_plane = 0;
                break;
            }
        n += a->in_active_plane;
    }
    return n;
}

void Assign_Area_Owners(void) {
    std::vector<Model_Area*> held;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        a->owner = nullptr;
        if (a->in_active_plane && (a->kind == Area_Opening || a->kind == Area_Reinforcement))
            held.push_back(a);
    }
    if (held.empty()) return;
    // Each polygon once: the owner test meets every pair of position and held area.
    std::vector<Polygon> held_polygons;
    held_polygons.reserve(held.size());
    for (Model_Area* h : held) {
        held_polygons.push_back(Polygon_Of(h));
        h->work_count = held_polygons.back().n();
    }
    for (Model_Area* pos = First_Area(); pos; pos = pos->next) {
        if (pos->kind != Area_Position || !pos->in_active_plane) continue;
        const Polygon p = Polygon_Of(pos);
        pos->work_count = p.n();
        for (size_t i = 0; i < held.size(); ++i) {
            Model_Area* h = held[i];
            if (h->owner) continue;
            const Polygon& q = held_polygons[i];
            if (q.n() == 0 || p.n() == 0) continue;
            bool inside = true;
            if (h->kind == Area_Opening) {
                for (int k = 0; k < q.n() && inside; ++k)
                    inside = Point_In_Polygon(q.x[size_t(k)], q.y[size_t(k)], p.x.data(),
                                              p.y.data(), p.n()) != 0;
            } else {
                inside = Polygons_Overlap(p.n(), p.x.data(), p.y.data(), q.n(), q.x.data(),
                                          q.y.data()) != 0;
            }
            if (inside) h->owner = pos;
        }
    }
}

void Update_Area_Quantities(void) {
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (!a->in_active_plane) continue;
        const Polygon p = Polygon_Of(a);
        a->signed_area = Polygon_Signed_Area(p.n(), p.x.data(), p.y.data());
        a->net_area = std::fabs(a->signed_area);
        a->perimeter = 0;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            if (e->line) a->perimeter += Get_Line_Length(e->line);
    }
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->in_active_plane && a->kind == Area_Opening && a->owner)
            a->owner->net_area -= std::fabs(a->signed_area);
}

int Point_In_Position(Model_Area* position, double px, double py, double pz) {
    if (!position || !position->plane) return 0;
    const Model_Plane* pl = position->plane;
    if (std::fabs(pl->a * px + pl->b * py + pl->c * pz - pl->d) > pl->snap) return 0;
    View_Keeper keep;
    Activate_Area_Plane(position);
    double x, y, z;
    Global_To_Plane_Coords(px, py, pz, &x, &y, &z);
    const Polygon p = Polygon_Of(position);
    if (!Point_In_Polygon(x, y, p.x.data(), p.y.data(), p.n())) return 0;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Opening || a->owner != position) continue;
        const Polygon q = Polygon_Of(a);
        if (Point_In_Polygon(x, y, q.x.data(), q.y.data(), q.n())) return 0;
    }
    return 1;
}

int Collect_Boundary_Points_On_Line(Model_Area* position, Boundary_Line_Points* line) {
    if (!position || !line) return 0;
    View_Keeper keep;
    Activate_Area_Plane(position);
    double ox, oy, oz, ex, ey, ez;
    Global_To_Plane_Coords(line->origin[0], line->origin[1], line->origin[2], &ox, &oy, &oz);
    Global_To_Plane_Coords(line->origin[0] + line->direction[0],
                           line->origin[1] + line->direction[1],
                           line->origin[2] + line->direction[2], &ex, &ey, &ez);
    const double Dx = ex - ox, Dy = ey - oy;
    int added = 0;
    Collect_On_Line(position, line, ox, oy, Dx, Dy, &added);
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Opening && a->owner == position)
            Collect_On_Line(a, line, ox, oy, Dx, Dy, &added);
    return added;
}

void Get_Area_Pixel_Box(const Model_Area* area, int* xmin, int* ymin, int* xmax, int* ymax) {
    bool any = false;
    int b[4] = {0, 0, 0, 0};
    if (area)
        for (const Area_Boundary_Node* e = area->boundary; e; e = e->next) {
            if (!e->line) continue;
            int x0, y0, x1, y1;
            Get_Line_Pixel_Box(e->line, &x0, &y0, &x1, &y1);
            if (!any) {
                b[0] = x0, b[1] = y0, b[2] = x1, b[3] = y1;
                any = true;
            } else {
                b[0] = std::min(b[0], x0), b[1] = std::min(b[1], y0);
                b[2] = std::max(b[2], x1), b[3] = std::max(b[3], y1);
            }
        }
    *xmin = b[0], *ymin = b[1], *xmax = b[2], *ymax = b[3];
}

void Calc_Area_Plane_Axes(const Model_Area* area, Plane_Axes* axes) {
    Calc_Plane_Axes(area ? area->plane : nullptr, axes);
}

int Line_Direction_In_Area(const Model_Area* area, const Model_Line* line) {
    if (View_Mode() != 2 || !area || !area->in_active_plane || !line) return 0;
    const Area_Boundary_Node* e = area->boundary;
    while (e && e->line != line)
        e = e->next;
    if (!e) return 0;
    const Polygon p = Polygon_Of(area);
    const double s = Polygon_Signed_Area(p.n(), p.x.data(), p.y.data());
    return (s > 0 && e->orientation == 0) || (s <= 0 && e->orientation == 1) ? 1 : 2;
}

int Get_Area_Label_Anchor(const Model_Area* area, int* x, int* y, double* depth) {
    int x0, y0, x1, y1;
    Get_Area_Pixel_Box(area, &x0, &y0, &x1, &y1);
    *x = (x0 + x1) / 2, *y = (y0 + y1) / 2;
    bool any = false;
    double deepest = 0;
    if (area)
        for (const Area_Boundary_Node* e = area->boundary; e; e = e->next) {
            if (!e->line) continue;
            double cx, cy, cz;
            Get_Line_Centre(e->line, &cx, &cy, &cz);
            if (!any || cz > deepest) deepest = cz;
            any = true;
        }
    *depth = deepest;
    const Camera_State& cam = Camera();
    return any && cam.far_limit <= deepest && deepest <= cam.near_limit ? 1 : 0;
}

namespace {

// The global vertices of a boundary chain in its order (an arc by its chord).
std::vector<std::array<double, 3>> Global_Vertices(const Area_Boundary_Node* boundary) {
    std::vector<std::array<double, 3>> v;
    for (const Area_Boundary_Node* e = boundary; e; e = e->next) {
        const Model_Line* l = e->line;
        if (!l) continue;
        if (e->orientation == 0)
            v.push_back({l->X1, l->Y1, l->Z1});
        else
            v.push_back({l->X2, l->Y2, l->Z2});
    }
    return v;
}

} // namespace

Area_Load_Polygon_Node* Build_Area_Load_Polygon(const Model_Area* area, int axes, int constant,
                                                int point1, int point2, int point3,
                                                const double values[9]) {
    if (!area || !values) return nullptr;
    Plane_Axes pa;
    Calc_Area_Plane_Axes(area, &pa);
    auto local = [&](const double g[3], double* x, double* y) {
        double d[3] = {g[0] - pa.O[0], g[1] - pa.O[1], g[2] - pa.O[2]};
        *x = d[0] * pa.M[0][0] + d[1] * pa.M[1][0] + d[2] * pa.M[2][0];
        *y = d[0] * pa.M[0][1] + d[1] * pa.M[1][1] + d[2] * pa.M[2][1];
    };
    // Coefficients A, B, C per component.
    double A[3] = {0, 0, 0}, B[3] = {0, 0, 0}, C[3] = {values[0], values[1], values[2]};
    if (!constant) {
        const int numbers[3] = {point1, point2, point3};
        double px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            const Model_Point* p = Find_Point_By_Ext_Number(numbers[k]);
            if (!p) return nullptr;
            const double g[3] = {p->X, p->Y, p->Z};
            local(g, &px[k], &py[k]);
        }
        const double det = px[0] * (py[1] - py[2]) - py[0] * (px[1] - px[2]) +
                           (px[1] * py[2] - px[2] * py[1]);
        if (std::fabs(det) <= 0.01) return nullptr;
        for (int c = 0; c < 3; ++c) {
            const double t0 = values[c], t1 = values[3 + c], t2 = values[6 + c];
            A[c] = (t0 * (py[1] - py[2]) - py[0] * (t1 - t2) + (t1 * py[2] - t2 * py[1])) / det;
            B[c] = (px[0] * (t1 - t2) - t0 * (px[1] - px[2]) + (px[1] * t2 - px[2] * t1)) / det;
            C[c] = (px[0] * (py[1] * t2 - py[2] * t1) - py[0] * (px[1] * t2 - px[2] * t1) +
                    t0 * (px[1] * py[2] - px[2] * py[1])) /
                   det;
        }
    }
    const double scale = Display().d[Disp_Scale_Area_Loads];
    Area_Load_Polygon_Node* head = nullptr;
    Area_Load_Polygon_Node** tail = &head;
    auto add = [&](const std::array<double, 3>& g, int valid) {
        Area_Load_Polygon_Node* n = new Area_Load_Polygon_Node;
        n->valid = valid;
        for (int i = 0; i < 3; ++i)
            n->base[i] = g[size_t(i)];
        double x, y;
        local(n->base, &x, &y);
        double q[3];
        for (int c = 0; c < 3; ++c)
            q[c] = (A[c] * x + B[c] * y + C[c]) * scale;
        double d[3] = {q[0], q[1], q[2]};
        if (axes == 2)
            for (int i = 0; i < 3; ++i)
                d[i] = pa.M[i][0] * q[0] + pa.M[i][1] * q[1] + pa.M[i][2] * q[2];
        for (int i = 0; i < 3; ++i)
            n->tip[i] = n->base[i] - d[i];
        *tail = n;
        tail = &n->next;
    };
    auto ring = [&](const std::vector<std::array<double, 3>>& v) {
        const size_t m = v.size();
        for (size_t k = 0; k < m; ++k) {
            const auto& a = v[k];
            const auto& b = v[(k + 1) % m];
            add(a, 1);
            const double len = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) +
                                         (b[1] - a[1]) * (b[1] - a[1]) +
                                         (b[2] - a[2]) * (b[2] - a[2]));
            const int pieces = int(len);
            if (pieces < 2) continue;
            for (int j = 1; j < pieces; ++j) {
                const double t = double(j) / pieces;
                add({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])},
                    1);
            }
        }
        add(v[0], 0);
    };
    const auto outer = Global_Vertices(area->boundary);
    if (outer.empty()) return nullptr;
    ring(outer);
    if (area->kind == Area_Position)
        for (const Model_Area* o = First_Area(); o; o = o->next) {
            if (o->kind != Area_Opening || o->owner != area) continue;
            const auto hole = Global_Vertices(o->boundary);
            if (hole.empty()) continue;
            ring(hole);
            add(outer[0], 0);
        }
    return head;
}
