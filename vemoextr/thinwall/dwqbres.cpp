// Result buffer set-up and section analysis, and the publication of the section values. The
// buffer is four blocks (result nodes, line results, children arrays, shear entries) grown to
// the largest section so far and never shrunk, so that the same section built again allocates
// nothing.
#include "vemoextr/thinwall/dwqbres.h"

#include "vemoextr/thinwall/dwqbcell.h"
#include "vemoextr/thinwall/dwqbflow.h"
#include "vemoextr/thinwall/dwqbint.h"
#include "vemoextr/thinwall/dwqbline.h"
#include "vemoextr/thinwall/dwqboutl.h"
#include "vemoextr/thinwall/dwqbplate.h"
#include "vemoextr/thinwall/dwqbpts.h"
#include "vemoextr/thinwall/dwqbsec.h"
#include "vemoextr/members/profmodel.h"

#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* SOURCE = "dwqb";

struct Buffer {
    DWQB_Result_Node* nodes = nullptr; // [0] section head, [1] head of the line results, then parts
    int nodeCapacity = 0;
    DWQB_Line_Result* results = nullptr;
    int resultCapacity = 0;
    DWQB_Result_Item** children = nullptr;
    int childCapacity = 0;
    DWQB_Shear_Entry* entries = nullptr;
    int entryCapacity = 0;
    bool built = false; // the heads describe the current section
} buffer;

double given[DWQB_PROFILE_VALUES];
double working[DWQB_GV_COUNT];
DWQB_Root_Values root;

template <class T>
bool grow(T*& block, int& capacity, int n, const char* name) {
    if (n <= capacity) return true;
    void* b = QRN_Realloc(SOURCE, __LINE__, name, block, sizeof(T) * static_cast<size_t>(n));
    if (!b) return false;
    block = static_cast<T*>(b);
    capacity = n;
    return true;
}

bool outline_mode(const DWQB_State* st) {
    return (DWQB_Get_Profile_Record()->options & DWQB_OPT_OUTLINE) || st->outlineFlag;
}

bool used(const DWQB_Outline_Segment& s) {
    return (s.flags & DWQB_SEG_USED) && !(s.flags & DWQB_SEG_VOID);
}

bool has_start_neighbour(const DWQB_Line* l) {
    return l->startNext || l->startPrev;
}
bool has_end_neighbour(const DWQB_Line* l) {
    return l->endPrev || l->endNext;
}

// The points of an outline piece: a straight piece its two ends, an arc its start and the points
// at s = i 2/n - 1, n = 2 x segments.
template <class F>
void piece_points(const DWQB_Outline_Segment& seg, F f) {
    if (!(seg.flags & DWQB_SEG_ARC)) {
        f(seg.ya, seg.za);
        f(seg.ye, seg.ze);
        return;
    }
    const int n = std::max(1, 2 * seg.segments);
    for (int i = 0; i <= n; ++i) {
        double y, z;
        DWQB_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y, &z);
        f(y, z);
    }
}

double piece_length(const DWQB_Outline_Segment& seg) {
    double L = 0.0, py = 0.0, pz = 0.0;
    bool first = true;
    piece_points(seg, [&](double y, double z) {
        if (!first) L += std::hypot(y - py, z - pz);
        first = false;
        py = y;
        pz = z;
    });
    return L;
}

double distance(double y0, double z0, double y1, double z1) {
    return std::hypot(y1 - y0, z1 - z0);
}

// Third-order integrals along the axis: t(s) times y3, y2z, yz2, z3 at the axis point.
struct Third_Order {
    const DWQB_Line* line;
    int k;
};
double third_order(double s, void* user) {
    const Third_Order* p = static_cast<const Third_Order*>(user);
    double y, z;
    _Line_Axis_Point(s, &p->line->geometry, &y, &z);
    const double t = ((1.0 - s) * p->line->tStart + (1.0 + s) * p->line->tEnd) / 2.0;
    const double m[4] = {y * y * y, y * y * z, y * z * z, z * z * z};
    return m[p->k] * t;
}

// Outline integrals, perimeters, thickness, axis and torsion values of one line result.
void line_result_values(DWQB_Line_Result* r) {
    DWQB_Line* l = r->head.line;
    DWQB_Result_Values& v = r->values;
    std::memset(&v, 0, sizeof v);
    double acc[DWQB_EDGE_VALUES] = {};
    int init = 0;
    for (int k = 0; k < 10; ++k) {
        const DWQB_Outline_Segment& seg = l->outline[k];
        if (!used(seg)) continue;
        double py = 0.0, pz = 0.0, length = 0.0;
        bool first = true;
        piece_points(seg, [&](double y, double z) {
            if (!first) {
                _Add_Edge_Integrals(acc, &init, py, pz, y, z);
                length += std::hypot(y - py, z - pz);
            }
            first = false;
            py = y;
            pz = z;
        });
        if (r->head.kind != 1) continue;
        if ((k == 0 || k == 9) && has_start_neighbour(l)) continue;
        if ((k == 4 || k == 5) && has_end_neighbour(l)) continue;
        const uint32_t face = (k <= 3 || k == 9) ? l->rightFlags : l->leftFlags;
        (face & DWQB_FACE_CELL ? v.cellPerimeter : v.freePerimeter) += length;
    }
    std::copy(acc, acc + 10, v.outline);
    if (init) {
        v.ymin = acc[10];
        v.ymax = acc[11];
        v.zmin = acc[12];
        v.zmax = acc[13];
        v.extents = 1;
    }
    v.tmin = std::min(l->tStart, l->tEnd);
    v.tmax = std::max(l->tStart, l->tEnd);
    Line_Part_Integrals(1.0, l, &v.axis[0], &v.axis[1], &v.axis[2], &v.axis[3], &v.axis[4], &v.axis[5]);
    const int m = std::clamp(static_cast<int>(l->geometry.segments), 1, 4);
    for (int k = 0; k < 4; ++k) {
        Third_Order p{l, k};
        v.third[k] = l->geometry.length * _Line_Gauss(m, third_order, &p);
    }
    const double tm = (l->tStart + l->tEnd) / 2.0, dt = l->tEnd - l->tStart;
    v.It = l->geometry.length / 3.0 * tm * (tm * tm + dt * dt / 4.0);
    DWQB_Line_Torsion(l, &v.ItNode);
}

