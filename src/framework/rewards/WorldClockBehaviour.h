#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/utils/LocalClock.h"
#include "framework/core/utils/WebFetch.h"
#include "framework/rewards/DateTimeFormat.h"
#include "framework/rewards/WorldClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

/// The trusted clock shared by `DailyRewardsManager` and `DailyRewardsCore<T>`: one fetch of the world
/// clock with its in-cycle retries, and `now` kept running on unscaled frame time. `Base` is the
/// component base of the class that uses it. The answer is untrusted: a body that does not read, a time
/// before the recorded last claim or one more than a day from the device clock is refused with a log line
/// and counts as a failed try. Main thread.
template <class Base>
class WorldClockBehaviour : public Base {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The stored time of the last claim a game recorded (seconds since 1970 UTC, as text).
    static constexpr const char* kLastClaimKey = "WorldClockLastClaim";
    /// How far an answer may be from the device clock before it is refused.
    static constexpr std::chrono::hours kMaxDeviceSkew{24};

    /// The full address of the JSON endpoint; empty: every try fails at once ("no world-clock address").
    std::string worldClockUrl;
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    /// false: `now` is the device clock and the service is not asked.
    bool useWorldClockApi = true;
    WorldClock worldClock;
    std::string errorMessage;
    bool isErrorConnect = false;
    /// The trusted current time.
    TimePoint now{};
    int maxRetries = 3;
    int connectrionRetries = 0;
    bool isInitialized = false;

    /// Fetches the time into `now`: one request, then up to `maxRetries` more in a row on failure, after
    /// which `isErrorConnect` and `errorMessage` are set.
    Routine IEInitializeDate() {
        if (!useWorldClockApi) {
            now = LocalClock::Now();
            isInitialized = true;
            co_return;
        }
        std::string error;
        std::string body;
        if (worldClockUrl.empty()) {
            error = "no world-clock address";
        } else {
            std::shared_ptr<WebRequest> request = WebRequest::Get(worldClockUrl, WebFetch::Options());
            co_await WaitUntil([&request] { return request->isDone(); });
            error = request->error();
            body = request->text();
        }
        if (error.empty() && Accept(body, error)) co_return;
        if (connectrionRetries < maxRetries) {
            ++connectrionRetries;
            LogRetry(connectrionRetries);
            co_await IEInitializeDate();
            co_return;
        }
        isErrorConnect = true;
        LogFailure(error);
        errorMessage = error;
    }

    /// Stores `now` as the last claim; later answers before it are refused.
    void RecordClaim() {
        if (SettingsStore* store = SettingsStore::Current())
            store->SetString(kLastClaimKey, std::to_string(SecondsSinceEpoch(now)));
    }

    /// The running clock.
    void Update() override {
        if (isInitialized)
            now += std::chrono::duration_cast<TimePoint::duration>(
                std::chrono::duration<double>(Time::unscaledDeltaTime()));
    }

protected:
    virtual void LogRetry(int count) = 0;
    virtual void LogFailure(const std::string& error) = 0;
    /// The class name for the refusal line.
    virtual const char* ClockName() const = 0;

private:
    static long long SecondsSinceEpoch(TimePoint t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    }

    // Takes the answer into `worldClock` and `now` when it is sound; otherwise `error` says why.
    bool Accept(const std::string& body, std::string& error) {
        WorldClock answer;
        std::string why;
        std::optional<TimePoint> told;
        const TimePoint device = LocalClock::Now();
        if (!WorldClock::Parse(body, answer, why)) {
            why = "the answer does not read: " + why;
        } else if (!(told = DateTimeFormat::ParseExact(answer.currentDateTime, worldClockFMT))) {
            why = "'currentDateTime' does not match " + worldClockFMT;
        } else if (*told > device + kMaxDeviceSkew || *told < device - kMaxDeviceSkew) {
            why = "the time is more than a day from the device clock";
        } else if (*told < LastClaim()) {
            why = "the time is before the last claim";
        } else {
            worldClock = std::move(answer);
            now = *told + std::chrono::seconds(DeviceSeconds(device));
            isInitialized = true;
            Log::Info("World Clock Time: " + DateTimeFormat::LocalText(now));
            return true;
        }
        Log::Info(std::string("Orrin ") + ClockName() + " refused the world-clock answer: " + why);
        error = "refused answer: " + why;
        return false;
    }

    static TimePoint LastClaim() {
        const SettingsStore* store = SettingsStore::Current();
        const std::string text = store ? store->GetString(kLastClaimKey) : std::string();
        long long seconds = 0;
        try {
            seconds = text.empty() ? 0 : std::stoll(text);
        } catch (const std::exception&) {
            seconds = 0;  // an unreadable stored value is no claim
        }
        return TimePoint(std::chrono::seconds(seconds));
    }

    static int DeviceSeconds(TimePoint device) {
        const auto sinceMinute = device.time_since_epoch() % std::chrono::minutes(1);
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(sinceMinute).count());
    }
};

}  // namespace henstorm
