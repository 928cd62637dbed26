"""The four text tables agree with each other, with the code, with the fonts and with their boxes."""
import functools
import json
import re
import unittest

from PIL import ImageFont

from data.sources import ROOT, unknown_names

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"  # the wider of the two weights
FACES = {"en": 0, "ja": 0, "sh": 2, "zh": 3}
TABLES = {language: json.loads((ROOT / f"assets/locale/localized_{language}.json").read_text("utf-8"))
          for language in FACES}

PLACEHOLDER = re.compile(r"%(?:lld|d|s)")
FORMATS = {
    "TEXT_CRYSTAL_DIALOG_PRICE_MSG": ["%d"],
    "TEXT_DAILY_REWARD_DAY": ["%d"],
    "TEXT_HERO_DETAILS_FRIEND_COUNT": ["%d"],
    "TEXT_ITEM_BLOCK": ["%s", "%d"],
    "TEXT_KILL_BOSS_SCENE_SHARE_DESC": ["%lld", "%s"],
    "TEXT_RECORD_SHARE_DESC": ["%s"],
    "TEXT_DESKTOP_START_SETTINGS_ABSENT": ["%s"],
    "TEXT_DESKTOP_START_SETTINGS_BROKEN": ["%s", "%s"],
    "TEXT_DESKTOP_START_DATA_DIRECTORY": ["%s", "%s"],
    "TEXT_DESKTOP_START_NOT_JSON": ["%s"],
    "TEXT_DESKTOP_START_NOT_SWITCH": ["%s"],
    "TEXT_DESKTOP_START_NOT_TEXT": ["%s"],
}

# Key pattern, lengths of its nested arrays, font size, width in points, lines in one text.
BOXES = [
    ("TUTORIAL_STATUS_.*", (4,), 17, 458, 1),
    ("OPENING_DESC", (5, 5), 20, 600, 1),
    ("ENDING_DESC", (4, 5), 20, 600, 1),
    ("ENDING_B_DESC", (3, 5), 20, 600, 1),
    ("ENDING_LBL_LABEL", (), 24, 360, 4),
    ("HERO_NAME", (9,), 20, 120, 1),
    ("HERO_CREATE_DESC_LEVEL_.", (), 20, 520, 3),
    ("HERO_DESC", (9, 3), 19, 520, 1),
    ("ITEM_DESC", (9, 3, 2), 19, 520, 1),
    ("CANNON_DESC", (4, 3), 19, 520, 1),
    ("HERO_RECOVER_MSG_.|MISSILES_DESC_.", (), 19, 520, 1),
    ("HERO_DETAILS_FRIEND_COUNT", (), 20, 430, 1),
    ("ITEM_BLOCK", (), 20, 420, 3),
    ("MISSILES_FULL_MSG", (), 24, 480, 1),
    ("DEFENSE_KNIGHT_DESC_1", (), 20, 250, 1),
    ("DEFENSE_KNIGHT_DESC_[23]", (), 18, 250, 1),
    ("CRYSTAL_DIALOG_DESC", (), 22, 490, 3),
    ("CRYSTAL_DIALOG_(PRICE_MSG|CRYSTAL_GET)", (), 28, 460, 1),
    ("CASINO_DESC_.", (), 24, 520, 1),
    ("CASINO_RESULT_.*", (3,), 20, 540, 1),
    ("KILL_BOSS_SCENE_DESC", (6,), 20, 420, 1),
    ("RECORD_STATISTIC_DESC", (9,), 22, 260, 1),
    ("RECORD_BOSS_STATISTIC_DESC", (3,), 16, 260, 1),
    ("RECORD_BOSS_DESC", (15,), 16, 500, 5),
    ("RATING_DESC", (6,), 22, 330, 1),
    ("DAILY_REWARD_DAY", (), 20, 100, 1),
    ("HOME_ADS_MSG", (), 20, 130, 1),
    ("VIDEO_MSG", (), 20, 300, 2),
    ("VIDEO_MSG_2", (), 20, 400, 1),
    ("VIDEO_REWARD(_2)?", (), 28, 190, 1),
    ("SAVE_FAILING", (), 20, 330, 1),
    ("SAVE_(NO_SPACE|NO_PERMISSION|WRITE_ERROR|RETRYING)", (), 18, 320, 1),
]


@functools.cache
def font(language, size):
    return ImageFont.truetype(FONT, size, index=FACES[language], layout_engine=ImageFont.Layout.BASIC)


def texts(entry, index=()):
    """Every text of an entry, by its list of indices."""
    if isinstance(entry, str):
        return {index: entry}
    return {path: text for i, inner in enumerate(entry) for path, text in texts(inner, (*index, i)).items()}


def has_shape(entry, lengths):
    if not lengths:
        return isinstance(entry, str)
    return (isinstance(entry, list) and len(entry) == lengths[0]
            and all(has_shape(inner, lengths[1:]) for inner in entry))


def boxed_entries():
    for pattern, *box in BOXES:
        keys = [key for key in TABLES["en"] if re.fullmatch(f"TEXT_({pattern})", key)]
        assert keys, f"no key matches {pattern}"
        yield from ((language, key, *box) for key in keys for language in TABLES)


class TextTables(unittest.TestCase):
    def test_every_language_has_the_same_keys_and_indices(self):
        def outline(table):
            return {(key, index) for key, entry in table.items() for index in texts(entry)}

        for language, table in TABLES.items():
            self.assertEqual(outline(table), outline(TABLES["en"]), language)

    def test_arrays_have_every_index_their_screen_asks_for(self):
        for language, key, lengths, *_ in boxed_entries():
            self.assertTrue(has_shape(TABLES[language][key], lengths), f"{language} {key}")

    def test_formats_take_the_arguments_the_game_passes(self):
        for language, table in TABLES.items():
            for key, expected in FORMATS.items():
                self.assertEqual(PLACEHOLDER.findall(table[key]), expected, f"{language} {key}")
                self.assertEqual(table[key].count("%"), len(expected), f"{language} {key}")

    def test_every_character_has_a_glyph(self):
        for language, table in TABLES.items():
            def picture(character):
                return bytes(font(language, 20).getmask(character))

            used = set("".join(texts(list(table.values())).values())) - {"\n"}
            missing = picture("\U0010FFFD")
            self.assertEqual([c for c in used if picture(c) == missing], [], language)

    def test_lines_fit_their_boxes(self):
        for language, key, _, size, width, most_lines in boxed_entries():
            longest_name = max(TABLES[language]["TEXT_HERO_NAME"], key=len)
            for text in texts(TABLES[language][key]).values():
                lines = text.replace("%s", longest_name).replace("%d", "100").split("\n")
                with self.subTest(language=language, key=key, text=text):
                    self.assertLessEqual(len(lines), most_lines)
                    self.assertLessEqual(max(map(font(language, size).getlength, lines)), width)

    def test_english_sets_numbers_one_way(self):
        # A number keeps its noun on its line, though "20, 50 and 100 of" may part anywhere.
        parted = re.compile(r"(?:\d|%l*d) (?!(?:and|of|or|per|to)\b)[A-Za-z]")
        # Times is "x" and a no-break space, as on the badges and rewards.
        times = re.compile(r"×|\bx ?\d")
        for text in texts(list(TABLES["en"].values())).values():
            with self.subTest(text=text):
                self.assertIsNone(parted.search(text))
                self.assertIsNone(times.search(text))
                self.assertNotIn("？", text)

    def test_every_key_in_the_code_exists(self):
        self.assertEqual(unknown_names("TEXT_|URL_|IMAGE_", TABLES["en"]), [])
