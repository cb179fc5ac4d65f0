/*
 * Picks a phrase, fills in the argument and writes the result to a label. A new argument, enabling
 * and a language change all end in Refresh, which rebuilds the text from the stored phrases and
 * argument.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void LocalizedText::SetFormatArgument(const std::string& argument) {
    argument_ = argument;
    Refresh();
}

std::string LocalizedText::Formatted() const {
    if (phrases.empty()) return argument_;
    // The first phrase is the fallback. If a language is listed twice, the later entry wins,
    // because the loop does not stop at a match.
    const LocalizedPhrase* chosen = &phrases.front();
    for (const auto& phrase : phrases)
        if (phrase.language == Localization::CurrentLanguage()) chosen = &phrase;
    std::string text = chosen->text;
    // The search resumes behind the inserted argument, so an argument that itself contains "{0}"
    // is not expanded again.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + argument_.size()))
        text.replace(at, 3, argument_);
    return text;
}

void LocalizedText::OnEnable() {
    if (!target) target = gameObject().GetComponent<Text>();
    languageChanged_ = Localization::OnLocalizationChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

// The callback captures this, so the subscription must not outlive the enabled state.
void LocalizedText::OnDisable() { languageChanged_.Reset(); }

void LocalizedText::Refresh() {
    if (Text* label = target.Get()) label->text = Formatted();
}

HENSTORM_REGISTER_RECORD(LocalizedPhrase, [](RecordDeclaration<LocalizedPhrase>& d) {
    d.Field("language", &LocalizedPhrase::language);
    d.Field("text", &LocalizedPhrase::text);
})

HENSTORM_REGISTER_COMPONENT(LocalizedText, [](ComponentDeclaration<LocalizedText>& d) {
    d.Field("target", &LocalizedText::target);
    d.Field("phrases", &LocalizedText::phrases);
})

}  // namespace henstorm
