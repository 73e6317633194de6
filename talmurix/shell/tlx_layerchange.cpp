// Change of the result layer of the shell models.
#include "tlx_layerchange.h"

#include <string>

#include "tlx_busy.h"
#include "tlx_error.h"
#include "tlx_frame.h"
#include "tlx_layer.h"
#include "tlx_menugroup.h"
#include "tlx_registry.h"
#include "tlx_resultcode.h"
#include "tlx_sampling.h"
#include "tlx_shelltrees.h"
#include "tlx_tableformat.h"
#include "tlx_tableprops.h"
#include "tlx_viewpart.h"

int Table_Formats_Read = 0;
int Menu_Changed_Flag = 0;
Result_Menu_Fct Result_Menu_Hook = nullptr;

namespace {

// The sampling callbacks in the table properties' slot types.
Geometric* Vertex_Node(Geometric* member) { return Vertex_Point_Of(member); }
Geometric* Element_Point_At(Geometric* member, const float* point) {
    return point ? Element_Point_Locate(member, point[0], point[1]) : nullptr;
}
Geometric* Line_Node(Geometric* member) { return Point_Of(member); }
Geometric* Line_Edge_At(Geometric* member, const float*) { return Line_Edge_Of(member); }

// "Deformationen" is offered only for results of the kinds 2, 3 and 10.
void Adapt_Deformation_Row(FEViewLayer* layer) {
    int32_t kind = -1;
    Split_Result_Code(Layer_Result_Code(layer), nullptr, nullptr, &kind);
    ViewMenuGroup* display = View_Bar_Group(Bar_Display);
    if (kind == 2 || kind == 3 || kind == 10)
        Menu_Group_State_On(display, 200, 1);
    else
        Menu_Group_State_Off(display, 200, 1);
}

// The default table presentations that do not exist yet, each with the sampling callbacks of
// the area model (result and component tables) or of the line model (line tables).
void Create_Table_Defaults() {
    Table_Defaults = {Vertex_Node, Element_Point_At, Element_Sample_Points};
    const bool result = !Result_Table_Props, line = !Line_Table_Props,
               component = !Component_Table_Props;
    Create_Table_Props();
    if (result)
        Result_Table_Props->setCallbacks(Vertex_Node, Element_Point_At, Element_Sample_Points,
                                         nullptr, Element_Box_Record, 0, 0);
    if (line)
        Line_Table_Props->setCallbacks(Line_Node, Line_Edge_At, Edge_Sample_Points, nullptr,
                                       nullptr, 0, 0);
    if (component)
        Component_Table_Props->setCallbacks(Vertex_Node, Element_Point_At,
                                            Element_Sample_Points, nullptr, nullptr, 0, 0);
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
        Begin_Busy_View("Die Ergebnisse werden gelesen.", 20);
        if (oldLayer && world) oldLayer->cacheValues(world);
        bool read = !world;
        if (world) {
            read = Load(active);
            if (!read) {
                // Back to the old layer, as a rule from the cache just filled.
                active = oldLayer;
                oldLayer = nullptr;
                read = Load(active);
                if (!read) active = nullptr;
            }
        }
        if (read) {
            Adapt_Deformation_Row(active);
            Menu_Changed_Flag = 1;
        }
        End_Busy_View();
    }

    if (Result_Menu_Hook) Result_Menu_Hook(nullptr);
    if (!active) return nullptr;
    if (!oldLayer || Layer_Result_Code(active) != Layer_Result_Code(oldLayer))
        Create_Table_Defaults();
    return active;
}

void Reset_Layer_Change() {
    Table_Formats_Read = 0;
    Menu_Changed_Flag = 0;
    Result_Menu_Hook = nullptr;
}
