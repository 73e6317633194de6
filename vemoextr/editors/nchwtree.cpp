// The verification editor's tree view: items from the verification list and their pictures.
#include "vemoextr/editors/nchwtree.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/gfx.h"

namespace {

TreeView* tree = nullptr;
TreeViewItem* root = nullptr;
int selected[4] = {-1, -1, -1, -1};
int (*type_filter)(int) = nullptr;

struct Item_Record {
    TreeViewData data;
    std::string text;
};
std::deque<Item_Record> records;

TreeViewItem* Add(TreeViewItem* parent, const std::string& text, int flags, void* record, int kind) {
    records.emplace_back();
    Item_Record& r = records.back();
    r.text = text;
    r.data.text = r.text.data();
    r.data.flags = flags;
    r.data.record = record;
    r.data.kind = kind;
    r.data.user = record;
    return addTreeViewItem(tree, parent, &r.data);
}

std::string Label(int number, const char* name) {
    return std::to_string(number) + ": " + Trim_Blanks(name);
}

// The colour sets: RGB triples in the order of their pictures' colours, -1 in the red channel
// for the transparent entry.
struct Colour_Set {
    int count;
    int rgb[7][3];
    int index[7];
    bool filled;
};
Colour_Set colour_sets[NCHW_COLOUR_SETS] = {
    {5, {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {-1, 0, 0}, {255, 255, 255}}, {}, false},
    {6, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {-1, 0, 0}, {255, 255, 255}}, {}, false},
    {6, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 255}}, {}, false},
    {7, {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 0}, {255, 255, 255}}, {}, false},
    {2, {{0, 0, 0}, {255, 255, 0}}, {}, false},
    {1, {{192, 192, 192}}, {}, false},
    {3, {{0, 0, 0}, {0, 0, 255}, {255, 255, 255}}, {}, false},
    {2, {{255, 0, 0}, {255, 255, 255}}, {}, false},
};

void Fill_Colour_Set(Colour_Set& c) {
    if (c.filled) return;
    for (int k = 0; k < c.count; ++k)
        c.index[k] = c.rgb[k][0] < 0 ? -1 : Nearest_Color_Index(c.rgb[k][0], c.rgb[k][1], c.rgb[k][2]);
    c.filled = true;
}

// Pictures: 16 x 16 one-bit shapes of our own, one per item kind.
struct Picture {
    unsigned char bits[32];
    TreeViewImage image;
};
Picture pictures[NCHW_ITEM_KINDS];
const TreeViewImage* picture_table[NCHW_ITEM_KINDS];

void Make_Pictures() {
    static bool made = false;
    if (made) return;
    made = true;
    for (int k = 0; k < NCHW_ITEM_KINDS; ++k) {
        Picture& p = pictures[k];
        std::memset(p.bits, 0, sizeof p.bits);
        auto set = [&](int x, int y) {
            if (x >= 0 && x < 16 && y >= 0 && y < 16) p.bits[y * 2 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        };
        switch (k) {
        case NCHW_ITEM_NACHWEIS: // a tick in a box
            for (int x = 1; x < 15; ++x) set(x, 1), set(x, 14);
            for (int y = 1; y < 15; ++y) set(1, y), set(14, y);
            for (int d = 0; d < 3; ++d) set(4 + d, 8 + d);
            for (int d = 0; d < 6; ++d) set(7 + d, 10 - d);
            break;
        case NCHW_ITEM_EXTR: // an envelope of two curves
            for (int x = 1; x < 15; ++x) set(x, 4 + (x - 8) * (x - 8) / 8), set(x, 12 - (x - 8) * (x - 8) / 8);
            break;
        case NCHW_ITEM_LKOM: // a stack of bars
            for (int r = 0; r < 3; ++r)
                for (int x = 2 + 2 * r; x < 14; ++x) set(x, 3 + 5 * r), set(x, 4 + 5 * r);
            break;
        default: // a gear of crossing lines
            for (int d = 1; d < 15; ++d) set(d, d), set(15 - d, d), set(8, d), set(d, 8);
            break;
        }
        // Each picture in its set's own colour: green, dark blue, red and olive.
        static const int characteristic[NCHW_ITEM_KINDS] = {2, 3, 3, 1};
        p.image = {16, 16, 2, p.bits, Nchw_Colour(k, characteristic[k])};
        picture_table[k] = &p.image;
    }
}

} // namespace

int* Nchw_Selected(void) {
    return selected;
}

TreeView* Nchw_Tree_View(void) {
    return tree;
}

void Nchw_Set_Type_Filter(int (*filter)(int)) {
    type_filter = filter;
}

int Nchw_Type_Passes(const Nchw_Type* type) {
    return !type_filter || (type && type_filter(type->id));
}

