// Imported-section print.
#include "vemoextr/members/qimpprint.h"

#include "vemoextr/members/profdraw.h"
#include "vemoextr/members/secdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Writes the marked imported cross-sections to an output stream as text blocks of # commands,
// tables and drawing data. Write_Marked_QImports_to_OLI walks the list and picks one of three
// writers by the section's kind and the flags: a plate drawing with node and line tables, an
// outline drawing with the section values, or a plain table for thick-walled sections. The writers
// take everything from the section's stored exchange text through the parser, whose single line
// cursor they share, so one block has to be read to its end before the next is sought. The outline
// writer falls back to the plate writer when no outline can be built. Lengths are held in cm and
// mostly multiplied by 10 on output to give mm.
int scale_factor = 1710;

const char* const kTitle = " Sonderquerschnitt: %s\n";
const char* const kFrom = " importiert aus dem Programm \xCEH\xCE_Q7-WOLP\xCEr,  Typ: d\x81nnwandig\n"; // dünnwandig

struct Node {
    int number;
    double y, z;
};

struct Line {
    // number is the line's own number from the exchange text and is only printed; a and b are
    // positions in the node vector, already resolved by Read_Lines.
    int number, a, b; // node indexes
    double t;
};

// A missing value and a stored zero look the same to the caller. Where a row should vanish when
// its value is missing, Print_Value is used instead.
double Value_Or_Zero(const QImport* q, const char* key) {
    double v = 0;
    return QImport_Value(q, key, &v) ? v : 0;
}

// The title of a thin-walled section's block, or "0 0 0" with flag 4.
void Title_Lines(FILE* out, const QImport* q, int flags) {
    if (flags & 4) {
        std::fprintf(out, "0 0 0\n");
        return;
    }
    std::fprintf(out, "1 0 1\n");
    std::fprintf(out, kTitle, q->name);
    std::fputs(kFrom, out);
}

// One line of a values table when the section has the value (moduli as absolute values).
void Print_Value(FILE* out, const QImport* q, const char* key, const char* format, bool absolute) {
    // The format must hold exactly one floating-point conversion, because the value is the only
    // argument passed.
    double v = 0;
    if (QImport_Value(q, key, &v)) std::fprintf(out, format, absolute ? std::fabs(v) : v);
}

// The seek puts the shared cursor at the block and yields its line count, and the following lines
// are then read in order. A text that ends early or a malformed line fails the whole read; nodes
// gathered up to then stay in the vector, so callers must not use it after false.
bool Read_Nodes(const QImport* q, std::vector<Node>& nodes) {
    int n = 0;
    if (!QImport_Seek_Keyword(q, "NODES", &n)) return false;
    for (int i = 0; i < n; ++i) {
        const char* line = QImport_Next_Line();
        Node node{};
        if (!line || std::sscanf(line, "%d %lf %lf", &node.number, &node.y, &node.z) != 3) return false;
        nodes.push_back(node);
    }
    return true;
}

// The index of the last node with that number, -1 for none.
int Node_Index(const std::vector<Node>& nodes, int number) {
    int found = -1;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].number == number) found = int(i);
    return found;
}

// Needs the nodes read beforehand, since the node numbers of each line are turned into vector
// positions here. A line naming an unknown node rejects the whole block, so the writers can index
// the nodes without checking again.
bool Read_Lines(const QImport* q, const std::vector<Node>& nodes, std::vector<Line>& lines) {
    int m = 0;
    if (!QImport_Seek_Keyword(q, "LINES", &m)) return false;
    for (int i = 0; i < m; ++i) {
        const char* text = QImport_Next_Line();
        int number, a, b;
        double t;
        if (!text || std::sscanf(text, "%d %d %d %lf", &number, &a, &b, &t) != 4) return false;
        const int ia = Node_Index(nodes, a), ib = Node_Index(nodes, b);
        if (ia < 0 || ib < 0) return false;
        lines.push_back({number, ia, ib, t});
    }
    return true;
}

// Fields of a NEWLINES line: 1 number, 2 and 3 nodes, 6 and 7 thicknesses, 8 rise, 9 skip flag,
// 10 to 13 corner radii, 15 and 16 end cuts.
struct New_Line {
    int number, a, b, skip;
    // Indexed directly by field number, so f[6] is field 6. The slots of the integer fields stay
    // unused.
    double f[17];
};

