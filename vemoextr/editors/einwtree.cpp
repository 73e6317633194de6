// The actions editor's tree view: items from the editor lists, pictures and colour sets.
#include "vemoextr/editors/einwtree.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "vemoextr/dialog/textinput.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

TreeView* tree = nullptr;
TreeViewItem* root = nullptr;

// The items' records and their texts; they live as long as the items.
struct Item_Record {
    TreeViewData data;
    std::string text;
};
std::deque<Item_Record> records;

TreeViewData* New_Data(const std::string& text, int flags, void* record, int kind) {
    records.emplace_back();
    Item_Record& r = records.back();
    r.text = text;
    r.data.text = r.text.data();
    r.data.flags = flags;
    r.data.record = record;
    r.data.kind = kind;
    r.data.user = record;
    return &r.data;
}

std::string Label(int number, const char* name) {
    return std::to_string(number) + ": " + Trim_Blanks(name);
}

TreeViewItem* Add(TreeViewItem* parent, const std::string& text, int flags, void* record, int kind) {
    return addTreeViewItem(tree, parent, New_Data(text, flags, record, kind));
}

// The item to show after the build and the identifiers found again.
TreeViewItem* to_show = nullptr;
int saved_ids[3];

void Add_Lastfall(TreeViewItem* parent, EditorLastfall* l) {
    int kind = l->host_marker ? EINW_ITEM_HOST_LASTFALL : EINW_ITEM_LASTFALL;
    TreeViewItem* it = Add(parent, Label(l->number, l->name), 0x8010, l, kind);
    l->tree_item = it;
    if (l->id == saved_ids[1]) {
        to_show = it;
        Einw_Settings().selected[1] = l->id;
        if (l->action) Einw_Settings().selected[0] = l->action->id;
    }
}

// Pictures: 16 x 16 one-bit shapes of our own, one per item kind.
struct Picture {
    unsigned char bits[32];
    TreeViewImage image;
};

Picture pictures[EINW_ITEM_KINDS];
const TreeViewImage* picture_table[EINW_ITEM_KINDS];
bool pictures_made = false;

void Make_Pictures() {
    if (pictures_made) return;
    pictures_made = true;
    auto set = [](Picture& p, int x, int y) {
        if (x >= 0 && x < 16 && y >= 0 && y < 16) p.bits[y * 2 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
    };
    for (int k = 0; k < EINW_ITEM_KINDS; ++k) {
        Picture& p = pictures[k];
        std::memset(p.bits, 0, sizeof p.bits);
        switch (k) {
        case EINW_ITEM_ACTION: // an arrow pointing down on a bar
            for (int y = 1; y < 11; ++y) set(p, 7, y), set(p, 8, y);
            for (int d = 0; d < 5; ++d) set(p, 7 - d, 10 - d), set(p, 8 + d, 10 - d);
            for (int x = 1; x < 15; ++x) set(p, x, 13), set(p, x, 14);
            break;
        case EINW_ITEM_FOLDER:
        case EINW_ITEM_IMPERFECTIONS:
        case EINW_ITEM_WITHOUT_ACTION: // a folder
            for (int x = 1; x < 15; ++x) set(p, x, 4), set(p, x, 14);
            for (int y = 4; y < 15; ++y) set(p, 1, y), set(p, 14, y);
            for (int x = 1; x < 7; ++x) set(p, x, 2);
            set(p, 1, 3), set(p, 7, 3);
            if (k == EINW_ITEM_WITHOUT_ACTION)
                for (int d = 0; d < 7; ++d) set(p, 4 + d, 6 + d), set(p, 10 - d, 6 + d);
            if (k == EINW_ITEM_IMPERFECTIONS)
                for (int x = 3; x < 13; ++x) set(p, x, 9 + (x % 4 == 0 ? -1 : x % 4 == 2 ? 1 : 0));
            break;
        case EINW_ITEM_ROOT: // a stack of three bars
            for (int r = 0; r < 3; ++r)
                for (int x = 2; x < 14; ++x) set(p, x, 3 + 5 * r), set(p, x, 4 + 5 * r);
            break;
        case EINW_ITEM_IMPERFEKTION: // a bowed line
            for (int y = 1; y < 15; ++y) set(p, 8 + (y > 3 && y < 12 ? 2 : y > 1 && y < 14 ? 1 : 0), y);
            break;
        default: // load cases: a sheet with lines; the host's with a mark
            for (int x = 3; x < 13; ++x) set(p, x, 1), set(p, x, 14);
            for (int y = 1; y < 15; ++y) set(p, 3, y), set(p, 12, y);
            for (int r = 0; r < 3; ++r)
                for (int x = 5; x < 11; ++x) set(p, x, 4 + 3 * r);
            if (k == EINW_ITEM_HOST_LASTFALL)
                for (int y = 11; y < 14; ++y)
                    for (int x = 8; x < 11; ++x) set(p, x, y);
            if (k == EINW_ITEM_LOOSE_LASTFALL)
                for (int d = 0; d < 10; ++d) set(p, 3 + d, 3 + d);
            break;
        }
        p.image = {16, 16, 2, p.bits, -1};
        picture_table[k] = &p.image;
    }
}

} // namespace

