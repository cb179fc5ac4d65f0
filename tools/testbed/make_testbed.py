#!/usr/bin/env python3
"""Writes assets/scenes/Testbed.json: a scene that shows what the renderer can draw. Every sprite of
the art book in a grid (names read from assets/art, so a new sprite shows up on the next run), the
scrolling star field, an animated ship with colliders (F3 shows their outlines), a spinning coin made
of frames switched by an animator, a particle burst, and a UI with texts, each button look, image
fills, a scroll view and a pulsing title. Run from anywhere:
`python3 tools/testbed/make_testbed.py [--assets DIR]`.
Standard library only; the output is committed, so regenerating must give the same bytes."""

import argparse
import glob
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# The grid of sprites: columns, cell size and top edge, in world units.
COLUMNS = 9
CELL = 0.56
GRID_TOP = 4.45
FIT = 0.5  # each sprite is scaled to fit a square this big


def sprite_sizes():
    """(name, world width, world height) of every sprite, in art-file order."""
    sizes = []
    for path in sorted(glob.glob(os.path.join(ASSETS, "art", "*.json"))):
        if os.path.basename(path) == "palette.json":
            continue
        with open(path, encoding="utf-8") as f:
            recipes = json.load(f)
        for sprite in recipes["sprites"]:
            ppu = sprite.get("ppu", recipes.get("ppu", 100))
            sizes.append((sprite["name"], sprite["size"][0] / ppu, sprite["size"][1] / ppu))
    return sizes


def obj(id_, components=(), parent=None, position=None, scale=None, rotation=None, name=None, tag=None, active=None):
    o = {"id": id_}
    if name:
        o["name"] = name
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if parent:
        o["parent"] = parent
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotationZ"] = rotation
    if scale is not None:
        transform["scale"] = scale
    if transform:
        o["transform"] = transform
    o["components"] = list(components)
    return o


def sprite(name, order=0, **fields):
    return dict({"type": "SpriteRenderer", "sprite": {"sprite": name}, "sortingOrder": order}, **fields)


