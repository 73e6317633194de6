// The registry's descriptors of result quantities as the display properties read them: the
// descriptor a registry row carries in its data pointer — table, number/vector, deformation,
// limit-line and line-graphic rows; the plane rows carry a PlaneDesc — and the curve records
// of line graphics and limit lines. Every descriptor starts with the address of its
// presentation slot, a pointer variable that holds the presentation object once it exists,
// so a row reaches its presentation as *slot. State: the presentation slots.
// Called by the registry (which builds the records) and the display properties.
#pragma once

#include <cstdint>

// The presentation slots. The table slots are filled when the table properties are created
// (area: the result tables; line, cut, support line, joint line: the one line-table object;
// objects: the component tables); the others by the presentation defaults of the first layer.
extern void* Table_Props_Area;
extern void* Table_Props_Line;
extern void* Table_Props_Cut;
extern void* Table_Props_Support_Line;
extern void* Table_Props_Joint_Line;
extern void* Table_Props_Objects;
extern void* Grid_Props_Node_Values;
extern void* Grid_Props_Element_Values;
extern void* Grid_Props_Vectors;
extern void* Deformation_Props_Current;
extern void* Limit_Line_Props_Current;
extern void* Plot_Props_Current;
extern void* Plane_Props_Current;
extern void* Contour_Props_Current;

// The table slot number of a table presentation slot (0 area, 1 line, 2 cut, 3 support line,
// 4 objects, 5 joint line: the order of the table properties' slots); -1 for any other.
int Table_Slot_Number(const void* slot);

// A curve: a simple curve names the quantity number of its value; a composite (quantity -1,
// style bit 0x40000000) joins a minimum and a maximum curve, never composite themselves.
struct ValueDesc {
    int32_t quantity;
    const char* curveKey;  // the format of the curve in the table-format map
    uint32_t flags;  // style bits: 0x40000000 composite, 0x400000 widen to [lower, upper]
    float lower, upper;
    const int32_t* const* components;  // composite: minimum, maximum (each its quantity field)
    int32_t componentCount;            // 2 for a composite; 0 or 1 for a simple curve
    int32_t reference = 0;             // the quantity number the curve refers to, or 0
};
using CurveDesc = ValueDesc;

enum {
    Value_Has_Components = 0x40000000,
    Value_Fixed_Bounds = 0x400000,
    Value_Maxima_Only = 0x21800,
};

// A limit-line row: its curve and the display flags handed to the limit-line presentation.
struct QuantityDesc {
    void* slot;
    const ValueDesc* value;
    uint32_t word;  // the display flags
};
using LimitLineQuantityDesc = QuantityDesc;

class Geometric;
// True when the object is of the class or derived from it.
using ObjectClassTest = bool (*)(const Geometric* object);

// A table view of one result group: the command id whose value description the component
// world gives, the table key (the presentation appends its format variant number), the flags
// and the object filter.
enum { Table_Desc_Extreme = 0x20, Table_Desc_Own_Filter = 0x80 };
struct TableQuantityDesc {
    void* slot;
    int32_t command;
    const char* tableKey;
    uint32_t flags;  // Table_Desc_Extreme: minimum and maximum rows; Table_Desc_Own_Filter:
                     // the filter replaces the presentation's own on object lists
    ObjectClassTest filter;
};

// Numbers or vectors at the vertices: the quantity id of the component world's quantity map.
struct GridQuantityDesc {
    void* slot;
    int32_t quantity;
    float unitFactor;  // the scale factor; a non-zero one becomes the presentation's
    uint32_t flags;    // 0 or 0x2000: minima then maxima, shown as pairs
};

// Deformations: the quantity id, the scale factor and the slot of the value presentation that
// goes with them.
struct DeformationQuantityDesc {
    void* slot;
    int32_t quantity;
    float factor;
    void* companion;
};

// A line graphic: the plot key (the graphic's format) and its curves; a null slot of the list
// is skipped.
struct PlotQuantityDesc {
    void* slot;
    int32_t id;  // -1
    const char* plotKey;
    const CurveDesc* const* curves;
    int32_t curveCount;
    int32_t reserved1, reserved2;
};
