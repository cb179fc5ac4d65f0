#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Texture;

namespace henstorm {

class DrawDevice;

/// How a text is rendered into a texture.
struct TextStyle {
    /// Glyph size in output pixels.
    int pixelSize = 14;
    /// Lines wrap at this width in pixels; 0 breaks lines only at line breaks.
    int wrapWidth = 0;
    /// How the lines of a block line up: 0 left, 1 centre, 2 right.
    int lineAlign = 0;
    bool bold = true;
    bool operator==(const TextStyle&) const = default;
};

/// The font files texts are set in.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// Texts rendered to white textures (tinted when drawn) with SDL_ttf, cached per caller key so an
/// unchanged text is never rendered again; textures of keys unused for a few seconds are dropped.
/// Fonts open on first use per size. A missing font file is logged once and its texts draw nothing.
/// Owns its textures and fonts; main thread.
class TextTextures {
public:
    /// A rendered text; `texture` is null for an empty text or a missing font.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    /// Textures for the device's renderer; the device must outlive this cache.
    explicit TextTextures(DrawDevice& device, FontFiles fonts = {});
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    /// The texture of `text` (UTF-8) in `style` for `key` (e.g. a component's handle), rendered
    /// again only when the text or the style changed since the last call with that key.
    Rendered Get(std::uint64_t key, std::string_view text, const TextStyle& style);
    /// Ends a frame: now and then drops the textures of keys that went unused.
    void EndFrame();
    /// Texts rendered so far (tests and the debug overlay).
    std::uint64_t renderCount() const { return renderCount_; }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    class Fonts;

    void Render(Entry& entry);
    void Destroy(Rendered& rendered);

    DrawDevice& device_;
    std::unique_ptr<Fonts> fonts_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t renderCount_ = 0;
};

}  // namespace henstorm
