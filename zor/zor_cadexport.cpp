// The CAD export.
#include "zor/zor_cadexport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/vemowin/ui.h"
#include "qrnlib/qrnstream.h"
#include "qrnlib/workfile.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_transform.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "zor/zor_main.h"
#include "zor/zor_nodes.h"
#include "zor/zor_print.h"
#include "zor/zor_printers.h"

namespace {

// The id passed to scalarValue for a node's thickness, which ends up as the third number of the
// node's point.
constexpr int32_t Thickness_Quantity = 230;
// Pi / 180, to turn the angles in degrees into radians for cos and sin.
constexpr double Degree = 0.017453292519943295;

// Checked cast by class descriptor: null for a null object or one of another kind, so calls can be
// chained in if-else tests.
template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor)) : nullptr;
}

// One element line of the ALLPLAN file. A triangle leaves its fourth corner at 0.
struct Element_Record {
    int32_t number, index, corners[4];
};

// The node tables, kept for the run; the element records of ALLPLAN.
Node_Tables tables;
std::vector<Element_Record> elements;
// Counted up on the first walk, then the upper limit of the second walk, and at last the number of
// records really gathered, which the "GF ELEM" line prints.
int32_t element_count = 0;


struct Cad_Context;
using Cad_Open = int (*)(Cad_Context&);
using Cad_Point = int (*)(Cad_Context&, const float* point, const float* values);
using Cad_Close = int (*)(Cad_Context&);

// The state of one export, handed through the walks as their void pointer. ExportCadFile picks
// open, point and close by the filter type. success starts at 1 and is only ever lowered, so a
// failed write anywhere decides the final result.
struct Cad_Context {
    std::string name;  // the export name with its part suffix
    std::FILE* first = nullptr;
    std::FILE* second = nullptr;
    // The order of this list carries meaning: the point writers fetch values by their place in it.
    const QuantityList* quantities = nullptr;
    // The identity, used when no plot frame is given.
    Transform3D transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    Cad_Open open = nullptr;
    Cad_Point point = nullptr;
    Cad_Close close = nullptr;
    Geometric* part = nullptr;
    int type = 0;
    int success = 1;
    // The section numbering of DICAD and ALLPLAN.
    int section = 0;
    // Makes the first point write a section line even if its angles equal the initial 0 and 0.
    bool sectionWritten = false;
    float sectionV1 = 0, sectionV2 = 0;
    // Sized once to the quantity count and overwritten for each vertex, together with states.
    std::vector<float> values;
    std::vector<int32_t> states;
};

void Busy() {
    if (IsBusyFct) IsBusyFct();
}

// Value k (counted from 1) of the node's list; 0 beyond the list.
float Value(const Cad_Context& c, const float* values, int k) {
    // Lists shorter than a format expects are filled up: the crosses below have 8 quantities, so
    // the formats asking for value 9 print 0.
    return k >= 1 && k <= c.quantities->count ? values[k - 1] : 0.0f;
}

// ---- Gathering ----

bool Collect_Cad_Node_Values(Geometric* object, void* data) {
    // First walk: counts the elements and adds every vertex with its values to the node tables.
    // The same node comes by once for each vertex object that carries its index.
    auto& c = *static_cast<Cad_Context*>(data);
    // Elements are counted before the vertex test below, which ends the visit for them. An object
    // that is also a position is not counted.
    if ((As<FEShellTriangle>(object) || As<FEShellQuadrilateral>(object)) &&
        !As<FEShellPosition>(object))
        ++element_count;
    int32_t k = -1;
    Geometric* node = Node_Of_Cad_Object(object, &k);
    // The tables have room for n nodes only, so an index outside 0..n-1 is passed over.
    if (!node || k < 0 || k >= tables.n) return true;
    const int32_t m = tables.m;
    std::vector<float>& values = c.values;
    std::vector<int32_t>& states = c.states;
    for (int32_t i = 0; i < m; ++i) {
        // The state is passed by reference and may be changed by the call, so it is set to 1 again
        // for each quantity.
        states[i] = 1;
        values[i] = node->scalarValue(states[i], c.quantities->items[i], 0);
    }
    float x = 0, y = 0, thickness = 0;
    // Position and thickness are read only on the node's first visit; later visits pass zeros for
    // them.
    if (!tables.started[k]) {
        const Vec3 at = static_cast<Point*>(node->castTo(&Point::descriptor))->position();
        Vec3 p;
        // The export uses the coordinates of the plot frame, not those of the model.
        Transform_Apply(p, at, c.transform);
        int32_t s = 1;
        thickness = node->scalarValue(s, Thickness_Quantity, 0);
        x = p.x, y = p.y;
    }
    Node_Add_Use(tables, k, node->getNumber(), x, y, thickness, values.data(), states.data());
    Busy();
    return true;
}

