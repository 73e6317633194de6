// The vocabulary of number, vector, deformation and table-column rows: per quantity id (or
// quantity number) the title and the packed label list — label, then name and unit of each
// component; deformations: label, unit, three component names; table columns: name and unit
// pairs only — with the display kind, the extreme-value flag and the model kinds.
// State: constant tables. Called by the registry's nodes and the vertex-grid, deformation and
// table displays.
#pragma once

#include <cstdint>

enum GridRowKind { Grid_Node, Grid_Area, Grid_Vector };
enum DeformationCompanion { Companion_Node_Values, Companion_Vectors, Companion_Deformation };
enum { Grid_Extreme = 0x2000 };

struct GridRow {
    int32_t id;  // 0..17 node values, 0x12000.. area values, 0x11000.. vectors
    const char* title;
    const char* packed;
    int32_t strings;
    int32_t kind;    // GridRowKind
    uint32_t flags;  // Grid_Extreme: minima then maxima, shown as pairs
    int32_t models;  // 1 shell, 2 plate, 4 wall
};

struct DeformationRow {
    int32_t id;  // 0x10032, 0x10033, 0x10035, 0x10036
    const char* title;
    const char* packed;
    int32_t strings;
    int32_t companion;  // DeformationCompanion
    int32_t models;
};

struct ColumnRow {
    int32_t quantity;  // 1021..1097
    const char* title;
    const char* packed;
    int32_t strings;
    int32_t models;
};

extern const GridRow Grid_Rows[];
extern const int32_t Grid_Row_Count;
extern const DeformationRow Deformation_Rows[];
extern const int32_t Deformation_Row_Count;
extern const ColumnRow Column_Rows[];
extern const int32_t Column_Row_Count;
