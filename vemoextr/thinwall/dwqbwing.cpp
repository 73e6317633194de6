// Winged edge and cell equations of the thin-walled section. Lines meeting at a node are
// sorted by the direction in which they leave it; each face is walked keeping it on the left.
#include "vemoextr/thinwall/dwqbwing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_map>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int MAX_LINES_AT_NODE = 100;

const DWQB_Node* compare_node = nullptr;

double leaving_angle(const DWQB_Line* l, const DWQB_Node* n) {
    const DWQB_Line_Geometry& g = l->geometry;
    double a = l->startNode == n ? g.chordAngle + g.semiAngle : g.chordAngle + PI - g.semiAngle;
    a = std::fmod(a, 2.0 * PI);
    if (a < 0.0) a += 2.0 * PI;
    if (a >= 2.0 * PI) a = 0.0;
    return a;
}

int area_chord(double y0, double z0, double y1, double z1, double, double, void* user) {
    *static_cast<double*>(user) += (y0 * z1 - y1 * z0) / 2.0;
    return 1;
}

// Side fields of a line: 1 left, 2 right.
uint32_t& side_flags(DWQB_Line* l, uint32_t side) {
    return side == DWQB_WALK_LEFT ? l->leftFlags : l->rightFlags;
}
DWQB_Line*& side_face(DWQB_Line* l, uint32_t side) {
    return side == DWQB_WALK_LEFT ? l->leftFace : l->rightFace;
}

// Index of the cell that a side of the line bounds in the cells buffer, or -1.
int cell_of_side(const DWQB_Line* face, uint32_t flags) {
    if (!(flags & DWQB_FACE_CELL) || !face) return -1;
    const DWQB_State* st = DWQB_Get_State();
    for (int i = 0; i < st->bufferCells; ++i)
        if (st->cellIds[i].face == face && (st->cellIds[i].flags & 0x30) == (flags & 0x30)) return i;
    return -1;
}

struct Cell_Sides {
    int i[2];
    uint32_t flags[2];
    int count;
};
Cell_Sides cell_sides(const DWQB_Line* l) {
    Cell_Sides c{};
    const int left = cell_of_side(l->leftFace, l->leftFlags), right = cell_of_side(l->rightFace, l->rightFlags);
    if (left >= 0) {
        c.i[c.count] = left;
        c.flags[c.count++] = l->leftFlags;
    }
    if (right >= 0) {
        c.i[c.count] = right;
        c.flags[c.count++] = l->rightFlags;
    }
    return c;
}

// Diagonal and coupling terms of a line that bounds one or two cells.
void add_flex_terms(const Cell_Sides& c, double flex) {
    const DWQB_State* st = DWQB_Get_State();
    const int n = st->bufferCells;
    double* M = st->cellMatrix;
    for (int k = 0; k < c.count; ++k) M[c.i[k] * n + c.i[k]] += flex;
    if (c.count == 2) {
        const bool one = ((c.flags[0] & 2) != 0) != ((c.flags[1] & 2) != 0);
        const double a = one ? -1.0 : 1.0;
        M[c.i[0] * n + c.i[1]] += a * flex;
        M[c.i[1] * n + c.i[0]] += a * flex;
    }
}

} // namespace

