// Fixed pools: block allocators for small records of one size (the pair records of the pointer
// and string maps), which give all their memory back when their last record comes back.
// State: each pool's block list and free list. Records carry no header; a free record's first
// word links to the next free record, a block's last word links to the block before it.
// Called by the pointer map, the string map and the viewer's object lists.
#pragma once

#include <cstddef>
#include <cstdint>

struct FixedPool {
    int32_t inUse = 0;         // records handed out and not yet given back
    int32_t users = 0;         // 0 for a private pool
    void* blocks = nullptr;    // link word of the most recently allocated block
    void* freeList = nullptr;  // first free record
    int32_t recordSize;        // requested size raised to a multiple of 8 (at least 8)
    int32_t recordsPerBlock;   // as requested; 0 gives 1
    std::size_t blockSize;     // records per block x record size + the link word

    constexpr FixedPool(int recordBytes, int perBlock)
        : recordSize(recordBytes <= 0 ? 8 : (recordBytes + 7) / 8 * 8),
          recordsPerBlock(perBlock <= 0 ? 1 : perBlock),
          blockSize(std::size_t(recordsPerBlock) * std::size_t(recordSize) + sizeof(void*)) {}

    // A record, or none when a new block cannot be had and the error handler returned.
    void* alloc();
    void release(void* record);
    // Frees every block without resetting the lists; for a pool about to be deleted.
    void freeAll();
    // Puts the records of one new block on the free list.
    void addBlock();
};
