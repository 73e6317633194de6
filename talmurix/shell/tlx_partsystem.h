// The system symbols of a part on the screen: the supports and springs of the support lines
// and support nodes and the hinge lines of the part, found among the members of the group it is
// shown in, drawn through the current graphic view as the system views draw them. State: the
// slot through which the model set-ups install it. Called by the drawings of a part's system.
#pragma once

class Geometric;
class GeoGroup;

// Draws the symbols of the part: of every support line and hinge line (joint line) of the
// group whose two ends lie on points of the part, the row of its support symbols along it (fixed
// supports for a held displacement, springs for a spring value) and, for a hinge line, a hinge
// mark at each end; of every support node of the group on a point of the part, its support
// symbol. A part that is the group itself (or none) takes every such object of the group.
// Nothing without a current graphic view or a group.
void Draw_Part_System(Geometric* part, GeoGroup* group);

using Part_System_Fct = void (*)(Geometric* part, GeoGroup* group);
extern Part_System_Fct Part_System_Slot;
