// Line tables: the values along each line of a group (beams, lines, joint lines), one block per
// line with its caption row and one row per station (the end vertices of the line's segments)
// with the position along the line; extreme rows marked and emphasised, rows between them
// chosen by the selection mode (every row, none, or the run's ends with the thinned stations),
// and thresholds as in the result tables. A segment is a member of parameter dimension 1 whose
// two items are its end vertices; a line is a group of segments.
// State: none beyond the result tables' buffers. Called by the table display.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/viewmodel/tlx_thin.h"
#include "talmurix/objects/tlx_vector.h"

class Geometric;
class GeoGroup;

enum {
    Line_Emphasise_Extremes = 0x1,
    Line_Extremes_By_Magnitude = 0x2,
    Line_Keep_Extremes = 0x4,
};

struct LineTableSettings {
    uint32_t flags;  // bits above; bits 8-15: selection mode (1 ends and thinning, 2 none)
    float percent;
    float absolute;
};

// 1 on success, 0 for a missing argument, a failed write or a status that stopped the table.
int Write_Line_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                     Geometric* group, const Box2* region, const LineTableSettings* settings);
// The paired form: ids holds n/2 minima, then as many maxima (an odd last id left out); the rows
// show the minima, and each station's maximum side widens its column's range rows.
int Write_Line_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                          Geometric* group, const Box2* region, const LineTableSettings* settings);
// What the description of a user cut needs of it: its end points, its reference object (the
// position or plane it lies on, or none) and whether it is a cut at all. Answered by the model.
struct LineCutView {
    Vec3 start, end;
    Geometric* reference;
};
using LineCutOf = bool (*)(Geometric* object, LineCutView* out);
void Set_Line_Cut_Hook(LineCutOf hook);
// The view model's answer, the hook's default: a line cut with its end points in model
// coordinates and its plane as the reference.
bool View_Line_Cut_Of(Geometric* object, LineCutView* out);
// Fills header cell (row, column) of the format with the description of the cut through the
// templates of "XY_CUT_DESC"; nothing when bit 0x20 of the format's option word is set.
void Write_Cut_Description(TableFormat* format, int row, int column, Geometric* cut,
                           const LineCutView& view);

// The caption row of one line; 1 when nothing had to be written or the write succeeded.
int Write_Line_Caption(std::FILE* file, const TableFormat* format, Geometric* line);
// Appends the vertex as a station when some value is present: the accumulated status bits of
// its quantities; *stopping (when given and still 0) gets a status that stops the table.
int32_t Add_Station(StationTable& table, Geometric* vertex, const float point[3], float along,
                    int32_t number, const int32_t* ids, int32_t* stopping = nullptr);
