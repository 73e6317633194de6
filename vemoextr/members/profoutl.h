// Profile outline model: the plates of a profile as centre-line nodes and lines with end
// thicknesses, end-cut angles, corner radii and arc rise, built from a profile-manager record,
// by one of the parametric builders from plain dimensions, or node by node by the caller. No
// state; every outline belongs to its creator. Called by the thin-walled model of a named
// profile, the outline polygons and drawings, and the cross-section import.
#pragma once

#include "vemoextr/members/profil.h"

#include <cstdint>

struct Outline_Node {
    int32_t lineCount; // lines meeting here; 0: not used
    double y, z;
};

struct Outline_Line {
    int32_t start, end; // node indexes from 0
    int32_t polygonCount;
    double tStart, tEnd;
    double cutStart, cutEnd; // degrees
    double rLeftStart, rLeftEnd, rRightStart, rRightEnd;
    double rise; // negative: the arc bulges to the right of the line's direction
    double* polygonY;
    double* polygonZ;
};

struct Profile_Outline {
    int32_t n, m;
    double ymin, ymax, zmin, zmax; // set with the polygons
    Outline_Node** nodes;
    Outline_Line** lines;
};

extern "C" {
Profile_Outline* New_Profile_Outline(int32_t n, int32_t m);
int Set_Outline_Node(Profile_Outline* outline, int32_t i, double y, double z);
int Set_Outline_Line(Profile_Outline* outline, int32_t i, int32_t a, int32_t b, double rise, double tStart,
                     double tEnd, double cutStart, double cutEnd, double rLeftStart, double rLeftEnd,
                     double rRightStart, double rRightEnd);
int Free_Profile_Outline(Profile_Outline* outline);
Profile_Outline* Create_Manager_Outline(const Manager_Profile* record);
Profile_Outline* Create_Flat_Outline(double h, double t);
Profile_Outline* Create_Angle_Outline(double h, double b, double t1, double t2);
Profile_Outline* Create_Channel_Outline(double h, double b, double tf, double tw);
Profile_Outline* Create_Tee_Outline(double h, double b, double tf, double tw);
Profile_Outline* Create_Z_Outline(double h, double b, double tf, double tw);
Profile_Outline* Create_Hollow_Rect_Outline(double h, double b, double tf, double tw);
Profile_Outline* Create_Mono_I_Outline(double h, double b1, double b2, double t1, double t2, double tw);
Profile_Outline* Create_Box_Outline(double h, double b, double tf, double tw, double e);
Profile_Outline* Create_Plated_Box_Outline(double H, double B, double tt, double tb, double s, double f, double g);
Profile_Outline* Create_Trough_Outline(double H, double B, double tt, double tb, double s, double f, double g,
                                      double w);
Profile_Outline* Create_Round_Outline(double h, double b, double t);
}
