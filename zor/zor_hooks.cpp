// The batch print hooks of the result kinds.
#include "zor/zor_hooks.h"

#include <cstring>
#include <memory>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/zor_cadexport.h"
#include "zor/zor_filters.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_printers.h"
#include "zor/zor_rows.h"
#include "zor/zor_select.h"

PrintDescriptor Batch_Print_Descriptor;

namespace {

std::unique_ptr<ContourLimits> saved_limits;

enum Hook_Model { Hook_Shell, Hook_Plate, Hook_Membrane };

// The table properties that own the entry's table descriptor; none for an entry without one.
TableProps* Owning_Table(const ViewSelectionListRow* entry) {
    if (!entry || !entry->data) return nullptr;
    void* slot = *static_cast<void* const*>(entry->data);
    if (Table_Slot_Number(slot) < 0) return nullptr;
    return *static_cast<TableProps**>(slot);
}

void Set_Filters(int32_t typeId, int32_t propertyClass, bool plate, FEViewWorld* world,
                 SelEntryTable* item, PrintDescriptor* d) {
    const bool scoped = propertyClass == 2;
    auto scope = [&] { Print_Scope = scoped ? PrintScope{world, item, d} : PrintScope{}; };
    switch (typeId) {
    case 1: d->accept = Accept_Position; break;
    case 2:
        d->accept = scoped ? Has_Sub_Group_Beam : Accept_Top_Beam;
        d->match = Match_Beam;
        scope();
        break;
    case 3:
        d->accept = scoped ? Has_Sub_Group_Line : Accept_Top_Line;
        d->match = Match_Line;
        scope();
        break;
    case 7:
        d->accept = Accept_Cut;
        d->match = Match_Cut;
        scope();
        break;
    case 8:
        d->accept = Accept_Top_Position;
        d->match = Match_Position;
        break;
    case 9:
        if (plate) {
            d->accept = scoped ? Has_Sub_Group_Joint : Accept_Top_Joint;
            d->match = Match_Joint;
            scope();
            break;
        }
        [[fallthrough]];
    default: d->accept = Accept_World; break;
    }
}

bool Whole_System(int32_t typeId, bool plate) {
    return !(typeId >= 1 && typeId <= 3) && !(typeId >= 7 && typeId <= 8) && !(plate && typeId == 9);
}

ViewSelectionListRow* Find_Entry(Hook_Model model, int32_t typeId, SelEntryTable* item) {
    const bool plate = model == Hook_Plate;
    if (typeId == 2)
        return model == Hook_Shell   ? Find_Beam_Entry_Shell(item)
               : model == Hook_Plate ? Find_Beam_Entry_Plate(item)
                                     : Find_Beam_Entry_Membrane(item);
    if (typeId == 8 && model == Hook_Membrane) return Find_Design_Entry_Membrane(item);
    if (Whole_System(typeId, plate)) {
        if (model == Hook_Shell) return Find_System_Entry_Shell(item);
        if (model == Hook_Plate) return Find_System_Entry_Plate(item);
    }
    // The hook's own map: the layer's kinds first.
    if (!Current_Result_Layer()) return nullptr;
    int32_t cls = 0;
    Split_Result_Code(Result_Code_Of(Current_Result_Layer()), &cls, nullptr, nullptr);
    if (typeId == 8 && cls != 0)
        return model == Hook_Shell ? Find_Design_Entry_Shell(item) : Find_Design_Entry_Plate(item);
    const int32_t mapModel = model == Hook_Shell ? Entry_Shell : model == Hook_Plate ? Entry_Plate
                                                                                  : Entry_Membrane;
    return Find_Map_Entry(mapModel, Whole_System(typeId, plate) ? 0 : typeId, item);
}

}  // namespace

ViewSelectionListRow* Contour_Quantity_Entry(Geometric* world, ViewSelectionListRow* entry) {
    if (!entry) return nullptr;
    // A single quantity is drawn as it is; a table entry stands for its quantities, of which the
    // contour shows the first.
    const QuantityList* list = world ? world->quantityList(entry->id) : Shell_Quantity_List(entry->id);
    if (!list) return entry;
    const ViewSelectionList* contours = CurrentQuantityLists[QL_Contours];
    if (!contours || list->count < 1) return nullptr;
    auto row_of = [&](int32_t quantity) -> ViewSelectionListRow* {
        for (int32_t i = 0; i < contours->count; ++i) {
            ViewSelectionListRow* row = Menu_List_Row(contours, i);
            if (row && row->id == quantity && row->text != Menu_Separator_Text) return row;
        }
        return nullptr;
    };
    return row_of(list->items[0] & ~int32_t(Shell_List_Minimum | Shell_List_Maximum));
}

