/*
 * Reads the authored settings of a particle system, with limits on the values that have a smallest
 * or largest sensible setting.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/content/Fields.h"

namespace Engine {

// The Vec2 reader deals with the authored forms; this only names the two ends. They are not
// sorted, and drawing between them works in either order.
void Read(const Value& value, Spread& spread) {
    Vec2 ends(0.0f);
    Read(value, ends);
    spread = {ends.x, ends.y};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay, AtLeast(0));
    fields("duration", duration, AtLeast(0));
    fields("loop", loop);
    fields("burst", burst, AtLeast(0));
    fields("rate", rate, AtLeast(0));
    fields("rateOverDistance", rateOverDistance, AtLeast(0));
    fields("maxCount", maxCount, AtLeast(0));
    fields("shape", shape);
    fields("radius", radius, AtLeast(0));
    fields("angle", angle, Between(0, 180));
    fields("space", space);
    // Zero passes here, but ParticleSystem::Spawn drops a particle whose drawn lifetime is zero.
    fields("lifetime", lifetime, AtLeast(0));
    // Without a limit, as a negative speed sends particles inwards, just as a negative gravity
    // makes them rise.
    fields("speed", speed);
    fields("size", size, AtLeast(0));
    fields("rotation", rotation);
    fields("spin", spin);
    fields("otherColor", otherColor);
    fields("drift", drift);
    fields("gravity", gravity);
    fields("drag", drag, AtLeast(0));
    fields("orbit", orbit);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields("facing", facing);
    fields("aspect", aspect, Above(0));
    fields("stretch", stretch, AtLeast(0));
    fields("pivot", pivot);
    fields("nearer", nearer);
    fields("height", height);
    look.Describe(fields);
}

} // namespace Engine
