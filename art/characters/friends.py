"""Puts the hostage and the traders together and animates them."""

from functools import partial

from kit import blend, curve, sequence, wave
from weapons.arsenal import ray_gun

from . import friend_looks as looks
from .assembly import dressed, hand_over
from .enemy_moves import PISTOL_AIM, PISTOL_READY
from .moves import breathing, hop, nudged, recoil, stance
from .skeleton import Build

HANDS_ON_HIPS = stance(left=(0.42, -0.1, 0.74), right=(-0.42, -0.1, 0.74), spine=(-4, 0, 0), head=(-8, 0, 0))
TOOL_IN_HAND = stance(HANDS_ON_HIPS, right=(-0.54, -0.26, 0.86), grip=(-68, 0, -35))


def calling_for_help(time):
    """Bounces on her toes, waving both arms."""
    lift, sway = max(wave(time, 2), 0) * 0.13, wave(time, 2, 0.2)
    return nudged(stance(left=(0.66 + 0.1 * sway, -0.15, 1.46), right=(-0.66 + 0.1 * sway, -0.15, 1.46)),
                  hips=(0, 0, lift + min(wave(time, 2), 0) * 0.07), left_foot=(0, 0, lift), right_foot=(0, 0, lift),
                  spine=(-4, 6 * wave(time), 0), head=(-4, 5 * wave(time, 1, 0.15), 16 * wave(time)),
                  squash=-0.04 * wave(time, 2, 0.1))


def make_hostage():
    hostage = dressed(looks.hostage, Build(girth=0.88, limbs=0.88, scale=0.92))
    hand_over(hostage, ray_gun(), "Gun", "ShootPoint")
    hostage.act("Captive", 1.4, calling_for_help, loop=True)
    hostage.act("Idle", 2.4, breathing(PISTOL_READY, 1.2, glance=12), loop=True)
    hostage.act("Aim", 1.6, breathing(PISTOL_AIM, 0.5), loop=True)
    hostage.act("Attack", 0.4, recoil(PISTOL_AIM, 1.3))
    return hostage


def gesture(base, performance):
    """Springs from a stance into a performance and eases back."""
    return lambda time: blend(base, performance(time), curve(time, (0, 0), (0.2, 1, "overshoot"), (0.78, 1), (1, 0)))


def waving(base, time):
    flap = wave(time, 3.5)
    return stance(base, left=(0.78 + 0.12 * flap, -0.14, 1.42 - 0.09 * flap), spine=(-4, -9 + 1.5 * flap, 0),
                  head=(-12, -7, 0), hips=(0.03, 0, 0))


def refusing(base, time):
    shake = wave(time, 3)
    return stance(base, left=(0.3 - 0.14 * shake, -0.46, 1.08), spine=(-9, 0, 5 * shake),
                  head=(2, 0, 28 * wave(time, 3, 0.1)),
                  hips=(0, 0.04, -0.04))


def presenting(base):
    """Leans in, sweeps a hand over the wares and nods."""
    attentive = stance(base, spine=(6, 0, 0), head=(-14, 5, 0), left=(0.32, -0.42, 0.9))
    offering = stance(base, spine=(4, 4, 12), head=(-10, -6, -8), left=(0.74, -0.3, 0.98))
    sweep = sequence((0, attentive), (0.2, attentive), (0.45, offering, "overshoot"), (0.7, offering), (1, attentive))
    return lambda time: nudged(sweep(time), head=(4 * wave(time, 3), 0, 0), hips=(0, 0, 0.012 * wave(time, 3, 0.2)))


def make_trader(dress, build, base):
    trader = dressed(dress, build)
    trader.act("Idle", 3, breathing(base, 1.5, glance=16), loop=True)
    trader.act("Interact", 3, presenting(base), loop=True)
    trader.act("Hello", 1.3, gesture(base, partial(waving, base)))
    trader.act("Purchase", 0.9, hop(base, 0.32))
    trader.act("No", 1.1, gesture(base, partial(refusing, base)))
    return trader


TRADERS = {
    "market": partial(make_trader, looks.grocer, Build(girth=1.3), HANDS_ON_HIPS),
    "armory": partial(make_trader, looks.smith, Build(girth=1.3, limbs=1.35, head=0.92, scale=1.1), TOOL_IN_HAND),
    "chest_master": partial(make_trader, looks.wizard, Build(), TOOL_IN_HAND),
    "pet_shop": partial(make_trader, looks.pet_keeper, Build(girth=0.9, limbs=0.9), HANDS_ON_HIPS),
    "garage": partial(make_trader, looks.mechanic, Build(), TOOL_IN_HAND),
}