def rect(anchor, size, pivot=None, anchor_max=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor_max or anchor, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def at(x, y):
    return {"anchoredPosition": [x, y]}


def text(value, size, align="MiddleCenter", color="#ffffff"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color}


def image(sprite_name=None, **fields):
    i = {"type": "Image"}
    if sprite_name:
        i["sprite"] = {"sprite": sprite_name}
    i.update(fields)
    return i


def keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def world(objects):
    objects.append(obj("camera", [{"type": "Camera", "orthographicSize": 5}, {"type": "AudioListener"}],
                       name="Main Camera", tag="MainCamera", position=[0, 0, -10]))
    objects.append(obj("nebula", [sprite("bg_nebula", -200)], position=[0, 0, 50]))
    objects.append(obj("stars", [{"type": "ScrollingBackground", "sprite": {"sprite": "bg_stars"},
                                  "speed": [0, -0.35], "sortingOrder": -100}], position=[0, 0, 40]))
    objects.append(obj("music", [{"type": "AudioSource", "clip": {"clip": "music_home"}, "loop": True,
                                  "volume": 0.45}]))

    grid_left = -COLUMNS * CELL / 2
    for i, (name, w, h) in enumerate(sprite_sizes()):
        column, row = i % COLUMNS, i // COLUMNS
        fit = round(min(FIT / max(w, h), 2.0), 4)
        x = round(grid_left + (column + 0.5) * CELL, 4)
        y = round(GRID_TOP - (row + 0.5) * CELL, 4)
        components = [sprite(name)]
        if name.startswith("chicken_"):
            components.append({"type": "CircleCollider2D", "radius": 0.34, "isTrigger": True})
        elif name == "rock":
            components.append({"type": "BoxCollider2D", "size": [0.6, 0.6]})
        objects.append(obj("grid." + name, components, position=[x, y, 0], scale=[fit, fit, 1]))

    # An animated ship crossing the strip under the grid, with its flame and a shield that fades.
    strip = -1.75
    flight = {"states": [{"name": "Fly", "clip": {"length": 4, "loop": True, "tracks": [
        {"property": "Position", "keys": keys((0, [-1.6, strip, 0]), (2, [1.6, strip, 0]), (4, [-1.6, strip, 0]))},
        {"property": "RotationZ", "keys": keys((0, 8), (1, 0), (2, -8), (3, 0), (4, 8))},
        {"path": "Shield", "property": "Color", "keys": keys((0, [1, 1, 1, 0.2]), (2, [1, 1, 1, 0.9]), (4, [1, 1, 1, 0.2]))},
    ]}}]}
    objects.append(obj("ship", [sprite("ship_gun0", 10), {"type": "CircleCollider2D", "radius": 0.42, "isTrigger": True},
                                {"type": "Animator", "controller": flight}],
                       name="Ship", position=[-1.6, strip, 0], scale=[0.8, 0.8, 1]))
    objects.append(obj("ship.flame", [sprite("ship_flame_0", 9)], parent="ship", name="Flame", position=[0, -0.62, 0]))
    objects.append(obj("ship.shield", [sprite("shield_bubble", 11)], parent="ship", name="Shield"))

    # A coin spinning through its four frames: an Active track per frame.
    frames = ["coin_0", "coin_1", "coin_2", "coin_3"]
    tracks = []
    for i, frame in enumerate(frames):
        on = [(j * 0.1, 1 if j == i else 0) for j in range(len(frames))] + [(0.4, 1 if i == 0 else 0)]
        tracks.append({"path": "Frame%d" % i, "property": "Active", "keys": keys(*on)})
    objects.append(obj("coin", [{"type": "Animator", "controller": {"states": [
        {"name": "Spin", "clip": {"length": 0.4, "loop": True, "tracks": tracks}}]}}],
                       name="Coin", position=[2.35, strip + 0.3, 0], scale=[1.2, 1.2, 1]))
    for i, frame in enumerate(frames):
        objects.append(obj("coin.frame%d" % i, [sprite(frame, 5)], parent="coin", name="Frame%d" % i, active=i == 0))

    # A burst of sparks every 0.8 s (the "Burst!" button fires one more), with a click sound.
    objects.append(obj("burst", [
        {"type": "ParticleSystem", "duration": 0.8, "loop": True, "emissionRate": 0, "burstCount": 40,
         "startLifetime": 0.75, "startSpeed": 2.2, "startSize": 0.14, "startColor": "#ffd45a", "maxParticles": 200},
        {"type": "ParticleSystemRenderer", "sprite": {"sprite": "spark"}, "sortingOrder": 20, "additive": True},
        {"type": "AudioSource", "clip": {"clip": "chicken_death_1"}, "playOnAwake": False, "volume": 0.7}],
                       name="Burst", position=[-2.3, strip + 0.25, 0]))
    objects.append(obj("click", [{"type": "AudioSource", "clip": {"clip": "button_click"}, "playOnAwake": False}],
                       name="Click"))


def button(id_, colour, label, x, y, interactable=True, swap=True, calls=()):
    sprites = {"pressedSprite": {"sprite": "ui_button_%s_pressed" % colour},
               "disabledSprite": {"sprite": "ui_button_%s_disabled" % colour}}
    b = {"type": "Button", "interactable": interactable, "transition": "SpriteSwap" if swap else "ColorTint",
         "onClick": list(calls)}
    if swap:
        b.update(sprites)
    return [
        obj(id_, [dict(rect([0, 0], [300, 104]), **at(x, y)), image("ui_button_%s_normal" % colour), b],
            parent="canvas", name=id_),
        obj(id_ + ".label", [rect([0, 0], [300, 104], anchor_max=[1, 1]) | {"sizeDelta": [0, -8]},
                             text(label, 40, color="#ffffff")], parent=id_),
    ]


def ui(objects):
    objects.append(obj("canvas", [{"type": "Canvas", "referenceResolution": [1080, 1920]}, {"type": "RectTransform"}],
                       name="Canvas"))
    add = lambda o: objects.append(o)  # noqa: E731

    pulse = {"updateMode": "UnscaledTime", "controller": {"states": [{"name": "Pulse", "clip": {
        "length": 1.6, "loop": True, "tracks": [
            {"property": "Scale", "keys": keys((0, [1, 1, 1]), (0.8, [1.06, 1.06, 1]), (1.6, [1, 1, 1]))},
            {"property": "Color", "keys": keys((0, [1, 1, 1, 1]), (0.8, [1, 0.85, 0.4, 1]), (1.6, [1, 1, 1, 1]))}]}}]}}
    add(obj("title", [rect([0.5, 1], [1000, 100], pivot=[0.5, 1]) | at(0, -6), text("HENSTORM TESTBED", 64),
                      dict({"type": "Animator"}, **pulse)], parent="canvas", name="Title"))

    # Buttons: a click (sound and a burst), a tinted one and a disabled one. The pressed look shows
    # while a button is held.
    burst = [{"ref": "click", "component": "AudioSource", "method": "Play"},
             {"ref": "burst", "component": "ParticleSystem", "method": "Play"},
             {"ref": "burst", "component": "AudioSource", "method": "Play"}]
    for o in (button("burstButton", "green", "Burst!", 190, 470, calls=burst)
              + button("tintButton", "blue", "Tint", 540, 470, swap=False,
                       calls=[{"ref": "click", "component": "AudioSource", "method": "Play"}])
              + button("disabledButton", "orange", "Disabled", 890, 470, interactable=False)):
        add(o)

    # Fills: a progress bar, a radial cooldown over an icon, a vertical gauge.
    add(obj("bar", [rect([0, 0], [520, 56]) | at(300, 365), image("ui_bar_frame")], parent="canvas", name="Bar"))
    add(obj("bar.fill", [rect([0, 0], [0, 0], anchor_max=[1, 1]) | {"sizeDelta": [-12, -12]},
                         image("ui_bar_fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0.65)],
            parent="bar", name="BarFill"))
    add(obj("bar.label", [rect([0, 0], [0, 0], anchor_max=[1, 1]), text("65 %", 34)], parent="bar"))
    add(obj("radial", [rect([0, 0], [104, 104]) | at(660, 365), image("ui_button_round_green", color="#ffffff60")],
            parent="canvas", name="Radial"))
    add(obj("radial.fill", [rect([0, 0], [0, 0], anchor_max=[1, 1]),
                            image("ui_button_round_green", imageType="Filled", fillMethod="Radial360",
                                  fillOrigin=2, fillAmount=0.7)], parent="radial", name="RadialFill"))
    add(obj("radial.icon", [rect([0.5, 0.5], [60, 60]), image("icon_star")], parent="radial"))
    add(obj("gauge", [rect([0, 0], [56, 104]) | at(780, 365), image("ui_panel_inset")], parent="canvas", name="Gauge"))
    add(obj("gauge.fill", [rect([0, 0], [0, 0], anchor_max=[1, 1]) | {"sizeDelta": [-14, -14]},
                           image(None, color="#4ad66d", imageType="Filled", fillMethod="Vertical", fillAmount=0.4)],
            parent="gauge", name="GaugeFill"))
    add(obj("heart", [rect([0, 0], [96, 96]) | at(900, 365), image("icon_heart")], parent="canvas"))
    add(obj("shield", [rect([0, 0], [96, 96]) | at(1000, 365), image("icon_shield", color="#ffffffa0")], parent="canvas"))

    # A scroll view (drag it) on the left, text alignments in a panel on the right.
    add(obj("list", [rect([0, 0], [500, 250], pivot=[0, 0]) | at(30, 60), image("ui_panel_inset"),
                     {"type": "ScrollRect", "content": {"ref": "list.content"}, "vertical": True,
                      "horizontal": False}], parent="canvas", name="List"))
    add(obj("list.content", [rect([0, 1], [0, 10 * 72 + 16], pivot=[0.5, 1], anchor_max=[1, 1]) | at(0, -8)],
            parent="list", name="Content"))
    icons = ["icon_coin", "icon_gift", "icon_star", "icon_heart", "icon_shield",
             "icon_video", "icon_leaderboard", "icon_lock", "icon_settings", "icon_home"]
    for i, icon in enumerate(icons):
        row = "list.row%d" % i
        add(obj(row, [rect([0, 1], [-24, 64], pivot=[0.5, 1], anchor_max=[1, 1]) | at(0, -8 - 72 * i),
                      image(None, color="#ffffff14" if i % 2 else "#ffffff08")], parent="list.content"))
        add(obj(row + ".icon", [rect([0, 0.5], [52, 52]) | at(40, 0), image(icon)], parent=row))
        add(obj(row + ".text", [rect([0, 0], [0, 0], anchor_max=[1, 1]) | {"sizeDelta": [-90, 0], "anchoredPosition": [45, 0]},
                                text("Row %d  %s" % (i + 1, icon[5:]), 30, "MiddleLeft", "#e8f0ff")], parent=row))
    add(obj("panel", [rect([0, 0], [490, 250], pivot=[0, 0]) | at(560, 60), image("ui_panel")], parent="canvas",
            name="Panel"))
    for i, (align, colour) in enumerate([("UpperLeft", "#ffe27a"), ("MiddleCenter", "#ffffff"), ("LowerRight", "#8fe3ff")]):
        add(obj("panel.text%d" % i, [rect([0, 0], [0, 0], anchor_max=[1, 1]) | {"sizeDelta": [-70, -60]},
                                     text(align, 30, align, colour)], parent="panel"))
    add(obj("hint", [rect([0.5, 0], [1060, 44], pivot=[0.5, 0]) | at(0, 8),
                     text("F3 debug overlay  \u00b7  F11 full screen  \u00b7  Esc back", 26, color="#b8c4e0")],
            parent="canvas", name="Hint"))


def main():
    global ASSETS
    parser = argparse.ArgumentParser(description="Writes assets/scenes/Testbed.json.")
    parser.add_argument("--assets", default=ASSETS, help="the assets folder to read the art from and write into")
    ASSETS = parser.parse_args().assets
    objects = []
    world(objects)
    ui(objects)
    path = os.path.join(ASSETS, "scenes", "Testbed.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"objects": [\n')
        f.write(",\n".join(json.dumps(o, ensure_ascii=False, separators=(", ", ": ")) for o in objects))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
