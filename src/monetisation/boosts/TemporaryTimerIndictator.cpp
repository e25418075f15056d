/*
 * Shows a boost's remaining time and announces its end. Initialise sets the time and starts the
 * countdown routine, which rewrites the text each second, then raises OnTimerEnded and destroys
 * its own object.
 */
#include "monetisation/boosts/TemporaryTimerIndictator.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/UtilityExtensions.h"

namespace Skyhaul {

void TemporaryTimerIndictator::Describe(Engine::Fields& fields) {
    fields("timerText", timerText);
    fields("iconImage", iconImage);
}

void TemporaryTimerIndictator::Initialise(float duration) {
    remainingTime = duration;
    StartRoutine(StartCountdown());
}

void TemporaryTimerIndictator::SetIcon(Engine::Asset<Engine::Sprite> sprite) {
    iconImage->SetSprite(std::move(sprite));
}

Engine::Routine TemporaryTimerIndictator::StartCountdown() {
    // Whole steps are waited out: 2.5 shows 2.5, 1.5 and 0.5 and ends after three seconds. Zero or
    // less skips the loop and ends without a wait.
    for (; remainingTime > 0.0f; remainingTime -= 1.0f) {
        Orvelle::UpdateCountdownText(timerText, remainingTime);
        co_await Engine::Seconds(1.0f);
    }
    // Raised before the object goes, because the boost handler still reaches into this indicator
    // to unsubscribe.
    OnTimerEnded.Raise();
    Object().Destroy();
}

} // namespace Skyhaul
