// The info tables of the shell model's objects (elements, area positions and groups, the
// component, beams, support and joint lines and their groups, nodes, support nodes and element
// vertices), written in mode 1 of showInfo as output-list table text for the current layer;
// the layouts are the table formats of FWTABLES.DEF, every row and cell checked against its
// argument list before it is formatted. Also the spring texts of the info rows and the
// current result code. State: the ring of six spring-text buffers and its counter.
// Called by the objects' showInfo (mode 2 and the print command reach mode 1).
#pragma once

#include <cstdint>

struct TableFormat;

// The result code of the current layer: its layer type's number; noLayer without a current
// layer, -1 for a layer without owner or whose owner is no layer type.
int32_t Current_Result_Code(int32_t noLayer);
// The text of a spring value: negative → the text of row format fixedRow, 0 (or no number) →
// that of fixedRow + 1 ("??????" when the format has neither), positive → its number put into
// row format numberRow, in one of six buffers of 20 characters used in turn.
const char* Format_Spring_Text(TableFormat* format, int numberRow, int fixedRow, float value);
