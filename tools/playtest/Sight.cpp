/*
 * Answers the bot's questions about the running game by reading its live objects afresh at each
 * call. Zones are known by their index in the current world, and distances are measured on the
 * ground. Several answers build on others here: Frontier and HeroZone on ZoneCount and ZoneAt,
 * PointedButton on TutorialIsDone and TopPanel. Describe gathers them into text.
 */
#include "playtest/Sight.h"

#include "engine/core/Names.h"
#include "engine/ui/Button.h"
#include "game_support/GameStage.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "monetisation/services/local/LocalServices.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/PathVisualizer.h"
#include "progression/tutorial/Training.h"
#include "shell/levels/LevelController.h"
#include "shell/popups/UIFactory.h"

#include <fmt/core.h>

namespace Playtest::Sight {

using namespace Engine;
using namespace Skyhaul;
using Testing::GameStage;

CharacterBehaviour& Hero() {
    return GameStage::Hero();
}

Vec3 HeroPosition() {
    return GameStage::HeroPosition();
}

float HealthShare() {
    // A fraction of the maximum: 45 of 60 gives 0.75.
    return Hero().CurrentHealth() / Hero().MaxHealth();
}

const MoneyInventory& Tower() {
    return Hero().Interaction().MoneyInventory();
}

int Coins() {
    return GameStage::Coins();
}

int Keys() {
    return GameStage::Keys();
}

Vec3 PlaceOf(const Component& thing) {
    return Flat(thing.GetTransform().Position());
}

float DistanceTo(const Component& thing) {
    // Both places are flattened, so a difference in height adds nothing.
    return Distance(PlaceOf(thing), Flat(HeroPosition()));
}

ZoneManager* World() {
    return LevelController::ZoneManager();
}

int ZoneCount() {
    // Zero between worlds, so loops up to this count never reach ZoneAt, which needs a world.
    return World() ? static_cast<int>(World()->Zones().size()) : 0;
}

Zone& ZoneAt(int number) {
    // There must be a world; a number outside its zones makes at() throw.
    return *World()->Zones().at(number);
}

std::vector<BaseEnemyBehaviour*> EnemiesIn(const Zone& zone) {
    std::vector<BaseEnemyBehaviour*> enemies = zone.GetAllAliveEnemies();
    // Erases from a local copy, so the zone's own list stays whole.
    std::erase_if(enemies, [](const BaseEnemyBehaviour* enemy) { return !enemy->Object().IsActiveInHierarchy(); });
    return enemies;
}

std::optional<int> HeroZone() {
    for (int number = 0; number < ZoneCount(); ++number) {
        if (ZoneAt(number).IsPlayerInZone()) return number;
    }
    return std::nullopt;
}

int Frontier() {
    // Counts the leading zones whose unlocker reports IsUnlocking and stops at the first that does
    // not. With zones 0 and 1 passed and 2 still shut, the answer is 2, whatever the later ones
    // say.
    int number = 0;
    while (number < ZoneCount() && ZoneAt(number).Unlocker().IsUnlocking()) ++number;
    return number;
}

int TutorialMask() {
    int mask = 0;
    for (int step = 0; step <= static_cast<int>(TrainingType::LOOT_BOX_OPENING); ++step) {
        // Bit n stands for the training step of value n: steps 0 and 2 complete give 1 + 4 = 5.
        if (Training::Instance()->IsTrainingComplete(static_cast<TrainingType>(step))) mask |= 1 << step;
    }
    return mask;
}

bool TutorialIsDone() {
    // Goes by this one step; other bits of TutorialMask may still be unset.
    return Training::Instance()->IsTrainingComplete(TrainingType::VEHICLE_USE);
}

Transform* GuideTarget() {
    return Hero().Movement().Visualizer().Target();
}

Button* PointedButton() {
    // After the tutorial the scene is searched for a hand only while a panel is open. The button
    // is then sought upwards from the hand, so a hand that is not under one gives null.
    HandAnimated* const hand = TutorialIsDone() && !TopPanel() ? nullptr : Scene::Find<HandAnimated>();
    return hand ? hand->Object().GetComponentInParents<Button>() : nullptr;
}

std::optional<PopupsName> TopPanel() {
    using enum PopupsName;
    // The first name here that has a popup is the answer, so the order ranks panels that are open
    // together: with ARE_YOU_SURE and MARKET both open it is ARE_YOU_SURE.
    for (const PopupsName name : {SETTINGS, ARE_YOU_SURE, CURRENTGEAR, ARMORY, MARKET, PETSHOP, GARAGE, HOSTAGE,
                                  CHESTMASTER, RATE_US, EQUIPPED_GEAR_INFO_PANEL}) {
        if (UIFactory::Instance()->HasPopup(name)) return name;
    }
    return std::nullopt;
}

bool AdvertIsShowing() {
    return LocalServices::Current().adverts.IsShowing();
}

Button* FindButton(std::string_view path) {
    SceneObject* const object = GameStage::TryFind(path);
    // Null both when nothing is found and when the object has no button.
    return object ? object->GetComponent<Button>() : nullptr;
}

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons;
    for (const auto& object : Scene::Current().Objects()) {
        Button* const button = object->IsActiveInHierarchy() ? object->GetComponent<Button>() : nullptr;
        if (button && button->IsReachable()) buttons.push_back(button);
    }
    return buttons;
}

std::string Describe() {
    // Must come first, since what follows reads the hero.
    if (!CharacterBehaviour::Instance()) return "There is no hero.";
    const Vec3 place = HeroPosition();
    std::string buttons;
    // Each name brings its own leading space, so the format has none before the list, and " none"
    // carries one too.
    for (const Button* button : ReachableButtons()) buttons += ' ' + button->Object().Name();
    return fmt::format("The hero is {} at ({:.1f}, {:.1f}, {:.1f}) in {} with {:.0f}/{:.0f} health, {} wads, {} coins "
                       "and {} keys.\nPanel: {}. The guide leads to: {}. Buttons that work:{}.",
                       Hero().IsActive() ? "active" : "inactive", place.x, place.y, place.z,
                       LevelController::CurrentWorldString(), Hero().CurrentHealth(), Hero().MaxHealth(),
                       Tower().CurrentMoneySlots(), Coins(), Keys(), TopPanel() ? NameOf(*TopPanel()) : "none",
                       GuideTarget() ? GuideTarget()->Object().Name() : "nothing", buttons.empty() ? " none" : buttons);
}

} // namespace Playtest::Sight
