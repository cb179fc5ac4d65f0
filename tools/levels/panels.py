"""The panels of a play scene — pause, victory, failure — and the pre-level shop, which is in every play
scene (for a replay) and on the level map. Every panel is hidden at start; the components that drive
them bind their buttons on their first frame, so only the calls listed here are bound in the scene.
"""

import anim
from scenefile import SceneFile, call, ref, sprite, template
from widgets import (GOLD, ORANGE, PALE, WHITE, box, button, icon, image, label, rect, round_button,
                     shade, stretch, text, title)

# A figure row of the end screens: the value's object (shown stage by stage while counting) holds the
# row's caption as its child, so a row appears whole.
ROW_WIDTH = 760
ROW_HEIGHT = 86


def figure_row(f, object_id, parent, caption, y, color=WHITE, active=True, size=60, coin=False):
    """One figure of an end screen; its value's `Text` is what the panel counts."""
    f.add(object_id, name=caption.title().replace(" ", ""), parent=parent, active=active, components=[
        rect((0.5, 0.5), (0, y), (ROW_WIDTH, ROW_HEIGHT)), label("0", size, "MiddleRight", color)])
    f.add(object_id + ".caption", name="Caption", parent=object_id,
          components=[stretch(), label(caption, size - 8, "MiddleLeft", PALE)])
    if coin:
        icon(f, object_id + ".coin", object_id, "icon_coin", (-250, 0), 70, anchor=(1, 0.5))


def pop_in():
    """The box's animator: it grows into place each time the panel opens; the parameter "Running" is
    what `HomeAnimation` and `BeforePlayAnimation1` set."""
    grow = [anim.track("Scale", [anim.key(0, [0.82, 0.82, 1]), anim.key(0.12, [1.04, 1.04, 1]),
                                 anim.key(0.2, [1, 1, 1])])]
    return {"type": "Animator", "controller": {
        "parameters": [{"name": "Running", "type": "Bool"}],
        "defaultState": "Open", "states": [anim.state("Open", 0.2, False, grow)]}}


def add_pause(f, parent, object_id, endless):
    """`PauseInGame`: resume, leave (the level map from a level, home from the endless scene), the
    leaderboards and, in a level, straight home. The endless panel has no second home button: both
    would lead to "Main"."""
    behaviour = {"type": "PauseInGame", "btn_Resume": ref(object_id + ".resume", "Button"),
                 "btn_Home": ref(object_id + ".leave", "Button"), "btn_Quit": ref(object_id + ".ranking", "Button"),
                 "panel_Pause": ref(object_id)}
    if not endless:
        behaviour["btn_BackHome"] = ref(object_id + ".home", "Button")
    root = shade(f, object_id, parent, "PausePanel", components=[behaviour])
    b = box(f, object_id + ".box", root, (0, 40), (860, 1000), components=[pop_in()])
    title(f, object_id + ".title", b, "PAUSED", size=110, top=-70)
    button(f, object_id + ".resume", b, "RESUME", (0, 170), "green", size=(600, 160), font=66, icon="icon_play",
           submit=True)
    button(f, object_id + ".leave", b, "HOME" if endless else "LEVEL MAP", (0, -10), "blue",
           size=(600, 160), font=60, icon="icon_home" if endless else "icon_map")
    if endless:
        round_button(f, object_id + ".ranking", b, "icon_leaderboard", (0, -230), "orange", caption="RANKING")
    else:
        round_button(f, object_id + ".ranking", b, "icon_leaderboard", (-120, -230), "orange", caption="RANKING")
        round_button(f, object_id + ".home", b, "icon_home", (120, -230), "blue", caption="HOME")
    return root


