// Post-processing of an area point's result rows.
#include "stbuvlpost.h"

#include "vemowin/core.h"
#include "stbuvl.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/vemoextr.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTol = 0.001;
constexpr int32_t kBendShear = ROW_BENDING | ROW_SHEAR;

int32_t Done_Flag(int kind) {
    switch (kind) {
    case 1: return ROW_BENDING;
    case 2: return ROW_CRACK;
    case 3: return ROW_FATIGUE;
    case 4: return ROW_STRESS;
    case 5: return ROW_WATERTIGHT;
    default: return 0;
    }
}

int32_t Kind_Error_Mark(int kind) {
    switch (kind) {
    case 2: return 0x1C000080;
    case 3: return 0x1A000080;
    case 4: return 0x1E000080;
    case 5: return 0x19000080;
    default: return 0;
    }
}

void Mark_Ratio(Design_Row& row, int kind) {
    int32_t& s = row.status[1];
    if (kind == 1) {
        s |= (s & ROW_BENDING) ? ROW_MARK_MAX_RATIO : 0x18000080;
    } else {
        s |= 0x18000080;
        if (s & Done_Flag(kind)) s |= Kind_Error_Mark(kind);
    }
}

bool Both(const Design_Row& r) {
    return r.status && r.status[0] && r.result && (r.status[1] & kBendShear) == kBendShear;
}

// The shear values of a row copied from another: a_sq, its angle, v_Ed, v_Rdct, v_Rdmax, AB and
// the strut angle; a_sq of the two directions only from a row designed in two directions.
void Copy_Shear(const Design_Row& from, Design_Row& to) {
    if (&from == &to) return;
    for (int c : {AR_ASQ, AR_SHEAR_ANGLE, AR_VED, AR_VRDCT, AR_VRDMAX, AR_AB, AR_STRUT})
        to.result[c] = from.result[c];
    const bool two = (from.status[1] & ROW_SHEAR_TWO_WAY) != 0;
    to.result[AR_ASQ1] = two ? from.result[AR_ASQ1] : 0.0;
    to.result[AR_ASQ2] = two ? from.result[AR_ASQ2] : 0.0;
}

bool Same_Asq(double a, double b) { return std::fabs(a - b) <= kTol; }

// Rows of the list that carry both flags, grouped by their collective (groups in the order of
// their first row, rows in list order).
std::vector<std::vector<int>> Shear_Groups(const Design_Row_List* rows) {
    std::vector<std::vector<int>> groups;
    std::vector<std::pair<const void*, int>> seen; // group pointer -> index into groups
    for (int i = 0; i < rows->count; ++i) {
        const Design_Row& r = rows->rows[i];
        if (!Both(r)) continue;
        int g = -1;
        for (auto& s : seen)
            if (s.first == r.group) g = s.second;
        if (g < 0) {
            g = int(groups.size());
            seen.emplace_back(r.group, g);
            groups.emplace_back();
        }
        groups[size_t(g)].push_back(i);
    }
    return groups;
}

} // namespace

double Round_To_Step(double v) { return Round_Design_Value(v, 0.002); }

double Area_Max_Ratio(const float* reals, const int32_t* words, int newer) {
    if (reals && reals[55] > 0.1f) return reals[55];
    if (newer) return 8.0;
    return words && words[13] == 0 ? 5.0 : 9.0;
}

int Row_Applies_To_Kind(const Design_Row* row, int kind) {
    if (!row || !row->status || !row->status[0]) return 0;
    const int e = row->kind;
    if (kind >= 2 && kind <= 5) return e == -1 || (e >= 6 && e <= 11);
    if (e == -1 || (e >= 6 && e <= 13)) return 1;
    return kind == 1 && e == 15 && row->max_flag > 0;
}

