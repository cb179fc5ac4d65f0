/*
 * Renders strings to white textures and keeps them by caller key, so a repeated request costs only
 * a lookup and a comparison. `Get` stamps the entry with the current frame and calls `Render` when
 * its text or style differs; `Render` takes a font from `Fonts`. `EndFrame` advances the frame
 * counter and sweeps out entries whose stamp is too old, so it has to be called once per frame for
 * the ages to mean frames. Textures are released through `Destroy`, which has the device forget
 * them first.
 */
#include "platform/render/sdl/TextTextures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/render/sdl/DrawDevice.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlTtfLibrary.h"

namespace henstorm {
namespace {

// Frames a key may go unused before its texture is dropped, and how often that is looked at.
constexpr std::uint64_t kUnusedFrames = 180;
// With a sweep on every 60th frame, an entry goes between 180 and 239 frames after its last use.
constexpr std::uint64_t kSweepEvery = 60;
// Sizes beyond this are drawn scaled up from it (a huge glyph is a huge texture).
constexpr int kMaxPixelSize = 400;
constexpr std::size_t kMaxOpenFonts = 48;

}  // namespace

/// Open fonts by face and pixel size.
class TextTextures::Fonts {
public:
    explicit Fonts(FontFiles files) : files_(std::move(files)) {
        std::string why;
        ttf_ = SdlTtfLibrary::Get(&why);
        // SDL_ttf counts starts and stops, so several caches may live at once.
        if (ttf_ && ttf_->Init() != 0) {
            why = Sdl().GetError();
            // Null makes `Get` refuse every font and the destructor skip `Quit`, so `Quit` is only
            // called after an `Init` that succeeded.
            ttf_ = nullptr;
        }
        if (!ttf_) Log::Error("render: cannot start SDL_ttf: " + why);
    }
    ~Fonts() {
        if (!ttf_) return;
        // Fonts have to be closed while SDL_ttf is still running, hence before `Quit`.
        Close();
        ttf_->Quit();
    }

    TTF_Font* Get(bool bold, int pixelSize) {
        if (!ttf_) return nullptr;
        const std::pair<bool, int> key{bold, pixelSize};
        if (auto found = open_.find(key); found != open_.end()) return found->second;
        // Empties the whole cache instead of picking one font to drop. Pointers given out earlier
        // become invalid, so a caller must be done with its font before asking for another, as
        // `Render` is.
        if (open_.size() >= kMaxOpenFonts) Close();
        const std::string& file = bold ? files_.bold : files_.regular;
        TTF_Font* font = ttf_->OpenFont(file.c_str(), pixelSize);
        if (!font && !warned_) {
            Log::Warning("render: cannot open the font " + file + " (" + Sdl().GetError() +
                         "); texts are not drawn");
            warned_ = true;
        }
        // A failed open is stored as null too, so the file is not tried again at this size until
        // `Close` empties the map.
        open_.emplace(key, font);
        return font;
    }
    /// SDL_ttf's functions, once `Get` has given a font.
    const SdlTtfLibrary& ttf() const { return *ttf_; }

private:
    void Close() {
        for (auto& [key, font] : open_)
            if (font) ttf_->CloseFont(font);
        open_.clear();
    }

    FontFiles files_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    const SdlTtfLibrary* ttf_ = nullptr;  // null when SDL_ttf could not start
    bool warned_ = false;
};

TextTextures::TextTextures(DrawDevice& device, FontFiles fonts)
    : device_(device), fonts_(std::make_unique<Fonts>(std::move(fonts))) {}

void TextTextures::Destroy(Rendered& rendered) {
    if (rendered.texture) {
        device_.Forget(rendered.texture);
        Sdl().DestroyTexture(rendered.texture);
    }
    rendered = {};
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_) Destroy(entry.rendered);
}

TextTextures::Rendered TextTextures::Get(std::uint64_t key, std::string_view text, const TextStyle& style) {
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (added || entry.text != text || !(entry.style == style)) {
        entry.text.assign(text);
        entry.style = style;
        Render(entry);
    }
    return entry.rendered;
}

void TextTextures::Render(Entry& entry) {
    // Dropping the old texture first means each early return below leaves a null texture and zero
    // size. `Get` has already stored the new text and style, so a failed render is not repeated
    // until one of them changes.
    Destroy(entry.rendered);
    if (entry.text.empty()) return;
    TTF_Font* font = fonts_->Get(entry.style.bold, std::clamp(entry.style.pixelSize, 1, kMaxPixelSize));
    if (!font) return;
    ++renderCount_;
    const SdlTtfLibrary& ttf = fonts_->ttf();
    ttf.SetFontWrappedAlign(font, entry.style.lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : entry.style.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
    // White leaves the tint multiplied in at draw time unchanged, so a new colour needs no new
    // render.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = ttf.RenderUTF8_Blended_Wrapped(
        font, entry.text.c_str(), white, static_cast<Uint32>(std::max(entry.style.wrapWidth, 0)));
    if (!surface) return;
    entry.rendered.texture = Sdl().CreateTextureFromSurface(device_.renderer(), surface);
    entry.rendered.width = surface->w;
    entry.rendered.height = surface->h;
    Sdl().FreeSurface(surface);
    if (!entry.rendered.texture) {
        entry.rendered = {};
        return;
    }
    Sdl().SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
    Sdl().SetTextureScaleMode(entry.rendered.texture, SDL_ScaleModeLinear);
}

void TextTextures::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed < kUnusedFrames) {
            ++it;
            continue;
        }
        // An entry does not free its texture when erased, so this must come first.
        Destroy(it->second.rendered);
        it = entries_.erase(it);
    }
}

}  // namespace henstorm
