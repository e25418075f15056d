#pragma once

namespace Skyhaul {

/// A place that acts once the hero has stood in its trigger long enough. It sits on the trigger's own object.
class IInteractable {
public:
    virtual void OnInteractionComplete() = 0;

protected:
    ~IInteractable() = default;
};

} // namespace Skyhaul
