// Thin-walled section kernel: the model of the current section, its line geometry and the cells
// buffer. Records are recycled through free lists, so rebuilding a section costs no allocation
// once the largest section so far has been built.
#include "vemoextr/thinwall/dwqb.h"

#include "vemoextr/thinwall/dwqbhook.h"
#include "vemoextr/thinwall/dwqbres.h"

#include "qrnalloc.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// A last cell of -1 means that there are none. With the plain zero, DWQB_Release_Cells would read
// cellHeads[0] before the array exists.
DWQB_State state = [] {
    DWQB_State s{};
    s.lastCell = -1;
    return s;
}();
DWQB_Profile_Record profile{};
DWQB_Key module_key{};

// Number -> nodes with that number in list order: a line takes the last one and counts all.
std::unordered_map<int32_t, std::vector<DWQB_Node*>> node_index;

constexpr const char* SOURCE = "dwqb";

// Moves a list onto its free list record by record; used when the list lost its tail.
void take_apart_lists() {
    // Each line gives back its hold on its two nodes, and a node goes to the free list when its
    // last hold is gone. A line that starts and ends at the same node counted it twice when it was
    // made and releases it twice here.
    while (state.lineHead) {
        DWQB_Line* line = state.lineHead;
        state.lineHead = line->next;
        for (DWQB_Node* node : {line->startNode, line->endNode}) {
            // A count already at zero marks a node that has left the list; moving it again would
            // corrupt the free list.
            if (!node || node->refCount <= 0) continue;
            if (--node->refCount > 0) continue;
            // Unlink the node from the node list and put it onto the free list.
            if (node->prev) node->prev->next = node->next;
            else if (state.nodeHead == node) state.nodeHead = node->next;
            if (node->next) node->next->prev = node->prev;
            else if (state.nodeTail == node) state.nodeTail = node->prev;
            node->prev = nullptr;
            node->next = state.nodeFree;
            state.nodeFree = node;
        }
        line->prev = nullptr;
        line->next = state.lineFree;
        state.lineFree = line;
    }
    // What is left are nodes no line uses and nodes sharing a number with a later one: a line
    // counts them but points to the later node, so the loop above does not bring their count to
    // zero.
    while (state.nodeHead) {
        DWQB_Node* node = state.nodeHead;
        state.nodeHead = node->next;
        node->prev = nullptr;
        node->next = state.nodeFree;
        state.nodeFree = node;
    }
    // Appending looks at the tail to decide whether the list is empty, so a tail left over would
    // link new records behind a recycled one.
    state.lineTail = nullptr;
    state.nodeTail = nullptr;
}

// Half the wall thickness at s, where s runs from -1 at the start to 1 at the end. Thicknesses 1
// and 2 are stored as mean 0.75 and slope 0.25, giving 0.5 at the start and 1.0 at the end.
double half_thickness(const DWQB_Line_Geometry* g, double s) {
    return g->halfThickMean + s * g->halfThickSlope;
}

// Turns a local (u, v) of the chord frame into section coordinates.
void chord_to_section(const DWQB_Line_Geometry* g, double u, double v, double* y, double* z) {
    // This is a rotation without the origin, so it serves both points, to which the caller adds ym
    // and zm, and tangents, which need no origin.
    if (y) *y = u * g->cosChord - v * g->sinChord;
    if (z) *z = u * g->sinChord + v * g->cosChord;
}

} // namespace

