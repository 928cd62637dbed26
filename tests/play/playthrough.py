"""What the two runs of the bot have in common."""
from statistics import mean

from play.bot import Bot
from play.driver import PlayTest


class Playthrough(PlayTest):
    def begin(self, game, **options):
        self.game, self.bot = game, Bot(game, watch=self.watch, **options)
        self.victories = []  # the type of each boss that was finished, and the music that played for it
        self.endings = []  # their music

    def music(self):
        (track,) = self.game.hears("sounds/music/")
        return track["path"].removeprefix("sounds/music/").removesuffix(".ogg")

    def watch(self, deed):
        if deed == "summon":
            self.victories.append((self.game.state["bossType"], self.music()))
        elif deed == "ending":
            self.endings.append(self.music())

    def census(self, seconds):
        """The mean number of live nodes while nothing happens but soldiers being born and falling."""
        counts = []
        for _ in range(seconds * 2):
            self.bot.wait(0.5)
            counts.append(self.game.state["nodes"])
        return mean(counts)
