/*
 * Declares the start-up component and the settings it works from. The two modules are assets that
 * each create one service, while the screen settings are a plain member applied directly. One
 * static host, shared by all instances, records that the services were started.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Orvelle {

class AudioSettings;
class EasingSettings;
// Declared early because the modules take it by reference before its definition.
class Initialiser;

struct TweenInitModule {
    void Describe(Engine::Fields& fields);
    void CreateComponent(Initialiser& initialiser) const;

    Engine::Asset<EasingSettings> easingSettings;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool enableSystemLogs = false;
};

struct AudioControllerInitModule {
    void Describe(Engine::Fields& fields);
    void CreateComponent(Initialiser& initialiser) const;

    Engine::Asset<AudioSettings> audioSettings;
    bool playRandomMusic = false;
};

struct ScreenSettings {
    // Each value is the frame rate itself, since Initialise casts it to int.
    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    void Describe(Engine::Fields& fields);
    void Initialise() const;

    // When set, the display's rate replaces the default, provided it is known.
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = -1; ///< Seconds; -1 never dims.
};

/// Brings the framework up. The tween engine and the audio service's sources live on its object.
class Initialiser final : public Engine::Component {
public:
    static bool IsInititalized() { return host; }

    void Initialise();

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<Initialiser> host;

    Engine::Asset<TweenInitModule> tweenInitModule;
    Engine::Asset<AudioControllerInitModule> audioControllerInitModule;
    // Held by value, so unlike the modules it cannot be null.
    ScreenSettings screenSettings;
};

} // namespace Orvelle