// Cells of the winged-edge faces, for the keys of the shear groups.
struct Cell_Map {
    std::map<std::pair<const DWQB_Line*, uint32_t>, int> index;
    int of(const DWQB_Line* face, uint32_t flags) {
        if (!(flags & DWQB_FACE_CELL) || !face) return -1;
        auto [it, fresh] = index.try_emplace({face, flags & 0x30}, static_cast<int>(index.size()));
        return it->second;
    }
};

struct Line_Cells {
    int cell[2];
    int count;
};

void print_unplaced(const DWQB_Line* l) {
    std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", l->number);
}

// The shear groups of one part; false after the message of a line that cannot be placed.
bool shear_groups(DWQB_Result_Node* part, int& entryCount, int entryCapacity, const DWQB_Node_Lines& at,
                  const std::vector<Line_Cells>& cellsOf, const std::vector<int>& baseKey,
                  std::vector<char>& bordered, const std::vector<int>& position) {
    const int n = part->head.count;
    int placed = 0;
    std::fill(bordered.begin(), bordered.end(), 0);
    auto result_of = [&](int i) { return reinterpret_cast<DWQB_Line_Result*>(part->children[i]); };
    while (placed < n) {
        DWQB_Line_Result* r = nullptr;
        DWQB_Node* node = nullptr;
        int32_t flags = DWQB_SHEAR_FIRST;
        // A free end starts the group.
        DWQB_Line* start = nullptr;
        node = Find_Walk_Start(part, &start);
        if (node) r = start->result;
        if (!r) {
            // Closed cells only: cut open the line of the smallest key.
            long best = 0;
            int bestCount = 0;
            for (int i = 0; i < n; ++i) {
                DWQB_Line_Result* c = result_of(i);
                if (c->shearEntry) continue;
                DWQB_Line* l = c->head.line;
                DWQB_Node* at_node = l->startNode->index > 0 ? l->startNode : nullptr;
                if (l->endNode->index > 0 && (!at_node || l->endNode->index < at_node->index)) at_node = l->endNode;
                if (!at_node) continue;
                const int p = position[static_cast<size_t>(i) + 0];
                long key = baseKey[p];
                const Line_Cells& lc = cellsOf[p];
                for (int k = 0; k < lc.count; ++k)
                    if (bordered[lc.cell[k]]) key += 1000000;
                if (!r || key < best || (key == best && at_node->index < bestCount)) {
                    r = c;
                    node = at_node;
                    best = key;
                    bestCount = at_node->index;
                }
            }
            if (!r) {
                print_unplaced(result_of(0)->head.line);
                return false;
            }
            if (node->index > 1) flags |= DWQB_SHEAR_BRANCH;
        }
        // Place the group's lines one after the other.
        for (;;) {
            DWQB_Line* l = r->head.line;
            if (entryCount >= entryCapacity || l->startNode->index < 1 || l->endNode->index < 1) {
                print_unplaced(l);
                return false;
            }
            l->startNode->index--;
            l->endNode->index--;
            const bool fromStart = l->startNode == node;
            DWQB_Shear_Entry* e = &buffer.entries[entryCount++];
            e->flags = flags | (fromStart ? DWQB_SHEAR_FROM_START : DWQB_SHEAR_FROM_END);
            e->line = l;
            r->shearEntry = e;
            part->shearCount++;
            ++placed;
            for (int k = 0; k < cellsOf[static_cast<size_t>(r - buffer.results)].count; ++k)
                bordered[cellsOf[static_cast<size_t>(r - buffer.results)].cell[k]] = 1;
            DWQB_Node* far = fromStart ? l->endNode : l->startNode;
            DWQB_Line_Result* next = nullptr;
            if (far->index == 1)
                for (DWQB_Line* o : at.of(far))
                    if (o->result && !o->result->shearEntry) {
                        next = o->result;
                        break;
                    }
            if (!next) {
                e->flags |= DWQB_SHEAR_LAST;
                break;
            }
            r = next;
            node = far;
            flags = 0;
        }
    }
    return true;
}

