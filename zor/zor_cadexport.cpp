// The CAD export.
#include "zor/zor_cadexport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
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
#include "zor/zor_print.h"
#include "zor/zor_printers.h"

namespace {

constexpr int32_t Thickness_Quantity = 230;
constexpr double Degree = 0.017453292519943295;

template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor)) : nullptr;
}

struct Node_Record {
    int32_t number, index, mergedInto;
};
struct Element_Record {
    int32_t number, index, corners[4];
};

// The node tables, kept for the run: replaced only when a part needs more room, and cleared
// only at the nodes the part before touched.
struct Node_Tables {
    int32_t n = 0, m = 0;
    std::vector<float> minima, maxima;  // n × m
    std::vector<uint8_t> seeded;        // n × m: the value has had a valid value
    std::vector<float> points;          // n × 3: x, y, thickness
    std::vector<uint8_t> uses, hasValues, started;
    std::vector<int32_t> numbers;       // node number per index
    std::vector<int32_t> mergeTarget;   // number of the node merged into, -1 none
    std::vector<int32_t> touched;       // indices in the order of their first use
    std::vector<Node_Record> records;   // sorted by node number after merging
    std::vector<Element_Record> elements;
    float box[4] = {0, 0, 0, 0};
    bool boxEmpty = true;
    int32_t valued = 0, elementCount = 0;
};
Node_Tables tables;

struct Cad_Context;
using Cad_Open = int (*)(Cad_Context&);
using Cad_Point = int (*)(Cad_Context&, const float* point, const float* values);
using Cad_Close = int (*)(Cad_Context&);

struct Cad_Context {
    std::string name;  // the export name with its part suffix
    std::FILE* first = nullptr;
    std::FILE* second = nullptr;
    const QuantityList* quantities = nullptr;
    Transform3D transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    Cad_Open open = nullptr;
    Cad_Point point = nullptr;
    Cad_Close close = nullptr;
    Geometric* part = nullptr;
    int type = 0;
    int success = 1;
    // The section numbering of DICAD and ALLPLAN.
    int section = 0;
    bool sectionWritten = false;
    float sectionV1 = 0, sectionV2 = 0;
};

void Busy() {
    if (IsBusyFct) IsBusyFct();
}

// Value k (counted from 1) of the node's list; 0 beyond the list.
float Value(const Cad_Context& c, const float* values, int k) {
    return k >= 1 && k <= c.quantities->count ? values[k - 1] : 0.0f;
}

// ---- Gathering ----

bool Collect_Cad_Node_Values(Geometric* object, void* data) {
    auto& c = *static_cast<Cad_Context*>(data);
    Node_Tables& t = tables;
    if ((As<FEShellTriangle>(object) || As<FEShellQuadrilateral>(object)) &&
        !As<FEShellPosition>(object))
        ++t.elementCount;
    int32_t k = -1;
    Geometric* node = Node_Of_Cad_Object(object, &k);
    if (!node || k < 0 || k >= t.n) return true;
    const int32_t m = t.m;
    float* mn = &t.minima[size_t(k) * m];
    float* mx = &t.maxima[size_t(k) * m];
    uint8_t* seeded = &t.seeded[size_t(k) * m];
    bool valid = false;
    if (!t.started[k]) {
        t.started[k] = 1;
        t.touched.push_back(k);
        const Vec3 at = static_cast<Point*>(node->castTo(&Point::descriptor))->position();
        Vec3 p;
        Transform_Apply(p, at, c.transform);
        int32_t s = 1;
        const float thickness = node->scalarValue(s, Thickness_Quantity, 0);
        float* pt = &t.points[size_t(k) * 3];
        pt[0] = p.x, pt[1] = p.y, pt[2] = s == Value_Delivered ? thickness : 0.0f;
        if (t.boxEmpty) {
            t.box[0] = t.box[2] = p.x, t.box[1] = t.box[3] = p.y;
            t.boxEmpty = false;
        } else {
            t.box[0] = std::min(t.box[0], p.x), t.box[1] = std::min(t.box[1], p.y);
            t.box[2] = std::max(t.box[2], p.x), t.box[3] = std::max(t.box[3], p.y);
        }
        t.numbers[k] = node->getNumber();
        t.records.push_back({node->getNumber(), k, -1});
    }
    for (int32_t i = 0; i < m; ++i) {
        int32_t s = 1;
        const float v = node->scalarValue(s, c.quantities->items[i], 0);
        if (s == Value_Delivered) {
            valid = true;
            // The range starts at the first valid value: a value without status must not
            // hold the extremes that the valid ones only widen.
            if (!seeded[i]) {
                mn[i] = mx[i] = v;
                seeded[i] = 1;
            } else if (v < mn[i]) {
                mn[i] = v;
            } else if (v > mx[i]) {
                mx[i] = v;
            }
        } else if (!seeded[i] && t.uses[k] == 0) {
            mn[i] = mx[i] = v;
        }
    }
    Busy();
    if (t.uses[k] < 255) ++t.uses[k];
    if (valid) t.hasValues[k] = 1;
    return true;
}

