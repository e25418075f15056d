#include "framework/tween/SceneTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/PropertyCase.h"

namespace Orvelle {

using namespace Engine;

namespace {

using SpriteColor = Accessors<SpriteRenderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor>;
using TweenCaseSpriteRendererColor = PropertyCase<SpriteColor>;
using TweenCaseSpriteRendererFade = PropertyCase<Channel<SpriteColor, 3>>;
using TweenCaseAudioSourceVolume = PropertyCase<Accessors<AudioSource, &AudioSource::Volume, &AudioSource::SetVolume>>;
using TweenCaseCameraSize = PropertyCase<Accessors<Camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize>>;
using TweenCaseCameraFOV = PropertyCase<Accessors<Camera, &Camera::FieldOfView, &Camera::SetFieldOfView>>;

template <class V, auto Getter, auto Setter>
class MaterialCase final : public TweenCase {
public:
    MaterialCase(Asset<Material> target, int id, V result)
        : material(std::move(target)), propertyID(id), startValue((*material.*Getter)(id)), resultValue(result) {}

private:
    void Invoke(float) override {
        (*material.*Setter)(propertyID, LerpUnclamped(startValue, resultValue, EasedState()));
    }
    void DefaultComplete() override { (*material.*Setter)(propertyID, resultValue); }

    Asset<Material> material;
    int propertyID;
    V startValue;
    V resultValue;
};

template <class V, auto Getter, auto Setter>
class PropertyBlockCase final : public TweenCaseFunction<Renderer, V> {
public:
    PropertyBlockCase(Renderer& target, int id, const PropertyBlock& block, V result)
        : TweenCaseFunction<Renderer, V>(target, (block.*Getter)(id), result), propertyID(id) {}

private:
    void Invoke(float) override { Apply(this->Blended()); }
    void DefaultComplete() override { Apply(this->resultValue); }

    void Apply(const V& value) {
        this->tweenObject.GetPropertyBlock(materialPropertyBlock);
        (materialPropertyBlock.*Setter)(propertyID, value);
        this->tweenObject.SetPropertyBlock(materialPropertyBlock);
    }

    int propertyID;
    PropertyBlock materialPropertyBlock;
};

using TweenCaseMaterialColor = MaterialCase<Color, &PropertyBlock::GetColor, &PropertyBlock::SetColor>;
using TweenCaseMaterialFloat = MaterialCase<float, &PropertyBlock::GetFloat, &PropertyBlock::SetFloat>;
using TweenCasePropertyBlockColor = PropertyBlockCase<Color, &PropertyBlock::GetColor, &PropertyBlock::SetColor>;
using TweenCasePropertyBlockFloat = PropertyBlockCase<float, &PropertyBlock::GetFloat, &PropertyBlock::SetFloat>;

} // namespace

inline namespace TweenExtensions {

TweenHandle DOColor(SpriteRenderer& target, Color resultValue, TweenTiming timing) {
    return StartCase<TweenCaseSpriteRendererColor>(timing, target, resultValue);
}

TweenHandle DOFade(SpriteRenderer& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseSpriteRendererFade>(timing, target, resultValue);
}

TweenHandle DOVolume(AudioSource& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseAudioSourceVolume>(timing, target, resultValue);
}

TweenHandle DOSize(Camera& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseCameraSize>(timing, target, resultValue);
}

TweenHandle DOFieldOfView(Camera& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseCameraFOV>(timing, target, resultValue);
}

TweenHandle DOColor(const Asset<Material>& target, int colorID, Color resultValue, TweenTiming timing) {
    return StartCase<TweenCaseMaterialColor>(timing, target, colorID, resultValue);
}

TweenHandle DoFloat(const Asset<Material>& target, int floatId, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseMaterialFloat>(timing, target, floatId, resultValue);
}

TweenHandle DOPropertyBlockColor(Renderer& target, int colorID, const PropertyBlock& materialPropertyBlock,
                                 Color resultValue, TweenTiming timing) {
    return StartCase<TweenCasePropertyBlockColor>(timing, target, colorID, materialPropertyBlock, resultValue);
}

TweenHandle DOPropertyBlockFloat(Renderer& target, int floatID, const PropertyBlock& materialPropertyBlock,
                                 float resultValue, TweenTiming timing) {
    return StartCase<TweenCasePropertyBlockFloat>(timing, target, floatID, materialPropertyBlock, resultValue);
}

} // namespace TweenExtensions
} // namespace Orvelle
