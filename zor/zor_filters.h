// The object filters of the batch print: which objects the driver's walk prints (the top
// positions, beams, lines and joint lines, objects with a sub-group), which object a choice of
// the table item means (match callbacks), the node record of an object in number plots, and
// the object-tree filter that keeps the line tables to the item's chosen objects.
// State: none (the tree filter reads the print scope at each call). Called by the print hooks,
// the entry lookups (node functions) and the line-table properties.
#pragma once

#include <cstdint>

#include "zor/zor_print.h"

struct SelObjectChoice;

int Accept_Top_Position(Geometric* object, void* data);
int Accept_Top_Beam(Geometric* object, void* data);
int Accept_Top_Line(Geometric* object, void* data);
int Accept_Top_Joint(Geometric* object, void* data);
// The object's second sub-group operation answers an object (one for each of beams, lines,
// joint lines).
int Has_Sub_Group_Beam(Geometric* object, void* data);
int Has_Sub_Group_Line(Geometric* object, void* data);
int Has_Sub_Group_Joint(Geometric* object, void* data);
// The whole system, the area positions, the cuts.
int Accept_World(Geometric* object, void* data);
int Accept_Position(Geometric* object, void* data);
int Accept_Cut(Geometric* object, void* data);

// Equal numbers first, then the class: a single object for a choice of class 1000 or less, a
// group above.
bool Match_Cut(const Geometric* object, const SelObjectChoice* choice, void* data);
bool Match_Position(const Geometric* object, const SelObjectChoice* choice, void* data);
bool Match_Beam(const Geometric* object, const SelObjectChoice* choice, void* data);
bool Match_Line(const Geometric* object, const SelObjectChoice* choice, void* data);
bool Match_Joint(const Geometric* object, const SelObjectChoice* choice, void* data);

// A support node is its own node record; a support line's is its label point (half way along
// its edges, where its values are written, which it answers as the line's); any other object,
// or a line without label point, has none and leaves the index as it was.
Geometric* Support_Node_Of_Object(Geometric* object, int32_t* nodeIndex);
Geometric* Line_Node_Of_Object(Geometric* object, int32_t* nodeIndex);

// 0: a top beam, line or joint line among the item's choices, 1: one not among them; without
// a whole scope 2 for an object with members, else 1.
int32_t Object_Tree_Filter(Geometric* object, void* scope);
