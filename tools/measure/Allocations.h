#pragma once

#include <cstdint>

namespace Measure {

/// How often this thread has called `new`. Using this replaces the program's allocator with one that counts.
std::uint64_t AllocationCount();

} // namespace Measure
