#pragma once

#include <optional>
#include <string>

#include "framework/core/EStatusUMP.h"
#include "platform/engine/Event.h"

namespace henstorm {

/// The advertising-consent request, made before the first scene and answered whenever the consent SDK
/// answers; nothing waits for it. Class-level state only. Main thread.
class RuntimeInitializeOnLoad {
public:
    /// Outcome of the consent flow; `None` until the SDK has answered.
    static inline EStatusUMP StatusUMP = EStatusUMP::None;
    /// Raised once, right after `StatusUMP` reached its outcome.
    static inline Event<> OnUMPCompleted;

    /// The start hook run before the first scene: starts the consent flow.
    static void OnBeforeSplashScreen();
    /// Asks the consent SDK of the current world to update the consent information.
    static void InitUMP();
    /// The SDK's answer to the update (no value: success).
    static void OnConsentInfoUpdated(const std::optional<std::string>& error);
    /// Whether ads may be requested: after an update error yes, after the form the SDK's own answer,
    /// otherwise no.
    static bool CanRequestAds();

private:
    static void Settle(EStatusUMP status);
};

}  // namespace henstorm
