/*
 * Names what is on screen and saves a picture the first time a name has held long enough. A change
 * of name restarts the settling time. In between, frames are drawn without a file name, and the
 * statistics of both kinds of drawing feed the dearest figures.
 */
#include "playtest/run/Photographer.h"

#include "engine/core/Names.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/Zone.h"
#include "playtest/Sight.h"
#include "shell/levels/LevelController.h"

#include <filesystem>
#include <fmt/core.h>

namespace Playtest {
namespace {

using namespace Skyhaul;

constexpr double SettleSeconds = 0.7; ///< For a panel to open, or a fight to begin.
constexpr double SampleSeconds = 3.0; ///< Drawing every frame would take hours.

std::string SubjectInZone(int number) {
    const Zone& zone = Sight::ZoneAt(number);
    const auto enemies = Sight::EnemiesIn(zone);
    if (enemies.empty()) return fmt::format("zone{}_cleared", number + 1);
    const BaseEnemyBehaviour& strongest = *std::ranges::max(enemies, {}, &BaseEnemyBehaviour::MaxHealth);
    const float health = strongest.CurrentHealth() / strongest.MaxHealth();
    // With the strongest enemy at 0.6 of its health this is phase 1, at 0.45 or less phase 2; from
    // 0.9 up the zone's ordinary name is used.
    if (zone.BossZone() && health < 0.9f) return health > 0.45f ? "boss_phase1" : "boss_phase2";
    return fmt::format("zone{}{}", number + 1, Sight::Hero().IsCloseEnemyFound() ? "_fight" : "");
}

/// A name for what is on screen.
std::string Subject() {
    if (Sight::AdvertIsShowing()) return "advert";
    if (const auto panel = Sight::TopPanel())
        return fmt::format("{}{}", Engine::NameOf(*panel), Sight::PointedButton() ? "_tutorial" : "");
    const std::string world = fmt::format("world{}", LevelController::SavedWorld() + 1);
    if (const auto zone = Sight::HeroZone()) return world + '_' + SubjectInZone(*zone);
    return Sight::Frontier() == Sight::ZoneCount() && !Sight::Hero().IsActive() ? world + "_exit" : world;
}

} // namespace

Photographer::Photographer(Testing::Stage& stage, const Clock& clock, std::string itsFolder)
    : stage(stage), clock(clock), folder(std::move(itsFolder)) {
    // The folder is put before the file names as it is, so it must end with a separator for the
    // pictures to land inside.
    std::filesystem::create_directories(folder);
}

void Photographer::Update() {
    if (!clock.Every(0.1)) return;
    if (std::string now = Subject(); now != subject) {
        subject = std::move(now);
        subjectSince = clock.Seconds();
    }
    // The insertion is tried only once the name has settled, so one that flashes by can still be
    // taken later. The size after it numbers the files from 001.
    if (clock.Seconds() - subjectSince >= SettleSeconds && taken.insert(subject).second) {
        stage.Capture(fmt::format("{}{:03}_{}.png", folder, taken.size(), subject));
        NoteCost();
    } else if (clock.Every(SampleSeconds)) {
        stage.Capture();
        NoteCost();
    }
}

void Photographer::NoteCost() {
    const Engine::FrameStatistics cost = stage.LastDrawn();
    // Compared before the maximum is raised below. The two maxima are kept apart and may come from
    // different frames.
    if (cost.drawCalls > dearest.drawCalls) dearestSubject = subject;
    dearest = {std::max(dearest.drawCalls, cost.drawCalls), std::max(dearest.triangles, cost.triangles)};
}

} // namespace Playtest
