"""Good Morning, Quorvane: the shadow's notes are put right, and the sun rises on the eighth bar."""
from ..instruments import CELESTA, CELLOS, CHIMES, CHOIR, FLUTE, HARP, HORN, STRINGS, TIMPANI, TRUMPET, VIOLINS
from ..piece import Piece
from ..themes import DAWN


def compose():
    piece = Piece(tempo=100, loops=False, hall=2.6)

    washed_clear = piece.section("Dm | Bb | D | G", level=-5)
    washed_clear.melody(CELESTA, "D6:6 A5:2 G#5:4 A5 | D6:6 Bb5:2 F5:8 | D6:6 A5:2 F#5:4 A5 | B5:6 D6:2 G6:8")
    washed_clear.pad(CHOIR, "A3", -7)
    washed_clear.figure(HARP, "1:2 5 8 10 12 10 8 5", "D3", -9)

    theme = DAWN.bars(1, 2)
    waiting = piece.section(theme.chords + "| Em A", level=-3)
    waiting.melody(FLUTE, theme.tune + "| B4:3 E5 G5:2 A5 B5 C#6:4")
    waiting.melody(HORN, theme.counter + "| G4:8 E4:4 A4", -6)
    waiting.pad(STRINGS, level=-8)
    waiting.figure(HARP, "1:1 5 8 10 12 10 8 5", "D3", -11)
    waiting.figure(CELLOS, "1:8", "D2", -8)
    waiting.drums({}, {"snare": "......ooooooxxxX"})

    line = "A4:3 D5 E5:2 A5:6 F#5:2 | B5:3 A5 B5:2 C#6:4 E6 | D6:12 r:4"
    sunrise = piece.section("D | G A | D")
    sunrise.melody(TRUMPET, line, -1)
    sunrise.harmony(VIOLINS, line, -5)
    sunrise.figure(CHIMES, "1:8", "D4", -10)
    sunrise.pad(CHOIR, "A3", -7)
    sunrise.figure(CELLOS, "1:8", "D2", -5)
    sunrise.figure(TIMPANI, "1:16", "F2", -4)
    sunrise.drums({}, {"crash": "X..............."}, crash=True)
    return piece
