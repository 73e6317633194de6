#include "kwint/app/kwwheelkeep.h"

#include "kwint/app/kwpick.h"
#include "kwint/loads/kwwheel.h"

namespace {

void Renumber(int Wheel_Lane::*field, int old_number, int new_number, int finish) {
    for (Wheel_Lane* v = Wheel_Loads().first_lane; v; v = v->next) {
        if (finish) {
            if (v->*field < 0) v->*field = -(v->*field);
        } else if (v->*field == old_number) {
            v->*field = -new_number;
        }
    }
}

} // namespace

void Remove_Vehicle_Wheel_Loads(Wheel_Lane* vehicle) {
    Wheel_Load_State& m = Wheel_Loads();
    for (Wheel_Load* w = m.first_wheel; w;) {
        Wheel_Load* next = w->next;
        if (w->lane == vehicle) {
            if (w->has_pick) Remove_Pick_Object(w->pick);
            (w->prev ? w->prev->next : m.first_wheel) = w->next;
            (w->next ? w->next->prev : m.last_wheel) = w->prev;
            --m.wheel_count;
            delete w;
        }
        w = next;
    }
}

void Remove_Plane_Vehicles(Model_Plane* plane) {
    for (Wheel_Lane* v = Wheel_Loads().first_lane; v;) {
        Wheel_Lane* next = v->next;
        if (v->plane == plane) {
            Remove_Vehicle_Wheel_Loads(v);
            Delete_Vehicle(v);
        }
        v = next;
    }
}

int Count_Plane_Vehicles(Model_Plane* plane) {
    int n = 0;
    for (const Wheel_Lane* v = Wheel_Loads().first_lane; v; v = v->next)
        if (v->plane == plane) ++n;
    return n;
}

void Renumber_Vehicle_Lines(int old_number, int new_number, int finish) {
    Renumber(&Wheel_Lane::reference_line, old_number, new_number, finish);
}

void Renumber_Vehicle_Points(int old_number, int new_number, int finish) {
    Renumber(&Wheel_Lane::reference_point, old_number, new_number, finish);
}
