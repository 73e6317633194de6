// The sheets "Vektoreigenschaften" and "Zahleneigenschaften" of the vertex-grid properties,
// with their named sets in the user's key file. State: the sheet's place for the run. Called
// by the vector and number legends and the view registry's menu commands.
#pragma once

#include "talmurix/present/tlx_vgridprops.h"

// Edits the properties in place: true after OK; after cancel false with the record and the
// change stamp of the opening back.
bool Edit_Vertex_Grid_Props(VertexGridProps* props);

// The 48-byte record under a name of the properties' key (Vertex_Grid_Props_Key): the store
// replaces an old set only once the new one is written in full and gives the properties the
// name; the load applies a set of the same kind. Both show their error and answer false on
// failure.
bool Store_Vertex_Grid_Props(int keyFile, const char* name, VertexGridProps* props);
bool Load_Vertex_Grid_Props(int keyFile, const char* name, VertexGridProps* props);
