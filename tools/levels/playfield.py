"""What every play scene holds besides its waves: camera, background, the long-lived sound players
and scene tracker, the game manager, the level driver, the formation container and the remover."""

import anim
from scenefile import clip, ref, sprite, template

MUSIC = ["music_home", "music_map", "music_play_1", "music_play_2", "music_play_3", "music_boss"]

FX_CLIPS = {
    "ButtonClick": "button_click", "PlayerWin": "win_jingle", "FinishCountCoins": "count_tick",
    "PlayerGetItem": "pickup_item", "PlayerGun1": "gun_laser_loop", "PlayerGun2": "gun_plasma_loop",
    "PlayerGun3": "gun_heavy_loop", "BonusTime": "bonus", "StoneDestruction": "rock_break",
    "ChickenFly": "chicken_fly", "SpinningSound": "spinning", "SpinningLose": "lose",
    "DisActiveBtn": "refused", "Gift1": "gift_open", "Gift2": "gift_sparkle", "GiftSuccess": "gift_reward",
    "PlayerDie1": "player_death_2", "PlayerDie2": "player_death_3",
}
FX_CLIP_LISTS = {
    "RandomCoins": ["coin_rain_%d" % i for i in range(1, 6)],
    "ChickenDie": ["chicken_death_%d" % i for i in range(1, 4)],
    "BossDie": ["boss_death_%d" % i for i in range(1, 5)],
    "PlayerDie": ["player_death_%d" % i for i in range(1, 4)],
    "coinPickup": ["coin_pickup_1", "coin_pickup_2"],
}

HOUSE = "house"
HUNT = "hunt"


def add_view(f, tint=(1, 1, 1, 1)):
    """The camera and the sky: the nebula tinted by `tint` (each level has its own) and two star
    layers drifting down at different speeds, the nearer one larger and faster."""
    f.add("camera", name="Main Camera", tag="MainCamera", position=(0, 0, -10),
          components=[{"type": "Camera", "orthographicSize": 5}])
    nebula = {"type": "SpriteRenderer", "sprite": sprite("bg_nebula"), "sortingOrder": -100}
    if list(tint) != [1, 1, 1, 1]:
        nebula["color"] = list(tint)
    f.add("nebula", name="Background", position=(0, 0, 20), components=[nebula])
    star_tint = [0.55 + 0.45 * c for c in tint[:3]]
    f.add("stars", name="StarField", position=(0, 0, 15), components=[
        {"type": "ScrollingBackground", "sprite": sprite("bg_stars"), "speed": [0, -0.35], "sortingOrder": -90,
         "color": star_tint + [0.7]}])
    f.add("stars.near", name="NearStars", position=(0, 0, 14), scale=1.6, components=[
        {"type": "ScrollingBackground", "sprite": sprite("bg_stars"), "speed": [0, -0.9], "sortingOrder": -89,
         "color": star_tint + [0.6]}])


def add_long_lived(f):
    """The music player, the sound-effect player and the scene tracker. The first scene's copies
    survive scene loads; the copies in later scenes remove themselves."""
    f.add("music", name="Music", components=[
        {"type": "AudioSource", "loop": True, "playOnAwake": False},
        {"type": "Music", "music": [clip(c) for c in MUSIC]}])
    fx = {"type": "FXSound", "SoundGun": ref("fxsound.gun", "AudioSource")}
    fx.update({k: clip(v) for k, v in FX_CLIPS.items()})
    fx.update({k: [clip(c) for c in v] for k, v in FX_CLIP_LISTS.items()})
    f.add("fxsound", name="FXSound", components=[{"type": "AudioSource", "playOnAwake": False}, fx])
    f.add("fxsound.gun", name="GunSound", parent="fxsound",
          components=[{"type": "AudioSource", "playOnAwake": False}])
    f.add("tracker", name="TrackingSceneController", components=[{"type": "TrackingSceneController"}])


def add_game_manager(f, scenes_value, hud, ship_id):
    f.add("gm", name="GameManager", components=[
        {"type": "GameManagerBehavior", "scenesValue": scenes_value, "waveLabel": hud["wave"],
         "waveMax": hud["wavemax"], "finalwave": hud["final"], "CoinText": hud["coins"],
         "Level_Infor": hud["level"], "powerText": hud["power"],
         "panel_LevelFailedUIController": ref(hud["failure"]), "panel_Victory": ref(hud["victory"]),
         "PauseBtn": ref(hud["pause"]), "scoreIngame": hud["score"]},
        {"type": "PlayScenes", "btn_Pause": ref(hud["pause"], "Button"), "Player_Ingame": ref(ship_id),
         "panel_Pause": ref(hud["pausepanel"])},
    ])


def add_formation(f, fire, items):
    """The formation container "ChickenHouse" (sway animation and the formation's fire and drops) and
    the fixed object divers hang from while they dive."""
    f.add(HOUSE, name="ChickenHouse", components=[
        {"type": "Animator", "controller": anim.sway(0.35, 3.0)},
        {"type": "RandomBulletEnemy", "timeSpawnBullet": fire["interval"], "minSpeedBullet": fire["minSpeed"],
         "maxSpeedBullet": fire["maxSpeed"], "rateSpawn": fire["chance"],
         "bulletTemplate": [template(t) for t in fire["bullets"]],
         "rateSpawnItem": items["item"], "rateSpawnPower": items["power"], "MaxPowerSpawn": items["maxPower"],
         "GunTemplate": [template("PickupGun%d" % i) for i in range(3)],
         "itemTemplate": template("PickupUpgrade"), "PowerTemplate": template("PickupPower"),
         "chickenDieEF": template("EffectChickenDie"), "begin": False},
    ])
    f.add(HUNT, name="ChickenStartHunt")


def add_remover(f):
    """Below the view: takes away whatever falls out of it (rocks at the end of their lane, missed
    coins and clovers)."""
    f.add("remover", name="Remover", position=(0, -7.6, 0), components=[
        {"type": "BoxCollider2D", "isTrigger": True, "size": [14, 2]}, {"type": "OnDestroyObj"}])


def add_level_manager(f, wave_ids):
    f.add("lm", name="LevelManager", components=[{"type": "LevelManager", "Level": [ref(w) for w in wave_ids]}])
