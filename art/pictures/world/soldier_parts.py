"""The pieces that soldiers are put together from, as text maps.

'Aabcd' are the tones of the soldier's livery and '6789' those of the hair, helmet or hood.
Pieces seen from the side face right.
"""

HEADS = {
    "front": """..899987.. .89998877. 8988888776 8878z78z76 8zssssssz6 7sskssksS6 7sskssksS6 .6sssssS6.""",
    "side": """..899987.. .89998877. 8988888877 888877z7z7 8877zssss. 877Szssks. 776Ssssksz .66.Sssss.""",
    "back": """..899987.. .89998877. 8999888776 8988888776 8888887776 7888777766 7787776766 .67676666.""",
}

# Worn over the face, on the head's own grid.
BEARD = {"front": ". . . . . 8......... 88.......6 899888877. .8998877.. ..89887... ...887.... ....7.....",
         "side": ". . . . . . ....8..... ...8998888 ....899887 .....8987. ......87.."}
MASK = {"front": ". . . . 88888877 7.......66 7888887776 .67777766.",
        "side": ". . . . ....87777. ....7..... ...7888887 ...777776."}
MOUSTACHE = {"front": ". . . . . . .7......6. ..777.76..", "side": ". . . . . . . ......777."}
PONYTAIL = {"back": ". . . . . ....Yy.... ...9887... ...9887... ...9877... ....87.... ....87.... ....7.....",
            "side": ". . . . 9......... 98........ 98........ 87........ 87........ 7........."}

# Sixteen columns wide; the last row rests on the brow.
HATS = {
    "kettle": """......4543...... .....455432..... ....44543322.... ....nnNnnmmm.... ..455444333222..""",
    "plumed": """.......rRRr..... ......rRrrqq.... .....34543qqq... ....3455432.qQ.. ...3455443322Q..
                 ...3444433222... ...YWYYYyyyoo...""",
    "feathered": """...R............ ...Rr..cdcb..... ....rqcddcbb.... .....cdccbbba... ....cdccbbbbaa..
                    ..cdccbbbbaaaaa.""",
    "pointed": """.........cbba... .......cdcbaaa.. ......cdcbba.aY. .....cdccbba.... .....dccbbbaa...
                  ....YWYYyyyoo... .cddcccccbbbbaa. cccbbbbbbaaaaaaa""",
    "winged": """.......Wy....... VV.....Yy.....UU .VVV.34Yy32.UUT. VUUV345Yy322UTTT .VVV455Yy332UUt.
                 ..UT444Yy322tt.. ...4433Wy2222...""",
    "wimple": """.....VVVVUU..... ....VVVWYUUT.... ...VVVWYYyUUT... ...VVVVYyUUTT... ..VVcccbbbbaTT..""",
    "headband": """.......98....... ......9887...... .......rq....... ................ ..............r.
                   .............rq. ...RRr5443rqqqr.""",
    "horned": """V..............U V..............T VU....4543....UT UVU..455432..UUt .UVU44543322UUt.
                 ..TU34433222Tt.. ...nNnYnnymmm...""",
    "cavalier": """.........VVVU... ........VVUUUTT. .....cdcVUba..Tt ....cdccbbaa...t d...YWYYyyoo...a
                   cdccccbbbbbbaaaa .bbbb......aaaa.""",
    "crowned": """.......Gg....... ....W..WY..y.... ....WY.WY.yo.... ....WYYYYyyo.... ...VVVVVUUUTT...
                  ...VVVVUUUUTT... ...WWYYGgyyoo...""",
}

# Twelve columns wide, from the shoulders to the hips, or to the ground for a robe.
BODIES = {
    "tunic": {
        "front": "..cdbzzbba.. .cdcNnbbbaa. .cbccbNnbAa. ..AccbbNnA.. ..nnnWymmm.. ..cccbbbaa.. ..cb.bba.a..",
        "side": "...cdcbb.... ...cdcbba... ...ccbbba... ...cbbbaa... ...nnnnmW... ..cccbbbaa.. ..cbb.ba.a..",
        "back": "..cdccbbba.. .cdccbNnbaa. .cbcNnbbaAa. ..ANnbbbaA.. ..nnnnmmmm.. ..cccbbbaa.. ..cb.bba.a..",
    },
    "plate": {
        "front": ".4543113432. 45431cb13432 .32cdYybb21. ..1ccyobA1.. ..nnnWymmm.. ..43ccba32.. ..32cbba21..",
        "side": "...4543b.... ..45432cb... ...321cYb... ...cbbbba... ...nnnnmW... ...433cba... ...322bba...",
        "back": ".4543333432. 45434543232. .324543221.. ..1343322... ..nnnnmmmm.. ..43ccba32.. ..32cbba21..",
    },
    "robe": {
        "front": """..cdcYybba.. .cdccYybbaa. cdcAcYybAbaa .cAccYybaAa. ..yYWYYyoo.. ..cdcYybaa.. .cdccYybaaa.
                    .ccbcYybaaA. .YYYYyyyooo.""",
        "side": """...cdcbY.... ...cdcbbY... ...ccbbby... ...cbbbay... ...yYYyyo... ..cdccbbay.. ..cdcbbbay..
                   .cccbbbaay.. .YYYyyyyooo.""",
        "back": """..cdccbbba.. .cdccbbbbaa. cdcAcbbbAbaa .cAccbbbaAa. ..yYYYyyoo.. ..cdccbbaa.. .cdcbcbabaa.
                   .ccbcbbaaaA. .YYYYyyyooo.""",
    },
    "bare": {
        "front": "NNnNnzznNnmm NnnssSSsSnmm sSzsNnsSzzSz .SzssSNnSzz. ..nnnWymmm.. ..cccbbbaa.. ..cb.cba.a..",
        "side": "..NNnNnm.... ..NnnmssS... ...ssSssS... ...SSzSSz... ...nnnnmW... ..cccbbbaa.. ..cbb.ba.a..",
        "back": "NNnNNnnNnnmm NnNnnNnmnmmm sSnNnnmnmzSz .Szn.nmzmzz. ..nnnnmmmm.. ..cccbbbaa.. ..cb.cba.a..",
    },
}