int Nchw_Colour(int set, int i) {
    if (set < 0 || set >= NCHW_COLOUR_SETS) return -1;
    Colour_Set& c = colour_sets[set];
    if (i < 0 || i >= c.count) return -1;
    Fill_Colour_Set(c);
    return c.index[i];
}

int Nchw_Colour_Count(int set) {
    return set >= 0 && set < NCHW_COLOUR_SETS ? colour_sets[set].count : 0;
}

int Nchw_Colours_Filled(int set) {
    return set >= 0 && set < NCHW_COLOUR_SETS && colour_sets[set].filled;
}

const int* const* Nchw_Tree_Colours(void) {
    static const int* table[NCHW_ITEM_KINDS];
    for (int k = 0; k < NCHW_ITEM_KINDS; ++k) {
        Fill_Colour_Set(colour_sets[k]);
        table[k] = colour_sets[k].index;
    }
    return table;
}

const TreeViewImage* const* Nchw_Tree_Pictures(void) {
    Make_Pictures();
    return picture_table;
}

void Nchw_Clear_Tree_Selection(int redraw) {
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        n->tree_item = nullptr;
        for (EditorExtremierung* e = n->extr_head; e; e = e->next) e->tree_item = nullptr;
        for (EditorLastkollektiv* l = n->lkom_head; l; l = l->next) l->tree_item = nullptr;
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next) r->tree_item = nullptr;
    }
    if (!tree) return;
    setTreeViewSelection(tree, nullptr);
    if (root) {
        removeTreeViewChildren(tree, root);
        while (records.size() > 1) records.pop_back(); // the root's own record stays
    }
    if (redraw) redrawTreeView(tree);
}

void Nchw_Delete_Tree(void) {
    Nchw_Clear_Tree_Selection(0);
    if (tree) deleteTreeView(tree);
    tree = nullptr;
    root = nullptr;
    records.clear();
}

void Nchw_Build_Tree(int rebuild) {
    int saved[4];
    for (int k = 0; k < 4; ++k) saved[k] = selected[k], selected[k] = -1;
    if (rebuild || !tree) {
        if (tree) Nchw_Delete_Tree();
        tree = newTreeView();
        root = tree ? Add(nullptr, "Nachweise", 0x8002, nullptr, NCHW_ITEM_NACHWEIS) : nullptr;
        if (!tree || !root) {
            std::fputs("Can't create NCHWTREEROOT\n", stdout);
            if (tree) deleteTreeView(tree);
            tree = nullptr;
            root = nullptr;
            records.clear();
            return;
        }
        setTreeViewImages(tree, Nchw_Tree_Pictures(), NCHW_ITEM_KINDS, 1);
    }
    TreeViewItem* to_show = nullptr;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        if (!Nchw_Type_Passes(n->type)) continue;
        TreeViewItem* it = Add(root, Label(n->number, n->name), 0x8000 | (n->tree_state == 2 ? 2 : 0), n,
                               NCHW_ITEM_NACHWEIS);
        n->tree_item = it;
        const bool own = n->number == saved[0];
        if (own && saved[1] < 0 && saved[2] < 0 && saved[3] < 0) {
            to_show = it;
            selected[0] = n->number;
        }
        // A child is found again within the remembered verification (the collective and rule
        // pages leave that number at -1: then within any verification).
        auto pick = [&](TreeViewItem* item, int kind, int number) {
            if (number != saved[kind] || !(own || saved[0] < 0) || to_show) return;
            to_show = item;
            selected[kind] = number;
            selected[0] = saved[0];
        };
        for (EditorExtremierung* e = n->extr_head; e; e = e->next) {
            e->tree_item = Add(it, Label(e->number, e->name), 0x8010, e, NCHW_ITEM_EXTR);
            pick(static_cast<TreeViewItem*>(e->tree_item), 1, e->number);
        }
        for (EditorLastkollektiv* l = n->lkom_head; l; l = l->next) {
            l->tree_item = Add(it, Label(l->number, l->name), 0x8010, l, NCHW_ITEM_LKOM);
            pick(static_cast<TreeViewItem*>(l->tree_item), 2, l->number);
        }
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next) {
            r->tree_item = Add(it, Label(r->number, r->name), 0x8010, r, NCHW_ITEM_RULE);
            pick(static_cast<TreeViewItem*>(r->tree_item), 3, r->number);
        }
    }
    if (to_show) {
        showTreeViewElement(tree, to_show);
        setTreeViewSelection(tree, to_show);
    }
}

void Nchw_Rebuild_Tree(void) {
    if (!tree) return;
    Nchw_Clear_Tree_Selection(0);
    Nchw_Build_Tree(0);
    redrawTreeView(tree);
}
