// Bedding iteration from the soil: element records, passes, progress text and the coupling of
// the assembly.
#include "soilbed.h"

#include "feba05.h"
#include "febahp.h"
#include "feop.h"
#include "ferea.h"
#include "fevor.h"
#include "hinges.h"
#include "nodetrans.h"
#include "soilkern.h"

#include <xgraf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One registered element; single precision where the records keep it.
struct Soil_Element {
    int32_t n = 0;
    float xs = 0, ys = 0;
    float x[4] = {}, y[4] = {};
    // P is the load of one load point, already divided by s0. c is the current modulus; c_new is
    // the result of the last pass, which mode 0 stores without touching c.
    float A = 0, c = 0, c_new = 0, p = 0, w = 0, s = 0, P = 0;
};

// Shared by every function below. The kernel and its table are not held here but in the soil
// kernel module, which the first pass sets up.
struct Bedding_State {
    bool initialised = false;
    int32_t mode = 0;
    double s0 = 1;
    double r_cut = 1.0e30;
    // Element e sits at index e - 1; an empty entry is an element that was never registered, and
    // the passes skip it.
    std::vector<std::optional<Soil_Element>> el;
    // Kernel setup waits for the first pass because it needs the areas and the extent of the
    // registered elements.
    bool first_pass = true;
    double kernel_cut = 1.0e30; // cut-off of the table stored by the first pass
    int32_t passes = 0;
    // Counts element pairs handed to Pair in the last pass, not single load points.
    long pairs = 0;
    int32_t it = 1;
    bool grid = true;
};

Bedding_State B;

// Influence of a unit load at distance r.
double Kernel(double r) {
    // The half-space branch grows without bound as r goes to 0, so the caller keeps r at 0.001 or
    // more, where it gives about 318.3.
    if (B.mode == 2) return SOIL_KERNEL_VALUE(&r);
    return 1 / (kPi * r);
}

// First pass of the run: the kernel for the load radius and the extent of the elements.
void Kernel_Setup() {
    const double H = Soil_Kernel_State().input_sum;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, sumA = 0;
    long m = 0;
    for (const auto& e : B.el) {
        if (!e) continue;
        if (m == 0) x0 = x1 = e->xs, y0 = y1 = e->ys;
        x0 = std::min<double>(x0, e->xs), x1 = std::max<double>(x1, e->xs);
        y0 = std::min<double>(y0, e->ys), y1 = std::max<double>(y1, e->ys);
        sumA += e->A;
        ++m;
    }
    double D, r0, r_min;
    if (m > 0) {
        // The diagonal of the box around the centroids becomes the upper end of the table, which
        // the table routine raises to at least ten times the lower end.
        D = std::hypot(x1 - x0, y1 - y0);
        const double A0 = 0.75 * std::sqrt(sumA / static_cast<double>(m));
        // Example: 100 elements of area 1 in a 10 x 10 square with H = 20 give D = 12.73, A0 =
        // 0.75 and I = max(0.064, 0.375) = 0.375, hence r_min = min(0.375, 0.2) = 0.2 and r0 =
        // 0.75.
        const double I = std::max(0.005 * D, A0 / 2);
        r_min = std::min(I, 0.01 * H);
        r0 = std::max(A0, I);
    } else {
        // With no element registered the load radius is 0, which the kernel treats as a point
        // load.
        D = 100 * H, r0 = 0, r_min = 0.01;
    }
    const double tol = 1.0e-6, cut = 1.0e-4;
    const int32_t count = 500, flags = 0;
    // The order matters: the setup fixes the load radius and the limit wavenumber that the table
    // is integrated with, and the table call in turn sets the cut-off read last.
    SOIL_KERNEL_SETUP(&r0, &tol);
    SOIL_KERNEL_TABLE(&r_min, &D, &count, &cut, &flags);
    B.kernel_cut = SOIL_KERNEL_CUTOFF();
}

// Distance beyond which the kernel is exactly 0 (0 when it has none).
double Kernel_Reach() {
    // A result of 0 means "no limit known", not "nothing is reached": the grid then stays inactive
    // and Pair evaluates every load point.
    if (B.mode != 2) return 0;
    const Soil_Kernel_Info k = Soil_Kernel_State();
    if (!k.table) return 0;
    // rho_max is a distance divided by H, so H turns it back into a length. The kernel is 0 from
    // the last table point on as well as from the cut-off, hence the smaller of the two.
    double reach = k.H * k.rho_max;
    if (B.kernel_cut < reach) reach = B.kernel_cut;
    // a little beyond, so that no pair with a non-zero value is left out
    return reach * 1.001 + 1.0e-9;
}

