#!/usr/bin/env python3
"""Writes the menu scenes — the home screen "Main", the level map "Map_Level" and the loading scene
"Loading" — into assets/scenes and puts them in the build list right after the start-up scene, keeping
every other scene where it is. Run from anywhere: `python3 tools/screens/make_screens.py [--assets DIR]`
(default: the repository's assets). Standard library only; the output is committed, so regenerating
must give the same bytes. The scene-file helpers, the widgets and the pre-level shop are shared with the
level generator (tools/levels)."""

import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "levels"))

import anim  # noqa: E402
import panels  # noqa: E402
import playfield  # noqa: E402
import rewards  # noqa: E402
from scenefile import SceneFile, call, ref, sprite, write  # noqa: E402
from widgets import (GOLD, ORANGE, PALE, WHITE, box, button, canvas, icon, image, label, rect,  # noqa: E402
                     round_button, shade, stretch, text, title)

ASSETS = os.path.join(HERE, "..", "..", "assets")
SCENES = ["Main", "Map_Level", "Loading"]
START_UP_SCENE = "Splash"

LEVELS = 23
BOSS_LEVELS = {5: "boss_hen", 10: "boss_ufo", 15: "boss_hen", 20: "boss_ufo", 23: "boss_hen"}

# Home screen places kept free for the lucky wheel and the two daily gift buttons (canvas units from the
# centre): the wheel at the left edge, the gifts at the right edge, clear of the decoration.
WHEEL_BUTTON_AT = (-390, 90)
GIFT_BUTTONS_AT = [(410, 230), (410, 10)]
# Canvas units a bottom banner may take on the home screen before a block of buttons moves up: the bottom
# row's captions end 161 units from the bottom, so a banner of 168 (56 dp) lifts that row 45 and ENDLESS 20.
HOME_BANNER_ROOM = {"middle": 148, "lower": 123}

# Decorative chickens of the home screen (world units): they fly in from above one after another and
# hover in a loose V over the start button.
DECO_CHICKENS = [("red", (-1.28, 1.55)), ("blue", (-0.75, 0.75)), ("gold", (0, 1.8)), ("blue", (0.75, 0.75)),
                 ("red", (1.28, 1.55))]


def flap_and_hover(home, delay_index):
    """A decorative chicken: it swoops down from above the view to `home`, then bobs there while its
    two wing frames alternate."""
    x, y = home
    start = [x * 0.3, 6.2, 0]
    arrive = 0.7
    swoop = [anim.key(0, start), anim.key(arrive * 0.6, [x * 1.1, y - 0.35, 0]), anim.key(arrive, [x, y, 0])]
    bob_offset = 0.09 if delay_index % 2 == 0 else -0.09
    bob = [anim.key(0, [x, y, 0]), anim.key(0.9, [x, y + bob_offset, 0]), anim.key(1.8, [x, y, 0])]
    wings = anim.flipbook_tracks(["F0", "F1"], 0.14)
    return {"type": "Animator", "controller": {
        "defaultState": "Arrive",
        "states": [anim.state("Arrive", arrive, False, [anim.track("Position", swoop)] + wings),
                   anim.state("Hover", 1.8, True, [anim.track("Position", bob)] + wings)],
        "transitions": [{"from": "Arrive", "to": "Hover", "hasExitTime": True, "exitTime": 1.0}]}}


def add_deco_chickens(f):
    ids = []
    for i, (colour, home) in enumerate(DECO_CHICKENS):
        chicken = "deco%d" % i
        f.add(chicken, name="DecoChicken", active=False, position=(home[0] * 0.3, 6.2, 0), scale=1.25,
              components=[flap_and_hover(home, i)])
        for frame in (0, 1):
            f.add("%s.f%d" % (chicken, frame), name="F%d" % frame, parent=chicken, active=frame == 0,
                  components=[{"type": "SpriteRenderer", "sprite": sprite("chicken_%s_%d" % (colour, frame)),
                               "sortingOrder": 5, "flipX": home[0] > 0}])
        ids.append(ref(chicken))
    return ids


