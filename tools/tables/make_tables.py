#!/usr/bin/env python3
"""Writes data/tables.json, the table dump the game server hands out at start-up.

Run from anywhere: python3 tools/tables/make_tables.py [--out PATH]
The JSON file is what the game and the local server read; this script is only how it is made.

Balance in short (stage s; the formulas live in the game code):
  * Monsters have 10 s^2 hit points (bosses and dungeon bosses 100 s^2), doubled every 1000 stages.
    A normal kill pays 1-3 pickups of 10 s gold, so income grows linearly while hit points grow with
    the square: equipment closes part of the gap, and gold bonuses, crits and levels the rest.
  * A shot does Level_dmg^2 damage before bonuses, so a new player's shot does 1. The two starting
    items (rows 0 and 20, owned at level 1) add 100 + 60 per level flat attack each: with 5 taps a
    second and no upgrades the bosses of stages 5 to 25 fall, the one of stage 30 does not. From
    there gold upgrades of Level_dmg carry the player.
  * Twenty thrown items unlock on stage clears from stage 1 to 980, about every 1.2x stages. Every
    second stage boss drops one of the four items unlocked most recently before its stage and adds a
    level (bosses past the 400th row, stage 2000, are drawn at random, so all items keep levelling
    late). Souls buy further levels; later items start higher, gain more attack % per level (tier t:
    2 + t, plus 1 + t // 5 a level) and reach higher levels, so items take over from Level_dmg as
    stages rise.
  * Legends (thrown, diamonds) and relics (passive, souls) drop in eight of the ten dungeons, which
    open from stage 30 to 2000; a dungeon boss has the hit points of a boss at its recommended stage,
    a little past the stage that opens it, so a dungeon is a challenge when it opens and a daily farm
    later. The last two dungeons pay diamonds and souls only.
  * A level-up costs Default_Price + Level_Per_Price x level: thrown items 10-105 souls plus 1-10 per
    level, relics 20-60 souls plus 3-9, legends 10-30 diamonds plus 1-3; pets and costumes take the
    currency they are bought with. A total-damage level (10 diamonds, +1 %) stays the cheaper
    diamond sink early; legend levels pay off once total damage is high.
  * Bonuses are small integers per level (the codex truncates ability values) and every ability is
    capped at its row's MaxLevel (isLevelLimit), so a grant past the top level (attendance, mail, a
    repeated package) can never raise a bonus beyond what the codex shows at MAX.
  * Headless play, 5 taps a second, the cheapest gold upgrade bought each second (no souls, diamonds,
    dungeons, potions or rebirths), over three seeds: stage 165-174 after 1 hour, 270-296 after 2,
    515-542 after 4 and 815-1000 after 6; the doubling of hit points at stage 1000 then slows it for
    about two hours; 1170-1285 after 10 hours, 1729-2081 after 15 and 2120-2205 after 20. The next
    doubling holds it near 3000 from about 40 hours on. Without upgrades it stays at stage 30.
  * Shop packages mirror the server's gift packages (codes 200-206, 219); diamond cards give about
    100 diamonds per 1,200 KRW with growing bonuses; soul cards trade diamonds for souls from 1:2 up.
  * Potions last 120 s. Achievements pay 10-20 diamonds for their first section and 2-5 more per
    section, over ladders long enough for stage 5000 and beyond.
"""

import argparse
import json
import os
import sys

# ---------------------------------------------------------------------------------------------------
# Enumerations (integer values as the dump carries them)
# ---------------------------------------------------------------------------------------------------

TABLE_NORMAL, TABLE_LEGEND, TABLE_RELIC, TABLE_CLOTH, TABLE_PET = range(5)
GRADE_NORMAL, GRADE_RARE, GRADE_SR = range(3)
PRICE_GOLD, PRICE_DIA, PRICE_SOUL = range(3)
ST_ATK, ST_RATE, ST_CRI, ST_CRID, ST_BOSSTIME, ST_GOLD = range(6)
OP_PLUS, OP_MINUS, OP_RATE = range(3)
PET_ATTACK, PET_SUPPORT = range(2)
ENEMY_NORMAL, ENEMY_BOSS, ENEMY_DUNGEONBOSS = range(3)
ATTEND_GOLD, ATTEND_DIA, ATTEND_SOUL, ATTEND_EQUIP = range(4)

SOUND = {
    "steel": 7,  # HitSoundSteal
    "sharp1": 8,  # HitSoundSharp01
    "sharp2": 9,  # HitSoundSharp02
    "stone": 10,  # HitSoundStone
    "guitar": 11,  # HitSoundGuitar
}
SOUND_NOT_THROWN = SOUND["stone"]  # pets, relics and costumes are never thrown

CARD_PACKAGE, CARD_DIA, CARD_CLOTH, CARD_PET, CARD_SOUL = range(5)
LIMIT_ANYTIME, LIMIT_DAY, LIMIT_WEEK, LIMIT_MONTH, LIMIT_EVER, LIMIT_WITH_DIA = range(6)
(TIER_1200, TIER_2500, TIER_3900, TIER_5900, TIER_12000, TIER_19000, TIER_25000, TIER_65000,
 TIER_119000) = range(9)