bool Agree(const Node_Tables& t, int32_t i, int32_t j, float g) {
    const float* pi = &t.points[size_t(i) * 3];
    const float* pj = &t.points[size_t(j) * 3];
    if (std::fabs(pi[0] - pj[0]) > g || std::fabs(pi[1] - pj[1]) > g) return false;
    const int32_t lim = std::min<int32_t>(2, t.m);
    for (int32_t v = 0; v < lim; ++v) {
        if (std::fabs(t.minima[size_t(i) * t.m + v] - t.minima[size_t(j) * t.m + v]) > 0.01f) return false;
        if (std::fabs(t.maxima[size_t(i) * t.m + v] - t.maxima[size_t(j) * t.m + v]) > 0.01f) return false;
    }
    return true;
}

// Merges nodes that lie on one another with equal leading values into the earlier one, in the
// order of the all-pairs search: node i in index order takes every later node j that still
// agrees with it. The candidates come from a grid of the tolerance's cell size.
void Merge_Nodes() {
    Node_Tables& t = tables;
    const float g = std::max(t.box[2] - t.box[0], t.box[3] - t.box[1]) * 1e-6f;
    const double cell = g > 0 ? double(g) : 1.0;
    auto key = [&](int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xffffffff); };
    auto cellOf = [&](float v, float lo) { return int64_t(std::floor((double(v) - lo) / cell)); };
    std::vector<int32_t> order;
    for (int32_t k : t.touched)
        if (t.hasValues[k] && t.uses[k]) order.push_back(k);
    std::sort(order.begin(), order.end());
    std::unordered_map<int64_t, std::vector<int32_t>> grid;
    grid.reserve(order.size() * 2);
    for (int32_t k : order)
        grid[key(cellOf(t.points[size_t(k) * 3], t.box[0]), cellOf(t.points[size_t(k) * 3 + 1], t.box[1]))]
            .push_back(k);
    std::vector<int32_t> near;
    for (int32_t i : order) {
        if (!t.hasValues[i] || !t.uses[i]) continue;
        const int64_t cx = cellOf(t.points[size_t(i) * 3], t.box[0]);
        const int64_t cy = cellOf(t.points[size_t(i) * 3 + 1], t.box[1]);
        near.clear();
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = grid.find(key(cx + dx, cy + dy));
                if (it == grid.end()) continue;
                for (int32_t j : it->second)
                    if (j > i && t.hasValues[j] && t.uses[j]) near.push_back(j);
            }
        std::sort(near.begin(), near.end());
        for (int32_t j : near) {
            if (!t.hasValues[j] || !t.uses[j] || !Agree(t, i, j, g)) continue;
            for (int32_t v = 0; v < t.m; ++v) {
                float& mi = t.minima[size_t(i) * t.m + v];
                float& ma = t.maxima[size_t(i) * t.m + v];
                mi = std::min(mi, t.minima[size_t(j) * t.m + v]);
                ma = std::max(ma, t.maxima[size_t(j) * t.m + v]);
            }
            t.uses[j] = 0;
            t.hasValues[j] = 0;
            t.mergeTarget[j] = t.numbers[i];
        }
    }
    t.valued = 0;
    for (int32_t k : t.touched)
        if (t.hasValues[k]) ++t.valued;
    for (Node_Record& r : t.records) r.mergedInto = t.mergeTarget[r.index];
    std::stable_sort(t.records.begin(), t.records.end(),
                     [](const Node_Record& a, const Node_Record& b) { return a.number < b.number; });
}

