"""The Lucky Warren: the rabbits' house band swings, three steps to the beat."""
from ..instruments import BRASS, CLARINET, PIANO, TROMBONE, TRUMPET, UPRIGHT_BASS, VIBES
from ..piece import Piece

STRUT_CHORDS = "F6 | D7 | Gm7 | C7 | F7 | Bb6 Bdim7 | F6 D7 | Gm7 C7"
STRUT = """
    C5:2 F5:1 G5:2 C6:4 A5:3     | r:2 A5:1 C6:2 A5:1 F#5:2 D5:4 | D5:2 G5:1 A5:2 D6:4 Bb5:3 |
    r:2 Bb5:1 G5:2 E5:1 D5:2 C5:4 | A5:2 G#5:1 A5:2 C6:1 Eb6:3 C6 | D6:2 Bb5:1 G5:3 Ab5:2 F5:1 D5:3 |
    C5:2 F5:1 A5:3 F#5:2 A5:1 D5:3 | G5:2 F5:1 D5:3 E5:2 C5:1 r:3"""
STRUT_ANSWER = "A3:12 | C4:6 F#3 | Bb3:12 | G3:6 E4 | Eb4:12 | D4:6 B3 | C4:6 A3 | Bb3:6 G3"
BLUFF = """
    E5:5 C#5:1 E5:2 G5:4 | A5:1 G5 E5 C#5:3 r:6 | F#5:5 D5:1 F#5:2 A5:4 | C6:1 A5 F#5 D5:3 r:6 |
    B5:5 G5:1 B5:2 D6:4  | F5:2 G5:1 B5:2 G5:1 F5:3 D5 | E5:2 G5:1 Bb5:2 C6:4 G5:3 | Bb5:1 A5 G5 E5:3 C5 r"""


def swinging(part):
    part.figure(UPRIGHT_BASS, "1:3 3 5 3 | 1:3 5 8 5:2 3:1", "E2", -2)
    part.stabs(PIANO, "x:2 r:3 x:2 r:5 | r:3 x:2 r:3 x:2 r:2", "G3", -6)
    part.drums({"ride": "X..X.x", "brush": "...X..", "kick": "o....."}, {"snare": "o.oo.xoox..x", "kick": "x....."})
    return part


def compose():
    piece = Piece(tempo=148, steps=3, hall=1.1)
    swinging(piece.section(STRUT_CHORDS)).melody(CLARINET, STRUT, -1)

    duet = swinging(piece.section(STRUT_CHORDS))
    duet.melody(CLARINET, STRUT, -1)
    duet.melody(TROMBONE, STRUT_ANSWER, -8)

    bluff = swinging(piece.section("A7 | A7 | D7 | D7 | G7 | G7 | C7 | C7"))
    bluff.melody(VIBES, BLUFF)
    bluff.stabs(BRASS, "r:12 | r:6 x:2 x:1 r:3", "C4", -5)

    all_in = swinging(piece.section(STRUT_CHORDS))
    all_in.melody(TRUMPET, STRUT, -2)
    all_in.harmony(CLARINET, STRUT)
    all_in.melody(TROMBONE, STRUT_ANSWER, -8)
    return piece
