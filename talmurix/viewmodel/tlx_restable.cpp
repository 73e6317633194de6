// Result tables of nodes, grid points, grid cells and objects.
#include "talmurix/viewmodel/tlx_restable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/viewmodel/tlx_tablesheet.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemogrft/olitable.h"
#include "workfile.h"

namespace {

// Module-wide row buffers: they grow and are never shrunk, so that a row needs no allocation.
std::vector<float> values(60), thresholds(60), maxima(60);
std::vector<int32_t> statuses(60);
void Reserve(size_t n) {
    if (values.size() >= n) return;
    values.resize(n);
    thresholds.resize(n);
    maxima.resize(n);
    statuses.resize(n);
}

std::string layer_caption, layer_name;
bool layer_set = false;

constexpr int32_t Print_Bits = Value_Print_Emphasised | Value_Print_Blank;

bool Present(int32_t s) { return s & Value_Status_Present; }
// Missing without an error: "no such value" (8), "no value" (4, the object's default) and an
// empty answer (0). Anything else stops the table.
bool Missing_Ok(int32_t s) {
    int32_t core = s & ~Print_Bits;
    return (core & Value_Status_Missing) || core == 0 || core == Value_Status_No_Value;
}

unsigned char Fill_Char(int32_t s) {
    unsigned char c = '?';
    if (s & Value_Print_Blank) c = ' ';
    if (s & Value_Status_Missing) c = '-';
    if (s & Value_Status_No_Value) c = 0xA7;
    return c;
}

bool Put(std::FILE* f, const std::string& s) {
    return s.empty() || std::fwrite(s.data(), 1, s.size(), f) == s.size();
}

// The conversion letters of a format in order ('%%' skipped); false for '*'.
bool Conversion_Letters(const char* f, std::string& letters) {
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++p;
        while (*p && std::strchr("-+ #0'123456789.hlLqjzt", *p)) ++p;
        if (!*p || *p == '*') return false;
        letters += *p;
    }
    return true;
}

bool Letters_Are(const std::string& letters, const char* kinds) {
    if (letters.size() > std::strlen(kinds)) return false;
    for (size_t i = 0; i < letters.size(); ++i) {
        const bool text = letters[i] == 's',
                   real = std::strchr("fFeEgGaA", letters[i]) != nullptr,
                   integer = std::strchr("diuxXoc", letters[i]) != nullptr;
        if (kinds[i] == 's' ? !text : kinds[i] == 'd' ? !integer : !real) return false;
    }
    return true;
}

// Heading cell (row, column) filled from its own format with two texts or two numbers; cleared
// when the cell's format takes anything else.
void Cell_With(TableFormat* format, int row, int column, const char* kinds, const char* a,
               const char* b, double x, double y) {
    if (row > 2 || column < 0 || column >= int(format->rows[row].size())) return;
    const TableCell& cell = format->rows[row][size_t(column)];
    std::string letters;
    if (cell.hasFormat && Conversion_Letters(cell.format.c_str(), letters) &&
        Letters_Are(letters, kinds)) {
        const TableArg texts[2] = {Text_Arg(a), Text_Arg(b)}, numbers[2] = {Real_Arg(x), Real_Arg(y)};
        Table_Set_Cell_Args(format, row, column, kinds[0] == 's' ? texts : numbers, 2);
        return;
    }
    Table_Clear_Cell(format, row, column);
}

}  // namespace

void Write_Group_Caption(TableFormat* format, Geometric* group) {
    char caption[101], name[101];
    bool has = group && !(format->option & 0x20) && group->getNumber() > 0 &&
               group->typeNameInto(caption, sizeof caption) && *caption;
    if (!has) {
        Table_Clear_Cell(format, 0, 1);
        return;
    }
    if (!group->nameInto(name, sizeof name)) name[0] = 0;
    Cell_With(format, 0, 1, "ss", caption, name, 0, 0);
}