def add_victory(f, parent, object_id, shop_id):
    """`Victory`: the run's figures counted up, the score bonus in gold, replay, next and back. Its shade
    is light, so the celebration above the box shows through."""
    p = object_id
    rows = [("text_Score", "score", "SCORE"), ("text_Time", "time", "TIME"), ("text_Bonus", "bonus", "BONUS"),
            ("text_Total", "total", "TOTAL"), ("text_HighScore", "best", "BEST"), ("text_GOLD", "gold", "GOLD BONUS")]
    root = shade(f, p, parent, "VictoryPanel", alpha=0.45, components=[{
        "type": "Victory", **{field: ref("%s.%s" % (p, key), "Text") for field, key, _ in rows},
        "btn_Replay": ref(p + ".replay", "Button"), "btn_Next": ref(p + ".next", "Button"),
        "btn_Back": ref(p + ".back", "Button"), "panel_Victory": ref(p), "panel_BeforePlay": ref(shop_id),
        "particle": template("EffectVictory")}])
    b = box(f, p + ".box", root, (0, -170), (900, 1180), components=[pop_in()])
    for i, x in enumerate((-150, 0, 150)):
        icon(f, p + ".star%d" % i, b, "icon_star", (x, 70 if i == 1 else 40), 150 if i == 1 else 120,
             anchor=(0.5, 1), name="Star")
    title(f, p + ".title", b, "VICTORY!", GOLD, 116, top=-90)
    figure_row(f, p + ".score", b, "SCORE", 300)
    figure_row(f, p + ".time", b, "TIME", 206, active=False)
    figure_row(f, p + ".bonus", b, "BONUS", 112, active=False)
    figure_row(f, p + ".total", b, "TOTAL", 6, GOLD, active=False, size=70)
    f.add(p + ".rule", name="Rule", parent=b,
          components=[rect((0.5, 0.5), (0, -50), (ROW_WIDTH, 6)), image("ui_bar_frame", [1, 1, 1, 0.35])])
    figure_row(f, p + ".best", b, "BEST", -104, PALE)
    figure_row(f, p + ".gold", b, "GOLD BONUS", -198, GOLD, coin=True)
    round_button(f, p + ".replay", b, "icon_replay", (-290, -400), "blue", caption="REPLAY")
    button(f, p + ".next", b, "NEXT", (0, -400), "green", size=(360, 160), font=70, submit=True)
    round_button(f, p + ".back", b, "icon_map", (290, -400), "orange", caption="MAP")
    return root


def add_failure(f, parent, object_id, shop_id, ship_id, endless):
    """`LevelFailedUIController`: the figures counted up, the best score, one revive (free with the bought
    shield, else for a rewarded ad), replay and back. In the endless scene it also shows the tenth of the
    run's coins that the failure pays."""
    p = object_id
    rows = [("text_Score", "score"), ("text_Time", "time"), ("text_Bonus", "bonus"), ("text_Total", "total"),
            ("text_HighScore", "best")]
    root = shade(f, p, parent, "FailurePanel", components=[{
        "type": "LevelFailedUIController", **{field: ref("%s.%s" % (p, key), "Text") for field, key in rows},
        "btn_Replay": ref(p + ".replay", "Button"), "btn_Back": ref(p + ".back", "Button"),
        "btn_TakeHeath": ref(p + ".revive", "Button"), "TakeHeathBtn": ref(p + ".revive", "Button"),
        "panel_LevelFailedUIController": ref(p), "panel_BeforePlay": ref(shop_id),
        "Player_Ingame": ref(ship_id)}])
    b = box(f, p + ".box", root, (0, -60), (900, 1200), components=[pop_in()])
    title(f, p + ".title", b, "SHIP LOST", ORANGE, 110, top=-70)
    figure_row(f, p + ".score", b, "SCORE", 330)
    figure_row(f, p + ".time", b, "TIME", 236, active=False)
    figure_row(f, p + ".bonus", b, "BONUS", 142, active=False)
    figure_row(f, p + ".total", b, "TOTAL", 36, GOLD, active=False, size=70)
    figure_row(f, p + ".best", b, "BEST", -74, PALE)
    if endless:
        share = p + ".share"
        f.add(share, name="CoinShare", parent=b, components=[
            rect((0.5, 0.5), (0, -168), (ROW_WIDTH, ROW_HEIGHT)), label("0", 60, "MiddleRight", GOLD),
            {"type": "EndlessCoinEarn", "CoinsEarnText": ref(share, "Text")}])
        f.add(share + ".caption", name="Caption", parent=share,
              components=[stretch(), label("GOLD KEPT", 52, "MiddleLeft", PALE)])
        icon(f, share + ".coin", share, "icon_coin", (-250, 0), 70, anchor=(1, 0.5))
    button(f, p + ".revive", b, "REVIVE", (0, -300), "green", size=(560, 160), font=66, icon="icon_heart")
    round_button(f, p + ".replay", b, "icon_replay", (-150, -480), "blue", caption="REPLAY", size=130,
                 submit=True)
    round_button(f, p + ".back", b, "icon_home" if endless else "icon_map", (150, -480), "orange",
                 caption="HOME" if endless else "MAP", size=130)
    return root


# The shop's items: button field, "BoughtItem" value, icon, name, what it does, price.
SHOP_ITEMS = [
    ("btn_Bullet", "gun", "pickup_gun0", "NEW GUN", "A laser gun from the start", 3000),
    ("btn_Power", "power", "pickup_power", "POWER UP", "Full fire power for six seconds", 2000),
    ("btn_Heath", "shield", "icon_shield", "SHIELD", "A shield up and one free revive", 8000),
]
# The shop's titles are this wide, centred, to stay clear of the back buttons in the box's top-left corner
# (which end 210 units in); their fonts fit "LEVEL 23" and "COIN SHOP" in it.
TITLE_WIDTH = 540
# An item card's tint until it is bought; the shop shows a bought one in its full colours.
ITEM_FOR_SALE = [0.66, 0.7, 0.84, 1]

