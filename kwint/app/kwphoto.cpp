/*
 * Writes frame members as solid bodies into a text file and has the picture program show it.
 * Write_Member_Solid chooses the way for one member: the outline of a library profile, the writer
 * for special sections, or, when neither applies or succeeds, the section's own corner loops. In
 * the last case Side_Faces spans the surface between the two member ends and Cap closes each end.
 * All corners and normals pass from section to global coordinates through the axes that
 * Member_Axes_Of derives from the end points.
 */
#include "kwint/app/kwphoto.h"

#include <cmath>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/classes/kwphotodata.h"
#include "kwint/geometry/kwmembersolid.h"
#include "kwint/geometry/kwvec.h"
#include "kwint/memberdata/kwlinemodel.h"
#include "vemoextr/members/secdraw.h"
#include "vemoextr/dialog/toollaunch.h"

namespace {

// A section point (cm) at the origin.
void Section_Point(const Member_Axes& axes, const Section_Corner& c, const double origin[3],
                   double out[3]) {
    // The factor turns centimetres into metres, so a corner at y = 15 lies 0.15 from the axis; the
    // origin has to be in metres too.
    const double local[3] = {0, 0.01 * c.y, 0.01 * c.z};
    Transform_Point(axes, local, origin, out);
}

// An in-plane normal in global axes.
void Section_Normal(const Member_Axes& axes, double ny, double nz, double out[3]) {
    // With a zero origin only the rotation is left, as a direction must not be shifted.
    const double local[3] = {0, ny, nz}, zero[3] = {0, 0, 0};
    Transform_Point(axes, local, zero, out);
}

// Adding 0.0 turns a negative zero into a plain one, so that no "-0.000" is printed for it. The
// flag leads the record: side faces pass on the corner's own, Cap writes 1 for outline corners and
// 0 for closing ones.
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
            // The corners at P and at Q (a haunched section has other ones there).
            const Section_Corner& a = *Get_Loop_Corner(s, l, k);
            // The modulo closes the loop: with four corners, corner 3 is joined to corner 0.
            const Section_Corner& b = *Get_Loop_Corner(s, l, (k + 1) % n);
            const Section_Corner& ae = *Get_Loop_Corner_At(s, l, k, 1);
            const Section_Corner& be = *Get_Loop_Corner_At(s, l, (k + 1) % n, 1);
            double c[4][3];
            // The order runs round the face, a and b at P, then b and a at Q, so that 0-2 and 1-3
            // are its diagonals.
            Section_Point(axes, a, P, c[0]);
            Section_Point(axes, b, P, c[1]);
            Section_Point(axes, be, Q, c[2]);
            Section_Point(axes, ae, Q, c[3]);
            // The normal of the face's diagonals.
            double d1[3], d2[3], m[3] = {0, 0, 0};
            // With different sections at the two ends the four corners need not lie in one plane,
            // and an edge may shrink to a point. The diagonals still give a usable normal there,
            // while two edges might not.
            for (int i = 0; i < 3; ++i) d1[i] = c[2][i] - c[0][i], d2[i] = c[3][i] - c[1][i];
            Cross(d1, d2, m);
            const double len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
            // A face without area gets a zero normal instead of a division by zero.
            for (double& v : m) v = len > 0 ? v / len : 0;
            // Kind 0 is written as 3 on side faces, whereas Cap writes the kind unchanged.
            std::fprintf(f, "4 %d 1\n", kind == 0 ? 3 : kind);
            Normal_Line(f, m);
            const Section_Corner* corner[4] = {&a, &b, &be, &ae};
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
    // The sign decides both the corner set and the direction of the normal, so O must be the
    // matching end: P for -1, Q for +1.
    const int end = sign > 0 ? 1 : 0;
    const int loops = Count_Section_Loops(s);
    const double normal[3] = {sign * axes.x[0], sign * axes.x[1], sign * axes.x[2]};
    auto header = [&](int count) {
        std::fprintf(f, "%d %d 0\n", count, kind);
        Normal_Line(f, normal);
    };
    if (s->kind == 0) {
        // The header carries the number of corner records and comes before them, so they are
        // counted first. An outline of 4 corners with one hole of 4 gives 8, plus one closing
        // record per loop, so 10. For other section kinds each loop is a face with its own header.
        int count = 0;
        for (int l = 0; l < loops; ++l) count += Count_Loop_Corners(s, l);
        if (loops > 1) count += loops;
        header(count);
    }
    for (int l = 0; l < loops; ++l) {
        const int n = Count_Loop_Corners(s, l);
        if (s->kind != 0) header(n);
        for (int k = 0; k < n; ++k) {
            const Section_Corner& a = *Get_Loop_Corner_At(s, l, k, end);
            const Section_Corner& b = *Get_Loop_Corner_At(s, l, (k + 1) % n, end);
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
            Section_Point(axes, *Get_Loop_Corner_At(s, l, 0, end), O, p);
            Corner_Line(f, 0, p, zero);
        }
    }
}

