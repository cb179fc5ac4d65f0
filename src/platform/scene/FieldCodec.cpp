/*
 * Decodes the JSON values of component fields into appliers, functions that write a value into a
 * field later. Shape and names are checked during decoding, where a failure is recorded in the
 * context and ends that field's decoding. Plain values and assets are settled at once, while
 * object references carry a file index that is looked up when the applier runs with a resolver.
 * The Read helpers do the shared checking and the codecs add defaults and ranges.
 */
#include "platform/scene/FieldCodec.h"

#include <array>
#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/json/JsonPreview.h"
#include "platform/scene/NamedAssetLookup.h"
#include "platform/scene/TextAssetLibrary.h"

namespace henstorm {

namespace {

// Reads `{"<key>": "<text>"}` and nothing else; null reads as absent (`present` false).
bool ReadNamed(const nlohmann::json& value, const char* key, FieldContext& context, std::string& out,
               bool& present) {
    // Cleared first because true alone does not mean a name was read: callers must test the result
    // for failure, then `present` for null.
    present = false;
    if (value.is_null()) return true;
    const std::string shape = std::string("{\"") + key + "\": name} or null";
    // The size test refuses extra keys: for key "sprite", {"sprite": "hen"} passes, but adding a
    // second entry fails. `contains` guards the operator[] after it, which needs an existing key
    // on a const json.
    if (!value.is_object() || value.size() != 1 || !value.contains(key) || !value[key].is_string())
        return context.Expected(shape, value), false;
    out = value[key].get<std::string>();
    present = true;
    return true;
}

// Reads `{"ref": id}` into a file object index, -1 for null.
bool ReadObjectIndex(const nlohmann::json& value, FieldContext& context, int& out) {
    std::string id;
    bool present = false;
    if (!ReadNamed(value, "ref", context, id, present)) return false;
    out = present ? context.ObjectIndex(id) : -1;
    // -1 stands both for null and for an id that was not found; `present` tells them apart, so
    // only the unknown id fails.
    if (present && out < 0) return context.Fail("no object with id " + JsonPreview::Quoted(id)), false;
    return true;
}

// Reads an array of `count` numbers (or of min..count when `min` is lower) into `out`.
bool ReadNumbers(const nlohmann::json& value, FieldContext& context, std::size_t min, std::size_t count,
                 const char* shape, float* out) {
    // The upper bound also protects `out`, which must have room for `count` floats. Elements the
    // file leaves out are not written, so the caller's initial values serve as defaults. After a
    // failure part of `out` may be overwritten.
    if (!value.is_array() || value.size() < min || value.size() > count)
        return context.Expected(shape, value), false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Expected(shape, value), false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// Reads `{"<key>": name}` (or null) into the asset its lookup knows by that name.
template <class Asset>
Applier<const Asset*> DecodeNamedAsset(const nlohmann::json& value, FieldContext& context, const char* key) {
    // A bare nullptr returned here is an empty applier and means failure, while
    // AssignValue(nullptr) is a working applier that clears the field. The two must not be
    // swapped.
    std::string name;
    bool present = false;
    if (!ReadNamed(value, key, context, name, present)) return nullptr;
    if (!present) return AssignValue<const Asset*>(nullptr);
    // The lookup is a pointer that may be unset; that case gets its own message, such as "this
    // program has no sprites", apart from an unknown name.
    const auto find = NamedAssetLookup<Asset>::find;
    if (!find) return context.Fail(std::string("this program has no ") + key + "s");
    const Asset* asset = find(name);
    if (!asset) return context.Fail(std::string("unknown ") + key + " " + JsonPreview::Quoted(name));
    return AssignValue(asset);
}

// Returns -1 for anything but a hex digit; 'F' is lowered to 'f' and gives 5 + 10 = 15. The cast
// to unsigned char is needed because `tolower` is undefined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ParseHexColor(const std::string& text, Color& out) {
    // Both lengths leave an even number of characters after the '#', so `text[i + 1]` stays in
    // range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 for the six-digit form: "#ff8000" gives 1, 128 / 255 (about 0.502), 0 and
    // alpha 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once each pair has parsed, so a bad digit leaves `out` untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// Strict on purpose of type: 0, 1 and "true" are refused, not converted.
Applier<bool> FieldCodec<bool>::Decode(const nlohmann::json& value, FieldContext& context) {
    if (!value.is_boolean()) return context.Expected("true or false", value);
    return AssignValue(value.get<bool>());
}

Applier<std::string> FieldCodec<std::string>::Decode(const nlohmann::json& value, FieldContext& context) {
    if (!value.is_string()) return context.Expected("a text", value);
    return AssignValue(value.get<std::string>());
}

Applier<Vector2> FieldCodec<Vector2>::Decode(const nlohmann::json& value, FieldContext& context) {
    float v[2] = {0, 0};
    if (!ReadNumbers(value, context, 2, 2, "[x, y]", v)) return nullptr;
    return AssignValue(Vector2{v[0], v[1]});
}

Applier<Vector3> FieldCodec<Vector3>::Decode(const nlohmann::json& value, FieldContext& context) {
    // With [x, y] the third element stays 0, so z is 0 whatever the field held before.
    float v[3] = {0, 0, 0};
    if (!ReadNumbers(value, context, 2, 3, "[x, y] or [x, y, z]", v)) return nullptr;
    return AssignValue(Vector3{v[0], v[1], v[2]});
}

Applier<Color> FieldCodec<Color>::Decode(const nlohmann::json& value, FieldContext& context) {
    static constexpr const char* kShape = "[r, g, b], [r, g, b, a] (0 to 1) or \"#rrggbb[aa]\"";
    Color color;
    // Hex text needs no range check, as a pair gives at most 255 / 255 = 1.
    if (value.is_string()) {
        if (!ParseHexColor(value.get<std::string>(), color)) return context.Expected(kShape, value);
        return AssignValue(color);
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadNumbers(value, context, 3, 4, kShape, v)) return nullptr;
    // Numbers are not clamped: [255, 0, 0] is refused. With three elements the default alpha of 1
    // passes this check as well.
    for (float channel : v)
        if (channel < 0 || channel > 1) return context.Expected(kShape, value);
    return AssignValue(Color{v[0], v[1], v[2], v[3]});
}

Applier<ObjectRef> FieldCodec<ObjectRef>::Decode(const nlohmann::json& value, FieldContext& context) {
    int index = -1;
    if (!ReadObjectIndex(value, context, index)) return nullptr;
    // Only the index is captured, by value, because the objects may not exist while the file is
    // read. A null reference passes -1 to the resolver too.
    return [index](ObjectRef& out, const ReferenceResolver& resolver) { out = resolver.ObjectAt(index); };
}

Applier<GameObject*> FieldCodec<GameObject*>::Decode(const nlohmann::json& value, FieldContext& context) {
    int index = -1;
    if (!ReadObjectIndex(value, context, index)) return nullptr;
    return [index](GameObject*& out, const ReferenceResolver& resolver) { out = resolver.ObjectAt(index); };
}

Applier<const Prefab*> FieldCodec<const Prefab*>::Decode(const nlohmann::json& value, FieldContext& context) {
    std::string name;
    bool present = false;
    if (!ReadNamed(value, "template", context, name, present)) return nullptr;
    // Stays nullptr for a null value, which is then assigned like any other result; an unknown
    // template fails with the text that TemplateNamed put into `error`.
    const Prefab* prefab = nullptr;
    if (present) {
        std::string error;
        prefab = context.TemplateNamed(name, error);
        if (!prefab) return context.Fail(error);
    }
    return AssignValue(prefab);
}

Applier<const Sprite*> FieldCodec<const Sprite*>::Decode(const nlohmann::json& value, FieldContext& context) {
    return DecodeNamedAsset<Sprite>(value, context, "sprite");
}

Applier<const AudioClip*> FieldCodec<const AudioClip*>::Decode(const nlohmann::json& value,
                                                               FieldContext& context) {
    return DecodeNamedAsset<AudioClip>(value, context, "clip");
}

Applier<const TextAsset*> FieldCodec<const TextAsset*>::Decode(const nlohmann::json& value,
                                                               FieldContext& context) {
    std::string name;
    bool present = false;
    if (!ReadNamed(value, "text", context, name, present)) return nullptr;
    const TextAsset* asset = nullptr;
    if (present) {
        std::string error;
        // The name is looked up during decoding, so the library's root has to be set before scenes
        // are read; InstallStandardModules does this ahead of SetSceneSource.
        asset = TextAssetLibrary::Instance().Find(name, error);
        if (!asset) return context.Fail(error);
    }
    return AssignValue(asset);
}

}  // namespace henstorm
