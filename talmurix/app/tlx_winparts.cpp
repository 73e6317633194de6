// Helpers of the table and line-graphic windows.
#include "talmurix/app/tlx_winparts.h"

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/app/tlx_topbar.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Serves the table and line-graphic windows: it answers their tool buttons, finds and marks tree
// elements by the object behind them, fills row lists and waits for input. The tree functions hand
// a small callback to the tree walk and pass their data through its untyped pointer.
// Window_Tool_Button and Wait_Window_Event both clear the frame's current layer when the window is
// to end. The menu functions at the end fit the print commands to the menu's calling form.
struct Search_For {
    Geometric* object;
    TreeViewItem* found;
};
int Find_Object(TreeViewData** slot, void* datum) {
    auto* s = static_cast<Search_For*>(datum);
    auto* n = slot && *slot ? static_cast<ObjectTreeNode*>((*slot)->user) : nullptr;
    // Compares addresses, so only the very same object matches, not one of equal content.
    if (n && n->data == s->object) {
        s->found = n->item;
        return 0;
    }
    return 1;
}

int Mark_Element(TreeViewData** slot, void* kind) {
    TreeViewData* d = slot ? *slot : nullptr;
    if (!d) return 1;
    Geometric* o = Tree_Element_Object(d);
    auto* list = o ? static_cast<ViewSelectionList*>(Call_Group_Callback(o, kind, nullptr)) : nullptr;
    if (!list || list->count < 1)
        d->flags |= 0x20;
    else
        d->flags &= ~0x20;
    return 1;
}

} // namespace

// True tells the caller that the window was left; every other button answers false. Leave, help
// and properties may be unset, but the two print commands are called without a test and must be
// there.
bool Window_Tool_Button(int b, const Window_Commands& c, int* printLast) {
    switch (b) {
    case 6:
        if (c.leave) c.leave();
        // Cleared after the leave command, which can therefore still use the current layer.
        Viewer_Frame.currentLayer = nullptr;
        return true;
    case 5:
        if (c.help) c.help();
        break;
    case 1:
        if (c.properties) c.properties();
        break;
    case 2:
        // The answers 4 and 5 share one command with the argument 0 or 1; an answer outside 4 to 6
        // prints nothing.
        switch (Print_Choice_Sheet(printLast)) {
        case 4: c.printOrView(0); break;
        case 5: c.printOrView(1); break;
        case 6: c.printFile(); break;
        default: break;
        }
        break;
    case 3: Load_Print_View(); break;
    case 4: Request_Print_List_Manager(); break;
    default: break;
    }
    return false;
}

GeoGroup* Group_Of(Geometric* g) {
    return g && g->isKindOf(&GeoGroup::descriptor)
               ? static_cast<GeoGroup*>(g->castTo(&GeoGroup::descriptor))
               : nullptr;
}

Object_As_Group::Object_As_Group(Geometric* object) : group_(Group_Of(object)) {
    // A real group is used directly without a wrapper, and a null object leaves the group null, so
    // users must expect that.
    if (group_ || !object) return;
    wrapper_ = std::make_unique<GeoGroup>();
    wrapper_->addMember(object);
    group_ = wrapper_.get();
}

Object_As_Group::~Object_As_Group() {
    if (wrapper_) wrapper_->clear();  // the member is the model's, not the group's
}

Geometric* Tree_Element_Object(TreeViewData* data) {
    auto* n = data ? static_cast<ObjectTreeNode*>(data->user) : nullptr;
    return n ? static_cast<Geometric*>(n->data) : nullptr;
}

TreeViewItem* Find_Tree_Element(TreeView* view, Geometric* object) {
    Search_For s{object, nullptr};
    // Without an object there is no walk and the answer is null; otherwise an element whose data
    // is null could match.
    if (object) applyToTreeViewElements(view, -1, nullptr, Find_Object, &s);
    return s.found;
}

void Mark_Tree_Elements(TreeView* view, int kind) {
    // The kind travels as the pointer's value, not as an address, and Mark_Element passes it on
    // without reading through it.
    applyToTreeViewElements(view, -1, nullptr, Mark_Element,
                            reinterpret_cast<void*>(intptr_t(kind)));
}

char* Fill_Row_List(ViewSelectionList* list, int handle, int* index, char* old, const char* none) {
    // The old text must be null or the result of an earlier call, and is gone afterwards even when
    // the new list is empty. The caller owns the result and hands it back next time.
    delete[] old;
    char* text = nullptr;
    if (list && Menu_List_Count_Visible(list) > 0) {
        text = Menu_List_Fill_Stringlist(list, handle, index, 0x2000);
        Change_Activity_PS(handle, 1);
    } else {
        *index = 0;
        // An empty list shows the single line given in none and is switched inactive, with the
        // index back at 0.
        Resize_Stringlist_of_PS(handle, 1);
        Fill_Stringlist_of_PS(handle, -7, none);
        Change_Activity_PS(handle, -1);
    }
    pxFlsh();
    return text;
}

int Wait_Window_Event(int* code) {
    *code = 0;
    QRNMessage m;
    InitQRNMessage(&m, 100);
    const int r = GetQRNMessage(QRN_EV_LEFT_DOWN | QRN_EV_RIGHT_DOWN | QRN_EV_WHEEL | QRN_EV_KEY |
                                    QRN_EV_TIMEOUT | Frame_Menu_Event_Mask(),
                                &m);
    if (r == 0) {
        // No event normally answers 0 and the caller may wait again. Only when the input has run
        // out and no menu choice is pending does the window have to end, with -1.
        if (!plat::Input_Exhausted() || (Frame_Menus_On && plat::Input_Menu_Pending())) return 0;
        Viewer_Frame.currentLayer = nullptr;  // headless and nothing more to come
        return -1;
    }
    if (r == QRN_EV_KEY) {
        // The key is taken and dropped; the caller learns only that one was pressed.
        getkey();
    } else if (r == QRN_EV_LEFT_DOWN) {
        // The message call has already taken the press, so it is offered again before the property
        // sheet looks for it.
        plat::Input_Press_Again();
        const int c = Edit_Prop_Sheet();
        *code = c == Window_Nothing_Code ? 0 : c;
    }
    return r;
}

void Window_Cannot_Open(const char* text) {
    Init_Message();
    Fill_Message(text);
    Draw_Message();
    // The frame falls back to the graphic window, so it does not go on naming a window that never
    // opened.
    Viewer_Frame.windowKind = Window_Graphic;
}

// The comma drops the command's own result, and the answer is 1 in each case; the two menu
// arguments are not used.
int Menu_Load_Print_View(int, int) { return Load_Print_View(), 1; }
int Menu_Print_List_Manager(int, int) { return Request_Print_List_Manager(), 1; }
int Menu_Print_File_Update(int, int) { return Request_Print_File_Update(), 1; }
int Menu_Delete_Print_List(int, int) { return Ask_Delete_Print_List(), 1; }
