// Hinge module: node and hinge records from the element data file, freedom widening and the
// code queries.
#include "hinges.h"

#include <objerr.h>

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

Hinge_Item_Reader g_read = nullptr;
int (*g_count)(int) = nullptr;
std::vector<Hinge_Node> g_nodes;
std::vector<Hinge_Record> g_hinges;
// Twin of a hinge side -> the node (index from 1) by which the elements of that side name the
// main node: when both sides of a hinge line are hinged, each side has its own twin, and the
// elements of the second side hold their own copy of the main node (same equations, negative
// number in the node list). Filled by the band optimisation from the element node lists.
std::unordered_map<int32_t, int32_t> g_side;

[[noreturn]] void fail() {
    static const char text[] = "Gelenk-Einbau";
    OBJERR(text, static_cast<int>(sizeof text - 1));
}

struct Entry {
    int32_t flags, main, twin;
    double a[3], b[3];
};

int32_t get_i32(const unsigned char* p) {
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}
double get_f64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

bool item(int group, int n, Hinge_Item& it) {
    it = Hinge_Item{};
    return g_read && g_read(group, n, &it) != 0 && it.fixed && it.nfixed >= 1;
}

// Hinge entries of an item that name a twin: group 1 and 6 count in fixed word 1, group 2 in
// word 0; group 1 skips the friction record when bit 25 of its code word is set.
std::vector<Entry> entries(int group, int n) {
    std::vector<Entry> out;
    Hinge_Item it;
    if (!item(group, n, it)) return out;
    int32_t count = 0, skip = 0;
    if (group == 2) {
        count = it.fixed[0];
    } else {
        if (it.nfixed < 2) return out;
        count = it.fixed[1];
        if (group == 1 && (it.fixed[0] >> 25 & 1)) skip = 40;
    }
    if (count < 0 || int64_t(skip) + int64_t(count) * 64 > it.nvar) fail();
    for (int32_t k = 0; k < count; ++k) {
        const unsigned char* p = it.var + skip + 64 * k;
        Entry e{get_i32(p), get_i32(p + 4), get_i32(p + 8), {}, {}};
        // A node between two points of a hinge line (or a release without a number) carries
        // -1 as its twin: the model has no additional node there, so the node keeps all its
        // freedoms and the entry releases nothing.
        if (e.twin == -1) continue;
        // Node numbers are used by their magnitude: the smallest integer has none.
        if (e.main == INT32_MIN || e.twin == INT32_MIN) fail();
        for (int c = 0; c < 3; ++c) {
            e.a[c] = get_f64(p + 16 + 8 * c);
            e.b[c] = get_f64(p + 40 + 8 * c);
        }
        out.push_back(e);
    }
    return out;
}

// Node index c (from 1) stands for node index m: the same external number. Before the node
// table is set up (the band optimisation) every index passes; the element pass checks.
bool copy_of(int32_t c, int32_t m) {
    const int32_t n = static_cast<int32_t>(g_nodes.size());
    if (n == 0) return true;
    if (c < 1 || c > n || m < 1 || m > n) return false;
    return g_nodes[c - 1].external == g_nodes[m - 1].external;
}

int group_items(int group) {
    return g_count ? g_count(group) : 0;
}

double dot(const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The hinge group flag of node v's hinge (from its twin's record), 0 without hinge.
int32_t hinge_group(int32_t v) {
    const Hinge_Node& r = g_nodes[v];
    if (r.hinge < 0) return 0;
    const Hinge_Node& twin = (r.flags & 0x2) ? r : g_nodes[r.partner - 1];
    return twin.flags & 0x3000;
}

bool applies(int kind, int32_t v) {
    int32_t grp = hinge_group(v);
    if (!grp) return false;
    if (kind == -1) return true;
    if (kind == 1) return (grp & 0x2000) != 0;
    if (kind == 4) return (grp & 0x1000) != 0;
    return false;
}

