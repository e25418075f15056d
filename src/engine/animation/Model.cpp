/*
 * Turns a model file into shared assets and into scene objects. `Load` prefers a model that was
 * read ahead and otherwise reads the file there and then; both ways end in `Read`, which names the
 * file in what it throws. `LoadMesh` and `LoadClip` go through `LoadAsset` for the whole model and
 * pick one part by name. `Expand` builds the node tree below an object that exists already, in two
 * passes.
 */
#include "engine/animation/Model.h"

#include "engine/animation/GltfFile.h"
#include "engine/animation/ModelsAhead.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

/// "models/hero#Run", taken apart.
struct PartName {
    // Without a '#', `find` gives `npos` and `model` becomes the whole name, which is what the
    // check below looks for. "models/hero#Run" splits at index 11, so the part starts at 12. A
    // further '#' stays in the part.
    explicit PartName(const std::string& name) : model(name.substr(0, name.find('#'))) {
        if (model == name)
            throw ContentError(name, "expected a model's name, '#' and the name of a mesh or clip in it");
        part = name.substr(model.size() + 1);
    }

    // Being `[[noreturn]]`, it lets the lookups end without a return value.
    [[noreturn]] void FailMissing(const std::string& kind) const {
        throw ContentError(model + ".glb", "there is no " + kind + " \"" + part + "\"");
    }

    std::string model;
    std::string part;
};

/// A skinned renderer holds its mesh. A plain one shows its filter's, which comes first so that the renderer finds it.
Renderer& AddRenderer(SceneObject& object, const Asset<Mesh>& mesh) {
    if (mesh->IsSkinned()) {
        auto& skinned = object.AddComponent<SkinnedMeshRenderer>();
        skinned.SetSharedMesh(mesh);
        return skinned;
    }
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    return object.AddComponent<MeshRenderer>();
}

} // namespace

Asset<Model> Model::Load(const std::string& name) {
    if (std::optional<Asset<Model>> ahead = ModelsAhead::Take(name)) return *std::move(ahead);
    return Read(name, ContentFiles::Read(name + ".glb"));
}

Asset<Model> Model::Read(const std::string& name, std::string bytes) {
    try {
        return std::make_shared<Model>(ReadGltf(name, std::move(bytes)));
    } catch (const std::exception& problem) {
        // Problems in the bytes come out as `ContentError` with the file's name, whatever
        // `std::exception` the reader threw.
        throw ContentError(name + ".glb", problem.what());
    }
}

Asset<Mesh> Model::LoadMesh(const std::string& name) {
    const PartName wanted(name);
    for (const Node& node : LoadAsset<Model>(wanted.model)->nodes) {
        // A bone or socket of the same name is passed over, and the first node with a mesh wins.
        if (node.mesh && node.name == wanted.part) return node.mesh;
    }
    wanted.FailMissing("mesh");
}

Asset<AnimationClip> Model::LoadClip(const std::string& name) {
    const PartName wanted(name);
    for (const auto& clip : LoadAsset<Model>(wanted.model)->clips) {
        if (clip->name == wanted.part) return clip;
    }
    wanted.FailMissing("clip");
}

// `made` runs parallel to `nodes`, so an index into one fits the other. `root` keeps its own pose,
// and only the new objects get poses.
void Model::Expand(SceneObject& root) const {
    std::vector<Transform*> made;
    made.reserve(nodes.size());
    for (const Node& node : nodes) {
        // `made[node.parent]` exists by now only because parents come before their children in
        // `nodes`.
        Transform* parent = node.parent == NoParent ? &root.GetTransform() : made[node.parent];
        made.push_back(&SceneObject::Create(node.name, parent).GetTransform());
        made.back()->SetLocalPose(node.pose.position, node.pose.rotation, node.pose.scale);
    }
    // Skinned meshes look for their bones, so every node must be there first.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        if (node.mesh)
            AddRenderer(made[index]->Object(), node.mesh).SetSharedMaterial(LoadAsset<Material>(node.material));
    }
}

} // namespace Engine
