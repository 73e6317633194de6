#include "kwint/positions/kwpsupport.h"

#include <cmath>
#include <new>

#include "kwint/app/kwmain.h"

namespace {

constexpr double Degree = 0.017453293; // the support code's degree factor

} // namespace

Point_Support* New_Point_Support(void) {
    return new (std::nothrow) Point_Support();
}

void Free_Point_Support(Point_Support* record) {
    delete record;
}

void Copy_Point_Support(const Point_Support* source, Point_Support* target) {
    if (!source || !target) return;
    *target = *source;
}

int Is_Point_Support_Set(const Point_Support* r) {
    if (!r) return 0;
    return r->disp_r != 0 || r->disp_s != 0 || r->disp_t != 0 || r->rot_r != 0 ||
                   r->rot_s != 0 || r->rot_t != 0
               ? 1
               : 0;
}

int Is_Node_System_Turned(const Point_Support* r) {
    return r && (r->angle_z != 0 || r->angle_y != 0 || r->angle_x != 0) ? 1 : 0;
}

Point_Support* Read_Point_Support(int* number, FILE* file) {
    if (!file) return nullptr;
    int first = 0, n = 0, a = 0, b = 0, c = 1;
    if (std::fscanf(file, "%d", &first) != 1) return nullptr;
    if (first < 0) {
        if (std::fscanf(file, "%d%d%d%d", &n, &a, &b, &c) != 4) return nullptr;
    } else {
        n = first; // the old form: no modes
    }
    double v[9];
    if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7], &v[8]) != 9)
        return nullptr;
    Point_Support* r = New_Point_Support();
    if (!r) return nullptr;
    r->acts_r = a, r->acts_s = b, r->acts_t = c;
    r->disp_r = v[0], r->disp_s = v[1], r->disp_t = v[2];
    r->rot_r = v[3], r->rot_s = v[4], r->rot_t = v[5];
    r->angle_z = v[6], r->angle_y = v[7], r->angle_x = v[8];
    if (Problem_Class() == Class_Platte) {
        r->disp_r = r->disp_s = r->rot_t = 0;
    } else if (Problem_Class() == Class_Scheibe) {
        r->disp_s = r->rot_r = r->rot_t = 0;
    }
    if (number) *number = n;
    return r;
}

int Write_Point_Support(const Point_Support* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, " -2 %d %d %d %d %f %f %f %f %f %f %f %f %f\n", number, r->acts_r,
                        r->acts_s, r->acts_t, r->disp_r, r->disp_s, r->disp_t, r->rot_r, r->rot_s,
                        r->rot_t, r->angle_z, r->angle_y, r->angle_x) >= 0;
}

void Calc_Node_System_Axes(const Point_Support* rec, double r[3], double s[3], double t[3]) {
    const double al = rec ? rec->angle_z * Degree : 0, be = rec ? rec->angle_y * Degree : 0,
                 ga = rec ? rec->angle_x * Degree : 0;
    const double ca = std::cos(al), sa = std::sin(al), cb = std::cos(be), sb = std::sin(be),
                 cg = std::cos(ga), sg = std::sin(ga);
    r[0] = ca * cb, r[1] = sa * cb, r[2] = -sb;
    s[0] = ca * sb * sg - sa * cg, s[1] = sa * sb * sg + ca * cg, s[2] = cb * sg;
    t[0] = ca * sb * cg + sa * sg, t[1] = sa * sb * cg - ca * sg, t[2] = cb * cg;
}
