#include "engine/render/effects/ParticleSettings.h"

#include "engine/content/Fields.h"

namespace Engine {

void Read(const Value& value, Spread& spread) {
    Vec2 ends(0.0f);
    Read(value, ends);
    spread = {ends.x, ends.y};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay, AtLeast(0));
    fields("duration", duration, AtLeast(0));
    fields("loop", loop);
    fields("burst", burst);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("maxCount", maxCount);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("space", space);
    fields("lifetime", lifetime, AtLeast(0));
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
    fields("aspect", aspect);
    fields("stretch", stretch);
    fields("pivot", pivot);
    fields("nearer", nearer);
    fields("height", height);
    look.Describe(fields);
    fields.Check(maxCount >= 0 && burst >= 0 && rate >= 0.0f && rateOverDistance >= 0.0f, "no negative count or rate");
}

} // namespace Engine
