/*
 * Answers geometric questions about lines, both straight and arc, and changes or copies whole
 * lines with the data attached to them. The queries read either the points or the stored end
 * coordinates, which are refreshed first where they may be out of date. Reversing, merging and
 * copying have to keep several things in step: end pointers and numbers, the line counts of the
 * points, the arc and the attached records. Copies between layers share the table copy_links: it
 * is filled while copying, consulted for lines already copied, used by Adopt_Line_Copies and has
 * to be cleared between separate runs.
 */
#include "kwint/classes/kwlinespring.h"
#include "kwint/geometry/kwlinegeo.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwvec.h"
#include "kwint/loads/kwlload.h"
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/waitanim.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"

namespace {

constexpr double Degree_Factor = 0.017453293;

// The copy of each line in the target layer of the last copy between layers.
std::unordered_map<const Model_Line*, Model_Line*> copy_links;

// Outside the 3D view the lines' end coordinates may lag behind their points.
void Refresh(Model_Line* line) {
    if (View_Mode() != 0) Update_Line_End_Coords(line);
}

// Unit direction of a straight line from its points' coordinates; 0 without points or length.
int Unit_Direction(const Model_Line* line, double d[3]) {
    if (!line->start || !line->end) return 0;
    d[0] = line->end->X - line->start->X;
    d[1] = line->end->Y - line->start->Y;
    d[2] = line->end->Z - line->start->Z;
    const double len = Norm(d);
    if (!(len > 0)) return 0;
    for (int k = 0; k < 3; ++k)
        d[k] /= len;
    return 1;
}

// A direction within about 2.6 degrees of the vertical counts as vertical. Nearer to it the
// horizontal part becomes too small to build a steady side axis from.
int Kind_Of_Direction(const double d[3]) {
    return d[2] > 0.999 ? Line_Kind_Upwards : d[2] < -0.999 ? Line_Kind_Downwards : Line_Kind_Other;
}

// Right-handed turn of v about the unit axis a: cos v + sin (a x v) + (1 - cos)(a . v) a.
void Turn_About(const double a[3], double degrees, double v[3]) {
    // The cross and the dot product are taken from the old v before it is overwritten. Turning (1,
    // 0, 0) by 90 degrees about (0, 0, 1) gives the cross product (0, 1, 0) and so the result (0,
    // 1, 0).
    const double t = degrees * Degree_Factor, c = std::cos(t), s = std::sin(t);
    double axv[3];
    Cross(a, v, axv);
    const double av = a[0] * v[0] + a[1] * v[1] + a[2] * v[2];
    for (int k = 0; k < 3; ++k)
        v[k] = c * v[k] + s * axv[k] + (1 - c) * av * a[k];
}

bool Visible(const Model_Line* line) {
    return (line->flags & Line_Visible) != 0;
}

int Current_Layer() {
    return Chooser().load_image_key;
}

// The lines ending at the point.
std::vector<Model_Line*> Lines_At(const Model_Point* p) {
    std::vector<Model_Line*> at;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->start == p || l->end == p) at.push_back(l);
    return at;
}

// The relative sagitta that keeps an arc on its circle over its new chord; the arc is known to
// pass through the point P (global).
void Keep_Circle_Through(Model_Line* line, const double P[3]) {
    Line_Arc* arc = line->arc;
    // Centre and radius still belong to the old chord and are the circle to keep, so they are read
    // before Update_Arc works out the arc anew. The line's end coordinates must already be the new
    // ones.
    const double xc = arc->xc, yc = arc->yc, R = arc->radius;
    double xs, ys, zs, xe, ye, ze, xp, yp, zp;
    Arc_Global_To_Local(arc, line->X1, line->Y1, line->Z1, &xs, &ys, &zs);
    Arc_Global_To_Local(arc, line->X2, line->Y2, line->Z2, &xe, &ye, &ze);
    Arc_Global_To_Local(arc, P[0], P[1], P[2], &xp, &yp, &zp);
    const double cx = xe - xs, cy = ye - ys, chord = std::hypot(cx, cy);
    if (!(chord > 0)) return;
    const double nx = -cy / chord, ny = cx / chord; // the chord turned to the left
    const double mx = 0.5 * (xs + xe), my = 0.5 * (ys + ye);
    // h is the signed distance of the centre from the chord's middle, positive to the left; side
    // tells on which side P lies. With radius 5, chord 8 and the centre 3 to the right, h = -3: P
    // on the left gives the sagitta 2 and the relative value 0.25, P on the right gives -8 and -1.
    const double h = (xc - mx) * nx + (yc - my) * ny;
    const double side = (xp - mx) * nx + (yp - my) * ny;
    const double t = side >= 0 ? h + R : h - R;
    arc->relative = t / chord;
    Update_Arc(line, arc);
}

} // namespace

