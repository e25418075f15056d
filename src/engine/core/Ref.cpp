/*
 * Gives each live object a numbered slot and raises that slot's generation when the object
 * expires, so references holding the old number turn false without being tracked down.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

/// Outlives every run, so that a static `Ref` from an earlier run stays false.
struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

std::uint32_t TakeSlot() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.generations.push_back(FirstGeneration);
        // Growing the vector may move its storage, so the pointer that references read through has
        // to follow it.
        Detail::generations = slots.generations.data();
        return static_cast<std::uint32_t>(slots.generations.size() - 1);
    }
    const std::uint32_t slot = slots.free.back();
    slots.free.pop_back();
    return slot;
}

} // namespace

const std::uint32_t* Detail::generations = &FirstGeneration;

void Detail::FailEmptyReference() {
    throw std::logic_error("Followed a reference that is unset or whose object is gone.");
}

Referent::Referent() : slot(TakeSlot()) {}

Referent::~Referent() {
    Expire();
}

void Referent::Expire() {
    // Slot 0 means already expired: without this test the destructor, coming after an early call,
    // would free a slot twice.
    if (slot == 0) return;
    ++AllSlots().generations[slot];
    AllSlots().free.push_back(std::exchange(slot, 0));
}

} // namespace Engine
