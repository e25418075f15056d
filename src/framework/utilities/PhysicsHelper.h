#pragma once

#include "engine/scene/Layers.h"

namespace Orvelle::PhysicsHelper {

/// A layer's number, looked up by its name on first use.
class NamedLayer {
public:
    constexpr explicit NamedLayer(std::string_view itsName) : name(itsName) {}

    operator int() const { return number >= 0 ? number : number = Engine::Layers::NumberOf(name); }

private:
    std::string_view name;
    mutable int number = -1;
};

inline const NamedLayer LAYER_INTERACTABLE{"Interactable"};
inline const NamedLayer LAYER_GROUND{"Ground"};
inline const NamedLayer LAYER_OBSTACLE{"Obstacle"};
inline const NamedLayer LAYER_DEFAULT{"Default"};
inline const NamedLayer LAYER_SPAWN_OBJECT{"SpawnObject"};
inline const NamedLayer LAYER_ENEMY{"Enemy"};
inline const NamedLayer LAYER_PLAYER{"Player"};

inline constexpr std::string_view TAG_PLAYER = "Player";
inline constexpr std::string_view TAG_ENEMY = "Enemy";
inline constexpr std::string_view TAG_ITEM = "Item";
inline constexpr std::string_view TAG_CHEST = "Chest";
inline constexpr std::string_view TAG_GRAB_POINT = "GrabPoint";
inline constexpr std::string_view TAG_INTERACTABLE = "Interactable";
inline constexpr std::string_view TAG_MONEYZONE = "MoneyZone";
inline constexpr std::string_view TAG_HOSTAGEZONE = "HostageZone";

} // namespace Orvelle::PhysicsHelper
