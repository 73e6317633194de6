// The texts of the selection-list sheet for positions and reinforcements (apart from the
// frame's print rows in kwareaprint, whose stand-ins the frame's tests link).
#include "kwint/positions/kwareaprint.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"

namespace {

// Compares addresses only and never reads through the pointer, because the slot may still hold the
// address of an area that has been deleted.
bool In_List(const Model_Area* a) {
    for (const Model_Area* b = First_Area(); b; b = b->next)
        if (b == a) return true;
    return false;
}

// The areas of the list that still exist, ascending by external number; the slots of deleted
// ones are cleared.
std::vector<Model_Area*> Existing(Model_Area** objects, int count) {
    std::vector<Model_Area*> v;
    for (int k = 0; objects && k < count; ++k) {
        if (!objects[k]) continue;
        if (!In_List(objects[k])) {
            objects[k] = nullptr;
            continue;
        }
        v.push_back(objects[k]);
    }
    // The sort is stable, so areas that share an external number keep the order they had in the
    // list.
    std::stable_sort(v.begin(), v.end(),
                     [](const Model_Area* a, const Model_Area* b) { return a->ext_number < b->ext_number; });
    return v;
}

// Moves *y past what it wrote, so the caller can go on below: 16 for the title, 13 for each row
// and 7 as a closing gap. Two rows advance it by 16 + 26 + 7 = 49, an empty list by 16 + 7 = 23.
void Put_Numbers(int area, int* y, int colour, const std::string& title,
                 const std::vector<Model_Area*>& v) {
    Add_Text_to_View_Area(area, 15, *y, title.c_str(), 0, 0, 0);
    *y += 16;
    std::string row;
    for (const Model_Area* a : v) {
        row += std::to_string(a->ext_number) + ", ";
        if (Text_Pixel_Width(row.c_str()) > 335) {
            Add_Text_to_View_Area(area, 30, *y, row.c_str(), 0, colour, 0);
            *y += 13;
            row.clear();
        }
    }
    // Puts out the numbers left over since the last full row; nothing is left when the last number
    // itself completed a row, or when the list is empty.
    if (!row.empty()) {
        Add_Text_to_View_Area(area, 30, *y, row.c_str(), 0, colour, 0);
        *y += 13;
    }
    *y += 7;
}

} // namespace

void Print_Reinforcements_In_Plane(int area, int* y, int colour, Model_Area** objects, int count) {
    if (!y) return;
    const std::vector<Model_Area*> v = Existing(objects, count);
    std::string plane = "?";
    // The plane named in the title is that of the area with the lowest external number, as the
    // list is already sorted; "?" stays when no area is left or it has no plane.
    if (!v.empty() && v.front()->plane) plane = Trimmed_Name(Get_Plane_Name(v.front()->plane));
    char title[120];
    std::snprintf(title, sizeof title, "%d Verst\x84rkungen in Ebene %s:", int(v.size()), plane.c_str());
    Put_Numbers(area, y, colour, title, v);
}

void List_Selected_Positions(int area, int* y, int colour, Model_Area** objects, int count) {
    if (!y) return;
    const std::vector<Model_Area*> v = Existing(objects, count);
    char title[64];
    std::snprintf(title, sizeof title, "%d Positionen:", int(v.size()));
    Put_Numbers(area, y, colour, title, v);
}
