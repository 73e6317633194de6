#include "kwint/app/kwtree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

constexpr int Tree_Event_Code = 78;

TreeView* tree = nullptr;
TreeViewItem* folders[Tree_Kind_Count] = {};
Tree_Item_Data* folder_data[Tree_Kind_Count] = {};
int panel_left = 0, panel_top = 0, panel_right = -1, panel_bottom = -1;

// What the object items were built from: a rebuild with the same values changes nothing.
struct Built_From {
    int view_mode = -1, display_mode = -1, loadcase = 0, image_key = 0, changes = -1;
    bool operator==(const Built_From&) const = default;
} built;
int changes = 0, rebuilds = 0;
int tree_image_parameter = 0;

// Icons: a folder or an object mark per kind, each a one-bit 12 x 12 picture in its colour.
TreeViewImage icons[Tree_Kind_Count] = {};
int images[Tree_Kind_Count][4];
bool palettes_done = false;

const unsigned char folder_bits[24] = {0x00, 0x00, 0x78, 0x00, 0x84, 0x00, 0xFF, 0xE0,
                                       0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
                                       0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0, 0x00, 0x00};
const unsigned char object_bits[24] = {0x00, 0x00, 0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80,
                                       0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80,
                                       0x1F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char line_bits[24] = {0x00, 0x00, 0x00, 0x60, 0x00, 0xE0, 0x01, 0xC0,
                                     0x03, 0x80, 0x07, 0x00, 0x0E, 0x00, 0x1C, 0x00,
                                     0x38, 0x00, 0x70, 0x00, 0x60, 0x00, 0x00, 0x00};

bool Folder_Kind(int kind) {
    switch (kind) {
    case 0: case 1: case 2: case 4: case 5: case 6: case 10: case 12: case 14: case 16: case 18:
    case 20: case 22:
        return true;
    default:
        return false;
    }
}

// The palette of each icon, resolved once: its main colour from fixed RGB values.
void Init_Tree_Icon_Palettes() {
    if (palettes_done) return;
    palettes_done = true;
    for (int k = 0; k < Tree_Kind_Count; ++k) {
        int r = 0, g = 0, b = 0;
        if (k == 0) r = 239;
        else if (k == 3) g = 192, r = 96, b = 64;
        else if (k == 14 || k == 15) g = 127, b = 207;
        else if (k >= 24 && k <= 36) r = 160, g = 224, b = 128;
        else if (k == 38) r = 128;
        else if (Folder_Kind(k)) r = 176, g = 160, b = 64;
        else r = 0, g = 127, b = 207;
        // Kinds 20 and 21, 22 and 23 share one icon each.
        const int shape = k == 21 ? 20 : k == 23 ? 22 : k;
        const unsigned char* bits =
            Folder_Kind(shape) ? folder_bits : (shape == 8 || shape >= 24) ? line_bits : object_bits;
        icons[k] = TreeViewImage{12, 12, 2, bits, Nearest_RGB_Color(r, g, b)};
    }
}

void Install_Images() {
    if (!tree) return;
    static const TreeViewImage* table[Tree_Kind_Count * 4];
    for (int k = 0; k < Tree_Kind_Count; ++k)
        for (int s = 0; s < 4; ++s) {
            const int i = images[k][s];
            table[k * 4 + s] = &icons[i >= 0 && i < Tree_Kind_Count ? i : k];
        }
    setTreeViewImages(tree, table, Tree_Kind_Count, 4);
}

TreeViewItem* Add_Folder(TreeViewItem* parent, const char* label, int flags, int kind) {
    if (!tree) return nullptr;
    Tree_Item_Data* d = Make_Tree_Item_Data(label, flags, kind, nullptr);
    if (!d) return nullptr;
    TreeViewItem* item = addTreeViewItem(tree, parent, &d->view);
    if (!item) {
        std::free(d->view.text);
        delete d;
        return nullptr;
    }
    folders[kind] = item;
    folder_data[kind] = d;
    return item;
}

Tree_Item_Data* Data_Of(TreeViewItem* item) {
    TreeViewData* d = item ? getTreeViewItemData(item) : nullptr;
    return reinterpret_cast<Tree_Item_Data*>(d);
}

void Set_Flag_Bit(int kind, int bit, bool on) {
    if (TreeViewItem* f = folders[kind])
        if (Tree_Item_Data* d = Data_Of(f)) d->view.flags = on ? d->view.flags | bit : d->view.flags & ~bit;
}

// The object items of every folder, made anew by their lists.
void Fill_Object_Items() {
    const int cls = Problem_Class();
    Add_Plane_Tree_Items(Tree_Planes, tree, folders[Tree_Planes]);
    Fill_Point_Tree_Items(Tree_Point, tree, folders[Tree_Points]);
    Print_Beam_Label(Tree_Line, tree, folders[Tree_Lines]);
    if (folders[Tree_Areas]) Fill_Area_Tree_Items(Tree_Area, tree, folders[Tree_Areas]);
    if (Load_Display_Mode() != 0) {
        if (folders[Tree_Area_Loads])
            Format_Area_Load_Text(Tree_Area_Load, tree, folders[Tree_Area_Loads]);
        Print_Line_Load_Labels(Tree_Line_Load, tree, folders[Tree_Line_Loads]);
        if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) {
            Build_Self_Weight_Tree_Item(Tree_Self_Weight, tree, folders[Tree_Self_Weights]);
            Build_Temperature_Tree_Item(Tree_Temperature, tree, folders[Tree_Temperatures]);
        }
        Print_Point_Load_Labels(Tree_Point_Load, tree, folders[Tree_Point_Loads]);
        Format_Displacement_Text(Tree_Displacement, tree, folders[Tree_Displacements]);
    }
    Add_Selection_Lists_To_Tree(Tree_Selection_List, tree, folders[Tree_Selection_Lists]);
}

