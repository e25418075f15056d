/*
 * Turns a finger's travel into a direction that game code reads by axis name. A press adds the
 * stick to a list shared for the run, drags update its direction, and the release takes it off
 * again, so Axis sees only held sticks.
 */
#include "engine/ui/Joystick.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

struct HeldJoysticks {
    std::vector<const Joystick*> all;
};

} // namespace

float Joystick::Axis(std::string_view name) {
    // If two held sticks share a name, the one pressed first answers.
    for (const Joystick* joystick : PerRun<HeldJoysticks>().all) {
        if (name == joystick->horizontalAxis) return joystick->direction.x;
        if (name == joystick->verticalAxis) return joystick->direction.y;
    }
    return 0.0f;
}

float Joystick::ScreenRadius() const {
    return radius * Canvas::PixelsPerUnit();
}

void Joystick::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields("base", base);
    fields("knob", knob);
    fields("radius", radius, Above(0));
    fields("horizontalAxis", horizontalAxis);
    fields("verticalAxis", verticalAxis);
}

void Joystick::OnPress(Vec2 screenPoint) {
    PerRun<HeldJoysticks>().all.push_back(this);
    pressedAt = screenPoint;
    if (!base) return;
    home = base->AnchoredPosition();
    // Moves the base by the gap to the finger, turned from pixels into canvas units.
    base->GetTransform().Translate({(screenPoint - base->ScreenPoint()) / Canvas::PixelsPerUnit(), 0.0f});
}

void Joystick::OnDrag(Vec2 screenPoint) {
    const Vec2 push = (screenPoint - pressedAt) / ScreenRadius();
    // Caps the length at 1 and leaves shorter pushes alone: (3, 4) becomes (0.6, 0.8), (0.3, 0)
    // stays.
    Push(push / std::max(glm::length(push), 1.0f));
}

void Joystick::OnRelease(bool /*clicked*/) {
    std::erase(PerRun<HeldJoysticks>().all, this);
    Push(Vec2(0.0f));
    // Empties `home` as it is used, so it is set only while the base is away.
    if (base && home) base->SetAnchoredPosition(*std::exchange(home, std::nullopt));
}

void Joystick::Push(Vec2 newDirection) {
    direction = newDirection;
    if (knob) knob->SetAnchoredPosition(direction * radius);
}

} // namespace Engine
