"""A save that something else has been at: its values, and its file."""
import re
from pathlib import Path

from play.driver import HOUR, NOON, newcomer
from play.tutorial import play_tutorial
from rough.rounds import ROUND, SAVES, RoughTest, stored_rows

LATER = NOON + HOUR
DAMAGE = [("store-raw", "?garbage?"), ("store", "garbage"), ("store", -1), ("store", 2**31 - 1), ("store", 2**63 - 1),
          ("store", -2**63), ("store", "300e36")]
# What the player would miss, and play does not take away in a minute.
POSSESSIONS = re.compile("LATER|AddBossLv|UNLOCK_LIST|CANNON_TYPE|KEY_STONE|BATTLE_REC|LANGUAGE|FIRST_START_GAME_TIME")
BALANCES = "DATA_SAVE_SCORE", "DATA_SAVE_TOTAL_SCORE"


def declared_keys():
    """Those that a short game leaves unwritten are damaged too."""
    header = (Path(__file__).resolve().parents[2] / "src/app/StoreKeys.h").read_text()
    return {key for key in re.findall(r'= "(\w+)"', header) if not key.startswith("REZIRODI")}


class Damage(RoughTest):
    def played_save(self):
        """A directory in which a game has been played, and its values deciphered."""
        with self.game() as game:
            game.launch({**SAVES["middle"], "DATA_UNLOCK_LIST_[1]_[0]": 1, "DATA_SAVE_USER_DISABLE_CATEGORY_[2]": 1})
            game.reach_main_scene().wait(6, 20)
        with self.game(game.data_dir) as reader:
            return game.data_dir, {key: reader.stored(key) for key in stored_rows(self.directory(game.data_dir))}

    def assert_kept(self, game, values, but=()):
        game.away(0)
        for key in values.keys() - but:
            if POSSESSIONS.search(key):
                self.assertEqual(game.stored(key), values[key], key)
            elif key in BALANCES:
                self.assertGreaterEqual(int(game.stored(key)), int(values[key]), key)

    def damage_values(self, directory, values, keys, hands):
        """Deals the keys into hands, and does every kind of damage to every hand."""
        keys = sorted(keys)

        def attempt(chance, command, text, hand):
            damaged = keys[keys.index(hand)::hands]
            with self.game(self.directory(directory), clock=LATER, seed=chance.randrange(2**31)) as game:
                for key in damaged:
                    game.do(command, key, text)
                self.assert_alive(game.launch())
                self.assert_kept(game, values, but=damaged)
                game.do("monkey", 5)

        self.each([(*damage, hand) for damage in DAMAGE for hand in keys[:hands]], attempt)

    def test_a_damaged_value_costs_that_value_alone(self):
        """The long round takes one key at a time."""
        directory, values = self.played_save()
        keys = values.keys() | declared_keys()
        self.damage_values(directory, values, keys, hands=3 if ROUND == 1 else len(keys))

    def test_the_tutorial_can_be_finished_with_damaged_values(self):
        for status in (3, 7, 9, 12, 14, 16) if ROUND > 1 else (12,):
            with self.game() as game:
                play_tutorial(game.launch(newcomer()), until=status)
            self.damage_values(game.data_dir, {}, stored_rows(self.directory(game.data_dir)), hands=1 + ROUND // 2)

    def test_a_cut_or_scrambled_file_costs_the_last_sitting_at_most(self):
        directory, values = self.played_save()
        with self.game(directory, clock=LATER) as game:
            game.launch().reach_main_scene().wait(6, 20)
            game.do("settle")
            crashed = self.directory(directory)

        def cut(chance, content):
            del content[chance.randrange(len(content)):]

        def scramble(chance, content):
            for _ in range(chance.choice((1, 10, 1000))):
                content[chance.randrange(len(content))] = chance.randrange(256)

        def attempt(chance, harm, name, _):
            copy = self.directory(crashed if name.endswith("wal") else chance.choice((directory, crashed)))
            content = bytearray((copy / name).read_bytes())
            {"cut": cut, "scramble": scramble}[harm](chance, content)
            (copy / name).write_bytes(content)
            with self.game(copy, clock=LATER + 60) as game:
                self.assert_alive(game.launch())
                self.assert_kept(game, values)

        names = ["save.db"] * 2 + ["save.db-wal", "save.good.db"]
        self.each([(harm, name, run) for harm in ("cut", "scramble") for run, name in enumerate(names * ROUND)], attempt)
