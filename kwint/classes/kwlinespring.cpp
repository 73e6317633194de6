/*
 * Steps through the line springs in a line's hinge list, compares the connections of two lists and
 * builds the local axes of a spring. First_Line_Spring and Next_Line_Spring together form a loop
 * that ends with a null pointer. The entries they return lie in the list's own array, so they must
 * not be used after that array has been moved or freed.
 */
#include "kwint/classes/kwlinespring.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwhinge.h"

namespace {

// A missing name counts as an empty one, so the two compare as equal.
std::string Name_Of(const Line_Hinge& h) {
    return h.name ? h.name : "";
}

} // namespace

Line_Hinge* First_Line_Spring(Line_Hinges* list) {
    for (int k = 0; list && k < list->count; ++k)
        if (list->entries[k].kind == Hinge_Linienfeder) return &list->entries[k];
    return nullptr;
}

Line_Hinge* Next_Line_Spring(Line_Hinges* list, Line_Hinge* entry) {
    if (!list || !entry) return nullptr;
    // The index comes from the pointer difference, so the entry must belong to this very list.
    for (int k = int(entry - list->entries) + 1; k < list->count; ++k)
        if (list->entries[k].kind == Hinge_Linienfeder) return &list->entries[k];
    return nullptr;
}

// Returns 0 for equal and 1 for different connections. Their order does not matter, a null list
// counts as empty, and the stiffnesses are compared exactly.
int Compare_Line_Connections(const Line_Hinges* a, const Line_Hinges* b) {
    // The connections that count: kind > 0 with a position.
    auto connections = [](const Line_Hinges* l) {
        std::vector<const Line_Hinge*> c;
        for (int k = 0; l && k < l->count; ++k)
            if (l->entries[k].kind > 0 && l->entries[k].position) c.push_back(&l->entries[k]);
        return c;
    };
    const std::vector<const Line_Hinge*> ca = connections(a), cb = connections(b);
    if (ca.size() != cb.size()) return 1;
    for (const Line_Hinge* x : ca) {
        const auto same = [x](const Line_Hinge* y) {
            return y->position == x->position && y->kind == x->kind && y->CV == x->CV &&
                   y->CMl == x->CMl && y->CMm == x->CMm && Name_Of(*y) == Name_Of(*x);
        };
        if (std::none_of(cb.begin(), cb.end(), same)) return 1;
    }
    return 0;
}

void Line_Spring_Frame(Model_Line* line, const Line_Hinge* spring, double a, double b,
                       double t[3], double s[3], double n[3]) {
    // Without a line or spring the three axes stay unwritten, so the caller must preset them.
    if (!line || !spring) return;
    double P[3], Q[3];
    Get_Point_On_Line(line, a, &P[0], &P[1], &P[2]);
    Get_Point_On_Line(line, b, &Q[0], &Q[1], &Q[2]);
    for (int k = 0; k < 3; ++k)
        t[k] = Q[k] - P[k];
    const double len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    // Written as a negation so that a length that is not a number also ends in zero axes instead
    // of a division.
    if (!(len > 0)) {
        for (int k = 0; k < 3; ++k)
            t[k] = s[k] = n[k] = 0;
        return;
    }
    for (int k = 0; k < 3; ++k)
        t[k] /= len;
    // The global Z axis serves as normal unless the spring's position has a listed plane.
    n[0] = 0, n[1] = 0, n[2] = 1;
    Model_Plane* plane =
        spring->position && Area_Exists(spring->position) ? Get_Area_Plane(spring->position) : nullptr;
    if (plane && Get_Plane_Index(plane) >= 0) {
        Plane_Axes axes;
        Calc_Plane_Axes(plane, &axes);
        for (int k = 0; k < 3; ++k)
            n[k] = axes.M[k][2];
    }
    // The cross product n x t: with t = (1, 0, 0) and n = (0, 0, 1), s becomes (0, 1, 0).
    s[0] = n[1] * t[2] - n[2] * t[1];
    s[1] = n[2] * t[0] - n[0] * t[2];
    s[2] = n[0] * t[1] - n[1] * t[0];
}
