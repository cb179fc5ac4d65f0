#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The splash scene's loading bar: once the tracking-permission step is over it loads the next scene with
/// activation held, runs the bar for `timeWait` seconds (four times faster once an app-open ad was asked
/// for, which it does at most once near the end) and lets the next scene in. Main thread.
class SplashScreenManager : public Behaviour {
public:
    // Scene data.
    std::string nameSceneNext;
    float timeWait = 1.0f;
    ComponentRef<LocalizedText> _loadingLeanText;
    ComponentRef<Text> _loadingText;
    ComponentRef<Image> _progressLoadingBar;

    /// Replaces `nameSceneNext` for this run when not empty (`--scene` on the command line).
    static inline std::string nameSceneOverride;

    void OrrinCoreManager_OnATTCompleted(bool success);
    /// Whether the bar has run far enough to show the app-open ad: past 60 % of runs longer than 6 s,
    /// else past 95 %.
    static bool PastAppOpenThreshold(float countTime, float timeLoading);

    void Start() override;
    void OnDestroy() override;

private:
    Routine IEStart();

    EventToken attCompleted_;
};

}  // namespace henstorm