void Write_Layer_Caption(TableFormat* format) {
    if ((format->option & 0x10) || !layer_set) {
        Table_Clear_Cell(format, 1, 2);
        return;
    }
    Cell_With(format, 1, 2, "ss", layer_caption.c_str(), layer_name.c_str(), 0, 0);
}

void Write_Threshold_Cell(TableFormat* format, float percent, float absolute) {
    if (percent > 0 || absolute > 0)
        Cell_With(format, 2, 1, "ff", nullptr, nullptr, percent, absolute);
    else
        Table_Clear_Cell(format, 2, 1);
}

// The two range rows (closing blocks 0 and 1, their first cell) with the minima and maxima.
void Write_Range_Rows(TableFormat* format, int n, const float* minima, const float* maxima) {
    if (n > 24) return;
    const float* rows[2] = {minima, maxima};
    for (int k = 0; k < 2; ++k) {
        if (format->closing[k].empty() || !format->closing[k][0].hasFormat) continue;
        RowTemplate t;
        TableCell& cell = format->closing[k][0];
        if (!Row_Template_Parse(cell.format.c_str(), t) || int(t.conversions.size()) > n) continue;
        bool real = std::none_of(t.conversions.begin(), t.conversions.end(),
                                 [](const RowConversion& c) { return c.integer; });
        if (!real) continue;
        std::string text = t.lead;
        char buf[64];
        for (size_t i = 0; i < t.conversions.size(); ++i) {
            std::snprintf(buf, sizeof buf, t.conversions[i].spec.c_str(), double(rows[k][i]));
            text += buf;
            text += t.conversions[i].rest;
        }
        cell.text = text;
    }
}

