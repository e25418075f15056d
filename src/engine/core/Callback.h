#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Engine {

/// One operation to call later. With an owner it dies when the owner does; calling an empty or dead one does nothing.
///
///     {this, &Zone::Reset}        {this, [this] { Reset(); }}        [] { /* touches no object */ }
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F operation)
        : function(std::move(operation)) {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Referent* itsOwner, F operation)
        : function(std::move(operation)), owner(itsOwner), owned(true) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* itsOwner, Method operation)
        : Callback(itsOwner, [itsOwner, operation](Args... arguments) { (itsOwner->*operation)(arguments...); }) {
        static_assert(sizeof operation <= sizeof method);
        std::memcpy(method.data(), &operation, sizeof operation);
    }

    explicit operator bool() const { return function && (!owned || owner); }

    void operator()(Args... arguments) const {
        if (*this) function(arguments...);
    }

    bool IsOwnedBy(const Referent* candidate) const { return owned && owner == candidate; }

    /// Whether both are the same method of the same owner. Lambdas equal nothing.
    bool IsSameAs(const Callback& other) const {
        return method != MethodBits{} && method == other.method && IsOwnedBy(other.owner);
    }

private:
    using MethodBits = std::array<std::uintptr_t, 2>;

    std::function<void(Args...)> function;
    Ref<const Referent> owner;
    MethodBits method{};
    bool owned = false;
};

} // namespace Engine
