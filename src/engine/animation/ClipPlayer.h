#pragma once

#include "engine/animation/EventQueue.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Plays one clip on the objects below it, for things too simple for an animator. Events go where an animator's do.
class ClipPlayer final : public Component {
public:
    /// From the start.
    void Play();
    void Play(Asset<AnimationClip> newClip);
    void Stop() { playing = false; }
    /// A clip that does not loop stops by itself at its end.
    bool IsPlaying() const { return playing; }

    void Animate(); ///< For the frame.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<AnimationClip> clip;
    bool playOnEnable = true;
    float speed = 1.0f;

    std::optional<Skeleton> skeleton;
    Skeleton::Binding binding;
    EventQueue events;
    double plays = 0.0;
    double announced = 0.0;
    bool playing = false;
};

} // namespace Engine
