"""The clips that all pets share. Each pet takes the poses of the joints it has."""

from kit import Pose, curve, wave

ATTACK_SECONDS = 0.5
STRIKE = 0.44  # Share of the attack at which it lands.


def pair(name, x=0, y=0, z=0):
    """The same turn for a left joint and, mirrored, its right twin."""
    return {f"{name}Left": Pose((x, y, z)), f"{name}Right": Pose((x, -y, -z))}


def squash(amount):
    return 1 + amount / 2, 1 + amount / 2, 1 - amount


def stand(t):
    return {"Body": Pose(scale=squash(0.035 * wave(t, 2))), "Head": Pose((3 * wave(t, 2, 0.2), 9 * wave(t), 0)),
            "Jaw": Pose((12 + 6 * wave(t, 4), 0, 0)), "Tail": Pose((0, 0, 28 * wave(t, 4))),
            **pair("Ear", y=7 * wave(t, 2, 0.3)), **pair("Arm", 12 * wave(t, 2))}


def gallop(t):
    return {"Body": Pose((9 * wave(t, lag=0.25), 0, 0), (0, 0, 0.07 + 0.07 * wave(t))),
            "Head": Pose((-7 * wave(t, lag=0.35), 0, 0)), "Jaw": Pose((22, 0, 0)),
            "Tail": Pose((20 * wave(t, lag=0.4), 0, 0)), **pair("Ear", -20 + 16 * wave(t, lag=0.3)),
            **pair("Paw", -50 * wave(t)), **pair("Leg", 50 * wave(t, lag=0.05))}


def stomp(t):
    stride = 48 * wave(t)
    return {"Body": Pose((12, 6 * wave(t), 0), (0, 0, 0.05 + 0.05 * wave(t, 2, 0.25))),
            "Head": Pose((-10 + 4 * wave(t, 2), 0, 0)), "Jaw": Pose((16, 0, 0)),
            "Tail": Pose((0, 0, 24 * wave(t, lag=0.2))), "LegLeft": Pose((stride, 0, 0)),
            "LegRight": Pose((-stride, 0, 0)), "ArmLeft": Pose((-stride, 0, 0)), "ArmRight": Pose((stride, 0, 0))}


def flying(beats, lean):
    return lambda t: {"Body": Pose((lean, 3 * wave(t), 0), (0, 0, 0.05 * wave(t, beats, 0.15))),
                      "Head": Pose((-lean * 0.7, 6 * wave(t), 0)), "Tail": Pose((14 * wave(t, beats, 0.3), 0, 0)),
                      **pair("Wing", y=38 * wave(t, beats)), **pair("Leg", 15 + lean)}


def hovering(lean):
    return lambda t: {"Body": Pose((lean, 4 * wave(t, lag=0.2), 0), (0, 0, 0.06 * wave(t)))}


def bite(t):
    crouch = {"Body": Pose((-10, 0, 0), (0, 0.16, 0), squash(0.16)), "Head": Pose((-24, 0, 0)),
              "Jaw": Pose((50, 0, 0)), **pair("Ear", -30)}
    snap = {"Body": Pose((14, 0, 0), (0, -0.55, 0.16), (0.92, 1.18, 0.95)), "Head": Pose((10, 0, 0), scale=1.15),
            "Tail": Pose((25, 0, 0)), **pair("Paw", -60), **pair("Leg", 45), **pair("Ear", 20)}
    return curve(t, (0, {}), (0.28, crouch), (STRIKE, snap, "in"), (0.56, snap), (1, {}))


def spit(t):
    inhale = {"Body": Pose((-16, 0, 0), (0, 0.08, 0.08), 1.12), "Head": Pose((-14, 0, 0)), **pair("Wing", y=-45)}
    blow = {"Body": Pose((14, 0, 0), (0, -0.14, 0), squash(0.1)), "Head": Pose((6, 0, 0)), "Jaw": Pose((38, 0, 0)),
            **pair("Wing", y=35)}
    return curve(t, (0, {}), (0.3, inhale), (STRIKE, blow, "in"), (0.75, pair("Wing", y=-30)), (1, {}))


def recoil(t):
    kick = {"Body": Pose((-7, 0, 0), (0, 0.06, 0)), "Barrel": Pose(move=(0, 0.12, 0))}
    return curve(t, (STRIKE, {}), (0.56, kick, "out"), (1, {}))


def animate(model, idle, run, attack, stride_seconds, attack_seconds=ATTACK_SECONDS):
    def own(clip):
        return lambda t: {name: pose for name, pose in clip(t).items() if name in model.nodes}

    model.clip("Idle", 1.6, own(idle), loop=True)
    model.clip("Run", stride_seconds, own(run), loop=True)
    model.clip("Attack", attack_seconds, own(attack),
               events=[("OnHitCallback", STRIKE * attack_seconds), ("OnHitFinishCallback", 0.85 * attack_seconds)])
    return model
