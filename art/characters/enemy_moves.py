"""The enemies' clips. Attacks wind up long enough to be read and dodged."""

from kit import sequence, wave

from .moves import FIGHTING, breathing, flinch, nudged, recoil, running, stance, two_handed
from .skeleton import UPPER_BODY

HIT = "OnHitCallback"
FINISH = "OnHitFinishCallback"
WHOOSH = "OnHitWhooshCallback"
RELOADED = "OnReloadFinishedCallback"

CLUB_READY = stance(right=(-0.56, -0.22, 0.78), grip=(-58, 0, -50), left=(0.52, -0.16, 0.7), spine=(6, 0, 0),
                    head=(-18, 0, 0))
PISTOL_READY = stance(right=(-0.5, -0.24, 0.78), grip=(-28, 0, -8))
PISTOL_AIM = stance(FIGHTING, right=(-0.2, -0.66, 1), steady=1, spine=(2, 0, 28), head=(-12, 5, -26),
                    left=(0.56, 0.12, 0.76),
                    left_foot=(0.06, 0.1, 0), right_foot=(-0.04, -0.12, 0), right_toe=(0, 0, -5), left_toe=(0, 0, 30))
BOMB_READY = stance(right=(-0.52, -0.26, 0.82))
BOMB_AIM = stance(FIGHTING, right=(-0.72, 0.14, 1.4), grip=(-50, 0, -40), left=(0.36, -0.5, 1.1), spine=(-10, 0, -28),
                  head=(-6, 0, 26))
PORT_ARMS = stance(right=(-0.24, -0.32, 0.76), grip=(-14, 0, 42), support=1, spine=(0, 0, -6), head=(-12, 0, 6))


def get_about(enemy, ready, weapon, stride_seconds, prefix=""):
    free_arm = 1 - ready["support"]
    enemy.act(f"{prefix}Idle", 2.4, breathing(ready, 1.4, glance=14), loop=True, weapon=weapon)
    run = running(ready, arm_swing=free_arm, weapon_swing=0.4 * free_arm, waddle=enemy.build.girth ** 2)
    enemy.act(f"{prefix}Run", stride_seconds, run, loop=True, weapon=weapon)


def take_hits(enemy, ready, weapon):
    for index, twist in enumerate((20, -20)):
        enemy.act(f"Hit{index}", 0.35, flinch(ready, twist / enemy.build.scale), weapon=weapon, only=UPPER_BODY)


def smash():
    """Rears up, hangs there, and brings the weapon down in front at 0.55."""
    raised = stance(FIGHTING, hips=(0, 0.08, 0), tilt=(-6, 0, -10), spine=(-16, 6, -22), head=(0, 0, 26), squash=-0.06,
                    right=(-0.6, 0.05, 1.55), grip=(-125, 0, 0), left=(0.5, -0.42, 1.05), left_foot=(0.06, -0.18, 0.14),
                    left_toe=(-25, 0, 10))
    poised = nudged(raised, spine=(-5, 0, -6), grip=(-18, 0, 0), hips=(0, 0.02, 0.02))
    landed = stance(FIGHTING, hips=(0, -0.16, -0.13), tilt=(12, 0, 8), spine=(20, 0, 18), head=(-36, 0, -20),
                    squash=0.12,
                    right=(-0.3, -0.52, 1.1), grip=(-16, 0, -14), left=(0.62, 0.25, 0.9), left_foot=(0.06, -0.3, 0))
    stuck = nudged(landed, hips=(0, 0, 0.03), grip=(-8, 0, 0), squash=-0.13)
    return sequence((0, CLUB_READY), (0.3, raised, "out"), (0.45, poised), (0.55, landed, "in"), (0.72, stuck, "out"),
                    (1, CLUB_READY))


def whirl(time):
    return stance(hips=(0, 0, -0.06 + 0.025 * wave(time, 2)), spine=(-6, 5 * wave(time), 0), right=(-0.88, -0.05, 1),
                  grip=(2, -90, -80), left=(0.88, -0.05, 1.05), left_foot=(0.08, 0, 0.05 + 0.05 * wave(time)),
                  right_foot=(-0.08, 0, 0.05 - 0.05 * wave(time)))