// Line model: every node reached from the first one through the lines.
bool connected(DWQB_State* st, const DWQB_Node_Lines& at) {
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) n->workInt = 0;
    std::vector<DWQB_Node*> front{st->nodeHead};
    st->nodeHead->workInt = 1;
    while (!front.empty()) {
        DWQB_Node* n = front.back();
        front.pop_back();
        for (DWQB_Line* l : at.of(n))
            for (DWQB_Node* o : {l->startNode, l->endNode})
                if (o && !o->workInt) {
                    o->workInt = 1;
                    front.push_back(o);
                }
    }
    for (DWQB_Node* n = st->nodeHead; n; n = n->next)
        if (!n->workInt) return false;
    return true;
}

int stop(DWQB_State* st, int status) {
    st->status = status;
    return status;
}

// Builds the tree and the shear groups; false after a message (the status says which).
bool build_tree(DWQB_State* st) {
    int lines = 0, parts = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        ++lines;
        if (l->partRoot == l) ++parts;
        l->result = nullptr;
    }
    if (!grow(buffer.nodes, buffer.nodeCapacity, 2 + parts, "result nodes") ||
        !grow(buffer.results, buffer.resultCapacity, lines, "line results") ||
        !grow(buffer.children, buffer.childCapacity, parts + 2 * lines, "result children") ||
        !grow(buffer.entries, buffer.entryCapacity, lines, "shear entries"))
        return false;
    std::memset(buffer.nodes, 0, sizeof(DWQB_Result_Node) * (2 + parts));
    std::memset(buffer.results, 0, sizeof(DWQB_Line_Result) * lines);
    std::memset(buffer.children, 0, sizeof(DWQB_Result_Item*) * (parts + 2 * lines));
    std::memset(buffer.entries, 0, sizeof(DWQB_Shear_Entry) * lines);
    DWQB_Result_Node* head = &buffer.nodes[0];
    DWQB_Result_Node* all = &buffer.nodes[1];
    head->head.kind = all->head.kind = 3;
    head->children = buffer.children;
    all->children = buffer.children + parts;
    DWQB_Result_Item** partChildren = all->children + lines;
    int nParts = 0, nResults = 0, nEntries = 0;
    for (DWQB_Line* rootLine = st->lineHead; rootLine; rootLine = rootLine->next) {
        if (rootLine->partRoot != rootLine) continue;
        DWQB_Result_Node* part = &buffer.nodes[2 + nParts];
        part->head.kind = 3;
        part->children = partChildren;
        part->entries = buffer.entries + nEntries;
        head->children[nParts++] = &part->head;
        for (DWQB_Line* l = st->lineHead; l; l = l->next) {
            if (l->partRoot != rootLine) continue;
            DWQB_Line_Result* r = &buffer.results[nResults];
            r->head.kind = l->kind == 1 ? 2 : 1;
            r->head.count = 1;
            r->head.line = l;
            l->result = r;
            part->children[part->head.count++] = &r->head;
            all->children[nResults++] = &r->head;
        }
        partChildren += part->head.count;
        nEntries += part->head.count;
    }
    head->head.count = nParts;
    buffer.built = true;

    // Cells of the faces and the fixed part of every line's key.
    Cell_Map cells;
    std::vector<Line_Cells> cellsOf(static_cast<size_t>(nResults));
    for (int i = 0; i < nResults; ++i) {
        const DWQB_Line* l = buffer.results[i].head.line;
        Line_Cells& c = cellsOf[i];
        for (auto [face, flags] : {std::pair{l->leftFace, l->leftFlags}, std::pair{l->rightFace, l->rightFlags}}) {
            const int k = cells.of(face, flags);
            if (k >= 0 && (c.count == 0 || c.cell[0] != k)) c.cell[c.count++] = k;
        }
    }
    const size_t nCells = cells.index.size();
    std::vector<std::vector<int>> adjoining(nCells);
    for (const Line_Cells& c : cellsOf)
        if (c.count == 2) {
            adjoining[c.cell[0]].push_back(c.cell[1]);
            adjoining[c.cell[1]].push_back(c.cell[0]);
        }
    std::vector<int> baseKey(static_cast<size_t>(nResults));
    std::vector<int> further;
    for (int i = 0; i < nResults; ++i) {
        const Line_Cells& c = cellsOf[i];
        if (c.count == 0) {
            baseKey[i] = 10000001;
            continue;
        }
        further.clear();
        for (int k = 0; k < c.count; ++k)
            for (int d : adjoining[c.cell[k]])
                if (d != c.cell[0] && (c.count < 2 || d != c.cell[1])) further.push_back(d);
        std::sort(further.begin(), further.end());
        const int distinct = static_cast<int>(std::unique(further.begin(), further.end()) - further.begin());
        baseKey[i] = 10 * (c.count + distinct) + 1;
    }
    std::vector<char> bordered(nCells, 0);

    for (DWQB_Node* n = st->nodeHead; n; n = n->next) n->index = n->refCount;
    const DWQB_Node_Lines at = DWQB_Lines_At_Nodes();
    int entryCount = 0;
    for (int p = 0; p < nParts; ++p) {
        DWQB_Result_Node* part = &buffer.nodes[2 + p];
        // Place of each child in the line results, for the key tables.
        std::vector<int> position(static_cast<size_t>(part->head.count));
        for (int i = 0; i < part->head.count; ++i)
            position[i] = static_cast<int>(reinterpret_cast<DWQB_Line_Result*>(part->children[i]) - buffer.results);
        if (!shear_groups(part, entryCount, lines, at, cellsOf, baseKey, bordered, position)) return false;
    }
    all->head.count = nResults;
    all->shearCount = entryCount;
    all->entries = buffer.entries;
    if (nParts != parts || nResults != lines || entryCount != lines) {
        std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                    "Schub-Linien)\n",
                    nParts, nResults, entryCount, parts, lines, lines);
        return false;
    }
    return true;
}

