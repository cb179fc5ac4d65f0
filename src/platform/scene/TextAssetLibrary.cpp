/*
 * Serves text files from under one root folder, reading each from disk once and then answering
 * from a map. Find looks in the map first, then checks the name, then reads the file; SetRoot
 * empties the map, since its entries came from the old folder.
 */
#include "platform/scene/TextAssetLibrary.h"

#include <cctype>

#include "platform/files/ContentFile.h"

namespace henstorm {

TextAssetLibrary& TextAssetLibrary::Instance() {
    static TextAssetLibrary library;
    return library;
}

void TextAssetLibrary::SetRoot(std::string root) {
    if (root == root_) return;
    root_ = std::move(root);
    // This destroys the assets as well, so pointers that Find returned earlier dangle from here
    // on.
    texts_.clear();
}

bool TextAssetLibrary::IsAllowedName(std::string_view name) {
    constexpr std::size_t kMaxName = 200;
    if (name.empty() || name.size() > kMaxName) return false;
    // True at the start and after each '/', so "config/a.json" passes while "/a", "a//b", "a/" and
    // "../a" fail.
    bool partStart = true;
    for (char c : name) {
        if (c == '/') {
            if (partStart) return false;  // empty part or a leading '/'
            partStart = true;
            continue;
        }
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        if (!allowed || (partStart && c == '.')) return false;
        partStart = false;
    }
    return !partStart;
}

const TextAsset* TextAssetLibrary::Find(std::string_view name, std::string& error) {
    // Only names that passed the check below enter the map, so a hit needs no check.
    if (auto found = texts_.find(name); found != texts_.end()) return found->second.get();
    if (!IsAllowedName(name)) {
        error = "text asset name '" + std::string(name) + "' is not a plain path under the asset folder";
        return nullptr;
    }
    std::string text;
    std::string why;
    if (!ContentFile::Read(root_ + "/" + std::string(name), text, why, kMaxBytes)) {
        error = "text asset '" + std::string(name) + "' " + why;
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>(TextAsset{std::string(name), std::move(text)});
    return texts_.emplace(std::string(name), std::move(asset)).first->second.get();
}

}  // namespace henstorm
