#include "platform/render/SpriteLibrary.h"

#include "platform/scene/NamedAssetLookup.h"

namespace henstorm {
namespace {

// Scene fields name sprites; only those the art book (or code) has made exist, so a misspelt name
// fails the file.
[[maybe_unused]] const bool installed = (
    NamedAssetLookup<Sprite>::find =
        [](std::string_view name) { return SpriteLibrary::Instance().Find(name); },
    true);

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end())
        it = sprites_.emplace(std::string(name), std::make_unique<Sprite>(Sprite{std::string(name)})).first;
    return *it->second;
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

void SpriteLibrary::SetSize(std::string_view name, Vector2 size) {
    Get(name);
    sprites_.find(name)->second->size = size;
}

}  // namespace henstorm
