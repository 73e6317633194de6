// Outline triangulation of the thin-walled section: the material of every line cut into
// triangles with corners on its outline and its axis, each corner carrying the stresses of unit
// internal forces; combined with a force vector to stresses and their extremes. A triangulation
// belongs to its caller (built by DWQB_Tri_Node_Stresses, released by DWQB_Free_Triangulation);
// called by the plastic check of thin-walled sections.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

struct DWQB_Tri_Node {
    int index;
    int linePosition;
    int lineNumber;
    double y, z;
    double omega;
    double station, offset;
    double sigma[3]; // unit normal stresses of force components 1, 2, 3
    double tau[2];   // unit shear stresses of components 4, 5
    double tauT;     // component 6
    double sigmaB;   // component 7
    double tauW;     // component 8
};

struct DWQB_Tri_Triangle {
    int index;
    int linePosition;
    int lineNumber;
    int node[3];
};

struct DWQB_Triangulation {
    int nodeCount;
    int triangleCount;
    DWQB_Tri_Node* nodes;
    DWQB_Tri_Triangle* triangles;
    int nodeCapacity;
    int triangleCapacity;
};

struct DWQB_Tri_Options {
    int mainSteps;    // 10
    int mainArcSteps; // 20
    int endSteps;     // 1
    int endArcSteps;  // 10
    int subdivision;  // 1 none, 3 into 9, other values above 1 into 4
    int flags;        // bit 0: lines of kind 1 as well
};

// The load arguments of the point-stress operation, passed through to every node.
struct DWQB_Tri_Load {
    int32_t flags;
    double loadY, loadZ;
    int loadRef, loadRef2;
    double shearY, shearZ;
    int shearRef;
    double angle;
};

extern "C" {
// A new triangulation of the current section in outline mode; none otherwise or on failure.
DWQB_Triangulation* DWQB_Tri_Node_Stresses(const DWQB_Tri_Load* load, const DWQB_Tri_Options* options);
void DWQB_Free_Triangulation(DWQB_Triangulation* tri);
int DWQB_Tri_Node_Stress(const DWQB_Tri_Node* node, const double forces[8], double* sigma, double* tau, double* sigmaV);
// Least and largest sigma, tau, sigma_v over all nodes, the nodes of a line position, of a line.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* tri, const double forces[8],
                                                  double smallest[3], double largest[3]);
int DWQB_Tri_Line_Position_Extremes(const DWQB_Triangulation* tri, int position, const double forces[8],
                                    double smallest[3], double largest[3]);
int DWQB_Tri_Line_Extremes(const DWQB_Triangulation* tri, int number, const double forces[8], double smallest[3],
                           double largest[3]);
void DWQB_Line_Point(const DWQB_Line* line, double station, double offset, double* y, double* z);
void DWQB_Line_Axis_Point(const DWQB_Line* line, double station, double* y, double* z);
void DWQB_Line_Parameter(const DWQB_Line* line, double y, double z, double* station, double* offset);
int DWQB_Tri_Node_Has_Line_Position(const DWQB_Tri_Node* node, int value);
int DWQB_Tri_Node_Has_Line_Number(const DWQB_Tri_Node* node, int value);
}
