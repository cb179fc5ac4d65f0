#include "platform/audio/synth/SoundBook.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/synth/ClipRenderer.h"
#include "platform/audio/synth/RecipeReader.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

constexpr float kSilentSeconds = 0.05f;
constexpr unsigned kMaxHelpers = 8;
constexpr int kMinRate = 8000, kMaxRate = 192000;

// One clip to render into its entry.
struct Job {
    Pcm* pcm;
    RecipeReader::Clip clip;
    int rate;
    void Run() const { *pcm = ClipRenderer::Render(clip.recipe, clip.name, rate); }
};

std::vector<std::filesystem::path> RecipeFiles(const std::string& directory, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (std::filesystem::directory_iterator it(directory, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (failure) error = "cannot list " + directory + ": " + failure.message();
    std::sort(files.begin(), files.end());
    return files;
}

// The clips of one recipe file; a problem with the file as a whole goes to `error`.
std::vector<RecipeReader::Clip> ReadRecipeFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    if (!in) {
        error = "cannot read the file";
    } else if (ParseJson(text.str(), json, &error)) {
        return RecipeReader::Read(json, error);
    }
    return {};
}

Pcm Silence(int rate) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.samples.assign(static_cast<std::size_t>(kSilentSeconds * rate), 0.0f);
    return pcm;
}

// Renders the jobs on a few threads at once and returns when all are done.
void RenderAll(std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i].Run();
    };
    const unsigned helpers = std::min(std::max(std::thread::hardware_concurrency(), 1u), kMaxHelpers) - 1;
    std::vector<std::future<void>> running;
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            running.push_back(std::async(std::launch::async, work));
        } catch (const std::system_error&) {
            break;  // fewer threads than hoped: this one picks up the rest
        }
    }
    work();
    for (auto& helper : running) helper.wait();
}

}  // namespace

SoundBook::~SoundBook() { WaitForAll(); }

void SoundBook::WaitForAll() const {
    for (const auto& [name, entry] : clips_)
        if (entry.rendering.valid()) entry.rendering.wait();
}

bool SoundBook::Load(const SoundBookOptions& options) {
    WaitForAll();
    clips_.clear();
    const auto started = std::chrono::steady_clock::now();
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

    std::vector<Job> now, later;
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
                continue;
            }
            const float seconds = static_cast<float>(ClipRenderer::Frames(clip.recipe, options.rate)) /
                                  static_cast<float>(options.rate);
            AudioClipLibrary::Instance().SetLength(clip.name, seconds);
            auto& queue = seconds >= options.backgroundSeconds ? later : now;
            queue.push_back(Job{&entry.pcm, std::move(clip), options.rate});
        }
    }

    for (Job& job : later) {
        try {
            clips_.at(job.clip.name).rendering = std::async(std::launch::async, [job] { job.Run(); }).share();
        } catch (const std::system_error&) {
            job.Run();  // no thread to spare: render here instead
        }
    }
    RenderAll(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    Log::Info("audio: rendered " + std::to_string(now.size()) + " clips in " + std::to_string(milliseconds) +
              " ms; " + std::to_string(later.size()) + " long ones render in the background");
    return clean;
}

const Pcm* SoundBook::Find(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return nullptr;
    if (found->second.rendering.valid()) found->second.rendering.wait();
    return &found->second.pcm;
}

bool SoundBook::IsReady(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return false;
    const auto& rendering = found->second.rendering;
    return !rendering.valid() || rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::string> SoundBook::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : clips_) names.push_back(name);
    return names;
}

}  // namespace henstorm