# The coin packs: the coin shop's operation and what the store sells (docs/purchases.md).
COIN_PACKS = [("Buy1_5000Coins", "5,000", "$0.99"), ("Buy2_12000Coins", "12,000", "$1.99"),
              ("Buy3_30000Coins", "30,000", "$4.99"), ("Buy4_60000Coins", "60,000", "$8.99"),
              ("Buy5_130000Coins", "130,000", "$17.99"), ("Buy6_350000Coins", "350,000", "$39.99")]


def coin_pill(f, object_id, parent, position, width=420):
    """A recessed field with a coin and a number; returns the number's label."""
    f.add(object_id, name="Gold", parent=parent,
          components=[rect((0.5, 1), position, (width, 104), (0.5, 1)), image("ui_panel_inset")])
    icon(f, object_id + ".coin", object_id, "icon_coin", (22, 0), 76, anchor=(0, 0.5), pivot=(0, 0.5))
    text(f, object_id + ".text", object_id, "0", 60, (-28, 2), (width - 140, 100), "MiddleRight", GOLD,
         anchor=(1, 0.5), pivot=(1, 0.5), name="Count")
    return ref(object_id + ".text", "Text")


def add_item_card(f, object_id, parent, y, art, name, about, price):
    f.add(object_id, name=name.title().replace(" ", "") + "Item", parent=parent, components=[
        rect((0.5, 0.5), (0, y), (820, 236)), image("ui_item_card", ITEM_FOR_SALE),
        {"type": "Button", "transition": "ColorTint"}])
    icon(f, object_id + ".icon", object_id, art, (40, 0), 150, anchor=(0, 0.5), pivot=(0, 0.5))
    text(f, object_id + ".name", object_id, name, 58, (216, 40), (560, 80), "MiddleLeft", WHITE,
         anchor=(0, 0.5), pivot=(0, 0.5), name="Name")
    text(f, object_id + ".about", object_id, about, 36, (216, -40), (340, 100), "MiddleLeft", PALE,
         anchor=(0, 0.5), pivot=(0, 0.5), name="About")
    icon(f, object_id + ".coin", object_id, "icon_coin", (-196, -40), 56, anchor=(1, 0.5), pivot=(1, 0.5))
    text(f, object_id + ".price", object_id, "{:,}".format(price), 50, (-30, -40), (160, 70), "MiddleRight",
         GOLD, anchor=(1, 0.5), pivot=(1, 0.5), name="Price")
    return ref(object_id, "Button")


