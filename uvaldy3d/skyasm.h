// Supports of the assembled system matrix and a blocked skyline matrix held in memory: the
// profile from the element freedom lists, the cut into blocks of whole columns under a memory
// cap, the addition of packed element matrices, and the factorisation and solution through the
// blocked kernels. The tape-resident matrix of a run uses the same kernels and supports.
// State: none beyond the Sky_Matrix object. Called by the assembly phase, tests and benchmarks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" {

// Applies the supports to the equations F..L of the block in memory (values, column-address
// table counted from F): per freedom kind k = 1..NDOF of equation J ((J - 1) mod NDOF + 1) the
// element freedom code K[k-1], the freedom flag Fl[k-1] and the small stiffness Ds[k-1] decide
// as follows. K below 1: with Fl below 1 as well the diagonal d grows by 1e12, otherwise by the
// small stiffness (relative to d). K of 1 or more: support value v of J (support[J-1]) 0 leaves
// d, v > 0 adds v, v < 0 adds 1e12. The support value of J becomes d; the diagonal becomes d,
// or 1e12 when d is 0.
void ASSEMBLY_SUPPORTS(double* values, const int32_t* table, const int32_t* F, const int32_t* L,
                       double* support, const int32_t* K, const int32_t* Fl, const double* Ds,
                       const int32_t* NDOF);
}

// Blocked skyline matrix in memory. Equations count from 1.
struct Sky_Matrix {
    int32_t neq = 0;
    std::vector<int32_t> height;    // per column, diagonal included
    std::vector<int32_t> block_end; // last column of every block
    std::vector<std::vector<double>> values;
    std::vector<std::vector<int32_t>> table;
    std::vector<std::array<int32_t, 4>> descriptor;
    std::vector<double> pivots; // after Sky_Factor
    int32_t block_length = 0;   // reals of the largest block
    int32_t block_columns = 0;  // columns of the widest block
};

// Raises the column heights for one element's equations (1-based; entries < 1 are dropped).
void Sky_Profile_Add(std::vector<int32_t>& height, const int32_t* eqs, int n);

// Cuts the columns into blocks of at most cap reals (cap <= 0: one block), zeroed, with their
// column-address tables and the first coupled block of each. False when a column alone exceeds
// the cap.
bool Sky_Layout(Sky_Matrix& m, const std::vector<int32_t>& height, int64_t cap);

// Adds the packed symmetric element matrix Kp (order n) at the equations eqs (1-based, < 1:
// dropped).
void Sky_Add(Sky_Matrix& m, const double* Kp, const int32_t* eqs, int n);

// Entry (i, j) of the matrix (0 outside the profile).
double Sky_Entry(const Sky_Matrix& m, int32_t i, int32_t j);

// Applies ASSEMBLY_SUPPORTS to every block.
void Sky_Supports(Sky_Matrix& m, std::vector<double>& support, const int32_t* K, const int32_t* Fl,
                  const double* Ds, int32_t ndof);

// Factorises in place block by block; the pivots stand in m.pivots.
void Sky_Factor(Sky_Matrix& m);

// Solves the factorised system for the right-hand sides (each neq reals), in place.
void Sky_Solve(const Sky_Matrix& m, std::vector<std::vector<double>>& rhs);

// y = K x with the assembled (not factorised) matrix.
std::vector<double> Sky_Multiply(const Sky_Matrix& m, const std::vector<double>& x);

// An element matrix as ADD_ELEMENT_TO_BLOCKS takes it: packed of order n (n > 0) or |n|
// diagonal values (n < 0), with its equations.
struct Sky_Element_Part {
    const double* K;
    const int32_t* eqs;
    int32_t n;
};

// Adds parts[0 .. count - 1] to block cur in memory (values, table, descriptor desc) as
// ADD_ELEMENT_TO_BLOCKS would one after the other, on the worker threads: each takes the
// entries of its own columns in the order of the list, so that every entry has its terms
// added in the same order.
void Sky_Add_Elements(double* values, const int32_t* table, const int32_t* ends,
                      const Sky_Element_Part* parts, size_t count, int32_t nblocks, int32_t cur,
                      const int32_t* desc, int32_t ndof, const int32_t* flags);

extern "C" {

// Adds the part of an element matrix that belongs to the block in memory (values, column-address
// table counted from the block's first column, descriptor desc) of the blocked skyline matrix
// with the block-end table ends (nblocks entries; one block: any). Kp: packed element matrix of
// order n (n > 0) or |n| diagonal values (n < 0); eqs: its equations (from 1). When no block is
// in memory (*current 0) the block of the first freedom is read from the tapes of unit at base
// (nreals, nints per block) and becomes current. Freedoms of a kind whose flag (flags[(J - 1)
// mod NDOF]) is below 1 take no part (no test when NDOF is below 1).
void ADD_ELEMENT_TO_BLOCKS(double* values, int32_t* table, const int32_t* ends, const double* Kp,
                           const int32_t* eqs, const int32_t* n, const int32_t* unit,
                           const int32_t* base, const int32_t* nreals, const int32_t* nints,
                           const int32_t* nblocks, int32_t* current, int32_t* desc,
                           const int32_t* NDOF, const int32_t* flags);
}
