// Document model of an output list and its parser: the file's blocks in order, with headers
// decoded, body lines kept as code page 850 bytes with their inline markup, drawing records split
// into numbers and text. State: none; a Document is a value. Called by the renderer (pdf) and by
// tests and tools that inspect lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grft {

enum class BlockKind {
    Para,        // one paragraph of a "#SHOWPARA" chain
    Text,        // "#SHOWTEXT"
    Table,       // "#SHOWTABLE" (a title-only table has no lines)
    Grafic,      // "#SHOWGRAFIC": drawing or picture block
    Stripes,     // "#STRIPEGRAFIC"
    XYPlot,      // "#SHOWXYPLOT"
    Net,         // "#SHOWNET", "#SHOWPOS", "#LOADNODES": mesh pictures (value: which)
    SetFlags,    // value
    SetYPos,     // mode, distance
    SetMargins,  // mode, left, right
    Contents,    // text
    Include,     // text: the file name (already resolved by Parse_Oli_File)
    LibMask,     // text
    StorePageNr, // value
    NewPage,
    ReserveSpace, // distance
    StoreYPos,    // value: slot
    RestoreYPos,  // value: slot
    PushMargins,
    PopMargins,
    Bookmark,    // mode, text
    Conversion,  // value
    PageHeader,  // text
    BookmarkInt, // mode: code, value
    ResetMaxMargin,
};

// Paragraph header as written by the text writer.
struct ParaFormat {
    unsigned flags = 0;
    std::vector<std::string> header_lines; // lines of the header callbacks, uninterpreted
    int style = 4;
    int space_kind = 2;
    double space_before = 0;
    int left_kind = 2, right_kind = 2;
    double left_indent = 0, right_indent = 0;
    bool equal_tabs = false;
    double tab_distance = 0;  // equal spacing
    std::vector<double> tabs; // explicit stops, cm from the paragraph's left edge
    double factor = 1.0;
    int extra_kind = 2;
    double extra = 0;
    int int1 = 0, int2 = 0;
};

// One drawing record: its number, the numbers after it, the text between 0xAE and 0xAF and, for
// picture records with embedded data, the decoded bytes.
struct Record {
    int number = 0;
    std::vector<double> nums;
    bool has_text = false;
    std::string text;
    std::vector<uint8_t> data;
    bool has_data = false;
};

struct Stripe {
    std::vector<double> head; // extent line or the two numbers that start the stripe
    std::vector<Record> records;
};

// One curve of an XY plot: its setting line (such as "64 1"), the label lines of its groups, its
// value range line (such as "61 1 min max") and one pair of ordinates per abscissa segment. The
// viewer's sub-curves of one curve share its setting ("style n") and range ("style n lo hi") and
// carry their flag word; group is the index of the curve they belong to (the curve's own index
// in the design writers' layout).
struct XYCurve {
    int group = 0;
    unsigned flags = 0;
    std::vector<double> setting;
    std::vector<std::string> labels;
    std::vector<double> range;
    std::vector<std::pair<double, double>> values;
};

// Which mesh picture a Net block holds (its mode).
enum { kNetNodes = 0, kNetMesh = 1, kNetPositions = 2 };

// One outline of a "#SHOWPOS" block: a run of a position (closed polygon) or a beam (two end
// points, bent by its arc value: the signed height of the arc over its chord, positive to the
// right of the direction from the first end to the second).
struct NetShape {
    bool run = true;
    int label = 0;          // position number at its first run, beam number, 0 otherwise
    std::vector<double> xy; // points x, y
    double arc = 0;
};

struct Block {
    BlockKind kind = BlockKind::Text;
    int line = 0; // line number of the keyword (1-based) in its file
    // One-line blocks.
    int mode = 0;
    long value = 0;
    double a = 0, b = 0, c = 0;
    std::string text;
    // Titles (tables, drawings, plots) and captions (drawings): three groups each.
    std::vector<std::string> titles[3];
    std::vector<std::string> captions[3];
    // Tables: head and unit rows at the start of lines; column stops in characters.
    int head_rows = 0, unit_rows = 0;
    std::vector<double> table_fields; // the table line as read
    std::vector<double> stops;
    bool title_only = false;
    // Text bodies of tables, paragraphs and texts: one entry per line, leading blank removed.
    std::vector<std::string> lines;
    bool last_line_open = false; // (unused by writers; kept for symmetry)
    // Paragraphs.
    ParaFormat para;
    unsigned trailer = 0;
    double space_after = 0;
    // Drawings.
    int grafic_kind = -1;
    int grafic_flags = 0;
    double second_rect[4] = {0, 0, 0, 0};
    double window[4] = {0, 10, 0, 5}; // x1 x2 y1 y2 in list units (cm)
    double extra = 0;
    std::vector<Record> records;
    std::vector<Stripe> stripes;
    // XY plots: the size line, the abscissa range and segments, the curves.
    std::vector<double> xy_size;
    double x_min = 0, x_max = 0;
    std::vector<std::pair<double, double>> segments;
    std::vector<XYCurve> curves;
    bool viewer_layout = false; // curves in the viewer's layout
    unsigned xy_flags = 0;      // the viewer's plot flag word
    // Mesh pictures: node coordinates of "#LOADNODES" (x, y pairs), the cells of "#SHOWNET"
    // (0-based node indices of an element's corners or a beam segment's ends), the outlines and
    // numbered points of "#SHOWPOS", and their window (x1 x2 y1 y2).
    std::vector<double> net_nodes;
    std::vector<std::vector<int>> net_cells;
    std::vector<NetShape> net_shapes;
    std::vector<std::pair<int, std::pair<double, double>>> net_points;
    double net_window[4] = {0, 0, 0, 0};
};

struct Document {
    std::vector<Block> blocks;
    // Problems met while reading: "file:line: text". A broken block is skipped up to the next
    // keyword line and reported here; nothing is dropped silently.
    std::vector<std::string> problems;
};

// Parses list text (code page 850 bytes). Numbers beyond 2e9 in magnitude, infinities and NaN are
// refused as broken fields. `name` labels the problems. Answers false when the text
// held problems; the blocks read are kept either way.
bool Parse_Oli(std::string_view text, Document& doc, std::string_view name = "list");

// Reads and parses a list file and the files its "#INCLUDE" blocks name (the placeholder %EXEC%
// is the environment's program folder, %FONT% the same; names go through the platform's path
// mapping; a name without a folder is looked for beside the including file). An include that
// cannot be read is reported as a problem. Answers false when the file cannot be read or problems
// were met.
bool Parse_Oli_File(const std::string& path, Document& doc);

// The value range a diagram of the viewer's line graphic shows for curves first to end - 1 of
// the block (one curve, or the sub-curves of a family), on the screen and in print alike: the
// span of their values and 0; an empty span widened by 1 both ways; values that all print as
// 0.000 in the curve's key (below 5e-4 in magnitude) give (-1, 1), the curve lying on the zero
// line, and the answer true.
bool XY_Shown_Range(const Block& b, size_t first, size_t end, double* lo, double* hi);
// An axis number of an XY plot ("%.4g"), a value below a millionth of the axis' span taken as 0
// (a cut beginning at 1e-06 of its mesh begins at 0).
std::string XY_Axis_Number(double v, double span);

// Decodes the text fields of one drawing record line (after the record number): numbers up to a
// 0xAE, then the text up to 0xAF. Exposed for tests.
bool Parse_Record_Line(std::string_view line, Record& rec);

} // namespace grft
