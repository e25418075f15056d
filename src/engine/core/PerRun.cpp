/*
 * Stacks the destroy functions of per-run state; EndRun pops each before calling it, so state made
 * during teardown is destroyed too.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void Detail::AtEndOfRun(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void EndRun() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace Engine
