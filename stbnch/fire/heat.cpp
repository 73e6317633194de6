// Temperature field of a fire-exposed section: grid, cells, explicit heat balance, wait message.
#include "stbnch/fire/heat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "vemowin/gfx.h"
#include "olitext.h"
#include "qrnalloc.h"
#include "vemowin/ui.h"
#include "vemoextr/dialog/waitanim.h"

// Builds a rectangular node grid over a concrete section and steps its temperatures through a fire
// with an explicit heat balance. ComputeTemperatureField drives it: it picks steps by shape, marks
// inside nodes, flags boundary and unfired faces, turns each inside node into a cell, integrates,
// and hands the nodes to the input record only on success. The integration reads material and fire
// laws through one replaceable table shared by all runs. Section lengths are in cm and converted
// to metres in the cells; time runs in minutes. Grid building may adjust widths and exposure in
// the caller's record.
Heat_Input Heat_Input_Record;

namespace {

constexpr double kSigma = 5.6704e-8;
constexpr int kEsc = 27;

// ---- the laws of EN 1992-1-2 (or ENV) behind the seam -----------------------------------

double Real_Rho_Cp(const Heat_Input* in, double theta) {
    return Concrete_Density(in->law_set, in->density, theta) *
           Concrete_Specific_Heat(in->aggregate, in->law_set, theta, in->moisture);
}
double Real_Conductivity(const Heat_Input* in, double theta) {
    return Concrete_Conductivity(in->aggregate, in->upper_conductivity, in->law_set, theta, theta,
                                 in->conductivity_mode, in->conductivity_factor);
}
double Real_Gas(const Heat_Input* in, double t) {
    return Fire_Curve_Temperature(in->fire_curve, in->initial_temperature, t);
}
double Real_Convection(const Heat_Input* in) {
    return Convection_Coefficient(in->convection, in->fire_curve);
}
double Real_Emissivity(const Heat_Input* in) { return in->emissivity; }

// The entries are matched by position, so their order must follow the member order of Heat_Laws.
const Heat_Laws kRealLaws = {Real_Rho_Cp, Real_Conductivity, Real_Gas, Real_Convection,
                             Real_Emissivity};
Heat_Laws g_laws = kRealLaws;

// Screen centre of the wait message.
int Centre_X() { return NPIXEL_X / 2; }
int Centre_Y() { return NPIXEL_Y / 2; }

// Takes the pointer by reference and nulls it, so a second call on the same record does nothing.
void Free_Nodes(Grid_Node*& nodes) {
    if (nodes) QRN_Free("heat", __LINE__, "nodes", nodes);
    nodes = nullptr;
}

// Index -1 stands for a neighbour beyond the grid and counts as outside, so callers can pass
// neighbour links unchecked.
bool Inside(const Grid_Node* n, int i) { return i >= 0 && n[i].kind != 0; }

// The grid of one section: extent, steps and node kinds.
struct Grid_Shape {
    double width = 0, height = 0, dx = 0, dy = 0;
    int nx = 0, ny = 0;
    bool one_dimensional = false;
};

// Steps and extent by shape; false for an unknown shape or a step below 0.01 cm.
bool Grid_Steps(Heat_Input* in, Grid_Shape& g) {
    // Bits 4 and 8 are the upper and lower faces. If neither is exposed, a rectangle has heat flow
    // in x only.
    const int tb = in->exposed & 12;
    switch (in->shape) {
    case 0:
        g.width = in->width;
        g.height = in->height;
        g.dx = in->width / in->divisions_x;
        g.dy = in->height / in->divisions_y;
        // Halving keeps the cells from getting too elongated: with dx 1 and dy 5, dy becomes 2.5
        // and then 1.25. The grid may therefore have more rows or columns than the requested
        // divisions.
        if (tb && g.dy > 2 * g.dx) {
            while (g.dy > 2 * g.dx) g.dy /= 2;
        } else if (g.dx > 2 * g.dy) {
            while (g.dx > 2 * g.dy) g.dx /= 2;
        }
        g.one_dimensional = tb == 0;
        break;
    case 1:
        g.width = g.height = in->width;
        g.dx = g.dy = in->width / in->divisions_x;
        break;
    case 2: {
        g.height = in->height + in->top_depth;
        g.dy = g.height / in->divisions_y;
        g.width = std::max(in->width, in->top_width);
        g.dx = g.width / in->divisions_x;
        // A flange nearly as wide as the web gives no usable overhang on the grid, so the wider
        // part is set to one step more on each side. With a web of 30, a flange of 30 and dx 1,
        // the flange becomes 32 and dx is then recomputed from the new extent.
        if (in->top_width > in->width - g.dx / 2 && in->top_width < in->width + g.dx)
            in->top_width = in->width + 2 * g.dx;
        else if (in->width > in->top_width - g.dx / 2 && in->width < in->top_width + g.dx)
            in->width = in->top_width + 2 * g.dx;
        g.width = std::max(in->width, in->top_width);
        g.dx = g.width / in->divisions_x;
        break;
    }
    case 3: {
        g.height = in->height + in->top_depth + in->bottom_depth;
        g.dy = g.height / in->divisions_y;
        g.width = std::max({in->width, in->top_width, in->bottom_width});
        g.dx = g.width / in->divisions_x;
        // Here dx keeps its value after the widening, so the wider section gets additional columns
        // instead of larger steps.
        if (in->top_width >= in->width - g.dx / 2 && in->top_width <= in->width + g.dx)
            in->top_width = in->width + 2 * g.dx;
        if (in->bottom_width >= in->width - g.dx / 2 && in->bottom_width <= in->width + g.dx)
            in->bottom_width = in->width + 2 * g.dx;
        g.width = std::max({in->width, in->top_width, in->bottom_width});
        break;
    }
    default:
        return false;
    }
    // The negated comparisons also reject NaN, which a plain "less than" test would let through.
    if (!(g.dx >= 0.01) || !(g.dy >= 0.01)) return false;
    // The 0.001 cm keeps rounding from losing the last column: an extent of 29.9999999 at step 1
    // still gives 30 intervals, hence 31 nodes.
    g.nx = int(std::floor((g.width + 0.001) / g.dx));
    g.ny = int(std::floor((g.height + 0.001) / g.dy));
    return g.nx >= 0 && g.ny >= 0;
}

int Node_Kind(const Heat_Input* in, const Grid_Shape& g, double x, double y) {
    const double h = g.dx / 2;
    switch (in->shape) {
    case 0:
        // Rows 0, 1 and 2 are enough for one-dimensional flow: a lower edge, a middle row and an
        // upper edge. Copy_Columns_Up fills the remaining rows after the run.
        return g.one_dimensional && y > 2.5 * g.dy ? 0 : 1;
    case 1: {
        const double c = in->width / 2, r = std::hypot(x - c, y - c);
        // For this shape width is the outer and height the inner diameter; with height 0 the lower
        // limit is negative and the circle is solid. Half a step of tolerance keeps nodes lying
        // close to the curved edge.
        return r >= in->height / 2 - h && r <= in->width / 2 + h ? 1 : 0;
    }
    case 2: {
        const double ax = std::fabs(x - g.width / 2);
        // Web and flange ranges overlap by half a step on each side of the junction, so a node row
        // near it is not lost to rounding.
        if (y < in->height + h && ax < (in->width + g.dx) / 2) return 1;
        if (y > in->height - h && ax < (in->top_width + g.dx) / 2) return 1;
        return 0;
    }
    case 3: {
        const double ax = std::fabs(x - g.width / 2), hb = in->bottom_depth;
        if (y < hb + h && ax < (in->bottom_width + g.dx) / 2) return 1;
        if (y > hb - h && y < hb + in->height + h && ax < (in->width + g.dx) / 2) return 1;
        if (y > hb + in->height - h && ax < (in->top_width + g.dx) / 2) return 1;
        return 0;
    }
    }
    return 0;
}

// Boundary flags from the inside neighbours (corners, re-entrant corners).
void Set_Boundary_Flags(Grid_Node* n, int count) {
    for (int i = 0; i < count; ++i) {
        Grid_Node& q = n[i];
        q.flags = 0;
        if (!q.kind) continue;
        const bool l = Inside(n, q.left), r = Inside(n, q.right), u = Inside(n, q.upper),
                   d = Inside(n, q.lower);
        int f = (l ? 0 : 1) | (r ? 0 : 2) | (u ? 0 : 4) | (d ? 0 : 8);
        // A node without neighbours on either side in x, but with a free face in y, keeps just the
        // y flags, so the tip of a strip one node wide is not taken for a corner.
        if (!l && !r && (f & 12)) f &= 12;
        else if (!u && !d && (f & 3)) f &= 3;
        // With all four neighbours inside, the node can still touch the outside through a missing
        // diagonal one. A missing upper left node sets bits 1 and 4, and then 32.
        if (l && r && u && d) {
            const int diag[4][3] = {{q.upper, 1, 4}, {q.upper, 2, 4}, {q.lower, 1, 8},
                                    {q.lower, 2, 8}};
            for (const auto& dg : diag) {
                const Grid_Node& v = n[dg[0]];
                const int side = dg[1] == 1 ? v.left : v.right;
                if (!Inside(n, side)) {
                    f |= dg[1] | dg[2];
                    break;
                }
            }
        }
        if ((f & 3) && (f & 12)) f |= (l && r && u && d) ? 32 : 16;
        q.flags = f;
    }
}

// Flags of the faces without fire contact.
void Set_Unfired_Faces(Heat_Input* in, const Grid_Shape& g, Grid_Node* n, int count) {
    int& ex = in->exposed;
    for (int i = 0; i < count; ++i) {
        Grid_Node& q = n[i];
        if (!q.kind || !(q.flags & 15)) continue;
        if (in->shape == 1) {
            const double c = in->width / 2;
            // The mean of the two radii separates hole wall from outer edge: diameters 40 and 20
            // give a limit of 15. A solid circle has no hole wall.
            if (std::hypot(q.x - c, q.y - c) < (in->width + in->height) / 4 && in->height > 0)
                q.flags |= 64;
        } else if (in->shape == 2) {
            // Without full exposure, the boundary nodes from the web's side faces outwards are
            // unfired. With full exposure only the two outermost columns are.
            if (ex != 15) {
                if (std::fabs(q.x - g.width / 2) > in->width / 2 - g.dx / 2) q.flags |= 128;
            } else if (q.x < g.dx / 2 || q.x > g.width - g.dx / 2) {
                q.flags |= 128;
            }
        } else if (in->shape == 3 && ex != 15) {
            const bool side = ex & 3, top = ex & 4, bottom = ex & 8;
            const double hb = in->bottom_depth, ht = hb + in->height;
            // With fired sides but an unfired top, upward faces above the bottom flange are
            // excluded while that flange's own upper face stays exposed. With a fired top and
            // unfired sides it is the reverse. The next test mirrors this for downward faces.
            if ((q.flags & 4) && ((!top && side && q.y > hb) || (top && !side && q.y <= hb + 1e-9)))
                q.flags |= 128;
            if ((q.flags & 8) &&
                ((!bottom && side && q.y < ht) || (bottom && !side && q.y >= ht - 1e-9)))
                q.flags |= 128;
        }
    }
    // Fired sides include the inner flange faces, which point up or down, so all direction bits
    // are opened and the 128 marks alone exclude faces. It must follow the loop, which still tests
    // the original exposure through the same reference.
    if (in->shape == 3 && ex != 15 && (ex & 3)) ex = 15;
}

// Control volume and face coefficients of one inside node, from the quadrants of its cell.
struct Cell {
    double area = 0;       // m2
    double c[4] = {};      // face length / distance to left, right, upper, lower
    double fire = 0;       // m of faces in contact with the gas
    bool ambient = false;  // faces of a ring's hole: gas at the initial temperature
};

// Splits the cell around a node into four quadrants and derives area, conduction and exposed
// length from those that hold material. An interior node has four quadrants, an edge node two, an
// outer corner one and a re-entrant corner three.
Cell Make_Cell(const Heat_Input* in, const Grid_Shape& g, const Grid_Node* n, int i) {
    const Grid_Node& q = n[i];
    const bool nb[4] = {Inside(n, q.left), Inside(n, q.right), Inside(n, q.upper),
                        Inside(n, q.lower)};
    const bool nox = !nb[0] && !nb[1], noy = !nb[2] && !nb[3];
    // quadrant [sx][sy]: sx 0 left, 1 right; sy 0 up, 1 down
    bool quad[2][2];
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            // If both neighbours in a direction are missing, the node is a strip one node wide and
            // both halves count as present; otherwise its area would be zero.
            const bool hx = nb[sx] || nox, hy = nb[2 + sy] || noy;
            bool present = hx && hy;
            // Two side neighbours alone do not prove material between them; the diagonal node must
            // be inside too.
            if (present && nb[sx] && nb[2 + sy]) {
                const Grid_Node& v = n[sy == 0 ? q.upper : q.lower];
                present = Inside(n, sx == 0 ? v.left : v.right);
            }
            quad[sx][sy] = present;
        }
    Cell c;
    const double dx = g.dx * 0.01, dy = g.dy * 0.01;
    int quads = 0;
    for (auto& a : quad)
        for (bool b : a) quads += b;
    // Steps of 1 cm give 1e-4 m2 for an interior node and a quarter of that for an outer corner.
    c.area = quads * dx * dy / 4;
    const bool fire_ok = !(q.flags & 128);
    c.ambient = q.flags & 64;
    const int side_bits[4] = {1, 2, 4, 8};
    double exposed_len[4] = {};
    // x faces (left, right): halves up and down.
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const bool own = quad[sx][sy], other = quad[1 - sx][sy];
            if (nb[sx]) {
                // Each present quadrant adds half a face over the node distance, so a full face
                // gives dy/dx and one running along an edge half of it. The neighbour across the
                // face finds the same value, which keeps the exchange balanced.
                if (own) c.c[sx] += (dy / 2) / dx;
                else if (other) exposed_len[sx] += dy / 2;
            } else if (own || other) {
                exposed_len[sx] += dy / 2;
            }
        }
    for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx) {
            const bool own = quad[sx][sy], other = quad[sx][1 - sy];
            if (nb[2 + sy]) {
                if (own) c.c[2 + sy] += (dx / 2) / dy;
                else if (other) exposed_len[2 + sy] += dx / 2;
            } else if (own || other) {
                exposed_len[2 + sy] += dx / 2;
            }
        }
    for (int k = 0; k < 4; ++k)
        if (fire_ok && ((in->exposed & side_bits[k]) || c.ambient)) c.fire += exposed_len[k];
    return c;
}

