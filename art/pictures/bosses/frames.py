"""Turns a creature that can be posed into all the files of a boss: frames, shadow and portrait."""
from dataclasses import dataclass
from math import cos, sin, tau

import numpy as np
from PIL import Image

from pictures.pixelkit import Canvas, dither, grow, shift

FIRST_RARE_BOSS = 11
PORTRAIT_SIZE = (49, 36)


@dataclass(frozen=True)
class Pose:
    """One moment of a boss's movement."""
    phase: float = 0       # radians round the loop
    walking: bool = False
    strike: int = 0        # a rare boss's attack: 1 gathers, 2 is wound up, 3 strikes, 4 follows through

    def wave(self, lag=0):
        """-1 to 1 round the loop; whatever trails behind (a tail, a hem) takes a `lag` in radians."""
        return round(sin(self.phase - lag), 3)

    @property
    def step(self):
        """-1 to 1 for the foot that is raised, 0 when standing."""
        return self.wave() * self.walking

    @property
    def swing(self):
        """-1 to 1, a quarter of the loop ahead of `step`; 0 when standing."""
        return round(cos(self.phase), 3) * self.walking


@dataclass(frozen=True)
class Boss:
    """Where a creature stands in its pictures, in art pixels. The battle places a boss by its picture's size."""
    number: int
    size: tuple            # of every frame and of the shadow
    shadow: tuple          # centre x, centre y, width and height, in the frame
    face: tuple            # the portrait's centre, on the creature's own canvas
    backdrop: str          # the ramp behind the portrait
    top: int = 0           # the frame's row at which the creature's canvas begins
    idle_frames: int = 1
    walk_frames: int = 4

    def poses(self):
        """{frame name: pose}. Rare bosses move on their idle frames and attack on their walk frames."""
        rare = self.number >= FIRST_RARE_BOSS
        idles, walks = (self.walk_frames if rare else self.idle_frames), self.walk_frames
        poses = {f"idle{i + 1:02}": Pose(tau * i / idles) for i in range(idles)}
        for i in range(walks):
            phase = tau * (i / walks + 0.25)
            poses[f"walk{i + 1:02}"] = Pose(phase, strike=i + 1) if rare else Pose(phase, walking=True)
        return poses

    def pictures(self, creature):
        """Yields every file of the boss; `creature(pose)` returns its image."""
        prefix = f"Boss/{self.number:02}/{self.number:02}_"
        images = {name: creature(pose) for name, pose in self.poses().items()}
        for name, image in images.items():
            yield f"{prefix}{name}.png", self._framed(image, (self.size[0] - image.width) // 2, self.top)
        x, y, width, height = self.shadow
        yield f"{prefix}shadow.png", self._framed(ground_shadow(width, height), x - width // 2, y - height // 2)
        yield (f"UI/Monster portrait/monster_portrait{self.number:02}.png",
               portrait(images["idle01"], self.face, self.backdrop))

    def _framed(self, image, x, y):
        frame = Image.new("RGBA", self.size)
        frame.paste(image, (x, y))
        return frame


def ground_shadow(width, height):
    c = Canvas(width, height)
    c.fill(c.ellipse(width / 2 - 0.5, height / 2 - 0.5, width / 2 - 0.5, height / 2 - 0.5).mask, "navy", 0)
    image = c.image(outline=False)
    image.putalpha(image.getchannel("A").point(lambda alpha: alpha * 2 // 5))
    return image


def portrait(creature, face, backdrop):
    """The face in a gilt frame, for the record of battles."""
    width, height = PORTRAIT_SIZE
    c = Canvas(width, height)
    window = c.box(3, 3, width - 6, height - 6)
    c.fill(window, backdrop, 3.8 - 3.4 * np.hypot(c.x / width - 0.5, c.y / height - 0.5) + dither(c.x, c.y))
    picture = c.image(outline=False)
    left, top = face[0] - width // 2, face[1] - height // 2
    picture.alpha_composite(creature.crop((left, top, left + width, top + height)))

    gilt = c.box(1, 1, width - 2, height - 2)
    c.fill(c.x >= 0, "gold", 0)
    c.fill(gilt & ~grow(window), "gold", np.where(shift(gilt, -1, -1), 4, 2.6))
    c.erase(window)
    for x in (1, width - 4):
        for y in (1, height - 4):
            c.pixels(x, y, "WYy YRo yoo", {"W": ("gold", 5), "Y": ("gold", 4), "y": ("gold", 3), "o": ("gold", 2),
                                           "R": ("red", 3)})
    picture.alpha_composite(c.image(outline=False))
    return picture
