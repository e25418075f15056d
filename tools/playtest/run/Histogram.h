#pragma once

#include <cstdint>
#include <map>

namespace Playtest {

/// Percentiles of whole numbers, in memory that does not grow with the length of the run.
class Histogram {
public:
    void Add(std::uint64_t value) {
        ++counts[value];
        ++total;
    }

    /// 0 while it is empty.
    std::uint64_t Percentile(int percent) const {
        std::uint64_t seen = 0;
        for (const auto& [value, count] : counts) {
            seen += count;
            if (seen * 100 >= total * percent) return value;
        }
        return 0;
    }

private:
    std::map<std::uint64_t, std::uint64_t> counts;
    std::uint64_t total = 0;
};

} // namespace Playtest
