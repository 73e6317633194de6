// Loads, solution, reactions and node results of the load cases of the linear calculation.
#include "feload.h"

#include "calcdisp.h"
#include "equil.h"
#include "feasm.h"
#include "feba05.h"
#include "febahp.h"
#include "fedth.h"
#include "feerg.h"
#include "ferea.h"
#include "feretx.h"
#include "fevor.h"
#include "hinges.h"
#include "hio.h"
#include "eltypes.h"
#include "sm4m.h"
#include "lasrw.h"
#include "nodetrans.h"
#include "plate.h"
#include "dbphase.h"
#include "xtapes.h"
#include "duvidev/blksolve.h"

#include <vemolib.h>
#include <xgraf.h>

#include <units/units.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

Fe_Loads FE_LOADS;

namespace {

constexpr int kIn = 5;
constexpr int32_t kMaxFreedoms = 128;

void phase(int32_t code) {
    CALC_PHASE_DISPLAY(&code);
}

// A load record that the calculation cannot apply ends the run: leaving it out would give a
// result for another load than the one the engineer put in.
[[noreturn]] void unusable_load(int32_t no, const char* why, int32_t kind, int32_t int1,
                                int32_t int2, int32_t lc) {
    units::Write(90, "('#TX',/,a)", {units::val(std::string_view(why))});
    units::Write(
        90, "('#NO',i5,4i10)",
        {units::val(no), units::val(kind), units::val(int1), units::val(int2), units::val(lc)});
    FEHLE1(&no);
    std::abort(); // FEHLE1 ends the run
}

// The node tables of the data-base file: internal numbers (in coordinate order) and the node
// list; the work-array areas that held them are reused after the data-base phase.
std::vector<int32_t> g_konn, g_knot;

void read_node_tables() {
    const Fe_General& g = FE_GEN;
    int32_t unit = 10, zero = 0, tag = 0;
    g_konn.assign(static_cast<size_t>(std::max(1, g.nkoor)), -1);
    g_knot.assign(static_cast<size_t>(std::max(1, g.nknot)), 0);
    int32_t rec = FE_DBREC.konn, n = g.nkoor;
    HIO_SEEK(&unit, &rec);
    HIO_READ_INTS(&unit, &rec, &zero, g_konn.data(), &n, &tag);
    rec = FE_DBREC.knot, n = g.nknot;
    HIO_SEEK(&unit, &rec);
    HIO_READ_INTS(&unit, &rec, &zero, g_knot.data(), &n, &tag);
}

// Internal node number of an external one, -1 when the system has no such node.
int32_t internal_node(int32_t ext) {
    auto it = FE_DB.iexk_index.find(ext < 0 ? -ext : ext);
    if (it == FE_DB.iexk_index.end() || it->second < 0 ||
        static_cast<size_t>(it->second) >= g_konn.size())
        return -1;
    return g_konn[it->second];
}

// v (dim values) of node ext from its node system into global axes: out = M^T v.
void node_to_global(int32_t ext, int32_t dim, double* v) {
    auto it = FE_DB.efg_index.find(ext < 0 ? -ext : ext);
    if (it == FE_DB.efg_index.end()) return;
    const double* M = &FE_R[FE_GEN.iefg + it->second * FE_GEN.nefg + 1];
    double out[3] = {};
    for (int32_t i = 0; i < dim; ++i)
        for (int32_t j = 0; j < dim; ++j)
            out[i] += M[i * dim + j] * v[j];
    for (int32_t i = 0; i < dim; ++i)
        v[i] = out[i];
}

// Packed symmetric product y += K x over n freedoms (upper triangle by columns).
void packed_times(const double* K, int32_t n, const double* x, double* y) {
    for (int32_t j = 0; j < n; ++j) {
        const double* col = K + static_cast<size_t>(j) * (j + 1) / 2;
        for (int32_t i = 0; i < j; ++i) {
            y[i] += col[i] * x[j];
            y[j] += col[i] * x[i];
        }
        y[j] += col[j] * x[j];
    }
}

// The local node systems of the current element: true when one of its nodes has one.
bool element_local_systems(int32_t nkn) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t per = FE_GEN.ndof >= 4 ? 2 : 1;
    for (int32_t j = 0; j < nkn * per; ++j)
        if (FE_I[p.kefg + j] > 0) return true;
    return false;
}