def add_switch_row(f, object_id, parent, y, art, caption, switch_components):
    icon(f, object_id + ".icon", parent, art, (-300, y), 92)
    text(f, object_id + ".caption", parent, caption, 56, (-60, y), (360, 90), "MiddleLeft", WHITE, name="Caption")
    f.add(object_id, name=caption.title() + "Switch", parent=parent,
          components=[rect((0.5, 0.5), (250, y), (176, 96)), *switch_components])


def add_settings_popup(f, parent, back_key):
    """The settings popup: music, sound effects and vibration. `HomeAnimation` drives the box's pop-in;
    the popup's own back-key handler stands in for the home screen's while it is open."""
    root = "ui.settings"
    shade_id = root + ".shade"
    box_id = shade_id + ".box"
    f.add(root, name="SettingsPopup", parent=parent, components=[
        stretch(), {"type": "HomeAnimation", "HomeAnimator": ref(box_id, "Animator")}])
    shade(f, shade_id, root, "Setting1", components=[
        {"type": "EscapeEventBack", "leaveTheApplication": True, "Panel": ref(shade_id), "Map_Object": ref(back_key),
         "closeButton": ref(box_id + ".close", "Button")}])
    box(f, box_id, shade_id, (0, 40), (860, 900), name="Setting2", components=[
        panels.pop_in(),
        {"type": "Settings", "buttonClickSprite": [sprite("ui_toggle_off"), sprite("ui_toggle_on")],
         "buttonMusicGame": ref(box_id + ".music", "Image"), "buttonMusicBackground": ref(box_id + ".sound", "Image")}])
    title(f, box_id + ".title", box_id, "SETTINGS", GOLD, 84, top=-60)
    round_button(f, box_id + ".close", box_id, "icon_close", (-64, -64), "orange", size=110, anchor=(1, 1),
                 on_click=[call("home", "Main", "OnClick_CloseSetting"), call(shade_id, "EscapeEventBack", "OnClick")],
                 name="CloseButton")
    add_switch_row(f, box_id + ".music", box_id, 170, "icon_music_on", "MUSIC", [
        image("ui_toggle_on"), {"type": "Button", "transition": "ColorTint",
                                "onClick": [call(box_id, "Settings", "ButtonMusicClicked")]}])
    add_switch_row(f, box_id + ".sound", box_id, 20, "icon_sound_on", "SOUND", [
        image("ui_toggle_on"), {"type": "Button", "transition": "ColorTint",
                                "onClick": [call(box_id, "Settings", "ButtonBackgroundMusicClicked")]}])
    add_switch_row(f, box_id + ".vibrate", box_id, -130, "icon_vibrate_on", "VIBRATION", [])
    vibrate = box_id + ".vibrate"
    for face, sprite_name, method, active in (("on", "ui_toggle_on", "VibrateOff", True),
                                              ("off", "ui_toggle_off", "VibrateOn", False)):
        f.add("%s.%s" % (vibrate, face), name=face.title(), parent=vibrate, active=active, components=[
            stretch(), image(sprite_name),
            {"type": "Button", "transition": "ColorTint", "onClick": [call("home", "DecoInMain", method)]}])
    text(f, box_id + ".note", box_id, "Henstorm 1.0", 36, (0, 60), (760, 60), color=PALE, anchor=(0.5, 0),
         name="Version")
    return shade_id, box_id, vibrate


def add_quit_panel(f, parent, back_key, menu):
    p = "ui.quit"
    shade(f, p, parent, "QuitPanel", components=[
        {"type": "Exit", "btn_Yes": ref(p + ".box.yes", "Button"), "btn_No": ref(p + ".box.no", "Button"),
         "panel_Exit": ref(p), "ObjectMain": ref(menu)},
        {"type": "EscapeEventBack", "leaveTheApplication": True, "Panel": ref(p), "Map_Object": ref(back_key),
         "closeButton": ref(p + ".box.no", "Button")}])
    b = box(f, p + ".box", p, (0, 40), (860, 620), components=[panels.pop_in()])
    title(f, p + ".title", b, "LEAVING ALREADY?", GOLD, 66, top=-60)
    text(f, p + ".text", b, "Your coins and levels are saved.", 44, (0, 30), (760, 120), color=PALE)
    button(f, p + ".box.yes", b, "QUIT", (-200, -180), "orange", size=(340, 150), font=60)
    button(f, p + ".box.no", b, "PLAY ON", (200, -180), "green", size=(340, 150), font=60,
           on_click=[call(p, "EscapeEventBack", "OnClick")], submit=True)
    return p