// For an arc this is the length along the curve. A missing line gives 0, the same as one without
// length, so callers that divide by it have to test it.
double Get_Line_Length(Model_Line* line) {
    if (!line) return 0;
    if (line->arc) return Get_Arc_Length(line, line->arc);
    Refresh(line);
    const double dx = line->X2 - line->X1, dy = line->Y2 - line->Y1, dz = line->Z2 - line->Z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int Get_Point_On_Line(Model_Line* line, double station, double* X, double* Y, double* Z) {
    if (!line) return 0;
    if (line->arc) return Get_Arc_Point_At_Station(line, line->arc, station, X, Y, Z);
    // This call also refreshes the end coordinates read below, so it must stay ahead of them.
    const double L = Get_Line_Length(line);
    if (!(L > 0)) return 0;
    // Stations up to 0.02 outside the line are moved onto its end, which absorbs rounding in the
    // caller. With L = 5, station 5.01 gives the end point and 1; station 5.5 gives a point beyond
    // the end and 0, so the result has to be checked before the point is used.
    if (station > L && station <= L + 0.02) station = L;
    if (station < 0 && station >= -0.02) station = 0;
    const double t = station / L;
    *X = line->X1 + (line->X2 - line->X1) * t;
    *Y = line->Y1 + (line->Y2 - line->Y1) * t;
    *Z = line->Z1 + (line->Z2 - line->Z1) * t;
    return station >= 0 && station <= L ? 1 : 0;
}

// For an arc the centre is the middle of the curve, not of the chord. Without a line the outputs
// are left as they were.
void Get_Line_Centre(Model_Line* line, double* x, double* y, double* z) {
    if (!line) return;
    if (line->arc) {
        Get_Arc_Middle_Point(line, line->arc, x, y, z);
        return;
    }
    *x = 0.5 * (line->x1 + line->x2);
    *y = 0.5 * (line->y1 + line->y2);
    *z = 0.5 * (line->z1 + line->z2);
}

// Builds the right-handed axes of a line: d along it, e across it and f = d x e. The station
// matters for arcs alone, whose tangent changes along the length. When Line_Kind_None comes back
// the outputs have not been written.
int Calc_Line_Local_Axes(Model_Line* line, double angle, double station, double d[3],
                         double e[3], double f[3]) {
    if (!line) return Line_Kind_None;
    int kind;
    double dd[3], ee[3];
    if (line->arc) {
        double n[3];
        if (!Get_Arc_Station_Frame(line, line->arc, station, dd, ee, n)) return Line_Kind_None;
        kind = Line_Kind_Arc;
    } else {
        if (!Unit_Direction(line, dd)) return Line_Kind_None;
        const int cls = Problem_Class();
        // In these two problem classes e is fixed to the global Y axis. The angle is ignored, and
        // the kind is Line_Kind_Other even for a vertical line.
        if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) {
            ee[0] = 0, ee[1] = 1, ee[2] = 0;
            for (int k = 0; k < 3; ++k)
                d[k] = dd[k], e[k] = ee[k];
            Cross(d, e, f);
            return Line_Kind_Other;
        }
        kind = Kind_Of_Direction(dd);
        if (kind == Line_Kind_Other) {
            // e is horizontal and to the left of the direction: d = (1, 0, 0) gives e = (0, 1, 0)
            // and f = (0, 0, 1). h cannot vanish here, since a height part of at most 0.999 leaves
            // at least about 0.045.
            const double h = std::hypot(dd[0], dd[1]);
            ee[0] = -dd[1] / h, ee[1] = dd[0] / h, ee[2] = 0;
        } else {
            // A vertical line has no horizontal direction to turn, so global Y stands in for e.
            ee[0] = 0, ee[1] = 1, ee[2] = 0;
        }
    }
    // Turning e about d is enough, as f is formed from both afterwards.
    if (angle != 0) Turn_About(dd, angle, ee);
    for (int k = 0; k < 3; ++k)
        d[k] = dd[k], e[k] = ee[k];
    Cross(d, e, f);
    return kind;
}

