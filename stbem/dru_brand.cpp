// Temperature-field cache and the temperature-profile text blocks.
#include "dru_brand.h"

#include <cmath>
#include <cstring>

#include "qrnalloc.h"
#include "vemowin/ui.h"

namespace {

constexpr int kSlots = 100;
// Each entry owns its node array, allocated in Cache_Temperature_Field and separate from the
// caller's.
Fire_Section_Data g_cache[kSlots];
// Lookups see entries 0 .. g_count - 1 only. Slots above that can still hold older fields after
// the cache has wrapped.
int g_count = 0;

bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Compares a cached entry e with a wanted record d. Integer inputs must be equal, lengths may
// differ by 0.1 and the other values by 0.001: widths 30.00 and 30.05 match, 30.00 and 30.20 do
// not. A negative version in d accepts any cached version, so the two arguments cannot be swapped.
bool Matches(const Fire_Section_Data& e, const Fire_Section_Data& d) {
    // An entry whose node allocation failed has count 0 and is passed over here.
    if (!e.grid.nodes || e.grid.count <= 0) return false;
    return e.shape == d.shape && e.exposed == d.exposed && e.duration == d.duration &&
           e.zones == d.zones && e.aggregate == d.aggregate &&
           e.upper_conductivity == d.upper_conductivity && e.law_set == d.law_set &&
           e.fineness == d.fineness && e.fire_curve == d.fire_curve &&
           e.steel_class == d.steel_class && e.conductivity_mode == d.conductivity_mode &&
           e.high_strength == d.high_strength && Near(e.width, d.width, 0.1) &&
           Near(e.height, d.height, 0.1) && Near(e.plate_width, d.plate_width, 0.1) &&
           Near(e.plate_depth, d.plate_depth, 0.1) && Near(e.foot_width, d.foot_width, 0.1) &&
           Near(e.foot_depth, d.foot_depth, 0.1) && Near(e.density, d.density, 0.001) &&
           Near(e.convection, d.convection, 0.001) && Near(e.emissivity, d.emissivity, 0.001) &&
           Near(e.moisture, d.moisture, 0.001) &&
           Near(e.conductivity_factor, d.conductivity_factor, 0.001) &&
           (d.grid.version < 0 || e.grid.version == d.grid.version);
}

// The record's node array resized and filled with a copy of the entry's grid.
bool Take_Grid(Fire_Section_Data* d, const Fire_Section_Data& e) {
    // The array in d is handed over for resizing, so it must be null or a heap block of d's own,
    // not a pointer into the cache.
    void* p = QRN_Realloc("dru_brand", __LINE__, "nodes", d->grid.nodes,
                          sizeof(Grid_Node) * size_t(e.grid.count));
    if (!p) return false;
    // Resizing may move the block, so the old pointer must be replaced before anything else uses
    // it.
    d->grid.nodes = static_cast<Grid_Node*>(p);
    std::memcpy(d->grid.nodes, e.grid.nodes, sizeof(Grid_Node) * size_t(e.grid.count));
    d->grid.count = e.grid.count;
    d->grid.version = e.grid.version;
    d->grid.angle = e.grid.angle;
    d->grid.dx = e.grid.dx;
    d->grid.dy = e.grid.dy;
    d->grid.last_step = e.grid.last_step;
    return true;
}

// Takes the pointer by reference and nulls it, so a second call does nothing.
void Free_Nodes(Grid_Node*& nodes) {
    if (nodes) QRN_Free("dru_brand", __LINE__, "nodes", nodes);
    nodes = nullptr;
}

} // namespace

