// Scratch tapes of the matrix blocks: record files ".XDT" in which one record holds one part of
// one block (values, integer table, descriptor); each block also leaves empty placeholder
// records in the unit's virtual record file, so that both numberings stay the same.
// State: the tape table (5 groups of 40 tapes, one group per unit) and the size limit of a tape.
// Called by the block layout, assembly, factorisation, loads, result and eigen phases.
#pragma once

#include <cstdint>

extern "C" {

// mode 1 reads, any other mode writes the parts of block k at base B named by the mask
// (4 values, 1 integer table, 2 descriptor). A write without reals (null) writes nreals zeros.
void XTAPES(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
            const int32_t* ignored, int32_t* ints, const int32_t* nints, int32_t* descriptor,
            const int32_t* mode, const int32_t* nreals, const int32_t* parts);
// All three parts; writing first leaves the placeholders 300, 301, 302 in the unit.
void TAPE_BLOCK_IO(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
                   const int32_t* ignored, int32_t* ints, const int32_t* nints, int32_t* descriptor,
                   const int32_t* mode, const int32_t* nreals);
// One part: kind 1 the integer table, kind 2 the descriptor; other kinds do nothing.
void TAPE_BLOCK_STORE(const int32_t* unit, const int32_t* base, const int32_t* block, double* reals,
                      const int32_t* ignored, int32_t* ints, const int32_t* nints,
                      int32_t* descriptor, const int32_t* mode, const int32_t* kind);
// One vector as part 1 of block 1 at base R, with one placeholder record carrying the tag.
void TAPE_BLOCK_WRITE(const int32_t* unit, const int32_t* record, const int32_t* ignored,
                      double* reals, const int32_t* n, const int32_t* tag);
void TAPE_BLOCK_READ(const int32_t* unit, const int32_t* record, const int32_t* ignored,
                     double* reals, const int32_t* n);
// The fatal report of a tape failure; ends the run.
void CTAPES(void);

// Closes and deletes every tape of the run (called at the end of the run, normal or not).
void XTAPES_REMOVE_ALL(void);
}

// The unit's record-file part of TAPE_BLOCK_IO for block k at base: a write leaves the
// placeholders 300, 301, 302, a read moves the unit past them. TAPE_BLOCK_IO is this and XTAPES
// with all three parts; a caller that keeps a block in memory does this part alone, so that the
// unit's records go as they would, and XTAPES when the block goes to its tape.
void Xtapes_Block_Records(int32_t unit, int32_t base, int32_t block, bool write);

// First record and record count of tape j of the unit's group; false when there is none.
bool Xtapes_Tape_Info(int32_t unit, int j, int32_t* first, int32_t* count);

// Bytes of values taken from a buffer and written to the tapes of the unit, summed over the
// blocks whose values record lies in first .. last, since the start of the process (the tapes
// of a finished run gone or not); a block written as zeros counts none.
int64_t Xtapes_Values_Written(int32_t unit, int32_t first, int32_t last);

// Bytes a tape takes before a block starts a new one (1.2e9; tests lower it).
void Xtapes_Set_Limit(int64_t bytes);
int64_t Xtapes_Limit();