def main_scene():
    f = SceneFile()
    playfield.add_view(f)
    playfield.add_long_lived(f)
    f.add("gm", name="GameManager", components=[{"type": "GameManagerBehavior", "scenesValue": 0}])
    chickens = add_deco_chickens(f)
    ui = canvas(f, "ui")
    back_key = "backkey"
    menu = "ui.menu"
    f.add(menu, name="Menu", parent=ui, components=[stretch()])
    # Top bar: quit at the left, the gold at the right.
    round_button(f, menu + ".quit", menu, "icon_power", (90, -90), "orange", size=120, anchor=(0, 1),
                 on_click=[call(back_key, "EscapeEvent", "OnClick")], name="QuitButton")
    f.add(menu + ".gold", name="Gold", parent=menu,
          components=[rect((1, 1), (-30, -38), (500, 104), (1, 1)), image("ui_panel_inset")])
    icon(f, menu + ".gold.coin", menu + ".gold", "icon_coin", (20, 0), 76, anchor=(0, 0.5), pivot=(0, 0.5))
    text(f, menu + ".gold.text", menu + ".gold", "GOLD: 0", 50, (-26, 2), (380, 100), "MiddleRight", GOLD,
         anchor=(1, 0.5), pivot=(1, 0.5), name="GoldText")
    text(f, menu + ".title", menu, "HENSTORM", 160, (0, -250), (1040, 200), color=GOLD, anchor=(0.5, 1),
         pivot=(0.5, 1), name="Title")
    text(f, menu + ".tagline", menu, "THE HENS ARE COMING", 50, (0, -450), (900, 70), color=PALE,
         anchor=(0.5, 1), pivot=(0.5, 1), name="Tagline")
    # A banner at the bottom lifts the bottom row and, by less, ENDLESS, into the gaps above them (START
    # stays clear of the wheel's caption); each hangs from a point at the centre.
    lifted = {}
    for block, room in HOME_BANNER_ROOM.items():
        lifted[block] = "%s.%s" % (menu, block)
        f.add(lifted[block], name=block.title(), parent=menu,
              components=[rect((0.5, 0.5), (0, 0), (0, 0)), {"type": "BannerSafeArea", "room": room}])
    button(f, menu + ".start", menu, "START", (0, -170), "green", size=(640, 180), font=86, icon="icon_play",
           on_click=[call("home", "Main", "OnClick_Start")], submit=True)
    endless = button(f, menu + ".endless", lifted["middle"], "ENDLESS", (0, -380), "blue", size=(640, 160),
                     font=66, on_click=[call("home", "Main", "OnClick_StartEndless")])
    lock = endless + ".lock"
    f.add(lock, name="Locked", parent=endless, components=[stretch()])
    icon(f, lock + ".icon", lock, "icon_lock", (-54, 4), 88, anchor=(1, 0.5))
    text(f, lock + ".text", lock, "WIN LEVEL 4 TO UNLOCK", 38, (0, -30), (640, 56), color=PALE,
         anchor=(0.5, 0), pivot=(0.5, 1), name="Hint")
    for x, art, colour, method, caption in ((-270, "icon_settings", "blue", "OnClick_Setting", "SETTINGS"),
                                            (0, "icon_leaderboard", "orange", "OnClick_LeaderBoard", "RANKING"),
                                            (270, "icon_video", "green", "OnClick_FreeCoins", "FREE COINS")):
        round_button(f, "%s.%s" % (menu, caption.lower().replace(" ", "")), lifted["lower"], art, (x, -660), colour,
                     on_click=[call("home", "Main", method)], caption=caption)
    wheel = rewards.add_wheel(f, menu, ui, WHEEL_BUTTON_AT, "home", back_key)
    rewards.add_gifts(f, menu, ui, GIFT_BUTTONS_AT)
    settings_shade, settings_box, vibrate = add_settings_popup(f, ui, back_key)
    quit_panel = add_quit_panel(f, ui, back_key, menu)
    f.add(back_key, name="BackKey", components=[
        {"type": "EscapeEvent", "leaveTheApplication": True, "dialog_load": ref(quit_panel)}])
    f.add("home", name="Home", components=[
        {"type": "Main", "panel_Setting1": ref(settings_shade), "panel_Setting2": ref(settings_box)},
        {"type": "DecoInMain", "enemy_deco": chickens, "EndlessBtn": ref(endless, "Button"),
         "UnlockGameObj": ref(lock), "SpinWheelObj": ref(wheel), "GoldText": ref(menu + ".gold.text", "Text"),
         "VibrateOnObj": ref(vibrate + ".on"), "VibrateOffObj": ref(vibrate + ".off")}])
    f.add("banner", name="Banner", components=[{"type": "SceneBanner"}])
    return f


