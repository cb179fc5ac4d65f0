#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "framework/analytics/EventParameters.h"
#include "framework/analytics/FirebaseRemoteComponent.h"
#include "framework/core/SingletonMono.h"
#include "platform/engine/Event.h"

namespace henstorm {

/// The analytics, crash-report, remote-value, sign-in and cloud-data back-end: a placeholder that accepts
/// every call and records nothing, so a real service can be attached behind the same calls. The
/// crash-report calls write log lines; the remote-value getters answer their defaults. Main thread.
class FirebaseManager : public SingletonMono<FirebaseManager> {
public:
    using RemoteValue = std::variant<std::string, int, float, bool>;

    /// Raised when a social sign-in finishes (never, here).
    static inline Event<bool> OnLoginFacebookCompleted;
    /// Raised when the cloud sign-in finishes, with its error text on failure (never, here).
    static inline Event<bool, const std::string&> OnSignInCompleted;
    /// A cloud database read's answer: whether it succeeded and the data it carried.
    using DatabaseAnswer = std::function<void(bool ok, const std::string& data)>;

    std::vector<FirebaseRemoteComponent> defaultValues;
    std::map<std::string, RemoteValue> _remoteConfigs;
    std::string topic = "TestTopic";

    void Start() override { ApplyDefaultConfig(); }
    /// Fills `_remoteConfigs` from `defaultValues`, each value read as its type (an unreadable number or
    /// boolean reads as 0 or false).
    void ApplyDefaultConfig();

    void InitializeAnalytics() {}
    void SetUserId(const std::string&) {}
    void SetUserProperty(const std::string&, const std::string&) {}
    void LogEvent(const std::string&) {}
    void LogEvent(const std::string&, const std::string&, const EventParameters&) {}
    void LogEvent(const std::string&, const EventParameters&) {}
    void AnalyticsLogin() {}
    void AnalyticsAppOpen() {}
    void AnalyticsLevelStart(int) {}
    void AnalyticsLevelEnd(int) {}
    void AnalyticOpenScene(const std::string&) {}
    void AnalyticsScore(int) {}
    void AnalyticsLevelUp(int, const std::string&) {}
    void ResetAnalyticsData() {}
    void TrackAdRevenue(const EventParameters&, int) {}

    void InitializeCrashlytics() {}
    void LogCaughtException();
    void WriteCustomLog(const std::string& s);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserIdCrashlytic(const std::string& id);

    void InitializeMessaging() {}
    void InitializeRemote() {}
    void MergeAllKeys();
    std::string GetStringValueRemote(const std::string&, const std::string& = "") { return ""; }
    double GetDoubleValueRemote(const std::string&, double defaultValue = 0) { return defaultValue; }
    long long GetLongValueRemote(const std::string&, long long defaultValue = 0) { return defaultValue; }
    bool GetBooleanValueRemote(const std::string&, bool defaultValue = false) { return defaultValue; }

    bool IsSignIn() const { return false; }
    EventParameters GetUserData() const { return EventParameters::object(); }
    void SaveDatabase(const EventParameters&) {}
    /// Saves `data` under the cloud database `name` (with the player's authentication when `isAuth`).
    void SaveDatabase(const std::string& /*name*/, const std::string& /*data*/, bool /*isAuth*/) {}
    /// Reads the cloud database `name`; `answer` would hear the outcome (never, here).
    void ReadDatabase(const std::string& /*name*/, DatabaseAnswer /*answer*/) {}
};

}  // namespace henstorm
