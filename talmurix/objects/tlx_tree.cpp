// TreeBase: AVL insertion with fast paths at both ends, removal through the in-order successor,
// positions that follow the nodes; the string map and its pair pool.
#include "talmurix/objects/tlx_tree.h"

#include <cstring>
#include <new>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_pool.h"
#include "talmurix/objects/tlx_shortage.h"

namespace {

// Keeps elements in key order in a height-balanced binary tree whose nodes also know their parent.
// Each node's balance character tells which subtree is one level taller: 'L', 'R', or '=' for
// neither. Changes pass through insertNode and removeNode, which adjust the positions of the
// iterators linked to the tree, relink nodes and then walk upwards to restore the balance. A
// position is a gap between two elements; its next link decides where it is, and its prev link may
// be dropped at will. The string map stores pooled key and value pairs in the same tree, and the
// stream operations only report failure.
struct TreePos : Position {
    TreeNode* next;  // node behind the place; none at the end
    TreeNode* prev;  // cache of the node before the place; none: derive it from next
};

TreePos* Pos(Position* p) { return static_cast<TreePos*>(p); }
const TreePos* Pos(const Position* p) { return static_cast<const TreePos*>(p); }

TreeNode* Leftmost(TreeNode* n) {
    while (n->left)
        n = n->left;
    return n;
}

TreeNode* Rightmost(TreeNode* n) {
    while (n->right)
        n = n->right;
    return n;
}

// Without a right subtree the next larger element is the first ancestor reached from its left
// side. From the last node the climb runs off the root and the result is null.
TreeNode* Successor(TreeNode* n) {
    if (n->right) return Leftmost(n->right);
    TreeNode* p = n->parent;
    while (p && n == p->right) {
        n = p;
        p = p->parent;
    }
    return p;
}

// Mirror of Successor; the first node gives null.
TreeNode* Predecessor(TreeNode* n) {
    if (n->left) return Rightmost(n->left);
    TreeNode* p = n->parent;
    while (p && n == p->left) {
        n = p;
        p = p->parent;
    }
    return p;
}

TreeNode* New_Node(Element e) {
    void* raw = Toolkit_New(sizeof(TreeNode));
    if (!raw) return nullptr;
    return ::new (raw) TreeNode{e, nullptr, nullptr, nullptr, '='};
}

// Frees the node's memory only. The element is released separately when it leaves the tree, and
// stays with the caller when an insertion is refused.
void Free_Node(TreeNode* n) { Toolkit_Free(n); }

FixedPool str_pair_pool(sizeof(StrPair), 30);

StrPair* Pair(Element e) { return reinterpret_cast<StrPair*>(e); }
uint32_t Str_Hash(Element key) { return uint32_t(key ^ (uint64_t(key) >> 32)); }
Element Str_Key_Of(Element e) { return reinterpret_cast<Element>(Pair(e)->key); }
Element Str_Share(Element e) { return e; }

char* Copy_String(const char* s) {
    size_t n = std::strlen(s) + 1;
    char* copy = static_cast<char*>(Toolkit_New(n));
    if (copy) std::memcpy(copy, s, n);
    return copy;
}

// Builds a second pair for a copied tree. The key string is duplicated, because Str_Release frees
// the key of each pair, while the value is carried over as it is. If the string cannot be copied,
// the pair goes back to the pool and 0 reports the failure.
Element Str_Share_Const(Element e) {
    if (!e) return 0;
    StrPair* pair = static_cast<StrPair*>(str_pair_pool.alloc());
    if (!pair) return 0;
    pair->key = Copy_String(Pair(e)->key);
    if (!pair->key) {
        str_pair_pool.release(pair);
        return 0;
    }
    pair->value = Pair(e)->value;
    return reinterpret_cast<Element>(pair);
}

void Str_Release(Element e) {
    if (!e) return;
    Toolkit_Free(Pair(e)->key);
    str_pair_pool.release(Pair(e));
}

// The two arguments differ in kind: e is a pair, key is the string pointer itself. This lets
// StrMap::find search with the caller's string without building a temporary pair.
int Str_Compare(Element e, Element key) {
    return std::strcmp(Pair(e)->key, reinterpret_cast<const char*>(key));
}
bool Str_Is_Equal(Element e, Element key) { return Str_Compare(e, key) == 0; }

} // namespace