extern "C" {

// The first match in slot order wins. Only the grid of d is replaced; its inputs keep their own
// values, even where they differ from the entry within the tolerance. A failed copy also returns
// 0, so the caller sees it as not found.
int Find_Cached_Temperature_Field(Fire_Section_Data* d) {
    if (!d) return 0;
    for (int i = 0; i < g_count; ++i)
        if (Matches(g_cache[i], *d)) return Take_Grid(d, g_cache[i]) ? 1 : 0;
    return 0;
}

int Cache_Temperature_Field(const Fire_Section_Data* d) {
    if (!d || !d->grid.nodes || d->grid.count <= 0) return 0;
    int slot = g_count;
    // With 100 entries stored, the next one goes to slot 0 and the count falls to 1. The other 99
    // are then no longer found, and their slots are reset one by one as the cache fills again.
    if (g_count > kSlots - 1) {
        slot = 0;
        g_count = 1;
    } else {
        ++g_count;
    }
    Fire_Section_Data& e = g_cache[slot];
    // The slot may hold an older field, so it is reset before the assignments below overwrite its
    // node pointer.
    Reset_Fire_Section_Data(&e);
    e.shape = d->shape, e.exposed = d->exposed, e.duration = d->duration, e.zones = d->zones;
    e.aggregate = d->aggregate, e.upper_conductivity = d->upper_conductivity;
    e.law_set = d->law_set, e.fineness = d->fineness, e.fire_curve = d->fire_curve;
    e.steel_class = d->steel_class, e.conductivity_mode = d->conductivity_mode;
    e.high_strength = d->high_strength;
    e.width = d->width, e.height = d->height, e.plate_width = d->plate_width;
    e.plate_depth = d->plate_depth, e.foot_width = d->foot_width, e.foot_depth = d->foot_depth;
    e.density = d->density, e.convection = d->convection, e.emissivity = d->emissivity;
    e.moisture = d->moisture, e.conductivity_factor = d->conductivity_factor;
    // This also copies the caller's node pointer; the allocation that follows replaces it,
    // otherwise entry and caller would share one array.
    e.grid = d->grid;
    e.grid.nodes = static_cast<Grid_Node*>(
        QRN_Calloc("dru_brand", __LINE__, "nodes", size_t(d->grid.count), sizeof(Grid_Node)));
    if (e.grid.nodes)
        std::memcpy(e.grid.nodes, d->grid.nodes, sizeof(Grid_Node) * size_t(d->grid.count));
    else
        e.grid.count = 0;
    return 1;
}

// On a match d receives the cached grid through the lookup, which is why d is not const. The
// result 1 means that no match was found; the result of the storing call is not passed on.
int Cache_Temperature_Field_If_New(Fire_Section_Data* d) {
    if (Find_Cached_Temperature_Field(d)) return 0;
    Cache_Temperature_Field(d);
    return 1;
}

// Versions 3, 3 give 3, while 3, 2 give -1. An empty cache gives -1 as well.
int Common_Grid_Version(void) {
    int v = -1;
    for (int i = 0; i < g_count; ++i) {
        const int e = g_cache[i].grid.version;
        if (v == -1) v = e;
        else if (e != v) return -1;
    }
    return v;
}

void Clear_Temperature_Field_Cache(void) {
    // Runs over all 100 slots and not just g_count, because after a wrap the slots above the count
    // can still hold fields.
    for (auto& e : g_cache) Reset_Fire_Section_Data(&e);
    g_count = 0;
}

int Cached_Temperature_Field_Count(void) { return g_count; }

// The pointer leads into the cache itself: the entry stays owned by the cache, and its contents
// change when the slot is refilled or the cache is cleared.
const Fire_Section_Data* Cached_Temperature_Field(int i) {
    return i >= 0 && i < g_count ? &g_cache[i] : nullptr;
}

void Ask_Clear_Temperature_Profiles(void) {
    if (g_count <= 0) return;
    char line[128];
    snprintf(line, sizeof line, "Es befinden sich %d Temperaturprofile im Programmspeicher.",
             g_count);
    Init_Message();
    Fill_Message(line);
    Fill_Message("Sollen alle gespeicherten Temperaturprofile gel\x94scht werden?"); // gelöscht
    if (Answer_is_Yes(0)) Clear_Temperature_Field_Cache();
}

// Allocates nothing: the target's array must already have room for source->count nodes.
int Copy_Temperature_Grid(Temperature_Grid* target, const Temperature_Grid* source) {
    if (!target || !source) return 0;
    if (source->count > 0 && target->nodes && source->nodes)
        std::memcpy(target->nodes, source->nodes, sizeof(Grid_Node) * size_t(source->count));
    target->count = source->count;
    target->dx = source->dx;
    target->dy = source->dy;
    target->last_step = source->last_step;
    target->angle = source->angle;
    target->version = source->version;
    return 1;
}

// A null file counts as nothing to do and returns 1. Values go out with the six decimals of %lf,
// so a field read back is rounded to that.
int Write_Temperature_Grid(FILE* f, const Temperature_Grid* g) {
    if (!f) return 1;
    if (!g) return 0;
    if (fprintf(f, " %d %d %d %lf %lf %lf\n", g->version, g->count, g->angle, g->dx, g->dy,
                g->last_step) < 0)
        return 0;
    for (int i = 0; i < g->count && g->nodes; ++i) {
        const Grid_Node& q = g->nodes[i];
        if (fprintf(f, " %d %d %d %lf %lf %lf %d %d %d %d\n", q.number, q.flags, q.kind, q.x,
                    q.y, q.temperature, q.left, q.right, q.upper, q.lower) < 0)
            return 0;
    }
    return 1;
}

// Frees the old nodes first, so g must be initialised, with nodes either null or owned by it. A
// refused grid leaves g with no nodes and count 0.
int Read_Temperature_Grid(FILE* f, Temperature_Grid* g) {
    if (!f) return 1;
    if (!g) return 0;
    Free_Nodes(g->nodes);
    g->count = 0;
    int version = 0, count = 0, angle = 0;
    double dx = 0, dy = 0, last = 0;
    if (fscanf(f, "%d %d %d %lf %lf %lf", &version, &count, &angle, &dx, &dy, &last) != 6)
        return 0;
    if (count < 0) return 0; // a negative count is refused
    g->version = version, g->angle = angle, g->dx = dx, g->dy = dy, g->last_step = last;
    if (count == 0) return 1;
    auto* nodes = static_cast<Grid_Node*>(
        QRN_Calloc("dru_brand", __LINE__, "nodes", size_t(count), sizeof(Grid_Node)));
    // The loop also runs when the allocation failed: all node lines are still consumed, so the
    // stream stands at the values that follow the grid.
    for (int i = 0; i < count; ++i) {
        Grid_Node q{};
        if (fscanf(f, "%d %d %d %lf %lf %lf %d %d %d %d", &q.number, &q.flags, &q.kind, &q.x,
                   &q.y, &q.temperature, &q.left, &q.right, &q.upper, &q.lower) != 10) {
            Free_Nodes(nodes);
            return 0;
        }
        // Neighbour indices outside the grid would be followed blindly by every reader.
        const int nb[4] = {q.left, q.right, q.upper, q.lower};
        // The index -1 passes as no neighbour. With a count of 4 the accepted range is -1 .. 3.
        for (int v : nb)
            if (v < -1 || v >= count) {
                Free_Nodes(nodes);
                return 0;
            }
        if (nodes) nodes[i] = q;
    }
    g->nodes = nodes;
    g->count = nodes ? count : 0;
    return 1;
}

// The field order must stay in step with Read_Temperature_Profile. The grid goes before the
// trailing values because it carries the version that decides whether they exist.
int Write_Temperature_Profile(FILE* f, const Fire_Section_Data* d) {
    if (!f) return 1;
    if (!d) return 0;
    if (fprintf(f, " %d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d\n", d->shape, d->width,
                d->height, d->zones, d->exposed, d->moisture, d->duration, d->density,
                d->convection, d->emissivity, d->aggregate, d->upper_conductivity, d->law_set,
                d->fineness, d->high_strength) < 0)
        return 0;
    if (fprintf(f, " %d %lf %d", d->conductivity_mode, d->conductivity_factor, d->steel_class) < 0 ||
        fprintf(f, " %lf %lf\n", d->plate_width, d->plate_depth) < 0)
        return 0;
    if (!Write_Temperature_Grid(f, &d->grid)) return 0;
    // Version 1 ends with the grid, version 2 adds the foot dimensions, and version 3 adds the
    // fire curve after them.
    if (d->grid.version >= 2 && fprintf(f, " %lf %lf\n", d->foot_width, d->foot_depth) < 0)
        return 0;
    if (d->grid.version >= 3 && fprintf(f, " %d\n", d->fire_curve) < 0) return 0;
    return 1;
}

// A failure can leave d partly filled, so the caller has to reset it in either case. Values absent
// from an older version keep what d held before the call.
int Read_Temperature_Profile(FILE* f, Fire_Section_Data* d) {
    if (!f) return 1;
    if (!d) return 0;
    if (fscanf(f, "%d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d", &d->shape, &d->width,
               &d->height, &d->zones, &d->exposed, &d->moisture, &d->duration, &d->density,
               &d->convection, &d->emissivity, &d->aggregate, &d->upper_conductivity,
               &d->law_set, &d->fineness, &d->high_strength) != 15)
        return 0;
    if (fscanf(f, "%d %lf %d %lf %lf", &d->conductivity_mode, &d->conductivity_factor,
               &d->steel_class, &d->plate_width, &d->plate_depth) != 5)
        return 0;
    if (!Read_Temperature_Grid(f, &d->grid)) return 0;
    if (d->grid.version >= 2 && fscanf(f, "%lf %lf", &d->foot_width, &d->foot_depth) != 2)
        return 0;
    if (d->grid.version >= 3 && fscanf(f, "%d", &d->fire_curve) != 1) return 0;
    return 1;
}

int Write_Temperature_Profiles(FILE* f) {
    if (!f) return 0;
    // The question has to come before the count is written: a yes empties the cache, and the text
    // then holds the count 0 and no blocks.
    if (g_count > 5) Ask_Clear_Temperature_Profiles();
    if (fprintf(f, " %d\n", g_count) < 0) return 0;
    int r = 1;
    for (int i = 0; i < g_count; ++i) {
        r = fprintf(f, "#TEMP_%d\n", i) >= 0 && Write_Temperature_Profile(f, &g_cache[i]);
    }
    return r;
}

int Read_Temperature_Profiles(FILE* f) {
    if (!f) return 0;
    int count = 0;
    if (fscanf(f, "%d", &count) != 1 || count < 0) return 0;
    int r = 1;
    for (int b = 0; b < count; ++b) {
        // The next block head; words left of a refused block are passed over.
        char word[256];
        bool head = false;
        // The width 255 leaves one byte of the buffer for the terminator. Any word starting with
        // '#' counts as a head; its number is not evaluated.
        while (fscanf(f, "%255s", word) == 1)
            if (word[0] == '#') {
                head = true;
                break;
            }
        if (!head) return 0;
        // Zeroed so that the node pointer is null when Read_Temperature_Grid frees the old nodes,
        // and so that values missing in older versions are 0.
        Fire_Section_Data w{};
        r = Read_Temperature_Profile(f, &w);
        // A refused block is left out of the cache, and the loop goes on to the next head.
        if (r) {
            Cache_Temperature_Field_If_New(&w);
        }
        // The cache never takes over the array of w: it either copies it or copies a cached grid
        // into it. So w is reset after every block.
        Reset_Fire_Section_Data(&w);
    }
    return r;
}

} // extern "C"