// Adds the element vector f of the current element into F at its equations, through the node
// systems (m freedoms per block, n blocks).
void add_element_vector(double* f, int32_t nkn, int m, int n, std::vector<double>& F) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    if (element_local_systems(nkn)) {
        int flag = 0;
        NODE_VECTOR_TRANSFORM(f, &m, &n, &FE_R[1], &FE_I[p.kefg], &flag);
    }
    const int32_t* lm = &FE_I[p.lm];
    const int32_t nf = FE_I[p.ind0 + 3];
    for (int32_t i = 0; i < nf; ++i)
        if (lm[i] >= 1 && lm[i] <= FE_GEN.neq) F[lm[i] - 1] += f[i];
}

// Distributed normal load on the current plate element: r(3k) at node k.
void plate_area_load(const double* r, int32_t nkn, std::vector<double>& F) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t ndim = FE_GEN.ndim;
    double X[8], loads[12] = {}, f[12] = {};
    for (int32_t j = 0; j < nkn; ++j) {
        X[2 * j] = FE_R[p.koor + ndim * j];
        X[2 * j + 1] = FE_R[p.koor + ndim * j + 1];
        loads[3 * j] = r[3 * (j + 1)]; // no distributed moments
    }
    int type = FE_I[p.ind0 + 2], stride = 3, mode = 2, st = 0;
    PLATE_LOAD_VECTOR(&type, X, loads, &stride, &mode, &st, f);
    if (st != 0) return; // a degenerate element takes no load (reported by the assembly)
    add_element_vector(f, nkn, FE_GEN.ndof, nkn, F);
}

// Distributed load (px, py, pz) per node in element axes on the current shell element:
// membrane part (u, v, theta_n) and plate part (w, theta_x, theta_y) into the six global
// freedoms of each node. False for an element with hinge freedoms.
bool shell_area_load(const double* r, int32_t nkn, std::vector<double>& F) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t ndof = FE_GEN.ndof;
    {
        int32_t info[4] = {4, nkn, ndof, 0};
        std::vector<int32_t> eqs(kMaxFreedoms);
        Gelenk_Einbau_Add_Dofs(info, &FE_I[p.inda + 2 * nkn], &FE_I[p.lm], eqs.data());
        if (info[3] > FE_I[p.ind0 + 3]) return false;
    }
    double X[8];
    if (FE_GEN.ndim == 3) {
        for (int32_t j = 0; j < 2 * nkn; ++j)
            X[j] = FE_R[p.ind2 + j];
    } else {
        for (int32_t j = 0; j < nkn; ++j) {
            X[2 * j] = FE_R[p.koor + FE_GEN.ndim * j];
            X[2 * j + 1] = FE_R[p.koor + FE_GEN.ndim * j + 1];
        }
    }
    const double* E = &FE_R[p.axes]; // e1, e2, n by columns
    const int kind = FE_I[p.ind0 + 2];
    if (kind < 1 || kind > 5) return true;
    double vals[20] = {}, w[12] = {}, f[24] = {};
    bool membrane = false;
    for (int32_t j = 0; j < nkn; ++j) {
        vals[5 * j] = r[3 * j + 1];
        vals[5 * j + 1] = r[3 * j + 2];
        vals[5 * j + 2] = r[3 * j + 3];
        membrane = membrane || vals[5 * j] != 0 || vals[5 * j + 1] != 0;
    }
    int stride = 5, mode = 2, st = 0;
    if (membrane) {
        int shape = SHELL_KINDS[kind - 1][0];
        MEMBRANE_EDGE_LOAD(&shape, X, vals, &stride, &mode, &st, w);
        if (st != 0) return true;
        for (int32_t j = 0; j < nkn; ++j)
            for (int c = 0; c < 3; ++c) {
                f[6 * j + c] += E[c] * w[3 * j] + E[3 + c] * w[3 * j + 1];
                f[6 * j + 3 + c] += E[6 + c] * w[3 * j + 2];
            }
    }
    int type = SHELL_KINDS[kind - 1][1];
    std::fill(std::begin(w), std::end(w), 0.0);
    PLATE_LOAD_VECTOR(&type, X, vals + 2, &stride, &mode, &st, w);
    if (st != 0) return true;
    for (int32_t j = 0; j < nkn; ++j)
        for (int c = 0; c < 3; ++c) {
            f[6 * j + c] += E[6 + c] * w[3 * j];
            f[6 * j + 3 + c] += E[c] * w[3 * j + 2] - E[3 + c] * w[3 * j + 1];
        }
    // Eccentric connection: the moments of each node receive F x d.
    if (FE_EXZA.area != 0) {
        const int32_t* nodes = &FE_I[p.inda + 2 * nkn];
        if (EXZA_NODE_OFFSETS(nodes, &nkn))
            for (int32_t j = 0; j < nkn; ++j) {
                const double* d = &FE_EXZA.buffer[3 * j];
                double* t = &f[6 * j];
                t[3] += t[1] * d[2] - t[2] * d[1];
                t[4] += t[2] * d[0] - t[0] * d[2];
                t[5] += t[0] * d[1] - t[1] * d[0];
            }
    }
    add_element_vector(f, nkn, 3, 2 * nkn, F);
    return true;
}

