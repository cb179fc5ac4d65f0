"""The object templates of the shooter: enemies, bullets, pickups, coins and effects.

Each builder returns a SceneFile with one root object (id "root"). Tags other than the ones the game
looks up ("enemy", "Player", "Clover", "Finish") only sort objects for the autopilot and the reader.
"""

import anim
from scenefile import SceneFile, ref, sprite, template

# Drawing order, back to front.
ORDER_ENEMY = 10
ORDER_PICKUP = 20
ORDER_COIN = 22
ORDER_ENEMY_BULLET = 30
ORDER_PLAYER_BULLET = 35
ORDER_EFFECT = 50

PLAYER_DIE = "EffectPlayerDie"


def renderer(name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite(name), "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def trigger_circle(radius):
    return {"type": "CircleCollider2D", "isTrigger": True, "radius": radius}


def trigger_box(w, h):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]}


# --- enemies -------------------------------------------------------------------------------------

CHICKENS = {
    # name: (sprite colour, hit points, score)
    "ChickenRed": ("red", 3, 100),
    "ChickenBlue": ("blue", 6, 200),
    "ChickenGold": ("gold", 4, 300),
    "ChickenGreen": ("green", 4, 250),
    "ChickenPurple": ("purple", 11, 450),
    # Its hit points come from the spawner (HeathChicken): the endless scene armours it lap by lap.
    "ChickenSteel": ("steel", 0, 600),
}


