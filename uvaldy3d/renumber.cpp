// Gibbs-Poole-Stockmeyer renumbering and the choice among the candidate numberings.
#include "renumber.h"

#include <algorithm>
#include <vector>

namespace {

struct Graph {
    const int32_t* adj;
    const int32_t* start;
    int32_t n;
    int32_t degree(int32_t v) const { return start[v + 1] - start[v]; }
    const int32_t* begin(int32_t v) const { return adj + (start[v] - 1); }
    const int32_t* end(int32_t v) const { return adj + (start[v + 1] - 1); }
};

// A rooted level structure; level[] is 0 for nodes not reached (kept clean between uses).
struct Levels {
    std::vector<int32_t> list, first, level;
    int32_t depth = 0, width = 0;
    explicit Levels(int32_t n) : level(n, 0) {}
    void clear() {
        for (int32_t v : list)
            level[v] = 0;
        list.clear();
        first.clear();
        depth = width = 0;
    }
    void build(const Graph& g, int32_t root) {
        clear();
        list.push_back(root);
        level[root] = 1;
        size_t lo = 0;
        while (lo < list.size()) {
            size_t hi = list.size();
            first.push_back(static_cast<int32_t>(lo));
            ++depth;
            width = std::max<int32_t>(width, static_cast<int32_t>(hi - lo));
            for (size_t i = lo; i < hi; ++i) {
                int32_t v = list[i];
                for (const int32_t* p = g.begin(v); p != g.end(v); ++p)
                    if (level[*p] == 0) {
                        level[*p] = depth + 1;
                        list.push_back(*p);
                    }
            }
            lo = hi;
        }
        first.push_back(static_cast<int32_t>(list.size()));
    }
};

// Stable ascending sort by degree (the selection sort takes the first node of least degree).
void sort_by_degree(const Graph& g, std::vector<int32_t>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [&](int32_t a, int32_t b) { return g.degree(a) < g.degree(b); });
}

void pseudo_diameter(const Graph& g, int32_t& s, int32_t& e, Levels& ls, Levels& lc) {
    ls.build(g, s);
    int32_t D = ls.depth, W = ls.width;
    e = -1;
    int32_t last = -1;
    for (int pass = 0; pass < 51; ++pass) {
        e = -1;
        int32_t best = g.n + 1;
        std::vector<int32_t> cand(ls.list.begin() + ls.first[D - 1], ls.list.begin() + ls.first[D]);
        sort_by_degree(g, cand);
        // Of the nodes of equal degree only the first is tried: the last level of a large mesh
        // holds hundreds of nodes, and each trial is a search over the whole mesh.
        cand.erase(std::unique(cand.begin(), cand.end(),
                               [&](int32_t a, int32_t b) { return g.degree(a) == g.degree(b); }),
                   cand.end());
        bool restart = false;
        for (int32_t c : cand) {
            lc.build(g, c);
            last = c;
            if (lc.depth > D || lc.width < W) {
                s = c;
                std::swap(ls, lc);
                D = ls.depth;
                W = ls.width;
                restart = true;
                break;
            }
            if (lc.width < best) {
                best = lc.width;
                e = c;
            }
        }
        if (!restart) break;
    }
    if (e < 0) e = last >= 0 ? last : s;
    if (g.degree(e) < g.degree(s)) std::swap(s, e);
}

