/*
 * Sorts drawing calls by depth and replays them, whole or from one node on, and manages the clip
 * rectangle they draw under. An object queues its callback, keeps the returned node and later adds
 * that node with its screen box to a Pending_Redraw. Its Flush clips to the united boxes and runs
 * the queue again from the node with the smallest key. Freeing the queue raises a generation
 * number, by which a collector recognises outdated nodes without touching them.
 */
#include "kwint/app/kwdrawq.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

#include "kwint/app/kwtree.h"
#include "vemowin/gfx.h"

// The queue is a balanced search tree keyed by the depth key (a multimap, which puts an equal
// key after those already there), so that a wall seen face-on, whose items all share one key,
// costs no deeper descent than any other picture. Each node knows its own place in the tree, so
// that a flush can start at it.
struct Draw_Queue_Node {
    double key = 0;
    void* argument = nullptr;
    Draw_Queue_Fct callback = nullptr;
    // Filled in only after the insertion, since the iterator does not exist before it. Insertions
    // elsewhere in a multimap do not invalidate it.
    std::multimap<double, Draw_Queue_Node>::iterator self;
};

namespace {

std::multimap<double, Draw_Queue_Node> queue;
bool empty = true;
int generation = 0;
// Both keep their values when the queue is freed; the first item queued afterwards overwrites
// them.
double lowest = 0, highest = 0;

int area_left = 0, area_top = 0, area_right = 0, area_bottom = 0;
int stack[Viewport_Stack_Size] = {};
int depth = 0;
Partial_Redraw_Box partial;

// The corners are inclusive, hence the -1 on the screen size.
void Apply_Kind(int kind) {
    if (kind == Viewport_Screen)
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    else if (kind == Viewport_Drawing_Area)
        pxView(area_left, area_top, area_right, area_bottom);
}

} // namespace