namespace {

struct Extremes {
    std::vector<float> lo, hi;
    explicit Extremes(int n) : lo(size_t(n), 0), hi(size_t(n), 0), seen(size_t(n), false) {}
    std::vector<bool> seen;
    void add(int i, float v) {
        if (!seen[size_t(i)]) lo[size_t(i)] = hi[size_t(i)] = v;
        lo[size_t(i)] = std::min(lo[size_t(i)], v);
        hi[size_t(i)] = std::max(hi[size_t(i)], v);
        seen[size_t(i)] = true;
    }
};

bool Is_Node(Geometric* m) { return m && !m->asGroup() && m->paramDimension() == 0; }

// The position the node belongs to (the first position among its owners), or none.
Geometric* Owning_Position(Geometric* node) {
    Geometric* o = node->owner();
    for (int depth = 0; o && depth < 16; ++depth, o = o->owner())
        if (o->isKindOf(&FEViewPosition::descriptor)) return o;
    return nullptr;
}

// Where an area vertex is printed: at the model's x and y when its position's plane lies in the
// model's x-y plane (every position of a plate or a wall, however its own axes are turned and
// wherever its origin is placed), else at its coordinates in that plane measured from the
// model's origin.
Vec3 Printed_Area_Vertex(const FEViewAreaVertex3D* v, Geometric* position) {
    if (!position) return {v->planeU, v->planeV, 0};
    const Vec3 origin = position->mapPoint(Vec3{0, 0, 0}), up = position->mapPoint(Vec3{0, 0, 1});
    if (std::fabs(up.x - origin.x) < 1e-6f && std::fabs(up.y - origin.y) < 1e-6f) return {v->x, v->y, 0};
    return {v->planeU - origin.x, v->planeV - origin.y, 0};
}

// The node's view position (x, y) as printed; false outside the region. The region is one of
// the area model's 2D boxes (the elements' boxes in the planes of their positions): an area
// vertex lies in it by its plane coordinates, as the grid tables sample it; any other node by
// its x and y. An area vertex is printed at the model's coordinates (above), not in the axes of
// its position, which the position may turn and place anywhere.
bool Node_Position(Geometric* m, const NodeTableArgs& args, float* x, float* y) {
    Vec3 p, shown;
    if (const auto* v = dynamic_cast<const FEViewAreaVertex3D*>(m)) {
        p = {v->planeU, v->planeV, 0};
        shown = Printed_Area_Vertex(v, Owning_Position(m));
    } else {
        Box3 b = m->bounds();
        p = shown = {b.xmin, b.ymin, b.zmin};
    }
    if (args.view) {
        Transform_Apply_In_Place(*args.view, p);
        Transform_Apply_In_Place(*args.view, shown);
    }
    *x = shown.x;
    *y = shown.y;
    if (!args.region) return true;
    const Box2& r = *args.region;
    return p.x >= r.xmin && p.x <= r.xmax && p.y >= r.ymin && p.y <= r.ymax;
}

struct Pass {
    const int32_t* ids;
    int n;
    const NodeTableArgs* args;
    std::FILE* file;
    const TableFormat* format;
    Extremes* ext;
    int32_t stop = 0;  // the status that ended the pass
    bool failed = false;
    const int32_t* pairs = nullptr;  // the paired form: each column's maximum-side quantity
};

// The paired form shows each column's minimum side; the maximum side enters the column's range
// (columns from index at), so that the range rows give the envelope's least and largest value.
void Extend_By_Pairs(Geometric* m, const Pass& p, int at) {
    for (int i = 0; p.pairs && i < p.n; ++i) {
        int32_t s = 0;
        const float v = m->scalarValue(s, p.pairs[i], 0);
        if (Present(s)) p.ext->add(at + i, v);
    }
}

// Asks the object for every quantity into the row buffers (from index at); false when a status
// stops the table.
bool Ask(Geometric* m, Pass& p, size_t at, bool* any, bool atPoint = false) {
    *any = false;
    for (int i = 0; i < p.n; ++i) {
        int32_t s = 0;
        float v = atPoint ? Table_Value_At(m, s, p.ids[i]) : m->scalarValue(s, p.ids[i], 0);
        if (!Present(s) && !Missing_Ok(s)) {
            p.stop = s;
            return false;
        }
        values[at + size_t(i)] = Present(s) ? v : 0.0f;
        statuses[at + size_t(i)] = s;
        *any = *any || Present(s);
    }
    return true;
}

bool Collect_Maxima(Geometric* m, void* data) {
    Pass& p = *static_cast<Pass*>(data);
    float x, y;
    if (!Is_Node(m) || !Node_Position(m, *p.args, &x, &y)) return true;
    bool any;
    if (!Ask(m, p, 0, &any)) return false;
    for (int i = 0; i < p.n; ++i)
        if (Present(statuses[size_t(i)]))
            maxima[size_t(i)] = std::max(maxima[size_t(i)], std::fabs(values[size_t(i)]));
    return true;
}

bool Node_Row(Geometric* m, void* data) {
    Pass& p = *static_cast<Pass*>(data);
    float x, y;
    if (!Is_Node(m) || !Node_Position(m, *p.args, &x, &y)) return true;
    bool any;
    if (!Ask(m, p, 2, &any)) return false;
    values[0] = x;
    values[1] = y;
    statuses[0] = statuses[1] = Value_Status_Present;
    p.ext->add(0, x);
    p.ext->add(1, y);
    bool significant = false;
    for (int i = 0; i < p.n; ++i) {
        size_t k = size_t(i) + 2;
        if (!Present(statuses[k])) continue;
        p.ext->add(i + 2, values[k]);
        significant = significant || std::fabs(values[k]) >= thresholds[size_t(i)];
    }
    Extend_By_Pairs(m, p, 2);
    if (!significant) return true;
    int32_t number = m->getNumber();
    if (!Write_Value_Row(p.file, p.format, 0, &number, 1, values.data(), p.n + 2, statuses.data())) {
        p.failed = true;
        return false;
    }
    if (IsBusyFct) IsBusyFct();
    return true;
}

bool Object_Row(Geometric* m, void* data);

struct ObjectPass : Pass {
    TableFilter filter;
    void* filterData;
    bool numbered;
};

bool Object_Row(Geometric* m, void* data) {
    ObjectPass& p = *static_cast<ObjectPass*>(data);
    if (p.filter && !p.filter(m, p.filterData)) return true;
    bool any;
    if (!Ask(m, p, 0, &any)) return false;
    if (!any) return true;
    for (int i = 0; i < p.n; ++i)
        if (Present(statuses[size_t(i)])) p.ext->add(i, values[size_t(i)]);
    Extend_By_Pairs(m, p, 0);
    int32_t number = m->getNumber();
    if (!Write_Value_Row(p.file, p.format, 0, &number, p.numbered ? 1 : 0, values.data(), p.n,
                         statuses.data())) {
        p.failed = true;
        return false;
    }
    if (IsBusyFct) IsBusyFct();
    return true;
}

// Ends the table: range rows and the closing lines; 0 when the pass stopped or writing failed.
int End_Table(std::FILE* file, TableFormat* format, const Pass& p, int columns) {
    Write_Range_Rows(format, columns, p.ext->lo.data(), p.ext->hi.data());
    int ok = Write_Table_End(format, file);
    return ok && !p.failed && p.stop == 0 ? 1 : 0;
}

// The grid-origin cell (2, 1): origin and spacing, when the cell's own format takes four
// numbers; cleared otherwise.
void Write_Grid_Cell(TableFormat* format, const GridTableArgs& args) {
    if (format->rows[2].size() > 1 && format->rows[2][1].hasFormat &&
        Format_Takes(format->rows[2][1].format.c_str(), "ffff")) {
        const TableArg a[4] = {Real_Arg(args.origin.x), Real_Arg(args.origin.y),
                               Real_Arg(args.step.x), Real_Arg(args.step.y)};
        Table_Set_Cell_Args(format, 2, 1, a, 4);
        return;
    }
    Table_Clear_Cell(format, 2, 1);
}

// The area a grid table covers: the given bounds, else the group's extent in x, y.
Box2 Grid_Bounds(GeoGroup* group, const GridTableArgs& args) {
    if (!args.bounds.empty) return args.bounds;
    const Box3 b = group->bounds();
    if (b.empty) return Empty_Box2;
    Box2 box = {b.xmin, b.ymin, b.xmax, b.ymax, 0};
    Box2_Sort(box);
    return box;
}

// The point locator as the grid's create callback.
Thing* Locate_Grid_Point(Geometric* object, const Vec2& point, void* data) {
    const float at[2] = {point.x, point.y};
    return (*static_cast<TablePointLocator*>(data))(object, at);
}

// Heading cells and the start of a grid table; false when the head could not be written.
bool Begin_Grid_Table(std::FILE* file, TableFormat* format, GeoGroup* group,
                      const GridTableArgs& args) {
    Write_Group_Caption(format, group);
    Write_Layer_Caption(format);
    Write_Grid_Cell(format, args);
    return Write_Table_To_Print(format, file, 0) != 0;
}

// Runs a table into TAB.TMP and shows it.
template <class Writer>
int Into_Table_File(const char* title, int flags, Writer write) {
    std::FILE* f = Fopen_Work("TAB.TMP", "w+");
    if (!f) return 0;
    int r = write(f);
    if (r) {
        Show_Table_File(f, title, flags, &Current_Table);
    } else {
        std::fclose(f);
        Remove_Work("TAB.TMP");
    }
    return r;
}

}  // namespace