# --- the level map ----------------------------------------------------------------------------------

HEADER = 230
VIEW_HEIGHT = 1920 - HEADER
STEP = 240  # canvas units between two levels, upwards
# The map scrolls to ("LevelCompleted" − 1) / 23 of its range, where the next level to play must show:
# level n sits (n − 2) steps of 1/23 of the range above the view's middle, and the range is 23 steps.
CONTENT_HEIGHT = VIEW_HEIGHT + LEVELS * STEP
LEVEL_ONE_Y = VIEW_HEIGHT / 2 - STEP


def level_place(n):
    """Centre of level n's button in the map's content (x from the left, y from the bottom)."""
    return (540 + 270 * math.sin((n - 1) * 0.85), LEVEL_ONE_Y + (n - 1) * STEP)


def path_dots(a, b, spacing=46, clearance=92):
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    count = int((length - 2 * clearance) // spacing) + 1
    start = clearance + (length - 2 * clearance - (count - 1) * spacing) / 2
    return [(ax + (bx - ax) * (start + i * spacing) / length, ay + (by - ay) * (start + i * spacing) / length)
            for i in range(count)]


def add_path(f, parent, object_id, a, b, dot, colour=None, active=True, size=34):
    f.add(object_id, name="Path", parent=parent, active=active, components=[stretch()])
    for i, (x, y) in enumerate(path_dots(a, b)):
        f.add("%s.%d" % (object_id, i), name="Dot", parent=object_id,
              components=[rect((0, 0), (x, y), (size, size), (0.5, 0.5)), image(dot, colour)])
    return object_id


def add_level_button(f, parent, n):
    x, y = level_place(n)
    b = "ui.map.content.level%d" % n
    f.add(b, name="Level%d" % n, parent=parent, components=[
        rect((0, 0), (x, y), (150, 150), (0.5, 0.5)), image("map_level_open"),
        {"type": "Button", "transition": "SpriteSwap", "disabledSprite": sprite("map_level_closed"),
         "interactable": False}])
    f.add(b + ".done", name="Done", parent=b, active=False, components=[stretch(), image("map_level_done_3")])
    f.add(b + ".number", name="Number", parent=b, components=[rect((0.5, 0.5), (0, 4), (150, 100)), label(str(n), 62)])
    if n in BOSS_LEVELS:
        side = -1 if x > 540 else 1
        icon(f, b + ".boss", b, BOSS_LEVELS[n], (side * 170, 10), (150, 130), name="Boss")
        text(f, b + ".boss.text", b + ".boss", "BOSS", 34, (0, -70), (160, 44), color=ORANGE, name="Caption")
    return ref(b, "Button")


def map_scene():
    f = SceneFile()
    playfield.add_view(f, (0.8, 0.86, 1, 1))
    playfield.add_long_lived(f)
    ui = canvas(f, "ui")
    view = "ui.map"
    content = view + ".content"
    f.add(view, name="MapScroll", parent=ui, components=[
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, -HEADER / 2], "sizeDelta": [0, -HEADER]},
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "ScrollRect", "content": ref(content, "RectTransform"), "horizontal": False, "vertical": True},
        {"type": "ScrollMain"}, {"type": "BannerSafeArea"}])
    f.add(content, name="Content", parent=view, components=[
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 0], "sizeDelta": [0, CONTENT_HEIGHT]}])
    # The launch pad under level 1, and the trail the levels will open, faint until they do.
    f.add(content + ".pad", name="LaunchPad", parent=content,
          components=[rect((0, 0), (level_place(1)[0], 150), (190, 190), (0.5, 0.5)), image("ship_gun0")])
    places = [level_place(n) for n in range(1, LEVELS + 1)]
    add_path(f, content, content + ".trail0", (level_place(1)[0], 150), places[0], "map_path_dot_done")
    for n in range(2, LEVELS + 1):
        add_path(f, content, "%s.trail%d" % (content, n - 1), places[n - 2], places[n - 1], "map_path_dot",
                 [1, 1, 1, 0.35])
    segments = [ref(add_path(f, content, "%s.path%d" % (content, n - 1), places[n - 2], places[n - 1],
                             "map_path_dot_done", active=False, size=38)) for n in range(2, LEVELS + 1)]
    marker = content + ".selected"
    f.add(marker, name="SaveZone", parent=content,
          components=[rect((0, 0), places[0], (230, 230), (0.5, 0.5)), image("map_select_ring")])
    buttons = [add_level_button(f, content, n) for n in range(1, LEVELS + 1)]
    top = content + ".goal"
    text(f, top, content, "THE HEN QUEEN AWAITS", 48, (540, places[-1][1] + 330), (900, 70), color=GOLD,
         anchor=(0, 0), pivot=(0.5, 0.5), name="Goal")

    header = "ui.header"
    f.add(header, name="Header", parent=ui, components=[
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 12], "sizeDelta": [24, HEADER + 12]}, image("ui_panel")])
    round_button(f, header + ".back", header, "icon_back", (100, -HEADER / 2 - 6), "orange", size=130,
                 anchor=(0, 1), on_click=[call("levelmap", "SelectLevel", "OnClickExit")], name="BackButton")
    text(f, header + ".title", header, "LEVEL MAP", 84, (0, -HEADER / 2 - 6), (560, 110), color=GOLD,
         anchor=(0.5, 1), name="Title")
    badge = header + ".badge"
    f.add(badge, name="ImageCheck", parent=header,
          components=[rect((1, 1), (-36, -34), (210, 164), (1, 1)), image("ui_panel_inset")])
    text(f, badge + ".number", badge, "1", 72, (0, -22), (200, 90), color=WHITE, name="Number")
    text(f, badge + ".caption", badge, "LEVEL", 36, (0, 44), (200, 50), color=PALE, name="Caption")

    back_key = "backkey"
    f.add(back_key, name="BackKey", components=[{"type": "EscapeEvent", "sceneName": "Main"}])
    panels.add_shop(f, ui, "shop", map_back_key=back_key)
    f.add("levelmap", name="LevelMap", components=[
        {"type": "SelectLevel", "btn_Level": buttons, "ConnectLV": segments, "panelStart": ref("shop"),
         "ImageCheck": ref(badge), "SaveZone": ref(marker), "EscapeGO": ref(back_key)}])
    return f


