// The descriptor records of the registry's rows, one per row of the vocabularies: table views
// (one per table key), numbers and vectors, deformations and limit lines with their curves.
// Each starts with its presentation slot, so a row reaches its presentation as *slot.
// State: the records, made on first use from the vocabularies and constant afterwards (never
// freed). Called by the registry's nodes, which store the addresses in their rows.
#pragma once

#include <cstdint>

#include "talmurix/registry/tlx_quantdesc.h"

// Key k of Table_View_Keys: its slot, the command id of its view, the key, the flags and, on
// object lists, the class test; none outside the table.
const TableQuantityDesc* Table_Key_Desc(int32_t key);
// The table key index of a view's key i; -1 outside.
int32_t Table_View_Key_Index(int32_t command, int32_t i);
// Row i of Grid_Rows: slot by display kind, the row id, factor 1, the extreme flag.
const GridQuantityDesc* Grid_Row_Desc(int32_t row);
// Row i of Deformation_Rows: factor 0.001 and the companion value presentation.
const DeformationQuantityDesc* Deformation_Row_Desc(int32_t row);
// Row i of Limit_Line_Rows: its curve and display flags. A simple curve draws the row's own
// quantity number; a composite curve (quantity -1) its minimum and maximum curves, found from
// the row's number in their side-by-side number lists. None for a row whose key carries more
// than one style value.
const LimitLineQuantityDesc* Limit_Line_Desc(int32_t row);
// Plot key k of Plot_Keys: its line-graphic record (slot, id -1, the key) without curves, the
// record of rows whose curves no presentation node names (tlx_plotcurves gives the others).
const PlotQuantityDesc* Plot_Key_Desc(int32_t key);
// The object filter of a class name of the table views; none for any other name.
ObjectClassTest Object_Filter_Of(const char* className);
