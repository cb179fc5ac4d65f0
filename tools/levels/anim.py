"""Animator controller data: flip-book frames, hit flashes, sways and scrolls."""


def key(time, value):
    return {"time": time, "value": value}


def track(prop, keys, path=""):
    t = {"property": prop, "keys": keys}
    if path:
        t["path"] = path
    return t


def state(name, length=0, loop=False, tracks=None, events=None, speed=None):
    clip = {"name": name, "length": length, "loop": loop}
    if tracks:
        clip["tracks"] = tracks
    if events:
        clip["events"] = events
    s = {"name": name, "clip": clip}
    if speed is not None:
        s["speed"] = speed
    return s


def when(source, target, parameter, value=True):
    return {"from": source, "to": target, "conditions": [{"parameter": parameter, "value": value}]}


def flipbook_tracks(frame_paths, seconds_per_frame):
    """Active tracks that show one child at a time, in order, looping."""
    n = len(frame_paths)
    tracks = []
    for i, path in enumerate(frame_paths):
        keys = [key(0, 1 if i == 0 else 0)]
        if i > 0:
            keys.append(key(i * seconds_per_frame, 1))
        if i < n - 1:
            keys.append(key((i + 1) * seconds_per_frame, 0))
        tracks.append(track("Active", keys, path))
    return tracks


def flipbook(frame_paths, seconds_per_frame, loop=True):
    """A one-state controller cycling through child frames."""
    length = len(frame_paths) * seconds_per_frame
    return {"states": [state("Play", length, loop, flipbook_tracks(frame_paths, seconds_per_frame))]}


def flier_with_hit(frame_paths, seconds_per_frame, tint_paths, flash_seconds=0.12):
    """Flapping frames, and a red flash while the bool "Hit" is set; the flash's last frame calls
    `stop_animation` (a `StopHitBullet` on the same object), which clears "Hit" and returns to flying."""
    fly_length = len(frame_paths) * seconds_per_frame
    flash = [track("Color", [key(0, [1, 0.45, 0.45, 1]), key(flash_seconds, [1, 1, 1, 1])], p)
             for p in tint_paths]
    return {
        "parameters": [{"name": "Hit", "type": "Bool"}],
        "defaultState": "Fly",
        "states": [
            state("Fly", fly_length, True, flipbook_tracks(frame_paths, seconds_per_frame) if frame_paths else None),
            state("Hit", flash_seconds, False, flash,
                  [{"time": flash_seconds, "method": "stop_animation"}]),
        ],
        "transitions": [when("Fly", "Hit", "Hit", True), when("Hit", "Fly", "Hit", False)],
    }


def sway(amplitude, half_period, hold=0.12):
    """The formation's sway, switched on and off by the bool "move": from the centre to +amplitude,
    back, to -amplitude and back, pausing briefly at the centre each time so that members returning
    from a dive find it there."""
    a, h, d = amplitude, half_period, hold
    times = [0, d, d + h / 2, d + h, 2 * d + h, 2 * d + 1.5 * h, 2 * d + 2 * h]
    xs = [0, 0, a, 0, 0, -a, 0]
    keys = [key(t, [x, 0, 0]) for t, x in zip(times, xs)]
    return {
        "parameters": [{"name": "move", "type": "Bool"}],
        "defaultState": "Rest",
        "states": [
            state("Rest", 0, False, [track("Position", [key(0, [0, 0, 0])])]),
            state("Sway", times[-1], True, [track("Position", keys)]),
        ],
        "transitions": [when("Rest", "Sway", "move", True), when("Sway", "Rest", "move", False)],
    }


def aura():
    """The power-up aura: pulses while running, blinks its two children while the bool "play" is set."""
    pulse = [track("Scale", [key(0, [1, 1, 1]), key(0.3, [1.08, 1.08, 1]), key(0.6, [1, 1, 1])])]
    blink = [track("Active", [key(0, 0), key(0.1, 1)], "Glow"), track("Active", [key(0, 0), key(0.1, 1)], "Ring")]
    return {
        "parameters": [{"name": "play", "type": "Bool"}],
        "defaultState": "Pulse",
        "states": [state("Pulse", 0.6, True, pulse), state("Blink", 0.2, True, blink)],
        "transitions": [when("Pulse", "Blink", "play", True), when("Blink", "Pulse", "play", False)],
    }


def call_at_start(method):
    """A controller whose only job is to call `method` on its object's components as it starts."""
    return {"states": [state("Start", 0.05, False, None, [{"time": 0, "method": method}])]}


def hover(amplitude, period):
    """A slow bob up and down about the object's place, looping."""
    keys = [key(0, [0, 0, 0]), key(period / 4, [0, amplitude, 0]), key(3 * period / 4, [0, -amplitude, 0]),
            key(period, [0, 0, 0])]
    return {"states": [state("Hover", period, True, [track("Position", keys)])]}
