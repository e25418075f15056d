#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

#include <span>

namespace Engine {

class Transform;

/// The objects below a root, and the bench on which clips are blended into a pose for them, layer by layer:
/// `Begin`, then for each layer `Add` its clips and `Commit`, then `Apply`.
class Skeleton {
public:
    /// A clip with the bone of each of its tracks.
    struct Binding {
        static constexpr int Missing = -1;

        const AnimationClip* clip = nullptr;
        std::vector<int> bones;
    };

    /// For each bone, whether a layer may move it. An empty mask holds nothing back.
    using Mask = std::vector<bool>;

    Skeleton() = default;
    /// The pose that the objects have now becomes their rest pose.
    explicit Skeleton(Transform& root);

    /// From now on `Apply` writes the bones that this clip moves. Those that no clip moves are left to other code.
    Binding Bind(const AnimationClip& clip);
    /// The named bones and all below them; an empty mask when there are no names.
    Mask MaskOf(std::span<const std::string> names) const;

    void Begin();
    /// An additive clip contributes how far it has moved since its first frame.
    void Add(const Binding& binding, float time, float weight, bool additive);
    /// Lays what was added over the layers before it. Where its weights fall short of 1, they show through.
    void Commit(const Mask& mask, float weight, bool additive);
    void Apply() const;

    /// All four steps for one clip alone.
    void Show(const Binding& binding, float time);

private:
    template <class Value>
    struct Average {
        void Add(const Keys<Value>& keys, float time, float share, bool additive);
        void Commit(Value& below, float share, bool additive);

        Value value{};
        float weight = 0.0f;
    };

    struct Bone {
        Ref<Transform> transform;
        int parent = Binding::Missing;
        bool driven = false;
        Pose rest;
        Pose pose;
        Average<Vec3> position;
        Average<Quat> rotation;
        Average<Vec3> scale;
    };

    void AddChildren(const Transform& transform, int index);

    std::vector<Bone> bones; ///< The shallowest first, so that a name finds what `Transform::Find` would.
    std::vector<int> nameHashes;
};

} // namespace Engine
