#pragma once

namespace Skyhaul {

/// A component that cannot finish its set-up before the navigation mesh is there.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;

    virtual void OnNavMeshUpdated() = 0;
};

} // namespace Skyhaul
