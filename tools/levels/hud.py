"""The heads-up display "Canvas" (1080 x 1920 reference) with the pause, victory and failure panels.

The children's order matters: the ship's clover rain shows the canvas's sixth child (index 5), the
good-luck banner.
"""

from scenefile import ref, sprite

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.3, 1]
SHADE = [0, 0, 0.08, 0.72]

# Where the coin counter sits in the world, for coins flying to it (the object tagged "Finish").
COIN_COUNTER_WORLD = (-2.38, 4.22)


def rect(anchor, position, size, pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def label(text, size, alignment="MiddleCenter", color=WHITE):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": alignment}


def image(name, color=None):
    c = {"type": "Image", "sprite": sprite(name)}
    if color:
        c["color"] = color
    return c


def button(f, object_id, parent, caption, position, colour="green", on_click=None, submit=False):
    """A captioned button; `submit` makes it the one the confirm key (Return, a controller's A) clicks."""
    f.add(object_id, name=caption.title().replace(" ", "") + "Button", parent=parent, components=[
        rect((0.5, 0.5), position, (520, 150)),
        image("ui_button_%s_normal" % colour),
        {"type": "Button", "transition": "SpriteSwap", "pressedSprite": sprite("ui_button_%s_pressed" % colour),
         "submit": submit, "onClick": on_click or []},
    ])
    f.add(object_id + ".text", name="Text", parent=object_id, components=[stretch(), label(caption, 60)])


def panel(f, object_id, name, title, caption, colour, title_color=WHITE, on_click=None, behaviours=()):
    """A full-screen shade with a framed box holding a title and one button; hidden at start. The end
    screens replace these with their own panels and wire the buttons."""
    f.add(object_id, name=name, parent="hud", active=False,
          components=[stretch(), image("ui_panel", SHADE), *behaviours])
    f.add(object_id + ".box", name="Box", parent=object_id,
          components=[rect((0.5, 0.5), (0, 60), (860, 640)), image("ui_panel")])
    f.add(object_id + ".title", name="Title", parent=object_id + ".box",
          components=[rect((0.5, 1), (0, -70), (800, 200), (0.5, 1)), label(title, 96, color=title_color)])
    button(f, object_id + ".button", object_id + ".box", caption, (0, -150), colour, on_click, submit=True)
    return object_id + ".box"


def pause_panel(f, endless):
    """The pause panel: resume, leave (for the level map from a level, for home from the endless
    scene), the leaderboards, and, in a level, straight home. Hidden at start."""
    rows = [("resume", "RESUME", "blue"), ("home", "HOME" if endless else "LEVEL MAP", "green"),
            ("ranking", "RANKING", "orange")]
    if not endless:
        rows.append(("backhome", "HOME", "green"))
    fields = {"resume": "btn_Resume", "home": "btn_Home", "ranking": "btn_Quit", "backhome": "btn_BackHome"}
    behaviour = {"type": "PauseInGame", "panel_Pause": ref("hud.pausepanel")}
    for key, _, _ in rows:
        behaviour[fields[key]] = ref("hud.pausepanel." + key, "Button")
    f.add("hud.pausepanel", name="PausePanel", parent="hud", active=False,
          components=[stretch(), image("ui_panel", SHADE), behaviour])
    box, height = "hud.pausepanel.box", 420 + 180 * len(rows)
    f.add(box, name="Box", parent="hud.pausepanel",
          components=[rect((0.5, 0.5), (0, 40), (860, height)), image("ui_panel")])
    f.add(box + ".title", name="Title", parent=box,
          components=[rect((0.5, 1), (0, -60), (800, 200), (0.5, 1)), label("PAUSED", 96)])
    for index, (key, caption, colour) in enumerate(rows):
        button(f, "hud.pausepanel." + key, box, caption, (0, height // 2 - 390 - 180 * index), colour, submit=key == "resume")


def add_hud(f, level_text_hint, endless=False):
    """Adds the canvas and its widgets; returns the ids the game manager and the ship need. The endless
    scene's failure panel also shows the tenth of the run's coins that a failure there pays."""
    f.add("hud", name="Canvas", components=[
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5, "sortingOrder": 10},
        stretch()])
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
    pause_panel(f, endless)
    panel(f, "hud.victory", "VictoryPanel", "VICTORY!", "CONTINUE", "green", GOLD)
    failure_box = panel(f, "hud.failure", "FailurePanel", "SHIP LOST", "TRY AGAIN", "orange")
    if endless:
        f.add("hud.failure.share", name="CoinShare", parent=failure_box, components=[
            rect((0.5, 0.5), (0, 40), (800, 100)), label("0", 72, color=GOLD),
            {"type": "EndlessCoinEarn", "CoinsEarnText": ref("hud.failure.share", "Text")}])
    f.add("coincounter", name="CoinCounter", tag="Finish", position=COIN_COUNTER_WORLD + (0,))
    return {
        "score": ref("hud.score", "Text"), "coins": ref("hud.coins.text", "Text"),
        "wave": ref("hud.wave", "Text"), "wavemax": ref("hud.wavemax", "Text"),
        "final": ref("hud.final", "Text"), "level": ref("hud.level", "Text"),
        "power": ref("hud.power", "Text"), "pause": "hud.pause", "hint": "hud.hint",
        "pausepanel": "hud.pausepanel", "victory": "hud.victory", "failure": "hud.failure",
    }

