/*
 * Spawns the text 3.5 units above where the hero stands at the call, so the hero must already
 * exist.
 */
#include "gameplay/zones/RedMessage.h"

#include "framework/effects/FloatingTextController.h"
#include "gameplay/character/CharacterBehaviour.h"

namespace Skyhaul {

void ShowFloatingTextRedMessage(std::string_view text) {
    constexpr float Height = 3.5f;
    const Engine::Vec3 hero = CharacterBehaviour::Instance()->GetTransform().Position();
    Orvelle::FloatingTextController::SpawnFloatingText("RedMessage", text, hero + Engine::Up * Height);
}

} // namespace Skyhaul