// Goes by the geometry without asking for the problem class, so a vertical line is Upwards or
// Downwards here even where Calc_Line_Local_Axes reports Line_Kind_Other.
int Get_Line_Orientation_Kind(Model_Line* line) {
    if (!line) return Line_Kind_None;
    if (line->arc) return Line_Kind_Arc;
    double d[3];
    if (!Unit_Direction(line, d)) return Line_Kind_None;
    return Kind_Of_Direction(d);
}

// Takes the components of the line's direction along the first two axes of the plane and returns
// their angle in radians, between -pi and pi. A direction along the second axis gives pi / 2. The
// result 0 also stands for missing input, so it cannot serve as a failure sign.
double Get_Line_Angle_In_Plane(Model_Line* line, Model_Plane* plane, double distance) {
    if (!line || !plane || !line->start || !line->end) return 0;
    Refresh(line);
    Plane_Axes axes;
    Calc_Plane_Axes(plane, &axes);
    double d[3] = {line->X2 - line->X1, line->Y2 - line->Y1, line->Z2 - line->Z1};
    // An arc turns along its length: its tangent at the distance.
    if (line->arc) {
        double e[3], f[3];
        if (Calc_Line_Local_Axes(line, 0, distance, d, e, f) == Line_Kind_None) return 0;
    }
    double e1 = 0, e2 = 0;
    for (int i = 0; i < 3; ++i)
        e1 += d[i] * axes.M[i][0], e2 += d[i] * axes.M[i][1];
    return std::atan2(e2, e1);
}

// Returns the first hit in list order among the visible lines of the system layer and the current
// one, so where lines cross the earlier one wins.
Model_Line* Find_Line_At_Pixel(int x, int y) {
    const int layer = Current_Layer();
    const bool plane_view = View_Mode() != 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!Visible(l) || (l->layer != 0 && l->layer != layer)) continue;
        if (plane_view && !l->in_plane) continue;
        if (!l->arc) {
            // A cheap box test spares most straight lines the exact one. The 3 pixels of margin
            // also give horizontal and vertical lines a box that can be hit. Arcs skip it, because
            // they may bulge out of the box of their ends.
            const int x0 = std::min(l->spx, l->epx) - 3, x1 = std::max(l->spx, l->epx) + 3;
            const int y0 = std::min(l->spy, l->epy) - 3, y1 = std::max(l->spy, l->epy) + 3;
            if (x < x0 || x > x1 || y < y0 || y > y1) continue;
        }
        if (Hit_Test_Line(l, x, y)) return l;
    }
    return nullptr;
}

void Extend_Box_By_Arcs(double* x_min, double* x_max, double* y_min, double* y_max,
                        double* z_min, double* z_max) {
    const bool plane_view = View_Mode() != 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->arc || !Visible(l) || (plane_view && !l->in_plane)) continue;
        // The arc's data are brought up to date first, as the box is taken from the arc itself.
        Update_Arc(l, l->arc);
        Extend_Box_By_Arc(l->arc, x_min, x_max, y_min, y_max, z_min, z_max);
    }
}

// Writes the indices of the planes that contain the line and returns their number. The array comes
// without a size, so for a straight line it must have room for as many entries as there are
// planes.
int Find_Plane_Of_Line(Model_Line* line, int* planes) {
    if (!line || !planes || !line->start || !line->end) return 0;
    int n = 0;
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        if (line->arc) {
            // An arc stops at the first plane that Set_Arc_Plane accepts, so it reports one plane
            // at most.
            if (Set_Arc_Plane(line, line->arc, p->sign < 0 ? -1 : 1, p->a, p->b, p->c, p->d)) {
                planes[0] = i;
                return 1;
            }
            continue;
        }
        const Model_Point* a = line->start;
        const Model_Point* b = line->end;
        // Both ends must fulfil the plane's equation within its own snap tolerance. A straight
        // line can lie in several planes at once, for example where two of them cross, so the
        // search goes on.
        if (std::fabs(p->a * a->X + p->b * a->Y + p->c * a->Z - p->d) <= p->snap &&
            std::fabs(p->a * b->X + p->b * b->Y + p->c * b->Z - p->d) <= p->snap)
            planes[n++] = i;
    }
    return n;
}

