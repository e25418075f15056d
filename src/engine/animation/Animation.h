#pragma once

#include "engine/animation/Animator.h"

namespace Engine {

class ClipPlayer;
class Rig;
class Transform;

void RegisterAnimationComponents();

/// The frame's animation pass: animators, then clip players, then rigs, each in the order of their enabling.
namespace Animation {

void Step();

/// For `Animator`, `ClipPlayer` and `Rig`, while they are enabled.
template <class T>
void Join(T& member);
template <class T>
void Leave(T& member);

/// For `Animator`: while parked it is passed by, and its clocks move on here.
void Park(const Animator::Parked& parked);
Animator::Parked Unpark(const Animator& animator);

/// Whether a figure there, or its shadow, could be in the main camera's view; true when there is no camera.
/// The answer is the same whether or not frames are drawn.
bool IsWatched(const Transform& transform);

} // namespace Animation
} // namespace Engine