void publish_plates(DWQB_State* st, bool outline) {
    if (!outline) {
        DWQB_Plate_Chains(0, 0);
        return;
    }
    if (DWQB_Plate_Chains(1, 0) == 2 && buffer.built && buffer.nodes[0].head.count == 1) DWQB_Plate_Chains(1, 1);
    (void)st;
}

} // namespace

extern "C" {

DWQB_Result_Node* DWQB_Section_Head(void) {
    return buffer.built ? &buffer.nodes[0] : nullptr;
}

DWQB_Result_Node* DWQB_Line_Results_Head(void) {
    return buffer.built ? &buffer.nodes[1] : nullptr;
}

const double* DWQB_Given_Values(void) {
    return given;
}

void DWQB_Clear_Result_Buffer(void) {
    buffer.built = false;
    DWQB_State* st = DWQB_Get_State();
    st->currentValues = nullptr;
    st->root = nullptr;
    st->shearCentre = nullptr;
}

void DWQB_Free_Result_Buffer(void) {
    DWQB_Clear_Result_Buffer();
    if (buffer.nodes) QRN_Free(SOURCE, __LINE__, "result nodes", buffer.nodes);
    if (buffer.results) QRN_Free(SOURCE, __LINE__, "line results", buffer.results);
    if (buffer.children) QRN_Free(SOURCE, __LINE__, "result items", buffer.children);
    if (buffer.entries) QRN_Free(SOURCE, __LINE__, "shear entries", buffer.entries);
    buffer = Buffer{};
}

void DWQB_Line_Torsion(const DWQB_Line* l, double* value) {
    if (!l || !value) return;
    const double L = l->geometry.length;
    const double tm = (l->tStart + l->tEnd) / 2.0, dt = l->tEnd - l->tStart;
    double It = L / 3.0 * tm * (tm * tm + dt * dt / 4.0);
    struct Region {
        int piece, opposite;
        bool nearIsStart; // the near end is the piece's start point
        bool atStart;     // the region lies at the line's start node
    };
    const Region regions[] = {{1, 8, true, true}, {8, 1, false, true}, {3, 6, false, false}, {6, 3, true, false}};
    for (const Region& g : regions) {
        if (g.atStart ? !has_start_neighbour(l) : !has_end_neighbour(l)) continue;
        const DWQB_Outline_Segment& seg = l->outline[g.piece];
        if (!used(seg)) continue;
        const DWQB_Outline_Segment& opp = l->outline[g.opposite];
        const double ny = g.nearIsStart ? seg.ya : seg.ye, nz = g.nearIsStart ? seg.za : seg.ze;
        const double fy = g.nearIsStart ? seg.ye : seg.ya, fz = g.nearIsStart ? seg.ze : seg.za;
        const double u = g.nearIsStart ? seg.se : seg.sa;
        // The near end of the opposite face's piece at the same node.
        const bool oppNearIsStart = !g.nearIsStart;
        const double oy = oppNearIsStart ? opp.ya : opp.ye, oz = oppNearIsStart ? opp.za : opp.ze;
        double ay, az, ey, ez;
        _Line_Axis_Point(u, &l->geometry, &ay, &az);
        _Line_Axis_Point(g.atStart ? -1.0 : 1.0, &l->geometry, &ey, &ez);
        const double b2 = 2.0 * distance(fy, fz, ay, az);
        double b1 = 2.0 * distance(ny, nz, ey, ez);
        if (used(opp)) b1 = std::min(b1, distance(ny, nz, oy, oz));
        const double bm = (b1 + b2) / 2.0;
        const double a = std::fabs(u - (g.atStart ? -1.0 : 1.0)) * L / 2.0;
        const double p = piece_length(seg);
        It += (p + a) * bm * (bm * bm + (b2 - b1) * (b2 - b1) / 4.0) / 12.0;
        if (g.piece == 6) {
            const double t2 = (l->tEnd + b2) / 2.0;
            It -= a * t2 * (t2 * t2 + (b2 - l->tEnd) * (b2 - l->tEnd) / 4.0) / 6.0;
        }
    }
    *value = It;
}

void Sum_Part_Values(DWQB_Result_Node* part) {
    if (!part) return;
    DWQB_Result_Values& s = part->values;
    std::memset(&s, 0, sizeof s);
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Result_Item* c = part->children ? part->children[i] : nullptr;
        if (!c) continue;
        const DWQB_Result_Values* v;
        if (c->kind == 3) {
            DWQB_Result_Node* child = reinterpret_cast<DWQB_Result_Node*>(c);
            Sum_Part_Values(child);
            v = &child->values;
        } else {
            v = &reinterpret_cast<DWQB_Line_Result*>(c)->values;
        }
        for (int k = 0; k < 6; ++k) s.axis[k] += v->axis[k];
        for (int k = 0; k < 4; ++k) s.third[k] += v->third[k];
        s.It += v->It;
        s.ItNode += v->ItNode;
        s.freePerimeter += v->freePerimeter;
        s.cellPerimeter += v->cellPerimeter;
        if (c->kind == 2) continue;
        for (int k = 0; k < 10; ++k) s.outline[k] += v->outline[k];
        if (!s.extents) {
            s.ymin = v->ymin, s.ymax = v->ymax, s.zmin = v->zmin, s.zmax = v->zmax;
            s.tmin = v->tmin, s.tmax = v->tmax;
            s.extents = 1;
        } else {
            s.ymin = std::min(s.ymin, v->ymin), s.ymax = std::max(s.ymax, v->ymax);
            s.zmin = std::min(s.zmin, v->zmin), s.zmax = std::max(s.zmax, v->zmax);
            s.tmin = std::min(s.tmin, v->tmin), s.tmax = std::max(s.tmax, v->tmax);
        }
    }
}

