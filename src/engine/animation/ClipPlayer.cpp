/*
 * Plays a single clip by counting plays instead of seconds. Each frame raises the count, shows the
 * pose for it and sends the events between the old count and the new.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Animation.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields) {
    fields("clip", clip);
    fields("playOnEnable", playOnEnable);
    fields("speed", speed, AtLeast(0));
}

void ClipPlayer::Play() {
    playing = clip != nullptr;
    if (!playing) return;
    if (!skeleton) skeleton.emplace(GetTransform());
    // Playing the same clip again reuses its binding.
    if (binding.clip != clip.get()) binding = skeleton->Bind(*clip);
    plays = 0.0;
    announced = EventQueue::BeforeStart;
}

void ClipPlayer::Play(Asset<AnimationClip> newClip) {
    clip = std::move(newClip);
    Play();
}

void ClipPlayer::Animate() {
    if (!playing) return;
    // At speed 1, a frame of 0.1 seconds adds 0.05 to a clip of 2 seconds.
    plays += Time::Delta() * speed / clip->Period();
    playing = clip->loops || plays < 1.0;
    // The last pose stays, so it is taken up even unseen.
    if (!playing || Animation::IsWatched(GetTransform())) skeleton->Show(binding, clip->TimeAt(plays));
    events.Collect(*clip, std::exchange(announced, plays), plays);
    // Comes last, because a listener may start another clip and so replace `clip`, `binding` and
    // `plays`.
    events.Send(Object());
}

void ClipPlayer::OnEnable() {
    Animation::Join(*this);
    if (playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    Animation::Leave(*this);
    events.Clear();
    Stop();
}

} // namespace Engine