// The list is positional, so its entries have to stay in the field order of ElementOps.
const ElementOps StrMap_Element_Ops = {
    Str_Hash, Str_Key_Of, nullptr, Str_Share, Str_Share_Const, Str_Release, Str_Compare,
    Str_Is_Equal, nullptr, nullptr, Plain_Read_Text, nullptr, Plain_Store_Text, nullptr,
};

FixedPool& Str_Pair_Pool() { return str_pair_pool; }

ClassDesc TreeBase::descriptor = {nullptr, nullptr, "TreeBase", 17};

void Init_Tree_Unit() {
    Init_Cltn_Unit();
    Register_Class(&TreeBase::descriptor, new TreeBase());
}

TreeBase::TreeBase(const ElementOps* o) : SortCltnBase(o) {}

TreeBase::TreeBase(const TreeBase& source) : SortCltnBase(source.ops) {
    if (!source.root) return;
    root = copyShape(source.root, nullptr);
    if (!root) return;
    // The end pointers are looked up in the copy, since those of the source point at the source's
    // own nodes.
    firstNode = Leftmost(root);
    lastNode = Rightmost(root);
}

// Copies a subtree node for node with the same balance characters; counts the copied nodes.
TreeNode* TreeBase::copyShape(const TreeNode* source, TreeNode* parent) {
    if (!source) return nullptr;
    Element e = ops->shareConst(source->element);
    if (!e) return nullptr;
    TreeNode* n = New_Node(e);
    if (!n) {
        releaseElement(e);
        return nullptr;
    }
    n->parent = parent;
    n->balance = source->balance;
    ++count;
    n->left = copyShape(source->left, n);
    n->right = copyShape(source->right, n);
    return n;
}

TreeBase::~TreeBase() {
    // clearNodes does not touch positions, so the iterators are let go before the nodes they refer
    // to are freed.
    Detach_Iterators();
    clearNodes();
}

Thing* TreeBase::newInstance() const { return new TreeBase(); }
Thing* TreeBase::copy() const { return new TreeBase(*this); }



// Counts levels by visiting the whole subtree, not by reading balance characters, so the cost
// grows with the number of nodes. An empty subtree has height 0, a leaf 1.
int TreeBase::height(const TreeNode* node) {
    if (!node) return 0;
    int l = height(node->left), r = height(node->right);
    return 1 + (l > r ? l : r);
}

// ---- structure ----

void TreeBase::replaceChild(TreeNode* parent, TreeNode* old, TreeNode* fresh) {
    if (!parent)
        root = fresh;
    else if (parent->left == old)
        parent->left = fresh;
    else
        parent->right = fresh;
    if (fresh) fresh->parent = parent;
}

// Needs an x->right. The subtree y->left lies between x and y in order, so it can move under x.
// replaceChild must run while x->parent still names the old parent. Balance characters are left to
// the caller, who knows which case it is in.
void TreeBase::rotateLeft(TreeNode* x) {
    TreeNode* y = x->right;
    x->right = y->left;
    if (y->left) y->left->parent = x;
    replaceChild(x->parent, x, y);
    y->left = x;
    x->parent = y;
}

void TreeBase::rotateRight(TreeNode* x) {
    TreeNode* y = x->left;
    x->left = y->right;
    if (y->right) y->right->parent = x;
    replaceChild(x->parent, x, y);
    y->right = x;
    x->parent = y;
}

