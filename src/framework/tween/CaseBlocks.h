#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvelle {

/// Blocks of one size, cut from large slabs and reused once freed, so that cases made one after another lie side by
/// side and a step walks them in order. Main thread only, like the tween engine.
class CaseBlocks {
public:
    /// The store for blocks of `Size` bytes. It lives to the end of the process, as a handle may.
    template <std::size_t Size>
    static CaseBlocks& OfSize() {
        static CaseBlocks& blocks = *new CaseBlocks(Size);
        return blocks;
    }

    CaseBlocks(const CaseBlocks&) = delete;
    CaseBlocks& operator=(const CaseBlocks&) = delete;

    void* Take();
    void Give(void* block);

private:
    explicit CaseBlocks(std::size_t itsBlockSize);

    struct FreeBlock {
        FreeBlock* next;
    };

    std::size_t blockSize;
    std::size_t slabSize;            ///< A whole number of blocks.
    FreeBlock* freeBlocks = nullptr; ///< Last freed first.
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    std::size_t slabUsed = 0; ///< Bytes handed out of the newest slab.
};

/// Draws what `std::allocate_shared` makes, a case with its counts, from the blocks of its size. It asks for one
/// at a time.
template <class T>
struct CaseAllocator {
    using value_type = T;

    static constexpr std::size_t Alignment = alignof(std::max_align_t);
    static constexpr std::size_t BlockSize = (sizeof(T) + Alignment - 1) / Alignment * Alignment;
    static_assert(alignof(T) <= Alignment);

    CaseAllocator() = default;
    template <class U>
    CaseAllocator(const CaseAllocator<U>& /*other*/) {} // NOLINT(google-explicit-constructor): rebinding needs it.

    T* allocate(std::size_t /*count*/) { return static_cast<T*>(CaseBlocks::OfSize<BlockSize>().Take()); }
    void deallocate(T* block, std::size_t /*count*/) { CaseBlocks::OfSize<BlockSize>().Give(block); }

    template <class U>
    bool operator==(const CaseAllocator<U>& /*other*/) const {
        return true;
    }
};

} // namespace Orvelle
