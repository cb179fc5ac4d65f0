#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// One language's wording of a localized label (scene data).
struct LocalizedPhrase {
    /// The language's name in English.
    std::string language;
    /// The wording; "{0}" stands for the label's argument.
    std::string text;
};

/// A text label in the current language: `target` shows the phrase of `Localization::CurrentLanguage()`
/// (else the first phrase) with "{0}" replaced by the argument, again whenever the language changes.
/// Main thread.
class LocalizedText : public Behaviour {
public:
    /// The label written (scene; this object's own Text when not set).
    ComponentRef<Text> target;
    std::vector<LocalizedPhrase> phrases;

    /// Fills "{0}" of the phrase with `argument` and shows it.
    void SetFormatArgument(const std::string& argument);
    /// The text shown for the current language and argument.
    std::string Formatted() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string argument_;
    EventToken languageChanged_;
};

}  // namespace henstorm
