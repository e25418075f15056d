/*
 * Fills ramps from authored values and reads the factor at a given time. Read stores the keys in
 * rising order of time, and At depends on that order when it searches forward and divides by the
 * gap between two keys.
 */
#include "engine/render/effects/Ramp.h"

#include "engine/content/Fields.h"

#include <charconv>

namespace Engine {
namespace {

float TimeOfMember(const Value& record, std::size_t index) {
    const std::string_view name = record.MemberName(index);
    float time = 0.0f;
    // The whole name has to be a number: "0.7s" stops at the s and is refused.
    if (name.empty() || std::from_chars(name.begin(), name.end(), time).ptr != name.end()) {
        record.Member(index).Fail("expected a time as the name");
    }
    return time;
}

} // namespace

template <class T>
T Ramp<T>::At(float time) const {
    if (keys.empty()) return T(1.0f);
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const auto& [endTime, end] = keys[next];
        if (time >= endTime) continue;
        const auto& [startTime, start] = keys[next - 1];
        // With keys 1 at 0.7 and 0 at 1, time 0.85 lies halfway and gives 0.5.
        return Lerp(start, end, (time - startTime) / (endTime - startTime));
    }
    return keys.back().second;
}

template <class T>
void Read(const Value& value, Ramp<T>& ramp) {
    const bool timed = value.IsRecord();
    ramp.keys.resize(timed ? value.MemberCount() : value.Length());
    // Three values get a step of 0.5 and so the times 0, 0.5 and 1. The maximum avoids a division
    // by zero for a single value.
    const float step = 1.0f / std::max(1.0f, static_cast<float>(ramp.keys.size()) - 1.0f);
    for (std::size_t index = 0; index < ramp.keys.size(); ++index) {
        auto& [time, factor] = ramp.keys[index];
        time = timed ? TimeOfMember(value, index) : step * static_cast<float>(index);
        // Equal times are refused too, as At would divide by zero between them.
        if (index > 0 && time <= ramp.keys[index - 1].first) value.Fail("expected rising times");
        Read(timed ? value.Member(index) : value.Item(index), factor);
    }
}

template struct Ramp<float>;
template struct Ramp<Color>;
template void Read(const Value&, Ramp<float>&);
template void Read(const Value&, Ramp<Color>&);

} // namespace Engine
