// Result tables from the table properties: the row's quantity, its value components for the
// object, the table format of key word and mode, and the writer of the sampling mode.
#include "talmurix/app/tlx_tableresult.h"

#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_linetable.h"
#include "talmurix/present/tlx_printlistops.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/viewmodel/tlx_tablesheet.h"
#include "talmurix/app/tlx_tablewin.h"
#include "vemogrft/widgets.h"
#include "workfile.h"

namespace {

const char Work_File_Name[] = "TAB.TMP";

const ViewSelectionListRow* Row_Or_Current(const ViewSelectionList* node,
                                           const ViewSelectionListRow* row) {
    if (row) return row;
    if (!node) return nullptr;
    return Menu_List_Row(node, node->current);
}

const TableQuantityDesc* Row_Desc(const ViewSelectionListRow* row) {
    return row ? static_cast<const TableQuantityDesc*>(row->data) : nullptr;
}

// The component filter of the component writer: the descriptor's class test.
bool Class_Filter(Geometric* object, void* data) {
    return reinterpret_cast<ObjectClassTest>(data)(object);
}
// The properties' member filter with its user word.
struct Member_Filter_Call {
    TableMemberFilter filter;
    intptr_t userData;
};
bool Member_Filter(Geometric* object, void* data) {
    const auto* call = static_cast<const Member_Filter_Call*>(data);
    return call->filter(object, call->userData);
}

}  // namespace

void Set_Table_Format_Option_Bits(TableFormat* format, uint32_t options) {
    if (!format) return;
    uint32_t word = uint32_t(format->option) & ~0x7000u;
    word |= ((options >> 16) & 0x7u) << 12;
    format->option = int32_t(word);
}

int32_t TableProps::countValues(const ViewSelectionListRow* row, Geometric* object) {
    row = Row_Or_Current(quantityNode, row);
    const TableQuantityDesc* desc = Row_Desc(row);
    if (!desc) return 0;
    Geometric* asked = object ? object : currentObject ? static_cast<Geometric*>(systemGroup)
                                                       : nullptr;
    if (!asked) return 0;
    const QuantityList* result = asked->quantityList(desc->command);
    if (!result) return 0;
    const Geometric* source = object ? object : static_cast<Geometric*>(currentObject);
    int32_t count = 0;
    // The values lie on the object's nodes: its range of a component tells whether any is there.
    for (int32_t i = 0; i < result->count; ++i) {
        int32_t state = Value_None;
        source->valueRange(state, result->items[i], 0);
        if (state == Value_Delivered) ++count;
    }
    return count;
}

bool TableProps::writeTable(std::FILE* file, const ViewSelectionListRow* row) {
    if (!file) return false;
    row = Row_Or_Current(quantityNode, row);
    const TableQuantityDesc* desc = Row_Desc(row);
    if (!desc || !currentObject || !systemGroup) return false;
    const QuantityList* result = systemGroup->quantityList(desc->command);
    if (!result) return false;
    if (countValues(row, currentObject) <= 0) return true;
    auto* group = static_cast<GeoGroup*>(currentObject->checkedCast(&GeoGroup::descriptor));
    if (!group || !desc->tableKey) return false;
    TableFormat* format = Find_View_Table_Format(desc->tableKey, mode, desc->command);
    Set_Table_Format_Option_Bits(format, options);
    const bool half = desc->flags & Table_Desc_Extreme;
    const int32_t* ids = result->items;
    const int n = result->count;
    switch (mode) {
    case 0:
        if (flags & Table_Line) {
            const LineTableSettings settings{options, limitPercent, limitAbsolute};
            return (half ? Write_Line_Table_Half : Write_Line_Table)(file, format, ids, n, group,
                                                                      nullptr, &settings) != 0;
        } else {
            if (!nodeSelector) return false;
            const NodeTableArgs args{nullptr, &region, limitPercent, limitAbsolute};
            return (half ? Write_Grid_Values_Half : Write_Grid_Values)(file, format, ids, n,
                                                                        group, args) != 0;
        }
    case 1:
    case 2: {
        // Grid points take their values through the point locator, cells through the evaluator.
        const bool cells = mode == 2;
        if (cells ? !cellEvaluator : !pointLocator) return false;
        const GridTableArgs args{region,
                                 {gridOrigin[0], gridOrigin[1]},
                                 {gridStep[0], gridStep[1]},
                                 cells ? nullptr : pointLocator,
                                 nullptr,
                                 cells ? cellEvaluator : nullptr,
                                 nullptr};
        auto* write = cells ? (half ? Write_Cell_Table_Half : Write_Cell_Table)
                            : (half ? Write_Grid_Table_Half : Write_Grid_Table);
        return write(file, format, ids, n, group, args) != 0;
    }
    case 3: {
        const uint32_t entryFlags = desc->flags | flags;
        auto* write = half ? Write_Object_Table_Half : Write_Object_Table;
        if (desc->flags & Table_Desc_Own_Filter) {
            if (!desc->filter) return false;
            return write(file, format, ids, n, group, Class_Filter,
                         reinterpret_cast<void*>(desc->filter), entryFlags) != 0;
        }
        if (!memberFilter) return false;
        Member_Filter_Call call{memberFilter, userData};
        return write(file, format, ids, n, group, Member_Filter, &call, entryFlags) != 0;
    }
    default:
        return false;
    }
}

