/*
 * Tests colliders against each other once a step and turns the difference between this step's
 * contacts and the last one's into enter, stay and exit events. A collider that has joined is
 * either in `moving`, where its bounds are worked out afresh each step, or in `settled`, where its
 * kept bounds are reused. Step gathers both into `layers`, tests the pairs of layers that the
 * settings let touch, sorts the contacts and announces them. StartSweeps has to run before
 * anything is moved, or a swept collider's first step has no start to sweep from.
 */
#include "engine/physics/Triggers.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
void Triggers::Join(Collider& collider) {
    collider.stillSteps = 0;
    moving.push_back(&collider);
}

void Triggers::Leave(Collider& collider) {
    // Unsettle puts the collider back among the moving ones, so the erase below serves both cases.
    if (collider.settledAt) Unsettle(collider);
    std::erase(moving, &collider);
}

void Triggers::Stir(Collider& collider) {
    if (collider.settledAt) Unsettle(collider);
}

/// Settled colliders are few to look through, and only one that was moved makes anyone look.
void Triggers::HearMove(const Transform& moved) {
    for (auto& list : settled) {
        // Several colliders may share a transform, so the search goes on after a match. The index
        // then stays, because another collider has come to stand there.
        for (std::size_t index = 0; index < list.size();) {
            Collider& collider = *list[index].collider;
            if (&collider.GetTransform() == &moved) {
                Unsettle(collider); // The last one takes its place.
            } else {
                ++index;
            }
        }
    }
}

void Triggers::StartSweeps() {
    if (moving.empty()) return; // The settings may not be loaded yet.
    const LayerMask swept = PhysicsSettings::Current().SweptLayers();
    for (Collider* collider : moving) {
        // A start that is already set is the position at the last step; writing over it would lose
        // the motion since then.
        if (swept.Contains(collider->Object().Layer()) && !collider->sweepStart)
            collider->sweepStart = collider->WorldShape().pose.position;
    }
}

void Triggers::Step() {
    // The last step's contacts are needed to tell an enter from a stay and to find the exits.
    std::swap(previous, current);
    current.clear();
    SortIntoLayers();
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (layers[layer].empty()) continue;
        const LayerMask touched = PhysicsSettings::Current().TouchedBy(layer);
        // Starting at the outer layer brings up each pair of layers once: (2, 5) is tested, (5, 2)
        // is not.
        for (int other = layer; other < Layers::Count; ++other) {
            if (touched.Contains(other)) FindContacts(layer, other);
        }
    }
    // Contacts at equal fractions go by serial, so their order does not hang on who settled when.
    std::ranges::sort(current, {}, [](const Contact& contact) { return std::pair(contact.fraction, contact.serials); });
    Announce();
}

void Triggers::SortIntoLayers() {
    for (int layer = 0; layer < Layers::Count; ++layer) layers[layer] = settled[layer];
    if (moving.empty()) return;
    const LayerMask swept = PhysicsSettings::Current().SweptLayers();
    for (std::size_t index = 0; index < moving.size();) { // NOLINT(modernize-loop-convert): settling takes some out.
        Collider& collider = *moving[index];
        const int layer = collider.Object().Layer();
        Candidate candidate{&collider, collider.WorldBounds(), Zero};
        if (swept.Contains(layer)) {
            const Vec3 position = collider.WorldShape().pose.position;
            // A start at x = 2 and a position of x = 5 give a motion of 3, and 5 becomes the next
            // step's start. Without a start the motion is zero.
            candidate.motion = position - std::exchange(collider.sweepStart, position).value_or(position);
            // The bounds belong to the end of the motion, so they are stretched backwards over the
            // way that was covered.
            candidate.bounds = Swept(candidate.bounds, -candidate.motion);
        } else if (HasStoodStill(collider)) {
            // This step's copy of the settled ones was made above, so a collider that settles now
            // is added to it by hand.
            layers[layer].push_back(candidate);
            Settle(index, layer, candidate);
            continue;
        }
        layers[layer].push_back(candidate);
        ++index;
    }
}

bool Triggers::HasStoodStill(Collider& collider) {
    const std::uint32_t version = *collider.shapedAt;
    // With version 7 seen last and a count of 0, versions 7, 7 and 8 make the count 1, 2 and 0.
    collider.stillSteps = std::exchange(collider.seenVersion, version) == version ? collider.stillSteps + 1 : 0;
    return collider.stillSteps >= StepsToSettle;
}

