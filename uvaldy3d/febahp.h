// Main program of the FE calculation and its work array.
// The work array holds all numeric tables as areas of 8-byte reals and 4-byte integers, each
// named by the 1-based index of its first element in its own kind: integer index i and real
// index j address the same byte when 4 (i - 1) = 8 (j - 1).
// State: the memory bounds below (set once by FEBAHP_MEMORY_MAP) and the run values.
// Called by every phase of the calculation.
#pragma once

#include <cstdint>

struct Fe_Memory {
    int32_t slot1 = -1, slot2 = -1;
    int32_t first = 0, length = 1;   // block 1: real indices first + 1 .. first + length
    int32_t first2 = 1, length2 = 0; // block 2: real indices first2 + 1 .. first2 + length2
    int32_t last = 1;                // highest real index
    int32_t inf000 = 1, infend = 2;  // integer area of the data base (integer indices)
    int32_t kspele = 2;              // end of the element-record area
    int32_t free_mark = 2;           // free-space mark
    float fig_last = 0, fig_first2 = 0, ribyte = 4, rrbyte = 8; // figures of the progress window
    char version[9] = "3/2008  ";
    char platform[9] = "  WC-WIN";
};

extern Fe_Memory FE_MEM;

// Element 1-based views of the work array: FE_R[j] is real j, FE_I[i] integer i.
extern double* FE_R;
extern int32_t* FE_I;
// Single-precision value kept in integer slot i.
float& Fe_Int_As_Float(int64_t i);

extern "C" {
// Obtains the memory, sets the bounds, writes the trace to the print protocol and returns the
// highest real index in total.
void FEBAHP_MEMORY_MAP(int32_t* total);
// The allocator of work-array areas: the start of the next area behind the area of length
// elements at start. kind 1 real area, next start as integer index; 2 integer area, next as
// real index; 3 integer to integer; 4 real to real. A start below 1 ends the run with 9995, an
// end beyond 8 x last bytes with 9996.
int32_t FEBAHP_NEXT_AREA(const int32_t* start, const int32_t* length, const int32_t* kind);
// The main program: runs one calculation on the command line of the process.
int FEBAHP(int argc, char** argv);
}

// Node offsets of eccentric connections ("EXZA("): a real area of S = NKNOT + 2 x beams entries
// of NDIM values, entry k (1-based) for node index k - 1, then two entries per beam.
struct Fe_Exza {
    int32_t area = 0;  // real index of entry 1, 0 while there is no area
    int32_t count = 0; // S
    int32_t ndim = 3, nknot = 0, beams = 0, nelem = 0;
    double buffer[3 * 10] = {}; // offsets of the current element, node after node
};
extern Fe_Exza FE_EXZA;

extern "C" {
// Copies the offsets of the n nodes (indices from 0) into the buffer; true when one is not 0.
int32_t EXZA_NODE_OFFSETS(const int32_t* nodes, const int32_t* n);
// The two end entries of a beam element into the buffer; true when one is not 0.
int32_t EXZA_BEAM_OFFSETS(const int32_t* element);
// Reads the records of the block from unit 5, positioned behind its title, into the area.
void FEBAHP_READ_EXZA(void);
}

// The node offsets of a spatial system whose system data hold the block: the area is reserved
// at the real index start and read; returns the first real index behind it (start when the
// system has no offsets). A system without the block, or of walls and plates, has none.
int32_t Fe_Node_Offsets_Setup(int32_t start);

// The same index rule without the memory check (shared with the general-data reader).
int64_t Fe_Area_Rule(int64_t start, int64_t length, int kind);

// Removes what only one run needs: the scratch tapes of the matrix blocks, the scratch files
// and the load-record file. Installed at the start of a run so that it also acts when the run
// ends through a fatal message or a signal.
void Fe_Remove_Run_Files();
void Fe_Install_Cleanup();

// Gives the work array back (tests run several maps in one process).
void Fe_Memory_Release();

// Sets the n reals from p (private memory: the work array or the heap) to zero without
// touching their whole pages: those go back to the system and take memory again only where
// they are written.
void Fe_Memory_Zero(double* p, int64_t n);
// Brings the pages of the n integers at p into memory on all worker threads, keeping their
// words: a large area that one thread fills next would otherwise take every page's first-use
// fault (and the kernel's clearing of it) on that thread.
void Fe_Memory_Touch(int32_t* p, int64_t n);
