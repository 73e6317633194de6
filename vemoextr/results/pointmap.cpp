// Point mapping registry.
#include "vemoextr/results/pointmap.h"

#include <cstdlib>
#include <vector>

namespace {

// Keeps the registered mappings in one vector and finds them by id through Find_Point_Mapping.
// Setup_Point_Mappings fills the registry, Set_Forward_Entry adds transformations, and
// Set_Backward_Entry then stores points mapped through one of them, so they are called in that
// order. Map_Forward and Get_Backward_Entry read results back, while the Call functions hand them
// to the mapping's callback. The registry changes size only in setup and clear, which keeps the
// cached pointer valid in between.
std::vector<Point_Mapping> registry;
int cached_id = -1;
Point_Mapping* cached = nullptr;

// Point_Mapping has no destructor, so the arrays must be freed here before the vector drops its
// elements.
void release(Point_Mapping& m) {
    std::free(m.forward);
    std::free(m.backward);
    m.forward = nullptr;
    m.backward = nullptr;
    m.forward_capacity = m.backward_capacity = 0;
}

// Clamps the registered dimension, 5 to 3 and -2 to 0, so that the loops stay inside the
// three-element arrays.
int dims(const Point_Mapping* m) { return m->dimension < 0 ? 0 : (m->dimension > 3 ? 3 : m->dimension); }

// The coordinates mapped per used dimension; the others are left as they are in out.
void apply(const Point_Mapping* m, const Point_Forward_Entry& e, const float* in, float* out) {
    for (int k = 0; k < dims(m); ++k) out[k] = in[k] * e.scale[k] + e.offset[k];
}

// A negative target marks a gap left by growing and reads as no entry. The pointer goes stale once
// grow moves the array.
const Point_Forward_Entry* forward_entry(const Point_Mapping* m, int index) {
    if (!m || index < 0 || index >= m->forward_capacity) return nullptr;
    const Point_Forward_Entry& e = m->forward[index];
    return e.target < 0 ? nullptr : &e;
}

// Grows an entry array to capacity entries, the new ones made by unset(index).
template <typename Entry, typename Unset>
bool grow(Entry*& entries, int& current, int capacity, Unset unset) {
    // The result goes to a separate pointer: on failure the old block, its entries and its
    // capacity stay valid.
    void* grown = std::realloc(entries, sizeof(Entry) * size_t(capacity));
    if (!grown) return false;
    entries = static_cast<Entry*>(grown);
    for (int i = current; i < capacity; ++i) entries[i] = unset(i);
    current = capacity;
    return true;
}

const Point_Backward_Entry* backward_entry(const Point_Mapping* m, int index) {
    if (!m || index < 0 || index >= m->backward_capacity) return nullptr;
    const Point_Backward_Entry& e = m->backward[index];
    return e.target < 0 ? nullptr : &e;
}

} // namespace

void Clear_Point_Mappings(void) {
    for (Point_Mapping& m : registry) release(m);
    registry.clear();
    cached_id = -1;
    cached = nullptr;
}

int Setup_Point_Mappings(int count, const Point_Mapping_Descriptor* descriptors) {
    // Clearing comes first, so null descriptors also empty the registry before the 0 is returned;
    // a negative count empties it and returns 1.
    Clear_Point_Mappings();
    if (!descriptors) return 0;
    if (count < 0) count = 0;
    registry.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const Point_Mapping_Descriptor& d = descriptors[i];
        registry.push_back(Point_Mapping{0, 0, d.id, d.dimension, d.reserved, d.callback, d.user,
                                         nullptr, nullptr});
    }
    return 1;
}

Point_Mapping* Find_Point_Mapping(int id) {
    // The pointer is tested too, because -1 is both the id of the empty cache and
    // POINT_MAPPING_DEFAULT_ID. Of duplicate ids the first registered one is found.
    if (cached && cached_id == id) return cached;
    for (Point_Mapping& m : registry)
        if (m.id == id) {
            cached_id = id;
            cached = &m;
            return &m;
        }
    return nullptr;
}

int Point_Mapping_Cached_Id(void) { return cached_id; }

int Call_Point_Mapping(int id, int a, int b, int c, int d, int /*e*/) {
    Point_Mapping* m = Find_Point_Mapping(id);
    if (!m || !m->callback) return 0;
    // In mode 0 the caller's a takes the target's place, and b, c and d move up to the callback's
    // a, b and c.
    return m->callback(0, a, nullptr, b, c, d, m->user);
}

