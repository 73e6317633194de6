// TreeBase, the object library's sorted container: an AVL tree of pointer-sized elements in
// the order of the compare element operation, with unique keys, fast appends at both ends and
// positions that survive insertions and removals; StrMap maps owned string copies to values.
// State: each tree's nodes; the process-wide pool of the string maps' pairs.
// Called by the viewer's table-format registry and by the library's users of sorted lists.
#pragma once

#include "talmurix/objects/tlx_cltn.h"

struct FixedPool;

// One element of a tree. Balance: '=' both subtrees equally high, 'L' / 'R' that side one
// level higher.
// The fields a descent reads come first, so that they share one cache line.
struct TreeNode {
    Element element;
    TreeNode* left;
    TreeNode* right;
    TreeNode* parent;
    char balance;
};

class TreeBase : public SortCltnBase {
    THING_CLASS_TYPE_TESTS(TreeBase, SortCltnBase)

public:
    explicit TreeBase(const ElementOps* ops = nullptr);
    TreeBase(const TreeBase& source);
    // Trees have no stream form: the reading constructors give an empty tree and the bad state
    // / the ok flag down, and storing fails the same way without writing anything.
    explicit TreeBase(std::istream& in);
    explicit TreeBase(std::streambuf& channel);
    ~TreeBase() override;
    // Stream forms (re-reading in place releases the elements and takes the default element
    // operations).
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void storeText(std::ostream& out) const override;
    void readText(std::istream& in) override;
    void storeBinary(std::streambuf& channel) const override;
    void readBinary(std::streambuf& channel) override;

    Thing* newInstance() const override;
    Thing* copy() const override;

    Position* newPosition() override;
    void freePosition(Position* position) override;
    void copyPosition(Position* target, const Position* source) override;
    void toFirst(Position* position) override;
    void toLast(Position* position) override;
    bool atFirst(const Position* position) override;
    bool atLast(const Position* position) override;
    Element next(Position* position) override;
    Element prev(Position* position) override;
    Element peekNext(Position* position) override;
    Element peekPrev(Position* position) override;
    Element removeNext(Position* position) override;
    Element removePrev(Position* position) override;
    Element findNext(Position* position, Element key) override;
    Element findPrev(Position* position, Element key) override;
    Element findNextCompare(Position* position, ElementCompare compare, void* data) override;
    Element findPrevCompare(Position* position, ElementCompare compare, void* data) override;
    Element findNextIf(Position* position, ElementTest test, void* data) override;
    Element findPrevIf(Position* position, ElementTest test, void* data) override;
    int size() const override { return count; }
    int capacity() const override { return count; }
    bool isEmpty() const override { return count == 0; }
    Element add(Element element) override;
    Element remove(Element key) override;
    void removeAll() override;
    Element find(Element key) override;
    Element findCompare(ElementCompare compare, void* data) override;
    bool contains(Element key) override;
    int occurrences(Element key) override;
    bool forEach(ElementVisit function, void* data) const override;

    Element first() override;
    Element last() override;
    Element removeFirst() override;
    Element removeLast() override;

    // Levels of the subtree below a node (0 for none).
    static int height(const TreeNode* node);
    const TreeNode* rootNode() const { return root; }


private:
    TreeNode* root = nullptr;
    TreeNode* firstNode = nullptr;
    TreeNode* lastNode = nullptr;
    int count = 0;

    template <class Cmp>
    Element findNextWith(Position* position, Cmp cmp);
    template <class Cmp>
    Element findPrevWith(Position* position, Cmp cmp);
    TreeNode* before(Position* position);
    bool insertNode(TreeNode* node);
    Element removeNode(TreeNode* node);
    void clearNodes();
    void replaceChild(TreeNode* parent, TreeNode* old, TreeNode* fresh);
    void rotateLeft(TreeNode* x);
    void rotateRight(TreeNode* x);
    void rebalanceAfterInsert(TreeNode* node);
    void rebalanceAfterRemove(TreeNode* parent, bool leftShrunk);
    TreeNode* copyShape(const TreeNode* source, TreeNode* parent);
};

// Map from NUL-terminated strings (owned copies) to values.
class StrMap : public TreeBase {
public:
    StrMap();
    // False when the string is present (its value stays).
    bool put(const char* key, Element value);
    using TreeBase::find;
    Element find(const char* key);
    // The value of the entry, which is removed; none when absent.
    Element removeKey(const char* key);
    void forEachPair(void (*function)(const char* key, Element value, void* data), void* data);
};

// The pair record of a string map.
struct StrPair {
    char* key;
    Element value;
};
extern const ElementOps StrMap_Element_Ops;
// The process-wide pool of the string maps' pairs (16-byte records, 30 per block).
FixedPool& Str_Pair_Pool();

// Registers TreeBase.
void Init_Tree_Unit();
