"""The player's ship: a root that the finger drags, and its "Player" child with the collider, the
three guns (each carrying the ship picture for its type), the engine flame, the shield and the aura."""

import anim
from scenefile import ref, sprite, template

ORDER_SHIP = 40
START = (0, -3.4, -2)
GUN0_FIRE_RATE = 0.14
GUN2_FIRE_RATE = 0.3


def art(name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite(name), "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def add_ship(f, hint_id):
    """Adds the ship to scene file `f`; `hint_id` is the lifted-finger hint. Returns the root's id."""
    f.add("ship", name="PlayerShip", position=START)
    f.add("ship.player", name="Player", parent="ship", tag="Player", components=[
        {"type": "Player", "EF_TakeItem": template("EffectTakeItem"), "CoinTemplate": template("Coin"),
         "CoinTemplateEffect": template("EffectCoinFlash"), "numberStypeLast": 0, "valuegun": 1,
         "StypeGun": [ref("ship.gun0"), ref("ship.gun1"), ref("ship.gun2")],
         "FlyPower": ref("ship.aura"), "SaveZone": ref("ship.shield"), "saveZone": False,
         "PauseObj": ref(hint_id)},
        # Smaller than the picture: a graze of the wing tips is forgiven.
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.28},
    ])
    player = ref("ship.player")
    f.add("ship.gun0", name="Gun0", parent="ship.player", components=[
        {"type": "GunShotStype1", "fireRate": GUN0_FIRE_RATE, "bulletTemplate": template("BulletGun0"),
         "Player": player},
        art("ship_gun0", ORDER_SHIP)])
    f.add("ship.gun1", name="Gun1", parent="ship.player", active=False, components=[
        {"type": "GunShotStype2", "fireRate": 0.1, "bulletTemplate": template("BulletGun1"), "Player": player},
        art("ship_gun1", ORDER_SHIP)])
    f.add("ship.gun2", name="Gun2", parent="ship.player", active=False, components=[
        {"type": "GunShotStype3", "fireRate": GUN2_FIRE_RATE,
         "bulletTemplate": [template("BulletGun2_%d" % i) for i in range(4)], "Player": player},
        art("ship_gun2", ORDER_SHIP)])
    f.add("ship.flame", name="Flame", parent="ship.player", position=(0, -0.56, 0),
          components=[{"type": "Animator", "controller": anim.flipbook(["F0", "F1"], 0.08)}])
    f.add("ship.flame.0", name="F0", parent="ship.flame", components=[art("ship_flame_0", ORDER_SHIP - 1)])
    f.add("ship.flame.1", name="F1", parent="ship.flame", active=False,
          components=[art("ship_flame_1", ORDER_SHIP - 1)])
    f.add("ship.shield", name="SaveZone", parent="ship.player", active=False,
          components=[art("shield_bubble", ORDER_SHIP + 2)])
    f.add("ship.aura", name="FlyPower", parent="ship.player", active=False,
          components=[{"type": "Animator", "controller": anim.aura()}])
    f.add("ship.aura.glow", name="Glow", parent="ship.aura", components=[art("power_aura", ORDER_SHIP - 2)])
    f.add("ship.aura.ring", name="Ring", parent="ship.aura", scale=1.25,
          components=[art("power_aura", ORDER_SHIP - 3, [1, 1, 1, 0.45])])
    return "ship"