bool Format_Takes(const char* format, const char* kinds) {
    std::string letters;
    return format && Conversion_Letters(format, letters) && Letters_Are(letters, kinds);
}

bool Value_Status_Stops(int32_t status) { return !Present(status) && !Missing_Ok(status); }

bool Row_Template_Parse(const char* text, RowTemplate& out) {
    out = RowTemplate{};
    if (!text) return false;
    std::string* literal = &out.lead;
    for (const char* p = text; *p;) {
        if (*p != '%') {
            *literal += *p++;
            continue;
        }
        if (p[1] == '%') {
            *literal += '%';
            p += 2;
            continue;
        }
        RowConversion c;
        c.spec = "%";
        ++p;
        while (*p && std::strchr("-+ #0", *p)) c.spec += *p++;
        if (*p == '*') return false;
        c.width = -1;
        if (std::isdigit((unsigned char)*p)) {
            c.width = 0;
            while (std::isdigit((unsigned char)*p)) {
                c.width = std::min(c.width * 10 + (*p - '0'), 1000);
                c.spec += *p++;
            }
        }
        if (*p == '.') {
            c.spec += *p++;
            if (*p == '*') return false;
            int digits = 0;
            while (std::isdigit((unsigned char)*p)) {
                if (++digits > 3) return false;
                c.spec += *p++;
            }
        }
        if (c.width > 200) return false;
        while (*p && std::strchr("hlLqjzt", *p)) ++p;
        if (!*p) return false;
        char conv = *p++;
        if (std::strchr("diuxXo", conv)) c.integer = true;
        else if (std::strchr("fFeEgGaA", conv)) c.integer = false;
        else return false;
        c.spec += conv;
        out.conversions.push_back(std::move(c));
        literal = &out.conversions.back().rest;
    }
    return true;
}

