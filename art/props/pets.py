"""The five pets, each one skinned mesh whose parts follow their joints rigidly."""

from contextlib import contextmanager

from kit import Mesh, Model, mix, solid
from props import pet_clips as clips
from props.parts import BLUE, CYAN, DARK, FORWARD, GOLD, ORANGE, STEEL, WHITE, eye

LOOK_UP = (-14, 0, 0)  # Shows the face to the camera above.
CREAM = ("F0D0B0", "FFFAF0")
TONGUE = ("E8486C", "FF88A0")


class Pet:
    def __init__(self, name, heart):
        self.model, self.mesh = Model(), Mesh(name, "outlined")
        self.mesh.bone = self.model.joint("Body", None, heart)

    @contextmanager
    def part(self, name, at, parent="Body", turn=(0, 0, 0)):
        """Shapes within are given about the new joint and follow it."""
        outer, self.mesh.bone = self.mesh.bone, self.model.joint(name, parent, at)
        with self.mesh.placed(at, turn):
            yield
        self.mesh.bone = outer

    def twins(self, name, at, parent="Body"):
        """Runs a loop's body for a left part and for its mirror image."""
        for side, sign in (("Left", 1), ("Right", -1)):
            with self.part(name + side, (at[0] * sign, *at[1:]), parent), self.mesh.placed(scale=(sign, 1, 1)):
                yield

    def finish(self, shoot_from, shoot_at):
        self.model.skin(self.mesh.bake_occlusion(0.15, 0.4))
        self.model.empty("ShootPoint", shoot_from, shoot_at)
        return self.model


def pup():
    fur = ("E0782A", "FFB04A")
    pet = Pet("Pup", (0, 0.05, 0.3))
    m = pet.mesh
    m.ball((0, 0.1, 0.33), (0.22, 0.33, 0.2), fur, 10, 5, squareness=0.2)
    m.ball((0, -0.13, 0.3), (0.17, 0.13, 0.17), CREAM)
    m.torus((0, -0.14, 0.43), 0.18, 0.045, CYAN[0], 10, 4, (28, 0, 0))
    m.ball((0, -0.32, 0.32), 0.05, GOLD, 6, 3)
    with pet.part("Head", (0, -0.16, 0.46), turn=LOOK_UP):
        m.ball((0, -0.06, 0.19), (0.29, 0.25, 0.24), fur, 12, 6, squareness=0.2)
        m.ball((0, -0.27, 0.11), (0.16, 0.14, 0.085), CREAM, 10, 4)
        m.ball((0, -0.255, 0.25), (0.045, 0.06, 0.14), CREAM, 6, 4, (-18, 0, 0))
        m.ball((0, -0.395, 0.155), (0.055, 0.04, 0.038), DARK, 6, 4)
        for _ in m.mirrored():
            eye(m, (0.135, -0.28, 0.255), 0.072, (-12, 0, 20), "7A3C1C")
            m.ball((0.18, -0.18, 0.1), (0.11, 0.1, 0.08), CREAM, 6, 4)
    with pet.part("Jaw", (0, -0.28, 0.53), "Head", LOOK_UP):
        m.ball((0, -0.09, -0.01), (0.11, 0.13, 0.045), CREAM)
        m.ball((0, -0.15, 0.02), (0.06, 0.1, 0.025), TONGUE, 6, 3)
    for _ in pet.twins("Ear", (0.18, -0.11, 0.8), "Head"):
        with m.placed(turn=(-8, 22, 0)):
            m.lathe((0, 0, 0), [(0.1, -0.04), (0.115, 0.07), (0.07, 0.19), (0, 0.26)], ("F08C34", "B8541E"),
                    scale=(1, 0.55, 1))
            m.ball((0, -0.045, 0.1), (0.06, 0.025, 0.09), "FFB0B8", 6, 3)
    for name, along in (("Paw", -0.1), ("Leg", 0.28)):
        for _ in pet.twins(name, (0.13, along, 0.24)):
            m.tube([(0, 0, -0.2), (0, 0, 0.04)], [0.065, 0.085], fur)
            m.ball((0, -0.025, -0.185), (0.08, 0.1, 0.06), CREAM, 6, 4)
    with pet.part("Tail", (0, 0.38, 0.4)):
        m.tube([(0, 0, 0), (0, 0.1, 0.08), (0, 0.12, 0.2), (0, 0.07, 0.3)], [0.05, 0.085, 0.075, 0.01],
               ("F08C34", "FFFAF0"))
    return clips.animate(pet.finish("Head", (0, -0.42, 0.15)), clips.stand, clips.gallop, clips.bite, 0.4)


