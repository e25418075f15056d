#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace Engine

namespace BrevantaAds {

/// A full-screen advert for one of the game's own shops. It takes every touch and holds game time still until its
/// countdown ends or the player closes it.
class HouseAdvert final : public Engine::Component {
public:
    /// `turn` picks the pitch, round and round. `onEnded` gets whether it was watched to the end.
    void Play(std::size_t turn, bool rewarded, Engine::Callback<bool> onEnded);

private:
    struct Pitch {
        std::string headline;
        std::string line;
        Engine::Color sky{};
        std::array<Engine::Asset<Engine::Sprite>, 3> cast;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;
    void Update() override;
    void Animate() const;
    void End(bool watched);

    std::vector<Pitch> pitches;
    float duration = 5.0f; ///< Real seconds.
    Engine::Ref<Engine::Image> sky;
    Engine::Ref<Engine::Transform> rays;
    std::array<Engine::Ref<Engine::Image>, 3> cast;
    Engine::Ref<Engine::Text> headline;
    Engine::Ref<Engine::Text> line;
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Image> countdownRing;
    Engine::Ref<Engine::SceneObject> rewardNote;
    Engine::Ref<Engine::Button> closeButton;

    Engine::Callback<bool> ended;
    float elapsed = 0.0f;
    float heldTimeScale = 1.0f;
};

} // namespace BrevantaAds