void Check_Group_Ratios(Design_Row_List* rows, int kind, double h, double max_ratio) {
    const int32_t done = Done_Flag(kind);
    if (!rows || !done || h < kTol) return;
    double running[4] = {0, 0, 0, 0};
    const void* current = nullptr;
    int first = -1, last = -1;
    auto finish = [&]() {
        if (first < 0) return;
        const bool determined = running[0] >= 0 && running[1] >= 0 && running[2] >= 0 && running[3] >= 0;
        const double sum = running[0] + running[1] + running[2] + running[3];
        if (determined && sum / h > max_ratio - kTol) {
            for (int i = first; i <= last; ++i) {
                Design_Row& r = rows->rows[i];
                if (r.group == current && Row_Applies_To_Kind(&r, kind)) Mark_Ratio(r, kind);
            }
        }
        for (double& x : running) x = 0;
        first = last = -1;
    };
    for (int i = 0; i < rows->count; ++i) {
        Design_Row& r = rows->rows[i];
        if (!Row_Applies_To_Kind(&r, kind) || !(r.status[1] & done) || !r.result) continue;
        if (first >= 0 && r.group != current) finish();
        if (first < 0) first = i, current = r.group;
        last = i;
        double* v = r.result;
        for (int k = 0; k < 4; ++k) {
            if (running[k] < 0) continue;
            running[k] = v[k] < 0 ? -1.0 : std::max(running[k], v[k]);
        }
        if (v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0 && v[AR_RHO] >= 0) {
            const double rho = (v[0] + v[1] + v[2] + v[3]) / h;
            if (rho > v[AR_RHO]) v[AR_RHO] = rho;
            if (v[AR_RHO] > max_ratio + kTol) Mark_Ratio(r, kind);
        }
    }
    finish();
}

void Unify_Group_Shear_Scan(Design_Row_List* rows) {
    if (!rows) return;
    for (const std::vector<int>& g : Shear_Groups(rows)) {
        for (int i : g) {
            Design_Row& me = rows->rows[i];
            const double a = me.result[AR_ASQ];
            int bestRow = -1;
            for (int j : g) {
                const Design_Row& o = rows->rows[j];
                if (!Same_Asq(o.result[AR_ASQ], a)) continue;
                if (bestRow < 0 || o.result[AR_VED] > rows->rows[bestRow].result[AR_VED]) bestRow = j;
            }
            if (bestRow < 0 || (bestRow == i && a >= -kTol)) continue;
            const Design_Row from = rows->rows[bestRow];
            double saved[34];
            std::copy(from.result, from.result + 34, saved);
            Design_Row src = from;
            src.result = saved;
            for (int k : g) {
                Design_Row& t = rows->rows[k];
                if (a < -kTol || Same_Asq(t.result[AR_ASQ], a)) Copy_Shear(src, t);
            }
        }
    }
}

namespace {

// The sorted form: every row of a group carries an origin (whose values it holds); a copy
// assigns the origin of the best row over the window of rows whose a_sq lies within 0.001 of
// the row's, which is one range of the rows sorted by a_sq (a copy leaves them sorted: the
// window takes one value inside it). The values are written back at the end.
struct Sorted_Group {
    struct Origin {
        int row;       // the row whose values are held
        bool cleared;  // a_sq of the two directions cleared on the way
    };
    // The best position of a range: its v_Ed and row index, kept with the node so that no
    // position below a pending assignment is read.
    struct Best {
        double ved;
        int row, pos;
    };
    const Design_Row_List* list;
    std::vector<int> rowOf;         // position -> row index
    std::vector<Origin> origin;     // position -> values held (valid once pushed down)
    std::vector<Origin> pending;    // node -> assignment not yet pushed (row -1: none)
    std::vector<Best> best;         // node -> best position below it
    std::vector<int> minPos;        // node -> position of the smallest row index below it
    int n = 0;

    const Design_Row& Row(int r) const { return list->rows[r]; }
    double Asq(int p) const { return Row(origin[size_t(p)].row).result[AR_ASQ]; }

