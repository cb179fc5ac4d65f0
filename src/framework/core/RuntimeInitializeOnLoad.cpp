/*
 * Runs the consent flow as a chain of SDK callbacks: the start hook asks for an information
 * update, its answer either settles on an error or leads on to the consent form, and the end of
 * the form step settles the final status. CanRequestAds then turns that status into a yes or no.
 */
#include "framework/core/RuntimeInitializeOnLoad.h"

#include "platform/engine/ClassStatics.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {
namespace {
// Looked up anew for each step, since a callback may run when there is no current world; the
// result is then null.
ConsentSdk* CurrentConsent() {
    World* world = World::TryCurrent();
    return world ? &SdkServices::Of(*world).consent() : nullptr;
}
}  // namespace

void RuntimeInitializeOnLoad::OnBeforeSplashScreen() {
    Log::Info("Orrin_LOG OnBeforeSplashScreen");
    InitUMP();
}

void RuntimeInitializeOnLoad::InitUMP() {
    Log::Info("Orrin_LOG InitUMP");
    ConsentSdk* consent = CurrentConsent();
    // Without a world the flow stops here: the status stays None and the event is not raised.
    if (!consent) return;
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    consent->RequestConsentInfoUpdate(parameters, OnConsentInfoUpdated);
}

void RuntimeInitializeOnLoad::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    Log::Info("Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated");
    if (error) {
        Log::Info("Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated consentError:" + *error);
        Settle(EStatusUMP::Error);
        return;
    }
    ConsentSdk* consent = CurrentConsent();
    if (!consent) return;
    consent->LoadAndShowConsentFormIfRequired([](const std::optional<std::string>& formError) {
        if (formError) {
            Log::Info("Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated onDismissed:" + *formError);
            Settle(EStatusUMP::Failed);
        } else {
            Log::Info("Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated Completed");
            Settle(EStatusUMP::Completed);
        }
    });
}

bool RuntimeInitializeOnLoad::CanRequestAds() {
    switch (StatusUMP) {
        case EStatusUMP::Error:
            // A failed update still allows ads, whereas a failed form (Failed) falls to the
            // default case and refuses them.
            return true;
        case EStatusUMP::Completed: {
            ConsentSdk* consent = CurrentConsent();
            // Completed only says that the form step ended without an error, so the SDK still has
            // to be asked.
            return consent && consent->CanRequestAds();
        }
        default:
            return false;
    }
}

void RuntimeInitializeOnLoad::Settle(EStatusUMP status) {
    // The status must be stored first, so that a subscriber calling CanRequestAds already sees the
    // outcome.
    StatusUMP = status;
    OnUMPCompleted.Raise();
}

HENSTORM_CLASS_STATICS(RuntimeInitializeOnLoad, [] {
    RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::None;
    RuntimeInitializeOnLoad::OnUMPCompleted.Clear();
})

}  // namespace henstorm
