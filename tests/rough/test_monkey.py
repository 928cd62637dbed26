"""Random input, with an absence, a crash or a restart now and then."""
from play.driver import DAY, HOUR, PHONE, TABLET
from rough.rounds import ROUND, SAVES, RoughTest

SPELLS, SPELL_SECONDS = 3, 40


class Monkey(RoughTest):
    def test_the_game_outlives_the_monkey(self):
        def attempt(chance, save, size, _):
            with self.game(size=size, seed=chance.randrange(2**31), country=chance.choice(("JP", "DE"))) as game:
                game.launch(SAVES[save])
                for _ in range(SPELLS):
                    game.do("monkey", SPELL_SECONDS)
                    later = chance.choice((0, HOUR, DAY))
                    if how := chance.choice(("crash", "quit", None, None)):
                        game.options["seed"] += 1
                        game.restart(how, later)
                    else:
                        game.away(later)
                game.do("monkey", SPELL_SECONDS)
                self.assert_alive(game)

        self.each([(save, size, run) for save in SAVES for size in (PHONE, TABLET) for run in range(ROUND)], attempt)