TreeView* Einw_Tree_View(void) {
    return tree;
}

TreeViewItem* Einw_Tree_Root(void) {
    return root;
}

TreeViewData* Einw_Item_Data(TreeViewItem* item) {
    return getTreeViewItemData(item);
}

const TreeViewImage* const* Einw_Tree_Pictures(void) {
    Make_Pictures();
    return picture_table;
}

void Einw_Tree_Add_Folder(TreeView* view, TreeViewItem* parent, EditorLastfallordner* folder) {
    if (!view || !folder) return;
    TreeViewItem* it = Add(parent, Trim_Blanks(folder->name), 0x8000 | (folder->open_state ? 2 : 0),
                           folder, EINW_ITEM_FOLDER);
    folder->tree_item = it;
    // Bounded by the folder count: a cycle of parents cannot recurse for ever.
    for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next)
        if (f->parent == folder && f != folder) Einw_Tree_Add_Folder(view, it, f);
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (l->folder == folder) Add_Lastfall(it, l);
}

void Einw_Clear_Tree(int redraw) {
    for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) a->tree_item = nullptr;
    for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) f->tree_item = nullptr;
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) l->tree_item = nullptr;
    for (EditorImperfektion* i = Einw_Imperfektionen().head; i; i = i->next) i->tree_item = nullptr;
    if (!tree) return;
    setTreeViewSelection(tree, nullptr);
    if (root) {
        removeTreeViewChildren(tree, root);
        // Only the root's own record stays.
        while (records.size() > 1) records.pop_back();
    }
    if (redraw) redrawTreeView(tree);
}

void Einw_Delete_Tree(void) {
    Einw_Clear_Tree(0);
    if (tree) deleteTreeView(tree);
    tree = nullptr;
    root = nullptr;
    records.clear();
}

