// Element loads: consistent nodal loads of edge and area loads, of temperature changes and
// temperature differences, the end forces of line elements, the corner weights of a point load,
// and the step from element axes to the six global freedoms of a node. Also the edge values of a
// load segment in element axes and their placement on the element nodes.
// No state. Called by the load vector of a load case and by the internal forces.
#pragma once

extern "C" {

// Consistent (fx, fy) per node, stored into out. mode 1: X the edge's nodes (as many as the
// shape's nodes per edge), mode 2: X the element's nodes. Status 0, 1 (code or mode), 2.
void MEMBRANE_LOAD(const int* shape, const double* X, const double* values, const int* step,
                   const int* mode, int* status, double* out);
// Shell kind 1..5: membrane part (values 1, 2) and plate part (values 3..5) into the six
// global freedoms of each point (out cleared first). part 1: plate only, 3: membrane only.
void SHELL_LOAD(const int* kind, const double* X, const double* E, const double* values,
                const int* step, const int* mode, int* status, double* out, const int* part);
// Temperature difference between the faces: nodal loads (w, th_x, th_y) added to out.
void PLATE_TEMPERATURE_LOAD(const int* type, const double* X, const double* mat,
                            const double* dT, const int* step, int* status, double* out);
// Uniform temperature change: nodal loads (fx, fy) added to out. plane 1 stress, 2 strain.
void MEMBRANE_TEMPERATURE_LOAD(const int* shape, const double* X, const int* plane,
                               const double* mat, const double* T, const int* step, int* status,
                               double* out);
// Shell temperature (change, difference per node): six global values per node added to out.
void SHELL_TEMPERATURE_LOAD(const int* kind, const double* X, const double* E, const double* mat,
                            const double* values, const int* step, int* status, double* out,
                            const int* part);
// End forces of a line element of variant 1, 2 or 4 for load kind 1 (element axes), 2
// (temperature) or 5 (global axes); global and local end forces are set. Status 2 for variant 3,
// other variants and other kinds.
void BEAM_LOAD(const int* variant, const double* geometry, const double* record, const double* r,
               const int* kind, int* status, double* global, double* local);
// Node weights of the point (x, y); 1 when it lies in the element, else 0. Elements of 6 and 8
// nodes weight by their shape functions over all nodes, the others by their corners.
int POINT_WEIGHTS(const double* x, const double* y, const double* X, double* w, const int* n);
// Area coordinates of (x, y) in a triangle; 1 when inside within the tolerance, else 0.
int TRIANGLE_WEIGHTS(const double* x, const double* y, const double* X, const double* Y,
                     double* w);
// Adds local node loads of kind 1 (u, v), 2 (w, th_x, th_y) or 4 (u, v, th_n) to the six global
// freedoms per node; E the element axes (e1, e2, n by columns).
void LOCAL_TO_NODE_LOADS(const int* n, const double* local, const int* kind, const double* E,
                         double* out);
// Kind 2: the moments of every node (F: forces then moments, fdof values per node) grow by
// F x d; d a fixed step apart (0: one d for all nodes).
void LOAD_MOMENT_SHIFT(const int* n, const double* d, const int* dstep, const int* kind, double* F,
                       const int* fdof);

// Values of a load segment in element axes. first: nodes per edge (membranes), otherwise not
// read; points (x1, y1, x2, y2, room for a third point) rewritten in place; per_end 2, 3 or 5.
// Status 1 for a segment shorter than 1e-5.
void EDGE_VALUES(const int* first, double* points, const double* values, const int* per_end,
                 double* out, int* status);
// Puts the values of each segment point on the element corner within the coordinate tolerance
// of the general data; answers the number of segment points that met no corner.
int EDGE_TO_NODES(const double* values, const double* points, const double* X, const int* n,
                  const int* per_node, double* out);
// The element vector of class cls out of the load buffer (class 2 from real 80, the others
// from real 60); count: node count, or freedoms per node for class 1.
void ELEMENT_LOAD_COPY(const int* cls, double* vector, const double* buffer, const int* count);
}

// EDGE_TO_NODES with an explicit tolerance.
int Edge_To_Nodes(const double* values, const double* points, int npoints, const double* X, int n,
                  int per_node, double tol, double* out);
