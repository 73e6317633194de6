// Change of the result layer of the shell models.
#include "talmurix/shell/tlx_layerchange.h"

#include <string>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/shell/tlx_presdefaults.h"
#include "talmurix/present/tlx_propupdate.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

int Table_Formats_Read = 0;
int Menu_Changed_Flag = 0;
Result_Menu_Fct Result_Menu_Hook = nullptr;

namespace {

// "Deformationen" is offered only for results of the kinds 2, 3 and 10.
void Adapt_Deformation_Row(FEViewLayer* layer) {
    int32_t kind = -1;
    Split_Shown_Result_Code(Layer_Result_Code(layer), nullptr, nullptr, &kind);
    ViewMenuGroup* display = View_Bar_Group(Bar_Display);
    if (kind == 2 || kind == 3 || kind == 10)
        Menu_Group_State_On(display, 200, 1);
    else
        Menu_Group_State_Off(display, 200, 1);
}

// Loads the layer into the system world; false when nothing was read.
bool Load(FEViewLayer* layer) {
    FEViewWorld* world = Viewer_Frame.systemWorld;
    return layer && world && layer->load(world);
}

}  // namespace

int32_t Layer_Result_Code(FEViewLayer* layer) {
    if (!layer) return -1;
    FEViewLayerType* type = dynamic_cast<FEViewLayerType*>(layer->owner());
    return type ? type->getNumber() : -1;
}

void Ensure_Trees_And_Table_Formats() {
    Setup_Object_Trees(Viewer_Frame.systemWorld);
    if (Table_Formats_Read) return;
    Table_Formats_Read = 1;
    const std::string path = Viewer_Frame.programFolder + "\\FWTABLES.DEF";
    if (!Load_Table_Formats(path.c_str())) Raise_Error(0x6002, Severity_Fatal, "FWTABLES.DEF");
}

FEViewLayer* Change_Current_Layer(FEViewLayer* oldLayer, FEViewLayer* newLayer) {
    Ensure_Trees_And_Table_Formats();
    FEViewLayer*& active = Viewer_Frame.currentLayer;
    FEViewWorld* world = Viewer_Frame.systemWorld;
    active = newLayer;
    if (newLayer == oldLayer) return newLayer;

    if (!newLayer) {
        if (world) oldLayer->cacheValues(world);
    } else {
        Show_Layer_Status_Line(newLayer);
        Begin_Busy_View("Die Ergebnisse werden gelesen.", 20);
        if (oldLayer && world) oldLayer->cacheValues(world);
        bool read = !world;
        if (world) {
            read = Load(active);
            if (!read) {
                // Back to the old layer, as a rule from the cache just filled.
                active = oldLayer;
                oldLayer = nullptr;
                Show_Layer_Status_Line(active);
                read = Load(active);
                if (!read) active = nullptr;
            }
        }
        if (read) {
            if (world) Show_Group_Status_Line(world);
            Adapt_Deformation_Row(active);
            Menu_Changed_Flag = 1;
        }
        End_Busy_View();
    }

    if (Result_Menu_Hook) Result_Menu_Hook(nullptr);
    if (!active) return nullptr;
    if (!oldLayer || Layer_Result_Code(active) != Layer_Result_Code(oldLayer))
        Create_Presentation_Defaults();
    // The current presentations take over what the quantity menus of this layer select.
    Update_Props_Quantities();
    return active;
}

void Reset_Layer_Change() {
    Table_Formats_Read = 0;
    Menu_Changed_Flag = 0;
    Result_Menu_Hook = nullptr;
}