// Tells whether a and b are joined by one straight line or by a chain of straight lines running in
// the given direction. The direction has to be a unit vector from a towards b, since it is
// compared with normalised steps.
int Find_Collinear_Path(Model_Point* a, Model_Point* b, double dx, double dy, double dz) {
    if (!a || !b) return 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (!l->arc && ((l->start == a && l->end == b) || (l->start == b && l->end == a)))
            return 1;
    // The lines by end point, so that each step looks only at the lines of its point.
    std::unordered_map<const Model_Point*, std::vector<Model_Line*>> at;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (!l->arc && l->start && l->end) {
            at[l->start].push_back(l);
            at[l->end].push_back(l);
        }
    const double dir[3] = {dx, dy, dz};
    const Model_Point* current = a;
    std::unordered_map<const Model_Point*, bool> seen;
    // seen ends the walk when it comes back to a point, which would otherwise run for ever on a
    // ring of very short or nearly parallel lines.
    while (current && !seen[current]) {
        seen[current] = true;
        const Model_Point* next = nullptr;
        for (const Model_Line* l : at[current]) {
            const Model_Point* other = l->start == current ? l->end : l->start;
            const double v[3] = {other->X - current->X, other->Y - current->Y,
                                 other->Z - current->Z};
            const double len = Norm(v);
            // Steps shorter than 0.001 are passed over, because dividing by such a length gives no
            // usable direction.
            if (len < 0.001) continue;
            bool along = true;
            for (int k = 0; k < 3; ++k)
                along = along && std::fabs(v[k] / len - dir[k]) <= 0.01;
            if (!along) continue;
            if (other == b) return 1;
            // The walk follows the first fitting line and does not come back to try another.
            next = other;
            break;
        }
        current = next;
    }
    return 0;
}

// Turns the line round and with it everything that is measured from its start or depends on its
// sense, so that the model itself keeps its shape. Data added to lines later that depend on the
// direction need their step here as well.
void Reverse_Line(Model_Line* line) {
    if (!line) return;
    std::swap(line->start, line->end);
    std::swap(line->start_number, line->end_number);
    // The arc keeps its shape: its bulge is measured to the left of the chord, which turned.
    if (line->arc) Negate_Arc_Sagitta(line->arc);
    Reverse_Frame_Section(line->section);
    Reverse_Shell_Material(line->shell);
    // Comes after the swap, so that the steps that follow find the stored end coordinates in the
    // new order.
    Update_Line_End_Coords(line);
    Reverse_Line_In_Areas(line);
    Reverse_Control_Points_On_Line(line->number);
    Reverse_Detail_Points_On_Line(line->number);
    // The beam loads and imperfections keep their place on the turned beam.
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) Reverse_Beam_Loads(line);
    if (cls == Class_Ebener_Rahmen) Reverse_Beam_Imperfections(line);
}

// Joins the two lines meeting at a point into the first one of the list. The tests come first and
// return 0 with both lines still in place; from Remove_Line_From_Areas on there is no way back.
int Merge_Lines_At_Point(Model_Point* point) {
    if (!point) return 0;
    const std::vector<Model_Line*> at = Lines_At(point);
    // With three or more lines the point is still needed as a junction, and with one there is
    // nothing to join.
    if (at.size() != 2) return 0;
    Model_Line* first = at[0];
    Model_Line* second = at[1];
    Update_Line_End_Coords(first);
    Update_Line_End_Coords(second);
    if (first->layer != second->layer) return 0;
    // Both run the same way through the point when one ends where the other starts.
    const bool same_sense = (first->end == point) == (second->start == point);
    if (first->arc || second->arc) {
        if (!first->arc || !second->arc) return 0;
        if (!Arcs_Equal(first->arc, second->arc, same_sense ? 1.0 : -1.0)) return 0;
        if (Line_Bounds_Two_Line_Area(first)) return 0;
    } else {
        double d1[3], d2[3];
        if (!Unit_Direction(first, d1) || !Unit_Direction(second, d2)) return 0;
        // Allows a bend of about 1.8 degrees. The absolute value is used because the lines may
        // have been drawn in opposite senses.
        if (std::fabs(d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2]) < 0.9995) return 0;
    }
    if (Compare_Line_Supports(first->support, second->support)) return 0;
    if (Compare_Beam_Data(first->beam, second->beam)) return 0;
    if (Compare_Line_Connections(first->hinges, second->hinges)) return 0;
    // The frame beams' sections decide for themselves; shell records, design options and group
    // memberships cannot be compared or handed over here: lines that carry any of them stay apart.
    if (Compare_Frame_Sections(first->section, second->section)) return 0;
    if (first->frame || second->frame || first->shell || second->shell) return 0;
    if (second->lagerbank || second->stabzug || second->federzug || second->loose_group) return 0;
    if (Count_Line_Loads_Of_Line(first) || Count_Line_Loads_Of_Line(second)) return 0;
    // The second line's other end becomes the new end of the first: A-P and P-B turn into A-B, and
    // the first line keeps its own sense.
    Model_Point* far = second->start == point ? second->end : second->start;
    // The shared point lay on the old arc; its place tells Keep_Circle_Through later on which side
    // of the longer chord the arc runs.
    const double P[3] = {point->X, point->Y, point->Z};
    Remove_Line_From_Areas(second);
    if (first->start == point) {
        first->start = far;
        first->start_number = far ? far->number : 0;
    } else {
        first->end = far;
        first->end_number = far ? far->number : 0;
    }
    // These counts cover the first line's move from one point to the other.
    if (far) ++far->line_count;
    --point->line_count;
    Delete_Line(second);
    Update_Line_End_Coords(first);
    // Needs the new end coordinates, so it follows their update. Without it the old relative
    // sagitta over the longer chord would give a different circle.
    if (first->arc) Keep_Circle_Through(first, P);
    return 1;
}