bool Row_Template_Check(const TableFormat* format, int line, int ni, int nf) {
    if (!format) return false;
    const char* text = Table_Get_Column_Title(format, line);
    RowTemplate t;
    bool ok = line >= 0 && line < int(format->columns.size()) && Row_Template_Parse(text, t) &&
              int(t.conversions.size()) <= ni + nf;
    for (size_t i = 0; ok && i < t.conversions.size(); ++i)
        ok = t.conversions[i].integer == (int(i) < ni);
    if (!ok)
        std::printf("Fehler bei TableFormat \"%s\": Zeilenformat %d \"%s\" ist unzul\x84ssig\n",
                    format->key.c_str(), line, text);  // unzulässig
    return ok;
}

int Write_Value_Row(std::FILE* file, const TableFormat* format, int line, const int32_t* ints,
                    int ni, const float* floats, int nf, const int32_t* status) {
    if (!file || !format || line < 0 || line >= int(format->columns.size())) return 0;
    RowTemplate t;
    if (!Row_Template_Parse(Table_Get_Column_Title(format, line), t) ||
        int(t.conversions.size()) > ni + nf)
        return 0;
    std::string row = t.lead;
    char buf[256];
    for (size_t c = 0; c < t.conversions.size(); ++c) {
        const RowConversion& conv = t.conversions[c];
        const int k = int(c);
        if (conv.integer != (k < ni)) return 0;
        if (k < ni) {
            std::snprintf(buf, sizeof buf, conv.spec.c_str(), ints[k]);
            row += buf;
        } else {
            const int f = k - ni;
            const int32_t s = status ? status[f] : Value_Status_Present;
            if (Present(s)) {
                std::snprintf(buf, sizeof buf, conv.spec.c_str(), double(floats[f]));
                if (s & Value_Print_Emphasised) row += "\xCE(\xCEu" + std::string(buf) + "\xCE)";
                else row += buf;
            } else {
                const int w = conv.width < 0 ? 4 : conv.width;
                const char fill = char(Fill_Char(s));
                int blanks, fills;
                if (w <= 2) blanks = 0, fills = w;
                else if (w <= 4) blanks = 1, fills = w - 1;
                else if (w <= 6) blanks = 2, fills = w - 2;
                else if (w <= 8) blanks = 3, fills = w - 3;
                else blanks = w - 6, fills = 6;
                row.append(size_t(blanks), ' ');
                row.append(size_t(fills), fill);
            }
        }
        row += conv.rest;
    }
    row += '\n';
    return Put(file, row) && !std::ferror(file) ? 1 : 0;
}

void Set_Table_Layer_Caption(const char* caption, const char* name) {
    layer_set = caption && *caption;
    layer_caption = caption ? std::string(caption).substr(0, 300) : "";
    layer_name = name ? std::string(name).substr(0, 300) : "";
}