// Expects node already linked. Each round starts from the fact that child's subtree has grown by
// one level. An even parent becomes heavy and grows too, so the walk goes on; a parent that was
// heavy on the other side evens out at its old height, so nothing above it changes.
void TreeBase::rebalanceAfterInsert(TreeNode* child) {
    for (TreeNode* p = child->parent; p; child = p, p = p->parent) {
        bool fromLeft = child == p->left;
        char same = fromLeft ? 'L' : 'R', other = fromLeft ? 'R' : 'L';
        if (p->balance == '=') {
            p->balance = same;
            continue;
        }
        if (p->balance == other) {
            p->balance = '=';
            return;
        }
        // p was already heavy on the side that grew.
        if (child->balance == same) {
            if (fromLeft)
                rotateRight(p);
            else
                rotateLeft(p);
            p->balance = child->balance = '=';
        } else {
            // The growth is on the inner side, where one rotation would only move the excess
            // across. With p 30, child 10 and g 20, the first rotation puts 20 above 10 and the
            // second lifts 20 above both 10 and 30.
            TreeNode* g = fromLeft ? child->right : child->left;
            if (fromLeft) {
                rotateLeft(child);
                rotateRight(p);
            } else {
                rotateRight(child);
                rotateLeft(p);
            }
            // The subtrees of g are split between child and p, and whichever receives the shorter
            // one ends up heavy on its outer side. Both become even when g is itself the new node.
            child->balance = g->balance == other ? same : '=';
            p->balance = g->balance == same ? other : '=';
            g->balance = '=';
        }
        return;
    }
}

bool TreeBase::insertNode(TreeNode* node) {
    if (!root) {
        root = firstNode = lastNode = node;
        count = 1;
        // In an empty tree a position has nothing to refer to, so each is placed in front of the
        // first element that arrives.
        for (Iterator* it = iterators; it; it = it->link) {
            Pos(it->position)->next = node;
            Pos(it->position)->prev = nullptr;
        }
        return true;
    }
    // The new node may land between a cached prev and its next, so the caches are dropped and
    // derived again on demand. Since next stays, an element inserted into the gap lies behind the
    // position, and a position at the end stays at the end.
    for (Iterator* it = iterators; it; it = it->link)
        Pos(it->position)->prev = nullptr;
    Element key = keyOf(node->element);
    bool present = false;
    TreeNode* parent = nullptr;
    bool asLeft = false;
    // The ends are tried first, so keys arriving in ascending or descending order need no descent.
    // The first node has no left child and the last no right child, so the new node can hang there
    // directly.
    int c = ops->compare(firstNode->element, key);
    if (c > 0) {
        parent = firstNode;
        asLeft = true;
    } else if (c == 0) {
        present = true;
    } else {
        int d = ops->compare(lastNode->element, key);
        if (d < 0) {
            parent = lastNode;
        } else if (d == 0) {
            present = true;
        } else {
            TreeNode* n = root;
            for (;;) {
                int e = ops->compare(n->element, key);
                if (e == 0) {
                    present = true;
                    break;
                }
                TreeNode* child = e < 0 ? n->right : n->left;
                if (!child) {
                    parent = n;
                    asLeft = e > 0;
                    break;
                }
                n = child;
            }
        }
    }
    releaseKey(node->element, key);
    // The links are still untouched here, so a duplicate leaves the tree as it was and the caller
    // keeps the node.
    if (present) return false;
    ++count;
    node->parent = parent;
    if (asLeft) {
        parent->left = node;
        if (parent == firstNode) firstNode = node;
    } else {
        parent->right = node;
        if (parent == lastNode) lastNode = node;
    }
    rebalanceAfterInsert(node);
    return true;
}

