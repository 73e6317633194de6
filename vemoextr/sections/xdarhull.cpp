// Convex hull of the limit strains.
#include "vemoextr/sections/xdarhull.h"

#include "qrnalloc.h"
#include "vemoextr/sections/xdarstate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

namespace {

constexpr double FLT_BIG = 3.4028234663852886e38;

// One block: the record, then both point arrays, then both slope arrays.
Convex_Hull_Record* hull_for(Querschnitt* section, int32_t capacity) {
    auto* hull = static_cast<Convex_Hull_Record*>(section->hull);
    if (hull && hull->capacity >= capacity) return hull;
    QRN_Free(__FILE__, __LINE__, "Convex_Hull", hull);
    section->hull = nullptr;
    const size_t points = size_t(capacity) * sizeof(Hull_Point);
    const size_t slopes = size_t(capacity + 1) * sizeof(double);
    char* block = static_cast<char*>(QRN_Calloc(__FILE__, __LINE__, "Convex_Hull", 1,
                                                sizeof(Convex_Hull_Record) + 2 * points + 2 * slopes));
    if (!block) return nullptr;
    hull = reinterpret_cast<Convex_Hull_Record*>(block);
    char* p = block + sizeof(Convex_Hull_Record);
    hull->compression = reinterpret_cast<Hull_Point*>(p);
    hull->tension = reinterpret_cast<Hull_Point*>(p + points);
    hull->compression_slopes = reinterpret_cast<double*>(p + 2 * points);
    hull->tension_slopes = reinterpret_cast<double*>(p + 2 * points + slopes);
    hull->capacity = capacity;
    section->hull = hull;
    return hull;
}

bool add_point(Hull_Point* points, int32_t* count, int32_t capacity, const Hull_Point& p) {
    if (*count >= capacity) return false;
    points[(*count)++] = p;
    return true;
}

// The limits of a group's law, noted in the collection for the pivot point.
struct Group_Limits {
    bool one_sided;
    double compression, tension;
};

Group_Limits classify(Convex_Hull_Collection* c, const Querschnittsgruppe* g) {
    const Spannungsdehnungslinie* line = g->line;
    const uint32_t kind = Line_Typ_Kind(line->typ);
    const double eu = line->block[LP_EPS_U], eD = line->block[LP_EPS_D];
    const Group_Limits L{kind == 1 || (kind != 2 && eu < 0.0), -std::fabs(eu), std::fabs(eu)};
    if (L.one_sided) {
        c->c_max = std::max(c->c_max, L.compression);
        if (L.compression < eD) {
            c->d_max = std::max(c->d_max, eD);
            c->pivot_law = 1;
        }
    }
    return L;
}

// Takes the points of the group's nodes, each node once per group.
struct Group_Points {
    Convex_Hull_Collection* c;
    Querschnittsgruppe* g;
    Group_Limits L;
    std::unordered_set<const Querschnittsknoten*> taken{};

    bool take(Querschnittsknoten* n) {
        if (!n) return false;
        if (!taken.insert(n).second) return true;
        Convex_Hull_Record* h = c->hull;
        if (!add_point(h->compression, &h->compression_count, h->capacity, {n->yt, L.compression, n, g}))
            return false;
        if (L.one_sided) {
            c->x_min = std::min(c->x_min, n->yt);
            c->x_max = std::max(c->x_max, n->yt);
            return true;
        }
        return add_point(h->tension, &h->tension_count, h->capacity, {n->yt, L.tension, n, g});
    }
    // The start and end node of the edge of every item (line groups) or of every edge (area
    // groups).
    bool edge_items() {
        const int n = g->items ? PtrArr_Count(g->items) : 0;
        for (int i = 0; i < n; i++) {
            const Querschnittskante* e = nullptr;
            if (g->kind == GROUP_AREA) {
                e = Get_Area_Group_Edge(g, i);
            } else {
                const Line_Group_Item* item = Get_Line_Group_Item(g, i);
                e = item ? item->edge : nullptr;
            }
            if (!e || !take(e->start) || !take(e->end)) return false;
        }
        return true;
    }
};

bool edge_group(const Querschnittsgruppe* g) { return g->kind == GROUP_AREA || g->kind == GROUP_LINE; }

} // namespace

