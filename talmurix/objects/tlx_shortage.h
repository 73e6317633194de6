// Memory-shortage handling of the viewer's object library: the new-handler toolkit_new_handler,
// a 20000-byte emergency reserve given back at the first shortage, and up to ten application
// functions that try to free memory, tried in rotation.
// State: use count, reserve block, the ten handler slots with their count and rotation index,
// the handler-in-progress flag, and the raw allocator under the library's own allocations.
// Called by the library's start-up, by its containers and pools, and by the viewer's frame.
#pragma once

#include <cstddef>

using ShortageHandler = bool (*)();

void Init_Memory_Shortage_Handling();
void Exit_Memory_Shortage_Handling();
bool Add_Memory_Shortage_Handler(ShortageHandler handler);
// The frame's name for Add_Memory_Shortage_Handler.
bool Add_Exit_Handler(ShortageHandler handler);
bool Remove_Memory_Shortage_Handler(ShortageHandler handler);
// Installed with set_new_handler: reserve first, then the registered handlers, then fatal 0x2003.
void toolkit_new_handler();

// Size of the emergency reserve still held: 20000 until the first shortage, then 0.
std::size_t Memory_Reserve_Size();

// The library's allocations. Toolkit_Malloc is the plain allocator (none on failure);
// Toolkit_New retries through the installed new-handler as operator new does and answers none
// only when no handler is installed or the error handler returned from a fatal shortage.
void* Toolkit_Malloc(std::size_t size);
void* Toolkit_New(std::size_t size);
void Toolkit_Free(void* block);

// The allocator below Toolkit_Malloc and Toolkit_New (malloc unless replaced); tests put a
// failing one in to reach the shortage paths. Answers the previous one; none restores malloc.
using RawAllocator = void* (*)(std::size_t size);
RawAllocator Set_Raw_Allocator(RawAllocator allocator);