// Every object list gives up its items of the tree before the tree goes: what removes its items
// removes them while they are there, what only forgets them leaves them to the tree.
void Release_Object_Items() {
    Add_Plane_Tree_Items(Tree_Planes, nullptr, nullptr);
    Fill_Point_Tree_Items(Tree_Point, nullptr, nullptr);
    Print_Beam_Label(Tree_Line, nullptr, nullptr);
    if (folders[Tree_Areas]) Fill_Area_Tree_Items(Tree_Area, nullptr, nullptr);
    if (folders[Tree_Area_Loads]) Format_Area_Load_Text(Tree_Area_Load, nullptr, nullptr);
    Print_Line_Load_Labels(Tree_Line_Load, nullptr, nullptr);
    if (folders[Tree_Self_Weights]) {
        Build_Self_Weight_Tree_Item(Tree_Self_Weight, nullptr, nullptr);
        Build_Temperature_Tree_Item(Tree_Temperature, nullptr, nullptr);
    }
    Print_Point_Load_Labels(Tree_Point_Load, nullptr, nullptr);
    Format_Displacement_Text(Tree_Displacement, nullptr, nullptr);
    Add_Selection_Lists_To_Tree(Tree_Selection_List, nullptr, nullptr);
}

// Releases the label and record of an item that owns them.
int Release_Owned_Item_Data(TreeViewData** slot, void*) {
    Tree_Item_Data* d = reinterpret_cast<Tree_Item_Data*>(*slot);
    if (d && (d->view.flags & Tree_Owned)) {
        std::free(d->view.text);
        delete d;
        *slot = nullptr;
    }
    return 1;
}

Built_From Current_State() {
    Built_From b;
    b.view_mode = View_Mode();
    b.display_mode = Load_Display_Mode();
    b.loadcase = Chooser().current_id;
    b.image_key = Chooser().load_image_key;
    b.changes = changes;
    return b;
}

