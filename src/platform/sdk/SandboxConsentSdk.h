#pragma once

#include <string>

#include "platform/json/JsonRecord.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/DeferredCalls.h"

namespace henstorm {

/// The "consent" member of the sandbox file.
struct SandboxConsentSettings {
    /// Not empty: the information update fails with this message.
    std::string updateError;
    /// Whether a form must be answered before ads may be requested.
    bool formRequired = false;
    /// Not empty: loading or showing the form fails with this message.
    std::string formError;
    /// The SDK's answer to "may ads be requested" once the flow has succeeded.
    bool canRequestAds = true;
    /// Seconds of real time before each answer, 0 to `kMaxAnswerSeconds`.
    double answerSeconds = 0.1;

    static constexpr double kMaxAnswerSeconds = 30;
};
HENSTORM_JSON_RECORD(SandboxConsentSettings, updateError, formRequired, formError, canRequestAds,
                     answerSeconds)

/// The consent SDK played from the sandbox file: each answer comes `answerSeconds` after its request.
class SandboxConsentSdk : public ConsentSdk {
public:
    explicit SandboxConsentSdk(SandboxConsentSettings settings);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) override;
    void LoadAndShowConsentFormIfRequired(Answer answer) override;
    bool CanRequestAds() const override;
    void Advance(double seconds) override { answers_.Advance(seconds); }

    /// How many information updates and form requests were made (tests).
    int updates() const { return updates_; }
    int formRequests() const { return formRequests_; }

private:
    SandboxConsentSettings settings_;
    DeferredCalls answers_;
    bool updated_ = false;  // the information update succeeded
    bool settled_ = false;  // the form step succeeded
    int updates_ = 0, formRequests_ = 0;
};

}  // namespace henstorm
