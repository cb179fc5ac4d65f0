/*
 * Ties a button's clicks to the analytics front. Start attaches a listener and keeps its handle,
 * OnClick builds the event and passes it to EventsManager, and OnDestroy uses the handle to
 * detach.
 */
#include "framework/analytics/UIEventButton.h"

#include "framework/analytics/EventsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace henstorm {

void UIEventButton::Start() {
    // Without a Button on the object, listener_ stays 0 and no click is heard.
    if (auto* button = gameObject().GetComponent<Button>())
        listener_ = button->onClick.AddListener([this] { OnClick(); });
}

void UIEventButton::OnDestroy() {
    // The handler captures `this`, so it must be gone before this object is; 0 means none was
    // attached.
    if (auto* button = gameObject().GetComponent<Button>(); button && listener_)
        button->onClick.RemoveListener(listener_);
}

void UIEventButton::OnClick() {
    std::string name = gameObject().name();
    // An object "Play" with _nameButton "Main" sends "Play-:-Main".
    if (!_nameButton.empty()) name += "-:-" + _nameButton;
    const std::string screen = _screenName.empty() ? SceneManager::GetActiveScene().name : _screenName;
    EventParameters events = {{"name", name}, {"screen_name", screen}};
    EventsManager::Instance()->LogEvent("button_click", &events, true);
}

HENSTORM_REGISTER_COMPONENT(UIEventButton, [](ComponentDeclaration<UIEventButton>& d) {
    d.Field("_nameButton", &UIEventButton::_nameButton);
    d.Field("_screenName", &UIEventButton::_screenName);
})

}  // namespace henstorm