namespace {

// The node table of n columns; pairs: the maximum-side quantities of the columns, or none.
int Grid_Values(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                const int32_t* pairs, GeoGroup* group, const NodeTableArgs& args) {
    if (!file || !format || !ids || n <= 0 || !group) return 0;
    if (!Row_Template_Check(format, 0, 1, n + 2)) return 0;
    Reserve(size_t(n) + 2);
    Write_Group_Caption(format, group);
    Write_Layer_Caption(format);
    Write_Threshold_Cell(format, args.percent, args.absolute);
    if (!Write_Table_To_Print(format, file, 0)) return 0;
    Extremes ext(n + 2);
    Pass p{ids, n, &args, file, format, &ext};
    p.pairs = pairs;
    std::fill(thresholds.begin(), thresholds.begin() + n, 0.0f);
    if (args.percent > 0) {
        std::fill(maxima.begin(), maxima.begin() + n, 0.0f);
        if (group->forEach(Collect_Maxima, &p, true, false))
            for (int i = 0; i < n; ++i)
                thresholds[size_t(i)] =
                    maxima[size_t(i)] > 0 ? maxima[size_t(i)] * args.percent * 0.01f : 0.001f;
    }
    if (args.absolute > 0)
        for (int i = 0; i < n; ++i)
            thresholds[size_t(i)] = std::max(thresholds[size_t(i)], args.absolute);
    if (p.stop == 0) {
        Begin_Busy_View("", 20);
        group->forEach(Node_Row, &p, true, false);
        End_Busy_View();
    }
    return End_Table(file, format, p, n + 2);
}

}  // namespace

int Write_Grid_Values(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                      GeoGroup* group, const NodeTableArgs& args) {
    return Grid_Values(file, format, ids, n, nullptr, group, args);
}

int Write_Grid_Values_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                           GeoGroup* group, const NodeTableArgs& args) {
    return Grid_Values(file, format, ids, n / 2, ids ? ids + n / 2 : nullptr, group, args);
}

int Write_Grid_Values_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                           const NodeTableArgs& args, const char* title,
                           int flags) {
    return Into_Table_File(title, flags, [&](std::FILE* f) {
        return Write_Grid_Values(f, format, ids, n, group, args);
    });
}

namespace {

// The object table of n columns; pairs: the maximum-side quantities of the columns, or none.
int Object_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n, const int32_t* pairs,
                 GeoGroup* group, TableFilter filter, void* data, uint32_t entryFlags) {
    if (!file || !format || !ids || n <= 0 || !group) return 0;
    const bool numbered = !(entryFlags & Table_Entry_No_Number);
    if (!Row_Template_Check(format, 0, numbered ? 1 : 0, n)) return 0;
    Reserve(size_t(n));
    Write_Group_Caption(format, group);
    Write_Layer_Caption(format);
    Table_Clear_Cell(format, 2, 1);
    if (!Write_Table_To_Print(format, file, 0)) return 0;
    Extremes ext(n);
    ObjectPass p{{ids, n, nullptr, file, format, &ext}, filter, data, numbered};
    p.pairs = pairs;
    Begin_Busy_View("", 20);
    group->forEach(Object_Row, &p, true, true);
    End_Busy_View();
    return End_Table(file, format, p, n);
}

}  // namespace

int Write_Object_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                       GeoGroup* group, TableFilter filter, void* data, uint32_t entryFlags) {
    return Object_Table(file, format, ids, n, nullptr, group, filter, data, entryFlags);
}

int Write_Object_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                            GeoGroup* group, TableFilter filter, void* data, uint32_t entryFlags) {
    return Object_Table(file, format, ids, n / 2, ids ? ids + n / 2 : nullptr, group, filter, data,
                        entryFlags);
}

float Table_Value_At(const Geometric* object, int32_t& state, int32_t quantity) {
    state = Value_None;
    if (!object) return 0;
    if (object->isKindOf(&Point::descriptor)) {
        auto* point = static_cast<const Point*>(
            const_cast<Geometric*>(object)->castTo(&Point::descriptor));
        return Point_Value(point, state, quantity, 0);
    }
    return object->scalarValue(state, quantity, 0);
}

