/*
 * Builds the toast's objects on the first Show and then reuses them, switching the root on and
 * off. Show starts a countdown that runs only while Advance is called, and its end hides the
 * toast.
 */
#include "platform/sdk/OnScreenToast.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {
// Above the ad screen's 29500 and the game services screen's 29000.
constexpr int kOnTopOfEverything = 30000;
}  // namespace

void OnScreenToast::Show(const std::string& message, bool shortDuration) {
    if (!root_) Build();
    label_->text = message;
    root_->SetActive(true);
    // Set, not added, so a message that replaces another gets its full time.
    remaining_ = shortDuration ? kShortSeconds : kLongSeconds;
    ++shown_;
}

void OnScreenToast::Advance(double seconds) {
    if (remaining_ <= 0) return;
    remaining_ -= seconds;
    // Hides once per message: later calls stop at the check above until Show sets a new time.
    if (remaining_ <= 0 && root_) root_->SetActive(false);
}

std::string OnScreenToast::showing() const {
    return root_ && root_->activeSelf() && label_ ? label_->text : std::string();
}

void OnScreenToast::Build() {
    GameObject& root = world_.CreateObject("[Toast]", nullptr, false);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = kOnTopOfEverything;
    world_.DontDestroyOnLoad(root);

    GameObject& strip = world_.CreateObject("Strip", &root);
    auto& stripRect = strip.AddComponent<RectTransform>();
    // With the pivot on its lower edge the strip spans heights 150 to 290.
    stripRect.anchorMin = stripRect.anchorMax = stripRect.pivot = {0.5f, 0};
    stripRect.anchoredPosition = {0, 150};
    stripRect.sizeDelta = {920, 140};
    strip.AddComponent<Image>().color = {0.08f, 0.08f, 0.1f, 0.88f};

    GameObject& label = world_.CreateObject("Message", &strip);
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {-48, 0};
    auto& text = label.AddComponent<Text>();
    text.fontSize = 44;
    text.color = {1, 1, 1, 1};
    text.alignment = TextAnchor::MiddleCenter;

    root_ = root;
    label_ = &text;
}

}  // namespace henstorm
