// The plot jobs for KELDOPAR.
#include "zor/zor_plotjobs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qrnlib/workfile.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_transform.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/registry/tlx_valuerows.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "vemowin/core.h"
#include "zor/zor_cadexport.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_main.h"
#include "zor/zor_nodes.h"
#include "zor/zor_printers.h"
#include "zor/zor_rows.h"

namespace {

constexpr double Degree = 3.14159265358979323846 / 180.0;

template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor)) : nullptr;
}

// ---- Spool names ----

int32_t spool_row = -2;
int32_t spool_counter = 0;
int32_t shared_counter = 0;  // the sets with the letter "_"
bool temp_warned = false;
char spool_path[QRN_PATH_MAX + 1];

Node_Tables node_tables;

void Busy() {
    if (IsBusyFct) IsBusyFct();
}

const Plot_Frame Default_Frame{};

// The job's frame: the printer's, or the default without title, transform and rectangle.
const Plot_Frame& Frame_Of(const Plot_Frame* frame) { return frame ? *frame : Default_Frame; }

Vec3 Plot_Point(const Plot_Frame& f, const Vec3& p) {
    Vec3 out;
    Transform_Apply(out, p, f.transform);
    return out;
}

Vec3 Position_Of(const Point* p) { return p ? p->position() : Vec3{0, 0, 0}; }

// The unit after the terminating zero of an entry's short text.
const char* Unit_Of(const ViewSelectionListRow* e) {
    return e && e->text ? e->text + std::strlen(e->text) + 1 : "";
}
const char* Text_Of(const char* t) { return t ? t : ""; }

// The head up to the open second text: job line, kind line, title, first text line, object line.
void Write_Head_Start(std::FILE* f, int kind, const char* kindWord, const char* spool,
                      const Plot_Frame& d, Geometric* object, const char* quantityName) {
    char title[600];
    const int32_t number = object ? object->getNumber() : -1;
    if (d.title && *d.title && number > 0)
        std::snprintf(title, sizeof title, "%s [%ld]: %s", d.title, long(number), quantityName);
    else if (d.title && *d.title)
        std::snprintf(title, sizeof title, "%s: %s", d.title, quantityName);
    else
        std::snprintf(title, sizeof title, "%s", quantityName);
    std::fprintf(f, "#JOB\n%d %s\n\xAE%s (%s)\xAF\n\xAE", kind, spool, title, kindWord);
    char caption[201] = "";
    if (FEViewLayer* layer = Current_Result_Layer()) Format_Layer_Name(layer, caption, sizeof caption, 0);
    std::fprintf(f, "%s%s%s\\n", caption, *caption ? ": " : "", CurrentLayerCaption());
    char name[201] = "";
    if (object && number > 0) object->typeNameInto(name, sizeof name);
    if (number > 0 && *name) {
        const char* objectTitle = object->name();
        std::fprintf(f, "%s%s%s\\n", name, objectTitle && *objectTitle ? ": " : "", Text_Of(objectTitle));
    }
}

// The drawing extent: the frame's rectangle, else the group's box (zero without one).
void Extent_Of(const Plot_Frame& d, GeoGroup* group, float r[4]) {
    if (!d.empty) {
        // Element by element: after std::copy GCC 12 at -O3 takes r for unset
        // (-Wmaybe-uninitialized).
        for (int i = 0; i < 4; ++i) r[i] = d.rect[i];
        return;
    }
    const Box3 b = group->bounds();
    if (b.empty) {
        r[0] = r[1] = r[2] = r[3] = 0;
        return;
    }
    r[0] = b.xmin, r[1] = b.ymin, r[2] = b.xmax, r[3] = b.ymax;
}

float Larger_Side(const float r[4]) { return std::max(r[2] - r[0], r[3] - r[1]); }

// ---- Drawing records ----

struct Walk {
    Walk(std::FILE* file, const Plot_Frame* plotFrame) : f(file), frame(plotFrame) {}
    std::FILE* f;
    const Plot_Frame* frame;
    int32_t quantity = 0;                        // contours
    const QuantityList* list = nullptr;          // vectors and numbers
    int32_t kind = 0, mode = 0;
    Node_Function node = nullptr;
    std::vector<float> values;
    std::vector<int32_t> states;
};