// The corner's node number, replaced by the node it was merged into.
int32_t Corner_Number(const Point* corner) {
    auto* p = const_cast<Point*>(corner);
    int32_t k = -1;
    Geometric* node = Node_Of_Cad_Object(p, &k);
    if (!node) return 0;
    if (k >= 0 && k < tables.n && tables.started[k] && tables.mergeTarget[k] >= 0)
        return tables.mergeTarget[k];
    return node->getNumber();
}

bool Collect_Cad_Elements(Geometric* object, void*) {
    Node_Tables& t = tables;
    if (int32_t(t.elements.size()) >= t.elementCount) return true;
    Element_Record r{0, int32_t(t.elements.size()), {0, 0, 0, 0}};
    if (auto* tri = As<FEShellTriangle>(object)) {
        r.number = tri->getNumber();
        for (int i = 0; i < 3; ++i) r.corners[i] = Corner_Number(tri->corners[i]);
    } else if (auto* q = As<FEShellQuadrilateral>(object)) {
        r.number = q->getNumber();
        for (int i = 0; i < 4; ++i) r.corners[i] = Corner_Number(q->corners[i]);
    } else {
        return true;
    }
    t.elements.push_back(r);
    return true;
}

bool Write_Cad_Node(Geometric* object, void* data) {
    auto& c = *static_cast<Cad_Context*>(data);
    Node_Tables& t = tables;
    int32_t k = -1;
    if (!Node_Of_Cad_Object(object, &k) || k < 0 || k >= t.n || !t.started[k]) return true;
    if (t.uses[k] == 0) return true;
    if (--t.uses[k] == 0 && t.hasValues[k]) {
        Busy();
        c.point(c, &t.points[size_t(k) * 3], &t.maxima[size_t(k) * t.m]);
    }
    return true;
}

// ---- Files ----

bool Ends_With_No_Case(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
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
    static const char* const dxf[] = {"AU.DXF", "AO.DXF", ".DXF", nullptr};
    static const char* const bau[] = {".FEU", ".FEO", nullptr};
    static const char* const cfe[] = {".CFE", nullptr};
    static const char* const fem[] = {".FEM", nullptr};
    static const char* const asf[] = {".ASF", nullptr};
    const char* const* list = type == 0 ? bew : type == 1 || type == 4 ? dxf : type == 2 ? bau
                            : type == 3 ? cfe : type == 5 ? fem : asf;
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
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':') ||
        !dir || !*dir)
        return name;
    std::string path = dir;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    return path + name;
}

std::FILE* Open_File(Cad_Context& c, const char* suffix, const char* mode) {
    const std::string file = File_Path(c.name + suffix);
    std::FILE* f = std::fopen(file.c_str(), mode);
    if (!f) {
        PrintMessage("Fehler beim Erzeugen der CAD-Exportdatei\n%s", file.c_str());
        c.success = 0;
    }
    return f;
}

int Close_Tested(Cad_Context& c, std::FILE*& f) {
    if (!f) return 1;
    if (std::ferror(f)) c.success = 0;
    if (std::fclose(f) != 0) c.success = 0;
    f = nullptr;
    return 1;
}