// Selects or deselects all objects of a folder's kind, as its check bit says.
void Folder_Click(int kind, bool checked) {
    const bool frame = Problem_Class() == Class_Ebener_Rahmen;
    switch (kind) {
    case Tree_Points:
        checked ? Deselect_All_Points() : Select_All_Points();
        break;
    case Tree_Lines:
        checked ? Deselect_All_Lines() : Select_All_Lines();
        break;
    case Tree_Areas:
        checked ? Deselect_All_Areas() : Select_All_Areas();
        break;
    case Tree_Area_Loads:
        checked ? Deselect_All_Area_Loads() : Select_All_Area_Loads();
        break;
    case Tree_Line_Loads:
        if (frame)
            checked ? Deselect_All_Beam_Load_Groups() : Select_All_Beam_Load_Groups();
        else
            checked ? Deselect_All_Line_Loads() : Select_All_Line_Loads();
        break;
    case Tree_Point_Loads:
        checked ? Deselect_All_Point_Loads() : Select_All_Point_Loads();
        break;
    case Tree_Displacements:
        checked ? Deselect_All_Support_Displacements() : Select_All_Displacements();
        break;
    case Tree_Temperatures:
        checked ? Deselect_All_Beam_Temperatures() : Select_All_Beam_Temperatures();
        break;
    case Tree_Self_Weights:
        checked ? Deselect_All_Beam_Self_Weights() : Select_All_Beam_Self_Weights();
        break;
    default:
        break;
    }
}

// The folders whose items are objects that can be selected, each box showing its objects'.
constexpr int Object_Folders[] = {Tree_Points,        Tree_Lines,         Tree_Areas,
                                  Tree_Area_Loads,    Tree_Line_Loads,    Tree_Point_Loads,
                                  Tree_Displacements, Tree_Temperatures,  Tree_Self_Weights};

// Whether an object item's owner is selected now: 1 or 0; -1 for an item whose box its own
// subsystem keeps (the loads).
int Owner_Selected(const Tree_Item_Data& d) {
    if (!d.owner) return -1;
    if (d.kind == Tree_Point) return static_cast<const Model_Point*>(d.owner)->selection ? 1 : 0;
    if (d.kind == Tree_Line || d.kind >= Tree_Line_Kinds)
        return static_cast<const Model_Line*>(d.owner)->selection ? 1 : 0;
    if (d.kind == Tree_Area) return static_cast<const Model_Area*>(d.owner)->selection ? 1 : 0;
    return -1;
}

// One folder's walk: its items' boxes set from their objects, and whether every item is ticked.
struct Folder_Walk {
    int items = 0, ticked = 0;
    bool changed = false;
};

int Show_Item_Selection(TreeViewData** slot, void* datum) {
    Folder_Walk& w = *static_cast<Folder_Walk*>(datum);
    Tree_Item_Data* d = reinterpret_cast<Tree_Item_Data*>(*slot);
    if (!d || !d->owner) return 1; // the folder itself
    const int selected = Owner_Selected(*d);
    if (selected >= 0 && ((d->view.flags & Tree_Checked) != 0) != (selected != 0)) {
        d->view.flags = selected ? d->view.flags | Tree_Checked : d->view.flags & ~Tree_Checked;
        w.changed = true;
    }
    ++w.items;
    w.ticked += (d->view.flags & Tree_Checked) != 0;
    return 1;
}

int Tree_Check_Callback(TreeView*, TreeViewItem* item, int event, TreeViewData* data) {
    // The tree has turned the item's check bit already; the handler decides from the bit as the
    // click found it. A folder's box then shows what its click did (all selected or none).
    const bool check = (event & TREEVIEW_EV_CHECK) && data;
    if (check) data->flags ^= TREEVIEW_SELECTED;
    const int was = check ? data->flags & TREEVIEW_SELECTED : 0;
    int flags = (event & TREEVIEW_EV_SELECT) ? 1 : 0;
    if (getkeymask() & 2) flags |= 0x4000; // Ctrl: the alternative click
    // What the item is, read before the handler: an object's item may be gone after it (an
    // object's sheet that deletes the object, a rebuild of the tree's object items); a folder
    // stays as long as the tree.
    const Tree_Item_Data* d = Data_Of(item);
    const bool folder = d && Folder_Kind(d->kind);
    const int handled = Handle_Tree_Check(item, flags);
    if (check && handled == -5 && folder && !(flags & 0x4000)) {
        // A folder of objects shows what its click made of the selection; another folder
        // shows the click.
        data->flags = was ? data->flags & ~TREEVIEW_SELECTED : data->flags | TREEVIEW_SELECTED;
        Show_Selection_In_Tree();
    }
    return handled == -5 ? 1 : 0;
}

