// Fixed corners of the area elements: the corners at point supports and the corners beside
// interior element edges that lie on a fixed segment of the input (fixed lines and stars); the
// element edges of a position and of the whole net by their nodes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "netout.h"

namespace {

bool same_point(const float* a, const float* b, float tol) {
    double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::fabs(dx) <= tol && std::fabs(dy) <= tol && std::fabs(dz) <= tol &&
           dx * dx + dy * dy + dz * dz <= double(tol) * tol;
}

const float* node(const Uv_Mesh& m, int32_t k) {
    return &m.xyz[3 * size_t(k - 1)];
}

} // namespace

Uv_Edge_Set::Uv_Edge_Set(const Uv_Mesh_Position& P) {
    // counting sort by the first node: a node's edges are as many as its elements
    int32_t hi = 0;
    bool any = false;
    for (const Uv_Mesh_Element& e : P.elems)
        for (int j = 0; j < e.n; ++j) {
            lo_ = any ? std::min(lo_, e.own[j]) : e.own[j];
            hi = any ? std::max(hi, e.own[j]) : e.own[j];
            any = true;
        }
    if (!any) return;
    start_.assign(size_t(int64_t(hi) - lo_) + 2, 0);
    for (const Uv_Mesh_Element& e : P.elems)
        for (int j = 0; j < e.n; ++j)
            ++start_[size_t(e.own[(j + e.n - 1) % e.n] - lo_) + 1];
    for (size_t k = 1; k < start_.size(); ++k)
        start_[k] += start_[k - 1];
    to_.resize(size_t(start_.back()));
    std::vector<int32_t> fill(start_.begin(), start_.end() - 1);
    for (const Uv_Mesh_Element& e : P.elems)
        for (int j = 0; j < e.n; ++j)
            to_[size_t(fill[size_t(e.own[(j + e.n - 1) % e.n] - lo_)]++)] = e.own[j];
}

bool Uv_Edge_Set::has(int32_t a, int32_t b) const {
    if (start_.empty() || a < lo_ || int64_t(a) - lo_ + 1 >= int64_t(start_.size())) return false;
    for (int32_t k = start_[size_t(a - lo_)]; k < start_[size_t(a - lo_) + 1]; ++k)
        if (to_[size_t(k)] == b) return true;
    return false;
}

Uv_Edge_Index::Uv_Edge_Index(const Uv_Mesh& m) : nkno_(std::max<int32_t>(m.nkno, 0)) {
    // counting sort by the lower node, in element order, so that the first entry of a pair in
    // its node's run is the first edge of the elements
    auto each = [&](auto&& f) {
        for (size_t p = 0; p < m.pos.size(); ++p) {
            const std::vector<Uv_Mesh_Element>& elems = m.pos[p].elems;
            for (size_t k = 0; k < elems.size(); ++k) {
                const Uv_Mesh_Element& e = elems[k];
                const int n = std::min(e.n, 4);
                for (int i = 0; i < n; ++i) {
                    const int32_t a = e.corner[i], b = e.corner[(i + 1) % n];
                    f(std::min(a, b), std::max(a, b), Entry{0, int32_t(p), int32_t(k), i});
                }
            }
        }
    };
    const auto inside = [&](int32_t lo, int32_t hi) { return lo >= 1 && hi <= nkno_; };
    start_.assign(size_t(nkno_) + 2, 0);
    each([&](int32_t lo, int32_t hi, const Entry&) {
        if (inside(lo, hi)) ++start_[size_t(lo) + 1];
    });
    for (size_t k = 1; k < start_.size(); ++k)
        start_[k] += start_[k - 1];
    to_.resize(size_t(start_.back()));
    std::vector<int32_t> fill(start_.begin(), start_.end() - 1);
    each([&](int32_t lo, int32_t hi, Entry e) {
        e.other = hi;
        if (inside(lo, hi))
            to_[size_t(fill[size_t(lo)]++)] = e;
        else
            outside_.push_back({{lo, hi}, e});
    });
}

bool Uv_Edge_Index::find(int32_t a, int32_t b, Edge& out) const {
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    const Entry* hit = nullptr;
    if (lo >= 1 && hi <= nkno_) {
        for (int32_t k = start_[size_t(lo)]; k < start_[size_t(lo) + 1] && !hit; ++k)
            if (to_[size_t(k)].other == hi) hit = &to_[size_t(k)];
    } else {
        for (const auto& [pair, e] : outside_)
            if (pair.first == lo && pair.second == hi) {
                hit = &e;
                break;
            }
    }
    if (!hit) return false;
    out = {hit->position, hit->element, hit->edge};
    return true;
}

std::vector<int32_t> Uv_Element_Fixed_Masks(const Uv_Mesh& m, const Uv_Mesh_Position& P) {
    const Uv_Edge_Set edges(P);
    float tol = m.xyztol;
    std::vector<int32_t> masks;
    masks.reserve(P.elems.size());
    for (const Uv_Mesh_Element& e : P.elems) {
        int n = e.n;
        int edge[4] = {0, 0, 0, 0}, corner[4] = {0, 0, 0, 0};
        for (int i = 0; i < n; ++i) {
            int32_t a = e.own[i], b = e.own[(i + 1) % n];
            edge[i] = 1;
            if (!edges.has(b, a)) {
                edge[i] += 6; // free edge of the position
            } else {
                const float* pa = node(m, a);
                const float* pb = node(m, b);
                for (size_t s = 0; s + 6 <= m.fixseg.size(); s += 6) {
                    const float* s0 = &m.fixseg[s];
                    const float* s1 = &m.fixseg[s + 3];
                    if ((same_point(pa, s0, tol) && same_point(pb, s1, tol)) ||
                        (same_point(pa, s1, tol) && same_point(pb, s0, tol))) {
                        edge[i] += 2;
                        break;
                    }
                }
            }
            for (const Uv_Point_Support& ps : m.point_supports)
                if (same_point(node(m, a), ps.x, tol)) {
                    corner[i] = 10;
                    break;
                }
        }
        // a code with both the values 2 and 4 (a free edge) does not fix its corners
        auto fixes = [](int c) { return (c & 2) && !((c & 2) && (c & 4)); };
        int32_t mask = 0;
        for (int i = 0; i < n; ++i) {
            int prev = edge[(i + n - 1) % n];
            if (fixes(prev) || fixes(corner[i]) || fixes(edge[i])) mask |= 1 << (20 + i);
        }
        masks.push_back(mask);
    }
    return masks;
}