extern "C" {

// The address is that of the one state of the process and stays the same across sections; the
// records it points to are recycled by DWQB_Reset.
DWQB_State* DWQB_Get_State(void) {
    return &state;
}

DWQB_Profile_Record* DWQB_Get_Profile_Record(void) {
    return &profile;
}

DWQB_Key* DWQB_Get_Module_Key(void) {
    return &module_key;
}

// Empties the section but keeps its memory for the next one. Pointers to nodes or lines obtained
// before the call must not be used after it, since the records are handed out again.
void DWQB_Reset(void) {
    DWQB_Release_Cells(); // the chains name lines of this section
    DWQB_Release_Hook_Object();
    DWQB_Clear_Result_Buffer();
    // A list with a head but no tail cannot be joined to the free list in one step and has to be
    // walked.
    if ((state.lineHead && !state.lineTail) || (state.nodeHead && !state.nodeTail)) {
        take_apart_lists();
    } else {
        if (state.lineHead) {
            // The whole list goes in front of the free list by one link, however long it is.
            // Reference counts may stay as they are, because a record is zeroed when it is taken
            // out again.
            state.lineTail->next = state.lineFree;
            state.lineFree = state.lineHead;
        }
        if (state.nodeHead) {
            state.nodeTail->next = state.nodeFree;
            state.nodeFree = state.nodeHead;
        }
        state.lineHead = state.lineTail = nullptr;
        state.nodeHead = state.nodeTail = nullptr;
    }
    // The index holds pointers to nodes now on the free list; a leftover entry would tie a new
    // line to a recycled node.
    node_index.clear();
    // The cached line is recycled as well, and DWQB_Get_Line would return it for the same number
    // without searching.
    state.cacheNumber = 0;
    state.cacheLine = nullptr;
    for (int i = 0; i < 2; ++i) {
        if (state.outlineSection[i]) Release_Querschnitt(state.outlineSection[i]);
        state.outlineSection[i] = nullptr;
        // Clearing the mark lets the next section's outline be used again by Thin_Wall_Current.
        state.outlineFailed[i] = 0;
    }
    state.status = DWQB_OK;
}

// Starts a new section with a blank profile record. Options are cleared too, so they have to be
// set after this call. The arrays of nodes and lines keep their old entries, which the zero counts
// put out of use.
void DWQB_Begin(void) {
    DWQB_Reset();
    std::memset(profile.name, 0, sizeof profile.name);
    profile.name[0] = ' ';
    profile.profileKind = -1;
    profile.codes[0] = profile.codes[1] = -1;
    profile.options = 0;
    profile.lineCount = 0;
    profile.nodeCount = 0;
    profile.cellCount = 0;
    for (double& v : profile.values) v = 0.0;
}

// Appends a node, so list order is the order of creation. A number may occur more than once. If
// memory runs out the result is null and the status is unchanged; a line that names the number and
// finds no node then sets DWQB_MISSING_NODE.
DWQB_Node* New_Thin_Wall_Node(int32_t number, double y, double z) {
    DWQB_Node* node = state.nodeFree;
    if (node) {
        state.nodeFree = node->next;
    } else {
        node = static_cast<DWQB_Node*>(QRN_Malloc(SOURCE, __LINE__, "DWQB_Node", sizeof(DWQB_Node)));
        if (!node) return nullptr;
    }
    // A recycled record still carries its free list link, old reference count and index, so it is
    // cleared before it is filled.
    std::memset(node, 0, sizeof *node);
    node->number = number;
    node->y = y;
    node->z = z;
    node->prev = state.nodeTail;
    if (state.nodeTail) state.nodeTail->next = node;
    else state.nodeHead = node;
    state.nodeTail = node;
    node_index[number].push_back(node);
    return node;
}

DWQB_Line* DWQB_New_Line(int32_t number, int32_t kind, int32_t startNumber, int32_t endNumber,
                         const double* block) {
    DWQB_Line* line = state.lineFree;
    if (line) {
        state.lineFree = line->next;
    } else {
        line = static_cast<DWQB_Line*>(QRN_Malloc(SOURCE, __LINE__, "DWQB_Line", sizeof(DWQB_Line)));
        if (!line) {
            // A wall left out would give plausible but wrong values: the section is unusable.
            state.status = DWQB_MISSING_NODE;
            return nullptr;
        }
    }
    std::memset(line, 0, sizeof *line);
    // A line without both end nodes never reaches _Line_Geometry, so it gets a valid chord
    // direction here instead of a zero vector.
    line->geometry.cosChord = 1.0;
    line->geometry.tolerance = 0.001;
    // The segments count as void until an outline has been computed for the line.
    for (DWQB_Outline_Segment& s : line->outline) s.flags = DWQB_SEG_VOID;
    // The line joins the list before its nodes are looked up, so one with a missing node stays in
    // the section and appears in the profile record with -1 for that end.
    line->prev = state.lineTail;
    if (state.lineTail) state.lineTail->next = line;
    else state.lineHead = line;
    state.lineTail = line;

    // The block holds the thickness at start and end, the sagitta, the two cuts and four
    // roundings, in this order. Without a block all are zero.
    double p[9] = {};
    if (block) std::memcpy(p, block, sizeof p);
    line->tStart = p[0];
    line->tEnd = p[1];
    line->cutStart = p[3];
    line->cutEnd = p[4];
    for (int i = 0; i < 4; ++i) line->rounding[i] = p[5 + i];
    line->tMean = (p[0] + p[1]) / 2.0;

    // Every node with a matching number is counted; the last one in list order is taken.
    for (int32_t n : {startNumber, endNumber}) {
        // Looking up with find leaves the index unchanged for an unknown number; operator[] would
        // add an empty vector, and back() on that is undefined.
        auto it = node_index.find(n);
        if (it == node_index.end()) continue;
        for (DWQB_Node* node : it->second) node->refCount++;
    }
    if (auto it = node_index.find(startNumber); it != node_index.end()) line->startNode = it->second.back();
    if (auto it = node_index.find(endNumber); it != node_index.end()) line->endNode = it->second.back();
    line->number = number;
    line->kind = kind;

    if (line->startNode && line->endNode) {
        _Line_Geometry(line->startNode->y, line->startNode->z, line->endNode->y, line->endNode->z, p[2],
                       line->tStart, line->tEnd, 0.001, &line->geometry);
    } else {
        // The line is still returned, so a caller learns of the missing node from the status,
        // which stays set until the next reset.
        state.status = DWQB_MISSING_NODE;
    }
    return line;
}

DWQB_Line* DWQB_Add_Line(int32_t number, int32_t startNumber, int32_t endNumber, double thickness) {
    const double block[9] = {thickness, thickness, 0, 0, 0, 0, 0, 0, 0};
    return DWQB_New_Line(number, 0, startNumber, endNumber, block);
}

// Copies the section into the fixed-size record and returns 1 as soon as something does not fit,
// keeping what was copied so far. Too many nodes end the copy before the first line, leaving the
// line count at 0.
int DWQB_Fill_Profile_Record(void) {
    profile.nodeCount = 0;
    profile.lineCount = 0;
    for (DWQB_Node* node = state.nodeHead; node; node = node->next) {
        // The position is kept in the node because the line loop below refers to nodes by it; the
        // nodes therefore have to come first.
        node->index = profile.nodeCount;
        if (profile.nodeCount == DWQB_MAX_PROFILE_ITEMS) return 1;
        profile.nodeNumbers[profile.nodeCount] = node->number;
        profile.nodeY[profile.nodeCount] = static_cast<float>(node->y);
        profile.nodeZ[profile.nodeCount] = static_cast<float>(node->z);
        profile.nodeCount++;
    }
    for (DWQB_Line* line = state.lineHead; line; line = line->next) {
        if (profile.lineCount == DWQB_MAX_PROFILE_ITEMS) return 1;
        const int i = profile.lineCount++;
        profile.lineNumbers[i] = line->number;
        profile.lineStart[i] = line->startNode ? line->startNode->index : -1;
        profile.lineEnd[i] = line->endNode ? line->endNode->index : -1;
        profile.lineThickness[i] = static_cast<float>(line->tMean);
    }
    return 0;
}

DWQB_Line* DWQB_Get_Line(int32_t number) {
    // The pointer is tested as well as the number, since after a reset the cached number is 0,
    // which a line could also have.
    if (state.cacheLine && state.cacheNumber == number) return state.cacheLine;
    for (DWQB_Line* line = state.lineHead; line; line = line->next) {
        if (line->number == number) {
            state.cacheNumber = number;
            state.cacheLine = line;
            return line;
        }
    }
    return nullptr;
}

DWQB_Outline_Segment* DWQB_Get_Line_Outline(int32_t number) {
    DWQB_Line* line = DWQB_Get_Line(number);
    return line ? line->outline : nullptr;
}

// Gives the first line with this number in list order. If there is none, the result is 0 and the
// outputs are left untouched.
int DWQB_Get_Line_Values(int32_t number, double* omegaStart, double* omegaEnd) {
    for (DWQB_Line* line = state.lineHead; line; line = line->next) {
        if (line->number != number) continue;
        if (omegaStart) *omegaStart = line->values[DWQB_LV_OMEGA_START];
        if (omegaEnd) *omegaEnd = line->values[DWQB_LV_OMEGA_END];
        return 1;
    }
    return 0;
}

// Finds a point of an outline segment, with t from -1 at its start to 1 at its end. At t = -1 the
// straight form reduces to ya, at t = 0 to the middle. A null segment gives the origin.
void DWQB_Outline_Point(double t, const DWQB_Outline_Segment* seg, double* y, double* z) {
    double py = 0.0, pz = 0.0;
    if (seg) {
        if (!(seg->flags & DWQB_SEG_ARC)) {
            py = ((seg->ya + seg->ye) + (seg->ye - seg->ya) * t) / 2.0;
            pz = ((seg->za + seg->ze) + (seg->ze - seg->za) * t) / 2.0;
        } else if (seg->followLine) {
            // An arc that follows a wall is interpolated in the wall's own parameters, not in
            // coordinates. With o = 1 at both ends it keeps half the local thickness from the
            // axis, even where the wall tapers.
            const double s = ((seg->sa + seg->se) + (seg->se - seg->sa) * t) / 2.0;
            const double o = ((seg->oa + seg->oe) + (seg->oe - seg->oa) * t) / 2.0;
            _Line_Point(s, o, &seg->followLine->geometry, &py, &pz);
        } else {
            DWQB_Line_Geometry g;
            // An arc of its own is treated as the axis of a wall without thickness, built from its
            // end points and sagitta.
            _Line_Geometry(seg->ya, seg->za, seg->ye, seg->ze, seg->sagitta, 0.0, 0.0, 0.001, &g);
            _Line_Axis_Point(t, &g, &py, &pz);
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}

// Orders keys as -1, 0 or 1, with null before a key. The order is that of the bytes in memory, so
// it suits equality and sorting but does not follow numeric values.
int DWQB_Compare_Key(const DWQB_Key* a, const DWQB_Key* b) {
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    // The part compared ends with dataLength; the data pointer is left out, because equal keys may
    // hold their data in different blocks.
    constexpr size_t fixed = offsetof(DWQB_Key, dataLength) + sizeof(int32_t);
    const int c = std::memcmp(a, b, fixed);
    if (c != 0) return c < 0 ? -1 : 1;
    // The lengths are equal at this point, as they belong to the part already compared.
    if (a->dataLength <= 0) return 0;
    if (!a->data && !b->data) return 0;
    if (!a->data) return -1;
    if (!b->data) return 1;
    const int d = std::memcmp(a->data, b->data, static_cast<size_t>(a->dataLength));
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// The target keeps its own data block and enlarges it only when it is too small, so its pointer
// and capacity must be valid or zero before the call.
int DWQB_Copy_Key(DWQB_Key* to, const DWQB_Key* from) {
    if (!to || !from) return 0;
    constexpr size_t fixed = offsetof(DWQB_Key, dataLength) + sizeof(int32_t);
    std::memcpy(to, from, fixed);
    if (to->dataLength > 0) {
        if (to->dataLength > to->dataCapacity) {
            void* block = QRN_Realloc(SOURCE, __LINE__, "DWQB_Key", to->data, static_cast<size_t>(to->dataLength));
            if (!block) {
                // Length 0 keeps the key from claiming data it did not receive, although its fixed
                // part has already been overwritten.
                to->dataLength = 0;
                return 0;
            }
            to->data = static_cast<unsigned char*>(block);
            to->dataCapacity = to->dataLength;
        }
        if (from->data) std::memcpy(to->data, from->data, static_cast<size_t>(to->dataLength));
        else std::memset(to->data, 0, static_cast<size_t>(to->dataLength));
    }
    return 1;
}

void DWQB_Free_Key(DWQB_Key* key) {
    if (!key) return;
    if (key->data) QRN_Free(SOURCE, __LINE__, "DWQB_Key", key->data);
    key->data = nullptr;
    key->dataCapacity = 0;
}

int DWQB_Calc_Section_Values(DWQB_Section_Values* values) {
    if (!values) return 0;
    // Clearing first means that a caller who ignores the result 0 finds zeros instead of old
    // values.
    std::memset(values, 0, sizeof *values);
    // The outline tools read 0 as "no section": so is a section that stopped, or whose value
    // records have not been computed since it was begun.
    if (state.status != DWQB_OK || !state.currentValues || !state.root || !state.shearCentre) return 0;
    return DWQB_Fill_Section_Values(values, state.root, state.currentValues, state.shearCentre);
}

// The outline section counts only when the options or the outline flag ask for it and it has not
// failed. Null may also mean that it has not been built yet.
Querschnitt* Thin_Wall_Current(void) {
    if (((profile.options & DWQB_OPT_OUTLINE) || state.outlineFlag) && !state.outlineFailed[1])
        return state.outlineSection[1];
    return nullptr;
}

Querschnittsgruppe* Thin_Wall_Get_Group(Querschnitt* section, int32_t number) {
    if (!section) return nullptr;
    return Find_Querschnittsgruppe_By_Number(section, number);
}

void DWQB_Release_Cells(void) {
    for (int32_t i = 0; i <= state.lastCell; ++i) {
        for (DWQB_Cell_Edge* e = state.cellHeads[i]; e;) {
            // The link is read before it is overwritten, because the edge joins the free list
            // through the same field.
            DWQB_Cell_Edge* next = e->next;
            e->next = state.edgeFree;
            e->prev = nullptr;
            state.edgeFree = e;
            e = next;
        }
        state.cellHeads[i] = nullptr;
    }
    state.lastCell = -1;
}

// Makes room for count cells and returns 0 if memory runs out. Capacity at least doubles: from
// 100, a request for 101 gives 200 and one for 500 gives 500.
int DWQB_Grow_Cells(int32_t count) {
    if (count <= state.cellCapacity) return 1;
    const int32_t m = std::max(count, 2 * state.cellCapacity);
    void* heads = QRN_Realloc(SOURCE, __LINE__, "cell list", state.cellHeads, sizeof(DWQB_Cell_Edge*) * m);
    if (!heads) return 0;
    // The new address is stored before the second block is requested. If that request fails, the
    // old capacity still holds for both arrays and a later call can try again.
    state.cellHeads = static_cast<DWQB_Cell_Edge**>(heads);
    void* flows = QRN_Realloc(SOURCE, __LINE__, "cell flows", state.cellFlow, sizeof(double) * m);
    if (!flows) return 0;
    state.cellFlow = static_cast<double*>(flows);
    // Only the added entries are cleared, so existing chains survive; DWQB_Release_Cells relies on
    // unused heads being null.
    for (int32_t i = state.cellCapacity; i < m; ++i) {
        state.cellHeads[i] = nullptr;
        state.cellFlow[i] = 0.0;
    }
    state.cellCapacity = m;
    return 1;
}

// Adds one cell to a single block holding identifiers, matrix and vectors. Each added cell moves
// the start of the matrix and vectors without moving their values, so those can be filled only
// once the last cell is in. The identifiers lie at the front and keep their place.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* face, uint32_t flags) {
    const int32_t n = state.bufferCells + 1;
    // Identifiers take two doubles each (a reference and the flags) ahead of matrix and vectors.
    auto lay_out = [](int32_t cells) {
        state.cellIds = reinterpret_cast<DWQB_Cell_Id*>(state.bufferBlock);
        state.cellMatrix = state.bufferBlock ? state.bufferBlock + 2 * cells : nullptr;
        state.cellVectors = state.cellMatrix ? state.cellMatrix + cells * cells : nullptr;
    };
    if (n > state.bufferCapacity) {
        // Growing by ten spare cells avoids a reallocation per cell. The first call asks for 11
        // cells: 11 * 11 + 5 * 11 = 176 doubles.
        const int32_t m = state.bufferCells + 11;
        const size_t doubles = static_cast<size_t>(m) * m + 5u * m;
        void* block = QRN_Realloc(SOURCE, __LINE__, "cells", state.bufferBlock, doubles * sizeof(double));
        if (!block) {
            std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            state.bufferCells = state.bufferCapacity;
            lay_out(state.bufferCells);
            return 0;
        }
        state.bufferBlock = static_cast<double*>(block);
        state.bufferCapacity = m;
    }
    state.bufferCells = n;
    lay_out(n);
    // Counts the matrix and three vectors without the identifiers: 3 cells give 9 + 9 = 18 values.
    state.bufferValues = n * n + 3 * n;
    state.cellIds[n - 1].face = face;
    state.cellIds[n - 1].flags = flags;
    return 1;
}

// Describes a wall by its chord direction, thickness and, if curved, its arc. The other line
// functions take segments > 0 as the sign of an arc; for a straight line it stays 0, as does the
// radius.
void _Line_Geometry(double ya, double za, double ye, double ze, double sagitta, double ta, double te,
                    double tolerance, DWQB_Line_Geometry* g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->cosChord = 1.0;
    g->tolerance = 0.001;
    g->ya = ya;
    g->za = za;
    g->ye = ye;
    g->ze = ze;
    g->sagitta = sagitta;
    g->ym = (ya + ye) / 2.0;
    g->zm = (za + ze) / 2.0;
    g->halfThickMean = (ta + te) * 0.25;
    g->halfThickSlope = (te - ta) * 0.25;
    const double dy = ye - ya, dz = ze - za;
    const double c = std::sqrt(dy * dy + dz * dz);
    // Coinciding end points have no direction: the length stays 0 and the preset direction
    // remains.
    if (c == 0.0) return;
    g->chordAngle = std::atan2(dz, dy);
    g->cosChord = dy / c;
    g->sinChord = dz / c;
    // The limit is relative to the chord: at tolerance 0.001 and chord 10, a sagitta up to 0.01
    // counts as straight. This also keeps a zero sagitta out of the division for the radius.
    if (std::fabs(sagitta) <= tolerance * c) {
        g->halfChord = c / 2.0;
        g->length = c;
        return;
    }
    const double f = sagitta;
    // This is the cosine of half the opening angle. Chord 2 and sagitta 1 give k = 0, a half angle
    // of 90 degrees, radius 1 and length pi, a half circle. The fmax below absorbs rounding that
    // would make the root's argument negative.
    const double k = (c * c - 4.0 * f * f) / (c * c + 4.0 * f * f);
    g->semiAngle = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - k * k)), k);
    // A negative sagitta makes both angle and radius negative, so their product, and with it the
    // direction from start to end, is unchanged.
    if (f < 0.0) g->semiAngle = -g->semiAngle;
    g->radius = (c * c + 4.0 * f * f) / (8.0 * f);
    // From here ym and zm are the centre of the arc, no longer the middle of the chord. Chord 4
    // and sagitta 1 give radius 2.5 and a shift of -1.5 along the normal, which puts the crown at
    // 1.
    g->ym += (f - g->radius) * -g->sinChord;
    g->zm += (f - g->radius) * g->cosChord;
    const int n = static_cast<int>(std::fabs(g->semiAngle) * 0.5 / std::sqrt(6.0 * tolerance));
    // At least one segment is kept so that a flat arc is not taken for a straight line. A half
    // circle at tolerance 0.001 gets n = 10 and 20 segments.
    g->segments = n < 1 ? 1 : 2 * n;
    g->length = std::fabs(2.0 * g->radius * g->semiAngle);
}