// ---- Copies between load-case layers ----

Model_Line* Find_Line_In_Layer(Model_Point* a, Model_Point* b, const Model_Line* like, int layer) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->layer != layer || l == like) continue;
        const bool same = l->start == a && l->end == b;
        const bool turned = l->start == b && l->end == a;
        if (!same && !turned) continue;
        const Line_Arc* arc = like ? like->arc : nullptr;
        if (!arc && !l->arc) return l;
        if (arc && l->arc && Arcs_Equal(l->arc, arc, same ? 1.0 : -1.0)) return l;
    }
    return nullptr;
}

// Gives the counterpart of a line in the target layer, making it on first demand. A line of layer
// 0 is its own counterpart; one from a layer other than the source has none unless it is already
// in the table.
Model_Line* Get_Line_Copy_For_Load_Case(Model_Line* line, int source_layer, int target_layer) {
    if (!line) return nullptr;
    if (line->layer == 0) return line;
    const auto it = copy_links.find(line);
    if (it != copy_links.end()) return it->second;
    if (line->layer != source_layer) return nullptr;
    // The ends are copied first, since the search for an existing line compares the target layer's
    // points.
    Model_Point* a = Get_Point_Copy_For_Load_Case(line->start, source_layer, target_layer);
    Model_Point* b = Get_Point_Copy_For_Load_Case(line->end, source_layer, target_layer);
    // A line that already joins the copied points is used again, so copying twice does not stack
    // lines on each other.
    Model_Line* c = Find_Line_In_Layer(a, b, line, target_layer);
    if (!c) {
        c = New_Line();
        Copy_Line_Geometry(c, line);
        c->number = Get_Max_Line_Ext_Number() + 1;
        c->layer = target_layer;
        c->in_plane = line->in_plane;
        c->start = a, c->end = b;
        c->start_number = a ? a->number : 0;
        c->end_number = b ? b->number : 0;
        // The points are attached directly here, so their line counts have to be raised by hand.
        if (a) ++a->line_count;
        if (b) ++b->line_count;
        if (line->arc) c->arc = Copy_Arc(line->arc);
        Update_Line_End_Coords(c);
        Clip_Line_To_Depth_Range(c, Camera().far_limit, Camera().near_limit);
    }
    copy_links[line] = c;
    return c;
}

// The table is keyed by the source line alone, without the target layer. Left uncleared, a copy
// into another layer would return the lines of the earlier one.
void Clear_Line_Copy_Links(void) {
    copy_links.clear();
}

void Adopt_Line_Copies(void) {
    // The lines are collected first and deleted in a second pass, because Delete_Line changes the
    // list that the first loop walks.
    std::vector<Model_Line*> settled;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (copy_links.count(l) && copy_links[l] != l && l->use_count == 0 &&
            Count_Line_Loads_Of_Line(l) == 0)
            settled.push_back(l);
    for (Model_Line* l : settled) {
        Model_Line* c = copy_links[l];
        // The copy takes over the number and name, so it stands in for the original under the same
        // identity.
        c->number = l->number;
        std::memcpy(c->name, l->name, sizeof c->name);
        // The entry goes before the line does, so the table never holds the address of a deleted
        // line.
        copy_links.erase(l);
        Delete_Line(l);
    }
}

