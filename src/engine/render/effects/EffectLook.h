#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Batch.h"

namespace Engine {

class Fields;
struct Sprite;

/// What particles, trails and lines are painted with.
struct EffectLook {
    /// Its fields stand among those of the component.
    void Describe(Fields& fields);
    /// `depth` is in metres from the camera.
    BatchStyle Style(float depth) const;

    Asset<Sprite> sprite; ///< None is plain white.
    Color color = White;
    bool additive = false;
    bool onTop = false; ///< Shows through solid things.
    int order = 0;      ///< Higher is drawn later.
};

} // namespace Engine
