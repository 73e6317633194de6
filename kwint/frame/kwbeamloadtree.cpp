#include "kwint/frame/kwbeamloadtree.h"

#include <cstdio>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwbeamloadsel.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwloadcount.h"

namespace {

// The three families of items.
enum Family { Pictures = 0, Temperature = 1, Self_Weight = 2 };

struct Built {
    int item_type = 0;
    TreeView* tree = nullptr;
    TreeViewItem* parent = nullptr;
};
Built built[3];

TreeViewItem*& Item_Of(Frame_Beam_Loads* r, int family) {
    return family == Pictures ? r->picture_item
           : family == Temperature ? r->temperature_item
                                   : r->self_weight_item;
}

bool Has(const Frame_Beam_Loads* r, int family) {
    return family == Pictures ? r->picture_count > 0
           : family == Temperature ? r->temperature != 0
                                   : r->self_weight != 0;
}

bool Selected(const Frame_Beam_Loads* r, int family) {
    return (family == Pictures ? r->group_selection : r->special_selection) != nullptr;
}

bool Loads_Selectable() {
    return Display().s[Disp_Show_Line_Loads] != 0 && Display().s[Disp_Select_Load_Images] != 0;
}

// Of the current load case, on a visible beam, outside the 3D view in the active plane.
bool Shown(const Frame_Beam_Loads* r) {
    return r->loadcase == Chooser().load_image_key && r->beam && Is_Line_Visible(r->beam) &&
           (View_Mode() == 0 || Is_Line_In_Active_Plane(r->beam));
}

std::string Label(const Frame_Beam_Loads* r, int family) {
    char text[120];
    int n = std::snprintf(text, sizeof text, "... auf Stab %d: ", Get_Line_Ext_Number(r->beam));
    const size_t rest = sizeof text - size_t(n);
    if (family == Pictures) {
        if (r->picture_count == 1)
            std::snprintf(text + n, rest, "1 Lastbild");
        else
            std::snprintf(text + n, rest, "%d Lastbilder", r->picture_count);
    } else if (family == Temperature) {
        std::snprintf(text + n, rest, "to=%.2f, tu=%.2f \xF8K", r->to, r->tu);
    } else {
        std::snprintf(text + n, rest, "\xC0=%.2f KN/m\xFA", r->density);
    }
    return text;
}

void Forget(int family) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        Item_Of(r, family) = nullptr;
}

void Remove_Items(int family) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        TreeViewItem*& item = Item_Of(r, family);
        if (item) Remove_Model_Tree_Item(item);
        item = nullptr;
    }
}

void Add_Items(int family) {
    const Built& b = built[family];
    if (!b.tree || !b.parent || !Loads_Selectable()) return;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Shown(r) || !Has(r, family)) continue;
        Item_Of(r, family) = Add_Owned_Tree_Item(b.tree, b.parent, Label(r, family).c_str(),
                                                 Selected(r, family), b.item_type, r);
    }
}

void Build(int family, int item_type, TreeView* tree, TreeViewItem* parent) {
    built[family] = {item_type, tree, parent};
    if (!tree) {
        Forget(family);
        return;
    }
    Remove_Items(family);
    Add_Items(family);
}

void Rebuild(int family) {
    Remove_Items(family);
    Add_Items(family);
}

Frame_Beam_Loads* Find(void* record) {
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        if (r == record) return r;
    return nullptr;
}

void Item_Event(void* record, int event, int family) {
    Frame_Beam_Loads* r = Find(record);
    if (!r || !Loads_Selectable()) return;
    const int special = family != Pictures;
    if (event == 0) {
        if (Selected(r, family))
            Deselect_Beam_Loads_Of(r, special);
        else
            Select_Beam_Loads(r, special);
        if (TreeViewItem* item = Item_Of(r, family)) Set_Tree_Item_Flag(item, Selected(r, family));
        Update_Menu_Status();
        Redraw_View();
        return;
    }
    Redraw_View();
    Push_Viewport(Viewport_Screen);
    char line[96];
    std::snprintf(line, sizeof line,
                  special ? "individuelle Bearbeitung der Stabsonderlasten auf Stab %d"
                          : "individuelle Bearbeitung der Lastbilder auf Stab %d",
                  Get_Line_Ext_Number(r->beam));
    Show_Message_Line(line);
    // The editing is one undo step, dropped again when the sheet is cancelled.
    Save_Current_Data_to_Undo(special ? "Eigengewicht und Temperaturlasten bearbeiten"
                                      : "Linienlast bearbeiten");
    const int changed = special ? Edit_Self_Weight_And_Temperature(r) : Edit_Load_Pictures(r);
    Pop_Viewport();
    if (!changed) {
        Discard_Undo_State();
    } else {
        if (!special) {
            Purge_Frame_Beam_Loads(r);
            Calc_Load_Scale_Factors();
        }
        Model_Tree_Changed();
        Redraw_View();
    }
    Update_Menu_Status();
}

void Select_All(int family) {
    if (!Loads_Selectable()) return;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (!Shown(r) || Selected(r, family)) continue;
        if (family != Pictures && !Has(r, family)) continue;
        Select_Beam_Loads(r, family != Pictures);
    }
    Update_Menu_Status();
    Redraw_View();
}

} // namespace

void Build_Load_Pictures_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent) {
    Build(Pictures, item_type, tree, parent);
}
void Build_Temperature_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent) {
    Build(Temperature, item_type, tree, parent);
}
void Build_Self_Weight_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent) {
    Build(Self_Weight, item_type, tree, parent);
}
void Rebuild_Load_Picture_Tree_Items(void) {
    Rebuild(Pictures);
}
void Rebuild_Temperature_Tree_Items(void) {
    Rebuild(Temperature);
}
void Rebuild_Self_Weight_Tree_Items(void) {
    Rebuild(Self_Weight);
}
void Edit_Beam_Load_Images(void* record, int event) {
    Item_Event(record, event, Pictures);
}
void Edit_Temperature_Tree_Item(void* record, int event) {
    Item_Event(record, event, Temperature);
}
void Edit_Self_Weight_Tree_Item(void* record, int event) {
    Item_Event(record, event, Self_Weight);
}
void Select_All_Beam_Load_Groups(void) {
    Select_All(Pictures);
}
void Select_All_Beam_Temperatures(void) {
    Select_All(Temperature);
}
void Select_All_Beam_Self_Weights(void) {
    Select_All(Self_Weight);
}
void Deselect_All_Beam_Load_Groups(void) {
    Set_Beam_Load_Deselect_Mode(1);
    Deselect_Beam_Loads();
}
void Deselect_All_Beam_Temperatures(void) {
    Set_Beam_Load_Deselect_Mode(2);
    Deselect_Beam_Loads();
}
void Deselect_All_Beam_Self_Weights(void) {
    Set_Beam_Load_Deselect_Mode(3);
    Deselect_Beam_Loads();
}
