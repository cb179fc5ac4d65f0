/*
 * Loads the recipe files of a directory and renders each clip when it is first wanted. Load fills
 * the entries and publishes clip lengths without rendering a sample. After that, Rendering gives
 * an entry one shared future, which Request polls and Find waits for, so both get the same
 * rendered sound. The mutex guards those futures; the samples are read only once the future is
 * ready. Sounds handed out point into the book and last until the next Load or its destruction.
 */
#include "platform/audio/synth/SoundBook.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/synth/ClipRenderer.h"
#include "platform/audio/synth/RecipeReader.h"
#include "platform/engine/Log.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

constexpr float kSilentSeconds = 0.05f;
constexpr int kMinRate = 8000, kMaxRate = 192000;

std::vector<std::filesystem::path> RecipeFiles(const std::string& directory, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    // The error_code forms report a failure through `failure` instead of throwing; files found
    // before it are still returned.
    for (std::filesystem::directory_iterator it(directory, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (failure) error = "cannot list " + directory + ": " + failure.message();
    // Directory order is unspecified. Sorting fixes which file wins when two hold a clip of the
    // same name.
    std::sort(files.begin(), files.end());
    return files;
}

// The clips of one recipe file; a problem with the file as a whole goes to `error`.
std::vector<RecipeReader::Clip> ReadRecipeFile(const std::filesystem::path& path, std::string& error) {
    std::string text;
    nlohmann::json json;
    if (!ContentFile::Read(path.string(), text, error)) {
        error = "the file " + error;
    } else if (ParseJson(text, json, &error)) {
        return RecipeReader::Read(json, error);
    }
    return {};
}

Pcm Silence(int rate) {
    Pcm pcm;
    pcm.rate = rate;
    // At 44100 frames per second this is 2205 zero samples, on the default single channel.
    pcm.samples.assign(static_cast<std::size_t>(kSilentSeconds * rate), 0.0f);
    return pcm;
}

}  // namespace

// Background renders write into the entries, so they must end before the entries go.
SoundBook::~SoundBook() { WaitForWorkers(); }

void SoundBook::WaitForWorkers() const {
    // The futures are copied under the lock and waited for outside it, so other callers are not
    // held up meanwhile. Deferred renders are left out, because waiting would run them here.
    std::vector<std::shared_future<void>> running;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [name, entry] : clips_)
            if (entry.rendering.valid() && entry.background) running.push_back(entry.rendering);
    }
    for (const auto& rendering : running) rendering.wait();
}

bool SoundBook::Load(const SoundBookOptions& options) {
    // Must come before the clear: a running render still holds a reference to its entry.
    WaitForWorkers();
    clips_.clear();
    rate_ = options.rate;
    bool clean = true;
    const auto fail = [&](const std::string& line) {
        Log::Error("audio recipes: " + line);
        clean = false;
    };
    if (options.rate < kMinRate || options.rate > kMaxRate) {
        fail("sample rate " + std::to_string(options.rate) + " is outside " + std::to_string(kMinRate) +
             ".." + std::to_string(kMaxRate));
        return false;
    }

    std::string listError;
    const auto files = RecipeFiles(options.directory, listError);
    if (!listError.empty()) fail(listError);

    for (const auto& path : files) {
        const std::string file = path.filename().string();
        std::string fileError;
        auto clips = ReadRecipeFile(path, fileError);
        if (!fileError.empty()) fail(file + ": " + fileError);

        for (RecipeReader::Clip& clip : clips) {
            const std::string where = file + ": clip '" + clip.name + "': ";
            if (clips_.contains(clip.name)) {
                fail(where + "another recipe file already has a clip of this name");
                continue;
            }
            Entry& entry = clips_[clip.name];
            if (!clip.error.empty()) {
                fail(where + clip.error);
                entry.pcm = Silence(options.rate);
                AudioClipLibrary::Instance().SetLength(clip.name, entry.pcm.Seconds());
                // A future that is already finished makes the silence count as rendered, so
                // Rendering returns it and does not start on the bad recipe.
                std::promise<void> done;
                done.set_value();
                entry.rendering = done.get_future().share();
                continue;
            }
            // The length follows from the recipe alone: 88200 frames at a rate of 44100 publish 2
            // seconds.
            const float seconds = static_cast<float>(ClipRenderer::Frames(clip.recipe, options.rate)) /
                                  static_cast<float>(options.rate);
            AudioClipLibrary::Instance().SetLength(clip.name, seconds);
            entry.recipe = std::move(clip);
        }
    }
    return clean;
}

std::shared_future<void> SoundBook::Rendering(Entry& entry, bool background) const {
    std::lock_guard lock(mutex_);
    // A valid future means the render was already started, deferred or replaced by silence, so
    // each entry gets one per load.
    if (entry.rendering.valid()) return entry.rendering;
    const auto render = [&entry, rate = rate_] {
        entry.pcm = ClipRenderer::Render(entry.recipe.recipe, entry.recipe.name, rate);
    };
    if (background) {
        try {
            entry.rendering = std::async(std::launch::async, render).share();
            entry.background = true;
            return entry.rendering;
        } catch (const std::system_error&) {
            // no thread to spare: the first to wait renders it
        }
    }
    // Runs on the thread that first calls wait(). Polling with wait_for does not start it, so
    // Request and IsReady see it as not ready until a Find has run it.
    entry.rendering = std::async(std::launch::deferred, render).share();
    return entry.rendering;
}

const Pcm* SoundBook::Request(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return nullptr;
    const std::shared_future<void> rendering = Rendering(found->second, true);
    // A zero timeout only polls, so the caller is not blocked: the first request starts the render
    // and a later one gets the sound.
    if (rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return &found->second.pcm;
}

const Pcm* SoundBook::Find(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return nullptr;
    // Blocks until the sound is there, either by joining a render already under way or by
    // rendering on this thread.
    Rendering(found->second, false).wait();
    return &found->second.pcm;
}

bool SoundBook::IsReady(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return false;
    // The lock is needed because Rendering may be storing this future on another thread. Asking
    // does not start a render.
    std::lock_guard lock(mutex_);
    const auto& rendering = found->second.rendering;
    return rendering.valid() && rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::string> SoundBook::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : clips_) names.push_back(name);
    return names;
}

}  // namespace henstorm
