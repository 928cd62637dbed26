"""Jackpot: the house band's shout chorus."""
from ..instruments import CELESTA, CLARINET, PIANO, TRUMPET, UPRIGHT_BASS
from ..piece import Piece

SHOUT = """
    C5:1 F5 G5 C6:3 A5:2 C6:4 | D6:2 Bb5:1 D6:3 D6:2 B5:1 Ab5:3 | A5:2 C6:1 A5:3 F#5:2 A5:1 C6:3 |
    Bb5:2 G5:1 D5:3 E5:2 G5:1 C6:3 | A5:2 F5:1 D5:2 F5:7 | r:6 G5:1 E5 C5 r:3"""


def compose():
    piece = Piece(tempo=168, steps=3, hall=1.2)
    part = piece.section("F6 | Bb6 Bdim7 | F6 D7 | Gm7 C7 | F6 | C7")
    part.melody(TRUMPET, SHOUT)
    part.harmony(CLARINET, SHOUT, -5)
    part.figure(CELESTA, "1:1 3 5 8 5 3", "F5", -13)
    part.stabs(PIANO, "r:3 x:2 r:1", "G3", -5)
    part.figure(UPRIGHT_BASS, "1:3 5", "E2", -2)
    part.drums({"ride": "X..X.x", "snare": "...x..", "kick": "x....."}, {"snare": "x.ox.oxoxX.."}, crash=True)
    return piece