// Gives the point at s along the wall and o across it, where o = 0 is the axis and -1 and 1 are
// the two faces.
void _Line_Point(double s, double o, const DWQB_Line_Geometry* g, double* y, double* z) {
    if (!g) {
        if (y) *y = 0.0;
        if (z) *z = 0.0;
        return;
    }
    double u, v;
    if (g->segments > 0) {
        const double r = g->radius + o * half_thickness(g, s);
        const double t = s * g->semiAngle;
        u = r * std::sin(t);
        v = r * std::cos(t);
    } else {
        u = s * g->halfChord;
        v = g->radius + o * half_thickness(g, s);
    }
    double py, pz;
    chord_to_section(g, u, v, &py, &pz);
    if (y) *y = g->ym + py;
    if (z) *z = g->zm + pz;
}

void _Line_Axis_Point(double s, const DWQB_Line_Geometry* g, double* y, double* z) {
    _Line_Point(s, 0.0, g, y, z);
}

// The derivative of _Line_Point with respect to s, not a unit vector: on the axis its length is
// half the length of the line.
void _Line_Tangent(double s, double o, const DWQB_Line_Geometry* g, double* dy, double* dz) {
    if (!g) {
        if (dy) *dy = 0.0;
        if (dz) *dz = 0.0;
        return;
    }
    double du, dv;
    if (g->segments > 0) {
        const double r = g->radius + o * half_thickness(g, s);
        const double t = s * g->semiAngle;
        // The second term comes from the taper, as the radius of a face itself changes with s.
        du = r * g->semiAngle * std::cos(t) + o * g->halfThickSlope * std::sin(t);
        dv = o * g->halfThickSlope * std::cos(t) - r * g->semiAngle * std::sin(t);
    } else {
        du = g->halfChord;
        dv = o * g->halfThickSlope;
    }
    chord_to_section(g, du, dv, dy, dz);
}

