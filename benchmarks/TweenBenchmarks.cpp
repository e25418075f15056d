/*
 * Times one step over a list of 10,000 tweens and, as a floor to hold it against, the same number
 * of virtual calls that each do a single vector interpolation. Both use one count, so their times
 * compare directly.
 */
#include "engine/scene/Time.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenList.h"
#include "measure/Allocations.h"
#include "support/Stage.h"

#include <benchmark/benchmark.h>

namespace {

using Engine::Vec3;

constexpr int Count = 10'000;

void TweenStep(benchmark::State& state) {
    Testing::Stage stage;
    Engine::SceneObject::Create("Tweens").AddComponent<Orvelle::Tween>();
    Orvelle::Tween::Init(Count, 0, 0, false);
    for (int index = 0; index < Count; ++index) {
        Orvelle::DOMove(Engine::SceneObject::Create("Thing").GetTransform(), Engine::One, 1e6f);
    }
    // Whatever the first frame sets up or allocates falls before the count is taken, and so stays
    // out of the figure.
    stage.Step();

    Orvelle::TweenList& tweens = *Orvelle::TweenList::Of(Orvelle::TweenType::Tick);
    const auto before = Measure::AllocationCount();
    for ([[maybe_unused]] auto _ : state) tweens.Step();
    const auto allocations = Measure::AllocationCount() - before;
    // A total over all iterations, not a mean: one allocation per step over 500 iterations would
    // show as 500.
    state.counters["allocations"] = static_cast<double>(allocations);
}

struct Stepper {
    virtual ~Stepper() = default;
    virtual void Step(float t) = 0;
};

struct VectorStepper final : Stepper {
    void Step(float t) override { value = Engine::LerpUnclamped(from, to, t); }

    Vec3 from = Engine::Zero;
    Vec3 to = Engine::One;
    Vec3 value = Engine::Zero;
};

/// The least that stepping so many tweens could cost.
void PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Stepper>> steppers(Count);
    for (auto& stepper : steppers) stepper = std::make_unique<VectorStepper>();
    float t = 0.0f;
    for ([[maybe_unused]] auto _ : state) {
        // Zero throughout, but the compiler must treat it as unknown, so it cannot fold the
        // interpolation into a constant.
        benchmark::DoNotOptimize(t);
        for (const auto& stepper : steppers) stepper->Step(t);
        // Makes the stored values count as read; otherwise the stores could be dropped.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(TweenStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond);

} // namespace
