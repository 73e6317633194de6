// STAND-IN records and tables of the presentation, registry and frame (see the header).
#include "tlx_presstand.h"

#include <vector>

#include "tlx_planes.h"

PlaneProps* Current_Plane_Props = nullptr;
FrameProps* Current_Frame_Props = nullptr;

namespace {

ViewSelectionListRow stand_in_rows[2] = {
    {"a", "erste", 1, 1, -1, nullptr, nullptr},
    {"b", "zweite", 1, 2, -1, nullptr, nullptr},
};

// A table whose inner entries are lists of the two stand-in rows.
ViewSelectionList** Make_Table(int count) {
    auto* table = new ViewSelectionList*[size_t(count)]();
    table[0] = View_Planes_List();
    ViewSelectionListRow* rows[2] = {&stand_in_rows[0], &stand_in_rows[1]};
    for (int i = 1; i < count - 1; ++i) {
        table[i] = new ViewSelectionList();
        Menu_List_Init_Rows(table[i], "Liste", nullptr, 20, 100, 50, rows, 2);
    }
    return table;
}

} // namespace

ViewSelectionList** Shell_Menu_Lists() {
    static ViewSelectionList** table = Make_Table(Shell_Menu_List_Count);
    return table;
}

ViewSelectionList** Membrane_Menu_Lists() {
    static ViewSelectionList** table = Make_Table(Membrane_Menu_List_Count);
    return table;
}

int Read_Menu_States(std::FILE* file, ViewSelectionList** table, int count) {
    if (!file) return 0;
    int code = 0, index = 0, state = 0;
    while (std::fscanf(file, " %i%d%d", &code, &index, &state) == 3 && index >= 0) {
        if (index >= count || !table[index]) continue;
        Menu_List_Set_Current_State(table[index], state);
    }
    return 1;
}

int Write_Menu_States(std::FILE* file, ViewSelectionList** table, int count) {
    if (!file) return 0;
    for (int i = 0; i < count; ++i)
        if (table[i] &&
            std::fprintf(file, "0 %d %d\n", i, int(Menu_List_Current_Index(table[i]))) < 0)
            return 0;
    return std::fprintf(file, "0 -1 -1\n") < 0 ? 0 : 1;
}
