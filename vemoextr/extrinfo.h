// Extremum source tables: per point, component and side the list of sources (verification,
// extremisation, collective, group, load cases and actions with their factors) that produced an
// extreme, kept in one pooled entry array per table; their binary and hex record within a run,
// and the source labels such as Nw3:Lk5:1.35*(Lf1+Lf2)+1.5*Lf4. State: the registry of source
// references written to records in this run. Called by the superposition kernels, the result
// records of the engine and the detail print.
#pragma once

#include <cstdio>

struct Extr_Source_Table;
struct Lastkollektiv;
struct Extremierung;
struct Lastkollektivgruppe;
struct Nachweis;

// Entry kinds (bits of Source_Entry::kind).
constexpr int SRC_COLLECTIVE = 0x1000;        // collective as a summand: "Lk%d"
constexpr int SRC_LOAD_CASE = 0x2000;         // "Lf%d", "Ip%d" for an internal number
constexpr int SRC_ACTION = 0x4000;            // "Ew%d"
constexpr int SRC_VERIFICATION = 0x8000;      // "Nw%d:"
constexpr int SRC_EXTREMISATION = 0x10000;    // "Ex%d"; factor component, second side
constexpr int SRC_OWNER_COLLECTIVE = 0x20000; // "Lk%d:"
constexpr int SRC_GROUP = 0x40000;            // "Gr%d"; a negative second marks a member index
constexpr int SRC_CELL = 0x10000000;          // ref is a Source_Cell: its entries are added
constexpr int SRC_COMPOSITE = 0x20000000;     // ref is a Source_Composite, expanded
constexpr int SRC_NO_COLLECTIVE = 0x8000000;  // with SRC_COMPOSITE: leave out collective, group
constexpr int SRC_WITH_ROWS = 0x40000000;     // with SRC_COMPOSITE: add the collective's rows

struct Source_Cell {
    int count;
    int first; // pool index, -1 none
    int last;  // pool index, -1 none
    Extr_Source_Table* table;
};

struct Source_Entry {
    int kind;
    float factor;
    float second;
    int next;        // pool index of the next entry of the list, -1 at the end
    const void* ref; // the source record (its parameter header first), or a composite
};

// The expanded form of a SRC_COMPOSITE entry.
struct Source_Composite {
    const Source_Cell* cell;
    int component;
    int side;
    const Lastkollektiv* collective;
    const Extremierung* extremisation;
    const Lastkollektivgruppe* group;
    const Nachweis* verification;
};

struct Extr_Source_Table {
    int rows;
    int cols;
    int extra;
    int cells_per_row; // extra + 2 * cols
    int max_length;
    int capacity;
    Source_Cell* cells; // rows * cells_per_row cells and the free-list head
    Source_Cell* free_cell;
    Source_Entry* pool;
};

// ---- tables and lists ----
Extr_Source_Table* New_Source_Table(int rows, int cols, int extra);
int Init_Source_Table(int rows, int cols, int extra, Extr_Source_Table* table);
void Release_Source_Table(Extr_Source_Table* table);
void Free_Source_Table(Extr_Source_Table* table);
int Reset_Source_Table(Extr_Source_Table* table);
// side 1 the maximum, any other value the minimum side.
Source_Cell* Get_Source_Cell(const Extr_Source_Table* table, int row, int component, int side);
Source_Cell* Get_Row_Source_Cell(const Extr_Source_Table* table, int row, int k);

int Add_Source_Entry(const Source_Entry* entry, Source_Cell* cell, Extr_Source_Table* table);
int Add_Cell_Entry(const Source_Entry* entry, Source_Cell* cell);
// Adds entries[k] to cells[k] for k = 0 .. count - 1 in that order, exactly as Add_Cell_Entry
// called once per pair; a pair with no entry or no cell is left out. Answers 1 when every add
// succeeded. For the kernels that record a whole row of sources at once.
int Add_Cell_Entries(const Source_Entry* const* entries, Source_Cell* const* cells, int count);
int Prepend_Source_Entry(const Source_Entry* entry, Source_Cell* cell);
int Append_Scaled_Cell(const Source_Cell* source, Source_Cell* target, float x);
int Copy_Source_Cell(const Source_Cell* source, Source_Cell* target, float x);
// The steps of Copy_Source_Cell that a kernel inlines for its common case.
inline bool Source_Entry_In_Pool(const Extr_Source_Table* table, int i) {
    return i >= 0 && i < table->capacity;
}
// Entry target becomes a copy of entry source with factor times x; target keeps its place in
// its list.
inline void Overwrite_Source_Entry(Source_Entry& target, const Source_Entry& source, float x) {
    const int next = target.next;
    target = source;
    target.factor *= x;
    target.next = next;
}
int Set_Cell_Entry(const Source_Entry* entry, Source_Cell* cell);
int Clear_Source_Cell(Source_Cell* cell);
int Add_Collective_Entries(const Lastkollektiv* collective, Source_Cell* cell, float x);
int Add_Composite_Entry(const Source_Cell* reference, int component, int side,
                        const Lastkollektiv* collective, const Extremierung* extremisation,
                        const Lastkollektivgruppe* group, int modifiers, float factor, float second,
                        Source_Cell* cell);

// ---- records within a run ----
int Save_Source_Table(FILE* file, Extr_Source_Table* table);
int Load_Source_Table(FILE* file, Extr_Source_Table* table);
int Dump_Source_Table(FILE* file, Extr_Source_Table* table);
int Undump_Source_Table(FILE* file, Extr_Source_Table* table);

// ---- labels ----
// Flags: 1 no verification, 2 no extremisation, 4 no owner collective, 16 no group entries;
// 8 adds side and component name (from names) to extremisation and group entries.
constexpr int LABEL_NO_VERIFICATION = 1;
constexpr int LABEL_NO_EXTREMISATION = 2;
constexpr int LABEL_NO_COLLECTIVE = 4;
constexpr int LABEL_SIDE_NAMES = 8;
constexpr int LABEL_NO_GROUP = 16;

int Format_Source_Labels(char* buffer, int size, const Source_Cell* cell, int flags,
                         const char* const* names);
int Print_Source_Label(FILE* file, const Source_Cell* cell, int flags, const char* lead,
                       int first_width, const char* continuation, int continuation_width, int fill,
                       const char* const* names);
