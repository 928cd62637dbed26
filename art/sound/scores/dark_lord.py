"""The Black Citadel: the Dark Lord's organ, with the dawn theme trapped in the minor."""
from ..instruments import BASS, CHIMES, CHOIR, HORN, ORGAN, SPICCATO, TIMPANI, TROMBONE, TRUMPET, VIOLINS
from ..piece import Piece
from ..themes import CHARGE, DRIVE, DUSK, SHADOW, SNARE_FILL, STALK, TOM_FILL

THRONE = """
    D5:4 F5 Bb5:6 A5:2 | G5:4 E5 C5:8 | C5:4 E5 A5:6 G5:2    | F5:4 E5:2 F5 D5:8 |
    G5:4 Bb5 D6:6 C6:2 | A5:4 F5 D5 F5 | G#5:6 B5:2 D6:4 B5  | C#6:4 A5 G5 E5"""
THRONE_ANSWER = "Bb3:8 D4 | E4:8 G4:4 E4 | E4:8 C4 | A3:8 F4:2 G4 A4:4 | Bb4:8 G4 | F4:8 A4 | E4:8 G#4 | A4:8 C#4"
TOCCATA = "8:1 5 3 5 1 5 3 5 8 5 10 5 8 5 3 5"
GALLOP = "1:2 1:1 1"


def compose():
    piece = Piece(tempo=140, hall=2.2)

    gates = piece.section("Dm | Eb | C#dim7 | A7")
    gates.figure(ORGAN, TOCCATA, "A3", -3)
    gates.figure(ORGAN, "1:16", "A1", -4)
    gates.figure(CHIMES, "1:16", "A3", -6)
    gates.figure(TIMPANI, "1:12 1:2 1", "F2", -5)
    gates.drums({}, SNARE_FILL, crash=True)

    entrance = piece.section(SHADOW.chords)
    entrance.melody(TROMBONE, SHADOW.tune, -1, octave=-1)
    entrance.melody(ORGAN, SHADOW.tune, -4)
    entrance.figure(SPICCATO, GALLOP, "D3", -9)
    entrance.figure(BASS, GALLOP, "D2", -4)
    entrance.drums(STALK, TOM_FILL, crash=True, level=-2)

    wrath = piece.section(SHADOW.chords)
    wrath.melody(TRUMPET, SHADOW.tune)
    wrath.melody(CHOIR, SHADOW.counter, -4)
    wrath.figure(ORGAN, TOCCATA, "A3", -12)
    wrath.figure(BASS, GALLOP, "D2", -4)
    wrath.figure(TIMPANI, "1:6 1:10", "F2", -8)
    wrath.drums(DRIVE, TOM_FILL, crash=True)

    throne = piece.section("Bb | C | Am | Dm | Gm | Dm | E7 | A7")
    throne.melody(VIOLINS, THRONE)
    throne.melody(HORN, THRONE_ANSWER, -5)
    throne.pad(ORGAN, level=-11)
    throne.figure(BASS, "1:2 8 5 8", "D2", -4)
    throne.drums(CHARGE, SNARE_FILL, crash=True)

    defiance = piece.section(DUSK.chords)
    defiance.melody(TRUMPET, DUSK.tune)
    defiance.melody(TROMBONE, DUSK.counter, -6)
    defiance.pad(CHOIR, "A3")
    defiance.figure(SPICCATO, "1:1 5 8 5", "G3", -11)
    defiance.figure(BASS, "1:3 1 5:2 8:3 5 1:2", "D2", -4)
    defiance.drums(DRIVE, TOM_FILL, crash=True)
    return piece
