// Outline-model shear and warping solution. All integrals run along the line axes with the
// walls' real thickness (linear along a line) and arcs, with the rule of the line integrals
// (5-point Gauss on up to four sub-intervals); the centroid and second moments of the flows are
// those of the same axis integrals, so that the flows of a unit shear force carry exactly that
// force and close at the last free end.
#include "vemoextr/thinwall/dwqbflow.h"

#include "vemoextr/thinwall/dwqbint.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbsec.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double SAMPLE_S[4] = {-0.6, -0.2, 0.2, 0.6};

struct Ends {
    double v[2][2]; // channel, start / end
};
struct Diffs {
    double v[2][4]; // channel, the four samples
};

struct Section {
    double A;
    double Iy, Iz, Iyz, k; // the parts' second moments about their own centroids, summed and
                           // regularised, and 1 / det
    double yM, zM;         // shear centre
    double Iw, It;
} sec;

// Centroid of the part whose first moments are walked.
struct Centroid {
    double y, z;
} pc;

double thickness(const DWQB_Line* l, double s) {
    return ((1.0 - s) * l->tStart + (1.0 + s) * l->tEnd) / 2.0;
}

int intervals(const DWQB_Line* l) {
    return std::clamp(static_cast<int>(l->geometry.segments), 1, 4);
}

// The integral over the whole line of f(s) t ds, f given at the parameter.
template <class F>
double along(const DWQB_Line* l, F f) {
    struct Call {
        const DWQB_Line* l;
        F* f;
    } c{l, &f};
    auto g = [](double s, void* u) {
        Call* c = static_cast<Call*>(u);
        return (*c->f)(s);
    };
    return l->geometry.length * _Line_Gauss(intervals(l), g, &c);
}

// The same from the start to s.
template <class F>
double along_to(const DWQB_Line* l, double s, F f) {
    const double b = (s + 1.0) / 2.0;
    return b * along(l, [&](double x) { return f(-1.0 + (x + 1.0) * b); });
}

double interpolate(const double ends[2], const double d[4], double s) {
    return Sample_Interpolate(d, ends[0], ends[1], s);
}

// Sectorial coordinate about the shear centre, mean free, at s (after the solution).
double omega_M(const DWQB_Line* l, double s) {
    double y, z;
    _Line_Axis_Point(s, &l->geometry, &y, &z);
    return _Sectorial_Coordinate(l, s) - sec.yM * z + sec.zM * y;
}

// Places one shear entry's integral along the group: full is the integral over the line, at[j]
// the integrals from the start to s = -0.6, -0.2, 0.2, 0.6. The value at the line's start is
// what has arrived at its start node (work value c; 0 where a group cuts a cell open), its end
// value goes on to its far node.
void place_entry(const DWQB_Shear_Entry& e, int c, double full, const double at[4], double ends[2], double diffs[4]) {
    DWQB_Line* l = e.line;
    for (int j = 0; j < 4; ++j) diffs[j] = at[j] - (1.0 + SAMPLE_S[j]) / 2.0 * full;
    const bool cut = e.flags & DWQB_SHEAR_BRANCH;
    if (!(e.flags & DWQB_SHEAR_FROM_END)) {
        const double v = cut ? 0.0 : l->startNode->work[c];
        ends[0] = v;
        ends[1] = v + full;
        l->endNode->work[c] += ends[1];
    } else {
        const double v = cut ? 0.0 : l->endNode->work[c];
        ends[1] = -v;
        ends[0] = -(full + v);
        l->startNode->work[c] += full + v;
    }
}

void clear_node_sums() {
    for (DWQB_Node* n = DWQB_Get_State()->nodeHead; n; n = n->next) n->work[0] = n->work[1] = 0.0;
}

// First moments of the lines walked along the shear groups; partial(l, s, out) gives the two
// channels' integrals from the start to s.
template <class Partial>
void walk_groups(DWQB_Result_Node* part, Partial partial, Ends* ends, Diffs* diffs, const DWQB_Line_Result* base) {
    clear_node_sums();
    for (int i = 0; i < part->shearCount; ++i) {
        const DWQB_Shear_Entry& e = part->entries[i];
        const size_t r = static_cast<size_t>(e.line->result - base);
        double full[2] = {}, at[2][4], x[2];
        partial(e.line, 1.0, full);
        for (int j = 0; j < 4; ++j) {
            partial(e.line, SAMPLE_S[j], x);
            at[0][j] = x[0], at[1][j] = x[1];
        }
        for (int c = 0; c < 2; ++c) place_entry(e, c, full[c], at[c], ends[r].v[c], diffs[r].v[c]);
    }
}

