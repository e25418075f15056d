/*
 * Binds a mesh's bones to scene objects by name and draws the mesh bent by them. FindBones fills
 * the bone list on creation and whenever a mesh is set, and CurrentPose turns that list into one
 * matrix a bone for both the bounds and the draw. While the list is empty, both take the rigid
 * path instead.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Transform* FindNearest(Transform& start, const std::string& name) {
    for (Transform* scope = &start; scope; scope = scope->Parent()) {
        if (scope != &start && scope->Object().Name() == name) return scope;
        if (Transform* found = scope->Find(name)) return found;
    }
    return nullptr;
}

} // namespace

void SkinnedMeshRenderer::SetSharedMesh(Asset<Mesh> shared) {
    mesh = std::move(shared);
    FindBones();
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

void SkinnedMeshRenderer::FindBones() {
    bones.clear();
    if (!mesh || !mesh->IsSkinned()) return;
    for (const Bone& bone : mesh->Data().bones) {
        // A bone that is not found still takes its place as null, because CurrentPose pairs bones
        // with bind poses by index.
        bones.emplace_back(FindNearest(GetTransform(), bone.name));
        if (!bones.back()) Log::Warning("{} finds no bone {} for {}", Object().Name(), bone.name, mesh->Name());
    }
    pose.resize(bones.size());
}

std::span<const Mat4> SkinnedMeshRenderer::CurrentPose() const {
    const std::vector<Bone>& bound = mesh->Data().bones;
    // A null bone moves its vertices with this object as a whole. The buffer is reused, so the
    // next call overwrites what an earlier span shows.
    for (std::size_t i = 0; i < bones.size(); ++i)
        pose[i] = bones[i] ? bones[i]->LocalToWorld() * bound[i].inverseBindPose : GetTransform().LocalToWorld();
    return pose;
}

BoundingBox SkinnedMeshRenderer::WorldBounds() const {
    return HasBones() ? mesh->PosedBounds(CurrentPose()) : RigidBounds(mesh.get());
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (!HasBones()) return DrawRigid(list, mesh.get());
    if (SharedMaterial()) list.AddSkinnedMesh(*mesh, *SharedMaterial(), CurrentPose(), &Properties());
}

} // namespace Engine