void Sum_Part_Terms(DWQB_Result_Node* part) {
    if (!part) return;
    double* s = part->values.sectorial;
    for (int k = 0; k < 7; ++k) s[k] = 0.0;
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Result_Item* c = part->children ? part->children[i] : nullptr;
        if (!c) continue;
        const double* v;
        if (c->kind == 3) {
            DWQB_Result_Node* child = reinterpret_cast<DWQB_Result_Node*>(c);
            Sum_Part_Terms(child);
            v = child->values.sectorial;
        } else {
            v = reinterpret_cast<DWQB_Line_Result*>(c)->values.sectorial;
        }
        for (int k = 0; k < 7; ++k) s[k] += v[k];
    }
}

int _Init_Result_Buffer(void) {
    DWQB_State* st = DWQB_Get_State();
    DWQB_Profile_Record* profile = DWQB_Get_Profile_Record();
    // 1. Flags and the given values.
    st->calcFlags = profile->options;
    const bool outline = outline_mode(st);
    std::memcpy(given, profile->values, sizeof given);
    // 2. A stopped section stays stopped.
    if (st->status != DWQB_OK) return st->status;
    int nodes = 0, lines = 0;
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) ++nodes;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) ++lines;
    if (nodes == 0 || lines == 0) return stop(st, DWQB_NO_NODES_OR_LINES);
    // The stress tables, the triangulation and the callers index lines by their place in the
    // profile record: a section beyond its room would lose its further lines there.
    if (nodes > DWQB_MAX_PROFILE_ITEMS || lines > DWQB_MAX_PROFILE_ITEMS) {
        std::printf("_Init_Result_Buffer: %d Knoten, %d Linien: mehr als %d nicht m\x94glich\n", nodes, lines,
                    DWQB_MAX_PROFILE_ITEMS); // möglich
        return stop(st, DWQB_TOO_LARGE);
    }
    // 3. Chord lengths and thicknesses.
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        const double L = std::hypot(l->endNode->y - l->startNode->y, l->endNode->z - l->startNode->z);
        l->values[DWQB_LV_LENGTH] = L;
        if (L == 0.0) return stop(st, DWQB_ZERO_LENGTH);
        if (l->tMean <= 0.0) return stop(st, DWQB_BAD_THICKNESS);
    }
    st->currentValues = nullptr;
    st->root = nullptr;
    st->shearCentre = nullptr;
    buffer.built = false;
    if (!outline) {
        // 4. Line model.
        const DWQB_Node_Lines at = DWQB_Lines_At_Nodes();
        if (!connected(st, at)) return stop(st, DWQB_LOOSE_NODE);
        DWQB_Line_Model_Analysis();
        // The stress tables read the lines and nodes from the profile record.
        DWQB_Fill_Profile_Record();
        publish_plates(st, false);
        return st->status; // 5 when the second moments were singular
    }
    // 5. Outline model: winged edge and outlines.
    const int parts = _Winged_Edge_Structure();
    _Set_Line_Outlines();
    // 6.-9. Tree and shear groups.
    if (!build_tree(st)) {
        if (!buffer.built) std::printf("_Init_Result_Buffer: Ergebnispuffer nicht anzulegen\n");
        buffer.built = false;
        return stop(st, DWQB_BUFFER_INCOMPLETE);
    }
    // 10. Values of every line result.
    DWQB_Result_Node* all = &buffer.nodes[1];
    for (int i = 0; i < all->head.count; ++i) line_result_values(reinterpret_cast<DWQB_Line_Result*>(all->children[i]));
    // 11. Sums and the principal values of the section.
    DWQB_Result_Node* head = &buffer.nodes[0];
    Sum_Part_Values(head);
    DWQB_Fill_Values_Record(working, &head->values, head);
    st->currentValues = working;
    std::memset(&root, 0, sizeof root);
    root.parts = head->head.count;
    Cell_Map cells;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        cells.of(l->leftFace, l->leftFlags);
        cells.of(l->rightFace, l->rightFlags);
    }
    root.cells = static_cast<int32_t>(cells.index.size());
    root.ymin = head->values.ymin;
    root.ymax = head->values.ymax;
    root.zmin = head->values.zmin;
    root.zmax = head->values.zmax;
    root.tmin = head->values.tmin;
    root.tmax = head->values.tmax;
    root.T1 = head->values.It;
    root.T2 = head->values.ItNode;
    root.Uf = head->values.freePerimeter;
    root.Uc = head->values.cellPerimeter;
    st->root = &root;
    (void)parts;
    // Shear flows, torsion and warping of the parts.
    static DWQB_Shear_Centre shear;
    const bool flows = DWQB_Outline_Flows(&shear, &root);
    if (flows) st->shearCentre = &shear;
    // 12. Publication and plates.
    DWQB_Publish_Section_Values();
    publish_plates(st, true);
    if (flows) return DWQB_OK;
    // A part without area has no flows: the section values are incomplete, and the section
    // says so instead of handing out zeros for It, Iw and the shear centre.
    std::printf("_Init_Result_Buffer: Schubfl\x81sse und W\x94lbwerte des Umrisses nicht berechnet\n");
    // Schubflüsse und Wölbwerte
    return stop(st, DWQB_NO_OUTLINE_FLOWS);
}