// Appends the twins of an element's entries; replace puts the twin at the local position.
void add_twins(int group, const int32_t* info, int32_t* count, int32_t* list,
               const int32_t* numbers, bool replace) {
    int32_t element = info[0], cap = info[2];
    int32_t nkn = *count;
    int32_t last = 0;
    for (const Entry& e : entries(group, element)) {
        int32_t pos = (e.flags >> 8) & 0xff;
        int32_t m = e.main < 0 ? -e.main : e.main;
        if (pos >= nkn) fail();
        if (list[pos] != m) {
            // A shell of the other side: its node at the position is a copy of the main node
            // (the entry names the node by its external number).
            if (replace || !numbers || numbers[pos] != m) fail();
            auto [at, fresh] = g_side.emplace(e.twin, list[pos]);
            if (!fresh && at->second != list[pos]) fail();
        }
        if (e.twin == last) continue;
        if (*count >= cap) fail();
        list[(*count)++] = e.twin;
        last = e.twin;
        if (replace) list[pos] = e.twin;
    }
}

} // namespace

void Hinge_Set_Source(Hinge_Item_Reader read, int (*count)(int group)) {
    g_read = read;
    g_count = count;
    g_side.clear();
}

bool Hinge_Source_Active() {
    return g_read != nullptr;
}

const Hinge_Node* Hinge_Nodes(int32_t* count) {
    *count = static_cast<int32_t>(g_nodes.size());
    return g_nodes.data();
}
const Hinge_Record* Hinge_Records(int32_t* count) {
    *count = static_cast<int32_t>(g_hinges.size());
    return g_hinges.data();
}

