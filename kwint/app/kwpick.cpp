/*
 * Finds the objects under a mouse position or inside a rectangle with a tree that halves the
 * window again and again, and keeps the list of selected objects. Kinds are registered first, each
 * with a callback and the places in its objects where the links to the pick entry and the
 * selection entry are stored. Reset_Pick_Objects then sets up the tree; before that, adding an
 * object has no effect. Through the links an object leads straight to its entries, which the tree
 * and the list hold apart from the objects themselves.
 */
#include "kwint/app/kwpick.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

struct Pick_Kind {
    int disabled = 0;
    Pick_Fct callback = nullptr;
    // Byte offsets of two pointer fields inside the caller's object.
    size_t pick_link = 0, selection_link = 0;
};

// Slot 0 stays out of use for real kinds: they count from 1, so 0 can stand for a failed
// registration.
Pick_Kind kinds[Pick_Kind_Table_Size];
int kind_count = 0;

Pick_Tree_Node* root = nullptr;
int window_x0 = 0, window_y0 = 0, window_x1 = 0, window_y1 = 0;
int query_x0 = 0, query_y0 = 0, query_x1 = 0, query_y1 = 0;

Selection_Entry* head = nullptr;
Selection_Entry* tail = nullptr;
// Points to the entry to be looked at next, not to the one last returned, so the object just
// returned can be deselected during a walk.
Selection_Entry* cursor = nullptr;
int cursor_kind = 0;

// The object must really be of the kind the offset was registered for; otherwise this reaches into
// some other field.
void*& Link(size_t offset, void* object) {
    return *reinterpret_cast<void**>(static_cast<char*>(object) + offset);
}

bool Valid_Kind(int kind) {
    return kind >= 1 && kind <= kind_count;
}

Pick_Tree_Node* New_Node(int x0, int y0, int x1, int y1) {
    Pick_Tree_Node* n = new Pick_Tree_Node;
    n->x0 = x0, n->y0 = y0, n->x1 = x1, n->y1 = y1;
    // The longer side is halved. A window of 0..799 by 0..599 gets split -2 and coordinate 399, so
    // its children would cover 0..398 and 399..799 in x. A negative split marks a leaf, and
    // Split_Leaf turns it positive.
    if (x1 - x0 > y1 - y0) {
        n->split = -2;
        n->coordinate = (x0 + x1) / 2;
    } else {
        n->split = -1;
        n->coordinate = (y0 + y1) / 2;
    }
    return n;
}

bool Across_Y(const Pick_Tree_Node* n) {
    return n->split == 1 || n->split == -1;
}

int Sort_Key(const Pick_Tree_Node* n, const Pick_Object* p) {
    // A node cut at a y value sorts by x0, one cut at an x value by y0, so the searches can stop
    // early along the cut. The sign of split does not matter, and a list keeps its order when its
    // leaf is split.
    return Across_Y(n) ? p->x0 : p->y0;
}

// Into the node's list before the first object of a strictly greater key: a binary search,
// so that equal keys keep their order of arrival.
void Insert_Into(Pick_Tree_Node* n, Pick_Object* p) {
    const int key = Sort_Key(n, p);
    auto at = std::upper_bound(n->list.begin(), n->list.end(), key,
                               [n](int k, const Pick_Object* q) { return k < Sort_Key(n, q); });
    n->list.insert(at, p);
    p->owner = n;
}

void Split_Leaf(Pick_Tree_Node* n) {
    const int s = n->coordinate;
    if (n->split == -1) {
        n->split = 1;
        n->low = New_Node(n->x0, n->y0, n->x1, s - 1);
        n->high = New_Node(n->x0, s, n->x1, n->y1);
    } else {
        n->split = 2;
        n->low = New_Node(n->x0, n->y0, s - 1, n->y1);
        n->high = New_Node(s, n->y0, n->x1, n->y1);
    }
    // Only boxes that cross the cut stay in this node; the others move down whole, so each entry
    // is in exactly one list.
    std::vector<Pick_Object*> stay;
    for (Pick_Object* p : n->list) {
        const int lo = n->split == 1 ? p->y0 : p->x0, hi = n->split == 1 ? p->y1 : p->x1;
        if (lo >= s)
            Insert_Into(n->high, p);
        else if (hi < s)
            Insert_Into(n->low, p);
        else
            stay.push_back(p);
    }
    n->list = std::move(stay);
}

void Destroy(Pick_Tree_Node* n) {
    if (!n) return;
    Destroy(n->low);
    Destroy(n->high);
    for (Pick_Object* p : n->list) {
        void*& link = Link(kinds[p->kind].pick_link, p->object);
        // The link is cleared before the entry is deleted, so the object must still exist here. A
        // link to another entry can arise when an object was added twice, since the later entry
        // takes over the link; it is only reported and left alone.
        if (link == p) {
            link = nullptr;
        } else if (link) {
            std::printf("Warning: Recursive_Object_Destroy -> r->typ=%d, *c=%d != r=%d\n", p->kind,
                        static_cast<int>(reinterpret_cast<intptr_t>(link)),
                        static_cast<int>(reinterpret_cast<intptr_t>(p)));
            std::fflush(stdout);
        }
        delete p;
    }
    delete n;
}

