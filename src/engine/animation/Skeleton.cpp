/*
 * Blends clips into poses for the objects below a root. The constructor lists them breadth first,
 * `Bind` matches a clip's tracks to them by the hash of the name, and `Add` gathers weighted
 * samples in a running average for position, rotation and scale. `Commit` lays these averages over
 * `pose` and empties them for the next layer. `Apply` writes the result to the transforms.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

Vec3 Change(const Vec3& from, const Vec3& to) {
    return to - from;
}

// The turn that leads from `from` to `to`, for unit rotations. `Changed` multiplies it on the
// right, so a share of 1 gives `to` back: from * conjugate(from) * to.
Quat Change(const Quat& from, const Quat& to) {
    return glm::conjugate(from) * to;
}

Vec3 Changed(const Vec3& value, const Vec3& change, float share) {
    return value + change * share;
}

Quat Changed(const Quat& value, const Quat& change, float share) {
    return value * LerpUnclamped(NoRotation, change, share);
}

} // namespace

template <class Value>
void Skeleton::Average<Value>::Add(const Keys<Value>& keys, float time, float share, bool additive) {
    if (keys.IsEmpty()) return;
    const Value sample = additive ? Change(keys.values.front(), keys.At(time)) : keys.At(time);
    // A running weighted mean. Samples 10 and 20 at weight 0.5 each give 15, and 30 at weight 1
    // then moves it by 1 / 2 to 22.5. The first sample replaces `value`, which still holds the
    // last layer's result.
    value = weight == 0.0f ? sample : LerpUnclamped(value, sample, share / (weight + share));
    weight += share;
}

template <class Value>
void Skeleton::Average<Value>::Commit(Value& below, float share, bool additive) {
    // The layer's share is scaled by the weights gathered: 0.5 with a sum of 0.8 lays on 0.4. The
    // weight is reset before the early return, so that samples of a layer held back do not leak
    // into the next.
    share *= std::exchange(weight, 0.0f);
    if (share <= 0.0f) return;
    if (additive) {
        below = Changed(below, value, share);
    } else {
        below = share >= 1.0f ? value : LerpUnclamped(below, value, share);
    }
}

Skeleton::Skeleton(Transform& root) {
    AddChildren(root, Binding::Missing);
    // `bones` grows while it is walked, so the loop goes by index and asks for the size each time.
    // Parents therefore end up before their children, which `MaskOf` relies on. The root itself is
    // no bone.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        AddChildren(*bones[index].transform, static_cast<int>(index));
    }
}

void Skeleton::AddChildren(const Transform& transform, int index) {
    for (Transform* child : transform.Children()) {
        const Pose rest{child->LocalPosition(), child->LocalRotation(), child->LocalScale()};
        bones.push_back({.transform = child, .parent = index, .rest = rest});
        nameHashes.push_back(HashOf(child->Object().Name()));
    }
}

// The binding keeps a bare pointer, so the clip must outlive it. Tracks without a matching object
// stay `Missing` and are skipped by `Add`.
Skeleton::Binding Skeleton::Bind(const AnimationClip& clip) {
    Binding binding{&clip, std::vector(clip.tracks.size(), Binding::Missing)};
    for (std::size_t track = 0; track < clip.tracks.size(); ++track) {
        const auto found = std::ranges::find(nameHashes, HashOf(clip.tracks[track].node));
        if (found == nameHashes.end()) continue;
        binding.bones[track] = static_cast<int>(found - nameHashes.begin());
        // Only ever switched on: a bone that one clip moves is written from then on, also while
        // other clips play.
        bones[binding.bones[track]].driven |= clip.tracks[track].leavesRest;
    }
    return binding;
}

Skeleton::Mask Skeleton::MaskOf(std::span<const std::string> names) const {
    // Names that match nothing give a full mask of false, which holds every bone back, unlike the
    // empty mask.
    Mask mask(names.empty() ? 0 : bones.size());
    for (std::size_t index = 0; index < mask.size(); ++index) {
        const int parent = bones[index].parent;
        mask[index] = (parent != Binding::Missing && mask[parent]) ||
                      std::ranges::find(names, nameHashes[index], HashOf) != names.end();
    }
    return mask;
}

void Skeleton::Begin() {
    for (Bone& bone : bones) bone.pose = bone.rest;
}

void Skeleton::Add(const Binding& binding, float time, float weight, bool additive) {
    // Keeps a sum of weights of 0 out of the division in `Average::Add`.
    if (weight <= 0.0f) return;
    for (std::size_t index = 0; index < binding.bones.size(); ++index) {
        if (binding.bones[index] == Binding::Missing) continue;
        Bone& bone = bones[binding.bones[index]];
        if (!bone.driven) continue;
        const AnimationTrack& track = binding.clip->tracks[index];
        bone.position.Add(track.position, time, weight, additive);
        bone.rotation.Add(track.rotation, time, weight, additive);
        bone.scale.Add(track.scale, time, weight, additive);
    }
}

void Skeleton::Commit(const Mask& mask, float weight, bool additive) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Bone& bone = bones[index];
        // Bones held back are committed with 0 rather than skipped, which empties their averages.
        const float share = mask.empty() || mask[index] ? weight : 0.0f;
        bone.position.Commit(bone.pose.position, share, additive);
        bone.rotation.Commit(bone.pose.rotation, share, additive);
        bone.scale.Commit(bone.pose.scale, share, additive);
    }
}

void Skeleton::Apply() const {
    for (const Bone& bone : bones) {
        // The object may have gone since the skeleton was made.
        if (!bone.driven || !bone.transform) continue;
        bone.transform->SetLocalPose(bone.pose.position, bone.pose.rotation, bone.pose.scale);
    }
}

// Starts the pose over, so it must not be called between the `Begin` and `Apply` of a blend.
void Skeleton::Show(const Binding& binding, float time) {
    Begin();
    Add(binding, time, 1.0f, false);
    Commit({}, 1.0f, false);
    Apply();
}

} // namespace Engine
