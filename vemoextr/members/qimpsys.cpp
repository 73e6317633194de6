/*
 * Turns the text blocks of an imported section into outlines and prints them as picture and values
 * table. One builder reads the polygon block into the process-wide polygon model, the other reads
 * nodes and wall lines into an outline on the heap that its caller frees. Both read through the
 * parser's single cursor, so a block has to be sought again before each pass over it. The printers
 * and the beam writer pick the builder by the section's kind, 1 meaning wall lines, and the
 * printers fall back to tables or a line drawing when no usable outline results.
 */
#include "vemoextr/members/qimpsys.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "vemoextr/members/profdraw.h"
#include "vemoextr/members/qimpprint.h"
#include "vemoextr/members/secdraw.h"

namespace {

const double kDegrees = 57.29577951308;

// A missing key counts as 0, so a section without centroid values keeps the coordinates of its own
// blocks.
double Value_Or_Zero(const QImport* q, const char* key) {
    double v = 0;
    return QImport_Value(q, key, &v) ? v : 0;
}

// The end of the text or a line starting with a negative number closes a block. A line that does
// not start with a number does not close it.
bool Ends_Block(const char* line) {
    int first = 0;
    return !line || (std::sscanf(line, "%d", &first) == 1 && first < 0);
}

// The index into f is the field's position in the text line, counted from 1: f[6] is the sixth
// field, and the fields read into integers leave their places in f unused.
struct Wall_Line {
    int number, a, b, skip;
    double f[17];
};

// All sixteen fields must convert; a shorter or malformed line is refused, and the callers then
// pass over it without ending the block.
bool Parse_Wall_Line(const char* text, Wall_Line& L) {
    int i4, i5, i14;
    return std::sscanf(text, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &L.number, &L.a, &L.b, &i4, &i5, &L.f[6],
                       &L.f[7], &L.f[8], &L.skip, &L.f[10], &L.f[11], &L.f[12], &L.f[13], &i14, &L.f[15],
                       &L.f[16]) == 16;
}

// A key that is missing prints no row at all. The format must hold exactly one floating-point
// conversion, and the factor is applied before the sign is dropped.
void Value(FILE* f, const QImport* q, const char* key, const char* format, double factor = 1, bool absolute = false) {
    double v = 0;
    if (!QImport_Value(q, key, &v)) return;
    v *= factor;
    std::fprintf(f, format, absolute ? std::fabs(v) : v);
}

// The picture box of an outline: at most 6.0 x 4.5 cm.
void Box(double b, double h, double* width, double* height) {
    // A section of 30 x 15 has the ratio 2, above 1.33, and becomes 6.0 x 3.0; one of 10 x 20
    // becomes 2.25 x 4.5. Both sides must be positive, which the callers check first.
    if (b / h > 6.0 / 4.5) *width = 6.0, *height = 6.0 * h / b;
    else *height = 4.5, *width = 4.5 * b / h;
}

// Opens the block that Picture_Values closes, so the calls must run head, drawing, values. The
// last line gives the picture's range, the same width and height that the drawing is then fitted
// into.
void Picture_Head(FILE* f, const QImport* q, const char* type, double width, double height) {
    std::fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(f, "#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: %s\n", q->name);
    std::fprintf(f, " importiert aus dem Programm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r,  Typ: %s\n", type);
    std::fprintf(f, "0 0 0\n%d\n%f %f %f %f\n", -1, 0.0, width, 0.0, height);
}

// The values table beside an outline picture, closing its block.
void Picture_Values(FILE* f, const QImport* q, double b, double h) {
    std::fprintf(f, "%d\n", -1);
    std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(f, "#SETYPOS\n%d 0.75\n", 256);
    std::fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", f);
    std::fprintf(f, " Querschnittsh\x94" "he           h   = %12.2f cm\n", h);
    std::fprintf(f, " Querschnittsbreite         b   = %12.2f cm\n", b);
    Value(f, q, ".A__", " Querschnittsfl\x84" "che         A   = %12.2f cm\xCE" "/2\xCE" "r\n");
    // The stored angle is in radians: 0.5236 is printed as 30.00.
    Value(f, q, ".ALF", " Hauptachsendrehwinkel      \xBA" "   = %12.2f \xF8" "\n", kDegrees);
    Value(f, q, ".I11", " Biegetr\x84" "gheitsmoment       I\xCE" "\\\xC1" "\xCE" "r  = %12.2f cm\xCE" "/4\xCE" "r\n");
    Value(f, q, ".I22", " Biegetr\x84" "gheitsmoment       I\xCE" "\\\xD3" "\xCE" "r  = %12.2f cm\xCE" "/4\xCE" "r\n");
    Value(f, q, ".IT_", " Torsionstr\x84" "gheitsmoment    I\xCE" "\\t\xCE" "r  = %12.2f cm\xCE" "/4\xCE" "r\n");
    // The moduli may carry a sign, and only their size is printed. The factor 1 is spelled out
    // just to reach the last parameter.
    Value(f, q, ".W1+", " Widerstandsmoment          W\xC1" "+ = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W1-", " Widerstandsmoment          W\xC1" "- = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W2+", " Widerstandsmoment          W\xD3" "+ = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W2-", " Widerstandsmoment          W\xD3" "- = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    std::fputs("#END_OF_TEXT\n", f);
    // Takes back the 8.5 set under the same code above, so that the setting does not carry over
    // into what follows in the list.
    std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

// Has no rows for height and width, since those come from the outline's extent, which is not
// available here.
void Values_Only(FILE* f, const QImport* q) {
    std::fprintf(f, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", q->name);
    std::fputs(" importiert aus dem Programm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r,  Typ: dickwandig (ohne Abbildung)\n", f);
    std::fputs(" 1 0 -1 -1 0\n Kennwerte\n", f);
    Value(f, q, ".A__", "     Querschnittsfl\x84" "che         A   = %12.2f cm\xCE" "/2\xCE" "r\n");
    Value(f, q, ".ALF", "     Hauptachsenwinkel          \xBA" "   = %12.2f \xF8" "\n", kDegrees);
    Value(f, q, ".I11", "     Tr\x84" "gheitsmoment            I\xCE" "\\\xC1" "\xCE" "r  = %12.2f cm\xCE" "/4\xCE" "r\n");
    Value(f, q, ".I22", "     Tr\x84" "gheitsmoment            I\xCE" "\\\xD3" "\xCE" "r  = %12.2f cm\xCE" "/4\xCE" "r\n");
    Value(f, q, ".W1+", "     Widerstandsmoment          W\xC1" "+ = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W1-", "     Widerstandsmoment          W\xC1" "- = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W2+", "     Widerstandsmoment          W\xD3" "+ = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    Value(f, q, ".W2-", "     Widerstandsmoment          W\xD3" "- = %12.2f cm\xCE" "/3\xCE" "r\n", 1, true);
    std::fputs("#END_OF_TEXT\n", f);
}

} // namespace

extern "C" {

// Goes over the block twice, because Begin_Polygon_Model needs the number of rings before the
// first point is added.
int Build_QImport_Polygon_Outline(const QImport* q, int option) {
    if (!q || !QImport_Seek_Keyword(q, "NEWPOLYS", nullptr)) return 0;
    int groups = 0;
    for (const char* line; (line = QImport_Next_Line());) {
        int kind = 0, count = 0;
        // Each ring starts with its kind and its number of vertices; a negative kind or an
        // unreadable line ends the block.
        if (std::sscanf(line, "%d%d", &kind, &count) != 2 || kind < 0) break;
        ++groups;
        for (int j = 0; j < count && QImport_Next_Line(); ++j) {
        }
    }
    if (groups == 0) return 0;
    Begin_Polygon_Model(groups, option);
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    // The first pass left the cursor behind the block, so it is set back to the start.
    QImport_Seek_Keyword(q, "NEWPOLYS", nullptr);
    struct Vertex {
        double y, z, arc;
    };
    for (int g = 0; g < groups; ++g) {
        const char* line = QImport_Next_Line();
        int kind = 0, count = 0;
        // Rings not reached stay empty with area 0, and Finish_Polygon_Model then takes them
        // neither as outer rings nor as holes.
        if (!line || std::sscanf(line, "%d%d", &kind, &count) != 2) break;
        std::vector<Vertex> v;
        for (int j = 0; j < count; ++j) {
            line = QImport_Next_Line();
            int number = 0;
            Vertex x{};
            if (!line || std::sscanf(line, "%d%lf%lf%lf", &number, &x.y, &x.z, &x.arc) != 4) break;
            v.push_back(x);
        }
        Next_Polygon_Ring();
        // Each piece starts at its vertex; its rise is the vertex's arc value times the chord.
        for (size_t j = 0; j < v.size(); ++j) {
            const Vertex &a = v[j], &b = v[(j + 1) % v.size()];
            // An arc value of 0.5 on a chord of 10 gives a rise of 5, which is a half circle; 0
            // gives a straight edge. The last vertex pairs with the first, so its value shapes the
            // closing edge.
            Add_Polygon_Point(a.y - ey, a.z - ez, a.arc * std::hypot(b.y - a.y, b.z - a.z));
        }
        // Kind 0 is a hole and gets a negative area, any other kind an outer ring with a positive
        // one. The block may list its vertices in either direction, as closing reverses the ring
        // where needed.
        Close_Polygon_Ring(kind != 0 ? 1 : -1);
    }
    Finish_Polygon_Model();
    // A block holding only holes forms no group and so counts as not built.
    return Polygon_Model_Group_Count() > 0 ? 1 : 0;
}

Profile_Outline* Build_QImport_Wall_Outline(const QImport* q) {
    if (!q || !QImport_Seek_Keyword(q, "NEWLINES", nullptr)) return nullptr;
    int count = 0;
    // The first pass only counts the lines that are readable and not flagged to be skipped; the
    // second must apply the same test, as it stops at this count.
    for (const char* line; !Ends_Block(line = QImport_Next_Line());) {
        Wall_Line L{};
        if (Parse_Wall_Line(line, L) && L.skip == 0) ++count;
    }
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    int n = 0;
    if (!QImport_Seek_Keyword(q, "NODES", &n) || n < 0) return nullptr;
    struct Node {
        int number;
        double y, z;
    };
    std::vector<Node> nodes;
    for (int i = 0; i < n; ++i) {
        const char* line = QImport_Next_Line();
        Node x{};
        // One unreadable node gives up the whole outline, because the loop that sets the nodes
        // relies on exactly n entries.
        if (!line || std::sscanf(line, "%d%lf%lf", &x.number, &x.y, &x.z) != 3) return nullptr;
        nodes.push_back(x);
    }
    // Nodes are found by number, not by position. Where a number occurs twice the later entry
    // wins, and -1 means there is none.
    auto index = [&](int number) {
        int found = -1;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].number == number) found = int(i);
        return found;
    };
    // The lines taken, in block order; a line naming a missing node is left out, so that the
    // outline holds no line without its nodes.
    struct Taken {
        int a, b;
        Wall_Line L;
    };
    std::vector<Taken> taken;
    QImport_Seek_Keyword(q, "NEWLINES", nullptr);
    int k = 0;
    // The count is tested before the next line is fetched, so nothing is read beyond the last
    // wanted line. Lines with a missing node still raise k.
    for (const char* line; k < count && !Ends_Block(line = QImport_Next_Line());) {
        Wall_Line L{};
        if (!Parse_Wall_Line(line, L) || L.skip != 0) continue;
        ++k;
        const int a = index(L.a), b = index(L.b);
        if (a >= 0 && b >= 0) taken.push_back({a, b, L});
    }
    Profile_Outline* o = New_Profile_Outline(n, int32_t(taken.size()));
    if (!o) return nullptr;
    for (int i = 0; i < n; ++i) Set_Outline_Node(o, i, nodes[size_t(i)].y - ey, nodes[size_t(i)].z - ez);
    for (size_t i = 0; i < taken.size(); ++i) {
        const Wall_Line& L = taken[i].L;
        // The fields are not handed on in file order: 8 comes before 6 and 7, and 12 before 11.
        Set_Outline_Line(o, int32_t(i), taken[i].a, taken[i].b, L.f[8], L.f[6], L.f[7], L.f[15], L.f[16], L.f[10],
                         L.f[12], L.f[11], L.f[13]);
    }
    return o;
}

int Write_QImport_Beam_Outline(FILE* plot, const QImport* q, int code, int flag, const double start[3],
                               const double end[3], const Photo_Placement* placement) {
    if (!q) return 0;
    if (q->kind != 1) {
        // The flag becomes the model's arc mode: below 2 the arcs are cut into straight pieces,
        // from 2 on they keep their rises.
        if (!Build_QImport_Polygon_Outline(q, flag)) return 0;
        Write_Photo_Section_Solid(nullptr, plot, code, flag, start, end, placement);
        return 1;
    }
    Profile_Outline* o = Build_QImport_Wall_Outline(q);
    if (!o) return 0;
    Write_Photo_Section_Solid(o, plot, code, flag, start, end, placement);
    Free_Profile_Outline(o);
    return 1;
}

void Write_QImport_Thick_to_OLI(FILE* f, const QImport* q) {
    if (!f || !q) return;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    // The extent may be asked for only after a successful build, which the order of the conditions
    // ensures. An outline without width or height also ends in the plain table, so Box never
    // divides by zero.
    if (!Build_QImport_Polygon_Outline(q, 1) || !Polygon_Model_Extent(&ymin, &ymax, &zmin, &zmax) ||
        !(ymax > ymin) || !(zmax > zmin)) {
        Values_Only(f, q);
        return;
    }
    const double b = ymax - ymin, h = zmax - zmin;
    double width, height;
    Box(b, h, &width, &height);
    Picture_Head(f, q, "dickwandig", width, height);
    Write_Polygon_Model_Drawing(f, 0, 0, width, height);
    Picture_Values(f, q, b, h);
}

void Write_QImport_Thin_to_OLI(FILE* f, const QImport* q) {
    if (!f || !q) return;
    Profile_Outline* o = Build_QImport_Wall_Outline(q);
    // The comma expression runs the polygon calculation before the extents are compared, and its
    // true keeps the chain of conditions going.
    if (o && (Calc_Outline_Polygons(o), true) && o->ymax > o->ymin && o->zmax > o->zmin) {
        // Width and height are copied out here because the values table is written after the
        // outline has been freed.
        const double b = o->ymax - o->ymin, h = o->zmax - o->zmin;
        double width, height;
        Box(b, h, &width, &height);
        Picture_Head(f, q, "d\x81" "nnwandig", width, height);
        Write_Outline_Drawing(f, o, 0, 0, width, height);
        Free_Profile_Outline(o);
        Picture_Values(f, q, b, h);
        return;
    }
    if (o) Free_Profile_Outline(o);
    // Without outline data: the line drawing of the NODES and LINES blocks with its tables.
    const long before = std::ftell(f);
    _Write_QImport1_to_OLI(f, q, 0);
    // The closing flags are written only if the line drawing put something into the list, which
    // the moved file position shows.
    if (std::ftell(f) != before) std::fputs("#SETFLAGS\n0\n\n", f);
}

void Write_QImports_to_OLI(FILE* f) {
    if (!f) return;
    // The walk starts at position 1 and follows the links, so sections print in list order and
    // unmarked ones are passed over.
    for (const QImport* q = QImport_At(1); q; q = q->next) {
        if (!q->print_mark) continue;
        if (q->kind == 1) Write_QImport_Thin_to_OLI(f, q);
        else Write_QImport_Thick_to_OLI(f, q);
    }
}
}
