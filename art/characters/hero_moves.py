"""The hero's clips."""

from kit import sequence, wave
from weapons.guns import GUNS

from .moves import breathing, flinch, hop, nudged, recoil, running, stance, two_handed
from .skeleton import STANDING, UPPER_BODY

# For each gun: its name in clips and nodes, where the right hand holds it, and the strength and seconds of its kick.
GUN_HOLDS = {
    "pistol": ("Pistol", (-0.3, -0.62, 0.96), 0.7, 0.27),
    "shotgun": ("Shotgun", (-0.18, -0.33, 0.8), 1.3, 0.45),
    "minigun": ("Minigun", (-0.22, -0.35, 0.74), 0.35, 0.14),
    "tesla_gun": ("TeslaGun", (-0.17, -0.35, 0.77), 0.9, 0.4),
    "grenade_launcher": ("GrenadeLauncher", (-0.19, -0.35, 0.77), 1.4, 0.5),
}
HEADINGS = {"Run": (0, -1), "RunBack": (0, 1), "RunLeft": (1, 0), "RunRight": (-1, 0)}

ON_GUARD = stance(right=(-0.52, -0.26, 0.8), grip=(-42, 0, -22), left=(0.44, -0.24, 0.8), spine=(3, 0, -8),
                  head=(-14, 0, 8))
SURFING = stance(hips=(0, 0, -0.09), tilt=(0, 0, -38), spine=(8, 0, 10), head=(-18, 0, 26), left=(0.74, -0.16, 0.86),
                 right=(-0.74, -0.05, 0.86), left_foot=(-0.03, -0.24, 0), right_foot=(0.03, 0.24, 0),
                 left_toe=(0, 0, -25),
                 right_toe=(0, 0, -60))
# The seat of the trousers rests on the figure's origin.
SEATED = stance(hips=(0, 0, -0.46), left=(0.24, -0.45, 0.94), right=(-0.24, -0.45, 0.94),
                left_foot=(0.07, -0.37, -0.08),
                right_foot=(-0.07, -0.37, -0.08), left_toe=(-40, 0, 10), right_toe=(-40, 0, -10))


def swing():
    """A wide slash from right to left, level enough to read from above. It lands at 0.4."""
    wound = stance(ON_GUARD, spine=(-8, 0, -48), head=(-8, 0, 36), right=(-0.72, 0, 1.16), grip=(-35, -70, -95),
                   left=(0.3, -0.42, 0.98), squash=-0.04)
    landing = stance(ON_GUARD, spine=(12, 0, 12), head=(-20, 0, -8), right=(-0.3, -0.54, 0.98), grip=(-8, -90, -12),
                     left=(0.6, 0, 0.8))
    through = stance(ON_GUARD, spine=(14, 0, 52), head=(-20, 0, -32), right=(-0.02, -0.46, 0.92), grip=(-4, -90, 58),
                     left=(0.62, 0.2, 0.84), squash=0.06)
    return sequence((0, ON_GUARD), (0.25, wound, "out"), (0.4, landing, "in"), (0.58, through, "out"), (1, ON_GUARD))


def grunt():
    strained = stance(hips=(0, 0, -0.17), spine=(20, 0, 0), head=(-8, 0, 0), squash=0.14, left=(0.5, -0.25, 0.8),
                      right=(-0.5, -0.25, 0.8))
    return sequence((0, STANDING), (0.3, strained, "out"), (1, STANDING, "overshoot"))


def death():
    """Reels, is thrown off his feet and bounces on his face, since the rack is on his back."""
    reeling = stance(hips=(0, 0.1, 0), tilt=(-12, 0, 0), spine=(-20, 0, 12), head=(-26, 0, 0), squash=-0.1,
                     left=(0.78, -0.1, 1.3), right=(-0.78, -0.15, 1.2), left_foot=(0.05, -0.22, 0.16),
                     left_toe=(-40, 0, 10))
    dazed = stance(hips=(0, 0.03, -0.1), tilt=(6, 8, 0), spine=(10, 6, -10), head=(8, 14, 0), left=(0.46, -0.1, 0.56),
                   right=(-0.46, -0.1, 0.56))
    flat = stance(hips=(0, -0.2, -0.36), tilt=(84, 0, 0), spine=(-4, 0, 0), head=(-14, 0, 55), left=(0.78, -0.14, 1.3),
                  right=(-0.74, -0.16, 0.8), left_foot=(0.12, 0.25, 0.04), right_foot=(-0.1, 0.25, 0.04),
                  left_toe=(120, 0, 0), right_toe=(120, 0, 0))
    impact = nudged(flat, squash=0.16, left_foot=(0, -0.05, 0.15), right_foot=(0, -0.05, 0.1))
    bounced = nudged(flat, hips=(0, 0, 0.13), tilt=(8, 0, 0), head=(-16, 0, 0), left_foot=(0, -0.1, 0.5),
                     right_foot=(0, -0.08, 0.38), left=(0, 0.25, 0), right=(0, 0.25, 0))
    return sequence((0, STANDING), (0.12, reeling, "out"), (0.34, dazed), (0.52, impact, "in"), (0.64, bounced, "out"),
                    (0.78, flat, "in"), (1, flat))


def speeding(base):
    def at(time):
        sway, buffet = wave(time), wave(time, 3)
        return nudged(base, spine=(10 + buffet, 4 * sway, 0), head=(-9 - buffet, -5 * wave(time, 1, 0.1), 0),
                      left=(0, 0, 0.04 * sway), right=(0, 0, -0.04 * sway))

    return at


def animate_hero(hero):
    hero.act("Idle", 2.4, breathing(STANDING, 1.2, glance=7), loop=True)
    for name, heading in HEADINGS.items():
        hero.act(name, 16 / 30, running(STANDING, heading), loop=True)
    hero.act("Hit", 0.35, flinch(STANDING, 12), only=UPPER_BODY)
    hero.act("Jump", 0.9, hop(STANDING))
    hero.act("Grunt", 0.4, grunt())
    hero.act("Die", 1.5, death())
    for gun, (name, hand, kick, seconds) in GUN_HOLDS.items():
        hold, options = two_handed(hand, STANDING), {"weapon": GUNS[gun](), "only": UPPER_BODY}
        if gun == "pistol":
            hold = stance(hold, spine=(3, 0, 22), head=(-15, 0, -20))
        hero.act(f"{name}Idle", 2.4, breathing(hold, 0.7), loop=True, **options)
        hero.act(f"{name}Shot", seconds, recoil(hold, kick, moves_hips=False), **options)
    hero.act("MeleeIdle", 2.4, breathing(ON_GUARD, 1.3), loop=True, only=UPPER_BODY)
    hero.act("MeleeSwing", 0.6, swing(), only=UPPER_BODY)
    for name, base in (("Stand", SURFING), ("Seat", SEATED)):
        hero.act(f"Ride{name}Idle", 2.4, breathing(base, 0.8, glance=6), loop=True)
        hero.act(f"Ride{name}Move", 1.2, speeding(base), loop=True)
