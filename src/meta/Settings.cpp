#include "meta/Settings.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
void Settings::ButtonMusicClicked() {}
void Settings::ButtonBackgroundMusicClicked() {}
void Settings::ChangeButtonMusic() {}
void Settings::ChangeButtonBackgroundMusic() {}
void Settings::Disable() {}
void Settings::OnEnable() {}
int Settings::Toggle(const char*) { return 0; }
void Settings::ShowFace(const ComponentRef<Image>&, const char*) const {}
}  // namespace henstorm
