"""The home screen's rewards, for make_screens.py: the lucky wheel's button and panel, the two daily gift
buttons (the daily reward and the daily event) and the gift pop-up both pay through."""

import math

from scenefile import call, ref
from widgets import GOLD, PALE, box, button, icon, image, label, rect, round_button, shade, text, title

# The wheel's ten slots clockwise from the top, as ui_wheel10 paints them: the label of each and its
# weight in the draw; slot i pays through SpinWheelController.SpinResult(i + 1).
WHEEL_SLOTS = [("100", 30), ("MISS", 12), ("500", 16), ("MISS", 12), ("1K", 8), ("MISS", 12), ("50K", 0.2),
               ("MISS", 12), ("2K", 4), ("MISS", 12)]
WHEEL_SIZE = 680
SLOT_LABEL_RADIUS = 236


def add_gift_pop_up(f, ui):
    """The gift pop-up over its shade: the shaking box, the counted amount, the burst. Returns the ids of
    the pop-up and its background."""
    background = shade(f, "ui.reward.bg", ui, "RewardUIBG")
    pop_up = "ui.reward"
    f.add(pop_up, name="RewardUI", parent=ui, active=False, components=[
        rect((0.5, 0.5), (0, 60), (900, 900)),
        {"type": "RewardUIController", "animatedGiftBox": ref(pop_up + ".box"),
         "congratsText": ref(pop_up + ".congrats"), "sunburst": ref(pop_up + ".sunburst"),
         "reward": ref(pop_up + ".amount"), "coinIcon": ref(pop_up + ".amount.coin"),
         "rewardText": ref(pop_up + ".amount.text", "Text"), "rewardUIBG": ref(background)}])
    f.add(pop_up + ".sunburst", name="Sunburst", parent=pop_up, active=False,
          components=[rect((0.5, 0.5), (0, 40), (820, 820)), image("spark", [1, 0.85, 0.35, 0.85]),
                      {"type": "RewardBurstAnimation"}])
    icon(f, pop_up + ".box", pop_up, "icon_gift", (0, 40), 300, name="GiftBox")
    f.add(pop_up + ".amount", name="Reward", parent=pop_up, active=False,
          components=[rect((0.5, 0.5), (0, 40), (720, 220))])
    icon(f, pop_up + ".amount.coin", pop_up + ".amount", "icon_coin", (-200, 0), 170, name="CoinIcon")
    text(f, pop_up + ".amount.text", pop_up + ".amount", "0", 150, (80, 0), (420, 200), "MiddleLeft", GOLD,
         name="RewardText")
    text(f, pop_up + ".congrats", pop_up, "CONGRATULATIONS!", 84, (0, 360), (1000, 120), color=GOLD,
         name="CongratsText", active=False)
    return pop_up, background


def add_gift_button(f, menu, object_id, position, art, colour, component, method, gift_id):
    """A gift button: round, with its state label under the icon ("CLAIM", a countdown, "ACTIVE")."""
    round_button(f, object_id, menu, art, position, colour, size=140, on_click=[call(gift_id, component, method)])
    f.add(object_id + ".state", name="State", parent=object_id, components=[
        rect((0.5, 0), (0, -4), (200, 50), (0.5, 1)), image("ui_panel_inset")])
    text(f, object_id + ".state.text", object_id + ".state", "---", 32, (0, 1), (192, 46), name="TimeLabel")
    return object_id


def add_gifts(f, menu, ui, places):
    """The daily reward and the daily event at `places`, and the pop-up they pay through."""
    pop_up, background = add_gift_pop_up(f, ui)
    daily = add_gift_button(f, menu, menu + ".dailyReward", places[0], "icon_gift", "orange", "DailyReward",
                            "rewardClicked", "gifts.daily")
    f.add(daily + ".bar", name="Bar", parent=daily, components=[
        rect((0.5, 0), (0, 12), (108, 16), (0.5, 0)), image("ui_bar_frame")])
    f.add(daily + ".bar.fill", name="Fill", parent=daily + ".bar", components=[
        rect((0.5, 0.5), (0, 0), (100, 10)),
        {"type": "Image", "sprite": {"sprite": "ui_bar_fill"}, "imageType": "Filled", "fillMethod": "Horizontal",
         "fillAmount": 1}])
    event = add_gift_button(f, menu, menu + ".dailyEvent", places[1], "icon_video", "green", "DailyEvent",
                            "FreeCoinWatchAds", "gifts.event")
    f.add(event + ".count", name="Count", parent=event, components=[
        rect((1, 1), (-6, -6), (58, 58)), image("ui_button_round_orange")])
    text(f, event + ".count.text", event + ".count", "10", 30, (0, 1), (58, 50), name="CountNumAds")
    f.add("gifts", name="Gifts")
    f.add("gifts.daily", name="DailyReward", parent="gifts", components=[
        {"type": "DailyReward", "timeLabel": ref(daily + ".state.text", "Text"),
         "timerButton": ref(daily, "Button"), "_progress": ref(daily + ".bar.fill", "Image"),
         "hours": 4, "minutes": 0, "seconds": 0, "rewardUI": ref(pop_up), "rewardUIBG": ref(background),
         "dailyRewardBtn": ref(daily)}])
    f.add("gifts.event", name="DailyEvent", parent="gifts", components=[
        {"type": "DailyEvent", "timeLabel": ref(event + ".state.text", "Text"),
         "timerButton": ref(event, "Button"), "StartTime": "08:00:00", "EndTime": "22:00:00",
         "rewardUI": ref(pop_up), "rewardUIBG": ref(background), "dailyRewardBtn": ref(event),
         "CountNumAds": ref(event + ".count.text", "Text")}])
    f.add("gifts.clock", name="TimeManager", parent="gifts", components=[{"type": "TimeManager"}])


