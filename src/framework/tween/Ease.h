#pragma once

#include "engine/core/Curve.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Fields;
}

namespace Orvelle {

class CustomEasingFunction;
class EasingSettings;

/// Shapes a tween's progress. No curve clamps what it takes or gives.
namespace Ease {

enum class Type {
    Linear,
    QuadIn,
    QuadOut,
    QuadOutIn, ///< Despite its name, the in-out curve.
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    ElasticIn,
    ElasticOut,
    ElastinInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;
    virtual float Interpolate(float p) const = 0;
};

float Interpolate(float p, Type ease);
const IEasingFunction& GetFunction(Type ease);

/// Replaces the registered custom curves. Of two with one name, the first counts.
void Initialise(const std::shared_ptr<EasingSettings>& easingSettings);
/// Both throw `std::out_of_range` for a curve that is not registered.
const CustomEasingFunction& GetCustomEasingFunction(std::string_view name);
const CustomEasingFunction& GetCustomEasingFunction(int hash);

float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

} // namespace Ease

/// A keyframed curve, spread over the whole tween whatever unit of time it was drawn in.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Engine::Curve curve); ///< Throws when it has no keys.

    float Interpolate(float p) const override; ///< Apart, so that the cases' steps do not guess at it.

protected:
    AnimationCurveEasingFunction() = default;
    void Initialise();

    Engine::Curve easingCurve;

private:
    float totalEasingTime = 0.0f;
};

/// Such a curve under a name.
class CustomEasingFunction final : public AnimationCurveEasingFunction {
public:
    using AnimationCurveEasingFunction::Initialise;

    void Describe(Engine::Fields& fields);
    const std::string& Name() const { return name; }

private:
    std::string name;
};

class EasingSettings {
public:
    void Describe(Engine::Fields& fields);
    std::vector<CustomEasingFunction>& CustomEasingFunctions() { return customEasingFunctions; }

private:
    std::vector<CustomEasingFunction> customEasingFunctions;
};

} // namespace Orvelle
