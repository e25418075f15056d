#pragma once

#include "progression/vendors/Upgrade.h"

#include <algorithm>
#include <vector>

namespace Skyhaul {

/// Upgrade steps that are bought in order. A level N means N steps bought; whoever climbs the ladder keeps it.
class Ladder {
public:
    virtual ~Ladder() = default;

    virtual int Count() const = 0;
    /// A stored level, made one that the ladder has.
    int Clamp(int level) const { return std::clamp(level, 0, Count()); }
    bool IsAtTop(int level) const { return !Upgrade::CanUpgrade(level, Count()); }

    /// Of the step above `level`; 0 at the top.
    int GetUpgradePrice(int level) const { return IsAtTop(level) ? 0 : StepAt(level + 1).BasePrice(); }

    /// Gives the values in force at `level`.
    void Apply(int level) const { StepAt(Clamp(level)).ApplyUpgrade(); }

    /// Applies the next step and stands on it.
    void Climb(int& level) const {
        const int from = level;
        level = Clamp(from + 1);
        StepAt(level).UpgradeLevel(from, Count());
    }

private:
    virtual const Upgrade& StepAt(int level) const = 0;
};

template <class Step>
class LadderOf final : public Ladder {
public:
    int Count() const override { return static_cast<int>(steps.size()); }
    /// The step whose values are in force at `level`; a level beyond the top stands on the top.
    const Step& InForce(int level) const { return StepAt(Clamp(level)); }

    Step zero; ///< The state before any purchase.
    std::vector<Step> steps;

private:
    const Step& StepAt(int level) const override { return level == 0 ? zero : steps[level - 1]; }
};

} // namespace Skyhaul
