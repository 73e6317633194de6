// Point supports and node coordinate systems: the support record every point owns (rigid,
// spring or free in three displacements and three rotations of the node system r, s, t, the
// nonlinear modes, the three angles of the node system), its POINT_LAG record, the axes of the
// node system, the editing sheets of each problem class and of the node system, the support
// icon and the axis tripod at a point, and the support block of a point's information panel.
// State: where each sheet was left. Called by the point list, its file sections and input
// writers, the point sheets and the point drawing.
#pragma once

#include <cstdio>

// Values: negative = rigid (stored as -1.0), 0 = free, positive = spring constant (MN/m, MNm;
// ring supports of the rotational shell MN/m2, MNm/m). Modes: 0 acts always, 1 only for a
// positive displacement, 2 only for a negative one. Angles in degrees.
struct Point_Support {
    int acts_r = 0;
    int acts_s = 0;
    int acts_t = 1;
    double disp_r = 0, disp_s = 0, disp_t = 0;
    double rot_r = 0, rot_s = 0, rot_t = 0;
    double angle_z = 0, angle_y = 0, angle_x = 0;
};

// A record with the defaults (free point, node system = global system); none when memory is
// short.
Point_Support* New_Point_Support(void);
void Free_Point_Support(Point_Support* record);
// Values, angles and modes from source to target; nothing when either is none.
void Copy_Point_Support(const Point_Support* source, Point_Support* target);
// 1 when the record exists and one of the six values is non-zero (angles do not count).
int Is_Point_Support_Set(const Point_Support* record);
// 1 when one of the three angles is non-zero.
int Is_Node_System_Turned(const Point_Support* record);
// One POINT_LAG record: the point's running number out; none when the line gives fewer than
// nine values (a record of the old form, first number >= 0, gets the modes 0, 0, 1). The
// values the problem class does not use are cleared.
Point_Support* Read_Point_Support(int* number, FILE* file);
// " -2 n modes values angles"; answers 0 on a write error, else 1.
int Write_Point_Support(const Point_Support* record, int number, FILE* file);
// Unit axes r, s, t of the node system: the columns of Rz(angle_z) Ry(angle_y) Rx(angle_x);
// the identity for none.
void Calc_Node_System_Axes(const Point_Support* record, double r[3], double s[3], double t[3]);

// The editing sheet of the problem class ("Punktlagereigenschaften"): edits the record in place;
// 1 confirmed, 0 cancelled (the record unchanged).
int Edit_Point_Support(Point_Support* record);
int Edit_Point_Support_Plate(Point_Support* record);
int Edit_Point_Support_Wall(Point_Support* record);
// The sheet "Knotenkoordinatensystem": the three angles written back only when confirmed (1).
int Edit_Node_System(double* angle_z, double* angle_y, double* angle_x);

// The r s t tripod at the model point when the node system is turned.
void Draw_Node_System(double X, double Y, double Z, const Point_Support* record);
// An axis tripod at the origin: kind 1 labels r, s, t, kind 0 l, m, n.
void Draw_Local_Axes(int kind, const double origin[3], const double a1[3], const double a2[3],
                     const double a3[3]);
// The support icon below a point symbol at the pixel: the hinged support for rigid
// displacements with free rotations, nothing for a free point, else the general support with
// the strip of its six values (black rigid, red spring, hollow free).
void Draw_Point_Support_Icon(int x, int y, const Point_Support* record);
// The support block of the point's information panel into the view area from y on.
void Print_Point_Support_Record(int area, int* y, const Point_Support* record);
