/*
 * Keeps every template under its name in a heap-allocated entry, with a second map from the
 * Prefab's address back to that entry. A first request by name creates the entry, parses the file,
 * then replaces the entry's Prefab in place by one whose builder replays the parsed description or
 * reports the stored error. Parsing calls back into this library for templates the file names, so
 * loads nest, and the entry's state tells a finished template from one still being read.
 */
#include "platform/scene/PrefabLibrary.h"

#include "platform/engine/Log.h"
#include "platform/json/JsonPreview.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneDescription.h"
#include "platform/scene/SceneParser.h"

namespace henstorm {

struct PrefabLibrary::Entry {
    Entry(Prefab p, State s) : prefab(std::move(p)), state(s) {}
    Prefab prefab;
    State state;
    std::unique_ptr<SceneDescription> description;  // file templates only
    std::string error;
};

PrefabLibrary::PrefabLibrary(std::string folder) : folder_(std::move(folder)) {}

// Defaulted here because destroying the entries needs the complete Entry type, which the header
// only declares.
PrefabLibrary::~PrefabLibrary() = default;

const Prefab* PrefabLibrary::Add(Prefab prefab) {
    if (entries_.contains(prefab.name())) {
        Log::Error("template '" + prefab.name() + "' already exists; the one built in code is not added");
        return nullptr;
    }
    // Copied before the move below empties the prefab; the name is still needed as the map key.
    std::string name = prefab.name();
    auto entry = std::make_unique<Entry>(std::move(prefab), State::Ready);
    const Prefab* added = &entry->prefab;
    byPrefab_.emplace(added, entry.get());
    entries_.emplace(std::move(name), std::move(entry));
    return added;
}

const Prefab* PrefabLibrary::Reference(std::string_view name, std::string& error) {
    auto it = entries_.find(name);
    if (it != entries_.end() && it->second->state == State::Loading) return &it->second->prefab;
    return Load(name, &error);
}

const Prefab* PrefabLibrary::Load(std::string_view name, std::string* error) {
    auto it = entries_.find(name);
    // Only names without an entry are counted, so a template that is already loaded can be used at
    // any depth. With 16 files open, a seventeenth new one is refused.
    if (it == entries_.end() && filesBeingRead_ >= kMaxNesting) {
        // Not recorded as failed: the same template may be fine where it is nested less deeply.
        if (error)
            *error = "template " + JsonPreview::Quoted(name, 60) + " is nested in more than " +
                     std::to_string(kMaxNesting) + " levels of templates";
        return nullptr;
    }
    if (it == entries_.end()) {
        // The entry exists before its file is parsed, so references to it from inside the file resolve.
        auto fresh = std::make_unique<Entry>(Prefab(std::string(name), {}), State::Loading);
        Entry& entry = *fresh;
        byPrefab_.emplace(&entry.prefab, &entry);
        it = entries_.emplace(std::string(name), std::move(fresh)).first;

        ++filesBeingRead_;
        entry.description =
            SceneParser::ParseFile(folder_, name, SceneParser::FileKind::Template, *this, entry.error);
        --filesBeingRead_;
        if (!entry.description) {
            entry.state = State::Failed;
            // A template that named this one in a field holds its pointer; instancing it reports why.
            entry.prefab =
                Prefab(std::string(name), [failed = &entry](World&, GameObject&, std::string& message) {
                    message = failed->error;
                    return false;
                });
        } else {
            // The builder keeps a raw pointer, which holds because the entry owns the description
            // and is never erased.
            const SceneDescription* description = entry.description.get();
            const ObjectDescription& root = description->objects[static_cast<std::size_t>(description->root)];
            entry.prefab = Prefab(
                std::string(name),
                [description](World& world, GameObject& root, std::string& message) {
                    return SceneBuilder::BuildTemplate(*description, world, root, message);
                },
                root.active, root.position);
            entry.state = State::Ready;
        }
    }
    Entry& entry = *it->second;
    switch (entry.state) {
        case State::Ready:
            return &entry.prefab;
        case State::Failed:
            if (error) *error = entry.error;
            return nullptr;
        // Reached when a file instances itself, directly or through another: A instances B, B
        // instances A, and the inner request finds A still loading.
        case State::Loading:
            if (error) *error = "template \"" + entry.prefab.name() + "\" contains an instance of itself";
            return nullptr;
    }
    return nullptr;
}

const SceneDescription* PrefabLibrary::DescriptionOf(const Prefab& prefab) const {
    // The lookup is by address, so a copy of a library Prefab is not found.
    auto it = byPrefab_.find(&prefab);
    return it == byPrefab_.end() ? nullptr : it->second->description.get();
}

}  // namespace henstorm
