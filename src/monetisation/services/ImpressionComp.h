#pragma once

#include "engine/scene/Component.h"

namespace BrevantaAnalytics {

/// Tells the impression service of each paid advert, from the moment that service turns out to be available.
class ImpressionComp final : public Engine::Component {
public:
    static bool IsInitialized();

private:
    void OnStart() override;
    Engine::Routine StartService();
};

} // namespace BrevantaAnalytics
