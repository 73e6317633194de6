// The registry's nodes 1 to 1057: the table and line-graphic nodes and the presentation nodes
// of the folded-plate (shell), plate and wall models, built in number order from the constant
// node tables (tlx_nodes_shell.h, tlx_nodes_plate.h, tlx_nodes_wall.h), and the three
// saved-selection lists through which the chosen row of every node is stored and restored.
// A row of the tables names its vocabulary entry by content (table command id, line-graphic
// key, quantity number with its label, quantity id); the lookups run at compile time, so a row
// that names no entry of its model kind stops the build.
// State: the nodes, their own rows, the saved-selection lists; built once by the registry's
// initialiser, never freed. Called by the registry, the model kinds' selection functions and
// the menu-state reader and writer.
#pragma once

#include <cstdint>

#include "talmurix/registry/tlx_curves.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/registry/tlx_tableviews.h"
#include "talmurix/registry/tlx_valuerows.h"

// What a row of the node tables is, and what its entry indexes.
enum NodeRowKind {
    Row_Table,        // entry: Table_Views; other: the view the table is built from
    Row_Plot,         // entry: Plot_Keys
    Row_Contour,      // entry: Contour_Rows
    Row_Limit,        // entry: Limit_Line_Rows
    Row_Grid,         // entry: Grid_Rows
    Row_Deformation,  // entry: Deformation_Rows
    Row_Column,       // entry: Column_Rows
    Row_Separator,    // "-----"
};
struct NodeRow {
    int32_t kind;
    int32_t entry;
    int32_t other;
    int32_t fixedId;  // the stored selection of the row when not -1
};

enum NodeStart { Start_Plain, Start_Derived, Start_None };
struct NodeSpec {
    int32_t number;
    const char* name;
    int32_t start;     // NodeStart
    int32_t arg;       // the base node (derived) or the count of start rows (none)
    int32_t firstRow;  // its own rows in the model kind's row table
    int32_t rowCount;
    uint32_t kinds;    // bit k: named for layers of result kind k
    int32_t sub;       // sub-kind, -1 any
    int32_t cls;       // class, -1 any
    int32_t classTable;  // 1: the class is a position of a class table
};

enum RegistryModel { Registry_Shell, Registry_Plate, Registry_Wall, Registry_Model_Count };
enum { Registry_Node_Count = 1058 };