void Place_Tree() {
    activateTreeView(tree, panel_left + 7, panel_top + 7, panel_right - 4, panel_bottom - 4,
                     Tree_Check_Callback, Tree_Event_Code);
}

} // namespace

Tree_Item_Data* Make_Tree_Item_Data(const char* label, int flags, int kind, void* owner) {
    Tree_Item_Data* d = new (std::nothrow) Tree_Item_Data{};
    if (!d) return nullptr;
    d->view.text = strdup(label ? label : "");
    if (!d->view.text) {
        delete d;
        return nullptr;
    }
    d->view.flags = flags;
    d->view.record = owner;
    d->view.kind = kind;
    d->kind = kind;
    d->owner = owner;
    return d;
}

TreeViewItem* Add_Owned_Tree_Item(TreeView* view, TreeViewItem* parent, const char* label,
                                  int checked, int kind, void* owner) {
    const int state = Tree_Owned | Tree_Leaf | (checked ? Tree_Checked : 0);
    Tree_Item_Data* d = Make_Tree_Item_Data(label, state, kind, owner);
    if (!d) return nullptr;
    TreeViewItem* item = addTreeViewItem(view, parent, &d->view);
    if (!item) {
        std::free(d->view.text);
        delete d;
    }
    return item;
}

void Build_Model_Tree(void) {
    // A tree built anew (a new main sheet): the lists' items of the old one go with it.
    if (tree) {
        Release_Object_Items();
        applyToTreeViewElements(tree, -1, nullptr, Release_Owned_Item_Data, nullptr);
        deleteTreeView(tree);
    }
    for (int k = 0; k < Tree_Kind_Count; ++k) {
        if (folder_data[k]) {
            std::free(folder_data[k]->view.text);
            delete folder_data[k];
        }
        folders[k] = nullptr, folder_data[k] = nullptr;
    }
    tree = newTreeView();
    const int cls = Problem_Class();
    const bool frame = cls == Class_Ebener_Rahmen, areas = cls <= Class_Platte;
    TreeViewItem* root = Add_Folder(nullptr, "Bauteil", 2, Tree_Root);
    TreeViewItem* planes = Add_Folder(root, "Ebenen", 2, Tree_Planes);
    TreeViewItem* system = Add_Folder(root, "System", 2, Tree_System);
    bool ok = root && planes && system;
    if (system) {
        ok &= Add_Folder(system, frame ? "Knoten" : "Punkte", 0, Tree_Points) != nullptr;
        ok &= Add_Folder(system, frame ? "St\x84" "be" : "Linien", 0, Tree_Lines) != nullptr; // Stäbe
        if (areas) ok &= Add_Folder(system, "Fl\x84" "chenpositionen", 0, Tree_Areas) != nullptr;
    }
    TreeViewItem* loads = Add_Folder(root, "aktueller Lastfall", 2, Tree_Loadcase);
    ok &= loads != nullptr;
    if (loads) {
        if (areas) ok &= Add_Folder(loads, "Fl\x84" "chenlasten", 2, Tree_Area_Loads) != nullptr;
        ok &= Add_Folder(loads, frame ? "Stablasten" : "Linienlasten", 2, Tree_Line_Loads) != nullptr;
        if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) {
            ok &= Add_Folder(loads, "Eigengewichtslasten", 2, Tree_Self_Weights) != nullptr;
            ok &= Add_Folder(loads, "Temperaturlasten", 2, Tree_Temperatures) != nullptr;
        }
        ok &= Add_Folder(loads, "Punktlasten", 2, Tree_Point_Loads) != nullptr;
        ok &= Add_Folder(loads, "Auflagerzwangsverformungen", 2, Tree_Displacements) != nullptr;
    }
    ok &= Add_Folder(root, "Auswahllisten", 0, Tree_Selection_Lists) != nullptr;
    if (!tree || !ok) {
        std::fputs("Can't create TREEVIEWROOT\n", stdout);
        std::fflush(stdout);
        if (tree) deleteTreeView(tree);
        tree = nullptr;
        return;
    }
    setTreeViewCheckBoxes(tree, 1);
    Init_Tree_Icon_Palettes();
    for (int k = 0; k < Tree_Kind_Count; ++k)
        Set_Tree_Kind_Images(k, k, k, k, k);
    Fill_Object_Items();
    built = Current_State();
}

