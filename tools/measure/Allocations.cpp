/*
 * Replaces the global `new` and `delete` with ones on malloc and free, and counts calls per
 * thread. The throwing `new` goes through the other, so each request counts once; deletes never
 * lower the count.
 */
#include "measure/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

} // namespace

std::uint64_t Measure::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc may return null for 0 bytes, which would pass for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
