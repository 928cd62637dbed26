"""A greedy player. It knows only what the driver shows and sounds, and does everything by taps and drags."""
import re
from collections import Counter
from dataclasses import dataclass

from play import tutorial
from play.driver import DriverError

# Income is paid once in each frame that ends a tenth of a second, so coarser frames than these would lose some.
FPS = 10
SLIDE = 0.6
STOREY, ALTAR_DRAWER = 250, 0
# Between the buttons at the top and the bottom of a phone's screen.
ROAD_X, ROAD_LOW, ROAD_HIGH = 320, 480, 780
# Where the tabs of the summon panel and of the first floor are when the altar is in view.
ALTAR_Y, FLOOR_Y = 405, 770

ALTAR, BUY, CLOSE, ADD = "BG/bg_footer.png", "UI/btn_purchase.png", "UI/btn_close.png", "UI/btn_add.png"
TAB, OPEN_TAB, PLATE, UPGRADE = "UI/btn_open.png", "UI/btn_return.png", "UI/bg_dameged.png", "UI/btn_base_lv_up.png"
ITEM, FIREBALL = r"menu_item/item_\d\d_\d\d\.png", r"Fireballs/\d\d_attack\d"
LOGIN_BONUS, REVIEW, SHOP = "loguinbonusTitle", "review_img", "menu_popup_window"
DIALOGS = {"login bonus": LOGIN_BONUS, "review prompt": REVIEW, "forgotten shop": SHOP}


class Interrupted(Exception):
    """The screen is not as the bot left it: a fireball closed the shop, say."""


@dataclass
class Offer:
    price: int
    gain: int | None  # in attack per second; None for what the bot has never bought


def height_of(drawer):
    """Where its tab is once the bot has scrolled to it."""
    return ALTAR_Y if drawer == ALTAR_DRAWER else FLOOR_Y


class Screen:
    """One look."""

    def __init__(self, game):
        seen = game.do("look")
        self.pictures, self.texts = seen["pictures"], seen["texts"]

    def all(self, pattern, y=None):
        """The pictures whose path matches, back to front; with `y`, only those on the storey at that height."""
        matches = re.compile(pattern).search
        return [picture for picture in self.pictures
                if matches(picture["path"]) and (y is None or abs(picture["y"] - y) < STOREY / 2)]

    def front(self, pattern, y=None):
        if found := self.all(pattern, y):
            return found[-1]
        raise Interrupted(f"no {pattern}")

    def numbers_on(self, picture):
        """The numbers written over that picture, from the top down."""
        over = [text for text in self.texts
                if text["order"] > picture["order"] and re.fullmatch(r"[\d,]+", text["text"])
                and abs(text["x"] - picture["x"]) < picture["w"] / 2
                and abs(text["y"] - picture["y"]) < picture["h"] / 2]
        if not over:
            raise Interrupted(f"no number on {picture['path']}")
        return [int(text["text"].replace(",", "")) for text in sorted(over, key=lambda text: -text["y"])]


