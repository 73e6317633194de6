// Fire plots and drawings in the print list.
#include "dru_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stbnch/fire/brand.h"
#include "ctools.h"
#include "plotshape.h"
#include "plotstate.h"
#include "plottext.h"
#include "stbnch/strain/strainplot.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdarize.h"

namespace {

// Default colours as red, green, blue. Roles and pen indices refer to positions in this table, so
// reordering it changes the drawings.
const int PALETTE[30][3] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {30, 80, 30},    {255, 255, 100}, {255, 255, 50},  {185, 80, 0},
    {80, 130, 80},   {100, 100, 255}, {50, 50, 255},   {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {192, 192, 192}, {138, 138, 138}, {106, 106, 106}, {233, 233, 233},
    {109, 167, 231}, {55, 134, 221},  {28, 92, 164},   {160, 115, 0},   {252, 250, 236}};

// Working tables, filled from the constants on first use or by an explicit call of
// Init_Drawing_Palette.
int s_palette[30][3];
int s_roles[DRAW_ROLE_COUNT];
bool s_palette_ready = false;

// Called by each reader of the tables, so a drawing needs no set-up call beforehand.
void ensure_palette() {
    if (!s_palette_ready) Init_Drawing_Palette();
}

} // namespace

void Clear_Result_Rows(int n, Fire_Point_Row* rows) {
    if (!rows) return;
    for (int i = 0; i < n; ++i) rows[i] = Fire_Point_Row{0, 0.0, 0.0, 0.0};
}

// Refuses null pointers and n <= 0 with 0. The rows are copied forwards, so the target must not
// start inside the source range.
int Copy_Point_Rows(Fire_Point_Row* target, const Fire_Point_Row* source, int n) {
    if (!target || !source || n <= 0) return 0;
    std::copy(source, source + n, target);
    return 1;
}

void Init_Drawing_Palette(void) {
    for (int i = 0; i < 30; ++i)
        for (int c = 0; c < 3; ++c) s_palette[i][c] = PALETTE[i][c];
    // The values are palette indices: 0 is black, 1 white, 12 light yellow and 21 light grey.
    s_roles[DRAW_ROLE_OUTLINE] = 0;
    s_roles[DRAW_ROLE_DAMAGED] = 1;
    s_roles[DRAW_ROLE_POINTS] = 12;
    s_roles[DRAW_ROLE_RASTER] = 21;
    s_roles[DRAW_ROLE_TEXT] = 0;
    s_palette_ready = true;
}

// A role outside the table falls back to index 0, black.
int Drawing_Role(int role) {
    ensure_palette();
    return role >= 0 && role < DRAW_ROLE_COUNT ? s_roles[role] : 0;
}

void Drawing_Palette_Colour(int index, int* r, int* g, int* b) {
    ensure_palette();
    // An index out of range takes the nearest end, so 35 gives entry 29.
    index = std::clamp(index, 0, 29);
    *r = s_palette[index][0];
    *g = s_palette[index][1];
    *b = s_palette[index][2];
}

// Unlike Drawing_Palette_Colour this does not clamp: an index outside 0 .. 29 leaves the pen as it
// is. The index comes back unchanged in both cases.
int Set_Drawing_Pen_Colour(int index) {
    if (index > 29 || index < 0) return index;
    int r, g, b;
    Drawing_Palette_Colour(index, &r, &g, &b);
    Plot_Set_Colour(r, g, b);
    return index;
}

// Runs from blue to red: band 0 gives (0, 0, 250), band 5 (140, 0, 110) and band 9 (252, 0, 0). In
// band 9 the blue part would be 250 - 252 = -2, which the clamp lifts to 0.
void Temperature_Band_Colour(int band, int* r, int* g, int* b) {
    band = std::clamp(band, 0, 9);
    *r = std::clamp(28 * band, 0, 255);
    *g = 0;
    *b = std::clamp(250 - 28 * band, 0, 255);
}

