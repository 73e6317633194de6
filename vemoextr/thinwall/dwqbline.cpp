// Line-model analysis: the static moments are found by walking the open branches from their
// free ends; closed cells are cut open one line each and closed again by their circulating
// flows.
#include "vemoextr/thinwall/dwqbline.h"

#include "vemoextr/thinwall/dwqbcell.h"
#include "vemoextr/thinwall/dwqbsec.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int POINTS = 11;

// Simpson's rule over the eleven samples, without the factor L/30.
double simpson(const double* f) {
    double s = f[0] + f[10];
    for (int k = 1; k < 10; ++k) s += (k % 2 ? 4.0 : 2.0) * f[k];
    return s;
}

bool usable(const DWQB_Line* l) {
    return l->startNode && l->endNode;
}

// The cells through a line, each with +1 when the cell runs from the line's start to its end.
using Cells_Of = std::unordered_map<const DWQB_Line*, std::vector<std::pair<int, double>>>;

Cells_Of cells_of_lines(const DWQB_State* st) {
    Cells_Of cells;
    for (int i = 0; i <= st->lastCell; ++i) {
        Set_Cell_Lines(i, -1);
        int o;
        while (DWQB_Line* l = Next_Cell_Line(&o)) cells[l].push_back({i, static_cast<double>(o)});
    }
    return cells;
}

// The open-branch walk. Every node keeps its count of unwalked lines and accumulators of the
// walked values arriving at it; a line is walked from a node with one unwalked line left,
// taking the node's accumulators as its start values. When only closed circuits are left, a
// line of a cell is cut open: walked from its start node with start values 0.
// integrate(line, from, to, start[], out[][11]) fills the values along the walk direction for
// the given number of channels.
template <class Integrate>
void walk_lines(DWQB_State* st, const Cells_Of& cells_of, int channels, int first, Integrate integrate) {
    std::unordered_map<const DWQB_Node*, int> remaining;
    std::unordered_map<const DWQB_Node*, std::array<double, 2>> acc;
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        remaining[n] = 0;
        acc[n] = {0.0, 0.0};
    }
    int lines = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        l->walkMark = 0;
        if (!usable(l)) continue;
        ++remaining[l->startNode];
        ++remaining[l->endNode];
        ++lines;
    }
    const DWQB_Node_Lines at = DWQB_Lines_At_Nodes();
    // Walked lines of every cell: a cell with none walked is a circuit that can be cut.
    const int cells = st->lastCell + 1;
    std::vector<int> walked(cells, 0);
    std::vector<DWQB_Node*> ready; // nodes whose count fell to 1, in the order they did
    for (DWQB_Node* n = st->nodeHead; n; n = n->next)
        if (remaining[n] == 1) ready.push_back(n);

    auto walk = [&](DWQB_Node* N, DWQB_Line* l) {
        const bool fromStart = l->startNode == N && l->endNode != N;
        DWQB_Node* far = fromStart ? l->endNode : l->startNode;
        l->walkMark = fromStart ? 1 : -1;
        double start[2] = {0.0, 0.0};
        if (remaining[N] == 1) start[0] = acc[N][0], start[1] = acc[N][1];
        double out[2][POINTS];
        integrate(l, N, far, start, out);
        for (int c = 0; c < channels; ++c) {
            double* dst = l->model[first + c];
            for (int k = 0; k < POINTS; ++k) {
                if (fromStart) dst[k] = out[c][k];
                else dst[POINTS - 1 - k] = -out[c][k];
            }
            acc[far][c] += out[c][POINTS - 1];
        }
        for (DWQB_Node* n : {N, far})
            if (--remaining[n] == 1) ready.push_back(n);
        if (auto c = cells_of.find(l); c != cells_of.end())
            for (const auto& cell : c->second) ++walked[cell.first];
        --lines;
    };
    auto unwalked_at = [&](DWQB_Node* N) -> DWQB_Line* {
        for (DWQB_Line* l : at.of(N))
            if (!l->walkMark && usable(l)) return l;
        return nullptr;
    };

    size_t next = 0;
    int cutCell = 0;
    while (lines > 0) {
        // A free end first.
        DWQB_Node* N = nullptr;
        while (next < ready.size() && !N) {
            DWQB_Node* n = ready[next++];
            if (remaining[n] == 1) N = n;
        }
        if (N) {
            if (DWQB_Line* l = unwalked_at(N)) walk(N, l);
            continue;
        }
        // Only closed circuits left: cut the first line of the first untouched cell.
        DWQB_Line* cut = nullptr;
        for (; cutCell < cells && !cut; ++cutCell)
            if (!walked[cutCell])
                for (DWQB_Cell_Edge* e = st->cellHeads[cutCell]; e && !cut; e = e->next)
                    if (e->line && !e->line->walkMark) cut = e->line;
        if (!cut) // no cell list: the first unwalked line
            for (DWQB_Line* l = st->lineHead; l && !cut; l = l->next)
                if (!l->walkMark && usable(l)) cut = l;
        if (!cut) break;
        walk(cut->startNode, cut);
    }
}

