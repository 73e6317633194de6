// Outline triangulation and node stresses.
#include "vemoextr/thinwall/dwqbtri.h"

#include "vemoextr/thinwall/dwqbpts.h"

#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* SOURCE = "dwqbtri";

bool counts(const DWQB_Outline_Segment& s) {
    return (s.flags & DWQB_SEG_USED) && !(s.flags & DWQB_SEG_VOID);
}

// The arrays grow geometrically (at least by 20 entries), so that long outlines do not copy
// their nodes over and over.
template <class T>
bool room(T*& block, int& capacity, int count) {
    if (count < capacity) return true;
    const int n = std::max(capacity + 20, 2 * capacity);
    void* b = QRN_Realloc(SOURCE, __LINE__, "triangulation", block, sizeof(T) * static_cast<size_t>(n));
    if (!b) return false;
    block = static_cast<T*>(b);
    capacity = n;
    return true;
}

struct Builder {
    DWQB_Triangulation* tri;
    const DWQB_Tri_Load* load;
    const DWQB_Line* line;
    int position;
    int subdivision;

    // A node at a point of the line with its station and offset; -1 on failure.
    int node_at(double y, double z, double station, double offset) {
        if (!room(tri->nodes, tri->nodeCapacity, tri->nodeCount)) return -1;
        DWQB_Point_Stress p;
        if (!DWQB_Point_Stresses(line->number, load->flags, y, z, load->loadY, load->loadZ, load->loadRef,
                                 load->loadRef2, load->shearY, load->shearZ, load->shearRef, load->angle, &p))
            return -1;
        DWQB_Tri_Node& n = tri->nodes[tri->nodeCount];
        std::memset(&n, 0, sizeof n);
        n.index = tri->nodeCount;
        n.linePosition = position;
        n.lineNumber = line->number;
        n.y = y;
        n.z = z;
        n.station = station;
        n.offset = std::fmax(-1.0, std::fmin(1.0, offset));
        n.omega = p.omega;
        n.sigma[0] = p.sN, n.sigma[1] = p.sMy, n.sigma[2] = p.sMz;
        n.tau[0] = p.tVy, n.tau[1] = p.tVz;
        n.tauT = p.tMx;
        n.sigmaB = p.sB;
        n.tauW = p.tMw;
        return tri->nodeCount++;
    }
    int point(double y, double z) {
        double s, o;
        DWQB_Line_Parameter(line, y, z, &s, &o);
        return node_at(y, z, s, o);
    }
    int outline_node(const DWQB_Outline_Segment* seg, double t) {
        double y, z;
        DWQB_Outline_Point(t, seg, &y, &z);
        return point(y, z);
    }
    int line_node(double station, double offset) {
        double y, z;
        DWQB_Line_Point(line, station, offset, &y, &z);
        return node_at(y, z, station, offset);
    }
    bool triangle(int a, int b, int c) {
        if (!room(tri->triangles, tri->triangleCapacity, tri->triangleCount)) return false;
        DWQB_Tri_Triangle& t = tri->triangles[tri->triangleCount];
        t.index = tri->triangleCount++;
        t.linePosition = position;
        t.lineNumber = line->number;
        t.node[0] = a, t.node[1] = b, t.node[2] = c;
        return true;
    }
    bool subdivided(int a, int b, int c) {
        if (subdivision <= 1) return triangle(a, b, c);
        static const double W3[10][3] = {{1, 0, 0},         {2. / 3, 1. / 3, 0}, {1. / 3, 2. / 3, 0}, {0, 1, 0},
                                         {2. / 3, 0, 1. / 3}, {1. / 3, 1. / 3, 1. / 3}, {0, 2. / 3, 1. / 3},
                                         {1. / 3, 0, 2. / 3}, {0, 1. / 3, 2. / 3}, {0, 0, 1}};
        static const int T3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                     {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
        static const double W2[6][3] = {{1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0.5, 0, 0.5}, {0, 0.5, 0.5}, {0, 0, 1}};
        static const int T2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
        const bool nine = subdivision == 3;
        const int nodes = nine ? 10 : 6, tris = nine ? 9 : 4;
        int made[10];
        // The corners may move when the node array grows: copy their points first.
        const double ay = tri->nodes[a].y, az = tri->nodes[a].z, by = tri->nodes[b].y, bz = tri->nodes[b].z;
        const double cy = tri->nodes[c].y, cz = tri->nodes[c].z;
        for (int k = 0; k < nodes; ++k) {
            const double* w = nine ? W3[k] : W2[k];
            made[k] = point(w[0] * ay + w[1] * by + w[2] * cy, w[0] * az + w[1] * bz + w[2] * cz);
            if (made[k] < 0) return triangle(a, b, c);
        }
        for (int k = 0; k < tris; ++k) {
            const int* t = nine ? T3[k] : T2[k];
            if (!triangle(made[t[0]], made[t[1]], made[t[2]])) return false;
        }
        return true;
    }

    // One region of the line between the border nodes at its start (m0, c0, p0) and its end
    // (m1, c1, p1); missing ones (-1) are made from the present sides.
    bool strip(const DWQB_Outline_Segment* minus, const DWQB_Outline_Segment* plus, int least, int arcLimit,
               int& m0, int& c0, int& p0, int& m1, int& c1, int& p1) {
        auto make = [&](int& n, const DWQB_Outline_Segment* seg, double t) {
            if (n >= 0) return true;
            if (!seg) return false;
            n = outline_node(seg, t);
            return n >= 0;
        };
        if (!make(m0, minus, -1.0) || !make(m1, minus, 1.0) || !make(p0, plus, 1.0) || !make(p1, plus, -1.0))
            return false;
        auto centre = [&](int& c, int m, int p) {
            if (c >= 0) return true;
            const DWQB_Tri_Node &a = tri->nodes[m], &b = tri->nodes[p];
            c = line_node((a.station + b.station) / 2.0, (a.offset + b.offset) / 2.0);
            return c >= 0;
        };
        if (!centre(c0, m0, p0) || !centre(c1, m1, p1)) return false;
        if (!minus && !plus && least < 1) return true;
        int n = std::max(least, 1);
        for (const DWQB_Outline_Segment* seg : {minus, plus})
            if (seg && (seg->flags & DWQB_SEG_ARC) && seg->segments >= 2) n = std::max(n, std::min(arcLimit, seg->segments));
        const double s0 = tri->nodes[c0].station, s1 = tri->nodes[c1].station;
        int M = m0, C = c0, P = p0;
        for (int i = 1; i <= n; ++i) {
            int Mn = m1, Cn = c1, Pn = p1;
            if (i < n) {
                Mn = minus ? outline_node(minus, 2.0 * i / n - 1.0) : m1;
                Pn = plus ? outline_node(plus, 1.0 - 2.0 * i / n) : p1;
                if (Mn < 0 || Pn < 0) return false;
                Cn = line_node(s0 + i * (s1 - s0) / n, (tri->nodes[Mn].offset + tri->nodes[Pn].offset) / 2.0);
                if (Cn < 0) return false;
            }
            const bool odd = i % 2 == 1;
            bool ok = true;
            if (Mn == M) {
                ok = odd ? subdivided(Mn, Cn, C) && subdivided(Cn, Pn, C) && subdivided(Pn, P, C)
                         : subdivided(Mn, Cn, C) && subdivided(Cn, Pn, P) && subdivided(P, C, Cn);
            } else if (Pn == P) {
                ok = odd ? subdivided(M, Mn, C) && subdivided(Mn, Cn, C) && subdivided(Cn, Pn, C)
                         : subdivided(M, Cn, C) && subdivided(M, Mn, Cn) && subdivided(Pn, C, Cn);
            } else {
                ok = odd ? subdivided(M, Mn, C) && subdivided(Mn, Cn, C) && subdivided(Cn, Pn, C) && subdivided(Pn, P, C)
                         : subdivided(M, Cn, C) && subdivided(M, Mn, Cn) && subdivided(Cn, Pn, P) && subdivided(P, C, Cn);
            }
            if (!ok) return false;
            M = Mn, C = Cn, P = Pn;
        }
        return true;
    }

    bool line_regions(const DWQB_Tri_Options& o) {
        const DWQB_Outline_Segment* seg = line->outline;
        auto at = [&](int k) { return counts(seg[k]) ? &seg[k] : nullptr; };
        // Start cap.
        int mS = -1, cS = -1, pS = -1;
        if (at(0)) {
            if ((mS = outline_node(at(0), 1.0)) < 0 || (cS = outline_node(at(0), -1.0)) < 0) return false;
        }
        if (at(9)) {
            if ((pS = outline_node(at(9), -1.0)) < 0) return false;
            if (cS < 0 && (cS = outline_node(at(9), 1.0)) < 0) return false;
        }
        // Start part.
        if (at(1) || at(8)) {
            int m1 = at(1) ? outline_node(at(1), 1.0) : mS, c1 = -1, p1 = at(8) ? outline_node(at(8), -1.0) : pS;
            if ((at(1) && m1 < 0) || (at(8) && p1 < 0)) return false;
            if (!strip(at(1), at(8), o.endSteps, o.endArcSteps, mS, cS, pS, m1, c1, p1)) return false;
            mS = m1, cS = c1, pS = p1;
        }
        // End cap.
        int mE = -1, cE = -1, pE = -1;
        if (at(4)) {
            if ((mE = outline_node(at(4), -1.0)) < 0 || (cE = outline_node(at(4), 1.0)) < 0) return false;
        }
        if (at(5)) {
            if ((pE = outline_node(at(5), 1.0)) < 0) return false;
            if (cE < 0 && (cE = outline_node(at(5), -1.0)) < 0) return false;
        }
        // End part.
        if (at(3) || at(6)) {
            int m0 = at(3) ? outline_node(at(3), -1.0) : mE, c0 = -1, p0 = at(6) ? outline_node(at(6), 1.0) : pE;
            if ((at(3) && m0 < 0) || (at(6) && p0 < 0)) return false;
            if (!strip(at(3), at(6), o.endSteps, o.endArcSteps, m0, c0, p0, mE, cE, pE)) return false;
            mE = m0, cE = c0, pE = p0;
        }
        // Main part.
        if (at(2) || at(7))
            if (!strip(at(2), at(7), o.mainSteps, o.mainArcSteps, mS, cS, pS, mE, cE, pE)) return false;
        return true;
    }
};

double node_value(const DWQB_Tri_Node& n, const double f[8], double out[3]) {
    const double s = f[0] * n.sigma[0] + f[1] * n.sigma[1] + f[2] * n.sigma[2] + f[6] * n.sigmaB;
    const double t = f[3] * n.tau[0] + f[4] * n.tau[1] + f[5] * n.tauT + f[7] * n.tauW;
    out[0] = s;
    out[1] = t;
    out[2] = std::sqrt(s * s + 3.0 * t * t);
    return out[2];
}

template <class Match>
int extremes(const DWQB_Triangulation* tri, const double f[8], double lo[3], double hi[3], Match match) {
    if (lo) std::fill(lo, lo + 3, 0.0);
    if (hi) std::fill(hi, hi + 3, 0.0);
    if (!tri || !f || !lo || !hi) return 0;
    if (tri->nodeCount > 0 && !tri->nodes) {
        std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
        return 0;
    }
    bool first = true;
    for (int i = 0; i < tri->nodeCount; ++i) {
        const DWQB_Tri_Node& n = tri->nodes[i];
        if (!match(n)) continue;
        double v[3];
        node_value(n, f, v);
        for (int k = 0; k < 3; ++k) {
            lo[k] = first ? v[k] : std::min(lo[k], v[k]);
            hi[k] = first ? v[k] : std::max(hi[k], v[k]);
        }
        first = false;
    }
    return 1;
}

} // namespace

