#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

/// Operations on arrays, lists and maps.
namespace Orvelle {
inline namespace CoreExtensions {

template <class List>
using Items = std::vector<std::ranges::range_value_t<List>>;

bool IsInRange(const auto& list, int value) {
    return value >= 0 && value < std::ssize(list);
}

bool IsNullOrEmpty(const auto* list) {
    return !list || std::empty(*list);
}

/// Throws for an empty list.
const auto& GetRandomItem(const auto& list) {
    return list.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(std::size(list)))));
}

const auto& GetByIndexOrRandom(const auto& list, int index) {
    return IsInRange(list, index) ? list[index] : GetRandomItem(list);
}

void Shuffle(auto& list) {
    for (auto left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[left - 1], list[Engine::Random::Range(0, left)]);
    }
}

/// Up to `count` different indices.
std::vector<int> GetUniqueRandomObjectIDs(const auto& list, int count) {
    std::vector<int> indices(std::size(list));
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle(indices);
    indices.resize(std::min(indices.size(), static_cast<std::size_t>(std::max(count, 0))));
    return indices;
}

template <class List>
Items<List> GetUniqueRandomObjects(const List& list, int count) {
    Items<List> drawn;
    for (const int index : GetUniqueRandomObjectIDs(list, count)) drawn.push_back(list[index]);
    return drawn;
}

/// -1 when it is not there.
int IndexOf(const auto& list, const auto& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

bool Has(const auto& list, const auto& item) {
    return IndexOf(list, item) >= 0;
}

template <class List>
std::optional<std::ranges::range_value_t<List>> Find(const List& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == std::end(list)) return std::nullopt;
    return *found;
}

auto FindRandomOrder(const auto& list, auto matches) {
    return Find(GetUniqueRandomObjects(list, static_cast<int>(std::size(list))), matches);
}

const auto& Last(const auto& list) {
    return list.at(std::size(list) - 1);
}

bool IsLast(const auto& list, const auto& item) {
    return !std::empty(list) && Last(list) == item;
}

template <class List>
auto Sum(const List& list) {
    return std::accumulate(std::begin(list), std::end(list), std::ranges::range_value_t<List>{});
}

bool ArraysEqual(const auto& a, const auto& b) {
    return std::ranges::equal(a, b);
}

/// What there is of `length` items from `start` on.
template <class List>
Items<List> SubArray(const List& list, std::size_t start, std::size_t length) {
    start = std::min(start, std::size(list));
    return {std::begin(list) + start, std::begin(list) + start + std::min(length, std::size(list) - start)};
}

auto MakeCopy(const auto& list) {
    return SubArray(list, 0, std::size(list));
}

auto DropLast(const auto& list) {
    return SubArray(list, 0, std::size(list) - 1);
}

auto Filter(const auto& list, auto keep) {
    auto kept = MakeCopy(list);
    std::erase_if(kept, [&](const auto& item) { return !keep(item); });
    return kept;
}

auto Remove(const auto& list, const auto& unwanted) {
    return Filter(list, [&](const auto& item) { return item != unwanted; });
}

template <class Key = std::identity>
void Sort(auto& list, Key key = {}) {
    std::ranges::stable_sort(list, std::less<>(), key);
}

template <class Key = std::identity>
void SortRevese(auto& list, Key key = {}) {
    std::ranges::stable_sort(list, std::greater<>(), key);
}

void ForEach(auto& list, auto action) {
    for (auto& item : list) action(item);
}

void ForEachKey(auto& map, auto action) {
    for (auto& entry : map) action(entry.first);
}

void ForEachValue(auto& map, auto action) {
    for (auto& entry : map) action(entry.second);
}

void AddOrAdjust(auto& map, const auto& key, const auto& change) {
    map[key] += change;
}

void AddOrSet(auto& map, const auto& key, const auto& value) {
    map.insert_or_assign(key, value);
}

} // namespace CoreExtensions
} // namespace Orvelle