bool Inside_Query(const Pick_Object* p) {
    return p->x0 >= query_x0 && p->x1 <= query_x1 && p->y0 >= query_y0 && p->y1 <= query_y1;
}

void Collect_Rectangle(const Pick_Tree_Node* n, std::vector<std::pair<int, void*>>& found) {
    if (!n || n->x1 < query_x0 || n->x0 > query_x1 || n->y1 < query_y0 || n->y0 > query_y1)
        return;
    const bool across_y = Across_Y(n), leaf = n->split < 0;
    const int lo = across_y ? query_y0 : query_x0, hi = across_y ? query_y1 : query_x1;
    // Objects in an inner node cross its cut, so they can lie wholly inside the query only if the
    // query crosses it too.
    if (leaf || (lo < n->coordinate && n->coordinate <= hi)) {
        for (const Pick_Object* p : n->list) {
            // The list ascends by this key, so the entries that follow start even further out.
            if (across_y ? p->x0 > query_x1 : p->y0 > query_y1) break;
            if (Inside_Query(p)) found.emplace_back(p->kind, p->object);
        }
    }
    if (!leaf) {
        Collect_Rectangle(n->low, found);
        Collect_Rectangle(n->high, found);
    }
}

} // namespace

int Register_Pick_Object_Kind(Pick_Fct callback, size_t pick_link, size_t selection_link) {
    if (kind_count < Pick_Kind_Table_Size - 1) {
        ++kind_count;
        kinds[kind_count] = Pick_Kind{0, callback, pick_link, selection_link};
        return kind_count;
    }
    kinds[0] = Pick_Kind{1, nullptr, 0, 0};
    std::fputs("too many different Pick_Objects\n", stdout);
    std::fflush(stdout);
    return 0;
}

// The value is stored as the disabled flag: 0 makes the kind pickable, anything else takes it out
// of picking.
void Set_Pick_Kind_Enabled(int kind, int disabled) {
    if (Valid_Kind(kind)) kinds[kind].disabled = disabled;
}

int Pick_Kind_Count(void) {
    return kind_count;
}

int Pick_Kind_Disabled(int kind) {
    return Valid_Kind(kind) ? kinds[kind].disabled : 1;
}

void Reset_Pick_Objects(int x0, int y0, int x1, int y1) {
    Destroy(root);
    // The window is remembered so that Rebuild_Pick_Tree can set up an empty tree of the same
    // size. After either function the objects have to be added again.
    window_x0 = x0, window_y0 = y0, window_x1 = x1, window_y1 = y1;
    root = New_Node(x0, y0, x1, y1);
}

void Rebuild_Pick_Tree(void) {
    if (!root) return;
    Destroy(root);
    root = New_Node(window_x0, window_y0, window_x1, window_y1);
}

void Add_Pick_Object(int kind, void* object, int x0, int y0, int x1, int y1) {
    if (kind == 0 || !Valid_Kind(kind) || !root || !object) return;
    // An object wholly outside the window gets no entry; the test uses the box before the
    // tolerance is added.
    if (x1 < window_x0 || x0 > window_x1 || y1 < window_y0 || y0 > window_y1) return;
    constexpr int t = Pick_Tolerance_Pixels;
    Pick_Object* p = new Pick_Object{kind, x0 - t, y0 - t, x1 + t, y1 + t, object, nullptr};
    Pick_Tree_Node* n = root;
    for (;;) {
        if (n->split > 0) {
            const bool across_y = n->split == 1;
            const int lo = across_y ? p->y0 : p->x0, hi = across_y ? p->y1 : p->x1;
            if (lo >= n->coordinate)
                n = n->high;
            else if (hi < n->coordinate)
                n = n->low;
            else
                break;
        } else if (static_cast<int>(n->list.size()) < Pick_Leaf_Capacity) {
            break;
        } else {
            // The node is an inner one now, so the next pass goes down from it or stops there if
            // the new box crosses the cut.
            Split_Leaf(n);
        }
    }
    Insert_Into(n, p);
    Link(kinds[kind].pick_link, object) = p;
}

void Remove_Pick_Object(Pick_Object* pick) {
    if (!pick) return;
    if (Pick_Tree_Node* n = pick->owner) {
        const int key = Sort_Key(n, pick);
        // Finds the first entry with an equal key, then walks on to the right pointer, as several
        // boxes can share a key. The box must therefore not change while the entry is in a list.
        auto it = std::lower_bound(n->list.begin(), n->list.end(), key,
                                   [n](const Pick_Object* q, int k) { return Sort_Key(n, q) < k; });
        while (it != n->list.end() && *it != pick)
            ++it;
        if (it != n->list.end()) n->list.erase(it);
    }
    if (Valid_Kind(pick->kind)) {
        void*& link = Link(kinds[pick->kind].pick_link, pick->object);
        if (link == pick) link = nullptr;
    }
    delete pick;
}

