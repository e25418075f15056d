/*
 * Draws text straight into the world, with its layout units scaled to metres.
 */
#include "engine/ui/WorldText.h"

#include "engine/content/Fields.h"

namespace Engine {

void WorldText::Describe(Fields& fields) {
    Text::Describe(fields);
    placement.Describe(fields);
    fields("sortOrder", sortOrder);
}

void WorldText::Draw(DrawList& list) {
    Painter painter = Painter::InWorld(list, sortOrder, GetTransform(), placement);
    // The unit scale applies before the transform: 100 units become 1 metre, then the object's own
    // scale acts.
    painter.SetSpace(GetTransform().LocalToWorld() * Compose(Zero, NoRotation, Vec3(MetresPerUnit)));
    Paint(painter);
}

} // namespace Engine
