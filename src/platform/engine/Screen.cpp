#include "platform/engine/Screen.h"

namespace henstorm {
namespace {
struct State {
    int width = 540;
    int height = 960;
    int sleepTimeout = Screen::kSystemSetting;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

}  // namespace henstorm
