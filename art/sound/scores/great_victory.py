"""The Citadel Falls: bells, and the whole dawn theme as a procession."""
from ..instruments import BASS, CELLOS, CHIMES, CHOIR, HARP, HORN, STRINGS, TIMPANI, TROMBONE, TRUMPET, VIOLINS
from ..piece import Piece
from ..themes import DAWN, MARCH, SNARE_FILL

PEAL = "F5:3 Bb5 C6:2 F5:8 | G5:3 C6 D6:2 G5:8 | A5:3 D6 E6:2 D6:8 | C#6:4 A5:2 E5 A5:8"


def compose():
    piece = Piece(tempo=108, hall=2.2)

    bells = piece.section("Bb | C | D | A", key=-2)
    bells.melody(TRUMPET, PEAL)
    bells.harmony(TROMBONE, PEAL, -5, octave=-1)
    bells.figure(CHIMES, "8:4 5 3 1", "A3", -10)
    bells.pad(STRINGS, level=-9)
    bells.figure(CELLOS, "1:16", "D2", -5)
    bells.figure(TIMPANI, "1:3 1 1:10", "F2", -5)
    bells.drums({"crash": "x..............."}, SNARE_FILL)

    procession = piece.section(DAWN.chords, key=-2)
    procession.melody(VIOLINS, DAWN.tune, -2)
    procession.melody(TRUMPET, DAWN.tune, -3)
    procession.melody(HORN, DAWN.counter, -4)
    procession.pad(CHOIR, "G3", -9)
    procession.figure(HARP, "1:1 5 8 10 12 10 8 5", "F3", -12)
    procession.figure(BASS, "1:4 5 8 5", "C2", -4)
    procession.drums(MARCH, SNARE_FILL, crash=True, level=-4)
    return piece