// The corner's node number, replaced by the node it was merged into.
int32_t Corner_Number(const Point* corner) {
    // Node_Of_Cad_Object takes a non-const object but only reads its index.
    auto* p = const_cast<Point*>(corner);
    int32_t k = -1;
    Geometric* node = Node_Of_Cad_Object(p, &k);
    if (!node) return 0;
    // A negative merge target means the node stands for itself. The targets must be final here, so
    // Merge_Coincident_Nodes has to run before the elements are collected.
    if (k >= 0 && k < tables.n && tables.started[k] && tables.mergeTarget[k] >= 0)
        return tables.mergeTarget[k];
    return node->getNumber();
}

// Second walk, for ALLPLAN only: records each triangle and quadrilateral with its number and
// corner node numbers.
bool Collect_Cad_Elements(Geometric* object, void*) {
    // Never gathers more records than the first walk counted.
    if (int32_t(elements.size()) >= element_count) return true;
    Element_Record r{0, int32_t(elements.size()), {0, 0, 0, 0}};
    if (auto* tri = As<FEShellTriangle>(object)) {
        r.number = tri->getNumber();
        for (int i = 0; i < 3; ++i) r.corners[i] = Corner_Number(tri->corners[i]);
    } else if (auto* q = As<FEShellQuadrilateral>(object)) {
        r.number = q->getNumber();
        for (int i = 0; i < 4; ++i) r.corners[i] = Corner_Number(q->corners[i]);
    } else {
        return true;
    }
    elements.push_back(r);
    return true;
}

// Last walk: writes each node with values once, although several vertices share it.
bool Write_Cad_Node(Geometric* object, void* data) {
    auto& c = *static_cast<Cad_Context*>(data);
    Node_Tables& t = tables;
    int32_t k = -1;
    if (!Node_Of_Cad_Object(object, &k) || k < 0 || k >= t.n || !t.started[k]) return true;
    // A node already used up is passed over, so its count cannot fall below 0.
    if (t.uses[k] == 0) return true;
    // Each visit takes one use away and the last one writes the point: with 4 uses the count goes
    // 3, 2, 1, 0 and the fourth visit writes. The count also falls for nodes without values.
    if (--t.uses[k] == 0 && t.hasValues[k]) {
        Busy();
        // points holds 3 floats per node and maxima holds m, hence the two strides. The writer's
        // result is not needed here, as it records a failure in c.success.
        c.point(c, &t.points[size_t(k) * 3], &t.maxima[size_t(k) * t.m]);
    }
    return true;
}

// ---- Files ----

