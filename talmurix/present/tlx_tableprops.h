// Table properties: what a result table covers (the whole system or the selected components),
// how it samples the values (nodes, grid points, min/max grid, per component), its region and
// grid, print limits and the line-table options, with the 56-byte record of the view settings
// and of the named sets in the user's key file. State: the three table properties of the run
// and their six registry slots. Called by the table writer, the table sheets, the view
// synchronisation and the settings files.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/viewmodel/tlx_sellist.h"

class Geometric;
class GeoGroup;
struct OLITable;
struct ViewSelectionListRow;

using TableNodeSelector = Geometric* (*)(Geometric* member);
using TablePointLocator = Geometric* (*)(Geometric* member, const float* point);
// The object callback of the min/max value grid (the grid cells an object deposits into).
using TableCellEvaluator = BoxGridObject;
using TableMemberFilter = bool (*)(Geometric* member, intptr_t userData);
using TableBoundsGetter = void (*)(Box3& out, Geometric* member, intptr_t userData);

enum {
    Table_Not_Updated = 0x1,
    Table_Fixed_Spacing = 0x2,
    Table_Fixed_Region = 0x4,
    Table_Line = 0x8,
    Table_Key_1004 = 0x10,
    Table_Components = 0x40,
    Table_Own_Bits = 0x10A1,
    Table_Mode_Count = 4,
    Table_Record_Size = 56,
    Table_Slot_Count = 6,
};

struct ObjectTree;

struct TableProps {
    char* name = nullptr;
    Box2 region{0, 0, 1, 1, 0};
    float gridStep[2] = {1, 1};
    float gridOrigin[2] = {0, 0};
    uint32_t flags = 0;
    int32_t mode = 0;
    int32_t regionChoice = 0;
    uint32_t options = 0;
    float limitPercent = 0;
    float limitAbsolute = 0;
    GeoGroup* currentObject = nullptr;
    GeoGroup* systemGroup = nullptr;
    GeoGroup* selection = nullptr;
    const ViewSelectionList* quantityNode = nullptr;
    TableNodeSelector nodeSelector = nullptr;
    TablePointLocator pointLocator = nullptr;
    TableCellEvaluator cellEvaluator = nullptr;
    TableMemberFilter memberFilter = nullptr;
    TableBoundsGetter boundsGetter = nullptr;
    int32_t lineValue = 0;
    intptr_t userData = 0;
    ObjectTree* tree = nullptr;  // owned, made on demand from quantityNode

    TableProps(const char* name, uint32_t flags, int32_t mode, int32_t regionChoice);
    TableProps(const TableProps& o);
    TableProps& operator=(const TableProps& o);
    ~TableProps();

    void setCallbacks(TableNodeSelector nodeSelector, TablePointLocator pointLocator,
                      TableCellEvaluator cellEvaluator, TableMemberFilter memberFilter,
                      TableBoundsGetter boundsGetter, int32_t lineValue, intptr_t userData);
    void update(GeoGroup* systemGroup, const ViewSelectionList* quantityNode,
                GeoGroup* selection);
    void update(GeoGroup* systemGroup, GeoGroup* selection);
    void update(const ViewSelectionList* quantityNode);
    void refresh(uint32_t force);
    uint32_t recalc();
    static int recordSize() { return Table_Record_Size; }
    bool toRecord(unsigned char* record) const;
    bool assign(const unsigned char* record);
    void setName(const char* text);
    // The object tree of the quantity node, made on the first request; none without a node.
    ObjectTree* objectTree();
    void memberBounds(Box3& out, Geometric* member) const;

    // The result table of a row (none: the current entry of the quantity node): how many of
    // its value components have a valid value for the object (none: the system group), the
    // table written by the writer of the sampling mode, and that table read back from TAB.TMP.
    int32_t countValues(const ViewSelectionListRow* row, Geometric* object);
    bool writeTable(std::FILE* file, const ViewSelectionListRow* row);
    OLITable* readTable(const ViewSelectionListRow* row);
    // The row's table of the modes 0 (nodes), 1 and 2 (grid points, cells) written into
    // TAB.TMP and shown in the table sheet under the row's long text with the sheet flags;
    // true when it was written. The table is in Current_Table while the sheet shows it; the
    // slot holds what it held before afterwards.
    bool buildTable(int32_t sheetFlags, const ViewSelectionListRow* row);

private:
    void chooseObject();
    void takeGroups(GeoGroup* systemGroup, GeoGroup* selection);
};

// The model's default sampling functions, given to every table properties object that gets
// none of its own (the model installs them).
struct TableDefaultFunctions {
    TableNodeSelector nodeSelector;
    TablePointLocator pointLocator;
    TableCellEvaluator cellEvaluator;
};
extern TableDefaultFunctions Table_Defaults;

// The three objects of the run (created on the first result layer) and the six slots of the
// registry's table entries: ordinary, line, line, line, component, line.
extern TableProps* Result_Table_Props;
extern TableProps* Line_Table_Props;
extern TableProps* Component_Table_Props;
TableProps* Table_Props_Slot(int slot);
void Create_Table_Props();
// Deletes the three table presentations and empties the registry's slots: the next creation
// makes them anew (a new run, or the end of this one).
void Free_Table_Props();

// Key number of the named sets of a table kind: 1003 line, 1004, 1005 component, else 1002.
int Table_Props_Key(const TableProps* props);
// Named sets in the key file: the new record replaces an old one only once it is written in
// full. Both report a failure in a message box; load answers true on success.
void Store_Table_Props(int keyFile, int key, const char* name, TableProps* props);
bool Load_Table_Props(int keyFile, int key, const char* name, TableProps* props);
void Do_Nothing_Props(TableProps* props);