Draw_Queue_Node* Queue_Draw_Item(double key, void* argument, Draw_Queue_Fct callback) {
    if (empty) {
        lowest = highest = key;
        empty = false;
    } else {
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    // The hint keeps a run of equal or rising keys at constant cost; the multimap still puts
    // the new item behind every item of an equal key.
    auto hint = queue.empty() || key >= std::prev(queue.end())->first ? queue.end()
                                                                       : queue.upper_bound(key);
    // With keys 1, 3, 3 queued, a new 3 gets end() as its hint and goes last, while a 2 gets the
    // first 3 and goes before it.
    auto it = queue.emplace_hint(hint, key, Draw_Queue_Node{key, argument, callback, {}});
    it->second.self = it;
    return &it->second;
}

// The node is not erased because a collector may still hold it as its start, and a flush needs its
// place in the tree.
void Cancel_Draw_Item(Draw_Queue_Node* node) {
    if (node) node->callback = nullptr;
}

// Running the queue does not empty it, so the same items can be drawn again. The start node must
// belong to the current generation, and a callback must not free the queue while the loop stands
// on it.
void Flush_Draw_Queue(Draw_Queue_Node* start) {
    if (queue.empty()) return;
    for (auto it = start ? start->self : queue.begin(); it != queue.end(); ++it)
        if (it->second.callback) it->second.callback(it->second.argument);
    Rebuild_Tree_Object_Items();
}

void Free_Draw_Queue(void) {
    queue.clear();
    empty = true;
    ++generation;
}

int Draw_Queue_Generation(void) {
    return generation;
}

int Draw_Queue_Empty(void) {
    return empty ? 1 : 0;
}

int Draw_Queue_Size(void) {
    return static_cast<int>(queue.size());
}

double Draw_Queue_Key(const Draw_Queue_Node* node) {
    return node ? node->key : 0.0;
}

double Lowest_Draw_Key(void) {
    return lowest;
}
double Highest_Draw_Key(void) {
    return highest;
}
void Set_Lowest_Draw_Key(double key) {
    lowest = key;
}

double Relative_Draw_Depth(double key) {
    // With one key for everything there is no depth to cue: every item counts as nearest
    // rather than dividing zero by zero.
    if (highest == lowest) return 1.0;
    // With lowest 2 and highest 10, key 4 gives 0.25. The result is not clamped, so a key below
    // the lowest gives a negative value.
    return (key - lowest) / (highest - lowest);
}

void Set_Drawing_Area(int left, int top, int right, int bottom) {
    area_left = left, area_top = top, area_right = right, area_bottom = bottom;
}

void Get_Drawing_Area(int* left, int* top, int* right, int* bottom) {
    if (left) *left = area_left;
    if (top) *top = area_top;
    if (right) *right = area_right;
    if (bottom) *bottom = area_bottom;
}

void Push_Viewport(int kind) {
    if (depth >= Viewport_Stack_Size) {
        std::fputs("ViewPort Stack-Overflow\n", stdout);
        std::fflush(stdout);
        return;
    }
    Apply_Kind(kind);
    stack[depth++] = kind;
}

void Pop_Viewport(void) {
    if (depth <= 0) {
        std::fputs("ViewPort Stack-Underflow\n", stdout);
        std::fflush(stdout);
        return;
    }
    --depth;
    // Popping the last entry leaves the clip as it was, since there is no kind below to apply.
    if (depth > 0) Apply_Kind(stack[depth - 1]);
}

void Reapply_Viewport(void) {
    if (depth > 0) Apply_Kind(stack[depth - 1]);
}

void Reset_Viewport_Stack(void) {
    depth = 1;
    stack[0] = Viewport_Screen;
    Apply_Kind(Viewport_Screen);
}

int Viewport_Depth(void) {
    return depth;
}

void Set_Clipped_View(int left, int top, int right, int bottom) {
    left = std::max(left, area_left);
    top = std::max(top, area_top);
    right = std::min(right, area_right);
    bottom = std::min(bottom, area_bottom);
    // Keeps the corners in order when the rectangles do not meet: for an area of 100 to 500 and a
    // box of 600 to 700, left is 600 and right 500, which is raised to 600.
    right = std::max(right, left);
    bottom = std::max(bottom, top);
    pxView(left, top, right, bottom);
}

Partial_Redraw_Box& Partial_Redraw(void) {
    return partial;
}

int Skip_Outside_Redraw_Box(int left, int top, int right, int bottom) {
    if (!partial.skip) return 0;
    // Strict comparisons, so an object that just touches the box is still drawn: with
    // partial.right at 50, a left of 50 draws and 51 skips.
    return right < partial.left || bottom < partial.top || left > partial.right ||
                   top > partial.bottom
               ? 1
               : 0;
}

void Begin_Inner_Viewport(void) {
    // Widening the shared box itself makes the skip test and the clip use the same rectangle. The
    // box must be set afresh before each call, or it grows again.
    partial.left -= 4, partial.top -= 4, partial.right += 4, partial.bottom += 4;
    partial.skip = 1;
    partial.clip_owned = 1;
    Set_Clipped_View(partial.left, partial.top, partial.right, partial.bottom);
}

void End_Inner_Viewport(void) {
    partial.skip = 0;
    // Begin pushed nothing, so the top entry is applied again rather than popped.
    Reapply_Viewport();
    partial.clip_owned = 0;
}

int Begin_Object_Drawing(void) {
    if (partial.clip_owned) return 0;
    Push_Viewport(Viewport_Drawing_Area);
    return 1;
}

void End_Object_Drawing(int pushed) {
    if (pushed) Pop_Viewport();
}

void Pending_Redraw::Add(Draw_Queue_Node* node, double node_key, int x0, int y0, int x1, int y1) {
    // Nodes of an earlier generation are gone, so everything collected from them is dropped, even
    // when the new node is null.
    if (generation != Draw_Queue_Generation()) *this = Pending_Redraw();
    if (!node) return;
    if (!start) {
        start = node, key = node_key;
        box[0] = x0, box[1] = y0, box[2] = x1, box[3] = y1;
    } else {
        if (node_key < key) start = node, key = node_key;
        box[0] = std::min(box[0], x0), box[1] = std::min(box[1], y0);
        box[2] = std::max(box[2], x1), box[3] = std::max(box[3], y1);
    }
    generation = Draw_Queue_Generation();
}

void Pending_Redraw::Add(Draw_Queue_Node* node, int x0, int y0, int x1, int y1) {
    if (node) Add(node, Draw_Queue_Key(node), x0, y0, x1, y1);
}

bool Pending_Redraw::Due() const {
    return start && generation == Draw_Queue_Generation();
}

void Pending_Redraw::Flush() const {
    // Keeps the start node from being dereferenced after the queue was freed. The collection is
    // not cleared, so another Flush draws the same box again.
    if (!Due()) return;
    Partial_Redraw_Box& r = Partial_Redraw();
    r.left = box[0], r.top = box[1], r.right = box[2], r.bottom = box[3];
    Begin_Inner_Viewport();
    Flush_Draw_Queue(start);
    End_Inner_Viewport();
}
