/*
 * Keeps the current language and the list of enabled components in function-local statics, shared
 * by the whole process. Components enter and leave the list as they are enabled and disabled, and
 * FindInScene takes the front, so the one enabled longest wins.
 */
#include "platform/localization/Localization.h"

#include <algorithm>

#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {
std::string& Current() {
    static std::string current = "English";
    return current;
}
// The enabled components, so a look-up never walks the scene.
std::vector<Localization*>& Enabled() {
    static std::vector<Localization*> enabled;
    return enabled;
}
}  // namespace

const std::string& Localization::CurrentLanguage() { return Current(); }

void Localization::SetCurrentLanguage(std::string_view name) {
    // Setting the same name again raises nothing, so a listener that does so cannot start an
    // endless loop.
    if (name.empty() || Current() == name) return;
    Current() = name;
    OnLocalizationChanged.Raise();
}

Localization* Localization::FindInScene() { return Enabled().empty() ? nullptr : Enabled().front(); }

const LocalizationLanguage* Localization::FindLanguage(std::string_view name) const {
    auto it = std::find_if(languages.begin(), languages.end(), [&](const auto& l) { return l.name == name; });
    return it == languages.end() ? nullptr : &*it;
}

void Localization::OnEnable() { Enabled().push_back(this); }
void Localization::OnDisable() { std::erase(Enabled(), this); }

HENSTORM_CLASS_STATICS(Localization, [] {
    // Assigned directly, not through SetCurrentLanguage, so the reset notifies no listener.
    Current() = "English";
    Localization::OnLocalizationChanged.Clear();
})

HENSTORM_REGISTER_COMPONENT(Localization, [](ComponentDeclaration<Localization>& d) {
    d.Field("languages", &Localization::languages);
})

}  // namespace henstorm