void read_load_sums() {
    const Fe_General& g = FE_GEN;
    std::vector<float>& s = FE_LOADS.sums;
    // The whole area is cleared, however many load cases there are.
    s.assign(static_cast<size_t>(3) * std::max(1, FE_LOADS.lcmax), 0.0f);
    if (g.dynamics != 0 || !Fe_Find_Block(g.kw_sumv, 0)) return;
    for (;;) {
        int32_t p = 0;
        float v[3] = {};
        if (units::Read(kIn, "*", {units::ref(p), units::ref(v, 3)}) != units::Ok || p < 1) break;
        if (static_cast<size_t>(3 * p) > s.size()) s.resize(static_cast<size_t>(3) * p, 0.0f);
        for (int k = 0; k < 3; ++k)
            s[3 * (p - 1) + k] = v[k];
    }
}

} // namespace

extern "C" void FEBEL(const int32_t* file, int32_t* lcmin, int32_t* lcmax, const int32_t* first) {
    (void)file;
    const Fe_General& g = FE_GEN;
    Fe_Loads& L = FE_LOADS;
    L.lcmin = g.dynamics != 0 ? 1 : 1000;
    L.lcmax = g.dynamics != 0 ? 1 : 0;
    L.first = *first;
    L.records = L.element_records = L.node_records = L.imposed_records = 0;
    if (Fe_Find_Block(g.kw_last, g.dynamics == 0 ? 1 : 0)) {
        for (int32_t k = 0;; ++k) {
            int32_t i1 = 0, i2 = 0, lc = 0, kind = 0;
            double r[20] = {};
            if (units::Read(kIn, "(4I6,20F10.0)",
                            {units::ref(i1), units::ref(i2), units::ref(lc), units::ref(kind),
                             units::ref(r, 20)}) != units::Ok)
                Fe_Broken_Block(g.kw_last, "Lastsatz nicht lesbar oder Block nicht mit -1 beendet");
            if (i1 < 0) break;
            if (lc == 0) lc = 1;
            L.lcmax = std::max(L.lcmax, lc);
            L.lcmin = std::min(L.lcmin, lc);
            if (kind >= 0 && kind <= 9) {
                ++L.element_records;
            } else if (kind == 10 || kind == 20) {
                ++(kind == 10 ? L.node_records : L.imposed_records);
                i1 = internal_node(i2);
                if (i1 < 0)
                    unusable_load(2122, "Knotenlast auf einem Knoten, den das System nicht hat",
                                  kind, i1, i2, lc);
            } else {
                int32_t no = 2121;
                units::Write(90, "('#NO',i5,4i10)",
                             {units::val(no), units::val(kind), units::val(i1), units::val(i2),
                              units::val(lc)});
                FEHLE1(&no);
                std::abort();
            }
            for (int j = 0; j < 18; ++j)
                FE_LOADBUF.r[j + 1] = r[j];
            int32_t n = L.first + k, out = -1;
            LASRW(&n, &i1, &i2, &lc, &kind, &out);
            ++L.records;
            if (L.records % 10 == 0) Step_Busy_Button();
        }
    }
    *lcmin = L.lcmin;
    *lcmax = L.lcmax;
}