int Convex_Hull_Open(Querschnitt* section, Convex_Hull_Collection* c) {
    if (!section || !c) return 0;
    *c = Convex_Hull_Collection{};
    int64_t refs = 0;
    const int nodes = Count_Querschnittsknoten(section);
    for (int i = 0; i < nodes; i++) refs += Get_Object_Refs(Get_Querschnittsknoten(section, i));
    const int32_t capacity = nodes > 0 ? int32_t(std::min<int64_t>(refs + 1, INT32_MAX / 64)) : 1;
    Convex_Hull_Record* h = hull_for(section, capacity);
    if (!h) return 0;
    h->angle = section->reference.phi;
    h->compression_count = h->tension_count = 0;
    c->section = section;
    c->hull = h;
    c->x_min = FLT_BIG;
    c->x_max = c->c_max = c->d_max = -FLT_BIG;
    return 1;
}

int Convex_Hull_Collect_Group(Convex_Hull_Collection* c, Querschnittsgruppe* g) {
    if (!c || !c->hull || !g) return 0;
    if (!g->line) return 1;
    if (edge_group(g)) return Convex_Hull_Collect_Edge_Items(c, g);
    Group_Points p{c, g, classify(c, g)};
    if (g->kind != GROUP_POINT) return 1; // circles bring no points, their laws count
    const int n = g->items ? PtrArr_Count(g->items) : 0;
    for (int i = 0; i < n; i++) {
        Point_Group_Item* item = Get_Point_Group_Item(g, i);
        if (!item || !p.take(item->node)) return 0;
    }
    return 1;
}

int Convex_Hull_Collect_Edge_Items(Convex_Hull_Collection* c, Querschnittsgruppe* g) {
    if (!c || !c->hull || !g) return 0;
    if (!g->line || !edge_group(g)) return 1;
    Group_Points p{c, g, classify(c, g)};
    return p.edge_items() ? 1 : 0;
}

