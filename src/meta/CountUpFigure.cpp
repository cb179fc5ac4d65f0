/*
 * Counts end screen figures upward with the label's own text as the counter, so no progress is
 * stored elsewhere. CountScore runs first and may pass its target; CountTime then writes the exact
 * score and counts the time.
 */
#include "meta/CountUpFigure.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "platform/engine/GameObject.h"

namespace henstorm {

namespace {
constexpr int kScoreSteps = 50;
constexpr int kTimeSteps = 50;
constexpr int kLongestSecondByOne = 49;
}  // namespace

int CountUpFigure::Add(int value, int step) {
    // Sums in long long, so INT_MAX - 10 plus 50 gives INT_MAX instead of overflowing.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + step, INT_MIN, INT_MAX));
}

int CountUpFigure::Step(int x, int d) {
    const int step = x / d;
    return step == 0 ? 1 : step;
}

int CountUpFigure::ValueOf(const ComponentRef<Text>& label) {
    const Text* text = label.Get();
    if (!text) return 0;
    int value = 0;
    const char* begin = text->text.data();
    // Text that does not start with a number leaves value at 0.
    std::from_chars(begin, begin + text->text.size(), value);
    return value;
}

void CountUpFigure::Write(const ComponentRef<Text>& label, int value) {
    if (Text* text = label.Get()) text->text = std::to_string(value);
}

void CountUpFigure::Show(const ComponentRef<Text>& label, bool shown) {
    if (Text* text = label.Get()) text->gameObject().SetActive(shown);
}

bool CountUpFigure::CountScore(const ComponentRef<Text>& score, int S) {
    const int value = ValueOf(score);
    if (value >= S) return false;
    // A score of 1234 steps by 24 and ends at 1248; CountTime corrects it.
    Write(score, Add(value, Step(S, kScoreSteps)));
    return true;
}

bool CountUpFigure::CountTime(const ComponentRef<Text>& score, const ComponentRef<Text>& time, int S, int T,
                              bool textTime) {
    const int value = ValueOf(time);
    if (value >= T || !textTime) return false;
    Write(score, S);
    Show(time, true);
    // From 50 up the division gives at least 1: 130 steps by 2.
    Write(time, Add(value, T <= kLongestSecondByOne ? 1 : T / kTimeSteps));
    return true;
}

}  // namespace henstorm
