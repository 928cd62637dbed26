"""Every word that is lettered into a picture, in the game's four languages.

    for language in LANGUAGES:
        yield language + "UI/btn_skip.png", caption("skip", language, width=56)

A language is the folder that the game puts in front of a picture's path.
"""
JAPANESE, TRADITIONAL, SIMPLIFIED, ENGLISH = LANGUAGES = ("", "zh/", "sh/", "en/")

# key | Japanese | Traditional Chinese | Simplified Chinese | English
_TABLE = """
job1            | 剣士 | 劍士 | 剑士 | Swordsman
job2            | 弓使い | 弓箭手 | 弓箭手 | Archer
job3            | 魔法使い | 魔法師 | 魔法师 | Mage
job4            | 槍騎兵 | 槍騎兵 | 枪骑兵 | Lancer
job5            | 僧侶 | 僧侶 | 僧侣 | Cleric
job6            | 忍者 | 忍者 | 忍者 | Ninja
job7            | 狂戦士 | 狂戰士 | 狂战士 | Berserker
job8            | 銃士 | 火槍手 | 火枪手 | Musketeer
job9            | 聖騎士 | 聖騎士 | 圣骑士 | Paladin
knight          | 守護騎士 | 守護騎士 | 守护骑士 | Defense Knight

item1_1         | 鉄の剣 | 鐵劍 | 铁剑 | Iron Sword
item1_2         | カイトシールド | 鳶形盾 | 鸢形盾 | Kite Shield
item1_3         | 勇者の剣 | 勇者之劍 | 勇者之剑 | Hero's Blade
item2_1         | ロングボウ | 長弓 | 长弓 | Longbow
item2_2         | 鷲の矢筒 | 神鷹箭筒 | 神鹰箭筒 | Eagle Quiver
item2_3         | 疾風の弓 | 疾風之弓 | 疾风之弓 | Gale Bow
item3_1         | 樫の杖 | 橡木杖 | 橡木杖 | Oak Staff
item3_2         | 魔導書 | 魔導書 | 魔导书 | Grimoire
item3_3         | 星のオーブ | 星辰寶珠 | 星辰宝珠 | Star Orb
item4_1         | 鋼の槍 | 鋼槍 | 钢枪 | Steel Lance
item4_2         | 翼の兜 | 飛翼頭盔 | 飞翼头盔 | Winged Helm
item4_3         | 竜の槍 | 龍之槍 | 龙之枪 | Dragon Lance
item5_1         | 聖水 | 聖水 | 圣水 | Holy Water
item5_2         | 銀のメイス | 白銀戰鎚 | 白银战锤 | Silver Mace
item5_3         | 天使の輪 | 天使光環 | 天使光环 | Angel's Halo
item6_1         | 手裏剣 | 手裏劍 | 手里剑 | Shuriken
item6_2         | 煙玉 | 煙霧彈 | 烟雾弹 | Smoke Bomb
item6_3         | 影の巻物 | 暗影卷軸 | 暗影卷轴 | Shadow Scroll
item7_1         | バトルアックス | 戰斧 | 战斧 | Battle Axe
item7_2         | 戦の角笛 | 戰爭號角 | 战争号角 | War Horn
item7_3         | 巨人の大槌 | 巨人之鎚 | 巨人之锤 | Titan Hammer
item8_1         | 火打ち銃 | 燧發槍 | 燧发枪 | Flintlock
item8_2         | 火薬樽 | 火藥桶 | 火药桶 | Powder Keg
item8_3         | 雷の大砲 | 雷霆大砲 | 雷霆大炮 | Thunder Cannon
item9_1         | 輝きの鎧 | 光輝鎧甲 | 光辉铠甲 | Radiant Mail
item9_2         | 太陽の冠 | 太陽之冠 | 太阳之冠 | Sun Crown
item9_3         | 暁の剣 | 黎明之劍 | 黎明之剑 | Dawn Sword

summon1         | シンダー | 辛德 | 辛德 | Cinder
summon2         | マリス | 瑪莉絲 | 玛莉丝 | Maris
summon3         | ゼフラ | 潔芙拉 | 洁芙拉 | Zephra
summon4         | オロガン | 奧羅岡 | 奥罗冈 | Orogan
summon5         | ジャック・リーパー | 死神傑克 | 死神杰克 | Jack Reaper
summon6         | グラシヴェイン | 格拉希凡 | 格拉希凡 | Glacivane
"""
WORDS = {key.strip(): dict(zip(LANGUAGES, map(str.strip, forms), strict=True))
         for key, *forms in (row.split("|") for row in _TABLE.splitlines() if row)}


def word(key, language):
    return WORDS[key][language]
