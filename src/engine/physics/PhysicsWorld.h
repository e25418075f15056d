#pragma once

#include "engine/physics/Dynamics.h"
#include "engine/physics/Triggers.h"

namespace Engine {

/// The enabled colliders of a run, and the step over them. A world has a few hundred, so plain lists beat a tree.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    /// In the order of their enabling.
    std::span<Collider* const> Colliders() const { return colliders; }
    /// Gives a number that is never given again.
    std::uint64_t Add(Collider& collider);
    void Remove(Collider& collider);
    /// For a collider whose bounds change without its transform moving.
    void Stir(Collider& collider) { triggers.Stir(collider); }

    void SetDynamic(Rigidbody& rigidbody, bool dynamic) { dynamics.SetDynamic(rigidbody, dynamic); }

    void BeginStep();
    void FinishStep();

private:
    static void HearMove(const Transform& moved) { Current().triggers.HearMove(moved); }

    std::vector<Collider*> colliders;
    std::uint64_t lastSerial = 0;
    Dynamics dynamics;
    Triggers triggers;
};

} // namespace Engine
