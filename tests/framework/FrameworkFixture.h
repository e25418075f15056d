#pragma once

#include "framework/Components.h"
#include "framework/GlobalTimerTick.h"
#include "framework/Initialiser.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Orvelle {

/// The framework as the game's scene has it, and nothing of the game.
class FrameworkFixture : public testing::Test {
protected:
    FrameworkFixture() {
        RegisterComponents();
        services = &stage.Spawn("templates/services/framework");
        services->GetComponent<Initialiser>()->Initialise();
        services->GetComponent<GlobalTimerTick>()->Initialise();
    }

    static Engine::Transform& NewTransform() { return Engine::SceneObject::Create("Thing").GetTransform(); }

    Testing::Stage stage;
    Engine::SceneObject* services = nullptr;
};

} // namespace Orvelle
