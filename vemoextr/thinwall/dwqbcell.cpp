// Closed cells: breadth-first search over the nodes, every line that reaches a node already in
// the tree closes one cell, whose chain runs from the meeting point of the two tree paths.
#include "vemoextr/thinwall/dwqbcell.h"

#include "vemoextr/thinwall/dwqbwing.h"
#include "qrnalloc.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Finds the closed cells of the current section and gives callers two ways to visit them.
// _Find_Cells builds one edge chain per cell in the module state; Set_Cell_Lines and then
// Next_Cell_Line step through those chains with a single shared cursor. A new search hands the old
// chains back for reuse, so the cursor has to be set again after it. The two walk functions ignore
// the chains and go by the face pointers and flags of the lines, which must be filled in
// beforehand.
constexpr const char* SOURCE = "dwqb";

// A record's index is its order of discovery, so the table doubles as the queue of the search. The
// root's upward list stays empty, because its lines are all claimed in the first pass; climbs
// along upward[0] end there.
struct Record {
    DWQB_Node* node = nullptr;
    std::vector<int> upward;    // tree parent first, then the records that closed a cell here
    std::vector<int> neighbour; // tree children and records at which a line from here closed a cell
};

// Work table of the search; kept between searches like the line and node records.
std::vector<Record> records;

// The hash depends on the order of the pair, as equality does, so a line has to be entered under
// both directions to be found either way.
struct Pair_Hash {
    size_t operator()(const std::pair<const DWQB_Node*, const DWQB_Node*>& p) const {
        return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
    }
};

// Reuses a released edge before allocating. The edge comes back cleared, with no links and no
// line; null means the allocation failed.
DWQB_Cell_Edge* new_edge(DWQB_State* st) {
    DWQB_Cell_Edge* e = st->edgeFree;
    if (e) st->edgeFree = e->next;
    else e = static_cast<DWQB_Cell_Edge*>(QRN_Malloc(SOURCE, __LINE__, "cell edge", sizeof *e));
    if (e) *e = DWQB_Cell_Edge{};
    return e;
}

// Cursor of Next_Cell_Line: the next edge of the current chain and, with a cell, the
// orientation of each of that cell's lines.
struct Cell_Cursor {
    DWQB_Cell_Edge* edge = nullptr;
    bool filtered = false;
    std::unordered_map<const DWQB_Line*, int> cellLines;
};
Cell_Cursor cursor;

int orientation_of(const DWQB_Cell_Edge* e) {
    return e->first == e->line->startNode ? 1 : -1;
}

} // namespace