// Grid of the load points in cells of the kernel's reach: the elements whose load points may
// lie within that reach of a centroid.
struct Point_Grid {
    static constexpr long kSpan = 3;
    double x0 = 0, y0 = 0, cell = 0;
    long nx = 0, ny = 0;
    std::unordered_map<long, std::vector<int32_t>> cells;
    bool active = false;

    // Expects a fresh object: cells and the remembered position of near are not reset here. On
    // each early return active stays false and the caller takes every pair.
    void build(const std::vector<std::optional<Soil_Element>>& el, double reach) {
        active = false;
        if (!(reach > 0)) return;
        bool any = false;
        double x1 = 0, y1 = 0;
        for (const auto& e : el) {
            if (!e) continue;
            for (int k = 0; k < e->n; ++k) {
                if (!any) x0 = x1 = e->x[k], y0 = y1 = e->y[k], any = true;
                x0 = std::min<double>(x0, e->x[k]), x1 = std::max<double>(x1, e->x[k]);
                y0 = std::min<double>(y0, e->y[k]), y1 = std::max<double>(y1, e->y[k]);
            }
        }
        if (!any) return;
        const double extent = std::max(x1 - x0, y1 - y0);
        // the grid pays only where the reach is well below the extent
        if (!(reach < 0.5 * extent)) return;
        // cells of a third of the reach: the 7 x 7 cells around a centroid hold every load
        // point within the reach and little else
        cell = std::max(reach / kSpan, extent / 4096);
        // The extra cell takes the points on the upper edge: extent 100 and reach 30 give cells of
        // 10 and nx = 11, with x1 in cell 10. The lower bound extent / 4096 on the cell size keeps
        // nx and ny at about 4097 at most.
        nx = static_cast<long>((x1 - x0) / cell) + 1;
        ny = static_cast<long>((y1 - y0) / cell) + 1;
        for (size_t j = 0; j < el.size(); ++j) {
            const auto& e = el[j];
            if (!e) continue;
            for (int k = 0; k < e->n; ++k) {
                std::vector<int32_t>& v = cells[key(ix(e->x[k]), iy(e->y[k]))];
                // Elements arrive in ascending order, so comparing with the last entry is enough
                // to list an element once per cell. It may still appear in several cells.
                if (v.empty() || v.back() != static_cast<int32_t>(j)) v.push_back(int32_t(j));
            }
        }
        active = true;
    }
    // The clamp keeps a point on the edge inside the grid if the division rounds past it.
    long ix(double x) const { return std::clamp(static_cast<long>((x - x0) / cell), 0L, nx - 1); }
    long iy(double y) const { return std::clamp(static_cast<long>((y - y0) / cell), 0L, ny - 1); }
    long key(long i, long j) const { return j * nx + i; }
    // Elements (indices, ascending) with a load point in the cells around (x, y); the list of
    // the previous call is kept while the point stays in the same cell.
    bool have_last = false;
    long last_i = 0, last_j = 0;
    void near(double x, double y, std::vector<int32_t>& out) {
        // floor, not a plain cast: a cast rounds towards 0 and would put a point just below x0
        // into cell 0 instead of -1. The indices are not clamped, as the centroid may lie outside
        // the grid.
        const long i = static_cast<long>(std::floor((x - x0) / cell)),
                   j = static_cast<long>(std::floor((y - y0) / cell));
        // Returning here leaves out as it is, so the caller must pass the same, unmodified vector
        // in each call.
        if (have_last && i == last_i && j == last_j) return;
        have_last = true, last_i = i, last_j = j;
        out.clear();
        for (long b = j - kSpan; b <= j + kSpan; ++b)
            for (long a = i - kSpan; a <= i + kSpan; ++a) {
                // Outside indices must be dropped before the key is formed: key(-1, b) equals
                // key(nx - 1, b - 1) and would fetch a cell from the opposite edge.
                if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
                const auto it = cells.find(key(a, b));
                if (it != cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
            }
        // Ascending order makes the pass add its terms in the same order as the loop over all
        // elements, so rounding agrees. Removing duplicates keeps an element with points in
        // several cells from being counted more than once.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
};

// Settlement at the centroid of element i from element j; load points at reach2 (the square
// of the kernel's reach, 0 for none) or beyond add exactly nothing and are not looked up.
double Pair(const Soil_Element& ei, const Soil_Element& ej, double reach2) {
    double s = 0;
    for (int k = 0; k < ej.n; ++k) {
        const double dx = double(ej.x[k]) - ei.xs, dy = double(ej.y[k]) - ei.ys;
        const double r2 = dx * dx + dy * dy;
        if (reach2 > 0 && r2 >= reach2) continue;
        // The lower bound keeps the kernel finite when a load point coincides with the centroid.
        s += Kernel(std::max(std::sqrt(r2), 0.001));
    }
    // All load points of an element carry the same load, so it is applied once to the sum.
    return ej.P * s;
}

} // namespace

extern "C" {

void SOIL_BEDDING_INIT(const int32_t* mode, const int32_t* count, const double* scale,
                       int32_t* was_initialised) {
    *was_initialised = B.initialised ? 1 : 0;
    // Later calls change nothing, so records and moduli last through the run until
    // Soil_Bedding_Clear.
    if (B.initialised) return;
    B.mode = *mode;
    B.s0 = *scale > 0 ? *scale : 1.0;
    // A cut-off of 0 comes from a kernel whose layers are not finalised; the next line turns it
    // into "no limit".
    B.r_cut = B.mode == 2 ? SOIL_KERNEL_CUTOFF() : 1.0e30;
    if (B.mode == 2 && !(B.r_cut > 0)) B.r_cut = 1.0e30;
    B.el.assign(static_cast<size_t>(std::max(0, *count)), std::nullopt);
    B.first_pass = true;
    B.initialised = true;
}

void SOIL_BEDDING_ELEMENT(const int32_t* e, const int32_t* n, const double* xs, const double* ys,
                          const double* corners, const double* A, const double* c) {
    if (!B.initialised || *e < 1 || *e > static_cast<int32_t>(B.el.size())) return;
    // The negated comparisons also reject NaN. A refused element stays unregistered and its
    // modulus reads as 0.
    if (*n < 1 || *n > 4 || !(*A > 0) || !(*c > 0)) return;
    Soil_Element r;
    r.n = *n;
    r.xs = static_cast<float>(*xs), r.ys = static_cast<float>(*ys);
    // 1/sqrt(3): each corner is drawn towards the centroid, which for a rectangle gives the 2 x 2
    // Gauss points. A centroid at 2 and a corner at 3 put the load point at 2.577.
    constexpr double f = 0.57735026919;
    for (int k = 0; k < r.n; ++k) {
        r.x[k] = static_cast<float>(*xs + (corners[2 * k] - *xs) * f);
        r.y[k] = static_cast<float>(*ys + (corners[2 * k + 1] - *ys) * f);
    }
    r.A = static_cast<float>(*A);
    r.c = static_cast<float>(*c);
    // Registering an element again replaces the whole record, including its pressure and load.
    B.el[static_cast<size_t>(*e - 1)] = r;
}

void SOIL_BEDDING_PRESSURE(const int32_t* e, const double* p, const double* w) {
    if (*e < 1 || *e > static_cast<int32_t>(B.el.size())) return;
    auto& r = B.el[static_cast<size_t>(*e - 1)];
    if (!r) return;
    r->p = static_cast<float>(*p);
    r->w = static_cast<float>(*w);
    // The resultant is shared equally by the load points: p = 50, A = 2, n = 4 and s0 = 1 give 25
    // each.
    r->P = static_cast<float>(*p * r->A / (r->n * B.s0));
}

void SOIL_BEDDING_PASS(double* out, const int32_t* mode, double* change) {
    *change = 0;
    if (!B.initialised) return;
    if (B.first_pass) {
        Kernel_Setup();
        B.first_pass = false;
    }
    // All loads are set before any settlement is summed, since each sum reads the loads of other
    // elements. Mode 1 starts from unit pressure, mode 2 takes the current modulus as pressure,
    // and mode 0 keeps the pressures stored by SOIL_BEDDING_PRESSURE.
    for (auto& e : B.el) {
        if (!e) continue;
        if (*mode == 1) {
            e->p = 1, e->w = 0, e->P = static_cast<float>(e->A / (e->n * B.s0));
        } else if (*mode == 2) {
            e->p = e->c, e->w = 0, e->P = static_cast<float>(e->c * e->A / (e->n * B.s0));
        } else if (*mode != 0) {
            e->p = e->w = e->P = 0;
        }
    }
    Point_Grid grid;
    const double reach = Kernel_Reach();
    if (B.grid) grid.build(B.el, reach);
    // Without the grid the limit is 0, so that Pair really evaluates every load point and the two
    // ways can be compared.
    const double reach2 = B.grid ? reach * reach : 0.0;
    std::vector<int32_t> near;
    double largest = 0;
    B.pairs = 0;
    for (size_t i = 0; i < B.el.size(); ++i) {
        if (out) out[i] = 0;
        auto& ei = B.el[i];
        if (!ei) continue;
        double s = 0;
        auto add = [&](size_t j) {
            const auto& ej = B.el[j];
            if (!ej || ej->P == 0) return;
            // This limit applies between centroids, while reach2 applies between a load point and
            // a centroid.
            if (std::hypot(double(ej->xs) - ei->xs, double(ej->ys) - ei->ys) > B.r_cut) return;
            s += Pair(*ei, *ej, reach2);
            ++B.pairs;
        };
        if (grid.active) {
            grid.near(ei->xs, ei->ys, near);
            for (int32_t j : near)
                add(static_cast<size_t>(j));
        } else {
            for (size_t j = 0; j < B.el.size(); ++j)
                add(j);
        }
        ei->s = static_cast<float>(s);
        // Without settlement or without pressure the modulus is 0, which also avoids the division
        // by 0.
        const double m = s > 0 && ei->p > 0 ? ei->p / s : 0.0;
        if (out) out[i] = m;
        if (*mode > 0) {
            // Measured against the old modulus, so it must precede the assignment to c. Going from
            // 100 to 150 gives 50 * 0.5 / 250 = 0.1; the guard covers both values being 0.
            if (m + ei->c > 0)
                largest = std::max(largest, std::fabs(m - ei->c) * 0.5 / (m + ei->c));
            // Overwriting c inside the loop does not disturb later elements, because the sums use
            // only P, fixed before the loop.
            ei->c = static_cast<float>(m);
        }
        ei->c_new = static_cast<float>(m);
    }
    ++B.passes;
    *change = *mode == 0 ? 0.0 : largest;
}

void SOIL_BEDDING_ITERATE(void) {
    if (!B.initialised) return;
    const int32_t one = 1, two = 2;
    double change = 0;
    SOIL_BEDDING_PASS(nullptr, &one, &change);
    SOIL_BEDDING_PASS(nullptr, &two, &change);
    // change holds the second pass alone, as every pass resets it. From c = 100, a third pass runs
    // when some modulus rose above about 122 or fell below about 82; there is no further
    // iteration.
    if (change > 0.05) SOIL_BEDDING_PASS(nullptr, &two, &change);
}

void SOIL_BEDDING_VALUES(double* out, const int32_t* flag) {
    // Flag 0 sums from the stored pressures and leaves c alone. Before initialisation there are no
    // elements, so the loop below writes nothing to out.
    if (*flag == 0) {
        const int32_t zero = 0;
        double change = 0;
        if (B.initialised) {
            SOIL_BEDDING_PASS(out, &zero, &change);
            return;
        }
    }
    for (size_t i = 0; i < B.el.size(); ++i)
        out[i] = B.el[i] ? B.el[i]->c : 0.0;
}

void SOIL_BEDDING_DISPLAY(const int32_t* flag) {
    if (!B.initialised) return;
    static const char text[] = "Berechnung der Bodenschichten";
    // The text and its position are the same for both flags, so the second call draws over the
    // first in the other colour.
    int window = 2, font = 4098, colour = *flag == 1 ? 0 : 9, x = 7, y = 35;
    XTEXT(&window, &font, &colour, &x, &y, text, static_cast<int>(std::strlen(text)));
    XFLUSH();
}

void SOIL_COPY_VECTOR(const int32_t*, const int32_t*, const double* source, const int32_t*,
                      double* target, const int32_t* n) {
    if (*n > 0) std::copy(source, source + *n, target);
}

// A count of 0 or less gives 0 instead of a division by 0.
void RECIPROCAL(const int32_t*, const int32_t* n, double* r) {
    *r = *n > 0 ? 1.0 / *n : 0.0;
}

} // extern "C"

int32_t Soil_Bedding_Passes() {
    return B.passes;
}

double Soil_Bedding_Modulus(int32_t e) {
    if (e < 1 || e > static_cast<int32_t>(B.el.size()) || !B.el[size_t(e - 1)]) return 0;
    return B.el[size_t(e - 1)]->c;
}

long Soil_Bedding_Pairs() {
    return B.pairs;
}

// Also returns the iteration number to 1 and the grid to on; the soil kernel keeps its own state.
void Soil_Bedding_Clear() {
    B = Bedding_State();
}

void Soil_Bedding_Use_Grid(bool on) {
    B.grid = on;
}

void Soil_Set_Iteration(int32_t it) {
    B.it = it;
}

int32_t Soil_Iteration() {
    return B.it;
}

// Runs in three stages: collect the bedded elements, registering them and running the start
// iteration on the first call; store the pressures of the last solution; write the resulting
// moduli into the element records. Element data is reached through FE_RECPTR, so each loop reads
// its element again before using it.
void Soil_Coupling(int32_t it) {
    const Fe_General& g = FE_GEN;
    const Fe_Input& in = FE_INP;
    const int32_t nelem = FE_DB.nelem;
    int32_t was = 0;
    const double scale = in.ste[4 * 20 + 0];
    SOIL_BEDDING_INIT(&in.ste_last_type, &nelem, &scale, &was);
    // The bedded plates and shells: kind 2, and kind 4 whose bedding acts normal to the shell.
    std::vector<int32_t> bedded;
    ELEMENT_COUNTERS_RESET();
    for (int32_t e = 1; e <= nelem; ++e) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        // Called for every element, ahead of the tests that skip some of them.
        ELEMENT_COUNTERS_ADD();
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1];
        const double* mpar = &FE_R[p.mpar];
        if ((kind != 2 && kind != 4) || !(mpar[17] > 0)) continue;
        if (kind == 4 && Hinge_Element_Code2(1, Fe_Counter_Of(4, 0), 3, 1) < 1) continue;
        // The list is rebuilt on every call because the loops below need it; only the registration
        // is limited to the first.
        bedded.push_back(e);
        if (was) continue;
        // corners in the plane of the element's position
        double xy[8] = {};
        for (int32_t j = 0; j < nkn && j < 4; ++j) {
            if (g.ndim == 3 && kind == 4) {
                xy[2 * j] = FE_R[p.ind2 + 2 * j], xy[2 * j + 1] = FE_R[p.ind2 + 2 * j + 1];
            } else {
                xy[2 * j] = FE_R[p.koor + g.ndim * j],
                       xy[2 * j + 1] = FE_R[p.koor + g.ndim * j + 1];
            }
        }
        SOIL_BEDDING_ELEMENT(&e, &nkn, &mpar[15], &mpar[16], xy, &mpar[14], &mpar[17]);
    }
    // The start iteration needs all elements registered, since each settlement includes the loads
    // of the others.
    if (!was) {
        const int32_t on = 1, off = 0;
        SOIL_BEDDING_DISPLAY(&on);
        SOIL_BEDDING_ITERATE();
        SOIL_BEDDING_DISPLAY(&off);
    }
    // Contact pressures of the last solution: the bedding value times the mean of the positive
    // deflections into the soil.
    if (g.ndof != 3 && g.ndof < 5) return;
    for (int32_t e : bedded) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1];
        const double* mpar = &FE_R[p.mpar];
        if (it <= 1) {
            const double zero = 0;
            SOIL_BEDDING_PRESSURE(&e, &mpar[14], &zero);
            continue;
        }
        double local[6 * 10] = {};
        const double* v = &FE_R[p.indv];
        int per = 3, at = 0; // plates: (w, rx, ry) per node
        if (kind == 4) {
            const int n = std::min<int32_t>(nkn, 10);
            NODE_TO_ELEMENT_AXES(&n, v, &FE_R[p.axes], local);
            // Shells have six values per node, and the third in element axes is the deflection
            // normal to the shell.
            v = local, per = 6, at = 2;
        }
        double positive = 0, all = 0;
        for (int32_t k = 0; k < nkn; ++k) {
            const double w = v[per * k + at];
            all += w;
            if (w > 0) positive += w;
        }
        // Nodes that lift off add no pressure but still count in the mean. Deflections 0.01, 0.02,
        // -0.01 and 0 with a bedding value of 1000 give pr = 1000 * 0.03 / 4 = 7.5 and wm = 0.005.
        // The bedding value is the one written by the previous call.
        const double pr = mpar[4] * positive / nkn, wm = all / nkn;
        SOIL_BEDDING_PRESSURE(&e, &pr, &wm);
    }
    // SOIL_BEDDING_VALUES writes one entry per element counted at initialisation, so nelem must
    // not have shrunk since then.
    std::vector<double> moduli(static_cast<size_t>(std::max(nelem, 1)), 0.0);
    // In the first iteration the flag returns the moduli of the start iteration, and the pressures
    // stored above do not enter. Later it is 0 and a pass runs on those pressures.
    const int32_t mark = it <= 1 ? 1 : 0;
    SOIL_BEDDING_VALUES(moduli.data(), &mark);
    for (int32_t e : bedded) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        // Only the bedding value changes, in the record just read; FEWRI must follow before the
        // next element is read.
        FE_R[FE_RECPTR.mpar + 4] = moduli[static_cast<size_t>(e - 1)];
        FEWRI(&m1, &m1, &e);
    }
}
