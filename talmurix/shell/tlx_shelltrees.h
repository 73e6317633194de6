// The shell model's object trees: "Objekte" (every position, member, line, joint, point and
// cut under one node per object kind) and "Linien" (only the line-like objects), their row
// answers to the group tree builder, captions, the member pictures by display type, and the
// hand-over of the model to the object-kind and line worlds.
// State: the two trees and their selections, the current tree selection, the four line
// worlds, the flags that the trees exist, that the pictures are registered and, per tree,
// that the model was handed over, and the group objects being expanded.
// Called by the layer change (set-up) and by the model's groups-changed hook (rebuild).
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_objtree.h"

class Geometric;
class GeoGroup;
class FEShellGroup;

void Setup_Object_Trees(GeoGroup* world);
void Rebuild_Object_Trees(GeoGroup* world);
// The state of a new run: no trees, no model handed over to the kind and line worlds yet, the
// pictures registered anew (in the palette's colours then) by the next set-up.
void Reset_Object_Trees();
// A model being freed goes out of the kind and line worlds (which hold it without owning it);
// a tree set up afterwards hands its own model over anew.
void Release_Freed_Model(Geometric* model);

int Objects_Tree_Answer(ObjectTree* tree, Geometric* object, void* userData, int state,
                        TreeBuildContext* out);
int Lines_Tree_Answer(ObjectTree* tree, Geometric* object, void* userData, int state,
                      TreeBuildContext* out);

// "%d" when the name is empty or blank, else "%d: %s"; one static buffer, overwritten.
const char* Object_Tree_Caption(Geometric* object);

// The picture of a member of display type and index, and its item kind.
int Beam_Tree_Image(int index, int type, int* kind);
// The built-in pictures 0 to 12 (16 x 16 one-bit layers); none for other numbers.
const TreeImageDesc* Built_In_Picture(int picture);
// Their layer colours from the display palette (yellow, mid grey, blue, white, black, the
// sheets' face colour, -1 transparent), in layer order; before they are registered.
void Set_Tree_Picture_Colours();
void Register_Beam_Tree_Images(int firstPicture, int firstKind);

ObjectTree* Objects_Tree();
// The variable that holds the "Objekte" tree, as the information menu's row carries it.
ObjectTree** Objects_Tree_Holder();
ObjectTree* Lines_Tree();
TreeSelection* Objects_Tree_Selection();
TreeSelection* Lines_Tree_Selection();
// The tree selection of the views (the "Objekte" selection while the trees exist).
extern TreeSelection* Current_Tree_Selection;
// The live view's choice of objects: whether the object, or a group holding it, is the object
// of a selected leaf of that selection (none: no object chosen).
bool Tree_Selection_Holds(const Geometric* object, void* unused);
// The line worlds "Stäbe", "Lagerlinien", "Gelenklinien" and "Schnitte" (0 to 3).
FEShellGroup* Shell_Line_World(int i);
