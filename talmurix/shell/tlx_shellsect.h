// The section records of beams, support lines and joint lines in the system file: the member's
// header, then its sections (a placement and elements of two vertices each), which become the
// member's edges; the ends are linked to the nodes they name, with an offset edge where the
// first or last vertex lies away from its node. State: none. Called by the members' text reading.
#pragma once

#include <istream>

#include "talmurix/objects/tlx_geometric.h"

// (the member as group, the stream, the owner of the edges, the member's fields): true when the
// body was read, else false with the stream failed.
bool Read_Beam_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* beamFields);
bool Read_Line_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* lineFields);
bool Read_Joint_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* lineFields);