void Segment(Walk& w, const Vec3& a, const Vec3& b) {
    const Vec3 p = Plot_Point(*w.frame, a), q = Plot_Point(*w.frame, b);
    std::fprintf(w.f, "2 %.6g %.6g %.6g %.6g 0\n", p.x, p.y, q.x, q.y);
}

template <class E>
void Element_Outline(Walk& w, const E* e, int n) {
    if (!(e->edgeFlags & 0xFF0u)) return;
    for (int i = 0; i < n; ++i)
        if (Edge_On_Outline(e->edgeFlags, i))
            Segment(w, Position_Of(e->corners[i]), Position_Of(e->corners[(i + 1) % n]));
}

bool WriteOutlineRecords(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    if (auto* t = As<FEViewTri3D>(object))
        Element_Outline(w, t, 3);
    else if (auto* q = As<FEViewQuad3D>(object))
        Element_Outline(w, q, 4);
    else if (auto* t2 = As<FEViewTri2D>(object))
        Element_Outline(w, t2, 3);
    else if (auto* q2 = As<FEViewQuad2D>(object))
        Element_Outline(w, q2, 4);
    else if (auto* s = As<LineSegment>(object))
        Segment(w, Position_Of(s->start), Position_Of(s->end));
    else
        return true;
    Busy();
    return true;
}

bool Corner_Value(const Point* p, int32_t quantity, float* out) {
    if (!p) return false;
    int32_t s = 1;
    *out = p->scalarValue(s, quantity, 0);
    return s == Value_Delivered;
}

void Triangle_Record(Walk& w, const Vec3* at, const float* v) {
    std::fprintf(w.f, "3");
    for (int i = 0; i < 3; ++i) {
        const Vec3 p = Plot_Point(*w.frame, at[i]);
        std::fprintf(w.f, " %.6g %.6g %.6g", p.x, p.y, v[i]);
    }
    std::fputc('\n', w.f);
}

template <class T>
void Triangle_Of(Walk& w, const T* t) {
    float v[3];
    Vec3 at[3];
    for (int i = 0; i < 3; ++i) {
        if (!Corner_Value(t->corners[i], w.quantity, &v[i])) return;
        at[i] = Position_Of(t->corners[i]);
    }
    Triangle_Record(w, at, v);
}

// Four triangles around the centre: corners 1-2, 2-3, 3-4, 4-1 with the centre as third.
template <class Q>
void Quad_Of(Walk& w, const Q* q) {
    float v[4], centre;
    for (int i = 0; i < 4; ++i)
        if (!Corner_Value(q->corners[i], w.quantity, &v[i])) return;
    // The value at the centre is the element's, interpolated at (0.5, 0.5).
    int32_t s = 1;
    centre = q->centrePoint ? q->centrePoint->scalarAt(s, w.quantity, 0) : 0.0f;
    if (!q->centrePoint || s != Value_Delivered) return;
    const Vec3 middle = Position_Of(q->centrePoint);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const Vec3 at[3] = {Position_Of(q->corners[i]), Position_Of(q->corners[j]), middle};
        const float tv[3] = {v[i], v[j], centre};
        Triangle_Record(w, at, tv);
    }
}

bool WriteContourTriangles(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    if (auto* t = As<FEViewTri3D>(object))
        Triangle_Of(w, t);
    else if (auto* q = As<FEViewQuad3D>(object))
        Quad_Of(w, q);
    else if (auto* t2 = As<FEViewTri2D>(object))
        Triangle_Of(w, t2);
    else if (auto* q2 = As<FEViewQuad2D>(object))
        Quad_Of(w, q2);
    else
        return true;
    Busy();
    return true;
}

// The object's values of the list into the walk's buffers.
void Values_Of(Walk& w, const Geometric* object) {
    for (int32_t i = 0; i < w.list->count; ++i) {
        w.states[i] = 1;
        w.values[i] = object->scalarValue(w.states[i], w.list->items[i], 0);
    }
}

