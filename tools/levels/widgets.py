"""UI building blocks on the 1080 x 1920 reference canvas, shared by the play scenes' HUD and panels and
by the menu scenes: layout, labels, images, buttons, shades and framed boxes.

Positions are canvas units. `rect(anchor, position, size)` places an object's pivot (by default the
anchor itself) `position` away from the anchor point of its parent's rect.
"""

from scenefile import sprite

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.3, 1]
PALE = [0.78, 0.86, 1, 1]
GREEN = [0.55, 1, 0.5, 1]
ORANGE = [1, 0.6, 0.3, 1]
SHADE = [0, 0, 0.08, 0.72]

# The sorting order of the canvas of a scene's own screens (the framework's canvas sits above it).
CANVAS_ORDER = 10


def rect(anchor, position, size, pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch(inset=0):
    """Fills the parent's rect, less `inset` on every side."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def label(text, size, alignment="MiddleCenter", color=WHITE):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": alignment}


def image(name, color=None):
    c = {"type": "Image", "sprite": sprite(name)}
    if color:
        c["color"] = color
    return c


def canvas(f, object_id="hud", name="Canvas"):
    f.add(object_id, name=name, components=[
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5,
         "sortingOrder": CANVAS_ORDER}, stretch()])
    return object_id


def sprite_button(colour, on_click=None, interactable=True, submit=False):
    """A Button that swaps to the pressed (and disabled) face of a coloured nine-slice button; `submit`
    makes it the one the confirm key (Return, a controller's A) clicks: a panel's main action."""
    b = {"type": "Button", "transition": "SpriteSwap", "pressedSprite": sprite("ui_button_%s_pressed" % colour),
         "disabledSprite": sprite("ui_button_%s_disabled" % colour), "onClick": on_click or []}
    if not interactable:
        b["interactable"] = False
    if submit:
        b["submit"] = True
    return b


def tint_button(on_click=None, interactable=True, submit=False):
    b = {"type": "Button", "transition": "ColorTint", "onClick": on_click or []}
    if not interactable:
        b["interactable"] = False
    if submit:
        b["submit"] = True
    return b


def button(f, object_id, parent, caption, position, colour="green", on_click=None, size=(520, 150),
           font=60, icon=None, anchor=(0.5, 0.5), name=None, active=True, submit=False):
    """A coloured caption button; with `icon`, the icon sits at its left and the caption beside it."""
    f.add(object_id, name=name or caption.title().replace(" ", "") + "Button", parent=parent, active=active,
          components=[rect(anchor, position, size), image("ui_button_%s_normal" % colour),
                      sprite_button(colour, on_click, submit=submit)])
    if icon:
        icon_size = min(size[1] - 50, 96)
        f.add(object_id + ".icon", name="Icon", parent=object_id,
              components=[rect((0, 0.5), (34, 4), (icon_size, icon_size), (0, 0.5)), image(icon)])
        f.add(object_id + ".text", name="Text", parent=object_id,
              components=[rect((0, 0.5), (34 + icon_size + 10, 4), (size[0] - icon_size - 80, size[1]), (0, 0.5)),
                          label(caption, font)])
    else:
        f.add(object_id + ".text", name="Text", parent=object_id,
              components=[rect((0.5, 0.5), (0, 4), (size[0] - 40, size[1])), label(caption, font)])
    return object_id


def round_button(f, object_id, parent, icon, position, colour="blue", on_click=None, size=150,
                 anchor=(0.5, 0.5), name=None, caption=None, active=True, submit=False):
    """A round icon button; with `caption`, a small label under it."""
    f.add(object_id, name=name or object_id.split(".")[-1].title() + "Button", parent=parent, active=active,
          components=[rect(anchor, position, (size, size)), image("ui_button_round_%s" % colour),
                      tint_button(on_click, submit=submit)])
    f.add(object_id + ".icon", name="Icon", parent=object_id,
          components=[rect((0.5, 0.5), (0, 2), (size * 0.62, size * 0.62)), image(icon)])
    if caption:
        f.add(object_id + ".caption", name="Caption", parent=object_id,
              components=[rect((0.5, 0), (0, -8), (size + 120, 56), (0.5, 1)), label(caption, 38, color=PALE)])
    return object_id


def shade(f, object_id, parent, name, alpha=SHADE[3], active=False, components=()):
    """A full-screen darkening layer (it also takes the presses meant for what lies under it)."""
    f.add(object_id, name=name, parent=parent, active=active,
          components=[stretch(), image("ui_panel", SHADE[:3] + [alpha]), *components])
    return object_id


def box(f, object_id, parent, position, size, name="Box", components=(), active=True, sprite_name="ui_panel"):
    f.add(object_id, name=name, parent=parent, active=active,
          components=[rect((0.5, 0.5), position, size), image(sprite_name), *components])
    return object_id


def title(f, object_id, parent, text, color=WHITE, size=96, top=-60, width=820, height=140, name="Title"):
    f.add(object_id, name=name, parent=parent,
          components=[rect((0.5, 1), (0, top), (width, height), (0.5, 1)), label(text, size, color=color)])
    return object_id


def text(f, object_id, parent, value, size, position, extent, alignment="MiddleCenter", color=WHITE,
         anchor=(0.5, 0.5), name=None, active=True, pivot=None, components=()):
    f.add(object_id, name=name or object_id.split(".")[-1].title(), parent=parent, active=active,
          components=[rect(anchor, position, extent, pivot), label(value, size, alignment, color), *components])
    return object_id


def icon(f, object_id, parent, sprite_name, position, size, anchor=(0.5, 0.5), name="Icon", pivot=None,
         color=None):
    f.add(object_id, name=name, parent=parent,
          components=[rect(anchor, position, (size, size) if isinstance(size, (int, float)) else size, pivot),
                      image(sprite_name, color)])
    return object_id
