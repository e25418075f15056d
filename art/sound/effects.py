"""Every short sound. Weapons take a variant number, which changes their pitch a little and their noise entirely."""

import numpy as np

from sound.synth import (after, band, bell, buzz, clink, clock, dive, driven, glide, held, hertz, hiss, horn, in_room,
                         knock, layers, noise, shaped, sine, struck, swelling, swept, thump, unit)

VARIANT_PITCHES = (1, 1.09, 0.92)
VOWELS = ((800, 1250, 2700), (560, 900, 2500), (620, 1750, 2600))  # Formants of "ah", "oh" and "eh".


def run(notes, interval, voice=bell):
    return layers(*(after(i * interval, voice(hertz(note))) for i, note in enumerate(notes.split())))


def whoosh(seconds, *centres, peak=0.45, seed=0):
    return swelling(swept(band(noise(seconds, seed), 60, 5000), glide(seconds, *centres)), peak)


def coins(count, seconds, seed):
    chance = np.random.RandomState(seed)
    return layers(*(after(seconds * (i + chance.rand()) / count,
                          clink(chance.uniform(1900, 3300)) * (1 - 0.6 * i / count))
                    for i in range(count)))


def gun(pitch, decay, zap=0.3, room=0.25):
    """A crack, a body, a blast of air and a falling toy-like zap."""
    def shot(variant=0):
        tone = pitch * VARIANT_PITCHES[variant]
        parts = layers(0.7 * struck(hiss(0.04, 1800, 8000, variant), 0.006),
                       0.8 * thump(tone * 3, tone * 0.6, decay),
                       1.3 * struck(hiss(decay * 6, tone * 1.5, tone * 16, variant + 5), decay),
                       zap * struck(buzz(dive(decay * 5, tone * 10, tone * 1.6, decay * 0.8), 5, 2), decay))
        return in_room(driven(parts, 2), room, 0.2)
    return shot


def shotgun(variant=0):
    rack = layers(knock(900, 0.012), 0.8 * struck(hiss(0.06, 1200, 5000), 0.014))
    return layers(gun(125, 0.075, 0.08, 0.35)(variant), after(0.3, 0.2 * rack), after(0.39, 0.26 * rack))


def tesla(variant=0):
    jitter = np.exp(0.25 * hiss(0.3, 20, 140, variant))
    arc = buzz(glide(0.3, 1100, 330, 190) * jitter * VARIANT_PITCHES[variant], 14)
    crackle = hiss(0.3, 2000, 7000, variant) * np.maximum(sine(glide(0.3, 95, 50)), 0) ** 4
    return in_room(layers(struck(unit(arc) + 0.9 * crackle, 0.1), 0.5 * thump(400, 110, 0.04)))


def launcher(variant=0):
    tube = struck(sine(glide(0.22, 170, 330, 420) * VARIANT_PITCHES[variant]), 0.06, 0.004)
    return in_room(driven(layers(tube, thump(320, 80, 0.05), 0.7 * struck(hiss(0.25, 300, 2200, variant), 0.04)), 1.8))


def rocket(variant=0):
    return layers(0.7 * launcher(variant), whoosh(0.75, 500, 1700, 2400, 1400, peak=0.15, seed=variant))


def laser():
    beam = buzz(dive(0.22, 2100, 380, 0.05), 5, 2) + 0.5 * sine(dive(0.22, 3180, 560, 0.05))
    return in_room(struck(beam, 0.06))


def blow(weight):
    def hit(variant=0):
        tone = VARIANT_PITCHES[variant] / weight
        impact = layers(thump(420 * tone, 95 * tone, 0.05 * weight), 0.5 * knock(330 * tone, 0.025 * weight),
                        struck(hiss(0.2 * weight, 350 * tone, 3200, variant), 0.028 * weight))
        return in_room(layers(0.45 * whoosh(0.11, 600, 1900, peak=0.7, seed=variant), after(0.07, driven(impact, 2.2))))
    return hit


def slash(variant=0):
    return layers(whoosh(0.2, 700, 3000, 1100, seed=variant), after(0.02, 0.6 * blow(0.8)(variant)),
                  after(0.09, 0.16 * clink(2100 * VARIANT_PITCHES[variant])))


def explosion():
    debris = layers(*(after(0.16 + 0.07 * i, 0.14 * 0.8 ** i * knock(500 + 370 * i % 900, 0.012)) for i in range(7)))
    blast = layers(thump(240, 48, 0.16), 1.6 * struck(hiss(1, 70, 900), 0.22), struck(hiss(0.4, 700, 5000, 3), 0.06))
    return in_room(layers(driven(blast, 2.6), debris), 0.5)


def scream(variant=0):
    """A cartoon yelp: a buzzing throat behind a vowel."""
    seconds = (0.36, 0.42, 0.3)[variant]
    pitch = glide(seconds, 230, 350, 310, 230, 150) * (1, 0.8, 1.2)[variant]
    throat = buzz(pitch * (1 + 0.025 * hiss(seconds, 15, 70, variant)), 30) + 0.08 * noise(seconds, variant)
    voice = shaped(throat, lambda at: 0.04 + sum(strength / (1 + ((at - formant) / 110) ** 2)
                                                 for formant, strength in zip(VOWELS[variant], (1, 0.8, 0.45))))
    return in_room(held(voice, 0.025, seconds * 0.5), 0.2, 0.12)


def eating():
    return layers(*(after(0.15 * i, layers(struck(hiss(0.1, 700, 4200, i), 0.025, 0.006), 0.5 * thump(330, 150, 0.025)))
                    for i in range(3)))


def heal():
    return in_room(layers(run("F5 A5 C6 F6", 0.07), 0.5 * swelling(sine(glide(0.5, 349, 698)))), 0.5, 0.35)