TIER_KRW = [1200, 2500, 3900, 5900, 12000, 19000, 25000, 65000, 119000]
LAYER_NORMAL, LAYER_RECOMMEND, LAYER_HIDE = range(3)
# Soul cards are bought with diamonds, not in the store, but a row still needs a product id. They take
# the diamond products (never sold out, no flag) and come after the diamond cards, so a completed
# store purchase, which delivers the first card of its product, always finds the diamond card.
PRODUCT_FIRST_DIA = 7
PRODUCT_COMMAND = 13  # c_014_commandpackage

ACH_TYPES = 9

# Equipment rows the game names by position, with the kind it expects there.
ROW_START_ITEM = 0
ROW_FIRST_PURCHASE_PET = 13
ROW_STAGE100_PET = 14
ROW_HAM = 16
ROW_VIDEO_PET = 17
ROW_NUGURI = 18
ROW_SECOND_START_ITEM = 20
ROW_PINKDRESS = 21
ROW_BLACKCLOTH = 22
ROW_MAGICCLOTH = 23
NAMED_ROWS = {
    ROW_START_ITEM: TABLE_NORMAL, ROW_FIRST_PURCHASE_PET: TABLE_PET, ROW_STAGE100_PET: TABLE_PET,
    ROW_HAM: TABLE_PET, ROW_VIDEO_PET: TABLE_PET, ROW_NUGURI: TABLE_PET, ROW_SECOND_START_ITEM: TABLE_NORMAL,
    ROW_PINKDRESS: TABLE_CLOTH, ROW_BLACKCLOTH: TABLE_CLOTH, ROW_MAGICCLOTH: TABLE_CLOTH,
}
# The codex stores a seen flag under each equipment objectName, beside these keys of the game.
PREFERENCE_KEYS = {"LOCALCODE", "LoginType", "SetAutoItemSetting", "GetAutoItem0", "GetAutoItem1",
                   "GetAutoItem2", "Review100", "LoadRank100", "MyRankCheck", "ressetTime", "OrvelAdsCount"}
BACKUP_KEY_ENDINGS = ("_COUNT", "_INDEX", ",JSON")


def table_id(row):
    return "ITEM_%d" % (1000 + row)


def safe_name(text):
    return text.replace(" ", "_").replace(".", "_")


def row_name(row):
    """The loaded row's object name that enemy drops refer to: "[TableID]_objectName"."""
    return "[%s]_%s" % (row["TableID"], safe_name(row["objectName"]))


def scale(value):
    """A display scale with two decimals, written without binary noise (1.4, not 1.4000000000000001)."""
    return round(value, 2)


def base(index, key, etc, tid, obj, spt, thumb):
    return {
        "IndexOfList": index,
        "LocalizationTextKey": key,
        "etcValue": etc,
        "TableID": tid,
        "objectName": obj,
        "AES": "",
        "spt_Index": spt,
        "Thumnail_index": thumb,
    }


def ability(status, operation, default, per_level, max_level, text):
    return {
        "isLock": False,
        "status": status,
        "operation": operation,
        "value": float(default),
        "Default_Status_Value": float(default),
        "Level_Per_Status": float(per_level),
        "isLevelLimit": True,
        "Level_Max": max_level,
        "UItext": text,
    }


# ---------------------------------------------------------------------------------------------------
# Equipment
# ---------------------------------------------------------------------------------------------------

# Thrown items: (row, object name, hit sound, unlock stage). Sorted by unlock stage, the list position
# is the item's tier.
NORMAL_ITEMS = [
    (0, "item_apple", "stone", 1),
    (20, "item_wooden_ladle", "steel", 1),
    (1, "item_pebble", "stone", 10),
    (2, "item_frying_pan", "steel", 25),
    (3, "item_kitchen_knife", "sharp1", 45),
    (4, "item_teapot", "stone", 70),
    (5, "item_scissors", "sharp2", 100),
    (6, "item_brick", "stone", 135),
    (7, "item_ukulele", "guitar", 175),
    (8, "item_iron_kettle", "steel", 220),
    (9, "item_throwing_star", "sharp1", 270),
    (10, "item_bowling_ball", "stone", 330),
    (11, "item_electric_guitar", "guitar", 400),
    (12, "item_anvil", "steel", 480),
    (24, "item_crystal_dagger", "sharp2", 560),
    (25, "item_meteor_rock", "stone", 650),
    (26, "item_golden_harp", "guitar", 740),
    (27, "item_star_shuriken", "sharp1", 830),
    (28, "item_titan_hammer", "steel", 920),
    (29, "item_comet_core", "stone", 980),
]

# Legends (thrown) and relics (passive) drop in dungeons: (row, object name, grade, sound).
CRIT_LEGENDS = (15, 30, 32)  # these add critical damage, the others gold
LEGENDS = [
    (15, "legend_flame_sword", GRADE_NORMAL, "sharp1"),
    (19, "legend_frost_spear", GRADE_NORMAL, "sharp2"),
    (30, "legend_thunder_axe", GRADE_RARE, "steel"),
    (31, "legend_dragon_lute", GRADE_RARE, "guitar"),
    (32, "legend_sun_mirror", GRADE_SR, "stone"),
    (33, "legend_void_blade", GRADE_SR, "sharp1"),
]
RELICS = [
    (34, "relic_lucky_coin", GRADE_NORMAL),
    (35, "relic_owl_feather", GRADE_NORMAL),
    (36, "relic_ruby_ring", GRADE_RARE),
    (37, "relic_hourglass", GRADE_RARE),
    (38, "relic_kings_crown", GRADE_SR),
    (39, "relic_world_seed", GRADE_SR),
]

