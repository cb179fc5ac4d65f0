#pragma once

#include <functional>
#include <optional>
#include <string>

namespace henstorm {

/// What the consent request says about the user.
struct ConsentRequestParameters {
    /// Tags the user as under the age of consent.
    bool tagForUnderAgeOfConsent = false;
};

/// The advertising-consent SDK: an information update, then the consent form when one is required.
/// Answers arrive later, on the main thread, from `Advance`. Main thread.
class ConsentSdk {
public:
    /// No value: success; else the error's message.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentSdk() = default;
    /// Asks for the consent information; `answer` gets the outcome.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) = 0;
    /// Loads the consent form and shows it if one is required; `answer` gets the outcome (success also
    /// when no form was needed).
    virtual void LoadAndShowConsentFormIfRequired(Answer answer) = 0;
    /// The SDK's own answer to whether ads may be requested with the consent given so far.
    virtual bool CanRequestAds() const = 0;
    /// Delivers the answers that are due after `seconds` more of real time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace henstorm