int Close_Cad_File(Cad_Context& c) { return Close_Tested(c, c.first); }

std::string Title_Line(const Cad_Context& c) {
    char buf[400];
    const char* name = c.part ? c.part->name() : nullptr;
    if (auto* g = As<FEShellPositionGroup>(c.part))
        std::snprintf(buf, sizeof buf, "Positionsgruppe %ld: %s", long(g->getNumber()), name ? name : "");
    else if (auto* p = As<FEShellPosition>(c.part))
        std::snprintf(buf, sizeof buf, "Position %ld: %s", long(p->getNumber()), name ? name : "");
    else
        std::snprintf(buf, sizeof buf, "%s", name && c.part ? name : "?????");
    return buf;
}

void Write_Rectangle(std::FILE* f) {
    const float* b = tables.box;
    std::fprintf(f, "GL POLY%3d\n", 4);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[0], b[1], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[0], b[3], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[2], b[3], 0.0);
    std::fprintf(f, "%8.3f%8.3f%8.3f\n", b[2], b[1], 0.0);
}

int Open_Cad_Aicad(Cad_Context& c) { return (c.first = Open_File(c, ".BEW", "w")) ? 1 : 0; }

int Write_Cad_Point_Aicad(Cad_Context& c, const float* p, const float* v) {
    if (std::fprintf(c.first, "%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f\n", p[0], p[1], 0.0,
                     Value(c, v, 3), Value(c, v, 4), Value(c, v, 9), Value(c, v, 7), Value(c, v, 8),
                     Value(c, v, 9)) < 0) {
        c.success = 0;
        return 0;
    }
    return 1;
}

const char Dxf_Head[] = "0\nSECTION\n2\nENTITIES\n";
const char Dxf_Tail[] = "0\nENDSEC\n0\nEOF\n";

int Open_Cad_Dxf(Cad_Context& c) {
    if (!(c.first = Open_File(c, "AU.DXF", "w"))) return 0;
    if (!(c.second = Open_File(c, "AO.DXF", "w"))) {
        std::fclose(c.first);
        c.first = nullptr;
        return 0;
    }
    std::fputs(Dxf_Head, c.first);
    std::fputs(Dxf_Head, c.second);
    return 1;
}

bool Write_Dxf_Value_Cross(std::FILE* f, double X, double Y, double first, double second,
                           double a, double b) {
    const double ra = a * Degree, rb = b * Degree;
    const char* text = "0\nTEXT\n8\n1\n62\n7\n40\n5\n50\n%.3f\n1\n%.2f\n7\nSTANDARD\n72\n0\n10\n%.3f\n"
                       "20\n%.3f\n30\n0.\n";
    const char* line = "0\nLINE\n8\n1\n62\n7\n10\n%.3f\n20\n%.3f\n30\n0.\n11\n%.3f\n21\n%.3f\n31\n0.\n";
    bool ok = std::fprintf(f, text, a, first, X + 2 * std::cos(ra), Y + 2 * std::sin(ra)) >= 0;
    ok = std::fprintf(f, text, b, second, X + 2 * std::cos(rb), Y + 2 * std::sin(rb)) >= 0 && ok;
    ok = std::fprintf(f, line, X + std::cos(ra), Y + std::sin(ra), X - std::cos(ra), Y - std::sin(ra)) >= 0 && ok;
    ok = std::fprintf(f, line, X + std::cos(rb), Y + std::sin(rb), X - std::cos(rb), Y - std::sin(rb)) >= 0 && ok;
    return ok && !std::ferror(f);
}

