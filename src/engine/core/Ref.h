#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {
namespace Detail {

/// The current generation of every slot. Slot 0 belongs to nobody, and never matches.
extern const std::uint32_t* generations;

[[noreturn]] void FailEmptyReference();

} // namespace Detail

/// Something that a `Ref` can point at and that can own listeners. Main thread only.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

protected:
    /// Turns every reference to this false, ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot;
};

/// A pointer that turns null once its object is gone. `T` may be an interface that the object implements.
/// Following an empty one with `->` or `*` throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object) {
        if (!object) return;
        if constexpr (std::derived_from<U, Referent>) {
            slot = static_cast<const Referent*>(object)->slot;
        } else {
            slot = dynamic_cast<const Referent&>(*object).slot;
        }
        if (slot != 0) generation = Detail::generations[slot];
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return Detail::generations[slot] == generation ? pointer : nullptr; }
    operator T*() const { return Get(); }
    /// The same as testing `Get()`, without reading the pointer: an unset reference never matches its slot.
    explicit operator bool() const { return Detail::generations[slot] == generation; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (Detail::generations[slot] != generation) Detail::FailEmptyReference();
        return pointer;
    }

private:
    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace Engine
