/*
 * Does the print list's work on a single entry: it writes the current table into the print file,
 * reloads a view from its two work files, writes the current view's settings and tests tree
 * elements. Three of these functions reach the print selection as hooks, put in place by
 * Bind_Print_List_Operations. The table path leans on two function pointers that stay null until
 * Set_Print_Table_Hooks is called, so each is tested before use.
 */
#include "talmurix/present/tlx_printlistops.h"

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "talmurix/app/tlx_winparts.h"
#include "workfile.h"

namespace {
Table_Window_Group_Fct table_group = nullptr;
Result_Table_Writer table_writer = nullptr;
}  // namespace

void Set_Print_Table_Hooks(Table_Window_Group_Fct group, Result_Table_Writer writer) {
    table_group = group;
    table_writer = writer;
}

bool Print_Current_Table(std::FILE* file) {
    // The table window's group while it runs, else the current object (a stored view applied),
    // a single element in a group of its own as the table window shows it.
    GeoGroup* group = table_group ? table_group() : nullptr;
    // Given null when the table window supplies a group. Otherwise the group below comes out of
    // this object, which therefore stays a local until the table is written.
    const Object_As_Group current(group ? nullptr : Viewer_Frame.currentGroup);
    if (!group) group = current.group();
    if (!group) return true;
    auto* node = static_cast<ViewSelectionList*>(Call_Group_Callback(group, nullptr, nullptr));
    const ViewSelectionListRow* entry = node ? Menu_List_Current_Item(node) : nullptr;
    const auto* desc = entry ? static_cast<const TableQuantityDesc*>(entry->data) : nullptr;
    if (!desc) return true;
    TableProps* props = Table_Props_Slot(Table_Slot_Number(desc->slot));
    if (!props) return true;
    GeoGroup* objects = Get_Current_Object_Group();
    // Runs before the writer is tested, so the properties are brought up to date even when no
    // writer is installed.
    props->update(group, objects);
    return table_writer ? table_writer(props, file, entry) : false;
}

void Restore_Saved_View(FEViewLayerList* group, const char* descriptionFile,
                        const char* settingsFile) {
    if (!group) return;
    if (descriptionFile && Access_Work(descriptionFile)) {
        if (std::FILE* f = Fopen_Work(descriptionFile, "r")) {
            Read_View_Description(f, group);
            // Without an answer here the group's own current layer goes to the frame; with
            // neither, the frame keeps its layer.
            if (FEViewLayer* layer = Select_First_Layer(group->currentLayer, nullptr))
                Viewer_Frame.currentLayer = layer;
            else if (group->currentLayer)
                Viewer_Frame.currentLayer = group->currentLayer;
            std::fclose(f);
        }
    }
    ViewProps* view = Current_Graphic_View;
    if (!view || !settingsFile || !Access_Work(settingsFile)) return;
    if (std::FILE* f = Fopen_Work(settingsFile, "rb")) {
        view->readSettings(Settings_Read_Bytes, f, 0xFFFFFF);
        view->syncLayer();
        std::fclose(f);
    }
}

bool Tree_Element_Shown(const ObjectTreeNode* element) {
    // State 0x10 is hidden, while 0x11 and 0x18 are shown; a null element counts as shown.
    return !element || (uint32_t(element->bits()) & 0x19u) != 0x10u;
}

bool Write_Current_View_Settings(Ini_Write_Fct write, void* stream, uint32_t mask) {
    ViewProps* view = Current_Graphic_View;
    return view && view->writeSettings(write, stream, mask);
}

void Bind_Print_List_Operations() {
    // Starts from a copy of the hooks in force, so the fields not assigned here go back unchanged.
    Print_Window_Hooks hooks = Print_Hooks();
    hooks.applyView = Restore_Saved_View;
    hooks.writeSettings = Write_Current_View_Settings;
    hooks.printTable = Print_Current_Table;
    Set_Print_Window_Hooks(&hooks);
}