namespace {

void Apply_Contour_Limits(SelEntryTable* item) {
    ContourProps* contour = Current_Contour_Props();
    if (!contour) return;
    if (!saved_limits) {
        saved_limits = std::make_unique<ContourLimits>();
        contour->getLimits(saved_limits.get());
    }
    if (item->properties)
        contour->setLimits(static_cast<const ContourLimits*>(item->properties));
    else
        contour->setLimits(saved_limits.get());
}

PrintDescriptor* Hook(Hook_Model model, FEViewWorld* world, SelEntryTable* item) {
    if (!item || !item->table || !item->table->objectType) return nullptr;
    PrintDescriptor* d = &Batch_Print_Descriptor;
    *d = PrintDescriptor();
    Plot_Print_Context.nodeFunction = nullptr;
    // Every item starts from the start flags: a row that names none must not inherit the
    // flags of the item printed before it.
    Plot_Print_Context.plotFlags = Plot_Flags_Start;
    const int32_t typeId = item->table->objectType->typeId;
    const int32_t propertyClass = item->table->propertyClass;
    Set_Filters(typeId, propertyClass, model == Hook_Plate, world, item, d);
    Print_Item_In_Hand = {world, item, d};
    ViewSelectionListRow* entry = Find_Entry(model, typeId, item);
    if (!entry) return d;
    switch (propertyClass) {
    case 1:
    case 2:
    case 3:
    case 4: {
        TableProps* table = Owning_Table(entry);
        if (!table) break;
        if (propertyClass <= 2 && item->properties)
            table->assign(static_cast<const unsigned char*>(item->properties));
        Table_Print_Context = {table, entry};
        d->print = Print_Entry_Table;
        d->printData = &Table_Print_Context;
        break;
    }
    case 5: d->print = Print_Object_Info; break;
    case 10:
        Cut_Print_Context = {Current_Graphic_View, Current_Deformation_Props(), entry};
        d->print = Print_Cut_Graphic;
        d->printData = &Cut_Print_Context;
        break;
    case 11:
        d->print = Print_Entry_Info_Table;
        d->printData = entry;
        break;
    case 30:
        // The contour draws one quantity: the contour row of the table's quantity.
        entry = Contour_Quantity_Entry(world, entry);
        if (!entry) {
            Report_Run_Failure("Kontur der Tabelle %ld ohne Konturgr\x94\xE1" "e: nicht gedruckt.",
                               long(item->table->tableId));
            break;
        }
        Apply_Contour_Limits(item);
        [[fallthrough]];
    case 31:
    case 32:
        Plot_Print_Context.contour = Current_Contour_Props();
        Plot_Print_Context.entry = entry;
        Plot_Print_Context.label = Result_Label_Buffer;
        Format_Result_Label();
        d->print = propertyClass == 30 ? Print_Contour_Plot
                   : propertyClass == 31 ? Print_Vector_Plot
                                         : Print_Number_Plot;
        d->printData = &Plot_Print_Context;
        break;
    case 40:
        Plot_Print_Context.contour = Current_Contour_Props();
        Plot_Print_Context.entry = entry;
        Plot_Print_Context.label = nullptr;
        d->print = Print_Cad_Export;
        d->printData = &Plot_Print_Context;
        break;
    default: break;
    }
    return d;
}

}  // namespace

PrintDescriptor* Batch_Print_Hook_Shell(FEViewWorld* w, SelEntryTable* i) { return Hook(Hook_Shell, w, i); }
PrintDescriptor* Batch_Print_Hook_Plate(FEViewWorld* w, SelEntryTable* i) { return Hook(Hook_Plate, w, i); }
PrintDescriptor* Batch_Print_Hook_Membrane(FEViewWorld* w, SelEntryTable* i) {
    return Hook(Hook_Membrane, w, i);
}

void Reset_Batch_Print_Hooks() {
    saved_limits.reset();
    Batch_Print_Descriptor = PrintDescriptor();
    Plot_Print_Context = PlotPrintContext();
    Table_Print_Context = TablePrintContext();
    Print_Scope = PrintScope();
    Print_Item_In_Hand = PrintScope();
    Cut_Print_Context = CutPrintContext();
    Result_Label_Buffer[0] = 0;
}
