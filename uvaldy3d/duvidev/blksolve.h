// Blocked skyline factorisation K = L^T D L and substitution of the numeric library: the block
// kernels (Crout reduction of one block by an earlier one or by itself, forward reduction and
// back substitution of right-hand sides), the extended-precision dot product and the driver
// that moves the blocks through the scratch tapes.
//
// A block holds the consecutive columns F..L (descriptor words 3 and 4), each column from its
// top row down to its diagonal, the diagonal last; its integer table holds the 1-based address
// of every column's diagonal. Descriptor word 2 is the first earlier block that holds rows of
// the block's columns. After the factorisation a block holds the multipliers above the diagonal
// and the pivot on it. A zero pivot gives zero multipliers and a zero reduced right-hand side.
//
// The reductions of the columns of one block are spread over the worker threads; every entry
// is formed by the same sequence of operations whatever the thread count or the block cut, so
// the results do not depend on either: one dot product over all its rows, whose lanes the tile
// kernels keep apart per entry while one load of a partner column serves several columns.
// The threads take panels of columns from a shared list and sleep when none has work.
// State: the worker pool (process-wide, started on first use). Called by the factorisation
// phase, the load-case loop, the averaging and the eigen solver.
#pragma once

#include <cstdint>
#include <functional>

extern "C" {

// sum = sum + x . y over n values, accumulated in extended precision eight products at a time
// and rounded once.
void BLOCK_DOT(const double* x, const double* y, const int32_t* n, double* sum);

// Mode 1 copy A into B; 2 reduce the columns of matrix block A by the factorised earlier block B;
// 3 reduce A by its own earlier columns and set their pivots in D; 4 forward-reduce the
// right-hand sides in A by factor block B (dividing by the pivots after the last block);
// 5 back-substitute the right-hand sides in A with factor block B. Rows above s take no part.
void BLOCK_REDUCE(double* A, double* B, double* D, int32_t* IA, int32_t* IB, int32_t* descA,
                  int32_t* descB, const int32_t* r, const int32_t* s, const int32_t* nreals,
                  const int32_t* nints, const int32_t* mode);

// Driver over the tapes of the unit: mode 3 factorises the n blocks at base R into base S;
// 4 forward-reduces and divides, 5 back-substitutes the m right-hand-side blocks at R with the
// factor at S; 2 factorises and reduces; any other mode factorises, reduces and substitutes.
void BLOCK_SKYLINE_SOLVE(double* A, double* B, double* D, int32_t* IA, int32_t* IB,
                         const int32_t* unit, const int32_t* R, const int32_t* S, const int32_t* r,
                         const int32_t* s, const int32_t* n, const int32_t* m,
                         const int32_t* nreals, const int32_t* nints, const int32_t* mode);
}

// Block transport of the driver: read (write = false) or write block k (1-based) of the matrix
// (rhs = false) or of the right-hand sides (rhs = true) at base (the tape base record, or any
// key of an in-memory store).
using Block_Io = std::function<void(bool write, bool rhs, int32_t base, int32_t k, double* values,
                                    int32_t* table, int32_t* descriptor)>;

// The transport of BLOCK_SKYLINE_SOLVE: the blocks through the tapes of the unit (matrix blocks
// of nreals reals, right-hand-side blocks of nints reals, nints integers each).
Block_Io Block_Tape_Io(int32_t unit, int32_t nreals, int32_t nints);

// The transport of a driver whose right-hand sides are one block of k vectors standing in
// place (the driver's A, r reals apart): the factor blocks through factor, the right-hand-side
// block neither read nor written.
Block_Io Block_Rhs_In_Place(Block_Io factor, int32_t k);

// The driver with its own block transport (the tapes for BLOCK_SKYLINE_SOLVE).
void Block_Skyline_Solve(const Block_Io& io, double* A, double* B, double* D, int32_t* IA,
                         int32_t* IB, int32_t R, int32_t S, int32_t r, int32_t s, int32_t n,
                         int32_t m, int32_t nreals, int32_t nints, int32_t mode);

// The kernel of the reductions: out[i] -= x . y[i] over the rows k0[i] .. k1 for n columns y[i]
// sharing the partner column x (x and y indexed by the row), each sum as BLOCK_DOT forms it.
void Block_Tile_Kernel(const double* x, const double* const* y, const int32_t* k0, int n,
                       int32_t k1, double* out);

// Worker threads of the kernels (0: one per processor the process may run on, the default; 1:
// serial), and the count in use.
void Block_Solver_Threads(int count);
int Block_Solver_Thread_Count();
// fn(i) for i = 0 .. n - 1 on the worker threads of the kernels, in any order and on any of
// them (in order on the caller with one thread); back when all are done.
void Block_Solver_For_Each(int n, const std::function<void(int)>& fn);

// Vector forms of the dot products on (when the processor has them, the default) or off;
// answers whether they are on. Both forms give the same results.
bool Block_Solver_Vector_Kernels(bool on);

// A block whose reduction by itself has fewer multiply-adds than this (about 4 million by
// default) reduces on one thread: its panels would pass between the threads for longer than
// their work takes. Answers the setting before; 0 spreads every block of four panels or more.
double Block_Solver_Least_Parallel_Work(double work);

// Freedoms per node of the matrices the reductions see (column c is freedom (c - 1) mod period
// of its node; 0 or 1: none, the default): the reductions then find in the blocks of each call
// the classes of freedoms that no entry couples and skip the entries between classes, which are
// zero, as are all their products. The factor keeps its bits; plates and walls (two classes)
// take about half the work. Answers the setting before.
int Block_Solver_Freedom_Classes(int period);

// Entries with rows to sum that the reductions have skipped between classes so far (in this
// process).
int64_t Block_Solver_Entries_Skipped();

// The classes of the freedoms per node (period, 2 .. 8) that the columns F..L of a block
// (values and column-address table as in a block) keep apart: cls[d] is the least freedom of
// freedom d's class (d = 0 .. period - 1), two freedoms in one class where a nonzero entry
// couples them, directly or through others; answers the number of classes (1 for another period).
int Block_Freedom_Classes(const double* values, const int32_t* table, int32_t F, int32_t L,
                          int period, int8_t* cls);
