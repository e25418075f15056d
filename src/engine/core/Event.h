#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace Engine {

/// Listeners run in the order added. One added during a raise waits for the next, one removed during a raise is not
/// called any more, and each dies with its owner.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> callback) {
        Tidy();
        listeners.push_back(std::make_unique<Listener>(Listener{std::move(callback)}));
    }

    /// `operation` is a method of the owner, or a lambda.
    template <class T, class F>
    void Add(T* owner, F operation) {
        Add(Callback<Args...>(owner, std::move(operation)));
    }

    /// Removes the latest listener that is this method of this owner, if any.
    template <class T, class Method>
    void Remove(T* owner, Method operation) {
        const Callback<Args...> sought(owner, operation);
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if ((*listener)->removed || !(*listener)->callback.IsSameAs(sought)) continue;
            (*listener)->removed = true;
            return;
        }
    }

    void RemoveAll(const Referent* owner) {
        for (auto& listener : listeners) listener->removed |= listener->callback.IsOwnedBy(owner);
    }

    void Clear() {
        for (auto& listener : listeners) listener->removed = true;
    }

    void Raise(Args... arguments) {
        ++raising;
        for (std::size_t index = 0, count = listeners.size(); index < count; ++index) {
            if (!listeners[index]->removed) listeners[index]->callback(arguments...);
        }
        --raising;
    }

private:
    struct Listener {
        Callback<Args...> callback;
        bool removed = false;
    };

    void Tidy() {
        if (raising > 0) return;
        std::erase_if(listeners, [](const auto& listener) { return listener->removed || !listener->callback; });
    }

    std::vector<std::unique_ptr<Listener>> listeners; ///< On the heap, so that a running one never moves.
    int raising = 0;
};

} // namespace Engine