int DWQB_Finish(void) {
    const int r = _Init_Result_Buffer();
    Invalidate_Profile_Model();
    return r;
}

DWQB_Node* Find_Walk_Start(DWQB_Result_Node* part, DWQB_Line** line) {
    if (line) *line = nullptr;
    if (!part || part->head.kind != 3) return nullptr;
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Result_Item* c = part->children[i];
        if (!c || c->kind == 3 || !c->line) continue;
        DWQB_Line* l = c->line;
        if (reinterpret_cast<DWQB_Line_Result*>(c)->shearEntry) continue;
        DWQB_Node* free = l->startNode->index == 1 ? l->startNode : l->endNode->index == 1 ? l->endNode : nullptr;
        if (free) {
            if (line) *line = l;
            return free;
        }
    }
    return nullptr;
}

int _Walk_Section(const DWQB_Walk_Hooks* h) {
    DWQB_Result_Node* head = DWQB_Section_Head();
    if (!head || !h) return 0;
    if (h->sectionBefore && !h->sectionBefore(head, h->sectionUser)) return 0;
    for (int i = 0; i < head->head.count; ++i) {
        DWQB_Result_Item* c = head->children[i];
        if (!c || c->kind != 3) return 0;
        if (!Walk_Part(reinterpret_cast<DWQB_Result_Node*>(c), h)) return 0;
    }
    if (h->sectionAfter && !h->sectionAfter(head, h->sectionUser)) return 0;
    return 1;
}

int _Line_Code(int32_t number, int* sign) {
    const DWQB_Line* line = DWQB_Get_Line(number);
    DWQB_Result_Node* head = DWQB_Section_Head();
    if (!line || !head) return 0;
    int position = 0;
    for (int p = 0; p < head->head.count; ++p) {
        const DWQB_Result_Node* part = reinterpret_cast<const DWQB_Result_Node*>(head->children[p]);
        for (int i = 0; i < part->shearCount; ++i) {
            ++position;
            const DWQB_Shear_Entry& e = part->entries[i];
            if (e.line != line) continue;
            int code = position + 1000 * ((e.flags >> 17) & 3) + ((e.flags & DWQB_SHEAR_BRANCH) ? 10000 : 0);
            const bool back = e.flags & DWQB_SHEAR_FROM_END;
            if (sign) *sign = back ? -1 : 1;
            return back ? -code : code;
        }
    }
    return 0;
}

int _Line_Kind(const DWQB_Line* line) {
    return line ? line->kind : 0;
}

