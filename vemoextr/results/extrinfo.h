// Extremum source tables: per point, component and side the list of sources (verification,
// extremisation, collective, group, load cases and actions with their factors) that produced an
// extreme, kept in one pooled entry array per table; their binary and hex record within a run,
// and the source labels such as Nw3:Lk5:1.35*(Lf1+Lf2)+1.5*Lf4. State: the handles of the tables
// and of the source references of this run, and the numbers of the references in its records.
// Called by the superposition kernels, the result records of the engine and the detail print.
#pragma once

#include <cstddef>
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
constexpr int SRC_CELL = 0x10000000;          // ref names a Source_Cell: its entries are added
constexpr int SRC_COMPOSITE = 0x20000000;     // ref names a Source_Composite, expanded
constexpr int SRC_NO_COLLECTIVE = 0x8000000;  // with SRC_COMPOSITE: leave out collective, group
constexpr int SRC_WITH_ROWS = 0x40000000;     // with SRC_COMPOSITE: add the collective's rows

// Entries and cells hold 32-bit handles instead of pointers: a cell takes 16 bytes instead of 24
// and an entry 20 instead of 24, so that the kernels that copy lists over 10^5 points move less
// memory.
//
// Reference handles (Source_Entry::ref, Source_Composite): Source_Ref gives an object its handle
// for the run, 0 is none. A Source_Ref_Scope gives a short-lived record (a composite record, a
// cell whose entries are to be added) a handle for as long as the scope lasts; an entry with such
// a handle is expanded when added and never stored.

struct Source_Cell {
    int count;
    int first; // pool index, -1 none
    int last;  // pool index, -1 none
    int table; // handle of the table the cell belongs to (Source_Cell_Table), 0 none
};

struct Source_Entry {
    int kind;
    float factor;
    float second;
    int ref;  // handle of the source record (its parameter header first), or of a composite
    int next; // pool index of the next entry of the list, -1 at the end
};

// The expanded form of a SRC_COMPOSITE entry: the cell whose entries follow and the handles of
// the collective, extremisation, group and verification (0 for none).
struct Source_Composite {
    const Source_Cell* cell;
    int component;
    int side;
    int collective;
    int extremisation;
    int group;
    int verification;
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
    int handle; // the table's handle in its cells, 0 once released
};

// ---- handles ----
// The handle of an object for this run (the same object always gets the same one); 0 for none.
int Source_Ref(const void* object);
// The object of a handle, none for 0 or a handle not given out (or whose scope has ended).
const void* Source_Ref_Object(int ref);
// The table a cell belongs to, none for a cell without one.
Extr_Source_Table* Source_Cell_Table(const Source_Cell* cell);

// A handle for a record that lives only as long as this scope (a composite record or a cell on
// the stack or in a table): for SRC_COMPOSITE and SRC_CELL entries. Scopes end in the reverse
// order of their beginning.
class Source_Ref_Scope {
  public:
    explicit Source_Ref_Scope(const void* object);
    ~Source_Ref_Scope();
    Source_Ref_Scope(const Source_Ref_Scope&) = delete;
    Source_Ref_Scope& operator=(const Source_Ref_Scope&) = delete;
    int handle() const { return handle_; }

  private:
    int handle_;
};

// ---- tables and lists ----
Extr_Source_Table* New_Source_Table(int rows, int cols, int extra);
// Asks the system to back the pages of a large block of bytes (a value matrix, an envelope
// block, the cells or the entry pool of a source table; allocated and not yet written) with huge
// pages where it has them: the kernels stream such blocks row by row, and with small pages every
// row costs a page-table walk per block. A hint only; small blocks and systems without huge
// pages are left as they are.
void Advise_Streamed_Block(void* data, size_t bytes);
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
// Copy_Source_Cell for a caller that holds the tables of both cells (source_table that of
// source, target_table that of target): the same result without looking the tables up.
int Copy_Source_Cell_In(const Extr_Source_Table* source_table, const Source_Cell* source,
                        Extr_Source_Table* target_table, Source_Cell* target, float x);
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