def loading_scene():
    f = SceneFile()
    playfield.add_view(f)
    ui = canvas(f, "ui")
    spin = [anim.track("RotationZ", [anim.key(0, 0), anim.key(1.2, -360)])]
    f.add("ui.spinner", name="Spinner", parent=ui, components=[
        rect((0.5, 0.5), (0, 80), (180, 180)), image("icon_coin"),
        {"type": "Animator", "controller": {"states": [anim.state("Spin", 1.2, True, spin)]}}])
    text(f, "ui.text", ui, "LOADING...", 72, (0, -80), (800, 100), color=GOLD, name="LoadingText")
    f.add("loading", name="Loading", components=[{"type": "Loading"}])
    return f


def update_build_list(assets, names):
    """Puts `names` right after the start-up scene (first when there is none), keeping the others."""
    path = os.path.join(assets, "scenes", "build.json")
    with open(path, encoding="utf-8") as src:
        build = json.load(src)
    mine = {n.lower() for n in names}
    others = [s for s in build["scenes"] if s.lower() not in mine]
    at = 1 if others and others[0].lower() == START_UP_SCENE.lower() else 0
    build["scenes"] = others[:at] + list(names) + others[at:]
    write(path, json.dumps(build) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=ASSETS, help="the assets folder to write into")
    assets = parser.parse_args().assets
    scenes = {"Main": main_scene(), "Map_Level": map_scene(), "Loading": loading_scene()}
    for name, f in scenes.items():
        write(os.path.join(assets, "scenes", name + ".json"), f.text())
    update_build_list(assets, SCENES)


if __name__ == "__main__":
    main()
