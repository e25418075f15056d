#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"
#include "shell/save/ISaveable.h"

#include <string>

namespace Engine {
class SaveFile;
}

namespace Skyhaul {

class Ladder;

/// A service that sells for coins. A `free` purchase, earned by an advert or a ticket, skips only the payment; a
/// refused one changes nothing. Its object stands on its stall's pad, where the tutorial's line leads.
class Vendor : public Engine::Component, public ISaveable {
public:
    static bool CanAfford(int price);
    static void AddCoins(int amount);

protected:
    /// What the log says about an attempt to buy a step.
    struct StepLog {
        std::string atTop;
        std::string tooDear;
        std::string bought;
    };

    /// The one buy rule, for the step above `level`. `climb` raises the level, before the save.
    bool BuyStep(const Ladder& ladder, int level, bool free, const StepLog& log, const Orvelle::SimpleCallback& climb);

    /// Takes the coins, or logs `tooDear`.
    static bool Pay(int price, const std::string& tooDear);
    static void PlayUpgradeEffect();

    /// Reads the vendor's keys, then registers: a flush may come before the hero does, and writes what was read.
    void JoinSaveSystem();
    static Engine::SaveFile& Saved();

private:
    void SuccessReward(const Orvelle::SimpleCallback& climb);
};

} // namespace Skyhaul