    static Best Better(const Best& a, const Best& b) {
        if (a.pos < 0) return b;
        if (b.pos < 0) return a;
        if (a.ved > b.ved) return a;
        if (b.ved > a.ved) return b;
        return a.row < b.row ? a : b;
    }
    void Build(int node, int lo, int hi) {
        pending[size_t(node)] = {-1, false};
        if (lo == hi) {
            minPos[size_t(node)] = lo;
            best[size_t(node)] = {Row(rowOf[size_t(lo)]).result[AR_VED], rowOf[size_t(lo)], lo};
            return;
        }
        const int mid = (lo + hi) / 2;
        Build(2 * node, lo, mid);
        Build(2 * node + 1, mid + 1, hi);
        const int a = minPos[size_t(2 * node)], b = minPos[size_t(2 * node + 1)];
        minPos[size_t(node)] = rowOf[size_t(a)] < rowOf[size_t(b)] ? a : b;
        best[size_t(node)] = Better(best[size_t(2 * node)], best[size_t(2 * node + 1)]);
    }
    // All positions below the node hold one origin: its best is its smallest row.
    void Assign(int node, int lo, int hi, Origin o) {
        pending[size_t(node)] = o;
        const int p = minPos[size_t(node)];
        best[size_t(node)] = {Row(o.row).result[AR_VED], rowOf[size_t(p)], p};
        if (lo == hi) origin[size_t(lo)] = o;
    }
    void Push(int node, int lo, int hi) {
        const Origin o = pending[size_t(node)];
        if (o.row < 0 || lo == hi) return;
        const int mid = (lo + hi) / 2;
        Assign(2 * node, lo, mid, o);
        Assign(2 * node + 1, mid + 1, hi, o);
        pending[size_t(node)] = {-1, false};
    }
    void Update(int node, int lo, int hi, int a, int b, Origin o) {
        if (b < lo || hi < a) return;
        if (a <= lo && hi <= b) {
            Assign(node, lo, hi, o);
            return;
        }
        Push(node, lo, hi);
        const int mid = (lo + hi) / 2;
        Update(2 * node, lo, mid, a, b, o);
        Update(2 * node + 1, mid + 1, hi, a, b, o);
        best[size_t(node)] = Better(best[size_t(2 * node)], best[size_t(2 * node + 1)]);
    }
    Best Query(int node, int lo, int hi, int a, int b) {
        if (b < lo || hi < a) return {0, 0, -1};
        if (a <= lo && hi <= b) return best[size_t(node)];
        Push(node, lo, hi);
        const int mid = (lo + hi) / 2;
        return Better(Query(2 * node, lo, mid, a, b), Query(2 * node + 1, mid + 1, hi, a, b));
    }
    // Pushes every pending assignment down to the position.
    void Reach(int node, int lo, int hi, int p) {
        if (lo == hi) return;
        Push(node, lo, hi);
        const int mid = (lo + hi) / 2;
        if (p <= mid) Reach(2 * node, lo, mid, p);
        else Reach(2 * node + 1, mid + 1, hi, p);
    }
    double Asq_At(int p) {
        Reach(1, 0, n - 1, p);
        return Asq(p);
    }

    Sorted_Group(const Design_Row_List* rows, const std::vector<int>& members) : list(rows) {
        rowOf = members;
        std::stable_sort(rowOf.begin(), rowOf.end(), [&](int a, int b) {
            return rows->rows[a].result[AR_ASQ] < rows->rows[b].result[AR_ASQ];
        });
        n = int(rowOf.size());
        origin.resize(size_t(n));
        for (int p = 0; p < n; ++p) origin[size_t(p)] = {rowOf[size_t(p)], false};
        pending.assign(size_t(4 * n + 4), {-1, false});
        best.assign(size_t(4 * n + 4), {0, 0, -1});
        minPos.assign(size_t(4 * n + 4), 0);
        if (n > 0) Build(1, 0, n - 1);
    }

