// Node means of the element results: the node-level averaging matrix on the tapes, its factor,
// the means of every result component, the shear forces from the mean moments, and the result
// pass of a load case.
#include "feforce.h"

#include "dbphase.h"
#include "feasm.h"
#include "feinf.h"
#include "feba05.h"
#include "feload.h"
#include "febahp.h"
#include "feop.h"
#include "ferea.h"
#include "feretx.h"
#include "fevor.h"
#include "h6304a.h"
#include "hinges.h"
#include "hio.h"
#include "isomemb.h"
#include "nodeavg.h"
#include "skyasm.h"
#include "xtapes.h"
#include "duvidev/blksolve.h"

#include <clcfile.h>
#include <xgraf.h>

#include <algorithm>
#include <vector>

namespace {

// Result components per node of the element kinds: 3 walls, 5 plates, 8 shells.
int32_t element_components(int32_t ndof) {
    return ndof == 2 ? 3 : ndof == 3 ? 5 : 8;
}

// The node list (external numbers; -g joins a node to the group of node g), from the data-base
// file: the work-array area that held it is reused after the data-base phase.
std::vector<int32_t> node_list() {
    const Fe_General& g = FE_GEN;
    std::vector<int32_t> knot(static_cast<size_t>(std::max(1, g.nknot)), 0);
    int32_t unit = 10, rec = FE_DBREC.knot, zero = 0, tag = 0, n = g.nknot;
    HIO_SEEK(&unit, &rec);
    HIO_READ_INTS(&unit, &rec, &zero, knot.data(), &n, &tag);
    return knot;
}

// In-plane corner coordinates of the current area element.
void corners(int32_t kind, int32_t nkn, double* X) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t ndim = FE_GEN.ndim;
    for (int32_t j = 0; j < nkn; ++j) {
        if (kind == 4 && ndim == 3) {
            X[2 * j] = FE_R[p.ind2 + 2 * j];
            X[2 * j + 1] = FE_R[p.ind2 + 2 * j + 1];
        } else {
            X[2 * j] = FE_R[p.koor + ndim * j];
            X[2 * j + 1] = FE_R[p.koor + ndim * j + 1];
        }
    }
}

// The averaging sub-array of the current area element: 1.0 per node, or with the node-level
// switch the packed area integral of N N^T. A degenerate element is reported and takes the
// unit matrix, so that its nodes still get a mean.
void averaging_matrix(int32_t element) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1];
    double* M = &FE_R[p.indm];
    if (FE_GEN.node_level == 0) {
        std::fill(M, M + nkn, 1.0);
        return;
    }
    double X[16];
    corners(kind, nkn, X);
    int code = FE_I[p.ind0 + 2], shape = FE_I[p.ind0 + 5], st = 0;
    if (kind == 2)
        TYPE_AREA_INTEGRAL(&code, X, &st, M);
    else if (kind == 3)
        SHAPE_AREA_INTEGRAL(&shape, X, &st, M);
    else
        SHELL_AREA_INTEGRAL(&code, X, &st, M);
    if (st != 0) {
        std::fill(M, M + nkn * (nkn + 1) / 2, 0.0);
        for (int32_t j = 1; j <= nkn; ++j)
            M[j * (j + 1) / 2 - 1] = 1.0;
        int32_t code20 = st, n = nkn;
        FEBA20(&code20, &element, "20", &FE_I[p.inda], &n, 2);
    }
}

// Corner flags of the current area element (ordinal among the area elements): 0 keeps the
// element's own moments for the shear forces. Without an item every flag is 1.
void corner_flags(int32_t ordinal, int32_t nkn, int32_t* flags) {
    std::fill(flags, flags + nkn, 1);
    if (!Clc_Is_Open()) return;
    const ClcGroupEntry* g = Clc_Find_Group(1);
    if (!g || ordinal < 1 || ordinal > g->count || g->fixed_len < 12) return;
    Clc_Get_Item_Values(&ordinal, flags, &nkn);
}

struct Node_Solver {
    int32_t unit = 10, n = 0, nb = 0, nreals = 0, nints = 0;
    std::vector<double> A, B;
    std::vector<int32_t> IA, IB;
    Node_Solver() {
        const Fe_Band_Layout& band = FE_BAND;
        n = FE_GEN.nknot;
        nb = band.node_blocks;
        nreals = static_cast<int32_t>(band.node_block_length);
        nints = n;
        const size_t len = static_cast<size_t>(std::max(nreals, nints)) + 1;
        A.assign(len, 0.0);
        B.assign(len, 0.0);
        IA.assign(static_cast<size_t>(std::max(1, nints)), 0);
        IB.assign(static_cast<size_t>(std::max(1, nints)), 0);
    }
};