// The inverse of _Line_Point. Results are not limited to -1 to 1, so values beyond that show a
// point outside the wall.
void _Line_Parameter(double y, double z, const DWQB_Line_Geometry* g, double* s, double* o) {
    double ps = 0.0, po = 0.0;
    if (g) {
        const double dy = y - g->ym, dz = z - g->zm;
        if (g->segments > 0) {
            double d = std::sqrt(dy * dy + dz * dz);
            double a = dy * g->cosChord + dz * g->sinChord;
            double b = dz * g->cosChord - dy * g->sinChord;
            // With a negative radius the point lies opposite the direction in which the angle is
            // measured; turning all three signs gives the small angle from the crown.
            if (g->radius < 0.0) {
                a = -a;
                b = -b;
                d = -d;
            }
            const double t = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(a, b);
            ps = g->semiAngle != 0.0 ? t / g->semiAngle : 0.0;
            // The thickness depends on s, so s has to be found before o. Where the wall has no
            // thickness, o stays 0.
            const double h = half_thickness(g, ps);
            po = h != 0.0 ? (d - g->radius) / h : 0.0;
        } else {
            if (g->halfChord > 0.0) ps = (dy * g->cosChord + dz * g->sinChord) / g->halfChord;
            const double h = half_thickness(g, ps);
            if (h != 0.0) po = (dz * g->cosChord - dy * g->sinChord) / h;
        }
    }
    if (s) *s = ps;
    if (o) *o = po;
}