bool Ends_With_No_Case(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // Without this test the unsigned difference below would wrap around for a name shorter than
    // the suffix.
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(s[s.size() - n + i])) !=
            std::toupper(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

// The export name's own suffix of the filter type, stripped before the part suffix goes on.
std::string Strip_Filter_Suffix(std::string name, int type) {
    static const char* const bew[] = {".BEW", nullptr};
    // The longer endings come first: if ".DXF" were tried before "AU.DXF", "planAU.DXF" would
    // leave "planAU" and the export would be named "planAUAU.DXF".
    static const char* const dxf[] = {"AU.DXF", "AO.DXF", ".DXF", nullptr};
    static const char* const bau[] = {".FEU", ".FEO", nullptr};
    static const char* const cfe[] = {".CFE", nullptr};
    static const char* const fem[] = {".FEM", nullptr};
    static const char* const asf[] = {".ASF", nullptr};
    const char* const* list = type == 0 ? bew : type == 1 || type == 4 ? dxf : type == 2 ? bau
                            : type == 3 ? cfe : type == 5 ? fem : asf;
    // Only the first matching suffix is removed; a name without one stays as it is.
    for (; *list; ++list)
        if (Ends_With_No_Case(name, *list)) {
            name.resize(name.size() - std::strlen(*list));
            break;
        }
    return name;
}

// A name without folder lies in the component's folder.
std::string File_Path(const std::string& name) {
    const char* dir = Get_Work_Dir();
    // Names starting with a slash or backslash, or with a colon as second character (a drive
    // letter), are taken as they are. A relative folder such as "sub/plan" still goes below the
    // work folder.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':') ||
        !dir || !*dir)
        return name;
    std::string path = dir;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    return path + name;
}

// Opens the export name plus suffix. On failure it reports the file, clears c.success and returns
// null, so callers only have to stop.
std::FILE* Open_File(Cad_Context& c, const char* suffix, const char* mode) {
    const std::string file = File_Path(c.name + suffix);
    std::FILE* f = std::fopen(file.c_str(), mode);
    if (!f) {
        PrintMessage("Fehler beim Erzeugen der CAD-Exportdatei\n%s", file.c_str());
        c.success = 0;
    }
    return f;
}

// Closes the file and sets the caller's pointer to null; a null file is accepted. The return value
// is always 1, a failure shows in c.success.
int Close_Tested(Cad_Context& c, std::FILE*& f) {
    if (!f) return 1;
    // The error flag has to be read before fclose, after which the stream no longer exists.
    if (std::ferror(f)) c.success = 0;
    // Buffered output may be written only now, so a full disk can first show up here.
    if (std::fclose(f) != 0) c.success = 0;
    f = nullptr;
    return 1;
}

int Close_Cad_File(Cad_Context& c) { return Close_Tested(c, c.first); }

std::string Title_Line(const Cad_Context& c) {
    char buf[400];
    // The part may be unnamed or missing; the title then has an empty name or, for a part that is
    // neither group nor position, question marks.
    const char* name = c.part ? c.part->name() : nullptr;
    if (auto* g = As<FEShellPositionGroup>(c.part))
        std::snprintf(buf, sizeof buf, "Positionsgruppe %ld: %s", long(g->getNumber()), name ? name : "");
    else if (auto* p = As<FEShellPosition>(c.part))
        std::snprintf(buf, sizeof buf, "Position %ld: %s", long(p->getNumber()), name ? name : "");
    else
        std::snprintf(buf, sizeof buf, "%s", name && c.part ? name : "?????");
    return buf;
}

// Writes the bounding box of the nodes as four corners without repeating the first: a box of 0, 0,
// 4, 3 gives (0,0), (0,3), (4,3), (4,0). The node tables must be filled before.
void Write_Rectangle(std::FILE* f) {
    const float* b = tables.box;
    std::fprintf(f, "GL POLY%3d\n", 4);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[0], b[1], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[0], b[3], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[2], b[3], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[2], b[1], 0.0);
}

int Open_Cad_Aicad(Cad_Context& c) { return (c.first = Open_File(c, ".BEW", "w")) ? 1 : 0; }

// One line per node: x, y, a zero height, then values 3, 4, 9 and 7, 8, 9. Value 9 stands in both
// triples.
int Write_Cad_Point_Aicad(Cad_Context& c, const float* p, const float* v) {
    if (std::fprintf(c.first, "%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f\n", p[0], p[1], 0.0,
                     Value(c, v, 3), Value(c, v, 4), Value(c, v, 9), Value(c, v, 7), Value(c, v, 8),
                     Value(c, v, 9)) < 0) {
        c.success = 0;
        return 0;
    }
    return 1;
}