// Copies geometry and arc without name, support, hinges or member data; Duplicate_Line is the
// fuller copy. The new line shares the end points of the source, so their counts go up, but it
// gets an arc of its own.
Model_Line* Copy_Line_To_New(Model_Line* line) {
    if (!line) return nullptr;
    Model_Line* c = New_Line();
    Copy_Line_Geometry(c, line);
    c->number = Get_Max_Line_Ext_Number() + 1;
    c->layer = 99999;
    c->modelling = 0;
    if (c->start) ++c->start->line_count;
    if (c->end) ++c->end->line_count;
    if (line->arc) c->arc = Copy_Arc(line->arc);
    return c;
}

// Fills the box as x min, x max, y min, y max, z min, z max, starting from the points and widening
// it by samples along the arcs.
void Model_Extent(double box[6]) {
    Calc_Points_Bounding_Box(box);
    bool any = First_Point() != nullptr;
    auto take = [&](double X, double Y, double Z) {
        // Without points the box holds nothing to compare with, so the first sample sets all six
        // values.
        if (!any) {
            box[0] = box[1] = X, box[2] = box[3] = Y, box[4] = box[5] = Z;
            any = true;
            return;
        }
        box[0] = std::fmin(box[0], X), box[1] = std::fmax(box[1], X);
        box[2] = std::fmin(box[2], Y), box[3] = std::fmax(box[3], Y);
        box[4] = std::fmin(box[4], Z), box[5] = std::fmax(box[5], Z);
    };
    // The points bound the straight lines; an arc may bulge beyond its end points.
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->arc || !l->start || !l->end) continue;
        const double L = Get_Line_Length(l);
        // 72 steps give 73 samples including both ends. On a nearly full circle they lie about 5
        // degrees apart, so the box can fall short of the true extent by about a thousandth of the
        // radius.
        const int n = 72;
        for (int k = 0; k <= n; ++k) {
            double X, Y, Z;
            if (Get_Point_On_Line(l, L * k / n, &X, &Y, &Z)) take(X, Y, Z);
        }
    }
}

Model_Line* Duplicate_Line(Model_Line* line) {
    if (!line) return nullptr;
    Model_Line* c = New_Line();
    // The layer New_Line gave is noted before the geometry is copied over it. It is used when the
    // source belongs to layer 0; otherwise the copy stays in the source's layer.
    const int layer = c->layer;
    Copy_Line_Geometry(c, line);
    c->number = Get_Max_Line_Ext_Number() + 1;
    c->layer = line->layer ? line->layer : layer;
    std::memcpy(c->name, line->name, sizeof c->name);
    if (c->start) ++c->start->line_count;
    if (c->end) ++c->end->line_count;
    if (line->arc) c->arc = Copy_Arc(line->arc);
    // The copy's own record is passed as the target and the pointer returned replaces it; the
    // member data, support and hinges below are handled the same way.
    if (line->generation) c->generation = Copy_Generation_Data(line->generation, c->generation);
    Copy_Line_Member_Data(line, c);
    Copy_Line_Support_And_Hinges(line, c);
    return c;
}

// ---- Attached data for a split part ----

void Copy_Line_Member_Data(Model_Line* from, Model_Line* to) {
    if (!from || !to) return;
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen && from->section) to->section = Copy_Frame_Section(from->section, to->section, 0);
    if (cls == Class_Rotationsschale && from->shell) {
        to->shell = Copy_Shell_Material(from->shell, to->shell, 0, 0);
        // A shell material that could not be copied stops the program here, so no split part goes
        // on without its material.
        if (!to->shell) Memory_Exhausted_Stop();
    }
    // The two classes handled above end here, so beam data a line may still carry are not handed
    // on in them.
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) return;
    if (Is_Valid_Beam_Data(from->beam)) to->beam = Copy_Beam_Material(from->beam, to, to->beam, 255);
}

// A support that is not set and missing hinges are passed over, so the target's own records stay
// as they are. The new owner is given to both copy calls along with its present record.
void Copy_Line_Support_And_Hinges(Model_Line* from, Model_Line* to) {
    if (!from || !to) return;
    if (Is_Line_Support_Set(from->support))
        to->support = Copy_Line_Support(from->support, to, to->support);
    if (from->hinges) to->hinges = Copy_Line_Hinges(from->hinges, to, to->hinges);
}
