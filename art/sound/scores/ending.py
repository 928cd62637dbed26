"""Morning: four bars for each picture of the first ending, the last of them uneasy."""
from ..instruments import (CELESTA, CELLOS, CHOIR, CLARINET, FLUTE, HARP, HORN, SPICCATO, STRINGS, TIMPANI,
                           UPRIGHT_BASS, VIOLINS)
from ..piece import Piece
from ..themes import DAWN, SHADOW

PAGE_SECONDS = 12.3
REEL = """
    A4:1 D5 E5 A5 F#5:2 D5:1 F#5 G5 F#5 E5 D5 B4:2 D5 | B4:1 E5 F#5 B5 G5:2 E5:1 G5 A5 G5 F#5 G5 E5:2 C#5 |
    A4:1 D5 E5 A5 F#5:2 D5:1 F#5 B5 A5 B5 D6 B5:2 G5  | G5:1 A5 B5 G5 A5 E5 F#5 E5 D5:2 A5 D6 r"""


def compose():
    piece = Piece(tempo=16 * 60 / PAGE_SECONDS, hall=2.3)

    fall = piece.section("Dm | Bb | Gm | Asus4 A", level=-2)
    fall.melody(HORN, "D5:6 A4:2 G#4:4 A4 | Bb4:6 F4:2 D4:8 | G4:4 Bb4 D5 G5 | E5:4 D5 C#5 E5", -1)
    fall.pad(STRINGS, level=-7)
    fall.figure(CELLOS, "1:16", "D2", -6)
    fall.figure(TIMPANI, "1:16", "F2", -6)
    fall.drums({}, {"snare": "..........ooooxx"}, crash=True, level=-7)

    theme = DAWN.bars(5, 8)
    sunrise = piece.section(theme.chords)
    sunrise.melody(VIOLINS, theme.tune)
    sunrise.melody(HORN, theme.counter, -5)
    sunrise.pad(CHOIR, "A3", -9)
    sunrise.figure(HARP, "1:1 5 8 10 12 10 8 5", "D3", -9)
    sunrise.figure(CELLOS, "1:8", "D2", -6)
    sunrise.drums({}, crash=True, level=-6)

    feast = piece.section("D G | Em A | D G | Em A D D", level=-1)
    feast.melody(FLUTE, REEL)
    feast.stabs(SPICCATO, "r:1 x", level=-7)
    feast.figure(UPRIGHT_BASS, "1:2 5", "D2", -3)
    feast.drums({"kick": "x.", "tambourine": "oXox"}, level=-6)

    theme = SHADOW.bars(1, 4)
    omen = piece.section(theme.chords, level=-5)
    omen.melody(CELESTA, theme.tune, octave=1)
    omen.melody(CLARINET, theme.counter, -7)
    omen.pad(CHOIR, level=-11)
    omen.figure(CELLOS, "1:16", "A1", -7)
    omen.drums({"kick": "xo......"})
    return piece