// Samples the law over the plotted range and writes, in this order, the head with the segment
// count, the strain pairs, the legend and the stress pairs. The stresses are computed before any
// strain is written because the legend needs their extremes.
void Plot_Stress_Strain_Lines_2(FILE* text, double width, double height, double /*unused*/,
                                const Spannungsdehnungslinie* line, const char* name,
                                double lowest, double highest) {
    if (!text) return;
    std::fprintf(text, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", name ? name : "");
    // The negated comparison also catches limits that are not numbers. The count -1 then stands in
    // the head and no samples follow.
    if (!(highest > lowest) || !line) {
        std::fprintf(text, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, -1, lowest, highest);
        Write_Stress_Strain_Legend(text, 0.0, 0.0);
        return;
    }
    const double limit = std::fabs(line->block[LP_EPS_U]);
    const double offset = line->block[LP_EPS_V];
    // The plotted strain e is evaluated in the law at offset + e, so the law's range -limit ..
    // limit moves by -offset. With limit 25 and offset 2 it becomes -27 .. 23, and e = 23 is the
    // law's strain 25.
    const double lo = std::max(lowest, -(limit + offset));
    const double hi = std::min(highest, limit - offset);
    const double range = hi - lo;
    // A range of 20 gives a step of 0.2, a range of 60 is held at 0.5, and one below 0.1 takes
    // 0.001. The last case also covers a negative range, where the plotted strains lie wholly
    // outside the law.
    double step = range > 50.0 ? 0.5 : (range < 0.1 ? 0.001 : range / 100.0);
    // A narrow law range over a wide plotted range would give millions of samples: then the
    // plotted range is sampled in a hundred steps.
    if ((highest - lowest) / step > 10000.0) step = (highest - lowest) / 100.0;
    std::vector<double> x;
    for (int j = 0;; ++j) {
        // Computed from the index instead of summed, so rounding errors do not pile up over
        // thousands of samples.
        const double e = lowest + j * step;
        // Stops just short of the upper end, which is appended exactly after the loop; otherwise
        // the last segment could have almost no length.
        if (e >= highest - 1e-9 * step) break;
        x.push_back(e);
    }
    x.push_back(highest);
    // A sample lying on a limit of the law must not be lost through rounding.
    const double slack = 1e-9 * step;
    const auto inside = [&](double e) { return e >= lo - slack && e <= hi + slack; };
    const auto stress = [&](double e) {
        double s = 0.0;
        Line_Stress_At(line, offset + e, &s);
        return s / 1000.0;
    };
    // Samples outside the law keep the stress 0 and are still written, so strains and stresses
    // stay paired.
    std::vector<double> s(x.size(), 0.0);
    double smin = 0.0, smax = 0.0;
    bool first = true;
    for (size_t j = 0; j < x.size(); ++j) {
        if (!inside(x[j])) continue;
        s[j] = stress(x[j]);
        // The extremes start from the first sample inside the law and not from 0: stresses between
        // 200 and 400 give a minimum of 200.
        if (first) smin = smax = s[j];
        smin = std::min(smin, s[j]);
        smax = std::max(smax, s[j]);
        first = false;
    }
    const int n = int(x.size()) - 1;
    std::fprintf(text, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, n, lowest, highest);
    // Each segment is written with its start and end, so inner points appear twice: 0, 1, 2
    // becomes 0 1 and 1 2.
    for (int j = 0; j < n; ++j) {
        std::fprintf(text, "-1 %lf", x[j]);
        std::fprintf(text, " -1 %lf\n", x[j + 1]);
    }
    Write_Stress_Strain_Legend(text, smin, smax);
    for (int j = 0; j < n; ++j) {
        std::fprintf(text, "%lf", s[j]);
        std::fprintf(text, " %lf\n", s[j + 1]);
    }
}

// Plots the temperatures of the nodes at height y. They are joined in array order without sorting,
// while the axis length comes from the extent of all nodes.
void Plot_Temperature_Line(FILE* text, double width, int count, const Grid_Node* nodes, double y) {
    if (!text || !nodes || count <= 0) return;
    double xmin = nodes[0].x, xmax = nodes[0].x;
    for (int i = 1; i < count; ++i) {
        xmin = std::min(xmin, nodes[i].x);
        xmax = std::max(xmax, nodes[i].x);
    }
    std::vector<int> row;
    for (int i = 0; i < count; ++i)
        if (std::fabs(nodes[i].y - y) <= 0.001) row.push_back(i);
    if (row.empty()) return;
    // The start values lie far outside so that the first inside node replaces them. Nodes of kind
    // 0 do not count towards the extremes.
    double tmin = 2000.0, tmax = -2000.0;
    for (int i : row)
        if (nodes[i].kind != 0) {
            tmin = std::min(tmin, nodes[i].temperature);
            tmax = std::max(tmax, nodes[i].temperature);
        }
    const int n = int(row.size()) - 1;
    std::fputs("#SHOWXYPLOT\n0 0 0\n", text);
    std::fprintf(text, "0 %.2f %.2f 0\n%d 0 %lf\n", 2.5, width, n, xmax - xmin);
    for (int j = 0; j < n; ++j) {
        std::fprintf(text, "-1 %lf", nodes[row[j]].x);
        std::fprintf(text, " -1 %lf\n", nodes[row[j + 1]].x);
    }
    std::fprintf(text, "%d %d\n", 64, 1);
    // The literal is split before the C because C is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    std::fputs("0 1 1\n \xCEHTemperatur\n in \xF8" "C\n", text);  // in °C
    std::fprintf(text, "%d %d %lf %lf\n", 58, 2, tmin, tmax);
    std::fprintf(text, "0 0 2\n Max: %.2f\xF8" "C\n Min: %.2f\xF8" "C\n0\n", tmax, tmin);
    // Nodes of kind 0 are drawn at 0 although the printed minimum leaves them out.
    const auto t = [&](int i) { return nodes[i].kind != 0 ? nodes[i].temperature : 0.0; };
    for (int j = 0; j < n; ++j) std::fprintf(text, "%lf %lf\n", t(row[j]), t(row[j + 1]));
    std::fputs("0 0 0\n0\n", text);
    for (int j = 0; j < n; ++j) std::fprintf(text, "%lf %lf\n", 0.0, 0.0);
}

namespace {

constexpr double DEG = M_PI / 180.0;

// The range is tested before the access, so a neighbour index of -1 can be passed in directly.
bool inside_node(int count, const Grid_Node* nodes, int i) {
    return i >= 0 && i < count && nodes[i].kind != 0;
}

// The zone line from its first to its last mark and, at every mark, a border across it of 0.3 cm
// in the list, labelled with the value of the first inside node of the line at or beyond the
// mark (none beyond the line's last node: the border alone).
void Draw_Zone_Marks(int count, const Grid_Node* nodes, const double* value,
                     const Fire_Zone_Marks& marks, double sc, bool strain) {
    // The scale sc is list centimetres per metre of section, so dividing by it gives a fixed size
    // on paper: at sc = 2 the half length is 0.075 m, drawn as 0.15 cm.
    const double half = 0.15 / sc;
    const double y = marks.row / 100.0;
    Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_TEXT));
    // Needs at least one mark, which the caller checks. Marks and nodes are in centimetres, the
    // plot calls take metres.
    Plot_Line(marks.x[0] / 100.0, y, marks.x[marks.count - 1] / 100.0, y);
    for (int k = 0; k < marks.count; ++k) {
        const double x = marks.x[k] / 100.0;
        Plot_Line(x, y - half, x, y + half);
        int first = -1;
        for (int i = 0; i < count; ++i) {
            if (nodes[i].kind == 0 || std::fabs(nodes[i].y - marks.row) > 0.01) continue;
            // The tolerance lets a node lying on the mark count. With nodes at 5, 10 and 15 a mark
            // at 10 takes the node at 10, and a mark at 12 the one at 15.
            if (nodes[i].x < marks.x[k] - 0.01) continue;
            if (first < 0 || nodes[i].x < nodes[first].x) first = i;
        }
        if (first < 0) continue;
        if (strain)
            Plot_Text_Format(x, y + half, 0, 4, "%.2f\x89", value[first]); // per mille
        else
            Plot_Text_Format(x, y + half, 0, 4, "%.0f\xF8", value[first]); // degrees
    }
}

} // namespace

