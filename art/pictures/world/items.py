"""The twenty-seven items on their tiles, the locked forms, and the marks laid over them."""
from pictures.catalogue import drawing
from pictures.inks import KEY
from pictures.interface.frames import slot
from pictures.pixelkit import METAL, Canvas, grow
from pictures.words import LANGUAGES
from pictures.world import gear, weapons

TILE, ICON = 48, 40
ITEMS = (
    (weapons.iron_sword, gear.kite_shield, weapons.heros_blade),
    (weapons.longbow, gear.eagle_quiver, weapons.gale_bow),
    (weapons.oak_staff, gear.grimoire, gear.star_orb),
    (weapons.steel_lance, gear.winged_helm, weapons.dragon_lance),
    (gear.holy_water, weapons.silver_mace, gear.angels_halo),
    (weapons.shuriken, gear.smoke_bomb, gear.shadow_scroll),
    (weapons.battle_axe, gear.war_horn, weapons.titan_hammer),
    (weapons.flintlock, gear.powder_keg, weapons.thunder_cannon),
    (gear.radiant_mail, gear.sun_crown, weapons.dawn_sword),
)
RANK_COLOURS = "teal", "blue", "violet"


def on_tile(icon, size, ramp, trim="gold"):
    return slot(size, size, ramp, icon.image(), trim)


@drawing(sheet="items", atlas="field", each=range(1, len(ITEMS) + 1))
def items(job):
    for rank, draw in enumerate(ITEMS[job - 1], 1):
        icon = Canvas(ICON, ICON)
        draw(icon)
        yield f"UI/menu_item/item_{job:02}_{rank:02}.png", on_tile(icon, TILE, RANK_COLOURS[rank - 1])
        icon.fill(icon.solid, "navy", icon.level * 0.55)
        yield f"UI/menu_item/item_rock_{job:02}_{rank:02}.png", on_tile(icon, TILE, "stone", "stone")


@drawing(sheet="items", atlas="field")
def marks():
    c = Canvas(TILE, TILE)
    c.part("steel", c.curve((32, 34, 1.2), (32.5, 27, 1.2), (36.5, 24.5, 1.2), (40.5, 27, 1.2), (41, 34, 1.2)),
           finish=METAL, light=0.4)
    c.part("gold", c.polygon((29, 33), (44, 33), (44, 44), (29, 44), bevel=2), finish=METAL, light=0.4)
    c.pixels(35, 36, ".kk. kkkk .kk. .kk. .kk.", KEY)
    yield "UI/menu_item/item_locked.png", c.image()

    c = Canvas(TILE, TILE)
    seal = c.part("gold", c.ellipse(36.5, 36.5, 9), finish=METAL, light=0.5)
    c.part("leaf", c.ellipse(36.5, 36.5, 9, depth=0.5), within=~grow(grow(~seal)), shadow=0)
    c.part("bone", c.curve((32, 37, 1.2), (35, 40, 1.3)), c.curve((35, 40, 1.3), (41, 33, 1.2)), light=3, shadow=1)
    for folder in LANGUAGES:
        yield f"{folder}UI/menu_item/item_bought.png", c.image()


@drawing(sheet="items", atlas="field")
def repair():
    icon = Canvas(ICON, ICON)
    gear.masons_work(icon)
    yield "UI/job_img_white.png", on_tile(icon, 44, "red")
