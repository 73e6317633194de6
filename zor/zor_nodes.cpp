// The node tables of the plot jobs and the CAD export.
#include "zor/zor_nodes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

namespace {

// Only the indices in `touched` are reset, so the cost follows the nodes used and not n. Minima,
// maxima and points keep their old contents: with `started` and `seeded` at 0, the next first use
// in Node_Add_Use overwrites them.
void Clear_Touched(Node_Tables& t) {
    for (int32_t k : t.touched) {
        t.uses[k] = t.hasValues[k] = t.started[k] = 0;
        t.mergeTarget[k] = -1;
        t.numbers[k] = -1;
        std::fill_n(t.seeded.begin() + size_t(k) * t.m, t.m, uint8_t(0));
    }
    t.touched.clear();
    t.records.clear();
    t.boxEmpty = true;
    t.box[0] = t.box[1] = t.box[2] = t.box[3] = 0;
    t.valued = 0;
}

// The tolerance holds for x and y separately, not for the distance, and the third value is not
// compared.
bool Agree(const Node_Tables& t, int32_t i, int32_t j, float g, bool valueTest) {
    const float* pi = &t.points[size_t(i) * 3];
    const float* pj = &t.points[size_t(j) * 3];
    if (std::fabs(pi[0] - pj[0]) > g || std::fabs(pi[1] - pj[1]) > g) return false;
    if (!valueTest) return true;
    const int32_t lim = std::min<int32_t>(2, t.m);
    for (int32_t v = 0; v < lim; ++v) {
        if (std::fabs(t.minima[size_t(i) * t.m + v] - t.minima[size_t(j) * t.m + v]) > 0.01f) return false;
        if (std::fabs(t.maxima[size_t(i) * t.m + v] - t.maxima[size_t(j) * t.m + v]) > 0.01f) return false;
    }
    return true;
}

}  // namespace

bool Prepare_Node_Tables(Node_Tables& t, int32_t n, int32_t m) {
    if (n < 0 || m < 0) return false;
    // Must run before `t.m` changes, since the `seeded` rows are located with the old m.
    Clear_Touched(t);
    // Rows are m wide, so only an unchanged m allows reuse. The vectors never shrink here: after n
    // = 100, calls with 40 and then 80 both reuse them.
    if (m == t.m && size_t(n) <= t.uses.size()) {
        t.n = n;
        return true;
    }
    try {
        const size_t nm = size_t(n) * size_t(m);
        t.minima.assign(nm, 0.0f);
        t.maxima.assign(nm, 0.0f);
        t.seeded.assign(nm, 0);
        t.points.assign(size_t(n) * 3, 0.0f);
        t.uses.assign(n, 0);
        t.hasValues.assign(n, 0);
        t.started.assign(n, 0);
        t.numbers.assign(n, -1);
        t.mergeTarget.assign(n, -1);
        t.n = n, t.m = m;
    } catch (const std::bad_alloc&) {
        // Some vectors may already have the new size; releasing all of them also sets n to 0, so
        // Node_Add_Use refuses every index.
        Release_Node_Tables(t);
        return false;
    }
    return true;
}

void Release_Node_Tables(Node_Tables& t) { t = Node_Tables(); }

bool Node_Add_Use(Node_Tables& t, int32_t k, int32_t number, float x, float y, float third,
                  const float* values, const int32_t* states) {
    if (k < 0 || k >= t.n) return false;
    const int32_t m = t.m;
    float* mn = &t.minima[size_t(k) * m];
    float* mx = &t.maxima[size_t(k) * m];
    uint8_t* seeded = &t.seeded[size_t(k) * m];
    // `uses` cannot serve as this mark, because merging sets it back to 0.
    const bool first = !t.started[k];
    if (first) {
        t.started[k] = 1;
        t.touched.push_back(k);
        float* pt = &t.points[size_t(k) * 3];
        pt[0] = x, pt[1] = y, pt[2] = third;
        // The box starts at the first point; starting from 0,0 would stretch it to the origin and
        // enlarge the merge tolerance derived from it.
        if (t.boxEmpty) {
            t.box[0] = t.box[2] = x, t.box[1] = t.box[3] = y;
            t.boxEmpty = false;
        } else {
            t.box[0] = std::min(t.box[0], x), t.box[1] = std::min(t.box[1], y);
            t.box[2] = std::max(t.box[2], x), t.box[3] = std::max(t.box[3], y);
        }
        t.numbers[k] = number;
        t.records.push_back({number, k, -1});
    }
    bool valid = false;
    for (int32_t i = 0; i < m; ++i) {
        const float v = values[i];
        if (states[i] == 1) {
            valid = true;
            // The range starts at the first valid value: a value without status must not hold
            // the extremes that the valid ones would only widen.
            if (!seeded[i]) {
                mn[i] = mx[i] = v;
                seeded[i] = 1;
            } else if (v < mn[i]) {
                mn[i] = v;
            } else if (v > mx[i]) {
                mx[i] = v;
            }
        } else if (first) {
            // Not marked as seeded, so the first valid value replaces it: 9 without status, then
            // valid 2 and 5, gives the range 2 to 5.
            mn[i] = mx[i] = v;
        }
    }
    // Stops at 255, as a wrap to 0 would make the merge take the node for unused.
    if (t.uses[k] < 255) ++t.uses[k];
    if (valid) t.hasValues[k] = 1;
    return true;
}