void Fe_Load_Vector(int32_t lc, std::vector<double>& F) {
    const Fe_General& g = FE_GEN;
    const Fe_Loads& L = FE_LOADS;
    const int32_t ndof = g.ndof;
    F.assign(static_cast<size_t>(g.neq), 0.0);
    const int32_t in = 1;
    for (int32_t k = 0; k < L.records; ++k) {
        int32_t n = L.first + k, i1 = 0, i2 = 0, rlc = 0, kind = 0;
        LASRW(&n, &i1, &i2, &rlc, &kind, &in);
        if (rlc != lc) continue;
        const double* r = FE_LOADBUF.r; // 1-based
        if (kind == 20)
            unusable_load(2124,
                          "Eingepr\x84gte Verschiebungen sind in dieser Berechnung nicht "
                          "verf\x81gbar", // Eingeprägte ... verfügbar
                          kind, i1, i2, lc);
        if (kind == 10) {
            const int32_t base = i1 * ndof;
            if (i1 < 0 || base + ndof > g.neq)
                unusable_load(2122, "Knotenlast auf einem Knoten, den das System nicht hat", kind,
                              i1, i2, lc);
            if (ndof == 3) {
                F[base] += r[3];
                F[base + 1] += r[5];
                F[base + 2] -= r[4];
            } else {
                for (int32_t j = 0; j < ndof && j < 6; ++j)
                    F[base + j] += r[j + 1];
            }
            continue;
        }
        // Element loads: one element or every element of a group.
        int32_t e1 = i2, e2 = i2;
        if (i2 < 0) {
            if (i1 < 1 || i1 > FE_DB.npos)
                unusable_load(2124, "Elementlast auf einer Gruppe, die das System nicht hat", kind,
                              i1, i2, lc);
            e1 = Fe_Position_Word(i1, 1);
            e2 = Fe_Position_Word(i1, 2);
        }
        if (e1 < 1 || e2 > FE_DB.nelem || e1 > e2)
            unusable_load(2124, "Elementlast auf einem Element, das das System nicht hat", kind, i1,
                          i2, lc);
        for (int32_t e = e1; e <= e2; ++e) {
            Step_Busy_Button();
            int32_t m1 = -1;
            FEREA(&m1, &m1, &e);
            const Fe_Record_Pointers& p = FE_RECPTR;
            const int32_t cls = FE_I[p.ind0], nkn = FE_I[p.ind0 + 1], nf = FE_I[p.ind0 + 3];
            const bool distributed = kind == 0 || kind == 1 || (kind >= 7 && kind <= 9);
            if (distributed && cls == 2 && nkn >= 3 && nkn <= 4 && nf == 3 * nkn) {
                plate_area_load(r, nkn, F);
            } else if (distributed && cls == 4 && nkn >= 3 && nkn <= 4 && nf == 6 * nkn) {
                if (!shell_area_load(r, nkn, F))
                    unusable_load(2124,
                                  "Elementlast auf einem Schalenelement mit Gelenken ist in "
                                  "dieser Berechnung nicht verf\x81gbar", // verfügbar
                                  kind, i1, e, lc);
            } else {
                unusable_load(2124, "Diese Elementlast ist in dieser Berechnung nicht verf\x81gbar",
                              kind, i1, e, lc); // verfügbar
            }
        }
    }
}

void Fe_Solve(std::vector<double>& F) {
    const Fe_General& g = FE_GEN;
    const Fe_Band_Layout& band = FE_BAND;
    int32_t unit = 10, neq = g.neq, nb = band.system_blocks;
    const int32_t nreals = static_cast<int32_t>(band.system_block_length), nints = neq;
    std::vector<double> A(std::max(nreals, nints) + 1), B(std::max(nreals, nints) + 1),
        D(std::max(1, neq));
    std::vector<int32_t> IA(std::max(1, nints)), IB(std::max(1, nints));
    {
        int32_t rec = FE_FACTOR.diagonal, zero = 0, tag = 0;
        HIO_SEEK(&unit, &rec);
        HIO_READ_REALS(&unit, &rec, &zero, D.data(), &neq, &tag);
    }
    // One right-hand-side block, rewritten by every load case.
    static int32_t rhs_base = 0;
    if (rhs_base == 0 || rhs_base <= FE_FACTOR.diagonal) rhs_base = HIO_RECORD_COUNT(&unit);
    int32_t V = rhs_base, S = FE_FACTOR.base, one = 1, wr = 2, rd = 1, ignored = 0, m4 = 4, m5 = 5;
    std::vector<double> v(F);
    v.resize(static_cast<size_t>(nints), 0.0);
    std::vector<int32_t> t(std::max(1, nints), 0);
    int32_t d[4] = {1, 1, 1, 1};
    TAPE_BLOCK_IO(&unit, &V, &one, v.data(), &ignored, t.data(), &nints, d, &wr, &nints);
    BLOCK_SKYLINE_SOLVE(A.data(), B.data(), D.data(), IA.data(), IB.data(), &unit, &V, &S, &neq,
                        &neq, &nb, &one, &nreals, &nints, &m4);
    BLOCK_SKYLINE_SOLVE(A.data(), B.data(), D.data(), IA.data(), IB.data(), &unit, &V, &S, &neq,
                        &neq, &nb, &one, &nreals, &nints, &m5);
    TAPE_BLOCK_IO(&unit, &V, &one, v.data(), &ignored, t.data(), &nints, d, &rd, &nints);
    std::copy(v.begin(), v.begin() + neq, F.begin());
}

