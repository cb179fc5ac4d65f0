/*
 * Turns the JSON of a scene or template file into a SceneDescription, refusing anything it does
 * not recognise. Ids are collected first, then each object is read in file order, and its field
 * values are decoded into appliers that SceneBuilder runs for each build. Decoding may record that
 * another object must have a component or method; those requirements are checked last, once all
 * objects are known. A location that follows the reading position gives each error its place, and
 * the first error ends the parse. Templates are loaded through the PrefabLibrary, which calls this
 * parser again for their files.
 */
#include "platform/scene/SceneParser.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonPreview.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/PrefabLibrary.h"

namespace henstorm {

namespace {

using nlohmann::json;

// Names come from data files and become paths: nothing that could leave the folder.
bool IsPlainFileName(std::string_view name) {
    // A leading dot is refused, which rules out "." and "..", and the characters allowed below
    // include no slash, backslash or colon. "Enemy 2" passes; "../Main" does not.
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.front() == ' ') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

// For values applied while the file is still being parsed, when no object has been built that an
// index could lead to.
struct NoObjects final : ReferenceResolver {
    GameObject* ObjectAt(int) const override { return nullptr; }
};

// Ids and keys come from the file and may be of any length; messages show their start.
std::string Quoted(std::string_view text) { return JsonPreview::Quoted(text, 60); }

// Far beyond any scene the game ships (700 objects, 4 levels deep); the engine walks hierarchies by
// recursion, which this depth keeps shallow.
constexpr std::size_t kMaxObjects = 65536;
// Counted within one file with a root at level 1, so level 128 is accepted and 129 refused.
constexpr int kMaxHierarchyDepth = 128;

}  // namespace

std::unique_ptr<SceneDescription> SceneParser::ParseFile(const std::string& folder, std::string_view name,
                                                         FileKind kind, PrefabLibrary& templates,
                                                         std::string& error) {
    const char* what = kind == FileKind::Scene ? "scene" : "template";
    if (!IsPlainFileName(name)) {
        error = std::string(what) + " name " + Quoted(name) + " is not a plain file name";
        return nullptr;
    }
    std::string path = folder + "/" + std::string(name) + ".json";
    std::string text, problem;
    // The comparison below relies on the exact text ContentFile gives for an unreadable file. That
    // case is reported as an unknown name; other problems are reported against the path.
    if (!ContentFile::Read(path, text, problem, JsonLimits{}.maxBytes)) {
        error = problem == "cannot be read"
                    ? "unknown " + std::string(what) + " " + Quoted(name) + ": cannot read " + path
                    : path + ": " + problem;
        return nullptr;
    }
    return Parse(text, std::move(path), kind, templates, error);
}

std::unique_ptr<SceneDescription> SceneParser::Parse(std::string_view text, std::string file, FileKind kind,
                                                     PrefabLibrary& templates, std::string& error) {
    SceneParser parser(std::move(file), kind, templates);
    if (!parser.Read(text)) {
        error = parser.error_;
        return nullptr;
    }
    // The move is needed because the description is a member of the local parser, which a plain
    // return would try to copy.
    return std::move(parser.description_);
}

SceneParser::SceneParser(std::string file, FileKind kind, PrefabLibrary& templates)
    : file_(std::move(file)),
      kind_(kind),
      templates_(templates),
      description_(std::make_unique<SceneDescription>()) {
    description_->file = file_;
}

bool SceneParser::Read(std::string_view text) {
    json document;
    std::string problem;
    switch (JsonReader::Parse(text, document, problem)) {
        case JsonReader::Outcome::Parsed:
            break;
        case JsonReader::Outcome::NotJson:
            return Fail("bad JSON: " + problem);
        case JsonReader::Outcome::OverLimit:
            return Fail("refused: the file " + problem);
    }
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        return Fail("expected an object with an \"objects\" list");
    // Unknown keys are errors here and in the objects below, so a misspelt key is reported rather
    // than ignored.
    for (auto& [key, value] : document.items())
        if (key != "objects") return Fail("unknown key " + Quoted(key));

    const json& objects = document["objects"];
    if (objects.size() > kMaxObjects)
        return Fail("refused: more than " + std::to_string(kMaxObjects) + " objects in one file");
    // All ids are known before any object is read, so a parent or reference may name an object
    // further down the file.
    if (!ReadIds(objects)) return false;
    // Sized once up front, so the object being filled does not move while it is read.
    description_->objects.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objectIndex_ = static_cast<int>(i);
        if (!ReadObject(objects[i], description_->objects[i])) return false;
    }
    location_ = {};
    // Requirements come last because they look at the components of objects that may be listed
    // after the one that asked.
    return CheckHierarchy() && CheckRequirements();
}

