#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceSlot.h"

namespace henstorm {

/// The home screen's clock: today's day number and the time of day on the local clock, and a
/// connectivity check at start (a GET of the "connectivity" service address; none set counts as
/// offline, and the gifts keep working on the local clock either way). Long-lived single instance.
/// Main thread.
class TimeManager : public Behaviour {
public:
    static inline InstanceSlot<TimeManager> sharedInstance;

    std::string _url;
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    int x = 0;

    int getCurrentDateNow() const;
    std::string getCurrentTimeNow() const;
    /// Ends after one frame.
    Routine getTime();
    /// `callback(true)` when a request to the connectivity address finished without error.
    Routine checkInternetConnection(std::function<void(bool)> callback);

    /// The last check's answer, for the summary: -1 not yet known, 0 offline, 1 online.
    int online() const { return online_; }

    void Awake() override;
    void OnDestroy() override { sharedInstance.Release(*this); }

private:
    int online_ = -1;
};

}  // namespace henstorm