extern "C" {

void Hinge_Setup(const int32_t* n_, const int32_t* m_, const int32_t* iexk, const int32_t* knot,
                 const int32_t* konn) {
    int32_t n = *n_, m = *m_;
    std::unordered_map<int32_t, int32_t> first;
    first.reserve(static_cast<size_t>(m) * 2);
    for (int32_t i = m - 1; i >= 0; --i)
        first[iexk[i]] = i;
    g_nodes.assign(n, Hinge_Node{});
    g_hinges.clear();
    for (int32_t j = 0; j < n; ++j) {
        Hinge_Node& r = g_nodes[j];
        r.partner = r.main = j + 1;
        r.external = knot[j] < 0 ? -knot[j] : knot[j];
        r.hinge = -1;
        auto it = first.find(r.external);
        if (it == first.end()) fail();
        r.extra_internal = r.regular_internal = konn[it->second];
        r.flags = 0x1;
    }
    // Pass 1: twins and mains.
    int32_t hinges = 0;
    for (int group : {1, 2}) {
        int32_t gflag = group == 1 ? 0x1000 : 0x2000;
        int items = group_items(group);
        for (int it = 1; it <= items; ++it) {
            for (const Entry& e : entries(group, it)) {
                int32_t t = e.twin, mm = e.main;
                if (t < 1 || t > n) fail();
                bool twin_only = mm < 0;
                if (twin_only) mm = -mm;
                if (mm < 1 || mm > n) fail();
                Hinge_Node& tw = g_nodes[t - 1];
                if (tw.partner != t) fail(); // a main node cannot be a twin
                if (!(tw.flags & 0x2)) {
                    tw.hinge = hinges++;
                    tw.main = mm;
                    tw.external = g_nodes[mm - 1].external;
                    tw.regular_internal = g_nodes[mm - 1].regular_internal;
                    tw.flags |= gflag | 0x2;
                } else if (tw.main != mm || !(tw.flags & gflag)) {
                    fail();
                }
                if (!twin_only && mm != t) {
                    // The side's own copy of the main node, when the band optimisation found one.
                    int32_t side = mm;
                    auto sd = group == 1 ? g_side.find(t) : g_side.end();
                    if (sd != g_side.end() && sd->second != mm) {
                        side = sd->second;
                        if (side < 1 || side > n || g_nodes[side - 1].external != tw.external)
                            fail();
                    }
                    Hinge_Node& mn = g_nodes[side - 1];
                    if (mn.flags & 0x2) fail();
                    if ((mn.flags & 0x4) && mn.partner != t) fail();
                    mn.partner = t;
                    mn.extra_internal = tw.extra_internal;
                    mn.hinge = tw.hinge;
                    mn.flags |= 0x4;
                }
            }
        }
    }
    // Copies of one node that are hinged on each of their sides: no element keeps the released
    // rotations of the node's own equations (flag 0x8, a small stiffness holds them).
    {
        std::unordered_map<int32_t, int32_t> hinged;
        for (const Hinge_Node& r : g_nodes)
            if ((r.flags & 0x4) && !(r.flags & 0x2)) ++hinged[r.regular_internal];
        for (Hinge_Node& r : g_nodes)
            if ((r.flags & 0x4) && !(r.flags & 0x2) && hinged[r.regular_internal] > 1)
                r.flags |= 0x8;
    }
    // Hinge records: identity axes, global release directions.
    Hinge_Record tmpl{};
    for (int i = 0; i < 3; ++i) {
        tmpl.axes[4 * i] = 1.0;
        tmpl.d[i][i] = 1.0;
    }
    g_hinges.assign(hinges, tmpl);
    std::vector<char> set(hinges, 0);
    // Pass 2: release directions.
    for (int group : {1, 2}) {
        int items = group_items(group);
        for (int it = 1; it <= items; ++it) {
            for (const Entry& e : entries(group, it)) {
                Hinge_Record& h = g_hinges[g_nodes[e.twin - 1].hinge];
                int32_t idx = g_nodes[e.twin - 1].hinge;
                int32_t explicit_flags = e.flags & 0x70;
                if (explicit_flags) {
                    for (int k = 0; k < 3; ++k)
                        if (e.flags & (0x10 << k)) std::memcpy(h.d[k], e.a, sizeof e.a);
                    h.flags |= explicit_flags;
                    set[idx] = 1;
                } else if (!set[idx]) {
                    std::memcpy(h.d[0], e.a, sizeof e.a);
                    std::memcpy(h.d[1], e.b, sizeof e.b);
                    h.d[2][0] = e.a[1] * e.b[2] - e.a[2] * e.b[1];
                    h.d[2][1] = e.a[2] * e.b[0] - e.a[0] * e.b[2];
                    h.d[2][2] = e.a[0] * e.b[1] - e.a[1] * e.b[0];
                    h.flags = e.flags & 0xff;
                    set[idx] = 1;
                } else if (dot(h.d[0], e.a) >= 0.9999 && dot(h.d[1], e.b) >= 0.9999) {
                    h.flags |= e.flags & 0xff;
                } else {
                    h.flags |= (e.flags & 0xff) | 0x2;
                }
            }
        }
    }
    // Projections on the rotational block (freedoms 4 to 6).
    for (Hinge_Record& h : g_hinges) {
        for (int i = 0; i < 36; ++i)
            h.R[i] = h.P[i] = 0.0;
        if (h.flags & 0x4) {
            for (int i = 0; i < 6; ++i)
                h.R[7 * i] = 1.0;
            continue;
        }
        for (int i = 0; i < 6; ++i)
            h.P[7 * i] = 1.0;
        bool use[3] = {(h.flags & (0x01 | 0x02 | 0x10)) != 0, (h.flags & (0x02 | 0x20)) != 0,
                       (h.flags & 0x40) != 0};
        for (int k = 0; k < 3; ++k) {
            if (!use[k]) continue;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    double v = h.d[k][r] * h.d[k][c];
                    h.P[6 * (3 + r) + 3 + c] -= v;
                    h.R[6 * (3 + r) + 3 + c] += v;
                }
        }
    }
}