namespace node_data {

constexpr bool Same_Text(const char* a, const char* b) {
    if (!a || !b) return a == b;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Each lookup throws when nothing matches, which in a constant expression is a build error.
consteval int32_t View_Of(int32_t model, int32_t command) {
    for (int32_t i = 0; i < Table_View_Count; ++i)
        if (Table_Views[i].command == command && (Table_Views[i].models & model)) return i;
    throw "no table view of this command id in this model kind";
}

consteval NodeRow Table(int32_t model, int32_t command) {
    const int32_t v = View_Of(model, command);
    return {Row_Table, v, v, -1};
}
// A row that stores its own id and builds its table from another command id (which may be
// one that the model kind's own rows do not offer).
consteval NodeRow Table(int32_t model, int32_t command, int32_t descriptorCommand) {
    return {Row_Table, View_Of(model, command),
            View_Of(Model_Shell_Bit | Model_Plate_Bit | Model_Wall_Bit, descriptorCommand), -1};
}

consteval NodeRow Plot(int32_t model, const char* key, int32_t fixedId = -1) {
    for (int32_t i = 0; i < Plot_Key_Count; ++i)
        if (Same_Text(Plot_Keys[i].key, key) && (Plot_Keys[i].models & model))
            return {Row_Plot, i, -1, fixedId};
    throw "no line-graphic key of this name in this model kind";
}

consteval NodeRow Contour(int32_t model, int32_t quantity, const char* label) {
    for (int32_t i = 0; i < Contour_Row_Count; ++i) {
        const ContourRow& r = Contour_Rows[i];
        if (r.quantity == quantity && (r.models & model) && Same_Text(r.packed, label))
            return {Row_Contour, i, -1, -1};
    }
    throw "no contour row of this number and label in this model kind";
}

consteval NodeRow Limit(int32_t model, int32_t quantity, const char* label) {
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        if (r.quantity == quantity && (r.models & model) && Same_Text(r.packed, label))
            return {Row_Limit, i, -1, -1};
    }
    throw "no limit-line row of this number and label in this model kind";
}

// A number, vector or deformation row by its quantity id.
consteval NodeRow Value(int32_t model, int32_t id) {
    for (int32_t i = 0; i < Grid_Row_Count; ++i)
        if (Grid_Rows[i].id == id && (Grid_Rows[i].models & model)) return {Row_Grid, i, -1, -1};
    for (int32_t i = 0; i < Deformation_Row_Count; ++i)
        if (Deformation_Rows[i].id == id && (Deformation_Rows[i].models & model))
            return {Row_Deformation, i, -1, -1};
    throw "no number, vector or deformation row of this id in this model kind";
}

// The same where two entries share the id: the one with this title.
consteval NodeRow Value(int32_t model, int32_t id, const char* title) {
    for (int32_t i = 0; i < Grid_Row_Count; ++i)
        if (Grid_Rows[i].id == id && (Grid_Rows[i].models & model) && Same_Text(Grid_Rows[i].title, title))
            return {Row_Grid, i, -1, -1};
    throw "no number row of this id and title in this model kind";
}

consteval NodeRow Column(int32_t model, int32_t quantity) {
    for (int32_t i = 0; i < Column_Row_Count; ++i)
        if (Column_Rows[i].quantity == quantity && (Column_Rows[i].models & model))
            return {Row_Column, i, -1, -1};
    throw "no table-column row of this number in this model kind";
}

consteval NodeRow Sep(int32_t) { return {Row_Separator, -1, -1, -1}; }

}  // namespace node_data

// The node tables of a model kind: its nodes in number order and its rows.
const NodeSpec* Registry_Node_Specs(int32_t model, int32_t* count);
const NodeRow* Registry_Node_Rows(int32_t model, int32_t* count);

// Builds nodes 1..1057 in number order (a base is complete before a node copies it); the
// registry's initialiser calls it once, after node 0 and the shared start rows.
void Build_Registry_Nodes();
// Node n of the registry (0 the plane list); none outside 0..1057.
ViewSelectionList* View_Registry_Node(int32_t n);
// The node number of a node of the registry; -1 for any other list.
int32_t View_Registry_Node_Number(const ViewSelectionList* node);
// The model kind a node number belongs to (node 0: the shell); -1 outside.
int32_t Registry_Node_Model(int32_t n);

// The saved-selection list of a model kind: node pointers, slot 0 node 0, the last slot empty.
ViewSelectionList** Saved_Selection_List(int32_t model);
int32_t Saved_Selection_Count(int32_t model);

// What a selection asks of a node of a model kind's section: its name, whether its rows are
// tables (or table columns) or line graphics (-1: either), how it starts (-1 any, 0 not copied
// from a base, 1 copied), the title of its first own row (null any, "" none of its own), or no
// entries (no rows, or only the start rows of a node with none); among the nodes that fit, the one named for the layer's result kind, sub-kind
// and class (the lowest number of equals).
struct NodeQuery {
    const char* name;
    int32_t rows;  // Row_Table, Row_Plot or -1
    int32_t derived;
    const char* firstTitle;
    bool empty;
    int32_t kind, sub, cls;
};
// The node number, or -1 when no node fits. A node of a class table fits the verification
// layers (result kind 10) of its class only, and those before every other node.
int32_t Registry_Find_Node(int32_t model, const NodeQuery& query);
// The sub-kind of the verification layers of a class-table class: 1 for the classes 1 to 3,
// 5 for 31 to 35.
int32_t Class_Table_Sub_Kind(int32_t cls);
