#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// Sends "button_click" (with the country block) each time its object's button is clicked: "name" is the
/// object's name, followed by "-:-" and `_nameButton` when that is set; "screen_name" is `_screenName`,
/// else the active scene's name. Main thread.
class UIEventButton : public Behaviour {
public:
    std::string _nameButton;
    std::string _screenName;

    void Start() override;
    void OnDestroy() override;

    /// What a click sends.
    void OnClick();

private:
    std::uint64_t listener_ = 0;
};

}  // namespace henstorm