extern "C" {

void Compare_Line_Angle_Node(const DWQB_Node* node) {
    compare_node = node;
}

int Compare_Line_Angle(const DWQB_Line* a, const DWQB_Line* b) {
    const double ka = leaving_angle(a, compare_node), kb = leaving_angle(b, compare_node);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

int Compare_Int(int a, int b) {
    return a - b;
}

void Fix_Corner_Points(DWQB_Outline_Segment* A, DWQB_Outline_Segment* B, double y, double z) {
    double uy = B->ya - y, uz = B->za - z;
    const double d = std::hypot(uy, uz);
    if (d == 0.0) {
        uy = 1.0;
        uz = 0.0;
    } else {
        uy /= d;
        uz /= d;
    }
    auto cross = [&](double vy, double vz) { return uy * vz - uz * vy; };
    if (cross(B->ya - A->ya, B->za - A->za) < -1e-7) {
        B->ya = A->ye = A->ya;
        B->za = A->ze = A->za;
    } else if (cross(B->ye - B->ya, B->ze - B->za) < -1e-7) {
        B->ya = A->ye = B->ye;
        B->za = A->ze = B->ze;
    }
}

int _Next_Winged_Outline_Line(DWQB_Line* line, uint32_t flags, DWQB_Line** next, uint32_t* nextFlags) {
    const uint32_t side = flags & 3, bit = flags & 0xC, high = flags & ~0xFu;
    DWQB_Node* node = nullptr;
    DWQB_Line* link = nullptr;
    if (side == DWQB_WALK_LEFT && (bit == DWQB_WALK_4 || bit == DWQB_WALK_8)) {
        node = line->endNode;
        link = bit == DWQB_WALK_4 ? line->endNext : line->endPrev;
    } else if (side == DWQB_WALK_RIGHT && (bit == DWQB_WALK_4 || bit == DWQB_WALK_8)) {
        node = line->startNode;
        link = bit == DWQB_WALK_4 ? line->startPrev : line->startNext;
    } else {
        std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->number, flags);
        return 0;
    }
    // Turning clockwise (left side with 0x8, right side with 0x4) keeps the face on the left;
    // the turn sense stays the same along a walk.
    const bool clockwise = (side == DWQB_WALK_LEFT) == (bit == DWQB_WALK_8);
    uint32_t newSide;
    DWQB_Line* m = link;
    if (!m) {
        m = line; // free end: round the end onto the other side
        newSide = side == DWQB_WALK_LEFT ? DWQB_WALK_RIGHT : DWQB_WALK_LEFT;
    } else if (m->endNode == node) {
        newSide = DWQB_WALK_RIGHT;
    } else if (m->startNode == node) {
        newSide = DWQB_WALK_LEFT;
    } else {
        std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->number, flags);
        return 0;
    }
    const uint32_t newBit = clockwise == (newSide == DWQB_WALK_LEFT) ? DWQB_WALK_8 : DWQB_WALK_4;
    *next = m;
    *nextFlags = high | newSide | newBit;
    return 1;
}

void _Winged_Edge_Outline(DWQB_Line* L0, uint32_t F0) {
    DWQB_Line* L = L0;
    uint32_t F = F0;
    double area = 0.0;
    int k = 0;
    do {
        const uint32_t side = F & 3;
        if ((side != DWQB_WALK_LEFT && side != DWQB_WALK_RIGHT) || side_face(L, side)) {
            if (side != DWQB_WALK_LEFT && side != DWQB_WALK_RIGHT)
                std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->number, F);
            std::printf("Fehler in _Winged_Edge_Outline: line %d\n", L0->number);
            return;
        }
        side_flags(L, side) = F;
        side_face(L, side) = L0;
        const uint32_t other = side == DWQB_WALK_LEFT ? DWQB_WALK_RIGHT : DWQB_WALK_LEFT;
        if (side_face(L, other) == L0 && (side_flags(L, other) & 0x30) == (F & 0x30)) --k;
        else ++k;
        double a = 0.0;
        _Walk_Line_Segments(&L->geometry, -1, area_chord, &a);
        area += side == DWQB_WALK_LEFT ? a : -a;
        DWQB_Line* next;
        uint32_t nextFlags;
        if (!_Next_Winged_Outline_Line(L, F, &next, &nextFlags)) {
            std::printf("Fehler in _Winged_Edge_Outline: line %d\n", L0->number);
            return;
        }
        L = next;
        F = nextFlags;
    } while (!(L == L0 && F == F0));
    side_flags(L0, F0 & 3) |= (k != 0 && area >= 0.0) ? DWQB_FACE_CELL : DWQB_FACE_OPEN;
}

