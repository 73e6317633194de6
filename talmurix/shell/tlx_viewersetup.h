// The model kinds' set-up of the viewer: after the system file was read, the folded-plate,
// plate or wall model writes the hook slots through which the model-independent frame and
// presentation code reach it (the layer-change callback, the quantity-list choice per result
// kind, the group nodes, the menu states, the tree rebuild, the element symbols, the
// orientation map, the object-path steps), reads its plane list and opens plate and wall in
// their first plane. State: the hook slots, written only here, for the whole run.
// Called through the worlds' set-up table, which Init_Viewer_Setups fills.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/shell/tlx_layerchange.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/shell/tlx_symbols.h"

class Geometric;
class GeoGroup;
class TableProps;
struct PictureLayer;
struct ViewMenuGroup;

extern LayerChange Layer_Change_Hook;
// The quantity-list choice used when a view is brought in line with the active layer.
extern Result_Menu_Fct View_Layer_Menu_Hook;
extern TableProps* (*Table_Slots_Hook)(int slot);
extern int32_t Table_Slots_Count;
// 1 once a model kind installed its hooks; the frame then uses them.
extern int Viewer_Installed;
extern ViewSelectionList* (*Group_Node_Hook)(Geometric* group, int mode);
extern int (*Menu_State_Write_Hook)(std::FILE* file);
extern int (*Menu_State_Read_Hook)(std::FILE* file);
extern void (*Trees_Changed_Hook)(GeoGroup* world);
extern decltype(&Draw_Element_Symbol) Element_Symbol_Hook;
extern decltype(&Draw_Element_Symbol_3D) Element_Symbol_Hook_3D;
extern int32_t (*Orientation_Map_Hook)(int32_t flag, int32_t mode);
extern ResolveStep Object_Path_Resolve_Hook;
extern PathStep Object_Path_Step_Hook;
// The menu bar and the right-click and between-events hooks of its row states.
extern ViewMenuGroup* Menu_Bar_Slot;
extern int (*Menu_Show_Hook)();
extern int (*Menu_Poll_Hook)();
// A double click in the graphic view at a pixel.
extern void (*Pick_Hook)(int x, int y);
// The "Ergebnisse" submenu of "Auswahl", which the frame fills with the result lists.
extern ViewMenuGroup* Results_Menu_Slot;
// The outline of a line graphic's object (its group, the projection, the highlight flags).
extern void (*Outline_Hook)(Geometric* group, const PictureLayer* screen, uint32_t flags);
// The remembered state of "Schnitt" (row 201), 0 or 1.
extern int32_t Cut_Row_State;

// Right click: "Ansicht" (3000) on while the whole model is shown (no plane presentation or
// its display off), "Schnitt" (201) on while a plane is shown (the shell: and that plane holds
// a cut); then the menu bar through the menu manager, whose result is answered.
int Show_Menu_Shell();
int Show_Menu_Plate();
// Between events: both rows brought to their wanted states; 1 when a row changed or a layer
// was read since (the menu bar must go to the GUI again). Clears the menu-changed flag.
int Poll_Menu_Shell();
int Poll_Menu_Plate();

// The set-ups of the three model kinds, given the model.
void Setup_Shell_Viewer(GeoGroup* model);
void Setup_Plate_Viewer(GeoGroup* model);
void Setup_Membrane_Viewer(GeoGroup* model);

// The wall's orientation map: with the flag, m (the mode without 0x1000) of 0, 1 or 6 keeps
// only 0x1000, 4 keeps the mode, any other gives 3 with 0x1000 kept; without it the mode.
int32_t Orientation_Map_Membrane(int32_t flag, int32_t mode);
// The plate's orientation map: the shell's rule.
int32_t Orientation_Map_Plate(int32_t flag, int32_t mode);

// The kind of an object group of the shell model for the group nodes: the object-kind worlds
// by identity, then by class (beams, lines, joints with their groups, cuts, area positions).
GroupKind Shell_Group_Kind(Geometric* group);

// The model kinds' quantity-list choice for the frame's current layer and the plane display.
void Select_Layer_Lists_Shell(GeoGroup* group);
void Select_Layer_Lists_Plate(GeoGroup* group);
void Select_Layer_Lists_Membrane(GeoGroup* group);

// Puts the three set-ups into the worlds' set-up table (component kinds 0, 1, 2).
void Init_Viewer_Setups();
// Every slot back to none (tests).
void Reset_Viewer_Setup();