// Moves the model's nodes so that the centroid of its filled outline lies at the origin, the
// member axis: the library's models stand with their upper left corner there. The centroid is
// that of the polygons (shoelace), holes taken off.
void Centre_On_Centroid(Section_Line_Model* model) {
    // The polygon functions take no model argument and share one polygon model, so it is freed on
    // both ways out. If no polygons can be made, the nodes stay where they are.
    if (!Polygon_Model_From_Outline(model, 0)) {
        Free_Polygon_Model();
        return;
    }
    double area = 0, sy = 0, sz = 0;
    for (int g = 0; g < Polygon_Model_Group_Count(); ++g)
        for (int r = 0; r <= Polygon_Model_Hole_Count(g); ++r) {
            const int n = Polygon_Model_Ring_Size(g, r);
            double a = 0, my = 0, mz = 0;
            for (int k = 0; k < n; ++k) {
                double y0, z0, y1, z1, rise;
                Polygon_Model_Point(g, r, k, &y0, &z0, &rise);
                Polygon_Model_Point(g, r, (k + 1) % n, &y1, &z1, &rise);
                // For the rectangle (0,0), (2,0), (2,1), (0,1) the sums are a = 2, my = 2 and mz =
                // 1, which puts the centroid at (1, 0.5).
                const double cross = y0 * z1 - y1 * z0;
                a += cross / 2, my += (y0 + y1) * cross / 6, mz += (z0 + z1) * cross / 6;
            }
            // The outer ring counts positive, a hole negative, whatever their sense.
            const double w = (r == 0 ? 1 : -1) * (a < 0 ? -1 : 1);
            area += w * a, sy += w * my, sz += w * mz;
        }
    Free_Polygon_Model();
    // Avoids dividing by a zero area; the outline then stays unmoved.
    if (area <= 0) return;
    for (int i = 0; i < model->n; ++i)
        Set_Section_Node(model, i, model->nodes[i]->y - sy / area, model->nodes[i]->z - sz / area);
}

// A rolled profile from the profile library: a round bar (subkind 57) as the circle of its
// diameter, any other as its thin-walled outline about its centroid, on the axes of its turn.
// 0 when the library does not know the profile or has no outline for its kind.
int Write_Library_Profile_Solid(FILE* f, const Photo_Frame_Section* s, int kind, const double P[3],
                                const double Q[3]) {
    const Profile_Record* profile = Find_Profile(s->profile.c_str());
    if (!profile) return 0;
    const Photo_Placement placement = Member_Placement(Member_Axes_Of(P, Q, s->orientation == 2));
    // A round bar needs no line model: the circle is set up as the polygon model and the writer
    // gets a null model.
    if (profile->series == 57) {
        Polygon_Model_Circle(profile->values[0], 0);
        Write_Photo_Section_Solid(nullptr, f, kind, 0, P, Q, &placement);
        return 1;
    }
    Section_Line_Model* model = Create_Thin_Walled_Section(profile);
    if (!model) return 0;
    // Has to come before writing, since the solid is placed with the section's origin on the
    // member axis.
    Centre_On_Centroid(model);
    Write_Photo_Section_Solid(model, f, kind, 0, P, Q, &placement);
    Free_Outline_Data(model);
    return 1;
}

} // namespace

// For a member along global X the plain axes are y = (0,1,0) and z = (0,0,1), the turned ones y =
// (0,0,-1) and z = (0,-1,0). One axis is always taken from global Y, so the three are
// perpendicular only if P and Q have the same Y. When P equals Q, x and the axis crossed from it
// are zero vectors, and nothing is divided by zero.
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

Photo_Placement Member_Placement(const Member_Axes& a) {
    Photo_Placement p;
    for (int i = 0; i < 3; ++i) p.axis[i] = a.x[i], p.ly[i] = a.y[i], p.lz[i] = a.z[i];
    return p;
}

void Transform_Point(const Member_Axes& axes, const double local[3], const double origin[3],
                     double global[3]) {
    for (int i = 0; i < 3; ++i)
        global[i] = origin[i] + local[0] * axes.x[i] + local[1] * axes.y[i] + local[2] * axes.z[i];
}

// The order of the points sets the direction: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping
// the last two turns it round. On the answer 0 the normal is not scaled.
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
    // The normals (1,0) and (0,1) add up to (1,1) with length 1.414, and the same length along the
    // axis tilts the result by 45 degrees. It is not scaled to unit length, and two opposite
    // normals cancel to zero.
    const double len = std::hypot(ny, nz);
    for (int i = 0; i < 3; ++i) normal[i] = in_plane[i] + (sign < 0 ? -len : len) * axes.x[i];
}

void Write_Member_Solid(FILE* file, const Frame_Member* member, const double P[3],
                        const double Q[3]) {
    const Photo_Frame_Section* s = Get_Frame_Section(member);
    if (!file || !s) return;
    const int kind = Get_Frame_Material_Kind(member);
    // A writer that answers 0 lets the member fall through to the next way, down to the section's
    // own loops.
    if (s->kind == 2 && Write_Library_Profile_Solid(file, s, kind, P, Q)) return;
    if ((s->kind == 1 || s->kind == 3) && Write_Special_Section_Solid(member, file, P, Q)) return;
    if (Count_Section_Loops(s) == 0) return;
    // The loops of a profile bent about z are turned already: the plain axes.
    const Member_Axes axes = Member_Axes_Of(P, Q, 0);
    Side_Faces(file, s, axes, kind, P, Q);
    // The signs make both cap normals point away from the body.
    Cap(file, s, axes, kind, -1, P);
    Cap(file, s, axes, kind, +1, Q);
}

void Start_Picture_Program(void) {
    Start_Lumerika(Component_Identifier());
}

void Start_Photo_Viewer(void) {
    const std::string name = std::string(Component_Identifier()) + "foto.inp";
    FILE* f = std::fopen(name.c_str(), "w");
    // Without the file the picture program is not started either.
    if (!f) return;
    std::fprintf(f, "Foto 1\n\n");
    Write_All_Member_Solids(f);
    // Closing writes out the buffered text, so the file is complete before the program is started.
    std::fclose(f);
    Start_Picture_Program();
}
