// The drawing model of the DXF filter: layers, line types, UCS entries, blocks with their entity
// lists, the drawing extents, the progress counters of the reading and the colour table.
// Records live until Free_Dxf_Drawing; the first block is the block of the ENTITIES section.
// Coordinates, lengths and angles are doubles; names are kept whole.
// State: the one drawing of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct DxfLayer {
    std::string name;
    std::string ltype_name;  // code 6
    int32_t colour = 0;      // code 62
    int32_t hidden = 0;      // bit 1 of code 70, then the layer filter
    int32_t used = 0;
    int32_t pending_hidden = 0;
};

struct DxfLineType {
    std::string name;
    int32_t hidden = 0;
    int32_t used = 0;
    int32_t pending_hidden = 0;
};

struct DxfUcs {
    std::string name;
    double origin[3] = {0, 0, 0};
    double x_axis[3] = {1, 0, 0};
    double y_axis[3] = {0, 1, 0};
};

struct DxfBlock;

enum { Dxf_Line = 1, Dxf_Point = 2, Dxf_Circle = 3, Dxf_Arc = 4, Dxf_Insert = 5 };

// One entity node with its record; the fields a kind does not use stay at their defaults.
struct DxfEntity {
    int32_t kind = Dxf_Line;
    int32_t colour = -1;               // -1 = colour of the layer
    DxfLayer* layer = nullptr;
    DxfLineType* ltype = nullptr;
    double p[3] = {0, 0, 0};           // start, point, centre or insertion point
    double q[3] = {0, 0, 0};           // end of a line
    double radius = 0;
    double start_angle = 0, end_angle = 0;  // radians
    std::string block_name;            // insert
    DxfBlock* block = nullptr;         // resolved by Compute_Drawing_Extents
    double scale[3] = {1, 1, 1};       // insert
    double rotation = 0;               // insert, degrees
    long line = 0;                     // input line of the entity's first pair
};

struct DxfBlock {
    std::string name;
    int32_t hidden = 0;
    int32_t pending_hidden = 0;
    double base[3] = {0, 0, 0};
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
    std::vector<DxfEntity> entities;
    int32_t walking = 0;  // set while a walk through the inserts is inside this block
};

// The placement of a block's entities in the drawing: p' = m * p + t, with the rotation about z
// and the scales in the upper 2 x 2 and a z scale of its own.
struct DxfPlacement {
    double m[2][2] = {{1, 0}, {0, 1}};
    double mz = 1;
    double t[3] = {0, 0, 0};
};

struct DxfDrawing {
    std::vector<std::unique_ptr<DxfLayer>> layers;
    std::vector<std::unique_ptr<DxfLineType>> ltypes;
    std::vector<std::unique_ptr<DxfUcs>> ucs;
    std::vector<std::unique_ptr<DxfBlock>> blocks;  // blocks[0]: the ENTITIES block
    std::unordered_map<std::string, DxfLayer*> layer_index;
    std::unordered_map<std::string, DxfLineType*> ltype_index;
    std::unordered_map<std::string, DxfBlock*> block_index;
    double min[3] = {0, 0, 0};  // drawing extents
    double max[3] = {0, 0, 0};
};

extern DxfDrawing Dxf_Model;

// Progress counters of the reading (index = counter number); -1 before the analysis starts.
enum {
    Cnt_Linetypes = 0, Cnt_Layers = 1, Cnt_Ucs = 2, Cnt_User_Blocks = 3, Cnt_System_Blocks = 4,
    Cnt_Ignored_Blocks = 5, Cnt_Lines = 6, Cnt_Points = 7, Cnt_Circles = 8, Cnt_Arcs = 9,
    Cnt_Traces = 10, Cnt_Solids = 11, Cnt_Shapes = 12, Cnt_Inserts = 13, Cnt_Polylines = 14,
    Cnt_Vertexes = 15, Cnt_3DLines = 16, Cnt_3DFaces = 17, Cnt_Pairs = 18, Cnt_Errors = 19,
    Cnt_Warnings = 20, Cnt_Messages = 21, Dxf_Counter_Count = 22
};
extern int32_t Dxf_Counter[Dxf_Counter_Count];
// Extent fields of the analysis window: min x, y, z, max x, y, z.
extern double Dxf_Extent_Field[6];

// Colour table: slot 1 to 7 per DXF colour, slot 8 for all others (index 0 unused).
struct DxfColourSlot {
    int32_t screen_colour = 0;
    int32_t hidden = 0;
    int32_t pending_hidden = 0;
    int32_t used = 0;
};
extern DxfColourSlot Dxf_Colours[9];

// The slot of a DXF colour number: |c| for 1 to 7, else 8.
int Dxf_Colour_Slot(int32_t colour);
// Marks the slot of the colour as used by an entity.
void Mark_Colour_Used(int32_t colour);

// Empties the model, clears the list heads, counts, extents and the last three words of every
// colour slot.
void Free_Dxf_Drawing();

DxfLayer* Find_Layer(const std::string& name);
DxfLineType* Find_Line_Type(const std::string& name);
DxfBlock* Find_Block(const std::string& name);
DxfBlock* New_Block_Record(double bx, double by, double bz, const std::string& name);

// Placement of an insert's block inside a block placed by parent: base point, scale, rotation
// about z and insertion point, composed with the parent.
DxfPlacement Insert_Placement(const DxfPlacement& parent, const DxfEntity& insert,
                              const DxfBlock& block);
void Place_Point(const DxfPlacement& pl, const double in[3], double out[3]);

// A drawable entity as placed in the drawing (lines, points, circles, arcs; never inserts).
struct DxfPlaced {
    const DxfEntity* entity;
    const DxfBlock* block;  // the block that holds the entity
    int32_t kind;
    double p[3], q[3];
    double radius, start_angle, end_angle;
};

// Walks the entities of the block placed by pl and of every resolved insert through the
// nesting, calling visit for each drawable entity. An insert of a block that is being walked is
// not followed (a cyclic insert) and goes to on_cycle when given. Hidden blocks are skipped when
// skip_hidden is set.
void Walk_Dxf_Block(DxfBlock& block, const DxfPlacement& pl,
                    const std::function<void(const DxfPlaced&)>& visit, int skip_hidden,
                    const std::function<void(const DxfEntity&)>& on_cycle = {});