bool SceneParser::ReadIds(const json& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The index is set before the id is known, so an object without a usable id is still
        // reported by its position, counted from 0.
        location_ = {{}, static_cast<int>(i), {}, {}};
        const json& object = objects[i];
        if (!object.is_object()) return Fail("expected an object");
        auto id = object.find("id");
        if (id == object.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
            return Fail("needs an \"id\" text");
        location_.id = id->get_ref<const std::string&>();
        if (!ids_.emplace(id->get<std::string>(), static_cast<int>(i)).second) return Fail("duplicate id");
    }
    return true;
}

// The template is read before the other keys and the overrides after them, whatever their order in
// the file. The template supplies defaults for active, position and rotation that the object's own
// keys must replace; the JSON library iterates keys in sorted order, where "active" would
// otherwise come before "template" and be lost.
bool SceneParser::ReadObject(const json& value, ObjectDescription& out) {
    out.id = value["id"].get<std::string>();
    location_ = {out.id, objectIndex_, {}, {}};
    if (value.contains("template") && !ReadTemplate(value, out)) return false;
    for (auto& [key, item] : value.items()) {
        // Reading a transform or components changes the location, so it is set afresh for each
        // key.
        location_.component.clear();
        location_.field = key;
        if (key == "id" || key == "template" || key == "overrides") continue;
        if (key == "name" || key == "tag") {
            if (!item.is_string()) return Fail("expected a text");
            (key == "name" ? out.name : out.tag) = item.get<std::string>();
        } else if (key == "layer") {
            if (!item.is_string()) return Fail("expected the name of a layer");
            const int layer = Layers::NameToLayer(item.get_ref<const std::string&>());
            if (layer < 0)
                return Fail("no layer " + Quoted(item.get_ref<const std::string&>()) + " in layers.json");
            out.layer = layer;
        } else if (key == "active") {
            if (!item.is_boolean()) return Fail("expected true or false");
            out.active = item.get<bool>();
        } else if (key == "parent") {
            if (!item.is_string()) return Fail("expected the id of an object");
            // An object may name itself here; CheckHierarchy reports that as a loop.
            out.parent = ObjectIndex(item.get_ref<const std::string&>());
            if (out.parent < 0)
                return Fail("no object with id " + Quoted(item.get_ref<const std::string&>()));
        } else if (key == "transform") {
            if (!ReadTransform(item, out)) return false;
        } else if (key == "components") {
            if (!item.is_array()) return Fail("expected a list of components");
            out.components.resize(item.size());
            for (std::size_t i = 0; i < item.size(); ++i)
                if (!ReadComponent(item[i], out.components[i])) return false;
        } else {
            return Fail("unknown key");
        }
    }
    location_.component.clear();
    location_.field = "overrides";
    if (value.contains("overrides")) {
        // Without a template there are no inherited components to override.
        if (!out.prefab) return Fail("overrides need a \"template\"");
        if (!ReadOverrides(value["overrides"], out, out.overrides)) return false;
    }
    return true;
}

bool SceneParser::ReadTemplate(const json& value, ObjectDescription& out) {
    location_.field = "template";
    const json& name = value["template"];
    if (!name.is_string()) return Fail("expected a template name");
    std::string error;
    // Load rather than Reference: an instance needs the finished template, so one that is still
    // being read is an error here.
    out.prefab = templates_.Load(name.get_ref<const std::string&>(), &error);
    if (!out.prefab) return Fail(error);
    out.active = out.prefab->rootActive();
    // An instance stands where its template's root stands unless the file says otherwise.
    if (const SceneDescription* file = templates_.DescriptionOf(*out.prefab)) {
        // Position and rotation are copied because SceneBuilder always writes them. Scale is not,
        // since leaving it unset keeps the template's own. A template built in code has no
        // description, so the object's default position and rotation stand.
        const ObjectDescription& root = file->objects[static_cast<std::size_t>(file->root)];
        out.position = root.position;
        out.rotationZ = root.rotationZ;
    }
    location_.field.clear();
    return true;
}

// Decodes a value and applies it at once, where component fields keep the applier for later
// builds. An empty applier means decoding failed, and clearing the old failure first keeps an
// earlier one out of the message.
template <class X>
bool SceneParser::ReadValue(const json& value, std::string_view field, X& out) {
    location_.field = field;
    ClearFailure();
    Applier<X> apply = FieldCodec<X>::Decode(value, *this);
    if (!apply) return FailFromField();
    apply(out, NoObjects{});
    return true;
}

bool SceneParser::ReadTransform(const json& value, ObjectDescription& out) {
    location_.field = "transform";
    if (!value.is_object()) return Fail("expected an object with position, rotationZ and scale");
    for (auto& [key, item] : value.items()) {
        if (key == "position") {
            if (!ReadValue(item, "transform.position", out.position)) return false;
        } else if (key == "rotationZ") {
            if (!ReadValue(item, "transform.rotationZ", out.rotationZ)) return false;
        } else if (key == "scale") {
            // Read into a local first so that the optional scale is set only after the value has
            // decoded.
            Vector3 scale;
            if (!ReadValue(item, "transform.scale", scale)) return false;
            out.scale = scale;
        } else {
            location_.field = "transform";
            return Fail("unknown key " + Quoted(key));
        }
    }
    return true;
}

