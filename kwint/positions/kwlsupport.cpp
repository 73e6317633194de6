#include "kwint/positions/kwlsupport.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/memberdata/kwbeammat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr double Degree_Factor = 0.017453293; // the support code's degree factor

// The six values in the order disp_e .. rot_g.
void Values_Of(const Line_Support* r, double v[6]) {
    v[0] = r->disp_e, v[1] = r->disp_f, v[2] = r->disp_g;
    v[3] = r->rot_e, v[4] = r->rot_f, v[5] = r->rot_g;
}

double Norm(const double a[3]) {
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

void Cross(const double a[3], const double b[3], double c[3]) {
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2],
                 z = a[0] * b[1] - a[1] * b[0];
    c[0] = x, c[1] = y, c[2] = z;
}

} // namespace

Line_Support* New_Line_Support(void) {
    return new (std::nothrow) Line_Support();
}

void Free_Line_Support(Line_Support* record) {
    delete record;
}

int Is_Line_Support_Set(const Line_Support* r) {
    if (!r) return 0;
    switch (Problem_Class()) {
    case Class_Scheibe:
        return r->disp_e != 0 || r->disp_f != 0;
    case Class_Platte:
        return r->disp_g != 0 || r->rot_e != 0 || r->rot_f != 0;
    default:
        return r->disp_e != 0 || r->disp_f != 0 || r->disp_g != 0 || r->rot_e != 0 ||
               r->rot_f != 0 || r->rot_g != 0;
    }
}

Line_Support* Copy_Line_Support(const Line_Support* source, Model_Line* target_line,
                                Line_Support* target) {
    if (!source) {
        Free_Line_Support(target);
        return nullptr;
    }
    if (!target) target = New_Line_Support();
    if (!target) return nullptr;
    Model_Plane* keep = source->ref_plane;
    *target = *source;
    target->ref_plane = nullptr;
    if (keep && target_line) {
        std::vector<int> planes(size_t(Count_Planes()) + 1);
        const int n = Find_Plane_Of_Line(target_line, planes.data());
        for (int k = 0; k < n && !target->ref_plane; ++k)
            if (Get_Plane_By_Index(planes[size_t(k)]) == keep) target->ref_plane = keep;
        if (!target->ref_plane && n > 0) target->ref_plane = Get_Plane_By_Index(planes[0]);
    }
    return target;
}

Line_Support* Read_Line_Support(int* number, FILE* file) {
    if (!file) return nullptr;
    int first = 0, n = 0, a = 0, b = 0, c = 1, plane = -1;
    if (std::fscanf(file, "%d", &first) != 1) return nullptr;
    if (first < 0) {
        if (std::fscanf(file, "%d%d%d%d", &n, &a, &b, &c) != 4) return nullptr;
    } else {
        n = first; // the old form: no modes
    }
    double v[7];
    if (std::fscanf(file, "%d%lf%lf%lf%lf%lf%lf%lf", &plane, &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6]) != 8)
        return nullptr;
    Line_Support* r = New_Line_Support();
    if (!r) return nullptr;
    r->acts_e = a, r->acts_f = b, r->acts_g = c;
    r->angle = v[0];
    r->disp_e = v[1], r->disp_f = v[2], r->disp_g = v[3];
    r->rot_e = v[4], r->rot_f = v[5], r->rot_g = v[6];
    r->ref_plane = Get_Plane_By_Index(plane);
    if (number) *number = n;
    return r;
}

int Write_Line_Support(const Line_Support* r, int number, FILE* file) {
    if (!r) return 1;
    if (!file) return 0;
    return Printed_Ok(std::fprintf(file, " -2 %d %d %d %d %d %f %f %f %f %f %f %f\n", number,
                                   r->acts_e, r->acts_f, r->acts_g, Get_Plane_Index(r->ref_plane),
                                   r->angle, r->disp_e, r->disp_f, r->disp_g, r->rot_e, r->rot_f,
                                   r->rot_g));
}