def owl():
    plumage = ("2F5FD0", "58B4FF")
    pet = Pet("Owl", (0, 0, 0.8))
    m = pet.mesh
    m.ball((0, 0, 0.72), (0.28, 0.26, 0.27), ("2F50C0", "3F8CF0"), 10, 6)
    m.ball((0, -0.12, 0.69), (0.2, 0.17, 0.2), CREAM, 10, 5)
    with pet.part("Head", (0, 0, 0.85), turn=LOOK_UP):
        m.ball((0, -0.02, 0.15), (0.33, 0.27, 0.24), plumage, 12, 6, squareness=0.2)
        m.cone((0, -0.27, 0.11), 0.06, 0.15, ORANGE, 6, (112, 0, 0))
        for _ in m.mirrored():
            with m.placed((0.14, -0.265, 0.18), (-6, 0, 15)):
                m.torus((0, 0, 0), 0.122, 0.028, GOLD, 12, 4, FORWARD)
                eye(m, (0, -0.005, 0), (0.125, 0.11, 0.105), iris="B85A14")
            m.tube([(0.08, -0.17, 0.32), (0.24, -0.1, 0.38), (0.36, -0.04, 0.52)], [0.03, 0.075, 0],
                   ("2F5FD0", "FFFFFF"))
    for _ in pet.twins("Wing", (0.24, 0.02, 0.82)):
        for sweep, length in ((-8, 0.23), (20, 0.2), (48, 0.16)):
            with m.placed(turn=(-20, 0, sweep)):
                m.ball((length * 0.8, 0, 0), (length, 0.085, 0.04), lambda p: mix("2F6FE0", "B8F0FF", p.x * 3 - 0.3))
    for _ in pet.twins("Leg", (0.11, -0.02, 0.52)):
        m.ball((0, -0.04, -0.06), (0.06, 0.085, 0.045), ORANGE, 6, 3)
    with pet.part("Tail", (0, 0.2, 0.62)):
        for fan in (-28, 0, 28):
            m.ball((-fan / 350, 0.12, 0), (0.06, 0.15, 0.03), plumage, 6, 3, (0, 0, fan))
    return clips.animate(pet.finish("Head", (0, -0.42, 0.12)), clips.flying(3, 0), clips.flying(2, 24), clips.spit, 0.6)


def reptile(name, hide, belly, crest, lift=0):
    """A big-headed hatchling on two legs, `lift` metres above the ground."""
    pet = Pet(name, (0, 0.05, 0.36 + lift))
    m = pet.mesh
    with m.placed((0, 0, lift)):
        m.ball((0, 0.05, 0.42), (0.25, 0.27, 0.29), hide, 10, 6)
        m.ball((0, -0.08, 0.39), (0.185, 0.17, 0.22), belly)
        for at, tilt in (((0, 0.23, 0.58), -55), ((0, 0.29, 0.44), -70)):
            m.cone(at, 0.08, 0.17, crest, 5, (tilt, 0, 0), (0.6, 1, 1))
    with pet.part("Head", (0, -0.02, 0.64 + lift), turn=LOOK_UP):
        m.ball((0, -0.02, 0.2), (0.27, 0.26, 0.24), hide, 12, 6, squareness=0.2)
        m.box((0, -0.27, 0.12), (0.42, 0.34, 0.19), hide, 0.4, 2)
        for at, tilt in (((0, -0.04, 0.41), 0), ((0, 0.12, 0.36), -42), ((0, 0.21, 0.22), -80)):
            m.cone(at, 0.08, 0.16, crest, 5, (tilt, 0, 0), (0.6, 1, 1))
        for _ in m.mirrored():
            eye(m, (0.15, -0.225, 0.3), 0.085, (-20, 0, 26), "6A2C80")
            m.ball((0.08, -0.39, 0.205), 0.022, DARK, 5, 2)
            for x, y in ((0.08, -0.39), (0.165, -0.31)):
                m.cone((x, y, 0.05), 0.035, 0.09, solid("FFFFFF"), 4, (180, 0, 0))
    with pet.part("Jaw", (0, -0.06, 0.66 + lift), "Head", LOOK_UP):
        m.box((0, -0.17, -0.03), (0.34, 0.36, 0.1), belly, 0.4)
        m.ball((0, -0.18, 0.02), (0.12, 0.14, 0.025), TONGUE, 8, 2)
    for _ in pet.twins("Arm", (0.2, -0.08, 0.52 + lift)):
        m.tube([(0, 0, 0), (0.06, -0.09, -0.05), (0.04, -0.17, -0.04)], [0.06, 0.05, 0.04], hide)
    for _ in pet.twins("Leg", (0.18, 0.07, 0.28 + lift)):
        m.ball((0.02, 0, -0.06), (0.11, 0.13, 0.16), hide)
        m.box((0.02, -0.06, -0.23), (0.19, 0.26, 0.1), hide, 0.35)
    with pet.part("Tail", (0, 0.22, 0.3 + lift)):
        m.tube([(0, -0.05, 0), (0, 0.16, -0.04), (0, 0.34, 0), (0, 0.5, 0.12)], [0.16, 0.12, 0.07, 0.01], hide, 8)
        for along, height in ((0.17, 0.05), (0.32, 0.04)):
            m.cone((0, along, height), 0.06, 0.13, crest, 5, scale=(0.6, 1, 1))
    return pet


