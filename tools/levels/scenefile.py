"""Building blocks of scene and template files (the format of docs/scene-format.md).

A `SceneFile` collects objects in order and writes them as `{"objects": [...]}`. Objects are plain
dicts; the helpers below only spell the JSON forms of references, templates, sprites and clips.
"""

import json


def ref(object_id, component=None):
    """An object reference, or a component reference when `component` is given."""
    value = {"ref": object_id}
    if component:
        value["component"] = component
    return value


def template(name):
    return {"template": name}


def sprite(name):
    return {"sprite": name}


def clip(name):
    return {"clip": name}


def call(object_id, component, method, arg=None):
    """A method call (button listener) on a component of another object."""
    value = {"ref": object_id, "component": component, "method": method}
    if arg is not None:
        value["arg"] = arg
    return value


def rounded(value):
    """Floats written with at most four decimals, so regenerating gives the same bytes."""
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) and abs(r) < 1e9 else r
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


class SceneFile:
    """The objects of one scene or template file, in file order."""

    def __init__(self):
        self.objects = []
        self._ids = set()

    def add(self, object_id, name=None, parent=None, tag=None, layer=None, active=True, position=None,
            rotation=None, scale=None, components=None, template_name=None, overrides=None):
        """Adds one object and returns its id. Unset members keep the loader's defaults."""
        if object_id in self._ids:
            raise ValueError("duplicate object id " + object_id)
        self._ids.add(object_id)
        obj = {"id": object_id}
        if name is not None and name != object_id:
            obj["name"] = name
        if tag is not None:
            obj["tag"] = tag
        if layer is not None:
            obj["layer"] = layer
        if not active:
            obj["active"] = False
        if parent is not None:
            obj["parent"] = parent
        if template_name is not None:
            obj["template"] = template_name
        transform = {}
        if position is not None:
            transform["position"] = list(position)
        if rotation:
            transform["rotationZ"] = rotation
        if scale is not None:
            transform["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
        if transform:
            obj["transform"] = transform
        if components:
            obj["components"] = components
        if overrides:
            obj["overrides"] = overrides
        self.objects.append(obj)
        return object_id

    def text(self):
        """The file's JSON text: one object per line, so diffs of regenerated files stay readable."""
        lines = [json.dumps(rounded(o), separators=(", ", ": ")) for o in self.objects]
        return '{ "objects": [\n  ' + ",\n  ".join(lines) + "\n] }\n"


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
