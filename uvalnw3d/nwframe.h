// The rules every check type of the design module shares: which verifications a pass runs,
// the layer code of a verification's viewer layers, the display kind of a verification kind and
// the chunk size of a check type's run over its points, and the narrowing of a table of
// extremisation rows to the components of a structure kind. State: the row buffer of that
// narrowing (process-wide). Called by the check-type drivers, the design routines and the main
// program.
#pragma once

#include <cstddef>
#include <cstdint>

struct Nachweis;

// Pass of a run mode word: 0 ordinary run, 1 first pass (1024..2047), 2 second pass (2048..3071).
int Run_Mode_Pass(int mode);

// Whether a verification of the given kind runs in the pass of the mode; kind < 0 stands for a
// verification without a parameter block.
int Pass_Filter_Kind(int mode, int kind);
// The pass filter hook of the check types on the current run mode word.
int PassFilter(Nachweis* verification);
void Set_Frame_Run_Mode(int mode);
int Frame_Run_Mode(void);

int Display_Kind(int kind);
// Layer code of a verification kind: layer kind 0 → 5; 1 extremisation, 2 load collective,
// 3 summary, 4 collective group → display kind × 10000 + class × 100 + base 6/10/14/20.
int Layer_Code_Of_Kind(int layer_kind, int kind);
int LayerCode(int layer_kind, Nachweis* verification);

// Points per chunk of a check type: F doubles the pool grants, w the result-source width,
// collective and load-case terms (identifiers × values per point), the type's extra doubles per
// point beyond the two file terms, P points and B the batch size of the verification set. The
// chunks are evened out so that they differ by at most one point.
struct Chunk_Plan {
    long per_point; // t
    long by_memory; // m
    int size;       // c
    int count;      // ⌈P / c⌉
};
Chunk_Plan Plan_Check_Type_Chunks(double F, long collective_terms, long loadcase_terms,
                                  long extra_per_point, int points, long batch);
// The layer-code hook of the result engine: the object of a layer (1 extremisation,
// 2 collective, 3 verification, 4 collective group) leads to its verification.
int Layer_Code_Hook(int layer_kind, void* object);

// Tables of extremisation rows: a header word, the row count, then rows of nine words whose
// first word is a result-component index (negative: a group row). The copy in the process-wide
// row buffer keeps the group rows and the rows whose component i is below the map length and
// mapped (map[2i] >= 0, the new index); the others are dropped. Answers the copy, or the table
// itself without a table, map or length.
int32_t* Select_Component_Rows(int32_t* table, const int32_t* map, int length);
// Writes the copy's rows back over the kept rows of the table, a mapped row with the map's
// restore index (map[2i + 1]) as its first word; dropped rows stay as they were.
void Restore_Component_Rows(const int32_t* copy, int32_t* table, const int32_t* map, int length);
int Grow_Row_Buffer(size_t bytes);
void Free_Row_Buffer(void);
