#include "meta/FXSound.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
FXSound* FXSound::FindInScene() { return nullptr; }
void FXSound::PlayClick() {}
void FXSound::PlayOneShot(const AudioClip*) {}
void FXSound::Sound_GunStype1() {}
void FXSound::Sound_GunStype2() {}
void FXSound::Sound_GunStype3() {}
void FXSound::SoundGunStop() {}
void FXSound::Sound_Timecount() {}
void FXSound::PlayerWinMethod() {}
void FXSound::Start() {}
void FXSound::OnDestroy() {}
void FXSound::PlayOnGun(const AudioClip*, bool) {}
}  // namespace henstorm
