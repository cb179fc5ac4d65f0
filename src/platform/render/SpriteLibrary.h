#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Sprite.h"

namespace henstorm {

/// Every sprite by name, process-wide. Sprites live as long as the process; pointers stay valid.
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();
    /// The sprite with this name, made on first use (the art back-end paints it when it draws).
    const Sprite& Get(std::string_view name);
    /// The sprite with this name if it has been made (by the art book's load, `SetSize` or `Get`), else
    /// nullptr; scene files may name only these.
    const Sprite* Find(std::string_view name) const;
    /// Sets the size of a sprite (the art back-end, when it paints).
    void SetSize(std::string_view name, Vector2 size);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<Sprite>, Hash, std::equal_to<>> sprites_;
};

}  // namespace henstorm
