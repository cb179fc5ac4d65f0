"""The boss templates: two looks (the crowned hen, the saucer chicken), each in tiers of rising
hit points and fiercer attack lists.

A boss template's root (tagged "boss") carries the enemy movement, its collider and the 4.0 s wait
before its guns; its children are the picture (with a slow hover), the health bar above it (the fill
tagged "heathboss" carries `HealthBar`) and the inactive attack controller with its attacks. An
attack is (pattern, volleys, seconds between volleys, bullet speed, bullet template).
"""

import anim
from prefabs import ORDER_EFFECT, ORDER_ENEMY_BULLET, PLAYER_DIE, renderer, trigger_circle
from scenefile import SceneFile, ref, template

ORDER_BOSS = 12
ORDER_BAR = ORDER_EFFECT - 2

FIRE = "BossFire"    # fireballs: rings, fans and sweeps
SPARK = "BossSpark"  # small fast stars: shots aimed at the ship
DROP = "EnemyEggBig"  # the straight drops of pattern 5


def attack(pattern, volleys, rate, speed, bullet=FIRE):
    return {"pattern": pattern, "volleys": volleys, "rate": rate, "speed": speed, "bullet": bullet}


# look: picture, its scale, collider radius, where the bar sits above the centre.
LOOKS = {
    "hen": {"sprite": "boss_hen", "scale": 0.78, "radius": 0.78, "bar": 1.12},
    "ufo": {"sprite": "boss_ufo", "scale": 0.8, "radius": 0.8, "bar": 0.95},
}

# name: look, hit points, score, attack list (cycled for as long as the boss lives).
BOSSES = {
    # Level 5: a slow fan, a slow aimed triple and the three-way spread.
    "BossHen1": ("hen", 520, 3000, [
        attack(11, 3, 1.1, 2.2), attack(6, 3, 0.9, 2.6, SPARK), attack(7, 3, 1.0, 2.4)]),
    # Level 10: rings and the full sweep.
    "BossUfo1": ("ufo", 900, 5000, [
        attack(1, 3, 1.0, 2.4), attack(3, 1, 1.0, 2.2), attack(12, 5, 0.5, 3.0, SPARK),
        attack(9, 2, 1.2, 2.3)]),
    # Level 15: the twin rings, the speeding fan, aimed triples.
    "BossHen2": ("hen", 1200, 7000, [
        attack(5, 2, 1.3, 2.3), attack(13, 4, 0.7, 2.2), attack(10, 4, 0.7, 3.2, SPARK),
        attack(14, 1, 1.0, 2.5)]),
    # Level 20: the mirrored rings, the there-and-back sweep and fast aimed shots.
    "BossUfo2": ("ufo", 1700, 9000, [
        attack(8, 3, 1.2, 2.4), attack(4, 1, 1.0, 2.6), attack(2, 6, 0.35, 3.4, SPARK),
        attack(9, 3, 1.0, 2.6), attack(6, 4, 0.6, 3.0, SPARK)]),
    # Level 23: both of them, with everything they have.
    "BossUfo3": ("ufo", 1500, 10000, [
        attack(1, 3, 0.9, 2.6), attack(4, 1, 1.0, 2.6), attack(12, 6, 0.35, 3.4, SPARK),
        attack(8, 2, 1.2, 2.4), attack(14, 1, 1.0, 2.6)]),
    "BossHen3": ("hen", 2000, 12000, [
        attack(5, 2, 1.2, 2.4), attack(13, 4, 0.7, 2.3), attack(3, 1, 1.0, 2.6),
        attack(10, 4, 0.6, 3.2, SPARK), attack(9, 2, 1.1, 2.5), attack(7, 3, 0.8, 2.8)]),
}


def boss_template(name, look_name, heath, score, attacks):
    look = LOOKS[look_name]
    f = SceneFile()
    f.add("root", name=name, tag="boss", layer="Enemies", components=[
        {"type": "MoveEnemy", "scoreBonus": score, "Heath": heath, "ChickenValue": 0,
         "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(look["radius"]),
        {"type": "WaitBossBeginGun", "shotBoss": ref("guns")},
    ])
    f.add("body", name="Body", parent="root", scale=look["scale"], components=[
        renderer(look["sprite"], ORDER_BOSS), {"type": "Animator", "controller": anim.hover(0.08, 1.6)}])
    bar_y = look["bar"]
    f.add("bar", name="HealthBarBack", parent="root", position=(-0.78, bar_y, 0),
          components=[renderer("boss_bar_back", ORDER_BAR)])
    f.add("bar.fill", name="HealthBarFill", parent="bar", tag="heathboss", position=(0.047, 0, 0),
          components=[renderer("boss_bar_fill", ORDER_BAR + 1), {"type": "HealthBar"}])
    attack_ids = ["guns.%d" % (i + 1) for i in range(len(attacks))]
    f.add("guns", name="BulletBossControl", parent="root", active=False, components=[
        {"type": "BulletBossControl", "Level": [ref(a) for a in attack_ids]}])
    for attack_id, a in zip(attack_ids, attacks):
        f.add(attack_id, name="Attack%d" % a["pattern"], parent="guns", active=False, components=[
            {"type": "BossShot", "fireRate": a["rate"], "speedBullet": a["speed"],
             "bulletTemplate": template(a["bullet"]), "bulletBossControl": ref("guns"), "Boss": ref("root"),
             "totalBullet": a["volleys"], "valueStypeGun": a["pattern"]}])
    return f


def boss_bullet(name, art, radius):
    """An enemy bullet that flies where the boss sends it (its own speed only for straight drops)."""
    f = SceneFile()
    f.add("root", name=name, tag="EnemyBullet", layer="EnemyBullets", components=[
        {"type": "BulletEnemy", "speed": 3.0, "Template_BulletDestroy": template("EffectEggBurst"),
         "EF_PlayerDie": template(PLAYER_DIE)},
        trigger_circle(radius),
        renderer(art, ORDER_ENEMY_BULLET),
    ])
    return f


def all_templates():
    t = {name: boss_template(name, *design) for name, design in BOSSES.items()}
    t[FIRE] = boss_bullet(FIRE, "bullet_fire", 0.1)
    t[SPARK] = boss_bullet(SPARK, "bullet_spark", 0.08)
    return t


POOL = [(FIRE, 48), (SPARK, 16)]
