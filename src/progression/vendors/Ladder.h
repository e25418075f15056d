#pragma once

#include "progression/vendors/Upgrade.h"

#include <algorithm>
#include <vector>

namespace Skyhaul {

/// Upgrade steps that are bought in order, and how far the player has climbed them. Level N means N steps bought.
class Ladder {
public:
    virtual ~Ladder() = default;

    int Level() const { return level; }
    void SetLevel(int value) { level = std::clamp(value, 0, Count()); }
    virtual int Count() const = 0;
    bool IsAtTop() const { return !Upgrade::CanUpgrade(level, Count()); }

    /// Of the next step; 0 at the top.
    int GetUpgradePrice() const { return IsAtTop() ? 0 : StepAt(level + 1).BasePrice(); }

    void Apply() const { StepAt(level).ApplyUpgrade(); }

    /// Applies the next step and stands on it.
    void Climb() {
        const int from = level;
        SetLevel(from + 1);
        StepAt(level).UpgradeLevel(from, Count());
    }

private:
    virtual const Upgrade& StepAt(int atLevel) const = 0;

    int level = 0;
};

template <class Step>
class LadderOf final : public Ladder {
public:
    int Count() const override { return static_cast<int>(steps.size()); }
    const Step& InForce() const { return StepAt(Level()); }

    Step zero; ///< The state before any purchase.
    std::vector<Step> steps;

private:
    const Step& StepAt(int atLevel) const override { return atLevel == 0 ? zero : steps[atLevel - 1]; }
};

} // namespace Skyhaul
