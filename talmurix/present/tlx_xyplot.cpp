#include "talmurix/present/tlx_xyplot.h"

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/objects/tlx_thing.h"

XYPlotProps::XYPlotProps(const char* n, uint32_t f, int32_t k)
    : name(Dup_String(n)), flags(f), kind(k) {}

XYPlotProps::XYPlotProps(const XYPlotProps& o) : name(nullptr) { *this = o; }

XYPlotProps& XYPlotProps::operator=(const XYPlotProps& o) {
    if (this == &o) return *this;
    Drop_Quantity_List_Tree(tree);  // the tree is never shared
    char* copy = Dup_String(o.name);
    Free_String(name);
    name = copy;
    flags = o.flags;
    kind = o.kind;
    group = o.group;
    quantities = o.quantities;
    extra1 = o.extra1;
    extra2 = o.extra2;
    return *this;
}

XYPlotProps::~XYPlotProps() {
    Free_String(name);
    Drop_Quantity_List_Tree(tree);
}

ObjectTree* XYPlotProps::objectTree() { return Quantity_List_Tree(tree, quantities); }

// A tree built for another list goes.
void XYPlotProps::takeQuantities(const ViewSelectionList* q) {
    if (q != quantities) Drop_Quantity_List_Tree(tree);
    quantities = q;
}

void XYPlotProps::setName(const char* text) {
    char* copy = Dup_String(text);
    Free_String(name);
    name = copy;
}

void XYPlotProps::update(GeoGroup* g, const ViewSelectionList* q) {
    if (!g || !q) Raise_Null_Argument("XYPlotProps::update(...)");
    flags &= ~1u;
    group = g;
    takeQuantities(q);
}

void XYPlotProps::update(GeoGroup* g) {
    if (!g) Raise_Null_Argument("XYPlotProps::update(...)");
    flags &= ~1u;
    group = g;
}

void XYPlotProps::update(const ViewSelectionList* q) {
    if (!q) Raise_Null_Argument("XYPlotProps::update(...)");
    flags &= ~1u;
    takeQuantities(q);
}

void XYPlotProps::touch(uint32_t a) {
    if (group && quantities && ((a | flags) & 1u)) flags &= ~1u;
}

void XY_Plot_Refresh(XYPlotProps*) {}
bool XY_Plot_Changed() { return false; }

static bool Delivers(Geometric* object, int32_t quantity) {
    int32_t state = 0;
    object->valueRange(state, quantity, 0);
    return state == Value_Delivered;
}

int Has_Value_For(Geometric* object, const ValueDesc* d) {
    if (!object || !d) return 0;
    if (!(d->flags & Value_Has_Components)) return Delivers(object, d->quantity) ? 1 : 0;
    for (int32_t i = 0; i < d->componentCount && d->components; ++i)
        if (d->components[i] && Delivers(object, *d->components[i])) return 1;
    return 0;
}

int Has_Value_For_Both(Geometric* object, const ValueDesc* d) {
    return object && d ? Has_Value_For(object, d) : 0;
}

int Count_Available_Quantities(Geometric* object, const ViewSelectionList* node) {
    if (!object || !node) return 0;
    int n = 0;
    for (int32_t i = 0; i < node->count; ++i) {
        const ViewSelectionListRow* row = Menu_List_Row(node, i);
        const QuantityDesc* q = row ? static_cast<const QuantityDesc*>(row->data) : nullptr;
        if (q && row->id != -1 && Has_Value_For(object, q->value)) ++n;
    }
    return n;
}

int Count_Available_In_List(Geometric* object, const ValueDesc* const* list, int count) {
    if (!object || !list) return 0;
    int n = 0;
    for (int i = 0; i < count; ++i) n += Has_Value_For(object, list[i]);
    return n;
}

int Call_Record_Callback(int a, const RecordCallback* r) {
    if (!r || !r->callback) return 1;
    return r->callback(0, r->userData, a, a, r->userData);
}
