#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

/// A look only: its object leaps after its parent in a tumbling arc, while the parent takes the straight way.
class Hop final : public Engine::Component {
public:
    void Play(); ///< From where it is now.

private:
    void Describe(Engine::Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    float duration = 0.4f; ///< Seconds.
    float height = 1.5f;   ///< Metres.
    Engine::Vec3 start = Engine::Zero;
    float elapsed = 0.0f;
};

} // namespace Skyhaul