bool CollectNodeValues(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    int32_t k = -1;
    Geometric* node = w.node(object, &k);
    if (!node || k < 0 || k >= node_tables.n) return true;
    Values_Of(w, node);
    Vec3 p{0, 0, 0};
    if (!node_tables.started[k])
        if (auto* pt = As<Point>(node)) p = Plot_Point(*w.frame, pt->position());
    Node_Add_Use(node_tables, k, node->getNumber(), p.x, p.y, 0, w.values.data(), w.states.data());
    Busy();
    return true;
}

// The node k's turn in the write walk: true once, at its last use, when it has values.
bool Last_Use(Walk& w, Geometric* object, int32_t* index) {
    int32_t k = -1;
    if (!w.node(object, &k) || k < 0 || k >= node_tables.n || !node_tables.started[k]) return false;
    if (node_tables.uses[k] == 0) return false;
    *index = k;
    return --node_tables.uses[k] == 0 && node_tables.hasValues[k];
}

bool WriteVectorRecords(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    int32_t k = -1;
    if (!Last_Use(w, object, &k)) return true;
    Busy();
    const float* mx = &node_tables.maxima[size_t(k) * node_tables.m];
    const float* p = &node_tables.points[size_t(k) * 3];
    int sign = 0;
    if (w.kind <= 9 && w.list->count >= 6) sign = (mx[4] > 0 ? 1 : 0) | (mx[5] > 0 ? 2 : 0);
    std::fprintf(w.f, "3 %.6g %.6g %.6g %.6g %.6g %.6g %d\n", p[0], p[1], mx[0] * Degree,
                 mx[1] * Degree, mx[2], mx[3], sign);
    return true;
}

const char* Next_Packed(const char* p) { return p + std::strlen(p) + 1; }

// A label without its extreme-value word.
bool Plain_Label(const char* label) {
    return std::strncmp(label, "min ", 4) != 0 && std::strncmp(label, "max ", 4) != 0;
}

}  // namespace

Value_Name_Pair Number_Value_Names(const ViewSelectionListRow* entry, const QuantityList* list,
                                   int32_t k) {
    Value_Name_Pair names;
    if (k < 0) return names;
    // A node-value row of the registry packs its label, then name and unit per component.
    if (entry && entry->text)
        for (int32_t i = 0; i < Grid_Row_Count; ++i) {
            if (Grid_Rows[i].packed != entry->text) continue;
            if (1 + 2 * k + 1 >= Grid_Rows[i].strings) break;
            const char* p = Next_Packed(Grid_Rows[i].packed);
            for (int32_t j = 0; j < k; ++j) p = Next_Packed(Next_Packed(p));
            names.name = p;
            names.unit = Next_Packed(p);
            return names;
        }
    // Else the label and unit of the quantity's contour row (a minimum's own row for a minimum).
    if (!list || k >= list->count) return names;
    const int32_t word = list->items[k];
    const int32_t quantity = word & ~int32_t(Shell_List_Minimum | Shell_List_Maximum);
    const ContourRow* chosen = nullptr;
    for (int32_t i = 0; i < Contour_Row_Count; ++i) {
        const ContourRow& r = Contour_Rows[i];
        if (r.quantity != quantity || r.strings < 2) continue;
        const bool minimum = std::strncmp(r.packed, "min ", 4) == 0;
        if ((word & Shell_List_Minimum) ? minimum : Plain_Label(r.packed)) {
            chosen = &r;
            break;
        }
        if (!chosen) chosen = &r;
    }
    if (chosen) {
        names.name = chosen->packed;
        names.unit = Next_Packed(chosen->packed);
    }
    return names;
}

