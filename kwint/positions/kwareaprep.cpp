#include "kwint/positions/kwareaprep.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"

namespace {

// The polygon of a boundary chain in the active plane's axes.
struct Chain_Polygon {
    int n = 0;
    double* x = nullptr;
    double* y = nullptr;
    // The box around the vertices widened by a centimetre: a point outside it lies outside.
    double x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    explicit Chain_Polygon(const Area_Boundary_Node* boundary) {
        n = Get_Area_Polygon(boundary, &x, &y);
        if (n <= 0) return;
        x0 = *std::min_element(x, x + n) - 0.01, x1 = *std::max_element(x, x + n) + 0.01;
        y0 = *std::min_element(y, y + n) - 0.01, y1 = *std::max_element(y, y + n) + 0.01;
    }
    ~Chain_Polygon() {
        delete[] x;
        delete[] y;
    }
    Chain_Polygon(const Chain_Polygon&) = delete;
    Chain_Polygon& operator=(const Chain_Polygon&) = delete;
    // 1 inside, 0 on the edge, -1 outside (Point_Side_Of_Polygon).
    int Side(double px, double py) const {
        if (n <= 2 || px < x0 || px > x1 || py < y0 || py > y1) return -1;
        return Point_Side_Of_Polygon(px, py, x, y, n);
    }
    // The grid test alone (a line's middle).
    int Holds(double px, double py) const {
        if (n <= 2 || px < x0 || px > x1 || py < y0 || py > y1) return 0;
        return Point_In_Polygon(px, py, x, y, n);
    }
    double Area() const { return n > 2 ? Polygon_Signed_Area(n, x, y) : 0; }
};

double Density_Factor(const Model_Area* position) {
    return position->generation ? position->generation->factor : 1.0;
}

// Registers the lines of the position, its openings, and the lines and points inside it.
void Prepare_Position(Model_Area* position, const Chain_Polygon& outline) {
    const double factor = Density_Factor(position);
    for (const Area_Boundary_Node* e = position->boundary; e; e = e->next)
        Register_Boundary_Line(e->line, position,
                               e->orientation == 1 ? !position->clockwise : position->clockwise,
                               factor);
    std::vector<const Model_Area*> openings;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Opening || a->owner != position || !a->in_active_plane) continue;
        openings.push_back(a);
    }
    std::vector<std::unique_ptr<Chain_Polygon>> holes;
    for (const Model_Area* a : openings) {
        holes.push_back(std::make_unique<Chain_Polygon>(a->boundary));
        const int base = holes.back()->Area() > 0 ? 1 : 0;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            Register_Boundary_Line(e->line, position, e->orientation == 1 ? !base : base, factor);
    }
    // A line by its middle inside the outline and inside none of the openings.
    auto inside = [&](double x, double y) {
        if (!outline.Holds(x, y)) return false;
        for (const auto& h : holes)
            if (h->Holds(x, y)) return false;
        return true;
    };
    // A point inside the outline or on it, and inside none of the openings (their edges are the
    // position's): a supported point on an edge is a fixed object that the clean-up links.
    auto holds_point = [&](double x, double y) {
        if (outline.Side(x, y) < 0) return false;
        for (const auto& h : holes)
            if (h->Side(x, y) > 0) return false;
        return true;
    };
    auto line = [&](Model_Line* l) {
        double x, y, z;
        Get_Line_Centre(l, &x, &y, &z);
        if (inside(x, y)) Register_Inner_Line(l, position, factor);
    };
    // A writer pass knows the plane's objects; the marks are read as the walk reaches them.
    if (const std::vector<Model_Line*>* kept = Pass_Plane_Lines(position->plane)) {
        for (Model_Line* l : *kept)
            if (l->relation <= 0) line(l);
    } else {
        for (Model_Line* l = Get_Next_Line_Filtered(0, 9); l; l = Get_Next_Line_Filtered(1, 9))
            line(l);
    }
    if (const std::vector<Model_Point*>* kept = Pass_Plane_Points(position->plane)) {
        for (Model_Point* p : *kept)
            if (p->relation <= 0 && holds_point(p->vx, p->vy)) Classify_Fix_Point(p);
    } else {
        for (Model_Point* p = Get_Next_Point_Filtered(0, 9); p; p = Get_Next_Point_Filtered(1, 9))
            if (holds_point(p->vx, p->vy)) Classify_Fix_Point(p);
    }
}