// Kinds are tried in the order of their registration, so an object of an earlier kind wins over a
// later one at the same place. The first callback that answers nonzero ends the search.
int Pick_Object_At(int x, int y) {
    if (!root || x < root->x0 || x > root->x1 || y < root->y0 || y > root->y1) return 0;
    std::vector<void*> candidates;
    for (int k = 1; k <= kind_count; ++k) {
        if (kinds[k].disabled || !kinds[k].callback) continue;
        // The candidates first, then the callbacks: a callback may redraw its object, which
        // moves its box in the tree.
        candidates.clear();
        for (const Pick_Tree_Node* n = root; n;) {
            const bool across_y = Across_Y(n);
            for (const Pick_Object* p : n->list) {
                if (across_y ? p->x0 > x : p->y0 > y) break;
                if (p->kind != k || x < p->x0 || x > p->x1 || y < p->y0 || y > p->y1) continue;
                candidates.push_back(p->object);
            }
            if (n->split < 0) break;
            // One path down is enough: a box containing the point lies either on the point's side
            // of the cut or in the list just searched.
            n = (across_y ? y : x) >= n->coordinate ? n->high : n->low;
        }
        // These are copied pointers, so a callback that answers 0 must not free an object still
        // waiting here.
        for (void* object : candidates)
            if (kinds[k].callback(object, 1, x, y)) return 1;
    }
    return 0;
}

int Set_Pick_Rectangle(int xa, int ya, int xb, int yb) {
    constexpr int t = Pick_Tolerance_Pixels;
    // The corners may come in any order. The stored boxes are widened by the same tolerance, so
    // the two cancel out: an object starting exactly on the rectangle's edge is still caught.
    query_x0 = std::min(xa, xb) - t, query_x1 = std::max(xa, xb) + t;
    query_y0 = std::min(ya, yb) - t, query_y1 = std::max(ya, yb) + t;
    std::vector<std::pair<int, void*>> found;
    Collect_Rectangle(root, found);
    int caught = 0;
    for (const auto& [kind, object] : found)
        if (Valid_Kind(kind) && !kinds[kind].disabled && kinds[kind].callback) {
            // Its answer is ignored here, and every object called counts. All objects were
            // collected beforehand, so a callback may change the tree.
            kinds[kind].callback(object, 2, -1, -1);
            ++caught;
        }
    return caught;
}

const Pick_Tree_Node* Pick_Tree_Root(void) {
    return root;
}

void Pick_Query_Rectangle(int* x0, int* y0, int* x1, int* y1) {
    *x0 = query_x0, *y0 = query_y0, *x1 = query_x1, *y1 = query_y1;
}

Pick_Object* Object_Pick_Link(int kind, void* object) {
    if (!Valid_Kind(kind) || !object) return nullptr;
    return static_cast<Pick_Object*>(Link(kinds[kind].pick_link, object));
}

Selection_Entry* Object_Selection_Link(int kind, void* object) {
    if (!Valid_Kind(kind) || !object) return nullptr;
    return static_cast<Selection_Entry*>(Link(kinds[kind].selection_link, object));
}

void Select_Object(int kind, void* object) {
    if (!Valid_Kind(kind) || !object) return;
    // A second call for the same object appends another entry and the link moves to it;
    // Object_Selection_Link tells beforehand whether the object is already selected.
    Selection_Entry* e = new Selection_Entry{kind, object, tail, nullptr};
    (tail ? tail->next : head) = e;
    tail = e;
    Link(kinds[kind].selection_link, object) = e;
}

int Deselect_Object(Selection_Entry* entry) {
    if (!entry) return 0;
    // Moves a running walk past the entry, which would otherwise go on from freed memory.
    if (cursor == entry) cursor = entry->next;
    (entry->prev ? entry->prev->next : head) = entry->next;
    (entry->next ? entry->next->prev : tail) = entry->prev;
    if (Valid_Kind(entry->kind)) {
        void*& link = Link(kinds[entry->kind].selection_link, entry->object);
        if (link == entry) link = nullptr;
    }
    delete entry;
    return 1;
}

// There is one cursor for all walks, those by kind and those over any kind, so a walk started
// inside another one changes where the outer goes on.
void* First_Selected_Object(int kind) {
    for (Selection_Entry* e = head; e; e = e->next)
        if (e->kind == kind) {
            cursor = e->next;
            cursor_kind = kind;
            return e->object;
        }
    return nullptr;
}

void* Next_Selected_Object(void) {
    for (Selection_Entry* e = cursor; e; e = e->next)
        if (e->kind == cursor_kind) {
            cursor = e->next;
            return e->object;
        }
    return nullptr;
}

void* First_Selected_Any(int* kind) {
    if (!head) return nullptr;
    cursor = head->next;
    if (kind) *kind = head->kind;
    return head->object;
}

void* Next_Selected_Any(int* kind) {
    Selection_Entry* e = cursor;
    if (!e) return nullptr;
    cursor = e->next;
    if (kind) *kind = e->kind;
    return e->object;
}

void Clear_Selection_List(void) {
    head = tail = nullptr;
    cursor = nullptr;
}