namespace {

// The values a number job writes: one less than the list with a text angle.
int32_t Written_Values(const Walk& w) {
    return w.list->count - ((w.mode & Number_Text_Angle) ? 1 : 0);
}

void Number_Lines(Walk& w, float x, float y, const float* mn, const float* mx) {
    const int32_t n = Written_Values(w);
    const int32_t mode = w.mode & 0xFFFF;
    if (w.mode & Number_Text_Angle)
        std::fprintf(w.f, "3 %.6g %.6g %.2f\n", x, y, mx[w.list->count - 1]);
    else
        std::fprintf(w.f, "3 %.6g %.6g\n", x, y);
    for (int32_t k = 0; k < n; ++k) {
        float v;
        if (mode == 1)
            v = mx[k];
        else if (mode == 2 || mode == 3)
            v = 2 * k < n ? mn[k] : mx[k];
        else
            v = std::fabs(mn[k]) > std::fabs(mx[k]) ? mn[k] : mx[k];
        std::fprintf(w.f, "%.6f\n", v);
    }
}

bool WriteNodeNumbers(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    int32_t k = -1;
    Geometric* node = w.node(object, &k);
    if (!node) return true;
    if (k == -1) {
        // A node record of its own (support nodes, lines): its values where it stands.
        Values_Of(w, node);
        auto* pt = As<Point>(node);
        const Vec3 p = pt ? Plot_Point(*w.frame, pt->position()) : Vec3{0, 0, 0};
        Busy();
        Number_Lines(w, p.x, p.y, w.values.data(), w.values.data());
        return true;
    }
    if (!Last_Use(w, object, &k)) return true;
    Busy();
    const size_t at = size_t(k) * node_tables.m;
    Number_Lines(w, node_tables.points[size_t(k) * 3], node_tables.points[size_t(k) * 3 + 1],
                 &node_tables.minima[at], &node_tables.maxima[at]);
    return true;
}

// The element's reference point: the mean of its corners.
template <class E>
Vec3 Centre_Of(const E* e, int n) {
    Vec3 c{0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const Vec3 p = Position_Of(e->corners[i]);
        c.x += p.x / n, c.y += p.y / n, c.z += p.z / n;
    }
    return c;
}

bool WriteElementNumbers(Geometric* object, void* data) {
    Walk& w = *static_cast<Walk*>(data);
    Vec3 c;
    if (auto* t = As<FEViewTri3D>(object))
        c = Centre_Of(t, 3);
    else if (auto* q = As<FEViewQuad3D>(object))
        c = Position_Of(q->centrePoint);
    else if (auto* t2 = As<FEViewTri2D>(object))
        c = Centre_Of(t2, 3);
    else if (auto* q2 = As<FEViewQuad2D>(object))
        c = Position_Of(q2->centrePoint);
    else
        return true;
    Busy();
    Values_Of(w, object);
    const Vec3 p = Plot_Point(*w.frame, c);
    Number_Lines(w, p.x, p.y, w.values.data(), w.values.data());
    return true;
}

// The quantity ids of an entry's values for the object.
const QuantityList* Values_List(Geometric* object, const ViewSelectionListRow* entry) {
    return Part_Quantity_List(object, entry);
}

int Job_Result(std::FILE* f) { return std::ferror(f) ? 0 : 1; }

float Level_At(const ContourProps& c, uint32_t k) {
    return (c.flags & (Contour_Explicit_Levels | Contour_Fill_Levels))
               ? c.levels[k]
               : float(double(c.firstLevel) + k * double(c.levelStep));
}

}  // namespace

int Contour_Scale_Number(float e) { return e >= 30 ? 100 : e >= 12 ? 50 : e >= 6 ? 20 : 10; }
int Vector_Scale_Number(float e) { return e >= 6 ? 50 : 10; }

std::FILE* OpenPlotJobFile() {
    if (Plot_Job_File) return Plot_Job_File;
    const char* temp = std::getenv("TEMP");
    if (!temp || !*temp) {
        if (!temp_warned) {
            temp_warned = true;
            Report_Run_Failure("Ohne TEMP-Verzeichnis werden keine Plotauftr\x84ge geschrieben.");
        }
        return nullptr;
    }
    Plot_Job_File = plat::Fopen(std::string(temp) + "\\KELDOPAR.JOB", "w");
    return Plot_Job_File;
}

const char* NextSpoolFileName() {
    const int32_t row = Zor.rowInHand;
    if (row != spool_row) {
        spool_row = row;
        spool_counter = 0;
    }
    const char letter = Spool_Letter(row < 0 ? 0 : row);
    // The sets from index 27 on share the letter "_": one numbering over all of them, so
    // that no set's spool files overwrite another's.
    const int32_t number = letter == '_' ? shared_counter++ : spool_counter++;
    char name[32];
    std::snprintf(name, sizeof name, "%c%3.3d.SPF", letter, int(number));
    Make_Work_Path(spool_path, name, sizeof spool_path);
    return spool_path;
}