bool Parse_New_Line(const char* text, New_Line& L) {
    // Fields 4, 5 and 14 are read only to keep the later fields in step, and are then dropped. A
    // line counts as valid only when all 16 fields convert.
    int i4, i5, i14;
    return std::sscanf(text, "%d %d %d %d %d %lf %lf %lf %d %lf %lf %lf %lf %d %lf %lf", &L.number, &L.a, &L.b,
                       &i4, &i5, &L.f[6], &L.f[7], &L.f[8], &L.skip, &L.f[10], &L.f[11], &L.f[12], &L.f[13], &i14,
                       &L.f[15], &L.f[16]) == 16;
}


} // namespace

extern "C" {

// Takes effect on plate drawings written afterwards, where the factor is multiplied by the
// drawing's height and width: 1710 with a drawing of 7 by 7 gives 83790. The outline drawing
// writes -1 in that place and ignores it.
void Set_QImport_Graphic_Scale(int factor) {
    scale_factor = factor;
}

// Works in two passes over NEWLINES, because the outline is created with its final line count.
// Returns null without that block or with an unreadable node list; otherwise the caller owns the
// outline and releases it with Free_Profile_Outline.
Profile_Outline* QImport_Lines_To_Outline(const QImport* q) {
    if (!QImport_Seek_Keyword(q, "NEWLINES", nullptr)) return nullptr;
    int count = 0;
    for (const char* text; (text = QImport_Next_Line());) {
        int first = 0;
        // A negative first number ends the block, as does the end of the text.
        if (std::sscanf(text, "%d", &first) == 1 && first < 0) break;
        New_Line L{};
        if (Parse_New_Line(text, L) && L.skip == 0) ++count;
    }
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    std::vector<Node> nodes;
    if (!Read_Nodes(q, nodes)) return nullptr;
    Profile_Outline* o = New_Profile_Outline(int32_t(nodes.size()), count);
    if (!o) return nullptr;
    // Nodes are moved so that the centroid becomes the origin. If the centroid values are missing
    // they count as 0 and the coordinates stay as stored.
    for (size_t i = 0; i < nodes.size(); ++i) Set_Outline_Node(o, int32_t(i), nodes[i].y - ey, nodes[i].z - ez);
    // Reading the nodes moved the shared cursor, so the block has to be sought again.
    QImport_Seek_Keyword(q, "NEWLINES", nullptr);
    int k = 0;
    for (const char* text; k < count && (text = QImport_Next_Line());) {
        int first = 0;
        if (std::sscanf(text, "%d", &first) == 1 && first < 0) break;
        New_Line L{};
        // Must reject the same lines as the counting pass, so that k ends exactly at count and
        // every line slot of the outline gets filled.
        if (!Parse_New_Line(text, L) || L.skip != 0) continue;
        const int a = std::max(Node_Index(nodes, L.a), 0), b = std::max(Node_Index(nodes, L.b), 0);
        // Radius fields 11 and 12 change places here: the call takes them in the order 10, 12, 11,
        // 13.
        Set_Outline_Line(o, k++, a, b, L.f[8], L.f[6], L.f[7], L.f[15], L.f[16], L.f[10], L.f[12], L.f[11], L.f[13]);
    }
    return o;
}

// Only the direction from the first point to the second matters, not the distance; the length
// comes from the window. r converts coordinates to output units, and u is the output length that
// matches one unit of drawing width, which keeps head and label the same size at any section size.
void QImport_Axis_Arrow(FILE* out, double y0, double z0, double y1, double z1, const char* label, double ymin,
                        double ymax, double zmin, double zmax, double r, double u) {
    const double L = std::hypot(y1 - y0, z1 - z0);
    if (!out || L == 0) return;
    const double dy = (y1 - y0) / L, dz = (z1 - z0) / L, ny = -dz, nz = dy;
    // Half the distance from the origin to the nearest window edge, which leaves room for head and
    // label. With the origin at 0, 0 in a window of -5 to 5 by -4 to 4 this gives 2.
    const double a = std::min({y0 - ymin, ymax - y0, z0 - zmin, zmax - z0}) / 2;
    const double ey = y0 + a * dy, ez = z0 + a * dz;
    std::fprintf(out, " 6 0.04\n 1 %f %f %f %f\n 6 0.01\n 20 10\n", y0 * r, z0 * r, ey * r, ez * r);
    std::fprintf(out, "18 3 %f %f %f %f %f %f\n", ey * r + 0.3 * u * dy, ez * r + 0.3 * u * dz, ey * r + 0.1 * u * ny,
                 ez * r + 0.1 * u * nz, ey * r - 0.1 * u * ny, ez * r - 0.1 * u * nz);
    // The label sits 0.6 u beyond the end of the shaft. u is divided by r here because the whole
    // sum is multiplied by r afterwards.
    const double ly = (y0 + (0.6 * u / r + a) * dy) * r, lz = (z0 + (0.6 * u / r + a) * dz) * r;
    std::fprintf(out, " 7 5\n 23 0 0\n 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label ? label : "");
}

void _Write_QImport1_to_OLI(FILE* out, const QImport* q, int flags) {
    if (!out || !q) return;
    std::vector<Node> nodes;
    std::vector<Line> lines;
    // All reading is done before the first output, so an unreadable or empty section leaves no
    // half-written block in the stream.
    if (!Read_Nodes(q, nodes) || !Read_Lines(q, nodes, lines) || nodes.empty()) return;
    double ymin = nodes[0].y, ymax = ymin, zmin = nodes[0].z, zmax = zmin, tmax = 0;
    for (const Node& n : nodes) {
        ymin = std::min(ymin, n.y), ymax = std::max(ymax, n.y);
        zmin = std::min(zmin, n.z), zmax = std::max(zmax, n.z);
    }
    const double cy = (ymin + ymax) / 2, cz = (zmin + zmax) / 2;
    for (const Line& l : lines) tmax = std::max(tmax, l.t);
    // The largest thickness is added once to each extent, which allows half of it on either side
    // of the outermost nodes.
    double e = ymax + tmax - ymin, g = zmax + tmax - zmin;
    // The margin w makes (e + w)(g + w) = 1.5 e g.
    const double w = std::sqrt((e + g) * (e + g) / 4 + e * g / 2) - (e + g) / 2;
    // For extents of 20 and 10 w is about 3.03, and 23.03 times 13.03 is about 300, which is 1.5
    // times 200.
    e += w, g += w;
    double width, height, margin;
    // Fits the window into 7 by 9 with its proportions kept: the wider shapes fill the width, the
    // others the height. The margin is the drawing width plus 1.5 in both cases.
    if (e / g > 7.0 / 9.0) width = 7, height = 7 * g / e, margin = 8.5;
    else height = 9, width = 9 * e / g, margin = width + 1.5;
    // Section mm per unit of drawing width; offsets given as multiples of u therefore look equally
    // large for small and large sections.
    const double u = 10 * e / width;

    std::fprintf(out, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n", 4295, 768);
    Title_Lines(out, q, flags);
    std::fprintf(out, "0 0 0\n%d\n%f %f %f %f\n", int(scale_factor * height * width), (cy + e / 2) * 10,
                 (cy - e / 2) * 10, (cz + g / 2) * 10, (cz - g / 2) * 10);
    // Plates: the rectangle of each line.
    struct Rect {
        double y[4], z[4];
    };
    // Corners run around the plate, so neighbours in the array share an edge. From 0, 0 to 10, 0
    // with thickness 1 they are (0, 0.5), (10, 0.5), (10, -0.5) and (0, -0.5). A line of zero
    // length has no direction and is left out of the drawing, though it still appears in the
    // table.
    auto rect = [&](const Line& l, Rect& r) {
        const Node &A = nodes[size_t(l.a)], &B = nodes[size_t(l.b)];
        const double L = std::hypot(B.y - A.y, B.z - A.z);
        if (L == 0) return false;
        const double ny = -(B.z - A.z) / L * l.t / 2, nz = (B.y - A.y) / L * l.t / 2;
        r = {{A.y + ny, B.y + ny, B.y - ny, A.y - ny}, {A.z + nz, B.z + nz, B.z - nz, A.z - nz}};
        return true;
    };
    std::fprintf(out, "20 11\n");
    // The areas of all plates are written before any edge or number, so no area follows the
    // lettering of an earlier plate.
    for (const Line& l : lines) {
        Rect r;
        if (!rect(l, r)) continue;
        std::fprintf(out, "18 4\n");
        for (int k = 0; k < 4; ++k) std::fprintf(out, k < 3 ? "%.2f %.2f  " : "%.2f %.2f\n", r.y[k] * 10, r.z[k] * 10);
    }
    std::fprintf(out, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (const Line& l : lines) {
        Rect r;
        if (!rect(l, r)) continue;
        const Node &A = nodes[size_t(l.a)], &B = nodes[size_t(l.b)];
        std::fprintf(out, " 6 0.01\n");
        for (int k = 0; k < 4; ++k) {
            const int j = (k + 1) % 4;
            std::fprintf(out, " 1 %f %f %f %f\n", r.y[k] * 10, r.z[k] * 10, r.y[j] * 10, r.z[j] * 10);
        }
        std::fprintf(out, " 6 0.03\n 1 %f %f %f %f\n 4 1\n", A.y * 10, A.z * 10, B.y * 10, B.z * 10);
        // The factor 5 is the mean of the two ends combined with the change from cm to mm.
        const double my = (A.y + B.y) * 5, mz = (A.z + B.z) * 5;
        std::fprintf(out, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, l.number);
    }
    std::fprintf(out, " 7 2\n");
    for (const Node& n : nodes) {
        const double py = n.y * 10 - 0.2 * u, pz = n.z * 10 - 0.1 * u;
        std::fprintf(out, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        std::fprintf(out, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", py, pz, py, pz, n.number);
    }
    double ey = 0, ez = 0;
    // Both values are tested here instead of taking 0 for a missing one, so a section without a
    // centroid gets no axes rather than axes at the coordinate origin.
    if (QImport_Value(q, ".EY_", &ey) && QImport_Value(q, ".EZ_", &ez)) {
        const double wy0 = cy - e / 2, wy1 = cy + e / 2, wz0 = cz - g / 2, wz1 = cz + g / 2;
        QImport_Axis_Arrow(out, ey, ez, ey + 1000, ez, "m", wy0, wy1, wz0, wz1, 10, u);
        QImport_Axis_Arrow(out, ey, ez, ey, ez + 1000, "n", wy0, wy1, wz0, wz1, 10, u);
        const double sy = ey * 10 - 0.3 * u, sz = ez * 10 - 0.1 * u;
        std::fprintf(out, " 34 %f %f Global_Node_Mask\n 9 %f %f %f %f 210 \xAES\xAF\n", ey * 10, ez * 10, sy, sz, sy,
                     sz);
    }
    // The margin moves the tables to the right of the drawing and is put back to 0 by the last
    // output of this function.
    std::fprintf(out, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n", 257, margin, 1024);
    // This extra move belongs to the title, so it is left out when flag 4 suppresses the title.
    if (!(flags & 4)) std::fprintf(out, "#SETYPOS\n%d 1.0\n", 256);
    std::fprintf(out, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
                      "   Nr.      y       z\n    -      mm      mm\n");
    // The string is split after the hex escape because b is a hex digit and would otherwise be
    // read as part of it.
    for (const Node& n : nodes) std::fprintf(out, " \xCE" "b%4d\xCEr %8.1f%8.1f\n", n.number, n.y * 10, n.z * 10);
    std::fprintf(out, "#END_OF_TEXT\n");
    std::fprintf(out, "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
                      "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // Positions are turned back into the node numbers of the exchange text, so the table agrees
    // with the node table above it.
    for (const Line& l : lines)
        std::fprintf(out, " \xCE" "b%4d\xCEr %5d%5d %6.1f\n", l.number, nodes[size_t(l.a)].number,
                     nodes[size_t(l.b)].number, l.t * 10);
    std::fprintf(out, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// A section of zero width or height prints its tables without the drawing.
void Write_QImport1_Values_to_OLI(FILE* out, const QImport* q, int flags) {
    if (!out || !q) return;
    // Without a usable NEWLINES block the section is printed as plates from NODES and LINES, with
    // the same flags.
    Profile_Outline* o = QImport_Lines_To_Outline(q);
    if (!o) {
        _Write_QImport1_to_OLI(out, q, flags);
        return;
    }
    Calc_Outline_Polygons(o);
    const double b = o->ymax - o->ymin, h = o->zmax - o->zmin;
    const bool drawing = b > 0 && h > 0;
    double pw = 0, ph = 0;
    if (drawing) {
        // Fits the outline into 6 by 4.5 with its proportions kept: 30 by 10 becomes 6 by 2, and
        // 10 by 20 becomes 2.25 by 4.5.
        if (b / h > 4.0 / 3.0) pw = 6, ph = 6 * h / b;
        else ph = 4.5, pw = 4.5 * b / h;
    }
    const double ymn = Value_Or_Zero(q, ".YMN"), ymx = Value_Or_Zero(q, ".YMX"), zmn = Value_Or_Zero(q, ".ZMN"),
                 zmx = Value_Or_Zero(q, ".ZMX"), ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_"),
                 ym = Value_Or_Zero(q, ".YM_"), zm = Value_Or_Zero(q, ".ZM_"), alf = Value_Or_Zero(q, ".ALF");
    std::fprintf(out, "#SHOWTABLE\n");
    Title_Lines(out, q, flags);
    std::fprintf(out, " 0 0 -1 -1 0\n");
    const bool mm = flags & 8;
    // Flag 8 changes factor, unit and decimals together: 12.34 cm is printed as 12.34 cm or as
    // 123.4 mm. It applies to the dimensions only; the values table further down has its units
    // fixed in the formats.
    const double f = mm ? 10 : 1;
    const char* unit = mm ? "mm" : "cm";
    const char* num = mm ? "%.1f" : "%.2f";
    // Writes the items separated by commas, each with the chosen unit. The line ends only if the
    // tail brings a line feed.
    auto line = [&](const char* head, std::initializer_list<std::pair<const char*, double>> items, const char* tail) {
        std::fputs(head, out);
        bool first = true;
        for (const auto& [label, value] : items) {
            std::fprintf(out, "%s%s = ", first ? "" : ", ", label);
            std::fprintf(out, num, value * f);
            std::fprintf(out, " %s", unit);
            first = false;
        }
        std::fputs(tail, out);
    };
    line(" Querschnittsabmessungen:  ",
         {{"y\xCE\\min\xCEr", ymn}, {"y\xCE\\max\xCEr", ymx}, {"z\xCE\\min\xCEr", zmn}, {"z\xCE\\max\xCEr", zmx}}, "\n");
    line(" Querschnittsbreite/h\x94he:  ", {{"b", b}, {"h", h}}, "\n"); // höhe
    // The empty tail keeps the line open for the rotation angle, which is no length and so cannot
    // go through the helper. It is converted from radians to degrees: 0.5 is printed as 28.65.
    line(" Schwerpunkt, Hauptachsendrehwinkel:  ", {{"e\xCE\\y\xCEr", ey}, {"e\xCE\\z\xCEr", ez}}, "");
    std::fprintf(out, ", \xBA = %.2f \xF8\n", alf * 57.29577951308232);
    // The stored shear centre is made relative to the centroid: -2.5 with a centroid at 1.5 is
    // printed as -4.00 cm.
    if (flags & 2)
        line(" Abstand Schubmittelpunkt vom Schwerpunkt:  ", {{"y\xCE\\SM\xCEr", ym - ey}, {"z\xCE\\SM\xCEr", zm - ez}},
             "\n");
    std::fprintf(out, "#END_OF_TEXT\n");
    if (drawing) {
        std::fprintf(out, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n%f %f %f %f\n", 4231, 768,
                     -1, 0.0, pw, 0.0, ph);
        Write_Outline_Drawing(out, o, 0, 0, pw, ph);
        std::fprintf(out, "%d\n", -1);
    }
    // Width and height were copied out before, and the rest of the output needs only the stored
    // text.
    Free_Profile_Outline(o);
    std::fprintf(out, "#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d -0.25\n", 257, 8.5, 1024, 256);
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    auto value = [&](const char* key, const char* format, bool absolute = false) {
        Print_Value(out, q, key, format, absolute);
    };
    // Needed beside the plain helper because these formats take the index character as a string
    // ahead of the number.
    auto indexed = [&](const char* key, const char* format) {
        double v = 0;
        if (QImport_Value(q, key, &v)) std::fprintf(out, format, "\xD0", v);
    };
    value(".A__", " Querschnittsfl\x84" "che         A   = %12.2f cm\xCE/2\xCEr\n");
    value(".I11", " Biegetr\x84gheitsmoment       I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n");
    value(".I22", " Biegetr\x84gheitsmoment       I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n");
    value(".W1+", " Widerstandsmoment          W\xC1+ = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W1-", " Widerstandsmoment          W\xC1- = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W2+", " Widerstandsmoment          W\xD3+ = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W2-", " Widerstandsmoment          W\xD3- = %12.2f cm\xCE/3\xCEr\n", true);
    value(".IT_", " Torsionstr\x84gheitsmoment    I\xCE\\T\xCEr  = %12.2f cm\xCE/4\xCEr\n");
    // Flag 2 governs these rows as well as the shear centre distance above.
    if (flags & 2) {
        indexed(".CM_", " W\x94lbtr\x84gheitsmoment        I\xCE\\%s\xCEr  = %12.2f cm\xCE/6\xCEr\n");
        value(".iM_", " Querschnittsstrecke        i\xCE\\M\xCEr  = %12.2f cm\n");
        value(".r1_", " Querschnittsstrecke        r\xCE\\\xC1\xCEr  = %12.2f cm\n");
        value(".r2_", " Querschnittsstrecke        r\xCE\\\xD3\xCEr  = %12.2f cm\n");
        indexed(".rom", " Querschnittsstrecke        r\xCE\\%s\xCEr  = %12.2f\n");
    }
    std::fprintf(out, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// Takes no flags, so the title is always printed. Rows whose value is missing from the text are
// left out.
void Write_QImport2_to_OLI(FILE* out, const QImport* q) {
    if (!out || !q) return;
    std::fprintf(out, "#SHOWTABLE\n1 0 1\n");
    std::fprintf(out, kTitle, q->name);
    std::fprintf(out, " importiert aus dem Programm \xCEH\xCE_Q7-WOLP\xCEr,  Typ: dickwandig (ohne Abbildung)\n");
    std::fprintf(out, " 1 0 -1 -1 0\n Kennwerte\n");
    auto value = [&](const char* key, const char* format, bool absolute = false) {
        Print_Value(out, q, key, format, absolute);
    };
    value(".A__", "     Querschnittsfl\x84" "che         A   = %12.2f cm\xCE/2\xCEr\n");
    // The angle is stored in radians.
    double alf = 0;
    if (QImport_Value(q, ".ALF", &alf))
        std::fprintf(out, "     Hauptachsenwinkel          \xBA   = %12.2f \xF8\n", alf * 57.29577951308232);
    value(".I11", "     Tr\x84gheitsmoment            I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n");
    value(".I22", "     Tr\x84gheitsmoment            I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n");
    value(".W1+", "     Widerstandsmoment          W\xC1+ = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W1-", "     Widerstandsmoment          W\xC1- = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W2+", "     Widerstandsmoment          W\xD3+ = %12.2f cm\xCE/3\xCEr\n", true);
    value(".W2-", "     Widerstandsmoment          W\xD3- = %12.2f cm\xCE/3\xCEr\n", true);
    std::fprintf(out, "#END_OF_TEXT\n");
}

// Does not look at the kind and treats the section as thin-walled; the choice by kind is made in
// Write_Marked_QImports_to_OLI. Flag 1 selects the values form, 2 adds shear centre and warping
// values, 4 drops the title and 8 prints dimensions in mm; 2 and 8 matter only in the values form.
void Write_QImport_to_OLI(FILE* out, const QImport* q, int flags) {
    if (flags & 1) Write_QImport1_Values_to_OLI(out, q, flags);
    else _Write_QImport1_to_OLI(out, q, flags);
}

void Write_QImport_Lines_to_OLI(FILE* out, const QImport* q) {
    _Write_QImport1_to_OLI(out, q, 0);
}

void Write_Marked_QImports_to_OLI(FILE* out, int flags) {
    for (QImport* q = QImport_At(1); q; q = q->next) {
        if (!q->print_mark) continue;
        // Sections of kind 0 also take this branch and get the title with whatever values can be
        // found. The print marks are left set, so a second call prints the same sections again.
        if (q->kind != 1) Write_QImport2_to_OLI(out, q);
        else if (flags & 1) Write_QImport1_Values_to_OLI(out, q, flags);
        else _Write_QImport1_to_OLI(out, q, flags);
    }
}

void Write_All_Marked_QImports_to_OLI(FILE* out) {
    Write_Marked_QImports_to_OLI(out, 0);
}
}