    void Run() {
        if (n == 0) return;
        std::vector<int> posOf(size_t(list->count), -1);
        for (int p = 0; p < n; ++p) posOf[size_t(rowOf[size_t(p)])] = p;
        std::vector<int> order = rowOf;
        std::sort(order.begin(), order.end());
        for (int i : order) {
            const int me = posOf[size_t(i)];
            const double a = Asq_At(me);
            // The window: a - 0.001 <= a_sq <= a + 0.001, as the difference is monotone in a_sq.
            int lo = 0, hi = n;
            while (lo < hi) {
                const int m = (lo + hi) / 2;
                if (Asq_At(m) - a < -kTol) lo = m + 1;
                else hi = m;
            }
            const int first = lo;
            hi = n;
            while (lo < hi) {
                const int m = (lo + hi) / 2;
                if (Asq_At(m) - a <= kTol) lo = m + 1;
                else hi = m;
            }
            const int last = lo - 1;
            const int b = Query(1, 0, n - 1, first, last).pos;
            if (b < 0 || (b == me && a >= -kTol)) continue;
            Reach(1, 0, n - 1, b);
            const Origin from = origin[size_t(b)];
            const bool two = (Row(rowOf[size_t(b)]).status[1] & ROW_SHEAR_TWO_WAY) != 0;
            const Origin o{from.row, from.cleared || !two};
            if (a < -kTol) Update(1, 0, n - 1, 0, n - 1, o);
            else Update(1, 0, n - 1, first, last, o);
        }
        // Write back: the values of each origin, taken before any row is overwritten.
        for (int p = 0; p < n; ++p) Reach(1, 0, n - 1, p);
        std::vector<double> saved(size_t(n) * 9);
        for (int p = 0; p < n; ++p) {
            const double* v = Row(origin[size_t(p)].row).result;
            const int c[9] = {AR_ASQ, AR_SHEAR_ANGLE, AR_VED, AR_VRDCT, AR_VRDMAX, AR_AB, AR_STRUT, AR_ASQ1, AR_ASQ2};
            for (int k = 0; k < 9; ++k) saved[size_t(p) * 9 + size_t(k)] = v[c[k]];
            if (origin[size_t(p)].cleared) saved[size_t(p) * 9 + 7] = saved[size_t(p) * 9 + 8] = 0;
        }
        for (int p = 0; p < n; ++p) {
            if (origin[size_t(p)].row == rowOf[size_t(p)] && !origin[size_t(p)].cleared) continue;
            double* v = list->rows[rowOf[size_t(p)]].result;
            const int c[9] = {AR_ASQ, AR_SHEAR_ANGLE, AR_VED, AR_VRDCT, AR_VRDMAX, AR_AB, AR_STRUT, AR_ASQ1, AR_ASQ2};
            for (int k = 0; k < 9; ++k) v[c[k]] = saved[size_t(p) * 9 + size_t(k)];
        }
    }
};

} // namespace

void Unify_Group_Shear(Design_Row_List* rows) {
    if (!rows) return;
    for (const std::vector<int>& g : Shear_Groups(rows)) {
        Sorted_Group s(rows, g);
        s.Run();
    }
}

int Post_Process_Area_Rows(const Nwdata* data, int point, Design_Row_List* rows) {
    if (!rows) return 0;
    const Area_Kind k = Decode_Area_Kind(data ? data->kind_id : 0);
    const int kind = k.kind == 9 ? 1 : k.kind;
    int32_t* words = nullptr;
    float* reals = nullptr;
    char* name = nullptr;
    double h = 0;
    const bool record = Call_Nwp_Read_Hook(point, &words, &reals, &name) && words && reals;
    if (record && words[0] == 3) h = reals[0];
    const double maxRatio = Area_Max_Ratio(record ? reals : nullptr, record ? words : nullptr, Area_Newer(k));

    for (int i = 0; i < rows->count; ++i) {
        Design_Row& r = rows->rows[i];
        if (!r.result || !Row_Applies_To_Kind(&r, kind)) continue;
        for (int c = 0; c < 4; ++c) r.result[c] = Round_To_Step(r.result[c]);
        if (r.status[1] & ROW_SHEAR) r.result[AR_ASQ] = Round_To_Step(r.result[AR_ASQ]);
    }
    if (kind >= 1 && kind <= 5) Check_Group_Ratios(rows, kind, h, maxRatio);
    if (kind == 1 && k.valid && Area_Newer(k) && CurOb_Application_Number() != 103) Unify_Group_Shear(rows);
    return 0;
}