void Einw_Build_Tree(int recreate) {
    EinwSettings& st = Einw_Settings();
    for (int k = 0; k < 3; ++k) saved_ids[k] = st.selected[k], st.selected[k] = -1;
    to_show = nullptr;
    if (recreate || !tree) {
        if (tree) Einw_Delete_Tree();
        tree = newTreeView();
        root = tree ? Add(nullptr, "Gesamte Belastung", 0x8002, nullptr, EINW_ITEM_ROOT) : nullptr;
        if (!tree || !root) {
            std::fputs("Can't create EINWTREEROOT\n", stdout);
            if (tree) deleteTreeView(tree);
            tree = nullptr;
            root = nullptr;
            records.clear();
            return;
        }
    }
    for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) {
        TreeViewItem* it = Add(root, Label(a->number, a->name), 0x8000 | (a->tree_state ? 2 : 0), a,
                               EINW_ITEM_ACTION);
        a->tree_item = it;
        if (a->id == saved_ids[0]) {
            to_show = it;
            st.selected[0] = a->id;
        }
        for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next)
            if (f->action == a && !f->parent) Einw_Tree_Add_Folder(tree, it, f);
        for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
            if (l->action == a && !l->folder) Add_Lastfall(it, l);
    }
    // The two groups below the root, each made with its first member: the imperfections and
    // the load cases without action (slot: which selected identifier a member answers).
    auto add_grouped = [&](TreeViewItem*& group, const char* title, int group_kind, auto* record, int kind,
                           int slot) {
        if (!group) group = Add(root, title, 0x8002, nullptr, group_kind);
        TreeViewItem* it = Add(group, Label(record->number, record->name), 0x8010, record, kind);
        record->tree_item = it;
        if (record->id == saved_ids[slot]) {
            to_show = it;
            st.selected[slot] = record->id;
            st.selected[0] = -1;
        }
    };
    TreeViewItem* group = nullptr;
    for (EditorImperfektion* i = Einw_Imperfektionen().head; i; i = i->next)
        add_grouped(group, "Imperfektionen", EINW_ITEM_IMPERFECTIONS, i, EINW_ITEM_IMPERFEKTION, 2);
    group = nullptr;
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (!l->action)
            add_grouped(group, "Lastf\x84lle ohne Nachweis", EINW_ITEM_WITHOUT_ACTION, l, EINW_ITEM_LOOSE_LASTFALL,
                        1); // Lastfälle
    if (recreate) setTreeViewImages(tree, Einw_Tree_Pictures(), EINW_ITEM_KINDS, 1);
    if (to_show) {
        showTreeViewElement(tree, to_show);
        setTreeViewSelection(tree, to_show);
    }
}

namespace {

struct Colour_Set {
    char name;
    int rgb[11][3];
    int count;
    int index[11];
    bool made;
};

// -1 in the red channel marks an empty place.
Colour_Set colour_sets[] = {
    {'t', {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}, {-1, 0, 0}}, 8, {}, false},
    {'A', {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {-1, 0, 0}}, 6, {}, false},
    {'B', {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {-1, 0, 0}, {176, 176, 176}, {255, 0, 0}}, 6, {}, false},
    {'C', {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {-1, 0, 0}}, 7, {}, false},
    {'D', {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {255, 251, 240}, {128, 128, 128}, {-1, 0, 0}}, 8, {}, false},
    {'E', {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}, {-1, 0, 0}}, 7, {}, false},
    {'F', {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}, {-1, 0, 0}}, 8, {}, false},
    {'s', {{0, 0, 0}, {255, 255, 255}, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208}, {240, 240, 240}, {176, 176, 176}, {224, 224, 224}, {235, 245, 225}, {-1, 0, 0}}, 11, {}, false},
    {'G', {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}, {-1, 0, 0}}, 5, {}, false},
    {'H', {{0, 0, 0}, {255, 255, 255}, {176, 176, 176}, {-1, 0, 0}}, 4, {}, false},
};

} // namespace

int Einw_Colour(char set, int i) {
    for (Colour_Set& c : colour_sets) {
        if (c.name != set) continue;
        if (i < 0 || i >= c.count) return -1;
        if (!c.made) {
            for (int k = 0; k < c.count; ++k)
                c.index[k] = c.rgb[k][0] < 0 ? -1 : Nearest_Color_Index(c.rgb[k][0], c.rgb[k][1], c.rgb[k][2]);
            c.made = true;
        }
        return c.index[i];
    }
    return -1;
}

void Editor_Tree_Step(TreeView* t, int direction, void (*show)(TreeViewItem* item)) {
    if (!t) return;
    TreeViewItem* next = getTreeViewNeighbour(t, getTreeViewSelection(t), direction);
    if (!next) return;
    setTreeViewSelection(t, next);
    showTreeViewElement(t, next);
    redrawTreeView(t);
    show(next);
}

void Editor_Tree_Follow_Move(TreeView* t, int* shown_dx, int* shown_dy) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (t) {
        moveTreeView(t, dx - *shown_dx, dy - *shown_dy);
        redrawTreeView(t);
    }
    *shown_dx = dx, *shown_dy = dy;
}
