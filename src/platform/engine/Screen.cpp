/*
 * Keeps the screen state as a module of the world, so each world has its own size and sleep
 * time-out. Reading never adds the module and falls back to the defaults, while setting adds it
 * when a current world exists.
 */
#include "platform/engine/Screen.h"

#include <memory>

#include "platform/engine/World.h"

namespace henstorm {
namespace {

const Screen* CurrentScreen() {
    const World* world = World::TryCurrent();
    return world ? world->GetModule<Screen>() : nullptr;
}

Screen* CurrentScreenMade() {
    World* world = World::TryCurrent();
    return world ? &Screen::Of(*world) : nullptr;
}

}  // namespace

Screen& Screen::Of(World& world) {
    if (auto* screen = world.GetModule<Screen>()) return *screen;
    // The world takes ownership, and later calls find this same screen.
    return world.AddModule(std::make_unique<Screen>());
}

void Screen::Resize(int width, int height) {
    // Sizes of 0 or below become 1, so a ratio of the two sides never divides by zero.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

int Screen::width() {
    const Screen* screen = CurrentScreen();
    return screen ? screen->width_ : kDefaultWidth;
}

int Screen::height() {
    const Screen* screen = CurrentScreen();
    return screen ? screen->height_ : kDefaultHeight;
}

void Screen::SetSize(int width, int height) {
    if (Screen* screen = CurrentScreenMade()) screen->Resize(width, height);
}

int Screen::sleepTimeout() {
    const Screen* screen = CurrentScreen();
    return screen ? screen->sleepTimeout_ : kSystemSetting;
}

void Screen::SetSleepTimeout(int value) {
    if (Screen* screen = CurrentScreenMade()) screen->sleepTimeout_ = value;
}

}  // namespace henstorm
