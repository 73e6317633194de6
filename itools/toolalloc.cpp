// Tool allocator.
#include "toolalloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qrnalloc.h"
#include "vemowin/ui.h"

namespace {

int live_blocks = 0;
int extra_size = 0;

const char out_of_memory_text[] = "Speicher nicht aussreichend!";

} // namespace

extern "C" {

[[noreturn]] void Tool_Out_Of_Memory(void) {
    // Written straight to standard error and the log, whatever the hint mode: collecting or
    // dropping it would leave the user without a reason, and collecting may need memory itself.
    // A status of 0 would tell scripts the run went well.
    // Standard error first: it needs no memory.
    fputs(out_of_memory_text, stderr);
    fputc('\n', stderr);
    fflush(nullptr); // what the program printed before stays
    plat::Log_File_Line(out_of_memory_text);
    std::_Exit(1);
}

void* Tool_Realloc(void* old, size_t size, int zero) {
    size_t total = size + size_t(extra_size);
    if (total == 0) return nullptr;
    void* block = QRN_Realloc(__FILE__, __LINE__, "Tool_Realloc", old, total);
    if (!block) Tool_Out_Of_Memory();
    if (!old) ++live_blocks;
    if (zero) memset(block, 0, total);
    return block;
}

void* Tool_Calloc(size_t size) {
    return Tool_Realloc(nullptr, size, 1);
}

double** Tool_Alloc_Matrix(double** old, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return nullptr;
    size_t head = sizeof(double*) * size_t(rows);
    size_t size = head + sizeof(double) * size_t(rows) * size_t(columns);
    auto** table = static_cast<double**>(Tool_Realloc(old, size, 0));
    auto* values = reinterpret_cast<double*>(reinterpret_cast<char*>(table) + head);
    for (int r = 0; r < rows; ++r)
        table[r] = values + size_t(r) * size_t(columns);
    return table;
}

void Tool_Copy_Doubles(int n, double** variable, const double* source) {
    if (n < 0 || !variable) return;
    bool fresh = *variable == nullptr;
    size_t size = sizeof(double) * size_t(n);
    if (size + size_t(extra_size) == 0) return;
    void* block = QRN_Realloc(__FILE__, __LINE__, "Tool_Copy_Doubles", *variable,
                              size + size_t(extra_size));
    if (!block) Tool_Out_Of_Memory();
    if (fresh) ++live_blocks;
    *variable = static_cast<double*>(block);
    if (n > 0 && source) memcpy(*variable, source, size);
}

char* Tool_Strdup(const char* text) {
    if (!text) return nullptr;
    char* copy = QRN_Strdup(__FILE__, __LINE__, "Tool_Strdup", text);
    if (!copy) Tool_Out_Of_Memory();
    ++live_blocks;
    return copy;
}

void Tool_Free(void* variable) {
    auto** p = static_cast<void**>(variable);
    if (!p || !*p) return;
    QRN_Free(__FILE__, __LINE__, "Tool_Free", *p);
    *p = nullptr;
    --live_blocks;
}

void* Check_Alloc(void* pointer) {
    if (!pointer) Tool_Out_Of_Memory();
    return pointer;
}

void Set_Alloc_Extra(int n) {
    extra_size = n < 0 ? 0 : n;
}

int Get_Alloc_Extra(void) {
    return extra_size;
}

int Get_Alloc_Count(void) {
    return live_blocks;
}

void Reset_Alloc_Count(void) {
    live_blocks = 0;
}
}
