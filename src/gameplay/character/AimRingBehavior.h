#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
struct MeshData;
} // namespace Engine

namespace Skyhaul {

/// The dashed ring on the ground that shows how far the hero's gun reaches.
class AimRingBehavior final : public Engine::Component {
public:
    static Engine::Vec3 GetPoint(float distance, float radians, const Engine::Vec3& center);

    void Initialise(Engine::Transform& follow);
    void SetRadius(float value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void UpdatePosition();
    void OnPlayerDestroyed();

    bool IsVisible() const { return _isVisible; }

private:
    void Describe(Engine::Fields& fields) override;
    void SetVisible(bool visible);
    void GenerateMesh();
    void AddSegment(Engine::MeshData& ring, float fromDegrees, float toDegrees) const;

    float width = 0.0f;
    int detalisation = 0;       ///< Segments to the full circle.
    float stripeLength = 0.0f;  ///< Metres along the inner edge.
    float gapLength = 0.0f;     ///< Likewise.
    float rotationSpeed = 0.0f; ///< Degrees a second.
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    Engine::Ref<Engine::Transform> followTransform;
    float radius = 0.0f; ///< Of the inner edge.
    bool _isVisible = false;
};

} // namespace Skyhaul