def add_shop(f, parent, object_id="shop", map_back_key=None):
    """`BeforePlay` with its coin shop (`BeforePlayControl`). On the level map (`map_back_key` is the map's
    back-key object) its back button closes it and gives the back key back to the map; in a play scene
    back goes to the level map."""
    p = object_id
    on_map = map_back_key is not None
    if on_map:
        back_calls = [call(p, "BeforePlay", "OnClick_BackBeforePlay"), call(p, "EscapeEventBack", "OnClick"),
                      call(p, "BeforePlayAnimation1", "Hide")]
        back_key = {"type": "EscapeEventBack", "leaveTheApplication": True, "Panel": ref(p),
                    "Map_Object": ref(map_back_key)}
    else:
        back_calls = [call(p, "BeforePlay", "OnClick_BackInGame")]
        back_key = {"type": "EscapeEventBack", "sceneName": "Map_Level"}
    items = p + ".items"
    coins = p + ".coins"
    components = [
        {"type": "BeforePlay", "btn_Start": ref(items + ".start", "Button"), "btn_Back": ref(items + ".back", "Button"),
         **{field: ref(items + "." + key, "Button") for field, key, *_ in SHOP_ITEMS},
         "panel_BeforePlay": ref(p), "text_Gold": ref(items + ".gold.text", "Text"),
         "text_Level": ref(items + ".title", "Text")},
        {"type": "BeforePlayControl", "BeforePlayObj": ref(items), "ShopObj": ref(coins),
         "CoinText": ref(coins + ".gold.text", "Text")},
        {"type": "BeforePlayAnimation1", "BeforeStartAnimator": ref(p + ".box", "Animator")},
        back_key,
    ]
    root = shade(f, p, parent, "BeforePlay", alpha=0.82, components=components)
    # The box ends 130 units above the bottom; a taller banner lifts it to stay 30 clear.
    b = box(f, p + ".box", root, (0, -10), (960, 1640), components=[pop_in(), {"type": "BannerSafeArea", "room": 100}])

    f.add(items, name="Items", parent=b, components=[stretch()])
    title(f, items + ".title", items, "LEVEL 1", GOLD, 96, top=-60, width=TITLE_WIDTH)
    round_button(f, items + ".back", items, "icon_back", (80, -80), "orange", size=130, anchor=(0, 1),
                 on_click=back_calls, name="BackButton")
    coin_pill(f, items + ".gold", items, (-40, -214))
    round_button(f, items + ".more", items, "icon_plus", (240, -266), "green", size=110, anchor=(0.5, 1),
                 on_click=[call(p, "BeforePlayControl", "BP_ShowShop")], name="CoinShopButton")
    text(f, items + ".hint", items, "BOOST THIS LEVEL: PICK ONE", 44, (0, 400), (860, 70), color=PALE)
    for (_, key, art, name, about, price), y in zip(SHOP_ITEMS, (220, -40, -300)):
        add_item_card(f, items + "." + key, items, y, art, name, about, price)
    button(f, items + ".start", items, "START", (0, -630), "green", size=(600, 180), font=80,
           on_click=[call(p, "BeforePlay", "OnClick_StartBeforePlay")], submit=True)

    f.add(coins, name="CoinShop", parent=b, active=False, components=[stretch()])
    title(f, coins + ".title", coins, "COIN SHOP", GOLD, 80, top=-60, width=TITLE_WIDTH)
    round_button(f, coins + ".back", coins, "icon_back", (80, -80), "orange", size=130, anchor=(0, 1),
                 on_click=[call(p, "BeforePlayControl", "BP_ShowBeforePanel")], name="BackButton")
    # While the coin shop is open the back key returns to the items, not out of the whole shop.
    f.add(coins + ".backkey", name="BackKey", parent=coins, components=[
        {"type": "EscapeEventBack", "closeButton": ref(coins + ".back", "Button")}])
    coin_pill(f, coins + ".gold", coins, (0, -214), 480)
    for i, (operation, amount, price) in enumerate(COIN_PACKS):
        x, y = (-210 if i % 2 == 0 else 210), 280 - (i // 2) * 330
        pack = "%s.pack%d" % (coins, i + 1)
        f.add(pack, name="Pack%d" % (i + 1), parent=coins, components=[
            rect((0.5, 0.5), (x, y), (400, 300)), image("ui_item_card"),
            {"type": "Button", "transition": "ColorTint", "onClick": [call(p, "BeforePlayControl", operation)]}])
        icon(f, pack + ".pile", pack, "icon_coins_%d" % min(3, i // 2 + 1), (0, 64), 130, name="Coins")
        text(f, pack + ".amount", pack, amount, 56, (0, -22), (380, 70), color=GOLD, name="Amount")
        f.add(pack + ".price", name="Price", parent=pack, components=[
            rect((0.5, 0.5), (0, -96), (240, 76)), image("ui_button_green_normal")])
        text(f, pack + ".price.text", pack + ".price", price, 44, (0, 3), (230, 70), name="Text")
    text(f, coins + ".note", coins, "Coins are added as soon as the store confirms the payment.", 34,
         (0, -640), (860, 90), color=PALE)
    return root


# The victory panel's celebration: sparks in four colours fountaining out above the panel's box for a
# second; it releases itself once the gold sparks have died.
CELEBRATION = [([1, 0.85, 0.3, 1], 36, 1.6, 3.4), ([1, 0.45, 0.75, 1], 24, 1.3, 2.8),
               ([0.45, 0.9, 1, 1], 24, 1.3, 3.0), ([0.55, 1, 0.5, 1], 20, 1.1, 2.4)]


def celebration():
    f = SceneFile()
    for i, (colour, count, lifetime, speed) in enumerate(CELEBRATION):
        system = {"type": "ParticleSystem", "loop": False, "duration": 1.0, "emissionRate": count,
                  "burstCount": count, "startLifetime": lifetime, "startSpeed": speed, "startSize": 0.2,
                  "startColor": colour, "maxParticles": count * 2}
        look = {"type": "ParticleSystemRenderer", "sprite": sprite("spark"), "additive": True, "sortingOrder": 50}
        if i == 0:
            f.add("root", name="EffectVictory", tag="Effect", components=[system, look, {"type": "DesTroyParticle"}])
        else:
            f.add("sparks%d" % i, name="Sparks", parent="root", components=[system, look])
    return f


def all_templates():
    return {"EffectVictory": celebration()}
