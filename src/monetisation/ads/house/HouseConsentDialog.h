#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace BrevantaAds {

/// Asks whether adverts may be personalised, and keeps the answer among the device's preferences.
class HouseConsentDialog final : public Engine::Component {
public:
    static constexpr std::string_view PreferenceKey = "Adverts.Consent";

    void Ask(const Engine::Callback<>& onAnswered);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> declineButton;
    Engine::Ref<Engine::SceneObject> acceptedMark; ///< Shown when the last answer was yes.
};

} // namespace BrevantaAds
