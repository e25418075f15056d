/*
 * Short ways to reach the shared sound set and to play an enemy's clip, at the low enemy volume
 * unless the caller gives another; the list form hands its pick to the single form.
 */
#pragma once

#include "framework/audio/AudioController.h"
#include "framework/utilities/Collections.h"

namespace Skyhaul {

inline const Orvelle::Sounds& GameSounds() {
    return Orvelle::AudioController::Sounds();
}

inline void PlayEnemySound(const Orvelle::Clip& clip, float volume = Orvelle::AudioController::enemyVolumeLow) {
    Orvelle::AudioController::PlaySound(clip, volume);
}

/// Plays one of the clips, drawn at random.
inline void PlayEnemySound(const std::vector<Orvelle::Clip>& clips,
                           float volume = Orvelle::AudioController::enemyVolumeLow) {
    PlayEnemySound(Orvelle::GetRandomItem(clips), volume);
}

} // namespace Skyhaul