extern "C" {

// Chooses the chain to step through. With cell = -1 each edge that has a line is delivered; with a
// cell index only the lines that chain shares with that cell are. A bad index gives 0 and leaves
// the cursor empty, so Next_Cell_Line then returns null at once.
int Set_Cell_Lines(int list, int cell) {
    const DWQB_State* st = DWQB_Get_State();
    cursor = Cell_Cursor{};
    if (list < 0 || list > st->lastCell || cell > st->lastCell || cell < -1) return 0;
    cursor.edge = st->cellHeads[list];
    if (cell >= 0) {
        cursor.filtered = true;
        for (const DWQB_Cell_Edge* e = st->cellHeads[cell]; e; e = e->next)
            if (e->line) cursor.cellLines.emplace(e->line, orientation_of(e));
    }
    return 1;
}

DWQB_Line* Next_Cell_Line(int* orientation) {
    for (; cursor.edge; cursor.edge = cursor.edge->next) {
        const DWQB_Cell_Edge* e = cursor.edge;
        if (!e->line) continue;
        int o = orientation_of(e);
        if (cursor.filtered) {
            auto it = cursor.cellLines.find(e->line);
            if (it == cursor.cellLines.end()) continue;
            // For a shared line the orientation reported is the one in the filter cell, not in the
            // chain being walked.
            o = it->second;
        }
        // The return skips the loop's own step, so the cursor must move on here or the same line
        // would come again.
        cursor.edge = e->next;
        if (orientation) *orientation = o;
        return e->line;
    }
    return nullptr;
}

void DWQB_Free_Cell_Edges(void) {
    DWQB_State* st = DWQB_Get_State();
    // Chains still in use go to the free list first, so the loop below frees them too.
    DWQB_Release_Cells();
    while (st->edgeFree) {
        DWQB_Cell_Edge* next = st->edgeFree->next;
        QRN_Free(SOURCE, __LINE__, "cell edge", st->edgeFree);
        st->edgeFree = next;
    }
}

// Returns the number of nodes, not of cells. The outcome is in cellStatus: the cell count, -1 if
// some node cannot be reached from the first one, -2 if memory ran out.
int _Find_Cells(void) {
    DWQB_State* st = DWQB_Get_State();
    DWQB_Release_Cells();
    int count = 0;
    for (DWQB_Node* n = st->nodeHead; n; n = n->next) {
        n->index = 0;
        ++count;
    }
    // workInt marks a line as used. Each line is met from both its end nodes, and without the mark
    // the second meeting would close a false cell.
    for (DWQB_Line* l = st->lineHead; l; l = l->next) l->workInt = 0;
    try {
        if (records.size() < static_cast<size_t>(count)) records.resize(count);
    } catch (const std::bad_alloc&) {
        st->cellStatus = -2;
        return count;
    }
    for (int i = 0; i < count; ++i) {
        records[i].node = nullptr;
        records[i].upward.clear();
        records[i].neighbour.clear();
    }
    if (!count) {
        st->cellStatus = 0;
        return 0;
    }
    const DWQB_Node_Lines at = DWQB_Lines_At_Nodes();
    // First line of the line list between two nodes, either way round.
    std::unordered_map<std::pair<const DWQB_Node*, const DWQB_Node*>, DWQB_Line*, Pair_Hash> joining;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        joining.emplace(std::make_pair(l->startNode, l->endNode), l);
        joining.emplace(std::make_pair(l->endNode, l->startNode), l);
    }
    std::unordered_map<const DWQB_Node*, int> record_of;
    records[0].node = st->nodeHead;
    record_of[st->nodeHead] = 0;
    int used = 1, cells = 0;
    std::vector<int> mark(count, -1); // the closing step that marked P's tree path

    for (int r = 0; r < count; ++r) {
        // An empty record before count is reached means the queue ran dry: the remaining nodes
        // hang on no line path from the first node.
        if (!records[r].node) {
            DWQB_Release_Cells(); // no complete cell list
            st->cellStatus = -1;
            return count;
        }
        DWQB_Node* P = records[r].node;
        for (DWQB_Line* l : at.of(P)) {
            if (l->workInt || !l->startNode || !l->endNode) continue;
            l->workInt = 1;
            DWQB_Node* Q = l->startNode == P ? l->endNode : l->startNode;
            if (Q == P) continue; // a loop of one line encloses nothing
            auto found = record_of.find(Q);
            if (found == record_of.end()) {
                records[used].node = Q;
                records[used].upward.assign(1, r);
                records[r].neighbour.push_back(used);
                record_of[Q] = used++;
                continue;
            }
            const int rq = found->second;
            int E = records[rq].upward.empty() ? rq : records[rq].upward.back();
            records[rq].upward.push_back(r);
            records[r].neighbour.push_back(rq);

            // P's tree path, marked for this cell.
            for (int a = r;; a = records[a].upward[0]) {
                // The cell number serves as the mark, so marks left by earlier cells need no
                // clearing.
                mark[a] = cells;
                if (records[a].upward.empty()) break;
            }
            DWQB_Cell_Edge* head = nullptr;
            DWQB_Cell_Edge* tail = nullptr;
            bool ok = true;
            auto add = [&](DWQB_Node* a, DWQB_Node* b) {
                DWQB_Cell_Edge* e = new_edge(st);
                if (!e) {
                    ok = false;
                    return;
                }
                e->first = a;
                e->second = b;
                if (head && b == head->first) {
                    e->next = head;
                    head->prev = e;
                    head = e;
                } else {
                    e->prev = tail;
                    if (tail) tail->next = e;
                    else head = e;
                    tail = e;
                }
            };
            add(records[E].node, Q);
            // Climbs from Q's side until it meets P's marked path; E is then the meeting point,
            // where the climb from P below stops.
            while (ok && mark[E] != cells && !records[E].upward.empty()) {
                const int parent = records[E].upward[0];
                add(records[parent].node, records[E].node);
                E = parent;
            }
            add(Q, P);
            for (int a = r; ok && a != E && !records[a].upward.empty(); a = records[a].upward[0])
                add(records[a].node, records[records[a].upward[0]].node);
            if (!ok || !DWQB_Grow_Cells(cells + 1)) {
                // This chain is not yet in cellHeads, so DWQB_Release_Cells would not return it.
                for (DWQB_Cell_Edge* e = head; e;) { // the unfinished chain back to the free list
                    DWQB_Cell_Edge* next = e->next;
                    e->next = st->edgeFree;
                    st->edgeFree = e;
                    e = next;
                }
                DWQB_Release_Cells();
                st->cellStatus = -2;
                return count;
            }
            for (DWQB_Cell_Edge* e = head; e; e = e->next) {
                auto j = joining.find({e->first, e->second});
                if (j != joining.end()) e->line = j->second;
                else std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
            }
            st->cellHeads[cells] = head;
            st->cellFlow[cells] = 0.0;
            st->lastCell = cells++;
        }
    }
    st->cellStatus = cells;
    return count;
}

