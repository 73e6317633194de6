// The CAD export: the values of one result at the nodes of an area position or position group
// written into the exchange files of the CAD system that the component's CAD-EXPORT section
// (selection and export file "XXQZ.EIN") names: AICAD ".BEW", DXF "AU.DXF"/"AO.DXF", BAU-CAD
// ".FEU"/".FEO", DICAD ".CFE", ISB-CAD ".FEM" and ALLPLAN ".ASF".
// Per node the largest value of each quantity over the elements at the node; nodes that lie on
// one another with equal values are merged; each node is written once, at its last use.
// State: the node tables, kept for the run and cleared only where a part touched them.
// Called by the CAD printer of the batch result side.
#pragma once

#include <cstdint>
#include <cstdio>

class Geometric;
struct Plot_Frame;
struct ViewSelectionListRow;

// 1 when nothing is to be exported or the export succeeded; 0 when it failed (after its
// message) or when the part, its group, the entry or its quantity list is missing. The plot
// flags are not used; without a frame the identity transform.
int ExportCadFile(Geometric* part, ViewSelectionListRow* entry, int32_t nodeCount,
                  int32_t plotFlags, const Plot_Frame* frame);

// The CAD printer (PlotPrintContext): the part's plot frame and its export; the list is not used.
int Print_Cad_Export(std::FILE* list, Geometric* object, void* context);

// The node an object stands for in the export: an area vertex itself with its value index.
Geometric* Node_Of_Cad_Object(Geometric* object, int32_t* nodeIndex);

// The quantity list the part offers for a registry entry: by the entry's id, else by the
// quantity of its number or vector descriptor; none without part, entry or list.
struct QuantityList;
const QuantityList* Part_Quantity_List(Geometric* part, const ViewSelectionListRow* entry);

// The list a CAD item exports for a registry entry: for the reinforcement tables of the design
// (top or bottom layer, with or without directions) the cross of both layers, 8 values:
// direction 1, angle to direction 2, the top layer's two bars, the same of the bottom layer
// (the design summary's list 1056 adds the shear reinforcement as value 9); else the part's
// own list of the entry.
const QuantityList* Cad_Quantity_List(Geometric* part, const ViewSelectionListRow* entry);

// The node tables given back (tests, end of run).
void Release_Cad_Node_Tables();
