/*
 * Answers consent requests after a set delay, with the error from the settings or with success. A
 * successful update must be delivered before the form can succeed, and the two flags these answers
 * set decide whether ads may be requested.
 */
#include "platform/sdk/SandboxConsentSdk.h"

namespace henstorm {

SandboxConsentSdk::SandboxConsentSdk(SandboxConsentSettings settings) : settings_(std::move(settings)) {}

void SandboxConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters&, Answer answer) {
    ++updates_;
    answers_.After(settings_.answerSeconds, [this, answer = std::move(answer)] {
        // An error leaves updated_ as it was, so an earlier success still counts.
        if (!settings_.updateError.empty()) return answer(settings_.updateError);
        updated_ = true;
        answer(std::nullopt);
    });
}

void SandboxConsentSdk::LoadAndShowConsentFormIfRequired(Answer answer) {
    ++formRequests_;
    answers_.After(settings_.answerSeconds, [this, answer = std::move(answer)] {
        if (!updated_) return answer(std::string("consent information was not updated"));
        if (!settings_.formError.empty()) return answer(settings_.formError);
        // Set before answering, so a callback that asks CanRequestAds already sees the form as
        // settled.
        settled_ = true;
        answer(std::nullopt);
    });
}

bool SandboxConsentSdk::CanRequestAds() const {
    // Without a form the earlier consent stands as soon as the information is known.
    return settings_.canRequestAds && (settled_ || (updated_ && !settings_.formRequired));
}

}  // namespace henstorm
