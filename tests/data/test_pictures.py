"""Every picture that the game can ask for is drawn, in every language, and is a picture of its own."""
import functools
import hashlib
import os
import re
import unittest
from collections import defaultdict
from pathlib import Path

from PIL import Image

from data.sources import ROOT, source_texts

ARTWORKS = Path(os.environ.get("QUORVANE_ASSETS", ROOT / "build/release/assets")) / "artworks"
LANGUAGES = ("", "zh/", "sh/", "en/")
ANY_LANGUAGE = "{,zh/,sh/,en/}"
FACINGS = "{front,back,left,right}"


def boss_rows():
    """(type, idle frames, walk frames, fireball frames, whether the fireball has a shadow), from the game's table."""
    rows = re.findall(r"\{(\d+), (\d+), (\d+), +(true|false),", (ROOT / "src/battle/boss/BossTypes.cpp").read_text())
    assert len(rows) == 15
    return [(kind, *map(int, frames), shadow == "true") for kind, (*frames, shadow) in enumerate(rows, 1)]


def boss_pictures():
    for kind, idles, walks, _, _ in boss_rows():
        idles = walks if kind > 10 else idles  # the rare bosses glide on their idle frames
        for name in (f"idle[01..{idles:02}]", f"walk[01..{walks:02}]", "shadow"):
            yield f"Boss/{kind:02}/{kind:02}_{name}.png"


def fireball_pictures():
    for kind, _, _, frames, shadow in boss_rows():
        for name in [f"[01..{frames:02}]"] + ["_shadow"] * shadow:
            yield f"effects/Fireballs/{kind:02}_attack{name}.png"


