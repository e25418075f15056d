#pragma once

namespace Skyhaul {

/// The moments that the enemies' animation clips announce.
enum class EnemyCallbackType { Hit, HitFinish, ReloadFinished, HitWhoosh };

} // namespace Skyhaul
