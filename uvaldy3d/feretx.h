// Index tables of the data-base file (unit 10): the node tables, the supports, the empty load
// vectors, the node lists of the positions, the column heights and addresses of both skyline
// matrices, the local systems and one record per position with its elements.
// State: the record numbers of the tables (FE_DBREC). Called in the data-base phase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Fe_Db_Records {
    int32_t rand = 0, iexk = 0, knot = 0, konn = 0, ikinges = 0, koor = 0, dick = 0, cw = 0;
    int32_t lager = 0, stuve = 0, last = 0, ielk = 0, mht = 0, mhtm = 0, maxa = 0, maxam = 0;
    int32_t efg = 0, positions = 0, next = 0;
};

extern Fe_Db_Records FE_DBREC;

// The internal node numbers KONN of the data-base file, in coordinate order (-1 where none).
std::vector<int32_t> Fe_Read_Internal_Numbers();
// The external node number of every internal node (0 where none), from KONN and the node index
// of the data base; `nodes` internal nodes.
std::vector<int32_t> Fe_External_Node_Numbers(const std::vector<int32_t>& konn, size_t nodes);

extern "C" {
// file 10 and the first free record; results: the real index behind the address area, the
// lengths (integer) and height sums (real) of the system and the node-level matrix.
void FERETX(const int32_t* file, const int32_t* first, int32_t* end, int64_t* length1,
            int64_t* length2, double* S1, double* S2);
// One record per position from the next record of the file, built at integer index start.
void FEPOS(const int32_t* file, const int32_t* start);
}