// Calls the before hook, then the line hook, then the after hook; absent hooks are skipped and a 0
// from any of them ends the walk with 0. A line with the cell on both sides is reported twice,
// each time with that side's flags.
int _Walk_Cell(DWQB_Result_Item** children, int count, DWQB_Line* face, uint32_t flags,
               const DWQB_Cell_Hooks* h) {
    if (!h) return 0;
    if (h->before && !h->before(face, flags, h->cellUser)) return 0;
    if (h->line) {
        for (int i = 0; i < count; ++i) {
            DWQB_Line* l = children && children[i] ? children[i]->line : nullptr;
            if (!l) continue;
            if (l->leftFace == face && (l->leftFlags & DWQB_FACE_CELL) &&
                !h->line(l, face, l->leftFlags, h->lineUser))
                return 0;
            if (l->rightFace == face && (l->rightFlags & DWQB_FACE_CELL) &&
                !h->line(l, face, l->rightFlags, h->lineUser))
                return 0;
        }
    }
    if (h->after && !h->after(face, flags, h->cellUser)) return 0;
    return 1;
}

// A cell is recognised at its start line, the one that is its own face, so it is visited from
// there and not from its other lines. Children of kind 3 are passed over, not descended into.
int _Walk_Part_Cells(DWQB_Result_Node* part, const DWQB_Cell_Hooks* h) {
    if (!part || part->head.kind != 3) return 0;
    for (int i = 0; i < part->head.count; ++i) {
        DWQB_Result_Item* c = part->children ? part->children[i] : nullptr;
        if (!c || c->kind == 3 || !c->line) continue;
        DWQB_Line* l = c->line;
        const bool left = l->leftFace == l && (l->leftFlags & DWQB_FACE_CELL);
        if (left && !_Walk_Cell(part->children, part->head.count, l, l->leftFlags, h)) return 0;
        const bool right = l->rightFace == l && (l->rightFlags & DWQB_FACE_CELL);
        const uint32_t marks = DWQB_FACE_FROM_RIGHT | DWQB_FACE_FROM_LEFT;
        // When the line is its own face on both sides, equal direction marks mean the same cell,
        // already walked from the left; differing marks call for a second walk.
        if (right && (!left || (l->leftFlags & marks) != (l->rightFlags & marks)) &&
            !_Walk_Cell(part->children, part->head.count, l, l->rightFlags, h))
            return 0;
    }
    return 1;
}

void _Solve_Cell_Equations(double* M, double* b, int n) {
    Solve_Cell_Equations(M, b, nullptr, nullptr, n, 1);
}

} // extern "C"