// Heat gained per m2 of face from gas at theta_g by a surface at theta.
double Face_Gain(double alpha, double eps, double theta_g, double theta) {
    const double a = theta_g + 273.15, b = theta + 273.15;
    return alpha * (theta_g - theta) + eps * kSigma * (a * a * a * a - b * b * b * b);
}

// The run proper on a built grid; 1 done, 0 failed, -1 aborted.
int Integrate(Heat_Input* in, const Grid_Shape& g, Grid_Node* nodes, int count) {
    std::vector<Cell> cells(count);
    std::vector<int> inside;
    for (int i = 0; i < count; ++i)
        if (nodes[i].kind) {
            cells[i] = Make_Cell(in, g, nodes, i);
            // Cells without area are left out because the step factor divides by the area.
            if (cells[i].area > 0) inside.push_back(i);
        }
    const double theta0 = in->initial_temperature;
    std::vector<double> t0(count, theta0), t1(count, theta0), lam0(count), rc0(count);
    // Step limit in minutes per unit of rc/lambda: 4800000 is 10000 (cm2 to m2) times 60 (s to
    // min) times 8. With 1 cm steps, rc 2.07e6 and lambda 2 the limit is about 0.216 min.
    const double ae = std::min(g.dx * g.dx, g.dy * g.dy) / 4800000.0;
    const double alpha = g_laws.convection(in), eps = g_laws.emissivity(in);
    // The step starts at one minute and can only shrink from there, so the value stored at the end
    // is the smallest one used.
    double t = 0, dt = 1, heat_in = 0;
    int next_minute = 1;
    char text[64];
    snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", 0.0);
    Show_Temperature_Progress(text);
    // A duration of 0 still runs one step, while a clearly negative one runs none and returns the
    // initial field.
    while (in->duration > -0.001 && t < in->duration + 0.001) {
        // The smallest stability bound of the step, in one pass.
        for (int i : inside) {
            lam0[i] = g_laws.conductivity(in, t0[i]);
            rc0[i] = g_laws.rho_cp(in, t0[i]);
            if (lam0[i] > 0) dt = std::min(dt, ae * rc0[i] / lam0[i]);
        }
        bool restart = true;
        double step_heat = 0;
        // Any node may shorten the step. All nodes are then computed again from t0, which stays
        // untouched until the whole step has succeeded.
        while (restart) {
            restart = false;
            // Gives up instead of shrinking forever, which also bounds the number of restarts.
            if (dt < 0.0001) return 0;
            step_heat = 0;
            // The fire gas is taken at the end of the step. Hole faces use the gas temperature at
            // time 0, which for the built-in curves equals the initial temperature.
            const double gas = g_laws.gas(in, t + dt), gas0 = g_laws.gas(in, 0);
            for (int i : inside) {
                const Cell& c = cells[i];
                const Grid_Node& q = nodes[i];
                const int nbr[4] = {q.left, q.right, q.upper, q.lower};
                const double tg = c.ambient ? gas0 : gas;
                // Conduction with the conductivities of the step start on both sides: the
                // flux between two nodes is the same seen from either, so the field keeps
                // its symmetries and the heat balance holds whatever the node order.
                double cond = 0;
                for (int k = 0; k < 4; ++k) {
                    if (c.c[k] == 0) continue;
                    const int j = nbr[k];
                    const double li = lam0[i], lj = lam0[j];
                    // Harmonic mean, as for two resistances in series: 1 and 3 give 1.5. It is
                    // zero if either side does not conduct.
                    const double lh = li + lj > 0 ? 2 * li * lj / (li + lj) : 0;
                    cond += lh * c.c[k] * (t0[j] - t0[i]);
                }
                double est = t0[i], prev = est, fresh = est, gain = 0;
                for (int it = 0; it < 1000; ++it) {
                    // The first pass reuses the values of the step start; later passes average
                    // them with the values at the estimate.
                    const double lam_e = est == t0[i] ? lam0[i]
                                                      : (lam0[i] + g_laws.conductivity(in, est)) / 2;
                    const double rc = est == t0[i] ? rc0[i] : (rc0[i] + g_laws.rho_cp(in, est)) / 2;
                    // The bound is checked again with the updated properties. The 0.0001 min
                    // margin avoids restarts over tiny differences.
                    if (lam_e > 0 && dt > ae * rc / lam_e + 0.0001) {
                        dt = ae * rc / lam_e;
                        restart = true;
                        break;
                    }
                    // The face exchange is linearised about the estimate (Newton), which keeps
                    // the iteration convergent for large heat-transfer coefficients.
                    const double k = dt * 60 / (rc * c.area);
                    double qe = 0, dq = 0;
                    if (c.fire > 0) {
                        qe = Face_Gain(alpha, eps, tg, est);
                        const double b = est + 273.15;
                        // Derivative of Face_Gain by the surface temperature. It is not positive,
                        // so the denominator below is at least 1 and cannot vanish.
                        dq = -alpha - 4 * eps * kSigma * b * b * b;
                    }
                    fresh = (t0[i] + k * (cond + c.fire * (qe - dq * est))) / (1 - k * c.fire * dq);
                    gain = c.fire * (qe + dq * (fresh - est));
                    if (std::fabs(fresh - prev) < 1e-6 || fresh < 0) break;
                    // If the last correction exceeds the whole change since the step start, the
                    // iteration is swinging, so the step is cut by a tenth and repeated.
                    if (it > 0 && std::fabs(fresh - t0[i]) < std::fabs(fresh - prev)) {
                        dt *= 0.9;
                        restart = true;
                        break;
                    }
                    prev = est = fresh;
                }
                if (restart) break;
                t1[i] = fresh;
                // Joules per metre of member length. The sum is reset on each restart, so
                // abandoned attempts do not count.
                step_heat += gain * dt * 60;
            }
        }
        // Copying only after all nodes are done lets each of them see its neighbours at the step
        // start, so node order has no influence.
        for (int i : inside) t0[i] = t1[i];
        heat_in += step_heat;
        t += dt;
        // Updates the message and asks about aborting at most once per simulated minute, however
        // short the steps are. An abort leaves the node temperatures unwritten.
        if (t >= next_minute) {
            while (next_minute <= t) ++next_minute;
            snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", t);
            Show_Temperature_Progress(text);
            if (Ask_On_Key("Soll die Temperaturermittlung abgebrochen werden?", kEsc) == 1)
                return -1;
        }
    }
    Show_Temperature_Progress("Temperaturprofil fertig");
    for (int i = 0; i < count; ++i) nodes[i].temperature = t0[i];
    in->last_time_step = dt;
    in->heat_in = heat_in;
    return 1;
}