namespace {

// The grid-point table of n columns; paired: the ids hold n minima, then n maxima, the rows show
// the minima and both enter the columns' extremes.
int Grid_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
               const GridTableArgs& args, bool paired) {
    if (!file || !format || !ids || n <= 0 || !group || !args.locate) return 0;
    if (!Row_Template_Check(format, 0, 2, n + 2)) return 0;
    Reserve(size_t(paired ? 2 * n : n) + 2);
    if (!Begin_Grid_Table(file, format, group, args)) return 0;
    PointGrid2D grid;
    PointGrid2D_Init(grid);
    TablePointLocator locate = args.locate;
    PointGrid2D_Build(grid, Grid_Bounds(group, args), args.origin, args.step, Locate_Grid_Point,
                      &locate, args.extent);
    Extremes ext(n + 2);
    Pass p{ids, n, nullptr, file, format, &ext};
    Pass maxima{ids + n, n, nullptr, file, format, &ext};
    Begin_Busy_View("", 20);
    if (grid.nx > 0 && grid.ny > 0) group->forEach(Grid_Values_Busy, &grid, true, false);
    for (int32_t j = grid.j0; j < grid.j0 + grid.ny && !p.stop && !p.failed; ++j)
        for (int32_t i = grid.i0; i < grid.i0 + grid.nx; ++i) {
            Thing* item = PointGrid2D_Item(grid, i, j);
            auto* at = item && item->isKindOf(&Geometric::descriptor)
                           ? static_cast<Geometric*>(item->castTo(&Geometric::descriptor))
                           : nullptr;
            if (!at) continue;
            bool any, anyMax = false;
            if (!Ask(at, p, 2, &any, true)) break;
            if (paired && !Ask(at, maxima, size_t(n) + 2, &anyMax, true)) {
                p.stop = maxima.stop;
                break;
            }
            if (!any && !anyMax) continue;
            const Vec2 xy = PointGrid2D_Point(grid, i, j);
            values[0] = xy.x;
            values[1] = xy.y;
            statuses[0] = statuses[1] = Value_Status_Present;
            for (int k = 0; k < n + 2; ++k)
                if (Present(statuses[size_t(k)])) ext.add(k, values[size_t(k)]);
            for (int k = 0; paired && k < n; ++k)
                if (Present(statuses[size_t(n + 2 + k)])) ext.add(k + 2, values[size_t(n + 2 + k)]);
            const int32_t place[2] = {i - grid.i0 + 1, j - grid.j0 + 1};
            if (!Write_Value_Row(file, format, 0, place, 2, values.data(), n + 2,
                                 statuses.data())) {
                p.failed = true;
                break;
            }
            if (IsBusyFct) IsBusyFct();
        }
    End_Busy_View();
    PointGrid2D_Free(grid);
    return End_Table(file, format, p, n + 2);
}

}  // namespace

int Write_Grid_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                     GeoGroup* group, const GridTableArgs& args) {
    return Grid_Table(file, format, ids, n, group, args, false);
}

int Write_Grid_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                          GeoGroup* group, const GridTableArgs& args) {
    return Grid_Table(file, format, ids, n / 2, group, args, true);
}

int Write_Grid_Table_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                          const GridTableArgs& args, const char* title,
                           int flags) {
    return Into_Table_File(title, flags, [&](std::FILE* f) {
        return Write_Grid_Table(f, format, ids, n, group, args);
    });
}