// A DXF file reduced to its ENTITIES section; Dxf_Tail closes the section and the file.
const char Dxf_Head[] = "0\nSECTION\n2\nENTITIES\n";
const char Dxf_Tail[] = "0\nENDSEC\n0\nEOF\n";

int Open_Cad_Dxf(Cad_Context& c) {
    if (!(c.first = Open_File(c, "AU.DXF", "w"))) return 0;
    if (!(c.second = Open_File(c, "AO.DXF", "w"))) {
        // ExportCadFile does not call close after a failed open, so the file already open is
        // closed here.
        std::fclose(c.first);
        c.first = nullptr;
        return 0;
    }
    std::fputs(Dxf_Head, c.first);
    std::fputs(Dxf_Head, c.second);
    return 1;
}

// Draws two lines of length 2 crossing at the point, one in each direction, and each value as a
// text turned to its direction, 2 units from the centre.
bool Write_Dxf_Value_Cross(std::FILE* f, double X, double Y, double first, double second,
                           double a, double b) {
    // Radians serve cos and sin only; the text rotation in group 50 is written in degrees.
    const double ra = a * Degree, rb = b * Degree;
    const char* text = "0\nTEXT\n8\n1\n62\n7\n40\n5\n50\n%.3f\n1\n%.2f\n7\nSTANDARD\n72\n0\n10\n%.3f\n"
                       "20\n%.3f\n30\n0.\n";
    const char* line = "0\nLINE\n8\n1\n62\n7\n10\n%.3f\n20\n%.3f\n30\n0.\n11\n%.3f\n21\n%.3f\n31\n0.\n";
    bool ok = std::fprintf(f, text, a, first, X + 2 * std::cos(ra), Y + 2 * std::sin(ra)) >= 0;
    // The write stands before "&& ok" so that it runs even after an earlier failure.
    ok = std::fprintf(f, text, b, second, X + 2 * std::cos(rb), Y + 2 * std::sin(rb)) >= 0 && ok;
    ok = std::fprintf(f, line, X + std::cos(ra), Y + std::sin(ra), X - std::cos(ra), Y - std::sin(ra)) >= 0 && ok;
    ok = std::fprintf(f, line, X + std::cos(rb), Y + std::sin(rb), X - std::cos(rb), Y - std::sin(rb)) >= 0 && ok;
    return ok && !std::ferror(f);
}

int Write_Cad_Point_Dxf(Cad_Context& c, const float* p, const float* v) {
    // One drawing unit is a hundredth of a coordinate unit: x = 1.25 is drawn at 125.
    const double X = 100.0 * p[0], Y = 100.0 * p[1];
    // Value 2 is the angle from the first direction to the second: 30 and 90 give directions of 30
    // and 120 degrees.
    const double a = Value(c, v, 1), b = double(Value(c, v, 1)) + Value(c, v, 2);
    // The AU file takes values 7 and 8, the AO file values 3 and 4, at the same place and with the
    // same directions.
    bool ok = Write_Dxf_Value_Cross(c.first, X, Y, Value(c, v, 7), Value(c, v, 8), a, b);
    ok = Write_Dxf_Value_Cross(c.second, X, Y, Value(c, v, 3), Value(c, v, 4), a, b) && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}

// The tail must be written before closing. Either file may be null.
int Close_Two(Cad_Context& c, const char* tail) {
    if (c.first) std::fputs(tail, c.first);
    if (c.second) std::fputs(tail, c.second);
    Close_Tested(c, c.first);
    Close_Tested(c, c.second);
    return 1;
}
int Close_Cad_Dxf(Cad_Context& c) { return Close_Two(c, Dxf_Tail); }

int Open_Cad_Baucad(Cad_Context& c) {
    if (!(c.first = Open_File(c, ".FEU", "w"))) return 0;
    if (!(c.second = Open_File(c, ".FEO", "w"))) {
        std::fclose(c.first);
        c.first = nullptr;
        return 0;
    }
    std::fputs("[M]\n0\n0\n0\n", c.first);
    std::fputs("[M]\n0\n0\n0\n", c.second);
    return 1;
}