OLITable* TableProps::readTable(const ViewSelectionListRow* row) {
    char path[QRN_PATH_MAX + 1];
    if (!Make_Work_Path(path, Work_File_Name, int(sizeof path))) return nullptr;
    std::FILE* file = std::fopen(path, "w+");
    if (!file) return nullptr;
    OLITable* table = nullptr;
    if (writeTable(file, row)) {
        std::rewind(file);
        table = readOLITableFromFILE(file);
    }
    std::fclose(file);
    std::remove(path);
    return table;
}

bool TableProps::buildTable(int32_t sheetFlags, const ViewSelectionListRow* row) {
    row = Row_Or_Current(quantityNode, row);
    const TableQuantityDesc* desc = Row_Desc(row);
    if (!desc || !currentObject || !systemGroup) return false;
    const QuantityList* result = systemGroup->quantityList(desc->command);
    if (!result) return false;
    if (countValues(row, currentObject) <= 0) return false;
    auto* group = static_cast<GeoGroup*>(currentObject->checkedCast(&GeoGroup::descriptor));
    if (!group || !desc->tableKey) return false;
    TableFormat* format = Find_View_Table_Format(desc->tableKey, mode, desc->command);
    const char* title = row->text2 ? row->text2 : "";
    OLITable* const kept = Current_Table;
    int written = 0;
    switch (mode) {
    case 0:
        if (!(flags & Table_Line) && nodeSelector) {
            const NodeTableArgs args{nullptr, &region, limitPercent, limitAbsolute};
            written = Write_Grid_Values_File(format, result->items, result->count, group, args,
                                             title, sheetFlags);
        }
        break;
    case 1:
    case 2: {
        const bool cells = mode == 2;
        if (cells ? !cellEvaluator : !pointLocator) break;
        const GridTableArgs args{region,
                                 {gridOrigin[0], gridOrigin[1]},
                                 {gridStep[0], gridStep[1]},
                                 cells ? nullptr : pointLocator,
                                 nullptr,
                                 cells ? cellEvaluator : nullptr,
                                 nullptr};
        written = (cells ? Write_Cell_Table_File : Write_Grid_Table_File)(
            format, result->items, result->count, group, args, title, sheetFlags);
        break;
    }
    default:
        break;
    }
    Current_Table = kept;
    return written != 0;
}

namespace {

OLITable* Window_Read_Table(TableProps* props, ViewSelectionListRow* row) {
    return props ? props->readTable(row) : nullptr;
}
int32_t Window_Count_Values(TableProps* props, ViewSelectionListRow* row, GeoGroup* group) {
    return props ? props->countValues(row, group) : 0;
}
bool Print_Write_Table(TableProps* props, std::FILE* file, const ViewSelectionListRow* row) {
    return props && props->writeTable(file, row);
}
const Table_Window_Builders Result_Table_Builders = {Window_Read_Table, Window_Count_Values};

}  // namespace

void Install_Result_Table_Builders() {
    Set_Table_Window_Builders(&Result_Table_Builders);
    Set_Print_Table_Hooks(Table_Window_Selected_Group, Print_Write_Table);
}
