#include "kwint/loads/kwwheel.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Wheel_Loads(void) {}
void Write_Wheel_Load_Input(FILE*, int) {}
void Queue_Draw_Wheel_Loads(int) {}
Wheel_Load_Model& Wheel_Loads(void) {
    static Wheel_Load_Model model;
    return model;
}
void Delete_Vehicle(Wheel_Vehicle* vehicle) {
    Wheel_Load_Model& m = Wheel_Loads();
    if (!vehicle) return;
    (vehicle->prev ? vehicle->prev->next : m.first_vehicle) = vehicle->next;
    (vehicle->next ? vehicle->next->prev : m.last_vehicle) = vehicle->prev;
    --m.vehicle_count;
    delete vehicle;
}
int Count_Wheel_Positions_In_Loadcase(int) {
    return 0;
}