void Set_Model_Tree_Panel(int left, int top, int right, int bottom) {
    panel_left = left, panel_top = top, panel_right = right, panel_bottom = bottom;
}

void Activate_Model_Tree(void) {
    if (!tree) return;
    Install_Images();
    static const int colours[5] = {Nearest_RGB_Color(255, 251, 240), -1, -1, -1,
                                   Nearest_RGB_Color(180, 180, 180)};
    setTreeViewColours(tree, colours);
    Place_Tree();
    setTreeViewActivity(tree, 1);
}

void Resize_Model_Tree(void) {
    if (!tree) return;
    Place_Tree();
    updateTreeViewState(tree);
    redrawTreeViewEx(tree, 0);
}

void Deactivate_Model_Tree(void) {
    if (tree) setTreeViewActivity(tree, 0);
}

void Forward_Tree_Event(int code) {
    if (code >= Tree_Event_Code && tree) updateTreeView(tree, code);
}

void Set_Tree_Item_Flag(TreeViewItem* item, int on) {
    Tree_Item_Data* d = Data_Of(item);
    if (!d) return;
    d->view.flags = on ? d->view.flags | Tree_Checked : d->view.flags & ~Tree_Checked;
}

int Remove_Tree_Item(TreeView* view, TreeViewItem* item) {
    if (!item) return 0;
    Tree_Item_Data* d = Data_Of(item);
    // An item of another tree stays there with its record: that tree still shows it.
    if (!removeTreeViewElement(view, item)) return 0;
    if (d && (d->view.flags & Tree_Owned)) {
        std::free(d->view.text);
        delete d;
    }
    return 1;
}

int Remove_Model_Tree_Item(TreeViewItem* item) {
    return Remove_Tree_Item(tree, item);
}

void Refresh_Model_Tree(void) {
    if (!tree || (Window_Layout() != 2 && Window_Layout() != 3)) return;
    updateTreeViewState(tree);
    redrawTreeView(tree);
}

void Rebuild_Tree_Object_Items(void) {
    if (!tree) return;
    const Built_From now = Current_State();
    if (now == built) return;
    Fill_Object_Items();
    built = now;
    ++rebuilds;
    Show_Selection_In_Tree();
    Refresh_Model_Tree();
}

void Show_Selection_In_Tree(void) {
    if (!tree) return;
    bool changed = false;
    for (int kind : Object_Folders) {
        TreeViewItem* folder = folders[kind];
        Tree_Item_Data* f = Data_Of(folder);
        if (!f) continue;
        Folder_Walk w;
        applyToTreeViewElements(tree, 1, folder, Show_Item_Selection, &w);
        const bool all = w.items > 0 && w.ticked == w.items;
        if (((f->view.flags & Tree_Checked) != 0) != all) {
            f->view.flags = all ? f->view.flags | Tree_Checked : f->view.flags & ~Tree_Checked;
            changed = true;
        }
        changed = changed || w.changed;
    }
    if (changed) Refresh_Model_Tree();
}

int Tree_Image_Parameter(void) {
    return tree_image_parameter;
}

void Set_Tree_Image_Parameter(int view) {
    tree_image_parameter = view;
}

void Model_Tree_Changed(void) {
    ++changes;
}

