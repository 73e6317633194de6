// Driver state of the cracked-state iteration: the check-point file and the element table.
#include "xzst2.h"

#include <algorithm>
#include <vector>

#include "nwparam.h"
#include "yzst2.h"

namespace {
int point_count = 0;
std::vector<Zst2_Element*> table;
bool table_set = false;
} // namespace

int Zst2_Open_Check_Points(void) {
    point_count = Open_Nwp_File() ? Nwp_Record_Count() : 0;
    return point_count;
}

void Zst2_Close_Check_Points(void) {
    Close_Nwp_File();
    point_count = 0;
}

int Zst2_Check_Point_Count(void) { return point_count; }

int Zst2_Read_Node_Record(int node, int32_t** ints, float** reals) {
    if (node < 1 || node > point_count) return 0;
    // The reader counts its records from 0 (no chunk of design points is set up here), the
    // mesh generator writes node k as record k - 1.
    return Read_Nwp_Record(node - 1, ints, reals, nullptr);
}

int Zst2_Set_Table(int n) {
    if (n < 0) return 0;
    Zst2_Free_Table();
    table.assign(size_t(n), nullptr);
    table_set = true;
    return 1;
}

Zst2_Element** XZST2_GET_STATES(int* length) {
    if (length) *length = table_set ? int(table.size()) : 0;
    return table_set ? table.data() : nullptr;
}

void Zst2_Free_Table(void) {
    for (Zst2_Element*& s : table) {
        Free_Zst2_Element(s);
        s = nullptr;
    }
    table.clear();
    table_set = false;
}

extern "C" int32_t XZST2_NODE_VALUES(const int32_t*, double* values, const int32_t* count) {
    std::fill(values, values + std::clamp(*count, 0, 22), 0.0);
    return 0;
}