// Combined level of each node of the component of s (levels from 1), by the rules of the
// method; comp is the component's node list.
void combined_levels(const Graph& g, int32_t s, int32_t e, Levels& ls, Levels& le,
                     std::vector<int32_t>& comb, std::vector<int32_t>& comp) {
    ls.build(g, s);
    int32_t D = ls.depth, ws = ls.width;
    std::vector<int32_t> from_start(ls.list.size());
    comp = ls.list;
    for (size_t i = 0; i < comp.size(); ++i)
        from_start[i] = ls.level[comp[i]];
    le.build(g, e);
    int32_t we = le.width;
    std::vector<int32_t> width(D + 2, 0);
    // comb: 0 not yet placed; the pair values of the placed ones agree.
    std::vector<int32_t> sl(comp.size()), el(comp.size());
    for (size_t i = 0; i < comp.size(); ++i) {
        int32_t v = comp[i];
        sl[i] = ls.level[v];
        el[i] = D + 1 - le.level[v];
        if (el[i] < 1) el[i] = 1;
        if (el[i] > D) el[i] = D;
        comb[v] = sl[i] == el[i] ? sl[i] : 0;
        if (comb[v]) ++width[comb[v]];
    }
    // Index of each component node in comp, through the level table of the start structure.
    std::vector<int32_t>& idx = ls.level; // reused: holds index + 1 for comp nodes
    for (size_t i = 0; i < comp.size(); ++i)
        idx[comp[i]] = static_cast<int32_t>(i) + 1;
    // Connected parts of the unplaced nodes.
    std::vector<std::vector<int32_t>> parts;
    std::vector<char> seen(comp.size(), 0);
    for (size_t i = 0; i < comp.size(); ++i) {
        if (comb[comp[i]] || seen[i]) continue;
        std::vector<int32_t> part{static_cast<int32_t>(i)};
        seen[i] = 1;
        for (size_t k = 0; k < part.size(); ++k) {
            int32_t v = comp[part[k]];
            for (const int32_t* p = g.begin(v); p != g.end(v); ++p) {
                int32_t j = idx[*p] - 1;
                if (j >= 0 && !comb[*p] && !seen[j]) {
                    seen[j] = 1;
                    part.push_back(j);
                }
            }
        }
        parts.push_back(std::move(part));
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    int32_t maxw = 0;
    for (int32_t l = 1; l <= D; ++l)
        maxw = std::max(maxw, width[l]);
    std::vector<int32_t> add(D + 2, 0);
    for (const auto& part : parts) {
        auto widest = [&](const std::vector<int32_t>& lev) {
            for (int32_t j : part)
                ++add[lev[j]];
            int32_t m = maxw;
            for (int32_t j : part)
                m = std::max(m, width[lev[j]] + add[lev[j]]);
            for (int32_t j : part)
                add[lev[j]] = 0;
            return m;
        };
        int32_t w_start = widest(sl), w_end = widest(el);
        bool take_end = w_end < w_start || (w_end == w_start && we < ws);
        const std::vector<int32_t>& lev = take_end ? el : sl;
        for (int32_t j : part) {
            comb[comp[j]] = lev[j];
            ++width[lev[j]];
            maxw = std::max(maxw, width[lev[j]]);
        }
    }
    for (int32_t v : comp)
        idx[v] = 0;
    ls.list.clear();
    ls.first.clear();
    le.clear();
    (void)from_start;
}

// Numbers the component level by level, continuing the running number.
void number_by_levels(const Graph& g, const std::vector<int32_t>& comp,
                      const std::vector<int32_t>& comb, int32_t* numbering, int32_t* inverse,
                      int32_t& running, std::vector<int32_t>& rank) {
    int32_t D = 0;
    for (int32_t v : comp)
        D = std::max(D, comb[v]);
    std::vector<std::vector<int32_t>> level(D + 1);
    for (int32_t v : comp)
        level[comb[v]].push_back(v);
    int32_t prev_first = running;
    std::vector<int32_t> found;
    for (int32_t l = 1; l <= D; ++l) {
        std::vector<int32_t>& nodes = level[l];
        sort_by_degree(g, nodes);
        for (size_t i = 0; i < nodes.size(); ++i)
            rank[nodes[i]] = static_cast<int32_t>(i) + 1;
        int32_t level_first = running;
        int32_t visit = prev_first;
        size_t next_free = 0, left = nodes.size();
        while (left > 0) {
            while (visit < running && left > 0) {
                int32_t v = inverse[visit++];
                found.clear();
                for (const int32_t* p = g.begin(v); p != g.end(v); ++p)
                    if (rank[*p] > 0 && numbering[*p] < 0) found.push_back(*p);
                std::sort(found.begin(), found.end(),
                          [&](int32_t a, int32_t b) { return rank[a] < rank[b]; });
                found.erase(std::unique(found.begin(), found.end()), found.end());
                for (int32_t u : found) {
                    numbering[u] = running;
                    inverse[running++] = u;
                    --left;
                }
            }
            if (left == 0) break;
            while (numbering[nodes[next_free]] >= 0)
                ++next_free;
            int32_t u = nodes[next_free];
            visit = running;
            numbering[u] = running;
            inverse[running++] = u;
            --left;
        }
        for (int32_t v : nodes)
            rank[v] = 0;
        prev_first = level_first;
    }
}

struct Quality {
    int32_t band;
    int64_t profile;
};

Quality quality(const Graph& g, const int32_t* num, bool reverse) {
    int32_t n = g.n;
    auto at = [&](int32_t v) {
        int32_t k = num ? num[v] : v;
        return reverse ? n - 1 - k : k;
    };
    Quality q{0, 0};
    for (int32_t i = 0; i < n; ++i) {
        int32_t ni = at(i), m = ni;
        for (const int32_t* p = g.begin(i); p != g.end(i); ++p) {
            int32_t nj = at(*p);
            q.band = std::max(q.band, ni > nj ? ni - nj : nj - ni);
            m = std::min(m, nj);
        }
        q.profile += ni - m;
    }
    return q;
}

} // namespace