EQUIP_ROWS = 40

# The two starting items add flat attack, which a new player's shot of 1 damage lacks.
START_ITEMS = (ROW_START_ITEM, ROW_SECOND_START_ITEM)
START_ATTACK = 100
START_ATTACK_PER_LEVEL = 60


def equip_row(index, obj, table_type, grade, max_level, sound, abilities, price_type, default_price,
              per_price, etc=None, getable=False, getable_stage=0, play_size=1.0, info=""):
    row = base(index, "T_EQUIP_NAME_%d" % index, etc if etc is not None else "T_EQUIP_INFO_%d" % index,
               table_id(index), obj, "Equip_" + obj, "EquipIcon_" + obj)
    row.update({
        "Tabletype": table_type,
        "grade": grade,
        "IndexOfMat": index,
        "MaxLevel": max_level,
        "Information": info,
        "PlaySize": scale(play_size),
        "GetableStage": getable_stage,
        "Getable": getable,
        "SoundTarget": sound,
        "List_ability": abilities,
        "Enhance_PriceType": price_type,
        "Default_Price": default_price,
        "Level_Per_Price": per_price,
    })
    return row


def normal_items():
    rows = []
    for tier, (index, obj, sound, stage) in enumerate(NORMAL_ITEMS):
        max_level = 20 + 4 * tier
        grade = GRADE_NORMAL if tier < 7 else (GRADE_RARE if tier < 14 else GRADE_SR)
        if index in START_ITEMS:
            attack = ability(ST_ATK, OP_PLUS, START_ATTACK, START_ATTACK_PER_LEVEL, max_level, "attack")
        else:
            attack = ability(ST_ATK, OP_RATE, 2 + tier, 1 + tier // 5, max_level, "attack %")
        kind = tier % 4
        if index == ROW_SECOND_START_ITEM:
            # The second starting item speeds up the first hour, while every level is cheap.
            second = ability(ST_GOLD, OP_RATE, 10, 2, 20, "gold %")
        elif kind == 0:
            second = ability(ST_GOLD, OP_RATE, 1 + tier // 4, 1 + tier // 6, 10 + tier, "gold %")
        elif kind == 1:
            second = ability(ST_CRID, OP_PLUS, 2 + tier, 1, 10 + 2 * tier, "critical damage")
        elif kind == 2:
            second = ability(ST_RATE, OP_PLUS, 1 + tier // 2, 1, 10 + 2 * tier, "attack count")
        else:
            second = ability(ST_CRI, OP_PLUS, 0, 1, 1 + tier // 4, "critical chance")
        item = equip_row(index, obj, TABLE_NORMAL, grade, max_level, SOUND[sound], [attack, second],
                         PRICE_SOUL, 10 + 5 * tier, 1 + tier // 2, getable=True, getable_stage=stage,
                         play_size=1.0 + 0.02 * tier, info="thrown item, unlocked at stage %d" % stage)
        item["Index"] = index
        rows.append(item)
    return rows


def drop_info(index, drop_chance):
    """How-to-get data of a dungeon drop: the text key naming its dungeon, and its chance in percent."""
    return "T_EQUIP_INFO_%d,%d" % (index, drop_chance[index])


def legend_items(drop_chance):
    rows = []
    for index, obj, grade, sound in LEGENDS:
        step = grade + 1
        max_level = 50 + 25 * grade
        attack = ability(ST_ATK, OP_RATE, 8 * step, step, max_level, "attack %")
        if index in CRIT_LEGENDS:
            second = ability(ST_CRID, OP_PLUS, 10 * step, step, max_level, "critical damage")
        else:
            second = ability(ST_GOLD, OP_RATE, 3 * step, 1, max_level, "gold %")
        item = equip_row(index, obj, TABLE_LEGEND, grade, max_level, SOUND[sound], [attack, second],
                         PRICE_DIA, 10 + 10 * grade, 1 + grade,
                         etc=drop_info(index, drop_chance), play_size=1.3 + 0.1 * grade,
                         info="thrown legend, dungeon drop")
        item["Index"] = index
        rows.append(item)
    return rows


def relic_items(drop_chance):
    specs = {
        34: (ability(ST_GOLD, OP_RATE, 6, 1, 100, "gold %"),
             ability(ST_GOLD, OP_PLUS, 10, 2, 100, "gold")),
        35: (ability(ST_CRI, OP_PLUS, 1, 1, 5, "critical chance"),
             ability(ST_CRID, OP_PLUS, 6, 1, 100, "critical damage")),
        36: (ability(ST_ATK, OP_RATE, 8, 1, 150, "attack %"),
             ability(ST_ATK, OP_PLUS, 50, 10, 150, "attack")),
        37: (ability(ST_RATE, OP_RATE, 3, 1, 50, "attack speed %"),
             ability(ST_RATE, OP_PLUS, 10, 1, 50, "attack count")),
        38: (ability(ST_GOLD, OP_RATE, 15, 1, 200, "gold %"),
             ability(ST_ATK, OP_RATE, 16, 1, 200, "attack %")),
        39: (ability(ST_ATK, OP_RATE, 24, 2, 200, "attack %"),
             ability(ST_CRID, OP_PLUS, 15, 2, 200, "critical damage")),
    }
    rows = []
    for index, obj, grade in RELICS:
        max_level = 100 + 50 * grade
        abilities = [dict(a, Level_Max=min(a["Level_Max"], max_level)) for a in specs[index]]
        item = equip_row(index, obj, TABLE_RELIC, grade, max_level, SOUND_NOT_THROWN, abilities, PRICE_SOUL,
                         20 + 20 * grade, 3 + 3 * grade, etc=drop_info(index, drop_chance),
                         info="passive relic, dungeon drop")
        item["Index"] = index
        rows.append(item)
    return rows


def pets():
    # (row, name, grade, pet type, currency, ratios attack/rate/cri/crid, abilities, how it is won)
    specs = [
        (ROW_FIRST_PURCHASE_PET, "pet_angel_fairy", GRADE_RARE, PET_ATTACK, PRICE_DIA, (0.5, 1.0, 1.0, 1.0),
         [ability(ST_ATK, OP_RATE, 8, 1, 100, "attack %"),
          ability(ST_GOLD, OP_RATE, 3, 1, 30, "gold %")],
         "first purchase bonus"),
        (ROW_STAGE100_PET, "pet_baby_dragon", GRADE_RARE, PET_ATTACK, PRICE_SOUL, (1.0, 0.5, 1.0, 1.0),
         [ability(ST_ATK, OP_RATE, 6, 1, 100, "attack %"),
          ability(ST_CRID, OP_PLUS, 6, 1, 100, "critical damage")],
         "stage 100 boss"),
        (ROW_HAM, "pet_hamster", GRADE_NORMAL, PET_SUPPORT, PRICE_DIA, (0.3, 2.0, 1.0, 1.0),
         [ability(ST_GOLD, OP_RATE, 6, 1, 50, "gold %"),
          ability(ST_RATE, OP_PLUS, 10, 1, 50, "attack count")],
         "bought for 500 diamonds"),
        (ROW_VIDEO_PET, "pet_star_cat", GRADE_SR, PET_ATTACK, PRICE_DIA, (0.6, 1.5, 1.0, 1.0),
         [ability(ST_CRI, OP_PLUS, 1, 1, 5, "critical chance"),
          ability(ST_ATK, OP_RATE, 6, 1, 100, "attack %")],
         "50 rewarded videos"),
        (ROW_NUGURI, "pet_raccoon", GRADE_SR, PET_ATTACK, PRICE_SOUL, (0.8, 1.0, 1.0, 1.0),
         [ability(ST_ATK, OP_RATE, 12, 1, 100, "attack %"),
          ability(ST_GOLD, OP_RATE, 6, 1, 50, "gold %")],
         "bought for 2500 souls"),
    ]
    rows = []
    for index, obj, grade, pet_type, currency, ratios, abilities, how in specs:
        default_price, per_price = (30, 3) if currency == PRICE_DIA else (50, 5)
        pet = equip_row(index, obj, TABLE_PET, grade, 100, SOUND_NOT_THROWN, abilities, currency,
                        default_price, per_price, info="pet: " + how)
        pet.update({
            "petType": pet_type,
            "ratio_Attack": ratios[0],
            "ratio_Rate": ratios[1],
            "ratio_Cri": ratios[2],
            "ratio_Crid": ratios[3],
        })
        rows.append(pet)
    return rows


def cloths():
    specs = [
        (ROW_PINKDRESS, "cloth_pink_dress", GRADE_RARE, PRICE_SOUL, "skin_1_Pink dress",
         [ability(ST_GOLD, OP_RATE, 3, 1, 50, "gold %"),
          ability(ST_ATK, OP_RATE, 4, 1, 50, "attack %")],
         "bought for 1000 souls"),
        (ROW_BLACKCLOTH, "cloth_black_uniform", GRADE_SR, PRICE_DIA, "skin_2_Black_Uniform",
         [ability(ST_ATK, OP_RATE, 12, 1, 50, "attack %"),
          ability(ST_CRID, OP_PLUS, 9, 1, 50, "critical damage")],
         "bought for 3000 diamonds"),
        (ROW_MAGICCLOTH, "cloth_knight_armor", GRADE_SR, PRICE_DIA, "skin_3_Knight",
         [ability(ST_ATK, OP_RATE, 8, 1, 50, "attack %"),
          ability(ST_RATE, OP_RATE, 3, 1, 30, "attack speed %")],
         "magic costume package"),
    ]
    rows = []
    for index, obj, grade, currency, skin, abilities, how in specs:
        default_price, per_price = (50, 10) if currency == PRICE_DIA else (100, 20)
        cloth = equip_row(index, obj, TABLE_CLOTH, grade, 50, SOUND_NOT_THROWN, abilities, currency,
                          default_price, per_price, info="costume: " + how)
        cloth["clothStringData"] = skin
        rows.append(cloth)
    return rows


# ---------------------------------------------------------------------------------------------------
# Dungeons: (boss name shown in the fight, boss picture stem, stage that opens it, recommended stage,
#            entry price, drop 1, its chance, drop 2, its chance, diamonds, their chance, souls, their chance)
# ---------------------------------------------------------------------------------------------------

DUNGEONS = [
    ("Goblin Chief", "GoblinChief", 30, 40, 50, 15, 40, None, 0, 20, 100, 10, 50),
    ("Mill Ghost", "MillGhost", 80, 100, 80, 34, 40, None, 0, 20, 80, 20, 60),
    ("Ice Golem", "IceGolem", 150, 180, 100, 19, 35, 35, 25, 30, 80, 30, 60),
    ("Thunder Roc", "ThunderRoc", 250, 300, 150, 30, 30, 36, 20, 30, 70, 50, 60),
    ("Sand Wyrm", "SandWyrm", 400, 480, 200, 37, 25, None, 0, 40, 70, 80, 60),
    ("Elder Dragon", "ElderDragon", 600, 720, 250, 31, 30, None, 0, 50, 60, 120, 60),
    ("Sea Serpent", "SeaSerpent", 850, 1000, 300, 32, 25, 38, 15, 60, 60, 180, 60),
    ("Void Knight", "VoidKnight", 1200, 1400, 400, 33, 25, 39, 15, 80, 60, 250, 60),
    ("Golden Mimic", "GoldenMimic", 1600, 1850, 500, None, 0, None, 0, 100, 100, 400, 100),
    ("Crystal Titan", "CrystalTitan", 2000, 2300, 600, None, 0, None, 0, 150, 100, 600, 100),
]


def dungeon_rows():
    rows = []
    for i, spec in enumerate(DUNGEONS):
        name, boss, req, rec, price, d1, c1, d2, c2, dia, dia_per, soul, soul_per = spec
        row = base(i, "T_DUNGEON_NAME_%d" % i, "", "DUNGEON_%d" % (100 + i), name, "DungeonCard_" + boss,
                   "DungeonThumb_" + boss)
        row.update({
            "TimeLimit": 20.0,
            "RequireStage": req,
            "RecommandStage": rec,
            "Sprite_Background_index": "DungeonBG_%d" % i,
            "Sprite_Enemy_index": "DungeonBoss_" + boss,
            "Sprite_Enemy_Thumnail_index": "DungeonThumb_" + boss,
            "PlaySize": scale(1.3 + 0.05 * i),
            "RequireDia": price,
            "GetMoneyIndex": 3 * rec,
            "Dia": dia,
            "Dia_per": float(dia_per),
            "Soul": soul,
            "Soul_per": float(soul_per),
            "DropItem_01_index": table_id(d1) if d1 is not None else "",
            "DropItem_01_Chance": float(c1),
            "DropItem_02_index": table_id(d2) if d2 is not None else "",
            "DropItem_02_Chance": float(c2),
            "Information": "opens after stage %d" % req,
        })
        rows.append(row)
    return rows


def drop_chances():
    chances = {}
    for d in DUNGEONS:
        for item, chance in ((d[5], d[6]), (d[7], d[8])):
            if item is not None:
                assert item not in chances, "each legend and relic drops in one dungeon only"
                chances[item] = chance
    return chances


def equipment():
    chances = drop_chances()
    rows = normal_items() + legend_items(chances) + relic_items(chances) + pets() + cloths()
    rows.sort(key=lambda r: r["IndexOfList"])
    assert [r["IndexOfList"] for r in rows] == list(range(EQUIP_ROWS))
    return rows


# ---------------------------------------------------------------------------------------------------
# Enemies
# ---------------------------------------------------------------------------------------------------

MONSTERS = [
    "Slime", "Mushroom", "Snail", "Bat", "Rat", "Beetle", "Frog", "Crow", "Wolf", "Boar",
    "Goblin", "Kobold", "Spider", "Scorpion", "Imp", "Skeleton", "Zombie", "Ghost", "Gargoyle", "Harpy",
    "Orc", "Lizardman", "Mummy", "Golem", "Yeti", "Minotaur", "Centaur", "Wyvern", "Troll", "Ogre",
    "DarkElf", "Lamia", "Cyclops", "Chimera", "Basilisk", "Manticore", "Griffin", "Wraith", "Lich",
    "Behemoth",
]
BOSSES = [
    "KingSlime", "GiantMushroom", "BatQueen", "RatKing", "StagBeetle", "ToadLord", "CrowWitch", "DireWolf",
    "IronBoar", "GoblinKing", "KoboldShaman", "SpiderQueen", "EmperorScorpion", "ImpLord", "BoneKnight",
    "ZombieGiant", "Banshee", "StoneGargoyle", "HarpyQueen", "OrcWarlord", "LizardKing", "Pharaoh",
    "IronGolem", "FrostYeti", "MinotaurChief", "CentaurArcher", "WyvernRider", "CaveTroll", "OgreMage",
    "DarkElfQueen", "LamiaEmpress", "CyclopsSmith", "ChimeraAlpha", "BasiliskLord", "ManticoreKing",
    "StormGriffin", "WraithLord", "ArchLich", "AncientBehemoth", "DemonLord",
]


def normal_enemies():
    rows = []
    for i, name in enumerate(MONSTERS):
        row = base(i, "T_ENEMY_NAME_%d" % i, "", "ENEMY_%d" % (1000 + i), "enemy_" + name, "Monster_" + name,
                   "")
        row.update({
            "playSize": scale(1.0 + 0.01 * (i % 10)),
            "enemyType": ENEMY_NORMAL,
            "Index": i,
            # The first monster slot reaches row i from stage 5 i on.
            "IncountStage": max(1, 5 * i),
            "DropItem_index": "",
        })
        rows.append(row)
    return rows


# Boss rows run to stage 2000, so the last items keep levelling to their caps for a thousand stages
# after they unlock; past the last row the game picks a row at random, so every item keeps receiving
# boss drops in the late game.
BOSS_ROWS = 400
BOSS_DROP_CHOICES = 4  # a boss drops one of the four items unlocked most recently before its stage


def stage_bosses(equip):
    """Boss b guards stage 5 (b + 1); the same 40 kinds return, larger, every 200 stages."""
    by_index = {r["IndexOfList"]: r for r in equip}
    rows = []
    for b in range(BOSS_ROWS):
        kind, rank = b % len(BOSSES), b // len(BOSSES)
        name = BOSSES[kind]
        stage = 5 * (b + 1)
        # Strictly earlier: an item unlocked by this very stage is granted after the boss dies.
        unlocked = [index for index, _, _, unlock in NORMAL_ITEMS if unlock < stage]
        recent = unlocked[-BOSS_DROP_CHOICES:]
        drop = by_index[recent[-1 - (b // 2) % len(recent)]] if b % 2 == 0 else None
        row = base(b, "T_BOSS_NAME_%d" % kind, "", "BOSS_%d" % (1000 + b), "boss_%s_%d" % (name, rank + 1),
                   "Boss_" + name, "")
        row.update({
            "playSize": scale(1.3 + 0.1 * rank),
            "enemyType": ENEMY_BOSS,
            "Index": b,
            "IncountStage": stage,
            "DropItem_index": row_name(drop) if drop else "",
        })
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------------
# Potions
# ---------------------------------------------------------------------------------------------------

BUFF_SECONDS = 120.0


# Red doubles the attack, green adds 500 to the attack count, yellow doubles the gold.
POTIONS = [("potion_red", "Img_power_Portion"), ("potion_green", "Img_speed_Portion"),
           ("potion_yellow", "Img_gold_Portion")]


def buffs():
    rows = []
    for i, (obj, sprite) in enumerate(POTIONS):
        row = base(i, "T_BUFF_NAME_%d" % i, "", "BUFF_%d" % (100 + i), obj, sprite, sprite)
        row["remainTime_max"] = BUFF_SECONDS
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------------
# Shop
# ---------------------------------------------------------------------------------------------------

# Text keys of the three information lines of a package card (the shell fills in the amounts).
LINE_DIA, LINE_SOUL, LINE_POTION, LINE_NONE = "UI_ETC_054", "UI_ETC_055", "UI_ETC_056", "null"
LINE_BONUS = "UI_ETC_058"  # the bonus line of diamond and soul cards
CARD_LINES = 3


def shop_cards():
    # (product, type, limit, tier, sprite, dia, soul, potion, gift rows, info lines, order layer, sale %)
    store = [
        (0, CARD_PACKAGE, LIMIT_EVER, TIER_5900, "Img_package_01", 1000, 1000, 0, [], None, LAYER_RECOMMEND,
         50),
        (1, CARD_PACKAGE, LIMIT_DAY, TIER_1200, "Img_package_02", 500, 1000, 100, [], None, LAYER_RECOMMEND,
         70),
        (2, CARD_CLOTH, LIMIT_EVER, TIER_12000, "Img_package_03", 1000, 0, 0, [ROW_MAGICCLOTH], None,
         LAYER_NORMAL, 0),
        (3, CARD_PACKAGE, LIMIT_EVER, TIER_5900, "Img_package_04", 1000, 0, 100, [], "T_SHOP_INFO_3",
         LAYER_NORMAL, 0),
        (4, CARD_PACKAGE, LIMIT_EVER, TIER_5900, "Img_package_05", 1000, 0, 100, [], "T_SHOP_INFO_4",
         LAYER_NORMAL, 0),
        (5, CARD_PACKAGE, LIMIT_DAY, TIER_2500, "Img_package_06", 500, 0, 500, [], None, LAYER_NORMAL, 0),
        (6, CARD_PACKAGE, LIMIT_DAY, TIER_2500, "Img_package_07", 500, 3000, 0, [], None, LAYER_NORMAL, 0),
        (7, CARD_DIA, LIMIT_ANYTIME, TIER_1200, "Img_dia_01", 120, 0, 0, [], "20", LAYER_NORMAL, 0),
        (8, CARD_DIA, LIMIT_ANYTIME, TIER_5900, "Img_dia_02", 650, 0, 0, [], "150", LAYER_NORMAL, 0),
        (9, CARD_DIA, LIMIT_ANYTIME, TIER_12000, "Img_dia_03", 1440, 0, 0, [], "440", LAYER_NORMAL, 10),
        (10, CARD_DIA, LIMIT_ANYTIME, TIER_25000, "Img_dia_04", 3250, 0, 0, [], "1250", LAYER_NORMAL, 20),
        (11, CARD_DIA, LIMIT_ANYTIME, TIER_65000, "Img_dia_05", 9100, 0, 0, [], "4100", LAYER_NORMAL, 30),
        (12, CARD_DIA, LIMIT_ANYTIME, TIER_119000, "Img_dia_06", 17850, 0, 0, [], "7850", LAYER_RECOMMEND,
         40),
        (PRODUCT_COMMAND, CARD_PACKAGE, LIMIT_EVER, TIER_5900, "Img_package_09", 1000, 0, 100, [],
         "T_SHOP_INFO_13", LAYER_NORMAL, 0),
    ]
    # Soul cards are bought with diamonds: (diamonds, souls, bonus souls shown on the card).
    soul = [(100, 200, 0), (500, 1100, 100), (1000, 2400, 400), (2500, 6500, 1500), (5000, 14000, 4000),
            (10000, 30000, 10000)]

    rows = []
    for product, kind, limit, tier, sprite, dia, souls, potion, gifts, extra, layer, sale in store:
        index = len(rows)
        if kind == CARD_DIA:
            etc = extra  # the bonus diamonds, shown as their own line
            lines = [LINE_DIA, LINE_BONUS, ""]
        else:
            amounts = ((LINE_DIA, dia), (LINE_SOUL, souls), (LINE_POTION, potion))
            keys = [key for key, amount in amounts if amount]
            keys += ["T_EQUIP_NAME_%d" % g for g in gifts] + ([extra] if extra else [])
            assert len(keys) <= CARD_LINES, "a card shows three lines"
            keys += [LINE_NONE] * (CARD_LINES - len(keys))
            etc = ",".join(keys)
            lines = [k if k != LINE_NONE else "" for k in keys]
        # The command package gets a card in the package strip anyway; a shown row would make a second.
        display = product != PRODUCT_COMMAND
        rows.append(shop_card(index, product, kind, limit, tier, sprite, dia, souls, potion, gifts, etc,
                              lines, layer, sale, display=display))
    for i, (price, souls, bonus) in enumerate(soul):
        index = len(rows)
        rows.append(shop_card(index, PRODUCT_FIRST_DIA + i, CARD_SOUL, LIMIT_WITH_DIA, TIER_1200,
                              "Img_stone_%02d" % (i + 1), 0, souls, 0, [], str(bonus),
                              [LINE_SOUL, LINE_BONUS if bonus else "", ""], LAYER_NORMAL, 0, dia_price=price))
    return rows


def shop_card(index, product, kind, limit, tier, sprite, dia, souls, potion, gifts, etc, lines, layer, sale,
              display=True, dia_price=0):
    row = base(index, "T_SHOP_NAME_%d" % index, etc, "SHOP_%d" % (100 + index), "shop_card_%d" % index,
               sprite, sprite)
    row.update({
        "productID": product,
        "type": kind,
        "type_purchase": limit,
        "puchase_dia_value": dia_price,
        "PackagePrice": tier,
        "PackageSalesPrice": 0 if limit == LIMIT_WITH_DIA else TIER_KRW[tier],
        "Date_Start_posting": "",
        "Date_End_posting": "",
        "orderLayer": layer,
        "orderLayerValue": index,
        "salePer": sale,
        "isDisplay": display,
        "ShowBundleLevel": 0,
        "SimpleExplanationLine_01": lines[0],
        "SimpleExplanationLine_02": lines[1],
        "SimpleExplanationLine_03": lines[2],
        "Gift_Dia": dia,
        "Gift_Soul": souls,
        "Gift_Potion": potion,
        "GiftsList_index": [table_id(g) for g in gifts],
    })
    return row


# ---------------------------------------------------------------------------------------------------
# Achievements: one row per counter, in counter order.
# (object name, sections, section width, first price, price step)
# ---------------------------------------------------------------------------------------------------

ACHIEVEMENTS = [
    ("ach_attendance", 100, 3, 20, 5),
    ("ach_stage_clear", 200, 25, 10, 2),
    ("ach_character_upgrade", 200, 100, 10, 2),
    ("ach_codex_level_up", 200, 10, 10, 2),
    ("ach_dungeon_clear", 200, 5, 15, 3),
    ("ach_ad_view", 100, 10, 20, 5),
    ("ach_monster_kill", 200, 500, 10, 2),
    ("ach_soul_gained", 200, 500, 10, 2),
    ("ach_potion_use", 200, 10, 10, 2),
]


def achievements():
    assert len(ACHIEVEMENTS) == ACH_TYPES
    rows = []
    for i, (obj, sections, dist, price, step) in enumerate(ACHIEVEMENTS):
        row = base(i, "T_ACH_NAME_%d" % i, "T_ACH_INFO_%d" % i, "ACH_%d" % (100 + i), obj,
                   "AchIcon_" + obj[4:], "")
        row.update({
            "type": i,
            "infomation": obj[4:].replace("_", " "),
            "value": dist,
            "reward": price,
            "sheet_Index_Max": sections,
            # The section text shows the target that makes it claimable (its upper bound).
            "sheet_Section_StartPoint": dist,
            "sheet_Section_dist": dist,
            "sheet_PriceType": PRICE_DIA,
            "sheet_Default_Price": price,
            "sheet_IndexPer_Price": step,
        })
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------------
# Attendance: the first cycle once, then the live cycle for ever. The live cycle grants no equipment,
# since a repeated grant would level a row without end.
# ---------------------------------------------------------------------------------------------------

FIRST_CYCLE = [("DIA", 100), ("POTION", 5), ("SOUL", 100), ("DIA", 150), ("POTION", 10), ("SOUL", 200),
               ("EQUIP", 15), ("DIA", 200), ("POTION", 10), ("SOUL", 300), ("DIA", 250), ("POTION", 20),
               ("SOUL", 500), ("EQUIP", ROW_PINKDRESS)]
LIVE_CYCLE = [("DIA", 50), ("POTION", 3), ("SOUL", 50), ("DIA", 50), ("POTION", 5), ("SOUL", 100),
              ("DIA", 100), ("POTION", 5), ("SOUL", 100), ("DIA", 100), ("POTION", 10), ("SOUL", 200),
              ("DIA", 150), ("DIA", 300)]
ATTEND_DAYS = 14
ATTEND_PRICE_TYPE = {"DIA": ATTEND_DIA, "SOUL": ATTEND_SOUL, "EQUIP": ATTEND_EQUIP,
                     "POTION": ATTEND_GOLD}  # potions have no kind of their own; the field is not read


def attendance(equip):
    names = {r["IndexOfList"]: r["objectName"] for r in equip}
    rows = []
    cycles = (("attend_first_cycle", FIRST_CYCLE), ("attend_live_cycle", LIVE_CYCLE))
    for cycle, (obj, gifts) in enumerate(cycles):
        assert len(gifts) == ATTEND_DAYS
        row = base(cycle, "T_ATTEND_NAME_%d" % cycle, "", "ATTEND_%d" % (100 + cycle), obj, "", "")
        days = []
        for day, (kind, n) in enumerate(gifts):
            described = names[n] if kind == "EQUIP" else "%d %s" % (n, kind.lower())
            days.append({"Index": day, "priceType": ATTEND_PRICE_TYPE[kind],
                         "GiftAction": "ACTION_%s_%d" % (kind, n), "GiftInfomation": described})
        row.update({"info": "first 14 days" if cycle == 0 else "repeating 14 days", "list": days})
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------------
# Consistency of the dump: what the game reaches by position or by reference must be there.
# ---------------------------------------------------------------------------------------------------

def check(dump):
    equip = dump["EQUIP_ITEM"]
    for table, rows in dump.items():
        if table != "ATTEND":
            assert [r["IndexOfList"] for r in rows] == list(range(len(rows))), table
    for index, kind in NAMED_ROWS.items():
        assert equip[index]["Tabletype"] == kind, "equipment row %d" % index
    # The codex words the how-to-get text of these two rows by their TableID.
    assert equip[ROW_START_ITEM]["TableID"] == "ITEM_1000"
    assert equip[ROW_STAGE100_PET]["TableID"] == "ITEM_1014"

    names = [r["objectName"] for r in equip]
    assert len(set(names)) == len(names), "equipment objectNames are unique"
    for name in names:
        assert name not in PREFERENCE_KEYS and not name.endswith(BACKUP_KEY_ENDINGS), name
    for row in equip:
        assert len(row["List_ability"]) >= 2, row["objectName"]

    items = [r for r in equip if r["Tabletype"] in (TABLE_NORMAL, TABLE_LEGEND, TABLE_RELIC)]
    by_name = {row_name(r) for r in items}
    by_id = {r["TableID"] for r in items}
    for boss in dump["ENEMY_STAGEBOSS"]:
        assert boss["DropItem_index"] in by_name | {""}, boss["objectName"]
    for dungeon in dump["DUNGEON_LIST"]:
        drops = {dungeon["DropItem_01_index"], dungeon["DropItem_02_index"]}
        assert drops <= by_id | {""}, dungeon["objectName"]
    for card in dump["SHOPCARD_LIST"]:
        assert set(card["GiftsList_index"]) <= {r["TableID"] for r in equip}, card["objectName"]
    store = [c["productID"] for c in dump["SHOPCARD_LIST"] if c["type_purchase"] != LIMIT_WITH_DIA]
    assert sorted(store) == list(range(PRODUCT_COMMAND + 1)), "one store card per product"
    assert len(dump["ACHIEVEMENT_LIST"]) == ACH_TYPES and len(dump["BUFF_LIST"]) == len(POTIONS)
    for cycle in dump["ATTEND"]:
        for day in cycle["list"]:
            _, kind, n = day["GiftAction"].split("_")
            assert kind != "EQUIP" or int(n) < len(equip), day["GiftAction"]


def build():
    equip = equipment()
    return {
        "ACHIEVEMENT_LIST": achievements(),
        "BUFF_LIST": buffs(),
        "DUNGEON_LIST": dungeon_rows(),
        "ENEMY_NORMAL": normal_enemies(),
        "ENEMY_STAGEBOSS": stage_bosses(equip),
        "EQUIP_ITEM": equip,
        "SHOPCARD_LIST": shop_cards(),
        "ATTEND": attendance(equip),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data", "tables.json"))
    args = parser.parse_args()
    dump = build()
    check(dump)
    text = json.dumps(dump, indent=1, ensure_ascii=False) + "\n"
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %s (%d bytes)" % (os.path.normpath(args.out), len(text)), file=sys.stderr)


if __name__ == "__main__":
    main()
