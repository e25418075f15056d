#pragma once

/// The one place that knows every component. Each of these makes one area's known to templates.
namespace Skyhaul {

void RegisterShellComponents();

void RegisterCharacterComponents();

void RegisterWeaponComponents();

void RegisterEnemyComponents();

void RegisterZoneComponents();

void RegisterVendorComponents();

void RegisterGearComponents();

void RegisterGuideComponents();

} // namespace Skyhaul