// The one-dimensional rectangle computed on three rows: the third row up each column.
void Copy_Columns_Up(const Grid_Shape& g, Grid_Node* n) {
    const int w = g.nx + 1;
    if (g.ny < 3) return;
    for (int j = 0; j < w; ++j) {
        const Grid_Node& mid = n[w + j];
        const Grid_Node& third = n[2 * w + j];
        // Saved before the loop, because its first pass overwrites the third row itself. That row
        // carries the upper edge flags, which belong on the top row; the rows between get the
        // middle row's flags.
        const int top_flags = third.flags;
        const double temp = third.temperature;
        for (int i = 2; i <= g.ny; ++i) {
            Grid_Node& q = n[i * w + j];
            q.kind = third.kind;
            q.temperature = temp;
            q.flags = i == g.ny ? top_flags : mid.flags;
        }
    }
}

} // namespace

extern "C" {

// The table is copied, so the caller's struct need not outlive the call, but the functions it
// points to must. Null restores the built-in laws.
void Set_Heat_Laws(const Heat_Laws* laws) { g_laws = laws ? *laws : kRealLaws; }

// Frees the nodes before clearing the record, which would otherwise lose the only pointer to them.
// The nodes pointer must therefore be null or valid on entry, never uninitialised.
void Reset_Heat_Input(Heat_Input* in) {
    if (!in) return;
    Free_Nodes(in->nodes);
    *in = Heat_Input{};
    in->moisture = 1.5;
    in->duration = 30;
    in->initial_temperature = 20;
    in->density = 2300;
    in->emissivity = 0.7;
    in->steel_class = 1;
}

void Free_Temperature_Grid(Temperature_Grid* grid) {
    if (!grid) return;
    Free_Nodes(grid->nodes);
    *grid = Temperature_Grid{};
}

// In J/(kg K). Moisture u, in percent, adds a peak above 100 degrees for the heat of evaporation;
// an aggregate above 2 gives 0.
double Concrete_Specific_Heat(int aggregate, int law_set, double theta, double u) {
    if (aggregate == 2) return 840;
    if (aggregate > 2) return 0;
    theta = std::min(theta, 1200.0);
    if (law_set == 0) {
        if (theta <= 100) return 900;
        if (theta <= 200) {
            if (u < 0.001) return theta + 800;
            // The two lines meet at u = 1.5 with 1470, and u = 3 gives 2020. The peak holds up to
            // 115 degrees and then falls to 1000 at 200; for u = 1.5 it is 1235 at 157.5 degrees.
            const double peak = u < 1.5 ? 900 + 380 * u : 1470 + 550 * (u - 1.5) / 1.5;
            if (theta <= 115) return peak;
            return peak + (1000 - peak) * (theta - 115) / 85;
        }
        if (theta <= 400) return 1000 + (theta - 200) / 2;
        return 1100;
    }
    if (theta <= 20) return 900;
    if (theta > 100 && theta <= 200 && u > 0.001) {
        const double peak = u < 2 ? 900 + 487.5 * u : 1875 + 437.5 * (u - 2);
        // 1022.2 is the value of the dry formula below at 200 degrees, so the curve joins it
        // without a jump.
        return peak + (1022.2 - peak) * (theta - 100) / 100;
    }
    const double r = theta / 120;
    return 900 + 80 * r - 4 * r * r;
}

// The pieces join at factors 0.98 (200 degrees) and 0.95 (400 degrees) and end at 0.88, so 2300
// falls to 2024 at 1200 degrees and stays there. Law set 1 keeps the density constant.
double Concrete_Density(int law_set, double rho20, double theta) {
    if (law_set == 1) return rho20;
    theta = std::min(theta, 1200.0);
    if (theta <= 115) return rho20;
    if (theta <= 200) return rho20 * (1 - 0.02 * (theta - 115) / 85);
    if (theta <= 400) return rho20 * (0.98 - 0.03 * (theta - 200) / 200);
    return rho20 * (0.95 - 0.07 * (theta - 400) / 800);
}

namespace {
double Conductivity_At(int aggregate, int upper, int law_set, double theta, int mode,
                       double factor) {
    theta = std::min(theta, 1200.0);
    if (aggregate == 2) return theta <= 800 ? 1 - theta / 1600 : 0.5;
    if (law_set == 0) {
        const double r = theta / 100;
        const double lo = 1.36 - 0.136 * r + 0.0057 * r * r;
        const double hi = 2 - 0.2451 * r + 0.0107 * r * r;
        // Mode 1 takes one of the two limit curves; other modes interpolate, factor 0 giving the
        // lower and 1 the upper. At 20 degrees the limits are about 1.33 and 1.95, so factor 0.5
        // gives about 1.64.
        if (mode == 1) return upper ? hi : lo;
        return lo + factor * (hi - lo);
    }
    const double r = theta / 120;
    if (aggregate == 0) return 2 - 0.24 * r + 0.012 * r * r;
    if (aggregate == 1) return 1.6 - 0.16 * r + 0.008 * r * r;
    return 0;
}
} // namespace

double Concrete_Conductivity(int aggregate, int upper, int law_set, double theta1, double theta2,
                             int mode, double factor) {
    const double a = Conductivity_At(aggregate, upper, law_set, theta1, mode, factor);
    // Equal temperatures, as Real_Conductivity passes them, need one evaluation. Otherwise the two
    // conductivities are averaged, not the temperatures.
    if (theta1 == theta2) return a;
    return (a + Conductivity_At(aggregate, upper, law_set, theta2, mode, factor)) / 2;
}

// Gas temperature at t minutes. Each curve starts at theta0, and an unknown curve stays there.
// Curve 0 from 20 degrees gives about 842 at 30 min.
double Fire_Curve_Temperature(int curve, double theta0, double t) {
    switch (curve) {
    case 0:
        return theta0 + 345 * std::log10(8 * t + 1);
    case 1:
        return theta0 + 660 * (1 - 0.687 * std::exp(-0.32 * t) - 0.313 * std::exp(-3.8 * t));
    case 2:
        return theta0 + 1080 * (1 - 0.325 * std::exp(-0.167 * t) - 0.675 * std::exp(-2.5 * t));
    case 3:
        // The falling branch ends at the ambient temperature at 140 min and stays there.
        if (t < 5) return theta0 + 240 * t;
        if (t < 30) return theta0 + 1200;
        // Linear fall from 1200 above ambient at 30 min to 0 at 140 min, for example 600 at 85
        // min.
        if (t < 140) return theta0 + 1200 * (140 - t) / 110;
        return theta0;
    }
    return theta0;
}

double Convection_Coefficient(double value, int curve) {
    // A value below 0.1 counts as not given and selects the default for the fire curve.
    if (value >= 0.1) return value;
    return curve == 2 ? 50 : 25;
}

void Open_Wait_Message(void) {
    const int cx = Centre_X(), cy = Centre_Y();
    Init_Message();
    Set_Message_Position(cx - 165, cy - 50);
    Set_Message_Font(4096);
    Set_Message_Symbol(4, 0, 0, 0);
    Fill_Message("  Bitte      ");
    Fill_Message("  etwas      ");
    Fill_Message("  Geduld ....");
    Show_Message();
    Sand_Clock_Start(cx - 150, cy - 45, GetQRNColor(-1));
    pxFlsh();
    Sand_Clock_Animation();
}

void Show_Temperature_Progress(const char* text) {
    // Null text skips the drawing and only flushes and advances the animation. Otherwise the text
    // area is repainted first, so the old minutes do not show through.
    if (text) {
        const int cx = Centre_X(), cy = Centre_Y();
        pxFgc(GetQRNColor(-1));
        pxRect(cx - 149, cy + 20, cx - 19, cy + 32);
        pxFgc(GetQRNColor(0));
        pxSFnt(4098);
        pxBTxt(cx - 22, cy + 28, cx - 22, cy + 28, text, -1, 68);
    }
    pxFlsh();
    Sand_Clock_Animation();
}

void Close_Wait_Message(void) {
    Quit_Message();
    pxFlsh();
}

// Returns 1 when done, 0 on failure and -1 when the user aborts. After the argument check the old
// grid is released at once, so a failed or aborted run leaves the record without nodes.
int ComputeTemperatureField(Heat_Input* in) {
    if (!in || in->divisions_x <= 0 || in->divisions_y <= 0) return 0;
    Free_Nodes(in->nodes);
    in->grid_version = 0;
    in->node_count = 0;
    Open_Wait_Message();
    Grid_Shape g;
    // The node count is multiplied as double, so a huge grid is refused before the int product
    // below could overflow.
    if (!Grid_Steps(in, g) || double(g.nx + 1) * (g.ny + 1) > 5e7) {
        Close_Wait_Message();
        return 0;
    }
    const int w = g.nx + 1, count = w * (g.ny + 1);
    auto* nodes =
        static_cast<Grid_Node*>(QRN_Calloc("heat", __LINE__, "nodes", count, sizeof(Grid_Node)));
    if (!nodes) {
        Close_Wait_Message();
        return 0;
    }
    for (int i = 0; i <= g.ny; ++i)
        for (int j = 0; j <= g.nx; ++j) {
            Grid_Node& q = nodes[i * w + j];
            // Nodes are stored row by row from y = 0 upwards and numbered from 1, while the
            // neighbour links are array indices from 0. "Upper" means the row with larger y.
            q.number = i * w + j + 1;
            q.x = j * g.dx;
            q.y = i * g.dy;
            q.temperature = in->initial_temperature;
            q.left = j > 0 ? i * w + j - 1 : -1;
            q.right = j < g.nx ? i * w + j + 1 : -1;
            q.lower = i > 0 ? (i - 1) * w + j : -1;
            q.upper = i < g.ny ? (i + 1) * w + j : -1;
            q.kind = Node_Kind(in, g, q.x, q.y);
        }
    if (in->shape == 1) {
        // Drop the nodes that stick out without support on both sides in one direction.
        std::vector<int> drop;
        for (int i = 0; i < count; ++i) {
            const Grid_Node& q = nodes[i];
            if (!q.kind) continue;
            if ((!Inside(nodes, q.upper) && !Inside(nodes, q.lower)) ||
                (!Inside(nodes, q.left) && !Inside(nodes, q.right)))
                drop.push_back(i);
        }
        for (int i : drop) nodes[i].kind = 0;
    }
    // A ring is fired all round whatever the caller set. This must precede the cells, which read
    // the exposure bits.
    if (in->shape == 1) in->exposed = 15;
    Set_Boundary_Flags(nodes, count);
    Set_Unfired_Faces(in, g, nodes, count);
    const int r = Integrate(in, g, nodes, count);
    if (r != 1) {
        // Until the run succeeds the nodes belong to this function alone, so each failure path
        // after allocation must free them here.
        QRN_Free("heat", __LINE__, "nodes", nodes);
        Close_Wait_Message();
        return r;
    }
    if (g.one_dimensional) Copy_Columns_Up(g, nodes);
    in->grid_version = 3;
    in->node_count = count;
    // Ownership passes to the record; the next run or Reset_Heat_Input frees the array.
    in->nodes = nodes;
    in->grid_step_x = g.dx;
    in->grid_step_y = g.dy;
    Close_Wait_Message();
    return 1;
}

} // extern "C"