int Write_Cad_Point_Dxf(Cad_Context& c, const float* p, const float* v) {
    const double X = 100.0 * p[0], Y = 100.0 * p[1];
    const double a = Value(c, v, 1), b = double(Value(c, v, 1)) + Value(c, v, 2);
    bool ok = Write_Dxf_Value_Cross(c.first, X, Y, Value(c, v, 7), Value(c, v, 8), a, b);
    ok = Write_Dxf_Value_Cross(c.second, X, Y, Value(c, v, 3), Value(c, v, 4), a, b) && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}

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
    bool ok = std::fprintf(c.first, form, p[0], p[1], -Value(c, v, 7), -Value(c, v, 8)) >= 0;
    ok = std::fprintf(c.second, form, p[0], p[1], Value(c, v, 3), Value(c, v, 4)) >= 0 && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}
int Close_Cad_Baucad(Cad_Context& c) { return Close_Two(c, "ENDE\n"); }

int Open_Cad_Isb(Cad_Context& c) { return (c.first = Open_File(c, ".FEM", "wb")) ? 1 : 0; }

void Put_Float_LE(unsigned char* at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int Write_Cad_Point_Isb(Cad_Context& c, const float* p, const float* v) {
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
    if (!c.sectionWritten || v1 != c.sectionV1 || v2 != c.sectionV2) {
        c.section = c.section >= 99 ? 1 : c.section + 1;
        const bool qr = v2 == 90.0f;
        ok = std::fprintf(c.first, "%s %2d%4d%2d%2d   0.000   0.000   0.000%8.3f%8.3f\n",
                          qr ? "QR" : "QS", c.section, int(p[2] * 100.0f), 35, 50, v1,
                          qr && !allplan ? 0.0f : v2) >= 0;
        c.sectionWritten = true;
        c.sectionV1 = v1, c.sectionV2 = v2;
    }
    ok = std::fprintf(c.first, "QB  0 0%8.3f%8.3f%8.3f%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f\n", p[0], p[1],
                      0.0, Value(c, v, 3), Value(c, v, 4), Value(c, v, 9), Value(c, v, 7),
                      Value(c, v, 8), Value(c, v, 9)) >= 0 && ok;
    if (!ok) c.success = 0;
    return ok ? 1 : 0;
}

int Open_Cad_Dicad(Cad_Context& c) {
    if (!(c.first = Open_File(c, ".CFE", "w"))) return 0;
    c.section = 0, c.sectionWritten = false;
    std::fprintf(c.first, "%s\n", Title_Line(c).c_str());
    Write_Rectangle(c.first);
    return 1;
}
int Write_Cad_Point_Dicad(Cad_Context& c, const float* p, const float* v) {
    return Write_Section_Point(c, p, v, false);
}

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
        if (!t.hasValues[r.index]) continue;
        const float* p = &t.points[size_t(r.index) * 3];
        std::fprintf(c.first, "%5d%8.3f%8.3f%8.3f\n", r.number, p[0], p[1], 0.0);
        ++written;
    }
    bool ok = written == t.valued;
    if (ok) {
        std::fprintf(c.first, "GF ELEM%5d\n", t.elementCount);
        int32_t elements = 0;
        for (const Element_Record& e : t.elements) {
            std::fprintf(c.first, "%5d%5d%5d%5d%5d\n", e.number, e.corners[0], e.corners[1],
                         e.corners[2], e.corners[3]);
            ++elements;
        }
        ok = elements == t.elementCount;
    }
    if (!ok) {
        PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", File_Path(c.name + ".ASF").c_str());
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

// ---- Tables ----

void Clear_Touched() {
    Node_Tables& t = tables;
    for (int32_t k : t.touched) {
        t.uses[k] = t.hasValues[k] = t.started[k] = 0;
        t.mergeTarget[k] = -1;
        t.numbers[k] = -1;
        std::fill_n(t.seeded.begin() + size_t(k) * t.m, t.m, uint8_t(0));
    }
    t.touched.clear();
    t.records.clear();
    t.elements.clear();
    t.boxEmpty = true;
    t.box[0] = t.box[1] = t.box[2] = t.box[3] = 0;
    t.valued = t.elementCount = 0;
}

// Room for n nodes of m values; false when the memory cannot be had.
bool Prepare_Tables(int32_t n, int32_t m) {
    Node_Tables& t = tables;
    Clear_Touched();
    if (n == t.n && m == t.m) return true;
    try {
        const size_t nm = size_t(n) * size_t(m);
        t.minima.assign(nm, 0.0f);
        t.maxima.assign(nm, 0.0f);
        t.seeded.assign(nm, 0);
        t.points.assign(size_t(n) * 3, 0.0f);
        t.uses.assign(n, 0);
        t.hasValues.assign(n, 0);
        t.started.assign(n, 0);
        t.numbers.assign(n, -1);
        t.mergeTarget.assign(n, -1);
        t.n = n, t.m = m;
    } catch (const std::bad_alloc&) {
        Release_Cad_Node_Tables();
        return false;
    }
    return true;
}

// The quantity list the part offers for the entry: by the entry's id, or by the quantity of its
// number or vector descriptor.
const QuantityList* Part_Quantity_List(Geometric* part, const ViewSelectionListRow* entry) {
    if (const QuantityList* list = part->quantityList(entry->id)) return list;
    if (!entry->data) return nullptr;
    void* slot = *static_cast<void* const*>(entry->data);
    if (slot == &Grid_Props_Vectors || slot == &Grid_Props_Node_Values ||
        slot == &Grid_Props_Element_Values)
        return part->quantityList(static_cast<const GridQuantityDesc*>(entry->data)->quantity);
    return nullptr;
}

// The section CAD-EXPORT: filter type and export name; false when it cannot be read.
bool Read_Cad_Section(int* type, std::string* name) {
    std::FILE* f = Fopen_Work("XXQZ.EIN", "r");
    if (!f) return false;
    bool ok = Seek_Line(f, "CAD-EXPORT", 1) == 1 && std::fscanf(f, " %d", type) == 1;
    char buffer[241];
    if (ok) ok = Read_Delimited_String(f, buffer, sizeof buffer, QRN_NAME_OPEN, QRN_NAME_CLOSE) > 0;
    std::fclose(f);
    if (!ok) return false;
    Trim_String(buffer, 3);
    *name = buffer;
    return true;
}

}  // namespace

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

