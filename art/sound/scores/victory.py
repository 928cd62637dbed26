"""One Floor Higher: the dawn theme as a fanfare in triplets, as long as the victory screen lets it play."""
from ..instruments import BASS, BRASS, CELESTA, HORN, TIMPANI, TRUMPET
from ..piece import Piece

SECONDS = 12.15
FANFARE = """
    A4:1 D5 E5 A5:5 F#5:1 A5:3 | B5:2 A5:1 G5 A5 B5 C#6:3 A5:2 C#6:1 | D6:9 r:1 A5 F#5 |
    G5:2 B5:1 D6:3 B5:2 G5:1 D5:3 | E5:2 G5:1 B5:3 A5:2 G5:1 E5:3    | F#5:2 A5:1 D5:6 r:3"""


def compose():
    piece = Piece(tempo=24 * 60 / SECONDS, steps=3)
    part = piece.section("D | G A | D | G | Em A | D")
    part.melody(TRUMPET, FANFARE)
    part.harmony(HORN, FANFARE, -5)
    part.stabs(BRASS, "x:2 r:1 x x x", "F#3", -9)
    part.figure(CELESTA, "r:12 | r:12 | 1:1 3 5 8 10 12 15:6", "D5", -10)
    part.figure(BASS, "1:3 5:2 8:1", "D2", -4)
    part.figure(TIMPANI, "1:12", "F2", -5)
    part.drums({"kick": "X.....", "snare": "...x.o...xoo"},
               {"kick": "X..X........", "crash": "...x........"}, crash=True)
    return piece