namespace {

// The cell table of n quantities; paired: the ids hold n minima, then n maxima, the cells collect
// both, and a column's range in a cell runs from the least minimum to the largest maximum.
int Cell_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
               const GridTableArgs& args, bool paired) {
    if (!file || !format || !ids || n <= 0 || !group || !args.evaluate) return 0;
    const int columns = 4 + 2 * n;
    if (!Row_Template_Check(format, 0, 0, columns)) return 0;
    Reserve(size_t(columns));
    if (!Begin_Grid_Table(file, format, group, args)) return 0;
    BoxGrid2D grid;
    BoxGrid2D_Init(grid);
    BoxGrid2D_Build(grid, Grid_Bounds(group, args), args.origin, args.step, ids,
                    paired ? 2 * n : n, args.evaluate, args.user, nullptr);
    Extremes ext(columns);
    Pass p{ids, n, nullptr, file, format, &ext};
    Begin_Busy_View("", 20);
    if (grid.nx > 0 && grid.ny > 0) group->forEach(Grid_Cell_Values_Busy, &grid, true, false);
    for (int32_t j = grid.j0; j < grid.j0 + grid.ny && !p.failed; ++j)
        for (int32_t i = grid.i0; i < grid.i0 + grid.nx; ++i) {
            const Range_List* cell = BoxGrid2D_Cell(grid, i, j);
            if (!cell || cell->all_empty) continue;
            values[0] = BoxGrid2D_X(grid, i);
            values[1] = BoxGrid2D_Y(grid, j);
            values[2] = BoxGrid2D_X(grid, i + 1);
            values[3] = BoxGrid2D_Y(grid, j + 1);
            for (int k = 0; k < 4; ++k) statuses[size_t(k)] = Value_Status_Present;
            // A quantity the cell got no value of is missing without an error.
            for (int q = 0; q < n; ++q) {
                const int top = paired ? n + q : q;  // the quantity of the column's maximum
                const bool hasLo = q < cell->count && !cell->items[q].empty;
                const bool hasHi = top < cell->count && !cell->items[top].empty;
                const size_t lo = size_t(4 + q), hi = size_t(4 + n + q);
                values[lo] = hasLo ? cell->items[q].min : 0.0f;
                values[hi] = hasHi ? cell->items[top].max : 0.0f;
                statuses[lo] = hasLo ? Value_Status_Present : Value_Status_Missing;
                statuses[hi] = hasHi ? Value_Status_Present : Value_Status_Missing;
            }
            for (int k = 0; k < columns; ++k)
                if (Present(statuses[size_t(k)])) ext.add(k, values[size_t(k)]);
            if (!Write_Value_Row(file, format, 0, nullptr, 0, values.data(), columns,
                                 statuses.data())) {
                p.failed = true;
                break;
            }
            if (IsBusyFct) IsBusyFct();
        }
    End_Busy_View();
    BoxGrid2D_Free(grid);
    return End_Table(file, format, p, columns);
}

}  // namespace

int Write_Cell_Table(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                     GeoGroup* group, const GridTableArgs& args) {
    return Cell_Table(file, format, ids, n, group, args, false);
}

int Write_Cell_Table_Half(std::FILE* file, TableFormat* format, const int32_t* ids, int n,
                          GeoGroup* group, const GridTableArgs& args) {
    return Cell_Table(file, format, ids, n / 2, group, args, true);
}

int Write_Cell_Table_File(TableFormat* format, const int32_t* ids, int n, GeoGroup* group,
                          const GridTableArgs& args, const char* title,
                           int flags) {
    return Into_Table_File(title, flags, [&](std::FILE* f) {
        return Write_Cell_Table(f, format, ids, n, group, args);
    });
}

int Show_Table_File(std::FILE* file, const char* title, int flags, OLITable** out) {
    if (!file) return 0;
    // The layout record of the sheet: 512 units, centred on the screen's drawing area.
    static int32_t layout[13] = {512};
    std::rewind(file);
    OLITable* table = readOLITableFromFILE(file);
    int shown = 0;
    if (table) {
        if (out) *out = table;
        shown = OLITablePropSheetEx(table, title ? title : "", layout, flags);
        if (out) *out = nullptr;
        deleteOLITable(table);
    }
    std::fclose(file);
    Remove_Work("TAB.TMP");
    return shown;
}
