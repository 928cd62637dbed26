"""The Other Colour: the band's tune, slowed to a shrug."""
from ..instruments import PIANO, TROMBONE, UPRIGHT_BASS, VIBES
from ..piece import Piece

SHRUG = "C4:2 F4:1 G4:2 C5:4 Ab4:3 | Bb4:2 G4:1 F4:3 Db4:6 | F4:2 Ab4:1 B4:3 Ab4:2 F4:1 Db4:3 | E4:3 G4:2 E4:1 C4:3 r"


def compose():
    piece = Piece(tempo=88, steps=3, hall=1.2)
    part = piece.section("Fm | Bbm6 | Db7 | C7")
    part.melody(TROMBONE, SHRUG)
    part.melody(VIBES, "r:12 | r:9 Db6:1 Bb5 F5 | r:12 | r:9 Bb5:1 G5 E5", -7)
    part.stabs(PIANO, "r:3 x:2 r:1", "G3", -7)
    part.figure(UPRIGHT_BASS, "1:6 5", "C2", -2)
    part.drums({"brush": "o..x.o", "kick": "o....."})
    return piece