void Fe_Residual(const std::vector<double>& u, const std::vector<double>& F, std::vector<double>& r,
                 std::vector<double>* supports) {
    const Fe_General& g = FE_GEN;
    r = F;
    if (supports) supports->assign(F.size(), 0.0);
    std::vector<double> Kp(kMaxFreedoms * (kMaxFreedoms + 1) / 2),
        Kh(kMaxFreedoms * (kMaxFreedoms + 1) / 2), ue(kMaxFreedoms), fe(kMaxFreedoms);
    std::vector<int32_t> hinge_eqs(kMaxFreedoms);
    ELEMENT_COUNTERS_RESET();
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        ELEMENT_COUNTERS_ADD();
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nf = FE_I[p.ind0 + 3];
        if (nf < 1 || nf > kMaxFreedoms) continue;
        int32_t status = 0;
        ELEMENT_MATRIX_DRIVER(&e, Kp.data(), &status);
        if (status != 0) continue; // not assembled either
        const Fe_System_Matrix sm =
            Fe_Element_System_Matrix(Kp.data(), Kh.data(), hinge_eqs.data());
        const int32_t* eqs = sm.eqs;
        const double* Ke = sm.K;
        const int32_t n = sm.n;
        for (int32_t i = 0; i < n; ++i) {
            ue[i] = eqs[i] >= 1 && eqs[i] <= g.neq ? u[eqs[i] - 1] : 0.0;
            fe[i] = 0.0;
        }
        packed_times(Ke, n, ue.data(), fe.data());
        for (int32_t i = 0; i < n; ++i)
            if (eqs[i] >= 1 && eqs[i] <= g.neq) r[eqs[i] - 1] -= fe[i];
        // Support and coupling line elements (classification below 0) carry support forces.
        if (supports && kind == 1 && FE_R[p.mpar + 1] < 0)
            for (int32_t i = 0; i < n; ++i)
                if (eqs[i] >= 1 && eqs[i] <= g.neq) (*supports)[eqs[i] - 1] += fe[i];
    }
}

void Fe_Load_Phase() {
    phase(7);
    read_node_tables();
    int32_t file = 10, first = 1;
    FEBEL(&file, &FE_LOADS.lcmin, &FE_LOADS.lcmax, &first);
    read_load_sums();
    phase(-7);
}

