#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Mesh;
class SceneObject;

/// A .glb file in game space: a tree of named nodes, some with a mesh, and the clips that move them.
struct Model {
    static constexpr int NoParent = -1;

    struct Node {
        std::string name;
        int parent = NoParent; ///< Index into `nodes`.
        Pose pose;
        Asset<Mesh> mesh;     ///< Null for bones and sockets.
        std::string material; ///< The asset name of the mesh's material.
    };

    /// "models/hero". Taken from `ModelsAhead` when it has read the model.
    static Asset<Model> Load(const std::string& name);
    /// Makes the model of that name from the bytes of its file. Any thread. Throws `ContentError`.
    static Asset<Model> Read(const std::string& name, std::string bytes);
    /// "models/hero#Torso".
    static Asset<Mesh> LoadMesh(const std::string& name);
    /// "models/hero#Run".
    static Asset<AnimationClip> LoadClip(const std::string& name);

    /// Gives `root` a child for each top node, and so on down, with a renderer on those that have a mesh.
    void Expand(SceneObject& root) const;

    std::vector<Node> nodes; ///< Parents come before their children.
    std::vector<Asset<AnimationClip>> clips;
};

} // namespace Engine
