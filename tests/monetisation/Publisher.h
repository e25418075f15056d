#pragma once

#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/local/LocalServices.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Testing {

/// The publisher's wrappers alone on a stage, started the way the loader starts them.
class Publisher : public testing::Test {
protected:
    Publisher();

    /// `overrides` are those of a template that nests the publisher's.
    void Start(const std::string& overrides = "{}");
    /// Notes each answer in `results`.
    BrevantaAds::AdsManager::Completion Note();

    /// What was reported since the last call, each as "service event {parameters}".
    std::vector<std::string> Reports();
    /// How the advert event "video_ads_<kind>" is reported.
    static std::string AdvertEvent(std::string_view kind, std::string_view result, std::string_view type = "rewarded",
                                   std::string_view placement = "chest", int connection = 1);

    Stage stage;
    Skyhaul::LocalServices& local = Skyhaul::LocalServices::Current();
    BrevantaAds::HouseAdMediation::Conditions& conditions = local.adverts.conditions;
    Engine::SceneObject& asker = Engine::SceneObject::Create("Asker");
    std::vector<bool> results;

private:
    std::size_t reportedBytes = 0;
};

} // namespace Testing