// Factorises the averaging matrix once.
void factorise(Node_Solver& s) {
    Fe_Forces& f = FE_FORCES;
    f.factor = HIO_RECORD_COUNT(&s.unit);
    f.pivots.assign(static_cast<size_t>(std::max(1, s.n)), 0.0);
    int32_t R = FE_BAND.node_base, S = f.factor, m = 1, mode3 = 3;
    BLOCK_SKYLINE_SOLVE(s.A.data(), s.B.data(), f.pivots.data(), s.IA.data(), s.IB.data(), &s.unit,
                        &R, &S, &s.n, &s.n, &s.nb, &m, &s.nreals, &s.nints, &mode3);
    f.rhs = HIO_RECORD_COUNT(&s.unit);
}

// Solves the averaging system for the k right-hand sides side by side in v (NKNOT values each)
// in place, in one pass over the factor blocks each way for all of them (each gets the
// operations it gets alone); the right-hand-side record is then left as the substitution of
// the last one alone leaves it.
void solve(Node_Solver& s, double* v, int32_t k) {
    if (k < 1 || s.n < 1) return;
    Fe_Forces& f = FE_FORCES;
    const size_t n = static_cast<size_t>(s.n);
    const std::vector<double> last(v + (k - 1) * n, v + k * n);
    const Block_Io io = Block_Rhs_In_Place(Block_Tape_Io(s.unit, s.nreals, s.nints), k);
    for (const int32_t mode : {4, 5})
        Block_Skyline_Solve(io, v, s.B.data(), f.pivots.data(), s.IA.data(), s.IB.data(), f.rhs,
                            f.factor, s.n, s.n, s.nb, 1, s.nreals, s.nints, mode);
    Fe_Rhs_Round_Trip(s.unit, f.rhs, last.data(), s.n, v + (k - 1) * n, s.n, s.nints);
}

// Whether the current element takes its shear forces from the mean moments: a plate or shell
// whose records hold all result components.
bool takes_shear(int32_t cn) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t kind = FE_I[p.ind0];
    return (kind == 2 || kind == 4) && FE_I[p.ind0 + 4] == cn;
}

// The current element's corner results become the node means (a corner of flag 0 keeps its own
// moments for the shear), and its shear forces follow from those moments; answers the status
// of the derivatives.
int shear_from_means(int32_t cn, const int32_t* flags) {
    const Fe_Forces& f = FE_FORCES;
    const int32_t nknot = FE_GEN.nknot;
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1];
    double* Z = &FE_R[p.indz];
    const int32_t m0 = kind == 2 ? 0 : 3, q0 = kind == 2 ? 3 : 6;
    double M[12] = {}, X[16] = {};
    const int32_t* nodes = &FE_I[p.inda + 2 * nkn];
    for (int32_t i = 0; i < nkn && i < 4; ++i) {
        double* row = Z + static_cast<size_t>(i) * cn;
        if (flags[i] == 0)
            for (int k = 0; k < 3; ++k)
                M[3 * i + k] = row[m0 + k];
        const int32_t node = nodes[i];
        if (node >= 0 && node < nknot)
            for (int32_t c = 0; c < cn; ++c)
                row[c] = f.means[static_cast<size_t>(c) * nknot + node];
        if (flags[i] != 0)
            for (int k = 0; k < 3; ++k)
                M[3 * i + k] = row[m0 + k];
    }
    corners(kind, nkn, X);
    int code = FE_I[p.ind0 + 2], sm = 3, sq = cn, st = 0;
    const int part = FE_GEN.eltype;
    if (kind == 2)
        ELEMENT_POINT_DERIVATIVES(&code, X, M, &sm, &sq, &st, Z + q0);
    else
        SHELL_SHEAR_FROM_MOMENTS(&code, X, M, &sm, &sq, &st, Z + q0, &part);
    return st;
}

} // namespace

