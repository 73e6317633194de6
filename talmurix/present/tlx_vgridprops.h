// Vertex-grid properties: the numbers and vectors shown on the model, which quantity and
// components (up to eight), their ranges, nodes or grid, the grid, thresholds, the vector
// scale, text and symbol sizes and the number format, with the 48-byte record and the min/max
// value grid. State: the change-stamp counter shared by all vertex-grid properties and the
// model's value-set provider. Called by the vector and number painters, the legends, the view
// and the vector and number sheet.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/present/tlx_vgridbuild.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/present/tlx_tableprops.h"

class Geometric;
class GeoGroup;

enum {
    Grid_Changed = 0x2,
    Grid_Element_Size_Pending = 0x4,
    Grid_Fixed_Spacing = 0x8,
    Grid_Reload = 0x10,
    Grid_Round_Spacing = 0x20,
    Grid_Numbers = 0x80,
    Grid_Fixed_Scale = 0x100,
    Grid_Scale_Unrounded = 0x200,
    Grid_Kind_800 = 0x800,
    Grid_Kind_1000 = 0x1000,
    Grid_Pairs = 0x2000,
    Grid_Kind_4000 = 0x4000,
    Grid_Kind_Mask = 0x5800,
    Grid_Own_Bits = 0x8016,
    Grid_Max_Components = 8,
    Grid_Record_Size = 48,
    Grid_Max_Cells = 4000000,
};

// The components of a quantity as the model's result world holds them.
struct ValueSet {
    int32_t count;
    const int32_t* quantities;  // one quantity number per component
};
using ValueSetProvider = const ValueSet* (*)(int32_t quantity);
// The model installs how the value set of a quantity id is found; none: no value set.
void Set_Value_Set_Provider(ValueSetProvider provider);

// The extra function of the properties: the member filter of their value grid.
using GridExtraFct = GridMemberFilter;

struct VertexGridProps {
    char* name = nullptr;
    const char* componentName[Grid_Max_Components] = {};
    const char* componentText[Grid_Max_Components] = {};
    ValueRange range[Grid_Max_Components] = {};
    float absMax[Grid_Max_Components] = {};
    float gridStep[2] = {1, 1};
    float gridOrigin[2] = {0, 0};
    float thresholdPercent = 0;
    float thresholdAbsolute = 0;
    float threshold[Grid_Max_Components] = {};
    float fixedScale = 1;
    float unitFactor = 1;
    float elementSize = 1;
    GeoGroup* group = nullptr;
    const ViewSelectionList* quantityNode = nullptr;
    const ValueSet* valueSet = nullptr;
    int32_t quantityId = -1;
    uint32_t changeStamp = 0;
    uint32_t flags = 0;
    int32_t mode = 0;
    int32_t componentCount = 0;
    int32_t maxComponents = 1;
    int32_t formatWidth = 7;
    int32_t digits = 1;
    char numberFormat[32] = "%.3G";
    TableNodeSelector nodeSelector = nullptr;
    TablePointLocator pointLocator = nullptr;
    BoxGridObject cellEvaluator = nullptr;
    GridExtraFct extraFunction = nullptr;
    int32_t extraValue = 0;
    BoxGrid2D* grid = nullptr;  // owned
    float scale = 1;
    float lengthFactor = 1;
    float sizeFraction = 0.15f;
    float textWidth = 0;

    VertexGridProps(const char* name, uint32_t flags, int32_t mode, int32_t maxComponents);
    VertexGridProps(const VertexGridProps& o);
    VertexGridProps& operator=(const VertexGridProps& o);
    ~VertexGridProps();

    void setCallbacks(TableNodeSelector nodeSelector, TablePointLocator pointLocator,
                      BoxGridObject cellEvaluator, GridExtraFct extraFunction,
                      int32_t extraValue);
    void update(GeoGroup* group, const ViewSelectionList* quantityNode);
    void update(GeoGroup* group);
    void update(const ViewSelectionList* quantityNode);
    void reload();
    void invalidate(uint32_t bits);
    void recalc();
    // The min/max grid of modes 2 and 3; none for the other modes, without what it needs,
    // or (with a message) when the spacing would give more than Grid_Max_Cells cells.
    const BoxGrid2D* valueGrid();
    float displayScale() const;
    // Text and symbol size: with a fixed text size of the view, textSize × sizeFactor × 0.1;
    // else the reference length (mean spacing, the element size at the nodes) × sizeFraction.
    float symbolSize(bool fixedText = false, float textSize = 0, float sizeFactor = 0) const;
    static int recordSize() { return Grid_Record_Size; }
    bool toRecord(unsigned char* record) const;
    bool assign(const unsigned char* record);
    void setName(const char* text);
    Box2 groupBounds() const;

private:
    void take(GeoGroup* group, const ViewSelectionList* quantityNode);
    void newStamp();
    void reapply();
    void copyFields(const VertexGridProps& o);
};

// True when a grid of spacings (sx, sy) over the bounds stays within Grid_Max_Cells cells
// (and both spacings are positive).
bool Grid_Spacing_Fits(const Box2& bounds, double sx, double sy);

// The value printed in the properties' number format; a value of another status than
// delivered prints as a row of '-' of the text's length. Answers buffer (at least 64 bytes).
const char* Format_Value_Number(const VertexGridProps& props, float value, char* buffer,
                                int32_t status);
// Key number of the named sets of the properties' kind.
int Vertex_Grid_Props_Key(const VertexGridProps& props);

extern VertexGridProps* Vector_Grid_Props;
extern VertexGridProps* Number_Grid_Props;
extern VertexGridProps* Support_Number_Grid_Props;
void Create_Vertex_Grid_Props(GridExtraFct numberExtra);