// Passes the axis to the callback as n chords; a negative n takes the line's own number, and a
// straight line gives one. The walk ends with 0 as soon as the callback returns 0.
int _Walk_Line_Segments(const DWQB_Line_Geometry* g, int n, DWQB_Segment_Callback callback, void* user) {
    if (!g || !callback) return 0;
    if (n < 0) n = g->segments;
    if (n < 1) n = 1;
    double y0 = g->ya, z0 = g->za, s0 = -1.0;
    for (int i = 1; i < n; ++i) {
        const double s = i * (2.0 / n) - 1.0;
        double y1, z1;
        _Line_Axis_Point(s, g, &y1, &z1);
        if (!callback(y0, z0, y1, z1, s0, s, user)) return 0;
        y0 = y1;
        z0 = z1;
        s0 = s;
    }
    // The last chord ends at the stored end point, not a computed one, so lines meeting at a node
    // join without a rounding gap.
    return callback(y0, z0, g->ye, g->ze, s0, 1.0, user);
}

} // extern "C"

// Lists the lines meeting at each node, with nodes and lines in list order. A line whose two ends
// are the same node is entered once. A line pointing to a node outside the list would make at()
// throw.
DWQB_Node_Lines DWQB_Lines_At_Nodes(void) {
    DWQB_Node_Lines r;
    for (DWQB_Node* n = state.nodeHead; n; n = n->next) r.index.emplace(n, r.index.size());
    r.at.resize(r.index.size());
    for (DWQB_Line* l = state.lineHead; l; l = l->next) {
        if (l->startNode) r.at[r.index.at(l->startNode)].push_back(l);
        if (l->endNode && l->endNode != l->startNode) r.at[r.index.at(l->endNode)].push_back(l);
    }
    return r;
}