extern "C" {

void RESULTS_PREPARE(const int32_t* unit, int32_t* state, const int32_t*, const int32_t*,
                     const int32_t*) {
    if (FE_INP.einf != 0 || *state > 0) return;
    const Fe_General& g = FE_GEN;
    const Fe_Band_Layout& band = FE_BAND;
    const int32_t nb = band.node_blocks, nknot = g.nknot;
    if (nknot < 1 || nb < 1) return;
    *state = 1;
    const int32_t nreals = static_cast<int32_t>(band.node_block_length), nints = nknot;
    std::vector<double> values(static_cast<size_t>(std::max(1, nreals)));
    std::vector<int32_t> table(static_cast<size_t>(std::max(1, nints)));
    int32_t desc[4] = {0, 0, 0, 0}, no_kinds = 0, flags[1] = {1};
    // The averaging sub-arrays of all area elements first, each computed and reported once.
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        Step_Busy_Button();
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        const int32_t kind = FE_I[FE_RECPTR.ind0];
        if (kind == 1 || FE_I[FE_RECPTR.ind0 + 1] < 1) continue;
        averaging_matrix(e);
        FEWRI(&m1, &m1, &e);
    }
    for (int32_t b = 1; b <= nb; ++b) {
        const int32_t rd = 1, wr = 2, ignored = 0;
        TAPE_BLOCK_IO(unit, &band.node_base, &b, values.data(), &ignored, table.data(), &nints,
                      desc, &rd, &nreals);
        for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
            Step_Busy_Button();
            int32_t m1 = -1;
            FEREA(&m1, &m1, &e);
            const Fe_Record_Pointers& p = FE_RECPTR;
            const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], nf = FE_I[p.ind0 + 3];
            if (kind == 1 || nkn < 1) continue;
            const int32_t* list = &FE_I[p.lm + nf];
            if (nb >= 2 && !BLOCK_TOUCHES(band.node_ends.data(), list, &nkn, &nb, &b)) continue;
            int32_t c = g.node_level != 0 ? nkn : -nkn, cur = b;
            ADD_ELEMENT_TO_BLOCKS(values.data(), table.data(), band.node_ends.data(), &FE_R[p.indm],
                                  list, &c, unit, &band.node_base, &nreals, &nints, &nb, &cur, desc,
                                  &no_kinds, flags);
        }
        // A node without area elements (a node of line elements only) gets a unit diagonal:
        // its mean is 0 instead of a singular system.
        for (int32_t col = desc[2]; col <= desc[3]; ++col) {
            double& d = values[static_cast<size_t>(table[col - desc[2]] - 1)];
            if (d == 0) d = 1.0;
        }
        TAPE_BLOCK_IO(unit, &band.node_base, &b, values.data(), &ignored, table.data(), &nints,
                      desc, &wr, &nreals);
    }
    *state = -*state;
}

void FEBA42(const int32_t* unit, int32_t* state) {
    (void)unit;
    if (FE_INP.einf != 0) return;
    const Fe_General& g = FE_GEN;
    const int32_t nknot = g.nknot, ndof = g.ndof;
    if (nknot < 1 || FE_BAND.node_blocks < 1) return;
    Fe_Forces& f = FE_FORCES;
    Node_Solver s;
    if (*state <= 0) {
        *state = 1;
        factorise(s);
    }
    const int32_t ce = element_components(ndof);
    const int32_t cm = ndof == 2 ? ce : ce + 1; // plates and shells: the bedding pressure
    f.components = cm;
    f.means.assign(static_cast<size_t>(cm) * nknot, 0.0);
    std::vector<double> work;
    const int32_t lift = NIT_ITERATES();
    ELEMENT_COUNTERS_RESET();
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        ELEMENT_COUNTERS_ADD();
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], nf = FE_I[p.ind0 + 3];
        const int32_t vpp = FE_I[p.ind0 + 4];
        if (kind == 1 || nkn < 1) continue;
        const int32_t* list = &FE_I[p.lm + nf];
        const double* Z = &FE_R[p.indz];
        const double* M = &FE_R[p.indm];
        // Corner values of component c: the element results, and behind them the bedding
        // pressure k_z w from the element's displacements (w normal to the element).
        const int32_t vstep = nkn > 0 ? nf / nkn : 0, wat = ndof > 3 ? 2 : 0;
        const double kz = FE_R[p.mpar + 4];
        const int32_t cond = kind == 4 ? Hinge_Element_Code(1, Fe_Counter_Of(4, 0), 3, lift) : lift;
        auto corner = [&](int32_t i, int32_t c) {
            if (c < ce) return Z[i * vpp + c];
            double q = vstep > wat ? kz * FE_R[p.indv + i * vstep + wat] : 0.0;
            if (cond == 1) q = std::max(q, 0.0);
            if (cond == 2) q = std::min(q, 0.0);
            return q;
        };
        for (int32_t c = 0; c < cm; ++c) {
            if (c < ce && c >= vpp) continue;
            if (c >= ce && kz == 0) continue;
            double* v = f.means.data() + static_cast<size_t>(c) * nknot;
            if (g.node_level == 0) {
                for (int32_t j = 0; j < nkn; ++j)
                    if (list[j] >= 1 && list[j] <= nknot) v[list[j] - 1] += corner(j, c);
                continue;
            }
            // Consistent right-hand side: (integral of N N^T) times the corner values.
            for (int32_t j = 0; j < nkn; ++j) {
                double y = 0;
                for (int32_t i = 0; i < nkn; ++i) {
                    const int32_t a = std::min(i, j), b = std::max(i, j);
                    y += M[b * (b + 1) / 2 + a] * corner(i, c);
                }
                if (list[j] >= 1 && list[j] <= nknot) v[list[j] - 1] += y;
            }
        }
    }
    solve(s, f.means.data(), cm);
    // Coupled nodes share their mean.
    const int32_t groups = ndof <= 3 ? 3 : (FE_INP.two_d != 0 ? 6 : 0);
    if (groups > 0) {
        const std::vector<int32_t> knot = node_list();
        work.assign(2 * static_cast<size_t>(nknot), 0.0);
        int32_t n = nknot, ignored = 0;
        for (int32_t c = 0; c < std::min(groups, cm); ++c)
            NODE_GROUP_AVERAGE(knot.data(), f.means.data() + static_cast<size_t>(c) * nknot,
                               work.data(), &ignored, &n);
    }
}

