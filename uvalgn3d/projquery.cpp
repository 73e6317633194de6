// Queries of the project information for the writers of the viewer and check-type files.
#include <cmath>

#include "projinfo.h"

namespace {

double real_of(const ValueBlock& b, size_t i) {
    return i < b.r.size() ? b.r[i] : 0.0;
}
int32_t int_of(const ValueBlock& b, size_t i) {
    return i < b.i.size() ? b.i[i] : 0;
}

// Angle brought into -180 .. 0 degrees.
double lower_half(double a) {
    if (a > 0) a -= 360.0;
    if (a < -180.0) a += 180.0;
    return a;
}

} // namespace

ProjectPosition* Project_Find_Position(int32_t group, int32_t index) {
    ProjectInfo& pi = Project_Info();
    const std::vector<ProjectPosition*>* list = &pi.positions;
    if (group < 0 || index < 1) return nullptr;
    if (group > 0) {
        if (size_t(group) > pi.position_groups.size() || !pi.position_groups[size_t(group - 1)])
            return nullptr;
        list = &pi.position_groups[size_t(group - 1)]->members;
    }
    return size_t(index) <= list->size() ? (*list)[size_t(index - 1)] : nullptr;
}

ProjectMember* Project_Find_Member(int kind, int32_t group, int32_t index) {
    ProjectInfo& pi = Project_Info();
    if (kind < 0 || kind > 2 || group < 0 || index < 1) return nullptr;
    const std::vector<ProjectMember*>* list = &pi.members[kind];
    if (group > 0) {
        if (size_t(group) > pi.groups[kind].size() || !pi.groups[kind][size_t(group - 1)])
            return nullptr;
        list = &pi.groups[kind][size_t(group - 1)]->members;
    }
    return size_t(index) <= list->size() ? (*list)[size_t(index - 1)] : nullptr;
}

int32_t Project_Position_Check_Code(const ProjectPosition& p) {
    switch (int_of(p.material, 4)) {
    case 1:
        return 0;
    case 2:
        return 4;
    case 0:
        return 1;
    default:
        return -1;
    }
}

bool Project_Position_Directions(int32_t group, int32_t index, double x, double y, double* out) {
    for (int i = 0; i < 7; ++i)
        out[i] = 0;
    const ProjectPosition* p = Project_Find_Position(group, index);
    if (!p) return false;
    const ValueBlock& o = p->options;
    double first = 0, second = -90;
    double rx = real_of(o, 9) - x, ry = real_of(o, 10) - y;
    double dir = rx == 0 && ry == 0 ? 0.0 : std::atan2(ry, rx) * 180.0 / M_PI;
    switch (int_of(o, 2)) {
    case 0:
        first = real_of(o, 4);
        break;
    case 1:
        first = lower_half(dir);
        break;
    case 2:
        first = real_of(o, 4);
        second = real_of(o, 39);
        break;
    case 3:
        first = real_of(o, 4);
        second = lower_half(dir - first);
        break;
    default:
        break;
    }
    out[0] = out[2] = first;
    out[1] = out[3] = second;
    for (int i = 0; i < 3; ++i)
        out[4 + i] = real_of(p->material, size_t(10 + i));
    return true;
}

void Project_Beam_Values_At(int32_t group, int32_t index, double x, double* out) {
    const ProjectMember* b = Project_Find_Member(PI_BEAM, group, index);
    if (!b) {
        out[0] = out[1] = 0.1;
        return;
    }
    double L = b->length, w = L > 0 ? x / L : 0.0;
    const ValueBlock& v = b->values;
    out[0] = (1 - w) * real_of(v, 3) + w * real_of(v, 10);
    out[1] = int_of(v, 0) == 4 ? out[0] : (1 - w) * real_of(v, 4) + w * real_of(v, 11);
}

int32_t Project_Member_End_Kind(int kind, const ProjectMember& m) {
    if (kind != PI_BEAM) return 1;
    int32_t k = int_of(m.values, 0);
    return 1 + (k <= 2 ? (k > 0 ? 1 : 0) : k == 4 ? 2 : 0);
}
