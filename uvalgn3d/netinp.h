// The system input of the mesh generator: the input sequence and the readers of the system
// description with their tables in the system print list, the fixed stars and fixed lines.
// State: what they read lives in net (netcom.h) and in the work array.
// Called by the generation driver (netdrv.cpp).
#pragma once

#include <cstdint>

extern "C" {
void NETINP(void);
void NETI00(void); // general data
void NETI01(void); // points
void NETI01_HEAD(void);
void NETI02_HEAD(void);
void NETI03_HEAD(const int32_t* p);
void NETI04_HEAD(const int32_t* group);
void NETI05(const int32_t* mode);
void NETI06_HEAD(void);
void NETI08_HEAD(const int32_t* mode);
void NETI02(void);          // fixed points, stars and lines per position
void NETI03(void);          // boundaries of the positions
void NETI04(void);          // beams and support lines
void NETI06_SUPPORTS(void); // line and point supports
void NETI06(void);          // support coordinate systems
void NETI08(void);          // materials and local regions
// Fixed star around (x, y, z) in the plane of the current position; r2 < 1e-12: one ring.
void NETIN1(const float* x, const float* y, const float* z, const float* r1, const float* r2,
            const int32_t* n);
// Fixed star of a plane system.
void NETIN1_A(const float* x, const float* y, const float* r1, const float* r2, const int32_t* n);
// Fixed line: one drawing record; count is set to 0.
void NETIN2(const float* x1, const float* y1, const float* z1, const float* x2, const float* y2,
            const float* z2, int32_t* count);
// User number of an object (1..NPOS positions, then the beam list), 0 when unknown.
int32_t NODE_NUMBER_LOOKUP(const int32_t* k);
// User number of a point for messages and tables (the number itself: the generator keeps no
// separate id table).
int32_t TABLE_LOOKUP_ID(const int32_t* number);
}

// The view of the 3D plots changed: the projection sets its matrix up again.
void Uv_View_Changed();
// Coordinates of input point index i (from 0).
void Uv_Point(int32_t i, float* xyz);
// Index (from 0) of input point number n; with a message number > 0 a missing point is fatal
// with that number and the values given.
int32_t Uv_Point_Index(int32_t number);
// Plane derivation of a position from its boundary points, tried in order: the first segment
// gives P1 and P2, every further point a candidate P3 until the three give a plane.
struct Uv_Plane_Builder {
    int have = 0;
    float p1[3], p2[3];
    bool done = false;
    // Feeds one more boundary point; true once the local system t and plane were set.
    bool Add(const float* p, float* t, float* plane);
};
