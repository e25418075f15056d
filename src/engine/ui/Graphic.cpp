/*
 * Describes the colour that Image and CanvasParticles paint with.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
}

} // namespace Engine