void Update_Tree_Folder_States(void) {
    Set_Flag_Bit(Tree_Planes, Tree_Not_Applicable, View_Mode() == 2);
    Set_Flag_Bit(Tree_Loadcase, Tree_Not_Applicable, Load_Display_Mode() != 1);
    Rebuild_Tree_Object_Items();
}

void Set_Tree_Kind_Images(int kind, int image1, int image2, int image3, int image4) {
    if (kind < 0 || kind >= Tree_Kind_Count) return;
    images[kind][0] = image1, images[kind][1] = image2, images[kind][2] = image3,
    images[kind][3] = image4;
}

void Set_Tree_Kind_Icon(int kind, const TreeViewImage* icon) {
    if (kind < 0 || kind >= Tree_Kind_Count || !icon) return;
    icons[kind] = *icon;
}

const TreeViewImage* Get_Tree_Kind_Icon(int kind) {
    Init_Tree_Icon_Palettes();
    return &icons[kind >= 0 && kind < Tree_Kind_Count ? kind : 0];
}

const TreeViewImage* Get_Point_Load_Icon(void) {
    return Get_Tree_Kind_Icon(Tree_Point_Loads);
}

const TreeViewImage* Get_Line_Load_Icon(void) {
    return Get_Tree_Kind_Icon(Tree_Line_Loads);
}

int Handle_Tree_Check(TreeViewItem* item, int flags) {
    Tree_Item_Data* d = Data_Of(item);
    if (!(flags & 1) || !d) return 0;
    const bool alternative = (flags & 0x4000) != 0;
    // Plane editing does not start inside the tree's callback: it rebuilds the tree's items, the
    // clicked one among them. The main menu enters the plane once the callback has returned.
    if (Show_Imperfection_Note()) {
        if (alternative && d->kind == Tree_Planes && d->owner) {
            Request_Plane_To_Enter(static_cast<Model_Plane*>(d->owner));
            return -5;
        }
        return 0;
    }
    const int kind = d->kind;
    switch (kind) {
    case Tree_Root:
    case Tree_System:
    case Tree_Loadcase:
        return 0;
    case Tree_Planes:
        if (!alternative || !d->owner) return 0;
        Request_Plane_To_Enter(static_cast<Model_Plane*>(d->owner));
        return -5;
    case Tree_Selection_Lists:
        if (!alternative) return 0;
        Edit_Selection_List_Props();
        return -5;
    case Tree_Selection_List:
        alternative ? Edit_Selection_Lists(d->owner) : Apply_Selection_List(d->owner);
        return -5;
    case Tree_Point:
        Tree_Point_Action(d->owner, alternative);
        return -5;
    case Tree_Line:
        Toggle_Line_Selection(d->owner, alternative);
        return -5;
    case Tree_Area:
        Tree_Area_Action(d->owner, alternative);
        return -5;
    case Tree_Area_Load:
        Edit_Area_Load_Image(d->owner, alternative);
        return -5;
    case Tree_Line_Load:
        Edit_Line_Load_Image(d->owner, alternative);
        return -5;
    case Tree_Point_Load:
        Edit_Point_Load_Image(d->owner, alternative);
        return -5;
    case Tree_Displacement:
        Edit_Displacement_Image(d->owner, alternative);
        return -5;
    case Tree_Temperature:
        Edit_Temperature_Tree_Item(d->owner, alternative);
        return -5;
    case Tree_Self_Weight:
        Edit_Self_Weight_Tree_Item(d->owner, alternative);
        return -5;
    default:
        if (kind >= Tree_Line_Kinds && kind < Tree_Kind_Count) {
            Toggle_Line_Selection(d->owner, alternative);
            return -5;
        }
        if (Folder_Kind(kind)) {
            Folder_Click(kind, (d->view.flags & Tree_Checked) != 0);
            return -5;
        }
        return 0;
    }
}

TreeView* Model_Tree(void) {
    return tree;
}

TreeViewItem* Model_Tree_Folder(int kind) {
    return kind >= 0 && kind < Tree_Kind_Count ? folders[kind] : nullptr;
}

int Model_Tree_Rebuild_Count(void) {
    return rebuilds;
}
