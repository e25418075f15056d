/*
 * Registers the tutorial helpers, the temporary items, and the settings, rating and developer
 * screens, one call for each of these three groups.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "monetisation/boosts/TemporaryTimerIndictator.h"
#include "monetisation/rating/RateUs.h"
#include "monetisation/rating/RateUsPanel.h"
#include "progression/tutorial/CharacterTraining.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/MovementTraining.h"
#include "progression/tutorial/PathVisualizer.h"
#include "shell/developer/CheatMenu.h"
#include "shell/developer/FPS.h"
#include "shell/settings/Settings.h"
#include "shell/settings/SettingsPanel.h"

namespace Skyhaul {

void RegisterGuideComponents() {
    using Engine::ComponentTypes::Register;
    Register<CharacterTraining, PathVisualizer, HandAnimated, MovementTraining>();
    // The pet and weapon handlers have no headers of their own names; they are declared by way of
    // the includes above, so check this line before removing one.
    Register<TemporaryItemManager, TemporaryPetHandler, TemporaryWeaponHandler, TemporaryTimerIndictator>();
    Register<Settings, SettingsPanel, RateUs, RateUsPanel, CheatMenu, FPS>();
}

} // namespace Skyhaul
