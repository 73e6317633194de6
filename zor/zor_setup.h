// The batch result set-up of the three model kinds: after the system file was read the world's
// set-up installs the viewer's model slots (layer change, quantity menus, drawing, planes,
// object paths), and for the batch the model's print hook and the kind mapping; the wall opens
// in its first plane, shell and plate leave the plane list as it is. The batch layer change
// gives the line tables the object-tree filter over the print scope.
// State: the slots it fills, for the run. Called through the worlds' set-up table.
#pragma once

class FEViewLayer;
class GeoGroup;

void Setup_Batch_Results_1(GeoGroup* world);  // folded plates and shells
void Setup_Batch_Results_2(GeoGroup* world);  // plates
void Setup_Batch_Results_3(GeoGroup* world);  // walls
// Puts the three set-ups into the worlds' set-up table and the batch layer change into the
// driver's slot.
void Init_Batch_Setups();
// The viewer's layer change, then the line tables' member filter over the print scope.
FEViewLayer* Batch_Layer_Change(FEViewLayer* oldLayer, FEViewLayer* newLayer);
