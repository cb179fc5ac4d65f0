/*
 * Lets a test supply scenes as named functions; a scene's position in the one list is its build
 * index for lookup, naming and building.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneSource.h"

namespace henstorm::test {

/// Scenes built by functions, in build order.
class CodeScenes : public SceneSource {
public:
    std::vector<std::pair<std::string, std::function<void(World&)>>> scenes;

    int BuildIndexOf(std::string_view name) const override {
        // With duplicate names the lowest index wins.
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].first == name) return static_cast<int>(i);
        return -1;
    }
    std::string NameAt(int index) const override {
        return index >= 0 && index < sceneCount() ? scenes[index].first : std::string();
    }
    int sceneCount() const override { return static_cast<int>(scenes.size()); }
    // `index` must be from 0 to `sceneCount()` - 1; unlike in `NameAt`, it is not checked.
    bool Build(int index, World& world, std::string&) override {
        scenes[index].second(world);
        return true;
    }
};

}  // namespace henstorm::test