def key_pick_up(variant=0):
    return in_room(layers(run(("C6 F6", "D6 G6", "F6 A6")[variant], 0.065, lambda pitch: bell(pitch, 0.08)),
                          0.3 * coins(3, 0.1, variant)))


def money_pack():
    """Notes riffled under a thumb."""
    flicks = [layers(struck(hiss(0.05, 1200, 5500, i), 0.011, 0.003), 0.4 * knock(523 * 2 ** (i / 7), 0.018))
              for i in range(8)]
    return in_room(layers(*(after(0.042 * i, flick) for i, flick in enumerate(flicks))), 0.15, 0.1)


def payment():
    return in_room(layers(0.8 * knock(520, 0.018), after(0.045, clink(hertz("F6"), 0.07))), 0.2)


def fanfare(lead_in, chord):
    start = 0.09 * len(lead_in.split())
    return in_room(layers(run(lead_in, 0.09, lambda pitch: horn(pitch, 0.12)),
                          after(start, 0.55 * run(chord, 0, lambda pitch: horn(pitch, 0.7))),
                          after(start, 0.35 * run("F6 A6 C7 A6 C7 F7", 0.06))), 0.6, 0.3)


def upgrade():
    return in_room(layers(run("C5 F5 A5 C6", 0.055, lambda pitch: layers(bell(pitch, 0.1), 0.5 * horn(pitch, 0.1))),
                          after(0.22, bell(hertz("F6"), 0.16)), 0.3 * whoosh(0.3, 800, 4200)), 0.4, 0.25)


def exchange():
    return in_room(layers(knock(380), 0.7 * struck(hiss(0.1, 900, 5000), 0.02), after(0.08, run("A6 F7", 0.05)),
                          after(0.14, 0.5 * coins(12, 0.6, 2))), 0.35)


def click():
    return layers(struck(sine(glide(0.07, 520, 900, 980)), 0.02), 0.35 * knock(1500, 0.006))


def saucer_exit():
    """Two seconds of the beam's warble, then the take-off."""
    warble = glide(2.3, 260, 390, 700) * (1 + 0.07 * sine(glide(2.3, 6, 14)))
    beam = held(buzz(warble, 5, 2, 2) + 0.4 * sine(warble * 1.5), 0.25, 0.4)
    engine = swelling(buzz(glide(1.9, 160, 110, 420, 1100, 1900), 8, slope=1.5), 0.4)
    wake = whoosh(1.5, 300, 1500, 4000, peak=0.3)
    return in_room(layers(0.5 * beam, after(2, 0.6 * engine), after(2.4, wake)), 0.6, 0.3)


def chest_start():
    return layers(swelling(sine(glide(0.32, 1500, 900, 420)), 0.6), 0.6 * whoosh(0.32, 2600, 700))


def chest_hit():
    """The landing, and the rattle that builds until the lid bursts a second later."""
    rattle = [after(0.3 + 0.083 * i, (0.15 + 0.05 * i) * layers(knock(260 + 32 * i), 0.3 * clink(1300 + 110 * i, 0.03)))
              for i in range(8)]
    return in_room(layers(thump(280, 70, 0.07), knock(210, 0.05), 0.25 * coins(4, 0.15, 5), *rattle))


def chest_opened():
    return layers(0.9 * thump(600, 130, 0.04), 0.5 * struck(hiss(0.6, 2500, 8000), 0.14),
                  fanfare("C5", "F4 C5 F5 A5"), after(0.1, 0.2 * coins(9, 0.7, 8)))


def boss_spin():
    """A loop of 1.2 s: every part makes a whole number of turns in it."""
    turn = 2 * np.pi * clock(1.2) / 1.2
    sweep = (0.5 + 0.5 * np.sin(6 * turn)) ** 2
    hum = sum(np.sin(k * (132 * turn - 2 * np.cos(6 * turn))) / k for k in range(1, 6))
    return hiss(1.2, 200, 700) * (0.7 - 0.3 * sweep) + hiss(1.2, 700, 2400, 1) * sweep + 0.1 * hum


def one_shots():
    sounds = {
        "eating": eating(), "heal": heal(), "money_pack": money_pack(), "payment_by_keys": payment(),
        "level_up": fanfare("C5 F5 A5", "F4 F5 A5 C6"), "shotgun_shot": shotgun(2), "grenade_explosion": explosion(),
        "throw_grenade": layers(0.3 * clink(2300, 0.025), after(0.04, whoosh(0.32, 450, 1600, 700))),
        "boss_melee_attack": blow(2)(), "boss_rifle_shot": gun(135, 0.06, 0.6)(), "laser_shot_hostage": laser(),
        "ufo_exit": saucer_exit(), "click": click(), "upgrade": upgrade(), "exchange": exchange(),
        "chest_start": chest_start(), "chest_hit": chest_hit(), "chest_opened": chest_opened(),
    }
    varied = {
        "key_pick_up": (key_pick_up, 3), "enemy_scream": (scream, 3), "pistol_shot": (gun(240, 0.03, 0.45), 3),
        "melee_attack": (blow(1), 3), "rifle_shot": (gun(200, 0.024, 0.2, 0.15), 3),
        "sniper_shot": (gun(270, 0.075, 0.5, 0.7), 2), "boss_rocket_shot": (rocket, 2),
        "hero_pistol": (gun(190, 0.036, 0.35), 2), "hero_shotgun": (shotgun, 2),
        "hero_minigun": (gun(170, 0.018, 0.15, 0.1), 2), "hero_tesla": (tesla, 2), "hero_launcher": (launcher, 2),
        "hero_melee": (slash, 2),
    }
    for name, (make, count) in varied.items():
        sounds.update({f"{name}_{variant + 1}": make(variant) for variant in range(count)})
    return sounds