// Cells of the part into the cells buffer, cleared; their count.
int collect_cells(DWQB_Result_Node* part) {
    DWQB_State* st = DWQB_Get_State();
    st->bufferCells = 0;
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Line* l = part->children[i]->line;
        if (l->leftFace == l && (l->leftFlags & DWQB_FACE_CELL) && !REALLOC_DWQB_CELLS_BUFFER(l, l->leftFlags)) return 0;
        if (l->rightFace == l && (l->rightFlags & DWQB_FACE_CELL) && !REALLOC_DWQB_CELLS_BUFFER(l, l->rightFlags))
            return 0;
    }
    for (int i = 0; i < st->bufferValues; ++i) st->cellMatrix[i] = 0.0;
    return st->bufferCells;
}

template <class F>
void each_line(DWQB_Result_Node* part, F f) {
    for (int i = 0; i < part->head.count; ++i) f(part->children[i]->line, reinterpret_cast<DWQB_Line_Result*>(part->children[i]));
}

} // namespace

extern "C" {

// Child callback: the seven sectorial integrals of a line into its result's values.
static int line_sectorial_products(DWQB_Line* l, int32_t kind, void*) {
    if (kind == 3 || !l || !l->result) return 1;
    double* p = l->result->values.sectorial;
    for (int k = 0; k < 7; ++k)
        p[k] = along(l, [&](double s) {
            double y, z;
            _Line_Axis_Point(s, &l->geometry, &y, &z);
            const double w = _Sectorial_Coordinate(l, s), t = thickness(l, s);
            const double f[7] = {w, y * w, z * w, w * w, y * y * w, y * z * w, z * z * w};
            return f[k] * t;
        });
    return 1;
}

double _Sectorial_Moment_Integrand(const DWQB_Line* l, const DWQB_Sectorial_State* st, double s) {
    if (!l || !st) return 0.0;
    const double x = (s + 1.0) * st->b - 1.0;
    double py = st->poleY, pz = st->poleZ;
    if (st->reference == 1) py += pc.y, pz += pc.z;
    if (st->reference == 2) py += sec.yM, pz += sec.zM;
    double y, z;
    _Line_Axis_Point(x, &l->geometry, &y, &z);
    return thickness(l, x) * l->geometry.length * st->b * (_Sectorial_Coordinate(l, x) + y * pz - z * py);
}

int _Integrate_Line_Sectorial(DWQB_Shear_Entry* e, void* user) {
    DWQB_Warping_Walk* W = static_cast<DWQB_Warping_Walk*>(user);
    if (!e || !W || !e->line || !e->line->result) return 1;
    DWQB_Line* l = e->line;
    DWQB_Line_Result* r = l->result;
    struct Call {
        const DWQB_Line* l;
        DWQB_Sectorial_State st;
    } c{l, {2, 1.0, 0.0, 0.0}};
    auto f = [](double s, void* u) {
        const Call* c = static_cast<const Call*>(u);
        return _Sectorial_Moment_Integrand(c->l, &c->st, s);
    };
    const double full = _Line_Gauss(intervals(l), f, &c);
    double at[4];
    for (int j = 0; j < 4; ++j) {
        c.st.b = (1.0 + SAMPLE_S[j]) / 2.0;
        at[j] = _Line_Gauss(intervals(l), f, &c);
    }
    place_entry(*e, 0, full, at, r->flowW, r->sampleW);
    l->startNode->workInt |= 0x1000;
    l->endNode->workInt |= 0x1000;
    // Extremes of the ordinate about the shear centre at s = j / 11, j = -11, -9, ..., 11.
    DWQB_Sampling smp{};
    smp.n = 12;
    smp.first = 1;
    _Sample_Line_Values(l, sec.yM, sec.zM, &smp);
    if (W->first) W->least = smp.least[0], W->largest = smp.largest[0];
    W->least = std::min(W->least, smp.least[0]);
    W->largest = std::max(W->largest, smp.largest[0]);
    W->first = 0;
    return 1;
}

int _Close_Part_Warping(DWQB_Result_Node* part, void* user) {
    DWQB_Warping_Walk* W = static_cast<DWQB_Warping_Walk*>(user);
    if (!part || !W) return 1;
    // The sectorial static moments become the warping flows.
    const double wf = W->section.Iomega != 0.0 ? -1.0 / W->section.Iomega : 1.0;
    each_line(part, [&](DWQB_Line* l, DWQB_Line_Result* r) {
        for (double& q : r->flowW) q *= wf;
        for (double& q : r->sampleW) q *= wf;
        r->open_w = along(l, [&](double s) {
            const double t = thickness(l, s);
            return t > 0.0 ? interpolate(r->flowW, r->sampleW, s) / t : 0.0;
        });
    });
    DWQB_State* st = DWQB_Get_State();
    const int c = collect_cells(part);
    if (c > 0) {
        each_line(part, [](DWQB_Line* l, DWQB_Line_Result*) { Add_Cell_Warping_Terms(l, 1, nullptr); });
        Solve_Cell_Equations(st->cellMatrix, st->cellVectors, nullptr, nullptr, c, 1);
        each_line(part, [](DWQB_Line* l, DWQB_Line_Result*) { Apply_Cell_Warping_Flows(l, 1, nullptr); });
    }
    return 1;
}

// The ordinate about the pole and the warping flow at s.
static void values_at(const DWQB_Line* l, double s, double py, double pz, double* omega, double* flow) {
    double y, z;
    _Line_Axis_Point(s, &l->geometry, &y, &z);
    if (omega) *omega = _Sectorial_Coordinate(l, s) - py * z + pz * y;
    if (flow) *flow = interpolate(l->result->flowW, l->result->sampleW, s);
}

static void keep(DWQB_Sampling* smp, const double* v, int count) {
    for (int c = 0; c < count; ++c) {
        smp->least[c] = smp->first ? v[c] : std::min(smp->least[c], v[c]);
        smp->largest[c] = smp->first ? v[c] : std::max(smp->largest[c], v[c]);
    }
    smp->first = 0;
}

int _Sample_Line_Values(const DWQB_Line* l, double py, double pz, DWQB_Sampling* smp) {
    if (!smp) return 0;
    const int n = smp->n < 2 ? 11 : smp->n;
    for (int k = 1; k <= n; ++k) {
        double v[2] = {};
        if (l && l->result) values_at(l, (2.0 * k - n - 1) / (n - 1), py, pz, &v[0], &v[1]);
        keep(smp, v, 2);
    }
    return 1;
}

int _Sample_Line_Flows(DWQB_Shear_Entry* e, void* user) {
    DWQB_Sampling* smp = static_cast<DWQB_Sampling*>(user);
    if (!smp) return 0;
    const int n = smp->n < 2 ? 11 : smp->n;
    const double* F = smp->forces;
    for (int k = 1; k <= n; ++k) {
        double f[6] = {};
        const double s = (2.0 * k - n - 1) / (n - 1);
        if (e && e->line && _Line_Unit_Shear_Flows(e->line, s, smp->angle, smp->options, f)) {
            // The warping flow of a unit warping torque, as a stress with the other flows.
            double qw = 0.0;
            if (F[3] != 0.0) {
                values_at(e->line, s, sec.yM, sec.zM, nullptr, &qw);
                if (smp->options & DWQB_FLOW_STRESS) qw *= f[3];
            }
            f[5] = F[0] * f[0] + F[1] * f[1] + F[2] * f[2] + F[3] * qw;
        }
        keep(smp, f, 6);
    }
    return 1;
}

int _Shift_Sectorial(DWQB_Result_Item* item, const DWQB_Sectorial_Shift* shift) {
    if (!item || item->kind == 3 || !shift) return 1;
    DWQB_Line_Result* r = reinterpret_cast<DWQB_Line_Result*>(item);
    const double a = shift->a;
    r->omegaStart -= a;
    r->omegaEnd -= a;
    const double* x = r->values.axis; // t, y t, z t, y2 t, z2 t, y z t
    double* p = r->values.sectorial;
    p[3] += a * (a * x[0] - 2.0 * p[0]);
    p[0] -= a * x[0];
    p[1] -= a * x[1];
    p[2] -= a * x[2];
    p[4] -= a * x[3];
    p[5] -= a * x[5];
    p[6] -= a * x[4];
    return 1;
}

// The integrals block of a result node: axis integrals, third-order and sectorial terms.
static void integrals_of(const DWQB_Result_Values& v, DWQB_Integrals* b) {
    std::memset(b, 0, sizeof *b);
    b->A = v.axis[0], b->Sy = v.axis[1], b->Sz = v.axis[2];
    b->Iyy = v.axis[3], b->Izz = v.axis[4], b->Iyz = v.axis[5];
    b->y3 = v.third[0], b->y2z = v.third[1], b->yz2 = v.third[2], b->z3 = v.third[3];
    b->w = v.sectorial[0], b->yw = v.sectorial[1], b->zw = v.sectorial[2], b->ww = v.sectorial[3];
    b->y2w = v.sectorial[4], b->yzw = v.sectorial[5], b->z2w = v.sectorial[6];
}

int _Part_Shear_Centre(DWQB_Result_Node* part, void* user) {
    DWQB_Warping_Walk* W = static_cast<DWQB_Warping_Walk*>(user);
    if (!part || !W) return 0;
    W->least = W->largest = 0.0;
    W->first = 1;
    // Each part warps freely: its sectorial coordinate is made free of mean.
    Sum_Part_Terms(part);
    const double A = part->values.axis[0];
    DWQB_Sectorial_Shift shift{A > 0.0 ? part->values.sectorial[0] / A : 0.0, 0.0, 0.0};
    for (int i = 0; i < part->head.count; ++i) _Shift_Sectorial(part->children[i], &shift);
    Sum_Part_Terms(part);
    integrals_of(part->values, &W->partBlock);
    W->partBlock.torsion[0] = part->values.It;
    _Shear_Centre_Values(&W->partBlock, &W->part);
    // The parts bend together, each about its own centroid: the section's system takes their
    // second moments about their own centroids and their sectorial terms.
    DWQB_Integrals& S = W->sums;
    const DWQB_Integrals& p = W->partBlock;
    if (p.A > 0.0) {
        S.Iyy += p.Iyy - p.Sy * p.Sy / p.A;
        S.Izz += p.Izz - p.Sz * p.Sz / p.A;
        S.Iyz += p.Iyz - p.Sy * p.Sz / p.A;
    }
    S.A += p.A, S.Sy += p.Sy, S.Sz += p.Sz;
    S.y3 += p.y3, S.y2z += p.y2z, S.yz2 += p.yz2, S.z3 += p.z3;
    S.w += p.w, S.yw += p.yw, S.zw += p.zw, S.ww += p.ww;
    S.y2w += p.y2w, S.yzw += p.yzw, S.z2w += p.z2w;
    S.torsion[0] += p.torsion[0], S.torsion[1] += p.torsion[1];
    return 1;
}

int _Section_Shear_Centre(DWQB_Result_Node* section, void* user) {
    DWQB_Warping_Walk* W = static_cast<DWQB_Warping_Walk*>(user);
    if (!section || !W) return 0;
    // The summed second moments move back to the section's centroid for the block.
    DWQB_Integrals b = W->sums;
    if (b.A > 0.0) {
        b.Iyy += b.Sy * b.Sy / b.A;
        b.Izz += b.Sz * b.Sz / b.A;
        b.Iyz += b.Sy * b.Sz / b.A;
    }
    _Shear_Centre_Values(&b, &W->section);
    // Walls all parallel (one principal moment negligible): the shear centre is fixed across
    // the walls only, where the ordinates' square integral about it is least; along them it
    // stays at the centroid.
    const DWQB_Integrals& S = W->sums;
    const double l1 = 0.5 * (S.Izz + S.Iyy) - std::hypot(0.5 * (S.Izz - S.Iyy), S.Iyz);
    const double l2 = 0.5 * (S.Izz + S.Iyy) + std::hypot(0.5 * (S.Izz - S.Iyy), S.Iyz);
    if (S.A > 0.0 && std::fabs(l2) > 0.0 && std::fabs(l1) < std::fabs(l2) * 1e-6) {
        // Iw(p) = ww - 2 py zw + 2 pz yw + py2 Izz - 2 py pz Iyz + pz2 Iyy, least where
        // [[Izz, -Iyz], [-Iyz, Iyy]] p = (zw, -yw); solved in the direction of l2 only.
        const double cy = S.Sy / S.A, cz = S.Sz / S.A;
        const double a = S.Izz - l2, c = -S.Iyz; // (M - l2) u = 0
        double uy = -c, uz = a;
        if (std::hypot(uy, uz) < 1e-12 * std::fabs(l2)) uy = S.Iyy - l2, uz = S.Iyz;
        if (std::hypot(uy, uz) < 1e-12 * std::fabs(l2)) uy = 1.0, uz = 0.0;
        const double n = std::hypot(uy, uz);
        uy /= n, uz /= n;
        const double ry = S.zw - (S.Izz * cy - S.Iyz * cz), rz = -S.yw - (-S.Iyz * cy + S.Iyy * cz);
        const double k = (uy * ry + uz * rz) / l2;
        const double py = cy + k * uy, pz = cz + k * uz;
        double Iw = S.ww - 2.0 * py * S.zw + 2.0 * pz * S.yw + py * py * S.Izz - 2.0 * py * pz * S.Iyz + pz * pz * S.Iyy;
        if (Iw < (S.torsion[0] + S.torsion[1]) * S.A * 1e-6) Iw = 0.0;
        W->section.yM = py;
        W->section.zM = pz;
        W->section.Iomega = Iw;
        W->section.total = Iw;
        W->section.wagner = 0.0;
    }
    if (std::fabs(b.A * b.A * b.A) * 1e-6 > std::fabs(W->section.Iomega)) W->section.Iomega = 0.0;
    return 1;
}

int DWQB_Outline_Flows(DWQB_Shear_Centre* P, DWQB_Root_Values* R) {
    DWQB_Result_Node* head = DWQB_Section_Head();
    if (!head || !P || !R || head->head.count < 1) return 0;
    DWQB_Result_Node* all = DWQB_Line_Results_Head();
    const DWQB_Line_Result* base = reinterpret_cast<DWQB_Line_Result*>(all->children[0]);
    const int n = all->head.count;
    std::memset(&sec, 0, sizeof sec);
    sec.A = head->values.axis[0];
    if (sec.A <= 0.0) return 0;
    std::vector<DWQB_Result_Node*> parts;
    for (int p = 0; p < head->head.count; ++p) {
        DWQB_Result_Item* c = head->children[p];
        if (!c || c->kind != 3) return 0;
        DWQB_Result_Node* part = reinterpret_cast<DWQB_Result_Node*>(c);
        const double* x = part->values.axis;
        if (x[0] <= 0.0) return 0;
        // Every part bends about its own centroid with the curvature of the whole section, so a
        // shear force is shared by the parts' second moments: the flows come from the first
        // moments about each part's centroid and the parts' summed moment matrix.
        sec.Iy += x[4] - x[2] * x[2] / x[0];
        sec.Iz += x[3] - x[1] * x[1] / x[0];
        sec.Iyz += x[5] - x[1] * x[2] / x[0];
        parts.push_back(part);
    }
    Regularise_Moments(&sec.Iy, &sec.Iz, &sec.Iyz, &sec.k);

    // 1. First moments Qy = int (z - zc) t ds and Qz = int (y - yc) t ds along the groups, and the
    //    unit shear flows of forces along z and y.
    std::vector<Ends> ends(static_cast<size_t>(n));
    std::vector<Diffs> diffs(static_cast<size_t>(n));
    auto fz = [](double Qy, double Qz) { return (sec.Iz * Qy - sec.Iyz * Qz) * sec.k; };
    auto fy = [](double Qy, double Qz) { return (sec.Iy * Qz - sec.Iyz * Qy) * sec.k; };
    DWQB_State* st = DWQB_Get_State();
    int cells = 0;
    double T1 = 0.0, T2 = 0.0;
    for (DWQB_Result_Node* part : parts) {
        pc.y = part->values.axis[1] / part->values.axis[0];
        pc.z = part->values.axis[2] / part->values.axis[0];
        walk_groups(part, [](const DWQB_Line* l, double s, double* out) {
            double a, sy, sz;
            Line_Part_Integrals(s, l, &a, &sy, &sz, nullptr, nullptr, nullptr);
            out[0] = sz - pc.z * a;
            out[1] = sy - pc.y * a;
        }, ends.data(), diffs.data(), base);
        each_line(part, [&](DWQB_Line* l, DWQB_Line_Result* r) {
            const size_t i = static_cast<size_t>(r - base);
            for (int e = 0; e < 2; ++e) {
                r->flowZ[e] = fz(ends[i].v[0][e], ends[i].v[1][e]);
                r->flowY[e] = fy(ends[i].v[0][e], ends[i].v[1][e]);
            }
            for (int j = 0; j < 4; ++j) {
                r->sampleZ[j] = fz(diffs[i].v[0][j], diffs[i].v[1][j]);
                r->sampleY[j] = fy(diffs[i].v[0][j], diffs[i].v[1][j]);
            }
            auto over_t = [&](double s) { const double t = thickness(l, s); return t > 0.0 ? 1.0 / t : 0.0; };
            r->flex = along(l, over_t);
            r->open_y = along(l, [&](double s) { return interpolate(r->flowY, r->sampleY, s) * over_t(s); });
            r->open_z = along(l, [&](double s) { return interpolate(r->flowZ, r->sampleZ, s) * over_t(s); });
            r->torsion[0] = r->torsion[1] = 0.0;
            r->cellCorrection = 0.0;
            r->omegaStart = 0.0;
            r->omegaEnd = _Sectorial_Coordinate(l, 1.0);
        });

        // 2. Closed cells: circulating shear flows, and Bredt's flows of a unit twist, which
        //    also correct the sectorial coordinate along the cell walls.
        const int c = collect_cells(part);
        if (c > 0) {
            each_line(part, [](DWQB_Line* l, DWQB_Line_Result*) { Add_Cell_Shear_Terms(l, 1, nullptr); });
            double* b = st->cellVectors;
            Solve_Cell_Equations(st->cellMatrix, b, b + c, b + 2 * c, c, 3);
            each_line(part, [](DWQB_Line* l, DWQB_Line_Result* r) {
                Apply_Cell_Shear_Flows(l, 1, nullptr);
                r->cellCorrection = r->torsion[0];
            });
        }
        cells += c;
        // Torsion constant: the open walls and the cells' circulating flows (their moment about
        // the origin per unit twist); all parts twist alike.
        each_line(part, [&](DWQB_Line* l, DWQB_Line_Result* r) {
            T1 += r->values.It;
            if (r->torsion[0] != 0.0) {
                const double w = _Sectorial_Coordinate(l, 1.0) - r->omegaStart + r->cellCorrection * r->flex;
                T2 += r->torsion[0] * w;
            }
        });
    }
    sec.It = T1 + T2;
    // Flows of a unit torque.
    for (DWQB_Result_Node* part : parts)
        each_line(part, [](DWQB_Line*, DWQB_Line_Result* r) {
            for (double& q : r->torsion) q = sec.It > 0.0 ? q / sec.It : q;
        });

    // 3. Continuous sectorial coordinate of every part, free of mean, its products; the shear
    //    centre of the parts twisting together and the warping constant.
    DWQB_Warping_Walk W{};
    for (DWQB_Result_Node* part : parts) {
        _Calc_Part_Warping(part);
        // The continuity walk marks the entries it has done (0x100000); the entries keep only
        // their group flags.
        for (int i = 0; i < part->shearCount; ++i) part->entries[i].flags &= ~0x100000;
        DWQB_Walk_Hooks h{};
        h.child = line_sectorial_products;
        h.after = _Part_Shear_Centre;
        h.partUser = &W;
        Walk_Part(part, &h);
    }
    W.sums.torsion[0] = T1;
    W.sums.torsion[1] = T2;
    _Section_Shear_Centre(head, &W);
    *P = W.section;
    sec.yM = P->yM;
    sec.zM = P->zM;
    sec.Iw = P->Iomega;
    // The ordinates about the shear centre, free of mean in every part.
    for (DWQB_Result_Node* part : parts) {
        const double A = part->values.axis[0];
        DWQB_Sectorial_Shift shift{(-sec.yM * part->values.axis[2] + sec.zM * part->values.axis[1]) / A, sec.yM,
                                   sec.zM};
        for (int i = 0; i < part->head.count; ++i) _Shift_Sectorial(part->children[i], &shift);
        Sum_Part_Terms(part);
    }

    // 4. Warping flows: the sectorial static moment about the shear centre over -Iw, closed by
    //    the cells.
    for (DWQB_Result_Node* part : parts) {
        DWQB_Walk_Hooks h{};
        h.before = [](DWQB_Result_Node*, void* u) {
            clear_node_sums();
            static_cast<DWQB_Warping_Walk*>(u)->first = 1;
            return 1;
        };
        h.entry = _Integrate_Line_Sectorial;
        h.after = _Close_Part_Warping;
        h.entryUser = h.partUser = &W;
        Walk_Part(part, &h);
    }

    // 5. Shear-deformation coefficients A int q q / t ds of the unit flows.
    double kyy = 0.0, kzz = 0.0, kyz = 0.0;
    for (DWQB_Result_Node* part : parts)
        each_line(part, [&](DWQB_Line* l, DWQB_Line_Result* r) {
            auto q = [&](double s, int c) {
                return c ? interpolate(r->flowZ, r->sampleZ, s) : interpolate(r->flowY, r->sampleY, s);
            };
            auto term = [&](int a, int b) {
                return along(l, [&](double s) {
                    const double t = thickness(l, s);
                    return t > 0.0 ? q(s, a) * q(s, b) / (t * t) : 0.0;
                });
            };
            kyy += term(0, 0);
            kzz += term(1, 1);
            kyz += term(0, 1);
            // Warping ordinates about the shear centre at the ends, for the tables.
            l->values[DWQB_LV_OMEGA_START] = omega_M(l, -1.0);
            l->values[DWQB_LV_OMEGA_END] = omega_M(l, 1.0);
            l->values[DWQB_LV_TORSION_FLOW] = r->torsion[0];
        });
    R->kyy = sec.A * kyy;
    R->kzz = sec.A * kzz;
    R->kyz = sec.A * kyz;
    R->T1 = T1;
    R->T2 = T2;
    R->cells = cells;
    return 1;
}

int _Line_Unit_Shear_Flows(const DWQB_Line* l, double s, double angle, int options, double out[5]) {
    if (!l || !out || !l->result || !DWQB_Get_State()->shearCentre) return 0;
    const DWQB_Line_Result* r = l->result;
    // The stored flows are those of the static moments (the negative of the flows that carry a
    // positive force, as in the line model); handed out are the flows of a unit positive force.
    double qy = -interpolate(r->flowY, r->sampleY, s), qz = -interpolate(r->flowZ, r->sampleZ, s);
    if (options & DWQB_FLOW_PRINCIPAL) {
        const double* G = DWQB_Get_State()->currentValues;
        if (G) angle += G[11];
    }
    if (angle != 0.0) {
        const double c = std::cos(angle), sn = std::sin(angle);
        const double a = c * qy + sn * qz, b = c * qz - sn * qy;
        qy = a;
        qz = b;
    }
    const double t = thickness(l, s), inv = t > 0.0 ? 1.0 / t : 0.0;
    double qt = r->torsion[0];
    const bool stress = options & DWQB_FLOW_STRESS;
    if (stress) qy *= inv, qz *= inv, qt *= inv;
    out[0] = qy;
    out[1] = qz;
    out[2] = qt;
    out[3] = inv;
    out[4] = sec.It > 0.0 ? (stress ? t / sec.It : r->values.It / (sec.It * l->geometry.length)) : 0.0;
    return 1;
}

int _Line_Values_At(const DWQB_Line* l, double s, double* omega, double* flow) {
    if (!l || !l->result || !DWQB_Get_State()->shearCentre) return 0;
    values_at(l, s, sec.yM, sec.zM, omega, flow);
    return 1;
}

// Walks every line of the section with _Sample_Line_Flows.
static int sample_section_flows(double angle, int options, int n, const double* forces, DWQB_Sampling* smp) {
    if (!DWQB_Section_Head() || !DWQB_Get_State()->shearCentre) return 0;
    *smp = DWQB_Sampling{};
    smp->n = n < 2 ? 11 : n;
    smp->angle = angle;
    smp->options = options;
    smp->first = 1;
    if (forces) std::memcpy(smp->forces, forces, sizeof smp->forces);
    DWQB_Walk_Hooks h{};
    h.entry = _Sample_Line_Flows;
    h.entryUser = smp;
    return _Walk_Section(&h);
}

int _Sample_Section_Flows(int options, int n, double least[3], double largest[3]) {
    DWQB_Sampling smp;
    if (!least || !largest || !sample_section_flows(0.0, options, n, nullptr, &smp)) return 0;
    for (int c = 0; c < 3; ++c) least[c] = smp.least[c], largest[c] = smp.largest[c];
    return 1;
}

int Sample_Section_Flows_2(int options, int n, const double forces[4], double least[6], double largest[6]) {
    return Sample_Section_Flows_3(0.0, options, n, forces, least, largest);
}

int Sample_Section_Flows_3(double angle, int options, int n, const double forces[4], double least[6],
                           double largest[6]) {
    DWQB_Sampling smp;
    if (!forces || !least || !largest || !sample_section_flows(angle, options, n, forces, &smp)) return 0;
    for (int c = 0; c < 6; ++c) least[c] = smp.least[c], largest[c] = smp.largest[c];
    return 1;
}

// The line of a number when the outline solution holds flows for it.
static const DWQB_Line* solved_line(int32_t number) {
    if (!DWQB_Get_State()->shearCentre) return nullptr;
    const DWQB_Line* l = DWQB_Get_Line(number);
    return l && l->result ? l : nullptr;
}

int Line_Flow_At(int32_t line, double s, double out[5]) {
    return Line_Flow_At_2(line, s, 0.0, 0, out);
}

int Line_Flow_At_2(int32_t line, double s, double angle, int options, double out[5]) {
    const DWQB_Line* l = solved_line(line);
    double f[5];
    if (!l || !out || !_Line_Unit_Shear_Flows(l, s, angle, options & DWQB_FLOW_PRINCIPAL, f)) return 0;
    const double t = thickness(l, s);
    out[0] = f[0];
    out[1] = f[1];
    out[2] = t;
    out[3] = f[0] * f[3];
    out[4] = f[1] * f[3];
    return 1;
}

int Line_Sectorial_At(int32_t line, double s, double out[5]) {
    return Line_Sectorial_At_2(line, s, sec.yM, sec.zM, 0, out);
}

int Line_Sectorial_At_2(int32_t line, double s, double poleY, double poleZ, int flag, double out[5]) {
    const DWQB_Line* l = solved_line(line);
    if (!l || !out) return 0;
    const double t = thickness(l, s), inv = t > 0.0 ? 1.0 / t : 0.0;
    // The stress form counts about the shear centre and per unit bimoment and warping torque.
    const bool stress = flag == 1 && sec.Iw > 0.0;
    if (stress) poleY = sec.yM, poleZ = sec.zM;
    double w, q;
    values_at(l, s, poleY, poleZ, &w, &q);
    out[0] = stress ? w / sec.Iw : w;
    out[1] = poleY;
    out[2] = poleZ;
    out[3] = stress ? q * inv : q;
    out[4] = inv;
    return 1;
}

static int sample_line_values(DWQB_Shear_Entry* e, void* user) {
    return _Sample_Line_Values(e ? e->line : nullptr, sec.yM, sec.zM, static_cast<DWQB_Sampling*>(user));
}

int Sample_Section_Values(int n, double least[2], double largest[2]) {
    if (!least || !largest || !DWQB_Section_Head() || !DWQB_Get_State()->shearCentre) return 0;
    DWQB_Sampling smp{};
    smp.n = n;
    smp.first = 1;
    DWQB_Walk_Hooks h{};
    h.entry = sample_line_values;
    h.entryUser = &smp;
    if (!_Walk_Section(&h)) return 0;
    for (int c = 0; c < 2; ++c) least[c] = smp.least[c], largest[c] = smp.largest[c];
    return 1;
}

// Line-item callback of the seven-value sampler (the pole in the sampling's forces).
static int sample_line_values_2(DWQB_Shear_Entry* e, void* user) {
    DWQB_Sampling* smp = static_cast<DWQB_Sampling*>(user);
    const DWQB_Line* l = e ? e->line : nullptr;
    for (int k = 1; k <= smp->n; ++k) {
        const double s = (2.0 * k - smp->n - 1) / (smp->n - 1);
        double v[7] = {};
        if (l && l->result) {
            const double t = thickness(l, s), inv = t > 0.0 ? 1.0 / t : 0.0;
            double wM;
            values_at(l, s, smp->forces[0], smp->forces[1], &v[0], &v[1]);
            values_at(l, s, sec.yM, sec.zM, &wM, nullptr);
            v[2] = inv;
            v[3] = v[1] * inv;
            v[4] = sec.Iw > 0.0 ? wM / sec.Iw : 0.0;
            _Line_Axis_Point(s, &l->geometry, &v[5], &v[6]);
        }
        keep(smp, v, 7);
    }
    return 1;
}

int Sample_Section_Values_2(int n, double poleY, double poleZ, double least[7], double largest[7]) {
    if (!least || !largest || !DWQB_Section_Head() || !DWQB_Get_State()->shearCentre) return 0;
    DWQB_Sampling smp{};
    smp.n = n < 2 ? 11 : n;
    smp.first = 1;
    smp.forces[0] = poleY;
    smp.forces[1] = poleZ;
    DWQB_Walk_Hooks h{};
    h.entry = sample_line_values_2;
    h.entryUser = &smp;
    if (!_Walk_Section(&h) || smp.first) return 0;
    for (int c = 0; c < 7; ++c) least[c] = smp.least[c], largest[c] = smp.largest[c];
    return 1;
}

double DWQB_Flow_Iomega(void) {
    return sec.Iw;
}

double DWQB_Flow_It(void) {
    return sec.It;
}

} // extern "C"