int Write_Cad_Point_Baucad(Cad_Context& c, const float* p, const float* v) {
    const char* form = "%.4f\n%.4f\n0.\n0.\n%.4f\n%.4f\n0.\n0.\n0.\n0.\n";
    // The .FEU values are written with their sign turned, so 3.2 becomes -3.2000; the .FEO values
    // keep theirs.
    bool ok = std::fprintf(c.first, form, p[0], p[1], -Value(c, v, 7), -Value(c, v, 8)) >= 0;
    ok = std::fprintf(c.second, form, p[0], p[1], Value(c, v, 3), Value(c, v, 4)) >= 0 && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}
int Close_Cad_Baucad(Cad_Context& c) { return Close_Two(c, "ENDE\n"); }

// Opened as binary, since a text stream may translate bytes of the floats that look like line
// ends.
int Open_Cad_Isb(Cad_Context& c) { return (c.first = Open_File(c, ".FEM", "wb")) ? 1 : 0; }

// Stores the float low byte first whatever the machine's own order: 1.0f, bits 3F800000, becomes
// 00 00 80 3F.
void Put_Float_LE(unsigned char* at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int Write_Cad_Point_Isb(Cad_Context& c, const float* p, const float* v) {
    // The last two floats are absolute directions: values 45 and 90 are stored as 45 and 135.
    // Records of 36 bytes follow each other without any header.
    const float record[9] = {p[0], p[1], Value(c, v, 3), Value(c, v, 4), Value(c, v, 7),
                             Value(c, v, 8), 0.0f, Value(c, v, 1), Value(c, v, 1) + Value(c, v, 2)};
    unsigned char bytes[36];
    for (int i = 0; i < 9; ++i) Put_Float_LE(bytes + 4 * i, record[i]);
    if (std::fwrite(bytes, 1, sizeof bytes, c.first) != sizeof bytes) {
        c.success = 0;
        return 0;
    }
    return 1;
}

int Close_Cad_Isb(Cad_Context& c) {
    if (c.first) std::fclose(c.first);
    c.first = nullptr;
    return 1;
}

// The section and node lines of DICAD and ALLPLAN; ALLPLAN writes value 2 also for "QR".
int Write_Section_Point(Cad_Context& c, const float* p, const float* v, bool allplan) {
    const float v1 = Value(c, v, 1), v2 = Value(c, v, 2);
    bool ok = true;
    // A new section line is needed only when the angles differ from those of the last one; nodes
    // in a row with equal angles share it.
    if (!c.sectionWritten || v1 != c.sectionV1 || v2 != c.sectionV2) {
        // Section numbers run from 1 to 99 and then start again at 1, which keeps them within
        // their two columns.
        c.section = c.section >= 99 ? 1 : c.section + 1;
        // "QR" marks directions at exactly 90 degrees, "QS" every other angle.
        const bool qr = v2 == 90.0f;
        ok = std::fprintf(c.first, "%s %2d%4d%2d%2d   0.000   0.000   0.000%8.3f%8.3f\n",
                          qr ? "QR" : "QS", c.section, int(p[2] * 100.0f), 35, 50, v1,
                          qr && !allplan ? 0.0f : v2) >= 0;
        c.sectionWritten = true;
        c.sectionV1 = v1, c.sectionV2 = v2;
    }
    // The node line carries no section number, so it belongs to the section line above it and the
    // order of the two matters.
    ok = std::fprintf(c.first, "QB  0 0%8.3f%8.3f%8.3f%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f\n", p[0], p[1],
                      0.0, Value(c, v, 3), Value(c, v, 4), Value(c, v, 9), Value(c, v, 7),
                      Value(c, v, 8), Value(c, v, 9)) >= 0 && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}

int Open_Cad_Dicad(Cad_Context& c) {
    if (!(c.first = Open_File(c, ".CFE", "w"))) return 0;
    // Starts the numbering anew, so the first point writes section 1.
    c.section = 0, c.sectionWritten = false;
    std::fprintf(c.first, "%s\n", Title_Line(c).c_str());
    Write_Rectangle(c.first);
    return 1;
}
int Write_Cad_Point_Dicad(Cad_Context& c, const float* p, const float* v) {
    return Write_Section_Point(c, p, v, false);
}

// Writes the complete node and element lists before any values. It therefore needs merged nodes,
// sorted records and collected elements.
int Open_Cad_Allplan(Cad_Context& c) {
    if (!(c.first = Open_File(c, ".ASF", "w"))) return 0;
    c.section = 0, c.sectionWritten = false;
    const Node_Tables& t = tables;
    std::fprintf(c.first, "%4.1f %-35.35s\n", 1.0, "Nemetschek ALLPLOT");
    std::fprintf(c.first, "%-40.40s\n", Title_Line(c).c_str());
    Write_Rectangle(c.first);
    std::fprintf(c.first, "GP KNOT%5d\n", t.valued);
    int32_t written = 0;
    for (const Node_Record& r : t.records) {
        // The "GP KNOT" line has already announced t.valued nodes, so only nodes with values may
        // be listed.
        if (!t.hasValues[r.index]) continue;
        // Sorting moved the records but not the points, so the point is found through the record's
        // index.
        const float* p = &t.points[size_t(r.index) * 3];
        std::fprintf(c.first, "%5d%8.3f%8.3f%8.3f\n", r.number, p[0], p[1], 0.0);
        ++written;
    }
    // A count that differs from the one announced would make the file unreadable by its own head
    // line, so the export is given up.
    bool ok = written == t.valued;
    if (ok) {
        std::fprintf(c.first, "GF ELEM%5d\n", element_count);
        int32_t written_elements = 0;
        for (const Element_Record& e : elements) {
            std::fprintf(c.first, "%5d%5d%5d%5d%5d\n", e.number, e.corners[0], e.corners[1],
                         e.corners[2], e.corners[3]);
            ++written_elements;
        }
        ok = written_elements == element_count;
    }
    if (!ok) {
        PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", File_Path(c.name + ".ASF").c_str());
        // Closed here because the caller skips close when open returns 0.
        std::fclose(c.first);
        c.first = nullptr;
        c.success = 0;
        return 0;
    }
    return 1;
}
int Write_Cad_Point_Allplan(Cad_Context& c, const float* p, const float* v) {
    return Write_Section_Point(c, p, v, true);
}

}  // namespace