void Calc_Line_Support_Axes(Model_Line* line, const Line_Support* r, double s1, double s2,
                            double e[3], double f[3], double g[3]) {
    if (!line || !r) return;
    double A[3], B[3];
    // A station beyond the end still gives its point on the line's extension.
    Get_Point_On_Line(line, s1, &A[0], &A[1], &A[2]);
    Get_Point_On_Line(line, s2, &B[0], &B[1], &B[2]);
    double d[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double len = Norm(d);
    if (!(len > 0)) return;
    for (double& x : d)
        x /= len;
    double ff[3];
    if (r->ref_plane) {
        Plane_Axes axes;
        Calc_Plane_Axes(r->ref_plane, &axes);
        // e in the plane's axes, turned by +90 degrees about the plane's normal (the normal
        // component dropped), and back.
        double ep[3];
        for (int k = 0; k < 3; ++k)
            ep[k] = axes.M[0][k] * d[0] + axes.M[1][k] * d[1] + axes.M[2][k] * d[2];
        const double fp[3] = {-ep[1], ep[0], 0};
        for (int i = 0; i < 3; ++i)
            ff[i] = axes.M[i][0] * fp[0] + axes.M[i][1] * fp[1] + axes.M[i][2] * fp[2];
    } else if (Is_Valid_Beam_Data(line->beam)) {
        double l[3], m[3], n[3];
        Calc_Beam_Axes(line, line->beam, s1, s2, l, m, n);
        for (int k = 0; k < 3; ++k)
            d[k] = l[k], ff[k] = m[k];
    } else {
        ff[0] = -d[1], ff[1] = d[0], ff[2] = 0;
    }
    const double fl = Norm(ff);
    if (fl > 0)
        for (double& x : ff)
            x /= fl;
    if (r->angle != 0) {
        // Right-handed turn of f about e: cos f + sin (e x f) + (1 - cos) (e . f) e.
        const double a = r->angle * Degree_Factor, c = std::cos(a), s = std::sin(a);
        double exf[3];
        Cross(d, ff, exf);
        const double ef = d[0] * ff[0] + d[1] * ff[1] + d[2] * ff[2];
        for (int k = 0; k < 3; ++k)
            ff[k] = c * ff[k] + s * exf[k] + (1 - c) * ef * d[k];
    }
    for (int k = 0; k < 3; ++k)
        e[k] = d[k], f[k] = ff[k];
    Cross(e, f, g);
}

// ---- The symbol and the information panel ----

namespace {

// 7 x 11 masks, one byte a row: free (a small circle), spring (a zig-zag), rigid (a filled
// triangle).
const unsigned char mask_free[11] = {0x00, 0x00, 0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38, 0x00, 0x00};
const unsigned char mask_spring[11] = {0x10, 0x10, 0x20, 0x10, 0x08, 0x10, 0x20, 0x10, 0x08, 0x10, 0x10};
const unsigned char mask_rigid[11] = {0x10, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE, 0x00, 0xFE, 0x00};

void Value_Mask(int x, int y, double v) {
    const unsigned char* bits = v < 0 ? mask_rigid : v > 0 ? mask_spring : mask_free;
    pxMask(x, y, x + 6, y + 10, bits, 1);
}

} // namespace

void Draw_Line_Support_Symbol(Model_Line* line, const Line_Support* r) {
    if (!line || !r) return;
    double v[6];
    Values_Of(r, v);
    bool any = false;
    for (double x : v)
        any = any || x != 0;
    if (!any) return;
    double cx, cy, cz;
    Get_Line_Centre(line, &cx, &cy, &cz);
    int px, py;
    World_To_Pixel(cx, cy, &px, &py);
    const int cls = Problem_Class();
    const int hw = cls == Class_Scheibe ? 9 : 13, hh = cls == Class_Scheibe || cls == Class_Platte ? 6 : 11;
    const int x0 = px - hw, y0 = py - hh, x1 = px + hw, y1 = py + hh;
    pxFgc(Nearest_Color_Index(255, 255, 0));
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_Color_Index(150, 150, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    std::vector<int> shown;
    if (cls == Class_Scheibe)
        shown = {0, 1};
    else if (cls == Class_Platte)
        shown = {2, 3, 4};
    else
        shown = {0, 1, 2, 3, 4, 5};
    int x = x0 + 2, y = y0;
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k == 3) x -= 24, y += 10; // the rotations' row
        Value_Mask(x, y, v[shown[k]]);
        x += 8;
    }
}

void Print_Line_Support_Record(int n, int* y, const Line_Support* r) {
    if (!y) return;
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    *y += 25;
    Add_Text_to_View_Area(n, 10, *y, "L A G E R E I G E N S C H A F T E N", 0x10000 | 4096, red, 0);
    Add_Line_to_View_Area(n, 10, *y + 6, 290, *y + 6, red);
    *y += 21;
    if (!r) {
        Add_Text_to_View_Area(n, 10, *y, "- keine -", 4096, black, 0);
        return;
    }
    Add_Text_to_View_Area(n, 10, *y, "Bezugsebene:", 4096, black, 0);
    const char* plane = "<lmn-Stabsystem>";
    if (r->ref_plane)
        plane = Get_Plane_Index(r->ref_plane) >= 0 ? Get_Plane_Name(r->ref_plane)
                                                   : "?? unbekannt ??";
    Add_Text_to_View_Area(n, 110, *y, plane, 4096, black, 0);
    *y += 14;
    char text[64];
    Add_Text_to_View_Area(n, 10, *y, "Drehwinkel:", 4096, black, 0);
    std::snprintf(text, sizeof text, "%.2f \xF8", r->angle); // °
    Add_Text_to_View_Area(n, 110, *y, text, 4096, black, 0);
    *y += 3;
    static const char* const labels[6] = {"Verschiebung e:", "Verschiebung f:", "Verschiebung g:",
                                          "Verdrehung    e:", "Verdrehung    f:",
                                          "Verdrehung    g:"};
    double v[6];
    Values_Of(r, v);
    for (int k = 0; k < 6; ++k) {
        if (v[k] == 0) continue;
        *y += 14;
        if (v[k] < 0)
            std::snprintf(text, sizeof text, "%s", k < 3 ? "starr gelagert" : "fest eingespannt");
        else
            std::snprintf(text, sizeof text, k < 3 ? "C = %.2f MN/m\xFD" : "C = %.2f MNm/m", v[k]); // m²
        Add_Text_to_View_Area(n, 10, *y, labels[k], 4096, black, 0);
        Add_Text_to_View_Area(n, 110, *y, text, 4096, black, 0);
    }
}
