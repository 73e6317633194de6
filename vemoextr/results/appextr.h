// Superposition kernels: factored load-case rows and envelopes set, added and merged into value
// matrices and envelope blocks (a minimum and a maximum side of n state vectors per row, vector
// j the state in which component j is extreme), with the flag and the source-recording twins.
// No state; the kernels work in place on the callers' blocks and allocate nothing.
// Called by the row evaluations of the load model and by the result engine.
#pragma once

#include "vemoextr/results/extrinfo.h"

struct Value_Matrix {
    double* data;
    int rows;
    int cols;   // values per row that the owner uses
    int stride; // doubles from one row to the next
};

struct Envelope_Block {
    double* data;
    int rows;
    int cols; // components n
    int stride;
    int min_offset;
    int max_offset;
};

double* Matrix_Row(const Value_Matrix* matrix, int r);
double* Envelope_Min_Row(const Envelope_Block* block, int r);
double* Envelope_Max_Row(const Envelope_Block* block, int r);

// The choice rule for leading component j of a source with maximum vector p and minimum vector
// q: the factor and vector of the target's maximum side (ties to factor 1) and of its minimum
// side (ties to factor 2). *max_side / *min_side tell which source side was chosen (1 p, 0 q);
// each output may be absent.
void Choose_Envelope_Factors(double f1, double f2, const double* p, const double* q, int j,
                             double* max_factor, const double** max_vector, int* max_side,
                             double* min_factor, const double** min_vector, int* min_side);

// All kernels: source, source column offset s0, count n, target, target row r0, target column
// offset c0, then factors, flags and recording arguments. Source row i goes to target row
// r0 + i. They answer 1, or 0 when the call does not fit the blocks (nothing is changed then).
// Recording kernels record only when the target table is given (copying kernels: both
// tables); without, they are their plain twins.

// ---- matrix -> matrix ----
int Combine_Factored_Single(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                            int c0, double factor);
int Combine_Single_Factor_2(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                            int c0, double factor);
int Combine_Single_Objects(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                           int c0, double factor, const Source_Entry* entry,
                           Extr_Source_Table* target_table);
int Combine_Single_Objects_2(const Value_Matrix* source, int s0, int n, Value_Matrix* target,
                             int r0, int c0, double factor, const Source_Entry* entry,
                             Extr_Source_Table* target_table);

// ---- matrix -> envelope ----
int Combine_Max_Min_Rows(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                         int c0, double f1, double f2);
int Combine_Factored_Rows_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2);
int Combine_Factored_Merge(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                           int r0, int c0, double f1, double f2);
int Combine_Plain_Merge(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                        int c0);
int Combine_Factored_Simple(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2);
int Combine_Assoc_Variant_A(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                            const Source_Entry* entry2, Extr_Source_Table* target_table);
int Combine_Factored_Rows_Objects(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                                  int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                                  const Source_Entry* entry2, Extr_Source_Table* target_table);
int Combine_Assoc_Variant_B(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                            const Source_Entry* entry2, Extr_Source_Table* target_table);
int Combine_Factored_Objects_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                               int r0, int c0, double f1, double f2,
                               const Extr_Source_Table* source_table,
                               Extr_Source_Table* target_table);
int Combine_Factored_Objects_3(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                               int r0, int c0, double f1, double f2,
                               const Extr_Source_Table* source_table,
                               Extr_Source_Table* target_table);
// Flag kernels: source_flags one int per source row (0: no values; none: every row has values),
// target_flags one per target row or none.
int Combine_Plain_Map(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                      int c0, const int* source_flags, int* target_flags);
int Combine_Plain_Map_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                        int c0, const int* source_flags, int* target_flags);
int Combine_Plain_Map_Objects(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                              int r0, int c0, const int* source_flags, int* target_flags,
                              const Extr_Source_Table* source_table,
                              Extr_Source_Table* target_table);
int Combine_Plain_Map_Objects_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                                int r0, int c0, const int* source_flags, int* target_flags,
                                const Extr_Source_Table* source_table,
                                Extr_Source_Table* target_table);

// ---- envelope -> envelope ----
int Combine_Init(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                 int c0, double f1, double f2);
int Combine_Factored_Leading(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2);
int CombineFactored(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                    int c0, double f1, double f2);
int Combine_Assoc_Variant_C(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2,
                            const Extr_Source_Table* source_table, Extr_Source_Table* target_table);
int Combine_Factored_Objects(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2,
                             const Extr_Source_Table* source_table,
                             Extr_Source_Table* target_table);
int Combine_Factored_Strided(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2,
                             const Extr_Source_Table* source_table,
                             Extr_Source_Table* target_table);
int Combine_Plain_Copy(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                       int c0, const int* source_flags, int* target_flags);
int Combine_Plain_Copy_2(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                         int r0, int c0, const int* source_flags, int* target_flags);
int Combine_Plain_Objects(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                          int r0, int c0, const int* source_flags, int* target_flags,
                          const Extr_Source_Table* source_table, Extr_Source_Table* target_table);
int Combine_Plain_Objects_2(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, const int* source_flags, int* target_flags,
                            const Extr_Source_Table* source_table, Extr_Source_Table* target_table);
