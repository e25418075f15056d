/*
 * Brings the game up in a running engine: component types are registered first, then the analytics
 * service is activated, and last the root template is instantiated, from which the scene grows.
 */
#include "app/Game.h"

#include "app/components/Components.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/Components.h"
#include "monetisation/services/EventReporterComp.h"
#include "monetisation/services/PublisherComponents.h"

namespace Skyhaul {

void RegisterComponents() {
    Orvelle::RegisterComponents();
    RegisterPublisherComponents();
    RegisterShellComponents();
    RegisterCharacterComponents();
    RegisterWeaponComponents();
    RegisterEnemyComponents();
    RegisterZoneComponents();
    RegisterVendorComponents();
    RegisterGearComponents();
    RegisterGuideComponents();
}

void StartGame() {
    Engine::Log::Info("Skyhaul {}", Engine::Application::Version());
    // Has to come before the template below is instantiated, since a template can use just the
    // components registered by then.
    RegisterComponents();
    BrevantaAnalytics::EventReporterComp::ActivateService();
    Engine::LoadAsset<Engine::Template>("scene")->Instantiate();
}

} // namespace Skyhaul
