#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Engine {

/// Finds what touches the triggers and tells the objects of both colliders. Within a step all exits come first, then
/// the enters and stays: those of a swept collider in the order it met them. A disabled collider leaves without an
/// exit.
class Triggers {
public:
    /// Notes where newly enabled swept colliders stand before anything moves them.
    static void StartSweeps(std::span<Collider* const> colliders);
    void Step(std::span<Collider* const> colliders);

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

    void SortIntoLayers(std::span<Collider* const> colliders);
    void FindContacts(int layer, int otherLayer);
    void Test(const Candidate& first, const Candidate& second);
    void Announce();
    static const Contact* Find(const std::vector<Contact>& contacts, const Contact& wanted);
    static void Send(const Contact& contact, Handler handler);

    std::array<std::vector<Candidate>, Layers::Count> layers;
    std::vector<Contact> previous;
    std::vector<Contact> current;
};

} // namespace Engine
