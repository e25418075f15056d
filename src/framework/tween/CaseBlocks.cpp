/*
 * Serves blocks from the free list first and cuts a new one from the newest slab when that list is
 * empty.
 */
#include "framework/tween/CaseBlocks.h"

#include <algorithm>

namespace Orvelle {
namespace {

constexpr std::size_t SlabBytes = 64 * 1024;

} // namespace

CaseBlocks::CaseBlocks(std::size_t itsBlockSize)
    : blockSize(itsBlockSize), slabSize(std::max(SlabBytes / blockSize, std::size_t{1}) * blockSize) {}

void* CaseBlocks::Take() {
    if (FreeBlock* block = freeBlocks) {
        freeBlocks = block->next;
        return block;
    }
    if (slabs.empty() || slabUsed == slabSize) {
        slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(slabSize));
        slabUsed = 0;
    }
    void* block = slabs.back().get() + slabUsed;
    slabUsed += blockSize;
    return block;
}

void CaseBlocks::Give(void* block) {
    // The link is written into the freed block itself, so its former object must already be
    // destroyed.
    freeBlocks = new (block) FreeBlock{freeBlocks};
}

} // namespace Orvelle