// The side named by leftShrunk has lost a level under p. An even p merely leans the other way and
// keeps its height, so the walk stops. A p that leaned to the shrunk side becomes even but one
// level lower, so its parent is checked next. A null p, left when the root itself was unlinked,
// needs no work.
void TreeBase::rebalanceAfterRemove(TreeNode* p, bool leftShrunk) {
    while (p) {
        char shrunk = leftShrunk ? 'L' : 'R', other = leftShrunk ? 'R' : 'L';
        TreeNode* top = p;  // root of the subtree that may have lost a level
        if (p->balance == '=') {
            p->balance = other;
            return;
        }
        if (p->balance == shrunk) {
            p->balance = '=';
        } else {
            TreeNode* s = leftShrunk ? p->right : p->left;
            if (s->balance == '=' || s->balance == other) {
                bool balancedSibling = s->balance == '=';
                if (leftShrunk)
                    rotateLeft(p);
                else
                    rotateRight(p);
                // With an even sibling the height is regained. Say p had 1 level on the shrunk
                // side and 2 under s, so 3 in all. Afterwards p holds 0 and 1 levels, s holds 2
                // and 1, and the total is 3 again, so the ancestors are unaffected.
                if (balancedSibling) {
                    p->balance = other;
                    s->balance = shrunk;
                    return;
                }
                p->balance = s->balance = '=';
                top = s;
            } else {
                TreeNode* g = leftShrunk ? s->left : s->right;
                if (leftShrunk) {
                    rotateRight(s);
                    rotateLeft(p);
                } else {
                    rotateLeft(s);
                    rotateRight(p);
                }
                // Here p and s share out the subtrees of g as in the insertion case, but the
                // result is one level lower than before, so the walk goes on from g.
                p->balance = g->balance == other ? shrunk : '=';
                s->balance = g->balance == shrunk ? other : '=';
                g->balance = '=';
                top = g;
            }
        }
        TreeNode* up = top->parent;
        if (up) leftShrunk = up->left == top;
        p = up;
    }
}

Element TreeBase::removeNode(TreeNode* z) {
    Element element = z->element;
    // The last element needs no relinking or balancing; the tree and its positions are simply
    // reset.
    if (--count <= 0) {
        count = 0;
        root = firstNode = lastNode = nullptr;
        for (Iterator* it = iterators; it; it = it->link) {
            Pos(it->position)->next = nullptr;
            Pos(it->position)->prev = nullptr;
        }
        Free_Node(z);
        releaseElement(element);
        return element;
    }
    // Taken before any link changes, because the positions, firstNode and the replacement below
    // all rely on it.
    TreeNode* succ = Successor(z);
    for (Iterator* it = iterators; it; it = it->link) {
        TreePos* p = Pos(it->position);
        // A position in front of the removed element moves in front of the following one. With 10,
        // 20, 30 and the place before 20, removing 20 makes next 30, and the node before is
        // derived again as 10.
        if (p->next == z) {
            p->next = succ;
            p->prev = nullptr;
        }
        if (p->prev == z) p->prev = nullptr;
    }
    if (z == firstNode) firstNode = succ;
    if (z == lastNode) lastNode = Predecessor(z);

    TreeNode* fixFrom;
    bool leftShrunk;
    if (z->left && z->right) {
        // The successor node itself is moved into the place of z instead of copying its element,
        // since positions hold node addresses and must keep meaning the same element. It has no
        // left child, so taking it out of its old place is simple.
        TreeNode* y = succ;  // leftmost of the right subtree
        if (y == z->right) {
            fixFrom = y;
            leftShrunk = false;
        } else {
            TreeNode* yp = y->parent;
            yp->left = y->right;
            if (y->right) y->right->parent = yp;
            y->right = z->right;
            z->right->parent = y;
            fixFrom = yp;
            leftShrunk = true;
        }
        y->left = z->left;
        z->left->parent = y;
        replaceChild(z->parent, z, y);
        // The node takes over the balance of z together with its place; the walk from fixFrom then
        // corrects it if the right subtree became lower.
        y->balance = z->balance;
    } else {
        TreeNode* child = z->left ? z->left : z->right;
        TreeNode* p = z->parent;
        // The side has to be noted before the unlinking: once a leaf is gone both links of p may
        // be null, and the side can no longer be told from them.
        leftShrunk = p && p->left == z;
        replaceChild(p, z, child);
        fixFrom = p;
    }
    rebalanceAfterRemove(fixFrom, leftShrunk);
    Free_Node(z);
    releaseElement(element);
    return element;
}

// Frees children before parents without recursion or a stack. Clearing the parent's link to a
// freed node makes the parent look like a leaf once both subtrees are gone, so the climb back
// through parent finds its way. Positions are left for the caller to handle.
void TreeBase::clearNodes() {
    TreeNode* n = root;
    while (n) {
        if (n->left) {
            n = n->left;
            continue;
        }
        if (n->right) {
            n = n->right;
            continue;
        }
        TreeNode* p = n->parent;
        if (p) (p->left == n ? p->left : p->right) = nullptr;
        Element e = n->element;
        Free_Node(n);
        releaseElement(e);
        --count;
        n = p;
    }
    root = firstNode = lastNode = nullptr;
    count = 0;
}

