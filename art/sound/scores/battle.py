"""The Old Road: the march that accompanies the first nine bosses."""
from ..instruments import (BASS, CELESTA, CHOIR, FLUTE, HARP, HORN, OBOE, SPICCATO, STRINGS, TIMPANI, TROMBONE,
                           TRUMPET, UPRIGHT_BASS, VIOLINS)
from ..piece import Piece
from ..themes import DAWN, DRIVE, MARCH, SNARE_FILL, STALK, TOM_FILL

RESOLVE = """
    F#5:6 D5:2 B4:4 D5:2 F#5 | A5:6 F#5:2 C#5:8    | B4:2 D5 G5:4 F#5:2 G5 A5 B5 | A5:6 F#5:2 D5:8 |
    G5:6 E5:2 B4:4 E5:2 G5   | F#5:6 B5:2 F#5:4 D5 | E5:3 G5 C6:2 G5:3 E5 G5:2   | A5:8 G5:2 F#5 E5 C#5"""
RESOLVE_ANSWER = """
    D4:8 F#4 | C#4:8 F#4:2 E4 C#4 A3 | B3:8 D4 | F#4:8 A4:2 G4 F#4 D4 | E4:8 G4 | D4:8 B3 | C4:8 E4 | C#4:8 E4"""
CAMPFIRE = """
    D5:4 G5 A5 B5     | C#6:6 B5:2 A5:4 E5  | C#5:4 F#5 A5 C#6 | D6:6 C#6:2 B5:4 F#5 |
    G5:6 A5:2 B5:4 E5 | A5:6 B5:2 C#6:4 F#5 | B5:4 D6 B5 G5    | E5:12 r:4"""
CAMPFIRE_ANSWER = "B4:16 | A4:8 C#5 | A4:16 | B4:8 D5 | B4:16 | C#5:8 A4 | G4:8 B4 | C#5:4 B4 A4 G4"
CLIMB = """
    F4:3 Bb4 C5:2 F5:8 | G4:3 C5 D5:2 G5:8 | A4:3 D5 E5:2 A5:8 | -:8 F#5:4 D5 |
    F5:3 D5 F5:2 Bb5:8 | G5:3 E5 G5:2 C6:8 | D6:8 A5:4 E5      | C#6:8 A5:2 G5 E5 C#5"""
STRIDE = "1:3 1 5:2 8:3 5 1:2"


def marching(part):
    part.figure(BASS, STRIDE, "E2", -4)
    part.figure(SPICCATO, "1:2 5:1 5 8:2 5", "F#3", -10)
    return part


def compose():
    piece = Piece(tempo=132)

    muster = marching(piece.section(DAWN.chords))
    muster.melody(HORN, DAWN.tune, octave=-1)
    muster.melody(FLUTE, DAWN.tune, -6)
    muster.drums(MARCH, SNARE_FILL, crash=True, level=-5)

    advance = marching(piece.section(DAWN.chords))
    advance.melody(TRUMPET, DAWN.tune)
    advance.melody(HORN, DAWN.counter, -5)
    advance.pad(STRINGS, "A3", -12)
    advance.drums(MARCH, TOM_FILL, crash=True)

    resolve = piece.section("Bm | F#m | G | D | Em | Bm | C | A")
    resolve.melody(VIOLINS, RESOLVE)
    resolve.melody(HORN, RESOLVE_ANSWER, -5)
    resolve.figure(HARP, "1:2 5 8 10 12 10 8 5", "F#3")
    resolve.figure(BASS, "1:2 1 8 1 1 1 8 5", "E2", -4)
    resolve.drums(DRIVE, TOM_FILL, crash=True)

    campfire = piece.section("G | A | F#m | Bm | Em | F#m | G | A", level=-2)
    campfire.melody(FLUTE, CAMPFIRE)
    campfire.melody(OBOE, CAMPFIRE_ANSWER, -8)
    campfire.pad(STRINGS)
    campfire.figure(HARP, "1:2 5 8 5 10 8 12 8", "E3", -8)
    campfire.figure(UPRIGHT_BASS, "1:6 5:2 8:8", "E2", -3)
    campfire.drums({"kick": "x.....o.........", "tambourine": "....x.......x..o"})

    climb = piece.section("Bb | C | D | D | Bb | C | Asus4 | A")
    climb.melody(TRUMPET, CLIMB, -1)
    climb.harmony(HORN, CLIMB)
    climb.figure(SPICCATO, "1:1 5 8 5", "F3", -9)
    climb.figure(BASS, "1:2", "E2", -4)
    climb.figure(TIMPANI, "1:3 1 1:10", "F2", -7)
    climb.drums(STALK, SNARE_FILL, crash=True)

    banner = marching(piece.section(DAWN.chords))
    banner.melody(TRUMPET, DAWN.tune, -1)
    banner.harmony(VIOLINS, DAWN.tune)
    banner.melody(CELESTA, DAWN.tune, -11, octave=1)
    banner.melody(TROMBONE, DAWN.counter, -6)
    banner.pad(CHOIR, "A3", -12)
    banner.drums(DRIVE, TOM_FILL, crash=True)
    return piece
