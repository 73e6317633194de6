// Winged-edge structure of the current thin-walled section (lines linked in angular order at
// every node, faces walked and marked as cells, connected parts) and the closed-cell equations
// and part walks built on it. State: the node of the angular comparison. Called by the
// result-buffer computation and the outline construction.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

// Walk flags of a line side.
enum : uint32_t {
    DWQB_WALK_LEFT = 0x1,
    DWQB_WALK_RIGHT = 0x2,
    DWQB_WALK_4 = 0x4,
    DWQB_WALK_8 = 0x8,
    DWQB_FACE_FROM_RIGHT = 0x10,
    DWQB_FACE_FROM_LEFT = 0x20,
    DWQB_FACE_CELL = 0x10000,
    DWQB_FACE_OPEN = 0x20000,
};

// Hooks of the section walker; a part walk ignores the two section callbacks.
struct DWQB_Walk_Hooks {
    int (*sectionBefore)(DWQB_Result_Node* section, void* user);
    int (*before)(DWQB_Result_Node* part, void* user);
    int (*child)(DWQB_Line* line, int32_t kind, void* user);
    int (*entry)(DWQB_Shear_Entry* entry, void* user);
    int (*after)(DWQB_Result_Node* part, void* user);
    int (*sectionAfter)(DWQB_Result_Node* section, void* user);
    void* sectionUser;
    void* partUser; // before and after
    void* childUser;
    void* entryUser;
};

extern "C" {
// Number of parts when nodes + cells - lines - parts = 0; else the message and 0.
int _Winged_Edge_Structure(void);
void _Winged_Edge_Outline(DWQB_Line* start, uint32_t startFlags);
// One step of a face walk: 1 with the next line and its flags, 0 after the message.
int _Next_Winged_Outline_Line(DWQB_Line* line, uint32_t flags, DWQB_Line** next, uint32_t* nextFlags);

void Compare_Line_Angle_Node(const DWQB_Node* node);
int Compare_Line_Angle(const DWQB_Line* a, const DWQB_Line* b);
int Compare_Int(int a, int b);
void Fix_Corner_Points(DWQB_Outline_Segment* a, DWQB_Outline_Segment* b, double y, double z);

int Walk_Part(DWQB_Result_Node* part, const DWQB_Walk_Hooks* hooks);
int Count_Present(DWQB_Result_Item* item, int* counter);
int Scale_Torsion_Flow(DWQB_Shear_Entry* entry, double factor);
// The value at s between the end values, with the differences d at s = -0.6, -0.2, 0.2, 0.6 of
// the stored samples from the straight line between the ends.
double Sample_Interpolate(const double d[4], double start, double end, double s);

// Child callbacks on the cells buffer (dwqb.h): a line's terms into the cell system and the
// solved flows back onto the line.
int Add_Cell_Shear_Terms(DWQB_Line* line, int32_t kind, void* user);
int Apply_Cell_Shear_Flows(DWQB_Line* line, int32_t kind, void* user);
int Add_Cell_Warping_Terms(DWQB_Line* line, int32_t kind, void* user);
int Apply_Cell_Warping_Flows(DWQB_Line* line, int32_t kind, void* user);
// Gaussian elimination without pivot search; rows with a zero diagonal get 0.
void Solve_Cell_Equations(double* M, double* b1, double* b2, double* b3, int n, int count);
}
