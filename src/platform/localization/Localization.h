#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/localization/LocalizationLanguage.h"

namespace henstorm {

/// The localization package: a scene component listing the languages the game offers, and the package's
/// current language (process-wide, the system language at start), with a notification when it changes.
/// Main thread.
class Localization : public Behaviour {
public:
    /// The languages offered, in order (scene data).
    std::vector<LocalizationLanguage> languages;

    /// The current language's name in English.
    static const std::string& CurrentLanguage();
    /// Makes `name` the current language; raises `OnLocalizationChanged` when it differs.
    static void SetCurrentLanguage(std::string_view name);
    /// Raised after the current language changed.
    static inline Event<> OnLocalizationChanged;

    /// The first enabled localization component on an active object, or nullptr; for the current call.
    static Localization* FindInScene();
    /// The first entry of `languages` named `name`, or nullptr.
    const LocalizationLanguage* FindLanguage(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace henstorm
