// Trees of the print selection: builders, check states between trees and model, take-over
// questions and the preview tree.
#include "zor/zor_trees.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "talmurix/viewmodel/tlx_objtree.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "zor/zor_select.h"

namespace {

// Shared state of all builders and lookups here. The key is the bare address of a list, a kind or
// an object type, so an owner that moves in memory loses its tree. The map owns its trees:
// Replace_Tree and Free_Selection_Trees delete them. The preview tree is not entered and belongs
// to its caller.
std::unordered_map<const void*, ObjectTree*> trees;  // list, kind or type -> its tree

ObjectTree* Find_Tree(const void* owner) {
    auto it = trees.find(owner);
    return it == trees.end() ? nullptr : it->second;
}

// A rebuild deletes the owner's old tree first, so pointers to that tree from Results_Tree_Of and
// its sisters dangle afterwards and must be fetched again.
ObjectTree* Replace_Tree(const void* owner, const char* caption) {
    auto it = trees.find(owner);
    if (it != trees.end()) {
        Delete_Object_Tree(it->second);
        delete it->second;
        trees.erase(it);
    }
    ObjectTree* tree = new ObjectTree{};
    Object_Tree_Init(tree, caption, caption);
    trees[owner] = tree;
    return tree;
}

// The state argument gives the starting flag bits; Tree_Bit_Owned is added for each element, and
// no code here deletes a node itself. The icon also goes into view.kind.
ObjectTreeNode* Add_Element(ObjectTree* tree, ObjectTreeNode* parent, const char* text, int icon,
                            int32_t state, int32_t id, void* data) {
    ObjectTreeNode* node = new ObjectTreeNode{};
    Tree_Node_Init(node, tree, parent, text, icon, state | Tree_Bit_Owned, id, data);
    node->view.kind = icon;
    return node;
}

// The parent is found through the tree view's items, whose user pointer leads back to the node. A
// node without an item and a top element both give null.
ObjectTreeNode* Parent_Node(ObjectTreeNode* node) {
    TreeViewItem* p = node && node->item ? getTreeViewParent(node->item) : nullptr;
    TreeViewData* d = p ? getTreeViewItemData(p) : nullptr;
    return d ? static_cast<ObjectTreeNode*>(d->user) : nullptr;
}

// Every element of the tree (tree order).
std::vector<ObjectTreeNode*> Elements(ObjectTree* tree) {
    std::vector<ObjectTreeNode*> out;
    Tree_Apply_To_Elements(
        tree, -1, nullptr,
        [](ObjectTreeNode* n, void* d) {
            static_cast<std::vector<ObjectTreeNode*>*>(d)->push_back(n);
            return 1;
        },
        &out);
    return out;
}

// Direct children only. Each call walks the whole tree, and a null node yields the top elements.
std::vector<ObjectTreeNode*> Children(ObjectTree* tree, ObjectTreeNode* node) {
    std::vector<ObjectTreeNode*> out;
    for (ObjectTreeNode* n : Elements(tree))
        if (Parent_Node(n) == node) out.push_back(n);
    return out;
}

bool Ticked(const ObjectTreeNode* n) { return (n->view.flags & 1) != 0; }
// Only the bits in mask change. With flags 0x12, value 1 and mask 5 the result is 0x13: the bits
// 0x10 and 2 survive, bit 0 is set and bit 2 is cleared.
void Set_Bits(ObjectTreeNode* n, int32_t value, int32_t mask) {
    n->view.flags = (n->view.flags & ~mask) | (value & mask);
}

uint32_t Plain_Id(const SelEntry* e) { return e->idWord & Sel_Id_Mask; }
bool Is_Group(const SelEntry* e) { return (e->idWord & Sel_Group_Flag) != 0; }
bool Is_Automatic(const SelEntry* e) { return (e->idWord & Sel_Automatic_Flag) != 0; }
bool Auto_Kind(const SelResultKind* k) { return k && k->kindType > 1000; }

// The walk starts at the parent, so an entry does not count as its own ancestor; the depth does
// not matter.
bool Has_Ancestor(const SelEntry* e, const SelEntry* ancestor) {
    for (const SelEntry* p = e->parent; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

const SelEntry* Top_Ancestor(const SelEntry* e) {
    const SelEntry* p = e;
    while (p->parent) p = p->parent;
    return p;
}

// The other entries a choice on a template, group or automatic entry is offered to.
std::vector<SelEntry*> Question_Scope(SelResultList* list, SelEntry* e) {
    // For a group these are its descendants at any depth, for a template or automatic entry the
    // other entries of the kind. The entry itself is left out, so callers store into it
    // separately.
    std::vector<SelEntry*> out;
    for (SelEntry* x : list->entries)
        if (x != e && x->kind == e->kind && (!Is_Group(e) || Has_Ancestor(x, e))) out.push_back(x);
    return out;
}

void Ask_Lines(const std::vector<const char*>& lines, int* answer) {
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    *answer = Answer_is_Yes(0) != 0;
}

// Table elements of a tables tree with the entry's item of their table.
void Store_Tables(ObjectTree* tree, SelEntry* x) {
    for (ObjectTreeNode* n : Elements(tree)) {
        // Type headings carry an object type in data, not a table. The cast pointer may serve only
        // as a search key here; headings drop out because no item is found for them.
        SelEntryTable* item = Find_Entry_Table(x, static_cast<SelTable*>(n->data));
        if (!item || !n->data) continue;
        // A table that does not apply to the entry is stored as 0 even when its element is ticked,
        // which can happen when one entry's ticks are taken over for another.
        item->selected = Table_Applies_To_Entry(item->table, x) && Ticked(n) ? 1 : 0;
    }
}

bool Tables_Differ(ObjectTree* tree, const SelEntry* x) {
    for (ObjectTreeNode* n : Elements(tree)) {
        if (!n->data) continue;
        const SelEntryTable* item = Find_Entry_Table(const_cast<SelEntry*>(x), static_cast<SelTable*>(n->data));
        // Store_Tables writes 0 for such a table whatever the tick says, so a difference here must
        // not raise a question.
        if (!item || !Table_Applies_To_Entry(item->table, x)) continue;
        // A negative value counts as not chosen, the same as 0.
        if ((item->selected > 0) != Ticked(n)) return true;
    }
    return false;
}

// Relies on Build_Object_Trees putting the object type into the root's data; an empty tree gives
// null, and Type_Tables then returns no tables.
SelObjectType* Tree_Type(ObjectTree* tree) {
    ObjectTreeNode* root = Tree_First_Element(tree);
    return root ? static_cast<SelObjectType*>(root->data) : nullptr;
}

// Objects are matched by address. The result points into item->choices and holds only while that
// container is not changed.
SelObjectChoice* Choice_Of(SelEntryTable* item, const SelObject* object) {
    for (SelObjectChoice& c : item->choices)
        if (c.object == object) return &c;
    return nullptr;
}

// Object elements: every element below the root.
std::vector<ObjectTreeNode*> Object_Elements(ObjectTree* tree) {
    std::vector<ObjectTreeNode*> out;
    ObjectTreeNode* root = Tree_First_Element(tree);
    // The root's data is the object type, so casting it to an object would be wrong; it is left
    // out here for all callers.
    for (ObjectTreeNode* n : Elements(tree))
        if (n != root && n->data) out.push_back(n);
    return out;
}

// A missing item or a missing choice counts as no difference, matching Store_Objects, which
// changes existing choices but adds none.
bool Objects_Differ(ObjectTree* tree, SelEntry* x, const SelTable* t) {
    SelEntryTable* item = Find_Entry_Table(x, t);
    if (!item) return false;
    for (ObjectTreeNode* n : Object_Elements(tree)) {
        const SelObjectChoice* c = Choice_Of(item, static_cast<SelObject*>(n->data));
        if (c && (c->selected != 0) != Ticked(n)) return true;
    }
    return false;
}

void Store_Objects(ObjectTree* tree, SelEntry* x, const SelTable* t) {
    SelEntryTable* item = Find_Entry_Table(x, t);
    if (!item) return;
    for (ObjectTreeNode* n : Object_Elements(tree))
        if (SelObjectChoice* c = Choice_Of(item, static_cast<SelObject*>(n->data)))
            c->selected = Ticked(n) ? 1 : 0;
}

// The tables of the entry's kind whose object type is the tree's.
std::vector<SelTable*> Type_Tables(const SelEntry* e, const SelObjectType* type) {
    std::vector<SelTable*> out;
    if (!e->kind || !type) return out;
    for (SelTable* t : e->kind->tables)
        if (t->objectType == type) out.push_back(t);
    return out;
}

// Stores the ticks for e and, after a yes, for its question scope. A null t means all tables of
// the tree's object type. The outer call has first set; the calls for the scope pass false, so
// they ask nothing and go no deeper.
void Object_Take_Over(SelResultList* list, ObjectTree* tree, SelEntry* e, SelTable* t, bool first) {
    bool answeredYes = false;
    if (first && Entry_Takes_Question(e)) {
        const std::vector<SelEntry*> scope = Question_Scope(list, e);
        const std::vector<SelTable*> tables = t ? std::vector<SelTable*>{t} : Type_Tables(e, Tree_Type(tree));
        bool same = true;
        for (SelEntry* x : scope)
            for (SelTable* tt : tables)
                if (Objects_Differ(tree, x, tt)) same = false;
        // The question appears only if a yes would change at least one entry of the scope.
        if (!same) {
            char text[220];
            Entry_Question_Text(e, text, sizeof text);
            int yes = 0;
            if (t) {
                // The literal is split after \x81 because a hex escape takes in all hex digits
                // that follow: the b of the next word would become part of the character. Before
                // an r no split is needed.
                Ask_Lines({"Soll die Objektauswahl zu", t->name, "f\x81r alle", text,
                           "\x81" "bernommen werden ?"},
                          &yes);
            } else {
                const SelObjectType* type = Tree_Type(tree);
                Ask_Lines({"Soll die Objektauswahl der", type ? type->title : "????",
                           "f\x81r alle Tabellen, Grafiken etc.", "der Ergebnisse", text,
                           "\x81" "bernommen werden ?"},
                          &yes);
            }
            if (yes) {
                answeredYes = true;
                for (SelEntry* x : scope) Object_Take_Over(list, tree, x, t, false);
            }
        }
    }
    // With a single table the entry itself is stored without a further question, even after a no,
    // which spares only the other entries.
    if (t) {
        Store_Objects(tree, e, t);
        return;
    }
    const std::vector<SelTable*> tables = Type_Tables(e, Tree_Type(tree));
    // Storing into all tables of the type overwrites choices made per table, so the entry's own
    // tables get a question too, unless a yes already covered them. It comes up only where a table
    // differs, and a no leaves the entry as it was.
    if (first && !answeredYes) {
        bool differ = false;
        for (SelTable* tt : tables)
            if (Objects_Differ(tree, e, tt)) differ = true;
        if (differ) {
            const SelObjectType* type = Tree_Type(tree);
            int yes = 0;
            Ask_Lines({"Soll die Objektauswahl der", type ? type->title : "????",
                       "f\x81r alle Tabellen, Grafiken etc.", "des Ergebnisses", e->name,
                       "\x81" "bernommen werden ?"},
                      &yes);
            if (!yes) return;
        }
    }
    for (SelTable* tt : tables) Store_Objects(tree, e, tt);
}

// True also means there was nothing to copy: same item, no table, or another handler, whose
// property block would not fit. False comes only from a copy that returns null; the target then
// keeps its old pointer.
bool Copy_Properties(const SelEntryTable* source, SelEntryTable* target) {
    if (target == source || !target->table || target->handler != source->handler) return true;
    if (!source->handler || !source->handler->copy) return true;
    void* r = source->handler->copy(target->properties, source->properties);
    if (!r) return false;
    target->properties = r;
    return true;
}

// For kind K, number 3 and name A the label is "K 3: A" with the kind and "3: A" without it. A
// number of 0 or less leaves just the name. Text too long for the buffer is cut off.
void Entry_Label(const SelEntry* e, char* buffer, size_t size, bool withKind) {
    if (withKind && e->kind && e->number > 0)
        std::snprintf(buffer, size, "%s %d: %s", e->kind->name, e->number, e->name);
    else if (e->number > 0 && !(withKind && e->kind))
        std::snprintf(buffer, size, "%d: %s", e->number, e->name);
    else
        std::snprintf(buffer, size, "%s", e->name);
}

// Where an entry goes: under its parent's element, its kind's heading or the root.
ObjectTreeNode* Entry_Parent(ObjectTree* tree, ObjectTreeNode* root, const SelEntry* e,
                             const void* headingData) {
    // The lookup finds only elements already added, so a parent must stand before its children in
    // the list; otherwise the child lands under the root.
    if (e->parent) {
        ObjectTreeNode* p = Tree_Find_Key_Data(tree, int32_t(e->parent->idWord), e->parent, nullptr, -1);
        return p ? p : root;
    }
    if (e->kind && headingData) {
        // The id alone is not enough: headingData must be the pointer the heading was added with.
        // That is the automatic entry in the results tree and the kind in the preview.
        ObjectTreeNode* h = Tree_Find_Key_Data(tree, e->kind->kindId + Sel_Tree_Heading_Id,
                                               headingData, nullptr, -1);
        if (h) return h;
    }
    return root;
}

const SelEntry* Automatic_Entry(const SelResultList* list, const SelResultKind* kind) {
    for (const SelEntry* x : list->entries)
        if (x->kind == kind && Is_Automatic(x)) return x;
    return nullptr;
}

}  // namespace

// These three lookups lend the tree out and give null until it is built. The pointer ends with the
// next build for that owner or with Free_Selection_Trees.
ObjectTree* Results_Tree_Of(const SelResultList* list) { return Find_Tree(list); }
ObjectTree* Tables_Tree_Of(const SelResultKind* kind) { return Find_Tree(kind); }
ObjectTree* Object_Tree_Of(const SelObjectType* type) { return Find_Tree(type); }

void Free_Selection_Trees() {
    for (auto& [owner, tree] : trees) {
        Delete_Object_Tree(tree);
        delete tree;
    }
    trees.clear();
}

// True for a template (id 0), a group or an automatic entry, provided its kind has a kindType
// above 1000. A null entry or kind gives false.
bool Entry_Takes_Question(const SelEntry* e) {
    return e && (Plain_Id(e) == 0 || Is_Group(e) || Is_Automatic(e)) && Auto_Kind(e->kind);
}

void Entry_Question_Text(const SelEntry* e, char* buffer, int size) {
    if (!e || !buffer || size < 1) return;
    // The order decides: a template is named by its kind's title. Otherwise an entry B below A2,
    // which is below A, becomes "B (A)", with the topmost group and not the direct parent.
    if (Plain_Id(e) == 0 && e->kind)
        std::snprintf(buffer, size_t(size), "%s", e->kind->title);
    else if (e->parent)
        std::snprintf(buffer, size_t(size), "%s (%s)", e->name, Top_Ancestor(e)->name);
    else
        std::snprintf(buffer, size_t(size), "%s", e->name);
}

void Build_Object_Trees(SelControl* control) {
    if (!control) return;
    std::unordered_map<const SelObjectType*, ObjectTreeNode*> roots;
    // The trees are keyed by the address of each type inside the control, so the types must stay
    // in place as long as the trees are used. All roots must exist before the objects are hung
    // under them.
    for (SelObjectType& type : control->types) {
        ObjectTree* tree = Replace_Tree(&type, control->title);
        roots[&type] = Add_Element(tree, nullptr, type.title, type.iconKind, 3, type.typeId, &type);
    }
    for (SelObject* o : control->objects) {
        // An object without a type, or with a type that is not among this control's types, gets no
        // element.
        if (!o->type || !roots.count(o->type)) continue;
        char text[120];
        if (o->displayNumber > 0)
            std::snprintf(text, sizeof text, "%d: %s", o->displayNumber, o->name);
        else
            std::snprintf(text, sizeof text, "%s", o->name);
        Add_Element(Object_Tree_Of(o->type), roots[o->type], text, o->iconKind, 0x10, o->number, o);
    }
}

// Builds one results tree for the list and one tables tree per kind. The states of the entries are
// not carried over, so Show_Entry_States and Show_Table_States have to follow a build.
void Build_Result_Trees(SelResultList* list) {
    if (!list) return;
    ObjectTree* results = Replace_Tree(list, list->name);
    ObjectTreeNode* root = Add_Element(results, nullptr, list->name, 0, 3, -1, nullptr);
    for (SelResultKind* kind : list->kinds) {
        ObjectTree* tables = Replace_Tree(kind, list->title);
        ObjectTreeNode* troot = Add_Element(tables, nullptr, kind->title, kind->iconKind, 3, -1, nullptr);
        std::unordered_map<const SelObjectType*, ObjectTreeNode*> typeNodes;
        std::vector<ObjectTreeNode*> typeOrder;
        if (list->control)
            for (SelObjectType& type : list->control->types) {
                // Every type first gets a heading, which fixes their order to that of the
                // control's types; headings that received no table are removed below.
                ObjectTreeNode* n = Add_Element(tables, troot, type.title, type.iconKind, 2,
                                                type.typeId + Sel_Tree_Heading_Id, &type);
                typeNodes[&type] = n;
                typeOrder.push_back(n);
            }
        std::unordered_map<ObjectTreeNode*, int> filled;
        for (SelTable* t : kind->tables) {
            // A table without an object type, or with one the control does not list, hangs
            // directly under the root.
            auto it = t->objectType ? typeNodes.find(t->objectType) : typeNodes.end();
            ObjectTreeNode* parent = it != typeNodes.end() ? it->second : troot;
            Add_Element(tables, parent, t->name, t->iconKind, 0x10, t->tableId, t);
            ++filled[parent];
        }
        for (ObjectTreeNode* n : typeOrder)
            if (!filled.count(n)) Tree_Remove_Element(tables, n);
    }
    for (SelEntry* e : list->entries) {
        if (e->kind && Auto_Kind(e->kind) && Is_Automatic(e)) {
            // The automatic entry serves as its kind's heading and is the element's data, so a
            // tick on the heading is stored in that entry. It must precede the kind's other
            // entries in the list for them to be placed below it.
            Add_Element(results, root, e->kind->title, e->kind->iconKind, 0,
                        e->kind->kindId + Sel_Tree_Heading_Id, e);
            continue;
        }
        const SelEntry* heading = e->kind ? Automatic_Entry(list, e->kind) : nullptr;
        ObjectTreeNode* parent = Entry_Parent(results, root, e, heading);
        char text[120];
        Entry_Label(e, text, sizeof text, false);
        Add_Element(results, parent, text, e->iconKind, Is_Group(e) ? 2 : 0x10, int32_t(e->idWord), e);
    }
    for (SelResultKind* kind : list->kinds) {
        if (!Auto_Kind(kind)) continue;
        const SelEntry* a = Automatic_Entry(list, kind);
        ObjectTreeNode* h = a ? Tree_Find_Key_Data(results, kind->kindId + Sel_Tree_Heading_Id, a, nullptr, -1) : nullptr;
        // A heading without children is removed, so an automatic entry that stands alone in its
        // kind does not appear in the tree.
        if (h && Children(results, h).empty()) Tree_Remove_Element(results, h);
    }
}

// State 1 becomes bit 0 and state 2 becomes bit 2; mask 5 clears the one not meant. The data is
// read as an entry, which holds for the results tree but not for a tables, object or preview tree.
void Show_Entry_States(ObjectTree* tree) {
    for (ObjectTreeNode* n : Elements(tree)) {
        const SelEntry* e = static_cast<const SelEntry*>(n->data);
        if (!e) continue;
        Set_Bits(n, e->state == 1 ? 1 : e->state == 2 ? 4 : 0, 5);
    }
}

void Store_Entry_States(ObjectTree* tree) {
    for (ObjectTreeNode* n : Elements(tree)) {
        SelEntry* e = static_cast<SelEntry*>(n->data);
        if (!e) continue;
        // Reverse of Show_Entry_States: flag 4 gives state 2 and wins over a tick, otherwise bit 0
        // gives 1 or 0.
        e->state = (n->view.flags & 4) ? 2 : (n->view.flags & 1);
    }
}

void Show_Table_States(SelResultList* list, ObjectTree* tree, SelEntry* e) {
    if (!list || !tree || !e) return;
    for (ObjectTreeNode* n : Elements(tree)) {
        if (!n->data) continue;
        const SelEntryTable* item = Find_Entry_Table(e, static_cast<SelTable*>(n->data));
        if (!item) continue;
        // Mask 9 covers the tick and bit 3 together: a table that does not apply loses its tick
        // and gets bit 3, one that applies loses bit 3 again. Elements without an item keep the
        // flags they had.
        if (!Table_Applies_To_Entry(item->table, e))
            Set_Bits(n, 8, 9);
        else
            Set_Bits(n, item->selected > 0 ? 1 : 0, 9);
    }
}

void Take_Over_Table_Selection(SelResultList* list, ObjectTree* tree, SelEntry* e) {
    if (!list || !tree || !e) return;
    if (Entry_Takes_Question(e)) {
        const std::vector<SelEntry*> scope = Question_Scope(list, e);
        bool differs = false;
        for (SelEntry* x : scope)
            if (Tables_Differ(tree, x)) differs = true;
        if (differs) {
            const char* which = "?????";
            if (Plain_Id(e) == 0 && e->kind)
                which = e->kind->title;
            else if (ObjectTreeNode* r = Tree_First_Element(tree))
                which = r->view.text;
            int yes = 0;
            Ask_Lines({"Soll die Auswahl der", list->title, "f\x81r alle", which,
                       "\x81" "bernommen werden ?"},
                      &yes);
            // A no spares only the other entries; the chosen entry takes the ticks in either case.
            if (yes)
                for (SelEntry* x : scope)
                    if (!x->items.empty()) Store_Tables(tree, x);
        }
    }
    Store_Tables(tree, e);
}

void Show_Object_Choices(SelResultList* list, ObjectTree* tree, SelEntry* e, SelTable* t) {
    if (!list || !tree || !e) return;
    if (!t) {
        const std::vector<SelTable*> tables = Type_Tables(e, Tree_Type(tree));
        if (tables.empty()) return;
        // Without a given table the last one of the tree's type stands for all, so differing
        // choices in the earlier tables are not seen here.
        t = tables.back();
    }
    SelEntryTable* item = Find_Entry_Table(e, t);
    if (!item) return;
    for (ObjectTreeNode* n : Object_Elements(tree)) {
        const SelObjectChoice* c = Choice_Of(item, static_cast<SelObject*>(n->data));
        Set_Bits(n, c && c->selected ? 1 : 0, 1);
    }
}

void Take_Over_Object_Selection(SelResultList* list, ObjectTree* tree, SelEntry* e, SelTable* t) {
    if (!list || !tree || !e) return;
    Object_Take_Over(list, tree, e, t, true);
}

// Scope 3 reaches all entries. For an automatic entry, scope 1 reaches the same table and scope 2
// all tables in the entries of its kind. For other entries scope 2 reaches the entry's own tables
// and scope 1 copies nothing. Copies are limited to items with the same handler. A result of 0
// means a copy failed; those made before it stay.
int Take_Over_Properties(SelResultList* list, SelEntry* e, SelEntryTable* item, int scope) {
    if (!list || !e || !item) return 1;
    if (scope == 3) {
        for (SelEntry* x : list->entries)
            for (SelEntryTable& target : x->items)
                if (!Copy_Properties(item, &target)) return 0;
        return 1;
    }
    if ((scope == 1 || scope == 2) && Is_Automatic(e) && Auto_Kind(e->kind)) {
        for (SelEntry* x : list->entries) {
            if (x->kind != e->kind) continue;
            for (SelEntryTable& target : x->items)
                if ((scope == 2 || target.table == item->table) && !Copy_Properties(item, &target))
                    return 0;
        }
        return 1;
    }
    if (scope == 2)
        for (SelEntryTable& target : e->items)
            if (!Copy_Properties(item, &target)) return 0;
    return 1;
}

// The caller owns the result and must free it with Delete_Object_Tree and then delete, as
// Show_Selection_Preview does.
ObjectTree* Build_Selection_Preview(SelResultList* list) {
    if (!list) return nullptr;
    ObjectTree* tree = new ObjectTree{};
    Object_Tree_Init(tree, list->name, list->name);
    ObjectTreeNode* root = Add_Element(tree, nullptr, list->name, 0, 2, -1, nullptr);
    std::vector<ObjectTreeNode*> entryNodes;
    std::vector<ObjectTreeNode*> headings;
    for (SelEntry* e : list->entries) {
        ObjectTreeNode* node = nullptr;
        if (e->kind && Auto_Kind(e->kind) && Is_Automatic(e)) {
            // The heading is added even when its state is 0, since chosen entries of the kind hang
            // below it; only its own tables are then passed over. Its data is the kind, which
            // Entry_Parent is given as the key below.
            node = Add_Element(tree, root, e->kind->title, e->kind->iconKind, 2,
                               e->kind->kindId + Sel_Tree_Heading_Id, e->kind);
            headings.push_back(node);
            if (e->state == 0) continue;
        } else {
            if (e->state == 0) continue;
            ObjectTreeNode* parent = Entry_Parent(tree, root, e, e->kind);
            char text[220];
            Entry_Label(e, text, sizeof text, true);
            node = Add_Element(tree, parent, text, e->iconKind, 2, int32_t(e->idWord), e);
            // A group adds only its element, no tables. A child whose group was left out because
            // of state 0 goes under the root.
            if (Is_Group(e)) continue;
        }
        bool any = false;
        for (SelEntryTable& item : e->items) {
            if (item.selected <= 0 || !item.table || !Table_Applies_To_Entry(item.table, e)) continue;
            const SelTable* t = item.table;
            // Stays true for a table without choices, which therefore counts as printed. With
            // three objects all chosen the text starts with "alle " and no objects are listed;
            // with two of three chosen, those two become child elements.
            bool all = true;
            for (const SelObjectChoice& c : item.choices)
                if (!c.selected) all = false;
            char text[260];
            if (t->objectType)
                std::snprintf(text, sizeof text, "%s%s: %s",
                              all && !item.choices.empty() ? "alle " : "", t->objectType->title, t->name);
            else
                std::snprintf(text, sizeof text, "%s", t->name);
            ObjectTreeNode* tn = Add_Element(tree, node, text, t->iconKind, 0, t->tableId,
                                             const_cast<SelTable*>(t));
            if (all) {
                Set_Bits(tn, 0x10, 0x10);
                any = true;
                continue;
            }
            int children = 0;
            for (const SelObjectChoice& c : item.choices) {
                if (!c.selected || !c.object) continue;
                char otext[120];
                if (c.object->displayNumber > 0)
                    std::snprintf(otext, sizeof otext, "%d: %s", c.object->displayNumber, c.object->name);
                else
                    std::snprintf(otext, sizeof otext, "%s", c.object->name);
                Add_Element(tree, tn, otext, c.object->iconKind, 0x10, c.object->number, c.object);
                ++children;
            }
            if (children == 0) {
                // None of the table's objects is chosen, so nothing of it would be printed and its
                // element goes again.
                Tree_Remove_Element(tree, tn);
            } else {
                Set_Bits(tn, 0x10, 0x10);
                any = true;
            }
        }
        // Entries that print nothing are collected and removed after the loop. Groups and
        // automatic headings stay and are drawn pale if nothing below them is printed.
        if (!any && node != root && !Is_Automatic(e)) entryNodes.push_back(node);
    }
    for (ObjectTreeNode* n : entryNodes) Tree_Remove_Element(tree, n);
    // Read again after the removals, so that the list holds no pointer to a removed element.
    const std::vector<ObjectTreeNode*> all = Elements(tree);
    for (ObjectTreeNode* n : all) Set_Bits(n, 8, 8);
    for (ObjectTreeNode* n : all) {
        if (!(n->view.flags & 0x10)) continue;
        // Each printed element clears bit 3 on itself and upwards. The walk may stop at the first
        // cleared ancestor, because whoever cleared it went on to the root. Once a table has
        // cleared its path, an object below it clears just its own bit.
        for (ObjectTreeNode* p = n; p && (p->view.flags & 8); p = Parent_Node(p)) Set_Bits(p, 0, 8);
    }
    return tree;
}

void Show_Selection_Preview(SelResultList* list) {
    ObjectTree* tree = Build_Selection_Preview(list);
    if (!tree) return;
    intptr_t w[TREESHEET_WORDS] = {};
    // With NPIXEL_X at 1024, cx is 506 and width 993, so the sheet runs from pixel 10 to 1002. The
    // last pixel counts as inside, hence the -1 below.
    const int cx = (NPIXEL_X - 11) / 2, cy = (NPIXEL_Y - 11) / 2;
    const int width = NPIXEL_X - 31, height = NPIXEL_Y - 31;
    w[0] = 0x1D20;
    w[1] = cx - width / 2, w[2] = cy - height / 2;
    w[3] = w[1] + width - 1, w[4] = w[2] + height - 1;
    w[5] = cx, w[6] = cy;
    w[7] = 20, w[8] = 20;
    w[13] = Tree_Pictures;
    w[14] = Tree_Picture_Slots;
    w[15] = Tree_Item_Kinds;
    w[16] = reinterpret_cast<intptr_t>(Tree_Image_Slots(0));
    w[17] = reinterpret_cast<intptr_t>(Tree_Colour_Map());
    w[18] = reinterpret_cast<intptr_t>(Tree_Kind_Pictures(0));
    // What leads to nothing printed (bit 3) is drawn pale.
    setTreeViewPaleMarks(tree->view, 1);
    // The tree is deleted right after this call, so the sheet must be finished with tree->view
    // when it returns.
    TreeViewPropSheetEx(list->name, "DRUCKLISTENVORSCHAU", tree->view, w, nullptr);
    Delete_Object_Tree(tree);
    delete tree;
}
