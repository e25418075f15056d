#pragma once

namespace Skyhaul {

/// Whatever a health bar can show.
class IHealth {
public:
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;

protected:
    ~IHealth() = default;
};

} // namespace Skyhaul
