#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progression/tutorial/TrainingType.h"
#include "shell/save/ISaveable.h"
#include "shell/wallet/CurrencyType.h"

namespace Engine {
class Template;
}

namespace Skyhaul {

class Prefabs;

/// Remembers which steps of the tutorial are done. Features ask here before they unlock for a new player.
class Training final : public Engine::Component, public ISaveable {
public:
    static Training* Instance() { return instance; }
    static const Engine::Template& HandAnimatedPrefab();
    static void CustomEventTutorial(TrainingType type);
    static std::string_view GetTrainingDescription(TrainingType type);

    void Initialise();

    bool IsTrainingComplete(TrainingType type) const { return (_trainingProgress & TrainingBit(type)) != 0; }
    /// Saves and reports the step, even one that was done before.
    void CompleteTraining(TrainingType type);
    void ResetTraining(TrainingType type);
    /// True the first time that the lesson of the step tops up that currency, and never again: a lesson left half
    /// done gives nothing twice. Saved at once.
    bool ClaimTopUp(TrainingType lesson, CurrencyType currency);

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<Training> instance;

    Engine::Asset<Prefabs> handAnimatedPrefab;
    int _trainingProgress = 0;
    int _coinTopUps = 0; ///< A bit for each lesson that has given coins.
    int _keyTopUps = 0;  ///< A bit for each lesson that has given keys.
};

} // namespace Skyhaul