# What each name that the code completes at run time can come to. {a,b} and {1..3} are choices between different
# things; [1..3] are the frames of one animation.
PATTERNS = {
    "BG/wall{:02}_left.png": ["BG/wall{00..09}_left.png"],
    "BG/wall{:02}_right.png": ["BG/wall{00..09}_right.png"],
    "jobBase/job_base_{:02}.png": ["jobBase/job_base_{01..09}.png"],
    "Char/{}_{}_{}.png": ["Char/{0..9}_" + FACINGS + "_[01,02,stop].png"],
    "Char/{}_birth_{{:02}}.png": ["Char/{0..9}_birth_[01..06].png"],
    "Boss/{0:02}/{0:02}_{1}.png": list(boss_pictures()),
    "Boss/{0:02}/{0:02}_idle01.png": [f"Boss/{kind:02}/{kind:02}_idle01.png" for kind, *_ in boss_rows()],
    "effects/Fireballs/{:02}_attack": list(fireball_pictures()),
    "effects/Fireballs/fire{}_{{:02}}.png": ["effects/Fireballs/fire{1..3}_[01..03].png"],
    "effects/Cannoneffects/explosion{:02}.png": ["effects/Cannoneffects/explosion{01,02}.png"],
    "effects/lock_on_{:02}.png": ["effects/lock_on_{01..03}.png"],
    "Super Hero/SH_attack{:02}.png": ["Super Hero/SH_attack[01..06].png"],
    "Super Hero/SH_hit_effect{:02}.png": ["Super Hero/SH_hit_effect{01,02}.png"],

    "summon/summon_0{}_01.png": ["summon/summon_{01..06}_01.png"],
    "summon/summon_0{}_0{{}}.png": ["summon/summon_{01..06}_[01..09].png"],
    "effects/summoneffects/summon_{:02}_{}.png": [
        f"effects/summoneffects/summon_{name}.png" for name in (
            "{01..05}_magic_bg", "{01,04}_magic_bomb_{01,02}", "{02,03,05}_magic_bomb", "05_blood01", "06_magic_05")],
    "effects/ready_summon_{:02}.png": [ANY_LANGUAGE + "effects/ready_summon_{01..06}.png"],
    "menu_summon/menu_summon_{:02}.png": ["menu_summon/menu_summon_{01..04}.png"],
    "menu_summon/menu_summon_rock_{:02}.png": ["menu_summon/menu_summon_rock_{02..04}.png"],
    "UI/menu_summon/popup_img_{:02}.png": ["UI/menu_summon/popup_img_{01..04}.png"],
    "UI/menu_summon/ttl_summon_{:02}.png": [ANY_LANGUAGE + "UI/menu_summon/ttl_summon_{01..04}.png"],

    "UI/menu_job/job_img_{:02}.png": ["UI/menu_job/job_img_{01..09}.png"],
    "UI/menu_job/ttl_job_{:02}.png": [ANY_LANGUAGE + "UI/menu_job/ttl_job_{01..09}.png"],
    "UI/menu_item/item_{:02}_{:02}.png": ["UI/menu_item/item_{01..09}_{01..03}.png"],
    "UI/menu_item/item_rock_{:02}_{:02}.png": ["UI/menu_item/item_rock_{01..09}_{01..03}.png"],
    "UI/menu_item/ttl_{:02}_{:02}.png": [ANY_LANGUAGE + "UI/menu_item/ttl_{01..09}_{01..03}.png"],
    "UI/btn_purchase": [ANY_LANGUAGE + "UI/btn_purchase{,_press}.png"],
    "UI/btn_waiting": [ANY_LANGUAGE + "UI/btn_waiting{,_press}.png"],

    "UI/": ["UI/{btn_play_record,btn_screenshot,btn_sound_on,btn_sound_off,back_top,back_footer}{,_press}.png"],
    "UI/morale_{:02}x.png": [ANY_LANGUAGE + "UI/morale_{05..15}x.png"],
    "UI/numbers/num_text_{}.png": ["UI/numbers/num_text_{gray,white,green}.png"],
    "UI/numbers/num_text_{}_second.png": [ANY_LANGUAGE + "UI/numbers/num_text_{gray,white,green}_second.png"],
    "UI/btn_loginbonus": ["UI/btn_loginbonus{,_up}{,_notpress}.png"],
    "UI/num_loginbonus": ["UI/num_loginbonus{,_up}{,_notpress}.png"],
    "UI/Movie/btn_ad_movie_{:02}.png": [ANY_LANGUAGE + "UI/Movie/btn_ad_movie_[01..08].png"],
    "Ads/app_ads{:02}.png": [ANY_LANGUAGE + "Ads/app_ads[00..17].png"],
    "UI/Review/": [ANY_LANGUAGE + "UI/Review/{review_img,btn_review_off,btn_review_on}.png"],
    "UI/assistant/assistant{:02}.png": ["UI/assistant/assistant{01..03}.png"],
    "UI/assistant/help{:02}.png": [ANY_LANGUAGE + "UI/assistant/help{01..10}.png"],
    "UI/btn_receive_{}.png": [ANY_LANGUAGE + "UI/btn_receive_{off,on,notpress,completion}.png"],
    "UI/btn_tab_{}_{}.png": [ANY_LANGUAGE + "UI/btn_tab_{record,monster,achievement}_{on,off}.png"],
    "UI/Monster portrait/monster_portrait{:02}.png": ["UI/Monster portrait/monster_portrait{01..15}.png"],

    "casino/btn_{}": [ANY_LANGUAGE + "casino/btn_{play,red,black}{,_press}.png"],
    "casino/bunny_{:02}.png": ["casino/bunny_[01,02,stop].png"],
    "casino/obj_roulette_{:02}.png": ["casino/obj_roulette_[01,02].png"],
    "casino/casino_bg/bg_casino_{:02}.png": ["casino/casino_bg/bg_casino_{01..16}.png"],
    "cm/{}_0{}.png": ["cm/{bunny_1,bunny_2,bunny_3,footer_priest,roulette}_[01,02].png"],
    "Opening/0{}.png": ["Opening/{01..05}.png"],
    "Ending/ed1_{}.png": ["Ending/ed1_{1..4}.png"],
    "Ending/ed2_2_{}.png": ["Ending/ed2_2_[1..15].png"],
    "desktop/button": ["desktop/button{,_press}.png"],
    "desktop/button_small": ["desktop/button_small{,_press}.png"],
}

NOT_ARTWORK = {
    # The ends of names whose beginnings are in PATTERNS.
    ".png", "_press.png", "_shadow.png", "{:02}.png", "review_img.png", "btn_review_off.png", "btn_review_on.png",
    # Files that the game writes.
    "{}-{}.png", "screenshot.png", "captureScene.png", "CrossPromotion.png",
    # A sprite sheet and its frames, which have no files of their own.
    "Game/plist/ui_dialog.plist", "popup_frame.png", "popup_frame_reset.png", "btn_dialog_close.png",
}

# The beginnings of paths that show one thing, and so may hold the same picture.
SAME_THING = (
    r"effects/Fireballs/\d+_attack_shadow",
    r"UI/numbers/num_text_(white_)?second",
    r"Char/\d_birth",  # every soldier comes out of the same light,
    *(rf"Char/{job}_(birth|front)" for job in range(10)),  # and ends up standing
    r"Boss/10/10_(idle|walk)",  # the Dark Lord hovers, moving or not
)

