/*
 * Plays one advert over a halted game. Play fills in the pitch, keeps the callback and the current
 * time scale, and stops game time; Update then counts real time and redraws. The countdown and the
 * close button both lead to End, which restores the time scale and reports the result once. An
 * instance is good for one Play, as elapsed is not reset.
 */
#include "monetisation/ads/house/HouseAdvert.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace BrevantaAds {
namespace {

namespace Time = Engine::Time;

constexpr float RaySpeed = -14.0f;    ///< Degrees a second.
constexpr float EntranceGap = 0.14f;  ///< Seconds between one of the cast popping up and the next.
constexpr float SwayAngle = 5.0f;     ///< Degrees.
constexpr float SwaySpeed = 3.2f;     ///< Radians a second.
constexpr float SpringSpeed = 13.0f;  ///< Radians a second.
constexpr float SpringDamping = 6.5f; ///< A second.

/// From 0 to 1 with a bounce.
float Spring(float seconds) {
    // Overshoots before settling at 1: at 0.24 s the cosine is about -1 and the decay about 0.21,
    // which gives 1.21.
    return seconds <= 0.0f ? 0.0f : 1.0f - std::exp(-SpringDamping * seconds) * std::cos(SpringSpeed * seconds);
}

Engine::Quat Roll(float degrees) {
    return Engine::Euler({0.0f, 0.0f, degrees});
}

} // namespace

void HouseAdvert::Pitch::Describe(Engine::Fields& fields) {
    fields("headline", headline);
    fields("line", line);
    fields("sky", sky);
    fields("cast", cast);
}

void HouseAdvert::Describe(Engine::Fields& fields) {
    fields("pitches", pitches);
    fields("duration", duration);
    fields("sky", sky);
    fields("rays", rays);
    fields("cast", cast);
    fields("headline", headline);
    fields("line", line);
    fields("countdown", countdown);
    fields("countdownRing", countdownRing);
    fields("rewardNote", rewardNote);
    fields("closeButton", closeButton);
    // Play takes a remainder by the number of pitches and Animate divides by the duration, so
    // neither may be 0.
    fields.Check(!pitches.empty() && duration > 0.0f, "at least one pitch, and a duration above 0");
}

void HouseAdvert::Play(std::size_t turn, bool rewarded, Engine::Callback<bool> onEnded) {
    // With 3 pitches, turn 4 gives 4 % 3 = 1, the second pitch.
    const Pitch& pitch = pitches[turn % pitches.size()];
    sky->SetColor(pitch.sky);
    headline->SetText(pitch.headline);
    line->SetText(pitch.line);
    for (std::size_t index = 0; index < cast.size(); ++index) cast[index]->SetSprite(pitch.cast[index]);
    rewardNote->SetActive(rewarded);
    closeButton->OnClick.Add(this, [this] { End(false); });

    ended = std::move(onEnded);
    // Read before the scale is set to 0, so that End can bring back whatever speed the game had.
    heldTimeScale = Time::Scale();
    Time::SetScale(0.0f);
    Animate();
}

void HouseAdvert::Update() {
    // Scaled time stands still during the advert, so the countdown needs the unscaled delta.
    elapsed += Time::UnscaledDelta();
    if (elapsed >= duration) {
        End(true);
    } else {
        Animate();
    }
}

void HouseAdvert::Animate() const {
    // Rounded up: 4.8 seconds left reads 5. It never reads 0, because Update ends the advert once
    // elapsed reaches duration.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(duration - elapsed))));
    countdownRing->SetFillAmount(1.0f - elapsed / duration);
    rays->SetLocalRotation(Roll(elapsed * RaySpeed));
    for (std::size_t index = 0; index < cast.size(); ++index) {
        const auto place = static_cast<float>(index);
        Engine::Transform& member = cast[index]->GetTransform();
        // The third member starts 0.28 s in; until then its time is not positive and its scale is
        // 0.
        member.SetLocalScale(Engine::Vec3(Spring(elapsed - place * EntranceGap)));
        member.SetLocalRotation(Roll(SwayAngle * std::sin(elapsed * SwaySpeed + 2.0f * place)));
    }
}

void HouseAdvert::End(bool watched) {
    // Empty before Play and after the first End, so a close press and the countdown cannot both
    // report.
    if (!ended) return;
    Time::SetScale(heldTimeScale);
    Object().Destroy();
    std::exchange(ended, nullptr)(watched);
}

} // namespace BrevantaAds
