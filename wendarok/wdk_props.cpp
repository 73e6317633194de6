// Property sheets of the print selection's records.
#include "wendarok/wdk_props.h"

#include <cstdio>
#include <cstring>

#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_tablepropsheet.h"
#include "zor/zor_props.h"

// The selection's records are laid out as the viewer's: the contour limits and the table
// record of the named sets.
static_assert(sizeof(ContourPropsRecord) == sizeof(ContourLimits));
static_assert(sizeof(PrintFormatRecord) == Table_Record_Size);

void* Edit_Property_Record(int propertyClass, void* record) {
    if (!record) return nullptr;
    if (propertyClass == 30) {
        ContourProps props("Konturfl\x84" "chen", Display_Setup.colourScale, 0, 0, 0);
        ContourLimits limits;
        std::memcpy(&limits, record, sizeof limits);
        props.setLimits(&limits);
        if (!props.edit()) return nullptr;
        props.getLimits(&limits);
        ContourPropsRecord edited;
        edited.first = limits.referenceValue;
        edited.second = limits.levelStep;
        std::memcpy(edited.levels, limits.levels, sizeof edited.levels);
        edited.flags = uint32_t(limits.flags);
        edited.word = uint32_t(limits.referenceMode);
        return CopyContourProps(record, &edited);
    }
    if (propertyClass == 1 || propertyClass == 2) {
        TableProps props("Tabelleneigenschaften", 0, 0, 0);
        props.assign(static_cast<const unsigned char*>(record));
        if (!Edit_Table_Props(&props)) return nullptr;
        PrintFormatRecord edited;
        props.toRecord(reinterpret_cast<unsigned char*>(&edited));
        return CopyPrintFormat(propertyClass, record, &edited);
    }
    return nullptr;
}
