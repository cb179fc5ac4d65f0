// Drawing one frame off-screen (SDL's software renderer, as headless screenshots do) at 540 x 960:
// 500 gameplay sprites of the real art over the full-screen nebula (one in ten turned, one in five
// scaled, the rest at their painted size as the game mostly shows them) and 40 UI texts that stay
// the same from frame to frame. Reported against the 16.7 ms frame of 60 Hz.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RandomGenerator.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/paint/ArtBook.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/render/sdl/OffscreenSurface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace henstorm::bench {
namespace {

constexpr int kSprites = 500;
constexpr int kTexts = 40;
constexpr double kFrameSeconds = 1.0 / 60.0;

void BuildFrame(World& world, const ArtBook& art) {
    GameObject& eye = world.CreateObject("camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    GameObject& nebula = world.CreateObject("nebula");
    nebula.transform().SetPosition({0, 0, 50});
    nebula.AddComponent<SpriteRenderer>().sprite = &SpriteLibrary::Instance().Get("bg_nebula");

    // Gameplay-sized sprites only (the 128 px per unit families), as a busy wave would show.
    std::vector<std::string> names;
    for (const std::string& name : art.Names())
        if (const PaintedSprite* sprite = art.FindSprite(name);
            sprite && sprite->pixelsPerUnit < 150 && sprite->worldSize.x < 2 && name.rfind("bg_", 0) != 0)
            names.push_back(name);
    RandomGenerator random;
    random.Seed(7);
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object = world.CreateObject("sprite");
        object.transform().SetPosition({random.Range(-2.8f, 2.8f), random.Range(-5.0f, 5.0f), 0});
        if (i % 10 == 0) object.transform().SetRotationZ(random.Range(0.0f, 360.0f));
        if (i % 5 == 1) {
            const float scale = random.Range(0.6f, 1.4f);
            object.transform().SetLocalScale({scale, scale, 1});
        }
        object.AddComponent<SpriteRenderer>().sprite =
            &SpriteLibrary::Instance().Get(names[i % names.size()]);
    }

    GameObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    for (int i = 0; i < kTexts; ++i) {
        GameObject& label = world.CreateObject("label", &canvas);
        auto& layout = label.AddComponent<RectTransform>();
        layout.anchorMin = layout.anchorMax = {0.5f, 1};
        layout.anchoredPosition = {static_cast<float>(i % 2 ? 260 : -260),
                                   -40.0f - 46.0f * static_cast<float>(i / 2)};
        layout.sizeDelta = {500, 44};
        Text& text = label.AddComponent<Text>();
        text.text = "Label " + std::to_string(i) + ": 12345 coins";
        text.fontSize = 36;
        text.color = Color::White();
        text.alignment = TextAnchor::MiddleCenter;
    }
}

void BM_OffscreenFrame(benchmark::State& state) {
    ArtBook art;
    ArtBookOptions options;
    options.pixelScale = FrameRenderer::ArtScaleFor(Letterbox::Fit(540, 960));
    art.Load(options);
    World world;
    world.MakeCurrent();
    BuildFrame(world, art);
    OffscreenSurface surface(540, 960);
    FrameRenderer renderer(surface, art);
    for (int i = 0; i < 3; ++i) renderer.Draw(world);  // textures and text made once

    const std::uint64_t allocationsBefore = AllocationCount();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw(world);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["of_16.7ms_frame"] = seconds / frames / kFrameSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / frames;
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace henstorm::bench
