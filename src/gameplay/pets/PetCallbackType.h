#pragma once

namespace Skyhaul {

/// The moments that the pets' animation clips announce.
enum class PetCallbackType { Hit, HitFinish, ReloadFinished };

} // namespace Skyhaul
