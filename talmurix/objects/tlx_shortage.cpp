// Memory-shortage handling: reserve, handler slots in rotation, the new-handler.
#include "talmurix/objects/tlx_shortage.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_thing.h"

namespace {

constexpr int Slot_Count = 10;
constexpr std::size_t Reserve_Size = 20000;

uint16_t users = 0;
void* reserve_block = nullptr;
ShortageHandler slots[Slot_Count] = {};
int slot_count = 0;
int rotation = 0;
bool in_handler = false;

void* Plain_Malloc(std::size_t size) { return std::malloc(size ? size : 1); }
RawAllocator raw_allocator = Plain_Malloc;

} // namespace

void Init_Memory_Shortage_Handling() {
    if (users++ != 0) return;
    reserve_block = std::malloc(Reserve_Size);
    for (ShortageHandler& slot : slots)
        slot = nullptr;
    slot_count = 0;
    std::set_new_handler(toolkit_new_handler);
}

void Exit_Memory_Shortage_Handling() {
    if (users == 0) return;
    if (--users == 0) std::set_new_handler(nullptr);
}

bool Add_Memory_Shortage_Handler(ShortageHandler handler) {
    if (!handler) return false;
    for (ShortageHandler& slot : slots) {
        if (!slot) {
            slot = handler;
            ++slot_count;
            return true;
        }
    }
    return false;
}

bool Add_Exit_Handler(ShortageHandler handler) { return Add_Memory_Shortage_Handler(handler); }

bool Remove_Memory_Shortage_Handler(ShortageHandler handler) {
    if (!handler) return false;
    for (ShortageHandler& slot : slots) {
        if (slot == handler) {
            slot = nullptr;
            --slot_count;
            return true;
        }
    }
    return false;
}

void toolkit_new_handler() {
    if (in_handler) {
        // A shortage while a shortage handler runs: nothing can be freed any more.
        std::fflush(stderr);
        std::_Exit(-1);
    }
    in_handler = true;
    if (reserve_block) {
        std::free(reserve_block);
        reserve_block = nullptr;
    }
    std::fputs("\n*** toolkit_new_handler ***\n", stderr);
    if (slot_count > 0) {
        for (int tries = 0; tries < Slot_Count; ++tries) {
            ShortageHandler handler = slots[rotation];
            rotation = (rotation + 1) % Slot_Count;
            if (handler && handler()) {
                in_handler = false;
                return;
            }
        }
    }
    Raise_Error(0x2003, 3);
    std::fflush(stderr);
    std::_Exit(-1);
}

std::size_t Memory_Reserve_Size() { return reserve_block ? Reserve_Size : 0; }

void* Toolkit_Malloc(std::size_t size) { return raw_allocator(size); }

void* Toolkit_New(std::size_t size) {
    for (;;) {
        void* block = raw_allocator(size);
        if (block) return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler) {
            Raise_Out_Of_Memory();
            return nullptr;
        }
        handler();
    }
}

void Toolkit_Free(void* block) { std::free(block); }

RawAllocator Set_Raw_Allocator(RawAllocator allocator) {
    RawAllocator previous = raw_allocator;
    raw_allocator = allocator ? allocator : Plain_Malloc;
    return previous;
}