class Bot:
    """`deeds` counts what it did and met. `watch` is called with the name of each deed, as the screen shows it."""

    def __init__(self, game, language="en", shops=True, watch=lambda deed: None):
        self.game, self.language, self.shops, self.watch = game, language, shops, watch
        self.deeds = Counter()
        self.offers = {}  # by (drawer, picture of the button)
        self.surveyed = set()  # the drawers whose offers are all known
        self.interruptions = 0  # since the last thing that worked

    def note(self, deed):
        self.deeds[deed] += 1
        self.watch(deed)

    def play_until(self, done, seconds):
        """Takes turns until `done(state)`, which must come within that much game time."""
        deadline = self.game.state["clock"] + seconds
        while not done(state := self.game.state):
            if state["clock"] > deadline:
                raise DriverError(f"out of time after {dict(self.deeds)}: {state}")
            try:
                self.take_a_turn(state)
            except Interrupted as surprise:
                self.interruptions += 1
                if self.interruptions > 5:
                    raise DriverError(f"stuck, with {surprise}: {state}") from None
                self.tidy_up()

    def take_a_turn(self, state):
        if state["tutorialStatus"] < tutorial.FINISHED:
            tutorial.take_a_turn(self.game, self.language)
        elif state["scene"] != "TitleScene":
            self.sit_through(state["scene"])
        elif state["inputLocked"]:
            self.wait(1)
        elif state["bossHp"] == 0:
            self.finish_boss()
        elif self.game.hears("alarm"):
            self.meet_fireball()
        elif any(state["categoryDisabled"]):
            self.repair(state["categoryDisabled"].index(True))
        elif self.shops:
            self.spend(state)
        else:
            self.wait(1)

    # The hands.

    def wait(self, seconds):
        self.game.wait(seconds, FPS)

    def look(self):
        screen = Screen(self.game)
        if screen.all(f"{LOGIN_BONUS}|{REVIEW}"):
            raise Interrupted("a dialog in the way")
        return screen

    def press(self, target):
        self.game.tap(target)
        self.wait(SLIDE)

    def flick(self, direction):
        """To the boss (1) or to the altar (-1)."""
        start = ROAD_HIGH if direction > 0 else ROAD_LOW
        self.game.drag(ROAD_X, start, ROAD_X, start - 450 * direction, 0)
        self.wait(1.2)

    def scroll_to(self, floor):
        """Brings a floor to where the first one is when the altar is in view."""
        self.flick(-1)
        left = STOREY * max(floor - 1, 0)
        while left > 0:
            step = min(left, 2 * STOREY)
            left -= step
            # The field coasts on for as far again in the frame after the finger lifts, until the next touch stops it.
            self.game.drag(ROAD_X, ROAD_HIGH, ROAD_X, ROAD_HIGH - step / 2, 0)
        self.game.do("press", 5, ROAD_LOW + 100)
        self.game.do("release", 5, ROAD_LOW + 100)

    # Whatever stands between the player and the field.

    def tidy_up(self):
        self.wait(SLIDE)
        screen = Screen(self.game)
        dialog = next((name for name, picture in DIALOGS.items() if screen.all(picture)), None)
        if dialog == "login bonus":
            for day in screen.all("UI/btn_loginbonus"):
                self.game.tap(day)
        if dialog:
            self.note(dialog)
            self.press(screen.front(CLOSE))
        for tab in Screen(self.game).all(OPEN_TAB):
            self.press(tab)

    def sit_through(self, scene):
        self.wait(1)
        if scene == "KillBossScene":
            self.note("kill screen")
            self.game.tap(CLOSE)
        elif scene == "EndingScene":
            self.note("ending")
            while self.game.scene == scene:
                tutorial.tap_if_shown(self.game, CLOSE)
                self.wait(4)
        elif scene == "InterstitialScene":
            self.note("ad break")
            self.game.wait_until(lambda: self.game.scene != scene, 20, step=0.5)

    # The fight.

    def finish_boss(self):
        self.flick(-1)
        altar = self.look().front(ALTAR)
        for _ in range(20):
            self.game.tap(altar)
        if not self.game.state["inputLocked"]:
            raise Interrupted("no answer from the altar")
        self.interruptions = 0
        self.note("summon")
        self.game.wait_until(lambda: not self.game.state["inputLocked"], 10)
        self.wait(0.1)
        if self.game.scene != "KillBossScene":
            raise DriverError(f"the controls came back before the kill screen: {self.game.state}")

    def meet_fireball(self):
        """Shoots four in five down, so that there are repairs to make as well."""
        self.deeds["fireball"] += 1
        if self.deeds["fireball"] % 5 != 0:
            self.flick(1)
            for fireball in self.look().all(FIREBALL):
                self.game.tap(fireball)
                self.note("shot")
        for _ in range(40):
            if not self.game.hears("alarm"):
                return
            self.wait(1)
        raise DriverError(f"the alarm never stops: {self.game.state}")

    def repair(self, floor):
        self.scroll_to(floor)
        self.press(self.look().front(PLATE, FLOOR_Y))
        self.press(self.look().front(BUY))
        if self.game.state["categoryDisabled"][floor]:
            raise Interrupted("no repair")
        self.interruptions = 0
        self.note("repair")

    # The shopping.

    def best_offer(self, state):
        """The one that has paid for itself soonest, the time to save up for it included."""
        power, coins = state["battlePower"], state["coins"] // 10

        def seconds(key):
            offer = self.offers[key]
            return max(offer.price - coins, 0) / power + offer.price / (offer.gain or power / 2)

        key = min(self.offers, key=seconds)
        return key if self.offers[key].price <= coins else None

    def spend(self, state):
        if unknown := set(range(state["enabledFloors"])) - self.surveyed:
            self.visit(min(unknown))
        elif key := self.best_offer(state):
            self.visit(key[0])
        else:
            self.wait(1)

    def visit(self, drawer):
        """Opens a drawer, learns its prices, and buys for as long as the best offer is here."""
        self.surveyed.discard(drawer)
        self.scroll_to(drawer)
        y = height_of(drawer)
        self.press(self.look().front(TAB, y))
        self.survey(drawer)
        while (key := self.best_offer(self.game.state)) and key[0] == drawer:
            self.buy(key)
            if not self.look().all(OPEN_TAB, y):  # The first hire closes it.
                self.press(self.look().front(TAB, y))
            self.survey(drawer)
        self.press(self.look().front(OPEN_TAB, y))
        self.surveyed.add(drawer)
        self.interruptions = 0

    def survey(self, drawer):
        screen, y = self.look(), height_of(drawer)
        screen.front(OPEN_TAB if drawer == ALTAR_DRAWER else f"ttl_job_{drawer:02}", y)
        sold = {mark["x"] for mark in screen.all("item_bought", y)}
        for button in screen.all(UPGRADE if drawer == ALTAR_DRAWER else f"{ADD}|{ITEM}", y):
            key = drawer, button["path"]
            if button["x"] not in sold and key not in self.offers:
                self.press(button)
                shop = self.look()
                self.offers[key] = Offer(self.price_in(shop), None)
                self.press(shop.front(CLOSE))
        if drawer != ALTAR_DRAWER and (units := self.game.state["jobLevel"][drawer]):
            self.offers[drawer, ADD].gain = screen.numbers_on(screen.front("menu_job_base02", y))[0] // units

    @staticmethod
    def price_in(shop):
        return shop.numbers_on(shop.front(SHOP))[-1]

    def buy(self, key):
        """Units are hired one after another, for as long as they are the best offer."""
        drawer, picture = key
        self.press(self.look().front(picture, height_of(drawer)))
        shop = self.look()
        while True:
            offer, before = self.offers.pop(key), self.game.state
            self.game.tap(shop.front(BUY))
            after = self.game.state
            paid = before["coins"] - after["coins"] + after["totalCoins"] - before["totalCoins"]
            if paid == 0:
                raise Interrupted("no purchase")
            if paid != offer.price * 10:
                raise DriverError(f"{key} was priced at {offer.price} G and took {paid / 10}")
            self.note("hire" if picture == ADD else "summon upgrade" if drawer == ALTAR_DRAWER else "item")
            if picture != ADD or before["jobLevel"][drawer] == 0:
                return self.wait(2 * SLIDE)  # The shop closes by itself.
            shop = self.look()
            self.offers[key] = Offer(self.price_in(shop), offer.gain)
            if self.best_offer(after) != key:
                return self.press(shop.front(CLOSE))