# Here 'Aabcd' are the tones of the cape.
CAPES = {
    "back": """..YYYyyyoo.. ..cdccbbba.. .cdccbcbbaa. .cdcbbcbaba. .ccbcbcbaba. cdcbcbbbabaa ccbbcbbaabaA
               .bb.bba.aaA.""",
    "side": "..cb........ .cdb........ .ccb........ cdcb........ ccba........ cbba........ cba......... ba..........",
    "front": ". . . .b........A. .a........A. ba........AA ba........AA .aAAAAAAAAA.",
}
QUIVER = {"back": ".........VrV ........UVr. .......NNnm. ......NNnm.. .....NYym... ....NNnm.... ....nnm.....",
          "side": "VrV......... .Vr......... .Nnm........ .Nnm........ .Yym........ ..nm........"}

# Standing, then the two halves of a stride. Here '6789' are the tones of the boots.
LEGS = {
    "front": ("...87..76... ...87..76... ..998..876..", "...87..76... ...87..876.. ..998.......",
              "...87..76... ..998..76... .......876.."),
    "side": ("....8776.... ....8776.... ....99876...", "...76..87... ..76....87.8 ..776...998.",
             "...87..76... .987....76.. .98.....776."),
}

# Held upright: (map, the column and the row of the grip).
WEAPONS = {
    "spear": (".5. .54 543 .4. .r. .N. .N. .N. .n. .N. .N. .n. .n. .n. .n. .m. .m.", 1, 11),
    "sword": ("..5. .54. .54. .54. .54. .54. .54. .54. .43. yWYo .n.. .n.. .n.. .y..", 1, 11),
    "bow": ("..Yy. .NnU. Nn.U. N..U. N..U. N..U. Y..U. y..U. n..U. n..U. n..T. nm.T. .nmT. ..yo.", 0, 7),
    "staff": (".gG. gwwg gGGh .hh. .Yy. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .Nm. .mM.", 1, 11),
    "lance": ("..5.. ..5.. ..5Rr ..5rq ..5q. .54.. .54.. .543. .543. .543. .543. 55432 54432 YWYyo ..n.. ..n.. "
              "..n.. ..n.. ..y..", 2, 15),
    "mace": ("..W.. .WYy. WYGyo .Yyo. ..o.. ..4.. ..4.. ..3.. ..3.. ..3.. ..3.. ..y..", 2, 8),
    "blade": ("..5 .54 .5. 54. 54. 54. 43. Yyo .q. .r. .q.", 1, 8),
    "axe": (".5.N.4. 54.N.33 544Y332 543y322 54.n.22 .4.n.2. ...N... ...N... ...n... ...n... ...n... ...n... "
            "...m...", 3, 9),
    "musket": ("543 .4. .4. .4n .3n .Yy .3n .3n .3n .Yy 4Nn .Nn .Nn NNn Nnm nmm", 1, 11),
    "sunblade": ("..F. .FW. .FW. .FY. .FY. .FY. .FY. .FY. .FY. .WY. YGgo .y.. .y.. .y.. .W..", 1, 12),
}

SHIELDS = {
    "buckler": "..443.. .4NNn2. 4NN5nm2 3Nn43m2 .3nmm1. ..221..",
    "heater": "YWYYYyo YdcYbbo YccYbao YYYWyyo ycbybao .ybyao. ..yyo.. ...o...",
    "sun": "WWYYYyo YVVYUTo YVYWyTo YYWGYyo YVYYyTo yVUyTTo .yUUTo. ..yTo.. ...o...",
    "book": "Rrrrq rrYqq rYWyq rryqq rqqqq VVUUT",
}
