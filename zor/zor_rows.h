// Result labels and the entry lookups of the batch print: the current result layer's code and
// label, the kind mapping of layer kinds, and one row engine for every lookup and quantity map
// that turns (model, object type, result layer, table id) into a registry entry. Rows are data
// (zor_rowdata.cpp), one table per lookup or map; blocks by result kind, table ids with check
// class prefixes and prefix sets, sub-kind and class conditions, the first row that applies wins.
// Each row is resolved once against the model's registry nodes; Check_Entry_Tables names the
// rows that find no entry or several that no layer tells apart.
// State: the resolved tables (built on first use), the empty entry, the label buffer.
// Called by the print hooks and the driver's kind mapping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zor/zor_print.h"

class FEViewLayer;
struct SelEntryTable;
struct ViewSelectionListRow;

// One row: the table id without prefix, the prefixes ("" the id itself, "1", "2,32,34" or a
// set name "A", "A+", "A without 1", "A+ without 1", "B", "B-", "C", "D", "E", "F", "F+", "G"), the layer condition ("" always;
// disjuncts by '|', atoms by '&', an atom "s" (sub-kind) or "c" (class), "=" or "!=" and a list
// of values and ranges "1,31", "1..3", "..0", "6.."), then the entry: its node when it is not
// the block's, title (a bell starts a longer title that the registry does not show), short
// name, id (-1 none), key word of its descriptor, the plot flags (-1 none) and node function
// (0 none, 1 support node, 2 line node) that it writes, the cut node list it lies in, and
// whether it is the empty entry.
struct Entry_Row {
    int32_t id;
    const char* prefixes;
    const char* condition;
    const char* node;
    const char* title;
    const char* shortName;
    int32_t entryId;
    const char* key;
    int32_t flags;
    int32_t nodeFunction;
    const char* cutNode;
    int32_t empty;
};
// A block: its object type id (-1 for the lookups), result kinds ("6,14,20"), layer class it
// is for (-1 any), node, and the block whose rows apply first (these replace them id by id).
struct Entry_Block {
    int32_t typeId;
    const char* kinds;
    int32_t layerClass;
    const char* node;
    int32_t base;
    const Entry_Row* rows;
    int32_t count;
};
struct Entry_Table {
    const char* name;
    const Entry_Block* blocks;
    int32_t count;
};
// A like node by the titles of its entries in registry order, or by their key words.
struct Cut_Node_List {
    const char* name;
    std::vector<const char*> titles;
    bool byKey = false;
};

extern const Entry_Table Design_Rows_Shell_Plate;
extern const Entry_Table Design_Rows_Membrane;
extern const Entry_Table System_Rows_Shell;
extern const Entry_Table System_Rows_Plate;
extern const Entry_Table Shell_Map_Rows;
extern const Entry_Table Beam_Rows_Shell;
extern const Entry_Table Beam_Rows_Plate;
extern const Entry_Table Beam_Rows_Membrane;
extern const Entry_Table Plate_Map_Rows;
extern const Entry_Table Membrane_Map_Rows;
// The shell map's cut nodes (N1 ...); the beam nodes (B1 ...) and the plate's (PN1 ...) and
// wall's (MN1 ...) cut nodes.
extern const std::vector<Cut_Node_List> Cut_Node_Lists;
extern const std::vector<Cut_Node_List> Map_Node_Lists;

// Registry models of the lookups (the registry's own numbering).
enum Entry_Model { Entry_Shell = 0, Entry_Plate = 1, Entry_Membrane = 2 };

// The entry without names and without quantity descriptor (id 0).
ViewSelectionListRow* Empty_Menu_Entry();

// The current result layer (the frame's) and its result code: the number of the layer's
// owning layer type, -1 without layer, owner or layer type.
FEViewLayer* Current_Result_Layer();
int32_t Result_Code_Of(FEViewLayer* layer);
// The number of the nearest layer list above the layer; -1 without one.
int32_t Verification_Number(FEViewLayer* layer);

// The label of the current result layer into Result_Label_Buffer (empty for kinds without).
void Format_Result_Label();
// The result kind of a layer kind number.
int32_t Result_Kind_Of_Code(int32_t code);

// What a table lookup found: the entry (none) and the plot words its row names.
struct Entry_Found {
    ViewSelectionListRow* entry = nullptr;
    int32_t flags = -1;
    int32_t nodeFunction = 0;
};
// The entry of a table id for a layer of the kind, sub-kind and class in a table of a model,
// for an object type (-1 the lookups).
Entry_Found Find_Table_Entry(const Entry_Table& table, int32_t model, int32_t typeId, int32_t kind,
                             int32_t subKind, int32_t cls, int32_t tableId);
// Resolves every row of the table for the model; answers one line per row that finds no
// entry or several that no layer tells apart (empty: all resolved).
std::vector<std::string> Check_Entry_Table(const Entry_Table& table, int32_t model);
// All tables of the batch print with their models.
std::vector<std::string> Check_Entry_Tables();
// The table lines of a table (rows as written, shared blocks once).
int32_t Entry_Table_Lines(const Entry_Table& table);

// The entry lookups: the current result layer and the item's table id; none without layer,
// block or row. The plot flags and node function of the found row go into Plot_Print_Context.
ViewSelectionListRow* Find_System_Entry_Shell(SelEntryTable* item);
ViewSelectionListRow* Find_System_Entry_Plate(SelEntryTable* item);
ViewSelectionListRow* Find_Design_Entry_Shell(SelEntryTable* item);
ViewSelectionListRow* Find_Design_Entry_Plate(SelEntryTable* item);
ViewSelectionListRow* Find_Design_Entry_Membrane(SelEntryTable* item);
ViewSelectionListRow* Find_Beam_Entry_Shell(SelEntryTable* item);
ViewSelectionListRow* Find_Beam_Entry_Plate(SelEntryTable* item);
ViewSelectionListRow* Find_Beam_Entry_Membrane(SelEntryTable* item);
// A map of a model's hook for the current layer: type ids 1, 3 and 7, the class-0 area design
// (8) of shell and plate, the plate's hinge lines (9) and the wall's whole system (0).
ViewSelectionListRow* Find_Map_Entry(int32_t model, int32_t typeId, SelEntryTable* item);

// Back to unresolved tables (tests that rebuild nothing need not call it).
void Reset_Entry_Tables();
