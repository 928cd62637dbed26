"""The material that the pieces share. Everything is written in D, sixteen steps to the bar."""
from typing import NamedTuple


class Theme(NamedTuple):
    chords: str
    tune: str
    counter: str

    def bars(self, first, last):
        """The bars from `first` to `last`, counted from 1."""
        return Theme(*("|".join(line.split("|")[first - 1:last]) for line in self))


# Quorvane: four notes that climb an octave, like the sun.
DAWN = Theme(
    "D | G | Em | A | D | G | Em A | D",
    """A4:3 D5 E5:2 A5:6 F#5:2 | G5:3 F#5 D5:2 B4:8     | B4:3 E5 F#5:2 B5:6 G5:2      | A5:3 G5 F#5:2 E5:8 |
       A4:3 D5 E5:2 A5:6 F#5:2 | B5:3 A5 B5:2 D6:6 B5:2 | G5:3 A5 B5:2 A5:3 E5 F#5:2   | D5:12 r:4""",
    """F#4:8 D4:4 A3           | B3:8 D4:2 E4 F#4 G4    | G4:8 E4:4 B3                 | C#4:8 A3:2 C#4 E4 G4 |
       F#4:8 D4:4 F#4          | G4:8 B4:4 G4           | E4:4 G4 C#4 A3               | F#4:4 A4:2 F#4 D4:8""")

# The same, with the light gone out of it.
DUSK = Theme(
    "Dm | Gm | Bb | A | Dm | Gm | Gm A | Dm",
    """A4:3 D5 E5:2 A5:6 F5:2 | G5:3 F5 D5:2 Bb4:8        | Bb4:3 D5 F5:2 Bb5:6 G5:2    | A5:3 G5 F5:2 E5:8 |
       A4:3 D5 E5:2 A5:6 F5:2 | Bb5:3 A5 Bb5:2 D6:6 Bb5:2 | G5:3 A5 Bb5:2 A5:3 E5 C#5:2 | D5:12 r:4""",
    """F4:8 D4:4 A3           | Bb3:8 D4:2 E4 F4 G4       | F4:8 D4:4 Bb3               | C#4:8 A3:2 C#4 E4 G4 |
       F4:8 D4:4 F4           | G4:8 Bb4:4 G4             | D4:4 G4 C#4 E4              | F4:4 A4:2 G4 F4:4 D4""")

# The Dark Lord: the dawn's first leap turned downwards, then slipping on to the tritone.
SHADOW = Theme(
    "Dm | Eb | Dm | A7 | Gm | Eb | Dm A7 | Dm",
    """D5:6 A4:2 G#4:4 A4 | Eb5:6 Bb4:2 A4:4 G4  | D5:6 A4:2 G#4:4 A4:2 F5 | E5:4 Bb4 C#5:8 |
       G5:6 D5:2 C#5:4 D5 | Bb5:6 G5:2 Eb5:4 G5  | F5:4 D5 E5:3 C#5 A4:2   | D5:12 r:4""",
    """F4:8 D4            | G4:8 Eb4             | F4:8 D4                 | C#4:8 E4:4 G4 |
       Bb3:8 G4           | G4:8 Bb4             | A4:4 F4 G4 E4           | F4:4 E4:2 F4 D4:8""")

MARCH = {"kick": "X.......X.x.....", "snare": "....X..o....X.oo", "hat": "x.o."}
DRIVE = {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "hat": "x.xo"}
CHARGE = {"kick": "X..xX...X..xX...", "snare": "..x...X...x...Xo", "ride": "X.x."}
STALK = {"kick": "X.....x.........", "snare": "........X.......", "low_tom": "............x.x.", "hat": "x..."}
SNARE_FILL = {"kick": "X...X...X...X...", "snare": "x.oox.ooxoxxXxXX"}
TOM_FILL = {"kick": "X.....x.X.......", "snare": "....X...Xx......",
            "tom": "..........Xx....", "low_tom": "............XxXx"}
