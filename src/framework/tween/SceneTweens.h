#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class AudioSource;
class Camera;
class Material;
class PropertyBlock;
class Renderer;
class SpriteRenderer;
} // namespace Engine

/// Builders for what is seen and heard in the scene.
namespace Orvelle {
inline namespace TweenExtensions {

TweenHandle DOColor(Engine::SpriteRenderer& target, Engine::Color resultValue, TweenTiming timing);
TweenHandle DOFade(Engine::SpriteRenderer& target, float resultValue, TweenTiming timing);
TweenHandle DOVolume(Engine::AudioSource& target, float resultValue, TweenTiming timing);
TweenHandle DOSize(Engine::Camera& target, float resultValue, TweenTiming timing);
TweenHandle DOFieldOfView(Engine::Camera& target, float resultValue, TweenTiming timing);

TweenHandle DOColor(const Engine::Asset<Engine::Material>& target, int colorID, Engine::Color resultValue,
                    TweenTiming timing);
TweenHandle DoFloat(const Engine::Asset<Engine::Material>& target, int floatId, float resultValue, TweenTiming timing);

// The given block supplies the start value; the renderer's own is what changes.
TweenHandle DOPropertyBlockColor(Engine::Renderer& target, int colorID,
                                 const Engine::PropertyBlock& materialPropertyBlock, Engine::Color resultValue,
                                 TweenTiming timing);
TweenHandle DOPropertyBlockFloat(Engine::Renderer& target, int floatID,
                                 const Engine::PropertyBlock& materialPropertyBlock, float resultValue,
                                 TweenTiming timing);

} // namespace TweenExtensions
} // namespace Orvelle
