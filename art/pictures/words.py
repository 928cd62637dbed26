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
item6_1         | 手裏剣 | 手裡劍 | 手里剑 | Shuriken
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

purchase        | 購入する | 購買 | 购买 | Buy
train           | 配備する | 部署 | 部署 | Enlist
repair          | 修理 | 修理 | 修理 | Repair
locked          | 未解放 | 尚未解鎖 | 尚未解锁 | Locked
level_up        | 強化 | 升級 | 升级 | Upgrade
summon_max      | 最終召喚 | 最終召喚 | 最终召唤 | Mastered
summon          | 召喚！ | 召喚！ | 召唤！ | Summon!
strike1         | 火の雨 | 烈焰之雨 | 烈焰之雨 | Rain of Fire
strike2         | 大激流 | 怒濤激流 | 怒涛激流 | Raging Torrent
strike3         | 雷の嵐 | 雷霆風暴 | 雷霆风暴 | Thunder Gale
strike4         | 山崩し | 崩山裂地 | 崩山裂地 | Mountainfall
strike5         | 真紅の切り札 | 緋紅王牌 | 绯红王牌 | Crimson Ace
strike6         | 氷雷の息吹 | 冰雷吐息 | 冰雷吐息 | Glacial Thunder
morale          | 士気 | 士氣 | 士气 | Morale
under_powered   | 戦力不足 | 戰力不足 | 战力不足 | Too weak
per_second      | /秒 | /秒 | /秒 | /sec
kill_chance     | 召喚でとどめだ！ | 用召喚給予致命一擊！ | 用召唤给予致命一击！ | Summon to finish!
emergency       | 緊急事態！ | 緊急狀況！ | 紧急状况！ | EMERGENCY!
incoming        | 火球接近！ここをタップ | 火球來襲！點這裡 | 火球来袭！点这里 | Fireball! Tap here
damaged         | 被害発生！ | 樓層受損！ | 楼层受损！ | Damaged!
tap_to_attack   | タップで攻撃！ | 點擊攻擊！ | 点击攻击！ | Tap to attack!
tap_to_repair   | タップで修理 | 點擊修理 | 点击修理 | Tap to repair
help_cry        | たすけて | 救命啊 | 救命啊 | Help
hits            | ヒット | 連擊 | 连击 | HITS
victory         | 勝利！ | 勝利！ | 胜利！ | VICTORY!
share           | シェアする | 分享 | 分享 | Share
bonus           | ボーナス | 獎勵 | 奖励 | Bonus
skip            | スキップ | 跳過 | 跳过 | Skip
casino_sign     | カジノ | 賭場 | 赌场 | Casino
back_to_field   | 戦場へ | 回戰場 | 回战场 | Battle
ranking         | 順位 | 排行 | 排行 | Ranks
tab_record      | 戦績 | 戰績 | 战绩 | Record
tab_monster     | 図鑑 | 圖鑑 | 图鉴 | Bestiary
tab_achievement | 実績 | 成就 | 成就 | Feats
record_title    | 戦いの記録 | 戰鬥紀錄 | 战斗记录 | Battle Record
bosses_defeated | 討伐したボス | 已討伐的魔頭 | 已讨伐的魔头 | Bosses Defeated
achievements    | 実績一覧 | 成就一覽 | 成就一览 | Achievements
receive         | 受け取る | 領取 | 领取 | Claim
received        | 受取済み | 已領取 | 已领取 | Claimed
not_achieved    | 未達成 | 未達成 | 未达成 | Not yet
login_bonus     | ログインボーナス | 登入獎勵 | 登录奖励 | Daily Bonus
stamp           | 済 | 領 | 领 | GOT
crystal_summon  | クリスタル召喚 | 水晶召喚 | 水晶召唤 | Crystal Summon
free_crystals   | 無料クリスタル | 免費水晶 | 免费水晶 | Free crystals
watch           | 動画を見る | 觀看影片 | 观看视频 | Watch
free_coins      | 無料 | 免費 | 免费 | FREE
write_review    | レビューを書く | 撰寫評論 | 撰写评论 | Write a review
break_time      | ひと休み | 休息一下 | 休息一下 | Break Time
new_game_out    | 新作登場！ | 新作登場！ | 新作登场！ | New Game!
more_games      | 新作 | 新作 | 新作 | More
recommended     | おすすめ | 推薦遊戲 | 推荐游戏 | Recommended
yes             | はい | 是 | 是 | Yes
no              | いいえ | 否 | 否 | No
enjoying        | 楽しんでいますか？ | 玩得開心嗎？ | 玩得开心吗？ | Having fun?
tell_us         | 感想を聞かせてね！ | 說說你的感想吧！ | 说说你的感想吧！ | Tell us about it!
be_right_back   | ちょっと休憩！ | 稍作休息！ | 稍作休息！ | Intermission!
after_the_ad    | 広告のあとで再開します | 廣告之後馬上回來 | 广告之后马上回来 | Back after this message
tea_is_served   | お茶をどうぞ！ | 請用茶！ | 请用茶！ | Tea is served!
own_language    | 日本語 | 繁體中文 | 简体中文 | English

play            | 勝負する | 挑戰 | 挑战 | Play
red             | 赤 | 紅 | 红 | RED
black           | 黒 | 黑 | 黑 | BLACK
place_your_bet  | 赤か黒か？ | 紅還是黑？ | 红还是黑？ | Place Your Bet
bet_won         | 大当たり！ | 中大獎！ | 中大奖！ | JACKPOT!
bet_lost        | 残念！ | 真可惜！ | 真可惜！ | No Luck!

help1           | HPが0ならチャンス | HP歸零就是機會 | HP归零就是机会 | HP 0 is your chance
help2           | 祭壇を連打して召喚 | 連點祭壇來召喚 | 连点祭坛来召唤 | Tap the altar
help3           | 兵士を雇おう | 僱用士兵 | 雇用士兵 | Hire soldiers
help4           | 装備で攻撃力アップ | 用裝備提升攻擊力 | 用装备提升攻击力 | Unlock gear
help5           | フロアを修理しよう | 修理受損樓層 | 修理受损楼层 | Repair the floor
help6           | 火球をタップで防ごう | 點擊火球擋下它 | 点击火球挡下它 | Tap the fireball
help7           | 守護騎士を配備しよう | 部署守護騎士 | 部署守护骑士 | Post Defense Knights
help8           | ボスは回復する | 魔頭會恢復HP | 魔头会恢复HP | Bosses heal
help9           | 士気を高めよう | 提升士氣 | 提升士气 | Keep morale high
help10          | クリスタルとカジノ | 水晶與賭場 | 水晶与赌场 | Crystals and casino
thirty_seconds  | 30秒 | 30秒 | 30秒 | 30 sec
more_soldiers   | 兵士を増やす | 增加士兵 | 增加士兵 | More soldiers
mightier_spirit | 召喚を強化 | 升級召喚 | 升级召唤 | Mightier spirit
while_away      | 留守の間 | 離開時 | 离开时 | Away
while_watching  | 見守る間 | 觀戰時 | 观战时 | Watching
boss_hp         | ボスのHP | 魔頭HP | 魔头HP | Boss HP
"""
WORDS = {key.strip(): dict(zip(LANGUAGES, map(str.strip, forms), strict=True))
         for key, *forms in (row.split("|") for row in _TABLE.splitlines() if row)}


def word(key, language):
    return WORDS[key][language]