int DWQB_Fill_Section_Values(DWQB_Section_Values* out, const DWQB_Root_Values* R, const double* G,
                             const DWQB_Shear_Centre* P) {
    if (!out || !R || !G || !P) return 0;
    std::memset(out, 0, sizeof *out);
    // v(k) is the value numbered k of the record (3 ... 87).
    auto v = [&](int k) -> double& { return out->values[k - 3]; };
    auto absq = [](double a, double b) { return b != 0.0 ? std::fabs(a / b) : 0.0; };
    out->parts = R->parts;
    out->cells = R->cells;
    v(3) = R->ymin, v(4) = R->ymax, v(5) = R->zmin, v(6) = R->zmax;
    for (int k = 0; k < 4; ++k) v(7 + k) = G[16 + k], v(11 + k) = G[30 + k];
    v(15) = R->ymax - R->ymin, v(16) = R->zmax - R->zmin;
    v(17) = G[31] - G[30], v(18) = G[33] - G[32];
    v(19) = R->tmin, v(20) = R->tmax;
    v(21) = R->Uf, v(22) = R->Uc, v(23) = R->Uf + R->Uc;
    const double A = G[0], alpha = G[11];
    const double invA = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    v(24) = A, v(25) = G[1], v(26) = G[2], v(27) = alpha;
    v(28) = G[5], v(29) = G[6], v(30) = G[7];
    v(31) = G[8], v(32) = G[9], v(33) = G[10];
    v(34) = std::sqrt(std::fabs(G[8] * invA)), v(35) = std::sqrt(std::fabs(G[9] * invA));
    v(36) = std::sqrt(std::fabs(G[10] * invA));
    v(37) = std::fabs(G[23]), v(38) = std::fabs(G[22]), v(39) = std::fabs(G[25]), v(40) = std::fabs(G[24]);
    v(41) = std::min(std::fabs(G[22]), std::fabs(G[23])), v(42) = std::min(std::fabs(G[24]), std::fabs(G[25]));
    const double Ieta = G[12], Izeta = G[13], Ip = Ieta + Izeta;
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double dy = P->yM - G[1], dz = P->zM - G[2];
    const double etaM = dy * c + dz * s, zetaM = -dy * s + dz * c;
    const double IpM = A * (etaM * etaM + zetaM * zetaM) + Ip;
    v(43) = Ieta, v(44) = Izeta, v(45) = Ip, v(46) = IpM;
    v(47) = std::sqrt(std::fabs(Ieta * invA)), v(48) = std::sqrt(std::fabs(Izeta * invA));
    v(49) = std::sqrt(std::fabs(Ip * invA));
    v(50) = std::fabs(G[35]), v(51) = std::fabs(G[34]), v(52) = std::fabs(G[37]), v(53) = std::fabs(G[36]);
    v(54) = std::min(std::fabs(G[34]), std::fabs(G[35])), v(55) = std::min(std::fabs(G[36]), std::fabs(G[37]));
    v(56) = P->yM, v(57) = P->zM, v(58) = dy, v(59) = dz, v(60) = etaM, v(61) = zetaM;
    v(62) = P->total, v(63) = P->Iomega;
    v(64) = IpM != 0.0 ? std::sqrt(std::fabs(P->Iomega / IpM)) : 0.0;
    v(65) = P->Cz, v(66) = P->Cy, v(67) = P->poleY, v(68) = P->poleZ;
    v(69) = absq(P->Iomega, P->poleY), v(70) = absq(P->Iomega, P->poleZ), v(71) = std::min(v(69), v(70));
    v(72) = R->T1 + R->T2, v(73) = R->T1, v(74) = R->T2;
    v(75) = R->kyy, v(76) = R->kzz, v(77) = R->kyz;
    auto share = [&](double k) { return k != 0.0 ? A / k : A; };
    v(78) = share(R->kyy), v(79) = share(R->kzz);
    const double keta = R->kyy * c * c + R->kzz * s * s + 2.0 * R->kyz * s * c;
    const double kzeta = R->kyy * s * s + R->kzz * c * c - 2.0 * R->kyz * s * c;
    v(80) = keta, v(81) = kzeta, v(82) = share(keta), v(83) = share(kzeta);
    v(84) = std::fabs(A) > 0.001 ? std::sqrt(IpM / A) : 0.0;
    v(85) = G[14] - 2.0 * etaM, v(86) = G[15] - 2.0 * zetaM;
    v(87) = P->wagner;
    return 1;
}

