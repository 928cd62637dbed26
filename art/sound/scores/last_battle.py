"""The Longest Night: the two themes fight it out, and the dawn wins."""
from ..instruments import (BASS, BRASS, CHIMES, CHOIR, HARP, HORN, ORGAN, PULSE_LEAD, SPICCATO, TIMPANI, TROMBONE,
                           TRUMPET, VIOLINS)
from ..piece import Piece
from ..themes import CHARGE, DAWN, DRIVE, SHADOW, SNARE_FILL, STALK, TOM_FILL

DUEL_CHORDS = "Dm | F | Eb | Gm | Fm | Ab | Bb | C"
DUEL_SHADOW = "D4:6 A3:2 G#3:4 A3 | r:16 | Eb4:6 Bb3:2 A3:4 Bb3 | r:16 | F4:6 C4:2 B3:4 C4 | r:16 | F4:8 D4 | E4:8 G4"
DUEL_DAWN = """
    r:16 | C5:3 F5 G5:2 C6:8    | r:16               | D5:3 G5 A5:2 D6:8 |
    r:16 | Eb5:3 Ab5 Bb5:2 Eb6:8 | D6:3 Bb5 F5:2 D6:8 | C6:3 G5 C6:2 E6:8"""
HOPE = """
    F5:6 G5:2 A5:4 Bb5  | G5:6 E5:2 C5:4 G5 | E5:6 A5:2 C6:4 A5 | F5:6 E5:2 D5:8 |
    D5:4 G5 Bb5 D6      | C6:6 G5:2 E5:4 G5 | A5:8 D6           | C#6:8 E6:4 C#6"""


def storming(part, groove):
    part.figure(BASS, "1:2 1:1 1 8:2 1", "C2", -3)
    part.drums(groove, TOM_FILL, crash=True)
    return part


def compose():
    piece = Piece(tempo=164, hall=2)

    night = storming(piece.section(SHADOW.chords, key=-2), DRIVE)
    night.melody(ORGAN, SHADOW.tune, -2)
    night.melody(TROMBONE, SHADOW.tune, -3, octave=-1)
    night.figure(SPICCATO, "8:1 5 3 1", "G3", -9)
    night.figure(CHIMES, "1:16 r", "C4", -8)

    deeper = storming(piece.section(SHADOW.chords), CHARGE)
    deeper.melody(PULSE_LEAD, SHADOW.tune, -1)
    deeper.melody(CHOIR, SHADOW.counter, -4)
    deeper.figure(ORGAN, "1:1 3 5 8 10 8 5 3", "G3", -11)

    duel = piece.section(DUEL_CHORDS)
    duel.melody(TROMBONE, DUEL_SHADOW)
    duel.melody(TRUMPET, DUEL_DAWN, -1)
    duel.pad(CHOIR, "D4", -9)
    duel.figure(TIMPANI, "1:3 1 1:10", "F2", -7)
    duel.figure(BASS, "1:3 1 1:2 1 1 5 8", "C2", -3)
    duel.drums(STALK, SNARE_FILL, crash=True)

    hope = storming(piece.section("Bbmaj7 | C | Am | Dm | Gm | C | Asus4 | A"), DRIVE)
    hope.melody(VIOLINS, HOPE)
    hope.harmony(HORN, HOPE, -5, octave=-1)
    hope.figure(HARP, "1:1 5 8 10 12 10 8 5", "F3", -12)

    for key, second_voice in ((0, VIOLINS), (2, PULSE_LEAD)):
        dawn = storming(piece.section(DAWN.chords, key), CHARGE)
        dawn.melody(TRUMPET, DAWN.tune)
        dawn.harmony(second_voice, DAWN.tune, -8)
        dawn.melody(HORN, DAWN.counter, -6)
        dawn.pad(CHOIR, "A3", -11)

    relapse = piece.section("C | Ab | Fm | G7")
    relapse.figure(ORGAN, "15:1 12 10 8 12 10 8 5 10 8 5 3 8 5 3 1", "F3", -3)
    relapse.stabs(BRASS, "x:3 x x:10", level=-5)
    relapse.figure(BASS, "1:3 1 1:10", "C2", -3)
    relapse.drums({"kick": "X..X..X.........", "low_tom": "x..x..x.....o.x."}, SNARE_FILL, crash=True)
    return piece
