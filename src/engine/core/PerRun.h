#pragma once

#include <utility>

namespace Engine {
namespace Detail {

template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*destroy)());

template <class T>
[[gnu::noinline]] T& MakePerRun() {
    perRunInstance<T> = new T();
    AtEndOfRun([] { delete std::exchange(perRunInstance<T>, nullptr); });
    return *perRunInstance<T>;
}

} // namespace Detail

/// The one `T` of this run of the game: made on first use, destroyed after the scene when the game is torn down.
/// Static state lives in such a `T`, so that a second run in the same process starts afresh. Main thread only.
template <class T>
T& PerRun() {
    return Detail::perRunInstance<T> ? *Detail::perRunInstance<T> : Detail::MakePerRun<T>();
}

/// Destroys all per-run state, the youngest first.
void EndRun();

} // namespace Engine
