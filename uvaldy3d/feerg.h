// Result file of the FE calculation: direct access (unit 99), records of W single-precision
// words; per node of the node list and per element of a line position one header record and
// A slot records (slot k = load case or eigenform k).
// State: the slot count A, the record length W and the table of the largest magnitudes per
// word (FE_ERG). Created in the data-base phase; filled by the print tables; read back by
// the viewer layers.
#pragma once

#include <cstdint>
#include <string>

struct Fe_Result_File {
    int32_t A = 0, W = 0;
    int32_t last_record = 0;
    std::string name;
    float maxima[24] = {};
};

extern Fe_Result_File FE_ERG;

extern "C" {
// Creates the result file and writes every header record with empty slots.
void FEERG(void);
// One slot (mode > 0 node, 98 highest load case, < 0 beam element); see the result phase.
void FEERS(const int32_t* record, const int32_t* A, const int32_t* k, const int32_t* first1,
           const int32_t* count1, const int32_t* first2, const int32_t* count2,
           const int32_t* first3, const int32_t* mode);
// Values of node n, slot s: selection k for structure code t.
void FEERL(const int32_t* n, const int32_t* A, const int32_t* s, float* V, float* X, float* Y,
           const int32_t* t, const int32_t* k);
}

// The file of the load cases (eigen false) or of the eigenforms (eigen true).
void Feerg_Create(bool eigen);
// The node blocks of the file just created are in it (a large file is written while the
// calculation goes on); the run ends with its message when a write failed.
void Feerg_Written();
// Slot k of the n nodes top, top - 1, ... (as FEERS mode > 0 writes them one by one, in this
// order): row i of rows (stride reals apart) holds the c1 reactions, c2 displacements and c3
// means of node top - i. The records go into the file in pieces on a few threads.
void Feerg_Node_Slots(int32_t A, int32_t k, int32_t top, int32_t n, const double* rows,
                      int32_t stride, int32_t c1, int32_t c2, int32_t c3);
// True when FEERL answers every node of slot s (slot count A) from the records kept in memory
// (the slot written last of every node, the headers): it then reads no file and may run on
// several threads at once.
bool Feerg_Slot_Kept(int32_t A, int32_t s);