namespace {

bool by_x_then_value(const Hull_Point& a, const Hull_Point& b) {
    return a.x < b.x || (a.x == b.x && a.value < b.value);
}

// Signed turn of o -> a -> b in the (x, value) plane: positive for a left turn.
double turn(const Hull_Point& o, const Hull_Point& a, const Hull_Point& b) {
    return (a.x - o.x) * (b.value - o.value) - (a.value - o.value) * (b.x - o.x);
}

// Upper chain (upper = true) of the compressive limits or lower chain of the tensile limits,
// built in place over points sorted by x, then value. Returns the vertex count.
int32_t build_chain(Hull_Point* p, int32_t n, bool upper) {
    if (n <= 1) return n;
    std::sort(p, p + n, by_x_then_value);
    // First vertex: of the smallest x the largest (upper) or smallest value; end vertex
    // likewise at the largest x. Runs of equal x in between give one point each.
    int32_t first_end = 0;
    while (first_end + 1 < n && p[first_end + 1].x == p[0].x) first_end++;
    int32_t last_begin = n - 1;
    while (last_begin > 0 && p[last_begin - 1].x == p[n - 1].x) last_begin--;
    const Hull_Point first = upper ? p[first_end] : p[0];
    const Hull_Point end = upper ? p[n - 1] : p[last_begin];
    if (first_end == n - 1) {
        p[0] = first;
        return 1;
    }
    const double side = upper ? 1.0 : -1.0; // the side the chain bulges to
    std::vector<Hull_Point> chain{first};
    for (int32_t i = first_end + 1; i < last_begin;) {
        int32_t j = i;
        while (j + 1 < last_begin && p[j + 1].x == p[i].x) j++;
        const Hull_Point q = upper ? p[j] : p[i];
        i = j + 1;
        if (side * turn(first, end, q) <= 0.0) continue; // on or beyond the line first-end
        // The last vertex stays only when it lies strictly outside the line from the vertex
        // before it to the new point; a convex chain turns one way throughout.
        while (chain.size() >= 2 && side * turn(chain[chain.size() - 2], chain.back(), q) >= 0.0)
            chain.pop_back();
        chain.push_back(q);
    }
    while (chain.size() >= 2 && side * turn(chain[chain.size() - 2], chain.back(), end) >= 0.0)
        chain.pop_back();
    chain.push_back(end);
    std::copy(chain.begin(), chain.end(), p);
    return int32_t(chain.size());
}

void chain_slopes(Convex_Hull_Record* h) {
    const int32_t nc = h->compression_count, nt = h->tension_count;
    const Hull_Point* c = h->compression;
    const Hull_Point* t = h->tension;
    double* cs = h->compression_slopes;
    double* ts = h->tension_slopes;
    cs[0] = FLT_BIG;
    for (int32_t i = 1; i < nc; i++)
        cs[i] = c[i].x > c[i - 1].x ? (c[i].value - c[i - 1].value) / (c[i].x - c[i - 1].x) : cs[i - 1];
    cs[nc] = -FLT_BIG;
    ts[nt] = FLT_BIG;
    for (int32_t i = nt - 2; i >= 0; i--)
        ts[i + 1] = t[i + 1].x > t[i].x ? (t[i + 1].value - t[i].value) / (t[i + 1].x - t[i].x) : ts[i + 2];
    ts[0] = -FLT_BIG;
    for (int32_t i = 0; i < nc; i++)
        if (h->compression_top < 0 || c[i].value > c[h->compression_top].value) h->compression_top = i;
    for (int32_t i = 0; i < nt; i++)
        if (h->tension_top < 0 || t[i].value >= t[h->tension_top].value) h->tension_top = i;
    h->start_slope = 0.0;
    h->end_slope = 0.0;
}

void diagonal(Convex_Hull_Record* h) {
    const Hull_Point* c = h->compression;
    const Hull_Point* t = h->tension;
    const int32_t a = h->compression_top, top = h->tension_top;
    if (c[a].value > t[top].value) std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
    int32_t k = 0, o = h->tension_count - 1;
    bool found = false;
    for (;;) {
        const double d = k < a ? (c[k + 1].x - c[k].x) * (c[k].value - t[o].value) +
                                     (t[o].x - c[k].x) * (c[k + 1].value - c[k].value)
                               : 0.0;
        if (o <= top) {
            if (d > 0) k++;
            found = true;
            break;
        }
        const double e = (t[o - 1].x - c[k].x) * (c[k].value - t[o].value) +
                         (t[o].x - c[k].x) * (t[o - 1].value - c[k].value);
        if (d > 0) k++;
        if (e >= 0) {
            found = true;
            break;
        }
        o--;
        if (k > a) break;
    }
    if (!found) {
        std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
        k = std::min(k, a);
        o = std::max(o, top);
    }
    h->diagonal_compression = k;
    h->diagonal_tension = o;
    h->diagonal_slope = t[o].x == c[k].x ? 1.0 : (t[o].value - c[k].value) / (t[o].x - c[k].x);
}

} // namespace

int Convex_Hull_Close(Convex_Hull_Collection* c) {
    if (!c || !c->hull || !c->section) return 0;
    Convex_Hull_Record* h = c->hull;
    if (c->pivot_law && c->x_min <= c->x_max && c->c_max < c->d_max && c->c_max < 0.0) {
        const double r = (c->c_max - c->d_max) / c->c_max;
        if (!add_point(h->compression, &h->compression_count, h->capacity,
                       {c->x_min + r * (c->x_max - c->x_min), c->d_max, nullptr, nullptr}))
            return 0;
    }
    h->compression_top = h->diagonal_compression = h->diagonal_tension = h->tension_top = -1;
    h->compression_count = build_chain(h->compression, h->compression_count, true);
    h->tension_count = build_chain(h->tension, h->tension_count, false);
    chain_slopes(h);
    if (h->compression_count > 0 && h->tension_count > 0) diagonal(h);
    c->section->state |= XSECTION_HULL_VALID;
    return 1;
}

int Convex_Hull(Querschnitt* section) {
    Convex_Hull_Collection c;
    if (!Convex_Hull_Open(section, &c)) return 0;
    const int groups = Count_Querschnittsgruppen(section);
    for (int i = 0; i < groups; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (g && !Convex_Hull_Collect_Group(&c, g)) return 0;
    }
    return Convex_Hull_Close(&c);
}

int Convex_Hull_If_Needed(Querschnitt* section) {
    if (!section) return 0;
    const Convex_Hull_Record* h = Get_Convex_Hull(section);
    if ((section->state & XSECTION_HULL_VALID) && h && h->angle == section->reference.phi) return 1;
    return Convex_Hull(section);
}
