/*
 * Launches pooled movers at a target one after another and steps them until they all arrive. Both
 * money routines start each mover with its own delay, then hand the whole list to one shared loop
 * and wait for it, so a caller that awaits them resumes once the batch is done. The loop holds its
 * own copy of the list for as long as the flight lasts.
 */
#include "gameplay/zones/MoverUtility.h"

#include "engine/scene/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/pools/PoolManager.h"
#include "gameplay/zones/Mover.h"

namespace Skyhaul {

namespace Audio = Orvelle::AudioController;

Engine::SceneObject* MoverUtility::FetchObject(std::string_view poolName) {
    return Orvelle::PoolManager::GetPoolByName(poolName)->GetPooledObject(true);
}

Engine::Routine MoverUtility::MoveMoneyTowardsTarget(std::vector<Engine::Ref<Engine::Transform>> startTransforms,
                                                     Engine::Ref<Engine::Transform> targetPoint, float moveDelay) {
    Movers launched;
    for (auto start = startTransforms.rbegin(); start != startTransforms.rend(); ++start) {
        Mover* mover = Fetch<Mover>(wadOfMoneyPoolName);
        // A start without a mover is skipped and takes no turn: the delay counts movers launched,
        // so at 0.1 s the next one still leaves 0.1 s after the last.
        if (!mover) continue;
        mover->Initialize((*start)->Position(), (*start)->Rotation(), *targetPoint,
                          moveDelay * static_cast<float>(launched.size()));
        mover->SetLocalScale((*start)->Scale()); // It stands in for the pile's wad until its turn comes.
        launched.emplace_back(mover);
    }
    Audio::PlaySoundRandomPitch(Audio::Sounds().moneyPack, Audio::characterVolume, false);

    Engine::Routine flight = UpdateMoversUntilAllReached(std::move(launched));
    co_await flight;
}

Engine::Routine MoverUtility::MoveMoneyTowardsTargetHostage(Movers wadOfMoneyMovers,
                                                            Engine::Ref<Engine::Transform> targetPoint,
                                                            float moveDelay) {
    float delay = 0.0f;
    for (auto mover = wadOfMoneyMovers.rbegin(); mover != wadOfMoneyMovers.rend(); ++mover) {
        (*mover)->Initialize(*targetPoint, delay);
        delay += moveDelay;
    }

    Engine::Routine flight = UpdateMoversUntilAllReached(std::move(wadOfMoneyMovers));
    co_await flight;
}

Engine::Routine MoverUtility::UpdateMoversUntilAllReached(Movers movers) {
    // An empty batch ends at once, without waiting for a frame.
    while (!movers.empty()) {
        for (Mover* mover : movers) {
            // A reference can go null during the flight; it is passed over here and dropped below.
            if (mover) mover->UpdateMovement(Engine::Time::Delta());
        }
        // One that has arrived may soon fly again, in another batch.
        std::erase_if(movers, [](const Mover* mover) { return !mover || mover->HasReachedTarget(); });
        co_await Engine::NextFrame();
    }
}

} // namespace Skyhaul