// ---- element operations ----

Element TreeBase::add(Element element) {
    // 0 reports failure in the results below, so it cannot be stored as an element.
    if (!element) return 0;
    TreeNode* node = New_Node(element);
    if (!node) return 0;
    if (!insertNode(node)) {
        Free_Node(node);
        return 0;
    }
    return element;
}

Element TreeBase::find(Element key) {
    TreeNode* n = root;
    while (n) {
        int c = ops->compare(n->element, key);
        if (c == 0) return n->element;
        n = c < 0 ? n->right : n->left;
    }
    return 0;
}

// The comparison must agree with the order of the tree, or the descent turns the wrong way. If
// several elements compare as 0, the first one met on the way down from the root is returned, not
// necessarily the smallest.
Element TreeBase::findCompare(ElementCompare compare, void* data) {
    TreeNode* n = root;
    while (n) {
        int c = compare(n->element, data);
        if (c == 0) return n->element;
        n = c < 0 ? n->right : n->left;
    }
    return 0;
}

Element TreeBase::remove(Element key) {
    TreeNode* n = root;
    while (n) {
        int c = ops->compare(n->element, key);
        if (c == 0) return removeNode(n);
        n = c < 0 ? n->right : n->left;
    }
    return 0;
}

void TreeBase::removeAll() {
    clearNodes();
    for (Iterator* it = iterators; it; it = it->link) {
        Pos(it->position)->next = nullptr;
        Pos(it->position)->prev = nullptr;
    }
}

bool TreeBase::contains(Element key) { return find(key) != 0; }
int TreeBase::occurrences(Element key) { return find(key) ? 1 : 0; }

// Visits in ascending order and stops with false as soon as the function returns false. The
// successor is read from the node after the call, so the function must not remove the element it
// is visiting.
bool TreeBase::forEach(ElementVisit function, void* data) const {
    for (TreeNode* n = firstNode; n; n = Successor(n))
        if (!function(n->element, data)) return false;
    return true;
}

Element TreeBase::first() { return firstNode ? firstNode->element : 0; }
Element TreeBase::last() { return lastNode ? lastNode->element : 0; }
Element TreeBase::removeFirst() { return firstNode ? removeNode(firstNode) : 0; }
Element TreeBase::removeLast() { return lastNode ? removeNode(lastNode) : 0; }

// ---- positions ----

Position* TreeBase::newPosition() {
    TreePos* p = new TreePos;
    p->collection = this;
    p->next = firstNode;
    p->prev = nullptr;
    return p;
}

void TreeBase::freePosition(Position* p) { delete Pos(p); }
void TreeBase::copyPosition(Position* target, const Position* source) {
    *Pos(target) = *Pos(source);
}

void TreeBase::toFirst(Position* p) {
    Pos(p)->next = firstNode;
    Pos(p)->prev = nullptr;
}

// Places the position behind the last element, so that prev returns that element and next returns
// 0.
void TreeBase::toLast(Position* p) {
    Pos(p)->next = nullptr;
    Pos(p)->prev = lastNode;
}

// In an empty tree both links are null, so atFirst and atLast are both true.
bool TreeBase::atFirst(const Position* p) { return Pos(p)->next == firstNode; }
bool TreeBase::atLast(const Position* p) { return Pos(p)->next == nullptr; }

// Fills the cache on demand. With no next the place is at the end and the node before it is the
// last one. A null answer means the front or an empty tree.
TreeNode* TreeBase::before(Position* position) {
    TreePos* p = Pos(position);
    if (!p->prev) p->prev = p->next ? Predecessor(p->next) : lastNode;
    return p->prev;
}

Element TreeBase::next(Position* position) {
    TreePos* p = Pos(position);
    if (!p->next) return 0;
    // The node just passed is the one before the new place, so a following peekPrev or removePrev
    // needs no walk.
    p->prev = p->next;
    p->next = Successor(p->next);
    return p->prev->element;
}