void SHEAR_FROM_MEAN_MOMENTS_ALL(const int32_t* unit) {
    (void)unit;
    const Fe_General& g = FE_GEN;
    const Fe_Forces& f = FE_FORCES;
    const int32_t ndof = g.ndof, nknot = g.nknot, cn = element_components(ndof);
    if (ndof == 2 || f.components < cn || f.means.size() < static_cast<size_t>(cn) * nknot) return;
    // The plates and shells of a stretch are formed ahead on the worker threads (each writes its
    // own record), their corner flags read beforehand in the walk's order; the walk reports in
    // its order.
    const int32_t threads = Block_Solver_Thread_Count();
    Fe_Ahead_Records ahead;
    std::vector<int32_t> ahead_flags;
    std::vector<int> ahead_status;
    int32_t ahead_end = 0;
    ELEMENT_COUNTERS_RESET();
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        Step_Busy_Button();
        if (threads > 1 && e > ahead_end) {
            ahead_end = Fe_Ahead_Stretch_End(e, threads);
            // The test answers the element's corners plus one.
            Fe_Collect_Ahead(e, ahead_end, [cn](int32_t) {
                return takes_shear(cn) ? FE_I[FE_RECPTR.ind0 + 1] + 1 : 0;
            }, ahead);
            const size_t m = ahead.element.size();
            ahead_flags.assign(4 * m, 1);
            for (size_t i = 0; i < m; ++i)
                corner_flags(ahead.counts[i].area, std::min<int32_t>(ahead.tag[i] - 1, 4),
                             &ahead_flags[4 * i]);
            ahead_status.assign(m, 0);
            Fe_Run_Ahead(ahead, [&](size_t i) {
                ahead_status[i] = shear_from_means(cn, &ahead_flags[4 * i]);
            });
        }
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        ELEMENT_COUNTERS_ADD();
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1];
        if (kind == 1) continue;
        int st = 0;
        if (size_t slot = 0; ahead.Take(e, slot)) {
            st = ahead_status[slot];
        } else if (takes_shear(cn)) {
            int32_t flags[4] = {1, 1, 1, 1};
            corner_flags(FE_DB.set1.area, std::min<int32_t>(nkn, 4), flags);
            st = shear_from_means(cn, flags);
        }
        if (st != 0) {
            int32_t n = nkn;
            FEBA20(&st, &e, "43", &FE_I[p.inda], &n, 2);
        }
        FEWRI(&m1, &m1, &e);
    }
}

} // extern "C"

void Fe_Element_Results(int32_t lc, const std::vector<double>& u) {
    // Influence surfaces give volumes, no internal forces.
    if (FE_INP.einf != 0) {
        Fe_Influence_Volumes(lc, u);
        return;
    }
    // The averaging matrix of an earlier run in the same process belongs to other records.
    if (lc == FE_LOADS.lcmin) FE_FORCES = Fe_Forces{};
    Fe_Internal_Forces(u.data(), false);
    int32_t unit = 10, zero = 0;
    RESULTS_PREPARE(&unit, &FE_FORCES.state, &zero, &zero, &zero);
    FEBA42(&unit, &FE_FORCES.state);
    SHEAR_FROM_MEAN_MOMENTS_ALL(&unit);
    FEBA42(&unit, &FE_FORCES.state);
    Fe_Line_Element_Results(lc);
}

double Fe_Node_Mean(int32_t c, int32_t e) {
    const Fe_Forces& f = FE_FORCES;
    const int32_t nknot = FE_GEN.nknot;
    if (c < 0 || c >= f.components || e < 1 || e > nknot ||
        f.means.size() < static_cast<size_t>(f.components) * nknot)
        return 0.0;
    return f.means[static_cast<size_t>(c) * nknot + (e - 1)];
}
