// Point supports and node coordinate systems: the support record every point owns (rigid,
// spring or free in three displacements and three rotations of the node system r, s, t, the
// nonlinear modes, the three angles of the node system), its POINT_LAG record and the axes of
// the node system. State: none; each record is owned by its point. Called by the point list,
// its file sections and input writers.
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