bool SceneParser::ReadComponent(const json& value, ComponentDescription& out) {
    if (!value.is_object() || !value.contains("type") || !value["type"].is_string())
        return Fail("each component is an object with a \"type\"");
    // The field is cleared before the component is named, so an unknown type is reported against
    // the component and not the "components" key.
    location_.field.clear();
    const std::string& name = value["type"].get_ref<const std::string&>();
    location_.component = name;
    out.type = ComponentRegistry::Find(name);
    if (!out.type) return Fail("unknown component type");
    return ReadFields(value, out);
}

bool SceneParser::ReadOverrides(const json& value, const ObjectDescription& instance,
                                std::vector<ComponentDescription>& out) {
    location_.field = "overrides";
    if (!value.is_object()) return Fail("expected an object of component types");
    for (auto& [name, fields] : value.items()) {
        location_.component = name, location_.field.clear();
        // The reference holds through this pass because the list grows only at the start of the
        // next one.
        ComponentDescription& described = out.emplace_back();
        described.type = ComponentRegistry::Find(name);
        if (!described.type) return Fail("unknown component type");
        // For a template built in code this test passes without an answer; SceneBuilder's Fill
        // reports a missing component instead.
        if (!HasComponent(instance, *described.type))
            return Fail("template " + Quoted(instance.prefab->name()) + " has no such component");
        if (!fields.is_object()) return Fail("expected an object of fields");
        if (!ReadFields(fields, described)) return false;
    }
    return true;
}

bool SceneParser::ReadFields(const json& value, ComponentDescription& out) {
    const bool isBehaviour = out.type->DerivesFrom<Behaviour>();
    for (auto& [key, item] : value.items()) {
        // Already used to choose the component type, so it is not looked up as a field.
        if (key == "type") continue;
        location_.field = key;
        const auto* field = out.type->fields().Find(key);
        // A field that the type itself declares as "enabled" takes precedence over the built-in
        // flag.
        if (!field && key == "enabled" && isBehaviour) {
            if (!item.is_boolean()) return Fail("expected true or false");
            out.enabled = item.get<bool>();
            continue;
        }
        if (!field) return Fail("unknown field");
        ClearFailure();
        Applier<Component> apply = field->Decode(item, *this);
        if (!apply) return FailFromField();
        // Kept in the order the JSON object is iterated, which is the order SceneBuilder applies
        // them in.
        out.fields.push_back(std::move(apply));
    }
    location_.field.clear();
    return true;
}

bool SceneParser::CheckHierarchy() {
    auto& objects = description_->objects;
    // Each object's depth (a root is 1), every parent link followed once however the file orders them.
    constexpr int kUnknown = 0, kOnChain = -1;
    std::vector<int> depth(objects.size(), kUnknown);
    std::vector<int> chain;
    int roots = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        location_ = {objects[i].id, static_cast<int>(i), {}, {}};
        chain.clear();
        int p = static_cast<int>(i);
        // Climbs until it passes a root or meets an object already marked. An object marked as on
        // the chain can only come from this same climb, because earlier climbs either finished
        // with real depths or ended the parse.
        for (; p >= 0 && depth[static_cast<std::size_t>(p)] == kUnknown;
             p = objects[static_cast<std::size_t>(p)].parent) {
            depth[static_cast<std::size_t>(p)] = kOnChain;
            chain.push_back(p);
        }
        if (p >= 0 && depth[static_cast<std::size_t>(p)] == kOnChain) return Fail("its parents form a loop");
        // Depths are assigned from the top down. If object 0 has parent 1 and 1 has parent 2, a
        // root, the chain is 0, 1, 2 and p ends at -1; below starts at 0, so 2 gets depth 1, 1
        // gets 2 and 0 gets 3.
        int below = p >= 0 ? depth[static_cast<std::size_t>(p)] : 0;
        for (auto link = chain.rbegin(); link != chain.rend(); ++link)
            depth[static_cast<std::size_t>(*link)] = ++below;
        // Testing only this object is enough, since the loop gives each object its turn.
        if (depth[i] > kMaxHierarchyDepth)
            return Fail("its parents nest deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
        // Plain objects are named after their id; a template's root and instances keep the template's name.
        const bool templateRoot = kind_ == FileKind::Template && objects[i].parent < 0;
        if (!objects[i].name && !objects[i].prefab && !templateRoot) objects[i].name = objects[i].id;
        if (objects[i].parent >= 0) continue;
        if (kind_ == FileKind::Template && ++roots > 1)
            return Fail("a template file has one root object; this is a second one (give it a \"parent\")");
        description_->root = static_cast<int>(i);
    }
    location_ = {};
    // Loops have already been refused, so having no root means the object list is empty.
    if (kind_ == FileKind::Template && roots == 0) return Fail("a template file needs one root object");
    // A scene may have several roots, so the index the loop left behind is dropped.
    if (kind_ == FileKind::Scene) description_->root = -1;
    return true;
}