void Reset_Plot_Jobs() {
    spool_row = -2;
    spool_counter = shared_counter = 0;
    temp_warned = false;
    Release_Node_Tables(node_tables);
}

const char* CurrentLayerCaption() {
    FEViewLayer* layer = Current_Result_Layer();
    if (!layer) return "";
    if (layer->getNumber() > 0) return Text_Of(layer->name());
    Geometric* type = layer->owner();
    return type ? Text_Of(type->name()) : "";
}

Geometric* NodeOfVectorObject(Geometric* object, int32_t* nodeIndex) {
    return Node_Of_Cad_Object(object, nodeIndex);
}
Geometric* NodeOfNumberObject(Geometric* object, int32_t* nodeIndex) {
    return Node_Of_Cad_Object(object, nodeIndex);
}

int WriteContourPlotJob(ContourProps* contour, std::FILE* f, const char* spool, const Plot_Frame* frame) {
    if (!contour || !f || !spool || !contour->quantities) return 0;
    if (contour->flags & Contour_Range_Pending) contour->refresh(0);
    const ViewSelectionList* list = contour->quantities;
    if (list->current < 0 || list->current >= list->count) return 0;
    const ViewSelectionListRow* entry = Menu_List_Row(list, list->current);
    Geometric* object = contour->object && contour->object->isKindOf(&Geometric::descriptor)
                            ? static_cast<Geometric*>(contour->object->castTo(&Geometric::descriptor))
                            : nullptr;
    GeoGroup* group = object ? object->asGroup() : nullptr;
    if (!entry || !group) return 0;
    const Plot_Frame& d = Frame_Of(frame);
    float r[4];
    Extent_Of(d, group, r);
    Write_Head_Start(f, 2, "Konturen", spool, d, object, Text_Of(entry->text));
    std::fprintf(f, "%s\xAF\n2\n\xAE%s\xAF\n\xAEin %s\xAF\n%.6g %.6g %.6g %.6g %.6g\n%d\n%d\n",
                 Text_Of(entry->text2), Text_Of(entry->text), Unit_Of(entry),
                 double(Contour_Scale_Number(Larger_Side(r))), r[0], r[1], r[2], r[3], 2,
                 int(contour->levelCount));
    for (uint32_t k = 0; k < contour->levelCount; ++k) std::fprintf(f, "%.6g\n", Level_At(*contour, k));
    Walk w(f, &d);
    w.quantity = entry->id;
    group->forEach(WriteOutlineRecords, &w, true, true);
    std::fputs("999\n", f);
    group->forEach(WriteContourTriangles, &w, true, true);
    std::fputs("0\n", f);
    const char* unit = Unit_Of(entry);
    for (uint32_t k = 0; k < contour->levelCount; ++k)
        std::fprintf(f, "\xAE%s %s\xAF\n", formatNumberFormat(contour->format, Level_At(*contour, k), 0), unit);
    std::fprintf(f, "\xAE%s %s\xAF\n", formatNumberFormat(contour->format, contour->minValue, 0), unit);
    std::fprintf(f, "\xAE%s %s\xAF\n", formatNumberFormat(contour->format, contour->maxValue, 0), unit);
    return Job_Result(f);
}

