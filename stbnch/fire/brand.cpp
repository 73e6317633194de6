// Fire design of a section: hot material laws, grid queries, zone and isotherm methods.
#include "stbnch/fire/brand.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "ctools.h"
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarstate.h"
#include "dru_brand.h"
#include "qrnalloc.h"

namespace {

// Common abscissa of the 13-entry tables below: entry i of a table belongs to kTemps[i], so a
// change here shifts them all.
const double kTemps[13] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};

// Concrete, EN 1992-1-2 Table 3.1 and Table 6.1N; ENV 1992-1-2 Annex A.
const double kKcSil[13] = {1, 1, 0.95, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double kKcCal[13] = {1, 1, 0.97, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0};
// The three high-strength tables are selected by high_strength 1 to 3, and only if law_set is not
// 1.
const double kKcHs1[13] = {1, 0.90, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double kKcHs2[13] = {1, 0.75, 0.75, 0.75, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double kKcHs3[13] = {1, 0.75, 0.70, 0.65, 0.45, 0.30, 0.25, 0.20, 0.15, 0.08, 0.04, 0.01, 0};
const double kKcSilEnv[13] = {1, 0.95, 0.90, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0};
const double kKcCalEnv[13] = {1, 0.97, 0.94, 0.91, 0.85, 0.74, 0.60, 0.43, 0.27, 0.15, 0.06, 0.02, 0};
// Strains are stored as plain ratios. Hot_Concrete_Values multiplies them by 1000.
const double kEpsC1[13] = {0.0025, 0.0040, 0.0055, 0.0070, 0.0100, 0.0150, 0.0250,
                           0.0250, 0.0250, 0.0250, 0.0250, 0.0250, 0};
const double kEpsC1Env[13] = {0.0025, 0.0035, 0.0045, 0.0060, 0.0075, 0.0095, 0.0125,
                              0.0140, 0.0145, 0.0150, 0.0150, 0.0150, 0};
const double kEpsCu1[13] = {0.0200, 0.0225, 0.0250, 0.0275, 0.0300, 0.0325, 0.0350,
                            0.0375, 0.0400, 0.0425, 0.0450, 0.0475, 0};

// Reinforcing steel, EN 1992-1-2 Table 3.2a (class N) and Table 3.2b (class X).
const double kFsyHot[13] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double kFsyCold[13] = {1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
const double kFspHot[13] = {1, 1, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
const double kFspCold[13] = {1, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
const double kEsHot[13] = {1, 1, 0.90, 0.80, 0.70, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};
const double kEsCold[13] = {1, 1, 0.87, 0.72, 0.56, 0.40, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
const double kFsyX[13] = {1, 1, 1, 1, 0.90, 0.70, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double kFspX[13] = {1, 1, 0.87, 0.74, 0.70, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
const double kEsX[13] = {1, 1, 0.95, 0.90, 0.75, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};

// Class X takes precedence over the cold-worked flag.
const double* Pick(int class_x, int cold, const double* x, const double* c, const double* h) {
    return class_x ? x : cold ? c : h;
}

// Piecewise linear steel factor whose pieces meet at their limits, so a changed coefficient needs
// its neighbour changed too. At 450 degrees law set 0 gives 0.57 + 0.0013 * 50 = 0.635, the other
// branch 0.0002 * 2900 = 0.58.
double Simplified_Steel(int law_set, double t) {
    if (law_set == 0) {
        if (t <= 100) return 1;
        if (t <= 400) return 0.7 + 0.001 * (400 - t);
        if (t <= 500) return 0.57 + 0.0013 * (500 - t);
        if (t <= 700) return 0.1 + 0.00235 * (700 - t);
        if (t <= 1200) return 0.0002 * (1200 - t);
        return 0;
    }
    if (t <= 100) return 1;
    if (t <= 400) return 0.001 * (1100 - t);
    if (t <= 650) return 0.0002 * (8300 - 12 * t);
    if (t <= 1200) return (1200 - t) / 5500;
    return 0;
}

// One switch for the whole process, in force until it is cleared. It also acts inside
// FireDesignSection when the reference temperature is averaged over the grid, so a value left set
// changes later designs.
int g_exclude_damaged = 0;

// Kind 0 lies outside the section; kind 2 was marked by Mark_Damaged_Zone and drops out only while
// the switch is on.
bool Considered(const Grid_Node& n) { return n.kind != 0 && !(g_exclude_damaged && n.kind == 2); }

// A negative index means there is no neighbour. The upper end is not tested, so links must stay
// within the node array.
bool Inside_Node(const Grid_Node* n, int i) { return i >= 0 && n[i].kind != 0; }

// Starts from y1, which remains the result if the interpolation writes nothing.
// Grid_Temperature_At relies on this when a missing neighbour makes both points coincide.
double Line_Value(double x1, double y1, double x2, double y2, double x) {
    double v = y1;
    Interpolate_Linear(x1, y1, x2, y2, x, &v);
    return v;
}

// Free thermal strain of the aggregate law in per mille (0 below 20 degC).
double Strain_Permille(double theta, int aggregate) {
    if (theta < 20) return 0;
    if (aggregate == 2) return 0.008 * (theta - 20);
    return 1000 * Concrete_Thermal_Strain(theta, aggregate);
}

// First node in node order with x and y not below the point; the regular grid gives it by
// index arithmetic, checked against the stored coordinates, else the nodes are walked.
int First_Node_Not_Below(double x, double y, int count, const Grid_Node* n) {
    // Needs at least one node. Nodes are expected row by row with x running fastest; w becomes the
    // length of the first row.
    const Grid_Node& last = n[count - 1];
    int w = 1;
    while (w < count && n[w].y == n[0].y) ++w;
    if (count % w == 0 && w > 1 && count / w > 1) {
        const int rows = count / w;
        const double dx = (last.x - n[0].x) / (w - 1), dy = (last.y - n[0].y) / (rows - 1);
        if (dx > 0 && dy > 0) {
            // The 1e-9 keeps a point lying on a node from being pushed to the next one by
            // rounding: an offset of 1.5 at spacing 0.5 must give index 3 even if the quotient
            // comes out slightly above 3.
            int j = int(std::ceil((x - n[0].x) / dx - 1e-9)), i = int(std::ceil((y - n[0].y) / dy - 1e-9));
            j = std::clamp(j, 0, w - 1);
            i = std::clamp(i, 0, rows - 1);
            const int k = i * w + j;
            // The computed node counts only if it is not below the point while its left and lower
            // neighbours are. Uneven spacing fails this test and falls through to the walk.
            const bool fits = n[k].x >= x && n[k].y >= y && (j == 0 || n[k - 1].x < x) &&
                              (i == 0 || n[k - w].y < y);
            if (fits) return k;
        }
    }
    for (int k = 0; k < count; ++k)
        if (n[k].x >= x && n[k].y >= y) return k;
    // The point lies beyond the nodes in x or y; Grid_Temperature_At turns this into 0.
    return -1;
}

// Bounding box of all nodes, widened by 0.01 cm on each side.
void Widened_Box(int count, const Grid_Node* n, double* x1, double* y1, double* x2, double* y2) {
    *x1 = *y1 = DBL_MAX;
    *x2 = *y2 = -DBL_MAX;
    // With no nodes the box stays inverted and contains nothing. The widening lets border nodes
    // pass the inclusive comparisons despite rounding.
    for (int i = 0; i < count; ++i) {
        *x1 = std::min(*x1, n[i].x), *x2 = std::max(*x2, n[i].x);
        *y1 = std::min(*y1, n[i].y), *y2 = std::max(*y2, n[i].y);
    }
    *x1 -= 0.01, *y1 -= 0.01, *x2 += 0.01, *y2 += 0.01;
}

} // namespace

extern "C" {

// ---- hot material laws ---------------------------------------------------------------------

double Reduction_Factor_At(const double* table, double theta) {
    // Outside the table range the end values hold. Between, the loop finds the first table
    // temperature not below theta, with 0.001 tolerance, and interpolates back to the one before.
    // For kKcSil at 450 degrees that is halfway from 0.75 to 0.60, so 0.675.
    if (theta < 20.001) return table[0];
    if (theta >= 1200.001) return table[12];
    int i = 1;
    while (i < 12 && !(kTemps[i] > theta - 0.001)) ++i;
    double v = 0;
    if (!Interpolate_Linear(kTemps[i - 1], table[i - 1], kTemps[i], table[i], theta, &v)) return 0;
    return v;
}

// Inverse of Reduction_Factor_At for tables that do not rise, which rules out the strain tables.
// It takes the first entry not above k within 0.001 and interpolates from the entry before. For
// kKcSil and k = 0.5 this lies between 0.60 at 500 and 0.45 at 600 degrees, giving 566.7.
double Temperature_For_Reduction_Factor(const double* table, double k) {
    if (k > table[0] - 0.001) return 20;
    // The negated comparison also sends a NaN factor to 1200 degrees.
    if (!(k > table[12] - 0.001)) return 1200;
    for (int i = 1; i < 13; ++i)
        if (table[i] - 0.001 < k) {
            if (table[i] == table[i - 1]) return kTemps[i];
            double t = 0;
            if (!Interpolate_Linear(table[i - 1], kTemps[i - 1], table[i], kTemps[i], k, &t))
                return 0;
            return t;
        }
    return 1200;
}

// Law set 1 ignores high_strength. For other law sets a high_strength outside 0 to 3 gives a null
// table, which Concrete_Strength_Factor turns into the factor 0.
const double* Concrete_Strength_Table(int aggregate, int high_strength, int law_set) {
    if (law_set == 1) return aggregate == 1 ? kKcCalEnv : kKcSilEnv;
    switch (high_strength) {
    case 0:
        return aggregate == 1 ? kKcCal : kKcSil;
    case 1:
        return kKcHs1;
    case 2:
        return kKcHs2;
    case 3:
        return kKcHs3;
    }
    return nullptr;
}

double Concrete_Strength_Factor(int aggregate, int high_strength, int law_set, double theta) {
    const double* t = Concrete_Strength_Table(aggregate, high_strength, law_set);
    return t ? Reduction_Factor_At(t, theta) : 0;
}

// Returns the strain as a plain ratio, not per mille. Aggregates 0 and 1 follow a cubic law up to
// a plateau, 2 a straight line; an unknown aggregate gives 0. For aggregate 0 at 500 degrees:
// -0.00018 + 0.0045 + 0.002875 = 0.007195.
double Concrete_Thermal_Strain(double theta, int aggregate) {
    if (theta < 20) return 0;
    switch (aggregate) {
    case 0:
        if (theta < 700) return -1.8e-4 + 9e-6 * theta + 2.3e-11 * theta * theta * theta;
        return 14e-3;
    case 1:
        if (theta < 805) return -1.2e-4 + 6e-6 * theta + 1.4e-11 * theta * theta * theta;
        return 12e-3;
    case 2:
        return 8e-6 * (theta - 20);
    }
    return 0;
}

// Each output may be null and is then skipped. The three strains come out in per mille, the two
// factors as ratios.
void Hot_Concrete_Values(double theta, int aggregate, int high_strength, int law_set, double* kc,
                         double* kct, double* eps_c1, double* eps_cu1, double* eps_th) {
    if (kc) *kc = Concrete_Strength_Factor(aggregate, high_strength, law_set, theta);
    // Tensile strength is full up to 100 degrees and falls in a line to 0 at 600, for example 0.5
    // at 350.
    if (kct) *kct = theta <= 100 ? 1 : theta <= 600 ? 1 - 0.002 * (theta - 100) : 0;
    if (eps_c1) *eps_c1 = 1000 * Reduction_Factor_At(law_set == 1 ? kEpsC1Env : kEpsC1, theta);
    if (eps_cu1) *eps_cu1 = 1000 * Reduction_Factor_At(kEpsCu1, theta);
    if (eps_th) *eps_th = 1000 * Concrete_Thermal_Strain(theta, aggregate);
}

void Hot_Steel_Values(double theta, int cold_worked, int law_set, int simplified, int class_x,
                      double* ks, double* kp, double* ke, double* eps_th) {
    const int x = law_set == 0 ? class_x : 0;
    if (ks) *ks = Reduction_Factor_At(Pick(x, cold_worked, kFsyX, kFsyCold, kFsyHot), theta);
    if (kp) *kp = Reduction_Factor_At(Pick(class_x, cold_worked, kFspX, kFspCold, kFspHot), theta);
    if (ke) *ke = Reduction_Factor_At(Pick(class_x, cold_worked, kEsX, kEsCold, kEsHot), theta);
    // The simplified law replaces ks and kp together, and only if both were asked for; ke keeps
    // its table value.
    if (simplified && ks && kp) *ks = *kp = Simplified_Steel(law_set, theta);
    if (eps_th) {
        // Per mille again, with a plateau of 11 between 750 and 860 degrees, where the strain
        // stands still.
        if (theta <= 20) *eps_th = 0;
        else if (theta <= 750) *eps_th = 1000 * (-2.416e-4 + 1.2e-5 * theta + 0.4e-8 * theta * theta);
        else if (theta <= 860) *eps_th = 11;
        else *eps_th = 1000 * (2e-5 * theta - 6.2e-3);
    }
}

// ---- grid queries ---------------------------------------------------------------------------

void Set_Damaged_Zone_Exclusion(int value) { g_exclude_damaged = value; }
void Clear_Damaged_Zone_Exclusion(void) { g_exclude_damaged = 0; }

// Converts a point in place from section axes to the grid frame turned by angle. With symmetric
// set, y is measured from mid-height, otherwise from the edge. For b 30, h 50 and the point (10,
// 45), not symmetric, angle 0 gives (5, 5) and angle 90 gives (5, 25). Another angle leaves the
// point as it is.
void Section_To_Grid_Coordinates(double* x, double* y, int angle, int symmetric, double b,
                                 double h) {
    if (!x || !y) return;
    // Both inputs are copied first because the turned cases need the old x after *x has been
    // overwritten.
    const double px = *x, py = *y;
    const double hy = symmetric ? h / 2 : h;
    switch (angle) {
    case 0:
        *x = b / 2 - px;
        *y = hy - py;
        break;
    case 90:
        *x = hy - py;
        *y = px + b / 2;
        break;
    case 180:
        *x = px + b / 2;
        *y = symmetric ? py + h / 2 : py;
        break;
    case 270:
        *x = symmetric ? py + h / 2 : py;
        *y = b / 2 - px;
        break;
    }
}

// Bilinear temperature at a grid point. The result 0 means that no value was found: no grid, a
// point before the first node, or no usable node nearby.
double Grid_Temperature_At(double x, double y, int count, const Grid_Node* n) {
    if (count <= 0 || !n) return 0;
    if (x < n[0].x || y < n[0].y) return 0;
    const Grid_Node& last = n[count - 1];
    // Points past the last node are mirrored at it, so a grid that ends on an axis of symmetry
    // serves the other half as well. With the last node at 15, x = 25 is read at 5. On a section
    // without that symmetry the result would be a different spot.
    if (x > last.x) x = 2 * last.x - x;
    if (y > last.y) y = 2 * last.y - y;
    int k = First_Node_Not_Below(x, y, count, n);
    if (k < 0) return 0;
    if (n[k].kind == 0) {
        // The node found lies outside the section, as at a re-entrant corner; the first inside
        // neighbour in the order left, right, lower, upper stands in for it.
        const int tries[4] = {n[k].left, n[k].right, n[k].lower, n[k].upper};
        int found = -1;
        for (int t : tries)
            if (Inside_Node(n, t)) {
                found = t;
                break;
            }
        if (found < 0) return 0;
        k = found;
    }
    if (k == 0) return n[0].temperature;
    const Grid_Node& q = n[k];
    // q is the upper right corner of the cell, s the upper left, r the lower right and p the lower
    // left. A missing corner is replaced by its neighbour, so the temperature is taken as constant
    // in that direction.
    const Grid_Node& s = Inside_Node(n, q.left) ? n[q.left] : q;
    const Grid_Node& r = Inside_Node(n, q.lower) ? n[q.lower] : q;
    const Grid_Node& p = Inside_Node(n, r.left) ? n[r.left] : r;
    const double v1 = Line_Value(s.x, s.temperature, q.x, q.temperature, x);
    const double v2 = Line_Value(p.x, p.temperature, r.x, r.temperature, x);
    return Line_Value(r.y, v2, q.y, v1, y);
}

// Writes one temperature per bar in group and item order and returns how many were stored. b and h
// are in cm, as the node coordinates are multiplied by 100. A bar for which Grid_Temperature_At
// finds nothing still takes an entry with 0, so the order of the bars is kept.
int Bar_Temperatures(double b, double h, const Querschnitt* section, int count,
                     const Grid_Node* nodes, int angle, int symmetric, int capacity,
                     double* values) {
    if (!section || !values) return 0;
    int stored = 0;
    auto put = [&](double y, double z) {
        // Bars beyond the capacity are dropped, so a return value equal to capacity may mean that
        // the list is incomplete.
        if (stored >= capacity) return;
        double x = y * 100, v = z * 100;
        Section_To_Grid_Coordinates(&x, &v, angle, symmetric, b, h);
        values[stored++] = Grid_Temperature_At(x, v, count, nodes);
    };
    const int groups = Count_Querschnittsgruppen(section);
    for (int g = 0; g < groups && stored < capacity; ++g) {
        const Querschnittsgruppe* q = Get_Querschnittsgruppe(section, g);
        // Only groups whose line type is of kind 2 are treated as bars.
        if (!q || !q->line || Line_Typ_Kind(q->line->typ) != 2) continue;
        if (q->kind == GROUP_POINT) {
            for (int i = 0; i < Count_Point_Group_Items(q); ++i) {
                const Point_Group_Item* it = Get_Point_Group_Item(q, i);
                if (it && it->node) put(it->node->y, it->node->z);
            }
        } else if (q->kind == GROUP_LINE) {
            for (int i = 0; i < Count_Line_Group_Items(q); ++i) {
                const Line_Group_Item* it = Get_Line_Group_Item(q, i);
                // A line item is represented by the midpoint of its edge.
                if (it && it->edge && it->edge->start && it->edge->end)
                    put((it->edge->start->y + it->edge->end->y) / 2,
                        (it->edge->start->z + it->edge->end->z) / 2);
            }
        }
    }
    return stored;
}

// The shift is given in cm and divided by 100 for the node coordinates.
void Shift_Querschnitt_Nodes(Querschnitt* section, double dx, double dy) {
    if (!section) return;
    // A node shared by several edges or groups moves once.
    std::unordered_set<Querschnittsknoten*> moved;
    auto move = [&](Querschnittsknoten* k) {
        // insert reports true only for a node not yet seen, which is what keeps shared corners of
        // adjacent edges from moving twice.
        if (k && moved.insert(k).second) Init_Node_Coordinates(k, k->y + dx / 100, k->z + dy / 100);
    };
    const int groups = Count_Querschnittsgruppen(section);
    for (int g = 0; g < groups; ++g) {
        Querschnittsgruppe* q = Get_Querschnittsgruppe(section, g);
        if (!q) continue;
        switch (q->kind) {
        case GROUP_POINT:
            for (int i = 0; i < Count_Point_Group_Items(q); ++i)
                if (Point_Group_Item* it = Get_Point_Group_Item(q, i)) move(it->node);
            break;
        case GROUP_AREA:
            for (int i = 0; i < Count_Area_Group_Edges(q); ++i)
                if (Querschnittskante* e = Get_Area_Group_Edge(q, i)) move(e->start), move(e->end);
            break;
        case GROUP_CIRCLE:
            move(q->centre);
            break;
        case GROUP_LINE:
            for (int i = 0; i < Count_Line_Group_Items(q); ++i)
                if (Line_Group_Item* it = Get_Line_Group_Item(q, i))
                    if (it->edge) move(it->edge->start), move(it->edge->end);
            break;
        }
    }
    // The section state is refreshed once, after the last node has moved.
    Update_Querschnitt_State(section, 65543);
}

// Fits a plane to the free thermal strains over the section: mean strain in per mille, curvature
// from the first moments, and its direction in radians. With no usable area or inertia the first
// two stay 0. The direction is written only if the curvature is not negligible, so the caller must
// preset it.
void Thermal_Strain_Resultants(int count, const Grid_Node* n, int angle, int aggregate,
                               double* mean_strain, double* curvature, double* direction) {
    if (mean_strain) *mean_strain = 0;
    if (curvature) *curvature = 0;
    if (count <= 0 || !n) return;
    struct C {
        double a, xc, yc, w, h, eps;
    };
    std::vector<C> cells;
    cells.reserve(count);
    double A = 0, Sx = 0, Sy = 0;
    for (int i = 0; i < count; ++i) {
        const Grid_Node& q = n[i];
        if (!Considered(q)) continue;
        // Cell bounded by the midlines to the existing neighbours.
        const double xl = q.left >= 0 ? (n[q.left].x + q.x) / 2 : q.x;
        const double xr = q.right >= 0 ? (n[q.right].x + q.x) / 2 : q.x;
        const double yd = q.lower >= 0 ? (n[q.lower].y + q.y) / 2 : q.y;
        const double yu = q.upper >= 0 ? (n[q.upper].y + q.y) / 2 : q.y;
        double x1 = xl, x2 = xr, y1 = yd, y2 = yu;
        // The flag bits end the cell at the node itself on the left (1), right (2), lower (8) or
        // upper (4) side, even if a neighbour exists there.
        if (q.flags & 1) x1 = q.x;
        if (q.flags & 2) x2 = q.x;
        if (q.flags & 8) y1 = q.y;
        if (q.flags & 4) y2 = q.y;
        const double w = x2 - x1, h = y2 - y1, a = w * h;
        // Nodes whose cell has shrunk to a line or a point carry no area and are left out.
        if (a <= 0) continue;
        double eps = 0;
        if (q.temperature >= 20 && aggregate >= 0 && aggregate <= 2)
            eps = aggregate == 2 ? 8e-6 * (q.temperature - 20)
                                 : Concrete_Thermal_Strain(q.temperature, aggregate);
        cells.push_back({a, (x1 + x2) / 2, (y1 + y2) / 2, w, h, eps});
        A += a;
        Sx += a * (x1 + x2) / 2;
        Sy += a * (y1 + y2) / 2;
    }
    if (std::fabs(A) < 0.001) return;
    const double xc = Sx / A, yc = Sy / A;
    double Ix = 0, Iy = 0, N = 0, Mx = 0, My = 0;
    for (const C& c : cells) {
        // Inertia is the cell's own share plus its area times the squared distance from the
        // centroid, which is why the centroid had to be summed in a first loop.
        const double ex = c.xc - xc, ey = c.yc - yc;
        Iy += c.a * (c.w * c.w / 12 + ex * ex);
        Ix += c.a * (c.h * c.h / 12 + ey * ey);
        N += c.eps * c.a;
        Mx += c.eps * c.a * ey;
        My += c.eps * c.a * ex;
    }
    if (std::fabs(Ix) < 0.001 || std::fabs(Iy) < 0.001) return;
    // Grid lengths are in cm, so the factor 100 turns the curvature into a value per metre.
    const double e0 = N / A, kx = 100 * Mx / Ix, ky = 100 * My / Iy;
    double c1, c2;
    // Turns the two components back from the grid frame into section axes. An angle other than
    // these four returns with mean strain and curvature at 0.
    switch (angle) {
    case 0:
        c1 = -ky, c2 = -kx;
        break;
    case 90:
        c1 = kx, c2 = -ky;
        break;
    case 180:
        c1 = ky, c2 = kx;
        break;
    case 270:
        c1 = -kx, c2 = ky;
        break;
    default:
        return;
    }
    if (mean_strain) *mean_strain = 1000 * e0;
    if (curvature) *curvature = std::sqrt(kx * kx + ky * ky);
    if (direction && kx * kx + ky * ky >= 1e-16) *direction = std::atan2(c2, c1);
}

// Temperature at which the aggregate law gives the mean free strain of the nodes in the rectangle.
// Nodes count equally, without regard to the size of their cells. Returns 0 if no node lies inside
// and the marker -111.105 if the mean strain is not positive; callers must tell these from real
// temperatures.
double Equivalent_Temperature_Of_Region(int count, const Grid_Node* n, int aggregate, double x1,
                                        double y1, double x2, double y2, double* strain) {
    if (strain) *strain = 0;
    double sum = 0;
    int m = 0;
    for (int i = 0; i < count && n; ++i) {
        const Grid_Node& q = n[i];
        if (!Considered(q) || q.x < x1 || q.x > x2 || q.y < y1 || q.y > y2) continue;
        sum += Strain_Permille(q.temperature, aggregate);
        ++m;
    }
    if (m == 0) return 0;
    const double mean = sum / m;
    if (!(mean > 0)) return -111.105;
    // Walk the law upwards in ever finer steps to the temperature of the mean strain.
    double t = 0;
    const double steps[5] = {100, 10, 1, 0.1, 0.01};
    const double limits[5] = {1400, 1500, 1500, 1500, 1500};
    // Each step size is used while the strain stays below the mean, then the next finer one goes
    // on from there. For aggregate 2 and a mean of 2 per mille, t climbs through 200, 260, 269 and
    // 269.9 to 269.99, just below the exact 270.
    for (int s = 0; s < 5; ++s) {
        while (t + steps[s] <= limits[s] && Strain_Permille(t + steps[s], aggregate) < mean)
            t += steps[s];
    }
    // Half of the last step is added to land in the middle of the remaining interval.
    const double theta = t + 0.005;
    if (strain) *strain = theta < 20.005 ? 0 : Strain_Permille(theta, aggregate);
    return theta;
}

// Strain at the equivalent temperature of the whole grid or, with middle_band, of the nodes on its
// middle line. That line runs across the grid height for angles 0 and 180 and across its width for
// 90 and 270.
double Mean_Thermal_Strain(int count, const Grid_Node* n, int angle, int aggregate,
                           int middle_band) {
    if (count <= 0 || !n) return 0;
    double x1, y1, x2, y2;
    Widened_Box(count, n, &x1, &y1, &x2, &y2);
    if (middle_band) {
        if (angle == 0 || angle == 180) {
            const double m = (y1 + y2) / 2;
            // The band is only 0.02 wide, so it needs nodes on the middle line itself; without
            // them the result is 0.
            y1 = m - 0.01, y2 = m + 0.01;
        } else if (angle == 90 || angle == 270) {
            const double m = (x1 + x2) / 2;
            x1 = m - 0.01, x2 = m + 0.01;
        } else {
            return 0;
        }
    }
    double s = 0;
    Equivalent_Temperature_Of_Region(count, n, aggregate, x1, y1, x2, y2, &s);
    return s;
}

double Fire_Bar_Initial_Strain(double v) { return v > 0 ? -0.002 * v : 0; }

} // extern "C"

// ---- fire design of a section ---------------------------------------------------------------

namespace {

// The section turned into the grid frame: fire from the left and from the bottom.
struct Orientation {
    int shape = 0;          // grid shape (a T with plate as wide as the web becomes 0)
    double gw = 0, gh = 0;  // grid width and height
    int exposed = 0;        // grid frame
    int angle = 0;
    // w is the depth that is cut into zones, ending at mx. (mx, my) is the point M whose
    // temperature is read, row the height of the node row averaged for the zones, and s, 1 or 2,
    // scales the number of vertical divisions.
    double w = 0, mx = 0, my = 0, row = 0, s = 1;
    double half_width = 0;  // largest half width of the grid
    double web = 0, web_height = 0, top_w = 0, top_d = 0, foot_w = 0, foot_d = 0;
};

// Bits of the fired faces. The caller's value refers to the section as given, Orientation::exposed
// to the turned grid.
enum { L = 1, R = 2, T = 4, B = 8 };

// b and h are the sides of the unturned section and are swapped here when turned; ex, w, mx, my
// and row must already be in the grid frame.
void Set(Orientation& o, int angle, bool turned, double b, double h, int ex, double w, double mx,
         double my, double row, double s) {
    o.angle = angle;
    o.gw = turned ? h : b;
    o.gh = turned ? b : h;
    o.exposed = ex;
    o.w = w, o.mx = mx, o.my = my, o.row = row, o.s = s;
}

// Reduces the combinations of fired faces to a few grid cases by turning the section. With b 30, h
// 50 and fire on top, bottom and left, 30 is not below 25, so the section is turned by 270: the
// grid is 50 wide and 30 high, fired left, right and below, with w 25, M at (25, 30) and the zone
// row at 15.
bool Orient_Rectangle(Orientation& o, double b, double h, int ex) {
    o.shape = 0;
    switch (ex & 15) {
    case 15:
        // With fire all round the shorter side becomes the grid width, so the zones cover half of
        // it.
        if (b > h) Set(o, 90, true, b, h, 15, h / 2, h / 2, b / 2, b / 2, 2);
        else Set(o, 0, false, b, h, 15, b / 2, b / 2, h / 2, h / 2, 2);
        break;
    case L | R | B:
        // If the height is less than half the width, heat from the single long face governs: the
        // section is turned so that this face lies on the left and the zones run through the full
        // height.
        if (h < b / 2) Set(o, 90, true, b, h, L | T | B, h, h, b / 2, b / 2, 2);
        else Set(o, 0, false, b, h, L | R | B, b / 2, b / 2, h, h / 2, 2);
        break;
    case L | R | T:
        if (h < b / 2) Set(o, 270, true, b, h, L | T | B, h, h, b / 2, b / 2, 2);
        else Set(o, 180, false, b, h, L | R | B, b / 2, b / 2, h, h / 2, 2);
        break;
    case L | R:
        Set(o, 0, false, b, h, L | R, b / 2, b / 2, h / 2, h / 2, 1);
        break;
    case T | B:
        Set(o, 90, true, b, h, L | R, h / 2, h / 2, b / 2, b / 2, 1);
        break;
    case T | B | L:
        if (b < h / 2) Set(o, 0, false, b, h, L | T | B, b, b, h / 2, h / 2, 2);
        else Set(o, 270, true, b, h, L | R | B, h / 2, h / 2, b, b / 2, 2);
        break;
    case T | B | R:
        if (b < h / 2) Set(o, 180, false, b, h, L | T | B, b, b, h / 2, h / 2, 2);
        else Set(o, 90, true, b, h, L | R | B, h / 2, h / 2, b, b / 2, 2);
        break;
    case L | B:
        // For two adjacent faces the longer side becomes the grid width, and M is the corner
        // farthest from both.
        if (b > h) Set(o, 0, false, b, h, L | B, b, b, h, h / 2, 2);
        else Set(o, 90, true, b, h, L | T, h, h, 0, b / 2, 2);
        break;
    case L | T:
        if (b > h) Set(o, 0, false, b, h, L | T, b, b, 0, h / 2, 2);
        else Set(o, 270, true, b, h, L | B, h, h, b, b / 2, 2);
        break;
    case R | B:
        if (b > h) Set(o, 180, false, b, h, L | T, b, b, 0, h / 2, 2);
        else Set(o, 90, true, b, h, L | B, h, h, b, b / 2, 2);
        break;
    case R | T:
        if (b > h) Set(o, 180, false, b, h, L | B, b, b, h, h / 2, 2);
        else Set(o, 270, true, b, h, L | T, h, h, 0, b / 2, 2);
        break;
    case L:
    case R:
        // Fire on a single face is turned so that it comes from the left.
        Set(o, ex & L ? 0 : 180, false, b, h, L, b, b, h / 2, h / 2, 1);
        break;
    case T:
    case B:
        Set(o, ex & T ? 270 : 90, true, b, h, L, h, h, b / 2, b / 2, 1);
        break;
    default:
        Set(o, 0, false, b, h, 0, b, b, h / 2, h / 2, 1);
        break;
    }
    o.half_width = o.gw / 2;
    o.web = o.gw;
    o.web_height = o.gh;
    return true;
}

bool Orient(const Fire_Section_Data* d, Orientation& o) {
    const int ex = d->exposed & 15;
    const bool top = ex & T, bottom = ex & B, side = ex & (L | R);
    switch (d->shape) {
    case 0:
        return Orient_Rectangle(o, d->width, d->height, ex);
    case 1: {
        // For the ring, height is the outer and width the inner radius, and the fire is taken all
        // round whatever exposed says. Radii 20 and 12 give a 40 by 40 grid, w 8 and M at (8, 20),
        // on the inner face.
        const double Ro = d->height, ri = d->width;
        o.shape = 1;
        o.gw = o.gh = 2 * Ro;
        o.exposed = 15;
        o.angle = 0;
        o.w = Ro - ri;
        o.mx = Ro - ri;
        o.my = o.row = Ro;
        o.s = 2;
        o.half_width = Ro;
        o.web = 2 * Ro;
        o.web_height = 2 * ri;
        return true;
    }
    case 2: {
        const double bw = d->width, h = d->height, bp = d->plate_width, hp = d->plate_depth;
        // A T section needs fire at the top or the bottom; sides alone are refused and the design
        // returns 0.
        if (!top && !bottom) return false;
        if (std::fabs(bp - bw) <= 0.001) {
            // A plate as wide as the web: the rectangle of the web, fired at its sides too.
            return Orient_Rectangle(o, bw, h, (top && bottom) ? 15 : bottom ? (L | R | B) : (L | R | T));
        }
        o.shape = 2;
        o.gh = h;
        o.gw = std::max(bw, bp);
        o.w = bw / 2;
        o.mx = o.gw / 2;
        o.s = 2;
        o.half_width = o.gw / 2;
        // The wide part must lie at the top of the grid. If the plate is the narrower part, the
        // section is turned by 180, web and plate swap roles, and top and bottom fire swap with
        // them.
        if (bp > bw) {
            o.angle = 0;
            o.exposed = (top && bottom) ? 15 : bottom ? (L | R | B) : T;
            // M lies a fifth of the plate depth above the web: for h 60 and plate depth 20 at 44,
            // with the plate starting at 40. The other branch applies the same rule to the swapped
            // parts.
            o.my = o.row = h - 0.8 * hp;
            o.web = bw, o.web_height = h - hp, o.top_w = bp, o.top_d = hp;
        } else {
            o.angle = 180;
            o.exposed = (top && bottom) ? 15 : bottom ? T : (L | R | B);
            o.my = o.row = 0.2 * h + 0.8 * hp;
            o.web = bp, o.web_height = hp, o.top_w = bw, o.top_d = h - hp;
        }
        return true;
    }
    case 3: {
        const double bw = d->width, h = d->height, hp = d->plate_depth, hf = d->foot_depth;
        o.shape = 3;
        o.angle = 0;
        o.gh = h;
        o.gw = std::max({bw, d->plate_width, d->foot_width});
        o.w = bw / 2;
        o.mx = o.gw / 2;
        o.s = 2;
        o.half_width = o.gw / 2;
        o.web = bw, o.web_height = h - hp - hf, o.top_w = d->plate_width, o.top_d = hp;
        o.foot_w = d->foot_width, o.foot_d = hf;
        // Tested in this order because later cases rely on earlier ones having failed. Fire at top
        // and bottom without a side is refused. With side fire alone M sits at mid-web: h 60,
        // plate 20 and foot 10 give 25.
        if (top && bottom && side) o.exposed = 15, o.my = (h + hf - hp) / 2;
        else if (bottom && !side) o.exposed = B, o.my = hf;
        else if (top && !side) o.exposed = T, o.my = h - hp;
        else if (!side) return false;
        else if (!top && !bottom) o.exposed = L | R, o.my = (h + hf - hp) / 2;
        else if (bottom) o.exposed = L | R | B, o.my = h;
        else o.exposed = L | R | T, o.my = 0;
        o.row = o.my;
        return true;
    }
    }
    return false;
}

double* New_Doubles(int n) {
    return static_cast<double*>(QRN_Calloc("brand", __LINE__, "zones", n, sizeof(double)));
}

// Takes the pointer by reference and clears it, so a second call does nothing.
void Free_Doubles(double*& p) {
    if (p) QRN_Free("brand", __LINE__, "zones", p);
    p = nullptr;
}

double Kc(const Fire_Section_Data* d, double theta) {
    return Concrete_Strength_Factor(d->aggregate, d->high_strength, d->law_set, theta);
}

// Isotherm depth on the row and the column through M.
double Isotherm_Depth(const Fire_Section_Data* d, const Orientation& o, double my, double row) {
    // Looks for the deepest node hotter than the critical temperature, first along the row through
    // M, then along its column. Depth is measured from the nearer face. The row and column nodes
    // must match my and mx within 0.01, so the caller passes rounded heights.
    const Grid_Node* n = d->grid.nodes;
    const double tc = d->critical_temperature;
    double best = -1, depth_q = 0, depth_p = 0, tq = 0, tp = 0;
    auto keep = [&](double dq, double dp, double a, double b) {
        // Only a depth larger by more than 0.001 replaces the best one, so the first of several
        // equal nodes is kept.
        if (dq > best + 0.001) best = dq, depth_q = dq, depth_p = dp, tq = a, tp = b;
    };
    for (int i = 0; i < d->grid.count; ++i) {
        const Grid_Node& q = n[i];
        if (!q.kind || !(q.temperature > tc + 0.001)) continue;
        if (std::fabs(q.y - my) < 0.01) {
            const bool left = q.x <= o.mx;
            // The next node towards the middle is the partner for the interpolation; if there is
            // none, the node is its own partner.
            const int j = left ? q.right : q.left;
            const Grid_Node& p = Inside_Node(n, j) ? n[j] : q;
            auto dep = [&](const Grid_Node& v) { return left ? v.x : o.gw - v.x; };
            keep(dep(q), dep(p), q.temperature, p.temperature);
        }
    }
    for (int i = 0; i < d->grid.count; ++i) {
        const Grid_Node& q = n[i];
        if (!q.kind || !(q.temperature > tc + 0.001)) continue;
        if (std::fabs(q.x - o.mx) < 0.01) {
            const bool below = q.y <= my;
            const int j = below ? q.upper : q.lower;
            const Grid_Node& p = Inside_Node(n, j) ? n[j] : q;
            // Above my the depth counts down from 2 * row, which is the top edge when row is
            // mid-height.
            auto dep = [&](const Grid_Node& v) { return below ? v.y : 2 * row - v.y; };
            keep(dep(q), dep(p), q.temperature, p.temperature);
        }
    }
    if (best < 0) return 0;
    double depth = depth_q;
    // Interpolates only if the critical temperature lies between the two nodes. With 520 degrees
    // at depth 3.0, 480 at 3.5 and a critical 500 the depth is 3.25.
    if ((tc - tq) * (tc - tp) <= 0 && tq != tp) depth = depth_q + (depth_p - depth_q) * (tq - tc) / (tq - tp);
    if (d->high_strength >= 1 && d->high_strength <= 3) depth *= d->depth_factor;
    return depth;
}

// Marks the inside nodes within the damaged depth of an exposed face.
void Mark_Damaged_Zone(Fire_Section_Data* d, const Orientation& o, double az, double row) {
    Grid_Node* n = d->grid.nodes;
    const int ex = o.exposed;
    for (int i = 0; i < d->grid.count; ++i) {
        Grid_Node& q = n[i];
        if (!q.kind) continue;
        bool hit = false;
        if (o.shape == 0) {
            // Faces count only if they are fired in the grid frame. The top edge is again taken as
            // 2 * row.
            hit = ((ex & L) && q.x <= az) || ((ex & R) && q.x >= o.gw - az) ||
                  ((ex & B) && q.y <= az) || ((ex & T) && q.y >= 2 * row - az);
        } else if (o.shape == 1) {
            hit = std::hypot(q.x - o.gw / 2, q.y - o.gw / 2) >= o.gw / 2 - az;
        } else if (o.shape == 2) {
            // The distance from the vertical centreline covers both flanks with one test.
            const double c = std::fabs(q.x - o.gw / 2);
            if (q.y < o.web_height) {
                hit = ((ex & (L | R)) && c >= o.web / 2 - az) || ((ex & B) && q.y <= az);
            } else {
                // From the plate upwards, bottom fire attacks the underside only beside the web,
                // so the nodes over the core of the web stay whole.
                hit = ((ex & T) && q.y >= o.gh - az) ||
                      ((ex & B) && q.y <= o.web_height + az && c > o.web / 2 - az) ||
                      (ex == 15 && c >= o.top_w / 2 - az);
            }
        } else if (o.shape == 3) {
            const double c = std::fabs(q.x - o.gw / 2), top0 = o.foot_d + o.web_height;
            if (q.y < o.foot_d) {
                hit = ((ex & B) && q.y <= az) || (ex == 15 && c >= o.foot_w / 2 - az);
            } else if (q.y <= top0) {
                hit = (ex & (L | R)) && c >= o.web / 2 - az;
            } else {
                hit = ((ex & T) && q.y >= o.gh - az) || (ex == 15 && c >= o.top_w / 2 - az);
            }
        }
        if (hit) q.kind = 2;
    }
}

} // namespace

extern "C" {

// Releases the grid and the zone arrays and clears the results, but keeps the input values, so the
// record can be designed again.
void Free_Fire_Section_Data(Fire_Section_Data* d) {
    if (!d) return;
    Free_Temperature_Grid(&d->grid);
    Free_Doubles(d->zone_temperatures);
    Free_Doubles(d->zone_factors);
    d->damaged_depth = d->zone_kc = d->zone_temperature = 0;
    d->mx = d->my = d->theta_m = d->kc_m = 0;
    d->reference_temperature = d->reference_kc = 0;
}

void Reset_Fire_Section_Data(Fire_Section_Data* d) {
    if (!d) return;
    // The arrays must be released before the record is overwritten, or their pointers would be
    // lost.
    Free_Fire_Section_Data(d);
    *d = Fire_Section_Data{};
}

// Turns the section into the grid frame, takes the temperature field from the cache or computes
// it, derives the damaged depth, marks the damaged nodes and picks the reference temperature and
// factor. Returns 1 on success, 0 for input it cannot handle, or the non-positive result of the
// field computation. The grid and zone arrays belong to the record until Free_Fire_Section_Data.
int FireDesignSection(Fire_Section_Data* d) {
    if (!d) return 0;
    if (d->zones <= 2) d->zones = 3;
    const int n = d->zones;
    Orientation o;
    // The negated comparison also refuses a NaN depth.
    if (!Orient(d, o) || !(o.w > 0) || d->method < 0 || d->method > 3) return 0;
    const int k = std::max(d->fineness, 0);
    // Chosen as a multiple of 4 and fine enough for the zones. A 30 by 30 column fired all round
    // with 3 zones and fineness 4 gives floor(30.9) = 30, (30 + 1) / 2 cut to 15, and 60
    // divisions, so a zone of 5 cm spans ten intervals of 0.5 cm.
    const int dx_div = 4 * int(std::floor((std::floor(2.0 * n * (k + 1) * o.half_width / o.w + 0.9) + 1) / 2));
    const int dy_div = int(std::floor(o.s * (k + 1) * dx_div / (2.0 * (k + 1))));
    if (!Find_Cached_Temperature_Field(d)) {
        // The input record is shared, so it is reset before it is filled.
        Heat_Input* in = &Heat_Input_Record;
        Reset_Heat_Input(in);
        in->shape = o.shape;
        if (o.shape == 1) {
            in->width = 2 * d->height;
            in->height = 2 * d->width;
        } else {
            in->width = o.web;
            in->height = o.web_height;
            in->top_width = o.top_w, in->top_depth = o.top_d;
            in->bottom_width = o.foot_w, in->bottom_depth = o.foot_d;
        }
        in->divisions_x = dx_div;
        in->divisions_y = dy_div;
        in->exposed = o.exposed;
        in->upper_conductivity = d->upper_conductivity;
        in->aggregate = d->aggregate;
        in->law_set = d->law_set;
        in->moisture = d->moisture;
        in->duration = d->duration;
        in->initial_temperature = 20;
        in->density = d->density;
        in->convection = d->convection;
        in->emissivity = d->emissivity;
        in->fire_curve = d->fire_curve;
        in->steel_class = d->steel_class;
        in->conductivity_mode = d->conductivity_mode;
        in->conductivity_factor = d->conductivity_factor;
        const int r = ComputeTemperatureField(in);
        d->grid.dx = in->grid_step_x;
        d->grid.dy = in->grid_step_y;
        d->grid.last_step = in->last_time_step;
        if (r <= 0) return r;
        // The old grid is released only once the new field exists; after a failed computation the
        // record keeps its former nodes.
        Free_Temperature_Grid(&d->grid);
        d->grid.version = in->grid_version;
        d->grid.count = in->node_count;
        d->grid.nodes = in->nodes;
        d->grid.dx = in->grid_step_x;
        d->grid.dy = in->grid_step_y;
        d->grid.last_step = in->last_time_step;
        // The nodes now belong to d. Clearing the pointer keeps the shared record from holding the
        // same array.
        in->nodes = nullptr;
        in->node_count = 0;
        d->grid.angle = o.angle;
        Cache_Temperature_Field(d);
    }
    // Needed here as well because a field from the cache skips the assignment above.
    d->grid.angle = o.angle;
    const double dy = d->grid.dy > 0 ? d->grid.dy : 1;
    d->mx = o.mx;
    // Both heights are snapped to a node row; otherwise the comparisons within 0.01 below could
    // miss the nodes.
    d->my = Round_To_Step(o.my, dy);
    const double row = Round_To_Step(o.row, dy);
    const Grid_Node* nodes = d->grid.nodes;
    const int count = d->grid.count;
    double az = 0;
    // Methods 0, 2 and 3 use zones, method 1 the isotherm. The new arrays stay local until the
    // zones are complete, so an early return leaves the former ones in the record.
    if (d->method != 1) {
        double* temps = New_Doubles(n);
        double* factors = New_Doubles(n);
        if (!temps || !factors) {
            Free_Doubles(temps);
            Free_Doubles(factors);
            return 0;
        }
        int counted = 0;
        double sum = 0, highest = -DBL_MAX;
        for (int i = 0; i < n; ++i) {
            // Zone limits are widened by 0.01 so that a node on a border counts in both zones.
            // With w 15 and 3 zones the first one runs from 0 to 5.
            const double x1 = o.mx - o.w + i * o.w / n - 0.01, x2 = o.mx - o.w + (i + 1) * o.w / n + 0.01;
            double s = 0;
            int m = 0;
            for (int j = 0; j < count; ++j) {
                const Grid_Node& q = nodes[j];
                if (q.kind && std::fabs(q.y - row) < 0.01 && q.x >= x1 && q.x <= x2) s += q.temperature, ++m;
            }
            temps[i] = m ? s / m : 0;
            // A zone without nodes has temperature 0 and is left out of the mean rather than
            // counted with a full factor.
            if (temps[i] > 19.999) {
                factors[i] = Kc(d, temps[i]);
                sum += factors[i];
                ++counted;
                highest = std::max(highest, temps[i]);
            }
        }
        if (!counted) {
            Free_Doubles(temps);
            Free_Doubles(factors);
            return 0;
        }
        if (highest < 100) {
            d->zone_kc = Kc(d, 20);
            d->zone_temperature = 20;
        } else {
            // Mean reduction factor of EN 1992-1-2 Annex B.2 with its factor (1 - 0.2/n).
            const double kcm = (1 - 0.2 / n) * sum / counted;
            const double* normal = Concrete_Strength_Table(d->aggregate, 0, d->law_set);
            // The mean factor is turned into a temperature through the table for ordinary
            // concrete, and the factor is then read again from the section's own table.
            d->zone_temperature = kcm > -0.001 ? Temperature_For_Reduction_Factor(normal, kcm) : 1200;
            d->zone_kc = Kc(d, d->zone_temperature);
        }
        d->theta_m = Grid_Temperature_At(d->mx, d->my, count, nodes);
        d->kc_m = Kc(d, d->theta_m);
        // If the concrete at M has no strength left, r is 0 and the damaged depth becomes the
        // whole w. With w 15 and r 0.9 the depth is 15 * (1 - 0.869), about 1.97.
        const double r = d->kc_m > 0 ? d->zone_kc / d->kc_m : 0;
        // The exponent law of Annex B.2 for every member.
        az = o.w * (1 - r * std::cbrt(r));
        Free_Doubles(d->zone_temperatures);
        Free_Doubles(d->zone_factors);
        d->zone_temperatures = temps;
        d->zone_factors = factors;
    } else {
        az = Isotherm_Depth(d, o, d->my, row);
        d->theta_m = Grid_Temperature_At(d->mx, d->my, count, nodes);
        d->kc_m = Kc(d, d->theta_m);
    }
    d->damaged_depth = az;
    // The marking has to come before the choice of the reference temperature, which may average
    // the grid without the damaged nodes.
    Mark_Damaged_Zone(d, o, az, row);
    const bool zone_kc = d->method == 0 && d->temperature_choice < 0;
    if (d->method == 2) {
        d->reference_temperature = std::max(d->theta_m, d->law_set == 0 ? 75.0 : 100.0);
    } else if (d->method == 3) {
        d->reference_temperature = std::max(d->theta_m, 100.0);
    } else if (d->temperature_choice > 0 || (d->method == 1 && d->temperature_choice != 0)) {
        d->reference_temperature = d->theta_m;
    } else if (d->temperature_choice == 0) {
        double x1, y1, x2, y2;
        Widened_Box(count, nodes, &x1, &y1, &x2, &y2);
        d->reference_temperature =
            Equivalent_Temperature_Of_Region(count, nodes, d->aggregate, x1, y1, x2, y2, nullptr);
    } else {
        d->reference_temperature = d->zone_temperature;
    }
    // In the zone case the stored factor is reused; elsewhere it is read at the reference
    // temperature.
    d->reference_kc = zone_kc ? d->zone_kc : Kc(d, d->reference_temperature);
    return 1;
}

} // extern "C"
