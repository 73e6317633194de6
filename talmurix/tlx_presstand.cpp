// STAND-IN records of the presentation and the frame (see the header).
#include "tlx_presstand.h"


PlaneProps* Current_Plane_Props = nullptr;
FrameProps* Current_Frame_Props = nullptr;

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