// The quantities behind a list entry: the part's list for the entry's id or, failing that, for the
// quantity of its grid descriptor. Null if neither applies.
const QuantityList* Part_Quantity_List(Geometric* part, const ViewSelectionListRow* entry) {
    if (!part || !entry) return nullptr;
    if (const QuantityList* list = part->quantityList(entry->id)) return list;
    if (!entry->data) return nullptr;
    // The entry's data can be of several types. Its first pointer is compared with the three grid
    // property tables, and only a match allows the cast to GridQuantityDesc.
    void* slot = *static_cast<void* const*>(entry->data);
    if (slot == &Grid_Props_Vectors || slot == &Grid_Props_Node_Values ||
        slot == &Grid_Props_Element_Values)
        return part->quantityList(static_cast<const GridQuantityDesc*>(entry->data)->quantity);
    return nullptr;
}

namespace {

// The reinforcement cross of the design tables that a CAD item exports: direction 1 and the
// angle to direction 2 with the two bars of the top layer, the same of the bottom layer (the
// design summary: and the shear reinforcement). Per family the composites of its top and bottom
// tables (with their direction-free halves) and the cross they all export.
const int32_t Cross_Per_Collective[] = {236, 237, 86, 87, 238, 239, 88, 89};
const int32_t Cross_Extreme[] = {236, 237, 119, 120, 238, 239, 121, 122};
const int32_t Cross_Additional[] = {236, 237, 294, 295, 238, 239, 296, 297};
// The point writers rely on this order: places 1 and 2 are the top angles, 3 and 4 the top bars, 7
// and 8 the bottom bars.
const QuantityList Cross_Lists[] = {{Cross_Per_Collective, 8}, {Cross_Extreme, 8}, {Cross_Additional, 8}};
struct Cad_Family {
    // Unused places are 0 and are skipped in the search, so an entry with id 0 matches no family.
    int32_t composites[6];
    int32_t cross;  // index into Cross_Lists, -1: the design summary's own list 1056
};
const Cad_Family Cad_Families[] = {
    {{1069, 1070, 1071, 1072, 1073, 1074}, 0},
    {{1026, 1027, 1028, 1029, 0, 0}, 0},
    {{1079, 1080, 1081, 1082, 1083, 1084}, 1},
    {{1034, 1035, 1036, 1037, 0, 0}, 1},
    {{1093, 1094, 1095, 1096, 0, 0}, 2},
    {{1021, 1022, 1023, 1024, 1056, 0}, -1},
};

// The section CAD-EXPORT: filter type and export name; false when it cannot be read.
bool Read_Cad_Section(int* type, std::string* name) {
    std::FILE* f = Fopen_Work("XXQZ.EIN", "r");
    if (!f) return false;
    // The type is read only if the section line was found, as it stands right behind it.
    bool ok = Seek_Line(f, "CAD-EXPORT", 1) == 1 && std::fscanf(f, " %d", type) == 1;
    char buffer[241];
    // An empty name counts as a failure too, and ExportCadFile then ends without exporting.
    if (ok) ok = Read_Delimited_String(f, buffer, sizeof buffer, QRN_NAME_OPEN, QRN_NAME_CLOSE) > 0;
    std::fclose(f);
    if (!ok) return false;
    Trim_String(buffer, 3);
    *name = buffer;
    return true;
}

}  // namespace

