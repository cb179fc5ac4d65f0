"""The heads-up display "Canvas" (1080 x 1920 reference) with the pause, victory and failure panels and
the pre-level shop (panels.py).

The children's order matters: the ship's clover rain shows the canvas's sixth child (index 5), the
good-luck banner.
"""

import panels
from scenefile import ref
from widgets import GOLD, canvas, image, label, rect, stretch

# Where the coin counter sits in the world, for coins flying to it (the object tagged "Finish").
COIN_COUNTER_WORLD = (-2.38, 4.22)


def add_hud(f, level_text_hint, endless=False, ship_id="ship"):
    """Adds the canvas and its widgets; returns the ids the game manager and the ship need. The endless
    scene's failure panel also shows the tenth of the run's coins that a failure there pays."""
    canvas(f, "hud")
    # 0: score, 1: coins, 2-4: wave banners, 5: good-luck banner (the clover rain finds it by index).
    # The score keeps to the left third, so seven digits and more stay clear of the level label.
    f.add("hud.score", name="Score", parent="hud",
          components=[rect((0, 1), (40, -30), (360, 90)), label("0", 58, "MiddleLeft")])
    f.add("hud.coins", name="Coins", parent="hud", components=[rect((0, 1), (40, -130), (400, 90))])
    f.add("hud.coins.icon", name="Icon", parent="hud.coins",
          components=[rect((0, 0.5), (0, 0), (84, 84), (0, 0.5)), image("icon_coin")])
    f.add("hud.coins.text", name="Count", parent="hud.coins",
          components=[rect((0, 0.5), (100, 0), (300, 90), (0, 0.5)), label("0", 60, "MiddleLeft", GOLD)])
    f.add("hud.wave", name="WaveLabel", parent="hud", active=False,
          components=[rect((0.5, 0.5), (-60, 260), (560, 160)), label("WAVE 1", 110, "MiddleRight")])
    f.add("hud.wavemax", name="WaveMax", parent="hud", active=False,
          components=[rect((0.5, 0.5), (335, 245), (230, 160)), label("/1", 80, "MiddleLeft")])
    f.add("hud.final", name="FinalWave", parent="hud", active=False,
          components=[rect((0.5, 0.5), (0, 260), (1000, 160)), label("FINAL WAVE!", 110, color=GOLD)])
    f.add("hud.goodluck", name="GoodLuck", parent="hud", active=False,
          components=[rect((0.5, 0.5), (0, 80), (900, 260)), image("ui_panel")])
    f.add("hud.goodluck.text", name="Text", parent="hud.goodluck",
          components=[stretch(), label("GOOD LUCK!\nCOIN RAIN", 80, color=GOLD)])
    f.add("hud.level", name="LevelLabel", parent="hud",
          components=[rect((0.5, 1), (70, -40), (500, 80), (0.5, 1)), label(level_text_hint, 56)])
    f.add("hud.power", name="Power", parent="hud",
          components=[rect((0, 0), (40, 40), (500, 80)), label("POWER 1/12", 52, "MiddleLeft")])
    f.add("hud.pause", name="PauseButton", parent="hud", components=[
        rect((1, 1), (-30, -30), (150, 150), (1, 1)), image("ui_button_round_blue"),
        {"type": "Button", "transition": "ColorTint"}])
    f.add("hud.pause.icon", name="Icon", parent="hud.pause",
          components=[rect((0.5, 0.5), (0, 0), (96, 96)), image("icon_pause")])
    f.add("hud.hint", name="Hint", parent="hud", active=False,
          components=[rect((0.5, 0), (0, 300), (900, 120)), label("TOUCH THE SHIP TO FLY", 64, color=GOLD)])
    panels.add_pause(f, "hud", "hud.pausepanel", endless)
    panels.add_victory(f, "hud", "hud.victory", "shop")
    panels.add_failure(f, "hud", "hud.failure", "shop", ship_id, endless)
    panels.add_shop(f, "hud", "shop")
    f.add("coincounter", name="CoinCounter", tag="Finish", position=COIN_COUNTER_WORLD + (0,))
    return {
        "score": ref("hud.score", "Text"), "coins": ref("hud.coins.text", "Text"),
        "wave": ref("hud.wave", "Text"), "wavemax": ref("hud.wavemax", "Text"),
        "final": ref("hud.final", "Text"), "level": ref("hud.level", "Text"),
        "power": ref("hud.power", "Text"), "pause": "hud.pause", "hint": "hud.hint",
        "pausepanel": "hud.pausepanel", "victory": "hud.victory", "failure": "hud.failure",
    }