int Set_Forward_Entry(int id, int index, int target, const float* offset, const float* scale,
                      int value) {
    Point_Mapping* m = Find_Point_Mapping(id);
    if (!m || index < 0 || target < 0) return 0;
    // Index 500 at capacity 500 grows the array to 1000; the indexes skipped over stay unset.
    if (index >= m->forward_capacity &&
        !grow(m->forward, m->forward_capacity, index + 500,
              [](int i) { return Point_Forward_Entry{i, -1, {0, 0, 0}, {1, 1, 1}, 0}; }))
        return 0;
    Point_Forward_Entry& e = m->forward[index];
    e.index = index;
    e.target = target;
    for (int k = 0; k < dims(m); ++k) {
        e.offset[k] = offset ? offset[k] : 0.0f;
        e.scale[k] = scale ? scale[k] : 1.0f;
    }
    e.value = value;
    return 1;
}

int Map_Forward(int id, int index, const float* in, int* target, float* out, int* value) {
    Point_Mapping* m = Find_Point_Mapping(id);
    const Point_Forward_Entry* e = forward_entry(m, index);
    if (!e) return 0;
    if (target) *target = e->target;
    if (in && out) apply(m, *e, in, out);
    if (value) *value = e->value;
    return 1;
}

int Call_Forward(int id, int index, int a, int b, int c) {
    Point_Mapping* m = Find_Point_Mapping(id);
    const Point_Forward_Entry* e = forward_entry(m, index);
    if (!e || !m->callback) return 0;
    // Without coordinates of its own the entry maps the origin: its offsets.
    const float origin[3] = {0, 0, 0};
    float mapped[3] = {0, 0, 0};
    apply(m, *e, origin, mapped);
    // The last argument is the entry's value here, not the mapping's user as in the plain call.
    return m->callback(1, e->target, mapped, a, b, c, e->value);
}

int Set_Backward_Entry(int id, int index, int forward_index, const float* coords, int value) {
    Point_Mapping* m = Find_Point_Mapping(id);
    const Point_Forward_Entry* f = forward_entry(m, forward_index);
    if (!f || index < 0) return 0;
    if (index >= m->backward_capacity &&
        !grow(m->backward, m->backward_capacity, index + 1000,
              [](int i) { return Point_Backward_Entry{i, -1, -1, {0, 0, 0}, {0, 0, 0}, 0}; }))
        return 0;
    Point_Backward_Entry& e = m->backward[index];
    e.index = index;
    e.forward_index = forward_index;
    // Target and mapped coordinates are copied, so a later change of the forward entry shows only
    // after this entry is set again.
    e.target = f->target;
    for (int k = 0; k < 3; ++k) e.coords[k] = (coords && k < dims(m)) ? coords[k] : 0.0f;
    // Copying first leaves unused dimensions at 0; apply then overwrites the used ones, for
    // example 2 with scale 3 and offset 1 becomes 7.
    for (int k = 0; k < 3; ++k) e.mapped[k] = e.coords[k];
    apply(m, *f, e.coords, e.mapped);
    e.value = value;
    return 1;
}

int Get_Backward_Entry(int id, int index, int* target, float* mapped, int* value) {
    const Point_Backward_Entry* e = backward_entry(Find_Point_Mapping(id), index);
    if (!e) return 0;
    if (target) *target = e->target;
    // Writes three floats whatever the dimension, unlike Map_Forward.
    if (mapped)
        for (int k = 0; k < 3; ++k) mapped[k] = e->mapped[k];
    if (value) *value = e->value;
    return 1;
}

int Call_Backward(int id, int index, int a, int b, int c) {
    Point_Mapping* m = Find_Point_Mapping(id);
    const Point_Backward_Entry* e = backward_entry(m, index);
    if (!e || !m->callback) return 0;
    // The callback receives a pointer into the stored entry, valid until the backward array grows
    // or the registry is cleared.
    return m->callback(2, e->target, e->mapped, a, b, c, e->value);
}

int Call_Backward_Default(int index, int a, int b, int c) {
    return Call_Backward(POINT_MAPPING_DEFAULT_ID, index, a, b, c);
}