// Messages use the place stored with the requirement, so they point at the field that asked and
// not at the object it refers to.
bool SceneParser::CheckRequirements() {
    for (const Requirement& r : requirements_) {
        const ObjectDescription& target = description_->objects[static_cast<std::size_t>(r.object)];
        if (HasComponent(target, *r.type)) continue;
        error_ = Describe(r.where, "object " + Quoted(target.id) + " has no " + r.type->name());
        return false;
    }
    for (const MethodRequirement& r : methodRequirements_) {
        const ObjectDescription& target = description_->objects[static_cast<std::size_t>(r.object)];
        if (HasMethod(target, r.method)) continue;
        error_ = Describe(r.where, "no component of object " + Quoted(target.id) + " declares a method " +
                                       Quoted(r.method) + " for this animation event");
        return false;
    }
    return true;
}

// Looks at the object's own components, then at the root of its template, and so on through nested
// templates. Children inside a template are not searched. The recursion ends because a template
// cannot contain an instance of itself.
bool SceneParser::AnyComponentOf(const ObjectDescription& object,
                                 const std::function<bool(const ComponentType&)>& test) const {
    for (const ComponentDescription& c : object.components)
        if (test(*c.type)) return true;
    if (!object.prefab) return false;
    const SceneDescription* file = templates_.DescriptionOf(*object.prefab);
    // A template built in code cannot be looked into; its instance is checked when it is built, and an
    // animation event's call when it fires.
    if (!file) return true;
    return AnyComponentOf(file->objects[static_cast<std::size_t>(file->root)], test);
}

bool SceneParser::HasComponent(const ObjectDescription& object, const ComponentType& type) const {
    // A component of a derived type satisfies a requirement for its base type.
    return AnyComponentOf(object, [&type](const ComponentType& c) { return c.IsA(type); });
}

bool SceneParser::HasMethod(const ObjectDescription& object, std::string_view method) const {
    return AnyComponentOf(object,
                          [method](const ComponentType& c) { return c.FindMethod(method) != nullptr; });
}

// Returns -1 for an unknown id, which callers must test before using it as an index.
int SceneParser::ObjectIndex(std::string_view id) {
    auto it = ids_.find(std::string(id));
    return it == ids_.end() ? -1 : it->second;
}

// The location is copied now because it will have moved on when the check runs. The index must be
// that of an object in this file, as CheckRequirements uses it without a range test, and the type
// must outlive the parse because only its address is kept.
void SceneParser::RequireComponent(int objectIndex, const ComponentType& type) {
    Location where = location_;
    where.field += path();
    requirements_.push_back({objectIndex, &type, std::move(where)});
}

void SceneParser::RequireMethod(std::string method) {
    Location where = location_;
    where.field += path();
    // The method is looked for on the object being read, not on one that a field refers to.
    methodRequirements_.push_back({objectIndex_, std::move(method), std::move(where)});
}

const Prefab* SceneParser::TemplateNamed(std::string_view name, std::string& error) {
    // Reference rather than Load, so a field may name the template whose file is being read at
    // this moment.
    return templates_.Reference(name, error);
}

bool SceneParser::Fail(std::string_view message) {
    // Keeps the first message, and returns false so that callers can report and leave in one
    // statement.
    if (error_.empty()) error_ = Describe(location_, message);
    return false;
}

bool SceneParser::FailFromField() {
    // The decoder's own path is added to a copy, so the message names the exact part of the field
    // while the current location stays unchanged.
    Location where = location_;
    where.field += failurePath();
    if (error_.empty()) error_ = Describe(where, failure());
    return false;
}

// Joins the known parts of the place with commas. With only index 3 known, the result is the file
// name followed by ": object #3: " and the message; with no place at all, it is the file name, a
// colon, a space and the message.
std::string SceneParser::Describe(const Location& where, std::string_view message) const {
    std::string place;
    auto add = [&place](const std::string& part) { place += (place.empty() ? " " : ", ") + part; };
    if (!where.id.empty()) {
        add("object " + Quoted(where.id));
    } else if (where.index >= 0) {
        add("object #" + std::to_string(where.index));
    }
    if (!where.component.empty()) add("component " + where.component);
    if (!where.field.empty()) add("field " + Quoted(where.field));
    return file_ + ":" + place + (place.empty() ? " " : ": ") + std::string(message);
}

}  // namespace henstorm