void Release_Cad_Node_Tables() { tables = Node_Tables(); }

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
    if (!part || !entry || !part->asGroup()) return 0;
    c.quantities = Part_Quantity_List(part, entry);
    if (!c.quantities) return 0;
    c.part = part;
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
    if (c.quantities->count <= 7) return 1;
    if (nodeCount < 0 || !Prepare_Tables(nodeCount, c.quantities->count)) {
        PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", c.name.c_str());
        return 0;
    }
    GeoGroup* group = part->asGroup();
    group->forEach(Collect_Cad_Node_Values, &c, true, true);
    Merge_Nodes();
    if (c.type == 6) {
        group->forEach(Collect_Cad_Elements, &c, true, true);
        std::stable_sort(tables.elements.begin(), tables.elements.end(),
                         [](const Element_Record& a, const Element_Record& b) { return a.number < b.number; });
        tables.elementCount = int32_t(tables.elements.size());
    } else {
        tables.elementCount = 0;
    }
    if (!c.open(c)) return 0;
    group->forEach(Write_Cad_Node, &c, true, true);
    c.close(c);
    if (!c.success) PrintMessage("Fehler beim Erstellen der CAD-Exportdatei\n%s", c.name.c_str());
    return c.success;
}

int Print_Cad_Export(std::FILE*, Geometric* object, void* context) {
    auto* c = static_cast<PlotPrintContext*>(context);
    if (!c || !c->entry) return 0;
    const Plot_Frame* frame = Single_Object_Plot_Frame(object, c->label);
    int32_t nodes = 0;
    if (auto* world = As<FEShellView>(Zor.systemWorld)) nodes = world->counts[0];
    return ExportCadFile(object, c->entry, nodes, c->plotFlags, frame);
}
