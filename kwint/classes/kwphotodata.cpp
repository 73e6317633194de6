#include "kwint/classes/kwphotodata.h"

int Get_Frame_Material_Kind(const Frame_Member* member) {
    return member ? member->material : 0;
}

const Photo_Frame_Section* Get_Frame_Section(const Frame_Member* member) {
    return member ? member->section : nullptr;
}

int Write_Special_Section_Solid(const Frame_Member*, FILE*, const double*, const double*) {
    return 0;
}

int Count_Section_Loops(const Photo_Frame_Section* section) {
    return section ? int(section->loops.size()) : 0;
}

int Count_Loop_Corners(const Photo_Frame_Section* section, int loop) {
    if (!section || loop < 0 || loop >= int(section->loops.size())) return 0;
    return int(section->loops[size_t(loop)].size());
}

const Section_Corner* Get_Loop_Corner(const Photo_Frame_Section* section, int loop, int corner) {
    if (corner < 0 || corner >= Count_Loop_Corners(section, loop)) return nullptr;
    return &section->loops[size_t(loop)][size_t(corner)];
}