/// It is kept with its bounds until it moves, is resized or leaves. A change of its object's layer counts as a move.
void Triggers::Settle(std::size_t index, int layer, const Candidate& candidate) {
    Collider& collider = *candidate.collider;
    collider.settledAt = settled[layer].size();
    collider.settledLayer = layer;
    settled[layer].push_back(candidate);
    // Erasing keeps the others in order and moves the next collider to this index, which is why
    // the caller does not advance.
    moving.erase(moving.begin() + static_cast<std::ptrdiff_t>(index));
    collider.GetTransform().WatchForMoves();
}

// Expects a settled collider. The layer noted on settling is used, since the object may have
// changed layers since.
void Triggers::Unsettle(Collider& collider) {
    auto& list = settled[collider.settledLayer];
    const std::size_t at = *std::exchange(collider.settledAt, std::nullopt);
    list[at] = list.back();
    list.pop_back();
    // Taking index 1 out of four moves the collider at 3 to 1, and it must learn its new place. If
    // the last one was taken out, there is nothing to correct.
    if (at < list.size()) list[at].collider->settledAt = at;
    collider.stillSteps = 0;
    moving.push_back(&collider);
}

void Triggers::FindContacts(int layer, int otherLayer) {
    std::span<const Candidate> others = layers[otherLayer];
    for (const Candidate& candidate : layers[layer]) {
        // Within one layer only the candidates after this one are left: of A, B and C, A meets B
        // and C, B meets C, and C meets no one. So none meets itself or is paired twice.
        if (layer == otherLayer) others = others.subspan(1);
        for (const Candidate& other : others) {
            if (Intersect(candidate.bounds, other.bounds)) Test(candidate, other);
        }
    }
}

void Triggers::Test(const Candidate& first, const Candidate& second) {
    if (!first.collider->IsTrigger() && !second.collider->IsTrigger()) return;
    // A mesh is not swept, so a second collider with one makes the first the mover, even if that
    // stood still. Two meshes never make a contact.
    const bool firstMoves = first.motion != Zero || second.collider->WorldShape().mesh;
    const Candidate& mover = firstMoves ? first : second;
    const Candidate& target = firstMoves ? second : first;
    Shape start = mover.collider->WorldShape();
    if (start.mesh) return;
    // The target is treated as resting where it ended, and the mover takes on both motions: 3 to
    // the right against 1 to the left is a sweep of 4.
    const Vec3 motion = mover.motion - target.motion;
    start.pose.position -= motion;
    const auto impact = Sweep(start, motion, target.collider->WorldShape());
    if (!impact) return;

    // Ordered by serial, a pair looks the same whichever way round it was tested, and Find can
    // compare it between steps.
    const bool firstIsElder = first.collider->serial <= second.collider->serial;
    Collider* const elder = firstIsElder ? first.collider : second.collider;
    Collider* const younger = firstIsElder ? second.collider : first.collider;
    current.push_back(
        {{elder->serial, younger->serial}, {elder, younger}, elder->resizings + younger->resizings, impact->fraction});
}

// Handlers may enable, disable or move colliders meanwhile: that changes `moving` and `settled`,
// not the two lists walked here.
void Triggers::Announce() {
    for (const Contact& contact : previous) {
        if (!Find(current, contact)) Send(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : current) {
        const Contact* before = Find(previous, contact);
        // A resized collider enters again without an exit, because the exits above go by serials
        // alone.
        const bool fresh = !before || before->resizings != contact.resizings;
        Send(contact, fresh ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
    }
}

const Triggers::Contact* Triggers::Find(const std::vector<Contact>& contacts, const Contact& wanted) {
    const auto found = std::ranges::find(contacts, wanted.serials, &Contact::serials);
    return found == contacts.end() ? nullptr : &*found;
}

/// An earlier event may have switched either collider off: a spent bullet hits no second enemy.
void Triggers::Send(const Contact& contact, Handler handler) {
    const auto& [elder, younger] = contact.colliders;
    if (!elder || !younger || contact.serials != std::pair(elder->serial, younger->serial)) return;
    const auto tell = [handler](Collider* own, Collider* other) {
        // The first round of handlers may have done away with either collider, so both are checked
        // again for the second.
        if (!own || !other) return;
        SceneObject& object = own->Object();
        object.ForEachComponent([&](Component& component) {
            // Asked before each component, since the one before it may have switched the object
            // off.
            if (object.IsActiveInHierarchy()) (component.*handler)(*other);
        });
    };
    tell(elder, younger);
    tell(younger, elder);
}

} // namespace Engine
