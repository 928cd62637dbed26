"""Four Shadows: the hunt for the rare bosses."""
from ..instruments import (BASS, BRASS, CELESTA, CHOIR, HARP, HORN, ORGAN, PULSE_LEAD, SPICCATO, TROMBONE, TRUMPET,
                           VIOLINS)
from ..piece import Piece
from ..themes import CHARGE, DRIVE, SHADOW, SNARE_FILL, STALK, TOM_FILL

HUNT_CHORDS = "Em | Em | C | D | Em | Em | F | B7"
HUNT = """
    E5:2 r:1 E5 G5:2 B5 A#5 B5:4 G5:2 | E5:6 F#5:2 G5 F#5 E5 B4    |
    C5:2 r:1 C5 E5:2 G5 F#5 G5:4 E5:2 | A5:6 G5:2 F#5:4 D5         |
    E5:2 r:1 E5 G5:2 B5 A#5 B5:4 G5:2 | E6:6 D6:2 B5 A5 G5 B5      |
    C6:3 A5 F5:2 A5:3 C6 A5:2         | B5:6 A5:2 F#5:4 D#5"""
HUNT_ANSWER = "B3:8 E4 | G4:8 E4 | E4:8 C4 | D4:4 F#4 A4 F#4 | G4:8 E4 | B4:8 G4 | A4:8 F4 | F#4:4 D#4 B3:8"
CHASE_CHORDS = "Am | Em | F | C | Am | Em | F#dim | B7"
CHASE = """
    A5:8 C6:4 B5:2 A5 | G5:8 E5:4 G5 | F5:6 G5:2 A5:4 C6            | G5:12 E5:4 |
    A5:8 C6:4 E6      | B5:8 G5:4 E5 | F#5:3 A5 C6:2 A5:3 F#5 A5:2  | B5:8 D#6"""


def prowling(part):
    part.figure(BASS, "1:2 1:1 1 8:2 1 5 1:1 1 8:2 5", "C2", -3)
    part.stabs(ORGAN, "x:2 r:1 x:2 r:1 x:2 r:8", level=-8)
    part.drums(DRIVE, TOM_FILL, crash=True, level=-2)
    return part


def running(part):
    part.figure(BASS, "1:2 8", "C2", -3)
    part.figure(SPICCATO, "8:1 5 3 5", "A3", -9)
    part.drums(CHARGE, SNARE_FILL, crash=True)
    return part


def compose():
    piece = Piece(tempo=154)
    prowling(piece.section(HUNT_CHORDS)).melody(PULSE_LEAD, HUNT, -1)

    pack = prowling(piece.section(HUNT_CHORDS))
    pack.melody(PULSE_LEAD, HUNT, -1)
    pack.melody(TROMBONE, HUNT_ANSWER, -5)
    pack.figure(HARP, "8:1 12 15 12", "C4", -16)

    chase = running(piece.section(CHASE_CHORDS))
    chase.melody(VIOLINS, CHASE)
    chase.harmony(HORN, CHASE, -5, octave=-1)

    lair = piece.section(SHADOW.chords, key=2, level=-1)
    lair.melody(TROMBONE, SHADOW.tune, octave=-1)
    lair.figure(CELESTA, "8:2 5 10 5", "C5", -14)
    lair.pad(CHOIR, "F#4")
    lair.figure(BASS, "1:6 1:2 r:4 1:2 1", "C2", -3)
    lair.drums(STALK, SNARE_FILL, crash=True)

    cornered = running(piece.section(CHASE_CHORDS))
    cornered.melody(TRUMPET, CHASE, -1)
    cornered.harmony(PULSE_LEAD, CHASE, -8)
    cornered.stabs(BRASS, "x:3 x x:2 r:8")
    return piece
