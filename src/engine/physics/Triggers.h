#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Engine {

/// Finds what touches the triggers and tells the objects of both colliders. Within a step all exits come first, then
/// the enters and stays: those of a swept collider in the order it met them. A disabled collider leaves without an
/// exit. One that has stood still for a while is kept aside with its bounds, and looked at again only once it moves.
class Triggers {
public:
    void Join(Collider& collider);
    void Leave(Collider& collider);
    /// For a collider whose bounds change without its transform moving.
    void Stir(Collider& collider);
    void HearMove(const Transform& moved);

    /// Notes where newly enabled swept colliders stand before anything moves them.
    void StartSweeps();
    void Step();

private:
    using Handler = void (Component::*)(Collider&);

    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials; ///< The lower first.
        std::array<Ref<Collider>, 2> colliders;
        std::uint32_t resizings = 0; ///< Of both together.
        float fraction = 0.0f;       ///< Of this step's sweep.
    };

    /// A collider over the course of one step.
    struct Candidate {
        Collider* collider;
        Bounds bounds;
        Vec3 motion;
    };

    static constexpr std::uint32_t StepsToSettle = 30;

    void SortIntoLayers();
    static bool HasStoodStill(Collider& collider);
    void Settle(std::size_t index, int layer, const Candidate& candidate);
    void Unsettle(Collider& collider);
    void FindContacts(int layer, int otherLayer);
    void Test(const Candidate& first, const Candidate& second);
    void Announce();
    static const Contact* Find(const std::vector<Contact>& contacts, const Contact& wanted);
    static void Send(const Contact& contact, Handler handler);

    std::vector<Collider*> moving; ///< In the order of their enabling, or of their last move.
    std::array<std::vector<Candidate>, Layers::Count> settled;
    std::array<std::vector<Candidate>, Layers::Count> layers; ///< This step's: the settled ones, then the others.
    std::vector<Contact> previous;
    std::vector<Contact> current;
};

} // namespace Engine
