// Driver state of the cracked-state iteration: the check-point file "nwp1.xtr" of the area check
// points (one 940-byte record per FE node, node k at record k - 1, as the mesh generator writes
// it), the table of element states (index = internal element number - 1) and the node values
// handed to the result files (none yet: every value is 0). State: the open file with its point
// count and the table (process-wide, driven from one thread, which hands each state to one worker
// thread in XZST2_PREPARE_STIFFNESS; they live until the program ends or the next open). Called by the element states (yzst2), the entries of the iteration and the writer of
// the check-type result files (second pass, stem "LZR").
#pragma once

#include <cstdint>

struct Zst2_Element;
struct Zst2_Knotenwerte;

extern "C" {
// Fills count values (at most 22) of check point index (from 1) into values (zeroed first):
// strains, extreme stresses x 0.001, extreme strains, stress and strain utilisations, the four
// layer areas. 0 for an index outside 1 .. check points or without the accumulators, else 1.
int32_t XZST2_NODE_VALUES(const int32_t* index, double* values, const int32_t* count);
// Clears every check-point accumulator; 1.
int32_t XZST2_NODES_RESET(void);
// Turns the sums of every accumulator with a count into means (strains, areas, deflection
// limit; the extremes, deflections and ratio stay); 1.
int32_t XZST2_NODES_AVERAGE(void);

// One-time set-up of the driver for n elements: the check-point file, the design state, the
// element states and the accumulators; status 0, 1 for n <= 0 (also on later calls: 0).
void XZST2R(const int32_t* n, int32_t* status);
// Start of a load case with element states (flag not 0): the key, the states (created at the
// first call) and their start. A failing element ends the run with 2181, the set-up with 2182.
void XZST2_START(const int32_t* flag, const int32_t* check_kind, const int32_t* key, const int32_t* code);
// Update of every element state from the element displacements of the data base; the strain
// utilisation and the largest deflection ratio (both 0 with flag 0).
void XZST2_STEP(const int32_t* flag, double* utilisation, double* ratio);
// Creation of the element states (called by XZST2R).
void XZST2_UPDATE(void);
// The current iteration for the element kernel.
void XZST2_SET_ITERATION(const int32_t* it);
int32_t XZST2_ITERATION(void);
// Element matrix K (packed) and internal force vector r of element iel (1-based) of shell kind
// type: from its state while one exists (handled 1, status of the kind; 1 for an element
// without state); outside the table the linear shell matrix (handled 0).
void XZST2_ELEM_STIFFNESS(const int32_t* iel, const int32_t* type, const double* X, const double* axes,
                          const double* mat, int32_t* status, double* K, const int32_t* structure,
                          const double* u, double* r, int32_t* handled);
// The matrices and forces of every element state for the current iteration, formed ahead of an
// element pass on the worker threads of the kernels (XZST2_ELEM_STIFFNESS then takes them and
// adds the linearisation at its displacements); the same bits as formed one by one.
void XZST2_PREPARE_STIFFNESS(void);
// Point forces of element iel: those of its state's kind, or the linear ones
// (ELEMENT_POINT_FORCES with the same arguments).
void XZST2_ELEM_FORCES(const int32_t* iel, const int* type, const double* X, const double* axes,
                       const double* mat, const double* U, const int* stride, int* status, double* F,
                       const int* part);
// The extended iteration record: mode bits, minimum iterations (in/out), the two limits (kept by
// the calculation) and the shear value.
void XZST2_PARAMETERS(const int32_t* mode, int32_t* minimum, const double* limit1, const double* limit2,
                      const double* shear);
// "NW%d/LK%d/IT%d/%d: DV=..." on standard output (an empty line before kind 1 of iteration 1).
void XZST2_PRINT_DV(const int32_t* nw, const int32_t* lk, const int32_t* it, const int32_t* k,
                    const double* dv, const double* vmx);
// "NW%d/LK%d/IT%d: DWork=..." from iteration 2: DWork = sum |W A| where S >= 0, Work = sum |W B|.
void XZST2_PRINT_DWORK(const int32_t* nw, const int32_t* lk, const int32_t* it, const double* A,
                       const double* B, const double* W, const double* S, const int32_t* n);
// The state line of the phase window from the largest changes and values of both kinds.
void XZST2_SHOW_DU(const double* d, const double* m);
void XZST2_DEBUG_INIT(void);
void XZST2_DEBUG_VECTOR(void);
}

// The element-state switch of the current load case: while it is set, the shell elements take
// their matrices and forces from their states.
void Zst2_Set_Active(int on);
int Zst2_Active(void);
// The text that XZST2_SHOW_DU drew last.
const char* Zst2_Shown_Text(void);
// Adds a corner record to the accumulator of check point node (from 1); nothing outside
// 1 .. check points.
void Zst2_Add_Check_Point_Values(int node, const Zst2_Knotenwerte* a);
// The accumulators for count check points, all zero (count <= 0 releases them); 1, or 0 when
// they cannot be had (they are then released).
int Alloc_Zst2_Knotenwerte(int count);
// Everything of the driver back to the state before its first call (tests run several).
void Zst2_Reset_Driver(void);

constexpr int ZST2_RECORD_BYTES = 940;

// Opens "nwp1.xtr" of the work folder (closing an earlier one) and counts its points as
// (size + 939) / 940; the count, 0 when the file is missing.
int Zst2_Open_Check_Points(void);
void Zst2_Close_Check_Points(void);
int Zst2_Check_Point_Count(void);
// The record of FE node k: 100 int32 and 130 float32 values; 1, or 0 for a node outside
// 1 .. count, without an open file or when the read fails.
int Zst2_Read_Node_Record(int node, int32_t** ints, float** reals);

// The table of element states: n empty slots (states already held are freed); 1, or 0 for n < 0.
int Zst2_Set_Table(int n);
// The table and its length (none and 0 before Zst2_Set_Table).
Zst2_Element** XZST2_GET_STATES(int* length);
// Frees every state of the table and the table itself.
void Zst2_Free_Table(void);