extern "C" {

void DWQB_Line_Axis_Point(const DWQB_Line* line, double station, double* y, double* z) {
    if (!line) {
        if (y) *y = 0.0;
        if (z) *z = 0.0;
        return;
    }
    _Line_Axis_Point(station, &line->geometry, y, z);
}

void DWQB_Line_Parameter(const DWQB_Line* line, double y, double z, double* station, double* offset) {
    if (!line) {
        if (station) *station = 0.0;
        if (offset) *offset = 0.0;
        return;
    }
    _Line_Parameter(y, z, &line->geometry, station, offset);
}

void DWQB_Line_Point(const DWQB_Line* line, double station, double offset, double* y, double* z) {
    if (!line) {
        if (y) *y = 0.0;
        if (z) *z = 0.0;
        return;
    }
    const DWQB_Outline_Segment* seg = line->outline;
    const bool minus = offset <= 0.0;
    // The face's station range and the segment under the station.
    const double a = minus ? seg[1].sa : seg[8].se, b = minus ? seg[3].se : seg[6].sa;
    const double t = (a + b + (b - a) * station) / 2.0;
    const int order[3] = {minus ? 1 : 8, minus ? 2 : 7, minus ? 3 : 6};
    const DWQB_Outline_Segment* s = &seg[order[2]];
    for (int k = 0; k < 2; ++k) {
        const DWQB_Outline_Segment& c = seg[order[k]];
        if (counts(c) && (minus ? c.se >= t : c.sa >= t)) {
            s = &c;
            break;
        }
    }
    // On the plus face the pieces run backwards (se is their lower bound): the same formula
    // with sa and se exchanged and negated is this one.
    const double lo = std::min(s->sa, s->se), hi = std::max(s->sa, s->se);
    const double local = s->se != s->sa ? (2.0 * std::clamp(t, lo, hi) - (s->sa + s->se)) / (s->se - s->sa) : 0.0;
    double oy, oz;
    DWQB_Outline_Point(local, s, &oy, &oz);
    const double u0 = minus ? seg[0].sa : seg[9].se, u1 = minus ? seg[4].se : seg[5].sa;
    const double u = (station * (u1 - u0) + u0 + u1) / 2.0;
    double ay, az;
    _Line_Axis_Point(u, &line->geometry, &ay, &az);
    const double f = std::fabs(offset);
    if (y) *y = ay + f * (oy - ay);
    if (z) *z = az + f * (oz - az);
}

DWQB_Triangulation* DWQB_Tri_Node_Stresses(const DWQB_Tri_Load* load, const DWQB_Tri_Options* options) {
    const DWQB_Profile_Record* profile = DWQB_Get_Profile_Record();
    if (!((profile->options & DWQB_OPT_OUTLINE) || DWQB_Get_State()->outlineFlag)) return nullptr;
    const DWQB_Tri_Options defaults{10, 20, 1, 10, 1, 0};
    const DWQB_Tri_Options& o = options ? *options : defaults;
    const DWQB_Tri_Load none{};
    auto* tri = static_cast<DWQB_Triangulation*>(QRN_Calloc(SOURCE, __LINE__, "triangulation", 1, sizeof(DWQB_Triangulation)));
    if (!tri) return nullptr;
    Builder b{tri, load ? load : &none, nullptr, 0, o.subdivision};
    for (int j = 0; j < profile->lineCount && j < DWQB_MAX_PROFILE_ITEMS; ++j) {
        const DWQB_Line* line = DWQB_Get_Line(profile->lineNumbers[j]);
        if (!line) {
            DWQB_Free_Triangulation(tri);
            return nullptr;
        }
        if (line->kind == 1 && !(o.flags & 1)) continue;
        b.line = line;
        b.position = j;
        if (!b.line_regions(o)) {
            DWQB_Free_Triangulation(tri);
            return nullptr;
        }
    }
    return tri;
}

void DWQB_Free_Triangulation(DWQB_Triangulation* tri) {
    if (!tri) return;
    if (tri->nodes) QRN_Free(SOURCE, __LINE__, "triangulation", tri->nodes);
    if (tri->triangles) QRN_Free(SOURCE, __LINE__, "triangulation", tri->triangles);
    QRN_Free(SOURCE, __LINE__, "triangulation", tri);
}

int DWQB_Tri_Node_Stress(const DWQB_Tri_Node* node, const double f[8], double* sigma, double* tau, double* sigmaV) {
    if (!node || !f || !sigma || !tau || !sigmaV) return 0;
    double v[3];
    node_value(*node, f, v);
    *sigma = v[0];
    *tau = v[1];
    *sigmaV = v[2];
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* tri, const double f[8], double lo[3],
                                                  double hi[3]) {
    return extremes(tri, f, lo, hi, [](const DWQB_Tri_Node&) { return true; });
}

int DWQB_Tri_Line_Position_Extremes(const DWQB_Triangulation* tri, int position, const double f[8], double lo[3],
                                    double hi[3]) {
    return extremes(tri, f, lo, hi, [&](const DWQB_Tri_Node& n) { return DWQB_Tri_Node_Has_Line_Position(&n, position); });
}

int DWQB_Tri_Line_Extremes(const DWQB_Triangulation* tri, int number, const double f[8], double lo[3], double hi[3]) {
    return extremes(tri, f, lo, hi, [&](const DWQB_Tri_Node& n) { return DWQB_Tri_Node_Has_Line_Number(&n, number); });
}

int DWQB_Tri_Node_Has_Line_Position(const DWQB_Tri_Node* node, int value) {
    return node && node->linePosition == value ? 1 : 0;
}

int DWQB_Tri_Node_Has_Line_Number(const DWQB_Tri_Node* node, int value) {
    return node && node->lineNumber == value ? 1 : 0;
}

} // extern "C"
