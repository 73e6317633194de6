// Design error file, numbered design print lists and small design services.
#include "stbbem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "workfile.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdarize.h"

namespace {

int error_number = -1;
int list_keys[BEM_LIST_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
FILE* open_list = nullptr;
long open_list_head = 0;

int slot_of(int key, int allocate) {
    for (int i = 0; i < BEM_LIST_SLOTS; ++i)
        if (list_keys[i] == key) return i;
    if (!allocate) return -1;
    for (int i = 0; i < BEM_LIST_SLOTS; ++i)
        if (list_keys[i] < 0) {
            list_keys[i] = key;
            return i;
        }
    return -1;
}

// Area, centroid distances and moments of inertia of a plain section in m (dimensions in cm):
// z1 / z2 the top and bottom edges above / below the centroid (z2 negative), y1 / y2 the two
// side edges.
struct Plain_Section {
    double A = 0, Iy = 0, Iz = 0, z1 = 0, z2 = 0, y1 = 0, y2 = 0;
};

// Stacked rectangles from the top: (width, height) each, centred on one vertical axis.
bool stacked(const std::vector<std::pair<double, double>>& parts, Plain_Section& s) {
    double A = 0, Sz = 0, h = 0, bmax = 0;
    for (const auto& [b, t] : parts) {
        if (b <= 0 || t <= 0) return false;
        A += b * t;
        Sz += b * t * (h + t / 2);
        h += t;
        bmax = std::max(bmax, b);
    }
    double zs = Sz / A; // from the top edge
    double Iy = 0, Iz = 0, top = 0;
    for (const auto& [b, t] : parts) {
        double d = top + t / 2 - zs;
        Iy += b * t * t * t / 12 + b * t * d * d;
        Iz += t * b * b * b / 12;
        top += t;
    }
    s = Plain_Section{A, Iy, Iz, zs, -(h - zs), bmax / 2, -bmax / 2};
    return true;
}

bool plain_section(int kind, const double* d, Plain_Section& s) {
    if (!d) return false;
    const double c = 0.01;
    switch (kind) {
    case SECTION_RECTANGLE: return stacked({{d[0] * c, d[1] * c}}, s);
    case SECTION_T_BEAM:
        return stacked({{d[0] * c, d[3] * c}, {d[2] * c, (d[1] - d[3]) * c}}, s);
    case SECTION_DOUBLE_T:
        return stacked({{d[0] * c, d[3] * c},
                        {d[2] * c, (d[1] - d[3] - d[5]) * c},
                        {d[4] * c, d[5] * c}},
                       s);
    case SECTION_CIRCLE: {
        double D = d[0] * c;
        if (D <= 0) return false;
        double I = M_PI * D * D * D * D / 64;
        s = Plain_Section{M_PI * D * D / 4, I, I, D / 2, -D / 2, D / 2, -D / 2};
        return true;
    }
    default: return false;
    }
}

bool model_section(Querschnitt* q, Plain_Section& s) {
    if (!q) return false;
    double v[SECTION_VALUE_SIZE];
    if (!Calc_Querschnitt_Values(q, SELECT_ALL_GROUPS, 0, v)) return false;
    const double A = v[0], ys = v[1], zs = v[2];
    double ext[4];
    if (A <= 0 || !Node_Extents(q, ext, 0)) return false;
    s = Plain_Section{A, v[3] - A * zs * zs, v[4] - A * ys * ys, ext[3] - zs, ext[2] - zs,
                      ext[1] - ys, ext[0] - ys};
    return true;
}

} // namespace

FILE* Design_Error_File(FILE* current, int number) {
    if (number == error_number) return current;
    error_number = number;
    if (current) std::fclose(current);
    char name[32];
    std::snprintf(name, sizeof name, "_%3.3d.ERR", number);
    return Fopen_Work(name, "w+");
}

int Design_Error_Number(void) { return error_number; }

char* Bem_List_Path(int key, int allocate, char* buffer) {
    if (!buffer) return nullptr;
    int slot = slot_of(key, allocate);
    if (slot < 0) return nullptr;
    char name[16];
    std::snprintf(name, sizeof name, "bem%d.oli", slot);
    return Make_Work_Path(buffer, name, 261);
}

long Bem_List_Open(int key, const char* title) {
    char path[261];
    if (!Bem_List_Path(key, 1, path)) {
        // No slot is free: an open list is closed with its end line rather than dropped, so
        // that its file is complete and not left open.
        Bem_List_Close();
        return 0;
    }
    Bem_List_Close();
    open_list = std::fopen(path, "w");
    if (!open_list) return 0;
    std::fputs("#SHOWTABLE\n", open_list);
    if (title) std::fprintf(open_list, " 1 0 0\n %s\n", title);
    else std::fputs(" 0 0 0\n", open_list);
    std::fputs(" 0 0 -1 -1\n", open_list);
    open_list_head = std::ftell(open_list);
    return open_list_head;
}

void Bem_List_Close(void) {
    if (!open_list) return;
    std::fputs("#END_OF_TEXT\n", open_list);
    std::fclose(open_list);
    open_list = nullptr;
    open_list_head = 0;
}

FILE* Bem_List_File(void) { return open_list; }

void Bem_List_Remove_All(void) {
    Bem_List_Close();
    for (int i = 0; i < BEM_LIST_SLOTS; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "bem%d.oli", i);
        Remove_Work(name);
        list_keys[i] = -1;
    }
}

double* Convert_Old_Member_Record(double* reals, int layout_marker) {
    if (!reals || !layout_marker) return reals;
    double old[MEMBER_RECORD_SIZE];
    std::memcpy(old, reals, sizeof old);
    // The current layout keeps every other value at its old position.
    auto rule = [](double a, double b) { return (a > 0.2 && b > 0.2) ? 2.1 : (b > 0.2 ? 1.1 : 0.1); };
    reals[1] = rule(old[12], old[6]);
    reals[4] = rule(old[22], old[20]);
    return reals;
}

int Section_Corner_Stresses(double N, double My, double Mz, int kind, const double* dimensions,
                            Querschnitt* section, double* out1, double* out2, double* out3,
                            double* out4) {
    double* out[4] = {out1, out2, out3, out4};
    if (std::fabs(N) < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) {
        for (double* o : out)
            if (o) *o = 0.0;
        return 1;
    }
    Plain_Section s;
    if (kind == SECTION_POLYGON) {
        if (!model_section(section, s)) return 0;
    } else {
        if (!plain_section(kind, dimensions, s)) return 0;
    }
    const double tiny = std::ldexp(1.0, -23);
    if (s.A < tiny || s.Iy < tiny || s.Iz < tiny) return 0;
    const double n = N * 0.001 / s.A, my = My * 0.001 / s.Iy, mz = Mz * 0.001 / s.Iz;
    const double z[4] = {s.z1, s.z1, s.z2, s.z2}, y[4] = {s.y1, s.y2, s.y2, s.y1};
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = n + z[i] * my - y[i] * mz;
    return 1;
}