void Gelenk_Einbau_Add_Dofs(int32_t* info, const int32_t* nodes, const int32_t* dofs,
                            int32_t* out) {
    int32_t kind = info[0], nkn = info[1], f = info[2];
    int32_t len = nkn * f;
    for (int32_t i = 0; i < len; ++i)
        out[i] = dofs[i];
    int32_t n = static_cast<int32_t>(g_nodes.size());
    for (int32_t i = 0; i < nkn; ++i) {
        int32_t v = nodes[i];
        if (v < 0 || (n > 0 && v >= n)) fail();
        if (n == 0 || !applies(kind, v)) continue;
        const Hinge_Node& r = g_nodes[v];
        if (dofs[i * f] != r.regular_internal * f + 1) fail();
        for (int32_t k = 1; k <= f; ++k)
            out[len++] = r.extra_internal * f + k;
    }
    info[3] = len;
}

int Hinge_Node_Active(int kind, int node) {
    if (node < 0 || node >= static_cast<int>(g_nodes.size())) return 0;
    return applies(kind, node) ? 1 : 0;
}

void Hinge_Element_Twins(const int32_t* info, int32_t* count, int32_t* list,
                         const int32_t* numbers) {
    add_twins(1, info, count, list, numbers, false);
}

void Hinge_Beam_Nodes(const int32_t* info, int32_t* count, int32_t* list, const int32_t*) {
    add_twins(2, info, count, list, nullptr, true);
}

void Hinge_Coupling_Nodes(const int32_t* info, int32_t* kind, int32_t* pairs) {
    if (*kind != 4) return;
    for (const Entry& e : entries(6, info[0])) {
        int32_t k = (e.flags >> 8) & 0xff;
        int32_t m = e.main < 0 ? -e.main : e.main;
        if (k > 1) fail();
        // Where the line meets another hinged line, the position's own node at the point is a
        // copy of the line's node: the element lists the copy in its first pair and the line's
        // node in its second, and the entry names the line's node.
        if (pairs[k] != m && (pairs[k + 2] != m || !copy_of(pairs[k], m))) fail();
        int32_t at = pairs[k + 2] > pairs[k] ? k + 2 : k;
        pairs[at] = e.twin;
    }
    if (pairs[2] > pairs[0] && pairs[3] > pairs[1]) {
        std::swap(pairs[0], pairs[2]);
        std::swap(pairs[1], pairs[3]);
    }
}

void Hinge_Transform(const double* K, const double* A, const double* B, double* out) {
    double t[36];
    // t = K A^T, out = B t
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0;
            for (int k = 0; k < 6; ++k)
                s += K[6 * i + k] * (A ? A[6 * j + k] : (j == k ? 1.0 : 0.0));
            t[6 * i + j] = s;
        }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0;
            for (int k = 0; k < 6; ++k)
                s += (B ? B[6 * i + k] : (i == k ? 1.0 : 0.0)) * t[6 * k + j];
            out[6 * i + j] = s;
        }
}

int Hinge_Element_Code(int group, int element, int k, int deflt) {
    if (deflt == 0) return 0;
    if ((group != 1 && group != 3 && group != 4 && group != 6) || k < 1 || k > 3) return deflt;
    Hinge_Item it;
    if (!item(group, element, it)) return deflt;
    return (it.fixed[0] >> (4 * (k - 1))) & 0xf;
}

int Hinge_Element_Code2(int group, int element, int k, int deflt) {
    if (deflt == 0) return 0;
    if (group == 1) {
        Hinge_Item it;
        if (!item(group, element, it)) return deflt;
        if (!(it.fixed[0] >> 24 & 1)) return 0;
    }
    return Hinge_Element_Code(group, element, k, deflt);
}

}

extern "C" int Clc_Element_Friction(const int32_t* element, const void*, const double* a,
                                    double* out) {
    out[0] = *a;
    out[1] = out[2] = out[3] = 0.0;
    Hinge_Item it;
    int32_t flags = 0;
    if (item(1, *element, it) && (it.fixed[0] >> 25 & 1) && it.var && it.nvar >= 40)
        flags = get_i32(it.var);
    // Flags 0: a record without friction.
    if (flags != 0) {
        out[1] = get_f64(it.var + 8);
        out[2] = get_f64(it.var + 16);
        out[3] = get_f64(it.var + 32);
    }
    return flags != 0 ? 1 : (*a != 0.0 ? 1 : 0);
}
