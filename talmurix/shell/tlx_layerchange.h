// The shell, plate and membrane models' change of the result layer: the old layer's values go
// into the value cache, the new layer is read into the system world (from the cache when it
// was read before) with a fall-back to the old layer, the "Deformationen" row follows the
// result kind, the model kind chooses its quantity menus, the first change creates the
// default presentations and the main graphic view, and the current presentations take over
// what the quantity menus select. The status line shows the layer being read and the world.
// Before anything else the object trees are set up and the table formats of FWTABLES.DEF are
// read, once per run.
// State: the current layer (the frame's), the table-formats flag, the menu-changed flag and
// the model kind's quantity-menu hook. Called by the layer lists as their change callback.
#pragma once

#include <cstdint>

class FEViewLayer;
class GeoGroup;

// 1 once FWTABLES.DEF was looked at (set before the attempt).
extern int Table_Formats_Read;
// Set after a layer was read; the model kind's menu-bar state hook reads and clears it.
extern int Menu_Changed_Flag;
// The model kind's choice of the quantity menus for the active layer's result kind.
using Result_Menu_Fct = void (*)(GeoGroup* group);
extern Result_Menu_Fct Result_Menu_Hook;

// The result code of a layer: the number of its owning layer type, -1 without one.
int32_t Layer_Result_Code(FEViewLayer* layer);

// Sets up the object trees of the system world and, on the first call, reads the table
// formats from FWTABLES.DEF in the program folder; a missing file is the fatal error 0x6002.
void Ensure_Trees_And_Table_Formats();

// The layer lists' change callback: answers the layer active afterwards (none when no layer
// could be read), or the new layer unchanged when it equals the old one.
FEViewLayer* Change_Current_Layer(FEViewLayer* oldLayer, FEViewLayer* newLayer);

// Back to the state of a fresh run (tests): flags cleared, hook removed; the presentations
// are not freed (Free_Presentation_Defaults).
void Reset_Layer_Change();