// Choosing any table of a family exports its whole cross: entry 1070 is found in the first family
// and gives 236, 237, 86, 87, 238, 239, 88, 89. Entries of no family use their own list.
const QuantityList* Cad_Quantity_List(Geometric* part, const ViewSelectionListRow* entry) {
    if (!part || !entry) return nullptr;
    for (const Cad_Family& f : Cad_Families)
        for (int32_t id : f.composites)
            if (id != 0 && id == entry->id)
                return f.cross >= 0 ? &Cross_Lists[f.cross] : part->quantityList(1056);
    return Part_Quantity_List(part, entry);
}

// Returns the object itself if it is a 2D or 3D area vertex, otherwise null. nodeIndex is then
// left untouched, which is why callers preset it to -1.
Geometric* Node_Of_Cad_Object(Geometric* object, int32_t* nodeIndex) {
    const FEViewValueNodeDesc* desc = nullptr;
    if (auto* v3 = As<FEViewAreaVertex3D>(object))
        desc = v3;
    else if (auto* v2 = As<FEViewAreaVertex2D>(object))
        desc = v2;
    if (!desc) return nullptr;
    if (nodeIndex) *nodeIndex = desc->valueIndex;
    return object;
}

// The tables outlive a single export, so they are given back separately, once no further export
// needs them.
void Release_Cad_Node_Tables() {
    Release_Node_Tables(tables);
    elements.clear();
    element_count = 0;
}