int _Winged_Edge_Structure(void) {
    DWQB_State* st = DWQB_Get_State();
    int lines = 0, nodes = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next, ++lines) {
        l->leftFlags = l->rightFlags = 0;
        l->startNext = l->startPrev = l->endPrev = l->endNext = nullptr;
        l->leftFace = l->rightFace = l->partRoot = nullptr;
    }
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) ++nodes;
    const DWQB_Node_Lines at = DWQB_Lines_At_Nodes();

    std::vector<DWQB_Line*> ring;
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        const std::vector<DWQB_Line*>& here = at.of(n);
        if (here.size() < 2) continue;
        ring.assign(here.begin(), here.begin() + std::min<size_t>(here.size(), MAX_LINES_AT_NODE));
        Compare_Line_Angle_Node(n);
        std::stable_sort(ring.begin(), ring.end(),
                         [](const DWQB_Line* a, const DWQB_Line* b) { return Compare_Line_Angle(a, b) < 0; });
        const size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            DWQB_Line* L = ring[i];
            DWQB_Line* P = ring[(i + m - 1) % m];
            DWQB_Line* N = ring[(i + 1) % m];
            bool touched = false;
            if (L->startNode == n) {
                L->startPrev = P;
                L->startNext = N;
                touched = true;
            }
            if (L->endNode == n) {
                L->endPrev = P;
                L->endNext = N;
                touched = true;
            }
            if (!touched) std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->number, L->number);
        }
    }

    // Connected parts: breadth-first from each line not yet reached.
    int parts = 0;
    std::deque<DWQB_Line*> queue;
    for (DWQB_Line* root = st->lineHead; root; root = root->next) {
        if (root->partRoot) continue;
        ++parts;
        root->partRoot = root;
        queue.push_back(root);
        while (!queue.empty()) {
            DWQB_Line* l = queue.front();
            queue.pop_front();
            for (DWQB_Node* n : {l->startNode, l->endNode}) {
                if (!n) continue;
                for (DWQB_Line* o : at.of(n)) {
                    if (o->partRoot) continue;
                    o->partRoot = root;
                    queue.push_back(o);
                }
            }
        }
    }

    int cells = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->leftFace) {
            _Winged_Edge_Outline(l, DWQB_FACE_FROM_LEFT | DWQB_WALK_8 | DWQB_WALK_LEFT);
            if (l->leftFlags & DWQB_FACE_CELL) ++cells;
        }
        if (!l->rightFace) {
            _Winged_Edge_Outline(l, DWQB_FACE_FROM_RIGHT | DWQB_WALK_4 | DWQB_WALK_RIGHT);
            if (l->rightFlags & DWQB_FACE_CELL) ++cells;
        }
    }

    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        for (uint32_t side : {DWQB_WALK_RIGHT, DWQB_WALK_LEFT}) {
            DWQB_Line* face = side_face(l, side);
            if (!face) {
                std::printf("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", l->number,
                            side == DWQB_WALK_RIGHT ? "rechts" : "links");
                continue;
            }
            const uint32_t startFlags =
                (side_flags(l, side) & DWQB_FACE_FROM_LEFT) ? face->leftFlags : face->rightFlags;
            side_flags(l, side) |= startFlags & (DWQB_FACE_CELL | DWQB_FACE_OPEN);
        }
    }

    const int euler = nodes + cells - lines - parts;
    if (euler != 0) {
        std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                    nodes, cells, lines, parts, euler);
        return 0;
    }
    return parts;
}

int Walk_Part(DWQB_Result_Node* part, const DWQB_Walk_Hooks* h) {
    if (!part || part->head.kind != 3 || !h) return 0;
    if (h->before && !h->before(part, h->partUser)) return 0;
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Result_Item* c = part->children ? part->children[i] : nullptr;
        if (c && h->child && !h->child(c->line, c->kind, h->childUser)) return 0;
    }
    for (int i = 0; i < part->shearCount; ++i)
        if (h->entry && !h->entry(&part->entries[i], h->entryUser)) return 0;
    if (h->after) return h->after(part, h->partUser) ? 1 : 0;
    return 1;
}

int Count_Present(DWQB_Result_Item* item, int* counter) {
    if (item && item->line && counter) ++*counter;
    return 1;
}

int Scale_Torsion_Flow(DWQB_Shear_Entry* entry, double factor) {
    if (entry && entry->line && entry->line->result) {
        entry->line->result->torsion[0] *= factor;
        entry->line->result->torsion[1] *= factor;
    }
    return 1;
}