void Gps_Numbering(const int32_t* adj, const int32_t* start, int32_t n, int32_t* numbering,
                   int32_t* inverse, int32_t* components, int32_t* isolated) {
    Graph g{adj, start, n};
    *components = 0;
    *isolated = 0;
    if (n <= 0) return;
    std::vector<int32_t> list(n);
    for (int32_t i = 0; i < n; ++i) {
        list[i] = i;
        numbering[i] = -1;
    }
    // Nodes without neighbours go to the end of the list and get the last numbers.
    int32_t rem = n;
    for (int32_t i = 0; i < rem;) {
        if (g.degree(list[i]) == 0) {
            std::swap(list[i], list[rem - 1]);
            --rem;
        } else {
            ++i;
        }
    }
    *isolated = n - rem;
    for (int32_t p = n - 1; p >= rem; --p) {
        numbering[list[p]] = p;
        inverse[p] = list[p];
    }
    Levels ls(n), le(n);
    std::vector<int32_t> comb(n, 0), rank(n, 0), comp;
    int32_t running = 0;
    // The remaining list shrinks component by component; numbered nodes are skipped.
    int32_t scan = 0;
    while (running < rem) {
        // Remaining node of least degree (first of them in node order).
        int32_t s = -1;
        for (int32_t i = scan; i < n; ++i) {
            int32_t v = i;
            if (numbering[v] >= 0) {
                if (i == scan) ++scan;
                continue;
            }
            if (s < 0 || g.degree(v) < g.degree(s)) s = v;
            if (g.degree(s) == 1) break; // no connected node has a smaller degree
        }
        ++*components;
        int32_t e = -1;
        pseudo_diameter(g, s, e, ls, le);
        combined_levels(g, s, e, ls, le, comb, comp);
        number_by_levels(g, comp, comb, numbering, inverse, running, rank);
        for (int32_t v : comp)
            comb[v] = 0;
    }
}

extern "C" {

void NUMBERING_QUALITY(const int32_t* adj, const int32_t* start, const int32_t* n,
                       const int32_t* numbering, const int32_t* reverse, int32_t* bandwidth,
                       int64_t* profile, int64_t* lower, const int32_t* use) {
    Graph g{adj, start, *n};
    const int32_t* num = *use == 1 ? numbering : nullptr;
    Quality q = quality(g, num, *reverse != 0);
    *bandwidth = q.band;
    *profile = q.profile;
    int64_t low = 0;
    for (int32_t i = 0; i < *n; ++i) {
        int32_t ni = num ? num[i] : i;
        if (*reverse) ni = *n - 1 - ni;
        for (const int32_t* p = g.begin(i); p != g.end(i); ++p) {
            int32_t nj = num ? num[*p] : *p;
            if (*reverse) nj = *n - 1 - nj;
            if (nj < ni) ++low;
        }
    }
    *lower = low;
}

void RENUMBER(const int32_t* adj, const int32_t* start, int32_t* numbering, int32_t* inverse,
              const int32_t* n, const int32_t* flag, int32_t* components, int32_t* isolated,
              int32_t* choice, int32_t*) {
    int32_t nn = *n;
    Graph g{adj, start, nn};
    auto key = [&](const Quality& q) { return *flag == 1 ? int64_t(q.band) : q.profile; };
    int64_t best = key(quality(g, nullptr, false));
    *choice = 0;
    if (key(quality(g, nullptr, true)) < best) {
        best = key(quality(g, nullptr, true));
        *choice = 1;
    }
    Gps_Numbering(adj, start, nn, numbering, inverse, components, isolated);
    int64_t k2 = key(quality(g, numbering, false)), k3 = key(quality(g, numbering, true));
    if (k2 < best) {
        best = k2;
        *choice = 2;
    }
    if (k3 < best) {
        best = k3;
        *choice = 3;
    }
    switch (*choice) {
    case 0:
        for (int32_t i = 0; i < nn; ++i)
            numbering[i] = inverse[i] = i;
        break;
    case 1:
        for (int32_t i = 0; i < nn; ++i)
            numbering[i] = inverse[i] = nn - 1 - i;
        break;
    case 3:
        for (int32_t i = 0; i < nn; ++i)
            numbering[i] = nn - 1 - numbering[i];
        std::reverse(inverse, inverse + nn);
        break;
    default:
        break;
    }
}

void RENUMBER_ENTRY(const int32_t* adj, const int32_t* start, int32_t* numbering, int32_t* inverse,
                    const int32_t* n, const int32_t* flag, int32_t* components, int32_t* isolated,
                    int32_t* choice, int32_t* work, int32_t* extra) {
    *extra = 0;
    RENUMBER(adj, start, numbering, inverse, n, flag, components, isolated, choice, work);
}
}
