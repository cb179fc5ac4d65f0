#include "meta/Music.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
void Music::PlayTune(int) {}
void Music::StopTune() {}
void Music::Start() {}
void Music::OnDestroy() {}
}  // namespace henstorm