double Sample_Interpolate(const double d[4], double start, double end, double s) {
    // Quintic Lagrange interpolant of the differences, zero at both ends.
    const double s2 = s * s;
    return ((1.0 - s) * start + (1.0 + s) * end) / 2.0 +
           (1.0 - s2) * (4.069010416666667 * (s2 - 0.04) * ((s + 0.6) * d[3] + (0.6 - s) * d[0]) +
                         8.138020833333336 * (0.36 - s2) * ((s + 0.2) * d[2] + (0.2 - s) * d[1]));
}

int Add_Cell_Shear_Terms(DWQB_Line* line, int32_t, void*) {
    if (!line || !line->result) return 1;
    const DWQB_State* st = DWQB_Get_State();
    const DWQB_Line_Result* r = line->result;
    const Cell_Sides c = cell_sides(line);
    const int n = st->bufferCells;
    double* b = st->cellVectors;
    for (int k = 0; k < c.count; ++k) {
        const double s = (c.flags[k] & 2) ? 1.0 : -1.0;
        b[c.i[k]] += s * r->open_y;
        b[n + c.i[k]] += s * r->open_z;
        b[2 * n + c.i[k]] += s * (r->omegaStart - r->omegaEnd);
    }
    add_flex_terms(c, r->flex);
    return 1;
}

int Apply_Cell_Shear_Flows(DWQB_Line* line, int32_t, void*) {
    if (!line || !line->result) return 1;
    const DWQB_State* st = DWQB_Get_State();
    DWQB_Line_Result* r = line->result;
    const Cell_Sides c = cell_sides(line);
    const int n = st->bufferCells;
    const double* x = st->cellVectors;
    for (int k = 0; k < c.count; ++k) {
        const double a = (c.flags[k] & 2) ? -1.0 : 1.0;
        const int i = c.i[k];
        for (int e = 0; e < 2; ++e) {
            r->flowY[e] += a * x[i];
            r->flowZ[e] += a * x[n + i];
            r->torsion[e] += a * x[2 * n + i];
        }
        r->omegaEnd -= a * r->flex * x[2 * n + i];
    }
    return 1;
}

int Add_Cell_Warping_Terms(DWQB_Line* line, int32_t, void*) {
    if (!line || !line->result) return 1;
    const DWQB_Line_Result* r = line->result;
    const Cell_Sides c = cell_sides(line);
    double* b = DWQB_Get_State()->cellVectors;
    for (int k = 0; k < c.count; ++k) b[c.i[k]] += ((c.flags[k] & 2) ? 1.0 : -1.0) * r->open_w;
    add_flex_terms(c, r->flex);
    return 1;
}

int Apply_Cell_Warping_Flows(DWQB_Line* line, int32_t, void*) {
    if (!line || !line->result) return 1;
    DWQB_Line_Result* r = line->result;
    const Cell_Sides c = cell_sides(line);
    const double* x = DWQB_Get_State()->cellVectors;
    for (int k = 0; k < c.count; ++k) {
        const double a = (c.flags[k] & 2) ? -1.0 : 1.0;
        r->flowW[0] += a * x[c.i[k]];
        r->flowW[1] += a * x[c.i[k]];
    }
    return 1;
}

void Solve_Cell_Equations(double* M, double* b1, double* b2, double* b3, int n, int count) {
    double* b[3] = {b1, b2, b3};
    const int rhs = count == 3 ? 3 : 1;
    auto a = [&](int i, int k) -> double& { return M[i * n + k]; };
    for (int i = 0; i < n; ++i) {
        if (a(i, i) == 0.0) continue;
        for (int j = i + 1; j < n; ++j) {
            if (a(j, j) == 0.0) continue;
            const double d = a(j, i) / a(i, i);
            for (int k = i + 1; k < n; ++k)
                if (a(k, k) != 0.0) a(j, k) -= d * a(i, k);
            for (int r = 0; r < rhs; ++r) b[r][j] -= d * b[r][i];
        }
    }
    for (int j = n - 1; j >= 0; --j) {
        for (int r = 0; r < rhs; ++r) {
            if (a(j, j) == 0.0) {
                b[r][j] = 0.0;
                continue;
            }
            double s = b[r][j];
            for (int k = j + 1; k < n; ++k)
                if (a(k, k) != 0.0) s -= a(j, k) * b[r][k];
            b[r][j] = s / a(j, j);
        }
    }
}

} // extern "C"
