// Tool allocator: the heap of the tool library over the allocation wrappers. Adds a process-wide
// extra size to every block, zero-fills on request, counts the blocks handed out and stops the
// program with a message when memory runs out, so that callers never test a result.
// State: the live-block count and the extra size (main thread only). Called by the list
// writers, the drawings, the dialog kit and the hint collector.
#pragma once

#include <cstddef>

extern "C" {

// A block of size + extra bytes: the old one resized, or a new one. None when size + extra is
// 0 (an old block then stays allocated). With zero non-zero the whole block is zero bytes.
void* Tool_Realloc(void* old, size_t size, int zero);
void* Tool_Calloc(size_t size);
// One block: rows row pointers, then rows x columns doubles, each pointer set to its row.
// Resizes and re-points an old block; none when rows or columns is 0.
double** Tool_Alloc_Matrix(double** old, int rows, int columns);
// Resizes *variable to n doubles (+ extra) and copies n values from source.
void Tool_Copy_Doubles(int n, double** variable, const double* source);
char* Tool_Strdup(const char* text);
// Frees the block *variable refers to, if any, and sets it to none. Pass the address of the
// pointer variable.
void Tool_Free(void* variable);
// The pointer when it is not none; else the out-of-memory stop.
void* Check_Alloc(void* pointer);
void Set_Alloc_Extra(int n);
int Get_Alloc_Extra(void);
int Get_Alloc_Count(void);
void Reset_Alloc_Count(void);

// Ends the program: "Speicher nicht aussreichend!" on standard error and in the log, exit
// status 1.
[[noreturn]] void Tool_Out_Of_Memory(void);
}