def add_wheel(f, menu, ui, place, home, back_key):
    """The lucky wheel's button at `place` and its panel; returns the panel's id (DecoInMain's
    SpinWheelObj). While the panel is open the back key closes it, as its close button does, in place of
    the home screen's handler `back_key`."""
    round_button(f, menu + ".wheel", menu, "ui_wheel10", place, "orange", size=170,
                 on_click=[call(home, "DecoInMain", "OpenSpinWheel")], caption="LUCKY SPIN")
    panel = "ui.wheel"
    f.add(panel, name="SpinWheel", parent=ui, active=False, components=[
        rect((0.5, 0.5), (0, 0), (1080, 1920)), image("ui_panel", [0, 0, 0.08, 0.78]),
        {"type": "SpinWheelController", "SpinNormal": ref(panel + ".box.spin"),
         "SpinAfterWatchAds": ref(panel + ".box.free"), "SpinAfterWatchAds1": ref(panel + ".box.free", "Button")},
        {"type": "LuckyWheel", "wheel": ref(panel + ".box.wheel"), "selector": ref(panel + ".box.pointer"),
         "spinSeconds": 4.2, "turns": 5, "collectDelay": 0.6, "SpinNormalBtn": ref(panel + ".box.spin", "Button"),
         "slots": [{"weight": weight, "onReward": [call(panel, "SpinWheelController", "SpinResult%d" % (i + 1))]}
                   for i, (_, weight) in enumerate(WHEEL_SLOTS)]},
        {"type": "EscapeEventBack", "leaveTheApplication": True, "Panel": ref(panel), "Map_Object": ref(back_key),
         "closeButton": ref(panel + ".box.close", "Button")}])
    box(f, panel + ".box", panel, (0, 20), (980, 1360), name="Box")
    title(f, panel + ".box.title", panel + ".box", "LUCKY SPIN", color=GOLD, size=100, top=-50)
    f.add(panel + ".box.wheel", name="Wheel", parent=panel + ".box", components=[
        rect((0.5, 0.5), (0, 0), (WHEEL_SIZE, WHEEL_SIZE)), image("ui_wheel10")])
    for i, (caption, _) in enumerate(WHEEL_SLOTS):
        angle = math.radians(36 * i)
        position = [round(SLOT_LABEL_RADIUS * math.sin(angle), 2), round(SLOT_LABEL_RADIUS * math.cos(angle), 2)]
        f.add("%s.box.wheel.slot%d" % (panel, i), name="Slot%d" % i, parent=panel + ".box.wheel",
              rotation=-36 * i, components=[
                  rect((0.5, 0.5), position, (180, 70)),
                  label(caption, 48 if caption != "MISS" else 36, color=[1, 1, 1, 1] if caption != "MISS" else PALE)])
    f.add(panel + ".box.pointer", name="Selector", parent=panel + ".box", components=[
        rect((0.5, 0.5), (0, WHEEL_SIZE / 2 + 10), (96, 128), (0.5, 0.1)), image("ui_wheel_pointer")])
    button(f, panel + ".box.spin", panel + ".box", "SPIN   100", (0, -470), "green", size=(560, 150), font=60,
           icon="icon_coin", on_click=[call(panel, "LuckyWheel", "StartSpinning")], name="SpinNormal", submit=True)
    button(f, panel + ".box.free", panel + ".box", "FREE SPIN", (0, -470), "blue", size=(560, 150), font=60,
           icon="icon_video", on_click=[call(panel, "LuckyWheel", "StartSpinningFreeAds")], name="SpinAfterWatchAds",
           active=False)
    round_button(f, panel + ".box.close", panel + ".box", "icon_close", (-20, -20), "orange", size=120,
                 anchor=(1, 1), name="CloseButton",
                 on_click=[call(home, "DecoInMain", "CloseSpinWheel"), call(panel, "EscapeEventBack", "OnClick")])
    return panel