struct Straight {
    double L = 0, S[3] = {0, 0, 0}, E[3] = {0, 0, 0}, d[3] = {0, 0, 0};
};

bool Straight_Of(Model_Line* l, Straight* s) {
    if (!l || Get_Line_Orientation_Kind(l) <= 1) return false;
    s->L = Get_Line_Length(l);
    if (!(s->L > 0)) return false;
    const double S[3] = {l->X1, l->Y1, l->Z1}, E[3] = {l->X2, l->Y2, l->Z2};
    for (int k = 0; k < 3; ++k)
        s->S[k] = S[k], s->E[k] = E[k], s->d[k] = (E[k] - S[k]) / s->L;
    return true;
}

// The parameter of the point along the boundary line when the point lies on it, else -1.
double Parameter_On(const Straight& b, const double P[3]) {
    const double v[3] = {P[0] - b.S[0], P[1] - b.S[1], P[2] - b.S[2]};
    const double c[3] = {v[1] * b.d[2] - v[2] * b.d[1], v[2] * b.d[0] - v[0] * b.d[2],
                         v[0] * b.d[1] - v[1] * b.d[0]};
    if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) >= 0.01) return -1;
    const double ax = std::fabs(b.d[0]), ay = std::fabs(b.d[1]), az = std::fabs(b.d[2]);
    const int k = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    return v[k] / b.d[k];
}

// An unowned straight line lying on a boundary line of a position (or of an owned opening)
// with one of its ends strictly inside that line's extent: an inner line of the position.
void Adopt_Lines_On_Boundaries() {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        Straight s;
        if (l->owner || !Straight_Of(l, &s)) continue;
        for (Model_Area* a = First_Area(); a && !l->owner; a = a->next) {
            Model_Area* position = a->kind == Area_Position ? a
                                   : a->kind == Area_Opening ? a->owner
                                                             : nullptr;
            if (!position) continue;
            for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
                Straight b;
                if (e->line == l || !Straight_Of(e->line, &b)) continue;
                const double dot = b.d[0] * s.d[0] + b.d[1] * s.d[1] + b.d[2] * s.d[2];
                if (std::fabs(dot) <= 0.999) continue;
                const double ts = Parameter_On(b, s.S), te = Parameter_On(b, s.E);
                const bool on_s = ts > 0.005 && ts < b.L - 0.005;
                const bool on_e = te > 0.005 && te < b.L - 0.005;
                if (on_s || on_e) {
                    Register_Inner_Line(l, position, Density_Factor(position));
                    break;
                }
            }
        }
    }
}

} // namespace

void Prepare_Area_Boundaries(void) {
    Clear_Point_Position_Flags(1);
    Reset_Line_Mesh_Data(1);
    {
        View_Keeper keep;
        for (Model_Area* a = First_Area(); a; a = a->next) {
            Activate_Area_Plane(a);
            const Chain_Polygon outline(a->boundary);
            a->clockwise = outline.Area() < 0 ? 1 : 0;
            if (a->kind == Area_Position) Prepare_Position(a, outline);
        }
    }
    Update_All_Lines();
    Adopt_Lines_On_Boundaries();
    Mark_Beam_Lines();
    Clear_Idle_Line_Supports();
    Calc_Line_Divisions();
    // Loads on beams outside every position can only act on the beam axis.
    Assign_Beam_Axis_Line_Loads();
}