def chicken(name, colour, heath, score):
    f = SceneFile()
    f.add("root", name=name, tag="enemy", layer="Enemies", components=[
        {"type": "MoveEnemy", "scoreBonus": score, "Heath": heath, "ChickenValue": 1,
         "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(0.3),
    ])
    f.add("body", name="Body", parent="root", components=[
        {"type": "Animator", "controller": anim.flier_with_hit(["Up", "Down"], 0.16, ["Up", "Down"])},
        {"type": "StopHitBullet"},
    ])
    f.add("up", name="Up", parent="body", components=[renderer("chicken_%s_0" % colour, ORDER_ENEMY)])
    f.add("down", name="Down", parent="body", active=False,
          components=[renderer("chicken_%s_1" % colour, ORDER_ENEMY)])
    return f


def rock():
    f = SceneFile()
    f.add("root", name="Rock", tag="enemy", layer="Enemies", components=[
        {"type": "MoveEnemy", "scoreBonus": 50, "Heath": 6, "ChickenValue": 2,
         "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(0.32),
    ])
    f.add("body", name="Body", parent="root", components=[
        renderer("rock", ORDER_ENEMY),
        {"type": "Rotate"},
        {"type": "Animator", "controller": anim.flier_with_hit([], 1.0, [""])},
        {"type": "StopHitBullet"},
    ])
    return f


# --- bullets -------------------------------------------------------------------------------------

def player_bullet(name, art, speed, damage, size):
    f = SceneFile()
    f.add("root", name=name, tag="PlayerBullet", layer="PlayerBullets", components=[
        {"type": "BulletBehavior", "speed": speed, "damage": damage,
         "BossDie_EF": template("EffectBossDie"), "CoinTemplate": template("Coin"),
         "CloverTemplate": template("Clover")},
        trigger_box(*size),
        renderer(art, ORDER_PLAYER_BULLET),
    ])
    return f


# Gun type 0 (laser) fires often and thin; type 1 (plasma) sets its own rate in code; type 2 (heavy)
# fires slowly, its four bullets growing in damage with the fire level. Fast bullets hit sooner and
# leave the view sooner, so fewer of them are in flight at a time.
PLAYER_BULLETS = {
    "BulletGun0": ("bullet_gun0", 17.0, 1, (0.12, 0.4)),
    "BulletGun1": ("bullet_gun1", 15.0, 1, (0.2, 0.2)),
    "BulletGun2_0": ("bullet_gun2_0", 13.0, 2, (0.12, 0.38)),
    "BulletGun2_1": ("bullet_gun2_1", 13.0, 3, (0.2, 0.4)),
    "BulletGun2_2": ("bullet_gun2_2", 13.0, 4, (0.24, 0.44)),
    "BulletGun2_3": ("bullet_gun2_3", 13.0, 5, (0.34, 0.56)),
}


def egg(name, scale):
    f = SceneFile()
    f.add("root", name=name, tag="EnemyBullet", layer="EnemyBullets", scale=scale, components=[
        {"type": "BulletEnemy", "speed": 3.0, "Template_BulletDestroy": template("EffectEggBurst"),
         "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(0.09),
        renderer("bullet_egg", ORDER_ENEMY_BULLET),
    ])
    return f


def homing_orb(name, speed, lifetime, scale=1.0):
    f = SceneFile()
    f.add("root", name=name, tag="EnemyBullet", layer="EnemyBullets", scale=scale, components=[
        {"type": "BulletDuoiPlayer", "speed": speed, "timeDieBullet": lifetime, "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(0.11),
        renderer("bullet_orb", ORDER_ENEMY_BULLET),
    ])
    return f


# --- pickups and coins ---------------------------------------------------------------------------

PICKUPS = {
    # name: (sprite, valueItem)
    "PickupGun0": ("pickup_gun0", 0),
    "PickupGun1": ("pickup_gun1", 1),
    "PickupGun2": ("pickup_gun2", 2),
    "PickupUpgrade": ("pickup_upgrade", 3),
    "PickupPower": ("pickup_power", 4),
}


def pickup(name, art, value):
    f = SceneFile()
    f.add("root", name=name, tag="Item", layer="Pickups", components=[
        {"type": "MoveItem", "speed": 1.5, "valueItem": value, "EF_TakeItem": template("EffectTakeItem")},
        trigger_circle(0.26),
        renderer(art, ORDER_PICKUP),
    ])
    return f


def clover():
    f = SceneFile()
    f.add("root", name="Clover", tag="Clover", layer="Pickups", components=[
        {"type": "Rigidbody2D", "gravityScale": 0.1},
        trigger_circle(0.24),
        renderer("clover", ORDER_PICKUP),
        {"type": "Rotate"},
    ])
    return f


# Where the clover rain drops its first coin: the coin template's own position.
COIN_TEMPLATE_AT = (0, 3.0, 0)


def coin():
    """A falling coin; its first child is the flash shown once it is taken."""
    f = SceneFile()
    f.add("root", name="Coin", tag="Coin", layer="Pickups", position=COIN_TEMPLATE_AT, components=[
        {"type": "Rigidbody2D", "gravityScale": 0.14},
        trigger_circle(0.22),
        {"type": "CoinController", "EF_TakeItem": template("EffectCoinFlash"), "timeDelay": 0.2},
    ])
    f.add("taken", name="Taken", parent="root", active=False, scale=2.5,
          components=[renderer("spark", ORDER_COIN + 1, [1, 0.9, 0.4, 1])])
    frames = ["Coin0", "Coin1", "Coin2", "Coin3"]
    f.add("spin", name="Spin", parent="root",
          components=[{"type": "Animator", "controller": anim.flipbook(frames, 0.1)}])
    for i, frame in enumerate(frames):
        f.add("spin.%d" % i, name=frame, parent="spin", active=i == 0,
              components=[renderer("coin_%d" % i, ORDER_COIN)])
    return f


# --- effects -------------------------------------------------------------------------------------

def particles(burst, lifetime, speed, size, color, duration=0.2):
    return {"type": "ParticleSystem", "loop": False, "duration": duration, "emissionRate": 0,
            "burstCount": burst, "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
            "startColor": color, "maxParticles": burst}


def explosion_frames(f, parent, scale, seconds_per_frame=0.07):
    frames = ["Frame%d" % i for i in range(5)]
    f.add("boom", name="Boom", parent=parent, scale=scale,
          components=[{"type": "Animator", "controller": anim.flipbook(frames, seconds_per_frame, loop=False)}])
    for i, frame in enumerate(frames):
        f.add("boom.%d" % i, name=frame, parent="boom", active=i == 0,
              components=[renderer("explosion_%d" % i, ORDER_EFFECT)])
    # The last frame would stay up once the clip ends; the burst releases the effect soon after.


def burst_effect(name, particle_system, boom_scale=None):
    """A particle burst that releases itself when its particles have died (`DesTroyParticle`)."""
    f = SceneFile()
    f.add("root", name=name, tag="Effect", components=[particle_system, {"type": "DesTroyParticle"}])
    if boom_scale:
        explosion_frames(f, "root", boom_scale)
    return f


def blast(name, scale, radius):
    """A large explosion whose circle grows once it plays (`ExplosionEff`); it removes itself after 5 s."""
    f = SceneFile()
    f.add("root", name=name, tag="Effect", components=[
        particles(40, 1.2, 3.0, 0.22, [1, 0.7, 0.3, 1], 0.3),
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.1, "enabled": False},
        {"type": "ExplosionEff", "parobj": ref("root", "ParticleSystem"), "RadiusMaximum": radius,
         "circleCollider2D": ref("root", "CircleCollider2D")},
        {"type": "Animator", "controller": anim.call_at_start("Play")},
    ])
    explosion_frames(f, "root", scale, 0.12)
    return f


def all_templates():
    """Every template, by file name."""
    t = {}
    for name, (colour, heath, score) in CHICKENS.items():
        t[name] = chicken(name, colour, heath, score)
    t["Rock"] = rock()
    for name, (art, speed, damage, size) in PLAYER_BULLETS.items():
        t[name] = player_bullet(name, art, speed, damage, size)
    t["EnemyEgg"] = egg("EnemyEgg", 1.0)
    t["EnemyEggBig"] = egg("EnemyEggBig", 1.3)
    t["EnemyOrb"] = homing_orb("EnemyOrb", 1.6, 4.5)
    # The endless scene's quicker orb, a little smaller.
    t["EnemyOrbFast"] = homing_orb("EnemyOrbFast", 2.4, 4.0, 0.85)
    for name, (art, value) in PICKUPS.items():
        t[name] = pickup(name, art, value)
    t["Clover"] = clover()
    t["Coin"] = coin()
    t["EffectChickenDie"] = burst_effect("EffectChickenDie",
                                         particles(10, 0.7, 1.6, 0.2, [1, 1, 1, 1]), 0.9)
    t["EffectTakeItem"] = burst_effect("EffectTakeItem", particles(8, 0.4, 1.8, 0.12, [0.6, 1, 0.6, 1]))
    t["EffectCoinFlash"] = burst_effect("EffectCoinFlash", particles(6, 0.35, 1.4, 0.1, [1, 0.85, 0.3, 1]))
    t["EffectEggBurst"] = burst_effect("EffectEggBurst", particles(6, 0.3, 1.0, 0.1, [1, 1, 0.9, 1]))
    t[PLAYER_DIE] = blast(PLAYER_DIE, 1.6, 1.2)
    t["EffectBossDie"] = blast("EffectBossDie", 3.0, 2.5)
    return t


# Templates the pool keeps for reuse, with how many to make at start-up. Enemies are left out: a
# reused enemy would keep its path progress and flags from its earlier life. So are coins and
# clovers: their bodies keep the falling speed of their earlier life.
POOL = [
    ("BulletGun0", 96), ("BulletGun1", 48), ("BulletGun2_0", 12), ("BulletGun2_1", 12),
    ("BulletGun2_2", 12), ("BulletGun2_3", 12),
    ("EnemyEgg", 16), ("EnemyEggBig", 8), ("EnemyOrb", 4), ("EnemyOrbFast", 4),
    ("PickupGun0", 2), ("PickupGun1", 2), ("PickupGun2", 2), ("PickupUpgrade", 3), ("PickupPower", 2),
    ("EffectChickenDie", 12), ("EffectTakeItem", 6), ("EffectCoinFlash", 16), ("EffectEggBurst", 4),
]
