/*
 * Lists the audio settings for the engine's Fields, one key and one member at a time. The
 * description is nested: AudioSettings passes its music and sounds as whole members, and each of
 * those types has its own Describe that names the clips inside.
 */
#include "framework/audio/AudioSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"

namespace Orvelle {

void Music::Describe(Engine::Fields& fields) {
    fields("gameMusic", gameMusic);
}

void Sounds::Describe(Engine::Fields& fields) {
    fields("eating", eating);
    fields("heal", heal);
    fields("keyPickUps", keyPickUps);
    fields("moneyPack", moneyPack);
    fields("paymentByKeys", paymentByKeys);
    fields("levelUp", levelUp);
    // Members that are lists, such as this one, go under a single key just like single clips.
    fields("enemyScreams", enemyScreams);
    fields("pistolShots", pistolShots);
    fields("meleeAttacks", meleeAttacks);
    fields("shotgunShot", shotgunShot);
    fields("rifleShots", rifleShots);
    fields("sniperRifleShots", sniperRifleShots);
    fields("grenadeExplosion", grenadeExplosion);
    fields("throwGrenade", throwGrenade);
    fields("bossMeleeAttack", bossMeleeAttack);
    fields("bossRiffleShot", bossRiffleShot);
    fields("bossRocketShots", bossRocketShots);
    fields("laserShotHostage", laserShotHostage);
    fields("UFOExit", UFOExit);
    fields("clickUI", clickUI);
    fields("upgrade", upgrade);
    fields("exchange", exchange);
}

void AudioSettings::Describe(Engine::Fields& fields) {
    // Private members can be listed here because Describe belongs to the class.
    fields("sfxGroup", sfxGroup);
    fields("music", music);
    fields("sounds", sounds);
}

} // namespace Orvelle
