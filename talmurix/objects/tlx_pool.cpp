// Fixed pools: one block of records per allocation, records handed out from the block's high
// addresses downward.
#include "talmurix/objects/tlx_pool.h"

#include "talmurix/objects/tlx_shortage.h"
#include "talmurix/objects/tlx_thing.h"

namespace {

// The link word of a block lies in its last pointer-sized bytes.
void** Link_Word(char* block, std::size_t blockSize) {
    return reinterpret_cast<void**>(block + blockSize - sizeof(void*));
}

char* Block_Of(void* linkWord, std::size_t blockSize) {
    return static_cast<char*>(linkWord) - (blockSize - sizeof(void*));
}

// Allocates one block, links its records into a chain ending at the old free-list head and
// the block into the block list; answers the block's last record (the chain's head), or none.
void* New_Block(FixedPool& pool) {
    char* block = static_cast<char*>(Toolkit_Malloc(pool.blockSize));
    if (!block) {
        Raise_Out_Of_Memory();
        return nullptr;  // the handler returned: the pool stays as it was
    }
    void* previous = pool.freeList;
    for (int i = 0; i < pool.recordsPerBlock; ++i) {
        char* record = block + std::size_t(i) * std::size_t(pool.recordSize);
        *reinterpret_cast<void**>(record) = previous;
        previous = record;
    }
    void** link = Link_Word(block, pool.blockSize);
    *link = pool.blocks;
    pool.blocks = link;
    return previous;
}

} // namespace

void* FixedPool::alloc() {
    if (freeList) {
        void* record = freeList;
        freeList = *static_cast<void**>(record);
        ++inUse;
        return record;
    }
    void* record = New_Block(*this);
    if (!record) return nullptr;
    freeList = *static_cast<void**>(record);
    ++inUse;
    return record;
}

void FixedPool::release(void* record) {
    if (!record) return;
    if (--inUse <= 0) {
        inUse = 0;
        freeAll();
        blocks = nullptr;
        freeList = nullptr;
        return;
    }
    *static_cast<void**>(record) = freeList;
    freeList = record;
}

void FixedPool::freeAll() {
    void* link = blocks;
    while (link) {
        void* before = *static_cast<void**>(link);
        Toolkit_Free(Block_Of(link, blockSize));
        link = before;
    }
}

void FixedPool::addBlock() {
    void* head = New_Block(*this);
    if (head) freeList = head;
}