void DWQB_Publish_Section_Values(void) {
    DWQB_State* st = DWQB_Get_State();
    DWQB_Profile_Record* profile = DWQB_Get_Profile_Record();
    double* val = profile->values;
    // 1. Arrays.
    DWQB_Fill_Profile_Record();
    profile->cellCount = 0;
    // 2. The principal values, with the caller's where they are given.
    if (!st->currentValues) return;
    double G[DWQB_GV_COUNT];
    std::memcpy(G, st->currentValues, sizeof G);
    const int flags = st->calcFlags;
    if (flags & DWQB_OPT_GIVEN_VALUES) {
        const double A = given[DWQB_A], ys = given[DWQB_YS], zs = given[DWQB_ZS], a = given[DWQB_ALPHA];
        const double Ieta = given[DWQB_IETA], Izeta = given[DWQB_IZETA];
        G[DWQB_GV_A] = A, G[DWQB_GV_YS] = ys, G[DWQB_GV_ZS] = zs, G[DWQB_GV_ALPHA] = a;
        G[DWQB_GV_IETA] = Ieta, G[DWQB_GV_IZETA] = Izeta;
        G[DWQB_GV_WETA_ZMAX] = given[DWQB_WETA_POS], G[DWQB_GV_WETA_ZMIN] = given[DWQB_WETA_NEG];
        G[DWQB_GV_WZETA_EMAX] = given[DWQB_WZETA_POS], G[DWQB_GV_WZETA_EMIN] = given[DWQB_WZETA_NEG];
        G[DWQB_GV_SY] = A * ys, G[DWQB_GV_SZ] = A * zs;
        if (ys == 0.0 && zs == 0.0 && a == 0.0) {
            G[DWQB_GV_IY] = G[DWQB_GV_IZZ0] = Ieta;
            G[DWQB_GV_IZ] = G[DWQB_GV_IYY0] = Izeta;
            G[DWQB_GV_IYZ] = G[DWQB_GV_IYZ0] = 0.0;
        } else {
            const double c = std::cos(a), s = std::sin(a);
            G[DWQB_GV_IY] = Izeta * s * s + Ieta * c * c;
            G[DWQB_GV_IZ] = Ieta * s * s + Izeta * c * c;
            G[DWQB_GV_IYZ] = (Izeta - Ieta) * s * c;
            G[DWQB_GV_IZZ0] = G[DWQB_GV_IY] + A * zs * zs;
            G[DWQB_GV_IYY0] = G[DWQB_GV_IZ] + A * ys * ys;
            G[DWQB_GV_IYZ0] = G[DWQB_GV_IYZ] + A * ys * zs;
        }
    }
    // 3. Without the shear-centre and root records the profile keeps its values.
    if (!st->shearCentre || !st->root) return;
    DWQB_Section_Values sv;
    DWQB_Fill_Section_Values(&sv, st->root, G, st->shearCentre);
    auto v = [&](int k) -> double& { return sv.values[k - 3]; };
    // 4. Given overrides.
    if ((flags & DWQB_OPT_GIVEN_IT) && given[DWQB_IT] > 0.0) v(72) = given[DWQB_IT];
    if ((flags & DWQB_OPT_GIVEN_IOMEGA) && given[DWQB_IOMEGA] > 0.0) {
        const double Iw = given[DWQB_IOMEGA];
        v(63) = Iw;
        v(62) = std::max(Iw, (v(56) - v(25)) * v(65) + (v(26) - v(57)) * v(66) + Iw);
    }
    if (flags & DWQB_OPT_GIVEN_WARPING) {
        v(62) = given[DWQB_IOMEGA_S], v(56) = given[DWQB_YM], v(57) = given[DWQB_ZM];
        v(87) = given[DWQB_R_OMEGA], v(65) = given[DWQB_AOMEGA_Z], v(66) = given[DWQB_AOMEGA_Y];
    }
    // 5. The profile values.
    const double A = v(24);
    val[DWQB_A] = A, val[DWQB_YS] = v(25), val[DWQB_ZS] = v(26);
    val[DWQB_SZ] = A * v(25), val[DWQB_SY] = A * v(26);
    val[DWQB_IY0] = v(28), val[DWQB_IZ0] = v(29), val[DWQB_IYZ0] = v(30);
    val[DWQB_IT] = v(72);
    val[DWQB_IY] = v(31), val[DWQB_IZ] = v(32), val[DWQB_IYZ] = v(33);
    val[DWQB_IP] = v(43) + v(44);
    val[DWQB_ALPHA] = v(27);
    val[DWQB_IETA] = v(43), val[DWQB_IZETA] = v(44);
    val[DWQB_WETA_POS] = G[35], val[DWQB_WETA_NEG] = G[34], val[DWQB_WZETA_POS] = G[37], val[DWQB_WZETA_NEG] = G[36];
    val[DWQB_RZETA_INT] = G[15], val[DWQB_RETA_INT] = G[14];
    val[DWQB_YM] = v(56), val[DWQB_ZM] = v(57);
    val[DWQB_IP2] = std::fabs(A) > 0.001 ? (v(43) + v(44)) / A : 0.0;
    val[DWQB_R_OMEGA] = v(87);
    val[DWQB_AOMEGA_Z] = v(65), val[DWQB_AOMEGA_Y] = v(66);
    val[DWQB_IOMEGA_S] = v(62), val[DWQB_IOMEGA] = v(63);
    val[DWQB_SHEAR_KYY] = v(75), val[DWQB_SHEAR_KZZ] = v(76);
    val[DWQB_OMEGA_MIN] = v(67), val[DWQB_OMEGA_MAX] = v(68);
    val[DWQB_YMIN] = v(3), val[DWQB_YMAX] = v(4), val[DWQB_ZMIN] = v(5), val[DWQB_ZMAX] = v(6);
    val[DWQB_T_MAX] = v(20);
    profile->cellCount = sv.cells;
    // 6. Extremes of the sampled unit flows: torsion and the negated shear extremes as stresses,
    //    the shear extremes again as flows.
    double lo[3], hi[3];
    if (_Sample_Section_Flows(DWQB_FLOW_PRINCIPAL | DWQB_FLOW_STRESS, 11, lo, hi)) {
        val[DWQB_TFLOW_MIN] = lo[2];
        val[DWQB_TFLOW_MAX] = hi[2];
        val[DWQB_FLOW_EXT_3] = -std::max(hi[0], hi[1]);
        val[DWQB_FLOW_EXT_4] = -std::min(lo[0], lo[1]);
    }
    if (_Sample_Section_Flows(DWQB_FLOW_PRINCIPAL, 11, lo, hi)) {
        val[DWQB_FLOW_EXT_1] = -std::max(hi[0], hi[1]);
        val[DWQB_FLOW_EXT_2] = -std::min(lo[0], lo[1]);
    }
    // 7. Plastic values.
    DWQB_Calc_Plastic(val[DWQB_A], val[DWQB_YS], val[DWQB_ZS]);
    if ((flags & DWQB_OPT_GIVEN_PLASTIC) && given[DWQB_WPL_Y] != 0.0 && given[DWQB_WPL_Z] != 0.0) {
        val[DWQB_WPL_Y] = given[DWQB_WPL_Y];
        val[DWQB_WPL_Z] = given[DWQB_WPL_Z];
    }
}

} // extern "C"
