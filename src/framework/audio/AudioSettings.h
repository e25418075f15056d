/*
 * Holds the clips and the mixer group that the audio code reads, grouped into music, named sounds
 * and the settings that own both. Other code gets const references through the accessors, so the
 * values are filled in through Describe.
 */
#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class Fields;
} // namespace Engine

namespace Orvelle {

using Clip = Engine::Asset<Engine::AudioClip>;

struct Music {
    void Describe(Engine::Fields& fields);
    // Builds a new list on each call. It has exactly one entry, even when gameMusic is null.
    std::vector<Clip> Clips() const { return {gameMusic}; }

    Clip gameMusic;
};

/// The game's named clips. Of a list, the caller draws one.
struct Sounds {
    void Describe(Engine::Fields& fields);

    Clip eating;
    Clip heal;
    std::vector<Clip> keyPickUps;
    Clip moneyPack;
    Clip paymentByKeys;
    Clip levelUp;
    std::vector<Clip> enemyScreams;
    std::vector<Clip> pistolShots;
    std::vector<Clip> meleeAttacks;
    Clip shotgunShot;
    std::vector<Clip> rifleShots;
    std::vector<Clip> sniperRifleShots;
    Clip grenadeExplosion;
    Clip throwGrenade;
    Clip bossMeleeAttack;
    Clip bossRiffleShot;
    std::vector<Clip> bossRocketShots;
    Clip laserShotHostage;
    Clip UFOExit;
    Clip clickUI;
    Clip upgrade;
    Clip exchange;
};

class AudioSettings {
public:
    void Describe(Engine::Fields& fields);

    const Engine::Asset<Engine::AudioMixerGroup>& SfxGroup() const { return sfxGroup; }
    // Inside this class `Music` names the accessor, so the type needs its Orvelle:: prefix.
    const Orvelle::Music& Music() const { return music; }
    const Orvelle::Sounds& Sounds() const { return sounds; }

private:
    Engine::Asset<Engine::AudioMixerGroup> sfxGroup;
    Orvelle::Music music;
    Orvelle::Sounds sounds;
};

} // namespace Orvelle
