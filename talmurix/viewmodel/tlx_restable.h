// Result tables of nodes, grid points, grid cells and objects: the values of the chosen
// quantities of a group written row by row with the row templates of a table format, into the
// print file or into TAB.TMP,
// which is then shown in a table sheet; thresholds, missing values with their fill characters,
// emphasised values and the column extremes of the range rows.
// State: the module-wide value, status, threshold and maximum buffers (they only grow), the
// layer caption of the tables and the table shown in the sheet. Called by the table display.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tlx_transform.h"

class Geometric;
class GeoGroup;
struct OLITable;

enum {
    Value_Status_Present = 1,
    Value_Status_No_Value = 4,
    Value_Status_Missing = 8,
    Value_Print_Emphasised = 0x1000000,
    Value_Print_Blank = 0x2000000,
    Table_Entry_Paired = 0x20,
    Table_Entry_No_Number = 0x100,
};

// One conversion of a row template: its text as printf reads it (flags, width, precision,
// conversion letter; length modifiers dropped), its kind and the literal text after it.
struct RowConversion {
    std::string spec;
    bool integer;
    int width;  // -1: none given
    std::string rest;
};
struct RowTemplate {
    std::string lead;
    std::vector<RowConversion> conversions;
};
// Parses a printf row template; false for anything but integer and floating conversions (a
// string, %n, %c, %p, '*' widths), "%%" standing for a percent sign.
bool Row_Template_Parse(const char* text, RowTemplate& out);
// Whether row kind `line` of the format takes ni integers and then nf floats: at most ni + nf
// conversions, integer ones first. Otherwise the message names the key and the answer is false.
bool Row_Template_Check(const TableFormat* format, int line, int ni, int nf);

// One row with the template of row kind `line`: integers first, then the floats, each with
// its status (none: all present). 1, or 0 when the template does not fit or a write fails.
int Write_Value_Row(std::FILE* file, const TableFormat* format, int line, const int32_t* ints,
                    int ni, const float* floats, int nf, const int32_t* statuses);

// Whether a printf format from a file takes at most the given arguments in order: 's' a text,
// 'f' a double, 'd' an int, nothing else (no %n, no '*').
bool Format_Takes(const char* format, const char* kinds);

// A status that is neither a value nor a missing value without error: it stops a table.
bool Value_Status_Stops(int32_t status);

// Heading cells and range rows shared by the tables: the group caption (0, 1), the layer
// caption (1, 2), the thresholds (2, 1) and the two range rows (first cells of the closing
// blocks) with n minima and maxima (nothing above 24 columns). A cell whose own format takes
// other values than those is cleared.
void Write_Group_Caption(TableFormat* format, Geometric* group);
void Write_Layer_Caption(TableFormat* format);
void Write_Threshold_Cell(TableFormat* format, float percent, float absolute);
void Write_Range_Rows(TableFormat* format, int n, const float* minima, const float* maxima);

// The caption and name of the current layer for the layer cell (none: no layer).
void Set_Table_Layer_Caption(const char* caption, const char* name);

// Nodes of the group: its points (members of parameter dimension 0, at any depth) inside the
// region (view-transformed x, y; none: everywhere). Percentage and absolute thresholds as in
// the table settings. 1 on success, 0 for a missing argument or a failed write.
struct NodeTableArgs {
    const Transform3D* view;  // none: identity
    const Box2* region;       // none: every node
    float percent;
    float absolute;
};
int Write_Grid_Values(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                      GeoGroup* group, const NodeTableArgs& args);
// The paired form: the ids hold n/2 minima, then n/2 maxima (an odd last one is ignored); the
// rows show the minima, the range rows the least minimum and the largest maximum of each column
// over the nodes inside the region.
int Write_Grid_Values_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                           GeoGroup* group, const NodeTableArgs& args);
// The same into TAB.TMP of the component folder, shown as a sheet under the title with the
// sheet flags (the table in Current_Table while it is shown).
int Write_Grid_Values_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                           const NodeTableArgs& args, const char* title, int flags = 0);

// Grid-point and cell tables over a regular grid of the plane. The grid covers the bounds
// (empty: the group's extent in x, y) with the origin and spacing. Grid points: every member
// of the group (at any depth) claims the still free grid points inside its extent (the
// extent function's box, none: its bounds) that the point locator finds on it; a point's
// values are those at the point. Cells: every member deposits its values through the cell
// evaluator; a cell's values are the ranges collected in it (minima, then maxima).
struct GridTableArgs {
    Box2 bounds;
    Vec2 origin, step;
    TablePointLocator locate;    // grid-point table
    GridBounds extent;           // grid-point table, optional
    TableCellEvaluator evaluate; // cell table
    void* user;                  // handed to the cell evaluator
};
int Write_Grid_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                     GeoGroup* group, const GridTableArgs& args);
// The paired form: ids holds n/2 minima, then as many maxima (an odd last id left out); the
// rows show the minima, and the minima and maxima both enter the columns' extremes.
int Write_Grid_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                          GeoGroup* group, const GridTableArgs& args);
int Write_Grid_Table_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                          const GridTableArgs& args, const char* title, int flags = 0);
int Write_Cell_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                     GeoGroup* group, const GridTableArgs& args);
// The paired form: ids holds n/2 minima, then as many maxima (an odd last id left out); a cell's
// range of a column runs from its least minimum to its largest maximum.
int Write_Cell_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                          GeoGroup* group, const GridTableArgs& args);
int Write_Cell_Table_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                          const GridTableArgs& args, const char* title, int flags = 0);

// The value of a quantity at a place of the table: a point answers its value there (a point
// on an element the element's value at that point), anything else its own value.
float Table_Value_At(const Geometric* object, int32_t& state, int32_t quantity);

// Objects of the group and the group itself (recursively) that pass the filter (none: all).
using TableFilter = bool (*)(Geometric* object, void* data);
int Write_Object_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                       GeoGroup* group, TableFilter filter, void* data, uint32_t entryFlags);
// The paired form: the ids hold n/2 minima, then n/2 maxima (an odd last one is ignored); the
// rows show the minima, the range rows the least minimum and the largest maximum of each column.
int Write_Object_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                            GeoGroup* group, TableFilter filter, void* data, uint32_t entryFlags);

// Rewinds the file, reads it as a table, shows it in the table sheet under the title (the table
// published through *out meanwhile), frees it, closes the file and removes TAB.TMP.
int Show_Table_File(std::FILE* file, const char* title, int flags, OLITable** out);
