#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace henstorm {

/// Shows the banner while its scene is up (the home screen's): through the store bridge when the scene
/// opens with a banner loaded, else as soon as one loads. A banner still loading is left to load rather
/// than asked for afresh. Leaving the scene leaves the banner as it is; the next screens hide it where
/// they must. Main thread.
class SceneBanner : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { bannerLoaded_.Reset(); }

private:
    EventToken bannerLoaded_;
};

}  // namespace henstorm