Element TreeBase::prev(Position* position) {
    TreeNode* b = before(position);
    if (!b) return 0;
    Pos(position)->next = b;
    Pos(position)->prev = nullptr;
    return b->element;
}

Element TreeBase::peekNext(Position* position) {
    TreeNode* n = Pos(position)->next;
    return n ? n->element : 0;
}

Element TreeBase::peekPrev(Position* position) {
    TreeNode* b = before(position);
    return b ? b->element : 0;
}

Element TreeBase::removeNext(Position* position) {
    TreeNode* n = Pos(position)->next;
    return n ? removeNode(n) : 0;
}

Element TreeBase::removePrev(Position* position) {
    TreeNode* b = before(position);
    // removeNode clears this position's cached prev itself, and next is a different node, so the
    // place stays valid.
    return b ? removeNode(b) : 0;
}

// An absent key leaves the place where the key would be, in front of the smallest larger one.
template <class Cmp>
Element TreeBase::findNextWith(Position* position, Cmp cmp) {
    TreePos* p = Pos(position);
    if (!p->next) return 0;
    int a = cmp(p->next->element);
    if (a == 0) return next(position);
    // The element ahead is already larger, so the key cannot lie ahead and the position stays
    // where it is.
    if (a > 0) return 0;
    int b = cmp(lastNode->element);
    if (b <= 0) {
        p->next = nullptr;
        p->prev = lastNode;
        return b == 0 ? lastNode->element : 0;
    }
    TreeNode* n = root;
    for (;;) {
        int c = cmp(n->element);
        // Without a right child, n is the largest element below the key, so the place goes just
        // behind it. With 10, 20, 30, 40 and the key 25 the search returns 0, and a following next
        // yields 30.
        if (c == 0 || (c < 0 && !n->right)) {
            p->next = Successor(n);
            p->prev = n;
            return c == 0 ? n->element : 0;
        }
        if (c > 0 && !n->left) {
            p->next = n;
            p->prev = nullptr;
            return 0;
        }
        n = c < 0 ? n->right : n->left;
    }
}

// Mirror of the forward search: a hit leaves the place in front of the found element, so a
// following next returns it again. If the element behind is already smaller than the key, the
// position does not move.
template <class Cmp>
Element TreeBase::findPrevWith(Position* position, Cmp cmp) {
    TreePos* p = Pos(position);
    TreeNode* b = before(position);
    if (!b) return 0;
    int a = cmp(b->element);
    if (a == 0) return prev(position);
    if (a < 0) return 0;
    int c = cmp(firstNode->element);
    if (c >= 0) {
        p->next = firstNode;
        p->prev = nullptr;
        return c == 0 ? firstNode->element : 0;
    }
    TreeNode* n = root;
    for (;;) {
        int d = cmp(n->element);
        if (d == 0 || (d > 0 && !n->left)) {
            p->next = n;
            p->prev = nullptr;
            return d == 0 ? n->element : 0;
        }
        if (d < 0 && !n->right) {
            p->next = Successor(n);
            p->prev = n;
            return 0;
        }
        n = d < 0 ? n->right : n->left;
    }
}

Element TreeBase::findNext(Position* p, Element key) {
    return findNextWith(p, [&](Element e) { return ops->compare(e, key); });
}

Element TreeBase::findPrev(Position* p, Element key) {
    return findPrevWith(p, [&](Element e) { return ops->compare(e, key); });
}

Element TreeBase::findNextCompare(Position* p, ElementCompare compare, void* data) {
    return findNextWith(p, [&](Element e) { return compare(e, data); });
}

Element TreeBase::findPrevCompare(Position* p, ElementCompare compare, void* data) {
    return findPrevWith(p, [&](Element e) { return compare(e, data); });
}