// Cell matrix of the line model, grown when a larger one is needed.
std::vector<double> cell_matrix;

// Assembles the cell equations from the lines' circuits (coefficients L/t) and the right-hand
// sides rhs(line, sigma, r) for `columns` columns; the matrix comes first, n x n.
template <class Rhs>
bool assemble(const DWQB_State* st, const Cells_Of& cells_of, int n, int columns, Rhs rhs) {
    const size_t need = static_cast<size_t>(n + columns) * n;
    try {
        if (cell_matrix.size() < need) cell_matrix.resize(need);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::fill(cell_matrix.begin(), cell_matrix.begin() + need, 0.0);
    double* M = cell_matrix.data();
    double* r = M + static_cast<size_t>(n) * n;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        auto c = cells_of.find(l);
        if (c == cells_of.end() || l->tMean <= 0.0) continue;
        const double f = l->values[DWQB_LV_LENGTH] / l->tMean;
        for (const auto& [i, si] : c->second) {
            for (const auto& [j, sj] : c->second) M[i * n + j] += si * sj * f;
            rhs(l, si, r + i, n);
        }
    }
    return true;
}

} // namespace

extern "C" {

int DWQB_Line_Model_Analysis(void) {
    DWQB_State* st = DWQB_Get_State();
    double* val = DWQB_Get_Profile_Record()->values;
    if (!st->lineHead) return 0;

    // 1. Area, centroid, extents, largest thickness.
    double A = 0.0, Ay = 0.0, Az = 0.0, tmax = 0.0;
    bool first = true;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!usable(l)) continue;
        const DWQB_Node *a = l->startNode, *b = l->endNode;
        const double L = std::hypot(b->y - a->y, b->z - a->z);
        l->values[DWQB_LV_LENGTH] = L;
        l->values[DWQB_LV_AREA] = l->tMean * L;
        A += l->values[DWQB_LV_AREA];
        Ay += l->values[DWQB_LV_AREA] * (a->y + b->y) / 2.0;
        Az += l->values[DWQB_LV_AREA] * (a->z + b->z) / 2.0;
        tmax = std::max(tmax, l->tMean);
        if (first) {
            ymin = ymax = a->y;
            zmin = zmax = a->z;
            first = false;
        }
        // Half the thickness across the chord at both ends.
        const double ny = L > 0.0 ? -(b->z - a->z) / L : 0.0, nz = L > 0.0 ? (b->y - a->y) / L : 0.0;
        const double h = l->tMean / 2.0;
        for (const DWQB_Node* p : {a, b})
            for (double o : {-h, h}) {
                ymin = std::min(ymin, p->y + o * ny);
                ymax = std::max(ymax, p->y + o * ny);
                zmin = std::min(zmin, p->z + o * nz);
                zmax = std::max(zmax, p->z + o * nz);
            }
    }
    const double yc = A != 0.0 ? Ay / A : 0.0, zc = A != 0.0 ? Az / A : 0.0;

    // 2. Working values; section values unless given.
    st->A = A;
    st->ys = yc;
    st->zs = zc;
    if (!(st->calcFlags & DWQB_OPT_GIVEN_VALUES)) {
        val[DWQB_A] = A;
        val[DWQB_YS] = std::fabs(yc) < 1e-10 ? 0.0 : yc;
        val[DWQB_SZ] = std::fabs(yc) < 1e-10 ? 0.0 : Ay;
        val[DWQB_ZS] = std::fabs(zc) < 1e-10 ? 0.0 : zc;
        val[DWQB_SY] = std::fabs(zc) < 1e-10 ? 0.0 : Az;
    } else {
        val[DWQB_SZ] = val[DWQB_YS] * val[DWQB_A];
        val[DWQB_SY] = val[DWQB_ZS] * val[DWQB_A];
    }
    val[DWQB_YMIN] = ymin;
    val[DWQB_YMAX] = ymax;
    val[DWQB_ZMIN] = zmin;
    val[DWQB_ZMAX] = zmax;
    val[DWQB_T_MAX] = tmax;

    // 3. Second moments and principal values.
    DWQB_Calc_Moments();

    // 4, 5. Static moments Q_y = int t (z - zc) ds, Q_z = int t (y - yc) ds along the walks.
    _Find_Cells();
    if (st->cellStatus < 0) DWQB_Release_Cells();
    const Cells_Of cells_of = cells_of_lines(st);
    const int n = st->lastCell + 1;
    walk_lines(st, cells_of, 2, DWQB_LM_QY, [&](DWQB_Line* l, DWQB_Node* a, DWQB_Node* b, const double* s0, double (*out)[POINTS]) {
        const double Ai = l->values[DWQB_LV_AREA];
        const double ya = a->y - yc, za = a->z - zc, yb = b->y - yc, zb = b->z - zc;
        for (int k = 0; k < POINTS; ++k) {
            const double x = k / 10.0;
            out[0][k] = s0[0] + Ai * x * (za + x * (zb - za) / 2.0);
            out[1][k] = s0[1] + Ai * x * (ya + x * (yb - ya) / 2.0);
        }
    });

    // 6. Unit shear flows.
    double Iy = st->Iy, Iz = st->Iz, Iyz = st->Iyz, k = 0.0;
    Regularise_Moments(&Iy, &Iz, &Iyz, &k);
    for (DWQB_Line* l = st->lineHead; l; l = l->next)
        for (int p = 0; p < POINTS; ++p) {
            const double Qy = l->model[DWQB_LM_QY][p], Qz = l->model[DWQB_LM_QZ][p];
            l->model[DWQB_LM_FZ][p] = usable(l) ? (Iz * Qy - Iyz * Qz) * k : 0.0;
            l->model[DWQB_LM_FY][p] = usable(l) ? (Iy * Qz - Iyz * Qy) * k : 0.0;
        }

    // 7. Open torsion constant.
    double It = 0.0;
    for (const DWQB_Line* l = st->lineHead; l; l = l->next)
        if (usable(l)) It += l->tMean * l->tMean * l->tMean * l->values[DWQB_LV_LENGTH] / 3.0;

    // 8. Closed cells: shear flows along z and y, and the unit-twist flows.
    if (n > 0) {
        std::vector<double> twice_area;
        const bool ok = assemble(st, cells_of, n, 4, [](const DWQB_Line* l, double s, double* r, int m) {
            const double f = s * l->values[DWQB_LV_LENGTH] / (30.0 * l->tMean);
            r[0] += f * simpson(l->model[DWQB_LM_FZ]);
            r[m] += f * simpson(l->model[DWQB_LM_FY]);
            r[2 * m] += s * (l->startNode->y * l->endNode->z - l->endNode->y * l->startNode->z);
        });
        if (ok) {
            double* M = cell_matrix.data();
            double* r = M + static_cast<size_t>(n) * n;
            twice_area.assign(r + 2 * n, r + 3 * n);
            Solve_Cell_Equations(M, r, r + n, r + 2 * n, n, 3);
            for (DWQB_Line* l = st->lineHead; l; l = l->next) {
                auto c = cells_of.find(l);
                if (c == cells_of.end()) continue;
                for (const auto& [i, s] : c->second)
                    for (int p = 0; p < POINTS; ++p) {
                        l->model[DWQB_LM_FZ][p] -= s * r[i];
                        l->model[DWQB_LM_FY][p] -= s * r[n + i];
                    }
            }
            for (int i = 0; i < n; ++i) {
                st->cellFlow[i] = r[2 * n + i];
                It += twice_area[i] * r[2 * n + i];
            }
        }
    }
    if (!((st->calcFlags & DWQB_OPT_GIVEN_IT) && val[DWQB_IT] > 0.0)) val[DWQB_IT] = It;

    // 9. Shear-deformation coefficients, 10. shear centre, 11. extremes.
    double ky = 0.0, kz = 0.0, Mz = 0.0, My = 0.0;
    double ext[4] = {0.0, 0.0, 0.0, 0.0};
    for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!usable(l)) continue;
        const double L = l->values[DWQB_LV_LENGTH];
        const double t = l->tMean > 0.0 ? l->tMean : 1.0;
        double fz2[POINTS], fy2[POINTS];
        for (int p = 0; p < POINTS; ++p) {
            fz2[p] = l->model[DWQB_LM_FZ][p] * l->model[DWQB_LM_FZ][p];
            fy2[p] = l->model[DWQB_LM_FY][p] * l->model[DWQB_LM_FY][p];
            for (double F : {l->model[DWQB_LM_FZ][p], l->model[DWQB_LM_FY][p]}) {
                ext[0] = std::min(ext[0], F);
                ext[1] = std::max(ext[1], F);
                ext[2] = std::min(ext[2], F / t);
                ext[3] = std::max(ext[3], F / t);
            }
        }
        if (l->tMean > 0.0) {
            ky += L / (30.0 * l->tMean) * simpson(fy2);
            kz += L / (30.0 * l->tMean) * simpson(fz2);
        }
        if (L > 0.0) {
            const DWQB_Node *a = l->startNode, *b = l->endNode;
            const double r = ((zc - a->z) * (b->y - a->y) - (yc - a->y) * (b->z - a->z)) / L;
            Mz += r * L / 30.0 * simpson(l->model[DWQB_LM_FZ]);
            My += r * L / 30.0 * simpson(l->model[DWQB_LM_FY]);
        }
    }
    if (A != 0.0) {
        val[DWQB_SHEAR_KYY] = A * ky;
        val[DWQB_SHEAR_KZZ] = A * kz;
    }
    const double yM = yc - Mz, zM = zc + My;
    val[DWQB_YM] = std::fabs(yM) < 1e-10 ? 0.0 : yM;
    val[DWQB_ZM] = std::fabs(zM) < 1e-10 ? 0.0 : zM;
    for (int i = 0; i < 4; ++i) val[DWQB_FLOW_EXT_1 + i] = ext[i];

    // 12. Warping ordinates and constant; 13. sectorial static moments along the walks.
    DWQB_Calc_Warping();
    walk_lines(st, cells_of, 1, DWQB_LM_SW, [&](DWQB_Line* l, DWQB_Node* a, DWQB_Node*, const double* s0, double (*out)[POINTS]) {
        const double Ai = l->values[DWQB_LV_AREA];
        const bool fromStart = l->startNode == a;
        const double wa = l->values[fromStart ? DWQB_LV_OMEGA_START : DWQB_LV_OMEGA_END];
        const double wb = l->values[fromStart ? DWQB_LV_OMEGA_END : DWQB_LV_OMEGA_START];
        for (int p = 0; p < POINTS; ++p) {
            const double x = p / 10.0;
            out[0][p] = s0[0] + Ai * x * (wa + x * (wb - wa) / 2.0);
        }
    });

    // 14. Warping flows; 15. their cell corrections.
    const double Iw = val[DWQB_IOMEGA];
    const double f = Iw != 0.0 ? 1.0 / Iw : 0.0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next)
        for (int p = 0; p < POINTS; ++p) l->model[DWQB_LM_FW][p] = l->model[DWQB_LM_SW][p] * f;
    if (n > 0 && assemble(st, cells_of, n, 1, [](const DWQB_Line* l, double s, double* r, int) {
            r[0] += s * l->values[DWQB_LV_LENGTH] / (30.0 * l->tMean) * simpson(l->model[DWQB_LM_FW]);
        })) {
        double* M = cell_matrix.data();
        double* r = M + static_cast<size_t>(n) * n;
        _Solve_Cell_Equations(M, r, n);
        for (DWQB_Line* l = st->lineHead; l; l = l->next) {
            auto c = cells_of.find(l);
            if (c == cells_of.end()) continue;
            for (const auto& [i, s] : c->second)
                for (int p = 0; p < POINTS; ++p) l->model[DWQB_LM_FW][p] -= s * r[i];
        }
    }

    // 16. The cells' chains go back to their free list; 17. plastic values.
    DWQB_Release_Cells();
    if (!((st->calcFlags & DWQB_OPT_GIVEN_PLASTIC) && val[DWQB_WPL_Y] != 0.0 && val[DWQB_WPL_Z] != 0.0))
        DWQB_Calc_Plastic(A, yc, zc);
    return 1;
}

} // extern "C"
