#include "kwint/app/kwphoto.h"

#include <cmath>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/classes/kwphotodata.h"
#include "kwint/geometry/kwmembersolid.h"
#include "kwint/geometry/kwvec.h"
#include "vemoextr/dialog/toollaunch.h"

namespace {

// A section point (cm) at the origin.
void Section_Point(const Member_Axes& axes, const Section_Corner& c, const double origin[3],
                   double out[3]) {
    const double local[3] = {0, 0.01 * c.y, 0.01 * c.z};
    Transform_Point(axes, local, origin, out);
}

// An in-plane normal in global axes.
void Section_Normal(const Member_Axes& axes, double ny, double nz, double out[3]) {
    const double local[3] = {0, ny, nz}, zero[3] = {0, 0, 0};
    Transform_Point(axes, local, zero, out);
}

void Corner_Line(FILE* f, int flag, const double p[3], const double n[3]) {
    std::fprintf(f, " %d %.3f %.3f %.3f %.5f %.5f %.5f\n", flag, p[0] + 0.0, p[1] + 0.0,
                 p[2] + 0.0, n[0] + 0.0, n[1] + 0.0, n[2] + 0.0);
}

void Normal_Line(FILE* f, const double n[3]) {
    std::fprintf(f, "%.5f %.5f %.5f\n", n[0] + 0.0, n[1] + 0.0, n[2] + 0.0);
}

void Side_Faces(FILE* f, const Photo_Frame_Section* s, const Member_Axes& axes, int kind,
                const double P[3], const double Q[3]) {
    for (int l = 0; l < Count_Section_Loops(s); ++l) {
        const int n = Count_Loop_Corners(s, l);
        for (int k = 0; k < n; ++k) {
            const Section_Corner& a = *Get_Loop_Corner(s, l, k);
            const Section_Corner& b = *Get_Loop_Corner(s, l, (k + 1) % n);
            double c[4][3];
            Section_Point(axes, a, P, c[0]);
            Section_Point(axes, b, P, c[1]);
            Section_Point(axes, b, Q, c[2]);
            Section_Point(axes, a, Q, c[3]);
            // The normal of the face's diagonals.
            double d1[3], d2[3], m[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) d1[i] = c[2][i] - c[0][i], d2[i] = c[3][i] - c[1][i];
            Cross(d1, d2, m);
            const double len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
            for (double& v : m) v = len > 0 ? v / len : 0;
            std::fprintf(f, "4 %d 1\n", kind == 0 ? 3 : kind);
            Normal_Line(f, m);
            const Section_Corner* corner[4] = {&a, &b, &b, &a};
            for (int i = 0; i < 4; ++i) {
                double nn[3];
                Section_Normal(axes, corner[i]->ny, corner[i]->nz, nn);
                Corner_Line(f, corner[i]->flag, c[i], nn);
            }
        }
    }
}

void Cap(FILE* f, const Photo_Frame_Section* s, const Member_Axes& axes, int kind, int sign,
         const double O[3]) {
    const int loops = Count_Section_Loops(s);
    const double normal[3] = {sign * axes.x[0], sign * axes.x[1], sign * axes.x[2]};
    auto header = [&](int count) {
        std::fprintf(f, "%d %d 0\n", count, kind);
        Normal_Line(f, normal);
    };
    if (s->kind == 0) {
        int count = 0;
        for (int l = 0; l < loops; ++l) count += Count_Loop_Corners(s, l);
        if (loops > 1) count += loops;
        header(count);
    }
    for (int l = 0; l < loops; ++l) {
        const int n = Count_Loop_Corners(s, l);
        if (s->kind != 0) header(n);
        for (int k = 0; k < n; ++k) {
            const Section_Corner& a = *Get_Loop_Corner(s, l, k);
            const Section_Corner& b = *Get_Loop_Corner(s, l, (k + 1) % n);
            double p[3], nn[3];
            Section_Point(axes, a, O, p);
            const double n1[2] = {a.ny, a.nz}, n2[2] = {b.ny, b.nz};
            Cap_Corner_Normal(sign, n1, n2, axes, nn);
            Corner_Line(f, 1, p, nn);
        }
        // A section of several loops returns to each loop's first corner.
        if (s->kind == 0 && loops > 1 && n > 0) {
            double p[3];
            const double zero[3] = {0, 0, 0};
            Section_Point(axes, *Get_Loop_Corner(s, l, 0), O, p);
            Corner_Line(f, 0, p, zero);
        }
    }
}

} // namespace

Member_Axes Member_Axes_Of(const double P[3], const double Q[3], int turned) {
    Member_Axes a{};
    double d[3] = {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i) a.x[i] = len > 0 ? d[i] / len : d[i];
    if (turned) {
        const double down[3] = {0, -1, 0};
        Cross(a.x, down, a.y);
        a.z[0] = 0, a.z[1] = -1, a.z[2] = 0;
    } else {
        a.y[0] = 0, a.y[1] = 1, a.y[2] = 0;
        Cross(a.x, a.y, a.z);
    }
    return a;
}

void Transform_Point(const Member_Axes& axes, const double local[3], const double origin[3],
                     double global[3]) {
    for (int i = 0; i < 3; ++i)
        global[i] = origin[i] + local[0] * axes.x[i] + local[1] * axes.y[i] + local[2] * axes.z[i];
}

int Face_Normal(const double a[3], const double b[3], const double c[3], double normal[3]) {
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    Cross(u, v, normal);
    const double len = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (len == 0) return 0;
    for (int i = 0; i < 3; ++i) normal[i] /= len;
    return 1;
}

void Cap_Corner_Normal(int sign, const double n1[2], const double n2[2], const Member_Axes& axes,
                       double normal[3]) {
    const double ny = n1[0] + n2[0], nz = n1[1] + n2[1];
    double in_plane[3];
    Section_Normal(axes, ny, nz, in_plane);
    const double len = std::hypot(ny, nz);
    for (int i = 0; i < 3; ++i) normal[i] = in_plane[i] + (sign < 0 ? -len : len) * axes.x[i];
}

void Write_Member_Solid(FILE* file, const Frame_Member* member, const double P[3],
                        const double Q[3]) {
    const Photo_Frame_Section* s = Get_Frame_Section(member);
    if (!file || !s) return;
    const int kind = Get_Frame_Material_Kind(member);
    const Member_Axes axes = Member_Axes_Of(P, Q, 0);
    // A rolled profile is drawn from the section's own outline loops: the profile library's
    // records do not give their outlines to the photo view yet.
    if ((s->kind == 1 || s->kind == 3) && Write_Special_Section_Solid(member, file, P, Q)) return;
    if (Count_Section_Loops(s) == 0) return;
    Side_Faces(file, s, axes, kind, P, Q);
    Cap(file, s, axes, kind, -1, P);
    Cap(file, s, axes, kind, +1, Q);
}

void Start_Picture_Program(void) {
    Start_Lumerika(Component_Identifier());
}

void Start_Photo_Viewer(void) {
    const std::string name = std::string(Component_Identifier()) + "foto.inp";
    FILE* f = std::fopen(name.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "Foto 1\n\n");
    Write_All_Member_Solids(f);
    std::fclose(f);
    Start_Picture_Program();
}
