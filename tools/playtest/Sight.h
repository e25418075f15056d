#pragma once

#include "engine/core/Math.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "shell/popups/PopupsName.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {
class Button;
}
namespace Skyhaul {
class BaseEnemyBehaviour;
class MoneyInventory;
class Zone;
class ZoneManager;
} // namespace Skyhaul

/// What there is to see of the running game. Nothing here changes it.
namespace Playtest::Sight {

Skyhaul::CharacterBehaviour& Hero();
Engine::Vec3 HeroPosition();
float HealthShare();
const Skyhaul::MoneyInventory& Tower();
int Coins();
int Keys();

Engine::Vec3 PlaceOf(const Engine::Component& thing); ///< On the ground.
float DistanceTo(const Engine::Component& thing);

/// Null when there are none.
template <class T>
T* Nearest(const std::vector<T*>& things) {
    return things.empty() ? nullptr : std::ranges::min(things, {}, [](T* thing) { return DistanceTo(*thing); });
}

Skyhaul::ZoneManager* World(); ///< Null between worlds.
int ZoneCount();
Skyhaul::Zone& ZoneAt(int number);
/// The living enemies there are to be seen: a boss beaten before a restart stays away, yet is not counted dead.
std::vector<Skyhaul::BaseEnemyBehaviour*> EnemiesIn(const Skyhaul::Zone& zone);
std::optional<int> HeroZone();
/// The first zone whose gate is shut; the count of zones once the way to the exit is open.
int Frontier();

int TutorialMask();
bool TutorialIsDone();
/// Where the tutorial's line on the ground leads; null while there is none.
Engine::Transform* GuideTarget();
/// What the tutorial's hand points at; null while there is no hand.
Engine::Button* PointedButton();

/// The popup on top. The swipe hint does not count: it lets every touch through.
std::optional<Skyhaul::PopupsName> TopPanel();
bool AdvertIsShowing();
/// Null unless it is shown.
Engine::Button* FindButton(std::string_view path);
std::vector<Engine::Button*> ReachableButtons();

/// Where the hero is and what is on screen, in words.
std::string Describe();

} // namespace Playtest::Sight