// Returns -1 before anything is written when there is no grid or no usable scale, otherwise 0.
// Later steps draw over earlier ones, so the cells come first and the outline, points and labels
// after them.
int Draw_Temperature_Field(FILE* text, const double* placement, int count, const Grid_Node* nodes,
                           int scaleMode, double scale, int rowCount, const Fire_Point_Row* rows,
                           const Fire_Zone_Marks* marks, double angle, int options) {
    if (!text || !nodes || count <= 0) return -1;
    // The grid in metres, turned by minus the exposure angle.
    double x1 = nodes[0].x, x2 = x1, y1 = nodes[0].y, y2 = y1;
    for (int i = 1; i < count; ++i) {
        x1 = std::min(x1, nodes[i].x);
        x2 = std::max(x2, nodes[i].x);
        y1 = std::min(y1, nodes[i].y);
        y2 = std::max(y2, nodes[i].y);
    }
    x1 /= 100.0; x2 /= 100.0; y1 /= 100.0; y2 /= 100.0;
    const double rotation = -angle * DEG;
    const double c = std::fabs(std::cos(rotation)), s = std::fabs(std::sin(rotation));
    // Extent of the turned rectangle: 0.4 m by 0.6 m at 90 degrees needs a width of 0.6 and a
    // height of 0.4.
    const double w = (x2 - x1) * c + (y2 - y1) * s, h = (x2 - x1) * s + (y2 - y1) * c;
    const double W = placement ? placement[2] : 0.0, H = placement ? placement[3] : 0.0;
    double sc;
    // A given scale of 1:50 makes sc = 2. In the fitting case the smaller ratio wins so that both
    // directions fit: 16 by 12 cm for 0.4 by 0.6 m gives min(40, 20) = 20. An extent of 0 yields
    // 1e30 and leaves the choice to the other direction.
    if (scaleMode == 1 && scale > 0.0) sc = 100.0 / scale;
    else if (scaleMode == 1) sc = Temperature_Drawing_Helper(w, h, W, H, 0);
    else sc = std::min(w > 0.0 ? W / w : 1e30, h > 0.0 ? H / h : 1e30);
    // Refuses scales below 1:100, such as 1:200 with sc = 0.5, and values that are not numbers.
    // The upper bound catches a grid without extent in both directions, and a missing placement
    // gives sc = 0 when fitting.
    if (!(sc >= 1.0) || sc > 1e29) return -1;

    Plot_Captions captions{};
    if (scaleMode == 1 && scale > 0.0)
        std::snprintf(captions.line[3], sizeof captions.line[3], "Ma\xE1stab 1:%d",  // Maßstab
                      int(std::lround(scale)));
    // Has to come before the plot calls below, which are given coordinates in metres but neither
    // the file nor the scale or rotation.
    WriteGraphicBlockUniform(text, x1, y1, x2, y2, sc, rotation, &captions);

    const bool strain = options & DRAW_THERMAL_STRAIN;
    const double band_width = strain ? 0.5 : 100.0;
    // The reciprocal of the band width, 1 / 0.5 and 1 / 100; the two must be changed together.
    const double factor = strain ? 2.0 : 0.01;
    std::vector<double> value(count);
    for (int i = 0; i < count; ++i)
        value[i] = strain ? 1000.0 * Concrete_Thermal_Strain(nodes[i].temperature, 0)
                          : nodes[i].temperature;

    // Cells: four triangles between the corners and the centre, coloured by the mean's band.
    for (int i = 0; i < count; ++i) {
        // A cell belongs to its node i and reaches to the right and upper neighbours, so it is
        // drawn once. It is skipped unless all four corners are inside.
        if (!inside_node(count, nodes, i)) continue;
        const int r = nodes[i].right, u = nodes[i].upper;
        if (!inside_node(count, nodes, r) || !inside_node(count, nodes, u)) continue;
        const int ur = nodes[r].upper;
        if (!inside_node(count, nodes, ur)) continue;
        // The first corner is repeated at the end so that the edge from k to k + 1 also closes the
        // cell.
        const int corner[5] = {i, r, ur, u, i};
        double cx = 0.0, cy = 0.0, cv = 0.0;
        for (int k = 0; k < 4; ++k) {
            // Dividing by 400 takes the mean of four corners and converts centimetres to metres in
            // one step.
            cx += nodes[corner[k]].x / 400.0;
            cy += nodes[corner[k]].y / 400.0;
            cv += value[corner[k]] / 4.0;
        }
        int red, green, blue;
        // A mean of 437.5 degrees gives 437 * 0.01 = 4.37 and so band 4. Means of 1000 degrees and
        // more end in band 9 through the clamp.
        Temperature_Band_Colour(int(std::floor(factor * std::floor(cv))), &red, &green, &blue);
        Plot_Set_Colour(red, green, blue);
        double lcx, lcy;
        // The triangles are written straight to the file, so their points must be transformed
        // here.
        Plot_Transform_Point(cx, cy, &lcx, &lcy);
        for (int k = 0; k < 4; ++k) {
            double ax, ay, bx, by;
            const Grid_Node& a = nodes[corner[k]];
            const Grid_Node& b = nodes[corner[k + 1]];
            Plot_Transform_Point(a.x / 100.0, a.y / 100.0, &ax, &ay);
            Plot_Transform_Point(b.x / 100.0, b.y / 100.0, &bx, &by);
            std::fprintf(text, " 45 ");
            std::fprintf(text, "%.2lf %.2lf %.0lf ", ax, ay, value[corner[k]]);
            std::fprintf(text, "%.2lf %.2lf %.0lf ", bx, by, value[corner[k + 1]]);
            std::fprintf(text, "%.2lf %.2lf %.0lf ", lcx, lcy, cv);
            std::fprintf(text, "%.0lf\n", band_width);
        }
    }

    // Outline along the boundary nodes, the damaged zone, the point rows.
    Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_OUTLINE));
    for (int i = 0; i < count; ++i) {
        if (!inside_node(count, nodes, i) || !(nodes[i].flags & 15)) continue;
        // Looking only to the right and upwards draws each edge between two boundary nodes once,
        // not from both ends.
        for (int j : {nodes[i].right, nodes[i].upper})
            if (inside_node(count, nodes, j) && (nodes[j].flags & 15))
                Plot_Line(nodes[i].x / 100.0, nodes[i].y / 100.0, nodes[j].x / 100.0,
                          nodes[j].y / 100.0);
    }
    if (options & DRAW_DAMAGED_ZONE) {
        Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_DAMAGED));
        for (int i = 0; i < count; ++i)
            if (nodes[i].kind == 2 && !(nodes[i].flags & 15))
                Plot_Arc(nodes[i].x / 100.0, nodes[i].y / 100.0, 0.004, 0.0, 360.0);
    }
    if ((options & DRAW_POINT_LABELS) && rows) {
        Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_POINTS));
        for (int i = 0; i < rowCount; ++i) {
            // Rows numbered 100 and above get neither circle nor label.
            if (rows[i].number >= 100) continue;
            Plot_Arc(rows[i].x / 100.0, rows[i].y / 100.0, 0.1 / sc, 0.0, 360.0);
            Plot_Text_Format(rows[i].x / 100.0, rows[i].y / 100.0, 0, 3, "%d", rows[i].number);
        }
    }
    Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_RASTER));
    // A given scale gets a 10 cm raster; the other cases get the zone marks and the centre
    // instead.
    if (scaleMode == 1 && scale > 0.0) {
        // Starts at the multiple of 0.1 m at or below the edge: x1 = 0.25 starts at 0.2. The small
        // allowance keeps the last line when the summed steps overshoot x2 by rounding.
        for (double x = std::floor(x1 * 10.0) / 10.0; x <= x2 + 1e-9; x += 0.1)
            Plot_Line(x, y1, x, y2);
        for (double y = std::floor(y1 * 10.0) / 10.0; y <= y2 + 1e-9; y += 0.1)
            Plot_Line(x1, y, x2, y);
        Plot_Text_Format(x1, y2, 0, 3, "%.0f cm / %.0f cm", 10.0, 10.0);
    } else {
        if (marks && marks->x && marks->count > 0)
            Draw_Zone_Marks(count, nodes, value.data(), *marks, sc, strain);
        // The centre of the section M.
        double mx = 0.0, my = 0.0;
        // Plain mean of the inside nodes without area weights, so a denser part of the grid pulls
        // the centre towards it.
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (nodes[i].kind != 0) {
                mx += nodes[i].x / 100.0;
                my += nodes[i].y / 100.0;
                ++n;
            }
        if (n > 0) {
            mx /= n;
            my /= n;
            Set_Drawing_Pen_Colour(Drawing_Role(DRAW_ROLE_TEXT));
            Plot_Arc(mx, my, 0.1 / sc, 0.0, 360.0);
            Plot_Text_Format(mx, my, 0, 3, "M");
        }
    }
    // Ends the block, so everything drawn has to be written above this line.
    std::fputs(" -1\n", text);
    return 0;
}

// Switches labels and damaged zone on whatever the caller passed; other bits such as the thermal
// strain stay as given.
int Draw_Temperature_Field_Marked(FILE* text, const double* placement, int count,
                                  const Grid_Node* nodes, int scaleMode, double scale, int rowCount,
                                  const Fire_Point_Row* rows, const Fire_Zone_Marks* marks,
                                  double angle, int options) {
    return Draw_Temperature_Field(text, placement, count, nodes, scaleMode, scale, rowCount, rows,
                                  marks, angle, options | DRAW_POINT_LABELS | DRAW_DAMAGED_ZONE);
}

// Clears the same two bits even if the caller set them. The zone marks are still passed on.
int Draw_Temperature_Field_Plain(FILE* text, const double* placement, int count,
                                 const Grid_Node* nodes, int scaleMode, double scale, int rowCount,
                                 const Fire_Point_Row* rows, const Fire_Zone_Marks* marks,
                                 double angle, int options) {
    return Draw_Temperature_Field(text, placement, count, nodes, scaleMode, scale, rowCount, rows,
                                  marks, angle, options & ~(DRAW_POINT_LABELS | DRAW_DAMAGED_ZONE));
}