# A string literal, with what shows that a language's folder goes before it and the frame numbers that may follow.
LITERAL = re.compile(r'(?P<lettered>(?:directory|prefix) \+\s+|localised\()?'
                     r'(?P<numbered>numbered\(\s*)?"(?P<name>(?:[^"\\\n]|\\.)*)"'
                     r'(?:,\s+(?P<first>\d+), (?P<last>\d+),)?')


def expand(pattern, brackets="{}"):
    """Every name that comes of making the choices written between `brackets`."""
    found = re.search(r"\{}(.*?)\{}".format(*brackets), pattern)
    if not found:
        return [pattern]
    first, _, last = found[1].partition("..")
    choices = [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1)] if last else first.split(",")
    return [name for choice in choices for name in expand(pattern.replace(found[0], choice, 1), brackets)]


def patterns_of(literal):
    """What a string literal asks for, in the notation of PATTERNS; None if that is not known."""
    name = literal["name"]
    language = ANY_LANGUAGE if literal["lettered"] else ""
    if literal["numbered"] and literal["last"] and (field := re.search(r"\{(:02)?\}", name)):
        first, last = (literal[end].zfill(2 if field[1] else 1) for end in ("first", "last"))
        return [language + name.replace(field[0], f"[{first}..{last}]")]
    if name.endswith(".png") and "{" not in name:
        return [language + name]
    return PATTERNS.get(name)


@functools.cache
def requests():
    """[(name, its patterns or None)] for each string literal under src/ that names a picture or begins to."""
    folders = tuple(f"{folder.name}/" for folder in ARTWORKS.iterdir() if folder.is_dir())
    folders = tuple(set(folders) - {"atlas/", *LANGUAGES})
    code = (re.sub(r"(?m)^\s*(#include|//).*", "", text) for text in source_texts())
    return [(literal["name"], patterns_of(literal)) for text in code for literal in LITERAL.finditer(text)
            if (literal["name"].endswith(".png") or literal["name"].startswith(folders))
            and literal["name"] not in NOT_ARTWORK]


def asked_for():
    """{thing: the paths of its frames}; a still picture is its own only frame."""
    things = (thing for _, patterns in requests() for pattern in patterns or () for thing in expand(pattern))
    return {thing: expand(thing, "[]") for thing in things}


def without_language(path):
    return re.sub("^(zh|sh|en)/", "", path)


@functools.cache
def drawn():
    """{path: (size, digest of the pixels)}"""
    def summary(file):
        with Image.open(file) as image:
            return image.size, hashlib.sha1(image.tobytes()).digest()
    return {file.relative_to(ARTWORKS).as_posix(): summary(file) for file in ARTWORKS.rglob("*.png")
            if not file.is_relative_to(ARTWORKS / "atlas")}


class Pictures(unittest.TestCase):
    maxDiff = None

    def test_every_name_that_the_code_puts_together_is_listed_here(self):
        self.assertEqual(sorted({name for name, patterns in requests() if patterns is None}), [])

    def test_every_picture_that_can_be_asked_for_exists(self):
        paths = {path for frames in asked_for().values() for path in frames}
        self.assertGreater(len(paths), 1000)
        self.assertEqual(sorted(paths - set(drawn())), [])

    def test_a_picture_lettered_in_one_language_is_lettered_in_all(self):
        lettered = {without_language(path) for path in drawn() if path != without_language(path)}
        self.assertEqual(sorted({language + path for path in lettered for language in LANGUAGES} - set(drawn())), [])

    def test_the_frames_of_an_animation_share_a_size_and_are_not_all_alike(self):
        for thing, frames in asked_for().items():
            if len(frames) > 1:
                with self.subTest(thing):
                    sizes, digests = map(set, zip(*(drawn()[frame] for frame in frames)))
                    self.assertEqual(len(sizes), 1)
                    self.assertGreater(len(digests), 1)

    def test_no_picture_stands_for_two_things(self):
        animation_of = {without_language(frame): without_language(thing)
                        for thing, frames in asked_for().items() if len(frames) > 1 for frame in frames}
        uses = defaultdict(set)
        for path, summary in drawn().items():
            uses[summary].add(animation_of.get(without_language(path), without_language(path)))
        twins = [sorted(things) for things in uses.values() if len(things) > 1]
        self.assertEqual([things for things in twins if not any(all(re.match(same, thing) for thing in things)
                                                                for same in SAME_THING)], [])