def animate_fighter(enemy, weapon, attack_seconds=1.0, stride_seconds=0.6):
    get_about(enemy, CLUB_READY, weapon, stride_seconds)
    take_hits(enemy, CLUB_READY, weapon)
    events = [(name, share * attack_seconds) for name, share in ((WHOOSH, 0.45), (HIT, 0.55), (FINISH, 0.88))]
    enemy.act("Attack", attack_seconds, smash(), events=events)


def animate_warlord(boss, weapon):
    animate_fighter(boss, weapon, 4 / 3, 0.8)
    boss.act("Spin", 0.6, whirl, loop=True)


def animate_shooter(enemy, weapon, ready, aim, shot, seconds, hit_at=0.03, prefix="", stride_seconds=0.6):
    get_about(enemy, ready, weapon, stride_seconds, prefix)
    enemy.act(f"{prefix}Aim", 1.6, breathing(aim, 0.5), loop=True, weapon=weapon)
    enemy.act(f"{prefix}Shoot", seconds, shot, events=[(HIT, hit_at), (FINISH, seconds * 0.75)], weapon=weapon)
    if not prefix:
        take_hits(enemy, ready, weapon)


def animate_bandit(enemy, weapon):
    animate_shooter(enemy, weapon, PISTOL_READY, PISTOL_AIM, recoil(PISTOL_AIM, 1.7), 0.5)


def animate_bomber(enemy, weapon):
    wound = nudged(BOMB_AIM, spine=(-10, 0, -14), hips=(0, 0.07, 0), left_foot=(0, -0.05, 0.16), squash=-0.06)
    released = stance(FIGHTING, right=(-0.5, -0.4, 1.42), spine=(10, 0, 16), head=(-22, 0, -12), hips=(0, -0.08, -0.04))
    through = stance(released, right=(-0.2, -0.5, 0.9), grip=(40, 0, 0), spine=(26, 0, 32), head=(-32, 0, -26),
                     squash=0.08,
                     left=(0.6, 0.22, 0.85), right_foot=(-0.06, 0.2, 0.14), right_toe=(50, 0, -20))
    throw = sequence((0, BOMB_AIM), (0.25, wound, "out"), (0.375, released, "in"), (0.55, through, "out"),
                     (1, BOMB_READY))
    animate_shooter(enemy, weapon, BOMB_READY, BOMB_AIM, throw, 0.8, hit_at=0.3)


def animate_gunner(enemy, weapon):
    aim = two_handed((-0.14, -0.32, 0.86))
    animate_shooter(enemy, weapon, PORT_ARMS, aim, recoil(aim, 0.6), 0.2)
    tipped = stance(aim, grip=(-32, 0, 20), head=(4, 0, 12))
    fetching = stance(tipped, support=0, left=(0.46, -0.05, 0.62))
    slapped = nudged(tipped, right=(0, 0, 0.06), grip=(-10, 0, 0), squash=0.05)
    reload = sequence((0, aim), (0.2, tipped), (0.42, fetching), (0.62, slapped, "in"), (1, aim, "overshoot"))
    enemy.act("Reload", 0.9, reload, events=[(RELOADED, 0.7)], weapon=weapon)


def animate_pirate(enemy, weapon):
    aim = two_handed((-0.16, -0.33, 0.78))
    animate_shooter(enemy, weapon, PORT_ARMS, aim, recoil(aim, 2.3), 0.7)


def animate_sniper(enemy, weapon):
    """He holds still for 0.4 s while the laser is red, and then fires."""
    aim = nudged(two_handed((-0.1, -0.34, 0.84)), hips=(0, 0, -0.07), head=(5, -8, 0))
    kick = recoil(aim, 1.8)
    animate_shooter(enemy, weapon, PORT_ARMS, aim, lambda time: kick(max(time - 0.4, 0) / 0.6), 1.0, hit_at=0.4)


def animate_general(boss, gun, launcher):
    aim, raised = two_handed((-0.26, -0.32, 0.76)), two_handed((-0.36, -0.28, 0.84), pitch=-32)
    animate_shooter(boss, gun, PORT_ARMS, aim, recoil(aim, 0.6), 0.4, stride_seconds=0.8)
    animate_shooter(boss, launcher, PORT_ARMS, raised, recoil(raised, 1.1), 0.5, prefix="Rocket", stride_seconds=0.8)
