"""The Dawn Crystal: four bars for each of the story's five pictures."""
from ..instruments import (BASS, CELESTA, CELLOS, CHOIR, FLUTE, HARP, HORN, OBOE, ORGAN, SPICCATO, STRINGS, TIMPANI,
                           TROMBONE, TRUMPET, VIOLINS)
from ..piece import Piece
from ..themes import DAWN, SHADOW

PAGE_SECONDS = 13.8


def compose():
    piece = Piece(tempo=16 * 60 / PAGE_SECONDS, loops=False, hall=2.6)

    theme = DAWN.bars(1, 4)
    peace = piece.section(theme.chords, level=-3)
    peace.melody(FLUTE, theme.tune)
    peace.figure(HARP, "1:1 5 8 10 12 10 8 5", "D3", -9)
    peace.pad(STRINGS, level=-12)
    peace.figure(CELLOS, "1:16", "D2", -10)

    theme = SHADOW.bars(1, 4)
    shattering = piece.section(theme.chords, level=-1)
    shattering.melody(TROMBONE, theme.tune, octave=-1)
    shattering.melody(CELESTA, "r:16 | G6:1 Eb6 Bb5 G6 Eb6 Bb5 G5 Eb5 r:8 | r:16 | r:8 G6:1 E6 C#6 A5 G5 E5 C#5 A4", -9)
    shattering.pad(CHOIR, "D4", -7)
    shattering.figure(ORGAN, "1:16", "A1", -7)
    shattering.figure(TIMPANI, "1:14 1:1 1", "F2", -4)
    shattering.drums({}, crash=True)

    theme = SHADOW.bars(5, 8)
    invasion = piece.section(theme.chords, level=-1)
    invasion.melody(VIOLINS, theme.tune, -1)
    invasion.melody(HORN, theme.counter, -5)
    invasion.figure(SPICCATO, "1:1 1 5 1", "D3", -7)
    invasion.figure(BASS, "1:2 r", "D2", -4)
    invasion.drums({"low_tom": "X...x...", "snare": "..oox.oo..oox.ox"}, {"low_tom": "X...x...o......."}, level=-6)

    vigil = piece.section("Dm | Gm | Bb | Asus4 A", level=-5)
    vigil.melody(CELESTA, "A4:3 D5 E5:2 A5:6 F5:2 | G5:3 F5 D5:2 Bb4:8 | F5:3 Bb5 C6:2 F6:8 | E6:4 D6 C#6:2 A5 E6:4")
    vigil.melody(OBOE, "r:16 | r:8 D4:4 G4 | F4:8 Bb4 | A4:8 C#5", -5)
    vigil.pad(CHOIR, "A3", -8)
    vigil.figure(CELLOS, "1:16", "D2", -9)
    vigil.drums({}, {"snare": "........ooooxxxX"}, level=-4)

    theme = DAWN.bars(5, 8)
    banner = piece.section(theme.chords)
    banner.melody(TRUMPET, theme.tune)
    banner.melody(HORN, theme.counter, -5)
    banner.pad(STRINGS, "A3", -8)
    banner.figure(HARP, "1:1 5 8 10 12 10 8 5", "D3", -11)
    banner.figure(CELLOS, "1:8", "D2", -6)
    banner.figure(TIMPANI, "1:8", "F2", -7)
    banner.drums({"kick": "X...", "snare": "..xo..xo..xoxoxx"}, {"crash": "X..............."}, crash=True, level=-6)
    return piece