void Merge_Coincident_Nodes(Node_Tables& t, bool valueTest) {
    // A box of 200 by 50 gives 0.0002. If all points coincide it is 0, and only equal coordinates
    // agree; the cell size then falls back to 1 to avoid dividing by zero.
    const float g = std::max(t.box[2] - t.box[0], t.box[3] - t.box[1]) * 1e-6f;
    // Cells of the tolerance's size: a partner lies in the node's cell or a neighbouring one.
    const double cell = g > 0 ? double(g) : 1.0;
    // The mask keeps a negative cy, such as the neighbour cell -1, from spilling into the half
    // that holds cx.
    auto key = [](int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xffffffff); };
    auto cellOf = [&](float v, float lo) { return int64_t(std::floor((double(v) - lo) / cell)); };
    std::vector<int32_t> order;
    for (int32_t k : t.touched)
        if (t.hasValues[k] && t.uses[k]) order.push_back(k);
    std::sort(order.begin(), order.end());
    std::unordered_map<int64_t, std::vector<int32_t>> grid;
    grid.reserve(order.size() * 2);
    for (int32_t k : order)
        grid[key(cellOf(t.points[size_t(k) * 3], t.box[0]), cellOf(t.points[size_t(k) * 3 + 1], t.box[1]))]
            .push_back(k);
    std::vector<int32_t> near;
    for (int32_t i : order) {
        // An earlier node may have taken this one already.
        if (!t.hasValues[i] || !t.uses[i]) continue;
        const int64_t cx = cellOf(t.points[size_t(i) * 3], t.box[0]);
        const int64_t cy = cellOf(t.points[size_t(i) * 3 + 1], t.box[1]);
        near.clear();
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = grid.find(key(cx + dx, cy + dy));
                if (it == grid.end()) continue;
                for (int32_t j : it->second)
                    if (j > i && t.hasValues[j] && t.uses[j]) near.push_back(j);
            }
        // Cells deliver candidates by position, but index order affects the result, since each
        // merge widens the range the next candidate is tested against. With equal maxima and
        // minima 1.000, 0.995 and 0.988, the third agrees only after the second is merged.
        std::sort(near.begin(), near.end());
        for (int32_t j : near) {
            if (!t.hasValues[j] || !t.uses[j] || !Agree(t, i, j, g, valueTest)) continue;
            for (int32_t v = 0; v < t.m; ++v) {
                float& mi = t.minima[size_t(i) * t.m + v];
                float& ma = t.maxima[size_t(i) * t.m + v];
                mi = std::min(mi, t.minima[size_t(j) * t.m + v]);
                ma = std::max(ma, t.maxima[size_t(j) * t.m + v]);
            }
            t.uses[j] = 0;
            t.hasValues[j] = 0;
            // Holds a node number, not an index. Only later nodes are taken, so node i cannot be
            // merged away afterwards and no chains arise.
            t.mergeTarget[j] = t.numbers[i];
        }
    }
    t.valued = 0;
    for (int32_t k : t.touched)
        if (t.hasValues[k]) ++t.valued;
    // Looked up by index, so the order of the records does not matter; unmerged nodes get -1.
    for (Node_Record& r : t.records) r.mergedInto = t.mergeTarget[r.index];
}