namespace {

// Displacements and reactions of every node into the result file, the reaction sums, and the
// equilibrium table of load case lc.
void node_results(int32_t lc, const std::vector<double>& u, const std::vector<double>& res,
                  const std::vector<double>& line_supports) {
    const Fe_General& g = FE_GEN;
    const int32_t ndof = g.ndof, cm = ndof == 2 ? 3 : (ndof == 3 ? 6 : 9);
    const double s = 1000.0f;
    double sums[9] = {};
    // FEERS reads its values from the work array: a borrowed area at its top, restored after.
    const int32_t need = 2 * ndof + cm, at = FE_MEM.last - need + 1;
    std::vector<double> saved(FE_R + at, FE_R + at + need);
    const int32_t fr = at, fu = at + ndof, fm = at + 2 * ndof;
    int32_t A = FE_ERG.A;
    for (int32_t e = g.nknot; e >= 1; --e) {
        const int32_t ext = g_knot[e - 1], k = internal_node(ext);
        double U[6] = {}, R[6] = {};
        if (k >= 0 && (k + 1) * ndof <= g.neq)
            for (int32_t j = 0; j < ndof && j < 6; ++j) {
                U[j] = u[k * ndof + j];
                R[j] = res[k * ndof + j];
            }
        // Output units and signs.
        if (ndof == 3) {
            const double w = U[0], tx = U[1], ty = U[2];
            U[0] = s * w, U[1] = -s * ty, U[2] = s * tx;
            const double b = R[1];
            R[1] = R[2], R[2] = -b;
        } else if (ndof == 2 || ndof == 6) {
            for (int32_t j = 0; j < ndof; ++j)
                U[j] *= s, R[j] = -R[j];
        }
        if (ndof == 2) {
            node_to_global(ext, 2, R);
            node_to_global(ext, 2, U);
        } else if (ndof >= 5) {
            node_to_global(ext, 3, R);
            node_to_global(ext, 3, U);
            if (ndof > 5) node_to_global(ext, 3, U + 3);
        }
        for (int32_t j = 0; j < ndof; ++j) {
            FE_R[fr + j] = R[j];
            FE_R[fu + j] = U[j];
        }
        for (int32_t j = 0; j < cm; ++j)
            FE_R[fm + j] = 0.0; // nodal mean forces: not computed in this calculation yet
        int32_t first1 = fr, first2 = fu, first3 = fm, count = ndof, mode = cm;
        FEERS(&e, &A, &lc, &first1, &count, &first2, &count, &first3, &mode);
    }
    {
        int32_t one = 1, mode = 98, zero = 0;
        FEERS(&one, &A, &lc, &zero, &zero, &zero, &zero, &zero, &mode);
    }
    std::copy(saved.begin(), saved.end(), FE_R + at);
    XFLUSH();
    // Reaction sums: every node of the system once, the reactions of the nodes and the forces of
    // the support line elements, with the output signs and in global axes.
    std::vector<int32_t> ext_of(static_cast<size_t>(g.neq / std::max(1, ndof)), 0);
    for (const auto& [ext, pos] : FE_DB.iexk_index) {
        const int32_t k = pos >= 0 && static_cast<size_t>(pos) < g_konn.size() ? g_konn[pos] : -1;
        if (k >= 0 && static_cast<size_t>(k) < ext_of.size()) ext_of[k] = ext;
    }
    for (int32_t k = 0; k < static_cast<int32_t>(ext_of.size()); ++k) {
        const int32_t ext = ext_of[k];
        if (ext == 0) continue;
        for (const std::vector<double>* v : {&res, &line_supports}) {
            double R[6] = {};
            for (int32_t j = 0; j < ndof && j < 6; ++j)
                R[j] = (*v)[k * ndof + j];
            if (ndof == 3) {
                const double b = R[1];
                R[1] = R[2], R[2] = -b;
            } else if (ndof == 2 || ndof == 6) {
                for (int32_t j = 0; j < ndof; ++j)
                    R[j] = -R[j];
            }
            if (ndof == 2) node_to_global(ext, 2, R);
            if (ndof >= 5) node_to_global(ext, 3, R);
            const int32_t one = 1;
            REACTION_SUMS(&ndof, &one, R, sums);
        }
    }
    float loads[3] = {};
    if (static_cast<size_t>(3 * lc) <= FE_LOADS.sums.size())
        for (int k = 0; k < 3; ++k)
            loads[k] = FE_LOADS.sums[3 * (lc - 1) + k];
    int32_t LK = lc, NW = 0, checkset = 0, eigen = 0;
    EQUILIBRIUM_TABLE(&ndof, sums, loads, &LK, &NW, &checkset, &eigen);
    std::copy(sums, sums + 9, EQUILIBRIUM_SUMS);
}

} // namespace

void Fe_Load_Case_Loop() {
    if (FE_LOADS.lcmax < FE_LOADS.lcmin || !FE_FACTOR.done) return;
    phase(18);
    std::vector<double> F, u, r, line_supports;
    for (int32_t lc = FE_LOADS.lcmin; lc <= FE_LOADS.lcmax; ++lc) {
        phase(8);
        Fe_Load_Vector(lc, F);
        u = F;
        Fe_Solve(u);
        Fe_Residual(u, F, r, &line_supports);
        node_results(lc, u, r, line_supports);
        Fe_Write_Load_Case_Layers(lc, lc == FE_LOADS.lcmin);
        FE_LOADS.u = u;
        FE_LOADS.reactions = r;
        phase(-8);
    }
    phase(-18);
}
