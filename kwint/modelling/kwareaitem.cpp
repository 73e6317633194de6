// Hatch lines of positions: their record and list.
#include "kwint/modelling/kwareaitem.h"

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/positions/kwarea.h"

namespace {

Area_Item* head = nullptr;
Area_Item* tail = nullptr;
int count = 0;

} // namespace

// Appends at the tail but leaves the area's first line and count to the caller. All lines of one
// area must be made in one run, or they would not stand together in the list.
Area_Item* New_Area_Item(int colour, double x1, double y1, double x2, double y2,
                         Model_Area* area) {
    Area_Item* it = new Area_Item;
    it->colour = colour;
    it->start[0] = x1, it->start[1] = y1;
    it->end[0] = x2, it->end[1] = y2;
    it->area = area;
    it->plane = Active_Plane();
    List_Append(head, tail, it);
    ++count;
    return it;
}

void Globalize_Area_Items(void) {
    for (Area_Item* it = head; it; it = it->next) {
        // The conversion uses the plane active now, not it->plane, so this must run while the
        // plane of the waiting lines is still active.
        if (!it->needs_global) continue;
        Plane_To_Global_Coords(it->start[0], it->start[1], it->start[2], &it->global_start[0],
                               &it->global_start[1], &it->global_start[2]);
        Plane_To_Global_Coords(it->end[0], it->end[1], it->end[2], &it->global_end[0],
                               &it->global_end[1], &it->global_end[2]);
        it->needs_global = 0;
    }
}

// The first line and the count of the area are not touched here; both bulk functions below clear
// them.
void Free_Area_Item(Area_Item* it) {
    if (!it) return;
    // Out of the selection, the pick tree and the draw queue first.
    if (it->selection) Deselect_Object(static_cast<Selection_Entry*>(it->selection));
    if (it->pick) Remove_Pick_Object(static_cast<Pick_Object*>(it->pick));
    // A node from an earlier generation of the draw queue no longer belongs to this line and is
    // left alone.
    if (it->draw_node && it->draw_generation == Draw_Queue_Generation())
        Cancel_Draw_Item(static_cast<Draw_Queue_Node*>(it->draw_node));
    List_Unlink(head, tail, it);
    delete it;
    --count;
}

void Free_Area_Items_Of_Area(Model_Area* area) {
    if (!area) return;
    // The lines of one position are contiguous from its first line on.
    Area_Item* it = area->items;
    while (it && it->area == area) {
        // The successor is read before the line is deleted.
        Area_Item* next = it->next;
        Free_Area_Item(it);
        it = next;
    }
    area->items = nullptr;
    area->item_count = 0;
}

void Free_All_Area_Items(void) {
    while (head) {
        // The position lets go of its first line before that line is freed.
        if (head->area) head->area->items = nullptr, head->area->item_count = 0;
        Free_Area_Item(head);
    }
}

Area_Item* First_Area_Item(void) {
    return head;
}

int Count_Area_Items(void) {
    return count;
}

Model_Plane* Get_Area_Item_Plane(const Area_Item* item) {
    return item ? item->plane : nullptr;
}