// Returns 0 for a failure or an unusable part, and 1 for success, but also where nothing is
// exported: no readable section, an unknown filter type or too few quantities.
int ExportCadFile(Geometric* part, ViewSelectionListRow* entry, int32_t nodeCount, int32_t,
                  const Plot_Frame* frame) {
    Cad_Context c;
    if (!Read_Cad_Section(&c.type, &c.name)) return 1;
    if (c.type < 0 || c.type > 6) {
        PrintMessage("Unzul\x84ssiger Filtertyp %d der CAD-Exportdatei\n%s", c.type, c.name.c_str());
        return 1;
    }
    switch (c.type) {
    case 0: c.open = Open_Cad_Aicad, c.point = Write_Cad_Point_Aicad, c.close = Close_Cad_File; break;
    case 1:
    case 4: c.open = Open_Cad_Dxf, c.point = Write_Cad_Point_Dxf, c.close = Close_Cad_Dxf; break;
    case 2: c.open = Open_Cad_Baucad, c.point = Write_Cad_Point_Baucad, c.close = Close_Cad_Baucad; break;
    case 3: c.open = Open_Cad_Dicad, c.point = Write_Cad_Point_Dicad, c.close = Close_Cad_File; break;
    case 5: c.open = Open_Cad_Isb, c.point = Write_Cad_Point_Isb, c.close = Close_Cad_Isb; break;
    default: c.open = Open_Cad_Allplan, c.point = Write_Cad_Point_Allplan, c.close = Close_Cad_File; break;
    }
    // The export walks the part's members, so a part that is no group cannot be exported.
    if (!part || !entry || !part->asGroup()) return 0;
    c.quantities = Cad_Quantity_List(part, entry);
    if (!c.quantities) return 0;
    c.part = part;
    c.values.assign(c.quantities->count, 0.0f);
    c.states.assign(c.quantities->count, 0);
    if (frame) c.transform = frame->transform;
    // The filter's own suffix goes before the part's suffix is added: "plan.dxf" of position 1
    // gives "plan-Pos1AU.DXF", not "plan.dxf-Pos1AU.DXF".
    c.name = Strip_Filter_Suffix(c.name, c.type);
    char suffix[40] = "";
    if (auto* g = As<FEShellPositionGroup>(part))
        std::snprintf(suffix, sizeof suffix, "-Grp%ld", long(g->getNumber()));
    else if (auto* p = As<FEShellPosition>(part))
        std::snprintf(suffix, sizeof suffix, "-Pos%ld", long(p->getNumber()));
    c.name += suffix;
    // The writers use values up to the eighth, so shorter lists are passed over before any file is
    // created.
    if (c.quantities->count <= 7) return 1;
    elements.clear();
    // Has to be zero before the first walk, which counts it up.
    element_count = 0;
    if (nodeCount < 0 || !Prepare_Node_Tables(tables, nodeCount, c.quantities->count)) {
        PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", c.name.c_str());
        return 0;
    }
    GeoGroup* group = part->asGroup();
    group->forEach(Collect_Cad_Node_Values, &c, true, true);
    // Must come after all uses are gathered and before the corners are numbered and the nodes are
    // written.
    Merge_Coincident_Nodes(tables, true);
    // Only the record order changes; records with equal numbers keep the order in which they were
    // met.
    std::stable_sort(tables.records.begin(), tables.records.end(),
                     [](const Node_Record& a, const Node_Record& b) { return a.number < b.number; });
    if (c.type == 6) {
        group->forEach(Collect_Cad_Elements, &c, true, true);
        std::stable_sort(elements.begin(), elements.end(),
                         [](const Element_Record& a, const Element_Record& b) { return a.number < b.number; });
        element_count = int32_t(elements.size());
    } else {
        element_count = 0;
    }
    // A failed open has already reported the problem and closed its files.
    if (!c.open(c)) return 0;
    group->forEach(Write_Cad_Node, &c, true, true);
    // Closing can still clear c.success, so the result is tested only afterwards.
    c.close(c);
    if (!c.success) PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", c.name.c_str());
    return c.success;
}

// The printer's own stream is not used, as the export writes separate files. Without a context or
// an entry there is nothing to export and the result is 0.
int Print_Cad_Export(std::FILE*, Geometric* object, void* context) {
    auto* c = static_cast<PlotPrintContext*>(context);
    if (!c || !c->entry) return 0;
    const Plot_Frame* frame = Single_Object_Plot_Frame(object, c->label);
    // The node count of the whole world sizes the tables, not that of the part.
    return ExportCadFile(object, c->entry, World_Node_Count(), c->plotFlags, frame);
}