int WriteVectorPlotJob(std::FILE* f, Geometric* object, const char* spool,
                       const ViewSelectionListRow* entry, int32_t nodeCount, int32_t kind,
                       const Plot_Frame* frame) {
    if (!f || !object || !spool || !entry) return 0;
    GeoGroup* group = object->asGroup();
    if (!group) return 0;
    const Plot_Frame& d = Frame_Of(frame);
    float r[4];
    Extent_Of(d, group, r);
    Write_Head_Start(f, kind, "Vektoren", spool, d, object, Text_Of(entry->text));
    std::fprintf(f, "%s\xAF\n2\n\xAE%s\xAF\n\xAEin %s\xAF\n%.6g %.6g %.6g %.6g %.6g\n\xAE%s\xAF\n",
                 Text_Of(entry->text2), Text_Of(entry->text), Unit_Of(entry),
                 double(Vector_Scale_Number(Larger_Side(r))), r[0], r[1], r[2], r[3], Unit_Of(entry));
    Walk w(f, &d);
    w.kind = kind;
    w.node = NodeOfVectorObject;
    group->forEach(WriteOutlineRecords, &w, true, true);
    std::fputs("999\n", f);
    w.list = Values_List(object, entry);
    if (w.list && w.list->count > 3 && Prepare_Node_Tables(node_tables, nodeCount, w.list->count)) {
        w.values.assign(w.list->count, 0.0f);
        w.states.assign(w.list->count, 0);
        group->forEach(CollectNodeValues, &w, true, true);
        Merge_Coincident_Nodes(node_tables, true);
        group->forEach(WriteVectorRecords, &w, true, true);
    }
    std::fputs("0\n", f);
    return Job_Result(f);
}

int WriteNumberPlotJob(std::FILE* f, Geometric* object, const char* spool,
                       const ViewSelectionListRow* entry, int32_t nodeCount, int32_t modeWord,
                       Node_Function nodeFunction, const Plot_Frame* frame) {
    if (!f || !object || !spool || !entry) return 0;
    GeoGroup* group = object->asGroup();
    if (!group) return 0;
    const Plot_Frame& d = Frame_Of(frame);
    float r[4];
    Extent_Of(d, group, r);
    const int32_t mode = modeWord & 0xFFFF;
    Write_Head_Start(f, 5, "Zahlen", spool, d, object, Text_Of(entry->text));
    std::fprintf(f, "%s\xAF\n1\n\xAE%s\xAF\n%.6g %.6g %.6g %.6g %.6g\n%d\n", Text_Of(entry->text2),
                 Text_Of(entry->text), double(Vector_Scale_Number(Larger_Side(r))), r[0], r[1], r[2],
                 r[3], int(mode + ((modeWord & Number_Text_Angle) ? 1000 : 0)));
    Walk w(f, &d);
    w.mode = modeWord;
    w.node = nodeFunction ? nodeFunction : NodeOfNumberObject;
    w.list = Values_List(object, entry);
    // The value list: the two names and the object's range of each value.
    if (w.list && Written_Values(w) > 0) {
        const int32_t n = Written_Values(w);
        auto range = [&](int32_t k) {
            int32_t s = 1;
            return object->valueRange(s, w.list->items[k], 0);
        };
        auto value_line = [&](int32_t k, float min, float max) {
            const Value_Name_Pair names = Number_Value_Names(entry, w.list, k);
            std::fprintf(f, "\xAE%s\xAF \xAE%s\xAF %.6f %.6f\n", names.name, names.unit, min, max);
        };
        if (mode == 2) {
            std::fprintf(f, "%d\n", int(n / 2));
            for (int32_t k = 0; k < n / 2; ++k) {
                const ValueRange a = range(k), b = range(k + n / 2);
                value_line(k, std::min(a.min, b.min), std::max(a.max, b.max));
            }
        } else {
            std::fprintf(f, "%d\n", int(n));
            for (int32_t k = 0; k < n; ++k) {
                const ValueRange a = range(k);
                value_line(k, a.min, a.max);
            }
        }
    } else {
        std::fputs("0\n", f);
    }
    group->forEach(WriteOutlineRecords, &w, true, true);
    std::fputs("999\n", f);
    if (w.list && Written_Values(w) > 0) {
        w.values.assign(w.list->count, 0.0f);
        w.states.assign(w.list->count, 0);
        if (modeWord & Number_Per_Element) {
            group->forEach(WriteElementNumbers, &w, true, true);
        } else if (Prepare_Node_Tables(node_tables, nodeCount, w.list->count)) {
            group->forEach(CollectNodeValues, &w, true, true);
            if (modeWord & Number_Merge_Nodes) Merge_Coincident_Nodes(node_tables, false);
            group->forEach(WriteNodeNumbers, &w, true, true);
        }
    }
    std::fputs("0\n", f);
    return Job_Result(f);
}