def dino():
    pet = reptile("Dino", ("0C98B0", "30E0D0"), ("FFD070", "FFF4C0"), ORANGE)
    return clips.animate(pet.finish("Head", (0, -0.45, 0.14)), clips.stand, clips.stomp, clips.bite, 0.45)


def dragon():
    lift = 0.42
    pet = reptile("Dragon", ("E8489C", "FF9CCC"), CREAM, GOLD, lift)
    m = pet.mesh
    m.bone = "Head"
    with m.placed((0, 0, lift)):
        for _ in m.mirrored():
            m.tube([(0.15, 0.06, 0.98), (0.23, 0.1, 1.12), (0.22, 0.2, 1.26)], [0.07, 0.055, 0], GOLD)
    membrane = [(0, 0.06), (0.26, 0.3), (0.62, 0.16), (0.48, 0.06), (0.46, -0.1), (0.3, -0.04),
                (0.2, -0.16), (0, -0.08)]
    for _ in pet.twins("Wing", (0.16, 0.18, 0.58 + lift)):
        with m.placed(turn=(40, -14, 14)):
            m.prism((0, 0, 0), membrane, 0.035, ("FFB830", "FFEE90"))
            m.tube([(x, 0, z) for x, z in membrane[:3]], [0.05, 0.042, 0.015], "F864AC", 5)
    return clips.animate(pet.finish("Head", (0, -0.45, 0.14)), clips.flying(3, 4), clips.flying(2, 28), clips.spit, 0.7)


def drone(shell=WHITE):
    """The game turns the propellers and the gun, so no clip touches them."""
    pet = Pet("Drone", (0, 0, 1.5))
    m = pet.mesh
    with m.placed((0, 0, 1.5)):
        m.ball((0, 0, 0), (0.33, 0.34, 0.27), shell, 12, 6, squareness=0.25)
        m.ball((0, 0.04, 0.17), (0.15, 0.29, 0.125), ORANGE)
        m.tube([(0, 0.16, 0.24), (0, 0.22, 0.46)], 0.018, DARK, 4)
        m.ball((0, 0.22, 0.48), 0.05, CYAN, 6, 4)
        with m.placed((0, -0.265, 0.05), (-14, 0, 0)):
            m.box((0, 0, 0), (0.46, 0.17, 0.25), DARK, 0.45, 2)
            for _ in m.mirrored():
                m.ball((0.095, -0.085, 0), (0.05, 0.02, 0.07), solid("70FAFF"))
        for _ in m.mirrored():
            m.tube([(0.25, 0, 0), (0.58, 0, 0.04)], 0.055, DARK)
            m.cylinder((0.58, 0, -0.04), 0.08, 0.17, STEEL)
            m.torus((0.58, 0, 0.12), 0.26, 0.042, ORANGE, 14, 4, scale=(1, 1, 1.4))
    for _ in pet.twins("Propeller", (0.58, 0, 1.65)):
        for blade in (30, 150, 270):
            with m.placed(turn=(0, 0, blade)):
                m.ball((0.11, 0, 0), (0.11, 0.05, 0.016), CYAN, 6, 2, (16, 0, 0))
    with pet.part("Gun", (0, 0, 1.17)):
        m.ball((0, 0, 0), (0.17, 0.17, 0.13), BLUE)
    with pet.part("Barrel", (0, -0.1, 1.15), "Gun"):
        for _ in m.mirrored():
            m.cylinder((0.065, 0, 0), 0.045, 0.34, DARK, 6, FORWARD)
            m.cylinder((0.065, -0.28, 0), 0.06, 0.09, ORANGE, 6, FORWARD)
    return clips.animate(pet.finish("Gun", (0, -0.5, 0)), clips.hovering(0), clips.hovering(14), clips.recoil, 1, 0.25)


def models():
    return {f"pet_{pet.__name__}": pet() for pet in (pup, owl, dino, dragon, drone)}