// The test need not follow the tree order, so the elements ahead are tried one by one. A hit is
// passed over, and without one the position ends behind the last element.
Element TreeBase::findNextIf(Position* position, ElementTest test, void* data) {
    TreePos* p = Pos(position);
    for (TreeNode* n = p->next; n; n = Successor(n))
        if (test(n->element, data)) {
            p->next = Successor(n);
            p->prev = n;
            return n->element;
        }
    p->next = nullptr;
    p->prev = lastNode;
    return 0;
}

Element TreeBase::findPrevIf(Position* position, ElementTest test, void* data) {
    TreePos* p = Pos(position);
    for (TreeNode* n = before(position); n; n = Predecessor(n))
        if (test(n->element, data)) {
            p->next = n;
            p->prev = nullptr;
            return n->element;
        }
    p->next = firstNode;
    p->prev = nullptr;
    return 0;
}

// ---- string map ----

StrMap::StrMap() : TreeBase(&StrMap_Element_Ops) {}

// Stores its own copy of the key and the value as given. An existing key is refused, not
// overwritten: after a put of "a" with 1, a put of "a" with 2 returns false and the value stays 1.
// A value of 0 can be stored, but find then answers as if the key were absent.
bool StrMap::put(const char* key, Element value) {
    if (!key) return false;
    StrPair* pair = static_cast<StrPair*>(str_pair_pool.alloc());
    if (!pair) return false;
    pair->key = Copy_String(key);
    pair->value = value;
    // A refused pair never entered the tree, so its string and its pool slot are given back here.
    if (!pair->key || !add(reinterpret_cast<Element>(pair))) {
        Toolkit_Free(pair->key);
        str_pair_pool.release(pair);
        return false;
    }
    return true;
}

Element StrMap::find(const char* key) {
    if (!key) return 0;
    Element pair = TreeBase::find(reinterpret_cast<Element>(key));
    return pair ? Pair(pair)->value : 0;
}

Element StrMap::removeKey(const char* key) {
    if (!key) return 0;
    Element pair = TreeBase::find(reinterpret_cast<Element>(key));
    if (!pair) return 0;
    // The value is read first, because removing the element releases the pair that holds it.
    Element value = Pair(pair)->value;
    remove(reinterpret_cast<Element>(key));
    return value;
}

// Visits the pairs in key order with no way to stop early, since the inner function always returns
// true. The key passed on is the map's own string, which is freed with its pair, so copy it if it
// must last longer. The function must not remove the pair being visited.
void StrMap::forEachPair(void (*function)(const char*, Element, void*), void* data) {
    struct Visit {
        void (*function)(const char*, Element, void*);
        void* data;
    } visit{function, data};
    forEach(
        [](Element e, void* d) {
            Visit* v = static_cast<Visit*>(d);
            v->function(Pair(e)->key, Pair(e)->value, v->data);
            return true;
        },
        &visit);
}

// ---- stream forms: a tree has none, every one of them fails ----

namespace {

Thing* New_Tree_Text(std::istream& in) { return new TreeBase(in); }
Thing* New_Tree_Binary(std::streambuf& channel) { return new TreeBase(channel); }

} // namespace

// Each form that reads builds an empty tree and marks the failure in its own way: the text form on
// the stream, the binary form through the Binary_Ok flag.
TreeBase::TreeBase(std::istream& in) : SortCltnBase(Default_Element_Ops) { Set_Bad_State(in); }
TreeBase::TreeBase(std::streambuf&) : SortCltnBase(Default_Element_Ops) { Binary_Ok = false; }

TextFactory TreeBase::textFactory() const { return New_Tree_Text; }
BinaryFactory TreeBase::binaryFactory() const { return New_Tree_Binary; }
void TreeBase::storeText(std::ostream& out) const { Set_Bad_State(out); }
void TreeBase::storeBinary(std::streambuf&) const { Binary_Ok = false; }

void TreeBase::readText(std::istream& in) {
    // The tree is emptied before ops changes, so that the elements leave under the operations they
    // were stored with. The old contents are lost even though the read fails.
    removeAll();
    ops = Default_Element_Ops;
    Set_Bad_State(in);
}

void TreeBase::readBinary(std::streambuf&) {
    removeAll();
    ops = Default_Element_Ops;
    Binary_Ok = false;
}
